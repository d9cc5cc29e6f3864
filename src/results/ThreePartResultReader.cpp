/*
 * Reads the three-part result arrays of the application, with stored counts and slice numbers
 * clamped before they serve as limits or indexes.
 */
#include "results/ThreePartResultReader.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

int ThreePartResultReader::TrialsStored() const { return std::clamp(m_app.m_ds3WedgeCount, 0, TRIAL_STORE_SIZE); }

bool ThreePartResultReader::WarnsOfMapLimit() const { return m_app.m_ds3WedgeCount > WEDGE3_MAP_WARNING_COUNT; }

// Only the first TrialsStored() entries are refreshed; older values behind them remain.
void ThreePartResultReader::RefillSafetyMapCopy(COmvikApp& app) {
  const int n = ThreePartResultReader(app).TrialsStored();
  std::copy(app.m_ds3WedgeFs, app.m_ds3WedgeFs + n, app.m_ds3WedgeFsMap);
}

int ThreePartResultReader::CaseCount(bool singleWedge) const {
  const COmvikApp& a = m_app;
  if (singleWedge) return 1;
  long long n = 0;
  if (a.m_wedge3DomainKind == WEDGE3_DOMAIN_MESH)
    n = 1LL * a.m_wedge3MeshLeftNx * a.m_wedge3MeshLeftNy * a.m_wedge3MeshRightNx * a.m_wedge3MeshRightNy;
  else
    n = 1LL * a.m_wedge3LineLeftN * a.m_wedge3LineRightN;
  return static_cast<int>(std::clamp<long long>(n, 0, WEDGE3_CASES_MAX));
}

double ThreePartResultReader::RunMinimum(int rows, int* row) const {
  double low = WEDGE3_NO_MINIMUM;
  int at = -1;
  for (int k = 0; k < std::clamp(rows, 0, WEDGE3_CASES_MAX); ++k)
    if (m_app.m_ds3CaseFs[k] < low) {
      low = m_app.m_ds3CaseFs[k];
      at = k;
    }
  if (row) *row = at;
  return low;
}

bool ThreePartResultReader::IsResult(double fs) { return fs < FS_NO_RESULT; }

double ThreePartResultReader::EffectiveStress(int slice) const {
  // Slice 1 takes normal stress entry 1 and water entry 0.
  const int r = std::clamp(slice, 1, WEDGE3_SLICES);
  return m_app.m_ds3SliceNormalStress[r] - m_app.m_ds3SliceWaterPressure[r - 1];
}

double ThreePartResultReader::MaxEffectiveStress() const {
  double top = 0.0;
  for (int r = 2; r <= WEDGE3_SLICES - 1; ++r)
    if (r != 30) top = std::max(top, EffectiveStress(r));
  // The result serves as a divisor for scales, so it must not be zero; without any positive stress
  // it is 1.0.
  return top < 0.00001 ? 1.0 : top;
}
