// Throughput of the rotational analysis: the trial kernel alone over a fixed set of circles, a
// whole run of a 10 m homogeneous unreinforced slope over a search domain of 120,000 circles, and
// the same domain over a loaded general slope (ten layers, twenty piezometric lines, a crack with
// water, seismic coefficients, three inclined surcharges and three strips). Reported in circles
// per second; nothing here is asserted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/RotationalKernel.h"
#include "analysis/RotationalRun.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"

namespace {

// A simplified slope 10 m high at 45 degrees, one soil (c = 5 kPa, phi = 34 degrees, 20 kN/m3),
// no water, no loads, no reinforcement; the search domain gives 50 entry points, 20 exit points
// and 120 exit angles (50 down to -69 degrees): 120,000 circles.
std::unique_ptr<COmvikApp> HomogeneousSlope(int entries, int exits) {
  auto app = std::make_unique<COmvikApp>();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 10.0;
  a.m_slopeAngle = 45.0;
  a.m_crestWidthA = 30.0;
  a.m_crestWidthB = 0.0;
  a.m_backslopeAngle = 0.0;
  a.m_toeSlopeAngle = 0.0;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_numReinfLayers = 0;
  a.m_reinforcedSoilCohesion = a.m_retainedSoilCohesion = a.m_foundationSoilCohesion = 5.0;
  a.m_waterOption = WATER_NONE;
  a.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  a.m_circleStartFrom = 11.0;
  a.m_circleStartTo = 30.0;
  a.m_circleExitFrom = 0.0;
  a.m_circleExitTo = 2.0;
  a.m_numStartPoints = entries;
  a.m_numExitPoints = exits;
  a.m_useThetaExitMin = 1;
  a.m_thetaExitMin = -69.0;
  BuildProfileSimplified(a);
  return app;
}

void BM_RotationalKernel(benchmark::State& state) {
  auto app = HomogeneousSlope(1, 1);
  // One small run prepares the kernel's input block exactly as a run does.
  auto run = std::make_unique<RotationalRun>(*app);
  run->TakeProjectValues();
  run->RunRotationalAnalysis();

  // A fixed set of circles over the same domain: 20 entry points, 10 exit points, 50 angles.
  std::vector<RotationalTrialCircle> circles;
  for (int m = 0; m < 20; ++m) {
    for (int d = 0; d < 10; ++d) {
      for (int k = 0; k < 50; ++k) {
        const double entry = 11.0 + m;
        const double exit = 0.2 * d;
        run->BuildTrialCircle(entry, exit, 45.0 - 2.0 * k);
        if (run->m_circleRadius < 0.0) continue;
        RotationalTrialCircle c;
        c.exitPointX = -exit;
        c.exitPointY = -run->m_circleExitY;
        c.centreX = -run->m_circleXc;
        c.centreY = -run->m_circleYc;
        circles.push_back(c);
      }
    }
  }
  auto ctx = std::make_unique<RotationalKernelContext>();
  auto out = std::make_unique<RotationalKernelOutput>();
  const RotationalKernelInput& in = *run->m_kernelInput;
  int accepted = 0;
  for (auto _ : state) {
    accepted = 0;
    for (const RotationalTrialCircle& c : circles) {
      RotationalTrialKernel(in, c, *ctx, *out);
      accepted += out->status == ROT_STATUS_OK;
      benchmark::DoNotOptimize(out->fs);
    }
  }
  state.counters["circles/s"] = benchmark::Counter(
      static_cast<double>(circles.size()) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["circles"] = static_cast<double>(circles.size());
  state.counters["accepted"] = accepted;
}
BENCHMARK(BM_RotationalKernel)->Unit(benchmark::kMillisecond);

void BM_RotationalRun(benchmark::State& state) {
  auto app = HomogeneousSlope(50, 20);
  long circles = 0;
  for (auto _ : state) {
    auto run = std::make_unique<RotationalRun>(*app);
    run->TakeProjectValues();
    // Count every circle of the domain handed on by the angle loop.
    run->RunRotationalAnalysis();
    benchmark::DoNotOptimize(app->m_rotCritFs);
    circles = 50L * 20L * 120L;
  }
  state.counters["circles/s"] = benchmark::Counter(
      static_cast<double>(circles) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["counted"] = app->m_rotTrialCount - ROT_TRIAL_COUNTER_START;
  state.counters["critical_fs"] = app->m_rotCritFs;
}
BENCHMARK(BM_RotationalRun)->Unit(benchmark::kMillisecond);

// A general slope 20 m high from the toe at x = 10 to the crest at x = 30, on a grid of 25
// points from 0 to 60; ten soils whose upper boundaries lie level every 2.5 m below the crest
// (and follow the ground where they would rise above it); twenty piezometric lines, level 1 m
// apart from 12 m down, below the ground, each with the head of its depth below the top one; a
// crack 2 m deep from 22 m behind the toe, half full of water; seismic coefficients with kv
// downwards; three inclined surcharges on the crest and three strips on it. The search domain
// gives 50 entry points, 20 exit points and 120 exit angles: 120,000 circles.
std::unique_ptr<COmvikApp> LoadedGeneralSlope() {
  auto app = HomogeneousSlope(50, 20);
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_GENERAL;
  constexpr int kPoints = 25, kLayers = 10, kLines = 20;
  a.m_gridPointCount = kPoints;
  a.m_toeGridIndex = 4;
  a.m_numSoilLayers = a.m_numProfileLayers = kLayers;
  auto ground = [](double x) { return x <= 10.0 ? 0.0 : x >= 30.0 ? 20.0 : x - 10.0; };
  for (int i = 0; i < 150; ++i) {
    const double x = i < kPoints ? 2.5 * i : 60.0 + 1000.0 + 10.0 * i;
    a.m_gridX[i] = x;
    const double g = ground(std::min(x, 60.0));
    a.m_gridY[0][i] = g;
    for (int j = 1; j < kLayers; ++j) a.m_gridY[j][i] = std::min(g, 20.0 - 2.5 * j);
  }
  for (int j = 0; j < kLayers; ++j) {
    a.m_soilUnitWeight[j] = 18.0 + 0.3 * j;
    a.m_soilFrictionAngle[j] = 28.0 + j;
    a.m_soilCohesion[j] = 4.0 + j;
    a.m_soilStressMode[j] = j % 2;
  }
  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_analysisStressMode = STRESS_MIXED;
  a.m_numPiezoLines = kLines;
  a.m_waterUnitWeight = 9.81;
  for (int k = 0; k < kLines; ++k) {
    a.m_piezoLineHead[k] = 1.0 * k;
    for (int i = 0; i < 100; ++i) a.m_piezoLineY[k][i] = std::min(a.m_gridY[0][std::min(i, kPoints - 1)], 12.0 - k);
  }
  a.m_hasTensionCrack = 1;
  a.m_crackDepth = 2.0;
  a.m_crackMinDistance = 22.0;
  a.m_hasWaterInCrack = 1;
  a.m_crackWaterRatio = 0.5;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.2;
  a.m_khFactor = 0.5;
  a.m_kvDirection = KV_DOWN;
  a.m_kvFactorDown = 0.3;
  const double load[3] = {10.0, 15.0, 20.0}, from[3] = {31.0, 38.0, 46.0}, to[3] = {37.0, 45.0, 58.0};
  const double omega[3] = {10.0, -15.0, 20.0};
  for (int z = 0; z < 3; ++z) {
    a.m_surchargeLoad[z] = load[z];
    a.m_surchargeStartX[z] = from[z];
    a.m_surchargeEndX[z] = to[z];
    a.m_surchargeInclination[z] = omega[z];
  }
  a.m_useStripLoads = 1;
  for (int s = 0; s < 3; ++s) {
    a.m_stripWidth[s] = 1.5;
    a.m_stripDistance[s] = 23.0 + 8.0 * s;
    a.m_stripPressure[s] = 40.0 + 10.0 * s;
    a.m_stripForce[s] = a.m_stripPressure[s] * a.m_stripWidth[s];
  }
  a.m_circleStartFrom = 21.0;
  a.m_circleStartTo = 48.0;
  BuildProfileGeneral(a);
  return app;
}

void BM_RotationalRunGeneralLoaded(benchmark::State& state) {
  auto app = LoadedGeneralSlope();
  long circles = 0;
  for (auto _ : state) {
    auto run = std::make_unique<RotationalRun>(*app);
    run->TakeProjectValues();
    run->RunRotationalAnalysis();
    benchmark::DoNotOptimize(app->m_rotCritFs);
    circles = 50L * 20L * 120L;
  }
  state.counters["circles/s"] = benchmark::Counter(
      static_cast<double>(circles) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["counted"] = app->m_rotTrialCount - ROT_TRIAL_COUNTER_START;
  state.counters["critical_fs"] = app->m_rotCritFs;
}
BENCHMARK(BM_RotationalRunGeneralLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
