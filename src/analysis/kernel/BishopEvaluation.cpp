#include "analysis/kernel/BishopEvaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/kernel/TopDownKernel.h"

// Bishop's simplified method of slices (Bishop 1955): for a circle of radius R the factor of
// safety F solves
//     F = sum_i [ R (c_i b_i + (V_i - U_i) tan(phi_i)) / cos(alpha_i) ] / (1 + tan(alpha_i)
//     tan(phi_i) / F)
//         / M_D,
// iterated from the ordinary method of slices; M_D is the driving moment about the centre. The
// reinforcement either adds its moment afterwards (AASHTO/FHWA) or is taken off the driving
// moment inside the iteration (Comprehensive).

namespace bishop {

namespace {

// The Bishop terms of every slice at the mean factor f: m_i = a_i / f + 1 and K_i / m_i, two
// slices at a time. Each lane rounds exactly as the scalar expression does.
void BishopTerms(const double* a, const double* k, double f, int n, double* m, double* term) {
  typedef double Pair __attribute__((vector_size(16)));
  const Pair fp = {f, f};
  const Pair one = {1.0, 1.0};
  int i = 0;
  for (; i + 1 < n; i += 2) {
    Pair pa, pk;
    std::memcpy(&pa, a + i, sizeof pa);
    std::memcpy(&pk, k + i, sizeof pk);
    const Pair pm = pa / fp + one;
    const Pair pt = pk / pm;
    std::memcpy(m + i, &pm, sizeof pm);
    std::memcpy(term + i, &pt, sizeof pt);
  }
  for (; i < n; ++i) {
    m[i] = a[i] / f + 1.0;
    term[i] = k[i] / m[i];
  }
}


}  // namespace


// Ends of the arc (steps 2 to 5 of the geometry). Returns false with the status set when the
// circle cannot form a sliding mass.
bool Evaluation::FindEnds() {
  k_.r = std::sqrt((c_.exitPointX - k_.xc) * (c_.exitPointX - k_.xc) +
                   (c_.exitPointY - k_.yc) * (c_.exitPointY - k_.yc));
  if (n_ < 2) {
    k_.status = ROT_STATUS_NO_INTERSECTION;
    return false;
  }
  const double* crack = in_.crackBaseY;
  const double* ground = in_.boundaryY[0];

  int upperIndex = -1;
  bool haveLower = false;
  for (int i = 0; i < n_; ++i) {
    if (Inside(x_[i], crack[i])) {
      upperIndex = i;
      break;
    }
  }
  if (upperIndex == 0) {
    // The first point lies inside: the circle leaves the profile behind the crest, and there is
    // no segment before it to end the arc on.
    k_.status = ROT_STATUS_NO_INTERSECTION;
    return false;
  }
  if (upperIndex > 0) {
    k_.xUp = SegmentRoot(crack, upperIndex, -1.0);
    k_.yUp = Value(crack, Locate(k_.xUp));
  } else {
    for (int i = 0; i < n_; ++i) {
      if (Inside(x_[i], ground[i])) {
        upperIndex = i;
        break;
      }
    }
    if (upperIndex >= 0) {
      k_.xUp = x_[upperIndex];
      const double dx = x_[upperIndex] - k_.xc;
      k_.yUp = k_.yc + std::sqrt(k_.r * k_.r - dx * dx);
    } else {
      // No profile point inside: an interval cut twice between its end points.
      for (int i = 1; i < n_; ++i) {
        const double s = (ground[i] - ground[i - 1]) / (x_[i] - x_[i - 1]);
        double xf = 0.0;
        double d = 0.0;
        if (std::fabs(s) >= kFlatSlope) {
          xf = ((k_.yc - ground[i - 1]) + s * x_[i - 1] + k_.xc / s) / (1.0 / s + s);
          const double gf = ground[i - 1] + s * (xf - x_[i - 1]);
          d = Dist(xf, gf);
        } else {
          xf = k_.xc;
          d = std::fabs(ground[i - 1] - k_.yc);
        }
        if (d < k_.r && x_[i - 1] <= xf && xf < x_[i]) {
          k_.xUp = SegmentRoot(crack, i, -1.0);
          k_.yUp = Value(crack, Locate(k_.xUp));
          k_.xDown = SegmentRoot(ground, i, 1.0);
          k_.yDown = Value(ground, Locate(k_.xDown));
          haveLower = true;
          upperIndex = i;
          break;
        }
      }
      if (!haveLower) {
        k_.status = ROT_STATUS_NO_INTERSECTION;
        return false;
      }
    }
  }

  if (!haveLower) {
    for (int j = upperIndex + 1; j < n_; ++j) {
      const double d = Dist(x_[j], ground[j]) - k_.r;
      if (d > 0.0) {
        k_.xDown = SegmentRoot(ground, j, 1.0);
        haveLower = true;
        break;
      }
      if (d == 0.0) {
        k_.xDown = x_[j];
        haveLower = true;
        break;
      }
    }
    if (!haveLower) {
      // The circle reaches past the last point: the arc has no lower end on the profile.
      k_.status = ROT_STATUS_NO_INTERSECTION;
      return false;
    }
    k_.yDown = Value(ground, Locate(k_.xDown));
  }

  if (!std::isfinite(k_.xUp) || !std::isfinite(k_.yUp) || !std::isfinite(k_.xDown) ||
      !std::isfinite(k_.yDown)) {
    k_.status = ROT_STATUS_NO_INTERSECTION;
    return false;
  }
  if (k_.yDown < k_.yc) {
    k_.status = ROT_STATUS_LOWER_END_ABOVE_CENTRE;
    return false;
  }
  if (k_.yUp < k_.yc) {
    k_.status = ROT_STATUS_UPPER_END_ABOVE_CENTRE;
    return false;
  }
  if (k_.xDown - k_.xUp == 0.0) {
    k_.status = ROT_STATUS_ZERO_CHORD;
    return false;
  }
  return true;
}

// Starts a slicing pass from the upper end with the current angle step.
void Evaluation::StartSlicingPass() {
  k_.boundaryCount = 1;
  k_.bx[0] = k_.xUp;
  k_.md = 0.0;
  k_.s0 = 0.0;
  w_.prevAngle = w_.thetaUp;
  w_.prevX = k_.xUp;
  w_.next = w_.firstNext;
  w_.band = w_.bandUp;
  w_.step = 0;
}

// One step of the slicing: the next boundary, or the boundary moved to a line crossing. A pass
// that would need a 130th boundary starts again with the angle step doubled.
Evaluation::Walk Evaluation::SliceStep() {
  // Each step either adds a boundary or moves the last one by one boundary line; neither can
  // happen more often than this without reaching the end.
  constexpr int kStepLimit = kMaxBoundaries * (kLines + 2);
  if (w_.step == kStepLimit) return Walk::kFailed;
  ++w_.step;
  const double prevX = w_.prevX;
  int& next = w_.next;
  int& band = w_.band;
  double angle = w_.prevAngle - w_.dTheta;
  if (angle < 0.0 && w_.prevAngle > 0.0) angle = 0.0;
  double x = k_.xc - k_.r * std::sin(angle);
  if (next < n_ && prevX < x_[next] && x_[next] < x) x = x_[next];
  if (x > k_.xDown) x = k_.xDown;
  const double candidate = x;
  double y = CircleY(x);
  if (x != k_.xDown) {
    const int newBand = BandAt(y, Locate(x), false);
    if (newBand != band && next >= 1 && next < n_) {
      // The base crossed a boundary line on the current interval: the boundary moves to the
      // crossing, and the next crossing is found at the next step.
      if (newBand > band) {
        x = SegmentRoot(in_.boundaryY[band + 1], next, -1.0);
        band += 1;
      } else {
        x = SegmentRoot(in_.boundaryY[band], next, 1.0);
        band -= 1;
      }
      // A crossing found off the step (the root of the whole line, not of the segment) stays
      // within it, so the slicing always moves on.
      if (!(x >= prevX)) x = prevX;
      if (!(x <= candidate)) x = candidate;
      y = CircleY(x);
    }
  }
  if (x == prevX) {
    k_.bx[k_.boundaryCount - 1] = x;
  } else {
    if (k_.boundaryCount == kMaxBoundaries) {
      if (w_.restart == kMaxRestarts) return Walk::kFailed;
      ++w_.restart;
      w_.dTheta *= 2.0;
      StartSlicingPass();
      return Walk::kOn;
    }
    k_.bx[k_.boundaryCount++] = x;
    LoadSlice(k_.boundaryCount - 2);
  }
  if (next < n_ && x == x_[next]) ++next;
  if (std::fabs(x - k_.xDown) <= kSliceEndTol) return Walk::kEnd;
  // The angle of the boundary, from its point: only the next step needs it.
  double a = y == k_.yc ? -kHalfPi : std::atan((k_.xc - x) / (y - k_.yc));
  if (std::fabs(a) < kAngleZero) a = 0.0;
  w_.prevAngle = a;
  w_.prevX = x;
  return Walk::kOn;
}

// The band and angle of the upper end and the angle step. Returns false with the status set
// when the arc cannot be stepped along.
bool Evaluation::StartSlicing() {
  w_.bandUp = BandAt(k_.yUp, Locate(k_.xUp), true);
  w_.firstNext = 0;
  while (w_.firstNext < n_ && !(x_[w_.firstNext] > k_.xUp)) ++w_.firstNext;

  w_.thetaUp =
      k_.yUp - k_.yc > kEndAngleEps ? std::atan((k_.xc - k_.xUp) / (k_.yUp - k_.yc)) : kHalfPi;
  const double thetaDown = k_.yDown - k_.yc > kEndAngleEps
                               ? std::atan((k_.xDown - k_.xc) / (k_.yDown - k_.yc))
                               : kHalfPi;
  w_.dTheta = (w_.thetaUp + thetaDown) / 50.0;
  // An arc that does not turn towards the lower end cannot be stepped along.
  if (!(w_.dTheta > 0.0) || !std::isfinite(w_.dTheta)) {
    k_.status = ROT_STATUS_UPPER_END_ABOVE_CENTRE;
    return false;
  }
  w_.restart = 0;
  StartSlicingPass();
  return true;
}

// The force of layer j at the cut point x (not in front of its front end).
double Evaluation::LayerForce(int j, double x) const {
  if (variant_ == Variant::kTopDown) return TopDownLayerForce(in_, j, x);
  double t = in_.tavailT1[j];
  if (x <= in_.tavailX4[j]) {
    t = in_.tavailT4[j];
  } else {
    for (int p = 1; p < kCurvePoints; ++p) {
      const double xa = in_.tavailCurveX[p - 1][j];
      const double xb = in_.tavailCurveX[p][j];
      if (xa > x && x >= xb) {
        const double ta = in_.tavailCurveT[p - 1][j];
        const double tb = in_.tavailCurveT[p][j];
        t = std::max(0.0, ta - (xa - x) * (ta - tb) / (xa - xb));
      }
    }
  }
  return t;
}

// Reinforcement cut points and forces (before the slice loop).
void Evaluation::CutLayers() {
  k_.cutCount = 0;
  k_.mr = 0.0;
  std::memset(k_.cut, 0, sizeof k_.cut);
  for (int j = 0; j < layers_; ++j) {
    k_.cutX[j] = 0.0;
    k_.cutT[j] = 0.0;
    k_.beta[j] = 0.0;
    k_.theta[j] = 0.0;
    k_.cutMoment[j] = 0.0;
    k_.layerSliceIndex[j] = -1;
    const double dy = in_.layerY[j] - k_.yc;
    const double d2 = k_.r * k_.r + kLayerPad - dy * dy;
    if (d2 < kLayerPad) continue;
    const double x = k_.xc - std::sqrt(d2);
    if (x > in_.tavailX1[j]) continue;
    const double t = LayerForce(j, x);
    const double beta = std::acos(std::clamp(dy / k_.r, -1.0, 1.0));
    const double theta = in_.ror * beta;
    const double moment = k_.r * t * std::cos(beta - theta);
    k_.cut[j] = true;
    ++k_.cutCount;
    k_.cutX[j] = x;
    k_.cutT[j] = t;
    k_.beta[j] = beta;
    k_.theta[j] = theta;
    k_.cutMoment[j] = moment;
    k_.mr += moment;
  }
}

// The loads and moment terms of slice i.
//
// The slicing walks the arc one boundary after the other, each step waiting on the arctangent
// and sine of the step before; the loads of a slice depend on its two boundaries alone, so each
// slice is loaded as soon as its lower boundary stands and the processor works on it while the
// slicing waits. The sums still run slice by slice.
void Evaluation::LoadSlice(int i) {
  const double gw = in_.waterUnitWeight;
  const double kh = in_.seismicKh;
  const double r = k_.r;
  const double xl = k_.bx[i];
  const double b = k_.bx[i + 1] - xl;
  const double xm = xl + b / 2.0;
  const double ym = CircleY(xm);
  // The base inclination alpha = atan(q); its sine, cosine and tangent follow from q itself,
  // and alpha is needed for the tables only.
  const double q = BaseSlope(xm, ym);
  const double cosA = 1.0 / std::sqrt(1.0 + q * q);
  const double sinA = q * cosA;
  const double tanA = q;
  k_.width[i] = b;
  k_.xm[i] = xm;
  k_.ym[i] = ym;
  k_.cosA[i] = cosA;
  k_.tanA[i] = tanA;

  const At at = Locate(xm);
  const double groundMid = Line(0, at);

  // Soil weight, layer by layer down to the base.
  double weight = 0.0;
  double above = groundMid;
  int band = 0;
  for (int k = 1; k < kLines; ++k) {
    const double line = Line(k, at);
    if (!(line <= ym)) break;
    weight += in_.soilUnitWeight[k - 1] * b * (line - above);
    above = line;
    band = k;
  }
  weight += in_.soilUnitWeight[band] * b * (ym - above);
  const double flag = in_.soilStressMode[band] == 0 ? 1.0 : 0.0;

  // Surcharges and strips.
  double qv = 0.0;
  double qh = 0.0;
  for (int k = 0; k < 3; ++k) {
    const auto& z = in_.surcharge[k];
    if (z.on == 1 && z.to < xm && xm <= z.from) {
      qv += z.load * b * k_.surchargeCos[k];
      qh += z.load * b * k_.surchargeSin[k];
    }
  }
  if (in_.stripOn == 1) {
    for (int k = 0; k < 3; ++k)
      if (in_.stripFarX[k] < xm && xm <= in_.stripNearX[k]) qv += in_.stripPressure[k] * b;
  }

  // Water.
  double u = 0.0;
  double uForce = 0.0;
  double ponding = 0.0;
  if (waterLines_ == 1) {
    const double yw = Value(in_.phreaticY, at);
    if (yw < ym) {
      const double slope =
          (in_.phreaticY[at.i] - in_.phreaticY[at.i - 1]) / (x_[at.i] - x_[at.i - 1]);
      const double cw = std::cos(std::atan(slope));
      const double head = gw * (ym - yw) * cw * cw;
      u = flag * head;
      uForce = in_.stressMode == 1 ? 0.0 : flag * b * head;
      ponding = std::max(0.0, (groundMid - yw) * gw * b);
    }
  } else if (waterLines_ > 1) {
    int j = 0;
    while (j < waterLines_ && !(Value(in_.piezoY[j], at) > ym)) ++j;
    if (j > 0) {
      if (j == waterLines_) {
        // Below every line passed: the deepest line's pressure holds on.
        u = in_.piezoPressure[waterLines_ - 1];
      } else {
        const double y0 = Value(in_.piezoY[j - 1], at);
        const double y1 = Value(in_.piezoY[j], at);
        const double p0 = in_.piezoPressure[j - 1];
        const double p1 = in_.piezoPressure[j];
        u = p0 + (ym - y0) / (y1 - y0) * (p1 - p0);
      }
      u *= flag;
      uForce = u * b;
    }
  }

  const double v = weight + qv + ponding;
  const double cb = Cohesion(band) * b;
  const double sh = kh * weight;
  const double tanPhi = TanPhi(band);

  // The horizontal surcharge acts at the ground of the slice's left boundary; without one the
  // product is +0 whatever the ground there.
  const double qhMoment = qh != 0.0 ? qh * std::fabs(GroundAt(xl) - k_.yc) : 0.0;
  k_.md += qhMoment - (kh / 2.0) * weight * (ym - groundMid) + r * (v * sinA + kh * weight * cosA);
  k_.bishopA[i] = tanA * tanPhi;
  k_.bishopK[i] = std::max(0.0, r * (cb + (v - uForce) * tanPhi) / cosA);
  k_.s0 += r * (cb / cosA + std::max(0.0, tanPhi * (v * cosA - uForce / cosA)));

  k_.band[i] = band;
  k_.weight[i] = weight;
  k_.qv[i] = qv;
  k_.pore[i] = u;
  k_.uForce[i] = uForce;
  k_.ponding[i] = ponding;
  k_.cb[i] = cb;
  k_.v[i] = v;
  k_.vMinusU[i] = v - uForce;
  k_.baseLength[i] = b / cosA;
  k_.sliceTanPhi[i] = tanPhi;
  k_.seismic[i] = sh;
}

// The end thrusts and the crack water close the driving moment; the layers' cut points find
// their slices.
void Evaluation::CloseSums() {
  const int ns = k_.sliceCount;
  const double gw = in_.waterUnitWeight;
  const double kh = in_.seismicKh;
  double md = k_.md;

  // Water thrusts at the two ends of the sliding mass.
  out_.pondingUpper = 0.0;
  out_.pondingLower = 0.0;
  if (waterLines_ == 1 && ns > 0) {
    const double ywUp = Value(in_.phreaticY, Locate(k_.xm[0]));
    const double hUp = CircleY(k_.xUp) - ywUp;
    const bool upper = hUp > 0.0;
    if (upper) {
      const double p = 0.5 * gw * (1.0 + in_.seismicOnPonding * kh) * hUp * hUp;
      md += p * (ywUp + 2.0 * hUp / 3.0 - k_.yc);
      out_.pondingUpper = p;
    }
    // In the Top-Down kernel a single slice has one end thrust, the upper one when it has one.
    const bool oneThrust = variant_ == Variant::kTopDown && ns == 1 && upper;
    const double ywDown = Value(in_.phreaticY, Locate(k_.xm[ns - 1]));
    const double hDown = k_.ym[ns - 1] - ywDown;
    if (hDown > 0.0 && !oneThrust) {
      const double p = 0.5 * gw * (1.0 - in_.seismicOnPonding * kh) * hDown * hDown;
      md -= p * (ywDown + 2.0 * hDown / 3.0 - k_.yc);
      out_.pondingLower = p;
    }
  }
  // The crack water pushes at a third of its depth above the crack base.
  md += std::max(0.0, c_.crackWaterThrust * (k_.yUp - c_.crackWaterDepth / 3.0 - k_.yc));
  k_.md = md;
  LocateCuts();
}

// The slice that holds each cut point.
void Evaluation::LocateCuts() {
  const int ns = k_.sliceCount;
  for (int j = 0; j < layers_; ++j) {
    if (!k_.cut[j]) continue;
    const double x = k_.cutX[j];
    int slice = -1;
    for (int i = 0; i < ns; ++i) {
      if (k_.bx[i] <= x && x < k_.bx[i + 1]) {
        slice = i;
        break;
      }
    }
    k_.layerSliceIndex[j] = slice;
  }
}

// The vertical terms of the layer forces per slice, summed slice by slice in layer order; only
// the final forces need them.
void Evaluation::LayerTerms() {
  for (int i = 0; i < k_.sliceCount; ++i) {
    k_.layerD[i] = 0.0;
    k_.layerE[i] = 0.0;
  }
  for (int j = 0; j < layers_; ++j) {
    const int i = k_.cut[j] ? k_.layerSliceIndex[j] : -1;
    if (i < 0) continue;
    k_.layerD[i] += k_.cutT[j] * std::sin(k_.theta[j]) / std::cos(k_.beta[j]);
    k_.layerE[i] += k_.cutT[j] * std::sin(k_.theta[j]);
  }
}

void Evaluation::StartIteration() {
  const double md = k_.md;
  const bool comprehensive = method_ == ROT_METHOD_COMPREHENSIVE;
  double f = 0.0;
  k_.xres = 0.0;
  k_.xdrv = 0.0;
  k_.s = k_.s0;
  if (method_ == ROT_METHOD_AASHTO_FHWA) {
    f = k_.s0 / md;
    ratio_ = k_.mr / md;
  } else if (comprehensive) {
    k_.mr = 0.0;
    const double rr = k_.s0;
    const double dd = md;
    if (rr < 0.0 || dd <= 0.0) k_.status = ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE;
    f = dd > 0.0 ? std::max(0.0, rr) / dd : std::max(0.0, rr) / kDrivingFloor;
  } else {
    f = 1.0;
  }

  // The driving deduction of the layer forces and the parts of the resisting one that do not
  // change from pass to pass. A horizontal force (theta 0) resists nothing: its term is left
  // out of the passes.
  double xdrv = 0.0;
  k_.resistingCount = 0;
  if (comprehensive) {
    for (int j = 0; j < layers_; ++j) {
      const int i = k_.cut[j] ? k_.layerSliceIndex[j] : -1;
      if (i < 0) continue;
      xdrv += k_.cutT[j] * k_.r * std::cos(k_.beta[j] - k_.theta[j]);
      const double sinTheta = std::sin(k_.theta[j]);
      if (sinTheta == 0.0) continue;
      const double tp = k_.sliceTanPhi[i];
      const int n = k_.resistingCount++;
      k_.resistingNumerator[n] = k_.cutT[j] * k_.r * sinTheta * tp;
      k_.resistingCos[n] = std::cos(k_.beta[j]);
      k_.resistingSinTanPhi[n] = std::sin(k_.beta[j]) * tp;
    }
  }
  it_ = Iteration{};
  it_.f = f;
  it_.mean = f;
  it_.xdrv = xdrv;
  k_.haveNormalPass = false;
}

// One pass of the iteration; false once it has converged or given up.
bool Evaluation::IterationPass() {
  const int ns = k_.sliceCount;
  const double md = k_.md;
  double& f = it_.f;
  double& mean = it_.mean;
  if (it_.counter > 1) {
    if (it_.counter > kUpdateLimit) return false;
    const double before = f;
    if (ns > 0 && f <= kFsFloor) f = kFsFloor;
    k_.lastPassF = f;
    k_.haveNormalPass = true;
    if (std::fabs(before - mean) <= kConvergence) {
      it_.converged = true;
      return false;
    }
  } else {
    mean = f;
  }
  ++it_.counter;
  mean = (mean + f) / 2.0;
  if (std::fabs(mean) < kConvergence) mean = kConvergence;
  // The terms are formed apart from the sum so that the divisions can run side by side; the
  // sum still adds them in slice order.
  double* const m = k_.bishopM;
  double* const term = k_.bishopTerm;
  BishopTerms(k_.bishopA, k_.bishopK, mean, ns, m, term);
  double s = 0.0;
  bool dropped = false;
  for (int i = 0; i < ns; ++i) {
    if (m[i] > kTermFloor)
      s += term[i];
    else
      dropped = true;
  }
  it_.dropped = dropped;
  k_.s = s;
  if (method_ == ROT_METHOD_AASHTO_FHWA) {
    f = s / md;
    ratio_ = k_.mr / md;
  } else if (method_ == ROT_METHOD_COMPREHENSIVE) {
    double xres = c_.facingMoment1 + c_.facingMoment2;
    for (int n = 0; n < k_.resistingCount; ++n)
      xres += k_.resistingNumerator[n] / (k_.resistingCos[n] + k_.resistingSinTanPhi[n] / mean);
    k_.xres = xres;
    k_.xdrv = it_.xdrv;
    const double rr = s - xres;
    const double dd = md - it_.xdrv;
    if (rr < 0.0 || dd <= 0.0) k_.status = ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE;
    f = dd > 0.0 ? std::max(0.0, rr) / dd : std::max(0.0, rr) / kDrivingFloor;
  } else {
    f = 1.0;
  }
  return true;
}

void Evaluation::EndIteration() {
  const double md = k_.md;
  const bool comprehensive = method_ == ROT_METHOD_COMPREHENSIVE;
  const double f = it_.f;
  // Moment outputs.
  out_.soilMoment = k_.s;
  out_.drivingMoment = md;
  out_.reinfMoment = comprehensive ? 0.0 : k_.mr;
  out_.reinfMomentResisting = comprehensive ? k_.xres : 0.0;
  out_.reinfMomentDriving = comprehensive ? k_.xdrv : 0.0;

  double result = f;
  if (!it_.converged) {
    if (k_.status == ROT_STATUS_OK) k_.status = ROT_STATUS_NO_CONVERGENCE;
    iterations_ = kUpdateLimit + 1;
  } else {
    if (method_ == ROT_METHOD_AASHTO_FHWA) {
      result = f + ratio_;
    } else if (method_ == ROT_METHOD_REINFORCEMENT_FS) {
      const double unbalanced = md - k_.s;
      if (unbalanced <= 0.0) {
        k_.status = ROT_STATUS_SOIL_SUFFICES;
        fs_ = kNoResult;
        iterations_ = 0;
        return;
      }
      result = k_.mr / unbalanced;
    }
    if (it_.dropped) k_.status = ROT_STATUS_TERMS_DROPPED;
    iterations_ = it_.counter;
  }
  if (result >= kNoResult) result = kNoResult;
  fs_ = result;
  k_.finalForces = true;
  k_.finalFs = result;
}

// Normal and shear forces of the slices at the final factor of safety, and the layer forces.
void Evaluation::FinalForces(double f, RotationalKernelOutput& out) {
  const int ns = k_.sliceCount;
  const bool comprehensive = method_ == ROT_METHOD_COMPREHENSIVE;
  const bool vertical = method_ != ROT_METHOD_AASHTO_FHWA;
  // Effective normal forces of the last pass, for the normal stress.
  if (k_.haveNormalPass) {
    const double fp = k_.lastPassF;
    for (int i = 0; i < ns; ++i) {
      const double m = k_.bishopA[i] / fp + 1.0;
      double normal = 0.0;
      if (m > kTermFloor) {
        const double d = vertical ? k_.layerD[i] : 0.0;
        normal = (k_.vMinusU[i] - k_.tanA[i] * k_.cb[i] / fp - d) / (m * k_.cosA[i]);
      }
      out.sliceNormalStress[i] = k_.baseLength[i] > 0.0 ? normal / k_.baseLength[i] : 0.0;
    }
  }
  // A factor of safety that is not positive leaves no forces (and is rejected below).
  if (!(f > 0.0)) return;
  for (int i = 0; i < ns; ++i) {
    const double m = k_.bishopA[i] / f + 1.0;
    if (!(m > kTermFloor)) continue;
    const double e = comprehensive ? k_.layerE[i] : 0.0;
    const double normal =
        (k_.v[i] - k_.tanA[i] * k_.cb[i] / f - k_.uForce[i] - e) / (m * k_.cosA[i]);
    out.sliceNormalForce[i] = normal;
    out.sliceShearForce[i] =
        std::max(0.0, k_.cb[i] / (k_.cosA[i] * f) + normal * k_.sliceTanPhi[i] / f);
  }
  if (in_.reinforcementChoice != 2 && layers_ > 0) {
    for (int j = 0; j < layers_; ++j) {
      const int i = k_.cut[j] ? k_.layerSliceIndex[j] : -1;
      if (i < 0) continue;
      out.layerForce[j] = method_ == ROT_METHOD_AASHTO_FHWA ? k_.cutT[j] / f : k_.cutT[j];
      out.layerTheta[j] = k_.theta[j] * 180.0 / kPiSliceTable;
      out.layerSlice[j] = i + 1;
    }
  }
}

void Evaluation::Outputs() {
  out_.fs = fs_;
  out_.status = k_.status;
  out_.iterations = iterations_;
  if (!k_.evaluated) return;  // a rejected circle has no arc
  out_.xUp = -k_.xUp;
  out_.yUp = -CircleY(k_.xUp);
  out_.xDown = -k_.xDown;
  out_.yDown = -CircleY(k_.xDown);
}

// The slices of the last Top-Down evaluation with this context serve again when the input and
// the circle are the same: only the layers and the facing terms enter after the slicing.
bool Evaluation::StartOnTheSameSlices() {
  const RotationalTrialCircle& s = k_.slicedCircle;
  if (variant_ != Variant::kTopDown || !k_.sliced || k_.slicedInput != &in_ ||
      s.centreX != c_.centreX || s.centreY != c_.centreY || s.exitPointX != c_.exitPointX ||
      s.exitPointY != c_.exitPointY || s.crackWaterThrust != c_.crackWaterThrust ||
      s.crackWaterDepth != c_.crackWaterDepth)
    return Start();
  k_.status = ROT_STATUS_OK;
  k_.finalForces = false;
  method_ = ROT_METHOD_COMPREHENSIVE;
  strengthened_ = false;
  CutLayers();
  LocateCuts();
  StartIteration();
  phase_ = Phase::kIterating;
  return true;
}

bool Evaluation::Start() {
  k_.sliced = false;
  k_.status = ROT_STATUS_OK;
  k_.xc = c_.centreX;
  k_.yc = c_.centreY;
  k_.interval = 1;
  k_.evaluated = false;
  k_.finalForces = false;
  method_ = variant_ == Variant::kTopDown ? ROT_METHOD_COMPREHENSIVE : in_.method;
  strengthened_ = false;
  KeepOrForgetSoils();
  KeepOrForgetSurcharges();

  if (!FindEnds()) {
    Reject();
    return false;
  }
  // Without a cut layer method 2 judges the circle as AASHTO/FHWA Bishop on soils strengthened
  // by the strength factor; the slices are loaded with those soils as they are found.
  CutLayers();
  strengthened_ = method_ == ROT_METHOD_REINFORCEMENT_FS && k_.cutCount == 0;
  if (!StartSlicing()) {
    Reject();
    return false;
  }
  phase_ = Phase::kSlicing;
  return true;
}

bool Evaluation::Step() {
  if (phase_ == Phase::kSlicing) {
    const Walk walk = SliceStep();
    if (walk == Walk::kOn) return true;
    if (walk == Walk::kFailed) {
      // More fixed boundaries (profile points, line crossings) than 128 slices can hold: the
      // circle cannot be built.
      k_.status = ROT_STATUS_UPPER_END_ABOVE_CENTRE;
      Reject();
      return false;
    }
    k_.sliceCount = k_.boundaryCount - 1;
    if (k_.sliceCount == 0) {
      Reject();
      return false;
    }
    k_.evaluated = true;
    if (strengthened_) {
      k_.status = ROT_STATUS_NO_LAYER_CUT;
      method_ = ROT_METHOD_AASHTO_FHWA;
    }
    CloseSums();
    if (variant_ == Variant::kTopDown) {
      k_.sliced = true;
      k_.slicedInput = &in_;
      k_.slicedCircle = c_;
    }
    StartIteration();
    phase_ = Phase::kIterating;
    return true;
  }
  if (IterationPass()) return true;
  EndIteration();
  Finish();
  return false;
}

// A circle that forms no sliding mass.
void Evaluation::Reject() {
  fs_ = kNoResult;
  iterations_ = 1;
  Finish();
}

void Evaluation::Finish() {
  k_.method = method_;
  if (!(fs_ > 0.0)) {
    fs_ = kNoResult;
    k_.status = ROT_STATUS_FS_NOT_POSITIVE;
  }
  Outputs();
}

void Evaluation::KeepOrForgetSoils() {
  if (std::memcmp(k_.soilsOfFriction, in_.soilFriction, sizeof k_.soilsOfFriction) == 0 &&
      std::memcmp(k_.soilsOfCohesion, in_.soilCohesion, sizeof k_.soilsOfCohesion) == 0 &&
      std::memcmp(&k_.soilsOfStrengthFactor, &in_.strengthFactor, sizeof(double)) == 0)
    return;
  std::memcpy(k_.soilsOfFriction, in_.soilFriction, sizeof k_.soilsOfFriction);
  std::memcpy(k_.soilsOfCohesion, in_.soilCohesion, sizeof k_.soilsOfCohesion);
  k_.soilsOfStrengthFactor = in_.strengthFactor;
  for (auto& soils : k_.soils) std::fill(soils.ready, soils.ready + kLines, false);
}

void Evaluation::KeepOrForgetSurcharges() {
  double inclination[3];
  for (int k = 0; k < 3; ++k) inclination[k] = in_.surcharge[k].inclination;
  if (k_.surchargesKnown &&
      std::memcmp(k_.surchargeInclination, inclination, sizeof inclination) == 0)
    return;
  for (int k = 0; k < 3; ++k) {
    const double omega = inclination[k] * kSurchargeDegToRad;
    k_.surchargeInclination[k] = inclination[k];
    k_.surchargeCos[k] = std::cos(omega);
    k_.surchargeSin[k] = std::sin(omega);
  }
  k_.surchargesKnown = true;
}

void Evaluation::Tables(RotationalKernelOutput& out) {
  if (!k_.evaluated) return;  // a rejected circle has no slices
  method_ = k_.method;
  if (k_.finalForces) {
    LayerTerms();
    FinalForces(k_.finalFs, out);
  }
  TableOutputs(out);
}

void Evaluation::TableOutputs(RotationalKernelOutput& out) {
  const int ns = k_.sliceCount;
  out.dirtySlices = ns;
  out.dirtyLayers = layers_;
  for (int j = 0; j < layers_; ++j) {
    if (!k_.cut[j]) continue;
    out.layerCutX[j] = k_.cutX[j];
    out.layerCutY[j] = in_.layerY[j];
    out.layerCutT[j] = k_.cutT[j];
    out.layerForceAngle[j] = k_.theta[j];
    out.layerCutMoment[j] = k_.cutMoment[j];
    out.layerRadiusAngle[j] = k_.beta[j];
  }
  out.sliceCount = ns;
  for (int i = 0; i < ns; ++i) {
    const double alpha = std::atan(BaseSlope(k_.xm[i], k_.ym[i]));
    out.sliceBoundaryX[i] = -k_.bx[i];
    out.sliceBoundaryTopY[i] = -GroundAt(k_.bx[i]);
    out.sliceStressX[i] = -k_.xm[i];
    out.slicePorePressure[i] = k_.pore[i];
    out.sliceXMid[i] = k_.xm[i];
    out.sliceYMid[i] = k_.ym[i];
    out.sliceSoil[i] = k_.band[i] + 1;
    out.sliceAlpha[i] = alpha * 180.0 / kPiSliceTable;
    out.sliceWidth[i] = k_.width[i];
    out.sliceWeight[i] = k_.weight[i];
    out.sliceSurcharge[i] = k_.qv[i];
    out.sliceWaterForce[i] = k_.uForce[i] / k_.cosA[i];
    out.sliceSeismic[i] = k_.seismic[i];
    out.slicePonding[i] = k_.ponding[i];
    if (i == ns - 1) out.lowerEndAngle = alpha * 180.0 / kPiLowerEnd;
  }
}

}  // namespace bishop
