#include "ui/FsPalette.h"

#include <algorithm>

#include "app/AppConstants.h"

namespace {

constexpr COLORREF kPalette[FS_CLASS_COUNT] = {
    RGB(255, 0, 0),   RGB(255, 170, 0), RGB(255, 212, 0), RGB(255, 255, 0),   RGB(212, 255, 0),
    RGB(0, 212, 84),  RGB(0, 255, 169), RGB(0, 255, 255), RGB(0, 169, 255),   RGB(0, 0, 255)};

// Row lines of the legend: class k spans from Lower(k) up to Lower(k) - 30.
int LegendLower(int k) { return 450 - 30 * k; }

}  // namespace

COLORREF FsClassColour(int k) { return kPalette[std::clamp(k, 0, FS_CLASS_COUNT - 1)]; }

bool SafetyMapClasses::Takes(int k, double fs) const {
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

FsPaletteTools::FsPaletteTools() {
  for (int k = 0; k < FS_CLASS_COUNT; ++k) {
    pens[k].CreatePen(PS_SOLID, FS_CLASS_PEN_WIDTH, kPalette[k]);
    brushes[k].CreateSolidBrush(kPalette[k]);
  }
}

void DrawSafetyMapLegend(CDC& dc, const SafetyMapClasses& classes, const CString& title, int titleX,
                         FsPaletteTools& tools, CBrush& greyBrush) {
  for (int k = 0; k < FS_CLASS_COUNT; ++k) {
    const CRect box(50, LegendLower(k) - 30, 100, LegendLower(k));
    if (classes.Uniform()) {
      dc.FillRect(box, &tools.brushes[k]);
      dc.TextOut(120, LegendLower(k) - 7, CString::Formatted("%.2f", classes.minFs + k * classes.Width()));
    } else if (classes.classOn && classes.bounds && classes.classOn[k] == 1) {
      dc.FillRect(box, &tools.brushes[k]);
      dc.TextOut(120, LegendLower(k) - 7, CString::Formatted("%.2f", classes.bounds[k]));
      dc.TextOut(120, LegendLower(k) - 37, CString::Formatted("%.2f", classes.bounds[k + 1]));
    } else {
      CPen* oldPen = dc.SelectObject(&tools.pens[k]);
      dc.SelectObject(&greyBrush);
      dc.Rectangle(box);
      dc.SelectObject(oldPen);
    }
  }
  dc.TextOut(titleX, 127, title);
  if (classes.Uniform())
    dc.TextOut(120, 143, ">" + CString::Formatted("%.2f", classes.minFs + 10 * classes.Width()));
}
