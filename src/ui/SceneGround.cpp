/*
 * Draws the ground parts of a cross-section picture on a device context: soil layers and zones,
 * the toe with its marks, numbered points, the height dimension, a legend and a scale bar. Stored
 * coordinates go through a SceneMap into device coordinates, where offsets in pixels are added,
 * and ToPixel turns the result into drawing points. Style structures carry what differs from one
 * picture to another. Nothing is kept between calls except in the device context: pens and brushes
 * made here are deselected before they are destroyed, while text colour and background mode are
 * left changed by some functions.
 */
#include "ui/SceneGround.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A pen and a brush selected for the life of one element; what was selected before comes back.
class Selection {
 public:
  // The previous pen and brush are what SelectObject returns. A Selection must be declared after
  // the pen and brush it selects: locals are destroyed in reverse order, so the old objects are
  // back in place before the new ones go.
  Selection(CDC& dc, CPen* pen, CBrush* brush) : m_dc(dc), m_pen(dc.SelectObject(pen)), m_brush(dc.SelectObject(brush)) {}
  ~Selection() {
    m_dc.SelectObject(m_brush);
    m_dc.SelectObject(m_pen);
  }
  // A copy would put the old objects back a second time, possibly after something else had been
  // selected.
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  CDC& m_dc;
  CPen* m_pen;
  CBrush* m_brush;
};

// Three points joined, as one polyline or as two lines.
void Joined(CDC& dc, const CPoint (&p)[3], bool asLines) {
  // Polyline leaves the current position alone, while MoveTo and LineTo move it to the last point.
  if (!asLines) {
    dc.Polyline(p, 3);
    return;
  }
  dc.MoveTo(p[0]);
  dc.LineTo(p[1]);
  dc.LineTo(p[2]);
}

}  // namespace

// Takes the colour apart with the application's own component function, numbered 1 to 3, and puts
// the parts together again in the order red, green, blue.
COLORREF RebuiltColour(const COmvikApp& app, COLORREF c) {
  return RGB(app.GetColorComponent(1, c), app.GetColorComponent(2, c), app.GetColorComponent(3, c));
}

COLORREF SoilColour(const COmvikApp& app, int soil) { return RebuiltColour(app, app.m_soilColour[soil]); }

// --- Soil layers ---------------------------------------------------------------------------------

void DrawSoilLayer(CDC& dc, const SceneMap& map, const SoilLayerStyle& style, const double* X, const double* Y, int n,
                   COLORREF fill) {
  // Y[0] and Y[n - 1] are read below, so an empty line must stop here.
  if (n < 1) return;
  const double xL = style.left;
  std::vector<CPoint> pts;
  // The polygon starts at the lower left corner, climbs the left edge to the height of the first
  // point, follows the layer line, and comes down the right edge from the height of the last
  // point.
  pts.push_back(ToPixel(xL, style.bottom));
  pts.push_back(ToPixel(xL, map.Y(Y[0])));
  for (int i = 0; i < n; ++i) {
    double x = map.X(X[i]);
    double y = map.Y(Y[i]);
    if (x < xL && style.carry != LayerEdgeCarry::None) {
      // A vertical step, or a last point with nothing after it, has no slope to carry it along.
      if (style.carry == LayerEdgeCarry::DeviceSlope) {
        // Measured in stored units, so that a step back or a vertical step is left at its own
        // height. With dx above zero the device slope between the two points carries y to the left
        // edge.
        const double dx = i + 1 < n ? X[i + 1] - X[i] : 0.0;
        if (dx > 0.0) y = y + (xL - x) * (map.Y(Y[i + 1]) - y) / (map.X(X[i + 1]) - x);
      } else if (i + 1 < n && X[i + 1] != X[i]) {
        // A device distance times the stored slope, which needs one scale on both axes. With x 10
        // pixels left of the edge and a line rising 5 over 20, the rise is 10 * 5 / 20 = 2.5
        // pixels, subtracted where up means a smaller device y.
        const double rise = (xL - x) * (Y[i + 1] - Y[i]) / (X[i + 1] - X[i]);
        y = map.Up() < 0 ? y - rise : y + rise;
      }
      // A point beyond the left edge is moved onto it even when the next one lies beyond it too,
      // so several points can end up on the edge at different heights.
      x = xL;
    }
    pts.push_back(ToPixel(x, y));
  }
  pts.push_back(ToPixel(style.right, map.Y(Y[n - 1])));
  pts.push_back(ToPixel(style.right, style.bottom));
  if (style.closeAtCorner) pts.push_back(ToPixel(xL, style.bottom));
  // Only the brush is chosen here; the outline comes from the pen the caller has selected.
  CBrush brush(fill);
  CBrush* ob = dc.SelectObject(&brush);
  dc.Polygon(pts.data(), static_cast<int>(pts.size()));
  dc.SelectObject(ob);
}

// Cuts the layer line to the section first, then narrows the style's edges to match, so that the
// vertical sides of the polygon stand at the section's ends. The style comes by value, so the
// caller's copy keeps its edges. A layer with no part in the section draws nothing.
void DrawSectionSoilLayer(CDC& dc, const SceneMap& map, SoilLayerStyle style, const SectionExtent& section,
                          const double* X, const double* Y, int n, COLORREF fill) {
  const std::vector<SurfacePoint> line = LineWithinSection(X, Y, n, section);
  if (line.empty()) return;
  std::vector<double> x, y;
  for (const SurfacePoint& p : line) x.push_back(p.first), y.push_back(p.second);
  style.left = std::max(style.left, map.X(section.left));
  style.right = std::min(style.right, map.X(section.right));
  DrawSoilLayer(dc, map, style, x.data(), y.data(), static_cast<int>(x.size()), fill);
}

void DrawSoilZone(CDC& dc, std::vector<CPoint> pts, COLORREF fill, const SoilZoneStyle& style) {
  if (pts.empty()) return;
  // Copied before the padding, since push_back may move the vector's storage. The repeated points
  // lie on the start of the polygon and add no area.
  const CPoint first = pts[0];
  while (static_cast<int>(pts.size()) < style.padTo) pts.push_back(first);
  CPen pen(PS_SOLID, style.outlineWidth, style.outline);
  CBrush brush(fill);
  const Selection selected(dc, &pen, &brush);
  dc.Polygon(pts.data(), static_cast<int>(pts.size()));
}

// Follows a line falling to the left from the toe, in device coordinates with y downwards, to
// where it leaves the picture: at the left edge or at the bottom. With the toe at (200, 100), left
// 0, bottom 200 and 45 degrees, y at the left edge is 300, below the bottom, so the corner is
// (100, 200).
CPoint ToeSlopeCorner(double x0, double y0, double left, double bottom, double angle) {
  const double tanAngle = std::tan(angle * DEGREES_TO_RADIANS);
  const double y = y0 + tanAngle * (x0 - left);
  if (!(y > bottom)) return ToPixel(left, y);
  // An angle near zero would divide by a tangent near zero; the corner is then put straight at x0.
  return ToPixel(angle >= 0.001 ? x0 - (bottom - y0) / tanAngle : x0, bottom);
}

// --- Toe -----------------------------------------------------------------------------------------

void DrawToeMarker(CDC& dc, const SceneMap& map, double x, double y, const ToeMarkerStyle& style) {
  // The radius is given in screen pixels; Unit() turns it into device coordinates.
  const double xt = map.X(x), yt = map.Y(y), r = style.radius * map.Unit();
  CPen pen(PS_SOLID, style.penWidth, kBlack);
  CBrush black(kBlack);
  const Selection selected(dc, &pen, &black);
  dc.Ellipse(ToPixel(xt - r), ToPixel(yt - r), ToPixel(xt + r), ToPixel(yt + r));
}

void DrawToePointer(CDC& dc, const SceneMap& map, double x, double y, const ToePointerStyle& style) {
  const double xt = map.X(x), yt = map.Y(y);
  const double u = map.Unit(), v = -map.Up() * map.Unit();  // v: a screen pixel downwards
  const CString caption("Toe point");
  // Inside a clipped frame the pointer and its caption turn to the first side, from the upper
  // left round, where all of them stay inside: a toe at the frame's edge keeps its label whole.
  double fx = 1, fy = 1;
  double textW = 0, textH = 0;
  if (style.caption) {
    const CSize ext = dc.GetTextExtent(caption);
    // Text extents come in device coordinates, while the offsets of the pointer are in screen
    // pixels, hence the division by u.
    textW = ext.cx / u;
    textH = ext.cy / u;
  }
  if (dc.State().clipped) {
    CRect box;
    dc.GetClipBox(&box);
    auto fits = [&](double sx, double sy) {
      auto in = [&](double right, double down) {
        const double px = xt + right * u, py = yt + down * v;
        return px >= box.left && px <= box.right && py >= box.top && py <= box.bottom;
      };
      // Text is drawn from its left end, so a mirrored caption also has to go back by its own
      // width. With captionRight 10 and a text 50 wide it starts at -60 and ends at -10.
      const double cx = sx > 0 ? style.captionRight : -style.captionRight - textW;
      const double cy = sy > 0 ? style.captionDown : -style.captionDown - textH;
      // The far end of the pointer and two opposite corners of the caption are enough, as the
      // frame is a rectangle. The corner of the caption is tested only when there is one.
      return in(-35 * sx, -35 * sy) && (!style.caption || (in(cx, cy) && in(cx + textW, cy + textH)));
    };
    const double turns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    // If no side fits, fx and fy stay 1 and the pointer comes from the upper left as in an
    // unclipped picture.
    for (const auto& t : turns)
      if (fits(t[0], t[1])) {
        fx = t[0];
        fy = t[1];
        break;
      }
  }
  auto P = [&](double right, double down) { return ToPixel(xt + fx * right * u, yt + fy * down * v); };
  if (style.caption) {
    dc.SetTextColor(kBlack);
    const double cx = fx > 0 ? style.captionRight : -style.captionRight - textW;
    const double cy = fy > 0 ? style.captionDown : -style.captionDown - textH;
    const CPoint at = ToPixel(xt + cx * u, yt + cy * v);
    dc.TextOut(at.x, at.y, caption);
  }
  dc.MoveTo(P(-35, -35));
  dc.LineTo(P(-5, -5));
  // The tip stops 3 pixels short of the toe along each axis, so the toe itself stays visible.
  Joined(dc, {P(-12, -8), P(-3, -3), P(-8, -12)}, style.headAsLines);
}

// --- Predefined points ---------------------------------------------------------------------------

namespace {

// Whether the segment from (ax, ay) to (bx, by) touches rectangle r (device pixels).
bool SegmentMeetsRect(double ax, double ay, double bx, double by, const CRect& r) {
  // Samples the segment about once per pixel along its longer axis: from (0, 0) to (10, 4) there
  // are 10 steps, each 0.4 down. At least one step keeps the division below valid for a segment of
  // no length.
  const int steps = std::max(1, static_cast<int>(std::max(std::abs(bx - ax), std::abs(by - ay))));
  for (int k = 0; k <= steps; ++k) {
    const CPoint p = ToPixel(ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps);
    if (r.PtInRect(p)) return true;
  }
  return false;
}

}  // namespace

void DrawPredefinedPoints(CDC& dc, const SceneMap& map, const double* X, const double* Y, int count, double bottom,
                          const PredefinedPointStyle& style) {
  const double u = map.Unit(), v = -map.Up() * map.Unit(), r = style.radius * u;
  CPen dotPen(PS_SOLID, style.penWidth, style.colour);
  CBrush dot(style.colour);
  // Declared before `selected`, so this pen outlives the selection that is undone at the end,
  // although it is selected later by hand.
  CPen white(PS_SOLID, 1, kWhite);
  const Selection selected(dc, &dotPen, &dot);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(kBlack);
  // Points close together (the short segments of a crest) would print their numbers over one
  // another: a number that would cover one printed before goes down a line until it is clear.
  std::vector<CRect> printed;
  for (int i = 0; i < count; ++i) {
    const double x = map.X(X[i]), y = map.Y(Y[i]);
    dc.Ellipse(ToPixel(x - r), ToPixel(y - r), ToPixel(x + r), ToPixel(y + r));
    const CString number = CString::Formatted("%d", i + 1);
    const CSize ext = dc.GetTextExtent(number);
    // One text height plus a pixel, in screen pixels, so numbers on neighbouring lines do not
    // touch.
    const double lineDown = ext.cy / u + 1;
    double down = 5;
    auto box = [&](double d) {
      // The two corners are sorted afterwards because v is negative where device y grows upwards.
      const CPoint a = ToPixel(x + 7 * u, y + d * v), b(a.x + ext.cx, ToPixel(y + (d + ext.cy / u) * v));
      return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    };
    auto covers = [&](const CRect& b) {
      for (const CRect& p : printed)
        if (b.left < p.right && p.left < b.right && b.top < p.bottom && p.top < b.bottom) return true;
      return false;
    };
    // A number stands clear of the lines drawn after it: the drop lines of the other points (a
    // riser leaning right puts the next one through it) and the ground, which near points bunched
    // on a crest runs through a number beside the point from a segment further along.
    auto crossed = [&](const CRect& b) {
      for (int j = 0; j < count; ++j) {
        // The number stands 7 pixels to the side of its own drop line, so that one is not tested.
        if (j == i) continue;
        const CPoint p = ToPixel(map.X(X[j]), map.Y(Y[j]));
        // The drop line runs between the point and the bottom, whichever is higher, so both orders
        // are covered by min and max.
        if (style.dropLines && p.x >= b.left && p.x < b.right && std::min<double>(p.y, bottom) <= b.bottom &&
            std::max<double>(p.y, bottom) >= b.top)
          return true;
      }
      for (int j = 0; j + 1 < count; ++j)
        if (SegmentMeetsRect(map.X(X[j]), map.Y(Y[j]), map.X(X[j + 1]), map.Y(Y[j + 1]), b)) return true;
      for (const std::vector<CPoint>& line : style.clearOf)
        for (size_t k = 1; k < line.size(); ++k)
          if (SegmentMeetsRect(line[k - 1].x, line[k - 1].y, line[k].x, line[k].y, b)) return true;
      return false;
    };
    // Right of the point, else left of it, a line lower each time round.
    const double rightX = x + 7 * u, leftX = x - 7 * u - ext.cx;
    auto shifted = [&](const CRect& b, double at) {
      CRect r = b;
      r.OffsetRect(ToPixel(at) - r.left, 0);
      return r;
    };
    double textX = rightX, textDown = down;
    bool placed = false;
    // Each round tries the right side before the left at one height, so a number stays as near its
    // point as it can. The limit ends the search where lines cross every place tried.
    for (int tries = 0; tries < count + 4 && !placed; ++tries) {
      const double d = down + tries * lineDown;
      for (double at : {rightX, leftX}) {
        const CRect b = shifted(box(d), at);
        if (covers(b) || crossed(b)) continue;
        textX = at, textDown = d, placed = true;
        break;
      }
    }
    // With no clear place left, crossing lines are accepted and only numbers already printed are
    // avoided, again for a limited number of lines.
    if (!placed) {
      for (int tries = 0; tries < count && covers(box(textDown)); ++tries) textDown += lineDown;
      textX = rightX;
    }
    // Recorded at its final place, since the numbers of later points are tested against it.
    printed.push_back(shifted(box(textDown), textX));
    dc.TextOut(ToPixel(textX), ToPixel(y + textDown * v), number);
  }
  // The drop lines come after all dots and numbers and would paint over them, which is why the
  // search above keeps numbers off them.
  dc.SelectObject(&white);
  for (int i = 0; style.dropLines && i < count; ++i) {
    dc.MoveTo(map.P(X[i], Y[i]));
    dc.LineTo(ToPixel(map.X(X[i]), bottom));
  }
  dc.SetTextColor(oldText);
  dc.SetBkMode(oldMode);
}

// --- Height dimension ----------------------------------------------------------------------------

void DrawHeightDimension(CDC& dc, const SceneMap& map, double x0, double y0, double top, double topStart,
                         const HeightDimensionStyle& st) {
  const double xt = map.X(x0), yt = map.Y(y0), yh = map.Y(top), xs = map.X(topStart);
  CPen pen(PS_SOLID, 1, kBlack);
  CPen* op = dc.SelectObject(&pen);
  auto line = [&](double xa, double ya, double xb, double yb) {
    dc.MoveTo(ToPixel(xa, ya));
    dc.LineTo(ToPixel(xb, yb));
  };
  auto head = [&](double ya, double yb) {
    Joined(dc, {ToPixel(xt - (st.line - 4), ya), ToPixel(xt - st.line, yb), ToPixel(xt - (st.line + 4), ya)},
           st.headsAsLines);
  };
  line(xt - st.lowerStart, yt, xt - st.extensionEnd, yt);
  line(xs, yh, xt - st.extensionEnd, yh);
  line(xt - st.line, yt, xt - st.line, yh);
  // The lower head has its wings above the toe and points down, the upper one has them below the
  // top and points up.
  head(yt - 12, yt);
  head(yh + 12, yh);
  dc.SelectObject(op);
}

double HeightLabelLeft(CDC& dc, double lineX, const CString& text, double leftEdge) {
  constexpr double kGap = 5;  // clear of the line and of the arrowheads' 4-pixel wings
  // Right of the line, the label still starts inside the picture where the line lies left of it.
  const double left = lineX - kGap - dc.GetTextExtent(text).cx;
  // For a line at 100 and a text 60 wide the label starts at 35. If the left edge is at 40 that
  // would be cut off, so it moves to 105, right of the line.
  return left >= leftEdge ? left : std::max(lineX + kGap, leftEdge);
}

void DrawHeightLabel(CDC& dc, double lineX, double top, const CString& text, double leftEdge) {
  dc.TextOut(ToPixel(HeightLabelLeft(dc, lineX, text, leftEdge)), ToPixel(top), text);
}

// --- Axes at the toe -----------------------------------------------------------------------------

void DrawToeAxes(CDC& dc, const SceneMap& map, double x0, double y0, const ToeAxesStyle& st) {
  const double xt = map.X(x0), yt = map.Y(y0);
  auto run = [&](const CPoint (&p)[3]) { Joined(dc, p, st.asLines); };
  CPen thick(PS_SOLID, 3, kBlack);
  CPen thin(PS_SOLID, 1, kBlack);
  CPen* old = dc.SelectObject(&thick);
  run({ToPixel(xt, yt - 50), ToPixel(xt, yt), ToPixel(xt + 50, yt)});
  dc.SelectObject(&thin);
  run({ToPixel(xt - 3, yt - 41), ToPixel(xt, yt - 50), ToPixel(xt + 3, yt - 41)});
  run({ToPixel(xt + 41, yt + 3), ToPixel(xt + 50, yt), ToPixel(xt + 41, yt - 3)});
  dc.SelectObject(old);
  dc.SetTextColor(kBlack);
  // The background colour shows behind the letter only if the caller's background mode is OPAQUE,
  // as the mode is not set before this text.
  dc.SetBkColor(st.yBack);
  dc.TextOut(ToPixel(xt - 12), ToPixel(yt - 56), CString("Y"));
  if (st.transparentX) {
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(ToPixel(xt + 36), ToPixel(yt + 4), CString("X"));
    dc.SetBkMode(OPAQUE);
  } else {
    DrawToeAxisCaption(dc, map, x0, y0, st.xBack);
  }
}

// Prints the X at the place DrawToeAxes gives it, on an opaque background that covers what was
// drawn there. Being separate, it can be repeated after later drawing; the background mode is put
// back, the colours are not.
void DrawToeAxisCaption(CDC& dc, const SceneMap& map, double x0, double y0, COLORREF back) {
  const int mode = dc.SetBkMode(OPAQUE);
  dc.SetTextColor(kBlack);
  dc.SetBkColor(back);
  dc.TextOut(ToPixel(map.X(x0) + 36), ToPixel(map.Y(y0) + 4), CString("X"));
  dc.SetBkMode(mode);
}

// --- Soil legend ---------------------------------------------------------------------------------

void DrawSoilLegend(CDC& dc, const COmvikApp& app, double textX, double left, double right,
                    const SoilLegendRow (&rows)[3]) {
  // The order must match the soil indices, since row k takes its colour from soil k.
  static const char* const kNames[3] = {"Reinforced soil", "Retained soil", "Foundation soil"};
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlack);
  CPen outline(PS_SOLID, 1, RGB(192, 192, 192));
  CPen* op = dc.SelectObject(&outline);
  CBrush* ob = nullptr;
  for (int k = 0; k < 3; ++k) {
    dc.TextOut(ToPixel(textX), ToPixel(rows[k].textY), CString(kNames[k]));
    CBrush fill(SoilColour(app, k));
    CBrush* was = dc.SelectObject(&fill);
    // Keeps the caller's brush from the first round. Each fill is destroyed at the end of its
    // round, so that brush must be selected again before then.
    if (!ob) ob = was;
    dc.Rectangle(ToPixel(left), ToPixel(rows[k].top), ToPixel(right), ToPixel(rows[k].bottom));
    dc.SelectObject(ob);
  }
  dc.SelectObject(op);
}

void DrawSoilLegendOnPanel(CDC& dc, const COmvikApp& app, double textX, double left, double right,
                           const SoilLegendRow (&rows)[3], COLORREF panel) {
  constexpr double kMargin = 6;
  CBrush fill(panel);
  CPen edge(PS_SOLID, 1, RGB(192, 192, 192));
  CBrush* ob = dc.SelectObject(&fill);
  CPen* op = dc.SelectObject(&edge);
  // The panel spans from the text to the right end of the colour boxes and from the first row to
  // the last, so the rows must be given from top to bottom.
  dc.Rectangle(ToPixel(textX - kMargin), ToPixel(rows[0].top - kMargin), ToPixel(right + kMargin),
               ToPixel(rows[2].bottom + kMargin));
  dc.SelectObject(ob);
  dc.SelectObject(op);
  // Last, so that the legend lies on the panel.
  DrawSoilLegend(dc, app, textX, left, right, rows);
}

// --- Scale bar -----------------------------------------------------------------------------------

void DrawScaleBar(CDC& dc, double left, double top, double width, double s, double rise, double lengthFactor,
                  bool english, const ScaleBarStyle& st) {
  const int hi = ToPixel(rise);
  int length = 3, ticks = 1;
  // The bar's length grows with the rise, and ticks is length / 10 + 1, to count the zero: a rise
  // of 35 gives a bar of 50 with ticks at 0, 10 and so on to 50.
  if (hi >= 200) length = 500, ticks = 51;
  else if (hi >= 100) length = 200, ticks = 21;
  else if (hi >= 50) length = 100, ticks = 11;
  else if (hi >= 30) length = 50, ticks = 6;
  else if (hi >= 20) length = 30, ticks = 4;
  else if (hi >= 10) length = 20, ticks = 3;
  else if (hi >= 1) length = 10, ticks = 2;
  int step = 10;
  const double x = left + 10;
  double yb = top + 30 + length * s / lengthFactor;
  // A bar whose lower end would pass 0.6 of the width is cut to 5 units with ticks at 0 and 5.
  // With top 10, s 4, factor 1 and length 100 the end is at 440; for a width of 600 the limit is
  // 360, so it becomes 60.
  if (yb > 0.6 * width) {
    length = 5, ticks = 2, step = 5;
    yb = top + 30 + length * s / lengthFactor;
  }
  const double bx = x + st.right, by = yb + st.down;
  CPen thick(PS_SOLID, 3, kBlack);
  CPen thin(PS_SOLID, 1, kBlack);
  CPen* old = dc.SelectObject(&thick);
  dc.MoveTo(ToPixel(bx, by));
  dc.LineTo(ToPixel(bx, top + (30 + st.down)));
  dc.SelectObject(&thin);
  dc.SetTextColor(kBlack);
  for (int k = 0; k < ticks; ++k) {
    const int v = k * step;
    // Both forms give the same height on paper, but floating point can round them differently and
    // so move a tick by a pixel. Ticks count upwards from zero at the lower end.
    const double yv = st.divideFirst ? by - v / lengthFactor * s : by - v * s / lengthFactor;
    dc.MoveTo(ToPixel(x + (st.right - 5), yv));
    dc.LineTo(ToPixel(x + (st.right + 5), yv));
    dc.TextOut(ToPixel(x + (st.right + 6)), ToPixel(yv - 5), CString::Formatted("%d", v));
  }
  dc.TextOut(ToPixel(x + (st.right - 5)), ToPixel(top + (5 + st.down)),
             CString(english ? "SCALE [ft.]" : "SCALE [m.]"));
  dc.SelectObject(old);
}
