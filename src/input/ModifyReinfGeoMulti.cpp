/*
 * Fits the multi-type reinforcement dialog to geosynthetics: it supplies a grid of five types and
 * opens the interaction parameters with the flags of the types defined so far.
 */
#include "input/ModifyReinfGeoMulti.h"

#include "input/ModifyDesignParamGeoMulti.h"
#include "input/ModifyReinfGeoSingle.h"

CModifyReinfGeoMulti::CModifyReinfGeoMulti(CWnd* parent)
    : CReinfMultiTypeDialog(IDD, Look{"Geosynthetic Reinforcement -- Multi Type", "Modify_Reinf_Geo_Analysis_Multi.htm"},
                            kGeosyntheticMaterial, parent) {}

void CModifyReinfGeoMulti::SetUpTypeGrid() { SetUpGeoTypeGrid(m_grid, 5, m_units.english); }

void CModifyReinfGeoMulti::OnInteraction() {
  CModifyDesignParamGeoMulti parameters;
  for (int k = 0; k < 5; ++k) parameters.m_typePresent[k] = m_typeDefined[k];
  parameters.DoModal();
}
