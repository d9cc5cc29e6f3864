/*
 * Finds where a section starts and stops in x, and trims lines to that span. Each geometry yields
 * a SectionExtent, which either line routine then takes: one interpolates heights at both ends,
 * the other cuts a polyline segment by segment. Both finish in WithoutRepeats, so they may add
 * coinciding points freely.
 */
#include "app/SectionExtent.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"

namespace {
constexpr int kGroundPoints = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_layerBoundaryX), 1>);
constexpr int kGridPoints = 100;
// Beyond 90 degrees the tangent turns negative and so would the run; the cap keeps it a tiny
// positive length.
constexpr double kSteepestFace = 89.999;
}  // namespace

SectionExtent GeneralSectionExtent(const COmvikApp& app) {
  const int g = std::clamp(app.m_gridPointCount, 1, kGridPoints);
  const SectionExtent grid{app.m_gridX[0], std::max(app.m_gridX[0], app.m_gridX[g - 1])};
  const int n = std::clamp(app.m_layerPointCount[0], 0, kGroundPoints);
  if (n < 1) return grid;
  const SectionExtent ground{app.m_layerBoundaryX[0][0], std::max(app.m_layerBoundaryX[0][0], app.m_layerBoundaryX[0][n - 1])};
  // The grid is built from the ground's points, so both ends stand on it; a grid that lost them
  // (cut at its hundredth abscissa) ends the section where it ends.
  auto onGrid = [&](double x) {
    for (int i = 0; i < g; ++i)
      if (std::fabs(app.m_gridX[i] - x) <= 1e-9 * std::max(1.0, std::fabs(x))) return true;
    return false;
  };
  if (!onGrid(ground.left) || !onGrid(ground.right)) return grid;
  return ground;
}

SectionExtent SimplifiedSectionExtent(const COmvikApp& app) {
  return SimplifiedSectionExtent(app.m_slopeHeight, app.m_slopeAngle, app.m_crestWidthA, app.m_crestWidthB);
}

SectionExtent SimplifiedSectionExtent(double H, double angle, double A, double B) {
  // With H = 10, angle 45, A = 2 and B = 5 the run is 10, so the section spans -10 to 37.
  const double run = H / std::tan(std::min(angle, kSteepestFace) * DEGREES_TO_RADIANS);
  return {-10.0, run + A + B + 20.0};
}

std::vector<SurfacePoint> LineWithinSection(const double* x, const double* y, int count, const SectionExtent& e) {
  std::vector<SurfacePoint> line;
  if (count < 1) return line;
  line.emplace_back(e.left, InterpolateGroundElevation(e.left, count, x, y));
  // Strict on both sides, because the two ends get their own interpolated points.
  for (int i = 0; i < count; ++i)
    if (e.left < x[i] && x[i] < e.right) line.emplace_back(x[i], y[i]);
  line.emplace_back(e.right, InterpolateGroundElevation(e.right, count, x, y));
  return WithoutRepeats(line);
}

std::vector<SurfacePoint> ClipToSection(const std::vector<SurfacePoint>& line, const SectionExtent& e) {
  std::vector<SurfacePoint> out;
  if (line.size() == 1 && e.Holds(line[0].first)) out.push_back(line[0]);
  for (size_t k = 1; k < line.size(); ++k) {
    const SurfacePoint from = line[k - 1], to = line[k];
    SurfacePoint a = from, b = to;
    const double dx = to.first - from.first;
    // Interpolates on the uncut segment, so moving one end does not tilt the other. From (0, 0) to
    // (10, 5) within 2..6 it gives (2, 1) and (6, 3).
    auto at = [&](double x) { return SurfacePoint{x, from.second + (to.second - from.second) * (x - from.first) / dx}; };
    // A vertical segment has no dx to divide by; it stays or goes whole.
    if (dx == 0.0) {
      if (!e.Holds(a.first)) continue;
    } else {
      const double lo = std::min(a.first, b.first), hi = std::max(a.first, b.first);
      if (hi < e.left || lo > e.right) continue;
      if (a.first < e.left) a = at(e.left);
      if (a.first > e.right) a = at(e.right);
      if (b.first < e.left) b = at(e.left);
      if (b.first > e.right) b = at(e.right);
    }
    out.push_back(a);
    out.push_back(b);
  }
  // Neighbouring segments both add their shared vertex, so the doubles are merged here.
  return WithoutRepeats(out);
}

std::vector<SurfacePoint> WithoutRepeats(const std::vector<SurfacePoint>& line) {
  std::vector<SurfacePoint> out;
  out.reserve(line.size());
  for (const SurfacePoint& p : line)
    if (out.empty() || out.back() != p) out.push_back(p);
  return out;
}
