// The facing units that every slope picture draws, in the recording DC: the stacked blocks and
// their cut top unit, the side of the face they stand on, panels, and the walk along the
// facing's segments with its removal pairs.
#include <gtest/gtest.h>

#include <vector>

#include "DC.h"
#include "app/AppConstants.h"
#include "ui/FacingUnits.h"

namespace {

constexpr COLORREF kHatch = RGB(175, 97, 97);

FacingUnitStyle Blocks(double hu) {
  FacingUnitStyle s;
  s.facingType = FACING_BLOCKS;
  s.unitDepth = 0.3;
  s.unitHeight = hu;
  s.scale = 100.0;
  return s;
}

std::vector<const DrawOp*> BlocksDrawn(const RecordingSurface& rec) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->brush.m_color == kHatch && op->brush.m_hatch == HS_DIAGCROSS) out.push_back(op);
  return out;
}

// Unit heights in pixels, bottom up.
std::vector<int> Heights(const std::vector<const DrawOp*>& units) {
  std::vector<int> h;
  for (const DrawOp* u : units) h.push_back(u->pts[0].y - u->pts[2].y);
  return h;
}

TEST(FacingUnits, BlocksStackUpTheRiseWithTheRestCutOnTop) {
  struct Case {
    double hu;
    std::vector<int> heights;
  };
  // A vertical face rising 1.0 m (100 pixels) from (200, 400).
  for (const Case& c : {Case{0.3, {30, 30, 30, 10}}, Case{0.25, {25, 25, 25, 25}}, Case{1.5, {100}}}) {
    CRecordingDC dc(CSize(800, 600));
    DrawFacingUnits(dc, Blocks(c.hu), 200, 400, 200, 300, 1.0);
    const auto units = BlocksDrawn(dc.Rec());
    EXPECT_EQ(Heights(units), c.heights) << "Hu " << c.hu;
    for (const DrawOp* u : units) {
      EXPECT_EQ(u->pen.m_color, RGB(0, 0, 0));
      EXPECT_EQ(u->pen.m_width, 1);
      EXPECT_EQ(u->bkMode, TRANSPARENT);
    }
  }
}

TEST(FacingUnits, EachBlockIsSetBackByTheBatterAndStandsOutsideTheFace) {
  // A face 0.5 m across and 1.0 m up: each 0.25 m unit is set back 12.5 pixels.
  CRecordingDC dc(CSize(800, 600));
  DrawFacingUnits(dc, Blocks(0.25), 200, 400, 250, 300, 1.0);
  auto units = BlocksDrawn(dc.Rec());
  ASSERT_EQ(units.size(), 4u);
  EXPECT_EQ(units[0]->pts[0], CPoint(200, 400));
  EXPECT_EQ(units[0]->pts[1], CPoint(170, 400));  // Wu 0.3 m towards smaller x
  EXPECT_EQ(units[1]->pts[0], CPoint(212, 375));
  EXPECT_EQ(units[3]->pts[0], CPoint(237, 325));

  // NCMA: the units stand on the soil side.
  FacingUnitStyle ncma = Blocks(0.25);
  ncma.designCode = DESIGN_CODE_NCMA;
  CRecordingDC dc2(CSize(800, 600));
  DrawFacingUnits(dc2, ncma, 200, 400, 250, 300, 1.0);
  units = BlocksDrawn(dc2.Rec());
  ASSERT_EQ(units.size(), 4u);
  EXPECT_EQ(units[0]->pts[1], CPoint(230, 400));
}

TEST(FacingUnits, NoBlocksWithoutRiseOrUnitHeightButPanelsStillOutlined) {
  for (auto [hu, rise] : {std::pair{0.2, 0.0}, std::pair{0.2, -0.5}, std::pair{0.0, 1.0}}) {
    CRecordingDC dc(CSize(800, 600));
    DrawFacingUnits(dc, Blocks(hu), 200, 400, 300, 400 - rise * 100, rise);
    EXPECT_TRUE(dc.Rec().ops.empty()) << hu << " " << rise;
  }
  FacingUnitStyle panels = Blocks(0.2);
  panels.facingType = FACING_PANELS;
  CRecordingDC dc(CSize(800, 600));
  DrawFacingUnits(dc, panels, 200, 400, 300, 400, 0.0);
  const auto outline = dc.Rec().OfKind(DrawOp::POLYLINE);
  ASSERT_EQ(outline.size(), 1u);
  const std::vector<CPoint> want{{200, 400}, {170, 400}, {270, 400}, {300, 400}, {200, 400}};
  EXPECT_EQ(outline[0]->pts, want);
}

// Eight grid points rising 1 m each, 100 pixels per metre.
struct Ground {
  double x[8], y[8];
  Ground() {
    for (int i = 0; i < 8; ++i) {
      x[i] = i;
      y[i] = i;
    }
  }
  GroundView View() const { return GroundView{x, y, 8, 0.0, 800.0, 100.0}; }
};

// The first grid index of each stretch that got units.
std::vector<int> StretchesDrawn(const RecordingSurface& rec, bool panels) {
  std::vector<int> out;
  const auto ops = panels ? rec.OfKind(DrawOp::POLYLINE) : BlocksDrawn(rec);
  for (const DrawOp* op : ops) {
    const int index = op->pts[0].x / 100;  // the lower face point: x0 + X s
    if (out.empty() || out.back() != index) out.push_back(index);
  }
  return out;
}

TEST(FacingUnits, RemovalPairsSkipTheBlocksBetweenTheirPointsOnly) {
  const Ground g;
  const int none[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  struct Case {
    const char* what;
    int from, to;  // grid indices of the pair (point numbers minus 1)
    std::vector<int> drawn;
  };
  // The facing from point 2 to point 8 (grid indices 1..7, six segments).
  const Case cases[] = {
      {"no removal", -1, -1, {1, 2, 3, 4, 5, 6}},
      {"points 4 to 7", 3, 6, {1, 2, 6}},
      {"equal points", 4, 4, {1, 2, 3, 4, 5, 6}},
      {"from the facing's first point", 1, 4, {1, 2, 3, 4, 5, 6}},
      {"pointing back", 5, 2, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    int from[9], to[9];
    std::copy(none, none + 9, from);
    std::copy(none, none + 9, to);
    from[6] = c.from;
    to[6] = c.to;
    CRecordingDC dc(CSize(900, 900));
    DrawFacingAlongGround(dc, Blocks(0.5), g.View(), 2, 6, from, to);
    EXPECT_EQ(StretchesDrawn(dc.Rec(), false), c.drawn) << c.what;

    FacingUnitStyle panels = Blocks(0.5);
    panels.facingType = FACING_PANELS;
    CRecordingDC dc2(CSize(900, 900));
    DrawFacingAlongGround(dc2, panels, g.View(), 2, 6, from, to);
    EXPECT_EQ(StretchesDrawn(dc2.Rec(), true), (std::vector<int>{1, 2, 3, 4, 5, 6})) << c.what;
  }
}

TEST(FacingUnits, SegmentsOffTheGroundAreNotDrawn) {
  const Ground g;
  const int none[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  FacingUnitStyle panels = Blocks(0.5);
  panels.facingType = FACING_PANELS;
  for (auto [first, count, drawn] : {std::tuple{-2, 5, std::vector<int>{0, 1}}, std::tuple{6, 1000000, std::vector<int>{5, 6}},
                                     std::tuple{3, 0, std::vector<int>{}}, std::tuple{3, -4, std::vector<int>{}}}) {
    CRecordingDC dc(CSize(900, 900));
    DrawFacingAlongGround(dc, panels, g.View(), first, count, none, none);
    EXPECT_EQ(StretchesDrawn(dc.Rec(), true), drawn) << first << " " << count;
  }
}

}  // namespace
