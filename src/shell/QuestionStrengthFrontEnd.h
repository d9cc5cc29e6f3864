// Anchorage lengths and the strength at the front end of a reinforcement layer.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestionStrengthFrontEnd : public CHelpNoteDialog {
 public:
  enum { IDD = 628 };

  explicit CQuestionStrengthFrontEnd(CWnd* parent = nullptr);
};
