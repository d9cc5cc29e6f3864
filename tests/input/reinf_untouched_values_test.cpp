// Numbers the reinforcement tables show rounded: a plain OK gives every number the user did not
// touch back exactly as the project held it, in SI and in English units, also after rows were
// sorted or deleted; a number the user typed is taken in double precision.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "input/ModifyBelowToe.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ModifyReinfGeoSingle.h"
#include "input/ModifyReinfMetalMulti.h"
#include "input/ModifyReinfMetalSingle.h"
#include "input/ModifySimpleLengthInput.h"
#include "app/ReinforcementLayout.h"
#include "input/SeeManualComplex.h"
#include "input/SeeManualSimple.h"
#include "input/WrittenGridCells.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::SetGround;

// Checks that rounding for display never leaks into the project. Each dialog test fills theApp
// with numbers that two decimals cannot hold, lets a script press OK in the dialog, and compares
// the project with the same expressions by exact equality, once per unit system. Typed numbers are
// expected as the typed value divided by the unit factor. The two plain tests at the start cover
// the parts underneath: the parsing of cell text, and the memory that ties a grid cell to the
// value behind its text. As theApp is shared by both unit passes, each pass sets its data anew.
constexpr int kUnits[2] = {UNITS_SI, UNITS_ENGLISH};
// 1 m shows as 3.28 ft; the others lose digits to two decimals in either unit.
constexpr double kAwkward[6] = {1.0, 1.004, 2.3456789, 0.1 + 0.2, 4.123456789, 1.67};

class UntouchedValuesTest : public reinf_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    theApp.m_infoBoxDisplay[4] = "NOSHOW";
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    // The highest layer of the table lies at 1.67 + 25 = 26.67 m, so a 40 m slope keeps the whole
    // table below the crest.
    theApp.m_slopeHeight = 40.0;
    theApp.m_slopeAngle = 45.0;
    theApp.m_reinfSpacingMode = SPACING_FIXED;
    theApp.m_reinfSpacing = 0.5;
    theApp.m_firstReinfElevation = 0.2;
    theApp.m_uniformReinfLength = 4.0;
    for (int k = 0; k < 5; ++k) {
      theApp.m_geoRfInstallation[k] = theApp.m_geoRfDurability[k] = theApp.m_geoRfAdditional[k] = 1.0;
      theApp.m_geoCoverageRatio[k] = 1.0;
      theApp.m_metalRfAdditional[k] = 1.0;
    }
  }
  // Layer table: elevations rising 5 m apart from kAwkward, lengths and Tr-o awkward too.
  static void SetLayerTable() {
    for (int i = 0; i < 6; ++i) {
      // The 5 m steps outweigh the differences in kAwkward, giving 1.0, 6.004, 12.35 and so on up
      // to 26.67. The rows are thus in rising order already and a sort leaves them in place.
      theApp.m_reinfTableElevation[i] = kAwkward[i] + 5 * i;
      // Taking kAwkward backwards gives a row different digits in its length than in its
      // elevation, so a mix-up of columns would be noticed.
      theApp.m_reinfTableLength[i] = kAwkward[5 - i] + 3.0;
      theApp.m_reinfTableType[i] = 1;
      theApp.m_reinfTableFrontPercent[i] = 100;
      theApp.m_reinfTableRearPullout[i] = kAwkward[i];
    }
    theApp.m_numReinfTableRows = 6;
  }
  static void ExpectLayerTable() {
    for (int k = 0; k < 6; ++k) {
      // The expected value is computed by the same expression that filled the table, so exact
      // comparison of doubles is valid here.
      EXPECT_EQ(theApp.m_reinfTableElevation[k], kAwkward[k] + 5 * k) << k;
      EXPECT_EQ(theApp.m_reinfTableLength[k], kAwkward[5 - k] + 3.0) << k;
      EXPECT_EQ(theApp.m_reinfTableRearPullout[k], kAwkward[k]) << k;
    }
  }
  template <class Dialog>
  static void RunManual(const char* name, headless::Script script) {
    headless::Expect(name, std::move(script));
    Dialog dlg;
    // The layers in the table all use type 1, which the caller has to mark as defined before the
    // dialog opens.
    dlg.m_typeDefined[0] = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
};

TEST(CellParsing, TypedNumbersAreReadInDoublePrecision) {
  // A detour through float would give about 1.66999996 and fail.
  EXPECT_EQ(ParseCellDouble("1.67"), 1.67);
  EXPECT_EQ(ParseCellDouble(" +3.28084"), 3.28084);
  // Reading stops at the first character that is not part of the number; with no number at all the
  // result is 0.
  EXPECT_EQ(ParseCellDouble("2.5abc"), 2.5);
  EXPECT_EQ(ParseCellDouble("1e999"), 0.0);  // not finite
  EXPECT_EQ(ParseCellDouble("abc"), 0.0);
}

TEST(WrittenGridCellsMemory, FollowsSortedAndDeletedRowsAndForgetsEditedCells) {
  CFpspread1 grid;
  WrittenGridCells cells;
  // Rows 1 and 3 show the same text for different values; the sort must keep them apart.
  const struct {
    const char* text;
    double stored;
  } rows[4] = {{"3.00", 3.001}, {"1.00", 1.004}, {"3.00", 2.999}, {"2.00", 2.0}};
  // Write is given no cell address: it fills the grid's current cell, so column and row must be
  // set before it.
  grid.SetCol(1);
  for (long r = 1; r <= 4; ++r) {
    grid.SetRow(r);
    // The shown value is ten times the stored one, so that returning one in place of the other
    // cannot pass.
    cells.Write(grid, rows[r - 1].text, rows[r - 1].stored * 10, rows[r - 1].stored);
  }
  // The order follows the shown text, not the stored value: 3.001 stays ahead of 2.999 because
  // both read 3.00 and row 1 came first.
  cells.SortByFirstColumn(grid, 4, 1);
  const double sorted[4] = {1.004, 2.0, 3.001, 2.999};  // equal texts keep their order
  for (long r = 1; r <= 4; ++r) {
    EXPECT_EQ(cells.Stored(grid, 1, r, 10), sorted[r - 1]) << r;
    EXPECT_EQ(cells.Shown(grid, 1, r), sorted[r - 1] * 10) << r;
  }
  // Grid and memory are told of the deletion separately; without RowDeleted the remembered values
  // would stay one row below their texts.
  ASSERT_TRUE(grid.DeleteRows(1, 1));
  cells.RowDeleted(1);
  // This was row 4 after the sort and has moved up by one.
  EXPECT_EQ(cells.Stored(grid, 1, 3, 10), 2.999);
  // A changed text, or an edit to the same text, is read from the text.
  grid.UserEditCell(1, 1, "2.00");
  // The new text equals the old one, so comparing texts cannot reveal the edit. Edited drops the
  // memory, and the text 2.00 divided by 10 gives 0.2 instead of the stored 2.0.
  cells.Edited(1, 1);
  EXPECT_EQ(cells.Stored(grid, 1, 1, 10), 0.2);
  grid.SetRow(2);
  // No call to Edited here: the text differs from the one written, and that alone makes the memory
  // give way to 7.25.
  grid.SetValue("7.25");
  EXPECT_EQ(cells.Shown(grid, 1, 2), 7.25);
}

TEST_F(UntouchedValuesTest, ManualLayoutPlainOkKeepsTheTableInBothGeometries) {
  for (int units : kUnits) {
    theApp.m_unitSystem = units;
    SetLayerTable();
    RunManual<CSeeManualSimple>("CSeeManualSimple", [](headless::Driver& d) { d.Press(IDOK); });
    ExpectLayerTable();
    // The ground rises 40 over a run of 40, the same 45 degree slope of height 40 as in the
    // simplified geometry, so the same layer table fits both.
    SetGround({{-10, 0}, {0, 0}, {40, 40}, {80, 40}}, 1);
    theApp.m_frameUpperY = 50;
    theApp.m_frameLowerY = -10;
    RunManual<CSeeManualComplex>("CSeeManualComplex", [](headless::Driver& d) { d.Press(IDOK); });
    ExpectLayerTable();
    // The next unit pass begins with the simplified view again.
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  }
}

TEST_F(UntouchedValuesTest, ManualLayoutRowsKeepTheirValuesThroughSortAndDelete) {
  for (int units : kUnits) {
    theApp.m_unitSystem = units;
    SetLayerTable();
    // Layer 6 typed to the bottom moves every other row down; then row 4 (old layer 3) goes.
    RunManual<CSeeManualSimple>("CSeeManualSimple", [](headless::Driver& d) {
      // The grid sorts as soon as the elevation is edited, so layer 6 is already in row 1 when the
      // next line types its length there.
      EditCell(d.Dialog(), 1027, 1, 6, "0.125");
      EditCell(d.Dialog(), 1027, 2, 1, "6.0625");
      // The rows now hold old layers 6, 1, 2, 3, 4 and 5, which makes row 4 old layer 3.
      GridOf(d.Dialog(), 1027)->UserClickCell(0, 4);
      d.Press(IDOK);
    });
    const double f = units == UNITS_ENGLISH ? LENGTH_FACTOR_ENGLISH : 1.0;
    ASSERT_EQ(theApp.m_numReinfTableRows, 5);
    EXPECT_EQ(theApp.m_reinfTableElevation[0], 0.125 / f);
    EXPECT_EQ(theApp.m_reinfTableLength[0], 6.0625 / f);
    // The rear pullout was not typed, so it has to travel with its layer from the last row to the
    // first, unrounded.
    EXPECT_EQ(theApp.m_reinfTableRearPullout[0], kAwkward[5]);
    // Old indices that remain behind the moved layer: 2 was deleted and 5 is now in front, hence
    // the j + 1 below.
    const int kept[4] = {0, 1, 3, 4};
    for (int j = 0; j < 4; ++j) {
      const int k = kept[j];
      EXPECT_EQ(theApp.m_reinfTableElevation[j + 1], kAwkward[k] + 5 * k) << k;
      EXPECT_EQ(theApp.m_reinfTableLength[j + 1], kAwkward[5 - k] + 3.0) << k;
      EXPECT_EQ(theApp.m_reinfTableRearPullout[j + 1], kAwkward[k]) << k;
    }
  }
}

TEST_F(UntouchedValuesTest, BelowToePlainOkKeepsTheLayersAndAnEditSortsThemExactly) {
  for (int units : kUnits) {
    theApp.m_unitSystem = units;
    theApp.m_numBelowToeLayers = 3;
    for (int i = 0; i < 3; ++i) {
      theApp.m_belowToeDepth[i] = kAwkward[i] + i;
      // Each field starts one step further along kAwkward, so the fields of a layer differ from
      // each other. The last use, i + 3 with i = 2, is the final entry.
      theApp.m_belowToeFrontX[i] = kAwkward[i + 1];
      theApp.m_belowToeLength[i] = kAwkward[i + 2] + 3.0;
      theApp.m_belowToeType[i] = 1;
      theApp.m_belowToeFrontPercent[i] = 100;
      theApp.m_belowToeRearPullout[i] = kAwkward[i + 3];
    }
    // Checks that slot at holds the layer that was set up as number i; the two differ once the
    // layers have been sorted.
    auto expectLayer = [](int at, int i) {
      EXPECT_EQ(theApp.m_belowToeDepth[at], kAwkward[i] + i) << i;
      EXPECT_EQ(theApp.m_belowToeFrontX[at], kAwkward[i + 1]) << i;
      EXPECT_EQ(theApp.m_belowToeLength[at], kAwkward[i + 2] + 3.0) << i;
      EXPECT_EQ(theApp.m_belowToeRearPullout[at], kAwkward[i + 3]) << i;
    };
    headless::Expect("CModifyBelowToe", [](headless::Driver& d) { d.Press(IDOK); });
    CModifyBelowToe plain;
    EXPECT_EQ(plain.DoModal(), IDOK);
    for (int i = 0; i < 3; ++i) expectLayer(i, i);
    // The first layer typed deepest (15.5 m or ft): the other two move up with their values.
    headless::Expect("CModifyBelowToe", [](headless::Driver& d) {
      // 15.5 is deepest in either unit: the third layer lies at 4.35 m, or about 14.26 ft.
      EditCell(d.Dialog(), 1027, 1, 1, "15.5");
      d.Press(IDOK);
    });
    CModifyBelowToe edited;
    EXPECT_EQ(edited.DoModal(), IDOK);
    expectLayer(0, 1);
    expectLayer(1, 2);
    const double f = units == UNITS_ENGLISH ? LENGTH_FACTOR_ENGLISH : 1.0;
    EXPECT_EQ(theApp.m_belowToeDepth[2], 15.5 / f);
    // The length was set up with i = 0, hence kAwkward[2]; it followed the edited depth to the
    // last slot without being rounded.
    EXPECT_EQ(theApp.m_belowToeLength[2], kAwkward[2] + 3.0);
  }
}

TEST_F(UntouchedValuesTest, LengthsPlainOkAndDefaultGiveExactLengths) {
  for (int units : kUnits) {
    theApp.m_unitSystem = units;
    for (int i = 0; i < 6; ++i) theApp.m_reinfUserLength[i] = kAwkward[i] + 3.0;
    headless::Expect("CModifySimpleLengthInput", [](headless::Driver& d) {
      // Row 2 is the layer with index 1, the one exception in the check below.
      EditCell(d.Dialog(), 1030, 2, 2, "7.125");
      d.Press(IDOK);
    });
    CModifySimpleLengthInput plain;
    // The dialog takes the number of rows from its caller, so it is set before DoModal.
    plain.m_numLayers = 6;
    plain.DoModal();
    const double f = units == UNITS_ENGLISH ? LENGTH_FACTOR_ENGLISH : 1.0;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(theApp.m_reinfUserLength[i], i == 1 ? 7.125 / f : kAwkward[i] + 3.0) << i;
    headless::Expect("CModifySimpleLengthInput", [](headless::Driver& d) { d.Press(1004).Press(IDOK); });
    CModifySimpleLengthInput defaults;
    defaults.m_numLayers = 6;
    defaults.DoModal();
    // In English units 5 m shows as 16.40 ft, which read back would give 4.9987 m; exactly 5.0
    // means the default itself was stored.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(theApp.m_reinfUserLength[i], 5.0) << i;
  }
}

TEST_F(UntouchedValuesTest, SingleTypePlainOkKeepsTheTypeOfEitherMaterial) {
  for (int units : kUnits) {
    theApp.m_unitSystem = units;
    const double geo[6] = {kAwkward[4] * 10, 1.004, 1.67, 1.0 + kAwkward[3], 2.3456789, 0.6666666666666666};
    // The arrays are listed in the order of the grid columns, with entry i in column i + 2, so the
    // typed column 6 is entry 4.
    double* geoStored[6] = {theApp.m_geoUltimateStrength, theApp.m_geoRfInstallation, theApp.m_geoRfDurability,
                            theApp.m_geoRfCreep,          theApp.m_geoRfAdditional,   theApp.m_geoCoverageRatio};
    for (int i = 0; i < 6; ++i) geoStored[i][0] = geo[i];
    theApp.m_geoTypeName[0] = "Grid";
    headless::Expect("CModifyReinfGeoSingle", [](headless::Driver& d) {
      EditCell(d.Dialog(), 1003, 6, 1, "1.0625");  // RFa typed
      d.Press(IDOK);
    });
    CModifyReinfGeoSingle geoDialog;
    EXPECT_EQ(geoDialog.DoModal(), IDOK);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(geoStored[i][0], i == 4 ? 1.0625 : geo[i]) << i;

    theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
    const double metal[6] = {413.6789, 123.4567, 451.2345, 2.0833333, 1.004, 0.4567};
    double* metalStored[6] = {theApp.m_metalYieldStrength, theApp.m_metalArea,         theApp.m_metalMatWidth,
                              theApp.m_metalRfYield,       theApp.m_metalRfAdditional, theApp.m_metalCoverageRatio};
    for (int i = 0; i < 6; ++i) metalStored[i][0] = metal[i];
    theApp.m_metalTypeName[0] = "Mat";
    headless::Expect("CModifyReinfMetalSingle", [](headless::Driver& d) { d.Press(IDOK); });
    CModifyReinfMetalSingle metalDialog;
    EXPECT_EQ(metalDialog.DoModal(), IDOK);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(metalStored[i][0], metal[i]) << i;
    // DEFAULT's mat goes back as its own numbers, not as the two-decimal texts shown.
    headless::Expect("CModifyReinfMetalSingle", [](headless::Driver& d) { d.Press(1004).Press(IDOK); });
    CModifyReinfMetalSingle defaults;
    EXPECT_EQ(defaults.DoModal(), IDOK);
    // In the same order as metalStored. The values are metric in both passes, so English units
    // must not leave a trace of their conversion.
    const double mat[6] = {450.0, 100.0, 450.0, 2.08, 1.0, 0.45};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(metalStored[i][0], mat[i]) << i;
    // The second unit pass starts with the geosynthetic dialog, so the material is set back.
    theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  }
}

TEST_F(UntouchedValuesTest, MultiTypePlainOkKeepsEveryTypeAlsoAfterADeletedRow) {
  for (int units : kUnits) {
    theApp.m_unitSystem = units;
    // The table gives all its layers type 1, which leaves types 2 and 3 free to be deleted.
    SetLayerTable();
    for (int k = 0; k < 3; ++k) {
      theApp.m_geoTypeName[k] = CString::Formatted("Type %d", k + 1);
      theApp.m_geoUltimateStrength[k] = kAwkward[k] * 50;
      theApp.m_geoRfCreep[k] = kAwkward[k + 3] + 1.0;
      theApp.m_metalTypeName[k] = CString::Formatted("Mat %d", k + 1);
      theApp.m_metalYieldStrength[k] = 400 + kAwkward[k];
      theApp.m_metalArea[k] = 100 * kAwkward[k + 1];
      theApp.m_metalMatWidth[k] = 450 + kAwkward[k + 2];
      theApp.m_metalRfYield[k] = 2.0833333;
      theApp.m_metalCoverageRatio[k] = 0.4567;
    }
    // Type 2 is used by no layer: deleting it moves type 3 up with its exact values.
    headless::Expect("CModifyReinfGeoMulti", [](headless::Driver& d) {
      GridOf(d.Dialog(), 1003)->UserClickCell(0, 2);
      d.Press(IDOK);
    });
    CModifyReinfGeoMulti geoDialog;
    EXPECT_EQ(geoDialog.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_geoTypeName[1], CString("Type 3"));
    // k is the type as set up and at its slot after the deletion: type 1 stays in slot 0, type 3
    // moves from slot 2 to slot 1.
    for (int k : {0, 2}) {
      const int at = k == 0 ? 0 : 1;
      EXPECT_EQ(theApp.m_geoUltimateStrength[at], kAwkward[k] * 50) << k;
      EXPECT_EQ(theApp.m_geoRfCreep[at], kAwkward[k + 3] + 1.0) << k;
    }
    ExpectLayerTable();  // the layer table is not written by the type dialog

    theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
    headless::Expect("CModifyReinfMetalMulti", [](headless::Driver& d) {
      // Column 2 of row 3 is the yield strength of the third mat. The number is typed in the
      // displayed unit, so the project should hold it divided by mpa.
      EditCell(d.Dialog(), 1003, 2, 3, "401.0625");
      d.Press(IDOK);
    });
    CModifyReinfMetalMulti metalDialog;
    EXPECT_EQ(metalDialog.DoModal(), IDOK);
    const double mpa = units == UNITS_ENGLISH ? METAL_STRENGTH_FACTOR_ENGLISH : 1.0;
    // All three mats are still there: the row deleted in the geosynthetic dialog belongs to a
    // separate set of types.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(theApp.m_metalYieldStrength[k], k == 2 ? 401.0625 / mpa : 400 + kAwkward[k]) << k;
      EXPECT_EQ(theApp.m_metalArea[k], 100 * kAwkward[k + 1]) << k;
      EXPECT_EQ(theApp.m_metalMatWidth[k], 450 + kAwkward[k + 2]) << k;
      EXPECT_EQ(theApp.m_metalRfYield[k], 2.0833333) << k;
      EXPECT_EQ(theApp.m_metalCoverageRatio[k], 0.4567) << k;
    }
    theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  }
}

}  // namespace
