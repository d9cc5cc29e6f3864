// The two export bodies: the drawing of the simplified slope and that of the general or tiered
// geometry, in metres relative to the toe, or in feet for a project shown in English units.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/NumericHelpers.h"
#include "app/OmvikApp.h"
#include "exchange/CreateDXFfile.h"
#include "app/ExportGeometry.h"
#include "app/CriticalSurfaces.h"
#include "app/SectionExtent.h"

namespace {
constexpr double kPolylineWidth = 10.0;
// Neither width goes through LengthFactor, so both are the same numbers in metres and in feet.
constexpr double kVertexWidth = 0.1;

// The result must match a layer name that WriteFrame declares: n = 3 gives "POLY3" without
// twoDigits and "POLY_W03" with it.
std::string Numbered(const char* prefix, int n, bool twoDigits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, twoDigits ? "%s%02d" : "%s%d", prefix, n);
  return buf;
}
}  // namespace

// Reads m_isEnglish, which WriteFrame refreshes from the project as its last step, so a body takes
// the factor only after calling WriteFrame.
double CCreateDXFfile::LengthFactor() const { return m_isEnglish != 0 ? LENGTH_FACTOR_ENGLISH : 1.0; }

// Clears what an earlier export left behind before the first group is written, so it has to run
// before any entity.
void CCreateDXFfile::WriteFrame(const CString& path, bool general) {
  m_dxfPath = path;
  m_dxfFile.clear();
  m_nonFinite = false;
  m_hasExtent = false;
  BeginTablesSection(6);
  WriteLayer("LINES", 1);
  WriteLayer("TEXT", 7);
  WriteLayer("ARC", 1);
  WriteLayer("SOLID", 5);
  if (general) {
    // The colours run from 2 to 11 and then repeat: n = 1 gives 3, n = 9 gives 11, n = 10 gives 2
    // and n = 11 gives 3 again.
    for (int n = 1; n <= 25; ++n) WriteLayer(Numbered("POLY", n, false), 2 + n % 10);
    WriteLayer("POLY_C", 2);
    const int waterColours[4] = {5, 7, 8, 9};
    // Four colours in turn: POLY_W01 takes 5, POLY_W04 takes 9 and POLY_W05 takes 5 again.
    for (int n = 1; n <= 20; ++n) WriteLayer(Numbered("POLY_W", n, true), waterColours[(n - 1) % 4]);
  } else {
    WriteLayer("POLY1", 3);
    WriteLayer("POLY2", 4);
    WriteLayer("POLY3", 5);
    WriteLayer("POLY_C", 2);
    WriteLayer("POLY_W", 5);
  }
  WriteLayer("POLY_GL", 1);
  WriteLayer("POLY_DS", 1);
  WriteLayer("POLY_3P", 1);
  WriteLayer("BACKGROUND", 3);
  BeginViewTable(0);
  EndTablesSection();
  BeginBlocksSection();
  BeginBlock(0, 0, 0, "NORTH");
  WriteLine(0, 0, 0, 0, 5, 0, "LINES");
  EndBlock();
  EndSection();
  // The block's own line is no part of the drawing's extents.
  m_hasExtent = false;
  BeginEntitiesSection();
  m_isEnglish = theApp.m_unitSystem;
}

template <class Points>
void CCreateDXFfile::WritePolyline(const std::string& layer, const Points& points, const char* vertexLayer) {
  // Points come in as metres and are scaled only here; a caller that scales them first would apply
  // the factor twice.
  const double f = LengthFactor();
  const std::string onLayer = vertexLayer ? std::string(vertexLayer) : layer;
  BeginPolyline(layer, kPolylineWidth);
  // A point given twice in a row is one vertex: a CAD program would take the pair for an edge of
  // no length.
  for (const SurfacePoint& p : WithoutRepeats(std::vector<SurfacePoint>(std::begin(points), std::end(points))))
    WriteVertex(p.first * f, p.second * f, 0, kVertexWidth, kVertexWidth, onLayer);
  EndPolyline();
}

// The critical circle, two-part wedge and three-part wedge, on the layers of both bodies.
void CCreateDXFfile::WriteCriticalSurfaces(int layerCount) {
  if (m_exportCriticalCircle == 1)
    if (const auto circle = FindCriticalCircle(theApp)) WritePolyline("POLY_GL", CircleArcPoints(*circle));
  if (m_exportCritical2PartWedge == 1)
    if (const auto entry = FindCriticalTwoPartEntry(theApp, layerCount))
      WritePolyline("POLY_DS", TwoPartWedgePoints(theApp, *entry));
  // The wedge's polyline shares the two-part layer; its vertices have a layer of their own.
  if (m_exportCritical3PartWedge == 1) WritePolyline("POLY_DS", ThreePartWedgePoints(theApp), "POLY_3P");
}

void CCreateDXFfile::WriteSimplifiedGeometry(const CString& path) {
  WriteFrame(path, false);
  const COmvikApp& a = theApp;
  const double f = LengthFactor();
  const SimplifiedSection s = SimplifiedSection::Of(a);
  const SectionExtent section = SimplifiedSectionExtent(a);
  const double XR = section.right;
  SurfacePoint T{-10.0, -10.0 * s.tanT};
  // T is where the line falling from the toe to the left leaves the frame. With tanT = 0.5 that is
  // the left side at (-10, -5); with tanT = 2 the line would reach y = -20, so it stops on the
  // bottom at (-5, -10). The negated test also catches a tanT that is not a number, and the 0.001
  // limit keeps the division away from a slope near zero.
  if (!(-10.0 * s.tanT >= -10.0)) T = s.toeSlope >= 0.001 ? SurfacePoint{-10.0 / s.tanT, -10.0} : SurfacePoint{0.0, -10.0};
  // Runs from the right end of the top down, along the bottom and back to the toe, so points
  // handed to outline must lead from the toe to the right for the ring to close. At tanT = 1, T
  // equals the corner before it and WritePolyline drops the repeat.
  const std::vector<SurfacePoint> frame{{XR, s.top}, {XR, -10.0}, {-10.0, -10.0}, T, {0.0, 0.0}};
  auto outline = [&frame](std::vector<SurfacePoint> points) {
    points.insert(points.end(), frame.begin(), frame.end());
    return points;
  };

  if (m_exportSoilLayers == 1) {
    WritePolyline("POLY1", outline(s.Ground()));
    bool onTopLevel = false;
    std::vector<SurfacePoint> behind{{0.0, 0.0}, {s.maxLength, 0.0}};
    for (const SurfacePoint& p : s.RearBoundaryToGround(onTopLevel)) behind.push_back(p);
    // Without a boundary that ended on the top level, this corner brings the outline up to s.top,
    // from where the frame carries on level to XR.
    if (!onTopLevel) behind.push_back({s.run + s.A + s.B, s.top});
    WritePolyline("POLY2", outline(behind));
    WritePolyline("POLY3", std::vector<SurfacePoint>{{0.0, 0.0}, {XR, 0.0}, {XR, -10.0}, {-10.0, -10.0}, T, {0.0, 0.0}});
  }
  if (m_exportReinforcement == 1) {
    for (int k = 0; k < s.layers; ++k) {
      const double front = a.m_reinfFrontXSimple[k], y = a.m_reinfElevation[k];
      // WriteLine gets no scaling from WritePolyline, so each coordinate is multiplied by the
      // factor here.
      WriteLine(front * f, y * f, 0, (front + s.length[k]) * f, y * f, 0, "LINES");
    }
  }
  if (m_exportTensionCrack == 1) {
    std::vector<SurfacePoint> crack;
    for (const CrackVertex& v : SimplifiedCrackLine(s, a.m_crackMinDistance, a.m_crackDepth, XR)) crack.push_back({v.x, v.y});
    WritePolyline("POLY_C", crack);
  }
  if (m_exportWater == 1) {
    WritePolyline("POLY_W", LineWithinSection(a.m_simplePhreaticX, a.m_simplePhreaticY, 10, section));
  }
  WriteCriticalSurfaces(s.layers);
}

void CCreateDXFfile::WriteGeneralGeometry(const CString& path) {
  WriteFrame(path, true);
  const COmvikApp& a = theApp;
  const double f = LengthFactor();
  const int N = std::clamp(a.m_gridPointCount, 0, 100);
  // The inner max keeps the upper bound at 0 for an empty grid, since std::clamp needs a range
  // that is not reversed.
  const int t = std::clamp(a.m_toeGridIndex, 0, std::max(N - 1, 0));
  const int L = std::clamp(a.m_numProfileLayers, 0, 25);
  const int layers = ExportedLayerCount(a);
  const double x0 = a.m_gridX[t], y0 = a.m_gridY[0][t];
  double x[100] = {}, y[25][100] = {};
  for (int i = 0; i < N; ++i) {
    x[i] = a.m_gridX[i] - x0;
    // All 25 rows are shifted, not just the first L, because the bottom and the crack line read
    // y[0] even when there are no profile layers.
    for (int j = 0; j < 25; ++j) y[j][i] = a.m_gridY[j][i] - y0;
  }
  if (N > 0) {
    // Everything stays within the ground's own ends, wherever the grid reaches.
    const SectionExtent ground = GeneralSectionExtent(a);
    const SectionExtent section{ground.left - x0, ground.right - x0};
    const double xL = section.left, xR = section.right;
    // The rows of y are already relative to the toe and pass a shift of 0; the water levels are
    // still in grid coordinates and pass y0.
    auto within = [&](const double* level, double shift) {
      double v[100] = {};
      for (int i = 0; i < N; ++i) v[i] = level[i] - shift;
      return LineWithinSection(x, v, N, section);
    };
    // The common bottom lies 10 m below the ground's first point; a boundary reaching below it
    // takes it 10 m below its deepest point, so that no outline folds over it.
    double yB = within(y[0], 0.0).front().second - 10.0, deepest = yB;
    for (int j = 0; j < L; ++j)
      for (const SurfacePoint& p : within(y[j], 0.0)) deepest = std::min(deepest, p.second);
    // With the ground starting at 0 the bottom is -10; a boundary down to -8 leaves it there,
    // while one down to -14 moves it to -24.
    if (deepest < yB) yB = deepest - 10.0;

    if (m_exportSoilLayers == 1) {
      for (int j = 0; j < L; ++j) {
        std::vector<SurfacePoint> p = within(y[j], 0.0);
        const SurfacePoint first = p.front();
        // Each outline goes down to the common bottom rather than to the next boundary, so the
        // layers' outlines overlap.
        p.insert(p.end(), {{xR, yB}, {xL, yB}, first});
        WritePolyline(Numbered("POLY", j + 1, false), p);
      }
    }
    if (m_exportReinforcement == 1) {
      for (int k = 0; k < layers; ++k) {
        // Fronts and elevations are used as stored, without subtracting x0 or y0 as the grid
        // needs.
        const double front = a.m_reinfFrontX[k], e = a.m_reinfElevation[k];
        WriteLine(front * f, e * f, 0, (front + a.m_reinfLength[k]) * f, e * f, 0, "LINES");
      }
    }
    if (m_exportTensionCrack == 1) {
      std::vector<SurfacePoint> crack;
      for (const CrackVertex& v : GeneralCrackLine(x, y[0], N, t, a.m_crackMinDistance, a.m_crackDepth))
        crack.push_back({v.onRightEdge ? xR : v.x, v.y});
      // Vertices flagged onRightEdge were first moved to xR, so the crack line ends at the
      // section's end before it is clipped.
      WritePolyline("POLY_C", ClipToSection(crack, section));
    }
    if (m_exportWater == 1) {
      auto waterLine = [&](const std::string& layer, const double* level) { WritePolyline(layer, within(level, y0)); };
      if (a.m_waterOption == WATER_PHREATIC) waterLine("POLY_W01", a.m_gridPhreaticY);
      // The limit of 20 matches the POLY_W01 to POLY_W20 layers that WriteFrame declares.
      if (a.m_waterOption == WATER_PIEZOMETRIC)
        for (int p = 0; p < std::clamp(a.m_numPiezoLines, 0, 20); ++p) waterLine(Numbered("POLY_W", p + 1, true), a.m_piezoLineY[p]);
    }
  }
  // Stands outside the grid check, so chosen critical surfaces are still looked up when the grid
  // has no points.
  WriteCriticalSurfaces(layers);
}
