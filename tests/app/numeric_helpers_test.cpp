#include <gtest/gtest.h>

#include <memory>

#include "app/DataHomeGuard.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace {

struct DecimalsCase {
  double value;
  int decimals;
  double expected;
};

TEST(RoundToDecimals, RoundsHalfAwayFromZeroWithASinglePrecisionHalfStep) {
  const DecimalsCase cases[] = {
      // 0.125 + 0.004999999888 = 0.129999999888, x 100 truncates to 12: the single-precision
      // half step falls short of the exact half.
      {0.125, 2, 0.12},
      {-0.125, 2, -0.12},
      // 0.15 + 0.0500000007 = 0.2000000007, x 10 truncates to 2.
      {0.15, 1, 0.2},
      // A count of 0 (or any count other than 1 to 3) rounds to a whole number; 0.5 is exact.
      {2.5, 0, 3.0},
      {-2.5, 0, -3.0},
      {2.4, 7, 2.0},
      // 1.23456 + 0.0005000000237 = 1.2350600000237, x 1000 truncates to 1235.
      {1.23456, 3, 1.235},
      {-1.23456, 3, -1.235},
      {0.0, 2, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
}

TEST(RoundToDecimals, StaysDefinedBeyondThe32BitRange) {
  // 3e9 x 100 does not fit a 32-bit integer; the truncation still gives the value itself.
  EXPECT_DOUBLE_EQ(RoundToDecimals(3.0e9, 2), 3.0e9);
  EXPECT_DOUBLE_EQ(RoundToDecimals(-3.0e9, 2), -3.0e9);
}

class AppNumericHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    app = std::make_unique<COmvikApp>();
  }
  void TearDown() override { app.reset(); }
  ScratchDataHome home;
  std::unique_ptr<COmvikApp> app;
};

struct DisplayCase {
  int unitSystem;
  int precision;
  double value;
  double expected;
};

TEST_F(AppNumericHelpers, RoundToDisplayPrecisionSnapsToTheStepOfUnitsAndPrecision) {
  const DisplayCase cases[] = {
      // SI: steps 0.5, 0.1, 0.01. (1.25 + 0.25) x 2 = 3 -> 1.5; (1.25 + 0.05) x 10 = 13 -> 1.3;
      // (1.25 + 0.005) x 100 = 125.5 -> 125 -> 1.25.
      {UNITS_SI, PRECISION_COARSE, 1.25, 1.5},
      {UNITS_SI, PRECISION_MEDIUM, 1.25, 1.3},
      {UNITS_SI, PRECISION_FINE, 1.25, 1.25},
      // English: steps 1.0, 0.5, 0.1. (1.25 + 0.5) x 1 = 1.75 -> 1; (1.25 + 0.25) x 2 = 3 -> 1.5;
      // (1.25 + 0.05) x 10 = 13 -> 1.3.
      {UNITS_ENGLISH, PRECISION_COARSE, 1.25, 1.0},
      {UNITS_ENGLISH, PRECISION_MEDIUM, 1.25, 1.5},
      {UNITS_ENGLISH, PRECISION_FINE, 1.25, 1.3},
      // Negative values mirror the positive ones.
      {UNITS_SI, PRECISION_COARSE, -1.25, -1.5},
      {UNITS_SI, PRECISION_MEDIUM, -1.25, -1.3},
      {UNITS_ENGLISH, PRECISION_COARSE, -1.25, -1.0},
      // Below the half step: to the step beneath.
      {UNITS_SI, PRECISION_COARSE, 1.2, 1.0},
      {UNITS_ENGLISH, PRECISION_MEDIUM, 2.74, 2.5},
      // Any other precision leaves the value as it is.
      {UNITS_SI, 3, 1.2345, 1.2345},
      {UNITS_ENGLISH, -1, -7.77, -7.77},
  };
  for (const auto& c : cases) {
    app->m_unitSystem = c.unitSystem;
    app->m_displayPrecision = c.precision;
    EXPECT_DOUBLE_EQ(app->RoundToDisplayPrecision(c.value), c.expected)
        << "units " << c.unitSystem << ", precision " << c.precision << ", value " << c.value;
  }
}

TEST_F(AppNumericHelpers, GetColorComponentSplitsRedGreenAndBlue) {
  const COLORREF colour = RGB(255, 128, 64);
  EXPECT_EQ(app->GetColorComponent(1, colour), 255);
  EXPECT_EQ(app->GetColorComponent(2, colour), 128);
  EXPECT_EQ(app->GetColorComponent(3, colour), 64);
  EXPECT_EQ(app->GetColorComponent(4, colour), 0);
  EXPECT_EQ(app->GetColorComponent(0, colour), 0);
  EXPECT_EQ(app->GetColorComponent(3, RGB(0, 0, 255)), 255);
  EXPECT_EQ(app->GetColorComponent(1, RGB(0, 0, 255)), 0);
}

struct GroundCase {
  double x;
  double expected;
};

TEST(InterpolateGroundElevation, LinearBetweenGridPointsAndHeldBeyondBothEnds) {
  const double gridX[] = {0.0, 10.0, 20.0};
  const double groundY[] = {5.0, 7.0, 3.0};
  const GroundCase cases[] = {
      {5.0, 6.0},    // halfway between 5 and 7
      {10.0, 7.0},   // exactly at a grid abscissa: that point's elevation
      {15.0, 5.0},   // halfway between 7 and 3
      {0.0, 5.0},    // the first abscissa
      {20.0, 3.0},   // at the last abscissa: the last elevation
      {25.0, 3.0},   // beyond it
      {-5.0, 5.0},   // left of the first abscissa: held at the first elevation
      {-1e9, 5.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(InterpolateGroundElevation(c.x, 3, gridX, groundY), c.expected) << c.x;
}

TEST(InterpolateGroundElevation, AnEmptyGridGivesZero) {
  const double gridX[] = {10.0};
  const double groundY[] = {4.0};
  EXPECT_EQ(InterpolateGroundElevation(5.0, 0, gridX, groundY), 0.0);
  EXPECT_EQ(InterpolateGroundElevation(5.0, 0, nullptr, nullptr), 0.0);
}

TEST(InterpolateGroundElevation, ANearlyVerticalStepUsesTheSmallestSpan) {
  // Between 10 and 10.00005 the span is floored at 0.0001:
  // 2 - (2 - 1) x (10.00005 - 10.00002) / 0.0001 = 2 - 0.3 = 1.7.
  const double gridX[] = {0.0, 10.0, 10.00005, 20.0};
  const double groundY[] = {0.0, 1.0, 2.0, 3.0};
  EXPECT_NEAR(InterpolateGroundElevation(10.00002, 4, gridX, groundY), 1.7, 1e-9);
}

TEST_F(AppNumericHelpers, InterpolateGroundElevationReadsTheCommonGridOfTheApp) {
  // Default grid: 6 points at 100, 110, ... 150, ground 120 up to index 3, 125 after.
  EXPECT_DOUBLE_EQ(InterpolateGroundElevation(*app, 135.0), 122.5);  // 125 - 5 x 5 / 10
  EXPECT_DOUBLE_EQ(InterpolateGroundElevation(*app, 110.0), 120.0);
  EXPECT_DOUBLE_EQ(InterpolateGroundElevation(*app, 150.0), 125.0);
  // Only m_gridPointCount abscissas count: 160 is a grid entry, but beyond the sixth.
  EXPECT_DOUBLE_EQ(InterpolateGroundElevation(*app, 165.0), 125.0);
  EXPECT_DOUBLE_EQ(InterpolateGroundElevation(*app, 90.0), 120.0);
  app->m_gridPointCount = 0;
  EXPECT_EQ(InterpolateGroundElevation(*app, 120.0), 0.0);
}

}  // namespace

TEST(LevelLineAcross, PointsBeyondAnEndStandWhereTheLineMeetsIt) {
  using Line = std::vector<std::pair<double, double>>;
  const double x[3] = {-4, 2, 8}, y[3] = {0, 3, 6};
  const struct {
    double left, right;
    Line want;
  } cases[] = {
      {-10, 10, {{-10, 0}, {-4, 0}, {2, 3}, {8, 6}, {10, 6}}},
      {0, 10, {{0, 2}, {0, 2}, {2, 3}, {8, 6}, {10, 6}}},
      {-10, 4, {{-10, 0}, {-4, 0}, {2, 3}, {4, 4}, {4, 4}}},
  };
  for (const auto& c : cases) {
    const Line got = LevelLineAcross(x, y, 3, c.left, c.right);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, c.want[i].first, 1e-12) << c.left << ".." << c.right << " point " << i;
      EXPECT_NEAR(got[i].second, c.want[i].second, 1e-12) << c.left << ".." << c.right << " point " << i;
    }
  }
  EXPECT_TRUE(LevelLineAcross(x, y, 0, -10, 10).empty());
}
