/*
 * Fills eleven text fields with the bounds of the tension classes, scaled to the chosen units.
 */
#include "results/ShowInc_UpDown.h"

#include "app/OmvikApp.h"

CShowInc_UpDown::CShowInc_UpDown(CWnd* parent)
    : CTopDownDialog(IDD, parent, "Tensile Resistance", RGB(192, 192, 192)) {}

void CShowInc_UpDown::DoDataExchange(CDataExchange* dx) {
  for (int k = 0; k < 11; ++k) DDX_Text(dx, 1082 + k, m_valueText[k]);
  DDX_Text(dx, 1002, m_unitText);
}

void CShowInc_UpDown::Prepare() {
  const COmvikApp& a = theApp;
  const int* on = a.m_tdTensionClassOn;
  for (int k = 0; k <= 10; ++k) {
    const int j = 10 - k;  // the bound; classes j - 1 and j use it
    // Bounds 10 and 0 border one class each, so the index tests keep on[10] and on[-1] from being
    // read: k = 0 gives j = 10 and looks at class 9 only.
    const bool used = (j < 10 && on[j] != 0) || (j > 0 && on[j - 1] != 0);
    m_valueText[k] = used ? CString::Formatted("%.2f", a.m_tdTensionBound[j] * m_lineLoadFactor) : CString("N/A");
  }
  m_unitText = m_isEnglish ? "Values in [ lb / ft ]" : "Values in [ kN / m ]";
}
