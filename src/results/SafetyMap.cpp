/*
 * Lets the user choose how the factors of safety on the safety map are limited and divided. The
 * constructor copies the current maximum, increment and mode from theApp, and edits stay in the
 * members until OnOK stores them back, so Cancel leaves those three settings as they were. The
 * opener must set m_minFs before the dialog is shown, because OnInitDialog rounds it and OnDefault
 * derives the maximum from it.
 */
#include "results/SafetyMap.h"

#include <cmath>

#include "App.h"
#include "messages/Policing.h"
#include "res/ControlIds.h"
#include "app/OmvikApp.h"
#include "results/ModifyIncrements.h"
#include "ui/ControlEnable.h"

namespace {

constexpr int kMinFs = 1348, kMaxFs = 1349, kIncrementsFrom = 1352, kIncrement = 1353;
constexpr int kModeRange = 1350, kModeIncrements = 1351, kModeOwn = 1045;
constexpr int kModifyIncrements = 1046;

}  // namespace

CSafetyMap::CSafetyMap(CWnd* parent)
    : COmvikDialog(IDD, parent,
                   Look{"Range of Safety Factors Plotted on Safety Map", "Safety_Map.htm", RGB(192, 192, 192)}),
      m_accepted(0),
      m_minFs(0),
      m_incrementsFromFs(0),
      m_maxFs(theApp.m_safetyMapMaxFs),
      m_increment(theApp.m_safetyMapIncrement),
      m_rangeMode(theApp.m_safetyMapMode),
      m_ownIncrementsMaxFs(1000000.0) {
  OnCommandId(kModeRange, [this] { OnMode(0); });
  OnCommandId(kModeIncrements, [this] { OnMode(1); });
  OnCommandId(kModeOwn, [this] { OnMode(2); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kModifyIncrements, [this] { OnModifyIncrements(); });
}

void CSafetyMap::DoDataExchange(CDataExchange* dx) {
  DDX_Radio(dx, kModeRange, m_rangeMode);
  DDX_Text(dx, kMinFs, m_minFs);
  DDX_Text(dx, kMaxFs, m_maxFs);
  DDX_Text(dx, kIncrementsFrom, m_incrementsFromFs);
  DDX_Text(dx, kIncrement, m_increment);
}

BOOL CSafetyMap::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // Rounds to two decimals: 1.237 becomes 123.7 + 0.5 = 124.2, is truncated to 124 and shows as
  // 1.24.
  m_minFs = std::trunc(m_minFs * 100 + 0.5) / 100;
  m_incrementsFromFs = m_minFs;
  ApplyMode();
  UpdateData(FALSE);
  return TRUE;
}

void CSafetyMap::ApplyMode() {
  EnableControl(*this, kMaxFs, m_rangeMode == 0);
  EnableControl(*this, kIncrement, m_rangeMode == 1);
  if (CWnd* c = GetDlgItem(kModifyIncrements)) c->ShowWindow(m_rangeMode == 2 ? SW_SHOW : SW_HIDE);
}

void CSafetyMap::OnMode(int mode) {
  // Reads the fields first, so that typed numbers survive the UpdateData(FALSE) below, which
  // rewrites the fields from the members.
  UpdateData(TRUE);
  m_rangeMode = mode;
  ApplyMode();
  UpdateData(FALSE);
}

void CSafetyMap::OnDefault() {
  // A minimum of 1.24 gives a maximum of 6.2; for a minimum below 1 the maximum is 5.
  m_maxFs = m_minFs < 1 ? 5.0 : 5 * m_minFs;
  m_increment = 0.1;
  m_rangeMode = 0;
  ApplyMode();
  UpdateData(FALSE);
}

void CSafetyMap::OnModifyIncrements() {
  CModifyIncrements increments;
  increments.DoModal();
  m_ownIncrementsMaxFs = increments.m_ownIncrementsMaxFs;
}

void CSafetyMap::OnOK() {
  if (!UpdateData(TRUE)) return;
  theApp.m_safetyMapMaxFs = m_maxFs;
  theApp.m_safetyMapIncrement = m_increment;
  theApp.m_safetyMapMode = m_rangeMode;
  m_accepted = 1;
  EndDialog(IDOK);
}

void CSafetyMap::OnCancel() {
  m_accepted = 0;
  EndDialog(IDCANCEL);
}
