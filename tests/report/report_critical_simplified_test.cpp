// The critical-results page of the simplified slope on the recording DC: where its lines stand,
// which minimum and surface it reports, and the surfaces and exclusion zones of its drawing.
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

// Radians per degree, for the start angle of the arc.
constexpr double kDeg = 0.017453292519444445;
constexpr double kHeight = 5.0;
// The figure's height of 1875 twips is shared out over the slope height, giving 375 twips per
// metre here. A changed kHeight moves the expected points with it.
constexpr double kScale = 1875.0 / kHeight;  // twips per metre at size factor 1.5

// The toe is the origin and stands at (4000, -10000); for example (2, 1) becomes (4750, -9625).
// Fractions are cut toward zero.
CPoint Mapped(double x, double y) { return CPoint(int(4000 + x * kScale), int(-10000 + y * kScale)); }

// Prepares a simplified slope in theApp and records its page. Unlike a full print job, it sets the
// view's own members by hand, so the layer count and the units must be given to the view as well
// as, or instead of, theApp.
class ReportCriticalSimplifiedTest : public ::testing::Test, protected ReportPageRecording {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_suppressReportBranding = 0;  // survives a reset
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = kHeight;
    theApp.m_numReinfLayers = 2;
    theApp.m_hasLayersBelowToe = 0;
    for (int k = 0; k < 2; ++k) {
      theApp.m_reinfElevation[k] = 1.0 + 2.0 * k;
      // Front x equals the elevation, so the fronts lie on a 45-degree line: layer 1 starts at (3,
      // 3) and, 4 m long, ends at (7, 3).
      theApp.m_reinfFrontXSimple[k] = theApp.m_reinfElevation[k];
      theApp.m_reinfLength[k] = 4.0;
      theApp.m_reinfTypeIndex[k] = k;
    }
    theApp.m_printSection[PRINT_CRITICAL_RESULTS] = 1;
    theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 0;
    // Option 3 puts no extra lines under the two-part heading, which keeps the default line
    // numbers short; the option 2 case below covers the two added lines.
    theApp.m_dsSlidingOption = 3;
    theApp.m_rotationalAnalysisDone = theApp.m_slidingAnalysisDone = theApp.m_threePartAnalysisDone = 0;
    theApp.m_exclusionZoneGlobalUsed = theApp.m_exclusionZone2PUsed = theApp.m_exclusionZone3PUsed = 0;
    // Print does not prepare the view's members, so this count must match the number of layers set
    // above.
    view.m_reportLayerCount = 2;
    linePitch = 250;
  }
  // The branding flag survives the project reset and is therefore cleared separately.
  void TearDown() override {
    theApp.m_suppressReportBranding = 0;
    theApp.ResetProjectData();
  }

  // The page as the print cycle draws it: the job's sections planned first.
  const RecordingSurface& Print() {
    // Planning at each call lets a test switch sections or zones between two printings.
    view.PlanReport();
    return Record([this](CDC& dc) { view.PrintCriticalResultsSimple(&dc, nullptr); });
  }
  // Critical surfaces are the polylines in the 50-twip black pen; exclusion zones differ in colour
  // or kind.
  std::vector<const DrawOp*> Surfaces() const {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE))
      if (op->pen.m_width == 50 && op->pen.m_color == RGB(0, 0, 0)) out.push_back(op);
    return out;
  }

  COmvikView view;
};

TEST_F(ReportCriticalSimplifiedTest, LinesOfTheTextAndTheDrawingHeading) {
  struct Case {
    const char* name;
    int text, drawing, option;
    int rotational, rotMinimum, twoPart, twoPartNotRun, threePart, drawingHeading;
  };
  // The note for an analysis not run stands two lines below its heading, 12 for heading 10. Option
  // 2 puts two lines between them, so the note moves to 14 and the three-part heading from 14 to
  // 16.
  const Case cases[] = {
      {"text only", 1, 0, 3, 6, 7, 10, 12, 14, -1},
      {"text and drawing", 1, 1, 3, 5, 6, 9, 11, 13, 17},  // an empty line before the drawing
      {"drawing only", 0, 1, 3, -1, -1, -1, -1, -1, 5},
      {"option 2", 1, 0, 2, 6, 7, 10, 14, 16, -1},
  };
  // There is no fresh set-up per case, so the fields that differ between cases are all assigned in
  // the loop.
  for (const Case& c : cases) {
    RotationalResults();
    theApp.m_printSection[PRINT_CRITICAL_RESULTS] = c.text;
    theApp.m_printSection[PRINT_LAYOUT_DRAWING] = c.drawing;
    theApp.m_dsSlidingOption = c.option;
    Print();
    EXPECT_EQ(LineOf("CRITICAL RESULTS OF"), c.text ? 4 : -1) << c.name;
    EXPECT_EQ(LineOf("Rotational (Circular Arc; Bishop)"), c.rotational) << c.name;
    EXPECT_EQ(LineOf("Minimum Factor of Safety = 1.20"), c.rotMinimum) << c.name;
    EXPECT_EQ(LineOf("Critical Circle:"), c.text ? c.rotMinimum + 1 : -1) << c.name;
    EXPECT_EQ(LineOf("Translational (2-Part Wedge"), c.twoPart) << c.name;
    EXPECT_EQ(LineOf("Three-Part Wedge Stability"), c.threePart) << c.name;
    EXPECT_EQ(LineOf("REINFORCEMENT LAYOUT: DRAWING"), c.drawingHeading) << c.name;
    const auto notRun = rec.Texts("N O T   C O N D U C T E D");
    // The two notes are for the two-part and the three-part analysis; the rotational one has
    // results.
    ASSERT_EQ(notRun.size(), c.text ? 2u : 0u) << c.name;
    if (!c.text) continue;
    // Turns the y of the text back into its line: -(-3000) / 250 = 12.
    EXPECT_EQ(-notRun[0]->pts[0].y / 250, c.twoPartNotRun) << c.name;
    EXPECT_EQ(notRun[0]->pts[0].x, 1800);
    // After option lines the two-part note keeps the text font; otherwise the heading's.
    EXPECT_EQ(notRun[0]->font.lfWeight, c.option == 3 ? 600 : 400) << c.name;
    EXPECT_EQ(notRun[1]->font.lfWeight, 600) << c.name;
  }
  // Reads the recording left by the last case, so the option 2 case has to stay at the end of the
  // table.
  EXPECT_EQ(LineOf("Direct sliding is computed only along the full length"), 11);
  EXPECT_EQ(LineOf("and only along selected layers"), 12);
}

// Entry 1 is expected as the critical one. The printed centre equals the stored one, because this
// geometry has its origin at the toe and adds no offset.
TEST_F(ReportCriticalSimplifiedTest, TheCriticalCircleIsTheFirstLowestEntryDrawnOnItsRadiusToItsStoredEnds) {
  RotationalResults();
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  Print();
  ASSERT_NE(Text("Critical Circle:"), nullptr);
  EXPECT_EQ(Text("Critical Circle:")->text.Utf8(),
            "Critical Circle:  Xc = 2.00[m], Yc = 7.00[m], R = 7.50[m].  (Number of slices used = 30 )");
  const auto surfaces = Surfaces();
  ASSERT_EQ(surfaces.size(), 1u);
  const std::vector<CPoint>& v = surfaces[0]->pts;
  ASSERT_EQ(v.size(), 102u);
  // In twips the centre is (4750, -7375) and the radius 2812.5.
  const double cx = 4000 + 2.0 * kScale, cy = -10000 + 7.0 * kScale, r = 7.5 * kScale;
  // Each coordinate is truncated to a whole twip: at most one twip off in x and in y.
  for (const CPoint& p : v) EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), r, std::sqrt(2.0));
  // The sine of -30 degrees is -0.5, so the arc starts at x = 4000 + (2 - 3.75) * 375 = 3343.75
  // and at y of about -9810.7.
  const double downX = 4000 + (2.0 + 7.5 * std::sin(-30 * kDeg)) * kScale;
  const double downY = -10000 + (7.0 - 7.5 * std::cos(-30 * kDeg)) * kScale;
  EXPECT_NEAR(v.front().x, downX, 1);
  EXPECT_NEAR(v.front().y, downY, 1);
  // An exact match, because the upper end is taken from the stored entry and not from the angle.
  EXPECT_EQ(v.back(), Mapped(theApp.m_rotEntryXUp[1], theApp.m_rotEntryYUp[1]));

  // The units are set on the view because Print leaves its members alone; changing theApp would
  // not do it here. The centre height becomes 7 * 3.28084 = 22.97 ft.
  view.m_reportEnglishUnits = 1;
  view.m_reportLengthFactor = 3.28084;
  Print();
  EXPECT_EQ(Text("Critical Circle:")->text.Utf8(),
            "Critical Circle:  Xc = 6.56[ft], Yc = 22.97[ft], R = 24.61[ft].  (Number of slices used = 30 )");
}

TEST_F(ReportCriticalSimplifiedTest, WedgesRunThroughTheirStoredPoints) {
  report_test::WedgeResults();
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  Print();
  EXPECT_NE(Text("Minimum Factor of Safety = 1.30"), nullptr);
  EXPECT_NE(Text("Minimum Factor of Safety = 1.70"), nullptr);
  ASSERT_NE(Text("(Xb = "), nullptr);
  EXPECT_EQ(Text("(Xb = ")->text.Utf8(), "(Xb = 2.00, Yb = 1.00)  [m]");
  // The pair is drawn as two texts, so the left value ends in a comma and Y-right has its own x.
  EXPECT_EQ(Text("(X2 = ")->text.Utf8(), "(X2 = -2.00,");
  EXPECT_EQ(Text("Y-right = ")->pts[0].x, 4800);
  const auto surfaces = Surfaces();
  // Without rotational results there is no circle, so index 0 is the two-part wedge and index 1
  // the three-part one.
  ASSERT_EQ(surfaces.size(), 2u);
  EXPECT_EQ(surfaces[0]->pts, (std::vector<CPoint>{Mapped(-1, 0), Mapped(2, 1), Mapped(5, 5)}));
  EXPECT_EQ(surfaces[1]->pts, (std::vector<CPoint>{Mapped(-2, 0), Mapped(1, 0.5), Mapped(3, 1), Mapped(6, 5)}));
}

TEST_F(ReportCriticalSimplifiedTest, AMinimumOfAMillionOrMoreIsNotAResult) {
  RotationalResults();
  for (double& fs : theApp.m_rotEntryFs) fs = FS_NO_RESULT;
  theApp.m_threePartAnalysisDone = 1;
  theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  // Two left and two right lines give 2 * 2 = 4 combinations, the four entries filled in the loop
  // below.
  theApp.m_wedge3LineLeftN = 2, theApp.m_wedge3LineRightN = 2;
  for (int k = 0; k < 4; ++k) theApp.m_ds3CaseFs[k] = FS_NOT_ANALYSED;
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  Print();
  // One for the rotational and one for the three-part analysis; the two-part analysis did not run
  // and has no minimum line.
  EXPECT_EQ(rec.Texts("Minimum Factor of Safety = N/A").size(), 2u);
  EXPECT_EQ(Text("Critical Circle:"), nullptr);
  EXPECT_EQ(Text("Critical Three-Part Wedge:"), nullptr);
  EXPECT_TRUE(Surfaces().empty());
}

TEST_F(ReportCriticalSimplifiedTest, ExclusionZonesAreALineOrAHatchedPolygonWithTheirLegendMarks) {
  RotationalResults();
  theApp.m_slidingAnalysisDone = 1;
  // The whole table gets the same value, so there is a two-part minimum wherever the page looks
  // for one.
  for (int k = 0; k < 101; ++k) theApp.m_dsLayerFs[k] = 1.4;
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  report_test::ExclusionLine(theApp.m_exclusionZoneGlobalUsed, theApp.m_exclusionZoneGlobalPointCount,
                             theApp.m_exclusionZoneGlobalX, theApp.m_exclusionZoneGlobalY);
  report_test::ExclusionTriangle(theApp.m_exclusionZone2PUsed, theApp.m_exclusionZone2PPointCount,
                                 theApp.m_exclusionZone2PX, theApp.m_exclusionZone2PY);
  theApp.m_exclusionZone3PUsed = 1;  // the three-part analysis did not run: no note, no zone
  theApp.m_exclusionZone3PPointCount = 2;

  struct Case {
    const char* name;
    int text;
    size_t redLines, squares;
  };
  for (const Case& c : {Case{"with the text", 1, 2, 1}, Case{"drawing only", 0, 1, 0}}) {
    theApp.m_printSection[PRINT_CRITICAL_RESULTS] = c.text;
    Print();
    std::vector<const DrawOp*> red, hatched;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_width == 50 && op->pen.m_color == RGB(255, 0, 0)) red.push_back(op);
    // The two-part zone is known by its vertical green hatch, and its legend mark carries the same
    // brush.
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
      if (op->brush.m_hatch == HS_VERTICAL && op->brush.m_color == RGB(0, 255, 0)) hatched.push_back(op);
    ASSERT_EQ(red.size(), c.redLines) << c.name;
    // The zone is recorded before its legend mark, which makes index 0 the zone and index 1 the
    // mark.
    EXPECT_EQ(red[0]->pts, (std::vector<CPoint>{Mapped(1, 1), Mapped(2, 3)})) << c.name;
    ASSERT_EQ(hatched.size(), 1 + c.squares) << c.name;
    EXPECT_EQ(hatched[0]->pts.size(), 10u);
    // The polygon has ten slots but the triangle fills three; the rest repeat its first point, (0,
    // 0).
    EXPECT_EQ(hatched[0]->pts[9], Mapped(0, 0));
    if (!c.text) continue;
    // Each note goes on the line under its heading, the zone's points on the next: the two-part
    // heading stands two lines lower than without the notes.
    const int yRot = -250 * 5, y2 = -250 * 11;
    EXPECT_EQ(red[1]->pts, (std::vector<CPoint>{CPoint(9700, yRot - 700), CPoint(10100, yRot - 300)}));
    EXPECT_EQ(hatched[1]->pts[0], CPoint(9700, y2 - 700));
    EXPECT_EQ(LineOf("Rotational (Circular Arc; Bishop) Stability Analysis"), 5);
    EXPECT_EQ(LineOf("with slip surfaces excluded from this line:"), 6);
    EXPECT_EQ(LineOf("(1.00, 1.00)"), 7);
    EXPECT_EQ(LineOf("(2.00, 3.00)"), 7);
    EXPECT_EQ(Text("Translational")->text.Utf8(),
              "Translational (2-Part Wedge; Spencer), Direct Sliding, Stability Analysis");
    EXPECT_EQ(LineOf("Translational"), 11);
    EXPECT_EQ(LineOf("with slip surfaces excluded from this polygon:"), 12);
    EXPECT_EQ(LineOf("(1.00, 2.00)"), 13);
    // The zone's flag is set, yet the heading stays plain and gets no note, since its analysis did
    // not run.
    EXPECT_EQ(Text("Three-Part Wedge")->text.Utf8(), "Three-Part Wedge Stability Analysis");
  }
}

TEST_F(ReportCriticalSimplifiedTest, AZoneNoteStaysInsideTheFrameAndListsTheZonesPointsInRowsOfFour) {
  RotationalResults();
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  theApp.m_exclusionZoneGlobalUsed = 1;
  theApp.m_exclusionZoneGlobalPointCount = 10;
  for (int k = 0; k < 10; ++k) {
    // Runs from (-12.50, 130.00) to (-3.50, 121.00). The signs and extra digits make the texts
    // wide, which is what the frame check at the end needs.
    theApp.m_exclusionZoneGlobalX[k] = -12.5 + k;
    theApp.m_exclusionZoneGlobalY[k] = 130.0 - k;
  }
  Print();
  EXPECT_EQ(Text("Rotational")->text.Utf8(), "Rotational (Circular Arc; Bishop) Stability Analysis");
  EXPECT_EQ(LineOf("with slip surfaces excluded from this polygon:"), 6);
  const DrawOp* unit = Text("[m]");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->pts[0], CPoint(1200, -250 * 7));
  std::vector<int> perLine(12, 0);
  for (const DrawOp* op : rec.OfKind(DrawOp::TEXT))
    if (op->text.Utf8().rfind("(", 0) == 0 && -op->pts[0].y / 250 < 12) ++perLine[-op->pts[0].y / 250];
  EXPECT_EQ(perLine, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 4, 4, 2, 0, 0}));
  const DrawOp* first = Text("(-12.50, 130.00)");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pts[0], CPoint(1800, -250 * 7));
  EXPECT_NE(Text("(-3.50, 121.00)"), nullptr);
  EXPECT_EQ(LineOf("Minimum Factor of Safety"), 10);
  // Every text ends inside the frame, and those beside the zone's legend mark end short of it.
  const DrawOp* mark = nullptr;
  // Four points tell the legend square from the zone, which is drawn with ten.
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->pts.size() == 4 && op->pts[0].x == 9700) mark = op;
  ASSERT_NE(mark, nullptr);
  // Upward is positive on the page, so the third corner of the square gives its top and the first
  // its bottom.
  const int markTop = mark->pts[2].y, markBottom = mark->pts[0].y;
  for (const DrawOp* op : rec.OfKind(DrawOp::TEXT)) {
    // Estimates the width as half the font height, rounded up, for each character, as the
    // recording holds no measured text width.
    const int right = op->pts[0].x + op->text.GetLength() * ((std::abs(op->font.lfHeight) + 1) / 2);
    EXPECT_LE(right, 11200) << op->text.Utf8();
    const int top = op->pts[0].y, bottom = top + op->font.lfHeight;
    // True when the text and the mark share some height; only then must the text end left of the
    // mark at 9700.
    if (top > markBottom && bottom < markTop) {
      EXPECT_LT(right, 9700) << op->text.Utf8();
    }
  }
}

TEST_F(ReportCriticalSimplifiedTest, WithoutARunTheRetainedSoilStartsBehindTheFaceAndLayersKeepTheirLength) {
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  Print();
  std::vector<const DrawOp*> zones, layers;
  // The soil zones are the polygons with a 20-twip pen, and the layers below are the lines with a
  // 5-twip pen.
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->pen.m_width == 20) zones.push_back(op);
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_width == 5) layers.push_back(op);
  ASSERT_EQ(zones.size(), 3u);
  // With no run behind it, the retained soil starts 0.01 m from the toe: 4000 + 3.75, cut to 4003.
  EXPECT_EQ(zones[1]->pts[1], CPoint(int(4000 + 0.01 * kScale), -10000));
  ASSERT_EQ(layers.size(), 2u);
  // The full 4 m are drawn, from (5125, -8875) to (6625, -8875).
  EXPECT_EQ(layers[1]->pts, (std::vector<CPoint>{Mapped(3, 3), Mapped(7, 3)}));
  // Components 1 to 3 are put together again in RGB order; layer 1 uses the colour of type 1.
  EXPECT_EQ(layers[1]->pen.m_color, RGB(theApp.GetColorComponent(1, theApp.m_reinforcementColour[1]),
                                        theApp.GetColorComponent(2, theApp.m_reinforcementColour[1]),
                                        theApp.GetColorComponent(3, theApp.m_reinforcementColour[1])));
  // "SCALE:" in the heading font, its labels in the text font.
  ASSERT_FALSE(rec.Texts("SCALE:").empty());
  EXPECT_EQ(rec.Texts("SCALE:")[0]->font.lfWeight, 600);
  EXPECT_EQ(rec.Texts("0")[0]->font.lfWeight, 400);
}

}  // namespace
