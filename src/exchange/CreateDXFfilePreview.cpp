// The preview in the right half of the export dialog: the elements the file will hold, each
// while its option is ticked, placed by fixed fractions of the client area.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "exchange/CreateDXFfile.h"
#include "app/ExportGeometry.h"
#include "app/SectionExtent.h"
#include "app/CriticalSurfaces.h"
#include "ui/DomainOverlay.h"
#include "ui/DrawingFrame.h"
#include "ui/SceneGround.h"
#include "ui/SceneReinforcement.h"
#include "ui/SceneWater.h"

namespace {

// The general section's grid as the preview places it.
class PreviewGeneralMap final : public SceneMap {
 public:
  PreviewGeneralMap(double x0, double y0, double xF, double yLow, double scale)
      : m_x0(x0), m_y0(y0), m_xF(xF), m_yLow(yLow), m_s(scale) {}
  double X(double x) const override { return m_x0 + m_s * (x - m_xF); }
  double Y(double y) const override { return m_y0 - m_s * (y - m_yLow); }

 private:
  double m_x0, m_y0, m_xF, m_yLow, m_s;
};

CPoint Px(double x, double y) { return CPoint(FramePx(x), FramePx(y)); }

// The section's frame in the right half of the client area, which the preview owns: nothing is
// drawn beyond it (a general section or its water can reach far past it, and an option click
// repaints only that half).
struct ClipBox {
  double left, top, right, bottom;
  bool Inside(CPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// The part of segment a-b inside the box (Liang-Barsky); false when none is.
bool ClipSegment(const ClipBox& box, CPoint& a, CPoint& b) {
  if (box.Inside(a) && box.Inside(b)) return true;
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const CPoint from = a;
  if (t1 < 1) b = Px(from.x + t1 * dx, from.y + t1 * dy);
  if (t0 > 0) a = Px(from.x + t0 * dx, from.y + t0 * dy);
  return true;
}

// The polygon cut to the box, one side after the other (Sutherland-Hodgman).
std::vector<CPoint> ClipPolygon(const ClipBox& box, std::vector<CPoint> pts) {
  const std::function<double(CPoint)> side[4] = {
      [&](CPoint p) { return p.x - box.left; }, [&](CPoint p) { return box.right - p.x; },
      [&](CPoint p) { return p.y - box.top; }, [&](CPoint p) { return box.bottom - p.y; }};
  for (const auto& d : side) {
    std::vector<CPoint> out;
    for (size_t k = 0; k < pts.size(); ++k) {
      const CPoint a = pts[k], b = pts[(k + 1) % pts.size()];
      const double da = d(a), db = d(b);
      if (da >= 0) out.push_back(a);
      if ((da >= 0) != (db >= 0)) {
        const double t = da / (da - db);
        out.push_back(Px(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)));
      }
    }
    pts.swap(out);
  }
  return pts;
}

// The tools and the mapping of one paint. The device context's pen and brush are selected back
// when it ends.
class PreviewPainter {
 public:
  using Map = std::function<CPoint(double, double)>;  // toe-relative metres to pixels

  PreviewPainter(CDC& dc, const ClipBox& box)
      : m_dc(dc), m_box(box), m_red(PS_SOLID, 2, RGB(255, 0, 0)), m_oldPen(dc.SelectObject(&m_red)),
        m_oldBrush(nullptr) {
  }
  ~PreviewPainter() {
    m_dc.SelectObject(m_oldPen);
    if (m_oldBrush) m_dc.SelectObject(m_oldBrush);
  }

  void Polygon(std::vector<CPoint> pts, CPen& pen, COLORREF fill) {
    CBrush brush(RebuiltColour(theApp, fill));
    m_dc.SelectObject(&pen);
    CBrush* old = m_dc.SelectObject(&brush);
    if (!m_oldBrush) m_oldBrush = old;
    pts = ClipPolygon(m_box, std::move(pts));
    if (pts.size() >= 3) m_dc.Polygon(pts.data(), static_cast<int>(pts.size()));
    m_dc.SelectObject(m_oldBrush);
  }
  void Polyline(const std::vector<CPoint>& pts, CPen& pen) {
    m_dc.SelectObject(&pen);
    ClippedPolyline(pts);
  }
  // The parts of the polyline inside the box, each as a polyline of its own, in the pen selected.
  void ClippedPolyline(const std::vector<CPoint>& pts) {
    std::vector<CPoint> run;
    auto flush = [&] {
      if (run.size() >= 2) m_dc.Polyline(run.data(), static_cast<int>(run.size()));
      run.clear();
    };
    for (size_t k = 1; k < pts.size(); ++k) {
      CPoint a = pts[k - 1], b = pts[k];
      if (!ClipSegment(m_box, a, b)) {
        flush();
        continue;
      }
      if (!run.empty() && run.back() != a) flush();
      if (run.empty()) run.push_back(a);
      run.push_back(b);
    }
    flush();
  }
  // The layers as far as they lie inside the box.
  void Reinforcement(const DomainMapping& toe, const std::vector<ReinfLine>& lines, ReinfLineStyle style) {
    style.clip = [this](CPoint& a, CPoint& b) { return ClipSegment(m_box, a, b); };
    style.keepLastPen = true;  // the critical surfaces select their own pen next
    DrawReinforcementLines(m_dc, SceneMapOf<DomainMapping>(toe), lines, style);
  }
  // A line from the current position, as far as it lies inside the box.
  void LineTo(CPoint from, CPoint to) {
    if (!ClipSegment(m_box, from, to)) return;
    if (m_dc.GetCurrentPosition() != from) m_dc.MoveTo(from);
    m_dc.LineTo(to);
  }
  void Line(CPoint a, CPoint b) {
    m_dc.MoveTo(a);
    LineTo(a, b);
  }
  ClippedPath Clipped() {
    return [this](const std::vector<CPoint>& pts) { ClippedPolyline(pts); };
  }

  // The critical circle, two-part wedge and three-part wedge with the red pen.
  void CriticalSurfaces(const CCreateDXFfile& dlg, int layerCount, const Map& map) {
    m_dc.SelectObject(&m_red);
    if (dlg.m_exportCriticalCircle == 1) {
      if (const auto circle = FindCriticalCircle(theApp)) {
        const auto arc = CircleArcPoints(*circle);
        CPoint at = map(arc[0].first, arc[0].second);
        m_dc.MoveTo(at);
        for (size_t k = 1; k < arc.size(); ++k) {
          const CPoint next = map(arc[k].first, arc[k].second);
          LineTo(at, next);
          at = next;
        }
      }
    }
    if (dlg.m_exportCritical2PartWedge == 1)
      if (const auto entry = FindCriticalTwoPartEntry(theApp, layerCount)) Polyline(Mapped(TwoPartWedgePoints(theApp, *entry), map), m_red);
    if (dlg.m_exportCritical3PartWedge == 1) Polyline(Mapped(ThreePartWedgePoints(theApp), map), m_red);
  }

  template <class Points>
  static std::vector<CPoint> Mapped(const Points& points, const Map& map) {
    std::vector<CPoint> out;
    for (const auto& p : points) out.push_back(map(p.first, p.second));
    return out;
  }

  CDC& m_dc;

 private:
  ClipBox m_box;
  CPen m_red;
  CPen* m_oldPen;
  CBrush* m_oldBrush;
};

// From the middle of the client area to the section's right end `xR` and its bottom `yB`.
ClipBox PreviewBox(double W, double xR, double yB) { return {static_cast<double>(static_cast<int>(W * 0.5)), 0.0, xR, yB}; }
// The same on the device context, for the pixels a wide pen lays beside a line ending on an edge.
CRect PreviewRect(const ClipBox& box) {
  return CRect(static_cast<int>(box.left), 0, FramePx(box.right), FramePx(box.bottom));
}

}  // namespace

void CCreateDXFfile::KeepClientSize() {
  CRect client;
  GetClientRect(&client);
  m_clientWidth = client.Width();
  m_clientHeight = client.Height();
}

void CCreateDXFfile::DrawPreviewSimplified() {
  CPaintDC dc(this);
  KeepClientSize();
  const double W = m_clientWidth, Hc = m_clientHeight;
  const COmvikApp& a = theApp;
  const SimplifiedSection s = SimplifiedSection::Of(a);
  const double scale = Hc / s.H * 0.25 * 0.8;
  // A slope of no height or no face angle has no scale: the background alone.
  if (!(std::isfinite(scale) && scale > 0.0 && std::isfinite(s.run) && std::isfinite(s.top))) return;

  const double xt = 0.65 * W, yt = 0.5 * Hc;
  const double xL = 0.5 * W, xR = 0.985 * W, yB = 0.725 * Hc;
  auto P = [&](double x, double y) { return Px(xt + scale * x, yt - scale * y); };
  auto R = [&](double y) { return Px(xR, yt - scale * y); };
  const CPoint T = ToeSlopeCorner(xt, yt, xL, yB, s.toeSlope);
  const std::vector<CPoint> frame{R(s.top), Px(xR, yB), Px(xL, yB), T, P(0, 0)};
  auto outline = [&](const std::vector<SurfacePoint>& ground) {
    std::vector<CPoint> pts;
    for (const auto& p : ground) pts.push_back(P(p.first, p.second));
    pts.insert(pts.end(), frame.begin(), frame.end());
    return pts;
  };

  // The soils' pen stays selected after them, so it lives as long as the painter.
  CPen yellow(PS_SOLID, 1, RGB(255, 255, 0));
  const ClipBox box = PreviewBox(W, xR, yB);
  const FrameClip clip(dc, PreviewRect(box));
  PreviewPainter paint(dc, box);
  if (m_exportSoilLayers == 1) {
    paint.Polygon(outline(s.Ground()), yellow, a.m_soilColour[0]);
    if (a.m_reinforcementChoice != REINF_NONE) {
      bool onTopLevel = false;
      std::vector<SurfacePoint> behind{{0.0, 0.0}, {s.maxLength, 0.0}};
      for (const SurfacePoint& p : s.RearBoundaryToGround(onTopLevel)) behind.push_back(p);
      behind.push_back({s.run + s.A + s.B, s.top});
      paint.Polygon(outline(behind), yellow, a.m_soilColour[1]);
    }
    paint.Polygon({P(0, 0), Px(xR, yt), Px(xR, yB), Px(xL, yB), T, P(0, 0)}, yellow, a.m_soilColour[2]);
  }
  // The crack line as the file holds it, without its water.
  TensionCrack crack;
  crack.present = m_exportTensionCrack;
  CrackStyle crackStyle;
  crackStyle.waterLine = false;
  crackStyle.clipped = paint.Clipped();
  DrawTensionCrack(dc, crack, crackStyle, [&](double) {
    std::vector<DevicePoint> pts;
    for (const CrackVertex& v : SimplifiedCrackLine(s, a.m_crackMinDistance, a.m_crackDepth, (xR - xt) / scale))
      pts.push_back({v.onRightEdge ? xR : xt + scale * v.x, yt - scale * v.y});
    return pts;
  });
  WaterScene water = WaterScene::OfSimplified(a);
  if (m_exportWater != 1) water.option = WATER_NONE;
  WaterLineStyle waterStyle;
  waterStyle.clipped = paint.Clipped();
  const DomainMapping fromToe{xt, yt, scale};
  const SceneMapOf<DomainMapping> waterMap(fromToe);
  DrawWaterLines(dc, waterMap, water, WithinSection(waterMap, {xL, xR, yB}, SimplifiedSectionExtent(a)), waterStyle);
  if (m_exportReinforcement == 1) {
    const DomainMapping toe{xt, yt, scale};
    paint.Reinforcement(toe, LayoutReinfLines(a, s.layers, a.m_reinfFrontXSimple, s.length),
                        ReinfLineStyle::Of(a, 1, ReinfRun::MappedEnd, scale));
  }
  paint.CriticalSurfaces(*this, s.layers, P);
}

void CCreateDXFfile::DrawPreviewGeneral() {
  CPaintDC dc(this);
  KeepClientSize();
  const double W = m_clientWidth, Hc = m_clientHeight;
  const COmvikApp& a = theApp;
  const int N = std::clamp(a.m_gridPointCount, 0, 100);
  const double yU = a.m_frameUpperY, yLow = a.m_frameLowerY, xF = a.m_frameLeftX;
  const double scale = 0.852 * Hc / (yU - yLow) * 0.8;
  // No geometry chosen, no grid yet, or a frame of no height: the background alone.
  if (a.m_geometryMode == GEOMETRY_NONE || N == 0 || !(std::isfinite(scale) && scale > 0.0)) return;

  const int t = std::clamp(a.m_toeGridIndex, 0, N - 1);
  const int layers = ExportedLayerCount(a);
  const double x0 = 0.5 * W, xR = x0 + (0.985 - 0.5) * W, y0 = 0.725 * Hc;
  auto Gx = [&](double x) { return x0 + scale * (x - xF); };
  auto Gy = [&](double y) { return y0 - scale * (y - yLow); };
  auto G = [&](double x, double y) { return Px(Gx(x), Gy(y)); };
  const double toeX = Gx(a.m_gridX[t]), toeY = Gy(a.m_gridY[0][t]);
  auto Q = [&](double x, double y) { return Px(toeX + scale * x, toeY - scale * y); };
  // The section as the file holds it: from the ground's first point to its last.
  const SectionExtent section = GeneralSectionExtent(a);
  const double sL = std::max(x0, Gx(section.left)), sR = std::min(xR, Gx(section.right));
  auto level = [&](const double* h) {
    std::vector<CPoint> pts;
    for (const SurfacePoint& p : LineWithinSection(a.m_gridX, h, N, section)) pts.push_back(G(p.first, p.second));
    return pts;
  };

  // The soils' pen stays selected after them, so it lives as long as the painter.
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  const ClipBox box = PreviewBox(W, xR, y0);
  const FrameClip clip(dc, PreviewRect(box));
  PreviewPainter paint(dc, box);
  if (m_exportSoilLayers == 1) {
    for (int j = 0; j < std::clamp(a.m_numProfileLayers, 0, 25); ++j) {
      std::vector<CPoint> pts{Px(sL, y0)};
      const std::vector<CPoint> boundary = level(a.m_gridY[j]);
      pts.insert(pts.end(), boundary.begin(), boundary.end());
      pts.insert(pts.end(), {Px(sR, y0), Px(sL, y0)});
      paint.Polygon(pts, black, a.m_soilColour[j]);
    }
  }
  if (m_exportReinforcement == 1) {
    // A layer of no length on screen shows as a short stub out of the face.
    ReinfLineStyle style = ReinfLineStyle::Of(a, 1, ReinfRun::FromFront, scale);
    style.stubs = true;
    style.stubWidth = ReinfPenWidthFor(layers);
    const DomainMapping toe{toeX, toeY, scale};
    paint.Reinforcement(toe, LayoutReinfLines(a, layers, a.m_reinfFrontX, a.m_reinfLength), style);
  }
  paint.CriticalSurfaces(*this, layers, Q);
  WaterScene water = WaterScene::OfGrid(a, N);
  if (m_exportWater != 1) water.option = WATER_NONE;
  WaterLineStyle waterStyle;
  waterStyle.clipped = paint.Clipped();
  const PreviewGeneralMap map(x0, y0, xF, yLow, scale);
  DrawWaterLines(dc, map, water, {sL, sR, y0}, waterStyle);
  if (m_exportTensionCrack == 1) {
    double x[100], ground[100];
    for (int i = 0; i < N; ++i) {
      x[i] = a.m_gridX[i] - a.m_gridX[t];
      ground[i] = a.m_gridY[0][i] - a.m_gridY[0][t];
    }
    TensionCrack crack;
    crack.present = 1;
    CrackStyle crackStyle;
    crackStyle.waterLine = false;
    crackStyle.clipped = paint.Clipped();
    const SectionExtent fromToe{section.left - a.m_gridX[t], section.right - a.m_gridX[t]};
    DrawTensionCrack(dc, crack, crackStyle, [&](double) {
      std::vector<SurfacePoint> line;
      for (const CrackVertex& v : GeneralCrackLine(x, ground, N, t, a.m_crackMinDistance, a.m_crackDepth))
        line.push_back({v.onRightEdge ? fromToe.right : v.x, v.y});
      std::vector<DevicePoint> pts;
      for (const SurfacePoint& p : ClipToSection(line, fromToe))
        pts.push_back({toeX + scale * p.first, toeY - scale * p.second});
      return pts;
    });
  }
}
