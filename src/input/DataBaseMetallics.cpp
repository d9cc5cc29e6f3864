/*
 * Supplies the Kind for metallic products to CDataBaseDialog, which does the rest. The lists share
 * one index: strength, area and width must reach 0.001, and the two reduction factors after them
 * 1, so an RFy of 0.95 at index 3 is refused through SetError2114.
 */
#include "input/DataBaseMetallics.h"

#include "input/InputDialogCommon.h"

namespace {
const CDataBaseDialog::Kind& MetallicKind();
// The database writes the English stress unit with spaces, unlike the type grids.
const TypeGridUnits kUnits{
    3, {"[ MPa ]", "[ mm \u00b2 ]", "[ mm ]"}, {"[ kips / in \u00b2 ]", "[ inch \u00b2 ]", "[ inch ]"}};
}

CDataBaseMetallics::CDataBaseMetallics(CWnd* parent) : CDataBaseDialog(IDD, MetallicKind(), parent) {}

namespace {
// The constructor above uses this function before its definition, hence the forward declaration.
// The static kind and kUnits live until the program ends, as the dialog keeps only a reference to
// the one and the Kind a pointer to the other.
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
          {0.001, 0.001, 0.001, 1, 1},
          {&CPolicing::SetError2111, &CPolicing::SetError2112, &CPolicing::SetError2113, &CPolicing::SetError2114,
           &CPolicing::SetError2015},
      };
      return kind;
    }
  };
  return Access::Get();
}
}  // namespace
