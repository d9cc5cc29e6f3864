#include "app/GroundEnds.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/AppConstants.h"
#include "app/CommonGrid.h"
#include "app/OmvikApp.h"

namespace {

constexpr int kBoundaryPoints = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_layerBoundaryX), 1>);

// The grid finds its toe by the upper boundary's toe point within this distance.
constexpr double kSamePoint = 0.001;

}  // namespace

GroundEnds GroundSurfaceEnds(const COmvikApp& app) {
  GroundEnds ends;
  if (app.m_geometryMode == GEOMETRY_SIMPLIFIED) return ends;
  ends.bounded = true;
  const int count = std::clamp(app.m_gridPointCount, 1, GRID_SLOTS);
  const double gridFirst = app.m_gridX[0], gridLast = app.m_gridX[count - 1];
  ends.first = gridFirst;
  ends.last = gridLast;

  // The upper boundary's own points, where the grid was built from them: it then holds the
  // boundary's toe and both its ends. A grid not built from the boundary (a new project's) is its
  // own ground.
  const double* bx = app.m_layerBoundaryX[0];
  const int points = std::clamp(app.m_layerPointCount[0], 1, kBoundaryPoints);
  const double toe = bx[std::clamp(app.m_toePointIndex, 0, points - 1)];
  const double gridToe = app.m_gridX[std::clamp(app.m_toeGridIndex, 0, count - 1)];
  const double first = bx[0], last = bx[points - 1];
  const bool builtFromBoundary = std::abs(toe - gridToe) < kSamePoint && first >= gridFirst - kSamePoint &&
                                 last <= gridLast + kSamePoint && first <= last;
  if (builtFromBoundary) {
    ends.first = first;
    ends.last = last;
  }
  return ends;
}
