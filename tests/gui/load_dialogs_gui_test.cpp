// The real wx backend under Xvfb: the seismic, mixed-analysis, tension-crack and surcharge
// dialogs open with their drawings, are captured for review and close.
#include <gtest/gtest.h>

#include <functional>

#include "GuiTestSupport.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyCrackComplex.h"
#include "input/ModifyCrackSimple.h"
#include "input/ModifySeismicity.h"
#include "input/ModifySurchargeComplex.h"
#include "input/ModifyWaterMixComplex.h"
#include "input/ModifyWaterMixSimple.h"

namespace {

// Shows `dlg`, lets `before` act on it once it is up, captures it and cancels it.
bool Capture(CDialog& dlg, const char* name, std::function<void(CDialog&)> before = nullptr) {
  const std::string path = Shot(name);
  bool saved = false;
  platform::CallLater(500, [&] {
    if (before) before(dlg);
    platform::CallLater(300, [&] {
      saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
      dlg.RouteCommand(IDCANCEL);
    });
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  return saved && NonEmptyFile(path);
}

// A general slope of three layers on the common grid, inside a red frame.
void GeneralSlope() {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_numSoilLayers = 3;
  theApp.m_gridPointCount = 6;
  const double x[6] = {0, 12, 18, 26, 34, 60};
  const double ground[6] = {2, 2, 6, 10, 12, 12};
  for (int i = 0; i < 6; ++i) {
    theApp.m_gridX[i] = x[i];
    theApp.m_gridY[0][i] = ground[i];
    theApp.m_gridY[1][i] = i < 2 ? 0.0 : 3.0 + 0.1 * i;
    theApp.m_gridY[2][i] = -4.0;
  }
  theApp.m_toeGridIndex = 1;
  theApp.m_frameUpperY = 20;
  theApp.m_frameLowerY = -8;
  theApp.m_frameLeftX = -2;
  theApp.m_generalViewZoom = 0.75;
}

TEST(LoadDialogsUnderWx, TensionCrackOfBothGeometries) {
  GeneralSlope();
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 2.0;
  theApp.m_crackMinDistance = 18.0;
  theApp.m_hasWaterInCrack = 1;
  theApp.m_crackWaterRatio = 0.5;
  {
    CModifyCrackComplex dlg;
    EXPECT_TRUE(Capture(dlg, "crack_general", [](CDialog& d) {
      d.RouteButtonClick(1107);  // predefined points
      d.RouteMouse(CDialog::MOUSE_MOVE, 0, CPoint(500, 150));
    }));
  }
  theApp.ResetProjectData();
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1.5;
  theApp.m_crackMinDistance = 8.0;
  theApp.m_surchargeLoad[0] = 10;
  CModifyCrackSimple dlg;
  EXPECT_TRUE(Capture(dlg, "crack_simple", [](CDialog& d) { d.RouteButtonClick(1086); }));
  theApp.ResetProjectData();
}

TEST(LoadDialogsUnderWx, SurchargeOfTheGeneralGeometry) {
  GeneralSlope();
  const double loads[3] = {20, 10, 15}, starts[3] = {12, 30, 44}, ends[3] = {24, 40, 58}, omegas[3] = {0, 20, -15};
  for (int z = 0; z < 3; ++z) {
    theApp.m_surchargeLoad[z] = loads[z];
    theApp.m_surchargeStartX[z] = starts[z];
    theApp.m_surchargeEndX[z] = ends[z];
    theApp.m_surchargeInclination[z] = omegas[z];
  }
  theApp.m_useStripLoads = 1;
  theApp.m_stripForce[0] = theApp.m_stripForce[1] = 20;
  theApp.m_stripWidth[0] = theApp.m_stripWidth[1] = 2;
  theApp.m_stripDistance[0] = 4;
  theApp.m_stripDistance[1] = 16;
  CModifySurchargeComplex dlg;
  EXPECT_TRUE(Capture(dlg, "surcharge_general"));
  theApp.ResetProjectData();
}

TEST(LoadDialogsUnderWx, SeismicAndMixedAnalysis) {
  theApp.ResetProjectData();
  theApp.m_seismicChoice = SEISMIC_YES;
  theApp.m_groundAcceleration = 0.2;
  theApp.m_kvFactorDown = 0.3;
  {
    CModifySeismicity dlg;
    EXPECT_TRUE(Capture(dlg, "seismic"));
  }
  theApp.m_soilStressMode[1] = STRESS_TOTAL;
  {
    CModifyWaterMixSimple dlg;
    EXPECT_TRUE(Capture(dlg, "water_mix_simple"));
  }
  CModifyWaterMixComplex dlg;
  dlg.m_numLayers = 6;
  EXPECT_TRUE(Capture(dlg, "water_mix_general"));
  theApp.ResetProjectData();
}

}  // namespace
