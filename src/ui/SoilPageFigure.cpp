/*
 * Paints the soil-layer page's picture and answers which boundary point lies under the pointer.
 * Painting, the pixel hit test and the mapping all start from a page view plus the application's
 * working copies of the boundaries, so an edit shows at the next paint. A mapping built afresh for
 * each call turns display units into pixels. When it is not valid, painting still gives the sky,
 * the swatch and the outline, and the pixel hit test finds nothing. The second search works in
 * world units and needs no mapping.
 */
#include "ui/SoilPageFigure.h"

#include <algorithm>
#include <cmath>

#include "app/OmvikApp.h"
#include "ui/DrawingFrame.h"
#include "ui/SceneGround.h"
#include "ui/SlopeDrawing.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kSky = RGB(166, 202, 240);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);

double W(const SoilPageView& v) { return v.clientWidth; }
double H(const SoilPageView& v) { return v.clientHeight; }

// The page's own layer takes its count from the view, the others from the application object. The
// clamp keeps loops within the 105 points a boundary holds, and a negative count becomes an empty
// layer.
int LayerCount(const COmvikApp& app, const SoilPageView& view, int layer) {
  const int n = layer == view.layerIndex ? view.pointCount : app.m_layerPointCountEdit[layer];
  return std::clamp(n, 0, SOIL_PAGE_MAX_POINTS);
}

void Disc(CDC& dc, double x, double y, double r) { dc.Ellipse(FramePx(x - r), FramePx(y - r), FramePx(x + r), FramePx(y + r)); }

CRect Fractions(const SoilPageView& v, double left, double top, double right, double bottom) {
  return CRect(FramePx(left * W(v)), FramePx(top * H(v)), FramePx(right * W(v)), FramePx(bottom * H(v)));
}

void DrawLayers(CDC& dc, const COmvikApp& app, const SoilPageView& view, const SoilPageMapping& map) {
  SoilLayerStyle style;
  style.left = 0.32 * W(view);
  style.right = 0.32 * W(view) + 0.68 * W(view);
  style.bottom = 0.84 * H(view);
  const int layers = std::clamp(app.m_numProfileLayers, 0, 25);
  // Painted in index order, so where two layers overlap the later one covers the earlier.
  for (int j = 0; j < layers; ++j)
    DrawSoilLayer(dc, SceneMapOf<SoilPageMapping>(map), style, app.m_layerBoundaryXEdit[j],
                  app.m_layerBoundaryYEdit[j], LayerCount(app, view, j), SoilColour(app, j));
}

void DrawPointMarks(CDC& dc, const COmvikApp& app, const SoilPageView& view, const SoilPageMapping& map) {
  const int n = LayerCount(app, view, view.layerIndex);
  const double* X = app.m_layerBoundaryXEdit[view.layerIndex];
  const double* Y = app.m_layerBoundaryYEdit[view.layerIndex];
  CPen yellowPen(PS_SOLID, 1, kYellow);
  CBrush yellow(kYellow);
  CPen* op = dc.SelectObject(&yellowPen);
  CBrush* ob = dc.SelectObject(&yellow);
  for (int k = 0; k < n; ++k) Disc(dc, map.X(X[k]), map.Y(Y[k]), 3);
  // Move mode draws larger, blue-edged discs over the plain ones; the yellow brush is still
  // selected and fills them.
  if (view.pointMode == POINT_MODE_MOVE) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);
    dc.TextOut(FramePx(0.4 * W(view)), FramePx(0.1 * H(view)),
               "Left click on selected point, drag to desired location, then release mouse.");
    CPen bluePen(PS_SOLID, 1, kBlue);
    dc.SelectObject(&bluePen);
    for (int k = 0; k < n; ++k) Disc(dc, map.X(X[k]), map.Y(Y[k]), 4);
    // heldPoint is -1 while no point is held, and a value at or beyond the count is passed over
    // too. The held point is drawn last and largest, so its neighbours cannot hide it.
    if (view.heldPoint >= 0 && view.heldPoint < n) {
      CBrush red(kRed);
      dc.SelectObject(&red);
      Disc(dc, map.X(X[view.heldPoint]), map.Y(Y[view.heldPoint]), 5);
      // The red brush must be out of the device context before its block ends and destroys it; the
      // blue pen is swapped out below for the same reason.
      dc.SelectObject(&yellow);
    }
    dc.SelectObject(&yellowPen);
  } else if (view.pointMode == POINT_MODE_DELETE) {
    CBrush red(kRed);
    for (int k = 0; k < n; ++k) {
      const double x = map.X(X[k]), y = map.Y(Y[k]);
      dc.FillRect(CRect(FramePx(x - 3), FramePx(y - 3), FramePx(x + 3), FramePx(y + 3)), &red);
    }
  }
  dc.SelectObject(op);
  dc.SelectObject(ob);
}

void DrawToe(CDC& dc, const COmvikApp& app, const SoilPageView& view, const SoilPageMapping& map) {
  const int n = LayerCount(app, view, 0);
  // The toe belongs to the first layer whichever page is shown. Leaving here on an empty layer
  // also keeps the clamp below from getting an upper bound of -1, which std::clamp does not allow.
  if (n < 1) return;
  const int t = std::clamp(app.m_pageToeIndex, 0, n - 1);
  const SceneMapOf<SoilPageMapping> scene(map);
  const double x = app.m_layerBoundaryXEdit[0][t], y = app.m_layerBoundaryYEdit[0][t];
  DrawToeMarker(dc, scene, x, y);
  CPen pen(PS_SOLID, 1, kBlack);
  CPen* op = dc.SelectObject(&pen);
  dc.SetBkMode(TRANSPARENT);
  DrawToePointer(dc, scene, x, y);
  dc.SelectObject(op);
}

}  // namespace

// The window is held in metres, so its edges are multiplied by the length factor to match the
// boundaries. Example: a window from 0 to 10 units in a client 1000 pixels high at zoom 1 gives
// 74.1 pixels per unit, with the bottom at y = 850 and the top at y = 109.
SoilPageMapping::SoilPageMapping(const COmvikApp& app, const SoilPageView& view) {
  const double f = view.lengthFactor;
  const double top = app.m_pageViewTop * f;
  m_bottom = app.m_pageViewBottom * f;
  m_left = app.m_pageViewX * f;
  m_xL = 0.32 * view.clientWidth;
  m_yBase = 0.85 * view.clientHeight;
  // With the top not above the bottom the scale stays 0 and the mapping is not valid. WorldX and
  // WorldY divide by the scale, so check Valid() before using them.
  if (top > m_bottom) m_s = 0.741 * view.clientHeight / (top - m_bottom) * view.zoom;
  m_valid = std::isfinite(m_s) && m_s > 0.0;
}

void DrawSoilPageFigure(CDC& dc, const COmvikApp& app, const SoilPageView& view) {
  // The helpers index the boundary arrays with the layer, hence a copy of the view with the index
  // held to 0..24.
  const int layer = std::clamp(view.layerIndex, 0, 24);
  SoilPageView v = view;
  v.layerIndex = layer;
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CPen black(PS_SOLID, 1, kBlack);
  CFont* oldFont = dc.SelectObject(&font);
  CPen* oldPen = dc.SelectObject(&black);

  const CRect frame(FramePx(0.32 * W(v)), FramePx(0.84 * H(v) - 0.741 * H(v)), FramePx(0.32 * W(v) + 0.68 * W(v)),
                    FramePx(0.84 * H(v)));
  CBrush sky(kSky);
  dc.FillRect(frame, &sky);
  const SoilPageMapping map(app, v);
  if (map.Valid()) {
    const FrameClip clip(dc, frame);
    DrawLayers(dc, app, v, map);
  }
  // The swatch lies left of the frame, so it is filled between the two clipped blocks; under
  // either clip it would be cut away.
  CBrush swatch(SoilColour(app, layer));
  dc.FillRect(SoilPageSwatchRect(v), &swatch);
  if (map.Valid()) {
    const FrameClip clip(dc, frame);
    DrawPointMarks(dc, app, v, map);
    if (v.showGridlines) {
      SlopeFramePixels px;
      px.width = W(v);
      px.height = H(v);
      px.left = 0.32 * W(v);
      px.right = 1.0 * W(v);
      // This area reaches down to 0.85 H, but the clip ends the lines at the frame's bottom, 0.84
      // H.
      px.top = 0.1 * H(v);
      px.bottom = 0.85 * H(v);
      DrawGridlines(dc, px);
    }
    DrawToe(dc, app, v, map);
  }
  DrawFrameOutline(dc, frame, static_cast<int>(W(v)), static_cast<int>(H(v)));
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
}

bool SoilPageReadoutInside(const SoilPageView& v, CPoint p) {
  return FramePx(0.32 * W(v)) < p.x && p.x < FramePx(W(v)) && FramePx(0.078 * H(v)) < p.y && p.y < FramePx(0.85 * H(v));
}

int SoilPageHitPoint(const COmvikApp& app, const SoilPageView& view, CPoint p) {
  const SoilPageMapping map(app, view);
  if (!map.Valid()) return -1;
  const int n = LayerCount(app, view, view.layerIndex);
  int hit = -1;
  for (int k = 0; k < n; ++k) {
    const int px = FramePx(map.X(app.m_layerBoundaryXEdit[view.layerIndex][k]));
    const int py = FramePx(map.Y(app.m_layerBoundaryYEdit[view.layerIndex][k]));
    // Strict comparisons with 4 accept 3 pixels either way: a press at x = 100 takes points at 97
    // to 103. Later matches overwrite earlier ones, which agrees with the marks, where a later
    // point is painted on top.
    if (p.x - 4 < px && px < p.x + 4 && p.y - 4 < py && py < p.y + 4) hit = k;
  }
  return hit;
}

int SoilPageGrabPoint(const COmvikApp& app, const SoilPageView& view, double x, double y) {
  // The tolerance shrinks as the zoom grows: in metres it is 0.5 at zoom 1 and 0.25 at zoom 2.
  // Unlike the pixel hit test, the loop stops at the first match.
  const double t = 0.5 * view.lengthFactor / view.zoom;
  const int n = LayerCount(app, view, view.layerIndex);
  for (int k = 0; k < n; ++k) {
    const double xk = static_cast<float>(app.m_layerBoundaryXEdit[view.layerIndex][k]);
    const double yk = static_cast<float>(app.m_layerBoundaryYEdit[view.layerIndex][k]);
    if (std::fabs(x - xk) < t && std::fabs(y - yk) < t) return k;
  }
  return -1;
}

CRect SoilPageRepaintRect(const SoilPageView& v) { return Fractions(v, 0.3, 0.078, 1.0, 1.0); }
// Painting fills this same rectangle, so invalidating it covers the whole swatch.
CRect SoilPageSwatchRect(const SoilPageView& v) { return Fractions(v, 0.013, 0.228, 0.185, 0.295); }
CRect SoilPageFigureRect(const SoilPageView& v) { return Fractions(v, 0.32, 0.078, 1.0, 0.85); }
