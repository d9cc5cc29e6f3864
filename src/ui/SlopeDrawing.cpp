/*
 * Paints two kinds of slope cross-section, simplified and tiered, into a device context and turns
 * a mouse position back into slope coordinates. The view frame and client size first become pixel
 * edges and a toe position through FramePixels, and a scale function then gives the pixels per
 * unit of length. Drawing and readout go through the same two steps, so the coordinates shown
 * agree with the picture. A scale of 0 means that the values cannot be drawn to scale; the
 * drawings then stop early and the readouts return false. Zoom and shift live in the caller's
 * frame, which the small view functions change between paints. Within a drawing the order of the
 * steps matters, because later soil zones paint over earlier ones.
 */
#include "ui/SlopeDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/SceneGround.h"
#include "ui/SceneLoads.h"
#include "ui/SceneWater.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kGridGrey = RGB(170, 170, 170);

// Number of points of the soil polygons; unused points repeat a corner.
constexpr int kSimplePolygonPoints = 30;
// A tier adds two points to a soil zone. The retained zone is the longest, with 7 + 2 x tiers
// points, so three tiers need 13.
constexpr int kTierPolygonPoints = 100;

double Tan(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

void Line(CDC& dc, double x1, double y1, double x2, double y2) {
  dc.MoveTo(ToPixel(x1, y1));
  dc.LineTo(ToPixel(x2, y2));
}

}  // namespace

// Leaves the toe position x0, y0 as the struct initialises it; FramePixels adds it for the
// drawings.
SlopeFramePixels AreaPixels(double width, double height, double left, double right, double top, double bottom) {
  SlopeFramePixels px;
  px.width = width;
  px.height = height;
  px.left = left;
  px.right = right;
  px.top = top;
  px.bottom = bottom;
  return px;
}

// The edges are fractions of the client area and stay put when the view is moved; the shift, in
// pixels, is added to the toe alone. With a width of 800, originX 0.25 and shiftX 30 the toe is at
// x = 230.
SlopeFramePixels FramePixels(const SlopeViewFrame& f, int width, int height) {
  SlopeFramePixels px = AreaPixels(width, height, width * f.areaLeft, width * f.areaRight, height * f.areaTop,
                                   height * f.areaBottom);
  px.x0 = width * f.originX + f.shiftX;
  px.y0 = height * f.originY + f.shiftY;
  return px;
}

// Zoom changes by a factor, so one step in and one step out cancel apart from rounding: 1 becomes
// 1.1, then 1 again. No limit is set here; the scale functions turn an unusable result into 0.
void ZoomViewIn(SlopeViewFrame& f) { f.zoom *= 1.1; }
void ZoomViewOut(SlopeViewFrame& f) { f.zoom /= 1.1; }

// Nothing is measured here. The scale functions already divide by the slope's height, so one fixed
// zoom suits slopes of different heights.
void FitView(SlopeViewFrame& f, const SlopeViewSteps& steps) {
  f.zoom = steps.fitZoom;
  f.shiftX = 0;
  f.shiftY = 0;
}

// dx and dy count steps, not pixels. Pixel y grows downward, so a positive dy moves the picture
// down.
void MoveView(SlopeViewFrame& f, const SlopeViewSteps& steps, int dx, int dy) {
  f.shiftX += dx * steps.moveStep;
  f.shiftY += dy * steps.moveStep;
}

// At zoom 1 the slope takes a quarter of the client height: 600 pixels and a height of 10 give 15
// pixels per unit. The negated comparison also turns away a NaN height, which "slopeHeight <= 0"
// would let through.
double SimplifiedScale(double zoom, double clientHeight, double slopeHeight) {
  if (!(slopeHeight > 0)) return 0;
  const double s = clientHeight / slopeHeight * 0.25 * zoom;
  return UsableScale(s) ? s : 0;
}

// Unlike SimplifiedScale there is no factor of 0.25, so zoom is itself the share of the client
// height that the stack takes: zoom 0.25, 600 pixels and a total of 20 give 7.5 pixels per unit.
double TieredScale(double zoom, double clientHeight, double totalHeight) {
  if (!(totalHeight > 0)) return 0;
  const double s = zoom * clientHeight / totalHeight;
  return UsableScale(s) ? s : 0;
}

// The spacing is a fixed 15 pixels and does not follow the zoom. Lines start at the left and top
// edges; a frame 450 pixels wide gets 30 columns, at offsets 0 to 435, and none on the right edge
// itself. The old pen is selected again before the local one is destroyed.
void DrawGridlines(CDC& dc, const SlopeFramePixels& px) {
  CPen pen(PS_SOLID, 1, kGridGrey);
  CPen* op = dc.SelectObject(&pen);
  const int columns = ToPixel((px.right - px.left) / 15);
  for (int k = 0; k < columns; ++k) Line(dc, px.left + 15 * k, px.bottom, px.left + 15 * k, px.top);
  const int rows = ToPixel((px.bottom - px.top) / 15);
  for (int k = 0; k < rows; ++k) Line(dc, px.left, px.top + 15 * k, px.right, px.top + 15 * k);
  dc.SelectObject(op);
}

namespace {

// The height dimension of the input drawings, its label written in black beside its line, its
// top at labelY; the frame's left edge at `left`.
void HeightDimension(CDC& dc, double x0, double y0, double hp, double topExtensionX, const CString& label,
                     double labelY, double left) {
  const HeightDimensionStyle style;
  DrawHeightDimension(dc, DeviceScene(), x0, y0, y0 - hp, topExtensionX, style);
  const COLORREF oldText = dc.SetTextColor(kBlack);
  // Takes its x from the same style object as the dimension line, so that a changed offset moves
  // both together.
  DrawHeightLabel(dc, x0 - style.line, labelY, label, left);
  dc.SetTextColor(oldText);
}

}  // namespace

// The format must take exactly one double. Axis "X", value 3.25 and "%.2f" give "X = 3.25 m.".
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
  // The scale s, then pixel lengths: height, horizontal run of the face, crest width, and width
  // and rise of the backslope.
  double s, hp, lp, ap, bp, up;
  double x0, y0;
  double cx, cy, dx, dy, ex, ey;  // crest C, end of crest D, top of backslope E
};

SimplePoints SimpleGeometry(const SimplifiedSlopeScene& sc, const SlopeFramePixels& px, double s) {
  SimplePoints p{};
  p.s = s;
  p.x0 = px.x0;
  p.y0 = px.y0;
  // Past 90 degrees the tangent turns negative and the crest would fall in front of the toe. The
  // cap keeps the run tiny but positive.
  const double face = std::min(sc.faceAngle, 89.99999);
  p.hp = sc.height * s;
  // A height of 10 at 45 degrees and 15 pixels per unit gives a run of 150 pixels. The angle must
  // be above 0, which SimpleDrawingScale checks beforehand.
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
  // A face angle of 0 would make SimpleGeometry divide by a zero tangent.
  if (!(sc.faceAngle > 0)) return 0;
  return SimplifiedScale(frame.zoom, height, sc.height);
}

// The simplified slope's world points (from the toe, in metres) as this drawing places them.
class SimpleWaterMap final : public SceneMap {
 public:
  // The scale is in pixels per display unit while the points are in metres, so both factors are
  // needed: 2 m at a length factor of 3.28084 and 15 pixels per foot is about 98 pixels.
  SimpleWaterMap(double x0, double y0, double lengthFactor, double s) : m_x0(x0), m_y0(y0), m_f(lengthFactor), m_s(s) {}
  double X(double x) const override { return m_x0 + x * m_f * m_s; }
  double Y(double y) const override { return m_y0 - y * m_f * m_s; }

 private:
  double m_x0, m_y0, m_f, m_s;
};

}  // namespace

void DrawSimplifiedSlope(CDC& dc, const COmvikApp& app, const SimplifiedSlopeScene& sc,
                         const SlopeViewFrame& frame, int width, int height) {
  const SlopeFramePixels px = FramePixels(frame, width, height);
  const double W = width, Hc = height;
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  // The font is a local object, so both ways out of the function must select the old one again
  // before it is destroyed.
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
  // Created after the swatches, which are placed by the client area and not by the frame, so the
  // clip does not cut them.
  const FrameClip clip(dc, ToPixelRect(px.left, px.top, px.right, px.bottom));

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
  const CPoint G = ToeSlopeCorner(x0, y0, px.left, px.bottom, sc.toeAngle);

  // 4. Water below the phreatic surface.
  const SimpleWaterMap water(x0, y0, sc.lengthFactor, s);
  // The hatch comes before the soil zones, so that their fills cover the part of it lying over
  // ground.
  const WaterEdges waterEdges{px.left, px.right, px.bottom};
  if (app.m_waterOption == WATER_PHREATIC) {
    WaterHatchStyle hatch;
    hatch.closing = HatchClosing::BackToFirstPoint;
    hatch.padTo = kSimplePolygonPoints;
    DrawWaterHatch(dc, water, {app.m_simplePhreaticX, app.m_simplePhreaticY, 10}, waterEdges, hatch);
  }

  // 5. Slope body in the retained-soil colour.
  {
    std::vector<CPoint> pts = {T, ToPixel(p.cx, p.cy), ToPixel(p.dx, p.dy)};
    // If the top of the backslope is above the frame, the outline is cut where the backslope meets
    // the top edge. With the crest 60 pixels below that edge, a rise of 120 and a width of 200,
    // the cut lies 100 pixels past the end of the crest. The 0.001 avoids a division by zero on a
    // level backslope.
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
    DrawSoilZone(dc, pts, SoilColour(app, 1), SoilZoneStyle{RGB(255, 255, 0), 1, kSimplePolygonPoints});
  }

  // 6. Foundation below the toe level.
  {
    std::vector<CPoint> pts = {T, ToPixel(px.right, y0), ToPixel(px.right, px.bottom), ToPixel(px.left, px.bottom), G,
                               T};
    DrawSoilZone(dc, pts, SoilColour(app, 2), SoilZoneStyle{RGB(255, 255, 0), 1, kSimplePolygonPoints});
  }

  // 7. Gridlines.
  if (frame.showGridlines) DrawGridlines(dc, px);

  // 8. Uniform surcharges.
  const OriginScaleScene map(x0, y0, s);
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
      // Written as a negation so that a NaN force is skipped as well.
      if (!(app.m_stripForce[k] * sc.lineLoadFactor > 0.001)) continue;
      const double dp = app.m_stripDistance[k] * sc.lengthFactor * s;
      const double wp = app.m_stripWidth[k] * sc.lengthFactor * s;
      const double ep = app.m_stripVerticalOffset[k] * sc.lengthFactor * s;
      const double x = x0 + lp + dp;
      double ground;
      // Finds the ground height at the strip's centre: level on the crest, interpolated on the
      // backslope, level again behind it. With ap 50, bp 100, up 20 and dp 100 the ground is 10
      // pixels above the crest. The test on bp avoids dividing by a width of almost nothing.
      if (dp <= ap)
        ground = y0 - hp;
      else if (dp < ap + bp)
        ground = bp < 0.0001 ? y0 - hp : y0 - hp - up / bp * (dp - ap);
      else
        ground = y0 - hp - up;
      // Pixel y grows downward, so a positive vertical offset puts the load below the ground
      // surface.
      DrawStripLoad(dc, map, StripStyle{}, k, x, ground + ep, wp / 2);
    }
  }

  // 10. Phreatic line.
  DrawWaterLines(dc, water, WaterScene::OfSimplified(app), waterEdges, WaterLineStyle());

  // 11. Tension crack: the ground surface from the crest until the crack, then parallel to it at
  // the crack depth.
  {
    // Measured from the toe, unlike the strip distances. The last argument below is the ground's
    // rise at the crack: with c 250, lp 150 and ap 50 the crack is 50 pixels up the backslope,
    // which at 20 degrees is a rise of about 18.
    const double c = app.m_crackMinDistance * sc.lengthFactor * s;
    const SimplifiedCrackFrame frame =
        SimplifiedCrackFrame::Of(p.cx, p.cy, ap, bp, up, px.right, x0 + c, (c - lp - ap) * Tan(sc.backslopeAngle));
    CrackStyle style;
    style.waterLine = false;
    DrawTensionCrack(dc, TensionCrack::Of(app), style,
                     [&](double depth) { return SimplifiedCrackPath(frame, depth * sc.lengthFactor * s); });
  }

  // 12. Origin of the coordinates at the toe.
  {
    const COLORREF oldText = dc.SetTextColor(kBlack);
    dc.TextOut(ToPixel(x0 - 0.08 * W), ToPixel(y0 - 0.04 * Hc), CString("(X=0, Y=0)"));
    dc.SetTextColor(oldText);
    DrawToeMarker(dc, DeviceScene(), T.x, T.y, ToeMarkerStyle{4, 1});
  }

  // 13. Height dimension.
  HeightDimension(dc, x0, y0, hp, p.cx - 20, CString("H"), y0 - hp / 2, px.left);
  dc.SelectObject(oldFont);
}

// Reverses the drawing's mapping, in the units of the scene's height. With the toe at (230, 400)
// and 15 pixels per unit, the pixel (380, 250) reads as (10, 10). On false, x and y are left
// unwritten.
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
  // The clamp keeps a tier count outside the range from indexing past the arrays; a negative count
  // gives a total of 0.
  for (int t = 0; t < std::clamp(tierCount, 0, MAX_TIERS); ++t) total += height[t];
  return total;
}

void DrawTieredSlope(CDC& dc, const COmvikApp& app, const TieredSlopeScene& sc, const SlopeViewFrame& frame,
                     int width, int height) {
  const SlopeFramePixels px = FramePixels(frame, width, height);
  const int tiers = std::clamp(sc.tierCount, 0, MAX_TIERS);
  const double total = sc.TotalHeight();
  const double s = TieredScale(frame.zoom, height, total);
  const FrameClip clip(dc, ToPixelRect(px.left, px.top, px.right, px.bottom));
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
  // Depends on the unshifted corner and the frame's width, so moving the view does not move the
  // right edge of the zones.
  const int xE = Q.x + ToPixel(px.right - px.left);
  const double lt = sc.toeLength * s;
  const double dt = Tan(std::min(sc.toeAngle, 89.999)) * lt;
  const CPoint T = ToPixel(x0, y0);
  // Bottom left corner, then up its edge to the level of the toe slope's foot, then along level
  // ground to that foot.
  const CPoint toeStart[3] = {Q, CPoint(Q.x, ToPixel(y0 + dt)), ToPixel(x0 - lt, y0 + dt)};
  auto run = [&](int t) { return sc.height[t] / Tan(sc.faceAngle[t]); };

  // Every zone starts along the toe slope to the toe and ends down the right edge to the bottom.
  auto zoneFromToe = [&] {
    std::vector<CPoint> pts(toeStart, toeStart + 3);
    pts.push_back(T);
    return pts;
  };
  // Appends to the caller's vector, so it must be called last and once per zone. topY is the level
  // at which the zone's upper boundary meets the right edge.
  auto fillZone = [&](std::vector<CPoint>& pts, int topY, int soil, int points) {
    pts.push_back(CPoint(xE, topY));
    pts.push_back(CPoint(xE, Q.y));
    DrawSoilZone(dc, pts, SoilColour(app, soil), SoilZoneStyle{kBlack, 1, points});
  };

  // 1. Reinforced soil under the whole ground surface.
  {
    std::vector<CPoint> pts = zoneFromToe();
    CPoint prev = T;
    for (int t = 0; t < tiers; ++t) {
      // Each step is turned into whole pixels before it is added. The retained zone below uses the
      // same vertical steps from the same toe row, so the tier levels of both zones coincide.
      prev = prev + CPoint(ToPixel(run(t) * s), -ToPixel(sc.height[t] * s));
      pts.push_back(prev);
      prev = prev + CPoint(ToPixel(sc.topOffset[t] * s), 0);
      pts.push_back(prev);
    }
    fillZone(pts, prev.y, 0, kTierPolygonPoints);
  }

  // 2. Retained soil behind the back line.
  {
    std::vector<CPoint> pts = zoneFromToe();
    CPoint prev = ToPixel(x0 + sc.backBottom[0] * s, y0);
    pts.push_back(prev);
    for (int t = 0; t < tiers; ++t) {
      // backBottom counts from the foot of a tier's face and backTop from the top of that face, so
      // the run joins the two. With run 2, backBottom 7 and backTop 6 the line goes from 7 to 7 +
      // (2 - 7 + 6) = 8, which is 2 + 6.
      prev = prev + CPoint(ToPixel((run(t) - sc.backBottom[t] + sc.backTop[t]) * s), -ToPixel(sc.height[t] * s));
      pts.push_back(prev);
      // Moves to the back line of the next tier, whose foot lies topOffset behind this tier's top.
      // The last tier has no successor, so its point is simply repeated.
      if (t + 1 < tiers) prev = prev + CPoint(ToPixel((sc.topOffset[t] + sc.backBottom[t + 1] - sc.backTop[t]) * s), 0);
      pts.push_back(prev);
    }
    fillZone(pts, prev.y, 1, kTierPolygonPoints);
  }

  // 3. Foundation below the toe level.
  {
    std::vector<CPoint> pts = zoneFromToe();
    // The four points from zoneFromToe and the two on the right edge make exactly six, so no
    // padding is needed.
    fillZone(pts, T.y, 2, 6);
  }

  // 4. Gridlines.
  if (frame.showGridlines) DrawGridlines(dc, px);

  // 5. Toe marker.
  const DeviceScene device;
  DrawToeMarker(dc, device, T.x, T.y);
  {
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* op = dc.SelectObject(&pen);
    dc.SetBkMode(TRANSPARENT);
    DrawToePointer(dc, device, x0, y0);
    dc.SetBkMode(OPAQUE);
    dc.SelectObject(op);
  }

  // 6. Height dimension of the whole stack.
  const double hp = total * s;
  CString label = "H = " + CString::Formatted("%.1f", total) + (sc.english ? " ft." : " m.");
  HeightDimension(dc, x0, y0, hp, x0 - 20, label, y0 - 0.6 * hp, px.left);
  dc.SelectObject(oldFont);
}

// Must use the same scale and toe as DrawTieredSlope; y is measured upward from the toe. On false,
// x and y are left unwritten.
bool TieredReadout(const TieredSlopeScene& sc, const SlopeViewFrame& frame, int width, int height, CPoint pt,
                   double* x, double* y) {
  const SlopeFramePixels px = FramePixels(frame, width, height);
  const double s = TieredScale(frame.zoom, height, sc.TotalHeight());
  if (!px.Inside(pt) || !UsableScale(s)) return false;
  *x = (pt.x - px.x0) / s;
  *y = (px.y0 - pt.y) / s;
  return true;
}
