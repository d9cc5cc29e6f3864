// The three-part wedge search domain of the simplified slope (coordinates from the toe) with points along a line.
#pragma once

#include "search/ThreePartDomain.h"

class C3PartSimpleDomain_Lines : public CThreePartDomainDialog {
 public:
  enum { IDD = 716 };

  explicit C3PartSimpleDomain_Lines(CWnd* parent = nullptr);

  // The number of points of each line.
  int& m_leftN = m_leftNx;
  int& m_rightN = m_rightNx;
};
