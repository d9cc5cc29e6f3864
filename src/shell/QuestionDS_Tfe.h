// How the reinforcement strength enters the direct-sliding analysis.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestionDS_Tfe : public CHelpNoteDialog {
 public:
  enum { IDD = 633 };

  explicit CQuestionDS_Tfe(CWnd* parent = nullptr);
};
