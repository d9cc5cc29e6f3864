// The tabulated geometry pages on the recording DC: the point list of the general geometry with
// its two blocks and its further pages, the layer tables on the common grid, and the
// piezometric-lines table.
#include <algorithm>

#include "report/ReportGeometryTables.h"
#include "report/ReportPageRecording.h"
#include "report/ReportPlan.h"

namespace report_test {
namespace {

// Prints the tabulated geometry pages onto a recording DC and compares the recorded texts and
// swatches with computed positions. Layers and Phreatic fill the point list of the general
// geometry, and Grid fills the common grid behind the layer and piezometric tables. They write
// straight into the global theApp, which the view reads while printing, so a test must set its
// data before it starts a page and calls a print method. The sample coordinates encode their own
// layer and point, so a value found at a position shows which element was printed there.
class GeometryTablePages : public ReportPageTest {
 protected:
  void SetUp() override {
    ReportPageTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    theApp.m_waterOption = WATER_NONE;
  }
  // Layer k gets points (k + l / 100, 10 - k) for l = 0 .. counts[k] - 1.
  void Layers(std::initializer_list<int> counts) {
    theApp.m_numSoilLayers = static_cast<int>(counts.size());
    int k = 0;
    for (int c : counts) {
      theApp.m_layerPointCount[k] = c;
      for (int l = 0; l < c; ++l) {
        // The whole part of X tells the layer and the decimals the point: the third point of layer
        // 2 is (1.02, 9.00). This holds while a layer has no more than 100 points.
        theApp.m_layerBoundaryX[k][l] = k + l / 100.0;
        theApp.m_layerBoundaryY[k][l] = 10.0 - k;
      }
      ++k;
    }
  }
  // Turns the water option on as well as storing the points. X starts at 50 and Y is 7.25, so
  // phreatic rows cannot be mistaken for layer rows, whose Y is a whole number.
  void Phreatic(int points) {
    theApp.m_waterOption = WATER_PHREATIC;
    theApp.m_phreaticPointCount = points;
    for (int m = 0; m < points; ++m) {
      theApp.m_phreaticX[m] = 50.0 + m;
      theApp.m_phreaticY[m] = 7.25;
    }
  }
  // A grid of n points at x = i (plus 0.5), layer k at elevation 100 - k - i / 100.
  void Grid(int layers, int n) {
    // Leaves m_waterOption alone, so the test decides whether a Yw column follows. Index i prints
    // as row i + 1: for i = 1 and layer 3 (k = 2) the row reads X 1.50, Y 97.99 and water 51.00.
    theApp.m_numSoilLayers = layers;
    theApp.m_gridPointCount = n;
    for (int i = 0; i < n; ++i) {
      theApp.m_gridX[i] = i + 0.5;
      theApp.m_gridPhreaticY[i] = 50.0 + i;
      for (int k = 0; k < layers; ++k) theApp.m_gridY[k][i] = 100.0 - k - i / 100.0;
    }
  }
  void PointList(int part = 1) {
    NewPage();
    m_view.PrintGeneralGeometryTable(Dc(), nullptr, part);
  }
  std::vector<CString> Texts() {
    std::vector<CString> out;
    for (const DrawOp* op : Rec().OfKind(DrawOp::TEXT)) out.push_back(op->text);
    return out;
  }
};

TEST_F(GeometryTablePages, PointListWithoutWaterStartsBelowLineNine) {
  Layers({2, 3});
  PointList();
  EXPECT_EQ(One("TABULATED DETAILS OF GENERAL SPECIFIED GEOMETRY"), CPoint(1200, Line(5)));
  EXPECT_EQ(One("Soil profile contains 2 layers.  Coordinates in [m.]"), CPoint(600, Line(7)));
  EXPECT_EQ(One("#"), CPoint(3000, Line(9)));
  EXPECT_EQ(One("Top of Layer 1"), CPoint(1000, Line(10)));
  EXPECT_EQ(One("Top of Layer 2"), CPoint(1000, Line(12)));
  EXPECT_EQ(One("5"), CPoint(3000, Line(14)));
  EXPECT_EQ(One("1.02"), CPoint(3600, Line(14)));
  EXPECT_EQ(At("9.00").size(), 3u);
  EXPECT_FALSE(Drawn("Top of Phreatic Line"));
  // The swatch of layer 2 in its soil colour, outlined with the 5-twip pen.
  auto swatches = Rec().OfKind(DrawOp::POLYGON);
  // The polygons come in layer order, so index 1 is layer 2. Y falls towards the foot of the page,
  // which puts the swatch 50 to 200 twips below its label's position.
  ASSERT_EQ(swatches.size(), 2u);
  EXPECT_EQ(swatches[1]->pts[0], CPoint(500, Line(12) - 50));
  EXPECT_EQ(swatches[1]->pts[2], CPoint(900, Line(12) - 200));
  EXPECT_EQ(swatches[1]->brush.m_color, theApp.m_soilColour[1]);
  EXPECT_EQ(swatches[1]->pen.m_width, 5);
}

TEST_F(GeometryTablePages, FiftyLayerPointsMoveThePhreaticLineToTheRightBlock) {
  Layers({30, 20});
  Phreatic(3);
  theApp.m_unitSystem = UNITS_ENGLISH;
  PointList();
  EXPECT_EQ(One("Soil profile contains 2 layers.  Coordinates in [ft.]").y, Line(7));
  EXPECT_EQ(One("Water was described by phreatic line."), CPoint(600, Line(8)));
  // Headers level with each other on line 10; the right block starts on the first data line.
  EXPECT_EQ(At("   Xi"), (std::vector<CPoint>{{3600, Line(10)}, {9000, Line(10)}}));
  EXPECT_EQ(One("50"), CPoint(3000, Line(60)));
  // The right block is the left one moved by 5400 twips: labels 1000 to 6400, numbers 3000 to
  // 8400, X 3600 to 9000.
  EXPECT_EQ(One("Top of Phreatic Line"), CPoint(6400, Line(11)));
  // One number left out: the first phreatic point is 52.
  EXPECT_FALSE(Drawn("51"));
  EXPECT_EQ(One("52"), CPoint(8400, Line(11)));
  EXPECT_EQ(One(CString::Formatted("%.2f", 50.0 * 3.28084)), CPoint(9000, Line(11)));
  EXPECT_EQ(One("54"), CPoint(8400, Line(13)));
}

TEST_F(GeometryTablePages, LayerStartingAfterTheFiftiethRowHasItsLabelAndSwatchOnTheRight) {
  Layers({50, 2});
  PointList();
  EXPECT_EQ(One("Top of Layer 2"), CPoint(6400, Line(10)));
  auto swatches = Rec().OfKind(DrawOp::POLYGON);
  ASSERT_EQ(swatches.size(), 2u);
  EXPECT_EQ(swatches[1]->pts[0], CPoint(5900, Line(10) - 50));
  EXPECT_EQ(swatches[1]->pts[1].x, 6300);
}

TEST_F(GeometryTablePages, RowsAfterTheHundredthContinueOnFurtherPages) {
  // 115 layer points and 2 phreatic ones make 117 rows; with two blocks of 50 rows to a page that
  // is 100 rows and then 17.
  Layers({60, 45, 10});
  Phreatic(2);
  EXPECT_EQ(PointListPageCount(theApp), 2);

  PointList(1);
  EXPECT_TRUE(Drawn("100"));
  EXPECT_FALSE(Drawn("101"));
  EXPECT_FALSE(Drawn("Top of Layer 3"));
  // Y is negative down the page, so the smallest Y belongs to the lowest text.
  int lowest = 0;
  for (const DrawOp* op : Rec().OfKind(DrawOp::TEXT)) lowest = std::min(lowest, static_cast<int>(op->pts[0].y));
  EXPECT_EQ(lowest, Line(60));  // nothing runs on below the 50th row of the right block

  PointList(2);
  EXPECT_EQ(One("TABULATED DETAILS OF GENERAL SPECIFIED GEOMETRY  (Continues)").y, Line(5));
  EXPECT_EQ(One("   Xi"), CPoint(3600, Line(10)));  // the left block only: 17 rows
  EXPECT_EQ(One("101"), CPoint(3000, Line(11)));
  EXPECT_EQ(One("Top of Layer 3"), CPoint(1000, Line(16)));
  EXPECT_EQ(One("106"), CPoint(3000, Line(16)));
  EXPECT_EQ(One("Top of Phreatic Line"), CPoint(1000, Line(26)));
  EXPECT_EQ(One("117"), CPoint(3000, Line(26)));
  EXPECT_EQ(One("118"), CPoint(3000, Line(27)));

  // The plan gives the list its pages right after slot 57 and numbers the later pages on.
  ReportPlanInput in;
  in.geometryMode = GEOMETRY_GENERAL;
  in.printSection[PRINT_GEOMETRY_TABLE] = 1;
  in.printSection[PRINT_COVER_PAGE] = 1;
  in.numSoilLayers = 3;
  in.gridPointCount = 20;
  in.geometryInputKind = GEOMETRY_INPUT_POINTS;
  // pointListPages is still unset here, which makes this plan the single-page case to compare
  // with.
  ReportPlan one = MakeReportPlan(in);
  in.pointListPages = 3;
  ReportPlan three = MakeReportPlan(in);
  EXPECT_EQ(three.slot[57], one.slot[57]);
  EXPECT_EQ(three.pointListContinuations, 2);
  EXPECT_EQ(three.slot[58], one.slot[58] + 2);
  EXPECT_EQ(three.lastPage, one.lastPage + 2);
  EXPECT_EQ(ReportPlanInputOf(theApp, 0).pointListPages, 2);

  // The print cycle draws the second page of the list on the page after slot 57's.
  std::fill(std::begin(theApp.m_printSection), std::end(theApp.m_printSection), 0);
  // With this one section on, the point list takes pages 1 and 2 and the layer table of 20 grid
  // points page 3.
  theApp.m_printSection[PRINT_GEOMETRY_TABLE] = 1;
  theApp.m_geometryInputKind = GEOMETRY_INPUT_POINTS;
  theApp.m_gridPointCount = 20;
  NewPage();
  m_view.PlanReport();
  EXPECT_EQ(m_view.m_reportLastPage, 3);
  CPrintInfo info;
  m_view.DrawReportPage(Dc(), &info, 2);
  EXPECT_TRUE(Drawn("TABULATED DETAILS OF GENERAL SPECIFIED GEOMETRY  (Continues)"));
  EXPECT_TRUE(Drawn("Page 2 of  3"));
  CRecordingDC third;
  m_view.DrawReportPage(&third, &info, 3);
  EXPECT_EQ(third.Rec().Texts("TABULATED DETAILS OF SPECIFIED GEOMETRY").size(), 1u);
}

TEST_F(GeometryTablePages, LayerTableColumnsAndPhreaticColumn) {
  Grid(3, 2);
  theApp.m_waterOption = WATER_PHREATIC;
  NewPage();
  m_view.PrintGeometryTable(Dc(), nullptr, 10, 25, 0, 1);
  EXPECT_EQ(One("TABULATED DETAILS OF SPECIFIED GEOMETRY").y, Line(5));
  EXPECT_EQ(One("Water was described by phreatic line.  Y values are tabulated in the right most column.").y, Line(8));
  // Columns start at 2200 with a pitch of 800 twips, and Yw takes the place after the last layer:
  // 2200 + 3 x 800 = 4600.
  EXPECT_EQ(One("Y1"), CPoint(2200, Line(10)));
  EXPECT_EQ(One("Y3"), CPoint(3800, Line(10)));
  EXPECT_EQ(One("Yw"), CPoint(4600, Line(10)));
  EXPECT_EQ(One("(phreatic)"), CPoint(4400, Line(9)));
  // Values right-aligned: the X at 1800, Y1 to Y3 at 2600, 3400 and 4200, Yw at 5000.
  EXPECT_EQ(One("1.50"), CPoint(RightAlignedX(1800, "1.50", 200), Line(12)));
  EXPECT_EQ(One("99.99"), CPoint(RightAlignedX(2600, "99.99", 200), Line(12)));
  EXPECT_EQ(One("97.99"), CPoint(RightAlignedX(4200, "97.99", 200), Line(12)));
  EXPECT_EQ(One("51.00"), CPoint(RightAlignedX(5000, "51.00", 200), Line(12)));
  EXPECT_EQ(One("2"), CPoint(800, Line(12)));

  // In English units every X and Y is in feet.
  theApp.m_unitSystem = UNITS_ENGLISH;
  NewPage();
  m_view.PrintGeometryTable(Dc(), nullptr, 10, 25, 0, 1);
  EXPECT_TRUE(Drawn("Soil profile contains 3 layers.  Coordinates in [ft.]"));
  const CString x = CString::Formatted("%.2f", 1.5 * 3.28084), y = CString::Formatted("%.2f", 97.99 * 3.28084);
  EXPECT_EQ(One(x), CPoint(RightAlignedX(1800, x, 200), Line(12)));
  EXPECT_EQ(One(y), CPoint(RightAlignedX(4200, y, 200), Line(12)));
  theApp.m_unitSystem = UNITS_SI;

  // Ten layers: Yw at 10200, its values ending at 10600.
  Grid(10, 1);
  NewPage();
  m_view.PrintGeometryTable(Dc(), nullptr, 10, 25, 0, 1);
  EXPECT_EQ(One("Yw"), CPoint(10200, Line(10)));
  EXPECT_EQ(One("50.00"), CPoint(RightAlignedX(10600, "50.00", 200), Line(11)));
}

TEST_F(GeometryTablePages, ArgumentSetsChooseRowsAndContinuation) {
  Grid(4, 80);
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  theApp.m_numPiezoLines = 2;
  // With 100 as the point argument, parts 1 and 2 are the two halves of the layer table and, if
  // piezo is 100 too, parts 3 and 4 those of the piezometric table. (50, 50) reaches the
  // piezometric table at part 2, and (25, 25) puts both tables on one page. A piezo argument of 0
  // leaves part 3 with a title and no table.
  struct Case {
    int point, piezo, part;
    const char* firstRow;  // the first row number printed
    bool layerTable, piezoTable, continues;
  } cases[] = {
      {100, 100, 1, "1", true, false, false},  {100, 100, 2, "51", true, false, true},
      {100, 100, 3, "1", false, true, true},   {100, 100, 4, "51", false, true, true},
      {50, 50, 2, "1", false, true, true},     {25, 25, 1, "1", true, true, false},
      {100, 0, 3, nullptr, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point << "," << c.piezo << "," << c.part);
    NewPage();
    m_view.PrintGeometryTable(Dc(), nullptr, 10, c.point, c.piezo, c.part);
    EXPECT_EQ(Drawn("TABULATED DETAILS OF SPECIFIED GEOMETRY  (Continues)"), c.continues);
    EXPECT_EQ(Drawn("Soil profile contains 4 layers.  Coordinates in [m.]"), c.layerTable);
    EXPECT_EQ(Drawn("Water was described by 2 piezometric lines.  Coordinates in [m.]"), c.piezoTable);
    if (c.firstRow) {
      EXPECT_EQ(At(c.firstRow)[0].x, 800);
    }
    if (c.piezoTable && !c.layerTable) {
      EXPECT_EQ(One("  Xw").y, Line(9));
    }
  }
  // The (25, 25) page: the piezometric table three lines below the layer table's last row.
  Grid(4, 3);
  NewPage();
  m_view.PrintGeometryTable(Dc(), nullptr, 10, 25, 25, 1);
  EXPECT_EQ(One("Water was described by 2 piezometric lines.  Coordinates in [m.]").y, Line(12 + 3));
  EXPECT_EQ(One("  Xw").y, Line(17));
  EXPECT_EQ(At("3").back(), CPoint(800, Line(20)));
}

TEST_F(GeometryTablePages, WidePagesSplitTheLayersInBlocksOfTen) {
  // The third block holds what is left after twenty layers, Y21 to Y23, and Yw follows directly at
  // 2200 + 3 x 800.
  Grid(23, 60);
  theApp.m_waterOption = WATER_PHREATIC;
  NewPage();
  m_view.PrintGeometryTableWide(Dc(), nullptr, 25, 50, 0, 3);
  EXPECT_EQ(One("Y21"), CPoint(2200, Line(10)));
  EXPECT_EQ(One("Y23"), CPoint(3800, Line(10)));
  EXPECT_EQ(One("Yw"), CPoint(4600, Line(10)));
  EXPECT_FALSE(Drawn("Y20"));
  EXPECT_EQ(At("50").front(), CPoint(800, Line(60)));

  NewPage();
  // Part 5 is the second block of layers for the second half of the points: numbers go on at 51
  // while the lines restart at 11.
  m_view.PrintGeometryTableWide(Dc(), nullptr, 25, 100, 0, 5);
  EXPECT_EQ(One("Y11"), CPoint(2200, Line(10)));
  EXPECT_EQ(One("Y20"), CPoint(9400, Line(10)));
  EXPECT_EQ(One("51"), CPoint(800, Line(11)));
  EXPECT_EQ(One("60"), CPoint(800, Line(20)));

  // The short-grid page of 11 to 20 layers: two tables, a blank line between, Yw in the first only.
  Grid(12, 3);
  NewPage();
  m_view.PrintGeometryTableWide(Dc(), nullptr, 20, 25, 0, 1);
  EXPECT_EQ(At("  #"), (std::vector<CPoint>{{600, Line(10)}, {600, Line(15)}}));
  EXPECT_EQ(One("Y11"), CPoint(2200, Line(15)));
  EXPECT_EQ(One("Y12"), CPoint(3000, Line(15)));
  EXPECT_EQ(One("Yw"), CPoint(10200, Line(10)));
  EXPECT_EQ(At("3").back(), CPoint(800, Line(18)));

  // Any other argument set prints no rows.
  NewPage();
  m_view.PrintGeometryTableWide(Dc(), nullptr, 20, 50, 0, 3);
  EXPECT_FALSE(Drawn("  #"));
}

TEST_F(GeometryTablePages, PiezometricColumnsNarrowAndRoundWithTheLineCount) {
  Grid(12, 2);
  // The cases sit at the changes of layout: the pitch drops from 800 to 600 twips at 12 lines and
  // to 400 at 16, and the decimals go from two to one at 12 and are gone at 18. With 15 lines the
  // last head is at 2200 + 14 x 600 = 10600.
  struct Case {
    int lines, pitch;
    const char* format;
  } cases[] = {{11, 800, "%.2f"}, {12, 600, "%.1f"}, {15, 600, "%.1f"}, {16, 400, "%.1f"}, {18, 400, "%.0f"}};
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    theApp.m_numPiezoLines = c.lines;
    // Zeroes the values of earlier rounds, so that the one looked for occurs once on the page, as
    // One() needs.
    for (auto& line : theApp.m_piezoLineY) std::fill(std::begin(line), std::end(line), 0.0);
    for (int i = 0; i < 2; ++i) theApp.m_piezoLineY[c.lines - 1][i] = 12.345 + i;
    NewPage();
    m_view.PrintPiezometricLines(Dc(), nullptr, 0, 50, 7);
    const CString last = CString::Formatted("Yw%d", c.lines);
    EXPECT_EQ(One(last), CPoint(2200 + c.pitch * (c.lines - 1), Line(9)));
    const CString value = CString::Formatted(c.format, 13.345);
    EXPECT_EQ(One(value), CPoint(RightAlignedX(2500 + c.pitch * (c.lines - 1), value, 200), Line(11)));
  }
}

TEST_F(GeometryTablePages, PiezometricLinesPagesSplitAfterFiftyPoints) {
  Grid(12, 55);
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  theApp.m_numPiezoLines = 2;
  NewPage();
  m_view.PrintPiezometricLines(Dc(), nullptr, 0, 50, 7);
  EXPECT_EQ(One("TABULATED DETAILS OF SPECIFIED PIEZOMETRIC LINES").y, Line(5));
  EXPECT_EQ(One("Water was described by 2 piezometric lines.  Coordinates in [m.]").y, Line(7));
  EXPECT_EQ(At("50").front(), CPoint(800, Line(59)));
  EXPECT_FALSE(Drawn("51"));
  // Searches inside the strings, because Drawn() compares whole texts and the sentence to rule out
  // contains a layer count.
  for (const CString& t : Texts()) EXPECT_EQ(t.Find(CString("Soil profile")), -1);

  NewPage();
  m_view.PrintPiezometricLines(Dc(), nullptr, 0, 100, 8);
  EXPECT_TRUE(Drawn("TABULATED DETAILS OF SPECIFIED PIEZOMETRIC LINES  (Continues)"));
  EXPECT_EQ(One("51"), CPoint(800, Line(10)));
  EXPECT_EQ(One("55"), CPoint(800, Line(14)));
}

TEST_F(GeometryTablePages, SuppressedCaptionsKeepColumnHeadsValuesAndSwatches) {
  theApp.m_suppressReportBranding = 1;
  Layers({2});
  Phreatic(1);
  PointList();
  for (const char* caption : {"TABULATED DETAILS OF GENERAL SPECIFIED GEOMETRY", "Top of Layer 1", "Top of Phreatic Line",
                              "Water was described by phreatic line."})
    EXPECT_FALSE(Drawn(caption)) << caption;
  EXPECT_EQ(One("   Xi"), CPoint(3600, Line(10)));
  EXPECT_EQ(One("4"), CPoint(3000, Line(13)));
  EXPECT_EQ(Rec().OfKind(DrawOp::POLYGON).size(), 1u);

  // The water option is still phreatic from above, hence a Yw column at 2200 + 2 x 800 = 3800.
  Grid(2, 1);
  NewPage();
  m_view.PrintGeometryTable(Dc(), nullptr, 10, 25, 0, 1);
  EXPECT_FALSE(Drawn("Soil profile contains 2 layers.  Coordinates in [m.]"));
  EXPECT_EQ(One("Yw"), CPoint(3800, Line(10)));
  EXPECT_EQ(One("(phreatic)"), CPoint(3600, Line(9)));
}

}  // namespace
}  // namespace report_test
