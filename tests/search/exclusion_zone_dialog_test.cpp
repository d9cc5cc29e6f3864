// The exclusion-zone dialogs: what they show when they open, the switch, the point table
// (typing, deleting by the row number, blank rows, DEFAULT, the copy buttons) and what OK,
// Enter, Cancel, Escape and the close box leave in the project.
#include <gtest/gtest.h>

#include <cmath>

#include "ExclusionZoneTestSupport.h"

namespace {

using namespace zone_test;

// The fixture adds nothing of its own. The tests store a zone in the project, run a dialog modally
// under a script, and then read the project back, so checks inside a script see the dialog's
// working copy and checks after the run see what was stored.
class ZoneDialogTest : public ZoneTest {};

TEST_F(ZoneDialogTest, EachDialogOpensWithItsCaptionTheTableAndItsCopyButton) {
  // The three points are given from the toe. They reappear in the table unchanged because the
  // units are metres and the toe is the drawing's origin here.
  SetZone(GlobalExclusionZone(theApp), 1, {{1, 1}, {3, 1}, {2, 3}});
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Exclusion Zone for Slip Surfaces -- Global Analysis"));
    EXPECT_EQ(d.Checked(kYes), 1);
    EXPECT_EQ(d.Text(kCount), CString("3"));
    EXPECT_EQ(Table(d).CellText(1, GRID_HEADER_ROW), CString("X[i]\n[m]"));
    EXPECT_EQ(Table(d).CellText(2, GRID_HEADER_ROW), CString("Y [i]\n[m]"));
    EXPECT_EQ(Table(d).RowCount(), 10);
    // One row more than the count is read: the row after the last point must look empty. An empty
    // row reads as a single space, the separator between two blank cells.
    EXPECT_EQ(Rows(d, 4), (std::vector<std::string>{"1.00 1.00", "3.00 1.00", "2.00 3.00", " "}));
    EXPECT_TRUE(d.Visible(kCopyFrom3P));
    EXPECT_TRUE(d.Visible(1154));
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("Exclusion_Zone.htm"));

  // These settings stay in force for the runs that follow in this test. The third one is why
  // control 1154, visible in the first run, is expected to be hidden in the next.
  theApp.m_isGermanText = 1;
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_hideDialogIdLabel = 1;
  Run<CExclusionZone2P>([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Exclusion Zone for Slip Surfaces -- 2 Part Wedge(G)"));
    EXPECT_EQ(Table(d).CellText(1, GRID_HEADER_ROW), CString("X [i]\n[ft]"));
    EXPECT_EQ(Table(d).CellText(2, GRID_HEADER_ROW), CString("Y [i]\n[ft]"));
    // The new project's zone: switched off, two points, and the zone controls hidden.
    EXPECT_EQ(d.Checked(kNo), 1);
    // The stored points (1, 1) and (2, 2) are shown in feet: 1 m is 3.28 ft and 2 m is 6.56 ft.
    // The table's contents can be read even while the control is hidden.
    EXPECT_EQ(Rows(d, 3), (std::vector<std::string>{"3.28 3.28", "6.56 6.56", " "}));
    for (int id : {kCount, kPointA, 1021, kTable, 1002, 1008}) EXPECT_FALSE(d.Visible(id)) << id;
    EXPECT_FALSE(d.Visible(1154));
    // The copy buttons are absent from this dialog, not just hidden, so the lookup itself gives
    // null.
    EXPECT_EQ(d.Dialog().GetDlgItem(kCopyFrom3P), nullptr);
    EXPECT_EQ(d.Dialog().GetDlgItem(kCopyFromGlobal), nullptr);
    d.Press(IDCANCEL);
  });
  // Only the German text mode is switched back; the units are still feet and the label is still
  // hidden.
  theApp.m_isGermanText = 0;
  Run<CExclusionZone3P>([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Exclusion Zone for Slip Surfaces -- 3 Part Wedge"));
    EXPECT_TRUE(d.Visible(kCopyFromGlobal));
    // The tool tips of the view buttons, German in German text mode; TRUNCATE has none.
    const std::pair<int, const char*> tips[] = {{1015, "Move drawing down"}, {1016, "Move drawing up"},
                                                {1014, "Move drawing right"}, {1013, "Move drawing left"},
                                                {1017, "Fit to screen"},      {1181, "Zoom out"},
                                                {1180, "Zoom In"}};
    for (const auto& [id, text] : tips) EXPECT_EQ(d.Dialog().FindControl(id)->tooltip, CString(text)) << id;
    EXPECT_TRUE(d.Dialog().FindControl(1058)->tooltip.IsEmpty());
    d.Press(IDCANCEL);
  });
  theApp.m_isGermanText = 1;
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    EXPECT_EQ(d.Dialog().FindControl(1180)->tooltip, CString("Zoom In(G)"));
    d.Press(IDCANCEL);
  });
}

// Each case opens a zone of six points, presses DEFAULT and cancels, so it checks the new table
// and also that the project never sees it.
TEST_F(ZoneDialogTest, DefaultIsASquareTwoMetresFromTheToeInDisplayUnits) {
  struct Case {
    const char* name;
    int units;
    bool general;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"SI", UNITS_SI, false, {"2.00 2.00", "4.00 2.00", "4.00 4.00", "2.00 4.00", " ", " "}},
      // 2 m and 4 m are 6.56168 and 13.12336 ft.
      {"English", UNITS_ENGLISH, false, {"6.56 6.56", "13.12 6.56", "13.12 13.12", "6.56 13.12", " ", " "}},
      // The toe of the general slope lies at (10, 2).
      {"general", UNITS_SI, true, {"12.00 4.00", "14.00 4.00", "14.00 6.00", "12.00 6.00", " ", " "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset has to come first: it clears the units and the geometry of the case before, and
    // would also wipe this case's settings if it came after them.
    theApp.ResetProjectData();
    theApp.m_unitSystem = c.units;
    if (c.general) domain_test::GeneralSlope(theApp);
    else theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    // Six points are more than the four of the square, so DEFAULT must also lower the count and
    // blank rows 5 and 6, not merely overwrite the first four.
    SetZone(GlobalExclusionZone(theApp), 0, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 3}, {1, 2}});
    const domain_test::ProjectSnapshot before = domain_test::ProjectSnapshot::Take();
    Run<CExclusionZoneGlobal>([&](headless::Driver& d) {
      EXPECT_EQ(d.Text(kCount), CString("6"));
      d.Press(kDefault);
      EXPECT_EQ(Rows(d, 6), c.rows);
      EXPECT_EQ(d.Text(kCount), CString("4"));
      EXPECT_EQ(Zone(d).m_pointCount, 4);
      EXPECT_EQ(d.Checked(kNo), 1);  // the switch stays
      // The slots after the square repeat its first point.
      EXPECT_EQ(Zone(d).m_pointX[9], Zone(d).m_pointX[0]);
      EXPECT_EQ(Zone(d).m_pointY[9], Zone(d).m_pointY[0]);
      d.Press(IDCANCEL);
    });
    EXPECT_TRUE(domain_test::ProjectSnapshot::Take() == before);
  }
}

TEST_F(ZoneDialogTest, TheRowNumberDeletesItsPointAndABlankRowIsThePointZeroZero) {
  SetZone(GlobalExclusionZone(theApp), 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    // Deleting row 3 closes the gap: (4, 4) and (5, 5) move up one row, the count falls from 5 to
    // 4, and the table keeps its ten rows.
    Table(d).UserClickCell(GRID_ROW_NUMBER_COL, 3);
    EXPECT_EQ(Rows(d, 5), (std::vector<std::string>{"1.00 1.00", "2.00 2.00", "4.00 4.00", "5.00 5.00", " "}));
    EXPECT_EQ(d.Text(kCount), CString("4"));
    EXPECT_EQ(Table(d).RowCount(), 10);
    d.Press(IDOK);
  });
  const ExclusionZoneBlock z = GlobalExclusionZone(theApp);
  EXPECT_EQ(z.count, 4);
  // One array serves for X and Y because the points lie on the diagonal. Slots 4 to 9 lie beyond
  // the count and must repeat the first point, hence the ones at the end.
  const double wantX[10] = {1, 2, 4, 5, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 10; ++i) {
    EXPECT_DOUBLE_EQ(z.x[i], wantX[i]) << i;
    EXPECT_DOUBLE_EQ(z.y[i], wantX[i]) << i;
  }

  // In the general geometry a blank row is the drawing's origin, left of and below the toe
  // (10, 2). Typed values keep every digit.
  domain_test::GeneralSlope(theApp);
  // The one point lies on the toe and is deleted at once, so the typing below starts from an empty
  // table.
  SetZone(TwoPartExclusionZone(theApp), 1, {{0, 0}});
  Run<CExclusionZone2P>([](headless::Driver& d) {
    Table(d).UserClickCell(GRID_ROW_NUMBER_COL, 1);
    EXPECT_EQ(d.Text(kCount), CString("0"));
    ASSERT_TRUE(Table(d).UserEditCell(1, 1, "11.123456789"));
    ASSERT_TRUE(Table(d).UserEditCell(2, 1, "3.5"));
    // Row 2 is skipped and row 3 gets no Y. The count still follows the last row in use and
    // becomes 3, so the missing values count as zeros of the drawing.
    ASSERT_TRUE(Table(d).UserEditCell(1, 3, "13"));
    EXPECT_EQ(d.Text(kCount), CString("3"));
    EXPECT_EQ(Table(d).DisplayText(1, 1), CString("11.12"));
    d.Press(IDOK);
  });
  const ExclusionZoneBlock t = TwoPartExclusionZone(theApp);
  EXPECT_EQ(t.count, 3);
  // The toe is subtracted on storing: X 11.123456789 less 10, and Y 3.5 less 2. The display text
  // 11.12 must not find its way into the stored value.
  EXPECT_DOUBLE_EQ(t.x[0], 11.123456789 - 10.0);
  EXPECT_DOUBLE_EQ(t.y[0], 1.5);
  // The blank row 2 is the drawing point (0, 0), which is (-10, -2) from the toe. Row 3, typed as
  // X 13 alone, becomes (3, -2) in the same way.
  EXPECT_DOUBLE_EQ(t.x[1], -10.0);
  EXPECT_DOUBLE_EQ(t.y[1], -2.0);
  EXPECT_DOUBLE_EQ(t.x[2], 3.0);
  EXPECT_DOUBLE_EQ(t.y[2], -2.0);
  EXPECT_DOUBLE_EQ(t.x[9], t.x[0]);

  // Deleting every row stores a zone of no points.
  Run<CExclusionZone2P>([](headless::Driver& d) {
    // Row 1 is clicked each time because the remaining points move up after a deletion; clicking
    // rows 1, 2, 3 in turn would miss points.
    for (int i = 0; i < 3; ++i) Table(d).UserClickCell(GRID_ROW_NUMBER_COL, 1);
    d.Press(IDOK);
  });
  EXPECT_EQ(TwoPartExclusionZone(theApp).count, 0);
}

TEST_F(ZoneDialogTest, NoKeepsThePointsForALaterYes) {
  SetZone(ThreePartExclusionZone(theApp), 1, {{1, 1}, {3, 1}, {2, 3}});
  Run<CExclusionZone3P>([](headless::Driver& d) {
    d.Press(kNo);
    EXPECT_FALSE(d.Visible(kTable));
    EXPECT_FALSE(d.Visible(kPointA));
    d.Press(IDOK);
  });
  ExclusionZoneBlock z = ThreePartExclusionZone(theApp);
  EXPECT_EQ(z.used, 0);
  // The switch and the points are stored separately: with No the count and the coordinates are
  // still written, and the next run relies on them.
  EXPECT_EQ(z.count, 3);
  EXPECT_DOUBLE_EQ(z.x[2], 2.0);
  Run<CExclusionZone3P>([](headless::Driver& d) {
    EXPECT_FALSE(d.Visible(kTable));
    d.Press(kYes);
    EXPECT_TRUE(d.Visible(kTable));
    EXPECT_EQ(Rows(d, 3), (std::vector<std::string>{"1.00 1.00", "3.00 1.00", "2.00 3.00"}));
    d.Press(IDOK);
  });
  EXPECT_EQ(ThreePartExclusionZone(theApp).used, 1);
}

TEST_F(ZoneDialogTest, OkStoresTheZoneFromTheToeAndTheViewOfItsGeometryKind) {
  domain_test::GeneralSlope(theApp);  // toe at (10, 2)
  theApp.m_unitSystem = UNITS_ENGLISH;
  // The views of the two geometry kinds start from different values, so a view written to the
  // wrong kind would show in the checks below.
  theApp.m_generalViewZoom = 1.0;
  theApp.m_generalViewShiftX = 0.0;
  theApp.m_simpleViewScale = 0.5;
  SetZone(GlobalExclusionZone(theApp), 0, {{0, 0}});
  // Zoom and move, then Cancel: the saved view stays.
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    d.Press(kZoomIn);
    d.Press(kMoveR);
    d.Press(IDCANCEL);
  });
  // Exact comparison is right here, since a cancelled dialog must not write these values at all.
  EXPECT_EQ(theApp.m_generalViewZoom, 1.0);
  EXPECT_EQ(theApp.m_generalViewShiftX, 0.0);

  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    d.Press(kYes);
    d.Press(kZoomIn);
    d.Press(kMoveR);
    // 49.2126 ft and 16.4042 ft are 15 m and 5 m of the drawing: 5 m and 3 m from the toe.
    ASSERT_TRUE(Table(d).UserEditCell(1, 1, "49.2126"));
    ASSERT_TRUE(Table(d).UserEditCell(2, 1, "16.4042"));
    d.Press(IDOK);
  });
  const ExclusionZoneBlock z = GlobalExclusionZone(theApp);
  EXPECT_EQ(z.used, 1);
  // The typed values replace the toe point already in row 1, so the count stays at 1.
  EXPECT_EQ(z.count, 1);
  // The tolerance allows for the typed feet being rounded to four decimals; 15 m is 49.21260 ft to
  // five.
  EXPECT_NEAR(z.x[0], 5.0, 1e-5);
  EXPECT_NEAR(z.y[0], 3.0, 1e-5);
  // One press of zoom in multiplies the zoom of 1.0 by 1.1, and one move to the right adds 5 to
  // the shift. The cancelled run before must have left no trace, or the factor would be 1.21 and
  // the shift 10.
  EXPECT_DOUBLE_EQ(theApp.m_generalViewZoom, 1.1);
  EXPECT_DOUBLE_EQ(theApp.m_generalViewShiftX, 5.0);
  EXPECT_EQ(theApp.m_simpleViewScale, 0.5);  // the other kind's view stays
  EXPECT_TRUE(m_doc->IsModified());

  // Fit, then OK: the view of the simplified kind becomes zoom 0.75 without shift.
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  // A shift other than zero is set so that the reset to zero by the fit button can be seen.
  theApp.m_simpleViewShiftX = 7.0;
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    d.Press(kFit);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_simpleViewScale, 0.75);
  EXPECT_EQ(theApp.m_simpleViewShiftX, 0.0);
  EXPECT_DOUBLE_EQ(theApp.m_generalViewZoom, 1.1);
}

TEST_F(ZoneDialogTest, EnterInAnotherControlOnlyMarksTheProjectModified) {
  Run<CExclusionZoneGlobal>([&](headless::Driver& d) {
    d.Press(kYes);
    d.Press(kDefault);
    d.Focus(kYes);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_TRUE(m_doc->IsModified());
    // The project still holds the new project's zone, switched off with two points, although the
    // dialog already shows Yes and the four points of DEFAULT. Enter has set the modified flag
    // without storing anything.
    EXPECT_EQ(GlobalExclusionZone(theApp).used, 0);
    EXPECT_EQ(GlobalExclusionZone(theApp).count, 2);
    d.Focus(kGridlines);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    // With the focus on OK, Enter acts as that button: the dialog ends and the zone checked after
    // the run is stored.
    d.Focus(IDOK);
    d.Enter();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(GlobalExclusionZone(theApp).used, 1);
  EXPECT_EQ(GlobalExclusionZone(theApp).count, 4);
}

TEST_F(ZoneDialogTest, CopyButtonsTakeTheOtherZoneButNotItsSwitch) {
  // The two zones differ in their count, 3 against 5, and in their switch, so a copy in the wrong
  // direction or a copied switch would be noticed.
  SetZone(ThreePartExclusionZone(theApp), 1, {{1, 1}, {3, 1}, {2, 3}});
  SetZone(GlobalExclusionZone(theApp), 0, {{5, 5}, {6, 5}, {6, 6}, {5, 6}, {4, 6}});
  const domain_test::ProjectSnapshot before = domain_test::ProjectSnapshot::Take();
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    d.Press(kCopyFrom3P);
    // The full table is compared because the zone being replaced is longer: rows 4 and 5 held
    // points before the copy and must be blank after it.
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"1.00 1.00", "3.00 1.00", "2.00 3.00", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(d.Text(kCount), CString("3"));
    EXPECT_EQ(d.Checked(kNo), 1);
    d.Press(IDCANCEL);
  });
  Run<CExclusionZone3P>([](headless::Driver& d) {
    d.Press(kCopyFromGlobal);
    EXPECT_EQ(d.Text(kCount), CString("5"));
    // Index 4 is the fifth row, the last point of the copied zone.
    EXPECT_EQ(Rows(d, 6)[4], "4.00 6.00");
    EXPECT_EQ(d.Checked(kYes), 1);
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(domain_test::ProjectSnapshot::Take() == before);
}

TEST_F(ZoneDialogTest, CancelEscapeAndTheCloseBoxLeaveTheProjectAsItWas) {
  // A count beyond the table (a damaged project) is cut in the dialog only.
  GlobalExclusionZone(theApp).count = 12;
  // The snapshot is taken after the count was set to 12, so an equal snapshot also proves that the
  // dialog did not write its shortened count of 10 back.
  const domain_test::ProjectSnapshot before = domain_test::ProjectSnapshot::Take();
  // The same edits of switch, points and view are made before each way out, and the project must
  // match the one snapshot after each of them.
  for (int way = 0; way < 3; ++way) {
    Run<CExclusionZoneGlobal>([way](headless::Driver& d) {
      EXPECT_EQ(d.Text(kCount), CString("10"));
      d.Press(kYes);
      d.Press(kDefault);
      d.Press(kZoomIn);
      if (way == 0) d.Press(IDCANCEL);
      else if (way == 1) d.Escape();
      else d.Close();
      EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(domain_test::ProjectSnapshot::Take() == before) << way;
    EXPECT_EQ(GlobalExclusionZone(theApp).count, 12);
  }
  // None of the three ways out may set the modified flag, unlike Enter in another control.
  EXPECT_FALSE(m_doc->IsModified());
}

}  // namespace
