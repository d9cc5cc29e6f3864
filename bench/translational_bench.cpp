// Throughput of the translational analysis: the Spencer kernel alone on a 30-slice wedge with
// 100 reinforcement layers, a complete two-part run of a 100-layer simplified slope with 50
// segments on every level (about 67,000 solves), a three-part run along lines of 20 x 20
// points with 12 x 12 angles (57,600 trials of 45 slices). Reported, never asserted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/kernel/SpencerKernel.h"
#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "TranslationalBenchSlopes.h"

namespace {

void BM_SpencerKernel(benchmark::State& state) {
  auto app = ReinforcedSlope(100);
  app->m_translationalMode = TRANS_MODE_TWO_PART;
  // A run prepares the run block exactly as the search uses it; one wedge gives the trial.
  auto run = std::make_unique<TranslationalRun>(*app);
  run->m_rerunLayer = 30;
  app->m_dsTrialSegments[30] = 0;
  app->m_dsTrialZetaFrom[30] = app->m_dsTrialZetaTo[30] = 55.0;
  run->TakeProjectValues();
  run->PrepareTranslationalRun();
  auto ctx = std::make_unique<SpencerContext>();
  auto out = std::make_unique<SpencerOutput>();
  const SpencerRunInput& in = *run->m_solverRun;
  const SpencerTrialInput& trial = *run->m_solverTrial;
  for (auto _ : state) {
    SpencerSliceSolve(in, trial, *ctx, *out);
    benchmark::DoNotOptimize(out->fs);
  }
  state.counters["solves/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["fs"] = out->fs;
  state.counters["iterations"] = out->iterations;
}
BENCHMARK(BM_SpencerKernel);

void BM_TwoPartRun(benchmark::State& state) {
  auto app = ReinforcedSlope(100);
  long solves = 0, fallbacks = 0, solvedByFallback = 0;
  for (auto _ : state) {
    app->m_translationalMode = TRANS_MODE_TWO_PART;
    auto run = std::make_unique<TranslationalRun>(*app);
    run->m_rerunLayer = -1;
    solves = fallbacks = solvedByFallback = 0;
    run->m_onSolve = [&](const SpencerTrialInput&, const SpencerOutput& o) {
      ++solves;
      fallbacks += o.fallback;
      solvedByFallback += o.fallback && o.status == SPENCER_CONVERGED;
    };
    run->TakeProjectValues();
    run->PrepareTranslationalRun();
    benchmark::DoNotOptimize(app->m_dsLayerFs[0]);
  }
  state.counters["solves"] = static_cast<double>(solves);
  state.counters["solves/s"] = benchmark::Counter(static_cast<double>(solves) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
  // Share of the solves that the written iteration ended at its limit (the fallback ran), and
  // the share the fallback solved.
  state.counters["fallback"] = static_cast<double>(fallbacks) / std::max(solves, 1L);
  state.counters["fallback_solved"] = static_cast<double>(solvedByFallback) / std::max(solves, 1L);
  state.counters["fs_foundation"] = app->m_dsLayerFs[100];
  int rejected = 0;
  for (int s = 0; s < std::min(app->m_dsWedgeCount, TRIAL_STORE_SIZE - 2); ++s)
    rejected += app->m_dsWedgeFs[s] == FS_REJECTED;
  state.counters["rejected"] = rejected;
}
BENCHMARK(BM_TwoPartRun)->Unit(benchmark::kMillisecond);

void BM_ThreePartLinesRun(benchmark::State& state) {
  auto app = ThreePartLinesSlope();
  COmvikApp& a = *app;
  long trials = 0;
  for (auto _ : state) {
    a.m_translationalMode = TRANS_MODE_THREE_PART;
    RunTranslationalAnalysis(a, -1);
    trials = a.m_ds3WedgeCount;
    benchmark::DoNotOptimize(a.m_ds3CaseFs[0]);
  }
  state.counters["solved"] = static_cast<double>(trials);
  state.counters["pairs x angles"] = 400.0 * 12.0 * 12.0;
  state.counters["trials/s"] = benchmark::Counter(400.0 * 144.0 * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThreePartLinesRun)->Unit(benchmark::kMillisecond);

}  // namespace
