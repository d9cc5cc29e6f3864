// A run the user stops gives back everything the program held before it started. Each run and
// re-run is started from the Main Menu as the program wires it, after a run that completed, and
// stopped by Escape at a report of progress picked from a fixed seed; then every member of the
// application object, the Main Menu's buttons and pending re-runs, and the printed report are
// compared with what they were before the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/TranslationalTestSlope.h"
#include "analysis/run/RunPacing.h"
#include "menu/MainMenuSupport.h"
#include "report/FixtureReportView.h"
#include "report/ReportFrame.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsTestSupport.h"
#include "results/TopDownProject.h"

namespace {

using namespace main_menu_test;

// Every page of the report of all sections the project holds, one line per primitive.
std::string PrintedReport() {
  for (int& s : theApp.m_printSection) s = 1;
  headless::ClearRecords();
  headless::ExpectPrintDialog();
  report_test::CFixtureReportView view;
  view.OnFilePrint();
  std::ostringstream out;
  for (const headless::Record& job : headless::RecordsOf(headless::Record::PRINT_JOB))
    for (const RecordingSurface& page : job.pages) {
      out << "page\n";
      for (const DrawOp& op : page.ops) out << op.Describe() << "\n";
    }
  return out.str();
}

// The first line where two reports part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool ga = static_cast<bool>(std::getline(sa, la)), gb = static_cast<bool>(std::getline(sb, lb));
    if (!ga && !gb) return "none";
    if (!ga || !gb || la != lb) return "line " + std::to_string(line) + ": \"" + la + "\" became \"" + lb + "\"";
  }
}

// The groups that differ between two states of the application's members.
std::vector<std::string> GroupsThatDiffer(const ProjectMembers& a, const ProjectMembers& b) {
  std::vector<std::string> out;
  auto check = [&](const char* name, auto tag) {
    using Group = typename decltype(tag)::type;
    if (!(static_cast<const Group&>(a) == static_cast<const Group&>(b))) out.push_back(name);
  };
  check("state", std::type_identity<AppStateMembers>{});
  check("simplified", std::type_identity<AppSimplifiedMembers>{});
  check("reinforcement", std::type_identity<AppReinforcementMembers>{});
  check("domain", std::type_identity<AppDomainMembers>{});
  check("general", std::type_identity<AppGeneralMembers>{});
  check("result", std::type_identity<AppResultMembers>{});
  check("rerun", std::type_identity<AppRerunMembers>{});
  check("settings", std::type_identity<AppSettingsMembers>{});
  return out;
}

class StoppedRun : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    m_interval = RunReportInterval();
    // Every chance to report progress is taken, so that the stop lands where the seed says.
    RunReportInterval() = std::chrono::steady_clock::duration::zero();
    CStart::Dialogs() = m_savedStart;
    CModifyInputAnalysis::Dialogs() = m_savedInput;
    // The results windows are not what is looked at: they close at once and ask for nothing.
    CStart::AnalysisDialogs& d = CStart::Dialogs();
    d.resultsGlobal = [] { return 0; };
    d.resultsDS2Part = [] { return -1; };
    d.resultsDS3Part = [](int) { return -1; };
    d.largerFigureUpDown = [] {};
    for (auto domain : {&CStart::AnalysisDialogs::globalSimpleDomain, &CStart::AnalysisDialogs::threePartSimpleLines}) {
      d.*domain = [] { return static_cast<INT_PTR>(IDOK); };  // the domain as the project holds it
    }
    theApp.m_unitSystem = UNITS_SI;
    SetReportClock([] { return std::time_t{1800000000}; });
  }
  void TearDown() override {
    SetReportClock({});
    RunReportInterval() = m_interval;
    ProjectFixture::TearDown();
  }

  // Runs `start` to its end and returns how often it reported its progress.
  int ReportsOfACompleteRun(const std::function<void()>& start) {
    int reports = 0;
    headless::PressEscapeDuringRuns([&reports] {
      ++reports;
      return false;
    });
    start();
    headless::PressEscapeDuringRuns(nullptr);
    return reports;
  }

  // What the user has: every member of the application, the Main Menu's state, the report.
  struct Held {
    std::unique_ptr<ProjectMembers> members;
    std::vector<bool> enabled;
    bool rerunMark = false;
    int pendingRerunLayer = 0, pendingGlobalRerun = 0;
    std::string report;
  };
  Held Take() {
    Held h;
    h.report = PrintedReport();
    h.members = std::make_unique<ProjectMembers>(static_cast<const ProjectMembers&>(theApp));
    for (int id : PanelButtons()) h.enabled.push_back(Menu().Enabled(id));
    h.rerunMark = Menu().Visible(kRerunMark);
    h.pendingRerunLayer = m_menu->m_pendingRerunLayer;
    h.pendingGlobalRerun = m_menu->m_pendingGlobalRerun;
    return h;
  }

  // Runs `start` again with Escape at a report picked by the seed among the `reports` of a
  // complete run, and compares what the user has with what they had.
  void StopAndCompare(const std::function<void()>& start, int reports, unsigned seed) {
    ASSERT_GE(reports, 1) << "the run never looks at the keyboard";
    // Before the last report where there are more, so that the run has work left.
    std::mt19937 random(seed);
    const int stopAt = std::uniform_int_distribution<int>(1, std::max(1, reports - 1))(random);
    const Held before = Take();
    int reported = 0;
    headless::PressEscapeDuringRuns([&] { return ++reported >= stopAt; });
    start();
    headless::PressEscapeDuringRuns(nullptr);
    ASSERT_EQ(reported, stopAt) << "the run went on after Escape";
    SCOPED_TRACE("stopped at report " + std::to_string(stopAt) + " of " + std::to_string(reports));
    EXPECT_TRUE(static_cast<const ProjectMembers&>(theApp) == *before.members)
        << "member groups changed: " << ::testing::PrintToString(GroupsThatDiffer(*before.members, theApp));
    std::vector<bool> enabled;
    for (int id : PanelButtons()) enabled.push_back(Menu().Enabled(id));
    EXPECT_EQ(enabled, before.enabled);
    EXPECT_EQ(Menu().Visible(kRerunMark), before.rerunMark);
    EXPECT_EQ(m_menu->m_pendingRerunLayer, before.pendingRerunLayer);
    EXPECT_EQ(m_menu->m_pendingGlobalRerun, before.pendingGlobalRerun);
    const std::string report = PrintedReport();
    EXPECT_TRUE(report == before.report) << "the report changed at " << FirstDifference(before.report, report);
  }

  // RUN of panel button `run`, its run window started by a movement over it.
  std::function<void()> PressRun(int run, const char* window) {
    return [this, run, window] {
      headless::Expect(window, [](headless::Driver& d) { d.MouseMove(10, 10); });
      Menu().Press(run);
    };
  }

  // A simplified slope with two layers, a finished search of `domainButton`'s kind behind it.
  void SimplifiedSlopeWithResults(int domainButton) {
    transtest::ConfigureReinforcedSlope(theApp, 2, 3);
    theApp.m_translationalMode = TRANS_MODE_DEFINING;
    OpenMenu();
    Menu().Press(kSimplified);
    Menu().Press(kGeosynthetic);
    headless::Expect(domainButton == kMesh ? "C3PartSimpleDomain_Mesh" : "CDirectslideSimpleDomain",
                     [](headless::Driver& d) {
                       d.Press(1004);  // DEFAULT
                       d.Press(IDOK);
                     });
    Menu().Press(domainButton);
    ASSERT_TRUE(ShownMessages().empty());
  }

  std::chrono::steady_clock::duration m_interval{};
};

TEST_F(StoppedRun, RotationalRunAndRerun) {
  results_test::ConfigureSmallSearch(theApp);
  OpenMenu();
  Menu().Press(kSimplified);
  Menu().Press(kGeosynthetic);
  Menu().Press(kRotDomain);
  const auto run = PressRun(kRotRun, "CRunGlobal");
  const int reports = ReportsOfACompleteRun(run);
  ASSERT_TRUE(Menu().Enabled(kRotResults));
  StopAndCompare(run, reports, 1);

  // A re-run asked for by the results; once stopped, it is not asked for again.
  theApp.m_circleExitFrom = -3.0;
  const auto rerun = [this] {
    m_menu->m_pendingGlobalRerun = 1;
    headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
    Menu().MouseMove(5, 5);
  };
  StopAndCompare(rerun, ReportsOfACompleteRun(rerun), 2);
}

TEST_F(StoppedRun, TwoPartRunAndKhy) {
  SimplifiedSlopeWithResults(kTransDomain);
  const auto run = PressRun(kTransRun, "CRunDirectslid");
  const int reports = ReportsOfACompleteRun(run);
  ASSERT_TRUE(Menu().Enabled(kTransResults));
  StopAndCompare(run, reports, 3);

  theApp.m_seismicChoice = SEISMIC_YES;
  theApp.m_groundAcceleration = 0.1;
  theApp.m_khFactor = 1.0;
  const auto khy = [] {
    headless::Expect("CRunDS_KHY", [](headless::Driver& d) { d.Press(IDOK); });
    CResultsDS_2Part::Khy().runKhy();
  };
  StopAndCompare(khy, ReportsOfACompleteRun(khy), 4);
}

TEST_F(StoppedRun, ThreePartMeshRunAndTheSingleWedgeRerun) {
  SimplifiedSlopeWithResults(kMesh);
  const auto run = PressRun(k3pRun, "CRunDirectslid");
  const int reports = ReportsOfACompleteRun(run);
  ASSERT_TRUE(Menu().Enabled(k3pResults));
  StopAndCompare(run, reports, 5);

  // A single wedge chosen in the results: its re-run completes, then a RUN of the whole search
  // and another single wedge are stopped; the results stay the single wedge's.
  COmvikApp& a = theApp;
  a.m_wedge3RerunLeftX = -2.0;
  a.m_wedge3RerunLeftY = -1.0;
  a.m_wedge3RerunRightX = 7.0;
  a.m_wedge3RerunRightY = -1.5;
  a.m_wedge3RerunRightZeta = 55.0;
  a.m_wedge3RerunLeftZeta = 30.0;
  a.m_threePartRerunDone = 1;
  const auto single = [this] {
    m_menu->m_pendingRerunLayer = 9988;
    headless::Expect("CRunDirectslid", [](headless::Driver& d) { d.MouseMove(10, 10); });
    Menu().MouseMove(5, 5);
  };
  const int singleReports = ReportsOfACompleteRun(single);
  ASSERT_EQ(a.m_wedge3SingleRerun, 1);
  ASSERT_EQ(a.m_ds3WedgeCount, 1);
  StopAndCompare(run, reports, 6);
  EXPECT_EQ(a.m_wedge3SingleRerun, 1);
  StopAndCompare(single, singleReports, 7);
}

TEST_F(StoppedRun, ThreePartLinesRun) {
  transtest::ConfigureReinforcedSlope(theApp, 2, 3);
  transtest::ThreePartLines(theApp, 3, 3);
  theApp.m_translationalMode = TRANS_MODE_DEFINING;
  OpenMenu();
  Menu().Press(kSimplified);
  Menu().Press(kGeosynthetic);
  Menu().Press(kLines);
  const auto run = PressRun(k3pRun, "CRunDirectslid");
  const int reports = ReportsOfACompleteRun(run);
  ASSERT_TRUE(Menu().Enabled(k3pResults));
  StopAndCompare(run, reports, 8);
}

TEST_F(StoppedRun, TopDownRun) {
  topdown_project::MakeProject(theApp);
  theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] = "NOSHOW";
  OpenMenu();
  Menu().Press(kBaseline);
  headless::ExpectPress("CModifyInputAnalysis", IDOK);
  Menu().Press(kInputData);
  headless::ExpectPress("CGlobalComplexDomUpDown", IDOK);
  Menu().Press(kTdDomain);
  ASSERT_TRUE(Menu().Enabled(kTdRun));
  // The results window derives the per-layer tables when a run completes.
  CStart::Dialogs().largerFigureUpDown = m_savedStart.largerFigureUpDown;
  const auto run = PressRun(kTdRun, "CRunGlobalUpDown");
  const int reports = ReportsOfACompleteRun([this] {
    headless::Expect("CRunGlobalUpDown", [](headless::Driver& d) { d.MouseMove(10, 10); });
    headless::ExpectPress("CLargerFigure_UpDown", IDOK);
    Menu().Press(kTdRun);
  });
  ASSERT_TRUE(Menu().Enabled(kTdResults));
  ASSERT_GT(theApp.m_tdTmax[0], 0.0);
  StopAndCompare(run, reports, 9);
}

}  // namespace
