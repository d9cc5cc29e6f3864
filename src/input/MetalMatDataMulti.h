// Metal mat data of types #1 to #5; the types that do not exist keep their fields disabled.
#pragma once

#include "input/MetalMatDataDialog.h"

class CMetalMatDataMulti : public CMetalMatDataDialog {
 public:
  enum { IDD = 661 };
  explicit CMetalMatDataMulti(CWnd* parent = nullptr);
};
