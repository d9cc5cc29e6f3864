// Interaction parameters of up to five geosynthetic types: direct-sliding coefficients Cds-phi
// and Cds-c, pullout factor Ci and scale-effect factor alpha per type; ROR and Fs-po.
#pragma once

#include "input/InteractionParamDialog.h"

class CModifyDesignParamGeoMulti : public CInteractionParamDialog {
 public:
  enum { IDD = 632 };
  explicit CModifyDesignParamGeoMulti(CWnd* parent = nullptr);

 protected:
  CString Caption() const override;
  void OnDefault() override;
};
