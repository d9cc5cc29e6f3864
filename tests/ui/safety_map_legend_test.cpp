// The values of the safety-map legend: two decimals where they tell the classes apart, and as many
// more as a narrow range of factors of safety needs, so that no value repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DC.h"
#include "ui/FsPalette.h"

namespace {

std::vector<std::string> LegendValues(const SafetyMapClasses& classes) {
  RecordingSurface rec;
  CDC dc(&rec);
  FsPaletteTools tools;
  CBrush grey;
  grey.CreateSolidBrush(RGB(192, 192, 192));
  DrawSafetyMapLegend(dc, classes, "Color Code Safety Factors", 50, tools, grey);
  std::vector<std::string> values;
  for (const DrawOp* op : rec.OfKind(DrawOp::TEXT))
    if (op->text != CString("Color Code Safety Factors")) values.push_back(op->text.Utf8());
  return values;
}

TEST(SafetyMapLegend, ValuesTakeTheDecimalsThatTellTheClassesApart) {
  const double bounds[11] = {1.30, 1.305, 1.31, 1.315, 1.32, 1.325, 1.33, 1.335, 1.34, 1.345, 1.35};
  const int allOn[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  struct Case {
    const char* name;
    SafetyMapClasses classes;
    std::vector<std::string> firstValues;  // classes 0, 1 and the upper end
  };
  SafetyMapClasses wide, narrow, own;
  wide.minFs = 1.0, wide.maxFs = 2.0;
  narrow.minFs = 1.2, narrow.maxFs = 1.21;
  own.mode = 2, own.bounds = bounds, own.classOn = allOn;
  const Case cases[] = {
      {"uniform over 1.00 to 2.00", wide, {"1.00", "1.10", ">2.00"}},
      {"uniform over 1.200 to 1.210", narrow, {"1.200", "1.201", ">1.210"}},
      {"own bounds 0.005 apart", own, {"1.300", "1.305", "1.350"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> values = LegendValues(c.classes);
    ASSERT_GE(values.size(), 11u);
    EXPECT_EQ(values[0], c.firstValues[0]);
    EXPECT_TRUE(std::find(values.begin(), values.end(), c.firstValues[1]) != values.end());
    EXPECT_EQ(values.back(), c.firstValues[2]);
    // Every row line shows its own value.
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(), 11u);
  }
}

}  // namespace
