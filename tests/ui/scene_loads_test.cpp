/*
 * Draws surcharge rows, single arrows and strip loads into a recording DC and compares the
 * recorded lines with points worked out by hand. The row tests go through Zone, which builds the
 * load, and Row, which draws it unscaled and reads back one foot for each arrow. The last test
 * calls the symbol painters directly with a scale of 10 and checks the order, points and pens of
 * what they record.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "DC.h"
#include "ui/SceneLoads.h"

namespace {

// Leaves coordinates unchanged, so the expected feet are plain zone positions.
struct Identity {
  double X(double x) const { return x; }
  double Y(double y) const { return y; }
};

// The arrows of one zone as (x, ground y) of their shafts' feet; the ground y is the arrow index.
std::vector<CPoint> Row(const SurchargeStyle& style, SurchargeZone zone, bool* drawn = nullptr) {
  CRecordingDC dc;
  const Identity id;
  // The index stands in for the ground height, so a foot at (30, 1) shows that arrow 1 kept its
  // number even when arrow 0 was skipped. The zone is a copy, so the caller's stays as it was.
  zone.groundY = [](long long j, double) { return static_cast<double>(j); };
  const bool d = DrawSurchargeZone(dc, SceneMapOf<Identity>(id), style, 0, zone, 1.0);
  if (drawn) *drawn = d;
  std::vector<CPoint> feet;
  for (const DrawOp* op : dc.Rec().OfKind(DrawOp::LINE)) feet.push_back(op->pts[0]);
  return feet;
}

SurchargeZone Zone(double start, double end, double spacing, double load = 10) {
  SurchargeZone z;
  z.load = load;
  z.start = start;
  z.end = end;
  z.spacing = spacing;
  return z;
}

TEST(SceneLoadsTest, ARowEndsAtTheZoneOrAtTheFiguresLimitAndSkipsArrowsLeftOfIt) {
  struct Case {
    const char* name;
    ArrowRowEnd end;
    double right, left;
    long long last;
    std::vector<CPoint> feet;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const long long all = std::numeric_limits<long long>::max();
  // Arrows 30 apart over 0 to 100 fall at 0, 30, 60 and 90. With the limit at 60, PastRightLimit
  // still draws the arrow standing on it and AtRightEdge does not. The last index is inclusive: 1
  // leaves two arrows.
  const std::vector<Case> cases = {
      {"zone end", ArrowRowEnd::ZoneEnd, 60, -inf, all, {{0, 0}, {30, 1}, {60, 2}, {90, 3}}},
      {"past the limit", ArrowRowEnd::PastRightLimit, 60, -inf, all, {{0, 0}, {30, 1}, {60, 2}}},
      {"at the edge", ArrowRowEnd::AtRightEdge, 60, -inf, all, {{0, 0}, {30, 1}}},
      {"left skipped, indices kept", ArrowRowEnd::ZoneEnd, inf, 20, all, {{30, 1}, {60, 2}, {90, 3}}},
      {"last index", ArrowRowEnd::ZoneEnd, inf, -inf, 1, {{0, 0}, {30, 1}}},
  };
  for (const Case& c : cases) {
    SurchargeStyle style;
    style.end = c.end;
    style.rightLimit = c.right;
    style.leftLimit = c.left;
    style.lastArrow = c.last;
    EXPECT_EQ(Row(style, Zone(0, 100, 30)), c.feet) << c.name;
  }
}

TEST(SceneLoadsTest, ALoadUpToAThousandthOrNoSpacingDrawsNothingAndSaysSo) {
  // Starts true, so the first false can only come from the call.
  bool drawn = true;
  EXPECT_TRUE(Row(SurchargeStyle{}, Zone(0, 100, 30, 0.001), &drawn).empty());
  EXPECT_FALSE(drawn);
  EXPECT_TRUE(Row(SurchargeStyle{}, Zone(0, 100, 0), &drawn).empty());
  EXPECT_FALSE(drawn);
  // An empty or undefined zone has a pen but no arrows.
  EXPECT_TRUE(Row(SurchargeStyle{}, Zone(100, 100, 30), &drawn).empty());
  EXPECT_TRUE(drawn);
  SurchargeStyle skipping;
  skipping.leftLimit = 0;
  // From a start at minus infinity no finite number of steps reaches the left limit; the row must
  // come back empty.
  EXPECT_TRUE(Row(skipping, Zone(-std::numeric_limits<double>::infinity(), 100, 30)).empty());
}

TEST(SceneLoadsTest, StepsFromThePreviousArrowCollectTheRoundingOfTheSpacing) {
  // 0.1 added ten times stays below 1, ten multiples do not: one arrow more.
  SurchargeStyle fromStart, fromPrevious;
  fromPrevious.steps = ArrowSteps::FromPrevious;
  // The zone's end takes no arrow itself: the multiples stop at 0.9, and the tenth, exactly 1, is
  // left out.
  EXPECT_EQ(Row(fromStart, Zone(0, 1, 0.1)).size(), 10u);
  EXPECT_EQ(Row(fromPrevious, Zone(0, 1, 0.1)).size(), 11u);
}

TEST(SceneLoadsTest, OnPaperTheSymbolsAreScaledAndTurnedUpwards) {
  CRecordingDC dc;
  CPen caller(PS_SOLID, 7, RGB(1, 2, 3));
  dc.SelectObject(&caller);
  const Identity id;
  const SceneMapOf<Identity> twips(id, 10.0, 1.0);
  DrawSurchargeArrow(dc, twips, ArrowHeadPath::Polyline, 1000, 2000, 800);
  StripStyle strip;
  strip.headPath = ArrowHeadPath::Strokes;
  DrawStripLoad(dc, twips, strip, 1, 3000, 2000, 250);
  dc.MoveTo(0, 0);
  dc.LineTo(1, 1);
  const auto& ops = dc.Rec().ops;
  // Two operations for the arrow, four for the strip load and the line drawn afterwards; the
  // indices below rely on this order.
  ASSERT_EQ(ops.size(), 7u);
  EXPECT_EQ(ops[1].kind, DrawOp::POLYLINE);
  EXPECT_EQ(ops[0].pts, (std::vector<CPoint>{{1000, 2000}, {1000, 2800}}));
  EXPECT_EQ(ops[1].pts, (std::vector<CPoint>{{950, 2100}, {1000, 2000}, {1050, 2100}}));
  EXPECT_EQ(ops[2].pts, (std::vector<CPoint>{{2750, 2000}, {3250, 2000}}));  // footing bar
  EXPECT_EQ(ops[3].pts, (std::vector<CPoint>{{3000, 2030}, {3000, 2500}}));  // shaft
  EXPECT_EQ(ops[4].pts, (std::vector<CPoint>{{2960, 2130}, {3000, 2000}}));  // head, two strokes
  EXPECT_EQ(ops[5].pts, (std::vector<CPoint>{{3000, 2000}, {3040, 2130}}));
  EXPECT_EQ(ops[2].pen.m_color, RGB(19, 142, 217));
  EXPECT_EQ(ops[2].pen.m_width, 3);
  EXPECT_EQ(ops[4].pen.m_color, RGB(0, 0, 255));
  EXPECT_EQ(ops[6].pen.m_color, RGB(1, 2, 3));  // the caller's pen is back
}

}  // namespace
