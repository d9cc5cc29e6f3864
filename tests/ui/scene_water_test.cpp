// The water and tension-crack routines every slope figure draws through: the crack paths worked
// by hand on a small ground, the order and pens of the crack's two lines, the hatch's closings and
// the piezometric lines.
#include <gtest/gtest.h>

#include <vector>

#include "DC.h"
#include "app/AppConstants.h"
#include "ui/DomainOverlay.h"
#include "ui/SceneWater.h"

namespace {

// 10 device units per metre, the world origin at (100, 200), y up.
const DomainMapping kMapping{100, 200, 10};
const SceneMapOf<DomainMapping> kMap(kMapping);

// Level to the toe at x = 5, a 45-degree rise from 5 to 10, level again to 15.
const double kGroundX[4] = {0, 5, 10, 15};
const double kGroundY[4] = {0, 0, 5, 5};

TEST(SceneWater, GeneralCrackPathFollowsTheGroundToTheCrackAndRunsOnAtItsDepth) {
  struct Case {
    const char* name;
    int toe;
    double distance;
    bool toRightEdge;
    std::vector<CPoint> expected;
  };
  const Case cases[] = {
      // The crack at x = 12.5, between the last two points: ground 5 there, x 150 + 75 = 225.
      {"on the ground", 1, 7.5, true,
       {{150, 200}, {150, 200}, {200, 150}, {225, 150}, {225, 170}, {250, 170}, {400, 170}}},
      {"ends at the last point", 1, 7.5, false, {{150, 200}, {150, 200}, {200, 150}, {225, 150}, {225, 170}, {250, 170}}},
      // Beyond the last point the crack drops at its own abscissa from the last elevation.
      {"beyond the ground", 1, 20, false,
       {{150, 200}, {150, 200}, {200, 150}, {250, 150}, {350, 150}, {350, 170}, {400, 170}}},
      // At the first point the crack takes that point's elevation.
      {"at the first point", 0, 0, true,
       {{100, 200}, {100, 200}, {100, 220}, {100, 220}, {150, 220}, {200, 170}, {250, 170}, {400, 170}}},
  };
  for (const Case& c : cases) {
    const CrackGround ground{kGroundX, kGroundY, 4, c.toe};
    EXPECT_EQ(Pixels(GeneralCrackPath(kMap, ground, c.distance, 10, 400, 20, c.toRightEdge)), c.expected) << c.name;
  }
}

TEST(SceneWater, SimplifiedCrackPathDropsOnTheCrestTheBackslopeOrTheLevelGround) {
  SimplifiedCrackFrame f;
  f.crestX = 100, f.crestY = 100, f.crestEndX = 150, f.backEndX = 200, f.backEndY = 80, f.right = 300;
  struct Case {
    const char* name;
    double crackX, rise;
    std::vector<CPoint> expected;
  };
  const Case cases[] = {
      {"crest", 120, 0, {{100, 100}, {120, 100}, {120, 110}, {150, 110}, {200, 90}, {300, 90}}},
      {"backslope", 170, 8, {{100, 100}, {150, 100}, {170, 92}, {170, 102}, {200, 90}, {300, 90}}},
      {"level ground", 250, 0, {{100, 100}, {150, 100}, {200, 80}, {250, 80}, {250, 90}, {300, 90}}},
      {"beyond the right edge", 350, 0, {{100, 100}, {150, 100}, {200, 80}, {300, 80}}},
  };
  for (const Case& c : cases) {
    f.crackX = c.crackX;
    f.crackRise = c.rise;
    EXPECT_EQ(Pixels(SimplifiedCrackPath(f, 10)), c.expected) << c.name;
  }
}

TEST(SceneWater, TheCrackDrawsItsWaterAtTheWaterDepthFirstThenTheDashedLine) {
  TensionCrack crack;
  crack.present = 1;
  crack.waterInCrack = 1;
  crack.depth = 4;
  crack.waterRatio = 0.25;
  std::vector<double> depths;
  auto path = [&](double depth) {
    depths.push_back(depth);
    return std::vector<DevicePoint>{{0, 0}, {10, depth}, {20, depth}};
  };
  CrackStyle style;
  style.waterColour = RGB(0, 0, 189);
  style.waterWidth = 5;
  style.stroke = PathStroke::Segments;
  CRecordingDC dc;
  DrawTensionCrack(dc, crack, style, path);
  EXPECT_EQ(depths, (std::vector<double>{3, 4}));
  const auto lines = dc.Rec().OfKind(DrawOp::LINE);
  ASSERT_EQ(lines.size(), 4u);  // a move and two lines for each
  EXPECT_EQ(lines[0]->pen.m_color, RGB(0, 0, 189));
  EXPECT_EQ(lines[0]->pen.m_width, 5);
  EXPECT_EQ(lines[1]->pts[1], CPoint(20, 3));
  EXPECT_EQ(lines[2]->pen.m_style, PS_DASH);
  EXPECT_EQ(lines[2]->pen.m_color, RGB(189, 0, 0));

  // Without water in the crack, or where the figure shows none, only the crack; no crack, nothing.
  for (int water : {0, 1}) {
    crack.waterInCrack = water;
    style.waterLine = water == 0;
    CRecordingDC only;
    DrawTensionCrack(only, crack, style, path);
    EXPECT_EQ(only.Rec().OfKind(DrawOp::LINE).size(), 2u) << water;
  }
  crack.present = 0;
  CRecordingDC none;
  DrawTensionCrack(none, crack, style, path);
  EXPECT_TRUE(none.Rec().ops.empty());
}

TEST(SceneWater, TheHatchClosesAlongTheBottomAsEachFigureClosesIt) {
  const double x[2] = {0, 10}, y[2] = {5, 3};
  const WaterEdges edges{50, 300, 250};
  const CPoint first(50, 150), bottomLeft(50, 250);
  struct Case {
    HatchClosing closing;
    int padTo;
    size_t count;
    CPoint last;
  };
  const Case cases[] = {{HatchClosing::AtCorner, 0, 6, bottomLeft},
                        {HatchClosing::CornerTwice, 0, 7, bottomLeft},
                        {HatchClosing::BackToFirstPoint, 0, 7, first},
                        {HatchClosing::BackToFirstPoint, 30, 30, first}};
  for (const Case& c : cases) {
    WaterHatchStyle style;
    style.closing = c.closing;
    style.padTo = c.padTo;
    CRecordingDC dc;
    DrawWaterHatch(dc, kMap, {x, y, 2}, edges, style);
    const auto polygons = dc.Rec().OfKind(DrawOp::POLYGON);
    ASSERT_EQ(polygons.size(), 1u);
    const DrawOp& op = *polygons[0];
    EXPECT_EQ(op.pts.size(), c.count);
    EXPECT_EQ(op.pts.front(), first);
    EXPECT_EQ(op.pts[3], CPoint(300, 170));  // the last point carried to the right edge
    EXPECT_EQ(op.pts.back(), c.last);
    EXPECT_EQ(op.brush.m_hatch, HS_DIAGCROSS);
    EXPECT_EQ(op.bkMode, TRANSPARENT);
    // Its sides and bottom lie on the figure's edges and carry no outline: only the level does.
    EXPECT_EQ(op.pen.m_style, PS_NULL);
    const auto outlines = dc.Rec().OfKind(DrawOp::POLYLINE);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0]->pts, std::vector<CPoint>(op.pts.begin(), op.pts.begin() + 4));
    EXPECT_EQ(outlines[0]->pen.m_color, WaterHatchStyle().outline);
  }
  CRecordingDC empty;
  DrawWaterHatch(empty, kMap, {x, y, 0}, edges, WaterHatchStyle());
  EXPECT_TRUE(empty.Rec().ops.empty());
}

TEST(SceneWater, EachPiezometricLineIsDrawnInItsColourThenDottedBlack) {
  const double gridX[2] = {0, 10};
  const double piezo[2][100] = {{4, 4}, {2, 1}};
  const WaterScene scene{WATER_PIEZOMETRIC, {}, gridX, 2, 2, piezo};
  CRecordingDC dc;
  DrawWaterLines(dc, kMap, scene, {50, 300, 250}, WaterLineStyle());
  const auto lines = dc.Rec().OfKind(DrawOp::POLYLINE);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->pen.m_color, PiezometricColour(0));
  EXPECT_EQ(lines[0]->pen.m_width, 2);
  EXPECT_EQ(lines[1]->pen.m_style, PS_DOT);
  EXPECT_EQ(lines[1]->pen.m_color, RGB(0, 0, 0));
  EXPECT_EQ(lines[2]->pen.m_color, PiezometricColour(1));
  EXPECT_EQ(lines[2]->pts, (std::vector<CPoint>{{50, 180}, {100, 180}, {200, 190}, {300, 190}}));

  WaterLineStyle hidden;
  hidden.piezometric = false;
  CRecordingDC none;
  DrawWaterLines(none, kMap, scene, {50, 300, 250}, hidden);
  EXPECT_TRUE(none.Rec().ops.empty());
}

}  // namespace
