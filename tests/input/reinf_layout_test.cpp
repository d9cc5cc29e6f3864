// The computations of the reinforcement layout: the layer-count rule of a single type, the front
// end of a layer on the general ground surface, the available strength of the types, and the
// rounding and cell parsing of the type tables.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/AppConstants.h"
#include "app/ReinforcementLayout.h"

namespace {

struct RuleCase {
  const char* what;
  int mode;
  int n;
  double spacing, first, height;
  int count;
  double top;  // elevation of the top layer
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class LayerCountRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LayerCountRule, CountsLayersBelowTheCrest) {
  const RuleCase& c = GetParam();
  const SingleLayerRule r = SimplifiedLayerRule(c.mode, c.n, c.spacing, c.first, c.height);
  EXPECT_EQ(r.count, c.count) << c.what;
  if (c.count > 0) {
    EXPECT_NEAR(c.first + (r.count - 1) * r.spacing, c.top, 1e-9) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerCountRule,
    ::testing::Values(
        RuleCase{"H 10, D 0.5, S 1", SPACING_FIXED, 0, 1.0, 0.5, 10.0, 10, 9.5},
        // The tenth layer would lie at 10.0, within 0.01 of the crest.
        RuleCase{"H 10, D 1, S 1", SPACING_FIXED, 0, 1.0, 1.0, 10.0, 9, 9.0},
        // 158 layers by the formula, at most 100.
        RuleCase{"H 20, D 0.3, S 0.125", SPACING_FIXED, 0, 0.125, 0.3, 20.0, 100, 0.3 + 99 * 0.125},
        RuleCase{"H 6, D 0.2, S 0.5", SPACING_FIXED, 0, 0.5, 0.2, 6.0, 12, 5.7},
        RuleCase{"H 6, D 0, S 0.5", SPACING_FIXED, 0, 0.5, 0.0, 6.0, 12, 5.5},
        RuleCase{"H 60, D 0, S 0.5", SPACING_FIXED, 0, 0.5, 0.0, 60.0, 100, 49.5},
        // Equal count: one spacing left below the crest.
        RuleCase{"n 4, H 10, D 2", SPACING_EQUAL_COUNT, 4, 0.0, 2.0, 10.0, 4, 8.0},
        RuleCase{"n 10, H 6, D 0", SPACING_EQUAL_COUNT, 10, 0.0, 0.0, 6.0, 10, 5.4},
        // The first layer within 0.01 below the crest leaves no layer.
        RuleCase{"D just below H", SPACING_FIXED, 0, 0.5, 5.995, 6.0, 0, 0}));

TEST(LayerCountRuleEdges, EqualCountGivesTwoFourSixEight) {
  const SingleLayerRule r = SimplifiedLayerRule(SPACING_EQUAL_COUNT, 4, 0, 2.0, 10.0);
  std::vector<double> z;
  for (int i = 0; i < r.count; ++i) z.push_back(2.0 + i * r.spacing);
  EXPECT_EQ(z, (std::vector<double>{2, 4, 6, 8}));
}

TEST(LayerCountRuleEdges, SpacingOfZeroCannotDivide) {
  // A spacing below its field range reaches the lengths dialog and the view: no division by 0.
  EXPECT_EQ(SimplifiedLayerRule(SPACING_FIXED, 0, 0.0, 0.2, 6.0).count, 100);
  EXPECT_EQ(SimplifiedLayerRule(SPACING_FIXED, 0, 0.0, 7.0, 6.0).count, 0);
  // An equal count outside 1..100 is cut into it.
  EXPECT_EQ(SimplifiedLayerRule(SPACING_EQUAL_COUNT, 0, 0.0, 0.0, 6.0).count, 1);
  EXPECT_EQ(SimplifiedLayerRule(SPACING_EQUAL_COUNT, 250, 0.0, 0.0, 6.0).count, 100);
  EXPECT_EQ(GeneralLayerRule(0, 1.0).count, 1);
  EXPECT_EQ(GeneralLayerRule(150, 1.0).count, 100);
}

TEST(LayerFrontEnd, GroundRisingThroughTwoPointsGivesTheWorkedFrontEnds) {
  // Toe at (0, 0), ground through (2, 1) and (4, 4); layers at 0.5, 1.5 and 2.5.
  const double x[] = {-5, 0, 2, 4, 10};
  const double y[] = {0, 0, 1, 4, 4};
  double front = 0;
  ASSERT_TRUE(FindLayerFrontX(x, y, 5, 1, 0.5, &front));
  EXPECT_NEAR(front, 1.0, 1e-12);
  ASSERT_TRUE(FindLayerFrontX(x, y, 5, 1, 1.5, &front));
  EXPECT_NEAR(front, 2.0 + 2.0 / 6.0, 1e-12);  // 2.33
  ASSERT_TRUE(FindLayerFrontX(x, y, 5, 1, 2.5, &front));
  EXPECT_NEAR(front, 3.0, 1e-12);
  // Above the highest point no segment matches; a flat stretch never matches.
  EXPECT_FALSE(FindLayerFrontX(x, y, 5, 1, 4.5, &front));
  EXPECT_FALSE(FindLayerFrontX(x, y, 5, 1, 4.0, &front));
  // A layer at a grid point's height starts at that point.
  ASSERT_TRUE(FindLayerFrontX(x, y, 5, 1, 1.0, &front));
  EXPECT_NEAR(front, 2.0, 1e-12);
}

TEST(LayerFrontEnd, FallingSegmentsAreNeverMatched) {
  const double x[] = {0, 1, 2, 3};
  const double y[] = {0, -1, 2, 1};
  double front = 0;
  ASSERT_TRUE(FindLayerFrontX(x, y, 4, 0, 0.5, &front));  // only on the rising stretch 1..2
  EXPECT_NEAR(front, 1.0 + 1.5 / 3.0, 1e-12);
}

TEST(TypeStrength, GeosyntheticAndMetallicAvailableResistance) {
  EXPECT_NEAR(GeoLongTermStrength(100, 1.2, 1.1, 1.67, 1.0, 1.0), 100 / (1.2 * 1.1 * 1.67), 1e-12);
  EXPECT_EQ(GeoLongTermStrength(100, 0, 1, 1, 1, 1), 0.0);
  // The default metal mat: 450 x 100 x 0.45 / (2.08 x 450 x 1.0) = 21.63 kN/m.
  EXPECT_NEAR(MetalAvailableStrength(450, 100, 450, 2.08, 1.0, 0.45), 21.634615, 1e-6);
  EXPECT_NEAR(MetalAvailableStrength(450, 100, 450, 2.08, 1.0, 0.45) * 68.519, 1482.38, 0.01);
  EXPECT_EQ(MetalAvailableStrength(450, 100, 0, 2.08, 1.0, 0.45), 0.0);
  EXPECT_EQ(MetalAvailableStrength(450, 100, 450, 2.08, 0.0, 0.45), 0.0);  // RFa 0 cannot divide
}

TEST(TypeTableValues, TruncateReloadAndCellParsing) {
  EXPECT_DOUBLE_EQ(TruncateToThousandths(0.39370), 0.394);
  EXPECT_DOUBLE_EQ(TruncateToThousandths(12.3456), 12.346);
  EXPECT_DOUBLE_EQ(ReloadRounded(1.6699999570846558), static_cast<double>(1.67f));
  // The database table reads its cells in single precision (typed cells elsewhere: double).
  EXPECT_EQ(ParseCellFloat("1.67"), 1.6699999570846558);
  EXPECT_EQ(ParseCellFloat("  2.5abc"), 2.5);
  EXPECT_EQ(ParseCellFloat("abc"), 0.0);
  EXPECT_EQ(ParseCellFloat(""), 0.0);
  EXPECT_EQ(ParseCellInt(" 7"), 7);
  EXPECT_EQ(ParseCellInt("x"), 0);
  EXPECT_EQ(ShownTypeName(CString(L'a', 40)).GetLength(), 30);
  EXPECT_TRUE(IsUnusedTypeName(""));
  EXPECT_TRUE(IsUnusedTypeName("      "));
  EXPECT_FALSE(IsUnusedTypeName("       "));
  EXPECT_FALSE(IsUnusedTypeName(" a"));
}

}  // namespace
