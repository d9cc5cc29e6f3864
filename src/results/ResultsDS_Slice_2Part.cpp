#include "results/ResultsDS_Slice_2Part.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_SliceMore_2Part.h"
#include "results/TwoPartResultReader.h"
#include "shell/SliceDetails.h"

namespace {

constexpr int kGrid = 1042;
constexpr int kMoreSliceDetails = 1120, kMoreTabulated = 1121;
constexpr int kPrint = 1093, kExcel = 1094;

}  // namespace

CResultsDS_Slice_2Part::CResultsDS_Slice_2Part(CWnd* parent)
    : CResultTableDialog(IDD, parent, "Slice Information for ", "Results_Direct_Sliding_2Part_Wedge.htm"),
      m_layer(-1),
      m_pressureFactor(1.0) {
  OnCommandId(kMoreSliceDetails, [] {
    CSliceDetails details;
    details.DoModal();
  });
  OnCommandId(kMoreTabulated, [this] {
    CResultsDS_SliceMore_2Part more;
    more.m_layer = m_layer;
    more.DoModal();
  });
  OnCommandId(kPrint, [this] { PrintGrid(m_grid, "Slice Information for " + SurfaceName(m_layer, "Layer #")); });
  OnCommandId(kExcel, [this] { ExportGrid(m_grid, "temp6.ss7"); });
}

CString CResultsDS_Slice_2Part::SurfaceName(int layer, const char* layerPrefix) {
  if (layer == DS_FOUNDATION) return "Foundation Interface.";
  return layerPrefix + CString::Formatted("%d", layer + 1);
}

BOOL CResultsDS_Slice_2Part::OnInitDialog() {
  // The caption names the surface.
  m_caption = "Slice Information for " + SurfaceName(m_layer, "Layer #");
  return CResultTableDialog::OnInitDialog();
}

void CResultsDS_Slice_2Part::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, kGrid, m_grid); }

void CResultsDS_Slice_2Part::FillTables() {
  const COmvikApp& a = theApp;
  m_excel.AutoLoad(kExcel, this);
  m_print.AutoLoad(kPrint, this);
  m_pressureFactor = m_isEnglish ? PRESSURE_FACTOR_ENGLISH : 1.0;
  double toeX = 0.0, toeY = 0.0;
  ToeOffset(toeX, toeY);
  const int L = std::clamp(m_layer, 0, DS_FOUNDATION);

  m_grid.SetColHeaderRows(3);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 3);
  for (long c = 1; c <= 4; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, 2);
  m_grid.AddCellSpan(5, GRID_HEADER_ROW, 2, 1);
  m_grid.AddCellSpan(7, GRID_HEADER_ROW, 3, 1);
  m_grid.SetCellType(GRID_CELL_TYPE_TEXT);
  m_grid.SetOption280(0);
  m_grid.SetCellHAlign(GRID_HALIGN_CENTER);
  m_grid.SetOption373(0);
  const char* first[8] = {"Slice #", "Left T", "Right T", "Left E", "Right E", "\"Y\" of Line of Thrust", "",
                          "Normal Stress on Slice Base"};
  const long firstCols[8] = {0, 1, 2, 3, 4, 5, -1, 7};
  for (int k = 0; k < 8; ++k)
    if (firstCols[k] >= 0) WriteHeader(m_grid, firstCols[k], 1, first[k]);
  const char* second[5] = {"Left Y", "Right Y", "Total", "Water", "Effective"};
  for (long c = 5; c <= 9; ++c) WriteHeader(m_grid, c, 2, second[c - 5]);
  const char* force = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]";
  const char* length = m_isEnglish ? "[ ft ]" : "[ m ]";
  const char* pressure = m_isEnglish ? "[ lb/ft \xC2\xB2 ]" : "[ kPa ]";
  const char* units[9] = {force, force, force, force, length, length, pressure, pressure, pressure};
  for (long c = 1; c <= 9; ++c) WriteHeader(m_grid, c, 3, units[c - 1]);
  for (long c = 1; c <= 9; ++c) m_grid.SetColWidth(c, 8.0);
  m_grid.SetMaxCols(9);
  m_grid.SetMaxRows(20);
  m_grid.SetBlockMode(TRUE);
  RowColours(m_grid);

  const double F = m_lineLoadFactor, P = m_pressureFactor, Lf = m_lengthFactor;
  auto value = [](double v) { return CString::Formatted("%.2f", v); };
  for (int row = 1; row <= 30; ++row) {
    const int i = row - 1;
    const CString none("---");
    const double total = a.m_dsSliceNormalStress[L][i + 1] * P;
    const double water = a.m_dsSliceWaterPressure[L][i] * P;
    WriteCell(m_grid, 1, row, i == 29 ? none : value(a.m_dsSliceT[L][i + 1] * F));
    WriteCell(m_grid, 2, row, i == 0 ? none : value(a.m_dsSliceT[L][i] * F));
    WriteCell(m_grid, 3, row, i == 29 ? none : value(a.m_dsSliceE[L][i + 1] * F));
    WriteCell(m_grid, 4, row, i == 0 ? none : value(a.m_dsSliceE[L][i] * F));
    WriteCell(m_grid, 5, row, i == 29 ? none : value((a.m_dsSliceThrustY[L][i + 1] + toeY) * Lf));
    WriteCell(m_grid, 6, row, value((a.m_dsSliceThrustY[L][i] + toeY) * Lf));
    WriteCell(m_grid, 7, row, value(total));
    WriteCell(m_grid, 8, row, value(water));
    WriteCell(m_grid, 9, row, value(total - water));
  }
  LockBlock(m_grid, 9, 1, 30);
}
