// The About box: the program's description and version, the maker's notice, and the ways to
// the maker page and the disclaimer.
#pragma once

#include "Wnd.h"

class CAboutDlg : public CDialogEx {
 public:
  enum { IDD = 100 };

  explicit CAboutDlg(CWnd* parent = nullptr);
  ~CAboutDlg() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  CBrush* OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnDestroy() override;

  void OnMakerPage();
  void OnDisclaimer();

  CBrush* m_backgroundBrush;  // RGB(193,224,255)
  CString m_versionText;      // label 1278
  CString m_makerNameText;    // label 1121
  CString m_rightsText;       // label 1122
};
