// The whole Top-Down run on small general slopes with the real kernel.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/TopDownRun.h"
#include "analysis/TopDownTestSlope.h"
#include "input/GeometryTestSupport.h"

namespace {

using geometry_test::ExpectNumbered;
using geometry_test::MessagesShown;

// The 10 m slope with layers at the given elevations, fronts on the face, 7 m long, rear
// pullout 5; 21 points per layer; three entry points from x = 12 to 20; target Fs 1.3.
void ConfigureRun(COmvikApp& a, std::initializer_list<double> elevations) {
  a.m_soilCohesion[0] = 5.0;
  a.m_numReinfLayers = 0;
  for (const double e : elevations) tdtest::AddLayer(a, e, e, 7.0, 5.0);
  a.m_topDownPointsPerLayer = 21;
  a.m_numStartPoints = 3;
  a.m_circleStartFrom = 12.0;
  a.m_circleStartTo = 20.0;
  a.m_circleExitFrom = a.m_circleExitTo = 0.0;
}

class TopDownRunTest : public geometry_test::FreshProject {};

TEST_F(TopDownRunTest, FeasibleRunCompletesQuietlyAndDerivesItsResults) {
  auto app = tdtest::TenMetreSlope();
  ConfigureRun(*app, {1.0, 4.0, 7.0});
  TopDownRun run(*app);
  int pumps = 0;
  CString progress;
  run.m_onPump = [&] { ++pumps; };
  run.m_onProgress = [&](const CString& t) { progress = t; };
  run.TakeProjectValues();
  run.RunTopDownAnalysis();
  EXPECT_EQ(run.m_runCompleted, 1);
  EXPECT_EQ(run.m_failedLayer, -1);
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(progress, "*1*1*1");
  const COmvikApp& a = *app;
  double largest = 0.0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "layer " << i);
    for (int s = 0; s < 21; ++s) {
      // Forces never exceed the pullout behind the cut.
      if (s < 20) {
        EXPECT_LE(a.m_tdPointForce[i][s], a.m_tdPointRearPullout[i][s] + 1e-12);
      }
      EXPECT_NEAR(a.m_tdPointX[i][s], a.m_reinfFrontX[i] + s * 0.35, 1e-12);
    }
    EXPECT_EQ(a.m_tdPointRearPullout[i][20], 0.0);
    EXPECT_LE(a.m_tdPointForce[i][0], 0.011);
    largest = std::max(largest, a.m_tdTmax[i]);
    // Derived by the run: Tmax is the largest smoothed tension per unit width.
    EXPECT_GE(a.m_tdTmax[i], a.m_tdPointForce[i][5] / 0.8 - 1e-12);
  }
  EXPECT_GT(largest, 0.0);
  EXPECT_EQ(a.m_rotCritFs, FS_NO_RESULT);
  EXPECT_EQ(a.m_rotBestFs[3], FS_BEST_INIT + 3);
}

// Layers too short and too weakly held for the target: the lowest layer's circles cannot be
// made strong enough.
TEST_F(TopDownRunTest, InfeasibleLayerShowsError1280WithItsNumber) {
  auto app = tdtest::TenMetreSlope();
  ConfigureRun(*app, {1.0, 4.0});
  COmvikApp& a = *app;
  a.m_soilCohesion[0] = 0.0;
  a.m_soilFrictionAngle[0] = 20.0;
  a.m_pulloutSafetyFactor = 1000.0;
  for (int i = 0; i < 2; ++i) {
    a.m_reinfLength[i] = 0.5;
    a.m_reinfTableRearPullout[i] = 0.0;
  }
  a.m_tdTargetFs = 2.0;
  ExpectNumbered("Error No.1280", "layers above layer #1.");
  TopDownRun run(a);
  run.TakeProjectValues();
  run.RunTopDownAnalysis();
  EXPECT_EQ(run.m_runCompleted, 0);
  EXPECT_EQ(run.m_failedLayer, 0);
  EXPECT_GT(run.m_kernelEvaluations, 124000);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(a.m_tdTmaxRearLimited[i], 0);
}

// A lowest layer within 0.1 of the toe is analysed 0.1 above it; two such layers at 0.05 and
// 0.1. The circles of the next layer up leave the face 0.05 above that level.
TEST_F(TopDownRunTest, LayersAtTheToeAreLiftedForTheKernel) {
  struct Case {
    std::initializer_list<double> elevations;
    int layer;
    double exitY;
  };
  for (const Case& c : {Case{{0.0, 4.0}, 1, 0.15}, Case{{0.0, 0.05, 4.0}, 2, 0.15},
                        Case{{0.2, 4.0}, 1, 0.25}}) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer);
    auto app = tdtest::TenMetreSlope();
    ConfigureRun(*app, c.elevations);
    app->m_soilCohesion[0] = 10.0;
    TopDownRun run(*app);
    run.m_onInfeasible = [](int) {};  // the largest-force circles are found either way
    run.TakeProjectValues();
    run.RunTopDownAnalysis();
    ASSERT_GT(app->m_tdTmax[c.layer], 0.011);
    EXPECT_NEAR(app->m_tdTmaxCircleYDown[c.layer], c.exitY, 1e-12);
  }
}

TEST_F(TopDownRunTest, SecondRunLeavesNothingOfTheFirstAndLayersBelowTheToeStayOutOfTheLayout) {
  auto app = tdtest::TenMetreSlope();
  COmvikApp& a = *app;
  ConfigureRun(a, {1.0, 4.0, 7.0});
  ASSERT_TRUE(RunTopDownAnalysis(a));
  ASSERT_GT(a.m_tdTmax[2], 0.0);
  ConfigureRun(a, {1.0});
  a.m_hasLayersBelowToe = 1;
  a.m_numBelowToeLayers = 1;
  a.m_belowToeDepth[0] = 1.0;
  a.m_belowToeFrontX[0] = 12.0;
  a.m_belowToeLength[0] = 4.0;
  a.m_belowToeType[0] = 2;
  const int typeBefore = a.m_reinfTypeIndex[1];
  const double lengthBefore = a.m_reinfLength[1];
  ASSERT_TRUE(RunTopDownAnalysis(a));
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "layer " << i);
    for (int s = 0; s < 21; ++s) {
      EXPECT_EQ(a.m_tdPointForce[i][s], 0.0);
      EXPECT_EQ(a.m_tdPointX[i][s], 0.0);
      EXPECT_EQ(a.m_tdPointCircleAngle[i][s], 90.0);
      EXPECT_EQ(a.m_tdPointTension[i][s], 0.0);
      EXPECT_EQ(a.m_tdPointFrontPullout[i][s], 0.0);
    }
    EXPECT_EQ(a.m_tdTmax[i], 0.0);
    EXPECT_EQ(a.m_tdTo[i], 0.0);
    EXPECT_EQ(a.m_tdTmaxCircleRadius[i], 0.0);
  }
  // The layer below the toe had its pullout computed in the run's own copy.
  EXPECT_GT(a.m_tdPointRearPullout[1][0], 0.0);
  EXPECT_EQ(a.m_reinfTypeIndex[1], typeBefore);
  EXPECT_EQ(a.m_reinfLength[1], lengthBefore);
}

// phi = 0: for the circle that gave a layer its largest force, the moment balance
// F = c R L / (D - T (yc - yr)) at the target gives T, with the arc length L and the driving
// moment D of the sliding mass integrated here in thin vertical strips.
TEST_F(TopDownRunTest, RecordedForceMeetsTheHandMomentBalanceOfItsCircle) {
  auto app = tdtest::TenMetreSlope();
  COmvikApp& a = *app;
  ConfigureRun(a, {4.0});
  a.m_soilFrictionAngle[0] = 0.0;
  a.m_soilCohesion[0] = 20.0;
  a.m_reinfTableRearPullout[0] = 1.0e5;
  a.m_tdTargetFs = 1.0;
  ASSERT_TRUE(RunTopDownAnalysis(a));
  const double xc = a.m_tdTmaxCircleXc[0], yc = a.m_tdTmaxCircleYc[0], r = a.m_tdTmaxCircleRadius[0];
  const double t = a.m_tdPointForce[0][a.m_tdTmaxPointIndex[0]];
  ASSERT_GT(t, 1.0);
  auto ground = [](double x) { return std::clamp(x, 0.0, 10.0); };
  auto arc = [&](double x) { return yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0)); };
  // The sliding mass: where the arc lies below the ground.
  double d = 0.0, lo = 1e9, hi = -1e9;
  const int strips = 200000;
  const double x0 = xc - r, dx = 2.0 * r / strips;
  for (int k = 0; k < strips; ++k) {
    const double x = x0 + (k + 0.5) * dx;
    const double h = ground(x) - arc(x);
    if (h <= 0.0) continue;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
    d += 18.0 * h * dx * (x - xc);
  }
  const double a1 = std::asin((lo - xc) / r), a2 = std::asin((hi - xc) / r);
  const double length = r * (a2 - a1);
  const double hand = (d - 20.0 * r * length / 1.0) / (yc - 4.0);
  // The kernel cuts the mass into about 50 slices: a fraction of a percent of the driving
  // moment, over the lever arm.
  EXPECT_NEAR(t, hand, 0.005 * d / (yc - 4.0)) << "D " << d << " L " << length;
}

}  // namespace
