/*
 * Edits the seismic input on member copies and shows the products derived from it. Leaving one of
 * the four number fields, choosing Yes or No and restoring the defaults all end in
 * RefreshValueTexts followed by UpdateData(FALSE), so the shown products follow the members. OK
 * reads the fields, looks at where the focus is, runs the range tests and one confirmation, and
 * only then copies the members to the application object.
 */
#include "input/ModifySeismicity.h"

#include "app/InputRanges.h"
#include "app/ProjectDocument.h"
#include "input/FieldRefusal.h"
#include "input/InputDialogCommon.h"
#include "input/InputHelpers.h"
#include "messages/PoliceWarning.h"

namespace {
constexpr int kYes = 1127, kNo = 1128;
constexpr int kAo = 1126, kFactor = 1134, kKvDown = 1115, kKvUp = 1116;
// Controls that take part only while ground acceleration is considered.
constexpr int kSeismicControls[] = {kAo,  1120, 1121, 1123, 1382,   1383, 1021, 1122, 1113,
                                    1114, kKvDown, kKvUp, 1117, 1118, 1338, kFactor, 1125};
}  // namespace

CModifySeismicity::CModifySeismicity(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Seismic Parameters", "IDD_MODIFY_SEISMICITY.htm"}),
      m_seismicChoice(theApp.m_seismicChoice),
      m_groundAcceleration(theApp.m_groundAcceleration),
      m_khFactor(theApp.m_khFactor),
      m_pondingChoice(theApp.m_seismicOnPondingWater),
      m_kvDirection(theApp.m_kvDirection),
      m_kvFactorDown(theApp.m_kvFactorDown),
      m_kvFactorUp(theApp.m_kvFactorUp) {
  OnCommandId(IDOK, [this] { OnOkCommand(); });
  OnCommandId(kYes, [this] { OnSeismicChoice(SEISMIC_YES); });
  OnCommandId(kNo, [this] { OnSeismicChoice(SEISMIC_NO); });
  OnCommandId(1004, [this] { OnDefault(); });
  for (int id : {kAo, kKvDown, kKvUp, kFactor}) OnKillFocusId(id, [this] { OnKillFocusValue(); });
}

void CModifySeismicity::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kYes, m_seismicChoice);
  DDX_Text(dx, kAo, m_groundAcceleration);
  DDX_Text(dx, 1120, m_khText);
  DDX_Text(dx, 1125, m_khValueText);
  DDX_Text(dx, kFactor, m_khFactor);
  DDX_Radio(dx, 1382, m_pondingChoice);
  DDX_Radio(dx, 1113, m_kvDirection);
  DDX_Text(dx, kKvDown, m_kvFactorDown);
  DDX_Text(dx, kKvUp, m_kvFactorUp);
  DDX_Text(dx, 1117, m_kvDownText);
  DDX_Text(dx, 1118, m_kvUpText);
}

BOOL CModifySeismicity::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // The texts are mere members until UpdateData(FALSE) carries them to the controls, so they must
  // be built first.
  RefreshValueTexts();
  EnableSeismicControls();
  UpdateData(FALSE);
  return TRUE;
}

// kh is Ao times its factor, and each vertical value is kh times its own factor. With Ao 0.3,
// factor 0.5 and a downward factor of 0.4, kh shows as 0.150 and the downward value as 0.060. Only
// the texts are rounded.
void CModifySeismicity::RefreshValueTexts() {
  const double kh = m_groundAcceleration * m_khFactor;
  m_khValueText = " x Ao = " + CString::Formatted("%.3f", kh);
  m_kvDownText = "x  kh = " + CString::Formatted("%.3f", kh * m_kvFactorDown);
  m_kvUpText = "x  kh = " + CString::Formatted("%.3f", kh * m_kvFactorUp);
}

// Disabled fields keep their text and still take part in the data exchange, so their values
// survive a change to "No" and back.
void CModifySeismicity::EnableSeismicControls() {
  const BOOL on = m_seismicChoice == SEISMIC_YES ? TRUE : FALSE;
  for (int id : kSeismicControls) GetDlgItem(id)->EnableWindow(on);
}

void CModifySeismicity::OnSeismicChoice(int choice) {
  // Takes in numbers just typed, which the closing UpdateData(FALSE) would otherwise overwrite.
  // The choice is assigned after it, because this read also sets m_seismicChoice from the radio
  // buttons.
  UpdateData(TRUE);
  m_seismicChoice = choice;
  EnableSeismicControls();
  RefreshValueTexts();
  UpdateData(FALSE);
}

void CModifySeismicity::OnKillFocusValue() {
  // A field without a number is reported here, takes the focus back and shows its last value
  // again; the field it was left for must not report it a second time.
  FocusHandlerGuard guard(m_inKillFocus);
  if (!guard.Entered()) return;
  UpdateData(TRUE);
  RefreshValueTexts();
  UpdateData(FALSE);
}

void CModifySeismicity::OnDefault() {
  m_seismicChoice = SEISMIC_NO;
  // With Ao at 0.0 all three products read 0.000, although the Kh factor goes to 0.5.
  m_groundAcceleration = 0.0;
  m_kvDirection = KV_DOWN;
  m_kvFactorDown = 0.0;
  m_kvFactorUp = 0.0;
  m_khFactor = 0.5;
  EnableSeismicControls();
  RefreshValueTexts();
  UpdateData(FALSE);
}

void CModifySeismicity::OnOkCommand() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  if (!read) return;
  switch (FocusId()) {
    case kYes: GotoDlgCtrlId(kAo); return;
    case kAo: GotoDlgCtrlId(kYes); return;
    case IDOK: break;
    default: return;  // "No" keeps the focus; other controls do nothing
  }
  // Checked whatever the choice: the disabled fields too.
  using namespace input_range;
  // The chain stops at the first refusal, so the order of the lines is the order of reporting. A
  // kv factor equal to kLeastKvFactor passes, while one equal to kKvFactorBelow is refused.
  if (RefuseAt(*this, m_khFactor < kKhFactor.lo || m_khFactor > kKhFactor.hi, kFactor, &CPolicing::SetError1161) ||
      RefuseAt(*this, m_kvFactorDown < kLeastKvFactor, kKvDown, &CPolicing::SetError1163) ||
      RefuseAt(*this, m_kvFactorDown >= kKvFactorBelow, kKvDown, &CPolicing::SetError1164) ||
      RefuseAt(*this, m_kvFactorUp < kLeastKvFactor, kKvUp, &CPolicing::SetError1163) ||
      RefuseAt(*this, m_kvFactorUp >= kKvFactorBelow, kKvUp, &CPolicing::SetError1164) ||
      RefuseAt(*this, m_groundAcceleration < kGroundAcceleration.lo, kAo, &CPolicing::SetError1162))
    return;
  // Ao is a multiple of g: past 10 it only overflows the runs.
  if (RefusedBeyondBound(*this, kAo, "The ground acceleration Ao", m_groundAcceleration, 1.0, kGroundAcceleration.hi, "g"))
    return;
  // An Ao of 0.6 with "Yes" has to be confirmed; exactly 0.5, or 0.6 with "No", passes without a
  // question.
  if (m_groundAcceleration > 0.5 && m_seismicChoice == SEISMIC_YES) {
    CPoliceWarning1 warning;
    // Closing the box without a button returns to correct.
    warning.m_result = 1;
    warning.SetWarning3009();
    warning.DoModal();
    if (warning.m_result != 0) return;
  }
  theApp.m_seismicChoice = m_seismicChoice;
  theApp.m_groundAcceleration = m_groundAcceleration;
  theApp.m_seismicOnPondingWater = m_pondingChoice;
  theApp.m_kvDirection = m_kvDirection;
  theApp.m_kvFactorDown = m_kvFactorDown;
  theApp.m_kvFactorUp = m_kvFactorUp;
  theApp.m_khFactor = m_khFactor;
  EndDialog(IDOK);
}
