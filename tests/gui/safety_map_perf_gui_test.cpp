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

// The homogeneous 10 m slope searched from 80 entry points and 25 exit points with exit angles
// from 50 down to -69 degrees: about 80,000 circles are kept.
void MakeFullStore() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::ConfigureHomogeneousSlope(a);
  a.m_circleStartFrom = 11.0;
  a.m_circleStartTo = 30.0;
  a.m_circleExitFrom = 0.0;
  a.m_circleExitTo = 2.0;
  a.m_numStartPoints = 80;
  a.m_numExitPoints = 25;
  a.m_thetaExitMin = -69.0;
  BuildProfileSimplified(a);
}

// The kept circles repeated until the store is full, as a larger search would leave it.
void FillStoreByRepeating(COmvikApp& a) {
  const int first = ROT_FIRST_TRIAL_INDEX, kept = a.m_rotTrialCount - first + 1;
  ASSERT_GT(kept, 0);
  for (int i = a.m_rotTrialCount + 1; i <= ROT_LAST_TRIAL_INDEX; ++i) {
    const int from = first + (i - first) % kept;
    for (double* v : {a.m_rotTrialXUp, a.m_rotTrialYUp, a.m_rotTrialXDown, a.m_rotTrialYDown, a.m_rotTrialTheta,
                      a.m_rotTrialXc, a.m_rotTrialYc, a.m_rotTrialRadius, a.m_rotTrialFs, a.m_rotTrialFsMap})
      v[i] = v[from];
  }
  a.m_rotTrialCount = ROT_LAST_TRIAL_INDEX;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

TEST(SafetyMapUnderWx, FullStorePaintIsTimed) {
  MakeFullStore();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  FillStoreByRepeating(theApp);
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
