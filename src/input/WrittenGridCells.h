// What a table dialog wrote into its grid cells. A number cell shows its value rounded to a few
// decimals; read back as text, a plain OK would store the rounded value. So every number the
// dialog writes is remembered with the text it wrote, the value in the units shown and the value
// as the project holds it. A cell that still holds that text and that the user has not edited
// gives back the remembered values unchanged; any other cell is read from its text in double
// precision. The memory follows the rows when the dialog deletes or sorts them.
#pragma once

#include <map>
#include <utility>

#include "CString.h"
#include "Grid.h"

// Block mode on with every cell selected, made numeric with `decimals`; the caller sets what else
// the whole table gets and ends block mode.
inline void SelectEveryCellAsNumber(CFpspread1& grid, long decimals) {
  grid.SetBlockMode(TRUE);
  grid.SetCol(GRID_ALL);
  grid.SetRow(GRID_ALL);
  grid.SetCol2(GRID_ALL);
  grid.SetRow2(GRID_ALL);
  grid.SetCellType(GRID_CELL_TYPE_NUMBER);
  grid.SetCellDecimals(decimals);
}

// Makes `col` the active column and reads its whole number (the row is the caller's).
int GridCellInt(CFpspread1& grid, long col);

class WrittenGridCells {
 public:
  // Writes `text` into the grid's active cell and remembers it with `shown` (display units) and
  // `stored` (project units).
  void Write(CFpspread1& grid, const CString& text, double shown, double stored);
  // Writes a text that stands for no remembered number (a name, an empty cell).
  void WriteText(CFpspread1& grid, const CString& text);
  // The user changed the cell: from now on it is read from its text.
  void Edited(long col, long row);
  void Clear() { m_cells.clear(); }

  // The cell's value in display units.
  double Shown(const CFpspread1& grid, long col, long row) const;
  // The cell's value in project units; a value read from the text is divided by `factor`.
  double Stored(const CFpspread1& grid, long col, long row, double factor) const;

  // Follows CFpspread1::DeleteRows(row, 1) that succeeded: the rows below move up.
  void RowDeleted(long row);
  // Sorts rows 1..rows of columns 1..lastCol by column 1 ascending, as the ordered tables do after
  // an edit, and moves the remembered cells with their rows. The user's current cell goes with its
  // record (CFpspread1::SortBlockRows).
  void SortByFirstColumn(CFpspread1& grid, long rows, long lastCol);

 private:
  struct Entry {
    CString text;
    double shown = 0;
    double stored = 0;
  };
  using Key = std::pair<long, long>;  // (col, row)
  const Entry* Unchanged(const CFpspread1& grid, long col, long row) const;
  std::map<Key, Entry> m_cells;
};
