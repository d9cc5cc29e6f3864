// Tells how a safety map is captured for the printed report.
#pragma once

#include "shell/HelpNoteDialog.h"

class CHelpHowSafetyMap : public CHelpNoteDialog {
 public:
  enum { IDD = 682 };

  explicit CHelpHowSafetyMap(CWnd* parent = nullptr);
};
