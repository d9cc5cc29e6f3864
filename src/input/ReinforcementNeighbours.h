// Dialogs of another subsystem that the reinforcement choice opens: the reinforcement input of
// the Top-Down method. Tests may replace them; a dialog that is not installed is not opened.
#pragma once

#include <functional>

#include "AfxTypes.h"

struct ReinforcementNeighbours {
  std::function<INT_PTR()> reinfGeoSingleUpDown;  // CReinfGeoSingle_UpDown, modal; its result
  std::function<INT_PTR()> reinfComplexUpDown;    // CReinfComplex_Up_Down, modal; its result
};

ReinforcementNeighbours& ReinforcementNeighbourDialogs();

// Runs an installed dialog and gives its result; IDCANCEL when it is not installed.
inline INT_PTR RunNeighbour(const std::function<INT_PTR()>& dialog) { return dialog ? dialog() : IDCANCEL; }
