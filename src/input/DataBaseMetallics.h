// The metallic reinforcement database: Fy, Ac, b, RFy, RFa and Rc per product.
#pragma once

#include "input/DataBaseDialog.h"

class CDataBaseMetallics : public CDataBaseDialog {
 public:
  enum { IDD = 693 };
  explicit CDataBaseMetallics(CWnd* parent = nullptr);
};
