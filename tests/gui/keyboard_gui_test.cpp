// The keyboard, by real keys through the X server: values typed with one Tab between them land in
// their own fields (the first soil-layer page of a new general project, read back from the saved
// project; the soil data of a simplified slope), a general project opens with the focus on its
// own geometry button so that a Space switches nothing, and a key pressed in the Main Menu serves
// a pending re-run as a pointer movement does. Screenshots: build/screenshots/keyboard_*.png.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "ByHand.h"
#include "GeneralProject.h"
#include "ProjectFiles.h"
#include "ResultProjects.h"
#include "UserInput.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifySoilSimple.h"
#include "menu/Start.h"

namespace {

using namespace user;

// Exits by File > Exit, the menu's last item.
void ExitProgram(const std::string& frame, Program& omvik) {
  ClickStatusBar(frame);
  Keys("alt+f");
  Keys("Up");
  Keys("Return");
  EXPECT_TRUE(omvik.Exited(user::kStateMs)) << "the program did not end at Exit";
}

// The pointer in the screen's bottom right corner, clear of every window the test opens.
void PointerToCorner() {
  const std::string size = user::Run("xdotool getdisplaygeometry");
  const int width = std::atoi(size.c_str()), height = std::atoi(size.c_str() + size.find(' ') + 1);
  user::Run("xdotool mousemove " + std::to_string(width - 2) + " " + std::to_string(height - 2));
  Pause(200);
}

TEST(TabWalk, SoilLayerPagesTakeEachValueTypedAfterATabInTheNextField) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/tabs.QRDp";
  Program omvik(scratch);
  const InputDataRoad road = OpenInputDataOfNewProject(1016);  // GENERAL
  ASSERT_FALSE(road.input.empty());
  Click(road.input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);  // Slope Geometry
  const std::string layers = WaitForWindow("^Number of Soil Layers");
  ASSERT_FALSE(layers.empty());
  Click(layers, "IDD_NUM_OF_SOIL_LAYERS", 1025);  // opens the list on TWO
  Pause(400);
  Keys("Down Return");  // THREE
  Click(layers, "IDD_NUM_OF_SOIL_LAYERS", 1100);  // Define Geometry of Layers
  const std::string sheet = WaitForWindow("^Soil Profile -- General Structure$");
  ASSERT_FALSE(sheet.empty());
  const std::vector<const char*> pages = {"IDD_PAGE1", "IDD_PAGE2", "IDD_PAGE2"};

  // Each page: unit weight clicked and typed over, then friction and cohesion after a Tab each.
  const char* const soils[3][3] = {{"19", "33", "44"}, {"18", "31", "6"}, {"20", "35", "0"}};
  for (int page = 0; page < 3; ++page) {
    if (page > 0) ClickTab(sheet, pages, page);
    ClickInPage(sheet, pages, page, 1198);
    Keys("ctrl+a");
    Type(soils[page][0]);
    Keys("Tab");
    Type(soils[page][1]);
    Keys("Tab");
    Type(soils[page][2]);
    if (page == 0) {
      Keys("Tab");  // on to Change Color, which shows the focus
      Screenshot("keyboard_soil_page_tabs");
      ClickInPage(sheet, pages, 0, 1004);  // Plot Template Slope: every layer's boundary
      ContinueWarnings();
    }
  }
  ClickSheetButton(sheet, pages, IDOK);
  ASSERT_TRUE(WaitUntilGone("^Soil Profile -- General Structure$")) << "the sheet refused its input";
  Click(layers, "IDD_NUM_OF_SOIL_LAYERS", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Number of Soil Layers")) << "the layer dialog refused its input";
  ASSERT_TRUE(ChooseNoReinforcement(road.input));
  Click(road.input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  ContinueWarnings();
  if (!WaitUntilGone("^Input Data Menu")) {
    Screenshot("keyboard_failed_input_menu");
    FAIL() << "the Input Data Menu refused its input";
  }
  FileMenu(road.frame, "a");
  ChooseFile("^Save As$", project);
  ExitProgram(road.frame, omvik);

  const COmvikApp& a = ReadProject(project);
  ASSERT_EQ(a.m_numSoilLayers, 3);
  const double want[3][3] = {{19, 33, 44}, {18, 31, 6}, {20, 35, 0}};
  for (int j = 0; j < 3; ++j) {
    EXPECT_DOUBLE_EQ(a.m_soilUnitWeight[j], want[j][0]) << "layer " << j + 1;
    EXPECT_DOUBLE_EQ(a.m_soilFrictionAngle[j], want[j][1]) << "layer " << j + 1;
    EXPECT_DOUBLE_EQ(a.m_soilCohesion[j], want[j][2]) << "layer " << j + 1;
  }
  theApp.ResetProjectData();
}

TEST(TabWalk, SoilDataOfASimplifiedSlopeTakesElevenValuesWithATabBetweenEach) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = theApp.m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
  CModifySoilSimple dlg;
  int focusAfterFactors = 0;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    ClickControl(dlg, 1095);  // unit weight of the reinforced soil
    Keys("ctrl+a");
    bool first = true;
    for (const char* value : {"18", "31", "2", "19", "32", "3", "21", "33", "4", "0.9", "0.8"}) {
      if (!first) Keys("Tab");
      first = false;
      Type(value);
    }
    Keys("Tab");  // on to the picture button beside the factors, which shows the focus
    focusAfterFactors = OnMain([&] { return dlg.FocusId(); });
    EXPECT_TRUE(ShootTopDialog("keyboard_soil_data_tabs"));
    ClickControl(dlg, IDOK);
    ContinueWarnings();  // a cohesion above zero
  });
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(focusAfterFactors, 1213);
  const COmvikApp& a = theApp;
  EXPECT_DOUBLE_EQ(a.m_reinforcedSoilUnitWeight, 18);
  EXPECT_DOUBLE_EQ(a.m_reinforcedSoilFrictionAngle, 31);
  EXPECT_DOUBLE_EQ(a.m_reinforcedSoilCohesion, 2);
  EXPECT_DOUBLE_EQ(a.m_retainedSoilUnitWeight, 19);
  EXPECT_DOUBLE_EQ(a.m_retainedSoilFrictionAngle, 32);
  EXPECT_DOUBLE_EQ(a.m_retainedSoilCohesion, 3);
  EXPECT_DOUBLE_EQ(a.m_foundationSoilUnitWeight, 21);
  EXPECT_DOUBLE_EQ(a.m_foundationSoilFrictionAngle, 33);
  EXPECT_DOUBLE_EQ(a.m_foundationSoilCohesion, 4);
  EXPECT_DOUBLE_EQ(a.m_rfCohesion, 0.9);
  EXPECT_DOUBLE_EQ(a.m_rfTanPhi, 0.8);
  theApp.ResetProjectData();
}

TEST(KeyboardFocus, AGeneralProjectOpensWithTheFocusOnItsGeometrySoASpaceSwitchesNothing) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/general.QRDp";
  WriteGeneralProject(project);
  Program omvik(scratch);
  const ProjectWindows w = StartWithProject(project);
  ASSERT_FALSE(w.menu.empty());
  EXPECT_TRUE(WaitForFocus(w.menu)) << "the Main Menu does not have the keyboard";
  Pause(300);
  ShootWindow(w.menu, "keyboard_general_project_opened");
  Keys("space");
  Pause(700);
  const std::string conflict = FindWindow("^Conflict");
  EXPECT_TRUE(conflict.empty()) << "a Space after opening switched the geometry";
  if (!conflict.empty()) Keys("Return");
  EXPECT_TRUE(SaveByFileMenu(w.frame, project));  // File > Save, over the project opened
  ExitProgram(w.frame, omvik);
  EXPECT_EQ(ReadProject(project).m_geometryMode, GEOMETRY_GENERAL);
  theApp.ResetProjectData();
}

TEST(KeyboardFocus, AKeyInTheMainMenuServesAPendingRerun) {
  result_projects::Rotational();
  CStart::AnalysisDialogs saved = CStart::Dialogs();
  std::atomic<int> runs{0};
  CStart::Dialogs().runGlobal = [&] {
    ++runs;
    return 1;
  };
  CStart::Dialogs().resultsGlobal = [] { return 0; };  // the results ask for no further re-run
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  int pendingAfter = -1;
  ServeByHand(*menu, [&] {
    if (WaitForWindow("^Main Menu$").empty()) return;
    PointerToCorner();
    OnMain([&] { menu->m_pendingGlobalRerun = 1; });  // as "Re-Run X3-->X4" in the results leaves it
    Pause(500);
    EXPECT_TRUE(WaitForFocus(FindWindow("^Main Menu$"))) << "the Main Menu does not have the keyboard";
    EXPECT_EQ(runs, 0) << "served without a key";
    Keys("space");
    WaitFor([&] { return runs != 0; });
    pendingAfter = OnMain([&] { return menu->m_pendingGlobalRerun; });
  });
  delete menu;
  CStart::Dialogs() = saved;
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(pendingAfter, 0);
}

}  // namespace
