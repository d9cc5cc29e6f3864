// What the rotational search-domain pictures draw over the slope: the start and exit points,
// the markers at the ends of the intervals, the fan of trial circles, the exclusion zone and the
// screen grid; and the view arithmetic the domain dialogs share (zoom by a drag).
//
// Points are in metres in the picture's own frame (the simplified slope from its toe, the
// general geometry from its toe point); the mapping puts the origin of that frame at (x0, y0)
// pixels with s pixels per metre, y up.
#pragma once

#include <vector>

#include "CString.h"
#include "DC.h"
#include "app/ExclusionZone.h"

class COmvikApp;

struct DomainMapping {
  double x0 = 0, y0 = 0, s = 0;
  double X(double x) const { return x0 + x * s; }
  double Y(double y) const { return y0 - y * s; }
  CPoint P(double x, double y) const;
  // A mapping with a scale: positive and finite, its origin finite.
  bool Valid() const;
};

// A pixel coordinate as the device takes it: truncated toward zero, held within a million
// pixels (infinite or undefined values give the bound or 0).
int DomainPx(double v);

struct DomainPoint {
  double x = 0, y = 0;  // metres in the picture's frame
};

// Evenly spaced points: count points from `from` to `to` (display units), the step being
// to - from with one point; each x divided by the length factor and y from `elevationAt` (metres).
// The count is bounded by the 50 points a search range may hold.
template <typename ElevationAt>
std::vector<DomainPoint> SpreadDomainPoints(double from, double to, int count, double lengthFactor, double offset,
                                            ElevationAt elevationAt) {
  std::vector<DomainPoint> pts;
  const int n = count > 50 ? 50 : count;
  const double step = count == 1 ? to - from : (to - from) / (count - 1);
  for (int i = 0; i < n; ++i) {
    const double x = (from + i * step) / lengthFactor;
    pts.push_back({x - offset, elevationAt(x)});
  }
  return pts;
}

// Filled dots of 4 pixels: start points in red on dark red, exit points in blue.
void DrawStartPoints(CDC& dc, const DomainMapping& map, const std::vector<DomainPoint>& pts);
void DrawExitPoints(CDC& dc, const DomainMapping& map, const std::vector<DomainPoint>& pts);

// A black dot at (px, py) with an arrow of 20 pixels pointing right (or left) and the label above
// the point in `labelColour`, on the pictures' grey. Drawn after the lines it may lie on.
void DrawIntervalMarker(CDC& dc, double px, double py, bool pointsRight, const CString& label, COLORREF labelColour);

// The trial circles of the picture (display only).
struct DomainCircle {
  double xc = 0, yc = 0, radius = 0, startY = 0, exitY = 0;
};
// The circle through (xs, ys) and (xe, ye) whose radius at the exit point makes theta degrees
// with the vertical; a denominator below 0.00001 in size becomes 0.00001, and a negative one
// gives a negative radius.
DomainCircle DomainTrialCircle(double xs, double ys, double xe, double ye, double theta);
// Angle step in whole degrees for a number of start-exit pairs: 1, 2, 5, 9 or 12.
int TrialCircleAngleStep(long long pairs);
// The lowest angle of a pair (exclusive): -trunc(alpha - 0.5) with alpha the chord's slope in
// degrees, at least -89.
int TrialCircleLowestAngle(double xs, double ys, double xe, double ye);
// The rotational exclusion zone's test of a circle of the picture (the zone in the picture's frame).
inline bool ExclusionZoneCutsCircle(const COmvikApp& app, const DomainCircle& c) {
  return ExclusionZoneCutsCircle(app, c.xc, c.yc, c.radius);
}

// For every pair of a start point and an exit point, the circles at 45, 45 - step, ... down to
// the pair's lowest angle, except those the exclusion zone cuts: arcs along the lower part of
// the circle from the exit point to the start point, black where the exit point lies in front of
// the toe (x < 0), red otherwise. `build` gives the circle of (xs, xe, theta).
template <typename Build>
void DrawTrialCircles(CDC& dc, const DomainMapping& map, const COmvikApp& app, const std::vector<DomainPoint>& starts,
                      const std::vector<DomainPoint>& exits, Build build);
void DrawTrialArc(CDC& dc, const DomainMapping& map, const DomainCircle& c, double xs, double xe);

// The rotational exclusion zone: a hatched polygon through its ten stored points, when in use.
void DrawExclusionZone(CDC& dc, const DomainMapping& map, const COmvikApp& app);
// The exclusion zone of the two-part wedges through its ten slots, when in use.
void DrawExclusionZone2P(CDC& dc, const DomainMapping& map, const COmvikApp& app);

// Grey lines every `step` pixels anchored at the frame's top-left corner (the top truncated to a
// whole pixel first when asked).
void DrawDomainGrid(CDC& dc, double left, double top, double right, double bottom, int step, bool truncateTop);

// The zoom factor of ZOOM_IN: 340 / dy after a drag dy pixels high, 1.1 after a plain click.
double ZoomInFactor(int pressY, int releaseY);

// "X = 12.35 m." / "Y = ..." (or " ft."), with 1 or 2 decimals.
CString DomainReadout(const char* axis, double value, bool english, int decimals = 2);

// --- Template definitions ------------------------------------------------------------------------

template <typename Build>
void DrawTrialCircles(CDC& dc, const DomainMapping& map, const COmvikApp& app, const std::vector<DomainPoint>& starts,
                      const std::vector<DomainPoint>& exits, Build build) {
  const int delta = TrialCircleAngleStep(static_cast<long long>(starts.size()) * static_cast<long long>(exits.size()));
  for (const DomainPoint& s : starts) {
    for (const DomainPoint& e : exits) {
      const int lowest = TrialCircleLowestAngle(s.x, s.y, e.x, e.y);
      for (int theta = 45; theta > lowest; theta -= delta) {
        const DomainCircle c = build(s.x, e.x, static_cast<double>(theta));
        if (ExclusionZoneCutsCircle(app, c)) continue;
        if (c.radius > 0.0) DrawTrialArc(dc, map, c, s.x, e.x);
      }
    }
  }
}
