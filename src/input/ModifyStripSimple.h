// Strip loads of the simplified geometry, opened from the simplified-geometry dialog; the
// distance of a footing is measured from the slope edge.
#pragma once

#include "input/StripLoadDialog.h"

class CModifyStripSimple : public CStripLoadDialog {
 public:
  enum { IDD = 620 };

  explicit CModifyStripSimple(CWnd* parent = nullptr);
};
