// Facing-unit resistance of a trial circle, against the facing area and resistance worked out by
// hand for a simplified face and a general-geometry face.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"
#include "app/FacingExtent.h"

namespace {

void FacingMembers(COmvikApp& a) {
  a.m_facingOn = 1;
  a.m_facingUnitWeight = 20.0;
  a.m_facingUnitDepth = 0.3;
  a.m_facingUnitHeight = 0.2;
  a.m_facingAdhesionBB = 10.0;
  a.m_facingFrictionBB = 30.0;
  a.m_facingFsAdhesionBB = 2.0;
  a.m_facingFsFrictionBB = 1.5;
  a.m_facingAdhesionBF = 4.0;
  a.m_facingFrictionBF = 20.0;
  a.m_facingFsAdhesionBF = 1.0;
  a.m_facingFsFrictionBF = 1.0;
  for (int k = 0; k < 9; ++k) a.m_facingRemovalFrom[k] = a.m_facingRemovalTo[k] = -1;
}

// Rh = c x Wu + Wf x tan(delta) / Fs_delta - Wf x kv x A (no seismic loading here).
double Rh(double c, double fsC, double delta, double fsDelta, double wf) {
  return c / fsC * 0.3 + wf * std::tan(delta * DEGREES_TO_RADIANS) / fsDelta;
}

TEST(FacingResistance, SimplifiedFaceResistsWithTheUnitsAboveTheFirstExitLevel) {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_slopeAngle = 80.0;
  FacingMembers(a);
  RotationalRun run(a);
  run.TakeProjectValues();
  run.m_exitFromX = 0.0;  // the level is the toe
  run.PrepareFacing();

  // A face of 80 degrees, 10 m high: the units' depth Wu = 0.3 rises by O = tan(80) x 0.3, far
  // less than the 10 m above the level, so the area is the triangle Wu x O / 2.
  const double o = std::tan(80.0 * DEGREES_TO_RADIANS) * 0.3;
  const double wf = 0.3 * o / 2.0 * 20.0;

  struct Case {
    double exitY;
    bool onFoundation;
  };
  for (const Case& cs : {Case{0.0, true}, Case{0.05, true}, Case{0.1, false}, Case{2.0, false}}) {
    SCOPED_TRACE(cs.exitY);
    run.m_circleExitY = cs.exitY;
    run.m_circleYc = 12.0;
    double bb = -1.0, bf = -1.0;
    run.FacingTerms(bb, bf);
    const double arm = 12.0 - cs.exitY;
    const double rh = cs.onFoundation ? Rh(4.0, 1.0, 20.0, 1.0, wf) : Rh(10.0, 2.0, 30.0, 1.5, wf);
    EXPECT_NEAR(cs.onFoundation ? bf : bb, -arm * rh, 1e-9);
    EXPECT_DOUBLE_EQ(cs.onFoundation ? bb : bf, 0.0);
    EXPECT_NEAR(a.m_tdFacingRh[0], rh, 1e-12);
  }

  a.m_facingOn = 0;
  double bb = -1.0, bf = -1.0;
  run.FacingTerms(bb, bf);
  EXPECT_DOUBLE_EQ(bb, 0.0);
  EXPECT_DOUBLE_EQ(bf, 0.0);
}

// General geometry: level ground in front of the toe, a face rising 5 m over 1 m, a crest.
// Grid points (x, y): (0, 0), (10, 0) the toe, (11, 5), (30, 5); the facing covers the face
// (predefined points 2 to 3).
std::unique_ptr<COmvikApp> GeneralFace() {
  auto app = rottest::HomogeneousSlope();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  const double gx[4] = {0.0, 10.0, 11.0, 30.0};
  const double gy[4] = {0.0, 0.0, 5.0, 5.0};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? gx[i] : 30.0 + 1000.0 * (i - 3);
    a.m_gridY[0][i] = i < 4 ? gy[i] : 5.0;
  }
  FacingMembers(a);
  SetFacingExtent(a, FacingExtent{2, 3, 1});
  return app;
}

TEST(FacingResistance, GeneralFaceAreaEndsWhereTheUnitsOverhangTheFace) {
  auto app = GeneralFace();
  COmvikApp& a = *app;
  RotationalRun run(a);
  run.TakeProjectValues();
  run.m_exitFromX = 0.0;
  run.PrepareFacing();
  // The face runs 1 m over a rise of 5 m: the 0.3 m deep unit column covers it only over the
  // lowest 1.5 m, a triangle 0.3 wide and 1.5 high.
  const double wf = 0.3 * 1.5 / 2.0 * 20.0;
  run.m_circleExitY = 0.0;
  run.m_circleYc = 8.0;
  double bb = 0.0, bf = 0.0;
  run.FacingTerms(bb, bf);
  EXPECT_NEAR(bf, -8.0 * Rh(4.0, 1.0, 20.0, 1.0, wf), 1e-9);
  EXPECT_DOUBLE_EQ(bb, 0.0);
}

TEST(FacingResistance, ALevelOnARemovedStretchLeavesNoResistance) {
  auto app = GeneralFace();
  COmvikApp& a = *app;
  a.m_facingRemovalFrom[3] = 1;  // the toe to the crest edge
  a.m_facingRemovalTo[3] = 2;
  RotationalRun run(a);
  run.TakeProjectValues();
  run.m_exitFromX = 0.0;
  run.PrepareFacing();
  run.m_circleExitY = 0.0;
  run.m_circleYc = 8.0;
  a.m_tdFacingRh[0] = 99.0;
  double bb = -1.0, bf = -1.0;
  run.FacingTerms(bb, bf);
  // No units above the level, and the adhesion goes with them.
  EXPECT_DOUBLE_EQ(bb, 0.0);
  EXPECT_DOUBLE_EQ(bf, 0.0);
  EXPECT_DOUBLE_EQ(a.m_tdFacingRh[0], 0.0);
}

TEST(FacingResistance, AFacingFlatterThanAUnitEndsTheArea) {
  auto app = GeneralFace();
  COmvikApp& a = *app;
  // The face now rises 0.5 m over 1 m, flatter than Hu / Wu = 0.2 / 0.3.
  a.m_gridY[0][2] = a.m_gridY[0][3] = 0.5;
  for (int i = 4; i < 150; ++i) a.m_gridY[0][i] = 0.5;
  RotationalRun run(a);
  run.TakeProjectValues();
  run.m_exitFromX = 0.0;
  run.PrepareFacing();
  run.m_circleExitY = 0.0;
  run.m_circleYc = 8.0;
  double bb = 0.0, bf = 0.0;
  run.FacingTerms(bb, bf);
  // Only the adhesion is left, and it is dropped with the units.
  EXPECT_DOUBLE_EQ(bf, 0.0);
}

}  // namespace
