// A purely cohesive general slope of two layers, entered through the pages (a stand-in sheet) and
// committed by the layer-count dialog, then analysed: every trial circle's factor of safety is the
// resisting moment of the cohesion along the arc over the driving moment of the sliding mass,
// both worked out here from the geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "GeometryTestSupport.h"
#include "StandInSheet.h"
#include "analysis/run/RotationalRun.h"
#include "app/SlopeProfiles.h"
#include "input/ModifyRfRfComplex.h"

namespace {

using general_test::Point;

// The slope in metres: level ground, a toe at x = 10, a face rising to a crest 10 m high at
// x = 30; the second layer's top follows the ground up to 4 m and stays level from there.
const std::vector<Point> kGround = {{0, 0}, {10, 0}, {30, 10}, {70, 10}};
const std::vector<Point> kSecondTop = {{0, 0}, {10, 0}, {18, 4}, {70, 4}};
constexpr double kToeX = 10.0;
constexpr double kC1 = 20.0, kGamma1 = 18.0, kC2 = 40.0, kGamma2 = 20.0;

double At(const std::vector<Point>& line, double x) {
  if (x <= line.front().x) return line.front().y;
  for (size_t i = 1; i < line.size(); ++i)
    if (x <= line[i].x) return line[i - 1].y + (line[i].y - line[i - 1].y) * (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
  return line.back().y;
}

// R sum(c L) / M_W for the circle (xc, yc, r) in the toe frame, between its exit (xd) and entry
// (xu) abscissas: the arc is walked in fine steps and each piece takes the cohesion of the layer
// it lies in; the weight of each thin column of the mass turns about the centre.
double CohesiveFactorOfSafety(double xc, double yc, double r, double xd, double xu) {
  auto ground = [](double x) { return At(kGround, x + kToeX); };
  auto second = [](double x) { return At(kSecondTop, x + kToeX); };
  const int steps = 200000;
  double resisting = 0.0;
  const double a0 = std::atan2(ground(xd) - yc, xd - xc), a1 = std::atan2(ground(xu) - yc, xu - xc);
  const double da = (a1 - a0) / steps;
  for (int k = 0; k < steps; ++k) {
    const double a = a0 + (k + 0.5) * da;
    const double x = xc + r * std::cos(a), y = yc + r * std::sin(a);
    resisting += (y > second(x) ? kC1 : kC2) * r * std::fabs(da);
  }
  double driving = 0.0;
  const double dx = (xu - xd) / steps;
  for (int k = 0; k < steps; ++k) {
    const double x = xd + (k + 0.5) * dx;
    const double arc = yc - std::sqrt(std::max(r * r - (x - xc) * (x - xc), 0.0));
    const double top = ground(x), split = std::clamp(second(x), arc, top);
    const double weight = kGamma1 * (top - split) + kGamma2 * (split - arc);
    driving += weight * dx * (x - xc);
  }
  return r * resisting / driving;
}

class CohesiveGeneralSlope : public geometry_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    COmvikApp& a = theApp;
    a.m_geometryMode = GEOMETRY_GENERAL;
    a.m_phreaticDefined = 0;
    a.m_waterOption = WATER_NONE;
    a.m_reinforcementChoice = REINF_NONE;
    a.m_numReinfLayers = 0;
    a.m_seismicChoice = SEISMIC_NO;
    a.m_hasTensionCrack = 0;
    a.m_useStripLoads = 0;
    for (double& q : a.m_surchargeLoad) q = 0.0;
    a.m_facingOn = 0;
    a.m_exclusionZoneGlobalUsed = 0;
    a.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
    a.m_circleExitMode = EXIT_RANGE_X;
    a.m_circleStartFrom = a.m_circleStartTo = 24.0;  // on the crest, from the toe
    a.m_circleExitFrom = a.m_circleExitTo = 0.0;
    a.m_numStartPoints = a.m_numExitPoints = 1;
    a.m_thetaExitLoopStart = 51.0;
    a.m_useThetaExitMin = 1;
    a.m_thetaExitMin = 20.0;

    general_test::StandInSheet sheet;
    general_test::SheetLayer first, second;
    first.boundary = kGround;
    first.unitWeight = kGamma1;
    first.friction = 0;
    first.cohesion = kC1;
    second.boundary = kSecondTop;
    second.unitWeight = kGamma2;
    second.friction = 0;
    second.cohesion = kC2;
    sheet.layers = {first, second};
    sheet.toeIndex = 1;
    headless::Expect("CNumOfSoilLayers", [](headless::Driver& d) {
      d.Select(1025, "TWO");
      d.Press(1100);
      d.Press(IDOK);
    });
    CNumOfSoilLayers dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
  }

  // The factors of safety of every stored trial circle, after a run.
  std::vector<double> Run() {
    BuildProfileGeneral(theApp);
    EXPECT_TRUE(RunRotationalAnalysis(theApp));
    std::vector<double> fs;
    for (int i = 4; i <= theApp.m_rotTrialCount; ++i) fs.push_back(theApp.m_rotTrialFs[i]);
    return fs;
  }

  void SetCohesionFactor(const char* value) {
    headless::Expect("CModifyRfRfComplex", [value](headless::Driver& d) {
      d.Type(1110, value);
      d.Press(IDOK);
    });
    CModifyRfRfComplex factors;
    ASSERT_EQ(factors.DoModal(), IDOK);
  }
};

TEST_F(CohesiveGeneralSlope, EachCircleResistsWithTheCohesionAlongItsArc) {
  ASSERT_EQ(theApp.m_numSoilLayers, 2);
  ASSERT_EQ(theApp.m_pendingSoilWarning, 0);
  ASSERT_EQ(theApp.m_toeGridIndex, 1);
  const std::vector<double> fs = Run();
  ASSERT_GE(fs.size(), 20u);
  const COmvikApp& a = theApp;
  int crossing = 0;
  for (int i = 4; i <= a.m_rotTrialCount; i += 5) {
    SCOPED_TRACE(a.m_rotTrialTheta[i]);
    const double expected = CohesiveFactorOfSafety(a.m_rotTrialXc[i], a.m_rotTrialYc[i], a.m_rotTrialRadius[i],
                                                   a.m_rotTrialXDown[i], a.m_rotTrialXUp[i]);
    EXPECT_NEAR(a.m_rotTrialFs[i], expected, 0.005 * expected);  // the slicing error
    // The deeper circles cut the stronger second layer.
    if (a.m_rotTrialYc[i] - a.m_rotTrialRadius[i] < 4.0) ++crossing;
  }
  EXPECT_GT(crossing, 0);
}

TEST_F(CohesiveGeneralSlope, ACohesionFactorOfTwoHalvesEveryFactorAndOneOfOnePointZeroZeroZeroFiveLeavesIt) {
  const std::vector<double> plain = Run();
  SetCohesionFactor("2");
  const std::vector<double> halved = Run();
  SetCohesionFactor("1.0005");
  const std::vector<double> unreduced = Run();
  ASSERT_EQ(halved.size(), plain.size());
  ASSERT_EQ(unreduced.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(halved[i], plain[i] / 2, 1e-9 * plain[i]) << i;
    EXPECT_EQ(unreduced[i], plain[i]) << i;
  }
  EXPECT_EQ(theApp.m_rfCohesion, 1.0005);  // stored as typed
}

}  // namespace
