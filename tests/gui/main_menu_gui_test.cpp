// The Main Menu, the Input Data Menu and the geometry-mismatch box under the wx backend, driven
// by real clicks and keys.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"

#include <cstdlib>
#include <string>

#include "menu/ModifyInputAnalysis.h"
#include "app/OmvikApp.h"
#include "menu/PoliceGeometry.h"
#include "menu/Start.h"
#include "WxBackend.h"

namespace {

using namespace user;

TEST(MainMenuUnderWx, ShowsTheMainMenuAndOpensTheInputDataMenuFromIt) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  EXPECT_TRUE(menu->IsWindowVisible());

  // Both locals start at values that fail the checks at the end, so an early return from the steps
  // below, when a window never appears, still fails the test.
  std::string inputClass;
  bool stillShown = false;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    ShootWindow(window, "main_menu");
    Click(window, "IDD_START", 1003);  // Input Data: the menu runs modally over the Main Menu
    const std::string input = WaitForWindow("^Input Data Menu");
    if (input.empty()) return;
    // Dialog state is read through OnMain, on the main thread, since these steps run beside it.
    inputClass = OnMain([] {
      CDialog* top = platform::TopModalDialog();
      return top ? std::string(top->ClassName().Utf8()) : std::string();
    });
    ShootWindow(input, "input_data_menu");
    Keys("Escape");
    EXPECT_TRUE(WaitUntilGone("^Input Data Menu"));
    // Enter and Escape leave the Main Menu open.
    ClickAt(window, 5, 5);
    Keys("Return");
    Keys("Escape");
    // Gives the keys time to act; looking at once could find the menu still open only because
    // nothing had been handled yet.
    Pause(300);
    stillShown = OnMain([&] { return menu->IsWindowVisible() != FALSE; }) && !FindWindow("^Main Menu$").empty();
  });
  delete menu;
  EXPECT_EQ(inputClass, "CModifyInputAnalysis");
  EXPECT_TRUE(stillShown);
}

TEST(MainMenuUnderWx, GeometryMismatchBoxDrawsTheSection) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_GENERAL;
  // The frame spans the grid's own x range, -5 to 45, and its heights -10 to 20 hold all layer
  // points, the lowest at -10 and the highest at 11.
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = -5.0;
  a.m_frameRightX = 45.0;
  a.m_generalViewZoom = 1.0;
  a.m_numSoilLayers = 2;
  a.m_gridPointCount = 4;
  const double x[4] = {-5, 10, 20, 45};
  const double ground[4] = {0, 0, 10, 10};
  // At index 2 (x = 20) the second layer stands at 11 while the ground is at 10, so it crosses the
  // surface by 1: the mismatch shown.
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
  // Point and layer count from one here: point 3 is x[2], layer 2 is m_gridY[1].
  box.m_pointNumber = 3;
  box.m_layerNumber = 2;
  box.m_number = "Error No.1301";
  box.m_message = CPoliceGeometry::Error1301Text(3, 2);
  EXPECT_EQ(ShootAndClose(box, "^Input Data Menu -- General Geometry$", "geometry_mismatch", IDOK), IDOK);
  // The section: both soils in their colours.
  const PixelImage shot = pixels::Read(Shot("geometry_mismatch"));
  // The floor of 2000 asks for a filled area, not a few stray pixels.
  EXPECT_GT(pixels::Count(shot, a.m_soilColour[0]), 2000);
  EXPECT_GT(pixels::Count(shot, a.m_soilColour[1]), 2000);
}

}  // namespace
