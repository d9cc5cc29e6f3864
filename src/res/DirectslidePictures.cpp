// Pictures of the translational search-domain and re-run dialogs, drawn by code: the heading of
// the input column, the two-part wedge with its points and angles, the symbols of the wedge
// angles, and the reinforced wall beside the advanced search options.
#include "ButtonFaces.h"
#include "DC.h"
#include "res/PictureSketch.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kRed = RGB(190, 0, 0);
constexpr COLORREF kSoil = RGB(255, 255, 128);
constexpr COLORREF kGround = RGB(221, 111, 0);
constexpr COLORREF kLayer = RGB(0, 110, 0);

// "User defined search domain interface" over a thin rule.
void DrawDomainHeading(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 100, 22);
  s.Text(50, 1, CString("User defined search"), 8.5, kBlue, false, true, "MS Sans Serif");
  s.Text(50, 10, CString("domain interface"), 8.5, kBlue, false, true, "MS Sans Serif");
  s.Line({4, 21, 96, 21}, kBlue);
}

// A two-part wedge on a reinforcement layer: the trial range X1..X2 on the layer and the back of
// the wedge rising from a point of it at the angles Zeta1 and Zeta2.
void DrawTwoPartWedge(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 110, 62, RGB(255, 255, 255));
  s.Text(55, 0, CString("Two part wedge"), 7, kInk, false, true, "MS Sans Serif");
  // Ground: face from (10, 58) to (40, 16), crest to the right.
  s.Fill({2, 58, 10, 58, 40, 16, 108, 16, 108, 61, 2, 61}, kSoil);
  s.Line({16, 42, 88, 42}, kLayer, 2);
  s.Line({44, 42, 60, 16}, kRed);
  s.Line({44, 42, 80, 16}, kRed, 1, PS_DASH);
  s.Fill({42, 40, 46, 40, 46, 44, 42, 44}, kInk);
  s.Text(35, 44, CString("X1"), 6, kInk, true);
  s.Text(72, 44, CString("X2"), 6, kInk, true);
  s.Line({72, 42, 72, 44}, kInk);
  // Left of its line: between the two lines there is no room for it.
  s.Text(43, 25, CString(L"ζ1"), 6.5, kRed, true);
  s.Text(63, 36, CString(L"ζ2"), 6.5, kRed, true);
}

// The symbols of the angle fields.
void Symbol(CDC& dc, const CRect& r, const wchar_t* text) {
  Sketch s(dc, r, 14, 13);
  s.Text(7, -1, CString(text), 11, kInk, true, true);
}
void DrawZeta1(CDC& dc, const CRect& r) { Symbol(dc, r, L"ζ1"); }
void DrawZeta2(CDC& dc, const CRect& r) { Symbol(dc, r, L"ζ2"); }
void DrawDeltaZeta(CDC& dc, const CRect& r) { Symbol(dc, r, L"dζ"); }

// A reinforced wall: the facing, its layers numbered from the bottom and the toe point.
void DrawExcludingWall(CDC& dc, const CRect& r) {
  Sketch s(dc, r, 98, 86, RGB(255, 255, 255));
  s.Fill({0, 70, 20, 70, 28, 10, 98, 10, 98, 86, 0, 86}, kSoil);
  s.Fill({0, 70, 98, 70, 98, 86, 0, 86}, kGround);
  for (int k = 0; k < 5; ++k) {
    const double y = 64 - k * 12.0;
    const double x = 20 + (70 - y) * 8.0 / 60.0;
    s.Line({x, y, x + 50, y}, kLayer, 2);
    s.Text(x + 52, y - 4, CString::Formatted("%d", k + 1), 6, kInk);
  }
  s.Fill({18, 68, 22, 68, 22, 72, 18, 72}, kRed, kRed);
  s.Text(2, 74, CString("Toe"), 6, kRed);
}

const PictureRegistrar kDomainHeading("#542", DrawDomainHeading);
const PictureRegistrar kTwoPartWedge("TWO_PART_WEDGE", DrawTwoPartWedge);
const PictureRegistrar kZeta1("#548", DrawZeta1);
const PictureRegistrar kZeta2("#549", DrawZeta2);
const PictureRegistrar kDeltaZeta("#403", DrawDeltaZeta);
const PictureRegistrar kExcludingWall("EXCLUDING_WALL", DrawExcludingWall);

}  // namespace
