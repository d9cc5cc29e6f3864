/*
 * Marks a picture of the ground with numbered yellow discs and white verticals at its points, and
 * draws the diagonal arrow that points at the toe.
 */
#include "ui/GroundMarks.h"

#include "ui/DrawingFrame.h"

namespace {
CPoint P(double x, double y) { return CPoint(FramePx(x), FramePx(y)); }
}  // namespace

void DrawPredefinedPoints(CDC& dc, const GroundView& g, double bottom) {
  CPen yellowPen(PS_SOLID, 1, RGB(255, 255, 0));
  CBrush yellow(RGB(255, 255, 0));
  CPen* oldPen = dc.SelectObject(&yellowPen);
  CBrush* oldBrush = dc.SelectObject(&yellow);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(RGB(0, 0, 0));
  for (int i = 0; i < g.count; ++i) {
    const double x = g.X(i), y = g.Y(i);
    dc.Ellipse(FramePx(x - 3), FramePx(y - 3), FramePx(x + 3), FramePx(y + 3));
    dc.TextOut(FramePx(x + 7), FramePx(y + 5), CString::Formatted("%d", i + 1));
  }
  CPen white(PS_SOLID, 1, RGB(255, 255, 255));
  // The disc's pen needs no saving here: oldPen still holds the caller's, and selecting that at
  // the end frees both local pens before they are destroyed.
  dc.SelectObject(&white);
  for (int i = 0; i < g.count; ++i) {
    dc.MoveTo(P(g.X(i), g.Y(i)));
    dc.LineTo(P(g.X(i), bottom));
  }
  dc.SetTextColor(oldText);
  dc.SetBkMode(oldMode);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

void DrawToePointer(CDC& dc, double xt, double yt, double unit, double up) {
  // With up = -1 and unit = 1, v is 1 and the shaft starts 35 pixels left of and above the toe;
  // with up = 1, v is -1, so the tail's y is yt + 35, still above.
  const double u = unit, v = -up * unit;  // v: a screen pixel downwards
  dc.MoveTo(P(xt - 35 * u, yt - 35 * v));
  dc.LineTo(P(xt - 5 * u, yt - 5 * v));
  const CPoint head[3] = {P(xt - 12 * u, yt - 8 * v), P(xt - 3 * u, yt - 3 * v), P(xt - 8 * u, yt - 12 * v)};
  dc.Polyline(head, 3);
}
