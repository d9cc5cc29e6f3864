// CDC: the device context the program draws on. The DC keeps the drawing state
// (selected objects, colours, modes, mapping) and hands every primitive, in logical
// coordinates with that state, to a backend surface: a window, a printer page, an
// image, or the recording surface that tests read back.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "Gdi.h"

class CWnd;

// Map modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment.
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// DrawText formats.
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_BOTTOM = 0x8;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOCLIP = 0x100;
constexpr UINT DT_CALCRECT = 0x400;

// Device capabilities.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// Raster operations.
constexpr int R2_COPYPEN = 13;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_XORPEN = 7;
constexpr DWORD SRCCOPY = 0x00CC0020;

// Clip region kinds, as the clip calls return them.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

struct TEXTMETRIC {
  int tmHeight = 0, tmAscent = 0, tmDescent = 0, tmAveCharWidth = 0, tmMaxCharWidth = 0,
      tmExternalLeading = 0, tmInternalLeading = 0;
};

// The state a primitive is drawn with, and the mapping from logical to device units.
struct DCState {
  CPen pen;
  CBrush brush;
  LOGFONT font;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  // Lines and arcs drawn pixel by pixel, without smoothing: two strokes along one path then
  // leave pixels of both, as on a plain pixel display.
  bool hardEdges = false;
  int mapMode = MM_TEXT;
  CPoint windowOrg, viewportOrg;
  CSize windowExt{1, 1}, viewportExt{1, 1};
  int dpiX = 96, dpiY = 96;
  // While `clipped`, a primitive marks only the device pixels inside clipBox.
  bool clipped = false;
  CRect clipBox;

  // Logical to device, as the framework maps: (l - windowOrg) * viewportExt / windowExt + viewportOrg.
  double ScaleX() const;
  double ScaleY() const;
  CPoint ToDevice(CPoint p) const;
  CPoint ToLogical(CPoint p) const;
  double LengthToDevice(double logical) const;  // for pen widths and font heights
};

// What a backend surface must draw. Coordinates are logical; the surface maps them with st.
class DCSurface {
 public:
  virtual ~DCSurface() = default;
  virtual void Line(CPoint a, CPoint b, const DCState& st) = 0;
  virtual void Polyline(const CPoint* pts, int n, const DCState& st) = 0;
  virtual void Polygon(const CPoint* pts, int n, const DCState& st) = 0;
  // `count` polylines one after another, counts[i] points each, all with one state; a surface
  // that can stroke them at once overrides this.
  virtual void PolyPolyline(const CPoint* pts, const DWORD* counts, int count, const DCState& st) {
    for (int i = 0; i < count; pts += counts[i], ++i)
      if (counts[i] >= 2) Polyline(pts, static_cast<int>(counts[i]), st);
  }
  virtual void Rectangle(const CRect& r, const DCState& st) = 0;
  virtual void Ellipse(const CRect& r, const DCState& st) = 0;
  virtual void Arc(const CRect& r, CPoint start, CPoint end, const DCState& st) = 0;
  virtual void Pie(const CRect& r, CPoint start, CPoint end, const DCState& st) = 0;
  virtual void FillRect(const CRect& r, const CBrush& brush, const DCState& st) = 0;
  virtual void Text(CPoint p, const CString& text, const DCState& st) = 0;
  virtual void SetPixel(CPoint p, COLORREF c, const DCState& st) = 0;
  virtual void Image(const CRect& dest, const PixelImage& img, const DCState& st) = 0;
  // An indexed image put at device pixels from topLeft on, one image pixel to one device pixel.
  // A surface that takes one says so for the state; the others (a recording surface among them)
  // are drawn the same picture by primitives.
  virtual bool TakesIndexedImage(const DCState& st) const { return false; }
  virtual void Indexed(CPoint topLeft, const IndexedImage& img, const DCState& st) {}
  // Text extent in logical units for the state's font.
  virtual CSize TextExtent(const CString& text, const DCState& st) = 0;
  virtual CSize DeviceSize() const = 0;  // pixels (or printer dots)
  virtual int Dpi() const { return 96; }
  virtual void BeginPage() {}
  virtual void EndPage() {}
  // Print documents: a printer surface starts a job, and prints it (true) or drops it.
  virtual void BeginDoc(const CString& name) {}
  virtual bool EndDoc() { return true; }
  virtual void AbortDoc() {}
};

class CDC {
 public:
  CDC();
  explicit CDC(DCSurface* surface, bool owns = false);
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  void Attach(DCSurface* surface, bool owns = false);
  DCSurface* Surface() const { return m_surface; }
  bool IsAttached() const { return m_surface != nullptr; }
  BOOL CreateCompatibleDC(CDC* other);
  BOOL DeleteDC();

  // Selection returns the previously selected object description (as the framework returns
  // the previous object); selecting a returned pointer restores it.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bmp);
  CGdiObject* SelectStockObject(int index);

  COLORREF SetTextColor(COLORREF c);
  COLORREF SetBkColor(COLORREF c);
  COLORREF GetTextColor() const { return m_st.textColor; }
  COLORREF GetBkColor() const { return m_st.bkColor; }
  int SetBkMode(int mode);
  UINT SetTextAlign(UINT align);
  int SetROP2(int rop);
  bool SetHardEdges(bool hard);  // returns the setting before
  int SetMapMode(int mode);
  int GetMapMode() const { return m_st.mapMode; }
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(CPoint p) { return SetViewportOrg(p.x, p.y); }
  CPoint SetWindowOrg(int x, int y);
  CSize SetWindowExt(int cx, int cy);
  CSize SetViewportExt(int cx, int cy);
  void LPtoDP(CPoint* pts, int n = 1) const;
  void DPtoLP(CPoint* pts, int n = 1) const;
  void LPtoDP(CRect* r) const;
  void DPtoLP(CRect* r) const;
  int GetDeviceCaps(int index) const;
  int SaveDC();
  BOOL RestoreDC(int saved);
  // Clipping: IntersectClipRect narrows the clip to the logical rectangle r (the right and
  // bottom edges outside), SelectClipRgn(nullptr) removes it, GetClipBox gives it in logical
  // units (the whole device when there is none).
  int IntersectClipRect(int l, int t, int r, int b);
  int IntersectClipRect(const CRect& r) { return IntersectClipRect(r.left, r.top, r.right, r.bottom); }
  int SelectClipRgn(std::nullptr_t);
  int GetClipBox(CRect* r) const;

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return m_pos; }
  BOOL Polyline(const CPoint* pts, int n);
  BOOL Polygon(const CPoint* pts, int n);
  BOOL PolyPolyline(const CPoint* pts, const DWORD* counts, int count);
  BOOL Rectangle(int l, int t, int r, int b);
  BOOL Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  BOOL Ellipse(int l, int t, int r, int b);
  BOOL Ellipse(const CRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
  BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
  BOOL Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
  void FillRect(const CRect& r, CBrush* brush);
  void FillSolidRect(const CRect& r, COLORREF c);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF c) { FillSolidRect(CRect(x, y, x + cx, y + cy), c); }
  COLORREF SetPixel(int x, int y, COLORREF c);
  BOOL TextOut(int x, int y, const CString& text);
  int DrawText(const CString& text, CRect* r, UINT format);
  CSize GetTextExtent(const CString& text) const;
  BOOL GetTextMetrics(TEXTMETRIC* tm) const;
  BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, int sw, int sh, DWORD rop);
  BOOL BitBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop);
  void DrawImage(const CRect& dest, const PixelImage& img);
  // Whether this DC takes an indexed image at its device pixels, and the image put there (the
  // logical point topLeft is its first pixel).
  bool TakesIndexedImage() const;
  void DrawIndexedImage(CPoint topLeft, const IndexedImage& img);

  // Printing.
  bool m_bPrinting = false;
  BOOL IsPrinting() const { return m_bPrinting ? TRUE : FALSE; }
  int StartPage();
  int EndPage();
  int StartDoc(const CString& docName);  // > 0 on success
  int EndDoc();                          // > 0 when the document was printed
  int AbortDoc();

  const DCState& State() const { return m_st; }
  // The clip in device pixels, as FrameClip takes and gives it back.
  void SetDeviceClip(bool clipped, const CRect& box);

 protected:
  LOGFONT ResolveFont(const CFont& f) const;
  DCSurface* m_surface = nullptr;
  bool m_owns = false;
  DCState m_st;
  CPoint m_pos;
  CPen* m_selPen = nullptr;
  CBrush* m_selBrush = nullptr;
  CFont* m_selFont = nullptr;
  CBitmap* m_selBitmap = nullptr;
  std::vector<std::pair<DCState, CPoint>> m_saved;
  std::unique_ptr<DCSurface> m_memSurface;
};

// Keeps what is drawn on `dc` while it lives inside `frame` (logical units, right and bottom edges
// included, as a frame's outline is drawn); the clip from before comes back after. A picture
// sets one over its frame so that nothing of its scene lands on the dialog around it.
class FrameClip {
 public:
  FrameClip(CDC& dc, const CRect& frame);
  ~FrameClip();
  FrameClip(const FrameClip&) = delete;
  FrameClip& operator=(const FrameClip&) = delete;

 private:
  CDC& m_dc;
  bool m_clipped;
  CRect m_box;
};

// A DC for painting a window's client area (between BeginPaint and EndPaint).
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  CWnd* m_wnd;
};

// A DC for drawing on a window's client area outside a paint.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  CWnd* m_wnd;
};

// ---------------------------------------------------------------------------------------------
// Recording surface: logs every primitive with its logical integer coordinates and state.
// Text metrics are fixed so that tests do not depend on fonts: a character is half the font
// height wide and the line is the font height (12 logical units when no height is set).

struct DrawOp {
  enum Kind { LINE, POLYLINE, POLYGON, RECTANGLE, ELLIPSE, ARC, PIE, FILLRECT, TEXT, PIXEL, IMAGE, PAGE };
  Kind kind;
  std::vector<CPoint> pts;  // LINE: 2; POLY*: n; RECT-like: 2 corners; ARC/PIE: corners + start + end
  CString text;
  CPen pen;
  CBrush brush;
  LOGFONT font;
  COLORREF textColor = 0, bkColor = 0;
  int bkMode = OPAQUE;
  UINT textAlign = 0;
  int mapMode = MM_TEXT;
  // Device pixels the primitive covers (pen widths aside; a text its extent), and the clip it
  // was drawn with. A primitive wholly outside its clip is not recorded.
  CRect bounds;
  bool clipped = false;
  CRect clipBox;
  // The device pixels that can show: bounds, cut by the clip.
  CRect Visible() const;
  std::string Describe() const;
};

class RecordingSurface : public DCSurface {
 public:
  explicit RecordingSurface(CSize size = CSize(800, 600), int dpi = 96) : m_size(size), m_dpi(dpi) {}
  void Line(CPoint a, CPoint b, const DCState& st) override;
  void Polyline(const CPoint* pts, int n, const DCState& st) override;
  void Polygon(const CPoint* pts, int n, const DCState& st) override;
  void Rectangle(const CRect& r, const DCState& st) override;
  void Ellipse(const CRect& r, const DCState& st) override;
  void Arc(const CRect& r, CPoint s, CPoint e, const DCState& st) override;
  void Pie(const CRect& r, CPoint s, CPoint e, const DCState& st) override;
  void FillRect(const CRect& r, const CBrush& b, const DCState& st) override;
  void Text(CPoint p, const CString& text, const DCState& st) override;
  void SetPixel(CPoint p, COLORREF c, const DCState& st) override;
  void Image(const CRect& dest, const PixelImage& img, const DCState& st) override;
  CSize TextExtent(const CString& text, const DCState& st) override;
  CSize DeviceSize() const override { return m_size; }
  int Dpi() const override { return m_dpi; }
  void BeginPage() override;
  void EndPage() override {}

  std::vector<DrawOp> ops;
  int pages = 0;
  // Ops of one kind, in order.
  std::vector<const DrawOp*> OfKind(DrawOp::Kind k) const;
  std::vector<const DrawOp*> Texts(const CString& text) const;
  void Clear() { ops.clear(); pages = 0; }

 private:
  DrawOp Make(DrawOp::Kind k, const DCState& st) const;
  // Keeps op, with the device bounds of its logical points `pts` (text: its box), unless the clip
  // leaves nothing of it.
  void Keep(DrawOp op, const DCState& st);
  CSize m_size;
  int m_dpi;
};

// A DC that records; the convenient form for tests and headless painting.
class CRecordingDC : public CDC {
 public:
  explicit CRecordingDC(CSize size = CSize(800, 600), int dpi = 96);
  RecordingSurface& Rec() { return *m_rec; }

 private:
  RecordingSurface* m_rec;
};
