// The Spencer solver where its written iteration ends at its limit: the solution it accepts then
// satisfies both equilibria, checked here from the slice forces it returns (planar wedges of one
// soil against their closed form, broken wedges through the balance of every slice and of the
// whole wedge), and input it cannot solve has a status of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "SpencerTestWedge.h"
#include "TranslationalTestSlope.h"
#include "analysis/run/TranslationalRun.h"

namespace {

using spencertest::FaceRun;
using spencertest::kDeg;
using spencertest::kHeight;
using spencertest::Solver;

// Residuals of a returned solution computed from its slice forces: the base normal force from
// the returned normal stress, the shear it mobilises at F, the interslice forces E and X; the
// weight, the normal and the shear of a slice act at its base under the centroid.
struct Residuals {
  double slice = 0.0;   // largest force imbalance of one slice
  double force = 0.0;   // of the whole wedge
  double moment = 0.0;  // of the whole wedge about the origin
  double weight = 0.0, height = 0.0;
};

Residuals Balance(const Solver& s, double c, double phi, double u) {
  const SpencerOutput& o = *s.out;
  const SpencerTrialInput& t = *s.trial;
  const int n = t.sliceCount;
  Residuals r;
  double top = -1e9, bottom = 1e9;
  double sumX = 0.0, sumY = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double a = s.Alpha(k), l = s.Length(k), w = s.Weight(k);
    const double x0 = t.boundaryX[k - 1], x1 = t.boundaryX[k];
    const double h0 = s.slope.Ground(x0) - t.boundaryBaseY[k - 1];
    const double h1 = s.slope.Ground(x1) - t.boundaryBaseY[k];
    // Centroid of the trapezoid, and the base under it.
    const double xc = x0 + (x1 - x0) * (h0 + 2.0 * h1) / (3.0 * (h0 + h1));
    const double yc = t.boundaryBaseY[k - 1] + (xc - x0) * (t.boundaryBaseY[k] - t.boundaryBaseY[k - 1]) / (x1 - x0);
    const double normal = o.normalStress[k] * l;
    const double shear = (c * l + (normal - u * l) * std::tan(phi * kDeg)) / o.fs;
    // The slice slides towards growing x' and down its base.
    const double fx = normal * std::sin(a) - shear * std::cos(a);
    const double fy = -w + normal * std::cos(a) + shear * std::sin(a);
    const double eLeft = k > 1 ? o.E[k - 1] : 0.0, xLeft = k > 1 ? o.X[k - 1] : 0.0;
    r.slice = std::max({r.slice, std::fabs(fx + eLeft - o.E[k]), std::fabs(fy - xLeft + o.X[k])});
    sumX += fx;
    sumY += fy;
    r.moment += xc * fy - yc * fx;
    r.weight += w;
    top = std::max({top, s.slope.Ground(x0), s.slope.Ground(x1)});
    bottom = std::min({bottom, t.boundaryBaseY[k - 1], t.boundaryBaseY[k]});
  }
  r.force = std::hypot(sumX, sumY);
  r.moment = std::fabs(r.moment);
  r.height = top - bottom;
  return r;
}

struct Row {
  const char* what;
  double face;
  bool planar;
  double c, phi, u;
};

// Families of wedges on which the written iteration often ends at its limit: cohesive and
// cohesive-frictional soils behind steep faces, dry and with water.
const Row kRows[] = {
    {"planar, cohesive, 80 deg", 80.0, true, 20.0, 0.0, 0.0},
    {"planar, c-phi, 80 deg", 80.0, true, 10.0, 25.0, 0.0},
    {"planar, c-phi, 89 deg", 89.0, true, 15.0, 35.0, 0.0},
    {"planar, c-phi with water, 80 deg", 80.0, true, 10.0, 25.0, 10.0},
    {"planar, c-phi with water, 89 deg", 89.0, true, 5.0, 32.0, 10.0},
    {"bilinear, cohesive, 80 deg", 80.0, false, 20.0, 0.0, 0.0},
    {"bilinear, c-phi, 80 deg", 80.0, false, 10.0, 25.0, 0.0},
    {"bilinear, c-phi, 89 deg", 89.0, false, 30.0, 10.0, 0.0},
    {"bilinear, c-phi with water, 80 deg", 80.0, false, 15.0, 35.0, 10.0},
    {"bilinear, c-phi with water, 89 deg", 89.0, false, 5.0, 32.0, 10.0},
};

// The wedges of one row: planar ones at base angles from 30 degrees up to the face, bilinear
// ones with an upper part at 45 to 75 degrees down to a flatter part out at the toe.
template <class Each>
void Wedges(const Row& row, Each each) {
  if (row.planar) {
    for (double alpha = 30.0; alpha < row.face; alpha += 2.5) {
      Solver s(row.face);
      s.Wedge({{-kHeight / std::tan(alpha * kDeg), kHeight}, {0.0, 0.0}}, row.c, row.phi, row.u);
      each(s, alpha);
    }
    return;
  }
  for (double level : {1.0, 2.0, 4.0, 6.0})
    for (double behind : {2.0, 3.0, 6.0})
      for (double upper : {45.0, 55.0, 65.0, 75.0}) {
        Solver s(row.face);
        const double corner = -behind - level * s.slope.faceRun / kHeight;
        s.Wedge({{corner - (kHeight - level) / std::tan(upper * kDeg), kHeight}, {corner, level}, {0.0, 0.0}},
                row.c, row.phi, row.u);
        each(s, 0.0);
      }
}

TEST(SpencerFallback, EveryAcceptedSolutionWhereTheIterationEndsAtItsLimitSatisfiesBothEquilibria) {
  int failedIterations = 0, accepted = 0;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    int rowFailures = 0;
    Wedges(row, [&](Solver& s, double alpha) {
      const SpencerOutput& o = s.Solve();
      if (!o.fallback) return;
      ++rowFailures;
      if (o.status != SPENCER_CONVERGED) {
        EXPECT_NE(o.status, SPENCER_INVALID_INPUT);
        return;
      }
      ++accepted;
      SCOPED_TRACE(::testing::Message() << "alpha " << alpha << " F " << o.fs << " theta " << o.theta);
      EXPECT_GT(o.theta, 0.0);
      EXPECT_LT(o.theta, 90.0);
      EXPECT_GE(o.iterations, 1);
      EXPECT_LT(o.iterations, spencer::kMaxIterations);
      if (row.planar) {
        double resisting = 0.0, driving = 0.0;
        for (int k = 1; k <= s.trial->sliceCount; ++k) {
          const double a = s.Alpha(k), l = s.Length(k), w = s.Weight(k);
          resisting += row.c * l + (w * std::cos(a) - row.u * l) * std::tan(row.phi * kDeg);
          driving += w * std::sin(a);
        }
        EXPECT_NEAR(o.theta, alpha, 0.05);
        EXPECT_NEAR(o.fs, resisting / driving, 1e-4);
      }
      const Residuals r = Balance(s, row.c, row.phi, row.u);
      EXPECT_LE(r.slice, 1e-6 * r.weight);
      EXPECT_LE(r.force, 1e-6 * r.weight);
      EXPECT_LE(r.moment, 1e-6 * r.weight * r.height);
    });
    // Each row holds wedges the written iteration cannot finish.
    EXPECT_GT(rowFailures, 0);
    failedIterations += rowFailures;
  }
  // Most of them have a solution (broken wedges may have none between 0 and 90 degrees).
  EXPECT_GT(accepted, failedIterations * 2 / 3) << accepted << " of " << failedIterations;
}

// A broken frictionless wedge on which Spencer's method has no solution with the interslice
// forces inclined between 0 and 90 degrees: no answer is made up.
TEST(SpencerFallback, WedgeWithoutASolutionKeepsTheIterationLimit) {
  Solver s(70.0);
  s.Wedge({{-8.0 - 8.0 / std::tan(60.0 * kDeg), 10.0}, {-8.0, 2.0}, {-0.2 * FaceRun(70.0), 2.0}}, 25.0, 0.0);
  const SpencerOutput& o = s.Solve();
  EXPECT_TRUE(o.fallback);
  EXPECT_NE(o.status, SPENCER_CONVERGED);
  EXPECT_EQ(o.iterations, spencer::kMaxIterations);
}

TEST(SpencerFallback, InputThatCannotBeSolvedHasAStatusOfItsOwn) {
  struct Case {
    const char* what;
    void (*spoil)(Solver&);
  };
  const Case cases[] = {
      {"no slices", [](Solver& s) { s.trial->sliceCount = 0; }},
      {"more slices than the tables hold", [](Solver& s) { s.trial->sliceCount = spencer::kMaxSlices + 1; }},
      {"no pass", [](Solver& s) { s.trial->surfaceCount = 0; }},
      {"more profile points than the table", [](Solver& s) { s.run->profilePointCount = spencer::kTable + 1; }},
      {"negative layer count", [](Solver& s) { s.run->layerCount = -1; }},
      {"a wedge beyond the profile",
       [](Solver& s) {
         s.run->profilePointCount = 5;  // the profile ends at x' = 2
         s.trial->boundaryX[15] = 2.5;
       }},
      {"a slice of no width", [](Solver& s) { s.trial->boundaryX[7] = s.trial->boundaryX[6]; }},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    Solver s(60.0);
    s.Wedge({{-10.0, 10.0}, {0.0, 0.0}}, 10.0, 30.0);
    cs.spoil(s);
    const SpencerOutput& o = s.Solve();
    EXPECT_EQ(o.status, SPENCER_INVALID_INPUT);
    EXPECT_EQ(o.fs, 0.0);
    EXPECT_EQ(o.theta, 0.0);
    EXPECT_EQ(o.iterations, 0);
  }
}

// One solve of a whole run: whether the run took it as a result, and whether its equilibrium
// closes, computed here from its interslice forces: the end forces, and the moment about the
// origin of each slice's resultant (the differences of E and X across it) at its base under the
// centroid. The fallback's answers must close to 1e-6 of the wedge's weight (and weight x
// height), the written iteration's to its own tolerances.
struct RunSolve {
  bool accepted = false, closed = false, fallback = false;
  double fs = 0.0;
};

std::vector<RunSolve> SolveEveryTrial(COmvikApp& a, std::unique_ptr<TranslationalRun>& run) {
  std::vector<RunSolve> solves;
  run = std::make_unique<TranslationalRun>(a);
  run->m_rerunLayer = -1;
  const SpencerRunInput& in = *run->m_solverRun;
  run->m_onSolve = [&](const SpencerTrialInput& t, const SpencerOutput& o) {
    auto ground = [&](double x) {
      int p = 0;
      while (p < in.profilePointCount && in.profileX[p] < x) ++p;
      if (p == 0) return in.profileY[0];
      if (p == in.profilePointCount) return 0.0;
      return in.profileY[p - 1] + (x - in.profileX[p - 1]) * (in.profileY[p] - in.profileY[p - 1]) /
                                      (in.profileX[p] - in.profileX[p - 1]);
    };
    const int n = t.sliceCount;
    double weight = n >= 30 ? t.lastSliceExtraArea * t.sliceUnitWeight[30] : 0.0;
    double moment = 0.0, top = ground(t.boundaryX[0]), bottom = t.boundaryBaseY[0];
    for (int k = 1; k <= n; ++k) {
      const double x0 = t.boundaryX[k - 1], x1 = t.boundaryX[k];
      const double y0 = t.boundaryBaseY[k - 1], y1 = t.boundaryBaseY[k];
      const double h0 = ground(x0) - y0, h1 = ground(x1) - y1;
      weight += 0.5 * (x1 - x0) * (h0 * t.sliceUnitWeight[k - 1] + h1 * t.sliceUnitWeight[k]);
      const double xc = x0 + (x1 - x0) * (h0 + 2.0 * h1) / (3.0 * (h0 + h1));
      const double ym = y0 + (xc - x0) * (y1 - y0) / (x1 - x0);
      const double eLeft = k > 1 ? o.E[k - 1] : 0.0, xLeft = k > 1 ? o.X[k - 1] : 0.0;
      moment += xc * (xLeft - o.X[k]) + ym * (eLeft - o.E[k]);
      top = std::max(top, ground(x1));
      bottom = std::min(bottom, y1);
    }
    const double force = std::hypot(o.E[n], o.X[n]);
    RunSolve r;
    r.fs = o.fs;
    r.fallback = o.fallback;
    r.accepted = o.status == SPENCER_CONVERGED && o.theta > 0.0;
    if (o.fallback)
      r.closed = force <= 1e-6 * weight && std::fabs(moment) <= 1e-6 * weight * (top - bottom);
    else
      r.closed = force <= ClampSolverTolerance(t.forceTolerance) &&
                 std::fabs(moment) <= ClampSolverTolerance(t.momentTolerance);
    EXPECT_FALSE(r.accepted && o.fallback && !r.closed) << "F " << o.fs << " force " << force << " moment " << moment;
    solves.push_back(r);
  };
  run->TakeProjectValues();
  run->PrepareTranslationalRun();
  return solves;
}

// Every stored trial with a factor of safety comes from a solve whose equilibrium closes, and so
// does every minimum the run reports.
void ExpectMinimaFromClosedSolves(const std::vector<RunSolve>& solves, const double* stored, int count,
                                  const std::vector<double>& minima) {
  for (int s = 0; s < std::min(count, 119998); ++s) {
    if (!(stored[s] > 0.0 && stored[s] < FS_NOT_FEASIBLE)) continue;
    ASSERT_LT(static_cast<size_t>(s), solves.size());
    EXPECT_TRUE(solves[s].accepted && solves[s].closed) << "trial " << s << " F " << stored[s];
  }
  int found = 0;
  for (double m : minima) {
    if (!(m < FS_NOT_FEASIBLE)) continue;
    bool from = false;
    for (const RunSolve& r : solves) from = from || (r.accepted && r.closed && r.fs == m);
    EXPECT_TRUE(from) << m;
    ++found;
  }
  EXPECT_GT(found, 0);
}

TEST(SpencerFallback, MinimaOfWholeRunsComeOnlyFromSolvesWhoseEquilibriumCloses) {
  {
    SCOPED_TRACE("two-part");
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    transtest::ConfigureTallReinforcedSlope(a, 5);
    std::unique_ptr<TranslationalRun> run;
    const std::vector<RunSolve> solves = SolveEveryTrial(a, run);
    ASSERT_EQ(run->m_runCompleted, 1);
    int solvedByFallback = 0;
    for (const RunSolve& r : solves) solvedByFallback += r.accepted && r.fallback;
    EXPECT_GT(solvedByFallback, 50);
    std::vector<double> minima;
    for (int i = 0; i < 10; ++i) minima.push_back(a.m_dsLayerFs[i]);
    minima.push_back(a.m_dsLayerFs[100]);  // the foundation interface
    ExpectMinimaFromClosedSolves(solves, a.m_dsWedgeFs, a.m_dsWedgeCount, minima);
  }
  {
    SCOPED_TRACE("three-part");
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    transtest::ConfigureTallReinforcedSlope(a, 5);
    transtest::ThreePartLines(a, 6, 6);
    std::unique_ptr<TranslationalRun> run;
    const std::vector<RunSolve> solves = SolveEveryTrial(a, run);
    ASSERT_EQ(run->m_runCompleted, 1);
    ExpectMinimaFromClosedSolves(solves, a.m_ds3WedgeFs, a.m_ds3WedgeCount,
                                 std::vector<double>(a.m_ds3CaseFs, a.m_ds3CaseFs + 36));
  }
}

}  // namespace
