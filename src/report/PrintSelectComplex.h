// The print selection of the general and the tiered geometry: also the tabulated geometry.
#pragma once

#include "report/PrintSelectDialog.h"

class CPrintSelectComplex : public CPrintSelectByGeometry {
 public:
  enum { IDD = 681 };
  explicit CPrintSelectComplex(CWnd* parent = nullptr) : CPrintSelectByGeometry(IDD, true, parent) {}
};
