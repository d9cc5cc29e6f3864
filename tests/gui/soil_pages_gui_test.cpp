// The sheet of soil-layer pages under the wx backend: pages 1, 2 and 13 of a 13-layer slope are
// captured for review (soil_page_*.png), with the table, the fields, the buttons and the layers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifySoils.h"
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

TEST(SoilPagesUnderWx, PagesOneTwoAndThirteenAreCaptured) {
  MakeSlope();
  CModifySoils sheet("Soil Profile -- General Structure");
  auto open = std::make_shared<bool>(true);
  bool shots[3] = {false, false, false};
  const int pages[3] = {0, 1, 12};
  const char* names[3] = {"soil_page_1", "soil_page_2", "soil_page_13"};
  std::function<void(int)> step = [&, open](int i) {
    if (!*open) return;
    if (i == 3) {
      sheet.RouteCommand(IDCANCEL);
      return;
    }
    sheet.SetActivePage(pages[i]);
    if (i == 1) sheet.GetActivePage()->RouteButtonClick(1086);  // gridlines on page 2
    if (i == 2) sheet.GetActivePage()->RouteCommand(1205);      // move mode on page 13
    platform::CallLater(700, [&, i, open] {
      if (!*open) return;
      shots[i] = platform::SaveWindowScreenshot(&sheet, Shot(names[i]).c_str());
      step(i + 1);
    });
  };
  platform::CallLater(800, [&] { step(0); });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  *open = false;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(shots[i]) << names[i];
    EXPECT_TRUE(NonEmptyFile(Shot(names[i]))) << names[i];
  }
  theApp.ResetProjectData();
}

}  // namespace
