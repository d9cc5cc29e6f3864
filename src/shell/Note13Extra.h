// Explains the limit on the exit angle of critical circles.
#pragma once

#include "shell/HelpNoteDialog.h"

class CNote13Extra : public CHelpNoteDialog {
 public:
  enum { IDD = 727 };

  explicit CNote13Extra(CWnd* parent = nullptr);
};
