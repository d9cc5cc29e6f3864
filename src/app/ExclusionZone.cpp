/*
 * Decides whether a trial slip surface keeps clear of a polygon in which no surface may run.
 * Straight wedge segments are tested against every edge and then for lying inside the polygon,
 * while circles are tested by the distance of the vertices from the centre. The block functions
 * give the global, two-part and three-part zones one common form.
 */
#include "app/ExclusionZone.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

constexpr double kSmall = 0.00001;

// A difference too small to divide by becomes kSmall, and the end value it came from is raised
// by kSmall with it.
double Widened(double from, double& to) {
  // Going from 5 to 5 moves the end to 5.00001 and returns 0.00001. The end changes along with the
  // difference because the caller's range tests use it afterwards.
  const double d = to - from;
  if (std::fabs(d) >= kSmall) return d;
  to += kSmall;
  return kSmall;
}

// Accepts the limits in either order and includes them.
bool Within(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// Even-odd rule: whether (px, py) lies inside the polygon of the first n points.
bool InsidePolygon(const double* x, const double* y, int n, double px, double py) {
  bool inside = false;
  for (int e = 0, prev = n - 1; e < n; prev = e++) {
    // An edge counts only when its ends lie on different sides of the height py. This skips
    // horizontal edges too, so the division below never has a zero divisor.
    if ((y[e] > py) == (y[prev] > py)) continue;
    const double xCross = x[e] + (py - y[e]) * (x[prev] - x[e]) / (y[prev] - y[e]);
    // Counts the crossings to the right of the point; each one flips the answer, and an odd number
    // means inside.
    if (px < xCross) inside = !inside;
  }
  return inside;
}

}  // namespace

ExclusionZoneBlock GlobalExclusionZone(COmvikApp& app) {
  return {app.m_exclusionZoneGlobalUsed, app.m_exclusionZoneGlobalPointCount, app.m_exclusionZoneGlobalX,
          app.m_exclusionZoneGlobalY};
}

ExclusionZoneBlock TwoPartExclusionZone(COmvikApp& app) {
  return {app.m_exclusionZone2PUsed, app.m_exclusionZone2PPointCount, app.m_exclusionZone2PX, app.m_exclusionZone2PY};
}

ExclusionZoneBlock ThreePartExclusionZone(COmvikApp& app) {
  return {app.m_exclusionZone3PUsed, app.m_exclusionZone3PPointCount, app.m_exclusionZone3PX, app.m_exclusionZone3PY};
}

// Intersects the line through the segment with the line through each edge and checks whether the
// meeting point lies on both. The segment (0, 0) to (4, 4) and the edge (0, 4) to (4, 0) have
// slopes 1 and -1 and meet at (2, 2), so the result is false. A zone without points always gives
// true.
bool SegmentAvoidsExclusionPolygon(const double* zoneX, const double* zoneY, int count, double x1, double y1,
                                   double x2, double y2) {
  const int n = std::clamp(count, 0, EXCLUSION_ZONE_MAX_POINTS);
  // The coordinates are passed by value, so widening changes only local copies. It gives vertical
  // segments a finite slope.
  const double dy = Widened(y1, y2);
  const double dx = Widened(x1, x2);
  const double m = dy / dx;
  for (int e = 0; e < n; ++e) {
    // The last point joins back to the first, which closes the polygon.
    const int next = e + 1 < n ? e + 1 : 0;
    const double ex1 = zoneX[e], ey1 = zoneY[e];
    double ex2 = zoneX[next], ey2 = zoneY[next];
    const double edy = Widened(ey1, ey2);
    const double edx = Widened(ex1, ex2);
    const double em = edy / edx;
    double den = em - m;
    // Parallel lines get a tiny divisor instead of zero. If they are 1 apart in height, the
    // meeting point lands about 100000 away and normally fails the range tests.
    if (std::fabs(den) < kSmall) den = kSmall;
    const double xi = ((y2 - ey2) - x2 * m + ex2 * em) / den;
    const double yi = y2 - (x2 - xi) * m;
    // The lines are endless, so the point has to lie within both the segment and the edge.
    // Touching an end counts as a hit.
    if (Within(xi, x1, x2) && Within(xi, ex1, ex2) && Within(yi, y1, y2) && Within(yi, ey1, ey2)) return false;
  }
  // Crossing no edge, the segment lies wholly inside or wholly outside; a slip surface inside the
  // zone is excluded as surely as one that crosses it.
  return !InsidePolygon(zoneX, zoneY, n, (x1 + x2) / 2.0, (y1 + y2) / 2.0);
}

// Does not look at m_exclusionZone2PUsed, and the unnamed last argument has no effect.
bool SegmentAvoidsExclusionZone2P(const COmvikApp& app, double x1, double y1, double x2, double y2, int) {
  return SegmentAvoidsExclusionPolygon(app.m_exclusionZone2PX, app.m_exclusionZone2PY, app.m_exclusionZone2PPointCount,
                                       x1, y1, x2, y2);
}

// Works like the two-part test on the three-part polygon, again without reading its use flag.
bool SegmentAvoidsExclusionZone3P(const COmvikApp& app, double x1, double y1, double x2, double y2, int) {
  return SegmentAvoidsExclusionPolygon(app.m_exclusionZone3PX, app.m_exclusionZone3PY, app.m_exclusionZone3PPointCount,
                                       x1, y1, x2, y2);
}

// Reports a cut when a vertex lies outside the circle and the next one inside. With centre (0, 0)
// and radius 5, the vertex (6, 0) followed by (3, 0) is a cut. A vertex exactly on the circle
// counts as neither.
bool ExclusionZoneCutsCircle(const COmvikApp& app, double xc, double yc, double radius) {
  if (app.m_exclusionZoneGlobalUsed != EXCLUSION_ZONE_YES) return false;
  const int n = std::clamp(app.m_exclusionZoneGlobalPointCount, 0, EXCLUSION_ZONE_MAX_POINTS);
  auto distance = [&](int k) {
    const double dx = app.m_exclusionZoneGlobalX[k] - xc;
    const double dy = app.m_exclusionZoneGlobalY[k] - yc;
    return std::sqrt(dx * dx + dy * dy);
  };
  for (int k = 0; k < n; ++k) {
    const int next = k == EXCLUSION_ZONE_MAX_POINTS - 1 ? 0 : k + 1;
    if (distance(k) > radius && distance(next) < radius) return true;
  }
  return false;
}
