// The ground surface of the general geometry as a picture maps it.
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
