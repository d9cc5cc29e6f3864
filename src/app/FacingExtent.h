// The extent of the facing along the predefined points of the general geometry (the points of
// the common grid, numbered from 1 at the left: point k is grid index k - 1).
//
// The project keeps the extent in three members whose names do not say what they hold; the
// project file keeps them in this order as its items 285 to 287:
//   m_facingToPoint     the first predefined point of the facing ("From Point #")
//   m_facingPointCount  the last one ("to Point #")
//   m_facingFromPoint   the number of ground segments the facing covers (last minus first)
// Every reader and writer goes through GetFacingExtent and SetFacingExtent, which name them by
// meaning.
#pragma once

class COmvikApp;

struct FacingExtent {
  int firstPoint = 1;    // counted from 1
  int lastPoint = 2;     // counted from 1
  int segmentCount = 1;  // the facing covers the segments that start at grid index FirstGridIndex() + k

  int FirstGridIndex() const { return firstPoint - 1; }
};

FacingExtent GetFacingExtent(const COmvikApp& app);
void SetFacingExtent(COmvikApp& app, const FacingExtent& extent);
