// The exclusion zones: one polygon of up to 10 points per analysis (rotational, two-part wedges,
// three-part wedges) that trial slip surfaces must not cross, kept in the application object in
// metres relative to the toe; the slots after the last point repeat point 1.
//
// How each analysis honours its zone while its switch is EXCLUSION_ZONE_YES:
// - Rotational: a trial circle the zone cuts (ExclusionZoneCutsCircle) is rejected before the
//   kernel and is not stored.
// - Two-part wedges: the base (corners 1 to 2), then the upper part (corners 2 to 3) of every
//   trial are tested with SegmentAvoidsExclusionZone2P.
// - Three-part wedges: the joining segment of a pair of search points is tested once, and a hit
//   rejects every trial of that pair; then both outer bases (points 0 to 3 and 1 to 2) of every
//   trial are tested with SegmentAvoidsExclusionZone3P.
// A rejected wedge gets the factor of safety 1000033.3 and is neither solved, counted nor stored.
// Pictures and results of an analysis leave out the surfaces that cross its zone. The Top-Down
// method has no zone.
#pragma once

class COmvikApp;

constexpr int EXCLUSION_ZONE_MAX_POINTS = 10;

// One zone block of the application object.
struct ExclusionZoneBlock {
  int& used;
  int& count;
  double (&x)[EXCLUSION_ZONE_MAX_POINTS];
  double (&y)[EXCLUSION_ZONE_MAX_POINTS];
};
ExclusionZoneBlock GlobalExclusionZone(COmvikApp& app);
ExclusionZoneBlock TwoPartExclusionZone(COmvikApp& app);
ExclusionZoneBlock ThreePartExclusionZone(COmvikApp& app);

// True when the segment (x1, y1)-(x2, y2) crosses no edge of the polygon of `count` points
// (taken as 0 to 10) and does not lie inside it: the edges run from point e to e + 1, the last
// back to point 0. A segment that touches an edge or passes through a vertex crosses it; one
// parallel to an edge does not. A segment wholly inside the polygon does not avoid it.
bool SegmentAvoidsExclusionPolygon(const double* zoneX, const double* zoneY, int count, double x1, double y1,
                                   double x2, double y2);

// The segment test against the two-part and the three-part zone of `app`, whether or not the
// zone is switched on (callers test the switch). `kind` tags the caller's segment (0 a base, 1
// an outer part of a three-part wedge, 2 the upper part of a two-part wedge) and changes nothing.
bool SegmentAvoidsExclusionZone2P(const COmvikApp& app, double x1, double y1, double x2, double y2, int kind);
bool SegmentAvoidsExclusionZone3P(const COmvikApp& app, double x1, double y1, double x2, double y2, int kind);

// True when the rotational zone is switched on and some point of it lies strictly outside the
// full circle while the next lies strictly inside; the point after slot 9 is slot 0.
bool ExclusionZoneCutsCircle(const COmvikApp& app, double xc, double yc, double radius);
