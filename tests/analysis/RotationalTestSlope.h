// Projects for the rotational run tests, built on a fresh application object.
#pragma once

#include <memory>

#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "headless/Headless.h"

namespace rottest {

// A simplified slope 10 m high at 45 degrees (the face reaches the crest at x = 10) with a crest
// 30 m wide, one soil everywhere (c = 5 kPa, phi = 34 degrees, 20 kN/m3), no water, no loads,
// AASHTO/FHWA Bishop, no reinforcement, and a search of one entry point at x = 15 and one exit
// point at the toe with exit angles from 50 down to 20 degrees.
inline void ConfigureHomogeneousSlope(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 10.0;
  a.m_slopeAngle = 45.0;
  a.m_crestWidthA = 30.0;
  a.m_crestWidthB = 0.0;
  a.m_backslopeAngle = 0.0;
  a.m_toeSlopeAngle = 0.0;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_numReinfLayers = 0;
  a.m_reinforcedSoilCohesion = a.m_retainedSoilCohesion = a.m_foundationSoilCohesion = 5.0;
  a.m_waterOption = WATER_NONE;
  a.m_hasTensionCrack = 0;
  a.m_useStripLoads = 0;
  a.m_surchargeLoad[0] = a.m_surchargeLoad[1] = a.m_surchargeLoad[2] = 0.0;
  a.m_seismicChoice = SEISMIC_NO;
  a.m_facingOn = 0;
  a.m_exclusionZoneGlobalUsed = 0;
  a.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  a.m_circleExitMode = EXIT_RANGE_X;
  a.m_circleStartFrom = 15.0;
  a.m_circleStartTo = 15.0;
  a.m_circleExitFrom = 0.0;
  a.m_circleExitTo = 0.0;
  a.m_numStartPoints = 1;
  a.m_numExitPoints = 1;
  a.m_thetaExitLoopStart = 51.0;
  a.m_useThetaExitMin = 1;
  a.m_thetaExitMin = 20.0;
  BuildProfileSimplified(a);
}

inline std::unique_ptr<COmvikApp> HomogeneousSlope() {
  headless::Reset();
  auto app = std::make_unique<COmvikApp>();
  ConfigureHomogeneousSlope(*app);
  return app;
}

// One geosynthetic type: ultimate strength u, all reduction factors 1, coverage 1, pull-out
// factor 0.8, scale effect 1, pull-out factor of safety 1.5.
inline void OneGeosyntheticType(COmvikApp& a, double u) {
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_geoUltimateStrength[0] = u;
  a.m_geoRfInstallation[0] = a.m_geoRfDurability[0] = a.m_geoRfCreep[0] = 1.0;
  a.m_geoRfAdditional[0] = 1.0;
  a.m_geoCoverageRatio[0] = 1.0;
  a.m_geoPulloutFactor[0] = 0.8;
  a.m_geoScaleEffectFactor[0] = 1.0;
  a.m_geoTypeName[0] = "GEO-A";
  a.m_pulloutSafetyFactor = 1.5;
}

// Layer i of type 0 at elevation e, front end x1 from the toe, length l, front resistance pct.
inline void Layer(COmvikApp& a, int i, double e, double x1, double l, int pct = 0) {
  a.m_reinfElevation[i] = e;
  a.m_reinfFrontXSimple[i] = x1;
  a.m_reinfFrontX[i] = x1;
  a.m_reinfLength[i] = l;
  a.m_reinfTypeIndex[i] = 0;
  a.m_reinfFrontPercent[i] = pct;
}

}  // namespace rottest
