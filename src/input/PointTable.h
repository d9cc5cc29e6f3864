// A two-column grid table that is the master of a polyline's points (a layer boundary, a
// phreatic surface): the dialog keeps the points in its arrays, and after every table edit,
// mouse edit or row deletion reads the whole table back. Values are written "%.2f"; a value the
// user did not touch reads back in full precision (WrittenGridCells), a typed one from its text.
#pragma once

#include "Grid.h"
#include "input/WrittenGridCells.h"

class PointTable {
 public:
  struct Layout {
    long headerRows = 3;
    long rows = 10;           // data rows shown at first
    CString rowNumberHeader;  // header of column 0 ("" leaves it empty)
    CString xHeader, yHeader;
  };

  explicit PointTable(CFpspread1& grid) : m_grid(grid) {}

  // Header rows joined per column, header texts, widths 8.0, 2 columns, number cells with 2
  // decimals, the alternating blue rows of the input tables.
  void SetUp(const Layout& layout);
  // Writes the column headers again (the mouse handlers of the soil pages do).
  void WriteHeaders(const Layout& layout);

  // Writes point `index` (0-based) into row index + 1: display values, "%.2f", right aligned.
  // `factor` turns a stored value into the value shown (display = stored x factor).
  void WritePoint(int index, double x, double y, double factor = 1.0);
  // Writes points 0 .. count - 1 and forgets what the rows below held.
  void WritePoints(const double* xs, const double* ys, int count, double factor = 1.0);
  // The same from stored values: shows them times `factor` and reads them back unchanged.
  void WriteStoredPoints(const double* xs, const double* ys, int count, double factor);
  // Writes point `index` as the two texts given; they are read back from their text.
  void WritePointTexts(int index, const CString& x, const CString& y);
  // Empties rows first .. last.
  void ClearRows(int first, int last);

  // The number of rows that hold data.
  int DataRows() const { return static_cast<int>(m_grid.GetDataRowCount()); }
  // Reads rows 1 .. count into the arrays (display units); a cell without a number reads 0.
  void ReadPoints(double* xs, double* ys, int count) const;
  // The same in stored units: a cell the user did not touch gives back what was written.
  void ReadStoredPoints(double* xs, double* ys, int count, double factor) const;
  // Sorts rows 1 .. count by X ascending; equal X keep their order.
  void SortByX(int count);
  // The user edited cell (col, row): it is read from its text from now on; right aligned.
  void CellEdited(long col, long row);
  // A click on a row number removes that row. Returns true when a row was removed.
  bool ClickDeletesRow(long col, long row);
  // Removes row `row` (the program's own deletion).
  void DeleteRow(long row);

  CFpspread1& Grid() { return m_grid; }

 private:
  void AlignRight(long col, long row);
  CFpspread1& m_grid;
  WrittenGridCells m_cells;
};
