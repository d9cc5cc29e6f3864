/*
 * Paints one chart from a prepared LayerChart: the box and axes, then the gridlines with their
 * labels, the layer lines, and last the value lines on top. Two scales turn values and elevations
 * into pixels, and the caller's font and pen are put back at the end. The chart's scale and
 * axisLength must describe the same axis end, since the labels come from one and the gridline
 * positions from the other.
 */
#include "results/TopDownChart.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/TopDownTables.h"

namespace {

int Px(double v) { return static_cast<int>(v); }

}  // namespace

int ChartLayerCount(const COmvikApp& a) { return a.m_reinforcementChoice == REINF_NONE ? 0 : TopDownLayerCount(a); }

void DrawLayerChart(CDC& dc, const COmvikApp& a, int layers, const LayerChart& chart,
                    const std::vector<LayerChartSeries>& series) {
  CFont font;
  font.CreatePointFont(80, L"MS Sans Serif");
  CFont* oldFont = dc.SelectObject(&font);
  dc.FillSolidRect(CRect(chart.x0, chart.yTop, chart.x1, chart.yBottom), RGB(255, 255, 255));
  CPen axis(PS_SOLID, 3, RGB(0, 0, 0));
  CPen thin(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&axis);
  dc.MoveTo(chart.x0, chart.yTop);
  dc.LineTo(chart.x0, chart.yBottom);
  dc.LineTo(chart.x1, chart.yBottom);

  // Pixels per plotted unit and per metre, kept fractional: a whole number of pixels would put
  // every value of a wide axis on the axis itself.
  const double sx = (chart.x1 - chart.x0) / (chart.axisLength + 2);
  // The extra metre leaves room above the height range: 9 m in a 500-pixel box gives 50 pixels per
  // metre.
  const double sy = (chart.yBottom - chart.yTop) / (chart.heightRange + 1);
  dc.SelectObject(&thin);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SetBkColor(RGB(222, 222, 222));
  const int g = ChartGridlineCount(chart.scale);
  for (int s = 1; s <= g; ++s) {
    const double x = chart.x0 + chart.axisLength * sx / g * s;
    dc.MoveTo(Px(x), chart.yBottom);
    dc.LineTo(Px(x), chart.yTop);
    // Integer division: a scale of 150 has 6 gridlines, labelled 25, 50 and so on up to 150.
    dc.TextOut(Px(x - 5), chart.yBottom + 15, CString::Formatted("%d", chart.scale / g * s));
  }
  dc.TextOut(chart.unitAt.x, chart.unitAt.y, chart.unit);

  auto y = [&](int i) { return chart.yBottom - a.m_reinfElevation[i] * sy; };
  for (int i = 0; i < layers; ++i) {
    dc.MoveTo(chart.x0, Px(y(i)));
    dc.LineTo(chart.x1, Px(y(i)));
  }
  const int step = ChartLayerLabelStep(layers);
  for (const LayerChartSeries& line : series) {
    // Without layers there is no first value to start a line from.
    if (layers <= 0) break;
    CPen pen(PS_SOLID, 3, line.colour);
    dc.SelectObject(&pen);
    dc.MoveTo(Px(chart.x0 + line.values[0] * sx), Px(y(0)));
    for (int i = 0; i < layers; ++i) {
      dc.LineTo(Px(chart.x0 + line.values[i] * sx), Px(y(i)));
      if (line.labelled && i % step == 0)
        dc.TextOut(chart.x0 - chart.layerLabelOffset, Px(y(i) - 5), CString::Formatted("Layer # %d", i + 1));
    }
    // The series pen is destroyed when this pass ends, so the device must let go of it first.
    dc.SelectObject(&thin);
  }
  dc.SelectObject(oldPen);
  dc.SelectObject(oldFont);
}
