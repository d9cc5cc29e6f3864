// The Top-Down tables and charts read from a store filled by hand: the chart scales and the
// default tension classes as tables of cases, the displacement d = sum T dx / J worked by hand,
// Error 1204 storing nothing, the Stage I table and the pullout minima against hand values, the
// charts without layers, and the tension-map dialogs.
#include <gtest/gtest.h>

#include <algorithm>

#include "Grid.h"
#include "headless/Headless.h"
#include "results/GlobalUpDownTvsH.h"
#include "results/ModifyInc_UpDown.h"
#include "results/Notation_Up_Down.h"
#include "results/ResultsHorizDisplacement.h"
#include "results/ResultsTabulatedUp_Down.h"
#include "results/ResultsTabulated_Pullouts.h"
#include "results/ShowInc_UpDown.h"
#include "results/TopDownTables.h"
#include "results/TopDownTablesFixture.h"

namespace {

using topdown_tables_test::FillTopDownStore;

CFpspread1& GridIn(headless::Driver& d) {
  CFpspread1* g = GridOf(d.Dialog(), 2376);
  if (!g) throw std::runtime_error("no grid");
  return *g;
}

class TopDownTables : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    FillTopDownStore(theApp);
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
  }
};

TEST(TopDownChartScales, AxisEndsAndGridlines) {
  struct Case {
    double largest;
    int scale, gridlines;
  };
  // Displacement: the first scale at least the whole millimetres + 2.
  for (const Case& c : {Case{3.5, 5, 1}, Case{3.0, 5, 1}, Case{9.2, 20, 4}, Case{0.0, 5, 1}, Case{99000.0, 100000, 10}}) {
    EXPECT_EQ(DisplacementChartScale(c.largest), c.scale) << c.largest;
    EXPECT_EQ(ChartGridlineCount(c.scale), c.gridlines) << c.largest;
  }
  // Tmax and To: the first scale above the whole value + 2, in SI.
  for (const Case& c : {Case{18.5, 25, 5}, Case{17.9, 20, 4}, Case{0.0, 20, 4}, Case{28.0, 50, 10}}) {
    EXPECT_EQ(TensionChartScale(static_cast<int>(c.largest + 2)), c.scale) << c.largest;
    EXPECT_EQ(ChartGridlineCount(c.scale), c.gridlines) << c.largest;
  }
  for (auto [layers, step] : {std::pair{19, 1}, {20, 2}, {45, 5}, {60, 10}, {85, 5}})
    EXPECT_EQ(ChartLayerLabelStep(layers), step) << layers;
}

TEST(TopDownTensionClasses, DefaultsFromTheLargestTmax) {
  struct Case {
    double tmax;
    bool english;
    double bound0, bound1, bound9;
  } cases[] = {{10.0, false, 16.0, 9.9, 1.1}, {4.0, false, 7.2, 1.98, 0.22}, {0.5, true, 68.8, 16.92, 1.88}};
  for (const Case& c : cases) {
    double b[11];
    DefaultTensionClasses(c.tmax, c.english, b);
    EXPECT_NEAR(b[0], c.bound0, 1e-9) << c.tmax;
    EXPECT_NEAR(b[1], c.bound1, 1e-9) << c.tmax;
    EXPECT_NEAR(b[9], c.bound9, 1e-9) << c.tmax;
    EXPECT_EQ(b[10], 0.0);
  }
}

// Layer 1 of the fixture: T = 5.5 (1 - |k - 3| / 8) at 11 points 0.6 m apart, so sum T dx =
// 5.5 x 6.75 x 0.6 = 22.275 kN/m; with J = 500 kN/m, d = 0.04455 m.
TEST_F(TopDownTables, DisplacementIsTheTensionIntegralOverJInMillimetresAndInches) {
  struct Case {
    int units;
    const char* j;
    const char* d;
  } cases[] = {{UNITS_SI, "500", "44.55"}, {UNITS_ENGLISH, "34260", "1.75"}};
  for (const Case& c : cases) {
    theApp.m_unitSystem = c.units;
    CResultsHorizDisplacement dlg;
    headless::Expect("CResultsHorizDisplacement", [&](headless::Driver& d) {
      CFpspread1& g = GridIn(d);
      EXPECT_EQ(g.CellText(3, 1), CString(c.j));
      EXPECT_EQ(g.CellText(4, 1), CString(""));
      d.Press(1277);
      EXPECT_EQ(g.CellText(4, 1), CString(c.d));
      // Editing a J empties the whole d column; the chart keeps its values.
      ASSERT_TRUE(g.UserEditCell(3, 2, "1000"));
      EXPECT_EQ(g.CellText(4, 1), CString(""));
      EXPECT_GT(dlg.m_layerDisplacementShown[0], 0.0);
      d.Press(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_NEAR(dlg.m_layerTensionSum[0], 22.275, 1e-9);
    EXPECT_NEAR(dlg.m_layerDisplacement[0], 0.04455, 1e-6);
    EXPECT_EQ(theApp.m_tdStiffnessJ[1], 500.0);  // Cancel stores nothing
  }
}

TEST_F(TopDownTables, AZeroStiffnessIsRefusedWithError1204AndNothingIsStored) {
  CResultsHorizDisplacement dlg;
  headless::Expect("CResultsHorizDisplacement", [&](headless::Driver& d) {
    CFpspread1& g = GridIn(d);
    ASSERT_TRUE(g.UserEditCell(3, 1, "750"));
    ASSERT_TRUE(g.UserEditCell(3, 3, "0"));
    d.Press(1277);
    EXPECT_EQ(dlg.m_stiffnessInvalid, 1);
    EXPECT_NEAR(dlg.m_layerDisplacement[2], 1000 * dlg.m_layerTensionSum[2] / 1.0, 1e-6);  // J taken as 0.001
    headless::Expect("CPolicing", [](headless::Driver& box) {
      EXPECT_EQ(box.Text(1039), CString("Error No.1204"));
      box.Press(IDOK);
    });
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(theApp.m_tdStiffnessJ[0], 500.0);
    // A valid grid is stored at OK even without a new CALCULATE.
    ASSERT_TRUE(g.UserEditCell(3, 3, "600"));
    d.Focus(2376).Enter();
    EXPECT_FALSE(d.Ended());  // Enter in the grid does not close
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_tdStiffnessJ[0], 750.0);
  EXPECT_EQ(theApp.m_tdStiffnessJ[2], 600.0);
  EXPECT_EQ(theApp.m_tdStiffnessJ[1], 500.0);
}

TEST_F(TopDownTables, DefaultStiffnessFollowsTheUnitSystem) {
  for (auto [units, text] : {std::pair{UNITS_SI, "500"}, {UNITS_ENGLISH, "34000"}}) {
    theApp.m_unitSystem = units;
    theApp.m_tdStiffnessJ[0] = 123.0;
    CResultsHorizDisplacement dlg;
    headless::Expect("CResultsHorizDisplacement", [text = text](headless::Driver& d) {
      d.Press(1004);
      EXPECT_EQ(GridIn(d).CellText(3, 1), CString(text));
      d.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NEAR(theApp.m_tdStiffnessJ[0], units == UNITS_SI ? 500.0 : 34000.0 / 68.519, 1e-9);
  }
}

TEST_F(TopDownTables, EveryLayerBeyondTheSetUpRowsIsShownAndItsStiffnessEditable) {
  theApp.m_numReinfLayers = 40;
  CResultsHorizDisplacement dlg;
  headless::Expect("CResultsHorizDisplacement", [](headless::Driver& d) {
    CFpspread1& g = GridIn(d);
    EXPECT_EQ(g.CellText(3, 40), CString("500"));
    EXPECT_TRUE(g.UserEditCell(3, 40, "900"));
    EXPECT_FALSE(g.UserEditCell(2, 40, "1"));  // LTDS is read-only
    d.Press(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_tdStiffnessJ[39], 900.0);
}

// Layer 1: LTDS = 50 / (1.1 x 1.1 x 2) = 20.66, Tmax 5.5, CoSt = 0.8 x LTDS, To 0.8.
TEST_F(TopDownTables, StageITableShowsTheLayerValues) {
  theApp.m_tdTmax[1] = 0.0;                  // no Tmax: raised for the division, To/Tmax "N/A"
  theApp.m_geoUltimateStrength[1] = 1.21 * 2 * 12.5;  // layer 2: LTDS 12.5, CoSt 10
  theApp.m_tdTo[1] = 0.1;                    // Fs-conn exactly 100
  theApp.m_tdTo[3] = 0.099996;               // 100.004
  CResultsTabulatedUp_Down table;
  headless::Expect("CResultsTabulatedUp_Down", [&](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Tabulated Results \xE2\x80\x93 Stage I (\"Internal Stability\")"));
    CFpspread1& g = GridIn(d);
    EXPECT_EQ(g.ColCount(), 14);
    EXPECT_TRUE(d.Visible(1139));
    const char* row1[15] = {nullptr, "0.50", "20.66", "3.76", "5.50", "1.80", "16.53", "20.66",
                            "0.80",  "15",   "No",    "2.00", "1.00", "51.60", "1.00"};
    for (long c = 1; c <= 14; ++c) EXPECT_EQ(g.CellText(c, 1), CString(row1[c])) << c;
    EXPECT_EQ(g.CellText(4, 2), CString("0.00"));
    EXPECT_EQ(g.CellText(9, 2), CString("N/A"));
    EXPECT_EQ(g.CellText(7, 2), CString("100.00"));
    EXPECT_EQ(g.CellText(7, 4), CString("> 100"));
    EXPECT_EQ(g.CellText(10, 3), CString("Yes"));
    EXPECT_EQ(g.CellText(12, 2), CString("0.80"));
    headless::ExpectPress("CResultsTabulated_Pullouts", IDOK);
    d.Press(1095);
    headless::ExpectPress("CGlobalUpDownTvsH", IDOK);
    d.Press(1094);
    headless::ExpectPress("CResultsHorizDisplacement", IDCANCEL);
    d.Press(1276);
    headless::ExpectPress("CNotation_Up_Down", IDOK);
    d.Press(1139);
    headless::ExpectMessageBox(IDOK, "FHWA-HIF-17-004.pdf");
    d.Press(1124);
    d.Press(IDOK);
  });
  table.DoModal();

  // English units, single type, no facing: forces x 68.519, Tr-o from the single-type copy.
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_facingOn = 0;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_reinfSingleTypeRearPullout[0] = 1.0;
  CResultsTabulatedUp_Down english;
  headless::Expect("CResultsTabulatedUp_Down", [](headless::Driver& d) {
    CFpspread1& g = GridIn(d);
    EXPECT_EQ(g.ColCount(), 12);
    EXPECT_FALSE(d.Visible(1139));
    EXPECT_EQ(g.CellText(1, 1), CString("1.64"));
    EXPECT_EQ(g.CellText(4, 1), CString::Formatted("%.2f", 5.5 * 68.519));
    EXPECT_EQ(g.CellText(3, 1), CString("3.76"));
    EXPECT_EQ(g.CellText(9, 1), CString("15"));
    EXPECT_EQ(g.CellText(11, 1), CString("68.52"));
    d.Press(IDOK);
  });
  english.DoModal();
}

// Layer 1 at the odd points 1, 3, 5, 7, 9: front (0.8 k + To 0.8) x 1.5 / T is least at point 1
// (0.58, X 0.6); rear 1.5 (10 - k) x 1.5 / T least at point 9 (1.64, X 5.4). Points 0 and 10,
// whose values would be smaller still, are not examined.
// Their print and export buttons come first in the tab order; the keyboard starts on the default
// button instead, so that Enter closes the table as it closes every results window.
TEST_F(TopDownTables, TheTablesOpenWithTheKeyboardOnTheirDefaultButton) {
  int focus[3] = {};
  INT_PTR rc[3] = {};
  auto enter = [&](int k) {
    return [&focus, k](headless::Driver& d) {
      focus[k] = d.FocusId();
      d.Enter();
    };
  };
  headless::Expect("CResultsTabulatedUp_Down", enter(0));
  headless::Expect("CResultsTabulated_Pullouts", enter(1));
  headless::Expect("CResultsHorizDisplacement", enter(2));
  CResultsTabulatedUp_Down tabulated;
  rc[0] = tabulated.DoModal();
  CResultsTabulated_Pullouts pullouts;
  rc[1] = pullouts.DoModal();
  CResultsHorizDisplacement displacement;
  rc[2] = displacement.DoModal();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(focus[k], IDOK) << k;
    EXPECT_EQ(rc[k], IDOK) << k;
  }
}

TEST_F(TopDownTables, PulloutMinimaAtEverySecondPoint) {
  const PulloutMinima m = LayerPulloutMinima(theApp, 0);
  EXPECT_NEAR(m.frontFs, 1.6 * 1.5 / 4.125, 1e-12);
  EXPECT_NEAR(m.frontX, 0.6, 1e-12);
  EXPECT_NEAR(m.rearFs, 1.5 * 1.5 / 1.375, 1e-12);
  EXPECT_NEAR(m.rearX, 5.4, 1e-12);
  theApp.m_topDownPointsPerLayer = 1;
  EXPECT_EQ(LayerPulloutMinima(theApp, 0).frontFs, 10000000.0);
  theApp.m_topDownPointsPerLayer = topdown_tables_test::kPoints;

  theApp.m_unitSystem = UNITS_ENGLISH;
  CResultsTabulated_Pullouts table;
  headless::Expect("CResultsTabulated_Pullouts", [](headless::Driver& d) {
    CFpspread1& g = GridIn(d);
    const char* row1[8] = {nullptr, "1.64", "0.6", "2.0", "1.6", "17.7", "376.9", "5.9"};
    for (long c = 1; c <= 7; ++c) EXPECT_EQ(g.CellText(c, 1), CString(row1[c])) << c;
    d.Press(IDOK);
  });
  table.DoModal();
}

TEST_F(TopDownTables, ChartsWithoutLayersDrawTheFrameOnly) {
  auto thick = [](const RecordingSurface& rec, COLORREF colour) {
    return std::count_if(rec.ops.begin(), rec.ops.end(), [&](const DrawOp& op) {
      return op.pen.m_color == colour && op.pen.m_width == 3 && (op.kind == DrawOp::LINE || op.kind == DrawOp::POLYLINE);
    });
  };
  auto texts = [](const RecordingSurface& rec) {
    std::vector<CString> out;
    for (const DrawOp& op : rec.ops)
      if (op.kind == DrawOp::TEXT) out.push_back(op.text);
    return out;
  };
  // With layers: the Tmax line and the labels of every layer.
  CGlobalUpDownTvsH chart;
  headless::Expect("CGlobalUpDownTvsH", [&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    EXPECT_GE(thick(rec, RGB(189, 0, 0)), topdown_tables_test::kLayers);
    const std::vector<CString> t = texts(rec);
    EXPECT_NE(std::find(t.begin(), t.end(), CString("Layer # 8")), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), CString("5")), t.end());  // M = 20: 5, 10, 15, 20
    d.Press(IDOK);
  });
  chart.DoModal();

  // No ground above the top layer: the chart reaches the top layer, which lies inside the box.
  for (int k = 0; k < 150; ++k) theApp.m_gridY[0][k] = std::min(theApp.m_gridY[0][k], 5.0);
  EXPECT_DOUBLE_EQ(ChartHeightRange(theApp, topdown_tables_test::kLayers), 8.9);

  theApp.m_reinforcementChoice = REINF_NONE;
  CGlobalUpDownTvsH empty;
  headless::Expect("CGlobalUpDownTvsH", [&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(thick(rec, RGB(189, 0, 0)), 1);  // the Tmax legend only
    EXPECT_EQ(thick(rec, RGB(0, 0, 189)), 1);
    const std::vector<CString> t = texts(rec);
    for (const char* s : {"5", "10", "15", "20", "[ kN/m ]", "Tmax", "To"})
      EXPECT_NE(std::find(t.begin(), t.end(), CString(s)), t.end()) << s;
    d.Press(IDOK);
  });
  empty.DoModal();
  CResultsHorizDisplacement displacement;
  headless::Expect("CResultsHorizDisplacement", [&](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(thick(rec, RGB(189, 0, 0)), 0);
    d.Press(IDCANCEL);
  });
  displacement.DoModal();
}

TEST_F(TopDownTables, NotationConvertsUnitWeightAndAdhesionButNotAnglesOrFactors) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_facingAdhesionBB = 10.0;
  theApp.m_facingFrictionBF = 30.0;
  theApp.m_facingFsAdhesionBF = 1.5;
  CNotation_Up_Down dlg;
  headless::Expect("CNotation_Up_Down", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("NOTATION"));
    EXPECT_EQ(d.Text(1002), CString("= 127.31 lb/ft \xC2\xB3"));
    EXPECT_EQ(d.Text(1008), CString(" 0.98 ft"));
    EXPECT_EQ(d.Text(1142), CString("= 208.85 lb/ft \xC2\xB2"));
    EXPECT_EQ(d.Text(1160), CString("= 30.0 \xC2\xB0"));
    EXPECT_EQ(d.Text(1022), CString("= 1.5"));
    d.Press(IDOK);
  });
  dlg.DoModal();
}

TEST_F(TopDownTables, IncrementsDefaultImplementSelectAndStoreAsTyped) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  CModifyInc_UpDown dlg;
  dlg.m_maxTmax = 0.5;
  headless::Expect("CModifyInc_UpDown", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1002), CString("Values in [ lb / ft ]"));
    EXPECT_EQ(d.Text(CModifyInc_UpDown::BoundId(0)), CString::Formatted("%.15g", 5.0 * 68.519));
    d.Press(1004);
    EXPECT_EQ(d.Text(CModifyInc_UpDown::BoundId(0)), CString("68.8"));
    d.Type(1151, "0").Type(1152, "100").Press(1153);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(d.Text(CModifyInc_UpDown::BoundId(k)), CString::Formatted("%d", 100 - 10 * k));
    // Select / Deselect all follows class 0 whatever the others are.
    d.Press(1062);
    d.Press(1094);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(d.Checked(1060 + k), 0) << k;
    d.Press(1094);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(d.Checked(1060 + k), 1) << k;
    d.Type(CModifyInc_UpDown::BoundId(3), "685.19");  // out of order: stored as typed
    d.Press(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_NEAR(theApp.m_tdTensionBound[0], 100 / 68.519, 1e-12);
  EXPECT_NEAR(theApp.m_tdTensionBound[3], 10.0, 1e-12);
  EXPECT_EQ(theApp.m_tdTensionBound[10], 0.0);
}

TEST_F(TopDownTables, ValuesShowTheBoundsOfTheClassesInUse) {
  std::fill(theApp.m_tdTensionClassOn, theApp.m_tdTensionClassOn + 10, 0);
  theApp.m_tdTensionClassOn[3] = theApp.m_tdTensionClassOn[4] = 1;
  CShowInc_UpDown dlg;
  headless::Expect("CShowInc_UpDown", [](headless::Driver& d) {
    for (int k = 0; k <= 10; ++k) {
      const int bound = 10 - k;  // 5.0 - 0.5 bound
      const bool shown = bound >= 3 && bound <= 5;
      EXPECT_EQ(d.Text(1082 + k), shown ? CString::Formatted("%.2f", 5.0 - 0.5 * bound) : CString("N/A")) << k;
    }
    d.Press(IDOK);
  });
  dlg.DoModal();
}

}  // namespace
