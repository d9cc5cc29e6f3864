// Show-again notice: points to the DEFAULT button of the direct-sliding search domain after a geometry change.
#pragma once

#include "shell/ShowNoShowNotice.h"

class CShowNoShow_DS_Default : public CShowNoShowNotice {
 public:
  enum { IDD = 798 };

  explicit CShowNoShow_DS_Default(CWnd* parent = nullptr);
};
