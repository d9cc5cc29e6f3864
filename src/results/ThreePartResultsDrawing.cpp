/*
 * Paints the three-part wedge results in two variants, one for the simplified and one for the
 * general slope geometry. Each entry function builds a temporary Figure, which fixes one frame and
 * one mapping from model to device coordinates, and then runs a fixed sequence of drawing steps.
 * The steps share the device context: pens, fonts, background mode and colours chosen by one step
 * carry over to the next, and later steps paint over earlier ones, so their order matters. Data
 * come from the application's result store, view switches and scales from the dialog.
 */
#include "results/ThreePartResultsDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsCanvas.h"
#include "results/ResultsDS_3Part.h"
#include "results/ResultsPicture.h"
#include "results/ThreePartResultReader.h"
#include "results/WedgeResultsElements.h"
#include "ui/DomainGround.h"
#include "ui/GeneralDomainPicture.h"
#include "ui/SceneGround.h"
#include "search/ThreePartDomainPicture.h"
#include "search/ThreePartGround.h"
#include "ui/FsPalette.h"
#include "ui/SafetyMapRaster.h"
#include "ui/SceneReinforcement.h"
#include "ui/SimplifiedSlopePicture.h"
#include "ui/SlopeDrawing.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kFrame = RGB(222, 222, 222);
constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kSurchargeFill = RGB(251, 222, 179);

constexpr const char* kNoWedge = "All specified surfaces are inadmissible";
constexpr const char* kRedPointsMesh = "Specified RED grid points MAY define inadmissible slip surfaces.";
constexpr const char* kRedPoints = "Specified RED grid points define inadmissible slip surfaces.";

// The objects of one paint; the font, brush and pen selected before are selected back at its end.
struct Tools : WedgeResultsPens {
  // silver and black1 belong to the base class, which is constructed before any member, so they
  // already exist when common receives them.
  Tools(CDC& dc, const COmvikApp& app) : common(dc, app, silver, black1) {}
  FsPaletteTools palette{2};
  CBrush frame{kFrame};
  CPen white1{PS_SOLID, 1, kWhite};
  // Last, so that it selects back what was selected before while the objects above still exist.
  ResultsPaintObjects common;
  // These references are shortcuts into common and are declared after it, so they bind to an
  // object that is already constructed.
  CFont& font8 = common.font8;
  CFont& font12 = common.font12;
  CFont& font20 = common.font20;
  CPen (&reinf1)[5] = common.reinf1;
  CPen (&reinf3)[5] = common.reinf3;
};

class Figure : private ResultsCanvas {
 public:
  // The canvas base gets the print area first. m_map, m_usable and m_wedge are then set once in
  // the body, so every step of a paint uses the same scale and the same answer on whether a
  // critical wedge exists.
  Figure(CDC& dc, const COmvikApp& app, CResultsDS_3Part& dlg, int width, int height)
      : ResultsCanvas(dc, dlg.m_clientWidth, dlg.m_clientHeight, width, height,
                      {PrintAreaLeft(dlg.m_figureLeft, width), dlg.m_figureRight, dlg.m_figureTop, dlg.m_figureBottom}),
        m_app(app),
        m_dlg(dlg),
        m_tools(dc, app),
        m_frame(dlg.FrameFor(width, height)) {
    m_map = DomainMapping{m_frame.xt, m_frame.yt, m_frame.s};
    m_usable = m_frame.Usable();
    m_wedge = dlg.HasCriticalWedge();
  }

  void Simplified();
  void General();

 private:
  int Px(double v) const { return DomainPx(v); }
  CPoint P(double x, double y) const { return m_map.P(x, y); }

  CRect FrameRect() const;
  void Frame();
  void Gridlines();
  void ExaminedWedges(COLORREF redFill);
  void ZoneOutline();
  void SafetyMap();
  void LayersOverMap();
  // The layers below the toe from their own table: in the pens of their types or in thin black.
  void BelowToeLayers(bool inTypeColours);
  void TensileResistance();
  void CriticalWedge();
  void NoWedgeWarning();
  void Diagrams(bool onSilverBox);
  void LayerNumber();
  void ExclusionZoneAndFacing();
  ThreePartOverlay Overlay() const;
  // The limits match the 100 entries of m_front and m_rear, which TensileResistance indexes with
  // the selected layer.
  bool LayerSelected() const { return m_dlg.m_selectedLayer >= 0 && m_dlg.m_selectedLayer < 100; }

  const COmvikApp& m_app;
  CResultsDS_3Part& m_dlg;
  Tools m_tools;
  bool m_general = false;
  bool m_usable = false;
  bool m_wedge = false;
  ResultsFrame m_frame;  // the ground, trials and wedges of the figure all stand in it
  DomainMapping m_map;
  // DrawGeneralLayers receives both arrays to fill, so it has to run before TensileResistance
  // reads them; in the simplified figure they stay zero and are not used.
  double m_front[100] = {}, m_rear[100] = {};  // general: ends of the layers, pixels from the toe
};

// ---------------------------------------------------------------------------------------------
// The two figures

void Figure::Simplified() {
  // Set before any step runs, because Overlay, SafetyMap, BelowToeLayers and others branch on it.
  m_general = false;
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kSilver);
  Frame();
  // A figure without a scale has nothing to draw to it.
  if (!m_usable) return;
  const COmvikApp& a = m_app;
  const CResultsDS_3Part& d = m_dlg;
  const bool reinforced = a.m_reinforcementChoice != REINF_NONE;
  SimplifiedPictureParams p =
      WedgeResultsPictureParams(a, m_frame, m_w, m_h, d.m_layerCount, d.m_maxReinfLength, kSilver);
  p.transparentXCaption = true;
  SimplifiedSlopePicture slope(m_dc, a, p);
  slope.DrawGround();
  // Drawn after the ground, whose fills would otherwise cover the lines.
  Gridlines();
  slope.DrawLoads();
  ExaminedWedges(kSurchargeFill);
  m_dc.SelectObject(&m_tools.font8);
  m_dc.SetTextColor(kBlack);
  slope.DrawLayers();
  m_dc.SetBkMode(TRANSPARENT);  // both captions of the axes; opaque after them
  slope.DrawAxes();
  m_dc.SetBkColor(SoilColour(a, 2));
  // The map covers the layers drawn above, which is why SafetyMap ends by drawing them again; the
  // wedge and the diagrams follow so that they lie on top.
  SafetyMap();
  TensileResistance();
  CriticalWedge();
  // The soil legend is left out while all examined wedges are shown, and also when there is no
  // reinforcement.
  if (d.m_showAllWedges == 0 && reinforced)
    slope.DrawSoilLegend(d.m_figureLeft, d.m_figureRight, d.m_figureBottom, true);
  NoWedgeWarning();
  slope.DrawHeightDimension();
  ZoneOutline();
  Diagrams(false);
  LayerNumber();
  ExclusionZoneAndFacing();
  DrawToeAxisCaption(m_dc, DeviceScene(), p.x0, p.y0, SoilColour(a, 2));
}

void Figure::General() {
  // As in Simplified, the flag must be set before the shared steps are called.
  m_general = true;
  Frame();
  if (!m_usable) return;
  const COmvikApp& a = m_app;
  const CResultsDS_3Part& d = m_dlg;
  GeneralDomainGround ground;
  ground.Make(a);
  const GeneralDomainTransform transform = ResultsGeneralTransform(m_frame);
  const GeneralPicturePens pens = ResultsGeneralPens(d.m_layerCount, 0.4);
  GeneralDomainPicture slope(m_dc, a, ground, transform, a.m_facingOn, d.m_lineLoadFactor, Px(m_w), Px(m_h), pens);
  slope.Begin();
  slope.DrawWaterRegion();
  slope.DrawSoilLayers();

  // The toe point; its black brush stays selected for the elements that follow.
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SelectObject(&m_tools.black1);
  m_dc.SelectObject(&m_tools.black);
  const DeviceScene device;
  DrawToeMarker(m_dc, device, m_map.x0, m_map.y0);
  DrawToePointer(m_dc, device, m_map.x0, m_map.y0);

  Gridlines();
  // Wedges flagged red are filled black here, whereas the simplified figure passes the surcharge
  // colour.
  ExaminedWedges(kBlack);
  m_dc.SelectObject(&m_tools.font8);
  m_dc.SetTextColor(kBlack);
  NoWedgeWarning();

  // The layers of the layout; those below the toe again from their own table.
  DrawGeneralLayers(m_dc, a, m_map, d.m_layerCount, kBlack, m_front, m_rear);
  // Drawn in the pens of their types here; after the safety map the same layers return in thin
  // black.
  BelowToeLayers(true);

  slope.DrawSurcharges();
  slope.DrawStripLoads();
  slope.DrawWaterLines();
  slope.DrawCrack();
  ZoneOutline();
  // Comes after the ground, loads and water lines, so the map paints over them, but before the
  // tensile diagram and the critical wedge, which must stay visible on it.
  SafetyMap();
  TensileResistance();
  CriticalWedge();
  if (d.m_showScale == 1) {
    m_dc.SetBkMode(TRANSPARENT);
    DrawGeneralScaleBar(m_dc, a, m_left, m_top, m_w, m_map.s, d.m_lengthFactor, d.m_isEnglish != 0);
  }
  Diagrams(true);
  LayerNumber();
  ExclusionZoneAndFacing();
}

// ---------------------------------------------------------------------------------------------
// Elements

CRect Figure::FrameRect() const {
  CRect r(Px(m_left), Px(m_top), Px(m_right), Px(m_bottom));
  // Puts the edges in ascending order, since a rectangle with swapped edges counts as empty for
  // filling and clipping.
  r.NormalizeRect();
  return r;
}

void Figure::Frame() { m_dc.FillRect(FrameRect(), &m_tools.frame); }

void Figure::Gridlines() {
  m_dc.SelectObject(&m_tools.black1);
  // The qualified name is needed because the method of the same name in Figure hides the one in
  // the base.
  ResultsCanvas::Gridlines(m_dlg.m_showGridlines == 1);
}

// Collects what the wedge and zone drawing need from the domain in force: zone corners, grid
// points, base directions and a function that finds where a base meets the ground. ExaminedWedges
// and ZoneOutline each build a fresh one, so a change to one copy, such as redFill, does not reach
// the other.
ThreePartOverlay Figure::Overlay() const {
  const COmvikApp& a = m_app;
  ThreePartOverlay o;
  o.map = m_map;
  o.mesh = a.m_wedge3DomainKind == WEDGE3_DOMAIN_MESH;
  if (o.mesh) {
    o.leftStart = {a.m_wedge3MeshLeftXs, a.m_wedge3MeshLeftYs};
    o.leftEnd = {a.m_wedge3MeshLeftXe, a.m_wedge3MeshLeftYe};
    o.rightStart = {a.m_wedge3MeshRightXs, a.m_wedge3MeshRightYs};
    o.rightEnd = {a.m_wedge3MeshRightXe, a.m_wedge3MeshRightYe};
    // Columns are held to 1 .. 5 and rows to 1 .. 4, the same maxima passed to MeshZonePoints
    // below. A stored count of 7 columns becomes 5, and 0 becomes 1.
    o.leftColumns = std::clamp(a.m_wedge3MeshLeftNx, 1, 5);
    o.leftRows = std::clamp(a.m_wedge3MeshLeftNy, 1, 4);
    o.rightColumns = std::clamp(a.m_wedge3MeshRightNx, 1, 5);
    o.rightRows = std::clamp(a.m_wedge3MeshRightNy, 1, 4);
    o.left = MeshZonePoints(a.m_wedge3MeshLeftXs, a.m_wedge3MeshLeftYs, a.m_wedge3MeshLeftXe, a.m_wedge3MeshLeftYe,
                            a.m_wedge3MeshLeftNx, a.m_wedge3MeshLeftNy, 5, 4);
    o.right = MeshZonePoints(a.m_wedge3MeshRightXs, a.m_wedge3MeshRightYs, a.m_wedge3MeshRightXe,
                             a.m_wedge3MeshRightYe, a.m_wedge3MeshRightNx, a.m_wedge3MeshRightNy, 5, 4);
    o.rightZeta =
        RightZetaWalk(a.m_wedge3MeshRightZetaFrom, a.m_wedge3MeshRightZetaTo, a.m_wedge3MeshRightZetaStep);
    o.leftDirections =
        LeftDirectionWalk(a.m_wedge3MeshLeftZetaFrom, a.m_wedge3MeshLeftZetaTo, a.m_wedge3MeshLeftZetaStep);
  } else {
    // A line domain has up to 20 points per zone and no rows or columns, so those fields keep
    // their defaults.
    o.leftStart = {a.m_wedge3LineLeftXs, a.m_wedge3LineLeftYs};
    o.leftEnd = {a.m_wedge3LineLeftXe, a.m_wedge3LineLeftYe};
    o.rightStart = {a.m_wedge3LineRightXs, a.m_wedge3LineRightYs};
    o.rightEnd = {a.m_wedge3LineRightXe, a.m_wedge3LineRightYe};
    o.left = LineZonePoints(a.m_wedge3LineLeftXs, a.m_wedge3LineLeftYs, a.m_wedge3LineLeftXe, a.m_wedge3LineLeftYe,
                            a.m_wedge3LineLeftN, 20);
    o.right = LineZonePoints(a.m_wedge3LineRightXs, a.m_wedge3LineRightYs, a.m_wedge3LineRightXe,
                             a.m_wedge3LineRightYe, a.m_wedge3LineRightN, 20);
    o.rightZeta =
        RightZetaWalk(a.m_wedge3LineRightZetaFrom, a.m_wedge3LineRightZetaTo, a.m_wedge3LineRightZetaStep);
    o.leftDirections =
        LeftDirectionWalk(a.m_wedge3LineLeftZetaFrom, a.m_wedge3LineLeftZetaTo, a.m_wedge3LineLeftZetaStep);
  }
  o.showAllWedges = m_dlg.m_showAllWedges == 1;
  o.markEveryLinePoint = false;
  o.redWidth = m_general ? 2 : 3;
  // The results end each base at the ground of the whole slope line: no 10 m rule in the
  // simplified geometry, 90 degrees kept as it is in the general one.
  CResultsDS_3Part* dlg = &m_dlg;
  // The function holds a plain pointer to the dialog, so the overlay must not outlive the dialog.
  // It does not refer to this Figure.
  if (m_general)
    o.hit = [dlg](double x, double y, double angle) { return dlg->IntersectGroundGeneral(x, y, angle); };
  else
    o.hit = [dlg](double x, double y, double angle) { return dlg->IntersectGroundSimplified(x, y, angle); };
  return o;
}

void Figure::ExaminedWedges(COLORREF redFill) {
  // Draws all trial wedges inside the frame, then tests the left points separately to decide
  // whether the explanatory note is needed. The clip ends with the inner block, so the note itself
  // is not cut off at the frame.
  if (m_dlg.m_showAllWedges != 1) return;
  ThreePartOverlay o = Overlay();
  o.redFill = redFill;
  {
    // Wedges reach as far as the ground runs, often beyond the frame.
    const FrameClip clip(m_dc, FrameRect());
    DrawThreePartWedges(m_dc, m_app, o);
  }
  // Only a left point above the ground along one of its bases brings the note.
  if (o.left.empty() || o.right.empty()) return;
  // Once flagged is true the || skips the remaining ground intersections, although both loops run
  // on to their end.
  bool flagged = false;
  for (const ZonePoint& p : o.left)
    for (double angle : o.leftDirections) flagged = flagged || Above(p.y, o.hit(p.x, p.y, angle));
  if (!flagged) return;
  // The cautious "MAY" wording belongs to the mesh domain in the simplified figure only; a line
  // domain or the general geometry gets the definite text.
  const bool mayDefine = o.mesh && !m_general;
  DrawRedPointNote(m_dc, m_w, m_h, 0.83, mayDefine ? kRedPointsMesh : kRedPoints, &m_tools.font12);
}

void Figure::ZoneOutline() {
  // After a re-run of a single wedge the search zones do not describe what was calculated, so they
  // are not outlined.
  if (m_app.m_wedge3SingleRerun != 0) return;
  ThreePartOverlay o = Overlay();
  const FrameClip clip(m_dc, FrameRect());
  DrawThreePartZones(m_dc, o);
}

void Figure::SafetyMap() {
  if (m_dlg.m_showSafetyMap != 1) return;
  const COmvikApp& a = m_app;
  if (!m_general) m_dc.SetBkColor(kSilver);
  // The colour classes are derived from the dialog's minimum and upper factor of safety; legend
  // and trials use the same classes, so their colours agree.
  const SafetyMapClasses classes = ProjectSafetyMapClasses(a, m_dlg.m_minFs, m_dlg.m_mapUpperFs);
  SafetyMapLegendPlace place;
  // The legend is placed by fractions of the picture. With a width of 1000 and a height of 500 the
  // boxes run from 100 to 150, their labels start at 160, the base lies at 300 and each box is 20
  // high.
  place.boxLeft = 0.1 * m_w;
  place.boxRight = 0.15 * m_w;
  place.base = 0.6 * m_h;
  place.boxHeight = 0.04 * m_h;
  place.labelX = 0.16 * m_w;
  place.labelRise = 5;
  place.titleX = 0.1 * m_w - 10;
  place.titleRise = 20;
  DrawSafetyMapLegend(m_dc, classes, "Color Code: Safety Factors", place, m_tools.palette, m_tools.silver);

  // The marks of this paint go into a copy of the working array, so the next paint finds the
  // working array as the dialog left it and draws the whole map again.
  const int n = ThreePartResultReader(a).TrialsStored();
  // Gives the four corners of trial k in device coordinates. The order 4, 1, 2, 3 follows the
  // wedge outline as one path, just as CriticalWedge joins its zero-based points 3, 0, 1 and 2;
  // another order would make the lines cross the wedge.
  auto points = [&](int k, CPoint* pts) {
    pts[0] = P(a.m_ds3WedgeX4[k], a.m_ds3WedgeY4[k]);
    pts[1] = P(a.m_ds3WedgeX1[k], a.m_ds3WedgeY1[k]);
    pts[2] = P(a.m_ds3WedgeX2[k], a.m_ds3WedgeY2[k]);
    pts[3] = P(a.m_ds3WedgeX3[k], a.m_ds3WedgeY3[k]);
    return 4;
  };
  // Size, scale and origin are the values on which the device positions returned by points depend.
  const double view[5] = {m_w, m_h, m_map.s, m_map.x0, m_map.y0};
  const FrameClip clip(m_dc, FrameRect());  // after the legend, which stands left of the frame
  DrawWedgeSafetyMapTrials(m_dc, m_dlg.m_safetyMapRaster, classes, m_tools.palette, view, a.m_ds3WedgeFsMap, n,
                           {a.m_ds3WedgeX1, a.m_ds3WedgeY1, a.m_ds3WedgeX2, a.m_ds3WedgeY2, a.m_ds3WedgeX3,
                            a.m_ds3WedgeY3, a.m_ds3WedgeX4, a.m_ds3WedgeY4, a.m_ds3WedgeFsMap},
                           4, points);
  // Still inside the scope of clip, so the redrawn layers are also cut at the frame.
  LayersOverMap();
}

void Figure::LayersOverMap() {
  const COmvikApp& a = m_app;
  const CResultsDS_3Part& d = m_dlg;
  // The general layers are drawn in a single colour, that of the first reinforcement type, and
  // their pixel ends are written to m_front and m_rear again.
  if (m_general) {
    DrawGeneralLayers(m_dc, a, m_map, d.m_layerCount, RebuiltColour(a, a.m_reinforcementColour[0]),
                      m_front, m_rear);
  } else {
    DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(m_map),
                           LayoutReinfLines(a, d.m_layerCount, a.m_reinfFrontXSimple, d.m_layerLength),
                           ReinfLineStyle::Of(a, 1, ReinfRun::MappedEnd, m_map.s));
  }
  // With type colours switched off, the layers below the toe are drawn with the pen selected here.
  m_dc.SelectObject(&m_tools.black1);
  BelowToeLayers(false);
}

// In the general figure the mapping's origin is moved from the toe to the model origin. With the
// toe at x = 20, a scale of 10 and the toe at pixel 300, the origin falls on pixel 100, so a layer
// starting at x = 25 lands on pixel 350, five units right of the toe. The simplified figure
// measures from the toe and needs no shift.
void Figure::BelowToeLayers(bool inTypeColours) {
  const COmvikApp& a = m_app;
  // The general figure has the additional condition that the three-part mode is active.
  const bool drawn = a.m_hasLayersBelowToe == 1 && a.m_reinforcementChoice != REINF_NONE &&
                     (!m_general || a.m_translationalMode == TRANS_MODE_THREE_PART);
  if (!drawn) return;
  // The general figure measures a below-toe layer's abscissa from the model origin.
  const double originX =
      m_general ? m_map.x0 - a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)] * m_map.s : m_map.x0;
  ReinfLineStyle style = ReinfLineStyle::Of(a, 1, ReinfRun::FromFront, m_map.s);
  style.typePens = inTypeColours;
  const DomainMapping origin{originX, m_map.y0, m_map.s};
  DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(origin), BelowToeReinfLines(a), style);
  m_dc.SelectObject(&m_tools.black1);
}

void Figure::TensileResistance() {
  // Besides the view switch this needs a valid layer, because L indexes the layer arrays directly.
  if (m_dlg.m_showTavail != 1 || !LayerSelected()) return;
  const COmvikApp& a = m_app;
  const CResultsDS_3Part& d = m_dlg;
  const int L = d.m_selectedLayer;
  TavailDiagram diagram = LayerTavailDiagram(
      a, L, {d.m_tavailX1, d.m_tavailX2, d.m_tavailX3, d.m_tavailX4}, {d.m_tavailT1, d.m_tavailT2, d.m_tavailT3, d.m_tavailT4},
      d.m_maxTavail, m_general, d.m_lengthFactor, d.m_lineLoadFactor, d.m_isEnglish != 0);
  // The diagram is aligned with the drawn layer. The general figure adds the stored pixel offsets
  // to the toe, the simplified one maps front abscissa and front plus length.
  diagram.frontPx = m_general ? m_map.x0 + m_front[L] : m_map.X(a.m_reinfFrontXSimple[L]);
  diagram.rearPx = m_general ? m_map.x0 + m_rear[L] : m_map.X(a.m_reinfFrontXSimple[L] + d.m_layerLength[L]);
  TavailBox box;
  // The dialog keeps the box as fractions of the picture, so it grows with the print size: left
  // 0.1 and width 0.2 on a picture 1000 wide give 100 to 300.
  box.left = m_w * d.m_infoBoxLeft;
  box.top = m_h * d.m_infoBoxTop;
  box.right = m_w * (d.m_infoBoxLeft + d.m_infoBoxWidth);
  box.bottom = m_h * (d.m_infoBoxTop + d.m_infoBoxHeight);
  box.numberRow = 17;
  box.ruleRow = 30;
  box.xRow = 35;
  box.tRow = 52;
  // The general figure has no axes that leave the background opaque.
  if (m_general)
    m_dc.SetBkMode(TRANSPARENT);
  else
    m_dc.SelectObject(&m_tools.font8);
  DrawTavailDiagram(m_dc, a, m_map, diagram, box, m_general ? m_tools.reinf3[0] : m_tools.red3);
}

void Figure::CriticalWedge() {
  // Only a feasible minimum has a critical wedge of this run to show.
  if (!m_wedge) return;
  const COmvikApp& a = m_app;
  // The bases run to the ground, which may lie beyond the frame.
  const FrameClip clip(m_dc, FrameRect());
  m_dc.SelectObject(&m_tools.black3);
  m_dc.SelectObject(&m_tools.black);
  const double* x = a.m_wedge3CriticalX;
  const double* y = a.m_wedge3CriticalY;
  // Points 0, 1 and 2 are joined in one stroke; the line from point 0 to point 3 closes the other
  // side separately.
  const CPoint bases[3] = {P(x[0], y[0]), P(x[1], y[1]), P(x[2], y[2])};
  m_dc.Polyline(bases, 3);
  m_dc.MoveTo(P(x[0], y[0]));
  m_dc.LineTo(P(x[3], y[3]));
  if (m_dlg.m_showSlices == 1) {
    m_dc.SelectObject(&m_tools.black1);
    // 45 slices have 46 boundaries, entries 0 .. 45, so the loop also draws both outer ends.
    for (int i = 0; i < WEDGE3_BOUNDARIES; ++i) {
      m_dc.MoveTo(P(a.m_ds3SliceX[i], a.m_ds3SliceTopY[i]));
      m_dc.LineTo(P(a.m_ds3SliceX[i], a.m_ds3SliceBaseY[i]));
    }
  }
  // Puts the thin pen back, so that the thick one does not carry over into later steps.
  m_dc.SelectObject(&m_tools.black1);
}

void Figure::NoWedgeWarning() {
  if (m_wedge) return;
  // The 12-point font stays selected for the texts that follow.
  DrawRedPointNote(m_dc, m_w, m_h, 0.78, kNoWedge, &m_tools.font12);
}

void Figure::Diagrams(bool onSilverBox) {
  if (!m_wedge) return;
  // The arrows and the thrust line follow the wedge beyond the frame where it goes.
  const FrameClip clip(m_dc, FrameRect());
  const COmvikApp& a = m_app;
  const CResultsDS_3Part& d = m_dlg;
  // Device length per unit of stress, shared by the normal stress and water arrows so that both
  // can be compared. The largest effective stress becomes 70 x m_viewScale long: with a maximum of
  // 140 and a view scale of 2, v is 1 and that arrow measures 140. The maximum must not be zero.
  const double v = 70 / d.m_maxEffectiveStress * d.m_viewScale;
  if (d.m_showStress == 1) {
    const double l = d.m_figureLeft, r = d.m_figureRight, b = d.m_figureBottom;
    // The general figure lays the legend on a silver box and sets it a little higher.
    const double rise = onSilverBox ? 0.004 : 0.0;
    if (onSilverBox) {
      CRect box(Px((l + 0.4) * m_w), Px((b - 0.06) * m_h), Px((r - 0.01) * m_w), Px((b - 0.01) * m_h));
      box.NormalizeRect();
      m_dc.FillRect(box, &m_tools.silver);
      m_dc.SetBkMode(TRANSPARENT);
    }
    // The scale bar has the length of the arrow for the largest effective stress, the value
    // printed beside it. Changing the 70 here without changing it in v would make the bar misstate
    // the arrows.
    const double xe = (r - 0.03) * m_w, xs = xe - 70 * d.m_viewScale;
    const double ye = (b - 0.025 - rise) * m_h;
    m_dc.SelectObject(&m_tools.red1);
    m_dc.MoveTo(Px(xs), Px(ye));
    m_dc.LineTo(Px(xe), Px(ye));
    // One short tick at each end of the bar.
    for (double x : {xs, xe}) {
      m_dc.MoveTo(Px(x), Px((b - 0.035 - rise) * m_h));
      m_dc.LineTo(Px(x), Px((b - 0.015 - rise) * m_h));
    }
    m_dc.SetTextColor(kBlack);
    if (!onSilverBox) m_dc.SetBkColor(kSilver);
    Text((l + 0.408) * m_w, (b - 0.043 - (onSilverBox ? 0.005 : 0.0)) * m_h,
         "Sigma Scale = " + CString::Formatted("%.0f", d.m_maxEffectiveStress * d.m_pressureFactor) +
             (d.m_isEnglish ? " lb/ft \xC2\xB2" : " kPa"));
    const ThreePartResultReader reader(a);
    // The callback counts slices from 0 while EffectiveStress counts from 1, hence c + 1. The
    // limit of 10 applies to the stored stress before the display factor, so small and negative
    // values do not pass it.
    DrawBaseArrows(
        m_dc, m_map, a.m_ds3SliceX, a.m_ds3SliceBaseY, WEDGE3_SLICES, v,
        [&](int c) { return reader.EffectiveStress(c + 1); }, [](double p) { return p > 10; }, false);
  }
  if (d.m_showThrustLine == 1) {
    std::vector<CPoint> pts;
    // Only the 44 inner boundaries, 1 .. 44, carry a point of the thrust line; the two outer sides
    // have no neighbouring slice to exchange a force with.
    for (int i = 1; i < WEDGE3_SLICES; ++i) pts.push_back(P(a.m_ds3SliceX[i], a.m_ds3SliceThrustY[i]));
    m_dc.SelectObject(&m_tools.white1);
    m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
  }
  if (d.m_showWaterPressure == 1) {
    m_dc.SelectObject(m_general ? &m_tools.darkBlue1 : &m_tools.blue1);
    // The limit is compared with pressure times drawing scale, so it drops out sooner in a larger
    // picture. At a scale of 50 a pressure must exceed 10 in the general figure and 30 in the
    // simplified one.
    const double headAbove = m_general ? 500 : 1500;
    const double s = m_map.s;
    // Water pressure is stored one entry lower than normal stress, so c is used without the + 1 of
    // the stress arrows.
    DrawBaseArrows(
        m_dc, m_map, a.m_ds3SliceX, a.m_ds3SliceBaseY, WEDGE3_SLICES, v,
        [&](int c) { return a.m_ds3SliceWaterPressure[c]; }, [=](double p) { return p * s > headAbove; }, true);
  }
  m_dc.SelectObject(&m_tools.black1);
}

void Figure::LayerNumber() {
  const int w = Px(m_w), h = Px(m_h);
  // The position is given on a 500 x 303 layout and scaled to the picture: 1000 x 606 gives (60,
  // 84). Multiplying before dividing keeps the integer arithmetic from truncating the fraction to
  // zero.
  ResultsCanvas::LayerNumber(m_dlg.m_selectedLayer, CPoint(w * 30 / 500, h * 42 / 303), m_tools.font20,
                             m_tools.font8, kSilver);
}

void Figure::ExclusionZoneAndFacing() {
  DrawExclusionZone3P(m_dc, m_map, m_app);
  DrawFacingNote(m_dc, m_app, m_w, m_h, m_dlg.m_figureLeft, m_dlg.m_figureBottom);
}

}  // namespace

// The temporary Figure lives until the end of the statement, so its tools select the previous
// objects back into dc only after the last step has been drawn.
void DrawFigureSimplified(CDC& dc, const COmvikApp& app, CResultsDS_3Part& dlg, int width, int height) {
  Figure(dc, app, dlg, width, height).Simplified();
}

void DrawFigureGeneral(CDC& dc, const COmvikApp& app, CResultsDS_3Part& dlg, int width, int height) {
  Figure(dc, app, dlg, width, height).General();
}
