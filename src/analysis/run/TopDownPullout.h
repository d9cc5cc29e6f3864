// Pullout resistance along the reinforcement layers of a Top-Down run, at the W points of each
// layer (W = m_topDownPointsPerLayer): what the part of the layer in front of a point can
// mobilise (front), and what the part behind it can, with the rear end's own resistance Tr-o
// (rear). Each accumulation step adds the resistance of one segment of the layer, evaluated at
// the segment's end farther into the slope.
//
// Frame: x from the toe into the slope, elevations relative to the toe. General geometry only.
#pragma once

class COmvikApp;

// The reinforcement layers of one Top-Down run: those above the toe (the ones the search solves),
// then those below it. The run's own copy: the project's layout is never extended.
struct TopDownLayers {
  int count = 0;      // all layers handed to the kernel
  int aboveToe = 0;   // the layers above the toe, searched from the top down
  double elevation[100]{};   // m relative to the toe, as the layout gives it
  double frontX[100]{};      // from the toe
  double length[100]{};
  int type[100]{};           // 0-based reinforcement type
  int frontPercent[100]{};
  double rearPullout[100]{};  // Tr-o at the rear end, kN/m
};

class TopDownPullout {
 public:
  explicit TopDownPullout(COmvikApp& app);

  // The run's layers and its vertical seismic factor (multiplies every unit weight).
  void SetRun(const TopDownLayers* layers, double verticalFactor);

  // Fills m_frontPulloutAt[layer][0 .. W-1], starting from m_pulloutSum = start; stops early
  // only when the sum reaches cap. Returns the position reached.
  double FrontPulloutAlongLayer(int layer, double xFront, double xRear, double cap, double start,
                                int type);
  // Fills m_rearPulloutAt[layer][W-1 .. 0] from the rear end's resistance, adding to
  // m_pulloutSum (the caller clears it). Returns the position reached.
  double RearPulloutAlongLayer(int layer, double xFront, double xRear, double cap, int type);
  // The soil tops above the layer at x and the reduced strength of the soil that holds it.
  void SoilColumnAboveLayer(int layer, double x);
  // Vertical stress of one strip load at the layer's level at x; sets the strip's spread zone.
  double StripLoadStressOnLayer(int layer, int strip, double x);

  double m_frontPulloutAt[100][201]{};
  double m_rearPulloutAt[100][201]{};
  double m_pulloutSum = 0.0;
  double m_soilTopAboveLayer[26]{};
  double m_layerSoilFriction = 0.0;  // degrees, reduced
  double m_layerSoilCohesion = 0.0;  // reduced
  double m_stripSpreadRight[3]{};
  double m_stripSpreadLeft[3]{};

 private:
  int Points() const;
  void StripStresses(int layer, double xFront, double q[3]);
  // Resistance of one segment of length dx whose far end is at x.
  double Increment(int layer, double x, double dx, int type, const double q[3]);

  COmvikApp& m_app;
  const TopDownLayers* m_layers = nullptr;
  double m_verticalFactor = 1.0;
};
