// What the water dialogs of the general geometry derive at OK from the values they were given. The
// dialogs and an import that sets the same values both store through here, so a project holds
// the same water whichever way it came in.
#pragma once

#include "app/CommonGrid.h"

class COmvikApp;

// The phreatic surface keeps ten points; a shorter one repeats its last point to the end.
constexpr int PHREATIC_STORED_POINTS = 10;

// The water choice: the option (WATER_NONE, WATER_PHREATIC, WATER_PIEZOMETRIC) and the number
// of piezometric lines; any water counts as a defined phreatic surface.
void StoreWaterChoice(COmvikApp& app, int option, int lineCount);

// The grid of the project's layers with the phreatic abscissas while the surface is defined.
CommonGridRule PhreaticGridRule(const COmvikApp& app);

// The phreatic surface of `n` points (0 .. 10, metres, X increasing): the option becomes the
// phreatic surface, the ten slots take the points, and the common grid is rebuilt with the
// phreatic abscissas so that the surface is known at every grid abscissa.
void StorePhreaticSurface(COmvikApp& app, const double* xs, const double* ys, int n);
