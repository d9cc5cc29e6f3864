// The picture of a simplified slope to scale: water region, the three soils, surcharge and
// strip loads, the tension crack with its water, the phreatic line, the reinforcement layers,
// the axes at the toe, the height dimension and the facing. The rotational search-domain dialog
// of the simplified slope draws it beneath and between its own elements, the rotational run
// dialog draws it whole; each caller gives the scale, the toe's pixel position and the frame.
//
// Model: metres from the toe, x into the slope, y up. Pixels: client coordinates, y down; every
// coordinate handed to the device is truncated toward zero. Nothing is clipped to the frame.
//
// Use: construct (selects nothing yet), call the five groups in order with the caller's own
// elements between them; the destructor selects again the font, brush and pen that were
// selected before the first group.
#pragma once

#include "CString.h"
#include <vector>

#include "DC.h"
#include "ui/SceneReinforcement.h"

class COmvikApp;

// The pen of the loads when a caller gives none of its own.
constexpr COLORREF SIMPLIFIED_PICTURE_LOAD_PEN = RGB(212, 255, 255);

struct SimplifiedPictureParams {
  double scale = 0;                                 // S, pixels per metre
  double x0 = 0, y0 = 0;                            // the toe, pixels
  double left = 0, right = 0, top = 0, bottom = 0;  // L, R, T, Bm: the frame, pixels
  double width = 0, height = 0;                     // w, h: the client area, pixels
  double lengthFactor = 1.0;                        // 3.28084 or 1, for the height text
  bool english = false;
  double lineLoadFactor = 1.0;  // strip forces are drawn when force x factor > 0.001
  // The simplified geometry as the caller holds it (face at most 89.99999 degrees, A at least
  // 0.0001 m), metres and degrees.
  double slopeHeight = 0, slopeAngle = 0, crestWidthA = 0, crestWidthB = 0, backslopeAngle = 0;
  double surchargeLoad[3] = {};
  double toeSlopeAngle = 0;
  double longestReinfLength = 0;  // Lmax, m: width of the reinforced soil behind the face
  int facingOn = 0;
  // The direct-sliding pictures draw the layers below the toe among the trial points
  // (DrawBelowToeLayers) rather than with the layers; the re-run figure draws every layer in one
  // red pen of 1 pixel.
  bool belowToeSeparately = false;
  bool layersInRed = false;
  // What the callers draw differently: the pens of the surcharges Q1..Q3, of the strips 1..3 and
  // of the strips' arrowheads; the width of the reinforcement lines (0: 3, 2 or 1 by the number
  // of layers); the "X" of the axes transparent and the background opaque after it, instead of
  // written on the foundation colour.
  COLORREF surchargePens[3] = {SIMPLIFIED_PICTURE_LOAD_PEN, SIMPLIFIED_PICTURE_LOAD_PEN, SIMPLIFIED_PICTURE_LOAD_PEN};
  COLORREF stripPens[3] = {SIMPLIFIED_PICTURE_LOAD_PEN, SIMPLIFIED_PICTURE_LOAD_PEN, SIMPLIFIED_PICTURE_LOAD_PEN};
  COLORREF stripHeadPen = SIMPLIFIED_PICTURE_LOAD_PEN;
  int layerPenWidth = 0;
  bool transparentXCaption = false;
  // The grey the texts stand on, where the "Strip load" caption stands (fraction of the client
  // width), the layers drawn (-1: m_numReinfLayers; the results count the layers below the toe
  // that the run appended to the layout) and whether the retained soil has its own zone.
  COLORREF background = RGB(192, 192, 192);
  double stripCaptionX = 0.4;
  double stripCaptionY = 0.01;  // fraction of the client height
  int layerCount = -1;
  bool retainedSoil = true;

  // The geometry, loads and longest layer of the project (with the caps above), facing from
  // m_facingOn; scale, toe, frame and client size are left to the caller.
  static SimplifiedPictureParams FromApp(const COmvikApp& app);
  // The same, placed: scale and toe in pixels, the frame as fractions of a client area of
  // width x height pixels.
  // The slope and its surcharges, metres and degrees, as the caller holds them.
  void SetSlope(double height, double angle, double crestA, double crestB, double backslope, double toeSlope,
                const double surcharge[3]);
  // Scale and toe, the frame and the client area, all in pixels.
  void PlacePixels(double scale, double x0, double y0, double left, double right, double top, double bottom,
                   double width, double height);
  static SimplifiedPictureParams Placed(const COmvikApp& app, double scale, double x0, double y0, double width,
                                        double height, double left, double right, double top, double bottom);
};

// The units and the copy of the slope of a dialog that keeps them in members of these names
// (display factors, metres and degrees); the frame and the longest layer are left to the caller.
template <class Dialog>
SimplifiedPictureParams SlopePictureParamsOf(const Dialog& d) {
  SimplifiedPictureParams p;
  p.lengthFactor = d.m_lengthFactor;
  p.english = d.m_isEnglish != 0;
  p.lineLoadFactor = d.m_lineLoadFactor;
  p.SetSlope(d.m_slopeHeight, d.m_slopeAngle, d.m_crestWidthA, d.m_crestWidthB, d.m_backslopeAngle, d.m_toeSlopeAngle,
             d.m_surchargeLoad);
  return p;
}

// The largest m_reinfLength over the m_numReinfLayers layers; 0 without layers.
double LongestReinforcementLength(const COmvikApp& app);

class SimplifiedSlopePicture {
 public:
  SimplifiedSlopePicture(CDC& dc, const COmvikApp& app, const SimplifiedPictureParams& params);
  ~SimplifiedSlopePicture();
  SimplifiedSlopePicture(const SimplifiedSlopePicture&) = delete;
  SimplifiedSlopePicture& operator=(const SimplifiedSlopePicture&) = delete;

  // 1. Font and colours, water region, soil polygons.
  void DrawGround();
  // 2. Surcharge arrows, strip loads, crack water, tension crack, phreatic line, reinforcement
  //    layers and layers below the toe: DrawLoads, then DrawLayers.
  void DrawLoadsAndLayers();
  void DrawLoads();
  void DrawLayers();
  // The two halves of DrawLayers, for a picture that draws other elements between them.
  void DrawReinforcementLayers();
  // Layers below the toe (DrawLayers leaves them out when belowToeSeparately).
  void DrawBelowToeLayers();
  // 3. Axes at the toe.
  void DrawAxes();
  // The legend of the three soil colours beside the figure's lower right corner; l, r and b are
  // the left, right and bottom edges of the figure as fractions of the client area. On a panel,
  // the swatches keep a small width and stand on the background colour, so that a swatch over
  // the soil of its own colour still shows.
  void DrawSoilLegend(double l, double r, double b, bool onPanel = false);
  // 4. Height dimension.
  void DrawHeightDimension();
  // 5. Facing units or panels.
  void DrawFacing();

  // The 8-point font of the picture (for the caller's own texts).
  CFont& Font() { return m_font; }

 private:
  CPoint P(double x, double y) const;
  void TopOfGround(CPoint* out) const;
  CPoint ToeSlopeCorner() const;
  void DrawLayerLines(const std::vector<ReinfLine>& lines, int width, ReinfRun run);

  CDC& m_dc;
  const COmvikApp& m_app;
  SimplifiedPictureParams m_p;
  CFont m_font;
  CFont* m_oldFont = nullptr;
  CPen* m_oldPen = nullptr;
  CBrush* m_oldBrush = nullptr;
  bool m_started = false;
  // Pixel lengths: height, face run, crest, backslope width and rise, longest layer.
  double m_hp = 0, m_f = 0, m_ap = 0, m_bp = 0, m_rp = 0, m_lp = 0;
};
