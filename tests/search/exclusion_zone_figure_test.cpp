// The figure of the exclusion-zone dialogs in the recording DC (the zone polygon, the strip pens
// of each dialog, the critical circle of the last rotational run, the reinforcement of the
// general geometry) and the mouse over it: the read-out and the placing of points after POINT_A.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/LinesThroughText.h"
#include "ExclusionZoneTestSupport.h"

namespace {

using namespace zone_test;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class ZoneFigureTest : public ZoneTest {
 protected:
  // A simplified slope 6 m high shown at 100 pixels per metre with the toe at pixel (413, 302):
  // s = 504 / 6 x 0.25 x zoom, toe at (0.5 x 825 + shift X, 0.6 x 504 + shift Y).
  void SimplifiedAt100PixelsPerMetre() {
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 6.0;
    theApp.m_simpleViewScale = 100.0 / 21.0;
    theApp.m_simpleViewShiftX = 0.5;
    theApp.m_simpleViewShiftY = -0.4;
  }
  static int X(double x) { return static_cast<int>(413.0 + 100.0 * x); }
  static int Y(double y) { return static_cast<int>(302.0 - 100.0 * y); }

  // The general slope (toe at (10, 2), red frame from -10 to 20 and from x = 0) at zoom 1:
  // s = 0.78 x 504 / 30 = 13.104 pixels per metre, x = 0 at pixel 0.3 x 825 = 247.5 and y = 0 at
  // 0.78 x 504 - 10 s = 262.08.
  void GeneralAtZoomOne() {
    domain_test::GeneralSlope(theApp);
    theApp.m_generalViewZoom = 1.0;
    theApp.m_generalViewShiftX = theApp.m_generalViewShiftY = 0.0;
  }
  static int GX(double x) { return static_cast<int>(247.5 + 13.104 * x); }
  static int GY(double y) { return static_cast<int>(262.08 - 13.104 * y); }
};

std::vector<const DrawOp*> ZonePolygons(const RecordingSurface& rec) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
    if (op->brush.m_hatch == HS_DIAGCROSS && op->brush.m_color == RGB(0, 0, 0)) out.push_back(op);
  return out;
}

// Lines drawn with a pen of this width, their colours in order.
std::vector<COLORREF> LineColours(const RecordingSurface& rec, int width) {
  std::vector<COLORREF> out;
  for (const DrawOp& op : rec.ops)
    if (op.kind == DrawOp::LINE && op.pen.m_width == width) out.push_back(op.pen.m_color);
  return out;
}

TEST_F(ZoneFigureTest, TheHatchedZoneOfTenSlotsOnlyWithYes) {
  SimplifiedAt100PixelsPerMetre();
  SetZone(GlobalExclusionZone(theApp), 1, {{1, 1}, {2, 1}, {2, 2}});
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const auto zones = ZonePolygons(rec);
    ASSERT_EQ(zones.size(), 1u);
    const DrawOp& z = *zones[0];
    ASSERT_EQ(z.pts.size(), 10u);
    EXPECT_EQ(z.pen.m_color, RGB(0, 0, 0));
    EXPECT_EQ(z.bkMode, TRANSPARENT);
    EXPECT_EQ(z.pts[0], CPoint(X(1), Y(1)));
    EXPECT_EQ(z.pts[1], CPoint(X(2), Y(1)));
    EXPECT_EQ(z.pts[2], CPoint(X(2), Y(2)));
    for (int k = 3; k < 10; ++k) EXPECT_EQ(z.pts[k], z.pts[0]) << k;
    // The working copy is drawn: an edited table shows at once, whatever the switch was.
    d.Press(kNo);
    EXPECT_TRUE(ZonePolygons(d.Paint()).empty());
    d.Press(kYes);
    ASSERT_TRUE(Table(d).UserEditCell(1, 4, "1.5"));
    ASSERT_TRUE(Table(d).UserEditCell(2, 4, "3"));
    const RecordingSurface after = d.Paint();
    const auto edited = ZonePolygons(after);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0]->pts[3], CPoint(X(1.5), Y(3)));
    d.Press(IDCANCEL);
  });

  // In the general geometry the table holds drawing coordinates: the zone stored from the toe
  // (10, 2) is drawn there; English units draw the same figure.
  GeneralAtZoomOne();
  theApp.m_unitSystem = UNITS_ENGLISH;
  SetZone(ThreePartExclusionZone(theApp), 1, {{2, 1}, {6, 1}, {4, 5}});
  Run<CExclusionZone3P>([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const auto zones = ZonePolygons(rec);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_NEAR(zones[0]->pts[0].x, GX(12), 1);
    EXPECT_NEAR(zones[0]->pts[0].y, GY(3), 1);
    EXPECT_NEAR(zones[0]->pts[2].x, GX(14), 1);
    EXPECT_NEAR(zones[0]->pts[2].y, GY(7), 1);
    EXPECT_EQ(zones[0]->pts[9], zones[0]->pts[0]);
    // The height from the toe to the next grid column, 10 m.
    EXPECT_EQ(rec.Texts(" 32.81 ft.").size(), 1u);
    d.Press(IDCANCEL);
  });
}

TEST_F(ZoneFigureTest, StripLoadsInThePensOfEachDialog) {
  SimplifiedAt100PixelsPerMetre();
  theApp.m_simpleViewScale = 25.0 / 21.0;  // 25 pixels per metre: the loads on the crest in the picture
  theApp.m_useStripLoads = 1;
  for (int k = 0; k < 3; ++k) {
    theApp.m_stripForce[k] = 10.0;
    theApp.m_stripWidth[k] = 0.5;
    theApp.m_stripDistance[k] = 1.0 + k;
  }
  const std::vector<COLORREF> own = {RGB(0, 0, 189), RGB(0, 0, 189), RGB(19, 142, 217), RGB(19, 142, 217),
                                     RGB(163, 73, 164), RGB(163, 73, 164)};
  const std::vector<COLORREF> blue(6, kBlue);
  auto strips = [](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(rec.Texts("Strip load").size(), 1u);
    // The arrowheads are blue in every dialog.
    int heads = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYLINE))
      if (op->pts.size() == 3 && op->pen.m_color == kBlue && op->pts[1].y - op->pts[0].y == 13) ++heads;
    EXPECT_EQ(heads, 3);
    std::vector<COLORREF> lines = LineColours(rec, 3);
    d.Press(IDCANCEL);
    return lines;
  };
  std::vector<COLORREF> global, twoPart, threePart;
  Run<CExclusionZoneGlobal>([&](headless::Driver& d) { global = strips(d); });
  Run<CExclusionZone2P>([&](headless::Driver& d) { twoPart = strips(d); });
  Run<CExclusionZone3P>([&](headless::Driver& d) { threePart = strips(d); });
  EXPECT_EQ(global, own);
  EXPECT_EQ(twoPart, blue);
  EXPECT_EQ(threePart, own);

  // The general figure draws them alike in the three dialogs.
  GeneralAtZoomOne();
  theApp.m_useStripLoads = 1;
  Run<CExclusionZone2P>([&](headless::Driver& d) { twoPart = strips(d); });
  EXPECT_EQ(twoPart, own);
}

TEST_F(ZoneFigureTest, TheCriticalCircleOfTheLastRotationalRun) {
  SimplifiedAt100PixelsPerMetre();
  for (double& q : theApp.m_surchargeLoad) q = 0.0;  // Q2's arrows are red as well
  auto redDots = [](const RecordingSurface& rec) {
    std::vector<const DrawOp*> out;
    for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE))
      if (op->pen.m_color == kRed && op->pts[1].x - op->pts[0].x == 4) out.push_back(op);
    return out;
  };
  auto redLines = [](const RecordingSurface& rec) {
    int n = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) n += op->pen.m_color == kRed && op->pen.m_width == 1;
    return n;
  };
  auto nothingOfTheCircle = [&](const RecordingSurface& rec) {
    EXPECT_TRUE(redDots(rec).empty());
    EXPECT_EQ(redLines(rec), 0);
    EXPECT_TRUE(rec.OfKind(DrawOp::ARC).empty());
  };
  // No run yet: no circle and no dot.
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  Run<CExclusionZone2P>([&](headless::Driver& d) {
    nothingOfTheCircle(d.Paint());
    d.Press(IDCANCEL);
  });

  // A circle about (1, 8) of radius 8.06 from the toe region (-1, 0.2) up to (8, 4.1), seen at 25
  // pixels per metre so that all of it lies in the picture: the red polyline of 101 segments from
  // end to end, the white arc on its box, the dot at the centre.
  theApp.m_simpleViewScale = 25.0 / 21.0;
  auto X25 = [](double x) { return static_cast<int>(413.0 + 25.0 * x); };
  auto Y25 = [](double y) { return static_cast<int>(302.0 - 25.0 * y); };
  COmvikApp& a = theApp;
  a.m_rotCritXc = 1.0;
  a.m_rotCritYc = 8.0;
  a.m_rotCritRadius = std::hypot(2.0, 7.8);
  a.m_rotCritXDown = -1.0;
  a.m_rotCritYDown = 0.2;
  a.m_rotCritXUp = 1.0 + std::sqrt(a.m_rotCritRadius * a.m_rotCritRadius - 3.9 * 3.9);
  a.m_rotCritYUp = 4.1;
  a.m_rotCritFs = 1.35;
  a.m_rotationalAnalysisDone = 1;
  Run<CExclusionZone2P>([&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();  // the dots point into it
    const auto dots = redDots(rec);
    ASSERT_EQ(dots.size(), 1u);
    // Filled like the foundation soil beside the legend.
    EXPECT_EQ(dots[0]->brush.m_color, RGB(theApp.GetColorComponent(1, theApp.m_soilColour[2]),
                                          theApp.GetColorComponent(2, theApp.m_soilColour[2]),
                                          theApp.GetColorComponent(3, theApp.m_soilColour[2])));
    d.Press(IDCANCEL);
  });
  a.m_reinforcementChoice = REINF_NONE;
  Run<CExclusionZoneGlobal>([&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(redLines(rec), 101);
    const auto arcs = rec.OfKind(DrawOp::ARC);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->pen.m_color, RGB(255, 255, 255));
    const double r = a.m_rotCritRadius;
    EXPECT_EQ(arcs[0]->pts[0].x, static_cast<int>(413.0 + 25.0 * (1.0 - r)));
    EXPECT_EQ(arcs[0]->pts[2], CPoint(X25(-1.0), Y25(0.2)));  // from the lower end
    const auto dots = redDots(rec);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0]->pts[0], CPoint(X25(1) - 2, Y25(8) - 2));
    EXPECT_EQ(dots[0]->brush.m_color, RGB(251, 222, 179));  // no legend without reinforcement
    EXPECT_TRUE(rec.Texts("Reinforced soil").empty());
    d.Press(IDCANCEL);
  });

  // Results cleared by a change of the input, or a run that found no circle: nothing is drawn.
  a.m_rotationalAnalysisDone = 0;
  Run<CExclusionZoneGlobal>([&](headless::Driver& d) {
    nothingOfTheCircle(d.Paint());
    d.Press(IDCANCEL);
  });
  a.m_rotationalAnalysisDone = 1;
  a.m_rotCritFs = FS_NO_RESULT;
  Run<CExclusionZone3P>([&](headless::Driver& d) {
    nothingOfTheCircle(d.Paint());
    d.Press(IDCANCEL);
  });
}

TEST_F(ZoneFigureTest, GeneralReinforcementReadsNoEntryBeyondTheLayout) {
  GeneralAtZoomOne();
  COmvikApp& a = theApp;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinforcementColour[0] = RGB(1, 2, 3);
  a.m_numReinfLayers = 100;
  for (int i = 0; i < 100; ++i) {
    a.m_reinfElevation[i] = 0.1 * i;
    a.m_reinfFrontX[i] = 0.0;
    a.m_reinfLength[i] = 3.0;
    a.m_reinfTypeIndex[i] = 0;
  }
  a.m_hasLayersBelowToe = 1;
  a.m_numBelowToeLayers = 10;
  for (int j = 0; j < 10; ++j) {
    a.m_belowToeDepth[j] = -1.0 - j;
    a.m_belowToeFrontX[j] = 10.0;
    a.m_belowToeLength[j] = 4.0;
    a.m_belowToeType[j] = 1;
  }
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    std::vector<const DrawOp*> layers;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_color == RGB(1, 2, 3)) layers.push_back(op);
    // The 100 entries of the layout, then the 10 layers below the toe from their own table.
    ASSERT_EQ(layers.size(), 110u);
    EXPECT_EQ(layers[0]->pts[0], CPoint(GX(10), GY(2)));
    EXPECT_EQ(layers[0]->pts[1], CPoint(GX(13), GY(2)));
    EXPECT_EQ(layers[100]->pts[0], CPoint(GX(10), GY(2) + 13));  // 1 m below the toe
    EXPECT_EQ(layers[100]->pts[1], CPoint(GX(14), GY(2) + 13));
    d.Press(IDCANCEL);
  });
}

TEST_F(ZoneFigureTest, ReadoutInsideTheFigureAreaOnly) {
  GeneralAtZoomOne();
  struct Case {
    int units, precision;
    CPoint at;
    const char *x, *y;
  };
  const Case cases[] = {
      // The figure area runs from pixel 247 to 825 across and 0 to 393 down, edges excluded.
      {UNITS_SI, PRECISION_FINE, {247, 200}, "X = N/A", "Y = N/A"},
      {UNITS_SI, PRECISION_FINE, {400, 393}, "X = N/A", "Y = N/A"},
      {UNITS_SI, PRECISION_FINE, {400, 0}, "X = N/A", "Y = N/A"},
      // (248 - 247.5) / 13.104 = 0.038 m and (262.08 - 200) / 13.104 = 4.737 m.
      {UNITS_SI, PRECISION_FINE, {248, 200}, "X = 0.04 m.", "Y = 4.74 m."},
      {UNITS_SI, PRECISION_COARSE, {248, 200}, "X = 0.0 m.", "Y = 4.7 m."},
      {UNITS_SI, PRECISION_MEDIUM, {248, 200}, "X = 0.0 m.", "Y = 4.7 m."},
      {UNITS_ENGLISH, PRECISION_FINE, {248, 200}, "X = 0.13 ft.", "Y = 15.54 ft."},
  };
  for (const Case& c : cases) {
    theApp.m_unitSystem = c.units;
    theApp.m_displayPrecision = c.precision;
    Run<CExclusionZone2P>([&](headless::Driver& d) {
      d.MouseMove(c.at.x, c.at.y);
      EXPECT_EQ(d.Text(kReadoutX), CString(c.x)) << c.at.x << "," << c.at.y;
      EXPECT_EQ(d.Text(kReadoutY), CString(c.y)) << c.at.x << "," << c.at.y;
      d.Press(IDCANCEL);
    });
  }
}

TEST_F(ZoneFigureTest, PointAPlacesOnePointWhereTheMouseIsReleased) {
  // Simplified geometry, coarse SI precision: 3.26 m and 1.74 m are rounded to steps of 0.5.
  SimplifiedAt100PixelsPerMetre();
  theApp.m_displayPrecision = PRECISION_COARSE;
  SetZone(GlobalExclusionZone(theApp), 1, {{0, 0}, {1, 0}});
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    d.Click(X(3.26), Y(1.74));  // not armed: nothing placed
    EXPECT_EQ(d.Text(kCount), CString("2"));
    d.Press(kPointA);
    d.Click(X(3.26), Y(1.74));
    EXPECT_EQ(d.Text(kCount), CString("3"));
    EXPECT_EQ(Rows(d, 4), (std::vector<std::string>{"0.00 0.00", "1.00 0.00", "3.50 1.50", " "}));
    EXPECT_EQ(d.FocusId(), kTable);
    d.Click(X(5), Y(1));  // one point per POINT_A
    EXPECT_EQ(d.Text(kCount), CString("3"));
    d.Press(IDOK);
  });
  EXPECT_DOUBLE_EQ(GlobalExclusionZone(theApp).x[2], 3.5);
  EXPECT_DOUBLE_EQ(GlobalExclusionZone(theApp).y[2], 1.5);

  // General geometry: the value under the mouse, unrounded, shown with two decimals.
  GeneralAtZoomOne();
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    d.Press(kPointA);
    d.Click(600, 200);
    EXPECT_EQ(Rows(d, 4)[3], "26.90 4.74");
    EXPECT_NEAR(Zone(d).m_pointX[3], (600 - 247.5) / 13.104, 1e-9);
    EXPECT_NEAR(Zone(d).m_pointY[3], (262.08 - 200) / 13.104, 1e-9);
    d.Press(IDOK);
  });
  EXPECT_NEAR(GlobalExclusionZone(theApp).x[3], (600 - 247.5) / 13.104 - 10.0, 1e-9);
}

TEST_F(ZoneFigureTest, PointAWithTenPointsDoesNotArm) {
  SimplifiedAt100PixelsPerMetre();
  SetZone(GlobalExclusionZone(theApp), 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 1}});
  Run<CExclusionZoneGlobal>([](headless::Driver& d) {
    d.Press(kPointA);
    d.Click(X(2), Y(3));
    EXPECT_EQ(d.Text(kCount), CString("10"));
    d.Press(kPointA);
    EXPECT_EQ(Zone(d).m_addingPoint, 0);
    EXPECT_EQ(d.FocusId(), kTable);
    d.Click(X(4), Y(3));
    EXPECT_EQ(d.Text(kCount), CString("10"));
    // Armed with nine, the table filled to ten before the click: the click places nothing.
    Table(d).UserClickCell(GRID_ROW_NUMBER_COL, 10);
    d.Press(kPointA);
    ASSERT_TRUE(Table(d).UserEditCell(1, 10, "9"));
    d.Click(X(4), Y(3));
    EXPECT_EQ(d.Text(kCount), CString("10"));
    EXPECT_EQ(Rows(d)[9], "9 ");
    d.Press(IDCANCEL);
  });
}

TEST_F(ZoneFigureTest, WithoutAScaleNothingIsDrawnReadOrPlaced) {
  // A simplified slope of no height, and a red frame of no height.
  for (bool general : {false, true}) {
    SCOPED_TRACE(general ? "general" : "simplified");
    theApp.ResetProjectData();
    if (general) {
      GeneralAtZoomOne();
      theApp.m_frameUpperY = theApp.m_frameLowerY;
    } else {
      theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
      theApp.m_slopeHeight = 0.0;
    }
    SetZone(GlobalExclusionZone(theApp), 1, {{1, 1}});
    Run<CExclusionZoneGlobal>([](headless::Driver& d) {
      const RecordingSurface rec = d.Paint();
      for (const DrawOp& op : rec.ops) EXPECT_NE(op.kind, DrawOp::POLYGON) << op.Describe();
      EXPECT_TRUE(rec.OfKind(DrawOp::TEXT).empty());
      d.MouseMove(500, 200);
      EXPECT_EQ(d.Text(kReadoutX), CString("X = N/A"));
      d.Press(kPointA);
      d.Click(500, 200);
      EXPECT_EQ(d.Text(kCount), CString("1"));
      EXPECT_EQ(Zone(d).m_addingPoint, 0);
      d.Press(IDCANCEL);
    });
  }
}

// The height label of the general figure stands whole inside the picture and clear of its
// dimension line, also where the toe lies too near the picture's left edge for the label to stand
// left of the line.
TEST_F(ZoneFigureTest, TheHeightLabelStandsInsideThePicture) {
  for (const double shiftX : {0.0, -5.0}) {
    SCOPED_TRACE(shiftX);
    GeneralAtZoomOne();
    theApp.m_generalViewShiftX = shiftX;
    Run<CExclusionZoneGlobal>([&](headless::Driver& d) {
      const RecordingSurface rec = d.Paint();
      // The dimension's lower extension runs from 40 to 130 pixels left of the toe.
      int extensionLeft = 0;
      int found = 0;
      for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
        if (op->pts[0].y == op->pts[1].y && op->pts[0].x - op->pts[1].x == 90) {
          extensionLeft = op->pts[1].x;
          ++found;
        }
      ASSERT_GE(found, 1);
      EXPECT_EQ(extensionLeft < 247, shiftX != 0.0);  // the case that cut the label
      const DrawOp* label = nullptr;
      for (const DrawOp* op : rec.OfKind(DrawOp::TEXT)) {
        const std::string t = op->text.Utf8();
        if (t.size() > 3 && t[0] == ' ' && t.compare(t.size() - 3, 3, " m.") == 0) label = op;
      }
      ASSERT_NE(label, nullptr);
      EXPECT_GT(label->bounds.left, 247);
      EXPECT_EQ(label->Visible(), label->bounds) << label->Describe();
      EXPECT_EQ(picture_test::LinesThroughText(rec, label->text), std::vector<std::string>{});
      d.Press(IDCANCEL);
    });
  }
}

}  // namespace
