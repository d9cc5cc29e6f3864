// The two-part (translational) results under the real wx backend, after a real translational run
// of a reinforced simplified slope and of a general slope: the maximised results dialog with its
// menu bar, the critical wedge of a layer with its slices, stresses and Fs distribution, the
// safety map, the tables, the slice details and the Spencer report. Screenshots go to
// build/screenshots/ds_results_*.png, ds_tabulated.png, ds_slice_*.png and ds_spencer_run.png.
#include <gtest/gtest.h>

#include <string>

#include "../analysis/TranslationalTestSlope.h"
#include "GuiTestSupport.h"
#include "analysis/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_2Part.h"

namespace {

// The 10 m slope at 45 degrees with four geosynthetic layers 8 m long, searched at six trial
// points on each level.
void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::ConfigureHomogeneousSlope(a);
  rottest::OneGeosyntheticType(a, 60.0);
  a.m_geoSlidingFrictionCoef[0] = 0.8;
  a.m_geoSlidingAdhesionCoef[0] = 0.8;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 4;
  for (int i = 0; i < 4; ++i) {
    const double e = 0.5 + i * 2.25;
    rottest::Layer(a, i, e, e, 8.0, 100);
    a.m_reinfTypeNumber[i] = 1;
  }
  BuildProfileSimplified(a);
  transtest::TwoPartDomain(a, 6);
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

TEST(TwoPartResultsUnderWx, SimplifiedSlopeWithItsDetailsMapAndTables) {
  SimplifiedProject();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  CResultsDS_2Part dlg;
  bool simple = false, map = false, tabulated = false, slices = false, more = false, spencer = false;
  platform::CallLater(800, [&] {
    dlg.RouteButtonClick(1003);  // layer 1, then 2
    dlg.RouteButtonClick(1003);
    for (int id : {32775, 32777, 32793}) dlg.RouteCommand(id);
    platform::CallLater(800, [&] {
      simple = platform::SaveWindowScreenshot(&dlg, Shot("ds_results_simple").c_str());
      ShootWhenOpen("CResultsTabulatedDS_2Part", "ds_tabulated", IDOK, tabulated);
      dlg.RouteCommand(32773);
      WhenOpen("CResultsDS_Slice_2Part", [&](CDialog* s) {
        platform::CallLater(600, [&, s] {
          slices = platform::SaveWindowScreenshot(s, Shot("ds_slice_info").c_str());
          ShootWhenOpen("CResultsDS_SliceMore_2Part", "ds_slice_more", IDOK, more);
          s->RouteButtonClick(1121);
          s->RouteButtonClick(IDOK);
        });
      });
      dlg.RouteCommand(32780);
      ShootWhenOpen("CSpencerRun", "ds_spencer_run", IDOK, spencer);
      dlg.RouteCommand(32778);
      AnswerNextModal(&dlg, IDOK);  // the safety-map settings as stored
      dlg.RouteCommand(32784);
      platform::CallLater(800, [&] {
        map = platform::SaveWindowScreenshot(&dlg, Shot("ds_results_safety_map").c_str());
        dlg.RouteButtonClick(IDOK);
      });
    });
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  platform::RunEventLoop();
  EXPECT_TRUE(simple && map && tabulated && slices && more && spencer);
  for (const char* name : {"ds_results_simple", "ds_results_safety_map", "ds_tabulated", "ds_slice_info", "ds_slice_more",
                           "ds_spencer_run"})
    EXPECT_TRUE(FileLargerThan(Shot(name), 10000)) << name;
}

// A general slope: level ground to the toe at x 10, a face to 10 m at x 20, a crest to x 40, the
// same four layers and soil.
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
  transtest::TwoPartDomain(a, 6);
}

TEST(TwoPartResultsUnderWx, GeneralSlopeWithScaleAndBearingLoad) {
  GeneralProject();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  CResultsDS_2Part dlg;
  bool saved = false;
  platform::CallLater(800, [&] {
    dlg.RouteButtonClick(1285);  // the toe elevation
    dlg.RouteButtonClick(1131);  // the scale
    dlg.RouteButtonClick(1094);  // the bearing load
    dlg.RouteButtonClick(1122);  // and the wedges at toe elevation
    for (int id : {32775, 32793}) dlg.RouteCommand(id);
    platform::CallLater(800, [&] {
      saved = platform::SaveWindowScreenshot(&dlg, Shot("ds_results_general").c_str());
      dlg.RouteButtonClick(IDOK);
    });
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  platform::RunEventLoop();
  EXPECT_TRUE(saved);
  EXPECT_TRUE(FileLargerThan(Shot("ds_results_general"), 10000));
}

}  // namespace
