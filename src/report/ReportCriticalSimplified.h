// What the critical-results pages of both geometry kinds share: the text block with the minimum
// factors of safety and the critical surfaces of the three analyses, and the elements of the
// layout drawing that every figure places through its own mapping (reinforcement layers,
// critical surfaces, exclusion zones with their legend marks).
#pragma once

#include <functional>

#include "DC.h"
#include "ui/SceneMap.h"

class COmvikApp;
class COmvikView;

// The page's running line (y = -250 line) and the y of each heading that announced an exclusion
// zone (0 when none did).
struct CriticalPageLines {
  int line = 4;
  int yRotational = 0, yTwoPart = 0, yThreePart = 0;
};
constexpr int CriticalLineY(int line) { return -250 * line; }

// The text block, from the title on line 4; coordinates are printed in display units plus the
// toe offset (toeX, toeY, display units). Leaves the line counter on the block's last line.
void PrintCriticalResultsText(CDC* dc, const COmvikView& view, CFont& text, CFont& heading, double toeX, double toeY,
                              CriticalPageLines& lines);

// A point of the layout drawing: metres relative to the toe to twips on the page.
using LayoutMapping = std::function<CPoint(double x, double y)>;
// The same mapping for the slope's elements: the toe at (x0, y0) twips, s twips per metre, y up.
struct LayoutToe {
  double x0 = 0, y0 = 0, s = 0;
  double X(double x) const { return x0 + x * s; }
  double Y(double y) const { return y0 + y * s; }
};
// A pixel of the screen figures in twips.
constexpr double LAYOUT_TWIPS_PER_PIXEL = 15.0;

// Each reinforcement layer in the 5-twip pen of its type's colour (a type outside the five in the
// nearest one's), from `frontX[k]` along its length at its elevation.
void DrawLayoutReinforcement(CDC& dc, const COmvikApp& app, const double* frontX, const SceneMap& map);
// The critical circle, two-part wedge and three-part wedge of the analyses that ran, in the solid
// black 50-twip pen; an analysis without a result draws nothing.
void DrawLayoutCriticalSurfaces(CDC& dc, const COmvikApp& app, const LayoutMapping& at);
// The exclusion zones of the analyses that ran, each with its legend mark beside the heading that
// announced it; a zone whose heading was not printed gets no mark.
void DrawLayoutExclusionZones(CDC& dc, const COmvikApp& app, const SceneMap& map, const CriticalPageLines& lines,
                              const CRect& frame);
