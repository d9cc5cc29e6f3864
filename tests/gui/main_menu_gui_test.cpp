// The Main Menu, the Input Data Menu and the geometry-mismatch box under the wx backend, with
// screenshots for review.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "menu/ModifyInputAnalysis.h"
#include "app/OmvikApp.h"
#include "menu/PoliceGeometry.h"
#include "menu/Start.h"
#include "WxBackend.h"

namespace {

TEST(MainMenuUnderWx, ShowsTheMainMenuAndOpensTheInputDataMenuFromIt) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  EXPECT_TRUE(menu->IsWindowVisible());

  bool menuSaved = false, inputSaved = false;
  CString inputClass;
  platform::CallLater(600, [&] {
    menuSaved = platform::SaveWindowScreenshot(menu, Shot("main_menu").c_str());
    CDialog* input = platform::TopModalDialog();
    ASSERT_NE(input, nullptr);
    inputClass = input->ClassName();
    inputSaved = platform::SaveWindowScreenshot(input, Shot("input_data_menu").c_str());
    input->RouteEscape();
  });
  menu->RouteButtonClick(1003);  // Input Data: the menu runs modally over the Main Menu
  EXPECT_EQ(inputClass, CString("CModifyInputAnalysis"));
  EXPECT_TRUE(menuSaved);
  EXPECT_TRUE(inputSaved);
  EXPECT_TRUE(NonEmptyFile(Shot("main_menu")));

  // Enter and Escape leave it open.
  menu->RouteEnter();
  menu->RouteEscape();
  EXPECT_TRUE(menu->IsWindowVisible());
  menu->DestroyWindow();
  delete menu;
}

TEST(MainMenuUnderWx, GeometryMismatchBoxDrawsTheSection) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = -5.0;
  a.m_frameRightX = 45.0;
  a.m_generalViewZoom = 1.0;
  a.m_numSoilLayers = 2;
  a.m_gridPointCount = 4;
  const double x[4] = {-5, 10, 20, 45};
  const double ground[4] = {0, 0, 10, 10};
  const double second[4] = {-10, -5, 11, 5};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = x[i];
    a.m_gridY[0][i] = ground[i];
    a.m_gridY[1][i] = second[i];
  }
  a.m_toeGridIndex = 1;
  a.m_soilColour[0] = RGB(200, 180, 120);
  a.m_soilColour[1] = RGB(150, 120, 90);
  a.m_surchargeLoad[0] = 10.0;
  a.m_surchargeStartX[0] = 22.0;
  a.m_surchargeEndX[0] = 30.0;

  CPoliceGeometry box;
  box.m_pointNumber = 3;
  box.m_layerNumber = 2;
  box.m_number = "Error No.1301";
  box.m_message = CPoliceGeometry::Error1301Text(3, 2);
  bool saved = false;
  platform::CallLater(500, [&] {
    saved = platform::SaveWindowScreenshot(&box, Shot("geometry_mismatch").c_str());
    box.RouteButtonClick(IDOK);
  });
  box.DoModal();
  EXPECT_TRUE(saved);
  EXPECT_TRUE(NonEmptyFile(Shot("geometry_mismatch")));
}

}  // namespace
