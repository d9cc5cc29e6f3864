// Dialogs of other subsystems that the search-domain dialogs open: the exclusion zone of each
// analysis and the facing elements of the Top-Down method. Tests may replace them; a button whose
// dialog is not provided stays disabled.
#pragma once

#include <functional>

struct SearchDomainCompanions {
  // CExclusionZoneGlobal, CExclusionZone2P and CExclusionZone3P, modal; the result is not
  // examined (the caller repaints).
  std::function<void()> exclusionZoneGlobal;
  std::function<void()> exclusionZone2P;
  std::function<void()> exclusionZone3P;
  // CFacingElements_UpDown, modal, with the caller's view scale and shifts handed in; its result
  // is not examined.
  std::function<void(double viewScale, double viewShiftY, double viewShiftX)> facingElementsUpDown;

  static SearchDomainCompanions& Get();
};
