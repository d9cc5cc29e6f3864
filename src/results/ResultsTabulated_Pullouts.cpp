#include "results/ResultsTabulated_Pullouts.h"

#include "app/OmvikApp.h"
#include "results/TopDownTables.h"

namespace {

constexpr const char* kTitle = "Pullout Details :  min(Fs) at Front and Rear";

}  // namespace

CResultsTabulated_Pullouts::CResultsTabulated_Pullouts(CWnd* parent)
    : CGridTableDialog(IDD, parent, {2376, 1043, 1044, "temp9.ss7", kTitle, "/n  "}, kTitle, nullptr) {}

void CResultsTabulated_Pullouts::FillHeader() {
  CFpspread1& g = m_grid;
  g.SetColHeaderRows(5);
  g.SetColWidth(1, 10.0);
  for (long c : {2, 4, 6}) g.SetColWidth(c, 12.0);
  for (long c : {3, 5, 7}) g.SetColWidth(c, 13.0);
  const long spans[][4] = {{0, 1, 1, 5}, {1, 1, 1, 4}, {2, 1, 2, 3}, {4, 1, 2, 3}, {6, 1, 2, 3}, {2, 4, 1, 2},
                           {3, 4, 1, 1}, {4, 4, 1, 2}, {5, 4, 1, 1}, {6, 4, 1, 1}, {7, 4, 1, 1}};
  for (const auto& s : spans) g.AddCellSpan(s[0], GRID_HEADER_ROW + s[1] - 1, s[2], s[3]);
  LayerNumberHeader(g, true);
  WriteHeader(g, 1, 1, "Height\nfrom\nToe");
  WriteHeader(g, 2, 1, "Front-end pullout\n(approximate values)\nafter adjustment to To");
  WriteHeader(g, 4, 1, "Rear-end pullout\n(approximate values)");
  WriteHeader(g, 6, 1, "Max required reinforcement load");
  for (long c : {2, 4}) WriteHeader(g, c, 4, "min. value of Fs");
  for (long c : {3, 5}) WriteHeader(g, c, 4, "Location X of Fs");
  WriteHeader(g, 6, 4, "Tmax");
  WriteHeader(g, 7, 4, "Location X of Tmax");
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  for (long c : {1, 3, 5, 7}) WriteHeader(g, c, 5, length);
  WriteHeader(g, 6, 5, m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]");
}

void CResultsTabulated_Pullouts::FillTables() {
  const COmvikApp& a = theApp;
  LoadButtons();
  FillHeader();
  m_grid.SetMaxCols(7);
  m_grid.SetMaxRows(25);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);
  const int n = TopDownLayerCount(a);
  for (int i = 0; i < n; ++i) {
    const PulloutMinima m = LayerPulloutMinima(a, i);
    const double values[7] = {a.m_reinfElevation[i] * m_lengthFactor, m.frontFs, m.frontX * m_lengthFactor,
                              m.rearFs,                              m.rearX * m_lengthFactor,
                              a.m_tdTmax[i] * m_lineLoadFactor,      a.m_tdTmaxX[i] * m_lengthFactor};
    for (long c = 1; c <= 7; ++c)
      WriteCell(m_grid, c, i + 1, CString::Formatted(c == 1 ? "%.2f" : "%.1f", values[c - 1]));
  }
  LockBlock(m_grid, 7, 1, n);
  LockBlock(m_grid, 7, n + 1, 101);
  m_grid.SetBlockMode(FALSE);
  m_grid.SetUsedRowCount(n);
}
