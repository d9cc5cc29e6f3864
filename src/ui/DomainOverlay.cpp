/*
 * Draws the overlay of a search-domain picture and holds the pixel, circle and grid arithmetic
 * behind it. Positions in metres go through a DomainMapping and then DomainPx, while the interval
 * marker and the grid take pixels directly. For the fan of trial circles, DrawTrialCircles takes
 * its step from TrialCircleAngleStep and its stop from TrialCircleLowestAngle, then hands each
 * circle it keeps to DrawTrialArc.
 */
#include "ui/DomainOverlay.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/SceneReinforcement.h"
#include "ui/SlopeDrawing.h"

// A NaN scale fails s > 0.0 by itself; the isfinite test on s is there for infinity.
bool DomainMapping::Valid() const { return s > 0.0 && std::isfinite(s) && std::isfinite(x0) && std::isfinite(y0); }

// The clamp must come before the cast, since converting a double outside the range of int is
// undefined. NaN fails both comparisons and gives 0.
int DomainPx(double v) {
  if (!std::isfinite(v)) return v > 0 ? 1000000 : (v < 0 ? -1000000 : 0);
  return static_cast<int>(std::clamp(v, -1000000.0, 1000000.0));
}

CPoint DomainMapping::P(double x, double y) const { return CPoint(DomainPx(X(x)), DomainPx(Y(y))); }

namespace {

void DrawDots(CDC& dc, const DomainMapping& map, const std::vector<DomainPoint>& pts, COLORREF pen, COLORREF fill) {
  CPen p(PS_SOLID, 1, pen);
  CBrush b(fill);
  CPen* oldPen = dc.SelectObject(&p);
  CBrush* oldBrush = dc.SelectObject(&b);
  for (const DomainPoint& pt : pts) {
    const double px = map.X(pt.x), py = map.Y(pt.y);
    dc.Ellipse(DomainPx(px - 2), DomainPx(py - 2), DomainPx(px + 2), DomainPx(py + 2));
  }
  // The old objects go back before p and b are destroyed at the end of the scope, because GDI does
  // not delete an object still selected in a device context.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

}  // namespace

void DrawStartPoints(CDC& dc, const DomainMapping& map, const std::vector<DomainPoint>& pts) {
  DrawDots(dc, map, pts, RGB(255, 0, 0), RGB(189, 0, 0));
}

void DrawExitPoints(CDC& dc, const DomainMapping& map, const std::vector<DomainPoint>& pts) {
  DrawDots(dc, map, pts, RGB(0, 0, 255), RGB(0, 0, 255));
}

// The ground of the domain pictures.
constexpr COLORREF kDomainPictureGrey = RGB(192, 192, 192);

void DrawIntervalMarker(CDC& dc, double px, double py, bool pointsRight, const CString& label, COLORREF labelColour) {
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush brush(RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Ellipse(DomainPx(px - 2), DomainPx(py - 2), DomainPx(px + 2), DomainPx(py + 2));
  const double dir = pointsRight ? 1.0 : -1.0;
  dc.MoveTo(DomainPx(px), DomainPx(py));
  dc.LineTo(DomainPx(px + dir * 20), DomainPx(py));
  dc.MoveTo(DomainPx(px + dir * 20), DomainPx(py));
  dc.LineTo(DomainPx(px + dir * 12), DomainPx(py + 4));
  dc.MoveTo(DomainPx(px + dir * 20), DomainPx(py));
  dc.LineTo(DomainPx(px + dir * 12), DomainPx(py - 4));
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  const COLORREF oldText = dc.SetTextColor(labelColour);
  // The label stands above the arrow's tail, beside the point: a point on an axis (the toe) keeps
  // it clear of the axis line. It stands on the picture's grey, so that the ground, water and
  // reinforcement lines it lies on do not run through its letters.
  const double width = dc.GetTextExtent(label).cx;
  const int oldMode = dc.SetBkMode(OPAQUE);
  const COLORREF oldBack = dc.SetBkColor(kDomainPictureGrey);
  // With the arrow pointing right the label ends 4 pixels left of the point: px = 100 and a 30
  // pixel label start the text at 66.
  dc.TextOut(DomainPx(pointsRight ? px - 4 - width : px + 4), DomainPx(py - 18), label);
  dc.SetBkColor(oldBack);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldText);
}

// Start (10, 10), exit (0, 0) and theta 0 give den = 20 and radius = 200 / 20 = 10, with the
// centre at (0, 10), 10 from both points.
DomainCircle DomainTrialCircle(double xs, double ys, double xe, double ye, double theta) {
  const double t = theta * DEGREES_TO_RADIANS;
  const double dx = xs - xe, dy = ys - ye;
  double den = 2.0 * (dx * std::sin(t) + dy * std::cos(t));
  if (std::fabs(den) < 0.00001) den = 0.00001;
  DomainCircle c;
  c.radius = (dx * dx + dy * dy) / den;
  c.yc = ye + c.radius * std::cos(t);
  // This equals xe + radius * sin(t), because yc - ye is radius * cos(t).
  c.xc = xe - ye * std::tan(t) + c.yc * std::tan(t);
  c.startY = ys;
  c.exitY = ye;
  return c;
}

int TrialCircleAngleStep(long long pairs) {
  if (pairs < 100) return 1;
  if (pairs < 300) return 2;
  if (pairs < 600) return 5;
  if (pairs < 900) return 9;
  return 12;
}

// For a chord rising 10 over 10, alpha is just under 45 and the result is -44, so the fan's last
// angle is -43 at a step of 1. A chord falling at 45 degrees gives 45, and the fan is empty. The
// negated comparison also sends NaN to -89.
int TrialCircleLowestAngle(double xs, double ys, double xe, double ye) {
  const double alpha = std::atan((ys - ye) / ((xs - xe) + 0.00001)) / DEGREES_TO_RADIANS;
  const double lowest = -std::trunc(alpha - 0.5);
  if (!(lowest >= -89.0)) return -89;
  return static_cast<int>(lowest);
}

void DrawTrialArc(CDC& dc, const DomainMapping& map, const DomainCircle& c, double xs, double xe) {
  CPen pen(PS_SOLID, 1, xe < 0.0 ? RGB(0, 0, 0) : RGB(255, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  const double r = c.radius;
  // The first four values are the circle's bounding box, with yc + r as its top because the
  // mapping turns y over. The last two points are where the arc starts and ends; swapping them
  // would draw the other part of the circle.
  dc.Arc(DomainPx(map.X(c.xc - r)), DomainPx(map.Y(c.yc + r)), DomainPx(map.X(c.xc + r)), DomainPx(map.Y(c.yc - r)),
         DomainPx(map.X(xe)), DomainPx(map.Y(c.exitY)), DomainPx(map.X(xs)), DomainPx(map.Y(c.startY)));
  dc.SelectObject(old);
}

void DrawExclusionZone(CDC& dc, const DomainMapping& map, const COmvikApp& app) {
  if (app.m_exclusionZoneGlobalUsed != 1) return;
  DrawExclusionZoneShape(dc, SceneMapOf<DomainMapping>(map), app.m_exclusionZoneGlobalX, app.m_exclusionZoneGlobalY,
                         ExclusionZoneStyle());
}

void DrawExclusionZone2P(CDC& dc, const DomainMapping& map, const COmvikApp& app) {
  if (app.m_exclusionZone2PUsed != EXCLUSION_ZONE_YES) return;
  DrawExclusionZoneShape(dc, SceneMapOf<DomainMapping>(map), app.m_exclusionZone2PX, app.m_exclusionZone2PY,
                         ExclusionZoneStyle());
}

void DrawDomainGrid(CDC& dc, double left, double top, double right, double bottom, int step, bool truncateTop) {
  if (step <= 0) return;
  const double t = truncateTop ? std::trunc(top) : top;
  CPen pen(PS_SOLID, 1, RGB(170, 170, 170));
  CPen* old = dc.SelectObject(&pen);
  // Spans are cut to whole steps: a width of 105 with step 10 gives ten lines, at offsets 0 to 90.
  // A reversed frame gives none, and the upper bound limits the loop.
  const double spanX = std::clamp((right - left) / step, 0.0, 10000.0);
  const double spanY = std::clamp((bottom - t) / step, 0.0, 10000.0);
  const int nx = static_cast<int>(spanX), ny = static_cast<int>(spanY);
  for (int i = 0; i < nx; ++i) {
    dc.MoveTo(DomainPx(left + step * i), DomainPx(bottom));
    dc.LineTo(DomainPx(left + step * i), DomainPx(t));
  }
  for (int i = 0; i < ny; ++i) {
    dc.MoveTo(DomainPx(left), DomainPx(t + step * i));
    dc.LineTo(DomainPx(right), DomainPx(t + step * i));
  }
  dc.SelectObject(old);
}

// The direction of the drag does not matter: 170 pixels up or down give a factor of 2.
double ZoomInFactor(int pressY, int releaseY) {
  const double dy = std::fabs(static_cast<double>(pressY) - static_cast<double>(releaseY));
  return dy > 0.00001 ? 340.0 / dy : 1.1;
}

CString DomainReadout(const char* axis, double value, bool english, int decimals) {
  return ReadoutText(axis, value, decimals == 1 ? "%.1f" : "%.2f", english);
}

