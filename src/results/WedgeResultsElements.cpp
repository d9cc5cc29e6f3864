/*
 * Draws and prepares the parts that the results figures of the wedge analyses share, on device
 * contexts the caller owns. ResultsPaintObjects selects its small font with the caller's brush and
 * pen for the length of a paint and puts the earlier selections back when it is destroyed. The
 * layers and the tensile diagrams go from metres to pixels through a DomainMapping, and common
 * shapes are handed on to shared line and scale bar routines. The remaining functions draw
 * nothing: they pack project data, frame geometry and colours into the structures that the picture
 * code takes.
 */
#include "results/WedgeResultsElements.h"

#include <algorithm>
#include <vector>

#include "app/OmvikApp.h"
#include "results/ResultsPicture.h"
#include "ui/SceneReinforcement.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBoxGreen = RGB(0, 128, 0);

}  // namespace

// The context goes on using startBrush and startPen after this returns, so both must outlive the
// object.
ResultsPaintObjects::ResultsPaintObjects(CDC& dc, const COmvikApp& app, CBrush& startBrush, CPen& startPen)
    : dc(dc) {
  font8.CreatePointFont(80, L"MS Sans Serif");
  font12.CreatePointFont(120, L"MS Sans Serif");
  font20.CreatePointFont(200, L"MS Sans Serif");
  for (int t = 0; t < 5; ++t) {
    const COLORREF rebuilt = RebuiltColour(app, app.m_reinforcementColour[t]);
    reinf1[t].CreatePen(PS_SOLID, 1, rebuilt);
    reinf3[t].CreatePen(PS_SOLID, 3, rebuilt);
  }
  oldFont = dc.SelectObject(&font8);
  oldBrush = dc.SelectObject(&startBrush);
  oldPen = dc.SelectObject(&startPen);
}

// The body runs before the member fonts and pens are destroyed, so the context has let go of them
// by then.
ResultsPaintObjects::~ResultsPaintObjects() {
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

void DrawTavailDiagram(CDC& dc, const COmvikApp& a, const DomainMapping& map, const TavailDiagram& d,
                       const TavailBox& box, CPen& layerPen) {
  const int L = std::clamp(d.layer, 0, 99);
  const double yL = map.Y(a.m_reinfElevation[L]);
  // Pixels per kN/m: with maxT = 60 the factor is 0.5, so a resistance of 40 stands 20 pixels
  // above the layer. The value is a divisor, so maxT must not be zero.
  const double k = 30.0 / d.maxT;
  std::vector<CPoint> pts;
  auto at = [&](double x, double t) { pts.push_back(CPoint(DomainPx(map.X(x)), DomainPx(yL - t * k))); };
  pts.push_back(CPoint(DomainPx(d.frontPx), DomainPx(yL)));
  at(d.x[0], d.t[0]);
  // Nine inner points cut the stretch into tenths: from x[0] = 0 to x[1] = 2, j = 3 lies at 0.6.
  // This stretch reads m_reinfStrengthProfile2, the one from x[2] to x[3] reads
  // m_reinfStrengthProfile, and between x[1] and x[2] the edge is straight.
  for (int j = 1; j <= 9; ++j) at(d.x[0] + j * (d.x[1] - d.x[0]) / 10, a.m_reinfStrengthProfile2[L][j]);
  at(d.x[1], d.t[1]);
  at(d.x[2], d.t[2]);
  for (int j = 1; j <= 9; ++j) at(d.x[2] + j * (d.x[3] - d.x[2]) / 10, a.m_reinfStrengthProfile[L][j]);
  at(d.x[3], d.t[3]);
  pts.push_back(CPoint(DomainPx(map.X(d.x[3])), DomainPx(yL)));
  pts.push_back(CPoint(DomainPx(d.frontPx), DomainPx(yL)));
  CPen green1(PS_SOLID, 1, kBoxGreen);
  CBrush green(RGB(0, 255, 0));
  CBrush white(kWhite);
  CPen* oldPen = dc.SelectObject(&green1);
  CBrush* oldBrush = dc.SelectObject(&green);
  dc.Polygon(pts.data(), static_cast<int>(pts.size()));

  const int bl = DomainPx(box.left), bt = DomainPx(box.top), br = DomainPx(box.right), bb = DomainPx(box.bottom);
  dc.FillRect(CRect(bl, bt, br, bb), &white);
  // Polyline does not close a figure, so the first corner comes again as the fifth point.
  const CPoint frame[5] = {CPoint(bl, bt), CPoint(br, bt), CPoint(br, bb), CPoint(bl, bb), CPoint(bl, bt)};
  dc.Polyline(frame, 5);
  dc.SetTextColor(kBoxGreen);
  dc.SetBkColor(kWhite);
  auto text = [&](double x, double row, const CString& s) {
    dc.TextOut(DomainPx(box.left + x), DomainPx(box.top + row), s);
  };
  text(5, box.titleRow, "Layer #" + CString::Formatted("%d", L + 1) + "  of type #" +
                            CString::Formatted("%d", a.m_reinfTypeNumber[L]) + d.typeSeparator + a.m_reinfTypeName[L]);
  text(5, box.xRow, d.english ? "X[ft]" : "X[m]");
  const char* heads[4] = {"   1", "   2", "   3", "   4"};
  // The columns start 90, 140, 190 and 240 pixels from the left edge of the box; the X and T rows
  // use the same offsets to stay aligned.
  for (int c = 0; c < 4; ++c) text(90 + 50 * c, box.numberRow, heads[c]);
  dc.MoveTo(bl, DomainPx(box.top + box.ruleRow));
  dc.LineTo(br, DomainPx(box.top + box.ruleRow));
  for (int c = 0; c < 4; ++c)
    text(90 + 50 * c, box.xRow, CString::Formatted("%.2f", (d.toeX + d.x[c]) * d.lengthFactor));
  text(5, box.tRow, d.english ? "T[lb/ft]" : "T[kN/m]");
  for (int c = 0; c < 4; ++c) text(90 + 50 * c, box.tRow, CString::Formatted("%.2f", d.t[c] * d.lineLoadFactor));

  // Drawn after the polygon, so that the layer stays visible over its lower edge.
  dc.SelectObject(&layerPen);
  dc.MoveTo(DomainPx(d.frontPx), DomainPx(yL));
  dc.LineTo(DomainPx(d.rearPx), DomainPx(yL));
  // The pen and brushes made above are locals, so the caller's objects must be back in the context
  // before they are destroyed.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void DrawGeneralLayers(CDC& dc, const COmvikApp& a, const DomainMapping& map, int count, COLORREF stubColour,
                       double* front, double* rear) {
  const int n = std::clamp(count, 0, 100);
  ReinfLineStyle style = ReinfLineStyle::Of(a, 1, ReinfRun::FromOrigin, map.s);
  style.stubs = true;
  // The width follows the clamped number of layers, the same n that is laid out below.
  style.stubWidth = ReinfPenWidthFor(n);
  style.stubColour = stubColour;
  DrawReinforcementLines(dc, SceneMapOf<DomainMapping>(map), LayoutReinfLines(a, n, a.m_reinfFrontX, a.m_reinfLength),
                         style, front, rear);
}

void DrawGeneralScaleBar(CDC& dc, const COmvikApp& a, double left, double top, double width, double s,
                         double lengthFactor, bool english) {
  // Point t + 1 is read as well, so the index stops at 148, one short of the last ground point.
  const int t = std::clamp(a.m_toeGridIndex, 0, 148);
  const double rise = (a.m_gridY[0][t + 1] - a.m_gridY[0][t]) * lengthFactor;
  DrawScaleBar(dc, left, top, width, s, rise, lengthFactor, english);
}

GeneralDomainTransform ResultsGeneralTransform(const ResultsFrame& f) {
  return GeneralDomainTransform(DomainMapping{f.ox, f.oy, f.s}, f.left, f.right, f.top, f.bottom);
}

GeneralPicturePens ResultsGeneralPens(int layerCount, double stripCaptionX) {
  // The preset fills every field first; the assignments below then replace some of them.
  GeneralPicturePens pens = GeneralPicturePens::DirectSliding();
  const COLORREF surcharge[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
  for (int k = 0; k < 3; ++k) pens.surcharge[k] = surcharge[k];
  pens.crackWater = RGB(0, 0, 189);
  pens.resultsLayerCount = layerCount;
  pens.stripCaptionX = stripCaptionX;
  return pens;
}

// L must be a valid index of all eight tables, since it is used here as it comes.
TavailDiagram LayerTavailDiagram(const COmvikApp& app, int L, const double* const (&x)[4], const double* const (&t)[4],
                                 double maxT, bool general, double lengthFactor, double lineLoadFactor, bool english) {
  TavailDiagram d;
  d.layer = L;
  for (int k = 0; k < 4; ++k) {
    d.x[k] = x[k][L];
    d.t[k] = t[k][L];
  }
  d.maxT = maxT;
  // The simplified figure already measures from the toe, so nothing is added to its abscissas.
  d.toeX = general ? app.m_gridX[std::clamp(app.m_toeGridIndex, 0, 149)] : 0.0;
  d.lengthFactor = lengthFactor;
  d.lineLoadFactor = lineLoadFactor;
  d.english = english;
  return d;
}

SimplifiedPictureParams WedgeResultsPictureParams(const COmvikApp& app, const ResultsFrame& f, double width,
                                                  double height, int layerCount, double longest,
                                                  COLORREF background) {
  static constexpr COLORREF kSurchargePens[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
  static constexpr COLORREF kStripPens[3] = {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)};
  // FromApp assigns the whole structure, so it must come before the placement and the fields set
  // below.
  SimplifiedPictureParams p = SimplifiedPictureParams::FromApp(app);
  p.PlacePixels(f.s, f.xt, f.yt, f.left, f.right, f.top, f.bottom, width, height);
  p.longestReinfLength = longest;
  p.background = background;
  p.layerCount = layerCount;
  p.layerPenWidth = 1;
  p.retainedSoil = app.m_reinforcementChoice != REINF_NONE;
  for (int k = 0; k < 3; ++k) {
    p.surchargePens[k] = kSurchargePens[k];
    p.stripPens[k] = kStripPens[k];
  }
  p.stripHeadPen = RGB(0, 0, 255);
  return p;
}
