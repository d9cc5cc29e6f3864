// The ground of a slope figure and what is drawn on it: the soil colours, the soil layers, the
// toe marker and its "Toe point" pointer, the numbered predefined points, the height dimension,
// the axes at the toe, the scale bar and the soil legend. Every figure, dialog, report page and
// preview draws these through the routines here, each with its own mapping and a small style;
// where figures really draw an element differently, the difference is a style value.
#pragma once

#include <vector>

#include "CString.h"
#include "DC.h"
#include "ui/SceneMap.h"

class COmvikApp;

// A stored colour taken apart into red, green and blue and put together again, as every figure
// does before it fills or draws with a colour the user chose.
COLORREF RebuiltColour(const COmvikApp& app, COLORREF stored);
// The fill colour of soil `soil` (0 reinforced, 1 retained, 2 foundation; in the general
// geometry the layer index).
COLORREF SoilColour(const COmvikApp& app, int soil);

// --- Soil layers ---------------------------------------------------------------------------------

// How a boundary point left of the drawing area is carried onto its left edge along the segment
// to the next point.
enum class LayerEdgeCarry {
  // By the segment's slope on the device; only a segment going right carries.
  DeviceSlope,
  // By the segment's slope in the world times the device distance moved; any segment that is
  // not vertical carries.
  WorldSlope,
  // Not carried: the point stays where it lies.
  None,
};

struct SoilLayerStyle {
  double left = 0, right = 0, bottom = 0;  // device edges of the drawing area
  LayerEdgeCarry carry = LayerEdgeCarry::DeviceSlope;
  bool closeAtCorner = true;  // the bottom-left corner is repeated to end the outline
};

// One soil layer: a polygon filled with `fill` and outlined with the selected pen, from the
// bottom-left corner up the left edge to the height of the first boundary point, along the
// boundary, level to the right edge at the last point's height and down to the bottom-right
// corner. A boundary without points draws nothing. The brush selected before stays selected.
void DrawSoilLayer(CDC& dc, const SceneMap& map, const SoilLayerStyle& style, const double* X, const double* Y, int n,
                   COLORREF fill);

// One soil layer of a general section: its boundary within the section, the polygon's sides
// standing at the section's ends where they lie inside the drawing area.
struct SectionExtent;
void DrawSectionSoilLayer(CDC& dc, const SceneMap& map, SoilLayerStyle style, const SectionExtent& section,
                          const double* X, const double* Y, int n, COLORREF fill);

// One soil zone of the simplified slope or the tier stack: the polygon through `pts` (device
// points), filled with `fill` and outlined in the style's pen, the outline repeating its first
// point up to `padTo` points. The pen and brush selected before stay selected.
struct SoilZoneStyle {
  COLORREF outline = RGB(255, 255, 0);
  int outlineWidth = 1;
  int padTo = 0;
};
void DrawSoilZone(CDC& dc, std::vector<CPoint> pts, COLORREF fill, const SoilZoneStyle& style);

// Where the ground in front of the toe (x0, y0), falling at `angle` degrees, meets the left edge
// of the drawing area, or its bottom edge when it reaches that first (under the toe for a slope
// below 0.001 degrees), in device pixels, y down.
CPoint ToeSlopeCorner(double x0, double y0, double left, double bottom, double angle);

// --- Toe -----------------------------------------------------------------------------------------

struct ToeMarkerStyle {
  double radius = 3;  // in device pixels (map.Unit() each)
  int penWidth = 1;   // of the black outline
};

// The toe as a filled black disc; the pen and brush selected before stay selected.
void DrawToeMarker(CDC& dc, const SceneMap& map, double x, double y, const ToeMarkerStyle& style = {});

struct ToePointerStyle {
  bool caption = true;  // "Toe point", in black in the caller's background mode and colour
  // The caption's top-left corner from the toe, in pixels right and down.
  double captionRight = -70, captionDown = -50;
  bool headAsLines = false;  // the arrowhead as two lines rather than one polyline
};

// The pointer of the "Toe point" label, with the selected pen: from 35 pixels up and left of the
// toe to 5 pixels from it, with its head; the caption first, leaving the text colour black. On a
// clipped device it comes from another corner where the upper left would leave the clip.
void DrawToePointer(CDC& dc, const SceneMap& map, double x, double y, const ToePointerStyle& style = {});

// --- Predefined points ---------------------------------------------------------------------------

struct PredefinedPointStyle {
  COLORREF colour = RGB(255, 255, 0);  // of the dots, filled and outlined
  double radius = 3;                   // pixels
  int penWidth = 1;
  bool dropLines = true;  // a white line from every point straight down to the bottom
  // Other lines of the figure (device units) that the numbers keep clear of like the ground.
  std::vector<std::vector<CPoint>> clearOf;
};

// At each of the `count` ground points a dot with its number (counted from 1) in black on a
// transparent background, its top-left corner 7 pixels right of and 5 below the point; where
// that would cover a number printed before or be crossed by another point's drop line or the
// ground, it stands 7 pixels left of the point instead, else a line lower; then,
// when asked, a white line from every point straight down to the device ordinate `bottom`. The
// objects, the background mode and the text colour of before are restored.
void DrawPredefinedPoints(CDC& dc, const SceneMap& map, const double* x, const double* y, int count, double bottom,
                          const PredefinedPointStyle& style = {});

// --- Height dimension ----------------------------------------------------------------------------

// Where the dimension of the slope height stands left of the toe (x0, y0), in pixels left of it.
struct HeightDimensionStyle {
  double lowerStart = 20;    // the lower extension line runs from x0 - lowerStart ...
  double extensionEnd = 85;  // ... and both extension lines to x0 - extensionEnd
  double line = 80;          // the dimension line
  bool headsAsLines = false; // each arrowhead as two lines rather than one polyline
};

// In a black pen of 1 pixel: the extension lines at the toe (x0, y0) and at `top` (from
// topStart), the dimension line between them and its two arrowheads. The pen selected before
// stays selected; the label is the caller's.
void DrawHeightDimension(CDC& dc, const SceneMap& map, double x0, double y0, double top, double topStart,
                         const HeightDimensionStyle& style = {});

// The left of a height dimension's label `text` (device pixels) beside its dimension line at
// `lineX`: ending a few pixels left of the line, so that the line does not cross it, or, where
// that would pass the picture's left edge `leftEdge`, starting a few pixels right of it.
double HeightLabelLeft(CDC& dc, double lineX, const CString& text, double leftEdge);
// Writes `text` with its top at `top`, placed as HeightLabelLeft places it, in the text colour
// and background of `dc`.
void DrawHeightLabel(CDC& dc, double lineX, double top, const CString& text, double leftEdge);

// --- Axes at the toe -----------------------------------------------------------------------------

struct ToeAxesStyle {
  COLORREF yBack = RGB(192, 192, 192);  // the background of the "Y", in the mode in use
  COLORREF xBack = RGB(192, 192, 192);  // the background of the "X", unless transparent
  bool transparentX = false;            // the "X" transparent and the mode opaque after it
  bool asLines = false;                 // the axes and heads drawn line by line
};

// 50-pixel arrows to the right and up from the toe (x0, y0) in black, 3 pixels wide with heads
// of 1 pixel, labelled "X" and "Y" in black. The pen selected before stays selected.
void DrawToeAxes(CDC& dc, const SceneMap& map, double x0, double y0, const ToeAxesStyle& style);
// The "X" of those axes alone, on a box of `back`: a picture puts it again over the wedges and
// circles it draws after the axes.
void DrawToeAxisCaption(CDC& dc, const SceneMap& map, double x0, double y0, COLORREF back);

// --- Soil legend ---------------------------------------------------------------------------------

// The three soils of the simplified slope, each a row: its name at (textX, textY) and a box
// from (left, top) to (right, bottom) filled with its colour and outlined in grey, in device
// coordinates. Texts are black on a transparent background; the brush and pen selected before
// stay selected.
struct SoilLegendRow {
  double textY = 0, top = 0, bottom = 0;
};
void DrawSoilLegend(CDC& dc, const COmvikApp& app, double textX, double left, double right,
                    const SoilLegendRow (&rows)[3]);
// The same legend on a panel of the colour `panel`, edged in grey 6 pixels round its rows, so
// that a swatch over the soil of its own colour still shows.
void DrawSoilLegendOnPanel(CDC& dc, const COmvikApp& app, double textX, double left, double right,
                           const SoilLegendRow (&rows)[3], COLORREF panel);

// --- Scale bar -----------------------------------------------------------------------------------

// The vertical scale bar of the general figures in display units. Its length by the rise of the
// ground after the toe (`rise`, display units), replaced by a 5-unit bar when its lower end
// would lie below 0.6 x `width`; it stands 10 pixels right of `left` and 30 below `top`, moved
// by the style's offset, and its texts take the DC's font.
struct ScaleBarStyle {
  double right = 0, down = 0;  // offset of the whole bar, pixels
  // The tick at value v lies v / lengthFactor x s above the lower end (rather than v x s /
  // lengthFactor).
  bool divideFirst = false;
};
void DrawScaleBar(CDC& dc, double left, double top, double width, double s, double rise, double lengthFactor,
                  bool english, const ScaleBarStyle& style = {});
