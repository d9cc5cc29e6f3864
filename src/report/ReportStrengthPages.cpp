// The pages of the distribution of available strength along each reinforcement layer: the figure
// and legend on the first page, then a table of the four lengths and three strengths per layer.
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportPictures.h"
#include "report/ReportResultRows.h"
#include "report/ResultsPage.h"

// Prints one page of a table with a row per reinforcement layer, and on part 1 puts a picture and
// a legend above it. Every position below hangs on one start line, so headings, rows, rules and
// footnote move together. The row helper picks the layers for the part; lengths come from
// differences of four stored abscissas per layer, and all values are scaled to the report's units
// just before printing. Rows whose middle length vanishes are starred, which decides whether the
// footnote follows.
void COmvikView::PrintStrengthDistribution(CDC* dc, CPrintInfo* /*info*/, int part) {
  const COmvikApp& a = theApp;
  ResultsPage page(dc, 2, true);
  page.Title(1200, ReportLineY(5),
             CString("DISTRIBUTION OF AVAILABLE STRENGTH ALONG EACH REINFORCEMENT LAYER") +
                 (part > 1 ? "  (continues)" : ""));

  if (part == 1) {
    // The picture spans x = 600 to 5835, which leaves 165 twips before the legend at x = 6000.
    DrawReportPicture(*dc, REPORT_PICTURE_STRENGTH, CPoint(600, -1550), CSize(5235, 2460));
    static const struct {
      int line;
      const char* text;
    } kLegend[] = {
        {7, "A = Front-end of reinforcement (at face of slope)"},
        {8, "B = Rear-end of reinforcement"},
        {9, "AB = L1 + L2 + L3 = Embedded length of reinforcement"},
        {11, "Tavailable = Long-term strength of reinforcement"},
        {12, "Tfe = Available front-end strength (e.g., connection to facing)"},
        {13, "Tr-o = Pullout resistance at rear-end"},
        {15, "L1 = Front-end 'pullout' length"},
        {16, "L2 = Rear-end pullout length"},
        {17, "Tavailable prevails along L3"},
    };
    for (const auto& row : kLegend) ReportCaption(dc, 6000, ReportLineY(row.line), row.text);
  }

  // Later parts have no picture or legend, so their table starts 12 lines higher.
  const int s = part == 1 ? 19 : 7;
  // Only the words depend on the caption switch; the factor itself is printed either way.
  const CString intro = ReportCaptionsShown()
                            ? CString("Factor of safety on resistance to pullout on either end of reinforcement, Fs-po = ")
                            : CString();
  dc->TextOut(600, ReportLineY(s), intro + ReportNumber("%.2f", a.m_pulloutSafetyFactor));

  const int top = ReportLineY(s + 2) + 50;
  page.Rule(600, top, 10600, top);
  page.Rule(600, ReportLineY(s + 5) + 50, 10600, ReportLineY(s + 5) + 50);

  const bool english = m_reportEnglishUnits != 0;
  const CString length = english ? "[ft]" : "[m]";
  const CString force = english ? "[lb/ft]" : "[kN/m]";
  const int y1 = ReportLineY(s + 2), y2 = ReportLineY(s + 3);
  ReportCaption(dc, 800, y1, "Reinforcement");
  ReportCaption(dc, 800, y2, "Layer #");
  ReportCaption(dc, 2100, y1, "Designated");
  ReportCaption(dc, 2100, y2, "Name");
  ReportCaption(dc, 3300, y1, "Height Relative");
  ReportCaption(dc, 3400, y2, english ? "to Toe  [ft]" : "to Toe  [m]");
  // The entries refer to the unit strings of this call, so the array must not become static: it
  // would keep references to strings that are gone.
  const struct {
    int x;
    const char* name;
    const CString& unit;
  } kColumns[] = {{4700, "L", length},  {5500, "L1", length}, {6200, "L2", length},
                  {6900, "L3", length}, {7800, "Tfe", force}, {8800, "Tr-o", force}};
  for (const auto& c : kColumns) {
    dc->TextOut(c.x, y1, c.name);
    dc->TextOut(c.x, y2, c.unit);
  }
  ReportCaption(dc, 9600, y1, "Tavailable");
  dc->TextOut(9600, y2, force);

  // The count is stored in the view, where PrintTopDownResults reads it too.
  m_reportLayerCount = ReportLayerCount(a.m_numReinfLayers, a.m_hasLayersBelowToe, a.m_numBelowToeLayers);
  const ReportRows rows = StrengthDistributionRows(part, m_reportLayerCount);
  const double lf = m_reportLengthFactor, ff = m_reportForceLengthFactor;
  bool marked = false;
  for (int i = rows.first; i < rows.end; ++i) {
    const int y = ReportLineY(s + 5 + i - rows.first);
    const double l3 = (a.m_tavailX3[i] - a.m_tavailX2[i]) * lf;
    TextRightAligned(dc, 1000, y, CString::Formatted("%d", i + 1));
    TextRightAligned(dc, 3300, y, a.m_reinfTypeName[i]);
    page.Number(4200, y, a.m_reinfElevation[i] * lf);
    // L is taken from the outer points and equals L1 + L2 + L3: abscissas 0, 0.5, 3 and 4 m give L
    // = 4, L1 = 0.5, L2 = 1 and L3 = 2.5.
    page.Number(5000, y, (a.m_tavailX4[i] - a.m_tavailX1[i]) * lf);
    page.Number(5800, y, (a.m_tavailX2[i] - a.m_tavailX1[i]) * lf);
    page.Number(6500, y, (a.m_tavailX4[i] - a.m_tavailX3[i]) * lf);
    page.Number(7200, y, l3);
    page.Number(8200, y, a.m_tavailT1[i] * ff);
    page.Number(9200, y, RearPulloutResistance(a, i) * ff);
    page.Number(10200, y, a.m_tavailT2[i] * ff);
    // No plateau: the pullout resistance, not the long-term strength, sets Tavailable.
    if (l3 <= 1e-6) {
      dc->TextOut(10200, y, " (*)");
      marked = true;
    }
  }

  const int m = rows.Count();
  const int bottom = ReportLineY(s + 6 + m) + 50;
  page.Rule(600, bottom, 10600, bottom);
  page.Rule(600, top, 600, bottom);
  page.Rule(10600, top, 10600, bottom);

  if (marked) {
    const int y = ReportLineY(s + 7 + m);
    ReportCaption(dc, 1000, y,
                  "(*)  This Tavailable is dictated by the pullout resistance capacity, which is smaller than the "
                  "long-term strength of the ");
    ReportCaption(dc, 1000, y - 200,
                  a.m_reinforcementMaterial == MATERIAL_METALLIC
                      ? "         reinforcement that is related to its specified yield strength."
                      : "         reinforcement that is related to its specified ultimate strength.");
  }
}
