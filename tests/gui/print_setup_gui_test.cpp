// Print Setup under the wx backend, driven by real keys: the toolkit's page set-up dialog reached
// from File > Print Setup, A4 landscape chosen there, and the report printed afterwards on that
// paper with its origin a quarter inch inside the paper's corner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "ProjectFiles.h"
#include "UserInput.h"
#include "Print.h"
#include "ReportGuiSupport.h"
#include "app/OmvikApp.h"
#include "menu/OmvikDoc.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "wx/WxPrint.h"

namespace {

using report_gui::ClickButton;
using report_gui::FileMenuItem;
using report_gui::Keys;
using report_gui::When;

std::string Out(const std::string& name) { return BuildOutput("print_setup_gui", name); }

void Shoot(const char* name) { CommandOutput("import -window root '" + Shot(name) + "'"); }

// Where the first page of a PDF is drawn: the box of its dark pixels, in points from the paper's
// top-left corner (rendered at 144 dots per inch, two to a point); all -1 when nothing is.
struct Inked {
  double left = -1, top = -1, right = -1, bottom = -1;
};
Inked InkedBox(const std::string& pdf) {
  const std::string prefix = Out("page");
  CommandOutput("pdftoppm -r 144 -gray -f 1 -l 1 -singlefile '" + pdf + "' '" + prefix + "'");
  Inked box;
  FILE* f = std::fopen((prefix + ".pgm").c_str(), "rb");
  if (!f) return box;
  int w = 0, h = 0, max = 0;
  const bool header = std::fscanf(f, "P5 %d %d %d", &w, &h, &max) == 3 && std::fgetc(f) != EOF;
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  std::vector<unsigned char> row(static_cast<size_t>(w > 0 ? w : 0));
  for (int y = 0; header && y < h; ++y) {
    if (std::fread(row.data(), 1, row.size(), f) != row.size()) break;
    for (int x = 0; x < w; ++x) {
      if (row[static_cast<size_t>(x)] >= 160) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  std::fclose(f);
  if (x1 >= 0) box = Inked{x0 / 2.0, y0 / 2.0, (x1 + 1) / 2.0, (y1 + 1) / 2.0};
  return box;
}

}  // namespace

// Print Setup's page data travel to the toolkit's print dialog and to the program's own PDF
// output: the report printed by each comes out on A4 landscape, its top rule a quarter inch
// (18 points) below the paper's edge, and the whole page, down to the footer's bottom rule,
// inside the printable area (the page is laid out for Letter, taller than A4 landscape's
// printable area).
TEST(PrintSetupUnderWx, A4LandscapeChosenInPrintSetupIsThePaperOfThePrintedReport) {
  // The toolkit's "Print to File" writes output.pdf into the current folder.
  const std::string folder = Out("");
  ASSERT_EQ(chdir(folder.c_str()), 0);
  const std::string pdf = folder + "output.pdf", ownPdf = folder + "own.pdf";
  std::remove(pdf.c_str());
  std::remove(ownPdf.c_str());
  bool finished = false;
  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  auto exit = [&] {
    finished = true;
    report_gui::ExitProgram(frame);
  };
  // The program's own PDF output, as a print without a printer writes it.
  auto printOwn = [&] {
    platform::SetPrintToFile(CString(ownPdf.c_str()));
    WhenOpen("CPrintSelectSimple", [](CDialog* dlg) { platform::CallLater(400, [dlg] { ClickButton(dlg, IDOK); }); });
    FileMenuItem(frame, "p");
    When([&] { return FileLargerThan(ownPdf, 1000); }, [&] { platform::CallLater(500, exit); });
  };
  // The toolkit's print dialog: its one printer, "Print to File", chosen by the arrow key; Print.
  auto print = [&] {
    WhenOpen("CPrintSelectSimple", [](CDialog* dlg) { platform::CallLater(400, [dlg] { ClickButton(dlg, IDOK); }); });
    FileMenuItem(frame, "p");
    // The toolkit's dialog lists its printers once it has the keyboard.
    When([] { return report_gui::FocusedTitle() == "Print"; }, [&] {
      Keys("Down");
      platform::CallLater(800, [&] {
        Shoot("print_setup_print_dialog");
        Keys("alt+p");
        When([&] { return FileLargerThan(pdf, 1000); }, [&] {
          When([] { return report_gui::FocusedTitle() != "Print"; }, printOwn);
        });
      });
    });
  };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    ASSERT_TRUE(frame->RouteFrameCommand(ID_FILE_NEW));
    report_gui::CoverPageProject("Print Setup Slope");
    FileMenuItem(frame, "r");
    // The page set-up dialog opens on Letter: Tab reaches the paper, two arrows down pick A4
    // (after Letter and Legal), Tab reaches the orientation, the arrow down picks Landscape and
    // Alt+A applies.
    When([] { return report_gui::FocusedTitle() == "Page Setup"; }, [&] {
      Keys("Tab Down Down Tab Down");
      platform::CallLater(500, [&] {
        Shoot("print_setup_a4_landscape");
        Keys("alt+a");
        When([] { return report_gui::FocusedTitle() != "Page Setup"; }, print);
      });
    });
  });
  platform::RunEventLoop();
  report_gui::EndProgram(frame);
  EXPECT_TRUE(finished);

  for (const std::string& file : {pdf, ownPdf}) {
    SCOPED_TRACE(file);
    const std::string info = CommandOutput("pdfinfo '" + file + "' 2>&1");
    EXPECT_NE(info.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info;
    const Inked ink = InkedBox(file);
    constexpr double kWidth = 841.89, kHeight = 595.276, kMargin = 18;
    EXPECT_GE(ink.top, kMargin - 1) << "the top rule lies outside the printable area";
    EXPECT_LE(ink.top, kMargin + 2);
    EXPECT_GE(ink.left, kMargin - 1);
    EXPECT_LE(ink.right, kWidth - kMargin + 1);
    EXPECT_LE(ink.bottom, kHeight - kMargin + 1) << "the page runs off the printable area";
    EXPECT_GE(ink.bottom, kHeight - kMargin - 3) << "the footer's bottom rule is missing";
  }
}

// The program started with the print switch, as the desktop's print action starts it: past its
// first screen it prints the project's report into a PDF beside the project and ends by itself.
TEST(PrintSwitchUnderWx, StartedWithThePrintSwitchTheProgramWritesTheReportAndExits) {
  const std::string scratch = user::ScratchFolder();
  const std::string project = scratch + "/bank.QRDp", pdf = scratch + "/bank.pdf";
  theApp.ResetProjectData();
  report_gui::CoverPageProject("Bank Printed From The Desktop");
  SaveProject(project);
  theApp.ResetProjectData();

  user::Program program(scratch, {"/p", project});
  const std::string first = user::WaitForWindow("^Omvik\\+$");
  ASSERT_FALSE(first.empty());
  user::Click(first, "IDD_FIRST_SCREEN", 1116);
  EXPECT_TRUE(program.Exited(user::kStateMs)) << "the program stayed after the print";
  EXPECT_TRUE(WIFEXITED(program.m_status) && WEXITSTATUS(program.m_status) == 0);
  const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(CommandOutput("pdftotext '" + pdf + "' - 2>&1").find("Bank Printed From The Desktop"), std::string::npos);
}
