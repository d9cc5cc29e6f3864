// The one reading of the three-part wedge result store that the results dialog, its figure and
// its tables share: how many trials are stored, how many rows the results table has, the run's
// lowest factor of safety over those rows, the stress scale of the critical wedge's slices and
// the safety map's working copy.
//
// The critical wedge has 45 slices between 46 boundaries; slice r (1..45) lies between boundary
// r - 1 (its right side) and r (its left side), its total normal stress stands at entry r and its
// water pressure at entry r - 1.
#pragma once

class COmvikApp;

constexpr int WEDGE3_SLICES = 45;
constexpr int WEDGE3_BOUNDARIES = WEDGE3_SLICES + 1;
// Room of the per-combination table (20 points in each zone at most).
constexpr int WEDGE3_CASES_MAX = 400;
// The re-run request of a single three-part wedge, exchanged with the Main Menu.
constexpr int WEDGE3_SINGLE_RERUN = 9988;
// Above this count the safety map warns that only the stored trials are drawn.
constexpr int WEDGE3_MAP_WARNING_COUNT = 119989;
// The start value of the search for the run's minimum: it stays when there are no rows.
constexpr double WEDGE3_NO_MINIMUM = 99999999.0;

class ThreePartResultReader {
 public:
  explicit ThreePartResultReader(const COmvikApp& app) : m_app(app) {}

  // Trials 0 .. TrialsStored() - 1 (the count may run past the store).
  int TrialsStored() const;
  bool WarnsOfMapLimit() const;
  static void RefillSafetyMapCopy(COmvikApp& app);

  // Rows of the results table: 1 after a single-wedge re-run, else the product of the point
  // counts of the domain in force, held to the table's room.
  int CaseCount(bool singleWedge) const;
  // The smallest factor of safety of rows 0 .. rows - 1 (the first of equal values), and its row;
  // WEDGE3_NO_MINIMUM and -1 without rows.
  double RunMinimum(int rows, int* row = nullptr) const;
  // A minimum below 1,000,000 is a result; markers and the start value are none.
  static bool IsResult(double fs);

  // The largest effective normal stress on the slice bases, slices 1 .. 45 without 1, 30 and 45;
  // 1.0 when below 0.00001.
  double MaxEffectiveStress() const;
  // Effective normal stress on the base of slice r (1..45).
  double EffectiveStress(int slice) const;

 private:
  const COmvikApp& m_app;
};
