// The critical-results page of the general geometry on the recording DC: its lines, the toe
// offset of its coordinates, the layout drawing with the critical surfaces and exclusion zones,
// and the Top-Down overlays of its two parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "report/OmvikView.h"
#include "report/CriticalResultsFixture.h"
#include "report/ReportPageRecording.h"

namespace {

using report_test::RotationalResults;
using report_test::WedgeResults;

// Pi / 180: turns the degrees in which the arc's start angle is given into the radians that sin
// and cos take.
constexpr double kDeg = 0.017453292519444445;
// Twips per metre of the figure. The toe therefore stands at x = 500 + 4 * 750 = 3500 and y =
// -13000 + 2 * 750 = -11500. Expected positions start from these two numbers, and the casts to int
// in them cut fractions toward zero.
constexpr double kScale = 750.0;  // a red frame 10 m high
// The toe, grid point (4, 2), on the page.
constexpr double kToeX = 500 + 4 * kScale, kToeY = -13000 + 2 * kScale;

// A point given in metres from the toe, on the page.
CPoint Mapped(double x, double y) { return CPoint(int(kToeX + x * kScale), int(kToeY + y * kScale)); }

// Fills the global theApp with a small general slope and records one printed page at a time. Tests
// change theApp, call Print, then pick the recorded operations apart by kind, pen and colour. The
// expected counts are those of a single printing, so pointers taken from rec have to be collected
// again after another Print.
class ReportCriticalGeneralTest : public ::testing::Test, protected ReportPageRecording {
 protected:
  // Besides gtest, some tests call this by hand inside their case loops. It must therefore put
  // back whatever a case may change, and a setting added to a case needs its default here too.
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_suppressReportBranding = 0;  // survives a reset
    report_test::GeneralSlope();
    theApp.m_topDownMode = 0;
    theApp.m_numSoilLayers = 2;
    theApp.m_numReinfLayers = 2;
    theApp.m_hasLayersBelowToe = 0;
    // Gives layer 0 elevation 0.5 and front 0.2, and layer 1 elevation 2.0 and front 1.0. With the
    // length of 4.0, layer 1 runs from x 1.0 to 5.0, as the figure test expects.
    for (int k = 0; k < 2; ++k) {
      theApp.m_reinfElevation[k] = 0.5 + 1.5 * k;
      theApp.m_reinfFrontX[k] = 0.2 + 0.8 * k;
      theApp.m_reinfLength[k] = 4.0;
      // A separate type for each layer lets a test recolour one layer without touching the other.
      theApp.m_reinfTypeIndex[k] = k;
    }
    // Sections are cleared first so that the plan holds just the critical results. Tests that want
    // the figure switch PRINT_LAYOUT_DRAWING on themselves.
    for (int& s : theApp.m_printSection) s = 0;
    theApp.m_printSection[PRINT_CRITICAL_RESULTS] = 1;
    theApp.m_dsSlidingOption = 3;
    theApp.m_rotationalAnalysisDone = theApp.m_slidingAnalysisDone = theApp.m_threePartAnalysisDone = 0;
    theApp.m_exclusionZoneGlobalUsed = theApp.m_exclusionZone2PUsed = theApp.m_exclusionZone3PUsed = 0;
    // Line n of the page stands at y = -250 * n; where a test works out a line itself, it divides
    // by the same 250.
    linePitch = 250;
  }
  // theApp is shared by the whole test program, so what a test leaves in it would reach the next
  // one.
  void TearDown() override { theApp.ResetProjectData(); }

  // The page as the print cycle draws it: members and plan from the project, then the page.
  const RecordingSurface& Print(int part = 1) {
    // Members and plan are rebuilt at each call, so a test may change theApp between two
    // printings, units and sections included, without touching the view.
    view.PrepareReportMembers();
    view.PlanReport();
    // The part matters to the Top-Down overlays, which can spread over two pages; other tests
    // leave it at 1.
    return Record([this, part](CDC& dc) { view.PrintCriticalResults(&dc, nullptr, part); });
  }
  // Selects by exact pen width and colour and keeps the order of OfKind. Tests index the result by
  // that order, such as the circle before the wedges.
  std::vector<const DrawOp*> Drawn(DrawOp::Kind kind, int width, COLORREF colour) const {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : rec.OfKind(kind))
      if (op->pen.m_width == width && op->pen.m_color == colour) out.push_back(op);
    return out;
  }
  // Exclusion lines use a 50-twip pen as well, but they are recorded as LINE and are coloured, so
  // they do not mix with the critical surfaces.
  std::vector<const DrawOp*> Surfaces() const { return Drawn(DrawOp::POLYLINE, 50, RGB(0, 0, 0)); }

  COmvikView view;
};

TEST_F(ReportCriticalGeneralTest, LinesOfTheTextAndTheDrawingHeading) {
  struct Case {
    const char* name;
    int text, drawing, option;
    bool wedges;
    int rotational, twoPart, threePart, drawingHeading;
  };
  const Case cases[] = {
      {"text only", 1, 0, 3, false, 6, 10, 14, -1},
      {"text and drawing", 1, 1, 3, false, 5, 9, 13, 17},  // an empty line before the drawing
      {"drawing only", 0, 1, 3, false, -1, -1, -1, 4},
      {"all three analyses, option 2", 1, 1, 2, true, 5, 9, 19, 28},
  };
  for (const Case& c : cases) {
    // Starts each case from fresh project data, so results or options of the case before cannot
    // shift its lines.
    SetUp();
    RotationalResults();
    if (c.wedges) WedgeResults();
    theApp.m_printSection[PRINT_CRITICAL_RESULTS] = c.text;
    theApp.m_printSection[PRINT_LAYOUT_DRAWING] = c.drawing;
    theApp.m_dsSlidingOption = c.option;
    Print();
    EXPECT_EQ(LineOf("CRITICAL RESULTS OF"), c.text ? 4 : -1) << c.name;
    EXPECT_EQ(LineOf("Rotational (Circular Arc; Bishop)"), c.rotational) << c.name;
    EXPECT_EQ(LineOf("Translational (2-Part Wedge"), c.twoPart) << c.name;
    EXPECT_EQ(LineOf("Three-Part Wedge Stability"), c.threePart) << c.name;
    EXPECT_EQ(LineOf("REINFORCEMENT LAYOUT: DRAWING"), c.drawingHeading) << c.name;
    if (c.wedges) {
      EXPECT_EQ(LineOf("Interslice resultant force inclination = 0.00"), 26) << c.name;
    }
    // The figure comes with the drawing and only with it.
    size_t layerLines = 0;
    // Adds a bool, so each line with the 5-twip layer pen counts as one. Two layers give 2 when
    // the figure is printed.
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) layerLines += op->pen.m_width == 5;
    EXPECT_EQ(layerLines, c.drawing ? 2u : 0u) << c.name;
  }
}

// Results are stored relative to the toe, which is grid point (4, 2). The circle centre (2, 7) is
// printed as (6, 9) and the wedge point (2, 1) as (6, 3), while the radius stays 7.50 because a
// length has no origin.
TEST_F(ReportCriticalGeneralTest, CoordinatesCarryTheToeOffsetAndRadiiDoNot) {
  RotationalResults();
  WedgeResults();
  Print();
  // Text gives null when nothing matches; the assertion ends the test before the pointer is used.
  ASSERT_NE(Text("Critical Circle:"), nullptr);
  EXPECT_EQ(Text("Critical Circle:")->text.Utf8(),
            "Critical Circle:  Xc = 6.00[m], Yc = 9.00[m], R = 7.50[m].  (Number of slices used = 30 )");
  EXPECT_EQ(Text("(Xb = ")->text.Utf8(), "(Xb = 6.00, Yb = 3.00)  [m]");
  EXPECT_EQ(Text("(X2 = ")->text.Utf8(), "(X2 = 2.00,");
  EXPECT_EQ(Text("Y-right = ")->text.Utf8(), "Y-right = 3.00)  [m]");

  // The toe offset is converted along with the coordinate: (2 + 4) * 3.28084 = 19.69 ft. The
  // radius becomes 7.5 * 3.28084 = 24.61 ft, and the factor of safety, having no unit, stays 1.20.
  theApp.m_unitSystem = UNITS_ENGLISH;
  Print();
  EXPECT_EQ(Text("Critical Circle:")->text.Utf8(),
            "Critical Circle:  Xc = 19.69[ft], Yc = 29.53[ft], R = 24.61[ft].  (Number of slices used = 30 )");
  EXPECT_EQ(Text("(Xb = ")->text.Utf8(), "(Xb = 19.69, Yb = 9.84)  [ft]");
  EXPECT_NE(Text("Minimum Factor of Safety = 1.20"), nullptr);
}

TEST_F(ReportCriticalGeneralTest, TheFigureDrawsLayersCircleAndWedgesRelativeToTheToe) {
  RotationalResults();
  WedgeResults();
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  Print();
  // Reinforcement layer 1 from its front end along its length, at its elevation.
  std::vector<const DrawOp*> layers;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_width == 5) layers.push_back(op);
  // Stops here if a layer is absent, since the next check reads index 1.
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[1]->pts, (std::vector<CPoint>{Mapped(1.0, 2.0), Mapped(5.0, 2.0)}));

  const auto surfaces = Surfaces();
  // The surfaces come in the order circle, two-part wedge, three-part wedge, and the indices below
  // depend on it.
  ASSERT_EQ(surfaces.size(), 3u);
  const std::vector<CPoint>& arc = surfaces[0]->pts;
  ASSERT_EQ(arc.size(), 102u);
  // The centre (2, 7) and radius 7.5 in twips: cx = 3500 + 1500 = 5000, cy = -11500 + 5250 =
  // -6250, r = 5625. The radius tolerance below covers the cut to whole twips in both coordinates.
  const double cx = kToeX + 2.0 * kScale, cy = kToeY + 7.0 * kScale, r = 7.5 * kScale;
  for (const CPoint& p : arc) EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), r, std::sqrt(2.0));
  // The angle is measured from straight below the centre, negative to the left. At -30 degrees the
  // arc starts near x = 5000 - 2812.5 = 2187.5 and y = -6250 - 4871.4 = -11121.4.
  EXPECT_NEAR(arc.front().x, cx + r * std::sin(-30 * kDeg), 1);
  EXPECT_NEAR(arc.front().y, cy - r * std::cos(-30 * kDeg), 1);
  // The last point is compared exactly because it is the stored upper end of entry 1, not a point
  // computed from the angle.
  EXPECT_EQ(arc.back(), Mapped(theApp.m_rotEntryXUp[1], theApp.m_rotEntryYUp[1]));
  // The foundation interface wins its tie with layer 0.
  EXPECT_EQ(surfaces[1]->pts, (std::vector<CPoint>{Mapped(-1, 0), Mapped(2, 1), Mapped(5, 5)}));
  // Three parts need four points, where the two-part wedge above needs three.
  EXPECT_EQ(surfaces[2]->pts, (std::vector<CPoint>{Mapped(-2, 0), Mapped(1, 0.5), Mapped(3, 1), Mapped(6, 5)}));

  // "SCALE:" in the heading font, the labels in the text font.
  ASSERT_FALSE(rec.Texts("SCALE:").empty());
  EXPECT_EQ(rec.Texts("SCALE:")[0]->font.lfWeight, 600);
  EXPECT_EQ(rec.Texts("[m]")[0]->font.lfWeight, 400);
}

TEST_F(ReportCriticalGeneralTest, InBlackAndWhiteOnlyTheSoilsTurnWhite) {
  RotationalResults();
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  theApp.m_printBlackWhite = 1;
  // A colour set by the test, so that the count below can tell a kept layer colour from one turned
  // white or black.
  theApp.m_reinforcementColour[1] = RGB(0, 160, 0);
  Print();
  std::vector<const DrawOp*> soils;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->pen.m_width == 2) soils.push_back(op);
  // One polygon per soil layer; the 2-twip pen tells them from the other polygons of the figure.
  ASSERT_EQ(soils.size(), 2u);
  for (const DrawOp* soil : soils) EXPECT_EQ(soil->brush.m_color, RGB(255, 255, 255));
  // Exactly one line, because type 1 belongs to layer 1 alone.
  EXPECT_EQ(Drawn(DrawOp::LINE, 5, RGB(0, 160, 0)).size(), 1u);
  EXPECT_EQ(Surfaces().size(), 1u);
}

TEST_F(ReportCriticalGeneralTest, AMinimumOfAMillionOrMoreIsNotAResult) {
  struct Case {
    const char* name;
    int startPoints;
  };
  // With three entry points the scan meets values that are no result; with none it has nothing to
  // compare. Both ways must end in N/A.
  for (const Case& c : {Case{"markers at every entry point", 3}, Case{"no entry point", 0}}) {
    SetUp();
    RotationalResults();
    WedgeResults();
    for (double& fs : theApp.m_rotEntryFs) fs = FS_NO_RESULT;
    theApp.m_numStartPoints = c.startPoints;
    // Overwriting these two entries has to be enough to leave the two-part analysis without a
    // minimum, as the count of three N/A texts below requires.
    theApp.m_dsLayerFs[0] = theApp.m_dsLayerFs[100] = FS_NOT_ANALYSED;
    // Exactly one million, the edge of the rule: the limit itself already counts as no result.
    for (int k = 0; k < 24; ++k) theApp.m_ds3CaseFs[k] = 1000000.0;
    theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
    Print();
    EXPECT_EQ(rec.Texts("Minimum Factor of Safety = N/A").size(), 3u) << c.name;
    EXPECT_EQ(Text("Critical Circle:"), nullptr) << c.name;
    EXPECT_EQ(Text("Critical Two-Part Wedge:"), nullptr) << c.name;
    EXPECT_EQ(Text("Critical Three-Part Wedge:"), nullptr) << c.name;
    // The figure is printed here, so the list is empty because no surface was drawn and not
    // because the drawing was off.
    EXPECT_TRUE(Surfaces().empty()) << c.name;
  }
}

TEST_F(ReportCriticalGeneralTest, ExclusionZonesAreALineOrAHatchedPolygonWithTheirLegendMarks) {
  RotationalResults();
  WedgeResults();
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  // The helper receives the flag, count and arrays of one zone kind, so the same helper can serve
  // the others. This line runs from (1, 1) to (2, 3).
  report_test::ExclusionLine(theApp.m_exclusionZoneGlobalUsed, theApp.m_exclusionZoneGlobalPointCount,
                             theApp.m_exclusionZoneGlobalX, theApp.m_exclusionZoneGlobalY);
  report_test::ExclusionTriangle(theApp.m_exclusionZone3PUsed, theApp.m_exclusionZone3PPointCount,
                                 theApp.m_exclusionZone3PX, theApp.m_exclusionZone3PY);
  theApp.m_exclusionZone2PUsed = 1;  // drawn, but without a mark when its heading has no note
  theApp.m_exclusionZone2PPointCount = 2;
  theApp.m_slidingAnalysisDone = 0;  // ... and not at all when its analysis did not run

  struct Case {
    const char* name;
    int text;
    // The zone itself is part of redLines, while squares counts just the legend marks. With the
    // text on there are two red lines, the zone and its mark, and one square.
    size_t redLines, squares;
  };
  for (const Case& c : {Case{"with the text", 1, 2, 1}, Case{"drawing only", 0, 1, 0}}) {
    theApp.m_printSection[PRINT_CRITICAL_RESULTS] = c.text;
    Print();
    const auto red = Drawn(DrawOp::LINE, 50, RGB(255, 0, 0));
    const auto core = Drawn(DrawOp::LINE, 3, RGB(0, 0, 0));
    std::vector<const DrawOp*> hatched;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
      if (op->brush.m_hatch == HS_BDIAGONAL && op->brush.m_color == RGB(0, 0, 255)) hatched.push_back(op);
    ASSERT_EQ(red.size(), c.redLines) << c.name;
    EXPECT_EQ(red[0]->pts, (std::vector<CPoint>{Mapped(1, 1), Mapped(2, 3)})) << c.name;
    // Green is the colour of the two-part zone. Its flag is set, but its analysis did not run, so
    // nothing green may appear.
    EXPECT_TRUE(Drawn(DrawOp::LINE, 50, RGB(0, 255, 0)).empty()) << c.name;
    ASSERT_EQ(hatched.size(), 1 + c.squares) << c.name;
    EXPECT_EQ(hatched[0]->pts.size(), 10u);
    EXPECT_EQ(hatched[0]->pts[9], Mapped(0, 0));  // slots beyond the count repeat the first point
    // The zone is filled without an outline; its sides are drawn in the 2-twip black pen apart.
    EXPECT_EQ(hatched[0]->pen.m_style, PS_NULL);
    // The triangle has three sides. The check is a lower bound because other parts of the figure
    // may use the same thin black pen.
    EXPECT_GE(Drawn(DrawOp::LINE, 2, RGB(0, 0, 0)).size(), 3u);
    // In opaque mode GDI fills the gaps between hatch lines with the background colour, which
    // would hide the soil beneath the zone.
    EXPECT_EQ(hatched[0]->bkMode, TRANSPARENT);
    // Legend marks belong to the headings of the text, so without the text there is nothing more
    // to check.
    if (!c.text) continue;
    // The black core is drawn over the zone and over its mark.
    ASSERT_GE(core.size(), 2u);
    // The rotational note and its two points take two lines under the heading.
    const int yRot = -250 * 5, y3 = -250 * 15;
    EXPECT_EQ(red[1]->pts, (std::vector<CPoint>{CPoint(9700, yRot - 700), CPoint(10100, yRot - 300)}));
    EXPECT_EQ(hatched[1]->pts, (std::vector<CPoint>{CPoint(9700, y3 - 700), CPoint(10100, y3 - 700),
                                                    CPoint(10100, y3 - 300), CPoint(9700, y3 - 300)}));
    EXPECT_NE(Text("Three-Part Wedge Stability Analysis with slip surfaces excluded from this polygon:"), nullptr);
    // The whole heading is compared, which proves that no exclusion note was added for the
    // analysis that did not run.
    EXPECT_EQ(Text("Translational")->text.Utf8(),
              "Translational (2-Part Wedge; Spencer), Direct Sliding, Stability Analysis");
  }
}

// --- Top-Down overlays -------------------------------------------------------------------------

class ReportTopDownOverlaysTest : public ReportCriticalGeneralTest {
 protected:
  // The base set-up has to come first, because it clears the mode, the analysis flags and the
  // print sections that are given new values here.
  void SetUp() override {
    ReportCriticalGeneralTest::SetUp();
    theApp.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
    theApp.m_rotationalAnalysisDone = 1;  // the Top-Down run
    theApp.m_numStartPoints = 0;
    theApp.m_printTopDownTable = 0;
    theApp.m_printSection[PRINT_CRITICAL_RESULTS] = 1;  // never printed in this mode
    theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
    for (int c = 0; c < 10; ++c) theApp.m_tdTensionClassOn[c] = 1;
    // Four points per layer, the last of them never read; tensions on the class bounds 0.0 and
    // 5.0 belong to no class.
    theApp.m_topDownPointsPerLayer = 4;
    // Four points make three segments, and a segment takes the tension of its first point. Segment
    // 1 of layer 0 has 2.2 and segment 1 of layer 1 has 4.9; the two 9.0 values would show up if
    // the last point were read.
    const double tension[2][4] = {{0.0, 2.2, 5.0, 9.0}, {0.3, 4.9, 1.0, 9.0}};
    for (int k = 0; k < 2; ++k) {
      for (int j = 0; j < 4; ++j) {
        // Points stand at x 0.5, 1.5, 2.5 and 3.5 m, so segment j reaches from 0.5 + j to 1.5 + j.
        theApp.m_tdPointX[k][j] = 0.5 + j;
        theApp.m_tdPointTension[k][j] = tension[k][j];
      }
      // Places T-max at 1.5 m on layer 0 and 2.5 m on layer 1, apart from the point list, so the
      // locus does not need the points.
      theApp.m_tdTmaxX[k] = 1.5 + k;
    }
  }
  // Takes effect at the next Print, which plans the pages anew from these sections.
  void Choose(int strokes, int locus, int map) {
    theApp.m_printSection[PRINT_TOPDOWN_ALL_TREQ] = strokes;
    theApp.m_printSection[PRINT_TOPDOWN_TMAX_LOCUS] = locus;
    theApp.m_printSection[PRINT_TOPDOWN_TENSION_MAP] = map;
  }
  // The bands of the tension map: rectangles with a 1-twip pen.
  std::vector<const DrawOp*> Bands() const {
    std::vector<const DrawOp*> out;
    // Legend boxes are rectangles too, starting at x 6700. The last test point, 3.5 m, lies at
    // 3500 + 2625 = 6125, so the limit separates the two groups.
    for (const DrawOp* op : rec.OfKind(DrawOp::RECTANGLE))
      if (op->pen.m_width == 1 && op->pts[0].x < 6700) out.push_back(op);
    return out;
  }
  std::vector<const DrawOp*> LegendBoxes() const {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : rec.OfKind(DrawOp::RECTANGLE))
      if (op->pts[0].x == 6700) out.push_back(op);
    return out;
  }
  // The red 3-twip pen tells the strokes from the layer lines, which are 5 twips wide.
  std::vector<const DrawOp*> Strokes() const { return Drawn(DrawOp::LINE, 3, RGB(255, 0, 0)); }
  std::vector<const DrawOp*> Squares() const { return Drawn(DrawOp::POLYLINE, 2, RGB(0, 0, 0)); }
};

TEST_F(ReportTopDownOverlaysTest, StrokesAndMapShareTwoPagesAndTheLocusIsOnBoth) {
  struct Case {
    const char* name;
    int strokes, locus, map, part;
    std::vector<const char*> captions;  // from line 6 on
    bool hasStrokes, hasMap;
  };
  // Strokes and map are kept on separate pages, while the locus goes on whichever page is drawn.
  // With one of the two chosen there is a single page, and part 1 shows it.
  const Case cases[] = {
      {"all three, part 1", 1, 1, 1, 1, {"Showing all T-req", "Showing Locus of T-max"}, true, false},
      {"all three, part 2", 1, 1, 1, 2, {"Showing Locus of T-max", "Showing Tension Map"}, false, true},
      {"map alone", 0, 0, 1, 1, {"Showing Tension Map"}, false, true},
      {"strokes alone", 1, 0, 0, 1, {"Showing all T-req"}, true, false},
      {"no overlay", 0, 0, 0, 1, {}, false, false},
  };
  for (const Case& c : cases) {
    Choose(c.strokes, c.locus, c.map);
    Print(c.part);
    EXPECT_EQ(Text("CRITICAL RESULTS OF"), nullptr) << c.name;
    EXPECT_EQ(LineOf("REINFORCEMENT LAYOUT: DRAWING"), 4) << c.name;
    std::vector<std::string> shown;
    for (const DrawOp* op : rec.OfKind(DrawOp::TEXT))
      if (op->text.Utf8().rfind("Showing", 0) == 0) {
        shown.push_back(op->text.Utf8());
        EXPECT_EQ(-op->pts[0].y / 250, 5 + int(shown.size())) << c.name;
      }
    EXPECT_EQ(shown, std::vector<std::string>(c.captions.begin(), c.captions.end())) << c.name;
    EXPECT_EQ(!Strokes().empty(), c.hasStrokes) << c.name;
    EXPECT_EQ(!Bands().empty(), c.hasMap) << c.name;
    EXPECT_EQ(!LegendBoxes().empty(), c.hasMap) << c.name;
    // One square for each of the two layers.
    EXPECT_EQ(Squares().size(), c.locus ? 2u : 0u) << c.name;
  }
  // Both overlays chosen: the print cycle draws the page twice, as part 1 and part 2.
  Choose(1, 1, 1);
  view.PrepareReportMembers();
  view.PlanReport();
  // Slots 91 and 92 hold the page numbers of part 1 and part 2, which must follow each other.
  const int first = view.m_reportPageSlot[91];
  ASSERT_NE(first, 0);
  EXPECT_EQ(view.m_reportPageSlot[92], first + 1);
  for (int part : {1, 2}) {
    // Goes through the page dispatcher by page number instead of calling the page directly, which
    // also checks that each planned page is drawn with the right part.
    Record([&](CDC& dc) { view.DrawReportPage(&dc, nullptr, static_cast<UINT>(first + part - 1)); });
    EXPECT_EQ(!Strokes().empty(), part == 1) << part;
    EXPECT_EQ(!Bands().empty(), part == 2) << part;
  }
}

TEST_F(ReportTopDownOverlaysTest, StrokesStandAtSegmentMiddlesAsHighAsTheFirstPointsTension) {
  Choose(1, 0, 0);
  Print();
  const auto strokes = Strokes();
  // Strokes are recorded layer by layer, three to a layer, so layer 1, segment 1 has index 3 + 1 =
  // 4.
  ASSERT_EQ(strokes.size(), 6u);  // three segments on each of two layers
  const double y1 = kToeY + 2.0 * kScale;
  // Layer 1, segment 1: between x 1.5 and 2.5 m, tension 4.9 at 15 twips per kN/m.
  EXPECT_EQ(strokes[4]->pts, (std::vector<CPoint>{CPoint(int(kToeX + 2.0 * kScale), int(y1)),
                                                  CPoint(int(kToeX + 2.0 * kScale), int(y1 + 4.9 * 15))}));
  // Doubling the scale doubles the height alone: 4.9 * 30 = 147 twips instead of 73.5.
  theApp.m_tdForceDrawScale = 2.0;
  Print();
  EXPECT_EQ(Strokes()[4]->pts[1].y, int(y1 + 4.9 * 30));
}

TEST_F(ReportTopDownOverlaysTest, TheMapBandsEachTensionInItsClassAndSkipsTheOpenBounds) {
  Choose(0, 0, 1);
  Print();
  const auto bands = Bands();
  // Layer 0: 0.0 and 5.0 are not mapped; 2.2 is in [2.0, 2.5). Layer 1: 0.3, 4.9 and 1.0 (a
  // lower bound belongs to its class).
  ASSERT_EQ(bands.size(), 4u);
  // In drawing order: 2.2 of layer 0, then 0.3, 4.9 and 1.0 of layer 1.
  const COLORREF colours[4] = {RGB(0, 212, 84), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 255)};
  for (size_t b = 0; b < 4; ++b) {
    EXPECT_EQ(bands[b]->pen.m_color, colours[b]) << b;
    EXPECT_EQ(bands[b]->brush.m_color, colours[b]) << b;
    // Windows hatch styles start at 0, so -1 stands for none of them and the band is a plain fill.
    EXPECT_EQ(bands[b]->brush.m_hatch, -1) << b;
  }
  // Layer 0 lies at y = -11500 + 375 = -11125. Its band for segment 1 covers 100 twips to either
  // side and x from 4625 to 5375.
  const double y0 = kToeY + 0.5 * kScale;
  EXPECT_EQ(bands[0]->pts, (std::vector<CPoint>{CPoint(int(kToeX + 1.5 * kScale), int(y0 - 100)),
                                                CPoint(int(kToeX + 2.5 * kScale), int(y0 + 100))}));

  // A class switched off leaves its band out and closes the legend up.
  theApp.m_tdTensionClassOn[9] = 0;  // (0.0, 0.5)
  theApp.m_tdTensionClassOn[5] = 0;  // [2.0, 2.5)
  Print();
  // The bands for 2.2 and 0.3 disappear; those for 4.9 and 1.0 stay.
  EXPECT_EQ(Bands().size(), 2u);
  const auto boxes = LegendBoxes();
  ASSERT_EQ(boxes.size(), 8u);
  const int n = 6;  // the line after the caption "Showing Tension Map"
  // With n = 6 the first box runs from (6700, -1964) to (7000, -2176). The legend starts at the
  // lowest class still on, which is now 0.5 to 1.0.
  EXPECT_EQ(boxes[0]->pts, (std::vector<CPoint>{CPoint(6700, 6 * n - 2000), CPoint(7000, 4 * n - 2200)}));
  EXPECT_EQ(boxes[0]->brush.m_color, RGB(0, 169, 255));
  // Boxes are 300 twips apart, so the fourth is 900 lower. It holds the class 2.5 to 3.0, because
  // the one from 2.0 is off and leaves no gap.
  EXPECT_EQ(boxes[3]->pts[0].y, 6 * n - 2000 - 900);
  EXPECT_EQ(boxes[3]->brush.m_color, RGB(212, 255, 0));
  const auto first = rec.Texts("T-required between 0.5 and 1.0 kN/m.");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->pts[0], CPoint(7200, 6 * n - 2000));
  EXPECT_EQ(first[0]->font.lfWeight, 400);
  EXPECT_EQ(rec.Texts("T-required between 4.5 and 5.0 kN/m.").size(), 1u);
}

TEST_F(ReportTopDownOverlaysTest, BandsReachHalfWayToCloseNeighboursAndStayUprightBelowTheToe) {
  Choose(0, 0, 1);
  struct Case {
    const char* name;
    int layers, belowToe;
    double elevation0, elevation1;
    double above0, below0, above1, below1;  // twips from each layer line
  };
  // 1/64 m is 11.71875 twips: half of it times ten is 58.59375.
  constexpr double kGap = 1.0 / 64, kHalf = 58.59375;
  // The gap is a power of two, which binary floating point holds exactly, so the cut to whole
  // twips cannot differ by a rounding error. At a gap of 20 twips the same rule, half the gap
  // times ten, gives the full 100.
  const Case cases[] = {
      {"one layer", 1, 0, 0.5, 0.0, 100, 100, 0, 0},
      {"layers closer than 20 twips", 2, 0, 0.5, 0.5 + kGap, 100, kHalf, kHalf, 100},
      {"a layer below the toe", 1, 1, 0.0, -kGap, 100, kHalf, kHalf, 100},
  };
  for (const Case& c : cases) {
    theApp.m_numReinfLayers = c.layers;
    theApp.m_hasLayersBelowToe = c.belowToe;
    // The layer below the toe is counted apart from the regular ones but stored after them: with
    // one regular layer it sits at index 1.
    theApp.m_numBelowToeLayers = c.belowToe;
    theApp.m_reinfElevation[0] = c.elevation0;
    theApp.m_reinfElevation[1] = c.elevation1;
    Print();
    const auto bands = Bands();
    // In the last case y0 = -11500 and y1 = -11511.71875. The band of layer 0 starts at
    // int(-11558.59) = -11558 and ends at -11400.
    const double y0 = kToeY + c.elevation0 * kScale, y1 = kToeY + c.elevation1 * kScale;
    ASSERT_GE(bands.size(), 1u) << c.name;
    EXPECT_EQ(bands[0]->pts[0].y, int(y0 - c.below0)) << c.name;
    EXPECT_EQ(bands[0]->pts[1].y, int(y0 + c.above0)) << c.name;
    if (c.layers + c.belowToe < 2) continue;
    // Layer 0 has one tension inside a class and layer 1 has three, so bands[0] is on layer 0 and
    // bands[1] is the first on layer 1.
    ASSERT_EQ(bands.size(), 4u) << c.name;
    EXPECT_EQ(bands[1]->pts[0].y, int(y1 - c.below1)) << c.name;
    EXPECT_EQ(bands[1]->pts[1].y, int(y1 + c.above1)) << c.name;
    EXPECT_LT(bands[1]->pts[0].y, bands[1]->pts[1].y) << c.name;
  }
}

TEST_F(ReportTopDownOverlaysTest, LocusSquaresStayWithoutPointsAndEnglishLegendValuesAreConverted) {
  Choose(1, 1, 1);
  // A single point forms no segment, which leaves neither strokes nor bands; the squares take
  // their place from the T-max position instead.
  theApp.m_topDownPointsPerLayer = 1;
  Print(1);
  EXPECT_TRUE(Strokes().empty());
  const auto squares = Squares();
  ASSERT_EQ(squares.size(), 2u);
  // In twips (5375, -10000). The square reaches 30 twips to each side, and its fifth point repeats
  // the first to close the outline.
  const CPoint c = Mapped(2.5, 2.0);  // Tmax of layer 1
  EXPECT_EQ(squares[1]->pts, (std::vector<CPoint>{CPoint(c.x - 30, c.y - 30), CPoint(c.x - 30, c.y + 30),
                                                  CPoint(c.x + 30, c.y + 30), CPoint(c.x + 30, c.y - 30),
                                                  CPoint(c.x - 30, c.y - 30)}));
  Print(2);
  EXPECT_TRUE(Bands().empty());
  // The legend follows the classes that are on, not the bands drawn, so its ten boxes stay.
  EXPECT_EQ(LegendBoxes().size(), 10u);

  theApp.m_unitSystem = UNITS_ENGLISH;
  Print(2);
  // One kN/m is about 68.52 lb/ft: 0.5 gives 34.3, 4.5 gives 308.3 and 5.0 gives 342.6.
  EXPECT_EQ(rec.Texts("T-required between 0.0 and 34.3 lb/ft.").size(), 1u);
  EXPECT_EQ(rec.Texts("T-required between 308.3 and 342.6 lb/ft.").size(), 1u);
  EXPECT_TRUE(Bands().empty());
}

TEST_F(ReportTopDownOverlaysTest, LayerScansStopAtTheHundredLayersTheLayoutHolds) {
  Choose(0, 1, 1);
  theApp.m_numReinfLayers = 100;
  theApp.m_hasLayersBelowToe = 1;
  // 100 regular layers and 5 below the toe make 105, more than the layer arrays are filled for
  // here; both the squares and the layer lines must stop at 100.
  theApp.m_numBelowToeLayers = 5;
  for (int k = 0; k < 100; ++k) {
    theApp.m_reinfElevation[k] = 0.1 * k;
    theApp.m_reinfLength[k] = 2.0;
  }
  Print();
  EXPECT_EQ(Squares().size(), 100u);
  size_t layerLines = 0;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) layerLines += op->pen.m_width == 5;
  EXPECT_EQ(layerLines, 100u);
}

}  // namespace
