/*
 * Paints the slope picture of a framed drawing area, in one form for general geometry and one for
 * the simplified slope, and handles the view's zoom, shift and coordinate readout. A FrameScene
 * carries the input data and a FrameView the window size, zoom and shift; a mapping built from
 * both turns metres into pixels. Each painter builds its mapping in its constructor, and its
 * public drawing steps do nothing while that mapping is not valid. DrawBase paints the ground and
 * loads, and water lines, crack and dimension are separate calls that belong after it, since the
 * soil fills would cover them. The phreatic hatch sets m_transparent, which changes how text drawn
 * later treats its background.
 */
#include "ui/DrawingFrame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "App.h"
#include "Wnd.h"
#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"
#include "ui/DomainOverlay.h"
#include "ui/SceneLoads.h"
#include "ui/SlopeDrawing.h"
#include "ui/SceneGround.h"
#include "ui/SceneWater.h"

namespace {

// Pens, brushes and text colours of the frame.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kSimpleLoads = RGB(212, 255, 255);

CPoint P(double x, double y) { return CPoint(FramePx(x), FramePx(y)); }

TensionCrack FrameCrack(const FrameScene& scene) {
  return {scene.hasTensionCrack, scene.hasWaterInCrack, scene.crackDepth, scene.crackMinDistance,
          scene.crackWaterRatio};
}

}  // namespace

// The layer point arrays, the separate phreatic points and toePointIndex are not set here. While
// those pointers are null, GeneralFramePainter works from the grid arrays instead, so a caller
// with the real boundary points has to add them to the scene afterwards.
FrameScene FrameScene::FromApp(const COmvikApp& app) {
  FrameScene s;
  s.frameUpperY = app.m_frameUpperY;
  s.frameLowerY = app.m_frameLowerY;
  s.frameLeftX = app.m_frameLeftX;
  s.gridPointCount = app.m_gridPointCount;
  s.toeGridIndex = app.m_toeGridIndex;
  s.gridX = app.m_gridX;
  s.gridY = app.m_gridY;
  s.numLayers = app.m_numSoilLayers;
  s.soilColour = app.m_soilColour;
  s.slopeHeight = app.m_slopeHeight;
  s.slopeAngle = app.m_slopeAngle;
  s.crestWidthA = app.m_crestWidthA;
  s.crestWidthB = app.m_crestWidthB;
  s.backslopeAngle = app.m_backslopeAngle;
  s.toeSlopeAngle = app.m_toeSlopeAngle;
  s.waterOption = app.m_waterOption;
  s.gridPhreaticY = app.m_gridPhreaticY;
  s.numPiezoLines = app.m_numPiezoLines;
  s.piezoLineY = app.m_piezoLineY;
  s.simplePhreaticX = app.m_simplePhreaticX;
  s.simplePhreaticY = app.m_simplePhreaticY;
  s.surchargeLoad = app.m_surchargeLoad;
  s.surchargeStartX = app.m_surchargeStartX;
  s.surchargeEndX = app.m_surchargeEndX;
  s.surchargeInclination = app.m_surchargeInclination;
  s.useStripLoads = app.m_useStripLoads;
  s.stripWidth = app.m_stripWidth;
  s.stripDistance = app.m_stripDistance;
  s.stripVerticalOffset = app.m_stripVerticalOffset;
  s.stripForce = app.m_stripForce;
  s.lineLoadFactor = app.m_unitSystem == UNITS_ENGLISH ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  s.hasTensionCrack = app.m_hasTensionCrack;
  s.hasWaterInCrack = app.m_hasWaterInCrack;
  s.crackDepth = app.m_crackDepth;
  s.crackMinDistance = app.m_crackMinDistance;
  s.crackWaterRatio = app.m_crackWaterRatio;
  return s;
}

int FramePx(double v) { return ToPixel(v); }

void DrawFrameOutline(CDC& dc, const CRect& frame, int clientWidth, int clientHeight) {
  // The last visible column and row are client size minus 1. A frame reaching 800 in a client 800
  // wide is drawn at 799, otherwise its right edge would fall outside the window.
  const int right = std::min(frame.right, clientWidth - 1), bottom = std::min(frame.bottom, clientHeight - 1);
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&black);
  const CPoint box[5] = {{frame.left, frame.top}, {right, frame.top}, {right, bottom}, {frame.left, bottom},
                         {frame.left, frame.top}};
  dc.Polyline(box, 5);
  dc.SelectObject(old);
}

CRect FrameView::AreaRect() const {
  return CRect(FramePx(Left()), FramePx(Top()), FramePx(Right()), FramePx(Bottom()));
}

// Tests the same converted pixels that AreaRect uses, so the hit area agrees with that rectangle.
// Points on the border itself count as outside.
bool FrameView::Inside(CPoint p) const {
  return FramePx(Left()) < p.x && p.x < FramePx(Right()) && FramePx(Top()) < p.y && p.y < FramePx(Bottom());
}

const char* FrameViewTooltip(int id) {
  switch (id) {
    case FRAME_ID_MOVE_D: return "Move drawing down";
    case FRAME_ID_MOVE_U: return "Move drawing up";
    case FRAME_ID_MOVE_R: return "Move drawing right";
    case FRAME_ID_MOVE_L: return "Move drawing left";
    case FRAME_ID_FIT_SCREEN: return "Fit to screen";
    case FRAME_ID_ZOOM_OUT: return "Zoom out";
    case FRAME_ID_ZOOM_IN: return "Zoom In";
    default: return "";
  }
}

// Changes only the view and returns true when the id was one of its buttons. Zooming in and out by
// 1.1 cancel each other, and two steps in give 1.21. Shifts are added up separately from the zoom,
// and up is negative because device y grows downward.
bool ApplyFrameViewButton(FrameView& view, int id, bool general) {
  const double move = general ? 5.0 : 10.0;
  switch (id) {
    case FRAME_ID_ZOOM_IN: view.zoom *= 1.1; return true;
    case FRAME_ID_ZOOM_OUT: view.zoom /= 1.1; return true;
    case FRAME_ID_FIT_SCREEN:
      view.zoom = general ? FRAME_GENERAL_FIT_ZOOM : FRAME_SIMPLE_FIT_ZOOM;
      view.shiftX = 0;
      view.shiftY = 0;
      return true;
    case FRAME_ID_MOVE_L: view.shiftX -= move; return true;
    case FRAME_ID_MOVE_R: view.shiftX += move; return true;
    case FRAME_ID_MOVE_U: view.shiftY -= move; return true;
    case FRAME_ID_MOVE_D: view.shiftY += move; return true;
    default: return false;
  }
}

GeneralMapping::GeneralMapping(const FrameScene& scene, const FrameView& view) {
  xL = view.Left();
  xR = view.Right();
  yT = view.Top();
  yB = view.Bottom();
  frameLeftX = scene.frameLeftX;
  frameLowerY = scene.frameLowerY;
  shiftX = view.shiftX;
  shiftY = view.shiftY;
  const double height = scene.frameUpperY - scene.frameLowerY;
  // Scales the height between the two frame elevations to the drawing area's height. With zoom 1,
  // a client height of 600, areaBottom 0.8 and 24 m between the elevations, s is 480 / 24 = 20
  // pixels per metre. Equal elevations give 0 and reversed ones a negative s, and both leave the
  // mapping not valid.
  s = height != 0.0 ? view.zoom * (view.clientHeight * view.areaBottom) / height : 0.0;
  valid = std::isfinite(s) && s > 0.0;
}

SimplifiedMapping::SimplifiedMapping(const FrameScene& scene, const FrameView& view) {
  xL = view.Left();
  xR = view.Right();
  yT = view.Top();
  yB = view.Bottom();
  // The toe is the origin of the simplified frame. It sits at a fixed fraction of the client area
  // plus the shift, so zooming leaves it in place.
  x0 = view.clientWidth * view.toeX + view.shiftX;
  y0 = view.clientHeight * view.toeY + view.shiftY;
  // At zoom 1 the slope takes a quarter of the client height: 600 pixels and a 10 m slope give 15
  // pixels per metre, so the face is 150 pixels high.
  s = scene.slopeHeight != 0.0 ? view.clientHeight / scene.slopeHeight * 0.25 * view.zoom : 0.0;
  valid = std::isfinite(s) && s > 0.0;
}

void FrameReadout(bool inside, double worldX, double worldY, double lengthFactor, bool english, int decimals,
                  CString& xText, CString& yText) {
  // The cursor is set here too, so this has to run on each mouse move and not only when the texts
  // change.
  SetCursor(inside ? IDC_CROSS : IDC_ARROW);
  xText = inside ? DomainReadout("X", worldX * lengthFactor, english, decimals) : ReadoutNotAvailable("X");
  yText = inside ? DomainReadout("Y", worldY * lengthFactor, english, decimals) : ReadoutNotAvailable("Y");
}

void ShowFrameReadout(CWnd& dlg, bool inside, double worldX, double worldY, double lengthFactor, bool english,
                      int decimals, CString& xText, CString& yText) {
  FrameReadout(inside, worldX, worldY, lengthFactor, english, decimals, xText, yText);
  dlg.SetDlgItemText(FRAME_ID_READOUT_X, xText);
  dlg.SetDlgItemText(FRAME_ID_READOUT_Y, yText);
}

int GeneralReadoutDecimals(int displayPrecision) {
  return (displayPrecision == PRECISION_COARSE || displayPrecision == PRECISION_MEDIUM) ? 1 : 2;
}

// ---------------------------------------------------------------------------------------------

FramePainter::FramePainter(CDC& dc, const FrameScene& scene, const FrameView& view, const FrameOptions& options)
    : m_dc(dc), m_scene(scene), m_view(view), m_opt(options), m_tools(dc, FRAME_BACKGROUND) {
  // Sets the device state the drawing steps start from: the shared tools selected and text on an
  // opaque frame background.
  m_tools.Select();
  m_dc.SetBkColor(FRAME_BACKGROUND);
  m_dc.SetBkMode(OPAQUE);
}

void FramePainter::Text(double x, double y, const CString& text, COLORREF colour, bool transparent) {
  m_dc.SetTextColor(colour);
  m_dc.SetBkColor(FRAME_BACKGROUND);
  // An opaque text box would blank out the water hatch behind it, so m_transparent overrides the
  // caller's choice. Without the hatch, the line after the output brings back OPAQUE even when
  // this one text was transparent.
  m_dc.SetBkMode(transparent || m_transparent ? TRANSPARENT : OPAQUE);
  m_dc.TextOut(FramePx(x), FramePx(y), text);
  if (!m_transparent) m_dc.SetBkMode(OPAQUE);
}

void FramePainter::Line(double x1, double y1, double x2, double y2) {
  m_dc.MoveTo(P(x1, y1));
  m_dc.LineTo(P(x2, y2));
}

void FramePainter::Gridlines() {
  if (!m_opt.showGridlines) return;
  SlopeFramePixels px;
  px.width = m_view.clientWidth;
  px.height = m_view.clientHeight;
  px.left = m_view.Left();
  px.right = m_view.Right();
  px.top = m_view.Top();
  px.bottom = m_view.Bottom();
  DrawGridlines(m_dc, px);
}

// The parameter is a plain pointer despite its array form, so the caller must pass at least three
// colours. The limits lie 10 pixels outside the client area: a width of 800 gives -10 and 810.
SurchargeStyle FramePainter::LoadStyle(const COLORREF pens[3]) const {
  SurchargeStyle style;
  std::copy(pens, pens + 3, style.pens);
  // Arrows beyond the client area show nothing; they are skipped so that a huge zoom cannot hang
  // the paint.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = m_view.clientWidth + 10.0;
  style.leftLimit = -10.0;
  return style;
}

void FramePainter::StripCaption(double toeX) {
  StripCaptionPlace place;
  // For any other anchor setting, place.anchor keeps its default value. The toe position comes
  // from the caller because the two painters find it differently.
  if (m_opt.stripCaptionAnchor == CaptionAnchor::AreaLeft) place.anchor = m_view.Left();
  else if (m_opt.stripCaptionAnchor == CaptionAnchor::Toe) place.anchor = toeX;
  place.x = m_opt.stripCaptionX;
  place.y = m_opt.stripCaptionY;
  const CPoint at = StripCaptionAt(place, m_view.clientWidth, m_view.clientHeight);
  Text(at.x, at.y, kStripLoadCaption, kBlue);
}

// ---------------------------------------------------------------------------------------------
// General frame

void FrameGridCopy::Make(const FrameScene& scene, int numLayers) {
  // At least one point is taken even from an empty grid, so that count - 1 is a usable index
  // below. The scene's arrays must therefore hold an element 0.
  count = std::clamp(scene.gridPointCount, 1, 100);
  toe = std::clamp(scene.toeGridIndex, 0, count - 1);
  const int layers = std::clamp(numLayers, 0, 25);
  for (int i = 0; i < count; ++i) x[i] = scene.gridX[i];
  // Five extra points continue the ground level far to the right, and count does not include them.
  // With three points ending at x = 40 they lie at 1043 to 1047, still in rising order.
  for (int i = count; i < count + 5; ++i) x[i] = scene.gridX[count - 1] + 1000.0 + i;
  for (int b = 0; b < layers; ++b) {
    for (int i = 0; i < count; ++i) y[b][i] = scene.gridY[b][i];
    for (int i = count; i < count + 5; ++i) y[b][i] = scene.gridY[b][count - 1];
  }
}

GeneralFramePainter::GeneralFramePainter(CDC& dc, const FrameScene& scene, const FrameView& view,
                                         const FrameOptions& options, FrameGridCopy& grid)
    : FramePainter(dc, scene, view, options), m_grid(grid), m_map(scene, view) {
  // At least one layer is copied, because row 0 is the ground surface and is needed even when the
  // scene has no layers.
  m_grid.Make(scene, std::max(scene.numLayers, 1));
  // m_ground is the surface that the toe, strip loads and crack are placed on: the top boundary's
  // own points when the scene has them, otherwise row 0 of the grid copy. It holds pointers, so
  // the scene's arrays or the copy must stay alive and unchanged while the painter is in use. The
  // toe index is held within the points.
  if (scene.layerPointCount) {
    m_ground.x = scene.layerBoundaryX[0];
    m_ground.y = scene.layerBoundaryY[0];
    m_ground.count = std::clamp(scene.layerPointCount[0], 1, 105);
    m_ground.toe = std::clamp(scene.toePointIndex, 0, m_ground.count - 1);
  } else {
    m_ground.x = m_grid.x;
    m_ground.y = m_grid.y[0];
    m_ground.count = m_grid.count;
    m_ground.toe = m_grid.toe;
  }
}

double GeneralFramePainter::ToeX() const { return m_map.X(m_ground.x[m_ground.toe]); }
double GeneralFramePainter::ToeY() const { return m_map.Y(m_ground.y[m_ground.toe]); }

// A caller that needs something between the ground and the markers can call the two halves itself,
// in this order.
void GeneralFramePainter::DrawBase() {
  DrawSlope();
  DrawMarkers();
}

// Later steps paint over earlier ones. The hatch comes first so that the soil fills cover it where
// they lie, and the grid lines and loads follow the fills or they would vanish under them.
void GeneralFramePainter::DrawSlope() {
  if (!Valid()) return;
  Hatch();
  Layers();
  Gridlines();
  if (m_opt.toeBeforeLoads) Toe();
  Surcharges();
  Strips();
}

void GeneralFramePainter::DrawMarkers() {
  if (!Valid()) return;
  PredefinedPoints();
  if (!m_opt.toeBeforeLoads) Toe();
}

// The scene's own phreatic points win over the grid row. The grid form uses the clamped count of
// the copy, not the scene's raw count.
WaterLevel GeneralFramePainter::PhreaticLevel() const {
  if (m_scene.phreaticPointX) return {m_scene.phreaticPointX, m_scene.phreaticPointY, m_scene.phreaticPointCount};
  return {m_scene.gridX, m_scene.gridPhreaticY, m_grid.count};
}

WaterEdges GeneralFramePainter::Edges() const {
  return WithinSection(SceneMapOf<GeneralMapping>(m_map), {m_map.xL, m_map.xR, m_map.yB}, Section());
}

SectionExtent GeneralFramePainter::Section() const {
  // The larger of the two ends keeps the extent from being reversed when the last point lies left
  // of the first.
  if (m_scene.layerPointCount) return {m_ground.x[0], std::max(m_ground.x[0], m_ground.x[m_ground.count - 1])};
  // Without boundary points the extent comes from the application object and not from m_scene, so
  // a grid scene is cut to the section the application currently holds.
  return GeneralSectionExtent(theApp);
}

void GeneralFramePainter::Hatch() {
  if (m_scene.waterOption != WATER_PHREATIC) return;
  const WaterLevel level = PhreaticLevel();
  if (level.count < 1) return;
  // Set only once there is a hatch to draw. Text() and Toe() read it afterwards and stop painting
  // a background behind their letters.
  m_transparent = true;
  DrawWaterHatch(m_dc, SceneMapOf<GeneralMapping>(m_map), level, Edges(), WaterHatchStyle());
}

void GeneralFramePainter::Layers() {
  const int layers = std::clamp(m_scene.numLayers, 0, 25);
  SoilLayerStyle style;
  style.left = m_map.xL;
  style.right = m_map.xR;
  style.bottom = m_map.yB;
  const SceneMapOf<GeneralMapping> map(m_map);
  CPen* op = m_dc.SelectObject(&m_tools.black);
  const SectionExtent section = Section();
  // Each call gets one boundary and the frame's bottom edge, not the boundary below it. The layers
  // must therefore go from the top down, so that each deeper one paints over the lower part of
  // those before it.
  for (int b = 0; b < layers; ++b) {
    const COLORREF fill = RebuiltColour(theApp, m_scene.soilColour[b]);
    if (m_scene.layerPointCount) {
      const int n = std::clamp(m_scene.layerPointCount[b], 0, 105);
      DrawSectionSoilLayer(m_dc, map, style, section, m_scene.layerBoundaryX[b], m_scene.layerBoundaryY[b], n, fill);
    } else {
      DrawSectionSoilLayer(m_dc, map, style, section, m_grid.x, m_grid.y[b], m_grid.count, fill);
    }
  }
  m_dc.SelectObject(op);
}

void GeneralFramePainter::Surcharges() {
  const double* q = m_scene.surchargeLoad;
  // One factor is worked out from all three loads and passed to each zone, so the zones share a
  // single arrow scale.
  const double k = SurchargeArrowFactor(q);
  const double spacing[3] = {0.014, 0.012, 0.010};
  const double s = m_map.s;
  const SurchargeStyle style = LoadStyle(m_opt.surchargePens);
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = q[z];
    zone.spacing = m_view.clientWidth * spacing[z];
    zone.start = m_map.X(m_scene.surchargeStartX[z]);
    zone.end = zone.start + (m_scene.surchargeEndX[z] - m_scene.surchargeStartX[z]) * s;
    zone.inclination = m_scene.surchargeInclination[z] * DEGREES_TO_RADIANS;
    const double d = zone.spacing, startX = m_scene.surchargeStartX[z];
    // Arrow j stands j * d pixels from the zone's start, and this turns it back into metres to
    // look up the ground. With d = 14, s = 20 and a start at 5 m, arrow 3 is at 5 + 42 / 20 = 7.1
    // m. The lambda refers to locals of this pass of the loop, so the zone must not be kept beyond
    // it.
    zone.groundY = [&](long long j, double) {
      const double worldX = (static_cast<double>(j) * d + startX * s) / s;
      return m_map.Y(InterpolateGroundElevation(worldX, m_grid.count, m_grid.x, m_grid.y[0]));
    };
    DrawSurchargeZone(m_dc, SceneMapOf<GeneralMapping>(m_map), style, z, zone, k);
  }
}

void GeneralFramePainter::Strips() {
  if (m_scene.useStripLoads != 1) return;
  const double xt = ToeX();
  StripCaption(xt);
  const int n = m_ground.count, t = m_ground.toe;
  const double* X = m_ground.x;
  const double* G = m_ground.y;
  const StripStyle style = StripPens(m_opt.stripPens, m_opt.stripHeadPen);
  for (int k = 0; k < 3; ++k) {
    // Written as a negation so that a NaN force is skipped along with small and negative ones.
    if (!(m_scene.stripForce[k] * m_scene.lineLoadFactor > 0.001)) continue;
    const double dist = m_scene.stripDistance[k];
    const double c = xt + dist * m_map.s;
    // A strip left of the first ground point keeps this elevation, because no interval in the loop
    // matches it.
    double ground = G[0];
    if (dist >= X[n - 1] - X[t]) {
      ground = G[n - 1];
    } else {
      for (int i = 0; i + 1 < n; ++i) {
        if (X[i] - X[t] <= dist && dist < X[i + 1] - X[t]) {
          // Interpolates back from the interval's right end. With the toe at x = 0, ground going
          // from 4 at x = 10 to 6 at x = 20 and dist = 15, it gives 6 - 2 * 5 / 10 = 5. The lower
          // bound on the width keeps the divisor from getting tiny between nearly coincident
          // points.
          ground = G[i + 1] - (G[i + 1] - G[i]) * (X[i + 1] - (X[t] + dist)) / std::max(X[i + 1] - X[i], 0.0001);
          break;
        }
      }
    }
    DrawStripLoad(m_dc, SceneMapOf<GeneralMapping>(m_map), style, k, c, m_map.Y(ground),
                  m_scene.stripWidth[k] * m_map.s / 2.0);
  }
}

void GeneralFramePainter::PredefinedPoints() {
  if (!m_opt.showPredefinedPoints) return;
  // The mapping is passed as the pixel of the world origin plus the scale. The points are those of
  // the grid copy, even when m_ground uses the scene's boundary points.
  DrawPredefinedPoints(m_dc, OriginScaleScene(m_map.X(0), m_map.Y(0), m_map.s), m_grid.x, m_grid.y[0], m_grid.count,
                       m_map.yB);
}

void GeneralFramePainter::Toe() {
  const SceneMapOf<GeneralMapping> map(m_map);
  const double x = m_ground.x[m_ground.toe], y = m_ground.y[m_ground.toe];
  DrawToeMarker(m_dc, map, x, y);
  // Showing the predefined points brings in the toe pointer as well, even with the toe label
  // option off.
  if (m_opt.toeLabel || m_opt.showPredefinedPoints) {
    CPen* op = m_dc.SelectObject(&m_tools.black);
    m_dc.SetBkColor(FRAME_BACKGROUND);
    m_dc.SetBkMode(!m_opt.toeLabelOpaque || m_transparent ? TRANSPARENT : OPAQUE);
    DrawToePointer(m_dc, map, x, y);
    if (!m_transparent) m_dc.SetBkMode(OPAQUE);
    m_dc.SelectObject(op);
  }
}

// The drawing call at the end needs its leading ::, since the bare name would find this member
// function instead of the free one.
void GeneralFramePainter::DrawWaterLines() {
  if (!Valid()) return;
  WaterScene water;
  water.option = m_scene.waterOption;
  water.phreatic = PhreaticLevel();
  water.gridX = m_scene.gridX;
  water.gridCount = m_grid.count;
  water.piezoCount = m_scene.numPiezoLines;
  water.piezoY = m_scene.piezoLineY;
  WaterLineStyle style;
  style.piezometric = m_opt.piezometricLines;
  ::DrawWaterLines(m_dc, SceneMapOf<GeneralMapping>(m_map), water, Edges(), style);
}

void GeneralFramePainter::DrawCrack() {
  if (!Valid()) return;
  const SceneMapOf<GeneralMapping> map(m_map);
  const CrackGround ground{m_ground.x, m_ground.y, m_ground.count, m_ground.toe};
  const SectionExtent section = Section();
  // The crack path stops at the frame's right edge or at the end of the section, whichever comes
  // first.
  const double s = m_map.s, distance = m_scene.crackMinDistance, right = std::min(m_map.xR, map.X(section.right));
  CrackStyle style;
  style.waterLine = m_opt.crackWaterLine;
  // The path is passed as a function of depth in metres, so DrawTensionCrack can ask for it at
  // whatever depth it needs. The scaling to pixels and the cut to the section happen in here.
  DrawTensionCrack(m_dc, FrameCrack(m_scene), style, [&](double depth) {
    return ClipPathToSection(map, GeneralCrackPath(map, ground, distance, s, right, depth * s), section);
  });
}

// ---------------------------------------------------------------------------------------------
// Simplified frame

SimplifiedFramePainter::SimplifiedFramePainter(CDC& dc, const FrameScene& scene, const FrameView& view,
                                               const FrameOptions& options)
    : FramePainter(dc, scene, view, options), m_map(scene, view) {
  const double s = m_map.s;
  double tanFace = std::tan(scene.slopeAngle * DEGREES_TO_RADIANS);
  if (!(std::fabs(tanFace) > 1e-9)) tanFace = 1e-9;  // a flat face cannot divide
  // These five are pixel lengths: face height, face width, level crest, backslope width and
  // backslope rise. With s = 15, a 10 m slope at 45 degrees gives m_f = m_g = 150, and a 20 m
  // backslope at 10 degrees gives m_m of about 52.9. They are fixed at construction, so a changed
  // view needs a new painter.
  m_f = scene.slopeHeight * s;
  m_g = scene.slopeHeight / tanFace * s;
  m_a = scene.crestWidthA * s;
  m_b = scene.crestWidthB * s;
  m_m = std::tan(scene.backslopeAngle * DEGREES_TO_RADIANS) * scene.crestWidthB * s;
}

void SimplifiedFramePainter::DrawBase() {
  if (!Valid()) return;
  const double x0 = m_map.x0, y0 = m_map.y0, xL = m_map.xL, xR = m_map.xR, yT = m_map.yT, yB = m_map.yB;
  const double s = m_map.s;
  // Phreatic hatch over all ten stored points.
  if (m_scene.waterOption == WATER_PHREATIC) {
    m_transparent = true;
    WaterHatchStyle hatch;
    hatch.outline = kSimpleLoads;
    DrawWaterHatch(m_dc, SceneMapOf<SimplifiedMapping>(m_map), {m_scene.simplePhreaticX, m_scene.simplePhreaticY, 10},
                   WaterEdgesOf(), hatch);
  }
  const double f = m_f, g = m_g, a = m_a, b = m_b, m = m_m;
  // The toe-slope point.
  const CPoint toeSlope = ToeSlopeCorner(x0, y0, xL, yB, m_scene.toeSlopeAngle);
  const SoilZoneStyle zone{kYellow, 1, 0};
  {
    std::vector<CPoint> pts = {P(x0, y0), P(x0 + g, y0 - f), P(x0 + g + a, y0 - f)};
    // When the end of the backslope would lie above the client area, the outline is cut at yT.
    // With the crest at y = 250, yT = 10 and a rise of 300, the cut falls at 240 / 300 = 0.8 of
    // the backslope's width.
    if (y0 - f - m >= 0) {
      pts.push_back(P(x0 + g + a + b, y0 - f - m));
      pts.push_back(P(xR, y0 - f - m));
    } else {
      // Keeps the divisor positive when the backslope is level or falls, which gets here only if
      // the crest itself is above the client area.
      const double rise = m > 0 ? m : 0.001;
      pts.push_back(P(x0 + g + a + b * (y0 - f - yT) / rise, yT));
      pts.push_back(P(xR, yT));
    }
    pts.push_back(P(xR, yB));
    pts.push_back(P(xL, yB));
    pts.push_back(toeSlope);
    pts.push_back(P(x0, y0));
    DrawSoilZone(m_dc, pts, RebuiltColour(theApp, m_scene.soilColour[1]), zone);
  }
  // The soil below toe level is painted second, over the lower part of the first zone, whose
  // outline also reaches the frame's bottom.
  DrawSoilZone(m_dc, {P(x0, y0), P(xR, y0), P(xR, yB), P(xL, yB), toeSlope, P(x0, y0)},
               RebuiltColour(theApp, m_scene.soilColour[2]), zone);
  Gridlines();
  // Surcharges: vertical arrows on the crest width, the backslope and beyond.
  {
    const double* q = m_scene.surchargeLoad;
    const double k = SurchargeArrowFactor(q);
    const double d = m_view.clientWidth * 0.014;
    const COLORREF pens[3] = {kSimpleLoads, kSimpleLoads, kSimpleLoads};
    const SurchargeStyle style = LoadStyle(pens);
    DrawSimplifiedSurcharges(m_dc, SceneMapOf<SimplifiedMapping>(m_map), style, q, k, d,
                             SimplifiedLoadZones{x0 + g, x0 + g + a, x0 + g + a + b, xR, y0 - f, b, m});
  }
  // Strip loads, measured from the crest.
  if (m_scene.useStripLoads == 1) {
    StripCaption(x0);
    StripStyle style;
    std::fill(style.bars, style.bars + 3, kSimpleLoads);
    style.head = kSimpleLoads;
    for (int k = 0; k < 3; ++k) {
      if (!(m_scene.stripForce[k] * m_scene.lineLoadFactor > 0.001)) continue;
      // Pixels from the crest, compared with the level part a and then the backslope b. With a =
      // 75, b = 300, m = 60 and e = 225, the strip is halfway up the backslope, 30 pixels above
      // the crest. Past a + b the ground stays level at the full rise.
      const double e = m_scene.stripDistance[k] * s;
      double ground;
      if (e <= a) ground = y0 - f;
      else if (e < a + b) ground = b < 0.0001 ? y0 - f : y0 - f - m * (e - a) / b;
      else ground = y0 - f - m;
      // A positive offset moves the strip down the screen, because device y grows downward.
      const double yg = ground + m_scene.stripVerticalOffset[k] * s;
      DrawStripLoad(m_dc, SceneMapOf<SimplifiedMapping>(m_map), style, k, x0 + g + e, yg, m_scene.stripWidth[k] * s / 2.0);
    }
  }
}

WaterEdges SimplifiedFramePainter::WaterEdgesOf() const {
  // The simplified ground goes on level both ways, so its water goes on to the frame as the ground does.
  return {m_map.xL, m_map.xR, m_map.yB};
}

void SimplifiedFramePainter::DrawWaterLines() {
  if (!Valid()) return;
  // Only the option and the phreatic line are filled in; the grid and piezometric fields keep
  // their defaults.
  WaterScene water;
  water.option = m_scene.waterOption;
  water.phreatic = {m_scene.simplePhreaticX, m_scene.simplePhreaticY, 10};
  ::DrawWaterLines(m_dc, SceneMapOf<SimplifiedMapping>(m_map), water, WaterEdgesOf(), WaterLineStyle());
}

void SimplifiedFramePainter::DrawCrack() {
  if (!Valid()) return;
  const double x0 = m_map.x0, y0 = m_map.y0, s = m_map.s;
  const double f = m_f, g = m_g, a = m_a, b = m_b, m = m_m;
  // Height of the backslope above the crest where the crack's minimum distance falls, that
  // distance being measured from the toe. At 30 m with s = 15 and g + a = 225, it is 225 * tan(10
  // degrees), about 39.7 pixels. It turns negative on a rising backslope when the distance ends
  // before the backslope begins.
  const double rise = (m_scene.crackMinDistance * s - g - a) * std::tan(m_scene.backslopeAngle * DEGREES_TO_RADIANS);
  const SimplifiedCrackFrame frame =
      SimplifiedCrackFrame::Of(x0 + g, y0 - f, a, b, m, m_map.xR, x0 + m_scene.crackMinDistance * s, rise);
  CrackStyle style;
  style.waterLine = m_opt.crackWaterLine;
  DrawTensionCrack(m_dc, FrameCrack(m_scene), style,
                   [&](double depth) { return SimplifiedCrackPath(frame, depth * s); });
}

void SimplifiedFramePainter::DrawOrigin() {
  if (!Valid()) return;
  const double x0 = m_map.x0, y0 = m_map.y0;
  // The offsets are fractions of the client area and not metres, so the text keeps its distance
  // from the toe at any zoom.
  Text(x0 - m_opt.originTextX * m_view.clientWidth, y0 - 0.04 * m_view.clientHeight, "(X=0, Y=0)", kBlack);
  DrawToeMarker(m_dc, SceneMapOf<SimplifiedMapping>(m_map), 0.0, 0.0, ToeMarkerStyle{4, 1});
}

void SimplifiedFramePainter::DrawHeightDimension(bool transparentLabel) {
  if (!Valid()) return;
  const double x0 = m_map.x0, y0 = m_map.y0, f = m_f, g = m_g;
  HeightDimensionStyle style;
  style.extensionEnd = m_opt.dimensionExtension;
  style.line = m_opt.dimensionLine;
  ::DrawHeightDimension(m_dc, DeviceScene(), x0, y0, y0 - f, x0 + g - 20, style);
  const CString label = CString("H = ") + CString::Formatted("%.2f", m_scene.slopeHeight * m_opt.lengthFactor) +
                        (m_opt.english ? " ft." : " m.");
  // A positive option is a distance in pixels left of the toe; zero or less takes the frame's left
  // edge as the label's limit.
  const double edge = m_opt.dimensionLabelEdge > 0 ? x0 - m_opt.dimensionLabelEdge : m_map.xL;
  const double left = HeightLabelLeft(m_dc, x0 - m_opt.dimensionLine, label, edge);
  double top = y0 - f / 2.0;
  // The label starts at mid-height of the face and moves only if there is a phreatic line to
  // avoid. The left position has to be known by now, because the water path is checked over the
  // label's own width.
  if (m_scene.waterOption == WATER_PHREATIC && m_scene.simplePhreaticX && m_scene.simplePhreaticY) {
    const CSize ext = m_dc.GetTextExtent(label);
    const std::vector<DevicePoint> water =
        WaterLevelPath(SceneMapOf<SimplifiedMapping>(m_map), {m_scene.simplePhreaticX, m_scene.simplePhreaticY, 10},
                       WaterEdgesOf());
    top = LabelTopClearOfPath(water, left, left + ext.cx, top, ext.cy, 3.0);
  }
  Text(left, top, label, kBlack, transparentLabel);
}
