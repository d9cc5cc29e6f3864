// Whether a recorded picture's own lines run through one of its texts: the height dimension's
// label must stand beside its dimension line, not on it.
#pragma once

#include <string>
#include <vector>

#include "DC.h"

namespace picture_test {

// The straight lines and polyline segments of `rec` (device pixels, as MM_TEXT pictures record
// them) that pass through the box of a text starting with `prefix`, a pixel inside its edges; one
// line per crossing, naming both. Empty also when no such text was drawn: the caller checks that.
inline std::vector<std::string> LinesThroughText(const RecordingSurface& rec, const CString& prefix) {
  std::vector<std::string> out;
  for (const DrawOp& text : rec.ops) {
    if (text.kind != DrawOp::TEXT || text.text.Left(prefix.GetLength()) != prefix) continue;
    CRect box = text.Visible();
    box.DeflateRect(1, 1);
    for (const DrawOp& line : rec.ops) {
      if ((line.kind != DrawOp::LINE && line.kind != DrawOp::POLYLINE) || line.pts.size() < 2) continue;
      bool through = false;
      for (size_t i = 1; i < line.pts.size() && !through; ++i) {
        const CPoint a = line.pts[i - 1], b = line.pts[i];
        for (int k = 0; k <= 100 && !through; ++k)
          through = box.PtInRect(CPoint(a.x + (b.x - a.x) * k / 100, a.y + (b.y - a.y) * k / 100));
      }
      if (through) out.push_back("\"" + text.text.Utf8() + "\" is crossed by " + line.Describe());
    }
  }
  return out;
}

}  // namespace picture_test
