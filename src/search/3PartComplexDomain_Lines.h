// The three-part wedge search domain of the general and tiered geometry (absolute coordinates)
// with points along a line.
#pragma once

#include "search/ThreePartDomain.h"

class C3PartComplexDomain_Lines : public CThreePartDomainDialog {
 public:
  enum { IDD = 718 };

  explicit C3PartComplexDomain_Lines(CWnd* parent = nullptr);
};
