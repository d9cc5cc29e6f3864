/*
 * Fills and shows the read-only table of soils 1 to 10, with the unit labels chosen by the unit
 * system in force.
 */
#include "input/SoilDataComplex10.h"

CSoilDataComplex10::CSoilDataComplex10(CWnd* parent) : CSoilDataTable(IDD, parent) {}

void CSoilDataComplex10::FillCells() {
  m_unitWeightUnitText = m_isEnglish ? "[lb/ft ³]" : "[kN/m ³]";
  m_cohesionUnitText = m_isEnglish ? "[lb/ft ²]" : "[kPa]";
  // Soils count from 1 and the arrays from 0. Soil 1 is filled whatever the project's number of
  // layers; the others show as not available beyond that number.
  for (int layer = 1; layer <= 10; ++layer)
    FillGeneralSoil(layer, layer == 1, m_unitWeightText[layer - 1], m_frictionText[layer - 1],
                    m_cohesionText[layer - 1]);
}

void CSoilDataComplex10::DoDataExchange(CDataExchange* dx) {
  CSoilDataTable::DoDataExchange(dx);
  for (int k = 0; k < 10; ++k) {
    // Each column has ten consecutive control numbers: soil 3 (k = 2) uses 1089 for unit weight,
    // 1069 for friction and 1079 for cohesion.
    DDX_Text(dx, 1087 + k, m_unitWeightText[k]);
    DDX_Text(dx, 1067 + k, m_frictionText[k]);
    DDX_Text(dx, 1077 + k, m_cohesionText[k]);
  }
  DDX_Text(dx, 1097, m_unitWeightUnitText);
  DDX_Text(dx, 1098, m_cohesionUnitText);
  DDX_Text(dx, 1146, m_reductionText);
}
