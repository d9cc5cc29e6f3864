/*
 * Shows one soil's current parameters and replaces them in the application's data. SoilOf picks
 * the storage both for reading in OnInitDialog and for writing in OnOK, so the two cannot address
 * different soils while the geometry mode and index stay the same. Values are multiplied by the
 * unit factors on the way in and divided by them on the way out. Nothing is stored until every
 * check has passed and any cohesion warning has been accepted.
 */
#include "results/ChangeSoilMidRun.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "messages/PoliceWarning.h"
#include "messages/Policing.h"
#include "results/MidRunChange.h"

namespace {

constexpr int kUnitWeight = 1071;
constexpr int kFriction = 1073;
constexpr int kCohesion = 1075;

// The soil's three values as stored (kN/m3, degrees, kPa).
struct SoilValues {
  double* unitWeight;
  double* friction;
  double* cohesion;
};

// Returns pointers into the application object, so writing through them changes the project's soil
// directly. Layered geometry clamps the index to 0 to 24; in simplified geometry anything other
// than 1 or 2 means the foundation soil.
SoilValues SoilOf(COmvikApp& a, int index) {
  if (a.m_geometryMode != GEOMETRY_SIMPLIFIED) {
    const int k = std::clamp(index, 0, 24);
    return {&a.m_soilUnitWeight[k], &a.m_soilFrictionAngle[k], &a.m_soilCohesion[k]};
  }
  if (index == 1) return {&a.m_reinforcedSoilUnitWeight, &a.m_reinforcedSoilFrictionAngle, &a.m_reinforcedSoilCohesion};
  if (index == 2) return {&a.m_retainedSoilUnitWeight, &a.m_retainedSoilFrictionAngle, &a.m_retainedSoilCohesion};
  return {&a.m_foundationSoilUnitWeight, &a.m_foundationSoilFrictionAngle, &a.m_foundationSoilCohesion};
}

}  // namespace

CChangeSoilMidRun::CChangeSoilMidRun(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Replacing Soil Parameters", "Change_Soil_Mid_Run.htm", RGB(192, 192, 192)}),
      m_soilIndex(0),
      m_callerAnalysis(-1),
      m_confirmed(0),
      m_newUnitWeight(0),
      m_newFrictionAngle(0),
      m_newCohesion(0),
      m_heading("The Reinf/Retain/Found. soil has the following parameters.") {}

void CChangeSoilMidRun::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, 1068, m_heading);
  DDX_Text(dx, 1072, m_unitWeightNow);
  DDX_Text(dx, 1074, m_frictionNow);
  DDX_Text(dx, 1076, m_cohesionNow);
  DDX_Text(dx, 1092, m_unitWeightUnit1);
  DDX_Text(dx, 1096, m_unitWeightUnit2);
  DDX_Text(dx, 1055, m_cohesionUnit1);
  DDX_Text(dx, 1056, m_cohesionUnit2);
  DDX_Text(dx, 1112, m_reductionNote);
  DDX_Text(dx, kUnitWeight, m_newUnitWeight);
  DDX_Text(dx, kFriction, m_newFrictionAngle);
  DDX_Text(dx, kCohesion, m_newCohesion);
}

BOOL CChangeSoilMidRun::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  COmvikApp& a = theApp;
  // Must precede the conversions below, which use the factors and m_isEnglish.
  m_units.SetMembers(*this);

  if (a.m_geometryMode != GEOMETRY_SIMPLIFIED)
    m_heading = "Soil # " + CString::Formatted("%d", m_soilIndex + 1) + " has the following parameters:";
  else if (m_soilIndex == 1)
    m_heading = "The Reinforcement soil has the following parameters:";
  else if (m_soilIndex == 2)
    m_heading = "The Retained soil has the following parameters:";
  else
    m_heading = "The Foundation soil has the following parameters:";
  const SoilValues soil = SoilOf(a, m_soilIndex);
  m_newUnitWeight = *soil.unitWeight * m_unitWeightFactor;
  m_newFrictionAngle = *soil.friction;
  m_newCohesion = *soil.cohesion * m_pressureFactor;
  m_unitWeightNow = "is   " + CString::Formatted("%.2f", m_newUnitWeight);
  m_frictionNow = "is   " + CString::Formatted("%.1f", m_newFrictionAngle);
  m_cohesionNow = "is   " + CString::Formatted("%.2f", m_newCohesion);
  m_cohesionUnit1 = m_cohesionUnit2 = m_isEnglish ? "[lb/ft \xC2\xB2]" : "[kPa]";
  m_unitWeightUnit1 = m_unitWeightUnit2 = m_isEnglish ? "[lb/ft \xC2\xB3]" : "[kN/m \xC2\xB3]";
  m_reductionNote.Empty();
  // The note appears only when a reduction factor differs from 1 by 0.001 or more; otherwise it
  // stays empty.
  if (std::fabs(a.m_rfCohesion - 1.0) >= 0.001 || std::fabs(a.m_rfTanPhi - 1.0) >= 0.001)
    m_reductionNote = "Reduction Factor for cohesion = " + CString::Formatted("%.2f", a.m_rfCohesion) + " and " +
                      "Reduction Factor for friction = " + CString::Formatted("%.2f", a.m_rfTanPhi);
  UpdateData(FALSE);
  UpdateData(FALSE);
  return TRUE;
}

void CChangeSoilMidRun::OnOK() {
  if (!UpdateData(TRUE)) return;
  MarkProjectModified();
  if (FocusId() != IDOK) {
    EndDialog(IDOK);  // Enter in a field: nothing is stored
    return;
  }
  const double phi = m_newFrictionAngle, c = m_newCohesion, gamma = m_newUnitWeight;
  // Shows the chosen message, then puts the focus on the field to correct; the dialog stays open
  // and nothing is stored.
  auto refuse = [this](void (CPolicing::*setter)(), int focus) {
    CPolicing box;
    (box.*setter)();
    box.DoModal();
    GotoDlgCtrlId(focus);
  };
  // A soil needs some strength: zero friction passes with cohesion of 5, and zero cohesion passes
  // with friction of 30, but not both zero.
  if (phi <= 0 && c <= 0) return refuse(&CPolicing::SetError1157, kFriction);
  if (phi < 0) return refuse(&CPolicing::SetError1150, kFriction);
  if (phi > 60) return refuse(&CPolicing::SetError1151, kFriction);
  if (c < 0) return refuse(&CPolicing::SetError1152, kCohesion);
  // The limit is 0.1 kN/m3, scaled because gamma is in display units.
  if (gamma < 0.1 * m_unitWeightFactor) return refuse(&CPolicing::SetError1153, kUnitWeight);
  if (c > 0.0001) {
    CPoliceWarning1 warning;
    // Preset to 1, so the change goes ahead only if the warning dialog sets the result to 0.
    warning.m_result = 1;
    warning.SetWarning1234(m_soilIndex);
    warning.DoModal();
    if (warning.m_result != 0) return;
  }
  COmvikApp& a = theApp;
  // From here the values are converted back to stored units; friction is in degrees in both
  // systems.
  const SoilValues soil = SoilOf(a, m_soilIndex);
  *soil.unitWeight = gamma / m_unitWeightFactor;
  *soil.cohesion = c / m_pressureFactor;
  *soil.friction = phi;
  m_confirmed = 1;
  // Set after the new values are stored; a null request is skipped.
  if (int* request = MidRunRerunRequest(a, m_callerAnalysis, true)) *request = 1;
  EndDialog(IDOK);
}

void CChangeSoilMidRun::OnCancel() {
  m_confirmed = 0;
  CDialog::OnCancel();
}
