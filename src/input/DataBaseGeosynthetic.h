// The geosynthetic reinforcement database: T ult, RFid, RFd, RFc, RFa and Rc per product.
#pragma once

#include "input/DataBaseDialog.h"

class CDataBaseGeosynthetic : public CDataBaseDialog {
 public:
  enum { IDD = 690 };
  explicit CDataBaseGeosynthetic(CWnd* parent = nullptr);
};
