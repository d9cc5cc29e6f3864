// The water of a slope figure (the hatched region under the phreatic surface, the phreatic line,
// the piezometric lines) and the tension crack (its water line and the dashed crack line). Every
// figure draws them here, through its own mapping; the styles carry what the figures really draw
// differently.
#pragma once

#include <functional>
#include <vector>

#include "DC.h"
#include "ui/SceneMap.h"

class COmvikApp;

// A point on the device before it is truncated to whole units.
struct DevicePoint {
  double x = 0, y = 0;
};

// The path's points on whole device units.
std::vector<CPoint> Pixels(const std::vector<DevicePoint>& pts);

// How a path reaches the device: as one polyline, or as a move to its first point and a line to
// each further one.
enum class PathStroke { Polyline, Segments };
void StrokePath(CDC& dc, const std::vector<DevicePoint>& pts, PathStroke stroke);
// A figure that clips its lines to a box of its own draws each through this, in the pen selected,
// instead of stroking it.
using ClippedPath = std::function<void(const std::vector<CPoint>& pts)>;

// --- Water ---------------------------------------------------------------------------------------

// A water level through `count` world points.
struct WaterLevel {
  const double* x = nullptr;
  const double* y = nullptr;
  int count = 0;
};

// Where a level leaves the figure: carried level to the left and right edges; its hatch is closed
// along the bottom edge. Device units.
struct WaterEdges {
  double left = 0, right = 0, bottom = 0;
};

// The edges narrowed to the ends of the section where these lie inside them.
struct SectionExtent;
WaterEdges WithinSection(const SceneMap& map, WaterEdges edges, const SectionExtent& section);

// The level from the left edge through its points to the right edge; empty without points.
std::vector<DevicePoint> WaterLevelPath(const SceneMap& map, const WaterLevel& level, const WaterEdges& edges);

// The top of a label `height` high over [left, right] that keeps `margin` clear of `path`: `top`
// when the path passes clear of it, else the nearer of just above and just below the path there.
double LabelTopClearOfPath(const std::vector<DevicePoint>& path, double left, double right, double top, double height,
                           double margin);

// How the hatched region is closed after its bottom-left corner.
enum class HatchClosing {
  AtCorner,          // the polygon ends at the bottom-left corner
  CornerTwice,       // the bottom-left corner is given twice
  BackToFirstPoint,  // the polygon returns to the level at the left edge
};

struct WaterHatchStyle {
  COLORREF outline = RGB(0, 0, 255);
  COLORREF hatch = RGB(92, 161, 255);
  HatchClosing closing = HatchClosing::AtCorner;
  // Polygons of a fixed point count: padded with copies of their first point (0: as long as needed).
  int padTo = 0;
};

// The hatched region under the level, drawn with a transparent background (which stays set).
void DrawWaterHatch(CDC& dc, const SceneMap& map, const WaterLevel& level, const WaterEdges& edges,
                    const WaterHatchStyle& style);

// The colour of piezometric line k (0..19).
COLORREF PiezometricColour(int k);

// The water lines of a figure: the phreatic line, or the piezometric lines on the common grid.
struct WaterScene {
  int option = 0;         // WATER_*
  WaterLevel phreatic;    // drawn for WATER_PHREATIC
  const double* gridX = nullptr;
  int gridCount = 0;
  int piezoCount = 0;     // drawn for WATER_PIEZOMETRIC, at most 20
  const double (*piezoY)[100] = nullptr;

  // The general geometry's grid levels of the project, over `gridCount` grid points.
  static WaterScene OfGrid(const COmvikApp& app, int gridCount);
  // The simplified geometry's ten phreatic points, from the toe.
  static WaterScene OfSimplified(const COmvikApp& app);
};

struct WaterLineStyle {
  COLORREF phreaticColour = RGB(0, 0, 255);
  int phreaticWidth = 3;
  bool piezometric = true;  // a figure that shows no piezometric lines sets this false
  // Each piezometric line is drawn in its colour this wide, then dotted black over it.
  int piezoWidth = 2;
  int dottedWidth = 1;
  PathStroke stroke = PathStroke::Polyline;
  ClippedPath clipped;
};

// The pen selected before the call is selected again after each line.
// The paths of the water lines a figure draws: the phreatic line, or the piezometric lines when
// `piezometric`.
std::vector<std::vector<DevicePoint>> WaterLinePaths(const SceneMap& map, const WaterScene& scene,
                                                     const WaterEdges& edges, bool piezometric);
void DrawWaterLines(CDC& dc, const SceneMap& map, const WaterScene& scene, const WaterEdges& edges,
                    const WaterLineStyle& style);

// --- Tension crack -------------------------------------------------------------------------------

struct TensionCrack {
  int present = 0;       // m_hasTensionCrack
  int waterInCrack = 0;  // m_hasWaterInCrack
  double depth = 0, distance = 0, waterRatio = 0;
  static TensionCrack Of(const COmvikApp& app);
};

struct CrackStyle {
  bool waterLine = true;  // a figure that shows no water in the crack sets this false
  COLORREF waterColour = RGB(0, 0, 255);
  int waterWidth = 1;
  COLORREF crackColour = RGB(189, 0, 0);
  PathStroke stroke = PathStroke::Polyline;
  ClippedPath clipped;
};

// The water line in the crack (at depth D - Dw below the ground beyond the crack) and then the
// dashed crack line (at depth D). `path` gives the line for a depth in metres; a path of fewer
// than two points draws nothing. The pen selected before is selected again after each line.
void DrawTensionCrack(CDC& dc, const TensionCrack& crack, const CrackStyle& style,
                      const std::function<std::vector<DevicePoint>(double depth)>& path);

// The crack line over a general ground (world points, `toe` its index) on a figure of `scale`
// device units per metre: from the toe along the ground to the crack `distance` metres behind
// it, down by `offset` device units there and on at that depth to the right edge. A crack beyond
// the last point drops there. With `toRightEdge` false a crack met on the ground ends at the last
// point.
struct CrackGround {
  const double* x = nullptr;
  const double* y = nullptr;
  int count = 0;
  int toe = 0;
};
std::vector<DevicePoint> GeneralCrackPath(const SceneMap& map, const CrackGround& ground, double distance,
                                          double scale, double right, double offset, bool toRightEdge = true);

// A device path with what lies beyond the ends of the section cut away.
std::vector<DevicePoint> ClipPathToSection(const SceneMap& map, const std::vector<DevicePoint>& path,
                                           const SectionExtent& section);

// The simplified slope's crest edge, crest end, end of the backslope and right edge (device
// units), the crack's abscissa and the rise of the backslope from the crest end to it.
struct SimplifiedCrackFrame {
  double crestX = 0, crestY = 0, crestEndX = 0, backEndX = 0, backEndY = 0, right = 0;
  double crackX = 0, crackRise = 0;
  // From the crest edge, the crest width, the backslope's width and rise (device units).
  static SimplifiedCrackFrame Of(double crestX, double crestY, double crestWidth, double backWidth, double backRise,
                                 double right, double crackX, double crackRise);
};
// From the crest edge along the ground to the crack, down by `offset` there and on at that depth.
std::vector<DevicePoint> SimplifiedCrackPath(const SimplifiedCrackFrame& f, double offset);
