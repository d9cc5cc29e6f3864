// A drawing surface over a wxDC: screen, memory image, printer page or PDF.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>

#include <functional>
#include <vector>

#include "DC.h"

class WxSurface : public DCSurface {
 public:
  WxSurface(wxDC* dc, bool owns, int dpi = 96);
  ~WxSurface() override;

  void Line(CPoint a, CPoint b, const DCState& st) override;
  void Polyline(const CPoint* pts, int n, const DCState& st) override;
  void PolyPolyline(const CPoint* pts, const DWORD* counts, int count, const DCState& st) override;
  void Polygon(const CPoint* pts, int n, const DCState& st) override;
  void Rectangle(const CRect& r, const DCState& st) override;
  void Ellipse(const CRect& r, const DCState& st) override;
  void Arc(const CRect& r, CPoint s, CPoint e, const DCState& st) override;
  void Pie(const CRect& r, CPoint s, CPoint e, const DCState& st) override;
  void FillRect(const CRect& r, const CBrush& b, const DCState& st) override;
  void Text(CPoint p, const CString& text, const DCState& st) override;
  void SetPixel(CPoint p, COLORREF c, const DCState& st) override;
  void Image(const CRect& dest, const PixelImage& img, const DCState& st) override;
  bool TakesIndexedImage(const DCState& st) const override;
  void Indexed(CPoint topLeft, const IndexedImage& img, const DCState& st) override;
  CSize TextExtent(const CString& text, const DCState& st) override;
  CSize DeviceSize() const override;
  int Dpi() const override { return m_dpi; }

  wxDC* Dc() { return m_dc; }
  // Fonts are sized for this many pixels per inch of the wxDC (its GetPPI), which differs from
  // the device resolution on printer pages, PDF pages and images drawn through a graphics context.
  void SetFontPpi(double ppi) { m_fontPpi = ppi > 0 ? ppi : m_dpi; }
  // Page hooks for printing: a callback set by the print layer.
  std::function<void()> onBeginPage, onEndPage;
  void BeginPage() override { if (onBeginPage) onBeginPage(); }
  void EndPage() override { if (onEndPage) onEndPage(); }

 private:
  void Apply(const DCState& st, bool fill);
  // Sets the wxDC's clipping region to the state's clip when it differs from the one set last.
  void Clip(const DCState& st);
  // The device points of a polyline into m_points from `start` on, without repeats of the point
  // before (a stroke through the same pixel twice draws nothing more); returns how many.
  int DevicePolyline(const CPoint* pts, int n, const DCState& st, size_t start);
  wxFont MakeFont(const DCState& st) const;
  wxDC* m_dc;
  bool m_owns;
  int m_dpi;
  double m_fontPpi;
  // What Apply set last: the wx pen and brush are made again only when the state asks for other
  // ones, or when something else has selected others into the wxDC meanwhile.
  struct PenKey {
    bool null = true;
    COLORREF colour = 0;
    int width = 0;
    int style = 0;
    bool operator==(const PenKey&) const = default;
  };
  struct BrushKey {
    int kind = 0;  // 0 none, 1 solid, 2 hatched
    COLORREF colour = 0;
    int hatch = 0;
    bool operator==(const BrushKey&) const = default;
  };
  bool m_penKept = false, m_brushKept = false;
  PenKey m_penKey;
  BrushKey m_brushKey;
  wxPen m_pen;
  wxBrush m_brush;
  bool m_clipped = false;
  CRect m_clipBox;
  std::vector<wxPoint> m_points;  // the device points of the polyline or polygon being drawn
};

wxColour ToWx(COLORREF c);
// Our font faces: the Windows names map to their metric twins on this system.
wxString MapFaceName(const CString& face);
