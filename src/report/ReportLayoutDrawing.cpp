// The layout drawing of the critical-results page of the general and tiered geometry: the soil
// layers, facing and scale of the general slope drawing with the computed reinforcement, the
// critical surfaces, the Top-Down overlays and the exclusion zones between them.
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportCriticalSimplified.h"
#include "report/ReportFrame.h"
#include "report/ReportSlopeDrawing.h"

void COmvikView::DrawReinforcementLayout(CDC* dc, int part, int lineNumber, int yR, int y2, int y3) {
  const COmvikApp& a = theApp;
  ReportGeneralSlope figure(*dc, a, {m_reportLengthFactor, m_reportForceLengthFactor, m_reportEnglishUnits != 0});
  if (!figure.HasFigure()) return;
  const LayoutMapping at = [&figure](double x, double y) { return figure.FromToe(x, y); };
  const LayoutToe toe{figure.ToeX(), figure.ToeY(), figure.Scale()};
  const SceneMapOf<LayoutToe> map(toe, LAYOUT_TWIPS_PER_PIXEL, 1.0);
  CFont text;
  CreateReportFont(text, 210, REPORT_WEIGHT_NORMAL);

  figure.DrawLayers();
  {
    const FrameClip clip(*dc, figure.Frame());
    DrawLayoutReinforcement(*dc, a, a.m_reinfFrontX, map);
    DrawLayoutCriticalSurfaces(*dc, a, at);
  }
  figure.DrawFacing();
  DrawTopDownOverlays(dc, part, lineNumber);
  figure.DrawScale(ReportScaleText{true, &text});
  CriticalPageLines headings;
  headings.yRotational = yR;
  headings.yTwoPart = y2;
  headings.yThreePart = y3;
  DrawLayoutExclusionZones(*dc, a, map, headings, figure.Frame());
}
