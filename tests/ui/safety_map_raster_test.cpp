// The safety-map raster against the pen's coverage worked out pixel by pixel: single strokes of
// every direction with pens of 3 and 2 pixels, strokes cut off at the edges or reaching far beyond
// them, and many strokes over each other, where the first to reach a pixel keeps it however full
// the raster gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "PenCoverage.h"
#include "ui/FsPalette.h"
#include "ui/SafetyMapRaster.h"

namespace {

using pen_coverage::Stroke;

std::vector<std::uint8_t> Rastered(int width, int height, const std::vector<Stroke>& strokes) {
  SafetyMapRaster raster;
  raster.Reset(width, height);
  for (const Stroke& s : strokes) raster.Stroke(s.points.data(), static_cast<int>(s.points.size()), s.k, s.w);
  return raster.Image().index;
}

// Where two pictures differ, for the failure message.
std::string Differences(int width, const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
  std::string out;
  int shown = 0;
  for (size_t p = 0; p < got.size() && shown < 8; ++p) {
    if (got[p] == want[p]) continue;
    out += "(" + std::to_string(p % width) + "," + std::to_string(p / width) + ") got " + std::to_string(got[p]) +
           " want " + std::to_string(want[p]) + "; ";
    ++shown;
  }
  return out;
}

TEST(SafetyMapRaster, AStrokeCoversThePixelsWithinHalfThePenOfItsPolyline) {
  struct Case {
    const char* name;
    std::vector<CPoint> points;
  };
  const Case cases[] = {
      {"a point", {{10, 10}}},
      {"a point repeated", {{10, 10}, {10, 10}, {10, 10}}},
      {"level", {{5, 10}, {25, 10}}},
      {"upright", {{10, 3}, {10, 27}}},
      {"diagonal", {{3, 3}, {25, 25}}},
      {"shallow", {{2, 20}, {30, 11}}},
      {"steep, drawn upwards", {{20, 28}, {13, 2}}},
      {"knight's move", {{10, 10}, {12, 11}}},
      {"a sharp turn", {{4, 4}, {28, 14}, {5, 16}}},
      {"an arc of short segments", {{2, 25}, {6, 19}, {11, 14}, {17, 10}, {23, 8}, {29, 8}, {31, 9}}},
  };
  for (const Case& c : cases)
    for (int w : {3, 2}) {
      const std::vector<Stroke> strokes = {{c.points, 4, w}};
      const auto want = pen_coverage::Picture(34, 30, strokes);
      const auto got = Rastered(34, 30, strokes);
      EXPECT_EQ(got, want) << c.name << ", pen " << w << ": " << Differences(34, got, want);
    }
  // The numbers for two: a level stroke of the 3-pixel pen is three rows high and reaches one
  // pixel past each end, where the round end leaves out no pixel of the 3 x 3 block around the
  // end point; the 2-pixel pen runs along the pixels' corners, over the row either side of them,
  // and reaches one pixel past each end as well.
  const auto level = Rastered(12, 7, {{{{3, 3}, {8, 3}}, 0}});
  const auto level2 = Rastered(12, 7, {{{{3, 3}, {8, 3}}, 0, 2}});
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 12; ++x) {
      EXPECT_EQ(level[y * 12 + x], x >= 2 && x <= 9 && y >= 2 && y <= 4 ? 0 : IndexedImage::kClear) << x << "," << y;
      EXPECT_EQ(level2[y * 12 + x], x >= 2 && x <= 8 && y >= 2 && y <= 3 ? 0 : IndexedImage::kClear) << x << "," << y;
    }
}

TEST(SafetyMapRaster, StrokesAreCutOffAtTheEdgesAndMayReachFarBeyondThem) {
  const std::vector<Stroke> strokes = {
      {{{-5, 3}, {10, 3}, {10, -4}}, 1},                // across the top-left corner
      {{{-1000000, 12}, {1000000, 14}}, 2},             // far beyond both sides
      {{{20, 1000000}, {21, -1000000}}, 3},             // far beyond top and bottom
      {{{-40, -40}, {-30, -50}}, 4},                    // outside altogether
      {{{25, 29}, {39, 29}, {39, 18}, {45, 18}}, 5},    // along the bottom and right edges
  };
  const auto want = pen_coverage::Picture(40, 30, strokes);
  const auto got = Rastered(40, 30, strokes);
  EXPECT_EQ(got, want) << Differences(40, got, want);
}

TEST(SafetyMapRaster, TheFirstStrokeToReachAPixelKeepsItAlsoOnceTheRasterIsFull) {
  // Two hundred random polylines of both pens over a small raster fill it many times over, so that
  // most strokes end in parts where nothing is left to take.
  std::mt19937 random(26);
  std::uniform_int_distribution<int> coordinate(-6, 70), length(1, 12), cls(0, FS_CLASS_COUNT - 1), pen(2, 3);
  std::vector<Stroke> strokes;
  for (int s = 0; s < 200; ++s) {
    Stroke stroke{{}, cls(random), pen(random)};
    const int n = length(random);
    for (int i = 0; i < n; ++i) stroke.points.push_back(CPoint(coordinate(random), coordinate(random) * 3 / 4));
    strokes.push_back(stroke);
  }
  const auto want = pen_coverage::Picture(64, 48, strokes);
  const auto got = Rastered(64, 48, strokes);
  EXPECT_EQ(got, want) << Differences(64, got, want);
}

TEST(SafetyMapRaster, ASegmentStrokedAgainAddsOnlyWhatItsPenReachesBeyondTheFirst) {
  // Wedges share their lines: the same segments again, reversed, in other polylines and classes,
  // and with the other pen, which reaches pixels the first did not.
  const std::vector<Stroke> strokes = {
      {{{2, 5}, {40, 17}, {45, 40}}, 1, 2},
      {{{45, 40}, {40, 17}, {2, 5}}, 6, 2},
      {{{3, 30}, {40, 17}, {2, 5}}, 4, 2},
      {{{2, 5}, {40, 17}}, 7, 3},
      {{{40, 17}, {45, 40}, {60, 44}}, 0, 3},
  };
  const auto want = pen_coverage::Picture(64, 48, strokes);
  const auto got = Rastered(64, 48, strokes);
  EXPECT_EQ(got, want) << Differences(64, got, want);
  EXPECT_NE(std::count(got.begin(), got.end(), 7), 0);  // the wider pen's own pixels
}

TEST(SafetyMapRaster, TheImageCarriesTheClassColoursAndStartsClearAtEachReset) {
  SafetyMapRaster raster;
  raster.Reset(8, 6);
  const CPoint p(3, 3);
  raster.Stroke(&p, 1, 7);
  ASSERT_EQ(raster.Image().palette.size(), static_cast<size_t>(FS_CLASS_COUNT));
  for (int k = 0; k < FS_CLASS_COUNT; ++k) EXPECT_EQ(raster.Image().palette[k], FsClassColour(k));
  EXPECT_EQ(raster.Image().index[3 * 8 + 3], 7);
  raster.Reset(5, 4);
  EXPECT_EQ(raster.Image().width, 5);
  EXPECT_EQ(raster.Image().index, std::vector<std::uint8_t>(20, IndexedImage::kClear));
}

}  // namespace
