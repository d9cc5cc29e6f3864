// A slope reinforced with one geosynthetic product (type #1) in regularly spaced layers.
#pragma once

#include "input/ReinfSingleTypeDialog.h"

class CModifyReinfGeoSingle : public CReinfSingleTypeDialog {
 public:
  enum { IDD = 634 };
  explicit CModifyReinfGeoSingle(CWnd* parent = nullptr);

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
  bool FrontOnSimplifiedFace() const override { return false; }
  double ValueFactor(int i) const override { return i == 0 ? m_units.lineLoad : 1.0; }
};

// The header and look of a geosynthetic type grid (single or multiple types).
class CFpspread1;
void SetUpGeoTypeGrid(CFpspread1& grid, int rows, bool english);
