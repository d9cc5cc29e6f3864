// A sibling program's file imported through File > Import and run at once: the rotational run
// gives what it gives after every dialog that edits an imported block was confirmed with OK, and
// the water the file holds stands where its points put it (not over the whole slope).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "TestPaths.h"
#include "app/CommonGrid.h"
#include "app/GroundEnds.h"
#include "app/ProjectFileSupport.h"
#include "app/SettingsFolderGuard.h"
#include "menu/MainMenuSupport.h"
#include "menu/OmvikDoc.h"
#include "shell/ModifyUnits.h"

namespace {

using namespace main_menu_test;

// Input Data Menu.
constexpr int kSlopeGeometry = 1041, kSurcharge = 1099, kWaterPressure = 1085, kSeismic = 1124;
constexpr int kReinforcement = 1125, kGeneralInformation = 1020, kDesigner = 1026;
constexpr int kNoWater = 1062, kModifyPhreatic = 1035, kMultiple = 1012, kViewStrips = 1253, kMinFs = 1210;

std::string Fixture() { return std::string(SourceDir()) + "/tests/exchange/fixtures/slope_with_water.OVK"; }

// What a rotational run left.
struct RunResult {
  double fs = FS_NO_RESULT;
  double xc = 0, yc = 0, radius = 0;
  int trials = 0;
};

class ImportedProjectRun : public project_file_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    InstallMainMenu();
    COmvikDoc::DocumentDialogs().importFromTesk = m_savedDialogs.importFromTesk;  // the program's import
    ASSERT_TRUE(WriteUnitsFile(UNITS_SI));
    m_unitsBefore = theApp.m_unitSystem;
  }
  // A test in English units leaves the units the next test starts with as it found them.
  void TearDown() override {
    WriteUnitsFile(UNITS_SI);
    theApp.m_unitSystem = m_unitsBefore;
    ProjectTest::TearDown();
  }

  static headless::Driver Menu() { return headless::Driver(*theApp.m_mainMenuDialog); }

  // File > New, then File > Import with the toe at (50, 20).
  void NewProjectFromTheFile() {
    COmvikDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    headless::Expect("CImportFromTesk", [](headless::Driver& d) {
      d.Type(1274, "50").Type(1275, "20").Press(IDOK);
      EXPECT_TRUE(d.Ended());
    });
    headless::ExpectFileDialog(CString(Fixture()));
    doc->OnImportFile();
    ASSERT_EQ(theApp.m_geometryMode, GEOMETRY_GENERAL);
  }

  // The Input Data Menu driven by `steps`, closed by RETURN past the warning about the
  // interface strength of facing elements.
  static void InputData(const std::function<void(headless::Driver&)>& steps) {
    headless::Expect("CModifyInputAnalysis", [&steps](headless::Driver& input) {
      steps(input);
      if (theApp.m_facingOn == 1 || input.Checked(1022) == 1) {
        headless::Expect("CPoliceWarning2", [](headless::Driver& w) { w.Press(IDOK); });
      }
      input.Press(IDOK);
      EXPECT_TRUE(input.Ended()) << "RETURN refused the input";
    });
    Menu().Press(kInputData);
  }

  // The domain as offered, OK, RUN and the results.
  static RunResult RunWithTheOfferedDomain() {
    headless::Expect("CGlobalComplexDomain", [](headless::Driver& d) { d.Press(IDOK); });
    Menu().Press(kRotDomain);
    EXPECT_TRUE(Menu().Enabled(kRotRun));
    headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
    CString shown;
    headless::Expect("CResultsGlobal", [&shown](headless::Driver& d) {
      shown = d.Text(kMinFs);
      d.Press(IDOK);
    });
    Menu().Press(kRotRun);
    EXPECT_TRUE(Menu().Enabled(kRotResults));
    RunResult r;
    r.fs = theApp.m_rotCritFs;
    r.xc = theApp.m_rotCritXc;
    r.yc = theApp.m_rotCritYc;
    r.radius = theApp.m_rotCritRadius;
    r.trials = theApp.m_rotTrialCount;
    EXPECT_EQ(shown, CString::Formatted("Minimum factor of safety = %.2f", r.fs));
    return r;
  }

  SettingsFolderGuard m_settings;
  int m_unitsBefore = UNITS_SI;
};

// Every dialog that edits a block the import fills, opened and confirmed as it stands.
void ConfirmEveryImportedBlock(headless::Driver& input) {
  headless::Expect("CNumOfSoilLayers", [](headless::Driver& d) { d.Press(IDOK); });
  input.Press(kSlopeGeometry);
  headless::Expect("CModifySurchargeComplex", [](headless::Driver& d) {
    // The file's third strip has no width, which the strip dialog's OK refuses (Error 1121): the
    // strips are looked at and left as they are.
    headless::ExpectPress("CModifyStripComplex", IDCANCEL);
    d.Press(kViewStrips);
    d.Press(IDOK);
  });
  input.Press(kSurcharge);
  headless::Expect("CModifyWaterComplexInterm", [](headless::Driver& d) {
    headless::ExpectPress("CModifyWaterQuick", IDOK);
    d.Press(kModifyPhreatic);
    d.Press(IDOK);
  });
  input.Press(kWaterPressure);
  headless::ExpectPress("CModifySeismicity", IDOK);
  input.Press(kSeismic);
  headless::Expect("CModifyReinforcement", [](headless::Driver& d) {
    headless::Expect("CModifyReinfMetalMulti", [](headless::Driver& t) {  // the file's metal mats
      headless::ExpectPress("CShowNoshowParam", IDOK);  // the reminder of the interaction values
      t.Press(IDOK);
    });
    d.Press(kMultiple);
  });
  input.Press(kReinforcement);
  // The file names no designer, whom the identification asks for.
  headless::Expect("CModifyGeneralInfo", [](headless::Driver& d) { d.Type(kDesigner, "A. Engineer").Press(IDOK); });
  input.Press(kGeneralInformation);
}

TEST_F(ImportedProjectRun, RunsAtOnceToWhatItGivesAfterTheDialogsWereConfirmed) {
  NewProjectFromTheFile();
  // The water table of the file, 3 m below the crest, lies on the common grid as it does after
  // the water dialog's OK: below the ground behind the toe, a thin pond in front of it.
  EXPECT_EQ(theApp.m_waterOption, WATER_PHREATIC);
  EXPECT_EQ(theApp.m_phreaticDefined, 1);
  for (int i = 0; i < theApp.m_gridPointCount; ++i) {
    const double x = theApp.m_gridX[i];
    EXPECT_NEAR(theApp.m_gridPhreaticY[i], 19.0 + 4.0 * (x - 30.0) / 50.0, 1e-9) << x;
  }
  InputData([](headless::Driver&) {});
  const RunResult imported = RunWithTheOfferedDomain();
  ASSERT_LT(imported.fs, FS_NO_RESULT) << "the imported project found no circle";
  m_template->CloseAllDocuments();

  NewProjectFromTheFile();
  InputData(ConfirmEveryImportedBlock);
  const RunResult confirmed = RunWithTheOfferedDomain();
  EXPECT_DOUBLE_EQ(imported.fs, confirmed.fs);
  EXPECT_DOUBLE_EQ(imported.xc, confirmed.xc);
  EXPECT_DOUBLE_EQ(imported.yc, confirmed.yc);
  EXPECT_DOUBLE_EQ(imported.radius, confirmed.radius);
  EXPECT_EQ(imported.trials, confirmed.trials);

  // Without the water the same slope is safer, as it is with no water in the file.
  InputData([](headless::Driver& input) {
    headless::Expect("CModifyWaterComplexInterm", [](headless::Driver& d) {
      d.Press(kNoWater);
      d.Press(IDOK);
    });
    input.Press(kWaterPressure);
  });
  EXPECT_GT(RunWithTheOfferedDomain().fs, confirmed.fs);
}

// The file's toe interface lies past the end of its ground (the domain of a new project, 60.5 to
// 64.2 m behind the toe; the imported ground ends 30 m behind it). The import asks for the DEFAULT
// domain as the geometry's OK does, the domain's OK refuses the offered one with a message that
// names DEFAULT, and the run goes on the domain DEFAULT gives: in English units (the toe typed as
// 50 and 20 ft) the interface at the toe is searched from 0.2 ft behind the toe.
TEST_F(ImportedProjectRun, TheTranslationalDomainOffTheGroundIsRefusedUntilDefault) {
  ASSERT_TRUE(WriteUnitsFile(UNITS_ENGLISH));
  NewProjectFromTheFile();
  ASSERT_EQ(theApp.m_unitSystem, UNITS_ENGLISH);
  EXPECT_EQ(theApp.m_geometryChangedForSliding, 1) << "the import records the new geometry";
  InputData([](headless::Driver&) {});
  constexpr int kTransDomain = 1285, kTransRun = 1286, kDefault = 1004;
  headless::Expect("CDirectslideComplexDomain", [](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "DEFAULT");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended()) << "the domain past the ground was taken";
    d.Press(kDefault);
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  Menu().Press(kTransDomain);
  ASSERT_TRUE(Menu().Enabled(kTransRun));
  const double toeX = theApp.m_gridX[theApp.m_toeGridIndex];
  EXPECT_LT(theApp.m_dsTrialX2General[FOUNDATION_INTERFACE] + toeX, theApp.m_gridX[theApp.m_gridPointCount - 1]);

  headless::Expect("CRunDirectslid", [](headless::Driver& d) { d.MouseMove(10, 10); });
  headless::ExpectPress("CResultsDS_2Part", IDOK);
  Menu().Press(kTransRun);
  // The factor of safety a run on the DEFAULT domain of this project was seen to give.
  EXPECT_NEAR(theApp.m_dsLayerFs[FOUNDATION_INTERFACE], 0.841, 0.0005);
  const double xb = theApp.m_dsLayerXb[FOUNDATION_INTERFACE] + toeX;
  EXPECT_TRUE(xb > toeX && xb < theApp.m_gridX[theApp.m_gridPointCount - 1]) << "the critical wedge stands off the slope";
}

// The ground of the file (toe at (50, 20)) reaches from 30 to 80 m, and so does its water line.
// With the last point of every boundary moved from 80 to 70 m and the grid rebuilt as the layers'
// OK rebuilds it, the water keeps the grid going to 80 m but the ground ends at 70 m: a domain
// whose trial points reach past 70 m is refused at OK, wholly beyond the ground (75 to 79 m) or
// partly (the rotational start points from 68 to 78 m), and so at RUN; DEFAULT is taken. A run up
// to the end of the ground keeps its circles on it.
TEST_F(ImportedProjectRun, ADomainPastTheEndOfTheGroundIsRefusedThoughTheWaterGoesOn) {
  NewProjectFromTheFile();
  COmvikApp& a = theApp;
  ASSERT_DOUBLE_EQ(a.m_layerBoundaryX[0][a.m_layerPointCount[0] - 1], 80.0);
  for (int b = 0; b < 3; ++b) {
    double& last = a.m_layerBoundaryX[b][a.m_layerPointCount[b] - 1];
    if (last == 80.0) last = 70.0;
  }
  BuildCommonGrid(a, CommonGridRule{3, false, true});
  ASSERT_DOUBLE_EQ(a.m_gridX[a.m_gridPointCount - 1], 80.0) << "the water no longer takes the grid further";
  InputData([](headless::Driver&) {});
  constexpr int kTransDomain = 1285, kTransRun = 1286, kDefault = 1004;
  auto refused = [](headless::Driver& d, int field, const char* x) {
    d.Type(field, x);
    headless::ExpectMessageBox(IDOK, "DEFAULT");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended()) << x << " was taken";
  };
  headless::Expect("CDirectslideComplexDomain", [&](headless::Driver& d) {
    d.Press(kDefault);
    d.Press(1285);  // the interface at toe elevation
    d.Type(1286, "75");
    refused(d, 1287, "79");
    refused(d, 1287, "114.2");
    d.Press(kDefault);
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  Menu().Press(kTransDomain);
  headless::Expect("CGlobalComplexDomain", [&](headless::Driver& d) {
    d.Type(1188, "68");
    refused(d, 1189, "78");
    d.Press(kDefault);
    d.Press(IDOK);
    EXPECT_TRUE(d.Ended());
  });
  Menu().Press(kRotDomain);

  const double toe = a.m_gridX[a.m_toeGridIndex];
  a.m_dsTrialX1General[FOUNDATION_INTERFACE] = 75.0 - toe;
  a.m_dsTrialX2General[FOUNDATION_INTERFACE] = 79.0 - toe;
  a.m_circleStartFrom = 72.0 - toe;
  a.m_circleStartTo = 78.0 - toe;
  for (int run : {kTransRun, kRotRun}) {
    headless::ExpectMessageBox(IDOK, "DEFAULT");
    Menu().Press(run);  // a run that started would find no script for its window
    EXPECT_EQ(headless::PendingScripts(), 0u) << run;
  }

  // A run over start points up to the end of the ground: every circle enters and leaves the
  // ground between its ends.
  const GroundEnds ends = GroundSurfaceEnds(a);
  ASSERT_DOUBLE_EQ(ends.last, 70.0);
  a.m_circleStartFrom = 10.0;
  a.m_circleStartTo = ends.last - toe;
  headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
  headless::ExpectPress("CResultsGlobal", IDOK);
  Menu().Press(kRotRun);
  ASSERT_GT(a.m_rotTrialCount, 4);
  int off = 0;
  // A circle's ends on the ground come back from the kernel to within a few micrometres.
  auto onGround = [&](double x) { return x >= ends.first - toe - 1e-5 && x <= ends.last - toe + 1e-5; };
  for (int i = 4; i <= std::min(a.m_rotTrialCount, TRIAL_STORE_SIZE - 1); ++i)
    off += !onGround(a.m_rotTrialXUp[i]) || !onGround(a.m_rotTrialXDown[i]);
  EXPECT_EQ(off, 0) << "circles off the ground";
}

}  // namespace
