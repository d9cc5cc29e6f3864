// The pages of the reinforcement layout table: one row per layer with its ends, its embedded
// length and the wrapped face's lengths, then the quantity of each reinforcement type per length
// of slope.
#include <algorithm>
#include <iterator>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportPictures.h"
#include "report/ReportResultRows.h"
#include "report/ResultsPage.h"
#include "res/WrappedFacePicture.h"

namespace {

// Writes the three heading lines of the layer table, from line `t` to `t + 2`. The x positions
// here and those of the row values in PrintReinforcementLayout describe the same columns, so
// moving a column means changing both.
void PrintTableHeadings(CDC* dc, int t, bool english, bool metallic) {
  const CString unit = english ? "[ft]" : "[m]";
  const int y0 = ReportLineY(t), y1 = ReportLineY(t + 1), y2 = ReportLineY(t + 2);
  ReportCaption(dc, 800, y1, "Layer");
  ReportCaption(dc, 800, y2, "  #");
  ReportCaption(dc, 1400, y1, "Reinf.");
  ReportCaption(dc, 1400, y2, "Type #");
  ReportCaption(dc, 2200, y1, metallic ? "Metallic Mat" : "  Geosynthetic");
  ReportCaption(dc, 2200, y2, "Designated Name");
  ReportCaption(dc, 3800, y0, "Height ");
  ReportCaption(dc, 3800, y1, "Relative");
  ReportCaption(dc, 3800, y2, english ? "to Toe [ft]" : "to Toe [m]");
  ReportCaption(dc, 4800, y0, "Embedded");
  ReportCaption(dc, 5000, y1, "Length");
  dc->TextOut(5000, y2, unit);
  ReportCaption(dc, 5700, y0, "Covergae");
  ReportCaption(dc, 5800, y1, "Ratio,");
  dc->TextOut(5800, y2, "   Rc");
  dc->TextOut(6600, y1, "( X, Y ) front");
  dc->TextOut(6900, y2, unit);
  dc->TextOut(8200, y1, "( X, Y ) rear");
  dc->TextOut(8500, y2, unit);
  dc->TextOut(9800, y1, "Lsv  *");
  dc->TextOut(9800, y2, unit);
  dc->TextOut(10600, y1, "Lre");
  dc->TextOut(10600, y2, unit);
}

// The picture of the wrapped face between the header's rule and the table's top rule, a little clear
// of both, ending at the right where text may; its words in the report's type at their own size.
void PrintWrappedFacePicture(CDC* dc, int highest, int tableTop) {
  namespace wf = wrapped_face;
  // Heights on the page fall as they go down, so `min` picks the lower of the two upper limits,
  // and adding 60 keeps the picture above the table's rule.
  const int upper = std::min(highest, -660), lower = tableTop + 60;
  // Half of the spare height goes above the picture: with 200 twips to spare it starts 100 below
  // `upper`. When the gap is too small the `max` gives 0 and the picture starts at `upper` itself.
  const int left = REPORT_TEXT_LIMIT - wf::kWidth, top = upper - std::max(0, upper - lower - wf::kHeight) / 2;
  DrawReportPicture(*dc, REPORT_PICTURE_WRAPPED_FACE, CPoint(left, top), CSize(wf::kWidth, wf::kHeight));
  DrawPictureWords(*dc, CPoint(left, top), 1.0, wf::kWords, std::size(wf::kWords), wf::kWordHeight);
}

}  // namespace

// Part 2 prints layers 51 to 100, and any other value the first 50. `t` is the running line number
// from title to quantities, so each block's place follows from the number of rows above it.
void COmvikView::PrintReinforcementLayout(CDC* dc, CPrintInfo* /*info*/, int part) {
  const COmvikApp& a = theApp;
  const int layers = ReportLayerCount(a.m_numReinfLayers, a.m_hasLayersBelowToe, a.m_numBelowToeLayers);
  const bool metallic = a.m_reinforcementMaterial == MATERIAL_METALLIC;
  const bool english = m_reportEnglishUnits != 0;
  const bool wrapped = a.m_quantityFaceOption != 0;
  const double f = m_reportLengthFactor;
  // A page whose rows and quantities would pass the footer starts a line higher.
  const bool crowded = part == 2 ? layers > 95 : layers > 45 && layers <= 50;
  ResultsPage page(dc, 0, false);

  int t = crowded ? 4 : 5;
  page.Title(1200, ReportLineY(t), "REINFORCEMENT LAYOUT:  TABULATED DATA & QUANTITIES");
  ++t;
  const int top = ReportLineY(t + 1) + 50;
  PrintWrappedFacePicture(dc, ReportLineY(t) + 600, top);
  page.Rule(600, top, 11200, top);
  page.Rule(600, ReportLineY(t + 5) + 50, 11200, ReportLineY(t + 5) + 50);
  ++t;
  PrintTableHeadings(dc, t, english, metallic);
  t += 4;

  // The offset is added after the lengths are scaled by `f`, so it is already in the report's
  // units. With f = 1, toe.x = 10, a front at 2 and an embedded length of 5, the row prints 12 for
  // the front and 17 for the rear.
  const ToeOffset toe = ReportToeOffset(a, f);
  // Without a run the layout has no embedded length yet; the quantities still take the full one.
  const bool analysed = a.m_slidingAnalysisDone == 1 || a.m_rotationalAnalysisDone == 1;
  const ReportRows rows = part == 2 ? RowsWithin(50, 100, layers) : RowsWithin(0, 50, layers);
  for (int i = rows.first; i < rows.end; ++i, ++t) {
    const int y = ReportLineY(t);
    // The clamp keeps a stored index outside 0 to 4 from reading past the five types; the page
    // numbers the types from 1.
    const int j = std::clamp(a.m_reinfTypeIndex[i], 0, 4);
    const double e = a.m_reinfElevation[i];
    // The simplified geometry keeps its front ends in an array of its own.
    const double front = a.m_geometryMode == GEOMETRY_SIMPLIFIED ? a.m_reinfFrontXSimple[i] : a.m_reinfFrontX[i];
    const double embedded = analysed ? a.m_reinfLength[i] : 0.0;
    dc->TextOut(800, y, CString::Formatted("%d", i + 1));
    dc->TextOut(1400, y, CString::Formatted("%d", j + 1));
    dc->TextOut(2100, y, metallic ? a.m_metalTypeName[j] : a.m_geoTypeName[j]);
    page.Number(4400, y, e * f);
    page.Number(5400, y, embedded * f);
    page.Number(6200, y, metallic ? a.m_metalCoverageRatio[j] : a.m_geoCoverageRatio[j]);
    page.Number(7000, y, front * f + toe.x);
    page.Number(7800, y, e * f + toe.y);
    page.Number(8600, y, (front + embedded) * f + toe.x);
    page.Number(9400, y, e * f + toe.y);
    // Without a wrapped face both Lsv and Lre print as zero, so the columns stay filled.
    page.Number(10200, y, wrapped ? LayerVerticalSpacing(a.m_reinfElevation, layers, i) * f : 0.0);
    page.Number(11000, y, wrapped ? a.m_reembedmentLength * f : 0.0);
  }
  // `t` now stands one past the last row, so the frame can be closed only here; its side rules
  // need this height too.
  const int bottom = ReportLineY(t + 1) + 50;
  page.Rule(600, bottom, 11200, bottom);
  page.Rule(600, top, 600, bottom);
  page.Rule(11200, top, 11200, bottom);
  ReportCaptionWithin(dc, 8600, ReportLineY(t + 1) - 50, "* Vertical distance between layers.");

  // With more than 50 layers the quantities wait for part 2, where they follow the last row.
  if (part == 1 && layers > 50) return;
  t += crowded ? 2 : 3;
  page.Title(1200, ReportLineY(t) + 100, "QUANTITIES");
  ++t;
  page.TitleFont();
  const int yh = ReportLineY(t);
  ReportCaption(dc, 800, yh, "Reinf. Type #");
  ReportCaption(dc, 2200, yh, "Designated Name");
  ReportCaption(dc, 4200, yh, "Coverage Ratio");
  if (ReportCaptionsShown())
    TextRightAligned(dc, 9950, yh,
                     english ? "Area of reinforcemnt [ft²] / length of slope [ft]"
                             : "Area of reinforcemnt [m²] / length of slope [m] ");
  page.TextFont();
  // The note appears for option 1 alone, while any nonzero option fills the Lsv and Lre columns
  // above.
  if (a.m_quantityFaceOption == 1) ReportCaption(dc, 6150, ReportLineY(t + 1), "  (including Lsv & Lre)");
  const int quantitiesTop = ReportLineY(t) + 50;
  page.Rule(600, quantitiesTop, 11200, quantitiesTop);
  ++t;
  // The quantities are asked for over all the layers, not just the rows printed on this page.
  const auto quantities = ReinforcementQuantities(a, layers);
  for (int j = 0; j < 5; ++j) {
    // An unused type takes no line, so types 1 and 3 alone print on neighbouring lines under their
    // own numbers.
    if (!quantities[static_cast<size_t>(j)].used) continue;
    const int y = ReportLineY(t);
    const double rc = metallic ? a.m_metalCoverageRatio[j] : a.m_geoCoverageRatio[j];
    dc->TextOut(1400, y, CString::Formatted("%d", j + 1));
    dc->TextOut(metallic ? 2900 : 2100, y, metallic ? a.m_metalTypeName[j] : a.m_geoTypeName[j]);
    dc->TextOut(metallic ? 5400 : 4400, y, ReportNumber("%.2f", rc));
    // An area per length of slope is itself a length, so `f` is applied once and not squared. A
    // length of 100 at a coverage ratio of 0.8 gives 80 when f = 1.
    page.Number(9000, y, quantities[static_cast<size_t>(j)].length * rc * f);
    ++t;
  }
  const int quantitiesBottom = ReportLineY(t + 1) + 150;
  page.Rule(600, quantitiesBottom, 11200, quantitiesBottom);
  page.Rule(600, quantitiesTop, 600, quantitiesBottom);
  page.Rule(11200, quantitiesTop, 11200, quantitiesBottom);
}
