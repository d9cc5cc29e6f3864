/*
 * Works out how many reinforcement layers fit, where each meets the ground and what strength its
 * type offers, and reads numbers from table cells. The layer rules return values and leave the
 * application alone. StoreMultiTypeLayout writes to it: it clears the computed layout, copies the
 * table rows and asks FindLayerFrontX for each front end. Counts and indices are cut to their
 * ranges before they reach an array.
 */
#include "app/ReinforcementLayout.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

// A count from a ratio that may be huge: truncated toward zero, kept inside int.
int TruncatedCount(double ratio) {
  // NaN fails the comparison with itself. It is caught here, and huge ratios are limited below,
  // because converting such values to int is undefined.
  if (!(ratio == ratio)) return 0;
  if (ratio > 1.0e6) ratio = 1.0e6;
  if (ratio < -1.0e6) ratio = -1.0e6;
  return static_cast<int>(std::trunc(ratio));
}

}  // namespace

SingleLayerRule SimplifiedLayerRule(int spacingMode, int n, double spacing, double first, double height) {
  SingleLayerRule rule;
  if (spacingMode == SPACING_EQUAL_COUNT) {
    const int count = CutInto(n, 1, MAX_REINF_LAYERS);
    rule.count = count;
    // The top layer ends one spacing below the crest: height 6, first 0.5 and 11 layers give
    // spacing 0.5 and a top layer at 5.5.
    rule.spacing = (height - first) / count;
    return rule;
  }
  rule.spacing = spacing;
  double ratio;
  if (spacing > 0.0) ratio = (height - first) / spacing;
  else ratio = height > first ? 1.0e6 : (height < first ? -1.0e6 : 0.0);
  int count = TruncatedCount(ratio) + 1;
  if (count > MAX_REINF_LAYERS) count = MAX_REINF_LAYERS;
  // Height 5, first 0 and spacing 0.5 give 11 layers; the top one would sit at 5.0, so 10 remain.
  // A first layer less than one spacing above the crest truncates to a count of 1, and this test
  // brings it to 0.
  if (height < (count - 1) * spacing + first + 0.01) count = count - 1;
  rule.count = count < 0 ? 0 : count;
  return rule;
}

// At least one layer results, and nothing is compared with the slope height.
SingleLayerRule GeneralLayerRule(int numAboveToe, double spacing) {
  SingleLayerRule rule;
  rule.count = CutInto(numAboveToe, 1, MAX_REINF_LAYERS);
  rule.spacing = spacing;
  return rule;
}

bool FindLayerFrontX(const double* gridX, const double* groundY, int count, int toeIndex, double elevation,
                     double* frontX) {
  const int n = CutInto(count, 1, 100);
  const int j0 = CutInto(toeIndex, 0, n - 1);
  const double target = elevation + groundY[j0];
  for (int j = j0; j + 1 < n; ++j) {
    // The half-open test passes over flat and falling segments, so the division below has a
    // positive divisor. With the toe at (0, 0) and the next point at (3, 6), elevation 2 gives a
    // front at 1. Without a match frontX is left untouched.
    if (groundY[j] <= target && target < groundY[j + 1]) {
      *frontX = (gridX[j] - gridX[j0]) +
                (gridX[j + 1] - gridX[j]) * (target - groundY[j]) / (groundY[j + 1] - groundY[j]);
      return true;
    }
  }
  return false;
}

bool FindLayerFrontX(const COmvikApp& app, double elevation, double* frontX) {
  return FindLayerFrontX(app.m_gridX, app.m_gridY[0], app.m_gridPointCount, app.m_toeGridIndex, elevation,
                         frontX);
}

void ClearComputedLayout(COmvikApp& app, double* frontX, double* rearX) {
  for (int i = 0; i < MAX_REINF_LAYERS; ++i) {
    app.m_reinfElevation[i] = 0;
    app.m_reinfLength[i] = 0;
    app.m_reinfTypeNumber[i] = -1;
    app.m_reinfTypeName[i] = "---";
    frontX[i] = 0;
    rearX[i] = 0;
  }
}

// typeNames needs MAX_REINF_TYPES entries whatever typeCount is, because a row's type is cut to
// that limit and not to typeCount.
void StoreMultiTypeLayout(COmvikApp& app, int layers, int typeCount, const CString* typeNames) {
  const int n = CutInto(layers, 0, MAX_REINF_LAYERS);
  ClearComputedLayout(app, app.m_reinfFrontX, app.m_reinfRearX);
  for (int i = 0; i < n; ++i) {
    const double e = app.m_reinfTableElevation[i];
    app.m_reinfElevation[i] = e;
    app.m_reinfFrontPercent[i] = app.m_reinfTableFrontPercent[i];
    app.m_reinfLength[i] = app.m_reinfTableLength[i];
    double front = 0;
    FindLayerFrontX(app, e, &front);  // no rising segment: the front stays at the toe
    app.m_reinfFrontX[i] = front;
    app.m_reinfRearX[i] = front + app.m_reinfTableLength[i];
    const int type = CutInto(app.m_reinfTableType[i], 1, MAX_REINF_TYPES);
    app.m_reinfTypeNumber[i] = app.m_reinfTableType[i];
    app.m_reinfTypeName[i] = typeNames[type - 1];
    app.m_reinfTypeIndex[i] = type - 1;
  }
  app.m_numReinfLayers = n;
  app.m_numReinfTypes = typeCount;
}

double GeoLongTermStrength(double tult, double rfid, double rfd, double rfc, double rfa, double rc) {
  const double product = rfid * rfd * rfc * rfa;
  if (product < 1e-6) return 0.0;
  return tult * rc / product;
}

// MPa times mm2 over mm is N/mm, which equals kN/m, so no conversion factor appears: 400 * 200 * 1
// / (1.6 * 1000 * 1) = 50.
double MetalAvailableStrength(double fy, double ac, double b, double rfy, double rfa, double rc) {
  const double divisor = rfy * b * rfa;
  if (divisor < 1e-6) return 0.0;
  return fy * ac * rc / divisor;
}

double TruncateToThousandths(double v) { return std::trunc((v + 0.0005) * 1000.0) / 1000.0; }

// Here the 0.0005 is added after scaling, so 1.2346 becomes 1.234; it only lifts products that
// land just under a whole number.
double ReloadRounded(double v) {
  return static_cast<double>(static_cast<float>(std::trunc(1000.0 * v + 0.0005) / 1000.0));
}

namespace {

// Leading blanks and a '+' sign skipped, then the longest number; 0 when none or not finite.
template <class Number>
double ParseCellNumber(const CString& text) {
  const std::string s = text.Utf8();
  const char* p = s.c_str();
  const char* end = p + s.size();
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
  if (p < end && *p == '+') ++p;
  Number value = 0;
  auto res = std::from_chars(p, end, value, std::chars_format::general);
  // A number out of range sets ec, while the texts inf and nan parse without error and need the
  // finite test.
  if (res.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return static_cast<double>(value);
}

}  // namespace

double ParseCellFloat(const CString& text) { return ParseCellNumber<float>(text); }

double ParseCellDouble(const CString& text) { return ParseCellNumber<double>(text); }

// Parsing stops at the first character that is not a digit, so 3.7 reads as 3; a number too large
// for int reads as 0.
int ParseCellInt(const CString& text) {
  const std::string s = text.Utf8();
  const char* p = s.c_str();
  const char* end = p + s.size();
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
  if (p < end && *p == '+') ++p;
  int value = 0;
  auto res = std::from_chars(p, end, value);
  if (res.ec != std::errc()) return 0;
  return value;
}

CString ShownTypeName(const CString& name) {
  return name.GetLength() > TYPE_NAME_SHOWN_CHARS ? name.Left(TYPE_NAME_SHOWN_CHARS) : name;
}

bool IsUnusedTypeName(const CString& name) {
  if (name.IsEmpty()) return true;
  // Seven or more characters count as a name in use, even if all are blanks.
  if (name.GetLength() > 6) return false;
  for (int i = 0; i < name.GetLength(); ++i)
    if (name[i] != L' ') return false;
  return true;
}
