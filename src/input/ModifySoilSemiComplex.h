// The three soils of the tiered geometry, layers 1 to 3 of the general soil tables, and the
// strength reduction factors.
#pragma once

#include "input/SoilInputDialog.h"

class CModifySoilSemiComplex : public CSoilInputDialog {
 public:
  enum { IDD = 689 };

  explicit CModifySoilSemiComplex(CWnd* parent = nullptr);

 protected:
  void LoadSoils() override;
  void StoreSoils() override;
};
