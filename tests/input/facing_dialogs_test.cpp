// The two facing dialogs: their checks in order with their messages and focus, the Enter chain,
// TRUNCATE and DEFAULT, what OK writes (untouched values exactly, in either unit system) and
// what Cancel leaves; the extent of the Top-Down facing with its segment tables and its checks.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Archive.h"
#include "LoadDialogTestSupport.h"
#include "app/FacingExtent.h"
#include "app/ProjectFile.h"
#include "input/FacingElements_Simple.h"
#include "input/FacingElements_UpDown.h"

namespace {

using load_test::ExpectNumbered;
using load_test::MessagesShown;

constexpr int kWeight = 1023, kDepth = 1024, kHeight = 1028;
// Each group runs cohesion, friction angle, then the safety factor on each, so index 2 is the Fs
// of index 0 and index 3 the Fs of index 1. kBB and kBF keep the same order, which lets the cases
// below treat both groups alike.
constexpr int kBB[4] = {1045, 1046, 1047, 1048};
constexpr int kBF[4] = {1053, 1054, 1055, 1056};
constexpr int kFrom = 1049, kTo = 1050, kShowPoints = 1107, kRemoval = 1155;

// Writes the project held in theApp through the project file writer into memory and returns the
// raw bytes. Comparing two results shows a change in whatever the writer stores without listing
// the members; a member the writer leaves out would go unnoticed.
std::vector<BYTE> ProjectBytes() {
  CMemFile mem;
  CArchive ar(&mem, CArchive::store);
  WriteProjectFile(ar, theApp);
  // CArchive buffers what it writes, so it has to be closed before the memory file is read;
  // without this the end of the project could be missing from the bytes.
  ar.Close();
  return mem.Data();
}

// Runs the dialog with `script`; `nested` queues what the script opens (message boxes, notes).
template <class Dialog>
INT_PTR RunFacing(headless::Script script, const std::function<void()>& nested = [] {}) {
  // The dialog's resource number selects the class name that the script is queued under. Every
  // template argument whose IDD is not 788 is taken for CFacingElements_UpDown, so a third dialog
  // type would need its own branch here.
  headless::Expect(Dialog::IDD == 788 ? "CFacingElements_Simple" : "CFacingElements_UpDown", std::move(script));
  // Queued after the dialog's own script and before DoModal, because the boxes and notes open from
  // inside the running dialog and have to be expected by then.
  nested();
  Dialog dlg;
  return dlg.DoModal();
}

using FacingDialogTest = load_test::OpenProject;

struct Entry {
  int id;
  const char* text;
};

// One row of the value checks: the project is prepared, the entries are typed in their order and
// OK is pressed once. The label decides which half of the expectations applies; the focus is not
// looked at when the label is null.
struct CheckCase {
  const char* what;
  int units;
  std::function<void()> prepare;
  std::vector<Entry> entries;
  const char* label;  // nullptr: accepted and written
  int focus;
};

// RunValueChecks calls prepare for every case without testing it, and calling an empty
// std::function throws, so cases without preparation pass this function.
void Nothing() {}

// The cases serve both dialogs. The weight limit is bracketed from both sides in each unit system:
// with the factor 6.365627 used further down, 0.58 lb/ft3 is about 0.0911 kN/m3 and passes, while
// 0.57 is about 0.0895 and is refused, just as 0.09 is in SI. For a bad cohesion or angle the
// expected focus is the safety factor field of that value, not the field that was typed into.
const std::vector<CheckCase>& ValueChecks() {
  static const std::vector<CheckCase> cases = {
      {"0.095 kN/m3 accepted", UNITS_SI, Nothing, {{kWeight, "0.095"}}, nullptr, 0},
      {"0.09 kN/m3 refused", UNITS_SI, Nothing, {{kWeight, "0.09"}}, "Error No.1153", kWeight},
      {"0.58 lb/ft3 accepted", UNITS_ENGLISH, Nothing, {{kWeight, "0.58"}}, nullptr, 0},
      {"0.57 lb/ft3 refused", UNITS_ENGLISH, Nothing, {{kWeight, "0.57"}}, "Error No.1153", kWeight},
      {"no depth", UNITS_SI, Nothing, {{kDepth, "0"}}, "Error No.1123", kDepth},
      {"no height, hidden with panels: focus on Wu", UNITS_SI,
       [] {
         // Panels hide the height field, so the refusal cannot put the focus there; the depth
         // field is expected to receive it instead.
         theApp.m_facingType = FACING_PANELS;
         theApp.m_facingUnitHeight = 0.0;
       },
       {},
       "Error No.1125",
       kDepth},
      {"negative Cb-b", UNITS_SI, Nothing, {{kBB[0], "-0.1"}}, "Error No.1128", kBB[2]},
      {"negative Cb-f", UNITS_SI, Nothing, {{kBF[0], "-1"}}, "Error No.1128", kBF[2]},
      {"δb-b above 90", UNITS_SI, Nothing, {{kBB[1], "90.5"}}, "Error No.1129", kBB[3]},
      {"negative δb-f", UNITS_SI, Nothing, {{kBF[1], "-1"}}, "Error No.1129", kBF[3]},
      {"Fs on Cb-b below 1", UNITS_SI, Nothing, {{kBB[2], "0.99"}}, "Error No.1127", kBB[2]},
      {"Fs on δb-b below 1", UNITS_SI, Nothing, {{kBB[3], "0.5"}}, "Error No.1127", kBB[3]},
      {"Fs on Cb-f below 1", UNITS_SI, Nothing, {{kBF[2], "0"}}, "Error No.1127", kBF[2]},
      {"Fs on δb-f below 1", UNITS_SI, Nothing, {{kBF[3], "0.9"}}, "Error No.1127", kBF[3]},
      {"angles 0 and 90, Fs 1.0 accepted", UNITS_SI, Nothing,
       {{kBB[1], "0"}, {kBF[1], "90"}, {kBB[2], "1.0"}, {kBF[3], "1"}}, nullptr, 0},
      {"only the first failing check", UNITS_SI, Nothing, {{kBF[3], "0.5"}, {kDepth, "0"}}, "Error No.1123", kDepth},
  };
  return cases;
}

template <class Dialog>
void RunValueChecks(const std::vector<CheckCase>& cases) {
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted case writes its values into theApp, so each case starts again from reset project
    // data.
    theApp.ResetProjectData();
    load_test::MakeGeneralGrid();
    // Points 2 to 3 with one segment satisfy the extent checks that OK of the Top-Down dialog runs
    // after the value checks. Without a valid extent the accepted cases could not end with IDOK
    // there.
    SetFacingExtent(theApp, FacingExtent{2, 3, 1});
    theApp.m_unitSystem = c.units;
    c.prepare();
    // Taken after the units and the preparation are set, so that a difference found later can come
    // only from the dialog.
    const std::vector<BYTE> before = ProjectBytes();
    const CString label = c.label ? CString(c.label) : CString();
    const int focus = c.focus;
    const INT_PTR result = RunFacing<Dialog>([&](headless::Driver& d) {
      for (const Entry& e : c.entries) d.Type(e.id, e.text);
      d.Press(IDOK);
      // An accepted value has closed the dialog by now, so the script must not go on. After a
      // refusal the dialog is still open and is cancelled below, which is why the result is
      // IDCANCEL.
      if (label.IsEmpty()) return;
      EXPECT_FALSE(d.Ended());
      EXPECT_EQ(d.FocusId(), focus);
      d.Press(IDCANCEL);
    }, [&] {
      if (c.label) ExpectNumbered(c.label, c.units == UNITS_ENGLISH ? "lb/ft" : nullptr);
    });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(ProjectBytes(), before) << "nothing written after a refusal";
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    headless::ClearRecords();
  }
}

TEST_F(FacingDialogTest, SimplifiedChecksInOrderWithTheirFocus) {
  RunValueChecks<CFacingElements_Simple>(ValueChecks());
}

TEST_F(FacingDialogTest, TopDownChecksTheSameValuesFirst) {
  RunValueChecks<CFacingElements_UpDown>(ValueChecks());
}

TEST_F(FacingDialogTest, EnterMovesAlongTheFieldsAndNeitherChecksNorCloses) {
  struct Step {
    int from, to;
  };
  // Enter runs through weight, depth, height and the four fields of the first group, then goes
  // back to the depth and not to the weight. In the two fields of the second group tried here it
  // leaves the focus where it is.
  const std::vector<Step> simple = {{kWeight, kDepth}, {kDepth, kHeight}, {kHeight, kBB[0]}, {kBB[0], kBB[1]},
                                    {kBB[1], kBB[2]},  {kBB[2], kBB[3]},  {kBB[3], kDepth},  {kBF[0], kBF[0]},
                                    {kBF[3], kBF[3]}};
  theApp.m_facingType = FACING_PANELS;  // Enter in Wu still goes to the hidden Hu
  RunFacing<CFacingElements_Simple>([&](headless::Driver& d) {
    d.Type(kBB[2], "0.5");  // a failing value is not checked by Enter
    for (const Step& s : simple) {
      d.Focus(s.from).Enter();
      EXPECT_EQ(d.FocusId(), s.to) << s.from;
    }
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_TRUE(Modified()) << "OK or Enter marks the project modified";

  // In the Top-Down dialog the last field of the first group leads on to From and To, and To
  // closes the circle at the weight.
  const std::vector<Step> upDown = {{kBB[3], kFrom}, {kFrom, kTo}, {kTo, kWeight}, {kBF[1], kBF[1]}};
  RunFacing<CFacingElements_UpDown>([&](headless::Driver& d) {
    for (const Step& s : upDown) {
      d.Focus(s.from).Enter();
      EXPECT_EQ(d.FocusId(), s.to) << s.from;
    }
    d.Press(IDCANCEL);
  });
}

TEST_F(FacingDialogTest, UntouchedValuesComeBackExactlyAndCancelWritesNothing) {
  load_test::MakeGeneralGrid();
  theApp.m_unitSystem = UNITS_ENGLISH;
  // These values have no short form in feet or pounds: 0.31 m is 1.0170604 ft. Storing them back
  // from a shortened field text would change the bytes, which the exact comparison after OK would
  // show.
  theApp.m_facingUnitWeight = 19.7;
  theApp.m_facingUnitDepth = 0.31;
  theApp.m_facingUnitHeight = 0.203;
  theApp.m_facingAdhesionBB = 1.3;
  theApp.m_facingAdhesionBF = 2.7;
  const std::vector<BYTE> before = ProjectBytes();
  RunFacing<CFacingElements_Simple>([](headless::Driver& d) {
    EXPECT_EQ(d.Text(1041), CString("[lb/ft ³]"));
    EXPECT_EQ(d.Text(1051), CString("[lb/ft²]"));
    EXPECT_EQ(d.Text(1042), CString("[ft]"));
    d.Type(kWeight, "130");
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(ProjectBytes(), before);
  EXPECT_FALSE(Modified());

  RunFacing<CFacingElements_UpDown>([](headless::Driver& d) { d.Press(IDOK); });
  EXPECT_EQ(ProjectBytes(), before) << "OK without changes writes the same values back";
  EXPECT_TRUE(Modified());

  RunFacing<CFacingElements_Simple>([](headless::Driver& d) {
    d.Type(kDepth, "1.5");
    d.Type(kBB[0], "20.8846");
    d.Press(IDOK);
  });
  // Typed values are divided by the unit factor: 1.5 ft is stored as about 0.4572 m, and 20.8846
  // lb/ft² as 1.0. EXPECT_DOUBLE_EQ allows a few units in the last place for this, while the
  // untouched weight and height below must match exactly.
  EXPECT_DOUBLE_EQ(theApp.m_facingUnitDepth, 1.5 / 3.28084);
  EXPECT_DOUBLE_EQ(theApp.m_facingAdhesionBB, 20.8846 / 20.8846);
  EXPECT_EQ(theApp.m_facingUnitWeight, 19.7);
  EXPECT_EQ(theApp.m_facingUnitHeight, 0.203);
}

TEST_F(FacingDialogTest, TruncateAndDefaultChangeTheFieldsOnly) {
  theApp.m_facingUnitWeight = 20.12349;
  theApp.m_facingUnitDepth = 0.29951;
  theApp.m_facingType = FACING_PANELS;
  theApp.m_facingFrictionBB = 33.0;
  const std::vector<BYTE> before = ProjectBytes();
  RunFacing<CFacingElements_Simple>([](headless::Driver& d) {
    EXPECT_FALSE(d.Visible(kHeight));
    // The button rounds to three decimals: 20.12349 becomes 20.123, and 0.29951 becomes 0.3, where
    // cutting the digits off would have left 0.299.
    d.Press(1058);
    EXPECT_EQ(d.Text(kWeight), CString("20.123"));
    EXPECT_EQ(d.Text(kDepth), CString("0.3"));
    EXPECT_EQ(d.Text(kBB[1]), CString("33"));
    d.Press(1004);
    EXPECT_EQ(d.Text(kWeight), CString("20"));
    EXPECT_EQ(d.Text(kBB[1]), CString("20"));
    EXPECT_EQ(d.Text(kHeight), CString("0.2"));
    EXPECT_FALSE(d.Visible(kHeight)) << "DEFAULT leaves the height fields as they are";
    EXPECT_EQ(d.Checked(1025), 1);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(ProjectBytes(), before);
  // The English defaults are round numbers of their own and not converted SI ones: 20 kN/m3 would
  // be about 127.3 lb/ft3, but the field shows 127, which is stored as about 19.95 kN/m3.
  theApp.m_unitSystem = UNITS_ENGLISH;
  RunFacing<CFacingElements_Simple>([](headless::Driver& d) {
    d.Press(1004);
    EXPECT_EQ(d.Text(kWeight), CString("127"));
    EXPECT_EQ(d.Text(kDepth), CString("1"));
    EXPECT_EQ(d.Text(kHeight), CString("0.67"));
    d.Press(IDOK);
  });
  // The first run was cancelled, so the project still had panels when this one opened; the block
  // type stored here comes from DEFAULT followed by OK.
  EXPECT_EQ(theApp.m_facingType, FACING_BLOCKS);
  EXPECT_DOUBLE_EQ(theApp.m_facingUnitWeight, 127.0 / 6.365627);
}

TEST_F(FacingDialogTest, NotesAndHelp) {
  theApp.m_isGermanText = 1;
  RunFacing<CFacingElements_Simple>(
      [](headless::Driver& d) {
        EXPECT_EQ(d.Caption(), CString("Facing Elements – Simple Geometry(G)"));
        d.Press(1060);
        d.Press(1320);
        d.Help();
        d.Press(IDCANCEL);
      },
      [] {
        headless::ExpectPress("CNoteFs_Up_Down2", IDOK);
        headless::ExpectPress("CNoteFs_Up_Down3", IDOK);
      });
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("IDD_FACING_ELEMENTS_UP_DOWN.htm"));
}

TEST_F(FacingDialogTest, ReadOutInsideTheDrawingAreaOnly) {
  load_test::MakeGeneralGrid();
  RunFacing<CFacingElements_UpDown>([](headless::Driver& d) {
    d.Paint();
    d.MouseMove(10, 10);  // over the fields
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
    // Only the form of the read-out is checked, a number between "X = " and the unit, since its
    // value depends on the scale of the picture.
    d.MouseMove(600, 200);
    EXPECT_EQ(d.Text(1178).Left(4), CString("X = "));
    EXPECT_NE(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(d.Text(1178).Right(3), CString(" m."));
    theApp.m_frameUpperY = theApp.m_frameLowerY;  // a red frame without height has no scale
    d.Paint();
    d.MouseMove(600, 200);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    d.Press(IDCANCEL);
  });
}

// --- The extent of the Top-Down facing --------------------------------------------------------

class FacingExtentTest : public FacingDialogTest {
 protected:
  void SetUp() override {
    FacingDialogTest::SetUp();
    // Eight predefined points, the toe at grid index 3 (point 4).
    COmvikApp& a = theApp;
    load_test::MakeGeneralGrid();
    a.m_gridPointCount = 8;
    // The ground is flat up to x = 10, rises 1:1 to (16, 6) and is flat again; the next boundary
    // lies at -5 throughout. Grid indices start at 0 and the point numbers in the dialogs at 1, so
    // index 3 is point 4 at (10, 0).
    const double x[8] = {0, 5, 8, 10, 12, 14, 16, 30};
    const double y[8] = {0, 0, 0, 0, 2, 4, 6, 6};
    for (int i = 0; i < 8; ++i) {
      a.m_gridX[i] = x[i];
      a.m_gridY[0][i] = y[i];
      a.m_gridY[1][i] = -5;
    }
    a.m_toeGridIndex = 3;
  }
};

TEST_F(FacingExtentTest, SegmentTablesFollowTheNumbersAsTheyAreTyped) {
  headless::Expect("CFacingElements_UpDown", [](headless::Driver& d) {
    auto& dlg = static_cast<CFacingElements_UpDown&>(d.Dialog());
    EXPECT_EQ(d.Text(kFrom), CString("1"));
    EXPECT_EQ(d.Text(kTo), CString("2"));
    EXPECT_EQ(d.Checked(kShowPoints), 1);
    EXPECT_EQ(d.Text(kRemoval),
              CString("Click to remove facing along segments between the extreme predefined points"));
    d.Type(kFrom, "4");
    d.Type(kTo, "7");
    // The count is To minus From, 7 - 4 = 3. The tables hold grid indices, so the segment from
    // point 4 to point 5 is stored as 3 and 4.
    EXPECT_EQ(dlg.m_segmentCount, 3);
    EXPECT_EQ((std::vector<int>(dlg.m_segmentStart, dlg.m_segmentStart + 3)), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ((std::vector<int>(dlg.m_segmentEnd, dlg.m_segmentEnd + 3)), (std::vector<int>{4, 5, 6}));
    // Numbers that lie off the surface copy or its tables touch nothing beyond them.
    d.Type(kTo, "100000");
    d.Type(kFrom, "-100000");
    // The count is still the plain difference, 100000 - (-100000) = 200000, and is not limited
    // while typing. The Paint that follows has to cope with such a count.
    EXPECT_EQ(dlg.m_segmentCount, 200000);
    d.Paint();
    d.Press(1004);  // DEFAULT: the toe point and the next one
    EXPECT_EQ(d.Text(kFrom), CString("4"));
    EXPECT_EQ(d.Text(kTo), CString("5"));
    EXPECT_EQ(dlg.m_segmentCount, 1);
    d.Press(IDCANCEL);
  });
  CFacingElements_UpDown dlg;
  // The script queued above runs inside this call. It ends with Cancel, so the extent read
  // afterwards must be that of the new project and not the typed or default numbers.
  dlg.DoModal();
  const FacingExtent e = GetFacingExtent(theApp);
  EXPECT_EQ(e.firstPoint, 1);  // the defaults of a new project
  EXPECT_EQ(e.lastPoint, 2);
  EXPECT_EQ(e.segmentCount, 1);
}

TEST_F(FacingExtentTest, ExtentChecksComeAfterTheValueChecks) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    const char* label;
    int focus;
    const char* text;
  };
  // With eight points the last number accepted for To is 8 + 5 = 13, so 14 is the first one
  // refused. Vertical segments are reported with the focus left on OK, as no single field is at
  // fault.
  const Case cases[] = {
      {"From below 1", {{kFrom, "0"}, {kTo, "3"}}, "Error No.1148", kFrom, nullptr},
      {"To beyond the last point plus five", {{kFrom, "4"}, {kTo, "14"}}, "Error No.1149", kTo, nullptr},
      {"more than 101 segments", {{kFrom, "1"}, {kTo, "103"}}, "Error No.1149", kTo, nullptr},
      {"points 5 and 6 at the same abscissa", {{kFrom, "4"}, {kTo, "7"}}, "Error No.1138", IDOK,
       "Facing between points 5 and 6 is not feasible.\nPlease correct."},
      {"a value check first", {{kFrom, "0"}, {kDepth, "0"}}, "Error No.1123", kDepth, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.m_gridX[5] = theApp.m_gridX[4];  // points 5 and 6 stand one above the other
    theApp.m_gridX[6] = theApp.m_gridX[4];  // and so do points 6 and 7: only the leftmost is named
    const std::vector<BYTE> before = ProjectBytes();
    RunFacing<CFacingElements_UpDown>(
        [&](headless::Driver& d) {
          for (const Entry& e : c.entries) d.Type(e.id, e.text);
          d.Press(IDOK);
          EXPECT_FALSE(d.Ended());
          EXPECT_EQ(d.FocusId(), c.focus);
          d.Press(IDCANCEL);
        },
        [&] { ExpectNumbered(c.label, c.text); });
    EXPECT_EQ(ProjectBytes(), before);
  }
}

TEST_F(FacingExtentTest, OkWritesTheExtentByMeaning) {
  struct Case {
    const char* from;
    const char* to;
    FacingExtent stored;
  };
  // Up to five points beyond the last one pass the scan; To equal to From stores no segment.
  // A last point left of the first leaves no facing, and a project the file takes back.
  for (const Case& c : {Case{"4", "7", {4, 7, 3}}, Case{"7", "13", {7, 13, 6}}, Case{"5", "5", {5, 5, 0}},
                        Case{"5", "3", {5, 3, -2}}}) {
    // Each pass overwrites the extent stored by the one before. The second goes to point 13, the
    // highest accepted, and the last stores a negative count, 3 - 5 = -2.
    RunFacing<CFacingElements_UpDown>([&](headless::Driver& d) {
      d.Type(kFrom, c.from);
      d.Type(kTo, c.to);
      d.Press(IDOK);
      EXPECT_TRUE(d.Ended());
    });
    const FacingExtent e = GetFacingExtent(theApp);
    EXPECT_EQ(e.firstPoint, c.stored.firstPoint);
    EXPECT_EQ(e.lastPoint, c.stored.lastPoint);
    EXPECT_EQ(e.segmentCount, c.stored.segmentCount);
    // Items 285, 286 and 287 of the project file.
    EXPECT_EQ(theApp.m_facingToPoint, c.stored.firstPoint);
    // The member names do not tell what they hold: m_facingToPoint has the first point,
    // m_facingPointCount the last and m_facingFromPoint the number of segments. GetFacingExtent
    // gives them by meaning.
    EXPECT_EQ(theApp.m_facingPointCount, c.stored.lastPoint);
    EXPECT_EQ(theApp.m_facingFromPoint, c.stored.segmentCount);
    const std::vector<BYTE> saved = ProjectBytes();
    CMemFile mem(saved.data(), saved.size());
    CArchive ar(&mem, CArchive::load);
    // The bytes are read back and taken over into theApp, then written again; equal bytes show
    // that reading accepts and restores each extent, the negative count included.
    EXPECT_NO_THROW(ReadProjectFile(ar, theApp).TakeOver());
    EXPECT_EQ(ProjectBytes(), saved);
  }
}

TEST_F(FacingExtentTest, GroundElevationOnTheSurfaceCopy) {
  RunFacing<CFacingElements_UpDown>([](headless::Driver& d) {
    auto& dlg = static_cast<CFacingElements_UpDown&>(d.Dialog());
    // Half way between (10, 0) and (12, 2).
    EXPECT_DOUBLE_EQ(dlg.InterpolateGroundElevation(11.0), 1.0);
    EXPECT_DOUBLE_EQ(dlg.InterpolateGroundElevation(14.0), 4.0);  // on a grid abscissa
    EXPECT_DOUBLE_EQ(dlg.InterpolateGroundElevation(500.0), 6.0);
    EXPECT_DOUBLE_EQ(dlg.InterpolateGroundElevation(-3.0), 0.0);  // left of the first point
    // The dialog's copy of the surface goes on past the eight project points. Index 8 is the first
    // added one, at 30 + 1000 + 8 = 1038, and index 12 the fifth, which still has the last
    // boundary height of -5. These are the five points that To may reach beyond the surface.
    EXPECT_DOUBLE_EQ(dlg.m_surfaceX[8], 30.0 + 1000.0 + 8);
    EXPECT_DOUBLE_EQ(dlg.m_surfaceY[1][12], -5.0);
    d.Press(IDCANCEL);
  });
}

}  // namespace
