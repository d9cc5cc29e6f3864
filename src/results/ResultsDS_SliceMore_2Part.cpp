#include "results/ResultsDS_SliceMore_2Part.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_Slice_2Part.h"
#include "results/TwoPartResultReader.h"
#include "shell/SliceDetails.h"

namespace {

constexpr int kGrid = 1092;
constexpr int kMoreSliceDetails = 1120;
constexpr int kPrint = 1095, kExcel = 1096;

}  // namespace

CResultsDS_SliceMore_2Part::CResultsDS_SliceMore_2Part(CWnd* parent)
    : CResultTableDialog(IDD, parent, "Additional Tabulated Details for ", "Results_Direct_Sliding_2Part_Wedge.htm"),
      m_layer(-1),
      m_unitWeightFactor(1.0) {
  OnCommandId(kMoreSliceDetails, [] {
    CSliceDetails details;
    details.DoModal();
  });
  OnCommandId(kPrint, [this] {
    PrintGrid(m_grid, "Additional Slice Information for " + CResultsDS_Slice_2Part::SurfaceName(m_layer, "Layer #"));
  });
  OnCommandId(kExcel, [this] { ExportGrid(m_grid, "temp8.ss7"); });
}

BOOL CResultsDS_SliceMore_2Part::OnInitDialog() {
  m_caption = "Additional Tabulated Details for " + CResultsDS_Slice_2Part::SurfaceName(m_layer, "Layer # ");
  return CResultTableDialog::OnInitDialog();
}

void CResultsDS_SliceMore_2Part::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, kGrid, m_grid); }

SliceMoreRow CResultsDS_SliceMore_2Part::Row(int layer, int i, double toeX, double lf, double uf) {
  const COmvikApp& a = theApp;
  const int L = std::clamp(layer, 0, DS_FOUNDATION);
  SliceMoreRow r;
  r.leftX = (a.m_dsSliceX[L][i + 1] + toeX) * lf;
  r.rightX = (a.m_dsSliceX[L][i] + toeX) * lf;
  r.deltaX = r.rightX - r.leftX;
  if (r.deltaX < 0.0001) r.deltaX = 0.0001;
  r.alpha = std::atan((a.m_dsSliceBaseY[L][i] - a.m_dsSliceBaseY[L][i + 1]) * lf / r.deltaX) / DEGREES_TO_RADIANS;
  r.baseLength = r.deltaX / std::cos(r.alpha * DEGREES_TO_RADIANS);
  r.unitWeight = a.m_dsSliceUnitWeight[L][i + 1] * uf;
  const double h = ((a.m_dsSliceTopY[L][i] - a.m_dsSliceBaseY[L][i]) +
                    (a.m_dsSliceTopY[L][i + 1] - a.m_dsSliceBaseY[L][i + 1])) /
                   2.0 * lf;
  r.weight = r.deltaX * h * r.unitWeight;
  r.seismic = a.m_seismicChoice == SEISMIC_YES ? a.m_groundAcceleration * a.m_khFactor * r.weight : 0.0;
  return r;
}

void CResultsDS_SliceMore_2Part::FillTables() {
  const COmvikApp& a = theApp;
  m_excel.AutoLoad(kExcel, this);
  m_print.AutoLoad(kPrint, this);
  m_unitWeightFactor = m_isEnglish ? UNIT_WEIGHT_FACTOR_ENGLISH : 1.0;
  double toeX = 0.0, toeY = 0.0;
  ToeOffset(toeX, toeY);

  m_grid.SetColHeaderRows(3);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  for (long c = 1; c <= 8; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 2);
  m_grid.SetCellType(GRID_CELL_TYPE_TEXT);
  m_grid.SetOption280(0);
  m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
  m_grid.SetOption373(0);
  const char* titles[9] = {"Slice #", "Left X", "Right X", "Delta X", "Alpha", "Base\nLength",
                           "Average Unit Weight", "Weight of Slice", "Am x W"};
  for (long c = 0; c <= 8; ++c) WriteHeader(m_grid, c, 1, titles[c]);
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  const char* force = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]";
  const char* units[8] = {length, length, length, "[ deg. ]", length,
                          m_isEnglish ? "[ lb/ft \xC2\xB3 ]" : "[ kN/m \xC2\xB3 ]", force, force};
  for (long c = 1; c <= 8; ++c) WriteHeader(m_grid, c, 3, units[c - 1]);
  for (long c = 1; c <= 8; ++c) m_grid.SetColWidth(c, 8.0);
  m_grid.SetMaxCols(8);
  m_grid.SetMaxRows(20);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);

  auto value = [](double v) { return CString::Formatted("%.2f", v); };
  for (int row = 1; row <= 30; ++row) {
    const SliceMoreRow r = Row(m_layer, row - 1, toeX, m_lengthFactor, m_unitWeightFactor);
    const double cells[7] = {r.leftX, r.rightX, r.deltaX, r.alpha, r.baseLength, r.unitWeight, r.weight};
    for (long c = 1; c <= 7; ++c) WriteCell(m_grid, c, row, value(cells[c - 1]));
    WriteCell(m_grid, 8, row, a.m_seismicChoice == SEISMIC_NO ? CString("---") : value(r.seismic));
  }
  LockBlock(m_grid, 8, 1, 30);
}
