// What GUI tests read of a picture: pixels of a colour in a region, and the horizontal lines of
// a colour drawn in it.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "AfxTypes.h"
#include "Gdi.h"
#include "WxBackend.h"
#include "ui/FsPalette.h"

namespace pixels {

inline PixelImage Read(const std::string& png) {
  PixelImage img;
  platform::ReadPng(png.c_str(), img);
  return img;
}

inline CRect Clip(const PixelImage& img, CRect area) {
  if (area.IsRectEmpty()) return CRect(0, 0, img.width, img.height);
  return CRect(std::max(0L, static_cast<long>(area.left)), std::max(0L, static_cast<long>(area.top)),
               std::min<long>(area.right, img.width), std::min<long>(area.bottom, img.height));
}

// Pixels of `img` inside `area` (all of it when empty) for which `match` holds.
inline long Count(const PixelImage& img, const std::function<bool(COLORREF)>& match, CRect area = CRect()) {
  const CRect a = Clip(img, area);
  long n = 0;
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) n += match(img.Get(x, y));
  return n;
}
inline long Count(const PixelImage& img, COLORREF colour, CRect area = CRect()) {
  return Count(img, [colour](COLORREF c) { return c == colour; }, area);
}

// Matches a colour within `tolerance` of `colour` in each channel: a slanted line drawn with
// anti-aliasing shows its colour blended with what lies under it.
inline std::function<bool(COLORREF)> Near(COLORREF colour, int tolerance) {
  return [colour, tolerance](COLORREF c) {
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    return close(GetRValue(c), GetRValue(colour)) && close(GetGValue(c), GetGValue(colour)) &&
           close(GetBValue(c), GetBValue(colour));
  };
}

// Horizontal lines of `colour` at least `minLength` pixels long inside `area`: a line drawn
// thicker than a pixel, on neighbouring pixel rows, counts once.
inline int HorizontalLines(const PixelImage& img, COLORREF colour, int minLength, CRect area = CRect()) {
  const CRect a = Clip(img, area);
  int lines = 0;
  bool previous = false;
  for (int y = a.top; y < a.bottom; ++y) {
    int run = 0, longest = 0;
    for (int x = a.left; x < a.right; ++x) {
      run = img.Get(x, y) == colour ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    const bool here = longest >= minLength;
    lines += here && !previous;
    previous = here;
  }
  return lines;
}

// Pixels that differ between two screenshots of one size (-1 when the sizes differ).
inline long Differing(const std::string& a, const std::string& b) {
  const PixelImage x = Read(a), y = Read(b);
  if (x.width != y.width || x.height != y.height || x.width == 0) return -1;
  long n = 0;
  for (int r = 0; r < x.height; ++r)
    for (int c = 0; c < x.width; ++c) n += x.Get(c, r) != y.Get(c, r);
  return n;
}

// A colour of one of the safety map's classes (white, the class of no result, aside).
inline bool SafetyMapClass(COLORREF c) {
  for (int k = 0; k < FS_CLASS_COUNT; ++k)
    if (c == FsClassColour(k) && c != RGB(255, 255, 255)) return true;
  return false;
}

}  // namespace pixels
