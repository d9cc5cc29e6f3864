// The figure of the three-part results dialog, painted anew on every paint: the slope (the
// simplified slope with its three soils, or the soil layers of the general and tiered geometry)
// with water, loads, crack and reinforcement, drawn by the slope pictures of the search domains;
// over it the examined wedges and the search zones, the safety map with its legend, the available
// tensile resistance of the selected layer, the critical wedge with its slices, stresses, line of
// thrust and water pressure, the scale bar, the exclusion zone and the facing note.
//
// Pixels are those of the client area (y downwards); every coordinate is computed in double
// precision and truncated toward zero when it is handed to the device. Text colour, background
// and font carry over from one element to the next, so a text drawn after the warning of no
// admissible wedge is written in its 12-point font. The safety map marks the trials it has drawn
// in a copy of the working array made for this paint, so every paint shows the whole map.
#pragma once

#include "DC.h"

class COmvikApp;
class CResultsDS_3Part;

// The dialog's client size is written into it before anything is drawn.
void DrawFigureSimplified(CDC& dc, const COmvikApp& app, CResultsDS_3Part& dlg, int width, int height);
void DrawFigureGeneral(CDC& dc, const COmvikApp& app, CResultsDS_3Part& dlg, int width, int height);
