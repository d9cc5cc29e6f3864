// Drawing of the slope in the graphical input dialogs of the simplified and tiered geometry:
// the frame (drawing area, toe, zoom, shift, gridlines) with its view buttons and coordinate
// read-out, the shared elements (soil colours, surcharge arrows, height dimension) and the two
// scenes. Each dialog keeps its own frame constants and passes them in.
#pragma once

#include <algorithm>
#include <cmath>

#include "CString.h"
#include "DC.h"

class COmvikApp;

// The view of one drawing: the drawing area and the unshifted toe as fractions of the client
// width and height, the zoom, the shift of the toe in pixels and the gridlines switch.
struct SlopeViewFrame {
  double areaLeft = 0, areaRight = 1, areaTop = 0, areaBottom = 1;
  double originX = 0.5, originY = 0.5;
  double zoom = 1, shiftX = 0, shiftY = 0;
  int showGridlines = 0;
};

// The frame in pixels for one client size: W, Hc, the area xL..xR, yT..yB and the toe (x0, y0).
struct SlopeFramePixels {
  double width = 0, height = 0;
  double left = 0, right = 0, top = 0, bottom = 0;
  double x0 = 0, y0 = 0;
  // Strictly inside the drawing area: the edges themselves are outside.
  bool Inside(CPoint p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
};
SlopeFramePixels FramePixels(const SlopeViewFrame& frame, int width, int height);
// A client area of width x height pixels with its drawing area already in pixels; no origin.
SlopeFramePixels AreaPixels(double width, double height, double left, double right, double top, double bottom);

// The frame of a geometry dialog, which keeps it in members of these names.
template <class Dialog>
SlopeViewFrame ViewFrameOf(const Dialog& d) {
  SlopeViewFrame f;
  f.areaLeft = d.m_areaLeft;
  f.areaRight = d.m_areaRight;
  f.areaTop = d.m_areaTop;
  f.areaBottom = d.m_areaBottom;
  f.originX = d.m_originX;
  f.originY = d.m_originY;
  f.zoom = d.m_zoom;
  f.shiftX = d.m_shiftX;
  f.shiftY = d.m_shiftY;
  f.showGridlines = d.m_showGridlines;
  return f;
}

// The view buttons: zoom in and out by 1.1, fit to a zoom of the drawing's own with no shift,
// move by the drawing's own step in pixels. Zoom and shift have no bounds.
struct SlopeViewSteps {
  double fitZoom;
  double moveStep;
};
constexpr SlopeViewSteps SIMPLE_VIEW_STEPS{0.82645, 10.0};
constexpr SlopeViewSteps TIERED_VIEW_STEPS{0.35, 5.0};
void ZoomViewIn(SlopeViewFrame& frame);
void ZoomViewOut(SlopeViewFrame& frame);
void FitView(SlopeViewFrame& frame, const SlopeViewSteps& steps);
// dx, dy in steps: -1 left or up, +1 right or down.
void MoveView(SlopeViewFrame& frame, const SlopeViewSteps& steps, int dx, int dy);

// Pixels per display unit. The simplified slope is 0.25 x zoom of the client height high, the
// tier stack zoom x the client height. A height of 0 or below, or a zoom that leaves no finite
// positive scale, gives 0: nothing is drawn to scale and the read-out shows N/A.
double SimplifiedScale(double zoom, double clientHeight, double slopeHeight);
double TieredScale(double zoom, double clientHeight, double totalHeight);
inline bool UsableScale(double s) { return s > 0 && s < 1e300; }

// A screen coordinate as the graphics calls take it: truncated toward zero. Values that cannot
// be shown (beyond a million pixels, infinite or undefined) are held at that bound or 0, so a
// degenerate geometry never hands an undefined number to the device. Inline: a safety map hands
// over some twenty million of them.
inline int ToPixel(double v) {
  constexpr double kPixelLimit = 1e6;
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -kPixelLimit, kPixelLimit));
}
inline CPoint ToPixel(double x, double y) { return CPoint(ToPixel(x), ToPixel(y)); }
// A picture's frame from its edges in pixels, each truncated as ToPixel does.
inline CRect ToPixelRect(double left, double top, double right, double bottom) {
  return CRect(ToPixel(left), ToPixel(top), ToPixel(right), ToPixel(bottom));
}

// Solid grey lines every 15 pixels across the drawing area, fixed on the screen.
void DrawGridlines(CDC& dc, const SlopeFramePixels& px);

// Read-out texts: "X = " + value + " m." or " ft.", and "X = N/A" outside the drawing area.
CString ReadoutText(const char* axis, double value, const char* format, bool english);
CString ReadoutNotAvailable(const char* axis);

// --- Simplified geometry ---------------------------------------------------------------------

// The values being edited, in display units (lengths times lengthFactor, loads times the
// pressure factor, angles in degrees). Everything else (water, strip loads, crack, colours) is
// read from the application object and converted with the factors.
struct SimplifiedSlopeScene {
  double height = 0, faceAngle = 0, crestWidthA = 0, crestWidthB = 0, backslopeAngle = 0, toeAngle = 0;
  double surcharge[3] = {};
  int stripLoads = 0;  // strip loads switched on
  double lengthFactor = 1.0;
  double lineLoadFactor = 1.0;
  bool english = false;
};

// Colour swatches, water, slope body, foundation, gridlines, surcharges, strip loads, phreatic
// line, tension crack, origin and height dimension, for a client area of width x height.
void DrawSimplifiedSlope(CDC& dc, const COmvikApp& app, const SimplifiedSlopeScene& scene,
                         const SlopeViewFrame& frame, int width, int height);

// The read-out of a pointer position: false (N/A) outside the area or without a usable scale;
// otherwise x and y relative to the toe in display units.
bool SimplifiedReadout(const SimplifiedSlopeScene& scene, const SlopeViewFrame& frame, int width, int height,
                       CPoint pt, double* x, double* y);

// --- Tiered geometry -------------------------------------------------------------------------

constexpr int MAX_TIERS = 10;

// The tiers being edited, in display units, and the sloping toe.
struct TieredSlopeScene {
  int tierCount = 0;  // only 0 .. MAX_TIERS tiers are drawn
  double height[MAX_TIERS] = {}, faceAngle[MAX_TIERS] = {}, topOffset[MAX_TIERS] = {};
  double backBottom[MAX_TIERS] = {}, backTop[MAX_TIERS] = {};
  double toeLength = 0, toeAngle = 0;
  bool english = false;
  double TotalHeight() const;
};

// Reinforced, retained and foundation soil, gridlines, toe marker and height dimension.
void DrawTieredSlope(CDC& dc, const COmvikApp& app, const TieredSlopeScene& scene, const SlopeViewFrame& frame,
                     int width, int height);

// Read-out relative to the toe, in display units (the caller adds the toe's coordinates).
bool TieredReadout(const TieredSlopeScene& scene, const SlopeViewFrame& frame, int width, int height, CPoint pt,
                   double* x, double* y);
