/*
 * Computes, for one layer at a time, the tension available along its length as four breakpoints
 * and two 11-point profiles. Compute seeds m_pulloutAccumulator, walks inward from the front end
 * and then from the rear end until the long-term strength is reached, and joins the two ramps
 * where they cross first. Both the walks and the profiles sum PulloutIncrement, which turns
 * overburden, water and strip stress into resistance per centimetre. The increment reads members
 * that other calls fill: StripStresses sets the strip zones before a walk, and
 * GroundAboveLayerPoint sets the soil heights and strengths at each point. SetRun has to come
 * before Compute, because the layer lengths start as a null pointer.
 */
#include "analysis/run/ReinforcementResistance.h"

#include <algorithm>
#include <cmath>

#include "app/OmvikApp.h"

namespace {

constexpr double kStep = 0.01;  // the walks and profiles advance 1 cm at a time
// A walk longer than this (a layer of 100 km) ends there: coordinates that large no longer move
// by a centimetre.
constexpr long kMaxSteps = 10000000;
// Fills the slots after the last soil, so the deepest soil has no bottom as far as the height
// comparisons go.
constexpr double kNoBoundary = -10000000.0;
constexpr int kSlots = 150;
// GroundAboveLayerPoint recognises a vertical face by exact equality with this value, so the cap
// applied to the slope's face angle has to use the same number.
constexpr double kMaxFaceAngle = 89.99999;

// Keeps a division by the tangent finite for a flat face: at 0 degrees and a height of 5 the crest
// edge lands at 50,000,000 instead of infinity. A tiny negative tangent also becomes the positive
// floor.
double TanDivisor(double degrees) {
  const double t = std::tan(degrees * DEGREES_TO_RADIANS);
  return std::fabs(t) < 0.0000001 ? 0.0000001 : t;
}

}  // namespace

double ReducedFrictionAngleBy(double phi, double f) {
  if (std::fabs(f - 1.0) >= 0.001 && f > 0.0)
    return std::atan(std::tan(phi * DEGREES_TO_RADIANS) / f) / DEGREES_TO_RADIANS;
  return phi;
}

// Cohesion is divided directly, so 10 with a factor of 1.25 becomes 8; a factor of 0 or less
// leaves it as it is.
double ReducedCohesionBy(double c, double f) {
  if (std::fabs(f - 1.0) >= 0.001 && f > 0.0) return c / f;
  return c;
}

double ReducedFrictionAngle(const COmvikApp& a, double phi) {
  return ReducedFrictionAngleBy(phi, a.m_rfTanPhi);
}

double ReducedCohesion(const COmvikApp& a, double c) { return ReducedCohesionBy(c, a.m_rfCohesion); }

// The grid keeps its own origin, so the toe's x is subtracted from the grid points before the
// comparison and the toe's elevation from the result. The closed side decides which interval takes
// a strip that sits exactly on a grid point, which matters where the ground changes slope or steps
// there.
bool GeneralGroundAtStrip(const COmvikApp& a, double d, bool closedLeft, double& yg) {
  const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
  const double xt = a.m_gridX[t];
  const double yt = a.m_gridY[0][t];
  const int n = std::clamp(a.m_gridPointCount, 0, kSlots);
  int j = -1;
  if (closedLeft) {
    for (int s = 0; s < n && s + 1 < kSlots; ++s) {
      if (a.m_gridX[s] - xt <= d && d < a.m_gridX[s + 1] - xt) {
        j = s;
        break;
      }
    }
  } else {
    for (int s = 0; s + 1 < n; ++s) {
      if (a.m_gridX[s] - xt < d && d <= a.m_gridX[s + 1] - xt) {
        j = s;
        break;
      }
    }
  }
  if (j < 0) return false;
  const double dx = std::max(a.m_gridX[j + 1] - a.m_gridX[j], 0.0001);
  yg = a.m_gridY[0][j] + (d + xt - a.m_gridX[j]) * (a.m_gridY[0][j + 1] - a.m_gridY[0][j]) / dx - yt;
  return true;
}

// Heights are positive above the layer and negative below it. An x that falls in no interval is
// extrapolated from the first one, because j starts at 0.
int GeneralSoilColumn(const COmvikApp& a, double e, double x, double h[26]) {
  const int t = std::clamp(a.m_toeGridIndex, 0, kSlots - 1);
  const double xt = a.m_gridX[t];
  const double yt = a.m_gridY[0][t];
  int j = 0;
  for (int s = 0; s + 1 < kSlots; ++s) {
    if (a.m_gridX[s] - xt < x && x <= a.m_gridX[s + 1] - xt) {
      j = s;
      break;
    }
  }
  const double dx = std::max(a.m_gridX[j + 1] - a.m_gridX[j], 0.0001);
  const int nb = std::clamp(a.m_numProfileLayers, 0, 25);
  for (int k = 0; k < nb; ++k) {
    const double* gy = a.m_gridY[k];
    h[k] = gy[j] - yt + (x + xt - a.m_gridX[j]) * (gy[j + 1] - gy[j]) / dx - e;
  }
  // At most 25 soils are read, so at least one of the 26 slots receives the marker and h[k + 1]
  // below stays inside the array.
  for (int k = nb; k < 26; ++k) h[k] = kNoBoundary;
  // The search runs from the deepest soil upwards for a top above the layer whose next top is
  // level with it or below. Heights of 3, 1 and -2 return soil 1: its top is 1 above the layer and
  // the next one 2 below.
  for (int k = nb - 1; k >= 0; --k)
    if (h[k] > 0.0 && h[k + 1] <= 0.0) return k;
  return -1;
}

ReinforcementResistance::ReinforcementResistance(COmvikApp& app, const ResistanceRules& rules)
    : m_app(app), m_rules(rules) {}

// Only the pointer to the lengths is kept, so the caller's array has to outlive every Compute call
// of the run.
void ReinforcementResistance::SetRun(const ResistanceSlope& slope, double verticalFactor,
                                     const double* layerLength) {
  m_slope = slope;
  m_verticalFactor = verticalFactor;
  m_layerLength = layerLength;
}

bool ReinforcementResistance::Simplified() const {
  return m_app.m_geometryMode == GEOMETRY_SIMPLIFIED;
}

// Layers below the toe are numbered after the regular ones, so the index alone tells them apart:
// with 8 regular layers, index 8 is the first one below the toe.
bool ReinforcementResistance::BelowToeLayer(int layer) const {
  return m_app.m_hasLayersBelowToe == 1 && layer >= std::clamp(m_app.m_numReinfLayers, 0, 100);
}

double ReinforcementResistance::LongTermStrength(int t) const {
  const COmvikApp& a = m_app;
  // A reduction factor or mat width of 0 gives no strength rather than an infinite one.
  if (a.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC) {
    // With an ultimate strength of 100, full coverage, factors of 1.1, 1.1 and 2.0 and an
    // additional factor of 1.5, the result is 100 / 2.42 / 1.5, about 27.5.
    const double reduction = a.m_geoRfInstallation[t] * a.m_geoRfDurability[t] * a.m_geoRfCreep[t];
    // Written as a negated comparison so that a NaN factor also yields 0.
    if (!(reduction > 0.0) || !(a.m_geoRfAdditional[t] > 0.0)) return 0.0;
    return a.m_geoUltimateStrength[t] * a.m_geoCoverageRatio[t] / reduction /
           a.m_geoRfAdditional[t];
  }
  const double divisor = a.m_metalRfYield[t] * a.m_metalMatWidth[t];
  if (!(divisor > 0.0) || !(a.m_metalRfAdditional[t] > 0.0)) return 0.0;
  return a.m_metalYieldStrength[t] * a.m_metalArea[t] * a.m_metalCoverageRatio[t] / divisor /
         a.m_metalRfAdditional[t];
}

double ReinforcementResistance::StripLoadStress(int layer, int strip, double xFront) {
  const COmvikApp& a = m_app;
  const double b = a.m_stripWidth[strip];
  const double d = a.m_stripDistance[strip];
  const double q = a.m_stripPressure[strip];
  double xs = 0.0;
  double yg = 0.0;
  // Both branches end with the strip centre's x and the ground elevation there, relative to the
  // toe. The stored distance counts from the crest edge in the simplified geometry and from the
  // toe in the general one.
  if (Simplified()) {
    const double h = m_slope.height;
    const double tanOmega = std::tan(m_slope.backslopeAngle * DEGREES_TO_RADIANS);
    const double ca = m_slope.crestWidthA;
    const double bw = m_slope.crestWidthB;
    xs = h / TanDivisor(m_slope.faceAngle) + d;  // measured from the crest edge
    if (d <= ca)
      yg = h;
    else if (d <= ca + bw && bw >= 0.0001)
      yg = h + (d - ca) * tanOmega;
    else
      yg = h + bw * tanOmega;
  } else {
    xs = d;
    if (!GeneralGroundAtStrip(a, d, m_rules.stripIntervalClosedLeft, yg))
      return 0.0;  // off the grid: no stress, the zone stays as it was
  }
  // A 2 vertical to 1 horizontal spread down to the layer.
  const double z = yg - a.m_reinfElevation[layer];
  // A strip 2 wide centred at x = 10 and 4 above the layer spreads over 7 to 13, so a pressure of
  // 50 becomes 50 * 2 / 6, about 16.7. If the layer starts at x = 8, the part of the zone in front
  // of it carries nothing and the same load acts on 8 to 13 only, giving 20.
  const double right = xs + b / 2.0 + z / 2.0;
  const double left = xs - z / 2.0 - b / 2.0;
  m_stripZoneRight[strip] = right;
  m_stripZoneLeft[strip] = left;
  // A zone that has no width over the layer cannot carry the load: the divisors are floored.
  if (left <= xFront) return q * b / std::max(right - xFront, 0.0001);
  return q * b / std::max(b + z, 0.0001);
}

void ReinforcementResistance::StripStresses(int layer, double xFront, double s[3]) {
  // A strip off the grid returns 0 without touching its zone. Since its stress is 0, a zone left
  // from an earlier walk adds nothing to the increments; the rule changes only what the zone
  // members hold.
  if (m_rules.clearStripZonesPerWalk)
    for (int k = 0; k < 3; ++k) m_stripZoneLeft[k] = m_stripZoneRight[k] = 0.0;
  // The stress of a strip is constant along the layer, so it is computed once per walk and only
  // the zone test is repeated at each step.
  for (int k = 0; k < 3; ++k)
    s[k] = m_app.m_useStripLoads == 1 ? StripLoadStress(layer, k, xFront) : 0.0;
}

double ReinforcementResistance::GroundAboveLayerPoint(int layer, double x) {
  const COmvikApp& a = m_app;
  const double e = a.m_reinfElevation[layer];
  if (Simplified()) {
    // In front of the toe the ground falls at the toe angle, as the profile and the wedges
    // take it; a layer sticking out of it has nothing above.
    if (BelowToeLayer(layer) && x < 0.0)
      return std::max(x * std::tan(m_slope.toeSlopeAngle * DEGREES_TO_RADIANS) - e, 0.0);
    const double h = m_slope.height;
    const double face = m_slope.faceAngle;
    // At 89.99999 degrees this is nearly 0 (about 0.0000017 for a height of 10), so for a vertical
    // face the branch below effectively covers points at or in front of the toe.
    const double xc = h / TanDivisor(face);
    const bool vertical = face == kMaxFaceAngle;
    if (x < xc) {
      if (!vertical) return std::tan(face * DEGREES_TO_RADIANS) * x - e;
      if (m_rules.verticalFaceFullHeight || x > 0.0) return h - e;
      return std::tan(m_slope.toeSlopeAngle * DEGREES_TO_RADIANS) * x - e;
    }
    const double ca = m_slope.crestWidthA;
    const double bw = m_slope.crestWidthB;
    const double tanOmega = std::tan(m_slope.backslopeAngle * DEGREES_TO_RADIANS);
    // Behind the crest edge the ground is level, then rises along the backslope, then is level
    // again. With the edge at 10, a height of 10, widths of 2 and 5, a backslope tangent of 0.2
    // and a layer at 3, x = 14 gives 7 + 2 * 0.2 = 7.4 and anything from x = 17 on gives 8.
    if (x < xc + ca) return h - e;
    if (x < xc + ca + bw) return h - e + (x - xc - ca) * tanOmega;
    return h - e + bw * tanOmega;
  }

  // The general geometry answers through members rather than the return value. Where no soil holds
  // the layer, the strength members keep the values of the last point that had one.
  const int k = GeneralSoilColumn(a, e, x, m_boundaryHeightAbove);
  if (k >= 0) {
    m_pointSoilFrictionAngle = ReducedFrictionAngle(a, a.m_soilFrictionAngle[k]);
    m_pointSoilCohesion = ReducedCohesion(a, a.m_soilCohesion[k]);
  }
  return 0.0;
}

double ReinforcementResistance::WaterHeadAtLayerPoint(int layer, double x) {
  return WaterHeadAboveReinforcement(m_app, m_app.m_reinfElevation[layer], x);
}

double WaterHeadAboveReinforcement(const COmvikApp& a, double e, double x) {
  // The head stays 0 in the general geometry when x lies on no profile interval, when the water
  // option is neither phreatic nor piezometric, or when the layer lies above the first piezometric
  // line.
  double head = 0.0;
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    double px[10];
    // The tiny growing offset separates points that share an x, so a vertical step in the water
    // line does not divide by zero.
    for (int k = 0; k < 10; ++k) px[k] = a.m_simplePhreaticX[k] + k * 0.000001;
    const double* py = a.m_simplePhreaticY;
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
    // One less than the slot count, because each interval also reads slot s + 1.
    const int n = std::clamp(a.m_gridPointCount, 0, kSlots - 1);
    const int lines = std::clamp(a.m_numPiezoLines, 0, 20);
    for (int s = 0; s < n; ++s) {
      // The profile arrays are mirrored in x and y, so both are negated here. In toe coordinates
      // the points then run from high x to low x, which is why the interval test has xs above xs1.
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
          // The head is interpolated over depth between the enclosing lines. With lines at 5 and 1
          // carrying heads of 2 and 6, a layer at 2 gets 2 + 3 * 4 / 4 = 5.
          const double yg = at(a.m_profilePiezoY[g]);
          const double yg1 = at(a.m_profilePiezoY[g + 1]);
          if (e < yg && e >= yg1) {
            const double h0 = a.m_piezoLineHead[g];
            const double h1 = a.m_piezoLineHead[std::min(g + 1, lines - 1)];
            const double meet = std::fabs(a.m_profilePiezoY[g][s] - a.m_profilePiezoY[g + 1][s]);
            head = meet < 0.00001 ? h0 : h0 + (yg - e) * (h1 - h0) / (yg - yg1);
            break;
          }
        }
      }
      break;
    }
  }
  return std::max(head, 0.0);
}

double ReinforcementResistance::PulloutIncrement(int layer, double x, int type,
                                                 const double strip[3]) {
  const COmvikApp& a = m_app;
  const bool simplified = Simplified();
  double sigma = 0.0;
  double z = 0.0;
  // Used only for the stress mode test further down. At -1 that test is skipped and the water head
  // is kept; at 0 the first soil's mode decides.
  int soilAbove = m_rules.firstSoilWhenNoneAbove ? 0 : -1;
  if (simplified) {
    z = GroundAboveLayerPoint(layer, x);
    sigma = a.m_reinforcedSoilUnitWeight * m_verticalFactor * z;
  } else {
    // Called for its side effects: it fills the boundary heights and soil strength read below, so
    // it has to run at every x before they are used.
    GroundAboveLayerPoint(layer, x);
    const int nb = std::clamp(a.m_numProfileLayers, 0, 25);
    for (int k = 0; k < nb; ++k) {
      const double hk = m_boundaryHeightAbove[k];
      const double hk1 = m_boundaryHeightAbove[k + 1];
      // Each soil counts only with the part above the layer. Heights of 5, 2 and -1 give
      // thicknesses of 3 and 2, and the third soil adds nothing.
      double thickness = 0.0;
      if (hk >= 0.0 && hk1 >= 0.0)
        thickness = hk - hk1;
      else if (hk >= 0.0)
        thickness = hk;
      sigma += a.m_soilUnitWeight[k] * m_verticalFactor * thickness;
      // Tops are visited downwards, so the last match is the deepest soil that reaches above the
      // layer.
      if (hk > 0.0) soilAbove = k;
    }
    z = m_boundaryHeightAbove[0];
  }

  double u = 0.0;
  if ((a.m_waterOption == WATER_PHREATIC || a.m_waterOption == WATER_PIEZOMETRIC) &&
      (a.m_analysisStressMode == STRESS_EFFECTIVE || a.m_analysisStressMode == STRESS_MIXED)) {
    u = WaterHeadAtLayerPoint(layer, x);
    // Clearing the head for a total-stress soil removes the uplift and also the load of water
    // standing above the ground, since both come from u.
    if (!simplified && soilAbove >= 0 && a.m_soilStressMode[soilAbove] == STRESS_TOTAL) u = 0.0;
  }
  // With 3 of soil at 20, water at 10 and a head of 5, the effective stress is 60 - 50 + 10 * 2 =
  // 30, the same as the submerged weight (20 - 10) * 3: the depth of standing water cancels out.
  const double gw = a.m_waterUnitWeight * m_verticalFactor;
  // Water standing above the ground loads it.
  const double effective = sigma - gw * u + gw * std::max(u - z, 0.0);

  // Strips marked as live load are left out of the pull-out resistance, and the others count only
  // while x lies inside their spreading zone.
  double stripSum = 0.0;
  if (a.m_useStripLoads == 1) {
    for (int k = 0; k < 3; ++k)
      if (a.m_stripIsLiveLoad[k] == 0 && m_stripZoneLeft[k] <= x && x <= m_stripZoneRight[k])
        stripSum += strip[k];
  }

  double phi = 0.0, c = 0.0;
  if (simplified) {
    phi = ReducedFrictionAngle(a, a.m_reinforcedSoilFrictionAngle);
    c = ReducedCohesion(a, a.m_reinforcedSoilCohesion);
  } else {
    phi = m_pointSoilFrictionAngle;
    c = m_pointSoilCohesion;
  }
  const double tanPhi = std::tan(phi * DEGREES_TO_RADIANS);
  // Also true for negative elevations. In this case f already sums the upper and lower faces of
  // the layer, so ks below takes a factor of 1 instead of 2; changing one without the other would
  // double or halve the friction.
  const bool atToe = simplified && a.m_reinfElevation[layer] < 0.0001;
  double f = 0.0, cf = 0.0, alpha = 0.0, rc = 0.0;
  if (a.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC) {
    // A layer at the toe has reinforced soil above and retained soil below, so the two tangents
    // are added. A layer below the toe takes the reinforced soil on both faces.
    const double pf = a.m_geoPulloutFactor[type];
    if (!atToe)
      f = tanPhi * pf;
    else if (BelowToeLayer(layer))
      f = 2.0 * tanPhi * pf;
    else
      f = (tanPhi +
           std::tan(ReducedFrictionAngle(a, a.m_retainedSoilFrictionAngle) * DEGREES_TO_RADIANS)) *
          pf;
    cf = pf;
    alpha = a.m_geoScaleEffectFactor[type];
    rc = a.m_geoCoverageRatio[type];
  } else {
    // The factor falls linearly from the top value at depth 0 to the deep value at 6 and stays
    // there: with 2.0 and 0.8, a depth of 3 gives 1.4.
    const double top = a.m_metalPulloutFactorTop[type];
    const double deep = a.m_metalPulloutFactorDeep[type];
    const double fStar = z < 6.0 ? top - (top - deep) * z / 6.0 : deep;
    f = atToe ? 2.0 * fStar : fStar;
    cf = 1.0;
    alpha = a.m_metalScaleEffectFactor[type];
    rc = a.m_metalCoverageRatio[type];
  }
  // A pull-out factor of safety of 0 cannot divide: the layer then mobilises nothing.
  const double fsPullout = a.m_pulloutSafetyFactor;
  if (!(fsPullout > 0.0)) return 0.0;
  // With alpha 0.8, f 0.5, full coverage and a safety factor of 1.5, ks is about 0.533, so an
  // effective stress of 60 adds 0.32 over one centimetre.
  const double ks = (atToe ? 1.0 : 2.0) * alpha * f * rc / fsPullout;
  const double kc = 2.0 * alpha * cf * rc / fsPullout;
  return (effective + stripSum) * ks * kStep + kc * c * kStep;
}

double ReinforcementResistance::FindFrontFullStrengthX(int layer, double xFront, double xRear,
                                                       double tal, int type) {
  double s[3];
  StripStresses(layer, xFront, s);
  double x = xFront;
  // The caller sets the accumulator to the strength at the front end first. If that already
  // reaches tal, no step is taken and xFront comes back; otherwise x may end up to one step beyond
  // xRear.
  for (long step = 0; m_pulloutAccumulator < tal && x <= xRear && step < kMaxSteps; ++step) {
    x = x + kStep;
    m_pulloutAccumulator += PulloutIncrement(layer, x, type, s);
  }
  return x;
}

double ReinforcementResistance::FindRearFullStrengthX(int layer, double xFront, double xRear,
                                                      double tal, int type) {
  double s[3];
  // The strip stresses still use the front end, although the walk starts at the rear, because that
  // is where the spreading zone is cut off.
  StripStresses(layer, xFront, s);
  double x = xRear;
  long step = 0;
  for (; m_pulloutAccumulator < tal && x >= xFront && step < kMaxSteps; ++step) {
    x = x - kStep;
    m_pulloutAccumulator += PulloutIncrement(layer, x, type, s);
  }
  // No step is taken when the starting value already reaches tal or the rear end lies in front of
  // the front end.
  if (step == 0 && m_rules.rearWalkWithoutStepGivesZero) return 0.0;
  return x;
}

void ReinforcementResistance::StrengthProfile(int layer, double xFront, double xStart,
                                              double xEnd, double tStart, double sign, int type,
                                              double out[11]) {
  double s[3];
  StripStresses(layer, xFront, s);
  double t = tStart;
  double x = xStart;
  long steps = 0;
  out[0] = tStart;
  for (int k = 1; k <= 10; ++k) {
    const double station = xStart + k * (xEnd - xStart) / 10.0;
    // The walk continues from station to station, passing each by at most one step, so each entry
    // includes the step that crosses it. With xStart equal to xEnd one step is still taken. The
    // step budget is shared by all ten stations; once it is spent, the remaining entries repeat
    // the last value.
    while (x <= station && steps++ < kMaxSteps) {
      x = x + kStep;
      t += sign * PulloutIncrement(layer, x, type, s);
    }
    out[k] = t;
  }
}

void ReinforcementResistance::BuildFrontStrengthProfile(int layer, double xFront, double xEnd,
                                                        double tFront, int type) {
  StrengthProfile(layer, xFront, xFront, xEnd, tFront, 1.0, type, m_strengthProfile2);
}

void ReinforcementResistance::BuildRearStrengthProfile(int layer, double xFront, double xStart,
                                                       double xRear, double tStart, int type) {
  // The curve falls by the summed increments and is not forced to the rear value, so its last
  // entry need not equal t4 exactly.
  StrengthProfile(layer, xFront, xStart, xRear, tStart, -1.0, type, m_strengthProfile);
}

LayerResistance ReinforcementResistance::Compute(int i) {
  COmvikApp& a = m_app;
  const int type = std::clamp(a.m_reinfTypeIndex[i], 0, 4);
  const double tal = LongTermStrength(type);
  double x1 = Simplified() ? a.m_reinfFrontXSimple[i] : a.m_reinfFrontX[i];
  // The strength at the front end is a percentage of the long-term strength: 40 percent of 50
  // starts the front walk at 20.
  double t1 = a.m_reinfFrontPercent[i] / 100.0 * tal;
  LayerResistance r;
  r.frontStrength = t1;
  const double x4 = x1 + m_layerLength[i];

  m_pulloutAccumulator = t1;
  double x2 = FindFrontFullStrengthX(i, x1, x4, tal, type);
  // A walk that ran off the rear end never reached the long-term strength, so the breakpoint takes
  // what was mobilised.
  double t2 = x2 >= x4 ? m_pulloutAccumulator : tal;

  m_pulloutAccumulator = 0.0;
  double tro = 0.0;
  if (a.m_reinforcementChoice == REINF_SINGLE_TYPE) {
    if (m_rules.recordSingleTypeRearPullout)
      a.m_reinfSingleTypeRearPullout[i] = a.m_rearPulloutResistance;
    tro = a.m_rearPulloutResistance;
  } else if (a.m_reinforcementChoice == REINF_MULTIPLE_TYPES) {
    tro = a.m_reinfTableRearPullout[i];
  }
  const bool reinforced = a.m_reinforcementChoice == REINF_SINGLE_TYPE ||
                          a.m_reinforcementChoice == REINF_MULTIPLE_TYPES;
  // Starting just below the long-term strength makes the rear walk take at least one step and
  // leaves a small drop towards the rear end.
  if ((reinforced || !m_rules.rearCapOnlyWithReinforcement) && tal <= tro) tro = tal - 0.0005;
  m_rearStrength = tro;
  double t4 = tro;

  m_pulloutAccumulator = tro;
  double x3 = FindRearFullStrengthX(i, x1, x4, tal, type);
  const double tr = m_pulloutAccumulator;
  double t3 = x3 <= x1 ? tr : tal;

  // Here the whole length, pulled from the rear, gives no more than the front strength, so the
  // rear governs everywhere: the first three points collapse onto the front end at tr. With a
  // front strength of 20 and 12 gathered from the rear, all three become 12. It also makes t1
  // equal to tr, which keeps the crossing step below from running.
  if (tr <= t1) {
    t1 = t2 = t3 = tr;
    x2 = x3 = x1;
  }
  if (x3 < x2 && t1 < tr) {
    // The front and rear ramps cross below the long-term strength: both end at the crossing.
    const double cut = std::min(tro, t2);
    // If the front ramp is below the rear value even at its far end, it also limits the strength
    // at the rear end.
    if (t2 < tro) t4 = t2;
    const double dT = std::max(t2 - t1, 0.0001);
    const double dXf = std::max(x2 - x1, 0.00001);
    const double dXr = std::max(x4 - x3, 0.00001);
    const double sr = t3 - tro;
    const double divisor = sr * dXf + dXr * dT;
    // Sets t1 + dT * (x - x1) / dXf equal to cut + sr * (x4 - x) / dXr and solves for x. For a
    // layer from 0 to 4 gaining 5 per metre, with t1 = 10 and tro = 0, t2 is 30 and t3 is 20; the
    // divisor is 160, so the ramps cross at x = 1 with 15. A divisor of 0 means parallel ramps,
    // and the points stay as they are.
    if (divisor != 0.0) {
      const double xc = (cut * dXf * dXr + dT * x1 * dXr + sr * x4 * dXf - t1 * dXf * dXr) / divisor;
      const double tc = dT * xc / dXf - dT * x1 / dXf + t1;
      x2 = x3 = xc;
      t2 = t3 = tc;
    }
  }

  // The profiles come after the crossing step because they start from the corrected x3 and t3 and
  // end at the corrected x2.
  BuildRearStrengthProfile(i, x1, x3, x4, t3, type);
  std::copy(m_strengthProfile, m_strengthProfile + 11, a.m_reinfStrengthProfile[i]);
  BuildFrontStrengthProfile(i, x1, x2, std::min(t1, t2), type);
  // The summed steps can overshoot the breakpoint, so the front curve is capped at t2 before it is
  // copied out.
  for (double& v : m_strengthProfile2) v = std::min(v, t2);
  std::copy(m_strengthProfile2, m_strengthProfile2 + 11, a.m_reinfStrengthProfile2[i]);

  const double xs[4] = {x1, x2, x3, x4};
  const double ts[4] = {t1, t2, t3, t4};
  for (int k = 0; k < 4; ++k) {
    r.x[k] = xs[k];
    r.t[k] = ts[k];
  }
  a.m_tavailX1[i] = x1;
  a.m_tavailT1[i] = t1;
  a.m_tavailX2[i] = x2;
  a.m_tavailT2[i] = t2;
  a.m_tavailX3[i] = x3;
  a.m_tavailT3[i] = t3;
  a.m_tavailX4[i] = x4;
  a.m_tavailT4[i] = t4;
  return r;
}

void SetRunSurchargeZones(COmvikApp& a, double f) {
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    // The three zones join without gaps and the last is practically endless: an edge at 5 with
    // widths of 2 and 10 gives 5 to 7, 7 to 17 and 17 to 100005.
    const double ca = a.m_crestWidthA, cb = a.m_crestWidthB;
    const double start[3] = {f, f + ca, f + ca + cb};
    const double end[3] = {f + ca, f + ca + cb, f + 100000.0};
    std::copy(start, start + 3, a.m_surchargeZoneStart);
    std::copy(end, end + 3, a.m_surchargeZoneEnd);
    return;
  }
  const double xt = a.m_gridX[std::clamp(a.m_toeGridIndex, 0, kSlots - 1)];
  for (int z = 0; z < 3; ++z) {
    if (a.m_surchargeLoad[z] < 0.001 || a.m_surchargeStartX[z] < xt) {
      a.m_surchargeZoneStart[z] = 10000.0;
      a.m_surchargeZoneEnd[z] = 10001.0;
    } else {
      a.m_surchargeZoneStart[z] = a.m_surchargeStartX[z] - xt;
      a.m_surchargeZoneEnd[z] = a.m_surchargeEndX[z] - xt;
    }
  }
}
