// The two pointers of the results drawing are the program's own pictures.
#include <gtest/gtest.h>

#include "CursorPictures.h"

TEST(ResultsCursors, LayerAndSoilPointersAreWhiteOnBlackWithTheirHotSpot) {
  const CursorPicture* layer = FindCursorPicture(591);
  const CursorPicture* soil = FindCursorPicture(592);
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(soil, nullptr);
  EXPECT_EQ(FindCursorPicture(590), nullptr);
  for (const CursorPicture* p : {layer, soil}) {
    EXPECT_EQ(p->hotX, 16);
    EXPECT_EQ(p->hotY, 9);
    // Every white pixel is edged: no white pixel touches a transparent one.
    for (int y = 0; y < CursorPicture::kSize; ++y)
      for (int x = 0; x < CursorPicture::kSize; ++x) {
        if (p->rows[y][x] != 'o') continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= CursorPicture::kSize || ny >= CursorPicture::kSize) continue;
            EXPECT_NE(p->rows[ny][nx], '.') << x << "," << y;
          }
      }
  }
  // The layer pointer's bar runs through the hot spot; the soil pointer's cross reaches the corners.
  EXPECT_EQ(layer->rows[9].substr(8, 17), std::string(17, 'o'));
  EXPECT_EQ(soil->rows[31][0], 'X');
  EXPECT_EQ(soil->rows[31][31], 'X');
}
