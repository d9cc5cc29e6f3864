// Input the user did not confirm changes nothing, and an imported file runs at once, by real
// pointer and keys in the real program:
// - a general wall with nine single-type geogrids: Reinforcement > "Multiple Types of
//   Reinforcements" > Cancel in the multi-type dialog, and "NO REINFORCEMENT USED" > Escape or the
//   close box of the choice, leave "Single Type" chosen, the project file and the next rotational
//   run's lowest factor of safety as they were;
// - File > Import a OVK of a wall with a water table 3 m below its crest, toe at (50, 20): Input
//   Data > RETURN, the search domain as offered, RUN, and the table of the results holds the
//   factor of safety the project gives after the dialogs' OK.
// The lowest factor of safety is read back from the workbook the results' table exports.
// Screenshots: build/screenshots/confirmed_*.png.
#include <gtest/gtest.h>

#include <cmath>

#include "Archive.h"
#include "GeneralProject.h"
#include "TestPaths.h"
#include "UserInput.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

namespace {

using namespace user;

// RETURN of the Input Data Menu, past the two-choice warnings it may bring.
void ReturnFromInputData(const std::string& input) {
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);
  for (int i = 0; i < 5 && !WaitUntilGone("^Input Data Menu", 1500); ++i) {
    const std::string box = FindWindow("^Conflict");
    if (box.empty()) continue;
    // The interface-strength warning has a box of its own; both say Continue.
    Screenshot("confirmed_return_warning");
    Click(box, i % 2 == 0 ? "IDD_POLICE_WARNING2" : "IDD_POLICE_WARNING1", IDOK);
  }
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu")) << "RETURN refused the input";
}

// The rotational search domain of the general geometry as offered, RUN, the results' table
// exported to `workbook`; the lowest factor of safety it holds.
double RunAndReadTheLowestFactor(const std::string& menu, const std::string& workbook, const std::string& shot) {
  Click(menu, "IDD_START", 1282);
  const std::string domain = WaitForWindow("^Search Domain for");
  EXPECT_FALSE(domain.empty());
  if (domain.empty()) return NAN;
  Click(domain, "IDD_GLOBAL_COMPLEX_DOMAIN", IDOK);
  EXPECT_TRUE(WaitUntilGone("^Search Domain for"));
  Click(menu, "IDD_START", 1283);  // RUN
  const std::string results = WaitForWindow("^Results of Bishop Analysis", 60000);
  EXPECT_FALSE(results.empty()) << "the run gave no results";
  if (results.empty()) {
    Screenshot(shot + "_no_results");
    return NAN;
  }
  Pause(700);
  Screenshot(shot);
  ClickAt(results, 20, 8);  // RESULTS > Tabulated Results
  Keys("b");
  const std::string table = WaitForWindow("^Tabulated Results");
  EXPECT_FALSE(table.empty());
  if (table.empty()) return NAN;
  Click(table, "IDD_RESULTS_TABULATED_GLOBAL", 1044);
  ChooseFile("^Save", workbook);
  Click(table, "IDD_RESULTS_TABULATED_GLOBAL", IDOK);
  EXPECT_TRUE(WaitUntilGone("^Tabulated Results"));
  Click(results, "IDD_RESULTS_GLOBAL", IDOK);
  EXPECT_TRUE(WaitUntilGone("^Results of Bishop"));
  return LowestFactorInWorkbook(workbook);
}

// The general wall of the GUI tests with nine geogrids of one type, 1 m apart from 0.5 m above
// the toe, 7 m long.
void WriteWallWithGeogrids(const std::string& path) {
  WriteGeneralProject(path);
  COmvikApp& a = theApp;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinfSpacingMode = 1;
  a.m_numReinfAboveToe = 9;
  a.m_reinfSpacing = 1.0;
  a.m_firstReinfElevation = 0.5;
  a.m_reinfLengthMode = 0;
  a.m_uniformReinfLength = 7.0;
  a.m_frontEndStrengthPercent = 0;
  a.m_geoTypeName[0] = "Grid A";
  a.m_geoUltimateStrength[0] = 40.0;
  a.m_geoRfInstallation[0] = a.m_geoRfDurability[0] = a.m_geoRfCreep[0] = a.m_geoRfAdditional[0] = 1.0;
  a.m_geoCoverageRatio[0] = 1.0;
  for (int j = 0; j < 3; ++j) {
    a.m_soilUnitWeight[j] = 19.0;
    a.m_soilFrictionAngle[j] = 30.0;
    a.m_soilCohesion[j] = 2.0;
  }
  WriteTheProject(path);
}

TEST(ConfirmedInput, CancelledChoicesLeaveTheSingleTypeLayersAndTheirRun) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/wall.QRDp";
  WriteWallWithGeogrids(project);
  Program omvik(scratch);
  const auto [frame, menu] = StartWithProject(project);
  ASSERT_FALSE(menu.empty());

  Click(menu, "IDD_START", 1003);  // Input Data
  std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  ASSERT_NO_FATAL_FAILURE(ReturnFromInputData(input));
  const double before = RunAndReadTheLowestFactor(menu, scratch + "/before.xlsx", "confirmed_single_run");
  ASSERT_FALSE(std::isnan(before));
  FileMenu(frame, "a");
  ChooseFile("^Save As$", scratch + "/before.QRDp");

  // Reinforcement > Multiple Types > Cancel, by the button, by Escape and by the close box.
  Click(menu, "IDD_START", 1003);
  input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  for (int way = 0; way < 3; ++way) {
    Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1125);
    const std::string choice = WaitForWindow("^Reinforcement Types Choice");
    ASSERT_FALSE(choice.empty());
    Click(choice, "IDD_MODIFY_REINFORCEMENT", 1012);
    const std::string multi = WaitForWindow("^Geosynthetic Reinforcement -- Multi Type");
    ASSERT_FALSE(multi.empty());
    if (way == 0) Screenshot("confirmed_multi_type_opened");
    if (way == 0) Click(multi, "IDD_MODIFY_REINF_GEO_MULTI", IDCANCEL);
    if (way == 1) {
      ASSERT_TRUE(WaitForFocus(multi));
      Keys("Escape");
    }
    if (way == 2) ClickCloseBox(multi);
    ASSERT_TRUE(WaitUntilGone("^Geosynthetic Reinforcement -- Multi Type"));
    // Back in the choice, which shows the single type again.
    Pause(300);
    Screenshot("confirmed_choice_after_cancel_" + std::to_string(way));
    Click(choice, "IDD_MODIFY_REINFORCEMENT", IDOK);
    ASSERT_TRUE(WaitUntilGone("^Reinforcement Types Choice"));
  }
  // Reinforcement > "NO REINFORCEMENT USED", then Escape or the close box of the choice.
  for (int way = 0; way < 2; ++way) {
    Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1125);
    const std::string choice = WaitForWindow("^Reinforcement Types Choice");
    ASSERT_FALSE(choice.empty());
    Click(choice, "IDD_MODIFY_REINFORCEMENT", 1014);
    if (way == 0) {
      Pause(300);
      Screenshot("confirmed_no_reinforcement_clicked");
      ASSERT_TRUE(WaitForFocus(choice));
      Keys("Escape");
    } else {
      ClickCloseBox(choice);
    }
    ASSERT_TRUE(WaitUntilGone("^Reinforcement Types Choice"));
  }
  ASSERT_NO_FATAL_FAILURE(ReturnFromInputData(input));
  const double after = RunAndReadTheLowestFactor(menu, scratch + "/after.xlsx", "confirmed_single_rerun");
  EXPECT_DOUBLE_EQ(after, before);

  FileMenu(frame, "a");
  ChooseFile("^Save As$", scratch + "/after.QRDp");
  // The save follows the chooser's closing: wait for the file to be there.
  ASSERT_TRUE(WaitForFileWritten(scratch + "/after.QRDp"));
  CFile file;
  ASSERT_TRUE(file.Open(CString(scratch + "/after.QRDp"), CFile::modeRead));
  CArchive ar(&file, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  EXPECT_EQ(theApp.m_reinforcementChoice, REINF_SINGLE_TYPE);
  EXPECT_EQ(theApp.m_numReinfLayers, 9);
  EXPECT_DOUBLE_EQ(theApp.m_reinfLength[8], 7.0);
  EXPECT_TRUE(ReadAll(scratch + "/after.QRDp") == ReadAll(scratch + "/before.QRDp"))
      << "the project changed although nothing was confirmed";
}

TEST(ConfirmedInput, ImportedFileRunsAtOnceWithItsWaterTable) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());

  ASSERT_TRUE(ImportSlopeWithWater(frame));

  Click(menu, "IDD_START", 1003);  // Input Data, and at once RETURN
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  ASSERT_NO_FATAL_FAILURE(ReturnFromInputData(input));
  const double fs = RunAndReadTheLowestFactor(menu, scratch + "/imported.xlsx", "confirmed_imported_run");
  // What the same import gives after every dialog of its blocks was confirmed (the headless
  // ImportedProjectRun test holds the two equal).
  EXPECT_NEAR(fs, 1.321, 0.0005) << "the factor of safety after the dialogs' OK";
}

}  // namespace
