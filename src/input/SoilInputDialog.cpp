#include "input/SoilInputDialog.h"

#include "App.h"
#include "app/AppConstants.h"
#include "ui/DialogColors.h"
#include "app/OmvikApp.h"
#include "app/ProjectDocument.h"
#include "app/UsableValues.h"
#include "messages/PoliceWarning.h"
#include "messages/Policing.h"
#include "shell/QuestionRfRf.h"
#include "input/InputHelpers.h"
#include "app/ReinforcementLayout.h"

namespace {

// Edit fields per soil (reinforced, retained, foundation).
constexpr int kUnitWeight[3] = {1095, 1099, 1103};
constexpr int kFriction[3] = {1093, 1097, 1101};
constexpr int kCohesion[3] = {1094, 1098, 1102};
constexpr int kUnitWeightLabel[3] = {1092, 1096, 1100};
constexpr int kCohesionLabel[3] = {1055, 1056, 1057};
constexpr int kRfCohesion = 1110, kRfFriction = 1111;
// Enter moves the focus through the soil fields in this cycle.
constexpr int kEnterCycle[9] = {1095, 1093, 1094, 1099, 1097, 1098, 1103, 1101, 1102};

void ShowError(void (CPolicing::*set)(), CDialog& dlg, int focus) {
  CPolicing box;
  (box.*set)();
  box.DoModal();
  dlg.GotoDlgCtrlId(focus);
}

}  // namespace

CSoilInputDialog::CSoilInputDialog(UINT templateId, const Variant& variant, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{variant.setsCaption ? "Soil Data" : nullptr, "Modify_Soil_Simple.htm"}),
      m_rfCohesion(theApp.m_rfCohesion),
      m_rfFriction(theApp.m_rfTanPhi),
      m_variant(variant) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(1213, [this] { OnQuestion(); });
}

void CSoilInputDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int k = 0; k < 3; ++k) {
    DDX_Text(dx, kUnitWeight[k], m_soil[k].unitWeight);
    DDX_Text(dx, kFriction[k], m_soil[k].frictionAngle);
    DDX_Text(dx, kCohesion[k], m_soil[k].cohesion);
    DDX_Text(dx, kUnitWeightLabel[k], m_unitWeightUnitText[k]);
    DDX_Text(dx, kCohesionLabel[k], m_cohesionUnitText[k]);
  }
  DDX_Text(dx, kRfCohesion, m_rfCohesion);
  DDX_Text(dx, kRfFriction, m_rfFriction);
}

BOOL CSoilInputDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncateButton.AutoLoad(1058, this);
  m_questionButton.AutoLoad(1213, this);

  m_units.SetMembers(*this);
  for (SoilValues& soil : m_soil) {
    soil.cohesion *= m_pressureFactor;
    soil.unitWeight *= m_unitWeightFactor;
  }
  for (int k = 0; k < 3; ++k) {
    m_cohesionUnitText[k] = m_isEnglish ? "[lb/ft ²]" : "[kPa]";
    m_unitWeightUnitText[k] = m_isEnglish ? "[lb/ft ³]" : "[kN/m ³]";
  }
  UpdateData(FALSE);
  return TRUE;
}

void CSoilInputDialog::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;

  CWnd* focus = GetFocus();
  const int focusId = focus ? focus->GetDlgCtrlID() : 0;
  for (int k = 0; k < 9; ++k) {
    if (focusId == kEnterCycle[k]) {
      GotoDlgCtrlId(kEnterCycle[(k + 1) % 9]);
      return;
    }
  }
  if (focusId != IDOK) return;

  for (int k = 0; k < 3; ++k)
    if (m_soil[k].frictionAngle < 0) return ShowError(&CPolicing::SetError1150, *this, kFriction[k]);
  for (int k = 0; k < 3; ++k)
    if (m_soil[k].frictionAngle > 60) return ShowError(&CPolicing::SetError1151, *this, kFriction[k]);
  for (int k = 0; k < 3; ++k)
    if (m_soil[k].cohesion < 0) return ShowError(&CPolicing::SetError1152, *this, kCohesion[k]);
  for (int k = 0; k < 3; ++k)
    if (m_soil[k].unitWeight < 0.1 * m_unitWeightFactor)
      return ShowError(&CPolicing::SetError1153, *this, kUnitWeight[k]);
  for (int k = 0; k < 3; ++k) {
    if (RefusedBeyondBound(*this, kUnitWeight[k], "The unit weight", m_soil[k].unitWeight, m_unitWeightFactor,
                           kUsablePressureLimit, m_isEnglish ? "lb/ft3" : "kN/m3") ||
        RefusedBeyondBound(*this, kCohesion[k], "The cohesion", m_soil[k].cohesion, m_pressureFactor,
                           kUsablePressureLimit, m_isEnglish ? "psf" : "kPa"))
      return;
  }
  if (m_variant.refusesNoStrength) {
    for (int k = 0; k < 3; ++k) {
      if (m_soil[k].frictionAngle <= 0 && m_soil[k].cohesion <= 0) {
        CPolicing box;
        box.SetError1154(k + 1);
        box.DoModal();
        return;
      }
    }
  }
  if (m_rfCohesion < 0.01 || m_rfCohesion > 50) return ShowError(&CPolicing::SetError1155, *this, kRfCohesion);
  if (m_rfFriction < 0.01 || m_rfFriction > 50) return ShowError(&CPolicing::SetError1156, *this, kRfFriction);

  for (int k = 0; k < 3; ++k) {
    if (m_soil[k].cohesion > 0.0001) {
      CPoliceWarning1 warning;
      warning.m_result = 1;
      warning.SetWarning1234(k + 1);
      warning.DoModal();
      if (warning.m_result != 0) return;
      break;
    }
  }

  for (SoilValues& soil : m_soil) {
    soil.cohesion /= m_pressureFactor;
    soil.unitWeight /= m_unitWeightFactor;
  }
  StoreSoils();
  theApp.m_rfCohesion = m_rfCohesion;
  theApp.m_rfTanPhi = m_rfFriction;
  EndDialog(IDOK);
}

void CSoilInputDialog::OnDefault() {
  for (SoilValues& soil : m_soil) {
    soil.frictionAngle = 34;
    soil.cohesion = 0;
    soil.unitWeight = m_isEnglish ? 120.0 : 20.0;
  }
  m_rfCohesion = 1.0;
  m_rfFriction = 1.0;
  UpdateData(FALSE);
}

void CSoilInputDialog::OnTruncate() {
  if (!UpdateData(TRUE)) return;
  for (SoilValues& soil : m_soil) {
    soil.frictionAngle = TruncateToThousandths(soil.frictionAngle);
    soil.cohesion = TruncateToThousandths(soil.cohesion);
    soil.unitWeight = TruncateToThousandths(soil.unitWeight);
  }
  UpdateData(FALSE);
}

void CSoilInputDialog::OnQuestion() {
  CQuestionRfRf note;
  note.DoModal();
}
