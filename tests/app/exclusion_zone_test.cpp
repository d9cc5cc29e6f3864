// The exclusion zones' two tests: a straight part of a wedge against a zone polygon, and a trial
// circle of the rotational analysis against its zone. Every answer below is worked out by hand
// from the geometry of the case.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/ExclusionZone.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

struct Point {
  double x, y;
};

// A zone of `points`; the unused slots hold `rest` (the project keeps point 1 there, but the
// test must not depend on what they hold). Each table is an allocation of its own ten slots, so
// that a read beyond them is an error under AddressSanitizer.
struct Polygon {
  std::vector<double> xs, ys;
  const double* x;
  const double* y;
  Polygon(const std::vector<Point>& points, Point rest) : xs(10), ys(10), x(xs.data()), y(ys.data()) {
    for (int i = 0; i < 10; ++i) {
      const Point p = i < static_cast<int>(points.size()) ? points[i] : rest;
      xs[i] = p.x;
      ys[i] = p.y;
    }
  }
  Polygon(const Polygon&) = delete;
};

// A diamond about the origin: edge 0 from (0,-2) to (2,0) on y = x - 2, edge 1 to (0,2) on
// x + y = 2, edge 2 to (-2,0) on y = x + 2, edge 3 back to (0,-2) on x + y = -2. No edge is
// level or upright, so no difference of the test is replaced by its small stand-in.
const Polygon kDiamond({{0, -2}, {2, 0}, {0, 2}, {-2, 0}}, {0, -2});

TEST(ExclusionSegmentTest, SegmentsAgainstAZone) {
  struct Case {
    const char* what;
    const Polygon* zone;
    int count;
    Point a, b;
    bool avoids;
  };
  // A triangle whose unused slots lie far off: only the count closes it, from point 2 to point 0
  // (the upright side x = 0 from (0,4) to (0,0)).
  const Polygon triangle({{0, 0}, {4, 0}, {0, 4}}, {10, 10});
  // Ten points on a circle of radius 5 about the origin, point k at 36k degrees; the closing
  // edge runs from point 9 at (4.045, -2.939) to point 0 at (5, 0).
  std::vector<Point> ring;
  for (int k = 0; k < 10; ++k) ring.push_back({5 * std::cos(k * M_PI / 5), 5 * std::sin(k * M_PI / 5)});
  const Polygon decagon(ring, {0, 0});

  const Case cases[] = {
      // Through the diamond from left to right: in at edge 3 or 2, out at edge 0 or 1.
      {"crossing", &kDiamond, 4, {-3, -0.5}, {3, 0.5}, false},
      // Ends at (1,1), a point of edge 1 (x + y = 2) where both lines meet exactly.
      {"touching an edge", &kDiamond, 4, {3, 3}, {1, 1}, false},
      // Along y = x / 2 - 1 through the vertex (2,0), where it meets edge 0 (y = x - 2) at that
      // edge's end.
      {"through a vertex", &kDiamond, 4, {3, 0.5}, {1, -0.5}, false},
      // x + y = 3 runs beside edge 1; it meets edge 0's line at x = 2.5 and edge 2's at x = 0.5,
      // both beyond those edges' ends, and edge 3 is parallel as well.
      {"parallel offset", &kDiamond, 4, {3, 0}, {0, 3}, true},
      // Inside edge 1 on its own line: the lines are one, so the test's stand-in divisor finds
      // them meeting at x = 0, outside this segment; edges 0 and 2 meet its line at (2,0) and
      // (0,2), beyond its ends.
      {"collinear overlap", &kDiamond, 4, {0.5, 1.5}, {1.5, 0.5}, true},
      // Wholly inside: it cuts no edge, but a slip surface inside the zone is excluded.
      {"wholly inside", &kDiamond, 4, {-0.5, 0}, {0.5, 0.2}, false},
      // Wholly outside, beside the diamond and below the level of its right corner.
      {"wholly outside", &kDiamond, 4, {3, -1}, {4, 1}, true},
      // Inside the triangle near its upright side: the count closes it there.
      {"inside the triangle", &triangle, 3, {0.5, 1}, {1, 2}, false},
      // Inside the decagon across its centre, and outside it beyond its right corner.
      {"inside ten points", &decagon, 10, {-3, 0}, {3, 0.5}, false},
      {"outside ten points", &decagon, 10, {5.5, -1}, {6, 1}, true},
      // Crosses x = 0 at y = 1.25, between (0,0) and (0,4): the closing edge 2-0 of the triangle.
      {"triangle closing edge", &triangle, 3, {-1, 1}, {1, 1.5}, false},
      // Crosses the line from (0,4) to the far slot (10,10) at (5,7), but no side of the triangle:
      // there is no edge from point 2 to the slot after it.
      {"triangle, no edge to the slot after it", &triangle, 3, {4, 8}, {6, 6}, true},
      // At y = -0.7 the closing edge 9-0 lies at x = 4.77; no other edge reaches that height
      // right of the centre.
      {"ten points closing 9-0", &decagon, 10, {4, -0.7}, {6, -0.7}, false},
      // More than ten is ten.
      {"count above ten", &decagon, 11, {4, -0.7}, {6, -0.7}, false},
      {"count of 0", &kDiamond, 0, {-3, -0.5}, {3, 0.5}, true},
      {"negative count", &kDiamond, -1, {-3, -0.5}, {3, 0.5}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentAvoidsExclusionPolygon(c.zone->x, c.zone->y, c.count, c.a.x, c.a.y, c.b.x, c.b.y), c.avoids)
        << c.what;
    // The direction of the segment does not matter.
    EXPECT_EQ(SegmentAvoidsExclusionPolygon(c.zone->x, c.zone->y, c.count, c.b.x, c.b.y, c.a.x, c.a.y), c.avoids)
        << c.what << ", reversed";
  }
}

TEST(ExclusionSegmentTest, EachWedgeFormReadsItsOwnZoneWhateverTheKind) {
  auto app = std::make_unique<COmvikApp>();
  for (int i = 0; i < 10; ++i) {
    app->m_exclusionZone2PX[i] = kDiamond.x[i];
    app->m_exclusionZone2PY[i] = kDiamond.y[i];
    app->m_exclusionZone3PX[i] = kDiamond.x[i] + 100.0;
    app->m_exclusionZone3PY[i] = kDiamond.y[i];
  }
  app->m_exclusionZone2PPointCount = app->m_exclusionZone3PPointCount = 4;
  for (int kind = 0; kind <= 2; ++kind) {
    EXPECT_FALSE(SegmentAvoidsExclusionZone2P(*app, -3, -0.5, 3, 0.5, kind)) << kind;
    EXPECT_TRUE(SegmentAvoidsExclusionZone3P(*app, -3, -0.5, 3, 0.5, kind)) << kind;
    EXPECT_FALSE(SegmentAvoidsExclusionZone3P(*app, 97, -0.5, 103, 0.5, kind)) << kind;
  }
}

TEST(ExclusionCircleTest, ACircleIsCutWhereAnEdgeRunsFromOutsideToInside) {
  auto app = std::make_unique<COmvikApp>();
  COmvikApp& a = *app;
  // A square of side 2 from (2,2); the slots after it repeat (2,2).
  const double sx[4] = {2, 4, 4, 2}, sy[4] = {2, 2, 4, 4};
  auto square = [&] {
    a.m_exclusionZoneGlobalPointCount = 4;
    for (int i = 0; i < 10; ++i) {
      a.m_exclusionZoneGlobalX[i] = sx[i < 4 ? i : 0];
      a.m_exclusionZoneGlobalY[i] = sy[i < 4 ? i : 0];
    }
  };
  square();
  a.m_exclusionZoneGlobalUsed = EXCLUSION_ZONE_YES;
  // About the origin the corners lie at 2.83, 4.47, 5.66 and 4.47. Radius 3 holds only (2,2):
  // the edge from (2,4), outside, back to (2,2), inside, cuts it; the successor of point 3 is
  // the slot after it, which repeats point 0.
  EXPECT_TRUE(ExclusionZoneCutsCircle(a, 0, 0, 3));
  EXPECT_FALSE(ExclusionZoneCutsCircle(a, 0, 0, 6));  // all inside
  EXPECT_FALSE(ExclusionZoneCutsCircle(a, 0, 0, 2));  // all outside
  // A corner exactly on the circle is neither outside nor inside: (2,2) at 2.83 = sqrt(8).
  EXPECT_FALSE(ExclusionZoneCutsCircle(a, 0, 0, std::sqrt(8.0)));
  a.m_exclusionZoneGlobalUsed = EXCLUSION_ZONE_NO;
  EXPECT_FALSE(ExclusionZoneCutsCircle(a, 0, 0, 3));

  // Ten points, 0 to 8 near the centre and 9 far off: the only step from outside to inside is
  // from slot 9 to slot 0.
  a.m_exclusionZoneGlobalUsed = EXCLUSION_ZONE_YES;
  a.m_exclusionZoneGlobalPointCount = 10;
  for (int i = 0; i < 9; ++i) {
    a.m_exclusionZoneGlobalX[i] = 0.1 * i;
    a.m_exclusionZoneGlobalY[i] = 0.0;
  }
  a.m_exclusionZoneGlobalX[9] = 50.0;
  a.m_exclusionZoneGlobalY[9] = 0.0;
  EXPECT_TRUE(ExclusionZoneCutsCircle(a, 0, 0, 5));
  // A count above ten reads no slot beyond the tenth.
  a.m_exclusionZoneGlobalPointCount = 12;
  EXPECT_TRUE(ExclusionZoneCutsCircle(a, 0, 0, 5));
}

}  // namespace
