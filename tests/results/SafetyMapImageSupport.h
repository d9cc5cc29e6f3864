// The safety map as one image against what the class pens draw: a recording surface that also
// takes indexed images, and the class-pen polylines and other primitives of a recorded paint.
#pragma once

#include <string>
#include <vector>

#include "headless/Headless.h"
#include "ui/FsPalette.h"
#include "ui/PenCoverage.h"

namespace safety_map_image {

// A recording surface that also takes an indexed image at its pixels, as the screen does.
class ImageTakingSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  bool TakesIndexedImage(const DCState&) const override { return true; }
  void Indexed(CPoint topLeft, const IndexedImage& img, const DCState&) override {
    at.push_back(topLeft);
    images.push_back(img);
  }
  std::vector<CPoint> at;
  std::vector<IndexedImage> images;
};

// The dialog the driver holds painted on a surface that takes images.
inline ImageTakingSurface PaintTaking(headless::Driver& d, CSize size) {
  ImageTakingSurface surface(size);
  {
    CDC dc(&surface);
    d.Dialog().RoutePaint(&dc);
  }
  return surface;
}

// A polyline in a class's colour and pen (3 pixels; the three-part map's class 3 has 2).
inline bool ClassPen(const DrawOp& op, int k) {
  return op.kind == DrawOp::POLYLINE && op.pen.m_color == FsClassColour(k) &&
         (op.pen.m_width == FS_CLASS_PEN_WIDTH || (k == 3 && op.pen.m_width == 2));
}

// The class-pen polylines of a recorded paint, lowest class first (the map shows the lowest on
// top), and the paint's other primitives.
inline std::vector<pen_coverage::Stroke> ClassStrokes(const RecordingSurface& rec) {
  std::vector<pen_coverage::Stroke> strokes;
  for (int k = 0; k < FS_CLASS_COUNT; ++k)
    for (const DrawOp& op : rec.ops)
      if (ClassPen(op, k)) strokes.push_back({op.pts, k, op.pen.m_width});
  return strokes;
}
inline std::vector<std::string> OtherOps(const RecordingSurface& rec) {
  std::vector<std::string> out;
  for (const DrawOp& op : rec.ops) {
    bool classPen = false;
    for (int k = 0; k < FS_CLASS_COUNT; ++k) classPen |= ClassPen(op, k);
    if (!classPen) out.push_back(op.Describe());
  }
  return out;
}

}  // namespace safety_map_image
