// The search for the seismic yield coefficient: its walk over kh on stand-in evaluations, on the
// Spencer solver over a dry planar block (where Kh_y = tan(phi - alpha)), and over a whole
// reinforced slope, which leaves the two-part store as the run left it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "SpencerTestWedge.h"
#include "TranslationalTestSlope.h"
#include "analysis/run/TranslationalRun.h"

namespace {

// Each row scripts a factor of safety as a function of kh, so the walk's path can be checked
// without a solver. The layer flag picks level 3 or level -1, the latter standing for the
// foundation.
struct WalkCase {
  const char* what;
  std::function<double(double)> fs;
  bool layer;
  double expected;                  // Kh_y or a marker
  std::vector<double> trialsStart;  // the first coefficients tried
};

TEST(KhySearch, WalkStepsAndMarkers) {
  // A factor from 0.993 up to 1 ends the walk with the current kh. In the climbing row, kh =
  // -0.046 still gives 1.0015, while -0.045 gives 0.9985 and is the answer. A factor that jumps
  // past that band gives a marker instead.
  const WalkCase cases[] = {
      {"just below 1 at kh 0", [](double) { return 0.995; }, true, 0.0, {0.0}},
      {"below 0.993 at kh 0 and after the back-off", [](double) { return 0.98; }, true, KHY_UNSET,
       {0.0, -0.048}},
      {"below 0.993 at kh 0, then climbing in fine steps",
       [](double kh) { return kh == 0.0 ? 0.98 : 1.0 + (-0.0455 - kh) * 3.0; }, true, -0.045,
       {0.0, -0.048, -0.047, -0.046, -0.045}},
      {"a coarse step from 1.2 to below 0.993 backs off to 0.002 after the last good one",
       [](double kh) { return kh < 0.12 ? 1.2 : 0.5; }, true, KHY_UNSET,
       {0.0, 0.05, 0.1, 0.15, 0.102, 0.103}},
      {"a step of 0.01 from 1.05 to below 0.993 finds nothing",
       [](double kh) { return kh < 0.055 ? 1.05 : 0.9; }, true, KHY_UNSET,
       {0.0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06}},
      {"no feasible wedge", [](double) { return FS_NO_RESULT; }, true, FS_NO_RESULT, {0.0}},
      {"a layer left out", [](double) { return FS_NOT_ANALYSED; }, true, FS_NOT_ANALYSED, {0.0}},
      {"the foundation never left out", [](double) { return FS_NOT_ANALYSED; }, false,
       FS_NO_RESULT, {0.0}},
  };
  for (const WalkCase& cs : cases) {
    SCOPED_TRACE(cs.what);
    std::vector<double> tried;
    const double k =
        TranslationalRun::YieldCoefficientWalk(cs.layer ? 3 : -1, [&](int level, double kh) {
          EXPECT_EQ(level, cs.layer ? 3 : -1);
          tried.push_back(kh);
          return cs.fs(kh);
        });
    EXPECT_NEAR(k, cs.expected, 1e-9);
    // The walk may go on after the listed trials, as in the back-off to 0.102, which climbs in
    // steps of 0.001 until about 0.12. The size is asserted first because the loop below indexes
    // the recorded trials.
    ASSERT_GE(tried.size(), cs.trialsStart.size());
    for (size_t i = 0; i < cs.trialsStart.size(); ++i) EXPECT_NEAR(tried[i], cs.trialsStart[i], 1e-9);
  }
}

TEST(KhySearch, FactorAlwaysAboveOneStopsPastTwo) {
  int trials = 0;
  const double k = TranslationalRun::YieldCoefficientWalk(0, [&](int, double) {
    ++trials;
    return 3.0;
  });
  // One trial at kh = 0 plus forty steps of 0.05 reach 2. The summed steps land a rounding error
  // above it, hence the two tight bounds on k.
  EXPECT_EQ(trials, 41);
  EXPECT_GT(k, 2.0);
  EXPECT_LT(k, 2.0 + 1e-9);
}

// F(kh) of a dry cohesionless planar block is (cos a - kh sin a) tan phi / (sin a + kh cos a),
// which falls to 1 at kh = tan(phi - a).
TEST(KhySearch, DryPlanarBlockYieldsAtTanOfPhiMinusAlpha) {
  for (const double alpha : {30.0, 35.0}) {
    for (const double phi : {38.0, 45.0}) {
      SCOPED_TRACE(::testing::Message() << "alpha " << alpha << " phi " << phi);
      spencertest::Solver s(70.0);
      // The slip line rises at alpha from the origin to the wedge height, and zero cohesion leaves
      // friction alone to resist, as the closed form requires.
      s.Wedge({{-spencertest::kHeight / std::tan(alpha * spencertest::kDeg), spencertest::kHeight},
               {0.0, 0.0}},
              0.0, phi);
      std::vector<double> tried;
      const double k = TranslationalRun::YieldCoefficientWalk(0, [&](int, double kh) {
        tried.push_back(kh);
        // The coefficient has to be in the solver's run before Solve, or the factor would belong
        // to the previous trial.
        s.run->kh = kh;
        const SpencerOutput& o = s.Solve();
        return o.status == SPENCER_CONVERGED ? o.fs : FS_REJECTED;
      });
      const double exact = std::tan((phi - alpha) * DEGREES_TO_RADIANS);
      // A result of 2 or more would mean that the walk ran out without meeting a factor of 1.
      ASSERT_LT(k, 2.0);
      ASSERT_GE(tried.size(), 2u);
      // The walk stops at the first trial past the crossing, so the exact value must lie between
      // the last two trials, give or take 1e-3.
      const double lastStep = tried[tried.size() - 1] - tried[tried.size() - 2];
      EXPECT_LE(exact, k + 1e-3);
      EXPECT_GE(exact, k - lastStep - 1e-3);
    }
  }
}

TEST(KhySearch, WholeSearchLeavesTheTwoPartStoreAsTheRunLeftIt) {
  auto app = transtest::ReinforcedSlope(3, 3);
  COmvikApp& a = *app;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.1;
  a.m_khFactor = 1.0;
  a.m_kvFactorDown = 0.0;
  a.m_dsSlidingOption = 1;
  a.m_dsSlidingLayerOn[0] = a.m_dsSlidingLayerOn[2] = 1;
  a.m_dsSlidingLayerOn[1] = 0;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  const int count = a.m_dsWedgeCount;
  const double fs0 = a.m_dsWedgeFs[count - 1], x0 = a.m_dsWedgeX3[count - 1];
  const double layerFs = a.m_dsLayerFs[0];
  // Changed after the run on purpose: the search must bring back the 75 degrees the run used, not
  // keep this 50.
  a.m_dsTrialZetaFrom[0] = 50.0;

  RunYieldCoefficientSearch(a);
  EXPECT_EQ(a.m_dsWedgeCount, count);
  EXPECT_EQ(a.m_dsWedgeFs[count - 1], fs0);
  EXPECT_EQ(a.m_dsWedgeX3[count - 1], x0);
  EXPECT_EQ(a.m_dsLayerFs[0], layerFs);
  EXPECT_EQ(a.m_dsTrialZetaFrom[0], 75.0);
  // Layers 0 and 2 are switched on for sliding; slot 100 lies apart from the layers and is
  // searched too.
  for (int i : {0, 2, 100}) {
    SCOPED_TRACE(i);
    const double k = a.m_khyCaptured[i];
    EXPECT_GT(k, 0.0);
    EXPECT_LT(k, 2.0);
  }
  EXPECT_EQ(a.m_khyCaptured[1], FS_NOT_ANALYSED);
  // Only three layers exist, so the slots between them and 100 stay at zero.
  for (int i = 3; i < 100; ++i) EXPECT_EQ(a.m_khyCaptured[i], 0.0);

  // Without seismic loading nothing is searched.
  a.m_seismicChoice = SEISMIC_NO;
  // An arbitrary value that survives only if the search returns without writing its results.
  a.m_khyCaptured[0] = 0.777;
  RunYieldCoefficientSearch(a);
  EXPECT_EQ(a.m_khyCaptured[0], 0.777);
}

}  // namespace
