/*
 * Lets one set of functions serve geosynthetic and metallic types. Each material is a constant
 * table of pointers to its arrays in theApp, its unit factors, rules, messages, strength function,
 * defaults and database dialog. The functions take such a table and, where they touch a stored
 * type, its index k from 0. Values travel as an array of six whose order is set by the table.
 */
#include "input/ReinfMaterial.h"

#include "app/InputRanges.h"
#include "app/OmvikApp.h"
#include "app/ReinforcementLayout.h"
#include "input/DataBaseGeosynthetic.h"
#include "input/DataBaseMetallics.h"
#include "input/InputDialogCommon.h"
#include "input/ReinforcementDatabaseFile.h"

using R = AppReinforcementMembers;

using input_range::kLeastCoverageRatio;
using input_range::kLeastTypeReductionFactor;
using input_range::kLeastTypeStrength;

// Gives the number, from 1, of the first value below its limit, or 0 when all six pass. If v[2]
// and v[3] are both too small, the result is 3, and the later fault shows only once the first is
// corrected.
int GeoTypeRule(const double v[6]) {
  if (v[0] < kLeastTypeStrength) return 1;
  if (v[1] < kLeastTypeReductionFactor) return 2;
  if (v[2] < kLeastTypeReductionFactor) return 3;
  if (v[3] < kLeastTypeReductionFactor) return 4;
  if (v[4] < kLeastTypeReductionFactor) return 5;
  if (v[5] < kLeastCoverageRatio) return 6;
  return 0;
}

namespace {
// Fy, Ac, b, RFy, RFa, Rc; the width is refused at 0, as the available resistance divides by it.
int MetalTypeRule(const double v[6], bool areaMayBeZero) {
  const bool bad[6] = {v[0] < kLeastTypeStrength, areaMayBeZero ? v[1] < kLeastTypeStrength : v[1] <= 0, v[2] <= 0,
                       v[3] < kLeastTypeReductionFactor, v[4] < kLeastTypeReductionFactor, v[5] < kLeastCoverageRatio};
  // The lowest failing position wins, so a width of 0 with all else in order gives 3.
  for (int i = 0; i < 6; ++i)
    if (bad[i]) return i + 1;
  return 0;
}
}  // namespace

// The entries are matched by position. Pointers, units, defaults and formats share one index, so
// moving a value means moving it in all of them and in the rule and strength functions.
const ReinfMaterial kGeosyntheticMaterial{
    &R::m_geoTypeName,
    {&R::m_geoUltimateStrength, &R::m_geoRfInstallation, &R::m_geoRfDurability, &R::m_geoRfCreep,
     &R::m_geoRfAdditional, &R::m_geoCoverageRatio},
    {&DisplayFactors::lineLoad, nullptr, nullptr, nullptr, nullptr, nullptr},
    GeoTypeRule,
    GeoTypeRule,
    &CPolicing::SetError11791,
    GeoLongTermStrength,
    "Geosynthetic",
    {100.0, 1.2, 1.1, 1.67, 1.0, 1.0},
    {"%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f"},
    "",
    false,
    &CPolicing::SetError1178,
    RunDatabase<CDataBaseGeosynthetic>,
    "Geosynthetic",
};

// The two rules differ only in their test of the area; the second one refuses an area of 0.
const ReinfMaterial kMetallicMaterial{
    &R::m_metalTypeName,
    {&R::m_metalYieldStrength, &R::m_metalArea, &R::m_metalMatWidth, &R::m_metalRfYield, &R::m_metalRfAdditional,
     &R::m_metalCoverageRatio},
    {&DisplayFactors::mpa, &DisplayFactors::mm2, &DisplayFactors::mm, nullptr, nullptr, nullptr},
    [](const double v[6]) { return MetalTypeRule(v, true); },
    [](const double v[6]) { return MetalTypeRule(v, false); },
    &CPolicing::SetError11792,
    MetalAvailableStrength,
    "Metallic",
    {450.0, 100.0, 450.0, 2.08, 1.0, 0.45},
    {"%.2f", "%.3f", "%.2f", "%.2f", "%.2f", "%.2f"},
    " ",
    true,
    &CPolicing::SetError1177,
    RunDatabase<CDataBaseMetallics>,
    "Metallic",
};

// The values come out in the units of the project; a caller that shows them multiplies by
// ReinfValueFactor.
void LoadReinfType(const ReinfMaterial& m, int k, CString& name, double value[6]) {
  name = (theApp.*m.name)[k];
  for (int i = 0; i < 6; ++i) value[i] = (theApp.*m.value[i])[k];
}

void StoreReinfType(const ReinfMaterial& m, int k, const CString& name, const double value[6]) {
  (theApp.*m.name)[k] = name;
  for (int i = 0; i < 6; ++i) (theApp.*m.value[i])[k] = value[i];
}

// A cleared type holds 1 in all six values, strength included, not 0.
void ClearReinfType(const ReinfMaterial& m, int k, const CString& name) {
  const double ones[6] = {1, 1, 1, 1, 1, 1};
  StoreReinfType(m, k, name, ones);
}

double ReinfValueFactor(const ReinfMaterial& m, const DisplayFactors& units, int i) {
  // A null pointer marks a value without a unit. For geosynthetics, index 0 gives the line load
  // factor and 1 to 5 give 1.
  return m.unit[i] ? units.*m.unit[i] : 1.0;
}

double ReinfTypeStrength(const ReinfMaterial& m, const double v[6]) {
  return m.strength(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void ShowReinfTypeError(const ReinfMaterial& m, int rule, const CString& name) {
  ShowPolicing([&m, rule, &name](CPolicing& b) { (b.*m.typeError)(rule, name); });
}

bool PickReinfTypeFromDatabase(const ReinfMaterial& m, int k) {
  // The menu that edits the database cannot be reached from here: the database dialog offers to
  // locate or create the file itself, as the message says.
  if (!DatabaseFileReadable(theApp.m_databaseFilePath)) ShowPolicing([&m](CPolicing& b) { (b.*m.noDatabase)(); });
  // The index is turned into a number from 1: k = 1 for a geosynthetic passes "Geosynthetic2".
  m.openDatabase(CString(m.databaseTarget) + CString::Formatted("%d", k + 1));
  // The file is tested again because the dialog may have created or located it. True means that it
  // can be read now, not that a type was chosen.
  return DatabaseFileReadable(theApp.m_databaseFilePath);
}
