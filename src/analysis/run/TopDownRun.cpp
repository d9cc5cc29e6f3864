/*
 * Carries out a Top-Down analysis from the project's values to its per-layer results. It clears
 * the old results, refuses unusable input, fills the kernel's input block in the turned frame,
 * sums the pullout along every layer and then starts the search. The search calls back into Work,
 * which changes just the trial forces and the circle in that prepared block. TakeProjectValues has
 * to run before RunTopDownAnalysis, because it supplies the layer lengths.
 */
#include "analysis/run/TopDownRun.h"

#include <algorithm>
#include <cmath>

#include "analysis/run/ReinforcementResistance.h"
#include "analysis/run/RotationalRun.h"
#include "analysis/run/TopDownDerived.h"
#include "analysis/kernel/TopDownKernel.h"
#include "analysis/run/TopDownSearch.h"
#include "app/ArrayFill.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/UsableValues.h"

namespace {

constexpr int kMaxLayers = 100;
constexpr int kMaxBelowToe = 10;
// A cap on the pullout sums that no accumulation reaches: the distributions run the whole layer.
constexpr double kPulloutCap = 111222333.4;

}  // namespace

// The kernel's input block, working storage and output, and the search's view of a call.
struct TopDownRun::Work {
  TopDownKernelInput input;
  TopDownKernelContext context;
  TopDownKernelOutput output;
  TopDownTrialCircle circle;
  double kernelY[kMaxLayers]{};  // elevations handed to the kernel, toe frame (positive up)

  // Gives all four breakpoints of a layer the same force. Their positions were set before the
  // search, so each trial is a constant force between the layer's two ends.
  TopDownTrialOutcome Evaluate(const TopDownTrialInputs& t) {
    TopDownKernelInput& k = input;
    for (int i = 0; i < t.reinfCount; ++i)
      k.tavailT1[i] = k.tavailT2[i] = k.tavailT3[i] = k.tavailT4[i] = t.force[i];
    circle.exitPointX = t.passPointX;
    circle.exitPointY = t.passPointY;
    circle.centreX = t.centreX;
    circle.centreY = t.centreY;
    circle.crackWaterThrust = t.crackWaterThrust;
    circle.crackWaterDepth = t.crackWaterDepth;
    circle.facingMoment1 = t.facingMomentA;
    circle.facingMoment2 = t.facingMomentB;
    // Within a circle's force iteration only the forces change: its slices serve again.
    TopDownTrialKernelNewForces(k, circle, context, output);
    return {output.trialFs, output.trialStatus, output.exitX, output.overflowed};
  }
};

TopDownRun::TopDownRun(COmvikApp& app)
    : m_app(app), m_pullout(app), m_work(std::make_unique<Work>()) {}

// Defined here, where Work is a complete type, because the unique_ptr needs that to delete it.
TopDownRun::~TopDownRun() = default;

void TopDownRun::TakeProjectValues() {
  COmvikApp& a = m_app;
  m_unitSystem = a.m_unitSystem;
  const bool english = m_unitSystem == UNITS_ENGLISH;
  m_lengthFactor = english ? LENGTH_FACTOR_ENGLISH : 1.0;
  m_pressureFactor = english ? PRESSURE_FACTOR_ENGLISH : 1.0;
  m_lineLoadFactor = english ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  m_forceFactor = english ? FORCE_FACTOR_ENGLISH : 1.0;
  // A copy that the run may extend: the lengths of the layers below the toe are written into it
  // later, leaving the project's own array alone.
  std::copy(a.m_reinfLength, a.m_reinfLength + kMaxLayers, m_layerLength);
  FillArray(a.m_tdTmaxRearLimited, 0);
}

double TopDownRun::GroundElevationAt(double x) const { return InterpolateGroundElevation(m_app, x); }

namespace {

// Nothing of an earlier Top-Down run survives into this one.
void ClearTopDownResults(COmvikApp& a) {
  FillArray(a.m_tdPointForce, 0.0);
  FillArray(a.m_tdPointX, 0.0);
  // Unlike the other point values, the circle angle is reset to 90 instead of 0.
  FillArray(a.m_tdPointCircleAngle, 90.0);
  FillArray(a.m_tdPointRearPullout, 0.0);
  FillArray(a.m_tdPointFrontPulloutRaw, 0.0);
  FillArray(a.m_tdPointTension, 0.0);
  FillArray(a.m_tdPointFrontPullout, 0.0);
  FillArray(a.m_tdTmaxRearLimited, 0);
  // These rows have 101 entries and those of the next loop 100, so the two groups cannot share one
  // fill length.
  for (double* row : {a.m_tdTo, a.m_tdTmax, a.m_tdTmaxX, a.m_tdTmaxCircleAngle,
                      a.m_tdFacingVolumeAbove})
    std::fill(row, row + 101, 0.0);
  for (double* row : {a.m_tdFacingRh, a.m_tdTmaxCircleXc, a.m_tdTmaxCircleYc,
                      a.m_tdTmaxCircleRadius, a.m_tdTmaxCircleXUp, a.m_tdTmaxCircleYUp,
                      a.m_tdTmaxCircleXDown, a.m_tdTmaxCircleYDown})
    std::fill(row, row + 100, 0.0);
  FillArray(a.m_tdTmaxPointIndex, 0);
}

}  // namespace

void TopDownRun::RunTopDownAnalysis() {
  COmvikApp& a = m_app;
  TopDownKernelInput& k = m_work->input;
  // Reset before the check for unusable values, so that a refused run also leaves cleared results
  // and no completion state from an earlier search.
  m_runCompleted = 0;
  m_failedLayer = -1;
  m_droppedTrials = 0;
  ClearTopDownResults(a);
  const std::optional<UnusableValue> unusable = FindUnusableValue(a, UsableFor::kTopDown);
  m_refusal = unusable ? unusable->text : CString();
  // The Top-Down run shares the rotational analysis's done flag.
  if (unusable) {
    a.m_rotationalAnalysisDone = 0;
    return;
  }

  // Seismic coefficients.
  double kh = 0.0, fv = 1.0;
  // With kh = 0.2 and a vertical factor of 0.5, fv is 1.1 downward and 0.9 upward. The unit
  // weights are multiplied by fv, so the kernel gets kh / fv below, and the horizontal force still
  // comes to kh times the unscaled weight.
  if (a.m_seismicChoice != SEISMIC_NO) {
    kh = a.m_groundAcceleration * a.m_khFactor;
    fv = a.m_kvDirection == KV_DOWN ? 1.0 + kh * a.m_kvFactorDown : 1.0 - kh * a.m_kvFactorUp;
  }

  // Profile, water and soils, with the Top-Down run's own strength factors.
  FillKernelProfile(a, fv, a.m_tdFsPhi, a.m_tdFsCohesion, k);
  k.ror = 0.0;
  // A vertical factor of 0 leaves no weight for a horizontal coefficient to act on.
  k.seismicKh = fv != 0.0 ? kh / fv : 0.0;
  k.seismicOnPonding = a.m_seismicChoice != SEISMIC_NO && a.m_seismicOnPondingWater == 1 ? 1 : 0;

  // The run's layers: those above the toe, then those below it.
  TopDownLayers& L = m_layers;
  L = TopDownLayers{};
  const int above = std::clamp(a.m_numReinfLayers, 0, kMaxLayers);
  int n = above;
  for (int i = 0; i < above; ++i) {
    L.elevation[i] = a.m_reinfElevation[i];
    L.frontX[i] = a.m_reinfFrontX[i];
    L.type[i] = std::clamp(a.m_reinfTypeIndex[i], 0, 4);
    L.frontPercent[i] = a.m_reinfFrontPercent[i];
    L.rearPullout[i] = a.m_reinforcementChoice == REINF_SINGLE_TYPE     ? a.m_rearPulloutResistance
                       : a.m_reinforcementChoice == REINF_MULTIPLE_TYPES ? a.m_reinfTableRearPullout[i]
                                                                         : 0.0;
  }
  if (a.m_hasLayersBelowToe == 1) {
    // The layers below the toe get the rows left over: with 95 layers above it, at most 5 are
    // taken.
    const int below = std::min(std::clamp(a.m_numBelowToeLayers, 0, kMaxBelowToe), kMaxLayers - above);
    // The front positions of the layers below the toe are on the project grid, so the toe's
    // abscissa is subtracted to bring them into the frame of the other layers.
    const double toeX = a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)];
    for (int j = 0; j < below; ++j) {
      const int i = above + j;
      // The depth may be entered with either sign: 1.5 and -1.5 both give an elevation of -1.5.
      L.elevation[i] = -std::fabs(a.m_belowToeDepth[j]);
      L.frontX[i] = a.m_belowToeFrontX[j] - toeX;
      // The type numbers start at 1 here but at 0 for the layers above the toe, hence the
      // subtraction.
      L.type[i] = std::clamp(a.m_belowToeType[j] - 1, 0, 4);
      L.frontPercent[i] = a.m_belowToeFrontPercent[j];
      L.rearPullout[i] = a.m_reinforcementChoice == REINF_SINGLE_TYPE ? a.m_rearPulloutResistance
                         : a.m_reinforcementChoice == REINF_MULTIPLE_TYPES ? a.m_belowToeRearPullout[j]
                                                                           : 0.0;
      m_layerLength[i] = a.m_belowToeLength[j];
    }
    n += below;
  }
  L.count = n;
  L.aboveToe = above;
  // Must follow the loop above, which puts the lengths of the layers below the toe into
  // m_layerLength.
  std::copy(m_layerLength, m_layerLength + kMaxLayers, L.length);

  // Elevations handed to the kernel: a layer at the toe level is analysed just above it.
  double* ky = m_work->kernelY;
  FillArray(m_work->kernelY, 0.0);
  for (int i = 0; i < n; ++i) ky[i] = L.elevation[i];
  if (n > 0 && std::fabs(ky[0]) <= 0.1) ky[0] = 0.1;
  // When the second layer is also within 0.1 of the toe, the first goes to 0.05 so that the two
  // stay apart and in order: 0 and 0.08 become 0.05 and 0.1. The pullout sums still use the
  // unchanged elevations in L.
  if (n > 1 && std::fabs(ky[1]) <= 0.1) {
    ky[0] = 0.05;
    ky[1] = 0.1;
  }
  k.layerCount = n;
  FillArray(k.layerY, 0.0);
  for (int i = 0; i < n; ++i) k.layerY[i] = -ky[i];

  // Pullout resistance along every layer, and the token force distribution of the kernel.
  for (double* t : {a.m_tavailX1, a.m_tavailX2, a.m_tavailX3, a.m_tavailX4, a.m_tavailT1,
                    a.m_tavailT2, a.m_tavailT3, a.m_tavailT4})
    std::fill(t, t + kMaxLayers, 0.0);
  m_pullout.SetRun(&L, fv);
  const int w = std::clamp(a.m_topDownPointsPerLayer, 2, 201);
  for (int i = 0; i < n; ++i) {
    const int t = L.type[i];
    const double xf = L.frontX[i];
    const double xr = xf + L.length[i];
    // The front end starts with its percentage of the 0.01 token force: 50 percent gives 0.005.
    const double start = (L.frontPercent[i] / 100.0) * 0.01;
    m_pullout.FrontPulloutAlongLayer(i, xf, xr, kPulloutCap, start, t);
    std::copy(m_pullout.m_frontPulloutAt[i], m_pullout.m_frontPulloutAt[i] + w,
              a.m_tdPointFrontPulloutRaw[i]);
    // The sum still holds the front total, and the rear pass adds to whatever it finds.
    m_pullout.m_pulloutSum = 0.0;
    m_pullout.RearPulloutAlongLayer(i, xf, xr, kPulloutCap, t);
    // The rear end's own point is not copied: it stays 0.
    std::copy(m_pullout.m_rearPulloutAt[i], m_pullout.m_rearPulloutAt[i] + w - 1,
              a.m_tdPointRearPullout[i]);
    // The first three breakpoints fall together at the front end, so the project's copy of the
    // distribution is flat over the whole layer.
    a.m_tavailX1[i] = a.m_tavailX2[i] = a.m_tavailX3[i] = xf;
    a.m_tavailX4[i] = xr;
    a.m_tavailT1[i] = a.m_tavailT2[i] = a.m_tavailT3[i] = a.m_tavailT4[i] = 0.01;
    // The search tests a step: the same force from the front end to the rear end.
    k.tavailX1[i] = k.tavailX2[i] = -xf;
    k.tavailX3[i] = k.tavailX4[i] = -xr;
    k.tavailT1[i] = k.tavailT2[i] = k.tavailT3[i] = k.tavailT4[i] = 0.01;
  }
  k.tavailPointCount = 4;

  // Loads.
  SetRunSurchargeZones(a, 0.0);
  // A zone counts as loaded only above 0.01. Its edges change sign for the kernel's frame, while
  // load and inclination are passed as they are.
  for (int z = 0; z < 3; ++z) {
    auto& s = k.surcharge[z];
    s.on = a.m_surchargeLoad[z] > 0.01 ? 1 : 0;
    s.load = a.m_surchargeLoad[z];
    s.from = -a.m_surchargeZoneStart[z];
    s.to = -a.m_surchargeZoneEnd[z];
    s.inclination = a.m_surchargeInclination[z];
  }
  k.stripOn = a.m_useStripLoads;
  for (int s = 0; s < 3; ++s) {
    k.stripPressure[s] = a.m_stripPressure[s];
    // The distance is to the strip's centre: a strip 2 wide at distance 5 reaches from -4 to -6 in
    // the kernel's frame.
    k.stripNearX[s] = -(a.m_stripDistance[s] - a.m_stripWidth[s] / 2.0);
    k.stripFarX[s] = -(a.m_stripDistance[s] + a.m_stripWidth[s] / 2.0);
  }
  k.method = ROT_METHOD_COMPREHENSIVE;
  k.strengthFactor = 1.3;
  k.reinforcementChoice = a.m_reinforcementChoice;

  // Entry and exit ranges.
  m_startFrom = a.m_circleStartFrom + 0.001;
  m_startTo = a.m_circleStartTo;
  m_exitFrom = a.m_circleExitFrom;
  m_exitTo = a.m_circleExitTo;
  // Moves the first entry point away from the last exit point when they nearly meet: a start and
  // an exit limit both at 2 give 2.001, then 2.101.
  if (m_startFrom - m_exitTo < 0.1) m_startFrom += 0.1;

  // The evaluator keeps a plain pointer. That holds because the search is local to this method,
  // while m_work lives as long as the run.
  Work* work = m_work.get();
  TopDownSearch search(a, L, ky, [work](const TopDownTrialInputs& t) { return work->Evaluate(t); });
  search.m_startFrom = m_startFrom;
  search.m_startTo = m_startTo;
  search.m_verticalFactor = fv;
  search.m_seismicAcceleration = kh;
  // The text is kept in m_progressText even when no callback is set.
  search.m_onProgress = [this](const CString& text) {
    m_progressText = text;
    if (m_onProgress) m_onProgress(text);
  };
  search.m_onPump = m_onPump;
  m_failedLayer = search.RunTopDownSearch();
  m_kernelEvaluations = search.m_kernelEvaluations;
  m_droppedTrials = search.m_droppedCircles;
  m_runCompleted = search.m_runCompleted;
  // An incomplete run withdraws the shared done flag; a completed one leaves the flag untouched
  // here.
  if (m_runCompleted != 1) a.m_rotationalAnalysisDone = 0;

  // A layer index of 0 or more means the search failed on that layer. The per-layer results are
  // then not derived and stay cleared, even if the run counts as completed.
  if (m_runCompleted != 1 || m_failedLayer >= 0) return;
  DeriveTopDownResults(a);
}

bool RunTopDownAnalysis(COmvikApp& app, const std::function<void(const CString&)>& onProgress,
                        const std::function<void()>& onPump) {
  // On the heap because the run holds the two pullout tables by value, 2 * 100 * 201 doubles or
  // about 320 kB, which would weigh on the stack.
  auto run = std::make_unique<TopDownRun>(app);
  run->m_onProgress = onProgress;
  run->m_onPump = onPump;
  run->TakeProjectValues();
  run->RunTopDownAnalysis();
  // True says that the search completed; it does not tell whether a layer failed, which is known
  // from m_failedLayer.
  return run->m_runCompleted == 1;
}
