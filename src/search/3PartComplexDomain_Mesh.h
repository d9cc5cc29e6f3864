// The three-part wedge search domain of the general and tiered geometry (absolute coordinates) with points on a mesh.
#pragma once

#include "search/ThreePartDomain.h"

class C3PartComplexDomain_Mesh : public CThreePartDomainDialog {
 public:
  enum { IDD = 717 };

  explicit C3PartComplexDomain_Mesh(CWnd* parent = nullptr);
};
