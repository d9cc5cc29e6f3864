// Throughput of the rotational analysis. Each figure says what it counts:
// - kernel calls/s: evaluations of single trial circles by the kernel over a fixed set of
//   circles, as the search makes them (factor of safety only), in pairs as the search hands
//   them over, and with the slice and layer tables (as for a critical circle);
// - counted/s: circles the whole run counts (the ones it keeps in its trial store), per second of
//   the run; kernel calls/s: circles the run handed to the kernel, per second of the run; the
//   angle loop hands on more circles than either (those with a negative radius never reach the
//   kernel, and the kernel rejects some).
// Nothing here is asserted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../tests/analysis/RotationalTestSlope.h"
#include "analysis/kernel/RotationalKernel.h"
#include "analysis/run/RotationalRun.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"

namespace {

// The homogeneous 10 m slope (one soil, no water, no loads, no reinforcement) over the wide
// search: with 50 entry points and 20 exit points the angle loop hands on 120,000 circles.
std::unique_ptr<COmvikApp> HomogeneousSlope(int entries, int exits) {
  auto app = rottest::HomogeneousSlope();
  rottest::WideSearch(*app, entries, exits);
  return app;
}

// A fixed set of circles over the same domain (20 entry points, 10 exit points, 50 angles) with
// the input block a small run prepared.
struct KernelCase {
  std::unique_ptr<COmvikApp> app = HomogeneousSlope(1, 1);
  std::unique_ptr<RotationalRun> run = std::make_unique<RotationalRun>(*app);
  std::vector<RotationalTrialCircle> circles;
  KernelCase() {
    run->TakeProjectValues();
    run->RunRotationalAnalysis();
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
  }
};

enum KernelCall { kFactor, kFactorPairs, kWithTables };

void BM_RotationalKernel(benchmark::State& state) {
  KernelCase kc;
  const auto call = static_cast<KernelCall>(state.range(0));
  RotationalKernelContext* ctx[2] = {new RotationalKernelContext, new RotationalKernelContext};
  RotationalKernelOutput* out[2] = {new RotationalKernelOutput, new RotationalKernelOutput};
  const RotationalKernelInput& in = *kc.run->m_kernelInput;
  const auto& circles = kc.circles;
  int accepted = 0;
  for (auto _ : state) {
    accepted = 0;
    for (size_t i = 0; i < circles.size(); ++i) {
      if (call == kFactorPairs && i + 1 < circles.size()) {
        RotationalTrialFactors(in, circles[i], *ctx[0], *out[0], circles[i + 1], *ctx[1], *out[1]);
        accepted += (out[0]->status == ROT_STATUS_OK) + (out[1]->status == ROT_STATUS_OK);
        benchmark::DoNotOptimize(out[1]->fs);
        ++i;
        continue;
      }
      if (call == kWithTables)
        RotationalTrialKernel(in, circles[i], *ctx[0], *out[0]);
      else
        RotationalTrialFactor(in, circles[i], *ctx[0], *out[0]);
      accepted += out[0]->status == ROT_STATUS_OK;
      benchmark::DoNotOptimize(out[0]->fs);
    }
  }
  state.counters["kernel calls/s"] = benchmark::Counter(
      static_cast<double>(circles.size()) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["circles"] = static_cast<double>(circles.size());
  state.counters["accepted"] = accepted;
  for (int k = 0; k < 2; ++k) {
    delete ctx[k];
    delete out[k];
  }
}
BENCHMARK(BM_RotationalKernel)
    ->ArgName("pairs1_tables2")
    ->Arg(kFactor)
    ->Arg(kFactorPairs)
    ->Arg(kWithTables)
    ->Unit(benchmark::kMillisecond);

// One whole run of the project per iteration, reported by what it counted and by the circles
// its kernel evaluated.
void RunBenchmark(benchmark::State& state, COmvikApp& app) {
  long counted = 0, kernelCalls = 0;
  for (auto _ : state) {
    auto run = std::make_unique<RotationalRun>(app);
    run->TakeProjectValues();
    run->RunRotationalAnalysis();
    benchmark::DoNotOptimize(app.m_rotCritFs);
    counted = app.m_rotTrialCount - ROT_TRIAL_COUNTER_START;
    kernelCalls = run->m_kernelEvaluations;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["counted/s"] = benchmark::Counter(counted * runs, benchmark::Counter::kIsRate);
  state.counters["kernel calls/s"] = benchmark::Counter(kernelCalls * runs, benchmark::Counter::kIsRate);
  state.counters["counted"] = static_cast<double>(counted);
  state.counters["kernel calls"] = static_cast<double>(kernelCalls);
  state.counters["critical_fs"] = app.m_rotCritFs;
}

void BM_RotationalRun(benchmark::State& state) {
  auto app = HomogeneousSlope(50, 20);
  RunBenchmark(state, *app);
}
BENCHMARK(BM_RotationalRun)->Unit(benchmark::kMillisecond);

// The loaded general slope (ten soils, twenty piezometric lines, crack water, seismic load,
// surcharges and strips) over the wide search from its own entry range.
void BM_RotationalRunGeneralLoaded(benchmark::State& state) {
  auto app = HomogeneousSlope(50, 20);
  rottest::ConfigureLoadedGeneralSlope(*app);
  RunBenchmark(state, *app);
}
BENCHMARK(BM_RotationalRunGeneralLoaded)->Unit(benchmark::kMillisecond);

}  // namespace
