#include "input/ModifyReinfGeoMulti.h"


#include "input/ReinforcementDatabaseFile.h"
#include "input/DataBaseGeosynthetic.h"
#include "input/ModifyDesignParamGeoMulti.h"
#include "input/ModifyReinfGeoSingle.h"

CModifyReinfGeoMulti::CModifyReinfGeoMulti(CWnd* parent)
    : CReinfMultiTypeDialog(IDD, Look{"Geosynthetic Reinforcement -- Multi Type", "Modify_Reinf_Geo_Analysis_Multi.htm"},
                            parent) {}

void CModifyReinfGeoMulti::SetUpTypeGrid() { SetUpGeoTypeGrid(m_grid, 5, m_units.english); }

void CModifyReinfGeoMulti::LoadType(int k, CString& name, double value[6]) const {
  name = theApp.m_geoTypeName[k];
  value[0] = theApp.m_geoUltimateStrength[k];
  value[1] = theApp.m_geoRfInstallation[k];
  value[2] = theApp.m_geoRfDurability[k];
  value[3] = theApp.m_geoRfCreep[k];
  value[4] = theApp.m_geoRfAdditional[k];
  value[5] = theApp.m_geoCoverageRatio[k];
}

void CModifyReinfGeoMulti::ClearStoredType(int k, bool) {
  theApp.m_geoTypeName[k].Empty();
  theApp.m_geoUltimateStrength[k] = 1;
  theApp.m_geoRfInstallation[k] = 1;
  theApp.m_geoRfDurability[k] = 1;
  theApp.m_geoRfCreep[k] = 1;
  theApp.m_geoRfAdditional[k] = 1;
  theApp.m_geoCoverageRatio[k] = 1;
}

int CModifyReinfGeoMulti::TypeRule(const double v[6]) const { return GeoTypeRule(v); }

int GeoTypeRule(const double v[6]) {
  if (v[0] < 0) return 1;
  if (v[1] < 1) return 2;
  if (v[2] < 1) return 3;
  if (v[3] < 1) return 4;
  if (v[4] < 1) return 5;
  if (v[5] < 0.05) return 6;
  return 0;
}

void CModifyReinfGeoMulti::ShowTypeError(int rule, const CString& name) {
  ShowPolicing([rule, &name](CPolicing& b) { b.SetError11791(rule, name); });
}

void CModifyReinfGeoMulti::StoreType(int k) {
  theApp.m_geoTypeName[k] = m_typeName[k];
  theApp.m_geoUltimateStrength[k] = m_typeStored[k][0];
  theApp.m_geoRfInstallation[k] = m_typeStored[k][1];
  theApp.m_geoRfDurability[k] = m_typeStored[k][2];
  theApp.m_geoRfCreep[k] = m_typeStored[k][3];
  theApp.m_geoRfAdditional[k] = m_typeStored[k][4];
  theApp.m_geoCoverageRatio[k] = m_typeStored[k][5];
}

double CModifyReinfGeoMulti::TypeStrength(int k) const {
  const double* v = m_typeStored[k];
  return GeoLongTermStrength(v[0], v[1], v[2], v[3], v[4], v[5]) * m_units.lineLoad;
}

void CModifyReinfGeoMulti::OnInteraction() {
  CModifyDesignParamGeoMulti parameters;
  for (int k = 0; k < 5; ++k) parameters.m_typePresent[k] = m_typeDefined[k];
  parameters.DoModal();
}

void CModifyReinfGeoMulti::OnDatabasePick(int k) {
  if (!DatabaseFileReadable(theApp.m_databaseFilePath)) {
    ShowPolicing([](CPolicing& b) { b.SetError1178(); });
    return;
  }
  CDataBaseGeosynthetic database;
  database.m_target = CString("Geosynthetic") + CString::Formatted("%d", k + 1);
  database.DoModal();
  ReloadAfterPick(k);
}

void CModifyReinfGeoMulti::DefaultTypes() {
  const double first[6] = {100.0, 1.2, 1.1, 1.67, 1.0, 1.0};
  SetDefaultTypes("Geosynthetic", first);
}
