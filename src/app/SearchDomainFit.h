// Whether the search domain of an analysis reaches the slope of the current geometry. A domain is
// kept relative to the toe, so it follows a toe that moves; but a geometry that changes its extent
// (an import, a shorter slope, another reinforcement layout) can leave a stored domain whose trial
// points lie in the air in front of the face or past the end of the ground, and a search there
// reports a factor of safety of no surface near the slope. The domain dialogs' OK and every RUN
// ask the same routine of their analysis, and refuse with its text, which names DEFAULT.
//
// Lengths are metres measured from the toe (x into the slope), as the project stores them.
#pragma once

#include <optional>

#include "CString.h"

class COmvikApp;

// What every OK of a geometry dialog records beyond the geometry itself, and an import with
// it: the translational search-domain dialogs then ask for their DEFAULT domain.
void RecordGeometryChange(COmvikApp& app);

// The ends of the ground (GroundSurfaceEnds) from the toe. The simplified slope goes on level both
// ways, so there every abscissa is on the ground.
struct GroundReach {
  double first = 0, last = 0;
  bool bounded = false;
  // A range x1..x2 (either order) with a point off the ground: beyond an end by more than the
  // rounding of a length typed in display units.
  bool Leaves(double x1, double x2) const;
  // x, or the end of the ground it lies beyond.
  double Onto(double x) const;
};
GroundReach GroundReachFromToe(const COmvikApp& app);
// What DEFAULT offers, kept on the ground: an abscissa shown in display units (`lengthFactor`
// times metres, absolute, the toe at `toeX` metres) beyond an end of the ground moves onto that
// end; one on the ground stays exactly as shown.
double ShownXOntoGround(const COmvikApp& app, double shown, double toeX, double lengthFactor);

// The message when a domain misses the slope: what misses, and the hint to DEFAULT.
using DomainMiss = std::optional<CString>;

// Two-part wedges: entries 0 .. m_numReinfLayers - 1 and FOUNDATION_INTERFACE of x1 and x2 (101
// entries each). An entry misses when its first point is not beyond its layer's front end (the
// toe for the foundation interface) or, simplified geometry, its last point lies beyond the
// layer's rear end (the longest layer for the foundation interface), or, general and tiered
// geometry, its range reaches past an end of the ground.
DomainMiss TwoPartDomainMiss(const COmvikApp& app, const double* x1, const double* x2);
// Rotational circles: the range of exit points (with `exitByClusters`, the stored exit clusters
// given by abscissas) and the range of start points, each wholly on the ground.
DomainMiss RotationalDomainMiss(const COmvikApp& app, bool exitByClusters, double exitFrom, double exitTo,
                                double startFrom, double startTo);
// Top-Down circles: the range of start points (with `startByClusters`, the stored entry clusters
// given by abscissas).
DomainMiss TopDownDomainMiss(const COmvikApp& app, bool startByClusters, double startFrom, double startTo);
// Three-part wedges: the abscissas of the left and the right zone.
DomainMiss ThreePartDomainMiss(const COmvikApp& app, double leftXs, double leftXe, double rightXs, double rightXe);

// The stored domain that a RUN of the analysis searches: the rotational one (the Top-Down one
// in the Top-Down mode), the two-part one, or the three-part block of the chosen kind.
enum class SearchedDomain { Rotational, TwoPart, ThreePart };
DomainMiss StoredDomainMiss(const COmvikApp& app, SearchedDomain domain);
