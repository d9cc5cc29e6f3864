#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "App.h"
#include "MainMenuSupport.h"
#include "menu/PoliceGeometry.h"

using namespace main_menu_test;

namespace {

// The box's client area: 470 by 280 dialog units; the drawing is its upper 70 %.
constexpr int kWidth = 705;
constexpr int kHeight = 455;
const double kBottom = kHeight * 0.7;

// The view the box starts from: the red frame 50 m wide and 30 m high, zoom 1, no shift.
struct View {
  double zoom = 1.0, shiftX = 0.0, shiftY = 0.0;
  double Scale() const { return kBottom / 30.0 * zoom; }
  double X0() const { return 0.0 - (-5.0 - shiftX) * Scale(); }
  double Y0() const { return kBottom + (-10.0 + shiftY) * Scale(); }
  int X(double x) const { return static_cast<int>(X0() + x * Scale()); }
  int Y(double y) const { return static_cast<int>(Y0() - y * Scale()); }
};

class PoliceGeometryTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COmvikApp& a = theApp;
    a.m_geometryMode = GEOMETRY_GENERAL;
    a.m_frameUpperY = 20.0;
    a.m_frameLowerY = -10.0;
    a.m_frameLeftX = -5.0;
    a.m_frameRightX = 45.0;
    a.m_generalViewZoom = 1.0;
    a.m_generalViewShiftX = 0.0;
    a.m_generalViewShiftY = 0.0;
    a.m_numSoilLayers = 2;
    a.m_gridPointCount = 4;
    const double x[4] = {-5, 10, 20, 45};
    const double ground[4] = {0, 0, 10, 10};
    const double second[4] = {-10, -5, 11, 5};  // point 3 of layer 2 lies 1 m above the ground
    for (int i = 0; i < 4; ++i) {
      a.m_gridX[i] = x[i];
      a.m_gridY[0][i] = ground[i];
      a.m_gridY[1][i] = second[i];
    }
    a.m_toeGridIndex = 1;
    a.m_soilColour[0] = RGB(200, 180, 120);
    a.m_soilColour[1] = RGB(150, 120, 90);
    a.m_waterOption = WATER_NONE;
    a.m_displayPrecision = PRECISION_MEDIUM;
  }

  // Shows the box for point 3 of layer 2 and runs `script` in it.
  void Show(const std::function<void(headless::Driver&)>& script) {
    headless::Expect("CPoliceGeometry", [&](headless::Driver& d) {
      script(d);
      d.Press(IDOK);
    });
    CPoliceGeometry box;
    box.m_pointNumber = 3;
    box.m_layerNumber = 2;
    box.m_number = "Error No.1301";
    box.m_message = CPoliceGeometry::Error1301Text(3, 2);
    box.DoModal();
  }

  static std::vector<const DrawOp*> LinesOf(const RecordingSurface& rec, COLORREF colour) {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_color == colour) out.push_back(op);
    return out;
  }
};

// With no geometry chosen the box keeps its own caption, not an empty one.
TEST_F(PoliceGeometryTest, KeepsItsOwnCaptionWithNoGeometryChosen) {
  theApp.m_geometryMode = GEOMETRY_NONE;
  Show([](headless::Driver& d) { EXPECT_EQ(d.Caption(), CString("Geometry Mismatch")); });
}

TEST_F(PoliceGeometryTest, DrawsTheSectionAndMarksThePointOnBothBoundaries) {
  RecordingSurface rec;
  Show([&](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Input Data Menu -- General Geometry"));
    EXPECT_EQ(d.Text(1039), CString("Error No.1301"));
    rec = d.Paint();
  });
  const View v;

  const auto fills = rec.OfKind(DrawOp::FILLRECT);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0]->brush.m_color, RGB(166, 202, 240));
  EXPECT_EQ(fills[0]->pts[0], CPoint(0, 0));
  EXPECT_EQ(fills[0]->pts[1], CPoint(kWidth, static_cast<int>(kBottom)));

  // Two soil polygons, the lower layer last; with zoom 1 the frame's lower-left corner
  // (-5, -10), the first point of layer 2, lies on the drawing's bottom-left corner.
  const auto polygons = rec.OfKind(DrawOp::POLYGON);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0]->brush.m_color, RGB(200, 180, 120));
  EXPECT_EQ(polygons[1]->brush.m_color, RGB(150, 120, 90));
  const std::vector<CPoint> lower = polygons[1]->pts;
  ASSERT_EQ(lower.size(), 8u);
  EXPECT_EQ(lower[0], CPoint(0, static_cast<int>(kBottom)));
  EXPECT_EQ(lower[2], CPoint(0, static_cast<int>(kBottom)));
  EXPECT_EQ(lower[4], CPoint(v.X(20), v.Y(11)));
  EXPECT_EQ(lower[6], CPoint(kWidth, v.Y(5)));

  // Ground points numbered from 1, the toe labelled.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rec.Texts(CString::Formatted("%d", i + 1)).size(), 1u) << i;
  const auto toe = rec.Texts("Toe point");
  ASSERT_EQ(toe.size(), 1u);
  EXPECT_EQ(toe[0]->pts[0], CPoint(v.X(10) - 70, v.Y(0) - 50));

  // The point on the upper boundary of layer 2 and the same grid point on layer 1.
  const auto upper = rec.Texts("Point #3, Layer #2");
  ASSERT_EQ(upper.size(), 1u);
  EXPECT_EQ(upper[0]->pts[0], CPoint(static_cast<int>(v.X0() + 20 * v.Scale() + 12), static_cast<int>(v.Y0() - 11 * v.Scale() - 10)));
  const auto below = rec.Texts("Point #3, Layer #1");
  ASSERT_EQ(below.size(), 1u);
  EXPECT_EQ(below[0]->pts[0], CPoint(static_cast<int>(v.X0() + 20 * v.Scale() + 12), v.Y(10)));

  // The boundary of layer 1 is drawn again, in black, as the last lines.
  const auto lines = rec.OfKind(DrawOp::LINE);
  ASSERT_GE(lines.size(), 5u);
  const DrawOp* last = lines.back();
  EXPECT_EQ(last->pen.m_color, RGB(0, 0, 0));
  EXPECT_EQ(last->pts[1], CPoint(v.X(45), v.Y(10)));

  // No water, no loads, no crack: no hatch and no coloured lines.
  for (const DrawOp* p : polygons) EXPECT_EQ(p->brush.m_hatch, -1);
  EXPECT_TRUE(LinesOf(rec, RGB(0, 0, 255)).empty());
  EXPECT_TRUE(LinesOf(rec, RGB(189, 0, 0)).empty());
}

TEST_F(PoliceGeometryTest, SurchargeArrowsScaleToTheLargestLoad) {
  COmvikApp& a = theApp;
  const double loads[3] = {10.0, 20.0, 40.0};
  for (int j = 0; j < 3; ++j) {
    a.m_surchargeLoad[j] = loads[j];
    a.m_surchargeStartX[j] = 20.0 + 5.0 * j;
    a.m_surchargeEndX[j] = 23.0 + 5.0 * j;
    a.m_surchargeInclination[j] = 0.0;
  }
  RecordingSurface rec;
  Show([&](headless::Driver& d) { rec = d.Paint(); });
  const COLORREF colours[3] = {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128)};
  const double lengths[3] = {12.5, 25.0, 50.0};
  for (int j = 0; j < 3; ++j) {
    const auto lines = LinesOf(rec, colours[j]);
    ASSERT_FALSE(lines.empty()) << j;
    // Shaft first, then the two strokes of the head; the head ends on the ground.
    const DrawOp* shaft = lines[0];
    EXPECT_EQ(shaft->pts[0].x, shaft->pts[1].x);
    EXPECT_NEAR(shaft->pts[0].y - shaft->pts[1].y, lengths[j], 1.0) << j;
    EXPECT_EQ(lines[1]->pts[1], shaft->pts[0]);
  }

  // A zone loaded with 0.001 kPa or less draws nothing.
  a.m_surchargeLoad[1] = 0.001;
  Show([&](headless::Driver& d) { rec = d.Paint(); });
  EXPECT_TRUE(LinesOf(rec, RGB(255, 0, 0)).empty());
}

TEST_F(PoliceGeometryTest, PondedWaterIsHatchedAndPiezometricLinesAreNot) {
  COmvikApp& a = theApp;
  a.m_waterOption = WATER_PHREATIC;
  for (int i = 0; i < 4; ++i) a.m_gridPhreaticY[i] = 2.0;
  RecordingSurface rec;
  Show([&](headless::Driver& d) { rec = d.Paint(); });
  const auto polygons = rec.OfKind(DrawOp::POLYGON);
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[0]->brush.m_hatch, HS_DIAGCROSS);
  EXPECT_EQ(rec.OfKind(DrawOp::POLYLINE).size(), 1u);

  a.m_waterOption = WATER_PIEZOMETRIC;
  a.m_numPiezoLines = 2;
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 4; ++i) a.m_piezoLineY[k][i] = 3.0 - k;  // inside the red frame
  Show([&](headless::Driver& d) { rec = d.Paint(); });
  EXPECT_EQ(rec.OfKind(DrawOp::POLYGON).size(), 2u);
  const auto polylines = rec.OfKind(DrawOp::POLYLINE);
  ASSERT_EQ(polylines.size(), 4u);  // each line in its colour, then dotted black
  EXPECT_EQ(polylines[0]->pen.m_color, RGB(0, 0, 255));
  EXPECT_EQ(polylines[1]->pen.m_style, PS_DOT);
  EXPECT_EQ(polylines[2]->pen.m_color, RGB(0, 0, 200));
}

TEST_F(PoliceGeometryTest, ACrackBeyondTheGridRunsAtCrackDepthToTheRightEdge) {
  COmvikApp& a = theApp;
  a.m_hasTensionCrack = 1;
  a.m_crackMinDistance = 40.0;  // x = 50, beyond the last grid point at 45
  a.m_crackDepth = 2.0;
  RecordingSurface rec;
  Show([&](headless::Driver& d) { rec = d.Paint(); });
  const auto crack = LinesOf(rec, RGB(189, 0, 0));
  ASSERT_GE(crack.size(), 3u);
  const View v;
  const int depth = static_cast<int>(v.Y0() - 10 * v.Scale() + 2 * v.Scale());
  EXPECT_EQ(crack[crack.size() - 2]->pts[1], CPoint(v.X(50), depth));
  EXPECT_EQ(crack.back()->pts[1], CPoint(kWidth, depth));
  EXPECT_EQ(crack.back()->pen.m_style, PS_DASH);
}

TEST_F(PoliceGeometryTest, TheReadOutShowsCoordinatesInsideTheDrawingOnly) {
  const View v;
  Show([&](headless::Driver& d) {
    d.MouseMove(v.X(20), v.Y(5));
    EXPECT_EQ(d.Text(1178), CString("X = 20.0 m."));
    EXPECT_EQ(d.Text(1177), CString("Y = 5.0 m."));
    EXPECT_EQ(platform::CurrentCursor(), IDC_CROSS);
    d.MouseMove(0, 100);  // on the border
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(platform::CurrentCursor(), IDC_ARROW);
    d.MouseMove(300, 400);  // below the drawing
    EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
  });

  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_displayPrecision = PRECISION_FINE;
  Show([&](headless::Driver& d) {
    d.MouseMove(v.X(20), v.Y(5));
    const double x = (v.X(20) - v.X0()) / v.Scale() * 3.28084;
    EXPECT_EQ(d.Text(1178), "X = " + CString::Formatted("%.2f", x) + " ft.");
  });
}

TEST_F(PoliceGeometryTest, ViewButtonsChangeOnlyTheBoxsOwnView) {
  RecordingSurface fitted;
  Show([&](headless::Driver& d) {
    d.Press(1180).Press(1014).Press(1016).Press(1017);  // zoom in, move right, move up, fit
    fitted = d.Paint();
  });
  EXPECT_DOUBLE_EQ(theApp.m_generalViewZoom, 1.0);
  EXPECT_DOUBLE_EQ(theApp.m_generalViewShiftX, 0.0);

  View v;
  v.zoom = 0.75;
  const auto texts = fitted.Texts("Point #3, Layer #1");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->pts[0].y, v.Y(10));

  RecordingSurface moved;
  Show([&](headless::Driver& d) {
    d.Press(1014).Press(1015);  // right and down by 5 m
    moved = d.Paint();
  });
  View m;
  m.shiftX = 5.0;
  m.shiftY = 5.0;
  EXPECT_EQ(moved.Texts("Toe point")[0]->pts[0], CPoint(m.X(10) - 70, m.Y(0) - 50));
}

TEST_F(PoliceGeometryTest, GroundInterpolationIsLevelOutsideTheGrid) {
  CPoliceGeometry box;
  headless::Expect("CPoliceGeometry", [&](headless::Driver& d) {
    d.Paint();  // a paint fills the box's working copy of the grid
    d.Press(IDOK);
  });
  box.DoModal();
  EXPECT_DOUBLE_EQ(box.InterpolateGroundElevation(15.0), 5.0);
  EXPECT_DOUBLE_EQ(box.InterpolateGroundElevation(60.0), 10.0);
  EXPECT_DOUBLE_EQ(box.InterpolateGroundElevation(-20.0), 0.0);
}

}  // namespace
