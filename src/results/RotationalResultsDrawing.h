// The picture of the rotational results dialog, painted anew on every paint: the slope (the
// simplified slope with its three soils, or the soil layers of the general and tiered geometry)
// with water, loads, crack and reinforcement, then the analysed circles, the safety map with its
// legend, the ten most critical circles, the critical circle, the Fs distribution over the start
// and end points, the tensile resistance of the selected layer, the stresses and slices of the
// critical circle, the exclusion zone and the facing.
//
// Pixels are those of the client area (y downwards); every coordinate is computed in double
// precision and truncated toward zero when it is handed to the device. The safety map marks the
// trials it has drawn in a copy of the working Fs array made for this paint, so every paint shows
// the whole map. On a surface that takes an image at its pixels (the screen, a capture) the map's
// circles are set into the dialog's own raster instead, which later paints reuse.
#pragma once

#include <cstdint>
#include <vector>

#include "DC.h"
#include "results/ResultsCanvas.h"
#include "ui/SceneReinforcement.h"
#include "ui/SceneWater.h"

class COmvikApp;
class CResultsGlobal;
class SafetyMapRaster;
struct SafetyMapClasses;

// Where the rotational safety map lies: pixels per metre, the toe's pixel and the client size.
struct RotationalMapView {
  double s = 0.0, xt = 0.0, yt = 0.0;
  int width = 0, height = 0;
};

// Draws every stored trial circle of the rotational store into `raster` in its class, with the
// pixels its circle of 101 segments covers in the picture (the picture's safety map, drawn there
// by the pixels instead of by the class pens).
void DrawRotationalSafetyMap(const COmvikApp& app, const SafetyMapClasses& classes, const RotationalMapView& view,
                             SafetyMapRaster& raster);
// Sums up all that DrawRotationalSafetyMap reads: the view, the classes and the stored circles.
std::uint64_t RotationalSafetyMapKey(const COmvikApp& app, const SafetyMapClasses& classes,
                                     const RotationalMapView& view);

class RotationalResultsDrawing : private ResultsCanvas {
 public:
  // Paints `dlg`'s picture for a client area of width x height onto `dc`. The drawing writes the
  // dialog's client size, the circle being drawn, the capped top of the Fs distribution and (in
  // the general geometry) the recounted layers.
  RotationalResultsDrawing(CDC& dc, const COmvikApp& app, CResultsGlobal& dlg, int width, int height);
  ~RotationalResultsDrawing();

  void PaintSimplified();
  void PaintGeneral();

 private:
  struct Tools;

  // A point relative to the toe, in pixels.
  double X(double fromToe) const { return m_xt + fromToe * m_s; }
  double Y(double aboveToe) const { return m_yt - aboveToe * m_s; }
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Polygon(const double* xy, int points);

  // Simplified slope.
  WaterEdges Edges() const;
  void SimplifiedWater();
  void SimplifiedSoils();
  void SimplifiedSurcharges();
  void SimplifiedStrips();
  // The highest device y of the surcharge and strip arrows standing between left and right; the
  // picture's bottom when none stands there.
  double LoadArrowsTop(double left, double right) const;
  void SimplifiedCrack();
  void SimplifiedPhreaticLine();
  void SimplifiedReinforcement();
  void SimplifiedLayersAboveToe();
  void SimplifiedSoilLegend();
  void SimplifiedHeightDimension();
  void SimplifiedFacing();

  // General geometry.
  void GeneralWorkingCopies();
  void GeneralHatch();
  void GeneralLayers();
  void GeneralToeMarker();
  void GeneralSurcharges();
  void GeneralStrips();
  void GeneralCrack();
  void GeneralWaterLines();
  void GeneralReinforcement();
  void GeneralBelowToeLayers(bool typePens);
  void GeneralScaleBar();
  void GeneralFacing();

  // Both geometries.
  void Background();
  void Gridlines();
  void Axes();
  void Circle(double xc, double yc, double r, double xu, double yu, double xd, double yd, bool fromLowerEnd);
  void AnalysedSample(COLORREF textColour);
  // What the search found, over either picture: the sample, the safety map, the ten most
  // critical circles, the critical circle and its diagrams, the selected layer's number and the
  // exclusion zone.
  void SearchResults(COLORREF sampleText);
  void SafetyMap();
  void SafetyMapCircles(const SafetyMapClasses& classes);
  void SafetyMapImage(const SafetyMapClasses& classes);
  void TenCritical();
  void CriticalCircle();
  void FsDistribution();
  void FsPoints(const double* fs, int count, double xFirst, double xLast, const double* clusterX, int crit,
                bool exitPoints);
  void TensileResistance();
  void NormalStress();
  void WaterPressure();
  void StressArrow(double stressX, double value, double scale, bool skipAbove);
  void Slices();
  void ShearStress();
  void SelectedLayerNumber();
  void ExclusionZone();
  void LayerPen(int type, int width);
  // Layers through the figure's scale from (originX, toe row), leaving the last layer's pen selected.
  void LayerLines(const std::vector<ReinfLine>& lines, ReinfRun run, double originX, bool typePens, int width = 1);

  const COmvikApp& m_app;
  CResultsGlobal& m_dlg;
  double m_chartDrop = 0;  // pixels the Fs distribution charts stand lowered
  bool m_general = false;
  double m_s = 0;           // pixels per metre
  double m_ox = 0, m_oy = 0;  // world origin (general)
  double m_xt = 0, m_yt = 0;  // toe
  bool m_usable = false;
  // Simplified slope in pixels: height, face run, crest, backslope width and rise.
  double m_m = 0, m_o = 0, m_a = 0, m_b = 0, m_v = 0;
  // General working copies of the grid (150 places).
  int m_n = 0, m_t = 0;
  double m_gx[150] = {};
  double m_gy[25][150] = {};
  Tools* m_tools = nullptr;
};
