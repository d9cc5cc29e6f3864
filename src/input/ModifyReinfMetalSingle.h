// A slope reinforced with one metallic product, a metal mat (type #1), in regularly spaced layers.
#pragma once

#include "input/ReinfSingleTypeDialog.h"

class CModifyReinfMetalSingle : public CReinfSingleTypeDialog {
 public:
  enum { IDD = 656 };
  explicit CModifyReinfMetalSingle(CWnd* parent = nullptr);

 protected:
  void SetUpTypeGrid() override;
  int TypeRule() const override;
  void ShowTypeError(int rule) override;
  void WriteType() override;
  double ViewStrength() const override;
  bool ZeroStrength() const override;
  void OnDatabase() override;
  void OnInteraction() override;
  void OnDefault() override;
  bool FrontOnSimplifiedFace() const override { return true; }
  double ValueFactor(int i) const override {
    return i == 0 ? m_units.mpa : (i == 1 ? m_units.mm2 : (i == 2 ? m_units.mm : 1.0));
  }
  void OnCalculator();
};

// The header and look of a metallic type grid of the single-type dialog.
class CFpspread1;
void SetUpMetalSingleTypeGrid(CFpspread1& grid, bool english);
