// The pages of the rotational results: the critical circle of every entry point and of every exit
// point, the lowest of each table shaded with its place in the search domain.
#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportResultRows.h"
#include "report/ResultsPage.h"
#include "results/CircleRowStatus.h"
#include "analysis/run/RotationalResultReader.h"

namespace {

// One table of critical circles, per entry point or per exit point.
struct CircleTable {
  bool exit;
  int rows;
  const double *xFirst, *yFirst, *xSecond, *ySecond, *xc, *yc, *radius, *fs;
  // What the STATUS column is read from: the stored status, the exit angle and the lower end's
  // height.
  const int* status;
  const double *theta, *yDown;
};

CircleTable EntryTable(const COmvikApp& a, int rows) {
  return {false, rows, a.m_rotEntryXUp, a.m_rotEntryYUp, a.m_rotEntryXDown, a.m_rotEntryYDown,
          a.m_rotEntryXc, a.m_rotEntryYc, a.m_rotEntryRadius, a.m_rotEntryFs,
          a.m_rotEntryStatus, a.m_rotEntryTheta, a.m_rotEntryYDown};
}

CircleTable ExitTable(const COmvikApp& a, int rows) {
  return {true, rows, a.m_rotExitXDown, a.m_rotExitYDown, a.m_rotExitXUp, a.m_rotExitYUp,
          a.m_rotExitXc, a.m_rotExitYc, a.m_rotExitRadius, a.m_rotExitFs,
          a.m_rotExitStatus, a.m_rotExitTheta, a.m_rotExitYDown};
}

// Writes the table block whose first introductory line is line t; returns the line of its last
// note.
int PrintCircleTable(ResultsPage& page, const CircleTable& table, int t, double lengthFactor, bool english) {
  const COmvikApp& a = theApp;
  CDC* dc = page.dc();
  const CString intro = ReportCaptionsShown()
                            ? CString("Results in the tables below represent critical circles identified between "
                                      "specified points on entry and exit.  (Theta-exit set to ")
                            : CString();
  const CString theta = ReportNumber("%.2f", a.m_thetaExitLoopStart - 1.0);
  dc->TextOut(600, ReportLineY(t), ReportCaptionsShown() ? intro + theta + " deg.)" : theta);
  ReportCaption(dc, 600, ReportLineY(t + 1),
                "The most critical circle is obtained from a search considering all the combinations of input "
                "entry and exit points.");

  const int top = ReportLineY(t + 3) + 50;
  page.Rule(600, top, 11200, top);
  page.Rule(600, ReportLineY(t + 7) - 100, 11200, ReportLineY(t + 7) - 100);
  page.Title(1200, ReportLineY(t + 3),
             table.exit ? "Critical circles for each exit point (considering all specified entry points)."
                        : "Critical circles for each entry point (considering all specified exit points)");

  const CString unit = english ? "[ft]" : "[m]";
  const int y4 = ReportLineY(t + 4), y5 = ReportLineY(t + 5), y6 = ReportLineY(t + 6);
  ReportCaption(dc, 800, y4, table.exit ? "Exit " : "Entry ");
  ReportCaption(dc, 800, y5, "Point #");
  ReportCaption(dc, 1700, y4, table.exit ? "E x i t   P o i n t" : "E n t r y   P o i n t");
  ReportCaption(dc, 3700, y4, table.exit ? "E n t r y   P o i n t" : "E x i t   P o i n t");
  ReportCaption(dc, 5700, y4, "C r i t i c a l   C i r c l e");
  for (int x : {2000, 4000}) dc->TextOut(x, y5, "( X , Y )");
  dc->TextOut(6000, y5, "( Xc , Yc , R )");
  for (int x : {2200, 4200, 6200}) dc->TextOut(x, y6, unit);
  dc->TextOut(8300, y5, "Fs");
  ReportCaption(dc, 9500, y5, "STATUS");

  const ToeOffset toe = ReportToeOffset(a, lengthFactor);
  const std::vector<CircleRowStatus> rows =
      CircleTableStatus(table.fs, table.status, table.theta, table.yDown, table.yc, table.rows);
  for (int k = 0; k < table.rows; ++k) {
    const CircleRowStatus& row = rows[static_cast<size_t>(k)];
    const int y = ReportLineY(t + 8 + k);
    if (row.critical) page.Shade(y);
    TextRightAligned(dc, 1000, y, CString::Formatted("%d", k + 1));
    // A row says what its screen row says: a row that shows no circle has none of its values.
    const double values[8] = {table.xFirst[k] * lengthFactor + toe.x,  table.yFirst[k] * lengthFactor + toe.y,
                              table.xSecond[k] * lengthFactor + toe.x, table.ySecond[k] * lengthFactor + toe.y,
                              table.xc[k] * lengthFactor + toe.x,      table.yc[k] * lengthFactor + toe.y,
                              table.radius[k] * lengthFactor,          table.fs[k]};
    const int right[8] = {2200, 3000, 4000, 4800, 6000, 6800, 7600, 8600};
    for (int c = 0; c < 8; ++c) {
      if (row.ShowsCircle())
        page.Number(right[c], y, values[c]);
      else
        TextRightAligned(dc, right[c], y, "N/A");
    }
    page.Unshade();
    CString status = CircleStatusWords(row, table.exit);
    // The printed column places OK under its heading.
    if (status == "OK") status = "     OK           ";
    if (status.IsEmpty()) status = " ";
    ReportStatusCaption(dc, 8800, y, status);
  }

  const int m = table.rows;
  const int bottom = ReportLineY(t + 8 + m) - 90;
  page.Rule(600, bottom, 11200, bottom);
  page.Rule(600, top, 600, bottom);
  page.Rule(11200, top, 11200, bottom);
  ReportCaption(dc, 600, ReportLineY(t + 9 + m),
                table.exit ? "Note: In the 'Status' column, OK means the critical circle was identified within the "
                             "specified search domain.  'On extreme X-exit' means "
                           : "Note: In the 'Status' column, OK means the critical circle was identified within the "
                             "specified search domain.  'On extreme X-entry' means ");
  ReportCaption(dc, 600, ReportLineY(t + 10 + m),
                "that the critical result is on the edge of the search domain; a lower Fs may result if the search "
                "domain is expanded.");
  return t + 10 + m;
}

}  // namespace

void COmvikView::PrintRotationalResults(CDC* dc, CPrintInfo* /*info*/, int part) {
  const COmvikApp& a = theApp;
  const RotationalResultReader reader(a);
  const int entries = reader.EntryCount();
  const int exits = reader.ExitCount();
  const int points = entries + exits;
  // A page of 38 to 40 points starts a little higher so that both tables fit on it.
  const bool lifted = points >= 38 && points <= 40;
  ResultsPage page(dc, 0, false);
  page.Title(1200, ReportLineY(lifted ? 4 : 5), "RESULTS OF ROTATIONAL STABILITY ANALYSIS");
  const bool english = m_reportEnglishUnits != 0;
  if (part == 2) {
    PrintCircleTable(page, ExitTable(a, exits), 7, m_reportLengthFactor, english);
    return;
  }
  const int lastNote = PrintCircleTable(page, EntryTable(a, entries), lifted ? 5 : 7, m_reportLengthFactor, english);
  if (points > 40) return;
  dc->TextOut(4000, ReportLineY(lastNote + 1), "*************************");
  PrintCircleTable(page, ExitTable(a, exits), lastNote + 2, m_reportLengthFactor, english);
}
