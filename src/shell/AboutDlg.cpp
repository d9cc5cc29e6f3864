/*
 * Fills the labels of the About box and opens two further dialogs from it. The maker texts are set
 * in the constructor and the version text in OnInitDialog; DoDataExchange ties the three strings
 * to their labels, and each command handler runs a modal dialog.
 */
#include "shell/AboutDlg.h"

#include "shell/Disclaimer.h"
#include "res/MakerInfo.h"
#include "app/OmvikApp.h"
#include "shell/Tavin.h"

namespace {
constexpr int kVersionLabel = 1278;
constexpr int kMakerNameLabel = 1121;
constexpr int kMakerPage = 1313;
constexpr COLORREF kBackground = RGB(193, 224, 255);
}  // namespace

CAboutDlg::CAboutDlg(CWnd* parent)
    : COmvikDialog(IDD, parent, Look{"About Omvik", nullptr, kBackground, RGB(0, 0, 192)}),
      m_makerNameText(MAKER_NAME),
      m_rightsText(MAKER_RIGHTS_LINE) {
  OnCommandId(kMakerPage, [this] { OnMakerPage(); });
  OnCommandId(kDisclaimer, [this] { OnDisclaimer(); });
}

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kVersionLabel, m_versionText);
  DDX_Text(dx, kMakerNameLabel, m_makerNameText);
  DDX_Text(dx, kRightsLabel, m_rightsText);
}

BOOL CAboutDlg::OnInitDialog() {
  COmvikDialog::OnInitDialog();
  m_versionText = theApp.m_programVersionText;
  // The version is set after the base call, so this transfer (FALSE: members to controls) puts it
  // in its label.
  UpdateData(FALSE);
  return TRUE;
}

void CAboutDlg::OnMakerPage() {
  CTavin page;
  page.DoModal();
}

void CAboutDlg::OnDisclaimer() {
  CDisclaimer disclaimer;
  disclaimer.DoModal();
}
