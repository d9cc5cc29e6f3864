// Projects for the rotational run tests, built on a fresh application object.
#pragma once

#include <algorithm>
#include <memory>

#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "headless/Headless.h"
#include "analysis/run/RotationalResultReader.h"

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

// The wide search of the benchmarks and the full-store tests: entry points from x = 11 to 30,
// exit points from the toe to x = 2, exit angles from 50 down to -69 degrees (120 angles).
inline void WideSearch(COmvikApp& a, int entries, int exits) {
  a.m_circleStartFrom = 11.0;
  a.m_circleStartTo = 30.0;
  a.m_circleExitFrom = 0.0;
  a.m_circleExitTo = 2.0;
  a.m_numStartPoints = entries;
  a.m_numExitPoints = exits;
  a.m_thetaExitLoopStart = 51.0;
  a.m_useThetaExitMin = 1;
  a.m_thetaExitMin = -69.0;
}

// Turns the project into a general slope 20 m high from the toe at x = 10 to the crest at x = 30,
// on a grid of 25 points from 0 to 60; ten soils whose upper boundaries lie level every 2.5 m
// below the crest (and follow the ground where they would rise above it); twenty piezometric
// lines, level 1 m apart from 12 m down, below the ground, each with the head of its depth below
// the top one; a crack 2 m deep from 22 m behind the toe, half full of water; seismic
// coefficients with kv downwards; three inclined surcharges on the crest and three strips on it.
// Entry points from x = 21 to 48.
inline void ConfigureLoadedGeneralSlope(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_GENERAL;
  constexpr int kPoints = 25, kLayers = 10, kLines = 20;
  a.m_gridPointCount = kPoints;
  a.m_toeGridIndex = 4;
  a.m_numSoilLayers = a.m_numProfileLayers = kLayers;
  auto ground = [](double x) { return x <= 10.0 ? 0.0 : x >= 30.0 ? 20.0 : x - 10.0; };
  for (int i = 0; i < 150; ++i) {
    const double x = i < kPoints ? 2.5 * i : 60.0 + 1000.0 + 10.0 * i;
    a.m_gridX[i] = x;
    const double g = ground(std::min(x, 60.0));
    a.m_gridY[0][i] = g;
    for (int j = 1; j < kLayers; ++j) a.m_gridY[j][i] = std::min(g, 20.0 - 2.5 * j);
  }
  for (int j = 0; j < kLayers; ++j) {
    a.m_soilUnitWeight[j] = 18.0 + 0.3 * j;
    a.m_soilFrictionAngle[j] = 28.0 + j;
    a.m_soilCohesion[j] = 4.0 + j;
    a.m_soilStressMode[j] = j % 2;
  }
  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_analysisStressMode = STRESS_MIXED;
  a.m_numPiezoLines = kLines;
  a.m_waterUnitWeight = 9.81;
  for (int k = 0; k < kLines; ++k) {
    a.m_piezoLineHead[k] = 1.0 * k;
    for (int i = 0; i < 100; ++i) a.m_piezoLineY[k][i] = std::min(a.m_gridY[0][std::min(i, kPoints - 1)], 12.0 - k);
  }
  a.m_hasTensionCrack = 1;
  a.m_crackDepth = 2.0;
  a.m_crackMinDistance = 22.0;
  a.m_hasWaterInCrack = 1;
  a.m_crackWaterRatio = 0.5;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.2;
  a.m_khFactor = 0.5;
  a.m_kvDirection = KV_DOWN;
  a.m_kvFactorDown = 0.3;
  const double load[3] = {10.0, 15.0, 20.0}, from[3] = {31.0, 38.0, 46.0}, to[3] = {37.0, 45.0, 58.0};
  const double omega[3] = {10.0, -15.0, 20.0};
  for (int z = 0; z < 3; ++z) {
    a.m_surchargeLoad[z] = load[z];
    a.m_surchargeStartX[z] = from[z];
    a.m_surchargeEndX[z] = to[z];
    a.m_surchargeInclination[z] = omega[z];
  }
  a.m_useStripLoads = 1;
  for (int s = 0; s < 3; ++s) {
    a.m_stripWidth[s] = 1.5;
    a.m_stripDistance[s] = 23.0 + 8.0 * s;
    a.m_stripPressure[s] = 40.0 + 10.0 * s;
    a.m_stripForce[s] = a.m_stripPressure[s] * a.m_stripWidth[s];
  }
  a.m_circleStartFrom = 21.0;
  a.m_circleStartTo = 48.0;
  BuildProfileGeneral(a);
}

// The homogeneous slope searched from 80 entry points and 25 exit points with exit angles from
// 50 down to -69 degrees: about 80,000 circles are kept.
inline void FullStoreSearch(COmvikApp& a) {
  ConfigureHomogeneousSlope(a);
  WideSearch(a, 80, 25);
}

// The kept circles repeated until the trial store is full, as a larger search would leave it;
// false when the search kept none.
inline bool FillTrialStoreByRepeating(COmvikApp& a) {
  const int first = ROT_FIRST_TRIAL_INDEX, kept = a.m_rotTrialCount - first + 1;
  if (kept <= 0) return false;
  for (int i = a.m_rotTrialCount + 1; i <= ROT_LAST_TRIAL_INDEX; ++i) {
    const int from = first + (i - first) % kept;
    for (double* v : {a.m_rotTrialXUp, a.m_rotTrialYUp, a.m_rotTrialXDown, a.m_rotTrialYDown, a.m_rotTrialTheta,
                      a.m_rotTrialXc, a.m_rotTrialYc, a.m_rotTrialRadius, a.m_rotTrialFs, a.m_rotTrialFsMap})
      v[i] = v[from];
  }
  a.m_rotTrialCount = ROT_LAST_TRIAL_INDEX;
  return true;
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
