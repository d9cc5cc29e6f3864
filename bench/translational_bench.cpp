// Throughput of the translational analysis: the Spencer kernel alone on a 30-slice wedge with
// 100 reinforcement layers, a complete two-part run of a 100-layer simplified slope with 50
// segments on every level (about 67,000 solves), a three-part run along lines of 20 x 20
// points with 12 x 12 angles (57,600 trials of 45 slices), and the safety maps of full stores of
// both. Reported, never asserted.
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
#include "ui/SafetyMapRaster.h"

namespace {

// A simplified slope 20 m high at 70 degrees with a crest 40 m wide, c = 5 kPa, phi = 32 degrees,
// 19 kN/m3, reinforced by `layers` geosynthetic layers 14 m long from 0.1 m above the toe, each
// level searched over 50 segments.
std::unique_ptr<COmvikApp> ReinforcedSlope(int layers) {
  auto app = std::make_unique<COmvikApp>();
  COmvikApp& a = *app;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 20.0;
  a.m_slopeAngle = 70.0;
  a.m_crestWidthA = 40.0;
  a.m_crestWidthB = 0.0;
  a.m_backslopeAngle = a.m_toeSlopeAngle = 0.0;
  a.m_reinforcedSoilUnitWeight = a.m_retainedSoilUnitWeight = a.m_foundationSoilUnitWeight = 19.0;
  a.m_reinforcedSoilFrictionAngle = a.m_retainedSoilFrictionAngle = 32.0;
  a.m_foundationSoilFrictionAngle = 32.0;
  a.m_reinforcedSoilCohesion = a.m_retainedSoilCohesion = a.m_foundationSoilCohesion = 5.0;
  a.m_waterOption = WATER_NONE;
  a.m_seismicChoice = SEISMIC_NO;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_geoUltimateStrength[0] = 80.0;
  a.m_geoRfInstallation[0] = a.m_geoRfDurability[0] = a.m_geoRfCreep[0] = 1.0;
  a.m_geoRfAdditional[0] = a.m_geoCoverageRatio[0] = 1.0;
  a.m_geoPulloutFactor[0] = 0.8;
  a.m_geoScaleEffectFactor[0] = 1.0;
  a.m_geoSlidingFrictionCoef[0] = a.m_geoSlidingAdhesionCoef[0] = 0.8;
  a.m_pulloutSafetyFactor = 1.5;
  a.m_numReinfLayers = layers;
  const double tanI = std::tan(70.0 * DEGREES_TO_RADIANS);
  for (int i = 0; i < layers; ++i) {
    const double e = 0.1 + i * 19.8 / std::max(layers, 1);
    a.m_reinfElevation[i] = e;
    a.m_reinfFrontXSimple[i] = a.m_reinfFrontX[i] = e / tanI;
    a.m_reinfLength[i] = 14.0;
    a.m_reinfTypeIndex[i] = 0;
    a.m_reinfFrontPercent[i] = 100;
    a.m_dsTrialX1[i] = e / tanI + 1.0;
    a.m_dsTrialX2[i] = e / tanI + 14.0;
  }
  for (int i = 0; i < 101; ++i) {
    a.m_dsTrialSegments[i] = 50;
    a.m_dsTrialZetaStep[i] = 4.0;
  }
  a.m_dsTrialX1[100] = 1.0;
  a.m_dsTrialX2[100] = 30.0;
  a.m_dsSlidingOption = 3;
  BuildProfileSimplified(a);
  return app;
}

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

// The slope above with 10 layers, searched for three-part wedges along lines of 20 x 20 points
// with 12 x 12 angles.
std::unique_ptr<COmvikApp> ThreePartLinesSlope() {
  auto app = ReinforcedSlope(10);
  COmvikApp& a = *app;
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  a.m_wedge3LineLeftN = a.m_wedge3LineRightN = 20;
  a.m_wedge3LineLeftXs = 0.5;
  a.m_wedge3LineLeftYs = -0.5;
  a.m_wedge3LineLeftXe = 4.0;
  a.m_wedge3LineLeftYe = -1.5;
  a.m_wedge3LineRightXs = 8.0;
  a.m_wedge3LineRightYs = -1.0;
  a.m_wedge3LineRightXe = 16.0;
  a.m_wedge3LineRightYe = -2.0;
  a.m_wedge3LineRightZetaFrom = 70.0;
  a.m_wedge3LineRightZetaTo = 48.0;
  a.m_wedge3LineRightZetaStep = 2.0;
  a.m_wedge3LineLeftZetaFrom = 45.0;
  a.m_wedge3LineLeftZetaTo = 23.0;
  a.m_wedge3LineLeftZetaStep = 2.0;
  return app;
}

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
