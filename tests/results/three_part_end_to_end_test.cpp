// From the Main Menu to the three-part results and round the re-run loop, by the program's own
// wiring and real runs: the mesh domain with its defaults, RUN and the results of the whole
// search; the re-run of a single wedge chosen there, which the next mouse movement over the Main
// Menu runs and shows as one row; then a soil changed by a right click, which the next movement
// runs as a complete search again.
#include <gtest/gtest.h>

#include "rundialogs/RunDirectslid.h"
#include "analysis/TranslationalTestSlope.h"
#include "menu/MainMenuSupport.h"
#include "results/ResultsDS_3Part.h"
#include "results/ThreePartResultReader.h"

namespace {

using namespace main_menu_test;

class ThreePartEndToEnd : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CStart::Dialogs() = m_savedStart;
    CModifyInputAnalysis::Dialogs() = m_savedInput;
  }
};

// The results as the Main Menu opens them: the rows of the results table and whether the examined
// wedges can be shown, then `then`.
struct Seen {
  int rows = -1;
  bool allWedges = false;
};
headless::Script Results(Seen& seen, std::function<void(headless::Driver&)> then) {
  return [&seen, then](headless::Driver& d) {
    auto& dlg = static_cast<CResultsDS_3Part&>(d.Dialog());
    seen.rows = dlg.m_caseCount;
    seen.allWedges = d.Enabled(1150);
    then(d);
  };
}

TEST_F(ThreePartEndToEnd, ASingleWedgeAndASoilChangeGoRoundTheRerunLoop) {
  COmvikApp& a = theApp;
  transtest::ConfigureReinforcedSlope(a, 2, 2);
  a.m_translationalMode = TRANS_MODE_DEFINING;
  OpenMenu();
  Menu().Press(kSimplified);
  Menu().Press(kGeosynthetic);
  headless::Expect("C3PartSimpleDomain_Mesh", [](headless::Driver& d) {
    d.Press(1004);  // DEFAULT
    d.Press(IDOK);
  });
  Menu().Press(kMesh);
  ASSERT_TRUE(Menu().Enabled(k3pRun));
  const int combinations = a.m_wedge3MeshLeftNx * a.m_wedge3MeshLeftNy * a.m_wedge3MeshRightNx * a.m_wedge3MeshRightNy;

  // RUN: the whole search; Rerun chooses a single wedge.
  Seen seen;
  headless::Expect("CRunDirectslid", [](headless::Driver& d) { d.MouseMove(10, 10); });
  headless::Expect("CResultsDS_3Part", Results(seen, [](headless::Driver& d) {
                     headless::Expect("CRerunDirectSlide_3Part", [](headless::Driver& r) {
                       r.Type(1286, "-2");  // left point 2 m in front of the toe, 1 m down
                       r.Type(1291, "-1");
                       r.Type(1287, "7");  // right point under the crest
                       r.Type(1290, "-1.5");
                       r.Type(1114, "55");
                       r.Type(1115, "30");
                       r.Press(IDOK);
                     });
                     d.Press(1301);
                   }));
  Menu().Press(k3pRun);
  EXPECT_EQ(seen.rows, combinations);
  EXPECT_TRUE(seen.allWedges);
  EXPECT_TRUE(Menu().Visible(kRerunMark));
  EXPECT_EQ(a.m_wedge3SingleRerun, 0);  // the results are the search's until the wedge is found
  const int searched = a.m_ds3WedgeCount;
  EXPECT_GT(searched, 1);

  // The next movement runs the single wedge and shows it as one row; a right click in the
  // foundation soil changes it.
  int runLayer = 0;
  headless::Expect("CRunDirectslid", [&](headless::Driver& d) {
    runLayer = static_cast<CRunDirectslid&>(d.Dialog()).m_rerunLayer;
    d.MouseMove(10, 10);
  });
  headless::Expect("CResultsDS_3Part", Results(seen, [&](headless::Driver& d) {
                     const CSize c = headless::ClientSizeOf(d.Dialog());
                     const double s = c.cy / a.m_slopeHeight * 0.25 * a.m_simpleViewScale;
                     const int x = static_cast<int>(0.45 * c.cx + a.m_simpleViewShiftX + 3.0 * s);
                     const int y = static_cast<int>(0.6 * c.cy + a.m_simpleViewShiftY + 2.0 * s);
                     headless::Expect("CChangeSoilMidRun", [](headless::Driver& soil) {
                       headless::ExpectPress("CPoliceWarning1", IDOK);  // continue with the cohesion
                       soil.Press(IDOK);
                     });
                     d.MouseMove(x, y);
                     d.RightClick(x, y);
                     EXPECT_TRUE(d.Ended());
                   }));
  Menu().MouseMove(5, 5);
  EXPECT_EQ(runLayer, 9988);
  EXPECT_EQ(a.m_wedge3SingleRerun, 1);
  EXPECT_EQ(seen.rows, 1);
  EXPECT_FALSE(seen.allWedges);
  EXPECT_EQ(a.m_ds3WedgeCount, 1);
  EXPECT_EQ(a.m_rerunDs3Soil, 1);
  EXPECT_TRUE(Menu().Visible(kRerunMark)) << "the soil change's re-run waits";

  // The next movement runs the whole search again and shows every combination.
  headless::Expect("CRunDirectslid", [&](headless::Driver& d) {
    runLayer = static_cast<CRunDirectslid&>(d.Dialog()).m_rerunLayer;
    d.MouseMove(10, 10);
  });
  headless::Expect("CResultsDS_3Part", Results(seen, [](headless::Driver& d) {
                     headless::Expect("CResultsTabulatedDS_3Part", [](headless::Driver& t) { t.Press(IDOK); });
                     d.Dialog().RouteCommand(32773);
                     d.Press(IDOK);
                   }));
  Menu().MouseMove(5, 5);
  EXPECT_EQ(runLayer, -1);
  EXPECT_EQ(a.m_rerunDs3Soil, 0);
  EXPECT_FALSE(Menu().Visible(kRerunMark));
  EXPECT_EQ(seen.rows, combinations);
  EXPECT_TRUE(seen.allWedges);
  EXPECT_EQ(a.m_wedge3SingleRerun, 0);
  EXPECT_EQ(a.m_ds3WedgeCount, searched);
  EXPECT_TRUE(ThreePartResultReader::IsResult(ThreePartResultReader(a).RunMinimum(combinations)));
}

}  // namespace
