// Notes on the factor of safety on the interface strength between facing elements.
#pragma once

#include "shell/HelpNoteDialog.h"

class CNoteFs_Up_Down2 : public CHelpNoteDialog {
 public:
  enum { IDD = 778 };

  explicit CNoteFs_Up_Down2(CWnd* parent = nullptr);
};
