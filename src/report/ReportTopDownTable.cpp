// The pages of the Top-Down table: per layer T-max and where it acts, the connection load and its
// share of T-max, whether rear-end pullout limits T-max, the pullout resistance, the coverage
// ratio and, with facing units, the forces between them.
#include <algorithm>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportResultRows.h"
#include "report/ResultsPage.h"

namespace {

void PrintCaptions(CDC* dc, bool english, bool facing, int rhLeft) {
  const CString m = english ? "[ ft ]" : "[ m ]";
  const CString kn = english ? "[ lb/ft ]" : "[ kN/m ]";
  const int y8 = ReportLineY(8), y9 = ReportLineY(9), y10 = ReportLineY(10), y11 = ReportLineY(11);
  const int y12 = ReportLineY(12) - 40;  // the unit labels stand a little lower
  dc->TextOut(1000, y9, "Layer");
  dc->TextOut(1000, y10, "   #");
  dc->TextOut(1600, y9, "Height");
  dc->TextOut(1600, y10, "From");
  dc->TextOut(1600, y11, "Toe");
  dc->TextOut(1600, y12, m);
  dc->TextOut(2600, y8, "     T-required");
  dc->TextOut(2600, y10, "T-max");
  dc->TextOut(2600, y12, kn);
  dc->TextOut(3600, y9 - 100, "Located at");
  dc->TextOut(3600, y10 - 100, "X from Toe");
  dc->TextOut(3600, y12, m);
  dc->TextOut(4600, y9, "Connection");
  dc->TextOut(4600, y10, "load, To ");
  dc->TextOut(4600, y11, "(front end)");
  dc->TextOut(4600, y12, kn);
  dc->TextOut(5600, y10, "To/T-max");
  dc->TextOut(5600, ReportLineY(12), "[ % ]");
  dc->TextOut(6600, y9, "T-max");
  dc->TextOut(6600, y10, "affected by");
  dc->TextOut(6600, y11, "rear-end");
  dc->TextOut(6600, ReportLineY(12), "pullout");
  dc->TextOut(7600, y8, "Input");
  dc->TextOut(7600, y9, "pullout res.");
  dc->TextOut(7600, y10, "at rear-end,");
  dc->TextOut(7600, y11, "Tr-o");
  dc->TextOut(7600, y12, kn);
  dc->TextOut(8600, y10, "Coverage");
  dc->TextOut(8600, y11, "ratio, Rc");
  if (!facing) return;
  dc->TextOut(9500, y8, "Calculated force between");
  dc->TextOut(9600, y9, "stacked facing units");
  dc->TextOut(9600, y11, "Rv");
  dc->TextOut(9600, y12, kn);
  dc->TextOut(rhLeft + 100, y11, "Rh");
  dc->TextOut(rhLeft + 100, y12, kn);
}

}  // namespace

void COmvikView::PrintTopDownResults(CDC* dc, CPrintInfo* /*info*/, int part) {
  const COmvikApp& a = theApp;
  const bool facing = a.m_facingOn == 1;
  // The facing columns share what the page frame leaves right of the others.
  const int right = facing ? std::min(11500, ReportRuleRight(m_pageRightInset)) : 9500;
  const int rhLeft = (9500 + right) / 2;
  ResultsPage page(dc, 0, false);
  CPen thin(PS_SOLID, 2, RGB(0, 0, 0)), heavy(PS_SOLID, 20, RGB(0, 0, 0));
  CPen* before = dc->SelectObject(&heavy);

  // Branding values 1 to 3 leave out the title as well as the captions.
  const int branding = a.m_suppressReportBranding;
  page.Title(1200, ReportLineY(5),
             "TABULATED RESULTS OF TOP-DOWN METHOD \u2013 STAGE I (\"Internal Stability\")",
             branding < 1 || branding > 3);
  page.Rule(800, -1630, right, -1630);
  page.Rule(800, -2890, right, -2890);
  if (ReportCaptionsShown()) PrintCaptions(dc, m_reportEnglishUnits != 0, facing, rhLeft);
  dc->SelectObject(&thin);
  page.Rule(2500, -1910, 4500, -1910);
  page.Rule(1500, -2530, 5500, -2530);
  page.Rule(7500, -2530, 8500, -2530);
  if (facing) {
    page.Rule(9500, -2120, 11500, -2120);
    page.Rule(9500, -2530, 11500, -2530);
  }

  const int layers = std::clamp(m_reportLayerCount, 0, 100);
  const ReportRows rows = part == 2 ? RowsWithin(50, 100, layers) : RowsWithin(0, 50, layers);
  const double lf = m_reportLengthFactor, ff = m_reportForceLengthFactor;
  int line = 15;
  for (int i = rows.first; i < rows.end; ++i, ++line) {
    const int y = ReportLineY(line);
    const double tmax = a.m_tdTmax[i] * ff;
    const double to = a.m_tdTo[i] * ff;
    dc->TextOut(1000, y, CString::Formatted("%d", i + 1));
    dc->TextOut(1600, y, ReportNumber("%.2f", a.m_reinfElevation[i] * lf));
    dc->TextOut(2600, y, ReportNumber("%.2f", tmax));
    dc->TextOut(3600, y, ReportNumber("%.2f", a.m_tdTmaxX[i] * lf));
    dc->TextOut(4600, y, ReportNumber("%.2f", to));
    dc->TextOut(5700, y, tmax < 0.00001 ? CString("N/A") : ReportNumber("%.0f", 100.0 * to / tmax));
    dc->TextOut(6600, y, a.m_tdTmaxRearLimited[i] != 0 ? "Yes" : "No");
    dc->TextOut(7600, y, ReportNumber("%.2f", RearPulloutResistance(a, i) * ff));
    // Top-Down runs with geosynthetic reinforcement only.
    dc->TextOut(8600, y, ReportNumber("%.2f", a.m_geoCoverageRatio[std::clamp(a.m_reinfTypeIndex[i], 0, 4)]));
    if (facing) {
      dc->TextOut(9600, y, ReportNumber("%.2f", a.m_tdFacingVolumeAbove[i] * a.m_facingUnitWeight * ff));
      dc->TextOut(rhLeft + 100, y, ReportNumber("%.2f", a.m_tdFacingRh[i] * ff));
    }
  }

  dc->SelectObject(&heavy);
  const int bottom = ReportLineY(line) + 50;
  for (int x : {800, right, 1500, 2500, 4500, 5500, 6500, 7500, 8500}) page.Rule(x, -1630, x, bottom);
  page.Rule(3500, -1900, 3500, bottom);
  if (facing) {
    page.Rule(9500, -1630, 9500, bottom);
    page.Rule(rhLeft, -2110, rhLeft, bottom);
  }
  page.Rule(800, bottom, right, bottom);
  dc->SelectObject(before);
}
