/*
 * Fills and exchanges a 25-row soil table whose unit labels appear twice, once per half. The rows
 * form one run, m_cellText[0] to m_cellText[24], while each label is a pair with index 0 for the
 * left half and 1 for the right.
 */
#include "input/ComplexSoilData25.h"

CComplexSoilData25::CComplexSoilData25(CWnd* parent) : CSoilDataTable(IDD, parent) {}

void CComplexSoilData25::FillCells() {
  for (int half = 0; half < 2; ++half) {
    m_unitWeightUnitText[half] = m_isEnglish ? "[lb/ft ³]" : "[kN/m ³]";
    m_cohesionUnitText[half] = m_isEnglish ? "[lb/ft ²]" : "[kPa]";
  }
  for (int row = 1; row <= 25; ++row) FillSoilRow(row, row <= 10, m_cellText[row - 1]);
}

void CComplexSoilData25::DoDataExchange(CDataExchange* dx) {
  CSoilDataTable::DoDataExchange(dx);
  for (int row = 1; row <= 25; ++row) ExchangeSoilRow(dx, row, m_cellText[row - 1]);
  DDX_Text(dx, 1097, m_unitWeightUnitText[0]);
  DDX_Text(dx, 1098, m_cohesionUnitText[0]);
  DDX_Text(dx, 1144, m_unitWeightUnitText[1]);
  DDX_Text(dx, 1145, m_cohesionUnitText[1]);
  DDX_Text(dx, 1146, m_reductionText);
}
