// A tiered slope whose toe the user moves away from where a new project puts it, with real
// pointer and key events only: the translational domain asks for DEFAULT before it can be used,
// DEFAULT gives a domain at the moved toe, and the water and loads given in drawing coordinates
// move with the slope. The domain a new project stores lies past the end of such a slope, and of
// an imported one: its OK is refused with a message that names DEFAULT, in English units as in SI,
// and the import asks for DEFAULT as the geometry's OK does. Screenshots go to
// build/screenshots/td_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ProjectFiles.h"
#include "TestPaths.h"
#include "UserInput.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

using namespace user;

// A new tiered geosynthetic project through the Input Data Menu: its toe typed at (x, y) in the
// tiers' dialog, single-type reinforcement as offered, RETURN.
void EnterTieredSlope(const std::string& menu, const char* x, const char* y, const std::string& shot) {
  Click(menu, "IDD_START", 1017);  // TIERED
  Click(menu, "IDD_START", 1130);  // GEOSYNTHETIC
  Click(menu, "IDD_START", 1003);  // Input Data
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);
  const std::string tiers = WaitForWindow("^Tiered Geometry");
  ASSERT_FALSE(tiers.empty());
  TypeInto(tiers, "IDD_MODIFY_GEOMETRY_SEMI_COMPLEX", 1274, x);
  TypeInto(tiers, "IDD_MODIFY_GEOMETRY_SEMI_COMPLEX", 1275, y);
  Screenshot(shot);
  Click(tiers, "IDD_MODIFY_GEOMETRY_SEMI_COMPLEX", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Tiered Geometry"));

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1125);  // Reinforcement
  const std::string choice = WaitForWindow("^Reinforcement");
  ASSERT_FALSE(choice.empty());
  Click(choice, "IDD_MODIFY_REINFORCEMENT", 1011);  // Single Type
  const std::string single = WaitForWindow("^Geosynthetic Reinforcement -- Single Type");
  ASSERT_FALSE(single.empty());
  Click(single, "IDD_MODIFY_REINF_GEO_SINGLE", IDOK);
  const std::string notice = WaitForWindow("^IMPORTANT$");
  ASSERT_FALSE(notice.empty());
  Click(notice, "IDD_SHOW_NOSHOW_PARAM", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Geosynthetic Reinforcement"));
  ASSERT_TRUE(WaitUntilGone("^Reinforcement"));
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  ContinueWarnings();
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu")) << "the Input Data Menu refused its input";
}

// The translational domain of the general or tiered geometry opened from the Main Menu: the
// note that asks for DEFAULT, OK refused with a message while the domain is the one offered,
// DEFAULT, OK taken.
void DomainRefusedUntilDefault(const std::string& menu, const std::string& shot) {
  Click(menu, "IDD_START", 1285);
  const std::string domain = WaitForWindow("^Search Domain for  TRANSLATIONAL ANALYSIS -- General");
  ASSERT_FALSE(domain.empty());
  const std::string askDefault = WaitForWindow("^IMPORTANT$");
  ASSERT_FALSE(askDefault.empty()) << "the new geometry did not ask for DEFAULT";
  Click(askDefault, "IDD_SHOW_NOSHOW_DS_DEFAULT", IDOK);
  ASSERT_TRUE(WaitUntilGone("^IMPORTANT$"));
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", IDOK);
  const std::string refusal = WaitForWindow("^Omvik\\+$");
  Screenshot(shot + "_refused");
  ASSERT_FALSE(refusal.empty()) << "OK took a domain past the end of the slope";
  Keys("Return");
  ASSERT_TRUE(WaitUntilGone("^Omvik\\+$"));
  ASSERT_FALSE(FindWindow("^Search Domain for").empty()) << "the refused domain closed";
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", 1004);  // DEFAULT
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for")) << "OK refused the DEFAULT domain";
}

// RUN of the translational panel; its results shown, then closed.
void RunAndCloseResults(const std::string& menu, const std::string& shot) {
  Click(menu, "IDD_START", 1286);  // RUN
  const std::string results = WaitForWindow("^Results of Translational", 60000);
  ASSERT_FALSE(results.empty()) << "the run gave no results";
  Pause(700);
  Screenshot(shot);
  Click(results, "IDD_RESULTS_DS_2PART", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Results of Translational"));
}

// Settings > Setting Units > English.
void SwitchToEnglishUnits(const std::string& frame) {
  ClickStatusBar(frame);
  Keys("alt+s");
  Keys("u");
  const std::string units = WaitForWindow("^Setup Units");
  ASSERT_FALSE(units.empty());
  Click(units, "IDD_MODIFY_UNITS", 1011);
  Click(units, "IDD_MODIFY_UNITS", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Setup Units"));
}

TEST(TieredDefaults, AMovedToeAsksForTheDefaultDomainAndCarriesTheWaterAndLoads) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/tiered.QRDp";
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());

  // The toe of a new project lies at (130, 120); the user puts it at (30, 15).
  ASSERT_NO_FATAL_FAILURE(EnterTieredSlope(menu, "30", "15", "td_01_tiers"));

  // The domain stored for a new project does not lie at this slope: the program asks for DEFAULT.
  Click(menu, "IDD_START", 1285);
  const std::string domain = WaitForWindow("^Search Domain for  TRANSLATIONAL ANALYSIS -- General");
  ASSERT_FALSE(domain.empty());
  const std::string askDefault = WaitForWindow("^IMPORTANT$");
  ASSERT_FALSE(askDefault.empty()) << "the moved geometry did not ask for DEFAULT";
  Screenshot("td_02_asks_for_default");
  Click(askDefault, "IDD_SHOW_NOSHOW_DS_DEFAULT", IDOK);
  ASSERT_TRUE(WaitUntilGone("^IMPORTANT$"));
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", 1004);  // DEFAULT
  Screenshot("td_03_default_domain");
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for"));

  FileMenu(frame, "a");
  ChooseFile("^Save As$", project);
  EXPECT_FALSE(WaitForWindow("^tiered\\.QRDp - Omvik$").empty());

  const COmvikApp& a = ReadProject(project);
  ASSERT_EQ(a.m_dataGeometryMode, GEOMETRY_TIERED);
  EXPECT_DOUBLE_EQ(a.m_gridX[a.m_toeGridIndex], 30.0);
  // The interface at the toe is searched from just behind the toe, where DEFAULT puts it.
  EXPECT_NEAR(a.m_dsTrialX1General[FOUNDATION_INTERFACE], 0.2, 1e-9);
  EXPECT_LT(a.m_dsTrialX2General[FOUNDATION_INTERFACE], 10.0);
  // The new project's water and surcharge limits kept their places against the slope.
  EXPECT_NEAR(a.m_phreaticX[0], 100.0 - 100.0, 1e-9);
  EXPECT_NEAR(a.m_phreaticY[0], 100.0 - 105.0, 1e-9);
  EXPECT_NEAR(a.m_surchargeStartX[0], 100.0 - 100.0, 1e-9);
  EXPECT_NEAR(a.m_surchargeEndX[2], 130.0 - 100.0, 1e-9);
}

TEST(TieredDefaults, InEnglishUnitsOkWithoutDefaultIsRefusedAndDefaultRuns) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/tiered_ft.QRDp";
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());
  ASSERT_NO_FATAL_FAILURE(SwitchToEnglishUnits(frame));

  ASSERT_NO_FATAL_FAILURE(EnterTieredSlope(menu, "100", "50", "td_04_ft_tiers"));  // ft

  ASSERT_NO_FATAL_FAILURE(DomainRefusedUntilDefault(menu, "td_04_ft"));
  ASSERT_NO_FATAL_FAILURE(RunAndCloseResults(menu, "td_05_ft_results"));

  FileMenu(frame, "a");
  ChooseFile("^Save As$", project);
  ASSERT_TRUE(WaitForFileWritten(project));
  const COmvikApp& a = ReadProject(project);
  EXPECT_EQ(a.m_unitSystem, UNITS_ENGLISH);
  EXPECT_NEAR(a.m_gridX[a.m_toeGridIndex], 100.0 / 3.28084, 1e-3);
  // DEFAULT searches the interface at the toe from just behind the toe.
  EXPECT_NEAR(a.m_dsTrialX1General[FOUNDATION_INTERFACE], 0.2 / 3.28084, 1e-6);
}

// An imported slope, Input Data > RETURN and the translational domain at once: the import asks for
// DEFAULT as the geometry's OK does, and the domain a new project stores is refused.
TEST(TieredDefaults, AnImportedSlopeAsksForTheDefaultDomainAndRefusesTheOneOffTheGround) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());
  ASSERT_TRUE(ImportSlopeWithWater(frame));
  Click(menu, "IDD_START", 1003);  // Input Data, and at once RETURN
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);
  ContinueWarnings();
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu")) << "RETURN refused the input";

  ASSERT_NO_FATAL_FAILURE(DomainRefusedUntilDefault(menu, "td_06_imported"));
  ASSERT_NO_FATAL_FAILURE(RunAndCloseResults(menu, "td_07_imported_results"));
}

}  // namespace
