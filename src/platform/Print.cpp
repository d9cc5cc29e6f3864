/*
 * Carries drawing and page ranges from dialogs and views to the print service. A printer device
 * context records its drawing calls page by page, and ending the document replays them through a
 * print job. A view prints through a job of its own, which turns the page requests into the view's
 * hooks. Both go through PrintNow, which reports a failure to the user. For a view the order
 * matters: its preparation hook runs first, because the page range is read from the print
 * information that the hook may change.
 */
#include "Print.h"

#include <algorithm>

#include "App.h"
#include "Files.h"

namespace platform {

// From and to both 0 mean that no range was chosen. A start below minPage is raised to it: from 0,
// to 5 with minPage 1 gives 1.
UINT PrintJob::FirstPage() const {
  if (fromPage == 0 && toPage == 0) return minPage;
  return std::max(fromPage, minPage);
}

// A toPage of 0 beside a set fromPage leaves the end open: from 3, to 0 with maxPage 10 gives 10.
// A start beyond maxPage stays as it is in FirstPage, so the range is then empty (first 12, last
// 10).
UINT PrintJob::LastPage() const {
  if (fromPage == 0 && toPage == 0) return maxPage;
  return std::min(toPage != 0 ? toPage : maxPage, maxPage);
}

namespace {

// The printer device context of a print dialog: pages are kept as they are drawn, measured as
// the printer will print them, and go to the print service when the document ends.
class DocumentPrinter : public DCSurface {
 public:
  DocumentPrinter(PageSetup page, UINT fromPage, UINT toPage)
      : m_page(page), m_from(fromPage), m_to(toPage), m_measure(GetPrintService().CreateTextMeasure(page)) {}

  void Line(CPoint a, CPoint b, const DCState& st) override {
    // The points and the drawing state are captured by value, because the operation runs at
    // EndDoc, when the caller's state has long moved on.
    Add([=](DCSurface& s) { s.Line(a, b, st); });
  }
  void Polyline(const CPoint* pts, int n, const DCState& st) override {
    // The caller's array need only last for this call, so the points are copied out of it.
    std::vector<CPoint> v(pts, pts + n);
    Add([v, st](DCSurface& s) { s.Polyline(v.data(), static_cast<int>(v.size()), st); });
  }
  void PolyPolyline(const CPoint* pts, const DWORD* counts, int count, const DCState& st) override {
    std::vector<DWORD> c(counts, counts + count);
    // The counts say how many points each line has, and their sum is how many to copy: counts 3
    // and 2 take 5 points.
    size_t total = 0;
    for (DWORD k : c) total += k;
    std::vector<CPoint> v(pts, pts + total);
    Add([v, c, st](DCSurface& s) { s.PolyPolyline(v.data(), c.data(), static_cast<int>(c.size()), st); });
  }
  void Polygon(const CPoint* pts, int n, const DCState& st) override {
    std::vector<CPoint> v(pts, pts + n);
    Add([v, st](DCSurface& s) { s.Polygon(v.data(), static_cast<int>(v.size()), st); });
  }
  void Rectangle(const CRect& r, const DCState& st) override {
    Add([=](DCSurface& s) { s.Rectangle(r, st); });
  }
  void Ellipse(const CRect& r, const DCState& st) override {
    Add([=](DCSurface& s) { s.Ellipse(r, st); });
  }
  void Arc(const CRect& r, CPoint a, CPoint b, const DCState& st) override {
    Add([=](DCSurface& s) { s.Arc(r, a, b, st); });
  }
  void Pie(const CRect& r, CPoint a, CPoint b, const DCState& st) override {
    Add([=](DCSurface& s) { s.Pie(r, a, b, st); });
  }
  void FillRect(const CRect& r, const CBrush& b, const DCState& st) override {
    Add([=](DCSurface& s) { s.FillRect(r, b, st); });
  }
  void Text(CPoint p, const CString& text, const DCState& st) override {
    Add([=](DCSurface& s) { s.Text(p, text, st); });
  }
  void SetPixel(CPoint p, COLORREF c, const DCState& st) override {
    Add([=](DCSurface& s) { s.SetPixel(p, c, st); });
  }
  void Image(const CRect& dest, const PixelImage& img, const DCState& st) override {
    // The pixels are copied once and shared, so copying the recorded operation does not copy the
    // image again.
    auto copy = std::make_shared<PixelImage>(img);
    Add([=](DCSurface& s) { s.Image(dest, *copy, st); });
  }
  // Text is measured at once on a surface made for the same page, since the caller needs the
  // answer while it lays out.
  CSize TextExtent(const CString& text, const DCState& st) override { return m_measure->TextExtent(text, st); }
  CSize DeviceSize() const override { return m_page.dots; }
  int Dpi() const override { return m_page.dpi; }

  void BeginPage() override {
    m_pages.emplace_back();
    m_open = true;
  }
  void EndPage() override { m_open = false; }
  void BeginDoc(const CString& name) override {
    m_title = name;
    m_pages.clear();
    m_open = false;
  }
  bool EndDoc() override;
  void AbortDoc() override {
    m_pages.clear();
    m_open = false;
  }

 private:
  using Op = std::function<void(DCSurface&)>;
  // Drawing while no page is open starts a new page, so output before BeginPage or after EndPage
  // is not added to a finished page.
  void Add(Op op) {
    if (m_pages.empty() || !m_open) BeginPage();
    m_pages.back().push_back(std::move(op));
  }

  // Replays the recorded pages. It refers to the printer's list instead of copying it, so the list
  // must stay unchanged until printing is over.
  class Job : public PrintJob {
   public:
    explicit Job(const std::vector<std::vector<Op>>& pages) : m_pages(pages) {}
    void DrawPage(CDC& dc, UINT page) override {
      // Pages count from 1, so page 1 is m_pages[0]; page 0 has to be refused before the
      // subtraction wraps.
      if (page == 0 || page > m_pages.size() || !dc.Surface()) return;
      for (const Op& op : m_pages[page - 1]) op(*dc.Surface());
    }

   private:
    const std::vector<std::vector<Op>>& m_pages;
  };

  PageSetup m_page;
  UINT m_from, m_to;
  std::unique_ptr<DCSurface> m_measure;
  CString m_title;
  std::vector<std::vector<Op>> m_pages;
  bool m_open = false;
};

bool DocumentPrinter::EndDoc() {
  // A document without pages counts as success and does not reach the print service.
  if (m_pages.empty()) return true;
  Job job(m_pages);
  job.title = m_title;
  job.minPage = 1;
  job.maxPage = static_cast<UINT>(m_pages.size());
  job.fromPage = m_from;
  job.toPage = m_to;
  // The recorded coordinates are in dots of this page, so its resolution and size go along with
  // the job.
  job.layoutDpi = m_page.dpi;
  job.layoutSize = m_page.dots;
  PrintOutcome outcome = PrintNow(job);
  // Cleared only after PrintNow, because the job reads this list.
  m_pages.clear();
  m_open = false;
  return outcome == PrintOutcome::Printed;
}

}  // namespace

PrintOutcome PrintNow(PrintJob& job) {
  // Reset so that a job printed a second time does not report the error of the first run.
  job.writeError = 0;
  PrintOutcome outcome = GetPrintService().Print(job);
  if (outcome == PrintOutcome::Failed)
    AfxMessageBox(WithWriteFailure("The document could not be printed.", job.writeError), MB_OK | MB_ICONERROR);
  return outcome;
}

void RunPrintSetup(CWnd* parent) { GetPrintService().SetUpPage(parent); }

bool IsPrintPreviewOpen() { return GetPrintService().PreviewOpen(); }

void ClosePrintPreview() { GetPrintService().ClosePreview(); }

}  // namespace platform

// ---------------------------------------------------------------------------------------------
// Print dialog

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD flags, CWnd* parent)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_pParentWnd(parent) {
  m_pd.Flags = flags;
}

CPrintDialog::~CPrintDialog() { m_pd.hDC = nullptr; }

// Cancelling leaves m_pd as it was. Otherwise the choice is written back to it before the printer
// DC is made, since CreatePrinterDC reads the range from there.
INT_PTR CPrintDialog::DoModal() {
  platform::PrintChoice choice;
  choice.minPage = m_pd.nMinPage;
  choice.maxPage = m_pd.nMaxPage;
  choice.flags = m_pd.Flags;
  choice.copies = m_pd.nCopies;
  choice.parent = m_pParentWnd;
  if (!platform::GetPrintService().ChoosePrinter(choice)) return IDCANCEL;
  if (choice.fromPage != 0 || choice.toPage != 0) {
    m_pd.Flags = (m_pd.Flags & ~(PD_SELECTION | PD_NOPAGENUMS)) | PD_PAGENUMS;
    m_pd.nFromPage = static_cast<WORD>(choice.fromPage);
    // Here a missing end means a single page: from 4, to 0 becomes 4 to 4.
    m_pd.nToPage = static_cast<WORD>(choice.toPage != 0 ? choice.toPage : choice.fromPage);
  } else {
    m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
  }
  m_pd.nCopies = static_cast<WORD>(choice.copies > 0 ? choice.copies : 1);
  if (!m_bPrintSetupOnly) CreatePrinterDC();
  return IDOK;
}

// The printer is made on the first call and returned again by later ones. It stays owned by the
// dialog, so the handle is valid only as long as the dialog lives.
HDC CPrintDialog::CreatePrinterDC() {
  if (!m_printer) {
    UINT from = PrintRange() ? m_pd.nFromPage : 0, to = PrintRange() ? m_pd.nToPage : 0;
    m_printer = std::make_unique<platform::DocumentPrinter>(platform::GetPrintService().DefaultPage(), from, to);
  }
  m_pd.hDC = m_printer.get();
  return m_pd.hDC;
}

// ---------------------------------------------------------------------------------------------
// Print information

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {
  SetMinPage(1);
  SetMaxPage(0xFFFF);
  m_pPD->m_pd.nFromPage = 1;
  m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

// ---------------------------------------------------------------------------------------------
// View

// The view's print cycle as a job: the page numbers the backend asks for go to OnPrint.
class ViewPrintJob : public platform::PrintJob {
 public:
  ViewPrintJob(CView* view, std::shared_ptr<CPrintInfo> info) : m_view(view), m_info(std::move(info)) {}

  void Begin(CDC& dc) override {
    if (m_view) m_view->OnBeginPrinting(&dc, m_info.get());
  }
  // A view that does not know its page count can leave the maximum high and end the document by
  // clearing m_bContinuePrinting.
  bool HasPage(UINT page) const override {
    return m_view && m_info->m_bContinuePrinting && PrintJob::HasPage(page);
  }
  void DrawPage(CDC& dc, UINT page) override {
    if (!m_view) return;
    // The page number is set before the hooks that may read it. OnPrepareDC may change the
    // mapping, so the page area is converted to logical units only after it.
    m_info->m_nCurPage = page;
    m_view->OnPrepareDC(&dc, m_info.get());
    CRect area(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&area);
    m_info->m_rectDraw = area;
    m_view->OnPrint(&dc, m_info.get());
  }
  void End(CDC& dc) override {
    if (m_view) m_view->OnEndPrinting(&dc, m_info.get());
  }
  void RightButtonUp(CPoint screen) override {
    if (!m_view) return;
    CPoint client = screen;
    m_view->ScreenToClient(&client);
    m_view->OnRButtonUp(0, client);
  }

  void Detach() { m_view = nullptr; }
  CView* View() const { return m_view; }
  CPrintInfo* Info() const { return m_info.get(); }

 private:
  CView* m_view;
  std::shared_ptr<CPrintInfo> m_info;
};

namespace {

void SetRange(ViewPrintJob& job, CPrintInfo& info) {
  job.minPage = info.GetMinPage();
  // std::clamp below needs a minimum that is not above the maximum. With pages 1 to 5, a range 3
  // to 9 becomes 3 to 5, and 4 to 2 becomes 4 to 4.
  job.maxPage = std::max(info.GetMaxPage(), info.GetMinPage());
  if (info.m_pPD->PrintRange()) {
    job.fromPage = std::clamp<UINT>(info.GetFromPage(), job.minPage, job.maxPage);
    job.toPage = std::clamp<UINT>(std::max(info.GetToPage(), info.GetFromPage()), job.minPage, job.maxPage);
  } else {
    job.fromPage = job.toPage = 0;
  }
}

CString JobTitle(const CView& view) {
  if (!view.m_caption.IsEmpty()) return view.m_caption;
  return AfxGetApp() ? AfxGetApp()->m_pszAppName : CString("Omvik+");
}

}  // namespace

CView::~CView() {
  if (m_preview) {
    // The preview outlives nothing it prints: stop it without calling back into a dying view.
    m_preview->Detach();
    // If closing runs the preview's end callback, it finds no view after Detach and returns.
    if (platform::IsPrintPreviewOpen()) platform::ClosePrintPreview();
    m_preview.reset();
  }
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  if (!info) return FALSE;
  if (info->GetMaxPage() < info->GetMinPage()) info->SetMaxPage(info->GetMinPage());
  // Preview and direct printing skip the printer dialog and keep the range already in the
  // information.
  if (info->m_bPreview || info->m_bDirect) return TRUE;
  platform::PrintChoice choice;
  choice.minPage = info->GetMinPage();
  choice.maxPage = info->GetMaxPage();
  choice.flags = info->m_pPD->m_pd.Flags;
  choice.parent = this;
  if (!platform::GetPrintService().ChoosePrinter(choice)) return FALSE;
  PRINTDLG& pd = info->m_pPD->m_pd;
  if (choice.fromPage != 0 || choice.toPage != 0) {
    pd.Flags = (pd.Flags & ~(PD_SELECTION | PD_NOPAGENUMS)) | PD_PAGENUMS;
    pd.nFromPage = static_cast<WORD>(choice.fromPage);
    pd.nToPage = static_cast<WORD>(choice.toPage != 0 ? choice.toPage : choice.fromPage);
  } else {
    pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
  }
  pd.nCopies = static_cast<WORD>(choice.copies > 0 ? choice.copies : 1);
  return TRUE;
}

void CView::RunPrint(BOOL direct) {
  auto info = std::make_shared<CPrintInfo>();
  info->m_bDirect = direct;
  if (!OnPreparePrinting(info.get())) return;
  ViewPrintJob job(this, info);
  job.title = JobTitle(*this);
  job.prompt = !direct;
  if (direct) job.outputFile = DirectPrintFile();
  SetRange(job, *info);
  platform::PrintNow(job);
}

void CView::OnFilePrint() { RunPrint(FALSE); }

void CView::OnFilePrintDirect() { RunPrint(TRUE); }

void CView::OnFilePrintPreview() {
  if (!DoPrintPreview()) AfxMessageBox("Command failed.", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CView::DoPrintPreview() {
  if (m_preview && platform::IsPrintPreviewOpen()) platform::ClosePrintPreview();
  auto info = std::make_shared<CPrintInfo>();
  info->m_bPreview = TRUE;
  if (!OnPreparePrinting(info.get())) return FALSE;
  auto job = std::make_shared<ViewPrintJob>(this, info);
  job->title = JobTitle(*this);
  SetRange(*job, *info);
  // The preview covers the whole document: with both at 0, FirstPage and LastPage fall back to the
  // minimum and maximum.
  job->fromPage = job->toPage = 0;
  // The preview's own device context for the hooks that are not about one page.
  auto deviceDC = [] {
    platform::PageSetup page = platform::GetPrintService().DefaultPage();
    std::shared_ptr<DCSurface> measure = platform::GetPrintService().CreateTextMeasure(page);
    // The CDC holds a bare pointer to the measuring surface, so the deleter keeps a share of the
    // surface until the CDC is gone.
    auto dc = std::shared_ptr<CDC>(new CDC(measure.get(), false), [measure](CDC* p) { delete p; });
    dc->m_bPrinting = true;
    return dc;
  };
  OnBeginPrinting(deviceDC().get(), info.get());
  // The callback holds the job weakly, so it does not keep the job alive by itself. While it runs,
  // the locked pointer keeps the job and its information valid, even after m_preview is reset.
  std::weak_ptr<ViewPrintJob> weak = job;
  bool started = platform::GetPrintService().StartPreview(job, [weak, deviceDC] {
    auto j = weak.lock();
    if (!j || !j->View()) return;
    CView* view = j->View();
    auto dc = deviceDC();
    view->OnEndPrinting(dc.get(), j->Info());
    view->OnEndPrintPreview(dc.get(), j->Info(), CPoint(), nullptr);
    // A newer preview may have taken this place already; it is left alone.
    if (view->m_preview == j) view->m_preview.reset();
  });
  if (!started) {
    // OnBeginPrinting has already run, so its counterpart is called to let the view release what
    // it set up there.
    OnEndPrinting(deviceDC().get(), info.get());
    return FALSE;
  }
  m_preview = job;
  return TRUE;
}

// The service's answer is not tied to a view; m_preview tells whether this view started a preview.
BOOL CView::IsPreviewOpen() const { return m_preview && platform::IsPrintPreviewOpen() ? TRUE : FALSE; }
