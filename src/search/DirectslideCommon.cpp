/*
 * Holds geometry and drawing for the translational search: where a wedge line meets the ground,
 * where the crack zone lies and which layers reach into it, the marks for trial points, and
 * default search limits. Ground points are found in coordinates relative to the toe, and
 * DrawWedgeFan receives such a look-up as a callback, so it does not depend on the kind of
 * geometry. A crack zone is computed first and then handed to the check and its message.
 */
#include "search/DirectslideCommon.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/ExclusionZone.h"
#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "messages/Policing.h"

namespace {

double TanDeg(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

template <typename T, size_t N>
void CopyArray(const T (&from)[N], T (&to)[N]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

// --- Wedge lines ---------------------------------------------------------------------------------

WedgeGroundPoint FindWedgeGroundPointGeneral(const COmvikApp& app, double y0, double x0, double angle) {
  // Moves the ground to toe coordinates and stores in theta the angle from the start to each
  // ground point. The line ends on the segment whose two angles bracket the given one. From (0,
  // 0), the points (10, 10) and (20, 10) lie at 45 and 26.6 degrees, so a line at 35 degrees ends
  // between them, at x = 10 / tan 35 = 14.28.
  constexpr int kSlots = 150;
  const int toe = std::clamp(app.m_toeGridIndex, 0, kSlots - 1);
  const double xt = app.m_gridX[toe], yt = app.m_gridY[0][toe];
  double x[kSlots], y[kSlots], theta[kSlots];
  for (int r = 0; r < kSlots; ++r) {
    x[r] = app.m_gridX[r] - xt;
    y[r] = app.m_gridY[0][r] - yt;
    // Points at or left of the start get 1001, above any real angle, so that the first point to
    // the right can close a bracket. A point almost straight above is set to 89.996 instead of
    // dividing by a tiny distance.
    if (x0 >= x[r])
      theta[r] = 1001.0;
    else if (std::fabs(x[r] - x0) < 0.0001)
      theta[r] = 89.996;
    else
      theta[r] = std::atan((y[r] - y0) / (x[r] - x0)) / DEGREES_TO_RADIANS;
  }
  // A start above the ground would meet the segment beneath it from below: no end.
  if (y0 > InterpolateGroundElevation(app, x0 + xt) - yt + 1e-9) return {};
  for (int r = 0; r + 1 < kSlots; ++r) {
    // The upper bound is exclusive and the lower inclusive, so a line aimed exactly at a grid
    // point belongs to the segment that ends there.
    if (!(angle < theta[r] && angle >= theta[r + 1])) continue;
    WedgeGroundPoint p{true, x[r], y0};
    const double dx = x[r + 1] - x[r], dy = y[r + 1] - y[r];
    if (angle > 89.999) return p;
    const double t = TanDeg(angle);
    if (std::fabs(dy) < 0.0001) return {true, x0 + (y[r] - y0) / t, y[r]};
    // Puts the wedge line into the segment's equation x = x[r] + k * (y - y[r]) and solves for x.
    // From (0, 0) at 45 degrees to the segment (10, 12)-(20, 14), k = 5 and m = -4, so x = (-60 +
    // 10) / -4 = 12.5 and y = 12.5.
    const double k = dx / dy, m = 1.0 - k * t;
    if (std::fabs(m) >= 0.000000001) {
      p.x = ((y0 - y[r] - x0 * t) * k + x[r]) / m;
      p.y = y0 + (p.x - x0) * t;
    }
    return p;
  }
  return {};
}

WedgeGroundPoint FindWedgeGroundPointSimple(const COmvikApp& app, double y0, double xFront, double x0, double angle) {
  const double hs = app.m_slopeHeight, a = app.m_crestWidthA, bw = app.m_crestWidthB;
  // The face angle is held just below 90 degrees, so that its tangent stays finite and positive
  // for a vertical face.
  const double ti = TanDeg(std::min(app.m_slopeAngle, 89.99999)), tb = TanDeg(app.m_backslopeAngle);
  const double tp = TanDeg(angle);
  const double hf = hs / ti;
  // The ground is a face, a level crest of width a, a backslope of width bw and level ground
  // behind. xc and xu are where the wedge line reaches the crest height and the upper height;
  // comparing them with the ends of the pieces picks the one it meets.
  const double xc = x0 + (hs - y0) / tp;
  const double xu = x0 + (hs - y0 + bw * tb) / tp;
  if (hf > xc) {
    // u is measured from xFront, taken as the face's point at height y0, and equates the rise of
    // both lines. With xFront = 0, x0 = 2, tp = 2 and ti = 1, u = 4: the face has risen 4, and so
    // has the wedge line over 4 - 2 = 2.
    const double u = (x0 - xFront) * tp / (tp - ti);
    return {true, xFront + u, y0 + u * ti};
  }
  if (xc < hf + a) return {true, xc, hs};
  if (xu < hf + a + bw) {
    const double e = hf + a;
    // The same step from the back edge of the crest: with e = 10, xc = 12, tp = 1 and tb = 0.5, u
    // = 4, so the point lies at x = 14, 2 above the crest.
    const double u = (xc - e) * tp / (tp - tb);
    return {true, e + u, hs + u * tb};
  }
  return {true, xu, hs + bw * tb};
}

// --- Crack zone ----------------------------------------------------------------------------------

CrackZone SimplifiedCrackZone(COmvikApp& app) {
  // The analysis profile depends on the geometry alone; it is built for this look-up and given
  // back, so that a check that fails leaves the project as it was.
  double profileX[150], phreatic[150], crackBase[150], rows[10][150];
  CopyArray(app.m_simpleProfileX, profileX);
  CopyArray(app.m_simpleProfilePhreaticY, phreatic);
  CopyArray(app.m_profileCrackBaseY, crackBase);
  for (int r = 0; r < 10; ++r) CopyArray(app.m_simpleProfileY[r], rows[r]);
  BuildProfileSimplified(app);

  CrackZone z;
  z.crackX = app.m_crackMinDistance;
  double px[150], py[150];
  for (int k = 0; k < 150; ++k) {
    px[k] = -app.m_simpleProfileX[k];
    py[k] = -app.m_simpleProfileY[0][k];
  }
  // Looks for the first point whose negated x is below crackX, so x is taken to fall as k rises.
  // Beyond either end the elevation of the end point is used.
  int k = 0;
  while (k < 150 && !(px[k] < z.crackX)) ++k;
  double ground = py[149];
  if (k == 0) {
    ground = py[0];
  } else if (k < 150) {
    double span = px[k] - px[k - 1];
    if (std::fabs(span) < 0.000001) span = 0.000001;
    // With px[k] = 4, px[k - 1] = 10, py 1 and 4 and crackX = 6, the span is -6 and the ground 1 +
    // 1 = 2.
    ground = py[k] - (py[k] - py[k - 1]) * (px[k] - z.crackX) / span;
  }
  z.bottom = ground - app.m_crackDepth;

  // A return added above this point would leave the project holding the profile built for the
  // look-up.
  CopyArray(profileX, app.m_simpleProfileX);
  CopyArray(phreatic, app.m_simpleProfilePhreaticY);
  CopyArray(crackBase, app.m_profileCrackBaseY);
  for (int r = 0; r < 10; ++r) CopyArray(rows[r], app.m_simpleProfileY[r]);
  return z;
}

CrackZone GeneralCrackZone(const COmvikApp& app) {
  const int toe = std::clamp(app.m_toeGridIndex, 0, 149);
  CrackZone z;
  // crackX stays an absolute abscissa, while the bottom is made relative to the toe. The x values
  // compared with this zone must therefore be absolute and the elevations relative.
  z.crackX = app.m_gridX[toe] + app.m_crackMinDistance;
  z.bottom = InterpolateGroundElevation(app, z.crackX) - app.m_crackDepth - app.m_gridY[0][toe];
  return z;
}

int CrackZoneCode(const COmvikApp& app, const CrackZone& zone, const double* x1, const double* x2) {
  int code = 0;
  const int layers = std::clamp(app.m_numReinfLayers, 0, 100);
  // Later layers overwrite earlier ones, and x1 overwrites x2 within a layer. If layer 2 is hit at
  // x1 and layer 5 only at x2, the code is 2005; 0 means no hit.
  for (int j = 0; j < layers; ++j) {
    const bool below = zone.bottom < app.m_reinfElevation[j];
    if (x2[j] > zone.crackX && below) code = 2000 + j;
    if (x1[j] > zone.crackX && below) code = 1000 + j;
  }
  return code;
}

bool ShowCrackZoneHit(const COmvikApp& app, const CrackZone& zone, const double* x1, const double* x2) {
  const int code = CrackZoneCode(app, zone, x1, x2);
  if (code == 0) return false;
  CPolicing box;
  box.SetError2220(code);
  box.DoModal();
  return true;
}

// --- Marks ---------------------------------------------------------------------------------------

void DrawTrialPoints(CDC& dc, double x1, double x2, double y, int n, bool alwaysX2) {
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  CBrush white(RGB(255, 255, 255));
  CPen* oldPen = dc.SelectObject(&red);
  CBrush* oldBrush = dc.SelectObject(&white);
  const int X1 = DomainPx(x1), X2 = DomainPx(x2), Y = DomainPx(y);
  dc.Ellipse(X1 - 3, Y - 3, X1 + 3, Y + 3);
  if (alwaysX2 && n <= 0) dc.Ellipse(X2 - 3, Y - 3, X2 + 3, Y + 3);
  if (n > 0) {
    dc.Ellipse(X2 - 3, Y - 3, X2 + 3, Y + 3);
    // N is at most 50 in a stored domain; a larger working value draws no more ticks than pixels.
    const int ticks = std::min(n, 10000);
    // Ticks mark the inner points only, as the ends have circles: n = 4 from 100 to 140 gives 110,
    // 120 and 130.
    for (int k = 1; k < ticks; ++k) {
      const int x = DomainPx(X1 + k * static_cast<double>(X2 - X1) / n);
      dc.MoveTo(x, Y - 2);
      dc.LineTo(x, Y + 2);
    }
  }
  // The old objects go back before the pen and brush are destroyed, since GDI objects must not be
  // deleted while selected.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void DrawEditedRange(CDC& dc, double x1, double x2, double y, bool withX2) {
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush fill(RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&black);
  CBrush* oldBrush = dc.SelectObject(&fill);
  const int Y = DomainPx(y);
  // dir is 1 for an arrow to the right and -1 for one to the left, so with x1 below x2 the two
  // arrows point at each other.
  auto end = [&](int x, int dir) {
    dc.Ellipse(x - 3, Y - 3, x + 3, Y + 3);
    dc.MoveTo(x, Y);
    dc.LineTo(x + 16 * dir, Y);
    const CPoint head[3] = {CPoint(x + 10 * dir, Y - 3), CPoint(x + 16 * dir, Y), CPoint(x + 9 * dir, Y + 3)};
    dc.Polyline(head, 3);
  };
  end(DomainPx(x1), 1);
  if (withX2) end(DomainPx(x2), -1);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void DrawWedgeFan(CDC& dc, const DomainMapping& toe, const COmvikApp& app, const FanLevel& level, bool pixelStart,
                  const std::function<WedgeGroundPoint(double x, double angle)>& ground) {
  const double y = toe.Y(level.elevation);
  const double x1 = toe.X(level.x1), x2 = toe.X(level.x2);
  dc.MoveTo(DomainPx(toe.X(level.front)), DomainPx(y));
  dc.LineTo(DomainPx(x2), DomainPx(y));
  const bool zone = app.m_exclusionZone2PUsed == EXCLUSION_ZONE_YES;
  // Below 1 there is a single start at x1 and no division by n; otherwise n + 1 starts cover the
  // range, both ends included.
  const int n = level.n < 1 ? 0 : std::min(level.n, 1000);
  for (int j = 0; j <= n; ++j) {
    const double px = n == 0 ? x1 : x1 + j * (x2 - x1) / n;
    const double exact = n == 0 ? level.x1 : level.x1 + j * (level.x2 - level.x1) / n;
    // With pixelStart the start is converted back from the rounded pixel, so the look-up begins
    // where the line is drawn. The exclusion zone is still tested from the exact position.
    const double start = pixelStart ? (static_cast<double>(DomainPx(px)) - toe.x0) / toe.s : exact;
    // Whole degrees from 70 down to 35, at most 36 lines for each start.
    for (int angle = 70; angle > 34; --angle) {
      const WedgeGroundPoint end = ground(start, angle);
      if (!end.found) continue;
      if (zone && !SegmentAvoidsExclusionZone2P(app, exact, level.elevation, end.x, end.y, 2)) continue;
      dc.MoveTo(DomainPx(px), DomainPx(y));
      dc.LineTo(DomainPx(toe.X(end.x)), DomainPx(toe.Y(end.y)));
    }
  }
}

// --- Defaults ------------------------------------------------------------------------------------

namespace {
// A tenth, truncated toward zero and held in single precision, as DEFAULT always computed it.
double SingleTenth(double v) { return static_cast<double>(static_cast<float>(std::trunc(v * 10.0) / 10.0)); }
}  // namespace

// The single-precision tenths leave a residue far below the 3 decimals the fields keep (TRUNCATE):
// the defaults are given at that precision, so that a field shows 0.9 and not 0.899999976158142.
void SimplifiedLayerDefault(double front, double length, double f, double x2Offset, double& x1, double& x2) {
  // With front = 1, length = 8, f = 1 and x2Offset = 0.2, a is 1.05 cut to 1.0 and x1 = 1.2; then
  // 8 + 1 - 0.05 = 8.95 is cut to 8.9 and x2 = 8.7.
  const double a = SingleTenth(front * f + 0.05);
  x1 = RoundToDecimals(a + 0.2, 3);
  x2 = RoundToDecimals(SingleTenth(length * f + a - 0.05) - x2Offset, 3);
}

void SimplifiedFoundationDefault(double longestLayer, double f, double& x1, double& x2) {
  x1 = 0.2;
  // A longest layer of 8 with f = 1 gives 8.0 - 0.2 = 7.8. Without a usable length the fixed 0.3
  // keeps x2 above x1.
  x2 = longestLayer < 0.001 ? 0.3 : RoundToDecimals(SingleTenth(longestLayer * f + 0.05) - 0.2, 3);
}
