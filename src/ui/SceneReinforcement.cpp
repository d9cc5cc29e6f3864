/*
 * Turns the project's reinforcement layers into plain line records and strokes them, and paints an
 * exclusion zone as a hatched polygon. The two builders copy and bound the project data;
 * DrawReinforcementLines then maps the lines, chooses pens, clips and draws as a ReinfLineStyle
 * tells it. DrawTickedReinfLines is a preset over that same loop and adds its ticks through the
 * afterLine hook.
 */
#include "ui/SceneReinforcement.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/ExclusionZone.h"
#include "app/OmvikApp.h"

// A negative count gives no lines and one above 100 is cut to 100, so both arrays need an entry
// for each layer up to that bound.
std::vector<ReinfLine> LayoutReinfLines(const COmvikApp& app, int count, const double* fronts,
                                        const double* lengths) {
  std::vector<ReinfLine> lines(std::clamp(count, 0, 100));
  for (size_t i = 0; i < lines.size(); ++i)
    lines[i] = {fronts[i], app.m_reinfElevation[i], lengths[i], app.m_reinfTypeIndex[i]};
  return lines;
}

std::vector<ReinfLine> BelowToeReinfLines(const COmvikApp& app) {
  std::vector<ReinfLine> lines;
  if (app.m_hasLayersBelowToe != 1 || app.m_reinforcementChoice == REINF_NONE) return lines;
  lines.resize(std::clamp(app.m_numBelowToeLayers, 0, 10));
  // Depths of either sign land below the toe: 1.5 and -1.5 both give elevation -1.5. Types count
  // from 1 here and from 0 in ReinfLine, so 1 becomes 0, and 0 becomes -1, outside the five pens.
  for (size_t j = 0; j < lines.size(); ++j)
    lines[j] = {app.m_belowToeFrontX[j], -std::fabs(app.m_belowToeDepth[j]), app.m_belowToeLength[j],
                app.m_belowToeType[j] - 1};
  return lines;
}

ReinfLineStyle ReinfLineStyle::Of(const COmvikApp& app, int width, ReinfRun run, double scale) {
  ReinfLineStyle s;
  for (int t = 0; t < 5; ++t) {
    const COLORREF c = app.m_reinforcementColour[t];
    s.typeColour[t] = RGB(app.GetColorComponent(1, c), app.GetColorComponent(2, c), app.GetColorComponent(3, c));
  }
  s.width = width;
  s.run = run;
  s.scale = scale;
  return s;
}

int ReinfPenWidthFor(int count) { return count < 5 ? 3 : (count < 15 ? 2 : 1); }

int DrawReinforcementLines(CDC& dc, const SceneMap& map, const std::vector<ReinfLine>& lines,
                           const ReinfLineStyle& style, double* fronts, double* rears) {
  CPen typePen[5];
  for (int t = 0; t < 5; ++t) typePen[t].CreatePen(PS_SOLID, style.width, style.typeColour[t]);
  CPen stub(PS_SOLID, style.stubWidth, style.stubColour);
  CPen other(PS_SOLID, style.width, style.otherColour);
  CPen* before = nullptr;
  bool selected = false;
  int last = -1;
  // Remembers just the first pen displaced, which is the caller's. Later selections displace pens
  // local to this function, and restoring one of those would leave a destroyed pen in the context.
  auto select = [&](CPen* pen) {
    CPen* was = dc.SelectObject(pen);
    if (!selected) before = was;
    selected = true;
  };
  const double s = style.scale;
  for (size_t i = 0; i < lines.size(); ++i) {
    const ReinfLine& l = lines[i];
    double run = l.length * s;
    // Written as a negation so that an undefined length also counts as a stub. At 20 pixels per
    // metre the stub's run is -2 pixels.
    if (style.stubs && !(run > 0.1)) {
      select(&stub);
      last = -1;
      run = -0.1 * s;
    } else if (style.typePens) {
      int t = l.type;
      // Type 7 becomes 4 and -1 becomes 0. Under KeepPen an outside type matches neither branch
      // below, so the pen and `last` stay those of the line before.
      if (style.otherType == ReinfOtherType::NearestType) t = std::clamp(t, 0, 4);
      if (t >= 0 && t < 5) {
        select(&typePen[t]);
        last = t;
      } else if (style.otherType == ReinfOtherType::OwnColour) {
        select(&other);
        last = -1;
      }
    }
    const double yd = map.Y(l.elevation);
    const int y = ToPixel(yd);
    double x1 = 0, x2 = 0;
    switch (style.run) {
      case ReinfRun::MappedEnd:
        x1 = map.X(l.front);
        x2 = map.X(l.front + l.length);
        break;
      case ReinfRun::FromFront:
        x1 = map.X(l.front);
        x2 = x1 + run;
        break;
      case ReinfRun::FromOrigin: {
        const double f = l.front * s, r = f + run;
        if (fronts) fronts[i] = f;
        if (rears) rears[i] = r;
        const double x0 = map.X(0.0);
        x1 = x0 + f;
        x2 = x0 + r;
        break;
      }
    }
    CPoint a(ToPixel(x1), y), b(ToPixel(x2), y);
    // A line clipped away gets no afterLine call, though its pen has been selected and counts for
    // the return value.
    if (style.clip && !style.clip(a, b)) continue;
    dc.MoveTo(a);
    dc.LineTo(b);
    if (style.afterLine) style.afterLine(i, x2, yd);
  }
  if (selected && !style.keepLastPen) dc.SelectObject(before);
  return last;
}

// Fronts pass through unchanged as pixels while lengths are metres: front 120 and length 4 at 10
// pixels per metre end at 160.
void DrawTickedReinfLines(CDC& dc, const COmvikApp& app, const PixelFronts& map, const std::vector<ReinfLine>& lines,
                          int width, bool stubs, COLORREF stubColour, const std::function<bool(size_t i)>& pulledOut) {
  ReinfLineStyle style = ReinfLineStyle::Of(app, width, ReinfRun::FromFront, map.s);
  style.otherType = ReinfOtherType::OwnColour;
  style.stubs = stubs;
  style.stubWidth = width;
  style.stubColour = stubColour;
  style.afterLine = [&](size_t i, double x, double y) {
    if (!pulledOut(i)) return;
    dc.MoveTo(ToPixel(x), ToPixel(y - 3));
    dc.LineTo(ToPixel(x), ToPixel(y + 2));
  };
  DrawReinforcementLines(dc, SceneMapOf<PixelFronts>(map), lines, style);
}

void DrawExclusionZoneShape(CDC& dc, const SceneMap& map, const double* x, const double* y,
                            const ExclusionZoneStyle& style) {
  CPoint pts[EXCLUSION_ZONE_MAX_POINTS];
  for (int k = 0; k < EXCLUSION_ZONE_MAX_POINTS; ++k) pts[k] = map.P(x[k], y[k]);
  CPen pen(PS_SOLID, style.outlineWidth, RGB(0, 0, 0));
  CBrush hatch(style.hatch, style.colour);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  CBrush* oldBrush = dc.SelectObject(&hatch);
  CPen* oldPen = dc.SelectObject(&pen);
  if (style.frame) {
    // A side lying along the frame's edge would print as a rule of the drawing's own: the zone is
    // filled without an outline and then outlined by its other sides.
    const FrameClip clip(dc, *style.frame);
    CPen none(PS_NULL, 0, RGB(0, 0, 0));
    dc.SelectObject(&none);
    dc.Polygon(pts, EXCLUSION_ZONE_MAX_POINTS);
    dc.SelectObject(&pen);
    const CRect f = *style.frame;
    // A side is dropped when both ends lie within the slack of the same edge, or beyond it: with
    // the left edge at 100 and a 2-pixel outline, ends at 101 and 102 are dropped, 101 and 103
    // kept.
    const int slack = std::max(style.outlineWidth, 1);
    const int left = std::min(f.left, f.right), right = std::max(f.left, f.right);
    const int low = std::min(f.top, f.bottom), high = std::max(f.top, f.bottom);
    auto onEdge = [&](CPoint a, CPoint b) {
      return (a.x <= left + slack && b.x <= left + slack) || (a.x >= right - slack && b.x >= right - slack) ||
             (a.y <= low + slack && b.y <= low + slack) || (a.y >= high - slack && b.y >= high - slack);
    };
    // The modulo joins the last slot to the first; a slot that repeats its neighbour gives no
    // side.
    for (int k = 0; k < EXCLUSION_ZONE_MAX_POINTS; ++k) {
      const CPoint a = pts[k], b = pts[(k + 1) % EXCLUSION_ZONE_MAX_POINTS];
      if (a == b || onEdge(a, b)) continue;
      dc.MoveTo(a);
      dc.LineTo(b);
    }
  } else {
    dc.Polygon(pts, EXCLUSION_ZONE_MAX_POINTS);
  }
  if (style.legendMark) dc.Polygon(style.legendMark, style.legendMarkPoints);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  if (style.restoreBkMode) dc.SetBkMode(oldMode);
}
