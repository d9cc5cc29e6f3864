/*
 * Paints one two-part result picture from the solver arrays held by the application and the
 * choices and prepared figures held by the dialog. The constructor takes scale and toe position
 * from the dialog's frame, and X, Y and P turn metres from the toe into pixels with them.
 * PaintSimplified and PaintGeneral each start with Background, which creates the pens, brushes and
 * fonts that the later elements select. After that the call order is the stacking order, with the
 * Fs chart on top. Optional elements test their own dialog switch and, where they read a selected
 * surface, whether that selection can be shown. Elements tend to leave a plain black pen selected,
 * so that the next one does not inherit a coloured or thick one.
 */
#include "results/TwoPartResultsDrawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsPicture.h"
#include "results/TwoPartResultReader.h"
#include "results/WedgeResultsElements.h"
#include "ui/DomainGround.h"
#include "ui/GeneralDomainPicture.h"
#include "ui/FsPalette.h"
#include "ui/SafetyMapRaster.h"
#include "ui/SceneReinforcement.h"
#include "ui/SimplifiedSlopePicture.h"
#include "ui/SceneGround.h"
#include "ui/SlopeDrawing.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(222, 222, 222);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBoxGreen = RGB(0, 128, 0);
constexpr COLORREF kOrange = RGB(255, 153, 0);
constexpr COLORREF kSampleText = RGB(90, 90, 90);

}  // namespace

// The pens, brushes and fonts of one paint; the objects selected before are selected back and
// everything is deleted at the end of the paint.
struct TwoPartResultsDrawing::Tools : WedgeResultsPens {
  // Members are built in declaration order after the base, so grey and the inherited black1
  // already exist when common receives them. Moving common above grey would hand it an object that
  // is not yet constructed.
  Tools(CDC& dc, const COmvikApp& app) : common(dc, app, grey, black1) {}
  FsPaletteTools palette;
  CBrush grey{kGrey};
  CBrush white{kWhite};
  CBrush green{kGreen};
  CBrush orange{kOrange};
  CPen white3{PS_SOLID, 3, kWhite};
  CPen green1{PS_SOLID, 1, kGreen};
  CPen purple1{PS_SOLID, 1, RGB(128, 0, 128)};
  // GDI draws dashes only with a pen one pixel wide; a thicker pen of this style comes out solid.
  CPen thrust{PS_DASH, 1, RGB(132, 49, 4)};
  CPen centreLine{PS_DASH, 1, RGB(189, 0, 0)};
  // Last, so that it selects back what was selected before while the objects above still exist.
  ResultsPaintObjects common;
  // These references are aliases into common, so drawing code can write m_tools->font8. They must
  // stay declared after common, to which they bind.
  CFont& font8 = common.font8;
  CFont& font20 = common.font20;
  CPen (&reinf1)[5] = common.reinf1;
  CPen (&reinf3)[5] = common.reinf3;
};

TwoPartResultsDrawing::TwoPartResultsDrawing(CDC& dc, const COmvikApp& app, CResultsDS_2Part& dlg, int width,
                                             int height)
    : ResultsCanvas(dc, dlg.m_clientWidth, dlg.m_clientHeight, width, height,
                    {PrintAreaLeft(dlg.m_areaLeftFraction, width), dlg.m_areaRightFraction, dlg.m_areaTopFraction,
                     dlg.m_areaBottomFraction}),
      m_app(app),
      m_dlg(dlg),
      m_frame(dlg.FrameFor(width, height)) {
  // Short copies of the frame's scale and toe, which X, Y and P use for each point. They are taken
  // once here, so the elements of a paint share one mapping.
  m_s = m_frame.s;
  m_tx = m_frame.xt;
  m_ty = m_frame.yt;
  m_usable = m_frame.Usable();
}

// Deleting the tools also selects the earlier objects back into the device context, so the context
// must outlive this drawing. Tools is complete only in this source file, which is why the
// destructor cannot be written in the header. Without a paint the pointer is null and the delete
// does nothing.
TwoPartResultsDrawing::~TwoPartResultsDrawing() { delete m_tools; }

// Heights are measured upwards from the toe while pixels run downwards, so Y subtracts. With the
// toe at pixel (200, 500) and 20 pixels per metre, the point 3 m behind and 4 m above the toe
// lands on (260, 420).
CPoint TwoPartResultsDrawing::P(double x, double y) const { return ToPixel(X(x), Y(y)); }

bool TwoPartResultsDrawing::LayerSelected() const {
  // The limit of 100 keeps index 100, the foundation, from passing as a layer. With 5 layers the
  // selections 0 to 4 pass, while -1 and 5 do not.
  return m_dlg.m_selectedLayer >= 0 && m_dlg.m_selectedLayer < std::min(m_dlg.m_layerCount, 100);
}

bool TwoPartResultsDrawing::SurfaceShown() const {
  const int L = m_dlg.m_selectedLayer;
  // The index is checked first, so that HasWedge is asked only about a surface from 0 to 100.
  return (LayerSelected() || L == DS_FOUNDATION) && TwoPartResultReader(m_app).HasWedge(L);
}

// ---------------------------------------------------------------------------------------------
// The two pictures

void TwoPartResultsDrawing::PaintSimplified() {
  // Set before any element is drawn, because several of them choose pens, positions or their way
  // of drawing by this flag.
  m_general = false;
  Background();
  // Background has already run, so a frame that cannot be used still shows a plain grey area
  // instead of what was on the screen before.
  if (!m_usable) return;
  const COmvikApp& a = m_app;
  SimplifiedPictureParams p =
      WedgeResultsPictureParams(a, m_frame, m_w, m_h, m_dlg.m_layerCount, m_dlg.m_maxLayerLength, kGrey);
  p.stripCaptionX = 0.5;
  p.belowToeSeparately = true;
  SimplifiedSlopePicture slope(m_dc, a, p);
  slope.DrawGround();
  Gridlines();
  slope.DrawLoads();
  slope.DrawLayers();
  slope.DrawAxes();
  SampleWedges();
  // The map covers the ground and the sample wedges, so the trial points, the toe wedge and the
  // selected surface's wedge with its slices follow it and stay visible.
  SafetyMap();
  TrialPoints();
  ToeWedge();
  SelectedLayerNumber();
  TensileResistance();
  CriticalWedge();
  Slices();
  if (a.m_reinforcementChoice != REINF_NONE)
    slope.DrawSoilLegend(m_dlg.m_areaLeftFraction, m_dlg.m_areaRightFraction, m_dlg.m_areaBottomFraction, true);
  slope.DrawHeightDimension();
  Stresses();
  slope.DrawFacing();
  BearingLoad();
  // Last: the chart may have to stand over the slope to keep clear of the controls.
  FsDistribution();
}

void TwoPartResultsDrawing::PaintGeneral() {
  m_general = true;
  Background();
  if (!m_usable) return;
  const COmvikApp& a = m_app;
  GeneralDomainGround ground;
  ground.Make(a);
  const GeneralDomainTransform transform = ResultsGeneralTransform(m_frame);
  const GeneralPicturePens pens = ResultsGeneralPens(m_dlg.m_layerCount, 0.5);
  const double lineFactor = m_dlg.m_isEnglish ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  GeneralDomainPicture slope(m_dc, a, ground, transform, a.m_facingOn, lineFactor, ToPixel(m_w), ToPixel(m_h), pens);
  // The section, its loads and its water reach as far as the project's points, often past the frame.
  std::optional<FrameClip> scene;
  // Held in an optional so that the clipping can end halfway through the picture, before the
  // function returns.
  scene.emplace(m_dc, CRect(ToPixel(m_left), ToPixel(m_top), ToPixel(m_right), ToPixel(m_bottom)));
  slope.Begin();
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);
  slope.DrawWaterRegion();
  slope.DrawSoilLayers();

  // The toe point; the rest of the picture is drawn on a transparent background.
  m_dc.SetBkMode(TRANSPARENT);
  slope.DrawToeMarker();
  m_dc.SelectObject(&m_tools->black1);
  DrawToePointer(m_dc, DeviceScene(), m_tx, m_ty);

  Gridlines();
  // Must come before TensileResistance, which reads the front and rear offsets that this call
  // stores for each layer.
  Layers();
  slope.DrawSurcharges();
  slope.DrawStripLoads();
  slope.DrawWaterLines();
  slope.DrawCrack();
  TrialPoints();
  SampleWedges();
  scene.reset();  // the safety map's legend stands left of the frame
  SafetyMap();
  ToeWedge();
  SelectedLayerNumber();
  TensileResistance();
  // With the map shown, SafetyMap has drawn the critical wedge of the whole run in the same thick
  // pen, so the wedge of the selected surface is left out here. The simplified picture draws both.
  if (m_dlg.m_showSafetyMap == 0) CriticalWedge();
  Slices();
  ScaleBar();
  Stresses();
  slope.DrawFacing();
  BearingLoad();
  // Last: the chart may have to stand over the slope to keep clear of the controls.
  FsDistribution();
}

// ---------------------------------------------------------------------------------------------
// Elements

void TwoPartResultsDrawing::Stresses() {
  EffectiveStress();
  ToeWedgeStress();
  LineOfThrust();
  WaterPressure();
  ExclusionZone();
}

void TwoPartResultsDrawing::Background() {
  // The destructor frees this one set, so a drawing object serves a single paint. Elements use
  // m_tools without testing it and therefore may not run before this line.
  m_tools = new Tools(m_dc, m_app);
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kGrey);
  Fill(m_left, m_top, m_right, m_bottom, m_tools->grey);
}

void TwoPartResultsDrawing::Gridlines() { ResultsCanvas::Gridlines(m_dlg.m_showGridlines == 1); }

void TwoPartResultsDrawing::Layers() {
  // General picture: a layer too short to be seen is a short stroke to the left of its front,
  // in the colour of type 1.
  const COmvikApp& a = m_app;
  // m_front and m_rear receive the layers' ends in pixels from the toe, not in metres. SafetyMap
  // calls this again to bring the layers back over the map.
  DrawGeneralLayers(m_dc, a, DomainMapping{m_tx, m_ty, m_s}, m_dlg.m_layerCount,
                    RebuiltColour(a, a.m_reinforcementColour[0]), m_front, m_rear);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::TrialPoints() {
  const COmvikApp& a = m_app;
  m_dc.SelectObject(&m_tools->red1);
  // Draws the search limits x1 and x2 of surface k and the trial positions between them. With x1
  // at pixel 100, x2 at 180 and 4 segments, the ticks stand at 100, 120, 140, 160 and 180. A
  // surface with 0 segments has a single position, so it gets the tick at x1 alone.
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
  // The loop reads both the dialog's tables and the project's elevations, so it stops at the
  // smaller of the two counts. The clamp to 100 keeps it off the foundation's entry, which is
  // drawn separately at toe level.
  const int layers = std::min(std::clamp(m_dlg.m_layerCount, 0, 100), std::clamp(a.m_numReinfLayers, 0, 100));
  for (int k = 0; k < layers; ++k) ticks(k, Y(a.m_reinfElevation[k]));
  ticks(DS_FOUNDATION, m_ty);
}

void TwoPartResultsDrawing::SampleWedges() {
  if (m_dlg.m_showSampleWedges != 1) return;
  const COmvikApp& a = m_app;
  const TwoPartResultReader reader(a);
  m_dc.SelectObject(&m_tools->purple1);
  // Draws only the side from point 2 to point 3 of each stored trial. The loop ends at the stored
  // number, not the counted one, since a long run counts more trials than the arrays hold.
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
  // The legend and the trials take their colours from this one set of classes, so a colour on the
  // map means what the legend says.
  const SafetyMapClasses classes = ProjectSafetyMapClasses(a, m_dlg.m_trialFsMin, m_dlg.m_safetyMapTop);
  DrawSafetyMapLegend(m_dc, classes, "Color Code: Safety Factors", 50, m_tools->palette, m_tools->grey);
  // After the legend, which has a column of its own left of the frame on paper: the trials run to
  // the ground, often beyond the frame.
  const FrameClip clip(m_dc, CRect(ToPixel(m_left), ToPixel(m_top), ToPixel(m_right), ToPixel(m_bottom)));

  // The marks of this paint go into a copy of the working array, so the next paint finds the
  // working array as the dialog left it and draws the whole map again.
  const int n = reader.TrialsStored();
  // Gives the corner points of trial i in pixels and returns how many were written. It uses the
  // same mapping as the other elements, so the map lies exactly under the wedges drawn later.
  auto points = [&](int i, CPoint* pts) {
    pts[0] = P(a.m_dsWedgeX1[i], a.m_dsWedgeY1[i]);
    pts[1] = P(a.m_dsWedgeX2[i], a.m_dsWedgeY2[i]);
    pts[2] = P(a.m_dsWedgeX3[i], a.m_dsWedgeY3[i]);
    return 3;
  };
  const double view[5] = {m_w, m_h, m_s, m_tx, m_ty};
  DrawWedgeSafetyMapTrials(m_dc, m_dlg.m_safetyMapRaster, classes, m_tools->palette, view, a.m_dsWedgeFsMap, n,
                           {a.m_dsWedgeX1, a.m_dsWedgeY1, a.m_dsWedgeX2, a.m_dsWedgeY2, a.m_dsWedgeX3, a.m_dsWedgeY3,
                            a.m_dsWedgeFsMap},
                           3, points);

  // The critical wedge of the run, when the run found one, and the layers again over the map.
  const int m = m_dlg.m_minFsLayer;
  // This is the surface with the run's lowest factor, which need not be the selected one. A run
  // without a result leaves the layer at -1, which must not be used as an index.
  if (m >= 0 && m <= DS_FOUNDATION && m_dlg.m_minFsAlong < FS_NO_RESULT) {
    m_dc.SelectObject(&m_tools->black3);
    const CPoint pts[3] = {P(a.m_dsLayerXa[m], a.m_dsLayerYa[m]), P(a.m_dsLayerXb[m], a.m_dsLayerYb[m]),
                           P(a.m_dsLayerXc[m], a.m_dsLayerYc[m])};
    m_dc.Polyline(pts, 3);
  }
  if (m_general) {
    Layers();
  } else {
    const DomainMapping toe{m_tx, m_ty, m_s};
    DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(toe),
                           LayoutReinfLines(a, m_dlg.m_layerCount, a.m_reinfFrontXSimple, m_dlg.m_layerLength),
                           ReinfLineStyle::Of(a, 1, ReinfRun::FromFront, m_s));
  }
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::ToeWedge() {
  // BearingLoad tests the same switch, so the wedge and its load appear together. They are
  // separate elements because the load has to be drawn later, over the stresses and the facing.
  if (m_dlg.m_showBearing != 1) return;
  const COmvikApp& a = m_app;
  m_dc.SelectObject(&m_tools->black3);
  const CPoint pts[3] = {P(a.m_toeWedgeX1, a.m_toeWedgeY1), P(a.m_toeWedgeX2, a.m_toeWedgeY2),
                         P(a.m_toeWedgeX3, a.m_toeWedgeY3)};
  m_dc.Polyline(pts, 3);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::SelectedLayerNumber() {
  LayerNumber(m_dlg.m_selectedLayer, CPoint(25, 100), m_tools->font20, m_tools->font8, kGrey);
}

void TwoPartResultsDrawing::TensileResistance() {
  // The foundation carries no reinforcement, and its index 100 would lie past the end of m_front
  // and m_rear, so only a real layer goes on.
  if (m_dlg.m_showTavail != 1 || !LayerSelected()) return;
  const COmvikApp& a = m_app;
  const CResultsDS_2Part& d = m_dlg;
  const int L = d.m_selectedLayer;
  TavailDiagram diagram = LayerTavailDiagram(
      a, L, {d.m_layerTavailX1, d.m_layerTavailX2, d.m_layerTavailX3, d.m_layerTavailX4},
      {d.m_layerTavailT1, d.m_layerTavailT2, d.m_layerTavailT3, d.m_layerTavailT4}, d.m_maxTavail, m_general,
      d.m_lengthFactor, d.m_forcePerLengthFactor, d.m_isEnglish != 0);
  // The general picture has the layer ends in pixels from the toe and just adds the toe. The
  // simplified one converts metres: at 20 pixels per metre a 5 m layer ends 100 pixels behind its
  // front.
  diagram.frontPx = m_general ? m_tx + m_front[L] : X(a.m_reinfFrontXSimple[L]);
  diagram.rearPx = m_general ? m_tx + m_rear[L] : diagram.frontPx + d.m_layerLength[L] * m_s;
  diagram.typeSeparator = m_general ? ":   " : " :  ";
  const CRect r = d.TavailBoxRect();
  TavailBox box;
  box.left = r.left;
  box.top = r.top;
  box.right = r.right;
  box.bottom = r.bottom;
  DrawTavailDiagram(m_dc, a, DomainMapping{m_tx, m_ty, m_s}, diagram, box,
                    m_general ? m_tools->reinf3[0] : m_tools->red3);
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
  // The 30 slices have 31 boundaries, each drawn as a vertical line from the wedge's top to its
  // base at the same x.
  for (int j = 0; j < DS_SLICE_BOUNDARIES; ++j) {
    m_dc.MoveTo(P(a.m_dsSliceX[L][j], a.m_dsSliceTopY[L][j]));
    m_dc.LineTo(P(a.m_dsSliceX[L][j], a.m_dsSliceBaseY[L][j]));
  }
}

void TwoPartResultsDrawing::ScaleBar() {
  if (m_dlg.m_showScale != 1) return;
  DrawGeneralScaleBar(m_dc, m_app, m_left, m_top, m_w, m_s, m_dlg.m_lengthFactor, m_dlg.m_isEnglish != 0);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::FsDistribution() {
  // HasWedge is not asked here, unlike for the critical wedge: a surface without a solved wedge
  // still gets its chart, where positions without a feasible trial show as black bars.
  if (m_dlg.m_showFsDistribution != 1 || !(LayerSelected() || m_dlg.m_selectedLayer == DS_FOUNDATION)) return;
  const COmvikApp& a = m_app;
  CResultsDS_2Part& d = m_dlg;
  const int L = d.m_selectedLayer;
  const double x1 = X(d.m_trialX1[L]), x2 = X(d.m_trialX2[L]);
  const double h = m_h, drop = 30 + d.FsChartDrop(m_w, h);
  // top and bottom already contain the drop, but base does not; the drop is added to heights
  // measured from base when they are drawn. With h = 1000 and a drop of 30, the chart runs from 40
  // to 180 and the base line is drawn at 150.
  const double top = 0.01 * h + drop, bottom = 0.15 * h + drop, base = 0.12 * h;
  m_dc.SetBkMode(TRANSPARENT);
  Text(x1 - 8, bottom, "x1");
  Text(x2 - 8, bottom, "x2");
  Text(x1 - 18, 0.08 * h + drop, "Fs");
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
  // Keeps a few very high factors from flattening the rest of the curve. The cap is written into
  // the dialog and stays there, which is why d is not const; a repeated paint changes nothing
  // more.
  if (d.m_maxFsAlong > 3.0) d.m_maxFsAlong = 3.0;
  // The lower bound avoids a division by zero when all factors are equal. It also applies when the
  // minimum itself lies above the 3.0 cap and the difference turns negative.
  const double range = std::max(d.m_maxFsAlong - d.m_minFsAlong, 0.000001);
  const double k = 0.1 * h / range;
  const double dx = n > 0 ? (x2 - x1) / n : 0.0;
  std::vector<CPoint> line;
  // Draws the curve collected so far and starts a new piece. A single point between two infeasible
  // positions makes no line, but it still gets its dot at the end.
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
    // An infeasible position has no factor to plot. It gets a short black bar below the base line,
    // and the curve is broken here so that it does not bridge the gap.
    if (fs > FS_NOT_FEASIBLE) {
      Fill(x - 2, base + drop, x + 2, bottom, m_tools->black);
      flush();
      continue;
    }
    // A factor above the chart's 3.0 stands on its top edge, not above the chart.
    const double y = std::max(base - (fs - d.m_minFsAlong) * k, top - drop);
    // The bar of this surface's minimum is orange; a stored position of -1 matches no j and leaves
    // the bars white.
    Fill(x - 2, y + drop, x + 2, bottom, j == d.m_minFsPosition[L] ? m_tools->orange : m_tools->white);
    line.push_back(ToPixel(x, y + drop));
    dots.push_back(ToPixel(x, y + drop));
  }
  // The last piece has no infeasible position after it to trigger its drawing.
  flush();
  m_dc.SelectObject(&m_tools->red1);
  m_dc.SelectObject(&m_tools->white);
  // Drawn after the bars and the curve, so that neither covers a dot.
  for (const CPoint& c : dots) m_dc.Ellipse(c.x - 2, c.y - 2, c.x + 2, c.y + 2);
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SelectObject(&m_tools->grey);
}

void TwoPartResultsDrawing::StressArrows(const double* x, const double* baseY, const double* stress,
                                         const double* water, double scale) {
  // The slices of a two-part wedge: boundaries 0 .. 30.
  DrawBaseArrows(
      m_dc, DomainMapping{m_tx, m_ty, m_s}, x, baseY, DS_SLICE_BOUNDARIES - 1, scale,
      [&](int c) { return stress[c + 1] - water[c + 1]; }, [](double v) { return v > 10; }, false);
}

void TwoPartResultsDrawing::EffectiveStress() {
  if (m_dlg.m_showEffectiveStress != 1 || !SurfaceShown()) return;
  const COmvikApp& a = m_app;
  const CResultsDS_2Part& d = m_dlg;
  const double zoom = d.m_viewZoom;
  // Pixels per unit of stress: the largest stress becomes an arrow of 70 x zoom pixels, the length
  // of the scale bar. At zoom 1 and a maximum of 140 kPa this is 0.5, so 60 kPa gives 30 pixels.
  // The maximum must not be zero.
  const double k = 70 * zoom / d.m_maxEffectiveStress;
  const double l = d.m_areaLeftFraction, r = d.m_areaRightFraction, b = d.m_areaBottomFraction;
  // Only the printed number is converted to the user's units; the arrows and k stay in the stored
  // ones. The two escaped bytes are the UTF-8 form of the superscript 2.
  const CString label = "Sigma Scale = " + CString::Formatted("%.0f", d.m_maxEffectiveStress * d.m_pressureFactor) +
                        (d.m_isEnglish ? " lb/ft \xC2\xB2" : " kPa");
  const double xe = (r - 0.03) * m_w;
  // The bar of 70 x zoom pixels with its end ticks, and the label; the general picture sets them
  // a little higher, on a silver box of their own.
  auto scale = [&](double barY, double tickTop, double tickBottom, double textY) {
    m_dc.SelectObject(&m_tools->red1);
    Line(xe - 70 * zoom, barY * m_h, xe, barY * m_h);
    Line(xe - 70 * zoom, tickTop * m_h, xe - 70 * zoom, tickBottom * m_h);
    Line(xe, tickTop * m_h, xe, tickBottom * m_h);
    m_dc.SetTextColor(kBlack);
    if (!m_general) m_dc.SetBkColor(kGrey);
    Text((l + 0.408) * m_w, textY * m_h, label);
  };
  if (m_general) {
    // Filled first, since the bar and label are drawn onto this box.
    Fill((l + 0.4) * m_w, (b - 0.06) * m_h, (r - 0.01) * m_w, (b - 0.01) * m_h, m_tools->silver);
    scale(b - 0.029, b - 0.039, b - 0.019, b - 0.048);
  } else {
    scale(b - 0.025, b - 0.035, b - 0.015, b - 0.043);
  }
  const int L = d.m_selectedLayer;
  m_dc.SelectObject(&m_tools->red1);
  StressArrows(a.m_dsSliceX[L], a.m_dsSliceBaseY[L], a.m_dsSliceNormalStress[L], a.m_dsSliceWaterPressure[L], k);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::ToeWedgeStress() {
  if (m_dlg.m_showToeWedgeStress != 1) return;
  const COmvikApp& a = m_app;
  // The same scale as in EffectiveStress, so these arrows can be compared with the red ones of the
  // selected surface. The toe wedge has arrays of its own and does not depend on a selection.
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
  // The two ends of the wedge, boundaries 0 and 30, are left out, which gives 29 points.
  for (int j = 1; j <= 29; ++j) pts.push_back(P(a.m_dsSliceX[L][j], a.m_dsSliceThrustY[L][j]));
  // A wide white line goes under the thin dashed one, so that the dashes stand out against the
  // slices and the coloured map.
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
  const double* water = a.m_dsSliceWaterPressure[L];
  const double s = m_s;
  DrawBaseArrows(
      m_dc, DomainMapping{m_tx, m_ty, m_s}, a.m_dsSliceX[L], a.m_dsSliceBaseY[L], DS_SLICE_BOUNDARIES - 1, k,
      [&](int c) { return water[c]; }, [s](double u) { return u * s > 1500; }, true);
  m_dc.SelectObject(&m_tools->black1);
}

void TwoPartResultsDrawing::ExclusionZone() {
  const COmvikApp& a = m_app;
  // Controlled by the project, not by a dialog switch or the selected surface, so a zone in use
  // appears in both pictures.
  if (a.m_exclusionZone2PUsed != 1) return;
  const DomainMapping toe{m_tx, m_ty, m_s};
  DrawExclusionZoneShape(m_dc, SceneMapOf<DomainMapping>(toe), a.m_exclusionZone2PX, a.m_exclusionZone2PY,
                         ExclusionZoneStyle());
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SelectObject(&m_tools->grey);
}

void TwoPartResultsDrawing::BearingLoad() {
  if (m_dlg.m_showBearing != 1) return;
  const COmvikApp& a = m_app;
  const CPoint p1 = P(a.m_toeWedgeX1, a.m_toeWedgeY1), p2 = P(a.m_toeWedgeX2, a.m_toeWedgeY2);
  const double y1 = p1.y, y2 = p2.y;
  // The middle of the footing, from corners already truncated to pixels; dividing by 2.0 keeps the
  // half pixel.
  const double c = (p1.x + p2.x) / 2.0;
  m_dc.SelectObject(&m_tools->centreLine);
  Line(c, y1 - 70, c, y2 + 70);
  // Without a load there is no load line.
  if (m_dlg.m_hasEccentricity) {
    // The eccentricity is in metres and a positive one lies to the right of the centre line. With
    // the footing from pixel 200 to 300, 0.5 m at 40 pixels per metre puts the load at 250 + 20 =
    // 270.
    const double xe = c + m_dlg.m_eccentricity * m_s;
    m_dc.SelectObject(&m_tools->red3);
    Line(xe, y1, xe, y2 + 100);
    m_dc.SelectObject(&m_tools->red1);
    // The tip is at the footing and the two ends lie 12 pixels lower, so the arrow points upwards
    // against the base.
    const CPoint head[3] = {ToPixel(xe - 5, y2 + 12), ToPixel(xe, y2), ToPixel(xe + 5, y2 + 12)};
    m_dc.Polyline(head, 3);
  }
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SetTextColor(kRed);
  Text(c - 3, y1 - 55, "C");
  m_dc.SelectObject(&m_tools->red1);
  // An L drawn through the letter C above, which together form the usual centre line symbol.
  const CPoint symbol[3] = {ToPixel(c - 5, y1 - 60), ToPixel(c - 5, y2 - 50), ToPixel(c + 5, y2 - 50)};
  m_dc.Polyline(symbol, 3);
  m_dc.SelectObject(&m_tools->black1);
}
