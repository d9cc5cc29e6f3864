/*
 * Shows the geometry and weight of the slices of one surface of the two-part analysis in a grid.
 * Slices gathers the application's arrays for that surface in one record, and the force table of
 * CResultsDS_Slice_2Part reads through it too, so both dialogs show the same slices. The caller
 * has to set m_layer before DoModal, since caption and table depend on it.
 */
#include "results/ResultsDS_SliceMore_2Part.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_Slice_2Part.h"
#include "results/TwoPartResultReader.h"

CResultsDS_SliceMore_2Part::CResultsDS_SliceMore_2Part(CWnd* parent)
    : CSliceTableDialog(IDD, parent, "Additional Tabulated Details for ", "Results_Direct_Sliding_2Part_Wedge.htm",
                        {1092, 1095, 1096, "temp8.ss7"}),
      m_layer(-1),
      m_unitWeightFactor(1.0) {}

BOOL CResultsDS_SliceMore_2Part::OnInitDialog() {
  CSliceTableDialog::OnInitDialog();
  SetCaption("Additional Tabulated Details for " + CResultsDS_Slice_2Part::SurfaceName(m_layer, "Layer # "));
  return TRUE;
}

CString CResultsDS_SliceMore_2Part::PrintTitle() const {
  return "Additional Slice Information for " + CResultsDS_Slice_2Part::SurfaceName(m_layer, "Layer #");
}

StoredSlices CResultsDS_SliceMore_2Part::Slices(int layer) {
  const COmvikApp& a = theApp;
  // Brings the index into 0..DS_FOUNDATION, so the initial m_layer of -1 reads surface 0.
  const int L = std::clamp(layer, 0, DS_FOUNDATION);
  StoredSlices w;
  // One fewer than the boundaries: 31 boundaries enclose 30 slices.
  w.slices = DS_SLICE_BOUNDARIES - 1;
  w.x = a.m_dsSliceX[L];
  w.topY = a.m_dsSliceTopY[L];
  w.baseY = a.m_dsSliceBaseY[L];
  w.t = a.m_dsSliceT[L];
  w.e = a.m_dsSliceE[L];
  w.thrustY = a.m_dsSliceThrustY[L];
  w.normalStress = a.m_dsSliceNormalStress[L];
  w.waterPressure = a.m_dsSliceWaterPressure[L];
  w.unitWeight = a.m_dsSliceUnitWeight[L];
  return w;
}

SliceMoreRow CResultsDS_SliceMore_2Part::Row(int layer, int i, double toeX, double lf, double uf) {
  return SliceGeometryRow(Slices(layer), i, toeX, lf, uf);
}

void CResultsDS_SliceMore_2Part::FillTables() {
  LoadButtons();
  m_unitWeightFactor = m_isEnglish ? UNIT_WEIGHT_FACTOR_ENGLISH : 1.0;
  FillSliceGeometry(m_grid, Slices(m_layer), m_unitWeightFactor);
}
