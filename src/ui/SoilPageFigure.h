// The figure of the soil-layer pages: every layer of the general geometry filled in its colour
// from the working copies of the boundaries, the points of the page's own layer marked by the
// point-edit mode, optional gridlines, the toe of layer 1 with its label and arrow, and the
// colour swatch of the page's layer. The page mapping puts the window's lower-left corner
// (m_pageViewX, m_pageViewBottom) at (0.32 W, 0.85 H); the window's height fills 0.741 H at
// zoom 1. World values are in display units (the working copies), the window is held in metres.
#pragma once

#include "AfxTypes.h"
#include "DC.h"

class COmvikApp;

// Point-edit modes, armed by "POINT_A", "POINT_DEL" and "POINT_M" for one press and release.
constexpr int POINT_MODE_NONE = 0;
constexpr int POINT_MODE_ADD = 1;
constexpr int POINT_MODE_DELETE = 2;
constexpr int POINT_MODE_MOVE = 3;

// A layer boundary holds at most this many points.
constexpr int SOIL_PAGE_MAX_POINTS = 105;

// What the page adds to the application object's values: its layer, its own point count, the
// mode, the held point, the gridlines, its units and zoom, and the client size of the paint.
struct SoilPageView {
  int layerIndex = 0;
  int pointCount = 0;
  int pointMode = POINT_MODE_NONE;
  int heldPoint = -1;
  bool showGridlines = false;
  double lengthFactor = 1.0;
  double zoom = 1.0;
  int clientWidth = 0, clientHeight = 0;
};

class SoilPageMapping {
 public:
  SoilPageMapping(const COmvikApp& app, const SoilPageView& view);
  // False when the window has no height above its bottom: the figure then has no scale.
  bool Valid() const { return m_valid; }
  double X(double worldX) const { return m_xL + (worldX - m_left) * m_s; }
  double Y(double worldY) const { return m_yBase - (worldY - m_bottom) * m_s; }
  double WorldX(double px) const { return (px - m_xL) / m_s + m_left; }
  double WorldY(double py) const { return (m_yBase - py) / m_s + m_bottom; }
  double Scale() const { return m_s; }

 private:
  double m_s = 0, m_xL = 0, m_yBase = 0, m_left = 0, m_bottom = 0;
  bool m_valid = false;
};

// Draws the swatch and the figure.
void DrawSoilPageFigure(CDC& dc, const COmvikApp& app, const SoilPageView& view);

// The read-out region: strictly inside 0.32 W .. W and 0.078 H .. 0.85 H, bounds truncated.
bool SoilPageReadoutInside(const SoilPageView& view, CPoint p);
// The point of the page's layer within 3 pixels of `p` on both axes, the highest index winning;
// -1 when none.
int SoilPageHitPoint(const COmvikApp& app, const SoilPageView& view, CPoint p);
// The first point of the page's layer whose X and Y (in single precision) both lie within
// 0.5 m divided by the zoom of (x, y); -1 when none.
int SoilPageGrabPoint(const COmvikApp& app, const SoilPageView& view, double x, double y);

// Rectangles the page invalidates, in whole pixels: what the figure and the read-out cover
// (0.3 W, 0.078 H)-(W, H), the swatch (0.013 W, 0.228 H)-(0.185 W, 0.295 H), and the figure
// alone (0.32 W, 0.078 H)-(W, 0.85 H).
CRect SoilPageRepaintRect(const SoilPageView& view);
CRect SoilPageSwatchRect(const SoilPageView& view);
CRect SoilPageFigureRect(const SoilPageView& view);
