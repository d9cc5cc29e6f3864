// The ground surface of the search-domain dialogs, the cluster points and the geometry of the
// picture's trial circles, against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "DomainTestSupport.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"

namespace {

constexpr double kDeg = 0.017453292519444445;

// The default simplified slope: H 6, face 45 degrees, A 2, B 2 at 30 degrees, level toe.
SimplifiedDomainGround DefaultSlope() {
  SimplifiedDomainGround g;
  g.slopeHeight = 6.0;
  g.slopeAngle = 45.0;
  g.crestWidthA = 2.0;
  g.crestWidthB = 2.0;
  g.backslopeAngle = 30.0;
  g.toeSlopeAngle = 0.0;
  return g;
}

TEST(SimplifiedDomainGround, ElevationFollowsToeFaceCrestAndBackslope) {
  const SimplifiedDomainGround g = DefaultSlope();
  const double tan30 = std::tan(30.0 * kDeg);
  EXPECT_DOUBLE_EQ(g.ElevationAt(-3.0), 0.0);
  EXPECT_NEAR(g.ElevationAt(3.0), 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(g.ElevationAt(7.0), 6.0);
  EXPECT_NEAR(g.ElevationAt(9.0), 6.0 + tan30, 1e-9);
  EXPECT_NEAR(g.ElevationAt(20.0), 6.0 + 2.0 * tan30, 1e-9);

  SimplifiedDomainGround sloping = g;
  sloping.toeSlopeAngle = 10.0;
  EXPECT_NEAR(sloping.ElevationAt(-2.0), -2.0 * std::tan(10.0 * kDeg), 1e-12);
}

TEST(SimplifiedDomainGround, StartPointsOverAVerticalFaceTakeTheCrestHeight) {
  SimplifiedDomainGround g = DefaultSlope();
  g.slopeAngle = 89.99999;
  const double face = 6.0 / std::tan(89.99999 * kDeg);
  EXPECT_DOUBLE_EQ(g.ElevationAtStart(face / 2.0), 6.0);
  EXPECT_NEAR(g.ElevationAt(face / 2.0), 3.0, 1e-6);
  // Over a face that is not vertical both agree.
  EXPECT_DOUBLE_EQ(DefaultSlope().ElevationAtStart(3.0), DefaultSlope().ElevationAt(3.0));
}

TEST(SimplifiedDomainGround, AbscissaAtAnElevation) {
  const SimplifiedDomainGround g = DefaultSlope();
  EXPECT_NEAR(g.XAtElevation(3.0), 3.0, 1e-9);
  EXPECT_NEAR(g.XAtElevation(6.5), 6.0 + 2.0 + 0.5 / std::tan(30.001 * kDeg), 1e-9);
  EXPECT_DOUBLE_EQ(g.XAtElevation(0.0), 0.0);
  // At or above the top of the backslope the toe is taken.
  EXPECT_DOUBLE_EQ(g.XAtElevation(7.2), 0.0);
}

TEST(SimplifiedDomainGround, ElevationBelowTheToeGivesAPointOnTheGround) {
  struct Case {
    double toeAngle;
    double y;
    double x;
  };
  const Case cases[] = {
      // A level toe never goes below the toe: the toe itself, not -1 / tan(0.001) = -57295.78.
      {0.0, -1.0, 0.0},
      // A toe slope rising in front of the toe: likewise.
      {-5.0, -1.0, 0.0},
      // A toe slope falling away in front: the point on it.
      {10.0, -1.0, -1.0 / std::tan(10.001 * kDeg)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toeAngle);
    SimplifiedDomainGround g = DefaultSlope();
    g.toeSlopeAngle = c.toeAngle;
    EXPECT_NEAR(g.XAtElevation(c.y), c.x, 1e-9);
  }
}

class GeneralGround : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    domain_test::GeneralSlope(theApp);
    ground.Make(theApp);
  }
  GeneralDomainGround ground;
};

TEST_F(GeneralGround, CopyAddsFiveContinuationPointsAtTheLastElevation) {
  EXPECT_EQ(ground.count, 4);
  EXPECT_DOUBLE_EQ(ground.ToeX(), 10.0);
  EXPECT_DOUBLE_EQ(ground.ToeY(), 2.0);
  for (int k = 4; k < 9; ++k) {
    EXPECT_DOUBLE_EQ(ground.x[k], 40.0 + k + 1000.0);
    EXPECT_DOUBLE_EQ(ground.y[0][k], 12.0);
    EXPECT_DOUBLE_EQ(ground.y[1][k], -5.0);
  }
}

TEST_F(GeneralGround, ElevationsSearchedFromTheToeOrFromTheFirstPoint) {
  EXPECT_DOUBLE_EQ(ground.ElevationAtStart(15.0), 7.0);
  EXPECT_DOUBLE_EQ(ground.ElevationAt(15.0), 7.0);
  // Left of the toe the start search finds nothing and takes the last elevation.
  EXPECT_DOUBLE_EQ(ground.ElevationAtStart(5.0), 12.0);
  EXPECT_DOUBLE_EQ(ground.ElevationAt(5.0), 2.0);
  // Left of the grid: the first elevation; a little right of it: the last.
  EXPECT_DOUBLE_EQ(ground.ElevationAt(-5.0), 2.0);
  EXPECT_DOUBLE_EQ(ground.ElevationAt(41.0), 12.0);
}

TEST_F(GeneralGround, AbscissaOnTheFirstRisingSegment) {
  EXPECT_DOUBLE_EQ(ground.XAtElevation(7.0), 15.0);
  EXPECT_DOUBLE_EQ(ground.XAtElevation(12.0), 20.0);
  // No rising segment holds it: the first grid abscissa.
  EXPECT_DOUBLE_EQ(ground.XAtElevation(20.0), 0.0);
  EXPECT_DOUBLE_EQ(ground.XAtElevation(1.0), 0.0);
}

TEST_F(GeneralGround, CountsOutsideTheTablesAreClipped) {
  theApp.m_gridPointCount = 0;
  theApp.m_toeGridIndex = 7;
  theApp.m_numSoilLayers = 40;
  GeneralDomainGround g;
  g.Make(theApp);
  EXPECT_EQ(g.count, 1);
  EXPECT_EQ(g.toe, 0);
  EXPECT_EQ(g.layers, 25);
  EXPECT_DOUBLE_EQ(g.ElevationAt(3.0), g.y[0][0]);
}

TEST(ClusterPoints, SpreadEvenlyInClusterOrderOnTheGround) {
  ClusterDefinition d;
  d.used[0] = 1;  // X3 -3 to X4 -1, three points
  d.first[0] = -3.0;
  d.second[0] = -1.0;
  d.size[0] = 3;
  d.used[1] = 1;  // Y5 1 to Y6 2, two points
  d.first[1] = 1.0;
  d.second[1] = 2.0;
  d.size[1] = 2;
  d.used[2] = 0;  // not considered
  d.size[2] = 7;
  d.used[3] = 1;  // one point: at the first limit
  d.first[3] = 4.0;
  d.second[3] = 5.0;
  d.size[3] = 1;
  const SimplifiedDomainGround g = DefaultSlope();
  double x[51], y[51];
  const int n = FillClusterPoints(
      d, [&](double v) { return g.ElevationAt(v); }, [&](double v) { return g.XAtElevation(v); }, x, y);
  ASSERT_EQ(n, 6);
  const double wantX[6] = {-3.0, -2.0, -1.0, 1.0, 2.0, 4.0};
  const double wantY[6] = {0.0, 0.0, 0.0, 1.0, 2.0, 4.0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(x[i], wantX[i], 1e-9) << i;
    EXPECT_NEAR(y[i], wantY[i], 1e-9) << i;
  }
}

TEST(ClusterPoints, StoredSizesBeyondTheTableNeverOverrunIt) {
  ClusterDefinition d;
  for (int k = 0; k < 5; ++k) {
    d.used[k] = 1;
    d.size[k] = 99;
    d.first[k] = 0.0;
    d.second[k] = 1.0;
  }
  double x[60], y[60];
  for (int i = 0; i < 60; ++i) x[i] = y[i] = -7.0;
  const int n = FillClusterPoints(
      d, [](double) { return 0.0; }, [](double) { return 0.0; }, x, y);
  EXPECT_EQ(n, 51);
  for (int i = 51; i < 60; ++i) EXPECT_EQ(x[i], -7.0);
  // A size outside 1..50 counts as one point for the spacing: every point lies on the first limit.
  EXPECT_DOUBLE_EQ(x[50], 0.0);
}

TEST(ClusterPoints, ExitLimitsAreReadInTheirStoredOrder) {
  headless::Reset();
  COmvikApp& a = theApp;
  a.ResetProjectData();
  // X3 X4 X7 X8 X11 X12 Y5 Y6 Y9 Y10
  const double limits[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 10; ++i) a.m_exitClusterLimit[i] = limits[i];
  const ClusterDefinition exit = ClusterDefinition::Exit(a);
  const double first[5] = {1, 7, 3, 9, 5}, second[5] = {2, 8, 4, 10, 6};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(exit.first[k], first[k]) << k;
    EXPECT_EQ(exit.second[k], second[k]) << k;
  }
  // Entry limits are kept in cluster order.
  for (int i = 0; i < 10; ++i) a.m_entryClusterLimit[i] = limits[i];
  const ClusterDefinition entry = ClusterDefinition::Entry(a);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(entry.first[k], 2.0 * k + 1.0);
  a.ResetProjectData();
}

TEST_F(GeneralGround, TopDownStartPointsOfTheClustersFromTheToe) {
  theApp.m_entryClusterUsed[0] = 0;
  theApp.m_entryClusterUsed[2] = 1;  // X13 12 to X14 18, four points
  theApp.m_entryClusterLimit[4] = 12.0;
  theApp.m_entryClusterLimit[5] = 18.0;
  theApp.m_entryClusterSize[2] = 4;
  TopDownClusterLayout layout = LayOutTopDownStartPoints(theApp, ground, 1.0);
  ASSERT_EQ(layout.points, 4);
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(theApp.m_topDownStartX[k], 2.0 + 2.0 * k);
  EXPECT_DOUBLE_EQ(layout.lowest, 12.0);
  EXPECT_DOUBLE_EQ(layout.highest, 18.0);

  // A cluster of elevations: its ends are the ground abscissas at Y15 7 and Y16 12.
  theApp.m_entryClusterUsed[3] = 1;
  theApp.m_entryClusterLimit[6] = 7.0;
  theApp.m_entryClusterLimit[7] = 12.0;
  theApp.m_entryClusterSize[3] = 2;
  layout = LayOutTopDownStartPoints(theApp, ground, LENGTH_FACTOR_ENGLISH);
  ASSERT_EQ(layout.points, 6);
  EXPECT_NEAR(theApp.m_topDownStartX[4], 5.0, 1e-9);
  EXPECT_NEAR(theApp.m_topDownStartX[5], 10.0, 1e-9);
  EXPECT_NEAR(layout.lastFrom, 15.0 * LENGTH_FACTOR_ENGLISH, 1e-9);
  EXPECT_NEAR(layout.highest, 20.0 * LENGTH_FACTOR_ENGLISH, 1e-9);
}

TEST(DomainTrialCircle, PassesThroughBothPointsWithItsRadiusAtTheExitAngle) {
  for (double theta : {-20.0, 0.0, 20.0, 45.0}) {
    SCOPED_TRACE(theta);
    const DomainCircle c = DomainTrialCircle(10.0, 6.0, -1.0, 0.0, theta);
    ASSERT_GT(c.radius, 0.0);
    EXPECT_NEAR(std::hypot(10.0 - c.xc, 6.0 - c.yc), c.radius, 1e-9);
    EXPECT_NEAR(std::hypot(-1.0 - c.xc, 0.0 - c.yc), c.radius, 1e-9);
    // The radius to the exit point leans theta from the vertical.
    EXPECT_NEAR(std::atan2(c.xc - (-1.0), c.yc - 0.0) / kDeg, theta, 1e-9);
  }
  // A chord that the angle cannot reach from above gives a negative radius.
  EXPECT_LT(DomainTrialCircle(10.0, 0.0, 0.0, 0.0, -80.0).radius, 0.0);
}

TEST(DomainTrialCircle, AngleStepGrowsWithThePairs) {
  const std::pair<long long, int> cases[] = {{1, 1},   {99, 1},  {100, 2}, {299, 2},  {300, 5},
                                             {599, 5}, {600, 9}, {899, 9}, {900, 12}, {2500, 12}};
  for (auto [pairs, step] : cases) EXPECT_EQ(TrialCircleAngleStep(pairs), step) << pairs;
}

TEST(DomainTrialCircle, LowestAngleOfEachPair) {
  // Start and exit at one elevation: alpha 0, circles down to 1 degree.
  EXPECT_EQ(TrialCircleLowestAngle(10.0, 0.0, 0.0, 0.0), 0);
  // A chord rising at 45 degrees.
  EXPECT_EQ(TrialCircleLowestAngle(10.0, 10.0, 0.0, 0.0), -44);
  // Nearly vertical: held at -89.
  EXPECT_EQ(TrialCircleLowestAngle(0.0, 100.0, 0.0, 0.0), -89);
  // Falling steeply to the start point: no circle at all below 45 degrees.
  EXPECT_EQ(TrialCircleLowestAngle(1.0, -10.0, 0.0, 0.0), 84);
}

TEST(DomainTrialCircle, ExclusionZoneRejectsOnlyCirclesThatCutIt) {
  headless::Reset();
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_exclusionZoneGlobalUsed = 1;
  a.m_exclusionZoneGlobalPointCount = 2;
  auto zone = [&](double x0, double y0, double x1, double y1) {
    a.m_exclusionZoneGlobalX[0] = x0;
    a.m_exclusionZoneGlobalY[0] = y0;
    a.m_exclusionZoneGlobalX[1] = x1;
    a.m_exclusionZoneGlobalY[1] = y1;
    for (int i = 2; i < 10; ++i) {
      a.m_exclusionZoneGlobalX[i] = x0;
      a.m_exclusionZoneGlobalY[i] = y0;
    }
  };
  DomainCircle c;
  c.radius = 5.0;
  zone(1.0, 1.0, 10.0, 0.0);  // one point inside, one outside
  EXPECT_TRUE(ExclusionZoneCutsCircle(a, c));
  zone(1.0, 1.0, 2.0, 0.0);  // both inside
  EXPECT_FALSE(ExclusionZoneCutsCircle(a, c));
  zone(8.0, 0.0, 0.0, 9.0);  // both outside, the circle passes between them
  EXPECT_FALSE(ExclusionZoneCutsCircle(a, c));
  a.m_exclusionZoneGlobalUsed = 0;
  zone(1.0, 1.0, 10.0, 0.0);
  EXPECT_FALSE(ExclusionZoneCutsCircle(a, c));
  a.ResetProjectData();
}

TEST(DomainView, ZoomInFollowsTheLastDrag) {
  EXPECT_DOUBLE_EQ(ZoomInFactor(100, 100), 1.1);
  EXPECT_DOUBLE_EQ(ZoomInFactor(100, 168), 5.0);
  EXPECT_DOUBLE_EQ(ZoomInFactor(168, 100), 5.0);
}

}  // namespace
