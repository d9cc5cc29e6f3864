// The one reading of the rotational result store that every results display and table uses, so
// that counts and index ranges agree everywhere: which trial indices hold circles, how many trials
// the run counted and how many it kept, how many start points, end points, slices and layers the
// tables list, the per-point minima behind the re-run hints and the stresses on the slice bases.
//
// The run counts trials from 3 and keeps trial k at index k while the index stays below 119,998,
// so the stored trials are the indices 4 .. min(counter, 119,997); the counter itself may run past
// the store, and the number of trials counted is the counter less 3.
#pragma once

#include "CString.h"

class COmvikApp;

// Rows of the per-point tables (each array has 51 entries; a table lists at most 50 rows).
constexpr int ROT_POINT_ROWS = 50;
constexpr int ROT_SLICE_ROWS = 130;
constexpr int ROT_LAYER_ROWS = 100;
constexpr int ROT_FIRST_TRIAL_INDEX = 4;
constexpr int ROT_LAST_TRIAL_INDEX = 119997;

// The start point and end point of the lowest per-point minimum, and the lowest and highest of
// those minima (results only; ties go to the later point).
struct RotationalPointMinima {
  double low = 100000.0;
  double high = -1000.0;
  int critStart = 0;
  int critExit = 0;
};

class RotationalResultReader {
 public:
  explicit RotationalResultReader(const COmvikApp& app) : m_app(app) {}

  // --- Trial circles.
  int Counter() const;            // the run's counter as stored (may exceed the store)
  int TrialsCounted() const;      // counter - 3, never below 0
  int LastStoredIndex() const;    // below ROT_FIRST_TRIAL_INDEX when nothing is stored
  int TrialsStored() const;       // trials at ROT_FIRST_TRIAL_INDEX .. LastStoredIndex()
  bool TrialsBeyondStore() const { return TrialsCounted() > TrialsStored(); }
  // " N out of M analyzed circles are displayed. ", N the trials kept, M the trials counted.
  CString SampleText() const;
  // Smallest positive trial factor of safety (1000000 when none) and the largest one truncated,
  // plus 1, over the stored indices and the empty ones before them (so never below 1).
  double SmallestPositiveTrialFs() const;
  double PlotTopFs() const;
  // Copies the trial factors of safety into the safety map's working copy, over the same indices.
  static void RefillSafetyMapCopy(COmvikApp& app);

  // --- Start and end points.
  int EntryCount() const;   // m_numStartPoints within 0 .. 50
  int ExitCount() const;    // m_numExitPoints, or the cluster points in the cluster exit mode
  bool ExitClusters() const;
  RotationalPointMinima PointMinima() const;

  // --- The critical circle.
  int SliceCount() const;           // within 0 .. 130
  int SliceLayerCount() const;      // layers at or above the toe listed with the slices, 0 .. 100
  // Normal stress N cos(alpha) / b and shear stress Sm cos(alpha) / b on the base of slice i; 0
  // for a slice no wider than 0.0001.
  double SliceNormalStress(int i) const;
  double SliceShearStress(int i) const;
  // The largest normal stress of a slice wide enough to set the scale (the first slice wider than
  // 0.05, a later one wider than a fifth of its left neighbour), 10 when below 0.00001; the
  // largest shear stress of all slices, from 0.
  double MaxNormalStress() const;
  double MaxShearStress() const;

  // --- Reinforcement drawn with the results: the layers above the toe and, when the project has
  // them, the layers below it; none without reinforcement; never more than 100.
  int DrawnLayerCount() const;

 private:
  const COmvikApp& m_app;
};
