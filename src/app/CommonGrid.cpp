#include "app/CommonGrid.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/OmvikApp.h"

namespace {

constexpr int kBoundaries = 3;  // an import defines three soil layers
constexpr int kGridSlots = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridX)>);
constexpr int kLayerRows = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridY)>);
constexpr int kBoundaryPoints = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_layerBoundaryX), 1>);
constexpr int kMaxAbscissas = 100;
constexpr double kNone = 10000000.0;

int PointCount(const COmvikApp& app, int layer) { return std::clamp(app.m_layerPointCount[layer], 0, kBoundaryPoints); }

// Elevation of boundary `layer` at x: the first point at or right of x decides; left of the
// first point and right of the last the boundary is level.
double BoundaryElevationAt(const COmvikApp& app, int layer, double x) {
  const int count = PointCount(app, layer);
  const double* bx = app.m_layerBoundaryX[layer];
  const double* by = app.m_layerBoundaryY[layer];
  int k = 0;
  while (k < count && bx[k] < x) ++k;
  if (k == 0) return by[0];
  if (k == count) return by[count - 1];
  // bx[k - 1] < x <= bx[k], so the segment has a positive length.
  return by[k - 1] + (by[k] - by[k - 1]) * (x - bx[k - 1]) / (bx[k] - bx[k - 1]);
}

}  // namespace

bool BuildCommonGrid(COmvikApp& app) {
  bool anyPoint = false;
  for (int j = 0; j < kBoundaries; ++j) anyPoint = anyPoint || PointCount(app, j) > 0;
  if (!anyPoint) return false;

  double previous = -kNone;
  const double toeX = app.m_layerBoundaryX[0][std::clamp(app.m_toePointIndex, 0, kBoundaryPoints - 1)];
  for (int i = 0; i < kMaxAbscissas; ++i) {
    double candidate = kNone;
    for (int j = 0; j < kBoundaries; ++j) {
      for (int k = 0; k < PointCount(app, j); ++k) {
        const double x = app.m_layerBoundaryX[j][k];
        if (x > previous && x < candidate) candidate = x;
      }
    }
    if (candidate >= kNone) {
      // i > 0 here: the first pass always finds a point. The rest of the grid gets filler
      // abscissas far to the right, every row level with its last value.
      for (int k = i; k < kGridSlots; ++k) {
        app.m_gridX[k] = app.m_gridX[i - 1] + 1000.0 + 10.0 * k;
        for (int layer = 0; layer < kLayerRows; ++layer) app.m_gridY[layer][k] = app.m_gridY[layer][i - 1];
      }
      break;
    }
    app.m_gridPointCount = i + 1;
    app.m_gridX[i] = candidate;
    for (int j = 0; j < kBoundaries; ++j) {
      if (PointCount(app, j) > 0) app.m_gridY[j][i] = BoundaryElevationAt(app, j, candidate);
    }
    previous = candidate;
  }

  for (int i = 0; i < kMaxAbscissas; ++i) {
    if (std::abs(app.m_gridX[i] - toeX) < 0.001) {
      app.m_toeGridIndex = i;
      break;
    }
  }
  const int last = app.m_gridPointCount - 1;
  for (int j = 0; j < kBoundaries; ++j)
    for (int k = app.m_gridPointCount; k < kBoundaryPoints; ++k) app.m_gridY[j][k] = app.m_gridY[j][last];
  app.m_layerGeometryDefined = 1;
  app.m_xGridBuilt = 1;
  return true;
}
