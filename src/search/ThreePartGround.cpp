#include "search/ThreePartGround.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

constexpr int kSlots = 150;

double TanDeg(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }
double AtanDeg(double v) { return std::atan(v) / DEGREES_TO_RADIANS; }

// A ray parallel to the line it is cut with gives no point: it meets no ground.
RayHit Finite(double x, double y) {
  RayHit h;
  h.x = x;
  h.y = y;
  h.found = std::isfinite(x) && std::isfinite(y);
  return h;
}

// Direction (0..360 degrees) from the ray's point to a grid point dx, dy away.
double DirectionTo(double dx, double dy) {
  if (std::fabs(dx) < 0.0001) return 89.996;
  const double u = AtanDeg(std::fabs(dy) / std::fabs(dx));
  if (dx < 0.0) return dy <= 0.0 ? 180.0 + u : 180.0 - u;
  return dy <= 0.0 ? 360.0 - u : u;
}

struct SimpleSlope {
  double H, tanFace, A, B, tanBack, tanToe;
  double crestX() const { return H / tanFace; }
};

SimpleSlope SlopeOf(const COmvikApp& a) {
  return {a.m_slopeHeight,
          TanDeg(std::min(a.m_slopeAngle, 89.99999)),
          a.m_crestWidthA,
          a.m_crestWidthB,
          TanDeg(a.m_backslopeAngle),
          TanDeg(a.m_toeSlopeAngle)};
}

double OffVertical(double angle) { return angle > 89.999 && angle < 90.001 ? 90.001 : angle; }

// The line through (x, y) with slope t cut with the line through the origin with slope g.
RayHit OnLineThroughToe(double x, double y, double t, double g) {
  const double hx = (y - x * t) / (g - t);
  return Finite(hx, hx * g);
}

RayHit OnBackslope(const SimpleSlope& s, double x, double y, double t) {
  const double start = s.crestX() + s.A;
  const double hx = (y - s.H + start * s.tanBack - x * t) / (s.tanBack - t);
  return Finite(hx, (hx - start) * s.tanBack + s.H);
}

}  // namespace

RayHit GroundRayHit(const COmvikApp& app, double x, double y, double angle) {
  const double* X = app.m_gridX;
  const double* Y = app.m_gridY[0];
  const int t = std::clamp(app.m_toeGridIndex, 0, kSlots - 1);
  const double xt = X[t], yt = Y[t];
  const double rx = x - xt, ry = y - yt;
  double d[kSlots];
  for (int p = 0; p < kSlots; ++p) d[p] = DirectionTo((X[p] - xt) - rx, (Y[p] - yt) - ry);
  int seg = -1;
  for (int p = 0; p + 1 < kSlots && seg < 0; ++p) {
    const double e = std::fabs(d[p] - d[p + 1]) > 180.0 ? 360.0 - d[p + 1] : d[p + 1];
    if (e <= angle && angle < d[p]) seg = p;
  }
  const double tn = TanDeg(angle);
  if (seg < 0) {
    RayHit h = Finite(x + (Y[0] - y) / tn - xt, Y[0] - yt);
    h.noSegment = true;
    return h;
  }
  const double x1 = X[seg] - xt, y1 = Y[seg] - yt, x2 = X[seg + 1] - xt, y2 = Y[seg + 1] - yt;
  if (std::fabs(y2 - y1) < 0.0001) return Finite(angle < 0.0001 ? rx : rx + (y1 - ry) / tn, y1);
  const double k = (x2 - x1) / (y2 - y1);
  const double hx = ((ry - y1 - rx * tn) * k + x1) / (1.0 - tn * k);
  return Finite(hx, (hx - rx) * tn + ry);
}

namespace {

// A ray at `angle` degrees (off the vertical) with its tangent and the abscissas where it
// crosses the levels of the toe, the crest and the top of the backslope.
struct RayLevels {
  double angle, t, toe, crest, top;
};
RayLevels LevelsOf(const SimpleSlope& s, double x, double y, double angle) {
  const double a = OffVertical(angle);
  const double t = TanDeg(a);
  return {a, t, x - y / t, x + (s.H - y) / t, x + (s.H + s.B * s.tanBack - y) / t};
}

// The hit on the face, the crest or the backslope of a ray that does not end on the toe slope.
RayHit FaceCrestOrBackslope(const SimpleSlope& s, double x, double y, const RayLevels& l) {
  const double xc = s.crestX();
  if (l.crest < xc) return OnLineThroughToe(x, y, l.t, s.tanFace);
  if (l.crest < xc + s.A) return Finite(l.crest, s.H);
  if (l.top < xc + s.A + s.B) return OnBackslope(s, x, y, l.t);
  return Finite(l.top, s.H + s.B * s.tanBack);
}

}  // namespace

RayHit DomainSimpleSlopeRayHit(const COmvikApp& app, double x, double y, double angle) {
  const SimpleSlope s = SlopeOf(app);
  const RayLevels l = LevelsOf(s, x, y, angle);
  if (l.toe < 0.0 && l.angle > 180.0) return OnLineThroughToe(x, y, l.t, s.tanToe);
  if (l.toe > 0.0 && l.angle > 180.0) {
    if (l.angle >= app.m_toeSlopeAngle + 180.0)
      return Finite(x + 10.0 * std::cos(l.angle * DEGREES_TO_RADIANS),
                    y + 10.0 * std::sin(l.angle * DEGREES_TO_RADIANS));
    return OnLineThroughToe(x, y, l.t, s.tanToe);
  }
  if (l.toe < 0.0 && l.angle > 90.0) return OnLineThroughToe(x, y, l.t, s.tanToe);
  return FaceCrestOrBackslope(s, x, y, l);
}

namespace {

// The whole slope line, its case taken from where the ray crosses the toe, crest and backslope
// levels; the re-run dialog sends a ray pointing down and right from a point in front of the toe
// to the face, the results figure to the toe slope.
RayHit WholeLineRayHit(const COmvikApp& app, double x, double y, double angle, bool downRightToFace) {
  const SimpleSlope s = SlopeOf(app);
  const RayLevels l = LevelsOf(s, x, y, angle);
  if (downRightToFace && l.toe < 0.0 && l.angle > 180.0) return OnLineThroughToe(x, y, l.t, s.tanFace);
  if (l.toe < 0.0 && l.angle > 90.0) return OnLineThroughToe(x, y, l.t, s.tanToe);
  return FaceCrestOrBackslope(s, x, y, l);
}

}  // namespace

RayHit RerunSimpleSlopeRayHit(const COmvikApp& app, double x, double y, double angle) {
  return WholeLineRayHit(app, x, y, angle, true);
}

RayHit ResultsSimpleSlopeRayHit(const COmvikApp& app, double x, double y, double angle) {
  return WholeLineRayHit(app, x, y, angle, false);
}

std::vector<double> RightZetaWalk(double from, double to, double step) {
  std::vector<double> out;
  const double lo = std::min(from, to);
  for (double v = std::max(from, to); v > lo - 0.001;) {
    out.push_back(v);
    const double next = v - step;
    if (!(step > 0.0) || !(next < v) || out.size() >= kMaxZetaWalk) break;
    v = next;
  }
  return out;
}

std::vector<double> LeftDirectionWalk(double from, double to, double step) {
  std::vector<double> out;
  const double end = 180.0 - std::min(from, to) + 0.001;
  for (double v = 180.0 - std::max(from, to); v < end;) {
    out.push_back(v);
    const double next = v + step;
    if (!(step > 0.0) || !(next > v) || out.size() >= kMaxZetaWalk) break;
    v = next;
  }
  return out;
}

std::vector<ZonePoint> MeshZonePoints(double xs, double ys, double xe, double ye, int nx, int ny, int maxNx,
                                      int maxNy) {
  std::vector<ZonePoint> out;
  nx = std::min(nx, maxNx);
  ny = std::min(ny, maxNy);
  const double dx = nx > 1 ? (xe - xs) / (nx - 1) : 0.0;
  const double dy = ny > 1 ? (ys - ye) / (ny - 1) : 0.0;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) out.push_back({xs + i * dx, ys - j * dy});
  return out;
}

std::vector<ZonePoint> LineZonePoints(double xs, double ys, double xe, double ye, int n, int maxCount) {
  std::vector<ZonePoint> out;
  n = std::min(n, maxCount);
  const double dx = n > 1 ? (xe - xs) / (n - 1) : 0.0;
  const double dy = n > 1 ? (ys - ye) / (n - 1) : 0.0;
  for (int i = 0; i < n; ++i) out.push_back({xs + i * dx, ys - i * dy});
  return out;
}

int FirstLayerNotEmbedded(const COmvikApp& app, const double* x, const double* groundY, int count, double xt,
                          double yt) {
  const int layers = std::clamp(app.m_numReinfLayers, 0, 100);
  for (int n = 0; n < layers; ++n) {
    const double front = xt + app.m_reinfFrontX[n];
    int s = 0;
    while (s < count && !(x[s] > front)) ++s;
    if (s == count) continue;
    const double level = app.m_reinfElevation[n] + yt;
    int p = s;
    while (p < count && !(groundY[p] < level)) ++p;
    if (p == count) continue;
    double crossing = x[0];
    if (p > 0) {
      const double fall = groundY[p - 1] - groundY[p];
      crossing = std::fabs(fall) < 0.0001 ? x[p - 1] : x[p - 1] + (x[p] - x[p - 1]) * (groundY[p - 1] - level) / fall;
    }
    if (front + app.m_reinfLength[n] > crossing) return n;
  }
  return -1;
}
