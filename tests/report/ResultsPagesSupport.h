// A report view drawing one page onto a recording DC in twips, and ways to find what it wrote.
// The recording DC measures a character as half its font height, so a text of the 190-twip font
// is 95 twips per character wide.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DC.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"

namespace report_test {

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theApp.ResetProjectData();
    theApp.m_suppressReportBranding = 0;
    Units(false);
    dc.SetMapMode(MM_TWIPS);
  }

  void Units(bool english) {
    view.m_reportEnglishUnits = english ? 1 : 0;
    view.m_reportLengthFactor = english ? 3.28084 : 1.0;
    view.m_reportForceLengthFactor = english ? 68.519 : 1.0;
  }

  void Clear() { dc.Rec().Clear(); }

  std::vector<const DrawOp*> TextOps() const { return const_cast<CRecordingDC&>(dc).Rec().OfKind(DrawOp::TEXT); }

  // The texts written at top y, left to right.
  std::vector<std::string> Line(int y) const {
    std::vector<const DrawOp*> on;
    for (const DrawOp* op : TextOps())
      if (op->pts[0].y == y) on.push_back(op);
    std::stable_sort(on.begin(), on.end(), [](const DrawOp* a, const DrawOp* b) { return a->pts[0].x < b->pts[0].x; });
    std::vector<std::string> texts;
    for (const DrawOp* op : on) texts.push_back(op->text.Utf8());
    return texts;
  }
  std::vector<std::string> LineN(int n) const { return Line(-210 * n); }

  // The first text op with exactly this text, or nullptr.
  const DrawOp* Text(const std::string& text) const {
    for (const DrawOp* op : TextOps())
      if (op->text.Utf8() == text) return op;
    return nullptr;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const DrawOp* op : TextOps()) n += op->text.Utf8() == text;
    return n;
  }
  // Whether some text ends at rightX (its width measured as the recording DC does) on top y.
  bool EndsAt(const std::string& text, int rightX, int y) const {
    for (const DrawOp* op : TextOps())
      if (op->text.Utf8() == text && op->pts[0].y == y &&
          op->pts[0].x + op->text.GetLength() * ((std::abs(op->font.lfHeight) + 1) / 2) == rightX)
        return true;
    return false;
  }
  bool At(const std::string& text, int x, int y) const {
    for (const DrawOp* op : TextOps())
      if (op->text.Utf8() == text && op->pts[0] == CPoint(x, y)) return true;
    return false;
  }
  // The lowest point any text or line reaches.
  int LowestTextBottom() const {
    int low = 0;
    for (const DrawOp* op : TextOps()) low = std::min(low, static_cast<int>(op->pts[0].y + op->font.lfHeight));
    return low;
  }
  // Lines drawn, as (x1, y1, x2, y2).
  bool HasLine(int x1, int y1, int x2, int y2) const {
    for (const DrawOp* op : const_cast<CRecordingDC&>(dc).Rec().OfKind(DrawOp::LINE))
      if (op->pts[0] == CPoint(x1, y1) && op->pts[1] == CPoint(x2, y2)) return true;
    return false;
  }
  // The pictures drawn onto the page: bitmaps, and the backgrounds of the key pictures drawn line
  // by line, white boxes from (600, -1550).
  std::vector<CRect> Pictures() const {
    std::vector<CRect> r = Images();
    for (const DrawOp* op : const_cast<CRecordingDC&>(dc).Rec().OfKind(DrawOp::FILLRECT))
      if (op->pts[0] == CPoint(600, -1550) && op->brush.m_color == RGB(255, 255, 255))
        r.emplace_back(op->pts[0].x, op->pts[0].y, op->pts[1].x, op->pts[1].y);
    return r;
  }
  std::vector<CRect> Images() const {
    std::vector<CRect> r;
    for (const DrawOp* op : const_cast<CRecordingDC&>(dc).Rec().OfKind(DrawOp::IMAGE))
      r.emplace_back(op->pts[0].x, op->pts[0].y, op->pts[1].x, op->pts[1].y);
    return r;
  }
  // The row shades: grey bands from x = 800 on the row's line. A shade draws no text of its own:
  // a band written as a full stop, blanks and a full stop left stray dots at the row's ends.
  std::vector<int> ShadedLines() const {
    std::vector<int> lines;
    for (const DrawOp* op : const_cast<CRecordingDC&>(dc).Rec().OfKind(DrawOp::FILLRECT))
      if (op->brush.m_color == RGB(190, 190, 190) && op->pts[0].x == 800) lines.push_back(-op->pts[0].y / 210);
    for (const DrawOp* op : TextOps())
      EXPECT_FALSE(op->bkColor == RGB(190, 190, 190) && op->text.Utf8().rfind(". ", 0) == 0)
          << "a dotted shade on line " << -op->pts[0].y / 210;
    return lines;
  }

  CRecordingDC dc{CSize(12240, 15840), 1440};
  COmvikView view;
};

}  // namespace report_test
