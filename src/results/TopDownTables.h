// What the Top-Down tables and charts compute from the per-layer and per-point results: the
// long-term design strength of a layer, the pullout minima along it, its tension integral for
// the displacement estimate, the chart scales, and the default tension-map classes.
#pragma once

class COmvikApp;

// Layers the tables and charts may index (the stores hold 100).
int TopDownLayerCount(const COmvikApp& a);

// Tult / (RFid x RFd x RFcr) / RFa of the layer's geosynthetic type, kN/m, for every layer below
// the layer count; other entries stay as they were.
void ComputeLayerLtds(const COmvikApp& a, double ltds[100]);

// The smallest factors of safety against pullout at the front (with the connection load To) and
// at the rear, examined at every second point from the second; X in m from the toe. The first of
// equal minima wins; 10000000 with X 0 when no point was examined.
struct PulloutMinima {
  double frontFs = 10000000.0, frontX = 0.0, rearFs = 10000000.0, rearX = 0.0;
};
PulloutMinima LayerPulloutMinima(const COmvikApp& a, int layer);

// Sum of the point tensions of the layer, each times the spacing of its first two points (kN
// per unit width): the elongation times J.
double LayerTensionSum(const COmvikApp& a, int layer);

// The displacement chart's axis end, display units, for the largest displacement shown.
int DisplacementChartScale(double largest);
// The Tmax and To chart's axis end, display units, for L = integer part of the largest value
// plus two, in display units.
int TensionChartScale(int l);
// Gridlines of a chart whose axis ends at `scale`.
int ChartGridlineCount(int scale);
// Every how many layers a chart labels a layer.
int ChartLayerLabelStep(int layers);
// Height the charts show above the toe, m: up to the first ground point above the top layer,
// else up to the top layer itself.
double ChartHeightRange(const COmvikApp& a, int layers);

// The class bounds the tension-map dialog proposes for the largest Tmax (kN/m), in display
// units, largest first.
void DefaultTensionClasses(double maxTmax, bool english, double bounds[11]);
