/*
 * Lists the reinforcement forces that enter the balances of the slices dialog. FillTables lays out
 * a three-column grid and writes one row per layer straight from the arrays in theApp, converting
 * only the force to display units. The notation button opens the same picture as in the slices
 * dialog.
 */
#include "results/ResultsGlobalSlices2.h"

#include "app/OmvikApp.h"
#include "shell/SliceNotation.h"
#include "analysis/run/RotationalResultReader.h"

namespace {

constexpr int kNotation = 1120;

}  // namespace

CResultsGlobalSlices2::CResultsGlobalSlices2(CWnd* parent)
    : CGridTableDialog(IDD, parent, {1092, 2384, 2383, "temp7.ss7", "Reinforcement Information"},
                       "Reinforcement Information") {
  OnCommandId(kNotation, [] {
    CSliceNotation notation;
    notation.DoModal();
  });
}

void CResultsGlobalSlices2::FillTables() {
  const COmvikApp& a = theApp;
  LoadButtons();
  m_grid.SetColHeaderRows(5);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  m_grid.AddCellSpan(1, GRID_HEADER_ROW, 1, 5);
  // Columns 2 and 3 stop one row short so that header row 5 can hold their units; columns 0 and 1
  // have none and take all five rows.
  m_grid.AddCellSpan(2, GRID_HEADER_ROW, 1, 4);
  m_grid.AddCellSpan(3, GRID_HEADER_ROW, 1, 4);
  HeaderCells(m_grid, 3);
  WriteHeader(m_grid, 1, 1, "Intersecting Slice #");
  m_grid.SetOption373(0);
  WriteHeader(m_grid, 0, 1, "Reinforcement Layer Number");
  WriteHeader(m_grid, 2, 1, "Utilized Reinforcement Force, T");
  WriteHeader(m_grid, 2, 5, m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]");
  WriteHeader(m_grid, 3, 1, "Force Inclination, Theta");
  WriteHeader(m_grid, 3, 5, "[ Degrees ]");
  for (long c = 1; c <= 3; ++c) m_grid.SetColWidth(c, 10.0);
  m_grid.SetMaxCols(3);
  m_grid.SetMaxRows(15);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);
  // This is the same count that bounds the reinforcement sums in CResultsGlobalSlices1, so the
  // rows listed here are exactly the layers summed there.
  const int n = RotationalResultReader(a).SliceLayerCount();
  for (int k = 0; k < n; ++k) {
    WriteCell(m_grid, 1, k + 1, CString::Formatted("%d", a.m_rotLayerSlice[k]));
    WriteCell(m_grid, 2, k + 1, CString::Formatted("%.1f", a.m_rotLayerT[k] * m_lineLoadFactor));
    WriteCell(m_grid, 3, k + 1, CString::Formatted("%.2f", a.m_rotLayerTheta[k]));
  }
  LockBlock(m_grid, 3, 1, n);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(n);
}
