/*
 * Turns the results of the Top-Down run into the numbers behind its tables, charts and tension
 * map. The functions keep no state: they read the application's arrays or plain arguments, and
 * those that index by the layer or point count clamp it to the array size first.
 * LayerPulloutMinima and LayerTensionSum take the layer as given, so the caller must pass a valid
 * one.
 */
#include "results/TopDownTables.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

int PointCount(const COmvikApp& a) { return std::clamp(a.m_topDownPointsPerLayer, 0, 201); }

}  // namespace

int TopDownLayerCount(const COmvikApp& a) { return std::clamp(a.m_numReinfLayers, 0, 100); }

// For example, a strength of 100 with factors 1.25, 1.0 and 2.0, then 1.0, gives 100 / 2.5 / 1.0 =
// 40.
void ComputeLayerLtds(const COmvikApp& a, double ltds[100]) {
  for (int i = 0; i < TopDownLayerCount(a); ++i) {
    const int t = std::clamp(a.m_reinfTypeIndex[i], 0, 4);
    ltds[i] = a.m_geoUltimateStrength[t] / (a.m_geoRfInstallation[t] * a.m_geoRfDurability[t] * a.m_geoRfCreep[t]) /
              a.m_geoRfAdditional[t];
  }
}

PulloutMinima LayerPulloutMinima(const COmvikApp& a, int layer) {
  PulloutMinima m;
  for (int e = 1; e < PointCount(a); e += 2) {
    // The floor avoids a division by zero where a point carries no tension.
    const double t = std::max(a.m_tdPointTension[layer][e], 0.001);
    const double front = (a.m_tdPointFrontPullout[layer][e] + a.m_tdTo[layer]) * a.m_pulloutSafetyFactor / t;
    const double rear = a.m_tdPointRearPullout[layer][e] * a.m_pulloutSafetyFactor / t;
    if (front < m.frontFs) {
      m.frontFs = front;
      m.frontX = a.m_tdPointX[layer][e];
    }
    if (rear < m.rearFs) {
      m.rearFs = rear;
      m.rearX = a.m_tdPointX[layer][e];
    }
  }
  return m;
}

double LayerTensionSum(const COmvikApp& a, int layer) {
  // Assumes evenly spaced points; the first two are read whatever the point count is.
  const double spacing = a.m_tdPointX[layer][1] - a.m_tdPointX[layer][0];
  double sum = 0.0;
  for (int j = 0; j < PointCount(a); ++j) sum += a.m_tdPointTension[layer][j] * spacing;
  return sum;
}

// Takes the first listed scale that holds the value plus two: 18.5 becomes 20 and gives 20, while
// 19 becomes 21 and gives 25.
int DisplacementChartScale(double largest) {
  const int w = static_cast<int>(largest + 2);
  for (int c : {5, 10, 20, 25, 30, 50, 100, 150, 300, 500, 1000, 1500, 2000, 3000, 5000, 10000})
    if (c >= w) return c;
  return 100000;
}

// Here the scale must exceed the value: 20 gives 25.
int TensionChartScale(int l) {
  for (int m : {20, 25, 30, 50, 100, 150, 300, 500, 1000, 1500, 2000, 3000, 5000, 10000})
    if (m > l) return m;
  return 100000;
}

int ChartGridlineCount(int scale) {
  switch (scale) {
    case 5: return 1;
    case 10: return 2;
    case 20: return 4;
    case 25: return 5;
    case 30: case 150: case 300: case 1500: return 6;
    default: return 10;
  }
}

int ChartLayerLabelStep(int layers) {
  if (layers < 20) return 1;
  if (layers < 40) return 2;
  if (layers < 60) return 5;
  if (layers < 80) return 10;
  return 5;
}

double ChartHeightRange(const COmvikApp& a, int layers) {
  if (layers <= 0) return 0.0;
  const double toe = a.m_gridY[0][std::clamp(a.m_toeGridIndex, 0, 149)];
  const double topLayer = a.m_reinfElevation[layers - 1];
  for (int k = 0; k < 150; ++k)
    if (a.m_gridY[0][k] > toe + topLayer) return std::max(a.m_gridY[0][k] - toe, 0.0);
  // No ground above the top layer: the chart reaches the top layer.
  return std::max(topLayer, 0.0);
}

// With 12.5 kN/m in metric units the step is trunc(137.5) / 100 = 1.37. The bounds then run 18.7,
// 12.33, 10.96 and so on down to 0, the added 5 lifting the first one clear of the largest force.
// Small forces halve the steps.
void DefaultTensionClasses(double maxTmax, bool english, double bounds[11]) {
  const double p = english ? maxTmax * LINE_FORCE_FACTOR_ENGLISH : maxTmax;
  const double step = std::trunc(p * 1.1 * 10) / 100;
  const double c = p < (english ? 50.0 : 5.0) ? 0.5 : 1.0;
  bounds[0] = step * 10 * c + (english ? 50.0 : 5.0);
  for (int k = 1; k <= 10; ++k) bounds[k] = step * (10 - k) * c;
}
