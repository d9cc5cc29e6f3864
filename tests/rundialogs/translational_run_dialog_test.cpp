// The translational run dialog and the Kh_y run dialog, driven headless: the run starts on the
// first mouse movement (the Kh_y search on OK) and closes the dialog; their pictures of the
// simplified and of the general slope in the recording DC.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "analysis/TranslationalTestSlope.h"
#include "rundialogs/RunDS_KHY.h"
#include "rundialogs/RunDirectslid.h"

namespace {

class TranslationalRunDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    theApp.m_isGermanText = 0;  // the text mode outlives a project reset
    transtest::ConfigureReinforcedSlope(theApp, 4, 2);
  }
  void TearDown() override {
    theApp.ResetProjectData();
    EXPECT_EQ(headless::Reset(), 0u);
  }
};

bool OnlyBars(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] != '|') return false;
  return !text.IsEmpty();
}

TEST_F(TranslationalRunDialog, FirstMouseMovementRunsOnceAndClosesTheDialog) {
  theApp.m_dsWedgeCount = -5;
  bool endedByMove = false;
  CString progress;
  headless::Expect("CRunDirectslid", [&](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Running TRANSLATIONAL ANALYSIS"));
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_TRUE(d.Visible(1303));
    EXPECT_EQ(d.Text(1097), CString());
    d.MouseMove(10, 10);
    endedByMove = d.Ended();
    progress = d.Text(1097);
    EXPECT_FALSE(d.Visible(1303));
    // Another movement finds the run done and starts nothing.
    theApp.m_dsWedgeCount = -7;
    d.MouseMove(20, 20);
    EXPECT_EQ(theApp.m_dsWedgeCount, -7);
  });
  CRunDirectslid dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(endedByMove);
  EXPECT_EQ(dlg.m_runStarted, 1);
  EXPECT_EQ(dlg.m_runCompleted, 1);
  EXPECT_EQ(dlg.m_wedgeMiddleOutside, 0);
  // The wedge at toe elevation, the foundation interface and four layers, 35 bars each for
  // four layers.
  EXPECT_TRUE(OnlyBars(progress)) << progress.Utf8();
  EXPECT_EQ(progress.GetLength(), 35 * 6);
  for (int i = 0; i < 4; ++i) EXPECT_LT(theApp.m_dsLayerFs[i], FS_NOT_FEASIBLE) << i;
  EXPECT_LT(theApp.m_dsLayerFs[100], FS_NOT_FEASIBLE);
}

TEST_F(TranslationalRunDialog, RunsWithoutAnAdmissibleWedgeSaySoAndAreNotComplete) {
  // An exclusion zone along the face, 0.5 to 1.5 m behind it, that every wedge's base crosses.
  transtest::TwoPartZone(theApp, {-0.5, 0.5, 12.5, 11.5}, {-1.0, -1.0, 11.0, 11.0});
  for (int mode : {TRANS_MODE_TWO_PART, TRANS_MODE_THREE_PART}) {
    SCOPED_TRACE(mode);
    if (mode == TRANS_MODE_THREE_PART) {
      // A band between the left and the right line that every pair of points spans.
      transtest::ThreePartLines(theApp, 2, 2);
      theApp.m_exclusionZone3PUsed = EXCLUSION_ZONE_YES;
      theApp.m_exclusionZone3PPointCount = 4;
      const double bx[4] = {4.0, 5.0, 5.0, 4.0}, by[4] = {-5.0, -5.0, 5.0, 5.0};
      for (int k = 0; k < 10; ++k) {
        theApp.m_exclusionZone3PX[k] = bx[k < 4 ? k : 0];
        theApp.m_exclusionZone3PY[k] = by[k < 4 ? k : 0];
      }
    }
    headless::Expect("CRunDirectslid", [](headless::Driver& d) {
      headless::ExpectMessageBox(IDOK, "No trial wedge gave a factor of safety, so the analysis has no results.");
      d.MouseMove(10, 10);
    });
    CRunDirectslid dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_runCompleted, 0);
    EXPECT_EQ(RunTranslationalAnalysis(theApp, -1), 0);
    if (mode == TRANS_MODE_THREE_PART) continue;

    // The Kh_y search walks the same wedges: no level has a coefficient.
    theApp.m_seismicChoice = SEISMIC_YES;
    theApp.m_groundAcceleration = 0.1;
    theApp.m_khFactor = 1.0;
    headless::Expect("CRunDS_KHY", [](headless::Driver& d) {
      headless::ExpectMessageBox(IDOK, "No level gave a seismic yield coefficient, so the search has no results.");
      d.Press(IDOK);
    });
    CRunDS_KHY khy;
    EXPECT_EQ(khy.DoModal(), IDOK);
    EXPECT_EQ(khy.m_runCompleted, 0);
    EXPECT_FALSE(RunYieldCoefficientSearch(theApp));
    theApp.m_seismicChoice = SEISMIC_NO;
  }
}

TEST_F(TranslationalRunDialog, EscapeBeforeAnyMovementEndsItWithoutARun) {
  theApp.m_dsWedgeCount = -5;
  headless::Expect("CRunDirectslid", [](headless::Driver& d) { d.Escape(); });
  CRunDirectslid dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_runCompleted, 0);
  EXPECT_EQ(theApp.m_dsWedgeCount, -5);
}

TEST_F(TranslationalRunDialog, ARerunKeepsTheAnglesOfTheRerunDialogsAndACompleteRunResetsThem) {
  std::fill(theApp.m_dsTrialZetaFrom, theApp.m_dsTrialZetaFrom + 101, 60.0);
  std::fill(theApp.m_dsTrialZetaTo, theApp.m_dsTrialZetaTo + 101, 40.0);
  for (int rerun : {2, -1}) {
    headless::Expect("CRunDirectslid", [](headless::Driver& d) { d.MouseMove(5, 5); });
    CRunDirectslid dlg;
    dlg.m_rerunLayer = rerun;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_dsTrialZetaFrom[2], rerun == -1 ? 75.0 : 60.0) << rerun;
    EXPECT_EQ(theApp.m_dsTrialZetaTo[2], rerun == -1 ? 30.0 : 40.0) << rerun;
  }
}

TEST_F(TranslationalRunDialog, CaptionsByModeAndTextAndTheHiddenLabel) {
  struct Case {
    int mode, german;
    const char* run;
  } cases[] = {{TRANS_MODE_TWO_PART, 0, "Running TRANSLATIONAL ANALYSIS"},
               {TRANS_MODE_THREE_PART, 0, "Running 3-PART WEDGE"},
               {TRANS_MODE_TWO_PART, 1, "Running TRANSLATIONAL ANALYSIS(G)"},
               {TRANS_MODE_THREE_PART, 1, "Running 3-PART WEDGE(G)"}};
  for (const Case& c : cases) {
    theApp.m_translationalMode = c.mode;
    theApp.m_isGermanText = c.german;
    theApp.m_hideDialogIdLabel = c.german;
    headless::Expect("CRunDirectslid", [&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString(c.run));
      EXPECT_EQ(d.Visible(1154), c.german == 0);
      d.Escape();
    });
    CRunDirectslid run;
    run.DoModal();
    headless::Expect("CRunDS_KHY", [&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString(c.german ? "Compute  Kh_y(G)" : "Compute  Kh_y"));
      EXPECT_TRUE(d.Visible(IDOK));
      EXPECT_FALSE(d.Visible(1303));
      EXPECT_EQ(d.Visible(1154), c.german == 0);
      d.Escape();
    });
    CRunDS_KHY khy;
    khy.DoModal();
  }
}

// --- Kh_y ----------------------------------------------------------------------------------------

TEST_F(TranslationalRunDialog, KhyOkSearchesEveryElevationAndClosesCancelSearchesNothing) {
  theApp.m_seismicChoice = SEISMIC_YES;
  theApp.m_groundAcceleration = 0.1;
  theApp.m_khFactor = 1.0;
  std::fill(theApp.m_khyCaptured, theApp.m_khyCaptured + 101, KHY_UNSET);

  headless::Expect("CRunDS_KHY", [](headless::Driver& d) { d.Escape(); });
  CRunDS_KHY cancelled;
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(theApp.m_khyCaptured[100], KHY_UNSET);

  CString progress;
  headless::Expect("CRunDS_KHY", [&](headless::Driver& d) {
    d.MouseMove(10, 10);  // nothing but OK starts the search, and the window says so
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Text(1097), CString("Click OK to start the search for Kh_y."));
    d.Press(IDOK);
    progress = d.Text(1097);
  });
  CRunDS_KHY dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(progress, CString("Layer # 4   Layer # 4"));
  for (int i : {0, 1, 2, 3, 100}) {
    EXPECT_GE(theApp.m_khyCaptured[i], 0.0) << i;
    EXPECT_LT(theApp.m_khyCaptured[i], 2.1) << i;
  }
  EXPECT_EQ(theApp.m_khyCaptured[4], 0.0);
}

TEST_F(TranslationalRunDialog, KhyOkWithoutSeismicityClosesAndChangesNoCoefficient) {
  theApp.m_seismicChoice = SEISMIC_NO;
  std::fill(theApp.m_khyCaptured, theApp.m_khyCaptured + 101, 0.25);
  theApp.m_dsTrialZetaFrom[3] = 50.0;
  headless::Expect("CRunDS_KHY", headless::PressScript(IDOK));
  CRunDS_KHY dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_khyCaptured[100], 0.25);
  EXPECT_EQ(theApp.m_khyCaptured[0], 0.25);
  EXPECT_EQ(theApp.m_dsTrialZetaFrom[3], 75.0);
}

// --- Pictures ------------------------------------------------------------------------------------

// The run, which starts as its dialog shows, held back: these tests look at the picture alone.
void HoldRun(CRunDirectslid& dlg) { dlg.m_runStarted = 1; }
void HoldRun(CRunDS_KHY&) {}

// The recording of the dialog's picture as it is first shown.
template <class Dialog>
RecordingSurface PaintOf(const char* name) {
  RecordingSurface rec;
  headless::Expect(name, [&](headless::Driver& d) {
    rec = d.Paint();
    d.Escape();
  });
  Dialog dlg;
  HoldRun(dlg);
  dlg.DoModal();
  return rec;
}

int LinesOfWidth(const RecordingSurface& rec, int width, COLORREF colour) {
  int n = 0;
  for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
    if (op->pen.m_width == width && op->pen.m_color == colour) ++n;
  return n;
}

TEST_F(TranslationalRunDialog, SimplifiedPictureMarksTheTrialPointsOfTwoPartRunsOnly) {
  theApp.m_reinforcementColour[0] = RGB(10, 20, 30);
  for (int mode : {TRANS_MODE_TWO_PART, TRANS_MODE_THREE_PART}) {
    theApp.m_translationalMode = mode;
    const RecordingSurface rec = PaintOf<CRunDirectslid>("CRunDirectslid");
    const bool twoPart = mode == TRANS_MODE_TWO_PART;
    // Two circles on each of four layers and on the foundation interface, one tick between.
    EXPECT_EQ(rec.OfKind(DrawOp::ELLIPSE).size(), twoPart ? 10u : 0u) << mode;
    int ticks = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_color == RGB(255, 0, 0) && op->pts[0].x == op->pts[1].x && op->pts[1].y - op->pts[0].y == 4)
        ++ticks;
    EXPECT_EQ(ticks, twoPart ? 5 : 0) << mode;
    // Four layers: 3 pixels wide.
    EXPECT_EQ(LinesOfWidth(rec, 3, RGB(10, 20, 30)), 4) << mode;
  }
}

TEST_F(TranslationalRunDialog, SimplifiedPictureScalesTheHeightToHalfTheClient) {
  const RecordingSurface rec = PaintOf<CRunDirectslid>("CRunDirectslid");
  auto text = rec.Texts("H = 10.00 m.");
  ASSERT_EQ(text.size(), 1u);
  CRunDirectslid probe;
  const CSize size = headless::ClientSizeOf(probe);
  // Its top at Y0 - H s / 2 with s = 0.5 h / H, the middle of the slope at 0.45 h; it ends left of
  // the dimension line at X0 - 80.
  EXPECT_EQ(text[0]->pts[0].y, static_cast<int>(0.7 * size.cy - 0.25 * size.cy));
  EXPECT_EQ(text[0]->bounds.right, static_cast<int>(0.35 * size.cx - 85));
  // The foundation interface's first trial point, 2 m from the toe.
  const double s = 0.5 * size.cy / 10.0;
  const int x1 = static_cast<int>(2.0 * s + 0.35 * size.cx), y = static_cast<int>(0.7 * size.cy);
  bool found = false;
  for (const DrawOp* op : rec.OfKind(DrawOp::ELLIPSE))
    if (op->pts[0] == CPoint(x1 - 3, y - 3)) found = true;
  EXPECT_TRUE(found);
}

TEST_F(TranslationalRunDialog, ThreePartRunsCountBelowToeLayersForTheLineWidthButDrawThemThin) {
  theApp.m_translationalMode = TRANS_MODE_THREE_PART;
  theApp.m_reinforcementColour[0] = RGB(10, 20, 30);
  theApp.m_hasLayersBelowToe = 1;
  theApp.m_numBelowToeLayers = 1;
  theApp.m_belowToeType[0] = 1;
  theApp.m_belowToeDepth[0] = 1.0;
  theApp.m_belowToeFrontX[0] = -2.0;
  theApp.m_belowToeLength[0] = 6.0;
  const RecordingSurface rec = PaintOf<CRunDirectslid>("CRunDirectslid");
  // Five layers for the run: the four above the toe 2 pixels wide, the one below 1 pixel.
  EXPECT_EQ(LinesOfWidth(rec, 2, RGB(10, 20, 30)), 4);
  EXPECT_EQ(LinesOfWidth(rec, 1, RGB(10, 20, 30)), 1);
}

TEST_F(TranslationalRunDialog, KhyDialogShowsTheRunDialogsPicture) {
  const RecordingSurface run = PaintOf<CRunDirectslid>("CRunDirectslid");
  const RecordingSurface khy = PaintOf<CRunDS_KHY>("CRunDS_KHY");
  ASSERT_EQ(run.ops.size(), khy.ops.size());
  for (size_t i = 0; i < run.ops.size(); ++i) EXPECT_EQ(run.ops[i].Describe(), khy.ops[i].Describe()) << i;
}

// A tiered slope on the common grid: level ground to the toe at x 10, two tiers of 5 m with a
// 4 m bench, a crest to x 60; a second boundary at -5; the drawing window -10 .. 20 m from x 0.
void TieredSlope(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_TIERED;
  a.m_gridPointCount = 6;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[6] = {0, 10, 15, 19, 24, 60};
  const double gy[6] = {0, 0, 5, 5, 10, 10};
  for (int i = 0; i < 6; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
    a.m_gridY[1][i] = -5.0;
  }
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  for (int i = 0; i < a.m_numReinfLayers; ++i) a.m_reinfFrontX[i] = a.m_reinfElevation[i];
}

TEST_F(TranslationalRunDialog, GeneralPictureMarksTheToeAndOnlyTheRunDialogNotesTheFacing) {
  TieredSlope(theApp);
  theApp.m_facingOn = 1;
  theApp.m_reinfLength[1] = 0.0;
  theApp.m_reinforcementColour[0] = RGB(10, 20, 30);
  const RecordingSurface run = PaintOf<CRunDirectslid>("CRunDirectslid");
  const RecordingSurface khy = PaintOf<CRunDS_KHY>("CRunDS_KHY");
  const CString note("Facing effects are ignored in 3-part analysis.");
  EXPECT_EQ(run.Texts(note).size(), 1u);
  EXPECT_TRUE(khy.Texts(note).empty());

  CRunDirectslid probe;
  const CSize size = headless::ClientSizeOf(probe);
  const double s = 0.75 * size.cy / 30.0;
  const int tx = static_cast<int>(0.2 * size.cx + 10.0 * s), ty = static_cast<int>(size.cy + (-10.0 - 0.0) * s);
  auto label = run.Texts("Toe point");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0]->pts[0], CPoint(tx - 70, ty - 50));
  auto dots = run.OfKind(DrawOp::ELLIPSE);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0]->pts[0], CPoint(tx - 3, ty - 3));
  // Four layers 3 pixels wide; the one without length a black stub of 0.1 m towards the face.
  EXPECT_EQ(LinesOfWidth(run, 3, RGB(10, 20, 30)), 3);
  bool stub = false;
  for (const DrawOp* op : run.OfKind(DrawOp::LINE))
    if (op->pen.m_width == 3 && op->pen.m_color == RGB(0, 0, 0) && op->pts[1].x < op->pts[0].x) stub = true;
  EXPECT_TRUE(stub);
  // The soils: one polygon per boundary, n + 5 vertices.
  auto polygons = run.OfKind(DrawOp::POLYGON);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0]->pts.size(), 11u);
}

TEST_F(TranslationalRunDialog, PicturesWithoutAScaleDrawNoSlope) {
  theApp.m_slopeHeight = 0.0;
  EXPECT_TRUE(PaintOf<CRunDirectslid>("CRunDirectslid").OfKind(DrawOp::POLYGON).empty());
  TieredSlope(theApp);
  theApp.m_frameUpperY = theApp.m_frameLowerY;
  EXPECT_TRUE(PaintOf<CRunDS_KHY>("CRunDS_KHY").OfKind(DrawOp::POLYGON).empty());
}

}  // namespace
