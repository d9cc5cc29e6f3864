// Printing on the headless backend: the view's print cycle, page ranges, the preview, and the
// print dialog's own printer device context; every page is a recording.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DC.h"
#include "Print.h"
#include "headless/Headless.h"

namespace {

// A two-page document drawn in twips: a frame rule, a one-inch square and a page line.
class CTwoPageView : public CView {
 public:
  // Callbacks in the order they arrive; most tests compare the whole vector, so an extra, missing
  // or repeated callback fails them.
  std::vector<std::string> calls;
  UINT lastPage = 2;
  // Page 1 then ends with a changed background mode that OnPrint never sets back, so page 2 shows
  // whether state leaks between pages.
  bool transparentOnFirstPage = false;
  // Top-left corner of the square in device units. Each page overwrites it, so a test reads the
  // value from the last page drawn.
  CPoint squareDevice;
  int pagesDpi = 0;

  BOOL OnPreparePrinting(CPrintInfo* info) override {
    calls.push_back(info->m_bPreview ? "prepare preview" : "prepare");
    // Set before DoPreparePrinting, because the dialog comes up in there and takes its page limits
    // from info. Its result is passed on: a cancelled dialog ends the cycle with only "prepare"
    // logged.
    info->SetMaxPage(lastPage);
    return DoPreparePrinting(info);
  }
  void OnBeginPrinting(CDC*, CPrintInfo*) override { calls.push_back("begin"); }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    calls.push_back("page " + std::to_string(info->m_nCurPage));
    // Set again on each page, since no page inherits the device context state of the one before.
    // In MM_TWIPS y grows upwards, so positions down the page are negative.
    dc->SetMapMode(MM_TWIPS);
    pagesDpi = dc->GetDeviceCaps(LOGPIXELSY);
    if (transparentOnFirstPage && info->m_nCurPage == 1) dc->SetBkMode(TRANSPARENT);
    dc->MoveTo(500, -610);
    dc->LineTo(11200, -610);
    dc->Rectangle(1440, -1440, 2880, -2880);
    CPoint p(1440, -1440);
    // 1440 twips are one inch, so at 600 dpi (1440, -1440) becomes (600, 600); the sign of y flips
    // because device y grows downwards.
    dc->LPtoDP(&p);
    squareDevice = p;
    // The two spaces after "of" are part of the text the tests search for.
    dc->TextOut(600, -14650, CString::Formatted("Page %u of  %u", info->m_nCurPage, info->GetMaxPage()));
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
  void OnEndPrintPreview(CDC* dc, CPrintInfo* info, CPoint pt, CPreviewView* v) override {
    // The base call comes first, so anything it logs stands before "end preview"; the preview test
    // expects "end" directly ahead of it.
    CView::OnEndPrintPreview(dc, info, pt, v);
    calls.push_back("end preview");
  }
};

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override {
    // Closed before the reset, so a preview that a test leaves open does not outlive it. Reset
    // returns the number of queued answers nobody used, and a leftover means an expected dialog or
    // message box never appeared.
    platform::ClosePrintPreview();
    EXPECT_EQ(headless::Reset(), 0u) << "answers left unused";
  }
};

// Previews are listed here too, while a document that never reached EndDoc is not.
std::vector<headless::Record> Jobs() { return headless::RecordsOf(headless::Record::PRINT_JOB); }

TEST_F(PrintTest, TwoPagesInTwipsAreDrawnPageByPage) {
  CTwoPageView view;
  // The answer is queued beforehand, because the dialog is asked and answered inside OnFilePrint.
  headless::ExpectPrintDialog();
  view.OnFilePrint();

  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "page 1", "page 2", "end"}));
  const headless::Record* dlg = headless::LastRecord(headless::Record::PRINT_DIALOG);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->details.at("minPage"), CString("1"));
  EXPECT_EQ(dlg->details.at("maxPage"), CString("2"));

  auto jobs = Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  for (UINT n = 1; n <= 2; ++n) {
    // Page numbers start at 1 but the recorded pages at index 0.
    const RecordingSurface& page = jobs[0].pages[n - 1];
    // The same primitives on every page, in logical twips.
    ASSERT_EQ(page.ops.size(), 4u);
    EXPECT_EQ(page.ops[0].kind, DrawOp::PAGE);
    EXPECT_EQ(page.ops[1].kind, DrawOp::LINE);
    EXPECT_EQ(page.ops[1].pts, (std::vector<CPoint>{CPoint(500, -610), CPoint(11200, -610)}));
    EXPECT_EQ(page.ops[2].kind, DrawOp::RECTANGLE);
    // Points are recorded as drawn, not converted to dots, so they only make sense together with
    // the map mode checked next.
    EXPECT_EQ(page.ops[2].pts, (std::vector<CPoint>{CPoint(1440, -1440), CPoint(2880, -2880)}));
    EXPECT_EQ(page.ops[2].mapMode, MM_TWIPS);
    EXPECT_EQ(page.Texts(CString::Formatted("Page %u of  2", n)).size(), 1u);
  }
  // An inch of twips is an inch of printer dots, downwards from the top-left corner.
  EXPECT_EQ(view.pagesDpi, 600);
  EXPECT_EQ(view.squareDevice, CPoint(600, 600));
}

TEST_F(PrintTest, ChosenRangePrintsOnlyThosePages) {
  CTwoPageView view;
  view.lastPage = 4;
  headless::ExpectPrintDialog(3, 4);
  view.OnFilePrint();
  // "begin" and "end" frame the chosen range once, however many pages it has.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "page 3", "page 4", "end"}));
  ASSERT_EQ(Jobs().size(), 1u);
  // Index 0 is the first page printed, here page 3; the total in its text is still that of the
  // document, 4.
  EXPECT_EQ(Jobs()[0].pages[0].Texts(CString("Page 3 of  4")).size(), 1u);

  // A range beyond the document is cut to it.
  CTwoPageView again;
  // With lastPage at 2, the range 2 to 9 shrinks to 2 to 2 and one page is printed.
  headless::ExpectPrintDialog(2, 9);
  again.OnFilePrint();
  EXPECT_EQ(again.calls, (std::vector<std::string>{"prepare", "begin", "page 2", "end"}));
}

TEST_F(PrintTest, CancelledDialogPrintsNothing) {
  CTwoPageView view;
  headless::ExpectPrintDialogCancel();
  view.OnFilePrint();
  // No "begin" was logged, so no "end" follows either: the two come as a pair.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare"}));
  EXPECT_TRUE(Jobs().empty());
  ASSERT_NE(headless::LastRecord(headless::Record::PRINT_DIALOG), nullptr);
  EXPECT_EQ(headless::LastRecord(headless::Record::PRINT_DIALOG)->answer, IDCANCEL);
}

TEST_F(PrintTest, LastPageBelowTheFirstBecomesTheFirst) {
  CTwoPageView view;
  view.lastPage = 0;  // a report with nothing planned still prints its one frame page
  headless::ExpectPrintDialog();
  view.OnFilePrint();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "page 1", "end"}));
  // The dialog already sees the raised limit: the view set 0 and the record says 1.
  EXPECT_EQ(headless::LastRecord(headless::Record::PRINT_DIALOG)->details.at("maxPage"), CString("1"));
}

TEST_F(PrintTest, EveryPageStartsWithAFreshDeviceContext) {
  CTwoPageView view;
  view.transparentOnFirstPage = true;
  headless::ExpectPrintDialog();
  view.OnFilePrint();
  auto jobs = Jobs();
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  EXPECT_EQ(jobs[0].pages[0].OfKind(DrawOp::TEXT)[0]->bkMode, TRANSPARENT);
  EXPECT_EQ(jobs[0].pages[1].OfKind(DrawOp::TEXT)[0]->bkMode, OPAQUE);
}

TEST_F(PrintTest, DirectPrintAsksNothing) {
  CTwoPageView view;
  // No answer is queued here; the full range, 1 to 2, is printed.
  view.OnFilePrintDirect();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare", "begin", "page 1", "page 2", "end"}));
  EXPECT_EQ(headless::LastRecord(headless::Record::PRINT_DIALOG), nullptr);
}

TEST_F(PrintTest, PreviewShowsEveryPageUntilClosed) {
  CTwoPageView view;
  ASSERT_TRUE(view.DoPrintPreview());  // no print dialog for a preview
  EXPECT_TRUE(view.IsPreviewOpen());
  // Both pages are drawn as the preview opens, but "end" is held back until it closes.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"prepare preview", "begin", "page 1", "page 2"}));
  auto jobs = Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].type, 1u);
  EXPECT_EQ(jobs[0].pages.size(), 2u);

  platform::ClosePrintPreview();
  EXPECT_FALSE(view.IsPreviewOpen());
  EXPECT_EQ(view.calls.back(), "end preview");
  EXPECT_EQ(view.calls[view.calls.size() - 2], "end");
}

TEST_F(PrintTest, PreviewOfADestroyedViewClosesWithoutCallingIt) {
  {
    CTwoPageView view;
    // The view is destroyed at the end of this block with its preview still open, and nobody calls
    // ClosePrintPreview before the check.
    ASSERT_TRUE(view.DoPrintPreview());
  }
  EXPECT_FALSE(platform::IsPrintPreviewOpen());
}

TEST_F(PrintTest, PrintDialogGivesAPrinterDeviceContext) {
  headless::ExpectPrintDialog();
  CPrintDialog pd(FALSE, PD_ALLPAGES | PD_RETURNDC | PD_NOSELECTION);
  // All four limits must be set before DoModal; with each at 1 the dialog covers a single page.
  pd.m_pd.nFromPage = pd.m_pd.nToPage = pd.m_pd.nMinPage = pd.m_pd.nMaxPage = 1;
  ASSERT_EQ(pd.DoModal(), IDOK);
  ASSERT_NE(pd.GetPrinterDC(), nullptr);
  {
    CDC dc;
    // The dc takes over the dialog's device context and disposes of it at the end of the block.
    dc.Attach(pd.GetPrinterDC());
    const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(dpi, 600);
    // A positive result means the document has started; its name comes back as the job's who.
    ASSERT_GT(dc.StartDoc(CString("Disclaimer")), 0);
    dc.SetViewportOrg(100, 100);
    dc.StartPage();
    dc.TextOut(300, 75, CString("------------"));
    EXPECT_GT(dc.GetTextExtent(CString("abc")).cx, 0);  // measured as the page will print
    dc.EndPage();
    EXPECT_GT(dc.EndDoc(), 0);
  }
  auto jobs = Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].who, CString("Disclaimer"));
  ASSERT_EQ(jobs[0].pages.size(), 1u);
  auto texts = jobs[0].pages[0].Texts(CString("------------"));
  ASSERT_EQ(texts.size(), 1u);
  // The viewport origin of (100, 100) does not show in the record: the point stays at the logical
  // (300, 75), not (400, 175).
  EXPECT_EQ(texts[0]->pts[0], CPoint(300, 75));
}

TEST_F(PrintTest, PrintDialogCancelledOrDocumentNotEndedPrintsNothing) {
  headless::ExpectPrintDialogCancel();
  CPrintDialog cancelled(FALSE);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetPrinterDC(), nullptr);

  headless::ExpectPrintDialog();
  {
    CPrintDialog pd(FALSE);
    ASSERT_EQ(pd.DoModal(), IDOK);
    CDC dc;
    dc.Attach(pd.GetPrinterDC());
    dc.StartDoc(CString("test"));
    dc.StartPage();
    dc.TextOut(0, 0, CString("never printed"));
    // The page is finished but the document is not: the block ends without EndDoc, and the whole
    // job is dropped.
    dc.EndPage();
  }
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(PrintTest, PrintDialogRangeSelectsTheDocumentsPages) {
  headless::ExpectPrintDialog(2, 2);
  CPrintDialog pd(FALSE);
  pd.m_pd.nMinPage = 1;
  pd.m_pd.nMaxPage = 3;
  ASSERT_EQ(pd.DoModal(), IDOK);
  EXPECT_TRUE(pd.PrintRange());
  EXPECT_EQ(pd.GetFromPage(), 2);
  CDC dc;
  dc.Attach(pd.GetPrinterDC());
  dc.StartDoc(CString("three"));
  // The caller draws all three pages regardless of the range; the device context keeps only page
  // 2, which therefore lands at index 0.
  for (int p = 1; p <= 3; ++p) {
    dc.StartPage();
    dc.TextOut(0, 0, CString::Formatted("p%d", p));
    dc.EndPage();
  }
  dc.EndDoc();
  auto jobs = Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  ASSERT_EQ(jobs[0].pages.size(), 1u);
  EXPECT_EQ(jobs[0].pages[0].Texts(CString("p2")).size(), 1u);
}

}  // namespace

// A print that could not write its file says why.
TEST_F(PrintTest, AFailedPrintSaysWhy) {
  // Accepts the printer without asking and then fails in Print, so PrintNow gets as far as
  // reporting the error.
  struct FailingService : platform::PrintService {
    int error = 0;
    bool ChoosePrinter(platform::PrintChoice&) override { return true; }
    platform::PageSetup DefaultPage() override { return {}; }
    std::unique_ptr<DCSurface> CreateTextMeasure(const platform::PageSetup&) override { return nullptr; }
    platform::PrintOutcome Print(platform::PrintJob& job) override {
      // The reason travels back in the job, not in the outcome; 0 means none is known, and the
      // message is then its first sentence alone.
      job.writeError = error;
      return platform::PrintOutcome::Failed;
    }
    bool StartPreview(std::shared_ptr<platform::PrintJob>, std::function<void()>) override { return false; }
    bool PreviewOpen() const override { return false; }
    void ClosePreview() override {}
  } service;
  struct OnePage : platform::PrintJob {
    void DrawPage(CDC&, UINT) override {}
  } job;
  // The service is a local held by pointer, so it has to be taken out again before the test
  // returns.
  platform::SetPrintService(&service);
  for (const auto& [error, text] : {std::pair<int, const char*>{ENXIO,
                                                                 "The document could not be printed.\nThe name belongs to "
                                                                 "something that is not a file (a pipe or a device)."},
                                    {ENOSPC, "The document could not be printed.\nThe disk is full."},
                                    {0, "The document could not be printed."}}) {
    // The same job serves all three rounds, as Print overwrites its writeError each time.
    service.error = error;
    headless::ExpectMessageBox(IDOK, text);
    EXPECT_EQ(platform::PrintNow(job), platform::PrintOutcome::Failed);
    EXPECT_EQ(headless::LastRecord(headless::Record::MESSAGE_BOX)->text, CString(text));
  }
  platform::SetPrintService(nullptr);
}
