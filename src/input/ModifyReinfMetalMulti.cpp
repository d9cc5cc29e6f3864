#include "input/ModifyReinfMetalMulti.h"

#include "input/ReinforcementDatabaseFile.h"
#include "input/DataBaseMetallics.h"
#include "input/MetalAcCalculator.h"
#include "input/MetalMatDataMulti.h"
#include "input/ModifyDesignParamMetalMulti.h"
#include "input/ReinforcementTypeColumns.h"
#include "input/ReinforcementIds.h"

using namespace reinforcement_ids;

CModifyReinfMetalMulti::CModifyReinfMetalMulti(CWnd* parent)
    : CReinfMultiTypeDialog(IDD, Look{"Metal Reinforcement -- Multiple Type", "Modify_Reinf_Metal_Analysis_Multi.htm"},
                            parent) {
  OnCommandId(IDC_CALCULATOR, [this] { OnCalculator(); });
}

void CModifyReinfMetalMulti::SetUpTypeGrid() {
  const bool english = m_units.english;
  m_grid.SetColHeaderRows(5);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  for (long c = 1; c <= 7; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, (c >= 2 && c <= 4) ? 4 : 5);
  for (long c = 1; c <= 7; ++c) {
    m_grid.SetCol(c);
    m_grid.SetRow(GRID_HEADER_ROW);
    m_grid.SetText(kMetalTypeTitles[c - 1]);
    m_grid.SetColWidth(c, kMetalTypeWidths[c - 1]);
    if (c >= 2 && c <= 4) {
      m_grid.SetRow(GRID_HEADER_ROW + 4);
      m_grid.SetText(english ? kMetalTypeUnitsEnglish[c - 2] : kMetalTypeUnitsSi[c - 2]);
    }
  }
  m_grid.SetMaxCols(7);
  m_grid.SetMaxRows(5);
  m_grid.SetBlockMode(TRUE);
  for (long c = 2; c <= 7; ++c) {
    m_grid.SetCol(c);
    m_grid.SetRow(1);
    m_grid.SetCol2(c);
    m_grid.SetRow2(5);
    m_grid.SetCellType(GRID_CELL_TYPE_NUMBER);
    m_grid.SetCellDecimals((c == 3 && english) ? 3 : 2);
    m_grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  }
  m_grid.SetBlockMode(FALSE);
  m_grid.SetAlternatingRowColors(RGB(164, 209, 255), RGB(0, 0, 0), RGB(217, 236, 255), RGB(0, 0, 0));
}

const char* CModifyReinfMetalMulti::RowFormat(long col, bool afterPick) const {
  if (col == 3 && !afterPick && m_units.english) return "%.3f";
  return "%.2f";
}

void CModifyReinfMetalMulti::LoadType(int k, CString& name, double value[6]) const {
  name = theApp.m_metalTypeName[k];
  value[0] = theApp.m_metalYieldStrength[k];
  value[1] = theApp.m_metalArea[k];
  value[2] = theApp.m_metalMatWidth[k];
  value[3] = theApp.m_metalRfYield[k];
  value[4] = theApp.m_metalRfAdditional[k];
  value[5] = theApp.m_metalCoverageRatio[k];
}

void CModifyReinfMetalMulti::ClearStoredType(int k, bool afterOk) {
  // At opening the slot is emptied; after an OK it keeps a blank name, which a later opening
  // again counts as unused.
  theApp.m_metalTypeName[k] = afterOk ? CString(" ") : CString();
  theApp.m_metalYieldStrength[k] = 1;
  theApp.m_metalArea[k] = 1;
  theApp.m_metalMatWidth[k] = 1;
  theApp.m_metalRfYield[k] = 1;
  theApp.m_metalRfAdditional[k] = 1;
  theApp.m_metalCoverageRatio[k] = 1;
}

int CModifyReinfMetalMulti::TypeRule(const double v[6]) const {
  const bool bad[6] = {v[0] < 0, v[1] <= 0, v[2] <= 0, v[3] < 1, v[4] < 1, v[5] < 0.05};
  for (int i = 0; i < 6; ++i)
    if (bad[i]) return i + 1;
  return 0;
}

void CModifyReinfMetalMulti::ShowTypeError(int rule, const CString& name) {
  ShowPolicing([rule, &name](CPolicing& b) { b.SetError11792(rule, name); });
}

void CModifyReinfMetalMulti::StoreType(int k) {
  theApp.m_metalTypeName[k] = m_typeName[k];
  theApp.m_metalYieldStrength[k] = m_typeStored[k][0];
  theApp.m_metalArea[k] = m_typeStored[k][1];
  theApp.m_metalMatWidth[k] = m_typeStored[k][2];
  theApp.m_metalRfYield[k] = m_typeStored[k][3];
  theApp.m_metalRfAdditional[k] = m_typeStored[k][4];
  theApp.m_metalCoverageRatio[k] = m_typeStored[k][5];
}

double CModifyReinfMetalMulti::TypeStrength(int k) const {
  const double* v = m_typeStored[k];
  return MetalAvailableStrength(v[0], v[1], v[2], v[3], v[4], v[5]) * m_units.lineLoad;
}

void CModifyReinfMetalMulti::OnInteraction() {
  CMetalMatDataMulti mats;
  for (int k = 0; k < 5; ++k) mats.m_typePresent[k] = m_typeDefined[k];
  if (mats.DoModal() != IDOK) return;
  CModifyDesignParamMetalMulti parameters;
  for (int k = 0; k < 5; ++k) parameters.m_typePresent[k] = m_typeDefined[k];
  parameters.DoModal();
}

void CModifyReinfMetalMulti::OnDatabasePick(int k) {
  if (!DatabaseFileReadable(theApp.m_databaseFilePath)) {
    ShowPolicing([](CPolicing& b) { b.SetError1177(); });
    return;
  }
  CDataBaseMetallics database;
  database.m_target = CString("Metallic") + CString::Formatted("%d", k + 1);
  database.DoModal();
  ReloadAfterPick(k);
}

void CModifyReinfMetalMulti::DefaultTypes() {
  const double first[6] = {450.0, 100.0, 450.0, 2.08, 1.0, 0.45};
  SetDefaultTypes("Metallic", first);
}

void CModifyReinfMetalMulti::OnCalculator() {
  CMetalAcCalculator calculator;
  calculator.m_mode = AC_CALCULATOR_MULTI;
  calculator.DoModal();
  const int k = calculator.m_transferType;
  if (k < 1 || k > m_typeCount) return;
  m_typeValue[k - 1][1] = m_units.english ? calculator.m_acIn2 : calculator.m_acMm2;
  m_typeStored[k - 1][1] = calculator.m_acMm2;
  m_grid.SetRow(k);
  m_grid.SetCol(3);
  m_grid.SetCellType(GRID_CELL_TYPE_NUMBER);
  m_grid.SetCellDecimals(m_units.english ? 3 : 2);
  m_grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  m_cells.Write(m_grid, CString::Formatted("%.2f", m_typeValue[k - 1][1]), m_typeValue[k - 1][1],
                m_typeStored[k - 1][1]);
}
