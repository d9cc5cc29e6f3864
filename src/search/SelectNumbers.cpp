/*
 * Edits the project's two point counts through members that the constructor fills from the project
 * and OK writes back. DoDataExchange holds both counts to the range 1 to 50 when the fields are
 * read. DEFAULT puts 11 in both fields, but the project keeps its old counts until OK accepts
 * them.
 */
#include "search/SelectNumbers.h"

#include "app/ProjectDocument.h"
#include "res/ControlIds.h"
#include "shell/QuestionSelectNsNe.h"
#include "input/InputDialogCommon.h"

namespace {
constexpr int kStartCount = 1219, kExitCount = 1220, kQuestion = 1213;
}  // namespace

CSelectNumbers::CSelectNumbers(CWnd* parent)
    : COmvikDialog(IDD, parent,
                   Look{"Select Number of Points Defining Search Domain ", "Select_Number.htm", INPUT_DIALOG_GREY}),
      m_startPointCount(theApp.m_numStartPoints),
      m_exitPointCount(theApp.m_numExitPoints),
      m_exitMode(0) {
  OnCommandId(IDOK, [this] { OnOkClicked(); });
  OnCommandId(kDefault, [this] { OnDefault(); });
  OnCommandId(kQuestion, [this] { OnQuestion(); });
}

void CSelectNumbers::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kStartCount, m_startPointCount);
  // A range check must directly follow the exchange of its own field, because a refused value
  // returns the focus to the control exchanged last.
  DDV_MinMaxInt(dx, m_startPointCount, 1, 50);
  DDX_Text(dx, kExitCount, m_exitPointCount);
  DDV_MinMaxInt(dx, m_exitPointCount, 1, 50);
}

BOOL CSelectNumbers::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_questionButton.AutoLoad(kQuestion, this);
  // With exit clusters the exit points come from the clusters; Ne is still read and stored.
  if (CWnd* ne = GetDlgItem(kExitCount)) ne->EnableWindow(m_exitMode == EXIT_OTHER_POINTS ? FALSE : TRUE);
  UpdateData(FALSE);
  return TRUE;
}

void CSelectNumbers::OnDefault() {
  m_startPointCount = 11;
  m_exitPointCount = 11;
  UpdateData(FALSE);
}

void CSelectNumbers::OnQuestion() {
  CQuestionSelectNsNe note;
  note.DoModal();
}

void CSelectNumbers::OnOkClicked() {
  const bool read = UpdateData(TRUE) != FALSE;
  MarkProjectModified();
  // A refused count has been reported and holds the focus: nothing is stored.
  if (!read) return;
  // Enter in one count field moves to the other; the counts are stored only when the OK button has
  // the focus.
  const int focus = FocusId();
  if (focus == kStartCount) {
    GotoDlgCtrlId(kExitCount);
    return;
  }
  if (focus == kExitCount) {
    GotoDlgCtrlId(kStartCount);
    return;
  }
  if (focus != IDOK) return;
  theApp.m_numStartPoints = m_startPointCount;
  theApp.m_numExitPoints = m_exitPointCount;
  EndDialog(IDOK);
}
