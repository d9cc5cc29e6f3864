// Drawing speed of the wedge safety maps, apart from the analyses: full stores of the two-part
// and three-part runs drawn into the program's raster. Reported, never asserted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "../TranslationalBenchSlopes.h"
#include "analysis/run/TranslationalRun.h"
#include "ui/SafetyMapRaster.h"

namespace {

// The safety map of a full two-part store (the run's stored wedges repeated to 120,000) drawn
// into the program's raster on a 1000 x 700 client, as the results dialog's first paint does;
// the three-part map's rasters cost the same per wedge of four points.
void BM_WedgeMapRaster(benchmark::State& state) {
  auto app = ReinforcedSlope(100);
  COmvikApp& a = *app;
  a.m_translationalMode = TRANS_MODE_TWO_PART;
  RunTranslationalAnalysis(a, -1);
  const int stored = std::min(a.m_dsWedgeCount, TRIAL_STORE_SIZE - 2);
  const int n = TRIAL_STORE_SIZE - 2;
  for (int i = stored; i < n && stored > 0; ++i) {
    const int from = i % stored;
    for (double* t : {a.m_dsWedgeX1, a.m_dsWedgeY1, a.m_dsWedgeX2, a.m_dsWedgeY2, a.m_dsWedgeX3, a.m_dsWedgeY3,
                      a.m_dsWedgeFs})
      t[i] = t[from];
  }
  double low = FS_NOT_FEASIBLE;
  for (int i = 0; i < n; ++i) low = std::min(low, a.m_dsWedgeFs[i]);
  SafetyMapClasses classes;
  classes.minFs = low;
  classes.maxFs = low + 3.0;
  const double s = 700.0 / 40.0, tx = 300.0, ty = 500.0;
  auto px = [](double v) { return static_cast<int>(v); };
  auto points = [&](int i, CPoint* pts) {
    pts[0] = CPoint(px(tx + a.m_dsWedgeX1[i] * s), px(ty - a.m_dsWedgeY1[i] * s));
    pts[1] = CPoint(px(tx + a.m_dsWedgeX2[i] * s), px(ty - a.m_dsWedgeY2[i] * s));
    pts[2] = CPoint(px(tx + a.m_dsWedgeX3[i] * s), px(ty - a.m_dsWedgeY3[i] * s));
    return 3;
  };
  const FsPaletteTools pens;
  SafetyMapRaster raster;
  for (auto _ : state) {
    RasterSafetyMapTrials(raster, classes, pens, a.m_dsWedgeFs, n, 1000, 700, points);
    benchmark::DoNotOptimize(raster.Image().index.data());
  }
  state.counters["wedges"] = n;
}
BENCHMARK(BM_WedgeMapRaster)->Unit(benchmark::kMillisecond);

// The safety map of a full three-part store (the trials of the run above repeated to 120,000) on
// a 1000 x 700 client, as the results dialog paints it where the surface takes an image: the first
// paint sums up the store into its key and draws the raster, class 3 with its pen of 2 pixels; a
// repaint sums up the store, finds the key unchanged and puts the kept raster as it is.
struct ThreePartMap {
  std::unique_ptr<COmvikApp> app = ThreePartLinesSlope();
  SafetyMapClasses classes;
  const FsPaletteTools pens{2};
  int n = TRIAL_STORE_SIZE - 2;
  ThreePartMap() {
    COmvikApp& a = *app;
    a.m_translationalMode = TRANS_MODE_THREE_PART;
    RunTranslationalAnalysis(a, -1);
    const int stored = std::min(a.m_ds3WedgeCount, n);
    for (double* t : {a.m_ds3WedgeX1, a.m_ds3WedgeY1, a.m_ds3WedgeX2, a.m_ds3WedgeY2, a.m_ds3WedgeX3, a.m_ds3WedgeY3,
                      a.m_ds3WedgeX4, a.m_ds3WedgeY4, a.m_ds3WedgeFs})
      for (int i = stored; i < n && stored > 0; ++i) t[i] = t[i % stored];
    double low = FS_NOT_FEASIBLE;
    for (int i = 0; i < n; ++i) low = std::min(low, a.m_ds3WedgeFs[i]);
    classes.minFs = low;
    classes.maxFs = low + 3.0;
  }
  std::uint64_t Key() const {
    const COmvikApp& a = *app;
    const double view[5] = {1000, 700, kScale, kLeft, kBase};
    return SafetyMapKey(classes, view, sizeof view, n,
                        {a.m_ds3WedgeX1, a.m_ds3WedgeY1, a.m_ds3WedgeX2, a.m_ds3WedgeY2, a.m_ds3WedgeX3,
                         a.m_ds3WedgeY3, a.m_ds3WedgeX4, a.m_ds3WedgeY4, a.m_ds3WedgeFs});
  }
  void Draw(SafetyMapRaster& raster) const {
    const COmvikApp& a = *app;
    auto p = [](double x, double y) {
      return CPoint(static_cast<int>(kLeft + x * kScale), static_cast<int>(kBase - y * kScale));
    };
    RasterSafetyMapTrials(raster, classes, pens, a.m_ds3WedgeFs, n, 1000, 700, [&](int i, CPoint* pts) {
      pts[0] = p(a.m_ds3WedgeX4[i], a.m_ds3WedgeY4[i]);
      pts[1] = p(a.m_ds3WedgeX1[i], a.m_ds3WedgeY1[i]);
      pts[2] = p(a.m_ds3WedgeX2[i], a.m_ds3WedgeY2[i]);
      pts[3] = p(a.m_ds3WedgeX3[i], a.m_ds3WedgeY3[i]);
      return 4;
    });
  }
  static constexpr double kScale = 700.0 / 40.0, kLeft = 300.0, kBase = 500.0;
};

void BM_ThreePartMapFirstPaint(benchmark::State& state) {
  const ThreePartMap map;
  SafetyMapRaster raster;
  for (auto _ : state) {
    raster.m_key = map.Key();
    map.Draw(raster);
    benchmark::DoNotOptimize(raster.Image().index.data());
  }
  state.counters["wedges"] = map.n;
}
BENCHMARK(BM_ThreePartMapFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ThreePartMapRepaint(benchmark::State& state) {
  const ThreePartMap map;
  SafetyMapRaster raster;
  raster.m_key = map.Key();
  map.Draw(raster);
  for (auto _ : state) {
    if (!raster.m_drawn || raster.m_key != map.Key()) map.Draw(raster);
    benchmark::DoNotOptimize(raster.Image().index.data());
  }
  state.counters["wedges"] = map.n;
}
BENCHMARK(BM_ThreePartMapRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
