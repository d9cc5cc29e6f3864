#include "input/ModifyDesignParamGeoMulti.h"

#include "input/InputDialogCommon.h"

CGeoInteractionParamDialog::CGeoInteractionParamDialog(UINT templateId, int typeCount, CWnd* parent)
    : CInteractionParamDialog(templateId, typeCount,
                              {{1106, 0.1, 1.0, theApp.m_geoSlidingFrictionCoef},
                               {1142, 0.0, 1.0, theApp.m_geoSlidingAdhesionCoef},
                               {1101, 0.1, 1.0, theApp.m_geoPulloutFactor},
                               {1111, 0.1, 1.0, theApp.m_geoScaleEffectFactor}},
                              "Modify_Design_Param_Multi_Geo.htm", parent) {}

const char* CGeoInteractionParamDialog::CaptionText() const {
  return InteractionCaptionByGeometry("Interaction Parameters -- Simplified Geometry",
                                      "Interaction Parameters -- General Geometry",
                                      "Interaction Parameters -- Tiered Geometry");
}

void CGeoInteractionParamDialog::OnDefault() {
  const double defaults[4] = {0.8, 0.0, 0.8, 0.8};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < m_typeCount; ++k) m_value[c][k] = defaults[c];
  m_fsPo = 1.5;
  m_ror = 0.0;
}
