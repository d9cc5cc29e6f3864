// The painter of the reinforcement lines and the exclusion zone, in the recording DC: the pen of a
// type outside the five, the stub of a layer too short to see, the preview's clipping, the ticks,
// the layers below the toe, and the objects selected back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DC.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/DomainOverlay.h"
#include "ui/SceneReinforcement.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Gives each type its own red, 10 for type 0 up to 50 for type 4, so a recorded pen colour tells
// which type it was chosen for.
ReinfLineStyle Style(ReinfRun run, double scale) {
  ReinfLineStyle s;
  for (int t = 0; t < 5; ++t) s.typeColour[t] = RGB(10 * (t + 1), 0, 0);
  s.width = 2;
  s.run = run;
  s.scale = scale;
  return s;
}

}  // namespace

TEST(SceneReinforcement, PensByTypeStubAndOtherTypesThenTheCallersPenAgain) {
  // World (x, y) lands on pixel (10x, 100 - 10y).
  const DomainMapping toe{0.0, 100.0, 10.0};
  // Type 2, a type outside the five, a layer of no length, and type 9 again after the stub.
  const std::vector<ReinfLine> lines{{1, 1, 3, 2}, {1, 2, 3, 9}, {1, 3, 0, 1}, {1, 4, 3, -1}};
  struct Case {
    ReinfOtherType other;
    std::vector<COLORREF> colours;
  };
  const COLORREF stub = RGB(0, 0, 99), other = RGB(0, 77, 0);
  // KeepPen draws with whatever pen was selected last: type 9 takes the 30 of type 2 before it,
  // and type -1 takes the stub's pen. NearestType clamps into 0 to 4, so 9 gives 50 and -1 gives
  // 10. OwnColour uses the style's otherColour for both.
  const Case cases[] = {{ReinfOtherType::KeepPen, {RGB(30, 0, 0), RGB(30, 0, 0), stub, stub}},
                        {ReinfOtherType::NearestType, {RGB(30, 0, 0), RGB(50, 0, 0), stub, RGB(10, 0, 0)}},
                        {ReinfOtherType::OwnColour, {RGB(30, 0, 0), other, stub, other}}};
  for (const Case& c : cases) {
    CRecordingDC dc;
    CPen callers(PS_DOT, 1, RGB(1, 2, 3));
    dc.SelectObject(&callers);
    ReinfLineStyle style = Style(ReinfRun::FromFront, 10.0);
    style.otherType = c.other;
    style.otherColour = other;
    style.stubs = true;
    style.stubColour = stub;
    style.stubWidth = 3;
    DrawReinforcementLines(dc, SceneMapOf<DomainMapping>(toe), lines, style);
    // A line drawn after the painter records the pen it left selected; it is the fifth line, after
    // the four layers.
    dc.MoveTo(0, 0);
    dc.LineTo(1, 1);
    const auto drawn = dc.Rec().OfKind(DrawOp::LINE);
    ASSERT_EQ(drawn.size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(drawn[i]->pen.m_color, c.colours[i]) << "line " << i;
    // The stub points 0.1 m back from the front, in its own width.
    EXPECT_EQ(drawn[2]->pts[1].x, 9);
    EXPECT_EQ(drawn[2]->pen.m_width, 3);
    EXPECT_EQ(drawn[4]->pen.m_color, RGB(1, 2, 3));
  }
}

TEST(SceneReinforcement, ClippedLinesAndTicksAfterEachLine) {
  const DomainMapping toe{0.0, 100.0, 10.0};
  const std::vector<ReinfLine> lines{{1, 1, 3, 0}, {50, 2, 3, 0}};
  CRecordingDC dc;
  ReinfLineStyle style = Style(ReinfRun::MappedEnd, 10.0);
  // The clip may shorten a line or refuse it. The first layer starts at pixel 10 and is cut to end
  // at 25; the second starts at 500 and is refused.
  style.clip = [](CPoint& a, CPoint& b) {
    if (a.x > 100) return false;
    b.x = std::min(b.x, 25);
    return true;
  };
  std::vector<size_t> ticked;
  // Called with the layer's index and its end before clipping: 10 * (1 + 3) = 40, although the
  // drawn line stops at 25. A refused layer gets no call, so only index 0 is collected.
  style.afterLine = [&](size_t i, double x, double) {
    ticked.push_back(i);
    EXPECT_DOUBLE_EQ(x, 40.0);
  };
  DrawReinforcementLines(dc, SceneMapOf<DomainMapping>(toe), lines, style);
  const auto drawn = dc.Rec().OfKind(DrawOp::LINE);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0]->pts[1].x, 25);
  EXPECT_EQ(ticked, std::vector<size_t>{0});
}

TEST(SceneReinforcement, LayersBelowTheToeOnlyWhenTheProjectUsesThem) {
  // The project data is global, so the test starts from a reset and resets again at the end to
  // keep its values out of later tests.
  theApp.ResetProjectData();
  COmvikApp& app = theApp;
  app.m_hasLayersBelowToe = 1;
  // With no reinforcement chosen the list is empty, even though the flag is set and two layers are
  // counted.
  app.m_reinforcementChoice = REINF_NONE;
  app.m_numBelowToeLayers = 2;
  EXPECT_TRUE(BelowToeReinfLines(app).empty());
  app.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  app.m_belowToeDepth[1] = 2.5;
  app.m_belowToeType[1] = 3;
  const auto lines = BelowToeReinfLines(app);
  ASSERT_EQ(lines.size(), 2u);
  // Depths are stored positive downwards and become negative elevations. Project types count from
  // 1 and line types from 0, so 3 turns into 2.
  EXPECT_EQ(lines[1].elevation, -2.5);
  EXPECT_EQ(lines[1].type, 2);
  app.m_numBelowToeLayers = 99;  // a hand-edited count reads no further than the table
  EXPECT_EQ(BelowToeReinfLines(app).size(), 10u);
  theApp.ResetProjectData();
}

TEST(SceneReinforcement, ZoneAndLegendMarkInOneHatchThenTheCallersObjects) {
  const DomainMapping toe{0.0, 100.0, 10.0};
  double x[10], y[10];
  for (int k = 0; k < 10; ++k) x[k] = y[k] = k * 0.5;
  const CPoint mark[4] = {CPoint(1, 1), CPoint(5, 1), CPoint(5, 5), CPoint(1, 5)};
  CRecordingDC dc;
  // Set to OPAQUE beforehand so that both changes show: the polygons must be recorded as
  // TRANSPARENT, which leaves the gaps of the hatch unpainted, and the rectangle afterwards as
  // OPAQUE again.
  dc.SetBkMode(OPAQUE);
  ExclusionZoneStyle style;
  style.colour = RGB(0, 0, 255);
  style.hatch = HS_BDIAGONAL;
  style.outlineWidth = 2;
  style.restoreBkMode = true;
  style.legendMark = mark;
  style.legendMarkPoints = 4;
  DrawExclusionZoneShape(dc, SceneMapOf<DomainMapping>(toe), x, y, style);
  // Records the brush and background mode that the painter leaves behind.
  dc.Rectangle(0, 0, 2, 2);
  const auto polygons = dc.Rec().OfKind(DrawOp::POLYGON);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0]->pts.size(), 10u);
  // The last corner is (4.5, 4.5): 10 * 4.5 = 45 across and 100 - 45 = 55 down.
  EXPECT_EQ(polygons[0]->pts[9], CPoint(45, 55));
  // The zone and its legend mark must match in hatch, colour and outline; the outline stays black
  // whatever the hatch colour.
  for (const DrawOp* p : polygons) {
    EXPECT_EQ(p->brush.m_hatch, HS_BDIAGONAL);
    EXPECT_EQ(p->brush.m_color, RGB(0, 0, 255));
    EXPECT_EQ(p->pen.m_width, 2);
    EXPECT_EQ(p->pen.m_color, kBlack);
    EXPECT_EQ(p->bkMode, TRANSPARENT);
  }
  const auto after = dc.Rec().OfKind(DrawOp::RECTANGLE);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]->bkMode, OPAQUE);
  EXPECT_NE(after[0]->brush.m_hatch, HS_BDIAGONAL);
}
