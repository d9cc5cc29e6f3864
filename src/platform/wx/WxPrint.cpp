#include "wx/WxPrint.h"

#include <dlfcn.h>
#include <wx/cmndata.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/graphics.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/wx.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Bmp.h"
#include "CommonDialogs.h"
#include "Files.h"
#include "Frame.h"
#include "WxBackend.h"
#include "wx/WxSurface.h"

namespace platform {

CommonDialogService* WxCommonDialogs();  // WxCommonDialogs.cpp

namespace {

// ---------------------------------------------------------------------------------------------
// The few cairo functions the PDF output needs, taken from the cairo library wx already loaded
// (its development headers are not part of the build).

struct cairo_t;          // opaque
struct cairo_surface_t;  // opaque

using CairoWrite = int (*)(void*, const unsigned char*, unsigned int);
constexpr int kCairoWriteError = 11;  // CAIRO_STATUS_WRITE_ERROR

struct Cairo {
  cairo_surface_t* (*pdfSurfaceCreate)(CairoWrite, void*, double, double) = nullptr;
  cairo_t* (*create)(cairo_surface_t*) = nullptr;
  void (*destroy)(cairo_t*) = nullptr;
  void (*scale)(cairo_t*, double, double) = nullptr;
  void (*translate)(cairo_t*, double, double) = nullptr;
  void (*save)(cairo_t*) = nullptr;
  void (*restore)(cairo_t*) = nullptr;
  void (*showPage)(cairo_t*) = nullptr;
  int (*status)(cairo_t*) = nullptr;
  void (*surfaceFinish)(cairo_surface_t*) = nullptr;
  void (*surfaceDestroy)(cairo_surface_t*) = nullptr;
  int (*surfaceStatus)(cairo_surface_t*) = nullptr;
  bool ok = false;
};

template <class F>
void Load(F& fn, const char* name) {
  fn = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

const Cairo& CairoApi() {
  static Cairo c = [] {
    Cairo k;
    Load(k.pdfSurfaceCreate, "cairo_pdf_surface_create_for_stream");
    Load(k.create, "cairo_create");
    Load(k.destroy, "cairo_destroy");
    Load(k.scale, "cairo_scale");
    Load(k.translate, "cairo_translate");
    Load(k.save, "cairo_save");
    Load(k.restore, "cairo_restore");
    Load(k.showPage, "cairo_show_page");
    Load(k.status, "cairo_status");
    Load(k.surfaceFinish, "cairo_surface_finish");
    Load(k.surfaceDestroy, "cairo_surface_destroy");
    Load(k.surfaceStatus, "cairo_surface_status");
    k.ok = k.pdfSurfaceCreate && k.create && k.destroy && k.scale && k.translate && k.save && k.restore && k.showPage &&
           k.status && k.surfaceFinish && k.surfaceDestroy && k.surfaceStatus;
    return k;
  }();
  return c;
}

// ---------------------------------------------------------------------------------------------
// Surfaces

constexpr int kPrinterDpi = 600;
constexpr double kLetterWidthPt = 612.0, kLetterHeightPt = 792.0;
// The printable area lies this far inside every edge of the paper; its corner is the origin.
constexpr double kMarginInch = 0.25;

// The paper of the print data in points, turned by its orientation; Letter when none was chosen.
wxRealPoint PaperPoints(const wxPrintData& data) {
  wxSize tenthsMm;
  if (data.GetPaperId() != wxPAPER_NONE && wxThePrintPaperDatabase) tenthsMm = wxThePrintPaperDatabase->GetSize(data.GetPaperId());
  if ((tenthsMm.x <= 0 || tenthsMm.y <= 0) && data.GetPaperSize().x > 0 && data.GetPaperSize().y > 0)
    tenthsMm = data.GetPaperSize() * 10;
  wxRealPoint pt(kLetterWidthPt, kLetterHeightPt);
  if (tenthsMm.x > 0 && tenthsMm.y > 0) pt = wxRealPoint(tenthsMm.x * 72.0 / 254.0, tenthsMm.y * 72.0 / 254.0);
  if (data.GetOrientation() == wxLANDSCAPE) std::swap(pt.x, pt.y);
  return pt;
}

// The printable area of a paper of `widthDots` by `heightDots` at `dpi`.
CSize PrintableDots(double widthDots, double heightDots, int dpi) {
  const double margin = 2.0 * kMarginInch * dpi;
  return CSize(static_cast<int>(widthDots - margin + 0.5), static_cast<int>(heightDots - margin + 0.5));
}

PageSetup PageOf(const wxPrintData& data) {
  const wxRealPoint pt = PaperPoints(data);
  return PageSetup{PrintableDots(pt.x * kPrinterDpi / 72.0, pt.y * kPrinterDpi / 72.0, kPrinterDpi), kPrinterDpi};
}

// A page of a printer, preview or PDF: device units are the page's dots, whatever the wxDC's
// own scale.
class PageSurface : public WxSurface {
 public:
  PageSurface(wxDC* dc, const PageSetup& page) : WxSurface(dc, false, page.dpi), m_size(page.dots) {
    SetFontPpi(dc->GetPPI().y);
  }
  CSize DeviceSize() const override { return m_size; }

 private:
  CSize m_size;
};

// A wxImage with a cairo graphics context drawing into it (no display needed).
struct Canvas {
  explicit Canvas(wxImage img) : image(std::move(img)) {
    gdc = std::make_unique<wxGCDC>(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromImage(image));
  }
  wxImage image;
  std::unique_ptr<wxGCDC> gdc;
};

wxImage ImageOf(const PixelImage& px) {
  if (px.width <= 0 || px.height <= 0) return wxImage(1, 1);
  wxImage img(px.width, px.height, false);
  unsigned char* d = img.GetData();
  const size_t n = static_cast<size_t>(px.width) * static_cast<size_t>(px.height);
  for (size_t i = 0; i < n; ++i) {
    d[i * 3] = px.bgr[i * 3 + 2];
    d[i * 3 + 1] = px.bgr[i * 3 + 1];
    d[i * 3 + 2] = px.bgr[i * 3];
  }
  return img;
}

// Off-screen drawing into a PixelImage; the pixels are copied back when the surface goes.
class ImageSurface : private Canvas, public WxSurface {
 public:
  explicit ImageSurface(PixelImage& target)
      : Canvas(ImageOf(target)), WxSurface(gdc.get(), false, 96), m_target(target) {
    SetFontPpi(gdc->GetPPI().y);
  }
  ~ImageSurface() override {
    gdc.reset();  // flushes the drawing into the image
    if (m_target.width != image.GetWidth() || m_target.height != image.GetHeight()) return;
    const unsigned char* d = image.GetData();
    const size_t n = static_cast<size_t>(m_target.width) * static_cast<size_t>(m_target.height);
    for (size_t i = 0; i < n; ++i) {
      m_target.bgr[i * 3] = d[i * 3 + 2];
      m_target.bgr[i * 3 + 1] = d[i * 3 + 1];
      m_target.bgr[i * 3 + 2] = d[i * 3];
    }
  }
  CSize DeviceSize() const override { return CSize(m_target.width, m_target.height); }

 private:
  PixelImage& m_target;
};

// Measures text as a page of the given setup will print it.
class MeasureSurface : private Canvas, public PageSurface {
 public:
  explicit MeasureSurface(const PageSetup& page) : Canvas(wxImage(8, 8)), PageSurface(gdc.get(), page) {}
};

// A CDC for one page on a graphics context.
struct GcPage {
  GcPage(wxGraphicsContext* gc, const PageSetup& page)
      : gdc(std::make_unique<wxGCDC>(gc)), surface(std::make_unique<PageSurface>(gdc.get(), page)) {
    dc.Attach(surface.get(), false);
    dc.m_bPrinting = true;
  }
  std::unique_ptr<wxGCDC> gdc;
  std::unique_ptr<PageSurface> surface;
  CDC dc;
};

// ---------------------------------------------------------------------------------------------
// Toolkit printing and preview

class JobPrintout : public wxPrintout {
 public:
  JobPrintout(std::shared_ptr<PrintJob> job, bool preview)
      : wxPrintout(wxString::FromUTF8(job->title.Utf8())), m_job(std::move(job)), m_preview(preview) {}

  bool HasPage(int page) override { return page > 0 && m_job->HasPage(static_cast<UINT>(page)); }

  void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
    *minPage = static_cast<int>(m_job->minPage);
    *maxPage = static_cast<int>(m_job->maxPage);
    *fromPage = static_cast<int>(m_job->FirstPage());
    *toPage = static_cast<int>(m_job->LastPage());
  }

  void OnBeginPrinting() override {
    wxPrintout::OnBeginPrinting();
    // The preview's begin and end belong to the preview as a whole, not to each page it draws.
    if (!m_preview) WithPage([this](CDC& dc) { m_job->Begin(dc); });
  }

  void OnEndPrinting() override {
    if (!m_preview) WithPage([this](CDC& dc) { m_job->End(dc); });
    wxPrintout::OnEndPrinting();
  }

  bool OnPrintPage(int page) override {
    return WithPage([this, page](CDC& dc) { m_job->DrawPage(dc, static_cast<UINT>(page)); });
  }

 private:
  bool WithPage(const std::function<void(CDC&)>& draw) {
    wxDC* d = GetDC();
    if (!d) return false;
    std::unique_ptr<wxGCDC> gdc;
    if (auto* p = dynamic_cast<wxPrinterDC*>(d)) gdc = std::make_unique<wxGCDC>(*p);
    else if (auto* m = dynamic_cast<wxMemoryDC*>(d)) gdc = std::make_unique<wxGCDC>(*m);
    wxDC* target = gdc ? static_cast<wxDC*>(gdc.get()) : d;
    int pw = 0, ph = 0, ppx = 0, ppy = 0, dw = 0, dh = 0;
    GetPageSizePixels(&pw, &ph);
    GetPPIPrinter(&ppx, &ppy);
    d->GetSize(&dw, &dh);
    if (pw <= 0 || ph <= 0) {
      pw = dw;
      ph = dh;
    }
    const int dpi = ppy > 0 ? ppy : kPrinterDpi;
    // The preview draws a page smaller than the printer's: scale printer dots to its pixels.
    const double deviceScale = (pw > 0 && dw > 0) ? static_cast<double>(dw) / pw : 1.0;
    double scale = deviceScale;
    PageSetup page{PrintableDots(pw, ph, dpi), dpi};
    if (m_job->layoutDpi > 0) {
      scale *= static_cast<double>(dpi) / m_job->layoutDpi;
      page = PageSetup{PrintableDots(static_cast<double>(pw) * m_job->layoutDpi / dpi,
                                     static_cast<double>(ph) * m_job->layoutDpi / dpi, m_job->layoutDpi),
                       m_job->layoutDpi};
    }
    // The toolkit's origin is the paper's corner; ours is the printable area's.
    const int margin = static_cast<int>(kMarginInch * dpi * deviceScale + 0.5);
    target->SetDeviceOrigin(margin, margin);
    target->SetUserScale(scale, scale);
    PageSurface surface(target, page);
    CDC dc(&surface, false);
    dc.m_bPrinting = true;
    draw(dc);
    return true;
  }

  std::shared_ptr<PrintJob> m_job;
  bool m_preview;
};

class WxPrintService;
WxPrintService* g_service = nullptr;

class PreviewFrame : public wxPreviewFrame {
 public:
  PreviewFrame(wxPrintPreview* preview, wxWindow* parent, const wxString& title, std::function<void()> onClose)
      : wxPreviewFrame(preview, parent, title, wxDefaultPosition, wxSize(900, 1000)), m_onClose(std::move(onClose)) {
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
      Finish();
      e.Skip();  // the preview frame's own handler destroys it
    });
  }
  // Destroyed without a close (its parent went first): the end is reported all the same, here
  // while the members still live (the toolkit's destroy event comes after they are gone).
  ~PreviewFrame() override { Finish(); }

 private:
  void Finish();
  std::function<void()> m_onClose;
};

class WxPrintService : public PrintService {
 public:
  // Letter until Print Setup chooses another paper: the preview, the print dialog and the PDF
  // path then agree with the pages laid out ahead of printing.
  WxPrintService() { m_printData.SetPaperId(wxPAPER_LETTER); }

  bool ChoosePrinter(PrintChoice&) override {
    // The toolkit's print dialog is part of printing: Print shows it.
    return true;
  }

  PageSetup DefaultPage() override { return PageOf(m_printData); }

  bool SetUpPage(CWnd*) override {
    wxPageSetupDialogData data(m_printData);
    wxPageSetupDialog dialog(Parent(), &data);
    if (dialog.ShowModal() != wxID_OK) return false;
    m_printData = dialog.GetPageSetupDialogData().GetPrintData();
    return true;
  }

  const wxPrintData& PrintData() const { return m_printData; }

  std::unique_ptr<DCSurface> CreateTextMeasure(const PageSetup& page) override {
    return std::make_unique<MeasureSurface>(page);
  }

  PrintOutcome Print(PrintJob& job) override {
    if (!m_pdfPath.IsEmpty()) return PrintJobToPdf(job, m_pdfPath) ? PrintOutcome::Printed : PrintOutcome::Failed;
    if (!job.prompt && !job.outputFile.IsEmpty())
      return PrintJobToPdf(job, job.outputFile) ? PrintOutcome::Printed : PrintOutcome::Failed;
    std::shared_ptr<PrintJob> ref(&job, [](PrintJob*) {});
    wxPrintDialogData data(m_printData);
    wxPrinter printer(&data);
    JobPrintout printout(ref, false);
    if (printer.Print(Parent(), &printout, job.prompt)) {
      m_printData = printer.GetPrintDialogData().GetPrintData();
      return PrintOutcome::Printed;
    }
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? PrintOutcome::Cancelled : PrintOutcome::Failed;
  }

  bool StartPreview(std::shared_ptr<PrintJob> job, std::function<void()> onClose) override {
    ClosePreview();
    wxPrintDialogData data(m_printData);
    auto* preview = new wxPrintPreview(new JobPrintout(job, true), new JobPrintout(job, false), &data);
    if (!preview->IsOk()) {
      delete preview;
      return false;
    }
    wxWindow* parent = Parent();
    auto* frame = new PreviewFrame(preview, parent, "Print Preview", std::move(onClose));
    frame->InitializeWithModality(wxPreviewFrame_NonModal);
    // The pages are the view's window: its right button goes to the view.
    m_canvas = preview->GetCanvas();
    m_canvas->Bind(wxEVT_RIGHT_UP, [job](wxMouseEvent& e) {
      const wxPoint p = wxGetMousePosition();
      job->RightButtonUp(CPoint(p.x, p.y));
      e.Skip();
    });
    // Over the main window when there is one large enough, else most of the screen.
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (main && main->IsShown() && main->GetSize().x >= 600 && main->GetSize().y >= 400) {
      frame->SetSize(main->GetScreenRect());
    } else {
      wxRect screen = wxGetClientDisplayRect();
      frame->SetSize(std::min(900, screen.width), std::min(screen.height * 9 / 10, 1000));
      frame->Centre();
    }
    frame->Show();
    m_frame = frame;
    return true;
  }

  bool PreviewOpen() const override { return m_frame != nullptr; }

  void ShowContextMenu(UINT menuId, CPoint screen, CWnd* owner) override {
    const MenuTemplate* menu = FindMenuTemplate(menuId);
    wxWindow* on = m_frame ? m_frame : Parent();
    if (!menu || menu->popups.empty() || !on || !owner) return;
    // Items by their place: the program's command ids lie outside the range wx menus take.
    wxMenu popup;
    std::vector<UINT> commands;
    for (const MenuItem& item : menu->popups.front().items) {
      if (item.kind == MenuItem::SEPARATOR) {
        popup.AppendSeparator();
      } else if (item.kind == MenuItem::COMMAND) {
        const int id = wxID_HIGHEST + 1 + static_cast<int>(commands.size());
        popup.Append(id, wxString::FromUTF8(item.text.Utf8()));
        popup.Enable(id, owner->HandlesCommand(item.id));
        commands.push_back(item.id);
      }
    }
    m_contextMenu = &popup;
    const int chosen = on->GetPopupMenuSelectionFromUser(popup, on->ScreenToClient(wxPoint(screen.x, screen.y)));
    m_contextMenu = nullptr;
    const int index = chosen - wxID_HIGHEST - 1;
    if (chosen != wxID_NONE && index >= 0 && index < static_cast<int>(commands.size()))
      owner->OnCommand(commands[static_cast<size_t>(index)], BN_CLICKED);
  }

  // The context menu open now, or nullptr; the preview's pages while it is open.
  wxMenu* m_contextMenu = nullptr;
  wxWindow* m_canvas = nullptr;

  void ClosePreview() override {
    if (m_frame) m_frame->Close(true);
  }

  void Closed(wxWindow* frame) {
    if (m_frame != frame) return;
    m_frame = nullptr;
    m_canvas = nullptr;
  }

  CString m_pdfPath;

 private:
  static wxWindow* Parent() { return ModalParent(); }

  wxPrintData m_printData;
  wxWindow* m_frame = nullptr;
};

void PreviewFrame::Finish() {
  if (g_service) g_service->Closed(this);
  auto done = std::move(m_onClose);
  m_onClose = nullptr;
  if (done) done();
}

}  // namespace

constexpr double kPdfMarginPt = kMarginInch * 72.0;

bool PrintJobToPdf(PrintJob& job, const CString& pdfPath) {
  const Cairo& c = CairoApi();
  if (!c.ok || pdfPath.IsEmpty()) return false;
  const wxRealPoint paper = g_service ? PaperPoints(g_service->PrintData()) : wxRealPoint(kLetterWidthPt, kLetterHeightPt);
  const PageSetup page = job.layoutDpi > 0 ? PageSetup{job.layoutSize, job.layoutDpi}
                                           : PageSetup{PrintableDots(paper.x * kPrinterDpi / 72.0,
                                                                     paper.y * kPrinterDpi / 72.0, kPrinterDpi),
                                                       kPrinterDpi};
  FileReplacement file(pdfPath);
  if (!file.IsOpen()) {
    job.writeError = file.Error();
    return false;
  }
  const CairoWrite write = [](void* to, const unsigned char* data, unsigned int length) {
    return static_cast<FileReplacement*>(to)->Write(std::string_view(reinterpret_cast<const char*>(data), length))
               ? 0
               : kCairoWriteError;
  };
  cairo_surface_t* surface = c.pdfSurfaceCreate(write, &file, paper.x, paper.y);
  if (!surface) return false;
  if (c.surfaceStatus(surface) != 0) {
    c.surfaceDestroy(surface);
    return false;
  }
  cairo_t* cr = c.create(surface);
  wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
  // Device units are the page's dots; the PDF's own units are points. The printable area, where
  // the device origin lies, begins a quarter inch from the paper's left and top edges.
  auto onPage = [&](const std::function<void(CDC&)>& draw) {
    c.save(cr);
    c.translate(cr, kPdfMarginPt, kPdfMarginPt);
    c.scale(cr, 72.0 / page.dpi, 72.0 / page.dpi);
    {
      GcPage p(renderer->CreateContextFromNativeContext(cr), page);
      draw(p.dc);
    }
    c.restore(cr);
  };
  onPage([&](CDC& dc) { job.Begin(dc); });
  for (UINT p = job.FirstPage(); p != 0 && p <= job.LastPage(); ++p) {
    if (!job.HasPage(p)) break;
    onPage([&](CDC& dc) { job.DrawPage(dc, p); });
    c.showPage(cr);
  }
  onPage([&](CDC& dc) { job.End(dc); });
  bool ok = c.status(cr) == 0;
  c.destroy(cr);
  c.surfaceFinish(surface);
  ok = ok && c.surfaceStatus(surface) == 0;
  c.surfaceDestroy(surface);
  if (ok && file.Commit()) return true;
  job.writeError = file.Error();
  return false;
}

CString OpenContextMenuItems() {
  CString out;
  wxMenu* menu = g_service ? g_service->m_contextMenu : nullptr;
  if (!menu) return out;
  for (const wxMenuItem* item : menu->GetMenuItems()) {
    if (item->IsSeparator()) continue;
    out += CString(item->GetItemLabel().utf8_string().c_str());
    out += item->IsEnabled() ? "\n" : " (disabled)\n";
  }
  return out;
}

CRect PrintPreviewCanvasScreenRect() {
  wxWindow* canvas = g_service ? g_service->m_canvas : nullptr;
  if (!canvas) return CRect();
  const wxRect r = canvas->GetScreenRect();
  return CRect(r.x, r.y, r.GetRight() + 1, r.GetBottom() + 1);
}

void SetPrintToFile(const CString& pdfPath) {
  if (g_service) g_service->m_pdfPath = pdfPath;
}

void InstallWxPrintServices() {
  // Never deleted: its print data must not be destroyed after the toolkit has ended.
  if (!g_service) g_service = new WxPrintService();
  SetPrintService(g_service);
  SetCommonDialogService(WxCommonDialogs());
  SetImageSurfaceFactory([](PixelImage& target) -> std::unique_ptr<DCSurface> {
    return std::make_unique<ImageSurface>(target);
  });
}

}  // namespace platform
