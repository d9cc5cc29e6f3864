/*
 * Keeps the device and the pixel geometry for one paint of a results picture. The constructor
 * turns the area fractions into pixel edges, the gridlines use those edges, and the drawing calls
 * cut their double coordinates to whole pixels on the way to the device.
 */
#include "results/ResultsCanvas.h"

#include "ui/PaintClient.h"
#include "ui/SlopeDrawing.h"

ResultsCanvas::ResultsCanvas(CDC& dc, int& clientWidth, int& clientHeight, int width, int height, const Area& area)
    : m_dc(dc), m_w(width), m_h(height) {
  // A picture drawn for printing at a size of its own leaves the window's size as it was.
  if (!PicturePrintSizeSet()) {
    clientWidth = width;
    clientHeight = height;
  }
  m_left = m_w * area.left;
  m_right = m_w * area.right;
  m_top = m_h * area.top;
  m_bottom = m_h * area.bottom;
}

void ResultsCanvas::Line(double x1, double y1, double x2, double y2) {
  m_dc.MoveTo(ToPixel(x1), ToPixel(y1));
  m_dc.LineTo(ToPixel(x2), ToPixel(y2));
}

void ResultsCanvas::Text(double x, double y, const CString& text) { m_dc.TextOut(ToPixel(x), ToPixel(y), text); }

void ResultsCanvas::Gridlines(bool shown) {
  if (shown) DrawGridlines(m_dc, AreaPixels(m_w, m_h, m_left, m_right, m_top, m_bottom));
}

void ResultsCanvas::LayerNumber(int layer, CPoint at, CFont& large, CFont& small, COLORREF background) {
  if (layer < 0 || layer >= 100) return;
  m_dc.SelectObject(&large);
  m_dc.SetTextColor(RGB(0, 0, 0));
  m_dc.SetBkColor(background);
  m_dc.TextOut(at.x, at.y, CString::Formatted("%d", layer + 1));
  m_dc.SelectObject(&small);
}

void ResultsCanvas::Fill(double x1, double y1, double x2, double y2, CBrush& brush) {
  CRect r(ToPixel(x1), ToPixel(y1), ToPixel(x2), ToPixel(y2));
  // FillRect paints nothing when right lies left of left or bottom above top, so corners given in
  // reverse order are sorted first.
  r.NormalizeRect();
  m_dc.FillRect(r, &brush);
}
