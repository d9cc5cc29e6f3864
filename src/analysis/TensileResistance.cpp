// Available tensile resistance of the reinforcement layers: no more than the long-term design
// strength, and near each end no more than the pull-out resistance the soil mobilises between
// that end and the point. Computed once per run, before the circle search, in the run's frame
// (x from the toe into the slope, elevations relative to the toe).
#include <algorithm>
#include <cmath>

#include "analysis/RotationalRun.h"
#include "app/OmvikApp.h"

namespace {

constexpr double kStep = 0.01;  // the walks and profiles advance 1 cm at a time
// A walk longer than this (a layer of 100 km) ends there: coordinates that large no longer move
// by a centimetre.
constexpr long kMaxSteps = 10000000;
// Stands in for the boundaries below the last profile layer. It is so low that the deepest soil
// passes the test "lower boundary not above the layer" and so has no bottom.
constexpr double kNoBoundary = -10000000.0;
constexpr int kSlots = 150;

// Reduces the tangent, not the angle: 30 degrees with a factor of 1.5 gives atan(0.5774 / 1.5),
// about 21.05 degrees. A factor within 0.001 of 1, or not positive, leaves the angle as it is.
double ReducedFriction(const COmvikApp& a, double phi) {
  if (std::fabs(a.m_rfTanPhi - 1.0) >= 0.001 && a.m_rfTanPhi > 0.0)
    return std::atan(std::tan(phi * DEGREES_TO_RADIANS) / a.m_rfTanPhi) / DEGREES_TO_RADIANS;
  return phi;
}

double ReducedCohesion(const COmvikApp& a, double c) {
  if (std::fabs(a.m_rfCohesion - 1.0) >= 0.001 && a.m_rfCohesion > 0.0) return c / a.m_rfCohesion;
  return c;
}

}  // namespace

// The index t is a reinforcement type, not a layer. For a geosynthetic, an ultimate strength of
// 100 with full coverage, factors 1.1, 1.1 and 2.0 and an additional factor of 1.5 gives 100 /
// 2.42 / 1.5, about 27.55.
double RotationalRun::DesignStrength(int t) const {
  const COmvikApp& a = m_app;
  // A reduction factor or mat width of 0 gives no strength rather than an infinite one.
  if (a.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC) {
    const double reduction = a.m_geoRfInstallation[t] * a.m_geoRfDurability[t] * a.m_geoRfCreep[t];
    // Written as "not greater than" so that a NaN factor also ends in zero strength.
    if (!(reduction > 0.0) || !(a.m_geoRfAdditional[t] > 0.0)) return 0.0;
    return a.m_geoUltimateStrength[t] * a.m_geoCoverageRatio[t] / reduction /
           a.m_geoRfAdditional[t];
  }
  // The mat width in the divisor turns the strength of the steel area into a strength per unit
  // width of slope.
  const double divisor = a.m_metalRfYield[t] * a.m_metalMatWidth[t];
  if (!(divisor > 0.0) || !(a.m_metalRfAdditional[t] > 0.0)) return 0.0;
  return a.m_metalYieldStrength[t] * a.m_metalArea[t] * a.m_metalCoverageRatio[t] / divisor /
         a.m_metalRfAdditional[t];
}

// Besides returning the stress, this records the loaded band of the strip in m_stripBandLeft and
// m_stripBandRight. PulloutIncrement reads those edges, so they must belong to the layer being
// walked.
double RotationalRun::StripLoadStressOnLayer(int layer, int strip, double xFront, double xRear) {
  const COmvikApp& a = m_app;
  const double b = a.m_stripWidth[strip];
  const double d = a.m_stripDistance[strip];
  const double q = a.m_stripPressure[strip];
  double xc = 0.0;
  double yc = 0.0;
  if (Simplified()) {
    const double h = m_runSlopeHeight;
    const double tanOmega = std::tan(m_runBackslopeAngle * DEGREES_TO_RADIANS);
    const double ca = m_runCrestWidthA;
    const double bw = m_runCrestWidthB;
    double tanBeta = std::tan(m_runSlopeAngle * DEGREES_TO_RADIANS);
    // Keeps the division below finite for a flat slope.
    if (std::fabs(tanBeta) < 0.0000001) tanBeta = 0.0000001;
    xc = h / tanBeta + d;  // measured from the crest edge
    if (d <= ca)
      yc = h;
    else if (d <= ca + bw && bw >= 0.0001)
      yc = h + (d - ca) * tanOmega;
    else
      yc = h + bw * tanOmega;
  } else {
    const int n = std::clamp(a.m_gridPointCount, 0, kSlots);
    const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
    const double xt = a.m_gridX[t];
    const double yt = a.m_gridY[0][t];
    xc = d;
    int j = -1;
    for (int s = 0; s + 1 < n; ++s) {
      // The interval is open on the left and closed on the right, so a strip centred exactly on a
      // grid point belongs to one interval only.
      if (a.m_gridX[s] - xt < xc && xc <= a.m_gridX[s + 1] - xt) {
        j = s;
        break;
      }
    }
    if (j < 0) return 0.0;  // off the grid: no stress, the band stays as it was
    const double dx = std::max(a.m_gridX[j + 1] - a.m_gridX[j], 0.0001);
    // Interpolates the ground row and takes off the toe elevation, because layer elevations are
    // relative to the toe.
    yc = a.m_gridY[0][j] + (xc + xt - a.m_gridX[j]) * (a.m_gridY[0][j + 1] - a.m_gridY[0][j]) / dx -
         yt;
  }
  // A 2 vertical to 1 horizontal spread down to the layer.
  const double z = yc - a.m_reinfElevation[layer];
  // Half the depth is added on each side. With xc = 10, b = 2 and z = 4 the band runs from 7 to 13
  // and the stress is q * 2 / 6. If the layer starts at 8, only the 5 behind its front end carry
  // the load and the stress rises to q * 2 / 5.
  const double right = xc + b / 2.0 + z / 2.0;
  const double left = xc - b / 2.0 - z / 2.0;
  m_stripBandRight[strip] = right;
  m_stripBandLeft[strip] = left;
  // A band that has no width over the layer cannot carry the load: the divisors are floored.
  if (left <= xFront) return q * b / std::max(right - xFront, 0.0001);
  return q * b / std::max(b + z, 0.0001);
}

// Must run before any walk along a layer, since it also refreshes the band edges. With strip loads
// off the edges keep old values, but PulloutIncrement tests the same switch before it reads them.
void RotationalRun::StripStresses(int layer, double xFront, double xRear, double s[3]) {
  for (int k = 0; k < 3; ++k)
    s[k] = m_app.m_useStripLoads == 1 ? StripLoadStressOnLayer(layer, k, xFront, xRear) : 0.0;
}

// Has two ways of answering. In a simplified run the return value is the height of ground above
// the layer. In a grid run the return value is a plain 0 and the results are m_boundaryHeightAbove
// and the strength of the soil around the layer.
double RotationalRun::OverburdenAboveLayer(int layer, double x) {
  const COmvikApp& a = m_app;
  const double elevation = a.m_reinfElevation[layer];
  if (Simplified()) {
    // Layers numbered from m_numReinfLayers on are the ones appended below the toe. They can reach
    // in front of it, where the depth follows the toe slope and is floored at zero.
    const bool appended =
        layer >= std::clamp(a.m_numReinfLayers, 0, 100) && a.m_hasLayersBelowToe == 1;
    if (appended && x < 0.0)
      return -std::min(std::tan(m_runToeSlopeAngle * DEGREES_TO_RADIANS) * x + elevation, 0.0);
    double tanBeta = std::tan(m_runSlopeAngle * DEGREES_TO_RADIANS);
    // Position of the crest edge, where the face line meets the full slope height.
    const double xf = m_runSlopeHeight / (std::fabs(tanBeta) < 0.0000001 ? 0.0000001 : tanBeta);
    // In front of a face that is not vertical the face line counts, whatever x.
    if (x < xf && m_runSlopeAngle != 89.99999) return tanBeta * x - elevation;
    return SimplifiedGround(x) - elevation;
  }

  const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
  const double xt = a.m_gridX[t];
  const double yt = a.m_gridY[0][t];
  int j = 0;
  for (int s = 0; s + 1 < kSlots - 1; ++s) {
    if (a.m_gridX[s] - xt < x && x <= a.m_gridX[s + 1] - xt) {
      j = s;
      break;
    }
  }
  const double dx = std::max(a.m_gridX[j + 1] - a.m_gridX[j], 0.0001);
  // The cap of 25 leaves entry 25 for the filler value, so reading k + 1 stays inside the 26
  // entries.
  const int nb = std::clamp(a.m_numProfileLayers, 0, 25);
  for (int k = 0; k < nb; ++k) {
    const double* gy = a.m_gridY[k];
    const double y = gy[j] + (x + xt - a.m_gridX[j]) * (gy[j + 1] - gy[j]) / dx - yt;
    m_boundaryHeightAbove[k] = y - elevation;
  }
  for (int k = nb; k < 26; ++k) m_boundaryHeightAbove[k] = kNoBoundary;
  // Searches from the deepest soil upwards for the one whose top lies above the layer and whose
  // bottom does not. Its reduced strength is kept in members for PulloutIncrement.
  for (int k = nb - 1; k >= 0; --k) {
    if (m_boundaryHeightAbove[k] > 0.0 && m_boundaryHeightAbove[k + 1] <= 0.0) {
      m_layerSoilFriction = ReducedFriction(a, a.m_soilFrictionAngle[k]);
      m_layerSoilCohesion = ReducedCohesion(a, a.m_soilCohesion[k]);
      break;
    }
  }
  return 0.0;
}

// Returns a head, not a pressure: the caller multiplies by the unit weight of water. On a phreatic
// surface it is the plain vertical distance, while piezometric lines supply heads of their own.
double RotationalRun::WaterHeadAboveReinforcement(int layer, double x) {
  const COmvikApp& a = m_app;
  const double e = a.m_reinfElevation[layer];
  double head = 0.0;
  if (Simplified()) {
    double px[10];
    // The tiny growing offset separates points that share the same x, so a vertical step in the
    // water line does not divide by zero.
    for (int k = 0; k < 10; ++k) px[k] = a.m_simplePhreaticX[k] + k * 0.000001;
    const double* py = a.m_simplePhreaticY;
    // Outside the ten points the water level of the nearer end holds on.
    if (x < px[0]) {
      head = py[0] - e;
    } else if (x >= px[9]) {
      head = py[9] - e;
    } else {
      for (int k = 0; k < 9; ++k) {
        if (px[k] <= x && x < px[k + 1]) {
          head = py[k] + (x - px[k]) * (py[k + 1] - py[k]) / (px[k + 1] - px[k]) - e;
          break;
        }
      }
    }
  } else {
    // One less than the slot count, because the loop also reads point s + 1.
    const int n = std::clamp(a.m_gridPointCount, 0, kSlots - 1);
    const int lines = std::clamp(a.m_numPiezoLines, 0, 20);
    for (int s = 0; s < n; ++s) {
      // The profile arrays are mirrored against the run's frame, in x here and in elevation in the
      // lambda below, so both are negated. As s grows, xs falls, hence the reversed comparison; an
      // interval of zero width never matches, which keeps the division for f valid.
      const double xs = -a.m_profileX[s];
      const double xs1 = -a.m_profileX[s + 1];
      if (!(xs > x && x >= xs1)) continue;
      const double f = (x - xs) / (xs1 - xs);
      auto at = [&](const double* row) { return -(row[s] + f * (row[s + 1] - row[s])); };
      if (a.m_waterOption == WATER_PHREATIC) {
        head = at(a.m_profilePhreaticY) - e;
      } else if (a.m_waterOption == WATER_PIEZOMETRIC) {
        // The row after the deepest line lies far below; the head after the last one is the
        // last head again, so the head stays constant below the deepest line.
        for (int g = 0; g < lines; ++g) {
          const double yg = at(a.m_profilePiezoY[g]);
          const double yg1 = at(a.m_profilePiezoY[g + 1]);
          if (e < yg && e >= yg1) {
            const double h0 = a.m_piezoLineHead[g];
            const double h1 = a.m_piezoLineHead[std::min(g + 1, lines - 1)];
            const double meet = std::fabs(a.m_profilePiezoY[g][s] - a.m_profilePiezoY[g + 1][s]);
            // Linear in elevation between the two lines. With lines at 5 and 2, heads of 1 and 4
            // and the layer at 3, the head is 1 + 2 * 3 / 3 = 3. Lines that meet at the interval's
            // first point take the upper head.
            head = meet < 0.00001 ? h0 : h0 + (yg - e) * (h1 - h0) / (yg - yg1);
            break;
          }
        }
      }
      break;
    }
  }
  // A layer above the water has a negative distance and gets no head.
  return std::max(head, 0.0);
}

// Resistance gained over one step of kStep at x: friction on the effective vertical stress plus
// cohesion. The reach and profile walks add up or take off these increments, so a change here
// moves both the breakpoints and the curves.
double RotationalRun::PulloutIncrement(int layer, double x, int type, const double strip[3]) {
  const COmvikApp& a = m_app;
  const bool simplified = Simplified();
  double sigma = 0.0;
  double z = 0.0;
  int soilAbove = -1;
  if (simplified) {
    z = OverburdenAboveLayer(layer, x);
    sigma = a.m_reinforcedSoilUnitWeight * m_verticalFactor * z;
  } else {
    // Called for the members it fills; the height is read from them further down.
    OverburdenAboveLayer(layer, x);
    const int nb = std::clamp(a.m_numProfileLayers, 0, 25);
    // Adds each soil's thickness above the layer. Boundary heights of 3, 1 and -2 give 2 of the
    // first soil, 1 of the second and nothing below; soilAbove ends at 1, the soil the layer lies
    // in.
    for (int k = 0; k < nb; ++k) {
      const double hk = m_boundaryHeightAbove[k];
      const double hk1 = m_boundaryHeightAbove[k + 1];
      double thickness = 0.0;
      if (hk >= 0.0 && hk1 >= 0.0)
        thickness = hk - hk1;
      else if (hk >= 0.0)
        thickness = hk;
      sigma += a.m_soilUnitWeight[k] * m_verticalFactor * thickness;
      if (hk > 0.0) soilAbove = k;
    }
    z = m_boundaryHeightAbove[0];
  }

  double u = 0.0;
  if ((a.m_waterOption == WATER_PHREATIC || a.m_waterOption == WATER_PIEZOMETRIC) &&
      (a.m_analysisStressMode == STRESS_EFFECTIVE || a.m_analysisStressMode == STRESS_MIXED)) {
    u = WaterHeadAboveReinforcement(layer, x);
    // A soil analysed in total stress takes no pore pressure.
    if (!simplified && soilAbove >= 0 && a.m_soilStressMode[soilAbove] == STRESS_TOTAL) u = 0.0;
  }
  // With a stress of 60, a depth of 3, a head of 4 and a unit weight of 10, the effective stress
  // is 60 - 40 + 10 = 30, the same as with water just at the ground.
  const double gw = a.m_waterUnitWeight * m_verticalFactor;
  // Water standing above the ground loads it.
  const double effective = sigma - gw * u + gw * std::max(u - z, 0.0);

  // Strips flagged as live load are left out, so resistance is not credited to them.
  double stripSum = 0.0;
  if (a.m_useStripLoads == 1) {
    for (int k = 0; k < 3; ++k)
      if (a.m_stripIsLiveLoad[k] == 0 && m_stripBandLeft[k] <= x && x <= m_stripBandRight[k])
        stripSum += strip[k];
  }

  double phi = 0.0, c = 0.0;
  if (simplified) {
    phi = ReducedFriction(a, a.m_reinforcedSoilFrictionAngle);
    c = ReducedCohesion(a, a.m_reinforcedSoilCohesion);
  } else {
    // Set by the OverburdenAboveLayer call above, which therefore has to come first.
    phi = m_layerSoilFriction;
    c = m_layerSoilCohesion;
  }
  const double tanPhi = std::tan(phi * DEGREES_TO_RADIANS);
  // A layer at or below the toe level may have different soils on its two faces, so f then already
  // holds the sum of both faces.
  const bool atToe = simplified && a.m_reinfElevation[layer] < 0.0001;
  const bool appended =
      layer >= std::clamp(a.m_numReinfLayers, 0, 100) && a.m_hasLayersBelowToe == 1;
  double f = 0.0, cf = 0.0, alpha = 0.0, rc = 0.0;
  if (a.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC) {
    const double pf = a.m_geoPulloutFactor[type];
    if (!atToe)
      f = tanPhi * pf;
    else if (appended)
      f = 2.0 * tanPhi * pf;
    else
      f = (tanPhi +
           std::tan(ReducedFriction(a, a.m_retainedSoilFrictionAngle) * DEGREES_TO_RADIANS)) *
          pf;
    cf = pf;
    alpha = a.m_geoScaleEffectFactor[type];
    rc = a.m_geoCoverageRatio[type];
  } else {
    const double top = a.m_metalPulloutFactorTop[type];
    const double deep = a.m_metalPulloutFactorDeep[type];
    // Falls linearly from the top value at the surface to the deep value at 6 m. With 2.0 and
    // 0.675, a depth of 3 gives 1.3375.
    const double fStar = z < 6.0 ? top - (top - deep) * z / 6.0 : deep;
    f = atToe ? 2.0 * fStar : fStar;
    cf = 1.0;
    alpha = a.m_metalScaleEffectFactor[type];
    rc = a.m_metalCoverageRatio[type];
  }
  // A pull-out factor of safety of 0 cannot divide: the layer then mobilises nothing.
  const double fsPullout = a.m_pulloutSafetyFactor;
  if (!(fsPullout > 0.0)) return 0.0;
  // The 2 counts the upper and lower faces and drops to 1 where f already sums them. With alpha
  // 0.8, f 0.5, full coverage and a safety factor of 1.5, ks is 0.533, so an effective stress of
  // 60 adds 0.32 per step. Cohesion keeps its 2 in both cases.
  const double ks = (atToe ? 1.0 : 2.0) * alpha * f * rc / fsPullout;
  const double kc = 2.0 * alpha * cf * rc / fsPullout;
  return (effective + stripSum) * ks * kStep + kc * c * kStep;
}

// Returns the x where the resistance, growing from t1 at the front end, reaches the design
// strength, or a point just past the rear end if it does not. The sum stays in m_pulloutT, which
// the caller needs to tell the strength reached.
double RotationalRun::FrontPulloutReach(int layer, double xFront, double xRear, double tdes,
                                        double t1, int type) {
  double s[3];
  StripStresses(layer, xFront, xRear, s);
  m_pulloutT = t1;
  double x = xFront;
  for (long step = 0; m_pulloutT < tdes && x <= xRear && step < kMaxSteps; ++step) {
    x = x + kStep;
    m_pulloutT += PulloutIncrement(layer, x, type, s);
  }
  return x;
}

// The mirror walk from the rear end. Unlike the front walk it does not set its starting value: the
// caller must put the rear end's resistance into m_pulloutT first.
double RotationalRun::RearPulloutReach(int layer, double xFront, double xRear, double tdes,
                                       int type) {
  double s[3];
  StripStresses(layer, xFront, xRear, s);
  double x = xRear;
  for (long step = 0; m_pulloutT < tdes && x >= xFront && step < kMaxSteps; ++step) {
    m_pulloutT += PulloutIncrement(layer, x - kStep, type, s);
    x = x - kStep;
  }
  return x;
}

// Fills eleven strengths at equal spacing from x1 to x2. The sum is not capped here;
// AvailableResistance cuts it at t2.
void RotationalRun::FrontStrengthProfile(int layer, double x1, double x2, double x4, double tdes,
                                         double tstart, int type) {
  double s[3];
  StripStresses(layer, x1, x4, s);
  // x, t and the step count carry on from point to point, so the layer is walked once and the step
  // limit covers all ten points together.
  double t = tstart;
  double x = x1;
  long steps = 0;
  m_frontProfile[0] = tstart;
  for (int k = 1; k <= 10; ++k) {
    const double point = x1 + k * (x2 - x1) / 10.0;
    while (x <= point && steps++ < kMaxSteps) {
      x = x + kStep;
      t += PulloutIncrement(layer, x, type, s);
    }
    m_frontProfile[k] = t;
  }
}

// Starts at the strength t3 and takes increments off towards the rear end. The values can drop
// below zero; BuildResistanceCurves floors them.
void RotationalRun::RearStrengthProfile(int layer, double x1, double x3, double x4, double t3,
                                        int type) {
  double s[3];
  StripStresses(layer, x1, x4, s);
  double t = t3;
  double x = x3;
  long steps = 0;
  m_rearProfile[0] = t3;
  for (int k = 1; k <= 10; ++k) {
    const double point = x3 + k * (x4 - x3) / 10.0;
    while (x <= point && steps++ < kMaxSteps) {
      x = x + kStep;
      t -= PulloutIncrement(layer, x, type, s);
    }
    m_rearProfile[k] = t;
  }
}

// Describes layer i by four breakpoints: strength rises from (x1, t1) to (x2, t2), holds to (x3,
// t3) and falls to (x4, t4). The layer's length must already be known.
void RotationalRun::AvailableResistance(int i) {
  COmvikApp& a = m_app;
  const int type = std::clamp(a.m_reinfTypeIndex[i], 0, 4);
  m_pulloutT = 0.0;
  const double tdes = DesignStrength(type);
  // The front end starts with a share of the design strength: 40 percent of 50 is 20.
  double t1 = a.m_reinfFrontPercent[i] / 100.0 * tdes;
  const double x1 = Simplified() ? a.m_reinfFrontXSimple[i] : a.m_reinfFrontX[i];
  const double x4 = x1 + m_layerLength[i];

  double x2 = FrontPulloutReach(i, x1, x4, tdes, t1, type);
  // If the walk used up the whole layer, the strength is what it had gathered by then, not the
  // design strength.
  double t2 = x4 <= x2 ? m_pulloutT : tdes;

  double tr = 0.0;
  if (a.m_reinforcementChoice == REINF_SINGLE_TYPE) {
    a.m_reinfSingleTypeRearPullout[i] = a.m_rearPulloutResistance;
    tr = a.m_reinfSingleTypeRearPullout[i];
  } else if (a.m_reinforcementChoice == REINF_MULTIPLE_TYPES) {
    tr = a.m_reinfTableRearPullout[i];
  }
  // Keeps the rear resistance just under the design strength, so that the rear walk takes at least
  // one step.
  if ((a.m_reinforcementChoice == REINF_SINGLE_TYPE ||
       a.m_reinforcementChoice == REINF_MULTIPLE_TYPES) &&
      tdes <= tr)
    tr = tdes - 0.0005;
  m_rearPullout = tr;
  // Seeds RearPulloutReach, which continues from this value.
  m_pulloutT = tr;
  double t4 = tr;

  double x3 = RearPulloutReach(i, x1, x4, tdes, type);
  double t3 = x3 <= x1 ? m_pulloutT : tdes;

  // The resistance gathered from the rear over the whole layer is no more than the front end
  // offers, so the rear ramp governs everywhere. The front part shrinks to a point at x1, and the
  // crossing below is skipped.
  if (m_pulloutT <= t1) {
    t1 = t2 = t3 = m_pulloutT;
    x2 = x3 = x1;
  }
  if (x3 < x2 && t1 < m_pulloutT) {
    // The front and rear ramps cross below the design strength: both end at the crossing.
    const double trCut = std::min(tr, t2);
    if (t2 < tr) t4 = t2;
    const double ra = std::max(x2 - x1, 0.00001);
    const double rr = std::max(x4 - x3, 0.00001);
    const double sf = std::max(t2 - t1, 0.0001);
    const double sr = t3 - tr;
    const double divisor = sr * ra + rr * sf;
    if (divisor != 0.0) {
      // Crossing of the two straight ramps. A front ramp from (0, 10) to (5, 50) and a rear ramp
      // from (2, 50) to (6, 0) give xs = 1300 / 410, about 3.17, and ts about 35.4 on both lines.
      const double xs = (trCut * ra * rr + sf * x1 * rr + sr * x4 * ra - t1 * ra * rr) / divisor;
      const double ts = sf * xs / ra - sf * x1 / ra + t1;
      x2 = x3 = xs;
      t2 = t3 = ts;
    }
  }

  // The profiles follow the final breakpoints, so they come after the crossing. The rear curve
  // goes to m_reinfStrengthProfile and the front curve to m_reinfStrengthProfile2.
  RearStrengthProfile(i, x1, x3, x4, t3, type);
  std::copy(m_rearProfile, m_rearProfile + 11, a.m_reinfStrengthProfile[i]);
  FrontStrengthProfile(i, x1, x2, x4, tdes, std::min(t1, t2), type);
  // The walk can overshoot by a step, or climb above a crossing that lies below the design
  // strength.
  for (double& v : m_frontProfile) v = std::min(v, t2);
  std::copy(m_frontProfile, m_frontProfile + 11, a.m_reinfStrengthProfile2[i]);

  // Positions sit in the even rows and strengths in the odd ones; BuildResistanceCurves relies on
  // this order.
  const double values[8] = {x1, t1, x2, t2, x3, t3, x4, t4};
  for (int k = 0; k < 8; ++k) m_tavail[k][i] = values[k];
  a.m_tavailX1[i] = x1;
  a.m_tavailT1[i] = t1;
  a.m_tavailX2[i] = x2;
  a.m_tavailT2[i] = t2;
  a.m_tavailX3[i] = x3;
  a.m_tavailT3[i] = t3;
  a.m_tavailX4[i] = x4;
  a.m_tavailT4[i] = t4;
}

// The 22-point curves of every layer in the kernel frame, and the breakpoints turned with them.
void RotationalRun::BuildResistanceCurves() {
  const COmvikApp& a = m_app;
  RotationalKernelInput& k = *m_kernelInput;
  // Cleared in full, so a run with fewer layers leaves nothing behind from a longer one.
  for (auto* row : {&k.tavailCurveX, &k.tavailCurveT})
    for (auto& r : *row) std::fill(r, r + rotk::kMaxLayers, 0.0);
  double* kernelBreaks[8] = {k.tavailX1, k.tavailT1, k.tavailX2, k.tavailT2,
                             k.tavailX3, k.tavailT3, k.tavailX4, k.tavailT4};
  for (double* b : kernelBreaks) std::fill(b, b + rotk::kMaxLayers, 0.0);
  k.tavailPointCount = 4;
  for (int i = 0; i < m_layerCount; ++i) {
    const double x1 = m_tavail[0][i], x2 = m_tavail[2][i];
    const double x3 = m_tavail[4][i], x4 = m_tavail[6][i];
    double px[22], pt[22];
    for (int p = 0; p <= 10; ++p) {
      // Must use the same spacing as FrontStrengthProfile, or strengths would land on the wrong
      // positions.
      px[p] = x1 + p * (x2 - x1) / 10.0;
      pt[p] = a.m_reinfStrengthProfile2[i][p];
    }
    px[11] = x3;
    pt[11] = a.m_reinfStrengthProfile[i][0];
    for (int p = 12; p < 22; ++p) {
      // Points 11 to 21 cover the rear part: p = 16 lies halfway from x3 to x4 and takes profile
      // entry 5.
      px[p] = x3 + (p - 11) * (x4 - x3) / 10.0;
      pt[p] = a.m_reinfStrengthProfile[i][p - 11];
    }
    for (int p = 0; p < 22; ++p) {
      // The kernel's x runs the opposite way, so the points descend in x from front to rear.
      // LayerForce looks for neighbours in that order.
      k.tavailCurveX[p][i] = -px[p];
      k.tavailCurveT[p][i] = std::max(pt[p], 0.0);
    }
    // Only the even rows are positions and change sign; strengths are copied as they are.
    for (int b = 0; b < 8; ++b) kernelBreaks[b][i] = b % 2 == 0 ? -m_tavail[b][i] : m_tavail[b][i];
  }
}
