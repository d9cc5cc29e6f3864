// Terminology of the three-part wedge search along lines.
#pragma once

#include "shell/HelpNoteDialog.h"

class CQuestion3PartLines : public CHelpNoteDialog {
 public:
  enum { IDD = 720 };

  explicit CQuestion3PartLines(CWnd* parent = nullptr);
};
