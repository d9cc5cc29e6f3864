#include "results/MomentCritical.h"

#include "App.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"

CMomentCritical::CMomentCritical(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent),
      m_iterations(theApp.m_rotCritIterations),
      m_forceFactor(1.0),
      m_isEnglish(0),
      m_brush(new CBrush(RGB(255, 255, 255))) {}

CMomentCritical::~CMomentCritical() { delete m_brush; }

void CMomentCritical::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, 1221, m_fsText);
  DDX_Text(dx, 1219, m_soilMomentText);
  DDX_Text(dx, 1218, m_drivingText);
  DDX_Text(dx, 1224, m_sliceCountText);
  DDX_Text(dx, 1133, m_rorText);
  DDX_Text(dx, 1354, m_iterations);
  ExchangeOwnTexts(dx);
}

CString CMomentCritical::MomentText(double kNmPerM) const {
  return CString::Formatted("%.1f", kNmPerM * m_forceFactor) +
         (m_isEnglish ? "  ft \xC2\xB7 lb / ft" : "  m \xC2\xB7 kN / m");
}

BOOL CMomentCritical::OnInitDialog() {
  CDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  const char* caption = "Driving / Resisting moments for critical circle";
  SetWindowText(a.m_isGermanText ? CString(caption) + "(G)" : CString(caption));
  m_isEnglish = a.m_unitSystem == UNITS_ENGLISH ? 1 : 0;
  m_forceFactor = m_isEnglish ? FORCE_FACTOR_ENGLISH : 1.0;
  m_fsText = CString::Formatted("%.2f", a.m_rotCritFs);
  m_soilMomentText = MomentText(a.m_rotCritSoilMoment);
  m_drivingText = MomentText(a.m_rotCritDrivingMoment);
  m_sliceCountText = CString::Formatted("%d", a.m_rotCritSliceCount);
  m_rorText = CString::Formatted("%.2f", a.m_reinforcementForceOrientation);
  FillOwnTexts();
  if (a.m_hideDialogIdLabel == 1)
    if (CWnd* label = GetDlgItem(1154)) label->ShowWindow(SW_HIDE);
  UpdateData(FALSE);
  return TRUE;
}

CBrush* CMomentCritical::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CMomentCritical::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}

BOOL CMomentCritical::OnHelpInfo(HELPINFO*) {
  platform::ShowHelpTopic("Bishop.htm");
  return TRUE;
}
