#include <gtest/gtest.h>

#include "CString.h"

TEST(CStringTest, Utf8RoundTripAndFormatting) {
  CString s("Backslope angle,    β °");
  EXPECT_EQ(s.GetLength(), 23);
  EXPECT_EQ(s.Utf8(), "Backslope angle,    β °");
  EXPECT_EQ(CString::Formatted("%.2f|%d|%s", 32.808, -3, "x"), CString("32.81|-3|x"));
  EXPECT_EQ(CString("abc").Mid(1, 5), CString("bc"));
  EXPECT_EQ(CString("  a b  ").Trim(), CString("a b"));
}
