// The rotational kernel against results worked out here from the geometry: closed forms for a
// purely cohesive slope, hand-computed slices, the Bishop equation solved in the test, and
// circles built to be rejected.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "KernelTestSlope.h"
#include "analysis/kernel/RotationalKernel.h"

namespace {

using namespace kerneltest;

struct Kernel {
  std::unique_ptr<RotationalKernelContext> ctx = std::make_unique<RotationalKernelContext>();
  std::unique_ptr<RotationalKernelOutput> out = std::make_unique<RotationalKernelOutput>();
  const RotationalKernelOutput& operator()(const RotationalKernelInput& in,
                                           const RotationalTrialCircle& c) {
    RotationalTrialKernel(in, c, *ctx, *out);
    return *out;
  }
};

TEST(RotationalKernel, CohesiveSlopeFactorIsResistingOverDrivingMomentAndNeedsNoIteration) {
  Slope slope = TwoToOneSlope();
  const double c = 20.0, gamma = 18.0;
  slope.Soil(0, c, 0.0, gamma);
  const RotationalTrialCircle circle = ToeCircle();
  const double r = std::sqrt(8.0 * 8.0 + 18.0 * 18.0);

  Kernel kernel;
  const RotationalKernelOutput& out = kernel(*slope.in, circle);
  ASSERT_EQ(out.status, ROT_STATUS_OK);

  // Ends: the crest at X = -26 and the toe; back in the toe frame.
  EXPECT_NEAR(out.xUp, 26.0, 1e-3);
  EXPECT_NEAR(out.yUp, 10.0, 1e-3);
  EXPECT_NEAR(out.xDown, 0.0, 1e-3);
  EXPECT_NEAR(out.yDown, 0.0, 1e-3);

  double area = 0.0, centroidX = 0.0;
  AreaCentroid(SlidingMass(slope.ground, -8.0, -18.0, r, -26.0, 0.0), area, centroidX);
  const double driving = gamma * area * (circle.centreX - centroidX);
  const double arc = r * (std::atan(18.0 / 8.0) + std::atan(8.0 / 18.0));  // a quarter circle
  const double expected = c * r * arc / driving;

  EXPECT_NEAR(out.drivingMoment, driving, 5e-4 * driving);
  EXPECT_NEAR(out.soilMoment, c * r * arc, 5e-4 * c * r * arc);
  EXPECT_NEAR(out.fs, expected, 5e-4 * expected);
  // Without friction the Bishop terms are all 1: the first test converges.
  EXPECT_EQ(out.iterations, 2);
  EXPECT_DOUBLE_EQ(out.reinfMoment, 0.0);

  // The slices tile the arc and never exceed the table.
  ASSERT_GT(out.sliceCount, 0);
  ASSERT_LE(out.sliceCount, 128);
  double width = 0.0;
  for (int i = 0; i < out.sliceCount; ++i) width += out.sliceWidth[i];
  EXPECT_NEAR(width, 26.0, 1e-3);
}

// Two soils: soil 1 above the level 4 m over the toe, soil 2 below it; a phreatic surface that
// stays below both ends of the arc and below the ground, so it loads only the bases.
class TwoLayerSlope : public ::testing::Test {
 protected:
  void SetUp() override {
    RotationalKernelInput& k = *slope.in;
    for (int i = 0; i < k.profilePointCount; ++i) {
      k.boundaryY[1][i] = line1[i].y;
      k.phreaticY[i] = PolyAt(phreatic, k.profileX[i]);
    }
    slope.Soil(0, 5.0, 30.0, 17.0);
    slope.Soil(1, 10.0, 25.0, 19.0);
    k.waterLineCount = 1;
    k.stressMode = 0;
    for (int s = 0; s < rotk::kLines; ++s) k.soilStressMode[s] = 0;
  }

  Slope slope{{{-100, -10}, {-20, -10}, {-8, -4}, {0, 0}, {100, 0}}};
  const std::vector<Pt> line1{{-100, -4}, {-20, -4}, {-8, -4}, {0, 0}, {100, 0}};
  const std::vector<Pt> phreatic{{-100, -5}, {-20, -5}, {0, 1}, {100, 1}};
  const double gw = 9.81;
};

TEST_F(TwoLayerSlope, SlicesMatchAHandCalculationAndTheFactorSolvesBishopsEquation) {
  const RotationalTrialCircle circle = ToeCircle();
  const double xc = circle.centreX, yc = circle.centreY;
  const double r = std::sqrt(8.0 * 8.0 + 18.0 * 18.0);
  Kernel kernel;
  const RotationalKernelOutput& out = kernel(*slope.in, circle);
  ASSERT_EQ(out.status, ROT_STATUS_OK);
  const int n = out.sliceCount;
  ASSERT_GT(n, 10);
  EXPECT_DOUBLE_EQ(out.pondingUpper, 0.0);
  EXPECT_DOUBLE_EQ(out.pondingLower, 0.0);

  // Three slices by hand: the first (soil 1 over soil 2), one in the middle, the last.
  for (int i : {0, n / 2, n - 1}) {
    SCOPED_TRACE(i);
    const double xm = out.sliceXMid[i];
    const double b = out.sliceWidth[i];
    const double ym = yc + std::sqrt(r * r - (xm - xc) * (xm - xc));
    const double alpha = std::atan((xc - xm) / (ym - yc));
    const double g = PolyAt(slope.ground, xm);
    const double l1 = PolyAt(line1, xm);
    const double weight =
        ym > l1 ? 17.0 * b * (l1 - g) + 19.0 * b * (ym - l1) : 17.0 * b * (ym - g);
    const double yw = PolyAt(phreatic, xm);
    double u = 0.0;
    if (yw < ym) {
      double slopeW = 0.0;
      for (size_t k = 1; k < phreatic.size(); ++k)
        if (xm < phreatic[k].x) {
          slopeW = (phreatic[k].y - phreatic[k - 1].y) / (phreatic[k].x - phreatic[k - 1].x);
          break;
        }
      const double cw = std::cos(std::atan(slopeW));
      u = gw * (ym - yw) * cw * cw;
    }
    EXPECT_NEAR(out.sliceYMid[i], ym, 1e-9);
    EXPECT_NEAR(out.sliceAlpha[i], alpha * 180.0 / M_PI, 1e-3);
    EXPECT_NEAR(out.sliceWeight[i], weight, 1e-9 * std::max(1.0, weight));
    EXPECT_NEAR(out.slicePorePressure[i], u, 1e-9);
    EXPECT_NEAR(out.sliceWaterForce[i], u * b / std::cos(alpha), 1e-9);
    EXPECT_EQ(out.sliceSoil[i], ym > l1 ? 2 : 1);
  }
  // The middle slices cut soil 2 and lie below the water.
  EXPECT_EQ(out.sliceSoil[n / 2], 2);
  EXPECT_GT(out.slicePorePressure[n / 2], 0.0);

  // Bishop's equation from the slice table, solved here to convergence.
  double driving = 0.0;
  for (int i = 0; i < n; ++i)
    driving += r * (out.sliceWeight[i] + out.sliceSurcharge[i] + out.slicePonding[i]) *
               std::sin(out.sliceAlpha[i] * 3.141590118408203 / 180.0);
  EXPECT_NEAR(out.drivingMoment, driving, 1e-6 * driving);
  auto resisting = [&](double f) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
      const int soil = out.sliceSoil[i] - 1;
      const double c = soil == 0 ? 5.0 : 10.0;
      const double tanPhi = std::tan((soil == 0 ? 30.0 : 25.0) * kFrictionFactor);
      const double a = out.sliceAlpha[i] * 3.141590118408203 / 180.0;
      const double v = out.sliceWeight[i] + out.sliceSurcharge[i] + out.slicePonding[i];
      const double uForce = out.sliceWaterForce[i] * std::cos(a);
      s += r * (c * out.sliceWidth[i] + (v - uForce) * tanPhi) /
           (std::cos(a) * (1.0 + std::tan(a) * tanPhi / f));
    }
    return s;
  };
  double f = 1.0;
  for (int k = 0; k < 200; ++k) f = resisting(f) / driving;
  EXPECT_NEAR(out.fs, f, 2e-3);
  EXPECT_GT(out.iterations, 2);
}

// One layer 5 m above the toe, carrying 20 kN/m over its whole length (front end on the face at
// X = -10, rear end 20 m behind it).
void AddLayer(RotationalKernelInput& k, double t) {
  k.layerCount = 1;
  k.reinforcementChoice = 0;
  k.layerY[0] = -5.0;
  const double x1 = -10.0, x4 = -30.0;
  k.tavailX1[0] = x1;
  k.tavailX2[0] = x1;
  k.tavailX3[0] = x4;
  k.tavailX4[0] = x4;
  k.tavailT1[0] = k.tavailT2[0] = k.tavailT3[0] = k.tavailT4[0] = t;
  for (int p = 0; p < rotk::kCurvePoints; ++p) {
    k.tavailCurveX[p][0] = p <= 10 ? x1 : x1 + (x4 - x1) * (p - 11) / 10.0;
    k.tavailCurveT[p][0] = t;
  }
}

TEST(RotationalKernel, ReinforcementAddsItsMomentOverTheDrivingMoment) {
  const RotationalTrialCircle circle = ToeCircle();
  const double r = std::sqrt(8.0 * 8.0 + 18.0 * 18.0);
  const double dy = -5.0 - circle.centreY;  // depth of the layer below the centre
  const double t = 20.0;
  struct Case {
    double ror;
    double arm;
  };
  for (const Case& cs : {Case{0.0, dy}, Case{1.0, r}}) {
    SCOPED_TRACE(cs.ror);
    Slope soilOnly = TwoToOneSlope();
    soilOnly.Soil(0, 5.0, 30.0, 18.0);
    Slope reinforced = TwoToOneSlope();
    reinforced.Soil(0, 5.0, 30.0, 18.0);
    AddLayer(*reinforced.in, t);
    reinforced.in->ror = cs.ror;

    Kernel k0, k1;
    const RotationalKernelOutput& a = k0(*soilOnly.in, circle);
    const RotationalKernelOutput& b = k1(*reinforced.in, circle);
    ASSERT_EQ(a.status, ROT_STATUS_OK);
    ASSERT_EQ(b.status, ROT_STATUS_OK);
    // Lever arm: the vertical distance for horizontal forces, the radius for tangent ones.
    EXPECT_NEAR(b.reinfMoment, t * cs.arm, 1e-3);
    EXPECT_NEAR(b.drivingMoment, a.drivingMoment, 1e-9 * a.drivingMoment);
    EXPECT_NEAR(b.fs - a.fs, b.reinfMoment / b.drivingMoment, 1e-9);
    // The cut point lies on the circle at the layer's level, on the crest side.
    EXPECT_NEAR(b.layerCutX[0], circle.centreX - std::sqrt(r * r - dy * dy), 1e-3);
    EXPECT_NEAR(b.layerRadiusAngle[0], std::acos(dy / r), 1e-4);
    // The slice table shows the force divided by the factor of safety.
    EXPECT_NEAR(b.layerForce[0], t / b.fs, 1e-9);
    EXPECT_GT(b.layerSlice[0], 0);
    EXPECT_LE(b.layerSlice[0], b.sliceCount);
    const int s = b.layerSlice[0] - 1;
    EXPECT_GE(b.sliceBoundaryX[s], -b.layerCutX[0] - 1e-9);
  }
}

TEST(RotationalKernel, LayerResistanceAtTheEndsOfItsDiagram) {
  const RotationalTrialCircle circle = ToeCircle();
  const double r = std::sqrt(8.0 * 8.0 + 18.0 * 18.0);
  const double dy = -5.0 - circle.centreY;
  const double cutX = circle.centreX - std::sqrt(r * r + 0.009999999776482582 - dy * dy);
  struct Case {
    const char* what;
    double front;  // X of the front end
    double length;
    double expected;  // resistance found, or -1 when the layer is not cut
  };
  // Front resistance 10, rising to 30 at X2 = X1 - 1, falling to 5 at the rear end.
  const Case cases[] = {
      {"cut exactly at the front end", cutX, 20.0, 10.0},
      {"cut behind the rear end", cutX + 10.0, 5.0, 5.0},
      {"cut in front of the front end", cutX - 0.5, 20.0, -1.0},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    Slope slope = TwoToOneSlope();
    slope.Soil(0, 5.0, 30.0, 18.0);
    RotationalKernelInput& k = *slope.in;
    k.layerCount = 1;
    k.reinforcementChoice = 0;
    k.layerY[0] = -5.0;
    const double x1 = cs.front, x2 = x1 - 1.0, x4 = x1 - cs.length, x3 = x4 + 1.0;
    k.tavailX1[0] = x1;
    k.tavailT1[0] = 10.0;
    k.tavailX2[0] = x2;
    k.tavailT2[0] = 30.0;
    k.tavailX3[0] = x3;
    k.tavailT3[0] = 30.0;
    k.tavailX4[0] = x4;
    k.tavailT4[0] = 5.0;
    for (int p = 0; p <= 10; ++p) {
      k.tavailCurveX[p][0] = x1 + (x2 - x1) * p / 10.0;
      k.tavailCurveT[p][0] = 10.0 + 20.0 * p / 10.0;
    }
    k.tavailCurveX[11][0] = x3;
    k.tavailCurveT[11][0] = 30.0;
    for (int p = 12; p < 22; ++p) {
      k.tavailCurveX[p][0] = x3 + (x4 - x3) * (p - 11) / 10.0;
      k.tavailCurveT[p][0] = 30.0 - 25.0 * (p - 11) / 10.0;
    }
    Kernel kernel;
    const RotationalKernelOutput& out = kernel(k, circle);
    ASSERT_EQ(out.status, ROT_STATUS_OK);
    if (cs.expected < 0) {
      EXPECT_DOUBLE_EQ(out.reinfMoment, 0.0);
      EXPECT_EQ(out.layerSlice[0], 0);
    } else {
      EXPECT_DOUBLE_EQ(out.layerCutT[0], cs.expected);
    }
  }
}

TEST(RotationalKernel, GeometricRejectionsCarryTheirStatus) {
  struct Case {
    const char* what;
    std::vector<Pt> ground;
    double xc, yc, exitX, exitY;
    int status;
  };
  const double far = 140737488355328.0;  // 2^47: a coordinate whose resolution is 1/32 m
  const Case cases[] = {
      {"circle in the air above the ground",
       {{-100, -10}, {-20, -10}, {0, 0}, {100, 0}},
       50,
       -60,
       50,
       -50,
       ROT_STATUS_NO_INTERSECTION},
      {"centre below the ground in front of the toe: lower end above the centre",
       {{-100, -10}, {-20, -10}, {0, 0}, {100, 0}},
       10,
       2,
       10,
       -3,
       ROT_STATUS_LOWER_END_ABOVE_CENTRE},
      {"centre below the crest level: upper end above the centre",
       {{-100, -10}, {-20, -10}, {0, 0}, {100, 0}},
       -12,
       -2,
       0,
       0,
       ROT_STATUS_UPPER_END_ABOVE_CENTRE},
      {"first profile point inside the circle",
       {{-25, -10}, {-20, -10}, {0, 0}, {100, 0}},
       -8,
       -18,
       0,
       0,
       ROT_STATUS_NO_INTERSECTION},
      {"grazing circle whose chord is below the coordinate resolution",
       {{-1000, 0}, {2 * far, 0}},
       far,
       -0.5,
       far,
       0.5,
       ROT_STATUS_ZERO_CHORD},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    Slope slope(cs.ground);
    slope.Soil(0, 10.0, 30.0, 18.0);
    RotationalTrialCircle c;
    c.centreX = cs.xc;
    c.centreY = cs.yc;
    c.exitPointX = cs.exitX;
    c.exitPointY = cs.exitY;
    Kernel kernel;
    const RotationalKernelOutput& out = kernel(*slope.in, c);
    EXPECT_EQ(out.status, cs.status);
    EXPECT_DOUBLE_EQ(out.fs, 1000000.0);
    EXPECT_EQ(out.iterations, 1);
    EXPECT_EQ(out.sliceCount, 0);
  }
}

}  // namespace

namespace {

// The factor of safety that solves Bishop's equation for the slice table of `out`, with the
// driving moment reduced by `deduction`; soil 1 only (c, phi in degrees).
double SolveBishop(const RotationalKernelOutput& out, double r, double c, double phi,
                   double driving) {
  const double tanPhi = std::tan(phi * kFrictionFactor);
  auto resisting = [&](double f) {
    double s = 0.0;
    for (int i = 0; i < out.sliceCount; ++i) {
      const double a = out.sliceAlpha[i] * 3.141590118408203 / 180.0;
      const double v = out.sliceWeight[i] + out.sliceSurcharge[i] + out.slicePonding[i];
      s += r * (c * out.sliceWidth[i] + v * tanPhi) /
           (std::cos(a) * (1.0 + std::tan(a) * tanPhi / f));
    }
    return s;
  };
  double f = 1.0;
  for (int k = 0; k < 200; ++k) f = resisting(f) / driving;
  return f;
}

TEST(RotationalKernel, ComprehensiveBishopTakesHorizontalLayerForcesOffTheDrivingMoment) {
  const RotationalTrialCircle circle = ToeCircle();
  const double r = std::sqrt(8.0 * 8.0 + 18.0 * 18.0);
  const double dy = -5.0 - circle.centreY;
  const double t = 20.0;
  Slope slope = TwoToOneSlope();
  slope.Soil(0, 5.0, 30.0, 18.0);
  AddLayer(*slope.in, t);
  slope.in->ror = 0.0;  // horizontal forces: no vertical component enters the bases
  slope.in->method = ROT_METHOD_COMPREHENSIVE;
  Kernel kernel;
  const RotationalKernelOutput& out = kernel(*slope.in, circle);
  ASSERT_EQ(out.status, ROT_STATUS_OK);
  EXPECT_DOUBLE_EQ(out.reinfMoment, 0.0);
  EXPECT_NEAR(out.reinfMomentDriving, t * dy, 1e-3);
  EXPECT_DOUBLE_EQ(out.reinfMomentResisting, 0.0);
  EXPECT_NEAR(out.fs, SolveBishop(out, r, 5.0, 30.0, out.drivingMoment - out.reinfMomentDriving),
              2e-3);
  // The slice table shows the full force.
  EXPECT_DOUBLE_EQ(out.layerForce[0], t);
}

TEST(RotationalKernel, ComprehensiveBishopFlagsLayerMomentsBeyondTheDrivingMoment) {
  Slope slope = TwoToOneSlope();
  slope.Soil(0, 5.0, 30.0, 18.0);
  AddLayer(*slope.in, 1.0e6);
  slope.in->method = ROT_METHOD_COMPREHENSIVE;
  Kernel kernel;
  const RotationalKernelOutput& out = kernel(*slope.in, ToeCircle());
  EXPECT_EQ(out.status, ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE);
  EXPECT_DOUBLE_EQ(out.fs, 1000000.0);
}

TEST(RotationalKernel, ReinforcementMethodWithoutACutLayerJudgesStrengthenedSoil) {
  // Method 2 with no layer: AASHTO/FHWA Bishop with c and tan(phi) times 1.3.
  Slope slope = TwoToOneSlope();
  slope.Soil(0, 5.0, 30.0, 18.0);
  slope.in->method = ROT_METHOD_REINFORCEMENT_FS;
  Slope strengthened = TwoToOneSlope();
  const double phi = std::atan(1.3 * std::tan(30.0 * kFrictionFactor)) / kFrictionFactor;
  strengthened.Soil(0, 5.0 * 1.3, phi, 18.0);
  Kernel k0, k1;
  const RotationalKernelOutput& a = k0(*slope.in, ToeCircle());
  const RotationalKernelOutput& b = k1(*strengthened.in, ToeCircle());
  EXPECT_EQ(a.status, ROT_STATUS_NO_LAYER_CUT);
  ASSERT_EQ(b.status, ROT_STATUS_OK);
  EXPECT_NEAR(a.fs, b.fs, 1e-9);
}

TEST(RotationalKernel, PiezometricPressureIsInterpolatedBetweenLinesAndHeldBelowTheDeepest) {
  Slope slope = TwoToOneSlope();
  slope.Soil(0, 5.0, 30.0, 18.0);
  RotationalKernelInput& k = *slope.in;
  // Lines 6 m above the toe (10 kPa) and at the toe (50 kPa), then the far line.
  const double lineY[3] = {-6.0, 0.0, 10000.0};
  const double p[3] = {10.0, 50.0, 50.0};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < rotk::kProfileSlots; ++i) k.piezoY[j][i] = lineY[j];
    k.piezoPressure[j] = p[j];
  }
  k.waterLineCount = 3;
  k.stressMode = 0;
  for (int s = 0; s < rotk::kLines; ++s) k.soilStressMode[s] = 0;
  Kernel kernel;
  const RotationalKernelOutput& out = kernel(k, ToeCircle());
  ASSERT_EQ(out.status, ROT_STATUS_OK);
  int dry = 0, between = 0, below = 0;
  for (int i = 0; i < out.sliceCount; ++i) {
    const double ym = out.sliceYMid[i];
    double u = 0.0;
    if (ym >= 0.0) {
      u = 50.0;
      ++below;
    } else if (ym >= -6.0) {
      u = 10.0 + (ym + 6.0) / 6.0 * 40.0;
      ++between;
    } else {
      ++dry;
    }
    EXPECT_NEAR(out.slicePorePressure[i], u, 1e-9) << i;
    EXPECT_NEAR(out.sliceWaterForce[i] * std::cos(out.sliceAlpha[i] * 3.141590118408203 / 180.0),
                u * out.sliceWidth[i], 1e-9);
  }
  EXPECT_GT(dry, 0);
  EXPECT_GT(between, 0);
  EXPECT_GT(below, 0);
}

TEST(RotationalKernel, ANegativeFactorOfSafetyIsNoResult) {
  // Soil that pulls upwards turns the driving moment round. The soil's own factor is floored at
  // 1e-10 before it divides (a factor the run discards); the reinforcement's share MR / MD is
  // then negative and so is the result.
  Slope soilOnly = TwoToOneSlope();
  soilOnly.Soil(0, 20.0, 0.0, -18.0);
  Slope reinforced = TwoToOneSlope();
  reinforced.Soil(0, 20.0, 0.0, -18.0);
  AddLayer(*reinforced.in, 20.0);
  Kernel k0, k1;
  const RotationalKernelOutput& a = k0(*soilOnly.in, ToeCircle());
  EXPECT_LT(a.drivingMoment, 0.0);
  EXPECT_DOUBLE_EQ(a.fs, 1.000000013351432e-10);
  const RotationalKernelOutput& b = k1(*reinforced.in, ToeCircle());
  EXPECT_EQ(b.status, ROT_STATUS_FS_NOT_POSITIVE);
  EXPECT_DOUBLE_EQ(b.fs, 1000000.0);
}

TEST(RotationalKernel, ManyProfilePointsSliceWithinTheTableAndEachPointIsABoundary) {
  // The same slope with a profile point every 0.25 m from X = -30 to the toe.
  std::vector<Pt> pts = {{-100, -10}};
  for (int k = 0; k <= 120; ++k) {
    const double x = -30.0 + 0.25 * k;
    pts.push_back({x, x < -20.0 ? -10.0 : x / 2.0});
  }
  pts.push_back({100, 0});
  Slope fine(pts);
  fine.Soil(0, 5.0, 30.0, 18.0);
  Slope coarse = TwoToOneSlope();
  coarse.Soil(0, 5.0, 30.0, 18.0);
  Kernel k0, k1;
  const RotationalKernelOutput& a = k0(*fine.in, ToeCircle());
  const RotationalKernelOutput& b = k1(*coarse.in, ToeCircle());
  ASSERT_EQ(a.status, ROT_STATUS_OK);
  ASSERT_LE(a.sliceCount, 128);
  std::set<long> boundaries;
  for (int i = 0; i < a.sliceCount; ++i) boundaries.insert(std::lround(-a.sliceBoundaryX[i] * 1e6));
  for (const Pt& p : pts) {
    if (p.x > -26.0 && p.x < 0.0) {
      EXPECT_TRUE(boundaries.count(std::lround(p.x * 1e6))) << p.x;
    }
  }
  EXPECT_NEAR(a.fs, b.fs, 1e-3 * b.fs);
}

}  // namespace
