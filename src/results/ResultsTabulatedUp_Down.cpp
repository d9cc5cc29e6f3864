#include "results/ResultsTabulatedUp_Down.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/GlobalUpDownTvsH.h"
#include "results/Notation_Up_Down.h"
#include "results/ResultsHorizDisplacement.h"
#include "results/ResultsIds.h"
#include "results/ResultsTabulated_Pullouts.h"
#include "results/TopDownTables.h"
#include "shell/HelpAboutTo.h"

namespace {

using namespace results_ids;

constexpr int kNotation = 1139, kManual = 1124, kChart = 1094, kDisplacements = 1276;
// A Tmax or To below this is taken as this for the divisions; such a Tmax means the layer has none.
constexpr double kSmallest = 0.00001;

template <typename Dialog>
void OpenModal(CWnd* parent) {
  Dialog dlg(parent);
  dlg.DoModal();
}

}  // namespace

CResultsTabulatedUp_Down::CResultsTabulatedUp_Down(CWnd* parent)
    : CGridTableDialog(IDD, parent, {2376, 1043, 1044, "temp17.ss7", "Data for Required Tensile Resistance"},
                       "Tabulated Results \xE2\x80\x93 Stage I (\"Internal Stability\")", nullptr),
      m_layerLtds{} {
  OnCommandId(kNotation, [this] { OpenModal<CNotation_Up_Down>(this); });
  OnCommandId(kManual, [] { OpenAboutToManual(); });
  OnCommandId(kChart, [this] { OpenModal<CGlobalUpDownTvsH>(this); });
  OnCommandId(kPullouts, [this] { OpenModal<CResultsTabulated_Pullouts>(this); });
  OnCommandId(kDisplacements, [this] { OpenModal<CResultsHorizDisplacement>(this); });
}

void CResultsTabulatedUp_Down::ComputeLayerLtds() { ::ComputeLayerLtds(theApp, m_layerLtds); }

void CResultsTabulatedUp_Down::FillTables() {
  const COmvikApp& a = theApp;
  LoadButtons();
  if (a.m_facingOn == 0)
    if (CWnd* notation = GetDlgItem(kNotation)) notation->ShowWindow(SW_HIDE);
  ComputeLayerLtds();
  const bool facing = a.m_facingOn == 1;
  const int cols = facing ? 14 : 12;
  FillHeader(cols, facing ? 0.0 : 1.0);
  m_grid.SetMaxCols(cols);
  m_grid.SetMaxRows(25);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);
  const int n = TopDownLayerCount(a);
  for (int i = 0; i < n; ++i) FillRow(i);
  LockBlock(m_grid, cols, 1, n);
  LockBlock(m_grid, cols, n + 1, 101);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(n);
}

void CResultsTabulatedUp_Down::FillHeader(int cols, double b) {
  CFpspread1& g = m_grid;
  g.SetColHeaderRows(4);
  const long spans[][4] = {{4, 1, 2, 1},  {13, 1, 2, 2}, {0, 1, 1, 4},  {1, 1, 1, 3},  {2, 1, 1, 3},  {3, 1, 1, 4},
                           {4, 2, 1, 2},  {5, 2, 1, 2},  {6, 1, 1, 3},  {7, 1, 1, 4},  {8, 1, 1, 3},  {9, 1, 1, 4},
                           {10, 1, 1, 4}, {11, 1, 1, 3}, {12, 1, 1, 4}, {13, 3, 1, 1}, {14, 3, 1, 1}};
  for (const auto& s : spans) g.AddCellSpan(s[0], GRID_HEADER_ROW + s[1] - 1, s[2], s[3]);
  LayerNumberHeader(g, true);
  const char* row1[15] = {nullptr,
                          "Height\nfrom\nToe",
                          "Current input of LTDS *",
                          "Fs-reinf.=\nLTDS /\nTmax\n",
                          "T-required",
                          nullptr,
                          "Current input of CoSt **",
                          "Fs-conn.=\nCoSt / To",
                          "Connection load, To\n(front end)",
                          "To/\nTmax\n[%]",
                          "T max affected by rear end pullout",
                          "Input pullout resist. at rear-end, Tr-o",
                          "Coverage Ratio, Rc",
                          "Calculated force between stacked facing units",
                          nullptr};
  for (long c = 1; c <= 14; ++c)
    if (row1[c]) WriteHeader(g, c, 1, row1[c]);
  WriteHeader(g, 4, 2, "T max");
  WriteHeader(g, 5, 2, "Located at X from Toe");
  WriteHeader(g, 13, 3, "Rv");
  WriteHeader(g, 14, 3, "Rh");
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  const char* force = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]";
  for (long c : {1, 5}) WriteHeader(g, c, 4, length);
  for (long c : {2, 4, 6, 8, 11, 13, 14}) WriteHeader(g, c, 4, force);
  for (long c : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12}) g.SetColWidth(c, 7 + b);
  g.SetColWidth(9, 5 + b);
  g.SetColWidth(11, 9 + b);
  for (long c : {13, 14}) g.SetColWidth(c, cols == 14 ? 9.0 : 0.0);
}

void CResultsTabulatedUp_Down::FillRow(int i) {
  const COmvikApp& a = theApp;
  const double f = m_lineLoadFactor, l = m_lengthFactor;
  const int t = std::clamp(a.m_reinfTypeIndex[i], 0, 4);
  const long row = i + 1;
  const double ltds = m_layerLtds[i] * f;
  const double rawTmax = a.m_tdTmax[i] * f;
  const bool noTmax = rawTmax < kSmallest;
  const double tmax = std::max(rawTmax, kSmallest);
  const double cost = a.m_reinfFrontPercent[i] / 100.0 * ltds;
  const double to = std::max(a.m_tdTo[i] * f, kSmallest);
  const double fsConn = cost / to;
  const double rear =
      (a.m_reinforcementChoice == REINF_SINGLE_TYPE ? a.m_reinfSingleTypeRearPullout[i] : a.m_reinfTableRearPullout[i]) *
      f;
  auto cell = [&](long col, const CString& text) { WriteCell(m_grid, col, row, text); };
  auto number = [](double v) { return CString::Formatted("%.2f", v); };
  cell(1, number(a.m_reinfElevation[i] * l));
  cell(2, number(ltds));
  cell(3, number(ltds / tmax));
  cell(4, number(tmax));
  cell(5, number(a.m_tdTmaxX[i] * l));
  cell(6, number(cost));
  cell(7, fsConn > 100 ? CString("> 100") : number(fsConn));
  cell(8, number(to));
  cell(9, noTmax ? CString("N/A") : CString::Formatted("%.0f", to / tmax * 100));
  cell(10, a.m_tdTmaxRearLimited[i] != 0 ? "Yes" : "No");
  cell(11, number(rear));
  cell(12, number(a.m_geoCoverageRatio[t]));
  cell(13, number(a.m_tdFacingVolumeAbove[i] * a.m_facingUnitWeight * f));
  cell(14, number(a.m_tdFacingRh[i] * f));
  for (long c : {2, 6}) ColourCell(m_grid, c, row, RGB(255, 255, 255));
  for (long c : {3, 7}) ColourCell(m_grid, c, row, RGB(235, 235, 235));
}
