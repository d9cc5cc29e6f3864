// The two-part (translational) results under the real wx backend, after a real translational run
// of a reinforced simplified slope and of a general slope: the maximised results dialog with its
// menu bar, driven by real clicks and keys: the critical wedge of a layer with its slices, stresses and Fs distribution, the
// safety map, the tables, the slice details and the Spencer report. Screenshots go to
// build/screenshots/ds_results_*.png, ds_tabulated.png, ds_slice_*.png and ds_spencer_run.png.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "../analysis/TranslationalTestSlope.h"
#include "ByHand.h"
#include "GuiTestSupport.h"
#include "MapCapture.h"
#include "Pixels.h"
#include "ResultProjects.h"
#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_2Part.h"

namespace {

using namespace user;

// The capture keeps 0.02 to 0.98 of a picture drawn 750 pixels wide: the legend's boxes, at x 50
// to 100 of the picture, stand at 35 to 85, and its column ends where the picture's 215th pixel
// comes, at 200.
void ExpectCaptureLegendApart(const std::string& folder) {
  ExpectLegendInAColumnOfItsOwn(folder + "/Veldor2.bmp", 35, 85, 200);
}

TEST(TwoPartResultsUnderWx, SimplifiedSlopeWithItsDetailsMapAndTables) {
  result_projects::TwoPart();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  const std::string folder = CaptureSettingsFolder("ds2results-gui-settings", "Veldor2.bmp");
  CResultsDS_2Part dlg;
  int layer = -1, fs = 0, tavail = 0, slicesShown = 0, thrust = 0, map = 0;
  std::string tabulated, slices, more, spencer;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Translational Analysis");
    if (window.empty()) return;
    Pause(500);
    ClickControl(dlg, 1003);  // layer 1, then 2
    ClickControl(dlg, 1003);
    Keys("alt+r");
    Keys("f");  // Fs Distribution
    Keys("alt+r");
    Keys("s");  // Show T-available
    Keys("alt+d");
    Keys("a");  // All of the Above
    Pause(500);
    OnMain([&] {
      layer = dlg.m_selectedLayer;
      fs = dlg.m_showFsDistribution;
      tavail = dlg.m_showTavail;
      slicesShown = dlg.m_showSlices;
      thrust = dlg.m_showLineOfThrust;
      return 0;
    });
    ShootWindow(window, "ds_results_simple");
    tabulated = OpenFromDialogMenu(dlg, "alt+r", "t", "ds_tabulated");
    // Slice Information, and its further details over it.
    std::tie(slices, more) = OpenSliceInformation(dlg, "ds");
    spencer = OpenFromDialogMenu(dlg, "alt+r", "h", "ds_spencer_run");
    Keys("alt+d");
    Keys("m");  // Display Safety Map: its settings first, as stored
    if (WaitForDialogOver(&dlg).empty()) return;
    ClickInTopDialog(IDOK);
    WaitUntilOnTop(&dlg);
    Pause(800);
    map = OnMain([&] { return dlg.m_showSafetyMap; });
    ShootWindow(window, "ds_results_safety_map");
    CaptureSafetyMapForPrintout(dlg, window, Shot("ds_results_safety_map"));
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(layer, 1) << "layer 2's wedge";
  EXPECT_EQ(fs, 1);
  EXPECT_EQ(tavail, 1);
  EXPECT_EQ(slicesShown, 1) << "All of the Above";
  EXPECT_EQ(thrust, 1) << "All of the Above";
  EXPECT_EQ(map, 1);
  EXPECT_EQ(tabulated, "CResultsTabulatedDS_2Part");
  EXPECT_EQ(slices, "CResultsDS_Slice_2Part");
  EXPECT_EQ(more, "CResultsDS_SliceMore_2Part");
  EXPECT_EQ(spencer, "CSpencerRun");
  EXPECT_GT(pixels::Count(pixels::Read(Shot("ds_results_safety_map")), pixels::SafetyMapClass), 5000);
  EXPECT_EQ(theApp.m_slidingSafetyMapReady, 1);
  ExpectCaptureLegendApart(folder);
}

// A general slope: level ground to the toe at x 10, a face to 10 m at x 20, a crest to x 40, the
// same four layers and soil.
void GeneralProject() {
  result_projects::TwoPart();
  COmvikApp& a = theApp;
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  a.m_gridPointCount = 4;
  const double x[4] = {0, 10, 20, 40}, ground[4] = {0, 0, 10, 10};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? x[i] : 1040.0 + i;
    a.m_gridY[0][i] = i < 4 ? ground[i] : 10.0;
    a.m_gridY[1][i] = -5.0;
  }
  a.m_toeGridIndex = 1;
  a.m_soilUnitWeight[1] = a.m_soilUnitWeight[0];
  a.m_soilFrictionAngle[1] = 32.0;
  a.m_soilCohesion[1] = 5.0;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  a.m_generalViewZoom = 0.75;
  for (int i = 0; i < 4; ++i) a.m_reinfFrontX[i] = a.m_reinfFrontXSimple[i];
  BuildProfileGeneral(a);
  transtest::TwoPartDomain(a, 6);
}

TEST(TwoPartResultsUnderWx, GeneralSlopeWithScaleAndBearingLoad) {
  GeneralProject();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  const std::string folder = CaptureSettingsFolder("ds2results-gui-settings", "Veldor2.bmp");
  CResultsDS_2Part dlg;
  int toe = 0, scale = 0, bearing = 0, toeWedges = 0, map = 0;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Translational Analysis");
    if (window.empty()) return;
    Pause(500);
    for (int id : {1285, 1131, 1094, 1122}) ClickControl(dlg, id);  // toe level, scale, bearing load, toe wedges
    Keys("alt+r");
    Keys("f");
    Keys("alt+d");
    Keys("a");
    Pause(500);
    OnMain([&] {
      toe = dlg.m_foundationView;
      scale = dlg.m_showScale;
      bearing = dlg.m_showBearing;
      toeWedges = dlg.m_showToeWedgeStress;
      return 0;
    });
    ShootWindow(window, "ds_results_general");
    if (!DisplaySafetyMap(dlg)) return;
    map = OnMain([&] { return dlg.m_showSafetyMap; });
    ShootWindow(window, "ds_results_general_safety_map");
    CaptureSafetyMapForPrintout(dlg, window, Shot("ds_results_general_safety_map"));
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(map, 1);
  ExpectCaptureLegendApart(folder);
  EXPECT_EQ(toe, 1);
  EXPECT_EQ(scale, 1);
  EXPECT_EQ(bearing, 1);
  EXPECT_EQ(toeWedges, 1);
}

}  // namespace
