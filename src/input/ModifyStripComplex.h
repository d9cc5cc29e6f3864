// Strip loads of the general geometry, opened from the surcharge dialog; the distance of a
// footing is measured from the toe point.
#pragma once

#include "input/StripLoadDialog.h"

class CModifyStripComplex : public CStripLoadDialog {
 public:
  enum { IDD = 670 };

  explicit CModifyStripComplex(CWnd* parent = nullptr);
};
