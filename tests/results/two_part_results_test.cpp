// The two-part results dialog over a store the tests fill: its initialisation against sums worked
// here, its picture in the recording DC (safety map, Fs distribution, stress arrows, scale bar),
// the drawing controls and read-out, and the menu commands, re-runs and changes between runs.
#include <gtest/gtest.h>

#include <cmath>

#include "App.h"
#include "SafetyMapImageSupport.h"
#include "TwoPartResultsSupport.h"
#include "results/TwoPartResultReader.h"

namespace {

using namespace ds_test;

// The simplified transform of the dialog for its client size.
struct View {
  explicit View(const CSize& c)
      : w(c.cx), h(c.cy), s(c.cy / 10.0 * 0.25 * 0.82645), tx(0.45 * c.cx), ty(0.6 * c.cy) {}
  int Px(double x) const { return static_cast<int>(tx + s * x); }
  int Py(double y) const { return static_cast<int>(ty - s * y); }
  double w, h, s, tx, ty;
};

int CountOps(const RecordingSurface& rec, DrawOp::Kind kind, COLORREF pen, int width, size_t points = 0) {
  int n = 0;
  for (const DrawOp& op : rec.ops)
    if (op.kind == kind && op.pen.m_color == pen && op.pen.m_width == width && (points == 0 || op.pts.size() == points))
      ++n;
  return n;
}

TEST_F(TwoPartResults, InitialisationTakesTheStoreAsTheTestFilledIt) {
  COmvikApp& a = theApp;
  const TwoPartResultReader reader(a);
  // Stress scale: 250 kPa counts 0 on a layer, counts on the foundation; boundaries 1, 30 and 45
  // never count.
  a.m_dsSliceNormalStress[0][5] = 250.0;
  a.m_dsSliceNormalStress[1][6] = 150.0;
  a.m_dsSliceNormalStress[100][1] = 500.0;
  a.m_dsSliceNormalStress[100][30] = 400.0;
  a.m_dsSliceNormalStress[100][45] = 300.0;
  EXPECT_DOUBLE_EQ(reader.MaxEffectiveStress(3), 150.0);
  a.m_dsSliceNormalStress[100][8] = 250.0;
  EXPECT_DOUBLE_EQ(reader.MaxEffectiveStress(3), 250.0);
  for (auto& row : a.m_dsSliceNormalStress) std::fill(std::begin(row), std::end(row), 0.0);
  EXPECT_DOUBLE_EQ(reader.MaxEffectiveStress(3), 1.0);

  // Safety-map settings that cannot serve: a maximum of 100 becomes 5 x the smallest trial Fs.
  a.m_dsWedgeFs[3] = 1.2;
  a.m_safetyMapMaxFs = 100;
  a.m_safetyMapIncrement = 100;
  OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
    EXPECT_NEAR(a.m_safetyMapMaxFs, 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.m_safetyMapIncrement, 0.1);
    EXPECT_DOUBLE_EQ(dlg.m_trialFsMin, 1.2);
    EXPECT_DOUBLE_EQ(dlg.m_trialFsTop, 4.0);  // 3.5 truncated, plus 1
    // The run's minimum 1.5 stands on layer 2 and on the foundation: the last match wins.
    EXPECT_EQ(dlg.m_minFsLayer, 100);
    EXPECT_EQ(dlg.m_minFsPos, 3);
    EXPECT_EQ(dlg.m_minFsPosition[1], 2);
    EXPECT_EQ(dlg.m_minFsPosition[0], -1);
    EXPECT_EQ(d.Text(1304), CString("Fs minimum found in this run = 1.50"));
    EXPECT_EQ(d.Text(1058), CString("(Max. 3 layers)"));
    EXPECT_FALSE(d.Enabled(1301));
    EXPECT_FALSE(d.Visible(1163));  // no seismicity
    EXPECT_EQ(d.Caption(), CString("Results of Translational Analysis (Direct Sliding)"));
  });
}

TEST_F(TwoPartResults, NoReinforcementCountsNoLayerButTheLabelKeepsTheCount) {
  theApp.m_reinforcementChoice = REINF_NONE;
  theApp.m_hasLayersBelowToe = 1;
  theApp.m_numBelowToeLayers = 2;
  OpenResults([](headless::Driver& d, CResultsDS_2Part& dlg) {
    EXPECT_EQ(dlg.m_layerCount, 0);
    EXPECT_EQ(d.Text(1058), CString("(Max. 3 layers)"));
    d.Press(1003);  // "+" has no layer to go to
    EXPECT_EQ(dlg.m_selectedLayer, -1);
  });
}

// The wedge at toe elevation: x(k) = 30 - k, so the footing runs from x(30) = 0 to x(15) = 15.
// Element k holds the stress of slice k - 1, between x(k) and x(k - 1): f at its middle.
void ToeWedgeStress(COmvikApp& a, double (*stress)(double x)) {
  for (int k = 0; k < 50; ++k) {
    a.m_toeWedgeSliceX[k] = 30.0 - k;
    a.m_toeWedgeNormalStress[k] = stress(30.5 - k);
    a.m_toeWedgeWaterPressure[k] = 0.0;
  }
}

TEST_F(TwoPartResults, BearingLoadAndEccentricityOfUniformAndTriangularStress) {
  COmvikApp& a = theApp;
  const TwoPartResultReader reader(a);
  // Each of the intervals x(k)..x(k-1), k = 16..29, carries the mean of the stresses of its slice
  // and the next one to the right, so the loads cover x = 0.5 .. 14.5 of the distribution, and the
  // moments take each load at its interval's middle.
  // Uniform 20 kPa: P = 20 x 14 = 280, centroid at the middle of x = 1 .. 15, 8 m, half a metre
  // right of the footing's centre line at 7.5 m.
  ToeWedgeStress(a, [](double) { return 20.0; });
  BearingLoad b = reader.ToeWedgeBearingLoad();
  EXPECT_NEAR(b.load, 280.0, 1e-9);
  EXPECT_TRUE(b.hasEccentricity);
  EXPECT_NEAR(b.eccentricity, 0.5, 1e-9);
  // Triangular 2x kPa: P = x^2 from 0.5 to 14.5 = 210; the triangle's centroid
  // 2/3 (14.5^3 - 0.5^3) / 210 lies within half a slice of the moments taken at the slices.
  ToeWedgeStress(a, [](double x) { return 2.0 * x; });
  b = reader.ToeWedgeBearingLoad();
  EXPECT_NEAR(b.load, 210.0, 1e-9);
  EXPECT_NEAR(b.eccentricity, (2.0 / 3.0) * (std::pow(14.5, 3) - std::pow(0.5, 3)) / 210.0 - 7.5, 0.5);
  EXPECT_GT(b.eccentricity, 0.5);  // heavier towards x(15): to the right of the uniform case
  // No load, no centre: the eccentricity reads N/A.
  ToeWedgeStress(a, [](double) { return 0.0; });
  EXPECT_FALSE(reader.ToeWedgeBearingLoad().hasEccentricity);
  OpenResults([](headless::Driver& d, CResultsDS_2Part&) {
    EXPECT_FALSE(d.Visible(1120));
    d.Press(1094);
    EXPECT_TRUE(d.Visible(1120));
    EXPECT_NE(d.Text(1120).Find("\ne = N/A"), -1);
    EXPECT_EQ(d.Text(1094), CString("Hide:  Implied bearing load and eccentricity"));
    EXPECT_TRUE(d.Visible(1122));
    d.Press(1122);
    EXPECT_EQ(d.Text(1122), CString("Hide 2-part wedges at toe elevation and respective normal stress distribution"));
    // Switching the bearing load off and on again shows the toe wedges off.
    d.Press(1094);
    EXPECT_FALSE(d.Visible(1122));
    d.Press(1094);
    EXPECT_EQ(d.Text(1122), CString("Show 2-part wedges at toe elevation and respective normal stress distribution"));
  });
}

// ---------------------------------------------------------------------------------------------
// The picture

TEST_F(TwoPartResults, SafetyMapClassesAndEveryPaintShowsTheMapAgain) {
  COmvikApp& a = theApp;
  // Own increments: 1.5 and 2.5 in their ranges, 3.5 equal to a bound, 1.8 in a range switched off.
  const double bounds[11] = {1.0, 1.6, 2.0, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
  std::copy(bounds, bounds + 11, a.m_safetyMapBound);
  for (int k = 0; k < 10; ++k) a.m_safetyMapClassOn[k] = k == 1 ? 0 : 1;
  a.m_safetyMapMode = 2;
  OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
    dlg.m_showSafetyMap = 1;
    for (int paint = 0; paint < 2; ++paint) {
      const RecordingSurface rec = d.Paint();
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 0, 0), 3, 3), 1) << paint;      // 1.5
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 212, 0), 3, 3), 1) << paint;    // 2.5
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 170, 0), 3, 3), 0) << paint;    // off
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 255, 0), 3, 3), 0) << paint;    // 3.5
      // The critical wedge of the run, on the foundation.
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(0, 0, 0), 3, 3), 2) << paint;  // and the axes
    }
    // Range mode 0: class 0 (blue) takes the trials above the top of the range.
    a.m_safetyMapMode = 0;
    dlg.m_trialFsMin = 1.5;
    dlg.m_safetyMapTop = 3.0;
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(0, 0, 255), 3, 3), 1);
    bool title = false;
    for (const DrawOp& op : rec.ops)
      if (op.kind == DrawOp::TEXT && op.text == CString("Color Code: Safety Factors")) title = op.pts[0] == CPoint(50, 127);
    EXPECT_TRUE(title);
  });
  for (int k = 0; k < 4; ++k) EXPECT_LT(a.m_dsWedgeFsMap[k], FS_NOT_FEASIBLE);  // the working copy is untouched
}

// Where the surface takes an image the map is one image of what the class pens cover, kept
// between paints and drawn again when a stored trial changes its class.
TEST_F(TwoPartResults, WhereTheSurfaceTakesAnImageTheMapIsOneImageOfWhatTheClassPensCover) {
  using namespace safety_map_image;
  COmvikApp& a = theApp;
  a.m_safetyMapMode = 0;
  OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
    dlg.m_showSafetyMap = 1;
    dlg.m_trialFsMin = 1.0;
    dlg.m_safetyMapTop = 3.0;
    const RecordingSurface pens = d.Paint();
    ASSERT_GE(ClassStrokes(pens).size(), 3u);
    const CSize size = pens.DeviceSize();
    const ImageTakingSurface taking = PaintTaking(d, size);
    ASSERT_EQ(taking.images.size(), 1u);
    EXPECT_EQ(taking.at[0], CPoint(0, 0));
    const IndexedImage& image = taking.images[0];
    ASSERT_EQ(image.width, size.cx);
    ASSERT_EQ(image.height, size.cy);
    EXPECT_EQ(image.index, pen_coverage::Picture(size.cx, size.cy, ClassStrokes(pens)));
    EXPECT_TRUE(ClassStrokes(taking).empty());
    EXPECT_EQ(OtherOps(taking), OtherOps(pens));

    const ImageTakingSurface again = PaintTaking(d, size);
    ASSERT_EQ(again.images.size(), 1u);
    EXPECT_EQ(again.images[0].index, image.index);
    a.m_dsWedgeFsMap[0] = 2.9;
    const RecordingSurface changedPens = d.Paint();
    const ImageTakingSurface changed = PaintTaking(d, size);
    ASSERT_EQ(changed.images.size(), 1u);
    EXPECT_NE(changed.images[0].index, image.index);
    EXPECT_EQ(changed.images[0].index, pen_coverage::Picture(size.cx, size.cy, ClassStrokes(changedPens)));
  });
}

TEST_F(TwoPartResults, FsDistributionOfFiftySegmentsAndItsCappedTop) {
  COmvikApp& a = theApp;
  a.m_dsTrialSegments[0] = 50;
  for (int j = 0; j <= 50; ++j) a.m_dsLayerFsAlong[0][j] = 2.0 + 0.01 * j;
  a.m_dsLayerFsAlong[0][10] = FS_NO_RESULT;  // no feasible wedge at position 10
  a.m_dsLayerFsAlong[0][20] = 3.6;           // above the chart's 3.0
  a.m_dsLayerFsAlong[2][4] = 4.2;
  OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
    EXPECT_DOUBLE_EQ(dlg.m_maxFsAlong, 4.2);
    d.Press(1003);  // layer 1
    d.Dialog().RouteCommand(32775);
    const View v(headless::ClientSizeOf(d.Dialog()));
    const RecordingSurface rec = d.Paint();
    EXPECT_DOUBLE_EQ(dlg.m_maxFsAlong, 3.0);
    const double x1 = v.tx + v.s * a.m_dsTrialX1[0], x2 = v.tx + v.s * a.m_dsTrialX2[0];
    const int bottom = static_cast<int>(0.15 * v.h + 30 + dlg.FsChartDrop(v.w, v.h));
    const int top = static_cast<int>(0.01 * v.h + 30 + dlg.FsChartDrop(v.w, v.h));
    std::vector<int> lefts;
    int black = 0;
    for (const DrawOp& op : rec.ops) {
      if (op.kind != DrawOp::FILLRECT || op.pts[1].y != bottom || op.pts[1].x - op.pts[0].x > 5) continue;
      if (op.brush.m_color == RGB(0, 0, 0)) ++black;
      lefts.push_back(op.pts[0].x);
      EXPECT_GE(op.pts[0].y, top) << "a bar rises above the chart";
    }
    ASSERT_EQ(lefts.size(), 50u);  // positions 0 .. 49
    EXPECT_EQ(black, 1);
    for (int j = 0; j < 50; ++j) EXPECT_EQ(lefts[j], static_cast<int>(x1 + j * (x2 - x1) / 49 - 2)) << j;
    // The red line is broken at the infeasible position: two runs.
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 0, 0), 1), 2);
  });
}

TEST_F(TwoPartResults, StressArrowsHaveHeadsAboveTenKilopascals) {
  COmvikApp& a = theApp;
  a.m_dsSliceNormalStress[0][1] = 10.0;  // slice 0: exactly 10 kPa
  OpenResults([](headless::Driver& d, CResultsDS_2Part&) {
    d.Press(1003);
    d.Dialog().RouteCommand(32787);
    const RecordingSurface rec = d.Paint();
    // 30 arrows, 29 of them with heads.
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 0, 0), 1, 3), 29);
  });
}

TEST_F(TwoPartResults, SwitchedOffFoundationViewDrawsNoPerSurfaceElement) {
  OpenResults([](headless::Driver& d, CResultsDS_2Part& dlg) {
    d.Dialog().RouteCommand(32793);  // slices, stresses and thrust line
    d.Press(1285);
    EXPECT_EQ(dlg.m_selectedLayer, 100);
    RecordingSurface rec = d.Paint();
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(0, 0, 0), 3, 3), 2);  // the foundation's wedge, the axes
    EXPECT_GT(CountOps(rec, DrawOp::POLYLINE, RGB(132, 49, 4), 1), 0);
    d.Press(1285);
    EXPECT_EQ(dlg.m_selectedLayer, -10);
    rec = d.Paint();
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(0, 0, 0), 3, 3), 1);
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(132, 49, 4), 1), 0);
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 0, 0), 1, 3), 0);
    EXPECT_FALSE(dlg.QueryMenuCommand(32775).m_enabled);
    EXPECT_FALSE(dlg.QueryMenuCommand(32778).m_enabled);
  });
}

// A general slope: the ground rises by `rise` over the grid segment after the toe.
void GeneralSlope(COmvikApp& a, double rise, double frameHeight) {
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 1;
  const double x[4] = {0.0, 10.0, 20.0, 40.0};
  const double y[4] = {0.0, 0.0, rise, rise};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? x[i] : 40.0 + 1000.0 + i;
    a.m_gridY[0][i] = i < 4 ? y[i] : rise;
  }
  a.m_frameLeftX = -5.0;
  a.m_frameLowerY = -5.0;
  a.m_frameUpperY = -5.0 + frameHeight;
  a.m_generalViewZoom = 0.75;
  a.m_generalViewShiftX = a.m_generalViewShiftY = 0.0;
}

TEST_F(TwoPartResults, ScaleBarLengthFollowsTheRiseAfterTheToe) {
  struct Case {
    double rise;
    int ticks;
    int lastLabel;
  } cases[] = {{0.5, 1, 0}, {5, 2, 10}, {15, 3, 20}, {25, 4, 30}, {40, 6, 50}, {70, 11, 100}, {150, 21, 200}, {300, 51, 500}};
  for (const Case& c : cases) {
    GeneralSlope(theApp, c.rise, 4000.0);
    OpenResults([&](headless::Driver& d, CResultsDS_2Part&) {
      d.Press(1131);
      EXPECT_EQ(d.Text(1131), CString("Hide Scale"));
      const RecordingSurface rec = d.Paint();
      std::vector<CString> labels;
      const int x = static_cast<int>(0.02 * headless::ClientSizeOf(d.Dialog()).cx + 10 + 6);
      for (const DrawOp& op : rec.ops)
        if (op.kind == DrawOp::TEXT && op.pts[0].x == x) labels.push_back(op.text);
      ASSERT_EQ(static_cast<int>(labels.size()), c.ticks) << c.rise;
      EXPECT_EQ(labels.back(), CString::Formatted("%d", c.lastLabel)) << c.rise;
    });
  }
  // A bar that would end below 60 % of the width is 5 units long with the ticks 0 and 5.
  GeneralSlope(theApp, 40.0, 20.0);
  OpenResults([](headless::Driver& d, CResultsDS_2Part&) {
    d.Press(1131);
    const RecordingSurface rec = d.Paint();
    std::vector<CString> labels;
    const int x = static_cast<int>(0.02 * headless::ClientSizeOf(d.Dialog()).cx + 10 + 6);
    for (const DrawOp& op : rec.ops)
      if (op.kind == DrawOp::TEXT && op.pts[0].x == x) labels.push_back(op.text);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1], CString("5"));
  });
}

// ---------------------------------------------------------------------------------------------
// Controls

TEST_F(TwoPartResults, ZoomAndMoveWriteTheResultsViewButFitDoesNot) {
  COmvikApp& a = theApp;
  OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
    d.Press(1180);
    EXPECT_NEAR(a.m_resultsViewScale, 0.82645 * 1.1, 1e-12);
    d.Press(1014);
    EXPECT_DOUBLE_EQ(a.m_resultsViewShiftX, 10.0);
    d.Press(1015);
    EXPECT_DOUBLE_EQ(a.m_resultsViewShiftY, 10.0);
    d.Press(1017);
    EXPECT_DOUBLE_EQ(dlg.m_viewZoom, 0.82645);
    EXPECT_DOUBLE_EQ(dlg.m_viewShiftX, 0.0);
    EXPECT_NEAR(a.m_resultsViewScale, 0.82645 * 1.1, 1e-12);
    EXPECT_DOUBLE_EQ(a.m_simpleViewShiftX, 0.0);
    d.Press(1014);
    d.Press(IDOK);  // OK stores the view
  });
  EXPECT_DOUBLE_EQ(a.m_simpleViewShiftX, 10.0);
}

TEST_F(TwoPartResults, LayerButtonsAndTypedNumbersChooseTheSurface) {
  theApp.m_dsLayerFs[2] = FS_NOT_ANALYSED;
  OpenResults([](headless::Driver& d, CResultsDS_2Part& dlg) {
    d.Press(1003);
    EXPECT_EQ(d.Text(1210), CString("Minimum Fs (reinf. layer #1) = 1.80"));
    EXPECT_EQ(d.Text(1301), CString("R&e Run for\nReinforcement\nLayer #1"));
    EXPECT_TRUE(d.Enabled(1301));
    d.Dialog().RouteCommand(32775);
    d.Press(1008);  // back to no layer
    EXPECT_EQ(dlg.m_selectedLayer, -1);
    EXPECT_EQ(d.Text(1210), CString(" "));
    EXPECT_EQ(d.Text(1301), CString("R&e Run..."));
    EXPECT_FALSE(d.Enabled(1301));
    EXPECT_EQ(dlg.m_showFsDistribution, 0);
    // A typed number beyond the layers is taken as the last layer, with its texts.
    d.Type(1054, "101");
    EXPECT_EQ(dlg.m_selectedLayer, 2);
    EXPECT_EQ(d.Text(1054), CString("3"));
    EXPECT_EQ(d.Text(1210), CString("Fs for Layer #3 was not calculated."));
    EXPECT_TRUE(d.Enabled(1301));
    d.Type(1054, "-4");
    EXPECT_EQ(dlg.m_selectedLayer, -1);
    EXPECT_FALSE(d.Enabled(1301));
    // The foundation: its text and re-run caption.
    d.Press(1285);
    EXPECT_EQ(d.Text(1210), CString("Minimum Fs (foundation interface) = 1.50"));
    EXPECT_EQ(d.Text(1301), CString("R&e Run for\nFoundation and\nReinforcement Interface"));
    EXPECT_FALSE(d.Visible(1119));
  });
}

TEST_F(TwoPartResults, ReadOutOfTheStripAndCursorsOverLayersAndSoils) {
  COmvikApp& a = theApp;
  OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
    const View v(headless::ClientSizeOf(d.Dialog()));
    d.Press(1003);
    d.Dialog().RouteCommand(32775);
    const int left = v.Px(a.m_dsTrialX1[0]), right = v.Px(a.m_dsTrialX2[0]);
    d.MouseMove(left, 100);
    EXPECT_EQ(d.Text(1178), CString("Fs = 2.00"));
    d.MouseMove(right, 100);
    EXPECT_EQ(d.Text(1178), CString("Fs = 2.50"));
    // Below the band, lowered with the chart under the result boxes: the coordinates.
    d.MouseMove(right, 160 + dlg.FsChartDrop(v.w, v.h));
    EXPECT_EQ(d.Text(1178).Left(4), CString("X = "));

    // One pixel off the line of layer 2, inside the reinforced soil: the layer's cursor.
    const int y = v.Py(a.m_reinfElevation[1]) + 1;
    d.MouseMove(v.Px(a.m_reinfFrontXSimple[1] + 3.0), y);
    EXPECT_EQ(platform::CurrentCursor(), 591);
    d.MouseMove(v.Px(a.m_reinfFrontXSimple[1] + 3.0), y + 4);
    EXPECT_EQ(platform::CurrentCursor(), 592);
  });
}

// ---------------------------------------------------------------------------------------------
// Commands

TEST_F(TwoPartResults, MenuUpdateRules) {
  COmvikApp& a = theApp;
  struct Case {
    int water, stress;
    const char* text;
    bool waterEnabled;
  } cases[] = {{WATER_PHREATIC, STRESS_EFFECTIVE, "&Effective normal stress", true},
               {WATER_PHREATIC, STRESS_TOTAL, "&Total normal stress", false},
               {WATER_PHREATIC, STRESS_MIXED, "&Effective normal stress", true},
               {WATER_PIEZOMETRIC, STRESS_MIXED, "Total/&Effective normal stress", true},
               {WATER_PIEZOMETRIC, STRESS_TOTAL, "&Total normal stress", false},
               {WATER_NONE, STRESS_EFFECTIVE, "&Normal stress", false}};
  for (const Case& c : cases) {
    a.m_waterOption = c.water;
    a.m_analysisStressMode = c.stress;
    OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
      EXPECT_EQ(dlg.QueryMenuCommand(32787).m_text, CString(c.text));
      EXPECT_EQ(dlg.QueryMenuCommand(32789).m_enabled, c.waterEnabled);
      // All of the Above: on, with water only where it can be shown; again: all off.
      dlg.m_showSlices = 1;
      dlg.m_showLineOfThrust = 1;
      d.Dialog().RouteCommand(32793);
      EXPECT_EQ(dlg.m_showEffectiveStress, 1);
      EXPECT_EQ(dlg.m_showWaterPressure, c.waterEnabled ? 1 : 0);
      EXPECT_EQ(dlg.QueryMenuCommand(32793).m_checked, 0);
      d.Dialog().RouteCommand(32793);
      EXPECT_EQ(dlg.m_showSlices + dlg.m_showEffectiveStress + dlg.m_showLineOfThrust + dlg.m_showWaterPressure, 0);
    });
  }
}

TEST_F(TwoPartResults, SafetyMapWarnsAboveTheStoreAndCancellingSwitchesItOff) {
  COmvikApp& a = theApp;
  for (int count : {119989, 119990}) {
    a.m_dsWedgeCount = count;
    OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
      if (count > 119989) headless::ExpectPress("CPolicing", IDOK);
      headless::ExpectPress("CSafetyMap", IDCANCEL);
      a.m_slidingSafetyMapReady = 1;
      d.Dialog().RouteCommand(32784);
      EXPECT_EQ(dlg.m_showSafetyMap, 0);
      EXPECT_EQ(a.m_slidingSafetyMapReady, 0);
      EXPECT_TRUE(d.Visible(1301));
      const auto boxes = headless::RecordsOf(headless::Record::DIALOG);
      int warnings = 0;
      for (const auto& r : boxes)
        if (r.texts.count(1039) && r.texts.at(1039) == CString("Warning No.3300")) ++warnings;
      EXPECT_EQ(warnings, count > 119989 ? 1 : 0);
      headless::ClearRecords();
    });
  }
  // Accepted: the map is on and the re-run and view buttons are hidden; the run's minimum stays
  // with the map, as the rotational window keeps its own.
  a.m_dsWedgeCount = 4;
  OpenResults([&](headless::Driver& d, CResultsDS_2Part& dlg) {
    const CString minimum = d.Text(1304);
    EXPECT_EQ(minimum.Left(31), CString("Fs minimum found in this run = "));
    headless::ExpectPress("CSafetyMap", IDOK);
    d.Dialog().RouteCommand(32784);
    EXPECT_EQ(dlg.m_showSafetyMap, 1);
    EXPECT_FALSE(d.Visible(1301));
    EXPECT_FALSE(d.Visible(1180));
    EXPECT_TRUE(d.Visible(1304));
    EXPECT_EQ(d.Text(1304), minimum);
    EXPECT_TRUE(dlg.QueryMenuCommand(32800).m_enabled);
  });
}

TEST_F(TwoPartResults, FoundationReRunWhenLayerOneLiesOnIt) {
  COmvikApp& a = theApp;
  a.m_reinfElevation[0] = 0.0;
  // Simplified geometry: Error 2627 and no re-run.
  OpenResults([](headless::Driver& d, CResultsDS_2Part& dlg) {
    d.Press(1285);
    headless::ExpectPress("CPolicing", IDOK);
    d.Press(1301);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(dlg.m_rerunLayer, -1);
  });
  const auto* box = headless::LastRecord(headless::Record::DIALOG);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->texts.at(1039), CString("Error No.2627"));

  // General geometry: Error 2629 as information, then the re-run dialog; its OK returns 100.
  GeneralSlope(a, 10.0, 30.0);
  CResultsDS_2Part dlg;
  headless::Expect("CResultsDS_2Part", [](headless::Driver& d) {
    d.Press(1285);
    headless::ExpectPress("CPolicing_2Lines", IDOK);
    headless::ExpectPress("CRerunDirectSlideComplex", IDCANCEL);
    d.Press(1301);
    EXPECT_FALSE(d.Ended());
    headless::ExpectPress("CPolicing_2Lines", IDOK);
    headless::Expect("CRerunDirectSlideComplex", [](headless::Driver& r) { r.Dialog().EndDialog(IDOK); });
    d.Press(1301);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_rerunLayer, 100);
  EXPECT_EQ(a.m_translationalMode, TRANS_MODE_TWO_PART);
}

TEST_F(TwoPartResults, RightClickChangeWritesTheLayoutAndCloses) {
  COmvikApp& a = theApp;
  a.m_rotationalAnalysisDone = a.m_threePartAnalysisDone = a.m_slidingAnalysisDone = 1;
  CResultsDS_2Part dlg;
  headless::Expect("CResultsDS_2Part", [&](headless::Driver& d) {
    const View v(headless::ClientSizeOf(d.Dialog()));
    headless::Expect("CChangeGeoMidRun", [](headless::Driver& c) {
      EXPECT_EQ(c.Text(1063).IsEmpty(), false);
      c.Type(2329, "9.5");
      c.Press(IDOK);
    });
    const int x = v.Px(a.m_reinfFrontXSimple[1] + 3.0), y = v.Py(a.m_reinfElevation[1]);
    d.MouseMove(x, y);
    d.RightClick(x, y);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_rerunLayer, -1);
  EXPECT_DOUBLE_EQ(a.m_reinfLength[1], 9.5);
  EXPECT_DOUBLE_EQ(a.m_reinfTableLength[1], 9.5);
  EXPECT_EQ(a.m_rerunDsReinf, 1);
  EXPECT_EQ(a.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(a.m_threePartAnalysisDone, 0);
  EXPECT_EQ(a.m_slidingAnalysisDone, 1);
}

TEST_F(TwoPartResults, KhyPressedTwiceRunsTheSearchOnce) {
  COmvikApp& a = theApp;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.2;
  a.m_khFactor = 0.5;
  int runs = 0, tables = 0;
  CResultsDS_2Part::Khy().runKhy = [&] {
    ++runs;
    return true;
  };
  CResultsDS_2Part::Khy().captureKhy = [&] { ++tables; };
  OpenResults([](headless::Driver& d, CResultsDS_2Part&) {
    EXPECT_TRUE(d.Visible(1163));
    d.Press(1163);
    d.Press(1163);
  });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(tables, 2);
}

TEST_F(TwoPartResults, KhyWithoutCoefficientsShowsNoTableAndRunsAgainWhenPressedAgain) {
  COmvikApp& a = theApp;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.2;
  a.m_khFactor = 0.5;
  int runs = 0, tables = 0;
  const CResultsDS_2Part::KhyDialogs wired = CResultsDS_2Part::Khy();
  CResultsDS_2Part::Khy().runKhy = [&] {
    ++runs;
    return false;
  };
  CResultsDS_2Part::Khy().captureKhy = [&] { ++tables; };
  OpenResults([](headless::Driver& d, CResultsDS_2Part&) {
    d.Press(1163);
    d.Press(1163);
  });
  CResultsDS_2Part::Khy() = wired;
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(tables, 0);
}

TEST_F(TwoPartResults, SafetyMapCaptureIsReadyOnlyWhenWritten) {
  COmvikApp& a = theApp;
  a.m_settingsDirectory = "/nonexistent/omvik-settings";
  OpenResults([&](headless::Driver& d, CResultsDS_2Part&) {
    headless::ExpectPress("CSafetyMap", IDOK);
    d.Dialog().RouteCommand(32784);
    headless::ExpectMessageBox(IDOK, "could not be written");
    d.Dialog().RouteCommand(32800);
    EXPECT_EQ(a.m_slidingSafetyMapReady, 0);
  });
}

}  // namespace
