// From a new project through the Main Menu to a run that honours the rotational exclusion zone:
// the zone's dialog opened from the search domain by the program's own wiring, DEFAULT, Yes, OK,
// RUN; then the zone switched off and RUN again.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "DomainTestSupport.h"
#include "analysis/run/RotationalResultStore.h"
#include "menu/MainMenuSupport.h"

namespace {

using namespace main_menu_test;

constexpr int kZoneButton = 1101, kDefault = 1004, kNo = 1103, kYes = 1104;

class ZoneEndToEnd : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // The program's own domain and run; the results only record that they were opened.
    m_fakes.Install();
    CStart::Dialogs().globalSimpleDomain = m_savedStart.globalSimpleDomain;
    CStart::Dialogs().runGlobal = m_savedStart.runGlobal;
  }

  // The search domain as it stands, with the zone's dialog opened from it and driven by `zone`.
  void DomainWithZone(headless::Script zone) {
    headless::Expect("CGlobalSimpleDomain", [](headless::Driver& d) {
      d.Press(kZoneButton);
      d.Press(IDOK);
    });
    headless::Expect("CExclusionZoneGlobal", std::move(zone));
    Menu().Press(kRotDomain);
  }

  // RUN, started by the first movement of the mouse over the run dialog; the circles stored.
  int Run() {
    headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
    Menu().Press(kRotRun);
    EXPECT_EQ(m_fakes.TakeLog(), (std::vector<std::string>{"CResultsGlobal"}));
    return theApp.m_rotTrialCount - ROT_TRIAL_COUNTER_START;
  }

  FakeAnalysisDialogs m_fakes;
};

TEST_F(ZoneEndToEnd, StoredCirclesKeepOutOfTheZone) {
  COmvikApp& a = theApp;
  MakeSimplifiedProject();
  domain_test::SimplifiedSlopeWithSoils(a);
  // Circles from the toe to the face at 3, 7, 11 and 15 m: the shallow ones pass through the
  // zone of DEFAULT.
  a.m_circleStartFrom = 3.0;
  a.m_circleStartTo = 15.0;
  a.m_numStartPoints = 4;
  a.m_numExitPoints = 3;
  OpenMenu();

  DomainWithZone([](headless::Driver& d) {
    d.Press(kDefault);
    d.Press(kYes);
    d.Press(IDOK);
  });
  ASSERT_EQ(a.m_exclusionZoneGlobalUsed, EXCLUSION_ZONE_YES);
  ASSERT_EQ(a.m_exclusionZoneGlobalPointCount, 4);
  ASSERT_TRUE(Menu().Enabled(kRotRun));
  const int withZone = Run();
  ASSERT_GT(withZone, 0);

  // The square of DEFAULT, 2 m to 4 m from the toe each way, walked corner by corner and back to
  // its first corner. No stored circle has a corner outside it and the next corner inside it.
  const std::pair<double, double> corners[5] = {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
  for (int i = ROT_TRIAL_COUNTER_START + 1; i <= a.m_rotTrialCount; ++i) {
    const double xc = a.m_rotTrialXc[i], yc = a.m_rotTrialYc[i], r = a.m_rotTrialRadius[i];
    for (int k = 0; k < 4; ++k) {
      const double from = std::hypot(corners[k].first - xc, corners[k].second - yc);
      const double to = std::hypot(corners[k + 1].first - xc, corners[k + 1].second - yc);
      EXPECT_FALSE(from > r && to < r) << "circle " << i << " enters the zone across edge " << k;
    }
  }

  // Switched off, the same search stores more circles.
  DomainWithZone([](headless::Driver& d) {
    d.Press(kNo);
    d.Press(IDOK);
  });
  ASSERT_EQ(a.m_exclusionZoneGlobalUsed, EXCLUSION_ZONE_NO);
  EXPECT_GT(Run(), withZone);
}

}  // namespace
