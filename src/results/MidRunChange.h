// The change of one reinforcement layer or one soil between runs, as every results dialog offers
// it on a right click: the change dialog of the material or of the soil, and after a confirmed
// reinforcement change the new type and length written into the layout. The change dialog
// records the re-run request of the calling analysis; the results dialog then closes and the
// Main Menu runs the analysis again.
#pragma once

class COmvikApp;

// The analysis whose results open the change (the change dialogs' m_callerAnalysis).
constexpr int MIDRUN_CALLER_ROTATIONAL = 1;
constexpr int MIDRUN_CALLER_TWO_PART = 2;
constexpr int MIDRUN_CALLER_THREE_PART = 3;

// Right click on `layer` (0-based, or -1) or else on `soil` (-1 none): opens the change dialog and
// returns true when the change was confirmed, so the results must close. A confirmed change
// marks the other analyses as not done; a reinforcement change also writes the new type and the
// length (entered in display units, divided by lengthFactor) into the layout and into
// dialogLengths[layer].
// The request to re-run the analysis `caller` (1 rotational, 2 two-part, 3 three-part wedge)
// after a change of a soil or of reinforcement; nullptr for any other caller.
int* MidRunRerunRequest(COmvikApp& app, int caller, bool soil);

bool ChangeBetweenRuns(COmvikApp& app, int caller, int layer, int soil, double lengthFactor, double* dialogLengths);
