// Throughput of the rotational analysis: the trial kernel alone over a fixed set of circles, and
// a whole run of a 10 m homogeneous unreinforced slope over a search domain of 120,000 circles.
// Reported in circles per second; nothing here is asserted.
#include <benchmark/benchmark.h>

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

}  // namespace
