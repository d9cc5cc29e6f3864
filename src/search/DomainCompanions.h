// Dialogs of other subsystems that the search-domain dialogs open: the exclusion zones of the
// rotational and the two-part wedge analysis and the facing elements of the Top-Down method.
// Each is provided where its subsystem is wired; a button whose dialog is not provided stays
// disabled.
#pragma once

#include <functional>

struct SearchDomainCompanions {
  // CExclusionZoneGlobal, modal; its result is not examined (the caller repaints).
  std::function<void()> exclusionZoneGlobal;
  // CExclusionZone2P, modal; the direct-sliding domain dialogs repaint after it.
  std::function<void()> exclusionZone2P;
  // CFacingElements_UpDown, modal, with the caller's view scale and shifts handed in; its result
  // is not examined.
  std::function<void(double viewScale, double viewShiftY, double viewShiftX)> facingElementsUpDown;

  static SearchDomainCompanions& Get();
};
