/*
 * Fills and shows the strengths and unit weights of the reinforced, retained and foundation soils,
 * read from the application object and converted by the base class's formatters.
 */
#include "input/SoilDataSimple.h"

#include "app/OmvikApp.h"

namespace {
// Index k is the same soil in all three lists, and each soil has three neighbouring controls in
// the order friction, cohesion, unit weight: 1222, 1223 and 1224 for the reinforced soil.
constexpr int kUnitWeight[3] = {1224, 1227, 1230};
constexpr int kFriction[3] = {1222, 1225, 1228};
constexpr int kCohesion[3] = {1223, 1226, 1229};
}  // namespace

CSoilDataSimple::CSoilDataSimple(CWnd* parent) : CSoilDataTable(IDD, parent) {}

void CSoilDataSimple::FillCells() {
  // The three arrays must keep the order reinforced, retained, foundation, because the loop below
  // pairs them by index with the texts and their controls.
  const double friction[3] = {theApp.m_reinforcedSoilFrictionAngle, theApp.m_retainedSoilFrictionAngle,
                              theApp.m_foundationSoilFrictionAngle};
  const double cohesion[3] = {theApp.m_reinforcedSoilCohesion, theApp.m_retainedSoilCohesion,
                              theApp.m_foundationSoilCohesion};
  const double unitWeight[3] = {theApp.m_reinforcedSoilUnitWeight, theApp.m_retainedSoilUnitWeight,
                                theApp.m_foundationSoilUnitWeight};
  for (int k = 0; k < 3; ++k) {
    m_frictionText[k] = FrictionText(friction[k]);
    // The formatter converts the number but adds no unit, so the suffix must follow the same unit
    // system as the factor.
    m_cohesionText[k] = CohesionText(cohesion[k]) + (m_isEnglish ? " lb/ft ²." : " kPa.");
    m_unitWeightText[k] = UnitWeightText(unitWeight[k]) + (m_isEnglish ? " lb/ft ³." : " kN/m ³.");
  }
}

void CSoilDataSimple::DoDataExchange(CDataExchange* dx) {
  CSoilDataTable::DoDataExchange(dx);
  for (int k = 0; k < 3; ++k) {
    DDX_Text(dx, kUnitWeight[k], m_unitWeightText[k]);
    DDX_Text(dx, kFriction[k], m_frictionText[k]);
    DDX_Text(dx, kCohesion[k], m_cohesionText[k]);
  }
  DDX_Text(dx, 1146, m_reductionText);
}
