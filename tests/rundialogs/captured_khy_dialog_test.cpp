// The captured Kh_y dialog, driven headless: the table and the toe text by the display rule, the
// selector with its notes, the plot of the coefficients against the layers' elevations, the
// references, export and printing.
#include <gtest/gtest.h>

#include <vector>

#include "Grid.h"
#include "GridPrint.h"
#include "rundialogs/DirectSlideCapture_KHY.h"
#include "app/OmvikApp.h"
#include "app/SettingsFolderGuard.h"
#include "headless/Headless.h"

namespace {

constexpr int kNext = 1003, kPrevious = 1008, kLayerNumber = 1054, kToe = 1164, kValue = 1165;
constexpr int kStaticBelowOne = 1166, kGrid = 1167, kToeValue = 1168, kNoConvergence = 1171;

// Six layers 1 m apart from 1 m above the toe of a general slope whose ground rises to 8 m at
// x 16 and 12 m at x 30, with one coefficient of each kind.
class CapturedKhy : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    COmvikApp& a = theApp;
    a.ResetProjectData();
    a.m_geometryMode = GEOMETRY_GENERAL;
    a.m_gridPointCount = 4;
    a.m_toeGridIndex = 1;
    const double gx[4] = {0, 10, 16, 30}, gy[4] = {2, 2, 10, 14};
    for (int i = 0; i < 4; ++i) {
      a.m_gridX[i] = gx[i];
      a.m_gridY[0][i] = gy[i];
    }
    a.m_reinforcementChoice = REINF_SINGLE_TYPE;
    a.m_numReinfLayers = 6;
    for (int i = 0; i < 6; ++i) a.m_reinfElevation[i] = 1.0 + i;
    const double values[6] = {0.123, 2.05, KHY_UNSET, FS_NO_RESULT, FS_NOT_ANALYSED, -0.02};
    std::copy(values, values + 6, a.m_khyCaptured);
    a.m_khyCaptured[100] = 0.3456;
  }
  void TearDown() override {
    theApp.ResetProjectData();
    EXPECT_EQ(headless::Reset(), 0u);
  }
  static INT_PTR Run(headless::Script script) {
    headless::Expect("CDirectSlideCapture_KHY", std::move(script));
    CDirectSlideCapture_KHY dlg;
    return dlg.DoModal();
  }
};

CString Cell(headless::Driver& d, long row) { return GridOf(d.Dialog(), kGrid)->CellText(1, row); }

TEST_F(CapturedKhy, TableAndToeTextFollowTheDisplayRule) {
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Captured  Kh_y"));
    EXPECT_EQ(d.Text(kValue), CString("None chosen, yet."));
    EXPECT_EQ(d.Text(kToeValue), CString("Captured Kh_y at\nToe elevation is 0.346"));
    EXPECT_FALSE(d.Visible(kStaticBelowOne));
    EXPECT_FALSE(d.Visible(kNoConvergence));
    const char* want[6] = {"0.123", "> 2.0", "Fs(static)<1.0", "No Convergence", "Not calculated", "-0.020"};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(Cell(d, row), CString(want[row - 1])) << row;
    EXPECT_EQ(Cell(d, 7), CString());
    EXPECT_EQ(GridOf(d.Dialog(), kGrid)->CellText(1, GRID_HEADER_ROW), CString("Captured\nKh_y"));
    EXPECT_EQ(GridOf(d.Dialog(), kGrid)->RowCount(), 20);
    d.Press(IDOK);
  });
  struct Toe {
    double v;
    const char* text;
  } toes[] = {{KHY_UNSET, "Captured Kh_y at\nToe Elevation is not found\nFs(static) < 1.0"},
              {FS_NO_RESULT, "Captured Kh_y at\nToe Elevation is not found\nFs(static) < 1.0"},
              {2.0, "Captured Kh_y at\nToe Elevation is > 2.0"},
              {0.0, "Captured Kh_y at\nToe elevation is 0.000"}};
  for (const Toe& t : toes) {
    theApp.m_khyCaptured[100] = t.v;
    Run([&](headless::Driver& d) {
      EXPECT_EQ(d.Text(kToeValue), CString(t.text));
      d.Escape();
    });
  }
}

TEST_F(CapturedKhy, StepButtonsWalkTheLayersWithTheirNotes) {
  Run([](headless::Driver& d) {
    struct Step {
      int button;
      const char* layer;
      const char* text;
      bool staticBelowOne, noConvergence;
    } steps[] = {
        {kNext, "1", "0.123", false, false},
        {kNext, "2", "  > 2.00", false, false},
        {kNext, "3", "---", true, false},
        // A marker shows its own note and leaves the other shown.
        {kNext, "4", "---", true, true},
        {kNext, "5", "Fs for Layer #5 was not calculated.", true, true},
        {kNext, "6", "-0.020", false, false},
        {kNext, "6", "-0.020", false, false},  // the last layer: nothing happens
        {kPrevious, "5", "Fs for Layer #5 was not calculated.", false, false},
        {kToe, "0", "0.346", false, false},
        {kNext, "1", "0.123", false, false},
        {kPrevious, "0", "None", false, false},
        {kPrevious, "0", "None", false, false},
    };
    for (const Step& s : steps) {
      d.Press(s.button);
      EXPECT_EQ(d.Text(kLayerNumber), CString(s.layer)) << s.text;
      EXPECT_EQ(d.Text(kValue), CString(s.text)) << s.layer;
      EXPECT_EQ(d.Visible(kStaticBelowOne), s.staticBelowOne) << s.layer;
      EXPECT_EQ(d.Visible(kNoConvergence), s.noConvergence) << s.layer;
    }
    d.Press(IDOK);
  });
}

TEST_F(CapturedKhy, TypedLayerNumberIsClampedAndShowsTheCoefficientItself) {
  Run([](headless::Driver& d) {
    d.Type(kLayerNumber, "2");
    EXPECT_EQ(d.Text(kValue), CString("2.050"));
    d.Type(kLayerNumber, "99");
    EXPECT_EQ(d.Text(kLayerNumber), CString("6"));
    EXPECT_EQ(d.Text(kValue), CString("-0.020"));
    d.Type(kLayerNumber, "3");
    EXPECT_TRUE(d.Visible(kStaticBelowOne));
    d.Type(kLayerNumber, "0");
    EXPECT_EQ(d.Text(kValue), CString("None"));
    EXPECT_TRUE(d.Visible(kStaticBelowOne));
    // Text that is no number yet changes nothing.
    d.Type(kLayerNumber, "-");
    EXPECT_EQ(d.Text(kValue), CString("None"));
    EXPECT_TRUE(headless::RecordsOf(headless::Record::MESSAGE_BOX).empty());
    d.Type(kLayerNumber, "-4");
    EXPECT_EQ(d.Text(kLayerNumber), CString("0"));
    d.Press(kNext);
    EXPECT_EQ(d.Text(kValue), CString("0.123"));
    d.Press(IDOK);
  });
}

TEST_F(CapturedKhy, ToeMarkersStartAtTheSecondRowOfTheRule) {
  theApp.m_khyCaptured[100] = FS_NOT_ANALYSED;
  Run([](headless::Driver& d) {
    d.Press(kToe);
    EXPECT_EQ(d.Text(kValue), CString("---"));
    EXPECT_TRUE(d.Visible(kNoConvergence));
    d.Press(IDOK);
  });
}

// The plot area of a client of w x h pixels.
struct Plot {
  int x1, x2, y1, y2;
  explicit Plot(CSize c) : x1(c.cx * 440 / 890), x2(c.cx * 840 / 890), y1(c.cy * 10 / 470), y2(c.cy * 310 / 470) {}
};

TEST_F(CapturedKhy, PlotDrawsBarsAtTheLayersOnAScaleOfTheGroundAboveTheTopLayer) {
  RecordingSurface rec;
  Run([&](headless::Driver& d) {
    d.Press(kNext);  // layer 1 selected: a blue circle at its value
    rec = d.Paint();
    d.Press(IDOK);
  });
  CDirectSlideCapture_KHY probe;
  const Plot p(headless::ClientSizeOf(probe));
  // The top layer at 6 m: the first ground point above it stands 8 m above the toe, and the
  // plot reaches 9 m.
  const double sy = (p.y2 - p.y1) / 9.0, sx = (p.x2 - p.x1) / 2.0;
  auto Y = [&](double e) { return static_cast<int>(p.y2 - e * sy); };
  auto X = [&](double kh) { return static_cast<int>(p.x1 + kh * sx); };
  std::vector<const DrawOp*> red, blue;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE)) {
    if (op->pen.m_width != 3) continue;
    if (op->pen.m_color == RGB(189, 0, 0)) red.push_back(op);
    if (op->pen.m_color == RGB(0, 0, 189)) blue.push_back(op);
  }
  // Bars of the toe and of the layers with a coefficient (layers 1, 2 and 6); the legend's
  // line and the legend's cross follow.
  ASSERT_GE(red.size(), 4u);
  EXPECT_EQ(red[0]->pts[0], CPoint(p.x1, p.y2 - 2));
  EXPECT_EQ(red[0]->pts[1], CPoint(X(0.3456), p.y2 - 2));
  EXPECT_EQ(red[1]->pts[1], CPoint(X(0.123), Y(1.0)));
  EXPECT_EQ(red[2]->pts[1], CPoint(X(2.05), Y(2.0)));  // past the right end of the axis
  EXPECT_GT(red[2]->pts[1].x, p.x2);
  EXPECT_EQ(red[3]->pts[1], CPoint(X(-0.02), Y(6.0)));  // left of the axis
  ASSERT_EQ(blue.size(), 3u);
  EXPECT_EQ(blue[0]->pts[1], CPoint(X(0.123), Y(1.0) - 1));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(rec.Texts(CString::Formatted("Layer # %d", i)).size(), 1u) << i;
  // The selected layer: a blue circle of radius 3 at its value; the legend's circles are drawn
  // before it.
  const DrawOp* last = rec.OfKind(DrawOp::ELLIPSE).back();
  EXPECT_EQ(last->pts[0], CPoint(X(0.123) - 3, Y(1.0) - 3));
  EXPECT_EQ(last->pen.m_color, RGB(0, 0, 189));
}

TEST_F(CapturedKhy, PlotWithoutLayersIsScaledToTheTopOfTheGround) {
  theApp.m_reinforcementChoice = REINF_NONE;
  RecordingSurface rec;
  Run([&](headless::Driver& d) {
    d.Press(kNext);  // no layer to step to
    EXPECT_EQ(d.Text(kLayerNumber), CString("0"));
    d.Press(kToe);
    rec = d.Paint();
    d.Press(IDOK);
  });
  EXPECT_TRUE(rec.Texts("Layer # 1").empty());
  EXPECT_EQ(CDirectSlideCapture_KHY::PlotGroundHeight(theApp, 0), 12.0);
  // The toe's blue circle at its value on the axis.
  CDirectSlideCapture_KHY probe;
  const Plot p(headless::ClientSizeOf(probe));
  const DrawOp* last = rec.OfKind(DrawOp::ELLIPSE).back();
  EXPECT_EQ(last->pts[0], CPoint(static_cast<int>(p.x1 + 0.3456 * (p.x2 - p.x1) / 2.0) - 3, p.y2 - 3));
}

TEST(CapturedKhyPlot, GroundHeightOfTheSimplifiedSlope) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 10.0;
  a.m_crestWidthB = 4.0;
  a.m_backslopeAngle = 45.0;
  a.m_reinfElevation[1] = 9.5;
  a.m_reinfElevation[2] = 12.0;
  EXPECT_NEAR(CDirectSlideCapture_KHY::PlotGroundHeight(a, 2), 10.0, 1e-12);
  EXPECT_NEAR(CDirectSlideCapture_KHY::PlotGroundHeight(a, 3), 14.0, 1e-9);
  a.m_reinfElevation[2] = 20.0;  // above the ground: the top of the ground
  EXPECT_NEAR(CDirectSlideCapture_KHY::PlotGroundHeight(a, 3), 14.0, 1e-9);
  a.ResetProjectData();
}

TEST_F(CapturedKhy, ReferencesExportAndPrint) {
  SettingsFolderGuard folder;
  theApp.m_projectFilePath = "/tmp/slope.omv";
  SetGridPrintHandler(nullptr);  // record the request only
  Run([&folder](headless::Driver& d) {
    headless::ExpectPress("CHelp_DS_txt", IDOK);
    d.Press(1169);
    headless::ExpectFileDialog(CString(folder.Path("khy.xlsx")));
    d.Press(1044);
    EXPECT_TRUE(folder.Exists("khy.xlsx"));
    EXPECT_TRUE(folder.Exists("temp1.ss7"));
    d.Press(1043);
    const GridPrintRequest& p = GridOf(d.Dialog(), kGrid)->PrintSettings();
    EXPECT_EQ(p.header, CString("/cData of computed Kh_y  on  /date  at  /time/n/n"));
    EXPECT_EQ(p.footer, CString("/c/tmp/slope.omv"));
    d.Press(IDOK);
  });
  SetGridPrintHandler(PrintGridSheet);
  theApp.m_projectFilePath.Empty();
}

}  // namespace
