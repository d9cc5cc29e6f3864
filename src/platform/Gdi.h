// Drawing objects: pens, brushes, fonts and bitmaps. They are plain descriptions;
// each backend turns them into its own objects when they are used.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Hatch styles.
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

// Font weights and character sets.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int ANSI_CHARSET = 0;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

class CGdiObject {
 public:
  virtual ~CGdiObject() = default;
  bool m_created = false;
  BOOL DeleteObject() { bool was = m_created; m_created = false; return was ? TRUE : FALSE; }
  bool IsCreated() const { return m_created; }
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color) {
    m_style = style; m_width = width; m_color = color; m_created = true;
    return TRUE;
  }
  int m_style = PS_SOLID;
  int m_width = 1;
  COLORREF m_color = RGB(0, 0, 0);
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
  BOOL CreateSolidBrush(COLORREF color) {
    m_hatch = -1; m_color = color; m_null = false; m_created = true;
    return TRUE;
  }
  BOOL CreateHatchBrush(int hatch, COLORREF color) {
    m_hatch = hatch; m_color = color; m_null = false; m_created = true;
    return TRUE;
  }
  int m_hatch = -1;  // -1 solid
  COLORREF m_color = RGB(255, 255, 255);
  bool m_null = false;
};

struct LOGFONT {
  int lfHeight = 0;  // logical units; negative means character height
  int lfWidth = 0;
  int lfEscapement = 0;  // tenths of a degree
  int lfOrientation = 0;
  int lfWeight = FW_NORMAL;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = DEFAULT_CHARSET;
  CString lfFaceName;
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT& lf) { m_lf = lf; m_created = true; return TRUE; }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, const wchar_t* face);
  // Height in tenths of a point, converted by the DC it is used on (as the framework does).
  BOOL CreatePointFont(int pointSizeTenths, const wchar_t* face);
  BOOL GetLogFont(LOGFONT* lf) const { *lf = m_lf; return m_created ? TRUE : FALSE; }
  LOGFONT m_lf;
  int m_pointTenths = 0;  // nonzero for a point font: height resolved per DC
};

// A 24-bit image in memory, top row first, 3 bytes per pixel (B, G, R).
struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bgr;
  void Resize(int w, int h, COLORREF fill = RGB(255, 255, 255));
  COLORREF Get(int x, int y) const;
  void Set(int x, int y, COLORREF c);
};

// An image of palette indices at device pixels, top row first; a pixel holding kClear shows what
// lies below it. A drawing that sets its pixels itself hands one over whole.
struct IndexedImage {
  static constexpr std::uint8_t kClear = 0xFF;
  int width = 0, height = 0;
  std::vector<std::uint8_t> index;
  std::vector<COLORREF> palette;  // the colour of each index
};

class CBitmap : public CGdiObject {
 public:
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  BOOL LoadBitmap(const wchar_t* name);  // a code-drawn resource by name
  BOOL LoadBitmap(UINT id);
  CSize GetSize() const { return m_image ? CSize(m_image->width, m_image->height) : CSize(); }
  std::shared_ptr<PixelImage> m_image;
  CString m_name;  // resource name for code-drawn bitmaps
};
