#include "app/InputRanges.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "app/UsableValues.h"

namespace {

using namespace input_range;

CString Number(double v) { return CString::Formatted("%.9g", v); }

// No range: for a value shown alike in both unit systems.
constexpr InputRange kNoOtherUnits{1.0, 0.0};

class RangeCheck {
 public:
  explicit RangeCheck(const ProjectFileImage& image) : m_image(image) {}

  // `member` as the file gives it, within `si`, or within `shown` once multiplied by `factor`
  // (the value as the other unit system shows it).
  void In(const CString& what, const double& member, InputRange si, InputRange shown = kNoOtherUnits, double factor = 1.0) {
    const double v = m_image.ValueOf(member);
    if (si.Takes(v) || shown.Takes(v * factor)) return;
    CString range;
    if (si.hi == kOpen) range = "should be at least " + Number(si.lo);
    else range = "lies outside the range from " + Number(si.lo) + " to " + Number(si.hi);
    throw ProjectValueRefused("The project file holds a value that its input dialog does not take:\n" + what + " (" +
                              Number(v) + ") " + range + ".\nThe file was not opened.");
  }
  // Below `below`, at least lo.
  void Below(const CString& what, const double& member, double lo, double below) {
    const double v = m_image.ValueOf(member);
    if (v >= lo && v < below) return;  // NaN fails
    throw ProjectValueRefused("The project file holds a value that its input dialog does not take:\n" + what + " (" +
                              Number(v) + ") should be at least " + Number(lo) + " and below " + Number(below) +
                              ".\nThe file was not opened.");
  }
  int Int(const int& member) const { return m_image.ValueOf(member); }

 private:
  const ProjectFileImage& m_image;
};

void CheckSimplifiedSlope(RangeCheck& c, const COmvikApp& a) {
  c.In("The height of the slope", a.m_slopeHeight, kSlopeHeightSi, kSlopeHeightEnglish, LENGTH_FACTOR_ENGLISH);
  c.In("The angle of the slope face", a.m_slopeAngle, kSlopeFaceAngle);
  c.In("The horizontal length A", a.m_crestWidthA, {kLeastCrestWidth, kUsableLengthLimit});
  c.In("The horizontal length B", a.m_crestWidthB, {kLeastCrestWidth, kUsableLengthLimit});
  c.In("The backslope angle", a.m_backslopeAngle, kBackslopeAngle);
  for (int q = 0; q < 3; ++q)
    c.In(CString::Formatted("The surcharge Q%d", q + 1), a.m_surchargeLoad[q], {kLeastSurcharge, kUsablePressureLimit});
}

void CheckSimpleSoils(RangeCheck& c, const COmvikApp& a) {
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

void CheckLayerSoils(RangeCheck& c, const COmvikApp& a) {
  const int layers = std::clamp(c.Int(a.m_numSoilLayers), 0, 25);
  for (int k = 0; k < layers; ++k) {
    const CString soil = CString::Formatted("soil layer %d", k + 1);
    c.In("The unit weight of " + soil, a.m_soilUnitWeight[k], {kLeastUnitWeightSi, kUsablePressureLimit});
    c.In("The friction angle of " + soil, a.m_soilFrictionAngle[k], {0.0, 90.0});
    c.In("The cohesion of " + soil, a.m_soilCohesion[k], {kLeastCohesion, kUsablePressureLimit});
  }
}

}  // namespace

void CheckInputRanges(const ProjectFileImage& image, const COmvikApp& a) {
  RangeCheck c(image);
  const int geometry = c.Int(a.m_geometryMode);
  if (geometry == GEOMETRY_SIMPLIFIED) CheckSimplifiedSlope(c, a);
  if (geometry == GEOMETRY_SIMPLIFIED || geometry == GEOMETRY_TIERED) {
    c.In("The angle of the sloping toe", a.m_toeSlopeAngle, kToeSlopeAngle);
    CheckSimpleSoils(c, a);
  }
  if (geometry == GEOMETRY_GENERAL) CheckLayerSoils(c, a);
  c.In("The reduction factor of cohesion", a.m_rfCohesion, kStrengthReduction);
  c.In("The reduction factor of friction", a.m_rfTanPhi, kStrengthReduction);
  c.In("The ground acceleration Ao", a.m_groundAcceleration, kGroundAcceleration);
  c.In("The factor of Kh", a.m_khFactor, kKhFactor);
  c.Below("The factor of Kv downwards", a.m_kvFactorDown, kLeastKvFactor, kKvFactorBelow);
  c.Below("The factor of Kv upwards", a.m_kvFactorUp, kLeastKvFactor, kKvFactorBelow);
}
