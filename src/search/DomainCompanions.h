// Dialogs of other subsystems that the search-domain dialogs open: the exclusion zone of the
// rotational analysis and the facing elements of the Top-Down method. Each is provided where its
// subsystem is wired; a button whose dialog is not provided stays disabled.
#pragma once

#include <functional>

struct SearchDomainCompanions {
  // CExclusionZoneGlobal, modal; its result is not examined (the caller repaints).
  std::function<void()> exclusionZoneGlobal;
  // CFacingElements_UpDown, modal, with the caller's view scale and shifts handed in; its result
  // is not examined.
  std::function<void(double viewScale, double viewShiftY, double viewShiftX)> facingElementsUpDown;

  static SearchDomainCompanions& Get();
};
