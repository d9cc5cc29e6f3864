// Available tensile resistance of the reinforcement layers in the rotational run: the shared
// resistance component with the rotational run's reading of the slope, and the 22-point curves
// the kernel interpolates.
#include <algorithm>
#include <cmath>

#include "analysis/run/RotationalRun.h"
#include "app/OmvikApp.h"

ResistanceRules RotationalResistanceRules() {
  ResistanceRules r;
  r.recordSingleTypeRearPullout = true;
  r.rearCapOnlyWithReinforcement = true;
  return r;
}

// Each query below calls this first, so the component works from the run's current geometry,
// vertical factor and layer lengths; a value changed between two queries takes effect at the next
// one.
void RotationalRun::PrepareResistance() {
  ResistanceSlope slope;
  slope.height = m_runSlopeHeight;
  slope.faceAngle = m_runSlopeAngle;
  slope.crestWidthA = m_runCrestWidthA;
  slope.crestWidthB = m_runCrestWidthB;
  slope.backslopeAngle = m_runBackslopeAngle;
  slope.toeSlopeAngle = m_runToeSlopeAngle;
  m_resistance.SetRun(slope, m_verticalFactor, m_layerLength);
}

double RotationalRun::FrontPulloutReach(int layer, double xFront, double xRear, double tdes,
                                        double t1, int type) {
  PrepareResistance();
  // The call below has no parameter for the starting sum, so t1 is handed over through the
  // accumulator, after PrepareResistance and just before the search for the point.
  m_resistance.m_pulloutAccumulator = t1;
  return m_resistance.FindFrontFullStrengthX(layer, xFront, xRear, tdes, type);
}

double RotationalRun::RearPulloutReach(int layer, double xFront, double xRear, double tdes,
                                       int type) {
  PrepareResistance();
  return m_resistance.FindRearFullStrengthX(layer, xFront, xRear, tdes, type);
}

double RotationalRun::StripLoadStressOnLayer(int layer, int strip, double xFront, double) {
  PrepareResistance();
  return m_resistance.StripLoadStress(layer, strip, xFront);
}

double RotationalRun::OverburdenAboveLayer(int layer, double x) {
  PrepareResistance();
  return m_resistance.GroundAboveLayerPoint(layer, x);
}

double RotationalRun::WaterHeadAboveReinforcement(int layer, double x) {
  PrepareResistance();
  return m_resistance.WaterHeadAtLayerPoint(layer, x);
}

// Stores the layer's four breakpoints interleaved: rows 0, 2, 4 and 6 of m_tavail take the
// positions, rows 1, 3, 5 and 7 the forces. BuildResistanceCurves relies on this even and odd
// layout.
void RotationalRun::AvailableResistance(int i) {
  PrepareResistance();
  const LayerResistance r = m_resistance.Compute(i);
  for (int k = 0; k < 4; ++k) {
    m_tavail[2 * k][i] = r.x[k];
    m_tavail[2 * k + 1][i] = r.t[k];
  }
}

// The 22-point curves of every layer in the kernel frame, and the breakpoints turned with them.
void RotationalRun::BuildResistanceCurves() {
  const COmvikApp& a = m_app;
  RotationalKernelInput& k = *m_kernelInput;
  // Cleared over all kMaxLayers columns, not just m_layerCount, so that a run with fewer layers
  // leaves nothing of an earlier one in the kernel input.
  for (auto* row : {&k.tavailCurveX, &k.tavailCurveT})
    for (auto& r : *row) std::fill(r, r + rotk::kMaxLayers, 0.0);
  double* kernelBreaks[8] = {k.tavailX1, k.tavailT1, k.tavailX2, k.tavailT2,
                             k.tavailX3, k.tavailT3, k.tavailX4, k.tavailT4};
  for (double* b : kernelBreaks) std::fill(b, b + rotk::kMaxLayers, 0.0);
  k.tavailPointCount = 4;
  for (int i = 0; i < m_layerCount; ++i) {
    const double x1 = m_tavail[0][i], x2 = m_tavail[2][i];
    const double x3 = m_tavail[4][i], x4 = m_tavail[6][i];
    double px[22], pt[22];
    // Points 0 to 10 cut the front part, x1 to x2, into ten equal steps: with x1 = 0 and x2 = 2
    // they lie 0.2 apart, and point 10 falls on x2.
    for (int p = 0; p <= 10; ++p) {
      px[p] = x1 + p * (x2 - x1) / 10.0;
      pt[p] = a.m_reinfStrengthProfile2[i][p];
    }
    // The rear part restarts at x3, so the stretch from x2 to x3 has no points of its own. Points
    // 12 to 21 then go on to x4: with x3 = 5 and x4 = 7, point 12 is at 5.2 and point 21 at 7.
    px[11] = x3;
    pt[11] = a.m_reinfStrengthProfile[i][0];
    for (int p = 12; p < 22; ++p) {
      px[p] = x3 + (p - 11) * (x4 - x3) / 10.0;
      pt[p] = a.m_reinfStrengthProfile[i][p - 11];
    }
    // Positions change sign for the turned kernel frame while forces keep theirs; a negative force
    // is cut to 0.
    for (int p = 0; p < 22; ++p) {
      k.tavailCurveX[p][i] = -px[p];
      k.tavailCurveT[p][i] = std::max(pt[p], 0.0);
    }
    // Even rows are positions and are negated, odd rows are forces and are copied. m_tavail itself
    // keeps its positive x.
    for (int b = 0; b < 8; ++b) kernelBreaks[b][i] = b % 2 == 0 ? -m_tavail[b][i] : m_tavail[b][i];
  }
}
