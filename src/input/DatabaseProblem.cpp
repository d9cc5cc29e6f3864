#include "input/DatabaseProblem.h"

#include "input/InputDialogCommon.h"

namespace {
constexpr int IDC_CREATE = 1340;
constexpr int IDC_QUESTION_TEXT = 1341;
constexpr int IDC_LAST_FILE = 2442;
}  // namespace

CDatabaseProblem::CDatabaseProblem(CWnd* parent)
    : CDialog(IDD, parent), m_choice(DATABASE_CANCEL), m_lastFile(theApp.m_lastDatabaseFile),
      m_brush(new CBrush(INPUT_DIALOG_GREY)) {
  OnCommandId(IDC_CREATE, [this] {
    m_choice = DATABASE_CREATE;
    EndDialog(IDOK);
  });
}

CDatabaseProblem::~CDatabaseProblem() { delete m_brush; }

void CDatabaseProblem::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_LAST_FILE, m_lastFile);
}

BOOL CDatabaseProblem::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(CaptionByTextMode("Database File . . ."));
  SetDlgItemText(IDC_QUESTION_TEXT,
                 theApp.m_reinforcementMaterial == MATERIAL_METALLIC
                     ? "File   *_METALLIC.TXT  need to be located or created. Would you like to:"
                     : "File   *_GEOSYNTHETIC.TXT  need to be located or created. Would you like to:");
  HideDialogIdLabel(*this);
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

CBrush* CDatabaseProblem::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) { return SolidCtlColor(dc, ctlColor, m_brush); }

void CDatabaseProblem::OnDestroy() {
  CDialog::OnDestroy();
  delete m_brush;
  m_brush = nullptr;
}

BOOL CDatabaseProblem::OnHelpInfo(HELPINFO*) {
  ShowInputHelp("Database_Problem.htm");
  return TRUE;
}
