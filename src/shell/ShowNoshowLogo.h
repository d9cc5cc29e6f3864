// Show-again notice: explains the logo bitmap before the file dialog asks for it.
#pragma once

#include "shell/ShowNoShowNotice.h"

class CShowNoshowLogo : public CShowNoShowNotice {
 public:
  enum { IDD = 601 };

  explicit CShowNoshowLogo(CWnd* parent = nullptr);
};
