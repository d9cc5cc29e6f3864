// The Top-Down results figure in the recording DC: the tension map's classes and band heights,
// the factor of safety against pullout at every second point, the circle that gave Tmax from its
// lower to its upper end, and a figure without a scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "TopDownResultsSupport.h"
#include "results/TopDownResultsFigure.h"

namespace {

// Client 1000 x 1000 and a red frame 15.3125 m high: 980 / 15.3125 = 64 pixels per metre, the
// world origin at (20, 980) and the toe (10, 2) at (660, 852). Point j of every layer lies
// 0.25 j m from the toe, 16 j pixels right of it.
constexpr int kSize = 1000;
constexpr int kToeX = 660, kToeY = 852;
constexpr double kScale = 64.0;

int LayerRow(double elevation) { return kToeY - static_cast<int>(elevation * kScale); }
int PointColumn(int j) { return kToeX + 16 * j; }

class TopDownFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    topdown_results_test::ConfigureSlope(theApp);
    state.m_layerCount = 1;
    state.m_viewScale = 1.0;
    state.m_viewShiftX = state.m_viewShiftY = 0.0;
    state.m_forceScale = 1.0;
  }
  void TearDown() override { theApp.ResetProjectData(); }

  void SetLayers(const std::vector<double>& elevations) {
    topdown_results_test::SetLayers(theApp, elevations);
    state.m_layerCount = theApp.m_numReinfLayers;
  }

  RecordingSurface Paint() {
    CRecordingDC dc(CSize(kSize, kSize));
    PaintTopDownResultsFigure(dc, theApp, state, kSize, kSize);
    return dc.Rec();
  }

  TopDownFigureState state;
};

// The tension map's rectangles: filled in their class colour.
std::vector<const DrawOp*> MapRectangles(const RecordingSurface& rec) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::RECTANGLE))
    if (op->brush.m_hatch < 0 && op->pen.m_color == op->brush.m_color) out.push_back(op);
  return out;
}

TEST_F(TopDownFigure, TensionMapPaintsEachSegmentInItsClassBetweenTheDefaultBounds) {
  struct Case {
    double t;
    int classOff;      // a class switched off, or -1
    bool painted;
    COLORREF colour;
  };
  const Case cases[] = {
      {0.5, -1, true, RGB(0, 169, 255)},  // 0.5 <= T < 1.0: class 8
      {0.0, -1, false, 0},                // at the lowest bound: no class
      {5.0, -1, false, 0},                // at the highest bound: no class
      {7.5, -1, false, 0},
      {4.9, -1, true, RGB(255, 0, 0)},    // class 0
      {0.2, -1, true, RGB(0, 0, 255)},    // class 9
      {0.5, 8, false, 0},                 // its class switched off
  };
  state.m_showTensionMap = 1;
  for (const Case& c : cases) {
    for (int k = 0; k < 10; ++k) theApp.m_tdTensionClassOn[k] = k == c.classOff ? 0 : 1;
    for (int j = 0; j < 11; ++j) theApp.m_tdPointTension[0][j] = 0.0;
    theApp.m_tdPointTension[0][3] = c.t;
    const RecordingSurface rec = Paint();
    const auto rects = MapRectangles(rec);
    ASSERT_EQ(rects.size(), c.painted ? 1u : 0u) << "T " << c.t;
    if (!c.painted) continue;
    EXPECT_EQ(rects[0]->brush.m_color, c.colour) << "T " << c.t;
    EXPECT_EQ(rects[0]->pts[0].x, PointColumn(3));
    EXPECT_EQ(rects[0]->pts[1].x, PointColumn(4));
  }
}

TEST_F(TopDownFigure, MapBandsReachHalfWayToTheNeighbourLayerAtMostTenPixels) {
  state.m_showTensionMap = 1;
  auto bands = [&] {
    for (int i = 0; i < theApp.m_numReinfLayers; ++i) theApp.m_tdPointTension[i][0] = 0.5;
    std::vector<std::pair<int, int>> out;  // top, bottom
    const RecordingSurface rec = Paint();
    for (const DrawOp* op : MapRectangles(rec)) out.emplace_back(op->pts[0].y, op->pts[1].y);
    return out;
  };
  // One layer: 10 pixels each way.
  const int y = LayerRow(1.0);
  EXPECT_EQ(bands(), (std::vector<std::pair<int, int>>{{y - 10, y + 10}}));
  // Two layers 6 pixels apart: each reaches 3 pixels towards the other and 10 away from it.
  SetLayers({1.0, 1.09375});
  const int upper = LayerRow(1.09375);
  ASSERT_EQ(y - upper, 6);
  EXPECT_EQ(bands(), (std::vector<std::pair<int, int>>{{y - 3, y + 10}, {upper - 10, upper + 3}}));
}

// Vertical lines of the given pen from the layer up by `height` pixels, by their column.
std::vector<int> FsColumns(const RecordingSurface& rec, COLORREF colour, int row, int height) {
  std::vector<int> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_color == colour && op->pen.m_width == 1 && op->pts[0].y == row && op->pts[1].y == row - height &&
        op->pts[0].x == op->pts[1].x)
      out.push_back(op->pts[0].x);
  return out;
}

TEST_F(TopDownFigure, FactorOfSafetyAlongTheLayerIsDrawnAtEverySecondPoint) {
  // T 1 and both resistances 1 with Fs-po 1: Fs 1 everywhere, 5 pixels high.
  state.m_layerIndex = 0;
  state.m_showRearActual = 1;
  state.m_showFrontActual = 1;
  const int row = LayerRow(1.0);
  for (int points : {11, 12}) {
    theApp.m_topDownPointsPerLayer = points;
    for (int j = 0; j < points; ++j) {
      theApp.m_tdPointTension[0][j] = 1.0;
      theApp.m_tdPointRearPullout[0][j] = 1.0;
      theApp.m_tdPointFrontPullout[0][j] = 1.0;
    }
    const RecordingSurface rec = Paint();
    std::vector<int> rear, front;
    // The rear series never reaches the last point; the front one does when N - 1 is odd.
    for (int j = 1; j < points - 1; j += 2) rear.push_back(PointColumn(j) + 1);
    for (int j = 1; j < points; j += 2) front.push_back(PointColumn(j) - 1);
    std::vector<int> drawn = FsColumns(rec, RGB(0, 0, 0), row, 5);
    std::vector<int> expected = rear;
    expected.insert(expected.end(), front.begin(), front.end());
    EXPECT_EQ(drawn, expected) << points << " points";
  }
}

TEST_F(TopDownFigure, SmallestFactorOfSafetyIsNamedWithItsDistanceFromTheToe) {
  state.m_layerIndex = 0;
  state.m_showRearActual = 1;
  for (int j = 0; j < 11; ++j) {
    theApp.m_tdPointTension[0][j] = 2.0;
    theApp.m_tdPointRearPullout[0][j] = 10.0 - j;  // Fs 4.5 at j 1 ... 0.5 at j 9
  }
  const RecordingSurface rec = Paint();
  const auto texts = rec.Texts("min-Fs(rear end)=0.5, at X=2.2 m from Toe");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->pts[0], CPoint(kToeX + 160 + 10, LayerRow(1.0) + 2));
}

TEST_F(TopDownFigure, TmaxCircleRunsFromTheLayerToTheGround) {
  // Centre (-1, 6) from the toe, radius 5: the lower end 30 degrees and the upper end 80 degrees
  // from the downward vertical, the whole arc inside the figure's area.
  const double xc = -1.0, yc = 6.0, r = 5.0;
  auto at = [&](double deg) {
    const double a = deg * DEGREES_TO_RADIANS;
    return std::pair<double, double>(xc + r * std::sin(a), yc - r * std::cos(a));
  };
  const auto [xd, yd] = at(30.0);
  const auto [xu, yu] = at(80.0);
  COmvikApp& a = theApp;
  a.m_tdTmaxCircleXc[0] = xc;
  a.m_tdTmaxCircleYc[0] = yc;
  a.m_tdTmaxCircleRadius[0] = r;
  a.m_tdTmaxCircleXDown[0] = xd;
  a.m_tdTmaxCircleYDown[0] = yd;
  a.m_tdTmaxCircleXUp[0] = xu;
  a.m_tdTmaxCircleYUp[0] = yu;
  state.m_showAllCriticalCircles = 1;
  const RecordingSurface rec = Paint();
  std::vector<const DrawOp*> arc;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_width == 3 && op->pen.m_color == RGB(0, 0, 0)) arc.push_back(op);
  ASSERT_EQ(arc.size(), 101u);
  auto px = [](double x, double y) { return CPoint(kToeX + static_cast<int>(x * kScale), kToeY - static_cast<int>(y * kScale)); };
  const CPoint lower = arc.front()->pts[0], upper = arc.back()->pts[1];
  EXPECT_NEAR(lower.x, px(xd, yd).x, 1);
  EXPECT_NEAR(lower.y, px(xd, yd).y, 1);
  EXPECT_EQ(upper, CPoint(static_cast<int>(kToeX + xu * kScale), static_cast<int>(kToeY - yu * kScale)));
  const double cx = kToeX + xc * kScale, cy = kToeY - yc * kScale;
  for (const DrawOp* op : arc) EXPECT_NEAR(std::hypot(op->pts[1].x - cx, op->pts[1].y - cy), r * kScale, 1.5);
}

TEST_F(TopDownFigure, SelectedLayerValuesInTheUnitsShownWithXAsADrawingCoordinate) {
  struct Case {
    bool english;
    const char* tmax;
    const char* at;
  };
  // Tmax 2.0 kN/m at 1.5 m from the toe, which stands at X = 10 m.
  const Case cases[] = {{false, "Max. T-req = 2.00 kN/m", "at    X = 11.50 m."},
                        {true, "Max. T-req = 137.04 lb/ft", "at    X = 37.73 ft."}};
  state.m_layerIndex = 0;
  state.m_layerTmax[0] = 2.0;
  state.m_layerTmaxX[0] = 1.5;
  for (const Case& c : cases) {
    state.m_isEnglish = c.english ? 1 : 0;
    state.m_lengthFactor = c.english ? 3.28084 : 1.0;
    state.m_lineLoadFactor = c.english ? 68.519 : 1.0;
    const RecordingSurface rec = Paint();
    const auto number = rec.Texts("1");
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0]->pts[0], CPoint(50, 450));
    const auto tmax = rec.Texts(c.tmax);
    ASSERT_EQ(tmax.size(), 1u) << c.tmax;
    EXPECT_GT(std::abs(number[0]->font.lfHeight), std::abs(tmax[0]->font.lfHeight)) << "the number in 20 points";
    EXPECT_EQ(rec.Texts(c.at).size(), 1u) << c.at;
  }
  // No layer selected: no values.
  state.m_layerIndex = -1;
  EXPECT_TRUE(Paint().Texts("1").empty());
}

TEST_F(TopDownFigure, RearDiagramEndsAtTheRearPulloutOfTheLayoutKind) {
  struct Case {
    int choice;
    int rearPx;  // height of the last corner, kN/m at 1 pixel per kN/m
  };
  COmvikApp& a = theApp;
  a.m_reinfTableRearPullout[0] = 7.0;
  a.m_rearPulloutResistance = 12.0;
  for (int j = 0; j < 11; ++j) a.m_tdPointRearPullout[0][j] = 20.0 - j;
  state.m_showAllRears = 1;
  for (const Case& c : {Case{REINF_MULTIPLE_TYPES, 7}, Case{REINF_SINGLE_TYPE, 12}}) {
    a.m_reinforcementChoice = c.choice;
    a.m_reinfSingleTypeRearPullout[0] = 0.0;
    const RecordingSurface rec = Paint();
    std::vector<const DrawOp*> rear;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
      if (op->brush.m_hatch == HS_VERTICAL && op->brush.m_color == RGB(0, 0, 255)) rear.push_back(op);
    ASSERT_EQ(rear.size(), 1u);
    const int y = LayerRow(1.0);
    const std::vector<CPoint>& p = rear[0]->pts;
    ASSERT_EQ(p.size(), 13u);  // N + 2 corners
    EXPECT_EQ(p[1], CPoint(PointColumn(0), y - 20));
    EXPECT_EQ(p[10], CPoint(PointColumn(9), y - 11));
    EXPECT_EQ(p[11], CPoint(PointColumn(10), y - c.rearPx)) << c.choice;
    EXPECT_EQ(a.m_reinfSingleTypeRearPullout[0], c.choice == REINF_SINGLE_TYPE ? 12.0 : 0.0);
  }
}

TEST_F(TopDownFigure, RedFrameWithoutHeightLeavesOnlyTheBackground) {
  theApp.m_frameUpperY = theApp.m_frameLowerY;
  state.m_showTensionMap = state.m_showAllTreq = state.m_showAllCriticalCircles = 1;
  const RecordingSurface rec = Paint();
  ASSERT_EQ(rec.ops.size(), 1u);
  EXPECT_EQ(rec.ops[0].kind, DrawOp::FILLRECT);
  EXPECT_EQ(rec.ops[0].brush.m_color, RGB(222, 222, 222));
}

}  // namespace
