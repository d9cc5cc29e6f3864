// Printing, preview and off-screen capture through the wx backend under Xvfb: a two-page
// document drawn in twips becomes a two-page PDF whose one-inch square measures one inch.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Bmp.h"
#include "DC.h"
#include "Print.h"
#include "Wnd.h"
#include "WxBackend.h"
#include "wx/WxPrint.h"
#include "TestPaths.h"
#include "platform/HostileTargets.h"

namespace {

std::string Out(const std::string& name) { return BuildOutput("print_gui", name); }

std::string Shell(const std::string& cmd) { return CommandOutput(cmd); }

// The page count pdfinfo reports, or -1.
int PageCount(const std::string& info) {
  size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

class CTwoPageView : public CView {
 public:
  std::vector<std::string> calls;
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    info->SetMaxPage(2);
    return DoPreparePrinting(info);
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    calls.push_back("page " + std::to_string(info->m_nCurPage));
    dc->SetMapMode(MM_TWIPS);
    CFont font;
    font.CreateFont(-200, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Times New Roman");
    CFont* old = dc->SelectObject(&font);
    dc->MoveTo(500, -610);
    dc->LineTo(11200, -610);
    // One inch square, one inch from the top-left corner of the printable area.
    dc->FillSolidRect(CRect(1440, -1440, 2880, -2880), RGB(0, 0, 0));
    // A picture stretched upright into one inch, three inches from the left: red and green
    // above, blue and white below.
    PixelImage picture;
    picture.Resize(2, 2);
    picture.Set(0, 0, RGB(255, 0, 0));
    picture.Set(1, 0, RGB(0, 255, 0));
    picture.Set(0, 1, RGB(0, 0, 255));
    platform::StretchImage(*dc, picture, CPoint(4320, -1440), CSize(1440, 1440));
    dc->SetBkColor(RGB(255, 255, 255));
    dc->TextOut(600, -14650, CString::Formatted("Page %u of  %u", info->m_nCurPage, info->GetMaxPage()));
    dc->SelectObject(old);
  }
  void OnEndPrintPreview(CDC*, CPrintInfo*, CPoint, CPreviewView*) override { calls.push_back("end preview"); }
};

// Colour of a pixel of a binary PPM file.
COLORREF ColourAt(const std::string& ppm, int x, int y) {
  std::ifstream f(ppm, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, maxv = 0;
  f >> magic >> w >> h >> maxv;
  f.get();
  if (magic != "P6" || x < 0 || y < 0 || x >= w || y >= h) return 0xFFFFFFFF;
  f.seekg((static_cast<std::streamoff>(y) * w + x) * 3, std::ios::cur);
  int r = f.get(), g = f.get(), b = f.get();
  return RGB(r, g, b);
}

// Grey level of a pixel of a binary PGM file.
int GreyAt(const std::string& pgm, int x, int y) {
  std::ifstream f(pgm, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, maxv = 0;
  f >> magic >> w >> h >> maxv;
  f.get();
  if (magic != "P5" || x < 0 || y < 0 || x >= w || y >= h) return -1;
  f.seekg(static_cast<std::streamoff>(y) * w + x, std::ios::cur);
  return f.get();
}

// The view has no menu of its own: its print command is called, and the toolkit's print dialog it
// opens is driven as a user drives it, "Print to File" (which writes output.pdf into the current
// folder) chosen by the arrow key, then Print by its mnemonic.
TEST(PrintUnderWx, TwoPageTwipsDocumentPrintsToATwoPagePdf) {
  const std::string folder = Out("");
  ASSERT_EQ(chdir(folder.c_str()), 0);
  const std::string pdf = folder + "output.pdf";
  std::remove(pdf.c_str());
  bool dialogShown = false;
  std::thread person([&] {
    const std::string dialog = user::WaitForWindow("^Print$");
    dialogShown = !dialog.empty();
    if (!dialogShown) return;
    // The dialog looks for its printers first, late on a busy machine: until it takes Print,
    // the file printer is chosen again. It never stays open, so the print always returns.
    for (int attempt = 0; attempt < 4; ++attempt) {
      user::Pause(1500);
      user::Keys("Down");
      user::Pause(500);
      user::Keys("alt+p");
      if (user::WaitUntilGone("^Print$", 20000)) return;
    }
    user::Keys("Escape");
  });
  CTwoPageView view;
  view.OnFilePrint();
  person.join();
  ASSERT_TRUE(dialogShown);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"page 1", "page 2"}));

  const std::string info = Shell("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_EQ(PageCount(info), 2) << info;
  EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;

  // At 72 pixels per inch the square covers pixels 90 to 161 on both pages: the printable area
  // begins a quarter inch (18 pixels) in from the paper's edges.
  const std::string prefix = Out("page");
  Shell("pdftoppm -r 72 -gray '" + pdf + "' '" + prefix + "'");
  for (const char* page : {"-1.pgm", "-2.pgm"}) {
    const std::string pgm = prefix + page;
    EXPECT_LT(GreyAt(pgm, 92, 92), 64) << page;
    EXPECT_LT(GreyAt(pgm, 159, 159), 64) << page;
    EXPECT_GT(GreyAt(pgm, 87, 126), 192) << page;
    EXPECT_GT(GreyAt(pgm, 165, 126), 192) << page;
    EXPECT_GT(GreyAt(pgm, 126, 165), 192) << page;
  }
  // The picture stands upright over pixels 234 to 305, whatever its own size.
  Shell("pdftoppm -r 72 -f 1 -l 1 '" + pdf + "' '" + prefix + "c'");
  EXPECT_EQ(ColourAt(prefix + "c-1.ppm", 248, 103), RGB(255, 0, 0));
  EXPECT_EQ(ColourAt(prefix + "c-1.ppm", 292, 103), RGB(0, 255, 0));
  EXPECT_EQ(ColourAt(prefix + "c-1.ppm", 248, 148), RGB(0, 0, 255));
  EXPECT_EQ(ColourAt(prefix + "c-1.ppm", 292, 148), RGB(255, 255, 255));
  const std::string text = Shell("pdftotext '" + pdf + "' - 2>&1");
  EXPECT_NE(text.find("Page 1 of"), std::string::npos) << text;
  EXPECT_NE(text.find("Page 2 of"), std::string::npos) << text;
}

TEST(PrintUnderWx, APdfIsWrittenOnlyToItsTarget) {
  struct OneLine : platform::PrintJob {
    void DrawPage(CDC& dc, UINT) override {
      dc.MoveTo(0, 0);
      dc.LineTo(600, 600);
    }
  };
  hostile::CheckHostileTargets([](const std::string& path, bool expectWritten) {
    OneLine job;
    const bool written = platform::PrintJobToPdf(job, CString(path));
    // A refusal leaves its reason for the message that reports it.
    EXPECT_EQ(job.writeError != 0, !expectWritten);
    return written;
  });
}

TEST(PrintUnderWx, PrintDialogDocumentPrintsToPdfInDeviceUnits) {
  const std::string pdf = Out("disclaimer.pdf");
  std::remove(pdf.c_str());
  platform::SetPrintToFile(CString(pdf));
  {
    CPrintDialog pd(FALSE, PD_ALLPAGES | PD_RETURNDC);
    pd.m_pd.nFromPage = pd.m_pd.nToPage = pd.m_pd.nMinPage = pd.m_pd.nMaxPage = 1;
    ASSERT_EQ(pd.DoModal(), IDOK);
    CDC dc;
    dc.Attach(pd.GetPrinterDC());
    const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    ASSERT_GT(dpi, 0);
    dc.StartDoc(CString("Disclaimer"));
    dc.StartPage();
    // Half an inch square at one inch, in device units.
    dc.FillSolidRect(CRect(dpi, dpi, dpi + dpi / 2, dpi + dpi / 2), RGB(0, 0, 0));
    dc.TextOut(dpi, 3 * dpi, CString("D I S C L A I M E R"));
    dc.EndPage();
    EXPECT_GT(dc.EndDoc(), 0);
  }
  platform::SetPrintToFile(CString());
  EXPECT_EQ(PageCount(Shell("pdfinfo '" + pdf + "' 2>&1")), 1);
  const std::string prefix = Out("disclaimer");
  Shell("pdftoppm -r 72 -gray '" + pdf + "' '" + prefix + "'");
  EXPECT_LT(GreyAt(prefix + "-1.pgm", 100, 100), 64);
  EXPECT_GT(GreyAt(prefix + "-1.pgm", 130, 100), 192);
  std::string text = Shell("pdftotext '" + pdf + "' - 2>&1");
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());  // the extractor's own spacing
  EXPECT_NE(text.find("DISCLAIMER"), std::string::npos) << text;
}

// A dialog that hosts the event loop while the preview is open.
constexpr UINT IDD_PRINT_GUI_HOST = 9501;
const DialogTemplate kHost{IDD_PRINT_GUI_HOST, "IDD_PRINT_GUI_HOST", 120, 60, "Host", "MS Shell Dlg", 8,
                           DS_MODALFRAME, 0, 0, {{CtlKind::DefPushButton, IDOK, "OK", 35, 40, 50, 14}}};
const DialogTemplateRegistrar kHostReg(kHost);

class CHost : public CDialogEx {
 public:
  CHost() : CDialogEx(IDD_PRINT_GUI_HOST) { SetBackgroundColor(RGB(193, 224, 255)); }
  void OnPaint() override {
    CPaintDC dc(this);
    dc.FillSolidRect(CRect(10, 10, 40, 30), RGB(255, 0, 0));
  }
};

// The preview opened by the view's command (it has no menu of its own) beside a modeless window,
// as beside the Main Menu, and closed by the close box of its window.
TEST(PrintUnderWx, PreviewShowsPagesAndReportsItsEnd) {
  CTwoPageView view;
  auto* host = new CHost;
  ASSERT_TRUE(host->Create(IDD_PRINT_GUI_HOST));
  host->ShowWindow(SW_SHOW);
  bool started = false, openAfterClose = true;
  size_t callsWhileOpen = 0;
  user::ServeByHand(*host, [&] {
    if (user::WaitForWindow("^Host$").empty()) return;
    started = user::OnMain([&] { return view.DoPrintPreview() != FALSE; });
    const std::string preview = user::WaitForWindow("^Print Preview$");
    callsWhileOpen = user::OnMain([&] { return view.calls.size(); });
    if (!preview.empty()) user::ClickCloseBox(preview);
    EXPECT_TRUE(user::WaitUntilGone("^Print Preview$")) << "the close box left the preview open";
    openAfterClose = user::OnMain([] { return platform::IsPrintPreviewOpen(); });
  });
  delete host;
  EXPECT_TRUE(started);
  EXPECT_GE(callsWhileOpen, 1u);  // the first page was drawn for the preview
  ASSERT_FALSE(view.calls.empty());
  EXPECT_EQ(view.calls.front(), "page 1");
  EXPECT_EQ(view.calls.back(), "end preview");
  EXPECT_FALSE(openAfterClose);
}

TEST(CaptureUnderWx, DialogDrawingIsRenderedOffScreenIntoABmp) {
  CHost dlg;
  const std::string path = Out("capture.bmp");
  ASSERT_TRUE(platform::CaptureToBmp(dlg, CSize(60, 40), CString(path)));
  PixelImage img;
  ASSERT_TRUE(platform::ReadBmpFile(CString(path), img));
  EXPECT_EQ(img.width, 60);
  EXPECT_EQ(img.height, 40);
  EXPECT_EQ(img.Get(25, 20), RGB(255, 0, 0));
  EXPECT_EQ(img.Get(5, 5), RGB(193, 224, 255));
  EXPECT_EQ(img.Get(50, 35), RGB(193, 224, 255));
}

}  // namespace
