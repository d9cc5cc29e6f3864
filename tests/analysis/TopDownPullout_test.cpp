// Pullout resistance along a Top-Down layer, against its closed form on level ground.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/run/ReinforcementResistance.h"
#include "analysis/run/TopDownPullout.h"
#include "analysis/TopDownTestSlope.h"

namespace {

constexpr double kCap = 111222333.4;
constexpr double kDeg = 0.017453292519444445;

// One layer 2 m below level ground (z = 2 everywhere), front at x = 1, 5 m long, 11 points
// (dx = 0.5), rear-end resistance 7.
struct LevelLayer {
  std::unique_ptr<COmvikApp> app = tdtest::LevelGround();
  TopDownLayers layers;
  std::unique_ptr<TopDownPullout> pullout;
  LevelLayer() {
    layers.count = layers.aboveToe = 1;
    layers.elevation[0] = -2.0;
    layers.frontX[0] = 1.0;
    layers.length[0] = 5.0;
    layers.rearPullout[0] = 7.0;
    pullout = std::make_unique<TopDownPullout>(*app);
  }
  void Run(double fv = 1.0) {
    pullout->SetRun(&layers, fv);
    pullout->FrontPulloutAlongLayer(0, 1.0, 6.0, kCap, 0.01, 0);
    pullout->m_pulloutSum = 0.0;
    pullout->RearPulloutAlongLayer(0, 1.0, 6.0, kCap, 0);
  }
  const double* Front() const { return pullout->m_frontPulloutAt[0]; }
  const double* Rear() const { return pullout->m_rearPulloutAt[0]; }
};

// 2 alpha Ci Rc / Fs-po of the fixture's type.
constexpr double kFactor = 2.0 * 0.9 * 0.8 * 0.8 / 1.5;

TEST(TopDownPullout, LevelGroundFollowsTheClosedForm) {
  struct Case {
    double fsPhi, fsC, fv;
  };
  for (const Case c : {Case{1.0, 1.0, 1.0}, Case{1.5, 2.0, 1.0}, Case{1.0, 1.0, 1.2},
                       Case{1.0005, 1.0005, 1.0}}) {
    SCOPED_TRACE(testing::Message() << "Fs-phi " << c.fsPhi << " Fs-c " << c.fsC << " fv " << c.fv);
    LevelLayer f;
    f.app->m_tdFsPhi = c.fsPhi;
    f.app->m_tdFsCohesion = c.fsC;
    f.Run(c.fv);
    // Factors within 0.001 of 1 leave the strength as it is.
    const double fsPhi = std::fabs(c.fsPhi - 1.0) < 0.001 ? 1.0 : c.fsPhi;
    const double fsC = std::fabs(c.fsC - 1.0) < 0.001 ? 1.0 : c.fsC;
    const double tanPhi = std::tan(30.0 * kDeg) / fsPhi;
    const double perMetre = kFactor * (18.0 * c.fv * 2.0 * tanPhi + 2.0 / fsC);
    for (int k = 0; k <= 10; ++k) {
      EXPECT_NEAR(f.Front()[k], 0.01 + k * 0.5 * perMetre, 1e-9) << "front at point " << k;
      EXPECT_NEAR(f.Rear()[k], 7.0 + (10 - k) * 0.5 * perMetre, 1e-9) << "rear at point " << k;
    }
    EXPECT_EQ(f.Rear()[10], 7.0);
  }
}

TEST(TopDownPullout, RearEndResistanceComesFromTheLayoutAndIsRecordedForASingleType) {
  LevelLayer f;
  f.app->m_reinforcementChoice = REINF_SINGLE_TYPE;
  f.layers.rearPullout[0] = 3.5;
  f.Run();
  EXPECT_EQ(f.Rear()[10], 3.5);
  EXPECT_EQ(f.app->m_reinfSingleTypeRearPullout[0], 3.5);
  // A rear value at or above the cap stays just under it.
  f.pullout->m_pulloutSum = 0.0;
  f.pullout->RearPulloutAlongLayer(0, 1.0, 6.0, 3.5, 0);
  EXPECT_DOUBLE_EQ(f.Rear()[10], 3.4995);
}

// A strip 1 m wide centred at x = 3.5 under 40 kPa spreads 2:1 down to the layer (z = 2): its
// zone runs from x = 2 to 5 with q b / (b + z) = 40 / 3.
TEST(TopDownPullout, DeadStripAddsItsStressOnlyInsideItsZoneLiveStripNothing) {
  LevelLayer bare;
  bare.Run();
  for (const int live : {0, 1}) {
    SCOPED_TRACE(live ? "live load" : "dead load");
    LevelLayer f;
    COmvikApp& a = *f.app;
    a.m_useStripLoads = 1;
    a.m_stripWidth[0] = 1.0;
    a.m_stripDistance[0] = 3.5;
    a.m_stripPressure[0] = 40.0;
    a.m_stripIsLiveLoad[0] = live;
    a.m_stripDistance[1] = a.m_stripDistance[2] = 100.0;  // off the grid
    f.Run();
    const double extra = live ? 0.0 : 40.0 / 3.0 * kFactor * std::tan(30.0 * kDeg) * 0.5;
    int inside = 0;
    for (int k = 1; k <= 10; ++k) {
      const double farEnd = 1.0 + 0.5 * k;
      if (farEnd >= 2.0 && farEnd <= 5.0) ++inside;
      EXPECT_NEAR(f.Front()[k] - bare.Front()[k], inside * extra, 1e-9) << "point " << k;
    }
    EXPECT_EQ(inside, 7);
    EXPECT_DOUBLE_EQ(f.pullout->m_stripSpreadLeft[0], live ? 0.0 : 2.0);
    EXPECT_DOUBLE_EQ(f.pullout->m_stripSpreadRight[0], live ? 0.0 : 5.0);
  }
}

TEST(TopDownPullout, StripStressAtOrBehindTheZoneRearEdgeStaysFinite) {
  LevelLayer f;
  COmvikApp& a = *f.app;
  a.m_stripWidth[0] = 1.0;
  a.m_stripDistance[0] = 3.5;
  a.m_stripPressure[0] = 40.0;
  f.pullout->SetRun(&f.layers, 1.0);
  EXPECT_DOUBLE_EQ(f.pullout->StripLoadStressOnLayer(0, 0, 1.0), 40.0 / 3.0);
  EXPECT_DOUBLE_EQ(f.pullout->StripLoadStressOnLayer(0, 0, 4.0), 40.0 / 1.0);
  EXPECT_DOUBLE_EQ(f.pullout->StripLoadStressOnLayer(0, 0, 5.0), 40.0 / 3.0);
  EXPECT_DOUBLE_EQ(f.pullout->StripLoadStressOnLayer(0, 0, 6.0), 40.0 / 3.0);
}

// Water 1 m above the ground loads the ground as much as it raises the pore pressure: the
// result equals that of a water level at the ground surface.
TEST(TopDownPullout, PondedWaterActsAsSurchargeAndTotalStressSoilsTakeNoPorePressure) {
  auto withWater = [](double level, int soilMode) {
    LevelLayer f;
    COmvikApp& a = *f.app;
    a.m_waterOption = WATER_PHREATIC;
    a.m_analysisStressMode = STRESS_EFFECTIVE;
    a.m_soilStressMode[0] = soilMode;
    for (double& y : a.m_gridPhreaticY) y = level;
    BuildProfileGeneral(a);
    f.Run();
    return f.Front()[10];
  };
  const double atGround = withWater(5.0, STRESS_EFFECTIVE);
  const double submerged = kFactor * ((18.0 - 9.81) * 2.0 * std::tan(30.0 * kDeg) + 2.0);
  EXPECT_NEAR(atGround, 0.01 + 5.0 * submerged, 1e-9);
  EXPECT_NEAR(withWater(6.0, STRESS_EFFECTIVE), atGround, 1e-9);
  LevelLayer dry;
  dry.Run();
  EXPECT_NEAR(withWater(6.0, STRESS_TOTAL), dry.Front()[10], 1e-9);
}

// Two piezometric lines under level ground (elevation 5): at 4 with head 1 and at 1 with head 4.
TEST(TopDownPullout, WaterHeadBetweenPiezometricLinesByElevation) {
  auto app = tdtest::LevelGround();
  COmvikApp& a = *app;
  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_numPiezoLines = 2;
  a.m_piezoLineHead[0] = 1.0;
  a.m_piezoLineHead[1] = 4.0;
  for (int i = 0; i < 100; ++i) {
    a.m_piezoLineY[0][i] = 4.0;
    a.m_piezoLineY[1][i] = 1.0;
  }
  BuildProfileGeneral(a);
  struct Case {
    double elevation, head;
  };
  // Relative to the toe: between the lines, above both, below the deepest (its head holds).
  for (const Case c : {Case{-2.0, 2.0}, Case{-1.5, 1.5}, Case{0.0, 0.0}, Case{-5.0, 4.0}}) {
    EXPECT_NEAR(WaterHeadAboveReinforcement(a, c.elevation, 10.0), c.head, 1e-9)
        << "layer at " << c.elevation;
  }
}

}  // namespace
