/*
 * Shows the interslice forces, the line of thrust and the base stress of the slices of one surface
 * of the two-part analysis. The slice data comes from CResultsDS_SliceMore_2Part::Slices, and the
 * command for more details opens that dialog for the same surface.
 */
#include "results/ResultsDS_Slice_2Part.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_SliceMore_2Part.h"
#include "results/ResultsIds.h"
#include "results/TwoPartResultReader.h"

CResultsDS_Slice_2Part::CResultsDS_Slice_2Part(CWnd* parent)
    : CSliceTableDialog(IDD, parent, "Slice Information for ", "Results_Direct_Sliding_2Part_Wedge.htm",
                        {1042, 1093, 1094, "temp6.ss7"}),
      m_layer(-1),
      m_pressureFactor(1.0) {
  OnCommandId(results_ids::kMoreTabulated, [this] {
    CResultsDS_SliceMore_2Part more;
    // Has to be set before DoModal: the new dialog starts with -1 and builds its caption while it
    // opens.
    more.m_layer = m_layer;
    more.DoModal();
  });
}

CString CResultsDS_Slice_2Part::SurfaceName(int layer, const char* layerPrefix) {
  if (layer == DS_FOUNDATION) return "Foundation Interface.";
  // Surfaces count from 0 but are shown from 1, so index 4 reads as layer 5.
  return layerPrefix + CString::Formatted("%d", layer + 1);
}

BOOL CResultsDS_Slice_2Part::OnInitDialog() {
  CSliceTableDialog::OnInitDialog();
  // The caption names the surface.
  SetCaption(PrintTitle());
  return TRUE;
}

CString CResultsDS_Slice_2Part::PrintTitle() const {
  return "Slice Information for " + SurfaceName(m_layer, "Layer #");
}

void CResultsDS_Slice_2Part::FillTables() {
  LoadButtons();
  m_pressureFactor = m_isEnglish ? PRESSURE_FACTOR_ENGLISH : 1.0;
  FillSliceForces(m_grid, CResultsDS_SliceMore_2Part::Slices(m_layer), m_pressureFactor);
}
