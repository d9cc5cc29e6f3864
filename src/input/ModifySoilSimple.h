// The three soils of the simplified geometry and the strength reduction factors.
#pragma once

#include "input/SoilInputDialog.h"

class CModifySoilSimple : public CSoilInputDialog {
 public:
  enum { IDD = 615 };

  explicit CModifySoilSimple(CWnd* parent = nullptr);

 protected:
  void LoadSoils() override;
  void StoreSoils() override;
};
