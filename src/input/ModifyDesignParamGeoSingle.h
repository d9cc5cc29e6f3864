// Interaction parameters of the single geosynthetic type (type #1 only); ROR and Fs-po.
#pragma once

#include "input/InteractionParamDialog.h"

class CModifyDesignParamGeoSingle : public CInteractionParamDialog {
 public:
  enum { IDD = 640 };
  explicit CModifyDesignParamGeoSingle(CWnd* parent = nullptr);

 protected:
  CString Caption() const override;
  void OnDefault() override;
};
