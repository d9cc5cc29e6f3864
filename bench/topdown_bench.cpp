// Throughput of the Top-Down method. Each figure says what it counts:
// - (a) kernel calls/s: evaluations of single trial circles by the Top-Down kernel over a fixed
//   set of circles with forces in every layer, as the required-force search makes them;
// - (b), (c): whole runs, with the run.
// Nothing here is asserted.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/analysis/RotationalTestSlope.h"
#include "analysis/RotationalRun.h"
#include "analysis/TopDownKernel.h"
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

void BM_TopDownKernel(benchmark::State& state) {
  KernelCase kc;
  auto ctx = std::make_unique<TopDownKernelContext>();
  TopDownKernelOutput out;
  int accepted = 0;
  for (auto _ : state) {
    accepted = 0;
    for (const TopDownTrialCircle& c : kc.circles) {
      TopDownTrialKernel(*kc.in, c, *ctx, out);
      accepted += out.trialStatus == ROT_STATUS_OK ||
                  out.trialStatus == ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE;
      benchmark::DoNotOptimize(out.trialFs);
    }
  }
  state.counters["kernel calls/s"] = benchmark::Counter(
      static_cast<double>(kc.circles.size()) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["circles"] = static_cast<double>(kc.circles.size());
  state.counters["accepted"] = accepted;
}
BENCHMARK(BM_TopDownKernel)->Unit(benchmark::kMillisecond);

}  // namespace
