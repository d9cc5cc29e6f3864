// The forces on one slice of a wedge and the stresses on its base.
#pragma once

#include "shell/HelpNoteDialog.h"

class CSliceDetails : public CHelpNoteDialog {
 public:
  enum { IDD = 762 };

  explicit CSliceDetails(CWnd* parent = nullptr);
};
