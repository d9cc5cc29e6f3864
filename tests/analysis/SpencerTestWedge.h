// Wedges for the Spencer solver tests: a slope in the solver's frame and slice tables of
// straight slip surfaces through given corners.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "analysis/kernel/SpencerKernel.h"

namespace spencertest {

constexpr double kDeg = 0.017453279346227646;  // the solver's degree factor
constexpr double kHeight = 10.0;
constexpr double kGamma = 20.0;

// A slope kHeight high in the solver's frame (x' = -x): crest level behind the face, the face
// from x' = -run down to the toe at x' = 0, level ground in front.
struct Slope {
  double faceRun;
  double Ground(double x) const {
    if (x <= -faceRun) return kHeight;
    if (x < 0.0) return -x * kHeight / faceRun;
    return 0.0;
  }
};

inline double FaceRun(double faceAngle) { return kHeight / std::tan(faceAngle * kDeg); }

struct Solver {
  std::unique_ptr<SpencerRunInput> run = std::make_unique<SpencerRunInput>();
  std::unique_ptr<SpencerTrialInput> trial = std::make_unique<SpencerTrialInput>();
  std::unique_ptr<SpencerContext> ctx = std::make_unique<SpencerContext>();
  std::unique_ptr<SpencerOutput> out = std::make_unique<SpencerOutput>();
  Slope slope;

  explicit Solver(double faceAngle) : slope{FaceRun(faceAngle)} {
    run->profileX[0] = -200.0;
    run->profileY[0] = kHeight;
    run->profileX[1] = -slope.faceRun;
    run->profileY[1] = kHeight;
    for (int p = 2; p < spencer::kTable; ++p) {
      run->profileX[p] = p - 2.0;
      run->profileY[p] = 0.0;
    }
    trial->forceTolerance = trial->momentTolerance = 1.0;
  }

  // A slip surface through the given corners (x' ascending), 15 slices on each straight part,
  // one soil, ground from the slope.
  void Wedge(std::initializer_list<std::pair<double, double>> corners, double c, double phi,
             double u = 0.0) {
    const auto* p = corners.begin();
    const int parts = static_cast<int>(corners.size()) - 1;
    SpencerTrialInput& t = *trial;
    t.sliceCount = 15 * parts;
    for (int k = 0; k <= t.sliceCount; ++k) {
      const int part = std::min(k / 15, parts - 1);
      const double f = (k - 15.0 * part) / 15.0;
      t.boundaryX[k] = p[part].first + f * (p[part + 1].first - p[part].first);
      t.boundaryBaseY[k] = p[part].second + f * (p[part + 1].second - p[part].second);
      t.boundaryGroundY[k] = slope.Ground(t.boundaryX[k]);
      t.sliceUnitWeight[k] = kGamma;
      if (k > 0) {
        t.sliceCohesion[k] = c;
        t.sliceFriction[k] = phi;
        t.slicePorePressure[k] = u;
      }
    }
  }

  // Independent per-slice quantities: width, base angle, base length, weight.
  double Width(int k) const { return trial->boundaryX[k] - trial->boundaryX[k - 1]; }
  double Alpha(int k) const {
    return std::atan((trial->boundaryBaseY[k - 1] - trial->boundaryBaseY[k]) / Width(k));
  }
  double Length(int k) const { return Width(k) / std::cos(Alpha(k)); }
  double Weight(int k) const {
    auto h = [&](int j) { return slope.Ground(trial->boundaryX[j]) - trial->boundaryBaseY[j]; };
    return 0.5 * Width(k) * (h(k - 1) + h(k)) * kGamma;
  }

  const SpencerOutput& Solve() {
    SpencerSliceSolve(*run, *trial, *ctx, *out);
    return *out;
  }
};

}  // namespace spencertest
