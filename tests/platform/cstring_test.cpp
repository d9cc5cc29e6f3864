#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

#include "CString.h"

#include <utility>

TEST(CStringTest, Utf8RoundTripAndFormatting) {
  CString s("Backslope angle,    β °");
  EXPECT_EQ(s.GetLength(), 23);
  EXPECT_EQ(s.Utf8(), "Backslope angle,    β °");
  EXPECT_EQ(CString::Formatted("%.2f|%d|%s", 32.808, -3, "x"), CString("32.81|-3|x"));
  EXPECT_EQ(CString("abc").Mid(1, 5), CString("bc"));
  EXPECT_EQ(CString("  a b  ").Trim(), CString("a b"));
}

// Every dialog, table and picture formats its numbers here: a number no run can use shows as
// "N/A" in the field's width, whatever the conversion; every other conversion is printf's.
TEST(CStringTest, FormattingShowsAnUnusableNumberAsNA) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  const struct {
    CString got;
    const char* expected;
  } cases[] = {
      {CString::Formatted("%.2f", nan), "N/A"},
      {CString::Formatted("H = %.2f m", -inf), "H = N/A m"},
      {CString::Formatted("%.15g", inf), "N/A"},
      {CString::Formatted("%.2f", 1e308), "N/A"},
      {CString::Formatted("%.3e|%8.2f|%-8.2f|", nan, 1e300, -1e300), "N/A|     N/A|N/A     |"},
      {CString::Formatted("%*.*f", 6, 1, nan), "   N/A"},
      // Large numbers that still fit in a field stay numbers.
      {CString::Formatted("%.15g", 1e308), "1e+308"},
      {CString::Formatted("%.2f", 1e20), "100000000000000000000.00"},
      {CString::Formatted("%.2f", -5.0), "-5.00"},
      {CString::Formatted("%8.3f|%-6.1f|%+.0f|%g", 3.14159, 2.25, 7.0, 0.5), "   3.142|2.2   |+7|0.5"},
      {CString::Formatted("%Lf", 1.5L), "1.500000"},
      {CString::Formatted("%d %5ld %lld %u %x %03d %c %s %ls %zu %%", -3, 42L, 1LL << 40, 7u, 255u, 5, 'A', "x", L"w",
                          size_t{9}),
       "-3    42 1099511627776 7 ff 005 A x w 9 %"},
      {CString::Formatted("%*d|%-*d|%.*f", 4, 1, 3, 2, 2, 0.125), "   1|2  |0.12"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, CString(c.expected)) << c.expected;
}

TEST(CStringTest, ANumberThatRoundsToZeroShowsWithoutASign) {
  const std::pair<CString, const char*> cases[] = {
      {CString::Formatted("Imbalance = %.0f kN/m.", -0.3), "Imbalance = 0 kN/m."},
      {CString::Formatted("= %.2f", -0.004), "= 0.00"},
      {CString::Formatted("%.3f", -0.0), "0.000"},
      {CString::Formatted("%g", -0.0), "0"},
      {CString::Formatted("%.1e", -0.0), "0.0e+00"},
      {CString::Formatted("%.1f", -1e-9), "0.0"},
      {CString::Formatted("(%.2f, %.2f)", -0.001, -0.01), "(0.00, -0.01)"},
      {CString::Formatted("%.1e", -1e-9), "-1.0e-09"},
      {CString::Formatted("%.1f to %.1f", -1.04, -0.04), "-1.0 to 0.0"},
      // A minus that is no sign stays: after a digit or letter, or where nothing is a number.
      {CString::Formatted("%d-0%d %.1f", 3, 0, 2.0), "3-00 2.0"},
      {CString::Formatted("x-0 %.1f", 1.0), "x-0 1.0"},
      {CString::Formatted("--  (up) %s", "-0"), "--  (up) -0"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown.Utf8(), expected);
}
