// The safety map of a full trial store under the real wx backend: the picture the program's
// raster paints against the one the class pens draw, and the time of each paint (printed, never
// asserted). The map is switched on by the results dialog's menu keys, as a user does.
#include <gtest/gtest.h>

#include "SafetyMapCompare.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "../analysis/RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsGlobal.h"
#include "analysis/run/RotationalResultReader.h"
#include "ui/FsPalette.h"
#include "WxBackend.h"

namespace {

using namespace map_compare;

void MakeFullStore() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::FullStoreSearch(a);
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
  const PaintTimes t = PaintThreeWays(dlg, 32784, shot, again, pens, saved);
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
              stored, map, t.copy, t.first - t.copy, t.repaint - t.copy, t.byPens - t.copy, d.differing, d.unmatched);
}

}  // namespace
