// From a new project through the Main Menu to a two-part run, by the program's own wiring: a
// reinforced simplified slope entered through its input dialogs, the direct-sliding domain with
// its defaults, RUN and one movement of the mouse over the run dialog. The two-part results are
// a stand-in that records that they were opened.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "DialogKeys.h"
#include "rundialogs/RunDirectslid.h"
#include "analysis/run/TranslationalRun.h"
#include "analysis/TranslationalTestSlope.h"
#include "app/AppConstants.h"
#include "menu/MainMenuSupport.h"

namespace {

using namespace main_menu_test;

class TranslationalEndToEnd : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    CStart::Dialogs() = m_savedStart;
    CModifyInputAnalysis::Dialogs() = m_savedInput;
    CStart::Dialogs().resultsDS2Part = [this] {
      ++m_resultsOpened;
      return std::exchange(m_rerunAnswer, -1);
    };
  }
  int m_resultsOpened = 0;
  int m_rerunAnswer = -1;  // the layer the stand-in results ask to run again, once
};

TEST_F(TranslationalEndToEnd, EveryLayersCriticalWedgeStandsOnItsLayerAndTheGround) {
  COmvikApp& a = theApp;
  OpenMenu();
  Menu().Press(kSimplified);
  Menu().Press(kGeosynthetic);

  headless::Expect("CModifyInputAnalysis", [](headless::Driver& input) {
    headless::Expect("CModifyGeometrySimple", [](headless::Driver& d) {
      d.Type(1043, "6");
      d.Type(1044, "70");
      d.Press(IDOK);
    });
    input.Press(1041);
    headless::Expect("CModifySoilSimple", [](headless::Driver& d) {
      for (int unitWeight : {1095, 1099, 1103}) {
        d.Type(unitWeight, "19");
        d.Type(unitWeight - 2, "30");
        d.Type(unitWeight - 1, "0");
      }
      d.Press(IDOK);
    });
    input.Press(1087);
    headless::Expect("CModifyReinforcement", [](headless::Driver& d) {
      headless::Expect("CModifyReinfGeoSingle", [](headless::Driver& geo) {
        headless::ExpectPress("CShowNoshowParam", IDOK);  // the reminder of the interaction values
        geo.Press(IDOK);
      });
      d.Press(1011);
    });
    input.Press(1125);
    input.Press(IDOK);
  });
  Menu().Press(kInputData);
  ASSERT_GT(a.m_numReinfLayers, 3);
  ASSERT_DOUBLE_EQ(a.m_slopeHeight, 6.0);

  headless::Expect("CDirectslideSimpleDomain", [](headless::Driver& d) {
    d.Press(1004);  // DEFAULT
    d.Press(IDOK);
  });
  Menu().Press(kTransDomain);
  ASSERT_TRUE(Menu().Enabled(kTransRun));

  headless::Expect("CRunDirectslid", [](headless::Driver& d) { d.MouseMove(10, 10); });
  Menu().Press(kTransRun);
  EXPECT_EQ(m_resultsOpened, 1);
  EXPECT_EQ(a.m_slidingAnalysisDone, 1);
  EXPECT_TRUE(Menu().Enabled(kTransResults));
  EXPECT_GT(a.m_dsWedgeCount, 0);

  // The ground of this slope, from the toe: the face at 70 degrees up to 6 m, the crest, the
  // backslope of a new project, then level.
  const double face = 6.0 / std::tan(70.0 * DEGREES_TO_RADIANS);
  const double crestEnd = face + a.m_crestWidthA;
  const double tanBack = std::tan(a.m_backslopeAngle * DEGREES_TO_RADIANS);
  auto ground = [&](double x) {
    if (x <= face) return std::max(x, 0.0) * 6.0 / face;
    return 6.0 + std::clamp(x - crestEnd, 0.0, a.m_crestWidthB) * tanBack;
  };
  int converged = 0;
  for (int level = 0; level <= 100; ++level) {
    if (level >= a.m_numReinfLayers && level != 100) continue;
    const double fs = a.m_dsLayerFs[level];
    // Converged, or a marker.
    ASSERT_TRUE(fs < FS_NOT_FEASIBLE || fs == FS_NO_RESULT || fs == FS_NOT_ANALYSED || fs == FS_NOT_SOLVED)
        << level << ": " << fs;
    if (fs > FS_NOT_FEASIBLE) continue;
    ++converged;
    EXPECT_GT(fs, 0.5) << level;
    const double e = level == 100 ? 0.0 : a.m_reinfElevation[level];
    // a at the front of the level on the face, b the trial point on the level, c on the ground.
    EXPECT_NEAR(a.m_dsLayerYa[level], e, 0.01) << level;
    EXPECT_NEAR(a.m_dsLayerYb[level], e, 0.01) << level;
    EXPECT_NEAR(a.m_dsLayerYa[level], ground(a.m_dsLayerXa[level]), 0.01) << level;
    EXPECT_GT(a.m_dsLayerXb[level], a.m_dsLayerXa[level]) << level;
    EXPECT_NEAR(a.m_dsLayerYc[level], ground(a.m_dsLayerXc[level]), 0.01) << level;
    // b to c rises at the critical wedge's angle.
    const double rise = std::atan2(a.m_dsLayerYc[level] - a.m_dsLayerYb[level],
                                   a.m_dsLayerXc[level] - a.m_dsLayerXb[level]) / DEGREES_TO_RADIANS;
    EXPECT_NEAR(rise, a.m_dsLayerZeta[level], 0.01) << level;
  }
  EXPECT_EQ(converged, a.m_numReinfLayers + 1);
}

TEST_F(TranslationalEndToEnd, ARerunChosenInTheResultsRunsThatLayerAtTheNextMouseMovementOrKey) {
  COmvikApp& a = theApp;
  transtest::ConfigureReinforcedSlope(a, 4, 2);
  a.m_translationalMode = TRANS_MODE_DEFINING;
  OpenMenu();
  Menu().Press(kSimplified);
  Menu().Press(kGeosynthetic);
  headless::Expect("CDirectslideSimpleDomain", [](headless::Driver& d) {
    d.Press(1004);  // DEFAULT
    d.Press(IDOK);
  });
  Menu().Press(kTransDomain);
  m_rerunAnswer = 2;
  headless::Expect("CRunDirectslid", [](headless::Driver& d) { d.MouseMove(10, 10); });
  Menu().Press(kTransRun);
  ASSERT_EQ(m_resultsOpened, 1);
  EXPECT_TRUE(Menu().Visible(kRerunMark));
  ASSERT_EQ(a.m_numReinfLayers, 4);
  const int complete = a.m_dsWedgeCount;
  const double otherLayer = a.m_dsLayerFs[1];

  int rerunLayer = -1;
  headless::Expect("CRunDirectslid", [&](headless::Driver& d) {
    rerunLayer = static_cast<CRunDirectslid&>(d.Dialog()).m_rerunLayer;
    d.MouseMove(10, 10);
  });
  m_rerunAnswer = 1;  // the results of the re-run ask for layer 1 next
  Menu().MouseMove(5, 5);
  EXPECT_EQ(rerunLayer, 2);
  EXPECT_EQ(m_resultsOpened, 2);
  EXPECT_TRUE(Menu().Visible(kRerunMark));
  // One layer searched: fewer trials than the complete run, the other layers' results kept.
  EXPECT_GT(a.m_dsWedgeCount, 0);
  EXPECT_LT(a.m_dsWedgeCount, complete);
  EXPECT_LT(otherLayer, FS_NOT_FEASIBLE);
  EXPECT_EQ(a.m_dsLayerFs[1], otherLayer);
  EXPECT_LT(a.m_dsLayerFs[2], FS_NOT_FEASIBLE);

  // A key serves the next request as a movement does and goes no further; with nothing waiting
  // a key goes on to the control that has the focus.
  headless::Expect("CRunDirectslid", [&](headless::Driver& d) {
    rerunLayer = static_cast<CRunDirectslid&>(d.Dialog()).m_rerunLayer;
    d.MouseMove(10, 10);
  });
  EXPECT_TRUE(PreviewKey(Menu().Dialog(), ' '));
  EXPECT_EQ(rerunLayer, 1);
  EXPECT_EQ(m_resultsOpened, 3);
  EXPECT_FALSE(Menu().Visible(kRerunMark));
  EXPECT_FALSE(PreviewKey(Menu().Dialog(), ' '));
  EXPECT_EQ(m_resultsOpened, 3);
}

}  // namespace
