// The search domain of the Top-Down method, driven headless: the switch to Comprehensive Bishop
// at opening (and back on Cancel), its checks with their messages and focus, the write-back, the
// clusters of entry points and the start abscissas they give the run.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "DomainTestSupport.h"
#include "search/GlobalComplexDomUpDown.h"
#include "app/FacingExtent.h"

namespace {

using domain_test::ExpectNumbered;
using domain_test::MessagesShown;
using domain_test::ProjectSnapshot;

// The first line holds the ids of the edit fields the scripts type into; the second holds those of
// the check box, buttons and radio buttons they press or look at.
constexpr int kX1 = 1188, kX2 = 1189, kNs = 1219, kFsPhi = 1050, kFsCoh = 1051, kSegments = 1081;
constexpr int kFacing = 1022, kModifyFacing = 1021, kRadioRange = 1347, kRadioOther = 1346, kDefault = 1004;

// Each test begins with a fresh project that holds the general slope, whose toe lies at x 10. The
// abscissas typed below are absolute, while the project stores them as distances from that toe.
class TopDownDomainTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    domain_test::GeneralSlope(theApp);
  }
  // The script is queued under the class name of the dialog before the dialog exists, because it
  // runs inside DoModal. The optional inner function is called in between, so it can only queue
  // further expectations, such as messages or the script of a nested dialog, and cannot touch the
  // dialog itself. The result is whatever button ended the dialog.
  INT_PTR Run(headless::Script script, const std::function<void()>& inner = {}) {
    headless::Expect("CGlobalComplexDomUpDown", std::move(script));
    if (inner) inner();
    CGlobalComplexDomUpDown dlg;
    return dlg.DoModal();
  }
};

TEST_F(TopDownDomainTest, AashtoAtOpeningBecomesComprehensiveWithRorZeroUntilCancel) {
  theApp.m_globalMethod = METHOD_AASHTO_FHWA_BISHOP;
  theApp.m_reinforcementForceOrientation = 1.0;
  // Taken after the method and the orientation are set, so the comparison after Cancel shows that
  // AASHTO and 1.0 are both back.
  const ProjectSnapshot before = ProjectSnapshot::Take();
  // The note comes while the dialog opens, before it shows.
  headless::Expect("CGlobalComplexDomUpDown", [](headless::Driver& d) {
    EXPECT_EQ(theApp.m_globalMethod, METHOD_COMPREHENSIVE_BISHOP);
    EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.0);
    EXPECT_FALSE(d.Visible(1101));  // no exclusion zone in the Top-Down method
    d.Press(IDCANCEL);
  });
  // Has to be queued before DoModal, since the note comes up during the opening and would
  // otherwise find nothing expecting it.
  ExpectNumbered("Error No.1165");
  CGlobalComplexDomUpDown dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(ProjectSnapshot::Take() == before);

  // Cancel restored AASHTO, so the second opening switches again and shows the same note again.
  // This time OK keeps the switch.
  headless::Expect("CGlobalComplexDomUpDown", [](headless::Driver& d) { d.Press(IDOK); });
  ExpectNumbered("Error No.1165");
  CGlobalComplexDomUpDown again;
  EXPECT_EQ(again.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_globalMethod, METHOD_COMPREHENSIVE_BISHOP);
  EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.0);
}

// One text to type into the control with this id.
struct Entry {
  int id;
  const char* text;
};

TEST_F(TopDownDomainTest, ChecksInOrderWithTheirMessagesAndFocus) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    const char* label;  // nullptr: OK closes
    // Id of the field that must hold the focus after a refusal; not looked at in the cases where
    // OK closes.
    int focus;
  };
  // Two cases carry a second wrong value to pin the order of the checks: X2 left of X1 is reported
  // before Fs-phi 0.5, and Fs-phi 0.99 before 9 segments. The others sit at the limits: safety
  // factors from 1.0, Ns from 1 to 50, segments from 10 to 200. X1 may equal X2 when there is one
  // point.
  const Case cases[] = {
      {"X1 equal to X2 with one point", {{kX1, "15"}, {kX2, "15"}, {kNs, "1"}}, nullptr, 0},
      {"X2 left of X1", {{kX1, "16"}, {kX2, "15"}, {kFsPhi, "0.5"}}, "Error No.1132", kX1},
      {"Fs-phi 1.0 passes", {{kFsPhi, "1.0"}}, nullptr, 0},
      {"Fs-phi 0.99 before the segments", {{kFsPhi, "0.99"}, {kSegments, "9"}}, "Error No.1135", kFsPhi},
      {"Fs-cohesion 0.99", {{kFsCoh, "0.99"}}, "Error No.1136", kFsCoh},
      {"Ns 51", {{kNs, "51"}}, "Error No.1139", kNs},
      {"Ns 0", {{kNs, "0"}}, "Error No.1139", kNs},
      {"Ns 50 passes", {{kNs, "50"}}, nullptr, 0},
      {"segments 9", {{kSegments, "9"}}, "Error No.1145", kSegments},
      {"segments 201", {{kSegments, "201"}}, "Error No.1145", kSegments},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted case stores its values in the global project, so each case has to start from the
    // slope again.
    theApp.ResetProjectData();
    domain_test::GeneralSlope(theApp);
    // Keeps -1 when OK closes the dialog, as no field has the focus to be read then.
    int focusAfter = -1;
    // True just for the two Ns cases, whose message comes twice: once when Type moves on from the
    // field or OK takes the focus, and once from the check made by OK.
    const bool lostFocusNote = c.label && CString(c.label) == CString("Error No.1139");
    const INT_PTR result = Run(
        [&](headless::Driver& d) {
          for (const Entry& e : c.entries) d.Type(e.id, e.text);
          d.Press(IDOK);
          // A refused OK leaves the dialog open. The script then has to close it itself, which is
          // why the refused cases expect IDCANCEL.
          if (!d.Ended()) {
            focusAfter = d.FocusId();
            d.Escape();  // leaves the focus where it is
          }
        },
        [&] {
          // A count outside 1..50 is already reported when its field loses the focus.
          if (lostFocusNote) ExpectNumbered(c.label);
          if (c.label) ExpectNumbered(c.label);
        });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
      // 201 points belong to the default of 200 segments. Seeing it unchanged shows that neither
      // the typed 9 nor the typed 201 reached the project.
      EXPECT_EQ(theApp.m_topDownPointsPerLayer, 201);
    } else {
      EXPECT_EQ(result, IDOK);
    }
    // Reset returns the number of queued expectations that were not used, so a message that failed
    // to appear is caught here, in its own case, and does not spill over into the next one.
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(TopDownDomainTest, SegmentsTenAndTwoHundredAreStoredAsPointsPerLayer) {
  // A layer of n segments has n + 1 points, so 10 is stored as 11 and 200 as 201. These are the
  // two ends of the accepted range.
  for (auto [typed, stored] : {std::pair{"10", 11}, std::pair{"200", 201}}) {
    Run([&](headless::Driver& d) {
      d.Type(kSegments, typed);
      d.Press(IDOK);
    });
    EXPECT_EQ(theApp.m_topDownPointsPerLayer, stored);
  }
}

TEST_F(TopDownDomainTest, FacingStartingLeftOfTheToeIsRefused) {
  // The facing starts at grid point 1, one point left of the toe, which is what the check on OK
  // refuses.
  SetFacingExtent(theApp, FacingExtent{1, 2, 1});  // the toe is grid point 2
  Run(
      [](headless::Driver& d) {
        EXPECT_FALSE(d.Visible(kModifyFacing));
        // The button for modifying the facing is visible only while the box is ticked, so it
        // follows each press of the box.
        d.Press(kFacing);
        EXPECT_TRUE(d.Visible(kModifyFacing));
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Press(kFacing);  // facing off: no check
        EXPECT_FALSE(d.Visible(kModifyFacing));
        // With the facing off, the same extent no longer matters and OK closes. Just one message
        // is queued for the two presses of OK.
        d.Press(IDOK);
      },
      [] { ExpectNumbered("Error No.1158"); });
  EXPECT_EQ(theApp.m_facingOn, 0);
}

// Unlike the range checks, this message does not stop OK: the run must still end with IDOK, and
// the factor keeps its 1.2.
TEST_F(TopDownDomainTest, ReductionFactorsOfTheSoilGiveANoteAndOkGoesOn) {
  theApp.m_rfCohesion = 1.2;
  EXPECT_EQ(Run([](headless::Driver& d) { d.Press(IDOK); }, [] { ExpectNumbered("Error No.1137"); }), IDOK);
  EXPECT_EQ(theApp.m_rfCohesion, 1.2);  // not changed here
}

TEST_F(TopDownDomainTest, OkStoresTheDomainFromTheToe) {
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Search Domain for  ROTATIONAL ANALYSIS – Top-Down Method"));
    EXPECT_EQ(d.Text(kX1), CString("17"));  // 7 m from the toe at x 10
    d.Type(kX1, "15");
    d.Type(kX2, "18");
    d.Type(kNs, "12");
    d.Type(kFsPhi, "1.3");
    d.Type(kFsCoh, "1.4");
    d.Type(kSegments, "50");
    d.Press(IDOK);
  });
  const COmvikApp& a = theApp;
  // Offsets from the toe at x 10: the typed 15 becomes 5 and the typed 18 becomes 8.
  EXPECT_DOUBLE_EQ(a.m_circleStartFrom, 5.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartTo, 8.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartFromElevation, 5.0);
  EXPECT_DOUBLE_EQ(a.m_circleStartToElevation, 8.0);
  EXPECT_EQ(a.m_numStartPoints, 12);
  EXPECT_DOUBLE_EQ(a.m_tdFsPhi, 1.3);
  EXPECT_DOUBLE_EQ(a.m_tdFsCohesion, 1.4);
  // 50 segments typed, stored as 51 points.
  EXPECT_EQ(a.m_topDownPointsPerLayer, 51);
  EXPECT_EQ(a.m_topDownStartMode, START_RANGE_X1_X2);
  EXPECT_DOUBLE_EQ(a.m_thetaExitLoopStart, 51.0);
}

// Ticking Facing Elements and placing X1 with the mouse write the fields back from the members:
// what was typed into the others before stays, and OK stores it.
TEST_F(TopDownDomainTest, ValuesTypedBeforeACheckBoxOrAPickStay) {
  Run([](headless::Driver& d) {
    d.Type(kFsPhi, "1.3");
    d.Type(kFsCoh, "1.4");
    d.Type(kSegments, "50");
    // Ticking the box rewrites the fields from the members. The three typed values survive only if
    // they were read into the members first.
    d.Press(kFacing);
    EXPECT_EQ(d.Text(kFsPhi), CString("1.3"));
    EXPECT_EQ(d.Text(kFsCoh), CString("1.4"));
    // Typed after the first rewrite, so the second press of the box and the pick below each get a
    // new value to preserve.
    d.Type(kNs, "12");
    d.Press(kFacing);
    d.Press(1192);  // pick X1 in the picture
    // The click is placed relative to the client area, halfway across and a third of the way down,
    // so it does not depend on a fixed window size.
    const CSize size = headless::ClientSizeOf(d.Dialog());
    d.Mouse(CDialog::MOUSE_LUP, size.cx / 2, size.cy / 3);
    // X1 opens at 17, so any other text shows that the click was taken. Without this check the
    // lines below would pass even if no pick had happened.
    EXPECT_NE(d.Text(kX1), CString("17")) << "the pick placed nothing";
    EXPECT_EQ(d.Text(kFsPhi), CString("1.3"));
    EXPECT_EQ(d.Text(kNs), CString("12"));
    d.Press(IDOK);
  });
  EXPECT_DOUBLE_EQ(theApp.m_tdFsPhi, 1.3);
  EXPECT_DOUBLE_EQ(theApp.m_tdFsCohesion, 1.4);
  EXPECT_EQ(theApp.m_topDownPointsPerLayer, 51);
  EXPECT_EQ(theApp.m_numStartPoints, 12);
}

TEST_F(TopDownDomainTest, EnterMovesAlongItsFiveFields) {
  // X1 stands at both ends, so that cycle[k + 1] also covers the wrap from Fs-cohesion back to X1.
  const int cycle[6] = {kX1, kX2, kNs, kFsPhi, kFsCoh, kX1};
  Run([&](headless::Driver& d) {
    for (int k = 0; k < 5; ++k) {
      d.Focus(cycle[k]);
      d.Enter();
      EXPECT_EQ(d.FocusId(), cycle[k + 1]);
    }
    // The segments field is not part of the cycle: Enter leaves the focus there and does not close
    // the dialog either.
    d.Focus(kSegments);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kSegments);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
}

TEST_F(TopDownDomainTest, ClustersOfEntryPointsGiveTheStartAbscissas) {
  // Cluster 3 only, X13 12 to X14 18, four points.
  auto clusters = [] {
    // Queued from the inner function of Run, because pressing the radio button for other points
    // opens this dialog while the outer script is still running.
    headless::Expect("CUpDown_OtherPoints", [](headless::Driver& d) {
      d.Press(1075);  // cluster 1 off
      d.Press(1077);  // cluster 3 on
      d.Type(1065, "12");
      d.Type(1066, "18");
      d.Type(1073, "4");
      d.Press(IDOK);
    });
  };
  Run(
      [](headless::Driver& d) {
        // The nested dialog runs to its end inside this press, so the lines after it already see
        // the confirmed cluster: the range fields are disabled or hidden.
        d.Press(kRadioOther);
        EXPECT_EQ(d.Text(1120), CString("Variable..."));
        EXPECT_FALSE(d.Enabled(kX1));
        EXPECT_FALSE(d.Visible(kNs));
        // One active cluster gives one Start and one End label in the picture, and the label of
        // the range, X1, is gone.
        const RecordingSurface rec = d.Paint();
        EXPECT_EQ(rec.Texts("End").size(), 1u);
        EXPECT_EQ(rec.Texts("Start").size(), 1u);
        EXPECT_TRUE(rec.Texts("X1").empty());
        d.Press(IDOK);
      },
      clusters);
  EXPECT_EQ(theApp.m_topDownStartMode, START_OTHER_POINTS);
  EXPECT_EQ(theApp.m_entryClusterPointCount, 4);
  // Four points from 12 to 18 lie (18 - 12) / 3 = 2 apart. Measured from the toe at x 10 they are
  // 2, 4, 6 and 8.
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(theApp.m_topDownStartX[k], 2.0 + 2.0 * k) << k;
  // The range fields themselves were not touched: X1 stays 7 m from the toe.
  EXPECT_DOUBLE_EQ(theApp.m_circleStartFrom, 7.0);

  // DEFAULT returns to the range.
  Run([](headless::Driver& d) {
    // The project still holds the cluster mode from the first run. The button must switch the mode
    // back and also refill the range fields, so X1 shows 15 here and not the stored 17.
    d.Press(kDefault);
    EXPECT_EQ(d.Checked(kRadioRange), 1);
    EXPECT_TRUE(d.Visible(kNs));
    EXPECT_EQ(d.Text(kNs), CString("30"));
    EXPECT_EQ(d.Text(kX1), CString("15"));
    EXPECT_EQ(d.Text(kX2), CString("20"));
    EXPECT_EQ(d.Text(kSegments), CString("200"));
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_topDownStartMode, START_RANGE_X1_X2);
}

TEST_F(TopDownDomainTest, CancelKeepsTheStartTableWhenTheClustersWereNotConfirmed) {
  theApp.m_topDownStartMode = START_OTHER_POINTS;
  // Covers the start table as well, which the painting below changes while the dialog is still
  // open.
  const ProjectSnapshot before = ProjectSnapshot::Take();
  Run(
      [](headless::Driver& d) {
        d.Paint();  // lays out the start points of the stored clusters
        // Shows that painting really wrote to the table of the project; without that, the
        // comparison after Cancel would prove nothing about restoring it.
        EXPECT_NE(theApp.m_topDownStartX[0], -10000.0);
        // Opens the cluster dialog, which its own script cancels. The choice is therefore left
        // unconfirmed when the outer dialog is cancelled too.
        d.Press(kRadioOther);
        d.Press(kFacing);
        d.Press(1180);
        d.Press(IDCANCEL);
      },
      [] { headless::Expect("CUpDown_OtherPoints", [](headless::Driver& d) { d.Press(IDCANCEL); }); });
  EXPECT_TRUE(ProjectSnapshot::Take() == before);
}

TEST_F(TopDownDomainTest, HelpTopicOfTheDialog) {
  Run([](headless::Driver& d) {
    d.Help();
    d.Press(IDCANCEL);
  });
  // Asserted first, because the next line dereferences the record.
  ASSERT_NE(headless::LastRecord(headless::Record::HELP), nullptr);
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("IDD_GLOBAL_COMPLEX_DOM_UP_DOWN.htm"));
}

}  // namespace
