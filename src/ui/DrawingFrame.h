// The drawing frame of the graphic input dialogs: the slope drawn to scale beside the fields,
// with its view state (zoom and two shifts changed by seven picture buttons), the mapping from
// world metres to client pixels, the 15-pixel screen grid, the coordinate read-out under the
// mouse, and the common overlays (water, surcharges, strip loads, tension crack).
//
// Two frames: the general frame (general and tiered geometry: the soil layers on the common
// grid inside the project's red frame) and the simplified frame (the simplified slope built from
// its dimensions, the toe as origin). A dialog paints the frame in steps and adds its own
// elements between them; the options carry what the dialogs draw differently.
#pragma once

#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "DC.h"
#include "ui/PainterTools.h"
#include "ui/SceneLoads.h"
#include "ui/SceneWater.h"

struct SectionExtent;

class COmvikApp;
class CWnd;

// Control ids of the frame's buttons and read-out.
constexpr int FRAME_ID_ZOOM_IN = 1180;
constexpr int FRAME_ID_ZOOM_OUT = 1181;
constexpr int FRAME_ID_FIT_SCREEN = 1017;
constexpr int FRAME_ID_MOVE_L = 1013;
constexpr int FRAME_ID_MOVE_R = 1014;
constexpr int FRAME_ID_MOVE_U = 1016;
constexpr int FRAME_ID_MOVE_D = 1015;
constexpr int FRAME_ID_GRIDLINES = 1086;
constexpr int FRAME_ID_READOUT_X = 1178;
constexpr int FRAME_ID_READOUT_Y = 1177;

constexpr double FRAME_GENERAL_FIT_ZOOM = 0.75;
constexpr double FRAME_SIMPLE_FIT_ZOOM = 0.82645;
constexpr COLORREF FRAME_BACKGROUND = RGB(192, 192, 192);

// What the frame draws. FromApp points every entry at the application object; a dialog that
// edits some of these values points the entries at its working copies instead.
struct FrameScene {
  // General geometry.
  double frameUpperY = 0, frameLowerY = 0, frameLeftX = 0;
  int gridPointCount = 0, toeGridIndex = 0;
  const double* gridX = nullptr;            // [150]
  const double (*gridY)[150] = nullptr;     // [25][150]; boundary 0 is the ground surface
  int numLayers = 1;                        // soil boundaries drawn
  const COLORREF* soilColour = nullptr;     // [25]
  // When set, the layers are drawn from their own boundary points instead of the grid, and the
  // strips, the crack and the toe follow the points of the ground surface (boundary 0) from its
  // toe point; the surcharges and the predefined points stay on the grid.
  const int* layerPointCount = nullptr;     // [25]
  const double (*layerBoundaryX)[105] = nullptr;
  const double (*layerBoundaryY)[105] = nullptr;
  int toePointIndex = 0;
  // Simplified geometry.
  double slopeHeight = 0, slopeAngle = 0, crestWidthA = 0, crestWidthB = 0, backslopeAngle = 0,
         toeSlopeAngle = 0;
  // Water.
  int waterOption = 0;
  const double* gridPhreaticY = nullptr;    // [100]
  // When set, the general phreatic hatch and line run through these points (a dialog's working
  // points, metres) instead of the grid's phreatic elevations.
  const double* phreaticPointX = nullptr;
  const double* phreaticPointY = nullptr;
  int phreaticPointCount = 0;
  int numPiezoLines = 0;
  const double (*piezoLineY)[100] = nullptr;
  const double* simplePhreaticX = nullptr;  // [10], from the toe
  const double* simplePhreaticY = nullptr;
  // Loads.
  const double* surchargeLoad = nullptr;    // [3]
  const double* surchargeStartX = nullptr;
  const double* surchargeEndX = nullptr;
  const double* surchargeInclination = nullptr;
  int useStripLoads = 0;
  const double* stripWidth = nullptr;       // [3]
  const double* stripDistance = nullptr;
  const double* stripVerticalOffset = nullptr;
  const double* stripForce = nullptr;
  double lineLoadFactor = 1.0;              // strips are drawn when force x factor > 0.001
  // Tension crack.
  int hasTensionCrack = 0, hasWaterInCrack = 0;
  double crackDepth = 0, crackMinDistance = 0, crackWaterRatio = 0;

  static FrameScene FromApp(const COmvikApp& app);
};

// The working view of a dialog and the size of the client area of the last paint.
struct FrameView {
  double zoom = 1.0;
  double shiftX = 0, shiftY = 0;  // general: metres; simplified: pixels
  double areaLeft = 0, areaRight = 1, areaTop = 0, areaBottom = 0.7;  // fractions of the client
  double toeX = 0.5, toeY = 0.6;  // simplified: toe as fractions of the client
  int clientWidth = 0, clientHeight = 0;

  double Left() const { return clientWidth * areaLeft; }
  double Right() const { return clientWidth * areaRight; }
  double Top() const { return clientHeight * areaTop; }
  double Bottom() const { return clientHeight * areaBottom; }
  // The drawing area in whole pixels (bounds truncated), for invalidation.
  CRect AreaRect() const;
  // Strictly inside the drawing area, each bound truncated to whole pixels.
  bool Inside(CPoint p) const;
};

// The seven view buttons in the order the dialogs give them tooltips, and their tooltip texts.
constexpr int FRAME_VIEW_BUTTONS[7] = {FRAME_ID_MOVE_D, FRAME_ID_MOVE_U, FRAME_ID_MOVE_R, FRAME_ID_MOVE_L,
                                       FRAME_ID_FIT_SCREEN, FRAME_ID_ZOOM_OUT, FRAME_ID_ZOOM_IN};
const char* FrameViewTooltip(int id);

// View buttons. `id` is one of the FRAME_ID_* buttons; true when the view changed.
bool ApplyFrameViewButton(FrameView& view, int id, bool general);

// A pixel coordinate handed to a drawing call: truncated toward zero, kept inside int.
int FramePx(double v);

// The outline of a picture's frame, one black pixel wide; a side that would fall beyond the client
// area of `clientWidth` x `clientHeight` pixels stands on its last pixel, so that it shows.
void DrawFrameOutline(CDC& dc, const CRect& frame, int clientWidth, int clientHeight);

// General mapping: s = zoom * (Hc * bottom) / (upper - lower) pixels per metre.
struct GeneralMapping {
  GeneralMapping(const FrameScene& scene, const FrameView& view);
  bool Valid() const { return valid; }
  double X(double worldX) const { return xL + (worldX - frameLeftX + shiftX) * s; }
  double Y(double worldY) const { return yB - (worldY - frameLowerY - shiftY) * s; }
  double WorldX(double px) const { return (px - xL) / s + frameLeftX - shiftX; }
  double WorldY(double py) const { return (yB - py) / s + frameLowerY + shiftY; }
  double s = 0, xL = 0, xR = 0, yT = 0, yB = 0;
  double frameLeftX = 0, frameLowerY = 0, shiftX = 0, shiftY = 0;
  bool valid = false;
};

// Simplified mapping: s = Hc / H * 0.25 * zoom, toe at (W * toeX + shiftX, Hc * toeY + shiftY).
struct SimplifiedMapping {
  SimplifiedMapping(const FrameScene& scene, const FrameView& view);
  bool Valid() const { return valid; }
  double X(double fromToe) const { return x0 + fromToe * s; }
  double Y(double aboveToe) const { return y0 - aboveToe * s; }
  double WorldX(double px) const { return (px - x0) / s; }
  double WorldY(double py) const { return (y0 - py) / s; }
  double s = 0, x0 = 0, y0 = 0, xL = 0, xR = 0, yT = 0, yB = 0;
  bool valid = false;
};

// The coordinate read-out. Inside the drawing area: the cross cursor and "X = " / "Y = " with
// the world coordinate times the length factor and " m." or " ft."; elsewhere the arrow and
// "X = N/A", "Y = N/A". `decimals` is 1 or 2.
void FrameReadout(bool inside, double worldX, double worldY, double lengthFactor, bool english, int decimals,
                  CString& xText, CString& yText);
// FrameReadout, then only the two read-out controls of `dlg` are written, so that a field being
// typed keeps its text.
void ShowFrameReadout(CWnd& dlg, bool inside, double worldX, double worldY, double lengthFactor, bool english,
                      int decimals, CString& xText, CString& yText);
// Decimals of the general read-out: 1 for the coarse and medium display precisions, else 2.
int GeneralReadoutDecimals(int displayPrecision);

// Where the "Strip load" caption stands: x = anchor + fraction * W, y = 0.01 * Hc.
enum class CaptionAnchor { ClientLeft, AreaLeft, Toe };

struct FrameOptions {
  CaptionAnchor stripCaptionAnchor = CaptionAnchor::ClientLeft;
  double stripCaptionX = 0.4;
  double stripCaptionY = 0.01;        // fraction of the client height
  // Pens of the surcharges Q1..Q3, of the strips 1..3 and of the strips' arrowheads.
  COLORREF surchargePens[3] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
  COLORREF stripPens[3] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
  COLORREF stripHeadPen = RGB(255, 255, 255);
  bool showGridlines = false;
  // General frame.
  bool showPredefinedPoints = false;  // check box "Show predefined points"
  bool toeLabel = false;              // "Toe point" with its arrow
  bool toeLabelOpaque = false;        // the label on the grey background until the hatch is drawn
  bool toeBeforeLoads = false;        // the toe drawn before the surcharges and strips, not after
  bool piezometricLines = true;       // draw the piezometric contours of WATER_PIEZOMETRIC
  bool crackWaterLine = true;         // the water line in the crack
  // Simplified frame: origin text and height dimension.
  double originTextX = 0.08;          // "(X=0, Y=0)" at x0 - originTextX * W
  int dimensionExtension = 100;       // extension lines end at x0 - this
  int dimensionLine = 80;             // the dimension line at x0 - this
  int dimensionLabelEdge = 0;         // > 0: "H = " stays right of x0 - this, else of the frame
  double lengthFactor = 1.0;
  bool english = false;
};

// The drawing objects of one paint and the state shared by its steps.
class FramePainter {
 public:
  FramePainter(CDC& dc, const FrameScene& scene, const FrameView& view, const FrameOptions& options);

  CDC& Dc() { return m_dc; }
  // Texts after the hatch are transparent.
  bool Transparent() const { return m_transparent; }
  // Draws a text in `colour` with the frame's background rule.
  void Text(double x, double y, const CString& text, COLORREF colour, bool transparent = false);
  void Line(double x1, double y1, double x2, double y2);
  void Gridlines();

 protected:
  // The frame's surcharge rows in `pens`.
  SurchargeStyle LoadStyle(const COLORREF pens[3]) const;
  void StripCaption(double toeX);

  CDC& m_dc;
  const FrameScene& m_scene;
  const FrameView& m_view;
  const FrameOptions& m_opt;
  PainterTools m_tools;
  bool m_transparent = false;
};

// A copy of the common grid with five far points to the right at the last elevation.
struct FrameGridCopy {
  double x[150] = {};
  double y[25][150] = {};
  int count = 0;  // grid points used (1..100)
  int toe = 0;
  void Make(const FrameScene& scene, int numLayers);
};

class GeneralFramePainter : public FramePainter {
 public:
  GeneralFramePainter(CDC& dc, const FrameScene& scene, const FrameView& view, const FrameOptions& options,
                      FrameGridCopy& grid);
  const GeneralMapping& Map() const { return m_map; }
  bool Valid() const { return m_map.Valid(); }
  double ToeX() const;
  double ToeY() const;

  // Phreatic hatch, soil layers, gridlines, surcharges, strip loads, predefined points, toe.
  void DrawBase();
  // The parts of DrawBase, for a dialog that draws its water between them.
  void DrawSlope();
  void DrawMarkers();
  // Phreatic line, or the piezometric contours.
  void DrawWaterLines();
  // The crack's water line and the crack line.
  void DrawCrack();

 private:
  void Hatch();
  void Layers();
  void Surcharges();
  void Strips();
  void PredefinedPoints();
  void Toe();
  // The phreatic surface: the dialog's working points, or the grid's phreatic elevations.
  WaterLevel PhreaticLevel() const;
  WaterEdges Edges() const;
  // The section: from the first to the last point of the ground surface drawn.
  SectionExtent Section() const;

  // The ground surface that the strips, the crack and the toe follow.
  struct Ground {
    const double* x = nullptr;
    const double* y = nullptr;
    int count = 0;
    int toe = 0;
  };

  FrameGridCopy& m_grid;
  GeneralMapping m_map;
  Ground m_ground;
};

class SimplifiedFramePainter : public FramePainter {
 public:
  SimplifiedFramePainter(CDC& dc, const FrameScene& scene, const FrameView& view, const FrameOptions& options);
  const SimplifiedMapping& Map() const { return m_map; }
  bool Valid() const { return m_map.Valid(); }
  // Profile lengths in pixels: height, face run, crest width, backslope width and rise.
  double HeightPx() const { return m_f; }
  double FaceRunPx() const { return m_g; }

  // Phreatic hatch, slope body, foundation, gridlines, surcharges, strip loads.
  void DrawBase();
  // The phreatic line.
  void DrawWaterLines();
  // The crack's water line (when asked) and the crack line.
  void DrawCrack();
  // "(X=0, Y=0)" and the toe mark.
  void DrawOrigin();
  // The height dimension with "H = " (its label on the grey background unless transparent).
  void DrawHeightDimension(bool transparentLabel = false);

 private:
  // The drawing area's edges, the water's narrowed to the section's ends.
  WaterEdges WaterEdgesOf() const;

  SimplifiedMapping m_map;
  double m_f = 0, m_g = 0, m_a = 0, m_b = 0, m_m = 0;
};
