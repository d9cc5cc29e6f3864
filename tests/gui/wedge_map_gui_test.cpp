// The two-part and three-part safety maps of a full trial store under the real wx backend: the
// picture the program's rasters paint against the one the class pens draw, and the time of each
// paint (printed, never asserted).
#include <gtest/gtest.h>

#include "SafetyMapCompare.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "../analysis/TranslationalTestSlope.h"
#include "analysis/run/TranslationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsDS_3Part.h"
#include "ui/FsPalette.h"
#include "WxBackend.h"

namespace {

using namespace map_compare;

constexpr int kStored = 119989;  // a full store, below the count that warns of the map's limit

// The stored trials repeated until the store is full.
void Repeat(double* const* tables, int tableCount, int stored) {
  for (int i = stored; i < kStored; ++i)
    for (int t = 0; t < tableCount; ++t) tables[t][i] = tables[t][i % stored];
}

// The map switched on by its command (its settings as stored), painted through the raster, again
// with the raster kept, and by the class pens; the pictures the same but for a few lone pixels.
template <class Dialog>
void CompareMaps(Dialog& dlg, int command, const char* name, int class3Width) {
  const std::string shot = Shot(name), again = Shot((std::string(name) + "_again").c_str()),
                    pens = Shot((std::string(name) + "_pens").c_str());
  bool saved = false;
  const PaintTimes t = PaintThreeWays(dlg, command, shot, again, pens, saved);
  ASSERT_TRUE(saved);
  PixelImage raster, reused, classPens;
  ASSERT_TRUE(platform::ReadPng(shot.c_str(), raster));
  ASSERT_TRUE(platform::ReadPng(again.c_str(), reused));
  ASSERT_TRUE(platform::ReadPng(pens.c_str(), classPens));
  ASSERT_EQ(raster.width, classPens.width);
  ASSERT_EQ(raster.height, classPens.height);
  const long map = MapPixels(raster);
  EXPECT_GT(map, 5000);
  // Class 3 has a pen of its own width in the three-part map: the comparison covers it too.
  long class3 = 0;
  for (int y = 0; y < raster.height; ++y)
    for (int x = 0; x < raster.width; ++x) class3 += raster.Get(x, y) == FsClassColour(3);
  EXPECT_GT(class3, 500) << "class 3, pen of " << class3Width << " pixels";
  // Cairo strokes in fixed point (1/256 pixel): a centre that close to the edge of a long stroke
  // can fall either way, so a few lone pixels may differ by more than a pixel's shift.
  const Difference d = Compare(raster, classPens);
  EXPECT_LE(d.unmatched, map / 10000);
  EXPECT_LE(d.differing, map / 1000);
  EXPECT_EQ(Compare(raster, reused).differing, 0);
  std::printf("[ %s ] %d wedges, %ld pixels of the map; paint (less the %.0f ms of a screenshot): raster %.0f ms, "
              "raster reused %.0f ms, class pens %.0f ms; %ld pixels differ from the class pens' picture, %ld of "
              "them more than a pixel away\n",
              name, kStored, map, t.copy, t.first - t.copy, t.repaint - t.copy, t.byPens - t.copy, d.differing,
              d.unmatched);
}

TEST(WedgeMapsUnderWx, FullTwoPartStoreRasterShowsWhatTheClassPensDraw) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  transtest::ConfigureTallReinforcedSlope(a, 20);
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  const int stored = std::min(a.m_dsWedgeCount, kStored);
  ASSERT_GT(stored, 1000);
  double* tables[] = {a.m_dsWedgeX1, a.m_dsWedgeY1, a.m_dsWedgeX2, a.m_dsWedgeY2, a.m_dsWedgeX3, a.m_dsWedgeY3,
                      a.m_dsWedgeFs};
  Repeat(tables, 7, stored);
  a.m_dsWedgeCount = kStored;
  CResultsDS_2Part dlg;
  CompareMaps(dlg, 32784, "wedge_map_two_part", 3);
}

TEST(WedgeMapsUnderWx, FullThreePartStoreRastersShowWhatTheClassPensDraw) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  transtest::ConfigureReinforcedSlope(a, 2, 2);
  transtest::ThreePartLines(a, 10, 10);
  a.m_wedge3LineRightZetaStep = a.m_wedge3LineLeftZetaStep = 2.0;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1), 1);
  const int stored = std::min(a.m_ds3WedgeCount, kStored);
  ASSERT_GT(stored, 1000);
  double* tables[] = {a.m_ds3WedgeX1, a.m_ds3WedgeY1, a.m_ds3WedgeX2, a.m_ds3WedgeY2, a.m_ds3WedgeX3,
                      a.m_ds3WedgeY3, a.m_ds3WedgeX4, a.m_ds3WedgeY4, a.m_ds3WedgeFs};
  Repeat(tables, 9, stored);
  a.m_ds3WedgeCount = kStored;
  CResultsDS_3Part dlg;
  CompareMaps(dlg, 32804, "wedge_map_three_part", 2);
}

}  // namespace
