/*
 * Edits the strength and unit weight of three soils together with the two strength reduction
 * factors. Each number has a binder that links its field to a value and a display unit. The soils
 * come from m_soil, which must be filled before the dialog initialises, while the reduction
 * factors come straight from the application object. OK reads the fields, runs the checks in a
 * fixed order and stores nothing until they have all passed. The default and truncate buttons
 * change only the fields.
 */
#include "input/SoilInputDialog.h"

#include "app/InputRanges.h"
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

constexpr const char* kSoilNames[3] = {" (reinforced soil)", " (retained soil)", " (foundation soil)"};

// The caller picks the message by passing one of the setter methods. The focus moves after the box
// has closed, so it lands on the field at fault and stays there.
void ShowError(void (CPolicing::*set)(), CDialog& dlg, int focus) {
  CPolicing box;
  (box.*set)();
  box.DoModal();
  dlg.GotoDlgCtrlId(focus);
}

}  // namespace

CSoilInputDialog::CSoilInputDialog(UINT templateId, const Variant& variant, CWnd* parent)
    : COmvikDialog(templateId, parent, Look{variant.setsCaption ? "Soil Data" : nullptr, "Modify_Soil_Simple.htm"}),
      m_unitWeight(BindThree(*this, kUnitWeight, shown_units::kUnitWeight, kUnitWeightLabel)),
      m_friction(BindThree(*this, kFriction, shown_units::kPlain)),
      m_cohesion(BindThree(*this, kCohesion, shown_units::kPressure, kCohesionLabel)),
      m_rfCohesion(*this, kRfCohesion, shown_units::kPlain),
      m_rfFriction(*this, kRfFriction, shown_units::kPlain),
      m_variant(variant) {
  m_rfCohesion.SetValue(theApp.m_rfCohesion);
  m_rfFriction.SetValue(theApp.m_rfTanPhi);
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(1004, [this] { OnDefault(); });
  OnCommandId(1058, [this] { OnTruncate(); });
  OnCommandId(1213, [this] { OnQuestion(); });
}

// Lists the fields soil by soil with the reduction factors last. ReadFields follows this order, so
// it decides which of several unreadable fields is met first.
std::array<CUnitBinder*, 11> CSoilInputDialog::Fields() {
  return {&m_unitWeight[0], &m_friction[0], &m_cohesion[0], &m_unitWeight[1], &m_friction[1], &m_cohesion[1],
          &m_unitWeight[2], &m_friction[2], &m_cohesion[2], &m_rfCohesion,    &m_rfFriction};
}

bool CSoilInputDialog::ReadFields() {
  // Stops at the first field that fails, so later fields are not read in that round and the
  // callers must not use their values.
  for (CUnitBinder* field : Fields())
    if (!field->Read()) return false;
  return true;
}

BOOL CSoilInputDialog::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_truncateButton.AutoLoad(1058, this);
  m_questionButton.AutoLoad(1213, this);

  m_units.SetMembers(*this);
  for (CUnitBinder* field : Fields()) field->SetUnits(m_units);
  for (int k = 0; k < 3; ++k) {
    m_unitWeight[k].SetValue(m_soil[k].unitWeight);
    m_friction[k].SetValue(m_soil[k].frictionAngle);
    m_cohesion[k].SetValue(m_soil[k].cohesion);
    // The three soils share their labels.
    for (CUnitBinder* field : {&m_unitWeight[k], &m_friction[k], &m_cohesion[k]})
      field->SetLabel(field->Label() + kSoilNames[k]);
    // These maxima are what CheckRange tests on OK. Friction gets none here, because OnOkClicked
    // compares it with its own limits.
    m_unitWeight[k].SetMaximum(kUsablePressureLimit);
    m_cohesion[k].SetMaximum(kUsablePressureLimit);
  }
  for (CUnitBinder* field : {&m_rfCohesion, &m_rfFriction}) field->SetLabel(field->Label() + " (reduction factor)");
  UpdateData(FALSE);
  return TRUE;
}

void CSoilInputDialog::OnOkClicked() {
  // UpdateData runs only if every binder could read its field.
  const bool read = ReadFields() && UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;

  // In a dialog the Enter key arrives as IDOK too. When it only served to move the focus along the
  // cycle, the handling ends here and the dialog stays open.
  if (!OkFromOkButton(*this, kEnterCycle)) return;

  using namespace input_range;
  // Each property is checked for all three soils before the next one. If the first soil's cohesion
  // and the third soil's friction are both too low, the friction is reported first.
  for (int k = 0; k < 3; ++k)
    if (m_friction[k].ShownValue() < kSimpleSoilFriction.lo) return ShowError(&CPolicing::SetError1150, *this, kFriction[k]);
  for (int k = 0; k < 3; ++k)
    if (m_friction[k].ShownValue() > kSimpleSoilFriction.hi) return ShowError(&CPolicing::SetError1151, *this, kFriction[k]);
  for (int k = 0; k < 3; ++k)
    if (m_cohesion[k].ShownValue() < kLeastCohesion) return ShowError(&CPolicing::SetError1152, *this, kCohesion[k]);
  // The limit is held in SI units while ShownValue is in display units, so the limit is scaled
  // before comparing.
  for (int k = 0; k < 3; ++k)
    if (m_unitWeight[k].ShownValue() < kLeastUnitWeightSi * m_unitWeightFactor)
      return ShowError(&CPolicing::SetError1153, *this, kUnitWeight[k]);
  for (int k = 0; k < 3; ++k)
    if (!m_unitWeight[k].CheckRange() || !m_cohesion[k].CheckRange()) return;
  if (m_variant.refusesNoStrength) {
    for (int k = 0; k < 3; ++k) {
      // Either strength alone is enough: friction 0 with cohesion 5 passes, and both at 0 is
      // refused. The message takes the soil number counted from 1.
      if (m_friction[k].ShownValue() <= 0 && m_cohesion[k].ShownValue() <= 0) {
        CPolicing box;
        box.SetError1154(k + 1);
        box.DoModal();
        return;
      }
    }
  }
  // The reduction factors carry no unit, so the shown values are compared with the limits
  // directly.
  const double rfCohesion = m_rfCohesion.ShownValue(), rfFriction = m_rfFriction.ShownValue();
  if (rfCohesion < kStrengthReduction.lo || rfCohesion > kStrengthReduction.hi)
    return ShowError(&CPolicing::SetError1155, *this, kRfCohesion);
  if (rfFriction < kStrengthReduction.lo || rfFriction > kStrengthReduction.hi)
    return ShowError(&CPolicing::SetError1156, *this, kRfFriction);

  for (int k = 0; k < 3; ++k) {
    // Cohesion is allowed but has to be confirmed. A value of 0.0001 or less in shown units counts
    // as none, so a rounding remnant brings up no warning.
    if (m_cohesion[k].ShownValue() > 0.0001) {
      CPoliceWarning1 warning;
      // Starts as a refusal: unless the warning box sets the result to 0, OK is abandoned with
      // nothing stored.
      warning.m_result = 1;
      warning.SetWarning1234(k + 1);
      warning.DoModal();
      if (warning.m_result != 0) return;
      // One confirmation covers all soils. With cohesions 0, 5 and 10 only soil 2 is named.
      break;
    }
  }

  // Every check has passed by now, so the values can be stored together. The braces follow the
  // member order friction, cohesion, unit weight, and StoreSoils must come after the loop because
  // m_soil holds the new values only then.
  for (int k = 0; k < 3; ++k)
    m_soil[k] = {m_friction[k].GetValue(), m_cohesion[k].GetValue(), m_unitWeight[k].GetValue()};
  StoreSoils();
  theApp.m_rfCohesion = m_rfCohesion.GetValue();
  theApp.m_rfTanPhi = m_rfFriction.GetValue();
  EndDialog(IDOK);
}

// The defaults are given in shown units. The unit weights are round numbers in each system, not
// conversions of one another: 120 lb/ft³ is about 18.9 kN/m³, not 20. Nothing reaches the project
// until OK.
void CSoilInputDialog::OnDefault() {
  for (int k = 0; k < 3; ++k) {
    m_friction[k].SetShownValue(34);
    m_cohesion[k].SetShownValue(0);
    m_unitWeight[k].SetShownValue(m_isEnglish ? 120.0 : 20.0);
  }
  m_rfCohesion.SetShownValue(1.0);
  m_rfFriction.SetShownValue(1.0);
}

void CSoilInputDialog::OnTruncate() {
  // The typed text has to be read first, or the truncation would work on older values and
  // overwrite the entry.
  if (!ReadFields()) return;
  // Cuts the shown values, not the metric ones, so the digits on screen are what is shortened:
  // 19.1239 becomes 19.123. The reduction factors are left as typed.
  for (int k = 0; k < 3; ++k)
    for (CUnitBinder* field : {&m_friction[k], &m_cohesion[k], &m_unitWeight[k]})
      field->SetShownValue(TruncateToThousandths(field->ShownValue()));
}

void CSoilInputDialog::OnQuestion() {
  CQuestionRfRf note;
  note.DoModal();
}
