// The rotational run dialog, driven headless: it runs on the first mouse movement and closes
// itself; its picture of a general slope in the recording DC.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/RotationalTestSlope.h"
#include "rundialogs/RunGlobal.h"

namespace {

class RunGlobalDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    rottest::ConfigureHomogeneousSlope(theApp);
  }
  void TearDown() override {
    theApp.ResetProjectData();
    EXPECT_EQ(headless::Reset(), 0u);
  }
};

TEST_F(RunGlobalDialog, FirstMouseMovementRunsTheAnalysisAndClosesTheDialog) {
  theApp.m_rotTrialCount = 0;
  bool endedByMove = false;
  CString progress;
  headless::Expect("CRunGlobal", [&](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Running ROTATIONAL ANALYSIS"));
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_TRUE(d.Visible(1303));
    d.MouseMove(10, 10);
    endedByMove = d.Ended();
    progress = d.Text(1300);
    EXPECT_FALSE(d.Visible(1303));
  });
  CRunGlobal dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(endedByMove);
  EXPECT_EQ(dlg.m_runStarted, 1);
  EXPECT_EQ(dlg.m_runCompleted, 1);
  // One entry point: one 70-character piece.
  EXPECT_EQ(progress.GetLength(), 70);
  EXPECT_GT(theApp.m_rotTrialCount, ROT_TRIAL_COUNTER_START);
  EXPECT_LT(theApp.m_rotCritFs, FS_NO_RESULT);
}

// A zone whose corners lie far outside every circle but one, on the chord from the toe to the one
// entry point, inside them all: every circle is cut, the run ends without a result, and its
// message names the zone among the things to check.
TEST_F(RunGlobalDialog, AZoneThatExcludesEveryCircleIsNamedInTheNoResultMessage) {
  theApp.m_exclusionZoneGlobalUsed = EXCLUSION_ZONE_YES;
  theApp.m_exclusionZoneGlobalPointCount = 3;
  const double x[3] = {-1000, 7.5, 1000}, y[3] = {-1000, 5.0, -1000};
  for (int i = 0; i < 10; ++i) {
    theApp.m_exclusionZoneGlobalX[i] = x[i < 3 ? i : 0];
    theApp.m_exclusionZoneGlobalY[i] = y[i < 3 ? i : 0];
  }
  headless::Expect("CRunGlobal", [](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "the search domain and its exclusion zone");
    d.MouseMove(10, 10);
  });
  CRunGlobal dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_runCompleted, 0);
}

TEST_F(RunGlobalDialog, EscapeBeforeAnyMovementEndsItWithoutARun) {
  theApp.m_rotTrialCount = 0;
  headless::Expect("CRunGlobal", [](headless::Driver& d) { d.Escape(); });
  CRunGlobal dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_runCompleted, 0);
  EXPECT_EQ(theApp.m_rotTrialCount, 0);
}

TEST_F(RunGlobalDialog, GermanTextModeCaptionAndHiddenResourceLabel) {
  theApp.m_isGermanText = 1;
  theApp.m_hideDialogIdLabel = 1;
  headless::Expect("CRunGlobal", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Running ROTATIONAL ANALYSIS(G)"));
    EXPECT_FALSE(d.Visible(1154));
    d.Escape();
  });
  CRunGlobal dlg;
  dlg.DoModal();
  theApp.m_isGermanText = 0;
  theApp.m_hideDialogIdLabel = 0;
}

TEST_F(RunGlobalDialog, SimplifiedPictureStandsTheSlopeOnTheToeWithItsHeightAThirdOfTheClient) {
  ASSERT_EQ(theApp.m_geometryMode, GEOMETRY_SIMPLIFIED);
  headless::Expect("CRunGlobal", [](headless::Driver& d) {
    RecordingSurface rec = d.Paint();
    const CSize size = headless::ClientSizeOf(d.Dialog());
    const int toeX = static_cast<int>(0.35 * size.cx), toeY = static_cast<int>(0.7 * size.cy);
    const int crestY = static_cast<int>(0.7 * size.cy - 0.35 * size.cy);
    bool toe = false, crest = false;
    for (const DrawOp* op : rec.OfKind(DrawOp::POLYGON))
      for (const CPoint& pt : op->pts) {
        toe = toe || (std::abs(pt.x - toeX) <= 1 && std::abs(pt.y - toeY) <= 1);
        crest = crest || std::abs(pt.y - crestY) <= 1;
      }
    EXPECT_TRUE(toe);
    EXPECT_TRUE(crest);
    EXPECT_FALSE(rec.Texts("X").empty());  // the axes at the toe
    d.Escape();
  });
  CRunGlobal dlg;
  dlg.DoModal();
}

// A general slope: grid x 0, 10, 20, 40 with the toe at x 10, ground 0, 0, 10, 10, a second
// boundary at -5; the Red Frame from y -10 to 20, left edge at x 0.
void GeneralSlope(COmvikApp& a) {
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0};
  const double gy[4] = {0.0, 0.0, 10.0, 10.0};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = gx[i];
    a.m_gridY[0][i] = gy[i];
    a.m_gridY[1][i] = -5.0;
  }
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
}

TEST_F(RunGlobalDialog, GeneralPictureDrawsTheSoilsFromTheRedFrame) {
  GeneralSlope(theApp);
  theApp.m_surchargeLoad[0] = 10.0;
  theApp.m_surchargeStartX[0] = 25.0;
  theApp.m_surchargeEndX[0] = 35.0;
  theApp.m_surchargeInclination[0] = 0.0;
  theApp.m_useStripLoads = 1;
  theApp.m_stripForce[0] = 0.0;
  headless::Expect("CRunGlobal", [](headless::Driver& d) {
    RecordingSurface rec = d.Paint();
    const CSize size = headless::ClientSizeOf(d.Dialog());
    const double s = 0.852 * size.cy / 30.0;
    // Each soil fills from its upper boundary down to the bottom edge: n + 5 vertices.
    auto polygons = rec.OfKind(DrawOp::POLYGON);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0]->pts.size(), 9u);
    // The toe at (10, 0): x = 10 s, y = Hc - 10 s.
    auto dots = rec.OfKind(DrawOp::ELLIPSE);
    ASSERT_EQ(dots.size(), 1u);
    const int tx = static_cast<int>(10.0 * s);
    const int ty = static_cast<int>(size.cy - 10.0 * s);
    EXPECT_EQ(dots[0]->pts[0], CPoint(tx - 3, ty - 3));
    EXPECT_EQ(rec.Texts("Strip load").size(), 1u);
    // Surcharge arrows stand on the crest, 50 px long for the largest load.
    int shafts = 0;
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pts[0].x == op->pts[1].x && op->pts[0].y - op->pts[1].y == 50) ++shafts;
    EXPECT_GT(shafts, 0);
    d.Escape();
  });
  CRunGlobal dlg;
  dlg.m_runStarted = 1;  // held back: the picture alone is looked at
  dlg.DoModal();
}

TEST_F(RunGlobalDialog, AFrameWithoutHeightDrawsNoSlope) {
  GeneralSlope(theApp);
  theApp.m_frameUpperY = theApp.m_frameLowerY;
  headless::Expect("CRunGlobal", [](headless::Driver& d) {
    RecordingSurface rec = d.Paint();
    EXPECT_TRUE(rec.OfKind(DrawOp::POLYGON).empty());
    d.Escape();
  });
  CRunGlobal dlg;
  dlg.m_runStarted = 1;  // held back: the picture alone is looked at
  dlg.DoModal();
}

}  // namespace
