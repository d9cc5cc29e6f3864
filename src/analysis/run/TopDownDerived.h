// Per-layer results derived from the forces a Top-Down run recorded: the tension per unit width
// along each layer (smoothed), the front pullout per unit width, the connection load To at the
// face, and Tmax with its location and circle angle. A completed run derives them itself and the
// results window derives them again on opening (the same values), so every table, chart and the
// report read the last run's values.
#pragma once

class COmvikApp;

// The results window's own copies of Tmax per layer.
struct TopDownLayerMaxima {
  int layerCount = 0;        // layers derived (0 without reinforcement)
  double tmax[101]{};        // largest tension of each layer
  double tmaxX[101]{};       // its x from the toe
  double tmaxAngle[101]{};   // m_tdPointCircleAngle at that point
  double maxTmax = 0.0;      // largest over the layers
};

// Writes m_tdPointTension, m_tdPointFrontPullout, m_tdTo, m_tdTmax, m_tdTmaxX and
// m_tdTmaxCircleAngle for the project's layers and returns the window's copies.
TopDownLayerMaxima DeriveTopDownResults(COmvikApp& app);

// The pieces, for layer rows of `points` values (exposed for the tables and the tests).
// Lifts every strict dip between two higher neighbours to their mean, five passes, in place.
void SmoothTopDownTension(double* tension, int points);
// The smallest multiple of 0.1 (summed in steps of 0.1) for which front + To >= tension at
// every point.
double TopDownConnectionLoad(const double* frontPullout, const double* tension, int points);
