// The rotational results under the real wx backend: RUN and VIEW RESULTS of the Main Menu open
// them; after a real run of a small reinforced slope the maximised results dialog, with its menu
// bar, shows the safety map, its capture is written for the report, and the overlays of the
// critical circle and the tabulated results are shown; screenshots for review.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "../analysis/RotationalTestSlope.h"
#include "analysis/RotationalRun.h"
#include "app/OmvikApp.h"
#include "menu/Start.h"
#include "results/ResultsGlobal.h"
#include "results/ResultsTabulatedGlobal.h"
#include "WxBackend.h"
#include "TestPaths.h"

namespace {

// A 10 m slope at 45 degrees with four geosynthetic layers, searched from eight start points and
// five exit points.
void MakeProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::ConfigureHomogeneousSlope(a);
  rottest::OneGeosyntheticType(a, 40.0);
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 4;
  const double elevations[4] = {1.0, 3.5, 6.0, 8.5};
  for (int i = 0; i < 4; ++i) rottest::Layer(a, i, elevations[i], elevations[i], 7.0);
  a.m_reinfTypeNumber[0] = a.m_reinfTypeNumber[1] = a.m_reinfTypeNumber[2] = a.m_reinfTypeNumber[3] = 1;
  a.m_circleStartFrom = 11.0;
  a.m_circleStartTo = 22.0;
  a.m_numStartPoints = 8;
  a.m_circleExitFrom = -3.0;
  a.m_circleExitTo = 0.0;
  a.m_numExitPoints = 5;
  a.m_thetaExitMin = 10.0;
  BuildProfileSimplified(a);
}

// What the process writes to its standard error while it lives (the toolkit's warnings).
class StderrCapture {
 public:
  StderrCapture() : m_file(std::tmpfile()), m_saved(dup(2)) {
    std::fflush(stderr);
    dup2(fileno(m_file), 2);
  }
  ~StderrCapture() {
    Stop();
    std::fclose(m_file);
  }
  std::string Stop() {
    if (m_saved >= 0) {
      std::fflush(stderr);
      dup2(m_saved, 2);
      close(m_saved);
      m_saved = -1;
    }
    std::string text;
    std::rewind(m_file);
    for (int ch; (ch = std::fgetc(m_file)) != EOF;) text += static_cast<char>(ch);
    std::fwrite(text.data(), 1, text.size(), stderr);  // still shown in the test's log
    return text;
  }

 private:
  FILE* m_file;
  int m_saved;
};

TEST(ResultsUnderWx, OpeningTheResultsPrintsNoToolkitWarnings) {
  MakeProject();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  StderrCapture capture;
  {
    CResultsGlobal dlg;
    platform::CallLater(500, [&] {
      dlg.RouteButtonClick(1131);  // the scale: its caption changes to "Hide Scale"
      platform::CallLater(300, [&] { dlg.RouteButtonClick(IDOK); });
    });
    dlg.DoModal();
    platform::RunEventLoop();
  }
  const std::string written = capture.Stop();
  EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
}

TEST(ResultsUnderWx, RunAndViewResultsOfTheMainMenuOpenTheResults) {
  MakeProject();
  CStart::AnalysisDialogs saved = CStart::Dialogs();
  CStart::Dialogs().globalSimpleDomain = [] { return static_cast<INT_PTR>(IDOK); };  // the domain as set
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  menu->RouteButtonClick(1282);  // the rotational search domain, confirmed

  int opened = 0;
  bool saved1 = false;
  // The shot waits until the maximised dialog has been laid out and painted.
  auto closeResults = [&](CDialog* results) {
    ++opened;
    platform::CallLater(700, [&, results, first = opened == 1] {
      if (first) saved1 = platform::SaveWindowScreenshot(results, Shot("results_from_main_menu").c_str());
      results->RouteButtonClick(IDOK);
    });
  };
  // RUN: the run starts on the first pointer movement over its dialog, then the results open.
  WhenOpen("CRunGlobal", [](CDialog* run) { run->RouteMouse(CDialog::MOUSE_MOVE, 0, CPoint(20, 20)); });
  WhenOpen("CResultsGlobal", closeResults);
  menu->RouteButtonClick(1283);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 1);
  EXPECT_LT(theApp.m_rotCritFs, 999999.0);

  WhenOpen("CResultsGlobal", closeResults);
  menu->RouteButtonClick(1284);  // VIEW RESULTS
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(saved1);
  EXPECT_TRUE(FileLargerThan(Shot("results_from_main_menu"), 10000));

  menu->DestroyWindow();
  delete menu;
  platform::RunEventLoop();
  CStart::Dialogs() = saved;
}

TEST(ResultsUnderWx, SafetyMapShowsAndIsCapturedForTheReport) {
  MakeProject();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  const std::string folder = std::string(BinaryDir()) + "/results-gui-settings";
  mkdir(folder.c_str(), 0755);
  std::remove((folder + "/Veldor1.bmp").c_str());
  theApp.m_settingsDirectory = CString(folder);

  CResultsGlobal dlg;
  const std::string mapShot = Shot("results_safety_map");
  bool saved = false;
  platform::CallLater(800, [&] {
    AnswerNextModal(&dlg, IDOK);  // the safety-map settings as stored
    dlg.RouteCommand(32784);
    EXPECT_EQ(dlg.m_showSafetyMap, 1);
    platform::CallLater(800, [&] {
      saved = platform::SaveWindowScreenshot(&dlg, mapShot.c_str());
      AnswerNextModal(&dlg, IDOK);  // the note on captures
      dlg.RouteCommand(32800);
      EXPECT_EQ(theApp.m_rotationalSafetyMapReady, 1);
      dlg.RouteButtonClick(IDOK);
    });
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  platform::RunEventLoop();  // the closed windows go before the next test opens its own
  EXPECT_TRUE(saved);
  EXPECT_TRUE(FileLargerThan(mapShot, 10000));
  EXPECT_TRUE(FileLargerThan(folder + "/Veldor1.bmp", 100000));
}

TEST(ResultsUnderWx, CriticalCircleDetailsAndTables) {
  MakeProject();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CResultsGlobal dlg;
  const std::string shot = Shot("results_details");
  bool saved = false;
  platform::CallLater(800, [&] {
    for (int id : {32814, 32818, 32785, 32787, 32825}) dlg.RouteCommand(id);
    dlg.RouteButtonClick(1003);  // the tensile resistance of layer 1
    dlg.RouteButtonClick(1003);
    dlg.RouteMouse(CDialog::MOUSE_MOVE, 0, CPoint(700, 500));  // the read-out over the kept picture
    platform::CallLater(600, [&] {
      saved = platform::SaveWindowScreenshot(&dlg, shot.c_str());
      platform::CallLater(800, [&dlg] {
        CDialog* top = platform::TopModalDialog();
        if (top && top != &dlg) {
          platform::SaveWindowScreenshot(top, Shot("results_tabulated").c_str());
          top->RouteButtonClick(IDOK);
        }
      });
      dlg.RouteCommand(32773);
      dlg.RouteButtonClick(IDOK);
    });
  });
  dlg.DoModal();
  platform::RunEventLoop();
  EXPECT_TRUE(saved);
  EXPECT_TRUE(FileLargerThan(shot, 10000));
  EXPECT_TRUE(FileLargerThan(Shot("results_tabulated"), 5000));
}

}  // namespace
