/*
 * Sorts factors of safety into ten colour classes and draws the legend that explains them. Takes
 * is the one membership test; ClassOf and the trial drawing both ask it from class 9 down, and in
 * uniform mode the answer is right only in that order. The legend reads the same class limits,
 * picks one number of decimals for all its values, and fills or outlines a box for each class.
 */
#include "ui/FsPalette.h"

#include <algorithm>
#include <vector>

#include "app/AppConstants.h"

namespace {

constexpr COLORREF kPalette[FS_CLASS_COUNT] = {
    RGB(255, 0, 0),   RGB(255, 170, 0), RGB(255, 212, 0), RGB(255, 255, 0),   RGB(212, 255, 0),
    RGB(0, 212, 84),  RGB(0, 255, 169), RGB(0, 255, 255), RGB(0, 169, 255),   RGB(0, 0, 255)};

}  // namespace

COLORREF FsClassColour(int k) { return kPalette[std::clamp(k, 0, FS_CLASS_COUNT - 1)]; }

// In uniform mode only the lower limit is tested, so a value also passes for the classes below its
// own. With limits 1.0 to 2.0, fs 1.75 exceeds the lower limits of classes 0 to 7, and asking from
// class 9 down yields 7.
bool SafetyMapClasses::Takes(int k, double fs) const {
  // Written as a negated less-than so that NaN is refused too.
  if (!(fs < FS_NOT_FEASIBLE)) return false;  // markers, drawn trials included
  if (Uniform()) return fs > UniformLower(k);
  if (!bounds || !classOn || classOn[k] != 1) return false;
  return bounds[k] < fs && fs < bounds[k + 1];
}

int SafetyMapClasses::ClassOf(double fs) const {
  for (int k = FS_CLASS_COUNT - 1; k >= 0; --k)
    if (Takes(k, fs)) return k;
  return -1;
}

FsPaletteTools::FsPaletteTools(int class3Width) {
  for (int k = 0; k < FS_CLASS_COUNT; ++k) {
    pens[k].CreatePen(PS_SOLID, k == 3 ? class3Width : FS_CLASS_PEN_WIDTH, kPalette[k]);
    brushes[k].CreateSolidBrush(kPalette[k]);
  }
}

void DrawSafetyMapLegend(CDC& dc, const SafetyMapClasses& classes, const CString& title, int titleX,
                         FsPaletteTools& tools, CBrush& greyBrush) {
  SafetyMapLegendPlace place;
  place.titleX = titleX;
  DrawSafetyMapLegend(dc, classes, title, place, tools, greyBrush);
}

namespace {

// The fewest decimals, 2 at least, that tell every two different values of the legend apart.
int SafetyMapLegendDecimals(const SafetyMapClasses& classes) {
  std::vector<double> values;
  for (int k = 0; k <= FS_CLASS_COUNT; ++k) {
    if (classes.Uniform()) {
      values.push_back(classes.minFs + k * classes.Width());
    } else if (classes.bounds && classes.classOn) {
      // Edge k is the lower bound of class k and the upper bound of class k - 1. The range tests
      // come first because classOn has no element 10 or -1.
      const bool shown = (k < FS_CLASS_COUNT && classes.classOn[k] == 1) || (k > 0 && classes.classOn[k - 1] == 1);
      if (shown) values.push_back(classes.bounds[k]);
    }
  }
  std::sort(values.begin(), values.end());
  constexpr int kFewest = 2, kMost = 6;
  for (int d = kFewest; d < kMost; ++d) {
    bool apart = true;
    // Equal values are passed over, since no number of decimals could part them. 1.001 and 1.004
    // both print as 1.00, so they need 3 decimals.
    for (size_t i = 1; i < values.size() && apart; ++i)
      apart = values[i] == values[i - 1] ||
              CString::Formatted("%.*f", d, values[i]) != CString::Formatted("%.*f", d, values[i - 1]);
    if (apart) return d;
  }
  return kMost;
}

}  // namespace

void DrawSafetyMapLegend(CDC& dc, const SafetyMapClasses& classes, const CString& title,
                         const SafetyMapLegendPlace& place, FsPaletteTools& tools, CBrush& greyBrush) {
  const int decimals = SafetyMapLegendDecimals(classes);
  auto value = [decimals](double v) { return CString::Formatted("%.*f", decimals, v); };
  auto px = [](double v) { return static_cast<int>(v); };
  // Lower edge of box k; box 10 would stand above the legend.
  auto lower = [&](int k) { return place.base - k * place.boxHeight; };
  auto label = [&](int k, const CString& text) { dc.TextOut(px(place.labelX), px(lower(k) - place.labelRise), text); };
  for (int k = 0; k < FS_CLASS_COUNT; ++k) {
    const CRect box(px(place.boxLeft), px(lower(k + 1)), px(place.boxRight), px(lower(k)));
    if (classes.Uniform()) {
      dc.FillRect(box, &tools.brushes[k]);
      label(k, value(classes.minFs + k * classes.Width()));
    } else if (classes.classOn && classes.bounds && classes.classOn[k] == 1) {
      dc.FillRect(box, &tools.brushes[k]);
      label(k, value(classes.bounds[k]));
      // If class k + 1 is on too, it writes the same bound at the same place; this line matters
      // when the upper neighbour is off, and for class 9.
      label(k + 1, value(classes.bounds[k + 1]));
    } else {
      CPen* oldPen = dc.SelectObject(&tools.pens[k]);
      dc.SelectObject(&greyBrush);
      dc.Rectangle(box);
      dc.SelectObject(oldPen);
    }
  }
  dc.TextOut(px(place.titleX), px(lower(FS_CLASS_COUNT) - place.titleRise), title);
  if (classes.Uniform()) label(FS_CLASS_COUNT, ">" + value(classes.minFs + 10 * classes.Width()));
}
