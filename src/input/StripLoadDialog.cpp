/*
 * Edits three strip footings whose force and pressure are tied through the width: the input mode
 * says which of the two is typed, and the other is derived when a field loses the focus. The value
 * fields are read by Read or ReadQuietly, while the radio group, check boxes and load kind texts
 * go through UpdateData, so most handlers need both. The application object supplies the values in
 * the constructor and receives them only at the end of OnOkClicked, after every check has passed.
 */
#include "input/StripLoadDialog.h"

#include "app/InputRanges.h"
#include "App.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "app/UsableValues.h"
#include "messages/Policing.h"
#include "input/FieldRefusal.h"
#include "input/InputHelpers.h"
#include "app/ReinforcementLayout.h"

namespace {

// The tables are indexed by strip, 0 to 2, and the same index serves the member arrays.
constexpr int kWidth[3] = {1255, 1256, 1257};
constexpr int kDistance[3] = {1258, 1259, 1260};
constexpr int kForce[3] = {1267, 1268, 1269};
constexpr int kPressure[3] = {1276, 1277, 1278};
constexpr int kLive[3] = {1103, 1104, 1105};
constexpr int kLiveText[3] = {1106, 1107, 1108};
constexpr int kModeForce = 1265, kModePressure = 1266;
constexpr int kForcePicture = 1280, kPressurePicture = 1279;
// Places of a load derived from the other row, as the report prints loads.
constexpr int kDerivedDecimals = 2;

// Any value other than 1 counts as dead load.
const char* LoadKind(int live) { return live == 1 ? "Live Load" : "Dead Load"; }

// Strip widths below this cannot carry a load; the contact pressure is not derived from them.
constexpr double kSmallestWidth = 0.001;

}  // namespace

CStripLoadDialog::CStripLoadDialog(UINT templateId, const Look& look, CWnd* parent)
    : COmvikDialog(templateId, parent, look),
      m_loadInputMode(theApp.m_stripLoadInput),
      m_width(BindThree(*this, kWidth, shown_units::kLength, {1042, 0, 0})),
      m_distance(BindThree(*this, kDistance, shown_units::kLength, {1045, 0, 0})),
      m_force(BindThree(*this, kForce, shown_units::kLineLoad, {1092, 0, 0})),
      m_pressure(BindThree(*this, kPressure, shown_units::kPressure, {1055, 0, 0})),
      m_isLiveLoad{theApp.m_stripIsLiveLoad[0], theApp.m_stripIsLiveLoad[1], theApp.m_stripIsLiveLoad[2]} {
  for (int k = 0; k < 3; ++k) {
    m_width[k].SetValue(theApp.m_stripWidth[k]);
    m_distance[k].SetValue(theApp.m_stripDistance[k]);
    m_force[k].SetValue(theApp.m_stripForce[k]);
    m_pressure[k].SetValue(theApp.m_stripPressure[k]);
  }
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(kModeForce, [this] { OnInputMode(STRIP_INPUT_FOOTING_LOAD); });
  OnCommandId(kModePressure, [this] { OnInputMode(STRIP_INPUT_CONTACT_PRESSURE); });
  for (int k = 0; k < 3; ++k) {
    // The strip number is captured by value, because the loop variable is gone by the time a
    // handler runs.
    OnCommandId(kLive[k], [this, k] { OnLiveLoad(k); });
    OnKillFocusId(kWidth[k], [this, k] { OnKillFocusWidth(k); });
    OnKillFocusId(kForce[k], [this, k] { OnKillFocusForce(k); });
    OnKillFocusId(kPressure[k], [this, k] { OnKillFocusPressure(k); });
  }
}

void CStripLoadDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The exchange stores the position of the chosen button in its group, so the mode constants must
  // match the order of the buttons: force first, pressure second.
  DDX_Radio(dx, kModeForce, m_loadInputMode);
  for (int k = 0; k < 3; ++k) {
    DDX_Check(dx, kLive[k], m_isLiveLoad[k]);
    DDX_Text(dx, kLiveText[k], m_loadKindText[k]);
  }
}

BOOL CStripLoadDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncateButton.AutoLoad(1058, this);

  // The suffix tells the three fields of a row apart, as in "(Strip #2)" for k = 1. It is appended
  // to the label already there, so this loop must run only once.
  for (Strips* row : {&m_width, &m_distance, &m_force, &m_pressure}) {
    for (int k = 0; k < 3; ++k) {
      (*row)[k].SetUnits(m_units);
      // One label names the row of three.
      (*row)[k].SetLabel((*row)[k].Label() + CString::Formatted(" (Strip #%d)", k + 1));
    }
  }
  for (int k = 0; k < 3; ++k) {
    m_width[k].SetMaximum(kUsableLengthLimit);
    m_distance[k].SetMaximum(kUsableLengthLimit);
    m_force[k].SetMaximum(kUsablePressureLimit);
    m_pressure[k].SetMaximum(kUsablePressureLimit);
    m_loadKindText[k] = LoadKind(m_isLiveLoad[k]);
  }

  // Needs the mode taken over in the constructor; the enabled row and the picture follow from it.
  ShowInputMode();
  UpdateData(FALSE);
  return TRUE;
}

// Set m_loadInputMode before calling this. Exactly one of the two load rows is enabled, and a
// control that the dialog resource does not have is skipped.
void CStripLoadDialog::ShowInputMode() {
  const bool force = m_loadInputMode == STRIP_INPUT_FOOTING_LOAD;
  if (CWnd* w = GetDlgItem(kForcePicture)) w->ShowWindow(force ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(kPressurePicture)) w->ShowWindow(force ? SW_HIDE : SW_SHOW);
  for (int k = 0; k < 3; ++k) {
    if (CWnd* w = GetDlgItem(kForce[k])) w->EnableWindow(force ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(kPressure[k])) w->EnableWindow(force ? FALSE : TRUE);
    // The row the other derives is read-only and shown as loads are printed.
    m_force[k].SetDerivedDecimals(force ? -1 : kDerivedDecimals);
    m_pressure[k].SetDerivedDecimals(force ? kDerivedDecimals : -1);
  }
}

bool CStripLoadDialog::FieldsReadable() {
  // The read stands to the left of the && so that it runs for every field even after one has
  // failed; the other way round, the fields after the first failure would keep old values.
  bool all = true;
  for (int k = 0; k < 3; ++k)
    for (CUnitBinder* field : {&m_width[k], &m_distance[k], &m_force[k], &m_pressure[k]})
      all = field->ReadQuietly() && all;
  return all;
}

// Stops at the first field that fails, so the fields after it are not read.
bool CStripLoadDialog::ReadFields() {
  for (int k = 0; k < 3; ++k)
    for (CUnitBinder* field : {&m_width[k], &m_distance[k], &m_force[k], &m_pressure[k]})
      if (!field->Read()) return false;
  return true;
}

// The new mode is stored before UpdateData(FALSE), which would otherwise set the radio group back.
// No load is recalculated here; that waits until a field loses the focus.
void CStripLoadDialog::OnInputMode(int mode) {
  m_loadInputMode = mode;
  UpdateData(FALSE);
  ShowInputMode();
}

void CStripLoadDialog::OnLiveLoad(int strip) {
  // Fetches the new state of the check box, from which the text beside it is chosen.
  if (!UpdateData(TRUE)) return;
  m_loadKindText[strip] = LoadKind(m_isLiveLoad[strip]);
  UpdateData(FALSE);
}

void CStripLoadDialog::OnKillFocusWidth(int strip) {
  // A message box or a focus change inside this handler can raise another focus loss; the guard
  // makes the nested call return at once.
  FocusHandlerGuard guard(m_inKillFocus);
  if (!guard.Entered() || !FieldsReadable() || !UpdateData(TRUE)) return;
  const double width = m_width[strip].ShownValue();
  // Tested before the division, so a zero or negative width never becomes a divisor. Otherwise a
  // width of 2 turns a force of 60 into a pressure of 30, or a pressure of 20 into a force of 40.
  if (width <= kSmallestWidth) {
    CPolicing box;
    box.SetError1121();
    box.DoModal();
    GotoDlgCtrlId(kWidth[strip]);
  } else if (m_loadInputMode == STRIP_INPUT_FOOTING_LOAD) {
    m_pressure[strip].SetShownValue(m_force[strip].ShownValue() / width);
  } else {
    m_force[strip].SetShownValue(m_pressure[strip].ShownValue() * width);
  }
  UpdateData(FALSE);
}

void CStripLoadDialog::OnKillFocusForce(int strip) {
  FocusHandlerGuard guard(m_inKillFocus);
  if (!guard.Entered() || !FieldsReadable() || !UpdateData(TRUE)) return;
  // A width that TRUNCATE turned into 0 gives no pressure; OK refuses the width.
  const double width = m_width[strip].ShownValue();
  // With a width at or below the limit the pressure keeps its former value.
  if (width > kSmallestWidth) m_pressure[strip].SetShownValue(m_force[strip].ShownValue() / width);
  UpdateData(FALSE);
}

void CStripLoadDialog::OnKillFocusPressure(int strip) {
  FocusHandlerGuard guard(m_inKillFocus);
  if (!guard.Entered() || !FieldsReadable() || !UpdateData(TRUE)) return;
  // A product needs no lower limit on the width: a width of 0 simply gives a force of 0.
  m_force[strip].SetShownValue(m_pressure[strip].ShownValue() * m_width[strip].ShownValue());
  UpdateData(FALSE);
}

// Enter arrives here as well as a click on OK, so the focus decides: on a field it moves on, and
// only on the OK button are the values checked and stored. The fields are read first, so Enter
// does not leave a field while one of them holds no number.
void CStripLoadDialog::OnOkClicked() {
  if (!ReadFields() || !UpdateData(TRUE)) return;
  const bool force = m_loadInputMode == STRIP_INPUT_FOOTING_LOAD;
  CWnd* focus = GetFocus();
  const int focusId = focus ? focus->GetDlgCtrlID() : 0;
  // Enter visits the columns strip by strip.
  for (int k = 0; k < 3; ++k) {
    if (focusId == kWidth[k]) {
      GotoDlgCtrlId(kDistance[k]);
      return;
    }
    if (focusId == kDistance[k]) {
      // Goes to the load field that the input mode has enabled, since a disabled one cannot take
      // the focus.
      GotoDlgCtrlId(force ? kForce[k] : kPressure[k]);
      return;
    }
    if (focusId == kForce[k] || focusId == kPressure[k]) {
      // From the load of the third strip this returns to the first width: (2 + 1) % 3 = 0.
      GotoDlgCtrlId(kWidth[(k + 1) % 3]);
      return;
    }
  }
  if (focusId == kModeForce) {
    GotoDlgCtrlId(kForce[0]);
    return;
  }
  if (focusId == kModePressure) {
    GotoDlgCtrlId(kPressure[0]);
    return;
  }
  // Any other control, or no focus at all (id 0), ends here without storing anything.
  if (focusId != IDOK) return;

  // The first of the three strips whose field is below `least`.
  auto refuseBelow = [this](const Strips& fields, double least, const int* ids, void (CPolicing::*set)()) {
    for (int k = 0; k < 3; ++k)
      if (RefuseAt(*this, fields[k].ShownValue() < least, ids[k], set)) return true;
    return false;
  };
  // The || chain ends at the first refusal, so one message appears at a time. A force of 0 is
  // accepted, which is how a strip goes unloaded, but width and distance need their least size
  // even then.
  if (refuseBelow(m_force, 0, kForce, &CPolicing::SetError1122) ||
      refuseBelow(m_width, input_range::kLeastStripSizeShown, kWidth, &CPolicing::SetError1121) ||
      refuseBelow(m_distance, input_range::kLeastStripSizeShown, kDistance, &CPolicing::SetError1124))
    return;
  for (int k = 0; k < 3; ++k) {
    if (!m_force[k].CheckRange() || !m_pressure[k].CheckRange() || !m_width[k].CheckRange() ||
        !m_distance[k].CheckRange())
      return;
  }
  for (int k = 0; k < 3; ++k) {
    if (input_rule::StripHalfWidthBeyondDistance(m_width[k].ShownValue(), m_distance[k].ShownValue())) {
      CPolicing box;
      // The message counts strips from 1.
      box.SetError1126(k + 1);
      box.DoModal();
      return;
    }
  }

  // Nothing is written before this point, so every return above leaves the stored strips as they
  // were.
  theApp.m_stripLoadInput = m_loadInputMode;
  for (int k = 0; k < 3; ++k) {
    theApp.m_stripWidth[k] = m_width[k].GetValue();
    theApp.m_stripDistance[k] = m_distance[k].GetValue();
    theApp.m_stripForce[k] = m_force[k].GetValue();
    theApp.m_stripPressure[k] = m_pressure[k].GetValue();
    theApp.m_stripIsLiveLoad[k] = m_isLiveLoad[k];
  }
  EndDialog(IDOK);
}

// Fills the fields only; the input mode stays and nothing is stored until OK. Only the first strip
// gets a load.
void CStripLoadDialog::OnDefault() {
  const bool english = m_units.english;
  for (int k = 0; k < 3; ++k) {
    m_width[k].SetShownValue(english ? 3.0 : 1.0);
    m_distance[k].SetShownValue(english ? 3.0 : 1.0);
    // Force and pressure are set separately and must agree through the width: 60 / 3 = 20 in
    // English units, 10 / 1 = 10 in metric ones.
    m_force[k].SetShownValue(k == 0 ? (english ? 60.0 : 10.0) : 0.0);
    m_pressure[k].SetShownValue(k == 0 ? (english ? 20.0 : 10.0) : 0.0);
    m_isLiveLoad[k] = 1;
    m_loadKindText[k] = LoadKind(1);
  }
  UpdateData(FALSE);
}

void CStripLoadDialog::OnTruncate() {
  // One field without a number stops the whole step before any value is cut.
  if (!ReadFields() || !UpdateData(TRUE)) return;
  for (int k = 0; k < 3; ++k)
    for (CUnitBinder* field : {&m_width[k], &m_distance[k], &m_force[k], &m_pressure[k]})
      field->SetShownValue(TruncateToThousandths(field->ShownValue()));
  UpdateData(FALSE);
}
