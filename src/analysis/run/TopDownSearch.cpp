/*
 * Finds, for the reinforcement layers above the toe, the tensile force that brings trial circles
 * to the target factor of safety. RunTopDownSearch works from the top layer down; for each entry
 * point it walks the circle angle, lets TopDownTrialCircle set the circle in the m_circle members
 * and hands it to TrialCircle, which adjusts m_force between kernel calls. The largest force per
 * layer segment goes to the application object and the circle behind it to m_records, and both
 * feed the searches of the layers below. FacingSegments must run before FacingQuantities, and that
 * before FacingTerm.
 */
#include "analysis/run/TopDownSearch.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "analysis/run/RunPacing.h"
#include "analysis/run/RotationalResultStore.h"
#include "analysis/run/TopDownPullout.h"
#include "app/FacingExtent.h"
#include "app/OmvikApp.h"

namespace {

constexpr int kSlots = 150;
// Stands for the abscissa of a layer the circle does not reach; it lies far in front of the
// layers, so the test against frontX treats the layer as missed.
constexpr double kNoCut = -123.4;
constexpr double kForceStepStart = 30.0;  // FORCE_STEP_START
constexpr double kForceStepLimit = 5000.0;
// Reaching the step limit takes about 124,000 calls; a force iteration that alternates without
// end (a factor of safety that does not rise with the force) is stopped as infeasible too.
constexpr long kMaxCallsPerCircle = 1000000;
// Any first facing segment above 100 means that the layer has no facing to count.
constexpr int kNoFacing = 101;

}  // namespace

TopDownSearch::TopDownSearch(COmvikApp& app, const TopDownLayers& layers, const double* kernelY,
                             TopDownKernelCall kernel)
    : m_app(app),
      m_layers(layers),
      m_kernelY(kernelY),
      m_kernel(std::move(kernel)),
      m_records(100 * 201) {}

double TopDownSearch::ExitX(int u) const {
  return u == 0 ? 0.0005 : m_layers.frontX[u - 1] + 0.0005;
}

// The facing is cut 0.005 m above the lower layer, while the circles of TopDownTrialCircle leave
// 0.05 m above it.
double TopDownSearch::ExitY(int u) const { return u == 0 ? 0.005 : m_kernelY[u - 1] + 0.005; }

// Ground of the general geometry at x from the toe, relative to the toe, as the circles' entry
// points take it.
double TopDownSearch::GroundY(double x) const {
  const COmvikApp& a = m_app;
  const int n = std::clamp(a.m_gridPointCount, 0, kSlots - 1);
  const double* gx = a.m_gridX;
  const double* gy = a.m_gridY[0];
  const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
  const double x0 = gx[t];
  if (x < gx[n] - x0) {
    for (int s = 0; s + 1 < kSlots; ++s) {
      // Intervals are open on the left and closed on the right, so an x exactly on a grid point is
      // taken from the segment before it. The floor on dx keeps the slope finite on a nearly
      // vertical step.
      if (gx[s] - x0 < x && x <= gx[s + 1] - x0) {
        const double dx = std::max(gx[s + 1] - gx[s], 0.0001);
        return gy[s] + (x0 + x - gx[s]) * (gy[s + 1] - gy[s]) / dx - gy[t];
      }
    }
  }
  return gy[n] - gy[t];
}

void TopDownSearch::TopDownTrialCircle(double xEntry, double xExit, double a, int u) {
  const double yEntry = GroundY(xEntry);
  const double yExit = u == 0 ? 0.05 : m_kernelY[u - 1] + 0.05;
  const double dy = yEntry - yExit;
  const double dx = xEntry - xExit;
  const double rad = a * DEGREES_TO_RADIANS;
  // The centre is r along the ray from the exit, and equal distance to the entry gives r = chord
  // squared / d. With a = 0, dx = 4 and dy = 2: d = 4, r = 20 / 4 = 5, and the entry is (4, -3)
  // from the centre, again 5. A d near 0 means a chord at right angles to the ray, an almost
  // straight surface; the floor keeps r finite.
  double d = 2.0 * (std::cos(rad) * dy + std::sin(rad) * dx);
  if (std::fabs(d) < 1e-5) d = 1e-5;
  const double r = (dx * dx + dy * dy) / d;
  const double yc = yExit + r * std::cos(rad);
  m_circleXc = xExit + std::tan(rad) * (yc - yExit);
  m_circleYc = yc;
  m_circleRadius = r;
  m_circleEntryY = yEntry;
  m_circleExitY = yExit;
}

void TopDownSearch::Pump() {
  // The clock is read on every sixteenth call, as the kernel loop comes here before each
  // evaluation.
  if (!m_onPump || --m_pumpCountdown > 0) return;
  m_pumpCountdown = 16;
  const auto now = std::chrono::steady_clock::now();
  if (now - m_lastPump >= RunReportInterval()) {
    m_lastPump = now;
    m_onPump();
  }
}

// Takes the circle from the m_circle members, so it must be called before the next
// TopDownTrialCircle replaces them.
void TopDownSearch::WriteRecord(int layer, int s, double force, double xEntry, double xExit,
                                int segment) {
  Record& r = Rec(layer, s);
  r.force = force;
  r.entryX = xEntry;
  r.exitX = xExit;
  r.entryY = m_circleEntryY;
  r.exitY = m_circleExitY;
  r.xc = m_circleXc;
  r.yc = m_circleYc;
  r.radius = m_circleRadius;
  r.segment = segment;
}

int TopDownSearch::RunTopDownSearch() {
  COmvikApp& a = m_app;
  const int n = m_layers.count;
  m_searched = std::clamp(m_layers.aboveToe, 0, n);
  m_points = std::clamp(a.m_topDownPointsPerLayer, 2, 201);
  const int w = m_points;
  SetCursor(IDC_WAIT);

  const bool clusters = a.m_topDownStartMode == START_OTHER_POINTS;
  // The cluster points come from a table of 50.
  const int ns = clusters ? std::clamp(a.m_entryClusterPointCount, 1, 50)
                          : std::max(a.m_numStartPoints, 1);
  const double spacing = ns > 1 ? (m_startTo - m_startFrom) / (ns - 1) : m_startTo - m_startFrom;

  RotationalResultStore store(a);
  store.StartRun();
  store.StartSearch();
  m_target = a.m_tdTargetFs;

  for (int i = 0; i < 100; ++i) {
    std::fill(a.m_tdPointForce[i], a.m_tdPointForce[i] + 201, 0.0);
    std::fill(a.m_tdPointX[i], a.m_tdPointX[i] + 201, 0.0);
    std::fill(a.m_tdPointCircleAngle[i], a.m_tdPointCircleAngle[i] + 201, 90.0);
  }
  std::fill(m_records.begin(), m_records.end(), Record{});
  std::fill(std::begin(m_rearLimited), std::end(m_rearLimited), 0);
  // The points split the layer into w - 1 equal segments: 6 m with 11 points gives one every 0.6
  // m. At least two points are kept, so the divisor is not 0.
  for (int i = 0; i < m_searched; ++i)
    for (int k = 0; k < w; ++k)
      a.m_tdPointX[i][k] = m_layers.frontX[i] + k * (m_layers.length[i] / (w - 1));
  FacingSegments();
  // The driver's token force in every layer; the search raises the forces it tests.
  std::fill(std::begin(m_force), std::end(m_force), 0.0);
  std::fill(m_force, m_force + n, 0.01);

  m_kernelEvaluations = 0;
  m_droppedCircles = 0;
  m_lastPump = std::chrono::steady_clock::now();
  int failed = -1;
  // The order matters: a circle below layer u also cuts layers above it, and TrialCircle gives
  // those the forces already recorded for them.
  for (int u = m_searched - 1; u >= 0 && failed < 0; --u) {
    const CString label = CString::Formatted(u + 1 <= 9 ? "*%d" : "%d", u + 1);
    m_progressText = CString();
    if (a.m_facingOn == 1) FacingQuantities(u);
    for (int m = 0; m < ns && failed < 0; ++m) {
      if (ns <= 50) m_progressText += label;
      if (m_onProgress) m_onProgress(m_progressText);
      const double xEntry = clusters ? a.m_topDownStartX[m] : m_startFrom + m * spacing;
      const double xExit = ExitX(u);
      TopDownTrialCircle(xEntry, xExit, 0.0, u);
      // At minus the chord's inclination the radius becomes infinite; the walk is bounded 0.05
      // degrees before that. An entry as far in as it is high gives -45 + 0.05 = -44.95.
      double lim = -std::atan2(m_circleEntryY - m_circleExitY, xEntry - xExit) / DEGREES_TO_RADIANS +
                   0.05;
      if (lim <= -90.0) lim = -89.99999;
      double step = 0.5;
      for (double angle = 0.0; lim < angle;) {
        if (angle < -80.0)
          step = 0.1;
        else if (angle < -70.0)
          step = 0.25;
        // The angle is lowered before it is used, so the last one may pass the limit. A radius
        // that turns negative there is refused by TrialCircle.
        angle -= step;
        if (m_anglesTried) m_anglesTried->push_back(angle);
        TopDownTrialCircle(xEntry, xExit, angle, u);
        if (!TrialCircle(u, xEntry, xExit, angle)) {
          failed = u;
          break;
        }
      }
    }
  }

  // The wait cursor ends with the search, also when a layer failed.
  SetCursor(IDC_ARROW);
  // A search that tried no circle (entry and exit at one height leave no angle to walk) found
  // nothing: it has no result, as a search whose every circle failed.
  if (failed < 0 && m_droppedCircles == 0 && m_kernelEvaluations > 0) {
    for (int i = 0; i < m_searched; ++i) a.m_tdTmaxRearLimited[i] = m_rearLimited[i];
    m_runCompleted = 1;
  } else {
    m_runCompleted = 0;
  }

  // The circle of each layer's largest force; equal forces: the later segment.
  for (int i = 0; i < m_searched; ++i) {
    // The comparison with 0 includes equality, so a layer that needed no force ends at its last
    // segment, whose record is still blank.
    double best = 0.0;
    int s = 0;
    for (int k = 0; k <= w - 2; ++k) {
      if (Rec(i, k).force >= best) {
        best = Rec(i, k).force;
        s = k;
      }
    }
    const Record& r = Rec(i, s);
    a.m_tdTmaxCircleXUp[i] = r.entryX;
    a.m_tdTmaxCircleXDown[i] = r.exitX;
    a.m_tdTmaxCircleYUp[i] = r.entryY;
    a.m_tdTmaxCircleYDown[i] = r.exitY;
    a.m_tdTmaxCircleXc[i] = r.xc;
    a.m_tdTmaxCircleYc[i] = r.yc;
    a.m_tdTmaxCircleRadius[i] = r.radius;
    a.m_tdTmaxPointIndex[i] = r.segment;
  }
  return failed;
}

bool TopDownSearch::TrialCircle(int u, double xEntry, double xExit, double angle) {
  COmvikApp& a = m_app;
  const double xc = m_circleXc, yc = m_circleYc, r = m_circleRadius;
  const double yEntry = m_circleEntryY;
  const int w = m_points;
  const int top = m_searched;

  TopDownTrialInputs in;
  if (a.m_hasWaterInCrack == 1 && a.m_hasTensionCrack == 1 && a.m_crackMinDistance <= xEntry) {
    // e is the height of the centre above the crack bottom and h the half chord there, so h + xc
    // is where the circle meets that level. Water counts only from the crack's minimum distance
    // on. Its thrust is a triangle: depth 2, ratio 0.5 and unit weight 10 give 0.5 x 1 x 1 x 10 =
    // 5.
    const double e = yc - yEntry + a.m_crackDepth;
    const double h = r * r - e * e > 0.0 ? std::sqrt(r * r - e * e) : 0.0;
    if (a.m_crackMinDistance <= h + xc) {
      in.crackWaterDepth = a.m_crackWaterRatio * a.m_crackDepth;
      in.crackWaterThrust =
          0.5 * in.crackWaterDepth * in.crackWaterDepth * a.m_waterUnitWeight * m_verticalFactor;
    }
  }
  in.centreX = -xc;
  in.centreY = -yc;
  in.passPointX = -xExit;
  in.passPointY = -m_circleExitY;
  in.reinfCount = m_layers.count;
  // A pointer, not a copy: the force changes in the loop below reach the next kernel call without
  // refilling the inputs.
  in.force = m_force;

  if (r < 0.0 || angle == -90.0 || xEntry <= xExit) return true;
  // With the exit in front of the toe, the centre must not lie below the entry and the circle must
  // enclose the toe, which is the origin. Returning true skips the circle without calling the
  // layer infeasible.
  if (xExit < 0.0 && (yc < yEntry || xc * xc + yc * yc - r * r > 0.0)) return true;

  for (int i = 0; i < top; ++i) {
    // The layer is a horizontal line; the cut is the intersection on the slope side of the centre.
    // A cut outside the layer's points keeps segment 0.
    const double dy = yc - m_kernelY[i];
    const double p = r * r - dy * dy;
    m_cutX[i] = p < 0.0 ? kNoCut : xc + std::sqrt(p);
    m_cutSegment[i] = 0;
    for (int s = 0; s <= w - 2; ++s) {
      if (a.m_tdPointX[i][s] < m_cutX[i] && m_cutX[i] <= a.m_tdPointX[i][s + 1]) {
        m_cutSegment[i] = s;
        break;
      }
    }
  }
  auto misses = [&](int i) {
    return m_cutX[i] < m_layers.frontX[i] || m_cutX[i] > m_layers.frontX[i] + m_layers.length[i];
  };

  if (a.m_facingOn == 1 && m_segStart[u] <= 100) {
    const double term = FacingTerm(u);
    (u == 0 ? in.facingMomentB : in.facingMomentA) = term;
  }

  // The first segment of a layer never keeps more than a token force.
  auto firstSegmentRule = [&](int m, double threshold, int s) {
    if (a.m_tdPointForce[m][0] > threshold) {
      a.m_tdPointForce[m][0] = 0.01;
      WriteRecord(m, 0, 0.01, xEntry, xExit, s);
    }
  };

  // A weak circle adds a step that grows by 0.04; a strong one halves the step and subtracts it.
  // From 0.01, two weak answers give 30.05 and 60.13, then a strong one goes back 15.04 to 45.09,
  // if the pullout cap does not bind. A circle that stays above the target without force halves 30
  // ten times, to about 0.029, and ends with nothing recorded.
  double step = kForceStepStart;
  for (long calls = 0;; ++calls) {
    if (calls == kMaxCallsPerCircle) return false;
    Pump();
    ++m_kernelEvaluations;
    const TopDownTrialOutcome out = m_kernel(in);
    const double f = out.fs;
    // A factor that overflowed tells nothing of the force the circle needs: it is counted, and
    // the search ends without a result.
    if (out.overflowed) {
      ++m_droppedCircles;
      return true;
    }
    if (angle <= -89.99 || f <= 0.0001) return true;
    const bool usable = out.status == 0 || out.status == 85;
    // With status 0 the kernel's exit must lie within 0.5 m of the one asked for; status 85 is
    // accepted without this check.
    if ((std::fabs(out.exitX - xExit) > 0.5 && out.status == 0) || !usable) return true;
    if (misses(u)) return true;

    // The step has become too small to move the force: what was reached is recorded for layer u
    // alone, and only if it exceeds the earlier circles' force.
    if (step < 0.05) {
      const int s = m_cutSegment[u];
      if (m_force[u] > a.m_tdPointForce[u][s]) {
        a.m_tdPointForce[u][s] = m_force[u];
        a.m_tdPointCircleAngle[u][s] = angle;
        WriteRecord(u, s, m_force[u], xEntry, xExit, s);
      }
      break;
    }
    if (std::fabs(f - m_target) < 0.01) {
      // At the target, the layers from u up to the top take this force in the segment the circle
      // cuts, if it is larger than what they hold. The rear pullout then caps it, and the second
      // record replaces the first so that force and circle agree.
      for (int m = u; m < top; ++m) {
        const int s = m_cutSegment[m];
        if (!(m_force[u] > a.m_tdPointForce[m][s])) continue;
        a.m_tdPointForce[m][s] = m_force[u];
        a.m_tdPointCircleAngle[m][s] = angle;
        WriteRecord(m, s, m_force[u], xEntry, xExit, s);
        if (a.m_tdPointRearPullout[m][s] < a.m_tdPointForce[m][s]) {
          a.m_tdPointForce[m][s] = a.m_tdPointRearPullout[m][s];
          m_rearLimited[m] = 1;
          WriteRecord(m, s, a.m_tdPointForce[m][s], xEntry, xExit, s);
        }
        firstSegmentRule(m, 0.011, s);
      }
      break;
    }
    const bool weak = m_target > f;
    step = weak ? step + 0.04 : step / 2.0;
    // Upper layers are tried with the force of layer u while it exceeds their recorded force,
    // otherwise with the recorded one. The pullout cap comes last, so a weak circle held at the
    // cap sees no more force while its step grows to the limit, which ends the search as
    // infeasible.
    for (int m = u; m < top; ++m) {
      const int s = m_cutSegment[m];
      if (m == u) {
        m_force[u] = weak ? m_force[u] + step : std::max(m_force[u] - step, 0.0);
      } else if (m_force[u] > a.m_tdPointForce[m][s]) {
        m_force[m] = !weak && misses(m) ? 0.011 : m_force[u];
      } else {
        m_force[m] = a.m_tdPointForce[m][s];
      }
      if (m_force[m] < 0.0) m_force[m] = 0.01;
      firstSegmentRule(m, weak ? 0.011 : 0.01, s);
      m_force[m] = std::min(m_force[m], a.m_tdPointRearPullout[m][s]);
    }
    if (weak && step > kForceStepLimit) return false;
  }
  m_force[u] = 0.0;
  return true;
}

void TopDownSearch::FacingSegments() {
  const COmvikApp& a = m_app;
  const FacingExtent extent = GetFacingExtent(a);
  const int g0 = std::clamp(extent.FirstGridIndex(), 0, kSlots - 2);
  const int g1 = std::clamp(extent.lastPoint - 1, 0, kSlots - 1);
  const int segments = std::clamp(extent.segmentCount, 0, kSlots - 1 - g0);
  const double* y = a.m_gridY[0];
  const double yToe = y[std::clamp(a.m_toeGridIndex, 0, kSlots - 1)];
  const int* from = a.m_facingRemovalFrom;
  const int* to = a.m_facingRemovalTo;
  for (int i = 0; i <= 100; ++i) {
    m_segStart[i] = kNoFacing;
    m_heightAbove[i] = 0.0;
  }
  for (int i = 0; i < m_searched && segments > 0; ++i) {
    if (i == 0) {
      m_segStart[0] = a.m_toeGridIndex < g0 ? kNoFacing : g0;
      m_heightAbove[0] = y[g0 + 1] - y[g0];
    } else {
      const double ye = ExitY(i);
      for (int j = 0; j < segments; ++j) {
        const int g = g0 + j;
        // The segment holding the exit elevation is the first one; only its part above the exit
        // counts as height. A start inside a removed range is moved back to where that range
        // begins.
        if (y[g] - yToe < ye && ye <= y[g + 1] - yToe) {
          m_segStart[i] = g;
          m_heightAbove[i] = y[g + 1] - yToe - ye;
        }
        for (int k = 0; k < 9; ++k) {
          if (from[k] < m_segStart[i] && m_segStart[i] < to[k]) {
            m_segStart[i] = from[k];
            break;
          }
        }
      }
    }
  }
  for (int i = 0; i < m_searched; ++i) {
    int end = g1;
    for (int k = 0; k < 9; ++k) {
      // Entries of -1 are unused. The facing ends at the first removed range that begins at or
      // below its top, provided this layer starts no higher; otherwise it runs to the top.
      if (from[k] != -1 && from[k] <= end) {
        end = from[k];
        break;
      }
    }
    if (end == -1) end = 102;
    bool within = false;
    for (int k = 0; k < 9; ++k) within = within || (m_segStart[i] <= end && end < to[k]);
    m_segEnd[i] = within ? end : g1;
  }
}

void TopDownSearch::FacingQuantities(int u) {
  COmvikApp& a = m_app;
  if (m_segStart[u] > 100) return;
  const double* x = a.m_gridX;
  const double* y = a.m_gridY[0];
  const double wu = a.m_facingUnitDepth;
  const double xM = ExitX(u) + x[std::clamp(a.m_toeGridIndex, 0, kSlots - 1)];
  const int g = std::clamp(m_segStart[u], 0, kSlots - 2);
  const int end = std::clamp(m_segEnd[u], 0, kSlots - 1);
  const bool none = m_segStart[u] == m_segEnd[u];
  double v = 0.0;
  if (!none && !(x[g] > xM)) {
    const double run = x[g + 1] - x[g];
    const double slope = run < 0.001 ? 0.0 : (y[g + 1] - y[g]) / run;
    if (x[g + 1] - wu > xM)
      v = wu * wu * slope / 2.0;
    else if (xM < x[g + 1])
      v = (wu + xM - (x[g + 1] - wu)) / 2.0 * m_heightAbove[u];
  }
  for (int t = g + 1; t <= end - 1 && !none && t + 1 < kSlots; ++t) {
    // lo and hi are the segment's ends moved forward by the unit depth. An exit between them cuts
    // a triangle, one beyond both a trapezoid, or a rectangle where the face is vertical.
    const double lo = x[t] - wu, hi = x[t + 1] - wu;
    const double rise = y[t + 1] - y[t], run = x[t + 1] - x[t];
    if (lo <= xM && xM < hi)
      v += run < 0.001 ? 0.0 : (xM - lo) * (xM - lo) * rise / run / 2.0;
    else if (lo <= xM && hi < xM)
      v += run < 0.001 ? (xM - lo) * rise : ((xM - lo) + (xM - hi)) / 2.0 * rise;
  }
  a.m_tdFacingVolumeAbove[u] = v;
  const double rv = v * a.m_facingUnitWeight;

  // The bottom unit rests on the foundation, and so does a unit past a gap in the facing.
  const bool foundation = u == 0 || (g > 0 && std::abs(g - m_segStart[u - 1]) > 1 && xM - x[g - 1] > wu);
  const double delta = foundation ? a.m_facingFrictionBF : a.m_facingFrictionBB;
  const double fsDelta = foundation ? a.m_facingFsFrictionBF : a.m_facingFsFrictionBB;
  const double ca = foundation ? a.m_facingAdhesionBF : a.m_facingAdhesionBB;
  const double fsCa = foundation ? a.m_facingFsAdhesionBF : a.m_facingFsAdhesionBB;
  const double kh = a.m_seismicChoice == SEISMIC_NO ? 0.0 : m_seismicAcceleration;
  // Factors of safety not above 0 cannot divide: that term resists nothing.
  double rh = fsDelta > 0.0 ? rv * std::tan(delta * DEGREES_TO_RADIANS) / fsDelta : 0.0;
  // Without weight above the joint, adhesion is dropped for the bottom unit and between units, but
  // kept for a unit past a gap.
  const bool dropAdhesion = rv < 0.0001 && (u == 0 || !foundation);
  if (!dropAdhesion && fsCa > 0.0) rh += ca / fsCa * wu;
  rh -= rv * m_verticalFactor * kh;
  m_facingRh = rh;
  if (u < 100) a.m_tdFacingRh[u] = rh;
}

double TopDownSearch::FacingTerm(int u) const {
  // Half the chord at the exit height times the resistance left by FacingQuantities for the same
  // layer, with the sign turned for the kernel.
  const double dy = ExitY(u) - m_circleYc;
  const double sq = m_circleRadius * m_circleRadius - dy * dy;
  const double hc = sq < 0.0 ? 0.0 : std::sqrt(sq);
  return -hc * m_facingRh;
}
