/*
 * Searches sliding wedges for the lowest factor of safety: two-part wedges along the foundation
 * interface and the layers, three-part wedges between pairs of trial points. Another kind of run
 * raises the horizontal seismic coefficient until a two-part wedge falls to a factor of 1.
 * TakeProjectValues comes first, PrepareSetUp then fills the solver input, and Search walks levels
 * or pairs down to single trials. A trial builds and slices a wedge, solves it in SolveTrial and
 * keeps the minimum in m_records, from which the application object is filled. The solver works
 * with x mirrored, so slice abscissas are negated on the way out.
 */
#include "analysis/run/TranslationalRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "App.h"
#include "analysis/run/RunPacing.h"
#include "app/ExclusionZone.h"
#include "app/ArrayFill.h"
#include "app/DiscardResults.h"
#include "app/OmvikApp.h"
#include "app/FacingExtent.h"
#include "app/UsableValues.h"

namespace {

constexpr int kMaxLayers = 100;
constexpr int kMaxBelowToe = 10;
constexpr int kMaxSegments = 50;   // trial points per level: 0..50
constexpr int kMaxPairs = 400;
constexpr int kStoreLimit = 119999;  // trials stored while the count stays below it
// The tangent of a vertical face has no finite value; just below 90 degrees it stays finite and
// the face width, height over tangent, is practically 0.
constexpr double kMaxFaceAngle = 89.99999;
// Layer index handed to the solver for the wedge at toe elevation, which belongs to no layer.
constexpr int kToeLevel = 100;

double Tan(double degrees) { return std::tan(degrees * DEGREES_TO_RADIANS); }

// Number of angles of a walk from `from` down to `to` by `step`: any step of 0 or less (or too
// small to move) takes the first angle only.
int TwoPartAngleCount(double from, double to, double step) {
  if (!(step >= 0.0001)) return 1;
  // The bounds are both counted when the step fits: 75 to 30 by 1 gives 46 angles. By 4 it is 49 /
  // 4 = 12.25, so 12 angles, the last at 31. Bounds given in rising order leave the first angle
  // alone, and the cap keeps the conversion to int in range.
  const double n = std::floor((from + step - to) / step);
  return n >= 1.0 ? static_cast<int>(std::min(n, 100000.0)) : 1;
}

// Whether the solver met values too large to compute with (a factor of safety, an angle or an
// interslice force that is not a finite number).
bool SolverOverflowed(const SpencerTrialInput& trial, const SpencerOutput& o) {
  if (!std::isfinite(o.fs) || !std::isfinite(o.theta) || !std::isfinite(o.forceImbalance) ||
      !std::isfinite(o.momentImbalance))
    return true;
  // The factor of safety can look normal while a slice force has overflowed, so the forces of the
  // slices in use are tested too.
  const int n = std::clamp(trial.sliceCount, 0, spencer::kTable);
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(o.E[k]) || !std::isfinite(o.X[k])) return true;
  return false;
}

// Copies of members of the application object, written back on request.
class KeptMembers {
 public:
  template <typename T, std::size_t N>
  void Keep(T (&array)[N]) {
    Keep(array, N);
  }
  template <typename T>
  void Keep(T& value) {
    Keep(&value, 1);
  }
  // Writes back to the addresses taken in Keep, so the application object must still be the same
  // one at the same place.
  void Restore() const {
    for (const Copy& c : m_copies) std::memcpy(c.target, c.bytes.data(), c.bytes.size());
  }

 private:
  struct Copy {
    void* target;
    std::vector<unsigned char> bytes;
  };
  template <typename T>
  void Keep(T* first, std::size_t count) {
    // The values are saved and restored as raw bytes, which is valid only for types without copy
    // logic of their own.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* from = reinterpret_cast<const unsigned char*>(first);
    m_copies.push_back({first, std::vector<unsigned char>(from, from + count * sizeof(T))});
  }
  std::vector<Copy> m_copies;
};

// The three-part results and what stands with them (the flags, the captured map): a single-wedge
// re-run that finds nothing leaves them as they were.
std::unique_ptr<KeptMembers> KeepThreePartResults(COmvikApp& a) {
  auto kept = std::make_unique<KeptMembers>();
  KeptMembers& k = *kept;
  for (int* flag : {&a.m_threePartAnalysisDone, &a.m_threePartSafetyMapReady, &a.m_wedge3SingleRerun, &a.m_feasibleWedgeFound, &a.m_ds3WedgeCount, &a.m_ds3CritIterations})
    k.Keep(*flag);
  for (double* value : {&a.m_ds3CritForceTolerance, &a.m_ds3CritMomentTolerance, &a.m_ds3CritTheta,
                        &a.m_ds3CritForceImbalance, &a.m_ds3CritMomentImbalance, &a.m_ds3CritFsChange})
    k.Keep(*value);
  k.Keep(a.m_wedge3CriticalX);
  k.Keep(a.m_wedge3CriticalY);
  k.Keep(a.m_ds3WedgeX1), k.Keep(a.m_ds3WedgeX2), k.Keep(a.m_ds3WedgeX3), k.Keep(a.m_ds3WedgeX4);
  k.Keep(a.m_ds3WedgeY1), k.Keep(a.m_ds3WedgeY2), k.Keep(a.m_ds3WedgeY3), k.Keep(a.m_ds3WedgeY4);
  k.Keep(a.m_ds3WedgeFs), k.Keep(a.m_ds3WedgeFsMap);
  k.Keep(a.m_ds3CaseFs), k.Keep(a.m_ds3CaseXLeft), k.Keep(a.m_ds3CaseXRight), k.Keep(a.m_ds3CaseX1);
  k.Keep(a.m_ds3CaseX2), k.Keep(a.m_ds3CaseYLeft), k.Keep(a.m_ds3CaseYRight), k.Keep(a.m_ds3CaseY1);
  k.Keep(a.m_ds3CaseY2);
  k.Keep(a.m_ds3SliceX), k.Keep(a.m_ds3SliceTopY), k.Keep(a.m_ds3SliceBaseY);
  k.Keep(a.m_ds3SliceNormalStress), k.Keep(a.m_ds3SliceWaterPressure), k.Keep(a.m_ds3SliceThrustY);
  k.Keep(a.m_ds3SliceE), k.Keep(a.m_ds3SliceT), k.Keep(a.m_ds3SliceUnitWeight);
  return kept;
}

}  // namespace

static void ForgetWedgeResults(COmvikApp& a, bool twoPart);

// One result of a trial or the best of a level: the solver's values and the slice tables.
struct TrialTables {
  // The starting values mark a record that no solve has filled; a result replaces them only by
  // being lower.
  double fs = FS_NOT_SOLVED;
  double zeta = 0.0, theta = 0.0, forceImbalance = 0.0, momentImbalance = 0.0;
  int iterations = 0;
  int status = 0;
  double fsChange = FS_CHANGE_UNSET;
  // Two-part wedges use the first three corners, three-part wedges all four.
  double x[4]{}, y[4]{};
  double normal[100]{}, thrust[100]{}, e[100]{}, t[100]{}, water[100]{}, unitWeight[100]{};
  double sliceX[100]{}, topY[100]{}, baseY[100]{};
};

// Index 100 of level and along is the toe elevation or the foundation interface, 0 to 99 are
// layers. current is overwritten by each solve, and variant0 keeps the first of the two foundation
// solves. With about 7 kB in each of 504 tables the struct takes some 3.7 MB, too much for a usual
// stack, so it is held on the heap.
struct TranslationalRecords {
  TrialTables level[101];
  double along[101][51];
  TrialTables pair[kMaxPairs];  // slice tables unused
  double overallFs = FS_SEARCH_START;
  TrialTables overall;
  TrialTables current;
  TrialTables variant0;
};

TranslationalRun::TranslationalRun(COmvikApp& app, TranslationalRunKind kind)
    : m_app(app),
      m_kind(kind),
      m_resistance(app, [] {
        ResistanceRules r;
        r.verticalFaceFullHeight = true;
        r.stripIntervalClosedLeft = true;
        r.clearStripZonesPerWalk = true;
        r.firstSoilWhenNoneAbove = true;
        r.rearWalkWithoutStepGivesZero = true;
        return r;
      }()),
      m_solverRun(std::make_unique<SpencerRunInput>()),
      m_solverTrial(std::make_unique<SpencerTrialInput>()),
      m_spencer(std::make_unique<SpencerContext>()),
      m_solverOut(std::make_unique<SpencerOutput>()),
      m_records(std::make_unique<TranslationalRecords>()) {}

TranslationalRun::~TranslationalRun() = default;

bool TranslationalRun::Simplified() const { return m_app.m_geometryMode == GEOMETRY_SIMPLIFIED; }

// Bars added per level, chosen so that the layers together give a line of similar length: 5 layers
// of 28 and 10 of 14 both make 140, and no layer count up to 100 makes more than 144.
int TwoPartProgressBars(int n) {
  if (n <= 1) return 74;
  if (n == 2) return 70;
  if (n <= 4) return 35;
  if (n == 5) return 28;
  if (n == 6) return 23;
  if (n <= 8) return 17;
  if (n <= 10) return 14;
  if (n == 11) return 13;
  if (n == 12) return 12;
  if (n <= 14) return 10;
  if (n <= 17) return 8;
  if (n <= 20) return 7;
  if (n <= 23) return 6;
  if (n <= 28) return 5;
  if (n <= 35) return 4;
  if (n <= 46) return 3;
  if (n <= 70) return 2;
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void TranslationalRun::TakeProjectValues() {
  COmvikApp& a = m_app;
  m_isEnglish = a.m_unitSystem == UNITS_ENGLISH ? 1 : 0;
  m_lengthFactor = m_isEnglish ? LENGTH_FACTOR_ENGLISH : 1.0;
  m_pressureFactor = m_isEnglish ? PRESSURE_FACTOR_ENGLISH : 1.0;
  m_lineLoadFactor = m_isEnglish ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  m_forceFactor = m_isEnglish ? FORCE_FACTOR_ENGLISH : 1.0;
  for (int i = 0; i < kMaxLayers; ++i) {
    a.m_slidingStartXSimple[i] = a.m_reinfFrontXSimple[i] + 2.0;
    a.m_slidingStartX[i] = a.m_reinfFrontX[i] + 2.0;
  }
  a.m_feasibleWedgeFound = 0;
  m_slopeHeight = a.m_slopeHeight;
  // Kept below 90 degrees before the set-up divides the height by its tangent.
  m_slopeAngle = std::min(a.m_slopeAngle, kMaxFaceAngle);
  m_crestWidthA = a.m_crestWidthA;
  m_crestWidthB = a.m_crestWidthB;
  m_backslopeAngle = a.m_backslopeAngle;
  for (int k = 0; k < 3; ++k) m_surchargeLoad[k] = a.m_surchargeLoad[k];
  m_toeSlopeAngle = a.m_toeSlopeAngle;

  // Below-toe layers follow the last layer, as far as the layout's 100 entries go.
  const int above = std::clamp(a.m_numReinfLayers, 0, kMaxLayers);
  m_layerCount = above;
  if (a.m_hasLayersBelowToe == 1) {
    // Layers that would pass entry 99 are left out: with 95 layers above the toe, at most 5 of
    // those below are appended.
    const int below = std::min(std::clamp(a.m_numBelowToeLayers, 0, kMaxBelowToe), kMaxLayers - above);
    const double toeX = Simplified() ? 0.0 : a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)];
    for (int k = 0; k < below; ++k) {
      const int j = above + k;
      // The stored type counts from 1, the type table from 0.
      const int type = std::clamp(a.m_belowToeType[k] - 1, 0, 4);
      a.m_reinfTypeIndex[j] = type;
      if (Simplified())
        a.m_reinfFrontXSimple[j] = a.m_belowToeFrontX[k];
      else
        a.m_reinfFrontX[j] = a.m_belowToeFrontX[k] - toeX;
      a.m_reinfFrontPercent[j] = a.m_belowToeFrontPercent[k];
      a.m_reinfLength[j] = a.m_belowToeLength[k];
      a.m_reinfTypeName[j] = a.m_geoTypeName[type];
    }
    m_layerCount += below;
  }
  // These runs do not slide on layers below the toe. The entries written above stay in the
  // application object, but the count leaves them out of the solver input.
  if (a.m_translationalMode == TRANS_MODE_TWO_PART || m_kind == TranslationalRunKind::kYieldCoefficient)
    m_layerCount = above;
  // Without reinforcement the foundation interface is the only level left.
  if (a.m_reinforcementChoice == REINF_NONE) m_layerCount = 0;

  // A working copy: the resistance is computed from it, so the project's lengths need not be
  // changed.
  std::copy(a.m_reinfLength, a.m_reinfLength + kMaxLayers, m_layerLength);
  const bool simple = Simplified();
  for (int i = 0; i < 101; ++i) {
    m_trialX1[i] = simple ? a.m_dsTrialX1[i] : a.m_dsTrialX1General[i];
    m_trialX2[i] = simple ? a.m_dsTrialX2[i] : a.m_dsTrialX2General[i];
    m_trialSegments[i] = a.m_dsTrialSegments[i];
  }
  FillArray(m_strengthCurveX, 0.0);
  FillArray(m_strengthCurveT, 0.0);
  FillArray(m_solverRun->resistanceX, 0.0);
  FillArray(m_solverRun->resistanceT, 0.0);
  m_kh = a.m_seismicChoice == SEISMIC_NO ? 0.0 : a.m_groundAcceleration * a.m_khFactor;
}

void TranslationalRun::AvailableResistance(int i) {
  const LayerResistance r = m_resistance.Compute(i);
  m_strengthX1[i] = r.x[0];
  m_strengthX2[i] = r.x[1];
  m_strengthX3[i] = r.x[2];
  m_strengthX4[i] = r.x[3];
  m_strengthT1[i] = r.t[0];
  m_strengthT2[i] = r.t[1];
  m_strengthT3[i] = r.t[2];
  m_strengthT4[i] = r.t[3];
  // The resistance at the layer's front end, to which SearchLevel limits the layer the wedge
  // slides on.
  m_frontStrength[i] = r.frontStrength;
}

void TranslationalRun::AllowableImbalances() {
  COmvikApp& a = m_app;
  const double gamma = a.m_reinforcedSoilUnitWeight;
  const double v = m_verticalFactor;
  const int t = std::clamp(a.m_toeGridIndex, 0, 148);
  const double yt = a.m_gridY[0][t];
  // Depth below the upper end of the ground segment that holds the level, searched from the toe
  // upwards and limited to 10 m.
  auto depthGeneral = [&](double y) {
    int j = -1;
    for (int c = t; c + 1 < 150; ++c) {
      if (a.m_gridY[0][c] <= y && y < a.m_gridY[0][c + 1]) {
        j = c;
        break;
      }
    }
    return std::min(a.m_gridY[0][j + 1] - y, 10.0);
  };
  auto set = [&](int i, double d) {
    // The allowed imbalance grows with the wedge: the force with the square of the depth, the
    // moment with its cube. Unit weight 20, factor 1 and depth 10 give 14 and 500. At depth 2 the
    // force would be 0.56, so both fall back to 1, which keeps the solver from chasing tiny
    // residuals on shallow wedges.
    const double f = 70.0 * gamma * v * d * d / 10000.0;
    if (f >= 1.0) {
      a.m_dsLayerForceTolerance[i] = f;
      a.m_dsLayerMomentTolerance[i] = 250.0 * gamma * v * d * d * d / 10000.0;
    } else {
      a.m_dsLayerForceTolerance[i] = a.m_dsLayerMomentTolerance[i] = 1.0;
    }
  };
  for (int i = 0; i < m_layerCount; ++i) {
    const double d = Simplified() ? m_slopeHeight - m_solverRun->layerY[i]
                                  : depthGeneral(a.m_reinfElevation[i] + yt);
    set(i, d);
  }
  set(100, Simplified() ? m_slopeHeight : depthGeneral(yt));
}

void TranslationalRun::PrepareLoads(double faceWidth) {
  COmvikApp& a = m_app;
  const double f = faceWidth;
  SetRunSurchargeZones(a, f);
  for (int z = 0; z < 3; ++z)
    m_solverRun->surchargeInclination[z] = Simplified() ? 0.0 : a.m_surchargeInclination[z];
  SpencerRunInput& s = *m_solverRun;
  for (int z = 0; z < 3; ++z) {
    s.surchargeLoad[z] = a.m_surchargeLoad[z];
    s.surchargeStart[z] = -a.m_surchargeZoneStart[z];
    s.surchargeEnd[z] = -a.m_surchargeZoneEnd[z];
  }
  s.useStripLoads = a.m_useStripLoads;
  for (int k = 0; k < 3; ++k) {
    s.stripPressure[k] = a.m_stripPressure[k];
    // The distance is to the middle of the strip, measured from the crest of the face. Mirrored,
    // the start is the larger number: face width 2, distance 3 and width 1 give -4.5 and -5.5.
    s.stripStart[k] = -(f + a.m_stripDistance[k] - a.m_stripWidth[k] / 2.0);
    s.stripEnd[k] = -(f + a.m_stripDistance[k] + a.m_stripWidth[k] / 2.0);
  }
  // A starting value without regard to where a wedge ends; CrackWaterFor sets it again for each
  // trial.
  if (a.m_hasWaterInCrack == 1 && a.m_hasTensionCrack == 1) {
    m_crackWaterHeight = a.m_crackWaterRatio * a.m_crackDepth;
    m_crackWaterThrust =
        0.5 * m_crackWaterHeight * m_crackWaterHeight * a.m_waterUnitWeight * m_verticalFactor;
  } else {
    m_crackWaterHeight = m_crackWaterThrust = 0.0;
  }
}

// Everything of the set-up up to the search: seismic values, resistance, loads, profile and
// tolerances.
void TranslationalRun::PrepareSetUp() {
  COmvikApp& a = m_app;
  const bool simple = Simplified();
  const double faceWidth = simple ? m_slopeHeight / Tan(m_slopeAngle) : 0.0;
  if (a.m_seismicChoice == SEISMIC_NO) {
    m_khEffective = 0.0;
    m_verticalFactor = 1.0;
    m_seismicOnPonding = 0;
  } else {
    // The vertical coefficient is a share of the horizontal one, and the horizontal one is divided
    // by the vertical factor because the weights already carry it. With 0.2 and a share of -0.5
    // the factor is 0.9 and the effective coefficient 0.222.
    const double kv = a.m_kvDirection == KV_DOWN ? a.m_kvFactorDown : a.m_kvFactorUp;
    m_verticalFactor = 1.0 + m_kh * kv;
    m_seismicOnPonding = a.m_seismicOnPondingWater == 1 ? 1 : 0;
    // No weight is left for a horizontal coefficient to act on when 1 + kv is 0.
    m_khEffective = m_verticalFactor != 0.0 ? m_kh / m_verticalFactor : 0.0;
  }
  m_reinforcementTilt = 0.0;
  a.m_dsWaterThrustFirst = a.m_dsWaterThrustFirstY = 0.0;
  a.m_dsWaterThrustLast = a.m_dsWaterThrustLastY = 0.0;
  // A project-wide effective or total stress analysis overrides the choice made per soil.
  for (int s = 0; s < 25; ++s)
    m_stressModeBySoil[s] = a.m_analysisStressMode == STRESS_EFFECTIVE ? 0
                            : a.m_analysisStressMode == STRESS_TOTAL   ? 1
                                                                       : a.m_soilStressMode[s];
  std::fill(m_sliceStressMode, m_sliceStressMode + 101, 1);

  SpencerRunInput& s = *m_solverRun;
  FillArray(s.layerY, 0.0);
  for (int i = 0; i < m_layerCount; ++i) s.layerY[i] = a.m_reinfElevation[i];

  // Layers past the count must read as having no resistance, also when an earlier run had more of
  // them.
  for (double* t : {m_strengthX1, m_strengthX2, m_strengthX3, m_strengthX4, m_strengthT1,
                    m_strengthT2, m_strengthT3, m_strengthT4, a.m_tavailX1, a.m_tavailX2,
                    a.m_tavailX3, a.m_tavailX4, a.m_tavailT1, a.m_tavailT2, a.m_tavailT3,
                    a.m_tavailT4})
    std::fill(t, t + kMaxLayers, 0.0);
  ResistanceSlope slope{m_slopeHeight, m_slopeAngle,     m_crestWidthA,
                        m_crestWidthB, m_backslopeAngle, m_toeSlopeAngle};
  // The slope, vertical factor and lengths must be set before the first layer is computed.
  m_resistance.SetRun(slope, m_verticalFactor, m_layerLength);
  for (int i = 0; i < m_layerCount; ++i) {
    AvailableResistance(i);
    Progress(-1, false);
  }

  // The 22-point curves of every layer, mirrored, no resistance below 0.
  for (int i = 0; i < m_layerCount; ++i) {
    const double x1 = m_strengthX1[i], x2 = m_strengthX2[i], x3 = m_strengthX3[i],
                 x4 = m_strengthX4[i];
    // Points 0 to 10 run from x1 to x2 and 11 to 21 from x3 to x4, ten equal intervals in each;
    // point 16 lies halfway between x3 and x4. Point 11 is a case of its own because it starts the
    // second stretch instead of continuing the first.
    for (int k = 0; k < 22; ++k) {
      double x = 0.0, t = 0.0;
      if (k <= 10) {
        x = x1 + k * (x2 - x1) / 10.0;
        t = a.m_reinfStrengthProfile2[i][k];
      } else if (k == 11) {
        x = x3;
        t = a.m_reinfStrengthProfile[i][0];
      } else {
        x = x3 + (k - 11) * (x4 - x3) / 10.0;
        t = a.m_reinfStrengthProfile[i][k - 11];
      }
      m_strengthCurveX[i][k] = -x;
      m_strengthCurveT[i][k] = std::max(t, 0.0);
      s.resistanceX[k][i] = -x;
      s.resistanceT[k][i] = std::max(t, 0.0);
    }
    // The break points are mirrored after the curves were built from them. Doing it earlier would
    // mirror the curves twice, and the copy to layerX4 below needs the mirrored sign.
    m_strengthX1[i] = -x1;
    m_strengthX2[i] = -x2;
    m_strengthX3[i] = -x3;
    m_strengthX4[i] = -x4;
  }
  std::copy(m_strengthX4, m_strengthX4 + kMaxLayers, s.layerX4);
  s.layerCount = m_layerCount;

  PrepareLoads(faceWidth);
  SetCursor(IDC_WAIT);

  // The ground profile the solver interpolates.
  s.profilePointCount = spencer::kTable;
  for (int p = 0; p < spencer::kTable; ++p) {
    s.profileX[p] = simple ? a.m_simpleProfileX[p] : a.m_profileX[p];
    s.profileY[p] = simple ? -a.m_simpleProfileY[0][p] : -a.m_profileLayerY[0][p];
  }
  m_forceTolerance = 10.0;
  m_momentTolerance = 100.0;
  AllowableImbalances();
  // 15 slices for each part of the wedge. WriteToeWedge relies on this when it reads the corners
  // at boundaries 0, 15 and 30, and ThreePartTrial when it tests the inner boundaries 1 to 44.
  m_sliceCount =
      a.m_translationalMode == TRANS_MODE_THREE_PART && m_kind == TranslationalRunKind::kWedgeSearch
          ? 45
          : 30;
  // Cleared at full length, so that entries past the slice count hold nothing from before.
  for (double* t : {m_sliceBoundaryX, m_sliceTopY, m_sliceBaseY, m_sliceUnitWeight,
                    m_sliceFriction, m_sliceCohesion, m_slicePorePressure, m_slicePondPressure})
    std::fill(t, t + 101, 0.0);
  m_lastSliceExtraArea = 0.0;
  // A complete run, and every Kh_y search, starts every level's angles at 75 and 30 degrees.
  if (m_rerunLayer == -1) {
    std::fill(a.m_dsTrialZetaFrom, a.m_dsTrialZetaFrom + 101, 75.0);
    std::fill(a.m_dsTrialZetaTo, a.m_dsTrialZetaTo + 101, 30.0);
  }
}

// Runs the search chosen by m_rerunLayer: -1 is the complete run, 0 to 99 one layer, 100 the
// foundation interface and 9988 one given three-part wedge. Needs TakeProjectValues first.
void TranslationalRun::PrepareTranslationalRun() {
  COmvikApp& a = m_app;
  const bool twoPart = a.m_translationalMode != TRANS_MODE_THREE_PART;
  m_runCompleted = 0;
  m_droppedTrials = 0;
  // Must be taken before the refusal below or the search clears the results, or there would be
  // nothing to put back.
  const std::unique_ptr<KeptMembers> kept = !twoPart && m_rerunLayer == 9988 ? KeepThreePartResults(a) : nullptr;
  if (!StartsWithUsableValues(twoPart ? UsableFor::kTwoPart : UsableFor::kThreePart)) {
    if (!twoPart) ClearThreePartResults();
    ForgetWedgeResults(a, twoPart);
    if (kept) kept->Restore();
    return;
  }
  m_lastProgress = std::chrono::steady_clock::now();
  PrepareSetUp();
  // Level -1 is the foundation interface and end is exclusive: -1 to the layer count takes the
  // interface and the layers, -1 to 0 the interface alone. For three-part runs Search replaces
  // both by its range of pairs.
  int first = -1, end = m_layerCount;
  if (m_rerunLayer == 100) {
    first = -1;
    end = 0;
  } else if (m_rerunLayer >= 0 && m_rerunLayer < 100) {
    first = twoPart ? m_rerunLayer : 0;
    end = twoPart ? m_rerunLayer + 1 : 1;
  } else if (m_rerunLayer == 9988) {
    first = end = 0;
  }
  m_slidingOption = twoPart ? std::clamp(a.m_dsSlidingOption, 0, 3) : 3;
  RunTranslationalSearch(first, end);
  // A single overflowed trial is enough to leave the run without a result, since the lowest factor
  // found may then not be the lowest there is.
  m_runCompleted = m_droppedTrials == 0 && FoundWedge() ? 1 : 0;
  if (m_runCompleted != 1) DiscardResults(a, twoPart ? RESULTS_TWO_PART : RESULTS_THREE_PART);
  // A single wedge that gave nothing leaves the results the user had; one that gave a result is
  // what the results now hold.
  if (kept) {
    if (m_runCompleted != 1) kept->Restore();
    else a.m_wedge3SingleRerun = 1;
  }
}

bool TranslationalRun::StartsWithUsableValues(UsableFor analysis) {
  const std::optional<UnusableValue> unusable = FindUnusableValue(m_app, analysis);
  // The refusal text is emptied when the values can be used, so it does not outlive the run it
  // belonged to.
  m_refusal = unusable ? unusable->text : CString();
  return !unusable;
}

bool TranslationalRun::FoundWedge() const {
  const COmvikApp& a = m_app;
  if (a.m_translationalMode == TRANS_MODE_THREE_PART) return m_records->overallFs < FS_NOT_FEASIBLE;
  // A re-run is judged by its own level, as the other levels may still hold results of an earlier
  // run.
  if (m_rerunLayer >= 0 && m_rerunLayer <= 100) return a.m_dsLayerFs[m_rerunLayer] < FS_NOT_FEASIBLE;
  const int layers = std::clamp(m_layerCount, 0, kMaxLayers);
  for (int i = 0; i < layers; ++i)
    if (a.m_dsLayerFs[i] < FS_NOT_FEASIBLE) return true;
  return a.m_dsLayerFs[100] < FS_NOT_FEASIBLE;
}

// ---------------------------------------------------------------------------------------------
// Kh_y

double TranslationalRun::YieldCoefficientWalk(
    int level, const std::function<double(int, double)>& evaluate) {
  const bool layer = level >= 0;
  // The first addition of the step brings this to 0, so the walk begins without seismic load.
  double kh = -0.05;
  double step = 0.05;
  double fs = 1001.0;
  double k = 0.0;
  bool skipTest = false;
  while (skipTest || fs > 1.0) {
    skipTest = false;
    kh += step;
    const double f = evaluate(level, kh);
    // A level without a usable result ends the walk at once. For a layer, the marker for one
    // excluded by the sliding options is passed on; otherwise the answer is that there is no
    // result.
    if (f >= 1000000.0) {
      k = layer && f == FS_NOT_ANALYSED ? FS_NOT_ANALYSED : FS_NO_RESULT;
      break;
    }
    fs = f;
    k = kh;
    // A step of 0.05 that jumps past 1 is undone and the stretch walked finely: with 1.12 at 0.15
    // and 0.98 at 0.20, kh returns to 0.151 and the next evaluation is at 0.152. skipTest lets the
    // loop go on although the last factor is below 1. A fall below 0.993 on a finer step gives no
    // coefficient.
    if (fs < 0.993 && step == 0.05) {
      kh = kh - 0.05 + 0.001;
      step = 0.001;
      skipTest = true;
    } else if (fs < 0.993) {
      k = KHY_UNSET;
    }
    // Finer steps near 1: 0.01 below a factor of 1.1 and 0.001 below 1.015. The walk returns the
    // first kh whose factor is not above 1.
    if (fs < 1.1) step = 0.01;
    if (fs < 1.015) step = 0.001;
    // Stops a wedge that stays above 1: the kh reached, just over 2, is returned.
    if (kh > 2.0) {
      fs = 0.0;
      skipTest = false;
    }
    if (k == KHY_UNSET) break;
  }
  return k;
}

void TranslationalRun::SearchYieldCoefficient() {
  COmvikApp& a = m_app;
  m_runCompleted = 0;
  m_droppedTrials = 0;
  if (!StartsWithUsableValues(UsableFor::kTwoPart)) {
    // A refused search leaves no values of an earlier one.
    std::fill(a.m_khyCaptured, a.m_khyCaptured + 101, FS_NO_RESULT);
    return;
  }
  m_lastProgress = std::chrono::steady_clock::now();
  // Gives PrepareSetUp the angle range of a complete run and makes SearchLevel use both of its
  // passes.
  m_rerunLayer = -1;
  PrepareSetUp();
  if (a.m_seismicChoice != SEISMIC_YES) return;
  const bool simple = Simplified();
  const int layers = std::clamp(a.m_numReinfLayers, 0, kMaxLayers);
  // Collected here and copied at the end, because SearchLevel writes markers of its own into
  // m_khyCaptured during the search.
  double captured[101] = {};
  // The foundation interface first, then every layer from the rear end of its reinforcement.
  for (int e = -1; e < layers; ++e) {
    const int index = e < 0 ? 100 : e;
    bool raised = false;
    captured[index] = YieldCoefficientWalk(
        e, [&](int, double kh) {
          // Replaces the coefficient from the set-up; CopyTrialToSolver hands it to the solver
          // with the next trial.
          m_khEffective = kh;
          if (e < 0) {
            // One trial point, 0.01 m in front of the rear end; for the foundation interface the
            // length of the lowest layer entry is used.
            m_trialX1[100] = a.m_reinfLength[0] - 0.01;
          } else {
            const double front = simple ? a.m_reinfFrontXSimple[e] : a.m_reinfFrontX[e];
            m_trialX1[e] = front + a.m_reinfLength[e] - 0.01;
          }
          m_trialSegments[index] = 0;
          // A layer's working elevation rises once for the whole search of that elevation.
          if (e >= 0 && raised) m_solverRun->layerY[e] -= 0.001;
          raised = e >= 0;
          RunYieldElevation(e, e + 1);
          // Search has just written this entry from the level's record, so it belongs to the kh
          // set above.
          return a.m_khyLayerFs[index];
        });
  }
  std::copy(captured, captured + 101, a.m_khyCaptured);
  SetCursor(IDC_ARROW);
  // The levels searched: the foundation interface and the layers.
  auto found = [](double k) { return k != FS_NO_RESULT && k != FS_NOT_ANALYSED; };
  const bool any = found(captured[100]) || std::any_of(captured, captured + layers, found);
  m_runCompleted = any && m_droppedTrials == 0 ? 1 : 0;
}

void TranslationalRun::RunYieldElevation(int first, int end) { Search(first, end); }

// Both entry points lead to the same search; what differs between them comes from m_kind.
void TranslationalRun::RunTranslationalSearch(int first, int end) { Search(first, end); }

// ---------------------------------------------------------------------------------------------
// Search driver

int TranslationalRun::PairCount() const {
  const COmvikApp& a = m_app;
  long p = 0;
  // Counted in long before the cut to 400, the size of the pair table. Two meshes of 5 by 4 points
  // use it up exactly, as 20 x 20 = 400; pairs beyond that are not searched. A count of 0 or less
  // on any side leaves no pairs.
  if (a.m_wedge3DomainKind == WEDGE3_DOMAIN_LINES)
    p = static_cast<long>(std::max(a.m_wedge3LineLeftN, 0)) * std::max(a.m_wedge3LineRightN, 0);
  else
    p = static_cast<long>(std::max(a.m_wedge3MeshLeftNx, 0)) * std::max(a.m_wedge3MeshLeftNy, 0) *
        std::max(a.m_wedge3MeshRightNx, 0) * std::max(a.m_wedge3MeshRightNy, 0);
  return static_cast<int>(std::min<long>(p, kMaxPairs));
}

void TranslationalRun::Progress(int level, bool force) {
  if (!m_onProgress) return;
  const auto now = std::chrono::steady_clock::now();
  // Calls that are not forced are dropped until the report interval has passed, so trial loops may
  // call this freely.
  if (!force && now - m_lastProgress < RunReportInterval()) return;
  m_lastProgress = now;
  TranslationalProgress p;
  p.level = level;
  p.trials = m_trialCount;
  p.text = &m_progressText;
  m_onProgress(p);
}

void TranslationalRun::Search(int first, int end) {
  COmvikApp& a = m_app;
  TranslationalRecords& r = *m_records;
  const bool yield = m_kind == TranslationalRunKind::kYieldCoefficient;
  const bool threePart = !yield && a.m_translationalMode == TRANS_MODE_THREE_PART;

  // The Kh_y evaluations leave the two-part store and its count as the run left them.
  if (!yield) {
    if (threePart) {
      a.m_ds3WedgeCount = 0;
      for (double* t : {a.m_ds3WedgeX1, a.m_ds3WedgeX2, a.m_ds3WedgeX3, a.m_ds3WedgeX4,
                        a.m_ds3WedgeY1, a.m_ds3WedgeY2, a.m_ds3WedgeY3, a.m_ds3WedgeY4,
                        a.m_ds3WedgeFs, a.m_ds3WedgeFsMap})
        std::fill(t, t + TRIAL_STORE_SIZE, 0.0);
      ClearThreePartResults();
      a.m_threePartSafetyMapReady = 0;
    } else {
      a.m_dsWedgeCount = 0;
      for (double* t : {a.m_dsWedgeX1, a.m_dsWedgeX2, a.m_dsWedgeX3, a.m_dsWedgeY1, a.m_dsWedgeY2,
                        a.m_dsWedgeY3, a.m_dsWedgeFs, a.m_dsWedgeFsMap})
        std::fill(t, t + TRIAL_STORE_SIZE, 0.0);
      a.m_slidingSafetyMapReady = 0;
    }
  }
  // The records start empty on each call, so a Kh_y evaluation cannot take over the minimum of the
  // previous coefficient.
  for (TrialTables& t : r.level) t = TrialTables();
  FillArray(r.along, FS_NO_RESULT);
  for (TrialTables& t : r.pair) {
    t.fs = FS_NO_PAIR_RESULT;
    t.fsChange = FS_CHANGE_UNSET;
  }
  r.overallFs = FS_SEARCH_START;
  m_trialCount = 0;
  // A negative index says that no trial point has given a result yet; SearchLevel then skips its
  // second pass.
  m_bestIndex = -27;
  m_barCount = 0;
  m_anyAdmissible = m_anyMiddleOutside = false;
  m_progressText = CString();
  m_progressCountdown = 0;

  if (threePart) {
    const int pairs = PairCount();
    first = 0;
    // The re-run of one wedge takes place in pair 0, whatever number of pairs the project defines.
    end = m_rerunLayer == 9988 ? 1 : pairs;
    for (int J = first; J < end; ++J) SearchPair(J, std::max(pairs, 1));
    SetCursor(IDC_ARROW);
    // Counts the solves, not the stored ones: the store ends at 119,998 trials, so the count can
    // be larger than what it holds.
    a.m_ds3WedgeCount = static_cast<int>(std::min<long>(m_trialCount, 2000000000L));
    WriteThreePartResults(pairs);
    // Reported only when no wedge could be solved and at least one was refused for its middle
    // part; a single good wedge clears it.
    m_wedgeMiddleOutside = !m_anyAdmissible && m_anyMiddleOutside ? 1 : 0;
    return;
  }

  bool firstPass = !yield && m_rerunLayer == -1;
  // The wedge at toe elevation borrows record 100 and must come before level -1, which uses the
  // same record. WriteToeWedge saves it and resets the record in between.
  if (firstPass) SearchLevel(-1, kToeLevel, true, firstPass);
  for (int J = first; J < end; ++J) SearchLevel(J, J, false, firstPass);
  SetCursor(IDC_ARROW);
  if (yield) {
    for (int j = 0; j <= 100; ++j) a.m_khyLayerFs[j] = r.level[j].fs;
    return;
  }
  a.m_dsWedgeCount = static_cast<int>(std::min<long>(m_trialCount, 2000000000L));
  WriteTwoPartResults(first, end);
}

void TranslationalRun::SearchLevel(int J, int level, bool toePass, bool& firstPass) {
  COmvikApp& a = m_app;
  TranslationalRecords& r = *m_records;
  const bool yield = m_kind == TranslationalRunKind::kYieldCoefficient;
  const bool simple = Simplified();
  // The foundation interface and the wedge at toe elevation have no layer number and share entry
  // 100.
  const int record = J < 0 ? 100 : J;

  // Sliding options: layers only, never the foundation interface.
  const int option = yield ? std::clamp(a.m_dsSlidingOption, 0, 3) : m_slidingOption;
  if (J >= 0 && !toePass) {
    // Options 1 and 2 skip layers that are not switched on; 0 and 2 try one point, 0.01 m in front
    // of the layer's rear end. Option 3 takes every layer with its own trial points, option 1 does
    // so for the chosen ones.
    if ((option == 1 || option == 2) && a.m_dsSlidingLayerOn[J] == 0) {
      if (yield) {
        a.m_khyCaptured[J] = FS_NOT_ANALYSED;
        a.m_khyLayerFs[J] = FS_NOT_ANALYSED;
      } else {
        std::fill(r.along[J], r.along[J] + 51, FS_NOT_ANALYSED);
        a.m_dsLayerFs[J] = FS_NOT_ANALYSED;
      }
      r.level[J].fs = FS_NOT_ANALYSED;
      return;
    }
    if (option == 0 || option == 2) {
      const double front = simple ? a.m_reinfFrontXSimple[J] : a.m_reinfFrontX[J];
      m_trialX1[J] = front + a.m_reinfLength[J] - 0.01;
      m_trialSegments[J] = 0;
    }
  }

  // Progress.
  if (yield) {
    m_progressText = J < 0 ? CString("Toe Elevation   Toe Elevation")
                           : CString::Formatted("Layer # %d   Layer # %d", J + 1, J + 1);
  } else {
    const int bars = TwoPartProgressBars(a.m_numReinfLayers);
    for (int b = 0; b < bars; ++b) m_progressText += "|";
  }
  Progress(J, true);

  // The sliding layer's own resistance is that of its front end; its working elevation rises
  // just above the level, so that the upper part of the wedge cuts it.
  if (J >= 0 && !toePass) {
    // The cap and the raise change the run's input and are not undone here: later levels see them
    // too, and the Kh_y search takes the raise back before it evaluates the layer again.
    const double cap = m_frontStrength[J];
    for (double* t : {m_strengthT1, m_strengthT2, m_strengthT3, m_strengthT4})
      t[J] = std::min(t[J], cap);
    m_solverRun->layerY[J] += 0.001;
    for (int st = 0; st < spencer::kStations; ++st)
      m_solverRun->resistanceT[st][J] = std::min(m_solverRun->resistanceT[st][J], m_strengthT1[J]);
  }

  // Trial points.
  const int idx = toePass ? 100 : record;
  const int segments = std::clamp(m_trialSegments[idx], 0, kMaxSegments);
  const double x0 = toePass ? m_layerLength[0] : m_trialX1[idx];
  // Ten segments from 3 to 8 give 0.5 m and 11 points with both ends. Without segments the first
  // point alone is tried, and nothing is divided by 0.
  const double dx = segments > 0 ? (m_trialX2[idx] - m_trialX1[idx]) / segments : 0.0;
  const int n = segments + 1;
  if (!simple) std::fill(m_angleToProfile, m_angleToProfile + 150, 1001.0);

  const bool complete = !yield ? m_rerunLayer == -1 : true;
  const int zetaIndex = J < 0 || toePass ? 100 : J;
  const double zeta1 = a.m_dsTrialZetaFrom[zetaIndex];
  const double zeta2 = a.m_dsTrialZetaTo[zetaIndex];
  // A complete run looks at all points in steps of 4 degrees, then at the best one in steps of 1.
  // With 11 points and angles from 75 to 30 that is 11 x 12 + 46 = 178 wedges instead of 506. A
  // re-run makes one pass with the step entered for its level.
  const int passes = complete ? 2 : 1;
  const int levelArg = toePass ? -1 : J;
  const double levelY = J >= 0 && !toePass ? a.m_reinfElevation[J] : 0.0;
  for (int pass = 0; pass < passes; ++pass) {
    double w = pass == 0 ? 4.0 : 1.0;
    if (!complete) {
      const int step = m_rerunLayer >= 0 && m_rerunLayer <= 100 ? m_rerunLayer : 100;
      w = std::fabs(a.m_dsTrialZetaStep[step]);
    }
    int kFirst = 0, kEnd = n;
    if (pass == 1) {
      // Refined at the best point of this level; nothing to refine where nothing converged.
      if (m_bestIndex < 0 || m_bestIndex >= n) break;
      kFirst = m_bestIndex;
      kEnd = m_bestIndex + 1;
    } else {
      // Reset for each level, so the second pass cannot refine at a point that was best on another
      // one.
      m_bestIndex = -27;
    }
    const int angles = TwoPartAngleCount(zeta1, zeta2, w);
    for (int k = kFirst; k < kEnd; ++k) {
      const double x = x0 + k * dx;
      // The angles depend on the trial point and the level but not on zeta, so they are computed
      // once before the walk over the angles.
      if (!simple) AnglesToProfile(x, levelY);
      for (int an = 0; an < angles; ++an) {
        const double zeta = zeta1 - an * w;
        TwoPartTrial(J, levelArg, k, x, zeta, toePass);
      }
    }
  }

  if (toePass) {
    WriteToeWedge();
    // The flag belongs to the caller, who learns through the reference that the wedge at toe
    // elevation is done.
    firstPass = false;
  }
}

void TranslationalRun::AnglesToProfile(double x, double y) {
  const COmvikApp& a = m_app;
  // Inclination of the line from the trial point to each profile point; 5 m across and 5 m up is
  // 45 degrees. Points at or in front of x get 1001, an angle no line can have, and a point almost
  // straight above gets 89.996 instead of a division by nearly nothing.
  for (int p = 0; p < 150; ++p) {
    const double px = a.m_wedgeProfileX[p];
    if (px <= x)
      m_angleToProfile[p] = 1001.0;
    else if (std::fabs(px - x) < 0.0001)
      m_angleToProfile[p] = 89.996;
    else
      m_angleToProfile[p] =
          std::atan((a.m_wedgeProfileCrackY[p] - y) / (px - x)) / DEGREES_TO_RADIANS;
  }
}

void TranslationalRun::CrackWaterFor(double groundCornerX) {
  const COmvikApp& a = m_app;
  if (a.m_hasWaterInCrack == 1 && a.m_hasTensionCrack == 1) {
    // A wedge that reaches the ground in front of the crack's minimum distance carries no crack
    // water. It must be set to 0 here, or the value of the trial before would stay.
    if (a.m_crackMinDistance > groundCornerX) {
      m_crackWaterThrust = m_crackWaterHeight = 0.0;
    } else {
      m_crackWaterHeight = a.m_crackWaterRatio * a.m_crackDepth;
      m_crackWaterThrust =
          0.5 * m_crackWaterHeight * m_crackWaterHeight * a.m_waterUnitWeight * m_verticalFactor;
    }
  }
}

void TranslationalRun::CopyTrialToSolver(int toleranceIndex) {
  const COmvikApp& a = m_app;
  SpencerTrialInput& t = *m_solverTrial;
  // Run values are copied again for each trial because the Kh_y walk changes the coefficient after
  // the set-up.
  m_solverRun->kh = m_khEffective;
  m_solverRun->reinforcementTilt = m_reinforcementTilt;
  m_solverRun->seismicOnPondingWater = m_seismicOnPonding;
  t.sliceCount = m_sliceCount;
  t.lastSliceExtraArea = m_lastSliceExtraArea;
  std::copy(m_sliceBoundaryX, m_sliceBoundaryX + 100, t.boundaryX);
  std::copy(m_sliceBaseY, m_sliceBaseY + 100, t.boundaryBaseY);
  std::copy(m_sliceTopY, m_sliceTopY + 100, t.boundaryGroundY);
  std::copy(m_slicePorePressure, m_slicePorePressure + 100, t.slicePorePressure);
  std::copy(m_slicePondPressure, m_slicePondPressure + 100, t.sliceSurfaceWater);
  std::copy(m_sliceCohesion, m_sliceCohesion + 100, t.sliceCohesion);
  std::copy(m_sliceFriction, m_sliceFriction + 100, t.sliceFriction);
  std::copy(m_sliceUnitWeight, m_sliceUnitWeight + 100, t.sliceUnitWeight);
  // Slices are counted from 1 and boundaries from 0, so entry 0 of the slice values belongs to no
  // slice.
  t.sliceCohesion[0] = t.sliceFriction[0] = t.sliceUnitWeight[0] = 0.0;
  // Entry 100 holds the tolerances for the foundation interface, the toe elevation and three-part
  // wedges.
  m_forceTolerance = a.m_dsLayerForceTolerance[toleranceIndex];
  m_momentTolerance = a.m_dsLayerMomentTolerance[toleranceIndex];
  t.forceTolerance = m_forceTolerance;
  t.momentTolerance = m_momentTolerance;
  t.waterThrustFirst = a.m_dsWaterThrustFirst;
  t.waterThrustFirstY = a.m_dsWaterThrustFirstY;
  t.waterThrustLast = a.m_dsWaterThrustLast;
  t.waterThrustLastY = a.m_dsWaterThrustLastY;
  t.crackWaterThrust = m_crackWaterThrust;
  t.crackWaterDepth = m_crackWaterHeight;
  t.wantInclination = false;  // no trial keeps it
}

// Takes the solver's answer and the slice tables of the current trial into `t`.
static void CaptureTrial(const TranslationalRun& run, const SpencerOutput& o, TrialTables& t) {
  // The factor of safety is left out on purpose: SolveTrial decides whether it stands. The copies
  // below take 100 entries whatever the slice count.
  t.theta = o.theta;
  t.forceImbalance = o.forceImbalance;
  t.momentImbalance = o.momentImbalance;
  t.iterations = o.iterations;
  t.status = o.status;
  t.fsChange = o.fsChange;
  std::memcpy(t.normal, o.normalStress, sizeof t.normal);
  std::memcpy(t.thrust, o.thrustY, sizeof t.thrust);
  std::memcpy(t.e, o.E, sizeof t.e);
  std::memcpy(t.t, o.X, sizeof t.t);
  std::copy(run.m_slicePorePressure, run.m_slicePorePressure + 100, t.water);
  std::copy(run.m_sliceUnitWeight, run.m_sliceUnitWeight + 100, t.unitWeight);
  std::copy(run.m_sliceBoundaryX, run.m_sliceBoundaryX + 100, t.sliceX);
  std::copy(run.m_sliceTopY, run.m_sliceTopY + 100, t.topY);
  std::copy(run.m_sliceBaseY, run.m_sliceBaseY + 100, t.baseY);
}

// Returns the shared current record, which the next solve overwrites; a caller that needs it
// longer must copy it. The corners are not set here and must be filled in by the caller.
TrialTables& TranslationalRun::SolveTrial() {
  // Set as soon as a wedge reaches the solver, whether or not it converges.
  m_app.m_feasibleWedgeFound = 1;
  SpencerSliceSolve(*m_solverRun, *m_solverTrial, *m_spencer, *m_solverOut);
  const SpencerOutput& o = *m_solverOut;
  if (m_onSolve) m_onSolve(*m_solverTrial, o);
  TrialTables& t = m_records->current;
  CaptureTrial(*this, o, t);
  // Values that overflowed leave no factor of safety; the trial is dropped and counted, since
  // it might have governed.
  if (SolverOverflowed(*m_solverTrial, o)) {
    ++m_droppedTrials;
    t.fs = FS_REJECTED;
    // With 0 iterations the trial also fails the 1 to 49 test that guards the minima.
    t.iterations = 0;
    return t;
  }
  // A solution with the interslice forces leaning back, or none (the iteration limit, end forces
  // not closed, input that cannot be solved), is no result.
  const bool rejected = o.theta <= 0.0 || o.status != SPENCER_CONVERGED;
  t.fs = rejected ? FS_REJECTED : o.fs;
  return t;
}

void TranslationalRun::TwoPartTrial(int J, int level, int k, double x, double zeta,
                                    bool toePass) {
  COmvikApp& a = m_app;
  TranslationalRecords& r = *m_records;
  const bool yield = m_kind == TranslationalRunKind::kYieldCoefficient;
  const int record = toePass || J < 0 ? 100 : J;
  // Looks for a progress report on every sixteenth trial to keep the clock out of the inner loop.
  if (--m_progressCountdown <= 0) {
    m_progressCountdown = 16;
    Progress(J, false);
  }

  BuildTwoPartWedge(level, zeta, x);
  bool admissible = SliceTwoPartWedge(level, zeta);
  // Corners that are not finite numbers are refused before they reach the exclusion zone tests and
  // the solver.
  for (int c = 0; c < 3; ++c)
    admissible = admissible && std::isfinite(m_wedge2X[c]) && std::isfinite(m_wedge2Y[c]);
  if (admissible && a.m_exclusionZone2PUsed == 1)
    admissible = SegmentAvoidsExclusionZone2P(a, m_wedge2X[0], m_wedge2Y[0], m_wedge2X[1],
                                              m_wedge2Y[1], 0) &&
                 SegmentAvoidsExclusionZone2P(a, m_wedge2X[1], m_wedge2Y[1], m_wedge2X[2],
                                              m_wedge2Y[2], 2);
  CrackWaterFor(m_wedge2X[2]);
  // An upper part without width cannot be sliced; 0.0001 m is the least accepted.
  if (m_wedge2X[2] - m_wedge2X[1] < 0.0001) admissible = false;
  if (!admissible) return;

  // The foundation interface and the wedge at toe elevation are solved twice, as variants 0 and 1;
  // a layer is solved once, as variant 2.
  const int variants[2] = {level == -1 ? 0 : 2, 1};
  const int count = level == -1 ? 2 : 1;
  for (int v = 0; v < count; ++v) {
    const int variant = variants[v];
    BuildSliceInput(level, variant);
    if (a.m_waterOption == WATER_PHREATIC || a.m_waterOption == WATER_PIEZOMETRIC)
      TwoPartSliceWater();
    // Comes after the slice tables and the water are ready, because it copies them; a later change
    // to the tables would not reach the solver.
    CopyTrialToSolver(record);
    m_solverTrial->layerIndex = toePass ? kToeLevel : level;
    m_solverTrial->facingResistance = a.m_facingOn == 1 ? FacingResistance(toePass ? -1 : J) : 0.0;
    TrialTables& t = SolveTrial();
    t.zeta = zeta;
    for (int c = 0; c < 3; ++c) {
      t.x[c] = m_wedge2X[c];
      t.y[c] = m_wedge2Y[c];
    }

    if (!yield) {
      ++m_trialCount;
      // Solves at toe elevation raise the count but leave their entries in the store at 0, so in a
      // complete run the stored wedges begin after them.
      if (m_trialCount < kStoreLimit && !toePass) {
        const long s = m_trialCount - 1;
        a.m_dsWedgeX1[s] = m_wedge2X[0];
        a.m_dsWedgeX2[s] = m_wedge2X[1];
        a.m_dsWedgeX3[s] = m_wedge2X[2];
        a.m_dsWedgeY1[s] = m_wedge2Y[0];
        a.m_dsWedgeY2[s] = m_wedge2Y[1];
        a.m_dsWedgeY3[s] = m_wedge2Y[2];
        a.m_dsWedgeFs[s] = a.m_dsWedgeFsMap[s] = t.fs;
      }
    }

    const int pos = std::clamp(k, 0, kMaxSegments);
    auto takeMinimum = [&](const TrialTables& one) {
      // Only solves that took 1 to 49 iterations may become a minimum, which also shuts out
      // dropped trials with their 0.
      if (!(one.iterations >= 1 && one.iterations <= 49)) return;
      if (one.fs < r.level[record].fs) {
        r.level[record] = one;
        // Remembers the trial point of the lowest factor, where the second pass refines. That pass
        // compares with the same record, so it can only lower the result.
        m_bestIndex = k;
      }
      if (one.fs < r.along[record][pos]) r.along[record][pos] = one.fs;
    };
    if (toePass) {
      // The wedge at toe elevation takes every solve on its own.
      takeMinimum(t);
      continue;
    }
    if (level == -1 && variant == 0) {
      // A copy is needed, since the second solve writes into the record t refers to.
      r.variant0 = t;
      continue;
    }
    if (level == -1) {
      // Of the two soils the lower factor of safety, unless the first did not converge.
      const TrialTables& v0 = r.variant0;
      // The first solve replaces the second if it is lower, the second took at least one iteration
      // and the first did not run out of iterations. With 1.30 and 1.45 the level goes on with
      // 1.30.
      if (v0.status != SPENCER_ITERATION_LIMIT && t.iterations >= 1 && v0.fs < t.fs) t = v0;
    }
    takeMinimum(t);
  }
}

void TranslationalRun::SearchPair(int J, int pairs) {
  COmvikApp& a = m_app;
  const bool lines = a.m_wedge3DomainKind == WEDGE3_DOMAIN_LINES;
  const bool single = m_rerunLayer == 9988;

  // Progress: b bars per pair, at most 199 in all.
  const int bars = std::max(138 / std::max(pairs, 1), 1);
  for (int b = 0; b < bars && m_barCount < 199; ++b, ++m_barCount) m_progressText += "|";
  Progress(J, true);

  double xL = 0, yL = 0, xR = 0, yR = 0;
  if (single) {
    xL = a.m_wedge3RerunLeftX;
    yL = a.m_wedge3RerunLeftY;
    xR = a.m_wedge3RerunRightX;
    yR = a.m_wedge3RerunRightY;
  } else if (lines) {
    const int nL = std::max(a.m_wedge3LineLeftN, 1), nR = std::max(a.m_wedge3LineRightN, 1);
    // The right point moves fastest: with 3 points on the right, J = 7 is left point 2 and right
    // point 1. A line with one point uses a divisor of 1 and stays at its start.
    const int iL = J / nR, iR = J % nR;
    const double dxL = (a.m_wedge3LineLeftXe - a.m_wedge3LineLeftXs) / (nL > 1 ? nL - 1 : 1);
    // The fall from start to end is taken as positive and subtracted below, so the walk still goes
    // from Ys to Ye.
    const double dyL = (a.m_wedge3LineLeftYs - a.m_wedge3LineLeftYe) / (nL > 1 ? nL - 1 : 1);
    const double dxR = (a.m_wedge3LineRightXe - a.m_wedge3LineRightXs) / (nR > 1 ? nR - 1 : 1);
    const double dyR = (a.m_wedge3LineRightYs - a.m_wedge3LineRightYe) / (nR > 1 ? nR - 1 : 1);
    xL = a.m_wedge3LineLeftXs + iL * dxL;
    yL = a.m_wedge3LineLeftYs - iL * dyL;
    xR = a.m_wedge3LineRightXs + iR * dxR;
    yR = a.m_wedge3LineRightYs - iR * dyR;
  } else {
    const int nL = std::max(a.m_wedge3MeshLeftNx, 1), mL = std::max(a.m_wedge3MeshLeftNy, 1);
    const int nR = std::max(a.m_wedge3MeshRightNx, 1), mR = std::max(a.m_wedge3MeshRightNy, 1);
    // The number is split twice, first into left and right point, then into column and row. With 3
    // by 2 points on the right, J = 14 gives S = 2 and R = 2, which is column 2 of row 0.
    const int S = J / (nR * mR), R = J % (nR * mR);
    const int colL = S % nL, rowL = (S / nL) % mL, colR = R % nR, rowR = (R / nR) % mR;
    auto step = [](double s, double e, int count) { return (e - s) / (count > 1 ? count - 1 : 1); };
    xL = a.m_wedge3MeshLeftXs + colL * step(a.m_wedge3MeshLeftXs, a.m_wedge3MeshLeftXe, nL);
    yL = a.m_wedge3MeshLeftYs - rowL * step(a.m_wedge3MeshLeftYe, a.m_wedge3MeshLeftYs, mL);
    xR = a.m_wedge3MeshRightXs + colR * step(a.m_wedge3MeshRightXs, a.m_wedge3MeshRightXe, nR);
    yR = a.m_wedge3MeshRightYs - rowR * step(a.m_wedge3MeshRightYe, a.m_wedge3MeshRightYs, mR);
  }
  // The line between the two points is the same for all angles, so its exclusion zone test is made
  // once per pair.
  const bool pairAdmissible =
      a.m_exclusionZone3PUsed != 1 || SegmentAvoidsExclusionZone3P(a, xL, yL, xR, yR, 0);

  // Angle walks from the larger to the smaller bound; a step of 0 or less takes one angle.
  auto walk = [](double from, double to, double step, double pad, double extra, double& start) {
    const double hi = std::max(from, to), lo = std::min(from, to);
    start = hi;
    if (!(step >= 0.0001)) return 1;
    // The pads keep rounding from losing the last angle when the range divides evenly: 60 to 45 by
    // 5 gives 20.0001 / 5, so 4 angles with 45 among them.
    const double n = std::floor((hi - lo + step + pad) / step + extra);
    return n >= 1.0 ? static_cast<int>(std::min(n, 100000.0)) : 1;
  };
  double rStart = 0.0, lStart = 0.0;
  double wR = lines ? a.m_wedge3LineRightZetaStep : a.m_wedge3MeshRightZetaStep;
  double wL = lines ? a.m_wedge3LineLeftZetaStep : a.m_wedge3MeshLeftZetaStep;
  int nRight = walk(lines ? a.m_wedge3LineRightZetaFrom : a.m_wedge3MeshRightZetaFrom,
                    lines ? a.m_wedge3LineRightZetaTo : a.m_wedge3MeshRightZetaTo, wR, 0.0001, 0.0,
                    rStart);
  int nLeft = walk(lines ? a.m_wedge3LineLeftZetaFrom : a.m_wedge3MeshLeftZetaFrom,
                   lines ? a.m_wedge3LineLeftZetaTo : a.m_wedge3MeshLeftZetaTo, wL, 0.001, 0.0001,
                   lStart);
  if (single) {
    // One angle on each side means the steps are multiplied by 0, so the given angles are used as
    // they are.
    nRight = nLeft = 1;
    rStart = a.m_wedge3RerunRightZeta;
    lStart = a.m_wedge3RerunLeftZeta;
  }
  if (!Simplified()) std::fill(m_angleToProfile, m_angleToProfile + 150, 1001.0);
  // The slope-side part starts at the right point, so its profile angles hold for every angle of
  // the pair.
  if (!Simplified()) AnglesToProfile(xR, yR);
  for (int i = 0; i < nRight; ++i) {
    const double zetaR = rStart - i * wR;
    for (int j = 0; j < nLeft; ++j) {
      const double zetaL = lStart - j * wL;
      ThreePartTrial(J, xL, yL, xR, yR, zetaL, zetaR, pairAdmissible);
    }
  }
}

void TranslationalRun::ThreePartTrial(int J, double xL, double yL, double xR, double yR,
                                      double zetaLeft, double zetaR, bool pairAdmissible) {
  COmvikApp& a = m_app;
  TranslationalRecords& r = *m_records;
  if (--m_progressCountdown <= 0) {
    m_progressCountdown = 16;
    Progress(J, false);
  }
  // The left angle is turned to the direction used by the wedge builder: 30 degrees becomes 150.
  const double zetaL = 180.0 - zetaLeft;
  BuildThreePartWedge(zetaL, xL, yL, zetaR, xR, yR);
  bool admissible = SliceThreePartWedge(zetaL, xL, yL, zetaR, xR, yR);
  for (int c = 0; c < 4; ++c)
    admissible = admissible && std::isfinite(m_wedge3X[c]) && std::isfinite(m_wedge3Y[c]);
  if (a.m_exclusionZone3PUsed == 1)
    admissible = admissible && pairAdmissible &&
                 SegmentAvoidsExclusionZone3P(a, m_wedge3X[0], m_wedge3Y[0], m_wedge3X[3],
                                              m_wedge3Y[3], 1) &&
                 SegmentAvoidsExclusionZone3P(a, m_wedge3X[1], m_wedge3Y[1], m_wedge3X[2],
                                              m_wedge3Y[2], 1);
  CrackWaterFor(m_wedge3X[2]);
  BuildSliceInput(-1, 0);
  if (a.m_waterOption == WATER_PHREATIC || a.m_waterOption == WATER_PIEZOMETRIC)
    ThreePartSliceWater();

  // Base above the ground at more than one inner boundary, or a passive part turned down past
  // the ground's first point.
  int above = 0;
  for (int j = 1; j <= 44; ++j)
    if (m_sliceBaseY[j] > m_sliceTopY[j] + 0.1) ++above;
  const bool baseAbove = above > 1 || (zetaL >= 180.0 && m_leftAngleLimit < zetaL);

  // Stands before the tests because it also sets the tolerances, which are reported even when the
  // wedge is then refused.
  CopyTrialToSolver(100);
  a.m_ds3CritForceTolerance = m_forceTolerance;
  a.m_ds3CritMomentTolerance = m_momentTolerance;
  auto slope = [](double x0, double y0, double x1, double y1) {
    // A line with no horizontal extent counts as level, which avoids dividing by 0.
    return std::fabs(x1 - x0) < 0.00001 ? 0.0 : (y1 - y0) / (x1 - x0);
  };
  const double s01 = slope(m_wedge3X[0], m_wedge3Y[0], m_wedge3X[1], m_wedge3Y[1]);
  const double s12 = slope(m_wedge3X[1], m_wedge3Y[1], m_wedge3X[2], m_wedge3Y[2]);
  const double s30 = slope(m_wedge3X[3], m_wedge3Y[3], m_wedge3X[0], m_wedge3Y[0]);
  // The base must not bend downwards from the passive to the active part. Slopes of -0.5, 0 and 1
  // for the three parts pass; a middle steeper than the active part does not.
  m_wedgeShapeRejected = s01 > s12 || s30 > s01 ? 1 : 0;

  // Noted before the return, so that a search without any admissible wedge can say why.
  if (m_wedgeMiddleOutside == 1) m_anyMiddleOutside = true;
  if (m_wedgeShapeRejected == 1 || m_wedgeMiddleOutside == 1 || baseAbove ||
      m_wedge3X[2] - m_wedge3X[1] < 0.0001 || !admissible)
    return;
  // From here on the search counts as having met a usable shape, even if the solver finds no
  // answer.
  m_anyAdmissible = true;

  m_solverTrial->layerIndex = J;
  m_solverTrial->facingResistance = 0.0;
  TrialTables& t = SolveTrial();
  for (int c = 0; c < 4; ++c) {
    t.x[c] = m_wedge3X[c];
    t.y[c] = m_wedge3Y[c];
  }
  ++m_trialCount;
  if (m_trialCount < kStoreLimit) {
    const long s = m_trialCount - 1;
    a.m_ds3WedgeX1[s] = m_wedge3X[0];
    a.m_ds3WedgeX2[s] = m_wedge3X[1];
    a.m_ds3WedgeX3[s] = m_wedge3X[2];
    a.m_ds3WedgeX4[s] = m_wedge3X[3];
    a.m_ds3WedgeY1[s] = m_wedge3Y[0];
    a.m_ds3WedgeY2[s] = m_wedge3Y[1];
    a.m_ds3WedgeY3[s] = m_wedge3Y[2];
    a.m_ds3WedgeY4[s] = m_wedge3Y[3];
    // The screening gets the number of the stored wedge, so the corners are written first; the
    // factor it returns is the one stored and compared below.
    t.fs = ScreenThreePartWedge(static_cast<int>(s), t.fs);
    a.m_ds3WedgeFs[s] = a.m_ds3WedgeFsMap[s] = t.fs;
  }
  if (t.iterations >= 1 && t.iterations <= 49 && J >= 0 && J < kMaxPairs &&
      t.fs < r.pair[J].fs) {
    // The whole record is copied, as the next solve reuses t. The lowest over the pairs is kept
    // apart because its slice tables are the ones shown.
    r.pair[J] = t;
    if (t.fs < r.overallFs) {
      r.overallFs = t.fs;
      r.overall = t;
    }
  }
}

double TranslationalRun::FacingResistance(int J) const {
  const COmvikApp& a = m_app;
  const double wu = a.m_facingUnitDepth;
  const double y = J >= 0 ? a.m_reinfElevation[J] : 0.0;
  const double x1 = m_trialX1[J >= 0 ? J : 100];
  const double h = m_slopeHeight;
  double area = 0.0;
  bool resists = true;
  if (Simplified()) {
    const double ti = Tan(m_slopeAngle);
    // hf is the face height above the trial point, aa the height in which the face leans back by
    // one unit depth. With a 45 degree face, depth 0.3 and hf = 4 the facing over the base is a
    // triangle of 0.045. With hf = 0.1 the top is still 0.2 wide and the area is 0.1 x 0.5 / 2 =
    // 0.025.
    const double hf = h - ti * x1;
    const double aa = ti * wu;
    if (hf > aa) {
      area = aa * wu / 2.0;
    } else {
      const double w2 = aa != 0.0 ? (aa - hf) * wu / aa : 0.0;
      area = hf * (w2 + wu) / 2.0;
    }
    if ((y <= 0.0 && x1 < 0.0) || y >= h) resists = false;
  } else {
    const int t = std::clamp(a.m_toeGridIndex, 0, 149);
    const double xt = a.m_gridX[t], yt = a.m_gridY[0][t];
    const double* g0 = a.m_gridY[0];
    const double* gx = a.m_gridX;
    const FacingExtent extent = GetFacingExtent(a);
    const int p0 = std::clamp(extent.FirstGridIndex(), 0, 148);
    const int p1 = std::clamp(p0 + extent.segmentCount, p0, 149);
    // The width over the base shrinks as the face leans back, and each segment passes what is left
    // to the next: 0.3 wide, rising 2 and running 0.1 leaves 0.2 and adds 0.5 to the area.
    double w = wu;
    for (int u = p0; u < p1 && u + 1 < 150; ++u) {
      bool stop = false;
      for (int rr = 0; rr < 9; ++rr) {
        const int from = a.m_facingRemovalFrom[rr], to = a.m_facingRemovalTo[rr];
        // The facing ends where a removed range begins, if that range reaches above the level.
        if (from == u && to >= u + 1 && to >= 0 && to < 150 && g0[to] - yt > y) stop = true;
      }
      if (stop) break;
      const double d0 = g0[u] - yt, d1 = g0[u + 1] - yt;
      // Segments that lie wholly below the level and in front of the trial point add no weight;
      // where one crosses the level, the part above it is used.
      if (y >= d0 && gx[u] - xt < x1 && y >= d1 && x1 >= gx[u + 1] - xt) continue;
      const bool crosses = y >= d0 && gx[u] - xt < x1 && y <= d1 && x1 < gx[u + 1] - xt;
      const double hh = crosses ? d1 - y : d1 - d0;
      const double dy = std::max(g0[u + 1] - g0[u], 0.00001);
      const double dx = gx[u + 1] - gx[u];
      const double w2 = w - hh * dx / dy;
      if (J < 0 && p0 > 0) break;
      // A facing whose first column lies above the level does not rest on it.
      if (g0[p0] - yt > y) break;
      const int last0 = a.m_facingRemovalTo[0];
      if (std::fabs(g0[u + 1] - g0[u]) < 0.0001 && last0 >= 0 && last0 < 150 &&
          g0[last0] - yt >= y)
        break;
      // The face has leaned back past the base within this segment: the last piece is a triangle,
      // and nothing above it rests on the base.
      if (w2 < 0.0) {
        area += w * (w * dy / std::max(dx, 0.00001)) / 2.0;
        break;
      }
      area += (w2 + w) * hh / 2.0;
      w = w2;
    }
    const double firstY = g0[p0] - yt, firstX = gx[p0] - xt;
    const double lastY = g0[std::clamp(p1, 0, 149)] - yt, lastX = gx[std::clamp(p1, 0, 149)] - xt;
    // The facing's first column above the level and beyond the trial point: nothing resists.
    if ((firstY >= y && firstX > x1 && firstY > y) || (y >= lastY && x1 > lastX)) resists = false;
  }
  if (!resists) return 0.0;
  const double wf = area * a.m_facingUnitWeight;
  const double v = m_verticalFactor;
  // A factor of safety of 0 makes its term 0 instead of dividing by it.
  auto part = [](double num, double den) { return den != 0.0 ? num / den : 0.0; };
  // Friction and adhesion over the unit depth, each divided by its own factor of safety, less the
  // seismic force of the facing. The foundation has friction and adhesion values of its own; above
  // it those between units are used.
  if (J < 0)
    return part(wf * Tan(a.m_facingFrictionBF), a.m_facingFsFrictionBF) +
           part(a.m_facingAdhesionBF, a.m_facingFsAdhesionBF) * wu - wf * v * m_kh;
  return part(wf * Tan(a.m_facingFrictionBB), a.m_facingFsFrictionBB) +
         part(a.m_facingAdhesionBB, a.m_facingFsAdhesionBB) * wu - wf * v * m_kh;
}

// ---------------------------------------------------------------------------------------------
// Results

static void CopyRecordToLayer(COmvikApp& a, int i, const TrialTables& t, const double* along) {
  a.m_dsLayerFs[i] = t.fs;
  a.m_dsLayerZeta[i] = t.zeta;
  a.m_dsLayerTheta[i] = t.theta;
  a.m_dsLayerForceImbalance[i] = t.forceImbalance;
  a.m_dsLayerMomentImbalance[i] = t.momentImbalance;
  a.m_dsLayerIterations[i] = t.iterations;
  a.m_dsLayerFsChange[i] = t.fsChange;
  a.m_dsLayerXa[i] = t.x[0];
  a.m_dsLayerXb[i] = t.x[1];
  a.m_dsLayerXc[i] = t.x[2];
  a.m_dsLayerYa[i] = t.y[0];
  a.m_dsLayerYb[i] = t.y[1];
  a.m_dsLayerYc[i] = t.y[2];
  // A two-part wedge has no fourth corner.
  a.m_dsLayerXd[i] = a.m_dsLayerYd[i] = 0.0;
  std::copy(along, along + 51, a.m_dsLayerFsAlong[i]);
  for (int k = 0; k < 100; ++k) {
    a.m_dsSliceNormalStress[i][k] = t.normal[k];
    a.m_dsSliceWaterPressure[i][k] = t.water[k];
    a.m_dsSliceThrustY[i][k] = t.thrust[k];
    a.m_dsSliceE[i][k] = t.e[k];
    a.m_dsSliceT[i][k] = t.t[k];
    a.m_dsSliceUnitWeight[i][k] = t.unitWeight[k];
    // Slice abscissas are mirrored back from the solver's sign; the corners above are taken as
    // they stand.
    a.m_dsSliceX[i][k] = -t.sliceX[k];
    a.m_dsSliceTopY[i][k] = t.topY[k];
    a.m_dsSliceBaseY[i][k] = t.baseY[k];
  }
}

// What a refused run leaves: the results of a search that found nothing, and its analysis not done.
static void ForgetWedgeResults(COmvikApp& a, bool twoPart) {
  if (!twoPart) {
    std::fill(a.m_ds3CaseFs, a.m_ds3CaseFs + kMaxPairs, FS_NO_PAIR_RESULT);
    a.m_ds3WedgeCount = 0;
    DiscardResults(a, RESULTS_THREE_PART);
    return;
  }
  // A fresh record carries the same markers a search starts with, so a reader needs no separate
  // case for a refused run.
  const auto none = std::make_unique<TrialTables>();
  double along[51];
  std::fill(along, along + 51, FS_NO_RESULT);
  for (int i = 0; i <= 100; ++i) CopyRecordToLayer(a, i, *none, along);
  a.m_toeWedgeFs = FS_NO_RESULT;
  a.m_dsWedgeCount = 0;
  DiscardResults(a, RESULTS_TWO_PART);
}

void TranslationalRun::WriteToeWedge() {
  COmvikApp& a = m_app;
  TranslationalRecords& r = *m_records;
  TrialTables& t = r.level[100];
  // The tables here have 50 entries, enough for the 31 boundaries of 30 slices.
  for (int k = 0; k < 50; ++k) {
    a.m_toeWedgeNormalStress[k] = t.normal[k];
    a.m_toeWedgeWaterPressure[k] = t.water[k];
    a.m_toeWedgeSliceX[k] = -t.sliceX[k];
    a.m_toeWedgeSliceSpare[k] = t.topY[k];
    a.m_toeWedgeSliceBaseY[k] = t.baseY[k];
  }
  a.m_toeWedgeFs = t.fs;
  // Boundaries 30, 15 and 0 are the three corners, as each part has 15 slices; a different slice
  // count would move them.
  a.m_toeWedgeX1 = -t.sliceX[30];
  a.m_toeWedgeX2 = -t.sliceX[15];
  a.m_toeWedgeX3 = -t.sliceX[0];
  a.m_toeWedgeY1 = t.baseY[30];
  a.m_toeWedgeY2 = t.baseY[15];
  a.m_toeWedgeY3 = t.baseY[0];
  a.m_toeWedgeTheta = t.theta;
  // The record is emptied after it was copied out, so that the foundation interface, which follows
  // in the same entry, does not compete with the wedge at toe elevation.
  for (int k = 0; k < 50; ++k) {
    t.normal[k] = t.water[k] = t.thrust[k] = t.e[k] = t.t[k] = t.unitWeight[k] = 0.0;
    a.m_dsSliceNormalStress[100][k] = a.m_dsSliceWaterPressure[100][k] = 0.0;
    a.m_dsSliceThrustY[100][k] = a.m_dsSliceE[100][k] = a.m_dsSliceT[100][k] = 0.0;
    a.m_dsSliceUnitWeight[100][k] = 0.0;
  }
  std::fill(r.along[100], r.along[100] + 51, FS_ALONG_RESET);
  t.fs = FS_TOE_RESET;
  a.m_dsLayerFs[100] = FS_TOE_RESET;
}

void TranslationalRun::WriteTwoPartResults(int first, int end) {
  COmvikApp& a = m_app;
  TranslationalRecords& r = *m_records;
  if (m_rerunLayer == -1) {
    for (int i = 0; i <= 100; ++i) {
      // Layers skipped by the sliding options already hold their marker.
      if (i < 100 && r.level[i].fs == FS_NOT_ANALYSED) {
        CopyRecordToLayer(a, i, r.level[i], r.along[i]);
        continue;
      }
      CopyRecordToLayer(a, i, r.level[i], r.along[i]);
    }
    // Two-part runs do not analyse the layers below the toe.
    if (a.m_hasLayersBelowToe == 1 && a.m_reinforcementChoice != REINF_NONE) {
      const int above = std::clamp(a.m_numReinfLayers, 0, kMaxLayers);
      const int below = std::min(std::clamp(a.m_numBelowToeLayers, 0, kMaxBelowToe), kMaxLayers - above);
      for (int i = above; i < above + below; ++i) {
        a.m_dsLayerFs[i] = FS_NOT_ANALYSED;
        std::fill(a.m_dsLayerFsAlong[i], a.m_dsLayerFsAlong[i] + 51, FS_NOT_ANALYSED);
      }
    }
  } else if (m_rerunLayer == 100) {
    CopyRecordToLayer(a, 100, r.level[100], r.along[100]);
  } else if (m_rerunLayer >= 0 && m_rerunLayer < 100) {
    CopyRecordToLayer(a, m_rerunLayer, r.level[m_rerunLayer], r.along[m_rerunLayer]);
  }
  (void)first;
  (void)end;
}

void TranslationalRun::ClearThreePartResults() {
  COmvikApp& a = m_app;
  // Also used when a run is refused, so the critical wedge and its slices cannot outlast the
  // search they came from.
  std::fill(a.m_wedge3CriticalX, a.m_wedge3CriticalX + 4, 0.0);
  std::fill(a.m_wedge3CriticalY, a.m_wedge3CriticalY + 4, 0.0);
  for (double* t : {a.m_ds3CaseFs, a.m_ds3CaseXLeft, a.m_ds3CaseXRight, a.m_ds3CaseX1,
                    a.m_ds3CaseX2, a.m_ds3CaseYLeft, a.m_ds3CaseYRight, a.m_ds3CaseY1,
                    a.m_ds3CaseY2})
    std::fill(t, t + kMaxPairs, 0.0);
  for (double* t : {a.m_ds3SliceX, a.m_ds3SliceTopY, a.m_ds3SliceBaseY})
    std::fill(t, t + 100, 0.0);
  for (double* t : {a.m_ds3SliceNormalStress, a.m_ds3SliceWaterPressure, a.m_ds3SliceThrustY,
                    a.m_ds3SliceE, a.m_ds3SliceT, a.m_ds3SliceUnitWeight})
    std::fill(t, t + 150, 0.0);
  a.m_ds3CritTheta = a.m_ds3CritForceImbalance = a.m_ds3CritMomentImbalance = 0.0;
  a.m_ds3CritIterations = 0;
  a.m_ds3CritFsChange = FS_CHANGE_UNSET;
}

void TranslationalRun::WriteThreePartResults(int pairs) {
  COmvikApp& a = m_app;
  TranslationalRecords& r = *m_records;
  int critical = 0;
  for (int p = 1; p < pairs; ++p)
    if (r.pair[p].fs < r.pair[critical].fs) critical = p;
  const TrialTables& c = r.pair[critical];
  // The corners stay at 0 when no pair gave a feasible factor.
  if (pairs > 0 && c.fs < FS_NOT_FEASIBLE) {
    for (int k = 0; k < 4; ++k) {
      a.m_wedge3CriticalX[k] = c.x[k];
      a.m_wedge3CriticalY[k] = c.y[k];
    }
  }
  for (int p = 0; p < pairs; ++p) {
    const TrialTables& t = r.pair[p];
    a.m_ds3CaseFs[p] = t.fs;
    // Corners 0 and 1 are the left and right trial points, 2 and 3 the outer ends of the wedge.
    a.m_ds3CaseXLeft[p] = t.x[0];
    a.m_ds3CaseXRight[p] = t.x[1];
    a.m_ds3CaseX1[p] = t.x[2];
    a.m_ds3CaseX2[p] = t.x[3];
    a.m_ds3CaseYLeft[p] = t.y[0];
    a.m_ds3CaseYRight[p] = t.y[1];
    a.m_ds3CaseY1[p] = t.y[2];
    a.m_ds3CaseY2[p] = t.y[3];
  }
  // Skipped when nothing converged, which leaves the slice tables as cleared at the start of the
  // search.
  if (r.overallFs < FS_SEARCH_START) {
    const TrialTables& o = r.overall;
    for (int k = 0; k < 100; ++k) {
      a.m_ds3SliceX[k] = -o.sliceX[k];
      a.m_ds3SliceTopY[k] = o.topY[k];
      a.m_ds3SliceBaseY[k] = o.baseY[k];
      a.m_ds3SliceNormalStress[k] = o.normal[k];
      a.m_ds3SliceWaterPressure[k] = o.water[k];
      a.m_ds3SliceThrustY[k] = o.thrust[k];
      a.m_ds3SliceE[k] = o.e[k];
      a.m_ds3SliceT[k] = o.t[k];
      a.m_ds3SliceUnitWeight[k] = o.unitWeight[k];
    }
  }
  // With no pair there is no critical record to report, and the cleared values stand.
  if (pairs > 0) {
    a.m_ds3CritTheta = c.theta;
    a.m_ds3CritForceImbalance = c.forceImbalance;
    a.m_ds3CritMomentImbalance = c.momentImbalance;
    a.m_ds3CritIterations = c.iterations;
    a.m_ds3CritFsChange = c.fsChange;
  }
}

// ---------------------------------------------------------------------------------------------

int RunTranslationalAnalysis(COmvikApp& app, int rerunLayer,
                             const std::function<void(const TranslationalProgress&)>& onProgress) {
  auto run = std::make_unique<TranslationalRun>(app);
  run->m_onProgress = onProgress;
  run->m_rerunLayer = rerunLayer;
  // Must precede the run: the set-up works on the layer count, lengths and trial points taken
  // here.
  run->TakeProjectValues();
  run->PrepareTranslationalRun();
  return run->m_runCompleted;
}

bool RunYieldCoefficientSearch(COmvikApp& app,
                               const std::function<void(const TranslationalProgress&)>& onProgress) {
  // The kind makes the search take the layers above the toe and leave the stored two-part wedges
  // untouched.
  auto run = std::make_unique<TranslationalRun>(app, TranslationalRunKind::kYieldCoefficient);
  run->m_onProgress = onProgress;
  run->TakeProjectValues();
  run->SearchYieldCoefficient();
  return run->m_runCompleted == 1;
}
