// Pictures of the clusters dialog of the Top-Down search, drawn by code: a cluster of entry
// points between two abscissas (784) and one between two elevations (785), each on a sketch of
// a slope. Laid out on a canvas of 90 by 44 units and scaled into the control.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ButtonFaces.h"
#include "DC.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kGround = RGB(150, 110, 60);
constexpr COLORREF kPoint = RGB(189, 0, 0);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kGuide = RGB(0, 0, 160);

struct Canvas {
  Canvas(CDC& dc, const CRect& r) : dc(dc) {
    s = std::min(r.Width() / 90.0, r.Height() / 44.0);
    ox = r.left + (r.Width() - 90.0 * s) / 2.0;
    oy = r.top + (r.Height() - 44.0 * s) / 2.0;
    dc.FillSolidRect(r, kGrey);
    dc.SetBkMode(TRANSPARENT);
  }
  CPoint P(double x, double y) const {
    return CPoint(static_cast<int>(std::lround(ox + x * s)), static_cast<int>(std::lround(oy + y * s)));
  }
  // Ground: level in front, a face from (30, 34) to (54, 14), then the crest.
  static double Ground(double x) { return x <= 30 ? 34.0 : (x >= 54 ? 14.0 : 34.0 - (x - 30) * 20.0 / 24.0); }
  void Slope() {
    std::vector<CPoint> pts{P(2, 34), P(30, 34), P(54, 14), P(88, 14), P(88, 42), P(2, 42)};
    CPen pen(PS_SOLID, 1, kInk);
    CBrush fill(kGround);
    CPen* op = dc.SelectObject(&pen);
    CBrush* ob = dc.SelectObject(&fill);
    dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    dc.SelectObject(op);
    dc.SelectObject(ob);
  }
  void Dot(double x, double y) {
    CPen pen(PS_SOLID, 1, kPoint);
    CBrush fill(kPoint);
    CPen* op = dc.SelectObject(&pen);
    CBrush* ob = dc.SelectObject(&fill);
    const CPoint c = P(x, y);
    const int r = std::max(1, static_cast<int>(std::lround(s)));
    dc.Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    dc.SelectObject(op);
    dc.SelectObject(ob);
  }
  void Guide(double x1, double y1, double x2, double y2) {
    CPen pen(PS_DOT, 1, kGuide);
    CPen* op = dc.SelectObject(&pen);
    dc.MoveTo(P(x1, y1));
    dc.LineTo(P(x2, y2));
    dc.SelectObject(op);
  }
  void Text(double x, double y, const char* text) {
    CFont font;
    LOGFONT lf;
    lf.lfHeight = -std::max(7, static_cast<int>(std::lround(6.0 * s)));
    lf.lfFaceName = "MS Sans Serif";
    font.CreateFontIndirect(lf);
    CFont* of = dc.SelectObject(&font);
    dc.SetTextColor(kGuide);
    const CPoint p = P(x, y);
    dc.TextOut(p.x, p.y, text);
    dc.SelectObject(of);
  }
  CDC& dc;
  double s, ox, oy;
};

// Points spread between two abscissas on the crest.
void DrawClusterByAbscissas(CDC& dc, const CRect& r) {
  Canvas c(dc, r);
  c.Slope();
  for (double x : {60.0, 67.0, 74.0, 81.0}) c.Dot(x, Canvas::Ground(x));
  c.Guide(60, 14, 60, 4);
  c.Guide(81, 14, 81, 4);
  c.Text(55, 0, "X1");
  c.Text(77, 0, "X2");
}

// Points spread between two elevations on the face.
void DrawClusterByElevations(CDC& dc, const CRect& r) {
  Canvas c(dc, r);
  c.Slope();
  for (double y : {30.0, 26.0, 22.0, 18.0}) c.Dot(30 + (34 - y) * 24.0 / 20.0, y);
  c.Guide(4, 30, 34, 30);
  c.Guide(4, 18, 48, 18);
  c.Text(4, 30.5, "Y11");
  c.Text(4, 11.5, "Y12");
}

const PictureRegistrar kClusterByAbscissas("#784", DrawClusterByAbscissas);
const PictureRegistrar kClusterByElevations("#785", DrawClusterByElevations);

}  // namespace
