/*
 * Checks that layer boundaries, and a phreatic line when one is defined, merge into one ascending
 * set of abscissas with each line's height known at all of them. A test fills the app's tables,
 * calls BuildCommonGrid with a rule giving the number of layers, and reads the grid back from the
 * same app. The last test builds no grid and measures against the Edit tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/CommonGrid.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "input/GeometryTestSupport.h"

namespace {

struct Line {
  std::vector<double> x, y;
};

class CommonGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    app = std::make_unique<COmvikApp>();
    app->m_phreaticDefined = 0;
    app->m_numPiezoLines = 0;
    app->m_gridPointCount = 0;
  }
  void TearDown() override {
    app.reset();
    EXPECT_EQ(headless::Reset(), 0u);
  }
  // The length of x drives both copies, so y must be at least as long. Slots past the new count
  // keep their old values.
  void SetLayer(int j, const Line& l) {
    app->m_layerPointCount[j] = static_cast<int>(l.x.size());
    for (size_t i = 0; i < l.x.size(); ++i) {
      app->m_layerBoundaryX[j][i] = l.x[i];
      app->m_layerBoundaryY[j][i] = l.y[i];
    }
  }
  std::unique_ptr<COmvikApp> app;
};

TEST_F(CommonGrid, TakesTheDistinctAbscissasAndHoldsBoundariesLevelBeyondTheirEnds) {
  struct Case {
    const char* name;
    std::vector<Line> layers;
    std::vector<double> gridX;
    std::vector<std::vector<double>> gridY;  // per layer
  };
  // In the third case layer 1 runs from (5, -2) to (15, -4): at 10 it is interpolated to -3, at 0
  // held at -2, at 20 at -4.
  const std::vector<Case> cases = {
      {"shared abscissa gives one grid point",
       {{{0, 10}, {5, 5}}, {{10, 20}, {0, 2}}},
       {0, 10, 20},
       {{5, 5, 5}, {0, 0, 2}}},
      {"abscissas a ten-millionth apart give two",
       {{{0, 10}, {5, 5}}, {{10.0000001, 20}, {0, 0}}},
       {0, 10, 10.0000001, 20},
       {{5, 5, 5, 5}, {0, 0, 0, 0}}},
      {"interpolated inside, first point left of the start, last point right of the end",
       {{{0, 10, 20}, {0, 10, 10}}, {{5, 15}, {-2, -4}}},
       {0, 5, 10, 15, 20},
       {{0, 5, 10, 10, 10}, {-2, -2, -3, -4, -4}}},
  };
  for (const Case& c : cases) {
    for (size_t j = 0; j < c.layers.size(); ++j) SetLayer(static_cast<int>(j), c.layers[j]);
    const int n = static_cast<int>(c.gridX.size());
    EXPECT_EQ(BuildCommonGrid(*app, CommonGridRule{static_cast<int>(c.layers.size()), false}), n) << c.name;
    ASSERT_EQ(app->m_gridPointCount, n) << c.name;
    for (int k = 0; k < n; ++k) {
      EXPECT_DOUBLE_EQ(app->m_gridX[k], c.gridX[k]) << c.name << " k=" << k;
      for (size_t j = 0; j < c.gridY.size(); ++j) EXPECT_NEAR(app->m_gridY[j][k], c.gridY[j][k], 1e-12) << c.name;
    }
  }
}

TEST_F(CommonGrid, FillsTheFreeSlotsFarToTheRightAndFindsTheToe) {
  SetLayer(0, {{0, 5, 10, 15, 20, 25, 30}, {0, 0, 0, 5, 10, 10, 10}});
  app->m_toePointIndex = 2;
  // A value the build must overwrite: toe point 2 lies at x = 10, which is grid index 2.
  app->m_toeGridIndex = 99;
  ASSERT_EQ(BuildCommonGrid(*app, CommonGridRule{1, false}), 7);
  // Seven points fill slots 0 to 6. Both free slots checked here hold the last abscissa plus 1000
  // + 10k: 1070 for slot 7, 2490 for slot 149.
  EXPECT_DOUBLE_EQ(app->m_gridX[7], 30 + 1070);
  EXPECT_DOUBLE_EQ(app->m_gridX[149], 30 + 2490);
  for (int r = 0; r < 25; ++r) EXPECT_EQ(app->m_gridY[r][149], app->m_gridY[r][6]);
  EXPECT_EQ(app->m_toeGridIndex, 2);
}

TEST_F(CommonGrid, PhreaticAbscissasJoinTheGridAndTheToeIndexFollows) {
  SetLayer(0, {{0, 10, 20}, {0, 0, 10}});
  // Point 1 lies at x = 10. The phreatic point at -5 goes in ahead of it, so its grid index
  // becomes 2.
  app->m_toePointIndex = 1;
  app->m_phreaticDefined = 1;
  app->m_phreaticPointCount = 2;
  app->m_phreaticX[0] = -5;
  app->m_phreaticY[0] = -1;
  app->m_phreaticX[1] = 10.0001;
  app->m_phreaticY[1] = 3;
  ASSERT_EQ(BuildCommonGrid(*app, CommonGridRule{1, false}), 5);
  const double x[] = {-5, 0, 10, 10.0001, 20};
  // The line rises 4 over 15.0001, so it is about 0.333 at x = 0 and just under 3 at x = 10; past
  // its last point it stays at 3.
  const double phreatic[] = {-1, -1 + 4 * 5 / 15.0001, -1 + 4 * 15 / 15.0001, 3, 3};
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(app->m_gridX[k], x[k]);
    EXPECT_NEAR(app->m_gridPhreaticY[k], phreatic[k], 1e-12);
  }
  EXPECT_DOUBLE_EQ(app->m_gridY[0][0], 0.0);  // left of the boundary: its first point
  EXPECT_EQ(app->m_toeGridIndex, 2);
}

TEST_F(CommonGrid, KeepsTheFirstHundredAbscissasAndCountsAllOfThem) {
  Line ground;
  for (int i = 0; i < 105; ++i) {
    ground.x.push_back(i);
    ground.y.push_back(0);
  }
  SetLayer(0, ground);
  app->m_toeGridIndex = 7;
  app->m_toePointIndex = 102;  // not among the first 100: the toe index stays
  // Both functions return the full 105 although only 100 are stored, so the return value is not
  // the number of usable grid points.
  EXPECT_EQ(CountCommonGridAbscissas(*app, CommonGridRule{1, false}), 105);
  EXPECT_EQ(BuildCommonGrid(*app, CommonGridRule{1, false}), 105);
  EXPECT_EQ(app->m_gridPointCount, 100);
  EXPECT_DOUBLE_EQ(app->m_gridX[99], 99);
  EXPECT_EQ(app->m_toeGridIndex, 7);
}

TEST_F(CommonGrid, ZeroCountRuleCommitsOnePointAndNothingBuildsFromNoPoints) {
  SetLayer(0, {{0, 10}, {0, 0}});
  app->m_layerPointCount[1] = 0;
  // Slot 0 holds a point although the count is 0. The first build ignores it; with the flag true
  // the count becomes 1 and x = 5 joins 0 and 10.
  app->m_layerBoundaryX[1][0] = 5;
  app->m_layerBoundaryY[1][0] = -3;
  EXPECT_EQ(BuildCommonGrid(*app, CommonGridRule{2, false}), 2);
  EXPECT_EQ(app->m_layerPointCount[1], 0);
  EXPECT_EQ(BuildCommonGrid(*app, CommonGridRule{2, true}), 3);
  EXPECT_EQ(app->m_layerPointCount[1], 1);
  EXPECT_DOUBLE_EQ(app->m_gridY[1][2], -3);

  app->m_layerPointCount[0] = 0;
  app->m_layerPointCount[1] = 0;
  // A marker: a build that finds no points returns 0 and leaves this slot as it was.
  app->m_gridX[0] = 42;
  EXPECT_EQ(BuildCommonGrid(*app, CommonGridRule{2, false}), 0);
  EXPECT_EQ(app->m_gridX[0], 42);
}

TEST_F(CommonGrid, StoredPiezometricLinesKeepTheirShapeAcrossARebuild) {
  SetLayer(0, {{0, 20}, {10, 10}});
  ASSERT_EQ(BuildCommonGrid(*app, CommonGridRule{1, false}), 2);
  // The heights are stored per grid slot, so they are set only after the first build has put x = 0
  // and 20 in slots 0 and 1.
  app->m_numPiezoLines = 2;
  app->m_piezoLineY[0][0] = 8;
  app->m_piezoLineY[0][1] = 4;
  app->m_piezoLineY[1][0] = 2;
  app->m_piezoLineY[1][1] = 2;
  SetLayer(0, {{-10, 0, 5, 20, 30}, {10, 10, 10, 10, 10}});
  ASSERT_EQ(BuildCommonGrid(*app, CommonGridRule{1, false}), 5);
  const double line0[] = {8, 8, 7, 4, 4};  // level beyond the old ends, linear between
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(app->m_piezoLineY[0][k], line0[k], 1e-12) << k;
    EXPECT_NEAR(app->m_piezoLineY[1][k], 2, 1e-12) << k;
  }
}

TEST_F(CommonGrid, PointAboveTheLayerAboveIsReportedWithItsHeight) {
  app->m_layerPointCountEdit[0] = 3;
  const double bx[] = {0, 10, 20}, by[] = {10, 10, 20};
  for (int i = 0; i < 3; ++i) {
    app->m_layerBoundaryXEdit[0][i] = bx[i];
    app->m_layerBoundaryYEdit[0][i] = by[i];
  }
  for (int i = 3; i < 105; ++i) {
    app->m_layerBoundaryXEdit[0][i] = 20 + i;  // slots past the count are not part of the line
    app->m_layerBoundaryYEdit[0][i] = 50;
  }
  struct Case {
    double x, y, expected;
  };
  // The result is the line's height at x, not the excess over it: 15 for the point (15, 16).
  // -1000001 means not above, or x outside the line, whose last abscissa already counts as
  // outside.
  const Case cases[] = {
      {15, 16, 15},        // above the rising segment
      {15, 15, -1000001},  // exactly on it
      {5, 9, -1000001},    // below
      {-1, 99, -1000001},  // left of the first point
      {20, 99, -1000001},  // at the last point
      {25, 99, -1000001},  // right of it
  };
  // The model only measures: the soil page that asks tells the user.
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(app->CheckPointAboveLine(1, c.x, c.y), c.expected) << c.x << "," << c.y;
  EXPECT_TRUE(geometry_test::MessagesShown().empty());
}

}  // namespace
