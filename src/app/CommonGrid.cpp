/*
 * Merges the points of several polylines into one sorted list of abscissas and gives every
 * polyline an elevation at each of them. Counting and building both walk the list with
 * NextAbscissa, which returns the next larger abscissa, so shared values enter once. A build then
 * finds the toe in the new grid and carries the piezometric lines over from the old one.
 * CheckPointAboveLine stands apart: it works on the edit copies of the boundaries and does not use
 * the grid.
 */
#include "app/CommonGrid.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "app/OmvikApp.h"

namespace {

// The limits come from the member arrays themselves, so the clamps below follow when an array is
// resized.
constexpr int kLayerRows = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridY)>);
constexpr int kBoundaryPoints = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_layerBoundaryX), 1>);
constexpr int kPhreaticPoints = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_phreaticX)>);
constexpr int kPiezoLines = static_cast<int>(std::extent_v<decltype(AppSimplifiedMembers::m_piezoLineY)>);
constexpr int kPiezoPoints = static_cast<int>(std::extent_v<decltype(AppSimplifiedMembers::m_piezoLineY), 1>);
static_assert(GRID_SLOTS == std::extent_v<decltype(AppGeneralMembers::m_gridX)>);

int Layers(const CommonGridRule& rule) { return std::clamp(rule.layers, 0, kLayerRows); }

// With zeroCountIsOne an empty layer is read as having one point, its slot 0, before the stored
// count is changed. Counting on a const object and building therefore see the same points.
int PointCount(const COmvikApp& app, int layer, const CommonGridRule& rule) {
  const int n = std::clamp(app.m_layerPointCount[layer], 0, kBoundaryPoints);
  return rule.zeroCountIsOne ? std::max(n, 1) : n;
}

// Zero switches the phreatic surface off for the abscissas and for the elevations alike.
int PhreaticCount(const COmvikApp& app, const CommonGridRule& rule) {
  return rule.withPhreatic && app.m_phreaticDefined == 1 ? std::clamp(app.m_phreaticPointCount, 0, kPhreaticPoints) : 0;
}

// Elevation of a polyline at x: the first point at or right of x decides; left of the first
// point and right of the last the line is level.
double ElevationAt(const double* xs, const double* ys, int count, double x) {
  // For points (0, 0) and (10, 5) and x = 4 the scan stops at d = 1 and gives 0 + 5 * 4 / 10 = 2.
  // The count has to be at least 1, because the level parts read the first or last entry.
  int d = 0;
  while (d < count && xs[d] < x) ++d;
  if (d == 0) return ys[0];
  if (d == count) return ys[count - 1];
  // xs[d - 1] < x <= xs[d], so the segment has a positive length.
  return ys[d - 1] + (ys[d] - ys[d - 1]) * (x - xs[d - 1]) / (xs[d] - xs[d - 1]);
}

// The smallest abscissa greater than `previous` among the polylines the rule takes, or the limit.
// Each polyline is scanned in order and its first such abscissa ends its scan, as its points come
// with increasing abscissas.
double NextAbscissa(const COmvikApp& app, const CommonGridRule& rule, double previous) {
  // The limit doubles as the end mark: a result equal to it means that no abscissa is left. Points
  // at or beyond it are never taken.
  double c = GRID_SEARCH_LIMIT;
  const int phreatic = PhreaticCount(app, rule);
  for (int l = 0; l < phreatic; ++l) {
    if (app.m_phreaticX[l] > previous && app.m_phreaticX[l] < c) {
      c = app.m_phreaticX[l];
      break;
    }
  }
  // c carries over from one polyline to the next, so a layer can only replace it with a smaller
  // abscissa.
  for (int j = 0; j < Layers(rule); ++j) {
    const int count = PointCount(app, j, rule);
    for (int i = 0; i < count; ++i) {
      const double x = app.m_layerBoundaryX[j][i];
      if (x > previous && x < c) {
        c = x;
        break;
      }
    }
  }
  return c;
}

}  // namespace

// Each new abscissa is moved back by shiftX to find its place on the old line. With shiftX = 2,
// the grid point at 12 takes the old elevation at 10, plus shiftY. The grid has to hold its new
// abscissas and count before the call.
void ReinterpolatePiezometricLines(COmvikApp& app, const double* oldX, int oldCount, double shiftX, double shiftY) {
  const int lines = std::clamp(app.m_numPiezoLines, 0, kPiezoLines);
  oldCount = std::clamp(oldCount, 0, kPiezoPoints);
  if (lines == 0 || oldCount == 0) return;
  const int newCount = std::min(app.m_gridPointCount, kPiezoPoints);
  std::vector<double> old(static_cast<size_t>(oldCount));
  for (int k = 0; k < lines; ++k) {
    // The row is overwritten in place, so its old elevations are copied first; otherwise later
    // points would interpolate between values already replaced.
    std::copy_n(app.m_piezoLineY[k], oldCount, old.begin());
    for (int i = 0; i < newCount; ++i)
      app.m_piezoLineY[k][i] = ElevationAt(oldX, old.data(), oldCount, app.m_gridX[i] - shiftX) + shiftY;
  }
}

int CountCommonGridAbscissas(const COmvikApp& app, const CommonGridRule& rule) {
  int count = 0;
  // Boundaries at 0, 5, 10 and 0, 7, 10 give 0, 5, 7, 10 and so a count of 4.
  for (double c = NextAbscissa(app, rule, -GRID_SEARCH_LIMIT); c < GRID_SEARCH_LIMIT; c = NextAbscissa(app, rule, c)) ++count;
  return count;
}

int BuildCommonGrid(COmvikApp& app, const CommonGridRule& rule) {
  const int total = CountCommonGridAbscissas(app, rule);
  // Leaving here also guarantees that the first pass of the loop below finds an abscissa, so the
  // filler code never reads slot k - 1 with k = 0.
  if (total == 0) return 0;
  if (rule.zeroCountIsOne)
    for (int j = 0; j < Layers(rule); ++j)
      if (app.m_layerPointCount[j] <= 0) app.m_layerPointCount[j] = 1;

  // The loop overwrites m_gridX, but the piezometric lines still belong to the old abscissas,
  // which are therefore kept until the end.
  std::vector<double> oldX(app.m_gridX, app.m_gridX + std::clamp(app.m_gridPointCount, 0, kPiezoPoints));
  const int phreatic = PhreaticCount(app, rule);
  double previous = -GRID_SEARCH_LIMIT;
  for (int k = 0; k < MAX_GRID_ABSCISSAS; ++k) {
    const double c = NextAbscissa(app, rule, previous);
    if (c >= GRID_SEARCH_LIMIT) {
      for (int m = k; m < GRID_SLOTS; ++m) {
        // The base stays the last real abscissa while m grows, so fillers keep increasing. With
        // four abscissas ending at 10, slot 4 gets 10 + 1000 + 40 = 1050 and slot 5 gets 1060.
        app.m_gridX[m] = app.m_gridX[k - 1] + 1000.0 + 10.0 * m;
        for (int r = 0; r < kLayerRows; ++r) app.m_gridY[r][m] = app.m_gridY[r][k - 1];
      }
      break;
    }
    app.m_gridPointCount = k + 1;
    app.m_gridX[k] = c;
    if (phreatic > 0) app.m_gridPhreaticY[k] = ElevationAt(app.m_phreaticX, app.m_phreaticY, phreatic, c);
    for (int j = 0; j < Layers(rule); ++j) {
      const int count = PointCount(app, j, rule);
      // A boundary without points has no elevation to interpolate, so its row is not written here.
      if (count > 0) app.m_gridY[j][k] = ElevationAt(app.m_layerBoundaryX[j], app.m_layerBoundaryY[j], count, c);
    }
    previous = c;
  }

  const double toeX = app.m_layerBoundaryX[0][std::clamp(app.m_toePointIndex, 0, kBoundaryPoints - 1)];
  for (int k = 0; k < MAX_GRID_ABSCISSAS; ++k) {
    // The toe is matched within 0.001 because the abscissas are floating-point values. The first
    // match wins, and without a match the stored index stays as it was.
    if (std::abs(app.m_gridX[k] - toeX) < 0.001) {
      app.m_toeGridIndex = k;
      break;
    }
  }
  // This comes last because it reads the new abscissas and the new point count.
  ReinterpolatePiezometricLines(app, oldX.data(), static_cast<int>(oldX.size()));
  return total;
}

bool BuildCommonGrid(COmvikApp& app) {
  if (BuildCommonGrid(app, CommonGridRule{3, false, false}) == 0) return false;
  // The flags are set only after a successful build.
  app.m_layerGeometryDefined = 1;
  app.m_xGridBuilt = 1;
  return true;
}

// Tests the point against the boundary on top of the layer, which is number layer - 1. Returns
// that boundary's height when y is above it, otherwise kBelow, which also covers layer 0 and an x
// outside the boundary. On a segment from (0, 0) to (10, 5) at x = 4 the height is 2: y = 3
// returns 2 and y = 1 returns kBelow.
double COmvikApp::CheckPointAboveLine(int layer, double x, double y) const {
  constexpr double kBelow = -1000001.0;
  const int above = layer - 1;
  if (above < 0 || above >= kLayerRows) return kBelow;
  const double* bx = m_layerBoundaryXEdit[above];
  const double* by = m_layerBoundaryYEdit[above];
  const int count = std::clamp(m_layerPointCountEdit[above], 0, kBoundaryPoints);
  double result = kBelow;
  // Segments run between the boundary's own points; a later matching segment overrides.
  for (int r = 0; r + 1 < count; ++r) {
    // The right end is excluded, so an inner point belongs to the segment that starts there, and
    // the boundary's last point belongs to none.
    if (!(bx[r] <= x && x < bx[r + 1])) continue;
    const double dx = std::max(bx[r + 1] - bx[r], 0.0001);
    const double height = x - bx[r] < 0.0001 ? by[r] : by[r] + (x - bx[r]) * (by[r + 1] - by[r]) / dx;
    result = y > height ? height : kBelow;
  }
  return result;
}
