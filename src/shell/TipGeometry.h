// CTipGeometry: the tip "How to facilitate input of geometry", opened from the layer-count dialog
// of the general geometry; seven steps for entering a general geometry layer by layer.
#pragma once

#include "shell/HelpNoteDialog.h"

class CTipGeometry : public CHelpNoteDialog {
 public:
  enum { IDD = 646 };

  explicit CTipGeometry(CWnd* parent = nullptr);
};
