/*
 * Maps the three soils of the shared dialog onto entries 0 to 2 of the general soil tables, in
 * both directions; later entries stay untouched.
 */
#include "input/ModifySoilSemiComplex.h"

#include "app/OmvikApp.h"

CModifySoilSemiComplex::CModifySoilSemiComplex(CWnd* parent)
    : CSoilInputDialog(IDD, Variant{.setsCaption = false, .refusesNoStrength = false}, parent) {
  // Called here because a base constructor would not reach this override.
  LoadSoils();
}

void CModifySoilSemiComplex::LoadSoils() {
  for (int k = 0; k < 3; ++k)
    m_soil[k] = {theApp.m_soilFrictionAngle[k], theApp.m_soilCohesion[k], theApp.m_soilUnitWeight[k]};
}

void CModifySoilSemiComplex::StoreSoils() {
  for (int k = 0; k < 3; ++k) {
    theApp.m_soilFrictionAngle[k] = m_soil[k].frictionAngle;
    theApp.m_soilCohesion[k] = m_soil[k].cohesion;
    theApp.m_soilUnitWeight[k] = m_soil[k].unitWeight;
  }
}
