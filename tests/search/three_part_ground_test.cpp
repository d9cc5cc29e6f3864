// The geometry of the three-part wedges: where a base meets the ground (the domain's and the
// re-run's simplified rules in each of their cases, the common grid with a sloped or level
// segment or none), the Zeta walks, the points of a zone and the embedment of the layers. The
// expected hits are line-line intersections worked out here from the ground line of each case.
#include <gtest/gtest.h>

#include <cmath>

#include "DomainTestSupport.h"
#include "search/ThreePartGround.h"

namespace {

constexpr double kDeg = 0.017453292519444445;

struct Pt {
  double x, y;
};

// The line through p in direction `angle` (degrees) cut with the line through a and b.
Pt Cross(Pt p, double angle, Pt a, Pt b) {
  const double dx = std::cos(angle * kDeg), dy = std::sin(angle * kDeg);
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double t = ((a.x - p.x) * ey - (a.y - p.y) * ex) / (dx * ey - dy * ex);
  return {p.x + t * dx, p.y + t * dy};
}

// H 10 m, face 45 degrees (crest edge at x 10), crest 5 m, backslope 10 m wide at 20 degrees,
// toe slope 10 degrees.
class ThreePartGroundTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    COmvikApp& a = theApp;
    a.m_slopeHeight = 10.0;
    a.m_slopeAngle = 45.0;
    a.m_crestWidthA = 5.0;
    a.m_crestWidthB = 10.0;
    a.m_backslopeAngle = 20.0;
    a.m_toeSlopeAngle = 10.0;
  }
  const double rise = 10.0 * std::tan(20.0 * kDeg);
  const Pt toe{0, 0}, toeSlope{-1, -std::tan(10.0 * kDeg)}, crestEdge{10, 10}, crestEnd{15, 10}, backEnd{25, 10 + rise},
      beyond{40, 10 + rise};
};

TEST_F(ThreePartGroundTest, DomainRuleCaseByCase) {
  struct Case {
    const char* what;
    Pt p;
    double angle;
    Pt a, b;
  };
  const Case cases[] = {
      {"left of the toe, downwards: toe slope", {-5, 2}, 200, toe, toeSlope},
      {"right of the toe, downwards above the toe slope: toe slope", {20, 1}, 185, toe, toeSlope},
      {"left of the toe, upwards to the left: toe slope", {-5, 1}, 150, toe, toeSlope},
      {"under the slope to the left: face", {12, 2}, 150, toe, crestEdge},
      {"crest", {11, 5}, 80, crestEdge, crestEnd},
      {"backslope", {14, 5}, 60, crestEnd, backEnd},
      {"level ground beyond", {20, 5}, 30, backEnd, beyond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RayHit h = DomainSimpleSlopeRayHit(theApp, c.p.x, c.p.y, c.angle);
    const Pt want = Cross(c.p, c.angle, c.a, c.b);
    ASSERT_TRUE(h.found);
    EXPECT_NEAR(h.x, want.x, 1e-9);
    EXPECT_NEAR(h.y, want.y, 1e-9);
  }
  // Below the toe slope, right of the toe: the point 10 m along the ray.
  const RayHit down = DomainSimpleSlopeRayHit(theApp, 2, 1, 250);
  EXPECT_NEAR(down.x, 2 + 10 * std::cos(250 * kDeg), 1e-12);
  EXPECT_NEAR(down.y, 1 + 10 * std::sin(250 * kDeg), 1e-12);
  // Straight up becomes 90.001 degrees: nearly vertical onto the crest.
  const RayHit up = DomainSimpleSlopeRayHit(theApp, 12, 5, 90);
  const Pt want = Cross({12, 5}, 90.001, crestEdge, crestEnd);
  EXPECT_NEAR(up.x, want.x, 1e-9);
  EXPECT_LT(up.x, 12.0);
  EXPECT_DOUBLE_EQ(up.y, 10.0);
}

TEST_F(ThreePartGroundTest, RerunRuleTakesItsCaseFromTheLevelsItCrosses) {
  struct Case {
    const char* what;
    Pt p;
    double angle;
    Pt a, b;
  };
  const Case cases[] = {
      {"toe level crossed in front of the toe, downwards: face line", {-5, 2}, 200, toe, crestEdge},
      {"toe level crossed in front of the toe, upwards: toe line", {-5, 1}, 150, toe, toeSlope},
      {"crest level crossed before the crest edge: face", {12, 2}, 150, toe, crestEdge},
      {"crest", {11, 5}, 80, crestEdge, crestEnd},
      {"backslope", {14, 5}, 60, crestEnd, backEnd},
      {"level ground beyond", {20, 5}, 30, backEnd, beyond},
      {"vertical taken as 90.001", {12, 5}, 90, crestEdge, crestEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RayHit h = RerunSimpleSlopeRayHit(theApp, c.p.x, c.p.y, c.angle);
    const Pt want = Cross(c.p, c.angle == 90 ? 90.001 : c.angle, c.a, c.b);
    ASSERT_TRUE(h.found);
    EXPECT_NEAR(h.x, want.x, 1e-9);
    EXPECT_NEAR(h.y, want.y, 1e-9);
  }
  // The two rules part where the domain's stops 10 m along the ray.
  EXPECT_NE(RerunSimpleSlopeRayHit(theApp, 2, 1, 250).y, DomainSimpleSlopeRayHit(theApp, 2, 1, 250).y);
}

TEST_F(ThreePartGroundTest, ARayParallelToItsGroundLineMeetsNothing) {
  // Parallel to the face, above it: the face line is never crossed.
  EXPECT_FALSE(DomainSimpleSlopeRayHit(theApp, 0, 5, 45).found);
  EXPECT_FALSE(RerunSimpleSlopeRayHit(theApp, 0, 5, 45).found);
}

// The grid: x 0, 10, 20, 40 at elevations 2, 2, 12, 12, the toe at (10, 2); the slots after the
// last point continue at the last elevation.
void Grid(COmvikApp& a) {
  domain_test::GeneralSlope(a);
  for (int i = 4; i < 150; ++i) a.m_gridY[0][i] = 12.0;
}

TEST_F(ThreePartGroundTest, CommonGridSlopedLevelAndMissing) {
  Grid(theApp);
  // A sloped segment, from (10, 2) to (20, 12); the hit is relative to the toe.
  const RayHit sloped = GroundRayHit(theApp, 12, 0, 60);
  const Pt want = Cross({2, -2}, 60, {0, 0}, {10, 10});
  EXPECT_FALSE(sloped.noSegment);
  EXPECT_NEAR(sloped.x, want.x, 1e-9);
  EXPECT_NEAR(sloped.y, want.y, 1e-9);
  // The level crest from (20, 12) to (40, 12).
  const RayHit level = GroundRayHit(theApp, 25, 5, 80);
  EXPECT_NEAR(level.x, 15 + 7 / std::tan(80 * kDeg), 1e-9);
  EXPECT_DOUBLE_EQ(level.y, 10.0);
  // Far right, beyond the last point: one of the continuation slots.
  const RayHit far = GroundRayHit(theApp, 60, 5, 60);
  EXPECT_NEAR(far.y, 10.0, 1e-9);
  // A base leaving downwards to the left finds no segment: the height of the first point.
  const RayHit none = GroundRayHit(theApp, 5, 0, 225);
  EXPECT_TRUE(none.noSegment);
  EXPECT_NEAR(none.x, 7.0 - 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(none.y, 0.0);
}

TEST(ThreePartZetaWalk, BothEndsWithinATolerance) {
  EXPECT_EQ(RightZetaWalk(30, 45, 7.5), (std::vector<double>{45, 37.5, 30}));
  EXPECT_EQ(RightZetaWalk(45, 30, 7.5), (std::vector<double>{45, 37.5, 30}));
  EXPECT_EQ(RightZetaWalk(30, 45, 10), (std::vector<double>{45, 35}));
  EXPECT_EQ(LeftDirectionWalk(30, 45, 7.5), (std::vector<double>{135, 142.5, 150}));
  EXPECT_EQ(LeftDirectionWalk(30, 30, 0.001), (std::vector<double>{150}));
  EXPECT_EQ(RightZetaWalk(30, 60, 10), (std::vector<double>{60, 50, 40, 30}));
}

TEST(ThreePartZetaWalk, EndsForAnyStep) {
  EXPECT_EQ(RightZetaWalk(30, 45, 0), (std::vector<double>{45}));
  EXPECT_EQ(LeftDirectionWalk(30, 45, -5), (std::vector<double>{135}));
  // A step too small to change the value: the walk stops instead of spinning.
  EXPECT_EQ(RightZetaWalk(1e300, 30, 1).size(), 1u);
  EXPECT_EQ(RightZetaWalk(89, 1, 1e-6).size(), static_cast<size_t>(kMaxZetaWalk));
}

TEST(ThreePartZonePoints, MeshAndLine) {
  const std::vector<ZonePoint> line = LineZonePoints(0, 5, 10, 1, 3, 20);
  ASSERT_EQ(line.size(), 3u);
  EXPECT_DOUBLE_EQ(line[1].x, 5.0);
  EXPECT_DOUBLE_EQ(line[1].y, 3.0);
  EXPECT_DOUBLE_EQ(line[2].x, 10.0);
  EXPECT_DOUBLE_EQ(line[2].y, 1.0);
  EXPECT_EQ(LineZonePoints(0, 5, 10, 1, 1, 20).size(), 1u);
  EXPECT_TRUE(LineZonePoints(0, 5, 10, 1, 0, 20).empty());
  EXPECT_EQ(LineZonePoints(0, 5, 10, 1, 1000000, 20).size(), 20u);
  // Columns outer, rows from Ys down to Ye.
  const std::vector<ZonePoint> mesh = MeshZonePoints(0, 4, 6, 1, 3, 2, 5, 4);
  ASSERT_EQ(mesh.size(), 6u);
  EXPECT_DOUBLE_EQ(mesh[1].x, 0.0);
  EXPECT_DOUBLE_EQ(mesh[1].y, 1.0);
  EXPECT_DOUBLE_EQ(mesh[2].x, 3.0);
  EXPECT_DOUBLE_EQ(mesh[5].x, 6.0);
  const std::vector<ZonePoint> single = MeshZonePoints(2, 3, 6, 1, 1, 1, 5, 4);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_DOUBLE_EQ(single[0].x, 2.0);
}

TEST_F(ThreePartGroundTest, LayerEmbeddedUntilTheGroundDropsBelowIt) {
  // Ground x 0, 10, 20, 30, 40 at 0, 10, 10, 4, 4 (toe at the first point): elevation 6 is
  // crossed again at x 20 + 10 x 4 / 6.
  const double x[5] = {0, 10, 20, 30, 40}, y[5] = {0, 10, 10, 4, 4};
  theApp.m_numReinfLayers = 2;
  theApp.m_reinfElevation[0] = 3.0;
  theApp.m_reinfFrontX[0] = 3.0;
  theApp.m_reinfLength[0] = 30.0;  // rear at 33: the ground never drops below 3 m
  theApp.m_reinfElevation[1] = 6.0;
  theApp.m_reinfFrontX[1] = 6.0;
  const double crossing = 20.0 + 10.0 * 4.0 / 6.0;
  theApp.m_reinfLength[1] = crossing - 6.0 - 0.01;
  EXPECT_EQ(FirstLayerNotEmbedded(theApp, x, y, 5, 0, 0), -1);
  theApp.m_reinfLength[1] = crossing - 6.0 + 0.01;
  EXPECT_EQ(FirstLayerNotEmbedded(theApp, x, y, 5, 0, 0), 1);
}

TEST_F(ThreePartGroundTest, GroundBelowTheLayerAtTheFirstGridPointCrossesThere) {
  // Ground x 0, 10, 20 at 0, 5, 15, the toe at (10, 5); a layer at the toe's level starting
  // left of the grid.
  const double x[3] = {0, 10, 20}, y[3] = {0, 5, 15};
  theApp.m_numReinfLayers = 1;
  theApp.m_reinfElevation[0] = 0.0;
  theApp.m_reinfFrontX[0] = -20.0;
  theApp.m_reinfLength[0] = 5.0;  // rear at -5, left of the first point
  EXPECT_EQ(FirstLayerNotEmbedded(theApp, x, y, 3, 10, 5), -1);
  theApp.m_reinfLength[0] = 15.0;  // rear at 5, past it
  EXPECT_EQ(FirstLayerNotEmbedded(theApp, x, y, 3, 10, 5), 0);
}

}  // namespace
