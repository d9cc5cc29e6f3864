/*
 * Prepares the values common to both moment dialogs and leaves the reinforcement moments to the
 * derived classes through two hooks. OnInitDialog sets the unit members first, since MomentText
 * depends on them, then calls FillOwnTexts, and only then sends all texts to the controls.
 */
#include "results/MomentCritical.h"

#include "App.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

CMomentCritical::CMomentCritical(UINT templateId, CWnd* parent)
    : COmvikDialog(templateId, parent,
                   Look{"Driving / Resisting moments for critical circle", "Bishop.htm", RGB(255, 255, 255)}),
      m_iterations(theApp.m_rotCritIterations),
      m_forceFactor(1.0),
      m_isEnglish(0) {}

void CMomentCritical::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, 1221, m_fsText);
  DDX_Text(dx, 1219, m_soilMomentText);
  DDX_Text(dx, 1218, m_drivingText);
  DDX_Text(dx, 1224, m_sliceCountText);
  DDX_Text(dx, 1133, m_rorText);
  DDX_Text(dx, 1354, m_iterations);
  ExchangeOwnTexts(dx);
}

// The moment is per unit length of slope, so the length units cancel and the force factor alone
// converts it: with a factor of 224.8, a value of 10 becomes 2248.0.
CString CMomentCritical::MomentText(double kNmPerM) const {
  return CString::Formatted("%.1f", kNmPerM * m_forceFactor) +
         (m_isEnglish ? "  ft \xC2\xB7 lb / ft" : "  m \xC2\xB7 kN / m");
}

BOOL CMomentCritical::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  m_isEnglish = m_units.english ? 1 : 0;
  m_forceFactor = m_units.force;
  m_fsText = CString::Formatted("%.2f", a.m_rotCritFs);
  m_soilMomentText = MomentText(a.m_rotCritSoilMoment);
  m_drivingText = MomentText(a.m_rotCritDrivingMoment);
  m_sliceCountText = CString::Formatted("%d", a.m_rotCritSliceCount);
  m_rorText = CString::Formatted("%.2f", a.m_reinforcementForceOrientation);
  FillOwnTexts();
  UpdateData(FALSE);
  return TRUE;
}
