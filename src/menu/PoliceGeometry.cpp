/*
 * Draws a message box whose upper part shows the project's cross-section with one faulty boundary
 * point marked. Each paint stores the client size, derives the metre-to-pixel transform from it
 * and from the box's zoom and shifts, copies the grid out of theApp and then draws from back to
 * front. Mouse moves run the same transform backwards to show coordinates in metres or display
 * units. The view buttons change only the box's own zoom and shifts and then invalidate, so the
 * next paint picks the change up. The grid copy is filled in Paint and nowhere else, so code that
 * reads it depends on a paint having come first.
 */
#include "menu/PoliceGeometry.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "App.h"
#include "input/ProjectFrameView.h"
#include "menu/ModifyInputAnalysis.h"
#include "res/ControlIds.h"
#include "ui/SceneLoads.h"
#include "ui/SceneWater.h"
#include "ui/ViewCommands.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"

namespace {

// These two must match the sizes of m_gridXCopy and m_gridYCopy in the class. The point and layer
// counts are clamped to them, which is what keeps the copy loops in Paint inside the arrays.
constexpr int kGridSlots = 150;
constexpr int kLayerRows = 25;
// Rows of the water tables (phreatic elevation and piezometric lines per grid point).
constexpr int kWaterSlots = static_cast<int>(std::extent_v<decltype(AppSimplifiedMembers::m_gridPhreaticY)>);
constexpr int kPiezoLines = static_cast<int>(std::extent_v<decltype(AppSimplifiedMembers::m_piezoLineY)>);

const COLORREF kBackground = RGB(192, 192, 192);
const COLORREF kSky = RGB(166, 202, 240);
const COLORREF kMark = RGB(155, 50, 155);

// Pixel coordinates are truncated toward zero; values far outside any screen are held at a
// bound so that a wild view never overflows an int.
int Px(double v) { return static_cast<int>(std::clamp(v, -1.0e8, 1.0e8)); }
CPoint P(double x, double y) { return CPoint(Px(x), Px(y)); }

CString Number(int value) { return CString::Formatted("%d", value); }

}  // namespace

// The zoom and shifts start from the general input view, so the box opens on the same section of
// the drawing. The client size stays 0 until the first paint or mouse move sets it. The tooltip
// pointers start as null, which the destructor relies on.
CPoliceGeometry::CPoliceGeometry(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{nullptr, nullptr, kBackground}),
      m_unitSystem(UNITS_SI),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_unitWeightFactor(1.0),
      m_clientWidth(0),
      m_clientHeight(0),
      m_areaRight(1.0),
      m_areaLeft(0.0),
      m_areaBottom(0.7),
      m_areaTop(0.0),
      m_zoom(theApp.m_generalViewZoom),
      m_shiftY(theApp.m_generalViewShiftY),
      m_shiftX(theApp.m_generalViewShiftX),
      m_gridXCopy{},
      m_gridYCopy{},
      m_numSoilLayers(0),
      m_toeGridIndex(0),
      m_pointNumber(0),
      m_layerNumber(0),
      m_toolTips{} {
  WireViewCommands(*this);
}

// The box owns the tooltips that OnInitDialog creates with new. If the dialog was never shown the
// pointers are still null, and deleting null does nothing.
CPoliceGeometry::~CPoliceGeometry() {
  for (CToolTipCtrl* tip : m_toolTips) delete tip;
}

// Both numbers count from 1, and the layer must be at least 2 because the text also names the one
// above: point 4 and layer 3 give a message about layers 3 and 2.
CString CPoliceGeometry::Error1301Text(int point, int layer) {
  return "Internal point number " + Number(point) + " defining the upper boundary of soil layer number " +
         Number(layer) + " is above the upper boundary of soil layer number " + Number(layer - 1) +
         ".\nAt most it can coincide with the boundary of the soil layer above thus defining zero thickness " +
         "of the soil layer above.";
}

// UpdateData(FALSE) at the end of OnInitDialog runs this to put the caller's number and message
// into the controls, so a later change to those members shows only after another exchange.
void CPoliceGeometry::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kNumberLabel, m_number);
  DDX_Text(dx, kMessageText, m_message);
  DDX_Text(dx, kReadoutX, m_cursorXText);
  DDX_Text(dx, kReadoutY, m_cursorYText);
}

BOOL CPoliceGeometry::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  SetWindowText(InputDataMenuCaption(CWnd::m_caption));

  m_zoomInButton.AutoLoad(kZoomIn, this);
  m_zoomOutButton.AutoLoad(kZoomOut, this);
  m_fitButton.AutoLoad(kFitScreen, this);
  m_moveLeftButton.AutoLoad(kMoveL, this);
  m_moveRightButton.AutoLoad(kMoveR, this);
  m_moveUpButton.AutoLoad(kMoveU, this);
  m_moveDownButton.AutoLoad(kMoveD, this);

  // The order here only decides which slot of m_toolTips a button gets. The length has to stay
  // equal to that array, since the loop fills every slot and the destructor deletes every slot.
  const int tips[7] = {kMoveD, kMoveU, kMoveR, kMoveL, kFitScreen, kZoomOut, kZoomIn};
  for (int i = 0; i < 7; ++i) {
    m_toolTips[i] = new CToolTipCtrl;
    m_toolTips[i]->Create(this);
    CString text(FrameViewTooltip(tips[i]));
    if (theApp.m_isGermanText) text += "(G)";
    m_toolTips[i]->AddTool(GetDlgItem(tips[i]), text);
    m_toolTips[i]->Activate(TRUE);
  }

  // The factors turn the project's values into display units. Drawing works in the project's own
  // units; the length factor goes to the coordinate read-out and the line load factor to the
  // threshold for strip loads.
  m_unitSystem = theApp.m_unitSystem;
  m_lengthFactor = m_units.length;
  m_pressureFactor = m_units.pressure;
  m_lineLoadFactor = m_units.lineLoad;
  m_forceFactor = m_units.force;
  m_unitWeightFactor = m_units.unitWeight;

  m_numSoilLayers = theApp.m_numSoilLayers;
  m_toeGridIndex = theApp.m_toeGridIndex;
  // Shares of the client area taken by the drawing: the full width and the top 70 percent of the
  // height. In a client 600 pixels high the drawing ends at pixel 420.
  m_areaRight = 1.0;
  m_areaLeft = 0.0;
  m_areaBottom = 0.7;
  m_areaTop = 0.0;

  UpdateData(FALSE);
  return TRUE;
}

// Takes the abscissas from the copy made by Paint but the elevations straight from theApp. The two
// agree while Paint runs, because it refreshes the copy before it draws the surcharges that call
// this.
double CPoliceGeometry::InterpolateGroundElevation(double x) const {
  const int n = std::clamp(theApp.m_gridPointCount, 0, kGridSlots);
  return ::InterpolateGroundElevation(x, n, m_gridXCopy, theApp.m_gridY[0]);
}

// The frame height fills the drawing area at zoom 1, and the same scale serves both axes, so
// slopes keep their true angle. With a client 600 high, a frame from 0 to 10 m, zoom 1 and no
// shift, the scale is 420 / 10 = 42 pixels per metre and y0 is 420; elevation 5 then lies at 420 -
// 5 * 42 = 210. A positive m_shiftX moves the picture right, a positive m_shiftY moves it down.
CPoliceGeometry::Transform CPoliceGeometry::CurrentTransform() const {
  const double width = m_clientWidth;
  const double height = m_clientHeight;
  // A frame without height would give an infinite scale: draw it as if it were 1 m high.
  double frameHeight = theApp.m_frameUpperY - theApp.m_frameLowerY;
  if (!(std::abs(frameHeight) > 1e-9)) frameHeight = 1.0;
  Transform t;
  t.scale = height * m_areaBottom / frameHeight * m_zoom;
  t.x0 = width * m_areaLeft - (theApp.m_frameLeftX - m_shiftX) * t.scale;
  t.y0 = height * m_areaBottom + (theApp.m_frameLowerY + m_shiftY) * t.scale;
  return t;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void CPoliceGeometry::OnPaint() {
  CPaintDC dc(this);
  Paint(dc);
}

// The drawing order matters, as later shapes cover earlier ones: sky, ponded water, soils, loads,
// grid points, toe, water lines, tension crack and last the marked point. Locally created pens and
// brushes are selected out again before they go out of scope, because a GDI object must not be
// destroyed while a device context still uses it.
void CPoliceGeometry::Paint(CDC& dc) {
  const COmvikApp& app = theApp;
  CRect client;
  GetClientRect(&client);
  // The size must be stored before CurrentTransform is called, since that reads these members and
  // not the window.
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  const Transform t = CurrentTransform();
  const double s = t.scale;
  const double left = m_clientWidth * m_areaLeft;
  const double right = m_clientWidth * m_areaRight;
  const double top = m_clientHeight * m_areaTop;
  const double bottom = m_clientHeight * m_areaBottom;
  auto sx = [&](double x) { return t.x0 + x * s; };
  // Pixels count downwards while elevations count upwards, hence the subtraction.
  auto sy = [&](double y) { return t.y0 - y * s; };

  CPen blackPen(PS_SOLID, 1, RGB(0, 0, 0));
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CFont* oldFont = dc.SelectObject(&font);
  CBrush* oldBrush = dc.SelectObject(m_brush);
  CPen* oldPen = dc.SelectObject(&blackPen);

  dc.FillSolidRect(CRect(P(left, top), P(right, bottom)), kSky);
  const FrameClip clip(dc, CRect(P(left, top), P(right, bottom)));

  // Clamping the counts lets the loops below run on any stored value; a count of zero skips the
  // blocks that need a first or last grid point.
  const int n = std::clamp(app.m_gridPointCount, 0, kGridSlots);
  const int layers = std::clamp(m_numSoilLayers, 0, kLayerRows);
  // The copy is renewed at each paint and has to come before any drawing, as the boundary helper
  // and InterpolateGroundElevation both read m_gridXCopy.
  for (int i = 0; i < n; ++i) {
    m_gridXCopy[i] = app.m_gridX[i];
    for (int k = 0; k < layers; ++k) m_gridYCopy[k][i] = app.m_gridY[k][i];
  }
  const int toe = std::clamp(m_toeGridIndex, 0, kGridSlots - 1);
  const int waterPoints = std::min(n, kWaterSlots);

  // A boundary row drawn across the whole area: level from both edges to its end points.
  auto boundary = [&](const double* ys, int count, double edgeY0, double edgeY1) {
    std::vector<CPoint> pts;
    pts.push_back(P(left, sy(edgeY0)));
    for (int i = 0; i < count; ++i) pts.push_back(P(sx(m_gridXCopy[i]), sy(ys[i])));
    pts.push_back(P(right, sy(edgeY1)));
    return pts;
  };

  // Ponded water: the soils drawn next cover what lies below the ground.
  if (app.m_waterOption == WATER_PHREATIC && waterPoints > 0) {
    dc.SetBkMode(TRANSPARENT);
    CBrush hatch(HS_DIAGCROSS, RGB(92, 161, 255));
    CPen outline(PS_SOLID, 1, RGB(0, 0, 189));
    CBrush* b = dc.SelectObject(&hatch);
    CPen* p = dc.SelectObject(&outline);
    std::vector<CPoint> pts =
        boundary(app.m_gridPhreaticY, waterPoints, app.m_gridPhreaticY[0], app.m_gridPhreaticY[waterPoints - 1]);
    pts.push_back(P(right, bottom));
    pts.push_back(P(left, bottom));
    dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    dc.SelectObject(b);
    dc.SelectObject(p);
  }

  if (n > 0) {
    // Each layer is filled from its upper boundary right down to the bottom of the area, and the
    // next layer is painted over it. What stays visible of a layer is the band between its own
    // boundary and the next one, so the layers must be drawn from the top one downwards.
    for (int k = 0; k < layers; ++k) {
      CBrush soil(app.m_soilColour[k]);
      CBrush* b = dc.SelectObject(&soil);
      std::vector<CPoint> pts;
      pts.push_back(P(left, bottom));
      for (const CPoint& p : boundary(m_gridYCopy[k], n, m_gridYCopy[k][0], m_gridYCopy[k][n - 1])) pts.push_back(p);
      pts.push_back(P(right, bottom));
      dc.Polygon(pts.data(), static_cast<int>(pts.size()));
      dc.SelectObject(b);
    }
  }

  // Surcharges: the largest load has 50-pixel arrows; heads point straight down onto the ground.
  const OriginScaleScene map(t.x0, t.y0, s);
  const double arrowScale = SurchargeArrowFactor(app.m_surchargeLoad);
  const double spacings[3] = {m_clientWidth * 0.014, m_clientWidth * 0.012, m_clientWidth * 0.01};
  SurchargeStyle style;
  style.head = ArrowHeadPath::Strokes;
  // Arrows right of the client area cannot be seen; stopping there bounds the loop.
  style.end = ArrowRowEnd::PastRightLimit;
  style.rightLimit = right + 100.0;
  // A scale that is not positive draws no surcharge, because the ground lookup below divides by
  // it.
  for (int j = 0; j < 3 && s > 0.0; ++j) {
    SurchargeZone zone;
    zone.load = app.m_surchargeLoad[j];
    zone.spacing = spacings[j];
    zone.inclination = app.m_surchargeInclination[j] * DEGREES_TO_RADIANS;
    zone.start = t.x0 + app.m_surchargeStartX[j] * s;
    zone.end = zone.start + (app.m_surchargeEndX[j] - app.m_surchargeStartX[j]) * s;
    // Turns an arrow's index into metres: m spacings in pixels, plus the zone's start in pixels,
    // divided by the scale. With a spacing of 14 pixels and a scale of 42, arrow 3 stands 3 * 14 /
    // 42 = 1 m right of the start.
    zone.groundY = [&](long long m, double) {
      return t.y0 - s * InterpolateGroundElevation((static_cast<double>(m) * spacings[j] + app.m_surchargeStartX[j] * s) / s);
    };
    DrawSurchargeZone(dc, map, style, j, zone, arrowScale);
  }

  // Strip loads, placed from the toe.
  if (app.m_useStripLoads == 1 && n > 0) {
    StripStyle strips;
    strips.head = RGB(0, 0, 189);
    strips.headPath = ArrowHeadPath::Strokes;
    const double toeX = m_gridXCopy[toe];
    for (int j = 0; j < 3; ++j) {
      // The limit applies to the force in display units. The negated form also skips a force that
      // is not a number.
      if (!(app.m_stripForce[j] * m_lineLoadFactor > 0.001)) continue;
      const double d = app.m_stripDistance[j];
      const double xc = sx(toeX) + d * s;
      double ground = m_gridYCopy[0][0];  // left of the grid the ground is level with its first point
      if (d >= m_gridXCopy[n - 1] - toeX) {
        ground = m_gridYCopy[0][n - 1];
      } else {
        // Distances are measured from the toe, and each segment includes its left end but not its
        // right, so two points at the same abscissa are passed over. For points 0 m and 4 m from
        // the toe at elevations 0 and 2, a load at 3 m stands on 0 + 2 * 3 / 4 = 1.5.
        for (int i = 0; i + 1 < n; ++i) {
          if (m_gridXCopy[i] - toeX <= d && d < m_gridXCopy[i + 1] - toeX) {
            const double dx = std::max(m_gridXCopy[i + 1] - m_gridXCopy[i], 0.0001);
            ground = m_gridYCopy[0][i] + (m_gridYCopy[0][i + 1] - m_gridYCopy[0][i]) * (d - (m_gridXCopy[i] - toeX)) / dx;
            break;
          }
        }
      }
      DrawStripLoad(dc, map, strips, j, xc, sy(ground), app.m_stripWidth[j] * s / 2);
    }
  }

  // Ground points with their numbers, and a white line from each down to the bottom.
  {
    CBrush yellow(RGB(255, 255, 0));
    CBrush* b = dc.SelectObject(&yellow);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    for (int i = 0; i < n; ++i) {
      const double x = sx(m_gridXCopy[i]);
      const double y = sy(m_gridYCopy[0][i]);
      dc.Ellipse(Px(x - 3), Px(y - 3), Px(x + 3), Px(y + 3));
      dc.TextOut(Px(x + 7), Px(y + 5), Number(i + 1));
    }
    dc.SelectObject(b);
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* p = dc.SelectObject(&white);
    for (int i = 0; i < n; ++i) {
      dc.MoveTo(P(sx(m_gridXCopy[i]), sy(m_gridYCopy[0][i])));
      dc.LineTo(P(sx(m_gridXCopy[i]), bottom));
    }
    dc.SelectObject(p);
  }

  if (n > 0) {
    const double x = sx(m_gridXCopy[toe]);
    const double y = sy(m_gridYCopy[0][toe]);
    CBrush black(RGB(0, 0, 0));
    CBrush* b = dc.SelectObject(&black);
    dc.Ellipse(Px(x - 3), Px(y - 3), Px(x + 3), Px(y + 3));
    dc.SelectObject(b);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(Px(x - 70), Px(y - 50), "Toe point");
    dc.MoveTo(P(x - 35, y - 35));
    dc.LineTo(P(x - 5, y - 5));
    dc.MoveTo(P(x - 12, y - 8));
    dc.LineTo(P(x - 3, y - 3));
    dc.LineTo(P(x - 8, y - 12));
  }

  // Water lines. The gaps of dashed and dotted lines show the box's grey.
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(kBackground);
  if (app.m_waterOption == WATER_PHREATIC && waterPoints > 0) {
    CPen pen(PS_SOLID, 3, RGB(0, 0, 255));
    CPen* p = dc.SelectObject(&pen);
    std::vector<CPoint> pts =
        boundary(app.m_gridPhreaticY, waterPoints, app.m_gridPhreaticY[0], app.m_gridPhreaticY[waterPoints - 1]);
    dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    dc.SelectObject(p);
  } else if (app.m_waterOption == WATER_PIEZOMETRIC && waterPoints > 0) {
    const int lines = std::clamp(app.m_numPiezoLines, 0, kPiezoLines);
    for (int k = 0; k < lines; ++k) {
      const double* ys = app.m_piezoLineY[k];
      std::vector<CPoint> pts = boundary(ys, waterPoints, ys[0], ys[waterPoints - 1]);
      CPen pen(PS_SOLID, 2, PiezometricColour(k));
      // Windows draws dotted and dashed pens only at a width of 1, so the coloured line is drawn
      // first at width 2 and the dots go on top of it.
      CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
      CPen* p = dc.SelectObject(&pen);
      dc.Polyline(pts.data(), static_cast<int>(pts.size()));
      dc.SelectObject(&dotted);
      dc.Polyline(pts.data(), static_cast<int>(pts.size()));
      dc.SelectObject(p);
    }
  }

  // Tension crack: along the ground from the toe to the crack, down by its depth, then parallel
  // to the ground at that depth to the right edge.
  if (app.m_hasTensionCrack == 1 && n > 0) {
    const double crackX = m_gridXCopy[toe] + app.m_crackMinDistance;
    const double depth = app.m_crackDepth * s;
    // Index of the first grid point at or right of the crack. With the toe at 10, the crack 3 m
    // behind it and points at 10, 12 and 15, it is the point at 15, and the ground level at 13 is
    // interpolated between 12 and 15.
    int c = n;  // n: beyond the grid
    for (int i = 0; i < n; ++i) {
      if (crackX <= m_gridXCopy[i]) {
        c = i;
        break;
      }
    }
    auto groundAtCrack = [&]() {
      if (c >= n) return m_gridYCopy[0][n - 1];
      if (c == 0) return m_gridYCopy[0][0];
      const double dx = std::max(m_gridXCopy[c] - m_gridXCopy[c - 1], 0.0001);
      return m_gridYCopy[0][c - 1] + (m_gridYCopy[0][c] - m_gridYCopy[0][c - 1]) * (crackX - m_gridXCopy[c - 1]) / dx;
    };
    CPen pen(PS_DASH, 1, RGB(189, 0, 0));
    CPen* p = dc.SelectObject(&pen);
    dc.MoveTo(P(sx(m_gridXCopy[toe]), sy(m_gridYCopy[0][toe])));
    // On reaching point c the line first gets two extra vertices, the crack at ground level and
    // its lower end; from there on, each grid point is lowered by the depth. In the example above
    // it runs 10, 12, 13 on the ground, 13 lowered, then 15 lowered.
    for (int i = toe; i < n; ++i) {
      if (i == c) {
        const double yc = sy(groundAtCrack());
        dc.LineTo(P(sx(crackX), yc));
        dc.LineTo(P(sx(crackX), yc + depth));
      }
      const double y = sy(m_gridYCopy[0][i]) + (i >= c ? depth : 0.0);
      dc.LineTo(P(sx(m_gridXCopy[i]), y));
    }
    // The crack lies beyond the last grid point, so the loop never met it; it is added here on
    // ground taken as level with that last point.
    if (c >= n) {
      const double yc = sy(groundAtCrack());
      dc.LineTo(P(sx(crackX), yc));
      dc.LineTo(P(sx(crackX), yc + depth));
    }
    dc.LineTo(P(right, sy(m_gridYCopy[0][n - 1]) + depth));
    dc.SelectObject(p);
  }

  // The offending point on both boundaries, and the boundary of the layer above drawn on top.
  const int point = m_pointNumber;
  const int layer = m_layerNumber;
  // Point and layer count from 1, the arrays from 0: point 4 of layer 3 is column 3 of row 2, and
  // the layer above is row 1. Layer 1 has none above it, so the test starts at 2. Numbers out of
  // range, such as the initial zeros, leave the drawing without a mark.
  if (point >= 1 && point <= n && layer >= 2 && layer <= layers) {
    const double x = t.x0 + app.m_gridX[point - 1] * s;
    const double y1 = t.y0 - app.m_gridY[layer - 1][point - 1] * s;
    const double y2 = t.y0 - app.m_gridY[layer - 2][point - 1] * s;
    CPen pen(PS_SOLID, 2, kMark);
    CPen* p = dc.SelectObject(&pen);
    // An unfilled brush keeps the circles from hiding the boundaries they surround.
    CBrush hollow;
    hollow.m_null = true;
    CBrush* b = dc.SelectObject(&hollow);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    dc.Ellipse(Px(x - 10), Px(y1 - 10), Px(x + 10), Px(y1 + 10));
    dc.MoveTo(P(x - 50, y1 - 50));
    dc.LineTo(P(x, y1));
    dc.LineTo(P(x - 5, y1 - 15));
    dc.MoveTo(P(x, y1));
    dc.LineTo(P(x - 15, y1 - 5));
    CBrush black(RGB(0, 0, 0));
    dc.SelectObject(&black);
    dc.Ellipse(Px(x - 3), Px(y1 - 3), Px(x + 3), Px(y1 + 3));
    dc.TextOut(Px(x + 12), Px(y1 - 10), "Point #" + Number(point) + ", Layer #" + Number(layer));

    dc.SelectObject(&hollow);
    dc.Ellipse(Px(x - 10), Px(y2 - 10), Px(x + 10), Px(y2 + 10));
    dc.TextOut(Px(x + 12), Px(y2), "Point #" + Number(point) + ", Layer #" + Number(layer - 1));
    dc.SelectObject(b);

    dc.SelectObject(&blackPen);
    dc.MoveTo(P(left, bottom));
    dc.LineTo(P(left, sy(m_gridYCopy[layer - 2][0])));
    for (int i = 0; i < n; ++i) dc.LineTo(P(sx(m_gridXCopy[i]), sy(m_gridYCopy[layer - 2][i])));
    dc.SelectObject(p);
  }

  dc.SelectObject(oldFont);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

// ---------------------------------------------------------------------------------------------
// Read-out and view buttons

void CPoliceGeometry::OnMouseMove(UINT flags, CPoint pt) {
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
  const int left = Px(m_clientWidth * m_areaLeft);
  const int right = Px(m_clientWidth * m_areaRight);
  const int top = Px(m_clientHeight * m_areaTop);
  const int bottom = Px(m_clientHeight * m_areaBottom);
  const bool inside = left < pt.x && pt.x < right && top < pt.y && pt.y < bottom;
  const Transform t = CurrentTransform();
  ShowFrameReadout(*this, inside, inside ? (pt.x - t.x0) / t.scale : 0.0, inside ? (t.y0 - pt.y) / t.scale : 0.0,
                   m_lengthFactor, m_unitSystem == UNITS_ENGLISH, GeneralReadoutDecimals(theApp.m_displayPrecision),
                   m_cursorXText, m_cursorYText);
  CDialog::OnMouseMove(flags, pt);
}

// Uses the client size stored by the last paint or mouse move and leaves the part below the
// drawing, from 70 percent of the height down, as it is.
void CPoliceGeometry::RepaintDrawingArea() {
  const CRect area(0, 0, m_clientWidth, Px(m_clientHeight * m_areaBottom));
  InvalidateRect(&area, TRUE);
}

// Shared by the seven button handlers below. It hands over the box's own zoom and shifts, not
// those of theApp from which they were first copied.
void CPoliceGeometry::OnViewButton(int id) {
  ApplyFrameViewButtonTo(id, true, m_zoom, m_shiftX, m_shiftY);
  // A fit may move the whole picture; the other buttons change only the drawing area.
  if (id == FRAME_ID_FIT_SCREEN) Invalidate(TRUE);
  else RepaintDrawingArea();
}

void CPoliceGeometry::OnZoomIn() { OnViewButton(FRAME_ID_ZOOM_IN); }
void CPoliceGeometry::OnZoomOut() { OnViewButton(FRAME_ID_ZOOM_OUT); }
void CPoliceGeometry::OnFitScreen() { OnViewButton(FRAME_ID_FIT_SCREEN); }
void CPoliceGeometry::OnMoveLeft() { OnViewButton(FRAME_ID_MOVE_L); }
void CPoliceGeometry::OnMoveRight() { OnViewButton(FRAME_ID_MOVE_R); }
void CPoliceGeometry::OnMoveUp() { OnViewButton(FRAME_ID_MOVE_U); }
void CPoliceGeometry::OnMoveDown() { OnViewButton(FRAME_ID_MOVE_D); }
