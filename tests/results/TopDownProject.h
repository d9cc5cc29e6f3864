// A general project ready for the Top-Down run: a 10 m slope at 45 degrees in one soil, layers
// of one geosynthetic type spread from 1 m to 9 m above the toe (five by default), facing blocks
// on the face and its search domain filled in. The tests that walk the program from the Baseline
// Solution to the results start from it.
#pragma once

#include <algorithm>

#include "app/AppConstants.h"
#include "app/CommonGrid.h"
#include "app/FacingExtent.h"
#include "app/OmvikApp.h"
#include "app/ReinforcementLayout.h"

namespace topdown_project {

// Level at 0 up to the toe at (10, 0), the face to the crest at (20, 10), level to x = 40.
inline void MakeProject(COmvikApp& a, int layers = 5) {
  a.ResetProjectData();
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_numSoilLayers = a.m_numProfileLayers = 1;
  a.m_numSoilLayersText = "ONE";
  const double ground[4][2] = {{0, 0}, {10, 0}, {20, 10}, {40, 10}};
  a.m_layerPointCount[0] = 4;
  for (int i = 0; i < 105; ++i) {
    const int k = std::min(i, 3);
    a.m_layerBoundaryX[0][i] = ground[k][0] + (i < 4 ? 0 : i);
    a.m_layerBoundaryY[0][i] = ground[k][1];
  }
  a.m_soilName[0] = "Silty sand";
  a.m_toePointIndex = 1;
  a.m_layerGeometryDefined = 1;
  BuildCommonGrid(a, CommonGridRule{1});
  a.m_frameUpperY = 14.0;
  a.m_frameLowerY = -4.0;
  a.m_frameLeftX = 0.0;
  a.m_soilUnitWeight[0] = 18.0;
  a.m_soilFrictionAngle[0] = 30.0;
  a.m_soilCohesion[0] = 2.0;
  a.m_waterOption = WATER_NONE;
  a.m_seismicChoice = SEISMIC_NO;

  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfTypes = 1;
  a.m_geoTypeName[0] = "Geogrid";
  a.m_geoUltimateStrength[0] = 50.0;
  a.m_geoRfInstallation[0] = a.m_geoRfDurability[0] = a.m_geoRfCreep[0] = a.m_geoRfAdditional[0] = 1.0;
  a.m_geoCoverageRatio[0] = 0.8;
  a.m_geoPulloutFactor[0] = 0.8;
  a.m_geoScaleEffectFactor[0] = 0.9;
  a.m_pulloutSafetyFactor = 1.5;
  a.m_numReinfTableRows = a.m_numReinfLayers = layers;
  for (int i = 0; i < layers; ++i) {
    const double e = 1.0 + i * 8.0 / layers;
    a.m_reinfTableElevation[i] = a.m_reinfElevation[i] = e;
    a.m_reinfTableLength[i] = a.m_reinfLength[i] = 7.0;
    a.m_reinfTableType[i] = a.m_reinfTypeNumber[i] = 1;
    a.m_reinfTableRearPullout[i] = 0.0;
    a.m_reinfTypeIndex[i] = 0;
    a.m_reinfTypeName[i] = a.m_geoTypeName[0];
    a.m_reinfFrontPercent[i] = 100;
    double front = 0.0;
    FindLayerFrontX(a, e, &front);
    a.m_reinfFrontX[i] = front;
    a.m_reinfRearX[i] = front + 7.0;
  }

  // Blocks on the face, from the toe (point 2) to the crest (point 3).
  a.m_facingOn = 1;
  a.m_facingType = FACING_BLOCKS;
  SetFacingExtent(a, FacingExtent{2, 3, 1});

  a.m_circleStartFrom = 12.0;
  a.m_circleStartTo = 20.0;
  a.m_numStartPoints = 5;
  a.m_circleExitFrom = 0.0;
  a.m_circleExitTo = 0.0;
  a.m_topDownPointsPerLayer = 11;
  a.m_tdTargetFs = 1.3;
}

// The same project on level ground: (0, 0), (10, 0), (20, 0), (40, 0), the toe at point 2, two
// layers (1 m and 5 m above it) that lie in the air, no facing. No Top-Down circle can enter the
// ground above the point where it would leave the face: the search has no circle to try.
inline void MakeFlatGroundProject(COmvikApp& a) {
  MakeProject(a, 2);
  for (int i = 0; i < 105; ++i) a.m_layerBoundaryY[0][i] = 0.0;
  BuildCommonGrid(a, CommonGridRule{1});
  a.m_facingOn = 0;
}

}  // namespace topdown_project
