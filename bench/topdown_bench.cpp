// Throughput of the Top-Down method. Each figure says what it counts:
// - (a) kernel calls/s: evaluations of single trial circles by the Top-Down kernel over a fixed
//   set of circles with forces in every layer: each circle once (whole evaluations), and each
//   circle with eight force steps as the search's force iteration makes them (the first a whole
//   evaluation, the others on the same slices);
// - (b), (c): whole runs (driver, pullout, search, derived results): the kernel calls the run
//   made and their rate; (b) twenty layers, (c) one infeasible layer up to Error 1280.
// Nothing here is asserted.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/analysis/RotationalTestSlope.h"
#include "../tests/analysis/TopDownTestSlope.h"
#include "analysis/run/RotationalRun.h"
#include "analysis/kernel/TopDownKernel.h"
#include "analysis/run/TopDownRun.h"
#include "app/OmvikApp.h"

namespace {

// ---- (a) The kernel over fixed circles with forces.

// The homogeneous 10 m slope at 45 degrees with 20 layers 7 m long, 0.5 m apart from 0.25 m
// above the toe, each from the face into the slope and carrying 2 + j/2 kN/m (layer j) along
// its whole length; its circles leave the face 0.05 m above each layer but the top one, enter
// the crest at ten points from 11 to 30 m behind the toe and have their centres on the rays from
// the exit point 0.5 to 60 degrees in front of the vertical.
struct KernelCase {
  static constexpr int kLayers = 20;
  std::unique_ptr<COmvikApp> app = rottest::HomogeneousSlope();
  std::unique_ptr<RotationalRun> run = std::make_unique<RotationalRun>(*app);
  std::unique_ptr<TopDownKernelInput> in;
  std::vector<TopDownTrialCircle> circles;

  KernelCase() {
    run->TakeProjectValues();
    run->RunRotationalAnalysis();
    in = std::make_unique<TopDownKernelInput>(*run->m_kernelInput);
    in->layerCount = kLayers;
    in->tavailPointCount = 4;
    in->ror = 0.0;
    for (int j = 0; j < kLayers; ++j) {
      const double y = 0.25 + 0.5 * j;  // the face runs at 45 degrees: the front end is at x = y
      const double t = 2.0 + 0.5 * j;
      in->layerY[j] = -y;
      in->tavailX1[j] = in->tavailX2[j] = -y;
      in->tavailX3[j] = in->tavailX4[j] = -(y + 7.0);
      in->tavailT1[j] = in->tavailT2[j] = in->tavailT3[j] = in->tavailT4[j] = t;
    }
    for (int u = 1; u < kLayers; ++u) {
      const double exitX = 0.25 + 0.5 * (u - 1) + 0.05;
      for (int m = 0; m < 10; ++m) {
        const double entry = 11.0 + m * 19.0 / 9.0;
        for (int k = 1; k <= 120; ++k) {
          run->BuildTrialCircle(entry, exitX, -0.5 * k);
          if (run->m_circleRadius < 0.0) continue;
          TopDownTrialCircle c;
          c.exitPointX = -exitX;
          c.exitPointY = -run->m_circleExitY;
          c.centreX = -run->m_circleXc;
          c.centreY = -run->m_circleYc;
          circles.push_back(c);
        }
      }
    }
  }
};

enum KernelCall { kWhole, kForceSteps };

void BM_TopDownKernel(benchmark::State& state) {
  KernelCase kc;
  const auto call = static_cast<KernelCall>(state.range(0));
  const int steps = call == kForceSteps ? 8 : 1;
  auto ctx = std::make_unique<TopDownKernelContext>();
  TopDownKernelOutput out;
  TopDownKernelInput& in = *kc.in;
  const int u = KernelCase::kLayers - 1;  // the layer whose force the steps change
  const double t0 = in.tavailT1[u];
  int accepted = 0;
  for (auto _ : state) {
    accepted = 0;
    for (const TopDownTrialCircle& c : kc.circles) {
      for (int k = 0; k < steps; ++k) {
        const double t = t0 + 4.0 * k;
        in.tavailT1[u] = in.tavailT2[u] = in.tavailT3[u] = in.tavailT4[u] = t;
        if (k == 0)
          TopDownTrialKernel(in, c, *ctx, out);
        else
          TopDownTrialKernelNewForces(in, c, *ctx, out);
        accepted += out.trialStatus == ROT_STATUS_OK ||
                    out.trialStatus == ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE;
        benchmark::DoNotOptimize(out.trialFs);
      }
    }
  }
  const double calls = static_cast<double>(kc.circles.size()) * steps;
  state.counters["kernel calls/s"] =
      benchmark::Counter(calls * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["circles"] = static_cast<double>(kc.circles.size());
  state.counters["kernel calls"] = calls;
  state.counters["accepted"] = accepted;
}
BENCHMARK(BM_TopDownKernel)
    ->ArgName("force_steps")
    ->Arg(kWhole)
    ->Arg(kForceSteps)
    ->Unit(benchmark::kMillisecond);

// ---- (b), (c) Whole runs.

// The general 10 m slope at 45 degrees (one soil: c 5 kPa, phi 30 degrees, 18 kN/m3) with 20
// layers 7 m long, 0.5 m apart from 0.25 m above the toe, fronts on the face, rear pullout
// 5 kN/m; 50 segments per layer, ten entry points from 11 to 30 m behind the toe, target Fs 1.3.
std::unique_ptr<COmvikApp> TwentyLayerSlope() {
  auto app = tdtest::TenMetreSlope();
  COmvikApp& a = *app;
  a.m_soilCohesion[0] = 5.0;
  for (int j = 0; j < 20; ++j) tdtest::AddLayer(a, 0.25 + 0.5 * j, 0.25 + 0.5 * j, 7.0, 5.0);
  a.m_topDownPointsPerLayer = 51;
  a.m_numStartPoints = 10;
  a.m_circleStartFrom = 11.0;
  a.m_circleStartTo = 30.0;
  a.m_circleExitFrom = a.m_circleExitTo = 0.0;
  a.m_tdTargetFs = 1.3;
  return app;
}

// One layer 0.5 m long held by almost no pullout under a target it cannot reach: the force step
// grows from 30 by 0.04 until it passes 5000 (about 124,000 kernel calls), then Error 1280.
std::unique_ptr<COmvikApp> InfeasibleLayerSlope() {
  auto app = tdtest::TenMetreSlope();
  COmvikApp& a = *app;
  a.m_soilCohesion[0] = 0.0;
  a.m_soilFrictionAngle[0] = 20.0;
  a.m_pulloutSafetyFactor = 1000.0;
  tdtest::AddLayer(a, 1.0, 1.0, 0.5, 0.0);
  a.m_topDownPointsPerLayer = 21;
  a.m_numStartPoints = 1;
  a.m_circleStartFrom = a.m_circleStartTo = 15.0;
  a.m_tdTargetFs = 2.0;
  return app;
}

void RunTopDown(benchmark::State& state, COmvikApp& app) {
  long calls = 0;
  int completed = 0, failed = -1;
  for (auto _ : state) {
    auto run = std::make_unique<TopDownRun>(app);
    run->TakeProjectValues();
    run->RunTopDownAnalysis();
    calls = run->m_kernelEvaluations;
    completed = run->m_runCompleted;
    failed = run->m_failedLayer;
  }
  state.counters["kernel calls"] = static_cast<double>(calls);
  state.counters["kernel calls/s"] = benchmark::Counter(
      static_cast<double>(calls) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["completed"] = completed;
  state.counters["failed layer"] = failed + 1;
}

void BM_TopDownRunTwentyLayers(benchmark::State& state) {
  auto app = TwentyLayerSlope();
  RunTopDown(state, *app);
}
BENCHMARK(BM_TopDownRunTwentyLayers)->Unit(benchmark::kMillisecond);

void BM_TopDownRunInfeasibleLayer(benchmark::State& state) {
  auto app = InfeasibleLayerSlope();
  RunTopDown(state, *app);
}
BENCHMARK(BM_TopDownRunInfeasibleLayer)->Unit(benchmark::kMillisecond);

}  // namespace
