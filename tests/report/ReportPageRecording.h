// A report page drawn on the recording DC in twips, from a fresh project in SI units, and the
// look-ups the page tests make on what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DC.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"

// A report page drawn on the recording DC and read back by its texts and their lines.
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

namespace report_test {

class ReportPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theApp.ResetProjectData();
    theApp.m_unitSystem = UNITS_SI;
    theApp.m_suppressReportBranding = 0;
  }
  void TearDown() override {
    theApp.ResetProjectData();
    theApp.m_unitSystem = UNITS_SI;
    theApp.m_suppressReportBranding = 0;  // a reset keeps it
  }

  // A recording DC in twips, as the print cycle prepares a page; the view's factors from the
  // project's unit system.
  CRecordingDC& NewPage() {
    m_dc = std::make_unique<CRecordingDC>();
    m_dc->SetMapMode(MM_TWIPS);
    m_view.PrepareReportMembers();
    return *m_dc;
  }
  CDC* Dc() { return m_dc.get(); }
  RecordingSurface& Rec() { return m_dc->Rec(); }

  // Positions of every text `text` drawn, in drawing order.
  std::vector<CPoint> At(const CString& text) {
    std::vector<CPoint> out;
    for (const DrawOp* op : Rec().Texts(text)) out.push_back(op->pts[0]);
    return out;
  }
  // Position of the one text `text`; (0, 0) with a failure when it is missing or repeated.
  CPoint One(const CString& text) {
    std::vector<CPoint> p = At(text);
    EXPECT_EQ(p.size(), 1u) << "text \"" << text.Utf8() << "\"";
    return p.size() == 1 ? p[0] : CPoint();
  }
  bool Drawn(const CString& text) { return !At(text).empty(); }
  // Texts drawn with their top on line n.
  std::vector<CString> OnLine(int n) {
    std::vector<CString> out;
    for (const DrawOp* op : Rec().OfKind(DrawOp::TEXT))
      if (op->pts[0].y == -210 * n) out.push_back(op->text);
    return out;
  }

  COmvikView m_view;
  std::unique_ptr<CRecordingDC> m_dc;
};

// Top of line n, and line n lowered by 50 twips.
constexpr int Line(int n) { return -210 * n; }
constexpr int Lowered(int n) { return -210 * n - 50; }

// Where a right-aligned text starts on the recording DC: its characters are half the font's
// height wide.
inline int RightAlignedX(int endX, const CString& text, int fontHeight) {
  return endX - text.GetLength() * ((fontHeight + 1) / 2);
}

}  // namespace report_test
