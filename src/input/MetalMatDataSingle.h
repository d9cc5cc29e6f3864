// Metal mat data of the single metallic type (type #1).
#pragma once

#include "input/MetalMatDataDialog.h"

class CMetalMatDataSingle : public CMetalMatDataDialog {
 public:
  enum { IDD = 660 };
  explicit CMetalMatDataSingle(CWnd* parent = nullptr);
};
