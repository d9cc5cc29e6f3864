/*
 * Holds project values to the ranges the input dialogs take and stops at the first one refused.
 * CheckAll walks the groups of input, picking by geometry mode and switches the members that
 * matter, and RangeCheck reads each through a ProjectFileImage. The application object serves to
 * name the members: the image is asked for a value by reference to its member, so references must
 * be passed on, not copies. A refusal travels as a thrown Refusal, which CheckInputRanges turns
 * into ProjectValueRefused and ValueOutsideInputRanges into a returned text.
 */
#include "app/InputRanges.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "app/UsableValues.h"

namespace {

using namespace input_range;

// The capacities come from the member arrays themselves, so the loops below follow a change of
// their size. For a two-dimensional array extent_v gives the first dimension: kLayerRows counts
// boundaries, not points.
constexpr int kGridSlots = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridX)>);
constexpr int kLayerRows = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridY)>);
constexpr int kTypes = static_cast<int>(std::extent_v<decltype(AppReinforcementMembers::m_geoUltimateStrength)>);
constexpr int kTableRows = static_cast<int>(std::extent_v<decltype(AppReinforcementMembers::m_reinfTableElevation)>);
constexpr int kBelowToeSlots = static_cast<int>(std::extent_v<decltype(AppReinforcementMembers::m_belowToeDepth)>);

CString Number(double v) { return CString::Formatted("%.9g", v); }

// Words the range to follow the value in a sentence. kOpen marks a side without a limit, which is
// left out of the text.
CString RangeText(InputRange r) {
  if (r.lo == -kOpen) return "should be at most " + Number(r.hi);
  if (r.hi == kOpen) return "should be at least " + Number(r.lo);
  return "lies outside the range from " + Number(r.lo) + " to " + Number(r.hi);
}

// No range: for a value shown alike in both unit systems.
constexpr InputRange kNoOtherUnits{1.0, 0.0};

// A value the dialog took as it showed it: seven digits of a value converted from the other unit
// system can lie beyond a limit that the value itself did not pass.
bool TakesAsShown(InputRange r, double v) {
  // The margin is a share of the limit, so a limit of 0 has none: a least value of 0 refuses even
  // the smallest negative number.
  const auto margin = [](double limit) { return input_rule::kShownRounding * std::fabs(limit); };
  return std::isfinite(v) && v >= r.lo - margin(r.lo) && v <= r.hi + margin(r.hi);
}

// The first value refused, in plain words.
struct Refusal {
  CString text;
};

// Reads members through the image and throws at the first value out of range, so a check that
// returns has passed. It keeps a reference to the image, which must outlive it.
class RangeCheck {
 public:
  explicit RangeCheck(const ProjectFileImage& image) : m_image(image) {}

  // `member` as the file gives it, within `si`, or within `shown` once multiplied by `factor`
  // (the value as the other unit system shows it).
  void In(const CString& what, const double& member, InputRange si, InputRange shown = kNoOtherUnits, double factor = 1.0) {
    const double v = m_image.ValueOf(member);
    // Fitting one of the two ranges is enough. The default second range has its low limit above
    // its high one and so takes nothing, which leaves the first to decide. The message gives the
    // stored value and the first range in both cases.
    if (TakesAsShown(si, v) || TakesAsShown(shown, v * factor)) return;
    Refuse(what + " (" + Number(v) + ") " + RangeText(si));
  }
  void In(const CString& what, const int& member, InputRange r) {
    const int v = m_image.ValueOf(member);
    // Whole numbers are compared exactly, without the rounding margin.
    if (!r.Takes(v)) Refuse(what + CString::Formatted(" (%d) ", v) + RangeText(r));
  }
  // Above `lo` (strictly).
  void Above(const CString& what, const double& member, double lo) {
    const double v = m_image.ValueOf(member);
    // Written as a negated test so that NaN, for which comparisons are false, is refused too.
    // There is no rounding margin here: a value equal to the limit fails.
    if (!(std::isfinite(v) && v > lo)) Refuse(what + " (" + Number(v) + ") should be above " + Number(lo));
  }
  // Below `below`, at least lo.
  void Below(const CString& what, const double& member, double lo, double below) {
    const double v = m_image.ValueOf(member);
    if (v >= lo && v < below) return;  // NaN fails
    Refuse(what + " (" + Number(v) + ") should be at least " + Number(lo) + " and below " + Number(below));
  }
  // A number where the dialog reads one, with no range of its own.
  void Finite(const CString& what, const double& member) {
    const double v = m_image.ValueOf(member);
    if (!std::isfinite(v)) Refuse(what + " (" + Number(v) + ") is not a number");
  }
  // Throwing leaves the whole walk, so the user is told of one value at a time and the order of
  // the checks decides which.
  [[noreturn]] static void Refuse(const CString& text) { throw Refusal{text}; }
  int Int(const int& member) const { return m_image.ValueOf(member); }
  double Real(const double& member) const { return m_image.ValueOf(member); }

 private:
  const ProjectFileImage& m_image;
};

// The text must hold exactly one %d. Callers pass the array index plus 1, as the messages count
// from 1.
CString Of(const char* what, int index) { return CString::Formatted(what, index); }

void CheckSimplifiedSlope(RangeCheck& c, const COmvikApp& a) {
  // The height has a range of its own in each unit system and passes if it fits either; the other
  // values here are held to one range.
  c.In("The height of the slope", a.m_slopeHeight, kSlopeHeightSi, kSlopeHeightEnglish, LENGTH_FACTOR_ENGLISH);
  c.In("The angle of the slope face", a.m_slopeAngle, kSlopeFaceAngle);
  c.In("The horizontal length A", a.m_crestWidthA, {kLeastCrestWidth, kUsableLengthLimit});
  c.In("The horizontal length B", a.m_crestWidthB, {kLeastCrestWidth, kUsableLengthLimit});
  c.In("The backslope angle", a.m_backslopeAngle, kBackslopeAngle);
  for (int q = 0; q < 3; ++q)
    c.In(Of("The surcharge Q%d", q + 1), a.m_surchargeLoad[q], {kLeastSurcharge, kUsablePressureLimit});
}

void CheckSimpleSoils(RangeCheck& c, const COmvikApp& a) {
  // The table holds references, not numbers: In passes its argument to the image as the member to
  // look up, and a copied double would no longer be that member.
  const struct {
    const char* name;
    const double& unitWeight;
    const double& friction;
    const double& cohesion;
  } soils[] = {
      {"the reinforced soil", a.m_reinforcedSoilUnitWeight, a.m_reinforcedSoilFrictionAngle, a.m_reinforcedSoilCohesion},
      {"the retained soil", a.m_retainedSoilUnitWeight, a.m_retainedSoilFrictionAngle, a.m_retainedSoilCohesion},
      {"the foundation soil", a.m_foundationSoilUnitWeight, a.m_foundationSoilFrictionAngle, a.m_foundationSoilCohesion}};
  for (const auto& s : soils) {
    c.In(CString("The friction angle of ") + s.name, s.friction, kSimpleSoilFriction);
    c.In(CString("The cohesion of ") + s.name, s.cohesion, {kLeastCohesion, kUsablePressureLimit});
    c.In(CString("The unit weight of ") + s.name, s.unitWeight, {kLeastUnitWeightSi, kUsablePressureLimit});
  }
}

// The general and the tiered geometry: the tiers, the ground and layer boundaries on the common
// grid, the soils of the layers in use and the sloped surcharges.
void CheckLayeredGeometry(RangeCheck& c, const COmvikApp& a, int geometry) {
  if (geometry == GEOMETRY_TIERED) {
    c.In("The number of tiers", a.m_numTiers, kTierCount);
    // The clamp keeps the index between 0 and 9 whatever kTierCount admits.
    const int tiers = std::clamp(c.Int(a.m_numTiers), 1, 10);
    double height = 0;
    for (int t = 0; t < tiers; ++t) {
      // A single height need only be a number; the sum is judged after the loop. Heights of 3, 0
      // and 2 pass with a total of 5.
      c.Finite(Of("The height of tier %d", t + 1), a.m_tierHeight[t]);
      c.Above(Of("The slope angle of tier %d", t + 1), a.m_tierSlope[t], 0.0);
      c.Finite(Of("The top offset of tier %d", t + 1), a.m_tierTopOffset[t]);
      c.Finite(Of("The rear distance at the bottom of tier %d", t + 1), a.m_tierBackBottom[t]);
      c.Finite(Of("The rear distance at the top of tier %d", t + 1), a.m_tierBackTop[t]);
      height += c.Real(a.m_tierHeight[t]);
      if (input_rule::TierBackFallsBack(c.Real(a.m_tierBackTop[t]), c.Real(a.m_tierBackBottom[t])))
        c.Refuse(Of("The rear distance at the top of tier %d is less than the one at its bottom", t + 1));
      // Compares tier t with the one above it, so the last tier is left out; otherwise t + 1 would
      // run past the tiers in use. The message counts from 1 and names the upper tier: for t = 0
      // it is tier 2.
      if (t + 1 < tiers && input_rule::TierOverhangs(c.Real(a.m_tierTopOffset[t]), c.Real(a.m_tierBackBottom[t + 1]),
                                                     c.Real(a.m_tierBackTop[t])))
        c.Refuse(Of("Tier %d overhangs the tier below it", t + 2));
    }
    if (!(height > 0)) c.Refuse("The total height of the tiers (" + Number(height) + ") should be above 0");
  }
  // These counts are not refused here, they just bound the loops: a negative count checks no
  // points, and one that is too large stops at the end of the arrays.
  const int points = std::clamp(c.Int(a.m_gridPointCount), 0, kGridSlots);
  const int layers = std::clamp(c.Int(a.m_numSoilLayers), 0, kLayerRows);
  for (int i = 0; i < points; ++i) {
    c.Finite(Of("The abscissa of grid point %d", i + 1), a.m_gridX[i]);
    for (int k = 0; k < layers; ++k)
      c.Finite(CString::Formatted("The elevation of boundary %d at grid point %d", k + 1, i + 1), a.m_gridY[k][i]);
  }
  // The tiered geometry's three soils are the first layers' soils: a change of geometry keeps
  // what the pages of the general geometry took, so they are held to the pages' ranges.
  for (int k = 0; k < std::min(geometry == GEOMETRY_TIERED ? 3 : layers, 25); ++k) {
    // The tiered geometry checks three soils whatever the layer count says; the general one checks
    // the layers in use, up to 25.
    const CString soil = Of("soil layer %d", k + 1);
    c.In("The unit weight of " + soil, a.m_soilUnitWeight[k], {kLeastUnitWeightSi, kUsablePressureLimit});
    c.In("The friction angle of " + soil, a.m_soilFrictionAngle[k], kLayerSoilFriction);
    c.In("The cohesion of " + soil, a.m_soilCohesion[k], {kLeastCohesion, kUsablePressureLimit});
  }
  for (int z = 0; z < 3; ++z) {
    // No lower limit, so a negative load passes here, while CheckSimplifiedSlope holds the same
    // three members to a least value.
    c.In(Of("The surcharge load %d", z + 1), a.m_surchargeLoad[z], {-kOpen, kUsablePressureLimit});
    c.In(Of("The inclination of surcharge load %d", z + 1), a.m_surchargeInclination[z], kSurchargeInclination);
    c.Finite(Of("The start of surcharge load %d", z + 1), a.m_surchargeStartX[z]);
    c.Finite(Of("The end of surcharge load %d", z + 1), a.m_surchargeEndX[z]);
  }
}

void CheckWater(RangeCheck& c, const COmvikApp& a, int geometry) {
  const int option = c.Int(a.m_waterOption);
  // With another water option the stored water values play no part in the check and may be
  // anything.
  if (option != WATER_PHREATIC && option != WATER_PIEZOMETRIC) return;
  c.In("The unit weight of water", a.m_waterUnitWeight, kWaterUnitWeightSi);
  // The simplified slope keeps its own list of points, checked for both water options.
  if (geometry == GEOMETRY_SIMPLIFIED) {
    for (int i = 0; i < std::clamp(c.Int(a.m_simplePhreaticPointCount), 0, 10); ++i) {
      c.Finite(Of("The abscissa of point %d of the phreatic surface", i + 1), a.m_simplePhreaticX[i]);
      c.Finite(Of("The elevation of point %d of the phreatic surface", i + 1), a.m_simplePhreaticY[i]);
    }
    return;
  }
  if (option == WATER_PHREATIC) {
    for (int i = 0; i < std::clamp(c.Int(a.m_phreaticPointCount), 0, 10); ++i) {
      c.Finite(Of("The abscissa of point %d of the phreatic surface", i + 1), a.m_phreaticX[i]);
      c.Finite(Of("The elevation of point %d of the phreatic surface", i + 1), a.m_phreaticY[i]);
    }
    return;
  }
  // Piezometric lines have no abscissas of their own: they share the common grid, whose abscissas
  // CheckLayeredGeometry has already checked.
  const int points = std::clamp(c.Int(a.m_gridPointCount), 0, kGridSlots);
  for (int k = 0; k < std::clamp(c.Int(a.m_numPiezoLines), 0, 20); ++k) {
    c.Finite(Of("The head of piezometric line %d", k + 1), a.m_piezoLineHead[k]);
    for (int i = 0; i < points; ++i)
      c.Finite(CString::Formatted("The elevation of piezometric line %d at grid point %d", k + 1, i + 1),
               a.m_piezoLineY[k][i]);
  }
}

void CheckLoadsAndCrack(RangeCheck& c, const COmvikApp& a) {
  if (c.Int(a.m_useStripLoads) == 1) {
    // The least size is the same bare number in both unit systems, whereas the upper limit is
    // converted and stays the same physical length.
    const InputRange size{kLeastStripSizeShown, kUsableLengthLimit};
    const InputRange sizeShown{kLeastStripSizeShown, kUsableLengthLimit * LENGTH_FACTOR_ENGLISH};
    for (int k = 0; k < 3; ++k) {
      // Force and pressure are checked before the test for an empty strip, since that test reads
      // them. A force may not be negative; a pressure may.
      c.In(Of("The force of strip load %d", k + 1), a.m_stripForce[k], {0.0, kUsablePressureLimit});
      c.In(Of("The pressure of strip load %d", k + 1), a.m_stripPressure[k], {-kOpen, kUsablePressureLimit});
      // A strip without load is no load: imported files leave the unused ones at zero size.
      if (c.Real(a.m_stripForce[k]) == 0 && c.Real(a.m_stripPressure[k]) == 0) continue;
      c.In(Of("The width of strip load %d", k + 1), a.m_stripWidth[k], size, sizeShown, LENGTH_FACTOR_ENGLISH);
      c.In(Of("The distance of strip load %d", k + 1), a.m_stripDistance[k], size, sizeShown, LENGTH_FACTOR_ENGLISH);
      if (input_rule::StripHalfWidthBeyondDistance(c.Real(a.m_stripWidth[k]), c.Real(a.m_stripDistance[k])))
        c.Refuse(Of("Half the width of strip load %d is more than its distance", k + 1));
    }
  }
  if (c.Int(a.m_hasTensionCrack) == 1) {
    c.Finite("The depth of the tension crack", a.m_crackDepth);
    c.Finite("The least distance of the tension crack", a.m_crackMinDistance);
    c.In("The ratio of water in the tension crack", a.m_crackWaterRatio, kCrackWaterRatio);
  }
}

void CheckReinforcementTypes(RangeCheck& c, const COmvikApp& a, const bool (&used)[kTypes]) {
  // A material other than metallic is checked as geosynthetic.
  const bool metallic = c.Int(a.m_reinforcementMaterial) == MATERIAL_METALLIC;
  const InputRange strength{kLeastTypeStrength, kOpen}, factor{kLeastTypeReductionFactor, kOpen},
      coverage{kLeastCoverageRatio, kOpen};
  for (int t = 0; t < kTypes; ++t) {
    // A type that no marked layer refers to may hold unfinished values without blocking the
    // project.
    if (!used[t]) continue;
    const auto type = [t](const char* what) { return CString::Formatted(what, t + 1); };
    if (metallic) {
      c.In(type("The yield strength of type %d"), a.m_metalYieldStrength[t], strength);
      c.In(type("The area of type %d"), a.m_metalArea[t], strength);
      c.Above(type("The mat width of type %d"), a.m_metalMatWidth[t], 0.0);
      c.In(type("The yield reduction factor of type %d"), a.m_metalRfYield[t], factor);
      c.In(type("The additional reduction factor of type %d"), a.m_metalRfAdditional[t], factor);
      c.In(type("The coverage ratio of type %d"), a.m_metalCoverageRatio[t], coverage);
      c.In(type("The sliding friction coefficient of type %d"), a.m_metalSlidingFrictionCoef[t], kSlidingFriction);
      c.In(type("The sliding adhesion coefficient of type %d"), a.m_metalSlidingAdhesionCoef[t], kSlidingAdhesion);
      c.In(type("The pullout factor at the top of type %d"), a.m_metalPulloutFactorTop[t], kMetalPulloutFactor);
      c.In(type("The pullout factor at depth of type %d"), a.m_metalPulloutFactorDeep[t], kMetalPulloutFactor);
      c.In(type("The scale effect factor of type %d"), a.m_metalScaleEffectFactor[t], kScaleEffectFactor);
    } else {
      c.In(type("The ultimate strength of type %d"), a.m_geoUltimateStrength[t], strength);
      c.In(type("The installation damage factor of type %d"), a.m_geoRfInstallation[t], factor);
      c.In(type("The durability factor of type %d"), a.m_geoRfDurability[t], factor);
      c.In(type("The creep factor of type %d"), a.m_geoRfCreep[t], factor);
      c.In(type("The additional reduction factor of type %d"), a.m_geoRfAdditional[t], factor);
      c.In(type("The coverage ratio of type %d"), a.m_geoCoverageRatio[t], coverage);
      c.In(type("The sliding friction coefficient of type %d"), a.m_geoSlidingFrictionCoef[t], kSlidingFriction);
      c.In(type("The sliding adhesion coefficient of type %d"), a.m_geoSlidingAdhesionCoef[t], kSlidingAdhesion);
      c.In(type("The pullout factor of type %d"), a.m_geoPulloutFactor[t], kGeoPulloutFactor);
      c.In(type("The scale effect factor of type %d"), a.m_geoScaleEffectFactor[t], kScaleEffectFactor);
    }
  }
}

void CheckReinforcement(RangeCheck& c, const COmvikApp& a) {
  const int choice = c.Int(a.m_reinforcementChoice);
  // With neither choice the whole group is skipped, including the layers below the toe and the
  // types.
  if (choice != REINF_SINGLE_TYPE && choice != REINF_MULTIPLE_TYPES) return;
  c.In("The factor of safety on pullout", a.m_pulloutSafetyFactor, kPulloutSafetyFactor);
  c.In("The orientation of the reinforcement force", a.m_reinforcementForceOrientation, kForceOrientation);
  const InputRange leastLength{kLeastTableLengthShown, kOpen};
  const auto inShown = [&c](const CString& what, const double& member, InputRange shown) {
    // The same limits serve as the metric and the shown range, so the number may fit in either
    // unit. With a least value of 1 and a factor of 3.28, 0.5 m fails as 0.5 but passes as 1.64.
    c.In(what, member, shown, shown, LENGTH_FACTOR_ENGLISH);
  };
  // The types the layers use: the first alone for a single type.
  bool used[kTypes] = {true};
  // The first entry starts as true and stays so in both branches; type 1 is therefore checked even
  // when the table names other types.
  if (choice == REINF_SINGLE_TYPE) {
    // The spacing mode decides whether the count or the spacing is in force; the other may hold an
    // old value and is not looked at.
    if (c.Int(a.m_reinfSpacingMode) == SPACING_EQUAL_COUNT)
      c.In("The number of equally spaced layers", a.m_numEquallySpacedReinf, kEquallySpacedLayers);
    else
      inShown("The spacing of the layers", a.m_reinfSpacing, kLayerSpacingShown);
    inShown("The elevation of the first layer", a.m_firstReinfElevation, kFirstElevationShown);
    if (c.Int(a.m_reinfLengthMode) == LENGTH_UNIFORM) inShown("The length of the layers", a.m_uniformReinfLength, kUniformLengthShown);
    c.In("The strength at the front end", a.m_frontEndStrengthPercent, kFrontEndPercent);
  } else {
    for (int i = 0; i < std::clamp(c.Int(a.m_numReinfTableRows), 0, kTableRows); ++i) {
      c.In(Of("The type of layer %d", i + 1), a.m_reinfTableType[i], kReinforcementTypeNumber);
      // Types count from 1 and the array from 0: type 3 marks used[2]. The clamp keeps the index
      // inside the array independently of the range check above.
      used[std::clamp(c.Int(a.m_reinfTableType[i]), 1, kTypes) - 1] = true;
      c.Finite(Of("The elevation of layer %d", i + 1), a.m_reinfTableElevation[i]);
      // The table length has a single limit in metres, tested by a rule of its own, so the message
      // is put together here instead of by In.
      if (input_rule::TableLayerTooShort(c.Real(a.m_reinfTableLength[i])))
        c.Refuse(Of("The length of layer %d", i + 1) + " (" + Number(c.Real(a.m_reinfTableLength[i])) +
                 ") should be at least " + Number(input_rule::kLeastTableLengthSi));
      c.In(Of("The strength at the front end of layer %d", i + 1), a.m_reinfTableFrontPercent[i], kFrontEndPercent);
    }
  }
  // These layers come on top of either choice. Each has its own type, so a project with a single
  // type above the toe can mark further types here.
  if (c.Int(a.m_hasLayersBelowToe) == 1) {
    c.In("The number of layers below the toe", a.m_numBelowToeLayers, kLayersBelowToe);
    for (int k = 0; k < std::clamp(c.Int(a.m_numBelowToeLayers), 0, kBelowToeSlots); ++k) {
      c.In(Of("The type of layer %d below the toe", k + 1), a.m_belowToeType[k], kReinforcementTypeNumber);
      used[std::clamp(c.Int(a.m_belowToeType[k]), 1, kTypes) - 1] = true;
      c.Finite(Of("The depth of layer %d below the toe", k + 1), a.m_belowToeDepth[k]);
      c.Finite(Of("The front end of layer %d below the toe", k + 1), a.m_belowToeFrontX[k]);
      inShown(Of("The length of layer %d below the toe", k + 1), a.m_belowToeLength[k], leastLength);
      c.In(Of("The strength at the front end of layer %d below the toe", k + 1), a.m_belowToeFrontPercent[k],
           kFrontEndPercent);
      c.In(Of("The rear pullout resistance of layer %d below the toe", k + 1), a.m_belowToeRearPullout[k],
           {0.0, kOpen});
    }
  }
  // Must come after both lists of layers, since they fill in which types are used.
  CheckReinforcementTypes(c, a, used);
}

void CheckFacing(RangeCheck& c, const COmvikApp& a) {
  if (c.Int(a.m_facingOn) != 1) return;
  // Weight and sizes must lie strictly above their limits, while the adhesions below may be
  // exactly 0.
  c.Above("The unit weight of the facing units", a.m_facingUnitWeight, kFacingUnitWeightAboveSi);
  c.Above("The depth of a facing unit", a.m_facingUnitDepth, 0.0);
  c.Above("The height of a facing unit", a.m_facingUnitHeight, 0.0);
  c.In("The adhesion between facing units", a.m_facingAdhesionBB, {0.0, kOpen});
  c.In("The adhesion between the facing and the foundation", a.m_facingAdhesionBF, {0.0, kOpen});
  c.In("The friction angle between facing units", a.m_facingFrictionBB, kFacingFriction);
  c.In("The friction angle between the facing and the foundation", a.m_facingFrictionBF, kFacingFriction);
  const InputRange fs{kLeastFacingSafetyFactor, kOpen};
  c.In("The factor of safety on adhesion between facing units", a.m_facingFsAdhesionBB, fs);
  c.In("The factor of safety on friction between facing units", a.m_facingFsFrictionBB, fs);
  c.In("The factor of safety on adhesion on the foundation", a.m_facingFsAdhesionBF, fs);
  c.In("The factor of safety on friction on the foundation", a.m_facingFsFrictionBF, fs);
}

void CheckAll(RangeCheck& c, const COmvikApp& a) {
  // The mode comes through the image, so a file is judged by its own geometry and not by that of
  // the project now open. An unknown mode is not refused here; the geometry groups are then passed
  // over.
  const int geometry = c.Int(a.m_geometryMode);
  if (geometry == GEOMETRY_SIMPLIFIED) CheckSimplifiedSlope(c, a);
  if (geometry == GEOMETRY_SIMPLIFIED || geometry == GEOMETRY_TIERED)
    c.In("The angle of the sloping toe", a.m_toeSlopeAngle, kToeSlopeAngle);
  // The tiered geometry keeps the simplified soils aside.
  if (geometry == GEOMETRY_SIMPLIFIED) CheckSimpleSoils(c, a);
  if (geometry == GEOMETRY_GENERAL || geometry == GEOMETRY_TIERED) CheckLayeredGeometry(c, a, geometry);
  CheckWater(c, a, geometry);
  CheckLoadsAndCrack(c, a);
  CheckReinforcement(c, a);
  CheckFacing(c, a);
  // These factors and the seismic values depend on no switch and are checked for all projects.
  c.In("The reduction factor of cohesion", a.m_rfCohesion, kStrengthReduction);
  c.In("The reduction factor of friction", a.m_rfTanPhi, kStrengthReduction);
  c.In("The ground acceleration Ao", a.m_groundAcceleration, kGroundAcceleration);
  c.In("The factor of Kh", a.m_khFactor, kKhFactor);
  // The upper limit itself is refused for both Kv factors, unlike the limits that In tests.
  c.Below("The factor of Kv downwards", a.m_kvFactorDown, kLeastKvFactor, kKvFactorBelow);
  c.Below("The factor of Kv upwards", a.m_kvFactorUp, kLeastKvFactor, kKvFactorBelow);
}

}  // namespace

// Takes the values from the image and the members from `a`, which it does not change. Refusal is
// local to these checks, so it is translated here into the exception that callers can catch.
void CheckInputRanges(const ProjectFileImage& image, const COmvikApp& a) {
  RangeCheck c(image);
  try {
    CheckAll(c, a);
  } catch (const Refusal& r) {
    throw ProjectValueRefused("The project file holds a value that its input dialog does not take:\n" + r.text +
                              ".\nThe file was not opened.");
  }
}

// Runs the same checks on the project as it stands and returns the reason for the first refusal,
// or nullopt when all values pass.
std::optional<CString> ValueOutsideInputRanges(const COmvikApp& a) {
  // An image with nothing staged gives each member's present value.
  const ProjectFileImage present;
  // RangeCheck refers to `present`, which must therefore be declared before it and live as long.
  RangeCheck c(present);
  try {
    CheckAll(c, a);
  } catch (const Refusal& r) {
    return r.text;
  }
  return std::nullopt;
}
