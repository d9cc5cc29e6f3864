/*
 * Computes the paths of a figure's water levels and tension crack in device units and strokes or
 * hatches them. A WaterScene picks the levels, WaterLinePaths builds a path per line and
 * DrawWaterLines strokes them; for the crack, DrawTensionCrack asks a function of the caller's for
 * the path at a given depth, which GeneralCrackPath or SimplifiedCrackPath can supply. WaterLevel
 * and WaterScene hold pointers to arrays owned elsewhere, which must outlive them.
 */
#include "ui/SceneWater.h"

#include <algorithm>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);

// The size is tied to the bound of 20 in WaterLinePaths and the 0..19 clamp in PiezometricColour:
// DrawWaterLines indexes this table with the path number and no check of its own.
const COLORREF kPiezoColours[20] = {RGB(0, 0, 255),   RGB(0, 0, 200),   RGB(0, 0, 150),    RGB(0, 0, 100),
                                    RGB(0, 0, 50),    RGB(0, 50, 0),    RGB(0, 100, 0),    RGB(0, 150, 0),
                                    RGB(0, 200, 0),   RGB(50, 155, 50), RGB(155, 50, 155), RGB(200, 0, 200),
                                    RGB(150, 0, 150), RGB(100, 0, 100), RGB(50, 0, 50),    RGB(50, 0, 0),
                                    RGB(100, 0, 0),   RGB(150, 0, 0),   RGB(200, 0, 0),    RGB(255, 0, 0)};

void StrokeWith(CDC& dc, const std::vector<DevicePoint>& pts, int style, int width, COLORREF colour,
                PathStroke stroke, const ClippedPath& clipped) {
  if (pts.size() < 2) return;
  CPen pen(style, width, colour);
  CPen* old = dc.SelectObject(&pen);
  if (clipped)
    clipped(Pixels(pts));
  else
    StrokePath(dc, pts, stroke);
  dc.SelectObject(old);
}

}  // namespace

std::vector<CPoint> Pixels(const std::vector<DevicePoint>& pts) {
  std::vector<CPoint> out;
  out.reserve(pts.size());
  for (const DevicePoint& p : pts) out.push_back(ToPixel(p.x, p.y));
  return out;
}

void StrokePath(CDC& dc, const std::vector<DevicePoint>& pts, PathStroke stroke) {
  if (pts.empty()) return;
  if (stroke == PathStroke::Polyline) {
    const std::vector<CPoint> px = Pixels(pts);
    dc.Polyline(px.data(), static_cast<int>(px.size()));
    return;
  }
  dc.MoveTo(ToPixel(pts[0].x), ToPixel(pts[0].y));
  for (size_t i = 1; i < pts.size(); ++i) dc.LineTo(ToPixel(pts[i].x), ToPixel(pts[i].y));
}

// --- Water ---------------------------------------------------------------------------------------

WaterEdges WithinSection(const SceneMap& map, WaterEdges edges, const SectionExtent& section) {
  // The edges can only move inwards: with edges at 50 and 750, a section mapped to 80..900 gives
  // 80 and 750.
  edges.left = std::max(edges.left, map.X(section.left));
  edges.right = std::min(edges.right, map.X(section.right));
  return edges;
}

std::vector<DevicePoint> WaterLevelPath(const SceneMap& map, const WaterLevel& level, const WaterEdges& edges) {
  std::vector<DevicePoint> pts;
  const int n = std::max(level.count, 0);
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    x[i] = map.X(level.x[i]);
    y[i] = map.Y(level.y[i]);
  }
  for (const auto& [px, py] : LevelLineAcross(x.data(), y.data(), n, edges.left, edges.right)) pts.push_back({px, py});
  return pts;
}

// Takes the highest and lowest rows the path reaches over the widened label, y growing downwards.
// For a path between rows 100 and 104, a label at top 95 with height 10 and margin 2 overlaps it;
// the choices are 100 - 2 - 10 = 88 above and 104 + 2 = 106 below, and 88 is nearer. A tie goes
// above.
double LabelTopClearOfPath(const std::vector<DevicePoint>& path, double left, double right, double top, double height,
                           double margin) {
  const double l = left - margin, r = right + margin;
  double low = 0, high = 0;
  bool any = false;
  auto take = [&](double y) {
    low = any ? std::min(low, y) : y;
    high = any ? std::max(high, y) : y;
    any = true;
  };
  for (size_t i = 1; i < path.size(); ++i) {
    DevicePoint a = path[i - 1], b = path[i];
    // Ordered by x so that the overlap with the label can be cut out below, whichever way the path
    // runs.
    if (a.x > b.x) std::swap(a, b);
    if (b.x < l || a.x > r) continue;
    auto yAt = [&](double x) { return b.x - a.x < 1e-9 ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
    // A vertical segment has no single y at its x, so both its ends count.
    if (b.x - a.x < 1e-9) {
      take(a.y);
      take(b.y);
    } else {
      take(yAt(std::max(a.x, l)));
      take(yAt(std::min(b.x, r)));
    }
  }
  if (!any || high + margin <= top || low - margin >= top + height) return top;
  const double above = low - margin - height, below = high + margin;
  return top - above <= below - top ? above : below;
}

void DrawWaterHatch(CDC& dc, const SceneMap& map, const WaterLevel& level, const WaterEdges& edges,
                    const WaterHatchStyle& style) {
  std::vector<DevicePoint> pts = WaterLevelPath(map, level, edges);
  if (pts.empty()) return;
  dc.SetBkMode(TRANSPARENT);
  // A copy, since the push_backs below may move the vector's storage. The count is taken before
  // the corners are added, so that the outline stops at the level's last point.
  const DevicePoint first = pts.front();
  const size_t levelPoints = pts.size();
  pts.push_back({edges.right, edges.bottom});
  pts.push_back({edges.left, edges.bottom});
  // Twelve level points make 14 with the corners and 15 with either extra closing; a padTo of 20
  // then adds five copies of the first point.
  if (style.closing == HatchClosing::CornerTwice) pts.push_back({edges.left, edges.bottom});
  if (style.closing == HatchClosing::BackToFirstPoint) pts.push_back(first);
  while (static_cast<int>(pts.size()) < style.padTo) pts.push_back(first);
  const std::vector<CPoint> px = Pixels(pts);
  CBrush hatch(HS_DIAGCROSS, style.hatch);
  CPen none(PS_NULL, 0, style.outline), outline(PS_SOLID, 1, style.outline);
  CBrush* ob = dc.SelectObject(&hatch);
  CPen* op = dc.SelectObject(&none);
  dc.Polygon(px.data(), static_cast<int>(px.size()));
  // Only the level is outlined: the sides and the bottom lie on the figure's edges, where an
  // outline would stand as a line of its own from the level down.
  dc.SelectObject(&outline);
  dc.Polyline(px.data(), static_cast<int>(levelPoints));
  dc.SelectObject(ob);
  dc.SelectObject(op);
}

COLORREF PiezometricColour(int k) { return kPiezoColours[std::clamp(k, 0, 19)]; }

WaterScene WaterScene::OfGrid(const COmvikApp& app, int gridCount) {
  WaterScene s;
  s.option = app.m_waterOption;
  s.phreatic = {app.m_gridX, app.m_gridPhreaticY, gridCount};
  s.gridX = app.m_gridX;
  s.gridCount = gridCount;
  s.piezoCount = app.m_numPiezoLines;
  s.piezoY = app.m_piezoLineY;
  return s;
}

// The piezometric fields keep their defaults, so a project set to piezometric lines yields no
// paths from this scene.
WaterScene WaterScene::OfSimplified(const COmvikApp& app) {
  WaterScene s;
  s.option = app.m_waterOption;
  s.phreatic = {app.m_simplePhreaticX, app.m_simplePhreaticY, 10};
  return s;
}

std::vector<std::vector<DevicePoint>> WaterLinePaths(const SceneMap& map, const WaterScene& scene,
                                                     const WaterEdges& edges, bool piezometric) {
  std::vector<std::vector<DevicePoint>> paths;
  if (scene.option == WATER_PHREATIC) {
    paths.push_back(WaterLevelPath(map, scene.phreatic, edges));
  } else if (scene.option == WATER_PIEZOMETRIC && piezometric) {
    const int lines = std::clamp(scene.piezoCount, 0, 20);
    // Empty paths stay in the list, so that index k remains the line's number and picks its
    // colour; StrokeWith passes over them.
    for (int k = 0; k < lines; ++k)
      paths.push_back(WaterLevelPath(map, WaterLevel{scene.gridX, scene.piezoY[k], scene.gridCount}, edges));
  }
  return paths;
}

void DrawWaterLines(CDC& dc, const SceneMap& map, const WaterScene& scene, const WaterEdges& edges,
                    const WaterLineStyle& style) {
  const std::vector<std::vector<DevicePoint>> paths = WaterLinePaths(map, scene, edges, style.piezometric);
  for (size_t k = 0; k < paths.size(); ++k) {
    if (scene.option == WATER_PHREATIC) {
      StrokeWith(dc, paths[k], PS_SOLID, style.phreaticWidth, style.phreaticColour, style.stroke, style.clipped);
    } else {
      StrokeWith(dc, paths[k], PS_SOLID, style.piezoWidth, kPiezoColours[k], style.stroke, style.clipped);
      StrokeWith(dc, paths[k], PS_DOT, style.dottedWidth, kBlack, style.stroke, style.clipped);
    }
  }
}

// --- Tension crack -------------------------------------------------------------------------------

TensionCrack TensionCrack::Of(const COmvikApp& app) {
  return {app.m_hasTensionCrack, app.m_hasWaterInCrack, app.m_crackDepth, app.m_crackMinDistance,
          app.m_crackWaterRatio};
}

void DrawTensionCrack(CDC& dc, const TensionCrack& crack, const CrackStyle& style,
                      const std::function<std::vector<DevicePoint>(double depth)>& path) {
  if (crack.present != 1) return;
  // With a depth of 2 and a ratio of 0.25 the water stands 0.5 high and its line lies at 1.5.
  // Drawn first, it lies under the dashed line where the two meet.
  if (style.waterLine && crack.waterInCrack == 1)
    StrokeWith(dc, path(crack.depth - crack.waterRatio * crack.depth), PS_SOLID, style.waterWidth, style.waterColour,
               style.stroke, style.clipped);
  StrokeWith(dc, path(crack.depth), PS_DASH, 1, style.crackColour, style.stroke, style.clipped);
}

// Needs world x rising from the first point, since the search takes the first one not left of the
// crack, and a toe index within the count. Ahead of the crack the points keep the ground's height;
// behind it `e` is added, which moves them down the device when positive.
std::vector<DevicePoint> GeneralCrackPath(const SceneMap& map, const CrackGround& g, double distance, double scale,
                                          double right, double e, bool toRightEdge) {
  const int n = g.count, t = g.toe;
  const double* X = g.x;
  const double* Y = g.y;
  std::vector<DevicePoint> pts;
  if (n < 1) return pts;
  const double Xc = X[t] + distance;
  const double xt = map.X(X[t]), yt = map.Y(Y[t]);
  const double xc = xt + distance * scale;
  int b = -1;  // the first point at or behind the crack
  for (int i = 0; i < n; ++i)
    if (X[i] >= Xc) {
      b = i;
      break;
    }
  pts.push_back({xt, yt});
  for (int i = t; i < n; ++i) {
    if (i == b) {
      // Interpolates back from point b: between (10, 4) and (14, 6) a crack at 11 gives 6 - 2 x 3
      // / 4 = 4.5. The floor of 0.0001 keeps a vertical step from dividing by zero, and b = 0 has
      // no point before it to interpolate from.
      const double gc = b == 0 ? Y[0] : Y[b] - (Y[b] - Y[b - 1]) * (X[b] - Xc) / std::max(X[b] - X[b - 1], 0.0001);
      const double yc = map.Y(gc);
      pts.push_back({xc, yc});
      pts.push_back({xc, yc + e});
    }
    const double xi = map.X(X[i]), yi = map.Y(Y[i]);
    if (b < 0 || i < b)
      pts.push_back({xi, yi});
    else
      pts.push_back({xi, yi + e});
  }
  const double yLast = map.Y(Y[n - 1]);
  // Beyond the last point the ground is taken as level at that point's height, and the path runs
  // on to the right edge whatever toRightEdge says.
  if (b < 0) {
    pts.push_back({xc, yLast});
    pts.push_back({xc, yLast + e});
  }
  if (b < 0 || toRightEdge) pts.push_back({right, yLast + e});
  return pts;
}

std::vector<DevicePoint> ClipPathToSection(const SceneMap& map, const std::vector<DevicePoint>& path,
                                           const SectionExtent& section) {
  std::vector<SurfacePoint> line;
  for (const DevicePoint& p : path) line.push_back({p.x, p.y});
  std::vector<DevicePoint> out;
  for (const SurfacePoint& p : ClipToSection(line, {map.X(section.left), map.X(section.right)}))
    out.push_back({p.first, p.second});
  return out;
}

// Rises are subtracted, as device y grows downwards: crestY 200 with a rise of 20 puts the end of
// the backslope at 180.
SimplifiedCrackFrame SimplifiedCrackFrame::Of(double crestX, double crestY, double crestWidth, double backWidth,
                                              double backRise, double right, double crackX, double crackRise) {
  const double crestEndX = crestX + crestWidth;
  return {crestX, crestY, crestEndX, crestEndX + backWidth, crestY - backRise, right, crackX, crackRise};
}

// Follows the ground in three stretches. For a crack at or behind the crest edge, it lies on the
// stretch, further on or already passed, and `e` is added from the crack onwards. The intervals
// are half-open, so a crack exactly at the crest end drops on the backslope and not twice.
std::vector<DevicePoint> SimplifiedCrackPath(const SimplifiedCrackFrame& f, double e) {
  const double xc = f.crackX;
  std::vector<DevicePoint> pts{{f.crestX, f.crestY}};
  // Crest width.
  if (f.crestX <= xc && xc < f.crestEndX) {
    pts.push_back({xc, f.crestY});
    pts.push_back({xc, f.crestY + e});
    pts.push_back({f.crestEndX, f.crestY + e});
  } else {
    pts.push_back({f.crestEndX, f.crestY});
  }
  // Backslope.
  if (f.crestEndX <= xc && xc < f.backEndX) {
    pts.push_back({xc, f.crestY - f.crackRise});
    pts.push_back({xc, f.crestY - f.crackRise + e});
    pts.push_back({f.backEndX, f.backEndY + e});
  } else if (xc >= f.backEndX) {
    pts.push_back({f.backEndX, f.backEndY});
  } else {
    pts.push_back({f.backEndX, f.backEndY + e});
  }
  // Level ground beyond.
  if (f.backEndX <= xc && xc < f.right) {
    pts.push_back({xc, f.backEndY});
    pts.push_back({xc, f.backEndY + e});
    pts.push_back({f.right, f.backEndY + e});
  } else if (xc > f.right) {
    pts.push_back({f.right, f.backEndY});
  } else {
    pts.push_back({f.right, f.backEndY + e});
  }
  return pts;
}
