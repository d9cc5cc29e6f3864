/*
 * Maps the three slots of the shared soil dialog onto the simplified geometry: 0 reinforced, 1
 * retained, 2 foundation. LoadSoils and StoreSoils must keep the same slots, or OK would write one
 * soil's values to another.
 */
#include "input/ModifySoilSimple.h"

#include "app/OmvikApp.h"

CModifySoilSimple::CModifySoilSimple(CWnd* parent)
    : CSoilInputDialog(IDD, Variant{.setsCaption = true, .refusesNoStrength = true}, parent) {
  LoadSoils();
}

void CModifySoilSimple::LoadSoils() {
  // The braces fill by position: friction angle, cohesion, unit weight. Reordering the fields of
  // the soil type would mix them up here, while StoreSoils goes by name.
  m_soil[0] = {theApp.m_reinforcedSoilFrictionAngle, theApp.m_reinforcedSoilCohesion, theApp.m_reinforcedSoilUnitWeight};
  m_soil[1] = {theApp.m_retainedSoilFrictionAngle, theApp.m_retainedSoilCohesion, theApp.m_retainedSoilUnitWeight};
  m_soil[2] = {theApp.m_foundationSoilFrictionAngle, theApp.m_foundationSoilCohesion,
               theApp.m_foundationSoilUnitWeight};
}

void CModifySoilSimple::StoreSoils() {
  theApp.m_reinforcedSoilFrictionAngle = m_soil[0].frictionAngle;
  theApp.m_reinforcedSoilCohesion = m_soil[0].cohesion;
  theApp.m_reinforcedSoilUnitWeight = m_soil[0].unitWeight;
  theApp.m_retainedSoilFrictionAngle = m_soil[1].frictionAngle;
  theApp.m_retainedSoilCohesion = m_soil[1].cohesion;
  theApp.m_retainedSoilUnitWeight = m_soil[1].unitWeight;
  theApp.m_foundationSoilFrictionAngle = m_soil[2].frictionAngle;
  theApp.m_foundationSoilCohesion = m_soil[2].cohesion;
  theApp.m_foundationSoilUnitWeight = m_soil[2].unitWeight;
}
