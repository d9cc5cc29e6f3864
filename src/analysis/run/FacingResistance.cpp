// Horizontal resistance of the stacked facing units above the level of the first exit point,
// and its moment about the trial circle's centre: between two units when the circle leaves the
// ground above the toe level, between the bottom unit and the foundation at the toe level.
#include <algorithm>
#include <cmath>

#include "analysis/run/RotationalRun.h"
#include "app/FacingExtent.h"
#include "app/OmvikApp.h"

namespace {

struct FacingPoint {
  double x, y;
};

}  // namespace

// The facing area above the level and whether the level lies within the facing: both depend on
// the first exit point only, so they are found once per run.
void RotationalRun::PrepareFacing() {
  const COmvikApp& a = m_app;
  m_facingWithin = false;
  m_facingWeight = 0.0;
  if (a.m_facingOn != 1) return;
  const double wu = a.m_facingUnitDepth;
  const double hu = a.m_facingUnitHeight;
  const double xl = m_exitFromX;
  double area = 0.0;

  if (Simplified()) {
    const double beta = a.m_slopeAngle * DEGREES_TO_RADIANS;
    const double yl = std::tan(beta) * xl;
    m_facingWithin = (yl > 0.0 || xl >= 0.0) && yl < a.m_slopeHeight;
    const double o = std::tan(beta) * wu;
    const double h = a.m_slopeHeight - yl;
    // h > 0 within the facing, so o > 0 whenever the first form divides by it.
    if (h <= o && o > 0.0)
      area = ((o - h) * wu / o + wu) / 2.0 * h;
    else
      area = wu * o / 2.0;
  } else {
    constexpr int kSlots = 150;
    const int n = std::clamp(a.m_gridPointCount, 1, kSlots);
    const int t = std::clamp(a.m_toeGridIndex, 0, n - 1);
    const double xt = a.m_gridX[t];
    const double yt = a.m_gridY[0][t];
    const double yl = GroundElevationAt(xl + xt) - yt;
    auto point = [&](int i) { return FacingPoint{a.m_gridX[i] - xt, a.m_gridY[0][i] - yt}; };
    // The facing's grid points, kept on the grid.
    const FacingExtent extent = GetFacingExtent(a);
    const int i0 = std::clamp(extent.FirstGridIndex(), 0, n - 1);
    const int i1 = std::clamp(i0 + extent.segmentCount, i0, n - 1);
    const FacingPoint p0 = point(i0);
    const FacingPoint p1 = point(i1);
    const bool below = yl <= p0.y && xl < p0.x;
    const bool aboveAll = yl >= p1.y && xl > p1.x;
    m_facingWithin = !below && !aboveAll;

    bool removed = false;
    for (int k = 0; k < 9; ++k) {
      const int from = a.m_facingRemovalFrom[k];
      const int to = a.m_facingRemovalTo[k];
      if (from < 0 || to < 0 || from >= n || to >= n) continue;
      const FacingPoint pf = point(from);
      const FacingPoint pt = point(to);
      if (pf.y <= yl && yl <= pt.y && pf.x <= xl && xl < pt.x) {
        removed = true;
        break;
      }
    }

    double w = wu;
    for (int i = i0; i < i1; ++i) {
      if (removed || below || aboveAll) break;
      const FacingPoint pi = point(i);
      const FacingPoint pn = point(i + 1);
      if (yl >= pi.y && xl > pi.x && yl >= pn.y && xl >= pn.x) continue;  // below the level
      const bool cuts = yl >= pi.y && xl > pi.x && yl <= pn.y && xl < pn.x;
      const double h = cuts ? pn.y - yl : pn.y - pi.y;
      const double dy = std::max(pn.y - pi.y, 0.00001);
      const double dx = pn.x - pi.x;
      // A vertical segment is as steep as a segment gets.
      const double s = dx != 0.0 ? (pn.y - pi.y) / dx : (pn.y >= pi.y ? HUGE_VAL : -HUGE_VAL);
      const double e = h * dx / dy;
      const double wNext = w - e;
      const bool flatter = wu > 0.0 ? hu / wu > s : false;
      if (flatter || (pn.x - xl > wu && std::fabs(yl - pn.y) < 0.0001)) break;
      if (wNext < 0.0) {
        area += w * (w * dy / std::max(dx, 0.00001)) / 2.0;
        break;
      }
      area += (wNext + w) / 2.0 * h;
      w = wNext;
    }
  }
  m_facingWeight = area * a.m_facingUnitWeight;
}

void RotationalRun::FacingTerms(double& blockOnBlock, double& blockOnFoundation) {
  COmvikApp& a = m_app;
  blockOnBlock = 0.0;
  blockOnFoundation = 0.0;
  if (a.m_facingOn != 1 || !m_facingWithin) return;
  const double wf = m_facingWeight;
  const double arm = m_circleYc - m_circleExitY;
  const bool betweenUnits = std::fabs(m_circleExitY) >= 0.1;
  const double adhesion = betweenUnits ? a.m_facingAdhesionBB : a.m_facingAdhesionBF;
  const double friction = betweenUnits ? a.m_facingFrictionBB : a.m_facingFrictionBF;
  const double fsAdhesion = betweenUnits ? a.m_facingFsAdhesionBB : a.m_facingFsAdhesionBF;
  const double fsFriction = betweenUnits ? a.m_facingFsFrictionBB : a.m_facingFsFrictionBF;
  // A factor of safety of 0 leaves that part of the resistance out instead of dividing by it.
  double c = fsAdhesion > 0.0 ? adhesion / fsAdhesion : 0.0;
  const double f = fsFriction > 0.0 ? std::tan(friction * DEGREES_TO_RADIANS) / fsFriction : 0.0;
  if (wf < 0.0001) c = 0.0;
  const double rh =
      c * a.m_facingUnitDepth + wf * f - wf * m_verticalFactor * m_seismicAcceleration;
  if (betweenUnits)
    blockOnBlock = -arm * rh;
  else
    blockOnFoundation = -arm * rh;
  a.m_tdFacingRh[0] = rh;
}
