/*
 * Turns drawing calls in logical coordinates into calls on a surface, passing the current state
 * (mapping, pen, brush, font, colours, clip) along with each. Coordinates reach the surface
 * unconverted; DCState holds the conversion to pixels, while the clip is already kept in pixels. A
 * DC without a surface still tracks its state and position but draws nothing. Window DCs get their
 * surface from the backend or from a routed paint target. RecordingSurface stores each drawing as
 * a DrawOp with its device bounds, which can then be searched or described.
 */
#include "DC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "Backend.h"
#include "TextFit.h"
#include "Wnd.h"

// ---------------------------------------------------------------------------------------------
// Mapping

namespace {
// Logical units per inch of the fixed map modes; y grows upwards in all of them.
double UnitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC: return 254.0;
    case MM_HIMETRIC: return 2540.0;
    case MM_LOENGLISH: return 100.0;
    case MM_HIENGLISH: return 1000.0;
    case MM_TWIPS: return 1440.0;
    default: return 0.0;
  }
}
}  // namespace

// Pixels per logical unit. Fixed modes derive it from the resolution: MM_LOENGLISH at 96 dpi gives
// 96 / 100 = 0.96. The two extent modes use viewport over window extent, with 1.0 in place of a
// division by zero.
double DCState::ScaleX() const {
  double upi = UnitsPerInch(mapMode);
  if (upi > 0) return dpiX / upi;
  if (mapMode == MM_ANISOTROPIC || mapMode == MM_ISOTROPIC)
    return windowExt.cx != 0 ? static_cast<double>(viewportExt.cx) / windowExt.cx : 1.0;
  return 1.0;
}

double DCState::ScaleY() const {
  double upi = UnitsPerInch(mapMode);
  // Negative because y grows upwards in the fixed modes while device rows grow downwards: at 96
  // dpi in MM_LOENGLISH, logical y 100 lands at device y -96 when both origins are 0.
  if (upi > 0) return -dpiY / upi;
  if (mapMode == MM_ANISOTROPIC || mapMode == MM_ISOTROPIC)
    return windowExt.cy != 0 ? static_cast<double>(viewportExt.cy) / windowExt.cy : 1.0;
  return 1.0;
}

CPoint DCState::ToDevice(CPoint p) const {
  double x = (p.x - windowOrg.x) * ScaleX() + viewportOrg.x;
  double y = (p.y - windowOrg.y) * ScaleY() + viewportOrg.y;
  return CPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// Inverse of ToDevice up to rounding, so a round trip can lose detail: in MM_HIMETRIC at 96 dpi,
// logical 10 is 0.38 pixel, becomes 0 and comes back as 0. A zero scale counts as 1 to avoid
// dividing by zero.
CPoint DCState::ToLogical(CPoint p) const {
  double sx = ScaleX(), sy = ScaleY();
  double x = (p.x - viewportOrg.x) / (sx != 0 ? sx : 1.0) + windowOrg.x;
  double y = (p.y - viewportOrg.y) / (sy != 0 ? sy : 1.0) + windowOrg.y;
  return CPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// Uses the horizontal scale only, so with unequal axis scales the result holds for lengths along
// x.
double DCState::LengthToDevice(double logical) const { return std::fabs(logical * ScaleX()); }

// ---------------------------------------------------------------------------------------------
// Fonts

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE, BYTE, BYTE, BYTE,
                       const wchar_t* face) {
  m_lf = LOGFONT{};
  m_lf.lfHeight = height;
  m_lf.lfWidth = width;
  m_lf.lfEscapement = escapement;
  m_lf.lfOrientation = orientation;
  m_lf.lfWeight = weight;
  m_lf.lfItalic = italic;
  m_lf.lfUnderline = underline;
  m_lf.lfStrikeOut = strikeOut;
  m_lf.lfCharSet = charSet;
  m_lf.lfFaceName = face ? CString(face) : CString();
  // Zero marks the height as plain logical units, which ResolveFont leaves alone. It must be reset
  // here because the same object may have held a point font before.
  m_pointTenths = 0;
  m_created = true;
  return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const wchar_t* face) {
  m_lf = LOGFONT{};
  m_lf.lfFaceName = face ? CString(face) : CString();
  m_pointTenths = pointSizeTenths;
  // Height at 96 dpi, truncated: 120 tenths give 120 * 96 / 720 = 16, stored as -16. Selecting the
  // font into a DC replaces it with a height for that DC's resolution and mapping, worked out from
  // m_pointTenths.
  m_lf.lfHeight = -std::abs(pointSizeTenths * 96 / 720);
  m_created = true;
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Pixel images

void PixelImage::Resize(int w, int h, COLORREF fill) {
  // Negative sizes become 0, which leaves an empty buffer. Pixels are stored row after row without
  // padding, three bytes each in the order blue, green, red.
  width = w > 0 ? w : 0;
  height = h > 0 ? h : 0;
  bgr.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
  for (size_t i = 0; i + 2 < bgr.size(); i += 3) {
    bgr[i] = static_cast<std::uint8_t>(GetBValue(fill));
    bgr[i + 1] = static_cast<std::uint8_t>(GetGValue(fill));
    bgr[i + 2] = static_cast<std::uint8_t>(GetRValue(fill));
  }
}

COLORREF PixelImage::Get(int x, int y) const {
  // Outside the image the answer is 0, which cannot be told from a black pixel.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return RGB(bgr[i + 2], bgr[i + 1], bgr[i]);
}

void PixelImage::Set(int x, int y, COLORREF c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Byte offset of the pixel: in an image 4 wide, (1, 2) starts at (2 * 4 + 1) * 3 = 27. The
  // size_t casts keep the product from overflowing int.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  bgr[i] = static_cast<std::uint8_t>(GetBValue(c));
  bgr[i + 1] = static_cast<std::uint8_t>(GetGValue(c));
  bgr[i + 2] = static_cast<std::uint8_t>(GetRValue(c));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  m_image = std::make_shared<PixelImage>();
  m_image->Resize(width, height);
  m_created = true;
  return TRUE;
}

BOOL CBitmap::LoadBitmap(const wchar_t* name) {
  m_name = name ? CString(name) : CString();
  m_created = true;
  return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id) {
  m_name = CString::Formatted("#%u", id);
  m_created = true;
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// CDC

CDC::CDC() = default;

CDC::CDC(DCSurface* surface, bool owns) { Attach(surface, owns); }

CDC::~CDC() {
  if (m_owns) delete m_surface;
}

// Releases the present surface if it is owned, then takes the new one, so the surface passed in
// must not be the one already owned. Only the resolution is taken over; the rest of the drawing
// state stays as it was.
void CDC::Attach(DCSurface* surface, bool owns) {
  if (m_owns) delete m_surface;
  m_surface = surface;
  m_owns = owns;
  if (m_surface) {
    m_st.dpiX = m_st.dpiY = m_surface->Dpi();
  }
}

BOOL CDC::CreateCompatibleDC(CDC*) {
  // A memory DC records until a bitmap is selected; drawing then goes to that bitmap's surface,
  // which the backend provides through the same recording interface.
  Attach(new RecordingSurface(), true);
  return TRUE;
}

BOOL CDC::DeleteDC() {
  Attach(nullptr, false);
  return TRUE;
}

// The state receives a copy of the pen, so changing the pen afterwards has no effect until it is
// selected again. Null selects a solid black pen of width 1. The result is the earlier pointer,
// null if no pen object was selected.
CPen* CDC::SelectObject(CPen* pen) {
  CPen* old = m_selPen;
  m_selPen = pen;
  m_st.pen = pen ? *pen : CPen(PS_SOLID, 1, RGB(0, 0, 0));
  return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* old = m_selBrush;
  m_selBrush = brush;
  m_st.brush = brush ? *brush : CBrush(RGB(255, 255, 255));
  return old;
}

LOGFONT CDC::ResolveFont(const CFont& f) const {
  LOGFONT lf = f.m_lf;
  if (f.m_pointTenths != 0) {
    // Point fonts are given in tenths of a point; convert to logical units of this DC.
    double devicePx = f.m_pointTenths / 720.0 * m_st.dpiY;
    double sy = std::fabs(m_st.ScaleY());
    // Dividing by the vertical scale makes the font the same physical size in every mapping. 12
    // points at 600 dpi are 100 pixels; in MM_LOMETRIC one unit is 600 / 254 = 2.36 pixels, so the
    // height becomes -42.
    lf.lfHeight = -static_cast<int>(std::lround(devicePx / (sy > 0 ? sy : 1.0)));
  }
  return lf;
}

CFont* CDC::SelectObject(CFont* font) {
  CFont* old = m_selFont;
  m_selFont = font;
  // Resolved against the mapping in force now. SetMapMode resolves it again, but the extent
  // setters do not, so in the extent modes set the extents before selecting a point font.
  m_st.font = font ? ResolveFont(*font) : LOGFONT{};
  return old;
}

CBitmap* CDC::SelectObject(CBitmap* bmp) {
  CBitmap* old = m_selBitmap;
  // Only the pointer is kept, and StretchBlt reads the image through it when this DC is the
  // source, so the bitmap must outlive its selection.
  m_selBitmap = bmp;
  return old;
}

CGdiObject* CDC::SelectStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH: m_st.brush = CBrush(RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: m_st.brush = CBrush(RGB(192, 192, 192)); break;
    case GRAY_BRUSH: m_st.brush = CBrush(RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: m_st.brush = CBrush(RGB(64, 64, 64)); break;
    case BLACK_BRUSH: m_st.brush = CBrush(RGB(0, 0, 0)); break;
    case NULL_BRUSH: m_st.brush = CBrush(); m_st.brush.m_null = true; break;
    case WHITE_PEN: m_st.pen = CPen(PS_SOLID, 1, RGB(255, 255, 255)); break;
    case BLACK_PEN: m_st.pen = CPen(PS_SOLID, 1, RGB(0, 0, 0)); break;
    case NULL_PEN: m_st.pen = CPen(PS_NULL, 1, RGB(0, 0, 0)); break;
    default: break;
  }
  // Relies on brush indices ending at NULL_BRUSH with the pens above it. Clearing the pointer
  // makes the next SelectObject of that kind return null, since a stock object has no object of
  // its own to hand back.
  if (index <= NULL_BRUSH) m_selBrush = nullptr;
  else m_selPen = nullptr;
  return nullptr;
}

COLORREF CDC::SetTextColor(COLORREF c) { COLORREF o = m_st.textColor; m_st.textColor = c; return o; }
COLORREF CDC::SetBkColor(COLORREF c) { COLORREF o = m_st.bkColor; m_st.bkColor = c; return o; }
int CDC::SetBkMode(int mode) { int o = m_st.bkMode; m_st.bkMode = mode; return o; }
UINT CDC::SetTextAlign(UINT a) { UINT o = m_st.textAlign; m_st.textAlign = a; return o; }
int CDC::SetROP2(int rop) { int o = m_st.rop2; m_st.rop2 = rop; return o; }

bool CDC::SetHardEdges(bool hard) {
  const bool o = m_st.hardEdges;
  m_st.hardEdges = hard;
  return o;
}

int CDC::SetMapMode(int mode) {
  int o = m_st.mapMode;
  m_st.mapMode = mode;
  // A point font's height is in logical units, whose size has just changed.
  if (m_selFont) m_st.font = ResolveFont(*m_selFont);
  return o;
}

CPoint CDC::SetViewportOrg(int x, int y) { CPoint o = m_st.viewportOrg; m_st.viewportOrg = CPoint(x, y); return o; }
CPoint CDC::SetWindowOrg(int x, int y) { CPoint o = m_st.windowOrg; m_st.windowOrg = CPoint(x, y); return o; }
CSize CDC::SetWindowExt(int cx, int cy) { CSize o = m_st.windowExt; m_st.windowExt = CSize(cx, cy); return o; }
CSize CDC::SetViewportExt(int cx, int cy) { CSize o = m_st.viewportExt; m_st.viewportExt = CSize(cx, cy); return o; }

void CDC::LPtoDP(CPoint* pts, int n) const {
  for (int i = 0; i < n; ++i) pts[i] = m_st.ToDevice(pts[i]);
}
void CDC::DPtoLP(CPoint* pts, int n) const {
  for (int i = 0; i < n; ++i) pts[i] = m_st.ToLogical(pts[i]);
}
void CDC::LPtoDP(CRect* r) const {
  CPoint a = m_st.ToDevice(r->TopLeft()), b = m_st.ToDevice(r->BottomRight());
  *r = CRect(a.x, a.y, b.x, b.y);
}
void CDC::DPtoLP(CRect* r) const {
  CPoint a = m_st.ToLogical(r->TopLeft()), b = m_st.ToLogical(r->BottomRight());
  *r = CRect(a.x, a.y, b.x, b.y);
}

int CDC::GetDeviceCaps(int index) const {
  // Without a surface the size is empty and the resolution is taken as 96 dpi.
  CSize sz = m_surface ? m_surface->DeviceSize() : CSize();
  int dpi = m_surface ? m_surface->Dpi() : 96;
  switch (index) {
    case HORZRES: case PHYSICALWIDTH: return sz.cx;
    case VERTRES: case PHYSICALHEIGHT: return sz.cy;
    case LOGPIXELSX: case LOGPIXELSY: return dpi;
    default: return 0;
  }
}

int CDC::SaveDC() {
  m_saved.emplace_back(m_st, m_pos);
  return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
  // A positive argument is the level SaveDC returned, a negative one counts back from the newest.
  // With three saved states, -1 gives index 2 and 1 gives index 0; 0 gives -1 and fails.
  int idx = saved < 0 ? static_cast<int>(m_saved.size()) + saved : saved - 1;
  if (idx < 0 || idx >= static_cast<int>(m_saved.size())) return FALSE;
  m_st = m_saved[static_cast<size_t>(idx)].first;
  m_pos = m_saved[static_cast<size_t>(idx)].second;
  // Drops the restored level together with those saved after it, so a level can be restored only
  // once.
  m_saved.resize(static_cast<size_t>(idx));
  return TRUE;
}

namespace {
// The device pixels of a logical rectangle, whichever way the mapping turns its axes.
CRect DeviceBox(const DCState& st, const CRect& r) {
  const CPoint a = st.ToDevice(r.TopLeft()), b = st.ToDevice(r.BottomRight());
  // The corners are sorted because a negative scale swaps top and bottom, and a rectangle left
  // that way would count as empty.
  return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CRect Intersection(const CRect& a, const CRect& b) {
  CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
  // Rectangles that do not meet collapse to zero size instead of turning inside out: spans 0 to 10
  // and 20 to 30 give left 20 and right 10, which is raised to 20.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}
}  // namespace

int CDC::IntersectClipRect(int l, int t, int r, int b) {
  const CRect box = DeviceBox(m_st, CRect(l, t, r, b));
  // The clip is held in device pixels, so later mapping changes do not move it. Repeated calls can
  // only narrow it: 0 to 100 followed by 50 to 150 leaves 50 to 100.
  SetDeviceClip(true, m_st.clipped ? Intersection(m_st.clipBox, box) : box);
  return m_st.clipBox.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(std::nullptr_t) {
  SetDeviceClip(false, CRect());
  return SIMPLEREGION;
}

// Gives the clip in logical units, or the whole device area when no clip is set. Corners are
// sorted after the conversion, so top is the smaller value even where y grows upwards.
int CDC::GetClipBox(CRect* r) const {
  CRect box = m_st.clipBox;
  if (!m_st.clipped) {
    const CSize size = m_surface ? m_surface->DeviceSize() : CSize();
    box = CRect(0, 0, size.cx, size.cy);
  }
  const CPoint a = m_st.ToLogical(box.TopLeft()), b = m_st.ToLogical(box.BottomRight());
  *r = CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  return box.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

void CDC::SetDeviceClip(bool clipped, const CRect& box) {
  m_st.clipped = clipped;
  // The box has a meaning only while clipped is true. An empty box with clipped set hides
  // everything, whereas clipped false hides nothing.
  m_st.clipBox = clipped ? box : CRect();
}

FrameClip::FrameClip(CDC& dc, const CRect& frame)
    : m_dc(dc), m_clipped(dc.State().clipped), m_box(dc.State().clipBox) {
  // The frame's right and bottom edges are pixels of the frame: the clip ends one pixel beyond.
  CRect box = DeviceBox(dc.State(), frame);
  // In device pixels, after the mapping, so the extra is one pixel at any scale: a frame of 0, 0,
  // 100, 50 mapped one to one clips to 0, 0, 101, 51.
  box.right += 1;
  box.bottom += 1;
  dc.SetDeviceClip(true, m_clipped ? Intersection(m_box, box) : box);
}

// Puts back the clip found at construction, whatever was set in between. Nested FrameClips must
// therefore end in reverse order, as scoped objects do.
FrameClip::~FrameClip() { m_dc.SetDeviceClip(m_clipped, m_box); }

CPoint CDC::MoveTo(int x, int y) { CPoint o = m_pos; m_pos = CPoint(x, y); return o; }

BOOL CDC::LineTo(int x, int y) {
  if (m_surface) m_surface->Line(m_pos, CPoint(x, y), m_st);
  // The position advances even without a surface, so a chain of LineTo calls continues from the
  // right point.
  m_pos = CPoint(x, y);
  return TRUE;
}

BOOL CDC::Polyline(const CPoint* pts, int n) {
  if (m_surface && pts && n >= 2) m_surface->Polyline(pts, n, m_st);
  return TRUE;
}

BOOL CDC::PolyPolyline(const CPoint* pts, const DWORD* counts, int count) {
  if (m_surface && pts && counts && count > 0) m_surface->PolyPolyline(pts, counts, count, m_st);
  return TRUE;
}

BOOL CDC::Polygon(const CPoint* pts, int n) {
  if (m_surface && pts && n >= 2) m_surface->Polygon(pts, n, m_st);
  return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b) {
  if (m_surface) m_surface->Rectangle(CRect(l, t, r, b), m_st);
  return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b) {
  if (m_surface) m_surface->Ellipse(CRect(l, t, r, b), m_st);
  return TRUE;
}

BOOL CDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  if (m_surface) m_surface->Arc(CRect(l, t, r, b), CPoint(x1, y1), CPoint(x2, y2), m_st);
  return TRUE;
}

BOOL CDC::Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  if (m_surface) m_surface->Pie(CRect(l, t, r, b), CPoint(x1, y1), CPoint(x2, y2), m_st);
  return TRUE;
}

void CDC::FillRect(const CRect& r, CBrush* brush) {
  if (m_surface && brush) m_surface->FillRect(r, *brush, m_st);
}

void CDC::FillSolidRect(const CRect& r, COLORREF c) {
  // The framework fills through the background colour, which it leaves set to c.
  m_st.bkColor = c;
  if (m_surface) m_surface->FillRect(r, CBrush(c), m_st);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF c) {
  if (m_surface) m_surface->SetPixel(CPoint(x, y), c, m_st);
  return c;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  if (m_surface) m_surface->Text(CPoint(x, y), text, m_st);
  return TRUE;
}

// With DT_WORDBREAK (and no DT_SINGLELINE) the text breaks between words into lines no wider than
// r (BreakLines), placed as a block by DT_VCENTER or DT_BOTTOM; DT_CALCRECT then gives r the
// block's height and its widest line's width.
int CDC::DrawText(const CString& text, CRect* r, UINT format) {
  // DT_SINGLELINE wins over DT_WORDBREAK and sends the text down the one-line path below.
  if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
    const std::vector<CString> lines =
        BreakLines(text, r->Width(), [this](const CString& s) { return GetTextExtent(s).cx; });
    // A capital and a letter with a descender stand for the height of a full line, so every line
    // gets the same spacing whatever its text.
    const int lineH = GetTextExtent(CString("Hg")).cy;
    const int block = static_cast<int>(lines.size()) * lineH;
    if (format & DT_CALCRECT) {
      int widest = 0;
      for (const CString& line : lines) widest = std::max(widest, GetTextExtent(line).cx);
      r->right = r->left + widest;
      r->bottom = r->top + block;
      return block;
    }
    int y = r->top;
    // Three lines of 16 in a height of 100 start 26 below the top. A block taller than r gives a
    // negative offset and so starts above it.
    if (format & DT_VCENTER) y = r->top + (r->Height() - block) / 2;
    else if (format & DT_BOTTOM) y = r->bottom - block;
    for (const CString& line : lines) {
      CRect box(r->left, y, r->right, y + lineH);
      // Only the horizontal flags are passed on, because y already places the line. DT_SINGLELINE
      // keeps the inner call from breaking the text again.
      DrawText(line, &box, (format & (DT_CENTER | DT_RIGHT)) | DT_SINGLELINE);
      y += lineH;
    }
    return block;
  }
  CSize ext = GetTextExtent(text);
  int lineH = ext.cy;
  if (format & DT_CALCRECT) {
    r->right = r->left + ext.cx;
    r->bottom = r->top + lineH;
    return lineH;
  }
  UINT saved = m_st.textAlign;
  // The position worked out below is the text's top left corner, so the caller's alignment is set
  // aside for the call and restored afterwards; otherwise the surface would shift the text a
  // second time.
  m_st.textAlign = TA_LEFT | TA_TOP;
  int x = r->left;
  if (format & DT_CENTER) x = r->left + (r->Width() - ext.cx) / 2;
  else if (format & DT_RIGHT) x = r->right - ext.cx;
  int y = r->top;
  // Vertical placement needs DT_SINGLELINE here; without it the text starts at the top of r.
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = r->top + (r->Height() - lineH) / 2;
  else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = r->bottom - lineH;
  if (m_surface) m_surface->Text(CPoint(x, y), text, m_st);
  m_st.textAlign = saved;
  return lineH;
}

CSize CDC::GetTextExtent(const CString& text) const {
  if (!m_surface) return CSize();
  return m_surface->TextExtent(text, m_st);
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
  CSize one = GetTextExtent(CString("x"));
  CSize h = GetTextExtent(CString("Hg"));
  tm->tmHeight = h.cy;
  // The ascent is estimated as four fifths of the height, and the descent takes the rest so that
  // the two always add up: a height of 16 gives 12 and 4.
  tm->tmAscent = h.cy * 4 / 5;
  tm->tmDescent = h.cy - tm->tmAscent;
  tm->tmAveCharWidth = one.cx;
  tm->tmMaxCharWidth = one.cx * 2;
  return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int, int, int, int, DWORD) {
  // The source needs a selected bitmap that holds pixels, as CreateCompatibleBitmap makes them.
  // LoadBitmap records only a name.
  if (!m_surface || !src || !src->m_selBitmap || !src->m_selBitmap->m_image) return FALSE;
  m_surface->Image(CRect(x, y, x + w, y + h), *src->m_selBitmap->m_image, m_st);
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop) {
  return StretchBlt(x, y, w, h, src, sx, sy, w, h, rop);
}

bool CDC::TakesIndexedImage() const { return m_surface && m_surface->TakesIndexedImage(m_st); }

void CDC::DrawIndexedImage(CPoint topLeft, const IndexedImage& img) {
  // Draws nothing when the surface declines indexed images in the current state. Ask
  // TakesIndexedImage first to know whether DrawImage is needed instead.
  if (TakesIndexedImage()) m_surface->Indexed(topLeft, img, m_st);
}

void CDC::DrawImage(const CRect& dest, const PixelImage& img) {
  if (m_surface) m_surface->Image(dest, img, m_st);
}

int CDC::StartPage() {
  if (m_surface) m_surface->BeginPage();
  return 1;
}

int CDC::EndPage() {
  if (m_surface) m_surface->EndPage();
  return 1;
}

int CDC::StartDoc(const CString& docName) {
  if (!m_surface) return 0;
  m_surface->BeginDoc(docName);
  return 1;
}

int CDC::EndDoc() {
  if (!m_surface) return 0;
  // Three outcomes: 0 without a surface, 1 on success, -1 when the surface reports failure.
  return m_surface->EndDoc() ? 1 : -1;
}

int CDC::AbortDoc() {
  if (m_surface) m_surface->AbortDoc();
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Window DCs

CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd) {
  if (CDC* target = wnd ? wnd->PaintTargetDC() : nullptr) {
    // A paint routed with an explicit target (a test, a capture): draw there, not owning it.
    Attach(target->Surface(), false);
    // The state is copied, so mapping, clip and selections start as in the target, but changes
    // made here do not flow back to it.
    m_st = target->State();
    return;
  }
  Attach(GetBackend().PaintSurface(wnd), true);
}

CPaintDC::~CPaintDC() {
  // Ends only a paint that the backend began; a borrowed target has m_owns false. This runs before
  // the base destructor deletes the surface, so EndPaint still gets a live one.
  if (m_owns && m_surface) {
    GetBackend().EndPaint(m_wnd, m_surface);
  }
}

CClientDC::CClientDC(CWnd* wnd) : m_wnd(wnd) { Attach(GetBackend().ClientSurface(wnd), true); }

// ---------------------------------------------------------------------------------------------
// Recording

DrawOp RecordingSurface::Make(DrawOp::Kind k, const DCState& st) const {
  DrawOp op;
  op.kind = k;
  op.pen = st.pen;
  op.brush = st.brush;
  op.font = st.font;
  op.textColor = st.textColor;
  op.bkColor = st.bkColor;
  op.bkMode = st.bkMode;
  op.textAlign = st.textAlign;
  op.mapMode = st.mapMode;
  return op;
}

// Last step of every drawing call: adds the clip and the device bounds, then stores the operation
// unless the clip hides it completely. The points must already be filled in, since the bounds come
// from them; they stay in logical units.
void RecordingSurface::Keep(DrawOp op, const DCState& st) {
  op.clipped = st.clipped;
  op.clipBox = st.clipBox;
  if (op.kind == DrawOp::TEXT) {
    const CSize ext = TextExtent(op.text, st);
    const int w = static_cast<int>(std::lround(ext.cx * std::fabs(st.ScaleX())));
    const int h = static_cast<int>(std::lround(ext.cy * std::fabs(st.ScaleY())));
    CPoint d = st.ToDevice(op.pts[0]);
    // Escapement is in tenths of a degree and is brought into 0 to 3599, so -900 becomes 2700.
    // Only the quarter turns get a turned box. Text 60 by 12 pixels at (100, 200) covers 100, 140,
    // 112, 200 at 900 and 88, 200, 100, 260 at 2700.
    const int turn = ((st.font.lfEscapement % 3600) + 3600) % 3600;
    if (turn == 900) {
      op.bounds = CRect(d.x, d.y - w, d.x + h, d.y);
    } else if (turn == 2700) {
      op.bounds = CRect(d.x - h, d.y, d.x, d.y + w);
    } else {
      // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM, so the wider
      // value must be compared in full and tested first; otherwise centred text would be taken as
      // right-aligned.
      if ((st.textAlign & TA_CENTER) == TA_CENTER) d.x -= w / 2;
      else if (st.textAlign & TA_RIGHT) d.x -= w;
      if ((st.textAlign & TA_BASELINE) == TA_BASELINE) d.y -= h * 4 / 5;
      else if (st.textAlign & TA_BOTTOM) d.y -= h;
      op.bounds = CRect(d.x, d.y, d.x + w, d.y + h);
    }
  } else if (!op.pts.empty()) {
    // Arcs, pies and images: their rectangle (the first two points).
    const size_t n = op.kind == DrawOp::ARC || op.kind == DrawOp::PIE || op.kind == DrawOp::IMAGE ? 2 : op.pts.size();
    CPoint lo = st.ToDevice(op.pts[0]), hi = lo;
    for (size_t i = 1; i < n; ++i) {
      const CPoint d = st.ToDevice(op.pts[i]);
      lo = CPoint(std::min(lo.x, d.x), std::min(lo.y, d.y));
      hi = CPoint(std::max(hi.x, d.x), std::max(hi.y, d.y));
    }
    // One pixel is added because the farthest point is itself drawn. A level line from (0, 5) to
    // (10, 5) gets 0, 5, 11, 6; without this its box would be empty and any clip would discard it.
    op.bounds = CRect(lo.x, lo.y, hi.x + 1, hi.y + 1);
  }
  if (op.clipped && op.Visible().IsRectEmpty()) return;
  ops.push_back(std::move(op));
}

CRect DrawOp::Visible() const { return clipped ? Intersection(bounds, clipBox) : bounds; }

void RecordingSurface::Line(CPoint a, CPoint b, const DCState& st) {
  DrawOp op = Make(DrawOp::LINE, st);
  op.pts = {a, b};
  Keep(std::move(op), st);
}

void RecordingSurface::Polyline(const CPoint* pts, int n, const DCState& st) {
  DrawOp op = Make(DrawOp::POLYLINE, st);
  op.pts.assign(pts, pts + n);
  Keep(std::move(op), st);
}

void RecordingSurface::Polygon(const CPoint* pts, int n, const DCState& st) {
  DrawOp op = Make(DrawOp::POLYGON, st);
  op.pts.assign(pts, pts + n);
  Keep(std::move(op), st);
}

void RecordingSurface::Rectangle(const CRect& r, const DCState& st) {
  DrawOp op = Make(DrawOp::RECTANGLE, st);
  op.pts = {r.TopLeft(), r.BottomRight()};
  Keep(std::move(op), st);
}

void RecordingSurface::Ellipse(const CRect& r, const DCState& st) {
  DrawOp op = Make(DrawOp::ELLIPSE, st);
  op.pts = {r.TopLeft(), r.BottomRight()};
  Keep(std::move(op), st);
}

void RecordingSurface::Arc(const CRect& r, CPoint s, CPoint e, const DCState& st) {
  DrawOp op = Make(DrawOp::ARC, st);
  // The two points after the rectangle give the directions of the arc's ends and need not lie on
  // it, so Keep leaves them out of the bounds.
  op.pts = {r.TopLeft(), r.BottomRight(), s, e};
  Keep(std::move(op), st);
}

void RecordingSurface::Pie(const CRect& r, CPoint s, CPoint e, const DCState& st) {
  DrawOp op = Make(DrawOp::PIE, st);
  op.pts = {r.TopLeft(), r.BottomRight(), s, e};
  Keep(std::move(op), st);
}

void RecordingSurface::FillRect(const CRect& r, const CBrush& b, const DCState& st) {
  DrawOp op = Make(DrawOp::FILLRECT, st);
  // Replaces the selected brush that Make copied, because the fill uses the one passed in.
  op.brush = b;
  op.pts = {r.TopLeft(), r.BottomRight()};
  Keep(std::move(op), st);
}

void RecordingSurface::Text(CPoint p, const CString& text, const DCState& st) {
  DrawOp op = Make(DrawOp::TEXT, st);
  op.pts = {p};
  op.text = text;
  Keep(std::move(op), st);
}

void RecordingSurface::SetPixel(CPoint p, COLORREF c, const DCState& st) {
  DrawOp op = Make(DrawOp::PIXEL, st);
  op.pts = {p};
  // The pixel's colour travels in textColor, in place of the DC's own text colour.
  op.textColor = c;
  Keep(std::move(op), st);
}

void RecordingSurface::Image(const CRect& dest, const PixelImage& img, const DCState& st) {
  DrawOp op = Make(DrawOp::IMAGE, st);
  // The third point is the image's size, not a position. The pixels themselves are not recorded.
  op.pts = {dest.TopLeft(), dest.BottomRight(), CPoint(img.width, img.height)};
  Keep(std::move(op), st);
}

// A fixed-width estimate that needs no real font, so results are the same on every machine. Each
// character is half the height wide, rounded up, unless lfWidth is set: height -13 gives 7, so
// five characters measure 35 by 13. A zero height counts as 12.
CSize RecordingSurface::TextExtent(const CString& text, const DCState& st) {
  int h = std::abs(st.font.lfHeight);
  if (h == 0) h = 12;
  int w = st.font.lfWidth != 0 ? std::abs(st.font.lfWidth) : (h + 1) / 2;
  return CSize(w * text.GetLength(), h);
}

void RecordingSurface::BeginPage() {
  ++pages;
  DrawOp op;
  op.kind = DrawOp::PAGE;
  // Stored directly rather than through Keep, since a page mark has no points or state and no clip
  // may drop it.
  ops.push_back(std::move(op));
}

// The pointers refer into ops, so use them before anything more is recorded.
std::vector<const DrawOp*> RecordingSurface::OfKind(DrawOp::Kind k) const {
  std::vector<const DrawOp*> out;
  for (const auto& op : ops)
    if (op.kind == k) out.push_back(&op);
  return out;
}

std::vector<const DrawOp*> RecordingSurface::Texts(const CString& text) const {
  std::vector<const DrawOp*> out;
  for (const auto& op : ops)
    if (op.kind == DrawOp::TEXT && op.text == text) out.push_back(&op);
  return out;
}

std::string DrawOp::Describe() const {
  // Indexed by kind, so the names must stay in the order of DrawOp::Kind.
  static const char* names[] = {"LINE", "POLYLINE", "POLYGON", "RECTANGLE", "ELLIPSE", "ARC",
                                "PIE", "FILLRECT", "TEXT", "PIXEL", "IMAGE", "PAGE"};
  std::ostringstream os;
  os << names[kind];
  for (auto& p : pts) os << " (" << p.x << "," << p.y << ")";
  if (kind == TEXT) os << " \"" << text.Utf8() << "\"";
  char buf[64];
  // Colours print as the COLORREF value, with blue in the high byte: pure red appears as 0000FF.
  std::snprintf(buf, sizeof buf, " pen=%d/%d/%06X brush=%06X", pen.m_style, pen.m_width, pen.m_color,
                brush.m_color);
  os << buf;
  return os.str();
}

CRecordingDC::CRecordingDC(CSize size, int dpi) {
  // The DC owns the surface through Attach; m_rec is a second pointer to it and is valid only
  // while that surface stays attached.
  m_rec = new RecordingSurface(size, dpi);
  Attach(m_rec, true);
}
