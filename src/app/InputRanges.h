// The ranges the input dialogs take a value in, and the check that holds every project file read
// to them: a value read from a file passes the same range as the same value typed. The dialogs'
// OK checks take their limits from here, so the two cannot drift apart.
#pragma once

#include <cmath>
#include <limits>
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
// The reduction factors of soil strength.
constexpr InputRange kStrengthReduction{0.01, 50.0};

// Seismicity: the factors of Kh and Kv, and the ground acceleration (g).
constexpr InputRange kKhFactor{0.0, 2.0};
constexpr double kLeastKvFactor = 0.0;
constexpr double kKvFactorBelow = 1.0;  // Kv stays below it
constexpr InputRange kGroundAcceleration{0.0, 10.0};

}  // namespace input_range

// Throws ProjectValueRefused when a value that `image` would give the project lies outside the
// range its dialog takes: the simplified slope and its surcharges, the toe angle and the soils of
// every geometry (of the soil layers in use), the soil-strength reduction factors and the
// seismic values (the seismicity dialog checks them whatever the choice).
// Values the other geometry kind keeps aside are not its dialog's now and are not held to it.
// A value is taken when the dialog takes it in either unit system: a change of units keeps the
// values stored, so a file the program wrote always opens.
void CheckInputRanges(const ProjectFileImage& image, const COmvikApp& app);

// A project file holding a value its dialog would refuse; the message names the value.
class ProjectValueRefused : public CException {
 public:
  explicit ProjectValueRefused(CString text) : m_text(std::move(text)) {}
  const char* what() const noexcept override { return "project value out of range"; }
  CString GetErrorMessage() const override { return m_text; }

 private:
  CString m_text;
};
