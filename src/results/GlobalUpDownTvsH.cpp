/*
 * Paints the chart of tension by layer. OnPaint reduces each layer's points to one maximum, finds
 * the largest value to choose the scale, draws both series through DrawLayerChart and adds the
 * legends. The series stay in stored units.
 */
#include "results/GlobalUpDownTvsH.h"

#include <algorithm>
#include <tuple>

#include "app/OmvikApp.h"
#include "results/TopDownChart.h"
#include "results/TopDownTables.h"
#include "ui/PaintClient.h"

CGlobalUpDownTvsH::CGlobalUpDownTvsH(CWnd* parent)
    : CTopDownDialog(IDD, parent, "Tmax and To for each layer", RGB(222, 222, 222)) {}

void CGlobalUpDownTvsH::OnPaint() {
  CPaintDC dc(this);
  // Comes first, as all positions below derive from this size.
  KeepClientSize(*this, m_clientWidth, m_clientHeight);
  const int w = m_clientWidth, h = m_clientHeight;
  const COmvikApp& a = theApp;
  const int n = ChartLayerCount(a);
  const int points = std::clamp(a.m_topDownPointsPerLayer, 0, 201);
  double tmax[100] = {}, to[100] = {};
  double largest = 0.0;
  for (int i = 0; i < n; ++i) {
    // Starts from zero, so a layer without positive tension plots as 0.
    for (int j = 0; j < points; ++j) tmax[i] = std::max(tmax[i], a.m_tdPointTension[i][j]);
    to[i] = a.m_tdTo[i];
    largest = std::max({largest, tmax[i], to[i]});
  }
  const double f = m_lineLoadFactor;
  // The scale is chosen in display units with a margin of 2 stored units: with f = 1, a largest
  // value of 37.4 passes 39.
  const int m = TensionChartScale(static_cast<int>(largest * f + 2 * f));
  // Multiplying before dividing keeps the integer fractions: a width of 860 puts x0 at 360.
  // Dividing m by f returns the axis length to stored units.
  LayerChart chart{.x0 = w * 180 / 430,
                   .x1 = w * 425 / 430,
                   .yTop = h * 7 / 260,
                   .yBottom = h * 197 / 260,
                   .scale = m,
                   .axisLength = m / f,
                   .unit = m_isEnglish ? "[ lb/ft ]" : "[ kN/m ]",
                   .unitAt = CPoint(0, 0),
                   .layerLabelOffset = 100,
                   .heightRange = ChartHeightRange(a, n)};
  chart.unitAt = CPoint(chart.x0 + 200, chart.yBottom + 30);
  const COLORREF tmaxColour = RGB(189, 0, 0), toColour = RGB(0, 0, 189);
  DrawLayerChart(dc, a, n, chart, {{tmax, tmaxColour, true}, {to, toColour, false}});

  // The legends.
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CFont* oldFont = dc.SelectObject(&font);
  const int lx = chart.x0 - 250;
  for (const auto& [text, colour, at] : {std::tuple{"Tmax", tmaxColour, 0.4}, std::tuple{"To", toColour, 0.6}}) {
    dc.TextOut(lx, static_cast<int>(h * at), text);
    CPen pen(PS_SOLID, 3, colour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(lx, static_cast<int>(h * (at + 0.05)));
    dc.LineTo(lx + 100, static_cast<int>(h * (at + 0.05)));
    // The pen is deselected before it is destroyed at the end of the pass.
    dc.SelectObject(old);
  }
  dc.SelectObject(oldFont);
}
