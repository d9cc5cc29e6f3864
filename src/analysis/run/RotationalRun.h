// The rotational run: prepares the kernel input from the project, computes the available tensile
// resistance of every reinforcement layer, tries every combination of entry point, exit point
// and exit angle, and leaves what it found in the rotational result store of the application.
//
// Frame. Lengths in m from the toe: x into the slope, y up (the simplified toe is the origin;
// the general geometry subtracts the toe's grid point). The kernel receives everything turned
// 180 degrees about the toe (x and y negated). Angles are stored in degrees and converted with
// DEGREES_TO_RADIANS.
//
// The run is synchronous; the caller may ask to be called back after each entry point (progress
// text) and regularly while circles are evaluated (to keep a window painted).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "CString.h"
#include "analysis/run/ReinforcementResistance.h"
#include "analysis/kernel/RotationalKernel.h"
#include "analysis/run/RotationalResultStore.h"

class COmvikApp;

class RotationalRun {
 public:
  explicit RotationalRun(COmvikApp& app);
  ~RotationalRun();
  RotationalRun(const RotationalRun&) = delete;
  RotationalRun& operator=(const RotationalRun&) = delete;

  // What the run dialog takes when it opens: unit factors, the simplified geometry (face angle
  // capped at 89.99999 degrees) and the layer lengths; clears the depths and breakpoints.
  void TakeProjectValues();

  // The whole analysis (driver), ending with the search.
  void RunRotationalAnalysis();
  // The circle search over entry points, exit points and exit angles.
  void RunRotationalSearch();
  // The circle through the entry and exit points on the ground whose radius at the exit point
  // makes theta (degrees) with the vertical: sets m_circleEntryY, m_circleExitY, m_circleXc,
  // m_circleYc, m_circleRadius.
  void BuildTrialCircle(double entryX, double exitX, double theta);
  // Ground elevation of the general geometry at an absolute abscissa of the common grid.
  double GroundElevationAt(double x) const;

  // Available tensile resistance (one layer at a time; type = 0-based reinforcement type),
  // through the resistance component the run owns.
  double FrontPulloutReach(int layer, double xFront, double xRear, double tdes, double t1,
                           int type);
  double RearPulloutReach(int layer, double xFront, double xRear, double tdes, int type);
  double StripLoadStressOnLayer(int layer, int strip, double xFront, double xRear);
  double OverburdenAboveLayer(int layer, double x);
  // Pressure head of the water at the layer at x, m, never negative.
  double WaterHeadAboveReinforcement(int layer, double x);

  // Facing units above the level of the first exit point (m_exitFromX): their weight, and
  // whether the level lies within the facing. The driver calls it once the limits are known.
  void PrepareFacing();
  // Moments of the facing units' horizontal resistance about the current circle's centre; also
  // writes the resistance to m_tdFacingRh[0].
  void FacingTerms(double& blockOnBlock, double& blockOnFoundation);

  // Callbacks: after each entry point with the progress row, and at least every 50 ms while
  // the search works.
  std::function<void(const CString&)> m_onProgress;
  std::function<void()> m_onPump;

  COmvikApp& m_app;
  // 1 once a search found a critical circle, a factor of safety below FS_NO_RESULT, and dropped
  // no circle.
  int m_runCompleted = 0;
  // Why the run did not start (a value no run can use), or empty.
  CString m_refusal;
  // Circles whose values overflowed: no minimum is known over a search that dropped any.
  long m_droppedTrials = 0;
  // Circles the last search handed to the kernel.
  long m_kernelEvaluations = 0;

  // Display values.
  int m_isEnglish = 0;
  double m_lengthFactor = 1.0, m_pressureFactor = 1.0, m_lineLoadFactor = 1.0, m_forceFactor = 1.0;
  double m_runSlopeHeight = 0.0, m_runSlopeAngle = 0.0;
  double m_runCrestWidthA = 0.0, m_runCrestWidthB = 0.0, m_runBackslopeAngle = 0.0;
  double m_runSurchargeLoad[3]{};
  double m_runToeSlopeAngle = 0.0;
  double m_layerLength[100]{};

  // The trial circle being evaluated.
  double m_circleXc = 0.0, m_circleYc = 0.0, m_circleRadius = 0.0;
  double m_circleEntryY = 0.0, m_circleExitY = 0.0;
  // Search limits.
  double m_entryFromX = 0.0, m_entryToX = 0.0, m_exitFromX = 0.0, m_exitToX = 0.0;

  // Seismic values of the run.
  double m_seismicAcceleration = 0.0;
  double m_verticalFactor = 1.0;
  double m_seismicKh = 0.0;
  int m_seismicOnPonding = 0;
  // Reinforcement layers of this run (below-toe layers appended), never above 100.
  int m_layerCount = 0;
  double m_layerDepth[100]{};

  // The tensile resistance of the layers and its working values.
  ReinforcementResistance m_resistance;

  // The kernel's input block, working storage and outputs (two of each: the search evaluates
  // its circles two at a time), and the store the search fills.
  std::unique_ptr<RotationalKernelInput> m_kernelInput;
  std::unique_ptr<RotationalKernelContext> m_kernelContext[2];
  std::unique_ptr<RotationalKernelOutput> m_kernelOutput[2];
  RotationalResultStore m_store;

  CString m_progressText;

 private:
  bool Simplified() const;
  double SimplifiedGround(double x) const;
  double GeneralGround(double x, bool entry) const;
  void PrepareResistance();
  void AvailableResistance(int layer);
  void BuildResistanceCurves();
  void PrepareKernelInput(double crestOffset);

  // An exit angle in degrees with its cosine, sine and tangent.
  struct ExitAngle {
    double theta, cos, sin, tan;
  };
  static ExitAngle ExitAngleOf(double theta);
  void BuildTrialCircle(double entryX, double exitX, const ExitAngle& angle);
  // The k-th exit angle of the walk down from the loop start, theta; kept from one pair of entry
  // and exit points to the next.
  const ExitAngle& ExitAngleAt(size_t k, double theta);
  // Builds and checks a circle; one that the kernel is to evaluate waits until a second one
  // joins it.
  void EvaluateTrialCircle(int entry, int exit, double entryX, double exitX, const ExitAngle& angle);
  // Evaluates the waiting circles and records them in the order they were built.
  void EvaluatePending();
  void Pump();

  // Breakpoints of each layer (x positive into the slope until the curves are built).
  double m_tavail[8][100]{};
  // Facing: the level's weight of units and whether the first exit point lies within it.
  bool m_facingWithin = false;
  double m_facingWeight = 0.0;
  // Ground elevations of the last entry and exit points asked for.
  double m_lastEntryX = 0.0, m_lastEntryY = 0.0, m_lastExitX = 0.0, m_lastExitY = 0.0;
  bool m_haveLastEntry = false, m_haveLastExit = false;
  std::chrono::steady_clock::time_point m_lastPump;
  int m_pumpCountdown = 0;
  // Constants of the search and its circles waiting for the kernel.
  double m_crackWater = 0.0, m_crackThrust = 0.0;
  // Whether a crack with water begins no farther from the toe than the current entry point.
  bool m_crackWithinEntry = false;
  std::vector<ExitAngle> m_exitAngles;
  ExitAngle m_exitAngleBeyond{};
  struct PendingCircle {
    int entry = 0, exit = 0;
    double theta = 0.0, xc = 0.0, yc = 0.0, r = 0.0, exitX = 0.0;
    RotationalTrialCircle circle;
  };
  PendingCircle m_pending[2];
  int m_pendingCount = 0;
};

// The analysis profile, water and soil inputs of a circle kernel from the project: unit weights
// times the vertical factor fv, friction and cohesion reduced by the two factors (each only when
// it differs from 1 by 0.001 or more).
void FillKernelProfile(const COmvikApp& app, double fv, double tanPhiFactor, double cohesionFactor,
                       RotationalKernelInput& k);

// How the rotational run reads the slope for the tensile resistance.
ResistanceRules RotationalResistanceRules();

// Runs the whole rotational analysis of the application's project without a dialog. Returns
// true when the search found a critical circle (the result store is filled either way).
bool RunRotationalAnalysis(COmvikApp& app,
                           const std::function<void(const CString&)>& onProgress = {},
                           const std::function<void()>& onPump = {});

// The progress piece appended after each entry point, chosen by the number of entry points.
CString RotationalProgressPiece(int entryCount);
