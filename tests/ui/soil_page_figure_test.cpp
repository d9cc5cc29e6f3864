// The figure of the soil-layer pages on a recording DC, in the frame of a 700 x 500 page whose
// window is 150 / 100 / 80 m: the scale is 7.41 pixels per metre, (80, 100) lies at (224, 425).
#include <gtest/gtest.h>

#include <vector>

#include "DC.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/SoilPageFigure.h"

namespace {

const COLORREF kSky = RGB(166, 202, 240);
// The grid tests pick out grid lines by this pen colour alone, so the frame and the toe arrow must
// be drawn in other colours for the counts to hold.
const COLORREF kGridGrey = RGB(170, 170, 170);

// theApp outlives a test, so its project data is reset both before and after. The view is a
// fixture member, which GoogleTest builds afresh for each test, so changes to it do not carry
// over.
class SoilPageFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theApp.ResetProjectData();
    theApp.m_pageViewTop = 150;
    theApp.m_pageViewBottom = 100;
    theApp.m_pageViewX = 80;
    theApp.m_soilPageZoom = 1;
    theApp.m_numProfileLayers = 2;
    theApp.m_soilColour[0] = RGB(200, 150, 100);
    theApp.m_soilColour[1] = RGB(90, 160, 60);
    SetLayer(0, {{80, 100}, {100, 120}, {130, 130}});
    SetLayer(1, {{70, 110}, {90, 130}, {140, 105}});
    // An index into the points of layer 0, whose point 1 is (100, 120). It lands at x = 224 + 20 *
    // 7.41 = 372 and y = 425 - 20 * 7.41 = 276, with fractions dropped; the toe test measures from
    // there.
    theApp.m_pageToeIndex = 1;
    // Indices count from 0, so the page belongs to the second layer. Its point count is held
    // twice, in the view and by SetLayer in theApp, and the two agree here unless a test sets them
    // apart.
    view.layerIndex = 1;
    view.pointCount = 3;
    view.clientWidth = 700;
    view.clientHeight = 500;
  }
  void TearDown() override { theApp.ResetProjectData(); }

  // Points in metres, held in display units by `factor`.
  static void SetLayer(int j, std::vector<std::pair<double, double>> pts, double factor = 1.0) {
    theApp.m_layerPointCountEdit[j] = static_cast<int>(pts.size());
    for (size_t k = 0; k < pts.size(); ++k) {
      theApp.m_layerBoundaryXEdit[j][k] = pts[k].first * factor;
      theApp.m_layerBoundaryYEdit[j][k] = pts[k].second * factor;
    }
  }

  // Reads the client size from the view at the time of the call, so a test can change the view and
  // draw again. The recording is returned by value and outlives the DC.
  RecordingSurface Draw() {
    CRecordingDC dc(CSize(view.clientWidth, view.clientHeight));
    DrawSoilPageFigure(dc, theApp, view);
    return dc.Rec();
  }

  // The result points into the recording, so a caller that looks at the operations must keep the
  // recording in a variable. Taking just the size from a temporary is fine.
  static std::vector<const DrawOp*> Polygons(const RecordingSurface& rec) { return rec.OfKind(DrawOp::POLYGON); }
  static std::vector<const DrawOp*> GreyLines(const RecordingSurface& rec) {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_color == kGridGrey) out.push_back(op);
    return out;
  }

  SoilPageView view;
};

TEST_F(SoilPageFigureTest, LayersFillTheAreaFromTheirBoundariesInTheWindowFrame) {
  const RecordingSurface rec = Draw();
  // Order matters here: the sky comes first and the swatch second, ahead of other filled
  // rectangles such as the delete marks.
  const auto fills = rec.OfKind(DrawOp::FILLRECT);
  ASSERT_GE(fills.size(), 2u);
  EXPECT_EQ(fills[0]->brush.m_color, kSky);
  EXPECT_EQ(fills[0]->pts[0], CPoint(224, 49));
  EXPECT_EQ(fills[0]->pts[1], CPoint(700, 420));
  // The swatch shows the page's own layer.
  EXPECT_EQ(fills[1]->brush.m_color, RGB(90, 160, 60));
  EXPECT_EQ(fills[1]->pts[0], CPoint(9, 114));
  EXPECT_EQ(fills[1]->pts[1], CPoint(129, 147));

  const auto polys = Polygons(rec);
  ASSERT_EQ(polys.size(), 2u);
  // The outline starts at the lower left corner, enters the left edge at the height of the first
  // point, runs through the points, carries the last height to the right edge and closes along the
  // bottom. The first point (80, 100) already lies on the left edge, hence (224, 425) twice. Three
  // points thus give eight vertices.
  const std::vector<CPoint> ground = {{224, 420}, {224, 425}, {224, 425}, {372, 276}, {594, 202},
                                      {700, 202}, {700, 420}, {224, 420}};
  EXPECT_EQ(polys[0]->pts, ground);
  EXPECT_EQ(polys[0]->brush.m_color, RGB(200, 150, 100));
  EXPECT_EQ(polys[0]->pen.m_color, RGB(0, 0, 0));
  // (70, 110) lies left of the area: carried along its segment to (90, 130) onto the edge.
  EXPECT_EQ(polys[1]->pts[1], CPoint(224, 350));
  EXPECT_EQ(polys[1]->pts[2], CPoint(224, 276));
  EXPECT_EQ(polys[1]->pts[3], CPoint(298, 202));
}

TEST_F(SoilPageFigureTest, ToeMarkerLabelAndArrowStandAtTheToeOfLayerOne) {
  const RecordingSurface rec = Draw();
  const auto ellipses = rec.OfKind(DrawOp::ELLIPSE);
  ASSERT_FALSE(ellipses.empty());
  // The toe marker is the last ellipse drawn, after the discs of the page's own points. Its box
  // reaches 3 pixels either way from (372, 276).
  const DrawOp* toe = ellipses.back();
  EXPECT_EQ(toe->brush.m_color, RGB(0, 0, 0));
  EXPECT_EQ(toe->pts[0], CPoint(369, 273));
  EXPECT_EQ(toe->pts[1], CPoint(375, 279));
  const auto label = rec.Texts("Toe point");
  ASSERT_EQ(label.size(), 1u);
  // Label and arrow are placed by fixed pixel offsets from the toe: the text at (-70, -50), the
  // shaft from (-35, -35) to (-5, -5).
  EXPECT_EQ(label[0]->pts[0], CPoint(302, 226));
  EXPECT_EQ(label[0]->bkMode, TRANSPARENT);
  const auto lines = rec.OfKind(DrawOp::LINE);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()->pts[0], CPoint(337, 241));
  EXPECT_EQ(lines.back()->pts[1], CPoint(367, 271));
  std::vector<const DrawOp*> heads;  // the frame's outline aside
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE))
    if (op->pts.size() == 3u) heads.push_back(op);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0]->pts, (std::vector<CPoint>{{360, 268}, {369, 273}, {364, 264}}));
}

TEST_F(SoilPageFigureTest, GridlinesAreAFixedLatticeOfFifteenPixels) {
  EXPECT_TRUE(GreyLines(Draw()).empty());
  view.showGridlines = true;
  // Vertical lines are recorded before horizontal ones, so index vertical - 1 is the last vertical
  // and index vertical the first horizontal. The horizontals run downwards, which makes the last
  // one the lowest, 15 pixels above the base line. For 700 x 500 the verticals run from 224 to
  // 674, 30 steps of 15 and so 31 lines.
  struct Case {
    int w, h;
    size_t vertical, horizontal;
    CPoint firstTop, firstBottom, lastVertical, lastHorizontal;
  };
  const Case cases[] = {
      {700, 500, 31, 25, {224, 425}, {224, 50}, {674, 425}, {224, 410}},
      {789, 461, 35, 23, {252, 391}, {252, 46}, {762, 391}, {252, 376}},
  };
  for (const Case& c : cases) {
    // Both zooms must give the same lines, since the spacing is in pixels and not in metres.
    for (double zoom : {1.0, 2.0}) {
      view.clientWidth = c.w;
      view.clientHeight = c.h;
      view.zoom = zoom;
      const RecordingSurface rec = Draw();
      const auto grey = GreyLines(rec);
      ASSERT_EQ(grey.size(), c.vertical + c.horizontal) << c.w;
      EXPECT_EQ(grey[0]->pts[0], c.firstTop);
      EXPECT_EQ(grey[0]->pts[1], c.firstBottom);
      EXPECT_EQ(grey[c.vertical - 1]->pts[0], c.lastVertical);
      EXPECT_EQ(grey[c.vertical]->pts[1].x, c.w);
      EXPECT_EQ(grey.back()->pts[0], c.lastHorizontal);
    }
  }
}

// Boundaries held in feet must be divided by the view's factor before they meet the window, which
// is in metres. The comparison covers the points of the operations, not their colours or texts.
TEST_F(SoilPageFigureTest, EnglishUnitsDrawTheSamePixels) {
  const RecordingSurface si = Draw();
  SetLayer(0, {{80, 100}, {100, 120}, {130, 130}}, LENGTH_FACTOR_ENGLISH);
  SetLayer(1, {{70, 110}, {90, 130}, {140, 105}}, LENGTH_FACTOR_ENGLISH);
  view.lengthFactor = LENGTH_FACTOR_ENGLISH;
  const RecordingSurface english = Draw();
  // The counts must match before the loop, which indexes both recordings with the same i.
  ASSERT_EQ(si.ops.size(), english.ops.size());
  for (size_t i = 0; i < si.ops.size(); ++i) EXPECT_EQ(si.ops[i].pts, english.ops[i].pts) << si.ops[i].Describe();
}

TEST_F(SoilPageFigureTest, ZoomMagnifiesAboutTheWindowCorner) {
  view.zoom = 2;
  const RecordingSurface rec = Draw();
  const auto polys = Polygons(rec);
  EXPECT_EQ(polys[0]->pts[2], CPoint(224, 425));
  // The scale doubles to 14.82 pixels per metre, so (100, 120) moves to 224 + 296 = 520 and 425 -
  // 296.4 = 128, while (80, 100) stays where it was.
  EXPECT_EQ(polys[0]->pts[3], CPoint(520, 128));
}

TEST_F(SoilPageFigureTest, ModesMarkThePagesOwnPoints) {
  // All three points of the page's layer inside the window (one left of it would not show).
  theApp.m_layerBoundaryXEdit[1][0] = 85;
  // The marks add up: moving keeps the yellow discs and draws blue-rimmed ones as well, and a held
  // point gets a red disc on top of that count. A held index of -1 means no point is held.
  struct Case {
    int mode, held;
    size_t yellowDiscs, blueRimmed, red, squares;
    bool hint;
  };
  const Case cases[] = {
      {POINT_MODE_NONE, -1, 3, 0, 0, 0, false},
      {POINT_MODE_ADD, -1, 3, 0, 0, 0, false},
      {POINT_MODE_MOVE, -1, 3, 3, 0, 0, true},
      {POINT_MODE_MOVE, 2, 3, 3, 1, 0, true},
      {POINT_MODE_DELETE, -1, 3, 0, 0, 3, false},
  };
  for (const Case& c : cases) {
    view.pointMode = c.mode;
    view.heldPoint = c.held;
    const RecordingSurface rec = Draw();
    size_t yellow = 0, blue = 0, red = 0, squares = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE)) {
      // The width of the bounding box, thus the diameter. It separates marks that share a fill
      // colour, such as the plain disc of 6 and the rimmed one of 8.
      const int r = op->pts[1].x - op->pts[0].x;
      if (op->brush.m_color == RGB(255, 255, 0) && op->pen.m_color == RGB(255, 255, 0) && r == 6) ++yellow;
      if (op->brush.m_color == RGB(255, 255, 0) && op->pen.m_color == RGB(0, 0, 255) && r == 8) ++blue;
      if (op->brush.m_color == RGB(255, 0, 0) && r == 10) ++red;
    }
    for (const DrawOp* op : rec.OfKind(DrawOp::FILLRECT))
      if (op->brush.m_color == RGB(255, 0, 0) && op->pts[1].x - op->pts[0].x == 6) ++squares;
    EXPECT_EQ(yellow, c.yellowDiscs) << c.mode;
    EXPECT_EQ(blue, c.blueRimmed) << c.mode;
    EXPECT_EQ(red, c.red) << c.mode;
    EXPECT_EQ(squares, c.squares) << c.mode;
    const auto hint = rec.Texts("Left click on selected point, drag to desired location, then release mouse.");
    EXPECT_EQ(hint.size(), c.hint ? 1u : 0u) << c.mode;
    if (c.hint) {
      EXPECT_EQ(hint[0]->pts[0], CPoint(280, 50));
    }
  }
}

TEST_F(SoilPageFigureTest, OwnLayerIsDrawnWithThePagesCountAndLayersBeyondTheCountNotAtAll) {
  // The view says 2 while theApp still holds 3 for the same layer; the view's count wins. With one
  // profile layer the page's own layer, index 1, is not drawn either.
  view.pointCount = 2;
  theApp.m_numProfileLayers = 1;
  EXPECT_EQ(Polygons(Draw()).size(), 1u);
  theApp.m_numProfileLayers = 2;
  const RecordingSurface rec = Draw();
  const auto both = Polygons(rec);
  ASSERT_EQ(both.size(), 2u);
  // The points plus five added vertices: two lower corners, the two edge points and the closing
  // one.
  EXPECT_EQ(both[1]->pts.size(), 2u + 5u);
}

TEST_F(SoilPageFigureTest, AWindowWithoutHeightDrawsOnlyTheBackgroundAndTheSwatch) {
  // Equal top and bottom leave no height to derive a scale from, so drawing must stop before any
  // point is converted and a hit test must report no point.
  theApp.m_pageViewTop = theApp.m_pageViewBottom;
  const RecordingSurface rec = Draw();
  EXPECT_EQ(rec.OfKind(DrawOp::FILLRECT).size(), 2u);
  EXPECT_TRUE(rec.OfKind(DrawOp::POLYGON).empty());
  EXPECT_TRUE(rec.OfKind(DrawOp::ELLIPSE).empty());
  EXPECT_EQ(SoilPageHitPoint(theApp, view, CPoint(372, 276)), -1);
}

TEST_F(SoilPageFigureTest, ReadoutRegionAndHitTests) {
  // The left edge and the base line themselves lie outside the region: x = 224 fails and 225
  // passes, y = 425 fails.
  EXPECT_FALSE(SoilPageReadoutInside(view, CPoint(224, 300)));
  EXPECT_TRUE(SoilPageReadoutInside(view, CPoint(225, 300)));
  EXPECT_FALSE(SoilPageReadoutInside(view, CPoint(300, 39)));
  EXPECT_FALSE(SoilPageReadoutInside(view, CPoint(300, 425)));
  // Point 1 of layer 2 is (90, 130) at (298, 202).
  EXPECT_EQ(SoilPageHitPoint(theApp, view, CPoint(301, 205)), 1);
  EXPECT_EQ(SoilPageHitPoint(theApp, view, CPoint(302, 202)), -1);
  EXPECT_EQ(SoilPageHitPoint(theApp, view, CPoint(298, 198)), -1);
  // Two points in reach: the later one.
  SetLayer(1, {{90, 130}, {90.2, 130}, {140, 105}});
  // The points lie at x = 298 and 299, both within 3 pixels of the click. The later one wins, the
  // reverse of the grab below.
  EXPECT_EQ(SoilPageHitPoint(theApp, view, CPoint(299, 202)), 1);
  // The grab takes the first within 0.5 m at zoom 1, 0.25 m at zoom 2.
  EXPECT_EQ(SoilPageGrabPoint(theApp, view, 90.3, 130.0), 0);
  view.zoom = 2;
  EXPECT_EQ(SoilPageGrabPoint(theApp, view, 90.3, 130.0), 1);
  EXPECT_EQ(SoilPageGrabPoint(theApp, view, 90.5, 130.0), -1);
}

}  // namespace
