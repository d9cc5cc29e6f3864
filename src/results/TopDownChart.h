// The charts of the Top-Down tables: a white box with a left and a bottom axis, vertical
// gridlines labelled in display units, one horizontal line per reinforcement layer at its height,
// and polylines of one value per layer.
#pragma once

#include <vector>

#include "DC.h"

class COmvikApp;

struct LayerChartSeries {
  const double* values;  // one per layer, in the unit of LayerChart::axisLength
  COLORREF colour;
  bool labelled;         // "Layer # n" beside every label step's layer
};

struct LayerChart {
  int x0, x1, yTop, yBottom;  // the box, pixels
  int scale;                  // the axis end in display units (the gridline labels)
  double axisLength;          // the same end in the unit of the plotted values
  const char* unit;
  CPoint unitAt;
  int layerLabelOffset;       // layer labels this far left of the box
  double heightRange;         // metres shown above the toe
};

// Draws the chart with the layers' elevations of `a`; `layers` may be 0 (box, axes, gridlines
// and unit only). Background of the texts RGB(222,222,222).
void DrawLayerChart(CDC& dc, const COmvikApp& a, int layers, const LayerChart& chart,
                    const std::vector<LayerChartSeries>& series);

// Layers a chart draws: none without reinforcement.
int ChartLayerCount(const COmvikApp& a);
