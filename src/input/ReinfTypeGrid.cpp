/*
 * Holds the titles, units and widths of the two type tables and applies them to a grid.
 * SetUpTypeGrid lays out the header through SetUpTypeGridHeader first, then sizes the grid and
 * formats its value columns.
 */
#include "input/ReinfTypeGrid.h"

const TypeGridUnits kGeoGridUnits{1, {"[kN/m]", "", ""}, {"[lb/ft]", "", ""}};
const TypeGridUnits kMetalGridUnits{
    3, {"[ MPa ]", "[ mm \u00b2 ]", "[ mm ]"}, {"[ kips/in.\u00b2 ]", "[ inch \u00b2 ]", "[ inch ]"}};
const TypeGridHeader kGeoTypeHeader{
    {"Geosynthetic Ultimate Strength,\nT ult", "Reduction Factor for Installation Damage,\nRFid",
     "Reduction Factor for Durability,\n\nRFd", "Reduction Factor for Creep,\n\nRFc",
     "Additional Reduction Factor,\n\nRFa", "Coverage Ratio,\nRc"},
    &kGeoGridUnits,
    {17, 10, 8, 8, 8, 8, 8}};
const TypeGridHeader kMetalTypeHeader{
    {"Yield Strength of Steel,\nFy", "Design\nCross-Section\nArea of Each\nMat,  Ac", "Gross Width\nof Mat,  b",
     "Yield Strength Recuction\nFactor,\nRFy", "Additional Reduction Factor,\n\nRFa", "Coverage\nRatio, Rc\nRc=b/Sh"},
    &kMetalGridUnits,
    // The name column a character narrower than written, so that at our font every column, the
    // coverage ratio last, fits the grid without scrolling.
    {16, 10, 11, 9, 9, 9, 8}};

void SetUpTypeGridHeader(CFpspread1& grid, const char* nameHeader, const TypeGridHeader& header, bool english) {
  grid.SetColHeaderRows(5);
  grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  for (long c = 1; c <= 7; ++c) {
    // Columns with a unit leave the fifth header row free for it. With the metallic table's 3
    // units, columns 2 to 4 span four rows and columns 1 and 5 to 7 span all five.
    const bool unitRow = c >= 2 && c - 1 <= header.units->columns;
    grid.AddCellSpan(c, GRID_HEADER_ROW, 1, unitRow ? 4 : 5);
  }
  for (long c = 1; c <= 7; ++c) {
    grid.SetCol(c);
    grid.SetRow(GRID_HEADER_ROW);
    // The titles and units start at column 2, hence c - 2; the widths include the name column,
    // hence c - 1 below.
    grid.SetText(c == 1 ? nameHeader : header.headers[c - 2]);
    if (c >= 2 && c - 1 <= header.units->columns) {
      grid.SetRow(GRID_HEADER_ROW + 4);
      grid.SetText(english ? header.units->english[c - 2] : header.units->si[c - 2]);
    }
    grid.SetColWidth(c, header.widths[c - 1]);
  }
}

void SetUpTypeGrid(CFpspread1& grid, const char* nameHeader, const TypeGridHeader& header, int rows,
                   const long decimals[6], bool english) {
  SetUpTypeGridHeader(grid, nameHeader, header, english);
  grid.SetMaxCols(7);
  grid.SetMaxRows(rows);
  // In block mode a setting reaches every cell from Col, Row to Col2, Row2, so each pass formats
  // one value column over all rows. Column 1 holds names and gets no number format.
  grid.SetBlockMode(TRUE);
  for (long c = 2; c <= 7; ++c) {
    grid.SetCol(c);
    grid.SetRow(1);
    grid.SetCol2(c);
    grid.SetRow2(rows);
    grid.SetCellType(GRID_CELL_TYPE_NUMBER);
    grid.SetCellDecimals(decimals[c - 2]);
    grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  }
  grid.SetBlockMode(FALSE);
  grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
}
