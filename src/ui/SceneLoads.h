// The loads on a slope figure: the surcharge arrows Q1..Q3 over their zones and the strip-load
// symbols with their caption. Every figure (dialogs, run pictures, results, report) draws them
// here; a figure hands its own device coordinates (computed in its own order, so its pixels stay
// where they were) and a style that says how its loads look.
#pragma once

#include <cmath>
#include <functional>
#include <limits>

#include "DC.h"
#include "ui/SceneMap.h"

// Length factor of the surcharge arrows: the largest load gets arrows `longest` device units long;
// 0 when every load is below 0.001.
double SurchargeArrowFactor(const double loads[3], double longest = 50.0);

// The arrowhead of a surcharge or a strip: one three-point polyline, or a stroke to the tip and
// one on from it (a figure recorded that way keeps its drawing calls).
enum class ArrowHeadPath { Polyline, Strokes };

// How the row of arrows of one zone ends, besides at the end of the zone.
enum class ArrowRowEnd {
  ZoneEnd,          // only there: paper, and figures whose zones stop inside the picture
  PastRightLimit,   // at the first arrow right of rightLimit: arrows there cannot be seen
  AtRightEdge,      // at the first arrow on or right of rightLimit, the drawing's right edge
};

// Where the arrows of a zone stand: start + j * spacing, or, for a figure that steps from arrow to
// arrow, each one spacing right of the one before.
enum class ArrowSteps { FromStart, FromPrevious };

struct SurchargeStyle {
  COLORREF pens[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
  int penWidth = 1;
  ArrowHeadPath head = ArrowHeadPath::Polyline;
  ArrowRowEnd end = ArrowRowEnd::ZoneEnd;
  ArrowSteps steps = ArrowSteps::FromStart;
  double rightLimit = std::numeric_limits<double>::infinity();
  // Arrows left of this are skipped without being drawn: a huge zoom cannot hold up the paint.
  double leftLimit = -std::numeric_limits<double>::infinity();
  // The last arrow index drawn in a zone, a bound on the loop whatever the numbers.
  long long lastArrow = std::numeric_limits<long long>::max();
};

// One zone of a surcharge: the load, the device x of its ends, the spacing of its arrows, the lean
// of the shafts (radians from the vertical; the heads stay upright) and the device y of the ground
// under arrow j standing at x.
struct SurchargeZone {
  double load = 0;
  double start = 0, end = 0;
  double spacing = 0;
  double inclination = 0;
  std::function<double(long long j, double x)> groundY;
};

// One arrow `length` device units long onto the ground point (x, groundY), in the selected pen.
void DrawSurchargeArrow(CDC& dc, const SceneMap& map, ArrowHeadPath head, double x, double groundY, double length,
                        double inclination = 0.0);

// The arrows of zone z (0..2) in its pen; nothing for a load up to 0.001 or a spacing of 0 (then
// false: the zone is not drawn at all). The pen selected before is selected again afterwards.
bool DrawSurchargeZone(CDC& dc, const SceneMap& map, const SurchargeStyle& style, int z, const SurchargeZone& zone,
                       double factor);

// The zones of the simplified geometry in device units: Q1 on the crest width from crestX to
// backslopeX, Q2 up the backslope (backslopeWidth wide, rising `rise`) to topX, Q3 from there to
// rightX; the crest stands at crestY. Arrow j of the backslope stands j spacings up its slope.
struct SimplifiedLoadZones {
  double crestX = 0, backslopeX = 0, topX = 0, rightX = 0;
  double crestY = 0, backslopeWidth = 0, rise = 0;
};
void DrawSimplifiedSurcharges(CDC& dc, const SceneMap& map, const SurchargeStyle& style, const double loads[3],
                              double factor, double spacing, const SimplifiedLoadZones& zones);

struct StripStyle {
  COLORREF bars[3] = {RGB(0, 0, 189), RGB(19, 142, 217), RGB(163, 73, 164)};
  COLORREF head = RGB(0, 0, 255);
  int barWidth = 3, headWidth = 1;
  ArrowHeadPath headPath = ArrowHeadPath::Polyline;
};
// The strips 1..3 in the pens `bars`, their arrowheads in `head`; widths and path as above.
StripStyle StripPens(const COLORREF bars[3], COLORREF head);

// Strip k (0..2) standing on the ground at (centre, groundY): its footing bar `halfWidth` device
// units either side, its shaft and its arrowhead. The pen selected before is selected again.
void DrawStripLoad(CDC& dc, const SceneMap& map, const StripStyle& style, int k, double centre, double groundY,
                   double halfWidth);

// Where the "Strip load" caption stands: x = anchor + x * width, y = y * height of the client area.
struct StripCaptionPlace {
  double anchor = 0.0;
  double x = 0.4;
  double y = 0.01;
};
extern const char* const kStripLoadCaption;
CPoint StripCaptionAt(const StripCaptionPlace& place, double width, double height);
// The caption in the text colours selected.
void DrawStripCaption(CDC& dc, const StripCaptionPlace& place, double width, double height);
