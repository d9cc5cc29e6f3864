#include "input/DataBaseGeosynthetic.h"

#include "input/InputDialogCommon.h"

namespace {
const CDataBaseDialog::Kind& GeosyntheticKind();
}

CDataBaseGeosynthetic::CDataBaseGeosynthetic(CWnd* parent) : CDataBaseDialog(IDD, GeosyntheticKind(), parent) {}

bool CDataBaseGeosynthetic::CheckEntry(const DatabaseEntry& e, int line) {
  const auto& v = e.value;  // T ult, RFid, RFd, RFc, RFa, Rc
  if (v[0] < 0.001) ShowPolicing([&](CPolicing& b) { b.SetError2011(line); });
  else if (v[1] < 1) ShowPolicing([&](CPolicing& b) { b.SetError2012(line); });
  else if (v[2] < 1) ShowPolicing([&](CPolicing& b) { b.SetError2013(line); });
  else if (v[3] < 1) ShowPolicing([&](CPolicing& b) { b.SetError2014(line); });
  else if (v[4] < 1) ShowPolicing([&](CPolicing& b) { b.SetError2015(line); });
  else if (v[5] > 1 || v[5] <= 0) ShowPolicing([&](CPolicing& b) { b.SetError2016(line); });
  else return true;
  return false;
}

namespace {
const CDataBaseDialog::Kind& GeosyntheticKind() {
  struct Access {
    static const CDataBaseDialog::Kind& Get() {
      static const CDataBaseDialog::Kind kind{
          DatabaseKind::Geosynthetic,
          1003,
          "Database for GEOSYNTHETIC",
          "Geosynthetic",
          "*.TXT",
          "Geosynthetic Designated Name",
          "Geosynthetic Designated Name:\n\nClick on numerals\n(left) to choose\ndatabase line.",
          {
            {"Geosynthetic Ultimate Strength,\nT ult", "Reduction Factor for Installation Damage,\nRFid",
             "Reduction Factor for Durability,\n\nRFd", "Reduction Factor for Creep,\n\nRFc",
             "Additional Reduction Factor,\n\nRFa", "Coverage Ratio,\nRc"},
            &kGeoGridUnits,
            {25, 10, 8, 8, 8, 8, 8},
          },
          {"%.2f", "%.2f", "%.2f", "%.3f", "%.2f", "%.2f"},
          &kGeosyntheticMaterial,
      };
      return kind;
    }
  };
  return Access::Get();
}
}  // namespace
