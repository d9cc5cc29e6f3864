#include <gtest/gtest.h>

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
