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

#include "../analysis/TranslationalTestSlope.h"
#include "GuiTestSupport.h"
#include "analysis/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_3Part.h"
#include "results/ThreePartResultReader.h"

namespace {

// Points on a mesh of 3 x 3 in each zone: in front of the toe and under the crest.
void MeshDomain(COmvikApp& a) {
  a.m_translationalMode = TRANS_MODE_THREE_PART;
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  a.m_wedge3MeshLeftXs = -4.0;
  a.m_wedge3MeshLeftYs = -0.5;
  a.m_wedge3MeshLeftXe = -1.0;
  a.m_wedge3MeshLeftYe = -2.0;
  a.m_wedge3MeshLeftNx = a.m_wedge3MeshLeftNy = 3;
  a.m_wedge3MeshLeftZetaFrom = 20.0;
  a.m_wedge3MeshLeftZetaTo = 40.0;
  a.m_wedge3MeshLeftZetaStep = 10.0;
  a.m_wedge3MeshRightXs = 4.0;
  a.m_wedge3MeshRightYs = -0.5;
  a.m_wedge3MeshRightXe = 9.0;
  a.m_wedge3MeshRightYe = -2.0;
  a.m_wedge3MeshRightNx = a.m_wedge3MeshRightNy = 3;
  a.m_wedge3MeshRightZetaFrom = 45.0;
  a.m_wedge3MeshRightZetaTo = 65.0;
  a.m_wedge3MeshRightZetaStep = 10.0;
}

void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  transtest::ConfigureReinforcedSlope(a, 4, 2);
  for (int i = 0; i < 4; ++i) a.m_reinfTypeNumber[i] = 1;
  MeshDomain(a);
}

// A general slope: level ground to the toe at x 10, a face to 10 m at x 20, a crest to x 40, a
// second soil 5 m below the toe, the same layers.
void GeneralProject() {
  SimplifiedProject();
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
  MeshDomain(a);
}

// Shows the dialog of class `name` when it opens, saves its screenshot and presses `id`.
void ShootWhenOpen(const char* name, const char* shot, int id, bool& saved) {
  WhenOpen(name, [shot, id, &saved](CDialog* dlg) {
    platform::CallLater(600, [dlg, shot, id, &saved] {
      saved = platform::SaveWindowScreenshot(dlg, Shot(shot).c_str());
      dlg->RouteButtonClick(id);
    });
  });
}

TEST(ThreePartResultsUnderWx, SimplifiedSlopeWithSlicesMapAndTables) {
  SimplifiedProject();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  CResultsDS_3Part dlg;
  bool details = false, map = false, wedges = false, tabulated = false, slices = false, more = false;
  platform::CallLater(800, [&] {
    dlg.m_grid.UserClickCell(GRID_ROW_NUMBER_COL, 2);  // layer 2's available tensile resistance
    dlg.RouteCommand(32793);         // slices, stresses and the line of thrust
    platform::CallLater(800, [&] {
      details = platform::SaveWindowScreenshot(&dlg, Shot("ds3_results_simple").c_str());
      ShootWhenOpen("CResultsTabulatedDS_3Part", "ds3_tabulated", IDOK, tabulated);
      dlg.RouteCommand(32773);
      WhenOpen("CResultsDS_Slice_3Part", [&](CDialog* s) {
        platform::CallLater(600, [&, s] {
          slices = platform::SaveWindowScreenshot(s, Shot("ds3_slice_info").c_str());
          ShootWhenOpen("CResultsDS_SliceMore_3Part", "ds3_slice_more", IDOK, more);
          s->RouteButtonClick(1121);
          s->RouteButtonClick(IDOK);
        });
      });
      dlg.RouteCommand(32780);
      AnswerNextModal(&dlg, IDOK);  // the safety-map settings as stored
      dlg.RouteCommand(32804);
      platform::CallLater(800, [&] {
        map = platform::SaveWindowScreenshot(&dlg, Shot("ds3_results_safety_map").c_str());
        dlg.RouteCommand(32804);
        dlg.RouteCommand(32793);
        dlg.RouteButtonClick(1150);  // every examined wedge
        platform::CallLater(800, [&] {
          wedges = platform::SaveWindowScreenshot(&dlg, Shot("ds3_results_examined").c_str());
          dlg.RouteButtonClick(IDOK);
        });
      });
    });
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  platform::RunEventLoop();
  EXPECT_TRUE(details && map && wedges && tabulated && slices && more);
  for (const char* name : {"ds3_results_simple", "ds3_results_safety_map", "ds3_results_examined", "ds3_tabulated",
                           "ds3_slice_info", "ds3_slice_more"})
    EXPECT_TRUE(FileLargerThan(Shot(name), 10000)) << name;
}

TEST(ThreePartResultsUnderWx, GeneralSlopeWithScaleSlicesAndMap) {
  GeneralProject();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  CResultsDS_3Part dlg;
  bool details = false, map = false;
  platform::CallLater(800, [&] {
    dlg.RouteButtonClick(1131);  // the scale
    dlg.m_grid.UserClickCell(GRID_ROW_NUMBER_COL, 3);
    dlg.RouteCommand(32793);
    platform::CallLater(800, [&] {
      details = platform::SaveWindowScreenshot(&dlg, Shot("ds3_results_general").c_str());
      AnswerNextModal(&dlg, IDOK);
      dlg.RouteCommand(32804);
      platform::CallLater(800, [&] {
        map = platform::SaveWindowScreenshot(&dlg, Shot("ds3_results_general_safety_map").c_str());
        dlg.RouteButtonClick(IDOK);
      });
    });
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  platform::RunEventLoop();
  EXPECT_TRUE(details && map);
  EXPECT_TRUE(FileLargerThan(Shot("ds3_results_general"), 10000));
  EXPECT_TRUE(FileLargerThan(Shot("ds3_results_general_safety_map"), 10000));
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

TEST(ThreePartResultsUnderWx, FullStoreSafetyMapPaintIsTimed) {
  SimplifiedProject();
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
  double withPaint = 0, withoutPaint = 0;
  platform::CallLater(800, [&] {
    // More than 119,989 trials: the warning first, then the range.
    for (const char* box : {"CPolicing", "CSafetyMap"})
      WhenOpen(box, [](CDialog* d) { d->RouteButtonClick(IDOK); });
    dlg.RouteCommand(32804);
    ASSERT_EQ(dlg.m_showSafetyMap, 1);
    // The first screenshot paints the whole map; the second copies the kept picture.
    auto t0 = std::chrono::steady_clock::now();
    saved = platform::SaveWindowScreenshot(&dlg, shot.c_str());
    withPaint = MsSince(t0);
    t0 = std::chrono::steady_clock::now();
    platform::SaveWindowScreenshot(&dlg, (shot + ".again.png").c_str());
    withoutPaint = MsSince(t0);
    dlg.RouteButtonClick(IDOK);
  });
  dlg.DoModal();
  platform::RunEventLoop();
  std::printf("[ three-part safety map ] %d wedges stored; screenshot with paint %.0f ms, without %.0f ms: "
              "paint %.0f ms\n",
              TRIAL_STORE_SIZE, withPaint, withoutPaint, withPaint - withoutPaint);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(FileLargerThan(shot, 10000));
}

}  // namespace
