// The search-domain buttons of the Main Menu open the program's own domain dialogs: OK stores
// the domain, builds the analysis profile and enables RUN; Cancel leaves the project and the
// panel as they were.
#include <gtest/gtest.h>

#include "app/AppConstants.h"
#include "menu/MainMenuSupport.h"
#include "app/SlopeProfiles.h"

namespace {

using namespace main_menu_test;

class MainMenuDomainTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Stand-ins for the run and the results (RUN is offered only when both exist), the program's
    // own search-domain dialogs.
    m_fakes.Install();
    CStart::AnalysisDialogs& d = CStart::Dialogs();
    ASSERT_TRUE(m_savedStart.globalSimpleDomain);
    ASSERT_TRUE(m_savedStart.globalComplexDomain);
    ASSERT_TRUE(m_savedStart.globalComplexDomUpDown);
    d.globalSimpleDomain = m_savedStart.globalSimpleDomain;
    d.globalComplexDomain = m_savedStart.globalComplexDomain;
    d.globalComplexDomUpDown = m_savedStart.globalComplexDomUpDown;
  }
  FakeAnalysisDialogs m_fakes;
};

TEST_F(MainMenuDomainTest, SimplifiedDomainButtonStoresTheDomainAndBuildsTheProfile) {
  MakeSimplifiedProject();
  OpenMenu();
  ASSERT_TRUE(Menu().Enabled(kRotDomain));

  // Cancel: nothing stored, RUN not offered.
  headless::Expect("CGlobalSimpleDomain", [](headless::Driver& d) {
    d.Type(1188, "8");
    d.Press(IDCANCEL);
  });
  theApp.m_simpleProfileX[0] = 12345.0;
  Menu().Press(kRotDomain);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartFrom, 7.0);
  EXPECT_EQ(theApp.m_simpleProfileX[0], 12345.0);
  EXPECT_FALSE(Menu().Enabled(kRotRun));

  headless::Expect("CGlobalSimpleDomain", [](headless::Driver& d) {
    d.Type(1186, "-2");
    d.Type(1187, "0");
    d.Type(1188, "8");
    d.Type(1189, "12");
    d.Press(IDOK);
  });
  Menu().Press(kRotDomain);
  EXPECT_DOUBLE_EQ(theApp.m_circleExitFrom, -2.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartFrom, 8.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartTo, 12.0);
  EXPECT_NE(theApp.m_simpleProfileX[0], 12345.0);
  std::vector<double> built(theApp.m_simpleProfileX, theApp.m_simpleProfileX + 150);
  BuildProfileSimplified(theApp);
  EXPECT_EQ(built, std::vector<double>(theApp.m_simpleProfileX, theApp.m_simpleProfileX + 150));
  EXPECT_TRUE(Menu().Enabled(kRotRun));
  EXPECT_FALSE(Menu().Enabled(kRotResults));
}

TEST_F(MainMenuDomainTest, GeneralDomainButtonStoresTheRangesFromTheToe) {
  MakeGeneralProject();
  OpenMenu();
  ASSERT_TRUE(Menu().Enabled(kRotDomain));
  headless::Expect("CGlobalComplexDomain", [](headless::Driver& d) {
    d.Type(1186, "6");
    d.Type(1187, "10");
    d.Type(1188, "14");
    d.Type(1189, "20");
    d.Press(IDOK);
  });
  theApp.m_profileX[0] = 12345.0;
  Menu().Press(kRotDomain);
  // The toe is grid point 1, at x = 10.
  EXPECT_DOUBLE_EQ(theApp.m_circleExitFrom, -4.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleExitTo, 0.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartFrom, 4.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartTo, 10.0);
  EXPECT_NE(theApp.m_profileX[0], 12345.0);
  EXPECT_TRUE(Menu().Enabled(kRotRun));
}

TEST_F(MainMenuDomainTest, TopDownDomainButtonOpensTheTopDownDomain) {
  MakeGeneralProject();
  OpenMenu();
  Menu().Press(kBaseline);
  ASSERT_TRUE(Menu().Enabled(kTdDomain));
  headless::Expect("CGlobalComplexDomUpDown", [](headless::Driver& d) {
    d.Type(1188, "15");
    d.Type(1189, "18");
    d.Type(1219, "7");
    d.Press(IDOK);
  });
  theApp.m_profileX[0] = 12345.0;
  Menu().Press(kTdDomain);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartFrom, 5.0);
  EXPECT_DOUBLE_EQ(theApp.m_circleStartTo, 8.0);
  EXPECT_EQ(theApp.m_numStartPoints, 7);
  EXPECT_NE(theApp.m_profileX[0], 12345.0);
  EXPECT_TRUE(Menu().Enabled(kTdRun));
}

}  // namespace
