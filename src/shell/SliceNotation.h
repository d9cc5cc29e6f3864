// The notation of a slice of a circular slip surface.
#pragma once

#include "shell/HelpNoteDialog.h"

class CSliceNotation : public CHelpNoteDialog {
 public:
  enum { IDD = 734 };

  explicit CSliceNotation(CWnd* parent = nullptr);
};
