// The report's print cycle as the program runs it headless: File Print and Print Preview from the
// main frame, the print selection scripted, the pages the print service received.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Print.h"
#include "ReportTestSupport.h"
#include "StartedFrameTest.h"
#include "menu/OmvikDoc.h"
#include "menu/Start.h"
#include "report/OmvikView.h"
#include "search/DomainTestSupport.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "shell/StartedProgramGuard.h"

namespace {

// Main Menu buttons.
constexpr int kInputData = 1003, kSimplified = 1015, kRotDomain = 1282, kRotRun = 1283;

// The footer's page text on a recorded page, empty when there is none.
CString PageText(const RecordingSurface& page) {
  for (const DrawOp& op : page.ops)
    if (op.kind == DrawOp::TEXT && op.text.Left(5) == CString("Page ")) return op.text;
  return CString();
}

bool HasText(const RecordingSurface& page, const char* text) { return !page.Texts(CString(text)).empty(); }

// The program started with the first screen accepted, a new project open from File > New.
class ReportFromTheFrame : public StartedFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject());
    ASSERT_NE(COmvikDoc::GetProjectDocument(), nullptr);
    ASSERT_NE(theApp.m_mainMenuDialog, nullptr);
  }
  void TearDown() override {
    ExitProgram();
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
  }

  CWnd* MainMenu() const { return COmvikDoc::MainMenu().window(theApp.m_mainMenuDialog); }

  // A simplified project that has been run: cover page, input data, drawing and rotational
  // results chosen (four pages).
  static void RunSimplifiedProject() {
    domain_test::SimplifiedSlopeWithSoils(theApp);
    theApp.m_projectTitle = "Report Slope";
    theApp.m_rotationalAnalysisDone = 1;
    theApp.m_canPrint = 1;
    theApp.m_printSection[PRINT_ROTATIONAL_RESULTS] = 1;
  }

  static std::vector<headless::Record> Jobs() { return headless::RecordsOf(headless::Record::PRINT_JOB); }
};

TEST_F(ReportFromTheFrame, PrintIsOfferedOnlyAfterARunAndSetupAlways) {
  theApp.m_canPrint = 0;
  EXPECT_FALSE(m_frame->QueryCommand(ID_FILE_PRINT).m_enabled);
  EXPECT_FALSE(m_frame->QueryCommand(ID_FILE_PRINT_PREVIEW).m_enabled);
  EXPECT_FALSE(m_frame->QueryCommand(COmvikDoc::ID_FILE_PRINT_DIRECT).m_enabled);
  headless::ExpectPrintDialog();
  ASSERT_TRUE(m_frame->RouteFrameCommand(ID_FILE_PRINT_SETUP));
  ASSERT_NE(headless::LastRecord(headless::Record::PRINT_DIALOG), nullptr);
  EXPECT_EQ(headless::LastRecord(headless::Record::PRINT_DIALOG)->who, CString("CPageSetupDialog"));
  theApp.m_canPrint = 1;
  EXPECT_TRUE(m_frame->QueryCommand(ID_FILE_PRINT).m_enabled);
  EXPECT_TRUE(m_frame->QueryCommand(ID_FILE_PRINT_PREVIEW).m_enabled);
}

// Print without the dialog asks neither for the sections nor for the printer: the stored choices
// print into a PDF named after the project, beside it.
TEST_F(ReportFromTheFrame, DirectPrintWritesTheStoredSelectionBesideTheProject) {
  RunSimplifiedProject();
  theApp.m_projectFilePath = "/scratch/slopes/river.bank.QRDp";
  ASSERT_TRUE(m_frame->RouteFrameCommand(COmvikDoc::ID_FILE_PRINT_DIRECT));
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs().front().pages.size(), 4u);
  EXPECT_EQ(Jobs().front().details.at("file"), CString("/scratch/slopes/river.bank.pdf"));
  EXPECT_EQ(headless::RecordsOf(headless::Record::PRINT_DIALOG).size(), 0u);
}

TEST_F(ReportFromTheFrame, FilePrintPrintsThePlannedPagesWithTheirFrame) {
  RunSimplifiedProject();
  headless::ExpectPress("CPrintSelectSimple", IDOK);
  headless::ExpectPrintDialog();
  ASSERT_TRUE(m_frame->RouteFrameCommand(ID_FILE_PRINT));
  ASSERT_EQ(Jobs().size(), 1u);
  const headless::Record job = Jobs().front();
  ASSERT_EQ(job.pages.size(), 4u);
  for (size_t i = 0; i < job.pages.size(); ++i) {
    EXPECT_EQ(PageText(job.pages[i]), CString::Formatted("Page %zu of  4", i + 1));
    // In header and footer; on the cover page also in its box and after "Title:".
    EXPECT_EQ(job.pages[i].Texts("Report Slope").size(), i == 0 ? 4u : 2u) << "page " << i + 1;
  }
  EXPECT_TRUE(HasText(job.pages[0], "PROJECT IDENTIFICATION"));
  EXPECT_TRUE(COmvikDoc::GetProjectDocument()->IsModified()) << "OK stores the choices with the project";

  // Pages 3 to 4 of the print dialog: those two pages, each with its frame.
  headless::ClearRecords();
  headless::ExpectPress("CPrintSelectSimple", IDOK);
  headless::ExpectPrintDialog(3, 4);
  m_frame->RouteFrameCommand(ID_FILE_PRINT);
  ASSERT_EQ(Jobs().size(), 1u);
  ASSERT_EQ(Jobs().front().pages.size(), 2u);
  EXPECT_EQ(PageText(Jobs().front().pages[0]), CString("Page 3 of  4"));
  EXPECT_EQ(PageText(Jobs().front().pages[1]), CString("Page 4 of  4"));
  EXPECT_FALSE(HasText(Jobs().front().pages[0], "PROJECT IDENTIFICATION"));

  // Cancel in the print dialog prints nothing; the choices made before it stay.
  headless::ClearRecords();
  headless::Expect("CPrintSelectSimple", [](headless::Driver& d) {
    d.Press(1225);  // cover page off
    d.Press(IDOK);
  });
  headless::ExpectPrintDialogCancel();
  m_frame->RouteFrameCommand(ID_FILE_PRINT);
  EXPECT_TRUE(Jobs().empty());
  EXPECT_EQ(theApp.m_printSection[PRINT_COVER_PAGE], 0);
}

TEST_F(ReportFromTheFrame, NoSectionPrintsOnePageOfFrameOnly) {
  RunSimplifiedProject();
  headless::Expect("CPrintSelectSimple", [](headless::Driver& d) {
    for (int box : {1225, 1226, 1227, 1231}) d.Press(box);
    d.Press(IDOK);
  });
  headless::ExpectPrintDialog();
  m_frame->RouteFrameCommand(ID_FILE_PRINT);
  ASSERT_EQ(Jobs().size(), 1u);
  ASSERT_EQ(Jobs().front().pages.size(), 1u);
  EXPECT_EQ(PageText(Jobs().front().pages[0]), CString("Page 1 of  0"));
}

TEST_F(ReportFromTheFrame, EscapeAfterARotationalResetPrintsWithoutThatSection) {
  RunSimplifiedProject();
  theApp.m_rotationalAnalysisDone = 0;  // the input changed since the choice was stored
  headless::Expect("CPrintSelectSimple", [](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(1231));
    EXPECT_EQ(d.Checked(1231), 0);
    d.Escape();
  });
  headless::ExpectPrintDialog();
  m_frame->RouteFrameCommand(ID_FILE_PRINT);
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs().front().pages.size(), 3u);
  EXPECT_EQ(theApp.m_printSection[PRINT_ROTATIONAL_RESULTS], 1) << "only OK changes the stored choices";
  EXPECT_EQ(COmvikDoc::GetProjectDocument()->GetReportView()->m_reportPageSlot[59], 0);
  EXPECT_FALSE(COmvikDoc::GetProjectDocument()->IsModified());
}

TEST_F(ReportFromTheFrame, MainMenuHidesDuringThePreviewAndComesBack) {
  RunSimplifiedProject();
  headless::ExpectPress("CPrintSelectSimple", IDOK);
  m_frame->RouteFrameCommand(ID_FILE_PRINT_PREVIEW);
  ASSERT_TRUE(platform::IsPrintPreviewOpen());
  EXPECT_FALSE(MainMenu()->IsWindowVisible());
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs().front().type, 1u) << "a preview";
  EXPECT_EQ(Jobs().front().pages.size(), 4u);
  platform::ClosePrintPreview();
  EXPECT_TRUE(MainMenu()->IsWindowVisible());
}

// A print service whose preview cannot start (no printer).
class NoPreview : public platform::PrintService {
 public:
  bool ChoosePrinter(platform::PrintChoice&) override { return true; }
  platform::PageSetup DefaultPage() override { return platform::PageSetup{CSize(5100, 6600), 600}; }
  std::unique_ptr<DCSurface> CreateTextMeasure(const platform::PageSetup& page) override {
    return std::make_unique<RecordingSurface>(page.dots, page.dpi);
  }
  platform::PrintOutcome Print(platform::PrintJob&) override { return platform::PrintOutcome::Failed; }
  bool StartPreview(std::shared_ptr<platform::PrintJob>, std::function<void()>) override { return false; }
  bool PreviewOpen() const override { return false; }
  void ClosePreview() override {}
};

TEST_F(ReportFromTheFrame, MainMenuComesBackWhenThePreviewCannotStart) {
  RunSimplifiedProject();
  NoPreview service;
  platform::SetPrintService(&service);
  headless::ExpectPress("CPrintSelectSimple", IDOK);
  headless::ExpectMessageBox(IDOK, "Command failed.");
  m_frame->RouteFrameCommand(ID_FILE_PRINT_PREVIEW);
  platform::SetPrintService(nullptr);
  EXPECT_TRUE(MainMenu()->IsWindowVisible());
}

TEST_F(ReportFromTheFrame, RotationalRunFromTheMainMenuOffersPrint) {
  headless::Driver menu(*theApp.m_mainMenuDialog);
  menu.Press(kSimplified);
  EXPECT_FALSE(m_frame->QueryCommand(ID_FILE_PRINT).m_enabled);
  domain_test::SimplifiedSlopeWithSoils(theApp);
  headless::ExpectPress("CModifyInputAnalysis", IDOK);
  menu.Press(kInputData);
  headless::Expect("CGlobalSimpleDomain", [](headless::Driver& d) {
    d.Press(1004);  // DEFAULT
    d.Press(IDOK);
  });
  menu.Press(kRotDomain);
  headless::Expect("CRunGlobal", [](headless::Driver& d) { d.MouseMove(10, 10); });
  headless::ExpectPress("CResultsGlobal", IDOK);
  menu.Press(kRotRun);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 1);
  EXPECT_TRUE(m_frame->QueryCommand(ID_FILE_PRINT).m_enabled);
  EXPECT_TRUE(m_frame->QueryCommand(ID_FILE_PRINT_PREVIEW).m_enabled);
}

}  // namespace
