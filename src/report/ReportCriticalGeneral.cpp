// The critical-results page of the general and tiered geometry: the text block it shares with the
// simplified page, with coordinates offset by the toe, and the reinforcement layout drawing with
// the captions of the Top-Down overlays this page carries.
#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportCriticalSimplified.h"
#include "report/ReportFrame.h"
#include "report/ReportSlopeDrawing.h"

void COmvikView::PrintCriticalResults(CDC* dc, CPrintInfo*, int part) {
  const COmvikApp& a = theApp;
  const int* section = m_reportSection;
  CFont text, heading;
  CreateReportFont(text, 210, REPORT_WEIGHT_NORMAL);
  CreateReportFont(heading, 210, REPORT_WEIGHT_SEMIBOLD);
  const ReportPageSelection selection(dc, text);

  CriticalPageLines lines;
  if (section[PRINT_CRITICAL_RESULTS] == 1) {
    // The toe as the figure places it: a grid point of the common grid.
    const int toe = std::clamp(a.m_toeGridIndex, 0, std::max(std::clamp(a.m_gridPointCount, 0, 100) - 1, 0));
    PrintCriticalResultsText(dc, *this, text, heading, a.m_gridX[toe] * m_reportLengthFactor,
                             a.m_gridY[0][toe] * m_reportLengthFactor, lines);
    lines.line += 2;  // an empty line, so the drawing's heading does not read as the text's last line
  }
  if (section[PRINT_LAYOUT_DRAWING] != 1) return;

  int& t = lines.line;
  dc->SelectObject(&heading);
  ReportCaption(dc, 1200, CriticalLineY(t), "REINFORCEMENT LAYOUT: DRAWING");
  ++t;
  const bool strokes = section[PRINT_TOPDOWN_ALL_TREQ] == 1;
  const bool map = section[PRINT_TOPDOWN_TENSION_MAP] == 1;
  const struct {
    bool shown;
    const char* caption;
  } captions[] = {
      {strokes && part == 1, "Showing all T-req"},
      {section[PRINT_TOPDOWN_TMAX_LOCUS] == 1, "Showing Locus of T-max"},
      {!strokes && map && part == 1, "Showing Tension Map"},
      {map && part == 2, "Showing Tension Map"},
  };
  for (const auto& c : captions) {
    if (!c.shown) continue;
    ++t;
    dc->SelectObject(&text);
    ReportCaption(dc, 1200, CriticalLineY(t), c.caption);
  }
  DrawReinforcementLayout(dc, part, t, lines.yRotational, lines.yTwoPart, lines.yThreePart);
}
