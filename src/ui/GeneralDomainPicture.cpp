#include "ui/GeneralDomainPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "ui/FacingUnits.h"
#include "ui/SceneLoads.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWaterHatch = RGB(92, 161, 255);
const COLORREF kCrack = RGB(189, 0, 0);

const COLORREF kPiezoColours[20] = {RGB(0, 0, 255),   RGB(0, 0, 200),   RGB(0, 0, 150),    RGB(0, 0, 100),
                                    RGB(0, 0, 50),    RGB(0, 50, 0),    RGB(0, 100, 0),    RGB(0, 150, 0),
                                    RGB(0, 200, 0),   RGB(50, 155, 50), RGB(155, 50, 155), RGB(200, 0, 200),
                                    RGB(150, 0, 150), RGB(100, 0, 100), RGB(50, 0, 50),    RGB(50, 0, 0),
                                    RGB(100, 0, 0),   RGB(150, 0, 0),   RGB(200, 0, 0),    RGB(255, 0, 0)};

COLORREF Rebuilt(const COmvikApp& app, COLORREF c) {
  return RGB(app.GetColorComponent(1, c), app.GetColorComponent(2, c), app.GetColorComponent(3, c));
}

}  // namespace

// --- Transform -----------------------------------------------------------------------------------

GeneralDomainTransform::GeneralDomainTransform(const COmvikApp& app, const GeneralDomainFrame& frame, double zoom,
                                               double shiftX, double shiftY, int width, int height,
                                               bool shiftPixelsToo)
    : m_width(width), m_height(height), m_frame(frame) {
  m_l = frame.left * width;
  m_r = frame.right * width;
  m_t = frame.top * height;
  m_b = frame.bottom * height;
  const double yu = app.m_frameUpperY + shiftY;
  const double yl = app.m_frameLowerY + shiftY;
  const double xl = app.m_frameLeftX - shiftX;
  const double span = yu - yl;
  if (!(span > 0.0)) return;
  m_s = m_b / span * zoom;
  if (!(m_s > 0.0) || !std::isfinite(m_s)) return;
  m_x0 = m_l - xl * m_s + (shiftPixelsToo ? shiftX : 0.0);
  m_y0 = m_b + yl * m_s + (shiftPixelsToo ? shiftY : 0.0);
  m_valid = std::isfinite(m_x0) && std::isfinite(m_y0);
}

bool GeneralDomainTransform::InsideReadout(CPoint p) const {
  return std::trunc(m_l) < p.x && p.x < std::trunc(m_r) && std::trunc(m_t) < p.y && p.y < std::trunc(m_b);
}

CRect GeneralDomainTransform::FrameRect() const {
  return CRect(DomainPx(m_l), DomainPx(m_t), DomainPx(m_r), DomainPx(m_b));
}

// --- Picture -------------------------------------------------------------------------------------

GeneralPicturePens GeneralPicturePens::DirectSliding() {
  GeneralPicturePens p;
  p.waterOutline = RGB(0, 0, 189);
  p.stripBar[0] = RGB(0, 0, 189);
  p.stripBar[1] = RGB(19, 142, 217);
  p.stripBar[2] = RGB(163, 73, 164);
  p.stripHead = RGB(0, 0, 189);
  return p;
}

GeneralDomainPicture::GeneralDomainPicture(CDC& dc, const COmvikApp& app, const GeneralDomainGround& ground,
                                           const GeneralDomainTransform& transform, int facingOn, double lineLoadFactor,
                                           int width, int height, const GeneralPicturePens& pens)
    : m_dc(dc),
      m_app(app),
      m_g(ground),
      m_t(transform),
      m_facingOn(facingOn),
      m_lineLoadFactor(lineLoadFactor),
      m_width(width),
      m_height(height),
      m_pens(pens) {
  m_font.CreatePointFont(80, L"MS Sans Serif");
  m_grey.CreateSolidBrush(RGB(192, 192, 192));
  m_black.CreatePen(PS_SOLID, 1, kBlack);
}

GeneralDomainPicture::~GeneralDomainPicture() {
  if (!m_begun) return;
  m_dc.SelectObject(m_oldFont);
  m_dc.SelectObject(m_oldBrush);
  m_dc.SelectObject(m_oldPen);
}

void GeneralDomainPicture::Begin() {
  m_begun = true;
  m_oldFont = m_dc.SelectObject(&m_font);
  m_oldBrush = m_dc.SelectObject(&m_grey);
  m_oldPen = m_dc.SelectObject(&m_black);
}

double GeneralDomainPicture::ToeX() const { return m_t.X0() + m_g.ToeX() * m_t.S(); }
double GeneralDomainPicture::ToeY() const { return m_t.Y0() - m_g.ToeY() * m_t.S(); }

void GeneralDomainPicture::DrawWaterRegion() {
  if (m_app.m_waterOption != WATER_PHREATIC) return;
  m_dc.SetBkMode(TRANSPARENT);
  const double s = m_t.S(), x0 = m_t.X0(), y0 = m_t.Y0();
  const int n = m_g.count;
  const double* ph = m_app.m_gridPhreaticY;
  std::vector<CPoint> pts;
  pts.push_back(P(m_t.L(), y0 - ph[0] * s));
  for (int i = 0; i < n; ++i) pts.push_back(P(x0 + m_app.m_gridX[i] * s, y0 - ph[i] * s));
  pts.push_back(P(m_t.R(), y0 - ph[n - 1] * s));
  pts.push_back(P(m_t.R(), m_t.B()));
  pts.push_back(P(m_t.L(), m_t.B()));
  CPen pen(PS_SOLID, 1, m_pens.waterOutline);
  CBrush hatch(HS_DIAGCROSS, kWaterHatch);
  m_dc.SelectObject(&pen);
  m_dc.SelectObject(&hatch);
  m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(&m_black);
  m_dc.SelectObject(&m_grey);
}

void GeneralDomainPicture::DrawSoilLayers() {
  const double s = m_t.S(), x0 = m_t.X0(), y0 = m_t.Y0(), L = m_t.L(), R = m_t.R(), B = m_t.B();
  const int n = m_g.count;
  const double* X = m_g.x;
  const int layers = std::clamp(m_app.m_numSoilLayers, 0, m_g.layers);
  for (int j = 0; j < layers; ++j) {
    const double* Y = m_g.y[j];
    std::vector<CPoint> pts{P(L, B), P(L, y0 - Y[0] * s)};
    for (int i = 0; i < n; ++i) {
      double px = x0 + X[i] * s;
      double py = y0 - Y[i] * s;
      if (px < L) {
        // Carried along its segment to the left edge; a vertical step has no slope to follow.
        const double dx = X[i + 1] - X[i];
        if (dx != 0.0) py = py - (L - px) * (Y[i + 1] - Y[i]) / dx;
        px = L;
      }
      pts.push_back(P(px, py));
    }
    pts.push_back(P(R, y0 - Y[n - 1] * s));
    pts.push_back(P(R, B));
    CBrush fill(Rebuilt(m_app, m_app.m_soilColour[j]));
    m_dc.SelectObject(&fill);
    m_dc.SelectObject(&m_black);
    m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(&m_grey);
  }
}

void GeneralDomainPicture::DrawReinforcement() {
  const COmvikApp& a = m_app;
  const double s = m_t.S(), tx = ToeX(), ty = ToeY();
  const bool results = m_pens.resultsLayerCount >= 0;
  const int layers = std::clamp(results ? m_pens.resultsLayerCount : a.m_numReinfLayers, 0, 100);
  const int width = layers < 5 ? 3 : (layers < 15 ? 2 : 1);
  CPen typePen[5], thinPen[5];
  for (int t = 0; t < 5; ++t) {
    const COLORREF c = Rebuilt(a, a.m_reinforcementColour[t]);
    typePen[t].CreatePen(PS_SOLID, results ? 1 : width, c);
    thinPen[t].CreatePen(PS_SOLID, 1, c);
  }
  CPen stub(PS_SOLID, width, results ? Rebuilt(a, a.m_reinforcementColour[0]) : kBlack);
  for (int i = 0; i < layers; ++i) {
    const double y = ty - a.m_reinfElevation[i] * s;
    const double x = tx + a.m_reinfFrontX[i] * s;
    double lp = a.m_reinfLength[i] * s;
    if (lp > 0.1) {
      const int t = a.m_reinfTypeIndex[i];
      if (t >= 0 && t < 5) m_dc.SelectObject(&typePen[t]);
    } else {
      m_dc.SelectObject(&stub);
      lp = -0.1 * s;
    }
    m_dc.MoveTo(DomainPx(x), DomainPx(y));
    m_dc.LineTo(DomainPx(x + lp), DomainPx(y));
  }
  if (!results && a.m_hasLayersBelowToe == 1 && a.m_reinforcementChoice != REINF_NONE) {
    const int below = std::clamp(a.m_numBelowToeLayers, 0, 10);
    for (int i = 0; i < below; ++i) {
      const int t = a.m_belowToeType[i] - 1;
      if (t >= 0 && t < 5) m_dc.SelectObject(&thinPen[t]);
      const double y = ty + std::fabs(a.m_belowToeDepth[i]) * s;
      const double x = m_t.X0() + a.m_belowToeFrontX[i] * s;
      m_dc.MoveTo(DomainPx(x), DomainPx(y));
      m_dc.LineTo(DomainPx(x + a.m_belowToeLength[i] * s), DomainPx(y));
    }
  }
  m_dc.SelectObject(&m_black);
}

void GeneralDomainPicture::DrawSurcharges() {
  const COmvikApp& a = m_app;
  const double s = m_t.S(), x0 = m_t.X0(), y0 = m_t.Y0();
  const double* q = a.m_surchargeLoad;
  const double k = SurchargeArrowFactor(q);
  const double spacing[3] = {0.014 * m_width, 0.012 * m_width, 0.01 * m_width};
  SurchargeStyle style;
  std::copy(m_pens.surcharge, m_pens.surcharge + 3, style.pens);
  // Arrows far outside the client area show nothing: skipped, so a huge zoom cannot hold up the
  // paint.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = m_width + 100.0;
  style.leftLimit = -100.0;
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = q[z];
    zone.start = x0 + a.m_surchargeStartX[z] * s;
    zone.end = x0 + a.m_surchargeEndX[z] * s;
    zone.spacing = spacing[z];
    zone.inclination = a.m_surchargeInclination[z] * DEGREES_TO_RADIANS;
    zone.groundY = [&](long long, double x) { return y0 - InterpolateGroundElevation(a, (x - x0) / s) * s; };
    if (DrawSurchargeZone(m_dc, OriginScaleMap(x0, y0, s), style, z, zone, k)) m_dc.SelectObject(&m_black);
  }
}

void GeneralDomainPicture::DrawStripLoads() {
  const COmvikApp& a = m_app;
  if (a.m_useStripLoads != 1) return;
  const double s = m_t.S(), y0 = m_t.Y0(), tx = ToeX();
  const COLORREF oldText = m_dc.SetTextColor(kBlue);
  DrawStripCaption(m_dc, StripCaptionPlace{0.0, m_pens.stripCaptionX, m_pens.stripCaptionY}, m_width, m_height);
  m_dc.SetTextColor(oldText);
  const int n = m_g.count;
  const double* X = m_g.x;
  const double* Y = m_g.y[0];
  const double xt = m_g.ToeX();
  StripStyle style;
  std::copy(m_pens.stripBar, m_pens.stripBar + 3, style.bars);
  style.head = m_pens.stripHead;
  for (int k = 0; k < 3; ++k) {
    if (!(a.m_stripForce[k] * m_lineLoadFactor > 0.001)) continue;
    const double d = a.m_stripDistance[k];
    const double xc = tx + d * s;
    // Left of the first grid point the strip stands at the first point's elevation.
    double ground = d < X[0] - xt ? Y[0] : Y[n - 1];
    for (int i = 0; i + 1 < n; ++i) {
      if (X[i] - xt <= d && d < X[i + 1] - xt) {
        ground = Y[i + 1] - (Y[i + 1] - Y[i]) * (X[i + 1] - xt - d) / std::max(X[i + 1] - X[i], 0.0001);
        break;
      }
    }
    DrawStripLoad(m_dc, OriginScaleMap(m_t.X0(), y0, s), style, k, xc, y0 - ground * s, a.m_stripWidth[k] * s / 2.0);
    m_dc.SelectObject(&m_black);
  }
}

void GeneralDomainPicture::DrawToeMarker() {
  CBrush black(kBlack);
  m_dc.SelectObject(&m_black);
  m_dc.SelectObject(&black);
  const double tx = ToeX(), ty = ToeY();
  m_dc.Ellipse(DomainPx(tx - 3), DomainPx(ty - 3), DomainPx(tx + 3), DomainPx(ty + 3));
  m_dc.SelectObject(&m_grey);
}

void GeneralDomainPicture::Line(const std::vector<double>& ys, const CPen& pen) {
  const double s = m_t.S(), x0 = m_t.X0(), y0 = m_t.Y0();
  const int n = m_g.count;
  std::vector<CPoint> pts;
  pts.push_back(P(m_t.L(), y0 - ys[0] * s));
  for (int i = 0; i < n; ++i) pts.push_back(P(x0 + m_app.m_gridX[i] * s, y0 - ys[i] * s));
  pts.push_back(P(m_t.R(), y0 - ys[n - 1] * s));
  CPen copy = pen;
  m_dc.SelectObject(&copy);
  m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(&m_black);
}

void GeneralDomainPicture::DrawWaterLines() {
  const COmvikApp& a = m_app;
  const int n = m_g.count;
  if (a.m_waterOption == WATER_PHREATIC) {
    Line(std::vector<double>(a.m_gridPhreaticY, a.m_gridPhreaticY + n), CPen(PS_SOLID, 3, kBlue));
  } else if (a.m_waterOption == WATER_PIEZOMETRIC && m_pens.piezometricLines) {
    const int lines = std::clamp(a.m_numPiezoLines, 0, 20);
    for (int k = 0; k < lines; ++k) {
      const std::vector<double> ys(a.m_piezoLineY[k], a.m_piezoLineY[k] + n);
      Line(ys, CPen(PS_SOLID, 2, kPiezoColours[k]));
      Line(ys, CPen(PS_DOT, 1, kBlack));
    }
  }
}

void GeneralDomainPicture::CrackPolyline(double d, const CPen& pen) {
  const COmvikApp& a = m_app;
  const double s = m_t.S(), x0 = m_t.X0(), y0 = m_t.Y0(), tx = ToeX(), ty = ToeY();
  const int n = m_g.count, t = m_g.toe;
  const double* X = m_g.x;
  const double* Y = m_g.y[0];
  const double xc = m_g.ToeX() + a.m_crackMinDistance;
  int c = n;  // beyond the grid
  for (int i = 0; i < n; ++i) {
    if (X[i] >= xc) {
      c = i;
      break;
    }
  }
  const double crackX = tx + a.m_crackMinDistance * s;
  auto groundAtCrack = [&]() {
    if (c >= n) return y0 - Y[n - 1] * s;
    if (c == 0) return y0 - Y[0] * s;
    return y0 - (Y[c] - (Y[c] - Y[c - 1]) * (X[c] - xc) / std::max(X[c] - X[c - 1], 0.0001)) * s;
  };
  std::vector<CPoint> pts{P(tx, ty)};
  for (int i = t; i < n; ++i) {
    if (i == c) {
      const double yg = groundAtCrack();
      pts.push_back(P(crackX, yg));
      pts.push_back(P(crackX, yg + d));
    }
    pts.push_back(P(x0 + X[i] * s, y0 - Y[i] * s + (i >= c ? d : 0.0)));
  }
  if (c >= n) {
    const double yg = groundAtCrack();
    pts.push_back(P(crackX, yg));
    pts.push_back(P(crackX, yg + d));
  }
  pts.push_back(P(m_t.R(), y0 - Y[n - 1] * s + d));
  CPen copy = pen;
  m_dc.SelectObject(&copy);
  m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(&m_black);
}

void GeneralDomainPicture::DrawCrackWater() {
  const COmvikApp& a = m_app;
  if (a.m_hasTensionCrack == 1 && a.m_hasWaterInCrack == 1)
    CrackPolyline((a.m_crackDepth - a.m_crackWaterRatio * a.m_crackDepth) * m_t.S(),
                  CPen(PS_SOLID, 1, m_pens.crackWater));
}

void GeneralDomainPicture::DrawCrack() {
  if (m_app.m_hasTensionCrack == 1) CrackPolyline(m_app.m_crackDepth * m_t.S(), CPen(PS_DASH, 1, kCrack));
}

void GeneralDomainPicture::DrawFacing() {
  if (m_facingOn != 1) return;
  // The ground copy runs on over its five continuation points.
  DrawProjectFacing(m_dc, m_app, GroundView{m_g.x, m_g.y[0], m_g.count + 5, m_t.X0(), m_t.Y0(), m_t.S()});
}

