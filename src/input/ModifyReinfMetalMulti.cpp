/*
 * Fits the multi-type reinforcement dialog to metal mats. It adds a calculator that can fill in
 * the cross-section area of one type, and asks for the mat data before the interaction parameters.
 */
#include "input/ModifyReinfMetalMulti.h"

#include "input/MetalAcCalculator.h"
#include "input/MetalMatDataMulti.h"
#include "input/ModifyDesignParamMetalMulti.h"
#include "input/ReinfTypeGrid.h"
#include "input/ReinforcementIds.h"

using namespace reinforcement_ids;

CModifyReinfMetalMulti::CModifyReinfMetalMulti(CWnd* parent)
    : CReinfMultiTypeDialog(IDD, Look{"Metal Reinforcement -- Multiple Type", "Modify_Reinf_Metal_Analysis_Multi.htm"},
                            kMetallicMaterial, parent) {
  OnCommandId(IDC_CALCULATOR, [this] { OnCalculator(); });
}

void CModifyReinfMetalMulti::SetUpTypeGrid() {
  const bool english = m_units.english;
  // The second entry is Ac, shown in grid column 3: value index v belongs to column v + 2.
  const long decimals[6] = {2, english ? 3L : 2L, 2, 2, 2, 2};
  ::SetUpTypeGrid(m_grid, kMetalNameHeader, kMetalTypeHeader, 5, decimals, english);
}

long CModifyReinfMetalMulti::EditedDecimals(long col) const { return col == 3 && m_units.english ? 3 : 2; }

// After a pick Ac is written with two decimals in English units too.
const char* CModifyReinfMetalMulti::RowFormat(long col, bool afterPick) const {
  if (col == 3 && !afterPick && m_units.english) return "%.3f";
  return "%.2f";
}

// Cancelling the mat data also skips the interaction parameters.
void CModifyReinfMetalMulti::OnInteraction() {
  CMetalMatDataMulti mats;
  for (int k = 0; k < 5; ++k) mats.m_typePresent[k] = m_typeDefined[k];
  if (mats.DoModal() != IDOK) return;
  CModifyDesignParamMetalMulti parameters;
  for (int k = 0; k < 5; ++k) parameters.m_typePresent[k] = m_typeDefined[k];
  parameters.DoModal();
}

void CModifyReinfMetalMulti::OnCalculator() {
  CMetalAcCalculator calculator;
  calculator.m_mode = AC_CALCULATOR_MULTI;
  calculator.DoModal();
  const int k = calculator.m_transferType;
  // The transfer type counts from 1. A number outside the types in use means that nothing is
  // transferred.
  if (k < 1 || k > m_typeCount) return;
  // The shown value follows the unit system, while the stored one is in mm² either way.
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
