// The rotational run without a dialog: the circle search over entry points, exit points and
// exit angles, its filters, what it leaves in the result store, and the guards on tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"

namespace {

std::unique_ptr<RotationalRun> RunAnalysis(COmvikApp& app) {
  auto run = std::make_unique<RotationalRun>(app);
  run->TakeProjectValues();
  run->RunRotationalAnalysis();
  return run;
}

// The angles of the stored trial circles, in the order they were stored.
std::vector<double> StoredAngles(const COmvikApp& a) {
  std::vector<double> angles;
  for (int i = 4; i <= std::min(a.m_rotTrialCount, TRIAL_STORE_SIZE - 1); ++i)
    angles.push_back(a.m_rotTrialTheta[i]);
  return angles;
}

TEST(RotationalRun, ExitAnglesStepDownByHalfADegreeForASmallSearch) {
  struct Case {
    int exits;
    double step;
    double first;
  };
  // Fewer than five entry and five exit points: 0.5 degree; otherwise 1 degree. The first angle
  // lies one step below the loop start (51).
  for (const Case& cs : {Case{1, 0.5, 50.5}, Case{4, 0.5, 50.5}, Case{5, 1.0, 50.0}}) {
    SCOPED_TRACE(cs.exits);
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    // An entry point far back on the crest keeps every centre above it down to 50 degrees.
    a.m_circleStartFrom = a.m_circleStartTo = 39.0;
    a.m_numExitPoints = cs.exits;
    a.m_circleExitFrom = 0.0;
    a.m_circleExitTo = 0.5;
    auto run = RunAnalysis(a);
    ASSERT_EQ(run->m_runCompleted, 1);
    const std::vector<double> angles = StoredAngles(a);
    ASSERT_FALSE(angles.empty());
    std::set<double> seen(angles.begin(), angles.end());
    EXPECT_DOUBLE_EQ(*seen.rbegin(), cs.first);
    // The last angle is the lowest one reached: 20 degrees.
    EXPECT_DOUBLE_EQ(*seen.begin(), 20.0);
    for (double t : seen) EXPECT_NEAR(std::fmod(cs.first - t, cs.step), 0.0, 1e-9);
  }
}

TEST(RotationalRun, CirclesRunFromTheirEntryPointToTheirExitPoint) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_numStartPoints = 3;
  a.m_circleStartFrom = 11.999;
  a.m_circleStartTo = 20.0;
  a.m_numExitPoints = 2;
  a.m_circleExitFrom = -1.0;
  a.m_circleExitTo = 0.0;
  a.m_useThetaExitMin = 0;
  auto run = RunAnalysis(a);
  EXPECT_DOUBLE_EQ(run->m_entryFromX, 11.999 + 0.001);
  std::set<long> entries, exits;
  for (int i = 4; i < a.m_rotTrialCount; ++i) {
    entries.insert(std::lround(a.m_rotTrialXUp[i] * 1000.0));
    exits.insert(std::lround(a.m_rotTrialXDown[i] * 1000.0));
  }
  EXPECT_EQ(entries, (std::set<long>{12000, 16000, 20000}));
  EXPECT_EQ(exits, (std::set<long>{-1000, 0}));
}

TEST(RotationalRun, AFirstEntryPointCloseToTheExitPointsMovesIntoTheSlope) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_circleStartFrom = 0.05;
  a.m_circleExitTo = 0.0;
  auto run = RunAnalysis(a);
  EXPECT_DOUBLE_EQ(run->m_entryFromX, 0.051 + 0.1);
}

TEST(RotationalRun, StoreHoldsTheSearchsLowestCircles) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_numStartPoints = 3;
  a.m_circleStartFrom = 11.999;
  a.m_circleStartTo = 20.0;
  a.m_numExitPoints = 3;
  a.m_circleExitFrom = -1.0;
  a.m_circleExitTo = 0.0;
  a.m_useThetaExitMin = 0;
  RunAnalysis(a);
  ASSERT_GT(a.m_rotTrialCount, 100);
  ASSERT_LT(a.m_rotTrialCount, ROT_TRIAL_STORE_LIMIT);

  double lowest = FS_NO_RESULT;
  std::map<long, double> byEntry, byExit;
  for (int i = 4; i <= a.m_rotTrialCount; ++i) {
    const double fs = a.m_rotTrialFs[i];
    lowest = std::min(lowest, fs);
    const long e = std::lround(a.m_rotTrialXUp[i] * 1000.0);
    const long x = std::lround(a.m_rotTrialXDown[i] * 1000.0);
    byEntry[e] = byEntry.count(e) ? std::min(byEntry[e], fs) : fs;
    byExit[x] = byExit.count(x) ? std::min(byExit[x], fs) : fs;
  }
  EXPECT_DOUBLE_EQ(a.m_rotCritFs, lowest);
  EXPECT_DOUBLE_EQ(a.m_rotBestFs[0], lowest);
  for (int k = 1; k < 10; ++k) EXPECT_LT(a.m_rotBestFs[k - 1], a.m_rotBestFs[k]);
  EXPECT_DOUBLE_EQ(a.m_rotEntryFs[0], byEntry[12000]);
  EXPECT_DOUBLE_EQ(a.m_rotEntryFs[1], byEntry[16000]);
  EXPECT_DOUBLE_EQ(a.m_rotEntryFs[2], byEntry[20000]);
  EXPECT_DOUBLE_EQ(a.m_rotExitFs[0], byExit[-1000]);
  EXPECT_DOUBLE_EQ(a.m_rotExitFs[2], byExit[0]);
  EXPECT_DOUBLE_EQ(a.m_rotEntryFs[3], FS_NO_RESULT);

  // The critical circle with its slices: they tile the arc between its two ends.
  ASSERT_GT(a.m_rotCritSliceCount, 0);
  double width = 0.0;
  for (int i = 0; i < a.m_rotCritSliceCount; ++i) width += a.m_rotSliceWidth[i];
  EXPECT_NEAR(width, a.m_rotCritXUp - a.m_rotCritXDown, 1e-6);
  EXPECT_NEAR(std::hypot(a.m_rotCritXDown - a.m_rotCritXc, a.m_rotCritYDown - a.m_rotCritYc),
              a.m_rotCritRadius, 1e-6);
  EXPECT_GT(a.m_rotCritDrivingMoment, 0.0);
}

TEST(RotationalRun, ImpossibleCirclesInFrontOfTheToeOnlyRecordTheirStatus) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  // Exit 5 m in front of the toe, exit angles near the horizontal: every centre lies below the
  // entry point, so no circle can pass over the toe.
  a.m_circleExitFrom = a.m_circleExitTo = -5.0;
  a.m_thetaExitLoopStart = 90.0;
  a.m_thetaExitMin = 80.0;
  auto run = RunAnalysis(a);
  EXPECT_EQ(run->m_runCompleted, 0);  // no circle gave a factor of safety: no result
  EXPECT_EQ(a.m_rotTrialCount, 3);
  EXPECT_EQ(a.m_rotEntryStatus[0], ROT_STATUS_UPPER_END_ABOVE_CENTRE);
  EXPECT_EQ(a.m_rotExitStatus[0], ROT_STATUS_UPPER_END_ABOVE_CENTRE);
  EXPECT_DOUBLE_EQ(a.m_rotEntryFs[0], FS_NO_RESULT);
  EXPECT_DOUBLE_EQ(a.m_rotCritFs, FS_NO_RESULT);
  EXPECT_EQ(a.m_rotCritSliceCount, 0);
}

TEST(RotationalRun, PointTablesKeepTheStatusOfTheLastCircleBuilt) {
  // Method 2 without reinforcement: every circle the kernel takes reports that no layer is cut;
  // at exit angles of 7 degrees and below the circles from the exit point 5 m in front of the
  // toe cannot pass over it. The exit angles step down by half a degree from the loop start while
  // they stay above the lowest.
  struct Case {
    double loopStart, lowest;
    int status;
  };
  const Case cases[] = {
      {8.0, 7.4, ROT_STATUS_UPPER_END_ABOVE_CENTRE},  // 7.5 to the kernel, then 7.0 in front
      {8.0, 7.6, ROT_STATUS_NO_LAYER_CUT},            // 7.5 alone, to the kernel
      {9.0, 7.6, ROT_STATUS_NO_LAYER_CUT},            // 8.5, 8.0 and 7.5 to the kernel
  };
  for (const Case& c : cases) {
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    a.m_globalMethod = 2;
    a.m_circleExitFrom = a.m_circleExitTo = -5.0;
    a.m_thetaExitLoopStart = c.loopStart;
    a.m_thetaExitMin = c.lowest;
    RunAnalysis(a);
    EXPECT_EQ(a.m_rotEntryStatus[0], c.status) << c.loopStart << " down to " << c.lowest;
    EXPECT_EQ(a.m_rotExitStatus[0], c.status) << c.loopStart << " down to " << c.lowest;
  }
}

TEST(RotationalRun, ExclusionZoneRejectsCirclesThatCrossIntoIt) {
  // Every circle passes through the entry point (15, 10) and the toe, so it holds the midpoint
  // of that chord and none holds a point far away.
  auto counted = [](std::vector<std::pair<double, double>> polygon) {
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    a.m_exclusionZoneGlobalUsed = polygon.empty() ? 0 : 1;
    a.m_exclusionZoneGlobalPointCount = static_cast<int>(polygon.size());
    for (int k = 0; k < 10 && !polygon.empty(); ++k) {
      const auto& p = k < static_cast<int>(polygon.size()) ? polygon[k] : polygon.front();
      a.m_exclusionZoneGlobalX[k] = p.first;
      a.m_exclusionZoneGlobalY[k] = p.second;
    }
    RunAnalysis(a);
    return a.m_rotTrialCount - ROT_TRIAL_COUNTER_START;
  };
  const int all = counted({});
  ASSERT_GT(all, 0);
  EXPECT_EQ(counted({{7.5, 5.0}, {500.0, 500.0}}), 0);
  // A polygon the circles pass around completely is not crossed.
  EXPECT_EQ(counted({{7.4, 4.9}, {7.6, 4.9}, {7.5, 5.1}}), all);
}

TEST(RotationalRun, ProgressRowGrowsByOnePiecePerEntryPoint) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_numStartPoints = 3;
  a.m_circleStartTo = 20.0;
  std::vector<int> lengths;
  ASSERT_TRUE(
      RunRotationalAnalysis(a, [&](const CString& row) { lengths.push_back(row.GetLength()); }));
  EXPECT_EQ(lengths, (std::vector<int>{25, 50, 75}));
}

TEST(RotationalRun, ProgressPieceFollowsTheNumberOfEntryPoints) {
  const std::pair<int, int> cases[] = {{1, 70}, {2, 50}, {3, 25}, {4, 25},  {5, 20}, {6, 17},
                                       {7, 13}, {8, 13}, {9, 10}, {10, 10}, {11, 7}, {14, 7},
                                       {15, 6}, {17, 6}, {18, 5}, {20, 5},  {21, 4}, {25, 4},
                                       {26, 3}, {33, 3}, {34, 2}, {50, 2},  {51, 0}};
  for (const auto& [ns, length] : cases)
    EXPECT_EQ(RotationalProgressPiece(ns).GetLength(), length) << ns;
  EXPECT_EQ(RotationalProgressPiece(1).Left(10), CString("||||||||| "));
}

TEST(RotationalRun, LayersBeyondTheHundredthAreNotAppended) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  rottest::OneGeosyntheticType(a, 100.0);
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfLayers = 95;
  for (int i = 0; i < 95; ++i) rottest::Layer(a, i, 0.1 * i, 12.0, 3.0);
  a.m_hasLayersBelowToe = 1;
  a.m_numBelowToeLayers = 10;
  for (int j = 0; j < 10; ++j) {
    a.m_belowToeType[j] = 1;
    a.m_belowToeLength[j] = 4.0 + j;
    a.m_belowToeFrontX[j] = 1.0;
    a.m_belowToeFrontPercent[j] = 0;
  }
  for (int i = 95; i < 100; ++i) a.m_reinfElevation[i] = -1.0;
  auto run = RunAnalysis(a);
  EXPECT_EQ(run->m_runCompleted, 1);
  EXPECT_EQ(run->m_layerCount, 100);
  EXPECT_EQ(run->m_kernelInput->layerCount, 100);
  // The first five below-toe layers fill the table.
  EXPECT_DOUBLE_EQ(a.m_reinfLength[95], 4.0);
  EXPECT_DOUBLE_EQ(a.m_reinfLength[99], 8.0);
  EXPECT_DOUBLE_EQ(run->m_layerLength[99], 8.0);
  EXPECT_EQ(a.m_reinfTypeName[99], CString("GEO-A"));
  EXPECT_DOUBLE_EQ(a.m_tavailX4[99], 9.0);
}

TEST(RotationalRun, WithoutReinforcementTheKernelGetsNoLayers) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_hasLayersBelowToe = 1;
  a.m_numBelowToeLayers = 1;
  a.m_belowToeLength[0] = 6.0;
  a.m_belowToeType[0] = 1;
  auto run = RunAnalysis(a);
  EXPECT_EQ(run->m_layerCount, 0);
  EXPECT_EQ(run->m_kernelInput->layerCount, 0);
  // The below-toe layer still joins the layout.
  EXPECT_DOUBLE_EQ(a.m_reinfLength[0], 6.0);
}

TEST(RotationalRun, EntryAndExitCountsStayWithinThePointTables) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_numStartPoints = 80;
  a.m_circleStartTo = 25.0;
  a.m_circleExitMode = EXIT_OTHER_POINTS;
  a.m_exitClusterPointCount = 70;
  for (int k = 0; k < 51; ++k) a.m_clusterPointX[k] = -0.01 * k;
  a.m_thetaExitMin = 45.0;
  auto run = RunAnalysis(a);
  EXPECT_EQ(run->m_runCompleted, 1);
  EXPECT_LT(a.m_rotEntryFs[50], FS_NO_RESULT);
  EXPECT_LT(a.m_rotExitFs[50], FS_NO_RESULT);
}

TEST(RotationalRun, AnAngleTooLargeToStepDownFromEndsTheSearch) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_thetaExitLoopStart = 1e300;
  auto run = RunAnalysis(a);
  EXPECT_EQ(run->m_runCompleted, 0);
  EXPECT_EQ(a.m_rotTrialCount, 3);
}

// General geometry with twenty horizontal piezometric lines at 8, 7.5, ... -1.5 m above the toe
// carrying heads 1, 2, ... 20 m.
std::unique_ptr<COmvikApp> TwentyPiezometricLines() {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0};
  const double gy[4] = {0.0, 0.0, 10.0, 10.0};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? gx[i] : 40.0 + 1000.0 * (i - 3);
    a.m_gridY[0][i] = i < 4 ? gy[i] : 10.0;
    a.m_gridY[1][i] = -5.0;
  }
  for (int k = 0; k < 2; ++k) {
    a.m_soilUnitWeight[k] = 20.0;
    a.m_soilFrictionAngle[k] = 34.0;
    a.m_soilCohesion[k] = 5.0;
    a.m_soilStressMode[k] = STRESS_EFFECTIVE;
  }
  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_analysisStressMode = STRESS_EFFECTIVE;
  a.m_numPiezoLines = 20;
  for (int j = 0; j < 20; ++j) {
    a.m_piezoLineHead[j] = 1.0 + j;
    for (int i = 0; i < 100; ++i) a.m_piezoLineY[j][i] = 8.0 - 0.5 * j;
  }
  BuildProfileGeneral(a);
  return app;
}

TEST(RotationalRun, BelowTheDeepestOfTwentyPiezometricLinesTheHeadStaysTheDeepestOne) {
  auto app = TwentyPiezometricLines();
  COmvikApp& a = *app;
  RotationalRun run(a);
  run.TakeProjectValues();
  a.m_reinfElevation[0] = 6.8;  // between the lines at 7 and 6.5 m, heads 3 and 4
  EXPECT_NEAR(run.WaterHeadAboveReinforcement(0, 25.0), 3.0 + 0.2 / 0.5, 1e-9);
  a.m_reinfElevation[0] = -3.0;  // below the deepest line
  EXPECT_DOUBLE_EQ(run.WaterHeadAboveReinforcement(0, 25.0), 20.0);

  auto finished = RunAnalysis(a);
  const RotationalKernelInput& in = *finished->m_kernelInput;
  EXPECT_EQ(in.waterLineCount, 21);
  EXPECT_DOUBLE_EQ(in.piezoPressure[19], 20.0 * 9.81);
  EXPECT_DOUBLE_EQ(in.piezoPressure[20], 20.0 * 9.81);
  for (int i = 0; i < rotk::kProfileSlots; ++i) ASSERT_DOUBLE_EQ(in.piezoY[20][i], 10000.0);
}

}  // namespace

TEST(RotationalRun, AnEntryPointWithoutAnyAnalysedCircleIsListedWhereItLies) {
  // Entry points at x = 15, 20 and 25 on the crest (y = 10); a zone behind x = 17 takes every
  // circle from the two far points, none from the near one.
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_circleStartFrom = 15.0;
  a.m_circleStartTo = 25.0;
  a.m_numStartPoints = 3;
  a.m_exclusionZoneGlobalUsed = 1;
  a.m_exclusionZoneGlobalPointCount = 4;
  const double zone[4][2] = {{17.0, -60.0}, {80.0, -60.0}, {80.0, 9.99}, {17.0, 9.99}};
  for (int k = 0; k < 10; ++k) {
    a.m_exclusionZoneGlobalX[k] = zone[k % 4][0];
    a.m_exclusionZoneGlobalY[k] = zone[k % 4][1];
  }
  RunAnalysis(a);
  ASSERT_LT(a.m_rotEntryFs[0], FS_NO_RESULT);
  EXPECT_NEAR(a.m_rotEntryXUp[0], 15.0, 0.01);
  const double expectedX[3] = {15.001, 20.0005, 25.0};
  for (int row = 1; row < 3; ++row) {
    ASSERT_GE(a.m_rotEntryFs[row], FS_NO_RESULT) << "row " << row;
    EXPECT_NEAR(a.m_rotEntryXUp[row], expectedX[row], 1e-9) << "row " << row;
    EXPECT_NEAR(a.m_rotEntryYUp[row], 10.0, 1e-9) << "row " << row;
  }
}
