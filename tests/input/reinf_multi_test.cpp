// The multiple-type dialogs: the types counted at opening, OK building the computed layout from
// the layer table, its checks, the deletion of a type row, and the metallic differences.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ModifyReinfMetalMulti.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::ExpectNumbered;

// Drives the geosynthetic and metallic multiple-type dialogs through a headless driver. A test
// sets up the project in theApp and registers a script under the dialog's class name, and DoModal
// then plays it, pressing buttons and editing cells. What the dialog shows is checked inside the
// script, what it wrote is checked in theApp afterwards. A script or message has to be expected
// before the call that brings it up. Cells are addressed by column, then row: column 1 holds the
// names and row n is type #n.
constexpr int kGrid = 1003;

class MultiTest : public reinf_test::ProjectTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, as the assignments below replace parts of the project it
    // prepares.
    ProjectTest::SetUp();
    theApp.m_infoBoxDisplay[4] = "NOSHOW";
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6.0;
    theApp.m_numReinfTableRows = 3;
    const double elevation[3] = {1.0, 2.0, 3.0};
    // Layers 1 and 3 share type 1 and layer 2 uses type 2, so both types are in use and neither
    // can be dropped without touching a layer.
    const int type[3] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
      theApp.m_reinfTableElevation[i] = elevation[i];
      theApp.m_reinfTableLength[i] = 4.0;
      theApp.m_reinfTableType[i] = type[i];
    }
    theApp.m_geoTypeName[1] = "Second";
  }
  INT_PTR RunGeo(headless::Script script) {
    // The script is moved into the queue before the dialog exists; DoModal then finds it by class
    // name.
    headless::Expect("CModifyReinfGeoMulti", std::move(script));
    CModifyReinfGeoMulti dlg;
    return dlg.DoModal();
  }
};

TEST_F(MultiTest, BlankNamesAreNotCountedAndTheTypesAfterThemAreCleared) {
  // Two of the five names are blank, which leaves a count of 3. The count, not the position,
  // decides which rows stay: blank row 3 is kept, while the named types #4 and #5 fall after it
  // and are lost.
  theApp.m_geoTypeName[1] = " ";
  theApp.m_geoTypeName[2] = " ";
  theApp.m_geoTypeName[3] = "Fourth";
  theApp.m_geoTypeName[4] = "Fifth";
  RunGeo([](headless::Driver& d) {
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 4), CString());
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 3), CString(" "));
    // Cancel writes nothing back, so the cleared types checked below show that the clearing
    // happens when the dialog opens.
    d.Press(IDCANCEL);
  });
  // c = 3: types #4 and #5 are cleared in the project.
  EXPECT_EQ(theApp.m_geoTypeName[3], CString());
  // A cleared type gets a strength of 1, not 0.
  EXPECT_EQ(theApp.m_geoUltimateStrength[3], 1.0);
}

TEST_F(MultiTest, OkBuildsTheLayoutFromTheTableAndGivesEveryLayerItsType) {
  EXPECT_EQ(RunGeo([](headless::Driver& d) {
              EXPECT_EQ(d.Caption(), CString("Geosynthetic Reinforcement -- Multi Type"));
              EXPECT_EQ(d.Text(1164), CString("3"));
              d.Press(IDOK);
            }),
            IDOK);
  ASSERT_EQ(theApp.m_numReinfLayers, 3);
  EXPECT_EQ(theApp.m_numReinfTypes, 2);
  EXPECT_EQ(theApp.m_reinfElevation[2], 3.0);
  // The type number counts from 1 and the index from 0: layer 2 has type 2, hence number 2 and
  // index 1.
  EXPECT_EQ(theApp.m_reinfTypeNumber[1], 2);
  EXPECT_EQ(theApp.m_reinfTypeIndex[1], 1);
  EXPECT_EQ(theApp.m_reinfTypeName[1], CString("Second"));
  // Slot 3 lies just past the three layers and carries -1 as the mark of no type.
  EXPECT_EQ(theApp.m_reinfTypeNumber[3], -1);
  EXPECT_EQ(theApp.m_geoTypeName[2], CString());  // after the last type in use
}

TEST_F(MultiTest, UndefinedTypeIsRefusedAfterTheTypesAreCheckedButNothingIsWritten) {
  // Types 1 and 2 are defined, so type 4 on the third layer points at nothing.
  theApp.m_reinfTableType[2] = 4;
  theApp.m_geoRfCreep[0] = 1.3;
  RunGeo([](headless::Driver& d) {
    ExpectNumbered("Error No.1171", "Non-existing types were assigned to layers of reinforcement.");
    // Column 5 is the creep factor. The edit gives the refused OK something to write, so the old
    // 1.3 below proves that it stopped before writing.
    EditCell(d.Dialog(), kGrid, 5, 1, "1.67");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_geoRfCreep[0], 1.3);   // no type written by the refused OK
  EXPECT_EQ(theApp.m_numReinfLayers, 1);    // the project's layout as it was
  EXPECT_EQ(theApp.m_reinfTypeNumber[0], 1);
}

TEST_F(MultiTest, TableAboveTheSlopeAndZeroLengthsAreRefused) {
  // 6.5 m lies above the 6.0 m slope, so the elevation check fails.
  theApp.m_reinfTableElevation[2] = 6.5;
  RunGeo([](headless::Driver& d) {
    ExpectNumbered("Error No.1170", "( Height of slope H = 6.00 m.)");
    ExpectNumbered("Error No.1170");  // Cancel after such an OK repeats it, then closes
    d.Press(IDOK);
    // The focus goes to the button that opens the layer table, where the elevation can be
    // corrected.
    EXPECT_EQ(d.FocusId(), 1167);
    d.Press(IDCANCEL);
  });
  // The elevation is put back below the crest first, otherwise its error would come before the
  // length check.
  theApp.m_reinfTableElevation[2] = 3.0;
  theApp.m_reinfTableLength[0] = theApp.m_reinfTableLength[1] = 0.0;
  RunGeo([](headless::Driver& d) {
    ExpectNumbered("Error No.1180", "Lengths of 2 layers are ZERO.");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
}

TEST_F(MultiTest, DeletingATypeUsedByLayersIsRefused) {
  theApp.m_geoTypeName[2] = "Third";
  RunGeo([](headless::Driver& d) {
    CFpspread1* grid = GridOf(d.Dialog(), kGrid);
    // Layers use types 1 and 2: deleting row 2 would give them type 3's values.
    headless::ExpectMessageBox(IDOK, "Type #2 cannot be deleted");
    // A click on column 0, the row header, asks for the deletion of that row.
    grid->UserClickCell(0, 2);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 2), CString("Second"));
    // Type 3 is used by no layer: its row goes, the (empty) rows below move up.
    grid->UserClickCell(0, 3);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 3), CString());
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_numReinfTypes, 2);
  EXPECT_EQ(theApp.m_geoTypeName[2], CString());
}

TEST_F(MultiTest, DefaultThenOkGivesOneDefaultType) {
  // DEFAULT leaves one type, so layer 2 has to give up type 2 or OK would refuse it as
  // non-existing.
  theApp.m_reinfTableType[1] = 1;
  RunGeo([](headless::Driver& d) {
    d.Press(1004);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 1), CString("Geosynthetic"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 2), CString());
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_numReinfTypes, 1);
  EXPECT_EQ(theApp.m_geoTypeName[0], CString("Geosynthetic"));
  EXPECT_EQ(theApp.m_geoUltimateStrength[0], 100.0);
  EXPECT_EQ(theApp.m_geoRfCreep[0], 1.67);  // the default itself, not its shown text
}

TEST_F(MultiTest, LayerTableOpensTheSimplifiedViewWithTheTypeStrengths) {
  RunGeo([](headless::Driver& d) {
    // The inner script is queued from within the outer one, before the button that opens the layer
    // table is pressed.
    headless::Expect("CSeeManualSimple", [](headless::Driver& v) {
      EXPECT_EQ(v.Text(1237), CString("45.36 [kN/m]"));
      EXPECT_EQ(v.Text(1238), CString("45.36 [kN/m]"));
      v.Press(2330).Press(IDOK);  // one layer added on top
    });
    d.Press(1167);
    EXPECT_EQ(d.Text(1164), CString("4"));
    d.Press(IDCANCEL);
  });
  // The layer table's own OK has already stored the added row, so cancelling the type dialog does
  // not take it back.
  EXPECT_EQ(theApp.m_numReinfTableRows, 4);
}

// The layer table's legend lists the defined types only: their names, strengths and colour lines.
TEST_F(MultiTest, TheLayerTablesLegendListsOnlyTheDefinedTypes) {
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  theApp.m_metalTypeName[1] = "Second";
  for (int geometry : {GEOMETRY_SIMPLIFIED, GEOMETRY_GENERAL}) {
    theApp.m_geometryMode = geometry;
    const char* view = geometry == GEOMETRY_SIMPLIFIED ? "CSeeManualSimple" : "CSeeManualComplex";
    headless::Expect("CModifyReinfMetalMulti", [view](headless::Driver& d) {
      headless::Expect(view, [](headless::Driver& v) {
        for (int k = 0; k < 5; ++k) {
          EXPECT_EQ(v.Visible(1242 + k), k < 2) << "Type #" << k + 1;
          EXPECT_EQ(v.Visible(1237 + k), k < 2) << "strength of type " << k + 1;
        }
        EXPECT_NE(v.Text(1238), CString("N/A"));
        // Legend lines, 3 pixels wide, below the drawing (which ends at 0.74 of the height).
        const RecordingSurface rec = v.Paint();
        // 78 % of the height leaves a margin under the drawing: with 500 pixels it ends at 370 and
        // lines count from below 390. Width and horizontal direction sort out the rest.
        const int below = headless::ClientSizeOf(v.Dialog()).cy * 78 / 100;
        int legend = 0;
        for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
          if (op->pen.m_width == 3 && op->pts[0].y > below && op->pts[0].y == op->pts[1].y) ++legend;
        EXPECT_EQ(legend, 2);
        v.Press(IDCANCEL);
      });
      d.Press(1167);
      d.Press(IDCANCEL);
    });
    CModifyReinfMetalMulti dlg;
    dlg.DoModal();
  }
}

TEST_F(MultiTest, MetallicAreaOfZeroIsRefusedAndUnusedTypesKeepABlankName) {
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  theApp.m_metalTypeName[1] = "Second";
  headless::Expect("CModifyReinfMetalMulti", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Metal Reinforcement -- Multiple Type"));
    ExpectNumbered("Error No.11792", "( See Second )");
    EditCell(d.Dialog(), kGrid, 3, 2, "0");
    d.Press(IDOK);
    // The refused OK left the dialog open, so the same script can correct the area and press OK
    // again.
    EditCell(d.Dialog(), kGrid, 3, 2, "50");
    d.Press(IDOK);
  });
  CModifyReinfMetalMulti dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_metalArea[1], 50.0);
  // Unused metallic types keep a single space as name, where the geosynthetic dialog leaves an
  // empty string.
  EXPECT_EQ(theApp.m_metalTypeName[2], CString(" "));
  EXPECT_EQ(theApp.m_metalYieldStrength[2], 1.0);
}

TEST_F(MultiTest, MetallicAreaInEnglishUnitsAndTheCalculatorTransfer) {
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_metalTypeName[1] = "Second";
  headless::Expect("CModifyReinfMetalMulti", [](headless::Driver& d) {
    // 100 mm² divided by 645.16 mm² per square inch gives 0.155.
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 1), CString("0.155"));
    // A transfer to a type after the last one changes nothing.
    headless::Expect("CMetalAcCalculator", [](headless::Driver& c) { c.Type(1183, "3").Press(1182); });
    d.Press(1163);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 2), CString("0.155"));
    d.Press(IDOK);
  });
  CModifyReinfMetalMulti dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Reading the shown 0.155 back at 645.16 would give 99.9998, which misses 100 by 2e-4 and fails
  // this tolerance.
  EXPECT_NEAR(theApp.m_metalArea[0], 100.0, 1e-4);
}

}  // namespace
