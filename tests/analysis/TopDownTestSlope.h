// Projects for the Top-Down run tests: general geometries on a fresh application object.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"

namespace tdtest {

// A general geometry of one soil on a grid of `points` points `spacing` apart from x = 0 whose
// ground follows `ground`, the toe at grid index `toe`; dry, unloaded, no seismic load, one geosynthetic type
// (Ci 0.8, alpha 0.9, Rc 0.8), Fs-po 1.5, no reinforcement layers yet.
inline std::unique_ptr<COmvikApp> GeneralSlope(const std::function<double(double)>& ground, int toe,
                                               double spacing = 2.5, int points = 25) {
  auto app = std::make_unique<COmvikApp>();
  COmvikApp& a = *app;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_topDownMode = 1;
  a.m_gridPointCount = points;
  const double last = spacing * (points - 1);
  a.m_toeGridIndex = toe;
  a.m_numSoilLayers = a.m_numProfileLayers = 1;
  for (int i = 0; i < 150; ++i) {
    const double x = i < points ? spacing * i : last + 1000.0 + 10.0 * i;
    a.m_gridX[i] = x;
    a.m_gridY[0][i] = ground(std::min(x, last));
  }
  a.m_soilUnitWeight[0] = 18.0;
  a.m_soilFrictionAngle[0] = 30.0;
  a.m_soilCohesion[0] = 2.0;
  a.m_soilStressMode[0] = STRESS_EFFECTIVE;
  a.m_waterOption = WATER_NONE;
  a.m_analysisStressMode = STRESS_EFFECTIVE;
  a.m_waterUnitWeight = 9.81;
  a.m_hasTensionCrack = 0;
  a.m_useStripLoads = 0;
  for (int z = 0; z < 3; ++z) a.m_surchargeLoad[z] = 0.0;
  a.m_seismicChoice = SEISMIC_NO;
  a.m_facingOn = 0;
  a.m_hasLayersBelowToe = 0;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfLayers = 0;
  a.m_geoPulloutFactor[0] = 0.8;
  a.m_geoScaleEffectFactor[0] = 0.9;
  a.m_geoCoverageRatio[0] = 0.8;
  a.m_pulloutSafetyFactor = 1.5;
  a.m_tdFsPhi = 1.0;
  a.m_tdFsCohesion = 1.0;
  a.m_tdTargetFs = 1.3;
  a.m_topDownPointsPerLayer = 11;
  a.m_topDownStartMode = 0;
  BuildProfileGeneral(a);
  return app;
}

// Level ground at elevation 5, the toe at x = 0.
inline std::unique_ptr<COmvikApp> LevelGround() {
  return GeneralSlope([](double) { return 5.0; }, 0);
}

// A slope 10 m high: level at 0 up to the toe at x = 10 (grid index 4), a face at 45 degrees to
// the crest at x = 20, level at 10 behind it.
inline std::unique_ptr<COmvikApp> TenMetreSlope() {
  return GeneralSlope([](double x) { return std::clamp(x - 10.0, 0.0, 10.0); }, 4);
}

// Adds a layer of type 1 (multiple types) at elevation e from the toe, front at xf from the toe.
inline void AddLayer(COmvikApp& a, double e, double xf, double length, double rearPullout = 0.0) {
  const int i = a.m_numReinfLayers++;
  a.m_reinfElevation[i] = e;
  a.m_reinfFrontX[i] = xf;
  a.m_reinfLength[i] = length;
  a.m_reinfRearX[i] = xf + length;
  a.m_reinfTypeIndex[i] = 0;
  a.m_reinfTypeNumber[i] = 1;
  a.m_reinfFrontPercent[i] = 100;
  a.m_reinfTableRearPullout[i] = rearPullout;
}

}  // namespace tdtest
