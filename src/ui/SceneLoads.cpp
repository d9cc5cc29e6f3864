/*
 * Turns surcharge and strip loads into pen strokes on a device context, working in device units
 * throughout. A caller first derives one length factor from the three loads, then passes it to the
 * zone drawing, which sets out a row of arrows and asks the zone for the ground height under each.
 * Surcharges and strips share one arrowhead helper that draws with the selected pen, so the
 * routine above it must select the pen first and put the old one back.
 */
#include "ui/SceneLoads.h"

#include <algorithm>

const char* const kStripLoadCaption = "Strip load";

namespace {

// A three-point arrowhead with its tip on (x, y): `half` units either side, `height` units up.
void ArrowHead(CDC& dc, const SceneMap& map, ArrowHeadPath path, double x, double y, double half, double height) {
  const double u = map.Unit();
  const CPoint left = ToPixel(x - half * u, y + map.Up() * height * u);
  const CPoint tip = ToPixel(x, y);
  const CPoint right = ToPixel(x + half * u, y + map.Up() * height * u);
  if (path == ArrowHeadPath::Polyline) {
    const CPoint pts[3] = {left, tip, right};
    dc.Polyline(pts, 3);
  } else {
    dc.MoveTo(left);
    dc.LineTo(tip);
    dc.LineTo(right);
  }
}

}  // namespace

double SurchargeArrowFactor(const double loads[3], double longest) {
  // One factor serves all three zones, so arrow lengths compare between them: loads 10, 20 and 5
  // with `longest` 50 give 2.5 and arrows of 25, 50 and 12.5. The 0.001 floor also avoids dividing
  // by zero.
  const double qMax = std::max({loads[0], loads[1], loads[2]});
  return qMax < 0.001 ? 0.0 : longest / qMax;
}

void DrawSurchargeArrow(CDC& dc, const SceneMap& map, ArrowHeadPath head, double x, double groundY, double length,
                        double inclination) {
  dc.MoveTo(ToPixel(x, groundY));
  dc.LineTo(ToPixel(x + length * std::sin(inclination), groundY + map.Up() * length * std::cos(inclination)));
  ArrowHead(dc, map, head, x, groundY, 5, 10);
}

bool DrawSurchargeZone(CDC& dc, const SceneMap& map, const SurchargeStyle& style, int z, const SurchargeZone& zone,
                       double factor) {
  // The negated comparisons also turn away NaN. False is kept for a missing load or spacing; a
  // loaded zone with no width still returns true.
  if (!(zone.load > 0.001) || !(zone.spacing > 0.0)) return false;
  if (!(zone.end > zone.start) || !std::isfinite(zone.start)) return true;
  long long first = 0;
  if (zone.start < style.leftLimit) {
    // With a start of -1000, a left limit of 0 and a spacing of 30, 34 arrows are skipped and
    // stepping from the start puts the first at 20. The 1e18 bound keeps the cast within long
    // long.
    const double skipped = std::ceil((style.leftLimit - zone.start) / zone.spacing);
    if (!(skipped < 1e18)) return true;
    first = static_cast<long long>(skipped);
  }
  CPen pen(PS_SOLID, style.penWidth, style.pens[z]);
  CPen* old = dc.SelectObject(&pen);
  const double length = zone.load * factor;
  double x = zone.start;
  for (long long j = first; j <= style.lastArrow; ++j) {
    if (style.steps == ArrowSteps::FromStart)
      x = zone.start + static_cast<double>(j) * zone.spacing;
    else if (j > first)
      x += zone.spacing;
    // The end is exclusive, so an arrow falling on a boundary shared by two zones is left to the
    // next one.
    if (!(x < zone.end)) break;
    if (style.end == ArrowRowEnd::PastRightLimit && x > style.rightLimit) break;
    if (style.end == ArrowRowEnd::AtRightEdge && !(x < style.rightLimit)) break;
    DrawSurchargeArrow(dc, map, style.head, x, zone.groundY(j, x), length, zone.inclination);
  }
  dc.SelectObject(old);
  return true;
}

void DrawSimplifiedSurcharges(CDC& dc, const SceneMap& map, const SurchargeStyle& style, const double loads[3],
                              double factor, double spacing, const SimplifiedLoadZones& zones) {
  const double starts[3] = {zones.crestX, zones.backslopeX, zones.topX};
  const double ends[3] = {zones.backslopeX, zones.topX, zones.rightX};
  const double up = map.Up();
  for (int z = 0; z < 3; ++z) {
    SurchargeZone zone;
    zone.load = loads[z];
    zone.start = starts[z];
    zone.end = ends[z];
    zone.spacing = spacing;
    if (z == 0) zone.groundY = [&](long long, double) { return zones.crestY; };
    if (z == 1)
      zone.groundY = [&](long long j, double) {
        // Height follows the arrow index, not x: arrow 3 at spacing 20 on a width of 120 rising 40
        // stands 20 above the crest.
        return zones.crestY + up * (static_cast<double>(j) * spacing / zones.backslopeWidth * zones.rise);
      };
    if (z == 2) zone.groundY = [&](long long, double) { return zones.crestY + up * zones.rise; };
    DrawSurchargeZone(dc, map, style, z, zone, factor);
  }
}

void DrawStripLoad(CDC& dc, const SceneMap& map, const StripStyle& style, int k, double centre, double groundY,
                   double halfWidth) {
  CPen bar(PS_SOLID, style.barWidth, style.bars[k]);
  CPen head(PS_SOLID, style.headWidth, style.head);
  CPen* old = dc.SelectObject(&bar);
  dc.MoveTo(ToPixel(centre - halfWidth, groundY));
  dc.LineTo(ToPixel(centre + halfWidth, groundY));
  const double u = map.Unit();
  dc.MoveTo(ToPixel(centre, groundY + map.Up() * 3 * u));
  dc.LineTo(ToPixel(centre, groundY + map.Up() * 50 * u));
  // The returned bar pen is dropped on purpose, since `old` must keep the caller's pen for the
  // restore.
  dc.SelectObject(&head);
  ArrowHead(dc, map, style.headPath, centre, groundY, 4, 13);
  dc.SelectObject(old);
}

CPoint StripCaptionAt(const StripCaptionPlace& place, double width, double height) {
  // The anchor is added unscaled: with the default place, an 800 by 600 area gives (320, 6).
  return ToPixel(place.anchor + place.x * width, place.y * height);
}

void DrawStripCaption(CDC& dc, const StripCaptionPlace& place, double width, double height) {
  const CPoint at = StripCaptionAt(place, width, height);
  dc.TextOut(at.x, at.y, kStripLoadCaption);
}

StripStyle StripPens(const COLORREF bars[3], COLORREF head) {
  StripStyle style;
  std::copy(bars, bars + 3, style.bars);
  style.head = head;
  return style;
}
