// Show-again notice: reminds the user of the interaction parameters of the reinforcement.
#pragma once

#include "shell/ShowNoShowNotice.h"

class CShowNoshowParam : public CShowNoShowNotice {
 public:
  enum { IDD = 623 };

  explicit CShowNoshowParam(CWnd* parent = nullptr);
};
