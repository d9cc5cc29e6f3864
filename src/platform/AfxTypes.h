// Basic types and constants of the platform layer: the vocabulary the program's
// own code uses for windows, colours, geometry and message-box answers.
#pragma once

#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using COLORREF = std::uint32_t;

#ifndef TRUE
// BOOL is a plain int, so a condition can be true with values other than 1; compare against FALSE
// or test it directly, not against TRUE.
#define TRUE 1
#define FALSE 0
#endif

// Red sits in the lowest byte, then green, then blue: RGB(255, 128, 0) is 0x000080FF. Each channel
// is cut to its low 8 bits, so 256 wraps to 0 instead of spilling into the next channel.
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// a * b / c in 64 bits, rounded to the nearest integer (halves away from zero); -1 when c is 0.
constexpr int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // One operand is widened before multiplying; otherwise the product would overflow in int before
  // reaching the 64-bit variable.
  const std::int64_t num = static_cast<std::int64_t>(a) * b;
  // The sign is taken out here so that the rounding below works on magnitudes only and treats both
  // directions alike.
  const bool negative = (num < 0) != (c < 0);
  const std::int64_t an = num < 0 ? -num : num, ac = c < 0 ? -static_cast<std::int64_t>(c) : c;
  // Adding half the divisor turns truncation into rounding: MulDiv(-7, 1, 2) gives (7 + 1) / 2 =
  // 4, and with the sign put back -4.
  const std::int64_t q = (an + ac / 2) / ac;
  return static_cast<int>(negative ? -q : q);
}

struct CSize {
  int cx = 0, cy = 0;
  constexpr CSize() = default;
  constexpr CSize(int x, int y) : cx(x), cy(y) {}
  bool operator==(const CSize&) const = default;
};

struct CPoint {
  int x = 0, y = 0;
  constexpr CPoint() = default;
  constexpr CPoint(int px, int py) : x(px), y(py) {}
  bool operator==(const CPoint&) const = default;
  CPoint operator+(const CPoint& o) const { return {x + o.x, y + o.y}; }
  CPoint operator-(const CPoint& o) const { return {x - o.x, y - o.y}; }
};

// The right and bottom edges lie outside the rectangle: (10, 10, 20, 20) is 10 wide and contains x
// = 19 but not x = 20.
struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr CRect() = default;
  constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr CRect(CPoint topLeft, CPoint bottomRight)
      : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
  constexpr CRect(CPoint topLeft, CSize size)
      : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CPoint TopLeft() const { return {left, top}; }
  CPoint BottomRight() const { return {right, bottom}; }
  // Integer division drops the half towards zero, so edges 0 and 5 give a centre of 2.
  CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  CSize Size() const { return {Width(), Height()}; }
  bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  // An inverted rectangle counts as empty too, not just one with zero width or height.
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  // Moves every side inwards, so the width shrinks by twice dx. Nothing stops the edges crossing:
  // a width of 10 deflated by 6 becomes -2, which IsRectEmpty reports as empty.
  void DeflateRect(int dx, int dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
  void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
  // Swaps crossed edges, as when a rectangle is dragged up or to the left. Until then Width or
  // Height is negative and PtInRect matches no point.
  void NormalizeRect() {
    if (left > right) { int t = left; left = right; right = t; }
    if (top > bottom) { int t = top; top = bottom; bottom = t; }
  }
  bool operator==(const CRect&) const = default;
};

// Dialog results and message-box answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDC_STATIC = -1;

// Message-box types.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONSTOP = MB_ICONERROR;
constexpr UINT MB_ICONQUESTION = 0x20;
// Icon values are numbers within one hex digit, not separate bits: 0x30 contains the bits of both
// 0x10 and 0x20. Mask first, then compare for equality.
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONINFORMATION = 0x40;
// The two masks split a combined style: MB_YESNO | MB_ICONWARNING is 0x34, which gives 0x4 under
// this mask and 0x30 under the icon mask.
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONMASK = 0xF0;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Notification codes carried with a command.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_SETFOCUS = 0x100;
constexpr UINT EN_KILLFOCUS = 0x200;
constexpr UINT EN_CHANGE = 0x300;

// Combo-box notifications.
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_CLOSEUP = 8;
// Negative, so it cannot be mistaken for a zero-based item index.
constexpr int CB_ERR = -1;

// Messages offered to windows before they are dispatched, and the keys they carry.
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;

// The constants repeat the WM_ values under the struct's own scope. A default-constructed message
// is OTHER, which equals none of the key or button codes.
struct MSG {
  static constexpr UINT KEY_DOWN = WM_KEYDOWN;
  static constexpr UINT SYS_KEY_DOWN = WM_SYSKEYDOWN;
  static constexpr UINT LBUTTON_DOWN = WM_LBUTTONDOWN;
  static constexpr UINT RBUTTON_DOWN = WM_RBUTTONDOWN;
  static constexpr UINT MBUTTON_DOWN = WM_MBUTTONDOWN;
  static constexpr UINT OTHER = 0;
  UINT message = OTHER;
  UINT_PTR wParam = 0;  // key-downs: the virtual key
};

// Mouse-key flags passed to mouse handlers.
constexpr UINT MK_LBUTTON = 0x1;
constexpr UINT MK_RBUTTON = 0x2;
constexpr UINT MK_SHIFT = 0x4;
constexpr UINT MK_CONTROL = 0x8;

// Kinds passed to OnCtlColor.
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// Check states.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
// Nonzero like BST_CHECKED, so a plain truth test cannot tell the two apart.
constexpr int BST_INDETERMINATE = 2;
