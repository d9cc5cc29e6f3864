// Absurd projects (values that only a hand-edited file can hold, or that overflow every trial)
// through the five runs without a dialog: each run is refused before it computes or ends without
// a result, and a search that meets trials whose values overflowed has no result either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "analysis/run/RotationalResultStore.h"
#include "analysis/run/RotationalRun.h"
#include "rundialogs/RunDialog.h"
#include "analysis/run/TopDownRun.h"
#include "analysis/run/TopDownSearch.h"
#include "analysis/run/TopDownPullout.h"
#include "analysis/TopDownTestSlope.h"
#include "analysis/run/TranslationalRun.h"
#include "analysis/TranslationalTestSlope.h"
#include "app/UsableValues.h"

namespace {

enum class Analysis { kRotational, kTwoPart, kThreePart, kYield, kTopDown };

const char* Name(Analysis r) {
  switch (r) {
    case Analysis::kRotational: return "rotational";
    case Analysis::kTwoPart: return "two-part";
    case Analysis::kThreePart: return "three-part";
    case Analysis::kYield: return "Kh_y";
    case Analysis::kTopDown: return "Top-Down";
  }
  return "";
}

// A sound project for each run: the reinforced simplified slope for the rotational and wedge runs
// (seismic for the Kh_y search), the 10 m general slope with three layers for the Top-Down run.
std::unique_ptr<COmvikApp> SoundProject(Analysis run) {
  if (run == Analysis::kTopDown) {
    auto app = tdtest::TenMetreSlope();
    COmvikApp& a = *app;
    a.m_soilCohesion[0] = 5.0;
    for (const double e : {1.0, 4.0, 7.0}) tdtest::AddLayer(a, e, e, 7.0, 5.0);
    a.m_numStartPoints = 2;
    a.m_circleStartFrom = 12.0;
    a.m_circleStartTo = 20.0;
    a.m_circleExitFrom = a.m_circleExitTo = 0.0;
    return app;
  }
  auto app = transtest::ReinforcedSlope(2, 2);
  COmvikApp& a = *app;
  if (run == Analysis::kThreePart) transtest::ThreePartLines(a, 2, 2);
  if (run == Analysis::kYield) {
    a.m_seismicChoice = SEISMIC_YES;
    a.m_groundAcceleration = 0.1;
    a.m_khFactor = 1.0;
    a.m_kvFactorDown = 0.0;
  }
  return app;
}

struct Outcome {
  bool completed = false;
  CString refusal;
  long dropped = 0;
};

Outcome RunProject(Analysis run, COmvikApp& a) {
  Outcome o;
  switch (run) {
    case Analysis::kRotational: {
      RotationalRun r(a);
      r.TakeProjectValues();
      r.RunRotationalAnalysis();
      return {r.m_runCompleted == 1, r.m_refusal, r.m_droppedTrials};
    }
    case Analysis::kTwoPart:
    case Analysis::kThreePart:
    case Analysis::kYield: {
      auto r = std::make_unique<TranslationalRun>(
          a, run == Analysis::kYield ? TranslationalRunKind::kYieldCoefficient : TranslationalRunKind::kWedgeSearch);
      r->TakeProjectValues();
      if (run == Analysis::kYield)
        r->SearchYieldCoefficient();
      else
        r->PrepareTranslationalRun();
      return {r->m_runCompleted == 1, r->m_refusal, r->m_droppedTrials};
    }
    case Analysis::kTopDown: {
      TopDownRun r(a);
      r.TakeProjectValues();
      r.RunTopDownAnalysis();
      EXPECT_EQ(r.m_failedLayer, -1);
      return {r.m_runCompleted == 1, r.m_refusal, r.m_droppedTrials};
    }
  }
  return o;
}

// The entry points without a dialog report the same.
bool EntryPointCompletes(Analysis run, COmvikApp& a) {
  switch (run) {
    case Analysis::kRotational: return RunRotationalAnalysis(a);
    case Analysis::kTwoPart:
    case Analysis::kThreePart: return RunTranslationalAnalysis(a, -1) == 1;
    case Analysis::kYield: return RunYieldCoefficientSearch(a);
    case Analysis::kTopDown: return RunTopDownAnalysis(a);
  }
  return true;
}

constexpr Analysis kAllRuns[] = {Analysis::kRotational, Analysis::kTwoPart, Analysis::kThreePart, Analysis::kYield, Analysis::kTopDown};

TEST(AbsurdProjectRuns, SoundProjectsCompleteInEveryRun) {
  for (Analysis run : kAllRuns) {
    SCOPED_TRACE(Name(run));
    auto app = SoundProject(run);
    const Outcome o = RunProject(run, *app);
    EXPECT_TRUE(o.completed);
    EXPECT_TRUE(o.refusal.IsEmpty()) << o.refusal.Utf8();
    EXPECT_EQ(o.dropped, 0);
  }
}

TEST(AbsurdProjectRuns, EveryRunRefusesWhatNoRunCanUseOrEndsWithoutAResult) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  // Which projects a case spoils: the simplified slope of the rotational and wedge runs, the general
  // slope of the Top-Down run.
  constexpr bool yes = true, no = false;
  struct Case {
    const char* what;
    std::function<void(COmvikApp&, bool simplified)> spoil;
    const char* refusal;  // part of the refusal's text
    bool onSimplified, onGeneral;
  } cases[] = {
      {"surcharge NaN", [nan](COmvikApp& a, bool) { a.m_surchargeLoad[1] = nan; }, "The surcharge Q2 is not a valid number",
       yes, yes},
      {"surcharge inf", [inf](COmvikApp& a, bool) { a.m_surchargeLoad[0] = inf; }, "The surcharge Q1", yes, yes},
      {"surcharge 1e308", [](COmvikApp& a, bool) { a.m_surchargeLoad[1] = 1e308; }, "The surcharge Q2 (1e+308)", yes,
       yes},
      {"surcharge negative", [](COmvikApp& a, bool) { a.m_surchargeLoad[0] = -5.0; }, "The surcharge Q1 is negative",
       yes, no},
      {"unit weight 1e308",
       [](COmvikApp& a, bool s) { (s ? a.m_reinforcedSoilUnitWeight : a.m_soilUnitWeight[0]) = 1e308; }, "The unit weight of",
       yes, yes},
      {"unit weight 0", [](COmvikApp& a, bool s) { (s ? a.m_foundationSoilUnitWeight : a.m_soilUnitWeight[0]) = 0.0; },
       "is not above 0", yes, yes},
      {"friction angle -30",
       [](COmvikApp& a, bool s) { (s ? a.m_reinforcedSoilFrictionAngle : a.m_soilFrictionAngle[0]) = -30.0; },
       "The friction angle of", yes, yes},
      {"cohesion NaN", [nan](COmvikApp& a, bool s) { (s ? a.m_retainedSoilCohesion : a.m_soilCohesion[0]) = nan; },
       "The cohesion of", yes, yes},
      {"slope height 0", [](COmvikApp& a, bool) { a.m_slopeHeight = 0.0; }, "The height of the slope", yes,
       no},
      {"crest width 1e308", [](COmvikApp& a, bool) { a.m_crestWidthA = 1e308; }, "The horizontal length A", yes,
       no},
      {"seismic Ao 1e308",
       [](COmvikApp& a, bool) {
         a.m_seismicChoice = SEISMIC_YES;
         a.m_groundAcceleration = 1e308;
       },
       "The ground acceleration Ao", yes, yes},
      {"strip pressure inf",
       [inf](COmvikApp& a, bool) {
         a.m_useStripLoads = 1;
         for (int k = 0; k < 3; ++k) {
           a.m_stripWidth[k] = 1.0;
           a.m_stripDistance[k] = 2.0 + k;
         }
         a.m_stripPressure[2] = inf;
       },
       "The pressure of strip load 3", yes, yes},
      {"water unit weight NaN", [nan](COmvikApp& a, bool) { a.m_waterUnitWeight = nan; }, "The unit weight of water",
       yes, yes},
      {"crack depth NaN",
       [nan](COmvikApp& a, bool) {
         a.m_hasTensionCrack = 1;
         a.m_crackDepth = nan;
       },
       "The depth of the tension crack", yes, yes},
      {"reinforcement strength NaN", [nan](COmvikApp& a, bool) { a.m_geoUltimateStrength[0] = nan; },
       "The ultimate strength of type 1", yes, yes},
      {"creep factor 0", [](COmvikApp& a, bool) { a.m_geoRfCreep[0] = 0.0; }, "The creep factor of type 1", yes,
       yes},
      {"facing unit weight 1e308",
       [](COmvikApp& a, bool) {
         a.m_facingOn = 1;
         a.m_facingUnitWeight = 1e308;
       },
       "The unit weight of the facing units", yes, yes},
      {"no grid point", [](COmvikApp& a, bool) { a.m_gridPointCount = 0; }, "holds 0 point(s)", no, yes},
      {"one grid point", [](COmvikApp& a, bool) { a.m_gridPointCount = 1; }, "holds 1 point(s)", no, yes},
      {"grid coordinate 1e308",
       [](COmvikApp& a, bool) {
         a.m_gridX[3] = 1e308;
         a.m_gridY[0][3] = 1e308;
       },
       "A coordinate of point 4 of the upper boundary of soil layer 1", no, yes},
  };
  for (const Case& c : cases) {
    for (Analysis run : kAllRuns) {
      const bool isSimplified = run != Analysis::kTopDown;
      if (isSimplified ? !c.onSimplified : !c.onGeneral) continue;
      SCOPED_TRACE(std::string(c.what) + " / " + Name(run));
      auto app = SoundProject(run);
      c.spoil(*app, isSimplified);
      const Outcome o = RunProject(run, *app);
      EXPECT_FALSE(o.completed);
      EXPECT_NE(o.refusal.Find(c.refusal), -1) << o.refusal.Utf8();
      EXPECT_FALSE(EntryPointCompletes(run, *app));
    }
  }
}

// After a completed run, a refused one: neither the results a caller reads from the project nor the
// analysis's done flag (which the Main Menu set) outlive it.
TEST(AbsurdProjectRuns, ARefusedRunLeavesNoResultOfTheRunBefore) {
  auto any = [](const auto* values, int n, auto test) { return std::any_of(values, values + n, test); };
  auto result = [](double fs) { return fs < FS_NOT_FEASIBLE; };
  const struct {
    Analysis run;
    std::function<bool(const COmvikApp&)> hasResult;
    int COmvikApp::*done;  // none for the Kh_y search, which has no flag of its own
  } cases[] = {
      {Analysis::kRotational, [&](const COmvikApp& a) { return result(a.m_rotCritFs) || a.m_rotTrialCount > ROT_TRIAL_COUNTER_START; },
       &COmvikApp::m_rotationalAnalysisDone},
      {Analysis::kTwoPart, [&](const COmvikApp& a) { return any(a.m_dsLayerFs, 101, result) || a.m_dsWedgeCount > 0; },
       &COmvikApp::m_slidingAnalysisDone},
      {Analysis::kThreePart,
       [&](const COmvikApp& a) {
         return any(a.m_ds3CaseFs, 400, result) || a.m_ds3WedgeCount > 0 || any(a.m_wedge3CriticalX, 4, [](double x) { return x != 0.0; });
       },
       &COmvikApp::m_threePartAnalysisDone},
      {Analysis::kYield, [&](const COmvikApp& a) { return any(a.m_khyCaptured, 101, [](double k) { return k < KHY_UNSET; }); },
       nullptr},
      {Analysis::kTopDown, [&](const COmvikApp& a) { return any(a.m_tdTmaxCircleRadius, 100, [](double r) { return r != 0.0; }); },
       &COmvikApp::m_rotationalAnalysisDone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.run));
    auto app = SoundProject(c.run);
    COmvikApp& a = *app;
    ASSERT_TRUE(EntryPointCompletes(c.run, a));
    ASSERT_TRUE(c.hasResult(a));
    if (c.done) a.*c.done = 1;
    a.m_surchargeLoad[0] = std::nan("");
    EXPECT_FALSE(EntryPointCompletes(c.run, a));
    EXPECT_FALSE(c.hasResult(a));
    if (c.done) {
      EXPECT_EQ(a.*c.done, 0);
    }
  }
}

// Stand-in kernel: circles whose values overflowed, and the search that meets them.
TEST(AbsurdProjectRuns, TopDownSearchThatMeetsOverflowedCirclesHasNoResult) {
  auto app = tdtest::TenMetreSlope();
  TopDownLayers layers;
  double kernelY[100]{};
  layers.count = layers.aboveToe = 1;
  layers.elevation[0] = kernelY[0] = 2.0;
  layers.frontX[0] = 2.0;
  layers.length[0] = 7.0;
  for (auto& row : app->m_tdPointRearPullout)
    for (double& v : row) v = 1.0e6;
  app->m_numStartPoints = 1;
  // Strong circles everywhere, except that every fifth overflowed: a factor that would need no
  // force if it were believed.
  int calls = 0;
  TopDownSearch search(*app, layers, kernelY, [&](const TopDownTrialInputs& in) {
    const bool overflowed = ++calls % 5 == 0;
    return TopDownTrialOutcome{overflowed ? 0.0 : 1300.0 / (1100.0 - 2.0 * in.force[0]), 0, -in.passPointX, overflowed};
  });
  search.m_startFrom = search.m_startTo = 15.0;
  EXPECT_EQ(search.RunTopDownSearch(), -1);
  EXPECT_GT(search.m_droppedCircles, 0);
  EXPECT_EQ(search.m_runCompleted, 0);
}

// Level ground with the layers in the air: every Top-Down circle would enter the ground below the
// point where it leaves the face, so the search tries none. It has no result, as a search whose
// every circle failed: no done flag, no Tmax, and the entry point says so.
TEST(AbsurdProjectRuns, ATopDownRunThatTriesNoCircleHasNoResult) {
  auto app = tdtest::GeneralSlope([](double) { return 0.0; }, 1, 10.0, 4);
  COmvikApp& a = *app;
  a.m_gridX[3] = 40.0;
  BuildProfileGeneral(a);
  for (const double e : {1.0, 5.0}) tdtest::AddLayer(a, e, 0.0, 7.0, 5.0);
  a.m_numStartPoints = 3;
  a.m_circleStartFrom = 12.0;
  a.m_circleStartTo = 20.0;
  a.m_circleExitFrom = a.m_circleExitTo = 0.0;
  a.m_rotationalAnalysisDone = 1;
  a.m_tdTmax[0] = 7.0;

  TopDownRun run(a);
  run.TakeProjectValues();
  run.RunTopDownAnalysis();
  EXPECT_EQ(run.m_kernelEvaluations, 0);
  EXPECT_EQ(run.m_runCompleted, 0);
  EXPECT_EQ(run.m_failedLayer, -1);
  EXPECT_TRUE(run.m_refusal.IsEmpty());
  EXPECT_EQ(a.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(a.m_tdTmax[0], 0.0);
  EXPECT_FALSE(EntryPointCompletes(Analysis::kTopDown, a));

  // The same project with no layer at all: nothing to search either.
  a.m_numReinfLayers = 0;
  EXPECT_FALSE(EntryPointCompletes(Analysis::kTopDown, a));
}

TEST(AbsurdProjectRuns, FailureMessagesSayWhyThereIsNoResult) {
  const struct {
    RunTrials trials;
    const char* refusal;
    long dropped;
    const char* starts;
  } cases[] = {
      {RunTrials::kWedges, "The surcharge Q1 is not a valid number.", 3, "The surcharge Q1 is not a valid number."},
      {RunTrials::kWedges, "", 1, "1 trial wedge gave values too large to compute and was left out, so the lowest"},
      {RunTrials::kCircles, "", 12, "12 trial circles gave values too large to compute and were left out"},
      {RunTrials::kCircles, "", 0, "No trial circle gave a factor of safety, so the analysis has no results."},
      {RunTrials::kWedges, "", 0, "No trial wedge gave a factor of safety, so the analysis has no results."},
      {RunTrials::kTopDownCircles, "", 0, "No trial circle gave a required tensile force"},
      {RunTrials::kYieldLevels, "", 0, "No level gave a seismic yield coefficient"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.starts);
    EXPECT_EQ(RunFailureText(c.trials, c.refusal, c.dropped).Find(c.starts), 0);
  }
}

}  // namespace
