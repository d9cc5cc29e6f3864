// The removal of facing between predefined points: the rule of a "Between" value when its field
// is left, the "and" values, the two checks of OK and what OK writes (point numbers minus 1),
// also when the facing dialog that opened it is then cancelled.
#include <gtest/gtest.h>

#include <vector>

#include "LoadDialogTestSupport.h"
#include "input/FacingElementExcept.h"
#include "input/FacingElements_UpDown.h"

namespace {

using load_test::ExpectNumbered;
using load_test::MessagesShown;

// The ids of the "Between" fields run on for rows 1 to 3, but row 9 does not follow from them:
// 1156 + 8 would be 1164, while its field is 1172. Add further rows by their own ids, not by
// counting up.
constexpr int kBetween1 = 1156, kAnd1 = 1159, kBetween2 = 1157, kAnd2 = 1160, kBetween3 = 1158;
constexpr int kBetween9 = 1172, kAnd9 = 1173;

class FacingRemovalTest : public load_test::OpenProject {
 protected:
  // The removal dialog for the facing from point 4 to point 10.
  // `messages` are the numbered boxes the script meets, each closed with RETURN.
  INT_PTR Run(headless::Script script, std::vector<const char*> messages = {}, int from = 4, int to = 10) {
    // The dialog script is queued first and then its message boxes, all before DoModal. The boxes
    // must therefore be listed in the order in which the whole script meets them.
    headless::Expect("CFacingElementExcept", std::move(script));
    for (const char* m : messages) ExpectNumbered(m);
    CFacingElementExcept dlg;
    dlg.m_facingFromPoint = from;
    dlg.m_facingToPoint = to;
    return dlg.DoModal();
  }
  // Copies the nine stored rows into a vector, so that one EXPECT_EQ compares them all and prints
  // them on failure.
  static std::vector<int> Stored(const int (&v)[9]) { return std::vector<int>(v, v + 9); }
};

// Types into a "Between" field and leaves it for its "and" field.
void TypeAndLeave(headless::Driver& d, int id, const char* text, int next) {
  d.Type(id, text);
  // Moving the focus is what starts the dialog's check; typing alone does not. After a refusal the
  // dialog takes the focus back, so it need not end up on the next field.
  d.Focus(next);
}

TEST_F(FacingRemovalTest, BetweenRuleRunsWhenTheFieldIsLeft) {
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kBetween1), CString("0"));
    EXPECT_FALSE(d.Enabled(kBetween2)) << "a row follows the row above it";
    // With the facing from 4 to 10 a row may start at points 5 to 8. Leaving the field with 5
    // proposes the next point, 6, as the end and opens the second row, but not the third.
    TypeAndLeave(d, kBetween1, "5", kAnd1);
    EXPECT_EQ(d.Text(kAnd1), CString("6"));
    EXPECT_TRUE(d.Enabled(kBetween2));
    EXPECT_TRUE(d.Enabled(kAnd2));
    EXPECT_FALSE(d.Enabled(kBetween3));
    TypeAndLeave(d, kBetween1, "4", kAnd1);  // the start point itself
    EXPECT_EQ(d.Text(kBetween1), CString("4")) << "the typed value stays to be corrected";
    EXPECT_EQ(d.FocusId(), kBetween1) << "in the field the message names";
    EXPECT_EQ(d.Text(kAnd1), CString("6"));
    // Refused because even a row of one segment would end at 10, the extreme point itself.
    TypeAndLeave(d, kBetween1, "9", kAnd1);
    EXPECT_EQ(d.Text(kBetween1), CString("9"));
    EXPECT_EQ(d.FocusId(), kBetween1);
    TypeAndLeave(d, kBetween1, "8", kAnd1);  // the largest a row may start at
    EXPECT_EQ(d.Text(kAnd1), CString("9"));
    d.Press(IDOK);
  }, {"Error No.1148", "Error No.1149"});
  // The fields show point numbers and the project stores them less 1, so 8 and 9 become 7 and 8.
  EXPECT_EQ(theApp.m_facingRemovalFrom[0], 7);
  EXPECT_EQ(theApp.m_facingRemovalTo[0], 8);
  EXPECT_TRUE(Modified());
}

TEST_F(FacingRemovalTest, TwoDigitNumbersCanBeTyped) {
  headless::Expect("CFacingElementExcept", [](headless::Driver& d) {
    d.Type(kBetween1, "1");  // a first digit alone, below the start point, is not checked
    d.Type(kBetween1, "12");
    d.Focus(kAnd1);
    EXPECT_EQ(d.Text(kAnd1), CString("13"));
    d.Press(IDOK);
  });
  CFacingElementExcept dlg;
  dlg.m_facingFromPoint = 4;
  // With the end at 20 the start 12 is within the limits. The lone "1" is replaced before the
  // field is left, so no check sees it.
  dlg.m_facingToPoint = 20;
  dlg.DoModal();
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(theApp.m_facingRemovalFrom[0], 11);
}

TEST_F(FacingRemovalTest, AndValuesAreCheckedWhenLeftAndAtOk) {
  // Four boxes are expected: one on leaving the field with 10, two around the first OK (leaving
  // the field again, then OK's own check), and one on leaving it with 5.
  Run([](headless::Driver& d) {
    TypeAndLeave(d, kBetween1, "5", kAnd1);
    TypeAndLeave(d, kAnd1, "9", kBetween2);  // a row may span several segments
    TypeAndLeave(d, kAnd1, "10", kBetween2);  // the end point itself
    EXPECT_EQ(d.Text(kAnd1), CString("10")) << "the value stays in the field";
    EXPECT_EQ(d.FocusId(), kAnd1) << "which keeps the focus";
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusId(), kAnd1);
    d.Type(kAnd1, "5");  // as its "Between" value: refused when left, accepted by OK
    d.Press(IDOK);
  }, {"Error No.1149", "Error No.1149", "Error No.1149", "Error No.1148"});
  EXPECT_EQ(theApp.m_facingRemovalFrom[0], 4);
  EXPECT_EQ(theApp.m_facingRemovalTo[0], 4);
}

TEST_F(FacingRemovalTest, APairTypedEndFirstKeepsItsEnd) {
  Run([](headless::Driver& d) {
    // The end is typed while the start is still 0, and no message appears for it. Then 5 keeps the
    // end 8, 8 forces it to 9 since a row needs an end above its start, and 6 keeps that 9. The
    // pair 6 and 9 is stored as 5 and 8.
    TypeAndLeave(d, kAnd1, "8", kBetween1);
    TypeAndLeave(d, kBetween1, "5", kAnd1);
    EXPECT_EQ(d.Text(kAnd1), CString("8")) << "an end that fits the start is the user's";
    TypeAndLeave(d, kBetween1, "8", kAnd1);
    EXPECT_EQ(d.Text(kAnd1), CString("9")) << "an end that no longer fits spans one segment";
    TypeAndLeave(d, kBetween1, "6", kAnd1);
    d.Press(IDOK);
  });
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(theApp.m_facingRemovalFrom[0], 5);
  EXPECT_EQ(theApp.m_facingRemovalTo[0], 8);
}

// Each refusal keeps its catalogue text and adds a line naming the row, the field and the points
// it may hold with this facing, or that the facing leaves none.
TEST_F(FacingRemovalTest, RefusalsNameTheRowAndThePointsAllowed) {
  struct Case {
    const char* what;
    int from, to;
    int field;  // typed, then left for the OK button
    const char* text;
    const char* label;
    const char* note;
  };
  // A start may lie from the first point plus 1 to the last minus 2, which gives 5 to 8 for a
  // facing from 4 to 10; an end may go up to the last minus 1, here 9. For a facing from 3 to 5
  // the range would run from 4 to 3 and is empty, hence the different note.
  const Case cases[] = {
      {"Between at the start point", 4, 10, kBetween1, "4", "Error No.1148",
       "Larger number required.\nPlease correct.\nRow (1), \"Between point #\": points 5 to 8, with the facing "
       "from point 4 to point 10."},
      {"Between past the last start", 4, 10, kBetween1, "9", "Error No.1149",
       "Smaller number required.\nPlease correct.\nRow (1), \"Between point #\": points 5 to 8"},
      {"two segments leave nothing between the extremes", 3, 5, kBetween1, "3", "Error No.1148",
       "Row (1): the facing from point 3 to point 5 leaves no segment between its extreme points."},
      {"and at the end point", 4, 10, kAnd1, "10", "Error No.1149",
       "Row (1), \"and point #\": points 6 to 9, with the facing from point 4 to point 10."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless::Expect("CFacingElementExcept", [&c](headless::Driver& d) {
      // The row first gets a valid start, so that the single message expected comes from the "and"
      // field.
      if (c.field == kAnd1) TypeAndLeave(d, kBetween1, "5", kAnd1);
      d.Type(c.field, c.text);
      // Focusing OK without pressing it runs the check on leaving the field but not the check of
      // OK itself.
      d.Focus(IDOK);
      d.Press(IDCANCEL);
    });
    ExpectNumbered(c.label, c.note);
    CFacingElementExcept dlg;
    dlg.m_facingFromPoint = c.from;
    dlg.m_facingToPoint = c.to;
    dlg.DoModal();
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(FacingRemovalTest, OkRefusesWhatTheRowsHoldInEveryRow) {
  struct Case {
    const char* what;
    std::vector<int> from, to;  // shown values of rows 1..9
    const char* label;
    int focus;
  };
  // These rows are set in the project and not typed, so no check on leaving a field has seen them
  // before OK. Row 9 is examined although rows 2 to 8 are empty.
  const Case cases[] = {
      {"an and value below its Between value, the last such row named",
       {5, 6, 0, 0, 0, 0, 0, 0, 0}, {6, 3, 0, 0, 0, 0, 0, 0, 0}, "Error No.1148", kAnd2},
      {"row 9 beyond the end point", {5, 0, 0, 0, 0, 0, 0, 0, 7}, {6, 0, 0, 0, 0, 0, 0, 0, 10}, "Error No.1149", kAnd9},
      {"stored segments beyond a new end point", {7, 0, 0, 0, 0, 0, 0, 0, 0}, {12, 0, 0, 0, 0, 0, 0, 0, 0},
       "Error No.1149", kAnd1},
      {"a Between value at the start point, set elsewhere", {4, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0, 0, 0, 0},
       "Error No.1148", kBetween1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 0; k < 9; ++k) {
      // An empty row is shown as 0 and therefore stored as -1.
      theApp.m_facingRemovalFrom[k] = c.from[k] - 1;
      theApp.m_facingRemovalTo[k] = c.to[k] - 1;
    }
    const std::vector<int> storedFrom = Stored(theApp.m_facingRemovalFrom);
    const CString label(c.label);
    headless::Expect("CFacingElementExcept", [&](headless::Driver& d) {
      // Opening the dialog does not correct stored numbers: the end 12 is shown although the
      // facing now stops at 10, and it is left to OK to refuse it.
      EXPECT_EQ(d.Text(kAnd1), CString::Formatted("%d", c.to[0])) << "shown as stored";
      d.Press(IDOK);
      EXPECT_FALSE(d.Ended());
      EXPECT_EQ(d.FocusId(), c.focus);
      d.Escape();  // leaves the focus where the message put it
    });
    ExpectNumbered(c.label);
    CFacingElementExcept dlg;
    dlg.m_facingFromPoint = 4;
    dlg.m_facingToPoint = 10;
    dlg.DoModal();
    EXPECT_EQ(Stored(theApp.m_facingRemovalFrom), storedFrom);
  }
}

TEST_F(FacingRemovalTest, ClearingARowKeepsTheNextOneAndDefaultStoresNothing) {
  Run([](headless::Driver& d) {
    TypeAndLeave(d, kBetween1, "5", kAnd1);
    TypeAndLeave(d, kBetween2, "7", kAnd2);
    TypeAndLeave(d, kBetween1, "0", kAnd1);
    EXPECT_EQ(d.Text(kAnd1), CString("0"));
    EXPECT_FALSE(d.Enabled(kBetween2));
    EXPECT_EQ(d.Text(kBetween2), CString("7")) << "disabled, not cleared";
    d.Press(IDOK);
  });
  // Row 2 is stored as 6 and 7 although row 1 above it is empty and its fields were disabled;
  // disabling a row does not drop its values.
  EXPECT_EQ(Stored(theApp.m_facingRemovalFrom), (std::vector<int>{-1, 6, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Stored(theApp.m_facingRemovalTo), (std::vector<int>{-1, 7, -1, -1, -1, -1, -1, -1, -1}));

  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kBetween2), CString("7"));
    // DEFAULT clears the disabled rows as well and leaves the first row open, so OK then stores -1
    // throughout.
    d.Press(1004);
    EXPECT_EQ(d.Text(kBetween2), CString("0"));
    EXPECT_TRUE(d.Enabled(kBetween1));
    EXPECT_FALSE(d.Enabled(kBetween9));
    d.Press(IDOK);
  });
  EXPECT_EQ(Stored(theApp.m_facingRemovalFrom), std::vector<int>(9, -1));
  EXPECT_EQ(Stored(theApp.m_facingRemovalTo), std::vector<int>(9, -1));
}

TEST_F(FacingRemovalTest, EnterWalksTheRowsAndCancelWritesNothing) {
  Run([](headless::Driver& d) {
    d.Focus(kBetween1).Enter();
    EXPECT_EQ(d.FocusId(), kAnd1);
    d.Enter();
    // Enter passes over disabled rows. While row 1 is empty the chain turns back after its "and"
    // field; once row 1 is filled it includes row 2 and turns back there, as row 3 is still
    // closed.
    EXPECT_EQ(d.FocusId(), kBetween1) << "row 2 is closed";
    TypeAndLeave(d, kBetween1, "5", kAnd1);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kBetween2);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kAnd2);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kBetween1);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(Stored(theApp.m_facingRemovalFrom), std::vector<int>(9, -1));
}

TEST_F(FacingRemovalTest, TheFacingDialogHandsItsPointsAndKeepsTheSegmentsWhenCancelled) {
  load_test::MakeGeneralGrid();
  headless::Expect("CFacingElements_UpDown", [](headless::Driver& d) {
    d.Type(1049, "2");
    d.Type(1050, "6");
    // Opens the removal dialog from within this script, with the numbers just typed and not yet
    // stored. The script for it is queued second, below.
    d.Press(1155);
    d.Press(IDCANCEL);
  });
  headless::Expect("CFacingElementExcept", [](headless::Driver& d) {
    auto& dlg = static_cast<CFacingElementExcept&>(d.Dialog());
    EXPECT_EQ(dlg.m_facingFromPoint, 2);
    EXPECT_EQ(dlg.m_facingToPoint, 6);
    d.Type(kBetween1, "3");
    d.Press(IDOK);
  });
  CFacingElements_UpDown facing;
  facing.DoModal();
  // The removal dialog wrote these on its own OK, so cancelling the facing dialog does not take
  // them back. Leaving the field with 3 supplied the end 4, and the pair is stored as 2 and 3.
  EXPECT_EQ(theApp.m_facingRemovalFrom[0], 2);
  EXPECT_EQ(theApp.m_facingRemovalTo[0], 3);
  EXPECT_TRUE(MessagesShown().empty());
}

}  // namespace
