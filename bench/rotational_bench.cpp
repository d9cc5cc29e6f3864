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
#include "../tests/analysis/RotationalTestSlope.h"

namespace {

// The homogeneous 10 m slope (one soil, no water, no loads, no reinforcement) over the wide
// search: with 50 entry points and 20 exit points, 120,000 circles.
std::unique_ptr<COmvikApp> HomogeneousSlope(int entries, int exits) {
  auto app = rottest::HomogeneousSlope();
  rottest::WideSearch(*app, entries, exits);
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

// The loaded general slope (ten soils, twenty piezometric lines, crack water, seismic load,
// surcharges and strips) over the wide search from its own entry range: 120,000 circles.
std::unique_ptr<COmvikApp> LoadedGeneralSlope() {
  auto app = HomogeneousSlope(50, 20);
  rottest::ConfigureLoadedGeneralSlope(*app);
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
