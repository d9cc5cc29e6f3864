// The three-part results under the real wx backend, after a real three-part run of a reinforced
// simplified slope and of a general slope: the results dialog with its menu bar, the critical
// wedge with its slices, stresses and line of thrust, the available tensile resistance of a layer,
// the safety map, the examined wedges and the scale bar, and the three tables; and the time of one
// paint of a safety map of 120,000 wedges, printed, never asserted. Screenshots go to
// build/screenshots/ds3_*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "../analysis/TranslationalTestSlope.h"
#include "ByHand.h"
#include "GuiTestSupport.h"
#include "MapCapture.h"
#include "Pixels.h"
#include "ResultProjects.h"
#include "ThreePartResultsInput.h"
#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_3Part.h"
#include "results/ThreePartResultReader.h"

namespace {

using namespace user;

// A general slope: level ground to the toe at x 10, a face to 10 m at x 20, a crest to x 40, a
// second soil 5 m below the toe, the same layers.
void GeneralProject() {
  result_projects::ThreePart();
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
  result_projects::ThreePartMeshDomain(a);
}

// The capture keeps 0.08 to 0.982 of a picture drawn 798 pixels wide: the legend's boxes, at 0.1
// to 0.15 of the picture's width, stand at x 16 to 56, and its column ends where the picture's
// 215th pixel comes, at 151.
void ExpectCaptureLegendApart(const std::string& folder) {
  ExpectLegendInAColumnOfItsOwn(folder + "/Veldor3.bmp", 16, 56, 150);
}

TEST(ThreePartResultsUnderWx, SimplifiedSlopeWithSlicesMapAndTables) {
  result_projects::ThreePart();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  const std::string folder = CaptureSettingsFolder("ds3results-gui-settings", "Veldor3.bmp");
  CResultsDS_3Part dlg;
  int slicesShown = 0, thrust = 0, map = 0, allWedges = 0, layer = -1, ready = 0;
  std::string tabulated, slices, more;
  // The angles' unit stands whole on one line of its header cell, in both tables.
  std::vector<std::vector<CString>> angleUnits;
  WhenOpen("CResultsTabulatedDS_3Part", [&](CDialog* table) {
    platform::CallLater(300, [&, table] {
      for (int grid : {2376, 2377})
        for (long col : {3L, 8L}) angleUnits.push_back(platform::GridHeaderLines(table->GetDlgItem(grid), col, 2));
    });
  });
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results.*3-Part Wedge Analysis");
    if (window.empty()) return;
    Pause(500);
    layer = ChooseLayer(dlg, 2);  // layer 2's available tensile resistance
    Keys("alt+d");
    Keys("a");  // All of the Above: slices, stresses and the line of thrust
    Pause(500);
    OnMain([&] {
      slicesShown = dlg.m_showSlices;
      thrust = dlg.m_showThrustLine;
      return 0;
    });
    ShootWindow(window, "ds3_results_simple");
    tabulated = OpenFromDialogMenu(dlg, "alt+r", "t", "ds3_tabulated");
    std::tie(slices, more) = OpenSliceInformation(dlg, "ds3");  // Slice Information and its details
    DisplaySafetyMap(dlg);
    map = OnMain([&] { return dlg.m_showSafetyMap; });
    ShootWindow(window, "ds3_results_safety_map");
    CaptureSafetyMapForPrintout(dlg, window, Shot("ds3_results_safety_map"));
    ready = OnMain([] { return theApp.m_threePartSafetyMapReady; });
    Keys("alt+d");
    Keys("m");  // the map off again
    Keys("alt+d");
    Keys("a");  // the details off
    ClickControl(dlg, 1150);  // every examined wedge
    Pause(800);
    allWedges = OnMain([&] { return dlg.m_showAllWedges; });
    ShootWindow(window, "ds3_results_examined");
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(layer, 1) << "the second row's layer, counted from 0";
  EXPECT_EQ(slicesShown, 1);
  EXPECT_EQ(thrust, 1);
  EXPECT_EQ(map, 1);
  EXPECT_EQ(allWedges, 1);
  EXPECT_EQ(tabulated, "CResultsTabulatedDS_3Part");
  EXPECT_EQ(slices, "CResultsDS_Slice_3Part");
  EXPECT_EQ(more, "CResultsDS_SliceMore_3Part");
  EXPECT_GT(pixels::Count(pixels::Read(Shot("ds3_results_safety_map")), pixels::SafetyMapClass), 5000);
  EXPECT_EQ(ready, 1) << "until the map goes off again";
  ExpectCaptureLegendApart(folder);
  ASSERT_EQ(angleUnits.size(), 4u);
  for (const std::vector<CString>& lines : angleUnits) EXPECT_EQ(lines, std::vector<CString>{CString("[ degrees ]")});
}

TEST(ThreePartResultsUnderWx, GeneralSlopeWithScaleSlicesAndMap) {
  GeneralProject();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  const std::string folder = CaptureSettingsFolder("ds3results-gui-settings", "Veldor3.bmp");
  CResultsDS_3Part dlg;
  int scale = 0, slicesShown = 0, map = 0, layer = -1;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results.*3-Part Wedge Analysis");
    if (window.empty()) return;
    Pause(500);
    ClickControl(dlg, 1131);  // the scale
    layer = ChooseLayer(dlg, 3);
    Keys("alt+d");
    Keys("a");
    Pause(500);
    OnMain([&] {
      scale = dlg.m_showScale;
      slicesShown = dlg.m_showSlices;
      return 0;
    });
    ShootWindow(window, "ds3_results_general");
    DisplaySafetyMap(dlg);
    map = OnMain([&] { return dlg.m_showSafetyMap; });
    ShootWindow(window, "ds3_results_general_safety_map");
    CaptureSafetyMapForPrintout(dlg, window, Shot("ds3_results_general_safety_map"));
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(scale, 1);
  EXPECT_EQ(layer, 2);
  EXPECT_EQ(slicesShown, 1);
  EXPECT_EQ(map, 1);
  EXPECT_GT(pixels::Count(pixels::Read(Shot("ds3_results_general_safety_map")), pixels::SafetyMapClass), 5000);
  EXPECT_EQ(theApp.m_threePartSafetyMapReady, 1);
  ExpectCaptureLegendApart(folder);
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

TEST(ThreePartResultsUnderWx, FullStoreSafetyMapPaintIsTimed) {
  result_projects::ThreePart();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  // The analysed wedges repeated until the store is full, as a larger search would leave it.
  COmvikApp& a = theApp;
  const int kept = ThreePartResultReader(a).TrialsStored();
  ASSERT_GT(kept, 0);
  for (int k = kept; k < TRIAL_STORE_SIZE; ++k)
    for (double* v : {a.m_ds3WedgeX1, a.m_ds3WedgeX2, a.m_ds3WedgeX3, a.m_ds3WedgeX4, a.m_ds3WedgeY1,
                      a.m_ds3WedgeY2, a.m_ds3WedgeY3, a.m_ds3WedgeY4, a.m_ds3WedgeFs})
      v[k] = v[k % kept];
  a.m_ds3WedgeCount = TRIAL_STORE_SIZE;

  CResultsDS_3Part dlg;
  const std::string shot = Shot("ds3_safety_map_full_store");
  bool saved = false;
  int shown = 0;
  double withPaint = 0, withoutPaint = 0;
  DoModalByHand(dlg, [&] {
    if (WaitForWindow("^Results.*3-Part Wedge Analysis").empty()) return;
    Pause(500);
    // More than 119,989 trials: the warning first, then the range.
    Keys("alt+d");
    Keys("m");
    for (const char* box : {"CPolicing", "CSafetyMap"}) {
      EXPECT_EQ(WaitForDialogOver(&dlg), box);
      ClickInTopDialog(IDOK);
    }
    WaitUntilOnTop(&dlg);
    OnMain([&] {
      shown = dlg.m_showSafetyMap;
      // The first screenshot paints the whole map; the second copies the kept picture.
      auto t0 = std::chrono::steady_clock::now();
      saved = platform::SaveWindowScreenshot(&dlg, shot.c_str());
      withPaint = MsSince(t0);
      t0 = std::chrono::steady_clock::now();
      platform::SaveWindowScreenshot(&dlg, (shot + ".again.png").c_str());
      withoutPaint = MsSince(t0);
      return 0;
    });
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  std::printf("[ three-part safety map ] %d wedges stored; screenshot with paint %.0f ms, without %.0f ms: "
              "paint %.0f ms\n",
              TRIAL_STORE_SIZE, withPaint, withoutPaint, withPaint - withoutPaint);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(saved);
  EXPECT_GT(pixels::Count(pixels::Read(shot), pixels::SafetyMapClass), 5000);
}

}  // namespace
