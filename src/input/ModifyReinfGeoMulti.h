// A slope reinforced with up to five geosynthetic types; the layers come from the layer table.
#pragma once

#include "input/ReinfMultiTypeDialog.h"

class CModifyReinfGeoMulti : public CReinfMultiTypeDialog {
 public:
  enum { IDD = 621 };
  explicit CModifyReinfGeoMulti(CWnd* parent = nullptr);

 protected:
  void SetUpTypeGrid() override;
  void OnInteraction() override;
};
