// The strength reduction factors on cohesion and friction.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestionRfRf : public CHelpNoteDialog {
 public:
  enum { IDD = 616 };

  explicit CQuestionRfRf(CWnd* parent = nullptr);
};
