// The ranges the input dialogs take a value in, and the check that holds every project file read
// to them: a value read from a file passes the same range as the same value typed. The dialogs'
// OK checks take their limits from here, so the two cannot drift apart.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "Archive.h"
#include "CString.h"

class COmvikApp;
class ProjectFileImage;

// A closed range [lo, hi] of finite values (hi may be open: kOpen).
struct InputRange {
  double lo;
  double hi;
  bool Takes(double v) const { return std::isfinite(v) && v >= lo && v <= hi; }
};

// Rules that weigh one value of a dialog against another. The dialog's OK and the check of a
// project file ask the same rule, in whatever unit system they hold the values: a rule gives the
// same answer in metres and in feet, because it takes as equal what a change of units and the
// seven digits a field shows can make of two equal values.
namespace input_rule {

// Relative difference that a change of units and the rounding to the digits shown can give.
constexpr double kShownRounding = 1e-6;

// `a` lies below `b` by more than that rounding.
inline bool Below(double a, double b) {
  return a < b - kShownRounding * std::max(std::fabs(a), std::fabs(b));
}
// The rear distance at the top of a tier lies before the one at its bottom.
inline bool TierBackFallsBack(double backTop, double backBottom) { return Below(backTop, backBottom); }
// The tier above overhangs: its rear bottom, from the end of the bench below, lies before that
// tier's rear top.
inline bool TierOverhangs(double topOffset, double nextBackBottom, double backTop) {
  return Below(topOffset + nextBackBottom, backTop);
}
// Half the width of a strip load is more than its distance.
inline bool StripHalfWidthBeyondDistance(double width, double distance) { return Below(distance, width / 2); }
// A layer of the reinforcement table shorter than the least length, in metres whatever is shown,
// or of no length at all (not a number).
constexpr double kLeastTableLengthSi = 0.001;
inline bool TableLayerTooShort(double lengthSi) { return !(lengthSi >= kLeastTableLengthSi); }

}  // namespace input_rule

namespace input_range {

constexpr double kOpen = std::numeric_limits<double>::infinity();

// The simplified geometry, in the units shown (m or ft, degrees, kPa or psf).
constexpr InputRange kSlopeHeightSi{1.0, 50.0};
constexpr InputRange kSlopeHeightEnglish{3.0, 150.0};
constexpr InputRange kSlopeFaceAngle{10.0, 90.0};
constexpr InputRange kBackslopeAngle{0.0, 90.0};
constexpr InputRange kToeSlopeAngle{-30.0, 89.9};  // the tiered geometry's toe too
constexpr double kLeastCrestWidth = 0.0;
constexpr double kLeastSurcharge = 0.0;

// The soils of the simplified geometry: degrees, kPa or psf; the unit weight in kN/m3 whatever
// is shown.
constexpr InputRange kSimpleSoilFriction{0.0, 60.0};
constexpr double kLeastCohesion = 0.0;
constexpr double kLeastUnitWeightSi = 0.1;
// The soils of the layers of the general geometry: the pages refuse a value above its range at OK;
// one below is reported when the layers are confirmed.
constexpr InputRange kLayerSoilFriction{0.0, 90.0};
// The reduction factors of soil strength.
constexpr InputRange kStrengthReduction{0.01, 50.0};

// Seismicity: the factors of Kh and Kv, and the ground acceleration (g).
constexpr InputRange kKhFactor{0.0, 2.0};
constexpr double kLeastKvFactor = 0.0;
constexpr double kKvFactorBelow = 1.0;  // Kv stays below it
constexpr InputRange kGroundAcceleration{0.0, 10.0};

// Water: the unit weight in kN/m3 whatever is shown.
constexpr InputRange kWaterUnitWeightSi{5.0, 15.0};

// Reinforcement: the interaction values and the factor of safety on pullout.
constexpr InputRange kPulloutSafetyFactor{1.0, 1000.0};
constexpr InputRange kForceOrientation{0.0, 1.0};
constexpr InputRange kSlidingFriction{0.1, 1.0};
constexpr InputRange kSlidingAdhesion{0.0, 1.0};
constexpr InputRange kGeoPulloutFactor{0.1, 1.0};
constexpr InputRange kScaleEffectFactor{0.1, 1.0};
constexpr InputRange kMetalPulloutFactor{0.01, 2.0};
// The values of a type: strengths at least 0, reduction factors at least 1.
constexpr double kLeastTypeStrength = 0.0;
constexpr double kLeastTypeReductionFactor = 1.0;
constexpr double kLeastCoverageRatio = 0.05;
// The layout, in the units shown (m or ft).
constexpr InputRange kEquallySpacedLayers{1, 100};
constexpr InputRange kLayerSpacingShown{0.01, 10000.0};
constexpr InputRange kFirstElevationShown{0.0, 10000.0};
constexpr InputRange kUniformLengthShown{0.0, 100000.0};
constexpr InputRange kFrontEndPercent{0, 100};
constexpr InputRange kReinforcementTypeNumber{1, 5};
constexpr InputRange kLayersBelowToe{1, 10};
constexpr double kLeastTableLengthShown = 0.001;  // below the toe

// Strip loads: width and distance in the units shown, at most the usable limits in SI.
constexpr double kLeastStripSizeShown = 0.001;

// The facing elements: the unit weight in kN/m3 whatever is shown.
constexpr double kFacingUnitWeightAboveSi = 0.09;
constexpr InputRange kFacingFriction{0.0, 90.0};
constexpr double kLeastFacingSafetyFactor = 1.0;

constexpr InputRange kCrackWaterRatio{0.0, 1.0};
constexpr InputRange kSurchargeInclination{-90.0, 90.0};
constexpr InputRange kTierCount{1, 10};

}  // namespace input_range

// Throws ProjectValueRefused when a value that `image` would give the project lies outside the
// range its dialog takes, or is no finite number where the dialog reads one. Only what the project
// uses is held to its dialog: the values of its geometry kind, of the soil layers, water,
// reinforcement types and layers, strip loads, facing and crack it has. Values kept aside for
// another choice are not that dialog's now. The seismicity dialog checks its values whatever the
// choice, and so does this.
// A value is taken when the dialog takes it in either unit system, as the dialog shows it: a
// change of units keeps the values stored, so a file the program wrote always opens. Rules
// between values are the dialogs' own (input_rule). Values that one dialog checks against
// another's (a layer against the slope height) are left to the dialogs: a later edit of the one
// can leave the other behind.
void CheckInputRanges(const ProjectFileImage& image, const COmvikApp& app);
// The same check of the values `app` holds now; the first value refused, in plain words.
std::optional<CString> ValueOutsideInputRanges(const COmvikApp& app);

// A project file holding a value its dialog would refuse; the message names the value.
class ProjectValueRefused : public CException {
 public:
  explicit ProjectValueRefused(CString text) : m_text(std::move(text)) {}
  const char* what() const noexcept override { return "project value out of range"; }
  CString GetErrorMessage() const override { return m_text; }

 private:
  CString m_text;
};
