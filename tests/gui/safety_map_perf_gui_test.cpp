// The safety map of a full trial store under the real wx backend: the picture the program's
// raster paints against the one the class pens draw, and the time of each paint (printed, never
// asserted).
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "../analysis/RotationalTestSlope.h"
#include "analysis/RotationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsGlobal.h"
#include "results/RotationalResultReader.h"
#include "ui/FsPalette.h"
#include "WxBackend.h"

namespace {

using namespace user;

void MakeFullStore() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::FullStoreSearch(a);
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Pixels of two screenshots of one picture that differ, and of those the ones that no pixel of
// the same colour neighbours in the other screenshot: a class boundary moved by more than a pixel,
// or a colour where none should be.
struct Difference {
  long differing = 0, unmatched = 0;
};
Difference Compare(const PixelImage& a, const PixelImage& b) {
  Difference d;
  auto near = [](const PixelImage& img, int x, int y, COLORREF c) {
    for (int j = std::max(y - 1, 0); j <= std::min(y + 1, img.height - 1); ++j)
      for (int i = std::max(x - 1, 0); i <= std::min(x + 1, img.width - 1); ++i)
        if (img.Get(i, j) == c) return true;
    return false;
  };
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const COLORREF ca = a.Get(x, y), cb = b.Get(x, y);
      if (ca == cb) continue;
      ++d.differing;
      if (!near(b, x, y, ca) || !near(a, x, y, cb)) ++d.unmatched;
    }
  }
  return d;
}

long MapPixels(const PixelImage& img) {
  long n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      for (int k = 0; k < FS_CLASS_COUNT; ++k)
        if (img.Get(x, y) == FsClassColour(k)) ++n;
  return n;
}

// The full store painted under the real wx backend through the program's raster, painted again
// (the raster reused) and painted by the class pens as primitives: the two pictures are the same
// to the pixel, or at most a pixel apart. The times are printed, never asserted; the screenshots
// are kept for review.
TEST(SafetyMapUnderWx, FullStoreRasterShowsWhatTheClassPensDraw) {
  MakeFullStore();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  ASSERT_TRUE(rottest::FillTrialStoreByRepeating(theApp));
  const int stored = RotationalResultReader(theApp).TrialsStored();
  EXPECT_EQ(stored, ROT_LAST_TRIAL_INDEX - ROT_FIRST_TRIAL_INDEX + 1);

  CResultsGlobal dlg;
  const std::string shot = Shot("safety_map_full_store"), again = Shot("safety_map_full_store_again"),
                    pens = Shot("safety_map_full_store_pens");
  bool saved = false;
  double first = 0, repaint = 0, copy = 0, byPens = 0;
  int shown = 0;
  DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    Pause(400);
    Keys("alt+d");
    Keys("m");  // Display Safety Map: the settings as stored
    if (WaitForDialogOver(&dlg).empty()) return;
    ClickInTopDialog(IDOK);
    WaitUntilOnTop(&dlg);
    OnMain([&] {
      shown = dlg.m_showSafetyMap;
      // Invalidated, the picture is painted again for this screenshot (the map showed on the
      // screen once the settings closed).
      dlg.Invalidate();
      auto t0 = std::chrono::steady_clock::now();
      saved = platform::SaveWindowScreenshot(&dlg, shot.c_str());
      first = MsSince(t0);
      // The kept picture copied: what the screenshot itself costs.
      t0 = std::chrono::steady_clock::now();
      platform::SaveWindowScreenshot(&dlg, again.c_str());
      copy = MsSince(t0);
      // The picture painted anew, with nothing changed for the map.
      dlg.Invalidate();
      t0 = std::chrono::steady_clock::now();
      platform::SaveWindowScreenshot(&dlg, again.c_str());
      repaint = MsSince(t0);
      platform::SetIndexedImagesTaken(false);
      dlg.Invalidate();
      t0 = std::chrono::steady_clock::now();
      platform::SaveWindowScreenshot(&dlg, pens.c_str());
      byPens = MsSince(t0);
      platform::SetIndexedImagesTaken(true);
      return 0;
    });
    ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(saved);

  PixelImage raster, again2, classPens;
  ASSERT_TRUE(platform::ReadPng(shot.c_str(), raster));
  ASSERT_TRUE(platform::ReadPng(again.c_str(), again2));
  ASSERT_TRUE(platform::ReadPng(pens.c_str(), classPens));
  ASSERT_EQ(raster.width, classPens.width);
  ASSERT_EQ(raster.height, classPens.height);
  const long map = MapPixels(raster);
  EXPECT_GT(map, 50000);
  const Difference d = Compare(raster, classPens);
  EXPECT_EQ(d.unmatched, 0);
  EXPECT_EQ(Compare(raster, again2).differing, 0);
  std::printf("[ safety map ] %d circles stored, %ld pixels of the map; paint (less the %.0f ms of a "
              "screenshot): raster %.0f ms, raster reused %.0f ms, class pens %.0f ms; %ld pixels differ from "
              "the class pens' picture, %ld of them more than a pixel away\n",
              stored, map, copy, first - copy, repaint - copy, byPens - copy, d.differing, d.unmatched);
}

}  // namespace
