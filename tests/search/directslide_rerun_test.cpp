// The re-run dialogs of one surface driven headless: the checks of the six values in their
// order, the focus cycle of Enter, the crack zone before anything is stored, DEFAULT and
// TRUNCATE, and the results view the view buttons write at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DirectslideTestSupport.h"
#include "search/RerunDirectSlideComplex.h"
#include "search/RerunDirectSlideSimple.h"

namespace {

using namespace directslide_test;
using domain_test::MessagesShown;
using domain_test::ProjectSnapshot;

// Every test starts from a simplified three-layer project in which each surface has a valid Zeta
// range, 75 down to 30 in steps of 1, so a rejection comes from what the test itself types.
class RerunSimpleTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    SimplifiedThreeLayers(theApp);
    // Index 100 is the foundation, so the loop has to include it; lower indices are reinforcement
    // layers.
    for (int e = 0; e < 101; ++e) {
      theApp.m_dsTrialZetaFrom[e] = 75.0;
      theApp.m_dsTrialZetaTo[e] = 30.0;
      theApp.m_dsTrialZetaStep[e] = 1.0;
    }
  }
  // The script is queued before DoModal, because the modal call returns only once the script has
  // closed the dialog. The layer index is zero-based.
  INT_PTR Run(int layer, headless::Script script) {
    headless::Expect("CRerunDirectSlideSimple", std::move(script));
    CRerunDirectSlideSimple dlg;
    dlg.m_rerunLayer = layer;
    return dlg.DoModal();
  }
};

// Same pattern for the general geometry, where the dialog shows absolute abscissas but the project
// stores them relative to an origin.
class RerunComplexTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    GeneralThreeLayers(theApp);
  }
  INT_PTR Run(int layer, headless::Script script) {
    headless::Expect("CRerunDirectSlideComplex", std::move(script));
    CRerunDirectSlideComplex dlg;
    dlg.m_rerunLayer = layer;
    return dlg.DoModal();
  }
};

// One run of the dialog: the texts are typed in the listed order, then OK is pressed once.
struct Case {
  const char* what;
  int layer;
  std::vector<std::pair<int, const char*>> typed;
  const char* label;  // nullptr: accepted
};

TEST_F(RerunSimpleTest, ChecksInTheirOrderEachOnItsTrigger) {
  const double front = theApp.m_reinfFrontXSimple[1];
  // These strings must outlive the table below, which keeps only their c_str() pointers. The limit
  // itself is refused: front + 0.01 fails and front + 0.011 passes.
  const std::string atFront = FormatDoubleText(front + 0.01).Utf8(), past = FormatDoubleText(front + 0.011).Utf8();
  // Layers and foundation follow different rules. Zeta 40 to 50 passes on the foundation, while a
  // layer refuses Zeta1 below Zeta2; Zeta2 of 10 passes on a layer but not on the foundation. N
  // may run from 0 to 50, and 0 also switches off the X2 against X1 check.
  const std::vector<Case> cases = {
      {"valid layer", 1, {}, nullptr},
      {"X1 at front + 0.01", 1, {{kX1, atFront.c_str()}}, "Error No.1211"},
      {"X1 just past", 1, {{kX1, past.c_str()}}, nullptr},
      {"X2 beyond the rear end", 1, {{kX2, "9"}}, "Error No.1212"},
      {"foundation X1 at 0.01", 100, {{kX1, "0.01"}}, "Error No.1213"},
      {"foundation X2 beyond the longest layer", 100, {{kX2, "5.01"}}, "Error No.1214"},
      {"X2 below X1", 100, {{kX2, "0.1"}}, "Error No.1215"},
      {"N 0 accepts X2 below X1", 100, {{kN, "0"}, {kX2, "0.1"}}, nullptr},
      {"N 50", 100, {{kN, "50"}}, nullptr},
      {"N 51", 100, {{kN, "51"}}, "Error No.22172"},
      {"N -1", 100, {{kN, "-1"}}, "Error No.22172"},
      {"X1 bad and N 60: only the first", 1, {{kX1, "0"}, {kN, "60"}}, "Error No.1211"},
      {"Zeta1 below Zeta2 on a layer", 1, {{kZetaFrom, "20"}}, "Error No.1217"},
      {"Zeta1 below Zeta2 on the foundation", 100, {{kZetaFrom, "40"}, {kZetaTo, "50"}}, nullptr},
      {"Zeta2 10 on a layer", 1, {{kZetaTo, "10"}}, nullptr},
      {"Zeta2 10 on the foundation", 100, {{kZetaTo, "10"}}, "Error No.1218"},
      {"Zeta1 90", 1, {{kZetaFrom, "90"}}, "Error No.1218"},
      {"step 0", 1, {{kZetaStep, "0"}}, "Error No.1218"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProjectSnapshot before = ProjectSnapshot::Take();
    const INT_PTR result = Run(c.layer, [&](headless::Driver& d) {
      for (const auto& [id, text] : c.typed) d.Type(id, text);
      // Leaving X2 below X1 warns at once (N not 0).
      if (c.label && CString(c.label) == "Error No.1215") ExpectNumberedWith("Error No.1215", "");
      // For error 1215 this is the second expectation: pressing OK first takes the focus out of
      // X2, which warns, and then the check of OK reports it again.
      if (c.label) ExpectNumberedWith(c.label, "");
      d.Press(IDOK);
      if (c.label) {
        EXPECT_EQ(d.FocusId(), IDOK);
        // A refused OK leaves the dialog open, so Cancel is needed to end it and makes Run return
        // IDCANCEL.
        d.Press(IDCANCEL);
      }
    });
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    if (c.label) {
      EXPECT_TRUE(before == ProjectSnapshot::Take());
    } else {
      EXPECT_TRUE(MessagesShown().empty());
    }
    // Accepted cases have written to the project, so it is rebuilt for the next one. The records
    // are cleared too, or an earlier message would fail the check that an accepted case shows
    // none.
    theApp.ResetProjectData();
    SetUp();
    headless::ClearRecords();
  }
}

TEST_F(RerunSimpleTest, OkStoresTheSixValuesOfTheSurface) {
  EXPECT_EQ(Run(2, [](headless::Driver& d) {
              // The caption counts layers from one, so index 2 reads #3, while the stored arrays
              // below use index 2.
              EXPECT_EQ(d.Caption(), CString("ReRun input for Reinforcement Layer #3"));
              EXPECT_EQ(d.Text(1290), CString("Data input for :\nReinf.Layer #3\nand Reinforced Soil\nInterface"));
              d.Type(kX1, "2.5");
              d.Type(kN, "7");
              d.Type(kZetaFrom, "70");
              d.Type(kZetaTo, "40");
              d.Type(kZetaStep, "2");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_dsTrialX1[2], 2.5);
  EXPECT_EQ(theApp.m_dsTrialSegments[2], 7);
  EXPECT_EQ(theApp.m_dsTrialZetaFrom[2], 70.0);
  EXPECT_EQ(theApp.m_dsTrialZetaTo[2], 40.0);
  EXPECT_EQ(theApp.m_dsTrialZetaStep[2], 2.0);
}

TEST_F(RerunSimpleTest, EnterWalksTheFieldsSkippingX2WhileNIsZero) {
  const ProjectSnapshot before = ProjectSnapshot::Take();
  Run(1, [](headless::Driver& d) {
    d.Focus(kZetaStep);
    // Starting on the last field, the first Enter already proves the wrap to X1, and the seventh
    // proves it again after a full round.
    const int walk[] = {kX1, kX2, kN, kZetaFrom, kZetaTo, kZetaStep, kX1};
    for (int id : walk) {
      d.Enter();
      EXPECT_EQ(d.FocusId(), id);
    }
    d.Type(kN, "0");
    d.Focus(kX1);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kN);
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(before == ProjectSnapshot::Take());
}

TEST_F(RerunSimpleTest, DefaultAndTruncate) {
  // A length of 5.0 from the front at 2.34 reaches 7.34, so the default range 2.5 to 7.19 lies
  // inside the layer and TRUNCATE has nothing to cut.
  theApp.m_reinfFrontXSimple[1] = 2.34;
  theApp.m_reinfLength[1] = 5.0;
  Run(1, [](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kX1), CString("2.5"));
    EXPECT_EQ(d.Text(kX2), CString("7.19"));
    EXPECT_EQ(d.Text(kN), CString("5"));
    EXPECT_EQ(d.Text(kZetaFrom), CString("75"));
    EXPECT_EQ(d.Text(kZetaTo), CString("30"));
    EXPECT_EQ(d.Text(kZetaStep), CString("1"));
    d.Press(kTruncate);
    EXPECT_EQ(d.Text(kX1), CString("2.5"));
    EXPECT_EQ(d.Text(kX2), CString("7.19"));
    d.Press(IDCANCEL);
  });
  // The foundation takes the search domain's defaults.
  Run(100, [](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kX1), CString("0.2"));
    EXPECT_EQ(d.Text(kX2), CString("4.8"));
    d.Press(IDCANCEL);
  });
}

TEST_F(RerunSimpleTest, CrackZoneHitStoresNothing) {
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 1.5;
  theApp.m_crackDepth = 5.0;
  // Taken after the crack is set up, so only a write by the dialog could make the comparison fail.
  const ProjectSnapshot before = ProjectSnapshot::Take();
  Run(0, [](headless::Driver& d) {
    ExpectNumberedWith("Error No.2220", "Point X1 of layer 3 is within the crack zone.");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(before == ProjectSnapshot::Take());
}

TEST_F(RerunComplexTest, ShowsAbsoluteXLowersNAndDefaultsToTheStoredRange) {
  // Set on surface 0 while the dialog opens for surface 1: the lowering to 50 reaches other
  // surfaces and remains after Cancel.
  theApp.m_dsTrialSegments[0] = 70;
  Run(1, [](headless::Driver& d) {
    EXPECT_DOUBLE_EQ(Num(d.Text(kX1)), 10.0 + 4.2);
    d.Type(kX1, "15");
    d.Type(kX2, "35");  // in the general geometry no bound short of the ground's end (40)
    d.Press(kDefault);
    EXPECT_DOUBLE_EQ(Num(d.Text(kX1)), 14.2);
    EXPECT_EQ(d.Text(kZetaStep), CString("4"));
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_dsTrialSegments[0], 50);
  EXPECT_EQ(Run(1, [](headless::Driver& d) {
              d.Type(kX2, "35");
              d.Press(IDOK);
            }),
            IDOK);
  // The typed 35 is absolute and is stored less the offset of 10.
  EXPECT_DOUBLE_EQ(theApp.m_dsTrialX2General[1], 25.0);
  // Compared exactly on purpose: recomputing 14.2 - 10 in doubles need not give back 4.2, so an
  // unedited field must not be converted and rewritten.
  EXPECT_EQ(theApp.m_dsTrialX1General[1], 4.2);  // untouched: kept exactly
}

TEST_F(RerunComplexTest, ViewButtonsWriteTheResultsViewAtOnce) {
  theApp.m_resultsViewScale = 3.0;
  Run(100, [](headless::Driver& d) {
    d.Paint();
    d.Press(1017);
    EXPECT_EQ(theApp.m_resultsViewScale, 3.0);  // fitting alone stores nothing
    d.Press(1180);
    d.Press(1180);
    d.Press(1013);
    d.Press(1015);
    d.Press(IDCANCEL);
  });
  // 0.9075 is 0.75 * 1.1 * 1.1, so the two zoom steps start from the fitted view and not from the
  // stored 3.0. Cancel does not undo these writes.
  EXPECT_DOUBLE_EQ(theApp.m_resultsViewScale, 0.9075);
  EXPECT_EQ(theApp.m_resultsViewShiftX, -5.0);
  EXPECT_EQ(theApp.m_resultsViewShiftY, 5.0);
}

}  // namespace
