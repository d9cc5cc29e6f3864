// The translational run driven without a dialog: the search driver's walks over levels, points
// and angles, the trial store, the sliding options, the three-part case table and a whole
// two-part run of a reinforced slope.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "TranslationalTestSlope.h"
#include "app/ExclusionZone.h"
#include "analysis/run/TranslationalRun.h"

namespace {

constexpr double kDeg = DEGREES_TO_RADIANS;

// A wedge run as the Main Menu starts it; the run is returned for what it tells its opener.
std::unique_ptr<TranslationalRun> StartRun(COmvikApp& a, int rerunLayer) {
  auto run = std::make_unique<TranslationalRun>(a);
  run->m_rerunLayer = rerunLayer;
  run->TakeProjectValues();
  run->PrepareTranslationalRun();
  return run;
}

// Angle of the upper part of stored two-part trial s, degrees rounded to 0.01.
double StoredZeta(const COmvikApp& a, int s) {
  const double z = std::atan2(a.m_dsWedgeY3[s] - a.m_dsWedgeY2[s], a.m_dsWedgeX3[s] - a.m_dsWedgeX2[s]);
  return std::round(z / kDeg * 100.0) / 100.0;
}

// The stored trials of the level at elevation y (x of the trial point -> angles tried there).
std::map<double, std::multiset<double>> TrialsAt(const COmvikApp& a, double y) {
  std::map<double, std::multiset<double>> out;
  const int n = std::min(a.m_dsWedgeCount, 119998);
  for (int s = 0; s < n; ++s)
    if (a.m_dsWedgeFs[s] > 0.01 && std::fabs(a.m_dsWedgeY2[s] - y) < 1e-9)
      out[std::round(a.m_dsWedgeX2[s] * 1000.0) / 1000.0].insert(StoredZeta(a, s));
  return out;
}

std::multiset<double> Angles(double from, double to, double step) {
  std::multiset<double> out;
  for (double z = from; z >= to - 1e-9; z -= step) out.insert(z);
  return out;
}

TEST(TranslationalSearch, CompleteRunTriesEveryFourthAngleThenEveryAngleAtTheBestPoint) {
  auto app = transtest::ReinforcedSlope(1, 2);
  COmvikApp& a = *app;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  const auto layer = TrialsAt(a, 0.5);
  ASSERT_EQ(layer.size(), 3u);
  int refined = 0;
  for (const auto& [x, angles] : layer) {
    std::multiset<double> expected = Angles(75.0, 31.0, 4.0);
    if (angles.size() > 12) {
      ++refined;
      for (double z : Angles(75.0, 30.0, 1.0)) expected.insert(z);
    }
    EXPECT_EQ(angles, expected) << "at x " << x;
  }
  EXPECT_EQ(refined, 1);
  // The foundation interface solves every trial with both soils and stores both.
  const auto foundation = TrialsAt(a, 0.0);
  size_t stored = 0;
  for (const auto& [x, angles] : foundation) stored += angles.size();
  EXPECT_EQ(stored, 2u * (3 * 12 + 46));
  // The pass at toe elevation is counted first but not stored.
  EXPECT_EQ(a.m_dsWedgeCount, 2 * 2 * (3 * 12 + 46) + (3 * 12 + 46));
  for (int s = 0; s < 2 * (3 * 12 + 46); ++s) ASSERT_EQ(a.m_dsWedgeFs[s], 0.0);
  EXPECT_LT(a.m_toeWedgeFs, FS_NOT_FEASIBLE);
  // Every level's wedge angles start again at 75 and 30 degrees.
  for (int i = 0; i < 101; ++i) {
    EXPECT_EQ(a.m_dsTrialZetaFrom[i], 75.0);
    EXPECT_EQ(a.m_dsTrialZetaTo[i], 30.0);
  }
}

TEST(TranslationalSearch, ReRunOfOneLayerWalksItsOwnAnglesOnceAndWritesOnlyThatLayer) {
  auto app = transtest::ReinforcedSlope(3, 2);
  COmvikApp& a = *app;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  const double before0 = a.m_dsLayerFs[0], before100 = a.m_dsLayerFs[100];
  a.m_dsTrialZetaFrom[1] = 60.0;
  a.m_dsTrialZetaTo[1] = 40.0;
  a.m_dsTrialZetaStep[1] = -5.0;  // the step's magnitude counts
  ASSERT_EQ(RunTranslationalAnalysis(a, 1), 1);
  const auto layer = TrialsAt(a, a.m_reinfElevation[1]);
  ASSERT_EQ(layer.size(), 3u);
  for (const auto& [x, angles] : layer) EXPECT_EQ(angles, Angles(60.0, 40.0, 5.0));
  EXPECT_EQ(a.m_dsWedgeCount, 15);
  EXPECT_EQ(a.m_dsLayerFs[0], before0);
  EXPECT_EQ(a.m_dsLayerFs[100], before100);
  EXPECT_EQ(a.m_dsTrialZetaFrom[1], 60.0);

  // A stored step of 0 tries the first angle only.
  a.m_dsTrialZetaStep[1] = 0.0;
  ASSERT_EQ(RunTranslationalAnalysis(a, 1), 1);
  EXPECT_EQ(a.m_dsWedgeCount, 3);
}

TEST(TranslationalSearch, SlidingOptionsChooseTheLayersAndTheirTrialPoints) {
  struct Case {
    int option;
    bool layerOneOff;
    bool fullLengthOnly;
  };
  const Case cases[] = {{0, false, true}, {1, true, false}, {2, true, true}, {3, false, false}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.option);
    auto app = transtest::ReinforcedSlope(2, 3);
    COmvikApp& a = *app;
    a.m_dsSlidingOption = cs.option;
    a.m_dsSlidingLayerOn[0] = 1;
    a.m_dsSlidingLayerOn[1] = cs.option == 1 || cs.option == 2 ? 0 : 1;
    ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
    const auto layer0 = TrialsAt(a, a.m_reinfElevation[0]);
    if (cs.fullLengthOnly) {
      ASSERT_EQ(layer0.size(), 1u);
      EXPECT_NEAR(layer0.begin()->first, a.m_reinfFrontXSimple[0] + 8.0 - 0.01, 1e-3);
    } else {
      EXPECT_EQ(layer0.size(), 4u);
    }
    if (cs.layerOneOff) {
      EXPECT_EQ(a.m_dsLayerFs[1], FS_NOT_ANALYSED);
      for (int k = 0; k < 50; ++k) EXPECT_EQ(a.m_dsLayerFsAlong[1][k], FS_NOT_ANALYSED);
      EXPECT_TRUE(TrialsAt(a, a.m_reinfElevation[1]).empty());
    } else {
      EXPECT_LT(a.m_dsLayerFs[1], FS_NOT_FEASIBLE);
    }
    // The foundation interface never follows the options.
    EXPECT_EQ(TrialsAt(a, 0.0).size(), 4u);
  }
}

TEST(TranslationalSearch, TrialsCrossingTheExclusionZoneAreNeitherSolvedNorStored) {
  auto app = transtest::ReinforcedSlope(2, 4);
  COmvikApp& a = *app;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  const int without = a.m_dsWedgeCount;
  transtest::TwoPartZone(a, {11.0, 14.0, 14.0, 11.0}, {6.0, 6.0, 9.0, 9.0});
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  EXPECT_LT(a.m_dsWedgeCount, without);
  for (int s = 0; s < a.m_dsWedgeCount; ++s) {
    if (a.m_dsWedgeFs[s] <= 0.01) continue;
    ASSERT_TRUE(SegmentAvoidsExclusionZone2P(a, a.m_dsWedgeX1[s], a.m_dsWedgeY1[s], a.m_dsWedgeX2[s],
                                             a.m_dsWedgeY2[s], 0));
    ASSERT_TRUE(SegmentAvoidsExclusionZone2P(a, a.m_dsWedgeX2[s], a.m_dsWedgeY2[s], a.m_dsWedgeX3[s],
                                             a.m_dsWedgeY3[s], 2));
  }
}

// Layer 2 lies 5 m above the toe of the 45-degree slope: its wedges run from the face at x = 5
// back to heels at x 7 to 13 and up to the ground at most 10 m high, all inside the box from
// (4, 4.8) to (30, 11), which they never cross. Layer 1, 0.5 m above the toe, keeps the wedges
// that meet the face below 4.8 m (from x 2.5 at 75 degrees the face is met at 3.23 m).
TEST(TranslationalSearch, WedgesWhollyInsideTheExclusionZoneAreExcluded) {
  auto app = transtest::ReinforcedSlope(2, 4);
  COmvikApp& a = *app;
  ASSERT_EQ(a.m_reinfElevation[1], 5.0);
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  ASSERT_FALSE(TrialsAt(a, 5.0).empty());
  transtest::TwoPartZone(a, {4.0, 30.0, 30.0, 4.0}, {4.8, 4.8, 11.0, 11.0});
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  EXPECT_TRUE(TrialsAt(a, 5.0).empty());
  // No trial of the layer was solved: it keeps the start value of its minimum.
  EXPECT_EQ(a.m_dsLayerFs[1], FS_NOT_SOLVED);
  EXPECT_FALSE(TrialsAt(a, 0.5).empty());
  EXPECT_LT(a.m_dsLayerFs[0], FS_NOT_FEASIBLE);
}

TEST(TranslationalSearch, StoreStopsAtItsLastEntryWhileTheCountGoesOn) {
  auto app = transtest::ReinforcedSlope(1, 50);
  COmvikApp& a = *app;
  a.m_dsTrialZetaFrom[0] = 75.0;
  a.m_dsTrialZetaTo[0] = 30.0;
  a.m_dsTrialZetaStep[0] = 0.018;  // 2501 angles at 51 points
  ASSERT_EQ(RunTranslationalAnalysis(a, 0), 1);
  EXPECT_EQ(a.m_dsWedgeCount, 51 * 2501);
  EXPECT_GT(a.m_dsWedgeFs[119997], 0.01);
  EXPECT_EQ(a.m_dsWedgeFs[119998], 0.0);
  EXPECT_EQ(a.m_dsWedgeFs[119999], 0.0);
}

TEST(TranslationalSearch, SegmentCountsBeyondTheTablesAreClamped) {
  auto app = transtest::ReinforcedSlope(1, 70);
  COmvikApp& a = *app;
  a.m_dsTrialZetaFrom[0] = a.m_dsTrialZetaTo[0] = 50.0;
  ASSERT_EQ(RunTranslationalAnalysis(a, 0), 1);
  EXPECT_EQ(TrialsAt(a, 0.5).size(), 51u);
}

// A reinforced simplified slope run as the Main Menu's RUN does it: every level ends with a
// converged wedge or a marker, and every critical wedge lies on its level and on the ground.
TEST(TranslationalSearch, WholeTwoPartRunLeavesWedgesOnTheirLevelsAndTheGround) {
  auto app = transtest::ReinforcedSlope(4, 6);
  COmvikApp& a = *app;
  a.m_hasLayersBelowToe = 1;
  a.m_numBelowToeLayers = 1;
  a.m_belowToeType[0] = 1;
  a.m_belowToeFrontX[0] = -1.0;
  a.m_belowToeLength[0] = 6.0;
  int progressCalls = 0;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1, [&](const TranslationalProgress& p) {
              ++progressCalls;
              EXPECT_NE(p.text, nullptr);
            }),
            1);
  EXPECT_GE(progressCalls, 5);
  const double tanI = std::tan(45.0 * kDeg);
  auto ground = [&](double x) { return x < 10.0 ? x * tanI : 10.0; };
  int converged = 0;
  for (int i : {0, 1, 2, 3, 100}) {
    SCOPED_TRACE(i);
    const double fs = a.m_dsLayerFs[i];
    if (fs >= 1000000.0) continue;
    ++converged;
    EXPECT_GE(a.m_dsLayerIterations[i], 1);
    EXPECT_LE(a.m_dsLayerIterations[i], 49);
    const double y = i == 100 ? 0.0 : a.m_reinfElevation[i];
    EXPECT_DOUBLE_EQ(a.m_dsLayerYa[i], y);
    EXPECT_DOUBLE_EQ(a.m_dsLayerYb[i], y);
    EXPECT_NEAR(a.m_dsLayerYa[i], ground(a.m_dsLayerXa[i]), 1e-6);
    EXPECT_NEAR(a.m_dsLayerYc[i], ground(a.m_dsLayerXc[i]), 1e-6);
    EXPECT_NEAR(std::atan2(a.m_dsLayerYc[i] - y, a.m_dsLayerXc[i] - a.m_dsLayerXb[i]) / kDeg,
                a.m_dsLayerZeta[i], 1e-6);
    // The slice tables of the wedge, mirrored back: boundary 0 at the exit, 30 at the front.
    EXPECT_NEAR(a.m_dsSliceX[i][0], a.m_dsLayerXc[i], 1e-9);
    EXPECT_NEAR(a.m_dsSliceX[i][30], a.m_dsLayerXa[i], 1e-9);
  }
  EXPECT_GE(converged, 4);
  // The layer below the toe is not analysed by a two-part run.
  EXPECT_EQ(a.m_dsLayerFs[4], FS_NOT_ANALYSED);
  EXPECT_EQ(a.m_feasibleWedgeFound, 1);
}

TEST(TranslationalSearch, ThreePartRunFillsOneCaseRowPerPairOfPoints) {
  auto app = transtest::ReinforcedSlope(2, 2);
  COmvikApp& a = *app;
  transtest::ThreePartLines(a, 20, 20);
  // A right point above the ground leaves some pairs without any admissible wedge.
  a.m_wedge3LineRightYe = 14.0;
  auto run = StartRun(a, -1);
  int solved = 0, empty = 0;
  for (int p = 0; p < 400; ++p) {
    const double fs = a.m_ds3CaseFs[p];
    if (fs == FS_NO_PAIR_RESULT)
      ++empty;
    else if (fs < FS_NOT_FEASIBLE)
      ++solved;
  }
  EXPECT_GT(solved, 0);
  EXPECT_GT(empty, 0);
  EXPECT_EQ(a.m_ds3WedgeCount > 0, true);
  // The critical wedge is the lowest row.
  double lowest = FS_SEARCH_START;
  for (int p = 0; p < 400; ++p) lowest = std::min(lowest, a.m_ds3CaseFs[p]);
  bool found = false;
  for (int p = 0; p < 400; ++p)
    if (a.m_ds3CaseFs[p] == lowest)
      found = found || (a.m_wedge3CriticalX[0] == a.m_ds3CaseXLeft[p] &&
                        a.m_wedge3CriticalX[1] == a.m_ds3CaseXRight[p]);
  EXPECT_TRUE(found);
  EXPECT_EQ(a.m_ds3SliceX[15], a.m_wedge3CriticalX[1]);
  EXPECT_EQ(run->m_wedgeMiddleOutside, 0);
}

TEST(TranslationalSearch, SingleThreePartWedgeIsSolvedIntoTheFirstRow) {
  auto app = transtest::ReinforcedSlope(2, 2);
  COmvikApp& a = *app;
  transtest::ThreePartLines(a, 3, 4);
  a.m_wedge3RerunLeftX = 1.0;
  a.m_wedge3RerunLeftY = -0.5;
  a.m_wedge3RerunRightX = 8.0;
  a.m_wedge3RerunRightY = -1.0;
  a.m_wedge3RerunRightZeta = 55.0;
  a.m_wedge3RerunLeftZeta = 30.0;
  auto run = StartRun(a, 9988);
  EXPECT_EQ(a.m_ds3WedgeCount, 1);
  EXPECT_LT(a.m_ds3CaseFs[0], FS_NOT_FEASIBLE);
  EXPECT_EQ(a.m_ds3CaseXLeft[0], 1.0);
  EXPECT_EQ(a.m_ds3CaseXRight[0], 8.0);
  for (int p = 1; p < 12; ++p) EXPECT_EQ(a.m_ds3CaseFs[p], FS_NO_PAIR_RESULT);
  EXPECT_EQ(run->m_wedgeMiddleOutside, 0);

}

TEST(TranslationalSearch, ASingleThreePartWedgeThatGivesNothingLeavesTheResultsTheUserHad) {
  auto app = transtest::ReinforcedSlope(2, 2);
  COmvikApp& a = *app;
  transtest::ThreePartLines(a, 3, 4);
  a.m_translationalMode = TRANS_MODE_THREE_PART;
  ASSERT_EQ(StartRun(a, -1)->m_runCompleted, 1);
  a.m_threePartAnalysisDone = 1;  // as the Main Menu sets it
  a.m_threePartSafetyMapReady = 1;  // and a capture of the map
  const int count = a.m_ds3WedgeCount;
  const std::vector<double> cases(a.m_ds3CaseFs, a.m_ds3CaseFs + 12), critical(a.m_wedge3CriticalX, a.m_wedge3CriticalX + 4),
      slices(a.m_ds3SliceX, a.m_ds3SliceX + 100), stored(a.m_ds3WedgeFs, a.m_ds3WedgeFs + count);
  const double theta = a.m_ds3CritTheta;
  ASSERT_GT(count, 1);

  // A wedge with its middle part above the ground (what Error 2229 reports) has no result.
  a.m_wedge3RerunLeftX = 4.0;
  a.m_wedge3RerunLeftY = 2.0;
  a.m_wedge3RerunRightX = 5.0;
  a.m_wedge3RerunRightY = 6.0;
  a.m_wedge3RerunRightZeta = 55.0;
  a.m_wedge3RerunLeftZeta = 30.0;
  const auto run = StartRun(a, 9988);
  EXPECT_EQ(run->m_runCompleted, 0);
  EXPECT_EQ(run->m_wedgeMiddleOutside, 1);
  EXPECT_EQ(a.m_ds3WedgeCount, count);
  EXPECT_EQ(std::vector<double>(a.m_ds3CaseFs, a.m_ds3CaseFs + 12), cases);
  EXPECT_EQ(std::vector<double>(a.m_wedge3CriticalX, a.m_wedge3CriticalX + 4), critical);
  EXPECT_EQ(std::vector<double>(a.m_ds3SliceX, a.m_ds3SliceX + 100), slices);
  EXPECT_EQ(std::vector<double>(a.m_ds3WedgeFs, a.m_ds3WedgeFs + count), stored);
  EXPECT_EQ(a.m_ds3CritTheta, theta);
  EXPECT_EQ(a.m_threePartAnalysisDone, 1);
  EXPECT_EQ(a.m_threePartSafetyMapReady, 1);
  EXPECT_EQ(a.m_wedge3SingleRerun, 0);

  // One that gives a result replaces them, and they are a single wedge's.
  a.m_wedge3RerunLeftX = 1.0;
  a.m_wedge3RerunLeftY = -0.5;
  a.m_wedge3RerunRightX = 8.0;
  a.m_wedge3RerunRightY = -1.0;
  EXPECT_EQ(StartRun(a, 9988)->m_runCompleted, 1);
  EXPECT_EQ(a.m_ds3WedgeCount, 1);
  EXPECT_EQ(a.m_ds3CaseXLeft[0], 1.0);
  EXPECT_EQ(a.m_wedge3SingleRerun, 1);
  EXPECT_EQ(a.m_threePartSafetyMapReady, 0);
}

}  // namespace
