// The pages of the Top-Down table: per layer T-max and where it acts, the connection load and its
// share of T-max, whether rear-end pullout limits T-max, the pullout resistance, the coverage
// ratio and, with facing units, the forces between them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "report/ReportFrame.h"
#include "report/ReportNumbers.h"
#include "report/ReportResultRows.h"
#include "report/ResultsPage.h"

namespace {

// The table is laid out on its own grid: columns 1000 twips apart from its left rule at 800 to
// 9500, or to 11500 with the two facing columns. Where the page frame ends before that, the grid
// and the font shrink together, so the whole table stands inside the frame.
constexpr int kLeft = 800;
constexpr int kFacingRight = 11500;
constexpr int kPlainRight = 9500;
constexpr int kRhRule = 10500;
constexpr int kTextHeight = 190;
constexpr int kCellPad = 30;  // between a text and the rule to its right

enum class Unit { None, Length, Force };

// A caption: left edge, text line, lowered by `drop` twips, and the rule that ends its cell.
struct Caption {
  int x, line, drop;
  const char* text;
  Unit unit;
  int cellRight;
  bool facing;
};

constexpr Caption kCaptions[] = {
    {1000, 9, 0, "Layer", Unit::None, 1500, false},
    {1000, 10, 0, "   #", Unit::None, 1500, false},
    {1600, 9, 0, "Height", Unit::None, 2500, false},
    {1600, 10, 0, "From", Unit::None, 2500, false},
    {1600, 11, 0, "Toe", Unit::None, 2500, false},
    {1600, 12, 40, nullptr, Unit::Length, 2500, false},
    {2600, 8, 0, "     T-required", Unit::None, 4500, false},
    {2600, 10, 0, "T-max", Unit::None, 3500, false},
    {2600, 12, 40, nullptr, Unit::Force, 3500, false},
    {3600, 9, 100, "Located at", Unit::None, 4500, false},
    {3600, 10, 100, "X from Toe", Unit::None, 4500, false},
    {3600, 12, 40, nullptr, Unit::Length, 4500, false},
    {4600, 9, 0, "Connection", Unit::None, 5500, false},
    {4600, 10, 0, "load, To ", Unit::None, 5500, false},
    {4600, 11, 0, "(front end)", Unit::None, 5500, false},
    {4600, 12, 40, nullptr, Unit::Force, 5500, false},
    {5600, 10, 0, "To/T-max", Unit::None, 6500, false},
    {5600, 12, 0, "[ % ]", Unit::None, 6500, false},
    {6600, 9, 0, "T-max", Unit::None, 7500, false},
    {6600, 10, 0, "affected by", Unit::None, 7500, false},
    {6600, 11, 0, "rear-end", Unit::None, 7500, false},
    {6600, 12, 0, "pullout", Unit::None, 7500, false},
    {7600, 8, 0, "Input", Unit::None, 8500, false},
    {7600, 9, 0, "pullout res.", Unit::None, 8500, false},
    {7600, 10, 0, "at rear-end,", Unit::None, 8500, false},
    {7600, 11, 0, "Tr-o", Unit::None, 8500, false},
    {7600, 12, 40, nullptr, Unit::Force, 8500, false},
    {8600, 10, 0, "Coverage", Unit::None, 9500, false},
    {8600, 11, 0, "ratio, Rc", Unit::None, 9500, false},
    // The heading over both facing columns stands clear of the rule it starts on.
    {9600, 8, 0, "Calculated force between", Unit::None, kFacingRight, true},
    {9600, 9, 0, "stacked facing units", Unit::None, kFacingRight, true},
    {9600, 11, 0, "Rv", Unit::None, kRhRule, true},
    {9600, 12, 40, nullptr, Unit::Force, kRhRule, true},
    {10600, 11, 0, "Rh", Unit::None, kFacingRight, true},
    {10600, 12, 40, nullptr, Unit::Force, kFacingRight, true},
};

// The cells of a row: left edge and the rule that ends the cell.
struct Cell {
  int x, cellRight;
};
constexpr Cell kCells[] = {{1000, 1500}, {1600, 2500}, {2600, 3500}, {3600, 4500}, {4600, 5500}, {5700, 6500},
                           {6600, 7500}, {7600, 8500}, {8600, 9500}, {9600, kRhRule}, {10600, kFacingRight}};
constexpr int kPlainCells = 9;

CString CaptionText(const Caption& c, bool english) {
  switch (c.unit) {
    case Unit::Length: return english ? "[ ft ]" : "[ m ]";
    case Unit::Force: return english ? "[ lb/ft ]" : "[ kN/m ]";
    case Unit::None: break;
  }
  return c.text;
}

// The table's grid squeezed to end at `right`.
struct TableGrid {
  double kx = 1.0;
  int X(int x) const { return kLeft + static_cast<int>(std::lround((x - kLeft) * kx)); }
};

std::vector<CString> RowTexts(const COmvikApp& a, int i, double lf, double ff, bool facing) {
  const double tmax = a.m_tdTmax[i] * ff;
  const double to = a.m_tdTo[i] * ff;
  std::vector<CString> t{
      CString::Formatted("%d", i + 1),
      ReportNumber("%.2f", a.m_reinfElevation[i] * lf),
      ReportNumber("%.2f", tmax),
      ReportNumber("%.2f", a.m_tdTmaxX[i] * lf),
      ReportNumber("%.2f", to),
      tmax < 0.00001 ? CString("N/A") : ReportNumber("%.0f", 100.0 * to / tmax),
      a.m_tdTmaxRearLimited[i] != 0 ? "Yes" : "No",
      ReportNumber("%.2f", RearPulloutResistance(a, i) * ff),
      // Top-Down runs with geosynthetic reinforcement only.
      ReportNumber("%.2f", a.m_geoCoverageRatio[std::clamp(a.m_reinfTypeIndex[i], 0, 4)]),
  };
  if (facing) {
    t.push_back(ReportNumber("%.2f", a.m_tdFacingVolumeAbove[i] * a.m_facingUnitWeight * ff));
    t.push_back(ReportNumber("%.2f", a.m_tdFacingRh[i] * ff));
  }
  return t;
}

}  // namespace

void COmvikView::PrintTopDownResults(CDC* dc, CPrintInfo* /*info*/, int part) {
  const COmvikApp& a = theApp;
  const bool facing = a.m_facingOn == 1;
  const bool english = m_reportEnglishUnits != 0;
  const bool captions = ReportCaptionsShown();
  const int naturalRight = facing ? kFacingRight : kPlainRight;
  const int frameRight = ReportRuleRight(m_pageRightInset);
  TableGrid grid;
  if (naturalRight > frameRight) grid.kx = static_cast<double>(frameRight - kLeft) / (naturalRight - kLeft);
  const int right = grid.X(naturalRight);

  const int layers = std::clamp(m_reportLayerCount, 0, 100);
  const ReportRows rows = part == 2 ? RowsWithin(50, 100, layers) : RowsWithin(0, 50, layers);
  const double lf = m_reportLengthFactor, ff = m_reportForceLengthFactor;
  std::vector<std::vector<CString>> cells;
  for (int i = rows.first; i < rows.end; ++i) cells.push_back(RowTexts(a, i, lf, ff, facing));

  ResultsPage page(dc, 0, false);
  // One font for the whole table, as large as lets every text end short of the rule after it.
  double kf = 1.0;
  auto fit = [&](int x, int cellRight, const CString& text) {
    const int width = dc->GetTextExtent(text).cx;
    if (width > 0) kf = std::min(kf, (grid.X(cellRight) - grid.X(x) - kCellPad) / static_cast<double>(width));
  };
  for (const Caption& c : kCaptions)
    if (captions && (facing || !c.facing)) fit(c.x, c.cellRight, CaptionText(c, english));
  for (const auto& row : cells)
    for (size_t k = 0; k < row.size(); ++k) fit(kCells[k].x, kCells[k].cellRight, row[k]);
  CFont tableFont;
  CreateReportFont(tableFont, std::max(1, static_cast<int>(std::floor(kTextHeight * std::max(kf, 0.5)))),
                   REPORT_WEIGHT_NORMAL);

  CPen thin(PS_SOLID, 2, RGB(0, 0, 0)), heavy(PS_SOLID, 20, RGB(0, 0, 0));
  CPen* before = dc->SelectObject(&heavy);

  // Branding values 1 to 3 leave out the title as well as the captions.
  const int branding = a.m_suppressReportBranding;
  page.Title(1200, ReportLineY(5),
             "TABULATED RESULTS OF TOP-DOWN METHOD \u2013 STAGE I (\"Internal Stability\")",
             branding < 1 || branding > 3);
  page.Rule(kLeft, -1630, right, -1630);
  page.Rule(kLeft, -2890, right, -2890);
  CFont* pageFont = dc->SelectObject(&tableFont);
  if (captions)
    for (const Caption& c : kCaptions)
      if (facing || !c.facing) dc->TextOut(grid.X(c.x), ReportLineY(c.line) - c.drop, CaptionText(c, english));
  dc->SelectObject(&thin);
  page.Rule(grid.X(2500), -1910, grid.X(4500), -1910);
  page.Rule(grid.X(1500), -2530, grid.X(5500), -2530);
  page.Rule(grid.X(7500), -2530, grid.X(8500), -2530);
  if (facing) {
    page.Rule(grid.X(9500), -2120, right, -2120);
    page.Rule(grid.X(9500), -2530, right, -2530);
  }

  int line = 15;
  for (const auto& row : cells) {
    for (size_t k = 0; k < row.size() && (facing || k < kPlainCells); ++k)
      dc->TextOut(grid.X(kCells[k].x), ReportLineY(line), row[k]);
    ++line;
  }
  dc->SelectObject(pageFont);

  // The rules end, and a rule closes the table, below the last row's letters.
  dc->SelectObject(&heavy);
  const int bottom = ReportLineY(line) - 90;
  for (int x : {kLeft, 1500, 2500, 4500, 5500, 6500, 7500, 8500}) page.Rule(grid.X(x), -1630, grid.X(x), bottom);
  page.Rule(right, -1630, right, bottom);
  page.Rule(grid.X(3500), -1900, grid.X(3500), bottom);
  if (facing) {
    page.Rule(grid.X(9500), -1630, grid.X(9500), bottom);
    page.Rule(grid.X(kRhRule), -2110, grid.X(kRhRule), bottom);
  }
  page.Rule(kLeft, bottom, right, bottom);
  dc->SelectObject(before);
}
