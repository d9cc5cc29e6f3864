// The three-part wedge search domain of the simplified slope (coordinates from the toe) with points on a mesh.
#pragma once

#include "search/ThreePartDomain.h"

class C3PartSimpleDomain_Mesh : public CThreePartDomainDialog {
 public:
  enum { IDD = 715 };

  explicit C3PartSimpleDomain_Mesh(CWnd* parent = nullptr);
};
