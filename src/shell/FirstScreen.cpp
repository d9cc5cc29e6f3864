/*
 * Runs the start-up dialog and records the user's decision in m_exitChoice. It starts undecided;
 * accepting sets 0, while the exit box and cancelling set 1, each before the dialog is closed. The
 * other commands open the disclaimer, a help topic or a web page and leave the choice as it is.
 */
#include "shell/FirstScreen.h"

#include "App.h"
#include "res/ControlIds.h"
#include "shell/Disclaimer.h"
#include "res/MakerInfo.h"
#include "app/OmvikApp.h"

namespace {
constexpr int kAccept = 1116;
constexpr int kExit = 1117;
constexpr int kVersionLabel = 1120;
// Control numbers belong to one dialog: 1121 is the warning here but the maker's name in the About
// box.
constexpr int kWarningLabel = 1121;
constexpr int kMakerNameLabel = 1338;
constexpr int kUpdatePage = 2429;
constexpr int kHomePage = 2430;
constexpr int kUndecided = 100;
}  // namespace

CFirstScreen::CFirstScreen(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{nullptr, nullptr, RGB(192, 192, 192)}),
      m_exitChoice(kUndecided),
      m_makerNameText(MAKER_NAME),
      m_rightsText(MAKER_RIGHTS_LINE),
      m_warningText(MAKER_WARNING_LINE) {
  OnCommandId(kAccept, [this] { OnAccept(); });
  OnCommandId(kExit, [this] { OnExit(); });
  OnCommandId(kDisclaimer, [this] { OnDisclaimer(); });
  OnCommandId(kWorkingWithOmvik, [this] { OnWorkingWithOmvik(); });
  OnCommandId(kUpdatePage, [this] { OnUpdatePage(); });
  OnCommandId(kHomePage, [this] { OnHomePage(); });
}

void CFirstScreen::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kVersionLabel, m_versionText);
  DDX_Text(dx, kMakerNameLabel, m_makerNameText);
  DDX_Text(dx, kRightsLabel, m_rightsText);
  DDX_Text(dx, kWarningLabel, m_warningText);
}

BOOL CFirstScreen::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  // OK stays disabled until OnAccept, so the dialog cannot be confirmed with it while the choice
  // is still undecided.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  m_versionText = theApp.m_programVersionText;
  UpdateData(FALSE);
  return TRUE;
}

void CFirstScreen::OnAccept() {
  m_exitChoice = 0;
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
  UpdateData(FALSE);
  CDialog::OnOK();
}

void CFirstScreen::OnExit() {
  // Leaving also closes through OnOK, so DoModal returns the same result as after acceptance; the
  // caller has to tell the two apart by m_exitChoice.
  m_exitChoice = 1;
  CDialog::OnOK();
}

// Escape and the close box leave the program as the exit box does: nobody has accepted the
// disclaimer.
void CFirstScreen::OnCancel() {
  m_exitChoice = 1;
  CDialog::OnCancel();
}

void CFirstScreen::OnDisclaimer() {
  CDisclaimer disclaimer;
  disclaimer.DoModal();
}

void CFirstScreen::OnWorkingWithOmvik() { platform::ShowHelpTopic("Working_with_Omvik.htm"); }

// Pages that cannot be opened (no browser, no network) are not reported.
void CFirstScreen::OnUpdatePage() { platform::OpenWithDesktop(MAKER_UPDATE_PAGE); }

void CFirstScreen::OnHomePage() { platform::OpenWithDesktop(MAKER_HOME_PAGE); }
