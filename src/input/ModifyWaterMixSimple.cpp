/*
 * Edits the stress choice of three soils on copies of slots 0, 1 and 2 of the project's stress
 * modes; OK writes them back to the same slots, and DEFAULT changes only the copies.
 */
#include "input/ModifyWaterMixSimple.h"

#include "input/InputDialogCommon.h"

CModifyWaterMixSimple::CModifyWaterMixSimple(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Mixed Analysis", "Modify_Water_Mix_Simple.htm"}),
      m_reinforcedMode(theApp.m_soilStressMode[0]),
      m_retainedMode(theApp.m_soilStressMode[1]),
      m_foundationMode(theApp.m_soilStressMode[2]) {
  OnCommandId(1004, [this] { OnDefault(); });
}

void CModifyWaterMixSimple::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // DDX_Radio counts from the button named here: 1212 checked gives 0, the other button of the
  // pair 1, and neither -1, which OnOK skips.
  DDX_Radio(dx, 1212, m_reinforcedMode);
  DDX_Radio(dx, 1214, m_retainedMode);
  DDX_Radio(dx, 1216, m_foundationMode);
}

BOOL CModifyWaterMixSimple::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CModifyWaterMixSimple::OnDefault() {
  m_reinforcedMode = m_retainedMode = m_foundationMode = STRESS_EFFECTIVE;
  UpdateData(FALSE);
}

void CModifyWaterMixSimple::OnOK() {
  UpdateData(TRUE);
  // A pair that showed no choice (a stored value other than 0 or 1) keeps its value.
  const int modes[3] = {m_reinforcedMode, m_retainedMode, m_foundationMode};
  for (int k = 0; k < 3; ++k)
    if (modes[k] >= 0) theApp.m_soilStressMode[k] = modes[k];
  EndDialog(IDOK);
}
