// Available tensile resistance of the layers, against closed forms: behind the crest edge of the
// simplified slope the overburden is constant, so every 1 cm step adds the same pull-out
// resistance and the ramps are straight lines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"

namespace {

using rottest::Layer;
using rottest::OneGeosyntheticType;

constexpr double kStep = 0.01;

// Resistance added by one step of a geosynthetic layer at depth z under the homogeneous slope:
// 2 x alpha x F x Rc / Fs_po times the vertical stress, F = tan(phi) x pull-out factor.
double GeoStep(double z) {
  const double f = std::tan(34.0 * DEGREES_TO_RADIANS) * 0.8;
  return 20.0 * z * (2.0 * 1.0 * f * 1.0 / 1.5) * kStep + 2.0 * 1.0 * 0.8 * 1.0 / 1.5 * 5.0 * kStep;
}

std::unique_ptr<RotationalRun> RunAnalysis(COmvikApp& app) {
  auto run = std::make_unique<RotationalRun>(app);
  run->TakeProjectValues();
  run->RunRotationalAnalysis();
  return run;
}

// Steps of constant size k needed to climb by `rise`.
int StepsFor(double rise, double k) { return static_cast<int>(std::ceil(rise / k)); }

struct RampCase {
  const char* what;
  int material;
  double elevation;  // the layer's depth below the 10 m crest is 10 - elevation
  double stepSize;   // resistance added per step
  double tdes;
};

TEST(TensileResistance, RampsReachTheDesignStrengthAtTheRateOfTheOverburden) {
  const double fTop = 2.0, fDeep = 0.6;
  const RampCase cases[] = {
      {"geosynthetic 6 m deep", MATERIAL_GEOSYNTHETIC, 4.0, GeoStep(6.0), 100.0},
      // Metallic at 3 m: F* halfway between its top and deep values; c x C adds with C = 1.
      {"metallic 3 m deep", MATERIAL_METALLIC, 7.0,
       20.0 * 3.0 * (2.0 * 0.7 * ((fTop + fDeep) / 2.0) * 1.0 / 1.5) * kStep +
           2.0 * 0.7 * 1.0 * 1.0 / 1.5 * 5.0 * kStep,
       100.0 * 100.0 * 1.0 / (1.0 * 50.0) / 1.0},
  };
  for (const RampCase& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    OneGeosyntheticType(a, 100.0);
    a.m_reinforcementMaterial = cs.material;
    a.m_metalYieldStrength[0] = 100.0;
    a.m_metalArea[0] = 100.0;
    a.m_metalCoverageRatio[0] = 1.0;
    a.m_metalRfYield[0] = 1.0;
    a.m_metalMatWidth[0] = 50.0;
    a.m_metalRfAdditional[0] = 1.0;
    a.m_metalPulloutFactorTop[0] = fTop;
    a.m_metalPulloutFactorDeep[0] = fDeep;
    a.m_metalScaleEffectFactor[0] = 0.7;
    a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
    a.m_numReinfLayers = 1;
    Layer(a, 0, cs.elevation, 12.0, 10.0);
    a.m_reinfTableRearPullout[0] = 10.0;
    auto run = RunAnalysis(a);

    const int front = StepsFor(cs.tdes, cs.stepSize);
    const int rear = StepsFor(cs.tdes - 10.0, cs.stepSize);
    EXPECT_NEAR(a.m_tavailX1[0], 12.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.m_tavailT1[0], 0.0);
    EXPECT_NEAR(a.m_tavailX2[0], 12.0 + front * kStep, 1e-9);
    EXPECT_DOUBLE_EQ(a.m_tavailT2[0], cs.tdes);
    EXPECT_NEAR(a.m_tavailX3[0], 22.0 - rear * kStep, 1e-9);
    EXPECT_DOUBLE_EQ(a.m_tavailT3[0], cs.tdes);
    EXPECT_NEAR(a.m_tavailX4[0], 22.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.m_tavailT4[0], 10.0);
    // The sampled ramps: the front one capped at the design strength, the rear one falling to
    // about the rear resistance one step past the rear end.
    EXPECT_DOUBLE_EQ(a.m_reinfStrengthProfile2[0][0], 0.0);
    EXPECT_DOUBLE_EQ(a.m_reinfStrengthProfile2[0][10], cs.tdes);
    EXPECT_NEAR(a.m_reinfStrengthProfile2[0][5], cs.tdes / 2.0, 2.0 * cs.stepSize);
    EXPECT_DOUBLE_EQ(a.m_reinfStrengthProfile[0][0], cs.tdes);
    EXPECT_NEAR(a.m_reinfStrengthProfile[0][10], 10.0, 2.0 * cs.stepSize);
    // The kernel receives the breakpoints turned about the toe.
    EXPECT_DOUBLE_EQ(run->m_kernelInput->tavailX1[0], -a.m_tavailX1[0]);
    EXPECT_NEAR(run->m_kernelInput->tavailCurveX[21][0], -22.0, 1e-12);
    EXPECT_DOUBLE_EQ(run->m_kernelInput->tavailCurveT[0][0], 0.0);
  }
}

TEST(TensileResistance, ShortLayerRampsMeetWhereTheirLinesCross) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  OneGeosyntheticType(a, 1000.0);
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfLayers = 1;
  Layer(a, 0, 4.0, 12.0, 2.0);
  a.m_reinfTableRearPullout[0] = 5.0;
  RunAnalysis(a);
  // Two lines of slope k per metre, from (12, 0) up and from (14, 5) back.
  const double k = GeoStep(6.0) / kStep;
  const double xs = 13.0 + 5.0 / (2.0 * k);
  const double ts = k * (xs - 12.0);
  EXPECT_NEAR(a.m_tavailX2[0], xs, 1e-9);
  EXPECT_NEAR(a.m_tavailX3[0], xs, 1e-9);
  EXPECT_NEAR(a.m_tavailT2[0], ts, 1e-7);
  EXPECT_NEAR(a.m_tavailT3[0], ts, 1e-7);
  EXPECT_DOUBLE_EQ(a.m_tavailT4[0], 5.0);
  EXPECT_LT(ts, 1000.0);
}

TEST(TensileResistance, RearResistanceAtTheDesignStrengthIsJustBelowIt) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  OneGeosyntheticType(a, 50.0);
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_rearPulloutResistance = 80.0;
  a.m_numReinfLayers = 1;
  Layer(a, 0, 4.0, 12.0, 10.0, 100);
  RunAnalysis(a);
  EXPECT_DOUBLE_EQ(a.m_reinfSingleTypeRearPullout[0], 80.0);
  EXPECT_DOUBLE_EQ(a.m_tavailT4[0], 50.0 - 0.0005);
  // Full strength at the front: no front ramp.
  EXPECT_DOUBLE_EQ(a.m_tavailX2[0], a.m_tavailX1[0]);
  EXPECT_DOUBLE_EQ(a.m_tavailT2[0], 50.0);
}

TEST(TensileResistance, StripStressSpreadsTwoToOneDownToTheLayer) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_reinfElevation[0] = 4.0;  // 6 m below the crest
  a.m_stripWidth[0] = 2.0;
  a.m_stripDistance[0] = 2.0;  // from the crest edge at x = 10
  a.m_stripPressure[0] = 40.0;
  RotationalRun run(a);
  run.TakeProjectValues();
  // Band from 12 - 1 - 3 to 12 + 1 + 3 (the crest edge at 10 within the degree factor's
  // round-off).
  EXPECT_NEAR(run.StripLoadStressOnLayer(0, 0, 12.0, 22.0), 40.0 * 2.0 / (16.0 - 12.0), 1e-6);
  EXPECT_NEAR(run.m_resistance.m_stripZoneLeft[0], 8.0, 1e-6);
  EXPECT_NEAR(run.m_resistance.m_stripZoneRight[0], 16.0, 1e-6);
  EXPECT_DOUBLE_EQ(run.StripLoadStressOnLayer(0, 0, 5.0, 22.0), 40.0 * 2.0 / (2.0 + 6.0));
  // A band with no width over the layer has its divisor floored instead of dividing by zero.
  EXPECT_TRUE(std::isfinite(run.StripLoadStressOnLayer(0, 0, 16.0, 22.0)));
}

TEST(TensileResistance, OnlyADeadStripShortensTheFrontRamp) {
  auto frontEnd = [](int useStrips, int live) {
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    OneGeosyntheticType(a, 100.0);
    a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
    a.m_numReinfLayers = 1;
    Layer(a, 0, 4.0, 12.0, 10.0);
    a.m_useStripLoads = useStrips;
    a.m_stripWidth[0] = 2.0;
    a.m_stripDistance[0] = 2.0;
    a.m_stripPressure[0] = 40.0;
    a.m_stripIsLiveLoad[0] = live;
    RunAnalysis(a);
    return a.m_tavailX2[0];
  };
  const double none = frontEnd(0, 0);
  EXPECT_DOUBLE_EQ(frontEnd(1, 1), none);
  EXPECT_LT(frontEnd(1, 0), none);
}

TEST(TensileResistance, WaterHeadFollowsThePhreaticLineAndIsNeverNegative) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  const double px[10] = {0, 10, 20, 30, 30, 30, 30, 30, 30, 30};
  const double py[10] = {0, 4, 6, 6, 6, 6, 6, 6, 6, 6};
  for (int k = 0; k < 10; ++k) {
    a.m_simplePhreaticX[k] = px[k];
    a.m_simplePhreaticY[k] = py[k];
  }
  a.m_reinfElevation[0] = 2.0;
  RotationalRun run(a);
  run.TakeProjectValues();
  EXPECT_NEAR(run.WaterHeadAboveReinforcement(0, 15.0), 5.0 - 2.0, 1e-5);
  EXPECT_NEAR(run.WaterHeadAboveReinforcement(0, 50.0), 4.0, 1e-12);
  EXPECT_DOUBLE_EQ(run.WaterHeadAboveReinforcement(0, -5.0), 0.0);
}

TEST(TensileResistance, ZeroMatWidthGivesNoStrengthInsteadOfAnInfiniteOne) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  OneGeosyntheticType(a, 100.0);
  a.m_reinforcementMaterial = MATERIAL_METALLIC;
  a.m_metalYieldStrength[0] = 400.0;
  a.m_metalArea[0] = 100.0;
  a.m_metalCoverageRatio[0] = 1.0;
  a.m_metalRfYield[0] = 1.0;
  a.m_metalMatWidth[0] = 0.0;
  a.m_metalRfAdditional[0] = 1.0;
  a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  a.m_numReinfLayers = 1;
  Layer(a, 0, 4.0, 12.0, 10.0);
  auto run = RunAnalysis(a);
  EXPECT_EQ(run->m_runCompleted, 1);
  for (double t : {a.m_tavailT1[0], a.m_tavailT2[0], a.m_tavailT3[0], a.m_tavailT4[0]}) {
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_LE(t, 0.0);
  }
  EXPECT_TRUE(std::isfinite(a.m_rotCritFs));
}

}  // namespace

namespace {

// In front of the toe the ground falls at the toe angle (as the profile and every picture take
// it), so a layer below the toe has that much less soil above it there, and none where the
// ground has fallen below it.
TEST(TensileResistance, GroundInFrontOfTheToeFallsAtTheToeAngleAboveABelowToeLayer) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_toeSlopeAngle = 10.0;
  a.m_numReinfLayers = 0;
  a.m_hasLayersBelowToe = 1;
  a.m_reinfElevation[0] = -2.0;
  RotationalRun run(a);
  run.TakeProjectValues();
  const double t = std::tan(10.0 * DEGREES_TO_RADIANS);
  EXPECT_NEAR(run.OverburdenAboveLayer(0, -3.0), 2.0 - 3.0 * t, 1e-12);
  EXPECT_DOUBLE_EQ(run.OverburdenAboveLayer(0, -20.0), 0.0);
  // Behind the toe the face counts as before.
  EXPECT_NEAR(run.OverburdenAboveLayer(0, 3.0), 3.0 + 2.0, 1e-9);
}

}  // namespace
