/*
 * Checks whether the limits of a slope analysis search stay on the ground surface, and for the
 * two-part wedge also within the reinforced soil. GroundReachFromToe turns the ends of the ground
 * into distances from the toe, and the checks for each analysis compare their limits with it. Each
 * check stops at the first miss and returns its message, or an empty result when all fits.
 * StoredDomainMiss feeds these checks from the application's stored values, choosing the fields by
 * the stored modes.
 */
#include "app/SearchDomainFit.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/CommonGrid.h"
#include "app/GroundEnds.h"
#include "app/OmvikApp.h"

namespace {

// The finished text converts to a filled DomainMiss, so calling this always reports a miss; a
// fitting domain returns std::nullopt instead.
DomainMiss Miss(const char* analysis, const CString& what) {
  CString text("The search domain of the ");
  text += analysis;
  text += " leaves the slope:\n";
  text += what;
  text += "\n\n(Hint: Click on DEFAULT in the search domain of the ";
  text += analysis;
  text += ", then adjust it as needed.)";
  return text;
}

// Layer entries count from 0 but are shown from 1, so entry 0 reads as layer #1. The interface has
// its own index and must be tested first.
CString EntryName(int entry) {
  return entry == FOUNDATION_INTERFACE ? CString("the interface at toe elevation")
                                       : CString::Formatted("reinforcement layer #%d", entry + 1);
}

constexpr const char* kTranslational = "translational analysis";
constexpr const char* kRotational = "rotational analysis";
constexpr const char* kThreePart = "three-part wedge analysis";
constexpr const char* kExitOff = "The exit points X3 to X4 reach past an end of the ground surface.";
constexpr const char* kStartOff = "The start points X1 to X2 reach past an end of the ground surface.";

}  // namespace

void RecordGeometryChange(COmvikApp& app) { app.m_geometryChangedForSliding = 1; }

// The two limits may come in either order, measured from the same origin as first and last. With
// last at 40, a limit of 40.0015 stays and 40.003 leaves. A ground without bounds is never left.
bool GroundReach::Leaves(double x1, double x2) const {
  // A length typed in feet to two decimals comes back within 0.0015 m of what was shown.
  constexpr double kTyped = 0.002;
  if (!bounded) return false;
  return std::min(x1, x2) < first - kTyped || std::max(x1, x2) > last + kTyped;
}

// std::clamp requires first to be no greater than last whenever the reach is bounded.
double GroundReach::Onto(double x) const { return bounded ? std::clamp(x, first, last) : x; }

// Takes an abscissa in display units, with toeX in metres in the same axis, and moves it to the
// nearest end if it lies off the ground. With factor 1, toeX 10 and a reach of -10 to 30, a shown
// 45 is 35 from the toe, is cut to 30 and returns as 40.
double ShownXOntoGround(const COmvikApp& app, double shown, double toeX, double lengthFactor) {
  const double x = shown / lengthFactor - toeX;
  const double onto = GroundReachFromToe(app).Onto(x);
  // A value already on the ground goes back exactly as given, since converting it to metres and
  // back could change its last digits.
  return onto == x ? shown : (onto + toeX) * lengthFactor;
}

GroundReach GroundReachFromToe(const COmvikApp& app) {
  GroundReach reach;
  const GroundEnds ends = GroundSurfaceEnds(app);
  if (!ends.bounded) return reach;
  const int count = std::clamp(app.m_gridPointCount, 1, GRID_SLOTS);
  // Subtracting the toe's abscissa makes the reach relative: ends at 5 and 60 with the toe at 15
  // give -10 and 45.
  const double toe = app.m_gridX[std::clamp(app.m_toeGridIndex, 0, count - 1)];
  reach.first = ends.first - toe;
  reach.last = ends.last - toe;
  reach.bounded = true;
  return reach;
}

// Both arrays are indexed by layer and also by FOUNDATION_INTERFACE, so they must hold that slot
// too. Layers are checked in index order and the interface last, which decides the miss reported
// when there are several.
DomainMiss TwoPartDomainMiss(const COmvikApp& app, const double* x1, const double* x2) {
  const bool simplified = app.m_geometryMode == GEOMETRY_SIMPLIFIED;
  const GroundReach reach = GroundReachFromToe(app);
  const int layers = std::clamp(app.m_numReinfLayers, 0, 100);
  double longest = 0;
  for (int i = 0; i < layers; ++i) longest = std::max(longest, app.m_reinfLength[i]);
  auto check = [&](int e, double front, double rear) -> DomainMiss {
    // The negated comparison also rejects NaN, and a first point exactly at the front counts as in
    // front of the slope.
    if (!(x1[e] > front))
      return Miss(kTranslational, "The trial points of " + EntryName(e) + " begin in front of the slope.");
    // The dialog takes X2 at the rear end in display units; its metres may lie an ulp beyond.
    if (simplified && x2[e] > rear + 1e-9)
      return Miss(kTranslational, "The trial points of " + EntryName(e) + " end beyond the reinforced soil.");
    if (reach.Leaves(x1[e], x2[e]))
      return Miss(kTranslational,
                  "The trial points of " + EntryName(e) + " reach past the end of the ground surface.");
    return std::nullopt;
  };
  for (int i = 0; i < layers; ++i) {
    const double front = simplified ? app.m_reinfFrontXSimple[i] : app.m_reinfFrontX[i];
    if (DomainMiss miss = check(i, front, front + app.m_reinfLength[i])) return miss;
  }
  // The interface starts at the toe and may reach as far as the longest layer; that rear limit
  // counts only in simplified geometry.
  return check(FOUNDATION_INTERFACE, 0.0, longest);
}

namespace {

// The first considered cluster of abscissas (clusters 1, 3 and 5, their limits at `limitIndex` in
// `limits`, absolute metres) that reaches past an end of the ground, 1-based; 0 for none. The
// clusters of elevations find their points on the ground.
int ClusterOffGround(const COmvikApp& app, const GroundReach& reach, const int* used, const double* limits,
                     const int (&limitIndex)[3]) {
  if (!reach.bounded) return 0;
  const int count = std::clamp(app.m_gridPointCount, 1, GRID_SLOTS);
  const double toe = app.m_gridX[std::clamp(app.m_toeGridIndex, 0, count - 1)];
  for (int c = 0; c < 3; ++c) {
    // Used flags sit at 0, 2 and 4 for clusters 1, 3 and 5, hence the k + 1 returned.
    const int k = 2 * c;
    const int at = limitIndex[c];
    // Each cluster's two limits are neighbours in the array. They are absolute, so the toe is
    // taken off before they meet the relative reach.
    if (used[k] == 1 && reach.Leaves(limits[at] - toe, limits[at + 1] - toe)) return k + 1;
  }
  return 0;
}

DomainMiss ClusterMiss(int cluster, const char* points) {
  return Miss(kRotational, CString::Formatted("The %s points of cluster %d reach past an end of the ground surface.",
                                              points, cluster));
}

}  // namespace

DomainMiss RotationalDomainMiss(const COmvikApp& app, bool exitByClusters, double exitFrom, double exitTo,
                                double startFrom, double startTo) {
  const GroundReach reach = GroundReachFromToe(app);
  if (exitByClusters) {
    // Exit limits of the three clusters lie two slots apart; the start limits in TopDownDomainMiss
    // lie four apart.
    if (const int c = ClusterOffGround(app, reach, app.m_exitClusterUsed, app.m_exitClusterLimit, {0, 2, 4}))
      return ClusterMiss(c, "exit");
  } else if (reach.Leaves(exitFrom, exitTo)) {
    return Miss(kRotational, kExitOff);
  }
  // The start range is checked in both exit modes, but an exit miss is reported first.
  if (reach.Leaves(startFrom, startTo)) return Miss(kRotational, kStartOff);
  return std::nullopt;
}

DomainMiss TopDownDomainMiss(const COmvikApp& app, bool startByClusters, double startFrom, double startTo) {
  const GroundReach reach = GroundReachFromToe(app);
  if (startByClusters) {
    if (const int c = ClusterOffGround(app, reach, app.m_entryClusterUsed, app.m_entryClusterLimit, {0, 4, 8}))
      return ClusterMiss(c, "start");
    // With clusters chosen, the X1 to X2 range plays no part, so its values are not checked.
    return std::nullopt;
  }
  if (reach.Leaves(startFrom, startTo)) return Miss(kRotational, kStartOff);
  return std::nullopt;
}

// All four limits are distances from the toe in metres, as the reach is. The left pair is reported
// before the right.
DomainMiss ThreePartDomainMiss(const COmvikApp& app, double leftXs, double leftXe, double rightXs, double rightXe) {
  const GroundReach reach = GroundReachFromToe(app);
  if (reach.Leaves(leftXs, leftXe))
    return Miss(kThreePart,
                "The passive and central wedge intersection reaches past an end of the ground surface.");
  if (reach.Leaves(rightXs, rightXe))
    return Miss(kThreePart, "The active and central wedge intersection reaches past an end of the ground surface.");
  return std::nullopt;
}

DomainMiss StoredDomainMiss(const COmvikApp& a, SearchedDomain domain) {
  switch (domain) {
    case SearchedDomain::Rotational:
      // Top-down mode is tested first because it has no exit limits to check, only start points.
      if (a.m_topDownMode == ANALYSIS_BASELINE_TOP_DOWN)
        return TopDownDomainMiss(a, a.m_topDownStartMode != START_RANGE_X1_X2, a.m_circleStartFrom,
                                 a.m_circleStartTo);
      return RotationalDomainMiss(a, a.m_circleExitMode == EXIT_OTHER_POINTS, a.m_circleExitFrom, a.m_circleExitTo,
                                  a.m_circleStartFrom, a.m_circleStartTo);
    case SearchedDomain::TwoPart:
      // Each geometry keeps its own trial arrays, and TwoPartDomainMiss reads the same mode again
      // to pick the matching layer fronts.
      return a.m_geometryMode == GEOMETRY_SIMPLIFIED ? TwoPartDomainMiss(a, a.m_dsTrialX1, a.m_dsTrialX2)
                                                     : TwoPartDomainMiss(a, a.m_dsTrialX1General, a.m_dsTrialX2General);
    case SearchedDomain::ThreePart:
      if (a.m_wedge3DomainKind == WEDGE3_DOMAIN_MESH)
        return ThreePartDomainMiss(a, a.m_wedge3MeshLeftXs, a.m_wedge3MeshLeftXe, a.m_wedge3MeshRightXs,
                                   a.m_wedge3MeshRightXe);
      return ThreePartDomainMiss(a, a.m_wedge3LineLeftXs, a.m_wedge3LineLeftXe, a.m_wedge3LineRightXs,
                                 a.m_wedge3LineRightXe);
  }
  // Every case above returns, so only a value outside them arrives here, and it reports no miss.
  return std::nullopt;
}
