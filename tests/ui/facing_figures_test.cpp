// The figures of the facing dialogs and of the Top-Down reinforcement dialogs in the recording DC:
// the predefined points, the toe, the facing segments with a removal, the reinforcement pens by
// the number of layers, layers of no length, the Tr-o tick, the surcharge arrows, and a figure
// without a scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DC.h"
#include "app/AppConstants.h"
#include "app/FacingExtent.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "ui/FacingFigures.h"
#include "ui/TopDownLayoutFigure.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kHatch = RGB(175, 97, 97);

class FiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    // Eight predefined points rising one metre each from the toe (point 2) to point 8.
    COmvikApp& a = theApp;
    a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
    a.m_gridPointCount = 9;
    a.m_toeGridIndex = 1;
    a.m_numSoilLayers = a.m_numProfileLayers = 1;
    for (int i = 0; i < 150; ++i) {
      a.m_gridX[i] = i < 9 ? 10.0 * (i == 0 ? 0 : 1) + (i == 0 ? 0 : i - 1) : 1000.0 + i;
      a.m_gridY[0][i] = i < 2 ? 0.0 : std::min(i - 1, 7);
    }
    a.m_frameUpperY = 20;
    a.m_frameLowerY = -5;
    a.m_frameLeftX = 0;
  }
  void TearDown() override { theApp.ResetProjectData(); }

  static FacingFigureView View(bool upDown) {
    FacingFigureView v;
    v.width = 1000;
    v.height = 600;
    v.frameBottom = upDown ? 0.725 : 0.7383;
    v.units.facingType = FACING_BLOCKS;
    v.units.unitDepth = 0.3;
    v.units.unitHeight = 0.5;
    return v;
  }
  static RecordingSurface TopDownFacing(bool showPoints, int from, int count) {
    CRecordingDC dc(CSize(1000, 600));
    DrawTopDownFacingFigure(dc, theApp, View(true), showPoints, from, count);
    return dc.Rec();
  }
  static std::vector<TopDownLayoutLayer> Layers(int count, double length = 3.0) {
    std::vector<TopDownLayoutLayer> out;
    for (int i = 0; i < count; ++i) out.push_back({0.2 + 0.3 * i, length, 1, 0.0});
    return out;
  }
  static RecordingSurface Layout(const std::vector<TopDownLayoutLayer>& layers) {
    CRecordingDC dc(CSize(1000, 600));
    TopDownLayoutView v;
    v.width = 1000;
    v.height = 600;
    DrawTopDownLayoutFigure(dc, theApp, v, layers);
    return dc.Rec();
  }
};

std::vector<const DrawOp*> Blocks(const RecordingSurface& rec) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->brush.m_color == kHatch && op->brush.m_hatch == HS_DIAGCROSS) out.push_back(op);
  return out;
}

// The horizontal lines drawn with a pen of `colour`, as (width, length in pixels).
std::vector<std::pair<int, int>> Lines(const RecordingSurface& rec, COLORREF colour) {
  std::vector<std::pair<int, int>> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_color == colour && op->pts[0].y == op->pts[1].y)
      out.push_back({op->pen.m_width, op->pts[1].x - op->pts[0].x});
  return out;
}

TEST_F(FiguresTest, TopDownFacingSkipsTheRemovedSegmentsOnly) {
  // From point 2 to point 8: six segments rising 1 m, two 0.5 m blocks each.
  EXPECT_EQ(Blocks(TopDownFacing(true, 2, 6)).size(), 12u);
  theApp.m_facingRemovalFrom[0] = 3;  // points 4 to 7
  theApp.m_facingRemovalTo[0] = 6;
  EXPECT_EQ(Blocks(TopDownFacing(true, 2, 6)).size(), 6u);
  // No segment when To is not above From.
  EXPECT_TRUE(Blocks(TopDownFacing(true, 4, 0)).empty());
  EXPECT_TRUE(Blocks(TopDownFacing(true, 4, -2)).empty());
}

TEST_F(FiguresTest, PredefinedPointsAndTheToeLabelFollowTheCheckBox) {
  const RecordingSurface shown = TopDownFacing(true, 2, 1);
  EXPECT_EQ(shown.Texts("Toe point").size(), 1u);
  EXPECT_EQ(shown.Texts("9").size(), 1u);
  EXPECT_EQ(Lines(shown, kWhite).size(), 0u) << "plumb lines are vertical";
  size_t plumb = 0;
  for (const DrawOp* op : shown.OfKind(DrawOp::LINE))
    if (op->pen.m_color == kWhite && op->pts[0].x == op->pts[1].x) ++plumb;
  EXPECT_EQ(plumb, 9u);

  const RecordingSurface hidden = TopDownFacing(false, 2, 1);
  EXPECT_TRUE(hidden.Texts("Toe point").empty());
  EXPECT_TRUE(hidden.Texts("9").empty());
  size_t toeMarks = 0;
  for (const DrawOp* op : hidden.OfKind(DrawOp::ELLIPSE))
    if (op->brush.m_color == kBlack) ++toeMarks;
  EXPECT_EQ(toeMarks, 2u) << "the toe marker stays, drawn twice";
}

// Tiers whose risers lean a little to the right: the drop line of each riser's top would run
// through the number of its foot. Every number stands clear of every line of the figure.
TEST_F(FiguresTest, PointNumbersStandClearOfTheLines) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_TIERED;
  const double gx[10] = {0, 10, 10.4, 14, 14.4, 18, 18.4, 22, 22.4, 40};
  const double gy[10] = {0, 0, 2, 2, 4, 4, 6, 6, 8, 8};
  a.m_gridPointCount = 10;
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 10 ? gx[i] : 1000.0 + i;
    a.m_gridY[0][i] = i < 10 ? gy[i] : 8.0;
  }
  const RecordingSurface rec = TopDownFacing(true, 2, 7);
  int numbers = 0;
  for (int n = 1; n <= 10; ++n) {
    const auto texts = rec.Texts(CString::Formatted("%d", n));
    ASSERT_EQ(texts.size(), 1u) << n;
    ++numbers;
    const CRect box = texts[0]->bounds;
    for (const DrawOp& op : rec.ops) {
      if (op.kind != DrawOp::LINE && op.kind != DrawOp::POLYLINE) continue;
      for (size_t i = 1; i < op.pts.size(); ++i) {
        const CPoint p = op.pts[i - 1], q = op.pts[i];
        const int steps = std::max({1, std::abs(q.x - p.x), std::abs(q.y - p.y)});
        for (int k = 0; k <= steps; ++k) {
          const CPoint at(p.x + (q.x - p.x) * k / steps, p.y + (q.y - p.y) * k / steps);
          EXPECT_FALSE(box.PtInRect(at)) << "\"" << n << "\" crossed by " << op.Describe();
          if (box.PtInRect(at)) break;
        }
      }
    }
  }
  EXPECT_EQ(numbers, 10);
}

TEST_F(FiguresTest, ReinforcementPensByTheNumberOfLayersAndStubsForNoLength) {
  struct Case {
    int layers;
    int width;
  };
  for (const Case& c : {Case{4, 3}, Case{5, 2}, Case{15, 1}}) {
    const auto lines = Lines(Layout(Layers(c.layers)), theApp.m_reinforcementColour[0]);
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.layers)) << c.layers;
    EXPECT_EQ(lines[0].first, c.width) << c.layers;

    theApp.m_numReinfLayers = c.layers;
    for (int i = 0; i < c.layers; ++i) {
      theApp.m_reinfElevation[i] = 0.2 + 0.3 * i;
      theApp.m_reinfLength[i] = i == 0 ? 0.0 : 3.0;
      theApp.m_reinfTypeIndex[i] = 0;
    }
    const RecordingSurface facing = TopDownFacing(true, 2, 1);
    const auto drawn = Lines(facing, theApp.m_reinforcementColour[0]);
    ASSERT_EQ(drawn.size(), static_cast<size_t>(c.layers - 1));
    EXPECT_EQ(drawn[0].first, c.width);
    // The layer of no length: a black stub 0.1 m long pointing out of the slope.
    const auto stubs = Lines(facing, kBlack);
    ASSERT_FALSE(stubs.empty());
    const double s = 0.725 * 600 / 25.0;
    EXPECT_EQ(stubs[0].first, c.width);
    EXPECT_NEAR(stubs[0].second, -0.1 * s, 1.0);
  }
}

// Layers an earlier choice left in the project are not drawn once no reinforcement is used, nor
// while the geometry data is still that of the geometry left behind (a simplified project just
// switched to the general or tiered geometry).
TEST_F(FiguresTest, TopDownFacingDrawsNoLayersNotLaidOutOnThisSlope) {
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_numReinfLayers = 11;
  for (int i = 0; i < 11; ++i) {
    theApp.m_reinfElevation[i] = 0.2 + 0.3 * i;
    theApp.m_reinfLength[i] = 3.0;
    theApp.m_reinfTypeIndex[i] = 0;
  }
  ASSERT_EQ(Lines(TopDownFacing(true, 2, 1), theApp.m_reinforcementColour[0]).size(), 11u);
  theApp.m_reinforcementChoice = REINF_NONE;
  EXPECT_TRUE(Lines(TopDownFacing(true, 2, 1), theApp.m_reinforcementColour[0]).empty());
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
  EXPECT_TRUE(Lines(TopDownFacing(true, 2, 1), theApp.m_reinforcementColour[0]).empty());
}


TEST_F(FiguresTest, LayoutFigureMarksTroAndDrawsLoadsInWhite) {
  std::vector<TopDownLayoutLayer> layers = Layers(2);
  layers[1].rearPullout = 0.5;
  layers[0].length = 0.0;
  theApp.m_surchargeLoad[0] = 10;
  theApp.m_surchargeLoad[1] = 20;
  theApp.m_surchargeStartX[0] = 10;
  theApp.m_surchargeEndX[0] = 14;
  theApp.m_surchargeStartX[1] = 14;
  theApp.m_surchargeEndX[1] = 16;
  const RecordingSurface rec = Layout(layers);
  // The tick at the rear end of the layer with Tr-o: 3 pixels above to 2 below.
  size_t ticks = 0;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_color == theApp.m_reinforcementColour[0] && op->pts[0].x == op->pts[1].x &&
        op->pts[1].y - op->pts[0].y == 5)
      ++ticks;
  EXPECT_EQ(ticks, 1u);
  EXPECT_EQ(Lines(rec, kBlack).size(), 1u) << "the layer of no length as a stub";
  // Arrow shafts: zone 1 at 10 kPa 25 pixels long, zone 2 at 20 kPa 50 pixels.
  std::vector<int> shafts;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_color == kWhite && op->pts[0].x == op->pts[1].x) shafts.push_back(op->pts[0].y - op->pts[1].y);
  ASSERT_FALSE(shafts.empty());
  EXPECT_EQ(*std::min_element(shafts.begin(), shafts.end()), 25);
  EXPECT_EQ(*std::max_element(shafts.begin(), shafts.end()), 50);
  EXPECT_EQ(rec.Texts("Toe point").size(), 1u);
}

TEST_F(FiguresTest, NoScaleNoFigure) {
  theApp.m_frameUpperY = theApp.m_frameLowerY;
  EXPECT_TRUE(TopDownFacing(true, 2, 6).ops.empty());
  EXPECT_TRUE(Layout(Layers(3)).ops.empty());
  theApp.m_slopeHeight = 0.0;
  CRecordingDC dc(CSize(1000, 600));
  DrawSimplifiedFacingFigure(dc, theApp, View(false), 0, 0.0);
  EXPECT_TRUE(dc.Rec().ops.empty());
  double x = 0, y = 0;
  EXPECT_FALSE(SimplifiedFacingFigurePoint(theApp, View(false), 500, 200, &x, &y));
}

TEST_F(FiguresTest, SimplifiedFacingStacksTheUnitsUpTheWholeFace) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_slopeAngle = 90.0;
  CRecordingDC dc(CSize(1000, 600));
  DrawSimplifiedFacingFigure(dc, theApp, View(false), 0, 0.0);
  const auto blocks = Blocks(dc.Rec());
  ASSERT_EQ(blocks.size(), 12u);  // 6 m of 0.5 m units
  // The toe at (0.45 W, 0.5 H), 600 / 6 x 0.25 = 25 pixels per metre.
  EXPECT_EQ(blocks[0]->pts[0], CPoint(450, 300));
  EXPECT_EQ(blocks[0]->pts[1], CPoint(442, 300));  // Wu 0.3 m outside the face
  double x = 0, y = 0;
  ASSERT_TRUE(SimplifiedFacingFigurePoint(theApp, View(false), 475, 250, &x, &y));
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
}

}  // namespace
