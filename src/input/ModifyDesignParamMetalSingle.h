// Interaction parameters of the single metallic type (type #1 only); ROR and Fs-po.
#pragma once

#include "input/ModifyDesignParamMetalMulti.h"

class CModifyDesignParamMetalSingle : public CMetalInteractionParamDialog {
 public:
  enum { IDD = 662 };
  explicit CModifyDesignParamMetalSingle(CWnd* parent = nullptr) : CMetalInteractionParamDialog(IDD, 1, parent) {}

 protected:
  const char* CaptionText() const override;
};
