// The Top-Down overlays of the layout drawing: the required tension along every layer as red
// strokes or as a map of coloured bands with its legend, and the locus of Tmax.
#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ExportGeometry.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportSlopeDrawing.h"

namespace {

// Device coordinates are the figure's doubles truncated toward zero.
int Twips(double v) { return static_cast<int>(v); }

// The tension classes from the lowest tensions up: class c holds bounds[10 - c] <= v <
// bounds[9 - c] (the lowest excludes its lower bound too) and is shown when on[9 - c] is 1.
constexpr COLORREF kClassColour[10] = {RGB(0, 0, 255),   RGB(0, 169, 255), RGB(0, 255, 255), RGB(0, 255, 169),
                                       RGB(0, 212, 84),  RGB(212, 255, 0), RGB(255, 255, 0), RGB(255, 212, 0),
                                       RGB(255, 170, 0), RGB(255, 0, 0)};

bool InClass(const COmvikApp& a, int c, double v) {
  const double lower = a.m_tdTensionBound[10 - c], upper = a.m_tdTensionBound[9 - c];
  return (c == 0 ? v > lower : v >= lower) && v < upper;
}

}  // namespace

void COmvikView::DrawTopDownOverlays(CDC* dc, int part, int lineNumber) {
  const COmvikApp& a = theApp;
  const int* section = m_reportSection;
  const bool strokes = section[PRINT_TOPDOWN_ALL_TREQ] == 1;
  const bool drawStrokes = strokes && part == 1;
  const bool drawMap = section[PRINT_TOPDOWN_TENSION_MAP] == 1 && (strokes ? part == 2 : part == 1);
  const bool drawLocus = section[PRINT_TOPDOWN_TMAX_LOCUS] == 1;
  if (!drawStrokes && !drawMap && !drawLocus) return;

  const ReportGeneralSlope figure(*dc, a, {m_reportLengthFactor, m_reportForceLengthFactor, m_reportEnglishUnits != 0});
  if (!figure.HasFigure()) return;
  const double K = figure.Scale(), tx = figure.ToeX(), ty = figure.ToeY();
  const int layers = ExportedLayerCount(a);
  const int segments = std::clamp(a.m_topDownPointsPerLayer, 0, 201) - 1;
  auto layerY = [&](int k) { return ty + a.m_reinfElevation[k] * K; };
  auto pointX = [&](int k, int j) { return tx + a.m_tdPointX[k][j] * K; };

  if (drawStrokes) {
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&red);
    const FrameClip clip(*dc, figure.Frame());
    const double perKn = a.m_tdForceDrawScale / 50.0 * K;
    for (int k = 0; k < layers; ++k) {
      for (int j = 0; j < segments; ++j) {
        const double x = tx + K * (a.m_tdPointX[k][j] + a.m_tdPointX[k][j + 1]) / 2.0;
        dc->MoveTo(Twips(x), Twips(layerY(k)));
        dc->LineTo(Twips(x), Twips(layerY(k) + a.m_tdPointTension[k][j] * perKn));
      }
    }
    dc->SelectObject(old);
  }

  if (drawMap) {
    CPen pens[10];
    CBrush brushes[10];
    for (int c = 0; c < 10; ++c) {
      pens[c].CreatePen(PS_SOLID, 1, kClassColour[c]);
      brushes[c].CreateSolidBrush(kClassColour[c]);
    }
    CPen* oldPen = dc->SelectObject(&pens[0]);
    CBrush* oldBrush = dc->SelectObject(&brushes[0]);
    for (int k = 0; k < layers; ++k) {
      const FrameClip clip(*dc, figure.Frame());
      // Half the gap to each neighbouring layer, whichever side of it that layer lies (layers
      // below the toe follow those above it), 10 at most: bands of 100 twips or less.
      const double above = k == 0 ? 10.0 : std::fabs(layerY(k) - layerY(k - 1)) / 2.0;
      const double below = layers == 1 || k == layers - 1 ? 10.0 : std::fabs(layerY(k + 1) - layerY(k)) / 2.0;
      const double top = layerY(k) + 10.0 * std::min(above, 10.0);
      const double bottom = layerY(k) - 10.0 * std::min(below, 10.0);
      for (int j = 0; j < segments; ++j) {
        const double v = a.m_tdPointTension[k][j];
        for (int c = 0; c < 10; ++c) {
          if (!InClass(a, c, v) || a.m_tdTensionClassOn[9 - c] != 1) continue;
          dc->SelectObject(&pens[c]);
          dc->SelectObject(&brushes[c]);
          dc->Rectangle(Twips(pointX(k, j)), Twips(bottom), Twips(pointX(k, j + 1)), Twips(top));
        }
      }
    }

    // The legend lies in the free band above the figure; the classes shown close up.
    CFont text;
    CreateReportFont(text, 210, REPORT_WEIGHT_NORMAL);
    CFont* oldFont = dc->SelectObject(&text);
    const int n = lineNumber;
    const char* unit = m_reportEnglishUnits ? " lb/ft." : " kN/m.";
    int row = 0;
    for (int c = 0; c < 10; ++c) {
      if (a.m_tdTensionClassOn[9 - c] != 1) continue;
      const int shift = 300 * row++;
      dc->SelectObject(&pens[c]);
      dc->SelectObject(&brushes[c]);
      dc->Rectangle(6700, 6 * n - 2000 - shift, 7000, 4 * n - 2200 - shift);
      dc->TextOut(7200, 6 * n - 2000 - shift,
                  ReportNumber("T-required between %.1f and ", a.m_tdTensionBound[10 - c] * m_reportForceLengthFactor) +
                      ReportNumber("%.1f", a.m_tdTensionBound[9 - c] * m_reportForceLengthFactor) +
                      unit);
    }
    dc->SelectObject(oldFont);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  }

  if (drawLocus) {
    CPen black(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&black);
    const FrameClip clip(*dc, figure.Frame());
    for (int k = 0; k < layers; ++k) {
      const double x = tx + a.m_tdTmaxX[k] * K, y = layerY(k);
      const CPoint square[5] = {{Twips(x - 30), Twips(y - 30)}, {Twips(x - 30), Twips(y + 30)}, {Twips(x + 30), Twips(y + 30)},
                                {Twips(x + 30), Twips(y - 30)}, {Twips(x - 30), Twips(y - 30)}};
      dc->Polyline(square, 5);
    }
    dc->SelectObject(old);
  }
}
