/*
 * Answers elevation and abscissa queries on the ground surface and places the cluster points on
 * it. The simplified ground works by formula from the toe, the general ground by a search along a
 * copy of the grid that Make must fill first. The table functions read the stored cluster limits
 * into a ClusterDefinition and pass the ground's lookups to FillClusterPoints. The Top-Down layout
 * uses the same definitions but writes start abscissas relative to the toe.
 */
#include "ui/DomainGround.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

double TanDeg(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

}  // namespace

// --- Simplified ground -------------------------------------------------------------------------

SimplifiedDomainGround SimplifiedDomainGround::FromApp(const COmvikApp& app) {
  SimplifiedDomainGround g;
  TakeCappedSlope(g, app);
  return g;
}

// Walks the profile from left to right: toe slope, face, flat crest, backslope, then level ground.
// With H = 6, a 45 degree face, A = 2, B = 10 and a 10 degree backslope, the face ends at x = 6
// and the crest at 8, so x = 10 gives 6 + 2 * tan 10 = 6.35.
double SimplifiedDomainGround::ElevationAt(double x) const {
  const double h = slopeHeight;
  const double f = h / TanDeg(slopeAngle);
  if (x <= 0.0) return x * TanDeg(toeSlopeAngle);
  if (x < f) return x * TanDeg(slopeAngle);
  if (x < f + crestWidthA) return h;
  if (x < f + crestWidthA + crestWidthB) return h + (x - f - crestWidthA) * TanDeg(backslopeAngle);
  return h + crestWidthB * TanDeg(backslopeAngle);
}

double SimplifiedDomainGround::ElevationAtStart(double x) const {
  const double f = slopeHeight / TanDeg(slopeAngle);
  // FromApp caps a vertical face at exactly this angle, which leaves it a tiny width. Without this
  // case, a start point inside that width would get an elevation somewhere between 0 and H.
  if (x > 0.0 && x < f && slopeAngle >= 89.99999) return slopeHeight;
  return ElevationAt(x);
}

double SimplifiedDomainGround::XAtElevation(double y) const {
  const double h = slopeHeight;
  const double top = h + crestWidthB * TanDeg(backslopeAngle);
  if (y <= 0.0) {
    // A toe slope that does not fall away in front of the toe never reaches an elevation below
    // it; the toe is then the nearest ground point, not a point thousands of metres away.
    if (y < 0.0 && !(TanDeg(toeSlopeAngle) > 0.0)) return 0.0;
    // The extra 0.001 degree keeps the divisor off zero on a level toe slope, where y = 0 then
    // gives 0. With a 10 degree toe slope, y = -1 gives about -5.67, in front of the toe.
    const double t = TanDeg(toeSlopeAngle + 0.001);
    return t > 0.0 ? y / t : 0.0;
  }
  if (y < h) return y / TanDeg(slopeAngle);
  // Reached only when the backslope rises above H. An elevation equal to H then gives the back
  // edge of the flat crest, not the top of the face.
  if (y < top) return h / TanDeg(slopeAngle) + crestWidthA + (y - h) / TanDeg(backslopeAngle + 0.001);
  return 0.0;
}

// --- General ground ------------------------------------------------------------------------------

void GeneralDomainGround::Make(const COmvikApp& app) {
  // The point count is settled first because the toe index is limited by it.
  count = std::clamp(app.m_gridPointCount, 1, kMaxPoints);
  toe = std::clamp(app.m_toeGridIndex, 0, count - 1);
  layers = std::clamp(app.m_numSoilLayers, 1, 25);
  for (int i = 0; i < count; ++i) x[i] = app.m_gridX[i];
  // The searches read the point after the last grid point, and these entries give them a segment
  // there. With 10 grid points ending at 50, the added points lie at 1060 to 1064.
  for (int k = count; k < count + 5; ++k) x[k] = app.m_gridX[count - 1] + k + 1000.0;
  for (int b = 0; b < layers; ++b) {
    for (int i = 0; i < count; ++i) y[b][i] = app.m_gridY[b][i];
    // Repeating the last elevation makes the ground level beyond the grid.
    for (int k = count; k < count + 5; ++k) y[b][k] = app.m_gridY[b][count - 1];
  }
}

namespace {

// Interpolates linearly between points i and i + 1. For the points 0,0 and 4,2, an abscissa of 1
// gives d = -4 and an elevation of 0.5.
double ElevationOnSegment(const double* x, const double* y, int i, double at) {
  double d = x[i] - x[i + 1];
  // Keeps the divisor off zero where two grid points share an abscissa.
  if (std::fabs(d) < 0.0001) d = 0.0001;
  return y[i] - (y[i] - y[i + 1]) * (x[i] - at) / d;
}

}  // namespace

double GeneralDomainGround::ElevationAtStart(double at) const {
  // The left end of a segment is excluded and the right end included, so a grid point shared by
  // two segments is read from the left one.
  for (int i = toe; i < count; ++i)
    if (x[i] < at && at <= x[i + 1]) return ElevationOnSegment(x, y[0], i, at);
  return y[0][count - 1];
}

double GeneralDomainGround::ElevationAt(double at) const {
  for (int i = 0; i < count; ++i)
    if (x[i] < at && at <= x[i + 1]) return ElevationOnSegment(x, y[0], i, at);
  // An abscissa equal to the first grid point matches no segment, and this fallback gives its
  // elevation.
  return y[0][0];
}

double GeneralDomainGround::XAtElevation(double elevation) const {
  const double* g = y[0];
  for (int i = 0; i < count; ++i) {
    // Level and falling segments cannot match, so the elevation difference used as a divisor below
    // is not zero. On a segment from 0,0 to 4,2, elevation 1 gives abscissa 2.
    if (g[i] < elevation && elevation <= g[i + 1]) {
      double d = x[i] - x[i + 1];
      if (std::fabs(d) < 0.0001) d = 0.00001;
      return x[i] - d * (g[i] - elevation) / (g[i] - g[i + 1]);
    }
  }
  return x[0];
}

// --- Clusters ------------------------------------------------------------------------------------

ClusterDefinition ClusterDefinition::Exit(const COmvikApp& app) {
  // Stored limits: X3 X4 (1), X7 X8 (3), X11 X12 (5), Y5 Y6 (2), Y9 Y10 (4).
  static const int kFirst[5] = {0, 6, 2, 8, 4};
  ClusterDefinition d;
  for (int k = 0; k < 5; ++k) {
    d.used[k] = app.m_exitClusterUsed[k];
    d.size[k] = app.m_exitClusterSize[k];
    // The stored array holds the three abscissa pairs first and the two elevation pairs after
    // them. The index table restores cluster order: the second cluster reads entries 6 and 7.
    d.first[k] = app.m_exitClusterLimit[kFirst[k]];
    d.second[k] = app.m_exitClusterLimit[kFirst[k] + 1];
  }
  return d;
}

ClusterDefinition ClusterDefinition::Entry(const COmvikApp& app) {
  ClusterDefinition d;
  for (int k = 0; k < 5; ++k) {
    d.used[k] = app.m_entryClusterUsed[k];
    d.size[k] = app.m_entryClusterSize[k];
    // Entry limits are already stored in cluster order, so the fourth cluster simply reads entries
    // 6 and 7.
    d.first[k] = app.m_entryClusterLimit[2 * k];
    d.second[k] = app.m_entryClusterLimit[2 * k + 1];
  }
  return d;
}

void ComputeExitClusterTable(COmvikApp& app) {
  if (app.m_exitClusterPointCount < 1) return;
  const ClusterDefinition def = ClusterDefinition::Exit(app);
  if (app.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    const SimplifiedDomainGround g = SimplifiedDomainGround::FromApp(app);
    // The table is overwritten from index 0; entries beyond the new points keep their old values.
    FillClusterPoints(
        def, [&](double x) { return g.ElevationAt(x); }, [&](double y) { return g.XAtElevation(y); },
        app.m_clusterPointX, app.m_clusterPointY);
  } else {
    GeneralDomainGround g;
    g.Make(app);
    FillClusterPoints(
        def, [&](double x) { return g.ElevationAt(x); }, [&](double y) { return g.XAtElevation(y); },
        app.m_clusterPointX, app.m_clusterPointY);
  }
}

void ComputeEntryClusterTable(COmvikApp& app) {
  if (app.m_entryClusterPointCount < 1) return;
  // Entry clusters use the general grid whatever the geometry mode is, so the grid must be filled
  // before this call.
  GeneralDomainGround g;
  g.Make(app);
  FillClusterPoints(
      ClusterDefinition::Entry(app), [&](double x) { return g.ElevationAt(x); },
      [&](double y) { return g.XAtElevation(y); }, app.m_clusterPointX, app.m_clusterPointY);
}

// Works in display units for the picture and converts back to metres for the start table, so f
// must not be zero.
TopDownClusterLayout LayOutTopDownStartPoints(COmvikApp& app, const GeneralDomainGround& ground, double f) {
  TopDownClusterLayout out;
  const ClusterDefinition def = ClusterDefinition::Entry(app);
  const double toeX = ground.ToeX() * f;
  for (int k = 0; k < 5; ++k) {
    if (def.used[k] != 1) continue;
    double a = def.first[k] * f, b = def.second[k] * f;
    if (ClusterDefinition::Vertical(k)) {
      // Elevation limits are looked up in metres, as the ground stores them, and only the
      // resulting abscissa is scaled.
      a = ground.XAtElevation(def.first[k]) * f;
      b = ground.XAtElevation(def.second[k]) * f;
    }
    // The first considered cluster sets both extremes, so their zero defaults do not count as
    // ends.
    if (!out.anyCluster) {
      out.lowest = std::min(a, b);
      out.highest = std::max(a, b);
    }
    out.anyCluster = true;
    out.lastFrom = a;
    out.lastTo = b;
    out.lowest = std::min({out.lowest, a, b});
    out.highest = std::max({out.highest, a, b});
    const int n = def.size[k];
    // A single point has no interval to divide and lies at a. With a = 20, b = 40 and n = 5, the
    // spacing is 5.
    const double s = n == 1 ? b - a : (b - a) / (n - 1);
    // The start table holds 50 abscissas: further points are neither stored nor drawn.
    for (int p = 0; p < n && out.points < 50; ++p) {
      out.displayX[out.points] = a + p * s;
      // Removes the toe offset and the display factor. With f = 2, the toe at 4 m and a = 20, the
      // second point shows at 25 and is stored as (20 - 8 + 5) / 2 = 8.5 m.
      app.m_topDownStartX[out.points] = (a - toeX + p * s) / f;
      ++out.points;
    }
  }
  return out;
}
