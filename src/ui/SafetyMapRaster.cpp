#include "ui/SafetyMapRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ui/FsPalette.h"

namespace {

constexpr int kSmallShift = 2, kLargeShift = 4;  // tiles of 4 x 4 and 16 x 16 pixels
// A segment shorter than this along its longer axis is checked for full tiles as a whole.
constexpr int kShortSegment = 2 << kSmallShift;

// The quotient n / d (d > 0) rounded down, kept while n grows by a step of at most d. The first
// one comes from a division in double precision, then set right by its remainder.
struct Quotient {
  std::int64_t q, r, d;
  Quotient(std::int64_t n, std::int64_t divisor) : d(divisor) {
    const double x = static_cast<double>(n) / static_cast<double>(divisor);
    q = static_cast<std::int64_t>(x);
    if (static_cast<double>(q) > x) --q;
    r = n - q * d;
    while (r < 0) {
      r += d;
      --q;
    }
    while (r >= d) {
      r -= d;
      ++q;
    }
  }
  void Add(std::int64_t step) {
    r += step;
    if (r >= d) {
      r -= d;
      ++q;
    } else if (r < 0) {
      r += d;
      --q;
    }
  }
  std::int64_t Floor() const { return q; }
  std::int64_t Ceil() const { return q + (r != 0); }
};

}  // namespace

void SafetyMapRaster::Reset(int width, int height) {
  m_image.width = std::max(width, 0);
  m_image.height = std::max(height, 0);
  m_image.index.assign(static_cast<size_t>(m_image.width) * static_cast<size_t>(m_image.height),
                       IndexedImage::kClear);
  m_image.palette.resize(FS_CLASS_COUNT);
  for (int k = 0; k < FS_CLASS_COUNT; ++k) m_image.palette[k] = FsClassColour(k);
  for (int level : {kSmall, kLarge}) {
    Tiles& t = m_tiles[level];
    t.shift = level == kSmall ? kSmallShift : kLargeShift;
    // A tile's extent in pixels, or in the small tiles of a large one, cut off at the raster's edge.
    const int unit = level == kSmall ? 1 << kSmallShift : 1 << (kLargeShift - kSmallShift);
    const int w = level == kSmall ? m_image.width : m_tiles[kSmall].across;
    const int h = level == kSmall ? m_image.height : m_tiles[kSmall].down;
    t.across = (w + unit - 1) / unit;
    t.down = (h + unit - 1) / unit;
    t.wordsAcross = (t.across + 63) / 64;
    t.wordsDown = (t.down + 63) / 64;
    t.clear.resize(static_cast<size_t>(t.across) * static_cast<size_t>(t.down));
    for (int ty = 0; ty < t.down; ++ty)
      for (int tx = 0; tx < t.across; ++tx)
        t.clear[static_cast<size_t>(ty) * t.across + tx] = static_cast<std::uint8_t>(
            (std::min(w, (tx + 1) * unit) - tx * unit) * (std::min(h, (ty + 1) * unit) - ty * unit));
    t.fullAcross.assign(static_cast<size_t>(t.wordsAcross) * static_cast<size_t>(t.down), 0);
    t.fullDown.assign(static_cast<size_t>(t.wordsDown) * static_cast<size_t>(t.across), 0);
  }
  m_stroked.clear();
  m_drawn = false;
}

template <bool kAcross>
bool SafetyMapRaster::Tiles::Full(int line, int from, int to) const {
  from = std::max(from, 0);
  to = std::min(to, (kAcross ? across : down) - 1);
  const std::uint64_t* words = kAcross ? fullAcross.data() + static_cast<size_t>(line) * wordsAcross
                                       : fullDown.data() + static_cast<size_t>(line) * wordsDown;
  for (int w = from >> 6; w <= to >> 6; ++w) {
    const int first = std::max(from - (w << 6), 0), last = std::min(to - (w << 6), 63);
    const std::uint64_t mask = (~0ull >> (63 - last)) & (~0ull << first);
    if ((words[w] & mask) != mask) return false;
  }
  return true;
}

void SafetyMapRaster::Tiles::Fill(int tx, int ty) {
  fullAcross[static_cast<size_t>(ty) * wordsAcross + (tx >> 6)] |= 1ull << (tx & 63);
  fullDown[static_cast<size_t>(tx) * wordsDown + (ty >> 6)] |= 1ull << (ty & 63);
}

bool SafetyMapRaster::Full(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, m_image.width - 1);
  y1 = std::min(y1, m_image.height - 1);
  if (x0 > x1 || y0 > y1) return true;  // nothing of the box lies in the raster
  const Tiles& t = m_tiles[kSmall];
  const int tx0 = x0 >> kSmallShift, tx1 = x1 >> kSmallShift;
  const int ty0 = y0 >> kSmallShift, ty1 = y1 >> kSmallShift;
  for (int w = tx0 >> 6; w <= tx1 >> 6; ++w) {
    const int from = std::max(tx0 - (w << 6), 0), to = std::min(tx1 - (w << 6), 63);
    const std::uint64_t mask = (~0ull >> (63 - to)) & (~0ull << from);
    const std::uint64_t* word = t.fullAcross.data() + static_cast<size_t>(ty0) * t.wordsAcross + w;
    for (int ty = ty0; ty <= ty1; ++ty, word += t.wordsAcross)
      if ((*word & mask) != mask) return false;
  }
  return true;
}

// A pixel inside the raster, at p, taken by class k unless a stroke took it before.
inline void SafetyMapRaster::Take(std::uint8_t* p, int x, int y, std::uint8_t k) {
  if (*p != IndexedImage::kClear) return;
  *p = k;
  Tiles& small = m_tiles[kSmall];
  const int tx = x >> kSmallShift, ty = y >> kSmallShift;
  if (--small.clear[static_cast<size_t>(ty) * small.across + tx] != 0) return;
  small.Fill(tx, ty);
  Tiles& large = m_tiles[kLarge];
  const int lx = x >> kLargeShift, ly = y >> kLargeShift;
  if (--large.clear[static_cast<size_t>(ly) * large.across + lx] == 0) large.Fill(lx, ly);
}

// The pixels within the pen's reach of one point: for a pen of 3 pixels the 3 x 3 block around
// it, for a pen of 2 the 2 x 2 block that meets at its corner.
void SafetyMapRaster::Dot(CPoint p, Pen pen, std::uint8_t k) {
  const int w = pen.width, s = pen.shift;
  const bool square = w <= 3;  // no corner of the block lies beyond the pen's reach
  const int width = m_image.width;
  const int i0 = std::max(p.x - pen.before, 0), i1 = std::min(p.x + pen.after, width - 1);
  for (int j = std::max(p.y - pen.before, 0); j <= std::min(p.y + pen.after, m_image.height - 1); ++j) {
    std::uint8_t* row = m_image.index.data() + static_cast<size_t>(j) * static_cast<size_t>(width);
    const int ej = 2 * (j - p.y) + s;
    if (square) {
      for (int i = i0; i <= i1; ++i) Take(row + i, i, j, k);
      continue;
    }
    for (int i = i0; i <= i1; ++i) {
      const int ei = 2 * (i - p.x) + s;
      if (ei * ei + ej * ej <= w * w) Take(row + i, i, j, k);
    }
  }
}

// The pixels within the pen's reach of the segment's inner part, the band of points whose foot
// on the segment lies between its ends (the round ends are the ends' dots). In a frame (u, v)
// with u along the segment's longer axis, from a to b, each line of pixels u meets the band in
// one run of v. In half pixels, with (eu, ev) = (2 (u - au) + shift, 2 (v - av) + shift) from a
// to the pixel's centre: |eu dv - ev du| <= w length from the sides, 0 <= eu du + ev dv <=
// 2 length^2 from the ends' perpendiculars, which matter only within w half pixels of the ends.
// All of it in integers, so that a pixel centre exactly on the edge counts, as it does for the pen.
//
// The lines of pixels go by in blocks of a tile's width, and a block whose part of the band lies
// in full tiles only is passed over: a map soon fills, and most strokes end where nothing is left.
template <bool kAlongX>
void SafetyMapRaster::Segment(CPoint a, CPoint b, Pen pen, std::uint8_t k) {
  std::int64_t au = kAlongX ? a.x : a.y, av = kAlongX ? a.y : a.x;
  std::int64_t bu = kAlongX ? b.x : b.y, bv = kAlongX ? b.y : b.x;
  if (bu < au) {
    std::swap(au, bu);
    std::swap(av, bv);
  }
  const std::int64_t w = pen.width, s = pen.shift;
  const std::int64_t du = bu - au, dv = bv - av;  // du > 0, |dv| <= du
  const int width = m_image.width;
  const int uLimit = kAlongX ? width : m_image.height;
  const int vLimit = kAlongX ? m_image.height : width;
  const std::int64_t first = std::max<std::int64_t>(au - pen.before, 0);
  const std::int64_t last = std::min<std::int64_t>(bu + pen.after, uLimit - 1);
  if (first > last) return;
  const std::int64_t length2 = du * du + dv * dv;
  // The largest whole m with m <= w length, found when a block is first drawn: a segment that
  // lies in full tiles throughout needs none.
  std::int64_t m = -1;
  // The run of line u is ev in [(eu dv - m) / du, (eu dv + m) / du], so v - av from the quotients
  // below by 2 du, each kept from line to line while it is drawn. The blocks' boxes come from the
  // same bounds in floating point, with length / du <= 1 + slope^2 / 2 and widened by a pixel.
  const double slope = static_cast<double>(dv) / static_cast<double>(du);
  const double reach = static_cast<double>(w) * (1.0 + slope * slope / 2.0) / 2.0 + 1.0;
  const double centre = static_cast<double>(s) * (slope - 1.0) / 2.0;
  auto lowNumerator = [&](std::int64_t u) { return (2 * (u - au) + s) * dv - s * du - m; };
  Quotient low(0, 1), high(0, 1);
  std::int64_t kept = -1;  // the line the quotients stand at, -1 before the first
  // From one pixel of a run to the next, and from one run to the next.
  const std::ptrdiff_t alongV = kAlongX ? width : 1, alongU = kAlongX ? 1 : width;
  std::uint8_t* const base = m_image.index.data();
  // The part of the band in lines from..to lies within v0..v1: truncated and widened by a pixel
  // more, at or below the floor and at or above the ceiling of its bounds.
  auto bandFull = [&](int level, std::int64_t from, std::int64_t to) {
    const double c0 = slope * static_cast<double>(from - au), c1 = slope * static_cast<double>(to - au);
    const int v0 = static_cast<int>(std::min(c0, c1) + centre - reach) - 1 + static_cast<int>(av);
    const int v1 = static_cast<int>(std::max(c0, c1) + centre + reach) + 1 + static_cast<int>(av);
    if (v1 < 0 || v0 >= vLimit) return true;
    const Tiles& t = m_tiles[level];
    return t.Full<!kAlongX>(static_cast<int>(from >> t.shift), v0 >> t.shift, v1 >> t.shift);
  };
  // A short segment is one block, checked by the caller: by parts would cost more than it passes
  // over. Of a long one, the lines of a large tile whose part of the band lies in full large tiles
  // are passed over at once, the others a small tile's lines at a time.
  constexpr std::int64_t kLargeLines = (1 << kLargeShift) - 1, kSmallLines = (1 << kSmallShift) - 1;
  const bool inBlocks = du >= kShortSegment;
  for (std::int64_t from = first, to = last; from <= last; from = to + 1) {
    if (inBlocks) {
      if (from == first || (from & kLargeLines) == 0) {
        to = std::min(from | kLargeLines, last);
        if (bandFull(kLarge, from, to)) continue;
      }
      to = std::min(from | kSmallLines, last);
      if (bandFull(kSmall, from, to)) continue;
    }
    if (m < 0) {
      m = static_cast<std::int64_t>(static_cast<double>(w) * std::sqrt(static_cast<double>(length2)));
      while ((m + 1) * (m + 1) <= w * w * length2) ++m;
      while (m > 0 && m * m > w * w * length2) --m;
    }
    if (kept != from) {
      low = Quotient(lowNumerator(from), 2 * du);
      high = Quotient(lowNumerator(from) + 2 * m, 2 * du);
    }
    kept = to + 1;
    for (std::int64_t u = from; u <= to; ++u, low.Add(2 * dv), high.Add(2 * dv)) {
      const std::int64_t eu = 2 * (u - au) + s;
      const int v0 = static_cast<int>(std::max<std::int64_t>(low.Ceil() + av, 0));
      const int v1 = static_cast<int>(std::min<std::int64_t>(high.Floor() + av, vLimit - 1));
      if (v0 > v1) continue;
      std::uint8_t* p = base + u * alongU + v0 * alongV;
      auto take = [&](int v) {
        if (kAlongX)
          Take(p, static_cast<int>(u), v, k);
        else
          Take(p, v, static_cast<int>(u), k);
      };
      if (eu > w && eu < 2 * du - w) {
        for (int v = v0; v <= v1; ++v, p += alongV) take(v);
      } else {
        std::int64_t along = eu * du + (2 * (v0 - av) + s) * dv;
        for (int v = v0; v <= v1; ++v, p += alongV, along += 2 * dv)
          if (along >= 0 && along <= 2 * length2) take(v);
      }
    }
  }
}

void SafetyMapRaster::Stroke(const CPoint* pts, int n, int k, int penWidth) {
  if (n <= 0 || m_image.width <= 0 || m_image.height <= 0) return;
  const auto cls = static_cast<std::uint8_t>(std::clamp(k, 0, FS_CLASS_COUNT - 1));
  const Pen pen(std::clamp(penWidth, 1, kWidestPen));
  // A point repeated adds nothing; a polyline that stays on one point still marks it.
  CPoint last = pts[0];
  if (!Full(last.x - pen.before, last.y - pen.before, last.x + pen.after, last.y + pen.after)) Dot(last, pen, cls);
  // A stretch of segments whose reach lies in full tiles or outside the raster changes nothing:
  // the short segments of an arc are passed over a stretch at a time, a long one block by block.
  constexpr int kStretch = 4;
  const int before = pen.before, after = pen.after;
  for (int from = 1; from < n; from += kStretch) {
    const int to = std::min(from + kStretch, n);
    int x0 = last.x, y0 = last.y, x1 = last.x, y1 = last.y;
    for (int i = from; i < to; ++i) {
      x0 = std::min(x0, pts[i].x);
      y0 = std::min(y0, pts[i].y);
      x1 = std::max(x1, pts[i].x);
      y1 = std::max(y1, pts[i].y);
    }
    if (Full(x0 - before, y0 - before, x1 + after, y1 + after)) {
      last = pts[to - 1];
      continue;
    }
    for (int i = from; i < to; ++i) {
      const CPoint p = pts[i];
      if (p == last) continue;
      const int dx = std::abs(p.x - last.x), dy = std::abs(p.y - last.y);
      // A long segment stroked before by the same pen, in this or an earlier polyline, took every
      // pixel it reaches then: wedges of a store share their lines, and a line across tiles that
      // never fill would otherwise be gone over each time.
      const bool drawn = std::max(dx, dy) >= kShortSegment
                             ? !m_stroked.insert(SegmentKey::Of(last, p, pen.width)).second
                             : Full(std::min(p.x, last.x) - before, std::min(p.y, last.y) - before,
                                    std::max(p.x, last.x) + after, std::max(p.y, last.y) + after);
      if (!drawn) {
        if (dx >= dy)
          Segment<true>(last, p, pen, cls);
        else
          Segment<false>(last, p, pen, cls);
        Dot(p, pen, cls);
      }
      last = p;
    }
  }
}

std::uint64_t MixKey(std::uint64_t key, const void* data, std::size_t bytes) {
  const auto* b = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, b + i, 8);
    key = (key ^ word) * 0x100000001b3ull;
    key ^= key >> 29;
  }
  for (; i < bytes; ++i) key = (key ^ b[i]) * 0x100000001b3ull;
  return key;
}

std::uint64_t SafetyMapKey(const SafetyMapClasses& classes, const void* view, std::size_t viewBytes) {
  std::uint64_t key = MixKey(0, view, viewBytes);
  key = MixKey(key, &classes.mode, sizeof classes.mode);
  key = MixKey(key, &classes.minFs, sizeof classes.minFs);
  key = MixKey(key, &classes.maxFs, sizeof classes.maxFs);
  if (classes.bounds) key = MixKey(key, classes.bounds, sizeof(double) * (FS_CLASS_COUNT + 1));
  if (classes.classOn) key = MixKey(key, classes.classOn, sizeof(int) * FS_CLASS_COUNT);
  return key;
}

std::uint64_t SafetyMapKey(const SafetyMapClasses& classes, const void* view, std::size_t viewBytes, int n,
                           std::initializer_list<const double*> tables) {
  std::uint64_t key = SafetyMapKey(classes, view, viewBytes);
  key = MixKey(key, &n, sizeof n);
  for (const double* t : tables) key = MixKey(key, t, sizeof(double) * static_cast<size_t>(std::max(n, 0)));
  return key;
}
