// What the user does in the three-part results window, for the tests that walk it.
#pragma once

#include "ByHand.h"
#include "Grid.h"
#include "results/ResultsDS_3Part.h"

namespace user {

// A layer chosen by a click on its row number in the grid; the layer the dialog then shows.
inline int ChooseLayer(CResultsDS_3Part& dlg, long row) {
  const CRect r = OnMain([&] { return platform::GridCellScreenRect(&dlg.m_grid, GRID_ROW_NUMBER_COL, row); });
  ClickScreenRect(r);
  WaitFor([&] { return OnMain([&] { return dlg.m_selectedLayer; }) == row - 1; });
  return OnMain([&] { return dlg.m_showTavail ? dlg.m_selectedLayer : -1; });
}

}  // namespace user
