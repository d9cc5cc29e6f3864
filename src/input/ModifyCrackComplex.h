// The tension crack of the general and tiered geometry, drawn over the soil layers of the common
// grid: the crack runs from the toe along the ground surface and drops at X_tc.
#pragma once

#include "input/TensionCrackDialog.h"

class CModifyCrackComplex : public CTensionCrackDialog {
 public:
  enum { IDD = 668 };

  explicit CModifyCrackComplex(CWnd* parent = nullptr);

  int m_numLayers;  // soil boundaries drawn

 protected:
  BOOL OnInitDialog() override;
  FrameScene Scene() const override;
  void Draw(CDC& dc) override;
  bool CheckValues() override;
  void OnViewChanged(int id) override;
  void InvalidateAfterWaterChange() override { InvalidateDrawingArea(); }

 private:
  FrameGridCopy m_gridCopy;
};
