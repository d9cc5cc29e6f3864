// The exclusion zone of the rotational analysis, opened from the rotational search-domain
// dialogs. Its copy button takes the three-part wedges' zone.
#pragma once

#include "search/ExclusionZoneDialog.h"

class CExclusionZoneGlobal : public CExclusionZoneDialog {
 public:
  enum { IDD = 700 };

  explicit CExclusionZoneGlobal(CWnd* parent = nullptr);

  void OnClickedSameZoneAs3Part() { LoadZoneOf(ThreePartExclusionZone); }
};
