/*
 * Sums the pullout resistance of a layer in equal steps, inward from its front end or outward from
 * its rear end. Each step takes the soil column, water head and strip stresses at one point and
 * turns them into the resistance of one segment. SetRun must come first, because the layer data
 * are read through its pointer. Both directions share m_pulloutSum, and the strip zones set at the
 * start of a pass are read by every step of it.
 */
#include "analysis/run/TopDownPullout.h"

#include <algorithm>
#include <cmath>

#include "analysis/run/ReinforcementResistance.h"
#include "app/OmvikApp.h"

TopDownPullout::TopDownPullout(COmvikApp& app) : m_app(app) {}

void TopDownPullout::SetRun(const TopDownLayers* layers, double verticalFactor) {
  m_layers = layers;
  m_verticalFactor = verticalFactor;
}

// At least 2 points keep the divisor W - 1 of the step length above 0, and at most 201 fit the
// columns of the pullout arrays.
int TopDownPullout::Points() const { return std::clamp(m_app.m_topDownPointsPerLayer, 2, 201); }

double TopDownPullout::StripLoadStressOnLayer(int layer, int k, double x) {
  const COmvikApp& a = m_app;
  const double d = a.m_stripDistance[k];
  const double b = a.m_stripWidth[k];
  const double q = a.m_stripPressure[k];
  double yg = 0.0;
  if (!GeneralGroundAtStrip(a, d, true, yg)) return 0.0;
  // The load spreads by half the depth z to each side. With d = 5, b = 2 and z = 4 the zone runs
  // from 2 to 8: in front of it the stress is q * 2 / 6, and at x = 3 it is q * 2 / (8 - 3) = 0.4
  // q.
  const double z = yg - m_layers->elevation[layer];
  const double right = d + b / 2.0 + z / 2.0;
  const double left = d - z / 2.0 - b / 2.0;
  m_stripSpreadRight[k] = right;
  m_stripSpreadLeft[k] = left;
  // A layer above the ground under the strip carries none of it.
  if (!(b + z > 0.0)) return 0.0;
  // At or behind the zone's rear edge the divisor would vanish: the stress spread over the
  // zone's width applies there as in front of it.
  if (x < left || !(right - x > 0.0)) return q * b / (b + z);
  return q * b / (right - x);
}

void TopDownPullout::SoilColumnAboveLayer(int layer, double x) {
  const COmvikApp& a = m_app;
  const int k = GeneralSoilColumn(a, m_layers->elevation[layer], x, m_soilTopAboveLayer);
  if (k < 0) return;  // no soil holds the layer: the last strength stays
  m_layerSoilFriction = ReducedFrictionAngleBy(a.m_soilFrictionAngle[k], a.m_tdFsPhi);
  m_layerSoilCohesion = ReducedCohesionBy(a.m_soilCohesion[k], a.m_tdFsCohesion);
}

// Clears the zones of the previous layer, then finds each strip's stress once, at the layer's
// front end; the whole pass uses that value wherever a point lies in the zone. Live strips stay at
// 0 and add no resistance.
void TopDownPullout::StripStresses(int layer, double xFront, double q[3]) {
  for (int k = 0; k < 3; ++k) {
    m_stripSpreadLeft[k] = m_stripSpreadRight[k] = 0.0;
    q[k] = 0.0;
  }
  if (m_app.m_useStripLoads != 1) return;
  for (int k = 0; k < 3; ++k)
    if (m_app.m_stripIsLiveLoad[k] == 0) q[k] = StripLoadStressOnLayer(layer, k, xFront);
}

double TopDownPullout::Increment(int layer, double x, double dx, int type, const double q[3]) {
  const COmvikApp& a = m_app;
  SoilColumnAboveLayer(layer, x);
  const double phi = m_layerSoilFriction;
  const double c = m_layerSoilCohesion;
  double u = 0.0;
  if ((a.m_waterOption == WATER_PHREATIC || a.m_waterOption == WATER_PIEZOMETRIC) &&
      (a.m_analysisStressMode == STRESS_EFFECTIVE || a.m_analysisStressMode == STRESS_MIXED))
    u = WaterHeadAboveReinforcement(a, m_layers->elevation[layer], x);

  const double* h = m_soilTopAboveLayer;
  const int soils = std::clamp(a.m_numProfileLayers, 0, 25);
  double sigma = 0.0;
  int holding = -1;
  // h holds the heights of the soil tops above the layer, so each soil counts with its thickness
  // above it. Tops at 5, 2 and -1 give thicknesses 3, 2 and 0, and the second soil is the one
  // holding the layer.
  for (int j = 0; j < soils; ++j) {
    double t = 0.0;
    if (h[j] >= 0.0) t = h[j + 1] >= 0.0 ? h[j] - h[j + 1] : h[j];
    sigma += a.m_soilUnitWeight[j] * m_verticalFactor * t;
    if (h[j] > 0.0) holding = j;
  }
  // In a total stress soil this drops both the uplift and the load of water standing above the
  // ground, since both terms below are built from u.
  if (holding >= 0 && a.m_soilStressMode[holding] == STRESS_TOTAL) u = 0.0;
  const double z = h[0];
  const double gw = a.m_waterUnitWeight * m_verticalFactor;
  // Water standing above the ground loads it.
  const double effective = sigma - gw * u + gw * std::max(u - z, 0.0);

  double strips = 0.0;
  for (int k = 0; k < 3; ++k)
    if (m_stripSpreadLeft[k] <= x && x <= m_stripSpreadRight[k]) strips += q[k];

  // A pullout factor of safety of 0 cannot divide: the layer then mobilises nothing.
  const double fs = a.m_pulloutSafetyFactor;
  if (!(fs > 0.0)) return 0.0;
  // The 2 counts both faces of the reinforcement. The same factor then scales the frictional part,
  // which grows with stress, and the cohesive part, which does not.
  const double k = 2.0 * a.m_geoScaleEffectFactor[type] * a.m_geoPulloutFactor[type] *
                   a.m_geoCoverageRatio[type] / fs;
  return (effective + strips) * k * std::tan(phi * DEGREES_TO_RADIANS) * dx + k * c * dx;
}

double TopDownPullout::FrontPulloutAlongLayer(int i, double xf, double xr, double cap,
                                              double start, int type) {
  const int w = Points();
  const double dx = m_layers->length[i] / (w - 1);
  double q[3];
  StripStresses(i, xf, q);
  m_pulloutSum = start;
  m_frontPulloutAt[i][0] = start;
  double x = xf;
  // The limit on k keeps the index inside the row even if rounding leaves x just short of xr.
  // Points not reached because the cap stopped the sum keep their earlier values.
  for (int k = 1; m_pulloutSum < cap && x < xr && k <= w - 1; ++k) {
    x += dx;
    m_pulloutSum += Increment(i, x, dx, type, q);
    m_frontPulloutAt[i][k] = m_pulloutSum;
  }
  return x;
}

double TopDownPullout::RearPulloutAlongLayer(int i, double xf, double xr, double cap, int type) {
  COmvikApp& a = m_app;
  const int w = Points();
  const double dx = m_layers->length[i] / (w - 1);
  double q[3];
  StripStresses(i, xf, q);
  double r0 = m_layers->rearPullout[i];
  // Recorded before the cap below can lower it.
  if (a.m_reinforcementChoice == REINF_SINGLE_TYPE) a.m_reinfSingleTypeRearPullout[i] = r0;
  // Starting just under the cap lets the loop take at least one step when the sum was cleared: a
  // cap of 10 with a rear resistance of 12 starts at 9.9995.
  if (cap <= r0) r0 = cap - 0.0005;
  m_pulloutSum += r0;
  m_rearPulloutAt[i][w - 1] = m_pulloutSum;
  // Starting one step behind the rear end makes the first increment fall on xr itself. For a layer
  // from 0 to 10 with 11 points, p goes from 11 to 10, and the segment from 9 to 10 is stored at
  // point 9.
  double p = xr + dx;
  for (int k = w - 2; m_pulloutSum < cap && xf < p && k >= 0; --k) {
    p -= dx;
    m_pulloutSum += Increment(i, p, dx, type, q);
    m_rearPulloutAt[i][k] = m_pulloutSum;
  }
  return p;
}
