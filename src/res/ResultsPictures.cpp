// Pictures of the results, drawn by code: the faces of the print and spreadsheet buttons of the
// result tables, the colour swatches of the safety-map classes, the STATUS pictures of the
// tabulated results, the notation figures, and the pictures of the two-part results (table
// titles, the not-converged notices, the slice sketch, the wedge notation and the letter theta).
#include <algorithm>
#include <cmath>
#include <vector>

#include "ButtonFaces.h"
#include "DC.h"
#include "TextFit.h"
#include "res/StatusTexts.h"
#include "ui/FsPalette.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kCyan = RGB(206, 255, 255);

void Box(CDC& dc, const CRect& r, COLORREF back, COLORREF frame) {
  CBrush brush(back);
  CPen pen(PS_SOLID, 1, frame);
  CBrush* ob = dc.SelectObject(&brush);
  CPen* op = dc.SelectObject(&pen);
  dc.Rectangle(r);
  dc.SelectObject(ob);
  dc.SelectObject(op);
}

// With DT_WORDBREAK the text breaks between words to the box's width; fitted (DT_WORDBREAK, or a
// `smallest` height given) it is set smaller, down to `smallest` px (6 with DT_WORDBREAK), until it
// fits the box, a pixel clear of its sides.
void Lines(CDC& dc, const CRect& r, const char* text, COLORREF colour, int height, UINT format, int smallest = 0) {
  CFont font;
  LOGFONT lf;
  lf.lfHeight = -height;
  lf.lfFaceName = "MS Sans Serif";
  font.CreateFontIndirect(lf);
  CFont* of = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colour);
  CRect box = r;
  if ((format & DT_WORDBREAK) || smallest > 0) {
    box.DeflateRect(2, 0);
    DrawFittedText(dc, text, &box, format, smallest > 0 ? smallest : 6);
  } else {
    dc.DrawText(text, &box, format);
  }
  dc.SelectObject(of);
}

// A small button face: a raised grey square with a picture in it.
void Face(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(212, 208, 200), RGB(128, 128, 128));
  CPen white(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* op = dc.SelectObject(&white);
  dc.MoveTo(r.left + 1, r.bottom - 2);
  dc.LineTo(r.left + 1, r.top + 1);
  dc.LineTo(r.right - 1, r.top + 1);
  dc.SelectObject(op);
}

// A printer: the paper above, the body below.
void DrawPrintTable(CDC& dc, const CRect& r) {
  Face(dc, r);
  const int w = r.Width(), h = r.Height();
  Box(dc, CRect(r.left + w * 3 / 10, r.top + h / 6, r.left + w * 7 / 10, r.top + h / 2), RGB(255, 255, 255), kInk);
  Box(dc, CRect(r.left + w / 6, r.top + h * 4 / 10, r.right - w / 6, r.bottom - h / 5), RGB(160, 160, 160), kInk);
}

// A sheet with a green grid.
void DrawExcel(CDC& dc, const CRect& r) {
  Face(dc, r);
  const CRect sheet(r.left + r.Width() / 5, r.top + r.Height() / 6, r.right - r.Width() / 5, r.bottom - r.Height() / 6);
  Box(dc, sheet, RGB(255, 255, 255), RGB(0, 128, 0));
  CPen green(PS_SOLID, 1, RGB(0, 128, 0));
  CPen* op = dc.SelectObject(&green);
  for (int k = 1; k < 3; ++k) {
    const int y = sheet.top + sheet.Height() * k / 3;
    dc.MoveTo(sheet.left, y);
    dc.LineTo(sheet.right, y);
  }
  const int x = sheet.left + sheet.Width() / 2;
  dc.MoveTo(x, sheet.top);
  dc.LineTo(x, sheet.bottom);
  dc.SelectObject(op);
}

template <int k>
void DrawClassSwatch(CDC& dc, const CRect& r) {
  Box(dc, r, FsClassColour(k), kInk);
}

// A STATUS picture: the reason in a line or two and the number of its note, on cyan.
template <const char* text>
void DrawStatus(CDC& dc, const CRect& r) {
  Box(dc, r, kCyan, kCyan);
  // Two lines fill the cell; the fitting shrinks a longer text.
  Lines(dc, r, text, RGB(128, 0, 0), std::max(8, std::min(11, r.Height() / 2)), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

void DrawBlankStatus(CDC& dc, const CRect& r) { Box(dc, r, kCyan, kCyan); }

using namespace status_texts;

// The notation figures: a slope line, circles and their marked ends.
struct Figure {
  CDC& dc;
  const CRect& r;
  double X(double f) const { return r.left + f * r.Width(); }
  double Y(double f) const { return r.top + f * r.Height(); }
  void Ground() {
    CPen pen(PS_SOLID, 2, RGB(0, 128, 0));
    CPen* op = dc.SelectObject(&pen);
    dc.MoveTo(static_cast<int>(X(0.02)), static_cast<int>(Y(0.85)));
    dc.LineTo(static_cast<int>(X(0.35)), static_cast<int>(Y(0.85)));
    dc.LineTo(static_cast<int>(X(0.6)), static_cast<int>(Y(0.3)));
    dc.LineTo(static_cast<int>(X(0.98)), static_cast<int>(Y(0.3)));
    dc.SelectObject(op);
  }
  // A circular arc from (x1, y1) to (x2, y2) (fractions of the picture) hanging below the chord,
  // its centre `rise` chord lengths above the chord's middle.
  void ArcThrough(double x1, double y1, double x2, double y2, double rise, COLORREF colour) {
    const double px = X(x1), py = Y(y1), qx = X(x2), qy = Y(y2);
    const double vx = qx - px, vy = qy - py, chord = std::hypot(vx, vy);
    if (chord <= 0) return;
    double nx = -vy / chord, ny = vx / chord;
    if (ny > 0) nx = -nx, ny = -ny;  // the centre lies above the chord
    const double cx = (px + qx) / 2 + nx * rise * chord, cy = (py + qy) / 2 + ny * rise * chord;
    const double radius = std::hypot(px - cx, py - cy);
    const double a1 = std::atan2(py - cy, px - cx);
    double sweep = std::atan2(qy - cy, qx - cx) - a1;
    const double below = std::atan2(-ny, -nx);
    auto within = [&](double s) {
      double t = below - a1;
      while (s > 0 ? t < 0 : t > 0) t += s > 0 ? 2 * 3.14159265358979 : -2 * 3.14159265358979;
      return s > 0 ? t <= s : t >= s;
    };
    if (!within(sweep)) sweep += sweep > 0 ? -2 * 3.14159265358979 : 2 * 3.14159265358979;
    CPen pen(PS_SOLID, 1, colour);
    CPen* op = dc.SelectObject(&pen);
    for (int k = 0; k <= 40; ++k) {
      const double a = a1 + sweep * k / 40.0;
      const int x = static_cast<int>(cx + radius * std::cos(a)), y = static_cast<int>(cy + radius * std::sin(a));
      if (k == 0) dc.MoveTo(x, y);
      else dc.LineTo(x, y);
    }
    dc.SelectObject(op);
  }
  void Dot(double fx, double fy) {
    CBrush brush(kInk);
    CBrush* ob = dc.SelectObject(&brush);
    const int x = static_cast<int>(X(fx)), y = static_cast<int>(Y(fy));
    dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
    dc.SelectObject(ob);
  }
};

void DrawNotation1(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(255, 255, 255), kInk);
  Figure f{dc, r};
  f.Ground();
  f.ArcThrough(0.25, 0.85, 0.8, 0.3, 0.35, RGB(0, 0, 255));
  f.Dot(0.25, 0.85);
  f.Dot(0.8, 0.3);
  Lines(dc, CRect(r.left + 2, r.top + 2, r.right, r.top + 14), "(x,y) up and down;  Theta", kInk, 9, DT_LEFT);
}

void DrawNotation2(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(255, 255, 255), kInk);
  Figure f{dc, r};
  f.Ground();
  f.ArcThrough(0.25, 0.85, 0.8, 0.3, 0.6, RGB(128, 0, 128));
  f.ArcThrough(0.25, 0.85, 0.8, 0.3, 0.35, RGB(255, 0, 0));
  f.ArcThrough(0.25, 0.85, 0.8, 0.3, 0.15, RGB(128, 0, 128));
  f.Dot(0.25, 0.85);
  f.Dot(0.8, 0.3);
}

void DrawNotation3(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(255, 255, 255), kInk);
  Figure f{dc, r};
  f.Ground();
  for (int k = 0; k < 4; ++k) f.ArcThrough(0.25, 0.85, 0.68 + 0.09 * k, 0.3, 0.35, RGB(128, 0, 128));
  for (int k = 0; k < 3; ++k) f.ArcThrough(0.1 + 0.07 * k, 0.85, 0.77, 0.3, 0.35, RGB(128, 0, 128));
  for (int k = 0; k < 4; ++k) f.Dot(0.68 + 0.09 * k, 0.3);
  for (int k = 0; k < 3; ++k) f.Dot(0.1 + 0.07 * k, 0.85);
}

const PictureRegistrar kPrintTable("PRINT_TABLE", DrawPrintTable);
const PictureRegistrar kExcel("EXCEL", DrawExcel);
const PictureRegistrar kClass0("FS_CLASS_0", DrawClassSwatch<0>);
const PictureRegistrar kClass1("FS_CLASS_1", DrawClassSwatch<1>);
const PictureRegistrar kClass2("FS_CLASS_2", DrawClassSwatch<2>);
const PictureRegistrar kClass3("FS_CLASS_3", DrawClassSwatch<3>);
const PictureRegistrar kClass4("FS_CLASS_4", DrawClassSwatch<4>);
const PictureRegistrar kClass5("FS_CLASS_5", DrawClassSwatch<5>);
const PictureRegistrar kClass6("FS_CLASS_6", DrawClassSwatch<6>);
const PictureRegistrar kClass7("FS_CLASS_7", DrawClassSwatch<7>);
const PictureRegistrar kClass8("FS_CLASS_8", DrawClassSwatch<8>);
const PictureRegistrar kClass9("FS_CLASS_9", DrawClassSwatch<9>);
const PictureRegistrar kStatus450("#450", DrawStatus<kOverhanging>);
const PictureRegistrar kStatus451("#451", DrawStatus<kThetaExit>);
const PictureRegistrar kStatus452("#452", DrawStatus<kThetaEntry>);
const PictureRegistrar kStatus453("#453", DrawStatus<kOutside>);
const PictureRegistrar kStatus455("#455", DrawStatus<kNotFeasible22>);
const PictureRegistrar kStatus456("#456", DrawStatus<kNotFeasible25>);
const PictureRegistrar kStatus459("#459", DrawStatus<kNotConverging>);
const PictureRegistrar kStatus462("#462", DrawStatus<kNegative>);
const PictureRegistrar kStatus463("#463", DrawStatus<kMAlpha>);
const PictureRegistrar kStatus464("#464", DrawStatus<kShallow>);
const PictureRegistrar kStatus465("#465", DrawStatus<kParadox>);
const PictureRegistrar kStatus466("#466", DrawStatus<kUnreinforced>);
const PictureRegistrar kStatus467("#467", DrawStatus<kNotNeeded>);
const PictureRegistrar kStatus475("#475", DrawBlankStatus);
const PictureRegistrar kNotation374("#374", DrawNotation1);
const PictureRegistrar kNotation375("#375", DrawNotation2);
const PictureRegistrar kNotation376("#376", DrawNotation3);


// --- Two-part results.

// A STATUS picture of the two-part table: the text centred in `colour` on cyan, in letters as
// large as the table's own (8 pt at 96 pixels per inch) where the picture is high enough.
template <const char* text, COLORREF colour>
void DrawWedgeStatus(CDC& dc, const CRect& r) {
  constexpr int kCellLetters = 11;
  Box(dc, r, kCyan, kCyan);
  Lines(dc, r, text, colour, std::max(8, std::min(kCellLetters, r.Height() - 4)), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
        8);
}

constexpr char kNotConverged30[] = "The results of this run did not converge after 30 iterations.";

// A notice: the text in `colour` on red.
template <COLORREF colour>
void DrawNotConverged(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(255, 0, 0), RGB(255, 0, 0));
  Lines(dc, r, kNotConverged30, colour, std::max(8, std::min(11, r.Height() / 2)),
        DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

// A table title in dark blue.
template <const char* text>
void DrawTitle(CDC& dc, const CRect& r) {
  Lines(dc, r, text, RGB(0, 0, 128), std::max(9, r.Height() - 2), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
constexpr char kFoundationTitle[] = "Foundation";
constexpr char kLayersTitle[] = "Reinforcement Layers";

void DrawTheta(CDC& dc, const CRect& r) {
  Lines(dc, r, "\xCE\xB8", kInk, std::max(9, r.Height()), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// One slice with the forces on it: T and E on both sides, W, N and U on the base.
void DrawSliceSketch(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(255, 255, 255), kInk);
  const int w = r.Width(), h = r.Height();
  auto px = [&](double f) { return r.left + static_cast<int>(f * w); };
  auto py = [&](double f) { return r.top + static_cast<int>(f * h); };
  CPen pen(PS_SOLID, 1, kInk);
  CPen* op = dc.SelectObject(&pen);
  const CPoint slice[5] = {CPoint(px(0.3), py(0.15)), CPoint(px(0.7), py(0.25)), CPoint(px(0.7), py(0.8)),
                           CPoint(px(0.3), py(0.65)), CPoint(px(0.3), py(0.15))};
  dc.Polyline(slice, 5);
  dc.SelectObject(op);
  const int t = std::max(8, h / 7);
  Lines(dc, CRect(px(0.02), py(0.3), px(0.3), py(0.55)), "E,T\ni+1", RGB(0, 0, 160), t, DT_CENTER);
  Lines(dc, CRect(px(0.7), py(0.35), px(0.98), py(0.6)), "E,T\ni", RGB(0, 0, 160), t, DT_CENTER);
  Lines(dc, CRect(px(0.4), py(0.35), px(0.6), py(0.5)), "W", kInk, t, DT_CENTER);
  Lines(dc, CRect(px(0.3), py(0.8), px(0.7), py(0.98)), "N, U", RGB(160, 0, 0), t, DT_CENTER);
}

// A two-part wedge: the slope, the layer, the heel Xb and the back plane at Zeta to Xc.
void DrawWedgeNotation(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(255, 255, 255), kInk);
  Figure f{dc, r};
  f.Ground();
  CPen wedge(PS_SOLID, 2, RGB(0, 0, 0));
  CPen layer(PS_SOLID, 1, RGB(255, 0, 0));
  CPen* op = dc.SelectObject(&layer);
  dc.MoveTo(static_cast<int>(f.X(0.42)), static_cast<int>(f.Y(0.7)));
  dc.LineTo(static_cast<int>(f.X(0.9)), static_cast<int>(f.Y(0.7)));
  dc.SelectObject(&wedge);
  dc.MoveTo(static_cast<int>(f.X(0.42)), static_cast<int>(f.Y(0.7)));
  dc.LineTo(static_cast<int>(f.X(0.7)), static_cast<int>(f.Y(0.7)));
  dc.LineTo(static_cast<int>(f.X(0.85)), static_cast<int>(f.Y(0.3)));
  dc.SelectObject(op);
  f.Dot(0.42, 0.7);
  f.Dot(0.7, 0.7);
  f.Dot(0.85, 0.3);
  const int t = std::max(8, r.Height() / 13);
  Lines(dc, CRect(static_cast<int>(f.X(0.3)), static_cast<int>(f.Y(0.72)), static_cast<int>(f.X(0.5)),
                  static_cast<int>(f.Y(0.85))), "Xa", kInk, t, DT_CENTER);
  Lines(dc, CRect(static_cast<int>(f.X(0.62)), static_cast<int>(f.Y(0.72)), static_cast<int>(f.X(0.78)),
                  static_cast<int>(f.Y(0.85))), "Xb", kInk, t, DT_CENTER);
  Lines(dc, CRect(static_cast<int>(f.X(0.78)), static_cast<int>(f.Y(0.12)), static_cast<int>(f.X(0.98)),
                  static_cast<int>(f.Y(0.28))), "Xc", kInk, t, DT_CENTER);
  Lines(dc, CRect(static_cast<int>(f.X(0.7)), static_cast<int>(f.Y(0.52)), static_cast<int>(f.X(0.9)),
                  static_cast<int>(f.Y(0.66))), "\xCE\xB6", kInk, t, DT_CENTER);
  Lines(dc, CRect(r.left + 4, r.bottom - t - 6, r.right - 4, r.bottom - 2),
        "X1 \xE2\x89\xA4 Xb \xE2\x89\xA4 X2,  75\xC2\xB0 > \xCE\xB6 > 30\xC2\xB0", kInk, t, DT_LEFT);
}

// An arrow pointing down to the layer list.
void DrawDownArrow(CDC& dc, const CRect& r) {
  CPen pen(PS_SOLID, 2, RGB(0, 0, 128));
  CPen* op = dc.SelectObject(&pen);
  const int cx = r.left + r.Width() / 2;
  dc.MoveTo(cx, r.top + 1);
  dc.LineTo(cx, r.bottom - 2);
  const CPoint head[3] = {CPoint(r.left + 1, r.bottom - r.Width() / 2 - 2), CPoint(cx, r.bottom - 2),
                          CPoint(r.right - 1, r.bottom - r.Width() / 2 - 2)};
  dc.Polyline(head, 3);
  dc.SelectObject(op);
}

constexpr char kEntireSearchTitle[] = "Critical Results for the Entire Search";
constexpr char kSpecifiedPointsTitle[] = "Critical Results for the Specified (X, Y)L and (X, Y)R Points";

// A table title in dark blue, in the largest font up to the picture's height that fits its width.
template <const char* text>
void DrawFittedTitle(CDC& dc, const CRect& r) {
  Lines(dc, r, text, RGB(0, 0, 128), std::max(9, r.Height() - 2), DT_CENTER | DT_VCENTER | DT_SINGLELINE, 8);
}

// A three-part wedge: the slope, the left and right search zones (meshes or lines of points), the
// critical line of the entire search from (X2, Y2) through Left and Right to (X1, Y1), and the
// base angles Zeta L and Zeta R.
template <bool mesh>
void DrawThreePartSketch(CDC& dc, const CRect& r) {
  Box(dc, r, RGB(255, 255, 255), kInk);
  Figure f{dc, r};
  f.Ground();
  auto P = [&](double x, double y) { return CPoint(static_cast<int>(f.X(x)), static_cast<int>(f.Y(y))); };
  CPen zone(PS_SOLID, 1, RGB(0, 160, 160));
  CPen* op = dc.SelectObject(&zone);
  const double zones[2][2] = {{0.42, 0.62}, {0.62, 0.55}};
  for (const auto& z : zones) {
    if (mesh) {
      for (int c = 0; c < 3; ++c) {
        dc.MoveTo(P(z[0] + 0.03 * c, z[1]));
        dc.LineTo(P(z[0] + 0.03 * c, z[1] + 0.16));
      }
      for (int row = 0; row < 3; ++row) {
        dc.MoveTo(P(z[0], z[1] + 0.08 * row));
        dc.LineTo(P(z[0] + 0.06, z[1] + 0.08 * row));
      }
    } else {
      dc.MoveTo(P(z[0], z[1]));
      dc.LineTo(P(z[0] + 0.06, z[1] + 0.16));
    }
  }
  CPen wedge(PS_SOLID, 2, RGB(255, 0, 0));
  dc.SelectObject(&wedge);
  const CPoint line[4] = {P(0.24, 0.85), P(0.45, 0.7), P(0.65, 0.63), P(0.8, 0.3)};
  dc.Polyline(line, 4);
  dc.SelectObject(op);
  for (const CPoint& p : line) f.Dot((p.x - r.left) / static_cast<double>(r.Width()),
                                     (p.y - r.top) / static_cast<double>(r.Height()));
  const int t = std::max(8, r.Height() / 9);
  auto label = [&](double x1, double y1, double x2, double y2, const char* text) {
    Lines(dc, CRect(P(x1, y1), P(x2, y2)), text, kInk, t, DT_CENTER);
  };
  label(0.12, 0.74, 0.26, 0.86, "(X2, Y2)");
  label(0.36, 0.72, 0.48, 0.84, "Left");
  label(0.62, 0.66, 0.74, 0.78, "Right");
  label(0.78, 0.16, 0.94, 0.28, "(X1, Y1)");
  label(0.28, 0.7, 0.4, 0.8, "\xCE\xB6 L");
  label(0.72, 0.45, 0.84, 0.57, "\xCE\xB6 R");
  Lines(dc, CRect(P(0.16, 0.04), P(0.7, 0.2)), "Critical line of the entire search", RGB(255, 0, 0), t, DT_LEFT);
}

const PictureRegistrar kStatus469("#469", DrawWedgeStatus<kXbFront, RGB(128, 0, 0)>);
const PictureRegistrar kStatus470("#470", DrawWedgeStatus<kXbRear, RGB(128, 0, 0)>);
const PictureRegistrar kStatus471("#471", DrawWedgeStatus<kNoConvergence, RGB(255, 0, 0)>);
const PictureRegistrar kStatus472("#472", DrawWedgeStatus<kNotFeasible, RGB(255, 0, 0)>);
const PictureRegistrar kStatus473("#473", DrawWedgeStatus<kZetaLow, RGB(128, 0, 0)>);
const PictureRegistrar kStatus474("#474", DrawWedgeStatus<kZetaHigh, RGB(128, 0, 0)>);
const PictureRegistrar kStatus476("#476", DrawWedgeStatus<kWithin, RGB(0, 128, 0)>);
const PictureRegistrar kNotice365("#365", DrawNotConverged<RGB(0, 0, 0)>);
const PictureRegistrar kNotice366("#366", DrawNotConverged<RGB(255, 255, 255)>);
const PictureRegistrar kTitle411("#411", DrawTitle<kFoundationTitle>);
const PictureRegistrar kTitle497("#497", DrawTitle<kLayersTitle>);
const PictureRegistrar kSketch511("#511", DrawSliceSketch);
const PictureRegistrar kArrow369("#369", DrawDownArrow);
const PictureRegistrar kTitle396("#396", DrawFittedTitle<kSpecifiedPointsTitle>);
const PictureRegistrar kTitle397("#397", DrawFittedTitle<kEntireSearchTitle>);
const PictureRegistrar kSketch528("#528", DrawThreePartSketch<true>);
const PictureRegistrar kSketch529("#529", DrawThreePartSketch<false>);
const PictureRegistrar kNotation527("#527", DrawWedgeNotation);
const PictureRegistrar kTheta536("#536", DrawTheta);

}  // namespace
