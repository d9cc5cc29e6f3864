/*
 * Supplies the geosynthetic rows, caption and defaults to the interaction parameter dialog. The
 * constructor ties four fields per type to their ranges and project arrays, and the template and
 * type count come from the derived class.
 */
#include "input/ModifyDesignParamGeoMulti.h"

#include "app/InputRanges.h"
#include "input/InputDialogCommon.h"

CGeoInteractionParamDialog::CGeoInteractionParamDialog(UINT templateId, int typeCount, CWnd* parent)
    : CInteractionParamDialog(templateId, typeCount,
                              {{1106, input_range::kSlidingFriction, theApp.m_geoSlidingFrictionCoef},
                               {1142, input_range::kSlidingAdhesion, theApp.m_geoSlidingAdhesionCoef},
                               {1101, input_range::kGeoPulloutFactor, theApp.m_geoPulloutFactor},
                               {1111, input_range::kScaleEffectFactor, theApp.m_geoScaleEffectFactor}},
                              "Modify_Design_Param_Multi_Geo.htm", parent) {}

const char* CGeoInteractionParamDialog::CaptionText() const {
  return InteractionCaptionByGeometry("Interaction Parameters -- Simplified Geometry",
                                      "Interaction Parameters -- General Geometry",
                                      "Interaction Parameters -- Tiered Geometry");
}

// The first index of m_value follows the field order given to the constructor, so both lists must
// change together. Only the first m_typeCount types are filled.
void CGeoInteractionParamDialog::OnDefault() {
  const double defaults[4] = {0.8, 0.0, 0.8, 0.8};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < m_typeCount; ++k) m_value[c][k] = defaults[c];
  m_fsPo = 1.5;
  m_ror = 0.0;
}
