// The default pullout resistance factor F* of metallic reinforcement and how it varies with
// depth; the depth is shown in the project's units.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestionFstar : public CHelpNoteDialog {
 public:
  enum { IDD = 665 };

  explicit CQuestionFstar(CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  CString m_depthText;  // static 1120
  int m_unitSystem;
};
