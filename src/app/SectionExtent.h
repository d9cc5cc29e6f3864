// The extent of the section: where its ground begins and ends. Every picture, printed page and
// export of the section draws it whole and nothing past it: soil boundaries, water lines and the
// crack are cut at its ends, so that no line runs on over ground that is not there.
#pragma once

#include <vector>

#include "app/CriticalSurfaces.h"

class COmvikApp;

struct SectionExtent {
  double left = 0, right = 0;  // metres
  bool Holds(double x) const { return left <= x && x <= right; }
};

// The general or tiered section, in absolute metres: the ground surface's own first and last
// points (not the common grid's, which the water can carry further). Without ground points, the
// grid's ends.
SectionExtent GeneralSectionExtent(const COmvikApp& app);

// The simplified section, in metres from the toe: 10 m in front of the toe to 20 m behind the end
// of the backslope.
SectionExtent SimplifiedSectionExtent(const COmvikApp& app);
// The same for a slope of height H, face angle `angle` (degrees), crest width A and backslope
// width B, as a figure holds them.
SectionExtent SimplifiedSectionExtent(double H, double angle, double A, double B);

// The line through `count` points of ascending x within the extent: its height at the left end,
// the points strictly inside, its height at the right end (a line that stops short of an end is
// carried on level to it). Empty without points.
std::vector<SurfacePoint> LineWithinSection(const double* x, const double* y, int count, const SectionExtent& e);

// Any polyline with the parts that lie outside the extent cut away, where it leaves and re-enters
// an end joined along that end; each vertex once.
std::vector<SurfacePoint> ClipToSection(const std::vector<SurfacePoint>& line, const SectionExtent& e);

// The points with every vertex that repeats the one before it left out.
std::vector<SurfacePoint> WithoutRepeats(const std::vector<SurfacePoint>& line);
