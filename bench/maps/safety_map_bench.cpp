// Drawing speed of the safety maps, apart from the analyses (circles/s: stored circles drawn into
// the safety-map raster). Nothing here is asserted.
#include <benchmark/benchmark.h>

#include "../../tests/analysis/RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"
#include "app/OmvikApp.h"
#include "results/RotationalResultsDrawing.h"
#include "ui/FsPalette.h"
#include "ui/SafetyMapRaster.h"

namespace {

// A full trial store (the homogeneous slope's kept circles repeated to 119,994) drawn into the
// raster of a 1280 x 980 client area at the scale the results dialog shows it, in the ten
// uniform classes from the lowest factor of safety to five times it.
void BM_RotationalSafetyMapRaster(benchmark::State& state) {
  auto app = rottest::HomogeneousSlope();
  rottest::FullStoreSearch(*app);
  RunRotationalAnalysis(*app);
  rottest::FillTrialStoreByRepeating(*app);
  SafetyMapClasses classes;
  classes.minFs = app->m_rotCritFs;
  classes.maxFs = 5.0 * app->m_rotCritFs;
  RotationalMapView view;
  view.s = 20.4;
  view.xt = 576.0;
  view.yt = 608.0;
  view.width = 1280;
  view.height = 980;
  SafetyMapRaster raster;
  for (auto _ : state) {
    DrawRotationalSafetyMap(*app, classes, view, raster);
    benchmark::DoNotOptimize(raster.Image().index.data());
  }
  const int circles = ROT_LAST_TRIAL_INDEX - ROT_FIRST_TRIAL_INDEX + 1;
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(circles) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
  state.counters["circles"] = circles;
}
BENCHMARK(BM_RotationalSafetyMapRaster)->Unit(benchmark::kMillisecond);

}  // namespace
