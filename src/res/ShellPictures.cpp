// Pictures of the shell and of the help dialogs, drawn by code: the program's logo and banner, the
// About picture, and the explanatory diagrams of the help, note and question dialogs. Each one is
// laid out on a canvas of its own nominal size and scaled to the control that shows it.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "ButtonFaces.h"
#include "DC.h"
#include "res/PictureSketch.h"

namespace {

// Draws a fixed set of pictures with GDI calls and registers each drawing function under a
// resource-style key. A drawing function builds a Canvas on the device context and rectangle it is
// given, which sets the scale and paints the background, and then issues shapes in canvas units.
// Shapes go straight onto the context and cover what is already there, so soil areas are drawn
// before the layers, slip lines and labels that lie on them. Nothing is kept between calls, and
// the registrar objects at the end are the way in, since everything sits in an unnamed namespace.
constexpr double kPi = 3.14159265358979323846;

const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 160);
const COLORREF kRed = RGB(192, 0, 0);
const COLORREF kGreen = RGB(0, 110, 0);
// Soil fills shared by the pictures. Diagrams that need only one soil, such as the slices and
// wedge steps, use kReinforced for it.
const COLORREF kReinforced = RGB(222, 196, 140);
const COLORREF kRetained = RGB(196, 170, 120);
const COLORREF kFoundation = RGB(160, 140, 110);
const COLORREF kWater = RGB(120, 170, 230);
const COLORREF kPaper = RGB(255, 255, 255);

// A drawing frame: coordinates on a nominal canvas of w by h units, mapped into the control.
class Canvas {
 public:
  // Holds dc by reference, so a Canvas must not outlive the context it draws on. w and h must be
  // above zero because both are divisors.
  Canvas(CDC& dc, const CRect& r, double w, double h, COLORREF back = kPaper) : m_dc(dc), m_r(r) {
    // The smaller ratio keeps the proportions and fits both directions. A 100 by 100 canvas in a
    // 200 by 150 control gets min(2, 1.5) = 1.5, and the 50 pixels left over in width are split
    // into margins of 25 on each side.
    m_s = std::min(r.Width() / w, r.Height() / h);
    m_ox = r.left + (r.Width() - w * m_s) / 2;
    m_oy = r.top + (r.Height() - h * m_s) / 2;
    // Fills the whole control rather than just the scaled canvas, so the margins get the
    // background colour too.
    dc.FillSolidRect(r, back);
    // Keeps text from painting a box behind its letters and leaves the gaps of dashed and dotted
    // pens unpainted. The mode stays set on the context afterwards.
    dc.SetBkMode(TRANSPARENT);
  }

  // Rounds to the nearest pixel instead of truncating, so shapes that share a canvas point also
  // share its pixel.
  CPoint P(double x, double y) const {
    return CPoint(static_cast<int>(std::lround(m_ox + x * m_s)), static_cast<int>(std::lround(m_oy + y * m_s)));
  }
  // Scales a length such as a pen width or font size, with a floor of one pixel so that nothing
  // vanishes in a small control.
  int Len(double v) const { return std::max(1, static_cast<int>(std::lround(v * m_s))); }

  void Line(double x1, double y1, double x2, double y2, COLORREF c = kInk, double width = 1,
            int style = PS_SOLID) {
    // GDI draws the dashed and dotted styles of such a pen only at a width of one pixel; a wider
    // one comes out solid. The width argument therefore counts for PS_SOLID alone.
    CPen pen(style, style == PS_SOLID ? Len(width) : 1, c);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.MoveTo(P(x1, y1));
    m_dc.LineTo(P(x2, y2));
    // The previous pen must go back before the local one is destroyed, because a GDI object may
    // not be deleted while it is selected. The other drawing methods follow the same order.
    m_dc.SelectObject(old);
  }

  // Takes a flat list x1, y1, x2, y2 and so on. The line stays open and unfilled, unlike Polygon,
  // which joins the last point to the first and fills the inside.
  void Polyline(std::initializer_list<double> xy, COLORREF c = kInk, double width = 1, int style = PS_SOLID) {
    std::vector<CPoint> pts = Points(xy);
    CPen pen(style, style == PS_SOLID ? Len(width) : 1, c);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(old);
  }

  void Polygon(std::initializer_list<double> xy, COLORREF fill, COLORREF outline = kInk) {
    std::vector<CPoint> pts = Points(xy);
    CPen pen(PS_SOLID, 1, outline);
    CBrush brush(fill);
    CPen* op = m_dc.SelectObject(&pen);
    CBrush* ob = m_dc.SelectObject(&brush);
    m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(op);
    m_dc.SelectObject(ob);
  }

  // Goes through Polygon, so the two corners may be given in any order and the right and bottom
  // edges land on the pixels P yields, as they do for neighbouring shapes.
  void Box(double x1, double y1, double x2, double y2, COLORREF fill, COLORREF outline = kInk) {
    Polygon({x1, y1, x2, y1, x2, y2, x1, y2}, fill, outline);
  }

  void Dot(double x, double y, double radius, COLORREF c = kInk) {
    CPen pen(PS_SOLID, 1, c);
    CBrush brush(c);
    CPen* op = m_dc.SelectObject(&pen);
    CBrush* ob = m_dc.SelectObject(&brush);
    CPoint a = P(x - radius, y - radius), b = P(x + radius, y + radius);
    // Ellipse leaves out the right and bottom edge of its rectangle. The extra pixel makes the dot
    // symmetrical about its centre and keeps a very small one visible.
    m_dc.Ellipse(a.x, a.y, b.x + 1, b.y + 1);
    m_dc.SelectObject(op);
    m_dc.SelectObject(ob);
  }

  // An arc of the circle (cx, cy, radius) from angle a1 to a2, degrees counter-clockwise from
  // the +x axis with y pointing down the canvas.
  void Arc(double cx, double cy, double radius, double a1, double a2, COLORREF c = kInk, double width = 1,
           int style = PS_SOLID) {
    // One chord for about every four degrees, and at least eight. A sweep of 100 degrees gives 25
    // chords, and one of 20 degrees still gets 8.
    const int n = std::max(8, static_cast<int>(std::fabs(a2 - a1) / 4));
    std::vector<CPoint> pts;
    for (int i = 0; i <= n; ++i) {
      double a = (a1 + (a2 - a1) * i / n) * kPi / 180.0;
      // The sine is subtracted because y grows down the canvas; this is what makes positive angles
      // run counter-clockwise on the screen.
      pts.push_back(P(cx + radius * std::cos(a), cy - radius * std::sin(a)));
    }
    CPen pen(style, style == PS_SOLID ? Len(width) : 1, c);
    CPen* old = m_dc.SelectObject(&pen);
    m_dc.Polyline(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(old);
  }

  // The arc under the circle through (x1, y1) and (x2, y2) whose centre has the abscissa cx
  // (x1 < x2, the centre above both points), as a slip circle is drawn.
  void SlipCircle(double x1, double y1, double x2, double y2, double cx, COLORREF c = kRed, double width = 1.5) {
    // Found by setting the distances from the centre to both points equal and solving for its y.
    // The logo's points (18, 70) and (90, 22) with cx = 30 give (144 - 3600 + 4900 - 484) / 96 =
    // 10. The points must differ in height, since y1 - y2 is the divisor.
    const double cy = ((x1 - cx) * (x1 - cx) - (x2 - cx) * (x2 - cx) + y1 * y1 - y2 * y2) / (2 * (y1 - y2));
    const double radius = std::hypot(x1 - cx, y1 - cy);
    // With the centre above the points atan2 yields negative angles; adding 360 moves them to
    // between 180 and 360, so that the sweep passes 270, the lowest point of the circle. In the
    // logo it runs from about 258.7 to 348.7 degrees.
    const double a1 = std::atan2(-(y1 - cy), x1 - cx) * 180 / kPi + 360;
    const double a2 = std::atan2(-(y2 - cy), x2 - cx) * 180 / kPi + 360;
    // Arc would sweep backwards if the second angle were the smaller one, so a full turn is added
    // in that case.
    Arc(cx, cy, radius, a1, a2 < a1 ? a2 + 360 : a2, c, width);
  }

  // The head sits at (x2, y2), so the order of the points gives the direction.
  void Arrow(double x1, double y1, double x2, double y2, COLORREF c = kRed, double width = 1.5) {
    Line(x1, y1, x2, y2, c, width);
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // Coinciding ends have no direction, and the divisions by len below would fail.
    if (len <= 0) return;
    // The head is 7 units long, but never more than half the arrow, so short ones keep a visible
    // shaft. Each half of the dimension from 190 to 200 in the tier diagram is 5 units long and
    // gets a head of 2.5.
    const double ux = dx / len, uy = dy / len, head = std::min(7.0, len / 2);
    // The tip and two rear corners, set back along the shaft and out to each side by 0.45 of the
    // head. An arrow down to (220, 150) has its rear corners at (216.85, 143) and (223.15, 143).
    Polygon({x2, y2, x2 - head * ux - head * 0.45 * uy, y2 - head * uy + head * 0.45 * ux,
             x2 - head * ux + head * 0.45 * uy, y2 - head * uy - head * 0.45 * ux},
            c, c);
  }

  // A dimension line with arrows at both ends.
  void Dimension(double x1, double y1, double x2, double y2, COLORREF c = kBlue) {
    // Two arrows that start at the middle and point outwards, which together look like one line
    // with a head at each end.
    Arrow((x1 + x2) / 2, (y1 + y2) / 2, x1, y1, c, 0.8);
    Arrow((x1 + x2) / 2, (y1 + y2) / 2, x2, y2, c, 0.8);
  }

  enum Align { LEFT, CENTER, RIGHT };
  void Text(double x, double y, const char* text, double size = 11, COLORREF c = kInk, Align align = LEFT,
            bool bold = false, const wchar_t* face = L"Arial") {
    CFont font;
    LOGFONT lf;
    // A negative height asks GDI for the character height without the internal leading, so size is
    // the letter size in canvas units.
    lf.lfHeight = -Len(size);
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfFaceName = CString(face);
    const CPoint p = P(x, y);
    const UINT ta = align == CENTER ? TA_CENTER : align == RIGHT ? TA_RIGHT : TA_LEFT;
    // The room is worked out from the control's rectangle and the pixel anchor, not from the
    // canvas. The font object belongs to this method so that it lives until the old font is
    // selected again below.
    CFont* old = SelectFittingFont(m_dc, font, lf, CString(text), TextRoom(m_r, p.x, ta), 6);
    m_dc.SetTextColor(c);
    // TA_TOP makes y the top of the letters, not their baseline; label positions are chosen for
    // that.
    m_dc.SetTextAlign(ta | TA_TOP);
    m_dc.TextOut(p.x, p.y, CString(text));
    // Puts back the default alignment for later users of the context. The text colour is left as
    // it is, since each Text call sets its own.
    m_dc.SetTextAlign(TA_LEFT | TA_TOP);
    m_dc.SelectObject(old);
  }

 private:
  std::vector<CPoint> Points(std::initializer_list<double> xy) const {
    std::vector<CPoint> pts;
    // Checks that a partner exists before reading a pair, so an odd value at the end of the list
    // is dropped and an empty list gives no points.
    for (auto it = xy.begin(); it != xy.end() && std::next(it) != xy.end(); it += 2)
      pts.push_back(P(*it, *std::next(it)));
    return pts;
  }

  CDC& m_dc;
  CRect m_r;
  // Pixels per canvas unit and the pixel position of the canvas origin, fixed by the constructor
  // for the life of the object.
  double m_s = 1, m_ox = 0, m_oy = 0;
};

// A reinforced slope: foundation, retained soil, reinforced zone with its layers, on a canvas
// region with its toe at (x0, y0), height h, face batter run `run` and reinforced length len.
void ReinforcedSlope(Canvas& c, double x0, double y0, double h, double run, double len, int layers, double right) {
  c.Box(0, y0, right, y0 + 40, kFoundation);
  c.Polygon({x0 + run + len, y0, right, y0, right, y0 - h, x0 + run + len, y0 - h}, kRetained);
  c.Polygon({x0, y0, x0 + run + len, y0, x0 + run + len, y0 - h, x0 + run, y0 - h}, kReinforced);
  for (int i = 0; i < layers; ++i) {
    // Puts each layer in the middle of an equal share of the height. In the About picture, h = 130
    // with 8 layers gives a spacing of 16.25 and a lowest layer 8.125 above the toe.
    double y = y0 - h * (i + 0.5) / layers;
    // Starts the layer on the sloping face by taking the same fraction of the run as of the
    // height: 120 + 60 * 8.125 / 130 = 123.75 for that lowest layer. h must not be zero.
    double xf = x0 + run * (y0 - y) / h;
    c.Line(xf, y, x0 + run + len, y, kBlue, 1.5);
  }
}

// --- The program's own pictures --------------------------------------------------------------

void DrawLogo(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 100, 100, RGB(236, 242, 250));
  c.Box(0, 70, 100, 100, kFoundation, kFoundation);
  c.Polygon({18, 70, 100, 70, 100, 22, 44, 22}, kReinforced, kReinforced);
  for (int i = 0; i < 5; ++i) {
    double y = 66 - i * 9.5;
    // 26 and 48 are the run and height of the face from (18, 70) to (44, 22), so each layer begins
    // on it. They must change together with the polygon above. At y = 66 the start is about 20.2.
    c.Line(18 + (70 - y) * 26.0 / 48.0, y, 80, y, kBlue, 1.6);
  }
  c.SlipCircle(18, 70, 90, 22, 30, kRed, 1.6);
  c.Text(50, 80, "Omvik+", 12, RGB(255, 255, 255), Canvas::CENTER, true);
}

void DrawBanner(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 606, 135, RGB(20, 40, 100));
  c.Box(0, 105, 606, 135, RGB(40, 70, 140), RGB(40, 70, 140));
  c.Polygon({20, 105, 160, 105, 160, 35, 70, 35}, kReinforced, kReinforced);
  for (int i = 0; i < 6; ++i) {
    double y = 100 - i * 11;
    // The same rule for this face, which runs 50 across and 70 up; the lowest layer, at y = 100,
    // starts at about 23.6.
    c.Line(20 + (105 - y) * 50.0 / 70.0, y, 140, y, RGB(120, 160, 255), 1.6);
  }
  c.SlipCircle(20, 105, 150, 35, 40, RGB(255, 120, 90), 2);
  c.Text(370, 18, "Omvik+", 52, RGB(255, 255, 255), Canvas::CENTER, true, L"Times New Roman");
  c.Text(370, 88, "Stability Analysis of Geosynthetic Reinforced Soil Structures", 15, RGB(210, 225, 255),
         Canvas::CENTER);
}

void DrawAboutPicture(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 575, 237, RGB(232, 240, 250));
  ReinforcedSlope(c, 120, 190, 130, 60, 150, 8, 575);
  // Starts at the toe given to ReinforcedSlope and ends on the crest at x = 400, beyond the
  // reinforced zone, which ends at 120 + 60 + 150 = 330.
  c.SlipCircle(120, 190, 400, 60, 150, kRed, 2);
  c.Polyline({140, 190, 345, 165, 470, 60}, kGreen, 2, PS_SOLID);
  c.Text(300, 10, "Rotational and translational stability of reinforced slopes", 13, kBlue, Canvas::CENTER, true);
  c.Text(345, 70, "critical circle", 11, kRed);
  c.Text(440, 130, "two-part wedge", 11, kGreen);
}

// --- Help diagrams ----------------------------------------------------------------------------

void DrawTierTerms(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 470, 250);
  c.Box(0, 210, 470, 250, kFoundation);
  c.Polygon({330, 210, 470, 210, 470, 40, 330, 40}, kRetained);
  // Three tiers, each set back from the one below.
  c.Polygon({70, 210, 330, 210, 330, 40, 250, 40, 240, 90, 200, 90, 190, 140, 150, 140, 130, 190, 90, 190},
            kReinforced);
  c.Polyline({20, 230, 70, 210}, kInk, 1.5);
  c.Text(20, 232, "Lt", 11, kBlue);
  c.Text(50, 192, "toe angle", 10, kBlue);
  c.Dimension(100, 190, 100, 140);
  c.Text(82, 158, "H", 12, kBlue, Canvas::LEFT, true);
  c.Dimension(150, 150, 190, 150);
  c.Text(152, 152, "offset", 10, kBlue);
  c.Dimension(190, 82, 200, 82);
  c.Text(168, 70, "dX-top", 10, kBlue);
  c.Dimension(240, 100, 250, 100);
  c.Text(232, 102, "dX-bottom", 10, kBlue);
  // The face starting at (130, 190) climbs 50 over a run of 20, which is about 68 degrees, so the
  // arc stops on the face. Moving that polygon edge means changing this angle.
  c.Arc(130, 190, 20, 0, 68, kBlue);
  c.Text(138, 170, "i", 12, kBlue, Canvas::LEFT, true);
  c.Text(260, 160, "Reinforced soil", 11);
  c.Text(400, 120, "Retained", 11, kInk, Canvas::CENTER);
  c.Text(400, 134, "soil", 11, kInk, Canvas::CENTER);
  c.Text(235, 222, "Foundation soil", 11, kInk, Canvas::CENTER);
}

void DrawSafetyMapCapture(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 440, 220, RGB(212, 208, 200));
  c.Box(10, 10, 430, 210, RGB(240, 240, 240));
  c.Box(10, 10, 430, 28, RGB(0, 60, 140), RGB(0, 60, 140));
  c.Text(18, 13, "Rotational results", 11, RGB(255, 255, 255));
  c.Text(18, 32, "FILE", 10);
  c.Text(60, 32, "CAPTURE SAFETY MAP", 10, kInk, Canvas::LEFT, true);
  c.Box(56, 46, 250, 66, RGB(255, 255, 255));
  c.Box(58, 48, 248, 64, RGB(0, 90, 200), RGB(0, 90, 200));
  c.Text(64, 50, "Capture Safety Map for Printout", 10, RGB(255, 255, 255));
  // A small safety map: circles coloured by factor of safety.
  c.Polygon({150, 190, 420, 190, 420, 100, 260, 100}, kReinforced);
  const COLORREF bands[] = {RGB(255, 0, 0), RGB(255, 150, 0), RGB(230, 220, 0), RGB(0, 170, 0)};
  // Four concentric arcs with radii 90, 104, 118 and 132. The lowest point of the largest is at y
  // = 172, still above the soil's bottom edge at 190.
  for (int i = 0; i < 4; ++i) c.Arc(330, 40, 90 + i * 14, 200, 300, bands[i], 2);
  // The tip stops just right of the highlighted menu entry, at half its height.
  c.Arrow(300, 40, 255, 56, kRed);
}

void DrawReportToolbar(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 430, 60, RGB(236, 233, 216));
  const char* names[] = {"New", "Open", "Close", "Save", "Print", "Preview", "DXF", "About", "Exit"};
  for (int i = 0; i < 9; ++i) {
    // Buttons are 40 wide at a pitch of 46, so the ninth ends at 418 on a canvas of 430.
    double x = 10 + i * 46;
    // Picks Print and Preview by their position in names; inserting a name before them shifts the
    // highlight, and a longer list also needs a higher loop limit.
    bool print = i == 4 || i == 5;
    c.Box(x, 8, x + 40, 34, print ? RGB(255, 245, 200) : RGB(250, 250, 250), print ? kRed : RGB(128, 128, 128));
    c.Text(x + 20, 16, names[i], 9, kInk, Canvas::CENTER);
  }
  c.Text(215, 42, "Print or preview the report", 11, kRed, Canvas::CENTER, true);
}

void DrawThetaExit(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 420, 200);
  c.Polygon({0, 170, 120, 170, 260, 60, 420, 60, 420, 200, 0, 200}, kReinforced);
  // Circle through the exit (120,170) and the entry (330,60).
  const double cx = 130,
               cy = ((120 - cx) * (120 - cx) - (330 - cx) * (330 - cx) + 170 * 170 - 60 * 60) / (2.0 * 110);
  // SlipCircle works out its own centre from the same points and cx. The cy above repeats that
  // formula, giving about -66.4, so both must change together or the tangents will leave the
  // circle.
  c.SlipCircle(120, 170, 330, 60, cx, kRed, 2);
  // Tangents at both ends.
  auto tangent = [&](double x, double y) {
    // Turns the radius by a right angle to get the tangent's unit vector (tx, ty). At (120, 170)
    // the radius is about (-10, 236.4), so the tangent there is almost level, while at the entry
    // it is steep.
    double nx = x - cx, ny = y - cy, len = std::hypot(nx, ny), tx = -ny / len, ty = nx / len;
    c.Line(x - 50 * tx, y - 50 * ty, x + 50 * tx, y + 50 * ty, kBlue, 1, PS_DASH);
  };
  tangent(120, 170);
  tangent(330, 60);
  // The dotted lines are the horizontals against which the two inclinations are seen.
  c.Line(60, 170, 180, 170, kInk, 0.8, PS_DOT);
  c.Line(280, 60, 400, 60, kInk, 0.8, PS_DOT);
  c.Text(40, 140, "theta (exit)", 11, kBlue, Canvas::LEFT, true);
  c.Text(340, 30, "theta (entry)", 11, kBlue, Canvas::LEFT, true);
  c.Text(10, 10, "Theta: inclination of the circle's tangent at its ends", 11);
}

// Both variants share the slope, the wedges and the base points; mesh changes just the number of
// point rows and two captions.
void DrawThreePart(CDC& dc, const CRect& r, bool mesh) {
  Canvas c(dc, r, 440, 210);
  c.Polygon({0, 170, 100, 170, 220, 50, 440, 50, 440, 210, 0, 210}, kReinforced);
  const double lx1 = 250, ly1 = 120, lx2 = 330, ly2 = 150;  // left line (or mesh corner)
  const double rx1 = 110, ry1 = 175, rx2 = 180, ry2 = 160;  // right line near the toe
  auto points = [&](double x1, double y1, double x2, double y2, int n, int rows) {
    // Spreads n points evenly from the first end to the second and repeats the row 9 units lower
    // for each further one. The max with 1 in the divisor lets a single point sit at the first
    // end.
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < n; ++i)
        c.Dot(x1 + (x2 - x1) * i / std::max(1, n - 1), y1 + (y2 - y1) * i / std::max(1, n - 1) + j * 9, 2.2,
              kBlue);
  };
  points(lx1, ly1, lx2, ly2, 5, mesh ? 3 : 1);
  points(rx1, ry1, rx2, ry2, 4, mesh ? 2 : 1);
  // The left end of the wedge base is the third of the five left points, (250 + 40, 120 + 15). The
  // right one lies about halfway along the line of right points. Moving either line means moving
  // these too.
  const double bx = 290, by = 135, ex = 145, ey = 168;
  c.Line(bx, by, ex, ey, kRed, 2);        // base of the central block
  c.Line(bx, by, bx + 60, 50, kRed, 2);   // active wedge
  c.Line(ex, ey, ex - 40, 170, kRed, 2);  // passive wedge
  c.Text(300, 178, mesh ? "nL x mL points (left mesh)" : "nL points (left line)", 10, kBlue);
  c.Text(60, 185, mesh ? "nR x mR points (right mesh)" : "nR points (right line)", 10, kBlue);
  c.Text(350, 70, "active wedge", 10, kRed);
  c.Text(200, 120, "central block", 10, kRed);
  c.Text(20, 150, "passive wedge", 10, kRed);
}
// These wrappers bind the flag, giving functions with the plain (dc, rect) signature that the
// other registered pictures have.
void DrawThreePartLines(CDC& dc, const CRect& r) { DrawThreePart(dc, r, false); }
void DrawThreePartMesh(CDC& dc, const CRect& r) { DrawThreePart(dc, r, true); }

// One step of the two-part wedge search: the wedge along a layer from a starting point at
// fraction `at` between X1 and X2, its rear plane at `zeta` degrees.
void DrawTwoPartStep(CDC& dc, const CRect& r, double at, double zeta, const char* caption) {
  Canvas c(dc, r, 200, 150);
  c.Polygon({10, 120, 60, 120, 110, 30, 200, 30, 200, 150, 10, 150}, kReinforced);
  c.Line(75, 90, 190, 90, kBlue, 1.5);  // the layer along which the wedge slides
  // X1 and X2 are at 80 and 170, so at = 0.5 puts the start of the rear plane at 125.
  const double x1 = 80, x2 = 170, xs = x1 + (x2 - x1) * at;
  c.Dot(x1, 90, 2, kInk);
  c.Dot(x2, 90, 2, kInk);
  c.Text(x1 - 4, 93, "X1", 9);
  c.Text(x2 - 4, 93, "X2", 9);
  // The rear plane climbs 60 units, from the layer at y = 90 to the crest at y = 30. At 75 degrees
  // it covers about 16 units across. zeta must not be zero, where the tangent is zero.
  const double rise = 60, run = rise / std::tan(zeta * kPi / 180);
  // 76.7 is where the layer meets the slope face: 60 + 50 * 30 / 90.
  c.Line(76.7, 90, xs, 90, kRed, 2);
  c.Line(xs, 90, xs + run, 30, kRed, 2);
  c.Text(xs + 4, 72, "Zeta", 9, kRed);
  c.Text(100, 132, caption, 10, kInk, Canvas::CENTER);
}
void DrawTwoPart1(CDC& dc, const CRect& r) { DrawTwoPartStep(dc, r, 0.0, 75, "start at X1, Zeta = 75"); }
void DrawTwoPart2(CDC& dc, const CRect& r) { DrawTwoPartStep(dc, r, 0.0, 30, "... down to Zeta = 30"); }
void DrawTwoPart3(CDC& dc, const CRect& r) { DrawTwoPartStep(dc, r, 0.5, 55, "interior points"); }
void DrawTwoPart4(CDC& dc, const CRect& r) { DrawTwoPartStep(dc, r, 1.0, 45, "up to X2"); }

void DrawReductionFactors(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 400, 90, RGB(250, 250, 235));
  c.Text(200, 12, "c (analysis)  =  c / RFcoh", 16, kBlue, Canvas::CENTER, true);
  c.Text(200, 48, "phi (analysis)  =  arctan ( tan phi / RFtan phi )", 16, kBlue, Canvas::CENTER, true);
}

void DrawWedgeSlice(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 440, 240);
  // Slice i with an inclined base.
  const double xl = 170, xr = 270, yTopL = 40, yTopR = 30, yBaseL = 180, yBaseR = 150;
  c.Polygon({xl, yTopL, xr, yTopR, xr, yBaseR, xl, yBaseL}, kReinforced);
  c.Arrow(220, 80, 220, 150, kRed);
  c.Text(226, 110, "W", 12, kRed, Canvas::LEFT, true);
  // The middle of the base and the vector along it, here (220, 165) and (100, -30). The forces
  // below are placed from these, so they follow the base if the corners change.
  const double mx = (xl + xr) / 2, my = (yBaseL + yBaseR) / 2, bx = xr - xl, by = yBaseR - yBaseL;
  const double bl = std::hypot(bx, by), ux = bx / bl, uy = by / bl, nx = uy, ny = -ux;  // normal into the slice
  // Starts 60 units below the base, against the normal, and ends at its middle, so the force
  // pushes into the slice.
  c.Arrow(mx - 60 * nx, my - 60 * ny, mx, my, kBlue);
  c.Text(mx - 60 * nx + 6, my - 60 * ny, "N", 12, kBlue, Canvas::LEFT, true);
  // Parallel to the base and moved 18 units down, so that it does not cover the edge.
  c.Arrow(mx - 55 * ux, my - 55 * uy + 18, mx - 5 * ux, my - 5 * uy + 18, kGreen);
  c.Text(mx - 65 * ux, my - 55 * uy + 22, "S", 12, kGreen, Canvas::LEFT, true);
  // Despite the names this is a point, not a direction: the spot on the base 32 units to the left
  // of its middle, where U acts clear of N.
  const double ux2 = mx - 32 * ux, uy2 = my - 32 * uy;
  c.Arrow(ux2 - 45 * nx, uy2 - 45 * ny, ux2, uy2, RGB(0, 90, 200), 1.2);
  c.Text(ux2 - 45 * nx - 14, uy2 - 45 * ny - 6, "U", 12, RGB(0, 90, 200), Canvas::LEFT, true);
  // E(i) and E(i+1) both point towards the slice, one at each side, while T(i) points down and
  // T(i+1) up.
  c.Arrow(110, 110, xl, 110, kRed);
  c.Text(112, 92, "E(i)", 11, kRed);
  c.Arrow(xl - 10, 60, xl - 10, 100, kRed, 1);
  c.Text(xl - 40, 56, "T(i)", 11, kRed);
  c.Arrow(330, 95, xr, 95, kRed);
  c.Text(300, 76, "E(i+1)", 11, kRed);
  c.Arrow(xr + 10, 140, xr + 10, 104, kRed, 1);
  c.Text(xr + 14, 124, "T(i+1)", 11, kRed);
  c.Dimension(xl, 210, xr, 210);
  c.Text(214, 214, "dX", 11, kBlue);
  // A level line from the lower end of the base, so that alpha can be read between the two.
  c.Line(xl, yBaseL, xl + 80, yBaseL, kInk, 0.8, PS_DOT);
  c.Text(xl + 84, yBaseL - 8, "alpha", 11, kBlue);
}

void DrawCircleSlice(CDC& dc, const CRect& r) {
  Canvas c(dc, r, 440, 240);
  const double xl = 170, xr = 260, yTopL = 50, yTopR = 45, yBaseL = 190, yBaseR = 160;
  c.Polygon({xl, yTopL, xr, yTopR, xr, yBaseR, xl, yBaseL}, kReinforced);
  // Arrows at x = 180, 200, 220 and 240, ending close to the sloping top of the slice.
  for (double x = xl + 10; x < xr; x += 20) c.Arrow(x, 10, x, 46, kInk, 1);
  c.Text(xr + 6, 18, "q, qw", 11);
  c.Arrow(215, 90, 215, 150, kRed);
  c.Text(220, 118, "W", 12, kRed, Canvas::LEFT, true);
  c.Arrow(160, 120, 110, 120, kRed);
  c.Text(100, 100, "Sh", 12, kRed, Canvas::LEFT, true);
  const double mx = (xl + xr) / 2, my = (yBaseL + yBaseR) / 2;
  c.Dot(mx, my, 3, kInk);
  // (ux, uy) is the unit vector along the base, about (0.95, -0.32); (uy, -ux) is the matching
  // normal, pointing up.
  const double bx = xr - xl, by = yBaseR - yBaseL, bl = std::hypot(bx, by), ux = bx / bl, uy = by / bl;
  c.Arrow(mx + 50 * uy, my - 50 * ux + 60, mx + 3 * uy, my - 3 * ux, kBlue);
  c.Text(mx + 50 * uy + 6, my - 50 * ux + 44, "N', U", 12, kBlue, Canvas::LEFT, true);
  c.Arrow(mx - 50 * ux - 20, my - 50 * uy + 25, mx - 22, my + 25, kGreen);
  c.Text(mx - 50 * ux - 36, my - 50 * uy + 28, "Sm", 12, kGreen, Canvas::LEFT, true);
  c.Arrow(mx + 10, my - 30, mx + 90, my - 60, kBlue, 1.2);
  c.Text(mx + 92, my - 72, "T (at angle theta)", 11, kBlue);
  c.Dimension(xl, 215, xr, 215);
  c.Text(211, 219, "b", 12, kBlue, Canvas::LEFT, true);
  c.Line(mx, my, mx + 80, my, kInk, 0.8, PS_DOT);
  c.Text(mx + 84, my - 6, "alpha", 11, kBlue);
}

// Each object pairs a key with a drawing function when its constructor runs during static
// initialization. The "#" and number form is how Windows writes an integer resource name as a
// string. A new picture needs its own line here, as the functions cannot be named from other
// source files.
PictureRegistrar kLogo("#800", DrawLogo);
PictureRegistrar kBanner("#797", DrawBanner);
PictureRegistrar kAbout("#498", DrawAboutPicture);
PictureRegistrar kTierTerms("#419", DrawTierTerms);
PictureRegistrar kSafetyMapCapture("#382", DrawSafetyMapCapture);
PictureRegistrar kReportToolbar("#429", DrawReportToolbar);
PictureRegistrar kThetaExit("#468", DrawThetaExit);
PictureRegistrar kThreePartLines("#364", DrawThreePartLines);
PictureRegistrar kThreePartMesh("#363", DrawThreePartMesh);
PictureRegistrar kTwoPart1("#358", DrawTwoPart1);
PictureRegistrar kTwoPart2("#359", DrawTwoPart2);
PictureRegistrar kTwoPart3("#360", DrawTwoPart3);
PictureRegistrar kTwoPart4("#361", DrawTwoPart4);
PictureRegistrar kReductionFactors("#502", DrawReductionFactors);
PictureRegistrar kWedgeSlice("#512", DrawWedgeSlice);
PictureRegistrar kCircleSlice("#510", DrawCircleSlice);

}  // namespace
