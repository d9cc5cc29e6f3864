// The sheet of soil-layer pages under the wx backend: pages 1, 2 and 13 of a 13-layer slope,
// reached and driven by real clicks, are captured for review (soil_page_*.png), with the table,
// the fields, the buttons and the layers;
// and a user's road to the pages through the real program: Input Data Menu, Slope Geometry,
// Define Geometry of Layers, the template, a point typed into a table and one added with the
// mouse, OK, and the project saved and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Archive.h"
#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "UserInput.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "input/ModifySoils.h"
#include "input/SoilLayerPage.h"
#include "Grid.h"
#include "WxBackend.h"

namespace {

// A slope of 13 layers: the ground rises from the toe at (10, 20) to a crest at (22, 32); the
// layers below it are bounded by gently falling lines 2.5 m apart.
void MakeSlope() {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_numSoilLayers = 13;
  theApp.m_numProfileLayers = 13;
  theApp.m_frameUpperY = 40;
  theApp.m_frameLowerY = -12;
  theApp.m_frameLeftX = -2;
  const double groundX[5] = {0, 10, 16, 22, 45}, groundY[5] = {20, 20, 27, 32, 33};
  for (int j = 0; j < 13; ++j) {
    const int n = j == 0 ? 5 : 3;
    theApp.m_layerPointCount[j] = n;
    for (int k = 0; k < 105; ++k) {
      const int p = k < n ? k : n - 1;
      const double x = j == 0 ? groundX[p] : (p == 0 ? 0.0 : (p == 1 ? 20.0 : 45.0));
      const double y = j == 0 ? groundY[p] : 21.0 - 2.5 * j + (p == 0 ? 0.0 : (p == 1 ? -0.8 : -1.2));
      theApp.m_layerBoundaryX[j][k] = k < n ? x : x + k;
      theApp.m_layerBoundaryY[j][k] = y;
    }
    theApp.m_soilUnitWeight[j] = 18 + 0.25 * j;
    theApp.m_soilFrictionAngle[j] = 28 + j;
    theApp.m_soilCohesion[j] = j == 0 ? 0 : 5;
    theApp.m_soilName[j] = CString::Formatted("Layer %d: silty sand", j + 1);
  }
  theApp.m_toePointIndex = 1;
}

using namespace user;

// Pages 1, 2 and 13 reached by clicks on their tabs; on page 2 the gridlines and on page 13 the
// move mode turned on by clicks on their buttons; Escape leaves the sheet.
TEST(SoilPagesUnderWx, PagesOneTwoAndThirteenAreCaptured) {
  MakeSlope();
  CModifySoils sheet("Soil Profile -- General Structure");
  const int pages[3] = {0, 1, 12};
  const char* names[3] = {"soil_page_1", "soil_page_2", "soil_page_13"};
  int shown[3] = {-1, -1, -1};
  int gridlines = -1, pointMode = -1;
  const int rc = DoModalByHand(sheet, [&] {
    if (!WaitForDialog(sheet)) return;
    for (int i = 0; i < 3; ++i) {
      ClickSheetTab(sheet, pages[i]);
      Pause(400);
      shown[i] = OnMain([&] { return sheet.GetActiveIndex(); });
      CPropertyPage* page = OnMain([&] { return sheet.GetActivePage(); });
      if (i == 1) {
        EXPECT_TRUE(ShootTopDialog("soil_page_2_no_grid"));
        ClickControl(*page, 1086);
        gridlines = OnMain([&] { return dynamic_cast<CSoilLayerPage&>(*page).m_showGridlines; });
      }
      if (i == 2) {
        ClickControl(*page, 1205);
        pointMode = OnMain([&] { return dynamic_cast<CSoilLayerPage&>(*page).m_pointMode; });
      }
      Pause(300);
      EXPECT_TRUE(ShootTopDialog(names[i])) << names[i];
    }
    Keys("Escape");
  });
  EXPECT_EQ(rc, IDCANCEL);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[i], pages[i]) << names[i];
  EXPECT_EQ(gridlines, 1);
  EXPECT_GT(pixels::Differing(Shot("soil_page_2_no_grid"), Shot("soil_page_2")), 500) << "no gridlines drawn";
  EXPECT_EQ(pointMode, POINT_MODE_MOVE);
  theApp.ResetProjectData();
}

// Layer #1 by the keyboard: from Cohesion, Tab goes to Change Color and the next Tab into the point
// table, whose current cell shows at once on its first cell that takes input; values typed there
// with Tabs fill the first point and go on to the second.
TEST(SoilPagesUnderWx, TabFromChangeColorGoesIntoThePointTableAtItsFirstInputCell) {
  MakeSlope();
  CModifySoils sheet("Soil Profile -- General Structure");
  std::pair<long, long> entered, after;
  int focus = 0;
  CString x1, y1;
  const int rc = DoModalByHand(sheet, [&] {
    if (!WaitForDialog(sheet)) return;
    CPropertyPage* page = OnMain([&] { return sheet.GetActivePage(); });
    ClickControl(*page, 1200);  // Cohesion
    Keys("Tab");
    Keys("Tab");
    Pause(300);
    EXPECT_TRUE(ShootTopDialog("soil_page_tab_into_table"));
    OnMain([&] {
      const CFpspread1* grid = GridOf(*page, 1003);
      focus = page->FocusId();
      if (grid) entered = {grid->CursorCol(), grid->CursorRow()};
      return 0;
    });
    Type("0.5");
    Keys("Tab");
    Type("19.5");
    Keys("Tab");
    Pause(300);
    OnMain([&] {
      const CFpspread1* grid = GridOf(*page, 1003);
      if (!grid) return 0;
      after = {grid->CursorCol(), grid->CursorRow()};
      x1 = grid->CellText(entered.first, entered.second);
      y1 = grid->CellText(entered.first + 1, entered.second);
      return 0;
    });
    Keys("Escape");
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_EQ(focus, 1003) << "the second Tab did not reach the point table";
  EXPECT_EQ(entered.second, 1L) << "the table was entered on row " << entered.second;
  EXPECT_EQ(x1, CString("0.5"));
  EXPECT_EQ(y1, CString("19.5"));
  EXPECT_EQ(after.second, 2L) << "Tab after the first point's two values did not go on to the second";
  theApp.ResetProjectData();
}

// The cell (col, row) of the point table of the page shown: the grid's row numbers are 38 pixels
// wide, its columns 55, its four header rows 76 pixels high and its rows 19.
void ClickCell(const std::string& sheet, const std::vector<const char*>& pages, int col, int row) {
  const SheetLayout l = SheetOf(pages);
  const ControlTemplate* grid = Template(pages[1]).Find(1003);
  ASSERT_NE(grid, nullptr);
  const int x = DluToPixelX(l.page.left) + DluToPixelX(grid->x) + 38 + 55 * (col - 1) + 27;
  const int y = DluToPixelY(l.page.top) + DluToPixelY(grid->y) + 76 + 19 * (row - 1) + 9;
  ClickAt(sheet, x, y);
}

// Types into field `id` of the page shown.
void TypeInPage(const std::string& sheet, const std::vector<const char*>& pages, int page, int id,
                const std::string& text) {
  ClickInPage(sheet, pages, page, id);
  Keys("ctrl+a");
  Type(text);
}

// Presses Continue on the two-choice warning that shows up now.
void ContinueWarning() {
  const std::string box = WaitForWindow("^Conflict");
  ASSERT_FALSE(box.empty());
  Click(box, "IDD_POLICE_WARNING1", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Conflict"));
}

TEST(SoilPagesWalk, LayersDefinedOnThePagesByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/layers.QRDp";
  Program omvik(scratch);
  const InputDataRoad road = OpenInputDataOfNewProject(1016);  // GENERAL
  const std::string &frame = road.frame, &input = road.input;
  ASSERT_FALSE(input.empty());
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);  // Slope Geometry
  const std::string layers = WaitForWindow("^Number of Soil Layers");
  ASSERT_FALSE(layers.empty());
  Click(layers, "IDD_NUM_OF_SOIL_LAYERS", 1100);  // Define Geometry of Layers
  const std::string sheet = WaitForWindow("^Soil Profile -- General Structure$");
  ASSERT_FALSE(sheet.empty());
  const std::vector<const char*> pages = {"IDD_PAGE1", "IDD_PAGE2"};  // a new project has two layers

  // Page 1: its soil, then the template profile.
  TypeInPage(sheet, pages, 0, 1198, "19");
  TypeInPage(sheet, pages, 0, 1199, "32");
  TypeInPage(sheet, pages, 0, 1200, "4");
  ClickInPage(sheet, pages, 0, 1004);
  ContinueWarning();
  Pause(300);
  Screenshot("soil_walk_page_1");

  // Page 2: its soil, a point typed after the template's four, one added with the mouse.
  ClickTab(sheet, pages, 1);
  TypeInPage(sheet, pages, 1, 1198, "18");
  TypeInPage(sheet, pages, 1, 1199, "28");
  TypeInPage(sheet, pages, 1, 1200, "2");
  // Enter does nothing in the table: Tab takes a cell's value and moves on.
  ClickCell(sheet, pages, 1, 5);
  Type("112");
  Keys("Tab");
  ClickCell(sheet, pages, 2, 5);
  Type("124");
  Keys("Tab");
  ClickInPage(sheet, pages, 1, 1203);  // Add point
  // The template's window is 150 / 100 / 80 m at zoom 1: (110, 120) in page pixels.
  const SheetLayout l = SheetOf(pages);
  const double w = DluToPixelX(l.page.right) - DluToPixelX(l.page.left);
  const double h = DluToPixelY(l.page.bottom) - DluToPixelY(l.page.top);
  const double s = 0.741 * h / 50;
  ClickAt(sheet, DluToPixelX(l.page.left) + static_cast<int>(0.32 * w + 30 * s),
          DluToPixelY(l.page.top) + static_cast<int>(0.85 * h - 20 * s));
  Pause(300);
  Screenshot("soil_walk_page_2");
  ClickSheetButton(sheet, pages, IDOK);
  ASSERT_TRUE(WaitUntilGone("^Soil Profile -- General Structure$"));

  Click(layers, "IDD_NUM_OF_SOIL_LAYERS", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Number of Soil Layers")) << "the layer dialog refused its input";
  ASSERT_TRUE(ChooseNoReinforcement(input));
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  if (!WaitUntilGone("^Input Data Menu")) {
    Screenshot("soil_walk_failed_input_menu");
    FAIL() << "the Input Data Menu refused its input";
  }
  FileMenu(frame, "a");
  ChooseFile("^Save As$", project);
  // File > Exit, the menu's last item.
  ClickStatusBar(frame);
  Keys("alt+f");
  Keys("Up");
  Keys("Return");
  if (!omvik.Exited(user::kStateMs)) {
    Screenshot("soil_walk_failed_exit");
    ADD_FAILURE() << "the program did not end at Exit";
  }

  CFile file;
  ASSERT_TRUE(file.Open(CString(project), CFile::modeRead));
  CArchive ar(&file, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  EXPECT_EQ(theApp.m_numSoilLayers, 2);
  EXPECT_DOUBLE_EQ(theApp.m_soilUnitWeight[0], 19.0);
  EXPECT_DOUBLE_EQ(theApp.m_soilFrictionAngle[0], 32.0);
  EXPECT_DOUBLE_EQ(theApp.m_soilCohesion[0], 4.0);
  EXPECT_DOUBLE_EQ(theApp.m_soilUnitWeight[1], 18.0);
  // The template's ground: a level toe line, a face 5 m high and a level crest.
  const double a = 50.0 / 3;
  ASSERT_EQ(theApp.m_layerPointCount[0], 4);
  EXPECT_NEAR(theApp.m_layerBoundaryX[0][0], 80 + a - 5, 1e-9);
  EXPECT_NEAR(theApp.m_layerBoundaryY[0][3], 130, 1e-9);
  EXPECT_EQ(theApp.m_toePointIndex, 1);
  // Layer 2: the template's four points at 124 m, the one added near (110, 120) and (112, 124).
  ASSERT_EQ(theApp.m_layerPointCount[1], 6);
  EXPECT_NEAR(theApp.m_layerBoundaryX[1][4], 110, 0.6);
  EXPECT_NEAR(theApp.m_layerBoundaryY[1][4], 120, 0.6);
  EXPECT_DOUBLE_EQ(theApp.m_layerBoundaryX[1][5], 112.0);
  EXPECT_DOUBLE_EQ(theApp.m_layerBoundaryY[1][5], 124.0);
  theApp.ResetProjectData();
}

}  // namespace
