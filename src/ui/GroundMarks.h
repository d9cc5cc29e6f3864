// The ground surface of the general geometry as a picture maps it, and the marks drawn on it:
// the numbered predefined points and the pointer of the "Toe point" label.
#pragma once

#include "DC.h"

// `count` ground points (metres) and the mapping (X, Y) -> (x0 + X s, y0 - Y s) in pixels.
struct GroundView {
  const double* x = nullptr;
  const double* y = nullptr;
  int count = 0;
  double x0 = 0, y0 = 0, s = 0;
  bool yUp = false;  // the device's y grows upwards (the report's twips)

  double X(int i) const { return x0 + x[i] * s; }
  double Y(int i) const { return yUp ? y0 + y[i] * s : y0 - y[i] * s; }
};

// At every ground point a yellow dot of radius 3 with its number (counted from 1) in black on a
// transparent background, its top-left corner 7 pixels right of and 5 below the point; then a
// white line from every point straight down to `bottom`. What was selected is selected again.
void DrawPredefinedPoints(CDC& dc, const GroundView& ground, double bottom);

// The pointer of the "Toe point" label, with the selected pen: from 35 pixels up and left of the
// toe to 5 pixels from it, with its head. `unit` is the length of a pixel on the device and
// `up` the sign of an upward step there (-1 on screens, +1 in the report's twips).
void DrawToePointer(CDC& dc, double xt, double yt, double unit = 1.0, double up = -1.0);
