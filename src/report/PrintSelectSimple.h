// The print selection of the simplified geometry.
#pragma once

#include "report/PrintSelectDialog.h"

class CPrintSelectSimple : public CPrintSelectByGeometry {
 public:
  enum { IDD = 680 };
  explicit CPrintSelectSimple(CWnd* parent = nullptr) : CPrintSelectByGeometry(IDD, false, parent) {}
};
