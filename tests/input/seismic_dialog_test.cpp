// The seismic parameters dialog: its checks in order with their messages and focus, Warning 3009
// and how each way of closing it answers, the Kh and kv texts, DEFAULT, Enter and Cancel.
#include <gtest/gtest.h>

#include <vector>

#include "LoadDialogTestSupport.h"
#include "input/ModifySeismicity.h"

namespace {

using load_test::ExpectNumbered;
using load_test::ExpectWarning;
using load_test::MessagesShown;

// Some tests below write ids as plain numbers: 1117, 1118, 1125, 1114 and 1383 are the same
// controls as kKvDownText, kKvUpText, kKhText, kUpward and kPondingYes, so a changed id has to be
// changed in both places.
constexpr int kYes = 1127, kNo = 1128, kAo = 1126, kFactor = 1134, kKvDown = 1115, kKvUp = 1116;
constexpr int kKhText = 1125, kKvDownText = 1117, kKvUpText = 1118;
constexpr int kUpward = 1114, kPondingYes = 1383;

class SeismicDialogTest : public load_test::OpenProject {
 protected:
  // The script has to be queued before DoModal, which plays it while the dialog is open and
  // returns once the script has closed it. The dialog is built afresh here, so project values set
  // before Run are the ones it shows.
  INT_PTR Run(headless::Script script) {
    headless::Expect("CModifySeismicity", std::move(script));
    CModifySeismicity dlg;
    return dlg.DoModal();
  }
};

struct Entry {
  int id;
  const char* text;
};

TEST_F(SeismicDialogTest, ChecksRunInOrderWithTheirMessageAndFocus) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    const char* label;  // nullptr: OK stores and closes
    const char* part;
    int focus;
  };
  // The rows pin each limit from both sides: the factor may be 0 to 2.0 inclusive, the kv values 0
  // up to but not including 1.0. Rows with two wrong fields pin the order: the factor comes before
  // Ao, kv down before kv up.
  const Case cases[] = {
      {"factor 2.0 passes", {{kFactor, "2.0"}}, nullptr, nullptr, 0},
      {"factor 0 passes", {{kFactor, "0"}}, nullptr, nullptr, 0},
      {"factor 2.01", {{kFactor, "2.01"}}, "Error No.1161", "0.0 and 2.0", kFactor},
      {"factor negative", {{kFactor, "-0.1"}}, "Error No.1161", nullptr, kFactor},
      {"kv down 0.999 passes", {{kKvDown, "0.999"}, {kKvUp, "0.999"}}, nullptr, nullptr, 0},
      {"kv down negative", {{kKvDown, "-0.1"}}, "Error No.1163", "\"Kv\" should not be negative", kKvDown},
      {"kv down 1.0", {{kKvDown, "1.0"}}, "Error No.1164", "smaller than 1.0", kKvDown},
      {"kv up negative", {{kKvUp, "-0.01"}}, "Error No.1163", nullptr, kKvUp},
      {"kv up 1.0", {{kKvUp, "1"}}, "Error No.1164", nullptr, kKvUp},
      {"down before up", {{kKvUp, "-1"}, {kKvDown, "1"}}, "Error No.1164", nullptr, kKvDown},
      {"Ao negative, named Kh", {{kAo, "-0.1"}}, "Error No.1162", "\"Kh\" should not be negative", kAo},
      {"factor before Ao", {{kAo, "-1"}, {kFactor, "3"}}, "Error No.1161", nullptr, kFactor},
      {"Ao 0.5 passes without a warning", {{kAo, "0.5"}}, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A passing row stores its values, so without this reset the 2.0 or 0 typed earlier would
    // still be in the project when a refused row expects 0.5.
    theApp.ResetProjectData();
    theApp.m_seismicChoice = SEISMIC_YES;
    int focusAfter = -1;
    const INT_PTR result = Run([&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label, c.part);
      for (const Entry& e : c.entries) d.Type(e.id, e.text);
      d.Press(IDOK);
      // A refused OK leaves the dialog open; the focus is read first, then Cancel lets DoModal
      // return. If the dialog closed after all, focusAfter stays -1, which matches no control.
      if (!d.Ended()) {
        focusAfter = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
      EXPECT_EQ(theApp.m_khFactor, 0.5);  // nothing stored
      EXPECT_EQ(theApp.m_kvFactorDown, 0.0);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_TRUE(MessagesShown().empty());
    }
    // Passing rows expect an empty message list, and some follow a refused one ("kv down 0.999"
    // comes after "factor negative"), so the records have to be cleared after each row.
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(SeismicDialogTest, DisabledFieldsAreCheckedWhenGroundAccelerationIsOff) {
  // The bad kv comes from the project, not from typing, because its field is disabled with "No".
  // OK still runs the check on it and refuses.
  theApp.m_seismicChoice = SEISMIC_NO;
  theApp.m_kvFactorUp = -0.5;
  Run([](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kKvUp));
    EXPECT_FALSE(d.Enabled(kAo));
    ExpectNumbered("Error No.1163");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  // With "No" a large Ao is stored without a warning.
  headless::ClearRecords();
  theApp.m_kvFactorUp = 0.2;
  // 0.8 lies above the 0.5 that passes quietly with "Yes", so with "Yes" it would ask for
  // confirmation.
  theApp.m_groundAcceleration = 0.8;
  EXPECT_EQ(Run([](headless::Driver& d) { d.Press(IDOK); }), IDOK);
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(theApp.m_groundAcceleration, 0.8);
}

TEST_F(SeismicDialogTest, Warning3009StoresOnlyAfterContinue) {
  struct Case {
    const char* what;
    void (*answer)(headless::Driver&);
    bool stored;
  };
  const Case cases[] = {
      {"Continue", [](headless::Driver& w) { w.Press(IDOK); }, true},
      {"Return to Correct", [](headless::Driver& w) { w.Press(1059); }, false},
      {"Escape", [](headless::Driver& w) { w.Escape(); }, false},
      {"close box", [](headless::Driver& w) { w.Close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    theApp.m_seismicChoice = SEISMIC_YES;
    bool endedAfterWarning = false;
    Run([&](headless::Driver& d) {
      // The warning opens on top while OK is being pressed, so its script is queued inside the
      // outer one, before the press.
      headless::Expect("CPoliceWarning1", [&](headless::Driver& w) {
        EXPECT_EQ(w.Text(1039), CString("Warning No.3009"));
        c.answer(w);
      });
      d.Type(kAo, "0.51");
      d.Press(IDOK);
      // Taken right after OK: once Cancel has been pressed below, the dialog has ended in each
      // case and the answers could no longer be told apart.
      endedAfterWarning = d.Ended();
      if (!d.Ended()) {
        // Unlike an error, a declined warning leaves the focus on OK, not on the Ao field.
        EXPECT_EQ(d.FocusId(), IDOK);
        d.Press(IDCANCEL);
      }
    });
    EXPECT_EQ(endedAfterWarning, c.stored);
    EXPECT_EQ(theApp.m_groundAcceleration, c.stored ? 0.51 : 0.0);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(SeismicDialogTest, KhAndKvFollowTheFieldsAsTheyAreLeft) {
  theApp.m_seismicChoice = SEISMIC_YES;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kKhText), CString(" x Ao = 0.000"));
    d.Type(kAo, "0.2");
    d.Type(kFactor, "0.5");
    d.Type(kKvDown, "0.3");
    // Leaving the kv down field brings its text up to date. The texts build on one another: kh =
    // 0.5 x 0.2 = 0.100, then 0.3 x 0.100 = 0.030, while kv up is still 0.
    d.Focus(kKvUp);
    EXPECT_EQ(d.Text(kKhText), CString(" x Ao = 0.100"));
    EXPECT_EQ(d.Text(kKvDownText), CString("x  kh = 0.030"));
    EXPECT_EQ(d.Text(kKvUpText), CString("x  kh = 0.000"));
    EXPECT_EQ(d.Text(1120), CString());
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_groundAcceleration, 0.0);  // Cancel stores nothing
  EXPECT_EQ(theApp.m_khFactor, 0.5);
}

TEST_F(SeismicDialogTest, YesAndNoSwitchTheSeismicControls) {
  Run([](headless::Driver& d) {
    const int dependent[] = {kAo, 1120, 1121, 1123, 1382, 1383, 1021, 1122, 1113,
                             1114, kKvDown, kKvUp, 1117, 1118, 1338, kFactor, 1125};
    for (int id : dependent) EXPECT_FALSE(d.Enabled(id)) << id;
    d.Press(kYes);
    for (int id : dependent) EXPECT_TRUE(d.Enabled(id)) << id;
    d.Type(kAo, "0.3");
    d.Press(kNo);
    EXPECT_FALSE(d.Enabled(kAo));
    EXPECT_EQ(d.Text(kAo), CString("0.3"));  // kept, only disabled
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_seismicChoice, SEISMIC_NO);
  // OK stores Ao even though "No" has disabled the field.
  EXPECT_EQ(theApp.m_groundAcceleration, 0.3);
}

TEST_F(SeismicDialogTest, DefaultTurnsSeismicOffAndKeepsThePondingChoice) {
  // The seismic values start away from what DEFAULT gives, so a skipped field would show. The Kh
  // text stands for 1.5 x 0.3 = 0.450 before the press, and the button itself has to redo it, as
  // no field is left in between.
  theApp.m_seismicChoice = SEISMIC_YES;
  theApp.m_groundAcceleration = 0.3;
  theApp.m_khFactor = 1.5;
  theApp.m_kvDirection = KV_UP;
  theApp.m_kvFactorDown = 0.2;
  theApp.m_kvFactorUp = 0.4;
  theApp.m_seismicOnPondingWater = 1;
  Run([](headless::Driver& d) {
    d.Press(1004);
    EXPECT_EQ(d.Checked(kNo), 1);
    EXPECT_EQ(d.Text(kAo), CString("0"));
    EXPECT_EQ(d.Text(kFactor), CString("0.5"));
    EXPECT_EQ(d.Text(kKvDown), CString("0"));
    EXPECT_EQ(d.Text(kKvUp), CString("0"));
    EXPECT_EQ(d.Checked(1113), 1);
    EXPECT_EQ(d.Checked(kPondingYes), 1);
    EXPECT_EQ(d.Text(kKhText), CString(" x Ao = 0.000"));
    EXPECT_FALSE(d.Enabled(kAo));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_seismicChoice, SEISMIC_NO);
  EXPECT_EQ(theApp.m_khFactor, 0.5);
  EXPECT_EQ(theApp.m_kvDirection, KV_DOWN);
  EXPECT_EQ(theApp.m_seismicOnPondingWater, 1);
}

TEST_F(SeismicDialogTest, OkStoresEveryValueAndMarksTheProjectModified) {
  Run([](headless::Driver& d) {
    d.Press(kYes);
    // 0.4 stays below the warning limit, and the four typed numbers differ, so two swapped fields
    // would show.
    d.Type(kAo, "0.4");
    d.Type(kFactor, "0.75");
    d.Press(kUpward);
    d.Type(kKvDown, "0.1");
    d.Type(kKvUp, "0.25");
    d.Press(kPondingYes);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_seismicChoice, SEISMIC_YES);
  EXPECT_EQ(theApp.m_groundAcceleration, 0.4);
  EXPECT_EQ(theApp.m_khFactor, 0.75);
  EXPECT_EQ(theApp.m_kvDirection, KV_UP);
  EXPECT_EQ(theApp.m_kvFactorDown, 0.1);
  EXPECT_EQ(theApp.m_kvFactorUp, 0.25);
  EXPECT_EQ(theApp.m_seismicOnPondingWater, 1);
  EXPECT_TRUE(Modified());
}

TEST_F(SeismicDialogTest, EnterMovesBetweenYesAndAoAndChecksOnlyOnTheOkButton) {
  theApp.m_seismicChoice = SEISMIC_YES;
  Run([&](headless::Driver& d) {
    d.Type(kFactor, "5");  // would fail the first check
    d.Focus(kYes);
    // Enter reaches the dialog as the OK command, and the control with the focus decides: Yes and
    // Ao pass the focus to each other, the kv down field keeps it, and the checks run only with
    // the focus on the OK button.
    d.Enter();
    EXPECT_EQ(d.FocusId(), kAo);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kYes);
    d.Focus(kKvDown);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kKvDown);
    EXPECT_FALSE(d.Ended());
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_TRUE(Modified());  // every OK command marks the project
    ExpectNumbered("Error No.1161");
    d.Focus(IDOK);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
}

TEST_F(SeismicDialogTest, AFieldWithoutANumberIsReportedAndNothingIsStored) {
  theApp.m_seismicChoice = SEISMIC_YES;
  Run([](headless::Driver& d) {
    d.Type(kFactor, "abc");
    headless::ExpectMessageBox(IDOK, "Enter a number.");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusId(), kFactor);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_seismicChoice, SEISMIC_YES);
  EXPECT_EQ(theApp.m_khFactor, 0.5);
}

TEST_F(SeismicDialogTest, CaptionTextModeAndHelp) {
  theApp.m_isGermanText = 1;
  theApp.m_hideDialogIdLabel = 1;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Seismic Parameters(G)"));
    EXPECT_FALSE(d.Visible(1154));
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(load_test::HelpShown(), CString("IDD_MODIFY_SEISMICITY.htm"));
}

}  // namespace
