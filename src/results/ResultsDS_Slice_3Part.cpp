#include "results/ResultsDS_Slice_3Part.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsIds.h"
#include "results/ThreePartResultReader.h"
#include "shell/SliceDetails.h"

namespace {

using namespace results_ids;

constexpr const char* kHelpTopic = "Results_Direct_Sliding_3Part_Wedge.htm";

void OpenSliceDetails() {
  CSliceDetails details;
  details.DoModal();
}

}  // namespace

CResultsDS_Slice_3Part::CResultsDS_Slice_3Part(CWnd* parent)
    : CSliceTableDialog(IDD, parent, "Slice Information for the Critical 3-Part Wedge Analyzed", kHelpTopic),
      m_pressureFactor(1.0) {
  OnCommandId(kMoreSliceDetails, OpenSliceDetails);
  OnCommandId(kMoreTabulated, [] {
    CResultsDS_SliceMore_3Part more;
    more.DoModal();
  });
  OnCommandId(1093, [this] { PrintGrid(m_grid, "Slice Information for the Critical 3-Part Wedge Analyzed"); });
  OnCommandId(1094, [this] { ExportGrid(m_grid, "temp12.ss7"); });
}

void CResultsDS_Slice_3Part::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1042, m_grid); }

StoredSlices CResultsDS_Slice_3Part::Slices() {
  const COmvikApp& a = theApp;
  StoredSlices w;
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
  m_excel.AutoLoad(1094, this);
  m_print.AutoLoad(1093, this);
  m_pressureFactor = m_isEnglish ? PRESSURE_FACTOR_ENGLISH : 1.0;
  FillSliceForces(m_grid, Slices(), m_pressureFactor);
}

CResultsDS_SliceMore_3Part::CResultsDS_SliceMore_3Part(CWnd* parent)
    : CSliceTableDialog(IDD, parent, "Slice Information for The Critical 3-Part Wedge Analized", kHelpTopic),
      m_unitWeightFactor(1.0) {
  OnCommandId(kMoreSliceDetails, OpenSliceDetails);
  OnCommandId(1095, [this] { PrintGrid(m_grid, "Slice Information for the Critical 3-Part Wedge Analized."); });
  OnCommandId(1096, [this] { ExportGrid(m_grid, "temp13.ss7"); });
}

void CResultsDS_SliceMore_3Part::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1092, m_grid); }

void CResultsDS_SliceMore_3Part::FillTables() {
  m_excel.AutoLoad(1096, this);
  m_print.AutoLoad(1095, this);
  m_unitWeightFactor = m_isEnglish ? UNIT_WEIGHT_FACTOR_ENGLISH : 1.0;
  FillSliceGeometry(m_grid, CResultsDS_Slice_3Part::Slices(), m_unitWeightFactor);
}
