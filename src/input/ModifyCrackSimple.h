// The tension crack of the simplified geometry, drawn over the slope built from its dimensions:
// the crack runs from the crest along the ground surface and drops at X_tc from the toe.
#pragma once

#include "input/TensionCrackDialog.h"

class CModifyCrackSimple : public CTensionCrackDialog {
 public:
  enum { IDD = 613 };

  explicit CModifyCrackSimple(CWnd* parent = nullptr);

  double m_slopeHeightCopy;  // H of the drawing and of the checks, m

 protected:
  BOOL OnInitDialog() override;
  FrameScene Scene() const override;
  void Draw(CDC& dc) override;
  bool CheckValues() override;
  void OnViewChanged(int id) override;
  void InvalidateAfterWaterChange() override { InvalidateCrackBand(); }
};
