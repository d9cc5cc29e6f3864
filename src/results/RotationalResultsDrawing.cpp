/*
 * Paints the results picture of a rotational stability search, either for the simplified slope or
 * for the general grid geometry. Each paint method sets the geometry flag, creates the drawing
 * tools, takes scale and origins from the dialog and stops after the background if there is no
 * usable scale. It then stacks ground, loads, water and reinforcement in pixel space and passes to
 * SearchResults, which lays the circles, charts and stresses over them in a fixed order. The steps
 * share one device context, whose pen, brush and text settings carry over from step to step. They
 * also write back to the dialog, which afterwards holds the last circle handled, the layer count
 * and the capped chart limit.
 */
#include "results/RotationalResultsDrawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/ExclusionZone.h"
#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"
#include "results/ResultsGlobal.h"
#include "results/ResultsPicture.h"
#include "analysis/run/RotationalResultReader.h"
#include "ui/DomainOverlay.h"
#include "ui/FsPalette.h"
#include "ui/SafetyMapRaster.h"
#include "ui/SceneGround.h"
#include "ui/SceneLoads.h"
#include "ui/SceneReinforcement.h"
#include "ui/SlopeDrawing.h"
#include "ui/FacingUnits.h"
#include "ui/DomainOverlay.h"
#include "ui/SceneWater.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kBackground = RGB(222, 222, 222);
constexpr COLORREF kPurple = RGB(128, 0, 128);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kDarkGreen = RGB(13, 164, 0);
constexpr COLORREF kBoxGreen = RGB(0, 128, 0);
constexpr COLORREF kOrange = RGB(255, 153, 0);

// Angles are kept in degrees throughout the drawing; these helpers convert at the call of the math
// library, so a radian value must not be passed to Tan, Sin or Cos.
double Tan(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }
double Sin(double degrees) { return std::sin(degrees * DEGREES_TO_RADIANS); }
double Cos(double degrees) { return std::cos(degrees * DEGREES_TO_RADIANS); }
double Degrees(double radians) { return radians / DEGREES_TO_RADIANS; }

// The drawn part of a trial circle, from its lower end (or the first angle step) to its upper
// end in 100 angle steps: kArcPoints device points through `toDevice` (world x, y).
constexpr int kArcPoints = 102;
// Writes exactly kArcPoints points, so `pts` must have room for 102. The stored end points only
// give the two angles; the points between lie on the circle of radius r.
template <class ToDevice>
void ArcPoints(double xc, double yc, double r, double xu, double yu, double xd, double yd, bool fromLowerEnd,
               ToDevice toDevice, CPoint* pts) {
  // Angles are measured from the downward vertical through the centre, positive to the right. With
  // the centre at (0, 10) and r = 10, a lower end at (0, 0) gives 0 degrees and an upper end at
  // (10, 10) gives 90, so the step is 0.9 degrees.
  const double t1 = Degrees(std::atan2(xd - xc, yc - yd));
  const double t2 = Degrees(std::atan2(xu - xc, yc - yu));
  const double step = (t2 - t1) / 100.0;
  auto at = [&](double t) { return toDevice(xc + r * Sin(t), yc - r * Cos(t)); };
  // From the lower end, the first segment joins the stored end point to the computed arc.
  // Otherwise the first two points are equal and that segment has no length.
  pts[0] = fromLowerEnd ? toDevice(xd, yd) : at(t1);
  // The loop stops one step short of t2; the last point is the stored upper end itself, so the
  // line ends there even if that point is slightly off the computed radius.
  for (int k = 0; k < 100; ++k) pts[k + 1] = at(t1 + k * step);
  pts[kArcPoints - 1] = toDevice(xu, yu);
}

// The same points with the sine and cosine of each angle step found by turning the previous
// ones through the step, two products instead of a sine and a cosine per point: they agree with
// ArcPoints' to within about 1e-11 pixel, so the pixels are the same.
template <class ToDevice>
void ArcPointsByTurning(double xc, double yc, double r, double xu, double yu, double xd, double yd,
                        ToDevice toDevice, CPoint* pts) {
  const double t1 = Degrees(std::atan2(xd - xc, yc - yd));
  const double t2 = Degrees(std::atan2(xu - xc, yc - yu));
  const double step = (t2 - t1) / 100.0;
  // Only these four values need trigonometric calls. Each turn then uses sin(t + step) = sin t cos
  // step + cos t sin step, and the matching formula for the cosine.
  double sinT = Sin(t1), cosT = Cos(t1);
  const double sinStep = Sin(step), cosStep = Cos(step);
  pts[0] = toDevice(xc + r * sinT, yc - r * cosT);
  for (int k = 0; k < 100; ++k) {
    pts[k + 1] = toDevice(xc + r * sinT, yc - r * cosT);
    // The new sine waits in `s` because the cosine on the next line still needs the old one.
    const double s = sinT * cosStep + cosT * sinStep;
    cosT = cosT * cosStep - sinT * sinStep;
    sinT = s;
  }
  pts[kArcPoints - 1] = toDevice(xu, yu);
}

}  // namespace

// Builds the key by which SafetyMapImage decides whether its raster is still current. Whatever
// DrawRotationalSafetyMap reads must go into it, or a change would leave an outdated map on the
// screen. The view goes in as raw bytes, so all its fields must be set before the call.
std::uint64_t RotationalSafetyMapKey(const COmvikApp& app, const SafetyMapClasses& classes,
                                     const RotationalMapView& view) {
  std::uint64_t key = SafetyMapKey(classes, &view, sizeof view);
  const int first = ROT_FIRST_TRIAL_INDEX, last = RotationalResultReader(app).LastStoredIndex();
  // The last index goes in before the early return, so an empty store still gives a key that
  // depends on the classes and the view.
  key = MixKey(key, &last, sizeof last);
  if (last < first) return key;
  // Both ends of the index range count: indexes 1 to 500 would be 500 doubles, or 4000 bytes, from
  // each array.
  const size_t bytes = sizeof(double) * static_cast<size_t>(last - first + 1);
  // These are the eight arrays the map drawing reads: the centre, radius and two end points of
  // each circle, and its factor of safety.
  for (const double* t : {app.m_rotTrialXc, app.m_rotTrialYc, app.m_rotTrialRadius, app.m_rotTrialXUp,
                          app.m_rotTrialYUp, app.m_rotTrialXDown, app.m_rotTrialYDown, app.m_rotTrialFsMap})
    key = MixKey(key, t + first, bytes);
  return key;
}

// Fills the raster in two passes: the first sorts the stored circles into their classes, the
// second strokes them class by class. It changes nothing in the dialog; instead it records in the
// raster which circles SafetyMapCircles would have handled last, so that SafetyMapImage can leave
// the same state behind.
void DrawRotationalSafetyMap(const COmvikApp& app, const SafetyMapClasses& classes, const RotationalMapView& view,
                             SafetyMapRaster& raster) {
  raster.Reset(view.width, view.height);
  raster.m_last = raster.m_lastStroked = -1;
  // The circles by class, each class in the order of the store; and which circles the passes
  // of the class pens, from the highest class down, would have drawn last.
  std::vector<int> byClass[FS_CLASS_COUNT];
  // Both start above the highest class, so the first classified circle is taken. The test with <=
  // then keeps the lowest class and, within it, the highest index: classes 3, 1, 2, 1 at indexes 1
  // to 4 end with index 4.
  int lastClass = FS_CLASS_COUNT, lastStrokedClass = FS_CLASS_COUNT;
  const int last = RotationalResultReader(app).LastStoredIndex();
  for (int i = ROT_FIRST_TRIAL_INDEX; i <= last; ++i) {
    const int k = classes.ClassOf(app.m_rotTrialFsMap[i]);
    // A negative class means that the circle belongs to none; it is neither stroked nor recorded.
    if (k < 0) continue;
    if (k <= lastClass) {
      lastClass = k;
      raster.m_last = i;
    }
    // A circle without a positive radius counts for m_last but not for m_lastStroked, because
    // SafetyMapCircles stores its centre in the dialog before it finds that there is nothing to
    // draw. The negated test also turns away a radius that is not a number.
    if (!(app.m_rotTrialRadius[i] > 0.0)) continue;
    if (k <= lastStrokedClass) {
      lastStrokedClass = k;
      raster.m_lastStroked = i;
    }
    byClass[k].push_back(i);
  }
  // World y grows upward and device y downward, hence the minus. The mapping uses the view alone,
  // so that the key covers everything that shapes the image.
  auto toDevice = [&view](double x, double y) { return ToPixel(view.xt + x * view.s, view.yt - y * view.s); };
  CPoint pts[kArcPoints];
  // The classes go in from the lowest up, the reverse of SafetyMapCircles, where the lower classes
  // are drawn later and so lie on top.
  for (int k = 0; k < FS_CLASS_COUNT; ++k) {
    for (int i : byClass[k]) {
      ArcPointsByTurning(app.m_rotTrialXc[i], app.m_rotTrialYc[i], app.m_rotTrialRadius[i], app.m_rotTrialXUp[i],
                         app.m_rotTrialYUp[i], app.m_rotTrialXDown[i], app.m_rotTrialYDown[i], toDevice, pts);
      raster.Stroke(pts, kArcPoints, k);
    }
  }
  raster.EndStrokes();
  // The key is not set here: the caller stores it once the raster is finished.
  raster.m_drawn = true;
}

// The pens, brushes and fonts of one paint; the objects selected before are selected back and
// everything is deleted at the end of the paint.
struct RotationalResultsDrawing::Tools {
  // Creates the pens and fonts that need arguments known only at run time and selects the starting
  // set: the small font, the silver brush and the thin black pen.
  Tools(CDC& dc, const COmvikApp& app) : dc(dc) {
    // CreatePointFont takes tenths of a point, so 80 is 8 points and 200 is 20.
    font8.CreatePointFont(80, L"MS Sans Serif");
    font20.CreatePointFont(200, L"MS Sans Serif");
    // Five layer types by three widths: index w holds a pen w + 1 pixels wide, which is why
    // LayerPen subtracts 1 from the width.
    for (int t = 0; t < 5; ++t)
      for (int w = 0; w < 3; ++w) reinf[t][w].CreatePen(PS_SOLID, w + 1, RebuiltColour(app, app.m_reinforcementColour[t]));
    // SelectObject returns the object selected before; the three are kept so that the destructor
    // can put them back.
    oldFont = dc.SelectObject(&font8);
    oldBrush = dc.SelectObject(&silver);
    oldPen = dc.SelectObject(&black1);
  }
  // The body runs before the members are destroyed, so the pens, brushes and fonts are no longer
  // selected when they are deleted. GDI does not allow a selected object to be deleted.
  ~Tools() {
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
  }
  CDC& dc;
  CFont font8, font20;
  FsPaletteTools palette;
  CPen reinf[5][3];
  CBrush background{kBackground};
  CBrush silver{kSilver};
  CBrush blackBrush{kBlack};
  CBrush whiteBrush{kWhite};
  CBrush orangeBrush{kOrange};
  CBrush greenBrush{kGreen};
  CBrush darkGreenBrush{kDarkGreen};
  CPen black1{PS_SOLID, 1, kBlack};
  CPen black3{PS_SOLID, 3, kBlack};
  CPen blue1{PS_SOLID, 1, kBlue};
  CPen blue3{PS_SOLID, 3, kBlue};
  CPen red1{PS_SOLID, 1, kRed};
  CPen white3{PS_SOLID, 3, kWhite};
  CPen white1{PS_SOLID, 1, kWhite};
  CPen purple1{PS_SOLID, 1, kPurple};
  CPen silver1{PS_SOLID, 1, kSilver};
  CPen green1{PS_SOLID, 1, kGreen};
  CPen darkGreen1{PS_SOLID, 1, kDarkGreen};
  CPen boxGreen1{PS_SOLID, 1, kBoxGreen};
  CFont* oldFont = nullptr;
  CBrush* oldBrush = nullptr;
  CPen* oldPen = nullptr;
};

RotationalResultsDrawing::RotationalResultsDrawing(CDC& dc, const COmvikApp& app, CResultsGlobal& dlg, int width,
                                                   int height)
    : ResultsCanvas(dc, dlg.m_clientWidth, dlg.m_clientHeight, width, height,
                    {PrintAreaLeft(dlg.m_areaLeft, width), dlg.m_areaRight, dlg.m_areaTop, dlg.m_areaBottom}),
      m_app(app),
      m_dlg(dlg) {}

// Deleting the tools selects the earlier objects back into the device context, so the context must
// outlive this object.
RotationalResultsDrawing::~RotationalResultsDrawing() { delete m_tools; }

void RotationalResultsDrawing::MoveTo(double x, double y) { m_dc.MoveTo(ToPixel(x), ToPixel(y)); }
void RotationalResultsDrawing::LineTo(double x, double y) { m_dc.LineTo(ToPixel(x), ToPixel(y)); }

// Takes x, y pairs already in picture coordinates; `points` counts the pairs, so the array holds
// twice as many values.
void RotationalResultsDrawing::Polygon(const double* xy, int points) {
  std::vector<CPoint> pts(points);
  for (int i = 0; i < points; ++i) pts[i] = ToPixel(xy[2 * i], xy[2 * i + 1]);
  m_dc.Polygon(pts.data(), points);
}

// Selects the pen of a layer type. The width is held between 1 and 3, so a width of 5 gives the 3
// pixel pen at index 2.
void RotationalResultsDrawing::LayerPen(int type, int width) {
  // A type outside the five keeps the pen selected before.
  if (type >= 0 && type < 5) m_dc.SelectObject(&m_tools->reinf[type][std::clamp(width, 1, 3) - 1]);
}

// ---------------------------------------------------------------------------------------------
// Both geometries

void RotationalResultsDrawing::Background() {
  // This must be the first step of a paint, since the later steps select from these tools. One
  // object serves one paint: the destructor deletes just the set made last.
  m_tools = new Tools(m_dc, m_app);
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kSilver);
  m_dc.FillRect(CRect(0, 0, ToPixel(m_w), ToPixel(m_h)), &m_tools->background);
}

void RotationalResultsDrawing::Gridlines() { ResultsCanvas::Gridlines(m_dlg.m_gridlinesOn == 1); }

void RotationalResultsDrawing::Axes() {
  ToeAxesStyle style;
  style.yBack = kSilver;
  style.transparentX = true;
  style.asLines = true;
  DrawToeAxes(m_dc, DeviceScene(), m_xt, m_yt, style);
  // The steps that follow rely on the thin black pen and on text without a filled background until
  // they set their own.
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SetBkMode(TRANSPARENT);
}

// Draws one circle in the pen selected by the caller and records it in the dialog. The last call
// of a paint decides what the dialog holds; within SearchResults that is the critical circle, as
// no later step calls this method.
void RotationalResultsDrawing::Circle(double xc, double yc, double r, double xu, double yu, double xd, double yd,
                                      bool fromLowerEnd) {
  m_dlg.m_circleXc = xc;
  m_dlg.m_circleYc = yc;
  m_dlg.m_circleRadius = r;
  // The circle is already recorded at this point, so one without a positive radius reaches the
  // dialog although nothing is drawn.
  if (!(r > 0.0)) return;
  // One polyline of the 101 segments: the same picture as segment by segment, stroked at once.
  CPoint pts[kArcPoints];
  ArcPoints(xc, yc, r, xu, yu, xd, yd, fromLowerEnd, [this](double x, double y) { return ToPixel(X(x), Y(y)); }, pts);
  m_dc.Polyline(pts, kArcPoints);
  m_dc.MoveTo(pts[kArcPoints - 1]);  // the current position ends where the segments would leave it
}

void RotationalResultsDrawing::AnalysedSample(COLORREF textColour) {
  if (m_dlg.m_showAnalysedSample != 1) return;
  const COmvikApp& a = m_app;
  const RotationalResultReader reader(a);
  m_dc.SelectObject(&m_tools->purple1);
  for (int i = ROT_FIRST_TRIAL_INDEX; i <= reader.LastStoredIndex(); ++i) {
    // The test gets the centre and radius but not the end points, so it judges the circle as such
    // and not the arc that would be drawn. A circle it rejects is left out whole and is not
    // recorded in the dialog.
    if (ExclusionZoneCutsCircle(a, a.m_rotTrialXc[i], a.m_rotTrialYc[i], a.m_rotTrialRadius[i])) continue;
    Circle(a.m_rotTrialXc[i], a.m_rotTrialYc[i], a.m_rotTrialRadius[i], a.m_rotTrialXUp[i], a.m_rotTrialYUp[i],
           a.m_rotTrialXDown[i], a.m_rotTrialYDown[i], false);
  }
  m_dc.SetTextColor(textColour);
  m_dc.SetBkColor(RGB(0, 200, 0));
  m_dc.SetBkMode(TRANSPARENT);
  // The area limits are fractions of the picture size, so the text keeps its place near the lower
  // left corner at any size.
  Text(m_w * (m_dlg.m_areaLeft + 0.01), m_h * (m_dlg.m_areaBottom - 0.05), reader.SampleText());
}

// Draws the legend, then the map in one of two ways, then the reinforcement a second time because
// the map has covered it.
void RotationalResultsDrawing::SafetyMap() {
  if (m_dlg.m_showSafetyMap != 1) return;
  const COmvikApp& a = m_app;
  const RotationalResultReader reader(a);
  const SafetyMapClasses classes = ProjectSafetyMapClasses(a, m_dlg.m_plotMinFs, m_dlg.m_plotMaxFs);
  DrawSafetyMapLegend(m_dc, classes, "Color Code Safety Factors", 40, m_tools->palette, m_tools->silver);

  // The surface decides: one that takes an indexed image gets the cached raster, any other gets
  // the circles as polylines. Both ways must leave the same circle in the dialog and the same
  // current position.
  if (m_dc.TakesIndexedImage())
    SafetyMapImage(classes);
  else
    SafetyMapCircles(classes);

  // The reinforcement again over the map.
  if (m_general) {
    GeneralReinforcement();
  } else {
    SimplifiedLayersAboveToe();
    // These layers are repeated in the plain black pen chosen here and not in the pens of their
    // types, unlike the first drawing in SimplifiedReinforcement.
    if (a.m_hasLayersBelowToe == 1 && a.m_reinforcementChoice != REINF_NONE) {
      m_dc.SelectObject(&m_tools->black1);
      LayerLines(BelowToeReinfLines(a), ReinfRun::FromFront, m_xt, false);
    }
  }
}

// The circles of the map as primitives, one batch of polylines per class with the class pen, the
// classes from the highest down. The marks of this paint go into a copy of the working array, so
// the next paint finds the working array as the dialog left it and draws the whole map again.
void RotationalResultsDrawing::SafetyMapCircles(const SafetyMapClasses& classes) {
  const COmvikApp& a = m_app;
  const int last = RotationalResultReader(a).LastStoredIndex();
  // The copy starts at index 0, so that a circle has the same index here as in the store. With
  // nothing stored it stays empty, and the loops below never read it.
  std::vector<double> fs;
  if (last >= ROT_FIRST_TRIAL_INDEX) fs.assign(a.m_rotTrialFsMap, a.m_rotTrialFsMap + last + 1);
  auto toDevice = [this](double x, double y) { return ToPixel(X(x), Y(y)); };
  std::vector<CPoint> pts;
  std::vector<DWORD> counts;
  // This bounds the memory of a batch: 4096 circles of 102 points are 417,792 points.
  constexpr size_t kBatch = 4096;  // circles a batch holds at most
  // Sends the collected circles in one call and empties both lists. An empty batch must return
  // first, because pts.back() needs at least one point.
  auto flush = [&] {
    if (counts.empty()) return;
    m_dc.PolyPolyline(pts.data(), counts.data(), static_cast<int>(counts.size()));
    m_dc.MoveTo(pts.back());  // where the last circle's segments would leave it
    pts.clear();
    counts.clear();
  };
  // From the highest class down, so that the circles of lower classes are painted later and stay
  // visible where they cross.
  for (int k = FS_CLASS_COUNT - 1; k >= 0; --k) {
    // A class switched off by the user is skipped, except when the classes are uniform; then the
    // switches have no effect.
    if (!classes.Uniform() && a.m_safetyMapClassOn[k] != 1) continue;
    m_dc.SelectObject(&m_tools->palette.pens[k]);
    for (int i = ROT_FIRST_TRIAL_INDEX; i <= last; ++i) {
      if (!classes.Takes(k, fs[i])) continue;
      // Marks the circle as done in the copy, so that the passes still to come see the mark and
      // not its factor.
      fs[i] = FS_DRAWN;
      const double r = a.m_rotTrialRadius[i];
      // Recorded before the radius test, as in Circle. DrawRotationalSafetyMap follows the same
      // order when it sets m_last.
      m_dlg.m_circleXc = a.m_rotTrialXc[i];
      m_dlg.m_circleYc = a.m_rotTrialYc[i];
      m_dlg.m_circleRadius = r;
      if (!(r > 0.0)) continue;
      // Growing the list may move it in memory, so the place to write is worked out afresh from
      // its end: for the second circle the size is 204 and writing starts at point 102.
      pts.resize(pts.size() + kArcPoints);
      ArcPoints(a.m_rotTrialXc[i], a.m_rotTrialYc[i], r, a.m_rotTrialXUp[i], a.m_rotTrialYUp[i], a.m_rotTrialXDown[i],
                a.m_rotTrialYDown[i], false, toDevice, pts.data() + pts.size() - kArcPoints);
      counts.push_back(kArcPoints);
      if (counts.size() == kBatch) flush();
    }
    // The rest of the class must go out before the next pen is selected, or it would be drawn in
    // the wrong colour.
    flush();
  }
}

// The same map drawn into the dialog's raster, which is drawn again only when the store, the
// classes, the view or the size have changed, and put on the surface as one image. The drawing
// leaves the dialog and the DC as the circles would have left them.
void RotationalResultsDrawing::SafetyMapImage(const SafetyMapClasses& classes) {
  const COmvikApp& a = m_app;
  RotationalMapView view;
  view.s = m_s;
  view.xt = m_xt;
  view.yt = m_yt;
  view.width = static_cast<int>(m_w);
  view.height = static_cast<int>(m_h);
  SafetyMapRaster& raster = m_dlg.m_safetyMapRaster;
  // The key covers the store, the classes and the view, so the comparison below needs no separate
  // notice that one of them has changed.
  const std::uint64_t key = RotationalSafetyMapKey(a, classes, view);
  if (!raster.m_drawn || raster.m_key != key) {
    DrawRotationalSafetyMap(a, classes, view, raster);
    // Stored only after the drawing, so the key always belongs to the picture that the raster
    // holds.
    raster.m_key = key;
  }
  m_dc.DrawIndexedImage(CPoint(0, 0), raster.Image());
  // An index of -1 means that no stored circle fell into a class; the dialog then keeps the circle
  // it had.
  if (raster.m_last >= 0) {
    m_dlg.m_circleXc = a.m_rotTrialXc[raster.m_last];
    m_dlg.m_circleYc = a.m_rotTrialYc[raster.m_last];
    m_dlg.m_circleRadius = a.m_rotTrialRadius[raster.m_last];
  }
  // This index can differ from m_last, as it passes over circles without a positive radius. The
  // current position goes to the upper end, where the polyline of that circle would have stopped.
  if (raster.m_lastStroked >= 0) {
    const int i = raster.m_lastStroked;
    m_dc.MoveTo(ToPixel(X(a.m_rotTrialXUp[i]), Y(a.m_rotTrialYUp[i])));
  }
}

// Index 0 is left out, so this draws nine circles; CriticalCircle adds one more from the separate
// m_rotCrit fields.
void RotationalResultsDrawing::TenCritical() {
  if (m_dlg.m_showTenCritical != 1) return;
  const COmvikApp& a = m_app;
  m_dc.SelectObject(&m_tools->purple1);
  for (int i = 1; i < 10; ++i)
    Circle(a.m_rotBestXc[i], a.m_rotBestYc[i], a.m_rotBestRadius[i], a.m_rotBestXUp[i], a.m_rotBestYUp[i],
           a.m_rotBestXDown[i], a.m_rotBestYDown[i], false);
}

// Draws the critical circle from the bottom layer up: the white arc, a wide white edge if the
// safety map is on, the red line, and a small mark at the centre.
void RotationalResultsDrawing::CriticalCircle() {
  const COmvikApp& a = m_app;
  const double xc = a.m_rotCritXc, yc = a.m_rotCritYc, r = a.m_rotCritRadius;
  // The white arc follows the red chords of the circle. Drawn after them it would cover them
  // (smoothed, it blends them into a faint pink): it goes first, hard-edged, and the red chords
  // over it, so that the circle stays red with white pixels beside it where the two part.
  const bool hardBefore = m_dc.SetHardEdges(true);
  if (r > 0.0) {
    m_dc.SelectObject(&m_tools->white1);
    // GDI draws an arc counterclockwise from the first radial point to the second. From the lower
    // end to the upper end, that is the stretch through the bottom of the circle. The box is given
    // by its top left and bottom right corners, so yc + r comes first.
    m_dc.Arc(ToPixel(X(xc - r)), ToPixel(Y(yc + r)), ToPixel(X(xc + r)), ToPixel(Y(yc - r)),
             ToPixel(X(a.m_rotCritXDown)), ToPixel(Y(a.m_rotCritYDown)), ToPixel(X(a.m_rotCritXUp)),
             ToPixel(Y(a.m_rotCritYUp)));
  }
  if (r > 0.0 && m_dlg.m_showSafetyMap == 1) {
    // Over the map the circle runs through the band of its own red, which hides the chords and
    // all but scraps of the white arc: a white edge along its whole length keeps it in sight.
    CPoint pts[kArcPoints];
    // These are the same points that Circle uses for the red line below, so the 3 pixel white line
    // shows evenly on both sides of the 1 pixel red one.
    ArcPoints(xc, yc, r, a.m_rotCritXUp, a.m_rotCritYUp, a.m_rotCritXDown, a.m_rotCritYDown, true,
              [this](double x, double y) { return ToPixel(X(x), Y(y)); }, pts);
    m_dc.SelectObject(&m_tools->white3);
    m_dc.Polyline(pts, kArcPoints);
  }
  m_dc.SelectObject(&m_tools->red1);
  Circle(xc, yc, r, a.m_rotCritXUp, a.m_rotCritYUp, a.m_rotCritXDown, a.m_rotCritYDown, true);
  // Restored before the early return, so that the steps that follow get the earlier edge setting
  // on either way out.
  m_dc.SetHardEdges(hardBefore);
  if (!(r > 0.0)) return;  // no critical circle
  m_dc.SelectObject(&m_tools->red1);
  const double cx = X(xc), cy = Y(yc);
  m_dc.Ellipse(ToPixel(cx - 2), ToPixel(cy - 2), ToPixel(cx + 2), ToPixel(cy + 2));
}

// Draws two charts of factor of safety, one over the range of start points and one over the range
// of exit points. It lays out names, labels and frames here and leaves the bars and the red line
// to FsPoints.
void RotationalResultsDrawing::FsDistribution() {
  if (m_dlg.m_showFsDistribution != 1) return;
  const COmvikApp& a = m_app;
  const RotationalResultReader reader(a);
  const bool clusters = reader.ExitClusters();
  const int exits = reader.ExitCount();
  // Cluster points are absolute in the general geometry and from the toe in the simplified one.
  auto clusterPx = [&](int j) { return m_general ? m_ox + a.m_clusterPointX[j] * m_s : X(a.m_clusterPointX[j]); };
  const double x1 = X(m_dlg.m_startFrom), x2 = X(m_dlg.m_startTo);
  double x3 = X(m_dlg.m_exitFrom), x4 = X(m_dlg.m_exitTo);
  // With exit clusters the second chart runs from the first cluster point to the last; without any
  // points it keeps the range set in the dialog.
  if (clusters) {
    x3 = exits > 0 ? clusterPx(0) : x3;
    x4 = exits > 0 ? clusterPx(exits - 1) : x4;
  }
  // Kept in a member because FsPoints needs the same shift; it must be set before the first
  // position of a chart is worked out.
  m_chartDrop = m_dlg.FsChartDrop(m_h);
  // The charts take 0.14 of the picture height: at a height of 600 and no drop they run from 6 to
  // 90.
  const double top = 0.01 * m_h + m_chartDrop, bottom = 0.15 * m_h + m_chartDrop;

  // The names under the charts: each chart's two a few pixels apart where the chart is narrower
  // than they are wide; the second chart's a row lower where the two charts' names would run
  // into each other (a smaller picture, a printed one, gives them less room).
  constexpr double kGap = 3;
  const double space = m_dc.GetTextExtent("  ").cx;
  const CString endNames[2] = {clusters ? "Start" : "x3", clusters ? "End" : "x4"};
  struct Names {
    double x[2];
    CString text[2];
  };
  const Names chartNames[2] = {{{x1, x2}, {"x1", "x2"}}, {{x3, x4}, {endNames[0], endNames[1]}}};
  // Finds the left and right edges of a chart's two names, taking the left one first because a
  // range may run backwards. With ends at 100 and 105 and names 12 wide, the first spans 92 to
  // 104; the second would start at 97 and is moved to 107.
  auto placed = [&](const Names& n, double (&left)[2], double (&right)[2]) {
    const int first = n.x[0] <= n.x[1] ? 0 : 1;
    left[first] = n.x[first] - 8;
    right[first] = left[first] + m_dc.GetTextExtent(n.text[first]).cx;
    left[1 - first] = std::max(n.x[1 - first] - 8, right[first] + kGap);
    right[1 - first] = left[1 - first] + m_dc.GetTextExtent(n.text[1 - first]).cx;
  };
  double left[2][2], right[2][2];
  for (int k = 0; k < 2; ++k) placed(chartNames[k], left[k], right[k]);
  // True when the names of one chart, whichever stands on the left, end at least two blanks before
  // those of the other begin. Otherwise the second chart's names go one row down.
  const bool apart = std::max(right[0][0], right[0][1]) + space <= std::min(left[1][0], left[1][1]) ||
                     std::max(right[1][0], right[1][1]) + space <= std::min(left[0][0], left[0][1]);
  const double row = m_dc.GetTextExtent("x").cy;
  for (int k = 0; k < 2; ++k) {
    const double y = bottom + (k == 1 && !apart ? row : 0);
    const double from = std::min(left[k][0], left[k][1]), to = std::max(right[k][0], right[k][1]);
    // Over the crest the row under the chart can lie on the load arrows: the names then stand
    // beside the chart's ends on its lowest row.
    if (!m_general && LoadArrowsTop(from, to) < y + row + kGap) {
      // The left name ends 4 pixels before the chart and the right one starts 4 pixels after it;
      // ordering them by position makes this hold for a reversed range too.
      const int first = chartNames[k].x[0] <= chartNames[k].x[1] ? 0 : 1;
      const UINT align = m_dc.SetTextAlign(TA_RIGHT | TA_TOP);
      Text(chartNames[k].x[first] - 4, bottom - row, chartNames[k].text[first]);
      m_dc.SetTextAlign(TA_LEFT | TA_TOP);
      Text(chartNames[k].x[1 - first] + 4, bottom - row, chartNames[k].text[1 - first]);
      // The alignment belongs to the device context, so it is put back before the loop moves on.
      m_dc.SetTextAlign(align);
      continue;
    }
    for (int j = 0; j < 2; ++j) Text(left[k][j], y, chartNames[k].text[j]);
  }
  // The axis labels end left of the axis line; a chart whose labels would run into the other
  // chart, standing left of it, has them right of its band instead.
  const double labelWidth = std::max(m_dc.GetTextExtent("3.0").cx, m_dc.GetTextExtent("Fs").cx);
  // Each pair is ordered by position, since either range may run from right to left.
  const std::pair<double, double> charts[2] = {{std::min(x1, x2), std::max(x1, x2)},
                                               {std::min(x3, x4), std::max(x3, x4)}};
  for (int k = 0; k < 2; ++k) {
    const double x = k == 0 ? x1 : x3;
    const auto& other = charts[1 - k];
    // The labels need the space from x - 4 - labelWidth to x - 4. With x = 300 and labels 20 wide
    // that is 276 to 296, so a chart on the left that ends beyond 273 is too close.
    const bool crowded = other.first < x && other.second + kGap > x - 4 - labelWidth;
    const UINT align = m_dc.SetTextAlign(crowded ? TA_LEFT | TA_TOP : TA_RIGHT | TA_TOP);
    const double at = crowded ? charts[k].second + 4 : x - 4;
    Text(at, 0.08 * m_h + m_chartDrop, "Fs");
    Text(at, top, "3.0");
    m_dc.SetTextAlign(align);
  }
  m_dc.SelectObject(&m_tools->black1);
  Line(x1 - 1, bottom, x1 - 1, top);
  Line(x3 - 1, bottom, x3 - 1, top);

  for (const auto& band : {std::pair<double, double>{x1, x2}, std::pair<double, double>{x3, x4}}) {
    m_dc.SelectObject(&m_tools->green1);
    MoveTo(band.first, top);
    LineTo(band.first, bottom);
    LineTo(band.second, bottom);
    LineTo(band.second, top);
    LineTo(band.first, top);
    Fill(band.first, top, band.second, bottom, m_tools->greenBrush);
  }

  // The cap is stored in the dialog and stays there after the paint. It must come before the
  // FsPoints calls, which take their scale from it.
  m_dlg.m_pointFsHigh = std::min(m_dlg.m_pointFsHigh, 3.0);
  // The count is held at zero or above, since a negative one would turn into a huge vector size.
  std::vector<double> clusterX(std::max(exits, 0));
  for (int j = 0; j < exits; ++j) clusterX[j] = clusterPx(j);
  FsPoints(a.m_rotEntryFs, reader.EntryCount(), x1, x2, nullptr, m_dlg.m_critStartIndex, false);
  FsPoints(a.m_rotExitFs, exits, x3, x4, clusters ? clusterX.data() : nullptr, m_dlg.m_critExitIndex, true);
}

// Draws one bar per point with a red line through their tops. Positions come from `clusterX` if it
// is given; otherwise the points are spread evenly from xFirst to xLast. `crit` is the index of
// the bar filled in orange.
void RotationalResultsDrawing::FsPoints(const double* fs, int count, double xFirst, double xLast,
                                        const double* clusterX, int crit, bool exitPoints) {
  // The lower bound keeps the division below defined when the lowest and highest factors are
  // equal.
  const double range = std::max(m_dlg.m_pointFsHigh - m_dlg.m_pointFsLow, 0.000001);
  // The range of factors fills a tenth of the picture height. At a height of 600, no drop and
  // factors from 1.0 to 3.0, one unit is 30 pixels and the base is at 72: a factor of 2.0 stands
  // at 42, and 3.5 would stand at -3 and is held at the top edge, 6.
  const double q = 0.1 * m_h / range;
  const double base = 0.12 * m_h + m_chartDrop, bottom = 0.15 * m_h + m_chartDrop;
  // A single point has no spacing and stands at xFirst.
  const double g = count > 1 ? (xLast - xFirst) / (count - 1) : 0.0;
  bool previousHadResult = false;
  for (int i = 0; i < count; ++i) {
    const double x = clusterX ? clusterX[i] : xFirst + i * g;
    const bool result = !(fs[i] > FS_NOT_FEASIBLE);
    const double f = std::min(fs[i], 3.5);
    double y = base - (f - m_dlg.m_pointFsLow) * q;
    if (y < -10 || ToPixel(y) > m_h) y = -10;
    // A factor above the chart's 3.0 stands on its top edge, not above the chart.
    y = std::max(y, 0.01 * m_h + m_chartDrop);
    // A point without a result gets a short black bar from the base down, so that it stays
    // distinct from one with a low factor.
    if (!result) {
      Fill(x - 2, base, x + 2, bottom, m_tools->blackBrush);
    } else {
      Fill(x - 2, y, x + 2, bottom, i == crit ? m_tools->orangeBrush : m_tools->whiteBrush);
    }
    m_dc.SelectObject(&m_tools->red1);
    // At an exit point without a result the red line rises straight from the base instead of
    // coming from the point before.
    if (!result && exitPoints) {
      MoveTo(x, base);
      LineTo(x, y);
    } else if (i == 0 || !previousHadResult) {
      MoveTo(x, y);
    } else {
      LineTo(x, y);
    }
    if (result) {
      m_dc.SelectObject(&m_tools->whiteBrush);
      // An ellipse does not move the current position in GDI, so the next line still starts from
      // this point.
      m_dc.Ellipse(ToPixel(x - 2), ToPixel(y - 2), ToPixel(x + 2), ToPixel(y + 2));
    }
    previousHadResult = result;
  }
}

// Shows the available strength along the selected layer as a figure standing on the layer line,
// with a table of its four corner points. Front and rear ramps are drawn over the constant middle
// part, and the layer line goes last.
void RotationalResultsDrawing::TensileResistance() {
  const COmvikApp& a = m_app;
  if (m_general) m_dc.SetTextColor(kBoxGreen);
  const int k = m_dlg.m_selectedLayer;
  // Nothing is drawn for an index that is negative, at or past the layer count, or beyond the 101
  // entries allowed here.
  if (!(k >= 0 && k < 101 && k < m_dlg.m_layerCount)) return;
  const int above = std::clamp(a.m_numReinfLayers, 0, 100);
  double elevation = a.m_reinfElevation[k];
  // Layers at or above the toe come first in the numbering, and the rest take their depth from a
  // table of ten. With 6 layers above, index 7 reads entry 1. The sign is forced, so the layer
  // lies below the toe however the depth was entered.
  if (k >= above) elevation = -std::fabs(a.m_belowToeDepth[std::clamp(k - above, 0, 9)]);
  const double front = m_general ? a.m_reinfFrontX[k] : a.m_reinfFrontXSimple[k];
  const double y = Y(elevation);
  const double xf = X(front);
  const double xr = xf + m_dlg.m_layerLength[k] * m_s;
  // The greatest strength is drawn 30 pixels high whatever the zoom: with a maximum of 60, a
  // strength of 20 is 10 pixels high.
  auto h = [&](double t) { return t * 30.0 / m_dlg.m_maxTavail; };
  const double X1 = m_dlg.m_tavailX1[k], X2 = m_dlg.m_tavailX2[k], X3 = m_dlg.m_tavailX3[k], X4 = m_dlg.m_tavailX4[k];
  const double T1 = m_dlg.m_tavailT1[k], T2 = m_dlg.m_tavailT2[k], T3 = m_dlg.m_tavailT3[k], T4 = m_dlg.m_tavailT4[k];

  m_dc.SelectObject(&m_tools->green1);
  m_dc.SelectObject(&m_tools->greenBrush);
  const double middle[] = {xf,    y, X(X2), y, X(X2), y - h(T2), X(X3), y - h(T3),
                           X(X3), y, X(X4), y, m_general ? xr : xf, y};
  Polygon(middle, 7);

  m_dc.SelectObject(&m_tools->darkGreen1);
  m_dc.SelectObject(&m_tools->darkGreenBrush);
  // Room for 14 points, which both ramps use up exactly: two at the start, nine between and three
  // to close. A further point would need a larger array.
  double ramp[28];
  int n = 0;
  auto add = [&](double px, double py) {
    ramp[2 * n] = px;
    ramp[2 * n + 1] = py;
    ++n;
  };
  add(xf, y);
  add(X(X1), y - h(T1));
  // Nine strengths at tenths of the way from X1 to X2: from 0.5 to 1.5 they stand at 0.6, 0.7 and
  // on to 1.4. The front ramp reads m_reinfStrengthProfile2 and the rear ramp
  // m_reinfStrengthProfile.
  for (int j = 1; j <= 9; ++j) add(X(X1 + j * (X2 - X1) / 10.0), y - h(a.m_reinfStrengthProfile2[k][j]));
  add(X(X2), y - h(T2));
  add(X(X2), y);
  add(xf, y);
  Polygon(ramp, n);
  n = 0;
  add(X(X3), y);
  add(X(X3), y - h(T3));
  for (int j = 1; j <= 9; ++j) add(X(X3 + j * (X4 - X3) / 10.0), y - h(a.m_reinfStrengthProfile[k][j]));
  add(X(X4), y - h(T4));
  add(X(X4), y);
  add(X(X3), y);
  Polygon(ramp, n);

  m_dc.SelectObject(&m_tools->boxGreen1);
  m_dc.SelectObject(&m_tools->whiteBrush);
  // The table stands at fixed pixels and does not scale with the picture; the text positions below
  // are tied to this box.
  m_dc.Rectangle(350, 110, 660, 200);
  Line(350, 150, 660, 150);
  m_dc.SetTextColor(kBoxGreen);
  m_dc.SetBkColor(kWhite);
  CString name = a.m_reinfTypeName[k];
  if (name.GetLength() > 49) name = name.Left(49);  // the box holds names of up to 49 characters
  Text(355, m_general ? 112 : 115,
       "Layer #" + CString::Formatted("%d", k + 1) + "  of type #" + CString::Formatted("%d", a.m_reinfTypeNumber[k]) +
           " :  " + name);
  const double columns[4] = {440, 490, 540, 590};
  const char* heads[4] = {"   1", "   2", "   3", "   4"};
  const double xs[4] = {X1, X2, X3, X4};
  const double ts[4] = {T1, T2, T3, T4};
  const double labelX = m_general ? 355 : 360;
  Text(labelX, 155, m_dlg.m_isEnglish ? "X [ft]" : "X [m]");
  Text(labelX, 175, m_dlg.m_isEnglish ? "T [lb/ft]" : "T [kN/m]");
  // The general table gives the abscissas in the user's coordinates, the simplified one from the toe.
  const double toeX = m_general ? a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)] : 0.0;
  for (int c = 0; c < 4; ++c) {
    Text(columns[c], 130, heads[c]);
    // The units are converted only for display; the drawing itself uses the stored values.
    Text(columns[c], 155, CString::Formatted("%.2f", (xs[c] + toeX) * m_dlg.m_lengthFactor));
    Text(columns[c], 175, CString::Formatted("%.2f", ts[c] * m_dlg.m_lineLoadFactor));
  }
  // Drawn again at 3 pixels after the polygons, whose lower edges would otherwise cover the layer.
  LayerLines({{front, elevation, m_dlg.m_layerLength[k], a.m_reinfTypeIndex[k]}}, ReinfRun::FromFront, m_xt, true, 3);
}

void RotationalResultsDrawing::StressArrow(double stressX, double value, double scale, bool skipAbove) {
  const COmvikApp& a = m_app;
  const double xc = a.m_rotCritXc, yc = a.m_rotCritYc, r = a.m_rotCritRadius;
  // With skipAbove, a value more than one percent over the greatest normal stress is left out.
  if (skipAbove && value > 1.01 * m_dlg.m_maxNormalStress) return;
  const double dx = stressX - xc;
  // A point slightly outside the radius, for example through rounding, would give a negative
  // square; it is treated as lying level with the centre.
  const double dy = std::sqrt(std::max(0.0, r * r - dx * dx));
  const double bx = X(stressX), by = m_yt - yc * m_s + dy * m_s;
  const double phi = Degrees(std::atan2(dx, dy));
  Line(bx, by, bx + value * scale * Sin(phi), by + value * scale * Cos(phi));
  // The head depends on the value itself and not on its length on the screen. Its two strokes are
  // 7 pixels long and stand 6 degrees to either side of the shaft.
  if (value > 10) {
    MoveTo(bx + 7 * Sin(phi + 6), by + 7 * Cos(phi + 6));
    LineTo(bx, by);
    LineTo(bx + 7 * Sin(phi - 6), by + 7 * Cos(phi - 6));
  }
}

void RotationalResultsDrawing::NormalStress() {
  if (m_dlg.m_showNormalStress != 1) return;
  const RotationalResultReader reader(m_app);
  const double zoom = m_dlg.m_viewZoom;
  // The greatest normal stress is 70 pixels long, multiplied by the zoom. The reference bar below
  // has that same length, so it can be compared directly with the arrows.
  const double scale = 70.0 * zoom / m_dlg.m_maxNormalStress;
  if (m_general)
    Fill(m_w * 0.4, m_h * 0.87, m_w * 0.99, m_h * 0.93, m_tools->silver);
  m_dc.SelectObject(&m_tools->red1);
  const double right = 0.97 * m_w, left = right - 70.0 * zoom;
  Line(left, 0.9 * m_h, right, 0.9 * m_h);
  Line(left, 0.89 * m_h, left, 0.91 * m_h);
  Line(right, 0.89 * m_h, right, 0.91 * m_h);
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkColor(kSilver);
  Text(m_general ? 0.408 * m_w : 0.5 * m_w, 0.89 * m_h,
       "Sigma Scale = " + CString::Formatted("%.0f", m_dlg.m_maxNormalStress * m_dlg.m_pressureFactor) +
           (m_dlg.m_isEnglish ? " lb/ft \xC2\xB2" : " kPa"));
  for (int i = 0; i < reader.SliceCount(); ++i)
    StressArrow(m_app.m_rotCritStressX[i], reader.SliceNormalStress(i), scale, true);
}

// Values come from m_rotCritShearStress and use the scale of the normal stresses, so that the two
// sets of arrows can be compared by length. Unlike those, none is left out for its size.
void RotationalResultsDrawing::WaterPressure() {
  if (m_dlg.m_showWaterPressure != 1) return;
  const RotationalResultReader reader(m_app);
  const double scale = 70.0 * m_dlg.m_viewZoom / m_dlg.m_maxNormalStress;
  m_dc.SelectObject(&m_tools->blue1);
  for (int i = 0; i < reader.SliceCount(); ++i)
    StressArrow(m_app.m_rotCritStressX[i], m_app.m_rotCritShearStress[i], scale, false);
}

void RotationalResultsDrawing::Slices() {
  if (m_dlg.m_showSlices != 1) return;
  const COmvikApp& a = m_app;
  const RotationalResultReader reader(a);
  m_dc.SelectObject(&m_tools->black1);
  for (int i = 0; i < reader.SliceCount(); ++i) {
    const double x = a.m_rotCritSliceBoundaryX[i];
    const double dx = x - a.m_rotCritXc;
    // The foot of each line lies on the lower half of the circle, found as in StressArrow; the
    // line runs straight up from there to the stored top of the boundary.
    const double dy = std::sqrt(std::max(0.0, a.m_rotCritRadius * a.m_rotCritRadius - dx * dx));
    Line(X(x), m_yt - a.m_rotCritYc * m_s + dy * m_s, X(x), Y(a.m_rotCritSliceBoundaryTopY[i]));
  }
}

void RotationalResultsDrawing::ShearStress() {
  if (m_dlg.m_showShearStress != 1) return;
  const COmvikApp& a = m_app;
  const RotationalResultReader reader(a);
  const int n = reader.SliceCount();
  // At least one slice is needed, because the chart's right edge is read from entry n - 1.
  if (n < 1) return;
  const double first = X(a.m_rotCritSliceBoundaryX[0]);
  const double last = X(a.m_rotCritSliceBoundaryX[n - 1]);
  Fill(first, 0.01 * m_h, last, 0.15 * m_h, m_tools->whiteBrush);
  // Without a positive shear stress there is no scale and no bar.
  if (m_dlg.m_maxShearStress > 0.0) {
    // The greatest stress gives a bar of 0.13 of the height inside a band of 0.14. At a height of
    // 600 the bars stand on 90 and reach up to 12, just under the band's edge at 6.
    const double v = 0.13 * m_h / m_dlg.m_maxShearStress;
    m_dc.SelectObject(&m_tools->blue3);
    for (int i = 0; i < n; ++i) {
      const double x = X(a.m_rotCritSliceBoundaryX[i]);
      Line(x, 0.15 * m_h, x, 0.15 * m_h - reader.SliceShearStress(i) * v);
    }
  }
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kSilver);
  Text(first + 10, 0.01 * m_h,
       "Max Shear Stress = " + CString::Formatted("%.0f", m_dlg.m_maxShearStress * m_dlg.m_lineLoadFactor) +
           (m_dlg.m_isEnglish ? " lb/ft" : " kN/m"));
}

void RotationalResultsDrawing::SelectedLayerNumber() {
  LayerNumber(m_dlg.m_selectedLayer, CPoint(25, 100), m_tools->font20, m_tools->font8, kBackground);
}

void RotationalResultsDrawing::ExclusionZone() {
  if (m_app.m_exclusionZoneGlobalUsed != 1) return;
  // Inside the drawing area, as the ground: on a capture for the report the legend's column lies
  // left of it.
  const FrameClip clip(m_dc, CRect(ToPixel(m_left), ToPixel(m_top), ToPixel(m_right), ToPixel(m_bottom)));
  // The zone's coordinates are measured from the toe, in both geometries.
  const DomainMapping toe{m_xt, m_yt, m_s};
  DrawExclusionZoneShape(m_dc, SceneMapOf<DomainMapping>(toe), m_app.m_exclusionZoneGlobalX,
                         m_app.m_exclusionZoneGlobalY, ExclusionZoneStyle());
  // The steps after this one get the thin black pen and silver brush, whatever the shape was drawn
  // with.
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SelectObject(&m_tools->silver);
}

// ---------------------------------------------------------------------------------------------
// Simplified slope

void RotationalResultsDrawing::PaintSimplified() {
  // Set before anything else, because the steps shared with the general picture choose their
  // coordinates by this flag.
  m_general = false;
  const CResultsGlobal& d = m_dlg;
  Background();
  const CResultsGlobal::Transform t = d.TransformFor(ToPixel(m_w), ToPixel(m_h));
  m_s = t.s;
  m_xt = t.xt;
  m_yt = t.yt;
  m_usable = m_s > 0.0;
  if (!m_usable) return;  // no slope height: nothing to scale
  // The lengths of the slope in pixels: height, horizontal run of the face, the two crest widths
  // and the rise of the backslope. At 20 pixels per unit, a height of 5 and a face at 45 degrees
  // give 100 for both the height and the run.
  m_m = m_s * d.m_slopeHeight;
  m_o = m_s * d.m_slopeHeight / Tan(d.m_slopeAngle);
  m_a = m_s * d.m_crestWidthA;
  m_b = m_s * d.m_crestWidthB;
  m_v = m_s * d.m_crestWidthB * Tan(d.m_backslopeAngle);

  // The calls are in stacking order, since each step paints over the ones before it; moving one
  // changes what stays visible.
  SimplifiedWater();
  SimplifiedSoils();
  Gridlines();
  SimplifiedSurcharges();
  SimplifiedStrips();
  SimplifiedCrack();
  SimplifiedPhreaticLine();
  Axes();
  SimplifiedReinforcement();
  SimplifiedSoilLegend();
  SimplifiedHeightDimension();
  SearchResults(RGB(255, 255, 100));
  DrawToeAxisCaption(m_dc, DeviceScene(), m_xt, m_yt, SoilColour(m_app, 2));
  SimplifiedFacing();
}

// Used by both geometries. The safety map covers a large area, so the circles, charts and stresses
// that must stay readable come after it.
void RotationalResultsDrawing::SearchResults(COLORREF sampleText) {
  AnalysedSample(sampleText);
  SafetyMap();
  TenCritical();
  // The simplified picture fills the symbols that follow in silver.
  if (!m_general) m_dc.SelectObject(&m_tools->silver);
  CriticalCircle();
  FsDistribution();
  TensileResistance();
  NormalStress();
  WaterPressure();
  Slices();
  ShearStress();
  SelectedLayerNumber();
  ExclusionZone();
}

WaterEdges RotationalResultsDrawing::Edges() const { return {m_left, m_right, m_bottom}; }

void RotationalResultsDrawing::SimplifiedWater() {
  // Only the phreatic option has a water surface to hatch.
  if (m_app.m_waterOption != WATER_PHREATIC) return;
  WaterHatchStyle style;
  style.closing = HatchClosing::BackToFirstPoint;
  style.padTo = 30;
  const DomainMapping fromToe{m_xt, m_yt, m_s};
  const SceneMapOf<DomainMapping> map(fromToe);
  DrawWaterHatch(m_dc, map, {m_app.m_simplePhreaticX, m_app.m_simplePhreaticY, 10},
                 Edges(), style);
  m_dc.SelectObject(&m_tools->silver);
}

// Paints three soil zones over one another: zone 0 is the whole section, zone 1 covers all but the
// strip behind the face, and zone 2 covers everything below the toe. The order matters, as what
// remains visible of a zone is what the later ones leave free.
void RotationalResultsDrawing::SimplifiedSoils() {
  const CResultsGlobal& d = m_dlg;
  const double x0 = m_xt, y0 = m_yt, m = m_m, o = m_o, a = m_a, b = m_b;
  double v = m_v;
  // Where the ground meets the left edge, or the bottom edge when the toe slope reaches it first.
  const CPoint corner = ToeSlopeCorner(x0, y0, m_left, m_bottom, d.m_toeSlopeAngle);
  const bool backslopeInside = y0 - m - v >= 0;
  // The rise is a divisor in the next block, so a zero or negative one is replaced by a tiny
  // positive value.
  if (!backslopeInside && v <= 0) v = 0.001;
  double tailX[3], tailY[3];
  int tail = 0;
  if (backslopeInside) {
    tailX[tail] = m_right, tailY[tail++] = y0 - m - v;
  } else {
    // Follows the backslope up to where it meets the top edge. With the backslope starting at x =
    // 300 and y = 80, 200 pixels wide and 100 high, and the top edge at 0, that is 300 + 200 * 80
    // / 100 = 460.
    tailX[tail] = x0 + o + a + b * (y0 - m - m_top) / v, tailY[tail++] = m_top;
    tailX[tail] = m_right, tailY[tail++] = m_top;
  }

  std::vector<CPoint> pts;
  auto add = [&](double x, double y) { pts.push_back(ToPixel(x, y)); };
  // Closes the polygon along the bottom, the toe slope and the toe, paints it, and empties the
  // list for the next zone.
  auto finish = [&](int soil) {
    add(m_right, m_bottom);
    add(m_left, m_bottom);
    pts.push_back(corner);
    add(x0, y0);
    DrawSoilZone(m_dc, pts, SoilColour(m_app, soil), SoilZoneStyle{RGB(255, 255, 0), 1, 30});
    pts.clear();
  };

  add(x0, y0);
  add(x0 + o, y0 - m);
  add(x0 + o + a, y0 - m);
  if (backslopeInside) add(x0 + o + a + b, y0 - m - v);
  for (int i = 0; i < tail; ++i) add(tailX[i], tailY[i]);
  finish(0);

  // The longest layer sets the depth of the strip left to zone 0; its rear boundary runs parallel
  // to the face. The three cases below differ in where that boundary comes out: on the crest, on
  // the backslope, or behind it.
  const double e = m_s * d.m_maxLayerLength;
  const double tanFace = Tan(d.m_slopeAngle);
  double tanBack = Tan(d.m_backslopeAngle);
  add(x0, y0);
  add(x0 + e, y0);
  if (a >= e) {
    add(x0 + o + e, y0 - m);
    add(x0 + o + a, y0 - m);
    if (backslopeInside) add(x0 + o + a + b, y0 - m - v);
  } else if (e <= a + b - v / tanFace) {
    // Parallel lines have no crossing, so equal slopes are parted by a hair to keep the division
    // defined.
    if (tanBack == tanFace) tanBack -= 1e-7;
    // Horizontal distance from the foot of the backslope to the crossing. With a face at 45
    // degrees, o = m = 100, a = 40, e = 80 and a backslope tangent of 0.5, f is (60 - 100) / (0.5
    // - 1) = 80; both lines are then 140 above the toe.
    const double f = ((o + a - e) * tanFace - m) / (tanBack - tanFace);
    add(x0 + o + a + f, y0 - m - tanBack * f);
    add(x0 + o + a + b, y0 - m - v);
  } else {
    // The boundary passes behind the backslope, so it ends at the height of the upper ground, m +
    // v above the toe.
    add(x0 + e + (m + v) / tanFace, y0 - m - v);
  }
  for (int i = 0; i < tail; ++i) add(tailX[i], tailY[i]);
  finish(1);

  add(x0, y0);
  add(m_right, y0);
  finish(2);
  m_dc.SelectObject(&m_tools->silver);
  m_dc.SelectObject(&m_tools->black1);
}

void RotationalResultsDrawing::SimplifiedSurcharges() {
  const CResultsGlobal& d = m_dlg;
  const double loads[3] = {d.m_surchargeQ1, d.m_surchargeQ2, d.m_surchargeQ3};
  // One factor for all three loads, so that the arrow lengths of the zones can be compared.
  const double factor = SurchargeArrowFactor(loads);
  const double x0 = m_xt, y0 = m_yt;
  const double crest = x0 + m_o, end = crest + m_a, top = end + m_b;
  // The zones join end to end: the crest, the backslope, and the upper ground as far as the right
  // edge.
  const double starts[3] = {crest, end, top}, ends[3] = {end, top, m_right};
  SurchargeStyle style;
  style.steps = ArrowSteps::FromPrevious;
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = loads[z];
    zone.start = starts[z];
    zone.end = ends[z];
    zone.spacing = 0.014 * m_w;
    if (z == 0) zone.groundY = [&](long long, double) { return y0 - m_m; };
    if (z == 1) zone.groundY = [&](long long, double x) { return y0 - m_m - (x - end) / m_b * m_v; };
    if (z == 2) zone.groundY = [&](long long, double) { return y0 - m_m - m_v; };
    DrawSurchargeZone(m_dc, OriginScaleScene(m_xt, m_yt, m_s), style, z, zone, factor);
  }
}

void RotationalResultsDrawing::SimplifiedStrips() {
  const COmvikApp& a = m_app;
  if (a.m_useStripLoads != 1) return;
  m_dc.SetTextColor(kBlue);
  m_dc.SetBkColor(kSilver);
  DrawStripCaption(m_dc, StripCaptionPlace{}, m_w, m_h);
  const double x0 = m_xt, y0 = m_yt;
  StripStyle style;
  style.headPath = ArrowHeadPath::Strokes;
  for (int k = 0; k < 3; ++k) {
    // The force is tested in display units, so a strip too small to matter to the user is not
    // drawn.
    if (!(a.m_stripForce[k] * m_dlg.m_lineLoadFactor > 0.001)) continue;
    const double d = m_s * a.m_stripDistance[k];
    const double x = x0 + m_o + d;
    // Starts from the upper ground behind the backslope and corrects it for a strip further
    // forward. With a = 40, b = 200 and v = 100, a strip at d = 90 stands 25 pixels above the
    // crest. A backslope of almost no width counts as crest, which avoids dividing by it.
    double yg = y0 - m_m - m_v;
    if (d <= m_a)
      yg = y0 - m_m;
    else if (d < m_a + m_b)
      yg = m_b < 0.0001 ? y0 - m_m : y0 - m_m - m_v / m_b * (d - m_a);
    // Device y grows downward, so a positive offset lowers the strip.
    const double y = yg + m_s * a.m_stripVerticalOffset[k];
    DrawStripLoad(m_dc, OriginScaleScene(m_xt, m_yt, m_s), style, k, x, y, m_s * a.m_stripWidth[k] / 2.0);
  }
}

// Returns the smallest device y that the load arrows may reach between two abscissas, or the
// bottom edge if no load lies there. FsDistribution uses it to keep chart names off the arrows, so
// the estimate leans to the high side.
double RotationalResultsDrawing::LoadArrowsTop(double left, double right) const {
  const CResultsGlobal& d = m_dlg;
  const COmvikApp& a = m_app;
  double top = m_bottom;
  const double loads[3] = {d.m_surchargeQ1, d.m_surchargeQ2, d.m_surchargeQ3};
  const double factor = SurchargeArrowFactor(loads);
  const double crest = m_xt + m_o, end = crest + m_a, back = end + m_b, y = m_yt - m_m;
  const double starts[3] = {crest, end, back}, ends[3] = {end, back, m_right};
  // The ground rises along the backslope, so a zone's highest ground lies at its right end.
  const double ground[3] = {y, y - std::max(m_v, 0.0), y - m_v};
  for (int z = 0; z < 3; ++z)
    if (loads[z] > 0.001 && starts[z] <= right && left <= ends[z])
      top = std::min(top, std::min(ground[z], z == 1 ? y : ground[z]) - loads[z] * factor);
  if (a.m_useStripLoads == 1)
    for (int k = 0; k < 3; ++k) {
      if (!(a.m_stripForce[k] * d.m_lineLoadFactor > 0.001)) continue;
      const double x = crest + m_s * a.m_stripDistance[k], half = m_s * a.m_stripWidth[k] / 2.0;
      // A strip that only touches the range still counts; it is passed over only if it lies wholly
      // to one side.
      if (x + half < left || right < x - half) continue;
      // The ground is taken at the top of the backslope wherever the strip stands, only an upward
      // offset is counted, and 50 pixels are allowed above it.
      top = std::min(top, y - std::max(m_v, 0.0) + m_s * std::min(a.m_stripVerticalOffset[k], 0.0) - 50);
    }
  return top;
}

void RotationalResultsDrawing::SimplifiedCrack() {
  const TensionCrack crack = TensionCrack::Of(m_app);
  // The crack's distance is measured from the toe and not from the crest. The last argument of the
  // frame is the rise of the backslope at that place, negative when the crack lies before the
  // backslope begins.
  const double crest = m_xt + m_o, xc = m_xt + m_s * crack.distance;
  const SimplifiedCrackFrame frame = SimplifiedCrackFrame::Of(crest, m_yt - m_m, m_a, m_b, m_v, m_right, xc,
                                                              (xc - (crest + m_a)) * Tan(m_dlg.m_backslopeAngle));
  CrackStyle style;
  style.stroke = PathStroke::Segments;
  // Depths are in world units and the frame in pixels, so the depth is scaled each time a path is
  // asked for.
  DrawTensionCrack(m_dc, crack, style, [&](double depth) { return SimplifiedCrackPath(frame, m_s * depth); });
}

void RotationalResultsDrawing::SimplifiedPhreaticLine() {
  WaterLineStyle style;
  style.stroke = PathStroke::Segments;
  const DomainMapping fromToe{m_xt, m_yt, m_s};
  const SceneMapOf<DomainMapping> map(fromToe);
  ::DrawWaterLines(m_dc, map, WaterScene::OfSimplified(m_app), Edges(),
                   style);
}

// `originX` is the device x of abscissa zero in the table: the toe for fronts measured from the
// toe, the drawing origin for absolute ones. Passing the wrong one shifts the layers sideways.
void RotationalResultsDrawing::LayerLines(const std::vector<ReinfLine>& lines, ReinfRun run, double originX,
                                          bool typePens, int width) {
  ReinfLineStyle style = ReinfLineStyle::Of(m_app, width, run, m_s);
  style.typePens = typePens;
  const DomainMapping origin{originX, m_yt, m_s};
  // The figure goes on drawing in the pen of the last layer.
  LayerPen(DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(origin), lines, style), width);
}

// The layers above the toe, each with the thin pen of its type.
void RotationalResultsDrawing::SimplifiedLayersAboveToe() {
  const COmvikApp& a = m_app;
  LayerLines(LayoutReinfLines(a, a.m_numReinfLayers, a.m_reinfFrontXSimple, m_dlg.m_layerLength), ReinfRun::FromFront,
             m_xt, true);
}

// The layers below the toe come from a table of their own. Here its fronts are taken from the toe,
// while GeneralBelowToeLayers takes them from the drawing origin.
void RotationalResultsDrawing::SimplifiedReinforcement() {
  SimplifiedLayersAboveToe();
  LayerLines(BelowToeReinfLines(m_app), ReinfRun::FromFront, m_xt, true);
}

void RotationalResultsDrawing::SimplifiedSoilLegend() {
  if (m_app.m_reinforcementChoice == REINF_NONE) return;
  SoilLegendRow rows[3];
  // The heights are fractions of the picture, with rows 0.04 apart: at a height of 600 the second
  // row gets 489, 486 and 504.
  for (int k = 0; k < 3; ++k) rows[k] = {(0.775 + 0.04 * k) * m_h, (0.77 + 0.04 * k) * m_h, (0.8 + 0.04 * k) * m_h};
  // The legend stands over the foundation soil. Its boxes are swatches as wide as those of the
  // other pictures' legends, not bands to the right edge, and they stand on a panel of the
  // window's colour, so that the foundation soil's swatch does not melt into the soil around it.
  const double left = 0.624 * m_w;
  DrawSoilLegendOnPanel(m_dc, m_app, 0.5 * m_w, left, left + 0.031 * m_w, rows, kBackground);
  m_dc.SelectObject(&m_tools->silver1);
  m_dc.SelectObject(&m_tools->silver);
}

void RotationalResultsDrawing::SimplifiedHeightDimension() {
  const double x0 = m_xt, y0 = m_yt, m = m_m;
  m_dc.SelectObject(&m_tools->black1);
  HeightDimensionStyle style;
  style.lowerStart = 60;
  style.extensionEnd = 100;
  style.headsAsLines = true;
  DrawHeightDimension(m_dc, DeviceScene(), x0, y0, y0 - m, x0 + m_o - 20, style);
  m_dc.SetTextColor(kBlack);
  m_dc.SetBkMode(TRANSPARENT);
  const CString label = "H = " + CString::Formatted("%.2f", m_dlg.m_slopeHeight * m_dlg.m_lengthFactor) +
                        (m_dlg.m_isEnglish ? " ft." : " m.");
  // The label stands at half the slope height, beside the dimension line.
  Text(HeightLabelLeft(m_dc, x0 - style.line, label, m_left), y0 - m / 2, label);
}

void RotationalResultsDrawing::SimplifiedFacing() {
  if (m_app.m_facingOn != 1) return;
  DrawFacingUnits(m_dc, FacingUnitStyle::Of(m_app, m_s), m_xt, m_yt, m_xt + m_o, m_yt - m_m, m_dlg.m_slopeHeight);
}

// ---------------------------------------------------------------------------------------------
// General and tiered geometry

void RotationalResultsDrawing::PaintGeneral() {
  // Set first, as the shared steps read it. This picture has two origins: m_ox and m_oy for
  // absolute grid coordinates, and m_xt and m_yt for those measured from the toe.
  m_general = true;
  const CResultsGlobal& d = m_dlg;
  const COmvikApp& a = m_app;
  Background();
  const CResultsGlobal::Transform t = d.TransformFor(ToPixel(m_w), ToPixel(m_h));
  m_s = t.s;
  // At least one grid point is needed, since the working copies and the toe index are built from
  // the last one.
  m_usable = m_s > 0.0 && a.m_gridPointCount >= 1;
  if (!m_usable) return;  // no frame height or no grid: nothing to scale
  m_ox = t.ox;
  m_oy = t.oy;
  m_xt = t.xt;
  m_yt = t.yt;
  // Must come before the drawing steps, which read the grid from these copies.
  GeneralWorkingCopies();

  GeneralHatch();
  GeneralLayers();
  Gridlines();
  GeneralToeMarker();
  GeneralSurcharges();
  GeneralStrips();
  GeneralCrack();
  GeneralWaterLines();
  Axes();
  m_dc.SelectObject(&m_tools->black1);
  GeneralReinforcement();
  GeneralScaleBar();
  SearchResults(RGB(100, 100, 100));
  GeneralFacing();
}

void RotationalResultsDrawing::GeneralWorkingCopies() {
  const COmvikApp& a = m_app;
  // The limits follow the size of the copies: at most 100 points and 25 layers. The toe index is
  // held within the points actually copied.
  m_n = std::clamp(a.m_gridPointCount, 1, 100);
  m_t = std::clamp(a.m_toeGridIndex, 0, m_n - 1);
  const int layers = std::clamp(a.m_numProfileLayers, 0, 25);
  for (int i = 0; i < m_n; ++i) m_gx[i] = a.m_gridX[i];
  // Five points carry the grid on far to the right, so code that reads entry i + 1 at the last
  // point finds a larger abscissa. With 10 points ending at x = 50 they lie at 1060 to 1064.
  for (int i = m_n; i < m_n + 5; ++i) m_gx[i] = a.m_gridX[m_n - 1] + 1000 + i;
  for (int j = 0; j < 25; ++j) {
    // Layer 0 is copied even when no layers are counted, because the strips, crack, scale bar and
    // facing read it as the ground line.
    const bool used = j < layers || j == 0;
    for (int i = 0; i < m_n; ++i) m_gy[j][i] = used ? a.m_gridY[j][i] : 0.0;
    // The continuation is level, so the ground beyond the last point keeps its elevation.
    for (int i = m_n; i < m_n + 5; ++i) m_gy[j][i] = m_gy[j][m_n - 1];
  }
}

void RotationalResultsDrawing::GeneralHatch() {
  if (m_app.m_waterOption != WATER_PHREATIC) return;
  WaterHatchStyle style;
  style.closing = HatchClosing::CornerTwice;
  const DomainMapping mapping{m_ox, m_oy, m_s};
  const SceneMapOf<DomainMapping> map(mapping);
  DrawWaterHatch(m_dc, map, {m_gx, m_app.m_gridPhreaticY, m_n}, WithinSection(map, Edges(), GeneralSectionExtent(m_app)),
                 style);
  m_dc.SelectObject(&m_tools->silver);
}

void RotationalResultsDrawing::GeneralLayers() {
  const int layers = std::clamp(m_app.m_numProfileLayers, 0, 25);
  m_dc.SelectObject(&m_tools->black1);
  SoilLayerStyle style;
  style.left = m_left;
  style.right = m_right;
  style.bottom = m_bottom;
  style.carry = LayerEdgeCarry::WorldSlope;
  const OriginScaleScene map(m_ox, m_oy, m_s);
  const SectionExtent section = GeneralSectionExtent(m_app);
  // Drawn in index order, so a later layer lies over the earlier ones.
  for (int j = 0; j < layers; ++j)
    DrawSectionSoilLayer(m_dc, map, style, section, m_gx, m_gy[j], m_n, SoilColour(m_app, j));
  m_dc.SelectObject(&m_tools->silver);
}

void RotationalResultsDrawing::GeneralToeMarker() {
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SelectObject(&m_tools->black1);
  m_dc.SelectObject(&m_tools->blackBrush);
  const DeviceScene device;
  DrawToeMarker(m_dc, device, m_xt, m_yt);
  ToePointerStyle pointer;
  pointer.headAsLines = true;
  DrawToePointer(m_dc, device, m_xt, m_yt, pointer);
}

void RotationalResultsDrawing::GeneralSurcharges() {
  const COmvikApp& a = m_app;
  const double factor = SurchargeArrowFactor(a.m_surchargeLoad);
  const double spacing[3] = {m_w * 0.014, m_w * 0.012, m_w * 0.01};
  SurchargeStyle style;
  style.head = ArrowHeadPath::Strokes;
  style.lastArrow = 99999;
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = a.m_surchargeLoad[z];
    zone.start = m_ox + a.m_surchargeStartX[z] * m_s;
    zone.end = zone.start + (a.m_surchargeEndX[z] - a.m_surchargeStartX[z]) * m_s;
    zone.spacing = spacing[z];
    zone.inclination = a.m_surchargeInclination[z] * DEGREES_TO_RADIANS;
    zone.groundY = [&](long long j, double) {
      // Arrow j stands j spacings from the start, turned back from pixels into world units: with
      // 14 pixels between arrows and 20 pixels per unit, arrow 3 is 2.1 units along.
      return m_oy - InterpolateGroundElevation(a, a.m_surchargeStartX[z] + static_cast<double>(j) * spacing[z] / m_s) * m_s;
    };
    DrawSurchargeZone(m_dc, OriginScaleScene(m_ox, m_oy, m_s), style, z, zone, factor);
  }
}

void RotationalResultsDrawing::GeneralStrips() {
  const COmvikApp& a = m_app;
  if (a.m_useStripLoads != 1) return;
  m_dc.SetTextColor(kBlue);
  DrawStripCaption(m_dc, StripCaptionPlace{0.0, 0.4, 0.05}, m_w, m_h);
  StripStyle style;
  style.headPath = ArrowHeadPath::Strokes;
  const double* gx = m_gx;
  const double* ground = m_gy[0];
  double y = 0.0;  // the level of the strip drawn before; the top edge first
  for (int k = 0; k < 3; ++k) {
    if (!(a.m_stripForce[k] * m_dlg.m_lineLoadFactor > 0.001)) continue;
    const double d = a.m_stripDistance[k] * m_s;
    const double x = m_xt + d;
    const double b = a.m_stripWidth[k] * m_s / 2.0;
    // The strip's distance is counted from the toe; this is its absolute abscissa, as the grid
    // needs it.
    const double xw = gx[m_t] + d / m_s;
    bool found = false;
    for (int i = 0; i < m_n && !found; ++i) {
      // The interval takes its left end and not its right, so a strip exactly over a grid point
      // matches one interval. At the last point, entry i + 1 is the first continuation point.
      if ((gx[i] - gx[m_t]) * m_s <= d && d < (gx[i + 1] - gx[m_t]) * m_s) {
        // Linear interpolation from the right end. Between (10, 5) and (20, 7), x = 15 gives 7 - 2
        // * 5 / 10 = 6. The lower bound on the width guards against two points with the same
        // abscissa.
        const double e = ground[i + 1] - (ground[i + 1] - ground[i]) * (gx[i + 1] - xw) / std::max(gx[i + 1] - gx[i], 0.0001);
        y = m_oy - e * m_s;
        found = true;
      }
    }
    // Reached only by a strip beyond the first continuation point; it stands at the level of the
    // last grid point.
    if (!found && (gx[m_n - 1] - gx[m_t]) * m_s <= d) y = m_oy - ground[m_n - 1] * m_s;
    DrawStripLoad(m_dc, OriginScaleScene(m_ox, m_oy, m_s), style, k, x, y, b);
  }
}

void RotationalResultsDrawing::GeneralCrack() {
  const DomainMapping mapping{m_ox, m_oy, m_s};
  const SceneMapOf<DomainMapping> map(mapping);
  const CrackGround ground{m_gx, m_gy[0], m_n, m_t};
  const TensionCrack crack = TensionCrack::Of(m_app);
  const SectionExtent section = GeneralSectionExtent(m_app);
  // The crack's ground line ends at the picture's edge or at the end of the section, whichever
  // comes first.
  const double right = std::min(m_right, map.X(section.right));
  CrackStyle style;
  style.stroke = PathStroke::Segments;
  DrawTensionCrack(m_dc, crack, style, [&](double depth) {
    return ClipPathToSection(map, GeneralCrackPath(map, ground, crack.distance, m_s, right, depth * m_s, false), section);
  });
}

void RotationalResultsDrawing::GeneralWaterLines() {
  const DomainMapping mapping{m_ox, m_oy, m_s};
  WaterScene water = WaterScene::OfGrid(m_app, m_n);
  // The water lines use the copied abscissas instead of the application's own, as the other steps
  // of this picture do.
  water.phreatic.x = water.gridX = m_gx;
  WaterLineStyle style;
  style.stroke = PathStroke::Segments;
  const SceneMapOf<DomainMapping> map(mapping);
  ::DrawWaterLines(m_dc, map, water, WithinSection(map, Edges(), GeneralSectionExtent(m_app)), style);
}

void RotationalResultsDrawing::GeneralReinforcement() {
  const COmvikApp& a = m_app;
  // Stored in the dialog because TensileResistance checks the selected layer against it later in
  // the same paint.
  m_dlg.m_layerCount = RotationalResultReader(a).DrawnLayerCount();
  const int above = std::clamp(a.m_numReinfLayers, 0, 100);
  std::vector<ReinfLine> lines = LayoutReinfLines(a, m_dlg.m_layerCount, a.m_reinfFrontX, m_dlg.m_layerLength);
  // The layout gives one line per drawn layer, counted on past those above the toe. The later ones
  // get their elevation from the depth table here, by the same rule as in TensileResistance.
  for (int i = above; i < static_cast<int>(lines.size()); ++i)
    lines[i].elevation = -std::fabs(a.m_belowToeDepth[std::clamp(i - above, 0, 9)]);
  LayerLines(lines, ReinfRun::FromOrigin, m_xt, true);
  GeneralBelowToeLayers(true);
}

void RotationalResultsDrawing::GeneralBelowToeLayers(bool typePens) {
  // This table's fronts are abscissas of the drawing, not distances from the toe.
  LayerLines(BelowToeReinfLines(m_app), ReinfRun::FromFront, m_ox, typePens);
}

void RotationalResultsDrawing::GeneralScaleBar() {
  if (m_dlg.m_scaleOn != 1) return;
  const double lf = m_dlg.m_lengthFactor;
  ScaleBarStyle style;
  style.right = 50;
  style.down = 120;
  style.divideFirst = true;
  // The bar's first argument after the scale is the rise of the ground from the toe to the next
  // grid point, in display units. The continuation points keep entry m_t + 1 valid when the toe is
  // the last point.
  DrawScaleBar(m_dc, m_left, m_top, m_w, m_s, (m_gy[0][m_t + 1] - m_gy[0][m_t]) * lf, lf, m_dlg.m_isEnglish, style);
  m_dc.SelectObject(&m_tools->black1);
}

void RotationalResultsDrawing::GeneralFacing() {
  if (m_app.m_facingOn != 1) return;
  // The grid copy runs on over its five continuation points.
  DrawProjectFacing(m_dc, m_app, GroundView{m_gx, m_gy[0], m_n + 5, m_ox, m_oy, m_s});
}
