// Interaction parameters of the metallic types: Cds-phi, Cds-c, the pullout factor F* at the
// surface and at 6 m and below, and alpha per type; ROR and Fs-po. DEFAULT takes F* from the
// transverse bars of each type (20 t / St at the top, 10 t / St deep). The dialog of up to five
// types and the one of the single type differ only in their template, type count and caption.
#pragma once

#include "input/InteractionParamDialog.h"

class CMetalInteractionParamDialog : public CInteractionParamDialog {
 public:
  CString m_depthLabel;  // label 1204

 protected:
  CMetalInteractionParamDialog(UINT templateId, int typeCount, CWnd* parent);

  BOOL OnInitDialog() override;
  void OnDefault() override;
  void ExchangeExtra(CDataExchange* dx) override;

  CBitmapButton m_question;  // 1195
};

class CModifyDesignParamMetalMulti : public CMetalInteractionParamDialog {
 public:
  enum { IDD = 663 };
  explicit CModifyDesignParamMetalMulti(CWnd* parent = nullptr) : CMetalInteractionParamDialog(IDD, 5, parent) {}

 protected:
  const char* CaptionText() const override { return "Interaction Parameters -- Multiple Type"; }
};

// The pullout factors of the DEFAULT button from the transverse bars: trunc(1000 * factor * t /
// St) / 1000. False, with `value` unchanged, when St is not positive (no factor can be formed).
bool MetalPulloutDefault(double factor, double thickness, double spacing, double& value);
