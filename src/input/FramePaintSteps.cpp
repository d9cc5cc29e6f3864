/*
 * Draws a simplified ground in fixed order, or nothing without a scale.
 */
#include "input/FramePaintSteps.h"

bool DrawSimplifiedGround(SimplifiedFramePainter& frame) {
  if (!frame.Valid()) return false;
  frame.DrawBase();
  frame.DrawWaterLines();
  frame.DrawCrack();
  frame.DrawOrigin();
  return true;
}
