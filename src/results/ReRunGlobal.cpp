/*
 * Edits the search limits of the rotational analysis: where circles exit and start, and the range
 * of the exit angle. The project keeps the points relative to the toe, while the edits show
 * absolute positions in display units; OnInitDialog converts one way and OnOK hands over the toe
 * and factor for the way back. Leaving a range edit recomputes the ground elevation that goes with
 * it, so x and elevation are stored as a pair.
 */
#include "results/ReRunGlobal.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "app/AppConstants.h"
#include "res/ControlIds.h"
#include "shell/Note13Extra.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "messages/Policing.h"
#include "search/DomainCommon.h"
#include "app/SlopeProfiles.h"
#include "ui/ControlEnable.h"

namespace {

constexpr int kExitFrom = 1186, kExitTo = 1187, kStartFrom = 1188, kStartTo = 1189;
constexpr int kThetaMax = 1190, kThetaMin = 1191;
constexpr int kQuestion = 1213, kQuestionHidden = 1239;
constexpr int kTurnOnAll = 1383;

double Tan(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

// The member pointer selects which message the box shows. A focus id of 0 leaves the focus where
// it is.
void ShowError(void (CPolicing::*setter)(), int focus, CDialog& dlg) {
  CPolicing box;
  (box.*setter)();
  box.DoModal();
  if (focus) dlg.GotoDlgCtrlId(focus);
}

}  // namespace

// The project stores the start of the angle loop one degree above the maximum shown: 61 appears as
// 60, and OnOK adds the degree again. The range flags begin at 0, which EnableGroups turns into
// disabled edits.
CReRunGlobal::CReRunGlobal(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Re-run ROTATIONAL ANALYSIS", "ReRun_Global.htm", RGB(192, 192, 192)}),
      m_exitFrom(theApp.m_circleExitFrom),
      m_exitTo(theApp.m_circleExitTo),
      m_startFrom(theApp.m_circleStartFrom),
      m_startTo(theApp.m_circleStartTo),
      m_exitFromElevation(0),
      m_exitToElevation(0),
      m_startFromElevation(0),
      m_startToElevation(0),
      m_thetaMax(theApp.m_thetaExitLoopStart - 1.0),
      m_thetaMin(theApp.m_thetaExitMin),
      m_startRangeOpen(0),
      m_exitRangeOpen(0),
      m_thetaMaxOpen(0),
      m_slopeHeight(0),
      m_slopeAngle(0),
      m_crestWidthA(0),
      m_crestWidthB(0),
      m_backslopeAngle(0),
      m_toeSlopeAngle(0),
      m_isEnglish(0),
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0),
      m_toeX(0),
      m_toeY(0) {
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kTurnOnAll, [this] { OnTurnOnAll(); });
  OnCommandId(kQuestion, [this] { OnQuestion(); });
  for (int id : {kExitFrom, kExitTo, kStartFrom, kStartTo}) OnKillFocusId(id, [this, id] { OnIntervalKillFocus(id); });
}

void CReRunGlobal::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kExitFrom, m_exitFrom);
  DDX_Text(dx, kExitTo, m_exitTo);
  DDX_Text(dx, kStartFrom, m_startFrom);
  DDX_Text(dx, kStartTo, m_startTo);
  DDX_Text(dx, kThetaMax, m_thetaMax);
  DDX_Text(dx, kThetaMin, m_thetaMin);
  DDX_Text(dx, 1042, m_unitLabel1);
  DDX_Text(dx, 1047, m_unitLabel2);
  DDX_Text(dx, 1048, m_unitLabel3);
  DDX_Text(dx, 1045, m_unitLabel4);
}

BOOL CReRunGlobal::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  const COmvikApp& a = theApp;
  m_question.AutoLoad(kQuestion, this);
  m_units.SetMembersButUnitWeight(*this);
  // A stored minimum below -89 or from 100 upwards is replaced by -89, the lowest value OnOK
  // accepts.
  if (m_thetaMin >= 100 || m_thetaMin < -89) m_thetaMin = -89;
  m_slopeHeight = a.m_slopeHeight;
  // Keeps the angle just short of 90 degrees, where the tangent used in ElevationAt has no finite
  // value.
  m_slopeAngle = std::min(a.m_slopeAngle, 89.99999);
  m_crestWidthA = std::max(a.m_crestWidthA, 0.0001);
  m_crestWidthB = a.m_crestWidthB;
  m_backslopeAngle = a.m_backslopeAngle;
  m_toeSlopeAngle = a.m_toeSlopeAngle;
  const double f = m_lengthFactor;
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    m_toeX = m_toeY = 0.0;
  } else {
    // The clamp keeps the toe index a valid subscript before it is used on the grid.
    const int toe = std::clamp(a.m_toeGridIndex, 0, 149);
    m_toeX = a.m_gridX[toe] * f;
    m_toeY = a.m_gridY[0][toe] * f;
  }
  // The toe is already in display units here. With a factor of 3.28 and a toe at 10 m, it is 32.8,
  // and a stored exit point 2 m from the toe shows as 39.36.
  m_exitFrom = a.m_circleExitFrom * f + m_toeX;
  m_exitTo = a.m_circleExitTo * f + m_toeX;
  m_startFrom = a.m_circleStartFrom * f + m_toeX;
  m_startTo = a.m_circleStartTo * f + m_toeX;
  m_exitFromElevation = a.m_circleExitFromElevation * f + m_toeY;
  m_exitToElevation = a.m_circleExitToElevation * f + m_toeY;
  m_startFromElevation = a.m_circleStartFromElevation * f + m_toeY;
  m_startToElevation = a.m_circleStartToElevation * f + m_toeY;
  const char* unit = m_isEnglish ? "[ft.]" : "[m.]";
  m_unitLabel1 = m_unitLabel2 = m_unitLabel3 = m_unitLabel4 = unit;
  EnableGroups();
  UpdateData(FALSE);
  return TRUE;
}

// The minimum angle is not governed by a flag here; OnTurnOnAll enables it along with the others.
void CReRunGlobal::EnableGroups() {
  for (int id : {kStartFrom, kStartTo}) EnableControl(*this, id, m_startRangeOpen != 0);
  for (int id : {kExitFrom, kExitTo}) EnableControl(*this, id, m_exitRangeOpen != 0);
  EnableControl(*this, kThetaMax, m_thetaMaxOpen != 0);
}

// Gives the ground height above the toe for a distance x from the toe, both in display units. The
// profile is the toe slope, the face, a level crest A, a backslope over B, and level ground
// beyond. With H 10, A 5, B 20 and both slopes at 45 degrees, the face ends at 10, x 18 gives 10 +
// 3 = 13, and from x 35 on the height stays 30.
double CReRunGlobal::ElevationAt(double x, bool startRule) const {
  const double f = m_lengthFactor;
  const double H = m_slopeHeight * f, A = m_crestWidthA * f, B = m_crestWidthB * f;
  const double F = H / Tan(m_slopeAngle);
  if (x <= 0) return x * Tan(m_toeSlopeAngle);
  // On a practically vertical face a tiny change of x spans the whole height, so a start point
  // there is put at the top, while an exit point follows the face.
  if (x < F) return startRule && m_slopeAngle >= 89.99999 ? H : x * Tan(m_slopeAngle);
  if (x < F + A) return H;
  if (x < F + A + B) return H + (x - F - A) * Tan(m_backslopeAngle);
  return H + B * Tan(m_backslopeAngle);
}

// Recomputes only the elevation of the edit that lost the focus; the other three keep theirs. If
// the exchange fails, no elevation changes.
void CReRunGlobal::OnIntervalKillFocus(int id) {
  if (!UpdateData(TRUE)) return;
  // The edits hold absolute values. The simplified slope gives the elevation from its dimensions;
  // the general and tiered geometries from their own ground surface.
  auto elevation = [this](double x, bool startRule) {
    // ElevationAt measures from the toe, so the toe is taken off x before the call and added to
    // the height after it.
    if (theApp.m_geometryMode == GEOMETRY_SIMPLIFIED) return ElevationAt(x - m_toeX, startRule) + m_toeY;
    return InterpolateGroundElevation(theApp, x / m_lengthFactor) * m_lengthFactor;
  };
  switch (id) {
    case kExitFrom: m_exitFromElevation = elevation(m_exitFrom, false); break;
    case kExitTo: m_exitToElevation = elevation(m_exitTo, false); break;
    case kStartFrom: m_startFromElevation = elevation(m_startFrom, true); break;
    case kStartTo: m_startToElevation = elevation(m_startTo, true); break;
    default: break;
  }
  UpdateData(FALSE);
}

// Resets the two angles only; the exit and start ranges keep their values.
void CReRunGlobal::OnDefault() {
  m_thetaMax = 60;
  m_thetaMin = -89;
  UpdateData(FALSE);
}

// Enables all six edits regardless of the range flags. The use of the minimum angle is switched on
// in the project at once, so cancelling the dialog does not take it back.
void CReRunGlobal::OnTurnOnAll() {
  for (int id : {kStartFrom, kStartTo, kExitFrom, kExitTo, kThetaMax, kThetaMin})
    if (CWnd* c = GetDlgItem(id)) c->EnableWindow(TRUE);
  theApp.m_useThetaExitMin = 1;
  UpdateData(FALSE);
}

void CReRunGlobal::OnQuestion() {
  CNote13Extra note;
  note.DoModal();
}

void CReRunGlobal::OnOK() {
  if (!UpdateData(TRUE)) return;
  MarkProjectModified();
  // Pressing Enter in an edit also arrives here. It then moves the focus to the next edit, from
  // the maximum angle back to the first, and the dialog stays open; the checks and the storing run
  // only when the focus is on OK.
  switch (FocusId()) {
    case kExitFrom: GotoDlgCtrlId(kExitTo); return;
    case kExitTo: GotoDlgCtrlId(kStartFrom); return;
    case kStartFrom: GotoDlgCtrlId(kStartTo); return;
    case kStartTo: GotoDlgCtrlId(kThetaMax); return;
    case kThetaMax: GotoDlgCtrlId(kExitFrom); return;
    case IDOK: break;
    default: return;
  }
  if (m_thetaMax < m_thetaMin) return ShowError(&CPolicing::SetError2500, 0, *this);
  if (m_thetaMin < -89) return ShowError(&CPolicing::SetError2501, 0, *this);
  if (m_thetaMax > 80) return ShowError(&CPolicing::SetError2502, kThetaMax, *this);
  // Equal ends pass, so a range may shrink to a single point. The exit range may touch the start
  // range but not reach past its beginning.
  if (m_exitTo < m_exitFrom) return ShowError(&CPolicing::SetError1131, kExitFrom, *this);
  if (m_startTo < m_startFrom) return ShowError(&CPolicing::SetError1131, kStartFrom, *this);
  if (m_exitTo > m_startFrom) return ShowError(&CPolicing::SetError1133, 0, *this);
  COmvikApp& a = theApp;
  const double lf = m_lengthFactor;
  // The domain check takes distances from the toe in project units, so the display conversion is
  // undone: (39.36 - 32.8) / 3.28 is 2 again. A refusal leaves the dialog open with nothing
  // stored.
  if (RefuseDomainOffSlope(RotationalDomainMiss(a, a.m_circleExitMode == EXIT_OTHER_POINTS, (m_exitFrom - m_toeX) / lf,
                                                (m_exitTo - m_toeX) / lf, (m_startFrom - m_toeX) / lf,
                                                (m_startTo - m_toeX) / lf)))
    return;

  // Reached only after all checks have passed, so the limits in the project are replaced together
  // or not at all. The values go in as absolute display values, with the toe and factor needed to
  // convert them.
  StoreCircleDomain(a,
                    {m_exitFrom, m_exitTo, m_startFrom, m_startTo, m_exitFromElevation, m_exitToElevation,
                     m_startFromElevation, m_startToElevation},
                    m_toeX, m_toeY, m_lengthFactor);
  a.m_thetaExitLoopStart = m_thetaMax + 1;
  a.m_thetaExitMin = m_thetaMin;
  // The profile is rebuilt by the routine for the current geometry before the dialog closes.
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED)
    BuildProfileSimplified(a);
  else
    BuildProfileGeneral(a);
  EndDialog(IDOK);
}
