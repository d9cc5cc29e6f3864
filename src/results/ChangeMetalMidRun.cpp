/*
 * Fills the replacement dialog's table with the metallic types. The base class's OnInitDialog
 * calls SetExtraFactors before FillTable, so the factors used in the cells are already those of
 * the current units.
 */
#include "results/ChangeMetalMidRun.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ReinfTypeGrid.h"

CChangeMetalMidRun::CChangeMetalMidRun(CWnd* parent)
    : CChangeReinfMidRun(IDD, parent, "Change_Metal_Mid_Run.htm"),
      m_unitWeightFactor(1.0),
      m_mmFactor(1.0),
      m_mpaFactor(1.0),
      m_areaFactor(1.0) {}

// Without this step the factors keep their starting value of 1.0 and the cells would show stored
// values unscaled.
void CChangeMetalMidRun::SetExtraFactors() {
  m_unitWeightFactor = m_units.unitWeight;
  m_mmFactor = m_units.mm;
  m_mpaFactor = m_units.mpa;
  m_areaFactor = m_units.mm2;
}

void CChangeMetalMidRun::FillTable(int types) {
  const COmvikApp& a = theApp;
  SetUpGrid(kMetalNameHeader, kMetalTypeHeader);
  for (int k = 0; k < types; ++k) {
    const long row = k + 1;
    WriteCell(1, row, a.m_metalTypeName[k], GRID_CELL_TYPE_TEXT, 0);
    WriteCell(2, row, CString::Formatted("%.2f", a.m_metalYieldStrength[k] * m_mpaFactor), GRID_CELL_TYPE_NUMBER, 2);
    // English areas are converted and shown with three decimals; metric areas are shown as stored,
    // with one.
    if (m_isEnglish)
      WriteCell(3, row, CString::Formatted("%.3f", a.m_metalArea[k] * m_areaFactor), GRID_CELL_TYPE_NUMBER, 3);
    else
      WriteCell(3, row, CString::Formatted("%.1f", a.m_metalArea[k]), GRID_CELL_TYPE_NUMBER, 1);
    WriteCell(4, row, CString::Formatted("%.2f", a.m_metalMatWidth[k] * m_mmFactor), GRID_CELL_TYPE_NUMBER, 2);
    WriteCell(5, row, CString::Formatted("%.2f", a.m_metalRfYield[k]), GRID_CELL_TYPE_NUMBER, 2);
    WriteCell(6, row, CString::Formatted("%.2f", a.m_metalRfAdditional[k]), GRID_CELL_TYPE_NUMBER, 2);
    WriteCell(7, row, CString::Formatted("%.2f", a.m_metalCoverageRatio[k]), GRID_CELL_TYPE_NUMBER, 2);
  }
}
