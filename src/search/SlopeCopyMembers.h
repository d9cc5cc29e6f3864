// A dialog's copy of the simplified slope, metres and degrees, kept as members under the names
// its drawing and checks use (the face capped at 89.99999 degrees and A raised to 0.0001 m when
// copied); all 0 until the dialog copies the project's slope.
#pragma once

struct SlopeCopyMembers {
  double m_slopeHeight = 0, m_slopeAngle = 0, m_crestWidthA = 0, m_crestWidthB = 0, m_backslopeAngle = 0;
  double m_surchargeLoad[3] = {};
  double m_toeSlopeAngle = 0;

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
