// The exclusion zone of the three-part wedges, opened from the three-part search-domain dialogs.
// Its copy button takes the rotational analysis's zone.
#pragma once

#include "search/ExclusionZoneDialog.h"

class CExclusionZone3P : public CExclusionZoneDialog {
 public:
  enum { IDD = 705 };

  explicit CExclusionZone3P(CWnd* parent = nullptr);

  void OnClickedSameZoneAsRotational() { LoadZoneOf(GlobalExclusionZone); }
};
