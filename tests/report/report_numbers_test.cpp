// Numbers as the report prints them into its columns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/ReportNumbers.h"

namespace {

// Negative zero and -0.004, which rounds to zero at two decimals, must both print without a sign.
// At two decimals -123456.78 still fits a column, while 12345678.9, 1e300, infinities and NaN
// become N/A.
TEST(ReportNumber, PrintsOnlyWhatStandsInAColumnAndNoSignedZero) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"%.2f", 12.345, "12.35"},
      {"%.2f", -1.5, "-1.50"},
      {"%.2f", -0.004, "0.00"},
      {"%.2f", -0.0, "0.00"},
      {"%.0f kN/m", -0.3, "0 kN/m"},
      {"%.2f", nan, "N/A"},
      {"%.3f", -inf, "N/A"},
      {"%.2f", 1e300, "N/A"},
      {"%.2f", -123456.78, "-123456.78"},
      {"%.2f", 12345678.9, "N/A"},
      {"Fs-po = %.2f", nan, "Fs-po = N/A"},
      {"Friction Delta b-b = %.1f deg, 100%%", 30.0, "Friction Delta b-b = 30.0 deg, 100%"},
  };
  for (const Case& c : cases) {
    // The expected text labels a failure, since the loop's rows share one assertion.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReportNumber(c.format, c.value), CString(c.text));
  }
}

}  // namespace
