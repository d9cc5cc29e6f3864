// The critical surfaces of the analyses as every figure, print and export reads them from the
// result stores: the circle of the entry point with the lowest minimum, the two-part wedge of
// the lowest layer minimum and the three-part wedge. A minimum of FS_NO_RESULT or more is no
// result, so no surface is given for it.
#pragma once

#include <array>
#include <optional>
#include <utility>

class COmvikApp;

using SurfacePoint = std::pair<double, double>;  // metres, relative to the toe

struct CriticalCircle {
  int entry = 0;  // the entry point it belongs to
  double xc = 0, yc = 0, radius = 0;
  double xDown = 0, yDown = 0;  // lower end on the ground surface
  double xUp = 0, yUp = 0;      // upper end
};

// The lowest circle of the entry point with the smallest minimum strictly below FS_NO_RESULT
// (the first of equal minima); none when no entry point has one.
std::optional<CriticalCircle> FindCriticalCircle(const COmvikApp& app);

// The circle as 102 points: the lower end's angle, the 100 angles from there in steps of a
// hundredth of the arc (the first repeats it, the last stops one step short), then the stored
// upper end itself. Angles are measured at the centre from the downward vertical.
std::array<SurfacePoint, 102> CircleArcPoints(const CriticalCircle& c);

// The entry of m_dsLayerFs holding the critical two-part wedge among the foundation interface
// (entry 100, which wins ties) and layers 0 .. layerCount - 1 (the lower index wins ties); none
// when that minimum is FS_NO_RESULT or more.
std::optional<int> FindCriticalTwoPartEntry(const COmvikApp& app, int layerCount);
// The base points a, b, c of the wedge of `entry`.
std::array<SurfacePoint, 3> TwoPartWedgePoints(const COmvikApp& app, int entry);

// The base of the critical three-part wedge from the outer end of the left wedge's base over the
// left and right intersections to the outer end of the right wedge's base (stored points 3, 0,
// 1, 2).
std::array<SurfacePoint, 4> ThreePartWedgePoints(const COmvikApp& app);
