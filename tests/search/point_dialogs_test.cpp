// The small dialogs of the search domain, driven headless: the numbers of points, the clusters
// of exit points and of entry points, and the ROR note. Each writes the project on its own OK
// and nothing on Cancel.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DomainTestSupport.h"
#include "search/OtherPoints.h"
#include "search/ROR_Change.h"
#include "search/SelectNumbers.h"
#include "search/UpDown_OtherPoints.h"

namespace {

using domain_test::ExpectNumbered;
using domain_test::MessagesShown;

// Runs each dialog modally against a script: the test registers a lambda under the dialog's class
// name, DoModal plays it, and the return code and the fields of theApp are compared afterwards.
// Message boxes and nested dialogs are also registered before DoModal, because they appear while
// it is still running. Loops whose dialogs may store values reset theApp before each case, so that
// one accepted case does not change the starting values of the next.
class PointDialogsTest : public domain_test::FreshProject {};

// --- Numbers of points -----------------------------------------------------------------------

TEST_F(PointDialogsTest, PointCountsFromOneToFiftyAreAcceptedAndOthersRefused) {
  struct Case {
    const char* ns;
    const char* ne;
    const char* prompt;  // nullptr: accepted
    int focus;
  };
  // The limits 1 and 50 are tried in both fields, with 0 and 51 just outside them. A refused row
  // has only one bad field, so the expected focus shows which field was rejected. A fraction such
  // as 2.5 gets a different message from a whole number out of range.
  const Case cases[] = {
      {"1", "50", nullptr, 0},
      {"50", "1", nullptr, 0},
      {"51", "11", "Enter an integer between 1 and 50.", 1219},
      {"0", "11", "Enter an integer between 1 and 50.", 1219},
      {"11", "51", "Enter an integer between 1 and 50.", 1220},
      {"11", "2.5", "Enter an integer.", 1220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((CString(c.ns) + "/" + c.ne).Utf8());
    // Without this, the first case would leave 1 and 50 behind, and both the 11 expected on
    // opening and the unchanged 11 after a refusal would fail.
    theApp.ResetProjectData();
    int focusAfter = -1;
    headless::Expect("CSelectNumbers", [&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString("Select Number of Points Defining Search Domain "));
      EXPECT_EQ(d.Text(1219), CString("11"));
      d.Type(1219, c.ns);
      d.Type(1220, c.ne);
      d.Press(IDOK);
      // An accepted OK ends the dialog. After a refusal it is still open, so the script reads the
      // focus and cancels, which is why refused cases return IDCANCEL.
      if (!d.Ended()) {
        focusAfter = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    if (c.prompt) headless::ExpectMessageBox(IDOK, c.prompt);
    CSelectNumbers dlg;
    const INT_PTR result = dlg.DoModal();
    if (c.prompt) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focusAfter, c.focus);
      EXPECT_EQ(theApp.m_numStartPoints, 11);
      EXPECT_EQ(theApp.m_numExitPoints, 11);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(theApp.m_numStartPoints, std::stoi(c.ns));
      EXPECT_EQ(theApp.m_numExitPoints, std::stoi(c.ne));
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(PointDialogsTest, SelectNumbersDefaultEnterAndNote) {
  // 3 and 4 differ from the default 11, so the 11s read below can only come from the button, and
  // the 3 found after Cancel shows that they were not stored.
  theApp.m_numStartPoints = 3;
  theApp.m_numExitPoints = 4;
  headless::Expect("CSelectNumbers", [](headless::Driver& d) {
    EXPECT_TRUE(d.Enabled(1220));
    d.Press(1004);
    EXPECT_EQ(d.Text(1219), CString("11"));
    EXPECT_EQ(d.Text(1220), CString("11"));
    d.Focus(1219);
    // Enter moves between the two fields and wraps round from Ne to Ns; it does not act as OK.
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1220);
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1219);
    d.Press(1213);  // the note on Ns and Ne
    d.Help();
    d.Press(IDCANCEL);
  });
  // This dialog opens inside the outer script, at the press of 1213, so its own script has to be
  // waiting already.
  headless::Expect("CQuestionSelectNsNe", headless::PressScript(IDOK));
  CSelectNumbers dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(theApp.m_numStartPoints, 3);
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("Select_Number.htm"));
}

TEST_F(PointDialogsTest, WithExitClustersNeIsDisabledButStillStored) {
  headless::Expect("CSelectNumbers", [](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(1220));
    d.Press(IDOK);
  });
  // 7 is not the default 11, so a dialog that wrote the default for its disabled field would be
  // caught.
  theApp.m_numExitPoints = 7;
  CSelectNumbers dlg;
  dlg.m_exitMode = EXIT_OTHER_POINTS;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_numExitPoints, 7);
}

// --- Clusters of exit points -----------------------------------------------------------------

struct ClusterEntry {
  // A zero id skips its step: {0, 1366, "30"} types without ticking, and {1370, 0, nullptr}
  // presses the box without typing. The size may be null only when sizeId is zero.
  int check;  // pressed when nonzero
  int sizeId;
  const char* size;
};

TEST_F(PointDialogsTest, ExitClustersHoldAtMostFiftyPointsTogether) {
  struct Case {
    const char* what;
    std::vector<ClusterEntry> entries;
    const char* label;
    int total;
  };
  // Cluster 1 is already considered in a fresh project, so the first two rows press only the box
  // of cluster 2. 30 + 20 = 50 is accepted and 30 + 21 = 51 is refused. Pressing 1370 in the last
  // row switches cluster 1 off and leaves no cluster at all.
  const Case cases[] = {
      {"30 + 20", {{0, 1366, "30"}, {1372, 1367, "20"}}, nullptr, 50},
      {"30 + 21", {{0, 1366, "30"}, {1372, 1367, "21"}}, "Error No.2622", 0},
      {"none considered", {{1370, 0, nullptr}}, "Error No.2621", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    headless::Expect("COtherPoints", [&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString("Multiple clusters of exit points"));
      for (const ClusterEntry& e : c.entries) {
        if (e.check) d.Press(e.check);
        if (e.sizeId) d.Type(e.sizeId, e.size);
      }
      d.Press(IDOK);
      if (!d.Ended()) d.Press(IDCANCEL);
    });
    if (c.label) ExpectNumbered(c.label);
    COtherPoints dlg;
    const INT_PTR result = dlg.DoModal();
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      // 2 is the count of a fresh project, from cluster 1 alone.
      EXPECT_EQ(theApp.m_exitClusterPointCount, 2);  // nothing written
      EXPECT_EQ(theApp.m_exitClusterUsed[1], 0);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(theApp.m_exitClusterPointCount, c.total);
      EXPECT_EQ(theApp.m_exitClusterUsed[1], 1);
      EXPECT_EQ(theApp.m_exitClusterSize[1], 20);
      // The point table waits for the search-domain dialog to compute it.
      for (int i = 0; i <= 50; ++i) {
        // The expected filler runs from 10000 at i = 0 to 10500 at i = 50, which makes 51 entries,
        // one more than the largest total of points.
        EXPECT_EQ(theApp.m_clusterPointX[i], 10000.0 + 10.0 * i);
        EXPECT_EQ(theApp.m_clusterPointY[i], 10000.0);
      }
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(PointDialogsTest, ExitClusterLimitsInDisplayUnitsAndTheirStoredOrder) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  headless::Expect("COtherPoints", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1356), CString("328.084"));  // 100 m
    d.Press(1372);                                // cluster 2 (Y5..Y6) considered
    // The typed lengths are exact multiples of 3.28084 feet per metre: 32.8084 / 3.28084 = 10 and
    // 65.6168 / 3.28084 = 20. Converting with 0.3048 instead would give 10.00000032 and miss the
    // 1e-12 tolerance below.
    d.Type(1358, "32.8084");                      // Y5
    d.Press(1375);
    d.Type(1364, "65.6168");  // X11 ...
    d.Press(1375);            // ... of cluster 5, then not considered: stored all the same
    d.Press(IDOK);
  });
  COtherPoints dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The stored order is not the cluster order: X11 of cluster 5 is at index 4, before Y5 of
  // cluster 2 at index 6. Code that indexes this table by cluster number would read the wrong
  // limit.
  EXPECT_NEAR(theApp.m_exitClusterLimit[6], 10.0, 1e-12);  // Y5
  EXPECT_NEAR(theApp.m_exitClusterLimit[4], 20.0, 1e-12);  // X11
  EXPECT_NEAR(theApp.m_exitClusterLimit[0], 100.0, 1e-12);
}

TEST_F(PointDialogsTest, StoredClustersOutsideTheirRangesOpenWithSafeValues) {
  theApp.m_exitClusterSize[0] = 0;
  theApp.m_exitClusterSize[1] = 99;
  // A tiny nonzero limit opens as 100, while the exact zero in X4 is kept and shown as 0.
  theApp.m_exitClusterLimit[0] = 1e-12;  // X3
  theApp.m_exitClusterLimit[1] = 0.0;    // X4
  // A flag of 2 opens as not ticked, so a single press is enough to tick it.
  theApp.m_exitClusterUsed[2] = 2;
  headless::Expect("COtherPoints", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1366), CString("2"));
    EXPECT_EQ(d.Text(1367), CString("2"));
    EXPECT_EQ(d.Text(1356), CString("100"));
    EXPECT_EQ(d.Text(1357), CString("0"));
    EXPECT_EQ(d.Checked(1373), 0);
    for (int id : {1360, 1361, 1368}) EXPECT_FALSE(d.Enabled(id)) << id;
    // Ticking the cluster makes its fields usable.
    d.Press(1373);
    for (int id : {1360, 1361, 1368}) EXPECT_TRUE(d.Enabled(id)) << id;
    // Enter on the first check box moves to X3 and stores nothing.
    d.Focus(1370);
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1356);
    d.Press(IDCANCEL);
  });
  COtherPoints dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The replacement 2 was only shown in the field; the stored 0 is still there.
  EXPECT_EQ(theApp.m_exitClusterSize[0], 0);  // Cancel stores nothing
}

TEST_F(PointDialogsTest, ANotConsideredClusterStillNeedsAValidCount) {
  headless::Expect("COtherPoints", [](headless::Driver& d) {
    d.Press(1374);  // cluster 4 on ...
    d.Type(1369, "0");
    d.Press(1374);  // ... and off again: its count is still read
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.FocusId(), 1369);
    d.Escape();
  });
  // Reading the fields on the second tick and on OK both refuse the count.
  headless::ExpectMessageBox(IDOK, "Enter an integer between 1 and 50.");
  headless::ExpectMessageBox(IDOK, "Enter an integer between 1 and 50.");
  COtherPoints dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// --- Clusters of entry points ----------------------------------------------------------------

TEST_F(PointDialogsTest, EntryClustersFiveOfTenAcceptedAndElevenMoreRefused) {
  // Both arrays are indexed by cluster, k = 0 being cluster 1. The ids do not rise with k, so they
  // cannot be computed from it.
  const int checks[5] = {1075, 1375, 1077, 1076, 1078};
  const int sizes[5] = {1071, 1371, 1073, 1074, 1079};
  for (const char* last : {"10", "11"}) {
    SCOPED_TRACE(last);
    theApp.ResetProjectData();
    const bool refused = CString(last) == CString("11");
    headless::Expect("CUpDown_OtherPoints", [&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString("Multiple clusters of entry points"));
      // Starts at 1 because cluster 1 is already considered and a press would switch it off. The
      // ticks come before the typing, since a size field is usable only while its cluster is
      // considered.
      for (int k = 1; k < 5; ++k) d.Press(checks[k]);
      // Four clusters of 10 plus a last one of 10 make 50, the largest total allowed; a last one
      // of 11 makes 51.
      for (int k = 0; k < 5; ++k) d.Type(sizes[k], k == 4 ? last : "10");
      d.Press(IDOK);
      if (!d.Ended()) d.Press(IDCANCEL);
    });
    if (refused) ExpectNumbered("Error No.2622");
    CUpDown_OtherPoints dlg;
    EXPECT_EQ(dlg.DoModal(), refused ? IDCANCEL : IDOK);
    EXPECT_EQ(theApp.m_entryClusterPointCount, refused ? 2 : 50);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(PointDialogsTest, EntryClusterLimitsAreStoredInClusterOrder) {
  headless::Expect("CUpDown_OtherPoints", [](headless::Driver& d) {
    for (int check : {1375, 1077, 1078}) d.Press(check);  // clusters 2, 3 and 5 usable ...
    d.Type(1062, "12.34567");                             // X2
    d.Type(1063, "3");                                    // Y11
    d.Type(1065, "13");                                   // X13
    d.Type(1070, "18");                                   // X18
    for (int check : {1375, 1077, 1078}) d.Press(check);  // ... and not considered again
    // The button rounds to three decimals rather than cutting: 12.34567 becomes 12.346, not
    // 12.345.
    d.Press(1058);                                        // TRUNCATE
    EXPECT_EQ(d.Text(1062), CString("12.346"));
    d.Focus(1075);
    d.Enter();
    EXPECT_EQ(d.FocusId(), 1061);
    d.Press(IDOK);
  });
  CUpDown_OtherPoints dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Unlike the exit limits, these are stored two per cluster in order: X2 closes cluster 1 at
  // index 1, Y11 opens cluster 2 at 2, X13 opens cluster 3 at 4 and X18 closes cluster 5 at 9.
  // Clusters switched off keep their limits but add nothing to the point count, which stays 2.
  const double* l = theApp.m_entryClusterLimit;
  EXPECT_DOUBLE_EQ(l[1], 12.346);
  EXPECT_DOUBLE_EQ(l[2], 3.0);
  EXPECT_DOUBLE_EQ(l[4], 13.0);
  EXPECT_DOUBLE_EQ(l[9], 18.0);
  EXPECT_EQ(theApp.m_entryClusterPointCount, 2);
  EXPECT_EQ(theApp.m_exitClusterLimit[1], 100.0);  // the exit clusters are another table
}

// --- ROR -------------------------------------------------------------------------------------

TEST_F(PointDialogsTest, RorBetweenZeroAndOneIsAccepted) {
  struct Case {
    const char* ror;
    bool accepted;
  };
  // Both ends of the range are accepted, so 1.0 passes and 1.0001 does not.
  for (const Case& c : {Case{"1.0", true}, Case{"0.0", true}, Case{"1.0001", false}, Case{"-0.5", false}}) {
    SCOPED_TRACE(c.ror);
    theApp.ResetProjectData();
    // 0.3 is none of the typed values, so a stored entry and an untouched project can be told
    // apart.
    theApp.m_reinforcementForceOrientation = 0.3;
    int focusAfter = 0;
    headless::Expect("CROR_Change", [&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString("NOTE"));
      // The current value is shown in a disabled field; the new one is typed into 1318.
      EXPECT_EQ(d.Text(1317), CString("0.3"));
      EXPECT_FALSE(d.Enabled(1317));
      d.Type(1318, c.ror);
      d.Enter();  // Enter in the field does nothing
      EXPECT_FALSE(d.Ended());
      d.Press(IDOK);
      if (!d.Ended()) {
        focusAfter = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    if (!c.accepted) ExpectNumbered("Error No.1130");
    CROR_Change dlg;
    EXPECT_EQ(dlg.DoModal(), c.accepted ? IDOK : IDCANCEL);
    if (c.accepted) {
      EXPECT_EQ(theApp.m_reinforcementForceOrientation, std::stod(c.ror));
    } else {
      EXPECT_EQ(focusAfter, 1318);
      EXPECT_EQ(theApp.m_reinforcementForceOrientation, 0.3);
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(PointDialogsTest, RorNoteFollowsMethodAndMaterial) {
  struct Case {
    int method;
    int material;
    const char* part;
  };
  // The first two rows differ only in material and the last two only in method, so each is shown
  // to change the note by itself.
  const Case cases[] = {
      {METHOD_AASHTO_FHWA_BISHOP, MATERIAL_GEOSYNTHETIC, "For geosynthetics, ROR recommended value is 1.0"},
      {METHOD_AASHTO_FHWA_BISHOP, MATERIAL_METALLIC, "FHWA-NHI-00-043"},
      {METHOD_COMPREHENSIVE_BISHOP, MATERIAL_METALLIC, "A value of ROR = 0.0 is commonly used."},
  };
  for (const Case& c : cases) {
    theApp.m_reinforcementMaterial = c.material;
    headless::Expect("CROR_Change", [&](headless::Driver& d) {
      // Find gives the position of the fragment, or -1 when it is absent, so 0 or more means that
      // the note contains it.
      EXPECT_GE(d.Text(1319).Find(CString(c.part)), 0) << d.Text(1319).Utf8();
      d.Press(IDCANCEL);
    });
    CROR_Change dlg;
    dlg.m_method = c.method;
    dlg.DoModal();
  }
}

}  // namespace
