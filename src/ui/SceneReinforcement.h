// The reinforcement layers and the exclusion zones of a slope figure, drawn through the figure's
// own SceneMap so that every screen and page puts them on the same pixels as the rest of its
// slope. (The facing units have their painter in FacingUnits.h.)
#pragma once

#include <functional>
#include <vector>

#include "DC.h"
#include "ui/SceneMap.h"

class COmvikApp;

// One layer: a horizontal line from its front, metres in the figure's frame.
struct ReinfLine {
  double front = 0, elevation = 0, length = 0;
  int type = -1;  // 0..4; any other value draws in the pen of the line before
};

// Layers 0 .. count - 1 of the layout (at most 100): elevations and types of the project, fronts
// and lengths from the arrays given (a results dialog passes its own copy of the lengths).
std::vector<ReinfLine> LayoutReinfLines(const COmvikApp& app, int count, const double* fronts, const double* lengths);
// The layers below the toe, their depth as a negative elevation; none unless the project has
// them and uses reinforcement.
std::vector<ReinfLine> BelowToeReinfLines(const COmvikApp& app);

// The pen of a type outside the five: the line before's, the nearest type's, or its own colour.
enum class ReinfOtherType { KeepPen, NearestType, OwnColour };

// How the right end of a line is reached, each figure keeping its own arithmetic:
// X(front + length); X(front) + length x scale; or X(0) + (front x scale + length x scale).
enum class ReinfRun { MappedEnd, FromFront, FromOrigin };

struct ReinfLineStyle {
  // Pens of the five types in `width` pixels; without typePens every line takes the pen the
  // caller selected.
  bool typePens = true;
  COLORREF typeColour[5] = {};
  int width = 1;
  ReinfOtherType otherType = ReinfOtherType::KeepPen;
  COLORREF otherColour = RGB(0, 0, 0);
  // A layer of 0.1 pixel or less drawn as a stub of 0.1 m pointing back, in its own pen.
  bool stubs = false;
  COLORREF stubColour = RGB(0, 0, 0);
  int stubWidth = 1;
  ReinfRun run = ReinfRun::MappedEnd;
  double scale = 0;  // pixels per metre, for FromFront, FromOrigin and stubs
  // Cuts a line's ends to the part that is shown; false when none of it is (a preview's box).
  std::function<bool(CPoint& a, CPoint& b)> clip;
  // Leaves the last line's pen selected instead of the caller's, for a painter whose caller's pen
  // may be gone by now and that selects its own pen next.
  bool keepLastPen = false;
  // Drawn after each line in its pen, given the line's index and its right end (x, y) in pixels.
  std::function<void(size_t i, double x, double y)> afterLine;

  // The type colours of the project (taken apart and put together again) at `width` pixels.
  static ReinfLineStyle Of(const COmvikApp& app, int width, ReinfRun run, double scale);
};

// The width that keeps many layers apart: 3 pixels for fewer than 5 layers, 2 for fewer than 15, else 1.
int ReinfPenWidthFor(int count);

// Draws the lines and selects back the pen selected before (see keepLastPen). Returns the type whose pen was
// selected last (-1 for none or a stub), for a figure that goes on drawing in it. With FromOrigin,
// `fronts` and `rears` (when given) receive each line's ends in pixels from X(0).
int DrawReinforcementLines(CDC& dc, const SceneMap& map, const std::vector<ReinfLine>& lines,
                           const ReinfLineStyle& style, double* fronts = nullptr, double* rears = nullptr);

// A figure that finds each layer's front on its own face: fronts in pixels, elevations in metres
// from the toe's row y0, s pixels per metre.
struct PixelFronts {
  double y0 = 0, s = 0;
  double X(double frontPx) const { return frontPx; }
  double Y(double elevation) const { return y0 - elevation * s; }
};

// The layers of the input and layout figures, fronts in pixels: in `width`-pixel pens of their
// types and black for a type outside the five; with `stubs`, a layer of no length as a stub in
// `stubColour`; a tick from 3 pixels above to 2 below the rear end of each layer `pulledOut` names.
void DrawTickedReinfLines(CDC& dc, const COmvikApp& app, const PixelFronts& map, const std::vector<ReinfLine>& lines,
                          int width, bool stubs, COLORREF stubColour, const std::function<bool(size_t i)>& pulledOut);

// The exclusion zone's ten slots as one hatched polygon with its outline, on a transparent
// background; black on screens, each analysis in its own colour and hatch on paper.
struct ExclusionZoneStyle {
  COLORREF colour = RGB(0, 0, 0);
  int hatch = HS_DIAGCROSS;
  int outlineWidth = 1;
  // Screens leave the background mode transparent; the report sets back the mode it had.
  bool restoreBkMode = false;
  // A legend square drawn in the same hatch and outline after the zone (device points).
  const CPoint* legendMark = nullptr;
  int legendMarkPoints = 0;
  // The figure's frame (logical units), when the zone is to stay inside it; its legend mark,
  // beside the page's heading, is not cut by it.
  const CRect* frame = nullptr;
};
void DrawExclusionZoneShape(CDC& dc, const SceneMap& map, const double* x, const double* y,
                            const ExclusionZoneStyle& style);
