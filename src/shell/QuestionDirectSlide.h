// The procedure of the two-part wedge search.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestionDirectSlide : public CHelpNoteDialog {
 public:
  enum { IDD = 712 };

  explicit CQuestionDirectSlide(CWnd* parent = nullptr);
};
