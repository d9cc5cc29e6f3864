/*
 * Wires the two buttons the type dialogs share and shows the closing notices of OK; pressing the
 * interaction button clears the flag that RemindAtOk tests.
 */
#include "input/ReinfTypeDialog.h"

#include "input/InputDialogCommon.h"
#include "input/QuantitiesChange.h"
#include "input/ReinforcementIds.h"
#include "shell/ShowNoShowNotice.h"
#include "shell/ShowNoshowParam.h"

using namespace reinforcement_ids;

CReinfTypeDialog::CReinfTypeDialog(UINT templateId, const Look& look, const ReinfMaterial& material, CWnd* parent)
    : COmvikDialog(templateId, parent, look), m_interactionReminder(1), m_material(material) {
  OnCommandId(IDC_INTERACTION, [this] {
    // Cleared before the derived dialog's handler runs, so the reminder does not depend on how
    // that handler ends.
    m_interactionReminder = 0;
    OnInteraction();
  });
  OnCommandId(IDC_QUANTITIES, [] {
    CQuantitiesChange quantities;
    quantities.DoModal();
  });
}

void CReinfTypeDialog::RemindAtOk(bool zeroStrength) {
  if (m_interactionReminder && ShouldShowNotice(INFO_BOX_REINF_PARAMETERS)) {
    CShowNoshowParam notice;
    notice.DoModal();
  }
  if (zeroStrength) ShowPolicing([](CPolicing& b) { b.SetError1172(); });
}
