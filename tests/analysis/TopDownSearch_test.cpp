// The required-force search, driven by stand-in kernels whose factor of safety is known in
// closed form, and its circles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/run/TopDownPullout.h"
#include "analysis/run/TopDownSearch.h"
#include "analysis/TopDownTestSlope.h"

namespace {

constexpr double kDeg = 0.017453292519444445;

// The 10 m slope with `count` layers 7 m long: layer i at elevation 2 + 3 i, its front on the
// face; rear pullout far above any force; one entry point at x = 15.
struct SearchCase {
  std::unique_ptr<COmvikApp> app = tdtest::TenMetreSlope();
  TopDownLayers layers;
  double kernelY[100]{};
  explicit SearchCase(int count) {
    COmvikApp& a = *app;
    layers.count = layers.aboveToe = count;
    for (int i = 0; i < count; ++i) {
      layers.elevation[i] = kernelY[i] = 2.0 + 3.0 * i;
      layers.frontX[i] = layers.elevation[i];
      layers.length[i] = 7.0;
    }
    for (auto& row : a.m_tdPointRearPullout)
      for (double& v : row) v = 1.0e6;
    a.m_numStartPoints = 1;
  }
  std::unique_ptr<TopDownSearch> Search(TopDownKernelCall kernel) {
    auto s = std::make_unique<TopDownSearch>(*app, layers, kernelY, std::move(kernel));
    s->m_startFrom = s->m_startTo = 15.0;
    return s;
  }
};

// F = Mr / (D - T arm): the moment balance of one layer force T at lever arm `arm`.
struct Balance {
  double mr = 1300.0, d = 1100.0, arm = 2.0;
  double Fs(double t) const { return mr / (d - t * arm); }
  TopDownKernelCall Kernel() const {
    return [b = *this](const TopDownTrialInputs& in) {
      return TopDownTrialOutcome{b.Fs(in.force[0]), 0, -in.passPointX};
    };
  }
};

TEST(TopDownSearch, RecordedForceReachesTheTargetByTheMomentBalance) {
  SearchCase c(1);
  const Balance b;
  auto search = c.Search(b.Kernel());
  EXPECT_EQ(search->RunTopDownSearch(), -1);
  EXPECT_EQ(search->m_runCompleted, 1);
  const double target = c.app->m_tdTargetFs;
  const double hand = (b.d - b.mr / target) / b.arm;
  // |F - target| < 0.01 bounds the force by dT/dF x 0.01.
  const double tolerance = 0.01 * b.mr / (target * target * b.arm);
  int recorded = 0;
  for (int s = 1; s < 10; ++s) {
    const double t = c.app->m_tdPointForce[0][s];
    if (t == 0.0) continue;
    ++recorded;
    EXPECT_NEAR(b.Fs(t), target, 0.01) << "segment " << s;
    EXPECT_NEAR(t, hand, tolerance) << "segment " << s;
  }
  EXPECT_GT(recorded, 0);
  EXPECT_LE(c.app->m_tdPointForce[0][0], 0.011);
  EXPECT_EQ(c.app->m_tdPointForce[0][10], 0.0);
  // The largest-force circle passes through its entry and exit points.
  const COmvikApp& a = *c.app;
  const double r = a.m_tdTmaxCircleRadius[0];
  EXPECT_GT(r, 0.0);
  EXPECT_NEAR(std::hypot(a.m_tdTmaxCircleXUp[0] - a.m_tdTmaxCircleXc[0],
                         a.m_tdTmaxCircleYUp[0] - a.m_tdTmaxCircleYc[0]), r, 1e-9);
  EXPECT_NEAR(std::hypot(a.m_tdTmaxCircleXDown[0] - a.m_tdTmaxCircleXc[0],
                         a.m_tdTmaxCircleYDown[0] - a.m_tdTmaxCircleYc[0]), r, 1e-9);
  EXPECT_EQ(a.m_tdTmaxCircleXDown[0], 0.0005);
}

// The lower layer's circles need about 50 in it; that force, written into the upper layer's cut
// segment, is cut down to the upper layer's rear pullout of 5.
TEST(TopDownSearch, ClusterEntryPointsReplaceTheRange) {
  SearchCase c(1);
  COmvikApp& a = *c.app;
  a.m_topDownStartMode = START_OTHER_POINTS;
  a.m_entryClusterPointCount = 2;
  a.m_topDownStartX[0] = 13.0;
  a.m_topDownStartX[1] = 17.5;
  auto search = c.Search(Balance{}.Kernel());
  EXPECT_EQ(search->RunTopDownSearch(), -1);
  const double up = a.m_tdTmaxCircleXUp[0];
  EXPECT_TRUE(up == 13.0 || up == 17.5) << up;
}

TEST(TopDownSearch, RearPulloutCapsTheForceCarriedIntoHigherLayersAndFlagsThem) {
  SearchCase c(2);
  for (double& v : c.app->m_tdPointRearPullout[1]) v = 5.0;
  const Balance b;
  auto search = c.Search([b](const TopDownTrialInputs& in) {
    const bool lowest = std::fabs(in.passPointY + 0.05) < 1e-12;
    return TopDownTrialOutcome{lowest ? b.Fs(in.force[0]) : 1.3, 0, -in.passPointX};
  });
  EXPECT_EQ(search->RunTopDownSearch(), -1);
  bool capped = false;
  for (int s = 0; s < 10; ++s) {
    EXPECT_LE(c.app->m_tdPointForce[1][s], 5.0);
    capped = capped || c.app->m_tdPointForce[1][s] == 5.0;
  }
  EXPECT_TRUE(capped);
  EXPECT_EQ(c.app->m_tdTmaxRearLimited[1], 1);
  EXPECT_EQ(c.app->m_tdTmaxRearLimited[0], 0);
}

// A circle that never gets strong enough: the force step grows by 0.04 from 30 until it passes
// 5000, about 124,000 kernel calls.
TEST(TopDownSearch, InfeasibleLayerStopsTheSearchAndFeasibleLayersAbovePass) {
  SearchCase c(2);
  const Balance b;
  auto search = c.Search([b](const TopDownTrialInputs& in) {
    const bool lowest = std::fabs(in.passPointY + 0.05) < 1e-12;
    return TopDownTrialOutcome{lowest ? 0.5 : b.Fs(in.force[1]), 0, -in.passPointX};
  });
  EXPECT_EQ(search->RunTopDownSearch(), 0);
  EXPECT_EQ(search->m_runCompleted, 0);
  EXPECT_GT(search->m_kernelEvaluations, 124000);
  EXPECT_LT(search->m_kernelEvaluations, 126000);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(c.app->m_tdTmaxRearLimited[i], 0);
  double top = 0.0;
  for (int s = 0; s < 10; ++s) top = std::max(top, c.app->m_tdPointForce[1][s]);
  EXPECT_GT(top, 1.0);
}

// A factor that falls and rises with the force by turns never settles: the iteration is stopped
// and the layer reported as infeasible rather than running on.
TEST(TopDownSearch, ForceIterationThatNeverSettlesEnds) {
  SearchCase c(1);
  int call = 0;
  auto search = c.Search([&call](const TopDownTrialInputs& in) {
    // 30 weak results, then one strong: the step settles around 1.2 instead of shrinking.
    return TopDownTrialOutcome{++call % 31 == 0 ? 2.0 : 1.0, 0, -in.passPointX};
  });
  EXPECT_EQ(search->RunTopDownSearch(), 0);
  EXPECT_EQ(search->m_runCompleted, 0);
}

TEST(TopDownSearch, TrialCirclesPassThroughEntryAndExitWithTheCentreOnTheRay) {
  SearchCase c(2);
  auto search = c.Search(Balance{}.Kernel());
  for (const int u : {0, 1}) {
    for (const double angle : {-5.0, -30.0, -60.0}) {
      SCOPED_TRACE(testing::Message() << "layer " << u << " angle " << angle);
      search->TopDownTrialCircle(15.0, search->ExitX(u), angle, u);
      const double xe = search->ExitX(u), ye = search->m_circleExitY;
      EXPECT_DOUBLE_EQ(ye, u == 0 ? 0.05 : c.kernelY[u - 1] + 0.05);
      EXPECT_DOUBLE_EQ(search->m_circleEntryY, 10.0);
      const double r = search->m_circleRadius;
      const double xc = search->m_circleXc, yc = search->m_circleYc;
      EXPECT_NEAR(std::hypot(15.0 - xc, 10.0 - yc), std::fabs(r), 1e-9);
      EXPECT_NEAR(std::hypot(xe - xc, ye - yc), std::fabs(r), 1e-9);
      EXPECT_NEAR(xc - xe, r * std::sin(angle * kDeg), 1e-9);
      EXPECT_NEAR(yc - ye, r * std::cos(angle * kDeg), 1e-9);
    }
  }
}

// A face at 10:1 from x = 10 to 11: from the entry at x = 0.9 above the toe the chord to the
// exit point is about 84 degrees from the horizontal, so the angles reach below -80. The upper
// layer's exit point lies behind that entry point: its limit angle is below -90.
TEST(TopDownSearch, AngleSequenceAndLimits) {
  auto app = tdtest::GeneralSlope([](double x) { return std::clamp((x - 10.0) * 10.0, 0.0, 10.0); },
                                  40, 0.25, 100);
  TopDownLayers layers;
  double kernelY[100]{};
  layers.count = layers.aboveToe = 2;
  layers.elevation[0] = kernelY[0] = 2.0;
  layers.frontX[0] = 1.0;
  layers.elevation[1] = kernelY[1] = 6.0;
  layers.frontX[1] = 1.0;
  layers.length[0] = layers.length[1] = 5.0;
  app->m_numStartPoints = 1;
  TopDownSearch search(*app, layers, kernelY, [](const TopDownTrialInputs& in) {
    return TopDownTrialOutcome{1.3, 0, -in.passPointX};
  });
  search.m_startFrom = search.m_startTo = 0.9;
  std::vector<double> angles;
  search.m_anglesTried = &angles;
  search.RunTopDownSearch();

  // Layer 2 first (its limit -89.99999), then layer 1.
  size_t second = 1;
  while (second < angles.size() && angles[second] != -0.5) ++second;
  ASSERT_LT(second, angles.size());
  const std::vector<double> upper(angles.begin(), angles.begin() + second);
  const std::vector<double> lower(angles.begin() + second, angles.end());
  // From -80.25 by tenths: -89.95, then -90.05 is the first at or below -89.99999.
  EXPECT_NEAR(upper.back(), -90.05, 1e-9);
  EXPECT_NEAR(upper[upper.size() - 2], -89.95, 1e-9);

  const std::vector<double> head = {-0.5, -1.0, -1.5};
  for (size_t k = 0; k < head.size(); ++k) EXPECT_DOUBLE_EQ(lower[k], head[k]);
  auto at = [&](double v) {
    for (size_t k = 0; k < lower.size(); ++k)
      if (std::fabs(lower[k] - v) < 1e-9) return k;
    ADD_FAILURE() << "angle " << v << " not tried";
    return size_t{0};
  };
  const size_t k70 = at(-70.0);
  EXPECT_DOUBLE_EQ(lower[k70 + 1], -70.5);
  EXPECT_DOUBLE_EQ(lower[k70 + 2], -70.75);
  const size_t k80 = at(-80.0);
  EXPECT_DOUBLE_EQ(lower[k80 + 1], -80.25);
  EXPECT_NEAR(lower[k80 + 2], -80.35, 1e-9);
  // The last angle is the first at or below the limit.
  const double lim = -std::atan2(9.0 - 0.05, 0.9 - 0.0005) / kDeg + 0.05;
  EXPECT_LE(lower.back(), lim);
  EXPECT_GT(lower[lower.size() - 2], lim);
}

// The label of a layer is its number, with a star before the numbers 1 to 9, repeated once per
// entry point; more than 50 entry points show no progress.
TEST(TopDownSearch, ProgressTextPerLayer) {
  struct Case {
    int entries;
    const char* top;  // the text after the last entry point of layer 12
    const char* first;
  };
  for (const Case c : {Case{2, "1212", "*1*1"}, Case{51, "", ""}}) {
    SearchCase sc(12);
    sc.app->m_numStartPoints = c.entries;
    auto search = sc.Search([](const TopDownTrialInputs& in) {
      return TopDownTrialOutcome{1.3, 0, -in.passPointX};
    });
    search->m_startTo = 20.0;
    std::vector<CString> texts;
    search->m_onProgress = [&](const CString& t) { texts.push_back(t); };
    search->RunTopDownSearch();
    ASSERT_EQ(texts.size(), 12u * c.entries);
    EXPECT_EQ(texts[c.entries - 1], c.top);
    EXPECT_EQ(texts.back(), c.first);
  }
}

}  // namespace
