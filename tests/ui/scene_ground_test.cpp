#include <gtest/gtest.h>

#include <vector>

#include "DC.h"
#include "ui/SceneGround.h"

namespace {

std::vector<CPoint> Points(std::initializer_list<CPoint> pts) { return std::vector<CPoint>(pts); }

// A boundary from 2 m left of the world origin up to (8, 5), drawn at 10 pixels per metre with
// the origin at (0, 100), in a drawing area whose left edge is the origin: the first point lies
// 20 pixels left of the edge and is carried 2 m along its segment, to 1 m above the origin.
TEST(SceneGround, SoilLayerCarriesAPointLeftOfTheAreaOntoItsEdge) {
  const double X[2] = {-2, 8}, Y[2] = {0, 5};
  struct Case {
    const char* name;
    LayerEdgeCarry carry;
    bool yUp, close;
    std::vector<CPoint> expected;
  };
  const Case cases[] = {
      {"device slope", LayerEdgeCarry::DeviceSlope, false, true,
       Points({{0, 150}, {0, 100}, {0, 90}, {80, 50}, {200, 50}, {200, 150}, {0, 150}})},
      {"world slope", LayerEdgeCarry::WorldSlope, false, false,
       Points({{0, 150}, {0, 100}, {0, 90}, {80, 50}, {200, 50}, {200, 150}})},
      // On paper the ordinates grow upwards: the carried point rises there too.
      {"world slope, y up", LayerEdgeCarry::WorldSlope, true, true,
       Points({{0, 50}, {0, 100}, {0, 110}, {80, 150}, {200, 150}, {200, 50}, {0, 50}})},
      {"device slope, y up", LayerEdgeCarry::DeviceSlope, true, true,
       Points({{0, 50}, {0, 100}, {0, 110}, {80, 150}, {200, 150}, {200, 50}, {0, 50}})},
      {"not carried", LayerEdgeCarry::None, false, false,
       Points({{0, 150}, {0, 100}, {-20, 100}, {80, 50}, {200, 50}, {200, 150}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordingDC dc;
    SoilLayerStyle style;
    style.left = 0;
    style.right = 200;
    style.bottom = c.yUp ? 50 : 150;
    style.carry = c.carry;
    style.closeAtCorner = c.close;
    DrawSoilLayer(dc, OriginScaleScene(0, 100, 10, c.yUp), style, X, Y, 2, RGB(10, 20, 30));
    const auto polygons = dc.Rec().OfKind(DrawOp::POLYGON);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->pts, c.expected);
    EXPECT_EQ(polygons[0]->brush.m_color, RGB(10, 20, 30));
  }
  CRecordingDC empty;
  DrawSoilLayer(empty, OriginScaleScene(0, 100, 10), SoilLayerStyle{}, X, Y, 0, RGB(0, 0, 0));
  EXPECT_TRUE(empty.Rec().ops.empty());
}

// The pointer keeps its screen shape on paper: ten twips a pixel, upward steps positive.
TEST(SceneGround, ToePointerOnScreenAndOnPaper) {
  CRecordingDC screen;
  DrawToePointer(screen, DeviceScene(), 100, 100);
  const auto& s = screen.Rec();
  ASSERT_EQ(s.Texts("Toe point").size(), 1u);
  EXPECT_EQ(s.Texts("Toe point")[0]->pts[0], CPoint(30, 50));
  ASSERT_EQ(s.OfKind(DrawOp::LINE).size(), 1u);
  EXPECT_EQ(s.OfKind(DrawOp::LINE)[0]->pts, Points({{65, 65}, {95, 95}}));
  ASSERT_EQ(s.OfKind(DrawOp::POLYLINE).size(), 1u);
  EXPECT_EQ(s.OfKind(DrawOp::POLYLINE)[0]->pts, Points({{88, 92}, {97, 97}, {92, 88}}));

  CRecordingDC paper;
  ToePointerStyle style;
  style.captionRight = -100;
  style.captionDown = -60;
  style.headAsLines = true;
  DrawToePointer(paper, DeviceScene(10, 1), 1000, 1000, style);
  const auto& p = paper.Rec();
  EXPECT_EQ(p.Texts("Toe point")[0]->pts[0], CPoint(0, 1600));
  const auto lines = p.OfKind(DrawOp::LINE);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->pts, Points({{650, 1350}, {950, 1050}}));
  EXPECT_EQ(lines[1]->pts, Points({{880, 1080}, {970, 1030}}));
  EXPECT_EQ(lines[2]->pts, Points({{970, 1030}, {920, 1120}}));
}

// Inside a clipped frame the pointer comes from the first corner, from the upper left round, that
// keeps it and its caption inside: a toe on the frame's left edge points from the upper right, one
// in the frame's upper left corner from below right.
TEST(SceneGround, ToePointerTurnsToStayInsideItsFrame) {
  struct Case {
    const char* name;
    CPoint toe;
    bool captionRight, captionBelow;
  };
  const Case cases[] = {{"room on the upper left", {200, 200}, false, false},
                        {"on the left edge", {100, 200}, true, false},
                        {"in the upper left corner", {102, 60}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordingDC dc;
    const FrameClip clip(dc, CRect(100, 50, 400, 300));
    DrawToePointer(dc, DeviceScene(), c.toe.x, c.toe.y);
    const auto caption = dc.Rec().Texts("Toe point");
    ASSERT_EQ(caption.size(), 1u);
    const CRect box = caption[0]->bounds;
    EXPECT_EQ(caption[0]->Visible(), box) << "the caption is whole";
    EXPECT_EQ(box.left > c.toe.x, c.captionRight);
    EXPECT_EQ(box.top > c.toe.y, c.captionBelow);
    const auto shaft = dc.Rec().OfKind(DrawOp::LINE);
    ASSERT_EQ(shaft.size(), 1u);
    EXPECT_EQ(shaft[0]->Visible(), shaft[0]->bounds) << "the arrow is whole";
  }
}

// Points a few pixels apart (a crest of short segments) print their numbers one under another,
// none over another; numbers of points far apart stay 7 pixels right of and 5 below their point.
TEST(SceneGround, PredefinedPointNumbersDoNotPrintOverOneAnother) {
  const double X[6] = {10, 100, 102, 104, 106, 200}, Y[6] = {50, 50, 50, 51, 50, 50};
  CRecordingDC dc;
  DrawPredefinedPoints(dc, DeviceScene(), X, Y, 6, 300);
  std::vector<const DrawOp*> numbers;
  for (const DrawOp* op : dc.Rec().OfKind(DrawOp::TEXT)) numbers.push_back(op);
  ASSERT_EQ(numbers.size(), 6u);
  EXPECT_EQ(numbers[0]->pts[0], CPoint(17, 55));
  EXPECT_EQ(numbers[1]->pts[0], CPoint(107, 55));
  EXPECT_EQ(numbers[5]->pts[0], CPoint(207, 55));
  for (size_t i = 0; i < numbers.size(); ++i)
    for (size_t j = i + 1; j < numbers.size(); ++j) {
      const CRect &a = numbers[i]->bounds, &b = numbers[j]->bounds;
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << i + 1 << " and " << j + 1;
    }
}

// A steep riser ending in a crest of points a pixel or two apart: a number put left of its point
// would stand on the riser further down, which runs through it; no number is crossed by the ground.
TEST(SceneGround, PredefinedPointNumbersStandClearOfTheGround) {
  const double X[8] = {453, 478, 499, 500, 502, 503, 504, 763}, Y[8] = {169, 143, 122, 121, 120, 118, 117, 117};
  CRecordingDC dc;
  DrawPredefinedPoints(dc, DeviceScene(), X, Y, 8, 388);
  const auto numbers = dc.Rec().OfKind(DrawOp::TEXT);
  ASSERT_EQ(numbers.size(), 8u);
  for (size_t n = 0; n < numbers.size(); ++n) {
    const CRect& b = numbers[n]->bounds;
    for (int j = 0; j + 1 < 8; ++j)
      for (int k = 0; k <= 100; ++k) {
        const double x = X[j] + (X[j + 1] - X[j]) * k / 100, y = Y[j] + (Y[j + 1] - Y[j]) * k / 100;
        if (x > b.left && x < b.right - 1 && y > b.top && y < b.bottom - 1) {
          ADD_FAILURE() << "number " << n + 1 << " is crossed by the ground from point " << j + 1;
          break;
        }
      }
  }
}

// A rise of 25 units gives a 30-unit bar ticked every 10; where its lower end would pass 0.6 of
// the width, a 5-unit bar with ticks 0 and 5 stands instead.
TEST(SceneGround, ScaleBarLengthFollowsTheRiseAfterTheToe) {
  CRecordingDC dc;
  DrawScaleBar(dc, 0, 0, 1000, 2, 25, 1, false);
  const auto& r = dc.Rec();
  const auto lines = r.OfKind(DrawOp::LINE);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]->pts, Points({{10, 90}, {10, 30}}));
  EXPECT_EQ(lines[0]->pen.m_width, 3);
  EXPECT_EQ(lines[4]->pts, Points({{5, 30}, {15, 30}}));
  EXPECT_EQ(r.Texts("30")[0]->pts[0], CPoint(16, 25));
  EXPECT_EQ(r.Texts("SCALE [m.]")[0]->pts[0], CPoint(5, 5));

  CRecordingDC narrow;
  ScaleBarStyle moved;
  moved.right = 50;
  moved.down = 120;
  DrawScaleBar(narrow, 0, 0, 100, 2, 25, 1, true, moved);
  const auto& n = narrow.Rec();
  const auto ticks = n.OfKind(DrawOp::LINE);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[0]->pts, Points({{60, 160}, {60, 150}}));
  EXPECT_EQ(n.Texts("5").size(), 1u);
  EXPECT_EQ(n.Texts("SCALE [ft.]")[0]->pts[0], CPoint(55, 125));
}

}  // namespace
