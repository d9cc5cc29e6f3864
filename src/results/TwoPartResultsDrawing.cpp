#include "results/TwoPartResultsDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_2Part.h"
#include "results/TwoPartResultReader.h"
#include "search/DomainGround.h"
#include "search/GeneralDomainPicture.h"
#include "ui/FsPalette.h"
#include "ui/SimplifiedSlopePicture.h"
#include "ui/SlopeDrawing.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kDarkBlue = RGB(0, 0, 189);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(222, 222, 222);
constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBoxGreen = RGB(0, 128, 0);
constexpr COLORREF kOrange = RGB(255, 153, 0);
constexpr COLORREF kSampleText = RGB(90, 90, 90);

double Sin(double degrees) { return std::sin(degrees * DEGREES_TO_RADIANS); }
double Cos(double degrees) { return std::cos(degrees * DEGREES_TO_RADIANS); }

COLORREF StoredColour(const COmvikApp& app, COLORREF c) {
  return RGB(app.GetColorComponent(1, c) & 0xFF, app.GetColorComponent(2, c) & 0xFF,
             app.GetColorComponent(3, c) & 0xFF);
}

// The pens of the surcharges and of the strip loads in the results pictures.
constexpr COLORREF kSurchargePens[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
constexpr COLORREF kStripPens[3] = {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)};

}  // namespace

// The pens, brushes and fonts of one paint; the objects selected before are selected back and
// everything is deleted at the end of the paint.
struct TwoPartResultsDrawing::Tools {
  Tools(CDC& dc, const COmvikApp& app) : dc(dc) {
    font8.CreatePointFont(80, L"MS Sans Serif");
    font20.CreatePointFont(200, L"MS Sans Serif");
    for (int t = 0; t < 5; ++t) {
      const COLORREF c = StoredColour(app, app.m_reinforcementColour[t]);
      reinf1[t].CreatePen(PS_SOLID, 1, c);
      reinf3[t].CreatePen(PS_SOLID, 3, c);
    }
    oldFont = dc.SelectObject(&font8);
    oldBrush = dc.SelectObject(&grey);
    oldPen = dc.SelectObject(&black1);
  }
  ~Tools() {
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
  }
  CDC& dc;
  CFont font8, font20;
  FsPaletteTools palette;
  CPen reinf1[5], reinf3[5];
  CBrush grey{kGrey};
  CBrush silver{kSilver};
  CBrush white{kWhite};
  CBrush black{kBlack};
  CBrush green{kGreen};
  CBrush orange{kOrange};
  CPen black1{PS_SOLID, 1, kBlack};
  CPen black3{PS_SOLID, 3, kBlack};
  CPen red1{PS_SOLID, 1, kRed};
  CPen red3{PS_SOLID, 3, kRed};
  CPen white3{PS_SOLID, 3, kWhite};
  CPen blue1{PS_SOLID, 1, kBlue};
  CPen darkBlue1{PS_SOLID, 1, kDarkBlue};
  CPen green1{PS_SOLID, 1, kGreen};
  CPen boxGreen1{PS_SOLID, 1, kBoxGreen};
  CPen purple1{PS_SOLID, 1, RGB(128, 0, 128)};
  CPen thrust{PS_DASH, 1, RGB(132, 49, 4)};
  CPen centreLine{PS_DASH, 1, RGB(189, 0, 0)};
  CFont* oldFont = nullptr;
  CBrush* oldBrush = nullptr;
  CPen* oldPen = nullptr;
};

TwoPartResultsDrawing::TwoPartResultsDrawing(CDC& dc, const COmvikApp& app, CResultsDS_2Part& dlg, int width,
                                             int height)
    : m_dc(dc), m_app(app), m_dlg(dlg) {
  dlg.m_clientWidth = width;
  dlg.m_clientHeight = height;
  m_w = width;
  m_h = height;
  m_left = m_w * dlg.m_areaLeftFraction;
  m_right = m_w * dlg.m_areaRightFraction;
  m_top = m_h * dlg.m_areaTopFraction;
  m_bottom = m_h * dlg.m_areaBottomFraction;
  const ResultsFrame f = dlg.FrameFor(width, height);
  m_s = f.s;
  m_tx = f.xt;
  m_ty = f.yt;
  m_usable = f.Usable();
}

TwoPartResultsDrawing::~TwoPartResultsDrawing() { delete m_tools; }

CPoint TwoPartResultsDrawing::P(double x, double y) const { return ToPixel(X(x), Y(y)); }

void TwoPartResultsDrawing::Line(double x1, double y1, double x2, double y2) {
  m_dc.MoveTo(ToPixel(x1), ToPixel(y1));
  m_dc.LineTo(ToPixel(x2), ToPixel(y2));
}

void TwoPartResultsDrawing::Text(double x, double y, const CString& text) { m_dc.TextOut(ToPixel(x), ToPixel(y), text); }

void TwoPartResultsDrawing::Fill(double x1, double y1, double x2, double y2, CBrush& brush) {
  CRect r(ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2));
  r.NormalizeRect();
  m_dc.FillRect(r, &brush);
}

bool TwoPartResultsDrawing::LayerSelected() const {
  return m_dlg.m_selectedLayer >= 0 && m_dlg.m_selectedLayer < std::min(m_dlg.m_layerCount, 100);
}

bool TwoPartResultsDrawing::SurfaceShown() const {
  const int L = m_dlg.m_selectedLayer;
  return (LayerSelected() || L == DS_FOUNDATION) && TwoPartResultReader(m_app).HasWedge(L);
}

// ---------------------------------------------------------------------------------------------
// The two pictures

void TwoPartResultsDrawing::PaintSimplified() {
  m_general = false;
  Background();
  if (!m_usable) return;
  const COmvikApp& a = m_app;
  SimplifiedPictureParams p = SimplifiedPictureParams::Placed(a, m_s, m_tx, m_ty, m_w, m_h, m_dlg.m_areaLeftFraction,
                                                              m_dlg.m_areaRightFraction, m_dlg.m_areaTopFraction,
                                                              m_dlg.m_areaBottomFraction);
  p.longestReinfLength = m_dlg.m_maxLayerLength;
  p.background = kGrey;
  p.stripCaptionX = 0.5;
  p.layerCount = m_dlg.m_layerCount;
  p.layerPenWidth = 1;
  p.belowToeSeparately = true;
  p.retainedSoil = a.m_reinforcementChoice != REINF_NONE;
  for (int k = 0; k < 3; ++k) {
    p.surchargePens[k] = kSurchargePens[k];
    p.stripPens[k] = kStripPens[k];
  }
  p.stripHeadPen = kBlue;
  SimplifiedSlopePicture slope(m_dc, a, p);
  slope.DrawGround();
  Gridlines();
  slope.DrawLoads();
  slope.DrawLayers();
  slope.DrawAxes();
  SampleWedges();
  SafetyMap();
  TrialPoints();
  ToeWedge();
  SelectedLayerNumber();
  TensileResistance();
  CriticalWedge();
  Slices();
  if (a.m_reinforcementChoice != REINF_NONE)
    slope.DrawSoilLegend(m_dlg.m_areaLeftFraction, m_dlg.m_areaRightFraction, m_dlg.m_areaBottomFraction);
  slope.DrawHeightDimension();
  FsDistributionAndStresses();
  slope.DrawFacing();
  BearingLoad();
}

void TwoPartResultsDrawing::PaintGeneral() {
  m_general = true;
  Background();
  if (!m_usable) return;
  const COmvikApp& a = m_app;
  GeneralDomainGround ground;
  ground.Make(a);
  GeneralDomainFrame frame;
  frame.left = m_dlg.m_areaLeftFraction;
  frame.right = m_dlg.m_areaRightFraction;
  frame.top = m_dlg.m_areaTopFraction;
  frame.bottom = m_dlg.m_areaBottomFraction;
  const GeneralDomainTransform transform(a, frame, m_dlg.m_viewZoom, m_dlg.m_viewShiftX, m_dlg.m_viewShiftY,
                                         ToPixel(m_w), ToPixel(m_h));
  GeneralPicturePens pens = GeneralPicturePens::DirectSliding();
  for (int k = 0; k < 3; ++k) pens.surcharge[k] = kSurchargePens[k];
  pens.crackWater = kDarkBlue;
  pens.stripCaptionX = 0.5;
  pens.resultsLayerCount = m_dlg.m_layerCount;
  const double lineFactor = m_dlg.m_isEnglish ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  GeneralDomainPicture slope(m_dc, a, ground, transform, a.m_facingOn, lineFactor, ToPixel(m_w), ToPixel(m_h), pens);
  slope.Begin();
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);
  slope.DrawWaterRegion();
  slope.DrawSoilLayers();

  // The toe point; the rest of the picture is drawn on a transparent background.
  m_dc.SetBkMode(TRANSPARENT);
  slope.DrawToeMarker();
  m_dc.SetTextColor(kBlack);
  Text(m_tx - 70, m_ty - 50, "Toe point");
  m_dc.SelectObject(&m_tools->black1);
  Line(m_tx - 35, m_ty - 35, m_tx - 5, m_ty - 5);
  const CPoint head[3] = {ToPixel(m_tx - 12, m_ty - 8), ToPixel(m_tx - 3, m_ty - 3), ToPixel(m_tx - 8, m_ty - 12)};
  m_dc.Polyline(head, 3);

  Gridlines();
  Layers();
  slope.DrawSurcharges();
  slope.DrawStripLoads();
  slope.DrawWaterLines();
  slope.DrawCrackWater();
  slope.DrawCrack();
  TrialPoints();
  SampleWedges();
  SafetyMap();
  ToeWedge();
  SelectedLayerNumber();
  TensileResistance();
  if (m_dlg.m_showSafetyMap == 0) CriticalWedge();
  Slices();
  ScaleBar();
  FsDistributionAndStresses();
  slope.DrawFacing();
  BearingLoad();
}

// ---------------------------------------------------------------------------------------------
// Elements

void TwoPartResultsDrawing::FsDistributionAndStresses() {
  FsDistribution();
  EffectiveStress();
  ToeWedgeStress();
  LineOfThrust();
  WaterPressure();
  ExclusionZone();
}

void TwoPartResultsDrawing::Background() {
  m_tools = new Tools(m_dc, m_app);
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);
  Fill(m_left, m_top, m_right, m_bottom, m_tools->grey);
}

void TwoPartResultsDrawing::Gridlines() {
  if (m_dlg.m_showGridlines != 1) return;
  SlopeFramePixels px;
  px.width = m_w;
  px.height = m_h;
  px.left = m_left;
  px.right = m_right;
  px.top = m_top;
  px.bottom = m_bottom;
  DrawGridlines(m_dc, px);
}

void TwoPartResultsDrawing::Layers() {
  // General picture: a layer too short to be seen is a short stroke to the left of its front,
  // in the colour of type 1.
  const COmvikApp& a = m_app;
  const int n = std::clamp(m_dlg.m_layerCount, 0, 100);
  const int stubWidth = n < 5 ? 3 : (n < 15 ? 2 : 1);
  CPen stub(PS_SOLID, stubWidth, StoredColour(a, a.m_reinforcementColour[0]));
  for (int i = 0; i < n; ++i) {
    double d = a.m_reinfLength[i] * m_s;
    if (d > 0.1) {
      const int t = a.m_reinfTypeIndex[i];
      if (t >= 0 && t < 5) m_dc.SelectObject(&m_tools->reinf1[t]);
    } else {
      m_dc.SelectObject(&stub);
      d = -0.1 * m_s;
    }
    m_front[i] = a.m_reinfFrontX[i] * m_s;
    m_rear[i] = m_front[i] + d;
    const double y = Y(a.m_reinfElevation[i]);
    Line(m_tx + m_front[i], y, m_tx + m_rear[i], y);
  }
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::TrialPoints() {
  const COmvikApp& a = m_app;
  m_dc.SelectObject(&m_tools->red1);
  auto ticks = [&](int k, double y) {
    const int x1 = ToPixel(X(m_dlg.m_trialX1[k]));
    Line(x1, y - 2, x1, y + 2);
    const int n = m_dlg.m_trialSegments[k];
    if (n == 0) return;
    const int x2 = ToPixel(X(m_dlg.m_trialX2[k]));
    Line(x2, y - 2, x2, y + 2);
    // A count beyond the table's positions draws no more ticks than it has.
    for (int j = 1; j < std::min(n, 50); ++j) {
      const double x = x1 + j * static_cast<double>(x2 - x1) / n;
      Line(x, y - 2, x, y + 2);
    }
  };
  const int layers = std::min(std::clamp(m_dlg.m_layerCount, 0, 100), std::clamp(a.m_numReinfLayers, 0, 100));
  for (int k = 0; k < layers; ++k) ticks(k, Y(a.m_reinfElevation[k]));
  ticks(DS_FOUNDATION, m_ty);
}

void TwoPartResultsDrawing::SampleWedges() {
  if (m_dlg.m_showSampleWedges != 1) return;
  const COmvikApp& a = m_app;
  const TwoPartResultReader reader(a);
  m_dc.SelectObject(&m_tools->purple1);
  for (int k = 0; k < reader.TrialsStored(); ++k) {
    m_dc.MoveTo(P(a.m_dsWedgeX2[k], a.m_dsWedgeY2[k]));
    m_dc.LineTo(P(a.m_dsWedgeX3[k], a.m_dsWedgeY3[k]));
  }
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SetTextColor(kSampleText);
  Text(0.03 * m_w, 0.94 * m_h, reader.SampleText());
}

void TwoPartResultsDrawing::SafetyMap() {
  if (m_dlg.m_showSafetyMap != 1) return;
  const COmvikApp& a = m_app;
  const TwoPartResultReader reader(a);
  m_dc.SetBkColor(kGrey);
  SafetyMapClasses classes;
  classes.mode = a.m_safetyMapMode;
  classes.minFs = m_dlg.m_trialFsMin;
  classes.maxFs = m_dlg.m_safetyMapTop;
  classes.bounds = a.m_safetyMapBound;
  classes.classOn = a.m_safetyMapClassOn;
  DrawSafetyMapLegend(m_dc, classes, "Color Code: Safety Factors", 50, m_tools->palette, m_tools->grey);

  // The marks of this paint go into a copy of the working array, so the next paint finds the
  // working array as the dialog left it and draws the whole map again.
  const int n = reader.TrialsStored();
  std::vector<double> fs(a.m_dsWedgeFsMap, a.m_dsWedgeFsMap + n);
  for (int k = FS_CLASS_COUNT - 1; k >= 0; --k) {
    if (!classes.Uniform() && a.m_safetyMapClassOn[k] != 1) continue;
    m_dc.SelectObject(&m_tools->palette.pens[k]);
    for (int i = 0; i < n; ++i) {
      if (!classes.Takes(k, fs[i])) continue;
      fs[i] = FS_DRAWN;
      const CPoint pts[3] = {P(a.m_dsWedgeX1[i], a.m_dsWedgeY1[i]), P(a.m_dsWedgeX2[i], a.m_dsWedgeY2[i]),
                             P(a.m_dsWedgeX3[i], a.m_dsWedgeY3[i])};
      m_dc.Polyline(pts, 3);
    }
  }

  // The critical wedge of the run, when the run found one, and the layers again over the map.
  const int m = m_dlg.m_minFsLayer;
  if (m >= 0 && m <= DS_FOUNDATION && m_dlg.m_minFsAlong < FS_NO_RESULT) {
    m_dc.SelectObject(&m_tools->black3);
    const CPoint pts[3] = {P(a.m_dsLayerXa[m], a.m_dsLayerYa[m]), P(a.m_dsLayerXb[m], a.m_dsLayerYb[m]),
                           P(a.m_dsLayerXc[m], a.m_dsLayerYc[m])};
    m_dc.Polyline(pts, 3);
  }
  if (m_general) {
    Layers();
  } else {
    for (int i = 0; i < std::clamp(m_dlg.m_layerCount, 0, 100); ++i) {
      const int t = a.m_reinfTypeIndex[i];
      if (t >= 0 && t < 5) m_dc.SelectObject(&m_tools->reinf1[t]);
      const double xf = X(a.m_reinfFrontXSimple[i]), y = Y(a.m_reinfElevation[i]);
      Line(xf, y, xf + m_dlg.m_layerLength[i] * m_s, y);
    }
  }
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::ToeWedge() {
  if (m_dlg.m_showBearing != 1) return;
  const COmvikApp& a = m_app;
  m_dc.SelectObject(&m_tools->black3);
  const CPoint pts[3] = {P(a.m_toeWedgeX1, a.m_toeWedgeY1), P(a.m_toeWedgeX2, a.m_toeWedgeY2),
                         P(a.m_toeWedgeX3, a.m_toeWedgeY3)};
  m_dc.Polyline(pts, 3);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::SelectedLayerNumber() {
  const int L = m_dlg.m_selectedLayer;
  if (L < 0 || L >= 100) return;
  m_dc.SelectObject(&m_tools->font20);
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkColor(kGrey);
  Text(25, 100, CString::Formatted("%d", L + 1));
  m_dc.SelectObject(&m_tools->font8);
}

void TwoPartResultsDrawing::TensileResistance() {
  if (m_dlg.m_showTavail != 1 || !LayerSelected()) return;
  const COmvikApp& a = m_app;
  const CResultsDS_2Part& d = m_dlg;
  const int L = d.m_selectedLayer;
  const double yL = Y(a.m_reinfElevation[L]);
  const double front = m_general ? m_tx + m_front[L] : X(a.m_reinfFrontXSimple[L]);
  const double rear = m_general ? m_tx + m_rear[L] : front + d.m_layerLength[L] * m_s;
  const double k = 30.0 / d.m_maxTavail;
  const double xs[4] = {d.m_layerTavailX1[L], d.m_layerTavailX2[L], d.m_layerTavailX3[L], d.m_layerTavailX4[L]};
  const double ts[4] = {d.m_layerTavailT1[L], d.m_layerTavailT2[L], d.m_layerTavailT3[L], d.m_layerTavailT4[L]};
  std::vector<CPoint> pts;
  auto at = [&](double x, double t) { pts.push_back(ToPixel(X(x), yL - t * k)); };
  pts.push_back(ToPixel(front, yL));
  at(xs[0], ts[0]);
  for (int j = 1; j <= 9; ++j) at(xs[0] + j * (xs[1] - xs[0]) / 10, a.m_reinfStrengthProfile2[L][j]);
  at(xs[1], ts[1]);
  at(xs[2], ts[2]);
  for (int j = 1; j <= 9; ++j) at(xs[2] + j * (xs[3] - xs[2]) / 10, a.m_reinfStrengthProfile[L][j]);
  at(xs[3], ts[3]);
  pts.push_back(ToPixel(X(xs[3]), yL));
  pts.push_back(ToPixel(front, yL));
  m_dc.SelectObject(&m_tools->boxGreen1);
  m_dc.SelectObject(&m_tools->green);
  m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));

  // The box with the breakpoints, in absolute abscissas.
  m_dc.FillRect(CRect(350, 75, 650, 175), &m_tools->white);
  const CPoint box[5] = {CPoint(350, 75), CPoint(650, 75), CPoint(650, 175), CPoint(350, 175), CPoint(350, 75)};
  m_dc.Polyline(box, 5);
  m_dc.SetTextColor(kBoxGreen);
  m_dc.SetBkColor(kWhite);
  const double toeX = m_general ? a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)] : 0.0;
  Text(355, 80, "Layer #" + CString::Formatted("%d", L + 1) + "  of type #" +
                    CString::Formatted("%d", a.m_reinfTypeNumber[L]) + (m_general ? ":   " : " :  ") +
                    a.m_reinfTypeName[L]);
  Text(355, 125, d.m_isEnglish ? "X[ft]" : "X[m]");
  const char* heads[4] = {"   1", "   2", "   3", "   4"};
  for (int c = 0; c < 4; ++c) Text(440 + 50 * c, 95, heads[c]);
  Line(350, 115, 650, 115);
  for (int c = 0; c < 4; ++c) Text(440 + 50 * c, 125, CString::Formatted("%.2f", (toeX + xs[c]) * d.m_lengthFactor));
  Text(355, 152, d.m_isEnglish ? "T[lb/ft]" : "T[kN/m]");
  for (int c = 0; c < 4; ++c) Text(440 + 50 * c, 152, CString::Formatted("%.2f", ts[c] * d.m_forcePerLengthFactor));

  // The layer again, over the diagram.
  m_dc.SelectObject(m_general ? &m_tools->reinf3[0] : &m_tools->red3);
  Line(front, yL, rear, yL);
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SelectObject(&m_tools->grey);
}

void TwoPartResultsDrawing::CriticalWedge() {
  if (!SurfaceShown()) return;
  const COmvikApp& a = m_app;
  const int L = m_dlg.m_selectedLayer;
  m_dc.SelectObject(&m_tools->black3);
  const CPoint pts[3] = {P(a.m_dsLayerXa[L], a.m_dsLayerYa[L]), P(a.m_dsLayerXb[L], a.m_dsLayerYb[L]),
                         P(a.m_dsLayerXc[L], a.m_dsLayerYc[L])};
  m_dc.Polyline(pts, 3);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::Slices() {
  if (m_dlg.m_showSlices != 1 || !SurfaceShown()) return;
  const COmvikApp& a = m_app;
  const int L = m_dlg.m_selectedLayer;
  m_dc.SelectObject(&m_tools->black1);
  for (int j = 0; j < DS_SLICE_BOUNDARIES; ++j) {
    m_dc.MoveTo(P(a.m_dsSliceX[L][j], a.m_dsSliceTopY[L][j]));
    m_dc.LineTo(P(a.m_dsSliceX[L][j], a.m_dsSliceBaseY[L][j]));
  }
}

void TwoPartResultsDrawing::ScaleBar() {
  if (m_dlg.m_showScale != 1) return;
  const COmvikApp& a = m_app;
  const int n = std::clamp(a.m_gridPointCount, 1, 100);
  const int t = std::clamp(a.m_toeGridIndex, 0, 148);
  const double f = m_dlg.m_lengthFactor;
  const double rise = (a.m_gridY[0][t + 1] - a.m_gridY[0][t]) * f;
  (void)n;
  // Bar length q and ticks p by the rise of the ground after the toe.
  const double hi = std::trunc(rise);
  int q = 3, p = 1;
  if (hi >= 200) q = 500, p = 51;
  else if (hi >= 100) q = 200, p = 21;
  else if (hi >= 50) q = 100, p = 11;
  else if (hi >= 30) q = 50, p = 6;
  else if (hi >= 20) q = 30, p = 4;
  else if (hi >= 10) q = 20, p = 3;
  else if (hi >= 1) q = 10, p = 2;
  double tick = 10.0;
  const double x = m_left + 10;
  double yb = m_top + 30 + q * m_s / f;
  if (yb > 0.6 * m_w) {
    q = 5;
    p = 2;
    tick = 5.0;
    yb = m_top + 30 + q * m_s / f;
  }
  m_dc.SelectObject(&m_tools->black3);
  Line(x, yb, x, m_top + 30);
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SetTextColor(kBlack);
  for (int k = 0; k < p; ++k) {
    const double v = k * tick;
    const double yv = yb - v * m_s / f;
    Line(x - 5, yv, x + 5, yv);
    Text(x + 6, yv - 5, CString::Formatted("%d", static_cast<int>(v)));
  }
  Text(x - 5, m_top + 5, m_dlg.m_isEnglish ? "SCALE [ft.]" : "SCALE [m.]");
}

void TwoPartResultsDrawing::FsDistribution() {
  if (m_dlg.m_showFsDistribution != 1 || !(LayerSelected() || m_dlg.m_selectedLayer == DS_FOUNDATION)) return;
  const COmvikApp& a = m_app;
  CResultsDS_2Part& d = m_dlg;
  const int L = d.m_selectedLayer;
  const double x1 = X(d.m_trialX1[L]), x2 = X(d.m_trialX2[L]);
  const double h = m_h, top = 0.01 * h + 30, bottom = 0.15 * h + 30, base = 0.12 * h;
  m_dc.SetBkMode(TRANSPARENT);
  Text(x1 - 8, bottom, "x1");
  Text(x2 - 8, bottom, "x2");
  Text(x1 - 18, 0.08 * h + 30, "Fs");
  Text(x1 - 18, top, "3.0");
  m_dc.SelectObject(&m_tools->black1);
  Line(x1 - 1, top, x1 - 1, bottom);
  m_dc.SelectObject(&m_tools->green1);
  const CPoint outline[5] = {ToPixel(x1, top), ToPixel(x1, bottom), ToPixel(x2, bottom), ToPixel(x2, top),
                             ToPixel(x1, top)};
  m_dc.Polyline(outline, 5);
  Fill(x1, top, x2, bottom, m_tools->green);

  int n = TwoPartResultReader(a).TrialSegments(L);
  if (n == 50) n = 49;
  if (d.m_maxFsAlong > 3.0) d.m_maxFsAlong = 3.0;
  const double range = std::max(d.m_maxFsAlong - d.m_minFsAlong, 0.000001);
  const double k = 0.1 * h / range;
  const double dx = n > 0 ? (x2 - x1) / n : 0.0;
  std::vector<CPoint> line;
  auto flush = [&] {
    if (line.size() > 1) {
      m_dc.SelectObject(&m_tools->red1);
      m_dc.Polyline(line.data(), static_cast<int>(line.size()));
    }
    line.clear();
  };
  std::vector<CPoint> dots;
  for (int j = 0; j <= n; ++j) {
    const double x = x1 + j * dx;
    const double fs = a.m_dsLayerFsAlong[L][j];
    if (fs > FS_NOT_FEASIBLE) {
      Fill(x - 2, base + 30, x + 2, bottom, m_tools->black);
      flush();
      continue;
    }
    const double y = base - (fs - d.m_minFsAlong) * k;
    Fill(x - 2, y + 30, x + 2, bottom, j == d.m_minFsPosition[L] ? m_tools->orange : m_tools->white);
    line.push_back(ToPixel(x, y + 30));
    dots.push_back(ToPixel(x, y + 30));
  }
  flush();
  m_dc.SelectObject(&m_tools->red1);
  m_dc.SelectObject(&m_tools->white);
  for (const CPoint& c : dots) m_dc.Ellipse(c.x - 2, c.y - 2, c.x + 2, c.y + 2);
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SelectObject(&m_tools->grey);
}

void TwoPartResultsDrawing::StressArrows(const double* x, const double* baseY, const double* stress,
                                         const double* water, double scale) {
  // The slices of a two-part wedge: boundaries 0 .. 30.
  for (int c = 0; c + 1 < DS_SLICE_BOUNDARIES; ++c) {
    const double dx = x[c + 1] - x[c], dy = baseY[c + 1] - baseY[c];
    const double px = X(x[c] + dx / 2), py = Y(baseY[c] + dy / 2);
    const double theta = std::atan2(dy, dx) / DEGREES_TO_RADIANS;
    const double value = stress[c + 1] - water[c + 1];
    const double len = scale * value;
    Line(px, py, px - len * Sin(theta), py - len * Cos(theta));
    if (value > 10) {
      const CPoint head[3] = {ToPixel(px - 8 * Sin(theta + 6), py - 8 * Cos(theta + 6)), ToPixel(px, py),
                              ToPixel(px - 8 * Sin(theta - 6), py - 8 * Cos(theta - 6))};
      m_dc.Polyline(head, 3);
    }
  }
}

void TwoPartResultsDrawing::EffectiveStress() {
  if (m_dlg.m_showEffectiveStress != 1 || !SurfaceShown()) return;
  const COmvikApp& a = m_app;
  const CResultsDS_2Part& d = m_dlg;
  const double zoom = d.m_viewZoom;
  const double k = 70 * zoom / d.m_maxEffectiveStress;
  const double l = d.m_areaLeftFraction, r = d.m_areaRightFraction, b = d.m_areaBottomFraction;
  const CString label = "Sigma Scale = " + CString::Formatted("%.0f", d.m_maxEffectiveStress * d.m_pressureFactor) +
                        (d.m_isEnglish ? " lb/ft \xC2\xB2" : " kPa");
  const double xe = (r - 0.03) * m_w;
  if (m_general) {
    Fill((l + 0.4) * m_w, (b - 0.06) * m_h, (r - 0.01) * m_w, (b - 0.01) * m_h, m_tools->silver);
    const double ye = (b - 0.029) * m_h;
    m_dc.SelectObject(&m_tools->red1);
    Line(xe - 70 * zoom, ye, xe, ye);
    Line(xe - 70 * zoom, (b - 0.039) * m_h, xe - 70 * zoom, (b - 0.019) * m_h);
    Line(xe, (b - 0.039) * m_h, xe, (b - 0.019) * m_h);
    m_dc.SetTextColor(kBlack);
    Text((l + 0.408) * m_w, (b - 0.048) * m_h, label);
  } else {
    const double ye = (b - 0.025) * m_h;
    m_dc.SelectObject(&m_tools->red1);
    Line(xe - 70 * zoom, ye, xe, ye);
    Line(xe - 70 * zoom, (b - 0.035) * m_h, xe - 70 * zoom, (b - 0.015) * m_h);
    Line(xe, (b - 0.035) * m_h, xe, (b - 0.015) * m_h);
    m_dc.SetTextColor(kBlack);
    m_dc.SetBkColor(kGrey);
    Text((l + 0.408) * m_w, (b - 0.043) * m_h, label);
  }
  const int L = d.m_selectedLayer;
  m_dc.SelectObject(&m_tools->red1);
  StressArrows(a.m_dsSliceX[L], a.m_dsSliceBaseY[L], a.m_dsSliceNormalStress[L], a.m_dsSliceWaterPressure[L], k);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::ToeWedgeStress() {
  if (m_dlg.m_showToeWedgeStress != 1) return;
  const COmvikApp& a = m_app;
  const double k = 70 * m_dlg.m_viewZoom / m_dlg.m_maxEffectiveStress;
  m_dc.SelectObject(m_general ? &m_tools->darkBlue1 : &m_tools->blue1);
  StressArrows(a.m_toeWedgeSliceX, a.m_toeWedgeSliceBaseY, a.m_toeWedgeNormalStress, a.m_toeWedgeWaterPressure, k);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::LineOfThrust() {
  if (m_dlg.m_showLineOfThrust != 1 || !SurfaceShown()) return;
  const COmvikApp& a = m_app;
  const int L = m_dlg.m_selectedLayer;
  std::vector<CPoint> pts;
  for (int j = 1; j <= 29; ++j) pts.push_back(P(a.m_dsSliceX[L][j], a.m_dsSliceThrustY[L][j]));
  m_dc.SelectObject(&m_tools->white3);
  m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(&m_tools->thrust);
  m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::WaterPressure() {
  if (m_dlg.m_showWaterPressure != 1 || !SurfaceShown()) return;
  const COmvikApp& a = m_app;
  const int L = m_dlg.m_selectedLayer;
  const double k = 70 * m_dlg.m_viewZoom / m_dlg.m_maxEffectiveStress;
  m_dc.SelectObject(m_general ? &m_tools->darkBlue1 : &m_tools->blue1);
  const double* x = a.m_dsSliceX[L];
  const double* baseY = a.m_dsSliceBaseY[L];
  for (int c = 0; c + 1 < DS_SLICE_BOUNDARIES; ++c) {
    const double dx = x[c + 1] - x[c], dy = baseY[c + 1] - baseY[c];
    if (std::fabs(dx) < 0.00000001) break;
    const double px = X(x[c] + dx / 2), py = Y(baseY[c] + dy / 2);
    const double theta = std::atan2(dy, dx) / DEGREES_TO_RADIANS;
    const double u = a.m_dsSliceWaterPressure[L][c];
    const double len = k * u;
    Line(px, py, px - len * Sin(theta), py - len * Cos(theta));
    if (u * m_s > 1500) {
      const CPoint head[3] = {ToPixel(px - 8 * Sin(theta + 6), py - 8 * Cos(theta + 6)), ToPixel(px, py),
                              ToPixel(px - 8 * Sin(theta - 6), py - 8 * Cos(theta - 6))};
      m_dc.Polyline(head, 3);
    }
  }
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::ExclusionZone() {
  const COmvikApp& a = m_app;
  if (a.m_exclusionZone2PUsed != 1) return;
  m_dc.SetBkMode(TRANSPARENT);
  CBrush hatch(HS_DIAGCROSS, kBlack);
  m_dc.SelectObject(&hatch);
  m_dc.SelectObject(&m_tools->black1);
  CPoint pts[10];
  for (int k = 0; k < 10; ++k) pts[k] = P(a.m_exclusionZone2PX[k], a.m_exclusionZone2PY[k]);
  m_dc.Polygon(pts, 10);
  m_dc.SelectObject(&m_tools->grey);
}

void TwoPartResultsDrawing::BearingLoad() {
  if (m_dlg.m_showBearing != 1) return;
  const COmvikApp& a = m_app;
  const CPoint p1 = P(a.m_toeWedgeX1, a.m_toeWedgeY1), p2 = P(a.m_toeWedgeX2, a.m_toeWedgeY2);
  const double y1 = p1.y, y2 = p2.y;
  const double c = (p1.x + p2.x) / 2.0;
  m_dc.SelectObject(&m_tools->centreLine);
  Line(c, y1 - 70, c, y2 + 70);
  // Without a load there is no load line.
  if (m_dlg.m_hasEccentricity) {
    const double xe = c + m_dlg.m_eccentricity * m_s;
    m_dc.SelectObject(&m_tools->red3);
    Line(xe, y1, xe, y2 + 100);
    m_dc.SelectObject(&m_tools->red1);
    const CPoint head[3] = {ToPixel(xe - 5, y2 + 12), ToPixel(xe, y2), ToPixel(xe + 5, y2 + 12)};
    m_dc.Polyline(head, 3);
  }
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kRed);
  Text(c - 3, y1 - 55, "C");
  m_dc.SelectObject(&m_tools->red1);
  const CPoint symbol[3] = {ToPixel(c - 5, y1 - 60), ToPixel(c - 5, y2 - 50), ToPixel(c + 5, y2 - 50)};
  m_dc.Polyline(symbol, 3);
  m_dc.SelectObject(&m_tools->black1);
}
