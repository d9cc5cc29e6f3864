/*
 * Intersects the segment's line with the line of each polygon edge in slope form, and answers 0
 * once the point lies in both bounding boxes.
 */
#include "analysis/ExclusionZoneTest.h"

#include <algorithm>
#include <cmath>

#include "app/OmvikApp.h"

namespace {

constexpr double kTiny = 0.00001;

// d is replaced by kTiny, and the end it was taken to raised by as much, when it is nearly 0.
void Nudge(double& d, double& end) {
  if (std::fabs(d) < kTiny) {
    d = kTiny;
    end += kTiny;
  }
}

// Takes its bounds in either order, as segments and edges may run either way.
bool Within(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

}  // namespace

int SegmentAvoidsPolygon(double x1, double y1, double x2, double y2, int count, const double* px, const double* py) {
  const int n = std::min(count, 10);
  double dy = y2 - y1, dx = x2 - x1;
  // The raised end also enters the box tests below: a level segment at y = 2 gets a box from 2 to
  // 2.00001.
  Nudge(dy, y2);
  Nudge(dx, x2);
  const double m = dy / dx;
  for (int e = 0; e < n; ++e) {
    const int next = e + 1 < n ? e + 1 : 0;
    const double ex1 = px[e], ey1 = py[e];
    double ex2 = px[next], ey2 = py[next];
    double edy = ey2 - ey1, edx = ex2 - ex1;
    Nudge(edy, ey2);
    Nudge(edx, ex2);
    const double em = edy / edx;
    double den = em - m;
    // Keeps parallel lines from dividing by zero: level ones 1 m apart then meet about 100000 m
    // away.
    if (std::fabs(den) < kTiny) den = kTiny;
    const double xi = ((y2 - ey2) - x2 * m + ex2 * em) / den;
    const double yi = y2 - (x2 - xi) * m;
    if (Within(xi, x1, x2) && Within(xi, ex1, ex2) && Within(yi, y1, y2) && Within(yi, ey1, ey2)) return 0;
  }
  return 1;
}

int SegmentAvoidsExclusionZone2P(const COmvikApp& app, double x1, double y1, double x2, double y2, int) {
  return SegmentAvoidsPolygon(x1, y1, x2, y2, app.m_exclusionZone2PPointCount, app.m_exclusionZone2PX,
                              app.m_exclusionZone2PY);
}
