// Interaction parameters of the single metallic type (type #1 only); ROR and Fs-po.
#pragma once

#include "input/InteractionParamDialog.h"

class CModifyDesignParamMetalSingle : public CInteractionParamDialog {
 public:
  enum { IDD = 662 };
  explicit CModifyDesignParamMetalSingle(CWnd* parent = nullptr);

  CString m_depthLabel;  // label 1204

 protected:
  BOOL OnInitDialog() override;
  CString Caption() const override;
  void OnDefault() override;
  void ExchangeExtra(CDataExchange* dx) override;

  CBitmapButton m_question;  // 1195
};
