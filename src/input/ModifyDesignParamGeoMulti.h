// Interaction parameters of the geosynthetic types: direct-sliding coefficients Cds-phi and Cds-c,
// pullout factor Ci and scale-effect factor alpha per type; ROR and Fs-po. The dialog of up to
// five types and the one of the single type differ only in their template and type count.
#pragma once

#include "input/InteractionParamDialog.h"

class CGeoInteractionParamDialog : public CInteractionParamDialog {
 protected:
  CGeoInteractionParamDialog(UINT templateId, int typeCount, CWnd* parent);

  const char* CaptionText() const override;
  void OnDefault() override;
};

class CModifyDesignParamGeoMulti : public CGeoInteractionParamDialog {
 public:
  enum { IDD = 632 };
  explicit CModifyDesignParamGeoMulti(CWnd* parent = nullptr) : CGeoInteractionParamDialog(IDD, 5, parent) {}
};
