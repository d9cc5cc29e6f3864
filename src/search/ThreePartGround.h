// The geometry of the three-part wedge search domain and of the single-wedge re-run: where a
// wedge base leaving a point at an angle meets the ground, the walks over a Zeta range, the
// candidate points of a zone, the embedment of the reinforcement and the check for search points
// above the ground.
//
// Units: metres and degrees. Directions are counter-clockwise from the positive x axis (a right
// base leaves at Zeta, a left base at 180 - Zeta). Hits are relative to the toe.
#pragma once

#include <vector>

class COmvikApp;

struct RayHit {
  double x = 0, y = 0;
  // False when the ray runs parallel to the ground line it would meet: no point, no side drawn.
  bool found = true;
  // The ray found no segment of the grid's ground (general geometry only); the hit then lies on
  // the height of the first grid point.
  bool noSegment = false;
};

// General and tiered geometry: the line from (x, y), absolute metres, in direction `angle` cut
// with the ground polyline through all 150 slots of the project's common grid (m_gridX,
// m_gridY[0]; the slots after the last point included).
RayHit GroundRayHit(const COmvikApp& app, double x, double y, double angle);

// Simplified geometry, the search-domain dialogs' rule: the line from (x, y), metres from the
// toe, cut with the project's slope (face capped at 89.99999 degrees); a ray that leaves the toe
// downwards to the right stops 10 m along itself when it passes under the toe slope.
RayHit DomainSimpleSlopeRayHit(const COmvikApp& app, double x, double y, double angle);
// Simplified geometry, the single-wedge re-run's rule: the whole line, its case taken from where
// it crosses the toe, crest and backslope levels.
RayHit RerunSimpleSlopeRayHit(const COmvikApp& app, double x, double y, double angle);
// Simplified geometry, the three-part results' rule: the same without the re-run's face for a ray
// pointing down to the right from in front of the toe.
RayHit ResultsSimpleSlopeRayHit(const COmvikApp& app, double x, double y, double angle);

// The right Zeta of a range: from the larger bound down by `step` while above the smaller
// bound - 0.001. The left directions: from 180 - the larger bound up by `step` while below
// 180 - the smaller bound + 0.001. A step of 0 or less gives the first value only; a walk stops
// when a step no longer changes the value and gives at most kMaxZetaWalk values.
constexpr int kMaxZetaWalk = 10000;
std::vector<double> RightZetaWalk(double from, double to, double step);
std::vector<double> LeftDirectionWalk(double from, double to, double step);

struct ZonePoint {
  double x = 0, y = 0;
};
// The candidate points of a zone from (xs, ys) to (xe, ye): a mesh of nx columns by ny rows
// (column outer) or, with ny < 0, n = nx points along the segment. A count of 1 gives the start
// only, a count of 0 or less no point; counts are held to `maxCount` so a paint cannot run away
// on a count the dialog refused.
std::vector<ZonePoint> MeshZonePoints(double xs, double ys, double xe, double ye, int nx, int ny, int maxNx, int maxNy);
std::vector<ZonePoint> LineZonePoints(double xs, double ys, double xe, double ye, int n, int maxCount);

// The first reinforcement layer (0-based) whose rear end lies right of where the ground of the
// grid copy (x, groundY, `count` points; the toe at (xt, yt)) drops below the layer; -1 when all
// are embedded. Ground already below the layer at the first grid point crosses it there.
int FirstLayerNotEmbedded(const COmvikApp& app, const double* x, const double* groundY, int count, double xt,
                          double yt);

// A point `height` above the toe lies strictly above the ground point of its ray.
inline bool Above(double height, const RayHit& h) { return h.found && height > h.y; }

// True when a point of either zone lies above the ground along one of its rays: the right points
// at every right Zeta, the left points at every left direction, while both zones hold a point.
// Points are in the frame `hit` takes; `height` gives a point's height above the toe.
template <typename Hit, typename Height>
bool AnyPointAboveGround(const std::vector<ZonePoint>& left, const std::vector<ZonePoint>& right,
                         const std::vector<double>& rightZeta, const std::vector<double>& leftDirections, Hit hit,
                         Height height) {
  if (left.empty() || right.empty()) return false;
  for (const ZonePoint& p : right)
    for (double a : rightZeta)
      if (Above(height(p), hit(p.x, p.y, a))) return true;
  for (const ZonePoint& p : left)
    for (double a : leftDirections)
      if (Above(height(p), hit(p.x, p.y, a))) return true;
  return false;
}
