// The results sections printed headless through the view's print cycle from result stores filled
// by hand: the page plan and the pages agree on how many layers each page holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Print.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"
#include "report/FixtureReportView.h"
#include "report/OmvikView.h"

namespace {

using report_test::CFixtureReportView;

// The first text of each printed page that starts with `prefix`.
std::vector<std::string> FirstTexts(const headless::Record& job, const std::string& prefix) {
  // The result has one entry for each page, empty where no text matches, so an index in it is also
  // a page index and the tests can compare whole page sequences.
  std::vector<std::string> found;
  for (const RecordingSurface& page : job.pages) {
    std::string first;
    for (const DrawOp& op : page.ops)
      if (op.kind == DrawOp::TEXT && op.text.Utf8().rfind(prefix, 0) == 0) {
        first = op.text.Utf8();
        break;
      }
    found.push_back(first);
  }
  return found;
}

// Prints the sections now chosen in theApp and returns the job. Old records are cleared first so
// that the count of one covers this run alone, and the dialog answer must be queued before
// OnFilePrint asks for it. Without a job the caller gets an empty record, and its own page count
// check then stops the test.
headless::Record PrintJob() {
  headless::ClearRecords();
  headless::ExpectPrintDialog();
  CFixtureReportView view;
  view.OnFilePrint();
  const auto jobs = headless::RecordsOf(headless::Record::PRINT_JOB);
  EXPECT_EQ(jobs.size(), 1u);
  return jobs.empty() ? headless::Record{} : jobs.front();
}

class ResultsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    theApp.ResetProjectData();
    // The tests count pages exactly, so no section may be chosen except those they set themselves.
    for (int& s : theApp.m_printSection) s = 0;
  }
  void TearDown() override {
    // A count above zero means that a scripted answer was never used, for example when printing
    // ended before its dialog opened.
    EXPECT_EQ(headless::Reset(), 0u);
    theApp.ResetProjectData();
  }
  // Stores n layers of one type, 0.2 apart from 0.2 upwards, so 87 layers end at 17.4. Call it
  // after ResetProjectData.
  static void Layers(int n) {
    theApp.m_numReinfLayers = n;
    theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
    for (int i = 0; i < n; ++i) {
      theApp.m_reinfElevation[i] = 0.2 * (i + 1);
      theApp.m_reinfTypeIndex[i] = 0;
    }
    // Covers indexes 0 to 100 whatever n is, so every layer count used here finds a filled value.
    for (int s = 0; s <= 100; ++s) theApp.m_dsLayerFs[s] = 2.0;
  }
};

TEST_F(ResultsPrint, LongTranslationalAndStrengthSectionsSplitWhereThePagesAreFull) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  Layers(87);
  // The choice of a section is not enough: the plan leaves out results whose analysis has not run.
  theApp.m_slidingAnalysisDone = 1;
  theApp.m_dsSlidingOption = SLIDING_OPTIONS_1_AND_2;  // 34 layers on the first page
  theApp.m_printSection[PRINT_TRANSLATIONAL_RESULTS] = 1;
  theApp.m_printSection[PRINT_STRENGTH_DISTRIBUTION] = 1;
  const headless::Record job = PrintJob();
  ASSERT_EQ(job.pages.size(), 6u);
  // The strength pages come first although their section was chosen last, because pages follow the
  // plan's order.
  EXPECT_EQ(FirstTexts(job, "DISTRIBUTION"),
            (std::vector<std::string>{"DISTRIBUTION OF AVAILABLE STRENGTH ALONG EACH REINFORCEMENT LAYER",
                                      "DISTRIBUTION OF AVAILABLE STRENGTH ALONG EACH REINFORCEMENT LAYER  (continues)",
                                      "DISTRIBUTION OF AVAILABLE STRENGTH ALONG EACH REINFORCEMENT LAYER  (continues)",
                                      "", "", ""}));
  // The 87 layers split as 1 to 34, 35 to 86 and 87 alone, so the last page exists for a single
  // layer.
  EXPECT_EQ(FirstTexts(job, "Reinf. Layer #"),
            (std::vector<std::string>{"", "", "", "Reinf. Layer #1", "Reinf. Layer #35", "Reinf. Layer #87"}));
}

TEST_F(ResultsPrint, TheThreePartAndTopDownStoresPrintTheirPages) {
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_threePartAnalysisDone = 1;
  theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  theApp.m_wedge3LineLeftN = theApp.m_wedge3LineRightN = 2;
  // Two left and two right lines make four cases, with Fs 1.9, 1.8, 1.7 and 1.6; finding 1.600 on
  // the page shows that the last one was printed.
  for (int k = 0; k < 4; ++k) theApp.m_ds3CaseFs[k] = 1.9 - 0.1 * k;
  theApp.m_threePartSafetyMapReady = 1;  // no file: the page holds its title alone
  theApp.m_printSection[PRINT_THREE_PART_RESULTS] = 1;
  theApp.m_printSection[PRINT_SAFETY_MAP_THREE_PART] = 1;
  headless::Record job = PrintJob();
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_FALSE(job.pages[0].Texts("1.600").empty());
  EXPECT_FALSE(job.pages[1].Texts("SAFETY MAP:  SPENCER TRANSLATIONAL, 3-PART WEDGE").empty());

  // The second half needs a clean project, or the three-part choices would still be set.
  theApp.ResetProjectData();
  for (int& s : theApp.m_printSection) s = 0;
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  theApp.m_rotationalAnalysisDone = 1;
  theApp.m_printTopDownTable = 1;
  Layers(51);
  job = PrintJob();
  ASSERT_EQ(job.pages.size(), 2u);
  // Layer 51 stands on the second page and layer 50 does not, which puts the break right after 50.
  EXPECT_FALSE(job.pages[1].Texts("51").empty());
  EXPECT_TRUE(job.pages[1].Texts("50").empty());
}

}  // namespace
