// A slope reinforced with one metallic product, a metal mat (type #1), in regularly spaced layers.
#pragma once

#include "input/ReinfSingleTypeDialog.h"

class CModifyReinfMetalSingle : public CReinfSingleTypeDialog {
 public:
  enum { IDD = 656 };
  explicit CModifyReinfMetalSingle(CWnd* parent = nullptr);

 protected:
  void SetUpTypeGrid() override;
  void OnInteraction() override;
  void OnDefault() override;
  void OnCalculator();
};

// The header and look of a metallic type grid of the single-type dialog.
class CFpspread1;
void SetUpMetalSingleTypeGrid(CFpspread1& grid, bool english);
