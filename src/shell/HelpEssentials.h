// Show-again notice: the Top-Down results must be verified by a global stability analysis; the user can turn the
// notice off and on again here.
#pragma once

#include "shell/ShowNoShowNotice.h"

class CHelpEssentials : public CShowNoShowNotice {
 public:
  enum { IDD = 796 };

  explicit CHelpEssentials(CWnd* parent = nullptr);
};
