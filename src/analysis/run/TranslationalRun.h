// The translational run: direct sliding of two-part wedges along every reinforcement layer and
// the foundation interface, the three-part wedge search, and the search for the seismic yield
// coefficient Kh_y. It turns the project into run tables, builds, slices and screens every trial
// wedge, gives its slices their strengths and water, solves it with the Spencer kernel and
// leaves the trials, the minima and the critical wedges in the application's stores.
//
// Frames: corners, layers and stored results are measured from the toe (x into the slope, y up);
// the slice boundaries and the solver use x mirrored about the toe (x' = -x), elevations up.
// Levels: -1 the foundation interface, 0..99 a reinforcement layer, 100 the wedge at toe
// elevation of a complete two-part run; per-level tables keep the foundation interface at 100.
//
// A run is synchronous and allocates its tables once. The caller may ask to be told of its
// progress (at the start of every level and at least every 50 ms while wedges are solved), so
// that a window can repaint.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "CString.h"
#include "analysis/run/ReinforcementResistance.h"
#include "analysis/kernel/SpencerKernel.h"
#include "app/UsableValues.h"

class COmvikApp;

// The run searches wedges (two-part or three-part, by m_translationalMode), or searches the
// seismic yield coefficient of every level with the two-part wedges.
enum class TranslationalRunKind { kWedgeSearch, kYieldCoefficient };

struct TranslationalProgress {
  int level = 0;           // the level or three-part pair being searched
  long trials = 0;         // trials counted so far
  const CString* text = nullptr;  // the progress row
};

// Factor-of-safety markers of the translational analysis.
constexpr double FS_NOT_SOLVED = 1000033.3;
constexpr double FS_NO_PAIR_RESULT = 1000044.4;
constexpr double FS_ALONG_RESET = 1000088.0;
constexpr double FS_TOE_RESET = 10000099.0;
constexpr double FS_SEARCH_START = 9999999.0;

struct TranslationalRecords;
struct TrialTables;

// The tangent of an angle in degrees, kept for the angle last asked (compared bit for bit).
class TangentMemo {
 public:
  double operator()(double degrees);

 private:
  bool m_known = false;
  double m_degrees = 0.0, m_value = 0.0;
};

class TranslationalRun {
 public:
  explicit TranslationalRun(COmvikApp& app,
                            TranslationalRunKind kind = TranslationalRunKind::kWedgeSearch);
  ~TranslationalRun();
  TranslationalRun(const TranslationalRun&) = delete;
  TranslationalRun& operator=(const TranslationalRun&) = delete;

  // What the run dialog takes when it opens: unit factors, the simplified slope, the layers
  // (below-toe layers appended to the layout) and the search intervals, kh.
  void TakeProjectValues();
  // Set-up and search of a wedge run; m_runCompleted = 1 once it found a wedge with a factor of
  // safety and dropped no trial.
  void PrepareTranslationalRun();
  // Set-up and search of the seismic yield coefficient (m_seismicChoice SEISMIC_YES only);
  // m_runCompleted = 1 once a level has a coefficient and no trial was dropped.
  void SearchYieldCoefficient();

  // The wedge search over levels first .. end - 1 (three-part: replaced by the pairs).
  void RunTranslationalSearch(int first, int end);
  // The two-part search of levels first .. end - 1 at the current m_khEffective, leaving the
  // lowest factor of safety of each level in m_khyLayerFs.
  void RunYieldElevation(int first, int end);

  // The Kh_y walk of one level (-1 the foundation interface, else a layer): evaluates
  // Fs(level, kh), the level's lowest factor of safety at the coefficient kh, until it reaches
  // 1.0, and returns Kh_y or a marker.
  static double YieldCoefficientWalk(int level,
                                     const std::function<double(int level, double kh)>& evaluate);

  // Wedge corners.
  void BuildTwoPartWedge(int layer, double zeta, double x);
  void BuildThreePartWedge(double zetaL, double xL, double yL, double zetaR, double xR,
                           double yR);
  void CrackSightAngles(double x, double y);
  void RayGroundIntersection(double x0, double y0, double zeta, int mode);
  // Directions from (x, y) to every point of the translational profile (general geometry).
  void AnglesToProfile(double x, double y);

  // Slicing; false when the ground gives no segment to slice against (the trial is rejected).
  bool SliceTwoPartWedge(int layer, double zeta);
  bool SliceThreePartWedge(double zetaL, double xL, double yL, double zetaR, double xR,
                           double yR);
  double ScreenThreePartWedge(int trial, double fs) const;

  // Strength, unit weight and stress mode of every slice of the current trial.
  void BuildSliceInput(int level, int interfaceVariant);
  // Pore pressure and standing water of every slice, and the free-water thrusts on the ends.
  void TwoPartSliceWater();
  void ThreePartSliceWater();

  std::function<void(const TranslationalProgress&)> m_onProgress;
  // Told of every solve, with the trial as the solver took it (for tests and measurements).
  std::function<void(const SpencerTrialInput&, const SpencerOutput&)> m_onSolve;

  COmvikApp& m_app;
  const TranslationalRunKind m_kind;

  // With the opener.
  int m_rerunLayer = -1;
  int m_runCompleted = 0;
  int m_wedgeMiddleOutside = 0;
  // Why the run did not start (a value no run can use), or empty.
  CString m_refusal;
  // Trials whose values overflowed: no minimum is known over a search that dropped any.
  long m_droppedTrials = 0;

  // Display.
  int m_isEnglish = 0;
  double m_lengthFactor = 1.0, m_pressureFactor = 1.0, m_lineLoadFactor = 1.0, m_forceFactor = 1.0;
  CString m_progressText;

  // The simplified slope as the run takes it (face angle at most 89.99999 degrees).
  double m_slopeHeight = 0.0, m_slopeAngle = 0.0, m_crestWidthA = 0.0, m_crestWidthB = 0.0;
  double m_backslopeAngle = 0.0, m_surchargeLoad[3]{}, m_toeSlopeAngle = 0.0;

  // Layers and search domain.
  int m_layerCount = 0;
  double m_layerLength[100]{};
  double m_trialX1[101]{}, m_trialX2[101]{};
  int m_trialSegments[101]{};
  int m_slidingOption = 3;

  // Soils and slices of the current trial (entries by boundary or slice number).
  int m_stressModeBySoil[25]{};
  int m_sliceCount = 30;
  double m_sliceBoundaryX[101]{}, m_sliceTopY[101]{}, m_sliceBaseY[101]{};
  double m_sliceUnitWeight[101]{}, m_sliceFriction[101]{}, m_sliceCohesion[101]{};
  int m_sliceStressMode[101]{};
  double m_slicePorePressure[101]{}, m_slicePondPressure[101]{};
  double m_lastSliceExtraArea = 0.0;

  // Available tensile resistance of each layer (x mirrored once the set-up has finished).
  double m_strengthX1[100]{}, m_strengthX2[100]{}, m_strengthX3[100]{}, m_strengthX4[100]{};
  double m_strengthT1[100]{}, m_strengthT2[100]{}, m_strengthT3[100]{}, m_strengthT4[100]{};
  double m_frontStrength[100]{};
  double m_strengthCurveX[100][25]{}, m_strengthCurveT[100][25]{};

  // Seismic values and loads.
  double m_kh = 0.0, m_verticalFactor = 1.0, m_khEffective = 0.0;
  int m_seismicOnPonding = 0;
  double m_reinforcementTilt = 0.0;
  double m_crackWaterThrust = 0.0, m_crackWaterHeight = 0.0;
  double m_forceTolerance = 10.0, m_momentTolerance = 100.0;

  // The current trial's geometry.
  double m_wedge2X[3]{}, m_wedge2Y[3]{}, m_wedge3X[4]{}, m_wedge3Y[4]{};
  double m_angleToProfile[150]{};
  double m_leftAngleLimit = 1.0;
  int m_wedgeShapeRejected = 0;
  double m_rayHitX = 0.0, m_rayHitY = 0.0;
  double m_crackTopX = 0.0, m_crackTopY = 0.0, m_crackBottomX = 0.0, m_crackBottomY = 0.0;
  double m_crackTopAngle = 0.0, m_crackBottomAngle = 0.0;

  // The tensile resistance component and the solver's blocks.
  ReinforcementResistance m_resistance;
  std::unique_ptr<SpencerRunInput> m_solverRun;  // holds the layer elevations and curves
  std::unique_ptr<SpencerTrialInput> m_solverTrial;
  std::unique_ptr<SpencerContext> m_spencer;
  std::unique_ptr<SpencerOutput> m_solverOut;

 private:
  bool Simplified() const;
  // False, with m_refusal set, when the project holds a value the analysis cannot use.
  bool StartsWithUsableValues(UsableFor analysis);
  // Whether the levels (or pairs) the run searched left a factor of safety.
  bool FoundWedge() const;
  void PrepareSetUp();
  void AvailableResistance(int layer);
  void AllowableImbalances();
  void PrepareLoads(double faceWidth);
  // The search itself, for both kinds.
  void Search(int first, int end);
  void SearchLevel(int J, int level, bool toePass, bool& firstPass);
  void SearchPair(int J, int pairs);
  void TwoPartTrial(int J, int level, int k, double x, double zeta, bool toePass);
  void ThreePartTrial(int J, double xL, double yL, double xR, double yR, double zetaL,
                      double zetaR, bool pairAdmissible);
  void CopyTrialToSolver(int forceLevel);
  // Solves the current trial into the current record, its Fs marked when it is no result.
  TrialTables& SolveTrial();
  double FacingResistance(int J) const;
  void CrackWaterFor(double groundCornerX);
  void SliceWater(int n);
  void Progress(int level, bool force);
  void WriteTwoPartResults(int first, int end);
  void WriteToeWedge();
  void WriteThreePartResults(int pairs);
  void ClearThreePartResults();
  int PairCount() const;

  // Exit of a ray from (x, y) at zeta through the simplified slope (the three-part active part
  // leaves the face and the crack face by its own formulas), or through the translational
  // profile of the general geometry.
  void SimplifiedActiveExit(double x, double y, double zeta, bool threePart, double& ex,
                            double& ey);
  void GeneralActiveExit(double x1, double y1, double zeta, double& ex, double& ey);
  static void RayOnSegment(double x1, double y1, double tz, double zeta, double px0, double py0,
                           double dx, double dy, double& ex, double& ey);
  double SimplifiedTop(double x, double faceFromX, double faceFromY) const;
  bool GeneralTops(int first, int last, double zeta, bool threePart);
  // Soil properties by soil number (simplified: 0 reinforced, 1 retained, 2 foundation).
  double SoilFriction(int soil) const;
  double SoilCohesion(int soil) const;
  int SoilStressMode(int soil) const;

  // The slope's tangents, asked for at every slice boundary.
  mutable TangentMemo m_tanSlope, m_tanBackslope, m_tanToeSlope;
  std::unique_ptr<TranslationalRecords> m_records;
  long m_trialCount = 0;
  int m_bestIndex = -27;
  int m_barCount = 0;
  bool m_anyAdmissible = false, m_anyMiddleOutside = false;
  std::chrono::steady_clock::time_point m_lastProgress;
  int m_progressCountdown = 0;
};

// A wedge run of the application's project without a dialog (mode m_translationalMode, the
// re-run request rerunLayer). Returns m_runCompleted: 0 when the run was refused or has no
// result.
int RunTranslationalAnalysis(COmvikApp& app, int rerunLayer,
                             const std::function<void(const TranslationalProgress&)>& onProgress =
                                 {});
// The Kh_y search of the application's project without a dialog; true when it completed.
bool RunYieldCoefficientSearch(COmvikApp& app,
                               const std::function<void(const TranslationalProgress&)>&
                                   onProgress = {});

// The progress bars appended per level of a two-part run, chosen by the number of layers.
int TwoPartProgressBars(int layerCount);
