// A general slope for the Top-Down results tests, with layers whose run results the tests write
// by hand: the toe at (10, 2) of a four-point ground, a red frame 15.3125 m high (64 pixels per
// metre over a client 1000 pixels high at zoom 1), point j of every layer 0.25 j m from the toe.
#pragma once

#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace topdown_results_test {

inline void SetLayers(COmvikApp& a, const std::vector<double>& elevations) {
  a.m_numReinfLayers = static_cast<int>(elevations.size());
  for (int i = 0; i < a.m_numReinfLayers; ++i) {
    a.m_reinfElevation[i] = elevations[i];
    a.m_reinfFrontX[i] = 0.0;
    a.m_reinfLength[i] = 2.5;
    a.m_reinfTypeIndex[i] = 0;
    for (int j = 0; j < 201; ++j) {
      a.m_tdPointX[i][j] = 0.25 * j;
      a.m_tdPointTension[i][j] = a.m_tdPointForce[i][j] = a.m_tdPointFrontPulloutRaw[i][j] = 0.0;
    }
  }
}

inline void ConfigureSlope(COmvikApp& a) {
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 1;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0}, gy[4] = {2.0, 2.0, 12.0, 12.0};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
  }
  a.m_frameUpperY = 15.3125;
  a.m_frameLowerY = 0.0;
  a.m_frameLeftX = 0.0;
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_topDownPointsPerLayer = 11;
  a.m_pulloutSafetyFactor = 1.0;
  SetLayers(a, {1.0});
}

}  // namespace topdown_results_test
