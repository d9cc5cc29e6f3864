// The rotational results under the real wx backend, driven by real pointer and key input: RUN and
// VIEW RESULTS of the Main Menu open them; after a real run of a small reinforced slope the
// maximised results dialog, with its menu bar, shows the safety map, its capture is written for
// the report, and the overlays of the critical circle and the tabulated results are shown.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "ResultProjects.h"

#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "../analysis/RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"
#include "app/OmvikApp.h"
#include "menu/Start.h"
#include "results/ResultsGlobal.h"
#include "results/ResultsTabulatedGlobal.h"
#include "WxBackend.h"
#include "Bmp.h"
#include "TestPaths.h"

namespace {

using namespace user;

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

// The centres of the titles of a dialog's menu bar, left to right, as a screenshot `png` of the
// window shows them: runs of dark text along the bar, a title's words a space apart.
std::vector<int> MenuTitleCentres(const std::string& png) {
  PixelImage img;
  std::vector<int> centres;
  if (!platform::ReadPng(png.c_str(), img)) return centres;
  int first = -1, last = -100;
  for (int x = 0; x <= img.width; ++x) {
    bool ink = false;
    for (int y = 2; x < img.width && y < kDialogMenuBarPx - 2; ++y) {
      const COLORREF c = img.Get(x, y);
      ink = ink || GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
    }
    if (ink && x - last > 9) {
      if (first >= 0) centres.push_back((first + last) / 2);
      first = x;
    }
    if (ink) last = x;
  }
  if (first >= 0) centres.push_back((first + last) / 2);
  return centres;
}

TEST(ResultsUnderWx, OpeningTheResultsPrintsNoToolkitWarnings) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  StderrCapture capture;
  std::string caption;
  {
    CResultsGlobal dlg;
    DoModalByHand(dlg, [&] {
      if (WaitForWindow("^Results of Bishop Analysis").empty()) return;
      Pause(400);
      ClickControl(dlg, 1131);  // the scale: its caption changes to "Hide Scale"
      caption = TextOf(dlg, 1131);
      ClickControl(dlg, IDOK);
    });
    platform::RunEventLoop();
  }
  const std::string written = capture.Stop();
  EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
  EXPECT_EQ(caption, "Hide Scale");
}

TEST(ResultsUnderWx, RunAndViewResultsOfTheMainMenuOpenTheResults) {
  result_projects::Rotational();
  CStart::AnalysisDialogs saved = CStart::Dialogs();
  // The domain as set: its own dialog is tested with the domains.
  CStart::Dialogs().globalSimpleDomain = [] { return static_cast<INT_PTR>(IDOK); };
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  bool viewEnabledBeforeRun = true;
  int resultsSeen = 0;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1282);  // the rotational search domain, confirmed
    viewEnabledBeforeRun = OnMain([&] { return menu->GetDlgItem(1284)->IsWindowEnabled() != FALSE; });
    // RUN: the run starts on the first pointer movement over its dialog, then the results open.
    Click(window, "IDD_START", 1283);
    const std::string run = WaitForWindow("^Running ROTATIONAL");
    if (run.empty()) return;
    const auto [px, py] = CentreOf(Template("IDD_RUN_GLOBAL"), 1303);
    MoveTo(run, px - 4, py - 4);
    MoveTo(run, px, py);
    std::string results = WaitForWindow("^Results of Bishop Analysis", 30000);
    if (results.empty()) return;
    ++resultsSeen;
    Pause(700);
    ShootWindow(results, "results_from_main_menu");
    Click(results, "IDD_RESULTS_GLOBAL", IDOK);
    EXPECT_TRUE(WaitUntilGone("^Results of Bishop Analysis"));
    Click(window, "IDD_START", 1284);  // VIEW RESULTS
    results = WaitForWindow("^Results of Bishop Analysis");
    if (results.empty()) return;
    ++resultsSeen;
    Click(results, "IDD_RESULTS_GLOBAL", IDOK);
    EXPECT_TRUE(WaitUntilGone("^Results of Bishop Analysis"));
  });
  delete menu;
  CStart::Dialogs() = saved;
  EXPECT_FALSE(viewEnabledBeforeRun);
  EXPECT_EQ(resultsSeen, 2);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 1);
  EXPECT_LT(theApp.m_rotCritFs, 999999.0);
}

TEST(ResultsUnderWx, SafetyMapShowsAndIsCapturedForTheReport) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  const std::string folder = std::string(BinaryDir()) + "/results-gui-settings";
  mkdir(folder.c_str(), 0755);
  std::remove((folder + "/Veldor1.bmp").c_str());
  theApp.m_settingsDirectory = CString(folder);

  CResultsGlobal dlg;
  const std::string mapShot = Shot("results_safety_map");
  int shown = 0;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Bishop Analysis");
    if (window.empty()) return;
    Pause(500);
    if (!DisplaySafetyMap(dlg)) return;
    shown = OnMain([&] { return dlg.m_showSafetyMap; });
    ShootWindow(window, "results_safety_map");
    // CAPTURE SAFETY MAP, a menu title without a mnemonic, is clicked where it shows.
    const std::vector<int> titles = MenuTitleCentres(mapShot);
    EXPECT_EQ(titles.size(), 4u);
    if (titles.size() != 4) return;
    ClickAt(window, titles[3], kDialogMenuBarPx / 2);
    Keys("Down");
    Keys("Return");  // its only item
    if (WaitForDialogOver(&dlg).empty()) return;
    ClickInTopDialog(IDOK);  // the note on captures
    Click(window, "IDD_RESULTS_GLOBAL", IDOK);
  });
  platform::RunEventLoop();  // the closed windows go before the next test opens its own
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(theApp.m_rotationalSafetyMapReady, 1);
  // The map's classes show on the screen and in the capture.
  const auto mapClass = pixels::SafetyMapClass;
  EXPECT_GT(pixels::Count(pixels::Read(mapShot), mapClass), 5000);
  PixelImage capture;
  ASSERT_TRUE(platform::ReadBmpFile(CString(folder + "/Veldor1.bmp"), capture));
  EXPECT_GT(pixels::Count(capture, mapClass), 5000);
}

TEST(ResultsUnderWx, CriticalCircleDetailsAndTables) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CResultsGlobal dlg;
  struct Shown {
    int fs, ten, slices, shear, layer;
  } shown{};
  std::string readOut, minimum;
  DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Bishop Analysis");
    if (window.empty()) return;
    Pause(500);
    for (const char* item : {"f", "1"}) {  // Fs Distribution, 10 Most Critical Circles
      Keys("alt+r");
      Keys(item);
    }
    for (const char* item : {"s", "e", "h"}) {  // Slices, Effective normal stress, then Shear Stress in its place
      Keys("alt+d");
      Keys(item);
    }
    ClickControl(dlg, 1003);  // the tensile resistance of layer 1, then of layer 2
    ClickControl(dlg, 1003);
    MoveTo(window, 700, 500);  // the read-out over the kept picture
    MoveTo(window, 702, 502);
    Pause(500);
    shown = OnMain([&] {
      return Shown{dlg.m_showFsDistribution, dlg.m_showTenCritical, dlg.m_showSlices, dlg.m_showShearStress,
                   dlg.m_selectedLayer};
    });
    readOut = TextOf(dlg, 1178);
    minimum = TextOf(dlg, 1210);
    ShootWindow(window, "results_details");
    Keys("alt+r");
    Keys("b");  // Tabulated Results
    const std::string table = WaitForWindow("^Tabulated Results");
    if (!table.empty()) {
      ShootWindow(table, "results_tabulated");
      Click(table, "IDD_RESULTS_TABULATED_GLOBAL", IDOK);
      EXPECT_TRUE(WaitUntilGone("^Tabulated Results"));
    }
    Click(window, "IDD_RESULTS_GLOBAL", IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(shown.fs, 1);
  EXPECT_EQ(shown.ten, 1);
  EXPECT_EQ(shown.slices, 1);
  EXPECT_EQ(shown.shear, 1);
  EXPECT_EQ(shown.layer, 1) << "layer 2's tensile resistance";
  EXPECT_EQ(readOut.rfind("X = ", 0), 0u) << "the read-out follows the pointer: " << readOut;
  EXPECT_NE(minimum.find(CString::Formatted("%.2f", theApp.m_rotCritFs).Utf8()), std::string::npos) << minimum;
  EXPECT_TRUE(FileLargerThan(Shot("results_tabulated"), 5000));
}

}  // namespace
