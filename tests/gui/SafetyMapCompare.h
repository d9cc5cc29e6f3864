// Safety maps under the real wx backend: the picture the program's raster paints against the one
// the class pens draw, compared pixel by pixel, with the time of each paint.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "ui/FsPalette.h"
#include "WxBackend.h"

namespace map_compare {

inline double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Pixels of two screenshots that differ, and of those the ones no pixel of the same colour
// neighbours in the other: a class boundary moved by more than a pixel, or a colour where none
// should be.
struct Difference {
  long differing = 0, unmatched = 0;
};
inline Difference Compare(const PixelImage& a, const PixelImage& b) {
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

inline long MapPixels(const PixelImage& img) {
  long n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      for (int k = 0; k < FS_CLASS_COUNT; ++k)
        if (img.Get(x, y) == FsClassColour(k)) ++n;
  return n;
}

// The times of one map's paints, less what a screenshot itself costs.
struct PaintTimes {
  double first = 0, repaint = 0, copy = 0, byPens = 0;
};

// The map switched on as a user switches it on: DISPLAY > Display Safety Map (`command` in each
// results dialog) by its keys, its settings dialog left by a click on OK; painted through the
// raster into `shot`, painted again with the raster kept into `again`, and by the class pens into
// `pens`. The dialog is closed by a click on its OK.
template <class Dialog>
PaintTimes PaintThreeWays(Dialog& dlg, int command, const std::string& shot, const std::string& again,
                          const std::string& pens, bool& saved) {
  PaintTimes t;
  int shown = 0;
  user::DoModalByHand(dlg, [&] {
    if (!user::WaitForDialog(dlg)) return;
    user::Keys("alt+d");
    user::Keys("m");
    if (user::WaitForDialogOver(&dlg).empty()) return;
    user::ClickInTopDialog(IDOK);
    user::WaitUntilOnTop(&dlg);
    // The pointer away from the dialog: a button under it would change its look between screenshots.
    user::Run("xdotool mousemove 0 0");
    user::Pause(800);
    user::OnMain([&] {
      shown = dlg.m_showSafetyMap;
      // The command invalidated the kept picture: this screenshot paints the whole map.
      auto t0 = std::chrono::steady_clock::now();
      saved = platform::SaveWindowScreenshot(&dlg, shot.c_str());
      t.first = MsSince(t0);
      // The kept picture copied: what the screenshot itself costs.
      t0 = std::chrono::steady_clock::now();
      platform::SaveWindowScreenshot(&dlg, again.c_str());
      t.copy = MsSince(t0);
      // The picture painted anew, with nothing changed for the map.
      dlg.Invalidate();
      t0 = std::chrono::steady_clock::now();
      platform::SaveWindowScreenshot(&dlg, again.c_str());
      t.repaint = MsSince(t0);
      platform::SetIndexedImagesTaken(false);
      dlg.Invalidate();
      t0 = std::chrono::steady_clock::now();
      platform::SaveWindowScreenshot(&dlg, pens.c_str());
      t.byPens = MsSince(t0);
      platform::SetIndexedImagesTaken(true);
      return 0;
    });
    user::ClickControl(dlg, IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(shown, 1) << "the map of command " << command << " is not shown";
  return t;
}

}  // namespace map_compare
