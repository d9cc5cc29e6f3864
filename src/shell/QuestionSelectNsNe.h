// How the numbers of entry and exit points Ns and Ne place the points.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestionSelectNsNe : public CHelpNoteDialog {
 public:
  enum { IDD = 697 };

  explicit CQuestionSelectNsNe(CWnd* parent = nullptr);
};
