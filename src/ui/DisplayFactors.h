// The factors from stored SI values to the values shown in the project's unit system: a shown
// value is the stored value times its factor (all 1 in SI units).
#pragma once

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

struct DisplayFactors {
  bool english = false;
  double length = 1, pressure = 1, lineLoad = 1, force = 1, unitWeight = 1;
  double mm = 1, mpa = 1, mm2 = 1;  // metallic: mm to inch, MPa to ksi, mm2 to in2
  static DisplayFactors Of(int unitSystem) {
    DisplayFactors f;
    if (unitSystem == UNITS_ENGLISH) {
      f.english = true;
      f.length = LENGTH_FACTOR_ENGLISH;
      f.pressure = PRESSURE_FACTOR_ENGLISH;
      f.lineLoad = LINE_FORCE_FACTOR_ENGLISH;
      f.force = FORCE_FACTOR_ENGLISH;
      f.unitWeight = UNIT_WEIGHT_FACTOR_ENGLISH;
      f.mm = METAL_DIMENSION_FACTOR_ENGLISH;
      f.mpa = METAL_STRENGTH_FACTOR_ENGLISH;
      f.mm2 = METAL_AREA_FACTOR_ENGLISH;
    }
    return f;
  }
  static DisplayFactors Current() { return Of(theApp.m_unitSystem); }

  // Sets the unit members of a dialog that keeps them under these names.
  template <class Dialog>
  void SetMembers(Dialog& d) const {
    SetMembersButUnitWeight(d);
    d.m_unitWeightFactor = unitWeight;
  }
  // The same for a dialog that keeps no unit-weight factor.
  template <class Dialog>
  void SetMembersButUnitWeight(Dialog& d) const {
    d.m_isEnglish = english ? 1 : 0;
    d.m_lengthFactor = length;
    d.m_pressureFactor = pressure;
    d.m_lineLoadFactor = lineLoad;
    d.m_forceFactor = force;
  }
};
