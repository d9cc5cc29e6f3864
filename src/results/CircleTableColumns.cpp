/*
 * Lays out the heading of a circle table, with or without the STATUS column.
 */
#include "results/CircleTableColumns.h"

#include "Grid.h"

void CircleTableColumns(CFpspread1& grid, bool english, bool withStatus) {
  const long cols = withStatus ? 10 : 9;
  const char* titles[10] = {"X center", "Y center", "Radius", "Factor of Safety", "X down",
                            "Y down",   "X up",     "Y up",   "Theta",            "STATUS"};
  grid.SetRow(GRID_HEADER_ROW);
  for (long c = 1; c <= cols; ++c) {
    grid.SetCol(c);
    grid.SetText(titles[c - 1]);
  }
  // Units go two rows below the titles.
  grid.SetRow(GRID_HEADER_ROW + 2);
  for (long c = 1; c <= 9; ++c) {
    if (c == 4) continue;
    grid.SetCol(c);
    grid.SetText(c == 9 ? "[ degrees ]" : english ? "[ ft ]" : "[ m ]");
  }
  // Factor of safety gets 10, Theta 8, STATUS 20 and the remaining columns 7.
  for (long c = 1; c <= cols; ++c) grid.SetColWidth(c, c == 4 ? 10.0 : c == 9 ? 8.0 : c == 10 ? 20.0 : 7.0);
  grid.SetMaxCols(cols);
}
