// What the class pens of a safety map cover, worked out pixel by pixel: a pen 3 pixels wide with
// round ends and joins covers a pixel when the pixel's centre lies within 1.5 pixels of the
// polyline. Distances are compared in integers, so a centre exactly on the edge counts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "DC.h"

namespace pen_coverage {

// Whether the pixel centre (x, y) lies within 1.5 pixels of the segment from a to b.
inline bool Near(CPoint a, CPoint b, std::int64_t x, std::int64_t y) {
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y, px = x - a.x, py = y - a.y;
  const std::int64_t length2 = dx * dx + dy * dy, along = px * dx + py * dy;
  auto within = [](std::int64_t ex, std::int64_t ey) { return 4 * (ex * ex + ey * ey) <= 9; };
  if (length2 == 0 || along <= 0) return within(px, py);
  if (along >= length2) return within(x - b.x, y - b.y);
  const std::int64_t cross = px * dy - py * dx;
  return 4 * cross * cross <= 9 * length2;
}

// The picture of the strokes (polyline and class) in their order on a width x height raster,
// the first stroke to reach a pixel keeping it; 0xFF where none does.
struct Stroke {
  std::vector<CPoint> points;
  int k;
};
inline std::vector<std::uint8_t> Picture(int width, int height, const std::vector<Stroke>& strokes) {
  std::vector<std::uint8_t> out(static_cast<size_t>(width) * height, 0xFF);
  for (const Stroke& s : strokes) {
    std::vector<bool> mine(out.size(), false);
    for (size_t i = 0; i < s.points.size(); ++i) {
      const CPoint a = s.points[i], b = s.points[i + 1 < s.points.size() ? i + 1 : i];
      const int x0 = std::max(std::min(a.x, b.x) - 2, 0), x1 = std::min(std::max(a.x, b.x) + 2, width - 1);
      const int y0 = std::max(std::min(a.y, b.y) - 2, 0), y1 = std::min(std::max(a.y, b.y) + 2, height - 1);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
          if (Near(a, b, x, y)) mine[static_cast<size_t>(y) * width + x] = true;
    }
    for (size_t p = 0; p < out.size(); ++p)
      if (mine[p] && out[p] == 0xFF) out[p] = static_cast<std::uint8_t>(s.k);
  }
  return out;
}

}  // namespace pen_coverage
