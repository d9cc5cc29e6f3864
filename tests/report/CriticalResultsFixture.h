// Result stores and a general slope that the report's drawing tests share, filled by hand as the
// runs would fill them.
#pragma once

#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace report_test {

// A red frame 10 m high over the origin (750 twips per metre); two soil layers 1.5 m apart under
// a ground that is level at 2 m to the toe at x = 4 (grid point 1), rises 3 m to x = 6 and is
// level on to x = 12. No surcharges.
inline void GeneralSlope() {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_frameUpperY = 10.0;
  theApp.m_frameLowerY = 0.0;
  theApp.m_frameLeftX = 0.0;
  const double x[4] = {0, 4, 6, 12}, y[4] = {2, 2, 5, 5};
  theApp.m_gridPointCount = 4;
  for (int i = 0; i < 4; ++i) {
    theApp.m_gridX[i] = x[i];
    theApp.m_gridY[0][i] = y[i];
    theApp.m_gridY[1][i] = y[i] - 1.5;
  }
  theApp.m_toeGridIndex = 1;
  theApp.m_numProfileLayers = 2;
  for (double& q : theApp.m_surchargeLoad) q = 0.0;
}

// Three entry points, the second and third equally low (1.2); circles of radius 7.5 about
// (1 + e, 7) from -30 to 60 degrees, relative to the toe, of 30 slices.
inline void RotationalResults() {
  constexpr double kDeg = 0.017453292519444445;
  theApp.m_rotationalAnalysisDone = 1;
  theApp.m_numStartPoints = 3;
  const double fs[3] = {1.5, 1.2, 1.2};
  for (int e = 0; e < 3; ++e) {
    theApp.m_rotEntryFs[e] = fs[e];
    theApp.m_rotEntryXc[e] = 1.0 + e;
    theApp.m_rotEntryYc[e] = 7.0;
    theApp.m_rotEntryRadius[e] = 7.5;
    theApp.m_rotEntryXDown[e] = theApp.m_rotEntryXc[e] + 7.5 * std::sin(-30 * kDeg);
    theApp.m_rotEntryYDown[e] = 7.0 - 7.5 * std::cos(-30 * kDeg);
    theApp.m_rotEntryXUp[e] = theApp.m_rotEntryXc[e] + 7.5 * std::sin(60 * kDeg);
    theApp.m_rotEntryYUp[e] = 7.0 - 7.5 * std::cos(60 * kDeg);
  }
  theApp.m_rotCritSliceCount = 30;
}

// Two-part wedges whose lowest minimum 1.3 ties layer 0 with the foundation interface, whose
// wedge runs (-1, 0), (2, 1), (5, 5) at 12.5 degrees; a three-part search of 2 x 2 x 3 x 2 rows
// with its minimum 1.7 in the last row (rows beyond are lower and must not be read) and the
// critical wedge (-2, 0), (1, 0.5), (3, 1), (6, 5).
inline void WedgeResults() {
  theApp.m_slidingAnalysisDone = 1;
  for (int k = 0; k < 101; ++k) theApp.m_dsLayerFs[k] = FS_NOT_ANALYSED;
  theApp.m_dsLayerFs[100] = 1.3;
  theApp.m_dsLayerFs[0] = 1.3;
  theApp.m_dsLayerXa[100] = -1, theApp.m_dsLayerYa[100] = 0, theApp.m_dsLayerXb[100] = 2;
  theApp.m_dsLayerYb[100] = 1, theApp.m_dsLayerXc[100] = 5, theApp.m_dsLayerYc[100] = 5;
  theApp.m_dsLayerTheta[100] = 12.5;
  theApp.m_threePartAnalysisDone = 1;
  theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  theApp.m_wedge3MeshLeftNx = 2, theApp.m_wedge3MeshLeftNy = 2, theApp.m_wedge3MeshRightNx = 3;
  theApp.m_wedge3MeshRightNy = 2;
  for (int k = 0; k < 400; ++k) theApp.m_ds3CaseFs[k] = k < 24 ? 2.0 + k : 0.5;
  theApp.m_ds3CaseFs[23] = 1.7;
  const double wx[4] = {1, 3, 6, -2}, wy[4] = {0.5, 1, 5, 0};
  for (int k = 0; k < 4; ++k) theApp.m_wedge3CriticalX[k] = wx[k], theApp.m_wedge3CriticalY[k] = wy[k];
}

// An exclusion zone in use: the line from (1, 1) to (2, 3), or the triangle (0, 0), (2, 0),
// (1, 2) whose slots beyond its count repeat its first point.
inline void ExclusionLine(int& used, int& count, double* x, double* y) {
  used = 1;
  count = 2;
  x[0] = 1, y[0] = 1, x[1] = 2, y[1] = 3;
}
inline void ExclusionTriangle(int& used, int& count, double* x, double* y) {
  used = 1;
  count = 3;
  const double px[3] = {0, 2, 1}, py[3] = {0, 0, 2};
  for (int k = 0; k < 10; ++k) x[k] = px[k < 3 ? k : 0], y[k] = py[k < 3 ? k : 0];
}

}  // namespace report_test
