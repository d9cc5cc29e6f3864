// The per-layer results derived from the recorded forces, as tables of cases.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/run/TopDownDerived.h"
#include "app/OmvikApp.h"

namespace {

TEST(TopDownDerived, SmoothingLiftsStrictDipsOnly) {
  struct Case {
    std::vector<double> in, out;
  };
  // The expected values fit lifting a strict dip to the mean of its neighbours: in the fourth case
  // each 1 becomes (4 + 2) / 2 = 3, and only then is the 2 a dip between two 3s, so a single sweep
  // in either direction would leave it.
  const Case cases[] = {
      {{4, 1, 4}, {4, 4, 4}},
      {{4, 4, 4}, {4, 4, 4}},
      {{4, 1, 1, 4}, {4, 1, 1, 4}},        // a flat dip is no strict dip
      {{4, 1, 2, 1, 4}, {4, 3, 3, 3, 4}},  // in place: a lifted value takes part at once
      {{1, 2, 3}, {1, 2, 3}},
      {{3, 0, 5, 0, 3}, {3, 4, 5, 4, 3}},
  };
  for (const Case& c : cases) {
    std::vector<double> t = c.in;
    SmoothTopDownTension(t.data(), static_cast<int>(t.size()));
    for (size_t j = 0; j < t.size(); ++j) EXPECT_DOUBLE_EQ(t[j], c.out[j]) << "point " << j;
  }
}

TEST(TopDownDerived, ConnectionLoadIsTheSmallestTenthThatCoversEveryPoint) {
  struct Case {
    std::vector<double> front, tension;
    double to;
  };
  // The load must make up the largest shortfall of front resistance: 1.25 - 1.0 = 0.25 rounds up
  // to three tenths, written as a sum because the comparison is exact. Equality counts as covered,
  // hence 0 in the second case.
  const Case cases[] = {
      {{2.0, 1.0, 3.0}, {1.0, 1.25, 2.0}, 0.1 + 0.1 + 0.1},
      {{2.0, 2.0}, {1.0, 2.0}, 0.0},
      {{0.0, 0.0}, {0.0, 0.05}, 0.1},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.front.size());
    EXPECT_EQ(TopDownConnectionLoad(c.front.data(), c.tension.data(), n), c.to);
  }
}

// Two layers of different types, so that a mix-up of their coverage ratios shows: 0.5 doubles
// layer 0's values per unit width, 1.0 leaves layer 1's unchanged. Position and angle differ at
// each point and so identify the one chosen.
class DerivedResults : public ::testing::Test {
 protected:
  void SetUp() override {
    a.ResetProjectData();
    a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
    a.m_numReinfLayers = 2;
    a.m_topDownPointsPerLayer = 4;
    a.m_reinfTypeIndex[0] = 0;
    a.m_reinfTypeIndex[1] = 1;
    a.m_geoCoverageRatio[0] = 0.5;
    a.m_geoCoverageRatio[1] = 1.0;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 4; ++j) {
        a.m_tdPointX[i][j] = 1.0 + j;
        a.m_tdPointCircleAngle[i][j] = -10.0 * j;
        a.m_tdPointFrontPulloutRaw[i][j] = 10.0;
      }
  }
  COmvikApp a;
};

TEST_F(DerivedResults, TensionPerUnitWidthTmaxAndItsPoint) {
  const double force0[4] = {0.01, 1.0, 0.5, 0.0};
  const double force1[4] = {0.0, 2.0, 2.0, 0.0};  // a tie: the later point
  std::copy(force0, force0 + 4, a.m_tdPointForce[0]);
  std::copy(force1, force1 + 4, a.m_tdPointForce[1]);
  const TopDownLayerMaxima m = DeriveTopDownResults(a);
  EXPECT_EQ(m.layerCount, 2);
  // Layer 0: 0.02, 2, 1, 0 per unit width; the first point takes the second's value.
  EXPECT_DOUBLE_EQ(a.m_tdPointTension[0][0], 2.0);
  EXPECT_DOUBLE_EQ(a.m_tdPointTension[0][2], 1.0);
  EXPECT_DOUBLE_EQ(a.m_tdPointFrontPullout[0][1], 20.0);
  EXPECT_DOUBLE_EQ(a.m_tdTmax[0], 2.0);
  EXPECT_DOUBLE_EQ(a.m_tdTmaxX[0], 2.0);  // the tie between points 0 and 1
  EXPECT_DOUBLE_EQ(a.m_tdTmaxCircleAngle[0], -10.0);
  EXPECT_DOUBLE_EQ(a.m_tdTmax[1], 2.0);
  EXPECT_DOUBLE_EQ(a.m_tdTmaxX[1], 3.0);
  EXPECT_DOUBLE_EQ(m.maxTmax, 2.0);
  // The front resistance of 20 exceeds the tension of 2 everywhere, so no connection load is
  // needed.
  EXPECT_EQ(a.m_tdTo[0], 0.0);
}

TEST_F(DerivedResults, LayerWithoutForcesGetsTheLastPointAndNoCoverageGivesZeros) {
  a.m_geoCoverageRatio[0] = 0.0;
  a.m_tdPointForce[0][1] = 5.0;
  const TopDownLayerMaxima m = DeriveTopDownResults(a);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(a.m_tdPointTension[0][j], 0.0);
    EXPECT_EQ(a.m_tdPointFrontPullout[0][j], 0.0);
  }
  EXPECT_EQ(a.m_tdTmax[1], 0.0);
  // All four tensions tie at zero, and the later point wins a tie.
  EXPECT_EQ(a.m_tdTmaxX[1], 4.0);
  EXPECT_EQ(m.maxTmax, 0.0);
}

TEST_F(DerivedResults, DerivingAgainGivesTheSameValuesAndNoReinforcementNoMaxima) {
  a.m_tdPointForce[0][1] = 3.0;
  a.m_tdPointForce[0][2] = 1.0;
  DeriveTopDownResults(a);
  const double t = a.m_tdTmax[0], to = a.m_tdTo[0];
  // The second run must start from the recorded forces again: 3 / 0.5 gives 6, and scaling them in
  // place would make it 12.
  DeriveTopDownResults(a);
  EXPECT_EQ(a.m_tdTmax[0], t);
  EXPECT_EQ(a.m_tdTo[0], to);
  // The layer count stays 2, so the choice alone must empty the maxima.
  a.m_reinforcementChoice = REINF_NONE;
  EXPECT_EQ(DeriveTopDownResults(a).layerCount, 0);
}

}  // namespace
