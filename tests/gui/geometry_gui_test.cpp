// The real wx backend under Xvfb: the geometry, soil and strip-load dialogs open with their
// drawings and tables, are captured for review and close.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <functional>
#include <string>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyGeometrySemiComplex.h"
#include "input/ModifyGeometrySimple.h"
#include "input/ModifySoilSimple.h"
#include "input/ModifyStripSimple.h"
#include "input/SimpleSoilColors.h"
#include "input/SoilDataComplex25.h"
#include "WxBackend.h"

namespace {

// Shows `dlg` modally, captures it after `ms` and cancels it; true when the capture was saved.
bool ShowCaptureAndCancel(CDialog& dlg, const char* name, int ms = 500,
                          std::function<void(CDialog&)> before = nullptr) {
  const std::string path = Shot(name);
  bool saved = false;
  platform::CallLater(ms, [&] {
    if (before) before(dlg);
    platform::CallLater(200, [&] {
      saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
      dlg.RouteCommand(IDCANCEL);
    });
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  return saved && NonEmptyFile(path);
}

TEST(GeometryDialogsUnderWx, SimplifiedSlopeIsDrawnWithLoadsAndWater) {
  theApp.ResetProjectData();
  theApp.m_surchargeLoad[0] = 10;
  theApp.m_surchargeLoad[1] = 20;
  theApp.m_surchargeLoad[2] = 5;
  theApp.m_useStripLoads = 1;
  theApp.m_stripForce[0] = 10;
  theApp.m_stripDistance[0] = 1.0;
  theApp.m_toeSlopeAngle = 10;
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 8;
  theApp.m_crackDepth = 1.5;
  theApp.m_waterOption = WATER_PHREATIC;
  for (int k = 0; k < 10; ++k) {
    theApp.m_simplePhreaticX[k] = -6 + 2.0 * k;
    theApp.m_simplePhreaticY[k] = k < 3 ? -1.0 : -1.0 + 0.4 * (k - 2);
  }
  CModifyGeometrySimple dlg;
  EXPECT_TRUE(ShowCaptureAndCancel(dlg, "geometry_simplified", 500, [](CDialog& d) {
    d.RouteButtonClick(1086);  // gridlines
    d.RouteMouse(CDialog::MOUSE_MOVE, 0, CPoint(600, 120));
  }));
  theApp.ResetProjectData();
}

TEST(GeometryDialogsUnderWx, TieredSlopeIsDrawnWithItsTable) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_TIERED;
  theApp.m_numTiers = 3;
  const double heights[3] = {4, 3, 3}, slopes[3] = {80, 70, 60}, offsets[3] = {1.5, 1.0, 0.0};
  for (int t = 0; t < 3; ++t) {
    theApp.m_tierHeight[t] = heights[t];
    theApp.m_tierSlope[t] = slopes[t];
    theApp.m_tierTopOffset[t] = offsets[t];
    theApp.m_tierBackBottom[t] = 4;
    theApp.m_tierBackTop[t] = 4.5;
  }
  theApp.m_slopingToeLength = 4;
  theApp.m_toeSlopeAngle = 8;
  CModifyGeometrySemiComplex dlg;
  EXPECT_TRUE(ShowCaptureAndCancel(dlg, "geometry_tiered", 500, [](CDialog& d) {
    d.RouteMouse(CDialog::MOUSE_MOVE, 0, CPoint(600, 150));
  }));
  theApp.ResetProjectData();
}

TEST(GeometryDialogsUnderWx, SoilAndStripDialogsOpen) {
  theApp.ResetProjectData();
  {
    CModifySoilSimple soils;
    EXPECT_TRUE(ShowCaptureAndCancel(soils, "soils_simplified", 400));
  }
  {
    CModifyStripSimple strips;
    EXPECT_TRUE(ShowCaptureAndCancel(strips, "strip_loads_simplified", 400));
  }
  {
    CSimpleSoilColors colours;
    EXPECT_TRUE(ShowCaptureAndCancel(colours, "soil_colours", 400));
  }
  {
    theApp.m_numSoilLayers = 14;
    theApp.m_rfCohesion = 1.25;
    CSoilDataComplex25 table;
    EXPECT_TRUE(ShowCaptureAndCancel(table, "soil_table_25", 400));
  }
  theApp.ResetProjectData();
}

}  // namespace
