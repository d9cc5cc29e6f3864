#include "ui/SlopeDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/SceneLoads.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kGridGrey = RGB(170, 170, 170);

// Number of points of the soil polygons; unused points repeat a corner.
constexpr int kSimplePolygonPoints = 30;
constexpr int kTierPolygonPoints = 100;

double Tan(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

void Line(CDC& dc, double x1, double y1, double x2, double y2) {
  dc.MoveTo(ToPixel(x1, y1));
  dc.LineTo(ToPixel(x2, y2));
}

void Polyline3(CDC& dc, double xa, double ya, double xb, double yb, double xc, double yc) {
  CPoint pts[3] = {ToPixel(xa, ya), ToPixel(xb, yb), ToPixel(xc, yc)};
  dc.Polyline(pts, 3);
}

// A filled circle of `radius` pixels in black, centred on (x, y).
void BlackDot(CDC& dc, int x, int y, int radius) {
  CPen pen(PS_SOLID, 1, kBlack);
  CBrush brush(kBlack);
  CPen* op = dc.SelectObject(&pen);
  CBrush* ob = dc.SelectObject(&brush);
  dc.Ellipse(x - radius, y - radius, x + radius, y + radius);
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

// Fills `pts` up to `total` points with copies of `fill` and draws the polygon.
void FilledPolygon(CDC& dc, std::vector<CPoint>& pts, int total, CPoint fill, COLORREF colour, COLORREF outline,
                   int hatch = -1) {
  while (static_cast<int>(pts.size()) < total) pts.push_back(fill);
  CPen pen(PS_SOLID, 1, outline);
  CBrush brush;
  if (hatch >= 0)
    brush.CreateHatchBrush(hatch, colour);
  else
    brush.CreateSolidBrush(colour);
  CPen* op = dc.SelectObject(&pen);
  CBrush* ob = dc.SelectObject(&brush);
  dc.Polygon(pts.data(), total);
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

}  // namespace

SlopeFramePixels FramePixels(const SlopeViewFrame& f, int width, int height) {
  SlopeFramePixels px;
  px.width = width;
  px.height = height;
  px.left = width * f.areaLeft;
  px.right = width * f.areaRight;
  px.top = height * f.areaTop;
  px.bottom = height * f.areaBottom;
  px.x0 = width * f.originX + f.shiftX;
  px.y0 = height * f.originY + f.shiftY;
  return px;
}

void ZoomViewIn(SlopeViewFrame& f) { f.zoom *= 1.1; }
void ZoomViewOut(SlopeViewFrame& f) { f.zoom /= 1.1; }

void FitView(SlopeViewFrame& f, const SlopeViewSteps& steps) {
  f.zoom = steps.fitZoom;
  f.shiftX = 0;
  f.shiftY = 0;
}

void MoveView(SlopeViewFrame& f, const SlopeViewSteps& steps, int dx, int dy) {
  f.shiftX += dx * steps.moveStep;
  f.shiftY += dy * steps.moveStep;
}

double SimplifiedScale(double zoom, double clientHeight, double slopeHeight) {
  if (!(slopeHeight > 0)) return 0;
  const double s = clientHeight / slopeHeight * 0.25 * zoom;
  return UsableScale(s) ? s : 0;
}

double TieredScale(double zoom, double clientHeight, double totalHeight) {
  if (!(totalHeight > 0)) return 0;
  const double s = zoom * clientHeight / totalHeight;
  return UsableScale(s) ? s : 0;
}

COLORREF SoilColour(const COmvikApp& app, int soil) {
  const COLORREF c = app.m_soilColour[soil];
  return RGB(app.GetColorComponent(1, c), app.GetColorComponent(2, c), app.GetColorComponent(3, c));
}

void DrawGridlines(CDC& dc, const SlopeFramePixels& px) {
  CPen pen(PS_SOLID, 1, kGridGrey);
  CPen* op = dc.SelectObject(&pen);
  const int columns = ToPixel((px.right - px.left) / 15);
  for (int k = 0; k < columns; ++k) Line(dc, px.left + 15 * k, px.bottom, px.left + 15 * k, px.top);
  const int rows = ToPixel((px.bottom - px.top) / 15);
  for (int k = 0; k < rows; ++k) Line(dc, px.left, px.top + 15 * k, px.right, px.top + 15 * k);
  dc.SelectObject(op);
}

void DrawHeightDimension(CDC& dc, double x0, double y0, double hp, double topExtensionX, const CString& label,
                         double labelY) {
  CPen pen(PS_SOLID, 1, kBlack);
  CPen* op = dc.SelectObject(&pen);
  Line(dc, x0 - 20, y0, x0 - 85, y0);
  Line(dc, topExtensionX, y0 - hp, x0 - 85, y0 - hp);
  Line(dc, x0 - 80, y0, x0 - 80, y0 - hp);
  Polyline3(dc, x0 - 76, y0 - 12, x0 - 80, y0, x0 - 84, y0 - 12);
  Polyline3(dc, x0 - 76, y0 - hp + 12, x0 - 80, y0 - hp, x0 - 84, y0 - hp + 12);
  dc.SelectObject(op);
  const COLORREF oldText = dc.SetTextColor(kBlack);
  dc.TextOut(ToPixel(x0 - 85), ToPixel(labelY), label);
  dc.SetTextColor(oldText);
}

CString ReadoutText(const char* axis, double value, const char* format, bool english) {
  CString text(axis);
  text += " = ";
  text += CString::Formatted(format, value);
  text += english ? " ft." : " m.";
  return text;
}

CString ReadoutNotAvailable(const char* axis) { return CString(axis) + " = N/A"; }

// --- Simplified geometry ---------------------------------------------------------------------

namespace {

// Screen lengths and points of the simplified slope for one paint.
struct SimplePoints {
  double s, hp, lp, ap, bp, up;
  double x0, y0;
  double cx, cy, dx, dy, ex, ey;  // crest C, end of crest D, top of backslope E
};

SimplePoints SimpleGeometry(const SimplifiedSlopeScene& sc, const SlopeFramePixels& px, double s) {
  SimplePoints p{};
  p.s = s;
  p.x0 = px.x0;
  p.y0 = px.y0;
  const double face = std::min(sc.faceAngle, 89.99999);
  p.hp = sc.height * s;
  p.lp = sc.height / Tan(face) * s;
  p.ap = sc.crestWidthA * s;
  p.bp = sc.crestWidthB * s;
  p.up = sc.crestWidthB * Tan(sc.backslopeAngle) * s;
  p.cx = p.x0 + p.lp;
  p.cy = p.y0 - p.hp;
  p.dx = p.x0 + p.lp + p.ap;
  p.dy = p.y0 - p.hp;
  p.ex = p.x0 + p.lp + p.ap + p.bp;
  p.ey = p.y0 - p.hp - p.up;
  return p;
}

// The scale of the simplified drawing, 0 when the values give none (a height or face angle of 0
// or less): then only the swatches and the gridlines are drawn.
double SimpleDrawingScale(const SimplifiedSlopeScene& sc, const SlopeViewFrame& frame, int height) {
  if (!(sc.faceAngle > 0)) return 0;
  return SimplifiedScale(frame.zoom, height, sc.height);
}

}  // namespace

void DrawSimplifiedSlope(CDC& dc, const COmvikApp& app, const SimplifiedSlopeScene& sc,
                         const SlopeViewFrame& frame, int width, int height) {
  const SlopeFramePixels px = FramePixels(frame, width, height);
  const double W = width, Hc = height;
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetTextColor(kBlue);
  dc.SetBkColor(kGrey);

  // 1. Colour swatches under the colour buttons.
  const double swatchX[3][2] = {{0.016, 0.1}, {0.1097, 0.1937}, {0.2075, 0.2915}};
  for (int k = 0; k < 3; ++k) {
    CBrush brush(SoilColour(app, k));
    dc.FillRect(CRect(ToPixel(swatchX[k][0] * W), ToPixel(0.635 * Hc), ToPixel(swatchX[k][1] * W), ToPixel(0.71 * Hc)),
                &brush);
  }

  const double s = SimpleDrawingScale(sc, frame, height);
  if (!UsableScale(s)) {
    if (frame.showGridlines) DrawGridlines(dc, px);
    dc.SelectObject(oldFont);
    return;
  }
  const SimplePoints p = SimpleGeometry(sc, px, s);
  const double x0 = p.x0, y0 = p.y0, hp = p.hp, lp = p.lp, ap = p.ap, bp = p.bp, up = p.up;
  const CPoint T = ToPixel(x0, y0);

  // 3. The ground in front of the toe falls away at the toe angle.
  const double tanAlpha = Tan(sc.toeAngle);
  double gx = px.left, gy = y0 + tanAlpha * (x0 - px.left);
  if (gy > px.bottom) {
    gx = sc.toeAngle >= 0.001 ? x0 - (px.bottom - y0) / tanAlpha : x0;
    gy = px.bottom;
  }
  const CPoint G = ToPixel(gx, gy);

  // 4. Water below the phreatic surface.
  const bool phreatic = app.m_waterOption == WATER_PHREATIC;
  double wx[10], wy[10];
  for (int k = 0; k < 10; ++k) {
    wx[k] = app.m_simplePhreaticX[k] * sc.lengthFactor * s;
    wy[k] = app.m_simplePhreaticY[k] * sc.lengthFactor * s;
  }
  if (phreatic) {
    dc.SetBkMode(TRANSPARENT);
    std::vector<CPoint> pts;
    const CPoint start = ToPixel(px.left, y0 - wy[0]);
    pts.push_back(start);
    for (int k = 0; k < 10; ++k) pts.push_back(ToPixel(x0 + wx[k], y0 - wy[k]));
    pts.push_back(ToPixel(px.right, y0 - wy[9]));
    pts.push_back(ToPixel(px.right, px.bottom));
    pts.push_back(ToPixel(px.left, px.bottom));
    pts.push_back(start);
    FilledPolygon(dc, pts, kSimplePolygonPoints, start, RGB(92, 161, 255), kBlue, HS_DIAGCROSS);
  }

  // 5. Slope body in the retained-soil colour.
  {
    std::vector<CPoint> pts = {T, ToPixel(p.cx, p.cy), ToPixel(p.dx, p.dy)};
    if (y0 - hp - up >= px.top) {
      pts.push_back(ToPixel(p.ex, p.ey));
      pts.push_back(ToPixel(px.right, y0 - hp - up));
    } else {
      const double rise = up > 0 ? up : 0.001;
      pts.push_back(ToPixel(x0 + lp + ap + bp * (y0 - hp - px.top) / rise, px.top));
      pts.push_back(ToPixel(px.right, px.top));
    }
    pts.push_back(ToPixel(px.right, px.bottom));
    pts.push_back(ToPixel(px.left, px.bottom));
    pts.push_back(G);
    pts.push_back(T);
    FilledPolygon(dc, pts, kSimplePolygonPoints, T, SoilColour(app, 1), RGB(255, 255, 0));
  }

  // 6. Foundation below the toe level.
  {
    std::vector<CPoint> pts = {T, ToPixel(px.right, y0), ToPixel(px.right, px.bottom), ToPixel(px.left, px.bottom), G,
                               T};
    FilledPolygon(dc, pts, kSimplePolygonPoints, T, SoilColour(app, 2), RGB(255, 255, 0));
  }

  // 7. Gridlines.
  if (frame.showGridlines) DrawGridlines(dc, px);

  // 8. Uniform surcharges.
  const OriginScaleMap map(x0, y0, s);
  const double factor = SurchargeArrowFactor(sc.surcharge);
  const double spacing = 0.014 * W;
  SurchargeStyle style;
  // Arrows right of the client area cannot be seen; stopping there keeps a huge width from
  // making the loop endless.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = W + spacing;
  style.lastArrow = 100000;
  DrawSimplifiedSurcharges(dc, map, style, sc.surcharge, factor, spacing,
                           SimplifiedLoadZones{x0 + lp, x0 + lp + ap, x0 + lp + ap + bp, px.right, y0 - hp, bp, up});

  // 9. Strip loads, their distance measured from the crest.
  if (sc.stripLoads == 1) {
    DrawStripCaption(dc, StripCaptionPlace{}, W, Hc);
    for (int k = 0; k < 3; ++k) {
      if (!(app.m_stripForce[k] * sc.lineLoadFactor > 0.001)) continue;
      const double dp = app.m_stripDistance[k] * sc.lengthFactor * s;
      const double wp = app.m_stripWidth[k] * sc.lengthFactor * s;
      const double ep = app.m_stripVerticalOffset[k] * sc.lengthFactor * s;
      const double x = x0 + lp + dp;
      double ground;
      if (dp <= ap)
        ground = y0 - hp;
      else if (dp < ap + bp)
        ground = bp < 0.0001 ? y0 - hp : y0 - hp - up / bp * (dp - ap);
      else
        ground = y0 - hp - up;
      DrawStripLoad(dc, map, StripStyle{}, k, x, ground + ep, wp / 2);
    }
  }

  // 10. Phreatic line.
  if (phreatic) {
    CPen pen(PS_SOLID, 3, kBlue);
    CPen* op = dc.SelectObject(&pen);
    std::vector<CPoint> pts;
    pts.push_back(ToPixel(px.left, y0 - wy[0]));
    for (int k = 0; k < 10; ++k) pts.push_back(ToPixel(x0 + wx[k], y0 - wy[k]));
    pts.push_back(ToPixel(px.right, y0 - wy[9]));
    dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    dc.SelectObject(op);
  }

  // 11. Tension crack: the ground surface from the crest until the crack, then parallel to it at
  // the crack depth.
  if (app.m_hasTensionCrack == 1) {
    const double c = app.m_crackMinDistance * sc.lengthFactor * s;
    const double t = app.m_crackDepth * sc.lengthFactor * s;
    const double xc = x0 + c;
    std::vector<CPoint> pts = {ToPixel(p.cx, p.cy)};
    auto add = [&](double x, double y) { pts.push_back(ToPixel(x, y)); };
    if (p.cx <= xc && xc < p.dx) {
      add(xc, y0 - hp);
      add(xc, y0 - hp + t);
      add(p.dx, y0 - hp + t);
    } else {
      add(p.dx, p.dy);
    }
    if (p.dx <= xc && xc < p.ex) {
      const double r = (c - lp - ap) * Tan(sc.backslopeAngle);
      add(xc, y0 - hp - r);
      add(xc, y0 - hp - r + t);
      add(p.ex, y0 - hp - up + t);
    } else if (xc >= p.ex) {
      add(p.ex, p.ey);
    } else {
      add(p.ex, y0 - hp - up + t);
    }
    if (p.ex <= xc && xc < px.right) {
      add(xc, y0 - hp - up);
      add(xc, y0 - hp - up + t);
      add(px.right, y0 - hp - up + t);
    } else if (xc > px.right) {
      add(px.right, y0 - hp - up);
    } else {
      add(px.right, y0 - hp - up + t);
    }
    CPen pen(PS_DASH, 1, RGB(189, 0, 0));
    CPen* op = dc.SelectObject(&pen);
    dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    dc.SelectObject(op);
  }

  // 12. Origin of the coordinates at the toe.
  {
    const COLORREF oldText = dc.SetTextColor(kBlack);
    dc.TextOut(ToPixel(x0 - 0.08 * W), ToPixel(y0 - 0.04 * Hc), CString("(X=0, Y=0)"));
    dc.SetTextColor(oldText);
    BlackDot(dc, T.x, T.y, 4);
  }

  // 13. Height dimension.
  DrawHeightDimension(dc, x0, y0, hp, p.cx - 20, CString("H"), y0 - hp / 2);
  dc.SelectObject(oldFont);
}

bool SimplifiedReadout(const SimplifiedSlopeScene& sc, const SlopeViewFrame& frame, int width, int height, CPoint pt,
                       double* x, double* y) {
  const SlopeFramePixels px = FramePixels(frame, width, height);
  const double s = SimplifiedScale(frame.zoom, height, sc.height);
  if (!px.Inside(pt) || !UsableScale(s)) return false;
  *x = (pt.x - px.x0) / s;
  *y = (px.y0 - pt.y) / s;
  return true;
}

// --- Tiered geometry -------------------------------------------------------------------------

double TieredSlopeScene::TotalHeight() const {
  double total = 0;
  for (int t = 0; t < std::clamp(tierCount, 0, MAX_TIERS); ++t) total += height[t];
  return total;
}

void DrawTieredSlope(CDC& dc, const COmvikApp& app, const TieredSlopeScene& sc, const SlopeViewFrame& frame,
                     int width, int height) {
  const SlopeFramePixels px = FramePixels(frame, width, height);
  const int tiers = std::clamp(sc.tierCount, 0, MAX_TIERS);
  const double total = sc.TotalHeight();
  const double s = TieredScale(frame.zoom, height, total);
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetTextColor(kBlack);
  dc.SetBkColor(kGrey);
  if (!UsableScale(s)) {
    // No tiers or no height: nothing to draw to scale.
    if (frame.showGridlines) DrawGridlines(dc, px);
    dc.SelectObject(oldFont);
    return;
  }

  const double x0 = px.x0, y0 = px.y0;
  // The lower-left corner stays with the unshifted toe.
  const CPoint Q = ToPixel(width * frame.originX - 90, height * frame.originY + 60);
  const int xE = Q.x + ToPixel(px.right - px.left);
  const double lt = sc.toeLength * s;
  const double dt = Tan(std::min(sc.toeAngle, 89.999)) * lt;
  const CPoint T = ToPixel(x0, y0);
  const CPoint toeStart[3] = {Q, CPoint(Q.x, ToPixel(y0 + dt)), ToPixel(x0 - lt, y0 + dt)};
  auto run = [&](int t) { return sc.height[t] / Tan(sc.faceAngle[t]); };

  // 1. Reinforced soil under the whole ground surface.
  {
    std::vector<CPoint> pts(toeStart, toeStart + 3);
    pts.push_back(T);
    CPoint prev = T;
    for (int t = 0; t < tiers; ++t) {
      prev = prev + CPoint(ToPixel(run(t) * s), -ToPixel(sc.height[t] * s));
      pts.push_back(prev);
      prev = prev + CPoint(ToPixel(sc.topOffset[t] * s), 0);
      pts.push_back(prev);
    }
    pts.push_back(CPoint(xE, prev.y));
    pts.push_back(CPoint(xE, Q.y));
    FilledPolygon(dc, pts, kTierPolygonPoints, Q, SoilColour(app, 0), kBlack);
  }

  // 2. Retained soil behind the back line.
  {
    std::vector<CPoint> pts(toeStart, toeStart + 3);
    pts.push_back(T);
    CPoint prev = ToPixel(x0 + sc.backBottom[0] * s, y0);
    pts.push_back(prev);
    for (int t = 0; t < tiers; ++t) {
      prev = prev + CPoint(ToPixel((run(t) - sc.backBottom[t] + sc.backTop[t]) * s), -ToPixel(sc.height[t] * s));
      pts.push_back(prev);
      if (t + 1 < tiers) prev = prev + CPoint(ToPixel((sc.topOffset[t] + sc.backBottom[t + 1] - sc.backTop[t]) * s), 0);
      pts.push_back(prev);
    }
    pts.push_back(CPoint(xE, prev.y));
    pts.push_back(CPoint(xE, Q.y));
    FilledPolygon(dc, pts, kTierPolygonPoints, Q, SoilColour(app, 1), kBlack);
  }

  // 3. Foundation below the toe level.
  {
    std::vector<CPoint> pts(toeStart, toeStart + 3);
    pts.push_back(T);
    pts.push_back(CPoint(xE, T.y));
    pts.push_back(CPoint(xE, Q.y));
    FilledPolygon(dc, pts, 6, Q, SoilColour(app, 2), kBlack);
  }

  // 4. Gridlines.
  if (frame.showGridlines) DrawGridlines(dc, px);

  // 5. Toe marker.
  BlackDot(dc, T.x, T.y, 3);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(ToPixel(x0 - 70), ToPixel(y0 - 50), CString("Toe point"));
  dc.SetBkMode(OPAQUE);
  {
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* op = dc.SelectObject(&pen);
    Line(dc, x0 - 35, y0 - 35, x0 - 5, y0 - 5);
    Polyline3(dc, x0 - 12, y0 - 8, x0 - 3, y0 - 3, x0 - 8, y0 - 12);
    dc.SelectObject(op);
  }

  // 6. Height dimension of the whole stack.
  const double hp = total * s;
  CString label = "H = " + CString::Formatted("%.1f", total) + (sc.english ? " ft." : " m.");
  DrawHeightDimension(dc, x0, y0, hp, x0 - 20, label, y0 - 0.6 * hp);
  dc.SelectObject(oldFont);
}

bool TieredReadout(const TieredSlopeScene& sc, const SlopeViewFrame& frame, int width, int height, CPoint pt,
                   double* x, double* y) {
  const SlopeFramePixels px = FramePixels(frame, width, height);
  const double s = TieredScale(frame.zoom, height, sc.TotalHeight());
  if (!px.Inside(pt) || !UsableScale(s)) return false;
  *x = (pt.x - px.x0) / s;
  *y = (px.y0 - pt.y) / s;
  return true;
}
