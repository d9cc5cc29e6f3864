// The geometry drawing pages of the report on the recording DC: the lines of their text blocks,
// the values with their units, the water table's frame and the captions left out on request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "report/OmvikView.h"
#include "report/ReportPageRecording.h"

namespace {

// Prints the simplified and the general geometry page on a recording DC and checks which line each
// text stands on, where it starts or ends, and its unit. SetUp turns water, strip loads, crack and
// surcharges off, so a test switches on in theApp only what it is about and then prints. Text,
// LineOf and rec look at what was recorded, so they have to follow the print they check. The
// derived fixture adds a small ground line given by points for the general and tiered pages.
class ReportGeometryPageTest : public ::testing::Test, protected ReportPageRecording {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_suppressReportBranding = 0;  // survives a reset
    theApp.m_slopeHeight = 6.0;
    theApp.m_waterOption = WATER_NONE;
    theApp.m_useStripLoads = 0;
    theApp.m_hasTensionCrack = 0;
    theApp.m_hasWaterInCrack = 0;
    for (int n = 0; n < 3; ++n) {
      // Loads are told from no loads by their size, so all three surcharges and strip forces start
      // at zero.
      theApp.m_surchargeLoad[n] = 0.0;
      theApp.m_stripForce[n] = 0.0;
    }
  }
  void TearDown() override {
    theApp.m_suppressReportBranding = 0;
    theApp.ResetProjectData();
  }

  const RecordingSurface& PrintSimple() {
    return Record([this](CDC& dc) { view.PrintSimpleGeometry(&dc, nullptr); });
  }
  const RecordingSurface& PrintGeneral() {
    // The general page is printed after planning the report, and the plan is made anew on every
    // call. Set the project fields before calling this.
    view.PlanReport();
    return Record([this](CDC& dc) { view.PrintGeneralGeometry(&dc, nullptr); });
  }
  // Where a right-aligned text ends (the recording DC's characters are half the height wide).
  static int RightEnd(const DrawOp* op) {
    // lfHeight is negative, hence the absolute value. The halves are rounded up: a height of 190
    // gives (190 + 1) / 2 = 95 twips a character.
    return op->pts[0].x + static_cast<int>(op->text.GetLength()) * ((std::abs(op->font.lfHeight) + 1) / 2);
  }

  // Stays the same for all prints of one test. The tests set its unit flag and factors directly
  // instead of choosing a unit system in the project.
  COmvikView view;
};

TEST_F(ReportGeometryPageTest, SimplifiedRowsPrintValuesEndingAt4700WithTheirUnits) {
  view.m_reportEnglishUnits = 1;
  view.m_reportLengthFactor = 3.28084;
  view.m_reportPressureFactor = 20.8846;
  PrintSimple();
  EXPECT_EQ(LineOf("DRAWING OF SPECIFIED GEOMETRY - SIMPLE"), 5);
  // 6 * 3.28084 = 19.685, printed with two decimals.
  const DrawOp* height = Text("19.69");  // 6 m in feet
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(-height->pts[0].y / 210, 9);
  EXPECT_EQ(RightEnd(height), 4700);
  EXPECT_EQ(rec.Texts("[ft]").front()->pts[0].x, 4800);
  EXPECT_EQ(LineOf("Height of slope, H "), 9);
  // Angles are not converted; the Greek letter follows its label.
  const DrawOp* beta = Text("b ");
  ASSERT_NE(beta, nullptr);
  // In the Symbol font the letter b shows as a beta, so the recorded text is a plain "b ".
  EXPECT_EQ(beta->font.lfFaceName, CString("Symbol"));
  // The label has 17 characters with its trailing blank, so the letter starts at 600 + 1615 =
  // 2215.
  EXPECT_EQ(beta->pts[0].x, 600 + 17 * 95);  // "Backslope angle, " in the 190-twip font
  // Surcharges of zero still print their section.
  EXPECT_EQ(LineOf("UNIFORM SURCHARGE"), 16);
  EXPECT_EQ(LineOf("Surcharge load away from backslope, Q3"), 19);
  // One unit for each of the surcharges Q1 to Q3, although all three are zero.
  EXPECT_EQ(rec.Texts("[lb/ft²]").size(), 3u);
  EXPECT_EQ(Text("WATER GEOMETRY"), nullptr);
}

TEST_F(ReportGeometryPageTest, SimplifiedWaterTableIsFramedBesideTheGeometry) {
  theApp.m_waterOption = WATER_PHREATIC;
  theApp.m_simplePhreaticPointCount = 10;
  PrintSimple();
  EXPECT_EQ(LineOf("WATER GEOMETRY  "), 8);
  EXPECT_NE(Text("Coordinates of water line in [m.]"), nullptr);
  EXPECT_EQ(rec.Texts("Xw = ").size(), 10u);
  // The row numbers are right-aligned at 7000, so the two digits of the last row end where the
  // single ones do.
  EXPECT_EQ(RightEnd(rec.Texts("10").front()), 7000);
  // Frame: from y -1990 down to -210 * 20 - 100 between x 6400 and 11000.
  bool bottom = false, left = false;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) {
    // Start and end are compared in this order, so the direction in which the frame is drawn is
    // part of the check: left to right here, top to bottom for the side.
    bottom |= op->pts[0] == CPoint(6400, -4300) && op->pts[1] == CPoint(11000, -4300);
    left |= op->pts[0] == CPoint(6400, -1990) && op->pts[1] == CPoint(6400, -4300);
  }
  EXPECT_TRUE(bottom);
  EXPECT_TRUE(left);
}

TEST_F(ReportGeometryPageTest, SimplifiedStripAndCrackSectionsMoveDownByTheStripsListed) {
  struct Case {
    const char* name;
    int useStrips;
    double forces[3];
    int stripHeading, crackHeading;
    const char* firstStrip;
  };
  const Case cases[] = {
      {"no strips", 0, {0, 0, 0}, -1, 21, nullptr},
      {"forces too small", 1, {0.001, 0.001, 0.0}, -1, 21, nullptr},
      {"strip 3 alone", 1, {0, 0, 20}, 21, 24, "Strip Load #3"},
      {"three strips", 1, {10, 20, 30}, 21, 26, "Strip Load #1"},
  };
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1.0;
  theApp.m_crackMinDistance = 4.0;
  theApp.m_stripLoadInput = 0;
  for (const Case& c : cases) {
    theApp.m_useStripLoads = c.useStrips;
    for (int n = 0; n < 3; ++n) theApp.m_stripForce[n] = c.forces[n];
    PrintSimple();
    EXPECT_EQ(LineOf("STRIP LOAD"), c.stripHeading) << c.name;
    EXPECT_EQ(LineOf("TENSILE CRACK"), c.crackHeading) << c.name;
    EXPECT_EQ(LineOf("Depth of potential tensile crack, D_tc = 1.00 [m]. Minimum distance of beginning of "
                     "potensial crack from the toe, X_tc = 4.00 [m]"),
              c.crackHeading + 1)
        << c.name;
    if (c.firstStrip) {
      EXPECT_EQ(LineOf(c.firstStrip), c.stripHeading + 1) << c.name;
      // The lines between the headings, less the strip heading and the gap, are the strips listed:
      // 26 - 21 - 2 = 3. Each prints its force with one unit.
      EXPECT_EQ(rec.Texts("[kN/m]").size(), static_cast<size_t>(c.crackHeading - c.stripHeading - 2)) << c.name;
    }
  }
  // A strip given as a contact pressure prints the pressure.
  theApp.m_stripLoadInput = 1;
  // Index 2 is strip 3. All three strips are still on from the last case of the table.
  theApp.m_stripPressure[2] = 12.5;
  PrintSimple();
  EXPECT_NE(Text("12.50"), nullptr);
  // Three units belong to the surcharges and three to the strips, now given as pressures.
  EXPECT_EQ(rec.Texts("[kPa]").size(), 3u + 3u);
}

TEST_F(ReportGeometryPageTest, SimplifiedCaptionsAreLeftOutWithTheirValuesInPlace) {
  theApp.m_suppressReportBranding = 1;
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1.0;
  theApp.m_crackMinDistance = 0.0;
  PrintSimple();
  EXPECT_EQ(Text("DRAWING OF"), nullptr);
  EXPECT_EQ(Text("Height of slope"), nullptr);
  EXPECT_EQ(Text("TENSILE CRACK"), nullptr);
  EXPECT_NE(Text("1.00 [m]0.00 [m]"), nullptr);  // the crack's values run together
  // With its label gone the Greek letter moves to the left margin, from 2215 to 600.
  EXPECT_EQ(Text("b ")->pts[0].x, 600);
  // The dotted leaders stay when their captions go, one for each of nine rows.
  EXPECT_EQ(rec.Texts(".......................................................................").size(), 9u);
}

// Adds a general geometry with the toe at x = 4, which decides below whether a surcharge is listed
// as a load.
class ReportGeneralGeometryPageTest : public ReportGeometryPageTest {
 protected:
  void SetUp() override {
    ReportGeometryPageTest::SetUp();
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    theApp.m_geometryInputKind = GEOMETRY_INPUT_POINTS;
    theApp.m_numSoilLayers = 3;
    theApp.m_frameUpperY = 10, theApp.m_frameLowerY = 0, theApp.m_frameLeftX = 0;
    theApp.m_gridPointCount = 3;
    // The ground is level at y = 2 from x = 0 to 4 and rises to 6 at x = 8. The toe is the point
    // at index 1, (4, 2).
    const double x[3] = {0, 4, 8}, y[3] = {2, 2, 6};
    for (int i = 0; i < 3; ++i) theApp.m_gridX[i] = x[i], theApp.m_gridY[0][i] = y[i];
    theApp.m_toeGridIndex = 1;
    theApp.m_numProfileLayers = 1;
  }
};

TEST_F(ReportGeneralGeometryPageTest, TheTextBlockMovesDownWithWaterStripsAndCrack) {
  theApp.m_waterOption = WATER_PHREATIC;
  for (int q = 0; q < 3; ++q) {
    theApp.m_surchargeLoad[q] = 10.0;
    // The loads start at x = 4, 5 and 6. The first begins exactly at the toe and is still listed
    // as a load.
    theApp.m_surchargeStartX[q] = 4.0 + q;
    theApp.m_surchargeEndX[q] = 5.0 + q;
    theApp.m_surchargeInclination[q] = 0.0;
  }
  theApp.m_useStripLoads = 1;
  for (double& f : theApp.m_stripForce) f = 15.0;
  theApp.m_hasTensionCrack = 1;
  theApp.m_hasWaterInCrack = 1;
  PrintGeneral();
  const std::pair<const char*, int> lines[] = {
      {"DRAWING OF SPECIFIED GEOMETRY - GENERAL", 5},
      {"-- Problem geometry is defined along sections selected by user at x,y coordinates.", 7},
      {"-- Xw,Yw represents", 10},
      {"GEOMETRY", 12},
      {"Soil profile contains 3 layers", 13},
      {"WATER GEOMETRY  ", 15},
      {"Phreatic line was specified.", 16},
      {"UNIFORM SURCHARGE", 18},
      {"Load Q1 = 10.00 [kPa] inclined from verical at  0.00 degrees,  starts at X1s = 4.00 and ends at X1e = 5.00 [m].",
       19},
      {"Load Q3 = ", 21},
      {"STRIP LOAD", 23},
      {"Strip Load #3", 26},
      {"TENSILE CRACK", 28},
      {"Depth of potential tensile crack", 29},
      {"Height of water in crack", 31},
  };
  for (const auto& [text, line] : lines) EXPECT_EQ(LineOf(text), line) << text;
}

TEST_F(ReportGeneralGeometryPageTest, WithoutWaterOrLoadsTheRowsSayNone) {
  theApp.m_geometryMode = GEOMETRY_TIERED;
  theApp.m_surchargeLoad[0] = 5.0;
  theApp.m_surchargeStartX[0] = 3.0;  // left of the toe: listed like no load
  // Ticking the geometry table is what adds the pointer to the next page after the layer count.
  theApp.m_printSection[PRINT_GEOMETRY_TABLE] = 1;
  PrintGeneral();
  EXPECT_EQ(LineOf("DRAWING OF SPECIFIED GEOMETRY - TIERED"), 5);
  EXPECT_EQ(LineOf("GEOMETRY"), 11);
  EXPECT_NE(Text("Soil profile contains 3 layers  (see details in next page)"), nullptr);
  EXPECT_EQ(LineOf("UNIFORM SURCHARGE"), 14);
  EXPECT_EQ(LineOf("Surcharge load, Q1"), 15);
  const auto none = rec.Texts("None");
  // Three come from the surcharges, in the column at 4000, and the last one from the strip loads.
  ASSERT_EQ(none.size(), 4u);
  EXPECT_EQ(none[0]->pts[0].x, 4000);
  EXPECT_EQ(none[3]->pts[0].x, 2000);  // the strip section
  EXPECT_EQ(-none[3]->pts[0].y / 210, 20);
}

TEST_F(ReportGeneralGeometryPageTest, EnglishUnitsConvertLoadsAndLengthsButNotAngles) {
  view.m_reportEnglishUnits = 1;
  view.m_reportLengthFactor = 3.28084;
  view.m_reportPressureFactor = 20.8846;
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = 4.0;
  theApp.m_surchargeEndX[0] = 5.0;
  theApp.m_surchargeInclination[0] = 15.0;
  PrintGeneral();
  // 10 * 20.8846 = 208.85, 4 * 3.28084 = 13.12 and 5 * 3.28084 = 16.40, while the 15 degrees stay
  // as they are.
  EXPECT_NE(Text("Load Q1 = 208.85 [lb/ft²] inclined from verical at  15.00 degrees,  starts at X1s = 13.12 and "
                 "ends at X1e = 16.40 [ft]."),
            nullptr);
}

TEST_F(ReportGeneralGeometryPageTest, WithoutCaptionsTheValuesStandAlone) {
  theApp.m_suppressReportBranding = 1;
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = 4.0;
  theApp.m_surchargeEndX[0] = 5.0;
  theApp.m_surchargeInclination[0] = 0.0;
  PrintGeneral();
  EXPECT_EQ(Text("DRAWING OF"), nullptr);
  EXPECT_EQ(Text("-- "), nullptr);
  EXPECT_EQ(Text("Toe point"), nullptr);
  EXPECT_EQ(Text("SCALE:"), nullptr);
  // The bare 3 is the number of soil layers, on the line below where the geometry heading would
  // stand.
  EXPECT_EQ(LineOf("3"), 12);
  // Load, inclination, start and end are written one after another; the blanks that parted them
  // belonged to the captions.
  EXPECT_NE(Text("10.00 [kPa]0.004.005.00 [m]."), nullptr);
}

}  // namespace
