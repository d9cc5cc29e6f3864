#include "input/TieredGeometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/AppConstants.h"
#include "app/CommonGrid.h"
#include "app/GeometrySwitch.h"
#include "app/OmvikApp.h"
#include "app/WaterSurface.h"

namespace {

constexpr double kUnusedFrom = 99999.0;  // any abscissa from here on counts as unused

bool Unused(double x) { return x >= kUnusedFrom; }

// Elevation at x on the segment from (x1, y1) to (x2, y2); the first point's elevation when the
// segment has no width or its second point is unused.
double Interpolate(double x1, double y1, double x2, double y2, double x) {
  if (std::fabs(x2 - x1) < 0.00001 || Unused(x2)) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// The first entry, in polyline order, not yet consumed whose abscissa is at least `from`.
int FirstFrom(const double* xs, const bool* consumed, double from) {
  for (int i = 0; i < TIER_POLYLINE_SIZE; ++i)
    if (!consumed[i] && xs[i] >= from) return i;
  return -1;
}

}  // namespace

void BuildTierPolylines(const TieredGeometryInput& in, TierPolylines& out) {
  const int tiers = std::clamp(in.tierCount, 1, TIER_TABLE_SIZE);
  for (int i = 0; i < TIER_POLYLINE_SIZE; ++i) {
    out.faceX[i] = out.backX[i] = TIER_UNUSED_X;
    out.faceY[i] = out.backY[i] = 0;
  }

  // Ground surface from 5 units left of the toe over every face and bench.
  out.faceX[0] = -5;
  out.faceX[1] = 0;
  for (int t = 0; t < tiers; ++t) {
    const double run =
        in.faceAngle[t] > 89.999 ? 0.00001 : in.height[t] / std::tan(in.faceAngle[t] * DEGREES_TO_RADIANS);
    out.faceX[2 * t + 2] = out.faceX[2 * t + 1] + run;
    out.faceY[2 * t + 2] = out.faceY[2 * t + 1] + in.height[t];
    out.faceX[2 * t + 3] = out.faceX[2 * t + 2] + in.topOffset[t];
    out.faceY[2 * t + 3] = out.faceY[2 * t + 2];
  }

  // Back line: dx-t from each crest, dx-b of the next tier from that tier's toe.
  out.backX[0] = 0;
  out.backX[1] = in.backBottom[0];
  for (int t = 0; t < tiers; ++t) {
    out.backX[2 * t + 2] = out.faceX[2 * t + 2] + in.backTop[t];
    out.backY[2 * t + 2] = out.backY[2 * t + 1] + in.height[t];
    if (t + 1 < tiers) {
      out.backX[2 * t + 3] = out.faceX[2 * t + 3] + in.backBottom[t + 1];
    } else {
      out.backX[2 * t + 3] = out.backX[2 * t + 2];
    }
    out.backY[2 * t + 3] = out.backY[2 * t + 2];
  }

  // Merge of the abscissas; F0 and K0 are consumed from the start. A tie goes to the face.
  bool faceUsed[TIER_POLYLINE_SIZE] = {}, backUsed[TIER_POLYLINE_SIZE] = {};
  faceUsed[0] = backUsed[0] = true;
  out.mergedX[0] = -5;
  out.faceElevation[0] = out.backElevation[0] = 0;
  for (int j = 1; j < TIER_POLYLINE_SIZE; ++j) {
    const double from = out.mergedX[j - 1];
    // Unused entries (99999.1) are never consumed all, so both searches find an entry.
    const int a = FirstFrom(out.faceX, faceUsed, from);
    const int k = FirstFrom(out.backX, backUsed, from);
    if (a < 1 || k < 1) {  // cannot happen with at most 99 takes; keeps the indexes in range
      out.mergedX[j] = TIER_UNUSED_X;
    } else if (out.backX[k] >= out.faceX[a]) {
      out.mergedX[j] = out.faceX[a];
      out.faceElevation[j] = out.faceY[a];
      out.backElevation[j] = Interpolate(out.backX[k - 1], out.backY[k - 1], out.backX[k], out.backY[k], out.mergedX[j]);
      faceUsed[a] = true;
    } else {
      out.mergedX[j] = out.backX[k];
      out.backElevation[j] = out.backY[k];
      out.faceElevation[j] = Interpolate(out.faceX[a - 1], out.faceY[a - 1], out.faceX[a], out.faceY[a], out.mergedX[j]);
      backUsed[k] = true;
    }
    if (Unused(out.mergedX[j])) {
      out.faceElevation[j] = out.faceElevation[j - 1];
      out.backElevation[j] = out.backElevation[j - 1];
    }
  }
}

bool ConvertTieredGeometry(COmvikApp& app, const TieredGeometryInput& in) {
  const int tiers = in.tierCount;
  if (tiers < 1 || tiers > TIER_TABLE_SIZE) return false;
  const double L = in.lengthFactor;

  TierPolylines poly;
  BuildTierPolylines(in, poly);

  app.m_toeSlopeAngle = in.toeAngle;
  app.m_toeGridIndex = 1;
  app.m_numSoilLayers = 3;
  app.m_numTiers = tiers;
  app.m_slopingToeLength = in.toeLength / L;
  app.m_numProfileLayers = 3;

  // Grid index 0 is the far end of the sloping toe; a positive angle makes the ground fall away.
  for (double& x : app.m_gridX) x = 1000000;
  app.m_gridPointCount = 4 * tiers + 2;
  app.m_gridX[0] = (in.toeX - in.toeLength) / L;
  const double toeEnd = (in.toeY - in.toeLength * std::tan(std::min(in.toeAngle, 89.999) * DEGREES_TO_RADIANS)) / L;
  app.m_gridY[0][0] = app.m_gridY[1][0] = app.m_gridY[2][0] = toeEnd;

  // World window of the figures, in proportion 3 : 5.
  double total = 0;
  for (int t = 0; t < tiers; ++t) total += in.height[t];
  total /= L;
  app.m_frameUpperY = in.toeY / L + 2 * total;
  app.m_frameLowerY = in.toeY / L - total;
  app.m_frameLeftX = in.toeX / L - total;
  app.m_frameRightX = (app.m_frameUpperY - app.m_frameLowerY) * 1.6666666666666667 + app.m_frameLeftX;

  for (int j = 1; j < TIER_POLYLINE_SIZE; ++j) {
    app.m_gridX[j] = Unused(poly.mergedX[j]) ? app.m_gridX[j - 1] + 10 : (poly.mergedX[j] + in.toeX) / L;
    app.m_gridY[0][j] = (poly.faceElevation[j] + in.toeY) / L;
    app.m_gridY[1][j] = (poly.backElevation[j] + in.toeY) / L;
    app.m_gridY[2][j] = in.toeY / L;
  }
  // Boundaries 3 to 9 lie 1 to 7 m below the toe level.
  for (int j = 0; j < TIER_POLYLINE_SIZE; ++j)
    for (int l = 3; l <= 9; ++l) app.m_gridY[l][j] = app.m_gridY[l - 1][j] - 1;

  for (int t = 0; t < tiers; ++t) {
    app.m_tierHeight[t] = in.height[t] / L;
    app.m_tierSlope[t] = in.faceAngle[t];
    app.m_tierTopOffset[t] = in.topOffset[t] / L;
    app.m_tierBackBottom[t] = in.backBottom[t] / L;
    app.m_tierBackTop[t] = in.backTop[t] / L;
  }
  SetDataGeometryMode(app, GEOMETRY_TIERED);
  app.m_toePointIndex = app.m_toeGridIndex;

  for (int l = 0; l < 10; ++l) {
    app.m_layerPointCount[l] = app.m_gridPointCount;
    for (int n = 0; n < 105; ++n) {
      app.m_layerBoundaryX[l][n] = app.m_gridX[n];
      app.m_layerBoundaryY[l][n] = app.m_gridY[l][n];
    }
  }
  app.m_sectionToeIndex = app.m_toeGridIndex;
  app.m_sectionCount = app.m_gridPointCount;
  for (int p = 0; p < 150; ++p) {
    app.m_sectionX[p] = app.m_gridX[p];
    for (int l = 0; l < 10; ++l) app.m_sectionY[l][p] = app.m_gridY[l][p];
  }
  return true;
}

void FollowTieredGeometry(COmvikApp& app, double shiftX, double shiftY, const double* oldGridX, int oldCount) {
  // A toe typed back as it was shown moves nothing.
  constexpr double kStill = 1e-6;
  if (std::fabs(shiftX) < kStill) shiftX = 0;
  if (std::fabs(shiftY) < kStill) shiftY = 0;
  if (shiftX != 0 || shiftY != 0) {
    for (int i = 0; i < static_cast<int>(std::size(app.m_phreaticX)); ++i) {
      app.m_phreaticX[i] += shiftX;
      app.m_phreaticY[i] += shiftY;
    }
    for (int z = 0; z < static_cast<int>(std::size(app.m_surchargeStartX)); ++z) {
      app.m_surchargeStartX[z] += shiftX;
      app.m_surchargeEndX[z] += shiftX;
    }
  }
  ReinterpolatePiezometricLines(app, oldGridX, oldCount, shiftX, shiftY);
  if (app.m_waterOption == WATER_PHREATIC && app.m_phreaticDefined == 1)
    BuildCommonGrid(app, PhreaticGridRule(app));
}
