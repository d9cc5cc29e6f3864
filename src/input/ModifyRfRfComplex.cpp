/*
 * Edits two reduction factors as working copies taken from the application object at construction.
 * The IDOK command reads the fields, tests both ranges and only then writes the two values back
 * and closes. Default refills the fields with 1.0 but stores nothing, so the project keeps its
 * factors until OK succeeds.
 */
#include "input/ModifyRfRfComplex.h"

#include "app/ProjectDocument.h"
#include "input/InputDialogCommon.h"
#include "res/ControlIds.h"
#include "shell/QuestionRfRf.h"

namespace {
constexpr int kCohesion = 1110, kFriction = 1111, kQuestion = 1213;
}  // namespace

CModifyRfRfComplex::CModifyRfRfComplex(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Reduction factors to Soils' Cohesion and Friction", "Modify_RF_RF_Complex.htm"}),
      m_rfCohesion(theApp.m_rfCohesion),
      m_rfTanPhi(theApp.m_rfTanPhi) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kQuestion, [this] { OnQuestion(); });
}

void CModifyRfRfComplex::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kCohesion, m_rfCohesion);
  DDX_Text(dx, kFriction, m_rfTanPhi);
}

BOOL CModifyRfRfComplex::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_questionButton.AutoLoad(kQuestion, this);
  UpdateData(FALSE);
  return TRUE;
}

void CModifyRfRfComplex::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A field without a number has been reported and holds the focus.
  if (!read) return;
  CWnd* focus = GetFocus();
  const int focusId = focus ? focus->GetDlgCtrlID() : 0;
  // Enter in a field moves to the other one.
  if (focusId == kCohesion) return GotoDlgCtrlId(kFriction);
  if (focusId == kFriction) return GotoDlgCtrlId(kCohesion);
  // With the focus on another control, such as the question button, the command ends here; only
  // focus on OK itself reaches the range tests.
  if (focusId != IDOK) return;

  // Tested before the second factor, so with both out of range only the cohesion is reported.
  if (m_rfCohesion < RF_MIN || m_rfCohesion > RF_MAX) {
    ShowPolicing([](CPolicing& box) { box.SetError1155(); });
    return GotoDlgCtrlId(kCohesion);
  }
  if (m_rfTanPhi < RF_MIN || m_rfTanPhi > RF_MAX) {
    ShowPolicing([](CPolicing& box) { box.SetError1156(); });
    return GotoDlgCtrlId(kFriction);
  }
  theApp.m_rfCohesion = m_rfCohesion;
  theApp.m_rfTanPhi = m_rfTanPhi;
  EndDialog(IDOK);
}

void CModifyRfRfComplex::OnDefault() {
  m_rfCohesion = 1.0;
  m_rfTanPhi = 1.0;
  UpdateData(FALSE);
}

void CModifyRfRfComplex::OnQuestion() {
  CQuestionRfRf note;
  note.DoModal();
}
