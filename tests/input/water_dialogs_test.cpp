// The water dialogs: the phreatic surface of the simplified and of the general geometry, the
// water choice of the general geometry and its piezometric lines. Their numbered messages, what
// OK stores (and what a refused OK or Cancel leaves), the point tables, Enter, the common grid
// that the general phreatic surface rebuilds, and what the drawings show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../ui/LinesThroughText.h"
#include "LoadDialogTestSupport.h"
#include "app/CommonGrid.h"
#include "input/ModifyWaterComplexInterm.h"
#include "input/ModifyWaterComplexPiezo.h"
#include "input/ModifyWaterQuick.h"
#include "input/ModifyWaterSimple.h"

namespace {

using load_test::ExpectNumbered;
using load_test::MessagesShown;

// kNo and kYes are the radios for water present, kPointAdd arms the drawing for one more point,
// and kTable is the point table of the two phreatic dialogs.
constexpr int kNo = 1062, kYes = 1060, kCount = 1020, kPointAdd = 1203, kTable = 1003, kUnitWeight = 1250;
constexpr int kEffective = 1251, kMixed = 1253, kModifyMixed = 1038, kDefault = 1004;
// kPointGrid and kHeadGrid are the two tables of the piezometric lines. kLineCount and
// kModifyLines belong to the dialog in which the kind of water is chosen.
constexpr int kPointGrid = 1036, kHeadGrid = 1037, kLineCount = 1140, kModifyLines = 1141;

template <class Dialog>
Dialog& As(headless::Driver& d) {
  return static_cast<Dialog&>(d.Dialog());
}

// Column 1 is X and column 2 is Y, with rows counted from 1; column 0 is the row number. The
// result is dereferenced without a check, so a dialog with this table has to be open.
CFpspread1& Table(headless::Driver& d) { return *static_cast<CFpspread1*>(d.Dialog().GetDlgItem(kTable)); }
CFpspread1& GridOf(headless::Driver& d, int id) { return *static_cast<CFpspread1*>(d.Dialog().GetDlgItem(id)); }

// The table is sorted after each edit, so the rows have to be given with rising X; otherwise the Y
// could land in another row than its X. Rows of the table beyond those given stay. A failed ASSERT
// leaves only this helper, not the test.
void TypeRows(headless::Driver& d, const std::vector<std::pair<const char*, const char*>>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(Table(d).UserEditCell(1, static_cast<long>(i) + 1, rows[i].first));
    ASSERT_TRUE(Table(d).UserEditCell(2, static_cast<long>(i) + 1, rows[i].second));
  }
}

// Clicking the row number deletes a point and the ones below move up, so row 1 is clicked until
// none is left.
void ClearTable(headless::Driver& d) {
  while (Table(d).GetDataRowCount() > 0) Table(d).UserClickCell(0, 1);
}

// Tests that loop over cases call SetUp and TearDown themselves, in addition to the calls gtest
// makes, so both have to work when run more than once in a test.
class WaterDialogs : public load_test::OpenProject {
 protected:
  void SetUp() override {
    OpenProject::SetUp();
    COmvikApp& a = theApp;
    a.m_geometryMode = GEOMETRY_SIMPLIFIED;
    a.m_slopeHeight = 10.0;
    a.m_slopeAngle = 45.0;
    a.m_waterOption = WATER_PHREATIC;
    a.m_waterUnitWeight = 9.81;
    a.m_analysisStressMode = STRESS_EFFECTIVE;
    SetSimplePoints({{1.23456, 0.5}, {10.0, 4.0}});
  }
  // Takes one to ten points. An empty list would make size() - 1 wrap round and index past the
  // end.
  static void SetSimplePoints(const std::vector<std::pair<double, double>>& pts) {
    theApp.m_simplePhreaticPointCount = static_cast<int>(pts.size());
    for (int i = 0; i < 10; ++i) {
      // Slots after the last point repeat it: with two points, slots 2 to 9 all hold the second.
      // OK of the simplified dialog stores the same pattern.
      const auto& p = pts[std::min<size_t>(i, pts.size() - 1)];
      theApp.m_simplePhreaticX[i] = p.first;
      theApp.m_simplePhreaticY[i] = p.second;
    }
  }
  // A general geometry: ground (0,0) (10,0) toe, (20,10), (40,10); a second boundary level at -5;
  // the phreatic points of the project not yet in the grid.
  static void MakeGeneralGeometry() {
    COmvikApp& a = theApp;
    a.m_geometryMode = GEOMETRY_GENERAL;
    a.m_numSoilLayers = a.m_numProfileLayers = 2;
    const double gx[4] = {0, 10, 20, 40}, gy[4] = {0, 0, 10, 10};
    a.m_layerPointCount[0] = 4;
    // Both boundaries use only the abscissas 0, 10, 20 and 40, so the common grid built below has
    // four points with the toe at index 1.
    for (int i = 0; i < 4; ++i) a.m_layerBoundaryX[0][i] = gx[i], a.m_layerBoundaryY[0][i] = gy[i];
    a.m_layerPointCount[1] = 2;
    a.m_layerBoundaryX[1][0] = 0, a.m_layerBoundaryY[1][0] = -5;
    a.m_layerBoundaryX[1][1] = 40, a.m_layerBoundaryY[1][1] = -5;
    a.m_toePointIndex = 1;
    a.m_frameUpperY = 20.0;
    a.m_frameLowerY = -10.0;
    a.m_frameLeftX = -5.0;
    a.m_phreaticDefined = 0;
    a.m_numPiezoLines = 2;
    // Built while the phreatic surface is undefined and before its points are set, so the grid
    // starts without their abscissas. The tests of OK rely on this to see what OK adds.
    BuildCommonGrid(a, CommonGridRule{2, false, true});
    a.m_phreaticPointCount = 2;
    a.m_phreaticX[0] = 0, a.m_phreaticY[0] = -2;
    // Slots 1 to 9 repeat the last point (40, -2), as in the simplified list.
    for (int i = 1; i < 10; ++i) a.m_phreaticX[i] = 40, a.m_phreaticY[i] = -2;
  }

  template <class Dialog>
  INT_PTR Run(headless::Script script, const std::function<void(Dialog&)>& prepare = {}) {
    // Finds the name to expect from the dialog's resource id. Any id not listed is taken for the
    // piezometric dialog, so a further dialog needs its own branch here.
    headless::Expect(Dialog::IDD == 607   ? "CModifyWaterSimple"
                     : Dialog::IDD == 674 ? "CModifyWaterQuick"
                     : Dialog::IDD == 671 ? "CModifyWaterComplexInterm"
                                          : "CModifyWaterComplexPiezo",
                     std::move(script));
    Dialog dlg;
    // Runs between construction and DoModal, the moment to set members that the dialog reads while
    // opening, such as the number of lines.
    if (prepare) prepare(dlg);
    return dlg.DoModal();
  }
};

// ---------------------------------------------------------------------------------------------
// Phreatic surface, simplified geometry

TEST_F(WaterDialogs, SimplifiedDialogShowsTheStoredSurfaceAndTheWaterPresentState) {
  theApp.m_isGermanText = 1;
  // Two more than the ten slots; opening the dialog cuts the count to 10.
  theApp.m_simplePhreaticPointCount = 12;
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Water Pressure -- Simplified Geometry(G)"));
    EXPECT_EQ(d.Text(kCount), CString("10"));
    // Shown with two decimals, 1.23456 as 1.23. That OK still stores all digits is checked in a
    // later test.
    EXPECT_EQ(Table(d).CellText(1, 1), CString("1.23"));
    EXPECT_EQ(Table(d).CellText(2, 2), CString("4.00"));
    // Row 10 shows the second point again, as the unused slots repeat it.
    EXPECT_EQ(Table(d).CellText(1, 0 + 10), CString("10.00"));
    EXPECT_EQ(d.Text(1092), CString("[kN/m ³]"));
    EXPECT_FALSE(d.Visible(kModifyMixed));
    // No hides the table and its controls but only disables the unit weight and the stress choice,
    // which stay in sight.
    d.Press(kNo);
    for (int id : {kTable, kPointAdd, 1002, 1008, 1021, kCount}) EXPECT_FALSE(d.Visible(id)) << id;
    for (int id : {1122, 1092, kUnitWeight, kEffective, 1252, kMixed}) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Press(kYes);
    EXPECT_TRUE(d.Visible(kTable));
    EXPECT_TRUE(d.Enabled(kUnitWeight));
    d.Press(IDCANCEL);
  });
  // The count is cut to the table at once, Cancel or not.
  EXPECT_EQ(theApp.m_simplePhreaticPointCount, 10);
  EXPECT_EQ(theApp.m_waterOption, WATER_PHREATIC);
}

TEST_F(WaterDialogs, PhreaticDialogsRefuseWhatTheirChecksFindAndStoreNothing) {
  struct Case {
    const char* what;
    bool general;
    bool english;
    std::function<void(headless::Driver&)> edit;
    const char* label;  // nullptr: accepted
    int focus;          // after a refusal; 0: stays on OK
  };
  // The limits 5 and 15 kN/m3 are themselves allowed. English input is converted before the check:
  // 31.8 / 6.365627 = 4.996 is refused and 31.9 / 6.365627 = 5.011 passes.
  auto unitWeight = [](const char* text) { return [text](headless::Driver& d) { d.Type(kUnitWeight, text); }; };
  // Gives a script that replaces the whole table. The rows are captured by value, because the
  // script runs after this call has returned.
  auto rows = [](std::vector<std::pair<const char*, const char*>> r) {
    return [r](headless::Driver& d) {
      ClearTable(d);
      TypeRows(d, r);
    };
  };
  const Case cases[] = {
      {"unit weight 5 and 15 pass", false, false, unitWeight("5"), nullptr, 0},
      {"unit weight 15 passes", true, false, unitWeight("15"), nullptr, 0},
      {"unit weight 4.99", false, false, unitWeight("4.99"), "Error No.1142", kUnitWeight},
      {"unit weight 15.01", true, false, unitWeight("15.01"), "Error No.1142", kUnitWeight},
      {"English 31.8 lb/ft3", false, true, unitWeight("31.8"), "Error No.1142", kUnitWeight},
      {"English 31.9 lb/ft3 passes", true, true, unitWeight("31.9"), nullptr, 0},
      {"No, with 20 kN/m3 in the disabled field", false, false,
       [](headless::Driver& d) {
         d.Type(kUnitWeight, "20");
         d.Press(1058);  // TRUNCATE takes the field
         d.Press(kNo);
       },
       "Error No.1142", kUnitWeight},
      {"X 0, 2, 2", false, false, rows({{"0", "0"}, {"2", "1"}, {"2", "1"}}), "Error No.1141", 0},
      {"X 10, 20, 20", true, false, rows({{"10", "0"}, {"20", "1"}, {"20", "1"}}), "Error No.1141", 0},
      {"a row without X after a positive X", false, false,
       [](headless::Driver& d) {
         // Row 3 gets a Y but no X, so its X does not rise above the 2 of row 2.
         ClearTable(d);
         TypeRows(d, {{"1", "0"}, {"2", "1"}});
         ASSERT_TRUE(Table(d).UserEditCell(2, 3, "5"));
       },
       "Error No.1141", 0},
      {"an empty table with water present", false, false, rows({}), "Error No.1141", 0},
      {"an empty general table", true, false, rows({}), "Error No.1141", 0},
      {"an empty table without water passes", false, false,
       [](headless::Driver& d) {
         ClearTable(d);
         d.Press(kNo);
       },
       nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Accepted cases store into the project, so each case starts from a fresh one.
    SetUp();
    if (c.general) MakeGeneralGeometry();
    theApp.m_unitSystem = c.english ? UNITS_ENGLISH : UNITS_SI;
    // The starting values differ from what OK would store: the general dialog would set
    // WATER_PHREATIC, and either dialog with water present would set m_phreaticDefined to 1. A
    // store before the checks would therefore show.
    theApp.m_waterOption = c.general ? WATER_NONE : WATER_PHREATIC;
    theApp.m_phreaticDefined = 0;
    const double unitWeight = theApp.m_waterUnitWeight;
    // Kept to see that a refused OK of the general dialog has not rebuilt the common grid.
    const double gridX1 = theApp.m_gridX[1];
    int focus = -1;
    auto script = [&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label);
      c.edit(d);
      d.Press(IDOK);
      // A refused OK leaves the dialog open. The focus is read first, as Cancel is then needed for
      // DoModal to return.
      if (!d.Ended()) {
        focus = d.FocusId();
        d.Press(IDCANCEL);
      }
    };
    const INT_PTR result = c.general ? Run<CModifyWaterQuick>(script) : Run<CModifyWaterSimple>(script);
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    // Holds for the refused cases too: the project is marked modified even where Cancel follows
    // and nothing is stored.
    EXPECT_TRUE(Modified());
    if (c.label) {
      EXPECT_EQ(focus, c.focus ? c.focus : IDOK);
      // A refused OK followed by Cancel leaves the project as it was.
      EXPECT_EQ(theApp.m_waterOption, c.general ? WATER_NONE : WATER_PHREATIC);
      EXPECT_EQ(theApp.m_phreaticDefined, 0);
      EXPECT_EQ(theApp.m_waterUnitWeight, unitWeight);
      EXPECT_EQ(theApp.m_gridX[1], gridX1);
    } else {
      EXPECT_TRUE(MessagesShown().empty());
    }
    TearDown();
  }
}

TEST_F(WaterDialogs, SimplifiedOkStoresWhatWasLoadedAndRepeatsTheLastPoint) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_waterUnitWeight = 10.0;
  // The second point is 10 m, shown as 10 x 3.28084 = 32.81 ft. Reading that text back would give
  // 10.0006 m, so OK must not take untouched cells from their text.
  EXPECT_EQ(Run<CModifyWaterSimple>([](headless::Driver& d) {
              EXPECT_EQ(Table(d).CellText(1, 2), CString("32.81"));
              d.Press(IDOK);
            }),
            IDOK);
  // Untouched values keep their double precision in either unit system.
  EXPECT_EQ(theApp.m_simplePhreaticX[0], 1.23456);
  EXPECT_EQ(theApp.m_simplePhreaticX[1], 10.0);
  EXPECT_EQ(theApp.m_waterUnitWeight, 10.0);
  for (int i = 2; i < 10; ++i) {
    EXPECT_EQ(theApp.m_simplePhreaticX[i], 10.0);
    EXPECT_EQ(theApp.m_simplePhreaticY[i], 4.0);
  }
  EXPECT_EQ(theApp.m_phreaticDefined, 1);

  // Without water and without points the count 0 is stored and the slots keep their values.
  theApp.m_unitSystem = UNITS_SI;
  // Slots 3 to 9 repeat (3, 3). With the table cleared there is no last point to repeat, so these
  // values have to survive.
  SetSimplePoints({{1, 1}, {2, 2}, {3, 3}});
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    d.Press(kNo);
    ClearTable(d);
    EXPECT_EQ(d.Text(kCount), CString("0"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_waterOption, WATER_NONE);
  EXPECT_EQ(theApp.m_phreaticDefined, 0);
  EXPECT_EQ(theApp.m_simplePhreaticPointCount, 0);
  EXPECT_EQ(theApp.m_simplePhreaticX[2], 3.0);
  EXPECT_EQ(theApp.m_simplePhreaticY[9], 3.0);
}

TEST_F(WaterDialogs, TableIsSortedAfterEveryEditAndARowNumberDeletesItsPoint) {
  SetSimplePoints({{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}});
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    // The point (4, 2) becomes (1.5, 2) and passes (2, 1). The typed text stays "1.5", while
    // loaded cells show two decimals.
    ASSERT_TRUE(Table(d).UserEditCell(1, 3, "1.5"));  // row 3 moves before row 2 at once
    EXPECT_EQ(Table(d).CellText(1, 2), CString("1.5"));
    EXPECT_EQ(Table(d).CellText(2, 2), CString("2.00"));
    EXPECT_EQ(Table(d).CellText(1, 3), CString("2.00"));
    // Row 3 is by now the point (2, 1); deleting it brings 6 up into its place.
    Table(d).UserClickCell(0, 3);
    EXPECT_EQ(d.Text(kCount), CString("4"));
    EXPECT_EQ(Table(d).CellText(1, 3), CString("6.00"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_simplePhreaticPointCount, 4);
  const double x[4] = {0, 1.5, 6, 8};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(theApp.m_simplePhreaticX[i], x[i]) << i;
  // The Y of the edited point moved along with its X when the table was sorted.
  EXPECT_EQ(theApp.m_simplePhreaticY[1], 2.0);
}

TEST_F(WaterDialogs, PointsAddedByMouseUpToTen) {
  theApp.m_displayPrecision = PRECISION_FINE;
  // Four points left of the origin and four from 12 on leave the middle free, so a click just
  // right of the centre becomes row 5.
  SetSimplePoints({{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}});
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    d.Paint();
    const CSize size = headless::ClientSizeOf(d.Dialog());
    // The clicks are placed from the client size, not at fixed pixels, so they follow the dialog
    // if its size changes.
    const int x0 = size.cx / 2, y0 = size.cy * 6 / 10;
    d.Click(x0 + 37, y0 - 23);  // not armed: nothing added
    EXPECT_EQ(d.Text(kCount), CString("8"));
    d.Press(kPointAdd);
    d.Click(x0 + 37, y0 - 23);
    EXPECT_EQ(d.FocusId(), kTable);
    EXPECT_EQ(d.Text(kCount), CString("9"));
    // X rounded to the display step and written with two decimals, Y with one.
    const CString x = Table(d).CellText(1, 5), y = Table(d).CellText(2, 5);
    // The length less the position of the dot counts the dot and the decimals: 3 means two
    // decimals, 2 means one.
    EXPECT_EQ(x.GetLength() - x.Find('.'), 3) << x.Utf8();
    EXPECT_EQ(y.GetLength() - y.Find('.'), 2) << y.Utf8();
    d.Press(kPointAdd);
    d.Click(x0 - 200, y0);
    EXPECT_EQ(d.Text(kCount), CString("10"));
    EXPECT_EQ(Table(d).CellText(1, 1).Left(1), CString("-"));  // sorted in before the others
    d.Press(kPointAdd);  // an eleventh is refused without a message
    EXPECT_EQ(d.FocusId(), kTable);
    // The button was refused at ten points and did not arm the drawing, so this click adds
    // nothing.
    d.Click(x0, y0);
    EXPECT_EQ(d.Text(kCount), CString("10"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_simplePhreaticPointCount, 10);
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(WaterDialogs, EnterMovesTheFocusAndMarksTheProjectModified) {
  Run<CModifyWaterSimple>([this](headless::Driver& d) {
    d.Focus(kYes);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kUnitWeight);
    EXPECT_TRUE(Modified());
    // 3 is below the lower limit of 5, so a check made on Enter would raise a message here.
    d.Type(kUnitWeight, "3");
    d.Enter();  // the unit-weight field keeps the focus; nothing is checked
    EXPECT_EQ(d.FocusId(), kUnitWeight);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    d.Help();  // no topic of its own
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(headless::RecordsOf(headless::Record::HELP).empty());
  MakeGeneralGeometry();
  Run<CModifyWaterQuick>([](headless::Driver& d) {
    d.Help();
    d.Focus(kUnitWeight);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kTable);
    // A text that is no number sends the focus to the table, unlike a number out of range, which
    // sends it to the unit-weight field itself.
    d.Type(kUnitWeight, "abc");
    headless::ExpectMessageBox(IDOK, "Enter a number.");
    d.Press(IDOK);
    EXPECT_EQ(d.FocusId(), kTable);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
  // Both typed values, "3" and "abc", ended in Cancel, so the stored weight is unchanged.
  EXPECT_EQ(theApp.m_waterUnitWeight, 9.81);
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Water_Quick_Geometry.htm"));
}

TEST_F(WaterDialogs, DefaultAndTruncateChangeOnlyTheDialog) {
  // Starts with total stress, so that DEFAULT has a choice to change to effective and Cancel has
  // one to leave alone.
  theApp.m_analysisStressMode = STRESS_TOTAL;
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    d.Type(kUnitWeight, "9.81249");
    d.Press(1058);
    EXPECT_EQ(d.Text(kUnitWeight), CString("9.812"));
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kCount), CString("5"));
    EXPECT_EQ(Table(d).CellText(1, 5), CString("8.00"));
    EXPECT_EQ(Table(d).CellText(2, 5), CString("4.00"));
    EXPECT_EQ(d.Checked(kEffective), 1);
    EXPECT_EQ(d.Text(kUnitWeight), CString("9.81"));
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_simplePhreaticPointCount, 2);
  EXPECT_EQ(theApp.m_analysisStressMode, STRESS_TOTAL);

  MakeGeneralGeometry();
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run<CModifyWaterQuick>([](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kCount), CString("2"));
    EXPECT_EQ(Table(d).CellText(1, 1), CString("32.81"));  // the toe at x = 10 m
    // The second default point lies 2 display units beyond the toe: 32.81 + 2 = 34.81 ft. It is
    // stored as 10 + 2 / 3.28084 m, so the default surface has another length in SI units.
    EXPECT_EQ(Table(d).CellText(1, 2), CString("34.81"));
    EXPECT_EQ(Table(d).CellText(2, 2), CString("0.00"));
    EXPECT_EQ(d.Text(kUnitWeight), CString("62.44"));
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_phreaticX[1], 10.0 + 2.0 / 3.28084, 1e-12);
  // The English default is rounded in its own unit: 62.44 / 6.365627 gives 9.8089 kN/m3, not 9.81.
  EXPECT_NEAR(theApp.m_waterUnitWeight, 62.44 / 6.365627, 1e-12);
}

TEST_F(WaterDialogs, MixedAnalysisStoresItsOwnChoicesWhateverTheWaterDialogDoes) {
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    // The inner dialog opens within Press(kMixed), so its script has to be registered before that
    // press.
    headless::Expect("CModifyWaterMixSimple", [](headless::Driver& m) {
      m.Press(1213);  // retained soil: total
      m.Press(IDOK);
    });
    d.Press(kMixed);
    EXPECT_TRUE(d.Visible(kModifyMixed));
    // The second opening, now from the button, is cancelled. It leaves the choice confirmed in the
    // first.
    headless::Expect("CModifyWaterMixSimple", [](headless::Driver& m) { m.Press(IDCANCEL); });
    d.Press(kModifyMixed);
    d.Press(IDCANCEL);
  });
  // The inner OK wrote this straight to the project, and Cancel of the water dialog does not take
  // it back. The choice of mixed analysis itself belongs to the water dialog and is dropped with
  // it.
  EXPECT_EQ(theApp.m_soilStressMode[1], STRESS_TOTAL);
  EXPECT_EQ(theApp.m_analysisStressMode, STRESS_EFFECTIVE);

  MakeGeneralGeometry();
  Run<CModifyWaterQuick>([](headless::Driver& d) {
    headless::Expect("CModifyWaterMixComplex", [](headless::Driver& m) {
      // The geometry has two layers, so the choices for layer 2 are open and those for layer 3 are
      // not.
      EXPECT_TRUE(m.Enabled(1213));   // layer 2
      EXPECT_FALSE(m.Enabled(1215));  // layer 3
      m.Press(IDOK);
    });
    d.Press(kMixed);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_analysisStressMode, STRESS_MIXED);
}

// A radio that opens a dialog takes effect when that dialog is confirmed: Cancel, Escape or the
// close box there put the radios back as the click found them, and the OK that follows stores
// the earlier choice.
TEST_F(WaterDialogs, ChoiceThatOpensADialogIsUndoneWhenThatDialogIsCancelled) {
  // The three ways out of an inner dialog other than OK; each has to undo the choice in the same
  // manner.
  const std::function<void(headless::Driver&)> leave[] = {[](headless::Driver& m) { m.Press(IDCANCEL); },
                                                           [](headless::Driver& m) { m.Escape(); },
                                                           [](headless::Driver& m) { m.Close(); }};
  for (const auto& how : leave) {
    // The mixed analysis of the three water dialogs that offer it.
    theApp.m_analysisStressMode = STRESS_TOTAL;
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    // Makes the script for a water dialog from the name of its mixed-stress dialog. It holds how
    // by reference, which is sound because the scripts finish inside the loop body.
    auto mixedCancelled = [&how](const char* mixDialog) {
      return [&how, mixDialog](headless::Driver& d) {
        headless::Expect(mixDialog, how);
        d.Press(kMixed);
        EXPECT_EQ(d.Checked(kMixed), 0);
        // The stored analysis is total stress, so its radio, 1252, has to be on again.
        EXPECT_EQ(d.Checked(1252), 1);
        EXPECT_FALSE(d.Visible(kModifyMixed));
        d.Press(IDOK);
      };
    };
    EXPECT_EQ(Run<CModifyWaterSimple>(mixedCancelled("CModifyWaterMixSimple")), IDOK);
    EXPECT_EQ(theApp.m_analysisStressMode, STRESS_TOTAL);
    MakeGeneralGeometry();
    EXPECT_EQ(Run<CModifyWaterQuick>(mixedCancelled("CModifyWaterMixComplex")), IDOK);
    EXPECT_EQ(theApp.m_analysisStressMode, STRESS_TOTAL);
    // Level lines at -1 and -2 lie below the ground and do not cross, so OK of the piezometric
    // dialog has nothing to refuse.
    theApp.m_numPiezoLines = 2;
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < 100; ++i) theApp.m_piezoLineY[k][i] = -1.0 - k;
    EXPECT_EQ(Run<CModifyWaterComplexPiezo>(mixedCancelled("CModifyWaterMixComplex"),
                                            [](CModifyWaterComplexPiezo& p) { p.m_numLines = 2; }),
              IDOK);
    EXPECT_EQ(theApp.m_analysisStressMode, STRESS_TOTAL);

    // The phreatic surface of the water choice, from no water and from piezometric lines.
    for (int option : {WATER_NONE, WATER_PIEZOMETRIC}) {
      theApp.m_waterOption = option;
      // m_phreaticDefined is 0 only for no water. Each starting state is consistent in itself, so
      // the check after OK can ask for the very same values.
      theApp.m_phreaticDefined = option == WATER_NONE ? 0 : 1;
      EXPECT_EQ(Run<CModifyWaterComplexInterm>([&how, option](headless::Driver& d) {
                  headless::Expect("CModifyWaterQuick", how);
                  // 1136 is the radio of the phreatic surface and opens its dialog at once. 1137
                  // is the radio of the piezometric lines.
                  d.Press(1136);
                  EXPECT_EQ(d.Checked(1136), 0);
                  EXPECT_EQ(d.Checked(option == WATER_NONE ? kNo : 1137), 1);
                  EXPECT_FALSE(d.Visible(1035));
                  // Undoing the choice also has to bring back the controls of the earlier option:
                  // the line count shows only for piezometric lines.
                  EXPECT_EQ(d.Visible(kLineCount), option == WATER_PIEZOMETRIC);
                  d.Press(IDOK);
                }),
                IDOK);
      EXPECT_EQ(theApp.m_waterOption, option);
      EXPECT_EQ(theApp.m_phreaticDefined, option == WATER_NONE ? 0 : 1);
    }
  }
}

TEST_F(WaterDialogs, SimplifiedDrawingShowsTheWorkingSurfaceAndOnlyTheCrackLine) {
  // The crack is given water as well, so that its missing water line below comes from the dialog
  // and not from the data.
  theApp.m_hasTensionCrack = 1;
  theApp.m_hasWaterInCrack = 1;
  theApp.m_crackDepth = 2.0;
  theApp.m_crackMinDistance = 15.0;
  theApp.m_crackWaterRatio = 0.5;
  theApp.m_crestWidthA = 20.0;
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    // Typed over the two stored points and not confirmed, so the drawing has to use the table and
    // not the project.
    TypeRows(d, {{"0", "-1"}, {"10", "3"}, {"12", "3"}});
    const RecordingSurface rec = d.Paint();
    const auto polygons = rec.OfKind(DrawOp::POLYGON);
    ASSERT_FALSE(polygons.empty());
    const DrawOp& hatch = *polygons.front();
    EXPECT_EQ(hatch.brush.m_hatch, HS_DIAGCROSS);
    EXPECT_EQ(hatch.brush.m_color, RGB(92, 161, 255));
    EXPECT_EQ(hatch.pen.m_color, RGB(212, 255, 255));
    EXPECT_EQ(hatch.pts.size(), 14u);  // left edge, ten points, right edge, two corners
    int phreatic = 0, crack = 0, crackWater = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE)) {
      // The lines are told apart by pen alone: wide blue is the water surface, dashed dark red the
      // crack, and thin blue would be the water in the crack.
      if (op->pen.m_width == 3 && op->pen.m_color == RGB(0, 0, 255)) {
        ++phreatic;
        // Ten slots and the two edges make 12 points, although only three rows were typed; the
        // repeated last point is drawn too.
        EXPECT_EQ(op->pts.size(), 12u);
      }
      if (op->pen.m_style == PS_DASH && op->pen.m_color == RGB(189, 0, 0)) ++crack;
      if (op->pen.m_width == 1 && op->pen.m_color == RGB(0, 0, 255)) ++crackWater;
    }
    EXPECT_EQ(phreatic, 1);
    EXPECT_EQ(crack, 1);
    EXPECT_EQ(crackWater, 0);
    d.Press(kNo);
    const RecordingSurface dry = d.Paint();
    // Without water the hatched area has to go, while other polygons may still be drawn.
    for (const DrawOp* op : dry.OfKind(DrawOp::POLYGON)) EXPECT_NE(op->brush.m_hatch, HS_DIAGCROSS);
    d.Press(IDCANCEL);
  });
}

// The water line at mid-height would run through "H = 8.00 m."; the label stands clear of it and
// of its own dimension line.
TEST_F(WaterDialogs, SimplifiedHeightLabelStandsClearOfTheWaterLine) {
  theApp.m_slopeHeight = 8.0;
  Run<CModifyWaterSimple>([](headless::Driver& d) {
    // Mid-height of the 8 m slope is 4. The other two levels lie 0.4 to either side, so that
    // moving the label clear of one level cannot put it on a line close by.
    for (const char* level : {"4", "3.6", "4.4"}) {
      SCOPED_TRACE(level);
      TypeRows(d, {{"-20", level}, {"10", level}});
      const RecordingSurface rec = d.Paint();
      const DrawOp* label = nullptr;
      for (const DrawOp* op : rec.OfKind(DrawOp::TEXT))
        if (op->text == CString("H = 8.00 m.")) label = op;
      ASSERT_NE(label, nullptr);
      int phreatic = 0;
      for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE)) {
        if (op->pen.m_width != 3 || op->pen.m_color != RGB(0, 0, 255)) continue;
        ++phreatic;
        // Tests 201 positions along each segment, both ends included, against the label's box
        // widened by one pixel on every side.
        for (size_t i = 1; i < op->pts.size(); ++i)
          for (int k = 0; k <= 200; ++k) {
            const CPoint a = op->pts[i - 1], b = op->pts[i];
            // Whole-number arithmetic: the product has to be formed before dividing by 200, since
            // k / 200 alone would be 0 up to the last step.
            const CPoint p(a.x + (b.x - a.x) * k / 200, a.y + (b.y - a.y) * k / 200);
            CRect box = label->bounds;
            box.InflateRect(1, 1);
            ASSERT_FALSE(box.PtInRect(p)) << "the water line runs through the label at " << p.x << ", " << p.y;
          }
      }
      // Makes sure that the loop met the water line; without one it would pass without testing
      // anything.
      EXPECT_EQ(phreatic, 1);
      EXPECT_EQ(picture_test::LinesThroughText(rec, "H = "), std::vector<std::string>{});
    }
    d.Press(IDCANCEL);
  });
}

// ---------------------------------------------------------------------------------------------
// Phreatic surface, general geometry: the common grid its OK rebuilds

TEST_F(WaterDialogs, GeneralOkRebuildsTheCommonGridWithThePhreaticAbscissas) {
  // gridX lists the abscissas expected after OK, phreaticY the water level at each of them, and
  // toe the zero-based index of the toe in that list.
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> rows;
    std::vector<double> gridX;
    std::vector<double> phreaticY;
    int toe;
  };
  // The surface is level beyond its first and last point, so -1 and 3 also hold at 0 and 40. In
  // the last case -4 and 5 both come in before the toe, which moves from index 1 to 3.
  const Case cases[] = {
      {"an abscissa of a boundary point adds none", {{"10", "-1"}, {"20", "3"}}, {0, 10, 20, 40}, {-1, -1, 3, 3}, 1},
      {"one 0.0001 m away adds one",
       {{"10.0001", "-1"}, {"20", "3"}},
       {0, 10, 10.0001, 20, 40},
       {-1, -1, -1, 3, 3},
       1},
      {"a single point is level everywhere", {{"25", "2"}}, {0, 10, 20, 25, 40}, {2, 2, 2, 2, 2}, 1},
      {"left of every boundary point, before the toe",
       {{"-4", "-1"}, {"5", "-1"}},
       {-4, 0, 5, 10, 20, 40},
       {-1, -1, -1, -1, -1, -1},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeGeneralGeometry();
    // Two stored piezometric lines through (0,-2) (10,-2) (20,2) (40,2) and 1 m below.
    for (int i = 0; i < 4; ++i) {
      // The lines are stored per grid point, without X values of their own. When OK inserts an
      // abscissa their values have to be worked out anew, or they would shift along the slope.
      const double y = i < 2 ? -2.0 : 2.0;
      theApp.m_piezoLineY[0][i] = y;
      theApp.m_piezoLineY[1][i] = y - 1.0;
    }
    Run<CModifyWaterQuick>([&](headless::Driver& d) {
      ClearTable(d);
      TypeRows(d, c.rows);
      d.Press(IDOK);
      EXPECT_TRUE(d.Ended());
    });
    const COmvikApp& a = theApp;
    EXPECT_EQ(a.m_waterOption, WATER_PHREATIC);
    EXPECT_EQ(a.m_phreaticDefined, 1);
    // The loop below indexes by the expected size, so a grid of another size has to stop the test
    // here.
    ASSERT_EQ(a.m_gridPointCount, static_cast<int>(c.gridX.size()));
    for (size_t k = 0; k < c.gridX.size(); ++k) {
      EXPECT_EQ(a.m_gridX[k], c.gridX[k]) << k;
      EXPECT_NEAR(a.m_gridPhreaticY[k], c.phreaticY[k], 1e-12) << k;
      // Every layer at every abscissa, level beyond its points; the lines keep their shape.
      const double x = c.gridX[k];
      // The ground again by formula: 0 up to the toe, rising 1:1 to 10 at x = 20, level after it.
      // At x = 5 this gives 0, at x = 25 it gives 10.
      const double ground = x <= 10 ? 0.0 : x >= 20 ? 10.0 : x - 10.0;
      EXPECT_NEAR(a.m_gridY[0][k], ground, 1e-9) << k;
      EXPECT_EQ(a.m_gridY[1][k], -5.0) << k;
      // Between 10 and 20 the line rises by 4 over 10, hence 0.4 per metre: at 10.0001 it is at
      // -1.99996.
      const double line = x <= 10 ? -2.0 : x >= 20 ? 2.0 : -2.0 + 0.4 * (x - 10.0);
      EXPECT_NEAR(a.m_piezoLineY[0][k], line, 1e-9) << k;
      EXPECT_NEAR(a.m_piezoLineY[1][k], line - 1.0, 1e-9) << k;
    }
    EXPECT_EQ(a.m_toeGridIndex, c.toe);
    // New grid abscissas are not added to a boundary's own points; the second boundary still has
    // its two.
    EXPECT_EQ(a.m_layerPointCount[1], 2);
    TearDown();
  }
}

TEST_F(WaterDialogs, GeneralOkRefusesPointsThatWouldTakeTheGridPastOneHundredAbscissas) {
  MakeGeneralGeometry();
  // 94 distinct boundary abscissas: ground 4 points, the second boundary 92 more.
  theApp.m_layerPointCount[1] = 92;
  // The abscissas run from 0.5 to 36.9 in steps of 0.4 and miss 0, 10, 20 and 40, so none falls
  // together with a ground point.
  for (int i = 0; i < 92; ++i) theApp.m_layerBoundaryX[1][i] = 0.5 + 0.4 * i, theApp.m_layerBoundaryY[1][i] = -5;
  BuildCommonGrid(theApp, CommonGridRule{2, false, true});
  // Four from the ground and 92 from the second boundary.
  ASSERT_EQ(theApp.m_gridPointCount, 96);
  const double lastX = theApp.m_gridX[95];
  Run<CModifyWaterQuick>([](headless::Driver& d) {
    ClearTable(d);
    // All five lie beyond the last abscissa, 40, so each adds one: 96 + 5 = 101, the number in the
    // message.
    TypeRows(d, {{"41", "0"}, {"42", "0"}, {"43", "0"}, {"44", "0"}, {"45", "0"}});
    ExpectNumbered("Error No.1304", "(Your input specifies 101 sets)");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    // The same open dialog goes on after the refusal, so the points typed are still there to be
    // corrected.
    Table(d).UserClickCell(0, 5);  // four points make exactly 100
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(theApp.m_gridPointCount, 100);
  // The new points come after the old ones, so index 95 still holds the former last abscissa and
  // 41 to 44 fill 96 to 99.
  EXPECT_EQ(theApp.m_gridX[95], lastX);
  EXPECT_EQ(theApp.m_gridX[99], 44.0);
  EXPECT_EQ(theApp.m_phreaticPointCount, 4);
}

TEST_F(WaterDialogs, GeneralDrawingShowsLayersFromTheirPointsAndTheTableSurface) {
  MakeGeneralGeometry();
  Run<CModifyWaterQuick>([](headless::Driver& d) {
    ClearTable(d);
    // Neither 5 nor 30 is a grid abscissa, so the drawn surface can only come from the table.
    TypeRows(d, {{"5", "-1"}, {"30", "4"}});
    const RecordingSurface rec = d.Paint();
    const auto polygons = rec.OfKind(DrawOp::POLYGON);
    ASSERT_EQ(polygons.size(), 3u);  // hatch, two layers
    EXPECT_EQ(polygons[0]->brush.m_hatch, HS_DIAGCROSS);
    EXPECT_EQ(polygons[0]->pen.m_color, RGB(0, 0, 255));
    EXPECT_EQ(polygons[0]->pts.size(), 6u);       // edge, two points, edge, corners
    EXPECT_EQ(polygons[1]->pts.size(), 4u + 5u);  // the ground's own four points
    // The grid has four abscissas, but this boundary is drawn from its own two points; the other
    // five points close the area.
    EXPECT_EQ(polygons[2]->pts.size(), 2u + 5u);  // the second boundary's two points
    EXPECT_FALSE(rec.Texts("Toe point").empty());  // the toe label, points shown or not
    int lines = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE))
      if (op->pen.m_width == 3) {
        ++lines;
        // The two typed points and the two edges of the drawing.
        EXPECT_EQ(op->pts.size(), 4u);
      }
    EXPECT_EQ(lines, 1);
    d.Press(IDCANCEL);
  });
}

// ---------------------------------------------------------------------------------------------
// Water choice, general geometry

TEST_F(WaterDialogs, WaterChoiceShowsTheControlsOfItsOptionAndOpensTheirDialogs) {
  MakeGeneralGeometry();
  theApp.m_waterOption = WATER_NONE;
  Run<CModifyWaterComplexInterm>([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Water Pressure - General Geometry"));
    EXPECT_FALSE(d.Visible(1035));
    EXPECT_FALSE(d.Visible(kLineCount));
    EXPECT_FALSE(d.Enabled(kModifyLines));
    // This inner OK stores the phreatic surface by itself, so the option remains WATER_PHREATIC
    // although the outer dialog is cancelled at the end.
    headless::Expect("CModifyWaterQuick", [](headless::Driver& q) { q.Press(IDOK); });
    d.Press(1136);
    EXPECT_TRUE(d.Visible(1035));
    EXPECT_TRUE(d.Visible(1138));
    EXPECT_FALSE(d.Visible(1139));
    headless::Expect("CModifyWaterQuick", [](headless::Driver& q) { q.Press(IDCANCEL); });
    // 1035 opens the phreatic dialog again once that option is chosen. Cancelling it this time
    // does not undo the option.
    d.Press(1035);
    d.Press(1137);
    EXPECT_TRUE(d.Visible(kLineCount));
    EXPECT_TRUE(d.Enabled(kModifyLines));
    d.Type(kLineCount, "3");
    headless::Expect("CModifyWaterComplexPiezo", [](headless::Driver& p) {
      // One X column and three lines: the count typed just before reaches the dialog without
      // having been stored in the project.
      EXPECT_EQ(GridOf(p, kPointGrid).ColCount(), 4);
      p.Press(IDCANCEL);
    });
    d.Press(kModifyLines);
    d.Help();
    d.Press(IDCANCEL);
  });
  // What the phreatic dialog stored with its own OK stays.
  EXPECT_EQ(theApp.m_waterOption, WATER_PHREATIC);
  // The typed 3 was dropped by Cancel.
  EXPECT_EQ(theApp.m_numPiezoLines, 2);
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Water_Complex_Interm.htm"));
}

TEST_F(WaterDialogs, WaterChoiceRefusesCrossingLinesAndCountsOutsideItsRange) {
  struct Case {
    const char* what;
    int option;  // radio to press
    const char* count;
    double raise;  // line 2 at grid point 3 raised above line 1 by this
    int line3;     // 1: line 3 crosses line 2 at point 2
    const char* label;
    const char* part;
  };
  const Case cases[] = {
      {"equal lines pass", 1137, "2", 1.0, 0, nullptr, nullptr},
      {"a millimetre above", 1137, "2", 1.001, 0, "Error No.1140", "Point #3 in piezometric line #2"},
      {"refused also without water", kNo, "3", 1.001, 0, "Error No.1140", "Point #3 in piezometric line #2"},
      {"line 3 beyond the count takes no part", 1137, "2", 1.0, 1, nullptr, nullptr},
      {"line 3 within the count", 1137, "3", 1.0, 1, "Error No.1140", "Point #2 in piezometric line #3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeGeneralGeometry();
    theApp.m_waterOption = WATER_PHREATIC;
    for (int i = 0; i < 100; ++i) {
      theApp.m_piezoLineY[0][i] = -1.0;
      theApp.m_piezoLineY[1][i] = -2.0;
      theApp.m_piezoLineY[2][i] = -3.0;
    }
    theApp.m_piezoLineY[1][2] = -2.0 + c.raise;
    if (c.line3) theApp.m_piezoLineY[2][1] = -1.5;
    int focus = 0;
    const INT_PTR result = Run<CModifyWaterComplexInterm>([&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label, c.part);
      d.Press(c.option);
      // The count is typed only for the piezometric option, as its field is hidden otherwise. In
      // the case without water the stored count of 2 is what the check uses.
      if (c.option == 1137) d.Type(kLineCount, c.count);
      d.Press(IDOK);
      if (!d.Ended()) {
        focus = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      // The focus goes to the line count whatever option was pressed, also when that is no water.
      EXPECT_EQ(focus, kLineCount);
      EXPECT_EQ(theApp.m_waterOption, WATER_PHREATIC);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(theApp.m_waterOption, WATER_PIEZOMETRIC);
      EXPECT_EQ(theApp.m_phreaticDefined, 1);
      // Accepted cases were typed with 2, so the stored count stays as it was.
      EXPECT_EQ(theApp.m_numPiezoLines, 2);
    }
    TearDown();
  }

  // A count outside 2 .. 20: the framework's prompt, then the focus on the lines button; nothing
  // stored and no lines dialog opened.
  for (const char* count : {"21", "1", "x"}) {
    SCOPED_TRACE(count);
    SetUp();
    MakeGeneralGeometry();
    Run<CModifyWaterComplexInterm>([count](headless::Driver& d) {
      d.Press(1137);
      d.Type(kLineCount, count);
      // The count is read anew at each press, so both the lines button and OK raise the prompt,
      // and each needs its own expectation.
      headless::ExpectMessageBox(IDOK, "Enter an integer");
      d.Press(kModifyLines);
      headless::ExpectMessageBox(IDOK, "Enter an integer");
      d.Press(IDOK);
      EXPECT_EQ(d.FocusId(), kModifyLines);
      EXPECT_FALSE(d.Ended());
      d.Press(IDCANCEL);
    });
    EXPECT_EQ(theApp.m_numPiezoLines, 2);
    TearDown();
  }
}

TEST_F(WaterDialogs, WaterChoiceTakesAStoredLineCountOutsideItsRangeIntoIt) {
  MakeGeneralGeometry();
  theApp.m_numPiezoLines = 0;  // as an old file may hold
  theApp.m_waterOption = WATER_NONE;
  EXPECT_EQ(Run<CModifyWaterComplexInterm>([](headless::Driver& d) {
              // The 0 is brought to the lower limit of 2 when the dialog opens, so the form can be
              // confirmed without a prompt.
              EXPECT_EQ(d.Text(kLineCount), CString("2"));
              d.Press(IDOK);
            }),
            IDOK);
  // The corrected count is stored although the option is no water.
  EXPECT_EQ(theApp.m_numPiezoLines, 2);
  EXPECT_EQ(theApp.m_phreaticDefined, 0);
}

// ---------------------------------------------------------------------------------------------
// Piezometric lines

class PiezometricLines : public WaterDialogs {
 protected:
  void SetUp() override {
    WaterDialogs::SetUp();
    MakeGeneralGeometry();
    for (int k = 0; k < 20; ++k) {
      // Line k + 1 has the head k + 1 and lies level at -(k + 1), so any value found later tells
      // which line it came from. All twenty lines are filled, as the dialog also stores those
      // beyond its count.
      theApp.m_piezoLineHead[k] = k + 1.0;
      for (int i = 0; i < 100; ++i) theApp.m_piezoLineY[k][i] = -1.0 - k;
    }
  }
  INT_PTR RunLines(int lines, headless::Script script) {
    // The dialog takes its number of lines from m_numLines, which has to be set before it opens;
    // the project's own count stays 2 here.
    return Run<CModifyWaterComplexPiezo>(std::move(script),
                                         [lines](CModifyWaterComplexPiezo& p) { p.m_numLines = lines; });
  }
};

TEST_F(PiezometricLines, TablesHoldOneRowPerGridPointAndAReadOnlyXColumn) {
  // Thirty-one grid points: more rows than the set-up's ten.
  theApp.m_layerPointCount[1] = 27;
  // The abscissas 0.5 to 26.5 miss the ground's four, which gives 27 + 4 = 31 grid points.
  for (int i = 0; i < 27; ++i) theApp.m_layerBoundaryX[1][i] = 0.5 + i, theApp.m_layerBoundaryY[1][i] = -5;
  BuildCommonGrid(theApp, CommonGridRule{2, false, true});
  ASSERT_EQ(theApp.m_gridPointCount, 31);
  RunLines(20, [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString(" Water Pressure -- Piezometric Lines"));
    EXPECT_EQ(d.Text(kCount), CString("31"));
    CFpspread1& points = GridOf(d, kPointGrid);
    EXPECT_EQ(points.RowCount(), 31);
    EXPECT_EQ(points.ColCount(), 21);
    EXPECT_EQ(GridOf(d, kHeadGrid).ColCount(), 20);
    EXPECT_FALSE(points.CanUserEdit(1, 31));
    EXPECT_TRUE(points.CanUserEdit(21, 31));
    EXPECT_EQ(points.CellText(1, 2), CString("0.5"));
    EXPECT_EQ(points.CellText(21, 1), CString("-20.0"));
    d.Press(IDCANCEL);
  });
  RunLines(2, [](headless::Driver& d) {
    EXPECT_EQ(GridOf(d, kPointGrid).ColCount(), 3);
    EXPECT_EQ(GridOf(d, kHeadGrid).ColCount(), 2);
    // With two lines the columns end at 3, so column 4 must not take input.
    EXPECT_FALSE(GridOf(d, kPointGrid).CanUserEdit(4, 1));
    d.Press(IDCANCEL);
  });
}

TEST_F(PiezometricLines, OkRefusesLinesThatCrossOrRiseAboveTheGround) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, const char*>> cells;  // column, row, text
    const char* unitWeight;
    const char* label;
    const char* part;
  };
  const Case cases[] = {
      {"equal lines and a line on the ground pass", {{2, 1, "0"}, {3, 1, "0"}, {3, 2, "-1.0"}}, "9.81", nullptr, nullptr},
      {"unit weights 5 and 15 pass", {}, "5", nullptr, nullptr},
      {"unit weight 4.99", {}, "4.99", "Error No.1142", nullptr},
      {"unit weight 15.01", {}, "15.01", "Error No.1142", nullptr},
      {"line 2 above line 1 at point 3", {{3, 3, "5"}}, "9.81", "Error No.1140", "Point #3 in piezometric line #2"},
      {"line 3 above line 2 names lines 3 and 2",
       {{4, 2, "-1.5"}},
       "9.81",
       "Error No.1140",
       "on piezometric line #2."},
      {"above the ground wins over an earlier crossing",
       {{3, 3, "5"}, {2, 4, "11"}, {3, 4, "-20"}},
       "9.81",
       "Error No.1144",
       "Point #4 of piezometric line #1 is above soil."},
      {"a cell without a number reads 0", {{2, 1, ""}}, "9.81", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const double before = theApp.m_piezoLineY[1][2];
    int focus = 0;
    const INT_PTR result = RunLines(3, [&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label, c.part);
      for (const auto& [col, row, text] : c.cells) ASSERT_TRUE(GridOf(d, kPointGrid).UserEditCell(col, row, text));
      d.Type(kUnitWeight, c.unitWeight);
      d.Press(IDOK);
      if (!d.Ended()) {
        focus = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    EXPECT_TRUE(Modified());
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      // A refused line also puts the focus on the unit weight, not on the table with the offending
      // cell.
      EXPECT_EQ(focus, kUnitWeight);
      EXPECT_EQ(theApp.m_piezoLineY[1][2], before);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    TearDown();
  }
}

TEST_F(PiezometricLines, OkStoresWhatWasLoadedAndTheLinesBeyondTheCount) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  // This value has no finite decimal form, and its cell is left alone, so the exact comparison
  // below fails if OK reads it back from the text.
  theApp.m_piezoLineY[0][1] = -1.0 / 3.0;
  theApp.m_piezoLineHead[0] = 10.0;
  RunLines(2, [](headless::Driver& d) {
    EXPECT_EQ(GridOf(d, kHeadGrid).CellText(1, 1), CString("32.8"));
    ASSERT_TRUE(GridOf(d, kHeadGrid).UserEditCell(2, 1, "6.5"));
    ASSERT_TRUE(GridOf(d, kPointGrid).UserEditCell(3, 4, "-9.0"));
    d.Press(IDOK);
  });
  // 10 m stays 10 m; typed values are taken in feet; untouched lines and heads as they were.
  EXPECT_EQ(theApp.m_piezoLineHead[0], 10.0);
  EXPECT_EQ(theApp.m_piezoLineY[0][1], -1.0 / 3.0);
  EXPECT_EQ(theApp.m_piezoLineHead[1], 6.5 / 3.28084);
  EXPECT_EQ(theApp.m_piezoLineY[1][3], -9.0 / 3.28084);
  EXPECT_EQ(theApp.m_piezoLineY[1][2], -2.0);
  EXPECT_EQ(theApp.m_piezoLineY[2][0], -3.0);
  EXPECT_EQ(theApp.m_piezoLineHead[19], 20.0);
  // Grid points beyond the count repeat the last point.
  EXPECT_EQ(theApp.m_piezoLineY[1][99], -9.0 / 3.28084);

  // DEFAULT: level lines 3, 4, ... display units below the lower of the first point and the toe
  // (both at 0 here), for all twenty lines.
  theApp.m_unitSystem = UNITS_SI;
  RunLines(2, [](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(GridOf(d, kPointGrid).CellText(2, 1), CString("-3.0"));
    EXPECT_EQ(GridOf(d, kHeadGrid).CellText(2, 1), CString("2.0"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_piezoLineY[19][50], -22.0);
  EXPECT_EQ(theApp.m_piezoLineHead[19], 20.0);
  EXPECT_EQ(theApp.m_waterUnitWeight, 9.81);
}

TEST_F(PiezometricLines, EnterInTheUnitWeightNeitherChecksNorCloses) {
  RunLines(2, [this](headless::Driver& d) {
    // 1 is below the lower limit of 5, so a check on Enter would show a message here.
    d.Type(kUnitWeight, "1");
    d.Enter();
    EXPECT_EQ(d.FocusId(), kUnitWeight);
    EXPECT_FALSE(d.Ended());
    EXPECT_TRUE(Modified());
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(load_test::HelpShown(), CString("Modify_Water_Complex_Geometry_Piezometric_Lines.htm"));
}

TEST_F(PiezometricLines, DrawingShowsTheWorkingLinesInTheirColoursAndThePoints) {
  theApp.m_waterOption = WATER_PHREATIC;  // the lines are drawn whatever the stored option
  theApp.m_phreaticDefined = 1;
  RunLines(3, [](headless::Driver& d) {
    ASSERT_TRUE(GridOf(d, kPointGrid).UserEditCell(2, 1, "-0.5"));
    const RecordingSurface rec = d.Paint();
    std::vector<const DrawOp*> coloured, dotted;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE)) {
      if (op->pen.m_width == 2) coloured.push_back(op);
      if (op->pen.m_style == PS_DOT) dotted.push_back(op);
    }
    // The lines below are taken by index, so their number has to be right first. Each line is
    // drawn twice, once coloured with width 2 and once dotted.
    ASSERT_EQ(coloured.size(), 3u);
    EXPECT_EQ(dotted.size(), 3u);
    EXPECT_EQ(coloured[0]->pen.m_color, RGB(0, 0, 255));
    EXPECT_EQ(coloured[1]->pen.m_color, RGB(0, 0, 200));
    EXPECT_EQ(coloured[2]->pen.m_color, RGB(0, 0, 150));
    // Four grid points and the two edges of the drawing.
    EXPECT_EQ(coloured[0]->pts.size(), 4u + 2u);
    // Index 0 is the left edge, so 1 and 2 are the first two grid points. Screen Y grows
    // downwards: the higher point has the smaller y.
    EXPECT_LT(coloured[0]->pts[1].y, coloured[0]->pts[2].y);  // the edited point lies higher
    // The hatched area belongs to the phreatic surface and has to stay away even though that is
    // the stored option.
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON)) EXPECT_NE(op->brush.m_hatch, HS_DIAGCROSS);
    // Points and the toe label shown at opening.
    EXPECT_FALSE(rec.Texts("Toe point").empty());
    EXPECT_FALSE(rec.Texts("4").empty());
    d.Press(IDCANCEL);
  });
}

}  // namespace
