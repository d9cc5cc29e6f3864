// The reinforced slopes of the translational benchmarks.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"

// A simplified slope 20 m high at 70 degrees with a crest 40 m wide, c = 5 kPa, phi = 32 degrees,
// 19 kN/m3, reinforced by `layers` geosynthetic layers 14 m long from 0.1 m above the toe, each
// level searched over 50 segments.
inline std::unique_ptr<COmvikApp> ReinforcedSlope(int layers) {
  auto app = std::make_unique<COmvikApp>();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 20.0;
  a.m_slopeAngle = 70.0;
  a.m_crestWidthA = 40.0;
  a.m_crestWidthB = 0.0;
  a.m_backslopeAngle = a.m_toeSlopeAngle = 0.0;
  a.m_reinforcedSoilUnitWeight = a.m_retainedSoilUnitWeight = a.m_foundationSoilUnitWeight = 19.0;
  a.m_reinforcedSoilFrictionAngle = a.m_retainedSoilFrictionAngle = 32.0;
  a.m_foundationSoilFrictionAngle = 32.0;
  a.m_reinforcedSoilCohesion = a.m_retainedSoilCohesion = a.m_foundationSoilCohesion = 5.0;
  a.m_waterOption = WATER_NONE;
  a.m_seismicChoice = SEISMIC_NO;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_geoUltimateStrength[0] = 80.0;
  a.m_geoRfInstallation[0] = a.m_geoRfDurability[0] = a.m_geoRfCreep[0] = 1.0;
  a.m_geoRfAdditional[0] = a.m_geoCoverageRatio[0] = 1.0;
  a.m_geoPulloutFactor[0] = 0.8;
  a.m_geoScaleEffectFactor[0] = 1.0;
  a.m_geoSlidingFrictionCoef[0] = a.m_geoSlidingAdhesionCoef[0] = 0.8;
  a.m_pulloutSafetyFactor = 1.5;
  a.m_numReinfLayers = layers;
  const double tanI = std::tan(70.0 * DEGREES_TO_RADIANS);
  for (int i = 0; i < layers; ++i) {
    const double e = 0.1 + i * 19.8 / std::max(layers, 1);
    a.m_reinfElevation[i] = e;
    a.m_reinfFrontXSimple[i] = a.m_reinfFrontX[i] = e / tanI;
    a.m_reinfLength[i] = 14.0;
    a.m_reinfTypeIndex[i] = 0;
    a.m_reinfFrontPercent[i] = 100;
    a.m_dsTrialX1[i] = e / tanI + 1.0;
    a.m_dsTrialX2[i] = e / tanI + 14.0;
  }
  for (int i = 0; i < 101; ++i) {
    a.m_dsTrialSegments[i] = 50;
    a.m_dsTrialZetaStep[i] = 4.0;
  }
  a.m_dsTrialX1[100] = 1.0;
  a.m_dsTrialX2[100] = 30.0;
  a.m_dsSlidingOption = 3;
  BuildProfileSimplified(a);
  return app;
}

// The slope of ReinforcedSlope with 10 layers, searched for three-part wedges along lines of 20 x 20 points
// with 12 x 12 angles.
inline std::unique_ptr<COmvikApp> ThreePartLinesSlope() {
  auto app = ReinforcedSlope(10);
  COmvikApp& a = *app;
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  a.m_wedge3LineLeftN = a.m_wedge3LineRightN = 20;
  a.m_wedge3LineLeftXs = 0.5;
  a.m_wedge3LineLeftYs = -0.5;
  a.m_wedge3LineLeftXe = 4.0;
  a.m_wedge3LineLeftYe = -1.5;
  a.m_wedge3LineRightXs = 8.0;
  a.m_wedge3LineRightYs = -1.0;
  a.m_wedge3LineRightXe = 16.0;
  a.m_wedge3LineRightYe = -2.0;
  a.m_wedge3LineRightZetaFrom = 70.0;
  a.m_wedge3LineRightZetaTo = 48.0;
  a.m_wedge3LineRightZetaStep = 2.0;
  a.m_wedge3LineLeftZetaFrom = 45.0;
  a.m_wedge3LineLeftZetaTo = 23.0;
  a.m_wedge3LineLeftZetaStep = 2.0;
  return app;
}
