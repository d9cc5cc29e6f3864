// Projects whose geometry no dialog would accept, opened from their files in the Main Menu: a run
// that finds no factor of safety says so and leaves no results, no done flag and no printing, and
// a sound project right after still runs to its results.
#include <gtest/gtest.h>

#include <functional>

#include "analysis/RotationalTestSlope.h"
#include "app/ProjectFileSupport.h"
#include "menu/MainMenuSupport.h"
#include "search/DomainTestSupport.h"

namespace {

using namespace project_file_test;
using main_menu_test::kRotDomain;
using main_menu_test::kRotResults;
using main_menu_test::kRotRun;

class UnusableProjectRun : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    InstallMainMenu();  // the real Main Menu and its real analysis dialogs
  }

  // Saves the project in theApp, opens it from its file and shows the Main Menu's driver.
  headless::Driver OpenSaved(const char* name) {
    theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
    WriteFileBytes(Path(name), SaveToBytes());
    ResetTheApp();
    EXPECT_NE(Open(Path(name)), nullptr);
    return headless::Driver(*theApp.m_mainMenuDialog);
  }

  // The search domain confirmed as the project holds it, then RUN; `afterRun` queues what comes
  // once the run dialog has started the run.
  static void ConfirmDomainAndRun(headless::Driver& menu, const std::function<void()>& afterRun) {
    const bool simplified = theApp.m_geometryMode == GEOMETRY_SIMPLIFIED;
    headless::Expect(simplified ? "CGlobalSimpleDomain" : "CGlobalComplexDomain", headless::PressScript(IDOK));
    menu.Press(kRotDomain);
    ASSERT_TRUE(menu.Enabled(kRotRun));
    headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
    afterRun();
    menu.Press(kRotRun);
  }
};

void SimplifiedSlope(COmvikApp& a) { rottest::ConfigureHomogeneousSlope(a); }

// The same slope and search in the general geometry: the toe at x = 10, the entry at x = 25.
void GeneralSlope(COmvikApp& a) {
  rottest::ConfigureHomogeneousSlope(a);
  domain_test::GeneralSlope(a);
  for (int k = 0; k < 2; ++k) {
    a.m_soilUnitWeight[k] = 20.0;
    a.m_soilFrictionAngle[k] = 34.0;
    a.m_soilCohesion[k] = 5.0;
  }
}

TEST_F(UnusableProjectRun, WithoutAFactorOfSafetyNothingIsAResultAndASoundProjectStillRuns) {
  struct Case {
    const char* what;
    void (*slope)(COmvikApp&);
    std::function<void(COmvikApp&)> spoil;
  } cases[] = {
      {"height 1e308", SimplifiedSlope, [](COmvikApp& a) { a.m_slopeHeight = 1e308; }},
      {"coordinates 1e308", GeneralSlope,
       [](COmvikApp& a) {
         a.m_gridX[3] = 1e308;
         a.m_gridY[0][3] = 1e308;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.slope(theApp);
    c.spoil(theApp);
    headless::Driver menu = OpenSaved("unusable.QRDp");
    ConfirmDomainAndRun(menu, [] { headless::ExpectMessageBox(IDOK, "No trial circle gave a factor of safety"); });
    EXPECT_FALSE(menu.Enabled(kRotResults));
    EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
    EXPECT_EQ(theApp.m_canPrint, 0);
    m_template->CloseAllDocuments();
  }

  for (auto slope : {SimplifiedSlope, GeneralSlope}) {
    slope(theApp);
    headless::Driver menu = OpenSaved("sound.QRDp");
    ConfirmDomainAndRun(menu, [] { headless::Expect("CResultsGlobal", [](headless::Driver& d) { d.Escape(); }); });
    EXPECT_TRUE(menu.Enabled(kRotResults));
    EXPECT_EQ(theApp.m_rotationalAnalysisDone, 1);
    EXPECT_EQ(theApp.m_canPrint, 1);
    EXPECT_LT(theApp.m_rotCritFs, FS_NO_RESULT);
    m_template->CloseAllDocuments();
  }
}

}  // namespace
