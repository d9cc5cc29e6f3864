// The first screen, shown at every start before any other window: the user accepts the
// disclaimer to go on, or leaves the program.
//
// The dialog never ends the process itself. After DoModal the caller reads m_exitChoice: 0 when
// the acceptance box was ticked (start-up goes on), 1 when the exit box was ticked or the screen
// was closed with Escape or its close box; the caller then ends the process with
// FIRST_SCREEN_EXIT_CODE before anything else of the program has been shown or registered.
#pragma once

#include "Wnd.h"
#include "ui/OmvikDialog.h"

constexpr int FIRST_SCREEN_EXIT_CODE = 2018;

class CFirstScreen : public COmvikDialog {
 public:
  enum { IDD = 611 };

  explicit CFirstScreen(CWnd* parent = nullptr);

  int m_exitChoice;  // 100 while undecided, 0 after acceptance, 1 to leave the program

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override;

  void OnAccept();
  void OnExit();
  void OnDisclaimer();
  void OnWorkingWithOmvik();
  void OnUpdatePage();
  void OnHomePage();

  CString m_versionText;      // label 1120
  CString m_makerNameText;    // label 1338
  CString m_rightsText;       // label 1122
  CString m_warningText;      // label 1121
};
