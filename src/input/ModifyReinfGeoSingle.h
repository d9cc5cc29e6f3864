// A slope reinforced with one geosynthetic product (type #1) in regularly spaced layers.
#pragma once

#include "input/ReinfSingleTypeDialog.h"

class CModifyReinfGeoSingle : public CReinfSingleTypeDialog {
 public:
  enum { IDD = 634 };
  explicit CModifyReinfGeoSingle(CWnd* parent = nullptr);

 protected:
  void SetUpTypeGrid() override;
  void OnInteraction() override;
  void OnDefault() override;
};

// The header and look of a geosynthetic type grid (single or multiple types).
class CFpspread1;
void SetUpGeoTypeGrid(CFpspread1& grid, int rows, bool english);
