// The Top-Down road as the program's own wiring opens it, headless: from the Main Menu of a new
// general project the Baseline Solution, the layout laid out again by the Input Data Menu, the
// Top-Down domain, RUN started by a mouse movement over the run dialog, the results window with
// every table and chart, VIEW RESULTS; the project file keeps the stiffness J and the tension-map
// settings but no result. A layer whose force is not feasible ends the run with Error 1280 and no
// results.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Grid.h"
#include "TopDownProject.h"
#include "app/ProjectFileSupport.h"
#include "menu/MainMenuSupport.h"
#include "results/LargerFigure_UpDown.h"

namespace {

using namespace main_menu_test;
using project_file_test::ReadBytes;
using project_file_test::SaveToBytes;

class TopDownEndToEnd : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CStart::Dialogs() = m_savedStart;
    CModifyInputAnalysis::Dialogs() = m_savedInput;
    topdown_project::MakeProject(theApp);
    theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] = "NOSHOW";
  }

  // Baseline, RETURN of the Input Data Menu, the Top-Down domain accepted.
  void ReachRun() {
    OpenMenu();
    Menu().Press(kBaseline);
    ASSERT_EQ(theApp.m_topDownMode, 1);
    headless::ExpectPress("CModifyInputAnalysis", IDOK);
    Menu().Press(kInputData);
    headless::ExpectPress("CGlobalComplexDomUpDown", IDOK);
    Menu().Press(kTdDomain);
    ASSERT_TRUE(ShownMessages().empty());
    ASSERT_TRUE(Menu().Enabled(kTdRun));
  }

  static void ExpectRunByMouseMovement() {
    headless::Expect("CRunGlobalUpDown", [](headless::Driver& d) {
      EXPECT_FALSE(d.Visible(IDOK));
      d.MouseMove(20, 20);
      EXPECT_TRUE(d.Ended());
    });
  }
};

// Every table and chart of the window, each closed again; J typed into the displacement table
// and one class of the tension map switched off are kept.
void OpenEveryTable(headless::Driver& d) {
  headless::Expect("CResultsTabulatedUp_Down", [](headless::Driver& t) {
    headless::ExpectPress("CNotation_Up_Down", IDOK);
    t.Press(1139);
    t.Press(IDOK);
  });
  d.Press(1115);
  headless::ExpectPress("CGlobalUpDownTvsH", IDOK);
  d.Dialog().RouteCommand(1094);
  headless::ExpectPress("CResultsTabulated_Pullouts", IDOK);
  d.Dialog().RouteCommand(32872);
  headless::Expect("CResultsHorizDisplacement", [](headless::Driver& t) {
    ASSERT_TRUE(GridOf(t.Dialog(), 2376)->UserEditCell(3, 1, "750"));
    t.Press(IDOK);
  });
  d.Dialog().RouteCommand(32871);
  headless::Expect("CModifyInc_UpDown", [](headless::Driver& t) {
    t.Press(1068);
    t.Press(IDOK);
  });
  d.Press(1010);
  headless::ExpectPress("CShowInc_UpDown", IDOK);
  d.Press(1093);
}

TEST_F(TopDownEndToEnd, RunByMouseMovementResultsWindowTablesAndTheProjectFile) {
  ReachRun();
  ExpectRunByMouseMovement();
  int layersShown = 0;
  headless::Expect("CLargerFigure_UpDown", [&](headless::Driver& d) {
    layersShown = static_cast<CLargerFigure_UpDown&>(d.Dialog()).m_layerCount;
    EXPECT_EQ(d.Text(1058), CString("(Max. 5 layers)"));
    OpenEveryTable(d);
    d.Press(IDOK);
  });
  Menu().Press(kTdRun);
  EXPECT_EQ(layersShown, 5);
  ASSERT_TRUE(Menu().Enabled(kTdResults));
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 1);
  // Every layer carries a force and its Tmax lies on the layer.
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(theApp.m_tdTmax[i], 0.0) << "layer " << i + 1;
    EXPECT_GE(theApp.m_tdTmaxX[i], theApp.m_reinfFrontX[i] - 1e-9);
    EXPECT_LE(theApp.m_tdTmaxX[i], theApp.m_reinfRearX[i] + 1e-9);
  }
  const std::vector<double> tmax(theApp.m_tdTmax, theApp.m_tdTmax + 5);

  // VIEW RESULTS derives the same values again.
  headless::ExpectPress("CLargerFigure_UpDown", IDOK);
  Menu().Press(kTdResults);
  EXPECT_EQ(std::vector<double>(theApp.m_tdTmax, theApp.m_tdTmax + 5), tmax);

  // The project file keeps J and the map settings, not the results.
  EXPECT_DOUBLE_EQ(theApp.m_tdStiffnessJ[0], 750.0);
  const std::vector<int> classOn(theApp.m_tdTensionClassOn, theApp.m_tdTensionClassOn + 10);
  EXPECT_NE(std::count(classOn.begin(), classOn.end(), 1), 10);
  const std::vector<BYTE> saved = SaveToBytes();
  CloseMenu();
  theApp.ResetProjectData();
  ReadBytes(saved).TakeOver();
  EXPECT_DOUBLE_EQ(theApp.m_tdStiffnessJ[0], 750.0);
  EXPECT_EQ(std::vector<int>(theApp.m_tdTensionClassOn, theApp.m_tdTensionClassOn + 10), classOn);
  EXPECT_EQ(SaveToBytes(), saved);
  OpenMenu();
  EXPECT_FALSE(Menu().Enabled(kTdResults));
}

TEST_F(TopDownEndToEnd, InfeasibleLayerShowsError1280AndNoResults) {
  // The top layer is too short for the force a factor of safety of 3 asks of it.
  theApp.m_tdTargetFs = 3.0;
  theApp.m_reinfLength[4] = theApp.m_reinfTableLength[4] = 0.2;
  theApp.m_reinfRearX[4] = theApp.m_reinfFrontX[4] + 0.2;
  ReachRun();
  ExpectRunByMouseMovement();
  ExpectMessages(1);
  Menu().Press(kTdRun);
  const std::vector<std::string> shown = ShownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Error No.1280");
  std::string text;
  for (const headless::Record& r : headless::RecordsOf(headless::Record::DIALOG))
    if (r.who.Find("CPolicing") == 0 && r.texts.count(1040)) text = r.texts.at(1040).Utf8();
  EXPECT_NE(text.find("layers above layer #"), std::string::npos) << text;
  EXPECT_FALSE(Menu().Enabled(kTdResults));
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
  for (const headless::Record& r : headless::RecordsOf(headless::Record::DIALOG))
    EXPECT_NE(r.who, CString("CLargerFigure_UpDown (IDD_LARGE_FIGURE)"));
}

}  // namespace
