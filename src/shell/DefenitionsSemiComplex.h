// Explains the terms of the tiered geometry on a picture.
#pragma once

#include "shell/HelpNoteDialog.h"

class CDefenitionsSemiComplex : public CHelpNoteDialog {
 public:
  enum { IDD = 688 };

  explicit CDefenitionsSemiComplex(CWnd* parent = nullptr);
};
