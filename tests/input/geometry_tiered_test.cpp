/*
 * Checks how a tiered slope becomes the project's shared grid, and how the tiered geometry dialog
 * feeds that conversion. The first group calls ConvertTieredGeometry on hand-built inputs and
 * reads grid, layers, section and frame back from the global theApp. The second group seeds
 * theApp, queues a script that plays the user, runs the dialog modally and compares theApp
 * afterwards. Both start from a FreshProject because theApp is shared by the tests, and expected
 * messages are queued before the press that brings them up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "GeometryTestSupport.h"
#include "Grid.h"
#include "input/ModifyGeometrySemiComplex.h"
#include "input/TieredGeometry.h"

namespace {

using geometry_test::ExpectNumbered;
using geometry_test::MessagesShown;

constexpr int kToeX = 1274, kToeY = 1275, kAlpha = 1050, kLt = 1258, kCount = 1276, kTable = 1037;

// --- The conversion ----------------------------------------------------------------------------

TieredGeometryInput OneVerticalTier() {
  // A wall 5 high with a vertical face and its back 3 behind it. The fields not set here keep
  // their defaults, and the tests rely on them: toe at (0, 0), toe length zero, lengths in metres.
  TieredGeometryInput in;
  in.tierCount = 1;
  in.height[0] = 5;
  in.faceAngle[0] = 90;
  in.topOffset[0] = 0;
  in.backBottom[0] = 3;
  in.backTop[0] = 3;
  return in;
}

class TieredConversionTest : public geometry_test::FreshProject {};

TEST_F(TieredConversionTest, OneVerticalTierGivesTheGridRowsAndWindow) {
  // Toe and crest of a vertical face would share one abscissa, so the crest is moved by 0.00001.
  // The back top is measured from the crest and therefore lands at 3.00001.
  TierPolylines poly;
  BuildTierPolylines(OneVerticalTier(), poly);
  const double merged[7] = {-5, 0, 0.00001, 0.00001, 3, 3.00001, 3.00001};
  for (int j = 0; j < 7; ++j) EXPECT_DOUBLE_EQ(poly.mergedX[j], merged[j]) << j;
  EXPECT_GE(poly.mergedX[7], 99999.0);

  ASSERT_TRUE(ConvertTieredGeometry(theApp, OneVerticalTier()));
  // The count covers slots 1 to 6, four points per tier plus two. Slot 0 is the left end of the
  // toe; with a toe length of zero it coincides with the toe, where the merged row has -5.
  EXPECT_EQ(theApp.m_gridPointCount, 6);
  const double gridX[7] = {0, 0, 0.00001, 0.00001, 3, 3.00001, 3.00001};
  const double ground[7] = {0, 0, 5, 5, 5, 5, 5};
  const double back[7] = {0, 0, 0, 0, 0, 5, 5};
  for (int j = 0; j < 7; ++j) {
    EXPECT_DOUBLE_EQ(theApp.m_gridX[j], gridX[j]) << j;
    EXPECT_DOUBLE_EQ(theApp.m_gridY[0][j], ground[j]) << j;
    EXPECT_DOUBLE_EQ(theApp.m_gridY[1][j], back[j]) << j;
  }
  // Past the last point the slots continue in steps of 10: slot 99 is 93 slots after slot 6, hence
  // 930. From slot 100 on the fill is 1000000.
  EXPECT_DOUBLE_EQ(theApp.m_gridX[7], 13.00001);
  EXPECT_DOUBLE_EQ(theApp.m_gridX[8], 23.00001);
  EXPECT_NEAR(theApp.m_gridX[99], 3.00001 + 930, 1e-9);
  EXPECT_EQ(theApp.m_gridX[100], 1000000.0);
  EXPECT_EQ(theApp.m_gridX[149], 1000000.0);
  // Row 2 is level with the toe and the rows below step down by 1, so row 9 lies at 2 - 9 = -7.
  for (int j = 0; j < 100; ++j) {
    EXPECT_EQ(theApp.m_gridY[2][j], 0.0);
    EXPECT_EQ(theApp.m_gridY[3][j], -1.0);
    EXPECT_EQ(theApp.m_gridY[9][j], -7.0);
  }
  EXPECT_EQ(theApp.m_frameLowerY, -5.0);
  EXPECT_EQ(theApp.m_frameUpperY, 10.0);
  EXPECT_EQ(theApp.m_frameLeftX, -5.0);
  EXPECT_DOUBLE_EQ(theApp.m_frameRightX, 20.0);

  EXPECT_EQ(theApp.m_toeGridIndex, 1);
  EXPECT_EQ(theApp.m_toePointIndex, 1);
  EXPECT_EQ(theApp.m_numSoilLayers, 3);
  EXPECT_EQ(theApp.m_numProfileLayers, 3);
  EXPECT_EQ(theApp.m_numTiers, 1);
  EXPECT_EQ(theApp.m_dataGeometryMode, GEOMETRY_TIERED);
  EXPECT_EQ(theApp.m_sectionCount, 6);
  EXPECT_EQ(theApp.m_sectionToeIndex, 1);
  // Ten rows are copied although only three layers are in use. Index 104 lies in the 1000000 fill,
  // so the copy has to reach past the real points.
  for (int l = 0; l < 10; ++l) {
    EXPECT_EQ(theApp.m_layerPointCount[l], 6);
    for (int n : {0, 5, 104}) {
      EXPECT_EQ(theApp.m_layerBoundaryX[l][n], theApp.m_gridX[n]);
      EXPECT_EQ(theApp.m_layerBoundaryY[l][n], theApp.m_gridY[l][n]);
    }
    for (int p : {0, 6, 149}) EXPECT_EQ(theApp.m_sectionY[l][p], theApp.m_gridY[l][p]);
  }
  EXPECT_EQ(theApp.m_sectionX[120], 1000000.0);
}

// Strips placed from the slope edge of a simplified project would stand on the tier faces: the
// first tiered geometry switches them off, keeping their values; a tiered project keeps its own.
TEST_F(TieredConversionTest, StripsOfASimplifiedProjectDoNotCarryOver) {
  theApp.m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_useStripLoads = 1;
  theApp.m_stripDistance[0] = 2.0;
  ASSERT_TRUE(ConvertTieredGeometry(theApp, OneVerticalTier()));
  EXPECT_EQ(theApp.m_dataGeometryMode, GEOMETRY_TIERED);
  EXPECT_EQ(theApp.m_useStripLoads, 0);
  EXPECT_EQ(theApp.m_stripDistance[0], 2.0);

  // The mode is tiered by now, so the flag set by hand has to survive the second conversion.
  theApp.m_useStripLoads = 1;
  ASSERT_TRUE(ConvertTieredGeometry(theApp, OneVerticalTier()));
  EXPECT_EQ(theApp.m_useStripLoads, 1);
}

TEST_F(TieredConversionTest, SlopingToeFallsAwayFromTheToe) {
  TieredGeometryInput in = OneVerticalTier();
  in.toeX = 12;
  in.toeY = 3;
  in.toeLength = 4;
  in.toeAngle = 10;
  ASSERT_TRUE(ConvertTieredGeometry(theApp, in));
  // Slot 0 lies the toe length left of the toe, 12 - 4 = 8. Rows 0, 1 and 2 share its lowered
  // height, while row 2 is level at 3 from the toe on.
  EXPECT_DOUBLE_EQ(theApp.m_gridX[0], 8.0);
  EXPECT_NEAR(theApp.m_gridY[0][0], 2.2947, 5e-5);  // 3 - 4 tan 10 degrees
  EXPECT_NEAR(theApp.m_gridY[0][0], 3 - 4 * 0.17632698070846498, 1e-9);
  EXPECT_EQ(theApp.m_gridY[1][0], theApp.m_gridY[0][0]);
  EXPECT_EQ(theApp.m_gridY[2][0], theApp.m_gridY[0][0]);
  EXPECT_DOUBLE_EQ(theApp.m_gridX[1], 12.0);
  EXPECT_DOUBLE_EQ(theApp.m_gridY[0][1], 3.0);
  EXPECT_DOUBLE_EQ(theApp.m_gridY[2][5], 3.0);
  EXPECT_EQ(theApp.m_slopingToeLength, 4.0);
  EXPECT_EQ(theApp.m_toeSlopeAngle, 10.0);
}

TEST_F(TieredConversionTest, BackAtTheToeGivesTheToeAbscissaTwiceFaceFirst) {
  // A back bottom is measured from the start of its tier, a back top from its crest. Tier 1 has
  // its crest at 4, so its back runs from 0 to 4 + 2 = 6; tier 2 starts behind the bench at 5, so
  // its back runs from 5 + 1 = 6 to 9 + 2 = 11. Equal abscissas keep separate slots, which holds
  // the count at four per tier plus two.
  TieredGeometryInput in;
  in.tierCount = 2;
  for (int t = 0; t < 2; ++t) {
    in.height[t] = 4;
    in.faceAngle[t] = 45;
    in.topOffset[t] = 1;
    in.backBottom[t] = 0;
    in.backTop[t] = 2;
  }
  in.backBottom[1] = 1;
  ASSERT_TRUE(ConvertTieredGeometry(theApp, in));
  EXPECT_EQ(theApp.m_gridPointCount, 10);
  EXPECT_DOUBLE_EQ(theApp.m_gridX[1], 0.0);
  EXPECT_DOUBLE_EQ(theApp.m_gridX[2], 0.0);
  // Face: toe, crest (4, 4), bench end (5, 4), crest (9, 8), end (10, 8).
  // Back: (0, 0), (6, 4), (6, 4), (11, 8), (11, 8).
  const double gridX[11] = {0, 0, 0, 4, 5, 6, 6, 9, 10, 11, 11};
  const double ground[11] = {0, 0, 0, 4, 4, 5, 5, 8, 8, 8, 8};  // 5 on the face of tier 2 at x 6
  for (int j = 1; j < 11; ++j) {
    EXPECT_NEAR(theApp.m_gridX[j], gridX[j], 1e-9) << j;
    EXPECT_NEAR(theApp.m_gridY[0][j], ground[j], 1e-9) << j;
  }
  EXPECT_NEAR(theApp.m_gridY[1][3], 4 * 4.0 / 6.0, 1e-9);  // back line between (0, 0) and (6, 4)
  EXPECT_NEAR(theApp.m_gridY[1][7], 4 + 4 * 3.0 / 5.0, 1e-9);
}

TEST_F(TieredConversionTest, EnglishLengthsAreStoredInMetres) {
  TieredGeometryInput in = OneVerticalTier();
  // Lengths are divided by lengthFactor on the way in: 16.4042 ft, 9.84252 ft and -32.8084 ft
  // become 5, 3 and -10 m. Frame and unused slots are built from the metre values and must not be
  // scaled again.
  in.height[0] = 16.4042;
  in.backBottom[0] = in.backTop[0] = 9.84252;
  in.toeX = -32.8084;
  in.lengthFactor = LENGTH_FACTOR_ENGLISH;
  ASSERT_TRUE(ConvertTieredGeometry(theApp, in));
  EXPECT_NEAR(theApp.m_tierHeight[0], 5.0, 1e-9);
  EXPECT_NEAR(theApp.m_tierBackTop[0], 3.0, 1e-9);
  EXPECT_NEAR(theApp.m_gridX[1], -10.0, 1e-9);
  EXPECT_NEAR(theApp.m_frameUpperY, 10.0, 1e-9);  // twice the height in metres
  EXPECT_NEAR(theApp.m_frameLeftX, -15.0, 1e-9);
  EXPECT_NEAR(theApp.m_gridX[7] - theApp.m_gridX[6], 10.0, 1e-12);  // unused slots in metres
}

TEST_F(TieredConversionTest, CountOutsideTheTableWritesNothing) {
  // A refused count must return before the first write, so a grid value and the mode, which is not
  // tiered in a fresh project, are both compared.
  const double before = theApp.m_gridX[1];
  for (int count : {0, 11, -3}) {
    TieredGeometryInput in = OneVerticalTier();
    in.tierCount = count;
    EXPECT_FALSE(ConvertTieredGeometry(theApp, in));
  }
  EXPECT_EQ(theApp.m_gridX[1], before);
  EXPECT_NE(theApp.m_dataGeometryMode, GEOMETRY_TIERED);
}

TEST_F(TieredConversionTest, PiezometricLinesFollowTheMovedToeOntoTheNewGrid) {
  ASSERT_TRUE(ConvertTieredGeometry(theApp, OneVerticalTier()));
  const int before = theApp.m_gridPointCount;
  // The second conversion rewrites m_gridX in place, so the old abscissas have to be copied before
  // it.
  std::vector<double> oldX(theApp.m_gridX, theApp.m_gridX + before);
  // A sloping line is carried exactly by interpolation: y = 1 + x / 10 on the old grid.
  theApp.m_numPiezoLines = 1;
  for (int i = 0; i < before; ++i) theApp.m_piezoLineY[0][i] = 1 + oldX[i] / 10;
  TieredGeometryInput in = OneVerticalTier();
  in.toeX = 12;
  in.toeY = 3;
  ASSERT_TRUE(ConvertTieredGeometry(theApp, in));
  // The old toe was at the origin, so 12 and 3 are new toe and shift at once. At the toe the line
  // must read 1 + 0 / 10 + 3 = 4.
  FollowTieredGeometry(theApp, 12, 3, oldX.data(), before);
  for (int i = 0; i < theApp.m_gridPointCount; ++i)
    EXPECT_NEAR(theApp.m_piezoLineY[0][i], 1 + (theApp.m_gridX[i] - 12) / 10 + 3, 1e-9) << i;
}

// --- The dialog --------------------------------------------------------------------------------

class TieredDialogTest : public geometry_test::FreshProject {
 protected:
  // Two equal tiers with the toe at (20, 2). Only m_geometryMode is set to tiered;
  // m_dataGeometryMode is left alone, so the tests can tell from it whether OK committed anything.
  void SetUp() override {
    FreshProject::SetUp();
    theApp.m_geometryMode = GEOMETRY_TIERED;
    theApp.m_numTiers = 2;
    for (int t = 0; t < 2; ++t) {
      theApp.m_tierHeight[t] = 5;
      theApp.m_tierSlope[t] = 75;
      theApp.m_tierTopOffset[t] = 2;
      theApp.m_tierBackBottom[t] = 5;
      theApp.m_tierBackTop[t] = 5;
    }
    theApp.m_slopingToeLength = 5;
    theApp.m_toeSlopeAngle = 0;
    theApp.m_toeGridIndex = 1;
    theApp.m_gridX[1] = 20;
    theApp.m_gridY[0][1] = 2;
  }
  INT_PTR Run(headless::Script script) {
    // The script has to be queued first, since DoModal does not return until the script has closed
    // the dialog.
    headless::Expect("CModifyGeometrySemiComplex", std::move(script));
    CModifyGeometrySemiComplex dlg;
    return dlg.DoModal();
  }
  static CFpspread1& Table(headless::Driver& d) { return *GridOf(d.Dialog(), kTable); }
  static void Edit(headless::Driver& d, long col, long row, const char* text) {
    // Column comes before row, and row n is tier n. A failed ASSERT leaves only this helper; the
    // calling script runs on.
    ASSERT_TRUE(Table(d).UserEditCell(col, row, CString(text))) << text;
  }
};

TEST_F(TieredDialogTest, OpensWithTheStoredTiersAndTheToeOfTheGrid) {
  theApp.m_isGermanText = 1;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Tiered Geometry(G)"));
    EXPECT_EQ(d.Text(kToeX), CString("20"));
    EXPECT_EQ(d.Text(kToeY), CString("2"));
    EXPECT_EQ(d.Text(kLt), CString("5"));
    EXPECT_EQ(d.Text(kCount), CString("2"));
    EXPECT_FALSE(d.Enabled(kCount));
    CFpspread1& t = Table(d);
    EXPECT_EQ(t.CellText(1, 1), CString("5.00"));
    EXPECT_EQ(t.CellText(2, 2), CString("75.00"));
    EXPECT_EQ(t.CellText(3, 1), CString("2.00"));
    EXPECT_TRUE(t.CellText(1, 3).IsEmpty());
    EXPECT_EQ(t.CellText(1, GRID_HEADER_ROW), CString("Face of slope"));
    EXPECT_EQ(t.CellText(4, GRID_HEADER_ROW), CString("Back of slope"));
    EXPECT_EQ(t.CellText(5, GRID_HEADER_ROW + 1), CString("Distance\nof Back,\nat Top\ndx-t"));
    EXPECT_EQ(t.CellText(2, GRID_HEADER_ROW + 5), CString("[ desgrees ]"));
    EXPECT_EQ(t.CellText(1, GRID_HEADER_ROW + 5), CString("[ m ]"));
    EXPECT_EQ(t.ColCount(), 5);
    EXPECT_EQ(t.Look(3, 2).type, GRID_CELL_TYPE_NUMBER);
    EXPECT_EQ(t.Look(3, 1).back, RGB(164, 209, 255));
    EXPECT_EQ(t.Look(3, 2).back, RGB(217, 236, 255));
    EXPECT_EQ(d.Dialog().FindControl(1180)->tooltip, CString("Zoom In(G)"));
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("Modify_Geometry_Semi_Complex.htm"));
}

TEST_F(TieredDialogTest, PlainOkKeepsTheStoredTiersExactly) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_tierBackTop[1] = 5.123456789;
  EXPECT_EQ(Run([](headless::Driver& d) {
              // Reading the shown 16.40 ft back would give 4.9987 m instead of 5, so only the
              // edited cell may be converted from its text.
              EXPECT_EQ(Table(d).CellText(1, 1), CString("16.40"));
              // A table event re-reads the table; the cells left alone keep their values.
              Edit(d, 3, 2, "6.125");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_tierHeight[0], 5.0);
  EXPECT_EQ(theApp.m_tierHeight[1], 5.0);
  EXPECT_EQ(theApp.m_tierBackTop[1], 5.123456789);
  EXPECT_EQ(theApp.m_tierSlope[0], 75.0);
  // The edited cell keeps every digit typed: no single-precision step.
  EXPECT_EQ(theApp.m_tierTopOffset[1], 6.125 / LENGTH_FACTOR_ENGLISH);
  EXPECT_EQ(theApp.m_dataGeometryMode, GEOMETRY_TIERED);
  EXPECT_NEAR(theApp.m_gridX[1], 20.0, 1e-12);
}

TEST_F(TieredDialogTest, ChecksOfTheTiers) {
  struct Case {
    const char* what;
    int tiers;
    std::function<void()> setUp;
    std::function<void(headless::Driver&)> act;
    const char* label;
    const char* part;
    int focus;  // 0: the focus stays on OK
  };
  const Case cases[] = {
      {"every row deleted", 2, [] {},
       [](headless::Driver& d) {
         // A click on a row number deletes that row and the next one moves up, so clicking row 1
         // twice empties a table of two.
         Table(d).UserClickCell(GRID_ROW_NUMBER_COL, 1);
         Table(d).UserClickCell(GRID_ROW_NUMBER_COL, 1);
         EXPECT_EQ(d.Text(kCount), CString("0"));
       },
       "Error No.2230", "greater than 1", kCount},
      {"stored count beyond the table", 12, [] {}, [](headless::Driver& d) {
         EXPECT_EQ(d.Text(kCount), CString("12"));
         EXPECT_EQ(Table(d).CellText(1, 10), CString("3.00"));
       },
       "Error No.2230", "smaller than 10", kCount},
      {"back below at tiers 2 and 4", 4,
       [] {
         // In tiers 2 and 4 the back top is one less than the back bottom. The message names tier
         // 4, the later of the two.
         theApp.m_tierBackBottom[1] = 5;
         theApp.m_tierBackTop[1] = 4;
         theApp.m_tierBackBottom[3] = 3;
         theApp.m_tierBackTop[3] = 2;
       },
       [](headless::Driver&) {}, "Error No.2231", "tier #4", 0},
      {"overhang of tier 1", 2,
       [] {
         // From the crest of tier 1 its back top is 6 away, but the back of tier 2 starts at 1 + 4
         // = 5, so the back would step forward by 1.
         theApp.m_tierTopOffset[0] = 1;
         theApp.m_tierBackTop[0] = 6;
         theApp.m_tierBackBottom[0] = 5;
         theApp.m_tierBackBottom[1] = 4;
       },
       [](headless::Driver&) {}, "Error No.2232", "tier #1", 0},
      {"toe angle 89.95", 2, [] {}, [](headless::Driver& d) { d.Type(kAlpha, "89.95"); }, "Error No.1118", nullptr,
       kAlpha},
      {"toe angle -31", 2, [] {}, [](headless::Driver& d) { d.Type(kAlpha, "-31"); }, "Error No.1118", nullptr,
       kAlpha},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is set up again for each case because theApp carries over. The order matters:
    // common tiers first, then the filler from tier 3 on, then the case's own values on top.
    SetUp();
    theApp.m_numTiers = c.tiers;
    for (int t = 2; t < c.tiers; ++t) {
      theApp.m_tierHeight[t] = 3;
      theApp.m_tierSlope[t] = 80;
      theApp.m_tierTopOffset[t] = 1;
      theApp.m_tierBackBottom[t] = theApp.m_tierBackTop[t] = 4;
    }
    c.setUp();
    int focus = -1;
    EXPECT_EQ(Run([&](headless::Driver& d) {
                ExpectNumbered(c.label, c.part);
                c.act(d);
                d.Press(IDOK);
                EXPECT_FALSE(d.Ended());
                // The focus is read while the dialog is still open and compared after Run; a
                // refused OK must leave the dialog up.
                focus = d.FocusId();
                d.Press(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(focus, c.focus ? c.focus : IDOK);
    EXPECT_NE(theApp.m_dataGeometryMode, GEOMETRY_TIERED);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(TieredDialogTest, FaceAngleOfZeroOrNoHeightIsRefused) {
  // Both messages are queued in the order they appear. The angle is mended before the heights are
  // cleared, so the second OK gets as far as the total height.
  Run([](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "slope angle of tier #2");
    headless::ExpectMessageBox(IDOK, "total height");
    Edit(d, 2, 2, "0");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    Edit(d, 2, 2, "60");
    Edit(d, 1, 1, "0");
    Edit(d, 1, 2, "0");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_NE(theApp.m_dataGeometryMode, GEOMETRY_TIERED);
}

TEST_F(TieredDialogTest, EnterMovesAlongTheToeFieldsWithoutChecks) {
  Run([](headless::Driver& d) {
    d.Type(kAlpha, "95");  // would fail its check
    d.Enter();
    EXPECT_EQ(d.FocusId(), kLt);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kToeX);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kToeY);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kAlpha);
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(TieredDialogTest, DefaultAndTruncate) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    // The button rounds to three decimals rather than cutting: 1.23456 becomes 1.235 and 7.0004
    // becomes 7.
    d.Type(kToeX, "1.23456");
    d.Type(kLt, "7.0004");
    d.Press(1058);
    EXPECT_EQ(d.Text(kToeX), CString("1.235"));
    EXPECT_EQ(d.Text(kLt), CString("7"));
    EXPECT_EQ(Table(d).CellText(1, 1), CString("16.40"));  // the table is not touched

    Edit(d, 1, 3, "4");
    d.Press(1004);
    EXPECT_EQ(Table(d).CellText(1, 1), CString("16.40"));
    EXPECT_EQ(Table(d).CellText(2, 2), CString("75.00"));
    EXPECT_EQ(Table(d).CellText(3, 2), CString("6.56"));
    EXPECT_TRUE(Table(d).CellText(1, 3).IsEmpty());
    // The default toe length is 5 in the unit on display, so in feet it is stored as 5 / 3.28084 =
    // 1.524 m. The default tiers are 5 m and 2 m whatever the unit, shown as 16.40 and 6.56.
    EXPECT_EQ(d.Text(kLt), CString("5"));
    EXPECT_EQ(d.Text(kCount), CString("2"));
    EXPECT_EQ(d.Text(kToeX), CString("1.235"));
    // The read-out already follows the two default tiers: 32.81 ft over 0.35 of the height.
    d.MouseMove(520, 200);
    EXPECT_NE(d.Text(1178), CString("X = N/A"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_numTiers, 2);
  EXPECT_EQ(theApp.m_tierHeight[1], 5.0);
  EXPECT_EQ(theApp.m_tierTopOffset[0], 2.0);
  EXPECT_EQ(theApp.m_slopingToeLength, 5.0 / LENGTH_FACTOR_ENGLISH);
}

TEST_F(TieredDialogTest, CancelChangesNothingAndTheViewIsNotKept) {
  const double gridX1 = theApp.m_gridX[1];
  Run([](headless::Driver& d) {
    Edit(d, 1, 1, "9");
    d.Type(kToeX, "3");
    d.Press(1180);
    d.Press(1013);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_tierHeight[0], 5.0);
  EXPECT_EQ(theApp.m_gridX[1], gridX1);
  Run([](headless::Driver& d) {
    // Each Run builds a new dialog object, so zoom and shift must be back at their starting values
    // after the button presses above.
    auto& dlg = static_cast<CModifyGeometrySemiComplex&>(d.Dialog());
    EXPECT_EQ(dlg.m_zoom, 0.35);
    EXPECT_EQ(dlg.m_shiftX, 0.0);
    d.Press(IDCANCEL);
  });
}

TEST_F(TieredDialogTest, MovingTheToeCarriesTheAbsoluteInputsAndAsksForTheDefaultDomain) {
  // Water and loads placed against the slope of the toe at (20, 2).
  theApp.m_waterOption = WATER_PHREATIC;
  theApp.m_phreaticDefined = 1;
  theApp.m_phreaticPointCount = 2;
  theApp.m_phreaticX[0] = 18;
  theApp.m_phreaticY[0] = 1;
  theApp.m_phreaticX[1] = 40;
  theApp.m_phreaticY[1] = 5;
  theApp.m_surchargeStartX[0] = 30;
  theApp.m_surchargeEndX[0] = 35;
  theApp.m_geometryChangedForSliding = 0;

  ASSERT_EQ(Run([](headless::Driver& d) {
              d.Type(kToeX, "50");
              d.Type(kToeY, "20");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_DOUBLE_EQ(theApp.m_gridX[theApp.m_toeGridIndex], 50.0);
  EXPECT_DOUBLE_EQ(theApp.m_phreaticX[0], 48.0);
  EXPECT_DOUBLE_EQ(theApp.m_phreaticY[0], 19.0);
  EXPECT_DOUBLE_EQ(theApp.m_phreaticX[1], 70.0);
  EXPECT_DOUBLE_EQ(theApp.m_phreaticY[1], 23.0);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeStartX[0], 60.0);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeEndX[0], 65.0);
  // The water on the grid is the moved surface.
  const int toe = theApp.m_toeGridIndex;
  // The toe at 50 lies 2 into the 22 wide stretch from 48 to 70, over which the water rises by 4.
  EXPECT_NEAR(theApp.m_gridPhreaticY[toe], 19.0 + 4.0 * 2 / 22, 1e-9);
  EXPECT_EQ(theApp.m_geometryChangedForSliding, 1);

  // Pressed again with the toe left as shown, nothing moves.
  ASSERT_EQ(Run([](headless::Driver& d) {
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_DOUBLE_EQ(theApp.m_phreaticX[0], 48.0);
  EXPECT_DOUBLE_EQ(theApp.m_surchargeStartX[0], 60.0);
}

TEST_F(TieredDialogTest, ReadOutIsAbsoluteWithThePrecisionOfTheDisplay) {
  // Client 804 x 455: toe at (450.24, 273), two tiers of 5 m over 0.35 x 455 pixels.
  const double s = 0.35 * 455 / 10.0;
  theApp.m_displayPrecision = PRECISION_FINE;
  Run([s](headless::Driver& d) {
    d.MouseMove(550, 200);
    EXPECT_EQ(d.Text(1178), CString::Formatted("X = %.2f m.", (550 - 0.56 * 804) / s + 20));
    EXPECT_EQ(d.Text(1177), CString::Formatted("Y = %.2f m.", (0.6 * 455 - 200) / s + 2));
    d.MouseMove(349, 200);  // left of the area (0.435 x 804 = 349.7)
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    d.Press(IDCANCEL);
  });
  theApp.m_displayPrecision = PRECISION_MEDIUM;
  Run([s](headless::Driver& d) {
    d.MouseMove(550, 200);
    EXPECT_EQ(d.Text(1178), CString::Formatted("X = %.1f m.", (550 - 0.56 * 804) / s + 20));
    d.Press(IDCANCEL);
  });
}

}  // namespace
