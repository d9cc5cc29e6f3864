// The pages of the translational results: the critical two-part wedge along the toe interface and
// along every reinforcement layer, with its status in the search domain; the lowest shaded.
#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportPictures.h"
#include "report/ReportResultRows.h"
#include "report/ResultsPage.h"
#include "report/TranslationalCapacity.h"
#include "app/CriticalSurfaces.h"
#include "results/TwoPartResultReader.h"

namespace {

void PrintIntroduction(CDC* dc, int slidingOption) {
  static const char* const kIntro[] = {
      "Results in the table below represent critical two-part wedges identified between ",
      "specified starting (X1) and ending (X2) search points. Wedges along all ",
      "reinforcement layers and at elevation zero are reported.  The critical two-part ",
      "wedge, one for each predetermined elevation, is defined by Xa, Xb and Xc where ",
      "Xa is the front end of the passive wedge (slope face), Xb is where the passive ",
      "wedge ends and the active one starts, and Xc is the X-ordinate at which the active ",
      "wedge starts.",
  };
  // The 7 must match the number of strings in kIntro. The text starts at x = 4800 to clear the
  // picture, whose right edge is 600 + 3960 = 4560.
  for (int k = 0; k < 7; ++k) ReportCaption(dc, 4800, ReportLineY(8 + k), kIntro[k]);
  const char* fullLength = "Direct sliding is computed only along the full length of each layer ";
  const char* rearEnd = "     (i.e., x1=x2=rear-end of reinforcement)";
  switch (slidingOption) {
    case 0:
      ReportCaption(dc, 4800, ReportLineY(16), fullLength);
      ReportCaption(dc, 4800, ReportLineY(17), rearEnd);
      break;
    case 1:
      ReportCaption(dc, 4800, ReportLineY(16), "Direct sliding is computed only along selected layers of reinforcement.");
      break;
    case 2:
      ReportCaption(dc, 4800, ReportLineY(16), fullLength);
      ReportCaption(dc, 4800, ReportLineY(17), rearEnd);
      ReportCaption(dc, 4800, ReportLineY(18), "and only along selected layers of reinforcement.");
      break;
    default:
      break;
  }
}

// Keeps a reference to the page, so it must not outlive it. The toe offset is already in printed
// units, so it is added after the coordinate is multiplied by the factor, never before.
struct WedgeRowPrinter {
  ResultsPage& page;
  double factor;
  ToeOffset toe;

  void Point(int rightX, int rightY, int y, double x, double yValue) const {
    page.Number(rightX, y, x * factor + toe.x);
    page.Number(rightY, y, yValue * factor + toe.y);
  }

  // The wedge's three points and its factor of safety; a row without a wedge shows N/A in each,
  // as its screen row does (zeros would read as a wedge at the origin).
  void Wedge(const COmvikApp& a, int s, WedgeStatus status, int y) const {
    if (!WedgeStatusHasWedge(status)) {
      // The same seven right edges as the numbers below, so that N/A stands in the columns of the
      // values it replaces.
      for (int x : {4400, 5200, 6000, 6800, 7600, 8400, 9000}) TextRightAligned(page.dc(), x, y, "N/A");
      return;
    }
    Point(4400, 5200, y, a.m_dsLayerXa[s], a.m_dsLayerYa[s]);
    Point(6000, 6800, y, a.m_dsLayerXb[s], a.m_dsLayerYb[s]);
    Point(7600, 8400, y, a.m_dsLayerXc[s], a.m_dsLayerYc[s]);
    // The factor of safety is a ratio, so it takes neither the length factor nor the toe offset.
    page.Number(9000, y, a.m_dsLayerFs[s]);
  }
};

}  // namespace

// Prints one part of the section. Part 1 has the picture, the explanation and the toe row ahead of
// its layers; later parts have only the table and go on with the layers where the part before
// stopped.
void COmvikView::PrintTranslationalResults(CDC* dc, CPrintInfo* /*info*/, int part) {
  const COmvikApp& a = theApp;
  ResultsPage page(dc, 2, true);
  page.Title(1200, ReportLineY(5), CString("RESULTS OF TRANSLATIONAL ANALYSIS") + (part > 1 ? "   (continues)" : ""));
  if (part == 1) {
    DrawReportPicture(*dc, REPORT_PICTURE_TWO_PART, CPoint(600, -1550), CSize(3960, 2040));
    PrintIntroduction(dc, a.m_dsSlidingOption);
  }

  const int r = part == 1 ? TranslationalFirstTableLine(a.m_dsSlidingOption) : 5;
  // Y grows upwards on the page, so + 50 lifts the rule above its text line and a minus lowers it.
  const int top = ReportLineY(r + 2) + 50;
  page.Rule(600, top, 11200, top);
  page.Rule(600, ReportLineY(r + 6) - 100, 11200, ReportLineY(r + 6) - 100);
  page.Title(1200, ReportLineY(r + 2), "Critical two-part wedge along each interface:");
  const int y4 = ReportLineY(r + 4);
  ReportCaption(dc, 800, y4, "Interface");
  ReportCaption(dc, 2300, y4, "Height Relative to Toe");
  dc->TextOut(4200, y4, "( Xa, Ya )");
  dc->TextOut(5800, y4, "( Xb, Yb )");
  dc->TextOut(7400, y4, "( Xc, Yc )");
  dc->TextOut(8800, y4, "Fs");
  ReportCaption(dc, 9500, y4, "STATUS");
  for (int x : {3000, 4500, 6100, 7700}) dc->TextOut(x, ReportLineY(r + 5), m_reportEnglishUnits ? "[ft]" : "[m]");

  const double f = m_reportLengthFactor;
  const WedgeRowPrinter row{page, f, ReportToeOffset(a, f)};
  // Limited before use because the count bounds both the search for the critical entry and the
  // layer indices read below.
  const int layers = std::clamp(m_reportLayerCount, 0, TRANSLATIONAL_MAX_LAYERS);
  // The toe interface stands first and keeps the shade unless a layer is strictly lower.
  const int critical = FindCriticalTwoPartEntry(a, layers).value_or(DS_FOUNDATION);

  // Follows the last row printed, so that the frame closes below the headings even when a page has
  // no rows.
  int lastLine = r + 6;
  if (part == 1) {
    const int y = ReportLineY(r + 7);
    dc->SetBkColor(RGB(255, 255, 255));
    // The row of dots goes down first; the shade and the opaque cells then paint over whatever
    // part of it they meet.
    dc->TextOut(800, ReportLineY(r + 8) + 90, CString(L'.', 214));
    // The shade must come before the cells of its row, since its fill would cover text already
    // written.
    if (critical == DS_FOUNDATION) page.Shade(y);
    ReportCaption(dc, 1000, y, "At toe elevation");
    TextRightAligned(dc, 3400, y, "0.00");
    const WedgeStatus status = TranslationalStatus(a, DS_FOUNDATION);
    row.Wedge(a, DS_FOUNDATION, status, y);
    page.Unshade();
    ReportStatusCaption(dc, 9400, y, WedgeStatusText(status));
    lastLine = r + 7;
  }

  // The page plan uses the same function, so the rows printed here agree with the pages counted
  // there. With option 0 and 60 layers, part 1 gets layers 0 to 34 and part 2 gets 35 to 59.
  const TranslationalRows rows = TranslationalPageRows(a.m_dsSlidingOption, part, layers);
  const int firstLine = part == 1 ? r + 9 : r + 7;
  for (int i = rows.first; i < rows.end; ++i) {
    const int line = firstLine + i - rows.first;
    const int y = ReportLineY(line);
    if (i == critical) page.Shade(y);
    const CString number = CString::Formatted("%d", i + 1);
    dc->TextOut(1000, y, ReportCaptionsShown() ? CString("Reinf. Layer #") + number : number);
    // Height above the toe, so the toe offset that the wedge points receive is left out here.
    page.Number(3400, y, a.m_reinfElevation[i] * f);
    const WedgeStatus status = TranslationalStatus(a, i);
    row.Wedge(a, i, status, y);
    page.Unshade();
    ReportStatusCaption(dc, 9400, y, WedgeStatusText(status));
    lastLine = line;
  }

  const int l = lastLine + 1;
  const int bottom = ReportLineY(l) - 90;
  page.Rule(600, bottom, 11200, bottom);
  page.Rule(600, top, 600, bottom);
  page.Rule(11200, top, 11200, bottom);
  // The rows word the screen's statuses briefly; the note says what they mean.
  ReportCaptionWithin(dc, 600, ReportLineY(l + 2),
                      "Note: In the 'Status' column, OK means the critical two part-wedge was identified within the "
                      "specified search domain.");
  ReportCaptionWithin(dc, 600, ReportLineY(l + 3),
                      "Xb = X1 (NOTE 20) or Xb = X2 (NOTE 25): Xb of the critical wedge lies on the front or the rear "
                      "boundary of the search domain.");
  // The blanks before 89 and 21 also end the hex escapes; a digit directly after one would be read
  // as part of it.
  ReportCaptionWithin(dc, 600, ReportLineY(l + 4),
                      CString("\xCE\xB6 \xE2\x89\xA5 89\xC2\xB0 (NOTE 30) or \xCE\xB6 \xE2\x89\xA4 21\xC2\xB0 "
                              "(NOTE 35): the angle of its active wedge lies on a limit preset for the search."));
}
