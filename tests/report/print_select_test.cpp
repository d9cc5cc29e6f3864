// The three print selection dialogs: what they offer on opening, DEFAULT, OK and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "ReportTestSupport.h"
#include "report/PrintSelectComplex.h"
#include "report/PrintSelectSimple.h"
#include "report/PrintSelect_UpDown.h"

namespace {

// Opens the print selection dialogs under the headless driver and checks which boxes they offer
// and what they leave in theApp. A test sets theApp, registers a handler for the dialog class and
// then calls DoModal, during which the handler reads and presses the controls. The constants are
// the control ids the handlers use. Sections pass through theApp.m_printSection: opening turns
// them into ticks, OK writes the ticks back, and Escape drops them except for entries the dialog
// itself clears.
constexpr int kCover = 1225, kInput = 1226, kDrawing = 1227, kStrength = 1228, kLayoutTable = 1229;
constexpr int kLayoutDrawing = 1230, kRotational = 1231, kTranslational = 1232, kCritical = 1233;
constexpr int kGeometryTable = 1237, kThreePart = 1281, kMapRot = 1123, kMapTwo = 1126, kMapThree = 1127;
constexpr int kHowTo = 1128, kDefault = 1004, kColour = 1235, kBlackWhite = 1236, kLogoNo = 1333, kLogoYes = 1334;
constexpr int kTable = 1115, kAllTreq = 1150, kLocus = 1148, kTensionMap = 1147;

class PrintSelect : public report_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  }
};

TEST_F(PrintSelect, OpeningWithholdsWhatHasNotRunAndClearsTheTopDownOptions) {
  // The sections are ticked beforehand, so an empty box in the dialog comes from withholding and
  // not from an unticked section.
  for (int s : {3, 4, 5, 8, 12, 13, 14, 15, 16, 17, 18}) theApp.m_printSection[s] = 1;
  theApp.m_reinforcementChoice = REINF_NONE;
  // The handler has to be registered before DoModal, as it runs while the dialog is open.
  headless::Expect("CPrintSelectSimple", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Print Selection"));
    EXPECT_EQ(d.Text(kDrawing), CString("Drawing of specified geometry -- Simple"));
    EXPECT_EQ(d.Text(kThreePart), CString("Results of 3-Part Wedge Analysis"));
    for (int box : {kStrength, kLayoutTable, kRotational, kTranslational, kThreePart, kMapRot, kMapTwo, kMapThree}) {
      EXPECT_FALSE(d.Enabled(box)) << box;
      EXPECT_EQ(d.Checked(box), 0) << box;
    }
    for (int box : {kCover, kInput, kDrawing, kCritical, kLayoutDrawing}) EXPECT_TRUE(d.Enabled(box)) << box;
    EXPECT_FALSE(d.Visible(IDCANCEL));
    EXPECT_TRUE(d.Visible(1154));
    EXPECT_EQ(d.Checked(kLogoYes), 1);
    EXPECT_EQ(d.Checked(kColour), 1);
    d.Escape();
  });
  CPrintSelectSimple dlg;
  dlg.DoModal();
  // Escape writes nothing but the clearing made at opening.
  for (int s : {3, 4, 5, 8, 12, 13, 14, 15}) EXPECT_EQ(theApp.m_printSection[s], 1) << s;
  for (int s : {16, 17, 18}) EXPECT_EQ(theApp.m_printSection[s], 0) << s;
}

TEST_F(PrintSelect, EachTriggerWithholdsItsOwnBoxes) {
  struct Case {
    const char* name;
    int COmvikApp::*flag;
    int value;
    std::vector<int> withheld;
  };
  // The first row writes the value the flag already has and so withholds nothing; it is the
  // control for the others, which spoil one condition at a time. An analysis that has not run
  // takes its map along, while a missing map leaves the results box alone.
  const Case cases[] = {
      {"everything run", &COmvikApp::m_rotationalAnalysisDone, 1, {}},
      // A map captured from results that no longer stand goes with them.
      {"rotational not run", &COmvikApp::m_rotationalAnalysisDone, 0, {kRotational, kMapRot}},
      {"translational not run", &COmvikApp::m_slidingAnalysisDone, 0, {kTranslational, kMapTwo}},
      {"three-part not run", &COmvikApp::m_threePartAnalysisDone, 0, {kThreePart, kMapThree}},
      {"no reinforcement", &COmvikApp::m_reinforcementChoice, REINF_NONE, {kStrength, kLayoutTable}},
      {"rotational map not captured", &COmvikApp::m_rotationalSafetyMapReady, 0, {kMapRot}},
      {"two-part map not captured", &COmvikApp::m_slidingSafetyMapReady, 0, {kMapTwo}},
      {"three-part map not captured", &COmvikApp::m_threePartSafetyMapReady, 0, {kMapThree}},
  };
  // kGeometryTable is not in this list; it is looked at through CPrintSelectComplex further down.
  const int boxes[] = {kCover, kInput, kDrawing, kStrength, kRotational, kTranslational, kThreePart,
                       kCritical, kLayoutDrawing, kLayoutTable, kMapRot, kMapTwo, kMapThree};
  for (const Case& c : cases) {
    COmvikApp& a = theApp;
    // Restored in each round, because the previous one changed a flag and its OK stored the
    // withheld sections as 0.
    a.m_rotationalAnalysisDone = a.m_slidingAnalysisDone = a.m_threePartAnalysisDone = 1;
    a.m_rotationalSafetyMapReady = a.m_slidingSafetyMapReady = a.m_threePartSafetyMapReady = 1;
    a.m_reinforcementChoice = REINF_SINGLE_TYPE;
    std::fill(std::begin(a.m_printSection), std::end(a.m_printSection), 1);
    a.*c.flag = c.value;
    headless::Expect("CPrintSelectSimple", [&](headless::Driver& d) {
      for (int box : boxes) {
        const bool withheld = std::find(c.withheld.begin(), c.withheld.end(), box) != c.withheld.end();
        EXPECT_EQ(d.Enabled(box), !withheld) << c.name << ", box " << box;
        EXPECT_EQ(d.Checked(box), withheld ? 0 : 1) << c.name << ", box " << box;
      }
      d.Press(IDOK);
    });
    CPrintSelectSimple dlg;
    dlg.DoModal();
  }
}

TEST_F(PrintSelect, CaptionsFollowTheGeometryTheSearchDomainAndTheTextMode) {
  struct Case {
    int geometry, threePartDone, domain, german;
    const char *caption, *drawing, *threePart;
  };
  // The domain suffix, (Lines) or (Mesh), appears here with the three-part analysis done; the
  // opening test, where it has not run, expects the caption without it. German text mode changes
  // the title to its (G) form while these box texts stay as they are.
  const Case cases[] = {
      {GEOMETRY_GENERAL, 1, WEDGE3_DOMAIN_LINES, 0, "Print Selection", "Drawing of specified geometry -- Complex",
       "Results of 3-Part Wedge Analysis (Lines)"},
      {GEOMETRY_TIERED, 1, WEDGE3_DOMAIN_MESH, 1, "Print Selection(G)",
       "Drawing of specified geometry -- Semi-Complex", "Results of 3-Part Wedge Analysis (Mesh)"},
  };
  for (const Case& c : cases) {
    theApp.m_geometryMode = c.geometry;
    theApp.m_threePartAnalysisDone = c.threePartDone;
    theApp.m_wedge3DomainKind = c.domain;
    theApp.m_isGermanText = c.german;
    theApp.m_hideDialogIdLabel = 1;
    headless::Expect("CPrintSelectComplex", [&c](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString(c.caption));
      EXPECT_EQ(d.Text(kDrawing), CString(c.drawing));
      EXPECT_EQ(d.Text(kThreePart), CString(c.threePart));
      EXPECT_TRUE(d.Enabled(kThreePart));
      EXPECT_FALSE(d.Visible(1154));
      d.Escape();
    });
    CPrintSelectComplex dlg;
    dlg.DoModal();
  }
}

TEST_F(PrintSelect, DefaultTicksEverySectionThatCanPrintAndColourButNoMap) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_rotationalAnalysisDone = 1;
  // The map is captured and could be ticked, so its empty box after DEFAULT shows that DEFAULT
  // passes maps over.
  theApp.m_rotationalSafetyMapReady = 1;
  theApp.m_printBlackWhite = 1;
  theApp.m_printLogo = 1;
  headless::Expect("CPrintSelectComplex", [](headless::Driver& d) {
    // Changed before DEFAULT is pressed, from the stored 1, so that a reset of the logo choice
    // would show.
    d.Press(kLogoNo);
    d.Press(kDefault);
    for (int box : {kCover, kInput, kDrawing, kGeometryTable, kStrength, kRotational, kCritical, kLayoutDrawing,
                    kLayoutTable})
      EXPECT_EQ(d.Checked(box), 1) << box;
    for (int box : {kTranslational, kThreePart, kMapRot, kMapTwo, kMapThree}) EXPECT_EQ(d.Checked(box), 0) << box;
    EXPECT_EQ(d.Checked(kColour), 1);
    EXPECT_EQ(d.Checked(kLogoNo), 1) << "the logo keeps the user's choice";
    d.Press(kMapRot);
    d.Press(IDOK);
  });
  CPrintSelectComplex dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Ten ones: the nine boxes DEFAULT ticked and the map pressed by hand. The array has 30
  // elements, and those without an initializer are 0, so the comparison also covers the sections
  // after the sixteenth.
  const int want[30] = {1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(want), std::end(want), theApp.m_printSection));
  EXPECT_EQ(theApp.m_printBlackWhite, 0);
  EXPECT_EQ(theApp.m_printLogo, 0);
}

TEST_F(PrintSelect, HowToOpensTheNoteAndF1TheTopic) {
  headless::Expect("CPrintSelectSimple", [](headless::Driver& d) {
    d.Press(kHowTo);
    d.Help();
    d.Escape();
  });
  // The note opens from within the selection dialog, so its press is registered too before DoModal
  // is called.
  headless::ExpectPress("CHelpHowSafetyMap", IDOK);
  CPrintSelectSimple dlg;
  dlg.DoModal();
  const auto help = headless::RecordsOf(headless::Record::HELP);
  // One record shows that the How-To button opens its note without also calling the help topic.
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].who, CString("Print_Select.htm"));
}

TEST_F(PrintSelect, TopDownOffersItsOwnSectionsAndTheOverlaysUnderTheDrawing) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  for (int s : {3, 4, 5, 6, 8, 12, 13, 14, 15, 16, 17}) theApp.m_printSection[s] = 1;
  // With the drawing off, the three overlay options open disabled and unticked, even though
  // sections 16 and 17 were stored as 1.
  theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 0;
  theApp.m_printBlackWhite = 1;
  headless::Expect("CPrintSelect_UpDown", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(kDrawing), CString("Drawing of specified geometry -- Complex"));
    for (int hidden : {kMapRot, kMapTwo, kMapThree, kHowTo, 1001, 1002}) EXPECT_FALSE(d.Visible(hidden)) << hidden;
    for (int box : {kAllTreq, kLocus, kTensionMap}) {
      EXPECT_FALSE(d.Enabled(box));
      EXPECT_EQ(d.Checked(box), 0);
    }
    d.Press(kDefault);  // ticks the drawing, leaves the options as they were
    EXPECT_EQ(d.Checked(kLayoutDrawing), 1);
    EXPECT_EQ(d.Checked(kTable), 1);
    EXPECT_FALSE(d.Enabled(kAllTreq));
    // DEFAULT has ticked the drawing without enabling its options, so it takes one press to untick
    // it and a second to tick it by hand, and that press enables them.
    d.Press(kLayoutDrawing).Press(kLayoutDrawing);  // by hand: off, then on again
    for (int box : {kAllTreq, kLocus, kTensionMap}) EXPECT_TRUE(d.Enabled(box));
    d.Press(kAllTreq).Press(kTensionMap);
    d.Press(IDOK);
  });
  CPrintSelect_UpDown dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Sections 3 to 15 in this list have no place in the Top-Down report and are stored as 0. 17 is
  // the option left unticked, while 16 and 18 are the two that were pressed.
  for (int s : {3, 4, 5, 6, 8, 12, 13, 14, 15, 17}) EXPECT_EQ(theApp.m_printSection[s], 0) << s;
  for (int s : {0, 1, 2, 7, 11, 16, 18}) EXPECT_EQ(theApp.m_printSection[s], 1) << s;
  EXPECT_EQ(theApp.m_printTopDownTable, 1);
  EXPECT_EQ(theApp.m_printBlackWhite, 1) << "the Top-Down dialog has no colour choice";

  // The drawing unticked: OK stores the three options as 0, whatever their boxes showed.
  headless::Expect("CPrintSelect_UpDown", [](headless::Driver& d) {
    // The options stored by the first dialog come back ticked, since the drawing is on this time.
    EXPECT_EQ(d.Checked(kAllTreq), 1);
    d.Press(kLayoutDrawing);
    d.Press(IDOK);
  });
  CPrintSelect_UpDown again;
  again.DoModal();
  for (int s : {7, 16, 17, 18}) EXPECT_EQ(theApp.m_printSection[s], 0) << s;

  // Escape: the sections the Top-Down report has not are cleared all the same, nothing else.
  theApp.m_printSection[PRINT_ROTATIONAL_RESULTS] = theApp.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  theApp.m_printTopDownTable = 0;
  headless::Expect("CPrintSelect_UpDown", [](headless::Driver& d) {
    // Both presses change boxes only, so after Escape the cover page must still be 1 and the table
    // 0.
    d.Press(kTable).Press(kCover);
    d.Escape();
  });
  CPrintSelect_UpDown escaped;
  escaped.DoModal();
  EXPECT_EQ(theApp.m_printSection[PRINT_ROTATIONAL_RESULTS], 0);
  EXPECT_EQ(theApp.m_printSection[PRINT_LAYOUT_DRAWING], 1);
  EXPECT_EQ(theApp.m_printSection[PRINT_COVER_PAGE], 1);
  EXPECT_EQ(theApp.m_printTopDownTable, 0);
}

}  // namespace
