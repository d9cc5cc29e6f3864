// The report's drawings of the slope to scale, in twips (y grows upwards, the page lies at
// negative y): the simplified slope from its dimensions with the toe at (4000, -10000), and the
// general or tiered slope inside the project's red frame, 7500 twips high. Each figure is drawn in
// steps that the pages call whole or pick from: the critical-results pages draw the soils, the
// scale and the facing of these figures with their own layout between them.
//
// Coordinates are computed in double precision and handed to the device truncated toward zero.
// A figure selects the solid black 2-twip pen when it is made and the pen it found when it ends;
// each step selects its own pens and brushes and gives back what it found. Texts use the font
// that is selected when they are drawn.
#pragma once

#include <functional>
#include <vector>

#include "DC.h"

class COmvikApp;
struct CrackVertex;

// The unit choice of the report for its drawings.
struct ReportDrawingUnits {
  double length = 1.0;       // 3.28084 in English units
  double forceLength = 1.0;  // 68.519 in English units
  bool english = false;
};

// How a scale bar writes its texts: "SCALE:" or not, and a font to select after it for the labels
// (none: the labels keep the font in use).
struct ReportScaleText {
  bool caption = true;
  CFont* labelFont = nullptr;
};

// The scale bar below the figures: "SCALE:" at (2000, -13200), the labels and the unit label at
// y = -13600, and a bar of 6, 10 or 30 display units (u twips each) chosen on `sizeForBar`, with
// its divisions chequered grey in two rows and its outline drawn with a black pen `outlineWidth`
// twips wide.
void DrawReportScaleBar(CDC& dc, double u, double sizeForBar, bool english, int outlineWidth,
                        const ReportScaleText& text);

// What a page with a figure selects while it draws: its text font, a solid white brush and, when
// given, a pen; the destructor selects again what was selected before.
class ReportPageSelection {
 public:
  ReportPageSelection(CDC* dc, CFont& font, CPen* pen = nullptr);
  ~ReportPageSelection();
  ReportPageSelection(const ReportPageSelection&) = delete;
  ReportPageSelection& operator=(const ReportPageSelection&) = delete;

 private:
  CDC* m_dc;
  CBrush m_white{RGB(255, 255, 255)};
  CFont* m_oldFont = nullptr;
  CBrush* m_oldBrush = nullptr;
  CPen* m_oldPen = nullptr;
};

// The longest reinforcement layer of the computed layout (at most 100 layers), from 0.01 m: the
// width of the reinforced zone behind the face.
double ReportLongestLayer(const COmvikApp& app);

// What both report slopes hold: the device with the 2-twip black base pen selected while a figure
// with a scale draws, the project, the units, black-and-white printing and the right edge.
class ReportSlopeFigure {
 public:
  ReportSlopeFigure(const ReportSlopeFigure&) = delete;
  ReportSlopeFigure& operator=(const ReportSlopeFigure&) = delete;

  // A figure without a scale draws nothing.
  bool HasFigure() const { return m_valid; }
  // The right edge in twips: 11000, or further where the slope reaches further (the general
  // slope: the end of its section).
  double RightEdge() const { return m_xr; }
  // The figure's frame on the page (twips): what its scene draws stays inside it, on paper as on
  // screen. The scale bar and the marks beside the page's headings lie outside on purpose.
  const CRect& Frame() const { return m_frame; }

 protected:
  ReportSlopeFigure(CDC& dc, const COmvikApp& app, const ReportDrawingUnits& units);
  ~ReportSlopeFigure();
  // Selects the base pen; called once the figure is known to have a scale.
  void SelectBasePen();
  // The tension crack: `line` gives its vertices for a depth, in metres from the toe at
  // (toeX, toeY) twips, `scale` twips per metre; a vertex on the right edge stands on it.
  void DrawCrack(double toeX, double toeY, double scale, const std::function<std::vector<CrackVertex>(double)>& line);

  CDC& m_dc;
  const COmvikApp& m_app;
  ReportDrawingUnits m_units;
  bool m_valid = false;
  bool m_bw = false;
  double m_xr = 11000;
  CRect m_frame;
  // The crack's and the water's lines as drawn (twips): the ground's point numbers keep clear of them.
  std::vector<std::vector<CPoint>> m_linesUnderNumbers;

 private:
  CPen m_basePen{PS_SOLID, 2, RGB(0, 0, 0)};
  CPen* m_oldPen = nullptr;
};

// A slope without height (or a face without angle) has no scale.
class ReportSimplifiedSlope : public ReportSlopeFigure {
 public:
  // `sizeFactor` k: the slope's height is drawn 1250 k twips high.
  ReportSimplifiedSlope(CDC& dc, const COmvikApp& app, const ReportDrawingUnits& units, double sizeFactor);

  double Scale() const { return m_s; }  // twips per metre
  // A point given in metres from the toe, on the page.
  CPoint At(double x, double y) const;

  // Every step in order, the reinforced zone as wide as the longest layer.
  void Draw();
  // 1. The reinforced, retained and foundation soils; `longestLayer` in metres.
  void DrawSoilZones(double longestLayer);
  // 2. to 5.
  void DrawSurcharges();
  void DrawStripLoads();
  void DrawCrackLines();
  void DrawPhreaticLine();
  // 6. The scale bar.
  void DrawScale(const ReportScaleText& text = {});
  // 7. The facing units along the face.
  void DrawFacing();

  // Twips of the figure, for tests and for the pages' own elements.
  static constexpr double kToeX = 4000, kToeY = -10000, kLeft = 1000, kTop = -1000, kBottom = -12500;

 private:
  double m_s = 0;
  double m_h = 0, m_w = 0, m_a = 0, m_b = 0, m_r = 0;  // twips
};

// A red frame without height, or a grid without points, has no scale.
class ReportGeneralSlope : public ReportSlopeFigure {
 public:
  ReportGeneralSlope(CDC& dc, const COmvikApp& app, const ReportDrawingUnits& units);

  double Scale() const { return m_k; }  // twips per metre
  double X(double worldX) const;
  double Y(double worldY) const;
  // The toe on the page and a point given in metres relative to it.
  double ToeX() const;
  double ToeY() const;
  CPoint FromToe(double x, double y) const;
  // Every step in order; `captions`: "Toe point" and "SCALE:" are written.
  void Draw(bool captions);
  // 1-2. The soil layers, each from its boundary down to the bottom edge.
  void DrawLayers();
  // 3. to 8.
  void DrawSurcharges();
  void DrawToeMarker(bool caption);
  void DrawStripLoads();
  void DrawCrackLines();
  void DrawWater();
  void DrawGroundPoints();
  // 9. The scale bar, chosen on the rise of the ground from the toe to the next grid point.
  void DrawScale(const ReportScaleText& text);
  // 10. The facing units along the predefined points.
  void DrawFacing();

  static constexpr double kLeft = 500, kBottom = -13000, kWindowHeight = 7500;

 private:
  int m_n = 0, m_t = 0;  // grid points, toe index
  double m_k = 0;
  double m_leftX = 0;  // the abscissa at the figure's left side, metres
};
