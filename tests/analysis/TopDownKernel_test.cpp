// The Top-Down circle kernel. Mostly on a purely cohesive slope, where the factor of safety has
// a closed form: F = (c R L - facing terms) / (D - T lever), with the arc length L and the
// driving moment D of the sliding mass worked out here from its polygon; then the passes'
// statuses on a sandy slope, and force steps on the same circle against whole evaluations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "KernelTestSlope.h"
#include "analysis/kernel/TopDownKernel.h"

namespace {

using namespace kerneltest;

constexpr double kNoResult = 1000000.0;

// The 2:1 slope of the kernel tests with c = 20 kPa, phi = 0 and 18 kN/m3, and the circle
// through the toe whose centre lies 8 m behind and 18 m above it (it meets the crest at
// X = -26), with what the test needs of its geometry.
struct CohesiveSlope {
  Slope slope = TwoToOneSlope();
  TopDownTrialCircle circle = ToeCircle();
  const double c = 20.0, gamma = 18.0;
  const double xc = -8.0, yc = -18.0;
  const double r = std::sqrt(8.0 * 8.0 + 18.0 * 18.0);
  double resisting = 0.0;  // c R L
  double driving = 0.0;    // D

  CohesiveSlope() {
    slope.Soil(0, c, 0.0, gamma);
    // Whatever the project's method, the Top-Down kernel balances moments with the forces.
    slope.in->method = ROT_METHOD_AASHTO_FHWA;
    double area = 0.0, centroidX = 0.0;
    AreaCentroid(SlidingMass(slope.ground, xc, yc, r, -26.0, 0.0), area, centroidX);
    driving = gamma * area * (xc - centroidX);
    resisting = c * r * r * (std::atan(18.0 / 8.0) + std::atan(8.0 / 18.0));
  }

  // Layer j at the level Y with its four distribution points (X descending into the slope).
  void Layer(int j, double y, const double (&x)[4], const double (&t)[4]) {
    TopDownKernelInput& in = *slope.in;
    in.layerCount = std::max(in.layerCount, j + 1);
    in.tavailPointCount = 4;
    in.layerY[j] = y;
    in.tavailX1[j] = x[0], in.tavailX2[j] = x[1], in.tavailX3[j] = x[2], in.tavailX4[j] = x[3];
    in.tavailT1[j] = t[0], in.tavailT2[j] = t[1], in.tavailT3[j] = t[2], in.tavailT4[j] = t[3];
  }

  TopDownKernelOutput Evaluate() {
    auto ctx = std::make_unique<TopDownKernelContext>();
    TopDownKernelOutput out;
    out.trialFs = -1.0;
    out.exitX = 99.0;
    TopDownTrialKernel(*slope.in, circle, *ctx, out);
    return out;
  }
};

// The layer 5 m above the toe: the circle cuts its level at X = -8 - sqrt(R^2 - 13^2), 13 m
// below the centre; the face is at X = -10 there.
constexpr double kLayerY = -5.0;
constexpr double kLever = kLayerY + 18.0;
const double kCutX = -8.0 - std::sqrt(8.0 * 8.0 + 18.0 * 18.0 - kLever * kLever);

TEST(TopDownKernel, CohesiveSlopeWithOneLayerForceMatchesTheMomentBalance) {
  struct Case {
    const char* name;
    double x[4], t[4];
    double ror;
    double facingA, facingB;
    double crackThrust, crackDepth;
    double expectedT;       // force at the cut
    bool alongTheTangent;  // lever R instead of the depth below the centre
    double crackLever;      // of the crack water's thrust
  };
  const double r = std::sqrt(8.0 * 8.0 + 18.0 * 18.0);
  // The ramp of the second case: 0 at the face, 60 kN/m 20 m behind it.
  const double rampT = 60.0 * (kCutX - -10.0) / (-30.0 - -10.0);
  const Case cases[] = {
      {"no layer force", {-10, -10, -25, -25}, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, false, 0},
      {"uniform force, as the search passes it", {-10, -10, -25, -25}, {30, 30, 30, 30}, 0, 0, 0,
       0, 0, 30, false, 0},
      {"between the front end and the next point", {-10, -30, -32, -34}, {0, 60, 60, 0}, 0, 0, 0,
       0, 0, rampT, false, 0},
      {"behind the last point", {-10, -12, -15, -18}, {50, 50, 40, 25}, 0, 0, 0, 0, 0, 25, false, 0},
      {"in front of the front end", {-24, -24, -31, -31}, {30, 30, 30, 30}, 0, 0, 0, 0, 0, 0, false,
       0},
      {"along the tangent", {-10, -10, -25, -25}, {30, 30, 30, 30}, 1, 0, 0, 0, 0, 30, true, 0},
      {"facing terms", {-10, -10, -25, -25}, {30, 30, 30, 30}, 0, -500, -300, 0, 0, 30, false, 0},
      // The crest is 8 m above the centre: the thrust acts 8 - depth / 3 above it.
      {"crack water", {-10, -10, -25, -25}, {30, 30, 30, 30}, 0, 0, 0, 11, 1.5, 30, false, 7.5},
      {"crack water below the centre pushes nothing", {-10, -10, -25, -25}, {30, 30, 30, 30}, 0, 0,
       0, 11, 30, 30, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CohesiveSlope s;
    s.Layer(0, kLayerY, k.x, k.t);
    s.slope.in->ror = k.ror;
    s.circle.facingMoment1 = k.facingA;
    s.circle.facingMoment2 = k.facingB;
    s.circle.crackWaterThrust = k.crackThrust;
    s.circle.crackWaterDepth = k.crackDepth;
    const TopDownKernelOutput out = s.Evaluate();
    ASSERT_EQ(out.trialStatus, ROT_STATUS_OK);
    const double lever = k.alongTheTangent ? r : kLever;
    const double expected = (s.resisting - k.facingA - k.facingB) /
                            (s.driving + k.crackThrust * k.crackLever - k.expectedT * lever);
    // Within the error of the slicing.
    EXPECT_NEAR(out.trialFs, expected, 5e-4 * expected);
    // The ends in the toe frame: the crest 26 m behind the toe, and the toe.
    EXPECT_NEAR(out.entryX, 26.0, 1e-3);
    EXPECT_NEAR(out.entryY, 10.0, 1e-3);
    EXPECT_NEAR(out.exitX, 0.0, 1e-3);
    EXPECT_NEAR(out.exitY, 0.0, 1e-3);
  }
}

TEST(TopDownKernel, ACutInFrontOfTheFrontEndCarriesNothing) {
  CohesiveSlope bare;
  CohesiveSlope loaded;
  // Front end just behind the cut: nothing, however large the force.
  loaded.Layer(0, kLayerY, {kCutX - 0.01, kCutX - 0.01, -40, -40}, {500, 500, 500, 500});
  EXPECT_EQ(loaded.Evaluate().trialFs, bare.Evaluate().trialFs);
  // Front end just in front of it: the force counts.
  loaded.Layer(0, kLayerY, {kCutX + 0.01, kCutX + 0.01, -40, -40}, {500, 500, 500, 500});
  EXPECT_GT(loaded.Evaluate().trialFs, 1.5 * bare.Evaluate().trialFs);
}

TEST(TopDownKernel, LayerForceBetweenTheDistributionPoints) {
  CohesiveSlope s;
  // Points 10, 12, 15 and 20 m behind the toe with 10, 20, 40 and 4 kN/m (kernel frame).
  s.Layer(0, kLayerY, {-10, -12, -15, -20}, {10, 20, 40, 4});
  // The search's step: the first two points at the front end, the last two at the rear end.
  s.Layer(1, kLayerY, {-10, -10, -20, -20}, {0, 7, 9, 3});
  struct Case {
    int layer;
    double x, t;
  } const cases[] = {
      {0, -10, 10}, {0, -11, 15},   {0, -12, 20},  {0, -13.5, 30}, {0, -15, 40},
      {0, -17.5, 22}, {0, -20, 4},  {0, -26, 4},   {1, -10, 7},    {1, -15, 8},
      {1, -20, 3},    {1, -21, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << k.layer << " at X = " << k.x);
    EXPECT_NEAR(TopDownLayerForce(*s.slope.in, k.layer, k.x), k.t, 1e-12);
  }
}

TEST(TopDownKernel, ForcesBeyondTheDrivingMomentOrFacingBeyondTheResistanceAreFlagged) {
  {
    SCOPED_TRACE("layer moment beyond the driving moment");
    CohesiveSlope s;
    const double t = 2.0 * s.driving / kLever;
    s.Layer(0, kLayerY, {-10, -10, -25, -25}, {t, t, t, t});
    const TopDownKernelOutput out = s.Evaluate();
    EXPECT_EQ(out.trialStatus, ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE);
    EXPECT_EQ(out.trialFs, kNoResult);
  }
  {
    SCOPED_TRACE("facing terms beyond the soil's resistance");
    CohesiveSlope s;
    s.circle.facingMoment1 = 2.0 * s.resisting;
    const TopDownKernelOutput out = s.Evaluate();
    EXPECT_EQ(out.trialStatus, ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE);
    EXPECT_GT(out.trialFs, 0.0);
    EXPECT_LE(out.trialFs, 0.0001);
  }
}

TEST(TopDownKernel, FacingTermsThatEatTheResistanceEndTheIterationWithTheirStatus) {
  // Sand (c = 2 kPa, phi = 35 degrees) on the toe circle: the larger the facing term taken off
  // the resistance, the lower the factor, until the passes no longer settle and, beyond the
  // resistance, the slices at the toe (base rising, 1 + tan(alpha) tan(phi) / F <= 0) drop out.
  struct Case {
    double facing;
    int status;
  } const cases[] = {
      {0.0, ROT_STATUS_OK},
      {24000.0, ROT_STATUS_OK},
      {26000.0, ROT_STATUS_NO_CONVERGENCE},
      {30000.0, ROT_STATUS_TERMS_DROPPED},
  };
  double previous = kNoResult;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.facing);
    Slope slope = TwoToOneSlope();
    slope.Soil(0, 2.0, 35.0, 18.0);
    TopDownTrialCircle circle = ToeCircle();
    circle.facingMoment1 = k.facing;
    auto ctx = std::make_unique<TopDownKernelContext>();
    TopDownKernelOutput out;
    TopDownTrialKernel(*slope.in, circle, *ctx, out);
    EXPECT_EQ(out.trialStatus, k.status);
    if (k.status == ROT_STATUS_OK) {
      EXPECT_LT(out.trialFs, previous);
      previous = out.trialFs;
    }
    // Beyond the resistance the factor is the floor of the passes, no result for the search.
    if (k.status == ROT_STATUS_TERMS_DROPPED) {
      EXPECT_LE(out.trialFs, 0.0001);
    }
  }
}

TEST(TopDownKernel, ASingleSliceTakesOnlyTheUpperThrustOfStandingWater) {
  // Level ground (kernel frame Y = 0) under 5 m of standing water, with a needle 0.5 m high and
  // 2 micrometres wide at X = 0; the circle's lowest point lies 0.1 m above the ground, so it cuts
  // the needle alone and its ends lie closer together than the walk's end tolerance, so the
  // first step of the walk (a fiftieth of the arc) ends it: one slice. Its own loads are
  // negligible; water stands against both of its ends.
  Slope slope({{-100, 0}, {-1e-6, 0}, {0, -0.5}, {1e-6, 0}, {100, 0}});
  const double c = 20.0, gw = 9.81, yw = -5.0;
  slope.Soil(0, c, 0.0, 18.0);
  TopDownKernelInput& in = *slope.in;
  in.waterLineCount = 1;
  in.waterUnitWeight = gw;
  for (int i = 0; i < in.profilePointCount; ++i) in.phreaticY[i] = yw;
  TopDownTrialCircle circle;
  circle.centreX = 0.0;
  circle.centreY = -10.0;
  circle.exitPointX = 0.0;
  circle.exitPointY = -0.1;
  const double r = 9.9;

  auto ctx = std::make_unique<TopDownKernelContext>();
  TopDownKernelOutput out;
  TopDownTrialKernel(in, circle, *ctx, out);
  ASSERT_EQ(out.trialStatus, ROT_STATUS_OK);
  const double chord = out.entryX - out.exitX;  // toe frame: x = -X
  ASSERT_GT(chord, 0.0);
  ASSERT_LT(chord, 1e-5);
  const double width = chord / 50.0;
  // The upper thrust acts 2h/3 below the water surface, h the water's depth at the end.
  const double h = -0.1 - yw;
  const double upperThrustMoment = 0.5 * gw * h * h * (yw + 2.0 * h / 3.0 - circle.centreY);
  const double expected = c * r * width / upperThrustMoment;
  EXPECT_NEAR(out.trialFs, expected, 1e-3 * expected);
}

TEST(TopDownKernel, CirclesThatFormNoSlidingMassHaveNoResult) {
  struct Case {
    const char* name;
    double xc, yc, passX, passY;
    int status;
  } const cases[] = {
      {"centre below the toe", -8, 1, 0, 0, ROT_STATUS_LOWER_END_ABOVE_CENTRE},
      {"centre below the crest only", -20, -5, 0, 0, ROT_STATUS_UPPER_END_ABOVE_CENTRE},
      {"circle in the air", 50, -50, 50, -49, ROT_STATUS_NO_INTERSECTION},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CohesiveSlope s;
    s.circle.centreX = k.xc;
    s.circle.centreY = k.yc;
    s.circle.exitPointX = k.passX;
    s.circle.exitPointY = k.passY;
    const TopDownKernelOutput out = s.Evaluate();
    EXPECT_EQ(out.trialStatus, k.status);
    EXPECT_EQ(out.trialFs, kNoResult);
    EXPECT_EQ(out.exitX, 0.0);
  }
}

TEST(TopDownKernel, ForceStepsOnTheSameCircleGiveWhatAWholeEvaluationGives) {
  // A frictional slope with three layers, so that the forces move the Bishop passes.
  Slope slope = TwoToOneSlope();
  slope.Soil(0, 5.0, 30.0, 18.0);
  TopDownKernelInput& in = *slope.in;
  in.layerCount = 3;
  in.tavailPointCount = 4;
  for (int j = 0; j < 3; ++j) {
    const double y = -2.0 - 3.0 * j;
    in.layerY[j] = y;
    in.tavailX1[j] = in.tavailX2[j] = 2.0 * y;
    in.tavailX3[j] = in.tavailX4[j] = 2.0 * y - 15.0;
  }
  TopDownTrialCircle toe = ToeCircle();
  toe.facingMoment1 = -40.0;
  TopDownTrialCircle higher = toe;  // leaves the face 2 m above the toe
  higher.exitPointX = -4.0;
  higher.exitPointY = -2.0;
  higher.centreX = -10.0;
  TopDownTrialCircle inTheAir = toe;
  inTheAir.centreX = inTheAir.exitPointX = 50.0;
  inTheAir.centreY = -50.0;
  inTheAir.exitPointY = -49.0;

  struct Step {
    const TopDownTrialCircle* circle;
    double force[3];
    double facing;
  } const steps[] = {
      {&toe, {0, 0, 0}, -40},        {&toe, {30, 0, 0}, -40},     {&toe, {30, 30, 10}, -40},
      {&toe, {1e5, 1e5, 1e5}, -40},  {&toe, {15, 30, 10}, -200},  {&higher, {15, 30, 10}, -40},
      {&higher, {0, 60, 10}, -40},   {&inTheAir, {0, 60, 10}, 0}, {&inTheAir, {5, 5, 5}, 0},
      {&toe, {5, 5, 5}, 0},
  };
  auto repeated = std::make_unique<TopDownKernelContext>();
  std::set<int> statuses;
  for (const Step& k : steps) {
    for (int j = 0; j < 3; ++j)
      in.tavailT1[j] = in.tavailT2[j] = in.tavailT3[j] = in.tavailT4[j] = k.force[j];
    TopDownTrialCircle c = *k.circle;
    c.facingMoment1 = k.facing;
    TopDownKernelOutput whole, step;
    auto fresh = std::make_unique<TopDownKernelContext>();
    TopDownTrialKernel(in, c, *fresh, whole);
    TopDownTrialKernelNewForces(in, c, *repeated, step);
    SCOPED_TRACE(testing::Message() << "forces " << k.force[0] << ", " << k.force[1] << ", "
                                    << k.force[2] << " status " << whole.trialStatus);
    EXPECT_EQ(step.trialFs, whole.trialFs);
    EXPECT_EQ(step.trialStatus, whole.trialStatus);
    EXPECT_EQ(step.entryX, whole.entryX);
    EXPECT_EQ(step.exitX, whole.exitX);
    statuses.insert(whole.trialStatus);
  }
  // The steps cover forces that flag the circle and a circle without a sliding mass.
  EXPECT_EQ(statuses, (std::set<int>{ROT_STATUS_OK, ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE,
                                     ROT_STATUS_NO_INTERSECTION}));
}

}  // namespace
