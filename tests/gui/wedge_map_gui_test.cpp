// The two-part and three-part safety maps of a full trial store under the real wx backend: the
// picture the program's rasters paint against the one the class pens draw, and the time of each
// paint (printed, never asserted).
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "../analysis/TranslationalTestSlope.h"
#include "analysis/TranslationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsDS_3Part.h"
#include "ui/FsPalette.h"
#include "WxBackend.h"

namespace {

constexpr int kStored = 119989;  // a full store, below the count that warns of the map's limit

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Pixels of two screenshots that differ, and of those the ones no pixel of the same colour
// neighbours in the other: a class boundary moved by more than a pixel, or a colour where none
// should be.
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
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const COLORREF ca = a.Get(x, y), cb = b.Get(x, y);
      if (ca == cb) continue;
      ++d.differing;
      if (!near(b, x, y, ca) || !near(a, x, y, cb)) ++d.unmatched;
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

// The stored trials repeated until the store is full.
void Repeat(double* const* tables, int tableCount, int stored) {
  for (int i = stored; i < kStored; ++i)
    for (int t = 0; t < tableCount; ++t) tables[t][i] = tables[t][i % stored];
}

// The map switched on by its command (its settings as stored), painted through the raster, again
// with the raster kept, and by the class pens; the pictures the same but for a few lone pixels.
template <class Dialog>
void CompareMaps(Dialog& dlg, int command, const char* name) {
  const std::string shot = Shot(name), again = Shot((std::string(name) + "_again").c_str()),
                    pens = Shot((std::string(name) + "_pens").c_str());
  double first = 0, repaint = 0, copy = 0, byPens = 0;
  bool saved = false;
  platform::CallLater(800, [&] {
    AnswerNextModal(&dlg, IDOK);
    dlg.RouteCommand(command);
    ASSERT_EQ(dlg.m_showSafetyMap, 1);
    auto t0 = std::chrono::steady_clock::now();
    saved = platform::SaveWindowScreenshot(&dlg, shot.c_str());
    first = MsSince(t0);
    t0 = std::chrono::steady_clock::now();
    platform::SaveWindowScreenshot(&dlg, again.c_str());
    copy = MsSince(t0);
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
    dlg.RouteButtonClick(IDOK);
  });
  dlg.DoModal();
  platform::RunEventLoop();
  ASSERT_TRUE(saved);
  PixelImage raster, reused, classPens;
  ASSERT_TRUE(platform::ReadPng(shot.c_str(), raster));
  ASSERT_TRUE(platform::ReadPng(again.c_str(), reused));
  ASSERT_TRUE(platform::ReadPng(pens.c_str(), classPens));
  ASSERT_EQ(raster.width, classPens.width);
  ASSERT_EQ(raster.height, classPens.height);
  const long map = MapPixels(raster);
  EXPECT_GT(map, 5000);
  // Cairo strokes in fixed point (1/256 pixel): a centre that close to the edge of a long stroke
  // can fall either way, so a few lone pixels may differ by more than a pixel's shift.
  const Difference d = Compare(raster, classPens);
  EXPECT_LE(d.unmatched, map / 10000);
  EXPECT_LE(d.differing, map / 1000);
  EXPECT_EQ(Compare(raster, reused).differing, 0);
  std::printf("[ %s ] %d wedges, %ld pixels of the map; paint (less the %.0f ms of a screenshot): raster %.0f ms, "
              "raster reused %.0f ms, class pens %.0f ms; %ld pixels differ from the class pens' picture, %ld of "
              "them more than a pixel away\n",
              name, kStored, map, copy, first - copy, repaint - copy, byPens - copy, d.differing, d.unmatched);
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
  CompareMaps(dlg, 32784, "wedge_map_two_part");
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
  CompareMaps(dlg, 32804, "wedge_map_three_part");
}

}  // namespace
