#include "input/ModifyReinfGeoSingle.h"


#include "input/ReinforcementDatabaseFile.h"
#include "input/DataBaseGeosynthetic.h"
#include "input/ModifyDesignParamGeoSingle.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ReinforcementTypeColumns.h"

void SetUpGeoTypeGrid(CFpspread1& grid, int rows, bool english) {
  grid.SetColHeaderRows(5);
  grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  for (long c = 1; c <= 7; ++c) grid.AddCellSpan(c, GRID_HEADER_ROW, 1, c == 2 ? 4 : 5);
  for (long c = 1; c <= 7; ++c) {
    grid.SetCol(c);
    grid.SetRow(GRID_HEADER_ROW);
    grid.SetText(kGeoTypeTitles[c - 1]);
    grid.SetColWidth(c, kGeoTypeWidths[c - 1]);
  }
  grid.SetCol(2);
  grid.SetRow(GRID_HEADER_ROW + 4);
  grid.SetText(english ? "[lb/ft]" : "[kN/m]");
  grid.SetMaxCols(7);
  grid.SetMaxRows(rows);
  grid.SetBlockMode(TRUE);
  grid.SetCol(2);
  grid.SetRow(1);
  grid.SetCol2(7);
  grid.SetRow2(rows);
  grid.SetCellType(GRID_CELL_TYPE_NUMBER);
  grid.SetCellDecimals(2);
  grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  grid.SetBlockMode(FALSE);
  grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
}

CModifyReinfGeoSingle::CModifyReinfGeoSingle(CWnd* parent)
    : CReinfSingleTypeDialog(IDD, Look{"Geosynthetic Reinforcement -- Single Type", "Modify_Reinf_Geo_Analysis_Single.htm"},
                             parent) {
  m_checksAboveToeOnLeaving = true;
}

void CModifyReinfGeoSingle::SetUpTypeGrid() {
  SetUpGeoTypeGrid(m_grid, 2, m_units.english);
  WriteTypeName(ShownTypeName(theApp.m_geoTypeName[0]));
  const double stored[6] = {theApp.m_geoUltimateStrength[0], theApp.m_geoRfInstallation[0],
                            theApp.m_geoRfDurability[0],     theApp.m_geoRfCreep[0],
                            theApp.m_geoRfAdditional[0],     theApp.m_geoCoverageRatio[0]};
  for (int i = 0; i < 6; ++i) WriteTypeCell(i, "%.2f", stored[i] * ValueFactor(i), stored[i]);
}

int CModifyReinfGeoSingle::TypeRule() const { return GeoTypeRule(m_typeValue); }

void CModifyReinfGeoSingle::ShowTypeError(int rule) {
  const CString name = m_typeName;
  ShowPolicing([rule, &name](CPolicing& b) { b.SetError11791(rule, name); });
}

void CModifyReinfGeoSingle::WriteType() {
  theApp.m_geoTypeName[0] = m_typeName;
  theApp.m_geoUltimateStrength[0] = m_typeStored[0];
  theApp.m_geoRfInstallation[0] = m_typeStored[1];
  theApp.m_geoRfDurability[0] = m_typeStored[2];
  theApp.m_geoRfCreep[0] = m_typeStored[3];
  theApp.m_geoRfAdditional[0] = m_typeStored[4];
  theApp.m_geoCoverageRatio[0] = m_typeStored[5];
}

double CModifyReinfGeoSingle::ViewStrength() const {
  const double* v = m_typeStored;
  return GeoLongTermStrength(v[0], v[1], v[2], v[3], v[4], v[5]) * m_units.lineLoad;
}

bool CModifyReinfGeoSingle::ZeroStrength() const { return m_typeValue[0] <= 0.01; }

void CModifyReinfGeoSingle::OnDatabase() {
  if (!DatabaseFileReadable(theApp.m_databaseFilePath)) {
    ShowPolicing([](CPolicing& b) { b.SetError1178(); });
    return;
  }
  CDataBaseGeosynthetic database;
  database.m_target = "Geosynthetic1";
  database.DoModal();
  m_typeName = theApp.m_geoTypeName[0];
  const double values[6] = {theApp.m_geoUltimateStrength[0] * m_units.lineLoad, theApp.m_geoRfInstallation[0],
                            theApp.m_geoRfDurability[0], theApp.m_geoRfCreep[0], theApp.m_geoRfAdditional[0],
                            theApp.m_geoCoverageRatio[0]};
  for (int i = 0; i < 6; ++i) m_typeValue[i] = ReloadRounded(values[i]);
  StoreShownType();
  static const char* const formats[6] = {"%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f"};
  WriteTypeRow(formats);
}

void CModifyReinfGeoSingle::OnInteraction() {
  CModifyDesignParamGeoSingle parameters;
  parameters.DoModal();
}

void CModifyReinfGeoSingle::OnDefault() {
  UpdateData(TRUE);
  DefaultLayout();
  UpdateData(FALSE);
}
