/*
 * Derives the counts, extremes and slice stresses of a finished rotational run from the
 * application's arrays, afresh on each call and without caching. Counts that bound a loop are
 * first clamped to the table sizes or the trial store, so a counter that ran past the arrays
 * cannot push a scan out of range. The trial scans rest on LastStoredIndex, the point minima on
 * EntryCount and ExitCount, and the stress maxima on SliceCount and the per-slice functions.
 * RefillSafetyMapCopy is the one method that writes to the application.
 */
#include "analysis/run/RotationalResultReader.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

int RotationalResultReader::Counter() const { return m_app.m_rotTrialCount; }

// A counter of 10 means 7 trials, at indices 4 to 10. A counter of 120,010 means 120,007 counted
// but only 119,994 stored.
int RotationalResultReader::TrialsCounted() const { return std::max(0, Counter() - (ROT_FIRST_TRIAL_INDEX - 1)); }

int RotationalResultReader::LastStoredIndex() const {
  return std::min(Counter(), ROT_LAST_TRIAL_INDEX);
}

int RotationalResultReader::TrialsStored() const {
  return std::max(0, LastStoredIndex() - ROT_FIRST_TRIAL_INDEX + 1);
}

CString RotationalResultReader::SampleText() const {
  return " " + CString::Formatted("%d", TrialsStored()) + " out of " + CString::Formatted("%d", TrialsCounted()) +
         " analyzed circles are displayed. ";
}

double RotationalResultReader::SmallestPositiveTrialFs() const {
  double low = 1000000.0;
  const int last = std::max(0, LastStoredIndex());
  // The scan starts at slot 0, before the first trial; slots holding 0 or less are skipped.
  for (int i = 0; i <= last; ++i)
    if (m_app.m_rotTrialFs[i] > 0.0) low = std::min(low, m_app.m_rotTrialFs[i]);
  return low;
}

double RotationalResultReader::PlotTopFs() const {
  double top = -1000000.0;
  const int last = std::max(0, LastStoredIndex());
  for (int i = 0; i <= last; ++i) top = std::max(top, m_app.m_rotTrialFs[i]);
  // The result lies strictly above the largest value: 2.35 gives 3, and exactly 3 gives 4.
  return std::trunc(top) + 1.0;
}

void RotationalResultReader::RefillSafetyMapCopy(COmvikApp& app) {
  const int last = std::max(0, RotationalResultReader(app).LastStoredIndex());
  // Copies last + 1 entries; anything further along in the map copy keeps its earlier content.
  std::copy(app.m_rotTrialFs, app.m_rotTrialFs + last + 1, app.m_rotTrialFsMap);
}

int RotationalResultReader::EntryCount() const { return std::clamp(m_app.m_numStartPoints, 0, ROT_POINT_ROWS); }

bool RotationalResultReader::ExitClusters() const { return m_app.m_circleExitMode == EXIT_OTHER_POINTS; }

int RotationalResultReader::ExitCount() const {
  return std::clamp(ExitClusters() ? m_app.m_exitClusterPointCount : m_app.m_numExitPoints, 0, ROT_POINT_ROWS);
}

RotationalPointMinima RotationalResultReader::PointMinima() const {
  RotationalPointMinima m;
  // Both scans share the same low and high, so the order matters: critExit moves from 0 only if an
  // end point is as low as the lowest start point. Start values of 1.4 and 1.2 with end values of
  // 1.3 and 1.2 give index 1 for both.
  auto scan = [&m](const double* fs, int count, int& crit) {
    for (int i = 0; i < count; ++i) {
      if (fs[i] <= m.low && fs[i] < FS_NOT_FEASIBLE) {
        crit = i;
        m.low = fs[i];
      }
      if (fs[i] >= m.high && fs[i] < FS_NOT_FEASIBLE) m.high = fs[i];
    }
  };
  scan(m_app.m_rotEntryFs, EntryCount(), m.critStart);
  scan(m_app.m_rotExitFs, ExitCount(), m.critExit);
  return m;
}

int RotationalResultReader::SliceCount() const { return std::clamp(m_app.m_rotCritSliceCount, 0, ROT_SLICE_ROWS); }

int RotationalResultReader::SliceLayerCount() const {
  return std::clamp(m_app.m_numReinfLayers, 0, ROT_LAYER_ROWS);
}

// The base of a slice is b / cos(alpha) long, hence the cosine: a force of 100 on a slice 2 wide
// at 60 degrees acts on a base of 4 and gives 25. The index is not checked, so it has to stay
// below SliceCount().
double RotationalResultReader::SliceNormalStress(int i) const {
  const double b = m_app.m_rotSliceWidth[i];
  if (!(b > 0.0001)) return 0.0;
  return std::cos(m_app.m_rotSliceAlpha[i] * DEGREES_TO_RADIANS) * m_app.m_rotSliceNormalForce[i] / b;
}

double RotationalResultReader::SliceShearStress(int i) const {
  const double b = m_app.m_rotSliceWidth[i];
  if (!(b > 0.0001)) return 0.0;
  return std::cos(m_app.m_rotSliceAlpha[i] * DEGREES_TO_RADIANS) * m_app.m_rotSliceShearForce[i] / b;
}

double RotationalResultReader::MaxNormalStress() const {
  double top = 0.0;
  const int n = SliceCount();
  for (int i = 0; i < n; ++i) {
    const double b = m_app.m_rotSliceWidth[i];
    const double sigma = SliceNormalStress(i);
    // A thin slice beside a wide one carries a spike that would flatten every other arrow.
    const bool wideEnough = i == 0 ? b > 0.05 : b > 0.2 * m_app.m_rotSliceWidth[i - 1];
    // After a slice 1.0 wide, one of 0.15 is passed over, but a slice of 0.1 following that one
    // counts again, since only the left neighbour is compared.
    if (sigma > top && wideEnough) top = sigma;
  }
  return top < 0.00001 ? 10.0 : top;
}

double RotationalResultReader::MaxShearStress() const {
  double top = 0.0;
  const int n = SliceCount();
  for (int i = 0; i < n; ++i) top = std::max(top, SliceShearStress(i));
  return top;
}

int RotationalResultReader::DrawnLayerCount() const {
  if (m_app.m_reinforcementChoice == REINF_NONE) return 0;
  int n = m_app.m_numReinfLayers;
  if (m_app.m_hasLayersBelowToe == 1) n += m_app.m_numBelowToeLayers;
  // The clamp applies to the sum, so 90 layers plus 20 below the toe give 100.
  return std::clamp(n, 0, ROT_LAYER_ROWS);
}
