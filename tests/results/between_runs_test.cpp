// RUN and VIEW RESULTS of the Main Menu's rotational panel opening the results dialog as the
// program wires it; changes between rotational runs: a re-run with a wider exit range and a
// replaced soil, each left as a request by the results dialog and carried out by the Main Menu's
// re-run loop with a real run; and a replaced reinforcement layer written into the layer tables.
#include <gtest/gtest.h>

#include "App.h"
#include "ResultsTestSupport.h"
#include "menu/MainMenuSupport.h"

namespace {

using namespace results_test;

class BetweenRuns : public main_menu_test::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    theApp.m_unitSystem = UNITS_SI;
    ConfigureSmallSearch(theApp);
    CStart::Dialogs().runGlobal = [] { return RunRotationalAnalysis(theApp) ? 1 : 0; };
    CStart::Dialogs().resultsGlobal = m_savedStart.resultsGlobal;  // the program's own wiring
    ASSERT_TRUE(CStart::Dialogs().resultsGlobal);
    ASSERT_TRUE(RunRotationalAnalysis(theApp));
  }

  // The pixel of a point relative to the toe in the results picture.
  static CPoint At(headless::Driver& d, double x, double y) {
    const CSize c = headless::ClientSizeOf(d.Dialog());
    const double s = c.cy / theApp.m_slopeHeight * 0.25 * theApp.m_simpleViewScale;
    return CPoint(static_cast<int>(0.45 * c.cx + theApp.m_simpleViewShiftX + s * x),
                  static_cast<int>(0.6 * c.cy + theApp.m_simpleViewShiftY - s * y));
  }
};

TEST_F(BetweenRuns, RunAndViewResultsOfTheRotationalPanelOpenTheResults) {
  CStart::Dialogs() = m_savedStart;  // RUN and VIEW RESULTS as the program wires them
  CStart::Dialogs().globalSimpleDomain = [] { return static_cast<INT_PTR>(IDOK); };  // domain as set
  theApp.m_rotCritFs = FS_NO_RESULT;  // what the run finds replaces this
  OpenMenu();
  Menu().Press(main_menu_test::kRotDomain);
  ASSERT_TRUE(Menu().Enabled(main_menu_test::kRotRun));
  headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
  int opened = 0;
  auto results = [&opened](headless::Driver& d) {
    ++opened;
    EXPECT_EQ(d.Caption(), CString("Results of Bishop Analysis"));
    EXPECT_EQ(d.Text(1210), CString::Formatted("Minimum factor of safety = %.2f", theApp.m_rotCritFs));
    d.Press(IDOK);
  };
  headless::Expect("CResultsGlobal", results);
  Menu().Press(main_menu_test::kRotRun);
  EXPECT_EQ(opened, 1);
  EXPECT_LT(theApp.m_rotCritFs, FS_NOT_FEASIBLE);
  ASSERT_TRUE(Menu().Enabled(main_menu_test::kRotResults));
  headless::Expect("CResultsGlobal", results);
  Menu().Press(main_menu_test::kRotResults);
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(Menu().Visible(main_menu_test::kRerunMark));
}

TEST_F(BetweenRuns, AWiderExitRangeRunsAgainThroughTheMainMenu) {
  headless::Expect("CResultsGlobal", [](headless::Driver& d) {
    ASSERT_TRUE(d.Enabled(1301)) << "the critical circle should lie at an end of the exit range";
    headless::Expect("CReRunGlobal", [](headless::Driver& r) {
      r.Press(1383);  // every field open
      r.Type(1186, "-4");
      r.Type(1187, "-1");
      r.Press(IDOK);
    });
    d.Press(1301);
    EXPECT_TRUE(d.Ended());
  });
  const int request = CStart::Dialogs().resultsGlobal();
  EXPECT_EQ(request, 1);
  EXPECT_DOUBLE_EQ(theApp.m_circleExitFrom, -4.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleExitTo, -1.0);

  OpenMenu();
  m_menu->m_pendingGlobalRerun = request;
  bool shown = false;
  headless::Expect("CResultsGlobal", [&shown](headless::Driver& d) {
    shown = true;
    // The new run searched the new exit points: -4, -2.5 and -1 m.
    for (int j = 0; j < 3; ++j) {
      if (theApp.m_rotExitFs[j] < 999999) {
        EXPECT_NEAR(theApp.m_rotExitXDown[j], -4.0 + 1.5 * j, 1e-4) << j;
      }
    }
    d.Press(IDOK);
  });
  Menu().MouseMove(10, 10);
  EXPECT_TRUE(shown);
  EXPECT_EQ(m_menu->m_pendingGlobalRerun, 0);
}

TEST_F(BetweenRuns, AChangedSoilRunsAgainThroughTheMainMenu) {
  const double before = theApp.m_rotCritFs;
  theApp.m_slidingAnalysisDone = theApp.m_threePartAnalysisDone = 1;
  headless::Expect("CResultsGlobal", [](headless::Driver& d) {
    const CPoint inside = At(d, 15.0, 5.0);  // in the slope above the toe: the retained soil
    headless::Expect("CChangeSoilMidRun", [](headless::Driver& s) {
      EXPECT_EQ(s.Text(1068), CString("The Retained soil has the following parameters:"));
      EXPECT_EQ(s.Text(1076), CString("is   5.00"));
      s.Type(1075, "25");
      headless::Expect("CPoliceWarning1", headless::PressScript(IDOK));  // continue with a cohesion
      s.Press(IDOK);
    });
    d.MouseMove(inside.x, inside.y);
    d.RightClick(inside.x, inside.y);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(CStart::Dialogs().resultsGlobal(), 0);
  EXPECT_EQ(theApp.m_rerunRotSoil, 1);
  EXPECT_DOUBLE_EQ(theApp.m_retainedSoilCohesion, 25.0);
  EXPECT_EQ(theApp.m_slidingAnalysisDone + theApp.m_threePartAnalysisDone, 0);

  OpenMenu();
  headless::Expect("CResultsGlobal", [before](headless::Driver& d) {
    EXPECT_GT(theApp.m_rotCritFs, before);  // the stronger soil was analysed
    d.Press(IDOK);
  });
  Menu().MouseMove(10, 10);
  EXPECT_EQ(theApp.m_rerunRotSoil, 0);
}

TEST_F(BetweenRuns, ARightClickOnALayerReplacesItsTypeAndLength) {
  COmvikApp& a = theApp;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinfLengthMode = LENGTH_PER_LAYER;
  a.m_numReinfLayers = 1;
  a.m_reinfElevation[0] = 5.0;
  a.m_reinfFrontXSimple[0] = 5.0;
  a.m_reinfLength[0] = 8.0;
  a.m_reinfTypeIndex[0] = 0;
  headless::Expect("CResultsGlobal", [](headless::Driver& d) {
    const CPoint on = At(d, 9.0, 5.0);
    headless::Expect("CChangeGeoMidRun", [](headless::Driver& c) {
      EXPECT_EQ(c.Text(1064), CString("Previous length of reinforcement layer number 1 is 8.00 m.  Replace with:"));
      c.Type(2329, "10.5");
      c.Press(IDOK);
    });
    d.MouseMove(on.x, on.y + 3);  // beside the line: the soil around it
    EXPECT_EQ(platform::CurrentCursor(), 592);
    d.MouseMove(on.x, on.y);
    EXPECT_EQ(platform::CurrentCursor(), 591);
    d.RightClick(on.x, on.y);
    EXPECT_TRUE(d.Ended());
  });
  CStart::Dialogs().resultsGlobal();
  EXPECT_EQ(a.m_rerunRotReinf, 1);
  EXPECT_DOUBLE_EQ(a.m_reinfLength[0], 10.5);
  EXPECT_DOUBLE_EQ(a.m_reinfTableLength[0], 10.5);
  EXPECT_DOUBLE_EQ(a.m_reinfUserLength[0], 10.5);
  EXPECT_EQ(a.m_reinfTableType[0], 1);
  EXPECT_EQ(a.m_reinfTypeIndex[0], 0);
  a.m_rerunRotReinf = 0;
}

TEST_F(BetweenRuns, ARefusedChangeLeavesTheResultsOpen) {
  headless::Expect("CResultsGlobal", [](headless::Driver& d) {
    const CPoint inside = At(d, 15.0, 5.0);
    headless::Expect("CChangeSoilMidRun", [](headless::Driver& s) { s.Escape(); });
    d.MouseMove(inside.x, inside.y);
    d.RightClick(inside.x, inside.y);
    EXPECT_FALSE(d.Ended());
    d.Escape();
  });
  CStart::Dialogs().resultsGlobal();
  EXPECT_EQ(theApp.m_rerunRotSoil, 0);
}

}  // namespace
