/*
 * Fills two tables for the critical wedge of the three-part analysis, one with forces and
 * stresses, the other with geometry and weight. Both read the wedge through
 * CResultsDS_Slice_3Part::Slices, so a row means the same slice in either table.
 */
#include "results/ResultsDS_Slice_3Part.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsIds.h"
#include "results/ThreePartResultReader.h"

namespace {

constexpr const char* kHelpTopic = "Results_Direct_Sliding_3Part_Wedge.htm";

}  // namespace

CResultsDS_Slice_3Part::CResultsDS_Slice_3Part(CWnd* parent)
    : CSliceTableDialog(IDD, parent, "Slice Information for the Critical 3-Part Wedge Analyzed", kHelpTopic,
                        {1042, 1093, 1094, "temp12.ss7", "Slice Information for the Critical 3-Part Wedge Analyzed"}),
      m_pressureFactor(1.0) {
  // No surface is handed over as in the two-part dialogs: there is one critical three-part wedge,
  // and the second dialog fetches it through Slices itself.
  OnCommandId(results_ids::kMoreTabulated, [] {
    CResultsDS_SliceMore_3Part more;
    more.DoModal();
  });
}

StoredSlices CResultsDS_Slice_3Part::Slices() {
  const COmvikApp& a = theApp;
  StoredSlices w;
  // This constant is already the number of slices, so nothing is subtracted, unlike the boundary
  // count of the two-part wedge.
  w.slices = WEDGE3_SLICES;
  w.x = a.m_ds3SliceX;
  w.topY = a.m_ds3SliceTopY;
  w.baseY = a.m_ds3SliceBaseY;
  w.t = a.m_ds3SliceT;
  w.e = a.m_ds3SliceE;
  w.thrustY = a.m_ds3SliceThrustY;
  w.normalStress = a.m_ds3SliceNormalStress;
  w.waterPressure = a.m_ds3SliceWaterPressure;
  w.unitWeight = a.m_ds3SliceUnitWeight;
  return w;
}

void CResultsDS_Slice_3Part::FillTables() {
  LoadButtons();
  m_pressureFactor = m_isEnglish ? PRESSURE_FACTOR_ENGLISH : 1.0;
  FillSliceForces(m_grid, Slices(), m_pressureFactor);
}

CResultsDS_SliceMore_3Part::CResultsDS_SliceMore_3Part(CWnd* parent)
    : CSliceTableDialog(IDD, parent, "Slice Information for The Critical 3-Part Wedge Analized", kHelpTopic,
                        {1092, 1095, 1096, "temp13.ss7", "Slice Information for the Critical 3-Part Wedge Analized."}),
      m_unitWeightFactor(1.0) {}

void CResultsDS_SliceMore_3Part::FillTables() {
  LoadButtons();
  m_unitWeightFactor = m_isEnglish ? UNIT_WEIGHT_FACTOR_ENGLISH : 1.0;
  FillSliceGeometry(m_grid, CResultsDS_Slice_3Part::Slices(), m_unitWeightFactor);
}
