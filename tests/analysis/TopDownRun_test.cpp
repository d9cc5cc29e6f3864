// The whole Top-Down run on small general slopes with the real kernel.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/run/TopDownRun.h"
#include "analysis/TopDownTestSlope.h"
#include "app/FacingExtent.h"
#include "input/GeometryTestSupport.h"

namespace {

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
// made strong enough. The run tells no one: its caller reads the failed layer.
TEST_F(TopDownRunTest, InfeasibleLayerComesBackAsAValueWithoutAMessage) {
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
  TopDownRun run(a);
  run.TakeProjectValues();
  run.RunTopDownAnalysis();
  EXPECT_EQ(run.m_runCompleted, 0);
  EXPECT_EQ(run.m_failedLayer, 0);
  EXPECT_TRUE(MessagesShown().empty());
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
    // The largest-force circles are found whether or not the layer is feasible.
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

// One layer 2 m below level ground under a vertical seismic factor fv = 1 + 0.2 x 0.5 x 0.3:
// the run hands the pullout of every point to the application, the rear end's own point left 0.
TEST_F(TopDownRunTest, DriverCopiesThePulloutUnderTheVerticalSeismicFactor) {
  auto app = tdtest::LevelGround();
  COmvikApp& a = *app;
  tdtest::AddLayer(a, -2.0, 1.0, 5.0, 7.0);
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.2;
  a.m_khFactor = 0.5;
  a.m_kvDirection = KV_DOWN;
  a.m_kvFactorDown = 0.3;
  a.m_circleStartFrom = a.m_circleStartTo = 15.0;
  a.m_numStartPoints = 1;
  // Level ground gives the search no circle to try, so the run has no result; the pullout along
  // the layer is copied before the search all the same.
  EXPECT_FALSE(RunTopDownAnalysis(a));
  const double fv = 1.03;
  const double perMetre = 2.0 * 0.9 * 0.8 * 0.8 / 1.5 * (18.0 * fv * 2.0 * std::tan(30.0 * 0.017453292519444445) + 2.0);
  for (int k = 0; k <= 10; ++k) {
    EXPECT_NEAR(a.m_tdPointFrontPulloutRaw[0][k], 0.01 + k * 0.5 * perMetre, 1e-9);
    if (k < 10) {
      EXPECT_NEAR(a.m_tdPointRearPullout[0][k], 7.0 + (10 - k) * 0.5 * perMetre, 1e-9);
    }
  }
  EXPECT_EQ(a.m_tdPointRearPullout[0][10], 0.0);
  EXPECT_EQ(a.m_tavailX3[0], 1.0);
  EXPECT_EQ(a.m_tavailX4[0], 6.0);
  EXPECT_EQ(a.m_tavailT4[0], 0.01);
}

// Blocks (0.3 m deep, 20 kN/m3) along the whole face, the toe at point 5, the crest at point 9.
// Both layers' circles leave the face on its first segment (rise 2.5 over 2.5), less than one
// unit depth behind the toe: the quantity above is Wu x Wu x slope / 2 = 0.045, Rv = 0.9. The
// lowest layer sits on the foundation (adhesion 200), the next on a block (adhesion 10 / Fs 2).
TEST_F(TopDownRunTest, FacingQuantitiesAndTheirResistance) {
  auto bare = tdtest::TenMetreSlope();
  ConfigureRun(*bare, {1.0, 4.0});
  bare->m_soilCohesion[0] = 8.0;
  ASSERT_TRUE(RunTopDownAnalysis(*bare));

  auto app = tdtest::TenMetreSlope();
  COmvikApp& a = *app;
  ConfigureRun(a, {1.0, 4.0});
  a.m_soilCohesion[0] = 8.0;
  a.m_facingOn = 1;
  a.m_facingType = FACING_BLOCKS;
  a.m_facingUnitWeight = 20.0;
  a.m_facingUnitDepth = 0.3;
  FacingExtent extent;
  extent.firstPoint = 5;
  extent.lastPoint = 9;
  extent.segmentCount = 4;
  SetFacingExtent(a, extent);
  for (int k = 0; k < 9; ++k) a.m_facingRemovalFrom[k] = a.m_facingRemovalTo[k] = -1;
  a.m_facingFrictionBB = a.m_facingFrictionBF = 20.0;
  a.m_facingFsFrictionBB = a.m_facingFsFrictionBF = 1.0;
  a.m_facingAdhesionBF = 200.0;
  a.m_facingFsAdhesionBF = 1.0;
  a.m_facingAdhesionBB = 10.0;
  a.m_facingFsAdhesionBB = 2.0;
  ASSERT_TRUE(RunTopDownAnalysis(a));
  const double friction = 0.9 * std::tan(20.0 * 0.017453292519444445);
  EXPECT_NEAR(a.m_tdFacingVolumeAbove[0], 0.045, 1e-12);
  EXPECT_NEAR(a.m_tdFacingVolumeAbove[1], 0.045, 1e-12);
  EXPECT_NEAR(a.m_tdFacingRh[0], friction + 200.0 * 0.3, 1e-12);
  EXPECT_NEAR(a.m_tdFacingRh[1], friction + 10.0 / 2.0 * 0.3, 1e-12);
  // The facing resists: the lowest layer needs less force over its length.
  double with = 0.0, without = 0.0;
  for (int s = 0; s < 20; ++s) {
    with += a.m_tdPointForce[0][s];
    without += bare->m_tdPointForce[0][s];
  }
  EXPECT_LT(with, without);
}

}  // namespace
