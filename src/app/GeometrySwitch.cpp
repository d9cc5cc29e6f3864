/*
 * Records the geometry mode, testing the old one before it is overwritten.
 */
#include "app/GeometrySwitch.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

void SetDataGeometryMode(COmvikApp& app, int mode) {
  if (app.m_dataGeometryMode == GEOMETRY_SIMPLIFIED && mode != GEOMETRY_SIMPLIFIED) app.m_useStripLoads = 0;
  app.m_dataGeometryMode = mode;
}
