// What the three-part search-domain pictures draw over their slope: every trial wedge (bases
// between the two zones' points and the sides from each point to the ground at each Zeta), the
// RED rings of points above the ground along one of their sides, the zones (mesh outlines with
// inner lines, or search lines with a marker on every point), the corner being placed, the RED
// note, the three-part exclusion zone and the facing note.
//
// Points and hits are metres from the toe; `map` puts them on the screen.
#pragma once

#include <functional>
#include <vector>

#include "DC.h"
#include "ui/DomainOverlay.h"
#include "search/ThreePartGround.h"

class COmvikApp;
class SimplifiedSlopePicture;

// The simplified slope under a three-part picture: the ground, the 15-pixel gridlines of the
// frame when shown, the loads, the layers above the toe and the axes.
void DrawThreePartSimpleSlope(CDC& dc, SimplifiedSlopePicture& picture, bool gridlines, double left, double top,
                              double right, double bottom);

struct ThreePartOverlay {
  DomainMapping map;
  bool mesh = true;
  std::vector<ZonePoint> left, right;  // the candidate points
  // The zones' corners (start and end) and, for a mesh, its columns and rows as drawn.
  ZonePoint leftStart, leftEnd, rightStart, rightEnd;
  int leftColumns = 1, leftRows = 1, rightColumns = 1, rightRows = 1;
  std::vector<double> rightZeta, leftDirections;
  bool showAllWedges = false;
  int selectedCorner = 0;
  COLORREF redFill = RGB(0, 0, 0);  // the brush inside a RED ring
  int redWidth = 2;                 // the pen of a RED ring
  // A line of points marks every point; the results mark its two ends only (one for one point).
  bool markEveryLinePoint = true;
  // The ground point of a side: point and direction (degrees) to the hit, all from the toe.
  std::function<RayHit(double x, double y, double angle)> hit;
};

// The trial wedges (only when asked for); true when a RED point was ringed. Each point's fan is
// drawn once, after all bases; a side or base crossing the exclusion zone in use is left out,
// and its point is still ringed when it lies above that side's ground point.
bool DrawThreePartWedges(CDC& dc, const COmvikApp& app, const ThreePartOverlay& o);
// The zones and the marker of the corner being placed.
void DrawThreePartZones(CDC& dc, const ThreePartOverlay& o);
// "Specified RED grid points MAY define inadmissible slip surfaces." (or `note`) in red over a
// dark shadow, at 0.35 of the width and `atHeight` of the height, in a 12-point font; a font
// given in `keepFont` (12-point) is used instead and stays selected afterwards.
void DrawRedPointNote(CDC& dc, double width, double height, double atHeight = 0.7,
                      const char* note = "Specified RED grid points MAY define inadmissible slip surfaces.",
                      CFont* keepFont = nullptr);
// The three-part exclusion zone when in use: its ten slots as a hatched polygon.
void DrawExclusionZone3P(CDC& dc, const DomainMapping& map, const COmvikApp& app);
// "Facing effects are ignored in 3-part analysis." inside the lower left corner of the picture
// (frame fractions `left` and `bottom`), when facing elements are used.
void DrawFacingNote(CDC& dc, const COmvikApp& app, double width, double height, double left, double bottom);
