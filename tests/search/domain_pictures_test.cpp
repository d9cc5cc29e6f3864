// The pictures of the search-domain dialogs in the recording DC: the start and exit points, the
// markers of the ranges and of the clusters, the sample circles, the legend and the exclusion
// zone; the read-out under the mouse, the pick of a range end by a click and the view buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "App.h"
#include "DomainTestSupport.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"

namespace {

constexpr double kDeg = 0.017453292519444445;
constexpr COLORREF kStartFill = RGB(189, 0, 0);
constexpr COLORREF kExitFill = RGB(0, 0, 255);

// Dots of one fill colour, in drawing order.
std::vector<const DrawOp*> Dots(const RecordingSurface& rec, COLORREF fill) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE))
    if (op->brush.m_hatch < 0 && op->brush.m_color == fill && op->pts[1].x - op->pts[0].x == 4) out.push_back(op);
  return out;
}

std::vector<const DrawOp*> Arcs(const RecordingSurface& rec, COLORREF pen) {
  std::vector<const DrawOp*> out;
  for (const DrawOp* op : rec.OfKind(DrawOp::ARC))
    if (op->pen.m_color == pen) out.push_back(op);
  return out;
}

// The simplified picture as the dialog lays it out on its 825 x 553 client area: 0.25 x zoom of
// the client height per slope height, the toe at 45 % of the width and half the height.
struct SimpleMapping {
  double s, x0, y0;
  explicit SimpleMapping(double zoom = 0.82645, double h = 6.0)
      : s(0.25 * zoom * 553.0 / h), x0(0.45 * 825.0), y0(0.5 * 553.0) {}
  int X(double x) const { return static_cast<int>(x0 + x * s); }
  int Y(double y) const { return static_cast<int>(y0 - y * s); }
};

class SimplePictureTest : public domain_test::FreshProject {
 protected:
  INT_PTR Run(headless::Script script, const std::function<void()>& inner = {}) {
    headless::Expect("CGlobalSimpleDomain", std::move(script));
    if (inner) inner();
    CGlobalSimpleDomain dlg;
    const INT_PTR r = dlg.DoModal();
    viewScale = dlg.m_viewScale;
    viewShiftX = dlg.m_viewShiftX;
    return r;
  }
  double viewScale = 0, viewShiftX = 0;
};

TEST_F(SimplePictureTest, StartAndExitPointsOfTheRangesWithTheirMarkers) {
  const SimpleMapping m;
  Run([&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const auto starts = Dots(rec, kStartFill);
    const auto exits = Dots(rec, kExitFill);
    ASSERT_EQ(starts.size(), 11u);
    ASSERT_EQ(exits.size(), 11u);
    // X1 = 7 lies on the crest (6 m), X2 = 15 on the upper level.
    EXPECT_EQ(starts.front()->pts[0],
              CPoint(static_cast<int>(m.x0 + 7 * m.s - 2), static_cast<int>(m.y0 - 6 * m.s - 2)));
    EXPECT_EQ(exits.front()->pts[0], CPoint(static_cast<int>(m.x0 - m.s - 2), static_cast<int>(m.y0 - 2)));
    const auto x1 = rec.Texts("X1");
    ASSERT_EQ(x1.size(), 1u);
    EXPECT_EQ(x1[0]->textColor, RGB(102, 0, 204));
    // Beside the point, above the arrow's tail.
    EXPECT_LE(x1[0]->bounds.right, static_cast<int>(m.x0 + 7 * m.s - 4) + 1);
    EXPECT_EQ(x1[0]->pts[0].y, static_cast<int>(m.y0 - 6 * m.s - 18));
    // X4 = -0.001 stands on the toe, where the Y axis rises: its label lies right of the axis.
    EXPECT_GE(rec.Texts("X4")[0]->pts[0].x, static_cast<int>(m.x0 + 2));
    for (const char* label : {"X2", "X3", "X4"}) EXPECT_EQ(rec.Texts(label).size(), 1u) << label;
    EXPECT_EQ(rec.Texts("X3")[0]->textColor, RGB(155, 0, 0));
    d.Press(IDCANCEL);
  });

  theApp.m_numStartPoints = 1;
  theApp.m_numExitPoints = 1;
  theApp.m_circleExitMode = EXIT_RANGE_Y;
  Run([&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    ASSERT_EQ(Dots(rec, kStartFill).size(), 1u);
    ASSERT_EQ(Dots(rec, kExitFill).size(), 1u);
    // One point each, at X1 and X3; the Y markers stand on the ground points of X3 and X4.
    EXPECT_EQ(Dots(rec, kStartFill)[0]->pts[0].x, static_cast<int>(m.x0 + 7 * m.s - 2));
    EXPECT_EQ(rec.Texts("Y3").size(), 1u);
    EXPECT_EQ(rec.Texts("Y4").size(), 1u);
    EXPECT_TRUE(rec.Texts("X3").empty());
    d.Press(IDCANCEL);
  });
}

TEST_F(SimplePictureTest, ClusterPointsReplaceTheExitRange) {
  theApp.m_circleExitMode = EXIT_OTHER_POINTS;
  theApp.m_exitClusterUsed[1] = 1;  // Y5 1 to Y6 3 on the face, three points
  theApp.m_exitClusterLimit[6] = 1.0;
  theApp.m_exitClusterLimit[7] = 3.0;
  theApp.m_exitClusterSize[1] = 3;
  theApp.m_exitClusterLimit[0] = -3.0;  // X3 -3 to X4 -1, two points
  theApp.m_exitClusterLimit[1] = -1.0;
  theApp.m_exitClusterPointCount = 5;
  const SimpleMapping m;
  Run([&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const auto exits = Dots(rec, kExitFill);
    ASSERT_EQ(exits.size(), 5u);
    const double wantX[5] = {-3, -1, 1, 2, 3}, wantY[5] = {0, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(exits[i]->pts[0].x, m.X(wantX[i]) - 2, 1) << i;
      EXPECT_NEAR(exits[i]->pts[0].y, m.Y(wantY[i]) - 2, 1) << i;
    }
    ASSERT_EQ(rec.Texts("Start").size(), 1u);
    ASSERT_EQ(rec.Texts("End").size(), 1u);
    // "End" marks the last point (x 3), on the right of it, above its arrow's tail.
    EXPECT_NEAR(rec.Texts("End")[0]->pts[0].x, m.X(3.0) + 4, 1);
    EXPECT_TRUE(rec.Texts("X3").empty());
    d.Press(IDCANCEL);
  });
}

TEST_F(SimplePictureTest, SampleCirclesOfEveryPair) {
  theApp.m_numStartPoints = 1;
  theApp.m_numExitPoints = 1;
  // Start (7, 6), exit (-1, 0): the chord rises at atan(6 / 8) = 36.87 degrees, so the circles run
  // from 45 degrees down to -35; each has a positive radius. The exit lies in front of the toe.
  const int fan = 45 - (-36);
  Run([&](headless::Driver& d) {
    EXPECT_TRUE(Arcs(d.Paint(), RGB(0, 0, 0)).empty());
    d.Press(1147);
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(Arcs(rec, RGB(0, 0, 0)).size(), static_cast<size_t>(fan));
    EXPECT_TRUE(Arcs(rec, RGB(255, 0, 0)).empty());
    // The legend gives way to the circles.
    EXPECT_TRUE(rec.Texts("Reinforced soil").empty());
    d.Press(IDCANCEL);
  });

  // An exit point behind the toe draws red circles.
  theApp.m_circleExitFrom = theApp.m_circleExitTo = 0.5;
  Run([&](headless::Driver& d) {
    d.Press(1147);
    const RecordingSurface rec = d.Paint();
    EXPECT_FALSE(Arcs(rec, RGB(255, 0, 0)).empty());
    EXPECT_TRUE(Arcs(rec, RGB(0, 0, 0)).empty());
    d.Press(IDCANCEL);
  });

  // Ten by ten pairs: a 2-degree step.
  theApp.ResetProjectData();
  theApp.m_numStartPoints = 10;
  theApp.m_numExitPoints = 10;
  theApp.m_circleStartFrom = theApp.m_circleStartTo = 7.0;
  theApp.m_circleExitFrom = theApp.m_circleExitTo = -1.0;
  Run([&](headless::Driver& d) {
    d.Press(1147);
    // Angles 45, 43, ..., -35: 41 for each of the 100 pairs.
    EXPECT_EQ(Arcs(d.Paint(), RGB(0, 0, 0)).size(), 100u * 41u);
    d.Press(IDCANCEL);
  });
}

TEST_F(SimplePictureTest, ExclusionZoneIsHatchedAndCutsCircles) {
  theApp.m_numStartPoints = 1;
  theApp.m_numExitPoints = 1;
  theApp.m_exclusionZoneGlobalUsed = 1;
  theApp.m_exclusionZoneGlobalPointCount = 3;
  const double zx[3] = {2.0, 4.0, 4.0}, zy[3] = {-1.0, -1.0, -3.0};
  for (int i = 0; i < 10; ++i) {
    theApp.m_exclusionZoneGlobalX[i] = zx[i < 3 ? i : 0];
    theApp.m_exclusionZoneGlobalY[i] = zy[i < 3 ? i : 0];
  }
  Run([&](headless::Driver& d) {
    d.Press(1147);
    const RecordingSurface rec = d.Paint();
    int hatched = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
      if (op->brush.m_hatch == HS_DIAGCROSS && op->brush.m_color == RGB(0, 0, 0) && op->pts.size() == 10) ++hatched;
    EXPECT_EQ(hatched, 1);
    const size_t drawn = Arcs(rec, RGB(0, 0, 0)).size();
    EXPECT_GT(drawn, 0u);
    EXPECT_LT(drawn, 81u);
    d.Press(IDCANCEL);
  });
}

TEST_F(SimplePictureTest, LegendOfTheSoilsOnlyWithReinforcement) {
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  Run([](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    for (const char* t : {"Reinforced soil", "Retained soil", "Foundation soil"}) EXPECT_EQ(rec.Texts(t).size(), 1u);
    d.Press(IDCANCEL);
  });
  theApp.m_reinforcementChoice = REINF_NONE;
  Run([](headless::Driver& d) {
    EXPECT_TRUE(d.Paint().Texts("Reinforced soil").empty());
    d.Press(IDCANCEL);
  });
}

TEST_F(SimplePictureTest, ReadoutInsideTheFixedArea) {
  const SimpleMapping m;
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {{215, 100, false}, {216, 100, true}, {809, 100, true}, {810, 100, false},
                        {300, 14, false},  {300, 15, true},  {300, 409, true}, {300, 410, false}};
  Run([&](headless::Driver& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.x * 1000 + c.y);
      d.MouseMove(c.x, c.y);
      if (c.inside) {
        EXPECT_EQ(d.Text(1178), CString::Formatted("X = %.2f m.", (c.x - m.x0) / m.s));
        EXPECT_EQ(d.Text(1177), CString::Formatted("Y = %.2f m.", (m.y0 - c.y) / m.s));
        EXPECT_EQ(platform::CurrentCursor(), IDC_CROSS);
      } else {
        EXPECT_EQ(d.Text(1178), CString("X = N/A"));
        EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
        EXPECT_EQ(platform::CurrentCursor(), IDC_ARROW);
      }
    }
    d.Press(IDCANCEL);
  });
}

TEST_F(SimplePictureTest, AClickPicksTheArmedRangeEndRoundedToTheDisplayStep) {
  const SimpleMapping m;
  const int px = 571, py = 300;
  const double x = (px - m.x0) / m.s;  // 10.49 m
  Run([&](headless::Driver& d) {
    d.Press(1192);  // arm X1
    d.Click(px, py);
    const double picked = std::round(x * 10.0) / 10.0;
    EXPECT_EQ(d.Text(1188), CString::Formatted("%.1f", picked));
    // One decimal in metres is the medium display step of the project.
    EXPECT_DOUBLE_EQ(picked, theApp.RoundToDisplayPrecision(x));
    EXPECT_EQ(d.FocusId(), 1194);
    // The pick is used once: the next click changes nothing.
    d.Click(px + 40, py);
    EXPECT_EQ(d.Text(1188), CString::Formatted("%.1f", picked));
    d.Press(IDOK);
  });
  EXPECT_DOUBLE_EQ(theApp.m_circleStartFrom, std::round(x * 10.0) / 10.0);
  // Beyond the backslope: the elevation of the upper level.
  EXPECT_NEAR(theApp.m_circleStartFromElevation, 6.0 + 2.0 * std::tan(30.0 * kDeg), 1e-9);

  // In feet, and by elevation: Y3 picked, X3 found on the ground (on the face, x = y).
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_circleExitMode = EXIT_RANGE_Y;
  const int qy = m.Y(2.0) + 3;
  const double y = (m.y0 - qy) / m.s * LENGTH_FACTOR_ENGLISH;
  Run([&](headless::Driver& d) {
    d.Press(1190);  // arm Y3
    d.Click(400, qy);
    EXPECT_EQ(d.Text(1186), CString::Formatted("%.1f", std::round(y * 10.0) / 10.0));
    d.Press(IDCANCEL);
  });
}

TEST_F(SimplePictureTest, ViewButtonsZoomMoveAndFit) {
  Run([](headless::Driver& d) {
    d.Mouse(CDialog::MOUSE_LDOWN, 500, 100, MK_LBUTTON);
    d.Mouse(CDialog::MOUSE_LUP, 500, 168);
    d.Press(1180);  // a drag 68 pixels high: five times larger
    d.Press(IDCANCEL);
  });
  EXPECT_NEAR(viewScale, 0.82645 * 5.0, 1e-12);
  Run([](headless::Driver& d) {
    d.Click(500, 100);
    d.Press(1180);  // a plain click: 1.1
    d.Press(1014);  // move right by 10 pixels
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_simpleViewScale, 0.82645 * 1.1, 1e-12);
  EXPECT_DOUBLE_EQ(theApp.m_simpleViewShiftX, 10.0);
  Run([](headless::Driver& d) {
    d.Press(1017);
    d.Press(IDCANCEL);
  });
  EXPECT_DOUBLE_EQ(viewScale, 0.82645);
  EXPECT_DOUBLE_EQ(viewShiftX, 0.0);
}

TEST_F(SimplePictureTest, FitAllLowersTheZoomToShowBothRanges) {
  theApp.m_simpleViewScale = 6.0;
  Run([](headless::Driver& d) {
    d.Paint();
    d.Press(1129);
    d.Press(IDCANCEL);
  });
  // Bounds: (0.45 - 0.27) W / (10 - k X3) and (0.981 - 0.45) W / (10 + k X2), k = 0.25 H / 6.
  const double k = 0.25 * 553.0 / 6.0;
  const double e = (0.45 - 0.27) * 825.0 / (10.0 + k * 1.0);
  const double f = (0.981 - 0.45) * 825.0 / (10.0 + k * 15.0);
  EXPECT_NEAR(viewScale, std::min(e, f), 1e-9);
}

// --- General geometry ------------------------------------------------------------------------

// The general picture on the 825 x 553 client area: frame 0.276..0.985 x 0.03..0.743, red frame
// from y -10 to 20 at x 0, zoom 0.75.
struct GeneralMapping {
  double s, x0, y0;
  GeneralMapping(double right = 0.985, double bottom = 0.743) {
    (void)right;
    const double b = bottom * 553.0;
    s = b / 30.0 * 0.75;
    x0 = 0.276 * 825.0;
    y0 = b - 10.0 * s;
  }
  double X(double x) const { return x0 + x * s; }
  double Y(double y) const { return y0 - y * s; }
};

class GeneralPictureTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    domain_test::GeneralSlope(theApp);
  }
};

TEST_F(GeneralPictureTest, PointsClustersAndCirclesOnTheGeneralGround) {
  const GeneralMapping m;
  theApp.m_numStartPoints = 3;  // X1 17, X2 25: 17, 21, 25 on the ground
  headless::Expect("CGlobalComplexDomain", [&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const auto starts = Dots(rec, kStartFill);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0]->pts[0], CPoint(static_cast<int>(m.X(17) - 2), static_cast<int>(m.Y(9) - 2)));
    EXPECT_EQ(starts[2]->pts[0], CPoint(static_cast<int>(m.X(25) - 2), static_cast<int>(m.Y(12) - 2)));
    EXPECT_EQ(Dots(rec, kExitFill).size(), 11u);
    // The toe marker.
    bool toe = false;
    for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE))
      toe = toe || (op->pts[0] == CPoint(static_cast<int>(m.X(10) - 3), static_cast<int>(m.Y(2) - 3)));
    EXPECT_TRUE(toe);
    d.Press(1147);
    EXPECT_FALSE(Arcs(d.Paint(), RGB(0, 0, 0)).empty());  // exits in front of the toe
    d.Press(IDCANCEL);
  });
  CGlobalComplexDomain dlg;
  dlg.DoModal();

  // Exit clusters: X3 5 to X4 9 in front of the toe, three points on the level ground.
  theApp.m_circleExitMode = EXIT_OTHER_POINTS;
  theApp.m_exitClusterLimit[0] = 5.0;
  theApp.m_exitClusterLimit[1] = 9.0;
  theApp.m_exitClusterSize[0] = 3;
  theApp.m_exitClusterPointCount = 3;
  headless::Expect("CGlobalComplexDomain", [&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const auto exits = Dots(rec, kExitFill);
    ASSERT_EQ(exits.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(exits[i]->pts[0].x, m.X(5.0 + 2.0 * i) - 2, 1) << i;
    EXPECT_NEAR(exits[0]->pts[0].y, m.Y(2.0) - 2, 1);
    EXPECT_EQ(rec.Texts("Start").size(), 1u);
    EXPECT_EQ(rec.Texts("End").size(), 1u);
    d.Press(IDCANCEL);
  });
  CGlobalComplexDomain again;
  again.DoModal();
}

TEST_F(GeneralPictureTest, ReadoutAndPickInAbsoluteCoordinates) {
  const GeneralMapping m;
  const int edge = static_cast<int>(0.276 * 825.0);
  headless::Expect("CGlobalComplexDomain", [&](headless::Driver& d) {
    d.MouseMove(edge, 200);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    d.MouseMove(edge + 1, 200);
    EXPECT_EQ(d.Text(1178), CString::Formatted("X = %.2f m.", (edge + 1 - m.x0) / m.s));
    EXPECT_EQ(d.Text(1177), CString::Formatted("Y = %.2f m.", (m.y0 - 200) / m.s));
    d.Press(1193);  // arm X2
    const int px = static_cast<int>(m.X(27.33));
    d.Click(px, 200);
    EXPECT_EQ(d.Text(1189), CString::Formatted("%.1f", std::round((px - m.x0) / m.s * 10.0) / 10.0));
    d.Press(IDOK);
  });
  CGlobalComplexDomain dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_NEAR(theApp.m_circleStartTo, 27.3 - 10.0, 1e-9);
}

TEST_F(GeneralPictureTest, TopDownRangeDrawsTheTypedNumberOfStartPointsOnly) {
  headless::Expect("CGlobalComplexDomUpDown", [&](headless::Driver& d) {
    d.Type(1219, "3");
    d.Focus(1050);
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(Dots(rec, kStartFill).size(), 3u);
    EXPECT_TRUE(Dots(rec, kExitFill).empty());
    EXPECT_TRUE(rec.OfKind(DrawOp::ARC).empty());
    EXPECT_EQ(rec.Texts("X1").size(), 1u);
    d.Press(IDCANCEL);
  });
  CGlobalComplexDomUpDown dlg;
  dlg.DoModal();
}

}  // namespace
