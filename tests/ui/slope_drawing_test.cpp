/*
 * Draws simplified and tiered slopes on a recording surface and compares the recorded pens, points
 * and texts with values worked out by hand. Small builders supply a scene (the slope's dimensions)
 * and a view frame (drawing area and origin as fractions of the window, with zoom and shift); the
 * fixture draws them and returns the recording, which the helpers search by pen colour and
 * position. Pen colours, polygon order and point order are therefore part of what these tests fix.
 * The view buttons and read-outs are checked by calling their functions directly on the same
 * frames and scenes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DC.h"
#include "LinesThroughText.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "ui/SceneGround.h"
#include "ui/SceneLoads.h"
#include "ui/SlopeDrawing.h"

namespace {

// Expected pixels below follow from this window size, so changing it means reworking them: an
// origin fraction of 0.5 gives x = 400 and y = 300.
constexpr int W = 800, Hc = 600;

// The area spans x 308 to 799.2 and y 0 to 420, with the toe at (400, 300). At zoom 1 the slope
// stands a quarter of the window high, 150 pixels, so the 6 m slope of SimpleScene has a scale of
// 25 pixels per metre.
SlopeViewFrame SimpleFrame(double zoom = 1.0) {
  SlopeViewFrame f;
  f.areaLeft = 0.385;
  f.areaRight = 0.999;
  f.areaTop = 0.0;
  f.areaBottom = 0.7;
  f.originX = 0.5;
  f.originY = 0.5;
  f.zoom = zoom;
  return f;
}

// Here the zoom is itself the share of the window height that the whole tier stack takes, without
// the factor 0.25 of the simplified slope.
SlopeViewFrame TieredFrame() {
  SlopeViewFrame f;
  f.areaLeft = 0.435;
  f.areaRight = 1.0;
  f.areaTop = 0.0;
  f.areaBottom = 0.79;
  f.originX = 0.56;
  f.originY = 0.6;
  f.zoom = 0.35;
  return f;
}

SimplifiedSlopeScene SimpleScene() {
  SimplifiedSlopeScene sc;
  sc.height = 6;
  sc.faceAngle = 45;
  sc.crestWidthA = 2;
  sc.crestWidthB = 2;
  sc.backslopeAngle = 30;
  return sc;
}

// Drawing reads the global theApp, for instance its strip forces, so it is reset on both sides of
// each test to keep one test's values out of the next.
class SlopeDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { theApp.ResetProjectData(); }
  void TearDown() override { theApp.ResetProjectData(); }

  // Returns the recording by value because the DC ends with this call. The op pointers that OfKind
  // hands out refer to a recording, so callers keep it in a named variable for as long as they use
  // them.
  RecordingSurface DrawSimple(const SimplifiedSlopeScene& sc, const SlopeViewFrame& f) {
    CRecordingDC dc(CSize(W, Hc));
    DrawSimplifiedSlope(dc, theApp, sc, f, W, Hc);
    return dc.Rec();
  }
  RecordingSurface DrawTiers(const TieredSlopeScene& sc, const SlopeViewFrame& f) {
    CRecordingDC dc(CSize(W, Hc));
    DrawTieredSlope(dc, theApp, sc, f, W, Hc);
    return dc.Rec();
  }
};

// Vertical lines drawn with a pen of `colour`: their lengths, in order.
std::vector<int> VerticalLengths(const RecordingSurface& rec, COLORREF colour) {
  // Pixel y grows downwards, so a length is positive when the line is drawn from its lower end up;
  // one drawn the other way would come out negative.
  std::vector<int> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_color == colour && op->pts[0].x == op->pts[1].x) out.push_back(op->pts[0].y - op->pts[1].y);
  return out;
}

// The vertical leg of the height dimension: the line at x0 - 80.
int DimensionHeight(const RecordingSurface& rec, int x) {
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pts[0].x == x && op->pts[1].x == x && op->pen.m_color == RGB(0, 0, 0)) return op->pts[0].y - op->pts[1].y;
  // No length matches -1, so a missing dimension line fails the caller's comparison instead of
  // passing as a height of zero.
  return -1;
}

TEST_F(SlopeDrawingTest, LargestSurchargeIsFiftyPixelsAndTheOthersInProportion) {
  // The factor is 50 pixels over the largest load: 50 / 40 = 1.25 pixels per unit, hence 12.5, 25
  // and 50.
  const double loads[3] = {10, 20, 40};
  EXPECT_DOUBLE_EQ(SurchargeArrowFactor(loads) * 10, 12.5);
  EXPECT_DOUBLE_EQ(SurchargeArrowFactor(loads) * 20, 25.0);
  EXPECT_DOUBLE_EQ(SurchargeArrowFactor(loads) * 40, 50.0);
  // A load as small as 0.0009 counts as none, and the factor is 0 rather than a huge quotient.
  const double none[3] = {0.0009, 0, 0};
  EXPECT_EQ(SurchargeArrowFactor(none), 0.0);

  SimplifiedSlopeScene sc = SimpleScene();
  sc.surcharge[0] = 10;
  sc.surcharge[1] = 20;
  sc.surcharge[2] = 40;
  const RecordingSurface rec = DrawSimple(sc, SimpleFrame());
  struct Want {
    COLORREF pen;
    double length;
  };
  // Line ends are whole pixels, so a length of 12.5 cannot be met exactly; one pixel of tolerance
  // covers the rounding of both ends.
  for (Want w : {Want{RGB(0, 128, 0), 12.5}, Want{RGB(255, 0, 0), 25}, Want{RGB(128, 0, 128), 50}}) {
    const std::vector<int> lengths = VerticalLengths(rec, w.pen);
    ASSERT_FALSE(lengths.empty());
    for (int len : lengths) EXPECT_LE(std::fabs(len - w.length), 1.0) << len;
  }
  // Arrows every 0.014 W = 11.2 pixels over A: the crest is 2 m = 2 s wide with s = 25.
  EXPECT_EQ(VerticalLengths(rec, RGB(0, 128, 0)).size(), 5u);
}

// The scale comes from the largest load present, not from a fixed one: 50 / 20 = 2.5 pixels per
// unit, so the loads of 10 and 20 give 25 and 50.
TEST_F(SlopeDrawingTest, WithoutQ3TheLargerOfQ1AndQ2SetsTheScale) {
  SimplifiedSlopeScene sc = SimpleScene();
  sc.surcharge[0] = 10;
  sc.surcharge[1] = 20;
  const RecordingSurface rec = DrawSimple(sc, SimpleFrame());
  for (int len : VerticalLengths(rec, RGB(0, 128, 0))) EXPECT_NEAR(len, 25, 1);
  for (int len : VerticalLengths(rec, RGB(255, 0, 0))) EXPECT_NEAR(len, 50, 1);
  EXPECT_TRUE(VerticalLengths(rec, RGB(128, 0, 128)).empty());
}

TEST_F(SlopeDrawingTest, FittedSlopeIsAFifthOfTheHeightWhateverItsSize) {
  for (double h : {1.0, 6.0, 50.0}) {
    SimplifiedSlopeScene sc = SimpleScene();
    sc.height = h;
    // This is the zoom FitView sets for the simplified slope. The scale varies inversely with the
    // height, so 1, 6 and 50 m all come out at 0.25 x 0.82645 x 600 = 124 pixels.
    const RecordingSurface rec = DrawSimple(sc, SimpleFrame(0.82645));
    EXPECT_NEAR(DimensionHeight(rec, 400 - 80), 0.25 * 0.82645 * Hc, 1.0) << h;
  }
}

TEST_F(SlopeDrawingTest, VerticalFaceAndAClippedBackslope) {
  SimplifiedSlopeScene sc = SimpleScene();
  sc.faceAngle = 90;
  sc.backslopeAngle = 80;
  // 20 m at 80 degrees rises about 113 m, some 2800 pixels at 25 per metre, while the crest lies
  // only 150 pixels below the window's top.
  sc.crestWidthB = 20;
  const RecordingSurface rec = DrawSimple(sc, SimpleFrame());
  const std::vector<const DrawOp*> polygons = rec.OfKind(DrawOp::POLYGON);
  ASSERT_EQ(polygons.size(), 2u);  // slope body and foundation
  const DrawOp& body = *polygons[0];
  ASSERT_EQ(body.pts.size(), 30u);
  EXPECT_EQ(body.pts[0], CPoint(400, 300));  // toe
  EXPECT_EQ(body.pts[1].x, 400);             // crest straight above it
  EXPECT_EQ(body.pts[1].y, 150);
  // The backslope leaves the window at its top edge; the outline runs along it to the right.
  EXPECT_EQ(body.pts[3].y, 0);
  EXPECT_EQ(body.pts[4], CPoint(static_cast<int>(0.999 * W), 0));
  EXPECT_EQ(body.brush.m_color, SoilColour(theApp, 1));
  EXPECT_EQ(polygons[1]->brush.m_color, SoilColour(theApp, 2));
}

TEST_F(SlopeDrawingTest, StripLoadsOnlyWhenSwitchedOnAndLoaded) {
  // The zero force on the middle strip shows that an unloaded strip is skipped even with the
  // switch on. The label is expected once, not once per strip.
  theApp.m_stripForce[0] = 10;
  theApp.m_stripForce[1] = 0;
  theApp.m_stripForce[2] = 5;
  SimplifiedSlopeScene sc = SimpleScene();
  EXPECT_TRUE(DrawSimple(sc, SimpleFrame()).Texts("Strip load").empty());
  sc.stripLoads = 1;
  const RecordingSurface rec = DrawSimple(sc, SimpleFrame());
  EXPECT_EQ(rec.Texts("Strip load").size(), 1u);
  int footings = 0;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_width == 3) ++footings;
  EXPECT_EQ(footings, 4);  // footing and shaft of strips 1 and 3
}

TEST_F(SlopeDrawingTest, GridlinesEveryFifteenPixelsAcrossTheArea) {
  SlopeViewFrame f = SimpleFrame();
  f.showGridlines = 1;
  const RecordingSurface rec = DrawSimple(SimpleScene(), f);
  int vertical = 0, horizontal = 0;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) {
    if (op->pen.m_color != RGB(170, 170, 170)) continue;
    if (op->pts[0].x == op->pts[1].x) ++vertical;
    else ++horizontal;
  }
  // Only whole steps count, and the two borders do not both get a line: that would make 33 and 29.
  EXPECT_EQ(vertical, 32);    // (799.2 - 308) / 15 = 32.7
  EXPECT_EQ(horizontal, 28);  // 420 / 15
}

TEST_F(SlopeDrawingTest, DegenerateValuesDrawOnlyWhatIsDefined) {
  // A zero or negative height, or a flat face, leaves no usable scale or run, so no soil polygon
  // may appear, yet the legend's swatches must remain.
  for (auto [h, i] : {std::pair{0.0, 45.0}, std::pair{-2.0, 45.0}, std::pair{6.0, 0.0}}) {
    SimplifiedSlopeScene sc = SimpleScene();
    sc.height = h;
    sc.faceAngle = i;
    const RecordingSurface rec = DrawSimple(sc, SimpleFrame());
    EXPECT_TRUE(rec.OfKind(DrawOp::POLYGON).empty()) << h << " " << i;
    EXPECT_EQ(rec.OfKind(DrawOp::FILLRECT).size(), 3u);  // the colour swatches
  }
  // Huge but finite values stay within the pixel bound.
  SimplifiedSlopeScene sc = SimpleScene();
  sc.crestWidthA = 1e300;
  sc.crestWidthB = 1e300;
  sc.backslopeAngle = 90;
  sc.surcharge[1] = 5;
  const RecordingSurface rec = DrawSimple(sc, SimpleFrame());
  for (const DrawOp& op : rec.ops)
    for (const CPoint& p : op.pts) {
      EXPECT_LE(std::abs(p.x), 1000000);
      EXPECT_LE(std::abs(p.y), 1000000);
    }
  // Converting a double outside the range of int is undefined in C++, so NaN and huge values have
  // to be caught before the cast. Values in range are cut towards zero, which is why -1.9 becomes
  // -1 and not -2.
  EXPECT_EQ(ToPixel(std::nan("")), 0);
  EXPECT_EQ(ToPixel(-1.9), -1);
  EXPECT_EQ(ToPixel(1e308), 1000000);
}

TEST_F(SlopeDrawingTest, ViewButtonsZoomFitAndMove) {
  SlopeViewFrame f = SimpleFrame(2.0);
  ZoomViewIn(f);
  // Each press multiplies or divides by 1.1, so one step in and two out leave 2.0 / 1.1.
  EXPECT_DOUBLE_EQ(f.zoom, 2.2);
  ZoomViewOut(f);
  ZoomViewOut(f);
  EXPECT_DOUBLE_EQ(f.zoom, 2.0 / 1.1);
  MoveView(f, SIMPLE_VIEW_STEPS, 1, 0);
  MoveView(f, SIMPLE_VIEW_STEPS, 0, -1);
  EXPECT_EQ(f.shiftX, 10.0);
  EXPECT_EQ(f.shiftY, -10.0);
  // The step size comes from the step set, 10 pixels for the simplified view and 5 for the tiered
  // one, and adds to the shift already there: 10 - 5 = 5 and -10 + 5 = -5. The zoom does not scale
  // it.
  MoveView(f, TIERED_VIEW_STEPS, -1, 1);
  EXPECT_EQ(f.shiftX, 5.0);
  EXPECT_EQ(f.shiftY, -5.0);
  FitView(f, SIMPLE_VIEW_STEPS);
  EXPECT_EQ(f.zoom, 0.82645);
  EXPECT_EQ(f.shiftX, 0.0);
  EXPECT_EQ(f.shiftY, 0.0);
  f.shiftX = 12;
  FitView(f, TIERED_VIEW_STEPS);
  EXPECT_EQ(f.zoom, 0.35);
  EXPECT_EQ(f.shiftX, 0.0);
}

TEST_F(SlopeDrawingTest, ReadOutIsNotAvailableOnTheBorderOfTheArea) {
  const SimplifiedSlopeScene sc = SimpleScene();
  SlopeViewFrame f = SimpleFrame();
  f.shiftX = 20;
  double x = 0, y = 0;
  // xL = 308, yB = 420: the edges are outside.
  EXPECT_FALSE(SimplifiedReadout(sc, f, W, Hc, CPoint(308, 200), &x, &y));
  EXPECT_FALSE(SimplifiedReadout(sc, f, W, Hc, CPoint(500, 420), &x, &y));
  EXPECT_FALSE(SimplifiedReadout(sc, f, W, Hc, CPoint(500, 0), &x, &y));
  // The shift moves the toe from 400 to 420, and the read-out must follow it: (470 - 420) / 25 = 2
  // and, with y upwards, (300 - 250) / 25 = 2.
  ASSERT_TRUE(SimplifiedReadout(sc, f, W, Hc, CPoint(470, 250), &x, &y));
  EXPECT_DOUBLE_EQ(x, 2.0);  // s = 0.25 x 600 / 6 = 25; toe at (420, 300)
  EXPECT_DOUBLE_EQ(y, 2.0);
  EXPECT_EQ(ReadoutNotAvailable("X"), CString("X = N/A"));
  // The flag only picks the unit's name; the value is printed as given, without conversion.
  EXPECT_EQ(ReadoutText("Y", 2.0, "%.2f", true), CString("Y = 2.00 ft."));
}

// Lengths are taken to be in the unit that `english` names already, so callers convert them first.
TieredSlopeScene TwoTiers(double height, bool english = false) {
  TieredSlopeScene sc;
  sc.tierCount = 2;
  for (int t = 0; t < 2; ++t) {
    sc.height[t] = height;
    sc.faceAngle[t] = 75;
    sc.topOffset[t] = 2;
    sc.backBottom[t] = 5;
    sc.backTop[t] = 5;
  }
  sc.toeLength = 5;
  sc.english = english;
  return sc;
}

TEST_F(SlopeDrawingTest, TierStackFillsItsShareOfTheHeightWithItsDimension) {
  RecordingSurface rec = DrawTiers(TwoTiers(5), TieredFrame());
  // Toe at (448, 360); the stack is 0.35 x 600 = 210 pixels high.
  EXPECT_NEAR(DimensionHeight(rec, 448 - 80), 210, 1);
  EXPECT_EQ(rec.Texts("H = 10.0 m.").size(), 1u);
  EXPECT_EQ(picture_test::LinesThroughText(rec, "H = "), std::vector<std::string>{});
  EXPECT_EQ(rec.Texts("Toe point").size(), 1u);
  // Two tiers of 5 m, converted here, add up to 32.8 ft; a second conversion inside the drawing
  // would show in this text.
  rec = DrawTiers(TwoTiers(5 * LENGTH_FACTOR_ENGLISH, true), TieredFrame());
  EXPECT_EQ(rec.Texts("H = 32.8 ft.").size(), 1u);

  const std::vector<const DrawOp*> polygons = rec.OfKind(DrawOp::POLYGON);
  // One polygon for each tier and the foundation last, with fixed point counts that other tests
  // index into.
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[0]->pts.size(), 100u);
  EXPECT_EQ(polygons[1]->pts.size(), 100u);
  EXPECT_EQ(polygons[2]->pts.size(), 6u);
  EXPECT_EQ(polygons[0]->brush.m_color, SoilColour(theApp, 0));
  EXPECT_EQ(polygons[1]->brush.m_color, SoilColour(theApp, 1));
  EXPECT_EQ(polygons[2]->brush.m_color, SoilColour(theApp, 2));
}

TEST_F(SlopeDrawingTest, MovingTheTiersLeavesTheLowerLeftCornerInPlace) {
  SlopeViewFrame f = TieredFrame();
  const RecordingSurface before = DrawTiers(TwoTiers(5), f);
  MoveView(f, TIERED_VIEW_STEPS, -1, 0);
  const RecordingSurface after = DrawTiers(TwoTiers(5), f);
  const DrawOp& a = *before.OfKind(DrawOp::POLYGON)[0];
  const DrawOp& b = *after.OfKind(DrawOp::POLYGON)[0];
  EXPECT_EQ(a.pts[0], b.pts[0]);  // Q
  // The corner is placed 90 pixels left of and 60 below the unshifted toe, at (358, 420), so a
  // shift stretches the ground between corner and toe instead of sliding the whole picture.
  EXPECT_EQ(a.pts[0], CPoint(448 - 90, 360 + 60));
  EXPECT_EQ(b.pts[3].x, a.pts[3].x - 5);  // the toe
  const DrawOp& dotBefore = *before.OfKind(DrawOp::ELLIPSE)[0];
  const DrawOp& dotAfter = *after.OfKind(DrawOp::ELLIPSE)[0];
  EXPECT_EQ(dotAfter.pts[0].x, dotBefore.pts[0].x - 5);
}

TEST_F(SlopeDrawingTest, VerticalTierFaceAndDegenerateTiers) {
  TieredSlopeScene sc = TwoTiers(5);
  sc.faceAngle[0] = 90;
  RecordingSurface rec = DrawTiers(sc, TieredFrame());
  const DrawOp& ground = *rec.OfKind(DrawOp::POLYGON)[0];
  EXPECT_EQ(ground.pts[4].x, ground.pts[3].x);  // crest of tier 1 above the toe

  TieredSlopeScene none;
  rec = DrawTiers(none, TieredFrame());
  EXPECT_TRUE(rec.OfKind(DrawOp::POLYGON).empty());
  sc = TwoTiers(0);
  rec = DrawTiers(sc, TieredFrame());
  EXPECT_TRUE(rec.OfKind(DrawOp::POLYGON).empty());
  double x = 0, y = 0;
  // The point (500, 200) lies well inside the area, so the refusal comes from the stack having no
  // height, not from the border.
  EXPECT_FALSE(TieredReadout(sc, TieredFrame(), W, Hc, CPoint(500, 200), &x, &y));

  sc = TwoTiers(5);
  sc.faceAngle[1] = 0;  // no finite run: held at the pixel bound
  sc.tierCount = 25;    // only ten tiers exist
  rec = DrawTiers(sc, TieredFrame());
  // The limit is eleven times the 1000000 that ToPixel allows, so x may pass that single bound
  // here but must still stay finite and far within the range of int.
  for (const DrawOp& op : rec.ops)
    for (const CPoint& p : op.pts) EXPECT_LE(std::abs(p.x), 11000000);
}

}  // namespace
