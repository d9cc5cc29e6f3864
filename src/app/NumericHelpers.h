// Small computations shared by dialogs, drawings and runs: rounding a value to a number of
// decimals and interpolating the ground surface of the general geometry on the common grid.
// (Rounding to the display step and colour components are members of COmvikApp.)
#pragma once

#include <utility>
#include <vector>

class COmvikApp;

// Rounds half away from zero to 1, 2 or 3 decimals (any other count: to a whole number).
// The half step is held in single precision, as the program always did, so 0.125 to two
// decimals gives 0.12 and -0.125 gives -0.12.
double RoundToDecimals(double value, int decimals);

// Elevation of the ground surface (row 0 of m_gridY) at the absolute abscissa x, linear between
// the grid points m_gridX[0 .. m_gridPointCount - 1] and held at the end values beyond them.
// An empty grid gives 0.0.
double InterpolateGroundElevation(double x);
double InterpolateGroundElevation(const COmvikApp& app, double x);
// The same on a caller's copy of the grid: count abscissas in gridX, elevations in groundY.
double InterpolateGroundElevation(double x, int count, const double* gridX, const double* groundY);

// A level (a water line) through `count` points of ascending x, carried from `left` to `right`:
// the level at `left`, each point, then the level at `right`. A point beyond an end stands where
// the line meets that end, so the line never runs past an end and back; the number of points is
// always count + 2 (none without points).
std::vector<std::pair<double, double>> LevelLineAcross(const double* x, const double* y, int count, double left,
                                                       double right);
