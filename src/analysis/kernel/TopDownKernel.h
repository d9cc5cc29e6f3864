// The Top-Down circle kernel: one trial circle evaluated by Comprehensive Bishop with the
// reinforcement forces that the required-force search is testing.
//
// It is the rotational kernel's evaluation (same frame, slicing, loads, passes, constants and
// status codes, see RotationalKernel.h) with three differences:
// - a layer's force at the cut point is interpolated between its four distribution points (the
//   22-point resistance curves are not read);
// - a sliding mass of a single slice takes one end thrust of standing water, the upper one when
//   there is one, else the lower one;
// - the reinforcement forces always enter the moment balance (Comprehensive Bishop), whatever
//   the input's method says.
//
// Input. The block is the rotational kernel's, filled the same way. Per layer j the distribution
// points are, from the front end into the slope (X descending): tavailX1[j] (the front end),
// tavailX2[j], tavailX3[j], tavailX4[j], with the forces tavailT1[j] .. tavailT4[j] in kN/m;
// tavailPointCount of them are used (4). A cut in front of tavailX1 carries nothing; one at or
// behind the last point takes the last point's force. `ror` turns the forces from horizontal (0)
// towards the tangent of the circle (1). The circle carries the point it passes through, its
// centre, the crack water and the two facing moments.
//
// Cost. No allocation: the working storage is the context, owned by the run and shared with
// nothing else while a call runs. The kernel is not re-entrant on one context.
#pragma once

#include "analysis/kernel/RotationalKernel.h"

using TopDownKernelInput = RotationalKernelInput;
using TopDownTrialCircle = RotationalTrialCircle;
using TopDownKernelContext = RotationalKernelContext;

// What the search reads of one circle. The status codes are the rotational kernel's
// (ROT_STATUS_*); a circle without a result has trialFs == 1,000,000.
struct TopDownKernelOutput {
  double trialFs = 0.0;
  int trialStatus = 0;
  // The circle's values overflowed (ScalarsOverflowed): its factor of safety means nothing.
  bool overflowed = false;
  // Ends of the slip surface with their signs reversed (toe frame: x into the slope, y up): the
  // upper end on the crack base and the lower end on the ground. Both 0 for a circle that forms
  // no sliding mass.
  double entryX = 0.0, entryY = 0.0;
  double exitX = 0.0, exitY = 0.0;
};

// The force of a layer at the cut point x, at or behind its front end: interpolated linearly
// between the two distribution points around x, the last point's force at or behind it.
double TopDownLayerForce(const TopDownKernelInput& in, int layer, double x);

// Evaluates one circle. Every output is written.
void TopDownTrialKernel(const TopDownKernelInput& in, const TopDownTrialCircle& circle,
                        TopDownKernelContext& ctx, TopDownKernelOutput& out);

// The same evaluation for a circle evaluated before with other layer forces, as the force
// iteration of the search makes it: when the last call with this context evaluated this circle
// (same centre, pass point and crack water) on this input object, its slices serve again and
// only the layers and the passes are worked out; otherwise this is TopDownTrialKernel. The
// caller promises that nothing of the input but the layers (count, positions, forces) changed
// since that call. The outputs are those TopDownTrialKernel gives.
void TopDownTrialKernelNewForces(const TopDownKernelInput& in, const TopDownTrialCircle& circle,
                                 TopDownKernelContext& ctx, TopDownKernelOutput& out);
