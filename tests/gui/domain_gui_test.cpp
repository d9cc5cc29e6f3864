// The rotational search-domain dialogs under the wx backend: the simplified-slope and general
// geometry domains open, draw the slope with the points, and close; screenshots are kept for
// review.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include <sys/stat.h>

#include <string>

#include "app/OmvikApp.h"
#include "menu/Start.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"
#include "search/OtherPoints.h"
#include "search/UpDown_OtherPoints.h"
#include "WxBackend.h"

namespace {

// A general slope: level ground in front of the toe, a face rising 10 m, a crest, two soils
// below, and a phreatic surface.
void GeneralProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0};
  const double gy[4] = {2.0, 2.0, 12.0, 12.0};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
    a.m_gridY[1][i] = -2.0;
    a.m_gridPhreaticY[i] = i < 2 ? 1.0 : 5.0;
  }
  for (int i = 4; i < 150; ++i) a.m_gridX[i] = 1040.0 + 10.0 * i;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  a.m_waterOption = WATER_PHREATIC;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_circleStartFrom = 5.0;
  a.m_circleStartTo = 15.0;
  a.m_circleExitFrom = -4.0;
  a.m_circleExitTo = 0.0;
  a.m_numStartPoints = 5;
  a.m_numExitPoints = 4;
}

TEST(SearchDomainUnderWx, SimplifiedSlopeDomainShowsItsPointsAndCloses) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_numReinfLayers = 0;
  CGlobalSimpleDomain dlg;
  ShowShootAndCancel(dlg, "domain_simplified", 700);
}

TEST(SearchDomainUnderWx, SimplifiedSlopeDomainWithSampleCircles) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementChoice = REINF_NONE;
  theApp.m_numStartPoints = 3;
  theApp.m_numExitPoints = 3;
  CGlobalSimpleDomain dlg;
  const std::string path = Shot("domain_simplified_circles");
  bool saved = false;
  platform::CallLater(500, [&] { dlg.RouteButtonClick(1147); });
  platform::CallLater(1000, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    dlg.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(saved);
}

TEST(SearchDomainUnderWx, GeneralGeometryDomainShowsItsPointsAndCloses) {
  GeneralProject();
  CGlobalComplexDomain dlg;
  ShowShootAndCancel(dlg, "domain_general", 700);
}

TEST(SearchDomainUnderWx, TopDownDomainShowsItsStartPointsAndCloses) {
  GeneralProject();
  CGlobalComplexDomUpDown dlg;
  const std::string path = Shot("domain_top_down");
  bool saved = false;
  platform::CallLater(700, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    dlg.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(saved);
}

TEST(SearchDomainUnderWx, ClusterDialogsShowTheirFiveClusters) {
  theApp.ResetProjectData();
  CUpDown_OtherPoints entry;
  const std::string path = Shot("domain_entry_clusters");
  bool saved = false;
  platform::CallLater(500, [&] {
    saved = platform::SaveWindowScreenshot(&entry, path.c_str());
    entry.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(entry.DoModal(), IDCANCEL);
  EXPECT_TRUE(saved);

  COtherPoints exit;
  const std::string exitPath = Shot("domain_exit_clusters");
  platform::CallLater(500, [&] {
    platform::SaveWindowScreenshot(&exit, exitPath.c_str());
    exit.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(exit.DoModal(), IDCANCEL);
}

TEST(SearchDomainUnderWx, MainMenuDomainButtonOpensTheSimplifiedSlopeDomain) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  CString opened;
  bool saved = false;
  platform::CallLater(700, [&] {
    CDialog* domain = platform::TopModalDialog();
    ASSERT_NE(domain, nullptr);
    opened = domain->ClassName();
    saved = platform::SaveWindowScreenshot(domain, Shot("domain_from_main_menu").c_str());
    domain->RouteCommand(IDCANCEL);
  });
  menu->RouteButtonClick(1282);  // the search domain of the rotational panel
  EXPECT_EQ(opened, CString("CGlobalSimpleDomain"));
  EXPECT_TRUE(saved);
  EXPECT_FALSE(menu->GetDlgItem(1283)->IsWindowEnabled());  // cancelled: RUN not offered
  menu->DestroyWindow();
  delete menu;
}

}  // namespace
