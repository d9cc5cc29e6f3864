// What the direct-sliding figures draw (recording DC) and how the mouse reads and picks in them:
// trial points, the fan of wedge lines and its ends on the ground, the exclusion zone, the
// reinforcement pens, the gridlines, the general view's shift, the read-out and the pick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "DirectslideTestSupport.h"
#include "search/DirectslideCommon.h"
#include "search/DirectslideComplexDomain.h"
#include "search/DirectslideSimpleDomain.h"

namespace {

using namespace directslide_test;

class DirectslidePictureTest : public domain_test::FreshProject {
 protected:
  // One runner for both dialogs. The name registered must be that of the class created below; any
  // resource number other than 708 is taken for the general dialog.
  template <class Dialog>
  void Run(headless::Script script) {
    headless::Expect(Dialog::IDD == 708 ? "CDirectslideSimpleDomain" : "CDirectslideComplexDomain",
                     std::move(script));
    Dialog dlg;
    dlg.DoModal();
  }
};

bool Red(const DrawOp& op) { return op.pen.m_color == RGB(255, 0, 0); }

int Count(const RecordingSurface& rec, const std::function<bool(const DrawOp&)>& which) {
  int n = 0;
  for (const DrawOp& op : rec.ops) n += which(op) ? 1 : 0;
  return n;
}

// The crossing of the lines through (a, b) and (c, d).
std::pair<double, double> Crossing(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                                   double dy) {
  // Each line is written as a x + b y = c and the pair is solved by determinants. The lines must
  // not be parallel, as det would then be 0. It gives expected points without using the search
  // code.
  const double a1 = by - ay, b1 = ax - bx, c1 = a1 * ax + b1 * ay;
  const double a2 = dy - cy, b2 = cx - dx, c2 = a2 * cx + b2 * cy;
  const double det = a1 * b2 - a2 * b1;
  return {(c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det};
}

// A range with N segments has N + 1 trial points: its ends are drawn as circles and the N - 1
// points between them as ticks. With N = 0 the ends coincide and a single circle is left.
TEST_F(DirectslidePictureTest, NPlusOneTrialMarksPerRange) {
  SimplifiedThreeLayers(theApp);
  theApp.m_dsTrialSegments[0] = 0;
  theApp.m_dsTrialSegments[1] = 1;
  theApp.m_dsTrialSegments[2] = 5;
  theApp.m_dsTrialSegments[100] = 3;
  Run<CDirectslideSimpleDomain>([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const int circles = Count(rec, [](const DrawOp& op) {
      return op.kind == DrawOp::ELLIPSE && Red(op) && op.brush.m_color == RGB(255, 255, 255);
    });
    const int ticks = Count(rec, [](const DrawOp& op) {
      return op.kind == DrawOp::LINE && Red(op) && op.pts[0].x == op.pts[1].x && op.pts[1].y - op.pts[0].y == 4;
    });
    // In the order of N = 0, 1, 5 and 3: circles 1, 2, 2, 2 and ticks 0, 0, 4, 2.
    EXPECT_EQ(circles, 1 + 2 + 2 + 2);
    EXPECT_EQ(ticks, 0 + 0 + 4 + 2);
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslidePictureTest, FanHas36LinesPerPointAndSkipsTheOneThroughTheZone) {
  SimplifiedThreeLayers(theApp);
  // No layers and N = 0 leave a single trial point, the foundation's at x 1, so all the lines
  // counted belong to one fan.
  theApp.m_numReinfLayers = 0;
  theApp.m_dsTrialSegments[100] = 0;
  theApp.m_dsTrialX1[100] = 1.0;
  auto foundationLines = [](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    return Count(rec, [](const DrawOp& op) {
      // Pixel rows grow downwards, so a line that climbs to the right ends at a smaller y.
      return op.kind == DrawOp::LINE && op.pen.m_color == RGB(0, 0, 0) && op.pts[1].y < op.pts[0].y &&
             op.pts[1].x > op.pts[0].x;
    });
  };
  int without = 0, with = 0;
  Run<CDirectslideSimpleDomain>([&](headless::Driver& d) {
    d.Press(1150);
    without = foundationLines(d);
    // A small triangle on the 70 degree line 1 m from the point, narrower than a degree there.
    const double c = std::cos(70.0 * DEGREES_TO_RADIANS), s = std::sin(70.0 * DEGREES_TO_RADIANS);
    // The project is changed while the dialog is open; the next paint reads the zone from it, so
    // the same window gives both counts.
    theApp.m_exclusionZone2PUsed = EXCLUSION_ZONE_YES;
    theApp.m_exclusionZone2PPointCount = 3;
    // The triangle is 0.01 wide at a distance of 1 from the trial point, about 0.57 degrees seen
    // from there, so it can stop the 70 degree line without touching its neighbours.
    const double px[3] = {1.0 + c - 0.005, 1.0 + c + 0.005, 1.0 + c};
    const double py[3] = {s, s, s + 0.005};
    for (int k = 0; k < 10; ++k) {
      theApp.m_exclusionZone2PX[k] = px[k < 3 ? k : 0];
      theApp.m_exclusionZone2PY[k] = py[k < 3 ? k : 0];
    }
    with = foundationLines(d);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(without, 36);
  EXPECT_EQ(with, 35);
}

// The expected ends are crossings worked out separately from the search code, with the piece of
// ground given by two of its points.
TEST_F(DirectslidePictureTest, WedgeLinesEndWhereTheyMeetTheGround) {
  SimplifiedThreeLayers(theApp);
  // The simplified ground is a 70 degree face 6 m high, a level crest of 4 m, a 10 degree
  // backslope over 10 m and a level top. The crest thus begins at 6 / tan 70 = 2.184.
  const double hs = 6.0, t70 = std::tan(70.0 * DEGREES_TO_RADIANS), hf = hs / t70;
  const double tb = std::tan(10.0 * DEGREES_TO_RADIANS);
  struct Case {
    const char* what;
    double y0, xFront, x0, angle;
    double ax, ay, bx, by;  // the piece of ground the line ends on
  };
  const double front = 0.5 / t70;
  // For the crest row, a line at 70 degrees from x 3 reaches 6 m after 2.184 m, at x 5.184, which
  // is on the crest between 2.184 and 6.184.
  const Case cases[] = {
      {"face", 0.5, front, front - 2.0, 60.0, 0.0, 0.0, hf, hs},
      {"crest", 0.0, 0.0, 3.0, 70.0, hf, hs, hf + 4.0, hs},
      {"backslope", 0.0, 0.0, 5.0, 45.0, hf + 4.0, hs, hf + 14.0, hs + 10.0 * tb},
      {"upper level", 0.0, 0.0, 12.0, 35.0, hf + 14.0, hs + 10.0 * tb, hf + 40.0, hs + 10.0 * tb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double r = std::tan(c.angle * DEGREES_TO_RADIANS);
    // The second point of the wedge line lies 1 to the right and tan(angle) up.
    const auto [x, y] = Crossing(c.x0, c.y0, c.x0 + 1.0, c.y0 + r, c.ax, c.ay, c.bx, c.by);
    const WedgeGroundPoint p = FindWedgeGroundPointSimple(theApp, c.y0, c.xFront, c.x0, c.angle);
    EXPECT_TRUE(p.found);
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
  }

  // General: from the toe frame of the general slope, the face from (0, 0) to (10, 10).
  theApp.ResetProjectData();
  GeneralThreeLayers(theApp);
  const double r = std::tan(70.0 * DEGREES_TO_RADIANS);
  const auto [x, y] = Crossing(2.0, 1.0, 3.0, 1.0 + r, 0.0, 0.0, 10.0, 10.0);
  const WedgeGroundPoint p = FindWedgeGroundPointGeneral(theApp, 1.0, 2.0, 70.0);
  EXPECT_TRUE(p.found);
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  // A start above the ground has no end on it.
  EXPECT_FALSE(FindWedgeGroundPointGeneral(theApp, 1.0, -5.0, 50.0).found);
}

// The pairs sit on the limits of the pen width: up to 4 layers 3 pixels, 5 to 14 layers 2 pixels,
// from 15 layers 1 pixel.
TEST_F(DirectslidePictureTest, ReinforcementPenFollowsTheNumberOfLayers) {
  for (const auto& [layers, width] : {std::pair{4, 3}, std::pair{5, 2}, std::pair{14, 2}, std::pair{15, 1}}) {
    SCOPED_TRACE(layers);
    theApp.ResetProjectData();
    GeneralThreeLayers(theApp);
    // A colour of its own, shared by all layers through type 0, lets the reinforcement lines be
    // found among the recorded ones.
    theApp.m_reinforcementColour[0] = RGB(10, 20, 30);
    theApp.m_numReinfLayers = layers;
    for (int i = 0; i < layers; ++i) {
      theApp.m_reinfElevation[i] = 0.5 + 0.5 * i;
      // On the one-to-one face the front's x equals its elevation. The fifteenth layer lies at
      // 7.5, still below the crest at 10.
      theApp.m_reinfFrontX[i] = theApp.m_reinfElevation[i];
      theApp.m_reinfLength[i] = 3.0;
      theApp.m_reinfTypeIndex[i] = 0;
    }
    // width comes from a structured binding, which a lambda cannot capture by name in C++17; the
    // initialiser makes a copy for it.
    Run<CDirectslideComplexDomain>([width = width](headless::Driver& d) {
      const RecordingSurface rec = d.Paint();
      const int n = Count(rec, [](const DrawOp& op) { return op.kind == DrawOp::LINE && op.pen.m_color == RGB(10, 20, 30); });
      const int right = Count(rec, [width](const DrawOp& op) {
        return op.kind == DrawOp::LINE && op.pen.m_color == RGB(10, 20, 30) && op.pen.m_width == width;
      });
      // Without this check the next one would also pass if no reinforcement were drawn at all.
      EXPECT_GT(n, 0);
      EXPECT_EQ(right, n);
      d.Press(IDCANCEL);
    });
  }
}

TEST_F(DirectslidePictureTest, GridlinesKeepTheirSpacingAndAGeneralMoveActsTwice) {
  GeneralThreeLayers(theApp);
  Run<CDirectslideComplexDomain>([](headless::Driver& d) {
    const CSize size = headless::ClientSizeOf(d.Dialog());
    d.Press(1086);
    const RecordingSurface rec = d.Paint();
    const int vertical = Count(rec, [](const DrawOp& op) {
      return op.kind == DrawOp::LINE && op.pen.m_color == RGB(170, 170, 170) && op.pts[0].x == op.pts[1].x;
    });
    // The figure runs from 0.3 to 0.985 of the window's width with a line every 15 pixels, so the
    // count follows the window size and the fraction is dropped.
    EXPECT_EQ(vertical, static_cast<int>((0.985 - 0.3) * size.cx / 15));
    // The toe marker before and after MOVE_R.
    auto toeX = [&d]() {
      // The toe marker is the black disc 6 pixels wide. Each call paints afresh, so the position
      // is that of the current view; -1 means no marker was found.
      const RecordingSurface r = d.Paint();
      for (const DrawOp& op : r.ops)
        if (op.kind == DrawOp::ELLIPSE && op.brush.m_color == RGB(0, 0, 0) && op.pts[1].x - op.pts[0].x == 6)
          return (op.pts[0].x + op.pts[1].x) / 2.0;
      return -1.0;
    };
    const double before = toeX();
    d.Press(1014);
    // Pixels per metre at a zoom of 0.75. The move shifts the picture by 5 m at this scale and by
    // 5 more pixels, hence 5 (s + 1), with one pixel allowed for rounding.
    const double s = 0.75 * 0.77 * size.cy / 30.0;
    EXPECT_NEAR(toeX() - before, 5.0 * (s + 1.0), 1.0);
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslidePictureTest, ReadOutAndPick) {
  GeneralThreeLayers(theApp);
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_displayPrecision = PRECISION_COARSE;
  // 20 pixels per metre, the origin of absolute X on the pixel column 248.
  const CSize size = headless::ClientSizeOf(CDirectslideComplexDomain());
  // The general scale is zoom x 0.77 x height / 30 pixels per metre; solving for the zoom gives
  // round numbers whatever the window size.
  theApp.m_generalViewZoom = 20.0 * 30.0 / (0.77 * size.cy);
  // m_frameLeftX is the abscissa at the figure's left edge, on column 0.3 of the width. This
  // choice puts x = 0 on column 248.
  theApp.m_frameLeftX = (0.3 * size.cx - 248.0) / 20.0;
  Run<CDirectslideComplexDomain>([size](headless::Driver& d) {
    d.Paint();
    // 200 pixels right of the origin are 10 m, shown with one decimal as 32.8 ft.
    d.MouseMove(248 + 200, 200);
    EXPECT_EQ(d.Text(1178), CString("X = 32.8 ft."));
    // The left border itself already counts as outside the figure.
    d.MouseMove(static_cast<int>(0.3 * size.cx), 200);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
    d.Press(IDCANCEL);
  });

  theApp.m_unitSystem = UNITS_SI;
  // The origin is moved by 0.02 of a pixel so that column 495 gives 12.349. With 248 it would be
  // 12.35, a tie when rounding to one decimal.
  theApp.m_frameLeftX = (0.3 * size.cx - 248.02) / 20.0;
  Run<CDirectslideComplexDomain>([](headless::Driver& d) {
    d.Paint();
    d.Press(kPickX1);
    d.Click(495, 200);  // (495 - 248.02) / 20 = 12.349
    EXPECT_EQ(d.Text(kX1), CString("12.3"));
    // A view button disarms the pick.
    d.Press(kPickX2);
    d.Press(1180);
    // Read after the view button, so the comparison covers nothing but the click that follows.
    const CString x2 = d.Text(kX2);
    d.Click(495, 200);
    EXPECT_EQ(d.Text(kX2), x2);
    d.Press(IDCANCEL);
  });

  theApp.m_frameLeftX = (0.3 * size.cx - 248.0) / 20.0;
  Run<CDirectslideComplexDomain>([](headless::Driver& d) {
    d.Paint();
    d.Press(kPickX1);
    // The pick is not limited to the frame as the read-out is. (3 - 248) / 20 = -12.25 is rounded
    // away from zero to -12.3.
    d.Click(3, 200);  // -12.25, outside the frame: taken all the same
    EXPECT_EQ(d.Text(kX1), CString("-12.3"));
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslidePictureTest, SimplifiedReadOutInFeetWithTwoDecimals) {
  SimplifiedThreeLayers(theApp);
  theApp.m_unitSystem = UNITS_ENGLISH;
  // 20 pixels per metre, the toe on the pixel (405, 277).
  const CSize size = headless::ClientSizeOf(CDirectslideSimpleDomain());
  // The simplified scale is the view scale x 0.25 x height of the window / slope height, here 6 m.
  // The two shifts below move the toe from its usual place at 0.49 and 0.5 of the window to the
  // chosen pixel.
  theApp.m_simpleViewScale = 20.0 * 6.0 / (0.25 * size.cy);
  theApp.m_simpleViewShiftX = 405.0 - 0.49 * size.cx;
  theApp.m_simpleViewShiftY = 277.0 - 0.5 * size.cy;
  Run<CDirectslideSimpleDomain>([](headless::Driver& d) {
    d.Paint();
    // 200 pixels to the right are 10 m, or 32.81 ft; row 257 is 20 pixels above the toe, so 1 m,
    // or 3.28 ft.
    d.MouseMove(405 + 200, 257);
    EXPECT_EQ(d.Text(1178), CString("X = 32.81 ft."));
    EXPECT_EQ(d.Text(1177), CString("Y = 3.28 ft."));
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslidePictureTest, WithoutScaleOnlyGridlinesAndNoReadOut) {
  SimplifiedThreeLayers(theApp);
  // The scale divides by the slope height, so with 0 there is none, and no pixel can be turned
  // into a coordinate.
  theApp.m_slopeHeight = 0.0;
  Run<CDirectslideSimpleDomain>([](headless::Driver& d) {
    d.Press(1086);
    const RecordingSurface rec = d.Paint();
    // Counts operations of all kinds whose pen is not the gridlines' grey; none may be left.
    EXPECT_EQ(Count(rec, [](const DrawOp& op) { return op.pen.m_color != RGB(170, 170, 170); }), 0);
    d.MouseMove(500, 200);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslidePictureTest, NoticeAfterAGeometryChangeComesAfterTheFirstPaint) {
  SimplifiedThreeLayers(theApp);
  // The notice needs both this flag and the info box set to be shown.
  theApp.m_geometryChangedForSliding = 1;
  theApp.m_infoBoxDisplay[INFO_BOX_SLIDING_DEFAULT_DOMAIN] = "SHOW";
  Run<CDirectslideSimpleDomain>([](headless::Driver& d) {
    // Registered once the dialog is already open, so it is the paint that has to use it up and not
    // the opening.
    headless::ExpectPress("CShowNoShow_DS_Default", IDOK);
    d.Paint();
    EXPECT_EQ(headless::PendingScripts(), 0u);
    d.Paint();  // once only
    d.Press(IDCANCEL);
  });
  // Showing the notice clears the flag in the project, and this stays so although the dialog was
  // cancelled.
  EXPECT_EQ(theApp.m_geometryChangedForSliding, 0);
}

}  // namespace
