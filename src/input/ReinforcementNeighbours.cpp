/*
 * Keeps the one shared set of dialog hooks, created empty on first use.
 */
#include "input/ReinforcementNeighbours.h"

ReinforcementNeighbours& ReinforcementNeighbourDialogs() {
  static ReinforcementNeighbours dialogs;
  return dialogs;
}
