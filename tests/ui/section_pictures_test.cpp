// The pictures and the printed drawing of a general section whose water reaches past the ground's
// end (the sibling program's slope imported with its toe at (50, 20) m, its last water point moved
// to x = 120 m where the ground ends at 80 m): the soils stop at the ground's ends, the water with
// them, and the printed drawing holds the whole section between the page's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../exchange/ImportedSlope.h"
#include "DC.h"
#include "app/OmvikApp.h"
#include "app/SectionExtent.h"
#include "headless/Headless.h"
#include "report/ReportFrame.h"
#include "report/ReportSlopeDrawing.h"
#include "ui/DomainGround.h"
#include "ui/GeneralDomainPicture.h"

namespace {

class SectionPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    imported_slope::Import(50, 20);
    imported_slope::MoveLastWaterPoint(120, 23);
    section = GeneralSectionExtent(theApp);
    ASSERT_LT(section.right, theApp.m_gridX[theApp.m_gridPointCount - 1]);
  }
  void TearDown() override { theApp.ResetProjectData(); }

  // The leftmost and rightmost x of the ops drawn with a pen of `width` in `colour`.
  static std::pair<int, int> Span(const RecordingSurface& rec, DrawOp::Kind kind, int width, COLORREF colour) {
    std::pair<int, int> span{1 << 30, -(1 << 30)};
    for (const DrawOp* op : rec.OfKind(kind))
      if (op->pen.m_width == width && op->pen.m_color == colour)
        for (const CPoint& p : op->pts) span = {std::min(span.first, p.x), std::max(span.second, p.x)};
    return span;
  }

  SectionExtent section;
};

TEST_F(SectionPictures, TheDomainPictureEndsSoilsAndWaterAtTheGroundsEnds) {
  // A frame wide enough to show the grid's far end.
  theApp.m_frameLeftX = 0;
  theApp.m_frameLowerY = 0;
  theApp.m_frameUpperY = 150;
  CRecordingDC dc(CSize(800, 600));
  GeneralDomainGround ground;
  ground.Make(theApp);
  const GeneralDomainTransform t(theApp, GeneralDomainFrame{}, 1.0, 0, 0, 800, 600);
  ASSERT_TRUE(t.Valid());
  GeneralDomainPicture picture(dc, theApp, ground, t, 0, 1.0, 800, 600);
  picture.DrawBeneath();
  picture.DrawAbove();
  const double left = t.X0() + section.left * t.S(), right = t.X0() + section.right * t.S();
  ASSERT_LT(right, t.R() - 50);  // the picture goes on past the ground's end
  const auto soils = Span(dc.Rec(), DrawOp::POLYGON, 1, RGB(0, 0, 0));
  EXPECT_NEAR(soils.first, left, 1.0);
  EXPECT_NEAR(soils.second, right, 1.0);
  const auto water = Span(dc.Rec(), DrawOp::POLYLINE, 3, RGB(0, 0, 255));
  EXPECT_NEAR(water.first, left, 1.0);
  EXPECT_NEAR(water.second, right, 1.0);
}

TEST_F(SectionPictures, ThePrintedDrawingHoldsTheWholeSectionBetweenThePagesRules) {
  CRecordingDC dc(CSize(12000, 16000));
  ReportGeneralSlope figure(dc, theApp, ReportDrawingUnits{3.28084, 68.519, true});
  ASSERT_TRUE(figure.HasFigure());
  figure.Draw(true);
  const RecordingSurface& rec = dc.Rec();
  const auto soils = Span(rec, DrawOp::POLYGON, 2, RGB(0, 0, 0));
  EXPECT_NEAR(soils.first, figure.X(section.left), 1.0);
  EXPECT_NEAR(soils.second, figure.X(section.right), 1.0);
  EXPECT_GE(soils.first, ReportGeneralSlope::kLeft);
  EXPECT_LE(soils.second, ReportRuleRight(300));
  const auto water = Span(rec, DrawOp::POLYLINE, 20, RGB(0, 0, 255));
  EXPECT_NEAR(water.first, figure.X(section.left), 1.0);
  EXPECT_NEAR(water.second, figure.X(section.right), 1.0);
}

}  // namespace
