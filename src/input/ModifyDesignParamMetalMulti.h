// Interaction parameters of up to five metallic types: Cds-phi, Cds-c, the pullout factor F* at
// the surface and at 6 m and below, and alpha per type; ROR and Fs-po. DEFAULT takes F* from the
// transverse bars of each type (20 t / St at the top, 10 t / St deep).
#pragma once

#include "input/InteractionParamDialog.h"

class CModifyDesignParamMetalMulti : public CInteractionParamDialog {
 public:
  enum { IDD = 663 };
  explicit CModifyDesignParamMetalMulti(CWnd* parent = nullptr);

  CString m_depthLabel;  // label 1204

 protected:
  BOOL OnInitDialog() override;
  CString Caption() const override;
  void OnDefault() override;
  void ExchangeExtra(CDataExchange* dx) override;

  CBitmapButton m_question;  // 1195
};

// The pullout factors of the DEFAULT button from the transverse bars: trunc(1000 * factor * t /
// St) / 1000. False, with `value` unchanged, when St is not positive (no factor can be formed).
bool MetalPulloutDefault(double factor, double thickness, double spacing, double& value);
