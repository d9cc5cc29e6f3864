#include "app/GroundEnds.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"

GroundEnds GroundSurfaceEnds(const COmvikApp& app) {
  GroundEnds ends;
  if (app.m_geometryMode == GEOMETRY_SIMPLIFIED) return ends;
  // The section's extent is the ground's own ends: the domain checks and the pictures agree.
  const SectionExtent section = GeneralSectionExtent(app);
  ends.first = section.left;
  ends.last = section.right;
  ends.bounded = true;
  return ends;
}
