// A canvas of a nominal size scaled into a picture control, for the pictures the program draws
// itself: lines, filled outlines, arrows, dimensions and text in canvas units.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "CString.h"
#include "DC.h"
#include "TextFit.h"

// Selects into `dc` the font `lf`, set smaller where `text` would span more than `room` pixels
// (not below `minPx`), so that a picture's words stay inside it side to side. Returns the font
// selected before.
inline CFont* SelectFittingFont(CDC& dc, CFont& font, LOGFONT lf, const CString& text, int room, int minPx) {
  font.CreateFontIndirect(lf);
  CFont* old = dc.SelectObject(&font);
  if (room > 0) FitSelectedFont(dc, font, text, CSize(room, 0), DT_SINGLELINE, minPx);
  return old;
}

// Pixels from `x` to the nearer side of `r` that a text aligned at `x` may take (TA_CENTER,
// TA_RIGHT or TA_LEFT).
inline int TextRoom(const CRect& r, int x, UINT align) {
  if (align == TA_CENTER) return 2 * std::min(x - r.left, r.right - x);
  return align == TA_RIGHT ? x - r.left : r.right - x;
}

// A rectangle whose top lies above its bottom (a report page in twips, y growing upwards) gets the
// picture upright, its pens as wide as that many canvas units, as a bitmap of the canvas would
// print them; on a device's pixels pens are pixels wide.
class Sketch {
 public:
  Sketch(CDC& dc, const CRect& r, double w, double h, COLORREF back = RGB(192, 192, 192)) : m_dc(dc), m_r(r) {
    const double height = std::abs(r.Height());
    m_s = std::min(r.Width() / w, height / h);
    m_up = r.top > r.bottom;
    m_sy = m_up ? -m_s : m_s;
    m_ox = r.left + (r.Width() - w * m_s) / 2;
    m_oy = r.top + (m_up ? -1 : 1) * (height - h * m_s) / 2;
    dc.FillSolidRect(r, back);
    dc.SetBkMode(TRANSPARENT);
  }

  CPoint P(double x, double y) const {
    return CPoint(static_cast<int>(std::lround(m_ox + x * m_s)), static_cast<int>(std::lround(m_oy + y * m_sy)));
  }
  // Device units of one canvas unit.
  double Scale() const { return m_s; }

  void Line(std::initializer_list<double> xy, COLORREF c = RGB(0, 0, 0), int width = 1, int style = PS_SOLID) {
    std::vector<CPoint> pts = Points(xy);
    // Dashes show on thin pens only: a dashed line stays thin on a page.
    CPen pen(style, style == PS_SOLID ? PenWidth(width) : width, c);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(old);
  }

  void Fill(std::initializer_list<double> xy, COLORREF fill, COLORREF outline = RGB(0, 0, 0)) {
    std::vector<CPoint> pts = Points(xy);
    CPen pen(PS_SOLID, PenWidth(1), outline);
    CBrush brush(fill);
    CPen* op = m_dc.SelectObject(&pen);
    CBrush* ob = m_dc.SelectObject(&brush);
    m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(op);
    m_dc.SelectObject(ob);
  }

  // A line with an arrow head at its end (x2, y2).
  void Arrow(double x1, double y1, double x2, double y2, COLORREF c = RGB(0, 0, 0), double head = 3) {
    Line({x1, y1, x2, y2}, c);
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0) return;
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    Fill({x2, y2, x2 - head * ux - head * 0.5 * uy, y2 - head * uy + head * 0.5 * ux, x2 - head * ux + head * 0.5 * uy,
          y2 - head * uy - head * 0.5 * ux},
         c, c);
  }

  // A dimension between two points with arrows at both ends.
  void Dimension(double x1, double y1, double x2, double y2, COLORREF c = RGB(0, 0, 200), double head = 3) {
    Arrow((x1 + x2) / 2, (y1 + y2) / 2, x1, y1, c, head);
    Arrow((x1 + x2) / 2, (y1 + y2) / 2, x2, y2, c, head);
  }

  void Text(double x, double y, const CString& text, double size, COLORREF c = RGB(0, 0, 0), bool italic = false,
            bool centred = false, const char* face = "Times New Roman") {
    CFont font;
    LOGFONT lf;
    lf.lfHeight = -std::max(6, static_cast<int>(std::lround(size * m_s)));
    lf.lfItalic = italic ? 1 : 0;
    lf.lfFaceName = face;
    const CPoint p = P(x, y);
    const UINT align = centred ? TA_CENTER : TA_LEFT;
    CFont* old = SelectFittingFont(m_dc, font, lf, text, TextRoom(m_r, p.x, align), 6);
    m_dc.SetTextColor(c);
    m_dc.SetTextAlign(align | TA_TOP);
    m_dc.TextOut(p.x, p.y, text);
    m_dc.SetTextAlign(TA_LEFT | TA_TOP);
    m_dc.SelectObject(old);
  }

 private:
  std::vector<CPoint> Points(std::initializer_list<double> xy) const {
    std::vector<CPoint> pts;
    const double* v = xy.begin();
    for (size_t i = 0; i + 1 < xy.size(); i += 2) pts.push_back(P(v[i], v[i + 1]));
    return pts;
  }

  int PenWidth(int units) const { return m_up ? std::max(1, static_cast<int>(std::lround(units * m_s))) : units; }

  CDC& m_dc;
  CRect m_r;
  bool m_up = false;
  double m_s = 1, m_sy = 1, m_ox = 0, m_oy = 0;
};
