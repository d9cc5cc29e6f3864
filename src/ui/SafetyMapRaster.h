// The safety map in the program's own raster: one byte per pixel of the client area that holds
// the class of the trial surface drawn there, put on the screen as one image. Up to 120,000
// surfaces of a hundred segments each make a full map; stroked one by one by the toolkit they
// took seconds to paint.
//
// A surface is drawn as the class pens draw it: a polyline through device points with a pen w
// pixels wide, round at its ends and joins, which covers every pixel whose centre lies within w/2
// pixels of the polyline. A pen of odd width runs through the centres of the pixels its points
// name, one of even width through their top-left corners, as the toolkit places them (it shifts
// only odd widths by half a pixel). Of the classes that cover a pixel the lowest shows, since the
// map draws its classes from the highest down, each over the ones before; here the strokes come
// from the lowest class up and the first to reach a pixel keeps it, so that a part of the raster
// that is full already is passed over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DC.h"
#include "ui/FsPalette.h"

// Sums up bytes into a running 64-bit key (for SafetyMapRaster::m_key).
std::uint64_t MixKey(std::uint64_t key, const void* data, std::size_t bytes);

class SafetyMapRaster {
 private:
  // A segment by its ends in order and its pen's width.
  struct SegmentKey {
    int ax, ay, bx, by, width;
    static SegmentKey Of(CPoint a, CPoint b, int width) {
      if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
      return {a.x, a.y, b.x, b.y, width};
    }
    bool operator==(const SegmentKey& o) const {
      return ax == o.ax && ay == o.ay && bx == o.bx && by == o.by && width == o.width;
    }
  };
  struct SegmentHash {
    std::size_t operator()(const SegmentKey& s) const {
      return MixKey(0, &s, sizeof s);
    }
  };

 public:
  // Clears the raster to width x height pixels, all clear, with the colours of the classes.
  void Reset(int width, int height);
  // Strokes the polyline through n device points in class k (0..9) with a pen `penWidth` pixels
  // wide (1 to kWidestPen) into the pixels no stroke has reached yet; parts outside the raster are
  // cut off.
  void Stroke(const CPoint* pts, int n, int k, int penWidth = FS_CLASS_PEN_WIDTH);
  static constexpr int kWidestPen = 64;
  const IndexedImage& Image() const { return m_image; }
  // The strokes ended: what was kept to pass over segments stroked before is let go.
  void EndStrokes() { std::unordered_set<SegmentKey, SegmentHash>().swap(m_stroked); }

  // What the raster was drawn from, as the drawing that fills it sums it up; a drawing reuses the
  // raster while this stays the same.
  std::uint64_t m_key = 0;
  bool m_drawn = false;
  // The surface drawn last in the order of the class passes, and the last of those drawn with a
  // polyline (-1 for none): a paint that reuses the raster leaves the state they left.
  int m_last = -1, m_lastStroked = -1;

 private:
  // Whether every pixel of the tiles that meet the box (device pixels, inclusive) is taken.
  bool Full(int x0, int y0, int x1, int y1) const;
  void Take(std::uint8_t* p, int x, int y, std::uint8_t k);
  // A pen's width w and, in half pixels, where the centre of pixel i lies from a point at x:
  // 2 (i - x) + shift, shift 1 for an even width. Its dot at x covers x - before to x + after.
  struct Pen {
    explicit Pen(int w) : width(w), shift(w % 2 == 0 ? 1 : 0), before((w + shift) / 2), after((w - shift) / 2) {}
    int width, shift, before, after;
  };
  void Dot(CPoint p, Pen pen, std::uint8_t k);
  template <bool kAlongX>
  void Segment(CPoint a, CPoint b, Pen pen, std::uint8_t k);
  IndexedImage m_image;
  // The raster in square tiles of two sizes, 4 and 16 pixels: of each tile, how much of it is
  // still clear (pixels of a small tile, small tiles of a large one) and whether none is left, a
  // bit each, row by row and again column by column.
  struct Tiles {
    int shift = 0, across = 0, down = 0, wordsAcross = 0, wordsDown = 0;
    std::vector<std::uint8_t> clear;
    std::vector<std::uint64_t> fullAcross, fullDown;
    // Whether tiles from..to of one line of tiles are all full: along tile row `line` (kAcross)
    // or down tile column `line`, clipped to the raster.
    template <bool kAcross>
    bool Full(int line, int from, int to) const;
    void Fill(int tx, int ty);
  };
  static constexpr int kSmall = 0, kLarge = 1;
  Tiles m_tiles[2];
  // The long segments stroked so far, each with its ends in order and its pen's width.
  std::unordered_set<SegmentKey, SegmentHash> m_stroked;
};


// The key of a safety map: the view (its size and transform) and the classes, to which a drawing
// adds the tables of its store.
std::uint64_t SafetyMapKey(const SafetyMapClasses& classes, const void* view, std::size_t viewBytes);
// The key of a wedge safety map: the view and the classes, the count n of stored trials and the
// first n values of each of the store's tables.
std::uint64_t SafetyMapKey(const SafetyMapClasses& classes, const void* view, std::size_t viewBytes, int n,
                           std::initializer_list<const double*> tables);

// The trials of a wedge safety map into `raster`, as DrawSafetyMapTrials draws them with the pens
// of `tools`: trial i < n in the class its factor of safety fs[i] falls in, through the device
// points points(i, pts) writes into pts[8] (their count returned).
template <typename Points>
void RasterSafetyMapTrials(SafetyMapRaster& raster, const SafetyMapClasses& classes, const FsPaletteTools& tools,
                           const double* fs, int n, int width, int height, Points points) {
  raster.Reset(width, height);
  std::vector<int> byClass[FS_CLASS_COUNT];
  for (int i = 0; i < n; ++i) {
    const int k = classes.ClassOf(fs[i]);
    if (k >= 0) byClass[k].push_back(i);
  }
  CPoint pts[8];
  for (int k = 0; k < FS_CLASS_COUNT; ++k)
    for (int i : byClass[k]) raster.Stroke(pts, points(i, pts), k, tools.pens[k].m_width);
  raster.EndStrokes();
  raster.m_drawn = true;
}
