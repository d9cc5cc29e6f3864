/*
 * Runs one trial circle through the shared Bishop evaluation and interpolates layer forces at a
 * cut. Both public kernels go through one helper, differing only in whether it asks to start on
 * the slices already held in the context.
 */
#include "analysis/kernel/TopDownKernel.h"

#include <algorithm>

#include "analysis/kernel/BishopEvaluation.h"

double TopDownLayerForce(const TopDownKernelInput& in, int layer, double x) {
  const double pos[4] = {in.tavailX1[layer], in.tavailX2[layer], in.tavailX3[layer],
                         in.tavailX4[layer]};
  const double force[4] = {in.tavailT1[layer], in.tavailT2[layer], in.tavailT3[layer],
                           in.tavailT4[layer]};
  // A count below 1 acts as 1, which skips the loop and returns the first force; above 4 it would
  // index past the arrays. With points 0, -2, -6 and x = -3, j = 2 matches, so forces 10 and 30
  // give 10 + 20 * (-1 / -4) = 15.
  const int n = std::clamp(in.tavailPointCount, 1, 4);
  // The first point behind the cut; the cut lies at or behind the point before it, so the two
  // points are apart.
  for (int j = 1; j < n; ++j)
    if (x > pos[j])
      return force[j - 1] + (force[j] - force[j - 1]) * (x - pos[j - 1]) / (pos[j] - pos[j - 1]);
  return force[n - 1];
}

namespace {

void Evaluate(const TopDownKernelInput& in, const TopDownTrialCircle& circle,
              TopDownKernelContext& ctx, TopDownKernelOutput& out, bool sameSlices) {
  RotationalKernelScalars result;
  bishop::Evaluation e(in, circle, ctx, result, bishop::Variant::kTopDown);
  if (sameSlices ? e.StartOnTheSameSlices() : e.Start())
    while (e.Step()) {
    }
  // Clearing first leaves the end points at 0 when the context was not evaluated.
  out = TopDownKernelOutput{};
  out.trialFs = result.fs;
  out.trialStatus = result.status;
  out.overflowed = ScalarsOverflowed(result);
  if (ctx.evaluated) {
    out.entryX = -ctx.xUp;
    out.entryY = -ctx.yUp;
    out.exitX = -ctx.xDown;
    out.exitY = -ctx.yDown;
  }
}

}  // namespace

void TopDownTrialKernel(const TopDownKernelInput& in, const TopDownTrialCircle& circle,
                        TopDownKernelContext& ctx, TopDownKernelOutput& out) {
  Evaluate(in, circle, ctx, out, false);
}

void TopDownTrialKernelNewForces(const TopDownKernelInput& in, const TopDownTrialCircle& circle,
                                 TopDownKernelContext& ctx, TopDownKernelOutput& out) {
  Evaluate(in, circle, ctx, out, true);
}
