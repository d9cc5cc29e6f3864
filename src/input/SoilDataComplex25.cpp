/*
 * Fills and shows the read-only table of soils 1 to 25, whose two side-by-side blocks each carry
 * their own pair of unit labels.
 */
#include "input/SoilDataComplex25.h"

CSoilDataComplex25::CSoilDataComplex25(CWnd* parent) : CSoilDataTable(IDD, parent) {}

void CSoilDataComplex25::FillCells() {
  for (int side = 0; side < 2; ++side) {
    m_unitWeightUnitText[side] = m_isEnglish ? "[lb/ft ³]" : "[kN/m ³]";
    m_cohesionUnitText[side] = m_isEnglish ? "[lb/ft ²]" : "[kPa]";
  }
  // The first ten soils are filled even when the project has fewer layers. With 12 layers, soils 1
  // to 12 show values and 13 to 25 the not-available mark.
  for (int layer = 1; layer <= 25; ++layer)
    FillGeneralSoil(layer, layer <= 10, m_unitWeightText[layer - 1], m_frictionText[layer - 1],
                    m_cohesionText[layer - 1]);
}

void CSoilDataComplex25::DoDataExchange(CDataExchange* dx) {
  CSoilDataTable::DoDataExchange(dx);
  for (int layer = 1; layer <= 25; ++layer) {
    DDX_Text(dx, SoilData25UnitWeightId(layer), m_unitWeightText[layer - 1]);
    DDX_Text(dx, SoilData25FrictionId(layer), m_frictionText[layer - 1]);
    DDX_Text(dx, SoilData25CohesionId(layer), m_cohesionText[layer - 1]);
  }
  // Index 0 labels the left block and index 1 the right one.
  DDX_Text(dx, 1097, m_unitWeightUnitText[0]);
  DDX_Text(dx, 1098, m_cohesionUnitText[0]);
  DDX_Text(dx, 1144, m_unitWeightUnitText[1]);
  DDX_Text(dx, 1145, m_cohesionUnitText[1]);
  DDX_Text(dx, 1146, m_reductionText);
}
