// The Top-Down run dialog, driven headless: Escape before any movement closes it without a run;
// its caption by the text mode; its picture is the general run picture, the layers drawn with the
// run's working lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "rundialogs/RunGlobalUpDown.h"
#include "headless/Headless.h"
#include "results/TopDownProject.h"

namespace {

class RunGlobalUpDownDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    topdown_project::MakeProject(theApp);
  }
  void TearDown() override {
    theApp.ResetProjectData();
    EXPECT_EQ(headless::Reset(), 0u);
  }
};

TEST_F(RunGlobalUpDownDialog, EscapeBeforeAnyMovementClosesItWithoutARun) {
  // A marker value: even a refused run leaves this entry at 0, as a later test checks, so a 7 that
  // survives Escape shows that no run was begun.
  theApp.m_tdPointForce[2][3] = 7.0;
  headless::Expect("CRunGlobalUpDown", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Running ROTATIONAL ANALYSIS \xE2\x80\x93 Top-Down Method"));
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_TRUE(d.Visible(1303));
    EXPECT_EQ(d.Text(1300), CString(""));
    d.Escape();
  });
  CRunGlobalUpDown dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_runStarted, 0);
  EXPECT_EQ(dlg.m_runCompleted, 0);
  EXPECT_EQ(theApp.m_tdPointForce[2][3], 7.0) << "nothing was run";
}

TEST_F(RunGlobalUpDownDialog, GermanCaptionHiddenLabelAndTheLayersAtTheRunsLengths) {
  theApp.m_isGermanText = 1;
  theApp.m_hideDialogIdLabel = 1;
  // Built before the script is registered, because the lambda captures it by reference to reach
  // m_run and m_clientHeight.
  CRunGlobalUpDown dlg;
  headless::Expect("CRunGlobalUpDown", [&](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Running ROTATIONAL ANALYSIS \xE2\x80\x93 Top-Down Method(G)"));
    EXPECT_FALSE(d.Visible(1154));
    dlg.m_run->m_layerLength[0] = 3.0;  // the run's working copy, not the project's 7 m
    const RecordingSurface rec = d.Paint();
    const COLORREF type1 = theApp.m_reinforcementColour[0];
    std::vector<int> lengths;
    // Layers are picked out as horizontal lines one pixel wide in the first reinforcement colour;
    // their pixel lengths are what is compared.
    for (const DrawOp* op : rec.OfKind(DrawOp::LINE))
      if (op->pen.m_color == type1 && op->pen.m_width == 1 && op->pts[0].y == op->pts[1].y)
        lengths.push_back(op->pts[1].x - op->pts[0].x);
    // Stops the script here on a wrong count, since lengths[0] is read below.
    ASSERT_EQ(lengths.size(), 5u);
    // Sorting puts the shortened layer first, whatever order the layers are drawn in.
    std::sort(lengths.begin(), lengths.end());
    // Pixels per metre: the frame's height fills 0.852 of the client height. With a client 500 px
    // high and a frame of 30 m, s is 14.2, so 3 m gives 42.6 px and 7 m gives 99.4 px. The
    // tolerance of 1 allows for ends on whole pixels.
    const double s = 0.852 * dlg.m_clientHeight / (theApp.m_frameUpperY - theApp.m_frameLowerY);
    EXPECT_NEAR(lengths[0], 3.0 * s, 1.0);
    for (size_t i = 1; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], 7.0 * s, 1.0);
    d.Escape();
  });
  dlg.DoModal();
  theApp.m_isGermanText = 0;
  theApp.m_hideDialogIdLabel = 0;
}

}  // namespace

namespace {

TEST_F(RunGlobalUpDownDialog, AProjectNoRunCanUseIsRefusedWithAMessageNamingTheValue) {
  theApp.m_surchargeLoad[1] = std::numeric_limits<double>::infinity();
  theApp.m_tdPointForce[2][3] = 7.0;
  headless::Expect("CRunGlobalUpDown", [](headless::Driver& d) {
    // Must be registered before the mouse moves, because the movement starts the run and the
    // message appears within that call.
    headless::ExpectMessageBox(IDOK, "The surcharge Q2 is not a valid number.");
    d.MouseMove(10, 10);
  });
  CRunGlobalUpDown dlg;
  // The dialog returns IDOK for a refused run too, so only m_runCompleted tells the two outcomes
  // apart.
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_runCompleted, 0);
  EXPECT_EQ(theApp.m_tdPointForce[2][3], 0.0) << "an earlier run's forces are no result of this one";
}

// A run that tries no circle has no result: the user is told, and nothing counts as done.
TEST_F(RunGlobalUpDownDialog, ARunThatTriesNoCircleSaysSoAndHasNoResult) {
  // Replaces the project that SetUp made.
  topdown_project::MakeFlatGroundProject(theApp);
  // A stale result from an earlier run, which must be back at 0 afterwards.
  theApp.m_tdTmax[0] = 7.0;
  headless::Expect("CRunGlobalUpDown", [](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "No trial circle gave a required tensile force, so the analysis has no results.");
    d.MouseMove(10, 10);
  });
  CRunGlobalUpDown dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_runCompleted, 0);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(theApp.m_tdTmax[0], 0.0);
}

}  // namespace
