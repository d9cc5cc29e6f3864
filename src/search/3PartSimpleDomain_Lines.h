// The three-part wedge search domain of the simplified slope (coordinates from the toe) with points along a line.
#pragma once

#include "search/ThreePartDomain.h"

class C3PartSimpleDomain_Lines : public CThreePartDomainDialog {
 public:
  enum { IDD = 716 };

  explicit C3PartSimpleDomain_Lines(CWnd* parent = nullptr);
};
