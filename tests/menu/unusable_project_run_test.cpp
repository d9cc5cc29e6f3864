// Projects holding values no dialog would accept, opened from their files in the Main Menu: a
// value no analysis can use is refused at the domain button of every analysis, and a run that
// finds no factor of safety says so; neither leaves results, a done flag or printing, and a sound
// project right after still runs to its results.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "analysis/RotationalTestSlope.h"
#include "app/ProjectFileSupport.h"
#include "menu/MainMenuSupport.h"
#include "results/TopDownProject.h"
#include "search/DomainTestSupport.h"

namespace {

using namespace project_file_test;
using main_menu_test::k3pResults;
using main_menu_test::k3pRun;
using main_menu_test::kBaseline;
using main_menu_test::kLines;
using main_menu_test::kMesh;
using main_menu_test::kRotDomain;
using main_menu_test::kRotResults;
using main_menu_test::kRotRun;
using main_menu_test::kTdDomain;
using main_menu_test::kTdResults;
using main_menu_test::kTdRun;
using main_menu_test::kTransDomain;
using main_menu_test::kTransResults;
using main_menu_test::kTransRun;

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

  // The refusal: a numbered box when it starts with "Error No.", else a message box holding it.
  static void ExpectRefusal(const char* refusal) {
    if (CString(refusal).Find(L"Error No.") == 0) {
      ExpectConfirmation(refusal);
    } else {
      headless::ExpectMessageBox(IDOK, refusal);
    }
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

TEST_F(UnusableProjectRun, RefusedOrWithoutAFactorOfSafetyNothingIsAResultAndASoundProjectStillRuns) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    void (*slope)(COmvikApp&);
    std::function<void(COmvikApp&)> spoil;
    // The refusal at the domain button: a numbered box or a message box containing this text;
    // none when the domain is accepted and the run finds no factor of safety.
    const char* refusal;
    // A value its input dialog refuses is refused with the file already: what the message says.
    const char* atOpen = nullptr;
  } cases[] = {
      {"unit weight NaN", SimplifiedSlope, [nan](COmvikApp& a) { a.m_reinforcedSoilUnitWeight = nan; },
       "The unit weight of the reinforced soil is not a valid number.",
       "The unit weight of the reinforced soil (N/A)"},
      {"unit weight 0", SimplifiedSlope, [](COmvikApp& a) { a.m_retainedSoilUnitWeight = 0.0; }, "Error No.1153",
       "The unit weight of the retained soil (0)"},
      {"unit weight negative", SimplifiedSlope, [](COmvikApp& a) { a.m_foundationSoilUnitWeight = -20.0; },
       "Error No.1153", "The unit weight of the foundation soil (-20)"},
      {"friction angle NaN", SimplifiedSlope, [nan](COmvikApp& a) { a.m_reinforcedSoilFrictionAngle = nan; },
       "The friction angle of the reinforced soil is not a valid number.",
       "The friction angle of the reinforced soil (N/A)"},
      {"height NaN", SimplifiedSlope, [nan](COmvikApp& a) { a.m_slopeHeight = nan; },
       "The height of the slope is not a valid number.", "The height of the slope (N/A)"},
      {"general unit weight NaN", GeneralSlope, [nan](COmvikApp& a) { a.m_soilUnitWeight[1] = nan; },
       "The unit weight of soil layer 2 is not a valid number.", "The unit weight of soil layer 2 (N/A)"},
      {"no soil layer", GeneralSlope, [](COmvikApp& a) { a.m_numSoilLayers = a.m_numProfileLayers = 0; },
       "The geometry has no soil layer."},
      {"height 1e308", SimplifiedSlope, [](COmvikApp& a) { a.m_slopeHeight = 1e308; },
       "The height of the slope (1e+308) lies outside", "The height of the slope (1e+308) lies outside the range from 1 to 50."},
      {"coordinates 1e308", GeneralSlope,
       [](COmvikApp& a) {
         a.m_gridX[3] = 1e308;
         a.m_gridY[0][3] = 1e308;
       },
       "A coordinate of point 4 of the upper boundary of soil layer 1 (1e+308)"},
      {"no grid point", GeneralSlope, [](COmvikApp& a) { a.m_gridPointCount = 0; }, "The geometry holds 0 point(s)"},
      {"one grid point", GeneralSlope, [](COmvikApp& a) { a.m_gridPointCount = 1; }, "The geometry holds 1 point(s)"},
      {"friction angle -30", SimplifiedSlope, [](COmvikApp& a) { a.m_retainedSoilFrictionAngle = -30.0; },
       "Error No.1150", "The friction angle of the retained soil (-30)"},
      {"general friction angle -30", GeneralSlope, [](COmvikApp& a) { a.m_soilFrictionAngle[0] = -30.0; },
       "Error No.1303", "The friction angle of soil layer 1 (-30)"},
      {"surcharge NaN", SimplifiedSlope, [nan](COmvikApp& a) { a.m_surchargeLoad[2] = nan; },
       "The surcharge Q3 is not a valid number.", "The surcharge Q3 (N/A)"},
      {"surcharge -1e308", GeneralSlope, [](COmvikApp& a) { a.m_surchargeLoad[0] = -1e308; }, "The surcharge Q1 (-1e+308)"},
      {"seismic inf", SimplifiedSlope,
       [inf](COmvikApp& a) {
         a.m_seismicChoice = SEISMIC_YES;
         a.m_groundAcceleration = inf;
       },
       "The ground acceleration Ao is not a valid number.", "The ground acceleration Ao (N/A)"},
      {"Kv negative", SimplifiedSlope,
       [](COmvikApp& a) {
         a.m_seismicChoice = SEISMIC_YES;
         a.m_groundAcceleration = 0.1;
         a.m_kvFactorDown = -0.5;
       },
       "Error No.1163", "The factor of Kv downwards (-0.5)"},
      {"facing unit weight 1e308", SimplifiedSlope,
       [](COmvikApp& a) {
         a.m_facingOn = 1;
         a.m_facingUnitWeight = 1e308;
       },
       "The unit weight of the facing units (1e+308) lies outside"},
      {"crack depth 1e308", GeneralSlope,
       [](COmvikApp& a) {
         a.m_hasTensionCrack = 1;
         a.m_crackDepth = 1e308;
       },
       "The depth of the tension crack (1e+308) lies outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.slope(theApp);
    c.spoil(theApp);
    if (c.atOpen) {
      WriteFileBytes(Path("unusable.QRDp"), SaveToBytes());
      ResetTheApp();
      headless::ExpectMessageBox(IDOK, c.atOpen);
      EXPECT_EQ(Open(Path("unusable.QRDp")), nullptr);
      EXPECT_EQ(COmvikDoc::GetProjectDocument(), nullptr);
      continue;
    }
    headless::Driver menu = OpenSaved("unusable.QRDp");
    if (!c.refusal) {
      ConfirmDomainAndRun(menu, [] { headless::ExpectMessageBox(IDOK, "No trial circle gave a factor of safety"); });
    } else {
      // Every analysis's domain button refuses it before any domain dialog opens.
      const std::pair<int, int> domains[] = {{kRotDomain, kRotRun}, {kTransDomain, kTransRun}, {kMesh, k3pRun}, {kLines, k3pRun}};
      for (const auto& [domain, run] : domains) {
        ExpectRefusal(c.refusal);
        menu.Press(domain);
        EXPECT_FALSE(menu.Enabled(run)) << domain;
      }
    }
    for (int results : {kRotResults, kTransResults, k3pResults}) EXPECT_FALSE(menu.Enabled(results)) << results;
    EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
    EXPECT_EQ(theApp.m_slidingAnalysisDone, 0);
    EXPECT_EQ(theApp.m_threePartAnalysisDone, 0);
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

TEST_F(UnusableProjectRun, TopDownDomainRefusesWhatNoRunCanUse) {
  struct Case {
    const char* what;
    std::function<void(COmvikApp&)> spoil;
    const char* refusal;
  } cases[] = {
      {"one grid point", [](COmvikApp& a) { a.m_gridPointCount = 1; }, "The geometry holds 1 point(s)"},
      {"surcharge -1e308", [](COmvikApp& a) { a.m_surchargeLoad[0] = -1e308; }, "The surcharge Q1 (-1e+308)"},
      {"strength 1e308", [](COmvikApp& a) { a.m_geoUltimateStrength[0] = 1e308; },
       "The ultimate strength of type 1 (1e+308) lies outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GeneralSlope(theApp);
    theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
    c.spoil(theApp);
    headless::Driver menu = OpenSaved("unusable-td.QRDp");
    menu.Press(kBaseline);
    ASSERT_TRUE(menu.Enabled(kTdDomain));
    ExpectRefusal(c.refusal);
    menu.Press(kTdDomain);
    EXPECT_FALSE(menu.Enabled(kTdRun));
    EXPECT_FALSE(menu.Enabled(kTdResults));
    EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
    EXPECT_EQ(theApp.m_canPrint, 0);
    m_template->CloseAllDocuments();
  }
}

// Level ground with the layers in the air, opened from its file (no RETURN has checked it): the
// Top-Down domain refuses it as RETURN does; no run starts and nothing counts as done.
TEST_F(UnusableProjectRun, LayersOutOfTheGroundAreRefusedByTheDomainsThatNeedThem) {
  topdown_project::MakeFlatGroundProject(theApp);
  headless::Driver menu = OpenSaved("flat.QRDp");
  menu.Press(kBaseline);
  ASSERT_TRUE(menu.Enabled(kTdDomain));
  ExpectConfirmation("Error No.26070");
  menu.Press(kTdDomain);
  EXPECT_FALSE(menu.Enabled(kTdRun));
  EXPECT_FALSE(menu.Enabled(kTdResults));
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);
  EXPECT_EQ(theApp.m_canPrint, 0);
  m_template->CloseAllDocuments();
}

}  // namespace
