// The program's own pointer shapes: 32 x 32 pixel pictures registered by resource id.
#pragma once

#include <array>
#include <string>

struct CursorPicture {
  static constexpr int kSize = 32;
  int hotX = 0, hotY = 0;
  // One string per row: '.' transparent, 'X' black, 'o' white.
  std::array<std::string, kSize> rows;
};

using CursorPainter = CursorPicture (*)();

struct CursorRegistrar {
  CursorRegistrar(int resourceId, CursorPainter paint);
};

// nullptr when the program has no picture of that id.
const CursorPicture* FindCursorPicture(int resourceId);
