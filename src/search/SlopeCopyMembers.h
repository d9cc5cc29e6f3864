// A dialog's copy of the simplified slope, metres and degrees, kept as members under the names
// its drawing and checks use; all 0 until the dialog copies the project's slope (as stored, or
// capped as the domain ground caps it).
#pragma once

#include "ui/DomainGround.h"

struct SlopeCopyMembers {
  double m_slopeHeight = 0, m_slopeAngle = 0, m_crestWidthA = 0, m_crestWidthB = 0, m_backslopeAngle = 0;
  double m_surchargeLoad[3] = {};
  double m_toeSlopeAngle = 0;

  // The project's slope as stored, without the caps.
  template <class App>
  void CopySlopeAsStored(const App& app) {
    const double* q = app.m_surchargeLoad;
    *this = {app.m_slopeHeight,    app.m_slopeAngle, app.m_crestWidthA,   app.m_crestWidthB,
             app.m_backslopeAngle, {q[0], q[1], q[2]}, app.m_toeSlopeAngle};
  }

  // The same capped as the domain ground caps it (the face at most 89.99999 degrees, A at least
  // 0.0001 m).
  template <class App>
  void CopySimplifiedSlope(const App& app) {
    CopySlopeAsStored(app);
    const SimplifiedDomainGround g = SimplifiedDomainGround::FromApp(app);
    m_slopeAngle = g.slopeAngle;
    m_crestWidthA = g.crestWidthA;
  }

  // The slope into a ground or scene record with members of the plain names (surcharges aside).
  template <class Target>
  void CopySlopeTo(Target& t) const {
    t.slopeHeight = m_slopeHeight;
    t.slopeAngle = m_slopeAngle;
    t.crestWidthA = m_crestWidthA;
    t.crestWidthB = m_crestWidthB;
    t.backslopeAngle = m_backslopeAngle;
    t.toeSlopeAngle = m_toeSlopeAngle;
  }
};
