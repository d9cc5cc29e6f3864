// A slope reinforced with up to five metallic types (metal mats); the layers come from the layer
// table. Adds the cross-section calculator and the metal mat data before the interaction parameters.
#pragma once

#include "input/ReinfMultiTypeDialog.h"

class CModifyReinfMetalMulti : public CReinfMultiTypeDialog {
 public:
  enum { IDD = 658 };
  explicit CModifyReinfMetalMulti(CWnd* parent = nullptr);

 protected:
  void SetUpTypeGrid() override;
  void OnInteraction() override;
  // An edited Ac shows the decimals of the rows written on opening (3 only in English units).
  long EditedDecimals(long col) const override;
  const char* RowFormat(long col, bool afterPick) const override;
  void OnCalculator();
};
