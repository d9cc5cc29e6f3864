// Dialogs of another subsystem that the reinforcement choice opens: the reinforcement input of
// the Top-Down method. Tests may replace them; a dialog that is not installed is not opened.
#pragma once

#include <functional>

struct ReinforcementNeighbours {
  std::function<void()> reinfGeoSingleUpDown;  // CReinfGeoSingle_UpDown, modal, nothing read back
  std::function<void()> reinfComplexUpDown;    // CReinfComplex_Up_Down, modal, nothing read back
};

ReinforcementNeighbours& ReinforcementNeighbourDialogs();

// Runs an installed dialog; nothing when it is not installed.
inline void RunNeighbour(const std::function<void()>& dialog) {
  if (dialog) dialog();
}
