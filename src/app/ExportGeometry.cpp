/*
 * Derives the shape of the simplified slope and the tension-crack lines for drawing.
 * SimplifiedSection::Of copies the project's dimensions once and adds tangents, run, rise and
 * layer lengths; Ground, RearBoundaryToGround and SimplifiedCrackLine then work from that copy, so
 * a later change in the project needs a new one. GeneralCrackLine stands apart and works on the
 * grid arrays it is given.
 */
#include "app/ExportGeometry.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {
constexpr double kLengthUnset = 99999.0;
// Keeps the tangent positive and finite: at this angle a 10 m slope still has a run of about
// 0.00017 m, so the divisions by tanI hold.
constexpr double kSteepestFace = 89.999;
}  // namespace

int ExportedLayerCount(const COmvikApp& app) {
  int n = app.m_numReinfLayers;
  if (app.m_hasLayersBelowToe == 1) n += app.m_numBelowToeLayers;
  return std::clamp(n, 0, 100);
}

SimplifiedSection SimplifiedSection::Of(const COmvikApp& app) {
  SimplifiedSection s;
  s.H = app.m_slopeHeight;
  s.angle = app.m_slopeAngle > kSteepestFace ? kSteepestFace : app.m_slopeAngle;
  s.A = app.m_crestWidthA;
  s.B = app.m_crestWidthB;
  s.backslope = app.m_backslopeAngle;
  s.toeSlope = app.m_toeSlopeAngle;
  s.tanI = std::tan(s.angle * DEGREES_TO_RADIANS);
  s.tanB = std::tan(s.backslope * DEGREES_TO_RADIANS);
  s.tanT = std::tan(s.toeSlope * DEGREES_TO_RADIANS);
  s.run = s.H / s.tanI;
  s.rise = s.B * s.tanB;
  s.top = s.H + s.rise;
  s.layers = ExportedLayerCount(app);
  double longest = 0.0;
  for (int k = 0; k < s.layers; ++k) {
    const double stored = app.m_reinfLength[k];
    // Compares the stored length, not the zeroed one, so a single unset layer is still seen after
    // the loop.
    longest = std::max(longest, stored);
    s.length[k] = stored > kLengthUnset ? 0.0 : stored;
  }
  s.maxLength = longest > kLengthUnset ? 0.0 : longest;
  return s;
}

std::vector<SurfacePoint> SimplifiedSection::Ground() const {
  return {{0.0, 0.0}, {run, H}, {run + A, H}, {run + A + B, top}};
}

std::vector<SurfacePoint> SimplifiedSection::RearBoundaryToGround(bool& onTopLevel) const {
  onTopLevel = false;
  const double L = maxLength;
  if (L <= A) return {{run + L, H}, {run + A, H}};
  // The boundary meets the end of the backslope when L = A + B - rise / tanI. With H = 6, tanI =
  // 1, A = 2, B = 4 and tanB = 0.25 that is 5; L = 4 gives D = 2.667 and the point (10.667,
  // 6.667).
  if (L <= A + B - rise / tanI) {
    // A backslope as steep as the face would never meet the boundary: it is tilted a hair.
    const double tanBeta = tanB == tanI ? tanI - 1e-7 : tanB;
    const double D = ((run + A - L) * tanI - H) / (tanBeta - tanI);
    return {{run + A + D, H + D * tanBeta}};
  }
  onTopLevel = true;
  return {{L + top / tanI, top}};
}

std::vector<CrackVertex> SimplifiedCrackLine(const SimplifiedSection& s, double X, double d, double rightX) {
  const double S1 = s.run, S2 = s.run + s.A, S3 = s.run + s.A + s.B;
  std::vector<CrackVertex> v{{S1, s.H}};
  // The ranges are half-open, so a crack exactly at a break of the ground belongs to the stretch
  // on its right.
  if (S1 <= X && X < S2) {
    v.push_back({X, s.H});
    v.push_back({X, s.H - d});
    v.push_back({S2, s.H - d});
  } else {
    v.push_back({S2, s.H});
  }
  if (S2 <= X && X < S3) {
    const double r = (X - S2) * s.tanB;
    v.push_back({X, s.H + r});
    v.push_back({X, s.H + r - d});
    v.push_back({S3, s.top - d});
  } else {
    v.push_back({S3, X < S3 ? s.top - d : s.top});
  }
  if (S3 <= X && X < rightX) {
    v.push_back({X, s.top});
    v.push_back({X, s.top - d});
    v.push_back({rightX, s.top - d, true});
  } else {
    v.push_back({rightX, X <= rightX ? s.top - d : s.top, true});
  }
  return v;
}

std::vector<CrackVertex> GeneralCrackLine(const double* x, const double* y, int count, int toe, double distance,
                                          double depth) {
  std::vector<CrackVertex> v;
  if (count <= 0) return v;
  const int t = std::clamp(toe, 0, count - 1);
  int k = -1;
  for (int i = 0; i < count && k < 0; ++i)
    if (x[i] >= distance) k = i;
  v.push_back({x[t], y[t]});
  for (int i = t; i < count; ++i) {
    if (i == k) {
      double top = y[0];
      if (k > 0) {
        double span = x[k] - x[k - 1];
        if (span < 0.0001) span = 0.0001;
        // Interpolates the ground at the crack: between (4, 6) and (8, 7), distance 5 gives 7 - 1
        // * 3 / 4 = 6.25.
        top = y[k] - (y[k] - y[k - 1]) * (x[k] - distance) / span;
      }
      v.push_back({distance, top});
      v.push_back({distance, top - depth});
    }
    v.push_back({x[i], k >= 0 && i >= k ? y[i] - depth : y[i]});
  }
  const double last = y[count - 1];
  // No grid point reaches the crack, so the ground is taken on level from the last one.
  if (k < 0) {
    v.push_back({distance, last});
    v.push_back({distance, last - depth});
  }
  v.push_back({0.0, last - depth, true});
  return v;
}
