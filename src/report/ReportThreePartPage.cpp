// The page of the three-part wedge results: the figure of the search domain, what the result
// stands for, and the critical wedge's four points, base angles and factor of safety.
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportPictures.h"
#include "report/ReportResultRows.h"
#include "report/ResultsPage.h"
#include "results/ThreePartResultReader.h"

// Prints the single page of a three-part wedge result: a picture and an explanation side by side,
// then a framed table with one row of values. The re-run flag only changes the wording, while the
// domain kind only changes the picture. Points are converted to display units and shifted by the
// toe offset, and the factor of safety is fetched through the result reader.
void COmvikView::PrintThreePartWedgeResults(CDC* dc, CPrintInfo* /*info*/, int /*part*/) {
  const COmvikApp& a = theApp;
  const bool rerun = a.m_threePartRerunDone != 0;
  ResultsPage page(dc, 2, true);
  page.Title(1200, ReportLineY(5), "RESULTS OF 3-PART WEDGE ANALYSIS");
  // Any domain kind other than the mesh gets the picture with lines.
  DrawReportPicture(*dc,
                    a.m_wedge3DomainKind == WEDGE3_DOMAIN_MESH ? REPORT_PICTURE_THREE_PART_MESH
                                                               : REPORT_PICTURE_THREE_PART_LINES,
                    CPoint(600, -1550), CSize(4100, 2471));  // clear of the text from x = 4800

  static const char* const kRerun[] = {
      "Results in the table below represent a three-part wedge slip surface identified by ",
      "the specified points (X-left, Y-left) and (X-right, Y-right) and angles Zeta(L) and ",
      "Zeta(R).  The trace of this three-part wedge is fully defined by four points: (X1, Y1), ",
      "(X-left, Y-left), (X-right, Y-right), (X2, Y2).",
  };
  static const char* const kSearch[] = {
      "Results in the table below represent the critical slip surface composed of a ",
      "three-part wedge and identified by the specified points (X-left, Y-left) ",
      "and (X-right, Y-right) and angles Zeta(L) and Zeta(R).  Omvik finds the (X,Y) ",
      "coordinates, as well as the angles Zeta, based on user-specified search domain. ",
      "The trace of the critical three-part wedge is fully defined by four points: (X1, Y1), ",
      "(X-left, Y-left), (X-right, Y-right), (X2, Y2).",
  };
  const int lines = rerun ? 4 : 6;
  for (int k = 0; k < lines; ++k) ReportCaption(dc, 4800, ReportLineY(9 + k), rerun ? kRerun[k] : kSearch[k]);

  CPen rules(PS_SOLID, 3, RGB(0, 0, 0));
  CPen* before = dc->SelectObject(&rules);
  // The rules stand at fixed heights while the texts go by line number, so moving a text line does
  // not move the frame around it.
  page.Rule(600, -4570, 11200, -4570);
  page.Rule(600, -5560, 11200, -5560);
  page.Title(1200, ReportLineY(22),
             CString("Critical 3-part wedge ") + (rerun ? "(Single run):" : "(Automatic search):"));

  const CString unit = m_reportEnglishUnits ? "[ft]" : "[m]";
  const int y24 = ReportLineY(24), y25 = ReportLineY(25);
  ReportCaption(dc, 800, y24, "(X2, Y2)");
  ReportCaption(dc, 2400, y24, "Zeta(L)");
  ReportCaption(dc, 3400, y24, "( X-left, Y-left )");
  ReportCaption(dc, 5000, y24, "( X-right, Y-right )");
  ReportCaption(dc, 6800, y24, "Zeta(R)");
  ReportCaption(dc, 7800, y24, "( X1, Y1 )");
  dc->TextOut(9600, y24, "Fs");
  for (int x : {1100, 3900, 5500, 8100}) dc->TextOut(x, y25, unit);
  for (int x : {2300, 6700}) dc->TextOut(x, y25, "[degrees]");

  // The offset is computed with the length factor, so it is already in display units and is added
  // after the scaling: x = 2 m in feet with an offset of 10 prints as 16.56.
  const ToeOffset toe = ReportToeOffset(a, m_reportLengthFactor);
  // The stored order is left point, right point, (X1, Y1), (X2, Y2). The table runs from (X2, Y2)
  // to (X1, Y1), hence the calls with 3, 0, 1 and 2.
  auto point = [&](int k) {
    return ReportNumber("(%.2f, ", a.m_wedge3CriticalX[k] * m_reportLengthFactor + toe.x) +
           ReportNumber("%.2f)", a.m_wedge3CriticalY[k] * m_reportLengthFactor + toe.y);
  };
  const int y = ReportLineY(28);
  dc->TextOut(800, y, point(3));
  dc->TextOut(2400, y, ReportNumber("%.2f", ThreePartZetaLeft(a)));
  dc->TextOut(3400, y, point(0));
  dc->TextOut(5000, y, point(1));
  dc->TextOut(6800, y, ReportNumber("%.2f", ThreePartZetaRight(a)));
  dc->TextOut(7800, y, point(2));
  // The rows of the domain in force, whatever a single re-run left in the first row.
  const ThreePartResultReader reader(a);
  const double fs = reader.RunMinimum(reader.CaseCount(false));
  // A value the reader does not accept as a result is printed as N/A, never as a number.
  dc->TextOut(9600, y, ThreePartResultReader::IsResult(fs) ? ReportNumber("%.3f", fs) : CString("N/A"));

  page.Rule(600, -6150, 11200, -6150);
  page.Rule(600, -4570, 600, -6150);
  page.Rule(11200, -4570, 11200, -6150);
  // The local pen has to leave the device before it is destroyed, which happens ahead of the page
  // object's own destruction.
  dc->SelectObject(before);
}
