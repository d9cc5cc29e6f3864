// The geometry that the DXF drawing and its preview share: the derived values of the simplified
// slope, the rear boundary of its reinforced zone, and the tension-crack lines of both geometry
// kinds, in metres relative to the toe. Each caller maps the points to its own frame.
#pragma once

#include <vector>

#include "app/CriticalSurfaces.h"

class COmvikApp;

// The reinforcement layers that drawings and exports show: the computed layout above the toe and,
// when the project uses them, the layers below it; never more than 100.
int ExportedLayerCount(const COmvikApp& app);

struct SimplifiedSection {
  double H = 0, angle = 0, A = 0, B = 0, backslope = 0, toeSlope = 0;
  double tanI = 0, tanB = 0, tanT = 0;
  double run = 0, rise = 0, top = 0;
  int layers = 0;
  double length[100] = {};  // drawn lengths: 0 for a stored length above 99999
  double maxLength = 0;     // Lmax: 0 when any stored length is above 99999

  static SimplifiedSection Of(const COmvikApp& app);
  // The ground surface from the toe to the end of the backslope.
  std::vector<SurfacePoint> Ground() const;
  // Where the rear boundary of the reinforced zone, the line through (Lmax, 0) parallel to the
  // face, reaches the ground: the points from there along the ground, up to but without the end of
  // the backslope (run + A + B, top). `onTopLevel` tells that it reaches the level of the top
  // beyond the backslope.
  std::vector<SurfacePoint> RearBoundaryToGround(bool& onTopLevel) const;
};

// A vertex of a crack line; one on the right edge of the drawing takes the edge's x there.
struct CrackVertex {
  double x = 0, y = 0;
  bool onRightEdge = false;
};

// The crack line of the simplified slope from the crest edge: along the ground to the crack at
// `distance`, down by `depth`, then at that depth to the right edge at `rightX`.
std::vector<CrackVertex> SimplifiedCrackLine(const SimplifiedSection& s, double distance, double depth, double rightX);

// The crack line of the general geometry from the toe: x and groundY hold the `count` grid points
// relative to the toe, `toe` is the toe's grid index. A crack at grid point 0 takes its elevation.
std::vector<CrackVertex> GeneralCrackLine(const double* x, const double* groundY, int count, int toe, double distance,
                                          double depth);
