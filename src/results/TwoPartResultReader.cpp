/*
 * Reads the stored results of a two-part wedge run and answers the questions the result displays
 * ask: how many trials there are, the range of their factors, the state of each surface, the run's
 * minimum and the stresses. Reinforcement layers and the foundation share the same arrays, the
 * foundation having the index DS_FOUNDATION. A stored factor may be a marker instead of a result,
 * so IsMarker or HasWedge has to be asked before the value is used as a factor.
 */
#include "results/TwoPartResultReader.h"

#include <algorithm>
#include <cmath>

#include "analysis/kernel/SpencerKernel.h"
#include "analysis/run/TranslationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

int TwoPartResultReader::TrialsCounted() const { return std::max(m_app.m_dsWedgeCount, 0); }

// Bounds loops over the stored trials; the counted number may be larger than the store.
int TwoPartResultReader::TrialsStored() const { return std::clamp(m_app.m_dsWedgeCount, 0, DS_STORED_TRIALS_MAX); }

CString TwoPartResultReader::SampleText() const {
  const int n = TrialsCounted();
  if (n > TRIAL_STORE_SIZE) return " 120000 out of " + CString::Formatted("%d", n) + " analyzed wedges are displayed. ";
  return " " + CString::Formatted("%d", n) + " analyzed wedges are displayed. ";
}

// Always lies above the largest positive factor: 2.37 gives 3 and 3.0 gives 4.
double TrialFsTopOf(const double* fs, int n) {
  double top = -1000000.0;
  for (int k = 0; k < n; ++k) top = std::max(top, fs[k]);
  return std::trunc(top) + 1.0;
}

// Values up to 0.01 are not taken as factors; if none remains, the result is 1000000.
double TrialFsMinOf(const double* fs, int n) {
  double low = 1000000.0;
  for (int k = 0; k < n; ++k)
    if (fs[k] < low && fs[k] > 0.01) low = fs[k];
  return low;
}

double TwoPartResultReader::TrialFsTop() const { return TrialFsTopOf(m_app.m_dsWedgeFs, TrialsStored()); }

double TwoPartResultReader::TrialFsMin() const { return TrialFsMinOf(m_app.m_dsWedgeFs, TrialsStored()); }

// Overwrites the map's working copy with the stored factors, undoing any changes made in it;
// entries past the stored trials stay as they are.
void TwoPartResultReader::RefillSafetyMapCopy(COmvikApp& app) {
  const int n = TwoPartResultReader(app).TrialsStored();
  std::copy(app.m_dsWedgeFs, app.m_dsWedgeFs + n, app.m_dsWedgeFsMap);
}

int TwoPartResultReader::LayerCount() const {
  const COmvikApp& a = m_app;
  if (a.m_reinforcementChoice == REINF_NONE) return 0;
  int n = a.m_numReinfLayers;
  if (a.m_hasLayersBelowToe == 1) n += a.m_numBelowToeLayers;
  return std::clamp(n, 0, 100);
}

// Written as a negation so that NaN, which fails every comparison, counts as a marker too.
bool TwoPartResultReader::IsMarker(double fs) { return !(fs < FS_NO_RESULT); }

// The first match wins: a wedge with xb at x1 and zeta of 89 is reported as XB_AT_X1.
int TwoPartResultReader::Status(double fs, double xb, double x1, double x2, double zeta) {
  if (fs == FS_NOT_SOLVED) return DS_STATUS_NOT_FEASIBLE;
  if (IsMarker(fs)) return DS_STATUS_NO_WEDGE;
  if (std::fabs(xb - x1) < 1e-8) return DS_STATUS_XB_AT_X1;
  if (std::fabs(xb - x2) < 1e-8) return DS_STATUS_XB_AT_X2;
  if (zeta >= 89) return DS_STATUS_ZETA_HIGH;
  if (zeta <= 20) return DS_STATUS_ZETA_LOW;
  return DS_STATUS_WITHIN_LIMITS;
}

// An index out of range is clamped to the nearest surface here, whereas HasWedge turns it down.
int TwoPartResultReader::SurfaceStatus(int surface) const {
  const COmvikApp& a = m_app;
  const int k = std::clamp(surface, 0, DS_FOUNDATION);
  const bool simplified = a.m_geometryMode == GEOMETRY_SIMPLIFIED;
  const double x1 = simplified ? a.m_dsTrialX1[k] : a.m_dsTrialX1General[k];
  const double x2 = simplified ? a.m_dsTrialX2[k] : a.m_dsTrialX2General[k];
  return Status(a.m_dsLayerFs[k], a.m_dsLayerXb[k], x1, x2, a.m_dsLayerZeta[k]);
}

unsigned TwoPartResultReader::StatusPictureId(int status) {
  switch (status) {
    case DS_STATUS_NO_WEDGE: return 471;
    case DS_STATUS_NOT_FEASIBLE: return 472;
    case DS_STATUS_XB_AT_X1: return 469;
    case DS_STATUS_XB_AT_X2: return 470;
    case DS_STATUS_ZETA_HIGH: return 474;
    case DS_STATUS_ZETA_LOW: return 473;
    default: return 476;
  }
}

bool TwoPartResultReader::HasWedge(int surface) const {
  return surface >= 0 && surface <= DS_FOUNDATION && !IsMarker(m_app.m_dsLayerFs[surface]);
}

int TwoPartResultReader::TrialSegments(int surface) const {
  if (surface < 0 || surface > DS_FOUNDATION) return 0;
  return std::clamp(m_app.m_dsTrialSegments[surface], 0, 50);
}

// Finds the lowest factor over the foundation and the given layers first, then looks for the
// positions holding exactly that value. On a tie the later position wins, and the foundation is
// visited last.
TwoPartRunMinimum TwoPartResultReader::RunMinimum(int layerCount) const {
  const COmvikApp& a = m_app;
  TwoPartRunMinimum m;
  std::fill(std::begin(m.minFsPosition), std::end(m.minFsPosition), -1);
  const int layers = std::clamp(layerCount, 0, 100);
  double lowest = a.m_dsLayerFs[DS_FOUNDATION];
  for (int i = 0; i < layers; ++i) lowest = std::min(lowest, a.m_dsLayerFs[i]);
  auto visit = [&](int L) {
    m.minFsPosition[L] = -1;
    // Inclusive, as n segments have n + 1 positions.
    for (int k = 0; k <= TrialSegments(L); ++k) {
      const double fs = a.m_dsLayerFsAlong[L][k];
      if (fs == lowest && fs >= 0.0) {
        m.minFsLayer = L;
        m.minFsPos = k;
        m.minFsPosition[L] = k;
        m.minFsAlong = fs;
      }
      if (fs >= m.maxFsAlong && fs < FS_NOT_FEASIBLE) m.maxFsAlong = fs;
    }
  };
  for (int i = 0; i < layers; ++i) visit(i);
  visit(DS_FOUNDATION);
  return m;
}

// On the layers, a stress below 0 or above 200 counts as zero; the foundation's has no upper
// limit. Three slice indices are left out on both. The result is never zero: a negligible maximum
// becomes 1.
double TwoPartResultReader::MaxEffectiveStress(int layerCount) const {
  const COmvikApp& a = m_app;
  double top = 0.0;
  auto skipped = [](int j) { return j == 1 || j == 30 || j == 45; };
  for (int i = 0; i < std::clamp(layerCount, 0, 100); ++i)
    for (int j = 0; j < 100; ++j) {
      double s = a.m_dsSliceNormalStress[i][j] - a.m_dsSliceWaterPressure[i][j];
      if (s > 200.0 || s < 0.0) s = 0.0;
      if (!skipped(j)) top = std::max(top, s);
    }
  for (int j = 0; j < 100; ++j)
    if (!skipped(j))
      top = std::max(top, a.m_dsSliceNormalStress[DS_FOUNDATION][j] - a.m_dsSliceWaterPressure[DS_FOUNDATION][j]);
  return top < 0.00001 ? 1.0 : top;
}

// Sums trapezoids of effective stress, with X falling as the index grows. Stresses of 40 and 60
// between X = 1.2 and 1.0 give a load of 50 x 0.2 = 10 and a moment of 10 x 1.1 = 11.
BearingLoad TwoPartResultReader::ToeWedgeBearingLoad() const {
  const COmvikApp& a = m_app;
  auto s = [&](int k) { return a.m_toeWedgeNormalStress[k] - a.m_toeWedgeWaterPressure[k]; };
  const double* x = a.m_toeWedgeSliceX;
  BearingLoad b;
  for (int k = 16; k <= 29; ++k) {
    const double q = (s(k) + s(k + 1)) / 2.0 * (x[k - 1] - x[k]);
    b.load += q;
    b.moment += q * (x[k - 1] + x[k]) / 2.0;
  }
  // Without a load there is no point of action, so the eccentricity stays unset.
  if (b.load != 0.0 && std::isfinite(b.moment / b.load)) {
    b.hasEccentricity = true;
    b.eccentricity = b.moment / b.load - (x[15] - x[30]) / 2.0;
  }
  return b;
}

// Reaching the iteration limit counts as not converged, even if the last step met the tolerance.
bool TwoPartResultReader::NotConverged(int iterations) { return iterations >= spencer::kMaxIterations; }
