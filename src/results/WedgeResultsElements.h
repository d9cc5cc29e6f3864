// Elements that the two-part and the three-part results figures draw alike: the arrows of a
// diagram on the slice bases, the available tensile resistance of a layer with its box of
// breakpoints, the layers of the general figure (a layer too short to be seen as a stub) and the
// scale bar of the general figure.
//
// Points are metres from the toe, mapped by a DomainMapping whose origin is the toe's pixel.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "CString.h"
#include "DC.h"
#include "app/AppConstants.h"
#include "ui/DomainOverlay.h"
#include "ui/FsPalette.h"
#include "ui/GeneralDomainPicture.h"
#include "ui/SafetyMapRaster.h"
#include "ui/SceneGround.h"
#include "ui/SimplifiedSlopePicture.h"

class COmvikApp;
struct ResultsFrame;

// What every paint of a results figure makes first: the 8, 12 and 20-point fonts and the pens of
// the five reinforcement types in 1 and 3 pixels (colours as stored, taken apart and put
// together again). It selects the small font and the caller's start brush and pen, and selects
// back what was selected before when the paint ends.
// The pens and brushes both wedge pictures paint with. A base of their paint objects, so that they
// are made before and outlive the objects that select back what was selected before the paint.
struct WedgeResultsPens {
  CBrush silver{RGB(192, 192, 192)};
  CBrush black{RGB(0, 0, 0)};
  CPen black1{PS_SOLID, 1, RGB(0, 0, 0)};
  CPen black3{PS_SOLID, 3, RGB(0, 0, 0)};
  CPen red1{PS_SOLID, 1, RGB(255, 0, 0)};
  CPen red3{PS_SOLID, 3, RGB(255, 0, 0)};
  CPen blue1{PS_SOLID, 1, RGB(0, 0, 255)};
  CPen darkBlue1{PS_SOLID, 1, RGB(0, 0, 189)};
};

struct ResultsPaintObjects {
  ResultsPaintObjects(CDC& dc, const COmvikApp& app, CBrush& startBrush, CPen& startPen);
  ~ResultsPaintObjects();
  ResultsPaintObjects(const ResultsPaintObjects&) = delete;
  ResultsPaintObjects& operator=(const ResultsPaintObjects&) = delete;
  CDC& dc;
  CFont font8, font12, font20;
  CPen reinf1[5], reinf3[5];
  CFont* oldFont = nullptr;
  CBrush* oldBrush = nullptr;
  CPen* oldPen = nullptr;
};

// One arrow for each slice c = 0 .. slices - 1, between boundaries c and c + 1 of (x, baseY): from
// the middle of its base, normal to it and into the wedge, `scale` pixels per unit of value(c);
// a head of 8 pixels where head(value) holds. With stopAtNarrow the arrows end at the first slice
// narrower than 0.00000001 m.
template <typename Value, typename Head>
void DrawBaseArrows(CDC& dc, const DomainMapping& map, const double* x, const double* baseY, int slices,
                    double scale, Value value, Head head, bool stopAtNarrow) {
  auto sinD = [](double d) { return std::sin(d * DEGREES_TO_RADIANS); };
  auto cosD = [](double d) { return std::cos(d * DEGREES_TO_RADIANS); };
  for (int c = 0; c < slices; ++c) {
    const double dx = x[c + 1] - x[c], dy = baseY[c + 1] - baseY[c];
    if (stopAtNarrow && std::fabs(dx) < 0.00000001) break;
    const double px = map.X(x[c] + dx / 2), py = map.Y(baseY[c] + dy / 2);
    const double theta = std::atan2(dy, dx) / DEGREES_TO_RADIANS;
    const double v = value(c);
    const double len = scale * v;
    dc.MoveTo(DomainPx(px), DomainPx(py));
    dc.LineTo(DomainPx(px - len * sinD(theta)), DomainPx(py - len * cosD(theta)));
    if (head(v)) {
      const CPoint tip[3] = {CPoint(DomainPx(px - 8 * sinD(theta + 6)), DomainPx(py - 8 * cosD(theta + 6))),
                             CPoint(DomainPx(px), DomainPx(py)),
                             CPoint(DomainPx(px - 8 * sinD(theta - 6)), DomainPx(py - 8 * cosD(theta - 6)))};
      dc.Polyline(tip, 3);
    }
  }
}

// The box of breakpoints beside the available tensile resistance: its corners in pixels and the
// rows of its texts below its top.
struct TavailBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double titleRow = 5, numberRow = 20, ruleRow = 40, xRow = 50, tRow = 77;
};

// The available tensile resistance of layer L: a green polygon above the layer from its front
// `frontPx` (pixels) over the four breakpoints and the resistance profiles, 30 pixels for maxT;
// the box with its breakpoints (abscissas plus toeX, in display units); then the layer again from
// frontPx to rearPx with `layerPen`. The box texts take the DC's font and background mode.
struct TavailDiagram {
  int layer = 0;
  double x[4] = {}, t[4] = {};  // breakpoints: m from the toe, kN/m
  double maxT = 0.001;
  double frontPx = 0, rearPx = 0;
  double toeX = 0;
  double lengthFactor = 1, lineLoadFactor = 1;
  bool english = false;
  CString typeSeparator = " :  ";
};
// The diagram of layer L from a dialog's breakpoint tables x[k][L], t[k][L] (k = 0 .. 3); the
// general figure counts the box's abscissas from the model origin. The layer's ends in pixels
// and the separator are left to the caller.
TavailDiagram LayerTavailDiagram(const COmvikApp& app, int L, const double* const (&x)[4], const double* const (&t)[4],
                                 double maxT, bool general, double lengthFactor, double lineLoadFactor, bool english);
void DrawTavailDiagram(CDC& dc, const COmvikApp& app, const DomainMapping& map, const TavailDiagram& d,
                       const TavailBox& box, CPen& layerPen);

// The first `count` layers of the layout in the general figure, each in the 1-pixel pen of its type
// from its front on the slope; a layer of 0.1 pixel or less as a stub of 0.1 m pointing left in
// `stubColour`, 3, 2 or 1 pixels wide for fewer than 5, fewer than 15, or more layers. front and
// rear receive each layer's ends in pixels from the toe.
void DrawGeneralLayers(CDC& dc, const COmvikApp& app, const DomainMapping& map, int count, COLORREF stubColour,
                       double* front, double* rear);

// The vertical scale bar in display units at the top-left corner (left, top) of the general
// figure: its length by the rise of the ground after the toe, replaced by a 5-unit bar when its
// lower end would lie below 0.6 x width; the texts take the DC's font.
void DrawGeneralScaleBar(CDC& dc, const COmvikApp& app, double left, double top, double width, double s,
                         double lengthFactor, bool english);

// The transform of the general figure of a wedge results picture: the frame's drawing area and
// its scale and origin, so that the ground stands where the trials and wedges are drawn, on paper
// too, where the frame leaves the legend its column.
GeneralDomainTransform ResultsGeneralTransform(const ResultsFrame& frame);
// The pens of the translational results' general figure: the strips of the direct-sliding domain,
// the surcharges Q1, Q2, Q3 in green, red and purple, the crack water in dark blue, `layerCount`
// layers of the layout and the strip caption at `stripCaptionX` of the width.
GeneralPicturePens ResultsGeneralPens(int layerCount, double stripCaptionX);

// The simplified picture of a wedge results figure placed by `frame` (its toe, scale and drawing
// area) in a client area of width x height pixels: the surcharges in green, red and purple, the
// strips in the blues and purple of the direct-sliding domain with blue heads, `layerCount` layers
// 1 pixel wide, the reinforced soil `longest` wide and a zone of its own for the retained soil of
// a reinforced slope.
SimplifiedPictureParams WedgeResultsPictureParams(const COmvikApp& app, const ResultsFrame& frame, double width,
                                                  double height, int layerCount, double longest,
                                                  COLORREF background);

// The trials of a wedge safety map, `corners` device points each as points(i, pts) writes them.
// A surface that takes an image gets the dialog's raster, drawn again only when the view, the
// classes or the store's `tables` changed; any other gets polylines in batches, class by class.
// The factors of safety are read from a copy, so the paint leaves the store as it found it.
template <typename Points>
void DrawWedgeSafetyMapTrials(CDC& dc, SafetyMapRaster& raster, const SafetyMapClasses& classes,
                              FsPaletteTools& palette, const double (&view)[5], const double* fsMap, int n,
                              std::initializer_list<const double*> tables, int corners, Points points) {
  const double width = view[0], height = view[1];
  if (dc.TakesIndexedImage()) {
    const std::uint64_t key = SafetyMapKey(classes, view, sizeof view, n, tables);
    if (!raster.m_drawn || raster.m_key != key) {
      RasterSafetyMapTrials(raster, classes, palette, fsMap, n, static_cast<int>(width), static_cast<int>(height),
                            points);
      raster.m_key = key;
    }
    dc.DrawIndexedImage(CPoint(0, 0), raster.Image());
  } else {
    std::vector<double> fs(fsMap, fsMap + n);
    PolylineBatch batch(dc);
    DrawSafetyMapTrials(
        dc, classes, palette, fs.data(), n, [&](int i) { batch.Add(points(i, batch.Next(corners))); },
        [&] { batch.Flush(); });
  }
}
