// The checks the input must pass as a whole before any analysis, and the final reinforcement
// layout that every analysis, drawing and report page reads. They work on the application object
// alone, so the Input Data Menu, the Main Menu, runs and tests share them; showing the numbered
// message a check names is left to the caller.
//
// Lengths are metres and elevations are measured from the toe unless a member says otherwise.
#pragma once

#include <functional>
#include <optional>

#include "CString.h"

class COmvikApp;

// The final layout. Entries 0 to numLayers - 1 hold the layers at or above the toe; with layers
// below the toe switched on, those follow at numLayers, numLayers + 1, ... with negative
// elevations. Entries the computation does not write keep the values the project held.
struct FinalReinforcementLayout {
  static constexpr int kSize = 100;
  int numLayers = 0;  // m_numReinfLayers
  double elevation[kSize]{};
  double length[kSize]{};
  int frontPercent[kSize]{};
  double frontXSimple[kSize]{};  // simplified geometry: front end from the toe
  double rearXSimple[kSize]{};
  double frontX[kSize]{};  // general and tiered geometry: front end from the toe
  double rearX[kSize]{};
  // false when a row of the layer table lies above the slope height H of the simplified geometry
  bool layersWithinH = true;
};

// Computes the layout from the reinforcement input, the slope and the common grid. In the
// Top-Down mode the layers below the toe are left out.
FinalReinforcementLayout ComputeFinalReinforcementLayout(const COmvikApp& app);
// Writes the layout into m_reinfElevation, m_reinfLength, m_reinfFrontPercent, the four end
// arrays and m_numReinfLayers.
void StoreFinalReinforcementLayout(COmvikApp& app, const FinalReinforcementLayout& layout);

// A boundary of the general geometry that rises above the boundary of the layer above it.
struct BoundaryCrossing {
  int point = 0;  // 1-based grid point
  int layer = 0;  // 1-based layer whose upper boundary lies too high
};
// Scans the common grid, points in the outer loop and layers in the inner one. Where the upper
// boundary of a layer lies less than 0.005 m above that of the layer above, the boundary above is
// raised onto it at once; a larger crossing is remembered. Returns the last one remembered.
std::optional<BoundaryCrossing> AdjustLayerBoundaries(COmvikApp& app);
// The 1-based number of the first soil layer whose friction angle and cohesion are both below
// 0.00001 (a water layer), or -1.
int FindWaterLayer(const COmvikApp& app);

// A numbered message found by the checks, with the values its setter takes, or a message of
// its own (number 0).
struct PreRunMessage {
  int number = 0;      // 1147, 1158, 2601, 2604, 1202, 2606, 2605, 26070, 1301, 2608, 2610, 2686,
                       // and the unusable values' numbers
  int value = 0;       // 2601 and 2604: variant; 1202: load; 2605: total; 26070, 2608: layer;
                       // 1301: grid point; 1303: property and layer
  int layer = 0;       // 1301: layer
  double x2 = 0.0;     // 26070: exit abscissa; 2610: slope height (display units)
  double xe = 0.0;     // 26070: rear abscissa (display units)
  double length = 0.0; // 26070: longest length that fits (display units)
  CString text;        // number 0: the whole text; else shown when the number has no box
};

// A value of the project that no input dialog accepts and no analysis can use (see
// app/UsableValues.h): the numbered message of the dialog that refuses it where one fits (the
// plain text rides along), otherwise a message of its own that names the value.
std::optional<PreRunMessage> FindUnusablePreRunValue(const COmvikApp& app);

// The first reinforcement layer of the general or tiered geometry that leaves the ground before its
// rear end, as RETURN reports it (Error 26070, values in display units by `lengthFactor`).
std::optional<PreRunMessage> FindLayerNotEmbedded(const COmvikApp& app, double lengthFactor);

// What the Input Data Menu holds for its RETURN.
struct PreRunSettings {
  double lengthFactor = 1.0;  // metres to display units, for the message values
  int useFacing = 0;          // state of the "Facing Elements" box
};

struct PreRunOutcome {
  bool passed = false;
  std::optional<PreRunMessage> message;  // the failing check; none when the user chose to modify
  bool layersWithinH = true;
};

// RETURN of the Input Data Menu: every check in its order (the unusable values right after the
// geometry mode, before anything is computed from them), the final layout, and on success the
// confirmed geometry mode, material and facing switch. continueAfterWarning1230 is asked when the
// interface-strength warning applies; true means "Continue". The layout is stored only when every
// check passes, so a RETURN that fails leaves the layout of the last successful one. What the
// checks write on the way (m_inputModified, the water option and data mode of the simplified
// geometry, the layers below the toe in the Top-Down mode, boundary adjustments) stays.
PreRunOutcome RunPreRunChecks(COmvikApp& app, const PreRunSettings& settings,
                              const std::function<bool()>& continueAfterWarning1230);
