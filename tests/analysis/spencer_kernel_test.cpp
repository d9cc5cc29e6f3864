// The Spencer slice solver against closed forms worked out here: planar wedges (where force
// balance alone gives F), frictionless broken wedges, one reinforcement layer crossing a planar
// wedge, and the balance of every slice of the returned solution.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SpencerTestWedge.h"

namespace {

using spencertest::FaceRun;
using spencertest::kDeg;
using spencertest::kHeight;
using spencertest::Solver;

struct PlanarCase {
  double face, alpha, c, phi, u;
};

TEST(SpencerKernel, PlanarWedgeGivesTheLimitEquilibriumOfTheBlock) {
  const PlanarCase cases[] = {
      {45.0, 30.0, 0.0, 30.0, 0.0},  {60.0, 40.0, 10.0, 25.0, 0.0}, {80.0, 60.0, 5.0, 30.0, 0.0},
      {89.0, 70.0, 20.0, 30.0, 0.0}, {89.0, 75.0, 5.0, 0.0, 0.0},   {70.0, 45.0, 15.0, 30.0, 20.0},
      {80.0, 65.0, 20.0, 0.0, 0.0},  {60.0, 35.0, 0.0, 35.0, 10.0},
  };
  for (const PlanarCase& pc : cases) {
    SCOPED_TRACE(::testing::Message() << "face " << pc.face << " alpha " << pc.alpha << " c "
                                      << pc.c << " phi " << pc.phi << " u " << pc.u);
    Solver s(pc.face);
    s.Wedge({{-kHeight / std::tan(pc.alpha * kDeg), kHeight}, {0.0, 0.0}}, pc.c, pc.phi, pc.u);
    double resisting = 0.0, driving = 0.0;
    for (int k = 1; k <= 15; ++k) {
      const double a = s.Alpha(k), l = s.Length(k), w = s.Weight(k);
      resisting += pc.c * l + (w * std::cos(a) - pc.u * l) * std::tan(pc.phi * kDeg);
      driving += w * std::sin(a);
    }
    const SpencerOutput& o = s.Solve();
    EXPECT_EQ(o.status, SPENCER_CONVERGED);
    // The written iteration never converges at its first step; the fallback counts the thetas
    // it tried, and on a planar wedge its first one is the solution.
    EXPECT_GT(o.iterations, o.fallback ? 0 : 1);
    EXPECT_LT(o.iterations, spencer::kMaxIterations);
    EXPECT_NEAR(o.fs, resisting / driving, 2e-3 * resisting / driving);
    if (pc.c == 0.0 && pc.u == 0.0) {
      EXPECT_NEAR(o.fs, std::tan(pc.phi * kDeg) / std::tan(pc.alpha * kDeg), 2e-3 * o.fs);
    }
    // With cohesion the moments turn the interslice forces parallel to the base.
    if (pc.c > 0.0) {
      EXPECT_NEAR(o.theta, pc.alpha, 2.0);
    }
  }
}

TEST(SpencerKernel, FrictionlessBrokenWedgesBalanceTheirForcesAtTheReturnedInclination) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<double, double>> corners;
  };
  // Broken surfaces on which Spencer's method has a solution (found by scanning theta).
  const Case cases[] = {
      // Upper part at 45 degrees down to a level 3 m above the toe, then along it to the face.
      {"two-part", {{-15.0, 10.0}, {-8.0, 3.0}, {-0.3 * FaceRun(70.0), 3.0}}},
      // An active part, a rising middle part and a passive part out through the face.
      {"three-part", {{-14.0, 10.0}, {-4.0, 0.0}, {-2.0, 1.0}, {-0.22 * FaceRun(70.0), 2.2}}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    Solver s(70.0);
    s.Wedge(cs.corners, 25.0, 0.0);
    const SpencerOutput& o = s.Solve();
    ASSERT_EQ(o.status, SPENCER_CONVERGED);
    double resisting = 0.0, driving = 0.0;
    for (int k = 1; k <= s.trial->sliceCount; ++k) {
      const double cb = std::cos(s.Alpha(k) - o.theta * kDeg);
      resisting += 25.0 * s.Length(k) / cb;
      driving += s.Weight(k) * std::sin(s.Alpha(k)) / cb;
    }
    EXPECT_NEAR(o.fs, resisting / driving, 2e-3 * o.fs);
  }
}

TEST(SpencerKernel, EverySliceBalancesAndTheInterslicForcesCloseAtTheEnd) {
  Solver s(70.0);
  const double c = 12.0, phi = 28.0;
  s.Wedge({{-10.0 - 8.0 / std::tan(55.0 * kDeg), 10.0}, {-10.0, 2.0}, {-0.2 * FaceRun(70.0), 2.0}},
          c, phi);
  const SpencerOutput& o = s.Solve();
  ASSERT_EQ(o.status, SPENCER_CONVERGED);
  const int n = s.trial->sliceCount;
  EXPECT_LE(std::fabs(o.E[n]), 1.0);
  EXPECT_LE(std::fabs(o.X[n]), 1.0);
  double worst = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double a = s.Alpha(k), l = s.Length(k);
    const double normal = o.normalStress[k] * l;
    const double shear = (c * l + normal * std::tan(phi * kDeg)) / o.fs;
    const double eLeft = k > 1 ? o.E[k - 1] : 0.0, xLeft = k > 1 ? o.X[k - 1] : 0.0;
    // The slice slides towards growing x' and down its base.
    const double horizontal = normal * std::sin(a) - shear * std::cos(a) + eLeft - o.E[k];
    const double vertical = -s.Weight(k) + normal * std::cos(a) + shear * std::sin(a) - xLeft + o.X[k];
    worst = std::max({worst, std::fabs(horizontal), std::fabs(vertical)});
  }
  // The last Newton step moves F a little after the forces were evaluated.
  EXPECT_LT(worst, 1.0);
  // The line of thrust starts a third of the way up the first boundary.
  EXPECT_NEAR(o.thrustY[0], 10.0 + (s.slope.Ground(s.trial->boundaryX[0]) - 10.0) / 3.0, 1e-12);
}

// One layer crosses one slice of a planar wedge with a constant resistance T:
// F^2 sum(W sin a) - F (sum(c l + W cos a tan phi) + T cos a) - T sin a tan phi = 0.
TEST(SpencerKernel, ALayerCrossingAPlanarWedgeAddsItsResistanceToTheBalance) {
  const double alpha = 50.0, c = 5.0, phi = 30.0, t = 60.0, facing = 15.0;
  struct Case {
    const char* what;
    int layerIndex;
    double rearX;
    double expectedT;
  };
  const Case cases[] = {
      {"anchored behind the wedge", 5, -1000.0, t},
      {"the sliding layer carries the facing resistance", 0, -1000.0, t + facing},
      {"rear end behind the crossing point", 5, -3.0, 0.0},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    Solver s(80.0);
    s.Wedge({{-kHeight / std::tan(alpha * kDeg), kHeight}, {0.0, 0.0}}, c, phi);
    SpencerRunInput& r = *s.run;
    r.layerCount = 1;
    r.layerY[0] = 4.3;  // crosses slice 9 (boundaries at 4.667 and 4.0)
    r.layerX4[0] = cs.rearX;
    for (int st = 0; st < spencer::kUsedStations; ++st) {
      r.resistanceX[st][0] = -1000.0 * st / (spencer::kUsedStations - 1);
      r.resistanceT[st][0] = t;
    }
    s.trial->layerIndex = cs.layerIndex;
    s.trial->facingResistance = facing;
    double a2 = 0.0, b = 0.0;
    for (int k = 1; k <= 15; ++k) {
      a2 += s.Weight(k) * std::sin(s.Alpha(k));
      b += c * s.Length(k) + s.Weight(k) * std::cos(s.Alpha(k)) * std::tan(phi * kDeg);
    }
    const double ta = cs.expectedT;
    b += ta * std::cos(alpha * kDeg);
    const double cc = ta * std::sin(alpha * kDeg) * std::tan(phi * kDeg);
    const double f = (b + std::sqrt(b * b + 4.0 * a2 * cc)) / (2.0 * a2);
    const SpencerOutput& o = s.Solve();
    ASSERT_EQ(o.status, SPENCER_CONVERGED);
    EXPECT_NEAR(o.fs, f, 2e-3 * f);
  }
}

// A base that falls, rises and falls again: a layer crosses both falling parts and carries its
// force on both. One layer with the resistance at both crossings balances as two layers that
// each have it at one crossing only, and more than either of them alone.
TEST(SpencerKernel, ALayerCrossingTwoFallingPartsOfTheBaseActsAtBoth) {
  const double t = 40.0, y = 4.5;  // crossings at x' = -6.333 and -3.6
  // Resistance along the layer from x' = 0 back to -21: everywhere, in front of x' = -5 only,
  // behind it only.
  enum Along { kEverywhere, kFront, kBehind };
  auto solve = [&](std::initializer_list<Along> layers) {
    Solver s(80.0);
    s.Wedge({{-10.0, 10.0}, {-6.0, 4.0}, {-4.0, 5.0}, {0.0, 0.0}}, 10.0, 0.0);
    SpencerRunInput& r = *s.run;
    r.layerCount = 0;
    for (Along along : layers) {
      const int j = r.layerCount++;
      r.layerY[j] = y;
      r.layerX4[j] = -1000.0;
      for (int st = 0; st < spencer::kUsedStations; ++st) {
        r.resistanceX[st][j] = -st;
        const bool front = st <= 4;
        r.resistanceT[st][j] = along == kEverywhere || (along == kFront) == front ? t : 0.0;
      }
    }
    const SpencerOutput& o = s.Solve();
    EXPECT_EQ(o.status, SPENCER_CONVERGED);
    return o.fs;
  };
  const double none = solve({});
  const double both = solve({kEverywhere});
  EXPECT_EQ(both, solve({kFront, kBehind}));
  EXPECT_GT(both, solve({kFront}));
  EXPECT_GT(both, solve({kBehind}));
  EXPECT_GT(solve({kFront}), none);
  EXPECT_GT(solve({kBehind}), none);
}

// Loads that act on one slice only: on a planar wedge their place does not matter, so the
// closed form takes them as a whole.
TEST(SpencerKernel, CrackWaterAndFacingAtTheFoundationActOnTheirOwnSlice) {
  const double alpha = 45.0, c = 10.0, phi = 30.0, load = 40.0;
  for (int what = 0; what < 2; ++what) {
    SCOPED_TRACE(what == 0 ? "crack water" : "facing resistance");
    Solver s(70.0);
    s.Wedge({{-kHeight, kHeight}, {0.0, 0.0}}, c, phi);
    if (what == 0)
      s.trial->crackWaterThrust = load;
    else
      s.trial->facingResistance = load;
    s.trial->layerIndex = -1;
    const double ca = std::cos(alpha * kDeg), sa = std::sin(alpha * kDeg);
    const double tp = std::tan(phi * kDeg);
    double res = 0.0, drv = 0.0;
    for (int k = 1; k <= 15; ++k) {
      res += c * s.Length(k) + s.Weight(k) * ca * tp;
      drv += s.Weight(k) * sa;
    }
    if (what == 0) {
      res -= load * sa * tp;  // the thrust pushes the wedge out and unloads its base
      drv += load * ca;
    } else {
      res += load * ca + load * sa * tp;
    }
    const SpencerOutput& o = s.Solve();
    ASSERT_EQ(o.status, SPENCER_CONVERGED);
    EXPECT_NEAR(o.fs, res / drv, 2e-3 * res / drv);
  }
}

TEST(SpencerKernel, DegenerateInputGivesNoSolutionAndFiniteValues) {
  // A boundary beyond the ground profile: nothing is solved.
  {
    Solver s(60.0);
    s.Wedge({{-10.0, 10.0}, {0.0, 0.0}}, 10.0, 30.0);
    s.run->profilePointCount = 5;  // the profile ends at x' = 2
    s.trial->boundaryX[15] = 2.5;
    const SpencerOutput& o = s.Solve();
    EXPECT_EQ(o.fs, 0.0);
    EXPECT_EQ(o.theta, 0.0);
    EXPECT_EQ(o.iterations, 0);
  }
  // No strength at all: F does not enter the balance, the Jacobian is singular.
  {
    Solver s(60.0);
    s.Wedge({{-10.0, 10.0}, {0.0, 0.0}}, 0.0, 0.0);
    const SpencerOutput& o = s.Solve();
    EXPECT_EQ(o.status == SPENCER_CONVERGED, false);
    EXPECT_TRUE(std::isfinite(o.fs));
    for (int k = 0; k <= 15; ++k) EXPECT_TRUE(std::isfinite(o.thrustY[k]));
  }
  // A broken frictionless wedge on which Spencer's method has no solution: the iteration limit,
  // with the interslice forces and the line of thrust of its last state still filled.
  {
    Solver s(70.0);
    s.Wedge({{-8.0 - 8.0 / std::tan(60.0 * kDeg), 10.0}, {-8.0, 2.0}, {-0.2 * FaceRun(70.0), 2.0}},
            25.0, 0.0);
    const SpencerOutput& o = s.Solve();
    EXPECT_EQ(o.iterations, spencer::kMaxIterations);
    EXPECT_NE(o.status, SPENCER_CONVERGED);
    EXPECT_NE(o.E[15], 0.0);
    EXPECT_NE(o.X[15], 0.0);
    for (int k = 0; k <= 30; ++k) EXPECT_TRUE(std::isfinite(o.thrustY[k]));
  }
  // A slice of no width.
  {
    Solver s(60.0);
    s.Wedge({{-10.0, 10.0}, {0.0, 0.0}}, 10.0, 30.0);
    s.trial->boundaryX[7] = s.trial->boundaryX[6];
    const SpencerOutput& o = s.Solve();
    EXPECT_EQ(o.fs, 0.0);
    EXPECT_EQ(o.theta, 0.0);
  }
}

TEST(SpencerKernel, ToleranceBelowOneCountsAsOne) {
  EXPECT_EQ(ClampSolverTolerance(0.5), 1.0);
  EXPECT_EQ(ClampSolverTolerance(1.0), 1.0);
  EXPECT_EQ(ClampSolverTolerance(10.0), 10.0);
  Solver a(60.0), b(60.0);
  for (Solver* s : {&a, &b}) s->Wedge({{-12.0, 10.0}, {0.0, 0.0}}, 10.0, 30.0);
  a.trial->forceTolerance = 0.5;
  a.trial->momentTolerance = 0.25;
  EXPECT_EQ(a.Solve().fs, b.Solve().fs);
  EXPECT_EQ(a.out->iterations, b.out->iterations);
}

}  // namespace
