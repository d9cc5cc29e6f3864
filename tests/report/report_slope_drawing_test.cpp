// The report's drawings of the simplified and the general slope on the recording DC, against
// positions the tests work out from the dimensions themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "report/CriticalResultsFixture.h"
#include "report/ReportFrame.h"
#include "report/ReportSlopeDrawing.h"

namespace {

constexpr double kDeg = 0.017453292519444445;

std::vector<const DrawOp*> WithPen(const RecordingSurface& rec, DrawOp::Kind kind, int width, COLORREF colour) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(kind))
    if (op->pen.m_width == width && op->pen.m_color == colour) out.push_back(op);
  return out;
}

const DrawOp* TextAt(const RecordingSurface& rec, const char* text) {
  const auto t = rec.Texts(text);
  return t.empty() ? nullptr : t.front();
}

// The scale bar's outline: the closed polyline of the given pen width at y -14000 .. -13880.
const DrawOp* ScaleOutline(const RecordingSurface& rec, int width) {
  for (const DrawOp* op : WithPen(rec, DrawOp::POLYLINE, width, RGB(0, 0, 0)))
    if (op->pts.size() == 5 && op->pts[0].y == -14000 && op->pts[2].y == -13880) return op;
  return nullptr;
}

void ExpectNear(CPoint p, double x, double y, const char* what) {
  EXPECT_NEAR(p.x, x, 1.0) << what;
  EXPECT_NEAR(p.y, y, 1.0) << what;
}

class ReportSimplifiedSlopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_suppressReportBranding = 0;  // survives a reset
    theApp.m_slopeHeight = 5.0;
    theApp.m_slopeAngle = 60.0;
    theApp.m_crestWidthA = 2.0;
    theApp.m_crestWidthB = 4.0;
    theApp.m_backslopeAngle = 20.0;
    theApp.m_toeSlopeAngle = 10.0;
    theApp.m_numReinfLayers = 1;
    theApp.m_hasLayersBelowToe = 0;
    theApp.m_reinfLength[0] = 1.0;
    for (double& q : theApp.m_surchargeLoad) q = 0.0;
  }
  void TearDown() override {
    theApp.m_suppressReportBranding = 0;
    theApp.ResetProjectData();
  }

  // The recording of the last drawing, kept until the next one.
  const RecordingSurface& Draw(ReportDrawingUnits units = {}, double k = 1.0) {
    CRecordingDC dc(CSize(12000, 16000));
    ReportSimplifiedSlope(dc, theApp, units, k).Draw();
    rec = dc.Rec();
    return rec;
  }
  RecordingSurface rec;
  // The zone polygons in drawing order: reinforced, retained, foundation.
  static std::vector<const DrawOp*> Zones(const RecordingSurface& rec) {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
      if (op->pen.m_width == 20) out.push_back(op);
    return out;
  }
};

TEST_F(ReportSimplifiedSlopeTest, TheSlopeIsDrawn1250TwipsHighTimesTheSizeFactor) {
  for (double k : {1.0, 1.5}) {
    Draw({}, k);
    const double s = 1250.0 * k / 5.0;
    const auto zones = Zones(rec);
    ASSERT_EQ(zones.size(), 3u);
    ASSERT_EQ(zones[0]->pts.size(), 30u);
    const double w = 5.0 / std::tan(60 * kDeg) * s;
    ExpectNear(zones[0]->pts[0], 4000, -10000, "toe");
    ExpectNear(zones[0]->pts[1], 4000 + w, -10000 + 5.0 * s, "crest edge");
    ExpectNear(zones[0]->pts[2], 4000 + w + 2.0 * s, -10000 + 5.0 * s, "crest end");
    ExpectNear(zones[0]->pts[3], 4000 + w + 6.0 * s, -10000 + 5.0 * s + 4.0 * std::tan(20 * kDeg) * s, "backslope end");
    EXPECT_EQ(zones[0]->pts.back(), CPoint(4000, -10000));  // the unused vertices repeat the toe
  }
}

TEST_F(ReportSimplifiedSlopeTest, TheRetainedSoilBeginsWhereTheLongestLayerEnds) {
  const double s = 250.0, tanI = std::tan(60 * kDeg), tanB = std::tan(20 * kDeg);
  const double h = 5 * s, w = 5 / tanI * s, a = 2 * s, b = 4 * s, r = 4 * tanB * s;
  const double Cx = 4000 + w, Cy = -10000 + h, Ex = Cx + a, Kx = Ex + b, Ky = Cy + r;
  struct Case {
    const char* name;
    double length;
    std::vector<CPoint> expected;  // after T and (X0 + L, Y0)
  };
  const double L2 = 3.0 * s;  // meets the backslope
  const double u = ((w + a - L2) * tanI - h) / (tanB - tanI);
  const std::vector<Case> cases = {
      {"on the crest", 1.5, {CPoint(int(Cx + 1.5 * s), int(Cy)), CPoint(int(Ex), int(Cy))}},
      {"on the backslope", 3.0, {CPoint(int(Ex + u), int(Cy + u * tanB)), CPoint(int(Kx), int(Ky))}},
      {"behind the backslope", 20.0, {CPoint(int(4000 + 20 * s + (h + r) / tanI), int(Ky))}},
      {"no layer", 0.0, {CPoint(int(Cx + 0.01 * s), int(Cy)), CPoint(int(Ex), int(Cy))}},
  };
  for (const Case& c : cases) {
    theApp.m_reinfLength[0] = c.length;
    theApp.m_numReinfLayers = c.length > 0 ? 1 : 0;
    const auto zones = Zones(Draw());
    ASSERT_EQ(zones.size(), 3u) << c.name;
    const std::vector<CPoint>& v = zones[1]->pts;
    ExpectNear(v[1], 4000 + std::max(c.length, 0.01) * s, -10000, c.name);
    for (size_t k = 0; k < c.expected.size(); ++k) ExpectNear(v[2 + k], c.expected[k].x, c.expected[k].y, c.name);
    // Then the top run from the backslope end to the right edge.
    ExpectNear(v[2 + c.expected.size()], Kx, Ky, c.name);
    ExpectNear(v[3 + c.expected.size()], 11000, Ky, c.name);
  }
}

TEST_F(ReportSimplifiedSlopeTest, TheToeGroundEndsAtTheLeftEdgeOrOnTheBottomEdge) {
  theApp.m_toeSlopeAngle = 10.0;
  ExpectNear(Zones(Draw())[2]->pts[4], 1000, -10000 - 3000 * std::tan(10 * kDeg), "left edge");
  theApp.m_toeSlopeAngle = 45.0;  // steeper than 2500 / 3000: it reaches the bottom first
  ExpectNear(Zones(Draw())[2]->pts[4], 4000 - 2500 / std::tan(45 * kDeg), -12500, "bottom edge");
  theApp.m_toeSlopeAngle = -20.0;  // rising ground in front of the toe
  ExpectNear(Zones(Draw())[2]->pts[4], 1000, -10000 + 3000 * std::tan(20 * kDeg), "raised");
}

TEST_F(ReportSimplifiedSlopeTest, SurchargeArrowsStand140TwipsApartAndTheLargestIs800Long) {
  // A = 2 m is 500 twips: arrows at 0, 140, 280 and 420 twips from the crest edge; Q3 runs from
  // the backslope end to the right edge.
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeLoad[2] = 5.0;
  theApp.m_crestWidthB = 0.0;  // Q2 over no backslope: no arrow
  theApp.m_surchargeLoad[1] = 20.0;
  Draw();
  const auto q1 = WithPen(rec, DrawOp::LINE, 3, RGB(0, 128, 0));
  const auto q2 = WithPen(rec, DrawOp::LINE, 3, RGB(255, 0, 0));
  const auto q3 = WithPen(rec, DrawOp::LINE, 3, RGB(128, 0, 128));
  EXPECT_EQ(q1.size(), 4u);
  EXPECT_EQ(q2.size(), 0u);
  const double Kx = 4000 + 5 / std::tan(60 * kDeg) * 250 + 500;
  EXPECT_EQ(q3.size(), static_cast<size_t>(std::ceil((11000 - Kx) / 140)));
  // Q2 would be the largest: Q1 is drawn 10/20 of 800 twips long.
  ASSERT_FALSE(q1.empty());
  EXPECT_EQ(q1[0]->pts[1].y - q1[0]->pts[0].y, 400);
  EXPECT_EQ(WithPen(rec, DrawOp::POLYLINE, 3, RGB(0, 128, 0)).size(), 4u);  // one head per arrow

  theApp.m_printBlackWhite = 1;
  EXPECT_EQ(WithPen(Draw(), DrawOp::LINE, 3, RGB(0, 128, 0)).size(), 0u);
}

TEST_F(ReportSimplifiedSlopeTest, TheScaleBarIsChosenOnTheHeightTimesTheLengthFactorSquared) {
  struct Case {
    const char* name;
    double height;  // m
    ReportDrawingUnits units;
    int bar;
    std::vector<const char*> labels;
    double firstLabelShift;  // units left of x0 for "0"
    double unitLabelAt;      // units from x0
  };
  const ReportDrawingUnits si{}, english{3.28084, 68.519, true};
  // A bar of small units labels fewer of its ticks, so that no two labels touch (the 20 m slope
  // and the 30 ft slope: every second or every tick would run together).
  const Case cases[] = {
      {"3 m", 3.0, si, 6, {"0", "2", "4", "6"}, 0, 6},
      {"20 m", 20.0, si, 10, {"0", "5", "10"}, 0, 11},
      {"10 ft", 3.048, english, 30, {"0", "5", "10", "15", "20", "25", "30"}, 1, 32},
      {"30 ft", 9.144, english, 30, {"0", "10", "20", "30"}, 1, 32},
  };
  // The page's text font, as the geometry page selects it before the drawing.
  CFont text;
  CreateReportFont(text, 200, REPORT_WEIGHT_NORMAL);
  CRecordingDC probe(CSize(12000, 16000));
  probe.SelectObject(&text);
  for (const Case& c : cases) {
    theApp.m_slopeHeight = c.height;
    CRecordingDC dc(CSize(12000, 16000));
    dc.SelectObject(&text);
    ReportSimplifiedSlope(dc, theApp, c.units, 1.0).Draw();
    rec = dc.Rec();
    const double u = 1250.0 / c.height / c.units.length;
    const DrawOp* outline = ScaleOutline(rec, 2);
    ASSERT_NE(outline, nullptr) << c.name;
    EXPECT_EQ(outline->pts[0].x, 2000) << c.name;
    EXPECT_NEAR(outline->pts[1].x, 2000 + c.bar * u, 1) << c.name;
    // The labels at y -13600, in order, and no others; none reaches the next.
    std::vector<const DrawOp*> labels;
    for (const DrawOp* op : rec.OfKind(DrawOp::TEXT))
      if (op->pts[0].y == -13600 && op->text.Utf8().find('[') == std::string::npos) labels.push_back(op);
    ASSERT_EQ(labels.size(), c.labels.size()) << c.name;
    for (size_t k = 0; k < labels.size(); ++k) {
      EXPECT_EQ(labels[k]->text.Utf8(), c.labels[k]) << c.name;
      if (k + 1 < labels.size()) {
        EXPECT_LT(labels[k]->pts[0].x + probe.GetTextExtent(labels[k]->text).cx, labels[k + 1]->pts[0].x)
            << c.name << " " << c.labels[k];
      }
    }
    EXPECT_NEAR(labels[0]->pts[0].x, 2000 - c.firstLabelShift * u, 1) << c.name;
    const DrawOp* unit = TextAt(rec, c.units.english ? "[ft]" : "[m]");
    ASSERT_NE(unit, nullptr) << c.name;
    EXPECT_NEAR(unit->pts[0].x, 2000 + c.unitLabelAt * u + 120, 1) << c.name;
    EXPECT_EQ(unit->pts[0].y, -13600);
    // Divisions alternate between the lower and the upper row.
    const auto cells = rec.OfKind(DrawOp::FILLRECT);
    ASSERT_GE(cells.size(), 2u);
    EXPECT_NE(cells[0]->pts[0].y, cells[1]->pts[0].y) << c.name;
  }
}

TEST_F(ReportSimplifiedSlopeTest, FacingBlocksStackAlongTheFaceWithAPartialBlockForTheRest) {
  theApp.m_facingOn = 1;
  theApp.m_facingType = FACING_BLOCKS;
  theApp.m_facingUnitDepth = 0.3;
  for (auto [unitHeight, blocks] : {std::pair{1.0, 5u}, std::pair{1.2, 5u}, std::pair{0.5, 10u}}) {
    theApp.m_facingUnitHeight = unitHeight;
    std::vector<const DrawOp*> hatched;
    for (const DrawOp* op : Draw().OfKind(DrawOp::POLYGON))
      if (op->brush.m_hatch == HS_DIAGCROSS) hatched.push_back(op);
    EXPECT_EQ(hatched.size(), blocks) << unitHeight;
    ASSERT_FALSE(hatched.empty());
    // The first block stands at the toe, reaching towards the left, and upwards.
    EXPECT_EQ(hatched[0]->pts[0], CPoint(4000, -10000));
    EXPECT_EQ(hatched[0]->pts[1].x, 4000 - 75);
    EXPECT_GT(hatched[0]->pts[2].y, -10000);
  }
}

TEST_F(ReportSimplifiedSlopeTest, ASlopeWithoutHeightDrawsNothing) {
  theApp.m_slopeHeight = 0.0;
  EXPECT_TRUE(Draw().ops.empty());
}

// --- General slope -----------------------------------------------------------------------------

class ReportGeneralSlopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_suppressReportBranding = 0;  // survives a reset
    // Ground: level at 2 m to the toe at x = 4, up 3 m to x = 6, level on to x = 12.
    report_test::GeneralSlope();
  }
  void TearDown() override {
    theApp.m_suppressReportBranding = 0;
    theApp.ResetProjectData();
  }

  const RecordingSurface& Draw(ReportDrawingUnits units = {}) {
    CRecordingDC dc(CSize(12000, 16000));
    ReportGeneralSlope(dc, theApp, units).Draw(true);
    rec = dc.Rec();
    return rec;
  }
  RecordingSurface rec;
  static double X(double world) { return 500 + world * 750; }
  static double Y(double world) { return -13000 + world * 750; }
};

TEST_F(ReportGeneralSlopeTest, ATenMetreFrameDraws750TwipsPerMetreFromTheLowerLeftCorner) {
  Draw();
  std::vector<const DrawOp*> layers;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->pen.m_width == 2) layers.push_back(op);
  ASSERT_EQ(layers.size(), 2u);
  const std::vector<CPoint>& v = layers[0]->pts;
  ASSERT_EQ(v.size(), 4u + 5u);
  EXPECT_EQ(v[0], CPoint(500, -13000));
  EXPECT_EQ(v[1], CPoint(500, int(Y(2))));
  EXPECT_EQ(v[3], CPoint(int(X(4)), int(Y(2))));
  EXPECT_EQ(v[5], CPoint(int(X(12)), int(Y(5))));
  // The section ends at its last point: down from there, not on to the page's right edge.
  EXPECT_EQ(v[6], CPoint(int(X(12)), int(Y(5))));
  EXPECT_EQ(v[7], CPoint(int(X(12)), -13000));
  // The toe marker is centred on the toe.
  const auto discs = rec.OfKind(DrawOp::ELLIPSE);
  ASSERT_FALSE(discs.empty());
  EXPECT_EQ(discs[0]->pts[0], CPoint(int(X(4) - 35), int(Y(2) - 35)));
  const DrawOp* toe = TextAt(rec, "Toe point");
  ASSERT_NE(toe, nullptr);
  EXPECT_EQ(toe->pts[0], CPoint(int(X(4) - 1000), int(Y(2) + 600)));
}

TEST_F(ReportGeneralSlopeTest, ASectionStartingLeftOfTheWindowMovesItsLeftSideToShowIt) {
  theApp.m_gridX[0] = -2.0;
  theApp.m_gridY[0][0] = 0.0;  // rising 2 m over 6 m to the toe
  theApp.m_gridX[3] = 11.0;    // the section still fits between the page's rules at this scale
  Draw();
  const DrawOp* ground = nullptr;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->pen.m_width == 2 && !ground) ground = op;
  ASSERT_NE(ground, nullptr);
  // The section's first point stands 150 twips inside the left side, at the same scale.
  EXPECT_EQ(ground->pts[2], CPoint(650, int(Y(0))));
  EXPECT_EQ(ground->pts[3], CPoint(650 + 6 * 750, int(Y(2))));  // the toe
}

TEST_F(ReportGeneralSlopeTest, SurchargeShaftsLeanByTheirInclination) {
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = 6.0;
  theApp.m_surchargeEndX[0] = 7.0;  // 750 twips: arrows at 0, 140, ..., 700
  theApp.m_surchargeInclination[0] = 90.0;
  const auto shafts = WithPen(Draw(), DrawOp::LINE, 3, RGB(0, 128, 0));
  ASSERT_EQ(shafts.size(), 6u);
  for (const DrawOp* s : shafts) {
    EXPECT_EQ(s->pts[1].x - s->pts[0].x, 800);
    EXPECT_NEAR(s->pts[1].y, s->pts[0].y, 1);
    EXPECT_EQ(s->pts[0].y, int(Y(5)));
  }
  theApp.m_surchargeStartX[0] = 3.0;  // starts left of the toe: not drawn
  EXPECT_TRUE(WithPen(Draw(), DrawOp::LINE, 3, RGB(0, 128, 0)).empty());
}

TEST_F(ReportGeneralSlopeTest, ACrackBeyondTheSectionRunsLevelToItsEndAndDropsThere) {
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1.0;
  theApp.m_crackMinDistance = 10.0;  // x = 14, beyond the last grid point at 12
  const auto cracks = WithPen(Draw(), DrawOp::POLYLINE, 1, RGB(189, 0, 0));
  ASSERT_EQ(cracks.size(), 1u);
  const std::vector<CPoint>& v = cracks[0]->pts;
  const std::vector<CPoint> expected = {CPoint(int(X(4)), int(Y(2))), CPoint(int(X(6)), int(Y(5))),
                                        CPoint(int(X(12)), int(Y(5))), CPoint(int(X(12)), int(Y(4)))};
  ASSERT_EQ(v.size(), expected.size());
  for (size_t k = 0; k < v.size(); ++k) ExpectNear(v[k], expected[k].x, expected[k].y, "crack");
}

TEST_F(ReportGeneralSlopeTest, ACrackAtTheFirstGridPointTakesItsElevation) {
  theApp.m_toeGridIndex = 0;
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1.0;
  theApp.m_crackMinDistance = 0.0;
  const auto cracks = WithPen(Draw(), DrawOp::POLYLINE, 1, RGB(189, 0, 0));
  ASSERT_EQ(cracks.size(), 1u);
  ExpectNear(cracks[0]->pts[0], X(0), Y(2), "crack top");
  ExpectNear(cracks[0]->pts[1], X(0), Y(1), "crack bottom");
}

TEST_F(ReportGeneralSlopeTest, TheScaleBarFollowsTheRiseAfterTheToeAndHasNoneAtTheLastPoint) {
  struct Case {
    const char* name;
    int toe;
    ReportDrawingUnits units;
    int bar;
  };
  const Case cases[] = {{"3 m in SI", 1, {}, 6},
                        {"3 m in feet", 1, {3.28084, 68.519, true}, 30},
                        {"toe on the last point", 3, {3.28084, 68.519, true}, 6}};
  for (const Case& c : cases) {
    theApp.m_toeGridIndex = c.toe;
    Draw(c.units);
    const DrawOp* outline = ScaleOutline(rec, 3);
    ASSERT_NE(outline, nullptr) << c.name;
    EXPECT_NEAR(outline->pts[1].x, 2000 + c.bar * 750 / c.units.length, 1) << c.name;
    EXPECT_NE(TextAt(rec, "SCALE:"), nullptr);
  }
}

TEST_F(ReportGeneralSlopeTest, AStripLeftOfTheGridStandsAtTheFirstPointsLevel) {
  theApp.m_useStripLoads = 1;
  theApp.m_stripForce[0] = 50.0;
  theApp.m_stripWidth[0] = 1.0;
  theApp.m_stripDistance[0] = -6.0;  // x = -2, left of the first grid point
  theApp.m_stripForce[1] = 0.001;    // not a load
  theApp.m_frameLeftX = -4.0;        // the window reaches further left: the strip is drawn
  theApp.m_gridX[3] = 9.0;           // the section still fits between the page's rules
  const auto bars = WithPen(Draw(), DrawOp::LINE, 50, RGB(0, 0, 255));
  ASSERT_EQ(bars.size(), 2u);  // footing and shaft of one strip
  EXPECT_EQ(bars[0]->pts[0], CPoint(int(X(-2) + 4 * 750 - 375), int(Y(2))));
}

TEST_F(ReportGeneralSlopeTest, BlackAndWhiteTurnsSoilsAndLoadsButNotTheWater) {
  theApp.m_printBlackWhite = 1;
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = 6.0;
  theApp.m_surchargeEndX[0] = 7.0;
  theApp.m_waterOption = WATER_PIEZOMETRIC;
  theApp.m_numPiezoLines = 3;
  for (int k = 0; k < 3; ++k)  // inside the window: the drawing keeps to its frame
    for (int i = 0; i < 4; ++i) theApp.m_piezoLineY[k][i] = 1.0 + k;
  Draw();
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON)) {
    if (op->pen.m_width == 2) {
      EXPECT_EQ(op->brush.m_color, RGB(255, 255, 255));
    }
  }
  EXPECT_EQ(WithPen(rec, DrawOp::LINE, 3, RGB(0, 0, 0)).size(), 6u + 1u);  // six shafts and the toe pointer
  // Each head contour in its own colour, then dotted black over it.
  const auto lines = rec.OfKind(DrawOp::POLYLINE);
  std::vector<std::pair<int, COLORREF>> water;
  for (const DrawOp* op : lines)
    if (op->pts.size() == 4u + 2u) water.push_back({op->pen.m_style, op->pen.m_color});
  EXPECT_EQ(water, (std::vector<std::pair<int, COLORREF>>{{PS_SOLID, RGB(0, 0, 255)},
                                                          {PS_DOT, RGB(0, 0, 0)},
                                                          {PS_SOLID, RGB(0, 0, 200)},
                                                          {PS_DOT, RGB(0, 0, 0)},
                                                          {PS_SOLID, RGB(0, 0, 150)},
                                                          {PS_DOT, RGB(0, 0, 0)}}));
}

TEST_F(ReportGeneralSlopeTest, AFrameWithoutHeightDrawsNoFigure) {
  theApp.m_frameUpperY = theApp.m_frameLowerY;
  EXPECT_TRUE(Draw().ops.empty());
}

TEST_F(ReportGeneralSlopeTest, FacingBlocksFollowTheSegmentsAndTheRemovalsOnlyMoveForward) {
  // Six points rising 1.0 m each; units of 0.25 m: four blocks per segment.
  theApp.m_gridPointCount = 6;
  for (int i = 0; i < 6; ++i) {
    theApp.m_gridX[i] = i;
    theApp.m_gridY[0][i] = 1.0 + i;
    theApp.m_gridY[1][i] = i;
  }
  theApp.m_toeGridIndex = 0;
  theApp.m_facingOn = 1;
  theApp.m_facingType = FACING_BLOCKS;
  theApp.m_facingUnitDepth = 0.2;
  theApp.m_facingUnitHeight = 0.25;
  theApp.m_facingToPoint = 1;     // first point
  theApp.m_facingPointCount = 6;  // last point
  theApp.m_facingFromPoint = 5;   // segments
  struct Case {
    const char* name;
    int from, to;
    size_t blocks;
  };
  const Case cases[] = {
      {"no removal", -1, -1, 20},
      {"removal from point 2 to point 4 skips two segments", 2, 4, 12},
      {"removal jumping back ends the walk", 3, 1, 12},
      {"removal past the grid ends the walk", 2, 9, 8},
  };
  for (const Case& c : cases) {
    for (int e = 0; e < 9; ++e) theApp.m_facingRemovalFrom[e] = theApp.m_facingRemovalTo[e] = -1;
    theApp.m_facingRemovalFrom[0] = c.from;
    theApp.m_facingRemovalTo[0] = c.to;
    size_t hatched = 0, outlines = 0;
    Draw();
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON)) hatched += op->brush.m_hatch == HS_DIAGCROSS;
    for (const DrawOp* op : WithPen(rec, DrawOp::POLYLINE, 3, RGB(0, 0, 0))) outlines += op->pts.size() == 5;
    EXPECT_EQ(hatched, c.blocks) << c.name;
    EXPECT_EQ(outlines, c.blocks + 1) << c.name;  // each block outlined first, and the scale bar
  }
}

}  // namespace
