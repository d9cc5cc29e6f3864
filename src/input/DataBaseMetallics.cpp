#include "input/DataBaseMetallics.h"

#include "input/InputDialogCommon.h"

namespace {
const CDataBaseDialog::Kind& MetallicKind();
// The database writes the English stress unit with spaces, unlike the type grids.
const TypeGridUnits kUnits{
    3, {"[ MPa ]", "[ mm \u00b2 ]", "[ mm ]"}, {"[ kips / in \u00b2 ]", "[ inch \u00b2 ]", "[ inch ]"}};
}

CDataBaseMetallics::CDataBaseMetallics(CWnd* parent) : CDataBaseDialog(IDD, MetallicKind(), parent) {}

bool CDataBaseMetallics::CheckEntry(const DatabaseEntry& e, int line) {
  const auto& v = e.value;  // Fy, Ac, b, RFy, RFa, Rc
  if (v[0] < 0.001) ShowPolicing([&](CPolicing& b) { b.SetError2111(line); });
  else if (v[1] < 0.001) ShowPolicing([&](CPolicing& b) { b.SetError2112(line); });
  else if (v[2] < 0.001) ShowPolicing([&](CPolicing& b) { b.SetError2113(line); });
  else if (v[3] < 1) ShowPolicing([&](CPolicing& b) { b.SetError2114(line); });
  else if (v[4] < 1) ShowPolicing([&](CPolicing& b) { b.SetError2015(line); });
  else if (v[5] > 1 || v[5] <= 0) ShowPolicing([&](CPolicing& b) { b.SetError2016(line); });
  else return true;
  return false;
}

namespace {
const CDataBaseDialog::Kind& MetallicKind() {
  struct Access {
    static const CDataBaseDialog::Kind& Get() {
      static const CDataBaseDialog::Kind kind{
          DatabaseKind::Metallic,
          1039,
          "Database for METALLICS",
          "Metallic",
          "*_METALLIC.TXT",
          "Metallic Designated Name",
          "Metallic Designated Name:\n\nClick on numerals\n(left) to choose\ndatabase line.",
          {
            {"Yield Strength", "Cross-Section Area,\nAc", "Gross Width of Mat,\nb",
             "Yield Strength Reduction Factor,\nRFy", "Additional Reduction Factor,\n\nRFa",
             "Coverage Ratio, Rc\n\nRc=b / Sh"},
            &kUnits,
            {22, 10, 11, 9, 8, 8, 8},
          },
          {"%.2f", "%.2f", "%.2f", "%.2f", "%.2f", "%.2f"},
          &kMetallicMaterial,
      };
      return kind;
    }
  };
  return Access::Get();
}
}  // namespace
