// A filled Top-Down result store for the tables and charts: eight layers over a 10 m general
// slope, 11 points per layer 0.6 m apart, tensions peaking at the fourth point, two
// reinforcement types and facing elements. No run: the values are set by hand.
#pragma once

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace topdown_tables_test {

constexpr int kLayers = 8;
constexpr int kPoints = 11;

inline double FixtureTension(int layer, int point) {
  return (2.0 + 0.5 * (kLayers - 1 - layer)) * (1.0 - std::abs(point - 3) / 8.0);
}

inline void FillTopDownStore(COmvikApp& a) {
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  a.m_isGermanText = 0;
  a.m_hideDialogIdLabel = 1;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_topDownMode = 1;
  a.m_gridPointCount = 4;
  const double gx[4] = {-10, 0, 10, 30}, gy[4] = {0, 0, 10, 10};
  for (int k = 0; k < 150; ++k) {
    a.m_gridX[k] = k < 4 ? gx[k] : 30 + 1000 + 10 * k;
    a.m_gridY[0][k] = k < 4 ? gy[k] : 10;
  }
  a.m_toeGridIndex = 1;
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfLayers = kLayers;
  a.m_topDownPointsPerLayer = kPoints;
  a.m_pulloutSafetyFactor = 1.5;
  const double tult[2] = {50.0, 70.0}, rc[2] = {1.0, 0.8};
  for (int t = 0; t < 2; ++t) {
    a.m_geoUltimateStrength[t] = tult[t];
    a.m_geoRfInstallation[t] = 1.1;
    a.m_geoRfDurability[t] = 1.1;
    a.m_geoRfCreep[t] = 2.0;
    a.m_geoRfAdditional[t] = 1.0;
    a.m_geoCoverageRatio[t] = rc[t];
  }
  a.m_facingOn = 1;
  a.m_facingUnitWeight = 20.0;
  for (int i = 0; i < kLayers; ++i) {
    a.m_reinfElevation[i] = 0.5 + 1.2 * i;
    a.m_reinfLength[i] = 6.0;
    a.m_reinfTypeIndex[i] = i % 2;
    a.m_reinfFrontPercent[i] = 80;
    a.m_reinfTableRearPullout[i] = 2.0 + 0.5 * i;
    double tmax = 0.0;
    for (int k = 0; k < kPoints; ++k) {
      a.m_tdPointX[i][k] = 0.6 * k;
      a.m_tdPointTension[i][k] = FixtureTension(i, k);
      a.m_tdPointFrontPullout[i][k] = 0.8 * k;
      a.m_tdPointRearPullout[i][k] = 1.5 * (kPoints - 1 - k);
      tmax = std::max(tmax, a.m_tdPointTension[i][k]);
    }
    a.m_tdTmax[i] = tmax;
    a.m_tdTmaxX[i] = 1.8;
    a.m_tdTo[i] = 0.1 * (kLayers - i);
    a.m_tdFacingVolumeAbove[i] = 0.3 * (9.1 - a.m_reinfElevation[i]);
    a.m_tdFacingRh[i] = 1.0 + 0.25 * i;
  }
  a.m_tdTmaxRearLimited[2] = 1;
}

}  // namespace topdown_tables_test
