// The facing units as every picture of the slope draws them: stacked blocks or a panel outline
// along one stretch of the face, and the walk along the facing's segments of the general geometry
// with its removal segments.
//
// Screen ordinates grow downwards; a face point is given on the screen, its rise in metres. The
// units lie on the side of smaller x of the face (outside the slope); with the NCMA design code
// they lie on the other side.
#pragma once

#include "DC.h"
#include "ui/GroundMarks.h"

class COmvikApp;

struct FacingUnitStyle {
  int facingType = 0;    // FACING_BLOCKS, anything else is drawn as panels
  double unitDepth = 0;  // Wu, m
  double unitHeight = 0; // Hu, m
  int designCode = 0;    // m_designCode
  double scale = 0;      // pixels per metre
  // How a picture draws them: the width of the black outline pen, whether a rise goes up the
  // device (the report's twips) rather than down (screens), whether each block is outlined as a
  // closed line before it is hatched, and whether a removal pair that would send the walk back
  // ends the walk instead of being passed over.
  int penWidth = 1;
  bool yUp = false;
  bool outlineFirst = false;
  bool backwardRemovalEnds = false;

  // The facing of the project (type, Wu, Hu, design code) at `scale`.
  static FacingUnitStyle Of(const COmvikApp& app, double scale);
  // The units' depth on the screen, towards smaller x (negative for NCMA).
  double DepthPx() const;
};

// The units between the lower face point (x1, y1) and the upper one (x2, y2), the face rising
// `rise` metres between them. Blocks: ΔY / Hu whole units stacked from the lower point, each set
// back by the batter of the face, and one unit cut to the rest when it exceeds 0.0001 m; a face
// that does not rise, or a unit without height, gets no block. Panels: one outline along the
// face. Black 1-pixel pen; blocks hatched in the facing colour on a transparent background. What
// was selected before is selected again.
void DrawFacingUnits(CDC& dc, const FacingUnitStyle& style, double x1, double y1, double x2, double y2, double rise);

// The facing along the ground from predefined point `firstPoint` (counted from 1) over
// `segmentCount` segments. Segment q joins grid indices p = firstPoint - 1 + q and p + 1; a
// segment off the ground copy is not drawn. With blocks, a removal pair (grid indices, -1 unused)
// makes the walk jump from the segment that ends at the pair's first point to the segment that
// starts at its last point; a pair never sends the walk back. Panels ignore the pairs.
void DrawFacingAlongGround(CDC& dc, const FacingUnitStyle& style, const GroundView& ground, int firstPoint,
                           int segmentCount, const int (&removalFrom)[9], const int (&removalTo)[9]);
// The project's facing (units, extent and removal segments) along the ground.
void DrawProjectFacing(CDC& dc, const COmvikApp& app, const GroundView& ground);
// The same in a picture's own `style` (its type, Wu, Hu and design code taken from the project).
void DrawProjectFacing(CDC& dc, const COmvikApp& app, const GroundView& ground, const FacingUnitStyle& style);
