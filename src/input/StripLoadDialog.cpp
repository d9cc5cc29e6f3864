#include "input/StripLoadDialog.h"

#include "App.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "app/UsableValues.h"
#include "messages/Policing.h"
#include "input/InputHelpers.h"
#include "app/ReinforcementLayout.h"

namespace {

constexpr int kWidth[3] = {1255, 1256, 1257};
constexpr int kDistance[3] = {1258, 1259, 1260};
constexpr int kForce[3] = {1267, 1268, 1269};
constexpr int kPressure[3] = {1276, 1277, 1278};
constexpr int kLive[3] = {1103, 1104, 1105};
constexpr int kLiveText[3] = {1106, 1107, 1108};
constexpr int kModeForce = 1265, kModePressure = 1266;
constexpr int kForcePicture = 1280, kPressurePicture = 1279;

const char* LoadKind(int live) { return live == 1 ? "Live Load" : "Dead Load"; }

// Strip widths below this cannot carry a load; the contact pressure is not derived from them.
constexpr double kSmallestWidth = 0.001;

}  // namespace

CStripLoadDialog::CStripLoadDialog(UINT templateId, const Look& look, CWnd* parent)
    : COmvikDialog(templateId, parent, look),
      m_loadInputMode(theApp.m_stripLoadInput),
      m_isLiveLoad{theApp.m_stripIsLiveLoad[0], theApp.m_stripIsLiveLoad[1], theApp.m_stripIsLiveLoad[2]},
      m_lengthFactor(1.0),
      m_pressureFactor(1.0),
      m_lineLoadFactor(1.0),
      m_forceFactor(1.0) {
  for (int k = 0; k < 3; ++k) {
    m_width[k] = theApp.m_stripWidth[k];
    m_distance[k] = theApp.m_stripDistance[k];
    m_force[k] = theApp.m_stripForce[k];
    m_pressure[k] = theApp.m_stripPressure[k];
  }
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(kModeForce, [this] { OnInputMode(STRIP_INPUT_FOOTING_LOAD); });
  OnCommandId(kModePressure, [this] { OnInputMode(STRIP_INPUT_CONTACT_PRESSURE); });
  for (int k = 0; k < 3; ++k) {
    OnCommandId(kLive[k], [this, k] { OnLiveLoad(k); });
    OnKillFocusId(kWidth[k], [this, k] { OnKillFocusWidth(k); });
    OnKillFocusId(kForce[k], [this, k] { OnKillFocusForce(k); });
    OnKillFocusId(kPressure[k], [this, k] { OnKillFocusPressure(k); });
  }
}

void CStripLoadDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kModeForce, m_loadInputMode);
  for (int k = 0; k < 3; ++k) {
    DDX_Text(dx, kWidth[k], m_width[k]);
    DDX_Text(dx, kDistance[k], m_distance[k]);
    DDX_Text(dx, kForce[k], m_force[k]);
    DDX_Text(dx, kPressure[k], m_pressure[k]);
    DDX_Check(dx, kLive[k], m_isLiveLoad[k]);
    DDX_Text(dx, kLiveText[k], m_loadKindText[k]);
  }
  DDX_Text(dx, 1042, m_widthUnitText);
  DDX_Text(dx, 1045, m_distanceUnitText);
  DDX_Text(dx, 1092, m_forceUnitText);
  DDX_Text(dx, 1055, m_pressureUnitText);
}

BOOL CStripLoadDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncateButton.AutoLoad(1058, this);

  const bool english = m_units.english;
  m_lengthFactor = m_units.length;
  m_pressureFactor = m_units.pressure;
  m_lineLoadFactor = m_units.lineLoad;
  m_forceFactor = m_units.force;
  for (int k = 0; k < 3; ++k) {
    m_width[k] *= m_lengthFactor;
    m_distance[k] *= m_lengthFactor;
    m_force[k] *= m_lineLoadFactor;
    m_pressure[k] *= m_pressureFactor;
    m_loadKindText[k] = LoadKind(m_isLiveLoad[k]);
  }
  m_widthUnitText = m_distanceUnitText = english ? "[ft]" : "[m]";
  m_forceUnitText = english ? "[lb/ft]" : "[kN/m]";
  m_pressureUnitText = english ? "[lb/ft ²]" : "[kPa]";

  ShowInputMode();
  UpdateData(FALSE);
  return TRUE;
}

void CStripLoadDialog::ShowInputMode() {
  const bool force = m_loadInputMode == STRIP_INPUT_FOOTING_LOAD;
  if (CWnd* w = GetDlgItem(kForcePicture)) w->ShowWindow(force ? SW_SHOW : SW_HIDE);
  if (CWnd* w = GetDlgItem(kPressurePicture)) w->ShowWindow(force ? SW_HIDE : SW_SHOW);
  for (int k = 0; k < 3; ++k) {
    if (CWnd* w = GetDlgItem(kForce[k])) w->EnableWindow(force ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(kPressure[k])) w->EnableWindow(force ? FALSE : TRUE);
  }
}

bool CStripLoadDialog::FieldsReadable() const {
  double v = 0;
  for (int k = 0; k < 3; ++k)
    for (int id : {kWidth[k], kDistance[k], kForce[k], kPressure[k]})
      if (!ParseDoubleText(GetDlgItemTextStr(id), &v)) return false;
  return true;
}

void CStripLoadDialog::ReadFieldsQuietly() {
  for (int k = 0; k < 3; ++k) {
    ReadNumberQuietly(*this, kWidth[k], m_width[k]);
    ReadNumberQuietly(*this, kDistance[k], m_distance[k]);
    ReadNumberQuietly(*this, kForce[k], m_force[k]);
    ReadNumberQuietly(*this, kPressure[k], m_pressure[k]);
  }
}

void CStripLoadDialog::OnInputMode(int mode) {
  // The fields go back to the controls: take what is being typed first.
  ReadFieldsQuietly();
  m_loadInputMode = mode;
  UpdateData(FALSE);
  ShowInputMode();
}

void CStripLoadDialog::OnLiveLoad(int strip) {
  if (!UpdateData(TRUE)) return;
  m_loadKindText[strip] = LoadKind(m_isLiveLoad[strip]);
  UpdateData(FALSE);
}

void CStripLoadDialog::OnKillFocusWidth(int strip) {
  FocusHandlerGuard guard(m_inKillFocus);
  if (!guard.Entered() || !FieldsReadable() || !UpdateData(TRUE)) return;
  if (m_width[strip] <= kSmallestWidth) {
    CPolicing box;
    box.SetError1121();
    box.DoModal();
    GotoDlgCtrlId(kWidth[strip]);
  } else if (m_loadInputMode == STRIP_INPUT_FOOTING_LOAD) {
    m_pressure[strip] = m_force[strip] / m_width[strip];
  } else {
    m_force[strip] = m_pressure[strip] * m_width[strip];
  }
  UpdateData(FALSE);
}

void CStripLoadDialog::OnKillFocusForce(int strip) {
  FocusHandlerGuard guard(m_inKillFocus);
  if (!guard.Entered() || !FieldsReadable() || !UpdateData(TRUE)) return;
  // A width that TRUNCATE turned into 0 gives no pressure; OK refuses the width.
  if (m_width[strip] > kSmallestWidth) m_pressure[strip] = m_force[strip] / m_width[strip];
  UpdateData(FALSE);
}

void CStripLoadDialog::OnKillFocusPressure(int strip) {
  FocusHandlerGuard guard(m_inKillFocus);
  if (!guard.Entered() || !FieldsReadable() || !UpdateData(TRUE)) return;
  m_force[strip] = m_pressure[strip] * m_width[strip];
  UpdateData(FALSE);
}

void CStripLoadDialog::OnOkClicked() {
  if (!UpdateData(TRUE)) return;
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
      GotoDlgCtrlId(force ? kForce[k] : kPressure[k]);
      return;
    }
    if (focusId == kForce[k] || focusId == kPressure[k]) {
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
  if (focusId != IDOK) return;

  for (int k = 0; k < 3; ++k) {
    if (m_force[k] < 0) {
      CPolicing box;
      box.SetError1122();
      box.DoModal();
      GotoDlgCtrlId(kForce[k]);
      return;
    }
  }
  for (int k = 0; k < 3; ++k) {
    if (m_width[k] < 0.001) {
      CPolicing box;
      box.SetError1121();
      box.DoModal();
      GotoDlgCtrlId(kWidth[k]);
      return;
    }
  }
  for (int k = 0; k < 3; ++k) {
    if (m_distance[k] < 0.001) {
      CPolicing box;
      box.SetError1124();
      box.DoModal();
      GotoDlgCtrlId(kDistance[k]);
      return;
    }
  }
  const bool english = m_units.english;
  for (int k = 0; k < 3; ++k) {
    if (RefusedBeyondBound(*this, kForce[k], CString::Formatted("The force of strip load %d", k + 1), m_force[k],
                           m_lineLoadFactor, kUsablePressureLimit, english ? "lb/ft" : "kN/m") ||
        RefusedBeyondBound(*this, kPressure[k], CString::Formatted("The pressure of strip load %d", k + 1), m_pressure[k],
                           m_pressureFactor, kUsablePressureLimit, english ? "psf" : "kPa") ||
        RefusedBeyondBound(*this, kWidth[k], CString::Formatted("The width of strip load %d", k + 1), m_width[k],
                           m_lengthFactor, kUsableLengthLimit, english ? "ft" : "m") ||
        RefusedBeyondBound(*this, kDistance[k], CString::Formatted("The distance of strip load %d", k + 1), m_distance[k],
                           m_lengthFactor, kUsableLengthLimit, english ? "ft" : "m"))
      return;
  }
  for (int k = 0; k < 3; ++k) {
    if (m_width[k] / 2 > m_distance[k]) {
      CPolicing box;
      box.SetError1126(k + 1);
      box.DoModal();
      return;
    }
  }

  theApp.m_stripLoadInput = m_loadInputMode;
  for (int k = 0; k < 3; ++k) {
    theApp.m_stripWidth[k] = m_width[k] / m_lengthFactor;
    theApp.m_stripDistance[k] = m_distance[k] / m_lengthFactor;
    theApp.m_stripForce[k] = m_force[k] / m_lineLoadFactor;
    theApp.m_stripPressure[k] = m_pressure[k] / m_pressureFactor;
    theApp.m_stripIsLiveLoad[k] = m_isLiveLoad[k];
  }
  EndDialog(IDOK);
}

void CStripLoadDialog::OnDefault() {
  const bool english = m_units.english;
  for (int k = 0; k < 3; ++k) {
    m_width[k] = m_distance[k] = english ? 3.0 : 1.0;
    m_force[k] = k == 0 ? (english ? 60.0 : 10.0) : 0.0;
    m_pressure[k] = k == 0 ? (english ? 20.0 : 10.0) : 0.0;
    m_isLiveLoad[k] = 1;
    m_loadKindText[k] = LoadKind(1);
  }
  UpdateData(FALSE);
}

void CStripLoadDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (int k = 0; k < 3; ++k) {
    m_width[k] = TruncateToThousandths(m_width[k]);
    m_distance[k] = TruncateToThousandths(m_distance[k]);
    m_force[k] = TruncateToThousandths(m_force[k]);
    m_pressure[k] = TruncateToThousandths(m_pressure[k]);
  }
  UpdateData(FALSE);
}
