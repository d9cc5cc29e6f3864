/*
 * Tests the values of a project group by group and returns the first one that an analysis cannot
 * compute with, or nothing when all pass. FindUnusableValue runs one check function per group and
 * ends with the one for the requested analysis. All of them share one Checker, which keeps the
 * first refusal and ignores what follows, so the order of the checks decides which value is
 * reported. The functions still run after a refusal, so a loop over a stored count has to limit
 * that count itself. The modes and switches of the project decide which values are looked at.
 */
#include "app/UsableValues.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/OmvikApp.h"

namespace {

constexpr double L = kUsableLengthLimit;
constexpr double P = kUsablePressureLimit;
// The sizes come from the array declarations, so the limits on the loops below follow when an
// array is resized. A count held by a project may exceed them, and a loop on the bare count would
// then read past the array.
constexpr int kGridSlots = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridX)>);
constexpr int kLayerRows = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridY)>);
constexpr int kTypes = static_cast<int>(std::extent_v<decltype(AppReinforcementMembers::m_geoUltimateStrength)>);
constexpr int kBelowToeSlots = static_cast<int>(std::extent_v<decltype(AppReinforcementMembers::m_belowToeDepth)>);
constexpr int kTableRows = static_cast<int>(std::extent_v<decltype(AppReinforcementMembers::m_reinfTableElevation)>);

// %g keeps six significant digits and drops trailing zeros: the length limit prints as 10000, the
// bound 0.999999 in full and the pressure limit as 1e+06.
CString Number(double v) { return CString::Formatted("%g", v); }

// Collects the first unusable value; every later test is skipped once one is found.
class Checker {
 public:
  // A value that must be finite and lie within [lo, hi]; `number` names the dialog's message for
  // a finite value out of range (`aboveNumber`, when given, for one above hi alone).
  void In(const CString& what, const char* where, double v, double lo, double hi, int number = 0,
          int value = 0, int aboveNumber = -1) {
    if (m_found) return;
    // This test has to come first: comparisons with NaN are false, so the range test below would
    // let a NaN through.
    if (!std::isfinite(v)) {
      Refuse(0, 0, what + " is not a valid number.\nPlease check " + where + ".");
    } else if (v < lo || v > hi) {
      // The default of -1 keeps `number` for both sides, while 0 is a real choice and means no
      // numbered message above hi. The ground acceleration passes 1162 and 0 for the range 0 to
      // 10, so -0.1 is refused with 1162 and 12 with 0. The factor of Kv downwards passes 1163 and
      // 1164, so 1.0, above 0.999999, gets 1164.
      Refuse(v > hi && aboveNumber >= 0 ? aboveNumber : number, value,
             what + " (" + Number(v) + ") lies outside the range from " + Number(lo) + " to " + Number(hi) +
                 ".\nPlease check " + where + ".");
    }
  }
  // A value that must be finite and above lo (and at most hi).
  void Above(const CString& what, const char* where, double v, double lo, double hi) {
    if (m_found) return;
    In(what, where, v, lo, hi);
    // In accepts v equal to lo, so the strict bound is tested here: a reduction factor of 0 passes
    // the range from 0 and is refused by this line. m_found is asked again because In may just
    // have refused the value.
    if (!m_found && !(v > lo))
      Refuse(0, 0, what + " (" + Number(v) + ") should be above " + Number(lo) + ".\nPlease check " + where + ".");
  }
  // The first refusal wins. Callers can list their tests in order of precedence and call this
  // without asking Found, since a later call changes nothing.
  void Refuse(int number, int value, const CString& text) {
    if (m_found) return;
    m_found = UnusableValue{number, value, text};
  }
  bool Found() const { return m_found.has_value(); }
  std::optional<UnusableValue> Result() const { return m_found; }

 private:
  // Empty until the first refusal and not overwritten afterwards.
  std::optional<UnusableValue> m_found;
};

// `what` is a format that must hold exactly one %d; callers pass the index counted from 1.
CString Of(const char* what, int index) { return CString::Formatted(what, index); }

// The two geometry modes keep their shape in different members, so the simplified one returns
// before the grid is looked at. In the general one the counts are judged before the coordinates.
void CheckGeometry(const COmvikApp& a, Checker& c) {
  const char* where = "the geometry of the slope";
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    // The wide lower bound lets a height of 0 or below through to the next line, which gives it
    // message 1110. A height of -5 takes that way, while -20000 already fails here with number 0.
    c.In("The height of the slope", where, a.m_slopeHeight, -L, L);
    if (!c.Found() && !(a.m_slopeHeight > 0.0)) c.Refuse(1110, 0, "The height of the slope should be above 0.");
    c.In("The angle of the slope", where, a.m_slopeAngle, 0.0, 90.0);
    c.In("The horizontal length A", where, a.m_crestWidthA, 0.0, L);
    c.In("The horizontal length B", where, a.m_crestWidthB, 0.0, L);
    c.In("The backslope angle", where, a.m_backslopeAngle, 0.0, 90.0);
    c.In("The sloping toe angle", where, a.m_toeSlopeAngle, -30.0, 89.9);
    return;
  }
  // A count of 0 or less would make the loops below run without testing anything, and the project
  // would pass, so both counts are refused explicitly.
  if (a.m_numSoilLayers < 1) {
    c.Refuse(0, 0, "The geometry has no soil layer.\nPlease define its soil layers.");
    return;
  }
  if (a.m_gridPointCount < 2) {
    c.Refuse(0, 0,
             CString::Formatted("The geometry holds %d point(s); a ground surface needs at least two.\n"
                                "Please check the geometry of the slope.",
                                std::max(a.m_gridPointCount, 0)));
    return;
  }
  // Both counts are positive after the tests above, so only their upper end needs a limit.
  const int points = std::min(a.m_gridPointCount, kGridSlots);
  const int layers = std::min(a.m_numSoilLayers, kLayerRows);
  // All layers share the abscissas, so m_gridX is tested again with every row and a bad abscissa
  // is reported under layer 1. The outer loop stops after a refusal, which spares the formatting
  // of further point names.
  for (int k = 0; k < layers && !c.Found(); ++k) {
    for (int i = 0; i < points; ++i) {
      const CString point = CString::Formatted("A coordinate of point %d of the upper boundary of soil layer %d", i + 1, k + 1);
      c.In(point, where, a.m_gridX[i], -L, L);
      c.In(point, where, a.m_gridY[k][i], -L, L);
    }
  }
}

void CheckSoils(const COmvikApp& a, Checker& c) {
  const char* where = "the soil properties";
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    struct Soil {
      const char* name;
      double unitWeight, friction, cohesion;
    } soils[] = {
        {"the reinforced soil", a.m_reinforcedSoilUnitWeight, a.m_reinforcedSoilFrictionAngle, a.m_reinforcedSoilCohesion},
        {"the retained soil", a.m_retainedSoilUnitWeight, a.m_retainedSoilFrictionAngle, a.m_retainedSoilCohesion},
        {"the foundation soil", a.m_foundationSoilUnitWeight, a.m_foundationSoilFrictionAngle, a.m_foundationSoilCohesion}};
    for (const Soil& s : soils) {
      c.In(CString("The unit weight of ") + s.name, where, s.unitWeight, -P, P);
      c.In(CString("The friction angle of ") + s.name, where, s.friction, -90.0, 90.0);
      c.In(CString("The cohesion of ") + s.name, where, s.cohesion, -P, P);
    }
    // A second pass, so that all nine values are finite and in range before the signs are judged.
    // A friction angle of -5 passes the range from -90 to 90 and gets 1150 here, and 65 gets 1151.
    // A cohesion of the foundation soil that is not finite is reported ahead of a negative
    // friction angle of the reinforced soil.
    for (const Soil& s : soils) {
      if (s.friction < 0.0) c.Refuse(1150, 0, CString("The friction angle of ") + s.name + " is negative.");
      if (s.friction > 60.0) c.Refuse(1151, 0, CString("The friction angle of ") + s.name + " exceeds 60 degrees.");
      if (s.cohesion < 0.0) c.Refuse(1152, 0, CString("The cohesion of ") + s.name + " is negative.");
      if (!(s.unitWeight > 0.0)) c.Refuse(1153, 0, CString("The unit weight of ") + s.name + " is not above 0.");
    }
    return;
  }
  // A count below 1 needs no clamp: the loop does not run, and CheckGeometry has already refused
  // the project.
  const int layers = std::min(a.m_numSoilLayers, kLayerRows);
  for (int k = 0; k < layers; ++k) {
    const CString soil = Of("soil layer %d", k + 1);
    c.In("The unit weight of " + soil, where, a.m_soilUnitWeight[k], -P, P);
    c.In("The friction angle of " + soil, where, a.m_soilFrictionAngle[k], -90.0, 90.0);
    c.In("The cohesion of " + soil, where, a.m_soilCohesion[k], -P, P);
    if (!(a.m_soilUnitWeight[k] > 0.0)) c.Refuse(1153, 0, "The unit weight of " + soil + " is not above 0.");
    // The parameter of message 1303 carries both property and layer: 201 + k for the friction
    // angle, 301 + k for the cohesion. Layer 3 has k = 2 and gives 203 or 303. The upper limit is
    // 70 degrees here and 60 in the simplified geometry.
    if (a.m_soilFrictionAngle[k] < 0.0 || a.m_soilFrictionAngle[k] > 70.0)
      c.Refuse(1303, 201 + k, "The friction angle of " + soil + " lies outside 0 to 70 degrees.");
    if (a.m_soilCohesion[k] < 0.0) c.Refuse(1303, 301 + k, "The cohesion of " + soil + " is negative.");
  }
}

void CheckWater(const COmvikApp& a, Checker& c) {
  const char* where = "the water data";
  // Tested for every water option, even without water; the surfaces below are tested only under
  // the option that uses them.
  c.In("The unit weight of water", where, a.m_waterUnitWeight, 0.0, P);
  if (a.m_waterOption != WATER_PHREATIC && a.m_waterOption != WATER_PIEZOMETRIC) return;
  if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
    // The clamp keeps the index inside ten points, and a negative count leaves nothing to test.
    const int n = std::clamp(a.m_simplePhreaticPointCount, 0, 10);
    for (int i = 0; i < n; ++i) {
      c.In(Of("The abscissa of point %d of the phreatic surface", i + 1), where, a.m_simplePhreaticX[i], -L, L);
      c.In(Of("The elevation of point %d of the phreatic surface", i + 1), where, a.m_simplePhreaticY[i], -L, L);
    }
    return;
  }
  const int points = std::clamp(a.m_gridPointCount, 0, kGridSlots);
  // The elevations tested are those held at the grid points, not the points from which the surface
  // was entered.
  if (a.m_waterOption == WATER_PHREATIC) {
    for (int i = 0; i < points; ++i)
      c.In(Of("The elevation of the phreatic surface at grid point %d", i + 1), where, a.m_gridPhreaticY[i], -L, L);
    return;
  }
  const int lines = std::clamp(a.m_numPiezoLines, 0, 20);
  for (int k = 0; k < lines; ++k) {
    c.In(Of("The head of piezometric line %d", k + 1), where, a.m_piezoLineHead[k], -L, L);
    for (int i = 0; i < points; ++i)
      c.In(CString::Formatted("The elevation of piezometric line %d at grid point %d", k + 1, i + 1), where,
           a.m_piezoLineY[k][i], -L, L);
  }
}

void CheckLoads(const COmvikApp& a, Checker& c) {
  const char* where = "the surcharge loads";
  for (int z = 0; z < 3; ++z) {
    c.In(Of("The surcharge Q%d", z + 1), where, a.m_surchargeLoad[z], -P, P);
    // Only the simplified geometry refuses a negative surcharge. The general one accepts values
    // down to -P and has a start and an inclination to test instead.
    if (a.m_geometryMode == GEOMETRY_SIMPLIFIED) {
      if (a.m_surchargeLoad[z] < 0.0) c.Refuse(1117, 0, Of("The surcharge Q%d is negative.", z + 1));
    } else {
      c.In(Of("The start of surcharge %d", z + 1), where, a.m_surchargeStartX[z], -L, L);
      c.In(Of("The inclination of surcharge %d", z + 1), where, a.m_surchargeInclination[z], -90.0, 90.0, 1203);
    }
  }
  // Strip loads are tested in both geometry modes, but only with the switch at exactly 1. All
  // three are tested then; one with width, distance and pressure of 0 passes.
  if (a.m_useStripLoads != 1) return;
  for (int k = 0; k < 3; ++k) {
    c.In(Of("The width of strip load %d", k + 1), "the strip loads", a.m_stripWidth[k], 0.0, L);
    c.In(Of("The distance of strip load %d", k + 1), "the strip loads", a.m_stripDistance[k], 0.0, L);
    c.In(Of("The pressure of strip load %d", k + 1), "the strip loads", a.m_stripPressure[k], 0.0, P);
  }
}

void CheckSeismicAndCrack(const COmvikApp& a, Checker& c) {
  // Without a seismic choice the stored accelerations and factors are passed over, so values left
  // in them cannot refuse the project.
  if (a.m_seismicChoice != SEISMIC_NO) {
    const char* where = "the seismic data";
    c.In("The ground acceleration Ao", where, a.m_groundAcceleration, 0.0, 10.0, 1162, 0, 0);
    c.In("The factor of Kh", where, a.m_khFactor, 0.0, 2.0, 1161);
    c.In("The factor of Kv downwards", where, a.m_kvFactorDown, 0.0, 0.999999, 1163, 0, 1164);
    c.In("The factor of Kv upwards", where, a.m_kvFactorUp, 0.0, 0.999999, 1163, 0, 1164);
  }
  if (a.m_hasTensionCrack == 1) {
    const char* where = "the tension crack";
    c.In("The depth of the tension crack", where, a.m_crackDepth, 0.0, L);
    // The distance may lie on either side of 0, while the depth may not be negative. The water is
    // a ratio from 0 to 1 and is tested only when the crack holds water.
    c.In("The least distance of the tension crack", where, a.m_crackMinDistance, -L, L);
    if (a.m_hasWaterInCrack == 1) c.In("The water in the tension crack", where, a.m_crackWaterRatio, 0.0, 1.0);
  }
}

void CheckReinforcement(const COmvikApp& a, Checker& c) {
  if (a.m_reinforcementChoice != REINF_SINGLE_TYPE && a.m_reinforcementChoice != REINF_MULTIPLE_TYPES) return;
  const char* where = "the reinforcement";
  // The types the layers use: the first alone for a single type.
  bool used[kTypes] = {true};
  if (a.m_reinforcementChoice == REINF_MULTIPLE_TYPES) {
    // Types count from 1, so type 3 marks used[2]. The clamp comes before the subtraction and
    // keeps the index inside the array: a 0 in the table marks type 1, a number above kTypes the
    // last type.
    for (int i = 0; i < std::clamp(a.m_numReinfTableRows, 0, kTableRows); ++i)
      used[std::clamp(a.m_reinfTableType[i], 1, kTypes) - 1] = true;
  }
  // Layers below the toe name their own types under either choice, so they can add types to a
  // project whose other layers use a single one.
  if (a.m_hasLayersBelowToe == 1) {
    for (int k = 0; k < std::clamp(a.m_numBelowToeLayers, 0, kBelowToeSlots); ++k)
      used[std::clamp(a.m_belowToeType[k], 1, kTypes) - 1] = true;
  }
  c.In("The pullout factor of safety", where, a.m_pulloutSafetyFactor, 0.0, P);
  for (int t = 0; t < kTypes; ++t) {
    // The values of an unmarked type are skipped and cannot refuse the project.
    if (!used[t]) continue;
    if (a.m_reinforcementMaterial == MATERIAL_METALLIC) {
      // The first entry spells out the pair type because the braced entries after it have none of
      // their own to deduce the list from. These values may be 0.
      for (const auto& [name, v] : {std::pair<const char*, double>{"The yield strength of type %d", a.m_metalYieldStrength[t]},
                                    {"The area of type %d", a.m_metalArea[t]},
                                    {"The mat width of type %d", a.m_metalMatWidth[t]},
                                    {"The coverage ratio of type %d", a.m_metalCoverageRatio[t]},
                                    {"The sliding friction coefficient of type %d", a.m_metalSlidingFrictionCoef[t]},
                                    {"The sliding adhesion coefficient of type %d", a.m_metalSlidingAdhesionCoef[t]},
                                    {"The pullout factor at the top of type %d", a.m_metalPulloutFactorTop[t]},
                                    {"The pullout factor at depth of type %d", a.m_metalPulloutFactorDeep[t]},
                                    {"The scale effect factor of type %d", a.m_metalScaleEffectFactor[t]}})
        c.In(Of(name, t + 1), where, v, 0.0, P);
      // The reduction factors go through Above instead of In, so a factor of 0 is refused where a
      // strength or ratio of 0 passes.
      for (const auto& [name, v] : {std::pair<const char*, double>{"The yield reduction factor of type %d", a.m_metalRfYield[t]},
                                    {"The additional reduction factor of type %d", a.m_metalRfAdditional[t]}})
        c.Above(Of(name, t + 1), where, v, 0.0, P);
    } else {
      for (const auto& [name, v] : {std::pair<const char*, double>{"The ultimate strength of type %d", a.m_geoUltimateStrength[t]},
                                    {"The coverage ratio of type %d", a.m_geoCoverageRatio[t]},
                                    {"The sliding friction coefficient of type %d", a.m_geoSlidingFrictionCoef[t]},
                                    {"The sliding adhesion coefficient of type %d", a.m_geoSlidingAdhesionCoef[t]},
                                    {"The pullout factor of type %d", a.m_geoPulloutFactor[t]},
                                    {"The scale effect factor of type %d", a.m_geoScaleEffectFactor[t]}})
        c.In(Of(name, t + 1), where, v, 0.0, P);
      for (const auto& [name, v] : {std::pair<const char*, double>{"The installation damage factor of type %d", a.m_geoRfInstallation[t]},
                                    {"The durability factor of type %d", a.m_geoRfDurability[t]},
                                    {"The creep factor of type %d", a.m_geoRfCreep[t]},
                                    {"The additional reduction factor of type %d", a.m_geoRfAdditional[t]}})
        c.Above(Of(name, t + 1), where, v, 0.0, P);
    }
  }
  // The layout the pre-run checks compute the layers from.
  const char* layout = "the reinforcement layout";
  c.In("The rear pullout resistance", layout, a.m_rearPulloutResistance, 0.0, P);
  // A single type describes its layers by first elevation, spacing and length, several types by
  // one table row per layer. The sign of these values is not judged here; they only have to be
  // finite and within L on either side.
  if (a.m_reinforcementChoice == REINF_SINGLE_TYPE) {
    c.In("The elevation of the first layer", layout, a.m_firstReinfElevation, -L, L);
    c.In("The spacing of the layers", layout, a.m_reinfSpacing, -L, L);
    c.In("The length of the layers", layout, a.m_uniformReinfLength, -L, L);
    // The lengths per layer are tested only when the length is not uniform, whereas the uniform
    // length above is tested in every mode.
    if (a.m_reinfLengthMode != LENGTH_UNIFORM) {
      const int n = std::clamp(a.m_numReinfAboveToe, 0, kTableRows);
      for (int i = 0; i < n; ++i) c.In(Of("The length of layer %d", i + 1), layout, a.m_reinfUserLength[i], -L, L);
    }
  } else {
    const int n = std::clamp(a.m_numReinfTableRows, 0, kTableRows);
    for (int i = 0; i < n; ++i) {
      c.In(Of("The elevation of layer %d", i + 1), layout, a.m_reinfTableElevation[i], -L, L);
      c.In(Of("The length of layer %d", i + 1), layout, a.m_reinfTableLength[i], -L, L);
      c.In(Of("The rear pullout resistance of layer %d", i + 1), layout, a.m_reinfTableRearPullout[i], 0.0, P);
    }
  }
  if (a.m_hasLayersBelowToe == 1) {
    const int n = std::clamp(a.m_numBelowToeLayers, 0, kBelowToeSlots);
    for (int k = 0; k < n; ++k) {
      c.In(Of("The depth of layer %d below the toe", k + 1), layout, a.m_belowToeDepth[k], -L, L);
      c.In(Of("The front end of layer %d below the toe", k + 1), layout, a.m_belowToeFrontX[k], -L, L);
      c.In(Of("The length of layer %d below the toe", k + 1), layout, a.m_belowToeLength[k], -L, L);
      c.In(Of("The rear pullout resistance of layer %d below the toe", k + 1), layout, a.m_belowToeRearPullout[k], 0.0, P);
    }
  }
}

void CheckFacing(const COmvikApp& a, Checker& c) {
  if (a.m_facingOn != 1) return;
  const char* where = "the facing elements";
  c.In("The unit weight of the facing units", where, a.m_facingUnitWeight, 0.0, P);
  // Only a weight of exactly 0 gets 1153 here, because the range test before has already refused
  // anything negative with number 0. Above would refuse the 0 as well, but without a numbered
  // message.
  if (!(a.m_facingUnitWeight > 0.0)) c.Refuse(1153, 0, "The unit weight of the facing units is not above 0.");
  c.Above("The depth of a facing unit", where, a.m_facingUnitDepth, 0.0, L);
  c.Above("The height of a facing unit", where, a.m_facingUnitHeight, 0.0, L);
  // A negative adhesion gets 1128, and the last argument drops the numbered message for one above
  // P. The friction angles below pass no such argument and give 1129 on both sides.
  c.In("The adhesion between facing units", where, a.m_facingAdhesionBB, 0.0, P, 1128, 0, 0);
  c.In("The adhesion between the facing and the foundation", where, a.m_facingAdhesionBF, 0.0, P, 1128, 0, 0);
  c.In("The friction angle between facing units", where, a.m_facingFrictionBB, 0.0, 90.0, 1129);
  c.In("The friction angle between the facing and the foundation", where, a.m_facingFrictionBF, 0.0, 90.0, 1129);
  for (const auto& [name, v] : {std::pair<const char*, double>{"The factor of safety on adhesion between facing units", a.m_facingFsAdhesionBB},
                                {"The factor of safety on friction between facing units", a.m_facingFsFrictionBB},
                                {"The factor of safety on adhesion on the foundation", a.m_facingFsAdhesionBF},
                                {"The factor of safety on friction on the foundation", a.m_facingFsFrictionBF}})
    c.Above(name, where, v, 0.0, P);
}

// The values of each analysis's own search domain and settings.
void CheckAnalysis(const COmvikApp& a, UsableFor analysis, Checker& c) {
  const char* where = "the search domain";
  switch (analysis) {
    case UsableFor::kRotational:
    // The top-down analysis shares the entry and exit points with the rotational one and adds its
    // three factors of safety.
    case UsableFor::kTopDown:
      for (const auto& [name, v] : {std::pair<const char*, double>{"The first entry point", a.m_circleStartFrom},
                                    {"The last entry point", a.m_circleStartTo},
                                    {"The first exit point", a.m_circleExitFrom},
                                    {"The last exit point", a.m_circleExitTo}})
        c.In(name, where, v, -L, L);
      // The exit angles need no check: their walk ends for any value.
      if (analysis == UsableFor::kTopDown) {
        c.Above("The target factor of safety", where, a.m_tdTargetFs, 0.0, 100.0);
        c.Above("The factor of safety on friction", where, a.m_tdFsPhi, 0.0, 100.0);
        c.Above("The factor of safety on cohesion", where, a.m_tdFsCohesion, 0.0, 100.0);
      }
      break;
    case UsableFor::kTwoPart:
      for (int i = 0; i < 101; ++i) {
        // Slots 0 to 99 belong to the reinforcement layers and slot 100 to the foundation
        // interface, which is tested whatever the layer count. With 12 layers the loop tests 0 to
        // 11, skips 12 to 99 and ends with 100.
        if (i >= std::clamp(a.m_numReinfLayers, 0, 100) && i < 100) continue;
        const CString level = i == 100 ? CString("the foundation interface") : Of("layer %d", i + 1);
        c.In("The first trial point of " + level, where, a.m_dsTrialX1[i], -L, L);
        c.In("The last trial point of " + level, where, a.m_dsTrialX2[i], -L, L);
        // The trial points of the general geometry sit in arrays of their own; both pairs are
        // tested without asking for the geometry mode.
        c.In("The first trial point of " + level, where, a.m_dsTrialX1General[i], -L, L);
        c.In("The last trial point of " + level, where, a.m_dsTrialX2General[i], -L, L);
        c.In("The angle step of " + level, where, a.m_dsTrialZetaStep[i], -90.0, 90.0);
      }
      break;
    case UsableFor::kThreePart: {
      // Lines and mesh keep separate copies of the same fields, and only the chosen copy is
      // tested. Any kind other than WEDGE3_DOMAIN_LINES reads the mesh.
      const bool lines = a.m_wedge3DomainKind == WEDGE3_DOMAIN_LINES;
      const std::pair<const char*, double> values[] = {
          {"A coordinate of the left line", lines ? a.m_wedge3LineLeftXs : a.m_wedge3MeshLeftXs},
          {"A coordinate of the left line", lines ? a.m_wedge3LineLeftYs : a.m_wedge3MeshLeftYs},
          {"A coordinate of the left line", lines ? a.m_wedge3LineLeftXe : a.m_wedge3MeshLeftXe},
          {"A coordinate of the left line", lines ? a.m_wedge3LineLeftYe : a.m_wedge3MeshLeftYe},
          {"A coordinate of the right line", lines ? a.m_wedge3LineRightXs : a.m_wedge3MeshRightXs},
          {"A coordinate of the right line", lines ? a.m_wedge3LineRightYs : a.m_wedge3MeshRightYs},
          {"A coordinate of the right line", lines ? a.m_wedge3LineRightXe : a.m_wedge3MeshRightXe},
          {"A coordinate of the right line", lines ? a.m_wedge3LineRightYe : a.m_wedge3MeshRightYe}};
      for (const auto& [name, v] : values) c.In(name, where, v, -L, L);
      const std::pair<const char*, double> angles[] = {
          {"An angle of the left part", lines ? a.m_wedge3LineLeftZetaFrom : a.m_wedge3MeshLeftZetaFrom},
          {"An angle of the left part", lines ? a.m_wedge3LineLeftZetaTo : a.m_wedge3MeshLeftZetaTo},
          {"An angle of the left part", lines ? a.m_wedge3LineLeftZetaStep : a.m_wedge3MeshLeftZetaStep},
          {"An angle of the right part", lines ? a.m_wedge3LineRightZetaFrom : a.m_wedge3MeshRightZetaFrom},
          {"An angle of the right part", lines ? a.m_wedge3LineRightZetaTo : a.m_wedge3MeshRightZetaTo},
          {"An angle of the right part", lines ? a.m_wedge3LineRightZetaStep : a.m_wedge3MeshRightZetaStep}};
      for (const auto& [name, v] : angles) c.In(name, where, v, -180.0, 180.0);
      break;
    }
    // Nothing to add: the groups tested before this function are all that such a caller asks for.
    case UsableFor::kAnyAnalysis:
      break;
  }
}

}  // namespace

// The groups that do not depend on the analysis come first, so a search domain is reported only
// once the rest passes. CheckGeometry leads because CheckSoils and CheckWater pass silently over a
// layer or point count of 0 and rely on it to refuse that. A new group belongs before
// CheckAnalysis.
std::optional<UnusableValue> FindUnusableValue(const COmvikApp& app, UsableFor analysis) {
  Checker c;
  CheckGeometry(app, c);
  CheckSoils(app, c);
  CheckWater(app, c);
  CheckLoads(app, c);
  CheckSeismicAndCrack(app, c);
  CheckReinforcement(app, c);
  CheckFacing(app, c);
  CheckAnalysis(app, analysis, c);
  return c.Result();
}
