// The manual layout grid of several types: loading, sorting and deleting rows, adding a top
// layer, the checks of OK in the order of each geometry, the write-back, the view buttons and the
// coordinate read-out.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "input/SeeManualComplex.h"
#include "input/SeeManualSimple.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::ExpectNumbered;
using reinf_test::NumberedShown;
using reinf_test::SetGround;

// In this grid column 1 is the elevation, 2 the length, 3 the type, 4 the front percentage and 5
// the rear pullout. Row r shows index r - 1 of the project's table, and column 0 holds the row
// numerals.
constexpr int kGrid = 1027;

class ManualGridTest : public reinf_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    theApp.m_slopeHeight = 6.0;
    theApp.m_slopeAngle = 45.0;
    SetTable({1.0, 2.0, 3.0});
  }
  // Fills one row for each elevation and sets the row count to match. Rows behind the count keep
  // their former content, so tests that raise the count afterwards must not expect empty rows
  // there.
  static void SetTable(std::initializer_list<double> elevations) {
    int i = 0;
    for (double e : elevations) {
      theApp.m_reinfTableElevation[i] = e;
      theApp.m_reinfTableLength[i] = 4.0;
      theApp.m_reinfTableType[i] = 1;
      theApp.m_reinfTableFrontPercent[i] = 100;
      theApp.m_reinfTableRearPullout[i] = 0.0;
      ++i;
    }
    theApp.m_numReinfTableRows = i;
  }
  // The simplified dialog with types 1 and 2 defined.
  INT_PTR RunSimple(headless::Script script) {
    // The script is queued before DoModal, and the defined types are set on the dialog object from
    // outside. Only types 1 and 2 are marked, which is why a typed 3 can serve as an undefined
    // type in the checks.
    headless::Expect("CSeeManualSimple", std::move(script));
    CSeeManualSimple dlg;
    dlg.m_typeDefined[0] = dlg.m_typeDefined[1] = 1;
    const INT_PTR r = dlg.DoModal();
    // The dialog is local to this function, so its layer count is copied out after it closes, for
    // tests that compare it with the stored table.
    m_lastCount = dlg.m_layerCount;
    return r;
  }
  // Counterpart of RunSimple for the general geometry. The tests that call it set a ground surface
  // and the frame heights first.
  INT_PTR RunComplex(headless::Script script) {
    headless::Expect("CSeeManualComplex", std::move(script));
    CSeeManualComplex dlg;
    dlg.m_typeDefined[0] = dlg.m_typeDefined[1] = 1;
    const INT_PTR r = dlg.DoModal();
    m_lastCount = dlg.m_layerCount;
    return r;
  }
  int m_lastCount = 0;
};

TEST_F(ManualGridTest, StoredCountIsCutIntoOneToAHundred) {
  // A stored count of 0 still shows one row, and it holds 1.00 because SetUp filled index 0. The
  // other end is checked below, where 150 gives 100 rows.
  theApp.m_numReinfTableRows = 0;
  RunSimple([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Manual Input of Height and Length"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 1), CString("1.00"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 2), CString());
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(m_lastCount, 1);
  theApp.m_numReinfTableRows = 150;
  RunSimple([](headless::Driver& d) {
    EXPECT_EQ(GridOf(d.Dialog(), kGrid)->GetDataRowCount(), 100);
    d.Press(IDCANCEL);
  });
}

TEST_F(ManualGridTest, TypedElevationMovesItsWholeRowIntoPlace) {
  RunSimple([](headless::Driver& d) {
    // The elevation has to be typed last: it sorts the row at once, and later edits addressed to
    // row 4 would then hit the former row 3. Here 2.5 goes between 2.00 and 3.00, taking its
    // length 7.5 and type 2 along.
    EditCell(d.Dialog(), kGrid, 2, 4, "7.5");  // length and type first: a fourth row
    EditCell(d.Dialog(), kGrid, 3, 4, "2");
    EditCell(d.Dialog(), kGrid, 1, 4, "2.5");
    // A typed cell keeps its text as entered, "2.5", while the values loaded from the table show
    // two decimals.
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 3), CString("2.5"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 2, 3), CString("7.5"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 4), CString("3.00"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 2, 4), CString("4.00"));
    d.Press(IDOK);
  });
  ASSERT_EQ(theApp.m_numReinfTableRows, 4);
  EXPECT_EQ(theApp.m_reinfTableElevation[2], 2.5);
  EXPECT_EQ(theApp.m_reinfTableLength[2], 7.5);
  EXPECT_EQ(theApp.m_reinfTableType[2], 2);
}

TEST_F(ManualGridTest, ClickOnANumeralDeletesTheRowAndCancelKeepsTheTable) {
  EXPECT_EQ(RunSimple([](headless::Driver& d) {
              // Column 0 is the numeral column; clicking it at row 2 removes the 2.00 m layer, and
              // the 3.00 m layer moves up into its place.
              GridOf(d.Dialog(), kGrid)->UserClickCell(0, 2);
              EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 2), CString("3.00"));
              d.Press(2330);  // and a layer added on top
              d.Press(IDCANCEL);
            }),
            IDCANCEL);
  // One row deleted and one added give 3 again, the same as the stored count. The elevation of
  // index 1 is therefore compared too: it would be 3.0 had Cancel written the edited table.
  EXPECT_EQ(m_lastCount, 3);  // the edited table's row count
  EXPECT_EQ(theApp.m_numReinfTableRows, 3);
  EXPECT_EQ(theApp.m_reinfTableElevation[1], 2.0);
}

TEST_F(ManualGridTest, AddingATopLayerUsesTheAddSettingsAndStopsAtAHundred) {
  // The add spacing is in centimetres while elevations are in metres: 4.0 + 60 / 100 = 4.60 m for
  // the new top layer.
  theApp.m_manualAddSpacing = 60;  // cm
  theApp.m_manualAddType = 2;
  SetTable({1.0, 4.0});
  RunSimple([](headless::Driver& d) {
    d.Press(2330);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 3), CString("4.60"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 3, 3), CString("2"));
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_reinfTableElevation[2], 4.6, 1e-6);
  EXPECT_EQ(theApp.m_manualAddSpacing, 60.0);  // stored as entered

  // An empty table: one spacing above the toe. A full table refuses a layer more.
  theApp.m_numReinfTableRows = 100;
  // Spacing the rows by 0.05 m keeps all 100 elevations distinct and in ascending order, with the
  // top one at 4.95 m, below the 6 m crest.
  for (int i = 0; i < 100; ++i) theApp.m_reinfTableElevation[i] = 0.05 * i;
  RunSimple([](headless::Driver& d) {
    ExpectNumbered("Error No.1188");
    d.Press(2330);
    EXPECT_EQ(GridOf(d.Dialog(), kGrid)->GetDataRowCount(), 100);
    d.Press(IDCANCEL);
  });
}

TEST_F(ManualGridTest, SimplifiedChecksShowOneMessageNamingTheLayer) {
  struct Case {
    long col, row;
    const char* text;
    const char* label;
    const char* part;
  } cases[] = {
      {3, 2, "3", "Error No.1192", "(See layer number 2 )."},
      {3, 2, "6", "Error No.1183", "(See layer number 2 )."},
      {4, 3, "101", "Error No.1184", "(See layer number 3 )."},
      {1, 2, "3", "Error No.1181", "(See layer number 2 )."},
      {2, 1, "0", "Error No.1182", "( See layer number 1 )."},
      {1, 3, "6", "Error No.1185", "Some of the layers are in the air..."},
  };
  // Each case starts again from the 1, 2 and 3 m rows, because Cancel drops the previous edit.
  // Every edit breaks one rule: types 3 and 6, 101 percent, row 2 raised to the 3 m of row 3, a
  // zero length, and a layer exactly at the 6 m crest.
  for (const Case& c : cases) {
    RunSimple([&](headless::Driver& d) {
      ExpectNumbered(c.label, c.part);
      EditCell(d.Dialog(), kGrid, c.col, c.row, c.text);
      d.Press(IDOK);
      d.Press(IDCANCEL);
    });
  }
  // 5.99 m is not in the air; 0 and 100 percent are accepted.
  RunSimple([](headless::Driver& d) {
    EditCell(d.Dialog(), kGrid, 1, 3, "5.99");
    EditCell(d.Dialog(), kGrid, 4, 1, "0");
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_reinfTableElevation[2], 5.99, 1e-6);
}

TEST_F(ManualGridTest, GeneralChecksShowZeroLengthThenInTheAir) {
  // The ground is level at 5 m from x = 5 onward, so the 6 m typed into row 3 below lies above all
  // of it.
  SetGround({{-10, 0}, {0, 0}, {5, 5}, {30, 5}}, 1);
  theApp.m_frameUpperY = 20;
  theApp.m_frameLowerY = -10;
  RunComplex([](headless::Driver& d) {
    // Both messages belong to the single OK below: a zero length does not stop the general checks,
    // which go on to the layers in the air.
    ExpectNumbered("Error No.1182", "Length of at least one layer is ZERO.");
    ExpectNumbered("Error No.1185", "(See layer # 3 ).");
    EditCell(d.Dialog(), kGrid, 2, 1, "0");
    EditCell(d.Dialog(), kGrid, 1, 3, "6");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    // Enter in the grid moves the focus to the QUESTION button and closes nothing.
    d.Focus(kGrid).Enter();
    EXPECT_EQ(d.FocusId(), 1213);
    d.Press(IDCANCEL);
  });
  // Two equal elevations: the lower-numbered layer of the pair is named.
  RunComplex([](headless::Driver& d) {
    ExpectNumbered("Error No.1181", "(See layer number 2 ).");
    EditCell(d.Dialog(), kGrid, 1, 3, "2.0");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
  // Layers 3.00 m and 3.01 m apart by 0.01 pass.
  RunComplex([](headless::Driver& d) {
    // Row 2 now lies above the 3.00 m layer and is sorted behind it, so the typed 3.01 is found at
    // index 2 after OK.
    EditCell(d.Dialog(), kGrid, 1, 2, "3.01");
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_reinfTableElevation[2], 3.01, 1e-6);
}

TEST_F(ManualGridTest, EnglishUnitsAreConvertedOnTheWayBack) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  RunSimple([](headless::Driver& d) {
    EXPECT_EQ(d.Text(2328), CString("[inch]"));
    // Input in English units is stored in metric: 685.19 / 68.519 = 10.0 for the pullout, and
    // 32.81 ft / 3.28084 is about 10.0005 m for the length.
    EditCell(d.Dialog(), kGrid, 5, 1, "685.19");
    EditCell(d.Dialog(), kGrid, 2, 1, "32.81");
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_reinfTableRearPullout[0], 10.0, 1e-4);
  EXPECT_NEAR(theApp.m_reinfTableLength[0], 32.81 / 3.28084, 1e-5);
}

TEST_F(ManualGridTest, ViewButtonsChangeTheWorkingViewWhichOkStores) {
  SetGround({{-10, 0}, {0, 0}, {5, 5}, {30, 5}}, 1);
  theApp.m_frameUpperY = 20;
  theApp.m_frameLowerY = -10;
  theApp.m_generalViewZoom = 1.0;
  RunComplex([](headless::Driver& d) {
    d.Press(1180).Press(1180).Press(1180);
    for (int i = 0; i < 5; ++i) d.Press(1013);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_generalViewZoom, 1.0);  // Cancel drops the view
  // The same presses are repeated from the stored zoom of 1.0, since the cancelled run left it
  // alone. Three zoom steps give 1.1 x 1.1 x 1.1 = 1.331, and five shift steps of -5 give -25.
  RunComplex([](headless::Driver& d) {
    d.Press(1180).Press(1180).Press(1180);
    for (int i = 0; i < 5; ++i) d.Press(1013);
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_generalViewZoom, 1.331, 1e-12);
  EXPECT_EQ(theApp.m_generalViewShiftX, -25.0);
  RunSimple([](headless::Driver& d) {
    d.Press(1014).Press(1017);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_simpleViewScale, 0.82645);
  EXPECT_EQ(theApp.m_simpleViewShiftX, 0.0);
}

TEST_F(ManualGridTest, ReadOutShowsWorldCoordinatesInsideTheDrawingOnly) {
  SetGround({{0, 0}, {10, 10}}, 0);
  theApp.m_frameUpperY = 30;
  theApp.m_frameLowerY = 0;
  theApp.m_frameLeftX = 0;
  theApp.m_generalViewZoom = 1.0;
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_displayPrecision = PRECISION_FINE;
  RunComplex([](headless::Driver& d) {
    d.Paint();  // the client size of the read-out is the last paint's
    const CSize size = headless::ClientSizeOf(d.Dialog());
    // The drawing starts at 44 percent of the client width. This pixel is the left edge rounded
    // down, so it does not count as inside and the read-out shows N/A.
    const int xL = static_cast<int>(size.cx * 0.44);
    // Pixels per metre: the frame's 30 m of height take up 74 percent of the client height. A
    // client height of 600, for example, would give 444 / 30 = 14.8.
    const double s = size.cy * 0.74 / 30.0;
    d.MouseMove(xL, 100);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
    // The world x of 10 m: xL + 10 s.
    const int px = static_cast<int>(size.cx * 0.44 + 10 * s + 0.5);
    d.MouseMove(px, 100);
    // The expected x is computed back from the whole pixel, as rounding px moves it slightly off
    // 10 m. Dividing by s gives metres, and 3.28084 turns them into feet.
    const double x = (px - size.cx * 0.44) / s * 3.28084;
    EXPECT_EQ(d.Text(1178), CString("X = ") + CString::Formatted("%.2f", x) + " ft.");
    d.Press(IDCANCEL);
  });
}

}  // namespace
