#include "analysis/SpencerKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using spencer::kTable;

// The solver's own constants: single-precision values widened to double.
constexpr double kDegree = 0.017453279346227646;     // pi / 180
constexpr double kRadianToDegree = 57.295780181884766;
constexpr double kStartF = 3.0;
constexpr double kStartTheta = 0.3490655869245529;  // 20 degrees
constexpr double kProfileMargin = 0.009999999776482582;
constexpr double kThetaCap = 0.10000000149011612;
constexpr double kFCap = 0.5;
constexpr double kSmallF = 9.999999747378752e-05;
constexpr double kShorten = 0.8999999761581421;
constexpr double kChangeFloor = 0.0010000000474974513;
constexpr double kChangeLimit = 0.009999999776482582;
constexpr double kNoReinforcementF = 9.999999974752427e-07;
constexpr int kFacingSlice = 15;
constexpr int kExtraAreaSlice = 30;

// Share of the load between x = upper and x = lower (upper > lower) on the slice from x0 to x1.
double LoadShare(double upper, double lower, double x0, double x1, double width) {
  if (upper >= x1 && x0 > lower) return 1.0;
  if (x1 > upper && upper >= x0) return (upper - x0) / width;
  if (x1 > lower && lower >= x0) return (x1 - lower) / width;
  return 0.0;
}

// Resistance of layer j where it crosses a slice base at xc, with the facing resistance of the
// sliding layer added to its table; 0 without a bracketing pair of stations.
double LayerForce(const SpencerRunInput& run, int j, double xc, double facing) {
  double t = 0.0;
  for (int r = 0; r + 1 < spencer::kUsedStations; ++r) {
    const double xr = run.resistanceX[r][j];
    const double xr1 = run.resistanceX[r + 1][j];
    if (xr > xc && xc >= xr1) {
      const double tr = run.resistanceT[r][j] + facing;
      const double tr1 = run.resistanceT[r + 1][j] + facing;
      t = std::max(tr + (xc - xr) * (tr1 - tr) / (xr1 - xr), 0.0);
    }
  }
  return t;
}

struct IterationResult {
  double f = 0.0;
  double theta = 0.0;  // radians, after the last update
  int iterations = 0;
  int status = SPENCER_CONVERGED;
  double history[spencer::kMaxIterations]{};
  double thetaDegrees = 0.0;  // of the last evaluated point
  double forceImbalance = 0.0;
  double momentImbalance = 0.0;
  double fsChange = 0.0;
};

// The Newton-Raphson iteration from F = startF, theta = 20 degrees; one factor scales both
// increments down to the step limits.
void Iterate(int n, double forceTol, double momentTol, double startF, SpencerContext& c,
             IterationResult& r) {
  double f = startF;
  double theta = kStartTheta;
  double fPrev = 0.0, thetaPrev = 0.0, fhPrev = 0.0, mPrev = 0.0, weight = 0.0;
  r.status = SPENCER_CONVERGED;
  int i = 1;
  for (;; ++i) {
    const double ct = std::cos(theta);
    const double st = std::sin(theta);
    double fh = 0.0, fv = 0.0, m = 0.0;
    double dFhdF = 0.0, dFhdT = 0.0, dMdF = 0.0, dMdT = 0.0;
    const double invF = 1.0 / f;
    const double invF2 = invF * invF;
    for (int k = 1; k <= n; ++k) {
      const double cb = c.cosA[k] * ct + c.sinA[k] * st;  // cos(alpha - theta)
      const double sb = c.sinA[k] * ct - c.cosA[k] * st;  // sin(alpha - theta)
      const double tp = c.tanPhi[k];
      const double rk = c.resist[k] + c.resistF[k] * invF;
      // cos(beta) m = cos(beta) + tan(phi) sin(beta) / F
      const double den = cb + tp * sb * invF;
      const double inv = 1.0 / den;
      const double inv2 = inv * inv;
      const double num = rk * invF - c.drive[k];
      const double q = num * inv;
      const double dQdT = -num * (sb - tp * cb * invF) * inv2;
      const double dQdF = (-(rk * invF2) * den + num * tp * sb * invF2) * inv2;
      const double arm = c.ym[k] * ct + c.xc[k] * st;
      c.q[k] = q;
      fh += q * ct;
      fv += q * st;
      m += q * arm;
      dFhdF += dQdF * ct;
      dFhdT += dQdT * ct - q * st;
      dMdF += dQdF * arm;
      dMdT += dQdT * arm + q * (c.xc[k] * ct - c.ym[k] * st);
    }

    r.history[i - 1] = f;
    r.forceImbalance = std::sqrt(fh * fh + fv * fv);
    r.momentImbalance = m;
    r.thetaDegrees = theta * kRadianToDegree;
    r.fsChange = std::fabs(fPrev - f);

    // A singular Jacobian gives no step: the trial is not solved.
    const double det = dMdF * dFhdT - dMdT * dFhdF;
    if (det == 0.0 || !std::isfinite(det) || !std::isfinite(fh) || !std::isfinite(m)) {
      r.status = SPENCER_ITERATION_LIMIT;
      break;
    }
    double dTheta = (dFhdF * m - dMdF * fh) / det;
    double dF = (dMdT * fh - dFhdT * m) / det;
    if (std::fabs(dTheta) > kThetaCap || std::fabs(dF) > kFCap) {
      const double factor = std::min(kThetaCap / std::fabs(dTheta), kFCap / std::fabs(dF));
      dTheta *= factor;
      dF *= factor;
    }
    if (std::fabs(f + dF) < kSmallF) {
      dTheta *= kShorten;
      dF *= kShorten;
    }
    double fNext = f + dF;
    double thetaNext = theta + dTheta;

    // Back-tracking: when the residuals grew, the midpoint of the last two points.
    const double mDen = dMdT * dMdT + dMdF * dMdF;
    const double current = mDen != 0.0 ? (dFhdT * dFhdT + dFhdF * dFhdF) / mDen : 0.0;
    if (i == 1) {
      weight = current;
    } else {
      bool grew = fhPrev * fhPrev + weight * mPrev * mPrev < fh * fh + weight * m * m;
      if (!grew) {
        weight = current;
        grew = fhPrev * fhPrev + weight * mPrev * mPrev < fh * fh + weight * m * m;
      }
      if (grew) {
        fNext = (fPrev + f) / 2.0;
        thetaNext = (thetaPrev + theta) / 2.0;
      }
    }

    const bool converged = r.forceImbalance <= forceTol && std::fabs(m) <= momentTol &&
                           std::fabs(fPrev - f) / (std::fabs(fPrev) + kChangeFloor) < kChangeLimit;
    fPrev = f;
    thetaPrev = theta;
    fhPrev = fh;
    mPrev = m;
    f = fNext;
    theta = thetaNext;
    if (converged) break;
    if (i >= spencer::kMaxIterations) {
      r.status = SPENCER_ITERATION_LIMIT;
      break;
    }
  }
  r.f = f;
  r.theta = theta;
  r.iterations = i;
}

// Interslice forces, base stresses and the line of thrust of the last evaluation.
void Finish(int n, double forceTol, const IterationResult& r, SpencerContext& c,
            SpencerOutput& out) {
  const double ct = std::cos(r.theta);
  const double st = std::sin(r.theta);
  double e = 0.0, xs = 0.0;
  out.status = r.status;
  for (int k = 1; k <= n; ++k) {
    e -= c.q[k] * ct;
    xs -= c.q[k] * st;
    out.E[k] = e;
    out.X[k] = xs;
    const double sinAT = c.sinA[k] * ct - c.cosA[k] * st;
    double normal = c.vsum[k] * c.cosA[k] - c.hload[k] * c.sinA[k] - c.q[k] * sinAT;
    if (!(r.f < kNoReinforcementF)) normal += c.reinfN[k] / r.f;
    out.normalStress[k] = normal / c.length[k];
  }
  if (std::fabs(out.E[n]) > forceTol) out.status = SPENCER_E_NOT_CLOSED;
  if (std::fabs(out.X[n]) > forceTol) out.status = SPENCER_X_NOT_CLOSED;

  double y = c.yb[0] + (c.yg[0] - c.yb[0]) / 3.0;
  out.thrustY[0] = y;
  for (int k = 1; k <= n; ++k) {
    const double ek = out.E[k];
    const double ek1 = k > 1 ? out.E[k - 1] : 0.0;
    const double xk1 = k > 1 ? out.X[k - 1] : 0.0;
    // Where no normal force acts the line of thrust has no point: the base under the centroid.
    y = ek != 0.0 ? c.ym[k] + (ek1 * (y - c.ym[k]) - xk1 * (c.xc[k] - c.x[k - 1]) -
                               out.X[k] * (c.x[k] - c.xc[k])) /
                                  ek
                  : c.ym[k];
    out.thrustY[k] = y;
    out.inclination[k] =
        ek == 0.0 && out.X[k] == 0.0 ? 0.0 : std::atan(out.X[k] / ek) / kDegree;
  }
  out.fs = r.f;
  out.iterations = r.iterations;
  std::memcpy(out.fsHistory, r.history, sizeof out.fsHistory);
  out.theta = r.thetaDegrees;
  out.forceImbalance = r.forceImbalance;
  out.momentImbalance = r.momentImbalance;
  out.fsChange = r.fsChange;
}

// The factor of safety that balances the horizontal forces at the start inclination, by
// bisection; 0 when no positive factor up to 100 does.
double ForceBalanceStart(int n, const SpencerContext& c) {
  const double ct = std::cos(kStartTheta), st = std::sin(kStartTheta);
  auto sum = [&](double f) {
    double total = 0.0;
    for (int k = 1; k <= n; ++k) {
      const double cb = c.cosA[k] * ct + c.sinA[k] * st;
      const double sb = c.sinA[k] * ct - c.cosA[k] * st;
      const double rk = c.resist[k] + c.resistF[k] / f;
      total += (rk - c.drive[k] * f) / (f * cb + c.tanPhi[k] * sb);
    }
    return total;
  };
  double lo = 0.001, hi = 100.0;
  if (!(sum(lo) > 0.0 && sum(hi) < 0.0)) return 0.0;
  for (int it = 0; it < 40; ++it) {
    const double mid = 0.5 * (lo + hi);
    (sum(mid) > 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

double ClampSolverTolerance(double tolerance) { return tolerance < 1.0 ? 1.0 : tolerance; }

void SpencerSliceSolve(const SpencerRunInput& run, const SpencerTrialInput& trial,
                       SpencerContext& c, SpencerOutput& out) {
  out = SpencerOutput();
  const int n = trial.sliceCount;
  if (n < 1 || n > spencer::kMaxSlices || trial.surfaceCount <= 0) return;
  const int pc = std::clamp(run.profilePointCount, 1, kTable);
  const double lastProfileX = run.profileX[pc - 1];
  const double forceTol = ClampSolverTolerance(trial.forceTolerance);
  const double momentTol = ClampSolverTolerance(trial.momentTolerance);
  const int layers = std::clamp(run.layerCount, 0, kTable);
  const bool facingOnSlice = trial.layerIndex == -1 || trial.layerIndex == 100;
  const double kh = run.kh;
  const double ponding = run.seismicOnPondingWater;

  double qv[3], qh[3];
  for (int z = 0; z < 3; ++z) {
    const double omega = run.surchargeInclination[z] * kDegree;
    qv[z] = run.surchargeLoad[z] * std::cos(omega);
    qh[z] = run.surchargeLoad[z] * std::sin(omega);
  }

  // Everything that does not change with F and theta. First the geometry of the boundaries
  // and slice bases.
  int seg = 0;
  double low = 0.0, high = 0.0;  // elevations the inclined bases span
  bool inclined = false;
  for (int k = 0; k <= n; ++k) {
    const double x = trial.boundaryX[k];
    // A wedge beyond the ground profile is not solved.
    if (!(x < lastProfileX + kProfileMargin)) return;
    c.x[k] = x;
    c.yb[k] = trial.boundaryBaseY[k];
    c.yt[k] = trial.boundaryGroundY[k];
    if (k > 0 && x < c.x[k - 1]) seg = 0;
    while (seg < pc && run.profileX[seg] < x) ++seg;
    if (seg >= pc) {
      c.yg[k] = 0.0;
    } else if (seg == 0) {
      c.yg[k] = run.profileY[0];
    } else {
      const double x0 = run.profileX[seg - 1], y0 = run.profileY[seg - 1];
      c.yg[k] = y0 + (x - x0) * (run.profileY[seg] - y0) / (run.profileX[seg] - x0);
    }
    if (k == 0) continue;
    const double b = x - c.x[k - 1];
    // A slice without width has no base angle: the trial is not solved.
    if (!(b > 0.0) || !std::isfinite(b)) {
      out = SpencerOutput();
      return;
    }
    // The base angle through its tangent: cos and sin without the angle itself.
    const double tanA = (c.yb[k - 1] - c.yb[k]) / b;
    c.tanA[k] = tanA;
    c.cosA[k] = 1.0 / std::sqrt(1.0 + tanA * tanA);
    c.sinA[k] = tanA * c.cosA[k];
    c.reinfP[k] = c.reinfN[k] = 0.0;
    if (tanA > 0.0) {
      low = inclined ? std::min(low, c.yb[k]) : c.yb[k];
      high = inclined ? std::max(high, c.yb[k - 1]) : c.yb[k - 1];
      inclined = true;
    }
  }

  // Reinforcement crossing an inclined base: its force along (P) and across (S x F) the base.
  // Only layers within the height of the inclined bases can cross one.
  for (int j = 0; j < layers && inclined; ++j) {
    const double yj = run.layerY[j];
    if (!(low < yj && yj <= high)) continue;
    for (int k = 1; k <= n; ++k) {
      if (!(c.tanA[k] > 0.0 && c.yb[k] < yj && yj <= c.yb[k - 1])) continue;
      const double b = c.x[k] - c.x[k - 1];
      const double xc = c.x[k] + (yj - c.yb[k]) * b / (c.yb[k] - c.yb[k - 1]);
      if (run.layerX4[j] >= xc) continue;
      const double t =
          LayerForce(run, j, xc, j == trial.layerIndex ? trial.facingResistance : 0.0);
      if (run.reinforcementTilt == 0.0) {
        c.reinfP[k] += t * c.cosA[k];
        c.reinfN[k] += t * c.sinA[k];
      } else {
        const double alpha = std::atan(c.tanA[k]);
        const double delta = run.reinforcementTilt * alpha;
        c.reinfP[k] += t * std::cos(alpha - delta);
        c.reinfN[k] += t * std::sin(alpha - delta);
      }
    }
  }

  double lastPhi = 0.0, lastTanPhi = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double x = c.x[k];
    const double b = x - c.x[k - 1];
    const double ca = c.cosA[k], sa = c.sinA[k], tanA = c.tanA[k];
    auto inner = [&](int j, double& ys, double& g2) {
      g2 = trial.boundarySecondUnitWeight[j];
      ys = g2 == 0.0 ? c.yb[j] : trial.boundarySecondY[j];
    };
    double ys0, g20, ys1, g21;
    inner(k - 1, ys0, g20);
    inner(k, ys1, g21);
    const double g0 = trial.sliceUnitWeight[k - 1];
    const double g1 = trial.sliceUnitWeight[k];
    double w = 0.5 * b *
               ((c.yg[k] - ys1) * g1 + (ys1 - c.yb[k]) * g21 + (c.yg[k - 1] - ys0) * g0 +
                (ys0 - c.yb[k - 1]) * g20);
    if (k == kExtraAreaSlice) w += g1 * trial.lastSliceExtraArea;
    const double seismic = kh * w;

    const double pw = trial.sliceSurfaceWater[k];
    double vertical = pw;
    double horizontal = 0.0;
    for (int z = 0; z < 3; ++z) {
      const double share =
          LoadShare(run.surchargeStart[z], run.surchargeEnd[z], c.x[k - 1], x, b);
      vertical += share * qv[z];
      horizontal += share * qh[z];
    }
    if (run.useStripLoads == 1)
      for (int s = 0; s < 3; ++s)
        vertical += LoadShare(run.stripStart[s], run.stripEnd[s], c.x[k - 1], x, b) *
                    run.stripPressure[s];
    const double v = vertical * b;
    const double h = horizontal * b;

    double p = c.reinfP[k];
    const double sF = c.reinfN[k];
    double sFixed = 0.0;
    if (facingOnSlice && k == kFacingSlice) {
      p += trial.facingResistance * ca;
      sFixed = trial.facingResistance * sa;
    }

    double hsum = seismic + h + (c.yt[k] - c.yt[k - 1]) * pw + ponding * kh * pw * b;
    if (k == 1) hsum += trial.crackWaterThrust;
    const double vsum = w + v;
    const double length = b / ca;
    // Neighbouring slices mostly share their soil.
    if (trial.sliceFriction[k] != lastPhi) {
      lastPhi = trial.sliceFriction[k];
      lastTanPhi = std::tan(lastPhi * kDegree);
    }
    const double tp = lastTanPhi;
    c.tanPhi[k] = tp;
    c.length[k] = length;
    c.vsum[k] = vsum;
    c.hload[k] = h;
    c.resist[k] = p + trial.sliceCohesion[k] * length +
                  tp * (sFixed + vsum * ca - trial.slicePorePressure[k] * length - hsum * sa);
    c.resistF[k] = tp * sF;
    c.drive[k] = vsum * sa + hsum * ca;

    // Moment point: the centroid of the trapezoid and the base under it.
    const double h0 = c.yg[k - 1] - c.yb[k - 1];
    const double h1 = c.yg[k] - c.yb[k];
    const double area = h1 + 0.5 * (h0 - h1);
    c.xc[k] = area != 0.0 ? c.x[k - 1] + 0.5 * (b * h1 + (b / 3.0) * (h0 - h1)) / area
                          : c.x[k - 1] + 0.5 * b;
    c.ym[k] = c.yb[k - 1] - tanA * (c.xc[k] - c.x[k - 1]);
  }

  IterationResult r;
  for (int pass = 0; pass < trial.surfaceCount; ++pass) {
    Iterate(n, forceTol, momentTol, kStartF, c, r);
    if (r.status == SPENCER_ITERATION_LIMIT) {
      out.fallback = true;
      // From F = 3 the coupled step can lead away from a small factor of safety, by capped steps
      // that never come back (cohesive near-planar wedges on steep faces). The same iteration
      // started from the factor that balances the forces at 20 degrees is taken when it reaches
      // a sound solution.
      const double start = ForceBalanceStart(n, c);
      if (start > 0.0) {
        double q[spencer::kTable];
        std::memcpy(q, c.q, sizeof q);
        IterationResult again;
        Iterate(n, forceTol, momentTol, start, c, again);
        const bool sound = again.status == SPENCER_CONVERGED && again.thetaDegrees > 0.0 &&
                           again.thetaDegrees < 90.0 && std::isfinite(again.f);
        if (sound) {
          Finish(n, forceTol, again, c, out);
          if (out.status == SPENCER_CONVERGED) continue;
        }
        std::memcpy(c.q, q, sizeof q);
      }
    }
    Finish(n, forceTol, r, c, out);
  }
}
