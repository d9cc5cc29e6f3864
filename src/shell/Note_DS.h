// Notes on the direct-sliding (two-part wedge) analysis.
#pragma once

#include "shell/HelpNoteDialog.h"

class CNote_DS : public CHelpNoteDialog {
 public:
  enum { IDD = 793 };

  explicit CNote_DS(CWnd* parent = nullptr);
};
