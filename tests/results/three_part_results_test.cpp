// The three-part results dialog over a store the tests fill: its initialisation, the menu items by
// water and stress mode, the layer list, the read-out with worked examples, the picks and the
// change between runs by a right click, the safety map, the figure's carried-over text state and
// the captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "App.h"
#include "SafetyMapImageSupport.h"
#include "ThreePartResultsSupport.h"
#include "analysis/kernel/SpencerKernel.h"
#include "app/SettingsFolderGuard.h"
#include "ui/GeneralDomainPicture.h"
#include "ui/PictureCapture.h"

namespace {

using namespace ds3_test;

int CountOps(const RecordingSurface& rec, DrawOp::Kind kind, COLORREF pen, int width, size_t points = 0) {
  int n = 0;
  for (const DrawOp& op : rec.ops)
    if (op.kind == kind && op.pen.m_color == pen && op.pen.m_width == width && (points == 0 || op.pts.size() == points))
      ++n;
  return n;
}

const DrawOp* FindText(const RecordingSurface& rec, const CString& part) {
  for (const DrawOp& op : rec.ops)
    if (op.kind == DrawOp::TEXT && op.text.Find(part) != -1) return &op;
  return nullptr;
}

void ExpectWarning3300() {
  headless::Expect("CPolicing", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1039), CString("Warning No.3300"));
    d.Press(IDOK);
  });
}

TEST_F(ThreePartResults, OpeningTakesTheRunsMinimumTrialRangeAndStressScale) {
  COmvikApp& a = theApp;
  a.m_safetyMapMaxFs = 100.0;
  a.m_safetyMapIncrement = 100.0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    EXPECT_EQ(d.Caption(), CString("Results 3-Part Wedge Analysis"));
    // The lowest of the 16 rows, the first of the two equal ones; the rows without a wedge hold
    // markers and never win.
    EXPECT_EQ(d.Text(1304), CString("Fs minimum found in this run = 1.35"));
    EXPECT_EQ(dlg.m_caseCount, kCases);
    EXPECT_TRUE(dlg.QueryMenuCommand(32778).m_enabled);
    EXPECT_TRUE(dlg.QueryMenuCommand(32780).m_enabled);
    // Trial range: the rejected trials take part in the top, not in the minimum.
    EXPECT_DOUBLE_EQ(dlg.m_minFs, 1.5);
    EXPECT_DOUBLE_EQ(dlg.m_maxFsRoundedUp, FS_REJECTED + 1);
    EXPECT_NEAR(a.m_safetyMapMaxFs, 7.5, 1e-12);
    EXPECT_DOUBLE_EQ(a.m_safetyMapIncrement, 0.1);
    // Effective stress (40 + r) - 0.5 (r - 1) is largest on slice 44, since 45 does not count.
    EXPECT_DOUBLE_EQ(dlg.m_maxEffectiveStress, 84.0 - 21.5);
    EXPECT_FALSE(d.Visible(1131));  // the scale bar is the general figure's
    EXPECT_TRUE(d.Enabled(1150));
    EXPECT_TRUE(d.Enabled(1301));
    EXPECT_EQ(d.Text(1301), CString("R&e Run \nSingle\n3-Part Wedge"));
    EXPECT_EQ(dlg.m_layerCount, 3);
    EXPECT_EQ(dlg.m_grid.RowCount(), 3);
  });
}

TEST_F(ThreePartResults, NoFeasibleRowMeansNoConvergenceAndLeavesTheSavedMapRange) {
  COmvikApp& a = theApp;
  for (int k = 0; k < kCases; ++k) a.m_ds3CaseFs[k] = kNoPairResult;
  for (int k = 0; k < TRIAL_STORE_SIZE; ++k) a.m_ds3WedgeFs[k] = FS_REJECTED;
  a.m_safetyMapMaxFs = 100.0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    EXPECT_EQ(d.Text(1304), CString("Fs minimum found in this run = No convergence"));
    EXPECT_FALSE(dlg.QueryMenuCommand(32778).m_enabled);
    EXPECT_FALSE(dlg.QueryMenuCommand(32780).m_enabled);
    EXPECT_DOUBLE_EQ(dlg.m_minFs, FS_NO_RESULT);
  });
  // Five times the marker would be no range at all.
  EXPECT_DOUBLE_EQ(a.m_safetyMapMaxFs, 100.0);
}

TEST_F(ThreePartResults, SingleWedgeResultsShowOneRowUntilTheNextRun) {
  COmvikApp& a = theApp;
  // A single-wedge re-run leaves only row 0 with a result.
  for (int k = 1; k < kCases; ++k) a.m_ds3CaseFs[k] = kNoPairResult;
  a.m_ds3CaseFs[0] = 1.77;
  OpenResults(
      [&](headless::Driver& d, CResultsDS_3Part& dlg) {
        EXPECT_EQ(dlg.m_rerunLayer, -1);
        EXPECT_EQ(dlg.m_caseCount, 1);
        EXPECT_EQ(d.Text(1304), CString("Fs minimum found in this run = 1.77"));
        EXPECT_FALSE(d.Enabled(1150));
      },
      9988);
  EXPECT_EQ(a.m_wedge3SingleRerun, 1);
  // Every later opening keeps the single-wedge form; the search zones are not drawn.
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    EXPECT_FALSE(d.Enabled(1150));
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(CountOps(rec, DrawOp::ELLIPSE, RGB(0, 255, 255), 1), 0);
  });
  a.m_wedge3SingleRerun = 0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    EXPECT_TRUE(d.Enabled(1150));
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(CountOps(rec, DrawOp::ELLIPSE, RGB(0, 255, 255), 1), 4);  // both corners of both zones
  });
  // Lines mark their two ends, a line of one point its start only.
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  a.m_wedge3LineLeftN = 3;
  a.m_wedge3LineRightN = 1;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    EXPECT_EQ(CountOps(d.Paint(), DrawOp::ELLIPSE, RGB(0, 255, 255), 1), 3);
  });
}

TEST_F(ThreePartResults, DisplayItemsFollowWaterAndStressMode) {
  COmvikApp& a = theApp;
  struct Case {
    int water, stress;
    const char* text;
    bool waterEnabled;
  };
  const Case cases[] = {
      {WATER_NONE, STRESS_EFFECTIVE, "&Normal stress", false},
      {WATER_PHREATIC, STRESS_TOTAL, "&Total normal stress", false},
      {WATER_PHREATIC, STRESS_MIXED, "&Effective normal stress", true},
      {WATER_PIEZOMETRIC, STRESS_MIXED, "Total/&Effective normal stress", true},
      {WATER_PIEZOMETRIC, STRESS_EFFECTIVE, "&Effective normal stress", true},
  };
  for (const Case& c : cases) {
    a.m_waterOption = c.water;
    a.m_analysisStressMode = c.stress;
    OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
      EXPECT_EQ(dlg.QueryMenuCommand(32787).m_text, CString(c.text));
      EXPECT_EQ(dlg.QueryMenuCommand(32789).m_enabled, c.waterEnabled) << c.text;
      // "All of the Above" switches the three on, and the water pressure only where it exists.
      d.Dialog().RouteCommand(32793);
      EXPECT_EQ(dlg.m_showSlices + dlg.m_showStress + dlg.m_showThrustLine, 3);
      EXPECT_EQ(dlg.m_showWaterPressure, c.waterEnabled ? 1 : 0);
      EXPECT_EQ(dlg.QueryMenuCommand(32793).m_checked, 0);
      d.Dialog().RouteCommand(32785);  // slices off: the next use switches all on again
      d.Dialog().RouteCommand(32793);
      EXPECT_EQ(dlg.m_showSlices, 1);
      d.Dialog().RouteCommand(32793);  // all three on: all four off
      EXPECT_EQ(dlg.m_showSlices + dlg.m_showStress + dlg.m_showThrustLine + dlg.m_showWaterPressure, 0);
    });
  }
}

TEST_F(ThreePartResults, LayerListSelectsAndClearsAndTheWarningFollowsTheSolversLimit) {
  COmvikApp& a = theApp;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    dlg.m_grid.UserClickCell(GRID_ROW_NUMBER_COL, 2);
    EXPECT_EQ(dlg.m_selectedLayer, 1);
    EXPECT_EQ(dlg.m_showTavail, 1);
    EXPECT_FALSE(d.Visible(1119));
    const RecordingSurface rec = d.Paint();
    EXPECT_NE(FindText(rec, "Layer #2  of type #1"), nullptr);
    EXPECT_NE(FindText(rec, "T[kN/m]"), nullptr);
    dlg.m_grid.UserClickCell(GRID_ROW_NUMBER_COL, 2);
    EXPECT_EQ(dlg.m_selectedLayer, 101);
    EXPECT_EQ(dlg.m_showTavail, 1);
    EXPECT_EQ(FindText(d.Paint(), "T[kN/m]"), nullptr);
  });
  a.m_ds3CritIterations = spencer::kMaxIterations;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    dlg.m_grid.UserClickCell(GRID_ROW_NUMBER_COL, 1);
    EXPECT_TRUE(d.Visible(1119));
    dlg.m_grid.UserClickCell(GRID_ROW_NUMBER_COL, 1);
    EXPECT_FALSE(d.Visible(1119));
  });
}

// Worked examples: a view that puts the toe at (450, 360) with 25 pixels a metre, and a general
// view of a red frame from 0 to 20 m that puts the origin at (266, 515.4) with 25.77 pixels a metre,
// whatever the dialog's own client size.
TEST_F(ThreePartResults, ReadOutOfTheWorkedExamples) {
  COmvikApp& a = theApp;
  a.m_slopeHeight = 6.0;
  auto simplifiedView = [&](const CSize& c) {
    a.m_simpleViewScale = 100.0 * 6.0 / c.cy;
    a.m_simpleViewShiftX = 450.0 - 0.45 * c.cx;
    a.m_simpleViewShiftY = 360.0 - 0.6 * c.cy;
  };
  CSize client;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) { client = headless::ClientSizeOf(d.Dialog()); });
  simplifiedView(client);
  for (int english : {0, 1}) {
    a.m_unitSystem = english ? UNITS_ENGLISH : UNITS_SI;
    OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
      d.MouseMove(500, 310);
      EXPECT_EQ(d.Text(1178), CString(english ? "X = 6.56 ft." : "X = 2.00 m."));
      EXPECT_EQ(d.Text(1177), CString(english ? "Y = 6.56 ft." : "Y = 2.00 m."));
      EXPECT_EQ(platform::CurrentCursor(), IDC_CROSS);
      const int left = static_cast<int>(0.266 * client.cx);
      d.MouseMove(left, 310);
      EXPECT_EQ(d.Text(1178), CString("X = N/A"));
      EXPECT_EQ(platform::CurrentCursor(), IDC_ARROW);
      d.MouseMove(left + 1, 310);
      EXPECT_NE(d.Text(1178), CString("X = N/A"));
    });
  }

  a.m_unitSystem = UNITS_SI;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = 0.0;
  a.m_frameLeftX = 0.0;
  a.m_generalViewZoom = 600.0 / client.cy;
  const double s = 0.859 * 600.0 / 20.0;
  a.m_generalViewShiftX = (266.0 - 0.266 * client.cx) / (s + 1);
  a.m_generalViewShiftY = (515.4 - 0.859 * client.cy) / (s + 1);
  struct Case {
    int precision;
    const char *x, *y;
  };
  for (const Case& c : {Case{PRECISION_MEDIUM, "X = 10.0 m.", "Y = 10.0 m."},
                        Case{PRECISION_COARSE, "X = 10.0 m.", "Y = 10.0 m."},
                        Case{PRECISION_FINE, "X = 10.01 m.", "Y = 10.03 m."}}) {
    a.m_displayPrecision = c.precision;
    OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
      d.MouseMove(524, 257);
      EXPECT_EQ(d.Text(1178), CString(c.x));
      EXPECT_EQ(d.Text(1177), CString(c.y));
    });
  }
}

// The simplified mapping of the fixture's view.
struct View {
  explicit View(const CSize& c) : s(c.cy / 10.0 * 0.25 * 0.82645), tx(0.45 * c.cx), ty(0.6 * c.cy) {}
  int Px(double x) const { return static_cast<int>(tx + s * x); }
  int Py(double y) const { return static_cast<int>(ty - s * y); }
  double s, tx, ty;
};

TEST_F(ThreePartResults, ALayerIsPickedAPixelOffItsRowBeatsTheSoilAndNeverBelowTheToe) {
  COmvikApp& a = theApp;
  // A fourth layer below the toe, appended to the layout by the run.
  a.m_hasLayersBelowToe = 1;
  a.m_numBelowToeLayers = 1;
  a.m_reinfElevation[3] = -1.0;
  a.m_reinfFrontXSimple[3] = 2.0;
  a.m_reinfLength[3] = 7.0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    EXPECT_EQ(dlg.m_layerCount, 4);
    const View v(headless::ClientSizeOf(d.Dialog()));
    const int x = v.Px(a.m_reinfFrontXSimple[1] + 3.0), row = v.Py(a.m_reinfElevation[1]);
    for (int dy : {-1, 0, 1}) {
      d.MouseMove(x, row + dy);
      EXPECT_EQ(platform::CurrentCursor(), 591) << dy;  // the layer, inside the reinforced soil
    }
    d.MouseMove(x, row + 2);
    EXPECT_EQ(platform::CurrentCursor(), 592);  // the soil around it
    d.MouseMove(v.Px(5.0), v.Py(-1.0));
    EXPECT_EQ(platform::CurrentCursor(), 592);  // the below-toe layer: only its foundation soil
  });
}

TEST_F(ThreePartResults, RightClickChangeStoresMetresAndClosesCancelChangesNothing) {
  COmvikApp& a = theApp;
  a.m_unitSystem = UNITS_ENGLISH;
  a.m_reinfLengthMode = LENGTH_PER_LAYER;
  a.m_rotationalAnalysisDone = a.m_slidingAnalysisDone = a.m_threePartAnalysisDone = 1;
  auto clickLayer = [&](headless::Driver& d) {
    const View v(headless::ClientSizeOf(d.Dialog()));
    const int x = v.Px(a.m_reinfFrontXSimple[2] + 3.0), y = v.Py(a.m_reinfElevation[2]);
    d.MouseMove(x, y);
    d.RightClick(x, y);
  };
  INT_PTR result = OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    headless::ExpectPress("CChangeGeoMidRun", IDCANCEL);
    clickLayer(d);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_DOUBLE_EQ(a.m_reinfLength[2], 7.0);
  EXPECT_EQ(a.m_rerunDs3Reinf, 0);
  EXPECT_EQ(a.m_rotationalAnalysisDone, 1);

  result = OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    headless::Expect("CChangeGeoMidRun", [](headless::Driver& c) {
      c.Type(2329, "32.8084");
      c.Press(IDOK);
    });
    clickLayer(d);
    EXPECT_TRUE(d.Ended());
    EXPECT_NEAR(dlg.m_layerLength[2], 10.0, 1e-9);
  });
  EXPECT_EQ(result, IDOK);
  for (double length : {a.m_reinfLength[2], a.m_reinfTableLength[2], a.m_reinfUserLength[2]})
    EXPECT_NEAR(length, 10.0, 1e-9);
  EXPECT_EQ(a.m_reinfTypeIndex[2], 0);
  EXPECT_EQ(a.m_reinfTableType[2], 1);
  EXPECT_EQ(a.m_rerunDs3Reinf, 1);
  EXPECT_EQ(a.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(a.m_slidingAnalysisDone, 0);
  EXPECT_EQ(a.m_threePartAnalysisDone, 1);
}

TEST_F(ThreePartResults, SafetyMapDrawsTheSameWedgesAtEveryPaintAndWarnsAboveTheStore) {
  COmvikApp& a = theApp;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    // 130,000 counted trials: the warning at every use, on and off.
    ExpectWarning3300();
    headless::Expect("CSafetyMap", [](headless::Driver& m) {
      m.Press(1350);
      m.Type(1349, "4.5");
      m.Press(IDOK);
    });
    d.Dialog().RouteCommand(32804);
    ASSERT_EQ(dlg.m_showSafetyMap, 1);
    EXPECT_DOUBLE_EQ(dlg.m_mapUpperFs, 4.5);
    EXPECT_TRUE(dlg.QueryMenuCommand(32800).m_enabled);
    // Classes of 0.3 from 1.5: 1.5 itself is not drawn, 1.8 in class 0, 2.5 in class 3 and
    // 3.5 in class 6; the rejected trials never.
    for (int paint = 0; paint < 2; ++paint) {
      const RecordingSurface rec = d.Paint();
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 0, 0), 3, 4), 1) << paint;
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 255, 0), 2, 4), 1) << paint;
      EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(0, 255, 169), 3, 4), 1) << paint;
      int drawn = 0;
      for (const DrawOp& op : rec.ops)
        if (op.kind == DrawOp::POLYLINE && op.pts.size() == 4 && op.pen.m_width >= 2) ++drawn;
      EXPECT_EQ(drawn, 3) << paint;
      EXPECT_NE(FindText(rec, "Color Code: Safety Factors"), nullptr);
      EXPECT_NE(FindText(rec, ">4.50"), nullptr);
    }
    ExpectWarning3300();
    d.Dialog().RouteCommand(32804);
    EXPECT_EQ(dlg.m_showSafetyMap, 0);
    EXPECT_FALSE(dlg.QueryMenuCommand(32800).m_enabled);

    // Own increments: a class switched off shows an empty box and none of its trials.
    const double bounds[11] = {1.0, 1.6, 2.0, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0};
    std::copy(bounds, bounds + 11, a.m_safetyMapBound);
    for (int k = 0; k < 10; ++k) a.m_safetyMapClassOn[k] = k == 1 ? 0 : 1;
    a.m_safetyMapMode = 2;
    dlg.m_showSafetyMap = 1;
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 0, 0), 3, 4), 1);    // 1.5
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 170, 0), 3, 4), 0);  // 1.8: switched off
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 212, 0), 3, 4), 1);  // 2.5
    EXPECT_EQ(CountOps(rec, DrawOp::RECTANGLE, RGB(255, 170, 0), 3), 1);    // the empty box
    EXPECT_EQ(FindText(rec, ">"), nullptr);
  });
  for (int k = 0; k < 4; ++k) EXPECT_EQ(a.m_ds3WedgeFsMap[k], kTrialFs[k]);  // the working copy stays
}

// Where the surface takes an image the map is one image of what the class pens cover, class 3's
// own pen of 2 pixels included, kept between paints.
TEST_F(ThreePartResults, WhereTheSurfaceTakesAnImageTheMapIsWhatTheClassPensCover) {
  using namespace safety_map_image;
  COmvikApp& a = theApp;
  a.m_safetyMapMode = 0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    dlg.m_showSafetyMap = 1;
    dlg.m_minFs = 1.5;
    dlg.m_mapUpperFs = 4.5;  // 1.8 in class 0, 2.5 in class 3, 3.5 in class 6
    auto picture = [](const RecordingSurface& pens) {
      return pen_coverage::Picture(pens.DeviceSize().cx, pens.DeviceSize().cy, ClassStrokes(pens));
    };
    const RecordingSurface pens = d.Paint();
    ASSERT_EQ(ClassStrokes(pens).size(), 3u);
    EXPECT_EQ(CountOps(pens, DrawOp::POLYLINE, RGB(255, 255, 0), 2, 4), 1);
    const CSize size = pens.DeviceSize();
    const ImageTakingSurface taking = PaintTaking(d, size);
    ASSERT_EQ(taking.images.size(), 1u);
    EXPECT_EQ(taking.images[0].index, picture(pens));
    EXPECT_GT(std::count(taking.images[0].index.begin(), taking.images[0].index.end(), 3), 0);
    EXPECT_TRUE(ClassStrokes(taking).empty());
    EXPECT_EQ(OtherOps(taking), OtherOps(pens));

    const ImageTakingSurface again = PaintTaking(d, size);
    ASSERT_EQ(again.images.size(), 1u);
    EXPECT_EQ(again.images[0].index, taking.images[0].index);
    a.m_ds3WedgeFs[2] = a.m_ds3WedgeFsMap[2] = 1.7;  // 3.5 moves to class 0
    const RecordingSurface changedPens = d.Paint();
    const ImageTakingSurface changed = PaintTaking(d, size);
    ASSERT_EQ(changed.images.size(), 1u);
    EXPECT_EQ(changed.images[0].index, picture(changedPens));
    EXPECT_NE(changed.images[0].index, taking.images[0].index);  // class 6 is empty now
  });
}

TEST_F(ThreePartResults, CancelledRangeLeavesTheMapOffAndNoTrialsDrawOnlyTheLegend) {
  COmvikApp& a = theApp;
  a.m_ds3WedgeCount = 0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    headless::ExpectPress("CSafetyMap", IDCANCEL);
    d.Dialog().RouteCommand(32804);
    EXPECT_EQ(dlg.m_showSafetyMap, 0);
    EXPECT_EQ(dlg.QueryMenuCommand(32804).m_checked, 0);
    dlg.m_showSafetyMap = 1;
    const RecordingSurface rec = d.Paint();
    EXPECT_NE(FindText(rec, "Color Code: Safety Factors"), nullptr);
    int wedges = 0;
    for (const DrawOp& op : rec.ops)
      if (op.kind == DrawOp::POLYLINE && op.pts.size() == 4) ++wedges;
    EXPECT_EQ(wedges, 0);
  });
}

// The 12-point font of the warning carries over to the texts that follow it.
TEST_F(ThreePartResults, WithoutAFeasibleMinimumTheWarningReplacesTheWedgeAndItsFontCarriesOver) {
  COmvikApp& a = theApp;
  auto wedgeLines = [](const RecordingSurface& rec) { return CountOps(rec, DrawOp::POLYLINE, RGB(0, 0, 0), 3, 3); };
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(wedgeLines(rec), 2);  // the wedge's bases and the axes
    EXPECT_EQ(FindText(rec, "All specified surfaces are inadmissible"), nullptr);
    ASSERT_NE(FindText(rec, "H = 10.00 m."), nullptr);
    // The height is written in the 8-point font of the axes' "Y".
    EXPECT_EQ(FindText(rec, "H = 10.00 m.")->font.lfHeight, FindText(rec, "Y")->font.lfHeight);
  });
  // A trial was solved, but no row holds a result: the stored wedge is not this run's.
  for (int k = 0; k < kCases; ++k) a.m_ds3CaseFs[k] = kNoPairResult;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    d.Dialog().RouteCommand(32793);
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(wedgeLines(rec), 1);  // the axes only
    EXPECT_EQ(CountOps(rec, DrawOp::LINE, RGB(255, 0, 0), 1), 0);  // no stress diagram
    const DrawOp* warning = FindText(rec, "All specified surfaces are inadmissible");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->textColor, RGB(0, 0, 0));  // the shadow first
    EXPECT_EQ(FindText(rec, "H = 10.00 m.")->font.lfHeight, warning->font.lfHeight);
    EXPECT_LT(warning->font.lfHeight, FindText(rec, "Y")->font.lfHeight);  // taller
    EXPECT_EQ(dlg.m_showSlices, 1);
  });

  // The general figure writes its strip caption after the warning.
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_numProfileLayers = 1;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  const double gx[4] = {0, 10, 20, 40}, gy[4] = {0, 0, 10, 10};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? gx[i] : 40 + i;
    a.m_gridY[0][i] = i < 4 ? gy[i] : 10;
  }
  a.m_frameUpperY = 20;
  a.m_frameLowerY = -5;
  a.m_frameLeftX = 0;
  a.m_generalViewZoom = 0.75;
  a.m_useStripLoads = 1;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    const RecordingSurface rec = d.Paint();
    const DrawOp* caption = FindText(rec, "Strip load");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->font.lfHeight, FindText(rec, "All specified surfaces are inadmissible")->font.lfHeight);
  });
  a.m_ds3CaseFs[0] = 1.4;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(FindText(rec, "Strip load")->font.lfHeight, FindText(rec, "Toe point")->font.lfHeight);
  });
}

TEST_F(ThreePartResults, SlicesAndDiagramsCoverTheFortyFiveSlicesOnly) {
  COmvikApp& a = theApp;
  // Beyond the 46 boundaries the store holds nothing of this wedge.
  for (int j = 46; j < 100; ++j) a.m_ds3SliceX[j] = 500.0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    d.Dialog().RouteCommand(32793);
    const RecordingSurface rec = d.Paint();
    const View v(headless::ClientSizeOf(d.Dialog()));
    int slices = 0, beyond = 0;
    for (const DrawOp& op : rec.ops) {
      if (op.kind != DrawOp::LINE || op.pen.m_color != RGB(0, 0, 0) || op.pen.m_width != 1) continue;
      if (op.pts[0].x == op.pts[1].x && op.pts[0].x == v.Px(a.m_ds3SliceX[5])) ++slices;
      if (op.pts[0].x == v.Px(500.0)) ++beyond;
    }
    EXPECT_EQ(slices, 1);
    EXPECT_EQ(beyond, 0);
    // 45 stress arrows, every one above 10 kPa with its head; the line of thrust over 44 points.
    EXPECT_EQ(CountOps(rec, DrawOp::LINE, RGB(255, 0, 0), 1) - 3, 45);  // less the scale bar
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 0, 0), 1, 3), 45);
    EXPECT_EQ(CountOps(rec, DrawOp::POLYLINE, RGB(255, 255, 255), 1, 44), 1);
    EXPECT_NE(FindText(rec, "Sigma Scale = " + CString::Formatted("%.0f", 62.5) + " kPa"), nullptr);
  });
}

// A wedge whose bases run to ground far left of the frame (a low tiered slope at a small scale)
// shows only inside the frame: nothing of it lands on the dialog.
TEST_F(ThreePartResults, TheCriticalWedgeShowsOnlyInsideTheFrame) {
  COmvikApp& a = theApp;
  a.m_wedge3CriticalX[3] = -60.0;
  a.m_wedge3CriticalX[0] = -40.0;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    d.Dialog().RouteCommand(32793);  // slices and diagrams
    const RecordingSurface rec = d.Paint();
    const CSize c = headless::ClientSizeOf(d.Dialog());
    const CRect frame(static_cast<int>(dlg.m_figureLeft * c.cx), static_cast<int>(dlg.m_figureTop * c.cy),
                      static_cast<int>(dlg.m_figureRight * c.cx) + 1, static_cast<int>(dlg.m_figureBottom * c.cy) + 1);
    int wedgeLines = 0;
    for (const DrawOp& op : rec.ops) {
      if (op.pen.m_color != RGB(0, 0, 0) || op.pen.m_width != 3) continue;
      if (op.kind != DrawOp::LINE && op.kind != DrawOp::POLYLINE) continue;
      if (std::none_of(op.pts.begin(), op.pts.end(), [&](CPoint p) { return p.x < frame.left; })) continue;
      ++wedgeLines;
      EXPECT_TRUE(op.clipped) << op.Describe();
      const CRect shown = op.Visible();
      EXPECT_TRUE(shown.IsRectEmpty() || (shown.left >= frame.left && shown.right <= frame.right &&
                                          shown.top >= frame.top && shown.bottom <= frame.bottom))
          << op.Describe();
    }
    // The bases, cut at the frame; the left line lies wholly outside it and is not drawn at all.
    EXPECT_EQ(wedgeLines, 1);
  });
}

TEST_F(ThreePartResults, CapturesWriteTheBitmapAndOnlyAWrittenOneIsReady) {
  COmvikApp& a = theApp;
  {
    SettingsFolderGuard folder;
    OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
      ExpectWarning3300();
      headless::ExpectPress("CSafetyMap", IDOK);
      d.Dialog().RouteCommand(32804);
      headless::ExpectPress("CPolicing_2Lines", IDOK);  // note 2629
      d.Dialog().RouteCommand(32800);
      EXPECT_EQ(a.m_threePartSafetyMapReady, 1);
      const CSize c = headless::ClientSizeOf(d.Dialog());
      const std::string bmp = folder.Read("Veldor3.bmp");
      ASSERT_GE(bmp.size(), 54u);
      EXPECT_EQ(bmp.substr(0, 2), "BM");
      auto u32 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bmp[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
               static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 3])) << 24;
      };
      EXPECT_EQ(u32(2), bmp.size());
      EXPECT_EQ(u32(18), static_cast<unsigned>(PRINT_PICTURE_WIDTH));  // drawn for the report's page
      EXPECT_EQ(u32(22), static_cast<unsigned>(PRINT_PICTURE_HEIGHT));
      EXPECT_EQ(dlg.m_clientWidth, c.cx);
      // Every hidden control is shown again.
      for (int id : {1086, 1301, 1181, 1180, 1017, 1016, 1015, 1013, 1014}) EXPECT_TRUE(d.Visible(id)) << id;
      // Switching the map again: the capture no longer counts.
      ExpectWarning3300();
      d.Dialog().RouteCommand(32804);
      EXPECT_EQ(a.m_threePartSafetyMapReady, 0);
    });
  }
  a.m_settingsDirectory = "/nonexistent/omvik-settings";
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    ExpectWarning3300();
    headless::ExpectPress("CSafetyMap", IDOK);
    d.Dialog().RouteCommand(32804);
    headless::ExpectMessageBox(IDOK, "could not be written");
    d.Dialog().RouteCommand(32800);
    EXPECT_EQ(a.m_threePartSafetyMapReady, 0);
  });
}

TEST_F(ThreePartResults, ViewButtonsChangeOnlyTheDialogsCopyUntilOk) {
  COmvikApp& a = theApp;
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    d.Press(1180);
    d.Press(1014);
    d.Press(1015);
    EXPECT_NEAR(dlg.m_viewScale, 0.82645 * 1.1, 1e-12);
    EXPECT_NEAR(a.m_resultsViewScale, 0.82645 * 1.1, 1e-12);
    EXPECT_DOUBLE_EQ(dlg.m_viewShiftX, 5.0);
    EXPECT_DOUBLE_EQ(dlg.m_viewShiftY, 5.0);
  });
  EXPECT_DOUBLE_EQ(a.m_simpleViewScale, 0.82645);  // closed by Escape
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    d.Press(1016);
    d.Press(IDOK);
  });
  EXPECT_DOUBLE_EQ(a.m_simpleViewShiftY, -5.0);
  OpenResults([&](headless::Driver& d, CResultsDS_3Part& dlg) {
    EXPECT_DOUBLE_EQ(dlg.m_viewShiftY, -5.0);
    d.Press(1017);
    EXPECT_DOUBLE_EQ(dlg.m_viewScale, 0.82645);
    EXPECT_DOUBLE_EQ(dlg.m_viewShiftY, 0.0);
  });
}

TEST_F(ThreePartResults, RerunOfASingleWedgeClosesWith9988OnlyWhenAccepted) {
  COmvikApp& a = theApp;
  CResultsDS_3Part dlg;
  headless::Expect("CResultsDS_3Part", [&](headless::Driver& d) {
    headless::ExpectPress("CRerunDirectSlide_3Part", IDCANCEL);
    d.Press(1301);
    EXPECT_FALSE(d.Ended());
    a.m_translationalMode = TRANS_MODE_TWO_PART;
    headless::Expect("CRerunDirectSlide_3Part", [](headless::Driver& r) {
      r.Type(1286, "1");   // left point at (1, -0.5)
      r.Type(1291, "-0.5");
      r.Type(1287, "8");   // right point at (8, -1)
      r.Type(1290, "-1");
      r.Type(1114, "55");
      r.Type(1115, "30");
      r.Press(IDOK);
    });
    d.Press(1180);  // a zoom that the re-run does not save
    d.Press(1301);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_rerunLayer, 9988);
  // The results are the search's until the run finds the single wedge.
  EXPECT_EQ(a.m_wedge3SingleRerun, 0);
  EXPECT_EQ(a.m_translationalMode, TRANS_MODE_THREE_PART);
  EXPECT_DOUBLE_EQ(a.m_simpleViewScale, 0.82645);
  EXPECT_DOUBLE_EQ(a.m_wedge3RerunRightX, 8.0);
}

}  // namespace

namespace {

TEST_F(ThreePartResults, BaseLinesEndOnTheWholeSlopeLine) {
  COmvikApp& a = theApp;
  CResultsDS_3Part dlg;
  struct Case {
    double x, y, zeta, hitX, hitY, tolerance;
  };
  // The 10 m slope at 45 degrees: face to (10, 10), crest to 15, level backslope.
  const double t300 = std::tan(300 * 0.017453292519444445);
  const Case cases[] = {
      {2.0, -0.5, 45.0, 12.5, 10.0, 1e-9},                         // the crest
      {-2.0, -1.0, 150.0, -2.0 - 1.0 / std::tan(30 * 0.017453292519444445), 0.0, 1e-9},  // the level in front
      {5.0, -1.0, 90.0, 5.0, 5.0, 1e-3},                           // 90 is taken as 90.001
      // Down and right from under the face: the face, not a point 10 m along the ray.
      {5.0, -1.0, 300.0, (-1.0 - 5.0 * t300) / (1.0 - t300), (-1.0 - 5.0 * t300) / (1.0 - t300), 1e-9},
      {14.0, -1.0, 85.0, 14.0 + 11.0 / std::tan(85 * 0.017453292519444445), 10.0, 1e-9},  // beyond the crest
  };
  for (const Case& c : cases) {
    dlg.IntersectGroundSimplified(c.x, c.y, c.zeta);
    EXPECT_NEAR(dlg.m_groundHitX, c.hitX, c.tolerance) << c.zeta;
    EXPECT_NEAR(dlg.m_groundHitY, c.hitY, c.tolerance) << c.zeta;
  }
  // General geometry, the toe at x 10 of the grid: a vertical ray keeps its 90 degrees.
  const double gx[4] = {0, 10, 20, 40}, gy[4] = {0, 0, 10, 10};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? gx[i] : 1040.0 + i;
    a.m_gridY[0][i] = i < 4 ? gy[i] : 10.0;
  }
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  dlg.IntersectGroundGeneral(5.0, -1.0, 90.0);
  EXPECT_NEAR(dlg.m_groundHitX, 5.0, 1e-4);
  EXPECT_NEAR(dlg.m_groundHitY, 5.0, 1e-4);
}

}  // namespace

namespace {

TEST_F(ThreePartResults, ExaminedWedgesRingPointsAboveTheGroundAndOnlyLeftPointsBringTheNote) {
  COmvikApp& a = theApp;
  auto paint = [&](const std::function<void(const RecordingSurface&)>& check) {
    OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
      d.Press(1150);
      check(d.Paint());
    });
  };
  auto rings = [](const RecordingSurface& rec) { return CountOps(rec, DrawOp::ELLIPSE, RGB(255, 0, 0), 3); };
  paint([&](const RecordingSurface& rec) {
    EXPECT_EQ(rings(rec), 0);  // every point of the fixture lies below the ground
    EXPECT_EQ(FindText(rec, "RED grid points"), nullptr);
    EXPECT_GT(CountOps(rec, DrawOp::LINE, RGB(86, 86, 86), 1), 0);
  });
  // A right corner at (10, 12) lies above the crest: rings, no note.
  a.m_wedge3MeshRightYs = 12.0;
  paint([&](const RecordingSurface& rec) {
    EXPECT_GT(rings(rec), 0);
    EXPECT_EQ(FindText(rec, "RED grid points"), nullptr);
  });
  // A left corner at (1, 2) lies above the face along its bases: the note, "MAY" for a mesh.
  a.m_wedge3MeshRightYs = -0.5;
  a.m_wedge3MeshLeftYs = 2.0;
  paint([&](const RecordingSurface& rec) {
    EXPECT_GT(rings(rec), 0);
    EXPECT_NE(FindText(rec, "Specified RED grid points MAY define inadmissible slip surfaces."), nullptr);
  });
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  a.m_wedge3LineLeftXs = a.m_wedge3LineLeftXe = 1.0;
  a.m_wedge3LineLeftYs = a.m_wedge3LineLeftYe = 2.0;
  a.m_wedge3LineLeftN = 1;
  a.m_wedge3LineRightXs = 10.0;
  a.m_wedge3LineRightYs = -0.5;
  a.m_wedge3LineRightN = 1;
  a.m_wedge3LineLeftZetaFrom = 30.0;
  a.m_wedge3LineLeftZetaTo = 60.0;
  a.m_wedge3LineLeftZetaStep = 15.0;
  a.m_wedge3LineRightZetaFrom = a.m_wedge3LineRightZetaTo = 45.0;
  a.m_wedge3LineRightZetaStep = 5.0;
  paint([&](const RecordingSurface& rec) {
    EXPECT_NE(FindText(rec, "Specified RED grid points define inadmissible slip surfaces."), nullptr);
  });
}

}  // namespace
