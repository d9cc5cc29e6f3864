// The slopes whose results the results GUI tests read.
#pragma once

#include "../analysis/RotationalTestSlope.h"
#include "../analysis/TranslationalTestSlope.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace result_projects {

// A 10 m slope at 45 degrees with four geosynthetic layers, searched from eight start points and
// five exit points.
inline void Rotational() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::ConfigureHomogeneousSlope(a);
  rottest::OneGeosyntheticType(a, 40.0);
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 4;
  const double elevations[4] = {1.0, 3.5, 6.0, 8.5};
  for (int i = 0; i < 4; ++i) {
    rottest::Layer(a, i, elevations[i], elevations[i], 7.0);
    a.m_reinfTypeNumber[i] = 1;
  }
  a.m_circleStartFrom = 11.0;
  a.m_circleStartTo = 22.0;
  a.m_numStartPoints = 8;
  a.m_circleExitFrom = -3.0;
  a.m_circleExitTo = 0.0;
  a.m_numExitPoints = 5;
  a.m_thetaExitMin = 10.0;
  BuildProfileSimplified(a);
}

// The same slope with four geosynthetic layers 8 m long, searched by two-part wedges at six trial
// points on each level.
inline void TwoPart() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::ConfigureHomogeneousSlope(a);
  rottest::OneGeosyntheticType(a, 60.0);
  a.m_geoSlidingFrictionCoef[0] = 0.8;
  a.m_geoSlidingAdhesionCoef[0] = 0.8;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 4;
  for (int i = 0; i < 4; ++i) {
    const double e = 0.5 + i * 2.25;
    rottest::Layer(a, i, e, e, 8.0, 100);
    a.m_reinfTypeNumber[i] = 1;
  }
  BuildProfileSimplified(a);
  transtest::TwoPartDomain(a, 6);
}

// A tiered section: two tiers of 5 m at 63 degrees with a 4 m bench, over a foundation soil whose
// top rises gently; each layer's front on its tier's face.
inline void TieredSection(COmvikApp& a) {
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_TIERED;
  a.m_gridPointCount = 6;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[6] = {0, 10, 12.5, 16.5, 19, 60}, gy[6] = {0, 0, 5, 5, 10, 10};
  for (int i = 0; i < 6; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
    a.m_gridY[1][i] = -4.0 + 0.05 * gx[i];
  }
  a.m_frameUpperY = 16.0;
  a.m_frameLowerY = -8.0;
  a.m_frameLeftX = 0.0;
  for (int i = 0; i < a.m_numReinfLayers; ++i) {
    const double e = a.m_reinfElevation[i];
    a.m_reinfFrontX[i] = e < 5.0 ? e / 2.0 : 6.5 + (e - 5.0) / 2.0;
  }
}

// Points on a mesh of 3 x 3 in each zone: in front of the toe and under the crest.
inline void ThreePartMeshDomain(COmvikApp& a) {
  a.m_translationalMode = TRANS_MODE_THREE_PART;
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  a.m_wedge3MeshLeftXs = -4.0;
  a.m_wedge3MeshLeftYs = -0.5;
  a.m_wedge3MeshLeftXe = -1.0;
  a.m_wedge3MeshLeftYe = -2.0;
  a.m_wedge3MeshLeftNx = a.m_wedge3MeshLeftNy = 3;
  a.m_wedge3MeshLeftZetaFrom = 20.0;
  a.m_wedge3MeshLeftZetaTo = 40.0;
  a.m_wedge3MeshLeftZetaStep = 10.0;
  a.m_wedge3MeshRightXs = 4.0;
  a.m_wedge3MeshRightYs = -0.5;
  a.m_wedge3MeshRightXe = 9.0;
  a.m_wedge3MeshRightYe = -2.0;
  a.m_wedge3MeshRightNx = a.m_wedge3MeshRightNy = 3;
  a.m_wedge3MeshRightZetaFrom = 45.0;
  a.m_wedge3MeshRightZetaTo = 65.0;
  a.m_wedge3MeshRightZetaStep = 10.0;
}

// A reinforced simplified slope with four layers, searched by three-part wedges on that mesh.
inline void ThreePart() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  transtest::ConfigureReinforcedSlope(a, 4, 2);
  for (int i = 0; i < 4; ++i) a.m_reinfTypeNumber[i] = 1;
  ThreePartMeshDomain(a);
}

}  // namespace result_projects
