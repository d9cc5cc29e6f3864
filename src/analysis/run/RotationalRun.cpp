/*
 * Searches for the lowest factor of safety among circular slip surfaces through a reinforced
 * slope. The run takes the project values, settles seismic factors, layers and loads, fills one
 * kernel input shared by the whole search, and walks over entry points, exit points and exit
 * angles. These combinations become circles, which are filtered, queued and handed to the kernel
 * in pairs, and the results go to the store. The run's frame is toe-relative with y up; circles,
 * layers and loads reach the kernel with their signs reversed. TakeProjectValues must come before
 * the analysis, which reads the geometry it sets.
 */
#include "analysis/run/RotationalRun.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "analysis/run/RunPacing.h"
#include "app/ExclusionZone.h"
#include "app/ArrayFill.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/UsableValues.h"

namespace {

// Fillers for boundary rows that no soil uses: in the simplified geometry the rows after the third
// keep the first value, in the general one the rows past the last layer get the second.
constexpr double kProfileRowUnused = 1000007.0;
constexpr double kGeneralRowUnused = 1000009.0;
constexpr double kNoWater = 10000.0;
// Keeps the tangent of a vertical face finite. It also serves as a marker: TakeProjectValues caps
// the angle with this very constant, so SimplifiedGround can test for equality and put the whole
// face at full height.
constexpr double kMaxFaceAngle = 89.99999;
constexpr int kMaxLayers = 100;
constexpr int kMaxBelowToe = 10;
constexpr int kMaxPiezoLines = 20;
constexpr int kMaxPoints = 51;  // rows of the per-entry and per-exit tables

// tan of an angle in degrees, kept away from 0 where it divides a length.
double TanDivisor(double degrees) {
  const double t = std::tan(degrees * DEGREES_TO_RADIANS);
  return std::fabs(t) < 0.0000001 ? 0.0000001 : t;
}

}  // namespace

// Returns the text added for one of ns entry points. From 3 to 50 entries the pieces add up to
// between 68 and 104 bars: 10 entries give 10 each, 34 give 2 each. From 51 on the piece is empty
// and the line does not grow.
CString RotationalProgressPiece(int ns) {
  if (ns == 1) return "||||||||| ||||||||| ||||||||| ||||||||| ||||||||| ||||||||| ||||||||| ";
  if (ns == 2) return "||||||||| ||||||||| ||||||||| ||||||||| ||||||||| ";
  int bars = 0;
  if (ns <= 4)
    bars = 25;
  else if (ns == 5)
    bars = 20;
  else if (ns == 6)
    bars = 17;
  else if (ns <= 8)
    bars = 13;
  else if (ns <= 10)
    bars = 10;
  else if (ns <= 14)
    bars = 7;
  else if (ns <= 17)
    bars = 6;
  else if (ns <= 20)
    bars = 5;
  else if (ns <= 25)
    bars = 4;
  else if (ns <= 33)
    bars = 3;
  else if (ns <= 50)
    bars = 2;
  CString piece;
  for (int i = 0; i < bars; ++i) piece += "|";
  return piece;
}

RotationalRun::RotationalRun(COmvikApp& app)
    : m_app(app),
      m_resistance(app, RotationalResistanceRules()),
      m_kernelInput(std::make_unique<RotationalKernelInput>()),
      m_kernelContext{std::make_unique<RotationalKernelContext>(),
                      std::make_unique<RotationalKernelContext>()},
      m_kernelOutput{std::make_unique<RotationalKernelOutput>(),
                     std::make_unique<RotationalKernelOutput>()},
      m_store(app) {}

RotationalRun::~RotationalRun() = default;

bool RotationalRun::Simplified() const { return m_app.m_geometryMode == GEOMETRY_SIMPLIFIED; }

void RotationalRun::TakeProjectValues() {
  const COmvikApp& a = m_app;
  m_isEnglish = a.m_unitSystem == UNITS_ENGLISH ? 1 : 0;
  m_lengthFactor = m_isEnglish ? LENGTH_FACTOR_ENGLISH : 1.0;
  m_pressureFactor = m_isEnglish ? PRESSURE_FACTOR_ENGLISH : 1.0;
  m_lineLoadFactor = m_isEnglish ? LINE_FORCE_FACTOR_ENGLISH : 1.0;
  m_forceFactor = m_isEnglish ? FORCE_FACTOR_ENGLISH : 1.0;
  m_runSlopeHeight = a.m_slopeHeight;
  m_runSlopeAngle = std::min(a.m_slopeAngle, kMaxFaceAngle);
  m_runCrestWidthA = a.m_crestWidthA;
  m_runCrestWidthB = a.m_crestWidthB;
  m_runBackslopeAngle = a.m_backslopeAngle;
  for (int k = 0; k < 3; ++k) m_runSurchargeLoad[k] = a.m_surchargeLoad[k];
  m_runToeSlopeAngle = a.m_toeSlopeAngle;
  std::copy(a.m_reinfLength, a.m_reinfLength + kMaxLayers, m_layerLength);
  FillArray(m_layerDepth, 0.0);
  FillArray(m_tavail, 0.0);
}

double RotationalRun::GroundElevationAt(double x) const {
  return InterpolateGroundElevation(m_app, x);
}

// Ground of the simplified slope at x from the toe.
double RotationalRun::SimplifiedGround(double x) const {
  // With height 6, face 45 degrees, crest 2 wide and a backslope of gradient 0.1 over 3, the face
  // ends at x = 6. Then x = 3 gives 3, x = 7 gives 6, x = 10 gives 6 + 0.1 * 2 = 6.2, and from x =
  // 11 the ground stays at 6.3.
  const double h = m_runSlopeHeight;
  const double beta = m_runSlopeAngle;
  const double a = m_runCrestWidthA;
  const double bw = m_runCrestWidthB;
  const double tanOmega = std::tan(m_runBackslopeAngle * DEGREES_TO_RADIANS);
  const double xf = h / TanDivisor(beta);
  if (x <= 0.0) return std::tan(m_runToeSlopeAngle * DEGREES_TO_RADIANS) * x;
  if (x < xf) return beta == kMaxFaceAngle ? h : std::tan(beta * DEGREES_TO_RADIANS) * x;
  if (x < xf + a) return h;
  if (x < xf + a + bw) return h + tanOmega * (x - xf - a);
  return h + tanOmega * bw;
}

// Ground of the general geometry at x from the toe, relative to the toe: the grid segment is
// searched over the whole grid table (its fillers included) when x lies inside the grid's range
// for the end asked for.
double RotationalRun::GeneralGround(double x, bool entry) const {
  const COmvikApp& a = m_app;
  constexpr int kSlots = 150;
  const int n = std::clamp(a.m_gridPointCount, 1, kSlots - 1);
  const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
  const double xt = a.m_gridX[t];
  const double yt = a.m_gridY[0][t];
  const double* gx = a.m_gridX;
  const double* gy = a.m_gridY[0];
  const bool search = entry ? x < gx[n] - xt : x > gx[0] - xt;
  if (search) {
    for (int j = 0; j + 1 < kSlots; ++j) {
      // Only a segment that rises in x can match, which passes over zero-width steps and
      // descending fillers. With the toe at (10, 5) and a segment from (20, 9) to (24, 11), x = 12
      // is grid x 22 and gives 9 + 2 * 2 / 4 - 5 = 5.
      if (gx[j] - xt < x && x <= gx[j + 1] - xt) {
        const double dx = std::max(gx[j + 1] - gx[j], 0.0001);
        return gy[j] + (x + xt - gx[j]) * (gy[j + 1] - gy[j]) / dx - yt;
      }
    }
  }
  // Beyond the range (or left of the first point): the elevation of the end held.
  return (entry && !(x <= gx[0] - xt) ? gy[n] : gy[0]) - yt;
}

RotationalRun::ExitAngle RotationalRun::ExitAngleOf(double theta) {
  const double th = theta * DEGREES_TO_RADIANS;
  return {theta, std::cos(th), std::sin(th), std::tan(th)};
}

void RotationalRun::BuildTrialCircle(double entryX, double exitX, double theta) {
  BuildTrialCircle(entryX, exitX, ExitAngleOf(theta));
}

// Finds the circle through both ground points whose radius at the exit leans by the given angle
// from the vertical. Putting the centre at exit + R (sin, cos) and asking that the entry be R away
// gives R = (dx * dx + dy * dy) / (2 (cos * dy + sin * dx)). For exit (0, 0), entry (10, 10) and
// angle 0 this is 200 / 20 = 10, with the centre at (0, 10).
void RotationalRun::BuildTrialCircle(double entryX, double exitX, const ExitAngle& angle) {
  const bool simplified = Simplified();
  // The elevations are remembered by x alone, since the search holds entry and exit fixed while
  // the angle changes. The ground must therefore stay the same for as long as these values are in
  // use.
  if (!m_haveLastEntry || entryX != m_lastEntryX) {
    m_lastEntryX = entryX;
    m_lastEntryY = simplified ? SimplifiedGround(entryX) : GeneralGround(entryX, true);
    m_haveLastEntry = true;
  }
  if (!m_haveLastExit || exitX != m_lastExitX) {
    m_lastExitX = exitX;
    m_lastExitY = simplified ? SimplifiedGround(exitX) : GeneralGround(exitX, false);
    m_haveLastExit = true;
  }
  const double ye = m_lastEntryY;
  const double yx = m_lastExitY;
  const double dy = ye - yx;
  const double dx = entryX - exitX;
  double d = 2.0 * (angle.cos * dy + angle.sin * dx);
  // Near zero the chord is almost tangent to the circle at the exit; the floor yields a very large
  // radius instead of a division by zero. A clearly negative d gives a negative radius, which
  // EvaluateTrialCircle rejects.
  if (std::fabs(d) < 0.00001) d = 0.00001;
  m_circleRadius = (dy * dy + dx * dx) / d;
  m_circleYc = yx + angle.cos * m_circleRadius;
  m_circleXc = exitX + angle.tan * (m_circleYc - yx);
  m_circleEntryY = ye;
  m_circleExitY = yx;
}

// Fills the ground, water and soil part of the kernel input; PrepareKernelInput adds layers, loads
// and seismic values. The vertical factor fv scales the unit weights of soil and water alike.
void FillKernelProfile(const COmvikApp& a, double fv, double tanPhiFactor, double cohesionFactor,
                       RotationalKernelInput& k) {
  const bool simplified = a.m_geometryMode == GEOMETRY_SIMPLIFIED;
  k.profilePointCount = simplified ? 30 : a.m_gridPointCount + 5;
  const double* profileX = simplified ? a.m_simpleProfileX : a.m_profileX;
  const double* groundRow = simplified ? a.m_simpleProfileY[0] : a.m_profileLayerY[0];
  std::copy(profileX, profileX + rotk::kProfileSlots, k.profileX);
  // Without a tension crack its base coincides with the ground, so the crack has no depth.
  const double* crack = a.m_hasTensionCrack == 1 ? a.m_profileCrackBaseY : groundRow;
  std::copy(crack, crack + rotk::kProfileSlots, k.crackBaseY);

  FillArray(k.boundaryY, kProfileRowUnused);
  if (simplified) {
    for (int row = 0; row < 3; ++row)
      std::copy(a.m_simpleProfileY[row], a.m_simpleProfileY[row] + rotk::kProfileSlots,
                k.boundaryY[row]);
  } else {
    const int layers = std::clamp(a.m_numSoilLayers, 0, rotk::kLines);
    for (int row = 0; row < rotk::kLines; ++row) {
      if (row < layers)
        std::copy(a.m_profileLayerY[row], a.m_profileLayerY[row] + rotk::kProfileSlots,
                  k.boundaryY[row]);
      else
        FillArray(k.boundaryY[row], kGeneralRowUnused);
    }
  }

  // Water.
  const double gwFactored = a.m_waterUnitWeight * fv;
  FillArray(k.phreaticY, kNoWater);
  FillArray(k.piezoY, kNoWater);
  FillArray(k.piezoPressure, 0.0);
  const int piezoLines = std::clamp(a.m_numPiezoLines, 0, kMaxPiezoLines);
  if (a.m_waterOption == WATER_PHREATIC) {
    const double* ph = simplified ? a.m_simpleProfilePhreaticY : a.m_profilePhreaticY;
    std::copy(ph, ph + rotk::kProfileSlots, k.phreaticY);
  } else if (a.m_waterOption == WATER_PIEZOMETRIC && !simplified) {
    // The lines, then one more far below every base: it carries the deepest line's pressure,
    // so the pressure below the deepest line stays constant.
    for (int row = 0; row < piezoLines; ++row)
      std::copy(a.m_profilePiezoY[row], a.m_profilePiezoY[row] + rotk::kProfileSlots,
                k.piezoY[row]);
    for (int row = 0; row < rotk::kWaterLines; ++row) {
      // Rows past the last line repeat its head: heads 3 and 5 with a unit weight of 10 give 30,
      // 50, 50 and so on. Without any line the index is -1 and the pressure 0.
      const int head = std::min(row, piezoLines - 1);
      k.piezoPressure[row] = head >= 0 ? a.m_piezoLineHead[head] * gwFactored : 0.0;
    }
  }
  k.waterLineCount = a.m_waterOption == WATER_NONE       ? 0
                     : a.m_waterOption == WATER_PHREATIC ? 1
                                                         : piezoLines + 1;
  k.stressMode = a.m_waterOption == WATER_NONE ? STRESS_TOTAL : a.m_analysisStressMode;
  // A global effective or total mode overrides the soils, giving 0 or 1; any other mode leaves
  // each soil its own setting.
  for (int s = 0; s < rotk::kLines; ++s)
    k.soilStressMode[s] = k.stressMode == STRESS_EFFECTIVE ? 0
                          : k.stressMode == STRESS_TOTAL   ? 1
                                                           : a.m_soilStressMode[s];
  k.waterUnitWeight = gwFactored;
  k.evaluationLimit = 300;

  // Soils, reduced and factored.
  for (int s = 0; s < rotk::kLines; ++s) {
    double gamma = 0.0, phi = 0.0, c = 0.0;
    if (simplified) {
      const int kind = s == 1 ? 1 : s == 2 ? 2 : 0;
      gamma = kind == 0   ? a.m_reinforcedSoilUnitWeight
              : kind == 1 ? a.m_retainedSoilUnitWeight
                          : a.m_foundationSoilUnitWeight;
      phi = kind == 0   ? a.m_reinforcedSoilFrictionAngle
            : kind == 1 ? a.m_retainedSoilFrictionAngle
                        : a.m_foundationSoilFrictionAngle;
      c = kind == 0   ? a.m_reinforcedSoilCohesion
          : kind == 1 ? a.m_retainedSoilCohesion
                      : a.m_foundationSoilCohesion;
    } else {
      gamma = a.m_soilUnitWeight[s];
      phi = a.m_soilFrictionAngle[s];
      c = a.m_soilCohesion[s];
    }
    k.soilUnitWeight[s] = gamma * fv;
    k.soilCohesion[s] = ReducedCohesionBy(c, cohesionFactor);
    k.soilFriction[s] = ReducedFrictionAngleBy(phi, tanPhiFactor);
  }
}

void RotationalRun::PrepareKernelInput(double crestOffset) {
  COmvikApp& a = m_app;
  RotationalKernelInput& k = *m_kernelInput;
  const bool simplified = Simplified();
  const double b = crestOffset;

  FillKernelProfile(a, m_verticalFactor, a.m_rfTanPhi, a.m_rfCohesion, k);
  k.ror = a.m_reinforcementForceOrientation;

  k.layerCount = m_layerCount;
  std::copy(m_layerDepth, m_layerDepth + kMaxLayers, k.layerY);

  // Loads.
  for (int z = 0; z < 3; ++z) {
    auto& s = k.surcharge[z];
    s.on = a.m_surchargeLoad[z] > 0.01 ? 1 : 0;
    s.load = a.m_surchargeLoad[z];
    // The sign change turns distances into the slope into the kernel's x, as for the circles in
    // EvaluateTrialCircle.
    s.from = -a.m_surchargeZoneStart[z];
    s.to = -a.m_surchargeZoneEnd[z];
    s.inclination = simplified ? 0.0 : a.m_surchargeInclination[z];
  }
  k.stripOn = a.m_useStripLoads;
  for (int s = 0; s < 3; ++s) {
    k.stripPressure[s] = a.m_stripPressure[s];
    // For a crest offset of 5, a distance of 2 and a width of 1, the strip runs from -6.5 to -7.5.
    k.stripNearX[s] = -(b + a.m_stripDistance[s] - a.m_stripWidth[s] / 2.0);
    k.stripFarX[s] = -(b + a.m_stripDistance[s] + a.m_stripWidth[s] / 2.0);
  }
  k.seismicKh = m_seismicKh;
  k.method = a.m_globalMethod;
  k.strengthFactor = 1.3;
  k.seismicOnPonding = m_seismicOnPonding;
  k.reinforcementChoice = a.m_reinforcementChoice;
}

void RotationalRun::RunRotationalAnalysis() {
  COmvikApp& a = m_app;
  const bool simplified = Simplified();
  m_runCompleted = 0;
  m_droppedTrials = 0;
  // A refused run leaves no result of an earlier one either.
  const std::optional<UnusableValue> unusable = FindUnusableValue(a, UsableFor::kRotational);
  m_refusal = unusable ? unusable->text : CString();
  if (unusable) {
    m_store.StartRun();
    m_store.StartSearch();
    m_store.FinishSearch(0, 0);
    a.m_rotationalAnalysisDone = 0;
    return;
  }

  const double crestOffset = simplified ? m_runSlopeHeight / TanDivisor(m_runSlopeAngle) : 0.0;

  // Seismic loading.
  if (a.m_seismicChoice == SEISMIC_NO) {
    m_seismicAcceleration = 0.0;
    m_seismicKh = 0.0;
    m_seismicOnPonding = 0;
    m_verticalFactor = 1.0;
  } else {
    // The weights handed to the kernel already carry the vertical factor, so the horizontal
    // coefficient is divided by it. A ground acceleration of 0.2 with a factor of 0.5 gives 0.1;
    // with 0.5 downward the vertical factor is 1.05 and the coefficient 0.1 / 1.05 = 0.095.
    m_seismicAcceleration = a.m_groundAcceleration * a.m_khFactor;
    m_verticalFactor = a.m_kvDirection == KV_DOWN ? 1.0 + m_seismicAcceleration * a.m_kvFactorDown
                                                  : 1.0 - m_seismicAcceleration * a.m_kvFactorUp;
    // A vertical factor of 0 leaves no weight for a horizontal coefficient to act on.
    m_seismicKh = m_verticalFactor != 0.0 ? m_seismicAcceleration / m_verticalFactor : 0.0;
    m_seismicOnPonding = a.m_seismicOnPondingWater == 1 ? 1 : 0;
  }

  m_store.StartRun();

  // Layers: those above the toe, then the layers below it, as many as the tables hold.
  const int above = std::clamp(a.m_numReinfLayers, 0, kMaxLayers);
  int layers = above;
  if (a.m_hasLayersBelowToe == 1) {
    // With 95 layers above the toe and 8 below, only 5 fit, and the other 3 are not taken.
    const int below =
        std::min(std::clamp(a.m_numBelowToeLayers, 0, kMaxBelowToe), kMaxLayers - above);
    const double toeX = simplified ? 0.0 : a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)];
    // The below-toe layers are appended after the others in the application's own tables. Their
    // lengths go to both the application and the run's copy, because that copy was taken before
    // this point.
    for (int j = 0; j < below; ++j) {
      const int i = above + j;
      const int type = a.m_belowToeType[j];
      a.m_reinfTypeIndex[i] = type - 1;
      if (simplified)
        a.m_reinfFrontXSimple[i] = a.m_belowToeFrontX[j];
      else
        a.m_reinfFrontX[i] = a.m_belowToeFrontX[j] - toeX;
      a.m_reinfFrontPercent[i] = a.m_belowToeFrontPercent[j];
      a.m_reinfTableRearPullout[i] = a.m_belowToeRearPullout[j];
      m_layerLength[i] = a.m_reinfLength[i] = a.m_belowToeLength[j];
      a.m_reinfTypeName[i] = a.m_geoTypeName[std::clamp(type - 1, 0, 4)];
    }
    layers += below;
  }
  // Applied after the tables are written, so that without reinforcement the loops below and the
  // kernel see no layers.
  if (a.m_reinforcementChoice == REINF_NONE) layers = 0;
  m_layerCount = layers;
  for (int i = 0; i < layers; ++i) m_layerDepth[i] = -a.m_reinfElevation[i];

  FillArray(a.m_tavailX1, 0.0);
  FillArray(a.m_tavailT1, 0.0);
  FillArray(a.m_tavailX2, 0.0);
  FillArray(a.m_tavailT2, 0.0);
  FillArray(a.m_tavailX3, 0.0);
  FillArray(a.m_tavailT3, 0.0);
  FillArray(a.m_tavailX4, 0.0);
  FillArray(a.m_tavailT4, 0.0);
  for (int i = 0; i < layers; ++i) {
    AvailableResistance(i);
    Pump();
  }

  SetRunSurchargeZones(a, crestOffset);

  PrepareKernelInput(crestOffset);
  BuildResistanceCurves();

  // Search limits.
  m_entryFromX = a.m_circleStartFrom + 0.001;
  m_entryToX = a.m_circleStartTo;
  m_exitFromX = a.m_circleExitFrom;
  m_exitToX = a.m_circleExitTo;
  // Keeps the first entry from falling on the last exit, where the chord would have no length.
  // With both limits at 0, the entry start goes from 0.001 to 0.101.
  if (m_entryFromX - m_exitToX < 0.1) m_entryFromX += 0.1;

  PrepareFacing();
  RunRotationalSearch();
}

void RotationalRun::Pump() {
  if (!m_onPump) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - m_lastPump >= RunReportInterval()) {
    m_lastPump = now;
    m_onPump();
  }
}

void RotationalRun::RunRotationalSearch() {
  COmvikApp& a = m_app;
  const bool simplified = Simplified();
  // The per-point tables hold 51 rows.
  const int ns = std::clamp(std::max(a.m_numStartPoints, 1), 1, kMaxPoints);
  const int neWanted =
      a.m_circleExitMode == EXIT_OTHER_POINTS ? a.m_exitClusterPointCount : a.m_numExitPoints;
  const int ne = std::clamp(std::max(neWanted, 1), 1, kMaxPoints);
  const double entrySpacing = ns > 1 ? (m_entryToX - m_entryFromX) / (ns - 1) : 0.0;
  const double exitSpacing = ne > 1 ? (m_exitToX - m_exitFromX) / (ne - 1) : 0.0;
  const double toeX = simplified ? 0.0 : a.m_gridX[std::clamp(a.m_toeGridIndex, 0, 149)];

  m_store.StartSearch();
  SetCursor(IDC_WAIT);
  m_progressText = CString();
  const CString piece = RotationalProgressPiece(ns);
  m_lastPump = std::chrono::steady_clock::now();

  // What stays the same from circle to circle: the angle step, the water in a crack that the
  // circle cuts, and the trigonometry of the exit angles, which repeat for every pair of entry
  // and exit points.
  const double step = ns < 5 && ne < 5 ? 0.5 : 1.0;
  m_crackWater = a.m_crackWaterRatio * a.m_crackDepth;
  // Triangular water pressure in the crack: depth times half the depth times the unit weight. With
  // 1 m of water at a unit weight of 10 that is 5 before the vertical factor.
  m_crackThrust = m_crackWater * (m_crackWater * 0.5) * a.m_waterUnitWeight * m_verticalFactor;
  m_exitAngles.clear();
  m_pendingCount = 0;
  m_kernelEvaluations = 0;
  m_droppedTrials = 0;

  for (int m = 0; m < ns; ++m) {
    const double entryX = ns > 1 ? m_entryFromX + m * entrySpacing : m_entryFromX;
    m_progressText += piece;
    if (m_onProgress) m_onProgress(m_progressText);
    m_crackWithinEntry =
        a.m_hasWaterInCrack == 1 && a.m_hasTensionCrack == 1 && !(a.m_crackMinDistance > entryX);
    // Run only for the entry elevation, which both the store and the limit angle need; its exit
    // point and angle do not matter.
    BuildTrialCircle(entryX, 0.0, 0.0);
    m_store.RecordEntryPlace(m, entryX, m_circleEntryY);
    // The limit is the negated elevation angle of the entry less half a radian: an elevation of 6
    // at x = 6 gives -45 - 28.65 = -73.65 degrees. An explicit limit from the application replaces
    // it, floor included.
    double thetaMin = (-std::atan2(m_circleEntryY, m_entryFromX) - 0.5) / DEGREES_TO_RADIANS;
    if (thetaMin < -90.0) thetaMin = -89.99999;
    if (a.m_useThetaExitMin == 1) thetaMin = a.m_thetaExitMin;
    for (int d = 0; d < ne; ++d) {
      double exitX = ne > 1 ? m_exitFromX + d * exitSpacing : m_exitFromX;
      if (a.m_circleExitMode == EXIT_OTHER_POINTS) exitX = a.m_clusterPointX[d] - toeX;
      double theta = a.m_thetaExitLoopStart;
      // The step comes before the evaluation, so the start angle itself is not tried and the last
      // angle can pass the limit by less than a step. From 10 down to -73.65 in steps of 1, the
      // angles run from 9 to -74.
      for (size_t k = 0; thetaMin < theta; ++k) {
        const double next = theta - step;
        if (!(next < theta)) break;  // an angle too large to step down from
        theta = next;
        EvaluateTrialCircle(m, d, entryX, exitX, ExitAngleAt(k, theta));
      }
    }
    // An odd count leaves one circle waiting; it is evaluated here so that the results of an entry
    // are stored before the next begins.
    EvaluatePending();
  }

  SetCursor(IDC_ARROW);
  m_store.FinishSearch(ns, ne);
  // A search in which no circle gave a factor of safety has nothing to show as a result, nor has
  // one that dropped circles whose values overflowed.
  m_runCompleted = m_app.m_rotCritFs < FS_NO_RESULT && m_droppedTrials == 0 ? 1 : 0;
  if (m_runCompleted != 1) m_app.m_rotationalAnalysisDone = 0;
}

const RotationalRun::ExitAngle& RotationalRun::ExitAngleAt(size_t k, double theta) {
  // The table covers the usual range of angles; a longer walk computes the rest as it goes.
  constexpr size_t kTableSize = 4096;
  // Angles repeat by step index, but the stored angle is compared too. The returned reference is
  // good only until the next call, which may grow the table or overwrite the spare entry.
  if (k < m_exitAngles.size() && m_exitAngles[k].theta == theta) return m_exitAngles[k];
  m_exitAngleBeyond = ExitAngleOf(theta);
  if (k == m_exitAngles.size() && k < kTableSize) m_exitAngles.push_back(m_exitAngleBeyond);
  return m_exitAngleBeyond;
}

void RotationalRun::EvaluateTrialCircle(int entry, int exit, double entryX, double exitX,
                                        const ExitAngle& angle) {
  const COmvikApp& a = m_app;
  if (--m_pumpCountdown <= 0) {
    m_pumpCountdown = 64;
    Pump();
  }
  BuildTrialCircle(entryX, exitX, angle);
  const double theta = angle.theta;
  const double xc = m_circleXc;
  const double yc = m_circleYc;
  const double r = m_circleRadius;

  // Acted on only further down, so an excluded circle can still leave its above-centre status.
  const bool excluded = ExclusionZoneCutsCircle(a, xc, yc, r);

  // Water in the tension crack.
  double crackThrust = 0.0;
  double crackWater = 0.0;
  if (m_crackWithinEntry) {
    // e is the height of the centre over the crack base at the entry, and h + xc is where the
    // circle crosses that level. For centre (0, 10), radius 10, entry elevation 8 and crack depth
    // 2, e = 4 and the crossing is at 9.17; water counts if this reaches the minimum distance.
    const double e = yc - m_circleEntryY + a.m_crackDepth;
    const double h = r * r - e * e > 0.0 ? std::sqrt(r * r - e * e) : 0.0;
    if (!(h + xc < a.m_crackMinDistance)) {
      crackWater = m_crackWater;
      crackThrust = m_crackThrust;
    }
  }

  if (r < 0.0) return;
  // A circle in front of the toe that cannot pass through it.
  if (exitX < 0.0 && (yc < m_circleEntryY || xc * xc + yc * yc - r * r > 0.0)) {
    // The waiting circle goes first, because RecordStatus keeps the last status it is given and
    // the order must be that of the search.
    EvaluatePending();
    m_store.RecordStatus(entry, exit, ROT_STATUS_UPPER_END_ABOVE_CENTRE);
    return;
  }
  double facingBB = 0.0, facingBF = 0.0;
  if (a.m_facingOn == 1) FacingTerms(facingBB, facingBF);
  if (excluded) return;
  // The search takes nothing from a circle this close to the horizontal.
  if (!(theta > -89.99)) return;

  PendingCircle& p = m_pending[m_pendingCount++];
  p.entry = entry;
  p.exit = exit;
  p.theta = theta;
  p.xc = xc;
  p.yc = yc;
  p.r = r;
  p.exitX = exitX;
  RotationalTrialCircle& circle = p.circle;
  // Both axes change sign, which is a half turn, so the radius and the shape stay the same.
  circle.exitPointX = -exitX;
  circle.exitPointY = -m_circleExitY;
  circle.centreX = -xc;
  circle.centreY = -yc;
  circle.crackWaterThrust = crackThrust;
  circle.crackWaterDepth = crackWater;
  circle.facingMoment1 = facingBB;
  circle.facingMoment2 = facingBF;
  if (m_pendingCount == 2) EvaluatePending();
}

void RotationalRun::EvaluatePending() {
  const RotationalKernelInput& in = *m_kernelInput;
  m_kernelEvaluations += m_pendingCount;
  if (m_pendingCount == 2)
    RotationalTrialFactors(in, m_pending[0].circle, *m_kernelContext[0], *m_kernelOutput[0],
                           m_pending[1].circle, *m_kernelContext[1], *m_kernelOutput[1]);
  else if (m_pendingCount == 1)
    RotationalTrialFactor(in, m_pending[0].circle, *m_kernelContext[0], *m_kernelOutput[0]);
  // In the order the circles were built.
  for (int i = 0; i < m_pendingCount; ++i) {
    const PendingCircle& p = m_pending[i];
    RotationalKernelOutput& out = *m_kernelOutput[i];
    if (ScalarsOverflowed(out)) {
      ++m_droppedTrials;
      continue;
    }
    // Written as a negated test so that a factor that is not a number is skipped as well.
    if (!(out.fs > 0.0001)) continue;
    if (out.status == ROT_STATUS_OK) {
      // The kernel's lower end may differ from the intended exit by up to 0.5; beyond that the
      // circle is dropped without a status.
      if (std::fabs(out.xDown - p.exitX) > 0.5) continue;
      // The tables are worked out only for a new lowest circle, and before RecordCircle, which
      // copies them. Asking here, inside the loop, lets the second circle of a pair be compared
      // with the first.
      if (m_store.KeepsTablesOf(out.fs))
        RotationalKernelTables(in, p.circle, *m_kernelContext[i], out);
      m_store.RecordCircle(p.entry, p.exit, p.theta, p.xc, p.yc, p.r, out, m_layerCount);
    } else {
      m_store.RecordStatus(p.entry, p.exit, out.status);
    }
  }
  m_pendingCount = 0;
}

// Each call builds a new run, so no remembered elevation or angle carries over from an earlier
// one.
bool RunRotationalAnalysis(COmvikApp& app, const std::function<void(const CString&)>& onProgress,
                           const std::function<void()>& onPump) {
  auto run = std::make_unique<RotationalRun>(app);
  run->m_onProgress = onProgress;
  run->m_onPump = onPump;
  run->TakeProjectValues();
  run->RunRotationalAnalysis();
  return run->m_runCompleted == 1;
}
