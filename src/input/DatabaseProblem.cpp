/*
 * Asks whether to locate or create a database file and leaves the answer in m_choice, which the
 * caller reads after DoModal. The inherited OK button means locate, a command of its own means
 * create, and Cancel means neither.
 */
#include "input/DatabaseProblem.h"

#include "input/InputDialogCommon.h"

namespace {
constexpr int IDC_CREATE = 1340;
constexpr int IDC_QUESTION_TEXT = 1341;
constexpr int IDC_LAST_FILE = 2442;
}  // namespace

CDatabaseProblem::CDatabaseProblem(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"Database File . . .", "Database_Problem.htm"}),
      m_choice(DATABASE_CANCEL), m_lastFile(theApp.m_lastDatabaseFile) {
  OnCommandId(IDC_CREATE, [this] {
    m_choice = DATABASE_CREATE;
    // Create also ends with IDOK, so the DoModal result alone cannot tell it from locate.
    EndDialog(IDOK);
  });
}

void CDatabaseProblem::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_LAST_FILE, m_lastFile);
}

BOOL CDatabaseProblem::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  SetDlgItemText(IDC_QUESTION_TEXT,
                 theApp.m_reinforcementMaterial == MATERIAL_METALLIC
                     ? "File   *_METALLIC.TXT  need to be located or created. Would you like to:"
                     : "File   *_GEOSYNTHETIC.TXT  need to be located or created. Would you like to:");
  return TRUE;
}

void CDatabaseProblem::OnOK() {
  m_choice = DATABASE_LOCATE;
  EndDialog(IDOK);
}

void CDatabaseProblem::OnCancel() {
  m_choice = DATABASE_CANCEL;
  EndDialog(IDCANCEL);
}
