#include "input/ModifyWaterMixComplex.h"

#include "input/InputDialogCommon.h"

CModifyWaterMixComplex::CModifyWaterMixComplex(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Mixed Analysis", "Modify_Water_Mix_Complex.htm"}), m_layerMode{}, m_numLayers(3) {
  for (int k = 0; k < 25; ++k) m_layerMode[k] = theApp.m_soilStressMode[k];
  OnCommandId(1004, [this] { OnDefault(); });
}

void CModifyWaterMixComplex::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int k = 1; k <= 25; ++k) DDX_Radio(dx, UpperButton(k), m_layerMode[k - 1]);
}

BOOL CModifyWaterMixComplex::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  for (int k = 2; k <= 25; ++k) {
    const BOOL on = m_numLayers > k - 1 ? TRUE : FALSE;
    GetDlgItem(UpperButton(k))->EnableWindow(on);
    GetDlgItem(LowerButton(k))->EnableWindow(on);
  }
  UpdateData(FALSE);
  return TRUE;
}

void CModifyWaterMixComplex::OnDefault() {
  for (int& mode : m_layerMode) mode = STRESS_EFFECTIVE;
  UpdateData(FALSE);
}

void CModifyWaterMixComplex::OnOK() {
  UpdateData(TRUE);
  // The disabled layers too: they keep what was loaded unless DEFAULT changed them. A pair that
  // showed no choice (a stored value other than 0 or 1) keeps its value.
  for (int k = 0; k < 25; ++k)
    if (m_layerMode[k] >= 0) theApp.m_soilStressMode[k] = m_layerMode[k];
  EndDialog(IDOK);
}
