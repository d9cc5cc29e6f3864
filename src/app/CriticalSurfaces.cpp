/*
 * Picks the governing slip surface out of the stored analysis results and turns it into points to
 * draw. Each search starts from a limit or a preferred entry and accepts only strictly smaller
 * safety factors, which settles both ties and missing results. An empty optional means there is
 * nothing to draw, so callers have to test it before asking for points.
 */
#include "app/CriticalSurfaces.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

std::optional<CriticalCircle> FindCriticalCircle(const COmvikApp& app) {
  constexpr int kEntries = 50;  // the tables of 51 hold at most 50 entry points
  const int count = std::clamp(app.m_numStartPoints, 0, kEntries);
  double best = FS_NO_RESULT;
  int chosen = -1;
  for (int e = 0; e < count; ++e) {
    if (app.m_rotEntryFs[e] < best) {
      best = app.m_rotEntryFs[e];
      chosen = e;
    }
  }
  // Still -1 when there are no entry points or when none of them has a minimum below FS_NO_RESULT.
  if (chosen < 0) return std::nullopt;
  CriticalCircle c;
  c.entry = chosen;
  c.xc = app.m_rotEntryXc[chosen];
  c.yc = app.m_rotEntryYc[chosen];
  c.radius = app.m_rotEntryRadius[chosen];
  c.xDown = app.m_rotEntryXDown[chosen];
  c.yDown = app.m_rotEntryYDown[chosen];
  c.xUp = app.m_rotEntryXUp[chosen];
  c.yUp = app.m_rotEntryYUp[chosen];
  return c;
}

std::array<SurfacePoint, 102> CircleArcPoints(const CriticalCircle& c) {
  // The arguments are the sideways offset and the depth below the centre, so straight down is 0
  // degrees and right is positive. With centre (0, 10) and radius 10, the end (0, 0) gives 0, the
  // end (10, 10) gives 90, and the step is 0.9.
  const double down = std::atan2(c.xDown - c.xc, c.yc - c.yDown) / DEGREES_TO_RADIANS;
  const double up = std::atan2(c.xUp - c.xc, c.yc - c.yUp) / DEGREES_TO_RADIANS;
  const double step = (up - down) / 100.0;
  auto at = [&c](double degrees) {
    return SurfacePoint{c.xc + c.radius * std::sin(degrees * DEGREES_TO_RADIANS),
                        c.yc - c.radius * std::cos(degrees * DEGREES_TO_RADIANS)};
  };
  std::array<SurfacePoint, 102> points;
  points[0] = at(down);
  for (int j = 0; j < 100; ++j) points[static_cast<size_t>(j) + 1] = at(down + j * step);
  // The stored end is used instead of a computed one, so the arc closes exactly on it without
  // rounding error.
  points[101] = {c.xUp, c.yUp};
  return points;
}

std::optional<int> FindCriticalTwoPartEntry(const COmvikApp& app, int layerCount) {
  constexpr int kFoundation = 100;
  // At most 100 layers are scanned, entries 0 to 99, which keeps the loop off the foundation's own
  // entry 100.
  const int count = std::clamp(layerCount, 0, kFoundation);
  int chosen = kFoundation;
  double best = app.m_dsLayerFs[kFoundation];
  for (int k = 0; k < count; ++k) {
    if (app.m_dsLayerFs[k] < best) {
      best = app.m_dsLayerFs[k];
      chosen = k;
    }
  }
  // Written as a negated comparison so that a NaN minimum also counts as no result.
  if (!(best < FS_NO_RESULT)) return std::nullopt;
  return chosen;
}

// The entry is used as an index without a check, so it has to be one that FindCriticalTwoPartEntry
// returned.
std::array<SurfacePoint, 3> TwoPartWedgePoints(const COmvikApp& app, int entry) {
  return {SurfacePoint{app.m_dsLayerXa[entry], app.m_dsLayerYa[entry]},
          SurfacePoint{app.m_dsLayerXb[entry], app.m_dsLayerYb[entry]},
          SurfacePoint{app.m_dsLayerXc[entry], app.m_dsLayerYc[entry]}};
}

std::array<SurfacePoint, 4> ThreePartWedgePoints(const COmvikApp& app) {
  std::array<SurfacePoint, 4> points;
  const int order[4] = {3, 0, 1, 2};
  for (int k = 0; k < 4; ++k) points[static_cast<size_t>(k)] = {app.m_wedge3CriticalX[order[k]], app.m_wedge3CriticalY[order[k]]};
  return points;
}
