// The section's extent: the ground's own ends however far the water carries the common grid, and
// lines cut at those ends, each vertex once.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommonGrid.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"
#include "app/WaterSurface.h"
#include "headless/Headless.h"

namespace {

using Line = std::vector<SurfacePoint>;

class SectionExtentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
  }
  void TearDown() override { theApp.ResetProjectData(); }

  // A ground from x = 30 to 80 m over two layers, with its grid built.
  static void Ground() {
    COmvikApp& a = theApp;
    a.m_geometryMode = GEOMETRY_GENERAL;
    a.m_numProfileLayers = a.m_numSoilLayers = 2;
    const double x[3] = {30, 50, 80}, y[3] = {10, 10, 20};
    for (int j = 0; j < 2; ++j) {
      a.m_layerPointCount[j] = 3;
      for (int i = 0; i < 3; ++i) {
        a.m_layerBoundaryX[j][i] = x[i] + (j == 1 ? 5 : 0);  // the lower boundary reaches 5 m further
        a.m_layerBoundaryY[j][i] = y[i] - 5 * j;
      }
    }
    a.m_toePointIndex = 1;
    a.m_phreaticDefined = 0;
    ASSERT_GT(BuildCommonGrid(a, CommonGridRule{2, false, false}), 0);
  }
};

TEST_F(SectionExtentTest, TheGroundsOwnEndsWhereverTheGridAndTheWaterReach) {
  Ground();
  const double xs[3] = {20, 60, 120}, ys[3] = {8, 9, 15};
  StorePhreaticSurface(theApp, xs, ys, 3);
  ASSERT_EQ(theApp.m_gridX[0], 20.0);
  ASSERT_EQ(theApp.m_gridX[theApp.m_gridPointCount - 1], 120.0);
  const SectionExtent e = GeneralSectionExtent(theApp);
  EXPECT_EQ(e.left, 30.0);
  EXPECT_EQ(e.right, 80.0);
  // A grid not built from the ground (its ends are not on it) is its own section.
  theApp.m_layerBoundaryX[0][2] = 81;
  EXPECT_EQ(GeneralSectionExtent(theApp).right, 120.0);
  // The simplified slope: 10 m before the toe to 20 m behind the backslope (H 6 at 45 degrees,
  // A 2, B 2).
  theApp.ResetProjectData();
  const SectionExtent s = SimplifiedSectionExtent(theApp);
  EXPECT_EQ(s.left, -10.0);
  EXPECT_NEAR(s.right, 6 + 2 + 2 + 20, 1e-9);
}

TEST(SectionLines, ALineWithinTheSectionHasItsEndsOnTheSectionsEnds) {
  const SectionExtent e{0, 10};
  const struct {
    const char* name;
    std::vector<double> x, y;
    Line want;
  } cases[] = {
      {"inside both ends", {2, 5}, {1, 4}, {{0, 1}, {2, 1}, {5, 4}, {10, 4}}},
      {"beyond both ends", {-5, 5, 15}, {0, 10, 0}, {{0, 5}, {5, 10}, {10, 5}}},
      {"points on the ends and repeated", {0, 4, 10, 10, 10}, {1, 2, 3, 3, 3}, {{0, 1}, {4, 2}, {10, 3}}},
      {"one point", {20}, {7}, {{0, 7}, {10, 7}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LineWithinSection(c.x.data(), c.y.data(), static_cast<int>(c.x.size()), e), c.want) << c.name;
  EXPECT_TRUE(LineWithinSection(nullptr, nullptr, 0, e).empty());
}

TEST(SectionLines, APolylineIsCutAtTheEndsAndJoinedAlongThem) {
  const SectionExtent e{0, 10};
  const struct {
    const char* name;
    Line line, want;
  } cases[] = {
      {"inside", {{1, 1}, {1, 1}, {5, 2}}, {{1, 1}, {5, 2}}},
      {"crossing the right end", {{5, 0}, {15, 10}}, {{5, 0}, {10, 5}}},
      // Out past the right end, down there and back: the part outside becomes a drop on the end.
      {"out and back", {{8, 4}, {20, 4}, {20, 2}, {10, 2}}, {{8, 4}, {10, 4}, {10, 2}}},
      {"a drop before the left end", {{0, 0}, {-3, 0}, {-3, -2}, {4, -2}}, {{0, 0}, {0, -2}, {4, -2}}},
      {"wholly outside", {{12, 0}, {14, 1}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ClipToSection(c.line, e), c.want) << c.name;
}

}  // namespace
