/*
 * Gives the metallic dialog of one type a caption that names the geometry in use; the rest is
 * inherited.
 */
#include "input/ModifyDesignParamMetalSingle.h"

const char* CModifyDesignParamMetalSingle::CaptionText() const {
  return InteractionCaptionByGeometry("Interaction Parameters -- Analysis -- Simplified Geometry",
                                      "Interaction Parameters -- Analysis -- General Geometry",
                                      "Interaction Parameters -- Analysis -- Tiered Geometry");
}
