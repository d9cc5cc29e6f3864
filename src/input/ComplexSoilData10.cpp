/*
 * Fills the row texts and unit labels of the 10-row soil table in FillCells and hands them to the
 * controls in DoDataExchange. ViewComplexSoilData chooses between this table and the 25-row one.
 */
#include "input/ComplexSoilData10.h"

#include "app/OmvikApp.h"
#include "input/ComplexSoilData25.h"

CComplexSoilData10::CComplexSoilData10(CWnd* parent) : CSoilDataTable(IDD, parent) {}

void CComplexSoilData10::FillCells() {
  m_unitWeightUnitText = m_isEnglish ? "[lb/ft ³]" : "[kN/m ³]";
  m_cohesionUnitText = m_isEnglish ? "[lb/ft ²]" : "[kPa]";
  for (int row = 1; row <= 10; ++row) FillSoilRow(row, row == 1, m_cellText[row - 1]);
}

void CComplexSoilData10::DoDataExchange(CDataExchange* dx) {
  CSoilDataTable::DoDataExchange(dx);
  for (int row = 1; row <= 10; ++row) ExchangeSoilRow(dx, row, m_cellText[row - 1]);
  DDX_Text(dx, 1097, m_unitWeightUnitText);
  DDX_Text(dx, 1098, m_cohesionUnitText);
  DDX_Text(dx, 1146, m_reductionText);
}

void ViewComplexSoilData() {
  // Exactly 10 layers still fit the small table; 11 open the large one.
  if (theApp.m_numSoilLayers > 10) {
    CComplexSoilData25 soils;
    soils.DoModal();
  } else {
    CComplexSoilData10 soils;
    soils.DoModal();
  }
}
