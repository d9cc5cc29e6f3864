// CTest: the empty test dialog behind the hidden "Show Test" button of the Main Menu. It shows a
// picture and closes with OK or Cancel; its "Button1" does nothing.
#pragma once

#include "Wnd.h"

class CTest : public CDialogEx {
 public:
  enum { IDD = 791 };

  explicit CTest(CWnd* parent = nullptr);
};
