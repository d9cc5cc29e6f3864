/*
 * Shows the project's ROR beside a field for a new one, with a note chosen by design method and
 * material. The opener must set m_method before DoModal, because OnInitDialog picks the note from
 * it. The new value reaches theApp only after OnOkClicked has accepted it.
 */
#include "search/ROR_Change.h"

#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"

namespace {
constexpr int kNote = 1319, kAssigned = 1317, kNew = 1318;
}  // namespace

CROR_Change::CROR_Change(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"NOTE", "ROR_Change.htm", INPUT_DIALOG_GREY}),
      m_method(1),
      m_assignedRor(0.0),
      m_newRor(0.0) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
}

void CROR_Change::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kNote, m_noteText);
  DDX_Text(dx, kAssigned, m_assignedRor);
  DDX_Text(dx, kNew, m_newRor);
}

BOOL CROR_Change::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_assignedRor = theApp.m_reinforcementForceOrientation;
  m_newRor = theApp.m_reinforcementForceOrientation;
  // The material matters only for the AASHTO/FHWA method. A combination that matches no branch
  // leaves the note as it was, empty by default.
  if (m_method == METHOD_AASHTO_FHWA_BISHOP && theApp.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC) {
    m_noteText =
        "For geosynthetics, ROR recommended value is 1.0 .  To modify ROR, either go to the Interaction "
        "Parameters Dialog  or enter a new value below.";
  } else if (m_method == METHOD_AASHTO_FHWA_BISHOP && theApp.m_reinforcementMaterial == MATERIAL_METALLIC) {
    m_noteText =
        "See recommendations in FHWA-NHI-00-043 publication, Chapter 7.2, Step #6 and Fig. 66.  Then either go "
        "to the Interaction Parameters Dialog  or enter a new value below.";
  } else if (m_method == METHOD_COMPREHENSIVE_BISHOP) {
    m_noteText =
        "A value of ROR = 0.0 is commonly used.  To modify ROR, either go to the Interaction Parameters Dialog  "
        "or enter a new value below.";
  }
  UpdateData(FALSE);
  return TRUE;
}

void CROR_Change::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  if (!read || FocusId() != IDOK) return;
  // Both ends of the range are allowed: 0.0 and 1.0 pass, while 1.2 is refused, the project's ROR
  // stays unchanged and the focus returns to the field.
  if (m_newRor > 1.0 || m_newRor < 0.0) {
    ShowPolicing([](CPolicing& box) { box.SetError1130(); });
    GotoDlgCtrlId(kNew);
    return;
  }
  theApp.m_reinforcementForceOrientation = m_newRor;
  EndDialog(IDOK);
}
