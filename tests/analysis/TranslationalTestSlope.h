// Projects for the translational run tests, built on a fresh application object.
#pragma once

#include <cmath>
#include <memory>

#include "RotationalTestSlope.h"

namespace transtest {

// The homogeneous 10 m slope at 45 degrees (c = 5 kPa, phi = 34 degrees, 20 kN/m3) with a
// two-part search domain on every level: trial points from 2 m behind the front end to the rear
// end, `segments` intervals each.
inline void TwoPartDomain(COmvikApp& a, int segments) {
  for (int i = 0; i < 101; ++i) {
    a.m_dsTrialSegments[i] = segments;
    a.m_dsTrialZetaFrom[i] = 75.0;
    a.m_dsTrialZetaTo[i] = 30.0;
    a.m_dsTrialZetaStep[i] = 4.0;
  }
  a.m_dsTrialX1[100] = a.m_dsTrialX1General[100] = 2.0;
  a.m_dsTrialX2[100] = a.m_dsTrialX2General[100] = 20.0;
  for (int i = 0; i < a.m_numReinfLayers; ++i) {
    const double front = a.m_reinfFrontXSimple[i];
    a.m_dsTrialX1[i] = a.m_dsTrialX1General[i] = front + 2.0;
    a.m_dsTrialX2[i] = a.m_dsTrialX2General[i] = front + a.m_reinfLength[i];
  }
  a.m_dsSlidingOption = 3;
  a.m_translationalMode = TRANS_MODE_TWO_PART;
}

// Reinforced: `layers` geosynthetic layers 8 m long, equally spaced from 0.5 m above the toe.
inline void ConfigureReinforcedSlope(COmvikApp& a, int layers, int segments) {
  rottest::ConfigureHomogeneousSlope(a);
  rottest::OneGeosyntheticType(a, 60.0);
  a.m_geoSlidingFrictionCoef[0] = 0.8;
  a.m_geoSlidingAdhesionCoef[0] = 0.8;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_rearPulloutResistance = 0.0;
  a.m_numReinfLayers = layers;
  for (int i = 0; i < layers; ++i) {
    const double e = 0.5 + i * 9.0 / std::max(layers, 1);
    rottest::Layer(a, i, e, e, 8.0, 100);
  }
  BuildProfileSimplified(a);
  TwoPartDomain(a, segments);
}

inline std::unique_ptr<COmvikApp> ReinforcedSlope(int layers, int segments) {
  auto app = rottest::HomogeneousSlope();
  ConfigureReinforcedSlope(*app, layers, segments);
  return app;
}

// The benchmark's slope, 20 m high at 70 degrees (c = 5 kPa, phi = 32 degrees, 19 kN/m3), with
// ten layers 14 m long from 0.1 m above the toe; the written Spencer iteration cannot finish
// many of its wedges.
inline void ConfigureTallReinforcedSlope(COmvikApp& a, int segments) {
  ConfigureReinforcedSlope(a, 10, segments);
  a.m_slopeHeight = 20.0;
  a.m_slopeAngle = 70.0;
  a.m_crestWidthA = 40.0;
  a.m_reinforcedSoilFrictionAngle = a.m_retainedSoilFrictionAngle = 32.0;
  a.m_foundationSoilFrictionAngle = 32.0;
  a.m_reinforcedSoilUnitWeight = a.m_retainedSoilUnitWeight = a.m_foundationSoilUnitWeight = 19.0;
  for (int i = 0; i < 10; ++i) {
    const double e = 0.1 + i * 1.98;
    a.m_reinfElevation[i] = e;
    // The face's run at the solver's own degree factor.
    a.m_reinfFrontXSimple[i] = a.m_reinfFrontX[i] = e / std::tan(70.0 * 0.017453279346227646);
    a.m_reinfLength[i] = 14.0;
  }
  BuildProfileSimplified(a);
  TwoPartDomain(a, segments);
}

// Three-part search along two lines of the simplified slope's foot.
inline void ThreePartLines(COmvikApp& a, int nLeft, int nRight) {
  a.m_translationalMode = TRANS_MODE_THREE_PART;
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  a.m_wedge3LineLeftN = nLeft;
  a.m_wedge3LineRightN = nRight;
  a.m_wedge3LineLeftXs = 0.5;
  a.m_wedge3LineLeftYs = -0.5;
  a.m_wedge3LineLeftXe = 3.0;
  a.m_wedge3LineLeftYe = -1.0;
  a.m_wedge3LineRightXs = 6.0;
  a.m_wedge3LineRightYs = -0.5;
  a.m_wedge3LineRightXe = 12.0;
  a.m_wedge3LineRightYe = -1.5;
  a.m_wedge3LineRightZetaFrom = 65.0;
  a.m_wedge3LineRightZetaTo = 45.0;
  a.m_wedge3LineRightZetaStep = 10.0;
  a.m_wedge3LineLeftZetaFrom = 40.0;
  a.m_wedge3LineLeftZetaTo = 20.0;
  a.m_wedge3LineLeftZetaStep = 10.0;
}

// The two-part exclusion zone of four corners, used; the unused slots repeat the first corner.
inline void TwoPartZone(COmvikApp& a, const double (&x)[4], const double (&y)[4]) {
  a.m_exclusionZone2PUsed = EXCLUSION_ZONE_YES;
  a.m_exclusionZone2PPointCount = 4;
  for (int k = 0; k < 10; ++k) {
    a.m_exclusionZone2PX[k] = x[k < 4 ? k : 0];
    a.m_exclusionZone2PY[k] = y[k < 4 ? k : 0];
  }
}

}  // namespace transtest
