// The exclusion zone of the two-part wedges, opened from the translational search-domain
// dialogs. It has no copy button.
#pragma once

#include "search/ExclusionZoneDialog.h"

class CExclusionZone2P : public CExclusionZoneDialog {
 public:
  enum { IDD = 702 };

  explicit CExclusionZone2P(CWnd* parent = nullptr);
};
