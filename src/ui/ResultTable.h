// What the result tables share: the solid background (grey unless told), the caption in both
// text modes, the unit factors, the help topic, the look of a read-only result grid (three or more
// header rows, alternating cyan rows, locked data blocks) and the export and printing of a grid.
#pragma once

#include "Grid.h"
#include "Wnd.h"
#include "ui/OmvikDialog.h"

// The row colours of the result tables.
constexpr COLORREF RESULT_ROW_COLOUR_1 = RGB(206, 255, 255);
constexpr COLORREF RESULT_ROW_COLOUR_2 = RGB(230, 255, 255);
// The background of the lowest factor of safety of a table.
constexpr COLORREF RESULT_LOWEST_COLOUR = RGB(255, 100, 100);

class CResultTableDialog : public COmvikDialog {
 public:
  int m_isEnglish;
  double m_lengthFactor, m_lineLoadFactor;

 protected:
  CResultTableDialog(UINT templateId, CWnd* parent, const char* caption,
                     const char* helpTopic = "Results_Bishop_Analysis.htm",
                     COLORREF background = RGB(192, 192, 192));

  BOOL OnInitDialog() override;

  // Fills the grids and texts; the factors are set when it is called.
  virtual void FillTables() = 0;

  // The toe of the general and tiered geometry, (0, 0) in the simplified geometry: stored
  // coordinates are relative to it.
  static void ToeOffset(double& x0, double& y0);
  // Writes `text` into the cell (col, row) addressed as a block of one cell, centred.
  static void WriteCell(CFpspread1& grid, long col, long row, const CString& text);
  // Header text of header row `headerRow` (1-based) of column `col`.
  static void WriteHeader(CFpspread1& grid, long col, long headerRow, const CString& text);
  // The sheet settings before the header texts: text cells, centred, with the given option 373.
  static void HeaderCells(CFpspread1& grid, long option373);
  // The sheet settings before the header texts, then "Layer  No." over the row numbers; `cellType`
  // sets text cells first.
  static void LayerNumberHeader(CFpspread1& grid, bool cellType);
  // Locks the block of columns 1..cols and rows first..last as the program's read-only tables do.
  static void LockBlock(CFpspread1& grid, long cols, long first, long last);
  // The background of one cell.
  static void ColourCell(CFpspread1& grid, long col, long row, COLORREF colour);
  static void RowColours(CFpspread1& grid);
  // Loads picture `id` rendered at width x height on the row colour, so that a grid cell shows
  // the picture itself.
  static void LoadCellPicture(CBitmap& bitmap, UINT id, int width, int height);

  // Saves the sheet to `sheetName` in the settings folder and exports it to a workbook the user
  // chooses; nothing happens when the choice is cancelled.
  static void ExportGrid(CFpspread1& grid, const char* sheetName);
  // Prints the grid with `title` centred in the header (`gap` before "on") and the project's
  // path in the footer.
  static void PrintGrid(CFpspread1& grid, const CString& title, const char* gap = "  ");
};
