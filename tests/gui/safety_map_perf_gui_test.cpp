// The time of one full paint of the safety map under the real wx backend, with the trial store
// filled by a run over a domain of 120,000 circles. The time is printed, never asserted; the
// screenshot is kept so the map can be compared by eye between changes.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "../analysis/RotationalTestSlope.h"
#include "analysis/RotationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsGlobal.h"
#include "results/RotationalResultReader.h"
#include "WxBackend.h"

namespace {

void MakeFullStore() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::FullStoreSearch(a);
}

// Presses `id` in the next modal dialog that opens over `below`, once it is open.
void AnswerNextModal(CDialog* below, int id, int tries = 50) {
  platform::CallLater(200, [below, id, tries] {
    CDialog* top = platform::TopModalDialog();
    if (top && top != below)
      top->RouteButtonClick(id);
    else if (tries > 0)
      AnswerNextModal(below, id, tries - 1);
  });
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

TEST(SafetyMapUnderWx, FullStorePaintIsTimed) {
  MakeFullStore();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  ASSERT_TRUE(rottest::FillTrialStoreByRepeating(theApp));
  const int stored = RotationalResultReader(theApp).TrialsStored();
  EXPECT_EQ(stored, ROT_LAST_TRIAL_INDEX - ROT_FIRST_TRIAL_INDEX + 1);

  CResultsGlobal dlg;
  const std::string shot = Shot("safety_map_full_store");
  bool saved = false;
  double withPaint = 0, withoutPaint = 0;
  platform::CallLater(800, [&] {
    AnswerNextModal(&dlg, IDOK);  // the safety-map settings as stored
    dlg.RouteCommand(32784);
    ASSERT_EQ(dlg.m_showSafetyMap, 1);
    // The command invalidated the kept picture: this screenshot paints the whole map; the
    // second one only copies the kept picture, which leaves the cost of the screenshot itself.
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
  std::printf("[ safety map ] %d circles stored; screenshot with paint %.0f ms, without %.0f ms: paint %.0f ms\n",
              stored, withPaint, withoutPaint, withPaint - withoutPaint);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(FileLargerThan(shot, 10000));
}

}  // namespace
