// The one reading of the two-part (translational) result store that the results dialog, its
// picture, its tables and the report share, so that counts and index ranges agree everywhere:
// which trial wedges are stored and how many were counted, the trial Fs range of the safety map,
// which surfaces hold a result, the run's lowest factor of safety along the layers, the stress
// scale and the implied bearing load of the wedge at toe elevation.
//
// The run counts every trial and keeps trial k at index k - 1 while the count stays below
// 119,999, so at most 119,998 trials are stored; the count itself may run past the store.
// Surfaces: 0..99 a reinforcement layer, 100 the foundation interface at toe level.
#pragma once

#include "CString.h"

class COmvikApp;

constexpr int DS_FOUNDATION = 100;
constexpr int DS_STORED_TRIALS_MAX = 119998;
// Above this count the safety map warns that only the stored trials are drawn.
constexpr int DS_MAP_WARNING_COUNT = 119989;
// Boundaries of the critical wedge of a two-part run (30 slices).
constexpr int DS_SLICE_BOUNDARIES = 31;

// Status codes of a surface's critical wedge, in the order they are tested.
constexpr int DS_STATUS_WITHIN_LIMITS = 0;
constexpr int DS_STATUS_XB_AT_X1 = 20;
constexpr int DS_STATUS_XB_AT_X2 = 25;
constexpr int DS_STATUS_ZETA_HIGH = 30;
constexpr int DS_STATUS_ZETA_LOW = 35;
constexpr int DS_STATUS_NO_WEDGE = 90;
// No trial of the surface was admissible (each crossed the exclusion zone or had no valid
// shape), so none was solved: there is no wedge, and no solver failed.
constexpr int DS_STATUS_NOT_FEASIBLE = 91;

// The lowest factor of safety of the run as found along the layers (Fs distributions).
struct TwoPartRunMinimum {
  double minFsAlong = 1000000.0;
  double maxFsAlong = -1000.0;
  int minFsLayer = -1;
  int minFsPos = -1;
  int minFsPosition[101] = {};  // per surface, the position of the minimum, else -1
};

// The implied bearing load of the wedge at toe elevation: the resultant P of the effective
// normal stress over the footing (slices 16..29), its moment M about the origin and the
// eccentricity of P from the footing's centre line; no eccentricity without a load.
struct BearingLoad {
  double load = 0.0;
  double moment = 0.0;
  bool hasEccentricity = false;
  double eccentricity = 0.0;
};

// The trial range of a safety map over the first n stored factors of safety: the largest
// truncated, plus 1 (markers take part), and the smallest above 0.01; -999999 and 1000000 without
// trials.
double TrialFsTopOf(const double* fs, int n);
double TrialFsMinOf(const double* fs, int n);

class TwoPartResultReader {
 public:
  explicit TwoPartResultReader(const COmvikApp& app) : m_app(app) {}

  // --- Trial wedges.
  int TrialsCounted() const;  // the run's count, never below 0
  int TrialsStored() const;   // indices 0 .. TrialsStored() - 1
  bool WarnsOfMapLimit() const { return TrialsCounted() > DS_MAP_WARNING_COUNT; }
  // " N analyzed wedges are displayed. ", or " 120000 out of N ..." when the count exceeds 120000.
  CString SampleText() const;
  // The largest stored trial Fs truncated, plus 1 (markers take part), and the smallest above
  // 0.01; -999999 and 1000000 without trials.
  double TrialFsTop() const;
  double TrialFsMin() const;
  // Copies the stored trials' factors of safety into the safety map's working copy.
  static void RefillSafetyMapCopy(COmvikApp& app);

  // --- Surfaces.
  // Reinforcement layers shown: above the toe plus those below it, 0 without reinforcement.
  int LayerCount() const;
  static bool IsMarker(double fs);  // 1,000,000 or more
  // --- The STATUS of a surface's critical wedge: one decision for the screen's tables and the
  // printed report, so that a row says the same on both.
  static int Status(double fs, double xb, double x1, double x2, double zeta);
  // Of surface 0..100, with the search limits of the project's geometry.
  int SurfaceStatus(int surface) const;
  // The STATUS picture of a status, whose words StatusPictureText gives.
  static unsigned StatusPictureId(int status);
  // A surface 0..100 whose critical wedge was solved.
  bool HasWedge(int surface) const;
  // Trial positions 0 .. N of a surface, N clamped to the 51 entries of the Fs distribution.
  int TrialSegments(int surface) const;
  TwoPartRunMinimum RunMinimum(int layerCount) const;
  // The largest effective normal stress on the slice bases: 0..200 kPa on the layers, any value on
  // the foundation interface, never at boundaries 1, 30 and 45; 1.0 when below 0.00001.
  double MaxEffectiveStress(int layerCount) const;
  BearingLoad ToeWedgeBearingLoad() const;
  // The solver stopped at its own iteration limit.
  static bool NotConverged(int iterations);

 private:
  const COmvikApp& m_app;
};
