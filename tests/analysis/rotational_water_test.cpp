// Water in the rotational analysis of a general slope, followed from the project members through
// the profile builder and the run to the kernel: a phreatic surface and piezometric lines that
// describe the same pore pressures give the same factors of safety, and the mixed analysis takes
// each soil's own choice of effective or total stresses.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"

namespace {

constexpr double kWaterTable = -1.0;  // m, below the toe and below the circles' lower ends
constexpr double kLayerTwoTop = -2.0;

// A general slope 10 m high from the toe at x = 10 to the crest at x = 20, two soils (the lower
// from 2 m below the toe on), a search from five entry points on the crest to the toe with exit
// angles from 60 down to 10 degrees, so that the circles dip below the water table.
std::unique_ptr<COmvikApp> TwoLayerSlope(double layerTwoTop = kLayerTwoTop) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 60.0};
  const double gy[4] = {0.0, 0.0, 10.0, 10.0};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? gx[i] : 60.0 + 1000.0 * (i - 3);
    a.m_gridY[0][i] = i < 4 ? gy[i] : 10.0;
    a.m_gridY[1][i] = layerTwoTop;
  }
  a.m_soilUnitWeight[0] = 19.0;
  a.m_soilFrictionAngle[0] = 30.0;
  a.m_soilCohesion[0] = 5.0;
  a.m_soilUnitWeight[1] = 21.0;
  a.m_soilFrictionAngle[1] = 25.0;
  a.m_soilCohesion[1] = 10.0;
  a.m_waterUnitWeight = 9.81;
  a.m_circleStartFrom = 12.0;
  a.m_circleStartTo = 28.0;
  a.m_numStartPoints = 5;
  a.m_thetaExitLoopStart = 61.0;
  a.m_thetaExitMin = 10.0;
  return app;
}

void Phreatic(COmvikApp& a, double level = kWaterTable) {
  a.m_waterOption = WATER_PHREATIC;
  a.m_phreaticDefined = 1;
  for (double& y : a.m_gridPhreaticY) y = level;
}

// Line 1 on the water table with no head, line 2 far below every circle with the hydrostatic
// head of its depth below the water table.
void TwoPiezometricLines(COmvikApp& a) {
  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_numPiezoLines = 2;
  const double deep = -60.0;
  a.m_piezoLineHead[0] = 0.0;
  a.m_piezoLineHead[1] = kWaterTable - deep;
  for (int i = 0; i < 100; ++i) {
    a.m_piezoLineY[0][i] = kWaterTable;
    a.m_piezoLineY[1][i] = deep;
  }
}

struct Result {
  double critical = 0;
  std::vector<double> trials;
};

Result Analyse(COmvikApp& a) {
  BuildProfileGeneral(a);
  RunRotationalAnalysis(a);
  Result r;
  r.critical = a.m_rotCritFs;
  for (int i = 4; i <= std::min(a.m_rotTrialCount, TRIAL_STORE_SIZE - 1); ++i) r.trials.push_back(a.m_rotTrialFs[i]);
  return r;
}

// How many trials of `wet` are weaker than the same trial of `dry` by more than 0.01.
int Weakened(const Result& wet, const Result& dry) {
  int count = 0;
  for (size_t i = 0; i < wet.trials.size() && i < dry.trials.size(); ++i) count += wet.trials[i] < dry.trials[i] - 0.01;
  return count;
}

void ExpectSameResults(const Result& a, const Result& b, double tolerance) {
  EXPECT_NEAR(a.critical, b.critical, tolerance);
  ASSERT_EQ(a.trials.size(), b.trials.size());
  for (size_t i = 0; i < a.trials.size(); ++i) ASSERT_NEAR(a.trials[i], b.trials[i], tolerance) << "trial " << i;
}

TEST(RotationalWater, PhreaticSurfaceAndHydrostaticPiezometricLinesGiveTheSameFactorsOfSafety) {
  auto dry = TwoLayerSlope();
  const Result dryResult = Analyse(*dry);

  for (int mode : {STRESS_EFFECTIVE, STRESS_TOTAL}) {
    SCOPED_TRACE(mode);
    auto phreatic = TwoLayerSlope();
    Phreatic(*phreatic);
    phreatic->m_analysisStressMode = mode;
    const Result withPhreatic = Analyse(*phreatic);

    auto piezometric = TwoLayerSlope();
    TwoPiezometricLines(*piezometric);
    piezometric->m_analysisStressMode = mode;
    const Result withLines = Analyse(*piezometric);

    ASSERT_GT(withPhreatic.trials.size(), 100u);
    ExpectSameResults(withPhreatic, withLines, 1e-9);
    if (mode == STRESS_EFFECTIVE) {
      // The water matters: the circles that dip below the water table are weaker than dry.
      EXPECT_GT(Weakened(withPhreatic, dryResult), 20);
    } else {
      ExpectSameResults(withPhreatic, dryResult, 1e-12);
    }
  }
}

TEST(RotationalWater, MixedAnalysisOfOneChoiceForEverySoilIsThatAnalysis) {
  for (bool piezometric : {false, true}) {
    SCOPED_TRACE(piezometric ? "piezometric lines" : "phreatic surface");
    auto wet = [piezometric](int mode, int soilMode) {
      auto app = TwoLayerSlope();
      if (piezometric) TwoPiezometricLines(*app);
      else Phreatic(*app);
      app->m_analysisStressMode = mode;
      for (int& s : app->m_soilStressMode) s = soilMode;
      return Analyse(*app);
    };
    const Result effective = wet(STRESS_EFFECTIVE, 1);
    const Result total = wet(STRESS_TOTAL, 0);
    ASSERT_GT(Weakened(effective, total), 20);
    ExpectSameResults(wet(STRESS_MIXED, STRESS_EFFECTIVE), effective, 0.0);
    ExpectSameResults(wet(STRESS_MIXED, STRESS_TOTAL), total, 0.0);
  }
}

TEST(RotationalWater, MixedAnalysisShowsNoPoreForceInTheTotalStressLayer) {
  // A weak lower soil 1 m below the toe draws the critical circle down through the water table,
  // half a metre below the toe, into it.
  const double waterTable = -0.5;
  auto app = TwoLayerSlope(-1.0);
  COmvikApp& a = *app;
  a.m_soilFrictionAngle[0] = 35.0;
  a.m_soilCohesion[0] = 20.0;
  a.m_soilFrictionAngle[1] = 5.0;
  a.m_soilCohesion[1] = 0.5;
  Phreatic(a, waterTable);
  a.m_analysisStressMode = STRESS_MIXED;
  a.m_soilStressMode[0] = STRESS_TOTAL;
  a.m_soilStressMode[1] = STRESS_EFFECTIVE;
  Analyse(a);
  ASSERT_LT(a.m_rotCritFs, FS_NOT_FEASIBLE);
  int wetUpper = 0, wetLower = 0;
  for (int i = 0; i < a.m_rotCritSliceCount; ++i) {
    // Below the water table in the upper soil: pore pressure ignored there.
    if (a.m_rotSliceSoil[i] == 1) {
      EXPECT_EQ(a.m_rotSliceWaterForce[i], 0.0) << "slice " << i;
      if (-a.m_rotSliceYMid[i] < waterTable) ++wetUpper;
    } else if (a.m_rotSliceSoil[i] == 2) {
      EXPECT_GT(a.m_rotSliceWaterForce[i], 0.0) << "slice " << i;
      ++wetLower;
    }
  }
  EXPECT_GT(wetUpper, 0) << "the critical circle crosses the water table in the upper soil";
  EXPECT_GT(wetLower, 0) << "the critical circle reaches the lower soil";
}

}  // namespace
