// The About box: the program's description and version, the maker's notice, and the ways to
// the maker page and the disclaimer.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

class CAboutDlg : public COmvikDialog {
 public:
  enum { IDD = 100 };

  explicit CAboutDlg(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  void OnMakerPage();
  void OnDisclaimer();

  CString m_versionText;      // label 1278
  CString m_makerNameText;    // label 1121
  CString m_rightsText;       // label 1122
};
