/*
 * Sets up the interaction parameters for one geosynthetic type, with the ranges written out in the
 * constructor, a caption that depends on the geometry, and fixed default values.
 */
#include "input/ModifyDesignParamGeoSingle.h"

#include "input/InputDialogCommon.h"

CModifyDesignParamGeoSingle::CModifyDesignParamGeoSingle(CWnd* parent)
    : CInteractionParamDialog(IDD, 1,
                              {{1106, 0.1, 1.0, theApp.m_geoSlidingFrictionCoef},
                               {1142, 0.0, 1.0, theApp.m_geoSlidingAdhesionCoef},
                               {1101, 0.1, 1.0, theApp.m_geoPulloutFactor},
                               {1111, 0.1, 1.0, theApp.m_geoScaleEffectFactor}},
                              "Modify_Design_Param_Multi_Geo.htm", parent) {}

CString CModifyDesignParamGeoSingle::Caption() const {
  return InteractionCaptionByGeometry("Interaction Parameters -- Simplified Geometry",
                                      "Interaction Parameters -- General Geometry",
                                      "Interaction Parameters -- Tiered Geometry");
}

// The first index follows the constructor's field order, so 0.0 goes to the adhesion coefficient
// in field 1142; the second is 0, the only type.
void CModifyDesignParamGeoSingle::OnDefault() {
  m_value[0][0] = 0.8;
  m_value[1][0] = 0.0;
  m_value[2][0] = 0.8;
  m_value[3][0] = 0.8;
  m_fsPo = 1.5;
  m_ror = 0.0;
}
