// The rotational kernel and run against results recorded once from an earlier build: every
// trial circle of a fixed domain on three loaded slopes keeps its status, iteration count and
// factor of safety to the last bit, and its slice and layer tables (compared through a hash of
// their bits), whether the kernel is called whole, for the factor with the tables after it, or
// for two circles at once; each whole run keeps its trial store, point tables and critical
// circle. A change that is meant to leave every result as it is must pass this unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RecordedHash.h"
#include "RotationalTestSlope.h"
#include "TestPaths.h"
#include "analysis/run/RotationalRun.h"

namespace {

using recorded::Hash;

// Every table of the kernel's output, over its whole length (entries past the counts included).
std::uint64_t TablesHash(const RotationalKernelOutput& o) {
  Hash h;
  h.Add(o.lowerEndAngle);
  h.Add(o.soilMoment);
  h.Add(o.drivingMoment);
  h.Add(o.reinfMoment);
  h.Add(o.reinfMomentResisting);
  h.Add(o.reinfMomentDriving);
  for (const auto* a : {&o.layerCutX, &o.layerCutY, &o.layerCutT, &o.layerForceAngle, &o.layerCutMoment,
                        &o.layerRadiusAngle})
    h.Add(*a);
  for (double v : {o.xUp, o.yUp, o.xDown, o.yDown, o.pondingUpper, o.pondingLower}) h.Add(v);
  h.Add(o.sliceCount);
  for (const auto* a : {&o.sliceNormalStress, &o.slicePorePressure, &o.sliceBoundaryX, &o.sliceBoundaryTopY,
                        &o.sliceStressX, &o.sliceXMid, &o.sliceYMid, &o.sliceAlpha, &o.sliceWidth, &o.sliceWeight,
                        &o.sliceSurcharge, &o.sliceWaterForce, &o.sliceSeismic, &o.layerForce, &o.layerTheta,
                        &o.sliceNormalForce, &o.sliceShearForce, &o.slicePonding})
    h.Add(*a);
  h.Add(o.sliceSoil);
  h.Add(o.layerSlice);
  return h.h;
}

// The loaded general slope as it is (AASHTO/FHWA Bishop, no reinforcement).
void LoadedSlope(COmvikApp& a) { rottest::ConfigureLoadedGeneralSlope(a); }

// Eight geosynthetic layers 2 m apart from 1 m above the toe, 12 m long from the face.
void EightLayers(COmvikApp& a, double faceRun) {
  rottest::OneGeosyntheticType(a, 60.0);
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 8;
  for (int i = 0; i < 8; ++i) {
    const double e = 1.0 + 2.0 * i;
    rottest::Layer(a, i, e, e * faceRun, 12.0, 50);
  }
}

// The loaded general slope with a phreatic surface 2 m above the toe in place of the lines
// (ponding in front of the toe, end thrusts with seismic on the water), eight layers and
// Comprehensive Bishop with the forces halfway between horizontal and tangent.
void ReinforcedComprehensive(COmvikApp& a) {
  rottest::ConfigureLoadedGeneralSlope(a);
  a.m_waterOption = WATER_PHREATIC;
  a.m_phreaticDefined = 1;
  a.m_analysisStressMode = STRESS_EFFECTIVE;
  for (double& y : a.m_gridPhreaticY) y = 2.0;
  a.m_seismicOnPondingWater = 1;
  EightLayers(a, 1.0);
  a.m_globalMethod = METHOD_COMPREHENSIVE_BISHOP;
  a.m_reinforcementForceOrientation = 0.5;
  BuildProfileGeneral(a);
}

// The homogeneous simplified slope with a dry crack, seismic load, three layers low in the slope
// and the factor of safety of the reinforcement (method 2).
void ReinforcementFactor(COmvikApp& a) {
  rottest::WideSearch(a, 8, 6);
  a.m_circleExitFrom = -1.5;  // some exit points in front of the toe, where some circles cannot pass
  rottest::OneGeosyntheticType(a, 40.0);
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 3;
  for (int i = 0; i < 3; ++i) rottest::Layer(a, i, 1.0 + 1.5 * i, 1.0 + 1.5 * i, 8.0);
  a.m_hasTensionCrack = 1;
  a.m_crackDepth = 1.5;
  a.m_crackMinDistance = 14.0;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.3;
  a.m_khFactor = 0.5;
  a.m_kvDirection = KV_DOWN;
  a.m_kvFactorDown = 0.0;
  a.m_reinforcedSoilCohesion = a.m_retainedSoilCohesion = a.m_foundationSoilCohesion = 1.0;
  a.m_reinforcedSoilFrictionAngle = a.m_retainedSoilFrictionAngle = a.m_foundationSoilFrictionAngle = 38.0;
  a.m_globalMethod = 2;
  BuildProfileSimplified(a);
}

struct Case {
  const char* name;
  void (*configure)(COmvikApp&);
};
const Case kCases[] = {{"loaded", LoadedSlope},
                         {"comprehensive", ReinforcedComprehensive},
                         {"reinforcement", ReinforcementFactor}};

std::unique_ptr<COmvikApp> Project(const Case& s) {
  auto app = rottest::HomogeneousSlope();
  rottest::WideSearch(*app, 8, 6);
  s.configure(*app);
  return app;
}

std::string Format(const char* fmt, auto... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// The three ways of calling the kernel: whole, as the factor with its tables after it, and in
// pairs with each circle's tables after the pair.
enum class Call { kWhole, kFactorThenTables, kPairs };

// The kernel over 8 entry points, 4 exit points and 30 exit angles from 50 down to -66 degrees,
// with the input block the run prepared: one line per circle.
std::vector<std::string> KernelLines(const Case& s, RotationalRun& run, Call call) {
  const COmvikApp& a = run.m_app;
  std::vector<RotationalTrialCircle> circles;
  for (int m = 0; m < 8; ++m) {
    const double entry = a.m_circleStartFrom + m * (a.m_circleStartTo - a.m_circleStartFrom) / 7.0;
    for (int d = 0; d < 4; ++d) {
      const double exit = -0.5 + 1.0 * d;
      for (int k = 0; k < 30; ++k) {
        run.BuildTrialCircle(entry, exit, 50.0 - 4.0 * k);
        RotationalTrialCircle c;
        c.exitPointX = -exit;
        c.exitPointY = -run.m_circleExitY;
        c.centreX = -run.m_circleXc;
        c.centreY = -run.m_circleYc;
        c.crackWaterThrust = 0.25 * k;
        c.crackWaterDepth = 0.5;
        c.facingMoment1 = 3.0 * d;
        c.facingMoment2 = 1.0;
        circles.push_back(c);
      }
    }
  }
  const RotationalKernelInput& in = *run.m_kernelInput;
  std::unique_ptr<RotationalKernelContext> ctx[2] = {std::make_unique<RotationalKernelContext>(),
                                                     std::make_unique<RotationalKernelContext>()};
  std::unique_ptr<RotationalKernelOutput> out[2] = {std::make_unique<RotationalKernelOutput>(),
                                                    std::make_unique<RotationalKernelOutput>()};
  std::vector<std::string> lines;
  auto line = [&](size_t n, const RotationalKernelOutput& o) {
    lines.push_back(Format("%s %d %d %d %.17g %016llx", s.name, static_cast<int>(n), o.status, o.iterations, o.fs,
                           static_cast<unsigned long long>(TablesHash(o))));
  };
  for (size_t n = 0; n < circles.size(); ++n) {
    if (call == Call::kWhole) {
      RotationalTrialKernel(in, circles[n], *ctx[0], *out[0]);
    } else if (call == Call::kFactorThenTables) {
      RotationalTrialFactor(in, circles[n], *ctx[0], *out[0]);
      RotationalKernelTables(in, circles[n], *ctx[0], *out[0]);
    } else {
      RotationalTrialFactors(in, circles[n], *ctx[0], *out[0], circles[n + 1], *ctx[1], *out[1]);
      RotationalKernelTables(in, circles[n], *ctx[0], *out[0]);
      line(n, *out[0]);
      ++n;
      RotationalKernelTables(in, circles[n], *ctx[1], *out[1]);
      line(n, *out[1]);
      continue;
    }
    line(n, *out[0]);
  }
  return lines;
}

// What the whole run left in the application: the trial store, the ten lowest, the per-point
// tables and the critical circle with its slices.
std::string RunLine(const Case& s, const COmvikApp& a) {
  Hash store, points, critical;
  for (const auto* t : {&a.m_rotTrialXUp, &a.m_rotTrialYUp, &a.m_rotTrialXDown, &a.m_rotTrialYDown, &a.m_rotTrialTheta,
                        &a.m_rotTrialXc, &a.m_rotTrialYc, &a.m_rotTrialRadius, &a.m_rotTrialFs})
    store.Bytes(*t, sizeof(double) * (a.m_rotTrialCount + 1));
  for (const auto* t : {&a.m_rotBestFs, &a.m_rotBestXUp, &a.m_rotBestXc, &a.m_rotBestRadius}) points.Add(*t);
  for (const auto* t : {&a.m_rotEntryFs, &a.m_rotEntryXc, &a.m_rotEntryTheta, &a.m_rotExitFs, &a.m_rotExitRadius})
    points.Add(*t);
  points.Add(a.m_rotEntryStatus);
  points.Add(a.m_rotExitStatus);
  for (double v : {a.m_rotCritFs, a.m_rotCritXc, a.m_rotCritYc, a.m_rotCritRadius, a.m_rotCritSoilMoment,
                   a.m_rotCritDrivingMoment, a.m_rotCritReinfMoment, a.m_rotCritReinfMomentResisting,
                   a.m_rotCritReinfMomentDriving, a.m_rotCritPondingRight, a.m_rotCritPondingLeft})
    critical.Add(v);
  critical.Add(a.m_rotCritIterations);
  critical.Add(a.m_rotCritSliceCount);
  for (const auto* t : {&a.m_rotCritShearStressFull, &a.m_rotCritStressX, &a.m_rotCritSliceBoundaryX,
                        &a.m_rotCritSliceBoundaryTopY, &a.m_rotCritShearStress, &a.m_rotSliceXMid, &a.m_rotSliceYMid,
                        &a.m_rotSliceAlpha, &a.m_rotSliceWidth, &a.m_rotSliceWeight, &a.m_rotSliceSurcharge,
                        &a.m_rotSliceWaterForce, &a.m_rotSliceSeismic, &a.m_rotLayerT, &a.m_rotLayerTheta,
                        &a.m_rotSliceNormalForce, &a.m_rotSliceShearForce, &a.m_rotSlicePonding})
    critical.Add(*t);
  critical.Add(a.m_rotSliceSoil);
  critical.Add(a.m_rotLayerSlice);
  return Format("%s run %d %.17g %016llx %016llx %016llx", s.name, a.m_rotTrialCount, a.m_rotCritFs,
                static_cast<unsigned long long>(store.h), static_cast<unsigned long long>(points.h),
                static_cast<unsigned long long>(critical.h));
}

std::vector<std::string> Recorded() {
  std::ifstream in(std::string(SourceDir()) + "/tests/analysis/data/rotational_recorded.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

TEST(RotationalRecorded, EveryCircleAndEveryRunKeepsItsRecordedResults) {
  const std::vector<std::string> recorded = Recorded();
  for (Call call : {Call::kWhole, Call::kFactorThenTables, Call::kPairs}) {
    std::vector<std::string> now;
    for (const Case& s : kCases) {
      auto app = Project(s);
      auto run = std::make_unique<RotationalRun>(*app);
      run->TakeProjectValues();
      run->RunRotationalAnalysis();
      now.push_back(RunLine(s, *app));
      for (std::string& line : KernelLines(s, *run, call)) now.push_back(std::move(line));
    }
    ASSERT_EQ(now.size(), recorded.size());
    int differing = 0;
    for (size_t i = 0; i < now.size(); ++i)
      if (now[i] != recorded[i] && ++differing <= 10)
        ADD_FAILURE() << "call " << static_cast<int>(call) << "\nnow " << now[i] << "\nwas " << recorded[i];
    EXPECT_EQ(differing, 0) << "call " << static_cast<int>(call);
  }
}

}  // namespace
