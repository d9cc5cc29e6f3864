#include "results/ModifyInc_UpDown.h"

#include <algorithm>

#include "App.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "messages/Policing.h"
#include "results/TopDownTables.h"
#include "ui/DialogColors.h"

namespace {

constexpr int kDefault = 1004, kImplement = 1153, kSelectAll = 1094;
constexpr int kFirstCheck = 1060, kLowest = 1151, kHighest = 1152, kUnit = 1002;

}  // namespace

CModifyInc_UpDown::CModifyInc_UpDown(CWnd* parent)
    : CDialog(IDD, parent),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_highestValue(100.0),
      m_lowestValue(0.0),
      m_maxTmax(0.0),
      m_brush(new CBrush(RGB(192, 192, 192))) {
  std::copy(theApp.m_tdTensionBound, theApp.m_tdTensionBound + 11, m_classBound);
  std::copy(theApp.m_tdTensionClassOn, theApp.m_tdTensionClassOn + 10, m_classOn);
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kImplement, [this] { OnImplement(); });
  OnCommandId(kSelectAll, [this] { OnSelectAll(); });
}

CModifyInc_UpDown::~CModifyInc_UpDown() { delete m_brush; }

void CModifyInc_UpDown::DoDataExchange(CDataExchange* dx) {
  for (int k = 0; k < 11; ++k) DDX_Text(dx, BoundId(k), m_classBound[k]);
  for (int k = 0; k < 10; ++k) DDX_Check(dx, kFirstCheck + k, m_classOn[k]);
  DDX_Text(dx, kLowest, m_lowestValue);
  DDX_Text(dx, kHighest, m_highestValue);
  DDX_Text(dx, kUnit, m_unitText);
}

BOOL CModifyInc_UpDown::OnInitDialog() {
  CDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  SetWindowText(a.m_isGermanText ? "Required Tensile Resistance Increments(G)" : "Required Tensile Resistance Increments");
  SetTopDownUnitFactors(*this, a.m_unitSystem);
  for (double& b : m_classBound) b *= m_lineLoadFactor;
  m_unitText = m_isEnglish ? "Values in [ lb / ft ]" : "Values in [ kN / m ]";
  PolicingHideDialogIdLabel(*this);
  UpdateData(FALSE);
  return TRUE;
}

void CModifyInc_UpDown::OnDefault() {
  DefaultTensionClasses(m_maxTmax, m_isEnglish == 1, m_classBound);
  std::fill(m_classOn, m_classOn + 10, 1);
  UpdateData(FALSE);
}

void CModifyInc_UpDown::OnImplement() {
  UpdateData(TRUE);
  const double step = (m_highestValue - m_lowestValue) / 10;
  for (int k = 0; k <= 10; ++k) m_classBound[k] = m_lowestValue + step * (10 - k);
  UpdateData(FALSE);
}

void CModifyInc_UpDown::OnSelectAll() {
  UpdateData(TRUE);
  std::fill(m_classOn, m_classOn + 10, m_classOn[0] == 0 ? 1 : 0);
  UpdateData(FALSE);
}

void CModifyInc_UpDown::OnOK() {
  if (!UpdateData(TRUE)) return;
  for (int k = 0; k < 11; ++k) theApp.m_tdTensionBound[k] = m_classBound[k] / m_lineLoadFactor;
  std::copy(m_classOn, m_classOn + 10, theApp.m_tdTensionClassOn);
  EndDialog(IDOK);
}

CBrush* CModifyInc_UpDown::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CModifyInc_UpDown::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}

BOOL CModifyInc_UpDown::OnHelpInfo(HELPINFO*) {
  platform::ShowHelpTopic("Safety_Map.htm");
  return TRUE;
}
