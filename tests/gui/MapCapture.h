// The safety map captured for the printed report from a results window's menu, as a user takes
// it, and what every such capture must show: the legend in a column of its own beside the slope.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Bmp.h"
#include "ByHand.h"
#include "Pixels.h"
#include "TestPaths.h"
#include "app/OmvikApp.h"
#include "ui/FsPalette.h"
#include "ui/PictureCapture.h"
#include "ui/SceneGround.h"

// The folder `name` in the build folder made the settings folder, where the captures for the
// report go, without an earlier capture `file` in it; its path.
inline std::string CaptureSettingsFolder(const std::string& name, const std::string& file) {
  const std::string folder = std::string(BinaryDir()) + "/" + name;
  mkdir(folder.c_str(), 0755);
  std::remove((folder + "/" + file).c_str());
  theApp.m_settingsDirectory = CString(folder);
  return folder;
}

// The centres of the titles of a dialog's menu bar, left to right, as a screenshot `png` of the
// window shows them: runs of dark text along the bar, a title's words a space apart.
inline std::vector<int> MenuTitleCentres(const std::string& png) {
  PixelImage img;
  std::vector<int> centres;
  if (!platform::ReadPng(png.c_str(), img)) return centres;
  int first = -1, last = -100;
  for (int x = 0; x <= img.width; ++x) {
    bool ink = false;
    for (int y = 2; x < img.width && y < user::kDialogMenuBarPx - 2; ++y) {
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

// CAPTURE SAFETY MAP > Capture Safety Map for Printout in the results dialog `dlg`, open as
// `window`, whose screenshot `shot` shows its menu bar: the fourth title has no mnemonic and is
// clicked where it shows; then its only item, and the note on captures confirmed.
inline void CaptureSafetyMapForPrintout(CDialog& dlg, const std::string& window, const std::string& shot) {
  using namespace user;
  const std::vector<int> titles = MenuTitleCentres(shot);
  EXPECT_EQ(titles.size(), 4u);
  if (titles.size() != 4) return;
  ClickAt(window, titles[3], kDialogMenuBarPx / 2);
  Keys("Down");
  Keys("Return");
  if (WaitForDialogOver(&dlg).empty()) return;
  ClickInTopDialog(IDOK);  // the note on captures
  WaitUntilOnTop(&dlg);
}

// The capture `bmp` is drawn for the page's picture box, and its legend has the column left of
// x `column` (where the slope's frame starts) to itself: the ten class boxes between x `boxLeft`
// and `boxRight`, none of the slope's soils, and the map's trials right of the column.
inline void ExpectLegendInAColumnOfItsOwn(const std::string& bmp, int boxLeft, int boxRight, int column) {
  PixelImage capture;
  ASSERT_TRUE(platform::ReadBmpFile(CString(bmp), capture)) << bmp;
  EXPECT_EQ(capture.width, PRINT_PICTURE_WIDTH);
  EXPECT_EQ(capture.height, PRINT_PICTURE_HEIGHT);
  for (int k = 0; k < FS_CLASS_COUNT; ++k)
    EXPECT_GT(pixels::Count(capture, FsClassColour(k), CRect(boxLeft, 0, boxRight, capture.height)), 300)
        << bmp << ": legend box " << k;
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(pixels::Count(capture, SoilColour(theApp, k), CRect(0, 0, column, capture.height)), 0)
        << bmp << ": soil " << k << " in the legend's column";
  EXPECT_GT(pixels::Count(capture, pixels::SafetyMapClass, CRect(column, 0, capture.width, capture.height)), 1000)
      << bmp << ": the map beside the legend";
}
