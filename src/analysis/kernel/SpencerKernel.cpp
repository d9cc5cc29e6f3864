#include "analysis/kernel/SpencerKernel.h"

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

// Several slices' terms at once. Each lane takes exactly the operations of the scalar formula,
// so the terms, and the sums that add them in slice order afterwards, keep every bit.
// Where the processor has them, wider registers take the lanes in one step.
using spencer::kLanes;
using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
using LanesAt = double __attribute__((vector_size(kLanes * sizeof(double)), aligned(8), may_alias));
inline const LanesAt& In(const double* p) { return *reinterpret_cast<const LanesAt*>(p); }
inline LanesAt& Out(double* p) { return *reinterpret_cast<LanesAt*>(p); }

// One iteration's slice terms at F = 1 / invF and theta (cos ct, sin st): Q into c.q and the
// terms of the seven sums into c.term.
[[gnu::target_clones("avx2", "default")]] void IterationTerms(int n, double ct, double st,
                                                            double invF, double invF2,
                                                            SpencerContext& c) {
  for (int k = 1; k <= n; k += kLanes) {
    const Lanes cosA = In(c.cosA + k), sinA = In(c.sinA + k), tp = In(c.tanPhi + k);
    const Lanes xc = In(c.xc + k), ym = In(c.ym + k);
    const Lanes cb = cosA * ct + sinA * st;  // cos(alpha - theta)
    const Lanes sb = sinA * ct - cosA * st;  // sin(alpha - theta)
    const Lanes rk = In(c.resist + k) + In(c.resistF + k) * invF;
    // cos(beta) m = cos(beta) + tan(phi) sin(beta) / F
    const Lanes den = cb + tp * sb * invF;
    const Lanes inv = 1.0 / den;
    const Lanes inv2 = inv * inv;
    const Lanes num = rk * invF - In(c.drive + k);
    const Lanes q = num * inv;
    const Lanes dQdT = -num * (sb - tp * cb * invF) * inv2;
    const Lanes dQdF = (-(rk * invF2) * den + num * tp * sb * invF2) * inv2;
    const Lanes arm = ym * ct + xc * st;
    Out(c.q + k) = q;
    Out(c.term[0] + k) = q * ct;
    Out(c.term[1] + k) = q * st;
    Out(c.term[2] + k) = q * arm;
    Out(c.term[3] + k) = dQdF * ct;
    Out(c.term[4] + k) = dQdT * ct - q * st;
    Out(c.term[5] + k) = dQdF * arm;
    Out(c.term[6] + k) = dQdT * arm + q * (xc * ct - ym * st);
  }
}

// The fallback's slice terms at one theta, moments about (xP, yP).
[[gnu::target_clones("avx2", "default")]] void ThetaTerms(int n, double ct, double st, double xP,
                                                        double yP, SpencerContext& c) {
  for (int k = 1; k <= n; k += kLanes) {
    const Lanes cosA = In(c.cosA + k), sinA = In(c.sinA + k);
    const Lanes sb = sinA * ct - cosA * st;
    Out(c.cbT + k) = cosA * ct + sinA * st;
    Out(c.sbT + k) = sb;
    Out(c.tsT + k) = In(c.tanPhi + k) * sb;
    Out(c.armT + k) = (In(c.ym + k) - yP) * ct + (In(c.xc + k) - xP) * st;
  }
}

// The terms of the force (moment) sum at F = 1 / invF into `sum`, and, where `slope` is given,
// of its derivative in F.
[[gnu::target_clones("avx2", "default")]] void SumTerms(int n, bool moment, double invF,
                                                      double invF2, SpencerContext& c,
                                                      double* sum, double* slope) {
  const bool derivative = slope != nullptr;
  for (int k = 1; k <= n; k += kLanes) {
    const Lanes resist = In(c.resist + k), tsT = In(c.tsT + k);
    const Lanes rk = resist + In(c.resistF + k) * invF;
    const Lanes num = rk * invF - In(c.drive + k);
    const Lanes den = In(c.cbT + k) + tsT * invF;
    const Lanes inv = 1.0 / den;
    if (!derivative) {
      Out(sum + k) = moment ? In(c.armT + k) * num * inv : num * inv;
      continue;
    }
    const Lanes dNum = -(resist + In(c.resistF2 + k) * invF) * invF2;
    const Lanes dDen = -tsT * invF2;
    if (moment) {
      const Lanes w = In(c.armT + k);
      Out(sum + k) = w * num * inv;
      Out(slope + k) = w * (dNum * den - num * dDen) * inv * inv;
    } else {
      Out(sum + k) = num * inv;
      Out(slope + k) = (dNum * den - num * dDen) * inv * inv;
    }
  }
}

// Share of the load between x = upper and x = lower (upper > lower) on the slice from x0 to x1.
double LoadShare(double upper, double lower, double x0, double x1, double width) {
  if (upper >= x1 && x0 > lower) return 1.0;
  if (x1 > upper && upper >= x0) return (upper - x0) / width;
  if (x1 > lower && lower >= x0) return (x1 - lower) / width;
  return 0.0;
}

// Resistance of layer j where it crosses a slice base at xc, with the facing resistance of the
// sliding layer added to its table; 0 without a bracketing pair of stations. Where pairs overlap
// the last one counts.
double LayerForce(const SpencerRunInput& run, int j, double xc, double facing) {
  for (int r = spencer::kUsedStations - 2; r >= 0; --r) {
    const double xr = run.resistanceX[r][j];
    const double xr1 = run.resistanceX[r + 1][j];
    if (xr > xc && xc >= xr1) {
      const double tr = run.resistanceT[r][j] + facing;
      const double tr1 = run.resistanceT[r + 1][j] + facing;
      return std::max(tr + (xc - xr) * (tr1 - tr) / (xr1 - xr), 0.0);
    }
  }
  return 0.0;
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
    IterationTerms(n, ct, st, invF, invF2, c);
    for (int k = 1; k <= n; ++k) {
      fh += c.term[0][k];
      fv += c.term[1][k];
      m += c.term[2][k];
      dFhdF += c.term[3][k];
      dFhdT += c.term[4][k];
      dMdF += c.term[5][k];
      dMdT += c.term[6][k];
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
void Finish(int n, double forceTol, bool inclination, const IterationResult& r, SpencerContext& c,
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
    if (inclination)
      out.inclination[k] = ek == 0.0 && out.X[k] == 0.0 ? 0.0 : std::atan(out.X[k] / ek) / kDegree;
  }
  out.fs = r.f;
  out.iterations = r.iterations;
  std::memcpy(out.fsHistory, r.history, sizeof out.fsHistory);
  out.theta = r.thetaDegrees;
  out.forceImbalance = r.forceImbalance;
  out.momentImbalance = r.momentImbalance;
  out.fsChange = r.fsChange;
}

// ---------------------------------------------------------------------------------------------
// The fallback, taken where the written iteration ends at its limit: Spencer's two equations
// solved the classic way. At a given theta the force factor Ff (sum of Q = 0) and the moment
// factor Fm (sum of Q x arm = 0) are each a bracketed root in F where every slice keeps
// cos(beta) m > 0; the solution is the theta where Ff = Fm, bracketed by a scan outwards from
// the chord inclination of the slip surface and closed by Brent's method.

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kFallbackThetaMin = 1.0e-4;            // rad: the range the callers accept,
constexpr double kFallbackThetaMax = kHalfPi - 1.0e-4;  // 0 < theta < 90 degrees
constexpr double kFallbackThetaScanStep = 0.1;          // rad, about 5.7 degrees
constexpr double kFallbackThetaTolerance = 1.0e-12;     // rad
// Thetas at which both factors are found, at most; each counts as one iteration.
constexpr int kFallbackMaxThetaPoints = spencer::kMaxIterations - 1;
constexpr double kFallbackFMin = 1.0e-3;
constexpr double kFallbackFMax = 1.0e4;
constexpr double kFallbackFTolerance = 1.0e-13;  // relative, of a root in F
constexpr int kFallbackMaxFSteps = 200;
// A solution is accepted only when the whole wedge balances to this share of its weight W
// (forces) and of W times its height (moments).
constexpr double kFallbackClosure = 1.0e-6;

// The sums at one theta, from the slice terms SetTheta left in the context.
// Moments are taken about a point (xP, yP) above the wedge: about the frame's origin, which can
// lie on a planar slip surface, every arm vanishes at theta = alpha and Fm is not defined there.
// At a solution, where the forces balance, the moment is the same about any point.
struct Equilibrium {
  int n;
  SpencerContext& c;
  double xP, yP;

  void SetTheta(double theta) {
    const double ct = std::cos(theta), st = std::sin(theta);
    ThetaTerms(n, ct, st, xP, yP, c);
  }

  // The F interval in which cos(beta) m = cos(beta) + tan(phi) sin(beta) / F stays positive on
  // every slice, within the fallback's bounds; false when there is none.
  bool Admissible(double& lo, double& hi) const {
    lo = kFallbackFMin;
    hi = kFallbackFMax;
    for (int k = 1; k <= n; ++k) {
      const double cb = c.cbT[k], ts = c.tsT[k];
      if (cb > 0.0)
        lo = std::max(lo, -ts / cb);
      else if (cb < 0.0)
        hi = std::min(hi, ts / -cb);
      else if (!(ts > 0.0))
        return false;
    }
    // Off the poles by a little, so that both ends can be evaluated.
    lo += 1.0e-9 * (1.0 + lo);
    hi -= 1.0e-9 * (1.0 + hi);
    return lo < hi;
  }

  // Sum of Q (moment: of Q x arm) at F, and its derivative in F.
  double Sum(double f, bool moment, double& derivative) const {
    const double invF = 1.0 / f, invF2 = invF * invF;
    SumTerms(n, moment, invF, invF2, c, c.term[0], c.term[1]);
    double s = 0.0, d = 0.0;
    for (int k = 1; k <= n; ++k) {
      s += c.term[0][k];
      d += c.term[1][k];
    }
    derivative = d;
    return s;
  }
  // The sum and its derivative at f0, with the sums alone at lo and hi, added side by side.
  double SumWithEnds(double f0, double lo, double hi, bool moment, double& derivative,
                     double& sLo, double& sHi) const {
    const double invF = 1.0 / f0, invLo = 1.0 / lo, invHi = 1.0 / hi;
    SumTerms(n, moment, invF, invF * invF, c, c.term[0], c.term[1]);
    SumTerms(n, moment, invLo, invLo * invLo, c, c.term[2], nullptr);
    SumTerms(n, moment, invHi, invHi * invHi, c, c.term[3], nullptr);
    double s = 0.0, d = 0.0;
    sLo = sHi = 0.0;
    for (int k = 1; k <= n; ++k) {
      s += c.term[0][k];
      d += c.term[1][k];
      sLo += c.term[2][k];
      sHi += c.term[3][k];
    }
    derivative = d;
    return s;
  }

  // The root in F of the force (moment) sum in the admissible interval: bracketed between the
  // start f0 and the end of the interval whose sum differs in sign (none when both ends agree
  // with f0), then Newton's method kept within the bracket.
  bool Root(bool moment, double f0, double lo, double hi, double& root) const {
    double d0, sLo, sHi;
    f0 = std::clamp(f0, lo, hi);
    // The ends' sums are needed mostly, and cost little beside the start's.
    const double s0 = SumWithEnds(f0, lo, hi, moment, d0, sLo, sHi);
    if (s0 == 0.0) {
      root = f0;
      return true;
    }
    if (!std::isfinite(s0)) return false;
    // The end Newton's step points to first, then the other.
    const bool upFirst = (s0 > 0.0) == (d0 < 0.0);
    double a = 0.0, sa = 0.0, b = 0.0, sb = 0.0;
    bool bracketed = false;
    for (int side = 0; side < 2 && !bracketed; ++side) {
      const bool up = side == 0 ? upFirst : !upFirst;
      const double end = up ? hi : lo;
      const double se = up ? sHi : sLo;
      if (!std::isfinite(se)) continue;
      if ((se > 0.0) != (s0 > 0.0) || se == 0.0) {
        bracketed = true;
        if (up)
          a = f0, sa = s0, b = end, sb = se;
        else
          a = end, sa = se, b = f0, sb = s0;
      }
    }
    if (!bracketed) return false;
    if (sa == 0.0 || sb == 0.0) {
      root = sa == 0.0 ? a : b;
      return true;
    }
    if (a > b) std::swap(a, b), std::swap(sa, sb);
    // Newton's method where its step stays inside the bracket, else bisection.
    // The sums are nearly linear in 1 / F: Newton's step is taken in 1 / F.
    auto newtonStep = [](double f, double s, double d) {
      const double u = 1.0 / f - (d != 0.0 ? -s / (d * f * f) : 0.0);
      return u > 0.0 ? 1.0 / u : 0.0;
    };
    const double first = d0 != 0.0 ? newtonStep(f0, s0, d0) : a;
    double x = first > a && first < b ? first : 0.5 * (a + b);
    for (int step = 0; step < kFallbackMaxFSteps; ++step) {
      double d;
      const double s = Sum(x, moment, d);
      if (s == 0.0 || !std::isfinite(s)) break;
      if ((s > 0.0) == (sa > 0.0))
        a = x, sa = s;
      else
        b = x;
      const double newton = d != 0.0 ? newtonStep(x, s, d) : a;
      if (std::fabs(newton - x) <= kFallbackFTolerance * x) {
        x = std::clamp(newton, a, b);
        break;
      }
      if (newton > a && newton < b) {
        x = newton;
      } else {
        x = 0.5 * (a + b);
        if (b - a <= kFallbackFTolerance * b) break;
      }
    }
    root = x;
    return std::isfinite(root);
  }

  // Ff - Fm at theta, with Ff; false where either has no root.
  bool Gap(double theta, double& fStart, double& gap, double& ff) {
    SetTheta(theta);
    double lo, hi, fm;
    if (!Admissible(lo, hi)) return false;
    if (!Root(false, fStart, lo, hi, ff)) return false;
    if (!Root(true, ff, lo, hi, fm)) return false;
    fStart = ff;
    gap = ff - fm;
    return true;
  }
};

// Brent's method on the gap between [a, b], whose gaps ga and gb differ in sign.
template <class Gap>
bool BrentTheta(double a, double ga, double b, double gb, Gap gapAt, double& theta) {
  double c = b, gc = gb, d = b - a, e = d;
  for (;;) {
    if ((gb > 0.0) == (gc > 0.0)) {
      c = a, gc = ga;
      d = e = b - a;
    }
    if (std::fabs(gc) < std::fabs(gb)) {
      a = b, b = c, c = a;
      ga = gb, gb = gc, gc = ga;
    }
    const double tol = 0.5 * kFallbackThetaTolerance;
    const double m = 0.5 * (c - b);
    if (std::fabs(m) <= tol || gb == 0.0) {
      theta = b;
      return true;
    }
    if (std::fabs(e) >= tol && std::fabs(ga) > std::fabs(gb)) {
      const double s = gb / ga;
      double p, q;
      if (a == c) {
        p = 2.0 * m * s;
        q = 1.0 - s;
      } else {
        const double qq = ga / gc, r = gb / gc;
        p = s * (2.0 * m * qq * (qq - r) - (b - a) * (r - 1.0));
        q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0) q = -q;
      p = std::fabs(p);
      if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = m;
        e = d;
      }
    } else {
      d = m;
      e = d;
    }
    a = b, ga = gb;
    b += std::fabs(d) > tol ? d : (m > 0.0 ? tol : -tol);
    if (!gapAt(b, gb)) return false;
  }
}

// Spencer's solution by the fallback, into r with the slice resultants of the solution in the
// context; false when none is found or it does not close to kFallbackClosure.
bool Fallback(int n, double weight, double height, SpencerContext& c, IterationResult& r) {
  Equilibrium eq{n, c, 0.5 * (c.x[0] + c.x[n]), c.yb[0] + 2.0 * height};
  IterationResult out;
  int points = 0;
  double fStart = kStartF, lastF = 0.0, ff = 0.0;
  auto gapAt = [&](double theta, double& gap) {
    if (points >= kFallbackMaxThetaPoints) return false;
    if (!eq.Gap(theta, fStart, gap, ff)) return false;
    out.history[points++] = ff;
    out.fsChange = std::fabs(ff - lastF);
    lastF = ff;
    return true;
  };

  // The chord of the slip surface: for a planar wedge of one soil the solution itself.
  const double chord = std::atan2(c.yb[0] - c.yb[n], c.x[n] - c.x[0]);
  const double start = std::clamp(chord, kFallbackThetaMin, kFallbackThetaMax);
  double g0;
  if (!gapAt(start, g0)) return false;
  double theta = start;
  if (g0 != 0.0) {
    // Outwards on both sides by equal steps until the gap changes sign between neighbours.
    bool found = false;
    double a = 0.0, ga = 0.0, b = 0.0, gb = 0.0;
    double near[2] = {start, start}, gNear[2] = {g0, g0};
    bool open[2] = {true, true};
    const double fStart0 = fStart;
    double fSide[2] = {fStart0, fStart0};
    for (int j = 1; !found && (open[0] || open[1]); ++j) {
      for (int side = 0; side < 2 && !found; ++side) {
        if (!open[side]) continue;
        // The last sample of a side lies on the end of the range.
        const double t = std::clamp(start + (side == 0 ? -1.0 : 1.0) * j * kFallbackThetaScanStep,
                                    kFallbackThetaMin, kFallbackThetaMax);
        if (t == near[side]) {
          open[side] = false;
          continue;
        }
        fStart = fSide[side];
        double g;
        if (!gapAt(t, g)) {
          if (points >= kFallbackMaxThetaPoints) return false;
          open[side] = false;
          continue;
        }
        fSide[side] = fStart;
        if ((g > 0.0) != (gNear[side] > 0.0) || g == 0.0) {
          a = near[side], ga = gNear[side], b = t, gb = g;
          found = true;
        }
        near[side] = t;
        gNear[side] = g;
      }
    }
    if (!found) return false;
    if (gb == 0.0) {
      theta = b;
    } else if (!BrentTheta(a, ga, b, gb, gapAt, theta)) {
      return false;
    }
  }

  // The factor at the solution, and the whole wedge's residuals from the kernel's own sums.
  eq.SetTheta(theta);
  double lo, hi, f;
  if (!eq.Admissible(lo, hi) || !eq.Root(false, fStart, lo, hi, f)) return false;
  const double ct = std::cos(theta), st = std::sin(theta);
  double sum = 0.0, m = 0.0;
  const double invF = 1.0 / f;
  for (int k = 1; k <= n; ++k) {
    const double rk = c.resist[k] + c.resistF[k] * invF;
    const double q = (rk * invF - c.drive[k]) / (c.cbT[k] + c.tsT[k] * invF);
    c.q[k] = q;
    sum += q;
    m += q * (c.ym[k] * ct + c.xc[k] * st);
  }
  const double fh = sum * ct, fv = sum * st;
  out.forceImbalance = std::sqrt(fh * fh + fv * fv);
  out.momentImbalance = m;
  if (!(out.forceImbalance <= kFallbackClosure * weight) ||
      !(std::fabs(m) <= kFallbackClosure * weight * height) || !(f > 0.0))
    return false;
  out.f = f;
  out.theta = theta;
  out.thetaDegrees = theta * kRadianToDegree;
  out.iterations = points;
  out.status = SPENCER_CONVERGED;
  r = out;
  return true;
}

}  // namespace

double ClampSolverTolerance(double tolerance) { return tolerance < 1.0 ? 1.0 : tolerance; }

void SpencerSliceSolve(const SpencerRunInput& run, const SpencerTrialInput& trial,
                       SpencerContext& c, SpencerOutput& out) {
  out = SpencerOutput();
  const int n = trial.sliceCount;
  if (n < 1 || n > spencer::kMaxSlices || trial.surfaceCount <= 0 || run.profilePointCount < 1 ||
      run.profilePointCount > kTable || run.layerCount < 0 || run.layerCount > kTable) {
    out.status = SPENCER_INVALID_INPUT;
    return;
  }
  const int pc = run.profilePointCount;
  const double lastProfileX = run.profileX[pc - 1];
  const double forceTol = ClampSolverTolerance(trial.forceTolerance);
  const double momentTol = ClampSolverTolerance(trial.momentTolerance);
  const int layers = run.layerCount;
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
    if (!(x < lastProfileX + kProfileMargin)) {
      out.status = SPENCER_INVALID_INPUT;
      return;
    }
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
      out.status = SPENCER_INVALID_INPUT;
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
  // Only layers within the height of the inclined bases can cross one. Along a run of inclined
  // bases the base falls from slice to slice, so a layer crosses each run once at most.
  int runFirst[kTable], runLast[kTable], runs = 0;
  for (int k = 1; k <= n; ++k) {
    if (!(c.tanA[k] > 0.0)) continue;
    if (runs > 0 && runLast[runs - 1] == k - 1) {
      runLast[runs - 1] = k;
    } else {
      runFirst[runs] = runLast[runs] = k;
      ++runs;
    }
  }
  for (int j = 0; j < layers && inclined; ++j) {
    const double yj = run.layerY[j];
    if (!(low < yj && yj <= high)) continue;
    for (int i = 0; i < runs; ++i) {
      if (!(c.yb[runLast[i]] < yj && yj <= c.yb[runFirst[i] - 1])) continue;
      // The first base of the run below the layer.
      int k = runFirst[i];
      for (int last = runLast[i]; k < last;) {
        const int mid = (k + last) / 2;
        if (c.yb[mid] < yj)
          last = mid;
        else
          k = mid + 1;
      }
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
  double weight = 0.0;  // of the whole wedge, the scale of the fallback's force residual
  double top = c.yg[0], bottom = c.yb[0];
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
    weight += std::fabs(w);
    top = std::max(top, c.yg[k]);
    bottom = std::min(bottom, c.yb[k]);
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
    c.resistF2[k] = 2.0 * c.resistF[k];
    c.drive[k] = vsum * sa + hsum * ca;

    // Moment point: the centroid of the trapezoid and the base under it.
    const double h0 = c.yg[k - 1] - c.yb[k - 1];
    const double h1 = c.yg[k] - c.yb[k];
    const double area = h1 + 0.5 * (h0 - h1);
    c.xc[k] = area != 0.0 ? c.x[k - 1] + 0.5 * (b * h1 + (b / 3.0) * (h0 - h1)) / area
                          : c.x[k - 1] + 0.5 * b;
    c.ym[k] = c.yb[k - 1] - tanA * (c.xc[k] - c.x[k - 1]);
  }

  // The entries past the last slice give finite terms that no sum reads.
  for (int k = n + 1; k < n + kLanes; ++k) {
    c.cosA[k] = 1.0;
    c.sinA[k] = c.tanPhi[k] = c.resist[k] = c.resistF[k] = c.resistF2[k] = 0.0;
    c.drive[k] = c.xc[k] = c.ym[k] = 0.0;
  }

  IterationResult r;
  for (int pass = 0; pass < trial.surfaceCount; ++pass) {
    Iterate(n, forceTol, momentTol, kStartF, c, r);
    if (r.status == SPENCER_ITERATION_LIMIT) {
      out.fallback = true;
      double q[kTable];
      std::memcpy(q, c.q, sizeof q);
      IterationResult solved;
      if (Fallback(n, weight, top - bottom, c, solved)) {
        Finish(n, forceTol, trial.wantInclination, solved, c, out);
        if (out.status == SPENCER_CONVERGED) continue;
      }
      // No solution: the written iteration's last state stands, marked by its limit.
      std::memcpy(c.q, q, sizeof q);
    }
    Finish(n, forceTol, trial.wantInclination, r, c, out);
  }
}
