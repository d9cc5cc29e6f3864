/*
 * Draws facing units along a sloping face, either as hatched blocks or as a panel outline. The
 * project's extent and removal pairs feed a walk over the ground's segments, which hands each
 * segment's end points, already in device coordinates, and its rise in metres to the routine that
 * draws one stretch. Only the unit depth and height are multiplied by the style's scale, so that
 * scale must match the one that placed the points, or the blocks will not fill the face.
 */
#include "ui/FacingUnits.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/FacingExtent.h"
#include "app/OmvikApp.h"
#include "ui/DrawingFrame.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kFacingHatch = RGB(175, 97, 97);
// Units thinner than a pixel only repeat the hatch; past this many on one stretch the rest of
// the stack is left out, so a tiny unit height cannot hold up the paint.
constexpr double kMostUnits = 2000.0;

CPoint P(double x, double y) { return CPoint(FramePx(x), FramePx(y)); }

}  // namespace

FacingUnitStyle FacingUnitStyle::Of(const COmvikApp& app, double scale) {
  FacingUnitStyle s;
  s.facingType = app.m_facingType;
  s.unitDepth = app.m_facingUnitDepth;
  s.unitHeight = app.m_facingUnitHeight;
  s.designCode = app.m_designCode;
  s.scale = scale;
  return s;
}

double FacingUnitStyle::DepthPx() const {
  const double w = unitDepth * scale;
  return designCode == DESIGN_CODE_NCMA ? -w : w;
}

void DrawFacingUnits(CDC& dc, const FacingUnitStyle& style, double x1, double y1, double x2, double y2,
                     double rise) {
  const double w = style.DepthPx();
  CPen black(PS_SOLID, style.penWidth, kBlack);
  CPen* oldPen = dc.SelectObject(&black);
  // The rise is not tested on this branch, so panels are outlined on level and falling segments
  // too, where blocks are left out.
  if (style.facingType != FACING_BLOCKS) {
    const CPoint outline[5] = {P(x1, y1), P(x1 - w, y1), P(x2 - w, y2), P(x2, y2), P(x1, y1)};
    dc.Polyline(outline, 5);
    dc.SelectObject(oldPen);
    return;
  }
  const double hu = style.unitHeight;
  if (hu > 0.0 && rise > 0.0) {
    CBrush hatch(HS_DIAGCROSS, kFacingHatch);
    CBrush* oldBrush = dc.SelectObject(&hatch);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const double s = style.scale;
    const double dx = (x2 - x1) * hu / rise;
    const double whole = std::trunc(rise / hu);
    // A rise of 1.0 m with 0.4 m units gives two whole units and a rest of 0.2 m. A quotient that
    // rounds just below a whole number loses nothing: 0.6 / 0.2 truncates to 2, and the rest of
    // about 0.2 draws the third unit.
    const double rest = rise - whole * hu;
    const double up = style.yUp ? 1.0 : -1.0;
    auto unit = [&](int k, double heightPx) {
      // Each unit is placed from its index, not from the previous unit's pixels, so truncation to
      // whole pixels does not add up along the stack.
      const double xk = x1 + k * dx, yk = y1 + up * k * hu * s;
      const CPoint corners[5] = {P(xk, yk), P(xk - w, yk), P(xk - w, yk + up * heightPx), P(xk, yk + up * heightPx),
                                 P(xk, yk)};
      if (style.outlineFirst) dc.Polyline(corners, 5);
      dc.Polygon(corners, 4);
    };
    // The limit is applied while the count is still a double, since a tiny unit height can give a
    // quotient too large for an int.
    const int n = static_cast<int>(std::min(whole, kMostUnits));
    for (int k = 0; k < n; ++k) unit(k, hu * s);
    // The cut unit belongs on top of a complete stack; after a stack shortened by the limit it
    // would stand partway up the face.
    if (rest > 0.0001 && whole <= kMostUnits) unit(n, rest * s);
    dc.SetBkMode(oldMode);
    // The hatch brush is destroyed at the end of this block, so it must be out of the device
    // context by then; the same holds for the pen below.
    dc.SelectObject(oldBrush);
  }
  dc.SelectObject(oldPen);
}

void DrawFacingAlongGround(CDC& dc, const FacingUnitStyle& style, const GroundView& g, int firstPoint,
                           int segmentCount, const int (&removalFrom)[9], const int (&removalTo)[9]) {
  const bool blocks = style.facingType == FACING_BLOCKS;
  for (long long q = 0; q < segmentCount; ++q) {
    const long long p = firstPoint - 1LL + q;
    if (p + 1 >= g.count) break;  // every later segment lies further off the ground
    if (p < 0) {
      // The loop's increment follows: with firstPoint -2, q becomes 2, then 3, and p = -3 + 3 = 0.
      q = -firstPoint;  // on to the segment that starts at the first point of the ground
      continue;
    }
    const int i = static_cast<int>(p);
    DrawFacingUnits(dc, style, g.X(i), g.Y(i), g.X(i + 1), g.Y(i + 1), g.y[i + 1] - g.y[i]);
    if (!blocks) continue;
    for (int r = 0; r < 9; ++r) {
      // Matches when the segment just drawn ends at the pair's first point. A pair set to -1
      // cannot match, because a drawn segment ends at index 1 or higher.
      if (q != removalFrom[r] - static_cast<long long>(firstPoint)) continue;
      const long long to = removalTo[r] - static_cast<long long>(firstPoint);
      if (to < q && style.backwardRemovalEnds) return;
      // With firstPoint 3 and the pair 5 to 8, q = 2 has drawn 4 to 5; q becomes 5, the increment
      // makes it 6, and drawing resumes with 8 to 9. Later rows are tested against the moved q, so
      // a following pair 8 to 10 extends the jump to 10.
      q = std::max(q, to);
    }
  }
}

void DrawProjectFacing(CDC& dc, const COmvikApp& app, const GroundView& ground) {
  DrawProjectFacing(dc, app, ground, FacingUnitStyle::Of(app, ground.s));
}

void DrawProjectFacing(CDC& dc, const COmvikApp& app, const GroundView& ground, const FacingUnitStyle& style) {
  const FacingExtent e = GetFacingExtent(app);
  DrawFacingAlongGround(dc, style, ground, e.firstPoint, e.segmentCount, app.m_facingRemovalFrom,
                        app.m_facingRemovalTo);
}
