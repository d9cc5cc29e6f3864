/*
 * Fits the single-type reinforcement dialog to one metal mat. It sets up the type grid, adds the
 * cross-section calculator and runs the mat data before the interaction parameters. Each grid
 * value is held twice, as shown and as stored, and the two must change together.
 */
#include "input/ModifyReinfMetalSingle.h"

#include "input/MetalAcCalculator.h"
#include "input/MetalMatDataSingle.h"
#include "input/ModifyDesignParamMetalSingle.h"
#include "input/ReinfTypeGrid.h"
#include "input/ReinforcementIds.h"

using namespace reinforcement_ids;

void SetUpMetalSingleTypeGrid(CFpspread1& grid, bool english) {
  static const TypeGridHeader header{{"Yield\nStrength of\nSteel, Fy\n", "Design Cross-Section Area of Each Mat , Ac",
                                      "Gross Width of Mat ,  b\n", "Yield Strength Reduction Factor,\nRFy",
                                      "Additional Reduction Factor,\n\nRFa", "Coverage Ratio, Rc\n\n\nRc = b/Sh"},
                                     &kMetalGridUnits,
                                     {17, 9, 10, 8, 8, 8, 8}};
  // Fy and Ac depend on the unit system: 2 and 3 decimals in English units, 1 and 2 in SI.
  const long decimals[6] = {english ? 2L : 1L, english ? 3L : 2L, 2, 2, 2, 2};
  SetUpTypeGrid(grid, "Metalic Designated Name", header, 2, decimals, english);
}

CModifyReinfMetalSingle::CModifyReinfMetalSingle(CWnd* parent)
    : CReinfSingleTypeDialog(IDD, Look{"Metal Reinforcement -- Single Type", "Modify_Reinf_Metal_Analysis_Single.htm"},
                             kMetallicMaterial, parent) {
  OnCommandId(IDC_CALCULATOR, [this] { OnCalculator(); });
}

void CModifyReinfMetalSingle::SetUpTypeGrid() {
  SetUpMetalSingleTypeGrid(m_grid, m_units.english);
  // The row is written once the grid has its header and formats.
  WriteStoredType();
}

void CModifyReinfMetalSingle::OnInteraction() {
  CMetalMatDataSingle mats;
  // The mat and parameter dialogs have room for five types; here only the first is present.
  mats.m_typePresent[0] = 1;
  for (int k = 1; k < 5; ++k) mats.m_typePresent[k] = 0;
  // The interaction parameters open only after the mat data has been confirmed.
  if (mats.DoModal() != IDOK) return;
  CModifyDesignParamMetalSingle parameters;
  parameters.m_typePresent[0] = 1;
  for (int k = 1; k < 5; ++k) parameters.m_typePresent[k] = 0;
  parameters.DoModal();
}

// Restores the product's name and values as well as the layer layout, then shows them all with the
// last UpdateData(FALSE).
void CModifyReinfMetalSingle::OnDefault() {
  // The fields are not taken first: values typed since the last exchange are dropped.
  m_typeName = m_material.defaultName;
  SetTypeStored(m_material.defaultValue);
  static const char* const formats[6] = {"%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f"};
  WriteTypeRow(formats);
  DefaultLayout();
  UpdateData(FALSE);
}

void CModifyReinfMetalSingle::OnCalculator() {
  CMetalAcCalculator calculator;
  calculator.m_mode = AC_CALCULATOR_SINGLE;
  calculator.DoModal();
  // Type 1 is the only one in this dialog, so any other transfer number leaves the row alone.
  if (calculator.m_transferType != 1) return;
  // Index 1 is Ac, which sits in grid column 3. The stored value is in mm² in both unit systems.
  m_typeValue[1] = m_units.english ? calculator.m_acIn2 : calculator.m_acMm2;
  m_typeStored[1] = calculator.m_acMm2;
  m_grid.SetRow(1);
  m_grid.SetCol(3);
  m_grid.SetCellType(GRID_CELL_TYPE_NUMBER);
  m_grid.SetCellDecimals(m_units.english ? 3 : 2);
  m_grid.SetCellHAlign(GRID_HALIGN_RIGHT);
  WriteTypeCell(1, "%.3f", m_typeValue[1], m_typeStored[1]);
}
