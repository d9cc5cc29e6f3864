// Steps that the input dialogs' frame drawings and read-outs take alike.
#pragma once

#include "CString.h"
#include "DC.h"
#include "ui/DrawingFrame.h"

// The simplified frame of an input dialog: the crack shows no water line.
inline FrameOptions SimplifiedInputFrameOptions(bool gridlines, double lengthFactor, bool english) {
  return {.showGridlines = gridlines, .crackWaterLine = false, .lengthFactor = lengthFactor, .english = english};
}
// The general frame under a reinforcement layout: the toe labelled, neither piezometric contours
// nor water in the crack.
inline FrameOptions LayoutFrameOptions(bool gridlines) {
  return {.showGridlines = gridlines, .toeLabel = true, .piezometricLines = false, .crackWaterLine = false};
}
// Base, water lines, crack and origin of a simplified frame; false, with nothing drawn, for a
// frame without a scale.
bool DrawSimplifiedGround(SimplifiedFramePainter& frame);

// The read-out of a point through `map` (a general or a simplified mapping).
template <class Mapping>
void ReadoutThrough(const Mapping& map, const FrameView& view, CPoint pt, double lengthFactor, bool english,
                    int decimals, CString& xText, CString& yText) {
  const bool inside = map.Valid() && view.Inside(pt);
  FrameReadout(inside, inside ? map.WorldX(pt.x) : 0, inside ? map.WorldY(pt.y) : 0, lengthFactor, english, decimals,
               xText, yText);
}
