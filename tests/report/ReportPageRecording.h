// A report page drawn on the recording DC and read back by its texts and their lines.
#pragma once

#include <string>

#include "DC.h"

struct ReportPageRecording {
  RecordingSurface rec;
  int linePitch = 210;  // twips from one text line to the next

  // Draws with `draw` on a fresh recording DC the size of a page and keeps what it recorded.
  template <class Draw>
  const RecordingSurface& Record(Draw draw) {
    CRecordingDC dc(CSize(12000, 16000));
    draw(dc);
    rec = dc.Rec();
    return rec;
  }
  // The first text that starts with `prefix`, or none.
  const DrawOp* Text(const std::string& prefix) const {
    for (const DrawOp* op : rec.OfKind(DrawOp::TEXT))
      if (op->text.Utf8().rfind(prefix, 0) == 0) return op;
    return nullptr;
  }
  // The line of that text, or -1.
  int LineOf(const std::string& prefix) const {
    const DrawOp* op = Text(prefix);
    return op ? -op->pts[0].y / linePitch : -1;
  }
};
