/*
 * Paints the layers of the three-part wedge picture onto a device context: trial wedges, the two
 * search zones, the exclusion zone, text notes and the simplified slope. The wedge and zone
 * painters read a ThreePartOverlay with points in model coordinates and turn them into pixels
 * through its mapping; ground intersections come from the overlay's hit callback. The functions
 * keep no state between calls, so what ends up on top depends on the order in which the caller
 * runs them.
 */
#include "search/ThreePartDomainPicture.h"

#include "app/ExclusionZone.h"
#include "app/OmvikApp.h"
#include "ui/SceneReinforcement.h"
#include "ui/SimplifiedSlopePicture.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kCyan = RGB(0, 255, 255);

// Outlined with the pen and filled with the brush selected at the time, so callers choose both
// first.
void Ring(CDC& dc, CPoint c, int radius) { dc.Ellipse(c.x - radius, c.y - radius, c.x + radius, c.y + radius); }

// The caller owns the font and must select the returned one again before its own goes out of
// scope.
CFont* SelectLargeFont(CDC& dc, CFont& font) {
  font.CreatePointFont(120, L"MS Sans Serif");
  return dc.SelectObject(&font);
}

}  // namespace

// Returns true only if at least one point was ringed in red; with the wedges switched off or a
// zone empty it returns false.
bool DrawThreePartWedges(CDC& dc, const COmvikApp& app, const ThreePartOverlay& o) {
  if (!o.showAllWedges) return false;
  CPen wedge(PS_SOLID, 1, RGB(86, 86, 86));
  CPen red(PS_SOLID, o.redWidth, RGB(255, 0, 0));
  CBrush fill(o.redFill);
  CPen* oldPen = dc.SelectObject(&wedge);
  CBrush* oldBrush = dc.SelectObject(&fill);
  const bool zoneUsed = app.m_exclusionZone3PUsed == 1;
  // With the exclusion zone off, every segment passes untested. The last argument is 0 for the
  // link between the zones, 1 for left rays and 2 for right rays.
  auto avoids = [&](const ZonePoint& a, double x2, double y2, int kind) {
    return !zoneUsed || SegmentAvoidsExclusionZone3P(app, a.x, a.y, x2, y2, kind);
  };
  const DomainMapping& m = o.map;
  for (const ZonePoint& l : o.left) {
    for (const ZonePoint& r : o.right) {
      // The pen moves before the test, so a refused link leaves no line and the next one starts at
      // its own point.
      dc.MoveTo(m.P(l.x, l.y));
      if (avoids(l, r.x, r.y, 0)) dc.LineTo(m.P(r.x, r.y));
    }
  }
  bool ringed = false;
  // A side exists only for a pair of points: one zone without a point gives no wedge at all.
  if (o.left.empty() || o.right.empty()) {
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    return false;
  }
  // Casts one ray per point and angle: 6 points with 4 angles give 24 rays. The ring test does not
  // depend on the ray being drawn, and the wedge pen must come back after a ring or the following
  // rays would be red.
  auto fan = [&](const std::vector<ZonePoint>& points, const std::vector<double>& angles, int kind) {
    for (const ZonePoint& p : points) {
      for (double a : angles) {
        const RayHit h = o.hit(p.x, p.y, a);
        dc.MoveTo(m.P(p.x, p.y));
        if (h.found && avoids(p, h.x, h.y, kind)) dc.LineTo(m.P(h.x, h.y));
        if (Above(p.y, h)) {
          dc.SelectObject(&red);
          Ring(dc, m.P(p.x, p.y), 5);
          dc.SelectObject(&wedge);
          ringed = true;
        }
      }
    }
  };
  fan(o.right, o.rightZeta, 2);
  fan(o.left, o.leftDirections, 1);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  return ringed;
}

void DrawThreePartZones(CDC& dc, const ThreePartOverlay& o) {
  CPen black(PS_SOLID, 1, kBlack);
  CPen cyan(PS_SOLID, 1, kCyan);
  CBrush cyanFill(kCyan);
  CPen* oldPen = dc.SelectObject(&black);
  CBrush* oldBrush = dc.SelectObject(&cyanFill);
  const DomainMapping& m = o.map;
  struct Zone {
    ZonePoint start, end;
    int columns, rows;
    const std::vector<ZonePoint>& points;
  };
  const Zone zones[2] = {{o.leftStart, o.leftEnd, o.leftColumns, o.leftRows, o.left},
                         {o.rightStart, o.rightEnd, o.rightColumns, o.rightRows, o.right}};
  for (const Zone& z : zones) {
    dc.SelectObject(&black);
    const double xs = m.X(z.start.x), ys = m.Y(z.start.y), xe = m.X(z.end.x), ye = m.Y(z.end.y);
    if (o.mesh) {
      dc.MoveTo(DomainPx(xs), DomainPx(ys));
      dc.LineTo(DomainPx(xe), DomainPx(ys));
      dc.LineTo(DomainPx(xe), DomainPx(ye));
      dc.LineTo(DomainPx(xs), DomainPx(ye));
      dc.LineTo(DomainPx(xs), DomainPx(ys));
      // A single column would divide by zero, so it takes the full width. With 5 columns from
      // pixel 100 to 180 the step is 20, and the loop below draws the inner lines at 120, 140 and
      // 160; the rectangle already supplies the outer two.
      const double h = z.columns == 1 ? xe - xs : (xe - xs) / (z.columns - 1);
      const double v = z.rows == 1 ? ye - ys : (ye - ys) / (z.rows - 1);
      for (int r = 1; r <= z.rows - 2; ++r) {
        dc.MoveTo(DomainPx(xs), DomainPx(ys + r * v));
        dc.LineTo(DomainPx(xe), DomainPx(ys + r * v));
      }
      for (int c = 1; c <= z.columns - 2; ++c) {
        dc.MoveTo(DomainPx(xs + c * h), DomainPx(ys));
        dc.LineTo(DomainPx(xs + c * h), DomainPx(ye));
      }
      dc.SelectObject(&cyan);
      Ring(dc, m.P(z.start.x, z.start.y), 3);
      if (z.columns != 1 && z.rows != 1) Ring(dc, m.P(z.end.x, z.end.y), 3);
    } else {
      dc.MoveTo(DomainPx(xs), DomainPx(ys));
      dc.LineTo(DomainPx(xe), DomainPx(ye));
      dc.SelectObject(&cyan);
      if (o.markEveryLinePoint) {
        for (const ZonePoint& p : z.points) Ring(dc, m.P(p.x, p.y), 3);
      } else {
        Ring(dc, m.P(z.start.x, z.start.y), 3);
        if (z.points.size() > 1) Ring(dc, m.P(z.end.x, z.end.y), 3);
      }
    }
  }
  if (o.selectedCorner >= 1 && o.selectedCorner <= 4) {
    // The order must match the selectedCorner numbering: 3 reads index 2, the right start.
    const ZonePoint corners[4] = {o.leftStart, o.leftEnd, o.rightStart, o.rightEnd};
    const ZonePoint& c = corners[o.selectedCorner - 1];
    CPen yellow(PS_SOLID, 1, RGB(255, 255, 0));
    CBrush green(RGB(0, 255, 0));
    dc.SelectObject(&yellow);
    dc.SelectObject(&green);
    Ring(dc, m.P(c.x, c.y), 3);
  }
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

// Two black passes, shifted by a pixel, go under the red text to give it a dark edge. For a width
// of 800, a height of 600 and atHeight 0.5, red starts at (280, 300) and black at (281, 299) and
// (280, 299). A font passed as keepFont stays selected on return.
void DrawRedPointNote(CDC& dc, double width, double height, double atHeight, const char* note, CFont* keepFont) {
  CFont font;
  CFont* old = keepFont ? dc.SelectObject(keepFont) : SelectLargeFont(dc, font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlack);
  dc.TextOut(DomainPx(0.35 * width + 1), DomainPx(atHeight * height - 1), note);
  dc.TextOut(DomainPx(0.35 * width), DomainPx(atHeight * height - 1), note);
  dc.SetTextColor(RGB(255, 0, 0));
  dc.TextOut(DomainPx(0.35 * width), DomainPx(atHeight * height), note);
  if (!keepFont) dc.SelectObject(old);
}

void DrawExclusionZone3P(CDC& dc, const DomainMapping& map, const COmvikApp& app) {
  if (app.m_exclusionZone3PUsed != 1) return;
  DrawExclusionZoneShape(dc, SceneMapOf<DomainMapping>(map), app.m_exclusionZone3PX, app.m_exclusionZone3PY,
                         ExclusionZoneStyle());
}

void DrawFacingNote(CDC& dc, const COmvikApp& app, double width, double height, double left, double bottom) {
  if (app.m_facingOn != 1) return;
  CPen black(PS_SOLID, 1, kBlack);
  CPen* oldPen = dc.SelectObject(&black);
  CFont font;
  CFont* oldFont = SelectLargeFont(dc, font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(156, 0, 0));
  // Here left and bottom are fractions of the size: width 1000 with left 0.1 puts the text at x =
  // 110.
  dc.TextOut(DomainPx(width * left + 10), DomainPx(height * bottom - 25),
             "Facing effects are ignored in 3-part analysis.");
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
}

void DrawThreePartSimpleSlope(CDC& dc, SimplifiedSlopePicture& picture, bool gridlines, double left, double top,
                              double right, double bottom) {
  // Later layers cover earlier ones, so the grid has to follow the ground and precede the loads,
  // reinforcement and axes.
  picture.DrawGround();
  if (gridlines) DrawDomainGrid(dc, left, top, right, bottom, 15, false);
  picture.DrawLoads();
  picture.DrawReinforcementLayers();
  picture.DrawAxes();
}
