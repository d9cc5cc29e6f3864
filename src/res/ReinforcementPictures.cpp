// Pictures of the reinforcement dialogs, drawn by code: the markers of the reinforcement choice,
// the pointers to the grid numerals and to the QUESTION button, the formulas of the available
// tensile resistance and the sketch of reinforcement wrapped around the face.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ButtonFaces.h"
#include "DC.h"

namespace {

const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kBlue = RGB(0, 0, 160);

// A filled arrow in r pointing to the left (dir -1) or to the right (dir 1).
void FilledArrow(CDC& dc, const CRect& r, int dir, COLORREF colour) {
  dc.FillSolidRect(r, kGrey);
  const int h = r.Height(), w = r.Width();
  const int cy = r.top + h / 2;
  const int head = std::min(w / 2, h);
  const int shaft = std::max(2, h / 5);
  const int tipX = dir < 0 ? r.left + 1 : r.right - 2;
  const int baseX = tipX - dir * head;
  const int tailX = dir < 0 ? r.right - 2 : r.left + 1;
  CPoint pts[7] = {{tipX, cy},          {baseX, r.top + 1},    {baseX, cy - shaft}, {tailX, cy - shaft},
                   {tailX, cy + shaft}, {baseX, cy + shaft},   {baseX, r.bottom - 2}};
  CBrush brush(colour);
  CPen pen(PS_SOLID, 1, colour);
  CBrush* ob = dc.SelectObject(&brush);
  CPen* op = dc.SelectObject(&pen);
  dc.Polygon(pts, 7);
  dc.SelectObject(ob);
  dc.SelectObject(op);
}

void MarkerMultiple(CDC& dc, const CRect& r) { FilledArrow(dc, r, 1, kRed); }
void MarkerSingle(CDC& dc, const CRect& r) { FilledArrow(dc, r, 1, RGB(0, 128, 0)); }
void PointerLeft(CDC& dc, const CRect& r) { FilledArrow(dc, r, -1, kBlue); }
void PointerRight(CDC& dc, const CRect& r) { FilledArrow(dc, r, 1, kBlue); }

void Text(CDC& dc, int x, int y, const char* text, int heightPx, COLORREF colour = kInk) {
  CFont font;
  LOGFONT lf;
  lf.lfHeight = -heightPx;
  lf.lfFaceName = "Times New Roman";
  font.CreateFontIndirect(lf);
  CFont* of = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colour);
  dc.TextOut(x, y, CString(text));
  dc.SelectObject(of);
}

// A formula: the left part, then a fraction bar with its numerator and denominator.
void Formula(CDC& dc, const CRect& r, const char* left, const char* numerator, const char* denominator) {
  dc.FillSolidRect(r, RGB(255, 255, 255));
  // The font fits both the height and the width of the picture (a character is about half
  // the font height wide).
  const double chars = static_cast<double>(std::strlen(left) + std::strlen(denominator));
  const int byWidth = static_cast<int>((r.Width() - 16) / (0.48 * chars));
  const int h = std::max(6, std::min(r.Height() / 4, byWidth));
  const int mid = r.top + r.Height() / 2;
  const int x0 = r.left + 4;
  Text(dc, x0, mid - h / 2 - 1, left, h);
  const int fx = x0 + static_cast<int>(std::strlen(left)) * h * 9 / 20 + 4;
  Text(dc, fx, mid - h - 3, numerator, h);
  Text(dc, fx, mid + 2, denominator, h);
  CPen pen(PS_SOLID, 1, kInk);
  CPen* op = dc.SelectObject(&pen);
  dc.MoveTo(fx, mid);
  dc.LineTo(std::min(r.right - 4, fx + static_cast<int>(std::strlen(denominator)) * h * 9 / 20 + 4), mid);
  dc.SelectObject(op);
}

void GeoFormula(CDC& dc, const CRect& r) {
  Formula(dc, r, "T available =", "T ult \xc2\xb7 Rc", "RFid \xc2\xb7 RFd \xc2\xb7 RFc \xc2\xb7 RFa");
}

void MetalFormula(CDC& dc, const CRect& r) {
  Formula(dc, r, "T available =", "Fy \xc2\xb7 Ac \xc2\xb7 Rc", "RFy \xc2\xb7 b");
}

// Reinforcement wrapped around the face: embedded length L, the wrap up the face over Lsv and
// the re-embedment Lre back into the fill.
void WrappedFace(CDC& dc, const CRect& r) {
  dc.FillSolidRect(r, RGB(255, 255, 255));
  const double w = r.Width(), h = r.Height();
  auto X = [&](double f) { return r.left + static_cast<int>(f * w); };
  auto Y = [&](double f) { return r.top + static_cast<int>(f * h); };
  CBrush soil(RGB(222, 196, 140));
  CPen none(PS_SOLID, 1, RGB(160, 140, 110));
  CBrush* ob = dc.SelectObject(&soil);
  CPen* op = dc.SelectObject(&none);
  dc.Rectangle(X(0.22), Y(0.1), X(0.96), Y(0.9));
  dc.SelectObject(ob);
  CPen layer(PS_SOLID, 2, kRed);
  dc.SelectObject(&layer);
  for (double y : {0.7, 0.35}) {
    CPoint pts[5] = {{X(0.9), Y(y)}, {X(0.22), Y(y)}, {X(0.22), Y(y - 0.3)}, {X(0.5), Y(y - 0.3)}, {X(0.5), Y(y - 0.3)}};
    dc.Polyline(pts, 4);
  }
  dc.SelectObject(op);
  const int th = std::max(8, r.Height() / 10);
  Text(dc, X(0.55), Y(0.72), "L", th);
  Text(dc, X(0.02), Y(0.5), "Lsv", th);
  Text(dc, X(0.3), Y(0.3), "Lre", th);
}

const PictureRegistrar kMarkerMultiple("#540", MarkerMultiple);
const PictureRegistrar kMarkerSingle("#541", MarkerSingle);
const PictureRegistrar kPointerNumerals("#370", PointerLeft);
const PictureRegistrar kPointerQuestion("#371", PointerRight);
const PictureRegistrar kGeoFormula("#523", GeoFormula);
const PictureRegistrar kMetalFormula("#524", MetalFormula);
const PictureRegistrar kWrappedFace("#490", WrappedFace);

}  // namespace
