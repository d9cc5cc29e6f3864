#include "ui/GeneralRunPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "ui/FacingUnits.h"
#include "ui/SceneGround.h"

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
  SoilLayerStyle style;
  style.left = 0.0;
  style.right = m_p.width;
  style.bottom = m_p.height;
  style.carry = LayerEdgeCarry::WorldSlope;
  const OriginScaleScene map(m_ox, m_oy, m_s);
  m_dc.SelectObject(&m_black);
  for (int k = 0; k < m_boundaries; ++k)
    DrawSoilLayer(m_dc, map, style, a.m_gridX, a.m_gridY[k], m_n, RebuiltColour(a, a.m_soilColour[k]));
  m_dc.SelectObject(&m_grey);
}

void GeneralRunPicture::DrawToe(bool withLabel) {
  const CPoint toe = Toe();
  const DeviceScene device;
  m_dc.SelectObject(&m_black);
  DrawToeMarker(m_dc, device, toe.x, toe.y);
  m_dc.SelectObject(&m_grey);
  if (!withLabel) return;
  m_dc.SetBkColor(kGrey);
  DrawToePointer(m_dc, device, toe.x, toe.y);
}

void GeneralRunPicture::DrawLayers(int count, const double* lengths, int penWidth, bool stubs) {
  const COmvikApp& a = m_app;
  const double s = m_s;
  const CPoint toe = Toe();
  count = std::clamp(count, 0, 100);
  const int width = penWidth > 0 ? penWidth : LayerPenWidth(count);
  CPen typePens[5];
  for (int k = 0; k < 5; ++k) typePens[k].CreatePen(PS_SOLID, width, RebuiltColour(a, a.m_reinforcementColour[k]));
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
  for (int k = 0; k < 5; ++k) typePens[k].CreatePen(PS_SOLID, 1, RebuiltColour(a, a.m_reinforcementColour[k]));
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
  const double qmax = std::max({q[0], q[1], q[2]});
  const double lengthFactor = qmax < 0.001 ? 0.0 : 50.0 / qmax;
  CPen pens[3] = {CPen(PS_SOLID, 1, RGB(0, 128, 0)), CPen(PS_SOLID, 1, RGB(255, 0, 0)),
                  CPen(PS_SOLID, 1, RGB(128, 0, 128))};
  const double spacing[3] = {0.014 * wc, 0.012 * wc, 0.01 * wc};
  for (int z = 0; z < 3; ++z) {
    // A spacing of 0 (no client width) would never reach the end of the zone.
    if (!(q[z] > 0.001) || !(spacing[z] > 0.0)) continue;
    m_dc.SelectObject(&pens[z]);
    const double xa = X(a.m_surchargeStartX[z]);
    const double xe = X(a.m_surchargeEndX[z]);
    const double g = q[z] * lengthFactor;
    const double w = a.m_surchargeInclination[z] * DEGREES_TO_RADIANS;
    for (int j = 0;; ++j) {
      const double x = xa + j * spacing[z];
      // Arrows beyond the right edge are not seen; the zone ends there for the picture.
      if (!(x < xe) || x > wc) break;
      const double y = Y(InterpolateGroundElevation(a, a.m_surchargeStartX[z] + j * spacing[z] / s));
      m_dc.MoveTo(Px(x), Px(y));
      m_dc.LineTo(Px(x + g * std::sin(w)), Px(y - g * std::cos(w)));
      m_dc.MoveTo(Px(x - 5), Px(y - 10));
      m_dc.LineTo(Px(x), Px(y));
      m_dc.LineTo(Px(x + 5), Px(y - 10));
    }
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
  m_dc.TextOut(Px(0.4 * wc), Px(0.05 * hc), "Strip load");
  CPen pens[3] = {CPen(PS_SOLID, 3, RGB(0, 0, 189)), CPen(PS_SOLID, 3, RGB(19, 142, 217)),
                  CPen(PS_SOLID, 3, RGB(163, 73, 164))};
  CPen head(PS_SOLID, 1, m_p.stripHead);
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
    const double w = a.m_stripWidth[k] * s;
    m_dc.SelectObject(&pens[k]);
    m_dc.MoveTo(Px(xc - w / 2.0), Px(y));
    m_dc.LineTo(Px(xc + w / 2.0), Px(y));
    m_dc.MoveTo(Px(xc), Px(y - 3));
    m_dc.LineTo(Px(xc), Px(y - 50));
    m_dc.SelectObject(&head);
    m_dc.MoveTo(Px(xc - 4), Px(y - 13));
    m_dc.LineTo(Px(xc), Px(y));
    m_dc.LineTo(Px(xc + 4), Px(y - 13));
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
