// The layout drawings in the recording DC: the mapping of the two frames, the layer pens by the
// number of layers, the zero-length stubs and rear-end ticks, the layers below the toe and the
// text lines of the single-type views.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReinfTestSupport.h"
#include "input/SeeManualComplex.h"
#include "input/SeeManualSimple.h"
#include "input/SeeSingleComplex.h"
#include "input/SeeSingleSimple.h"
#include "ui/DrawingFrame.h"

namespace {

using reinf_test::SetGround;

const COLORREF kRed = RGB(255, 0, 0);

// Lines of one pen colour and width above a height (layers, not the legend below the drawing).
int Lines(const RecordingSurface& rec, COLORREF colour, int width, int belowY = 1 << 30) {
  // Pixel heights count downwards, so y < belowY keeps the lines above that height, judged by
  // their start point. The default, 1 << 30, lies beyond any drawing here and lets all of them
  // count.
  int n = 0;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_color == colour && op->pen.m_width == width && op->pts[0].y < belowY) ++n;
  return n;
}

class DrawingTest : public reinf_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    theApp.m_slopeHeight = 10.0;
    theApp.m_slopeAngle = 45.0;
    theApp.m_simpleViewScale = 1.0;
    theApp.m_simpleViewShiftX = theApp.m_simpleViewShiftY = 0;
  }
  // Paints the simplified single-type view with n equally spaced layers from 0.5 m.
  RecordingSurface PaintSingle(int n, double rearPullout = 0.0, int belowToe = 0) {
    // The script fills this through a reference while DoModal runs, so it is complete when the
    // call returns.
    RecordingSurface out;
    headless::Expect("CSeeSingleSimple", [&](headless::Driver& d) {
      out = d.Paint();
      d.Press(IDOK);
    });
    CSeeSingleSimple view;
    view.m_spacingMode = SPACING_EQUAL_COUNT;
    view.m_numEquallySpaced = n;
    // The bottom layer lies at 2.0 m. With a slope of 10 m, four layers are (10 - 2) / 4 = 2.00 m
    // apart, the figure the text test looks for.
    view.m_firstElevation = 2.0;
    view.m_uniformLength = 5.0;
    view.m_rearPullout = rearPullout;
    view.m_layersBelowToe = belowToe;
    view.DoModal();
    return out;
  }
};

TEST(FrameMapping, GeneralAndSimplifiedWorkedPoints) {
  FrameScene scene;
  scene.frameUpperY = 30;
  scene.frameLowerY = 0;
  scene.frameLeftX = 0;
  FrameView view;
  view.areaLeft = 0.44;
  view.areaBottom = 0.74;
  view.clientWidth = 1000;
  view.clientHeight = 600;
  // The 30 m of the frame fill 0.74 * 600 = 444 pixels, so s = 444 / 30 = 14.8. X(10) is 440 + 148
  // = 588, and Y(5) is 444 - 74 = 370.
  GeneralMapping g(scene, view);
  EXPECT_NEAR(g.s, 14.8, 1e-12);
  EXPECT_EQ(FramePx(g.X(10)), 588);
  EXPECT_EQ(FramePx(g.Y(5)), 370);
  // One MOVE_R moves the figure 5 m times the scale to the right.
  ASSERT_TRUE(ApplyFrameViewButton(view, FRAME_ID_MOVE_R, true));
  // g keeps the mapping of the moment it was made, so the moved view can be measured against it.
  EXPECT_NEAR(GeneralMapping(scene, view).X(10) - g.X(10), 5 * 14.8, 1e-9);

  scene.slopeHeight = 10;
  view.toeX = view.toeY = 0.5;
  view.shiftX = 0;
  // The toe lies in the middle of the client area, at (500, 300), once the shift left by MOVE_R is
  // cleared. At 15 pixels to the metre, 10 m are 150 pixels to the right and 150 up, which lowers
  // y.
  SimplifiedMapping m(scene, view);
  EXPECT_NEAR(m.s, 15.0, 1e-12);
  EXPECT_EQ(CPoint(FramePx(m.X(0)), FramePx(m.Y(0))), CPoint(500, 300));
  EXPECT_EQ(CPoint(FramePx(m.X(10)), FramePx(m.Y(10))), CPoint(650, 150));  // crest edge at 45 degrees
  // A slope height of 0 gives no scale: nothing is drawn.
  scene.slopeHeight = 0;
  EXPECT_FALSE(SimplifiedMapping(scene, view).Valid());
}

TEST(FrameMapping, ViewButtonsOfTheTwoFrames) {
  FrameView v;
  v.zoom = 2;
  v.shiftX = 7;
  // The last argument chooses the frame, true for the general and false for the simplified one.
  // Each has its own zoom for fitting, 0.75 and 0.82645.
  ApplyFrameViewButton(v, FRAME_ID_FIT_SCREEN, true);
  EXPECT_EQ(v.zoom, 0.75);
  EXPECT_EQ(v.shiftX, 0);
  ApplyFrameViewButton(v, FRAME_ID_FIT_SCREEN, false);
  EXPECT_EQ(v.zoom, 0.82645);
  ApplyFrameViewButton(v, FRAME_ID_MOVE_U, false);
  // Pixel y grows downwards, so moving up makes the shift negative.
  EXPECT_EQ(v.shiftY, -10);
  ApplyFrameViewButton(v, FRAME_ID_ZOOM_IN, false);
  ApplyFrameViewButton(v, FRAME_ID_ZOOM_OUT, false);
  EXPECT_NEAR(v.zoom, 0.82645, 1e-15);
}

TEST_F(DrawingTest, SingleViewPenWidthFollowsTheNumberOfLayers) {
  const struct {
    // The pairs 4 and 5, 14 and 15 stand on either side of a change: 3 pixels up to 4 layers, 2 up
    // to 14, and 1 from 15 on.
    int n, width;
  } cases[] = {{4, 3}, {5, 2}, {14, 2}, {15, 1}};
  for (const auto& c : cases) {
    const RecordingSurface rec = PaintSingle(c.n);
    EXPECT_EQ(Lines(rec, kRed, c.width), c.n) << c.n << " layers";
  }
}

TEST_F(DrawingTest, SingleViewStatesTheLayoutInItsUnits) {
  RecordingSurface rec = PaintSingle(4);
  EXPECT_EQ(rec.Texts("4 layers of reinforcement at/above the Toe.").size(), 1u);
  EXPECT_EQ(rec.Texts("Spacing between layers = 2.00 m.").size(), 1u);
  EXPECT_EQ(rec.Texts("Height of bottom layer from toe = 2.00 m.").size(), 1u);
  EXPECT_TRUE(rec.Texts("1 layers of reinforcement below the Toe.").empty());
  theApp.m_unitSystem = UNITS_ENGLISH;
  // The dialog's members stay metric and the text converts them: 2.00 m is 6.56 ft.
  rec = PaintSingle(4, 0.0, 1);
  EXPECT_EQ(rec.Texts("Spacing between layers = 6.56 ft.").size(), 1u);
  EXPECT_EQ(rec.Texts("1 layers of reinforcement below the Toe.").size(), 1u);
}

TEST_F(DrawingTest, SingleViewZeroLengthIsABlackStubAndTrOGivesTicks) {
  theApp.m_reinfLengthMode = LENGTH_PER_LAYER;
  headless::Expect("CSeeSingleSimple", [](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    // Layer 2 (index 1) of length 0: a black stub of 0.1 m out of the face, 3 pixels wide.
    const auto lines = rec.OfKind(DrawOp::LINE);
    int stubs = 0, ticks = 0;
    for (const DrawOp* op : lines) {
      // A stub is told from a layer by its direction, as it ends to the left of its start, out of
      // the face.
      if (op->pen.m_color == RGB(0, 0, 0) && op->pen.m_width == 3 && op->pts[1].x < op->pts[0].x) ++stubs;
      // Ticks are vertical red lines of 5 pixels. Four layers give three of them, because the one
      // of zero length gets none.
      if (op->pen.m_color == kRed && op->pts[0].x == op->pts[1].x && op->pts[1].y - op->pts[0].y == 5) ++ticks;
    }
    EXPECT_EQ(stubs, 1);
    EXPECT_EQ(ticks, 3);
    reinf_test::ExpectNumbered("Error No.1180", "Length of at least one layer is ZERO.");
    d.Press(IDOK);
  });
  // The lengths may be set after the script is registered, since it paints only when DoModal runs
  // it.
  for (int i = 0; i < 100; ++i) theApp.m_reinfUserLength[i] = 4.0;
  theApp.m_reinfUserLength[1] = 0.0;
  CSeeSingleSimple view;
  view.m_spacingMode = SPACING_EQUAL_COUNT;
  view.m_numEquallySpaced = 4;
  view.m_firstElevation = 2.0;
  view.m_lengthMode = LENGTH_PER_LAYER;
  view.m_rearPullout = 1.0;
  view.m_viewScale = 0.5;
  view.DoModal();
  EXPECT_EQ(theApp.m_simpleViewScale, 0.5);  // RETURN stores the view after the notice
}

TEST_F(DrawingTest, GeneralSingleViewStartsLayersOnTheGround) {
  SetGround({{-5, 0}, {0, 0}, {2, 1}, {4, 4}, {10, 4}}, 1);
  theApp.m_frameUpperY = 10;
  theApp.m_frameLowerY = -5;
  theApp.m_frameLeftX = -5;
  theApp.m_generalViewZoom = 1;
  headless::Expect("CSeeSingleComplex", [](headless::Driver& d) { d.Press(IDOK); });
  CSeeSingleComplex view;
  view.m_firstElevation = 0.5;
  view.m_spacing = 1.0;
  view.m_numLayersAboveToe = 3;
  view.DoModal();
  // The layers lie at 0.5, 1.5 and 2.5 m. The first meets the ground between (0, 0) and (2, 1) at
  // x = 1. The others meet the piece from (2, 1) to (4, 4), at 2 + 0.5 * 2 / 3 = 2.333 and 2 + 1.5
  // * 2 / 3 = 3.
  EXPECT_NEAR(view.LayerFrontX(0), 1.0, 1e-12);
  EXPECT_NEAR(view.LayerFrontX(1), 2.0 + 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(view.LayerFrontX(2), 3.0, 1e-12);
  // The sixth layer is at 0.5 + 5 * 1.0 = 5.5 m, above the highest ground of 4 m, so there is no
  // crossing to start from.
  view.m_numLayersAboveToe = 6;
  EXPECT_NEAR(view.LayerFrontX(5), 0.0, 1e-12);  // above the ground: at the toe
}

TEST_F(DrawingTest, ManualDrawingPensStubsAndInAirMarks) {
  SetGround({{-10, 0}, {0, 0}, {5, 5}, {30, 5}}, 1);
  theApp.m_frameUpperY = 20;
  theApp.m_frameLowerY = -10;
  theApp.m_generalViewZoom = 1;
  for (int count : {4, 5, 15}) {
    theApp.m_numReinfTableRows = count;
    for (int i = 0; i < count; ++i) {
      // The highest of 15 layers is at 3.75 m, under the 5 m of the crest, so none is in the air
      // in these passes.
      theApp.m_reinfTableElevation[i] = 0.25 * (i + 1);
      theApp.m_reinfTableLength[i] = 3.0;
      theApp.m_reinfTableType[i] = 1;
    }
    headless::Expect("CSeeManualComplex", [count](headless::Driver& d) {
      const RecordingSurface rec = d.Paint();
      const int width = count <= 4 ? 3 : (count <= 14 ? 2 : 1);
      // The drawing ends at 74 % of the client height and the legend lies below it. Without this
      // limit the red legend line would be counted with the layers when they are 3 pixels wide
      // too, giving 5 for a count of 4.
      const int drawingBottom = headless::ClientSizeOf(d.Dialog()).cy * 74 / 100;
      EXPECT_EQ(Lines(rec, kRed, width, drawingBottom), count) << count;
      EXPECT_EQ(rec.Texts(CString("Number of layers at or above the Toe = ") + CString::Formatted("%d", count)).size(),
                1u);
      // The legend always uses 3 pixels: one line per type below the drawing.
      EXPECT_EQ(Lines(rec, kRed, 3) - (width == 3 ? count : 0), 1);
      d.Press(IDCANCEL);
    });
    CSeeManualComplex dlg;
    dlg.m_typeDefined[0] = 1;
    dlg.DoModal();
  }
  // A layer above the ground is marked in the air; a zero length is a black stub.
  theApp.m_numReinfTableRows = 2;
  // Above the crest at 5 m. The first row keeps its 0.25 m and its type from the last pass of the
  // loop.
  theApp.m_reinfTableElevation[1] = 6.0;
  theApp.m_reinfTableLength[0] = 0.0;
  headless::Expect("CSeeManualComplex", [](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    auto& dlg = static_cast<CSeeManualComplex&>(d.Dialog());
    EXPECT_EQ(dlg.m_layerInAir[0], 0);
    EXPECT_EQ(dlg.m_layerInAir[1], 1);
    int stubs = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_color == RGB(0, 0, 0) && op->pen.m_width == 3 && op->pts[1].x < op->pts[0].x) ++stubs;
    EXPECT_EQ(stubs, 1);
    // On the face the height is interpolated, 2.5 at x = 2.5. Beyond the first and last ground
    // points the height of that end point holds.
    EXPECT_NEAR(dlg.GroundElevationAt(2.5), 2.5, 1e-12);
    EXPECT_NEAR(dlg.GroundElevationAt(100), 5.0, 1e-12);
    EXPECT_NEAR(dlg.GroundElevationAt(-50), 0.0, 1e-12);
    d.Press(IDCANCEL);
  });
  CSeeManualComplex dlg;
  dlg.m_typeDefined[0] = 1;
  dlg.DoModal();
}

TEST_F(DrawingTest, SimplifiedManualDrawingShowsBelowToeLayersOnlyWhenChosen) {
  theApp.m_numReinfTableRows = 2;
  theApp.m_reinfTableElevation[0] = 1.0;
  theApp.m_reinfTableElevation[1] = 2.0;
  theApp.m_reinfTableLength[0] = 0.0;
  theApp.m_numBelowToeLayers = 2;
  theApp.m_belowToeType[0] = theApp.m_belowToeType[1] = 2;
  for (int enabled : {0, 1}) {
    headless::Expect("CSeeManualSimple", [enabled](headless::Driver& d) {
      const RecordingSurface rec = d.Paint();
      // The layers below the toe are of type 2, drawn green and 1 pixel wide. Type 2 is defined in
      // both passes, so the 0 of the first one also shows that its legend is not counted here.
      EXPECT_EQ(Lines(rec, RGB(0, 255, 0), 1), enabled ? 2 : 0);
      EXPECT_EQ(rec.Texts("Number of layers below the Toe = 2").size(), enabled ? 1u : 0u);
      EXPECT_EQ(rec.Texts("H = 10.00 m.").size(), 1u);
      // The zero-length layer is a red stub here.
      int stubs = 0;
      // The stub shares its colour with the layers in this view, so its direction has to tell it
      // apart.
      for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
        if (op->pen.m_color == kRed && op->pen.m_width == 3 && op->pts[1].x < op->pts[0].x) ++stubs;
      EXPECT_EQ(stubs, 1);
      d.Press(IDCANCEL);
    });
    CSeeManualSimple dlg;
    dlg.m_typeDefined[0] = dlg.m_typeDefined[1] = 1;
    // The count of two layers stays set in both passes; this flag alone decides whether they and
    // their text line appear.
    dlg.m_belowToeEnabled = enabled;
    dlg.DoModal();
  }
}

}  // namespace
