// What the class pens of a safety map cover, worked out pixel by pixel: a pen w pixels wide with
// round ends and joins covers a pixel when the pixel's centre lies within w/2 pixels of the
// polyline. A pen of odd width runs through the centres of the pixels its points name, one of even
// width through their top-left corners. Distances are compared in integers, in half pixels, so a
// centre exactly on the edge counts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "DC.h"

namespace pen_coverage {

// Whether the centre of pixel (x, y) lies within w/2 pixels of the segment from a to b.
inline bool Near(CPoint a, CPoint b, std::int64_t x, std::int64_t y, int w) {
  const std::int64_t shift = w % 2 == 0 ? 1 : 0;
  // In half pixels: the segment from the origin to (dx, dy), the pixel's centre at (px, py).
  const std::int64_t dx = 2 * (b.x - a.x), dy = 2 * (b.y - a.y);
  const std::int64_t px = 2 * (x - a.x) + shift, py = 2 * (y - a.y) + shift;
  const std::int64_t length2 = dx * dx + dy * dy, along = px * dx + py * dy;
  auto within = [w](std::int64_t ex, std::int64_t ey) { return ex * ex + ey * ey <= std::int64_t{w} * w; };
  if (length2 == 0 || along <= 0) return within(px, py);
  if (along >= length2) return within(px - dx, py - dy);
  const std::int64_t cross = px * dy - py * dx;
  return cross * cross <= std::int64_t{w} * w * length2;
}

// The picture of the strokes (polyline, class and pen width) in their order on a width x height
// raster, the first stroke to reach a pixel keeping it; 0xFF where none does.
struct Stroke {
  std::vector<CPoint> points;
  int k;
  int w = 3;
};
inline std::vector<std::uint8_t> Picture(int width, int height, const std::vector<Stroke>& strokes) {
  std::vector<std::uint8_t> out(static_cast<size_t>(width) * height, 0xFF);
  for (const Stroke& s : strokes) {
    std::vector<bool> mine(out.size(), false);
    const int reach = s.w / 2 + 1;
    for (size_t i = 0; i < s.points.size(); ++i) {
      const CPoint a = s.points[i], b = s.points[i + 1 < s.points.size() ? i + 1 : i];
      const int x0 = std::max(std::min(a.x, b.x) - reach, 0), x1 = std::min(std::max(a.x, b.x) + reach, width - 1);
      const int y0 = std::max(std::min(a.y, b.y) - reach, 0), y1 = std::min(std::max(a.y, b.y) + reach, height - 1);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
          if (Near(a, b, x, y, s.w)) mine[static_cast<size_t>(y) * width + x] = true;
    }
    for (size_t p = 0; p < out.size(); ++p)
      if (mine[p] && out[p] == 0xFF) out[p] = static_cast<std::uint8_t>(s.k);
  }
  return out;
}

}  // namespace pen_coverage
