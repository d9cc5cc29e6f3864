/*
 * Turns the point forces of a Top-Down run into tension per unit width, then takes each layer's
 * connection load and peak tension from it. The order of steps matters: the dips are smoothed
 * before the connection load is found, and the connection load is found before the point at the
 * face takes over its neighbour's tension.
 */
#include "analysis/run/TopDownDerived.h"

#include <algorithm>

#include "app/OmvikApp.h"

namespace {
constexpr int kLayerRows = 101;
constexpr int kPointSlots = 201;
}  // namespace

void SmoothTopDownTension(double* t, int points) {
  // Working in place lets a lifted point count as the left neighbour of the next one within the
  // same pass. The values 4, 1, 3 become 4, 3.5, 3.
  for (int pass = 0; pass < 5; ++pass)
    for (int s = 0; s + 2 < points; ++s)
      if (t[s + 1] < t[s] && t[s + 1] < t[s + 2]) t[s + 1] = (t[s] + t[s + 2]) / 2.0;
}

double TopDownConnectionLoad(const double* front, const double* tension, int points) {
  double to = 0.0;
  // Each raise starts the check again from the first point, and the loop ends when one full pass
  // needs no raise. A front value of 1.0 against a tension of 1.25 takes three raises and gives
  // about 0.3.
  for (int j = 0; j < points;) {
    if (front[j] + to < tension[j]) {
      to += 0.1;
      j = 0;
    } else {
      ++j;
    }
  }
  return to;
}

TopDownLayerMaxima DeriveTopDownResults(COmvikApp& a) {
  TopDownLayerMaxima m;
  const int layers = std::clamp(a.m_numReinfLayers, 0, 100);
  const int n = std::clamp(a.m_topDownPointsPerLayer, 0, kPointSlots);
  std::fill(a.m_tdTo, a.m_tdTo + kLayerRows, 0.0);
  for (int i = 0; i < layers; ++i) {
    const double rc = a.m_geoCoverageRatio[std::clamp(a.m_reinfTypeIndex[i], 0, 4)];
    double* t = a.m_tdPointTension[i];
    double* front = a.m_tdPointFrontPullout[i];
    for (int j = 0; j < n; ++j) {
      // A coverage ratio not above 0 covers nothing: no per-width values rather than infinite.
      t[j] = rc > 0.0 ? a.m_tdPointForce[i][j] / rc : 0.0;
      front[j] = rc > 0.0 ? a.m_tdPointFrontPulloutRaw[i][j] / rc : 0.0;
    }
    SmoothTopDownTension(t, n);
    a.m_tdTo[i] = TopDownConnectionLoad(front, t, n);
  }
  m.layerCount = a.m_reinforcementChoice == REINF_NONE ? 0 : layers;
  for (int i = 0; i < m.layerCount; ++i) {
    double* t = a.m_tdPointTension[i];
    // The peak search and the stored tension both see this replaced value; m_tdTo was already
    // found from the smoothed one.
    if (n > 1) t[0] = t[1];
    for (int j = 0; j < n; ++j) {
      if (t[j] >= m.tmax[i]) {  // ties go to the later point
        m.tmax[i] = t[j];
        m.tmaxX[i] = a.m_tdPointX[i][j];
        m.tmaxAngle[i] = a.m_tdPointCircleAngle[i][j];
      }
    }
    a.m_tdTmax[i] = m.tmax[i];
    a.m_tdTmaxX[i] = m.tmaxX[i];
    a.m_tdTmaxCircleAngle[i] = m.tmaxAngle[i];
    if (m.tmax[i] > m.maxTmax) m.maxTmax = m.tmax[i];
  }
  return m;
}
