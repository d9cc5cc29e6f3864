#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/DataHomeGuard.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "headless/Headless.h"

namespace {

// Round-off of the degree conversion (tan 45 degrees is 1 - 4e-11 with the program's factor)
// stays far below the 0.00001 separation shifts that the expected abscissas carry.
constexpr double kTol = 1e-8;
constexpr double kShift = 0.00001;

class SlopeProfiles : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    app = std::make_unique<COmvikApp>();
  }
  void TearDown() override { app.reset(); }

  // An angle whose tangent, with the program's degree factor, is the given value.
  static double AngleOfTangent(double tangent) { return std::atan(tangent) / DEGREES_TO_RADIANS; }

  // Simplified slope: H = 6, face 45 degrees (run 6), crest A = 2, backslope B = 2 rising 1
  // (tan beta = 0.5), sloping toe tan tau = 0.01 (drop 9.99 at 999 m), longest reinforcement
  // 2.5 m over the two layers in use.
  void SetUpSimplifiedSlope() {
    app->m_geometryMode = GEOMETRY_SIMPLIFIED;
    app->m_slopeHeight = 6.0;
    app->m_slopeAngle = 45.0;
    app->m_crestWidthA = 2.0;
    app->m_crestWidthB = 2.0;
    app->m_backslopeAngle = AngleOfTangent(0.5);
    app->m_toeSlopeAngle = AngleOfTangent(0.01);
    app->m_numReinfLayers = 2;
    app->m_reinfLength[0] = 2.5;
    app->m_reinfLength[1] = 1.0;
    app->m_reinfLength[2] = 9.0;  // beyond the count: not a layer
    app->m_hasTensionCrack = 0;
    app->m_waterOption = WATER_NONE;
  }

  // General slope, three boundaries on a five-point grid at x 0, 10, 20, 30, 40 with the toe at
  // index 1 (x 10, ground 100):
  //   ground      100  100  108  112  112
  //   boundary 2   95   95   98  100  100
  //   boundary 3   90   90   90   90   90
  //   phreatic     99   99  104  106  106
  // and a tension crack 15 m behind the toe (x 25), 2 m deep.
  void SetUpGeneralSlope() {
    app->m_geometryMode = GEOMETRY_GENERAL;
    app->m_gridPointCount = 5;
    app->m_toeGridIndex = 1;
    app->m_numSoilLayers = 3;
    const double x[] = {0, 10, 20, 30, 40};
    const double ground[] = {100, 100, 108, 112, 112};
    const double second[] = {95, 95, 98, 100, 100};
    const double phreatic[] = {99, 99, 104, 106, 106};
    for (int i = 0; i < 5; ++i) {
      app->m_gridX[i] = x[i];
      app->m_gridY[0][i] = ground[i];
      app->m_gridY[1][i] = second[i];
      app->m_gridY[2][i] = 90.0;
      app->m_gridPhreaticY[i] = phreatic[i];
    }
    app->m_waterOption = WATER_PHREATIC;
    app->m_hasTensionCrack = 1;
    app->m_crackMinDistance = 15.0;
    app->m_crackDepth = 2.0;
  }

  ScratchDataHome home;
  std::unique_ptr<COmvikApp> app;
};

// One point of a simplified profile, in the analysis frame.
struct SimplePoint {
  int k;
  double x, ground, retained, foundation, phreatic, crackBase;
};

void ExpectSimplifiedProfile(const COmvikApp& app, const std::vector<SimplePoint>& points) {
  for (const auto& p : points) {
    SCOPED_TRACE(::testing::Message() << "profile index " << p.k);
    EXPECT_NEAR(app.m_simpleProfileX[p.k], p.x, kTol);
    EXPECT_NEAR(app.m_simpleProfileY[0][p.k], p.ground, kTol);
    EXPECT_NEAR(app.m_simpleProfileY[1][p.k], p.retained, kTol);
    EXPECT_NEAR(app.m_simpleProfileY[2][p.k], p.foundation, kTol);
    EXPECT_NEAR(app.m_simpleProfilePhreaticY[p.k], p.phreatic, kTol);
    EXPECT_NEAR(app.m_profileCrackBaseY[p.k], p.crackBase, kTol);
  }
}

TEST_F(SlopeProfiles, SimplifiedSlopeWithoutCrackOrWater) {
  SetUpSimplifiedSlope();
  // The piezometric option belongs to the general geometry: the simplified profile stays dry.
  app->m_waterOption = WATER_PIEZOMETRIC;
  BuildProfileSimplified(*app);

  // Toe frame, x descending. Base points: (999; 7,7,0), (10; 7,7,0) top of the backslope,
  // (8; 6,6,0) its foot, (6; 6,6,0) crest, (0; 0,0,0) toe, then -999 - k with all rows -9.99.
  // Back of the reinforced zone, Lr = 2.5 > A: a = ((6 + 2 - 2.5) x 1 - 6) / (0.5 - 1) = 1 and
  // Lr <= A + B - hb / tan i = 3, so it meets the backslope at (9, 6.5); then (8.5, 6), (2.5, 0).
  // Merged: 999, 10, [9], [8.5], 8, 6, [2.5], 0 (toe at 7), -999, -1005 ... -1145.
  //   [9]   ground on 10..8: 7 - 0.5 = 6.5, retained = ground
  //   [8.5] ground 7 - 0.75 = 6.25, retained H = 6
  //   8     retained 6 - (8.5 - 8) x 6 / 6 = 5.5;  6: 6 - (8.5 - 6) = 3.5
  //   [2.5] ground on 6..0: 2.5, retained 0
  // Shifts: x + (7 - k) x 0.00001 up to the toe, x - k x 0.00001 after; then x' = -x, y' = -y.
  // Crack base = ground; no water = 10000.
  const double s = kShift;
  const double w = 10000.0;
  const std::vector<SimplePoint> expected = {
      {0, -(999 + 7 * s), -7, -7, 0, w, -7},
      {1, -(10 + 6 * s), -7, -7, 0, w, -7},
      {2, -(9 + 5 * s), -6.5, -6.5, 0, w, -6.5},
      {3, -(8.5 + 4 * s), -6.25, -6, 0, w, -6.25},
      {4, -(8 + 3 * s), -6, -5.5, 0, w, -6},
      {5, -(6 + 2 * s), -6, -3.5, 0, w, -6},
      {6, -(2.5 + 1 * s), -2.5, 0, 0, w, -2.5},
      {7, 0, 0, 0, 0, w, 0},
      {8, 999 + 8 * s, 9.99, 9.99, 9.99, w, 9.99},
      {9, 1005 + 9 * s, 9.99, 9.99, 9.99, w, 9.99},
      {149, 1145 + 149 * s, 9.99, 9.99, 9.99, w, 9.99},
  };
  ExpectSimplifiedProfile(*app, expected);
  for (int r = 3; r < 10; ++r)
    for (int k = 0; k < 150; ++k) ASSERT_EQ(app->m_simpleProfileY[r][k], 10001.0) << r << "," << k;
}

TEST_F(SlopeProfiles, SimplifiedSlopeWithCrackAndPhreaticSurface) {
  SetUpSimplifiedSlope();
  app->m_hasTensionCrack = 1;
  app->m_crackMinDistance = 9.5;
  app->m_crackDepth = 1.5;
  app->m_waterOption = WATER_PHREATIC;
  // Two points in use and the slots past the count repeating the last one, as the water dialog
  // leaves them: every slot enters the profile, whatever the count says.
  app->m_simplePhreaticPointCount = 2;
  app->m_simplePhreaticX[0] = 1.0;
  app->m_simplePhreaticY[0] = 0.5;
  for (int e = 1; e < 10; ++e) {
    app->m_simplePhreaticX[e] = 9.25;
    app->m_simplePhreaticY[e] = 4.0;
  }
  BuildProfileSimplified(*app);

  // Profile of the previous case, then the crack at 9.5: the first x below 9.5 is index 2 (9),
  // so two points at 9.5 go in at 2 and 3, rows between 10 (7,7,0) and 9 (6.5,6.5,0):
  // 6.5 + 0.5 x 0.5 = 6.75; the toe moves to 9.
  // The nine points at 9.25 (y 4) merge in at 4 to 12 and the point 1 (y 0.5) at 18; all lie
  // behind the toe, so it moves to 19; none reaches 9.5, so the crack stays at 2.
  //   9.25 rows on 9.5..9: 6.75 - 0.25 x 0.25 / 0.5 = 6.625; retained alike; foundation 0
  //   1    rows on 2.5..0: ground 1, retained 0
  // Phreatic row: 4 up to the first phreatic point, 0.5 after the last, between them linear:
  // 4 - (9.25 - x) x 3.5 / 8.25 = 4 - (9.25 - x) x 14 / 33.
  // Crack base: ground + 1.5 up to index 2, the ground after. Shifts about the toe at 19.
  const double s = kShift;
  auto water = [](double x) { return -(4.0 - (9.25 - x) * 14.0 / 33.0); };
  std::vector<SimplePoint> expected = {
      {0, -(999 + 19 * s), -7, -7, 0, -4, -5.5},
      {1, -(10 + 18 * s), -7, -7, 0, -4, -5.5},
      {2, -(9.5 + 17 * s), -6.75, -6.75, 0, -4, -5.25},
      {3, -(9.5 + 16 * s), -6.75, -6.75, 0, -4, -6.75},
  };
  for (int k = 4; k <= 12; ++k) expected.push_back({k, -(9.25 + (19 - k) * s), -6.625, -6.625, 0, -4, -6.625});
  const std::vector<SimplePoint> rest = {
      {13, -(9 + 6 * s), -6.5, -6.5, 0, water(9.0), -6.5},
      {14, -(8.5 + 5 * s), -6.25, -6, 0, water(8.5), -6.25},
      {15, -(8 + 4 * s), -6, -5.5, 0, water(8.0), -6},
      {16, -(6 + 3 * s), -6, -3.5, 0, water(6.0), -6},
      {17, -(2.5 + 2 * s), -2.5, 0, 0, water(2.5), -2.5},
      {18, -(1 + 1 * s), -1, 0, 0, -0.5, -1},
      {19, 0, 0, 0, 0, -0.5, 0},
      {20, 999 + 20 * s, 9.99, 9.99, 9.99, -0.5, 9.99},
      {21, 1005 + 21 * s, 9.99, 9.99, 9.99, -0.5, 9.99},
      {149, 1133 + 149 * s, 9.99, 9.99, 9.99, -0.5, 9.99},
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  ExpectSimplifiedProfile(*app, expected);

  // A count of 0 drops no water either.
  app->m_simplePhreaticPointCount = 0;
  BuildProfileSimplified(*app);
  ExpectSimplifiedProfile(*app, expected);
}

TEST_F(SlopeProfiles, SimplifiedCrackNearTheEndOfTheProfileStaysInsideIt) {
  // Without water the toe-frame profile ends at x -1145 (index 149), -1144 (148), -1143 (147).
  struct Case {
    double xc;
    bool inserted;
  } cases[] = {
      {-1144.5, false},  // first x below it at 149: no room for two points
      {-1143.5, false},  // at 148: no room for the entry after them
      {-1142.5, true},   // at 147: points at 147 and 148, the former 147 (-1143) at 149
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xc);
    SetUpSimplifiedSlope();
    app->m_hasTensionCrack = 1;
    app->m_crackMinDistance = c.xc;
    app->m_crackDepth = 1.0;
    BuildProfileSimplified(*app);
    const double x149 = c.inserted ? 1143.0 : 1145.0;
    EXPECT_NEAR(app->m_simpleProfileX[149], x149 + 149 * kShift, kTol);
    if (c.inserted) {
      EXPECT_NEAR(app->m_simpleProfileX[147], 1142.5 + 147 * kShift, kTol);
      EXPECT_NEAR(app->m_simpleProfileX[148], 1142.5 + 148 * kShift, kTol);
    }
    // The crack-base line is the ground at the last entry either way.
    EXPECT_NEAR(app->m_profileCrackBaseY[149], app->m_simpleProfileY[0][149], kTol);
  }
}

TEST_F(SlopeProfiles, SimplifiedBackOfReinforcedZoneAtItsLimits) {
  // Lr <= A: the back line meets the crest at (run + Lr, H) and its first two points coincide
  // (kept apart by one separation step).
  SetUpSimplifiedSlope();
  app->m_reinfLength[0] = 1.0;
  BuildProfileSimplified(*app);
  // Merged: 999, 10, 8, [7], [7], 6, [1], 0: the toe at 7.
  EXPECT_NEAR(app->m_simpleProfileX[3], -(7 + 4 * kShift), kTol);
  EXPECT_NEAR(app->m_simpleProfileX[4], -(7 + 3 * kShift), kTol);
  EXPECT_NEAR(app->m_simpleProfileY[0][3], -6.0, kTol);
  EXPECT_NEAR(app->m_simpleProfileY[1][4], -6.0, kTol);
  EXPECT_NEAR(app->m_simpleProfileX[6], -(1 + kShift), kTol);
  EXPECT_NEAR(app->m_simpleProfileY[0][6], -1.0, kTol);  // on the face from (6, 6) to the toe

  // Without reinforcement the back line lies 0.001 m behind the face: (6.001, 6), (6.001, 6),
  // (0.001, 0); the last is on the face at ground 0.001.
  app->m_numReinfLayers = 0;
  BuildProfileSimplified(*app);
  EXPECT_NEAR(app->m_simpleProfileX[6], -(0.001 + kShift), kTol);
  EXPECT_NEAR(app->m_simpleProfileY[0][6], -0.001, kTol);

  // Long reinforcement (Lr = 5 > 3): the back line meets the ground beyond the backslope at
  // ((H + hb) / tan i + Lr, H + hb) = (12, 7), before the top of the backslope at 10.
  app->m_numReinfLayers = 1;
  app->m_reinfLength[0] = 5.0;
  BuildProfileSimplified(*app);
  EXPECT_NEAR(app->m_simpleProfileX[1], -(12 + 6 * kShift), kTol);
  EXPECT_NEAR(app->m_simpleProfileY[0][1], -7.0, kTol);
  EXPECT_NEAR(app->m_simpleProfileY[1][1], -7.0, kTol);
}

TEST_F(SlopeProfiles, SimplifiedBackslopeParallelToTheFaceStaysFinite) {
  SetUpSimplifiedSlope();
  app->m_backslopeAngle = 45.0;  // tan beta equals tan i
  app->m_crestWidthA = 0.0;      // used as 0.0001
  app->m_reinfLength[0] = 3.0;
  BuildProfileSimplified(*app);
  for (int k = 0; k < 150; ++k) {
    ASSERT_TRUE(std::isfinite(app->m_simpleProfileX[k])) << k;
    for (int r = 0; r < 3; ++r) ASSERT_TRUE(std::isfinite(app->m_simpleProfileY[r][k])) << k;
  }
  EXPECT_NEAR(app->m_simpleProfileX[7], 0.0, kTol);  // the toe
  // Backslope rise 2 x 1: the top of the backslope at 6 + 0.0001 + 2, ground 8.
  EXPECT_NEAR(app->m_simpleProfileY[0][0], -8.0, 1e-6);
}

TEST_F(SlopeProfiles, SimplifiedFaceSteeperThanVerticalIsUsedAsNearlyVertical) {
  SetUpSimplifiedSlope();
  app->m_slopeAngle = 89.99999;
  BuildProfileSimplified(*app);
  double nearlyVertical[150];
  for (int k = 0; k < 150; ++k) nearlyVertical[k] = app->m_simpleProfileX[k];
  app->m_slopeAngle = 95.0;
  BuildProfileSimplified(*app);
  for (int k = 0; k < 150; ++k) ASSERT_EQ(app->m_simpleProfileX[k], nearlyVertical[k]) << k;
}

TEST_F(SlopeProfiles, GeneralSlopeOfThreeLayersWithPhreaticSurfaceAndCrack) {
  SetUpGeneralSlope();
  BuildProfileGeneral(*app);

  // Turned about the toe (10, 100), reverse grid order: x' = 10 - x at index k = grid 5 - k:
  // -9999, -30, -20, -10, 0, 10, then 1000 + k; the toe at 5 - 1 = 4.
  // Crack at c' = -15 between -20 (index 2) and -10: ground there -12 + 5 x 4 / 10 = -10;
  // boundary 2: 0 + 5 x 2 / 10 = 1; phreatic -6 + 5 x 2 / 10 = -5. Two points go in at 3 and 4,
  // the toe moves to 6 and the point count to 7.
  // Crack base: ground + 2 up to index 2, -10 + 2 at 3, -10 at 4, the ground after.
  // Shifts: x' - (6 - k) x 0.00001 up to the toe, + k x 0.00001 after.
  const double s = kShift;
  struct Point {
    int k;
    double x, ground, second, third, phreatic, crackBase;
  } points[] = {
      {0, -9999 - 6 * s, -12, 0, 10, -6, -10},
      {1, -30 - 5 * s, -12, 0, 10, -6, -10},
      {2, -20 - 4 * s, -12, 0, 10, -6, -10},
      {3, -15 - 3 * s, -10, 1, 10, -5, -8},
      {4, -15 - 2 * s, -10, 1, 10, -5, -10},
      {5, -10 - 1 * s, -8, 2, 10, -4, -8},
      {6, 0, 0, 5, 10, 1, 0},
      {7, 10 + 7 * s, 0, 5, 10, 1, 0},
      {8, 1006 + 8 * s, 0, 5, 10, 1, 0},
      {149, 1147 + 149 * s, 0, 5, 10, 1, 0},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(::testing::Message() << "profile index " << p.k);
    EXPECT_NEAR(app->m_profileX[p.k], p.x, kTol);
    EXPECT_NEAR(app->m_profileLayerY[0][p.k], p.ground, kTol);
    EXPECT_NEAR(app->m_profileLayerY[1][p.k], p.second, kTol);
    EXPECT_NEAR(app->m_profileLayerY[2][p.k], p.third, kTol);
    EXPECT_NEAR(app->m_profilePhreaticY[p.k], p.phreatic, kTol);
    EXPECT_NEAR(app->m_profileCrackBaseY[p.k], p.crackBase, kTol);
  }
  for (int e = 0; e < 21; ++e)
    for (int k = 0; k < 150; ++k) ASSERT_EQ(app->m_profilePiezoY[e][k], 10000.0) << e << "," << k;

  // Translational copy, toe frame, x ascending from the first grid point: entry k is profile
  // entry 7 - k negated; entry 7 becomes 9999 + 700 and entries beyond add 100 k to it.
  // Shifts about the toe at grid index 1.
  struct WedgePoint {
    int k;
    double x, ground, crackBase;
  } wedge[] = {
      {0, -10 - s, 0, 0},
      {1, 0, 0, 0},
      {2, 10 + 2 * s, 8, 8},
      {3, 15 + 3 * s, 10, 10},
      {4, 15 + 4 * s, 10, 8},
      {5, 20 + 5 * s, 12, 10},
      {6, 30 + 6 * s, 12, 10},
      {7, 10699 + 7 * s, 12, 10},
      {8, 10699 + 800 + 8 * s, 12, 10},
      {149, 10699 + 14900 + 149 * s, 12, 10},
  };
  for (const auto& p : wedge) {
    SCOPED_TRACE(::testing::Message() << "wedge index " << p.k);
    EXPECT_NEAR(app->m_wedgeProfileX[p.k], p.x, kTol);
    EXPECT_NEAR(app->m_wedgeProfileY[p.k], p.ground, kTol);
    EXPECT_NEAR(app->m_wedgeProfileCrackY[p.k], p.crackBase, kTol);
  }
}

TEST_F(SlopeProfiles, GeneralPiezometricLinesWithoutCrack) {
  SetUpGeneralSlope();
  app->m_hasTensionCrack = 0;
  app->m_waterOption = WATER_PIEZOMETRIC;
  app->m_numPiezoLines = 2;
  const double line0[] = {101, 101, 105, 107, 107};
  for (int i = 0; i < 5; ++i) {
    app->m_piezoLineY[0][i] = line0[i];
    app->m_piezoLineY[1][i] = 97.0;
  }
  BuildProfileGeneral(*app);
  // Line 0 turned: 100 - 107, 100 - 107, 100 - 105, 100 - 101, 100 - 101 at indexes 1 to 5;
  // index 0 repeats 1, the fillers repeat 5. Line 1: 3 everywhere. Lines 2 to 20: none.
  const double expected0[] = {-7, -7, -7, -5, -1, -1, -1};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(app->m_profilePiezoY[0][k], expected0[k], kTol) << k;
  EXPECT_NEAR(app->m_profilePiezoY[0][149], -1, kTol);
  EXPECT_NEAR(app->m_profilePiezoY[1][0], 3, kTol);
  EXPECT_NEAR(app->m_profilePiezoY[1][149], 3, kTol);
  EXPECT_EQ(app->m_profilePiezoY[2][3], 10000.0);
  EXPECT_EQ(app->m_profilePiezoY[20][3], 10000.0);
  EXPECT_EQ(app->m_profilePhreaticY[3], 10000.0);
  // No crack: the crack base is the ground; toe at 4; the wedge copy ends at 9999 + 500.
  for (int k = 0; k < 150; ++k)
    ASSERT_EQ(app->m_profileCrackBaseY[k], app->m_profileLayerY[0][k]) << k;
  EXPECT_NEAR(app->m_profileX[4], 0.0, kTol);
  EXPECT_NEAR(app->m_profileX[3], -10 - kShift, kTol);
  EXPECT_NEAR(app->m_wedgeProfileX[5], 10499 + 5 * kShift, kTol);
}

TEST_F(SlopeProfiles, GeneralCrackNearTheEndOfTheProfileStaysInsideIt) {
  // Unshifted, the fillers run 1006 ... 1149 at indexes 6 ... 149; a crack distance of -c puts
  // the crack at x' = c among them.
  struct Case {
    double crackX;
    bool inserted;
  } cases[] = {
      {1148.5, false},  // between 148 and 149: no room for two points
      {1147.5, false},  // between 147 and 148: no room for the entry after them
      {1146.5, true},   // between 146 and 147: points at 147, 148; the former 147 at 149
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crackX);
    SetUpGeneralSlope();
    app->m_crackMinDistance = -c.crackX;
    BuildProfileGeneral(*app);
    if (c.inserted) {
      // The toe index grows by 2 (to 6) as for any inserted crack.
      EXPECT_NEAR(app->m_profileX[147], 1146.5 + 147 * kShift, kTol);
      EXPECT_NEAR(app->m_profileX[148], 1146.5 + 148 * kShift, kTol);
      EXPECT_NEAR(app->m_profileX[149], 1147 + 149 * kShift, kTol);
      EXPECT_NEAR(app->m_profileCrackBaseY[147], 0 + 2.0, kTol);
      EXPECT_NEAR(app->m_profileCrackBaseY[148], 0, kTol);
    } else {
      EXPECT_NEAR(app->m_profileX[149], 1149 + 149 * kShift, kTol);
      EXPECT_NEAR(app->m_profileX[4], 0.0, kTol);  // the toe did not move
      for (int k = 0; k < 150; ++k)
        ASSERT_EQ(app->m_profileCrackBaseY[k], app->m_profileLayerY[0][k]) << k;
    }
  }
}

}  // namespace
