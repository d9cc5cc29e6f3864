#include "ui/SimplifiedSlopePicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/FacingUnits.h"
#include "ui/SceneLoads.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kSoilOutline = RGB(255, 255, 0);
const COLORREF kWaterHatch = RGB(92, 161, 255);
const COLORREF kCrack = RGB(189, 0, 0);
const COLORREF kLayerRed = RGB(255, 0, 0);

// One point at a time: GCC 12 misreads vector::insert of an initializer list as an overflow.
void Append(std::vector<CPoint>& pts, std::initializer_list<CPoint> more) {
  for (const CPoint& q : more) pts.push_back(q);
}

double TanDeg(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

// A pixel coordinate as the device takes it: truncated toward zero; values that cannot be shown
// (infinite, undefined, beyond a million pixels) are held at that bound or 0.
int Px(double v) {
  if (!std::isfinite(v)) return v > 0 ? 1000000 : (v < 0 ? -1000000 : 0);
  return static_cast<int>(std::clamp(v, -1000000.0, 1000000.0));
}

COLORREF Rebuilt(const COmvikApp& app, COLORREF c) {
  return RGB(app.GetColorComponent(1, c), app.GetColorComponent(2, c), app.GetColorComponent(3, c));
}

}  // namespace

double LongestReinforcementLength(const COmvikApp& app) {
  double longest = 0.0;
  const int n = std::clamp(app.m_numReinfLayers, 0, 100);
  for (int i = 0; i < n; ++i) longest = std::max(longest, app.m_reinfLength[i]);
  return longest;
}

SimplifiedPictureParams SimplifiedPictureParams::FromApp(const COmvikApp& app) {
  SimplifiedPictureParams p;
  p.slopeHeight = app.m_slopeHeight;
  p.slopeAngle = std::min(app.m_slopeAngle, 89.99999);
  p.crestWidthA = std::max(app.m_crestWidthA, 0.0001);
  p.crestWidthB = app.m_crestWidthB;
  p.backslopeAngle = app.m_backslopeAngle;
  for (int k = 0; k < 3; ++k) p.surchargeLoad[k] = app.m_surchargeLoad[k];
  p.toeSlopeAngle = app.m_toeSlopeAngle;
  p.longestReinfLength = LongestReinforcementLength(app);
  p.facingOn = app.m_facingOn;
  p.english = app.m_unitSystem == UNITS_ENGLISH;
  p.lengthFactor = p.english ? LENGTH_FACTOR_ENGLISH : 1.0;
  p.lineLoadFactor = p.english ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  return p;
}

SimplifiedPictureParams SimplifiedPictureParams::Placed(const COmvikApp& app, double scale, double x0, double y0,
                                                        double width, double height, double left, double right,
                                                        double top, double bottom) {
  SimplifiedPictureParams p = FromApp(app);
  p.scale = scale;
  p.x0 = x0;
  p.y0 = y0;
  p.width = width;
  p.height = height;
  p.left = left * width;
  p.right = right * width;
  p.top = top * height;
  p.bottom = bottom * height;
  return p;
}

SimplifiedSlopePicture::SimplifiedSlopePicture(CDC& dc, const COmvikApp& app, const SimplifiedPictureParams& params)
    : m_dc(dc), m_app(app), m_p(params) {
  m_font.CreatePointFont(80, L"MS Sans Serif");
  const double s = m_p.scale;
  m_hp = m_p.slopeHeight * s;
  m_f = m_p.slopeHeight / TanDeg(m_p.slopeAngle) * s;
  m_ap = m_p.crestWidthA * s;
  m_bp = m_p.crestWidthB * s;
  m_rp = m_p.crestWidthB * TanDeg(m_p.backslopeAngle) * s;
  m_lp = m_p.longestReinfLength * s;
}

SimplifiedSlopePicture::~SimplifiedSlopePicture() {
  if (!m_started) return;
  m_dc.SelectObject(m_oldFont);
  m_dc.SelectObject(m_oldBrush);
  m_dc.SelectObject(m_oldPen);
}

CPoint SimplifiedSlopePicture::P(double x, double y) const { return CPoint(Px(x), Px(y)); }

// The two vertices that close the ground at the top: cut at the frame top when the end of the
// backslope lies above the client area.
void SimplifiedSlopePicture::TopOfGround(CPoint* out) const {
  const double x0 = m_p.x0, y0 = m_p.y0;
  if (y0 - m_hp - m_rp < 0.0) {
    const double rise = m_rp > 0.0 ? m_rp : 0.001;
    const double xT = x0 + m_f + m_ap + m_bp * ((y0 - m_hp) - m_p.top) / rise;
    out[0] = P(xT, m_p.top);
    out[1] = P(m_p.right, m_p.top);
  } else {
    out[0] = P(x0 + m_f + m_ap + m_bp, y0 - m_hp - m_rp);
    out[1] = P(m_p.right, y0 - m_hp - m_rp);
  }
}

CPoint SimplifiedSlopePicture::ToeSlopeCorner() const {
  const double x0 = m_p.x0, y0 = m_p.y0;
  const double y = y0 + TanDeg(m_p.toeSlopeAngle) * (x0 - m_p.left);
  if (y > m_p.bottom) {
    if (m_p.toeSlopeAngle >= 0.001) return P(x0 - (m_p.bottom - y0) / TanDeg(m_p.toeSlopeAngle), m_p.bottom);
    return P(x0, m_p.bottom);
  }
  return P(m_p.left, y);
}

void SimplifiedSlopePicture::DrawGround() {
  if (!m_started) {
    m_started = true;
    m_oldFont = m_dc.SelectObject(&m_font);
    m_oldPen = m_dc.SelectObject(static_cast<CPen*>(nullptr));
    m_dc.SelectObject(m_oldPen);
    m_oldBrush = m_dc.SelectObject(static_cast<CBrush*>(nullptr));
    m_dc.SelectObject(m_oldBrush);
  }
  m_dc.SelectObject(&m_font);
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(m_p.background);
  const double x0 = m_p.x0, y0 = m_p.y0, s = m_p.scale;
  const double L = m_p.left, R = m_p.right, Bm = m_p.bottom;

  if (m_app.m_waterOption == WATER_PHREATIC) {
    m_dc.SetBkMode(TRANSPARENT);
    std::vector<CPoint> pts;
    const double* wx = m_app.m_simplePhreaticX;
    const double* wy = m_app.m_simplePhreaticY;
    pts.push_back(P(L, y0 - wy[0] * s));
    for (int i = 0; i < 10; ++i) pts.push_back(P(x0 + wx[i] * s, y0 - wy[i] * s));
    pts.push_back(P(R, y0 - wy[9] * s));
    pts.push_back(P(R, Bm));
    pts.push_back(P(L, Bm));
    CPen pen(PS_SOLID, 1, kBlue);
    CBrush hatch(HS_DIAGCROSS, kWaterHatch);
    m_dc.SelectObject(&pen);
    m_dc.SelectObject(&hatch);
    m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(m_oldPen);
    m_dc.SelectObject(m_oldBrush);
  }

  CPen outline(PS_SOLID, 1, kSoilOutline);
  m_dc.SelectObject(&outline);
  const CPoint toe = P(x0, y0);
  const CPoint crestEdge = P(x0 + m_f, y0 - m_hp);
  const CPoint crestEnd = P(x0 + m_f + m_ap, y0 - m_hp);
  const CPoint backslopeEnd = P(x0 + m_f + m_ap + m_bp, y0 - m_hp - m_rp);
  CPoint top[2];
  TopOfGround(top);
  const CPoint corner = ToeSlopeCorner();

  auto fill = [&](const std::vector<CPoint>& pts, int soil) {
    CBrush brush(Rebuilt(m_app, m_app.m_soilColour[soil]));
    m_dc.SelectObject(&brush);
    m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(m_oldBrush);
  };

  // Reinforced soil: the whole ground.
  fill({toe, crestEdge, crestEnd, top[0], top[1], P(R, Bm), P(L, Bm), corner, toe}, 0);

  // Retained soil: behind the line parallel to the face at Lp behind it.
  if (!m_p.retainedSoil) {
    fill({toe, P(R, y0), P(R, Bm), P(L, Bm), corner, toe}, 2);
    m_dc.SelectObject(m_oldPen);
    return;
  }
  std::vector<CPoint> retained{toe, P(x0 + m_lp, y0)};
  const double tanFace = TanDeg(m_p.slopeAngle);
  if (m_ap >= m_lp) {
    retained.push_back(P(x0 + m_f + m_lp, y0 - m_hp));
    retained.push_back(crestEnd);
  } else if (m_ap + m_bp - m_rp / tanFace >= m_lp) {
    double tanBeta = TanDeg(m_p.backslopeAngle);
    if (tanBeta == tanFace) tanBeta -= 1e-7;
    const double u = ((m_f + m_ap - m_lp) * tanFace - m_hp) / (tanBeta - tanFace);
    retained.push_back(P(x0 + m_f + m_ap + u, y0 - m_hp - u * tanBeta));
    retained.push_back(backslopeEnd);
  } else {
    retained.push_back(P(x0 + m_lp + (m_hp + m_rp) / tanFace, y0 - m_hp - m_rp));
  }
  Append(retained, {top[0], top[1], P(R, Bm), P(L, Bm), corner, toe});
  fill(retained, 1);

  // Foundation soil: below toe level.
  fill({toe, P(R, y0), P(R, Bm), P(L, Bm), corner, toe}, 2);
  m_dc.SelectObject(m_oldPen);
}

void SimplifiedSlopePicture::CrackPolyline(double d, const CPen& pen) {
  const double x0 = m_p.x0, y0 = m_p.y0, s = m_p.scale, R = m_p.right;
  const double xs = x0 + m_f, xa = xs + m_ap, xb = xa + m_bp;
  const double yA = y0 - m_hp, yB = y0 - m_hp - m_rp;
  const double xp = x0 + m_app.m_crackMinDistance * s;
  std::vector<CPoint> pts{P(xs, yA)};
  if (xs <= xp && xp < xa) {
    Append(pts, {P(xp, yA), P(xp, yA + d), P(xa, yA + d)});
  } else {
    pts.push_back(P(xa, yA));
  }
  if (xa <= xp && xp < xb) {
    const double r = (xp - x0 - m_f - m_ap) * TanDeg(m_app.m_backslopeAngle);
    Append(pts, {P(xp, yA - r), P(xp, yA - r + d), P(xb, yB + d)});
  } else if (xp >= xb) {
    pts.push_back(P(xb, yB));
  } else {
    pts.push_back(P(xb, yB + d));
  }
  if (xb <= xp && xp < R) {
    Append(pts, {P(xp, yB), P(xp, yB + d), P(R, yB + d)});
  } else if (xp > R) {
    pts.push_back(P(R, yB));
  } else {
    pts.push_back(P(R, yB + d));
  }
  CPen copy = pen;
  m_dc.SelectObject(&copy);
  m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(m_oldPen);
}

void SimplifiedSlopePicture::DrawLoadsAndLayers() {
  DrawLoads();
  DrawLayers();
}

void SimplifiedSlopePicture::DrawLoads() {
  const COmvikApp& a = m_app;
  const double x0 = m_p.x0, y0 = m_p.y0, s = m_p.scale, R = m_p.right;

  // Surcharge arrows: the largest load is 50 pixels long.
  const OriginScaleMap map(x0, y0, s);
  const double* q = m_p.surchargeLoad;
  const double k = SurchargeArrowFactor(q);
  const double spacing = 0.014 * m_p.width;
  SurchargeStyle style;
  std::copy(m_p.surchargePens, m_p.surchargePens + 3, style.pens);
  // Arrows far outside the client area show nothing and are skipped, so that a huge zoom cannot
  // hold up the paint.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = m_p.width + 100.0;
  style.leftLimit = -100.0;
  const double xs = x0 + m_f, xa = xs + m_ap, xb = xa + m_bp;
  DrawSimplifiedSurcharges(m_dc, map, style, q, k, spacing, SimplifiedLoadZones{xs, xa, xb, R, y0 - m_hp, m_bp, m_rp});

  // Strip loads.
  if (a.m_useStripLoads == 1) {
    m_dc.SetTextColor(kBlue);
    m_dc.SetBkColor(m_p.background);
    DrawStripCaption(m_dc, StripCaptionPlace{0.0, m_p.stripCaptionX, m_p.stripCaptionY}, m_p.width, m_p.height);
    StripStyle strips;
    std::copy(m_p.stripPens, m_p.stripPens + 3, strips.bars);
    strips.head = m_p.stripHeadPen;
    for (int j = 0; j < 3; ++j) {
      if (!(a.m_stripForce[j] * m_p.lineLoadFactor > 0.001)) continue;
      const double d = a.m_stripDistance[j];
      const double xc = x0 + m_f + d * s;
      double y;
      if (d <= m_p.crestWidthA) {
        y = y0 - m_hp;
      } else if (d < m_p.crestWidthA + m_p.crestWidthB) {
        y = m_bp < 0.0001 ? y0 - m_hp : (y0 - m_hp) - (m_rp / m_bp) * (d * s - m_ap);
      } else {
        y = y0 - m_hp - m_rp;
      }
      y += a.m_stripVerticalOffset[j] * s;
      DrawStripLoad(m_dc, map, strips, j, xc, y, a.m_stripWidth[j] * s / 2.0);
    }
  }
  m_dc.SelectObject(m_oldPen);

  // Tension crack, with the water in it first.
  if (a.m_hasTensionCrack == 1 && a.m_hasWaterInCrack == 1)
    CrackPolyline((a.m_crackDepth - a.m_crackWaterRatio * a.m_crackDepth) * s, CPen(PS_SOLID, 1, kBlue));
  if (a.m_hasTensionCrack == 1) CrackPolyline(a.m_crackDepth * s, CPen(PS_DASH, 1, kCrack));

  // Phreatic line.
  if (a.m_waterOption == WATER_PHREATIC) {
    std::vector<CPoint> pts;
    pts.push_back(P(m_p.left, y0 - a.m_simplePhreaticY[0] * s));
    for (int i = 0; i < 10; ++i) pts.push_back(P(x0 + a.m_simplePhreaticX[i] * s, y0 - a.m_simplePhreaticY[i] * s));
    pts.push_back(P(R, y0 - a.m_simplePhreaticY[9] * s));
    CPen pen(PS_SOLID, 3, kBlue);
    m_dc.SelectObject(&pen);
    m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(m_oldPen);
  }
}

void SimplifiedSlopePicture::DrawLayers() {
  DrawReinforcementLayers();
  if (!m_p.belowToeSeparately) DrawBelowToeLayers();
}

void SimplifiedSlopePicture::DrawReinforcementLayers() {
  const COmvikApp& a = m_app;
  const double x0 = m_p.x0, y0 = m_p.y0, s = m_p.scale;
  // Reinforcement layers in the colour of their type; a type outside 0..4 keeps the last pen.
  const int layers = std::clamp(m_p.layerCount >= 0 ? m_p.layerCount : a.m_numReinfLayers, 0, 100);
  const int width = m_p.layerPenWidth > 0 ? m_p.layerPenWidth : (layers < 5 ? 3 : (layers < 15 ? 2 : 1));
  CPen typePen[5];
  CPen red(PS_SOLID, 1, kLayerRed);
  for (int t = 0; t < 5; ++t) typePen[t].CreatePen(PS_SOLID, width, Rebuilt(a, a.m_reinforcementColour[t]));
  if (m_p.layersInRed) m_dc.SelectObject(&red);
  for (int i = 0; i < layers; ++i) {
    const int t = a.m_reinfTypeIndex[i];
    if (!m_p.layersInRed && t >= 0 && t < 5) m_dc.SelectObject(&typePen[t]);
    const double y = y0 - a.m_reinfElevation[i] * s;
    m_dc.MoveTo(Px(x0 + a.m_reinfFrontXSimple[i] * s), Px(y));
    m_dc.LineTo(Px(x0 + (a.m_reinfFrontXSimple[i] + a.m_reinfLength[i]) * s), Px(y));
  }
  m_dc.SelectObject(m_oldPen);
}

void SimplifiedSlopePicture::DrawBelowToeLayers() {
  const COmvikApp& a = m_app;
  if (a.m_hasLayersBelowToe != 1 || a.m_reinforcementChoice == REINF_NONE) return;
  const double x0 = m_p.x0, y0 = m_p.y0, s = m_p.scale;
  CPen thinPen[5];
  for (int t = 0; t < 5; ++t) thinPen[t].CreatePen(PS_SOLID, 1, Rebuilt(a, a.m_reinforcementColour[t]));
  CPen red(PS_SOLID, 1, kLayerRed);
  if (m_p.layersInRed) m_dc.SelectObject(&red);
  const int below = std::clamp(a.m_numBelowToeLayers, 0, 10);
  for (int i = 0; i < below; ++i) {
    const int t = a.m_belowToeType[i] - 1;
    if (!m_p.layersInRed && t >= 0 && t < 5) m_dc.SelectObject(&thinPen[t]);
    const double y = y0 + std::fabs(a.m_belowToeDepth[i]) * s;
    const double x = x0 + a.m_belowToeFrontX[i] * s;
    m_dc.MoveTo(Px(x), Px(y));
    m_dc.LineTo(Px(x + a.m_belowToeLength[i] * s), Px(y));
  }
  m_dc.SelectObject(m_oldPen);
}

void DrawToeAxes(CDC& dc, double x0, double y0, COLORREF yBack, COLORREF xBack, bool transparentX) {
  CPen thick(PS_SOLID, 3, kBlack);
  CPen thin(PS_SOLID, 1, kBlack);
  CPen* old = dc.SelectObject(&thick);
  const CPoint axes[3] = {CPoint(Px(x0), Px(y0 - 50)), CPoint(Px(x0), Px(y0)), CPoint(Px(x0 + 50), Px(y0))};
  dc.Polyline(axes, 3);
  dc.SelectObject(&thin);
  const CPoint up[3] = {CPoint(Px(x0 - 3), Px(y0 - 41)), CPoint(Px(x0), Px(y0 - 50)), CPoint(Px(x0 + 3), Px(y0 - 41))};
  const CPoint right[3] = {CPoint(Px(x0 + 41), Px(y0 + 3)), CPoint(Px(x0 + 50), Px(y0)),
                           CPoint(Px(x0 + 41), Px(y0 - 3))};
  dc.Polyline(up, 3);
  dc.Polyline(right, 3);
  dc.SelectObject(old);
  dc.SetTextColor(kBlack);
  dc.SetBkColor(yBack);
  dc.TextOut(Px(x0 - 12), Px(y0 - 56), "Y");
  if (transparentX) {
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(Px(x0 + 36), Px(y0 + 4), "X");
    dc.SetBkMode(OPAQUE);
  } else {
    dc.SetBkColor(xBack);
    dc.TextOut(Px(x0 + 36), Px(y0 + 4), "X");
  }
}

void SimplifiedSlopePicture::DrawAxes() {
  DrawToeAxes(m_dc, m_p.x0, m_p.y0, m_p.background, Rebuilt(m_app, m_app.m_soilColour[2]), m_p.transparentXCaption);
}

void SimplifiedSlopePicture::DrawSoilLegend(double l, double r, double b) {
  static const char* const kLabels[3] = {"Reinforced soil", "Retained soil", "Foundation soil"};
  static const double kTop[3] = {0.163, 0.123, 0.083};
  static const double kBottom[3] = {0.133, 0.093, 0.053};
  const double w = m_p.width, h = m_p.height;
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkColor(m_p.background);
  CPen outline(PS_SOLID, 1, kGrey);
  m_dc.SelectObject(&outline);
  for (int k = 0; k < 3; ++k) {
    const double y = (b - kTop[k]) * h;
    m_dc.TextOut(Px((l + 0.494) * w), Px(y), kLabels[k]);
    CBrush fill(Rebuilt(m_app, m_app.m_soilColour[k]));
    m_dc.SelectObject(&fill);
    m_dc.Rectangle(Px((l + 0.624) * w), Px(y), Px((r - 0.03) * w), Px((b - kBottom[k]) * h));
    m_dc.SelectObject(m_oldBrush);
  }
  m_dc.SelectObject(m_oldPen);
}

void SimplifiedSlopePicture::DrawHeightDimension() {
  const double x0 = m_p.x0, y0 = m_p.y0, hp = m_hp;
  CPen pen(PS_SOLID, 1, kBlack);
  m_dc.SelectObject(&pen);
  m_dc.MoveTo(Px(x0 - 60), Px(y0));
  m_dc.LineTo(Px(x0 - 100), Px(y0));
  m_dc.MoveTo(Px(x0 + m_f - 20), Px(y0 - hp));
  m_dc.LineTo(Px(x0 - 100), Px(y0 - hp));
  m_dc.MoveTo(Px(x0 - 80), Px(y0));
  m_dc.LineTo(Px(x0 - 80), Px(y0 - hp));
  const CPoint low[3] = {P(x0 - 76, y0 - 12), P(x0 - 80, y0), P(x0 - 84, y0 - 12)};
  const CPoint high[3] = {P(x0 - 76, y0 - hp + 12), P(x0 - 80, y0 - hp), P(x0 - 84, y0 - hp + 12)};
  m_dc.Polyline(low, 3);
  m_dc.Polyline(high, 3);
  m_dc.SelectObject(m_oldPen);
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkColor(m_p.background);
  const CString text =
      CString::Formatted("H = %.2f", m_p.slopeHeight * m_p.lengthFactor) + (m_p.english ? " ft." : " m.");
  m_dc.TextOut(Px(x0 - 110), Px(y0 - hp / 2.0), text);
}

void SimplifiedSlopePicture::DrawFacing() {
  if (m_p.facingOn != 1) return;
  DrawFacingUnits(m_dc, FacingUnitStyle::Of(m_app, m_p.scale), m_p.x0, m_p.y0, m_p.x0 + m_f, m_p.y0 - m_hp,
                  m_p.slopeHeight);
}
