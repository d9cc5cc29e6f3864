// What the critical-results pages of both geometry kinds share: the text block with the minimum
// factors of safety and the critical surfaces of the three analyses, and the elements of the
// layout drawing that every figure places through its own mapping (reinforcement layers,
// critical surfaces, exclusion zones with their legend marks).
#pragma once

#include <functional>

#include "DC.h"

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

// Each reinforcement layer in the 5-twip pen of its type's colour, from `frontX[k]` along its
// length at its elevation.
void DrawLayoutReinforcement(CDC& dc, const COmvikApp& app, const double* frontX, const LayoutMapping& at);
// The critical circle, two-part wedge and three-part wedge of the analyses that ran, in the solid
// black 50-twip pen; an analysis without a result draws nothing.
void DrawLayoutCriticalSurfaces(CDC& dc, const COmvikApp& app, const LayoutMapping& at);
// The exclusion zones of the analyses that ran, each with its legend mark beside the heading that
// announced it; a zone whose heading was not printed gets no mark.
void DrawLayoutExclusionZones(CDC& dc, const COmvikApp& app, const LayoutMapping& at, const CriticalPageLines& lines);
