// The translational run under the wx backend. A user chooses the geometry and the material of a
// reinforced simplified slope in the Main Menu, confirms the direct-sliding domain with its
// defaults and presses RUN, all by real pointer events; the run starts as its dialog shows, the
// pointer left still, and hands over to the results (a stand-in here: the two-part results
// dialog does not exist yet, so the Main Menu runs in this process with a stand-in hook). The
// run dialogs' pictures, the Kh_y run dialog and the captured Kh_y, which the results open, are
// shown in this process. Screenshots go to build/screenshots/ds_run_*.png and ds_khy_*.png.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>

#include "../analysis/TranslationalTestSlope.h"
#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "ResultProjects.h"
#include "UserInput.h"
#include "rundialogs/DirectSlideCapture_KHY.h"
#include "rundialogs/RunDS_KHY.h"
#include "rundialogs/RunDirectslid.h"
#include "app/OmvikApp.h"
#include "menu/Start.h"

namespace {

using namespace user;

// Four geosynthetic layers 8 m long in the homogeneous 10 m slope at 45 degrees, a phreatic
// surface below the toe level in front of it, a surcharge on the crest.
void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  transtest::ConfigureReinforcedSlope(a, 4, 4);
  a.m_crestWidthA = 6.0;
  a.m_crestWidthB = 6.0;
  a.m_backslopeAngle = 15.0;
  a.m_surchargeLoad[0] = 10.0;
  a.m_surchargeLoad[2] = 5.0;
  a.m_waterOption = WATER_PHREATIC;
  const double px[10] = {-20, -5, 0, 4, 8, 12, 16, 20, 30, 40}, py[10] = {1, 1, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4};
  for (int i = 0; i < 10; ++i) {
    a.m_simplePhreaticX[i] = px[i];
    a.m_simplePhreaticY[i] = py[i];
  }
  a.m_soilColour[0] = RGB(222, 196, 140);
  a.m_soilColour[1] = RGB(190, 160, 120);
  a.m_soilColour[2] = RGB(150, 130, 100);
  a.m_reinforcementColour[0] = RGB(255, 0, 0);
  BuildProfileSimplified(a);
  transtest::TwoPartDomain(a, 4);
}

// A tiered slope: two tiers of 5 m at 63 degrees with a 4 m bench, four layers, a phreatic
// surface, a surcharge on the top, a strip load and facing units.
void TieredProject() {
  COmvikApp& a = theApp;
  SimplifiedProject();
  result_projects::TieredSection(a);
  for (int i = 0; i < 6; ++i) a.m_gridPhreaticY[i] = i < 2 ? -1.0 : 1.0 + 0.05 * a.m_gridX[i];
  a.m_soilColour[1] = RGB(160, 140, 110);
  a.m_surchargeLoad[0] = 10.0;
  a.m_surchargeStartX[0] = 25.0;
  a.m_surchargeEndX[0] = 40.0;
  a.m_useStripLoads = 1;
  a.m_stripForce[0] = 20.0;
  a.m_stripDistance[0] = 20.0;
  a.m_stripWidth[0] = 2.0;
  a.m_facingOn = 1;
  BuildProfileGeneral(a);
}

// The pointer rests in a corner: a run dialog shown under it would start at once.
void PointerAway() { Run("xdotool mousemove 0 0"); }

// A run dialog shown until it has painted and shot as `shot`; what the shot shows of the slope:
// its pixels of the project's soil colours. The Kh_y dialog waits for its OK and is closed by its
// title bar's close box; a run starts as its dialog shows, so the project given it holds a value
// that its run refuses at once: the refusal's message stands over the dialog for the shot, and
// Enter takes it away.
long ShowShootAndClose(CDialog& run, const char* title, const char* shot, bool refused) {
  const COmvikApp& a = theApp;
  const COLORREF soils[3] = {a.m_soilColour[0], a.m_soilColour[1], a.m_soilColour[2]};
  long soil = -1;
  const int rc = DoModalByHand(run, [&] {
    const std::string window = WaitForWindow(title);
    if (window.empty()) return;
    if (refused && WaitForWindow("^Omvik\\+$").empty()) return;
    ShootWindow(window, shot);
    soil = pixels::Count(pixels::Read(Shot(shot)),
                         [&](COLORREF c) { return c == soils[0] || c == soils[1] || c == soils[2]; });
    if (refused) Keys("Return");
    else ClickCloseBox(window);
    EXPECT_TRUE(WaitUntilGone(title)) << title;
  });
  EXPECT_EQ(rc, refused ? IDOK : IDCANCEL) << title;
  return soil;
}

TEST(TranslationalRunUnderWx, RunDialogsShowTheSlope) {
  PointerAway();
  SimplifiedProject();
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  {
    CRunDS_KHY khy;
    EXPECT_GT(ShowShootAndClose(khy, "^Compute  Kh_y$", "ds_khy_run", false), 1000);
  }
  theApp.m_reinforcedSoilUnitWeight = std::nan("");
  {
    CRunDirectslid run;
    EXPECT_GT(ShowShootAndClose(run, "^Running TRANSLATIONAL ANALYSIS$", "ds_run_simple", true), 1000);
    EXPECT_EQ(run.m_runCompleted, 0);
  }
  TieredProject();
  theApp.m_soilUnitWeight[0] = std::nan("");
  {
    CRunDirectslid run;
    EXPECT_GT(ShowShootAndClose(run, "^Running TRANSLATIONAL ANALYSIS$", "ds_run_general", true), 1000);
    EXPECT_EQ(run.m_runCompleted, 0);
  }
}

TEST(TranslationalRunUnderWx, CapturedKhyAfterASearch) {
  SimplifiedProject();
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  theApp.m_seismicChoice = SEISMIC_YES;
  theApp.m_groundAcceleration = 0.2;
  theApp.m_khFactor = 1.0;
  RunYieldCoefficientSearch(theApp);
  theApp.m_khyCaptured[3] = FS_NOT_ANALYSED;  // as a sliding option would leave it
  CDirectSlideCapture_KHY dlg;
  int layer = -1;
  std::string shown;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    ShootTopDialog("ds_khy_captured_none");
    ClickControl(dlg, 1003);  // the next layer: 1, then 2
    ClickControl(dlg, 1003);
    Pause(300);
    layer = OnMain([&] { return dlg.m_selectedLayer; });
    shown = OnMain([&] {
      dlg.UpdateData(TRUE);
      return std::string(dlg.m_khyText.Utf8());
    });
    ShootTopDialog("ds_khy_captured");
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(rc, IDOK);
  ASSERT_EQ(layer, 2) << "the layer number after two steps from none";
  // The selector shows the captured value of layer 2.
  EXPECT_EQ(shown, std::string(CDirectSlideCapture_KHY::Show(theApp.m_khyCaptured[1], 2).selector.Utf8()));
  // The legend's "Calculated  Kh_y" dot marks the selected layer's value only: the blue circle
  // appears with the selection.
  auto blue = [](const char* shot) {
    return pixels::Count(pixels::Read(Shot(shot)), pixels::Near(RGB(0, 0, 189), 40));
  };
  EXPECT_GE(blue("ds_khy_captured") - blue("ds_khy_captured_none"), 8);
}

// Enter pressed as the captured Kh_y window opens presses its default button, RETURN: the window
// closes and nothing prints.
TEST(TranslationalRunUnderWx, EnterClosesTheCapturedKhyWindow) {
  SimplifiedProject();
  for (int i = 0; i < 4; ++i) theApp.m_khyCaptured[i] = 0.1 + 0.01 * i;
  CDirectSlideCapture_KHY dlg;
  bool closed = false, printing = false;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    Keys("Return");
    closed = WaitFor([&] { return OnMain([&] { return platform::TopModalDialog() != &dlg; }); }, kFocusMs);
    if (closed) return;
    // The print dialog opened instead: it is cancelled, and the window closed by its button.
    printing = !FindWindow("^Print").empty();
    if (printing) Keys("Escape");
    WaitUntilOnTop(&dlg);
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_TRUE(closed) << (printing ? "Enter printed the table" : "Enter left the window open");
  EXPECT_EQ(rc, IDOK);
}

TEST(TranslationalRunUnderWx, UserRunsTheTwoPartAnalysisFromTheMainMenu) {
  PointerAway();
  SimplifiedProject();
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_translationalMode = TRANS_MODE_DEFINING;
  CStart::AnalysisDialogs saved = CStart::Dialogs();
  std::atomic<int> resultsOpened{0};
  CStart::Dialogs().resultsDS2Part = [&] {
    ++resultsOpened;
    return -1;
  };
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));

  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1015);  // SIMPLIFIED
    Click(window, "IDD_START", 1130);  // geosynthetic
    Click(window, "IDD_START", 1285);  // the direct-sliding domain
    const std::string domain = WaitForWindow("^Search Domain for  TRANSLATIONAL ANALYSIS -- Simplified");
    if (!domain.empty()) {
      Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 1004);  // DEFAULT
      Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", IDOK);
      EXPECT_TRUE(WaitUntilGone("^Search Domain for"));
    }
    Click(window, "IDD_START", 1286);  // RUN, the pointer left on it: the run starts as it shows
    WaitFor([&] { return resultsOpened != 0; });
  });
  delete menu;
  CStart::Dialogs() = saved;

  EXPECT_EQ(resultsOpened, 1);
  EXPECT_EQ(theApp.m_slidingAnalysisDone, 1);
  EXPECT_GT(theApp.m_dsWedgeCount, 0);
  for (int i : {0, 1, 2, 3, 100}) EXPECT_LT(theApp.m_dsLayerFs[i], FS_NOT_FEASIBLE) << i;
}

}  // namespace
