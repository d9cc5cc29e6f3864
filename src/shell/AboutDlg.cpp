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
    : CDialogEx(IDD, parent),
      m_backgroundBrush(new CBrush(kBackground)),
      m_makerNameText(MAKER_NAME),
      m_rightsText(MAKER_RIGHTS_LINE) {
  OnCommandId(kMakerPage, [this] { OnMakerPage(); });
  OnCommandId(kDisclaimer, [this] { OnDisclaimer(); });
}

CAboutDlg::~CAboutDlg() { delete m_backgroundBrush; }

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Text(dx, kVersionLabel, m_versionText);
  DDX_Text(dx, kMakerNameLabel, m_makerNameText);
  DDX_Text(dx, kRightsLabel, m_rightsText);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  SetWindowText(theApp.m_isGermanText == 1 ? "About Omvik(G)" : "About Omvik");
  m_versionText = theApp.m_programVersionText;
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

CBrush* CAboutDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  CBrush* brush = CDialogEx::OnCtlColor(dc, wnd, ctlColor);
  if (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC) {
    dc->SetTextColor(RGB(0, 0, 192));
    dc->SetBkColor(kBackground);
    return m_backgroundBrush;
  }
  return brush;
}

void CAboutDlg::OnDestroy() {
  CDialogEx::OnDestroy();
  delete m_backgroundBrush;
  m_backgroundBrush = nullptr;
}
