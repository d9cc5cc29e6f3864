// The two pointers of the results drawing: over a reinforcement layer (591) and over a soil (592).
// Both say "Right" and "Click"; the hot spot is at (16, 9).
#include <cstdlib>

#include "CursorPictures.h"

namespace {

// A 3 x 5 pixel alphabet, enough for the two words.
const char* Glyph(char c) {
  switch (c) {
    case 'R': return "XX.X.XXX.X.XX.X";
    case 'i': return "X.XXX";
    case 'g': return ".XXX.X.XX..XXX.";
    case 'h': return "X..X..XX.X.XX.X";
    case 't': return ".X.XXX.X..X...X";
    case 'C': return ".XXX..X..X...XX";
    case 'l': return "XXXXX";
    case 'c': return "....XXX..X...XX";
    case 'k': return "X..X.XXX.X.XX.X";
    default: return "";
  }
}

int GlyphWidth(char c) { return (c == 'i' || c == 'l') ? 1 : 3; }

class Canvas {
 public:
  Canvas() {
    for (auto& row : m_pic.rows) row.assign(CursorPicture::kSize, '.');
    m_pic.hotX = 16;
    m_pic.hotY = 9;
  }
  void Set(int x, int y, char v) {
    if (x >= 0 && y >= 0 && x < CursorPicture::kSize && y < CursorPicture::kSize) m_pic.rows[y][x] = v;
  }
  // White letters centred on column 16, their top at row `top`.
  void Word(const char* word, int top) {
    int width = -1;
    for (const char* p = word; *p; ++p) width += GlyphWidth(*p) + 1;
    int x = 16 - width / 2;
    for (const char* p = word; *p; ++p) {
      const int w = GlyphWidth(*p);
      const char* g = Glyph(*p);
      for (int r = 0; r < 5; ++r)
        for (int c = 0; c < w; ++c)
          if (g[r * w + c] == 'X') Set(x + c, top + r, 'o');
      x += w + 1;
    }
  }
  // White shapes get a black edge so that they show on any background.
  CursorPicture Edged() {
    CursorPicture out = m_pic;
    for (int y = 0; y < CursorPicture::kSize; ++y)
      for (int x = 0; x < CursorPicture::kSize; ++x) {
        if (m_pic.rows[y][x] != '.') continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < CursorPicture::kSize && ny < CursorPicture::kSize &&
                m_pic.rows[ny][nx] == 'o')
              out.rows[y][x] = 'X';
          }
      }
    return out;
  }

 private:
  CursorPicture m_pic;
};

// A horizontal bar with a chevron at each end pointing at its middle.
CursorPicture LayerCursor() {
  Canvas c;
  c.Word("Right", 1);
  for (int x = 5; x <= 27; ++x) c.Set(x, 9, 'o');
  for (int d = 0; d <= 2; ++d) {
    c.Set(5 + d, 9 - (2 - d), 'o');
    c.Set(5 + d, 9 + (2 - d), 'o');
    c.Set(27 - d, 9 - (2 - d), 'o');
    c.Set(27 - d, 9 + (2 - d), 'o');
  }
  c.Word("Click", 13);
  return c.Edged();
}

// A large cross from corner to corner under the two words.
CursorPicture SoilCursor() {
  Canvas c;
  c.Word("Right", 1);
  c.Word("Click", 24);
  CursorPicture pic = c.Edged();
  for (int i = 0; i < CursorPicture::kSize; ++i) {
    if (pic.rows[i][i] == '.') pic.rows[i][i] = 'X';
    const int j = CursorPicture::kSize - 1 - i;
    if (pic.rows[i][j] == '.') pic.rows[i][j] = 'X';
  }
  return pic;
}

const CursorRegistrar kLayer(591, LayerCursor);
const CursorRegistrar kSoil(592, SoilCursor);

}  // namespace
