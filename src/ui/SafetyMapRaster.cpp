#include "ui/SafetyMapRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ui/FsPalette.h"

// The pixels within a pen's reach below (a 3 x 3 block around a point, 1.5 pixels from a line)
// are those of the class pens.
static_assert(FS_CLASS_PEN_WIDTH == 3);

namespace {

constexpr int kTileShift = 2;  // tiles of 4 x 4 pixels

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
  constexpr int kTile = 1 << kTileShift;
  m_tilesAcross = (m_image.width + kTile - 1) >> kTileShift;
  m_tilesDown = (m_image.height + kTile - 1) >> kTileShift;
  m_wordsAcross = (m_tilesAcross + 63) / 64;
  m_clearInTile.assign(static_cast<size_t>(m_tilesAcross) * static_cast<size_t>(m_tilesDown), 0);
  m_fullTiles.assign(static_cast<size_t>(m_wordsAcross) * static_cast<size_t>(m_tilesDown), 0);
  for (int ty = 0; ty < m_tilesDown; ++ty)
    for (int tx = 0; tx < m_tilesAcross; ++tx)
      m_clearInTile[static_cast<size_t>(ty) * m_tilesAcross + tx] = static_cast<std::uint8_t>(
          (std::min(m_image.width, (tx + 1) * kTile) - tx * kTile) *
          (std::min(m_image.height, (ty + 1) * kTile) - ty * kTile));
  m_drawn = false;
}

bool SafetyMapRaster::Full(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, m_image.width - 1);
  y1 = std::min(y1, m_image.height - 1);
  if (x0 > x1 || y0 > y1) return true;  // nothing of the box lies in the raster
  const int tx0 = x0 >> kTileShift, tx1 = x1 >> kTileShift;
  const int ty0 = y0 >> kTileShift, ty1 = y1 >> kTileShift;
  for (int w = tx0 >> 6; w <= tx1 >> 6; ++w) {
    const int from = std::max(tx0 - (w << 6), 0), to = std::min(tx1 - (w << 6), 63);
    const std::uint64_t mask = (~0ull >> (63 - to)) & (~0ull << from);
    const std::uint64_t* word = m_fullTiles.data() + static_cast<size_t>(ty0) * m_wordsAcross + w;
    for (int ty = ty0; ty <= ty1; ++ty, word += m_wordsAcross)
      if ((*word & mask) != mask) return false;
  }
  return true;
}

// A pixel inside the raster, at p, taken by class k unless a stroke took it before.
inline void SafetyMapRaster::Take(std::uint8_t* p, int x, int y, std::uint8_t k) {
  if (*p != IndexedImage::kClear) return;
  *p = k;
  const int tx = x >> kTileShift, ty = y >> kTileShift;
  if (--m_clearInTile[static_cast<size_t>(ty) * m_tilesAcross + tx] == 0)
    m_fullTiles[static_cast<size_t>(ty) * m_wordsAcross + (tx >> 6)] |= 1ull << (tx & 63);
}

// The pixels within the pen's reach of one point: the 3 x 3 block around it.
void SafetyMapRaster::Dot(int x, int y, std::uint8_t k) {
  const int w = m_image.width;
  for (int j = std::max(y - 1, 0); j <= std::min(y + 1, m_image.height - 1); ++j) {
    std::uint8_t* row = m_image.index.data() + static_cast<size_t>(j) * static_cast<size_t>(w);
    for (int i = std::max(x - 1, 0); i <= std::min(x + 1, w - 1); ++i) Take(row + i, i, j, k);
  }
}

// The pixels within the pen's reach of the segment's inner part, the band of points whose foot
// on the segment lies between its ends (the round ends are the ends' dots). In a frame (u, v)
// with u along the segment's longer axis, from a to b, each line of pixels u meets the band in
// one run of v: |u dv - v du| <= 1.5 length from the sides, 0 <= u du + v dv <= length^2 from the
// ends' perpendiculars, which matter only within a pixel of the ends. All of it in integers, so
// that a pixel centre exactly on the edge counts, as it does for the pen.
template <bool kAlongX>
void SafetyMapRaster::Segment(CPoint a, CPoint b, std::uint8_t k) {
  std::int64_t au = kAlongX ? a.x : a.y, av = kAlongX ? a.y : a.x;
  std::int64_t bu = kAlongX ? b.x : b.y, bv = kAlongX ? b.y : b.x;
  if (bu < au) {
    std::swap(au, bu);
    std::swap(av, bv);
  }
  const std::int64_t du = bu - au, dv = bv - av;  // du > 0, |dv| <= du
  const std::int64_t length2 = du * du + dv * dv;
  // The largest whole m with m <= 1.5 length.
  std::int64_t m = static_cast<std::int64_t>(1.5 * std::sqrt(static_cast<double>(length2)));
  while (4 * (m + 1) * (m + 1) <= 9 * length2) ++m;
  while (m > 0 && 4 * m * m > 9 * length2) --m;
  const int width = m_image.width;
  const int uLimit = kAlongX ? width : m_image.height;
  const int vLimit = kAlongX ? m_image.height : width;
  const std::int64_t first = std::max<std::int64_t>(au - 1, 0), last = std::min<std::int64_t>(bu + 1, uLimit - 1);
  if (first > last) return;
  // From one pixel of a run to the next, and from one run to the next.
  const std::ptrdiff_t alongV = kAlongX ? width : 1, alongU = kAlongX ? 1 : width;
  std::uint8_t* const base = m_image.index.data();
  Quotient low((first - au) * dv - m, du), high((first - au) * dv + m, du);
  for (std::int64_t u = first; u <= last; ++u, low.Add(dv), high.Add(dv)) {
    const std::int64_t uu = u - au;
    const int v0 = static_cast<int>(std::max<std::int64_t>(low.Ceil() + av, 0));
    const int v1 = static_cast<int>(std::min<std::int64_t>(high.Floor() + av, vLimit - 1));
    if (v0 > v1) continue;
    const bool nearEnd = uu <= 1 || uu >= du - 1;
    std::uint8_t* p = base + u * alongU + v0 * alongV;
    for (int v = v0; v <= v1; ++v, p += alongV) {
      if (nearEnd) {
        const std::int64_t along = uu * du + (v - av) * dv;
        if (along < 0 || along > length2) continue;
      }
      if (kAlongX)
        Take(p, static_cast<int>(u), v, k);
      else
        Take(p, v, static_cast<int>(u), k);
    }
  }
}

void SafetyMapRaster::Stroke(const CPoint* pts, int n, int k) {
  if (n <= 0 || m_image.width <= 0 || m_image.height <= 0) return;
  const auto cls = static_cast<std::uint8_t>(std::clamp(k, 0, FS_CLASS_COUNT - 1));
  // A point repeated adds nothing; a polyline that stays on one point still marks it.
  CPoint last = pts[0];
  if (!Full(last.x - 1, last.y - 1, last.x + 1, last.y + 1)) Dot(last.x, last.y, cls);
  // A stretch of segments, or a segment, whose reach lies in full tiles or outside the raster
  // changes nothing: a map soon fills, and most of a stroke is passed over a stretch at a time.
  constexpr int kStretch = 4;
  for (int from = 1; from < n; from += kStretch) {
    const int to = std::min(from + kStretch, n);
    int x0 = last.x, y0 = last.y, x1 = last.x, y1 = last.y;
    for (int i = from; i < to; ++i) {
      x0 = std::min(x0, pts[i].x);
      y0 = std::min(y0, pts[i].y);
      x1 = std::max(x1, pts[i].x);
      y1 = std::max(y1, pts[i].y);
    }
    if (Full(x0 - 1, y0 - 1, x1 + 1, y1 + 1)) {
      last = pts[to - 1];
      continue;
    }
    for (int i = from; i < to; ++i) {
      const CPoint p = pts[i];
      if (p == last) continue;
      if (!Full(std::min(p.x, last.x) - 1, std::min(p.y, last.y) - 1, std::max(p.x, last.x) + 1,
                std::max(p.y, last.y) + 1)) {
        if (std::abs(p.x - last.x) >= std::abs(p.y - last.y))
          Segment<true>(last, p, cls);
        else
          Segment<false>(last, p, cls);
        Dot(p.x, p.y, cls);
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
