// The unit factors of the project kept as members of a dialog, under the names its code and
// its tests use; DisplayFactors::SetMembers fills them when the dialog opens (all 1 until then).
#pragma once

struct UnitMembers {
  int m_isEnglish = 0;
  double m_lengthFactor = 1.0, m_pressureFactor = 1.0, m_lineLoadFactor = 1.0, m_forceFactor = 1.0,
         m_unitWeightFactor = 1.0;
};
