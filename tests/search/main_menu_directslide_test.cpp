// The Main Menu's translational search-domain button opens the program's own direct-sliding
// domain of the project's geometry; from a new project DEFAULT and OK store a domain that the
// project file keeps.
#include <gtest/gtest.h>

#include <vector>

#include "DomainTestSupport.h"
#include "menu/MainMenuSupport.h"

namespace {

using namespace main_menu_test;

// Presses the menu's translational-domain button headless, then checks which dialog answered and
// what theApp holds afterwards. SetUp installs the fake dialogs first and only then puts back the
// two direct-slide dialogs kept in m_savedStart; in the reverse order the fakes would replace them
// again. Each test builds a project, opens the menu and registers the expected dialog before the
// press that opens it.
class MainMenuDirectslideTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    m_fakes.Install();
    CStart::AnalysisDialogs& d = CStart::Dialogs();
    ASSERT_TRUE(m_savedStart.directslideSimpleDomain);
    ASSERT_TRUE(m_savedStart.directslideComplexDomain);
    d.directslideSimpleDomain = m_savedStart.directslideSimpleDomain;
    d.directslideComplexDomain = m_savedStart.directslideComplexDomain;
  }
  FakeAnalysisDialogs m_fakes;
};

TEST_F(MainMenuDirectslideTest, OpensTheDomainOfTheGeometry) {
  MakeGeneralProject();
  theApp.m_geometryMode = GEOMETRY_TIERED;
  OpenMenu();
  headless::ExpectPress("CDirectslideComplexDomain", IDCANCEL);
  Menu().Press(kTransDomain);
  // Cancel stores no domain, so RUN must still be disabled.
  EXPECT_FALSE(Menu().Enabled(kTransRun));
  CloseMenu();

  theApp.ResetProjectData();
  MakeSimplifiedProject();
  OpenMenu();
  headless::ExpectPress("CDirectslideSimpleDomain", IDCANCEL);
  Menu().Press(kTransDomain);
}

TEST_F(MainMenuDirectslideTest, DefaultAndOkFromANewProjectStoreADomainTheFileKeeps) {
  MakeSimplifiedProject();
  OpenMenu();
  headless::Expect("CDirectslideSimpleDomain", [](headless::Driver& d) {
    d.Press(1004);
    d.Press(IDOK);
  });
  Menu().Press(kTransDomain);
  EXPECT_TRUE(Menu().Enabled(kTransRun));
  ASSERT_GT(theApp.m_numReinfLayers, 0);
  // Copies are needed because the reset and the load below write these same arrays. Indices 0 to
  // 100 give 101 entries, so x1[100] is the last trial.
  const std::vector<double> x1(theApp.m_dsTrialX1, theApp.m_dsTrialX1 + 101);
  const std::vector<int> n(theApp.m_dsTrialSegments, theApp.m_dsTrialSegments + 101);
  EXPECT_EQ(n[0], 5);
  EXPECT_DOUBLE_EQ(x1[100], 0.2);
  const std::vector<BYTE> file = domain_test::SaveProject();
  CloseMenu();
  theApp.ResetProjectData();
  domain_test::LoadProject(file);
  EXPECT_EQ(std::vector<double>(theApp.m_dsTrialX1, theApp.m_dsTrialX1 + 101), x1);
  EXPECT_EQ(std::vector<int>(theApp.m_dsTrialSegments, theApp.m_dsTrialSegments + 101), n);
}

}  // namespace
