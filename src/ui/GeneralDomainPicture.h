// The slope picture of the general-geometry search-domain dialogs (rotational and Top-Down):
// soil layers, water, surcharge and strip loads, tension crack, reinforcement, toe and facing,
// drawn to scale inside the dialog's frame. The dialogs add their own points, circles and
// markers between the steps (DomainOverlay.h).
//
// Transform. W x H client pixels, the frame L..R x T..B as fractions of them. With the red frame
// of the project (upper Yu, lower Yl, left Xl) moved by the view's shifts (metres), the scale is
// S = B / (Yu - Yl) x zoom pixels per metre and the model origin lies at
// x0 = L - Xl S + shiftX, y0 = B + Yl S + shiftY: the shifts act once in metres and once in
// pixels (the three-part search domain lets them act in metres only). A red frame without height
// gives no scale and nothing is drawn.
#pragma once

#include <functional>

#include <vector>

#include "DC.h"
#include "ui/PainterTools.h"
#include "ui/DomainGround.h"
#include "ui/DomainOverlay.h"
#include "ui/SceneWater.h"

class COmvikApp;

struct GeneralDomainFrame {
  double left = 0.276, right = 0.985, top = 0.03, bottom = 0.743;
};

// The colours in which the dialogs' pictures differ; the defaults are those of the rotational
// search domain.
struct GeneralPicturePens {
  COLORREF waterOutline = RGB(0, 0, 255);
  COLORREF surcharge[3] = {RGB(212, 255, 255), RGB(212, 255, 255), RGB(212, 255, 255)};
  COLORREF stripBar[3] = {RGB(212, 255, 255), RGB(212, 255, 255), RGB(212, 255, 255)};
  COLORREF stripHead = RGB(0, 0, 255);
  COLORREF crackWater = RGB(0, 0, 255);
  double stripCaptionX = 0.4;  // fraction of the client width
  double stripCaptionY = 0.05;  // fraction of the client height
  bool piezometricLines = true;  // the water lines include the piezometric contours
  // The results pictures: this many layers of the layout (the layers below the toe that the run
  // appended among them), each 1 pixel wide in its type's colour, a layer without drawn length
  // as a stub in the colour of type 1, 3, 2 or 1 pixels wide by the count; -1 for the domain
  // pictures' layers.
  int resultsLayerCount = -1;

  // Each strip in its own colour (the three-part wedge pictures).
  static GeneralPicturePens OwnStripColours();
  // The direct-sliding search domain and its re-run: the same with a darker water outline.
  static GeneralPicturePens DirectSliding();
};

class GeneralDomainTransform {
 public:
  GeneralDomainTransform(const COmvikApp& app, const GeneralDomainFrame& frame, double zoom, double shiftX,
                         double shiftY, int width, int height, bool shiftPixelsToo = true);
  // A figure placed by its caller: `absolute` puts the model origin, and the frame is given in
  // pixels.
  GeneralDomainTransform(const DomainMapping& absolute, double left, double right, double top, double bottom);
  bool Valid() const { return m_valid; }
  double S() const { return m_s; }
  double X0() const { return m_x0; }
  double Y0() const { return m_y0; }
  double L() const { return m_l; }
  double R() const { return m_r; }
  double T() const { return m_t; }
  double B() const { return m_b; }
  double WorldX(double px) const { return (px - m_x0) / m_s; }
  double WorldY(double py) const { return (m_y0 - py) / m_s; }
  // The model origin (absolute coordinates) and the toe as the origin (toe-relative coordinates).
  DomainMapping Absolute() const { return {m_x0, m_y0, m_s}; }
  DomainMapping FromToe(const GeneralDomainGround& g) const {
    return {m_x0 + g.ToeX() * m_s, m_y0 - g.ToeY() * m_s, m_s};
  }
  // The read-out area: strictly inside the frame, each bound truncated to whole pixels.
  bool InsideReadout(CPoint p) const;
  // The frame in whole pixels, for repainting it.
  CRect FrameRect() const;

 private:
  bool m_valid = false;
  double m_s = 0, m_x0 = 0, m_y0 = 0, m_l = 0, m_r = 0, m_t = 0, m_b = 0;
  int m_width = 0, m_height = 0;
  GeneralDomainFrame m_frame;
};

class GeneralDomainPicture {
 public:
  GeneralDomainPicture(CDC& dc, const COmvikApp& app, const GeneralDomainGround& ground,
                       const GeneralDomainTransform& transform, int facingOn, double lineLoadFactor, int width,
                       int height, const GeneralPicturePens& pens = GeneralPicturePens());

  void SetPens(const GeneralPicturePens& pens) { m_pens = pens; }

  // The 8-point font, a grey brush and a black pen.
  void Begin();
  void DrawWaterRegion();
  void DrawSoilLayers();
  void DrawReinforcement();
  void DrawSurcharges();
  void DrawStripLoads();
  void DrawToeMarker();
  void DrawWaterLines();
  // The water in the crack, then the crack.
  void DrawCrack();
  // The project's facing along the ground.
  void DrawFacing();
  // Begin, then what lies under a figure's own marks: water region, soils, `overSoils` (the
  // gridlines of the figures that draw them there), reinforcement, surcharges and strip loads.
  void DrawBeneath(const std::function<void()>& overSoils = {});
  // What lies over a figure's own marks: the toe marker, the water lines and the crack.
  void DrawAbove();

 private:
  CPoint P(double x, double y) const { return CPoint(DomainPx(x), DomainPx(y)); }
  double ToeX() const;
  double ToeY() const;
  WaterEdges Edges() const;

  CDC& m_dc;
  const COmvikApp& m_app;
  const GeneralDomainGround& m_g;
  const GeneralDomainTransform& m_t;
  int m_facingOn;
  double m_lineLoadFactor;
  int m_width, m_height;
  GeneralPicturePens m_pens;
  PainterTools m_tools;
};
