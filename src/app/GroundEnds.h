// Where the ground surface of the section begins and ends. In the general and tiered geometries
// the ground is the upper boundary of the top layer, and it ends at its own first and last points:
// the common grid goes further wherever the water or a lower boundary reaches further, and the
// grid's ground row is only held level out there. The simplified slope goes on level both ways.
//
// Every check that trial points lie on the ground, and every extent that must show the whole
// ground, asks this one routine.
#pragma once

class COmvikApp;

struct GroundEnds {
  // Absolute abscissas, m, first <= last; meaningful only while bounded.
  double first = 0, last = 0;
  // false for the simplified slope: every abscissa is on its ground.
  bool bounded = false;
};

GroundEnds GroundSurfaceEnds(const COmvikApp& app);
