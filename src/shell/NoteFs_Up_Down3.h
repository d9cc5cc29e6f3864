// Notes on the factor of safety on the interface that gives the toe resistance.
#pragma once

#include "shell/HelpNoteDialog.h"

class CNoteFs_Up_Down3 : public CHelpNoteDialog {
 public:
  enum { IDD = 779 };

  explicit CNoteFs_Up_Down3(CWnd* parent = nullptr);
};
