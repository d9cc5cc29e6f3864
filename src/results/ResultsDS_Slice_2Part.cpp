#include "results/ResultsDS_Slice_2Part.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_SliceMore_2Part.h"
#include "results/ResultsIds.h"
#include "results/TwoPartResultReader.h"
#include "shell/SliceDetails.h"

namespace {

using namespace results_ids;

constexpr int kGrid = 1042;
constexpr int kPrint = 1093, kExcel = 1094;

}  // namespace

CResultsDS_Slice_2Part::CResultsDS_Slice_2Part(CWnd* parent)
    : CSliceTableDialog(IDD, parent, "Slice Information for ", "Results_Direct_Sliding_2Part_Wedge.htm"),
      m_layer(-1),
      m_pressureFactor(1.0) {
  OnCommandId(kMoreSliceDetails, [] {
    CSliceDetails details;
    details.DoModal();
  });
  OnCommandId(kMoreTabulated, [this] {
    CResultsDS_SliceMore_2Part more;
    more.m_layer = m_layer;
    more.DoModal();
  });
  OnCommandId(kPrint, [this] { PrintGrid(m_grid, "Slice Information for " + SurfaceName(m_layer, "Layer #")); });
  OnCommandId(kExcel, [this] { ExportGrid(m_grid, "temp6.ss7"); });
}

CString CResultsDS_Slice_2Part::SurfaceName(int layer, const char* layerPrefix) {
  if (layer == DS_FOUNDATION) return "Foundation Interface.";
  return layerPrefix + CString::Formatted("%d", layer + 1);
}

BOOL CResultsDS_Slice_2Part::OnInitDialog() {
  CSliceTableDialog::OnInitDialog();
  // The caption names the surface.
  SetCaption("Slice Information for " + SurfaceName(m_layer, "Layer #"));
  return TRUE;
}

void CResultsDS_Slice_2Part::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, kGrid, m_grid); }

void CResultsDS_Slice_2Part::FillTables() {
  m_excel.AutoLoad(kExcel, this);
  m_print.AutoLoad(kPrint, this);
  m_pressureFactor = m_isEnglish ? PRESSURE_FACTOR_ENGLISH : 1.0;
  FillSliceForces(m_grid, CResultsDS_SliceMore_2Part::Slices(m_layer), m_pressureFactor);
}
