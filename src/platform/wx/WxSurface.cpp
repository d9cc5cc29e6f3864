#include "wx/WxSurface.h"

#include "WxBackend.h"

#include <dlfcn.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/wx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

wxColour ToWx(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

wxString MapFaceName(const CString& face) {
  CString f = face;
  if (f == "Times New Roman") return "Liberation Serif";
  if (f == "Symbol") return "Standard Symbols PS";
  if (f == "Courier New" || f == "Courier") return "Liberation Mono";
  if (f.IsEmpty() || f == "MS Sans Serif" || f == "MS Shell Dlg" || f == "MS Shell Dlg 2" ||
      f == "Microsoft Sans Serif" || f == "Arial" || f == "System")
    return "Liberation Sans";
  return wxString::FromUTF8(f.Utf8());
}

WxSurface::WxSurface(wxDC* dc, bool owns, int dpi) : m_dc(dc), m_owns(owns), m_dpi(dpi), m_fontPpi(dpi) {}

WxSurface::~WxSurface() {
  if (m_owns) delete m_dc;
}

CSize WxSurface::DeviceSize() const {
  wxSize s = m_dc->GetSize();
  return CSize(s.x, s.y);
}

namespace {
wxPoint Dev(const DCState& st, CPoint p) {
  CPoint d = st.ToDevice(p);
  return wxPoint(d.x, d.y);
}
}  // namespace

void WxSurface::Clip(const DCState& st) {
  if (st.clipped == m_clipped && (!st.clipped || st.clipBox == m_clipBox)) return;
  const bool was = m_clipped;
  m_clipped = st.clipped;
  m_clipBox = st.clipBox;
  const wxRect box(m_clipBox.left, m_clipBox.top, std::max(0, m_clipBox.Width()), std::max(0, m_clipBox.Height()));
  // A graphics context (a printed page, a PDF, a picture drawn off-screen) is clipped on the
  // context itself: its wx DC, made from a context of unknown size, would clip everything drawn
  // after a region was taken away.
  if (auto* gcdc = dynamic_cast<wxGCDC*>(m_dc); gcdc && gcdc->GetGraphicsContext()) {
    wxGraphicsContext* gc = gcdc->GetGraphicsContext();
    if (was) gc->ResetClip();
    if (m_clipped) gc->Clip(box.x, box.y, box.width, box.height);
    return;
  }
  // wx narrows an existing region: a new clip starts from none.
  if (was) m_dc->DestroyClippingRegion();
  if (m_clipped) m_dc->SetClippingRegion(box);
}

void WxSurface::Apply(const DCState& st, bool fill) {
  // Pen: widths are logical units; dashed styles apply to thin pens only, as on the original platform.
  const CPen& p = st.pen;
  PenKey pk;
  if (p.m_style != PS_NULL) {
    int w = p.m_width <= 0 ? 1 : static_cast<int>(std::lround(st.LengthToDevice(p.m_width)));
    if (w < 1) w = 1;
    // A page shown smaller than its dots (print preview): the thinnest pen still covers one
    // pixel of the output, as a thin pen does on the original platform.
    double sx = 1.0, sy = 1.0;
    m_dc->GetUserScale(&sx, &sy);
    if (sx > 0 && sx < 1.0) w = std::max(w, static_cast<int>(std::ceil(1.0 / sx)));
    wxPenStyle style = wxPENSTYLE_SOLID;
    if (w == 1 || p.m_width <= 1) {
      switch (p.m_style) {
        case PS_DASH: style = wxPENSTYLE_LONG_DASH; break;
        case PS_DOT: style = wxPENSTYLE_DOT; break;
        case PS_DASHDOT: case PS_DASHDOTDOT: style = wxPENSTYLE_DOT_DASH; break;
        default: break;
      }
    }
    pk = PenKey{false, p.m_color, w, static_cast<int>(style)};
  }
  if (!m_penKept || !(pk == m_penKey) || !m_dc->GetPen().IsSameAs(m_pen)) {
    if (pk.null) {
      m_pen = *wxTRANSPARENT_PEN;
    } else {
      m_pen = wxPen(ToWx(pk.colour), pk.width, static_cast<wxPenStyle>(pk.style));
      m_pen.SetCap(wxCAP_ROUND);
    }
    m_dc->SetPen(m_pen);
    m_penKey = pk;
    m_penKept = true;
  }

  BrushKey bk;
  if (fill && !st.brush.m_null) {
    if (st.brush.m_hatch >= 0) {
      wxBrushStyle bs = wxBRUSHSTYLE_CROSSDIAG_HATCH;
      switch (st.brush.m_hatch) {
        case HS_HORIZONTAL: bs = wxBRUSHSTYLE_HORIZONTAL_HATCH; break;
        case HS_VERTICAL: bs = wxBRUSHSTYLE_VERTICAL_HATCH; break;
        case HS_FDIAGONAL: bs = wxBRUSHSTYLE_FDIAGONAL_HATCH; break;
        case HS_BDIAGONAL: bs = wxBRUSHSTYLE_BDIAGONAL_HATCH; break;
        case HS_CROSS: bs = wxBRUSHSTYLE_CROSS_HATCH; break;
        default: break;
      }
      bk = BrushKey{2, st.brush.m_color, static_cast<int>(bs)};
    } else {
      bk = BrushKey{1, st.brush.m_color, 0};
    }
  }
  if (!m_brushKept || !(bk == m_brushKey) || !m_dc->GetBrush().IsSameAs(m_brush)) {
    if (bk.kind == 0) m_brush = *wxTRANSPARENT_BRUSH;
    else if (bk.kind == 2) m_brush = wxBrush(ToWx(bk.colour), static_cast<wxBrushStyle>(bk.hatch));
    else m_brush = wxBrush(ToWx(bk.colour));
    m_dc->SetBrush(m_brush);
    m_brushKey = bk;
    m_brushKept = true;
  }
  const wxRasterOperationMode func = st.rop2 == R2_NOTXORPEN || st.rop2 == R2_XORPEN ? wxXOR : wxCOPY;
  if (m_dc->GetLogicalFunction() != func) m_dc->SetLogicalFunction(func);
}

namespace {
// Smoothing off for the strokes of a state that asks for hard edges, restored after them.
class EdgeMode {
 public:
  EdgeMode(wxDC* dc, const DCState& st) : m_gc(st.hardEdges ? dc->GetGraphicsContext() : nullptr) {
    if (!m_gc) return;
    m_mode = m_gc->GetAntialiasMode();
    m_gc->SetAntialiasMode(wxANTIALIAS_NONE);
  }
  ~EdgeMode() {
    if (m_gc) m_gc->SetAntialiasMode(m_mode);
  }
  EdgeMode(const EdgeMode&) = delete;
  EdgeMode& operator=(const EdgeMode&) = delete;

 private:
  wxGraphicsContext* m_gc;
  wxAntialiasMode m_mode = wxANTIALIAS_DEFAULT;
};
}  // namespace

void WxSurface::Line(CPoint a, CPoint b, const DCState& st) {
  Clip(st);
  const EdgeMode edges(m_dc, st);
  Apply(st, false);
  m_dc->DrawLine(Dev(st, a), Dev(st, b));
}

int WxSurface::DevicePolyline(const CPoint* pts, int n, const DCState& st, size_t start) {
  m_points.resize(start + static_cast<size_t>(n));
  wxPoint* out = m_points.data() + start;
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const wxPoint d = Dev(st, pts[i]);
    if (k > 0 && d == out[k - 1]) continue;
    out[k++] = d;
  }
  // A polyline that stays on one point still marks it, as the pen's round ends do.
  if (k == 1) out[k++] = out[0];
  m_points.resize(start + static_cast<size_t>(k));
  return k;
}

void WxSurface::Polyline(const CPoint* pts, int n, const DCState& st) {
  Clip(st);
  if (n < 2) return;
  const EdgeMode edges(m_dc, st);
  Apply(st, false);
  const int k = DevicePolyline(pts, n, st, 0);
  m_dc->DrawLines(k, m_points.data());
}

void WxSurface::PolyPolyline(const CPoint* pts, const DWORD* counts, int count, const DCState& st) {
  Clip(st);
  if (count <= 0) return;
  Apply(st, false);
  // A batch is a mass of thin lines (a safety map): hard-edged strokes, as a pixel display draws
  // them, spare cairo the coverage work that made a full map take seconds.
  wxGraphicsContext* gc = m_dc->GetGraphicsContext();
  const wxAntialiasMode mode = gc ? gc->GetAntialiasMode() : wxANTIALIAS_DEFAULT;
  if (gc) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  // Each polyline is stroked by itself: cairo strokes one path of many crossing sub-paths far
  // slower than the same sub-paths one by one.
  for (int i = 0; i < count; pts += counts[i], ++i) {
    if (counts[i] < 2) continue;
    const int k = DevicePolyline(pts, static_cast<int>(counts[i]), st, 0);
    m_dc->DrawLines(k, m_points.data());
  }
  if (gc) gc->SetAntialiasMode(mode);
}

void WxSurface::Polygon(const CPoint* pts, int n, const DCState& st) {
  Clip(st);
  Apply(st, true);
  m_points.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) m_points[static_cast<size_t>(i)] = Dev(st, pts[i]);
  m_dc->DrawPolygon(n, m_points.data(), 0, 0, wxODDEVEN_RULE);
}

static wxRect DevRect(const DCState& st, const CRect& r) {
  wxPoint a = Dev(st, r.TopLeft()), b = Dev(st, r.BottomRight());
  int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  return wxRect(l, t, std::abs(b.x - a.x), std::abs(b.y - a.y));
}

void WxSurface::Rectangle(const CRect& r, const DCState& st) {
  Clip(st);
  Apply(st, true);
  m_dc->DrawRectangle(DevRect(st, r));
}

void WxSurface::Ellipse(const CRect& r, const DCState& st) {
  Clip(st);
  Apply(st, true);
  m_dc->DrawEllipse(DevRect(st, r));
}

static double DevAngle(const wxRect& rr, wxPoint p) {
  double cx = rr.x + rr.width / 2.0, cy = rr.y + rr.height / 2.0;
  return std::atan2(-(p.y - cy), p.x - cx) * 180.0 / M_PI;
}

void WxSurface::Arc(const CRect& r, CPoint s, CPoint e, const DCState& st) {
  Clip(st);
  const EdgeMode edges(m_dc, st);
  Apply(st, false);
  wxRect rr = DevRect(st, r);
  double a1 = DevAngle(rr, Dev(st, s)), a2 = DevAngle(rr, Dev(st, e));
  // Arcs run counterclockwise from start to end in logical space; a y-up mapping mirrors that.
  if (st.ScaleY() < 0) std::swap(a1, a2);
  m_dc->DrawEllipticArc(rr.x, rr.y, rr.width, rr.height, a1, a2);
}

void WxSurface::Pie(const CRect& r, CPoint s, CPoint e, const DCState& st) {
  Clip(st);
  Apply(st, true);
  wxRect rr = DevRect(st, r);
  double a1 = DevAngle(rr, Dev(st, s)), a2 = DevAngle(rr, Dev(st, e));
  if (st.ScaleY() < 0) std::swap(a1, a2);
  m_dc->DrawEllipticArc(rr.x, rr.y, rr.width, rr.height, a1, a2);
}

void WxSurface::FillRect(const CRect& r, const CBrush& b, const DCState& st) {
  Clip(st);
  DCState s = st;
  s.brush = b;
  s.pen = CPen(PS_NULL, 1, 0);
  Apply(s, true);
  wxRect rr = DevRect(st, r);
  m_dc->DrawRectangle(rr.x, rr.y, rr.width + 1, rr.height + 1);
}

wxFont WxSurface::MakeFont(const DCState& st) const {
  const LOGFONT& lf = st.font;
  double logical = lf.lfHeight == 0 ? 12.0 : std::fabs(static_cast<double>(lf.lfHeight));
  double px = logical * std::fabs(st.ScaleY());
  // A positive height is the cell height; the character height is about 82 % of it.
  if (lf.lfHeight > 0) px *= 0.82;
  double pt = px * 72.0 / m_fontPpi;
  if (pt < 1.0) pt = 1.0;
  wxFontInfo info(pt);
  info.FaceName(MapFaceName(lf.lfFaceName));
  if (lf.lfWeight >= 600) info.Bold();
  if (lf.lfItalic) info.Italic();
  if (lf.lfUnderline) info.Underlined();
  return wxFont(info);
}

void WxSurface::Text(CPoint p, const CString& text, const DCState& st) {
  Clip(st);
  wxFont font = MakeFont(st);
  m_dc->SetFont(font);
  m_dc->SetTextForeground(ToWx(st.textColor));
  m_dc->SetTextBackground(ToWx(st.bkColor));
  m_dc->SetBackgroundMode(st.bkMode == OPAQUE ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
  wxString s = wxString::FromUTF8(text.Utf8());
  wxCoord w = 0, h = 0, descent = 0;
  m_dc->GetTextExtent(s, &w, &h, &descent);
  wxPoint d = Dev(st, p);
  double angle = st.font.lfEscapement / 10.0;
  if (angle == 0.0) {
    UINT a = st.textAlign;
    if ((a & TA_CENTER) == TA_CENTER) d.x -= w / 2;
    else if (a & TA_RIGHT) d.x -= w;
    if ((a & TA_BASELINE) == TA_BASELINE) d.y -= (h - descent);
    else if (a & TA_BOTTOM) d.y -= h;
    m_dc->DrawText(s, d);
  } else {
    m_dc->DrawRotatedText(s, d, angle);
  }
}

void WxSurface::SetPixel(CPoint p, COLORREF c, const DCState& st) {
  Clip(st);
  m_dc->SetPen(wxPen(ToWx(c), 1));
  m_penKept = false;
  m_dc->DrawPoint(Dev(st, p));
}

namespace {

// Stretching without blending neighbouring pixels needs cairo's own filter setting, which the
// graphics context does not pass on; the functions come from the cairo library wx loaded.
struct cairo_t;
struct cairo_surface_t;
struct CairoImageApi {
  cairo_surface_t* (*imageCreate)(int, int, int) = nullptr;
  unsigned char* (*imageData)(cairo_surface_t*) = nullptr;
  int (*imageStride)(cairo_surface_t*) = nullptr;
  int (*surfaceStatus)(cairo_surface_t*) = nullptr;
  void (*surfaceFlush)(cairo_surface_t*) = nullptr;
  void (*surfaceMarkDirty)(cairo_surface_t*) = nullptr;
  void (*surfaceDestroy)(cairo_surface_t*) = nullptr;
  void (*save)(cairo_t*) = nullptr;
  void (*restore)(cairo_t*) = nullptr;
  void (*translate)(cairo_t*, double, double) = nullptr;
  void (*scale)(cairo_t*, double, double) = nullptr;
  void (*setSourceSurface)(cairo_t*, cairo_surface_t*, double, double) = nullptr;
  void* (*getSource)(cairo_t*) = nullptr;
  void (*patternSetFilter)(void*, int) = nullptr;
  void (*patternSetExtend)(void*, int) = nullptr;
  void (*rectangle)(cairo_t*, double, double, double, double) = nullptr;
  void (*fill)(cairo_t*) = nullptr;
  bool ok = false;
};

template <class F>
void Sym(F& fn, const char* name) {
  fn = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

const CairoImageApi& CairoImage() {
  static CairoImageApi c = [] {
    CairoImageApi k;
    Sym(k.imageCreate, "cairo_image_surface_create");
    Sym(k.imageData, "cairo_image_surface_get_data");
    Sym(k.imageStride, "cairo_image_surface_get_stride");
    Sym(k.surfaceStatus, "cairo_surface_status");
    Sym(k.surfaceFlush, "cairo_surface_flush");
    Sym(k.surfaceMarkDirty, "cairo_surface_mark_dirty");
    Sym(k.surfaceDestroy, "cairo_surface_destroy");
    Sym(k.save, "cairo_save");
    Sym(k.restore, "cairo_restore");
    Sym(k.translate, "cairo_translate");
    Sym(k.scale, "cairo_scale");
    Sym(k.setSourceSurface, "cairo_set_source_surface");
    Sym(k.getSource, "cairo_get_source");
    Sym(k.patternSetFilter, "cairo_pattern_set_filter");
    Sym(k.patternSetExtend, "cairo_pattern_set_extend");
    Sym(k.rectangle, "cairo_rectangle");
    Sym(k.fill, "cairo_fill");
    k.ok = k.imageCreate && k.imageData && k.imageStride && k.surfaceStatus && k.surfaceFlush &&
           k.surfaceMarkDirty && k.surfaceDestroy && k.save && k.restore && k.translate && k.scale &&
           k.setSourceSurface && k.getSource && k.patternSetFilter && k.patternSetExtend && k.rectangle && k.fill;
    return k;
  }();
  return c;
}

std::uint32_t CairoPixel(COLORREF c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | static_cast<std::uint32_t>(GetBValue(c));
}

// Draws an image of width x height pixels, whose rows `fillRow` writes as cairo pixels,
// stretched into r of a cairo context, every pixel as it is (colour-on-colour). An image with
// transparency (premultiplied pixels, 0 for none) shows what lies below where it is clear.
template <class FillRow>
bool DrawNearest(void* native, int width, int height, bool transparency, FillRow fillRow, const wxRect& r) {
  const CairoImageApi& c = CairoImage();
  if (!c.ok || !native) return false;
  constexpr int kFormatArgb32 = 0, kFormatRgb24 = 1, kFilterNearest = 3, kExtendPad = 3;
  cairo_surface_t* s = c.imageCreate(transparency ? kFormatArgb32 : kFormatRgb24, width, height);
  if (!s) return false;
  if (c.surfaceStatus(s) != 0) {
    c.surfaceDestroy(s);
    return false;
  }
  c.surfaceFlush(s);
  unsigned char* data = c.imageData(s);
  const int stride = c.imageStride(s);
  for (int y = 0; y < height; ++y)
    fillRow(y, reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride)));
  c.surfaceMarkDirty(s);
  auto* cr = static_cast<cairo_t*>(native);
  c.save(cr);
  c.translate(cr, r.x, r.y);
  c.scale(cr, static_cast<double>(r.width) / width, static_cast<double>(r.height) / height);
  c.setSourceSurface(cr, s, 0, 0);
  void* pattern = c.getSource(cr);
  c.patternSetFilter(pattern, kFilterNearest);
  c.patternSetExtend(pattern, kExtendPad);
  c.rectangle(cr, 0, 0, width, height);
  c.fill(cr);
  c.restore(cr);
  c.surfaceDestroy(s);
  return true;
}

}  // namespace

void WxSurface::Image(const CRect& dest, const PixelImage& img, const DCState& st) {
  Clip(st);
  if (img.width <= 0 || img.height <= 0) return;
  wxRect rr = DevRect(st, dest);
  if (rr.width <= 0 || rr.height <= 0) return;
  auto* gdc = dynamic_cast<wxGCDC*>(m_dc);
  wxGraphicsContext* gc = gdc ? gdc->GetGraphicsContext() : nullptr;
  // A graphics context scales the image itself (and keeps its own resolution in a PDF); it
  // needs no display, unlike wxBitmap.
  auto fillRow = [&img](int y, std::uint32_t* row) {
    for (int x = 0; x < img.width; ++x) row[x] = CairoPixel(img.Get(x, y));
  };
  if (gc && DrawNearest(gc->GetNativeContext(), img.width, img.height, false, fillRow, rr)) return;
  wxImage wi(img.width, img.height);
  unsigned char* data = wi.GetData();
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      COLORREF c = img.Get(x, y);
      size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 3;
      data[i] = static_cast<unsigned char>(GetRValue(c));
      data[i + 1] = static_cast<unsigned char>(GetGValue(c));
      data[i + 2] = static_cast<unsigned char>(GetBValue(c));
    }
  if (gc) {
    gc->DrawBitmap(gc->CreateBitmapFromImage(wi), rr.x, rr.y, rr.width, rr.height);
    return;
  }
  wi.Rescale(rr.width, rr.height, wxIMAGE_QUALITY_BILINEAR);
  m_dc->DrawBitmap(wxBitmap(wi), rr.x, rr.y);
}

namespace {
bool g_indexedImagesTaken = true;
}  // namespace

namespace platform {
void SetIndexedImagesTaken(bool taken) { g_indexedImagesTaken = taken; }
}  // namespace platform

bool WxSurface::TakesIndexedImage(const DCState& st) const {
  if (!g_indexedImagesTaken) return false;
  // Pixels for pixels: a screen or an image at its own resolution, drawn through cairo.
  wxGraphicsContext* gc = m_dc->GetGraphicsContext();
  double sx = 0.0, sy = 0.0;
  m_dc->GetUserScale(&sx, &sy);
  return CairoImage().ok && gc && gc->GetNativeContext() && sx == 1.0 && sy == 1.0 && st.ScaleX() == 1.0 &&
         st.ScaleY() == 1.0 && st.rop2 == R2_COPYPEN;
}

void WxSurface::Indexed(CPoint topLeft, const IndexedImage& img, const DCState& st) {
  Clip(st);
  if (img.width <= 0 || img.height <= 0 || !TakesIndexedImage(st)) return;
  if (img.index.size() < static_cast<size_t>(img.width) * static_cast<size_t>(img.height)) return;
  std::uint32_t colour[256] = {};  // kClear and unused indices stay transparent
  for (size_t k = 0; k < img.palette.size() && k < IndexedImage::kClear; ++k) colour[k] = CairoPixel(img.palette[k]);
  auto fillRow = [&](int y, std::uint32_t* row) {
    const std::uint8_t* in = img.index.data() + static_cast<size_t>(y) * static_cast<size_t>(img.width);
    for (int x = 0; x < img.width; ++x) row[x] = colour[in[x]];
  };
  const wxPoint at = Dev(st, topLeft);
  DrawNearest(m_dc->GetGraphicsContext()->GetNativeContext(), img.width, img.height, true, fillRow,
              wxRect(at.x, at.y, img.width, img.height));
}

CSize WxSurface::TextExtent(const CString& text, const DCState& st) {
  m_dc->SetFont(MakeFont(st));
  wxCoord w = 0, h = 0;
  m_dc->GetTextExtent(wxString::FromUTF8(text.Utf8()), &w, &h);
  double sx = std::fabs(st.ScaleX()), sy = std::fabs(st.ScaleY());
  return CSize(static_cast<int>(std::lround(w / (sx > 0 ? sx : 1.0))),
               static_cast<int>(std::lround(h / (sy > 0 ? sy : 1.0))));
}
