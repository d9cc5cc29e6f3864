// The geosynthetic single-type dialog: the layout that OK generates, its checks in their order,
// the Enter navigation, and that a refused or cancelled dialog leaves the project's layout alone.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "input/ModifyReinfGeoSingle.h"

namespace {

using reinf_test::EditCell;
using reinf_test::ExpectNumbered;
using reinf_test::SetGround;

// The driver finds controls by these numeric ids, so they must match the ids of the dialog's own
// fields and buttons.
constexpr int kPercent = 1295, kSpacing = 1138, kAboveToe = 1066, kFirst = 1139, kLength = 1158;
// EditCell and Cell take the column before the row, both counted so that row 1 is type 1, stored
// at index 0. Column 1 is the name, 2 the ultimate strength, 5 the creep factor and 7 Rc.
constexpr int kRadioFixed = 1136, kRadioPerLayer = 1160, kGrid = 1003;

class GeoSingleTest : public reinf_test::ProjectTest {
 protected:
  // The base SetUp runs first so that the values below override whatever it sets. They give layers
  // at 0.2 + i x 0.5 m on a 6 m slope, which the expected counts and elevations further down rely
  // on.
  void SetUp() override {
    ProjectTest::SetUp();
    theApp.m_infoBoxDisplay[4] = "NOSHOW";
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6.0;
    theApp.m_slopeAngle = 45.0;
    theApp.m_reinfSpacingMode = SPACING_FIXED;
    theApp.m_reinfSpacing = 0.5;
    theApp.m_firstReinfElevation = 0.2;
    theApp.m_uniformReinfLength = 4.0;
  }
  // Queues the script under the dialog's class name before DoModal starts, since the modal loop
  // does not return until the script has closed the dialog. Project values have to be set before
  // this call, and the result is the id that ended the dialog.
  INT_PTR Run(headless::Script script) {
    headless::Expect("CModifyReinfGeoSingle", std::move(script));
    CModifyReinfGeoSingle dlg;
    return dlg.DoModal();
  }
  // A computed layout that a refused OK must leave as it is.
  void StoreKnownLayout() {
    // Only three layers count, yet all 100 slots are filled, so a refused OK that clears or marks
    // the slots behind the count is noticed as well.
    theApp.m_numReinfLayers = 3;
    for (int i = 0; i < 100; ++i) {
      theApp.m_reinfElevation[i] = 1.0 + i;
      theApp.m_reinfTypeNumber[i] = 1;
      theApp.m_reinfTypeName[i] = "Known";
      theApp.m_reinfLength[i] = 7.0;
    }
  }
  // Exact comparison works because 1.0 + i has no rounding in a double. A failed ASSERT leaves
  // only this helper at the first differing slot; the test that called it goes on.
  void ExpectKnownLayout() {
    EXPECT_EQ(theApp.m_numReinfLayers, 3);
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(theApp.m_reinfTypeNumber[i], 1) << i;
      ASSERT_EQ(theApp.m_reinfElevation[i], 1.0 + i) << i;
      ASSERT_EQ(theApp.m_reinfTypeName[i], CString("Known")) << i;
    }
  }
};

TEST_F(GeoSingleTest, OkGeneratesTwelveLayersBelowASixMetreCrest) {
  // With H = 6, D = 0.2 and S = 0.5, (6 - 0.2) / 0.5 = 11.6, so eleven whole steps fit above the
  // first layer. That makes 12 layers with the top one at 0.2 + 11 x 0.5 = 5.7 m; a thirteenth
  // would lie at 6.2 m.
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Caption(), CString("Geosynthetic Reinforcement -- Single Type"));
              EXPECT_FALSE(d.Visible(kAboveToe));  // simplified geometry: the count follows from H
              EXPECT_TRUE(d.Visible(kSpacing));
              d.Press(IDOK);
            }),
            IDOK);
  ASSERT_EQ(theApp.m_numReinfLayers, 12);
  EXPECT_NEAR(theApp.m_reinfElevation[0], 0.2, 1e-12);
  EXPECT_NEAR(theApp.m_reinfElevation[11], 5.7, 1e-12);
  EXPECT_EQ(theApp.m_reinfTypeNumber[11], 1);
  // Index 12 is the first slot behind the twelve layers: unused slots are marked with type -1 and
  // the name "---" rather than left with old content.
  EXPECT_EQ(theApp.m_reinfTypeNumber[12], -1);
  EXPECT_EQ(theApp.m_reinfTypeName[12], CString("---"));
  EXPECT_EQ(theApp.m_reinfTypeName[0], theApp.m_geoTypeName[0]);
  EXPECT_EQ(theApp.m_reinfLength[5], 4.0);
  EXPECT_EQ(theApp.m_reinfSpacingMode, SPACING_FIXED);
}

// The spacing follows from the count here: (6.0 - 0.0) / 10 = 0.6 m, so the tenth layer lies at 9
// x 0.6 = 5.4 m, one spacing below the crest. The 0.5 m from SetUp must not be used, as it would
// give 12 layers.
TEST_F(GeoSingleTest, NumberModeSpreadsTheLayersOverTheHeight) {
  theApp.m_reinfSpacingMode = SPACING_EQUAL_COUNT;
  theApp.m_numEquallySpacedReinf = 10;
  theApp.m_firstReinfElevation = 0.0;
  Run([](headless::Driver& d) { d.Press(IDOK); });
  ASSERT_EQ(theApp.m_numReinfLayers, 10);
  EXPECT_NEAR(theApp.m_reinfElevation[1], 0.6, 1e-12);
  EXPECT_NEAR(theApp.m_reinfElevation[9], 5.4, 1e-12);
}

TEST_F(GeoSingleTest, ChecksRunInTheirOrderAndRefuseWithoutTouchingTheLayout) {
  StoreKnownLayout();
  EXPECT_EQ(Run([](headless::Driver& d) {
              // Spacing larger than H comes before D larger than H.
              ExpectNumbered("Error No.1168", "( Height of slope H = 6.00 m.)");
              ExpectNumbered("Error No.1174");
              ExpectNumbered("Error No.1180", "Length of at least one layer is ZERO.");
              // Both fields exceed H = 6 at once, but an OK stops at its first failing check,
              // shows one message and puts the focus on that field. Each of the three OKs
              // therefore uses up one of the messages queued above, in that order.
              d.Type(kSpacing, "7").Type(kFirst, "7").Press(IDOK);
              EXPECT_EQ(d.FocusId(), kSpacing);
              d.Type(kSpacing, "0.5").Press(IDOK);
              EXPECT_EQ(d.FocusId(), kFirst);
              // With spacing and first elevation valid again, the uniform length is the only value
              // left to fail.
              d.Type(kFirst, "0.2").Type(kLength, "0").Press(IDOK);
              d.Press(IDCANCEL);
            }),
            IDCANCEL);
  ExpectKnownLayout();
}

TEST_F(GeoSingleTest, PerLayerLengthsOfZeroAreCounted) {
  theApp.m_reinfLengthMode = LENGTH_PER_LAYER;
  // All 100 lengths are made nonzero first, so that just the two set to zero below can be counted.
  // Both indexes, 2 and 7, lie within the twelve layers that SetUp's values generate.
  for (int i = 0; i < 100; ++i) theApp.m_reinfUserLength[i] = 3.0;
  theApp.m_reinfUserLength[2] = 0.0;
  theApp.m_reinfUserLength[7] = 0.0;
  Run([](headless::Driver& d) {
    ExpectNumbered("Error No.1180", "Lengths of 2 layers are ZERO.");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
}

TEST_F(GeoSingleTest, TypeRulesAreTestedInOrderBeforeAnythingIsWritten) {
  StoreKnownLayout();
  Run([](headless::Driver& d) {
    ExpectNumbered("Error No.11791", "Rc should not be smaller than 0.05");
    ExpectNumbered("Error No.11791", "Strength cannot be negative");
    EditCell(d.Dialog(), kGrid, 7, 1, "0.04");
    d.Press(IDOK);
    // 0.05 is the limit itself and passes, which lets the second OK get on to the other columns.
    EditCell(d.Dialog(), kGrid, 7, 1, "0.05");
    // Columns 2 and 3 are both changed before the second OK, and the single message still queued
    // is the one about the strength in column 2.
    EditCell(d.Dialog(), kGrid, 3, 1, "0.99");
    EditCell(d.Dialog(), kGrid, 2, 1, "-1");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
  // The refused OKs wrote no layer and cleared nothing.
  ExpectKnownLayout();
}

// The notice does not refuse the dialog: OK still ends it and the value is stored. It already
// appears for 0.01, so the strength need not be exactly 0 to raise it.
TEST_F(GeoSingleTest, ZeroStrengthIsWrittenWithANotice) {
  EXPECT_EQ(Run([](headless::Driver& d) {
              ExpectNumbered("Error No.1172");
              EditCell(d.Dialog(), kGrid, 2, 1, "0.01");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_NEAR(theApp.m_geoUltimateStrength[0], 0.01, 1e-7);
}

TEST_F(GeoSingleTest, TypedTypeValuesKeepDoublePrecisionAndLongNamesAreCut) {
  theApp.m_geoTypeName[0] = CString(L'n', 40);
  Run([](headless::Driver& d) {
    // The 40-character name is cut to 30 when the cell is filled, and OK then writes the cell
    // back, so the stored name is shortened too although nobody edited it.
    EXPECT_EQ(reinf_test::Cell(d.Dialog(), kGrid, 1, 1).GetLength(), 30);
    EditCell(d.Dialog(), kGrid, 5, 1, "1.67");
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_geoTypeName[0], CString(L'n', 30));
  // The exact comparison is intended: passing 1.67 through a float would give 1.6699999570846558
  // and fail here.
  EXPECT_EQ(theApp.m_geoRfCreep[0], 1.67);
}

TEST_F(GeoSingleTest, NameLongerThanTheTableHoldsIsRefused) {
  Run([](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "longer than 49 characters");
    // The name has 50 characters, one more than the table accepts. The refusal leaves the dialog
    // open, so the script has to cancel it afterwards.
    EditCell(d.Dialog(), kGrid, 1, 1, "12345678901234567890123456789012345678901234567890");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
}

TEST_F(GeoSingleTest, EnterMovesThroughTheFieldsWithoutChecks) {
  // SetGround replaces SetUp's simplified geometry with a general ground surface; its second
  // argument is the index of the toe among the points.
  SetGround({{0, 0}, {10, 10}}, 0);
  theApp.m_reinfLengthMode = LENGTH_PER_LAYER;
  StoreKnownLayout();
  Run([](headless::Driver& d) {
    // The spacing is changed before Enter is used, so the final check also shows that moving on
    // from an edited field leaves the stored layout alone.
    d.Type(kSpacing, "1");
    d.Focus(kPercent).Enter();
    EXPECT_EQ(d.FocusId(), kSpacing);  // general geometry: fixed spacing
    d.Enter();
    EXPECT_EQ(d.FocusId(), kFirst);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kAboveToe);  // per-layer lengths: no uniform length field
    d.Enter();
    EXPECT_EQ(d.FocusId(), kPercent);
    d.Press(IDCANCEL);
  });
  ExpectKnownLayout();  // Enter no longer clears the layout
}

TEST_F(GeoSingleTest, GeneralGeometryRefusesLayersAboveTheGroundAlsoOnCancel) {
  // Ground rises from the toe to 4 m; layers at 0.2 + i x 1 for n = 6 reach 5.2 m.
  SetGround({{-5, 0}, {0, 0}, {4, 4}, {20, 4}}, 1);
  theApp.m_reinfSpacing = 1.0;
  theApp.m_numReinfAboveToe = 6;
  EXPECT_EQ(Run([](headless::Driver& d) {
              // Layers 5 and 6, at 4.2 and 5.2 m, both lie above the 4 m plateau, and the message
              // names the upper one. It is queued twice because OK and Cancel each run the check.
              ExpectNumbered("Error No.2608", "( See layer # 6 )");
              ExpectNumbered("Error No.2608", "( See layer # 6 )");
              EXPECT_FALSE(d.Enabled(1135));
              EXPECT_TRUE(d.Visible(kAboveToe));
              d.Press(IDOK);
              d.Press(IDCANCEL);  // refused: the values taken still reach above the ground
              EXPECT_FALSE(d.Ended());
              // Four layers end at 0.2 + 3 x 1 = 3.2 m, below the 4 m plateau, so OK is accepted.
              d.Type(kAboveToe, "4").Press(IDOK);
            }),
            IDOK);
  ASSERT_EQ(theApp.m_numReinfLayers, 4);
  EXPECT_NEAR(theApp.m_reinfFrontX[1], 1.2, 1e-12);  // layer at 1.2 m on the 45-degree ground
  // The rear end is the front end plus SetUp's uniform length: 1.2 + 4.0 = 5.2 m.
  EXPECT_NEAR(theApp.m_reinfRearX[1], 5.2, 1e-12);
}

TEST_F(GeoSingleTest, CountAboveTheToeOverAHundredIsRefusedOnLeavingTheField) {
  SetGround({{0, 0}, {100, 100}}, 0);
  Run([](headless::Driver& d) {
    ExpectNumbered("Error No.1188");
    // The check runs when the focus leaves the field, with no OK pressed, and it brings the focus
    // back to the count.
    d.Type(kAboveToe, "101").Focus(kPercent);
    EXPECT_EQ(d.FocusId(), kAboveToe);
    d.Type(kAboveToe, "3").Press(IDOK);
  });
  EXPECT_EQ(theApp.m_numReinfLayers, 3);
}

TEST_F(GeoSingleTest, DefaultAndTruncateInEnglishUnits) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    d.Press(1004);
    EXPECT_EQ(d.Text(kSpacing), CString("1.5"));
    EXPECT_EQ(d.Text(kFirst), CString("0.6"));
    EXPECT_EQ(d.Text(kPercent), CString("100"));
    EXPECT_EQ(d.Checked(1135), 1);  // simplified geometry: the number mode
    // DEFAULT has just selected the number mode, so fixed spacing is chosen again before a spacing
    // is typed.
    d.Press(kRadioFixed);
    // Button 1058 rounds to three decimals instead of cutting: 2.34567 becomes 2.346, where
    // cutting would leave 2.345.
    d.Type(kSpacing, "2.34567").Type(kLength, "12.3456").Press(1058);
    EXPECT_EQ(d.Text(kSpacing), CString("2.346"));
    EXPECT_EQ(d.Text(kLength), CString("12.346"));
    d.Press(IDCANCEL);
  });
}

TEST_F(GeoSingleTest, LengthsDialogGetsTheLayersOfTheCurrentFields) {
  Run([](headless::Driver& d) {
    headless::Expect("CModifySimpleLengthInput", [](headless::Driver& l) {
      // Row 12 holds the top layer and row 13 is empty, so the lengths dialog received the twelve
      // layers computed from the fields although no OK had stored a layout yet.
      EXPECT_EQ(reinf_test::Cell(l.Dialog(), 1030, 1, 12), CString("5.70"));
      EXPECT_EQ(reinf_test::Cell(l.Dialog(), 1030, 1, 13), CString());
      l.Press(1004).Press(IDOK);
    });
    d.Press(kRadioPerLayer);
    EXPECT_FALSE(d.Visible(kLength));
    EXPECT_TRUE(d.Enabled(1029));
    d.Press(IDOK);
  });
  ASSERT_EQ(theApp.m_numReinfLayers, 12);
  // The 5.0 comes from the lengths dialog, where 1004 was pressed before OK; SetUp's uniform
  // length of 4.0 is not used in this mode.
  EXPECT_NEAR(theApp.m_reinfLength[11], 5.0, 1e-6);
  EXPECT_EQ(theApp.m_reinfLengthMode, LENGTH_PER_LAYER);
}

TEST_F(GeoSingleTest, DatabaseWithoutAFileSaysSoAndLayoutViewGetsTheFieldValues) {
  Run([](headless::Driver& d) {
    ExpectNumbered("Error No.1178");
    // This script runs only if the database dialog opens, and then it fails the test.
    headless::Expect("CDataBaseGeosynthetic", [](headless::Driver&) { ADD_FAILURE() << "shown with no file"; });
    headless::Expect("CDatabaseProblem", [](headless::Driver& p) { p.Press(IDCANCEL); });
    headless::Expect("CSeeSingleSimple", [](headless::Driver& v) {
      EXPECT_EQ(v.Text(1237), CString("Tavailable = 45.36 [kN/m]"));  // 100 / (1.2 x 1.1 x 1.67)
      v.Escape();
    });
    d.Press(1161);
    d.Press(1166);
    d.Press(IDCANCEL);
  });
}

}  // namespace
