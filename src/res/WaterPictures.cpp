// Face of the picture button that arms adding a point by a click in the drawing: a raised grey
// button with a point under a cross-hair and a plus sign (our own artwork).
#include <algorithm>

#include "ButtonFaces.h"
#include "DC.h"

namespace {

void PointAddFace(CDC& dc, const CRect& r) {
  dc.FillSolidRect(r, RGB(192, 192, 192));
  CPen light(PS_SOLID, 1, RGB(255, 255, 255));
  CPen dark(PS_SOLID, 1, RGB(96, 96, 96));
  CPen* old = dc.SelectObject(&light);
  dc.MoveTo(r.left, r.bottom - 1);
  dc.LineTo(r.left, r.top);
  dc.LineTo(r.right - 1, r.top);
  dc.SelectObject(&dark);
  dc.LineTo(r.right - 1, r.bottom - 1);
  dc.LineTo(r.left, r.bottom - 1);

  const int cx = r.left + r.Width() * 2 / 5, cy = r.top + r.Height() / 2;
  const int arm = std::max(3, std::min(r.Width(), r.Height()) / 3);
  CPen hair(PS_SOLID, 1, RGB(0, 0, 0));
  dc.SelectObject(&hair);
  dc.MoveTo(cx - arm, cy);
  dc.LineTo(cx + arm + 1, cy);
  dc.MoveTo(cx, cy - arm);
  dc.LineTo(cx, cy + arm + 1);
  CBrush dot(RGB(0, 0, 255));
  CBrush* ob = dc.SelectObject(&dot);
  dc.Ellipse(cx - 3, cy - 3, cx + 4, cy + 4);
  dc.SelectObject(ob);

  CPen plus(PS_SOLID, 2, RGB(0, 128, 0));
  dc.SelectObject(&plus);
  const int px = r.right - r.Width() / 5, py = r.top + r.Height() / 3, p = std::max(2, r.Height() / 6);
  dc.MoveTo(px - p, py);
  dc.LineTo(px + p, py);
  dc.MoveTo(px, py - p);
  dc.LineTo(px, py + p);
  dc.SelectObject(old);
}

const PictureRegistrar kPointAdd("POINT_A", PointAddFace);

}  // namespace
