/*
 * Fits the single-type reinforcement dialog to a geosynthetic product and provides the grid set-up
 * that the multi-type dialog shares.
 */
#include "input/ModifyReinfGeoSingle.h"

#include "input/ModifyDesignParamGeoSingle.h"
#include "input/ReinfTypeGrid.h"

void SetUpGeoTypeGrid(CFpspread1& grid, int rows, bool english) {
  static const long decimals[6] = {2, 2, 2, 2, 2, 2};
  SetUpTypeGrid(grid, kGeoNameHeader, kGeoTypeHeader, rows, decimals, english);
}

CModifyReinfGeoSingle::CModifyReinfGeoSingle(CWnd* parent)
    : CReinfSingleTypeDialog(IDD, Look{"Geosynthetic Reinforcement -- Single Type", "Modify_Reinf_Geo_Analysis_Single.htm"},
                             kGeosyntheticMaterial, parent) {
  m_checksAboveToeOnLeaving = true;
}

void CModifyReinfGeoSingle::SetUpTypeGrid() {
  SetUpGeoTypeGrid(m_grid, 2, m_units.english);
  // The stored type goes in after the grid has its header and cell formats.
  WriteStoredType();
}

void CModifyReinfGeoSingle::OnInteraction() {
  CModifyDesignParamGeoSingle parameters;
  parameters.DoModal();
}

// The form is taken first, so typed values that DefaultLayout() does not replace survive the final
// UpdateData(FALSE).
void CModifyReinfGeoSingle::OnDefault() {
  UpdateData(TRUE);
  DefaultLayout();
  UpdateData(FALSE);
}
