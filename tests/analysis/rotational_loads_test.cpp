// Seismic coefficients, inclined surcharges and the tension crack entered in the project, carried
// through the profile builders and the rotational run into the kernel, against the factor of
// safety of one circle worked out here: a purely cohesive soil, so FS = c R L / M_D with the arc
// length L, and the sliding mass's area, centroid and levers about the centre found from the
// geometry by hand formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"

namespace {

constexpr double kC = 20.0, kGamma = 18.0;

struct Pt {
  double x, y;
};

// The ground of the toe frame, a polyline in ascending x held level beyond its ends.
struct Ground {
  std::vector<Pt> pts;
  double At(double x) const {
    if (x <= pts.front().x) return pts.front().y;
    for (size_t i = 1; i < pts.size(); ++i)
      if (x <= pts[i].x)
        return pts[i - 1].y + (pts[i].y - pts[i - 1].y) * (x - pts[i - 1].x) / (pts[i].x - pts[i - 1].x);
    return pts.back().y;
  }
};

// The circle of the run's critical result.
struct Circle {
  double xc, yc, r;
  double Below(double x) const { return yc - std::sqrt(r * r - (x - xc) * (x - xc)); }
};

Circle CriticalCircle(const COmvikApp& a) { return {a.m_rotCritXc, a.m_rotCritYc, a.m_rotCritRadius}; }

// Where the arc, rising from the toe, meets `line` (ascending x), by bisection.
double UpperEnd(const Circle& c, const std::function<double(double)>& line) {
  double lo = 0.5, hi = c.xc + c.r - 1e-9;
  for (int k = 0; k < 200; ++k) {
    const double mid = (lo + hi) / 2;
    (c.Below(mid) < line(mid) ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The sliding mass: the ground from the toe to the upper end xu, down to the arc's end at yu,
// and the arc back to the toe. Area, centroid and the arc length.
struct Mass {
  double area = 0, cx = 0, cy = 0, arc = 0;
};

Mass SlidingMass(const Ground& g, const Circle& c, double xu, double yu) {
  std::vector<Pt> poly{{0, 0}};
  for (const Pt& p : g.pts)
    if (p.x > 0 && p.x < xu) poly.push_back(p);
  poly.push_back({xu, g.At(xu)});
  const double a0 = std::atan2(yu - c.yc, xu - c.xc), a1 = std::atan2(0 - c.yc, 0 - c.xc);
  const int steps = 20000;
  for (int k = 0; k < steps; ++k) {
    const double t = a0 + (a1 - a0) * k / steps;
    poly.push_back({c.xc + c.r * std::cos(t), c.yc + c.r * std::sin(t)});
  }
  Mass m;
  double sx = 0, sy = 0, twice = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Pt& p = poly[i];
    const Pt& q = poly[(i + 1) % poly.size()];
    const double cross = p.x * q.y - q.x * p.y;
    twice += cross;
    sx += (p.x + q.x) * cross;
    sy += (p.y + q.y) * cross;
  }
  m.area = std::fabs(twice) / 2;
  m.cx = sx / (3 * twice);
  m.cy = sy / (3 * twice);
  m.arc = c.r * std::fabs(a1 - a0);
  return m;
}

// The project: every soil cohesive (c = 20 kPa, phi = 0, 18 kN/m3), one trial circle through the
// entry point and the toe whose radius there leans 10 degrees from the vertical.
void CohesiveOneCircle(COmvikApp& a, double entry) {
  for (double* c : {&a.m_reinforcedSoilCohesion, &a.m_retainedSoilCohesion, &a.m_foundationSoilCohesion}) *c = kC;
  for (double* p : {&a.m_reinforcedSoilFrictionAngle, &a.m_retainedSoilFrictionAngle,
                    &a.m_foundationSoilFrictionAngle})
    *p = 0.0;
  for (double* g : {&a.m_reinforcedSoilUnitWeight, &a.m_retainedSoilUnitWeight, &a.m_foundationSoilUnitWeight})
    *g = kGamma;
  for (int k = 0; k < 25; ++k) {
    a.m_soilCohesion[k] = kC;
    a.m_soilFrictionAngle[k] = 0.0;
    a.m_soilUnitWeight[k] = kGamma;
  }
  a.m_circleStartFrom = a.m_circleStartTo = entry;
  a.m_thetaExitLoopStart = 10.5;
  a.m_useThetaExitMin = 1;
  a.m_thetaExitMin = 10.0;
}

double RunFs(COmvikApp& a) {
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) BuildProfileSimplified(a);
  else BuildProfileGeneral(a);
  EXPECT_TRUE(RunRotationalAnalysis(a));
  EXPECT_EQ(a.m_rotTrialCount, 4);  // one circle stored, after the store's four leading entries
  return a.m_rotCritFs;
}

// The simplified slope of the rotational tests: 10 m at 45 degrees, the crest level from x = 10.
const Ground kSimplifiedGround{{{-50, 0}, {0, 0}, {10, 10}, {60, 10}}};

TEST(RotationalLoads, SeismicCoefficientsAgainstTheMomentsOfTheSlidingMass) {
  struct Case {
    const char* what;
    int choice;
    int direction;
    double f;  // weight factor 1 +/- A x kv-factor
    double a;  // A = Ao x factor
  };
  // Ao = 0.2 and a factor of 0.5 give A = 0.1; kv factors of 0.5 down and 0.3 up.
  const Case cases[] = {
      {"no ground acceleration", SEISMIC_NO, KV_DOWN, 1.0, 0.0},
      {"kv downwards", SEISMIC_YES, KV_DOWN, 1.0 + 0.1 * 0.5, 0.1},
      {"kv upwards", SEISMIC_YES, KV_UP, 1.0 - 0.1 * 0.3, 0.1},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    CohesiveOneCircle(a, 15.0);
    a.m_seismicChoice = cs.choice;
    a.m_groundAcceleration = 0.2;
    a.m_khFactor = 0.5;
    a.m_kvDirection = cs.direction;
    a.m_kvFactorDown = 0.5;
    a.m_kvFactorUp = 0.3;
    const double fs = RunFs(a);

    const Circle c = CriticalCircle(a);
    const double xu = UpperEnd(c, [](double x) { return kSimplifiedGround.At(x); });
    EXPECT_NEAR(xu, 15.001, 1e-6);  // the run starts its entry points 1 mm inside the interval
    const Mass m = SlidingMass(kSimplifiedGround, c, xu, kSimplifiedGround.At(xu));
    const double w = kGamma * m.area;
    const double mw = w * (m.cx - c.xc);
    const double dy = c.yc - m.cy;
    const double expected = kC * c.r * m.arc / (cs.f * mw + cs.a * w * dy);
    EXPECT_NEAR(fs, expected, 2e-3 * expected);
  }
}

// A general slope on the common grid: level at 0 to the toe at x = 10, up to the crest at
// (20, 10), level beyond; in the toe frame the same ground as the simplified slope.
void GeneralSlope(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 60.0};
  const double gy[4] = {0.0, 0.0, 10.0, 10.0};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? gx[i] : 60.0 + 1000.0 * (i - 3);
    a.m_gridY[0][i] = i < 4 ? gy[i] : 10.0;
    a.m_gridY[1][i] = -30.0;
  }
}

TEST(RotationalLoads, InclinedSurchargeOnTheCrestAddsItsTwoMoments) {
  struct Case {
    double q, omega;
  };
  double dry = 0.0;
  for (const Case& cs : {Case{0.0, 0.0}, Case{0.001, 0.0}, Case{25.0, 0.0}, Case{25.0, 30.0}, Case{25.0, -20.0}}) {
    SCOPED_TRACE(testing::Message() << cs.q << " kPa at " << cs.omega << " degrees");
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    GeneralSlope(a);
    CohesiveOneCircle(a, 15.0);
    // From the crest edge to far beyond the circle: the load covers [x1, x2] = [10, upper end].
    a.m_surchargeLoad[0] = cs.q;
    a.m_surchargeStartX[0] = 20.0;
    a.m_surchargeEndX[0] = 500.0;
    a.m_surchargeInclination[0] = cs.omega;
    const double fs = RunFs(a);
    if (cs.q == 0.0) dry = fs;
    if (cs.q <= 0.001) {
      EXPECT_DOUBLE_EQ(fs, dry);  // a load of 0.001 kPa adds nothing
      continue;
    }
    const Circle c = CriticalCircle(a);
    const double x1 = 10.0, x2 = UpperEnd(c, [](double x) { return kSimplifiedGround.At(x); });
    const Mass m = SlidingMass(kSimplifiedGround, c, x2, 10.0);
    const double mw = kGamma * m.area * (m.cx - c.xc);
    const double omega = cs.omega * DEGREES_TO_RADIANS;
    const double dx = (x1 + x2) / 2 - c.xc, dy = c.yc - 10.0;
    const double extra = cs.q * std::cos(omega) * (x2 - x1) * dx + cs.q * std::sin(omega) * (x2 - x1) * dy;
    const double expected = kC * c.r * m.arc / (mw + extra);
    EXPECT_NEAR(fs, expected, 2e-3 * expected);
    EXPECT_LT(fs, dry);
  }
}

TEST(RotationalLoads, TheArcEndsOnTheCrackBaseAndTheCrackWaterPushes) {
  struct Case {
    const char* what;
    int water;
    double ratio;
  };
  const double depth = 2.0, xtc = 12.0;
  for (const Case& cs : {Case{"dry crack", 0, 0.0}, Case{"crack three quarters full", 1, 0.75},
                         Case{"crack full", 1, 1.0}}) {
    SCOPED_TRACE(cs.what);
    auto app = rottest::HomogeneousSlope();
    COmvikApp& a = *app;
    CohesiveOneCircle(a, 15.0);
    a.m_hasTensionCrack = 1;
    a.m_crackDepth = depth;
    a.m_crackMinDistance = xtc;
    a.m_hasWaterInCrack = cs.water;
    a.m_crackWaterRatio = cs.ratio;
    const double fs = RunFs(a);

    const Circle c = CriticalCircle(a);
    const double base = 10.0 - depth;
    const double xu = UpperEnd(c, [&](double x) { return x < xtc ? kSimplifiedGround.At(x) : base; });
    ASSERT_GT(xu, xtc);
    EXPECT_NEAR(a.m_rotCritXUp, xu, 1e-3);
    EXPECT_NEAR(a.m_rotCritYUp, base, 1e-3);
    const Mass m = SlidingMass(kSimplifiedGround, c, xu, base);
    const double mw = kGamma * m.area * (m.cx - c.xc);
    const double hw = cs.ratio * depth;
    const double thrust = 0.5 * a.m_waterUnitWeight * hw * hw;
    const double expected = kC * c.r * m.arc / (mw + thrust * (c.yc - (base + hw / 3)));
    EXPECT_NEAR(fs, expected, 2e-3 * expected);
  }
}

}  // namespace
