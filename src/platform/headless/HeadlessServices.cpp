// The headless defaults of the common dialogs and of printing, in force until a backend installs
// its own services: answers come from the test's script queue and every request is recorded.
#include <cmath>
#include <cstdlib>
#include <string>

#include "CommonDialogs.h"
#include "Print.h"
#include "headless/Headless.h"

namespace platform {

namespace {

CString Hex(COLORREF c) { return CString::Formatted("%06X", static_cast<unsigned>(c & 0xFFFFFF)); }

// Headless: the answers come from the test's queue, and every request is recorded.
class HeadlessCommonDialogs : public CommonDialogService {
 public:
  int FileDialog(const FileDialogRequest& request, CString& path) override {
    headless::Record r;
    r.kind = headless::Record::FILE_DIALOG;
    r.who = "CFileDialog";
    r.caption = request.title.IsEmpty() ? CString(request.open ? "Open" : "Save As") : request.title;
    r.type = request.flags;
    r.details["mode"] = request.open ? "open" : "save";
    r.details["defExt"] = request.defExt;
    r.details["fileName"] = request.fileName;
    r.details["initialDir"] = request.initialDir;
    CString filter;
    for (const auto& f : request.filters) filter += f.first + "|" + f.second + "|";
    r.details["filter"] = filter;
    headless::CommonAnswer a = headless::TakeCommonDialogAnswer(std::move(r));
    if (a.result != IDOK || a.path.IsEmpty()) return IDCANCEL;
    path = ApplyDefaultExtension(a.path, request.defExt, request.defExtRequired);
    headless::Records().back().details["path"] = path;
    return IDOK;
  }

  int ColorDialog(ColorDialogRequest& request, COLORREF& colour) override {
    headless::Record r;
    r.kind = headless::Record::COLOR_DIALOG;
    r.who = "CColorDialog";
    r.type = request.flags;
    if (request.flags & CC_RGBINIT) r.details["initial"] = Hex(request.initial);
    headless::CommonAnswer a = headless::TakeCommonDialogAnswer(std::move(r));
    if (a.result != IDOK) return IDCANCEL;
    colour = a.colour & 0xFFFFFF;
    headless::Records().back().details["color"] = Hex(colour);
    return IDOK;
  }
};

HeadlessCommonDialogs& HeadlessDialogs() {
  static HeadlessCommonDialogs s;
  return s;
}

CommonDialogService*& InstalledDialogs() {
  static CommonDialogService* s = nullptr;
  return s;
}

// Advance widths of the printable ASCII characters, in thousandths of the font height, of the
// common serif and sans-serif printer fonts; any other character takes the width of a capital.
constexpr short kSerifWidths[95] = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278,   // space ... /
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,   // 0 ... ?
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722,   // @ ... O
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500,   // P ... _
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,   // ` ... o
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541};       // p ... ~
constexpr short kSansWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   // space ... /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // 0 ... ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ ... O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P ... _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // ` ... o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // p ... ~

// A printed page. While the tests ask for it (headless::MeasurePrintProportionally), it measures
// its text as the printer's font of that kind would, bold a tenth wider, rather than at the
// recording's fixed half-height per character, and a line as tall as the font's ascent and
// descent together, a little more than its height.
class PrinterPage : public RecordingSurface {
 public:
  explicit PrinterPage(const PageSetup& page)
      : RecordingSurface(page.dots, page.dpi), m_proportional(headless::PrintMeasuredProportionally()) {}
  CSize TextExtent(const CString& text, const DCState& st) override {
    if (!m_proportional || st.font.lfWidth != 0) return RecordingSurface::TextExtent(text, st);
    const int h = st.font.lfHeight != 0 ? std::abs(st.font.lfHeight) : 12;
    const std::wstring face(st.font.lfFaceName.GetString());
    const short* widths = face.find(L"Times") != std::wstring::npos ? kSerifWidths : kSansWidths;
    double thousandths = 0;
    for (const wchar_t c : std::wstring(text.GetString())) thousandths += c >= 32 && c < 127 ? widths[c - 32] : 722;
    if (st.font.lfWeight > FW_NORMAL) thousandths *= 1.1;
    return CSize(static_cast<int>(std::ceil(thousandths * h / 1000.0)), static_cast<int>(std::ceil(h * 1.11)));
  }

 private:
  bool m_proportional;
};

// Letter paper at a printer's resolution: the page of the headless printer and of documents
// drawn ahead of printing.
constexpr int kPrinterDpi = 600;
PageSetup LetterPage() { return PageSetup{CSize(85 * kPrinterDpi / 10, 11 * kPrinterDpi), kPrinterDpi}; }

CString Num(UINT n) { return CString::Formatted("%u", n); }

// Headless: the print dialog's answer comes from the test's queue; every page printed or shown
// in a preview is drawn into its own recording surface and kept in a PRINT_JOB record.
class HeadlessPrint : public PrintService {
 public:
  bool ChoosePrinter(PrintChoice& choice) override {
    headless::Record r;
    r.kind = headless::Record::PRINT_DIALOG;
    r.who = "CPrintDialog";
    r.type = choice.flags;
    r.details["minPage"] = Num(choice.minPage);
    r.details["maxPage"] = Num(choice.maxPage);
    headless::CommonAnswer a = headless::TakeCommonDialogAnswer(std::move(r));
    if (a.result != IDOK) return false;
    choice.fromPage = a.fromPage;
    choice.toPage = a.toPage;
    return true;
  }

  PageSetup DefaultPage() override { return LetterPage(); }

  std::unique_ptr<DCSurface> CreateTextMeasure(const PageSetup& page) override {
    return std::make_unique<PrinterPage>(page);
  }

  PrintOutcome Print(PrintJob& job) override {
    Render(job, false);
    return PrintOutcome::Printed;
  }

  bool SetUpPage(CWnd*) override {
    headless::Record r;
    r.kind = headless::Record::PRINT_DIALOG;
    r.who = "CPageSetupDialog";
    return headless::TakeCommonDialogAnswer(std::move(r)).result == IDOK;
  }

  bool StartPreview(std::shared_ptr<PrintJob> job, std::function<void()> onClose) override {
    ClosePreview();
    // The preview shows every page of the document.
    job->fromPage = job->toPage = 0;
    Render(*job, true);
    m_preview = std::move(job);
    m_onClose = std::move(onClose);
    return true;
  }

  bool PreviewOpen() const override { return m_preview != nullptr; }

  void ClosePreview() override {
    if (!m_preview) return;
    auto done = std::move(m_onClose);
    m_preview.reset();
    m_onClose = nullptr;
    if (done) done();
  }

 private:
  static void Render(PrintJob& job, bool preview) {
    const PageSetup page = job.layoutDpi > 0 ? PageSetup{job.layoutSize, job.layoutDpi} : LetterPage();
    headless::Record r;
    r.kind = headless::Record::PRINT_JOB;
    r.who = job.title;
    r.type = preview ? 1 : 0;
    if (!job.prompt && !job.outputFile.IsEmpty()) r.details["file"] = job.outputFile;
    {
      PrinterPage measure(page);
      CDC dc(&measure, false);
      dc.m_bPrinting = true;
      if (!preview) job.Begin(dc);
    }
    for (UINT p = job.FirstPage(); p != 0 && p <= job.LastPage(); ++p) {
      if (!job.HasPage(p)) break;
      PrinterPage surface(page);
      CDC dc(&surface, false);
      dc.m_bPrinting = true;
      dc.StartPage();
      job.DrawPage(dc, p);
      dc.EndPage();
      r.pages.push_back(std::move(surface));
    }
    if (!preview) {
      PrinterPage measure(page);
      CDC dc(&measure, false);
      dc.m_bPrinting = true;
      job.End(dc);
    }
    r.answer = static_cast<int>(r.pages.size());
    headless::Records().push_back(std::move(r));
  }

  std::shared_ptr<PrintJob> m_preview;
  std::function<void()> m_onClose;
};

HeadlessPrint& HeadlessPrinter() {
  static HeadlessPrint s;
  return s;
}

PrintService*& InstalledPrinter() {
  static PrintService* s = nullptr;
  return s;
}

}  // namespace

void SetCommonDialogService(CommonDialogService* service) { InstalledDialogs() = service; }

CommonDialogService& GetCommonDialogService() { return InstalledDialogs() ? *InstalledDialogs() : HeadlessDialogs(); }

void SetPrintService(PrintService* service) { InstalledPrinter() = service; }

PrintService& GetPrintService() { return InstalledPrinter() ? *InstalledPrinter() : HeadlessPrinter(); }

}  // namespace platform
