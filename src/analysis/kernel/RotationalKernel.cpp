/*
 * Runs a Bishop evaluation from start to end for one circle or for two in alternation, and fills
 * the tables as a separate stage. The factor functions clear only the scalars, then step until the
 * evaluation reports that it has ended. The table function builds a new evaluation object, so what
 * it needs from the earlier one must still be in the context.
 */
#include "analysis/kernel/RotationalKernel.h"

#include <algorithm>

#include "analysis/kernel/BishopEvaluation.h"

namespace {

using namespace rotk;
using bishop::Evaluation;

// Clears the scalars of the output.
void ClearScalars(RotationalKernelOutput& o) { static_cast<RotationalKernelScalars&>(o) = {}; }

// Clears the tables: the entries an earlier call may have written.
void ClearTables(RotationalKernelOutput& o) {
  // A new output starts with both counts at 130, so its first clear covers the full arrays; the
  // clamp keeps the fills within bounds.
  const int slices = std::clamp(o.dirtySlices, 0, kOutSlots);
  const int layers = std::clamp(o.dirtyLayers, 0, kOutSlots);
  for (double* a : {o.sliceNormalStress, o.slicePorePressure, o.sliceBoundaryX, o.sliceBoundaryTopY,
                    o.sliceStressX, o.sliceXMid, o.sliceYMid, o.sliceAlpha, o.sliceWidth,
                    o.sliceWeight, o.sliceSurcharge, o.sliceWaterForce, o.sliceSeismic,
                    o.sliceNormalForce, o.sliceShearForce, o.slicePonding})
    std::fill(a, a + slices, 0.0);
  std::fill(o.sliceSoil, o.sliceSoil + slices, 0);
  // These arrays hold 100 entries, not 130: a count of 130 clears 100 here and 130 in the next
  // fill.
  for (double* a : {o.layerCutX, o.layerCutY, o.layerCutT, o.layerForceAngle, o.layerCutMoment,
                    o.layerRadiusAngle})
    std::fill(a, a + std::min(layers, kMaxLayers), 0.0);
  for (double* a : {o.layerForce, o.layerTheta}) std::fill(a, a + layers, 0.0);
  std::fill(o.layerSlice, o.layerSlice + layers, 0);
  o.lowerEndAngle = 0.0;
  o.sliceCount = 0;
  o.dirtySlices = 0;
  o.dirtyLayers = 0;
}

}  // namespace

void RotationalTrialFactor(const RotationalKernelInput& in, const RotationalTrialCircle& circle,
                           RotationalKernelContext& ctx, RotationalKernelOutput& out) {
  ClearScalars(out);
  Evaluation e(in, circle, ctx, out);
  if (e.Start())
    while (e.Step()) {
    }
}

void RotationalTrialFactors(const RotationalKernelInput& in, const RotationalTrialCircle& circle0,
                            RotationalKernelContext& ctx0, RotationalKernelOutput& out0,
                            const RotationalTrialCircle& circle1, RotationalKernelContext& ctx1,
                            RotationalKernelOutput& out1) {
  ClearScalars(out0);
  ClearScalars(out1);
  // Their steps interleave, so a shared context would let one circle overwrite the other's working
  // arrays.
  Evaluation e0(in, circle0, ctx0, out0);
  Evaluation e1(in, circle1, ctx1, out1);
  bool on0 = e0.Start();
  bool on1 = e1.Start();
  // The circles may need different numbers of steps; one that is rejected or done is not stepped
  // again while the other continues.
  while (on0 || on1) {
    if (on0) on0 = e0.Step();
    if (on1) on1 = e1.Step();
  }
}

void RotationalKernelTables(const RotationalKernelInput& in, const RotationalTrialCircle& circle,
                            RotationalKernelContext& ctx, RotationalKernelOutput& out) {
  // The scalars stay as they are, so the factor found earlier survives.
  ClearTables(out);
  Evaluation(in, circle, ctx, out).Tables(out);
}

void RotationalTrialKernel(const RotationalKernelInput& in, const RotationalTrialCircle& circle,
                           RotationalKernelContext& ctx, RotationalKernelOutput& out) {
  RotationalTrialFactor(in, circle, ctx, out);
  RotationalKernelTables(in, circle, ctx, out);
}
