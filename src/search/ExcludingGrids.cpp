/*
 * Edits a working copy of the sliding option and the 100 layer flags. The constructor copies them
 * from the project, the handlers change the copy and push it to the controls, and OK copies it
 * back. Which boxes can be ticked follows from the option and the layer count, so a change of
 * option runs the enabling rule again.
 */
#include "search/ExcludingGrids.h"

#include <algorithm>

#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"

namespace {
constexpr int kOption1 = 1273, kOption2 = 1276, kOptions1And2 = 1277, kOptionNone = 1278;
constexpr int kCheckAll = 1274, kUncheckAll = 1275;
}  // namespace

CExcludingGrids::CExcludingGrids(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Advanced 2-Part Wedges Search in Direct Sliding", nullptr, INPUT_DIALOG_GREY}),
      m_slidingOption(theApp.m_dsSlidingOption),
      m_numReinfLayers(0) {
  std::copy(theApp.m_dsSlidingLayerOn, theApp.m_dsSlidingLayerOn + 100, m_slidingLayerOn);
  OnCommandId(kOption1, [this] { OnOption(SLIDING_OPTION_1); });
  OnCommandId(kOption2, [this] { OnOption(SLIDING_OPTION_2); });
  OnCommandId(kOptions1And2, [this] { OnOption(SLIDING_OPTIONS_1_AND_2); });
  OnCommandId(kOptionNone, [this] { OnOption(SLIDING_OPTION_NONE); });
  OnCommandId(kCheckAll, [this] { OnCheckAll(); });
  OnCommandId(kUncheckAll, [this] { OnUncheckAll(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(IDOK, [this] { OnOkClicked(); });
}

void CExcludingGrids::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kOption1, m_slidingOption);
  for (int layer = 1; layer <= 100; ++layer) DDX_Check(dx, LayerBoxId(layer), m_slidingLayerOn[layer - 1]);
}

BOOL CExcludingGrids::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // Held to 100, the number of boxes and flags, whatever the project says.
  m_numReinfLayers = std::clamp(theApp.m_numReinfLayers, 0, 100);
  ApplyEnablingRule();
  UpdateData(FALSE);
  return TRUE;
}

// With Option 2 and 6 layers, boxes 1 to 6 are enabled and 7 to 100 disabled.
void CExcludingGrids::ApplyEnablingRule() {
  const bool byLayer = m_slidingOption == SLIDING_OPTION_2 || m_slidingOption == SLIDING_OPTIONS_1_AND_2;
  for (int layer = 1; layer <= 100; ++layer)
    if (CWnd* w = GetDlgItem(LayerBoxId(layer))) w->EnableWindow(byLayer && layer <= m_numReinfLayers);
}

void CExcludingGrids::OnOption(int option) {
  // Ticks made so far are read first; the UpdateData(FALSE) below would otherwise undo them.
  UpdateData(TRUE);
  m_slidingOption = option;
  ApplyEnablingRule();
  UpdateData(FALSE);
}

// Sets all 100 flags, those of disabled boxes included.
void CExcludingGrids::SetAll(int on) {
  std::fill(m_slidingLayerOn, m_slidingLayerOn + 100, on);
  UpdateData(FALSE);
}

void CExcludingGrids::OnDefault() {
  m_slidingOption = SLIDING_OPTION_1;
  std::fill(m_slidingLayerOn, m_slidingLayerOn + 100, 0);
  ApplyEnablingRule();
  UpdateData(FALSE);
}

void CExcludingGrids::OnOkClicked() {
  UpdateData(TRUE);
  MarkProjectModified();
  // Enter in another control also arrives here and must not store or close.
  if (FocusId() != IDOK) return;
  theApp.m_dsSlidingOption = m_slidingOption;
  std::copy(m_slidingLayerOn, m_slidingLayerOn + 100, theApp.m_dsSlidingLayerOn);
  EndDialog(IDOK);
}
