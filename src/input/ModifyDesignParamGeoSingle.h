// Interaction parameters of the single geosynthetic type (type #1 only); ROR and Fs-po.
#pragma once

#include "input/ModifyDesignParamGeoMulti.h"

class CModifyDesignParamGeoSingle : public CGeoInteractionParamDialog {
 public:
  enum { IDD = 640 };
  explicit CModifyDesignParamGeoSingle(CWnd* parent = nullptr) : CGeoInteractionParamDialog(IDD, 1, parent) {}
};
