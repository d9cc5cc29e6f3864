/*
 * Supplies the Kind for geosynthetic products and leaves the rest of the work to CDataBaseDialog.
 * Its labels, formats, minimums and message setters run parallel: index 0 is T ult, which may go
 * down to 0.001, and indexes 1 to 4 are reduction factors of at least 1.
 */
#include "input/DataBaseGeosynthetic.h"

#include "input/InputDialogCommon.h"

namespace {
const CDataBaseDialog::Kind& GeosyntheticKind();
}

CDataBaseGeosynthetic::CDataBaseGeosynthetic(CWnd* parent) : CDataBaseDialog(IDD, GeosyntheticKind(), parent) {}

namespace {
const CDataBaseDialog::Kind& GeosyntheticKind() {
  struct Access {
    static const CDataBaseDialog::Kind& Get() {
      // Built on first use and kept until the program ends, so the reference the base class stores
      // stays valid.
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
          {0.001, 1, 1, 1, 1},
          {&CPolicing::SetError2011, &CPolicing::SetError2012, &CPolicing::SetError2013, &CPolicing::SetError2014,
           &CPolicing::SetError2015},
      };
      return kind;
    }
  };
  return Access::Get();
}
}  // namespace
