#include "results/ShowInc_UpDown.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "results/TopDownTables.h"
#include "ui/DialogColors.h"

CShowInc_UpDown::CShowInc_UpDown(CWnd* parent)
    : CDialog(IDD, parent),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_brush(new CBrush(RGB(192, 192, 192))) {}

CShowInc_UpDown::~CShowInc_UpDown() { delete m_brush; }

void CShowInc_UpDown::DoDataExchange(CDataExchange* dx) {
  for (int k = 0; k < 11; ++k) DDX_Text(dx, 1082 + k, m_valueText[k]);
  DDX_Text(dx, 1002, m_unitText);
}

BOOL CShowInc_UpDown::OnInitDialog() {
  CDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  SetWindowText(a.m_isGermanText ? "Tensile Resistance(G)" : "Tensile Resistance");
  SetTopDownUnitFactors(*this, a.m_unitSystem);
  const int* on = a.m_tdTensionClassOn;
  for (int k = 0; k <= 10; ++k) {
    const int j = 10 - k;  // the bound; classes j - 1 and j use it
    const bool used = (j < 10 && on[j] != 0) || (j > 0 && on[j - 1] != 0);
    m_valueText[k] = used ? CString::Formatted("%.2f", a.m_tdTensionBound[j] * m_lineLoadFactor) : CString("N/A");
  }
  m_unitText = m_isEnglish ? "Values in [ lb / ft ]" : "Values in [ kN / m ]";
  PolicingHideDialogIdLabel(*this);
  UpdateData(FALSE);
  return TRUE;
}

CBrush* CShowInc_UpDown::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CShowInc_UpDown::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}
