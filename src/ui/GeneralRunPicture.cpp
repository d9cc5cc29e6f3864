#include "ui/GeneralRunPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "ui/FacingUnits.h"
#include "ui/SceneLoads.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWaterHatch = RGB(92, 161, 255);
constexpr COLORREF kCrack = RGB(189, 0, 0);
constexpr COLORREF kFacingNote = RGB(156, 0, 0);

// A pixel coordinate handed to the device: truncated toward zero, and kept within the range a
// device coordinate can hold.
int Px(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v, -1.0e9, 1.0e9)));
}

COLORREF StoredColour(const COmvikApp& app, COLORREF c) {
  const int r = app.GetColorComponent(1, c) & 0xFF;
  const int g = app.GetColorComponent(2, c) & 0xFF;
  const int b = app.GetColorComponent(3, c) & 0xFF;
  return RGB(r, g, b);
}

// The width class of the reinforcement lines by the number of layers.
int LayerPenWidth(int count) { return count < 5 ? 3 : (count < 15 ? 2 : 1); }

}  // namespace

GeneralRunPicture::GeneralRunPicture(CDC& dc, const COmvikApp& app, const GeneralRunPictureParams& params)
    : m_dc(dc), m_app(app), m_p(params) {
  m_font.CreatePointFont(80, L"MS Sans Serif");
  m_grey.CreateSolidBrush(kGrey);
  m_black.CreatePen(PS_SOLID, 1, kBlack);
  m_oldBrush = m_dc.SelectObject(&m_grey);
  m_oldPen = m_dc.SelectObject(&m_black);
  m_oldFont = m_dc.SelectObject(&m_font);
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);

  const COmvikApp& a = m_app;
  m_n = std::clamp(a.m_gridPointCount, 0, 100);
  m_t = m_n > 0 ? std::clamp(a.m_toeGridIndex, 0, m_n - 1) : 0;
  m_boundaries = std::clamp(a.m_numProfileLayers, 0, 25);
  const double frameHeight = a.m_frameUpperY - a.m_frameLowerY;
  m_scaled = frameHeight > 0.0 && m_p.height > 0.0 && m_n > 0;
  if (!m_scaled) return;
  m_s = m_p.heightFraction * m_p.height / frameHeight;
  m_ox = m_p.leftFraction * m_p.width - a.m_frameLeftX * m_s;
  m_oy = m_p.height + a.m_frameLowerY * m_s;
}

GeneralRunPicture::~GeneralRunPicture() {
  m_dc.SelectObject(m_oldFont);
  m_dc.SelectObject(m_oldBrush);
  m_dc.SelectObject(m_oldPen);
}

CPoint GeneralRunPicture::Toe() const {
  return CPoint(Px(X(m_app.m_gridX[m_t])), Px(Y(m_app.m_gridY[0][m_t])));
}

void GeneralRunPicture::DrawWater() {
  const COmvikApp& a = m_app;
  if (a.m_waterOption != WATER_PHREATIC) return;
  const double w = m_p.width, h = m_p.height;
  const double* ph = a.m_gridPhreaticY;
  CPen outline(PS_SOLID, 1, m_p.waterOutline);
  CBrush hatch(HS_DIAGCROSS, kWaterHatch);
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SelectObject(&hatch);
  m_dc.SelectObject(&outline);
  std::vector<CPoint> pts;
  pts.emplace_back(0, Px(Y(ph[0])));
  for (int i = 0; i < m_n; ++i) pts.emplace_back(Px(X(a.m_gridX[i])), Px(Y(ph[i])));
  pts.emplace_back(Px(w), Px(Y(ph[m_n - 1])));
  pts.emplace_back(Px(w), Px(h));
  pts.emplace_back(0, Px(h));
  pts.emplace_back(0, Px(h));
  m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(&m_grey);
  m_dc.SelectObject(&m_black);
}

void GeneralRunPicture::DrawSoils() {
  const COmvikApp& a = m_app;
  const double w = m_p.width, h = m_p.height;
  const double* gx = a.m_gridX;
  m_dc.SelectObject(&m_black);
  std::vector<CPoint> pts;
  for (int k = 0; k < m_boundaries; ++k) {
    CBrush soil(StoredColour(a, a.m_soilColour[k]));
    m_dc.SelectObject(&soil);
    const double* yk = a.m_gridY[k];
    pts.clear();
    pts.emplace_back(0, Px(h));
    pts.emplace_back(0, Px(Y(yk[0])));
    for (int i = 0; i < m_n; ++i) {
      double px = X(gx[i]);
      double py = Y(yk[i]);
      // A point left of the edge moves onto it along the boundary; beyond the last point the
      // boundary runs level.
      if (px < 0.0 && i + 1 < m_n && gx[i + 1] != gx[i]) {
        py = py - (0.0 - px) * (yk[i + 1] - yk[i]) / (gx[i + 1] - gx[i]);
        px = 0.0;
      } else if (px < 0.0) {
        px = 0.0;
      }
      pts.emplace_back(Px(px), Px(py));
    }
    pts.emplace_back(Px(w), Px(Y(yk[m_n - 1])));
    pts.emplace_back(Px(w), Px(h));
    pts.emplace_back(0, Px(h));
    m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(&m_grey);
  }
}

void GeneralRunPicture::DrawToe(bool withLabel) {
  const CPoint toe = Toe();
  CBrush black(kBlack);
  m_dc.SelectObject(&m_black);
  m_dc.SelectObject(&black);
  m_dc.Ellipse(toe.x - 3, toe.y - 3, toe.x + 3, toe.y + 3);
  m_dc.SelectObject(&m_grey);
  if (!withLabel) return;
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkColor(kGrey);
  m_dc.TextOut(toe.x - 70, toe.y - 50, "Toe point");
  m_dc.MoveTo(toe.x - 35, toe.y - 35);
  m_dc.LineTo(toe.x - 5, toe.y - 5);
  const CPoint head[3] = {CPoint(toe.x - 12, toe.y - 8), CPoint(toe.x - 3, toe.y - 3),
                          CPoint(toe.x - 8, toe.y - 12)};
  m_dc.Polyline(head, 3);
}

void GeneralRunPicture::DrawLayers(int count, const double* lengths, int penWidth, bool stubs) {
  const COmvikApp& a = m_app;
  const double s = m_s;
  const CPoint toe = Toe();
  count = std::clamp(count, 0, 100);
  const int width = penWidth > 0 ? penWidth : LayerPenWidth(count);
  CPen typePens[5];
  for (int k = 0; k < 5; ++k) typePens[k].CreatePen(PS_SOLID, width, StoredColour(a, a.m_reinforcementColour[k]));
  CPen blackPen(PS_SOLID, width, kBlack);
  for (int i = 0; i < count; ++i) {
    double l = lengths[i] * s;
    if (stubs && !(l > 0.1)) {
      m_dc.SelectObject(&blackPen);
      l = -0.1 * s;
    } else {
      const int type = a.m_reinfTypeIndex[i];
      if (type >= 0 && type < 5) m_dc.SelectObject(&typePens[type]);
    }
    const double y = toe.y - a.m_reinfElevation[i] * s;
    const double xf = a.m_reinfFrontX[i] * s;
    m_dc.MoveTo(Px(toe.x + xf), Px(y));
    m_dc.LineTo(Px(toe.x + xf + l), Px(y));
  }
  m_dc.SelectObject(&m_black);
}

void GeneralRunPicture::DrawBelowToeLayers() {
  const COmvikApp& a = m_app;
  if (a.m_hasLayersBelowToe != 1 || a.m_reinforcementChoice == REINF_NONE) return;
  const CPoint toe = Toe();
  CPen typePens[5];
  for (int k = 0; k < 5; ++k) typePens[k].CreatePen(PS_SOLID, 1, StoredColour(a, a.m_reinforcementColour[k]));
  const int below = std::clamp(a.m_numBelowToeLayers, 0, 10);
  for (int j = 0; j < below; ++j) {
    const int type = a.m_belowToeType[j] - 1;
    if (type >= 0 && type < 5) m_dc.SelectObject(&typePens[type]);
    const double y = toe.y + std::fabs(a.m_belowToeDepth[j]) * m_s;
    m_dc.MoveTo(Px(X(a.m_belowToeFrontX[j])), Px(y));
    m_dc.LineTo(Px(X(a.m_belowToeFrontX[j] + a.m_belowToeLength[j])), Px(y));
  }
  m_dc.SelectObject(&m_black);
}

void GeneralRunPicture::DrawSurcharges() {
  const COmvikApp& a = m_app;
  const double wc = m_p.width, s = m_s;
  const double* q = m_p.surchargeLoad;
  const double lengthFactor = SurchargeArrowFactor(q);
  const double spacing[3] = {0.014 * wc, 0.012 * wc, 0.01 * wc};
  SurchargeStyle style;
  style.head = ArrowHeadPath::Strokes;
  // Arrows beyond the right edge are not seen; the zone ends there for the picture.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = wc;
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = q[z];
    zone.start = X(a.m_surchargeStartX[z]);
    zone.end = X(a.m_surchargeEndX[z]);
    zone.spacing = spacing[z];
    zone.inclination = a.m_surchargeInclination[z] * DEGREES_TO_RADIANS;
    zone.groundY = [&](long long j, double) {
      return Y(InterpolateGroundElevation(a, a.m_surchargeStartX[z] + static_cast<double>(j) * spacing[z] / s));
    };
    DrawSurchargeZone(m_dc, OriginScaleMap(m_ox, m_oy, m_s), style, z, zone, lengthFactor);
  }
  m_dc.SelectObject(&m_black);
}

void GeneralRunPicture::DrawStrips() {
  const COmvikApp& a = m_app;
  if (a.m_useStripLoads != 1) return;
  const double wc = m_p.width, hc = m_p.height, s = m_s;
  const double* gx = a.m_gridX;
  const double* ground = a.m_gridY[0];
  const CPoint toe = Toe();
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);
  DrawStripCaption(m_dc, StripCaptionPlace{0.0, 0.4, 0.05}, wc, hc);
  StripStyle style;
  style.head = m_p.stripHead;
  style.headPath = ArrowHeadPath::Strokes;
  double y = 0.0;  // the level of the strip drawn before; the top edge first
  for (int k = 0; k < 3; ++k) {
    if (!(a.m_stripForce[k] * m_p.lineLoadFactor > 0.001)) continue;
    const double d = a.m_stripDistance[k];
    const double xt = gx[m_t];
    const double xw = xt + d;
    const double xc = toe.x + d * s;
    if (d >= gx[m_n - 1] - xt) {
      y = Y(ground[m_n - 1]);
    } else {
      for (int i = 0; i + 1 < m_n; ++i) {
        if (gx[i] - xt <= d && d < gx[i + 1] - xt) {
          const double span = std::max(gx[i + 1] - gx[i], 0.0001);
          y = Y(ground[i + 1] - (ground[i + 1] - ground[i]) * (gx[i + 1] - xw) / span);
          break;
        }
      }
    }
    DrawStripLoad(m_dc, OriginScaleMap(m_ox, m_oy, m_s), style, k, xc, y, a.m_stripWidth[k] * s / 2.0);
  }
  m_dc.SelectObject(&m_black);
}

// From the toe along the ground to the crack, down by `q` pixels there, and on at that depth
// below the ground to the right edge.
void GeneralRunPicture::CrackLine(double q) {
  const COmvikApp& a = m_app;
  const double* gx = a.m_gridX;
  const double* ground = a.m_gridY[0];
  const int n = m_n;
  const double xs = gx[m_t] + a.m_crackMinDistance;
  int c = -1;
  for (int i = 0; i < n; ++i)
    if (gx[i] >= xs) {
      c = i;
      break;
    }
  const CPoint toe = Toe();
  m_dc.MoveTo(toe.x, toe.y);
  for (int i = m_t; i < n; ++i) {
    if (i == c) {
      double ys = ground[c];
      if (c > 0) {
        const double span = std::max(gx[c] - gx[c - 1], 0.0001);
        ys = ground[c - 1] + (ground[c] - ground[c - 1]) * (xs - gx[c - 1]) / span;
      }
      m_dc.LineTo(Px(X(xs)), Px(Y(ys)));
      m_dc.LineTo(Px(X(xs)), Px(Y(ys) + q));
    }
    if (c >= 0 && i >= c)
      m_dc.LineTo(Px(X(gx[i])), Px(Y(ground[i]) + q));
    else
      m_dc.LineTo(Px(X(gx[i])), Px(Y(ground[i])));
  }
  if (c < 0) {
    m_dc.LineTo(Px(X(xs)), Px(Y(ground[n - 1])));
    m_dc.LineTo(Px(X(xs)), Px(Y(ground[n - 1]) + q));
  }
  m_dc.LineTo(Px(m_p.width), Px(Y(ground[n - 1]) + q));
}

void GeneralRunPicture::DrawCrack() {
  const COmvikApp& a = m_app;
  if (a.m_hasTensionCrack != 1) return;
  if (a.m_hasWaterInCrack == 1) {
    CPen water(PS_SOLID, 1, m_p.crackWater);
    m_dc.SelectObject(&water);
    CrackLine((a.m_crackDepth - a.m_crackWaterRatio * a.m_crackDepth) * m_s);
  }
  CPen crack(PS_DASH, 1, kCrack);
  m_dc.SelectObject(&crack);
  CrackLine(a.m_crackDepth * m_s);
  m_dc.SelectObject(&m_black);
}

void GeneralRunPicture::DrawWaterLines() {
  const COmvikApp& a = m_app;
  const double w = m_p.width;
  std::vector<CPoint> pts;
  auto line = [&](const double* py) {
    pts.clear();
    pts.emplace_back(0, Px(Y(py[0])));
    for (int i = 0; i < m_n; ++i) pts.emplace_back(Px(X(a.m_gridX[i])), Px(Y(py[i])));
    pts.emplace_back(Px(w), Px(Y(py[m_n - 1])));
    m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  };
  if (a.m_waterOption == WATER_PHREATIC) {
    CPen phreatic(PS_SOLID, 3, kBlue);
    m_dc.SelectObject(&phreatic);
    line(a.m_gridPhreaticY);
  } else if (a.m_waterOption == WATER_PIEZOMETRIC) {
    static constexpr COLORREF kPiezoColours[20] = {
        RGB(0, 0, 255),    RGB(0, 0, 200),   RGB(0, 0, 150),   RGB(0, 0, 100),   RGB(0, 0, 50),
        RGB(0, 50, 0),     RGB(0, 100, 0),   RGB(0, 150, 0),   RGB(0, 200, 0),   RGB(50, 155, 50),
        RGB(155, 50, 155), RGB(200, 0, 200), RGB(150, 0, 150), RGB(100, 0, 100), RGB(50, 0, 50),
        RGB(50, 0, 0),     RGB(100, 0, 0),   RGB(150, 0, 0),   RGB(200, 0, 0),   RGB(255, 0, 0)};
    CPen dotted(PS_DOT, 1, kBlack);
    const int lines = std::clamp(a.m_numPiezoLines, 0, 20);
    for (int j = 0; j < lines; ++j) {
      CPen linePen(PS_SOLID, 2, kPiezoColours[j]);
      m_dc.SelectObject(&linePen);
      line(a.m_piezoLineY[j]);
      m_dc.SelectObject(&dotted);
      line(a.m_piezoLineY[j]);
      m_dc.SelectObject(&m_black);
    }
  }
  m_dc.SelectObject(&m_black);
}

void GeneralRunPicture::DrawFacing() {
  if (m_app.m_facingOn != 1) return;
  DrawProjectFacing(m_dc, m_app, GroundView{m_app.m_gridX, m_app.m_gridY[0], m_n, m_ox, m_oy, m_s});
}

void GeneralRunPicture::DrawFacingNote() {
  if (m_app.m_facingOn != 1) return;
  CFont large;
  large.CreatePointFont(120, L"MS Sans Serif");
  m_dc.SelectObject(&large);
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kFacingNote);
  m_dc.TextOut(10, Px(m_p.height - 25), "Facing effects are ignored in 3-part analysis.");
  m_dc.SelectObject(&m_font);
}

void DrawGeneralRunPicture(CDC& dc, const COmvikApp& a, int width, int height, const double* layerLengths,
                           double lineLoadFactor) {
  GeneralRunPictureParams p;
  p.width = width;
  p.height = height;
  for (int k = 0; k < 3; ++k) p.surchargeLoad[k] = a.m_surchargeLoad[k];
  p.lineLoadFactor = lineLoadFactor;
  GeneralRunPicture picture(dc, a, p);
  if (!picture.HasScale()) return;
  picture.DrawWater();
  picture.DrawSoils();
  picture.DrawToe(false);
  picture.DrawSurcharges();
  picture.DrawStrips();
  picture.DrawCrack();
  picture.DrawWaterLines();
  picture.DrawLayers(a.m_numReinfLayers, layerLengths, 1, false);
  picture.DrawBelowToeLayers();
  picture.DrawFacing();
}
