// The Top-Down tables and charts under the real wx backend, filled from a fixture store: each
// opens from its template and shows its values; screenshots are kept for review.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GuiTestSupport.h"
#include "results/GlobalUpDownTvsH.h"
#include "results/ModifyInc_UpDown.h"
#include "results/Notation_Up_Down.h"
#include "results/ResultsHorizDisplacement.h"
#include "results/ResultsTabulatedUp_Down.h"
#include "results/ResultsTabulated_Pullouts.h"
#include "results/ShowInc_UpDown.h"
#include "results/TopDownTablesFixture.h"

namespace {

// Shows the dialog, runs `before` once it is open, takes its screenshot, then closes it with
// `closeId`.
void ShowAndShoot(CDialog& dlg, const char* name, int closeId, std::function<void()> before = {}) {
  const std::string path = Shot(name);
  bool saved = false;
  platform::CallLater(300, [&] {
    if (before) before();
    platform::CallLater(300, [&] {
      saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
      dlg.RouteButtonClick(closeId);
    });
  });
  dlg.DoModal();
  EXPECT_TRUE(saved) << name;
  EXPECT_TRUE(NonEmptyFile(path)) << name;
}

class TopDownTablesUnderWx : public ::testing::Test {
 protected:
  void SetUp() override { topdown_tables_test::FillTopDownStore(theApp); }
  void TearDown() override { theApp.ResetProjectData(); }
};

TEST_F(TopDownTablesUnderWx, StageITableAndItsNotation) {
  CResultsTabulatedUp_Down table;
  ShowAndShoot(table, "topdown_tabulated", IDOK);
  CNotation_Up_Down notation;
  ShowAndShoot(notation, "topdown_notation", IDOK);
}

TEST_F(TopDownTablesUnderWx, PulloutDetails) {
  CResultsTabulated_Pullouts pullouts;
  ShowAndShoot(pullouts, "topdown_pullouts", IDOK);
}

TEST_F(TopDownTablesUnderWx, DisplacementsAfterCalculate) {
  CResultsHorizDisplacement displacement;
  ShowAndShoot(displacement, "topdown_displacements", IDCANCEL, [&] { displacement.RouteButtonClick(1277); });
  EXPECT_GT(displacement.m_layerDisplacementShown[0], 0.0);
}

TEST_F(TopDownTablesUnderWx, TmaxAndToChart) {
  CGlobalUpDownTvsH chart;
  ShowAndShoot(chart, "topdown_tmax_to", IDOK);
}

TEST_F(TopDownTablesUnderWx, TensionMapClasses) {
  CModifyInc_UpDown increments;
  increments.m_maxTmax = 5.5;
  ShowAndShoot(increments, "topdown_increments", IDCANCEL, [&] { increments.RouteButtonClick(1004); });
  theApp.m_tdTensionClassOn[0] = 0;
  CShowInc_UpDown values;
  ShowAndShoot(values, "topdown_increment_values", IDOK);
}

}  // namespace
