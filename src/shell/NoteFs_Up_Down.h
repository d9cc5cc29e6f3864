// Notes on the target factor of safety on soil strength in the Top-Down method.
#pragma once

#include "shell/HelpNoteDialog.h"

class CNoteFs_Up_Down : public CHelpNoteDialog {
 public:
  enum { IDD = 777 };

  explicit CNoteFs_Up_Down(CWnd* parent = nullptr);
};
