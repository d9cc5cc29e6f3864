// A tiered slope whose toe the user moves away from where a new project puts it, with real
// pointer and key events only: the translational domain asks for DEFAULT before it can be used,
// DEFAULT gives a domain at the moved toe, and the water and loads given in drawing coordinates
// move with the slope. Screenshots go to build/screenshots/td_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ProjectFiles.h"
#include "UserInput.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

using namespace user;

TEST(TieredDefaults, AMovedToeAsksForTheDefaultDomainAndCarriesTheWaterAndLoads) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/tiered.QRDp";
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());

  Click(menu, "IDD_START", 1017);  // TIERED
  Click(menu, "IDD_START", 1130);  // GEOSYNTHETIC
  Click(menu, "IDD_START", 1003);  // Input Data
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());

  // The toe of a new project lies at (130, 120); the user puts it at (30, 15).
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1041);
  const std::string tiers = WaitForWindow("^Tiered Geometry");
  ASSERT_FALSE(tiers.empty());
  TypeInto(tiers, "IDD_MODIFY_GEOMETRY_SEMI_COMPLEX", 1274, "30");
  TypeInto(tiers, "IDD_MODIFY_GEOMETRY_SEMI_COMPLEX", 1275, "15");
  Screenshot("td_01_tiers");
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

}  // namespace
