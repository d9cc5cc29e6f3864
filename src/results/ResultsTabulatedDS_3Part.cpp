#include "results/ResultsTabulatedDS_3Part.h"

#include <cmath>

#include "App.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ThreePartResultReader.h"

namespace {

constexpr int kMeshSketch = 1100, kLinesSketch = 1101;
constexpr int kQuestion = 1238;

}  // namespace

CResultsTabulatedDS_3Part::CResultsTabulatedDS_3Part(CWnd* parent)
    : CResultGridsDialog(IDD, parent, "Tabulated Results -- 3-Part Wedge", "Results_Direct_Sliding_3Part_Wedge.htm"),
      m_rerunLayer(0),
      m_toeX(0),
      m_toeY(0) {
  OnCommandId(kQuestion, [] { platform::ShowHelpTopic("Question_Direct_Sliding_3Part.htm"); });
  AddGrid(m_gridCritical, m_btnExcelCritical, m_btnPrintCritical,
          {2376, 1043, 1044, "temp10.ss7", "Data for 3 part wedge - Most Critical"});
  AddGrid(m_gridCases, m_btnExcelCases, m_btnPrintCases,
          {2377, 2386, 2385, "temp11.ss7", "Critical Results for Specified Mesh -- 3 part wedge"});
}

double CResultsTabulatedDS_3Part::BaseAngle(double rise, double run) {
  if (std::fabs(rise) < 0.0001) return 0.0;
  // The arc tangent of rise over run, without the division: a vertical base gives +-90.
  return std::atan2(run < 0 ? -rise : rise, std::fabs(run)) / DEGREES_TO_RADIANS;
}

void CResultsTabulatedDS_3Part::FillTables() {
  const COmvikApp& a = theApp;
  m_btnQuestion.AutoLoad(kQuestion, this);
  LoadGridButtons();
  ToeOffset(m_toeX, m_toeY);

  // The most critical wedge with the lowest factor of safety of the rows.
  SetUpGrid(m_gridCritical, 1);
  const bool mesh = a.m_wedge3DomainKind == WEDGE3_DOMAIN_MESH;
  if (CWnd* w = GetDlgItem(kMeshSketch)) w->ShowWindow(mesh ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(kLinesSketch)) w->ShowWindow(mesh ? SW_HIDE : SW_SHOW);
  const ThreePartResultReader reader(a);
  const int rows = reader.CaseCount(m_rerunLayer == WEDGE3_SINGLE_RERUN);
  int lowestRow = -1;
  const double lowest = reader.RunMinimum(rows, &lowestRow);
  const double* cx = a.m_wedge3CriticalX;
  const double* cy = a.m_wedge3CriticalY;
  FillRow(m_gridCritical, 1, {cx[3], cx[0], cx[1], cx[2]}, {cy[3], cy[0], cy[1], cy[2]}, lowest);
  ColourCell(m_gridCritical, 11, 1, RESULT_LOWEST_COLOUR);
  LockBlock(m_gridCritical, 11, 1, 1);
  m_gridCritical.SetBlockMode(FALSE);
  m_gridCritical.SetUsedRowCount(1);

  // One row for each combination of a left and a right point.
  SetUpGrid(m_gridCases, 8);
  for (int k = 0; k < rows; ++k)
    FillRow(m_gridCases, k + 1, {a.m_ds3CaseX2[k], a.m_ds3CaseXLeft[k], a.m_ds3CaseXRight[k], a.m_ds3CaseX1[k]},
            {a.m_ds3CaseY2[k], a.m_ds3CaseYLeft[k], a.m_ds3CaseYRight[k], a.m_ds3CaseY1[k]}, a.m_ds3CaseFs[k]);
  if (lowestRow != -1) ColourCell(m_gridCases, 11, lowestRow + 1, RESULT_LOWEST_COLOUR);
  LockBlock(m_gridCases, 11, 1, rows);
  m_gridCases.SetBlockMode(FALSE);
  m_gridCases.SetUsedRowCount(rows);
}

void CResultsTabulatedDS_3Part::SetUpGrid(CFpspread1& grid, int sheetRows) {
  grid.SetColHeaderRows(3);
  grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  for (long c = 1; c <= 10; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 2);
  grid.AddCellSpan(11, GRID_HEADER_ROW, 1, 3);
  HeaderCells(grid, 0);
  const char* titles[11] = {"X2",      "Y2",      "Zeta(L)", "X-left", "Y-left",          "X-right",
                            "Y-right", "Zeta(R)", "X1",      "Y1",     "Factor of Safety"};
  for (long c = 1; c <= 11; ++c) WriteHeader(grid, c, 1, titles[c - 1]);
  for (long c = 1; c <= 10; ++c)
    WriteHeader(grid, c, 3, c == 3 || c == 8 ? "[ degrees ]" : (m_isEnglish ? "[ ft ]" : "[ m ]"));
  for (long c = 1; c <= 11; ++c) grid.SetColWidth(c, c == 3 || c == 8 || c == 11 ? 8.0 : 7.0);
  grid.SetMaxCols(11);
  grid.SetMaxRows(sheetRows);
  grid.SetBlockMode(TRUE);
  RowColours(grid);
}

void CResultsTabulatedDS_3Part::FillRow(CFpspread1& grid, int r, const double (&x)[4], const double (&y)[4],
                                        double fs) {
  // x, y: the outer end of the left base (X2, Y2), the left and the right intersection points and
  // the outer end of the right base (X1, Y1), metres from the toe.
  const bool none = !ThreePartResultReader::IsResult(fs);
  const double lf = m_lengthFactor;
  auto length = [&](double v, double offset) { return CString::Formatted("%.2f", (v + offset) * lf); };
  const CString cells[11] = {length(x[0], m_toeX),
                             length(y[0], m_toeY),
                             CString::Formatted("%.1f", BaseAngle(y[0] - y[1], x[1] - x[0])),
                             length(x[1], m_toeX),
                             length(y[1], m_toeY),
                             length(x[2], m_toeX),
                             length(y[2], m_toeY),
                             CString::Formatted("%.1f", BaseAngle(y[3] - y[2], x[3] - x[2])),
                             length(x[3], m_toeX),
                             length(y[3], m_toeY),
                             CString::Formatted("%.3f", fs)};
  for (long c = 1; c <= 11; ++c) WriteCell(grid, c, r, none ? CString("N/A") : cells[c - 1]);
}
