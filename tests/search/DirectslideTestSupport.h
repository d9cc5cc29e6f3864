// Shared pieces of the direct-sliding tests: a simplified slope with three reinforcement layers
// and a general slope with three, each with a stored search domain that passes every check.
#pragma once

#include <cmath>

#include "DomainTestSupport.h"

namespace directslide_test {

constexpr int kX1 = 1286, kX2 = 1287, kN = 1291, kToe = 1285, kDefault = 1004, kTruncate = 1058;
constexpr int kPickX1 = 1288, kPickX2 = 1289, kTabulated = 1079, kExcluding = 1172, kOptionLabel = 1280;
constexpr int kZetaFrom = 1114, kZetaTo = 1115, kZetaStep = 1118, kText = 1040;

// Slope 6 m high at 70 degrees, crest A 4 m, backslope B 10 m at 10 degrees; layers at 0.5, 2.5
// and 4.5 m, 5 m long, starting on the face.
inline void SimplifiedThreeLayers(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 6.0;
  a.m_slopeAngle = 70.0;
  a.m_crestWidthA = 4.0;
  a.m_crestWidthB = 10.0;
  a.m_backslopeAngle = 10.0;
  a.m_toeSlopeAngle = 0.0;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 3;
  const double tanFace = std::tan(70.0 * DEGREES_TO_RADIANS);
  for (int i = 0; i < 3; ++i) {
    a.m_reinfElevation[i] = 0.5 + 2.0 * i;
    a.m_reinfFrontXSimple[i] = a.m_reinfElevation[i] / tanFace;
    a.m_reinfLength[i] = 5.0;
    a.m_reinfTypeIndex[i] = 0;
    a.m_dsTrialX1[i] = a.m_reinfFrontXSimple[i] + 0.2;
    a.m_dsTrialX2[i] = a.m_reinfFrontXSimple[i] + 4.9;
    a.m_dsTrialSegments[i] = 5;
  }
  a.m_dsTrialX1[100] = 0.2;
  a.m_dsTrialX2[100] = 4.8;
  a.m_dsTrialSegments[100] = 5;
}

// The general slope of the support header (toe at x 10, y 2, face rising to 12 at x 20) with
// layers at 1, 4 and 7 m above the toe, 6 m long, starting on the face.
inline void GeneralThreeLayers(COmvikApp& a) {
  domain_test::GeneralSlope(a);
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 3;
  for (int i = 0; i < 3; ++i) {
    a.m_reinfElevation[i] = 1.0 + 3.0 * i;
    a.m_reinfFrontX[i] = a.m_reinfElevation[i];  // the face rises 1 m for each metre
    a.m_reinfLength[i] = 6.0;
    a.m_reinfTypeIndex[i] = 0;
    a.m_dsTrialX1General[i] = a.m_reinfFrontX[i] + 0.2;
    a.m_dsTrialX2General[i] = a.m_reinfFrontX[i] + 5.9;
    a.m_dsTrialSegments[i] = 5;
  }
  a.m_dsTrialX1General[100] = 0.2;
  a.m_dsTrialX2General[100] = 5.8;
  a.m_dsTrialSegments[100] = 5;
}

inline double Num(const CString& text) {
  double v = 0;
  EXPECT_TRUE(ParseDoubleText(text, &v)) << text.Utf8();
  return v;
}

// The text of the numbered box shown last.
inline CString LastMessageText() {
  for (auto it = headless::Records().rbegin(); it != headless::Records().rend(); ++it)
    if (it->kind == headless::Record::DIALOG && it->who == "CPolicing") return it->texts.at(kText);
  return CString();
}

// The next numbered box must show `label`; its text is checked to contain `contains`.
inline void ExpectNumberedWith(const char* label, const char* contains) {
  const CString want(label), part(contains);
  headless::Expect("CPolicing", [want, part](headless::Driver& d) {
    EXPECT_EQ(d.Text(1039), want);
    EXPECT_GE(d.Text(kText).Find(part), 0) << d.Text(kText).Utf8();
    d.Press(IDOK);
  });
}

}  // namespace directslide_test
