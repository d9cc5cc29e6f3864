/*
 * Dialog that takes the project's values on opening and searches the yield coefficient on OK.
 */
#include "analysis/RunDS_KHY.h"

#include "app/OmvikApp.h"

CRunDS_KHY::CRunDS_KHY(CWnd* parent) : CTranslationalRunDialog(IDD, TranslationalRunKind::kYieldCoefficient, parent) {}

BOOL CRunDS_KHY::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(theApp.m_isGermanText ? "Compute  Kh_y(G)" : "Compute  Kh_y");
  TakeProjectValues();
  return TRUE;
}

void CRunDS_KHY::OnOK() { SearchYieldCoefficient(); }

void CRunDS_KHY::SearchYieldCoefficient() {
  RunWithProgress([this] { m_run->SearchYieldCoefficient(); });
  // Calls the base directly: this class's OnOK would search again.
  CDialog::OnOK();
}
