/*
 * Copies the facing extent between the project's members and FacingExtent unchecked; the caller
 * keeps segmentCount in step with the two points.
 */
#include "app/FacingExtent.h"

#include "app/OmvikApp.h"

FacingExtent GetFacingExtent(const COmvikApp& app) {
  FacingExtent e;
  e.firstPoint = app.m_facingToPoint;
  e.lastPoint = app.m_facingPointCount;
  e.segmentCount = app.m_facingFromPoint;
  return e;
}

void SetFacingExtent(COmvikApp& app, const FacingExtent& extent) {
  app.m_facingToPoint = extent.firstPoint;
  app.m_facingPointCount = extent.lastPoint;
  app.m_facingFromPoint = extent.segmentCount;
}
