#include "input/ModifyReinfMetalMulti.h"

#include "input/MetalAcCalculator.h"
#include "input/MetalMatDataMulti.h"
#include "input/ModifyDesignParamMetalMulti.h"
#include "input/ReinforcementIds.h"

using namespace reinforcement_ids;

CModifyReinfMetalMulti::CModifyReinfMetalMulti(CWnd* parent)
    : CReinfMultiTypeDialog(IDD, Look{"Metal Reinforcement -- Multiple Type", "Modify_Reinf_Metal_Analysis_Multi.htm"},
                            kMetallicMaterial, parent) {
  OnCommandId(IDC_CALCULATOR, [this] { OnCalculator(); });
}

void CModifyReinfMetalMulti::SetUpTypeGrid() {
  const bool english = m_units.english;
  m_grid.SetColHeaderRows(5);
  m_grid.AddCellSpan(0, GRID_HEADER_ROW, 1, 5);
  for (long c = 1; c <= 7; ++c) m_grid.AddCellSpan(c, GRID_HEADER_ROW, 1, (c >= 2 && c <= 4) ? 4 : 5);
  const char* headers[7] = {"Metalic Designated Name",
                            "Yield Strength of Steel,\nFy",
                            "Design\nCross-Section\nArea of Each\nMat,  Ac",
                            "Gross Width\nof Mat,  b",
                            "Yield Strength Recuction\nFactor,\nRFy",
                            "Additional Reduction Factor,\n\nRFa",
                            "Coverage\nRatio, Rc\nRc=b/Sh"};
  const double widths[7] = {17, 10, 11, 9, 9, 9, 8};
  const char* unitsSi[3] = {"[ MPa ]", "[ mm \u00b2 ]", "[ mm ]"};
  const char* unitsEnglish[3] = {"[ kips/in.\u00b2 ]", "[ inch \u00b2 ]", "[ inch ]"};
  for (long c = 1; c <= 7; ++c) {
    m_grid.SetCol(c);
    m_grid.SetRow(GRID_HEADER_ROW);
    m_grid.SetText(headers[c - 1]);
    m_grid.SetColWidth(c, widths[c - 1]);
    if (c >= 2 && c <= 4) {
      m_grid.SetRow(GRID_HEADER_ROW + 4);
      m_grid.SetText(english ? unitsEnglish[c - 2] : unitsSi[c - 2]);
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
