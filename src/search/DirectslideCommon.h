// What the direct-sliding search-domain dialogs and the re-run dialogs of one surface share: the
// point where a wedge line from a trial point meets the ground, the check of the trial ranges
// against the tension-crack zone, and the marks they draw over the slope (trial points, the range
// being edited, the fan of trial wedges).
//
// Model coordinates are metres from the toe (x into the slope, y up) unless a name says
// otherwise; pixels are client coordinates, truncated toward zero when handed to the device.
#pragma once

#include <functional>

#include "DC.h"
#include "ui/DomainOverlay.h"

// Control ids of the direct-sliding domain, its re-run and its grid of trial points.
namespace directslide_ids {
constexpr int kX1 = 1286, kX2 = 1287, kN = 1291, kTitle = 1290;
constexpr int kUnitX1 = 1197, kUnitX2 = 1206, kPickX1 = 1288, kPickX2 = 1289;
}  // namespace directslide_ids

class COmvikApp;

// Where a wedge line meets the ground: `found` is false when the line has no end on the ground.
struct WedgeGroundPoint {
  bool found = false;
  double x = 0, y = 0;
};

// General geometry: the ray from (x0, y0) rising to the right at `angle` degrees against the
// ground surface of the common grid (all 150 slots, the continuation slots included). A ray
// that starts above the ground has no end on it.
WedgeGroundPoint FindWedgeGroundPointGeneral(const COmvikApp& app, double y0, double x0, double angle);
// Simplified geometry: the same against face, crest, backslope and upper ground, the face taken
// through the front end (xFront, y0) of the layer carrying the point (0 for the foundation).
WedgeGroundPoint FindWedgeGroundPointSimple(const COmvikApp& app, double y0, double xFront, double x0, double angle);

// The elevation of the crack bottom relative to the toe, and the crack's abscissa in the same
// frame as the trial ranges handed to CrackZoneCode. Simplified: the ground is read on the
// analysis profile, which is rebuilt for the purpose and given back as it was; general: on the
// common grid, absolute abscissas.
struct CrackZone {
  double crackX = 0;       // simplified: from the toe; general: absolute
  double bottom = 0;       // relative to the toe elevation
};
CrackZone SimplifiedCrackZone(COmvikApp& app);
CrackZone GeneralCrackZone(const COmvikApp& app);

// The code of Error 2220 for the ranges x1[j]..x2[j] of the layers (metres, in the crack's
// frame): 2000 + j when X2 of layer j lies beyond the crack and the crack bottom below the
// layer, 1000 + j when X1 does; the highest layer wins, and a layer's X1 over its X2. 0 when no
// point lies in the crack zone. The foundation interface takes no part.
int CrackZoneCode(const COmvikApp& app, const CrackZone& zone, const double* x1, const double* x2);
// Shows Error 2220 when CrackZoneCode finds a point in the zone; true when it did.
bool ShowCrackZoneHit(const COmvikApp& app, const CrackZone& zone, const double* x1, const double* x2);

// Trial points of one range on the pixel row y: a red circle at x1, and when n > 0 (or
// `alwaysX2`) one at x2, with n - 1 ticks between (the ends taken as whole pixels).
void DrawTrialPoints(CDC& dc, double x1, double x2, double y, int n, bool alwaysX2 = false);
// The range being edited: black dots at both ends with arrows pointing inwards; the X2 end only
// when `withX2`.
void DrawEditedRange(CDC& dc, double x1, double x2, double y, bool withX2);

// The fan of one sliding level: its base from the front end to X2, then at each of the n + 1
// trial points (X1 alone when n < 1) 36 wedge lines from 70 down to 35 degrees, each to where
// `ground` (x, angle) puts its end; a line that crosses the two-part exclusion zone in use, or
// has no end on the ground, is not drawn. Metres from the toe; with `pixelStart` the abscissa
// handed to `ground` is taken back from the trial point's pixel column.
struct FanLevel {
  double elevation = 0, front = 0, x1 = 0, x2 = 0;
  int n = 0;
};
void DrawWedgeFan(CDC& dc, const DomainMapping& toe, const COmvikApp& app, const FanLevel& level, bool pixelStart,
                  const std::function<WedgeGroundPoint(double x, double angle)>& ground);

// DEFAULT of the simplified geometry, display units (f the length factor): a layer whose front
// end lies at `front` metres and that is `length` long gets X1 0.2 beyond its front end rounded
// to a tenth and X2 `x2Offset` before its rear end rounded to a tenth (both tenths held in single
// precision); the foundation gets X1 0.2 and X2 0.2 before the longest layer's end rounded to a
// tenth, or 0.3 without layers.
void SimplifiedLayerDefault(double front, double length, double f, double x2Offset, double& x1, double& x2);
void SimplifiedFoundationDefault(double longestLayer, double f, double& x1, double& x2);
