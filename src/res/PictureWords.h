// A word of a report picture that the page writes over it in the report's own type at a fixed
// size: scaled with the picture, a word would print too small to read.
#pragma once

#include "AfxTypes.h"

// Its top-left corner in the picture's canvas units, y growing downwards from the picture's top.
struct PictureWord {
  int x, y;
  const char* text;
  COLORREF colour;
  bool italic;
};
