// From a new project to a filled result store: a simplified slope with its soils, the search
// domain entered through its dialog, the rotational run started from its dialog. And the cluster
// table shared by the exit clusters and the Top-Down entry clusters through a save and reload.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DomainTestSupport.h"
#include "analysis/run/RotationalResultStore.h"
#include "rundialogs/RunGlobal.h"
#include "search/GlobalComplexDomUpDown.h"
#include "search/GlobalComplexDomain.h"
#include "search/GlobalSimpleDomain.h"

namespace {

class DomainEndToEnd : public domain_test::FreshProject {};

TEST_F(DomainEndToEnd, DomainEnteredThroughTheDialogIsSearchedByTheRun) {
  COmvikApp& a = theApp;
  domain_test::SimplifiedSlopeWithSoils(a);
  // The lowest exit angle of a re-run, 20 degrees: every circle of the search then lies where
  // this slope gives each one a factor of safety.
  a.m_useThetaExitMin = 1;
  a.m_thetaExitMin = 20.0;

  headless::Expect("CGlobalSimpleDomain", [](headless::Driver& d) {
    d.Press(1218);  // Select "N"
    d.Type(1188, "39");
    d.Type(1189, "39");
    d.Type(1186, "0");
    d.Type(1187, "0.5");
    d.Press(IDOK);
  });
  headless::Expect("CSelectNumbers", [](headless::Driver& d) {
    d.Type(1219, "1");
    d.Type(1220, "2");
    d.Press(IDOK);
  });
  CGlobalSimpleDomain domain;
  ASSERT_EQ(domain.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(a.m_thetaExitLoopStart, 51.0);

  headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
  CRunGlobal run;
  ASSERT_EQ(run.DoModal(), IDOK);
  ASSERT_EQ(run.m_runCompleted, 1);

  // One entry point, two exit points, and from 51 degrees down in half-degree steps (fewer than
  // five points each way) to 20: 50.5, 50, ..., 20, that is 62 angles for each exit point.
  const int circles = 1 * 2 * 62;
  EXPECT_EQ(a.m_rotTrialCount - ROT_TRIAL_COUNTER_START, circles);
  std::set<long> entries, exits, angles;
  for (int i = ROT_TRIAL_COUNTER_START + 1; i <= a.m_rotTrialCount; ++i) {
    entries.insert(std::lround(a.m_rotTrialXUp[i] * 1000.0));
    exits.insert(std::lround(a.m_rotTrialXDown[i] * 1000.0));
    angles.insert(std::lround(a.m_rotTrialTheta[i] * 10.0));
  }
  EXPECT_EQ(entries, (std::set<long>{39001}));  // X1 and the run's 1 mm into the slope
  EXPECT_EQ(exits, (std::set<long>{0, 500}));
  EXPECT_EQ(angles.size(), 62u);
  EXPECT_EQ(*angles.begin(), 200);
  EXPECT_EQ(*angles.rbegin(), 505);
  EXPECT_LT(a.m_rotCritFs, FS_NO_RESULT);
}

// --- The cluster table through a save and reload -----------------------------------------------

using domain_test::LoadProject;
using domain_test::SaveProject;

TEST_F(DomainEndToEnd, ExitAndEntryClustersSurviveASaveAndReloadEachInItsOwnTable) {
  COmvikApp& a = theApp;
  domain_test::GeneralSlope(a);
  // Exit clusters of the rotational search: X3 5 to X4 9, three points.
  a.m_circleExitMode = EXIT_OTHER_POINTS;
  a.m_exitClusterLimit[0] = 5.0;
  a.m_exitClusterLimit[1] = 9.0;
  a.m_exitClusterSize[0] = 3;
  a.m_exitClusterPointCount = 3;
  // Entry clusters of the Top-Down search: X13 12 to X14 18, four points.
  a.m_topDownStartMode = START_OTHER_POINTS;
  a.m_entryClusterUsed[0] = 0;
  a.m_entryClusterUsed[2] = 1;
  a.m_entryClusterLimit[4] = 12.0;
  a.m_entryClusterLimit[5] = 18.0;
  a.m_entryClusterSize[2] = 4;
  a.m_entryClusterPointCount = 4;

  const std::vector<BYTE> file = SaveProject();
  a.ResetProjectData();
  LoadProject(file);
  EXPECT_EQ(a.m_exitClusterPointCount, 3);
  EXPECT_EQ(a.m_entryClusterPointCount, 4);

  auto confirmRotational = [] {
    headless::Expect("CGlobalComplexDomain", headless::PressScript(IDOK));
    CGlobalComplexDomain dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
  };
  auto confirmTopDown = [] {
    headless::Expect("CGlobalComplexDomUpDown", headless::PressScript(IDOK));
    CGlobalComplexDomUpDown dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
  };
  auto expectTable = [&](std::vector<double> xs) {
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(a.m_clusterPointX[i], xs[i]) << i;
  };

  // Each confirmed domain rebuilds the table from its own clusters, in either order.
  confirmRotational();
  expectTable({5.0, 7.0, 9.0});
  confirmTopDown();
  expectTable({12.0, 14.0, 16.0, 18.0});
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(a.m_topDownStartX[k], 2.0 + 2.0 * k);
  confirmRotational();
  expectTable({5.0, 7.0, 9.0});
  // Neither confirmation touched the other kind's clusters.
  EXPECT_EQ(a.m_exitClusterLimit[0], 5.0);
  EXPECT_EQ(a.m_entryClusterLimit[4], 12.0);
}

}  // namespace
