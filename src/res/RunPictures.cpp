// The picture of the rotational run dialog while it waits for the pointer to move: a slope with
// a trial circle and a pointer over it, drawn by code.
#include <algorithm>

#include "ButtonFaces.h"
#include "DC.h"

namespace {

void DrawRunWaiting(CDC& dc, const CRect& r) {
  const int w = r.Width(), h = r.Height();
  auto X = [&](double f) { return r.left + static_cast<int>(f * w); };
  auto Y = [&](double f) { return r.top + static_cast<int>(f * h); };
  dc.FillSolidRect(r, RGB(215, 230, 245));
  CPen none(PS_NULL, 1, 0);
  CBrush soil(RGB(180, 140, 80));
  CPen* op = dc.SelectObject(&none);
  CBrush* ob = dc.SelectObject(&soil);
  CPoint ground[6] = {{X(0), Y(0.85)}, {X(0.3), Y(0.85)}, {X(0.6), Y(0.35)}, {X(1), Y(0.35)}, {X(1), Y(1)}, {X(0), Y(1)}};
  dc.Polygon(ground, 6);
  CPen circle(PS_DASH, 1, RGB(200, 0, 0));
  dc.SelectObject(&circle);
  dc.SelectStockObject(NULL_BRUSH);
  // The arc runs from the crest down to the toe, below the slope face.
  dc.Arc(X(0.05), Y(-0.55), X(1.05), Y(0.9), X(0.85), Y(0.35), X(0.3), Y(0.85));
  CPen ink(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush white(RGB(255, 255, 255));
  dc.SelectObject(&ink);
  dc.SelectObject(&white);
  const int s = std::max(6, h / 4);
  const int px = X(0.62), py = Y(0.08);
  CPoint pointer[7] = {{px, py},
                       {px, py + s},
                       {px + s / 4, py + s * 3 / 4},
                       {px + s / 2, py + s * 5 / 4},
                       {px + s * 5 / 8, py + s * 9 / 8},
                       {px + s * 3 / 8, py + s * 5 / 8},
                       {px + s * 3 / 4, py + s * 5 / 8}};
  dc.Polygon(pointer, 7);
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

const PictureRegistrar kRunWaiting("#446", DrawRunWaiting);

}  // namespace
