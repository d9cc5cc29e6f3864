// Slice input of a trial wedge (unit weight, strength and stress mode of every slice) and the
// water on its slices. Slice t lies between boundaries t - 1 and t and takes the water of those
// two boundaries.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"

namespace {

constexpr double kDeg = DEGREES_TO_RADIANS;

}  // namespace

// Soil numbers come from the callers unchecked. The simplified slope reads everything other than 0
// and 1 as the foundation, while the general geometry clamps to the table's 0 to 24. The angle
// passes through ReducedFrictionAngle in both cases.
double TranslationalRun::SoilFriction(int soil) const {
  const COmvikApp& a = m_app;
  if (Simplified()) {
    const double phi = soil == 0   ? a.m_reinforcedSoilFrictionAngle
                       : soil == 1 ? a.m_retainedSoilFrictionAngle
                                   : a.m_foundationSoilFrictionAngle;
    return ReducedFrictionAngle(a, phi);
  }
  return ReducedFrictionAngle(a, a.m_soilFrictionAngle[std::clamp(soil, 0, 24)]);
}

double TranslationalRun::SoilCohesion(int soil) const {
  const COmvikApp& a = m_app;
  if (Simplified()) {
    const double c = soil == 0   ? a.m_reinforcedSoilCohesion
                     : soil == 1 ? a.m_retainedSoilCohesion
                                 : a.m_foundationSoilCohesion;
    return ReducedCohesion(a, c);
  }
  return ReducedCohesion(a, a.m_soilCohesion[std::clamp(soil, 0, 24)]);
}

// 1 drained (effective stress), 0 undrained.
int TranslationalRun::SoilStressMode(int soil) const {
  return m_stressModeBySoil[std::clamp(soil, 0, 24)] == 0 ? 1 : 0;
}

// Reads the slice boundaries, tops and bases, so the wedge must be sliced first. Strengths gather
// in phi and coh, are altered in place by steps 5 to 8, and reach the member arrays only at the
// end. Variant 0 picks the soil by elevation, 1 takes the foundation soil, and 2 reduces the
// strength to that of the reinforcement interface; the general geometry acts on variant 2 alone.
void TranslationalRun::BuildSliceInput(int level, int variant) {
  const COmvikApp& a = m_app;
  const bool simple = Simplified();
  const bool yield = m_kind == TranslationalRunKind::kYieldCoefficient;
  const bool threePart = !yield && a.m_translationalMode == TRANS_MODE_THREE_PART;
  const int n = m_sliceCount;
  const double v = m_verticalFactor;
  const double* x = m_sliceBoundaryX;
  const double* base = m_sliceBaseY;
  const double* px = simple ? a.m_simpleProfileX : a.m_profileX;
  const int layers = simple ? 2 : std::clamp(a.m_numSoilLayers, 1, 25);

  // 1. Extra soil of the last slice (simplified geometry).
  m_lastSliceExtraArea = 0.0;
  if (simple && n >= 30) {
    int u = -1;
    for (int i = 0; i < 100; ++i)
      if (px[i] <= x[30]) u = i;
    if (u >= 1) {
      // A triangle as wide as the stretch from boundary 29 to the profile point, and as high as
      // the drop of the slice top. A width of 0.5 with tops at 6.0 and 5.6 gives 0.5 * 0.4 / 2 =
      // 0.1. The width is held at 0 when the point lies before boundary 29.
      const double d = std::max(px[u - 1] - x[29], 0.0);
      m_lastSliceExtraArea = d * (m_sliceTopY[29] - m_sliceTopY[30]) / 2.0;
    }
  }

  // 2. Raw and clipped soil-boundary elevations at every slice boundary.
  // Rows past the soils in use hold the slip surface (general geometry) or nothing.
  const int rows = simple ? 3 : std::min(layers + 1, 25);
  double raw[25][101], clip[25][101];
  int m = 0;
  auto same = [](double u, double v) {
    // Comparing bits makes the repeat exact: 0.0 and -0.0 count as different, and a NaN equals
    // itself.
    return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v);
  };
  for (int t = 0; t <= 100; ++t) {
    // A boundary where the one before lies (all past the last slice) repeats its entries.
    if (t > 0 && same(x[t], x[t - 1]) && same(base[t], base[t - 1])) {
      for (int j = 0; j < rows; ++j) {
        raw[j][t] = raw[j][t - 1];
        clip[j][t] = clip[j][t - 1];
      }
      continue;
    }
    // The zeros stand for a boundary outside the profile. In the simplified geometry raw[2] also
    // keeps its zero, so step 6 takes toe elevation as the top of the foundation soil.
    for (int j = 0; j < rows; ++j) raw[j][t] = clip[j][t] = 0.0;
    // The segment index only walks forward, so a boundary that steps back has to start again from
    // the first segment.
    if (t > 0 && x[t] < x[t - 1]) m = 0;
    while (m < 99 && !(px[m] < x[t] && x[t] <= px[m + 1]) && px[m + 1] < x[t]) ++m;
    // The segment is open at its left end, so a segment of zero width never matches and the
    // division below has a positive divisor.
    if (!(px[m] < x[t] && x[t] <= px[m + 1])) continue;
    const double f = (x[t] - px[m]) / (px[m + 1] - px[m]);
    for (int j = 0; j < rows; ++j) {
      if (j < layers) {
        const double* row = simple ? a.m_simpleProfileY[j] : a.m_profileLayerY[j];
        // Profile rows are negated to turn them into elevations measured upwards.
        raw[j][t] = -(row[m] + (row[m + 1] - row[m]) * f);
        // Raising a row to the base gives soils wholly below the slip surface zero thickness. A
        // row at 2.0 over a base at 3.0 becomes 3.0.
        clip[j][t] = std::max(raw[j][t], base[t]);
      } else if (!simple || (threePart && j == 2)) {
        clip[j][t] = base[t];
      }
    }
  }

  // 3. Unit weights.
  if (simple) {
    const double gr = a.m_reinforcedSoilUnitWeight, gt = a.m_retainedSoilUnitWeight,
                 gf = a.m_foundationSoilUnitWeight;
    m_sliceUnitWeight[0] = gr * v;
    for (int t = 1; t <= 99; ++t) {
      auto th = [&](auto f) { return f(t - 1) + 0.5 * f(t); };
      const double reinforced = th([&](int b) { return clip[0][b] - clip[1][b]; });
      double retained = 0.0, foundation = 0.0;
      // Above toe elevation the soil under row 1 is retained soil, otherwise foundation soil. The
      // foundation part reaches down to row 2, which holds the slip surface in three-part runs
      // only, so the sums leave it out in the others.
      if (base[t] > 0.0) {
        retained = th([&](int b) { return clip[1][b] - base[b]; });
      } else {
        foundation = th([&](int b) { return clip[1][b] - clip[2][b]; });
      }
      double sum = reinforced + retained + (threePart ? foundation : 0.0);
      const double weight =
          reinforced * gr + retained * gt + (threePart ? foundation * gf : 0.0);
      // The mean is weighted by thickness: 3 parts at 20 and 1 part at 16 give 76 / 4 = 19 before
      // the vertical factor. A slice with almost no height takes the reinforced soil's weight,
      // which avoids dividing by zero.
      m_sliceUnitWeight[t] = sum < 1e-6 ? gr * v : weight * v / sum;
    }
    m_sliceUnitWeight[100] = m_sliceUnitWeight[99];
  } else {
    double w[101];
    w[0] = a.m_soilUnitWeight[0] * v;
    for (int t = 1; t <= 99; ++t) {
      double sum = 0.0;
      for (int j = 0; j < layers; ++j)
        sum += (clip[j][t] - (j + 1 < rows ? clip[j + 1][t] : base[t])) * a.m_soilUnitWeight[j] * v;
      sum = std::max(sum, 0.0);
      const double h = clip[0][t] - base[t];
      // Where the wedge thins out to nothing, the value of the boundary before is carried on.
      w[t] = h >= 0.0001 ? sum / h : w[t - 1];
    }
    w[100] = w[99];
    m_sliceUnitWeight[0] = w[0];
    for (int t = 100; t >= 1; --t) m_sliceUnitWeight[t] = w[t - 1];
    // Slices take the value of their boundary t - 1, but boundary 0 holds only the top soil's
    // weight, so slice 1 shares the value from boundary 1 with slice 2.
    m_sliceUnitWeight[1] = m_sliceUnitWeight[2];
  }

  // The soil a slice base runs in (general geometry).
  auto soilAt = [&](int t) {
    if (layers == 1) return 0;
    // The first row below the base is the bottom of the soil sought. Rows at 10, 6 and 2 with a
    // base at 4 give soil 1. This needs the raw rows, as the clipped ones never lie below the
    // base.
    for (int o = 1; o < layers; ++o)
      if (raw[o][t] < base[t]) return o - 1;
    return layers - 1;
  };

  int soilNo[101] = {};
  int blend[101] = {};
  int stepIndex[101] = {};
  double f1[101] = {}, f2[101] = {};
  double phi[101] = {}, coh[101] = {};
  // A soil's strength, worked out once for the trial.
  double soilPhi[25], soilCoh[25];
  bool soilKnown[25] = {};
  auto strength = [&](int soil, double& phiOut, double& cohOut) {
    if (soil < 0 || soil >= 25) {
      phiOut = SoilFriction(soil);
      cohOut = SoilCohesion(soil);
      return;
    }
    if (!soilKnown[soil]) {
      soilPhi[soil] = SoilFriction(soil);
      soilCoh[soil] = SoilCohesion(soil);
      soilKnown[soil] = true;
    }
    phiOut = soilPhi[soil];
    cohOut = soilCoh[soil];
  };
  // With mode false the slice's stress mode is left for the caller to set.
  auto take = [&](int t, int soil, bool mode = true) {
    strength(soil, phi[t], coh[t]);
    if (mode) m_sliceStressMode[t] = SoilStressMode(soil);
    soilNo[t] = soil;
  };

  // 4. The upper part.
  for (int t = 1; t <= 15 && t <= 100; ++t) {
    if (simple) {
      if (threePart && base[t] < 0.0001)
        take(t, 2);
      else
        take(t, raw[1][t] >= base[t] ? 1 : 0);
    } else {
      take(t, soilAt(t));
    }
  }

  // 5. Along the sliding level.
  const int type = level >= 0 ? std::clamp(a.m_reinfTypeIndex[level], 0, 4) : 0;
  const bool geo = a.m_reinforcementMaterial == MATERIAL_GEOSYNTHETIC;
  const double cds = geo ? a.m_geoSlidingFrictionCoef[type] : a.m_metalSlidingFrictionCoef[type];
  const double ca = geo ? a.m_geoSlidingAdhesionCoef[type] : a.m_metalSlidingAdhesionCoef[type];
  const double rc = geo ? a.m_geoCoverageRatio[type] : a.m_metalCoverageRatio[type];
  // The interface angle of a soil, worked out once for each soil and coverage.
  double lastPhi = 0.0, lastRc = 0.0, lastInterface = 0.0;
  bool known = false;
  auto interfaceStrength = [&](int t, double rcUsed) {
    if (!known || phi[t] != lastPhi || rcUsed != lastRc) {
      const double tp = std::tan(phi[t] * kDeg);
      lastPhi = phi[t];
      lastRc = rcUsed;
      // Soil and reinforcement share the surface by the coverage ratio. With 30 degrees, full
      // coverage and a coefficient of 0.8, the tangent falls from 0.577 to 0.462, about 24.8
      // degrees. A ratio of 0 gives the soil's own strength back.
      lastInterface = std::atan((1.0 - rcUsed) * tp + rcUsed * cds * tp) / kDeg;
      known = true;
    }
    // Both values are overwritten, so take must run first for the slice, and a second call would
    // reduce them twice.
    phi[t] = lastInterface;
    coh[t] = (1.0 - rcUsed) * coh[t] + rcUsed * ca * coh[t];
  };
  for (int t = 16; t <= 100; ++t) {
    if (simple) {
      if (variant == 0) {
        int soil = base[t] <= 0.0 ? 2 : raw[1][t] >= base[t] ? 1 : 0;
        if (base[t] >= 0.0 && a.m_reinforcementChoice == REINF_NONE) soil = 1;
        take(t, soil, false);
        // The stress mode follows soil 0, whichever soil supplied the strength.
        m_sliceStressMode[t] = SoilStressMode(0);
        soilNo[t] = 0;
        if (threePart && base[t] < 0.0001) {
          strength(2, phi[t], coh[t]);
          soilNo[t] = 2;
        }
      } else if (variant == 1) {
        take(t, 2);
      } else {
        take(t, std::fabs(base[t]) < 0.001 ? 2 : 0);
        interfaceStrength(t, rc);
      }
    } else {
      if (!yield && t < 100) {
        for (int mm = 0; mm < 99; ++mm) {
          // Looks for a profile segment lying wholly between x[t] and x[t + 1]. The mark 2 lasts
          // only if step 6 finds the same strength as in the slice before; otherwise it becomes 1
          // and step 7 passes the slice over.
          if (px[mm] >= x[t] && px[mm + 1] < x[t + 1]) {
            blend[t] = 2;
            stepIndex[t] = mm;
            break;
          }
        }
      }
      take(t, soilAt(t));
      if (variant == 2 && level >= 0) {
        // The layer's rear end is measured from the toe into the slope, hence the sign change on
        // x. A front at 1.0 and a length of 6.0 end at 7.0, so a boundary at x = -7.5 is behind it
        // and keeps the full soil strength.
        const bool behindRear = a.m_reinfFrontX[level] + m_layerLength[level] < -x[t];
        interfaceStrength(t, behindRear ? 0.0 : rc);
      }
    }
  }

  // 6. Slices whose base passes from one soil into the next.
  const int blendLast = simple ? 15 : 100;
  for (int t = 2; t <= blendLast; ++t) {
    if (phi[t] == phi[t - 1] && coh[t] == coh[t - 1]) {
      if (blend[t] != 2) blend[t] = 0;
      continue;
    }
    const int sa = soilNo[t], sb = soilNo[t - 1];
    // Row j is the top of soil j, so the larger number names the row that separates two
    // neighbouring soils.
    int s = std::max(sa, sb);
    if (!simple && s == layers) s = sa;
    s = std::clamp(s, 0, 24);
    auto share = [&](int row) {
      const double d1 = std::fabs(base[t] - raw[row][t]);
      const double d2 = std::fabs(raw[row][t - 1] - base[t - 1]);
      // By similar triangles this is the part of the base between boundary t and the crossing.
      // Distances of 0.3 at t and 0.1 at t - 1 give 0.75. When both vanish, the slice keeps its
      // own values.
      return d1 + d2 < 1e-6 ? 1.0 : d1 / (d1 + d2);
    };
    f1[t] = share(s);
    f2[t] = 0.0;
    blend[t] = 1;
    // A middle soil gets a share only if it is thicker than 0.001 at both boundaries; otherwise f2
    // stays 0 and step 8 mixes two soils.
    if (std::abs(sa - sb) == 2 && s >= 1 && std::fabs(raw[s][t] - raw[s - 1][t]) > 0.001 &&
        std::fabs(raw[s][t - 1] - raw[s - 1][t - 1]) > 0.001)
      f2[t] = share(s - 1) - f1[t];
  }
  blend[1] = 0;

  // 7. A profile point inside the slice: the soil above it lends its cohesion over the part of
  // the base it covers.
  if (!simple && !yield) {
    for (int t = 16; t < 100; ++t) {
      if (blend[t] != 2) continue;
      const int mm = stepIndex[t];
      int A = -1;
      for (int j = 0; j < layers; ++j) {
        if (-a.m_profileLayerY[j][mm + 1] < base[t]) {
          A = j == 0 ? 1 : j;
          break;
        }
      }
      if (A < 1 || A >= 25) continue;
      int B = 0;
      for (int p = mm + 1; p <= 100 && p < 150; ++p) {
        if (-a.m_profileLayerY[A][p] >= base[t + 1]) {
          B = p;
          break;
        }
      }
      const double w = x[t + 1] - x[t];
      double L = px[B] - px[mm];
      if (w - L < 0.0) L = w;
      // With w = 2, L = 0.5, own cohesion 10 and 4 from the soil above, the result is (1.5 * 10 +
      // 0.5 * 4) / 2 = 8.5. Friction is not changed.
      if (w != 0.0) coh[t] = ((w - L) * coh[t] + L * a.m_soilCohesion[A - 1]) / w;
    }
  }

  // 8. Blending, from the last slice down so that each takes its neighbour's own values.
  const int from = yield ? 30 : n;
  for (int t = std::min(from, 100); t >= 1; --t) {
    if (blend[t] != 1) continue;
    const double tp = std::tan(phi[t] * kDeg), tp1 = std::tan(phi[t - 1] * kDeg);
    if (f2[t] > 0.0) {
      // The soil between the two that the base also passes.
      const int mid = std::min(soilNo[t], soilNo[t - 1]) + 1;
      const double cMid = SoilCohesion(mid);
      const double tMid = std::tan(SoilFriction(mid) * kDeg);
      const double g = 1.0 - f1[t] - f2[t];
      coh[t] = f1[t] * coh[t] + f2[t] * cMid + g * coh[t - 1];
      // Tangents are averaged rather than angles, because frictional strength is proportional to
      // the tangent.
      phi[t] = std::atan(f1[t] * tp + f2[t] * tMid + g * tp1) / kDeg;
    } else {
      coh[t] = f1[t] * coh[t] + (1.0 - f1[t]) * coh[t - 1];
      phi[t] = std::atan(f1[t] * tp + (1.0 - f1[t]) * tp1) / kDeg;
    }
  }
  m_sliceFriction[0] = m_sliceCohesion[0] = 0.0;
  for (int t = 1; t <= 100; ++t) {
    m_sliceFriction[t] = phi[t];
    m_sliceCohesion[t] = coh[t];
  }
}

void TranslationalRun::TwoPartSliceWater() { SliceWater(30); }

void TranslationalRun::ThreePartSliceWater() { SliceWater(45); }

// Needs the stress modes from BuildSliceInput as well as the slicing, since undrained slices lose
// their pore pressure at the end. Slices past n are left with zero water.
void TranslationalRun::SliceWater(int n) {
  COmvikApp& a = m_app;
  const double gw = a.m_waterUnitWeight * m_verticalFactor;
  const bool simple = Simplified();
  const bool piezometric = !simple && a.m_waterOption == WATER_PIEZOMETRIC;
  const double* xb = m_sliceBoundaryX;
  const double* yb = m_sliceBaseY;
  const double* yt = m_sliceTopY;

  // The water at every boundary: the elevation of the water surface (for contours the head
  // above the base, turned into an elevation).
  double level[101] = {};
  double head[101] = {};
  double lastLower = -10000.0;
  const int lines = std::clamp(a.m_numPiezoLines, 0, 20);
  for (int j = 0; j <= n; ++j) {
    double w = 0.0;
    if (!piezometric) {
      const double* px = simple ? a.m_simpleProfileX : a.m_profileX;
      const double* py = simple ? a.m_simpleProfilePhreaticY : a.m_profilePhreaticY;
      for (int i = 0; i < 99; ++i) {
        if (px[i] < xb[j] && xb[j] <= px[i + 1]) {
          w = -py[i] + (xb[j] - px[i]) * (-py[i + 1] + py[i]) / std::max(px[i + 1] - px[i], 0.0001);
          break;
        }
      }
      level[j] = w;
      // Without piezometric lines this is still an elevation; the base is subtracted when the pore
      // pressure is formed.
      head[j] = w;
    } else {
      const double* px = a.m_profileX;
      for (int i = 0; i < 99; ++i) {
        if (!(px[i] <= xb[j] && xb[j] < px[i + 1])) continue;
        auto at = [&](int c) {
          const double a0 = -a.m_profilePiezoY[c][i], a1 = -a.m_profilePiezoY[c][i + 1];
          return a0 - (px[i] - xb[j]) * (a0 - a1) / (px[i] - px[i + 1]);
        };
        for (int c = 0; c < lines; ++c) {
          const double yc = at(c), yc1 = at(c + 1);
          lastLower = yc1;
          if (yc >= yb[j] && yb[j] > yc1) {
            const double h0 = a.m_piezoLineHead[c];
            // Below the last line there is no further head to interpolate to, so its own head is
            // used and stays constant.
            const double h1 = a.m_piezoLineHead[std::min(c + 1, lines - 1)];
            w = std::fabs(h1 - h0) < 0.00001 || std::fabs(yc - yc1) < 0.00001
                    ? h0
                    : (yc - yb[j]) * (h1 - h0) / (yc - yc1) + h0;
            break;
          }
        }
        break;
      }
      // A lower line deeper than -9999 counts as no line, and so does the starting value, which
      // lasts until a first line has been read.
      if (lastLower < -9999.0) w = 0.0;
      head[j] = w;
      level[j] = yb[j] + w;
    }
  }

  std::fill(m_slicePorePressure, m_slicePorePressure + 101, 0.0);
  std::fill(m_slicePondPressure, m_slicePondPressure + 101, 0.0);
  for (int k = 1; k <= n; ++k) {
    const double wa = head[k - 1], wb = head[k];
    const double dx = xb[k] - xb[k - 1];
    const double dx2 = dx * dx, dw = wb - wa;
    // A water surface without slope where the slice has no width counts as level.
    const double c2 = dx2 + dw * dw > 0.0 ? dx2 / (dx2 + dw * dw) : 1.0;
    const double pond = ((level[k - 1] - yt[k - 1]) + (level[k] - yt[k])) / 2.0;
    if (!piezometric) {
      const double h0 = std::max(wa - yb[k - 1], 0.0), h1 = std::max(wb - yb[k], 0.0);
      m_slicePorePressure[k] = gw * (h0 + h1) / 2.0 * c2;
    } else {
      // Heads of piezometric lines are pressure heads already, so neither the base nor the slope
      // enters.
      m_slicePorePressure[k] = gw * (wa + wb) / 2.0;
    }
    // The ends are averaged before the cut at zero: water 0.4 above the ground at one end and 0.2
    // below it at the other leaves 0.1.
    m_slicePondPressure[k] = gw * std::max(pond, 0.0);
    if (a.m_analysisStressMode == STRESS_TOTAL) m_slicePorePressure[k] = 0.0;
  }

  const double h0 = std::max(level[0] - yt[0], 0.0);
  // The pressure grows linearly with depth, so the thrust is a triangle acting a third of the
  // depth above the ground. A depth of 3 with a unit weight of 10 gives 45, acting 1 above the
  // top. Without free water the thrust is 0.
  a.m_dsWaterThrustFirst = gw * h0 * h0 / 2.0;
  a.m_dsWaterThrustFirstY = yt[0] + h0 / 3.0;
  const double hn = std::max(level[n] - yt[n], 0.0);
  a.m_dsWaterThrustLast = gw * hn * hn / 2.0;
  a.m_dsWaterThrustLastY = yt[n] + hn / 3.0;

  for (int k = 1; k <= n; ++k)
    if (m_sliceStressMode[k] == 0) m_slicePorePressure[k] = 0.0;
}
