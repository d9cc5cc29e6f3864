// The layers below the toe, and the small companions of the type dialogs: lengths per layer,
// quantities and reinforcement colours.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "app/OmvikApp.h"
#include "input/ModifyBelowToe.h"
#include "input/ModifyReinfColors.h"
#include "input/ModifySimpleLengthInput.h"
#include "input/QuantitiesChange.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::ExpectNumbered;

// In this grid column 1 ends up in m_belowToeDepth, 3 holds the length, 4 the type and 6 the rear
// pullout. Grid rows count from 1, the arrays in theApp from 0.
constexpr int kGrid = 1027;

class BelowToeTest : public reinf_test::ProjectTest {
 protected:
  // The script has to be queued before DoModal, which runs it and returns once the script has
  // ended the dialog. A nonzero applicable2 goes to index 1 and lets type 2 pass the check on OK.
  INT_PTR Run(headless::Script script, int applicable2 = 0) {
    headless::Expect("CModifyBelowToe", std::move(script));
    CModifyBelowToe dlg;
    dlg.m_typeApplicable[1] = applicable2;
    return dlg.DoModal();
  }
  // Fills row r with a layer at `depth`; the distance last, as it moves the row into place.
  static void FillRow(headless::Driver& d, long r, const char* depth, const char* length = "4") {
    EditCell(d.Dialog(), kGrid, 2, r, "1");
    EditCell(d.Dialog(), kGrid, 3, r, length);
    EditCell(d.Dialog(), kGrid, 4, r, "1");
    EditCell(d.Dialog(), kGrid, 5, r, "100");
    EditCell(d.Dialog(), kGrid, 6, r, "0");
    EditCell(d.Dialog(), kGrid, 1, r, depth);
  }
};

TEST_F(BelowToeTest, NoStoredLayerOpensOneRowAndOkWritesTheTable) {
  theApp.m_numBelowToeLayers = 0;
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Caption(), CString("Input of Layers Below Toe Elevation"));
              EXPECT_EQ(d.Text(1332), CString("1"));
              EXPECT_EQ(Cell(d.Dialog(), kGrid, 4, 1), CString("1"));
              // Row 1 stays as the dialog opened it. The two new distances are typed in falling
              // order, so the stored 1.5 before 2.5 proves the sorting.
              FillRow(d, 2, "2.5");
              FillRow(d, 3, "1.5");
              EXPECT_EQ(d.Text(1332), CString("3"));
              d.Press(IDOK);
            }),
            IDOK);
  ASSERT_EQ(theApp.m_numBelowToeLayers, 3);
  EXPECT_EQ(theApp.m_belowToeDepth[1], 1.5);  // sorted by the distance from the toe
  EXPECT_EQ(theApp.m_belowToeDepth[2], 2.5);
  // Entries past the three stored layers are given type 1 as well, here up to index 9.
  for (int i = 3; i < 10; ++i) EXPECT_EQ(theApp.m_belowToeType[i], 1);
}

TEST_F(BelowToeTest, RowsSwapWithAllTheirValues) {
  theApp.m_numBelowToeLayers = 0;
  Run([](headless::Driver& d) {
    FillRow(d, 1, "2.5", "7");
    FillRow(d, 2, "1.0", "3");
    // 1.0 is less than 2.5, so the rows change places as soon as the distance is entered, before
    // any OK. The lengths 3 and 7 go along with their distances.
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 1), CString("1.0"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 1), CString("3"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 2), CString("7"));
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_numBelowToeLayers, 0);  // Cancel writes nothing
}

TEST_F(BelowToeTest, ChecksOfTheTable) {
  theApp.m_numBelowToeLayers = 0;
  // Type #2 is not applicable below a single type.
  Run([](headless::Driver& d) {
    // The message has to be expected before the press, because it comes up while OK is being
    // handled. The refused OK leaves the dialog open, hence the Cancel after it.
    ExpectNumbered("Error No.1191", "Reinforcement type  # 2, 3, 4, 5 are not applicable.");
    EditCell(d.Dialog(), kGrid, 4, 1, "2");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
  // Type 2 passes when the opener allows it.
  Run([](headless::Driver& d) {
    EditCell(d.Dialog(), kGrid, 4, 1, "2");
    d.Press(IDOK);
  }, 1);
  EXPECT_EQ(theApp.m_belowToeType[0], 2);
  // The run before stored a layer; the count goes back to 0 so that the next dialog starts from a
  // fresh row again.
  theApp.m_numBelowToeLayers = 0;
  // Distances 1.0 and 1.0005 are one layer number 1; lengths 0 in rows 2 and 4 of four.
  Run([](headless::Driver& d) {
    FillRow(d, 1, "1.0");
    FillRow(d, 2, "1.0005");
    ExpectNumbered("Error No.1181", "(See layer number 1 ).");
    d.Press(IDOK);
    // Moving row 2 to distance 2 removes the duplicate, so the next OK gets as far as the check of
    // the lengths.
    EditCell(d.Dialog(), kGrid, 1, 2, "2");
    FillRow(d, 3, "3", "0");
    FillRow(d, 4, "4");
    EditCell(d.Dialog(), kGrid, 3, 2, "0");
    ExpectNumbered("Error No.1182", "Length of 2 layers is ZERO.");
    d.Press(IDOK);
    // Each click takes one row out, so four clicks bring the count from 4 to 0. OK then refuses
    // the empty table.
    for (int i = 0; i < 4; ++i) GridOf(d.Dialog(), kGrid)->UserClickCell(0, 1);
    EXPECT_EQ(d.Text(1332), CString("0"));
    ExpectNumbered("Error No.1189");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
}

TEST_F(BelowToeTest, EnglishUnitsAreConvertedBack) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_numBelowToeLayers = 1;
  Run([](headless::Driver& d) {
    EditCell(d.Dialog(), kGrid, 1, 1, "3.28");
    EditCell(d.Dialog(), kGrid, 6, 1, "68.52");
    d.Press(IDOK);
  });
  // 3.28 ft / 3.28084 = 0.99974 m. The tolerance covers the rounding of the expected figures.
  EXPECT_NEAR(theApp.m_belowToeDepth[0], 0.99974, 1e-5);
  EXPECT_NEAR(theApp.m_belowToeRearPullout[0], 1.00001, 1e-5);
}

TEST_F(BelowToeTest, LengthsWarnAboutZeroLengthsAndKeepWhatWasTyped) {
  headless::Expect("CModifySimpleLengthInput", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Manual Input of Lengths"));
    EXPECT_FALSE(GridOf(d.Dialog(), 1030)->CanUserEdit(1, 1));  // elevations are shown only
    // Row 13 lies past the 12 layers, so even its length cell is locked.
    EXPECT_FALSE(GridOf(d.Dialog(), 1030)->CanUserEdit(2, 13));
    for (long r : {2L, 5L, 9L}) EditCell(d.Dialog(), 1030, 2, r, "0");
    // The warning opens inside the OK press below, so its script is queued first. With zeros in
    // rows 2, 5 and 9 the text gives the count, 3, and names the last of them, layer 9.
    headless::Expect("CPoliceWarning1", [](headless::Driver& w) {
      EXPECT_EQ(w.Text(1039), CString("Warning No.1380"));
      EXPECT_GE(w.Text(1040).Find(CString("Length of 3 layers is ZERO.")), 0);
      EXPECT_GE(w.Text(1040).Find(CString("(See layer #9)")), 0);
      w.Press(1059);  // return to correct
    });
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  // A known value in every entry shows which ones the dialog writes: index 8 is row 9, and index
  // 12 is the first one past the 12 layers.
  for (int i = 0; i < 100; ++i) theApp.m_reinfUserLength[i] = 4.0;
  CModifySimpleLengthInput dlg;
  // The caller supplies the layer count and the elevations before DoModal.
  dlg.m_numLayers = 12;
  for (int i = 0; i < 12; ++i) dlg.m_elevation[i] = 0.5 * i;
  dlg.DoModal();
  EXPECT_EQ(theApp.m_reinfUserLength[8], 0.0);  // written before the warning
  EXPECT_EQ(theApp.m_reinfUserLength[12], 4.0);
}

TEST_F(BelowToeTest, LengthsDefaultIsFiveMetresShownInFeet) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  headless::Expect("CModifySimpleLengthInput", [](headless::Driver& d) {
    d.Press(1004);
    // 5 m * 3.28084 = 16.4042, shown as 16.40. Reading that text back would give about 4.9987 m,
    // which the exact comparison with 5.0 below would catch.
    EXPECT_EQ(Cell(d.Dialog(), 1030, 2, 3), CString("16.40"));
    d.Press(IDOK);
  });
  CModifySimpleLengthInput dlg;
  dlg.m_numLayers = 3;
  dlg.DoModal();
  EXPECT_EQ(theApp.m_reinfUserLength[2], 5.0);  // the default itself, not its shown text
}

TEST_F(BelowToeTest, QuantitiesRefuseANegativeReembedment) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  headless::Expect("CQuantitiesChange", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1042), CString("[ft]"));
    d.Press(1121);
    ExpectNumbered("Error No.2000", "Length of re-embedment should not be negative.");
    d.Type(1122, "-0.1").Press(IDOK);
    // The refused OK puts the focus back on the offending field and keeps the dialog open for the
    // second try.
    EXPECT_EQ(d.FocusId(), 1122);
    EXPECT_EQ(theApp.m_quantityFaceOption, 0);  // nothing stored, not even the option
    d.Type(1122, "3.28").Press(IDOK);
  });
  CQuantitiesChange dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_quantityFaceOption, 1);
  EXPECT_NEAR(theApp.m_reembedmentLength, 3.28 / 3.28084, 1e-12);
}

TEST_F(BelowToeTest, ColoursTakeEffectOnlyWithOk) {
  theApp.m_reinforcementColour[0] = RGB(1, 2, 3);
  headless::Expect("CModifyReinfColors", [](headless::Driver& d) {
    d.Press(1004);
    d.Press(IDCANCEL);
  });
  CModifyReinfColors cancelled;
  cancelled.DoModal();
  EXPECT_EQ(theApp.m_reinforcementColour[0], RGB(1, 2, 3));

  headless::Expect("CModifyReinfColors", [](headless::Driver& d) {
    // Button 1043 opens the colour dialog during the press, so the answer is queued beforehand.
    // The chosen colour belongs to entry 2, as the check after OK shows.
    headless::ExpectColorDialog(RGB(10, 20, 30));
    d.Press(1043);
    const RecordingSurface rec = d.Paint();
    const CSize size = headless::ClientSizeOf(d.Dialog());
    bool swatch = false;
    // The swatch is recognised as a line of width 5 in the new colour, starting at 60% of the
    // client width and 39% of its height. It must show before OK, while the project still holds
    // the old colour.
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_color == RGB(10, 20, 30) && op->pen.m_width == 5 && op->pts[0] == CPoint(size.cx * 60 / 100, size.cy * 39 / 100))
        swatch = true;
    EXPECT_TRUE(swatch);
    d.Press(IDOK);
  });
  CModifyReinfColors chosen;
  chosen.DoModal();
  EXPECT_EQ(theApp.m_reinforcementColour[2], RGB(10, 20, 30));
  EXPECT_EQ(theApp.m_reinforcementColour[0], RGB(1, 2, 3));
}

}  // namespace
