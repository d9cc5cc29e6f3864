// Wedge corners against line intersections worked out here, the slicing, the water on the
// slices, the interface strength along a layer and the exclusion-polygon test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TranslationalTestSlope.h"
#include "analysis/run/TranslationalRun.h"

namespace {

constexpr double kDeg = DEGREES_TO_RADIANS;
double Tan(double d) { return std::tan(d * kDeg); }

// Simplified slope: 10 m at 45 degrees (crest edge at x = 10), crest 5 m, backslope 10 m at 20
// degrees up to 10 + 10 tan 20, level beyond x = 25.
std::unique_ptr<COmvikApp> BrokenCrestSlope() {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_crestWidthA = 5.0;
  a.m_crestWidthB = 10.0;
  a.m_backslopeAngle = 20.0;
  a.m_reinfElevation[0] = 2.0;
  BuildProfileSimplified(a);
  return app;
}

std::unique_ptr<TranslationalRun> Prepared(COmvikApp& a) {
  auto run = std::make_unique<TranslationalRun>(a);
  run->TakeProjectValues();
  return run;
}

// The x where the ray from (x0, y0) at zeta meets the line y = y1 + (x - x1) tan(beta).
double Meet(double x0, double y0, double zeta, double x1, double y1, double beta) {
  return (y1 - y0 + x0 * Tan(zeta) - x1 * Tan(beta)) / (Tan(zeta) - Tan(beta));
}

struct CornerCase {
  const char* what;
  double x, zeta;
  bool crack;
  double ex, ey;
};

TEST(TranslationalWedge, TwoPartExitMeetsTheGroundItsRayReaches) {
  const double upper = 10.0 + 10.0 * Tan(20.0);
  const CornerCase cases[] = {
      {"crest", 6.0, 60.0, false, 6.0 + 8.0 / Tan(60.0), 10.0},
      {"backslope", 12.0, 50.0, false, Meet(12.0, 2.0, 50.0, 15.0, 10.0, 20.0),
       10.0 + (Meet(12.0, 2.0, 50.0, 15.0, 10.0, 20.0) - 15.0) * Tan(20.0)},
      {"upper level", 20.0, 40.0, false, 20.0 + (upper - 2.0) / Tan(40.0), upper},
      // A crack at x = 20, 2 m deep, seen from (12, 2) between 44.4 and 50.8 degrees.
      {"through the crack face", 12.0, 48.0, true, 20.0, 2.0 + 8.0 * Tan(48.0)},
      // Flatter than the sight line to the crack bottom: out through the crack-base line.
      {"under the crack", 12.0, 40.0, true, Meet(12.0, 2.0, 40.0, 15.0, 8.0, 20.0),
       8.0 + (Meet(12.0, 2.0, 40.0, 15.0, 8.0, 20.0) - 15.0) * Tan(20.0)},
  };
  for (const CornerCase& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto app = BrokenCrestSlope();
    COmvikApp& a = *app;
    a.m_hasTensionCrack = cs.crack ? 1 : 0;
    a.m_crackMinDistance = 20.0;
    a.m_crackDepth = 2.0;
    auto run = Prepared(a);
    run->BuildTwoPartWedge(0, cs.zeta, cs.x);
    EXPECT_NEAR(run->m_wedge2X[0], 2.0, 1e-9);  // the front end on the face
    EXPECT_NEAR(run->m_wedge2Y[0], 2.0, 1e-9);
    EXPECT_EQ(run->m_wedge2X[1], cs.x);
    EXPECT_NEAR(run->m_wedge2X[2], cs.ex, 1e-6);
    EXPECT_NEAR(run->m_wedge2Y[2], cs.ey, 1e-6);
  }
}

TEST(TranslationalWedge, ThreePartRaysLeaveThroughTheFaceAndTheToeSlope) {
  auto app = BrokenCrestSlope();
  COmvikApp& a = *app;
  a.m_toeSlopeAngle = 10.0;
  BuildProfileSimplified(a);
  auto run = Prepared(a);
  // Active part from (3, -1) at 80 degrees reaches the face y = x; passive part from (1, -1)
  // at 150 degrees (180 - 30) reaches the toe slope y = x tan(10) in front of the toe.
  run->BuildThreePartWedge(150.0, 1.0, -1.0, 80.0, 3.0, -1.0);
  const double xa = (3.0 * Tan(80.0) + 1.0) / (Tan(80.0) - 1.0);
  EXPECT_NEAR(run->m_wedge3X[2], xa, 1e-9);
  EXPECT_NEAR(run->m_wedge3Y[2], xa, 1e-9);
  const double xp = (1.0 * Tan(150.0) + 1.0) / (Tan(150.0) - Tan(10.0));
  EXPECT_NEAR(run->m_wedge3X[3], xp, 1e-9);
  EXPECT_NEAR(run->m_wedge3Y[3], xp * Tan(10.0), 1e-9);
  EXPECT_EQ(run->m_leftAngleLimit, 225.0);

  // Sliced: boundaries 0, 15, 30 and 45 at the four points, mirrored.
  ASSERT_TRUE(run->SliceThreePartWedge(150.0, 1.0, -1.0, 80.0, 3.0, -1.0));
  EXPECT_NEAR(run->m_sliceBoundaryX[0], -xa, 1e-9);
  EXPECT_NEAR(run->m_sliceBoundaryX[15], -3.0, 1e-9);
  EXPECT_NEAR(run->m_sliceBoundaryX[30], -1.0, 1e-9);
  EXPECT_NEAR(run->m_sliceBoundaryX[45], -xp, 1e-9);
  EXPECT_NEAR(run->m_sliceBaseY[0], run->m_sliceTopY[0], 1e-9);
  EXPECT_EQ(run->m_wedgeMiddleOutside, 0);
}

// General geometry: a toe at grid x = 10 in a level foreground, a face rising 10 m over 10 m,
// level beyond; one soil.
std::unique_ptr<COmvikApp> GeneralSlope() {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_GENERAL;
  const double gx[4] = {0.0, 10.0, 20.0, 60.0}, gy[4] = {5.0, 5.0, 15.0, 15.0};
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  for (int k = 0; k < 4; ++k) {
    a.m_gridX[k] = gx[k];
    a.m_gridY[0][k] = gy[k];
  }
  a.m_numSoilLayers = a.m_numProfileLayers = 1;
  a.m_soilUnitWeight[0] = 20.0;
  a.m_soilFrictionAngle[0] = 34.0;
  a.m_soilCohesion[0] = 5.0;
  a.m_reinfElevation[0] = 2.0;
  a.m_reinfFrontX[0] = 2.0;
  a.m_reinfLength[0] = 8.0;
  BuildProfileGeneral(a);
  return app;
}

TEST(TranslationalWedge, GeneralRaysEndOnTheProfileOrAreRejected) {
  auto app = GeneralSlope();
  auto run = Prepared(*app);
  // Through the crest level.
  run->AnglesToProfile(6.0, 2.0);
  run->BuildTwoPartWedge(0, 60.0, 6.0);
  EXPECT_NEAR(run->m_wedge2X[2], 6.0 + 8.0 / Tan(60.0), 1e-6);
  EXPECT_NEAR(run->m_wedge2Y[2], 10.0, 1e-6);
  // A vertical ray leaves straight above its base, through the face.
  run->BuildTwoPartWedge(0, 90.0, 6.0);
  EXPECT_NEAR(run->m_wedge2X[2], 6.0, 1e-9);
  EXPECT_NEAR(run->m_wedge2Y[2], 6.0, 1e-3);
  // A trial point at the front end moves just behind it.
  run->AnglesToProfile(2.0, 2.0);
  run->BuildTwoPartWedge(0, 60.0, 2.0);
  EXPECT_NEAR(run->m_wedge2X[1], 2.001, 1e-12);
  // A ray that meets no segment of the profile gives no wedge.
  run->AnglesToProfile(6.0, 2.0);
  run->BuildTwoPartWedge(0, -10.0, 6.0);
  EXPECT_FALSE(std::isfinite(run->m_wedge2X[2]));
  EXPECT_FALSE(run->SliceTwoPartWedge(0, -10.0));
}

TEST(TranslationalWedge, GeneralGeometryRunSolvesItsLevels) {
  auto app = GeneralSlope();
  COmvikApp& a = *app;
  rottest::OneGeosyntheticType(a, 60.0);
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 1;
  a.m_reinfTypeIndex[0] = 0;
  a.m_reinfFrontPercent[0] = 100;
  transtest::TwoPartDomain(a, 4);
  a.m_dsTrialX1General[0] = 4.0;
  a.m_dsTrialX2General[0] = 10.0;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  for (int i : {0, 100}) {
    SCOPED_TRACE(i);
    EXPECT_LT(a.m_dsLayerFs[i], FS_NOT_FEASIBLE);
    EXPECT_NEAR(a.m_dsLayerYc[i], std::min(a.m_dsLayerXc[i], 10.0), 1e-6);
  }
}

TEST(TranslationalWedge, TwoPartSlicesRunFromTheExitToTheFrontEnd) {
  auto app = BrokenCrestSlope();
  auto run = Prepared(*app);
  run->BuildTwoPartWedge(0, 60.0, 6.0);
  ASSERT_TRUE(run->SliceTwoPartWedge(0, 60.0));
  EXPECT_NEAR(run->m_sliceBoundaryX[0], -run->m_wedge2X[2], 1e-12);
  EXPECT_NEAR(run->m_sliceBoundaryX[15], -6.0, 1e-12);
  EXPECT_NEAR(run->m_sliceBoundaryX[30], -2.0, 1e-9);
  for (int j = 15; j <= 30; ++j) EXPECT_EQ(run->m_sliceBaseY[j], 2.0);
  EXPECT_NEAR(run->m_sliceTopY[0], 10.0, 1e-9);
  EXPECT_NEAR(run->m_sliceTopY[30], 2.0, 1e-9);
}

// Slices one metre wide from x' = -2 on, base at 0, level ground; then their water.
void LevelSlices(TranslationalRun& run, double ground) {
  for (int j = 0; j <= 30; ++j) {
    run.m_sliceBoundaryX[j] = -2.0 + j;
    run.m_sliceBaseY[j] = 0.0;
    run.m_sliceTopY[j] = ground;
    run.m_sliceStressMode[j] = 1;
  }
  run.TwoPartSliceWater();
}

// The slices under a water surface
// w(x') in the simplified profile.
std::unique_ptr<TranslationalRun> SlicesUnderWater(COmvikApp& a, double w0, double slope,
                                                   double ground) {
  a.m_waterOption = WATER_PHREATIC;
  for (int k = 0; k < 150; ++k) {
    a.m_simpleProfileX[k] = -100.0 + k * 10.0;
    a.m_simpleProfilePhreaticY[k] = -(w0 + slope * (a.m_simpleProfileX[k] + 2.0));
  }
  auto run = Prepared(a);
  LevelSlices(*run, ground);
  return run;
}

TEST(TranslationalWedge, SliceWaterFromItsOwnBoundaries) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  const double gw = a.m_waterUnitWeight;
  // A water surface at 45 degrees halves the pore pressure; slice 1 takes boundaries 0 and 1.
  auto run = SlicesUnderWater(a, 7.0, -1.0, 10.0);
  EXPECT_NEAR(run->m_slicePorePressure[1], gw * (7.0 + 6.0) / 2.0 * 0.5, 1e-9);
  EXPECT_EQ(run->m_slicePondPressure[1], 0.0);

  // Level water 2 m above the ground: standing water on every slice, the last one included,
  // and a thrust of 2 gw at 2/3 m on each end.
  run = SlicesUnderWater(a, 3.0, 0.0, 1.0);
  for (int k = 1; k <= 30; ++k) {
    EXPECT_NEAR(run->m_slicePorePressure[k], gw * 3.0, 1e-9);
    EXPECT_NEAR(run->m_slicePondPressure[k], gw * 2.0, 1e-9);
  }
  EXPECT_NEAR(a.m_dsWaterThrustFirst, 2.0 * gw, 1e-9);
  EXPECT_NEAR(a.m_dsWaterThrustFirstY, 1.0 + 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(a.m_dsWaterThrustLast, 2.0 * gw, 1e-9);

  // Total stresses: no pore pressure, the standing water stays.
  a.m_analysisStressMode = STRESS_TOTAL;
  run = SlicesUnderWater(a, 3.0, 0.0, 1.0);
  EXPECT_EQ(run->m_slicePorePressure[5], 0.0);
  EXPECT_NEAR(run->m_slicePondPressure[5], gw * 2.0, 1e-9);
}

// Piezometric contours give a head at the base; the water stands on a slice only where that
// head reaches above the ground.
TEST(TranslationalWedge, PiezometricHeadLoadsOnlyAboveTheGround) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_numPiezoLines = 2;
  a.m_piezoLineHead[0] = 6.0;
  a.m_piezoLineHead[1] = 16.0;
  for (int k = 0; k < 150; ++k) {
    a.m_profileX[k] = -100.0 + k * 10.0;
    a.m_profilePiezoY[0][k] = -5.0;  // contour at elevation 5
    a.m_profilePiezoY[1][k] = 5.0;   // contour at elevation -5
    a.m_profilePiezoY[2][k] = 10000.0;
  }
  const double gw = a.m_waterUnitWeight;
  for (const double ground : {10.0, 12.0}) {
    SCOPED_TRACE(ground);
    auto run = Prepared(a);
    LevelSlices(*run, ground);
    // Head at the base: 6 + (5 - 0) (16 - 6) / (5 - (-5)) = 11 m, water up to elevation 11.
    EXPECT_NEAR(run->m_slicePorePressure[3], gw * 11.0, 1e-9);
    EXPECT_NEAR(run->m_slicePondPressure[3], gw * std::max(11.0 - ground, 0.0), 1e-9);
    const double h = std::max(11.0 - ground, 0.0);
    EXPECT_NEAR(a.m_dsWaterThrustFirst, gw * h * h / 2.0, 1e-9);
  }
}

TEST(TranslationalWedge, InterfaceStrengthAlongALayer) {
  struct Case {
    double rc, cds, ca;
  };
  for (const Case& cs : {Case{0.8, 0.7, 0.6}, Case{0.0, 0.7, 0.6}, Case{1.0, 1.0, 1.0}}) {
    SCOPED_TRACE(cs.rc);
    auto app = transtest::ReinforcedSlope(2, 2);
    COmvikApp& a = *app;
    a.m_geoCoverageRatio[0] = cs.rc;
    a.m_geoSlidingFrictionCoef[0] = cs.cds;
    a.m_geoSlidingAdhesionCoef[0] = cs.ca;
    auto run = Prepared(a);
    run->BuildTwoPartWedge(1, 55.0, 8.0);
    ASSERT_TRUE(run->SliceTwoPartWedge(1, 55.0));
    run->BuildSliceInput(1, 2);
    const double tanPhi = std::tan(34.0 * kDeg);
    for (int t = 16; t <= 30; ++t) {
      EXPECT_NEAR(std::tan(run->m_sliceFriction[t] * kDeg), (1.0 - cs.rc + cs.rc * cs.cds) * tanPhi,
                  1e-12);
      EXPECT_NEAR(run->m_sliceCohesion[t], (1.0 - cs.rc + cs.rc * cs.ca) * 5.0, 1e-12);
    }
    // Above the layer the soil's own strength.
    EXPECT_NEAR(run->m_sliceFriction[5], 34.0, 1e-12);
  }
}

// A stored three-part trial whose active slip line, from (5, -1) towards (15, 14), is cut twice
// by a ground that dips below it is screened out; the same ground without the dip keeps it.
TEST(TranslationalWedge, ScreeningRejectsAnActiveLineTheGroundCutsTwice) {
  for (const double dip : {4.0, 10.0}) {
    SCOPED_TRACE(dip);
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    const double gx[6] = {-10.0, 0.0, 8.0, 10.0, 12.0, 30.0};
    const double gy[6] = {0.0, 0.0, 8.0, dip, 12.0, 12.0};
    a.m_gridPointCount = 6;
    a.m_toeGridIndex = 1;
    for (int k = 0; k < 6; ++k) {
      a.m_gridX[k] = gx[k];
      a.m_gridY[0][k] = gy[k];
    }
    a.m_ds3WedgeX2[7] = 5.0;
    a.m_ds3WedgeY2[7] = -1.0;
    a.m_ds3WedgeX3[7] = 15.0;
    a.m_ds3WedgeY3[7] = 14.0;
    auto run = Prepared(a);
    EXPECT_EQ(run->ScreenThreePartWedge(7, 1.25), dip == 4.0 ? FS_NOT_SOLVED : 1.25);
  }
}

}  // namespace
