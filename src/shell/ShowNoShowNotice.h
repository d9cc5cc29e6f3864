// A show-again notice: a help dialog with the box "Do NOT show this window in subsequent runs"
// that belongs to one entry of theApp.m_infoBoxDisplay. The dialog that would show the notice
// tests the entry first (ShouldShowNotice); ticking the box and pressing OK writes "NOSHOW".
#pragma once

#include "shell/HelpNoteDialog.h"

// True only when the entry is exactly "SHOW"; any other content suppresses the notice.
bool ShouldShowNotice(int infoBoxIndex);

class CShowNoShowNotice : public CHelpNoteDialog {
 public:
  int m_doNotShowAgain;  // check box 1318

 protected:
  // `writesBothWays`: OK also writes "SHOW" when the box is not ticked, and the box starts
  // ticked when the entry already reads "NOSHOW".
  CShowNoShowNotice(UINT templateId, const Look& look, int infoBoxIndex, bool writesBothWays,
                    CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  int m_infoBoxIndex;
  bool m_writesBothWays;
};
