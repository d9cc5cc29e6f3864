// What a run pays at its start so that a stop can give everything back: the copy of every member
// of the application object (the trial stores among them), and the copy put back after a stop.
// Nothing here is asserted.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/analysis/RotationalTestSlope.h"
#include "app/OmvikApp.h"
#include "app/ProjectValuesSnapshot.h"

namespace {

void BM_SnapshotAtRunStart(benchmark::State& state) {
  std::unique_ptr<COmvikApp> app = rottest::HomogeneousSlope();
  for (auto _ : state) {
    ProjectValuesSnapshot snapshot(*app);
    benchmark::DoNotOptimize(&snapshot);
  }
  state.counters["bytes"] = static_cast<double>(sizeof(ProjectMembers));
}
BENCHMARK(BM_SnapshotAtRunStart)->Unit(benchmark::kMillisecond);

void BM_SnapshotTakenAndGivenBack(benchmark::State& state) {
  std::unique_ptr<COmvikApp> app = rottest::HomogeneousSlope();
  for (auto _ : state) {
    ProjectValuesSnapshot snapshot(*app);
    snapshot.Restore(*app);
  }
}
BENCHMARK(BM_SnapshotTakenAndGivenBack)->Unit(benchmark::kMillisecond);

}  // namespace
