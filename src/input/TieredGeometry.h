// A tiered slope as the analyses read it: three soil layers of the general geometry on the
// common grid (reinforced soil under the ground surface, retained soil under the back line of
// the reinforced soil, foundation under the toe level), with the world window of the figures.
#pragma once

class COmvikApp;

constexpr int TIER_TABLE_SIZE = 10;      // tiers a slope may have
constexpr int TIER_POLYLINE_SIZE = 100;  // entries of the working polylines and the merge
constexpr double TIER_UNUSED_X = 99999.1;  // abscissa of an unused polyline entry

// The tiered slope in display units (lengths in m or ft, angles in degrees).
struct TieredGeometryInput {
  int tierCount = 0;  // 1 .. TIER_TABLE_SIZE
  double height[TIER_TABLE_SIZE] = {};
  double faceAngle[TIER_TABLE_SIZE] = {};
  double topOffset[TIER_TABLE_SIZE] = {};
  double backBottom[TIER_TABLE_SIZE] = {};  // dx-b, from the toe of the tier's face
  double backTop[TIER_TABLE_SIZE] = {};     // dx-t, from the tier's crest
  double toeLength = 0;  // Lt, horizontal length of the sloping toe
  double toeAngle = 0;   // alpha
  double toeX = 0, toeY = 0;
  double lengthFactor = 1.0;  // display units per metre
};

// The working polylines relative to the toe: the ground surface F and the back line K, and their
// merge M with the ground elevation N and the back-line elevation P at each merged abscissa.
struct TierPolylines {
  double faceX[TIER_POLYLINE_SIZE], faceY[TIER_POLYLINE_SIZE];
  double backX[TIER_POLYLINE_SIZE], backY[TIER_POLYLINE_SIZE];
  double mergedX[TIER_POLYLINE_SIZE], faceElevation[TIER_POLYLINE_SIZE], backElevation[TIER_POLYLINE_SIZE];
};
// Builds the polylines of 1 .. TIER_TABLE_SIZE tiers (a count outside is held to that range).
void BuildTierPolylines(const TieredGeometryInput& in, TierPolylines& out);

// Rewrites the general geometry of `app` from the tiers: common grid, world window, tier tables,
// layer boundaries and sections (all in metres). A tier count outside 1 .. TIER_TABLE_SIZE
// writes nothing and returns false.
bool ConvertTieredGeometry(COmvikApp& app, const TieredGeometryInput& in);

// After a conversion that moved the toe by (shiftX, shiftY) metres: every input given in absolute
// coordinates of the drawing (the phreatic points, the surcharge limits) moves with the slope, as
// the inputs stored relative to the toe do; the piezometric lines, held at the grid abscissas
// `oldGridX` of the geometry before, are carried onto the new grid; and the phreatic surface in
// use is laid onto the new grid as the water dialog's OK lays it.
void FollowTieredGeometry(COmvikApp& app, double shiftX, double shiftY, const double* oldGridX, int oldCount);
