// Wedge corners, slicing and screening of the translational run. A wedge that the ground gives
// no exit or no segment for is left with a corner that is not a number, or the slicing answers
// false: the driver rejects such a trial before solving it.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>

#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"

namespace {

// An exit corner gets this value when the ray from a wedge's base finds no ground segment.
// GeneralActiveExit writes it, BuildTwoPartWedge or BuildThreePartWedge stores it as a corner, and
// the slice boundaries interpolated from that corner become NaN too. Slicing reads the corners
// left in m_wedge2X or m_wedge3X, so the matching Build method has to run first with the same base
// points and angles.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kSlots = 150;

double Tan(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }
double Atan(double v) { return std::atan(v) / DEGREES_TO_RADIANS; }
// Direction of (dx, dy) in degrees on the full circle, a point level to the right at 360.
double FullCircleDirection(double dx, double dy) {
  // A nearly vertical direction is answered before the divisions below, so none of them sees a dx
  // close to zero. The other quadrants count counter-clockwise: (-1, 1) gives 135, (-1, -1) gives
  // 225 and (1, -1) gives 315.
  if (std::fabs(dx) < 0.0001) return 89.996;
  if (dx > 0.0 && dy > 0.0) return Atan(dy / dx);
  if (dx > 0.0) return 360.0 - Atan(-dy / dx);
  if (dy > 0.0) return 180.0 - Atan(dy / -dx);
  return 180.0 + Atan(dy / dx);
}

// Keeps a denominator away from zero when a ray is nearly parallel to the line it should meet. The
// replacement is positive even for a tiny negative d.
double Guarded(double d) { return std::fabs(d) < 0.0001 ? 0.0001 : d; }

}  // namespace

// Remembers the tangent of the last angle only. m_known keeps the first call from matching
// whatever m_degrees held before. Comparing bits instead of values lets a NaN angle match itself,
// and treats 0.0 and -0.0 as different angles.
double TangentMemo::operator()(double degrees) {
  using Bits = std::uint64_t;
  if (!m_known || std::bit_cast<Bits>(degrees) != std::bit_cast<Bits>(m_degrees)) {
    m_known = true;
    m_degrees = degrees;
    m_value = Tan(degrees);
  }
  return m_value;
}

// Places the crack at its distance from the toe, takes the ground height there as its top, and
// stores the angles at which (x, y) sees top and bottom. The exit methods compare zeta with these
// two angles, so this must run for the same base point before them. On the simplified backslope,
// with h = 10, xc = 5, ca = 2, cb = 4 and a tangent of 0.5, a crack at 9 has its top at 10 + (9 -
// 5 - 2) * 0.5 = 11.
void TranslationalRun::CrackSightAngles(double x, double y) {
  const COmvikApp& a = m_app;
  m_crackTopX = m_crackTopY = m_crackBottomX = m_crackBottomY = 0.0;
  const double xtc = a.m_crackMinDistance;
  double top = 0.0;
  if (Simplified()) {
    const double h = m_slopeHeight, ca = m_crestWidthA, cb = m_crestWidthB;
    const double xc = h / m_tanSlope(m_slopeAngle);
    if (xc <= xtc && xtc < xc + ca)
      top = h;
    else if (xc + ca <= xtc && xtc < xc + ca + cb)
      top = h + (xtc - xc - ca) * m_tanBackslope(m_backslopeAngle);
    else
      top = h + cb * m_tanBackslope(m_backslopeAngle);
  } else {
    // Grid coordinates are absolute while the wedge works from the toe, so the toe point is
    // subtracted from both x and y.
    const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
    const double xt = a.m_gridX[t], yt = a.m_gridY[0][t];
    int k = 0;
    for (int c = 0; c + 1 < kSlots; ++c) {
      if (a.m_gridX[c] - xt < xtc && xtc <= a.m_gridX[c + 1] - xt) {
        k = c;
        break;
      }
    }
    const double* g = a.m_gridY[0];
    top = g[k] - yt +
          (xt + xtc - a.m_gridX[k]) * (g[k + 1] - g[k]) / std::max(a.m_gridX[k + 1] - a.m_gridX[k], 0.0001);
  }
  m_crackTopX = m_crackBottomX = xtc;
  m_crackTopY = top;
  m_crackBottomY = top - a.m_crackDepth;
  auto sight = [&](double px, double py) {
    double d = px != x ? Atan((py - y) / (px - x)) : (py > y ? 90.0 : 0.0);
    // The arctangent of a point up and to the left is negative. It becomes 90 for a point above
    // the base and 0 for one that is not, so a point at (-1, 1) from the base counts as 90 instead
    // of -45.
    if (d < 0.0) d = py <= y ? 0.0 : 90.0;
    return d;
  };
  m_crackTopAngle = sight(m_crackTopX, m_crackTopY);
  m_crackBottomAngle = sight(m_crackBottomX, m_crackBottomY);
}

// Sets the corners in the order the slicing expects: 0 at the face, 1 at the inner end of the
// base, 2 where the active ray leaves the ground. A negative layer puts the base at toe level, y =
// 0.
void TranslationalRun::BuildTwoPartWedge(int layer, double zeta, double x) {
  const COmvikApp& a = m_app;
  std::fill(m_wedge2X, m_wedge2X + 3, 0.0);
  std::fill(m_wedge2Y, m_wedge2Y + 3, 0.0);
  const double y = layer >= 0 ? a.m_reinfElevation[layer] : 0.0;
  const bool crack = a.m_hasTensionCrack == 1;
  if (Simplified()) {
    const double tanI = m_tanSlope(m_slopeAngle);
    m_wedge2X[0] = y / tanI;
    m_wedge2Y[0] = y;
    m_wedge2X[1] = x;
    m_wedge2Y[1] = y;
    double ex = 0.0, ey = 0.0;
    SimplifiedActiveExit(x, y, zeta, false, ex, ey);
    m_wedge2X[2] = ex;
    m_wedge2Y[2] = ey;
    return;
  }
  const double front = layer >= 0 ? a.m_reinfFrontX[layer] : 0.0;
  m_wedge2X[0] = front;
  m_wedge2Y[0] = y;
  // The base is kept at least 0.001 long, so its 15 slices have a positive width.
  m_wedge2X[1] = x <= front + 0.001 ? front + 0.001 : x;
  m_wedge2Y[1] = y;
  if (crack) CrackSightAngles(x, y);
  double ex = 0.0, ey = 0.0;
  GeneralActiveExit(m_wedge2X[1], m_wedge2Y[1], zeta, ex, ey);
  m_wedge2X[2] = ex;
  m_wedge2Y[2] = ey;
}

// Extends the ray to the crest level (xa) and to the level of the upper crest (xb), then uses
// those two points to decide which part of the simplified ground it meets: face, level crest,
// crack, backslope or the level ground behind.
void TranslationalRun::SimplifiedActiveExit(double x, double y, double zeta, bool threePart,
                                            double& ex, double& ey) {
  const COmvikApp& a = m_app;
  const double tanI = m_tanSlope(m_slopeAngle);
  const double h0 = m_slopeHeight;
  const double xc = h0 / tanI;
  const double ca = m_crestWidthA, cb = m_crestWidthB;
  const double tanB = m_tanBackslope(m_backslopeAngle);
  const double hb = cb * tanB;
  const double tz = Tan(zeta);
  const bool crack = a.m_hasTensionCrack == 1;
  double h = h0;
  bool throughCrack = false;
  if (crack) {
    CrackSightAngles(x, y);
    // Under the crack the exit lies on the crack-base line.
    if (zeta < m_crackBottomAngle) h = h0 - a.m_crackDepth;
    throughCrack = m_crackBottomAngle <= zeta && zeta <= m_crackTopAngle;
  }
  const double xa = (h - y) / tz + x;
  const double xb = (h - y + hb) / tz + x;
  if (xa < xc) {
    if (threePart) {
      // Both forms solve for the same point on the face. With tanI = 2, tz = 4 and a base point
      // (2, 2), this one gives (8 - 2) / 2 = 3. The other starts from x0 = 1, finds d = 1 * 4 / 2
      // = 2 and also reaches x = 3, y = 6.
      ex = (x * tz - y) / Guarded(tz - tanI);
      ey = ex * tanI;
    } else {
      const double x0 = y / tanI;
      const double d = (x - x0) * tz / (tz - tanI);
      ex = x0 + d;
      ey = y + d * tanI;
    }
  } else if (xa < xc + ca) {
    ex = xa;
    ey = h;
  } else if (throughCrack) {
    const double xtc = a.m_crackMinDistance;
    ex = xtc;
    // The crack top minus its horizontal distance times the tangent of its sight angle gives back
    // y, so for a crack ahead of the base both forms are the ray's height at the crack.
    ey = threePart ? m_crackTopY - (m_crackTopX - x) * (Tan(m_crackTopAngle) - tz)
                   : y + (xtc - x) * tz;
  } else if (xb < xc + ca + cb) {
    // xa lies under the rising backslope, so the ray has to run further. If xa is 3 past the
    // crest, tz = 2 and tanB = 0.5, then d = 3 * 2 / 1.5 = 4 and the exit is 2 above h.
    const double d = (xa - xc - ca) * tz / (tz - tanB);
    ex = xc + ca + d;
    ey = h + d * tanB;
  } else {
    ex = xb;
    ey = h + hb;
  }
}

// Finds the exit on the crack-base line of the ground profile. m_angleToProfile must already hold
// the angles from this base point to the profile points, and with a tension crack CrackSightAngles
// must have run as well.
void TranslationalRun::GeneralActiveExit(double x1, double y1, double zeta, double& ex,
                                         double& ey) {
  const COmvikApp& a = m_app;
  const double* wx = a.m_wedgeProfileX;
  const double* wc = a.m_wedgeProfileCrackY;
  if (zeta > 89.999) {
    // A vertical ray leaves straight above its base, on the crack-base line.
    ex = x1;
    ey = kNaN;
    for (int k = 0; k + 1 < kSlots; ++k) {
      if (wx[k] <= x1 && x1 <= wx[k + 1]) {
        const double span = wx[k + 1] - wx[k];
        ey = span > 0.0 ? wc[k] + (x1 - wx[k]) * (wc[k + 1] - wc[k]) / span : wc[k];
        break;
      }
    }
    return;
  }
  int k = -1;
  for (int c = 0; c + 1 < kSlots; ++c) {
    // The angles fall along the profile. The interval is open at one end, so a ray through a
    // shared point belongs only to the segment that ends there.
    if (m_angleToProfile[c] > zeta && zeta >= m_angleToProfile[c + 1]) {
      k = c;
      break;
    }
  }
  if (k < 0) {
    ex = ey = kNaN;
    return;
  }
  const double px0 = wx[k], px1 = wx[k + 1], py0 = wc[k];
  const double dy = wc[k + 1] - py0, dx = px1 - px0;
  const double tz = Tan(zeta);
  if (a.m_hasTensionCrack == 1 && m_crackBottomAngle <= zeta && zeta <= m_crackTopAngle &&
      m_crackTopX < px1) {
    ex = a.m_crackMinDistance;
    ey = y1 + (ex - x1) * tz;
    return;
  }
  RayOnSegment(x1, y1, tz, zeta, px0, py0, dx, dy, ex, ey);
}

// Intersects the ray with the line through a segment and does not check that the hit lies within
// it; the callers choose the segment by angle first. Using dx / dy lets a vertical segment work,
// as r is then 0 and ex equals px0. From (0, 0) with tz = 1, a segment starting at (2, 3) with dx
// = 4 and dy = 2 gives ex = (-3 * 2 + 2) / (1 - 2) = 4 and ey = 4.
void TranslationalRun::RayOnSegment(double x1, double y1, double tz, double zeta, double px0,
                                    double py0, double dx, double dy, double& ex, double& ey) {
  if (std::fabs(dy) >= 0.0001) {
    const double r = dx / dy;
    ex = ((y1 - py0 - x1 * tz) * r + px0) / (1.0 - r * tz);
    ey = (ex - x1) * tz + y1;
  } else {
    // A level ray has no slope to divide by, so its exit stays at the starting x.
    ex = zeta < 0.0001 ? x1 : x1 + (py0 - y1) / tz;
    ey = py0;
  }
}

// Meets the ray with the ground grid itself, not the crack-base line, and leaves the point in
// m_rayHitX and m_rayHitY, which the next call overwrites. If no segment matches, the hit is taken
// on a level line through the first grid point, so unlike GeneralActiveExit it writes no NaN
// marker.
void TranslationalRun::RayGroundIntersection(double x0, double y0, double zeta, int mode) {
  const COmvikApp& a = m_app;
  const int n = std::clamp(a.m_gridPointCount, 1, kSlots);
  const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
  const double xt = a.m_gridX[t], yt = a.m_gridY[0][t];
  double dir[kSlots];
  for (int k = 0; k < n; ++k) {
    dir[k] = FullCircleDirection(a.m_gridX[k] - xt - x0, a.m_gridY[0][k] - yt - y0);
  }
  int seg = -1;
  for (int k = 0; k + 1 < n; ++k) {
    const double next = std::fabs(dir[k] - dir[k + 1]) <= 180.0 ? dir[k + 1] : 360.0 - dir[k + 1];
    if (dir[k] > zeta && zeta >= next) {
      seg = k;
      break;
    }
  }
  const double tz = Tan(zeta);
  if (seg >= 0) {
    const double px0 = a.m_gridX[seg] - xt, py0 = a.m_gridY[0][seg] - yt;
    RayOnSegment(x0, y0, tz, zeta, px0, py0, a.m_gridX[seg + 1] - a.m_gridX[seg],
                 a.m_gridY[0][seg + 1] - a.m_gridY[0][seg], m_rayHitX, m_rayHitY);
  } else {
    m_rayHitY = a.m_gridY[0][0] - yt;
    m_rayHitX = (m_rayHitY - y0) / tz + x0;
  }
  if (mode == 1) m_leftAngleLimit = dir[0];
  if (mode == 2) m_leftAngleLimit = 1.0;
}

// Corners 0 and 1 are the left and right ends of the middle base, 2 is the exit of the right ray
// and 3 the exit of the left ray.
void TranslationalRun::BuildThreePartWedge(double zetaL, double xL, double yL, double zetaR,
                                           double xR, double yR) {
  const COmvikApp& a = m_app;
  std::fill(m_wedge3X, m_wedge3X + 4, 0.0);
  std::fill(m_wedge3Y, m_wedge3Y + 4, 0.0);
  m_wedge3X[0] = xL;
  m_wedge3Y[0] = yL;
  m_wedge3X[1] = xR;
  m_wedge3Y[1] = yR;
  if (!Simplified()) {
    if (a.m_hasTensionCrack == 1) {
      CrackSightAngles(xR, yR);
      GeneralActiveExit(xR, yR, zetaR, m_wedge3X[2], m_wedge3Y[2]);
    } else {
      RayGroundIntersection(xR, yR, zetaR, 2);
      m_wedge3X[2] = m_rayHitX;
      m_wedge3Y[2] = m_rayHitY;
    }
    // This comes second because it reuses the hit members, so corner 2 must be copied out before
    // it. Mode 1 also replaces the angle limit that mode 2 set with the direction of the first
    // grid point.
    RayGroundIntersection(xL, yL, zetaL, 1);
    m_wedge3X[3] = m_rayHitX;
    m_wedge3Y[3] = m_rayHitY;
    return;
  }
  m_leftAngleLimit = 225.0;
  SimplifiedActiveExit(xR, yR, zetaR, true, m_wedge3X[2], m_wedge3Y[2]);

  const double h = m_slopeHeight;
  const double tanI = m_tanSlope(m_slopeAngle);
  const double xc = h / tanI;
  const double ca = m_crestWidthA, cb = m_crestWidthB;
  const double tanB = m_tanBackslope(m_backslopeAngle);
  const double hb = cb * tanB;
  const double tanToe = m_tanToeSlope(m_toeSlopeAngle);
  const double tl = Tan(zetaL);
  const double xaL = (h - yL) / tl + xL;
  const double xbL = (h - yL + hb) / tl + xL;
  const double x0L = (0.0 - yL) / tl + xL;
  double X = 0.0, Y = 0.0;
  // A left ray that slopes down but reaches toe level only in front of the toe has already come
  // out through the face. With tanI = 1, tl = 0.2 and a base point (3, 1), x0L is -2 and the exit
  // is at X = 0.4 / 0.8 = 0.5, Y = 0.5.
  if (x0L < 0.0 && zetaL > 180.0) {
    X = (yL - xL * tl) / (tanI - tl);
    Y = X * tanI;
  } else if (x0L <= 0.0) {
    X = (xL * tl - yL) / Guarded(tl - tanToe);
    Y = X * tanToe;
  } else if (xaL <= xc) {
    X = (xL * tl - yL) / Guarded(tl - tanI);
    Y = X * tanI;
  } else if (xaL <= xc + ca) {
    X = xaL;
    Y = h;
  } else if (xaL <= xc + ca + cb) {
    X = (xL * tl - yL + h - (xc + ca) * tanB) / Guarded(tl - tanB);
    Y = X * tanB - (xc + ca) * tanB + h;
  } else {
    X = xbL;
    Y = h + hb;
  }
  m_wedge3X[3] = X;
  m_wedge3Y[3] = Y;
}

// ---------------------------------------------------------------------------------------------
// Slicing

double TranslationalRun::SimplifiedTop(double x, double faceFromX, double faceFromY) const {
  const double h = m_slopeHeight;
  const double tanI = m_tanSlope(m_slopeAngle);
  const double xc = h / tanI;
  const double ca = m_crestWidthA, cb = m_crestWidthB;
  const double tanB = m_tanBackslope(m_backslopeAngle);
  if (x < xc) return (x - faceFromX) * tanI + faceFromY;
  if (x < xc + ca) return h;
  if (x < xc + ca + cb) return (x - xc - ca) * tanB + h;
  return h + cb * tanB;
}

// Starts at the profile segment that the active ray meets and walks left as the boundaries move
// left. k0 is never reset, so boundaries must come in descending x, before the slicing changes
// their sign. The heights come from the ground profile, not the crack-base line. The answer is
// false if no segment lies before the first angle at or below zeta.
bool TranslationalRun::GeneralTops(int first, int last, double zeta, bool threePart) {
  const COmvikApp& a = m_app;
  const double* wx = a.m_wedgeProfileX;
  const double* wy = a.m_wedgeProfileY;
  int k0 = -1;
  for (int k = 0; k + 1 < kSlots; ++k) {
    if (m_angleToProfile[k] <= zeta) {
      k0 = k;
      break;
    }
  }
  if (k0 < 1) return false;
  for (int j = first; j <= last; ++j) {
    const double x = m_sliceBoundaryX[j];
    if (threePart && x <= wx[0]) {
      m_sliceTopY[j] = wy[0];
      continue;
    }
    while (wx[k0 - 1] >= x && k0 > 1) {
      --k0;
      // Stops at the segment whose right end is exactly x, instead of stepping past further points
      // at the same x.
      if (x >= wx[k0]) break;
    }
    const double xa = wx[k0 - 1], xb = wx[k0], ya = wy[k0 - 1], yb = wy[k0];
    m_sliceTopY[j] = std::fabs(yb - ya) < 0.0001 || xb == xa ? ya : ya + (x - xa) * (yb - ya) / (xb - xa);
  }
  return true;
}

bool TranslationalRun::SliceTwoPartWedge(int layer, double zeta) {
  const COmvikApp& a = m_app;
  std::fill(m_sliceBoundaryX, m_sliceBoundaryX + 101, 0.0);
  std::fill(m_sliceTopY, m_sliceTopY + 101, 0.0);
  std::fill(m_sliceBaseY, m_sliceBaseY + 101, 0.0);
  const double x1 = m_wedge2X[0], x2 = m_wedge2X[1], x3 = m_wedge2X[2];
  const double y2 = m_wedge2Y[1];
  const double level = layer >= 0 ? a.m_reinfElevation[layer] : 0.0;
  const double tz = Tan(zeta);
  // The 31 boundaries run from the exit back to the face: 0 to 15 span the active wedge, 15 to 30
  // the base. With x3 = 9 and x2 = 6 the step is 0.2, so boundary 14 is at 6.2 and boundary 15 at
  // 6.
  for (int j = 0; j <= 30; ++j) {
    if (j < 15) {
      m_sliceBoundaryX[j] = x3 - j * (x3 - x2) / 15.0;
      m_sliceBaseY[j] = (m_sliceBoundaryX[j] - x2) * tz + y2;
    } else {
      m_sliceBoundaryX[j] = x2 - (j - 15) * (x2 - x1) / 15.0;
      m_sliceBaseY[j] = level;
    }
  }
  bool ok = true;
  if (Simplified()) {
    for (int j = 0; j <= 30; ++j)
      m_sliceTopY[j] = SimplifiedTop(m_sliceBoundaryX[j], m_wedge2X[0], level);
  } else {
    ok = GeneralTops(0, 30, zeta, false);
  }
  // Negated last, because the base and top heights above are worked out from the positive x.
  // Afterwards the boundaries ascend.
  for (int j = 0; j <= 30; ++j) m_sliceBoundaryX[j] = -m_sliceBoundaryX[j];
  return ok;
}

bool TranslationalRun::SliceThreePartWedge(double zetaL, double xL, double yL, double zetaR,
                                           double xR, double yR) {
  const COmvikApp& a = m_app;
  std::fill(m_sliceBoundaryX, m_sliceBoundaryX + 101, 0.0);
  std::fill(m_sliceTopY, m_sliceTopY + 101, 0.0);
  std::fill(m_sliceBaseY, m_sliceBaseY + 101, 0.0);
  const double* X = m_wedge3X;
  const bool simple = Simplified();
  // Boundaries 0 to 15 cover the right wedge, 15 to 30 the middle and 30 to 45 the left, each cut
  // into 15 equal widths.
  for (int j = 0; j <= 45; ++j) {
    if (j < 15)
      m_sliceBoundaryX[j] = X[2] - j * (X[2] - X[1]) / 15.0;
    else if (j < 30)
      m_sliceBoundaryX[j] = X[1] - (j - 15) * (X[1] - X[0]) / 15.0;
    else
      m_sliceBoundaryX[j] = X[0] - (j - 30) * (X[0] - X[3]) / 15.0;
  }
  double sMid = 0.0;
  if (simple)
    sMid = xR - xL > 0.0 ? (yR - yL) / (xR - xL) : 0.0;
  else
    sMid = std::fabs(xR - xL) >= 0.00001 ? (yR - yL) / (xR - xL) : 89.9999;
  // In simplified geometry the left base follows the chord between corners 3 and 0; a wedge
  // without width gets slope 0 instead of a division by zero.
  const double sPassive = xL - X[3] > 0.0 ? (yL - m_wedge3Y[3]) / (xL - X[3]) : 0.0;
  for (int j = 0; j <= 45; ++j) {
    const double x = m_sliceBoundaryX[j];
    if (j < 15)
      m_sliceBaseY[j] = (x - xR) * Tan(zetaR) + yR;
    else if (j < 30)
      m_sliceBaseY[j] = (x - xL) * sMid + yL;
    else
      m_sliceBaseY[j] = simple ? (x - xL) * sPassive + yL : (x - X[3]) * Tan(zetaL) + m_wedge3Y[3];
  }
  bool ok = true;
  if (simple) {
    const double tanI = m_tanSlope(m_slopeAngle);
    const double xc = m_slopeHeight / tanI;
    for (int j = 0; j <= 45; ++j) {
      const double x = m_sliceBoundaryX[j];
      if (j < 15)
        m_sliceTopY[j] = x < xc ? m_slopeHeight - (xc - x) * tanI : SimplifiedTop(x, 0.0, 0.0);
      else if (x < 0.0)
        m_sliceTopY[j] = x * m_tanToeSlope(m_toeSlopeAngle);
      else
        m_sliceTopY[j] = SimplifiedTop(x, 0.0, 0.0);
    }
  } else {
    ok = GeneralTops(0, 45, zetaR, true);
  }
  for (int j = 0; j <= 45; ++j) m_sliceBoundaryX[j] = -m_sliceBoundaryX[j];
  // Records whether the middle base rises above the ground at one of its boundaries. This does not
  // change the returned value; a caller has to read the flag.
  m_wedgeMiddleOutside = 0;
  for (int j = 15; j <= 30; ++j)
    if (m_sliceTopY[j] < m_sliceBaseY[j]) m_wedgeMiddleOutside = 1;
  (void)a;
  return ok;
}

// Looks along the line from the trial's second point to its third and follows the directions of
// the ground points from that second point. If they drop below the line, rise past it and drop
// again, the result is replaced by FS_NOT_SOLVED. For d = 40, directions 60, 30, 50, 35 do this,
// while 60, 30, 20 leave fs as it was. A trial index outside the store also returns fs unchanged.
double TranslationalRun::ScreenThreePartWedge(int trial, double fs) const {
  const COmvikApp& a = m_app;
  if (trial < 0 || trial >= TRIAL_STORE_SIZE) return fs;
  const double ox = a.m_ds3WedgeX2[trial], oy = a.m_ds3WedgeY2[trial];
  // The floor keeps dy positive, so d stays between 0 and 180 degrees.
  const double dy = std::max(a.m_ds3WedgeY3[trial] - oy, 0.001);
  const double dx = a.m_ds3WedgeX3[trial] - ox;
  const double d = std::atan2(dy, dx) / DEGREES_TO_RADIANS;
  const int n = std::clamp(a.m_gridPointCount, 1, kSlots);
  const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
  const double xt = a.m_gridX[t], yt = a.m_gridY[0][t];
  double dir[kSlots], next[kSlots];
  for (int k = 0; k < n; ++k) {
    dir[k] = FullCircleDirection(a.m_gridX[k] - xt - ox, a.m_gridY[0][k] - yt - oy);
  }
  next[0] = 180.0;
  for (int k = 1; k < n; ++k)
    next[k] = std::fabs(dir[k - 1] - dir[k]) <= 180.0 ? dir[k] : 360.0 - dir[k];
  int first = -1, second = -1, third = -1;
  for (int k = 0; k < n && k <= 148; ++k) {
    if (first < 0) {
      if (dir[k] < d) first = k;
      continue;
    }
    if (k == 0) continue;
    if (dir[k - 1] <= d && d < next[k]) second = k;
    if (next[k] <= d && d < dir[k - 1] && k > first && k > second) third = k;
  }
  return first >= 0 && second >= 0 && third >= 0 ? FS_NOT_SOLVED : fs;
}
