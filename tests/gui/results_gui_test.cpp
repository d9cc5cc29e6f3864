// The rotational results under the real wx backend, driven by real pointer and key input: RUN and
// VIEW RESULTS of the Main Menu open them; after a real run of a small reinforced slope the
// maximised results dialog, with its menu bar, shows the safety map, its capture is written for
// the report, and the overlays of the critical circle and the tabulated results are shown.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "MapCapture.h"
#include "Pixels.h"
#include "ReportGuiSupport.h"
#include "ResultProjects.h"

#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../analysis/RotationalTestSlope.h"
#include "analysis/run/RotationalRun.h"
#include "app/OmvikApp.h"
#include "menu/Start.h"
#include "results/ResultsGlobal.h"
#include "results/ResultsTabulatedGlobal.h"
#include "WxBackend.h"
#include "Bmp.h"
#include "TestPaths.h"
#include "ui/FsPalette.h"
#include "ui/PictureCapture.h"

namespace {

using namespace user;

// What the process writes to its standard error while it lives (the toolkit's warnings).
class StderrCapture {
 public:
  StderrCapture() : m_file(std::tmpfile()), m_saved(dup(2)) {
    std::fflush(stderr);
    dup2(fileno(m_file), 2);
  }
  ~StderrCapture() {
    Stop();
    std::fclose(m_file);
  }
  std::string Stop() {
    if (m_saved >= 0) {
      std::fflush(stderr);
      dup2(m_saved, 2);
      close(m_saved);
      m_saved = -1;
    }
    std::string text;
    std::rewind(m_file);
    for (int ch; (ch = std::fgetc(m_file)) != EOF;) text += static_cast<char>(ch);
    std::fwrite(text.data(), 1, text.size(), stderr);  // still shown in the test's log
    return text;
  }

 private:
  FILE* m_file;
  int m_saved;
};

TEST(ResultsUnderWx, OpeningTheResultsPrintsNoToolkitWarnings) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  StderrCapture capture;
  std::string caption;
  {
    CResultsGlobal dlg;
    DoModalByHand(dlg, [&] {
      if (WaitForWindow("^Results of Bishop Analysis").empty()) return;
      Pause(400);
      ClickControl(dlg, 1131);  // the scale: its caption changes to "Hide Scale"
      caption = TextOf(dlg, 1131);
      ClickControl(dlg, IDOK);
    });
    platform::RunEventLoop();
  }
  const std::string written = capture.Stop();
  EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
  EXPECT_EQ(caption, "Hide Scale");
}

TEST(ResultsUnderWx, RunAndViewResultsOfTheMainMenuOpenTheResults) {
  result_projects::Rotational();
  CStart::AnalysisDialogs saved = CStart::Dialogs();
  // The domain as set: its own dialog is tested with the domains.
  CStart::Dialogs().globalSimpleDomain = [] { return static_cast<INT_PTR>(IDOK); };
  auto* menu = new CStart;
  ASSERT_TRUE(menu->Create(CStart::IDD));
  bool viewEnabledBeforeRun = true;
  int resultsSeen = 0;
  ServeByHand(*menu, [&] {
    const std::string window = WaitForWindow("^Main Menu$");
    if (window.empty()) return;
    Click(window, "IDD_START", 1282);  // the rotational search domain, confirmed
    viewEnabledBeforeRun = OnMain([&] { return menu->GetDlgItem(1284)->IsWindowEnabled() != FALSE; });
    // RUN: the run starts as its dialog shows, the pointer left where it clicked RUN; then the
    // results open.
    Click(window, "IDD_START", 1283);
    std::string results = WaitForWindow("^Results of Bishop Analysis");
    if (results.empty()) return;
    ++resultsSeen;
    Pause(700);
    ShootWindow(results, "results_from_main_menu");
    Click(results, "IDD_RESULTS_GLOBAL", IDOK);
    EXPECT_TRUE(WaitUntilGone("^Results of Bishop Analysis"));
    Click(window, "IDD_START", 1284);  // VIEW RESULTS
    results = WaitForWindow("^Results of Bishop Analysis");
    if (results.empty()) return;
    ++resultsSeen;
    Click(results, "IDD_RESULTS_GLOBAL", IDOK);
    EXPECT_TRUE(WaitUntilGone("^Results of Bishop Analysis"));
  });
  delete menu;
  CStart::Dialogs() = saved;
  EXPECT_FALSE(viewEnabledBeforeRun);
  EXPECT_EQ(resultsSeen, 2);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 1);
  EXPECT_LT(theApp.m_rotCritFs, 999999.0);
}

// The ink rows of dark text in `area` of `img`: the height of each run of rows that hold ink.
std::vector<int> InkRunHeights(const PixelImage& img, CRect area) {
  std::vector<int> runs;
  int run = 0;
  for (int y = area.top; y <= area.bottom; ++y) {
    bool ink = false;
    for (int x = area.left; y < area.bottom && x < area.right && !ink; ++x) {
      const COLORREF c = img.Get(x, y);
      ink = GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
    }
    if (ink) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

// The images of a PDF as `pdfimages -list` gives them: width, height and resolution.
struct PdfImage {
  int width = 0, height = 0, xPpi = 0, yPpi = 0;
};
std::vector<PdfImage> PdfImages(const std::string& pdf) {
  std::vector<PdfImage> out;
  std::istringstream list(CommandOutput("pdfimages -list '" + pdf + "' 2>&1"));
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream row(line);
    int page = 0, num = 0, comp = 0, bpc = 0;
    std::string type, colour, enc, interp;
    PdfImage img;
    if (row >> page >> num >> type >> img.width >> img.height >> colour >> comp >> bpc >> enc >> interp >> num >> num >>
        img.xPpi >> img.yPpi)
      out.push_back(img);
  }
  return out;
}

TEST(ResultsUnderWx, SafetyMapShowsAndIsCapturedForTheReport) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  const std::string folder = CaptureSettingsFolder("results-gui-settings", "Veldor1.bmp");

  CResultsGlobal dlg;
  const std::string mapShot = Shot("results_safety_map");
  int shown = 0;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Bishop Analysis");
    if (window.empty()) return;
    Pause(500);
    if (!DisplaySafetyMap(dlg)) return;
    shown = OnMain([&] { return dlg.m_showSafetyMap; });
    ShootWindow(window, "results_safety_map");
    CaptureSafetyMapForPrintout(dlg, window, mapShot);
    Click(window, "IDD_RESULTS_GLOBAL", IDOK);
  });
  platform::RunEventLoop();  // the closed windows go before the next test opens its own
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(theApp.m_rotationalSafetyMapReady, 1);
  // The map's classes show on the screen and in the capture.
  const auto mapClass = pixels::SafetyMapClass;
  EXPECT_GT(pixels::Count(pixels::Read(mapShot), mapClass), 5000);
  PixelImage capture;
  ASSERT_TRUE(platform::ReadBmpFile(CString(folder + "/Veldor1.bmp"), capture));
  EXPECT_GT(pixels::Count(capture, mapClass), 5000);
  // The capture for printing is drawn for the page's picture box and framed to the slope, the map
  // right of the legend and the whole legend, its ten boxes at x 50 to 100 in a column of its own.
  ExpectLegendInAColumnOfItsOwn(folder + "/Veldor1.bmp", 50, 100, 200);
  EXPECT_GT(pixels::Count(capture, mapClass, CRect(200, 0, capture.width, capture.height)), 5000);

  // Printed by File > Print with the map ticked: the page holds the capture in its own proportions,
  // and the legend's figures print at 7 points or more. Their size on paper: the 8-point font the
  // legend is drawn in, by the height of its figures in the capture against the same figures drawn
  // in that font, and by the capture's pixels per inch on the surface and on the page.
  const std::string pdf = std::string(BinaryDir()) + "/results-gui-settings/safety_map_page.pdf";
  std::vector<report_gui::MenuPrint> jobs{{[folder] {
                                             COmvikApp& a = theApp;
                                             a.m_settingsDirectory = CString(folder);
                                             a.m_projectTitle = "Safety map";
                                             a.m_canPrint = 1;
                                             a.m_rotationalAnalysisDone = a.m_rotationalSafetyMapReady = 1;
                                             for (int& section : a.m_printSection) section = 0;
                                             a.m_printSection[PRINT_SAFETY_MAP_ROTATIONAL] = 1;
                                           },
                                           pdf}};
  ASSERT_TRUE(report_gui::PrintByFileMenu(jobs));
  const report_gui::PdfCheck printed = report_gui::ReadPdf(pdf, Shot("safety_map_page"));
  EXPECT_NE(printed.text.find("SAFETYMAP:BISHOPROTATIONALANALYSISMODE"), std::string::npos) << printed.text;
  const std::vector<PdfImage> images = PdfImages(pdf);
  ASSERT_EQ(images.size(), 1u);
  ASSERT_GT(images[0].xPpi, 0);
  EXPECT_NEAR(images[0].xPpi, images[0].yPpi, 1) << "the picture keeps its proportions";
  EXPECT_NEAR(double(images[0].width) / images[0].height, double(capture.width) / capture.height, 0.01);
  // The capture's pixels per inch on the page (the PDF may hold it resampled).
  const double pagePpi = capture.width / (double(images[0].width) / images[0].xPpi);

  PixelImage reference;
  reference.Resize(200, 40, RGB(255, 255, 255));
  int surfacePpi = 0;
  {
    std::unique_ptr<DCSurface> surface = platform::CreateImageSurface(reference);
    CDC dc(surface.get(), false);
    CFont font;
    font.CreatePointFont(80, L"MS Sans Serif");
    dc.SelectObject(&font);
    dc.TextOut(5, 5, CString("1.48"));
    surfacePpi = dc.GetDeviceCaps(LOGPIXELSY);
  }
  const std::vector<int> figures = InkRunHeights(reference, CRect(0, 0, 200, 40));
  ASSERT_EQ(figures.size(), 1u);
  // The legend's values stand at x 120, one to each box line.
  std::vector<int> legend = InkRunHeights(capture, CRect(118, 0, 170, capture.height));
  ASSERT_GE(legend.size(), 10u);
  std::sort(legend.begin(), legend.end());
  const double legendPoints = 8.0 * legend[legend.size() / 2] / figures[0] * surfacePpi / pagePpi;
  EXPECT_GE(legendPoints, 7.0) << "figures " << legend[legend.size() / 2] << " px against " << figures[0]
                               << " px at 8 points, " << surfacePpi << " and " << pagePpi << " pixels per inch";
}

TEST(ResultsUnderWx, CriticalCircleDetailsAndTables) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CResultsGlobal dlg;
  struct Shown {
    int fs, ten, slices, shear, layer;
  } shown{};
  std::string readOut, minimum;
  DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Results of Bishop Analysis");
    if (window.empty()) return;
    Pause(500);
    for (const char* item : {"f", "1"}) {  // Fs Distribution, 10 Most Critical Circles
      Keys("alt+r");
      Keys(item);
    }
    for (const char* item : {"s", "e", "h"}) {  // Slices, Effective normal stress, then Shear Stress in its place
      Keys("alt+d");
      Keys(item);
    }
    ClickControl(dlg, 1003);  // the tensile resistance of layer 1, then of layer 2
    ClickControl(dlg, 1003);
    MoveTo(window, 700, 500);  // the read-out over the kept picture
    MoveTo(window, 702, 502);
    Pause(500);
    shown = OnMain([&] {
      return Shown{dlg.m_showFsDistribution, dlg.m_showTenCritical, dlg.m_showSlices, dlg.m_showShearStress,
                   dlg.m_selectedLayer};
    });
    readOut = TextOf(dlg, 1178);
    minimum = TextOf(dlg, 1210);
    ShootWindow(window, "results_details");
    Keys("alt+r");
    Keys("b");  // Tabulated Results
    const std::string table = WaitForWindow("^Tabulated Results");
    if (!table.empty()) {
      ShootWindow(table, "results_tabulated");
      Click(table, "IDD_RESULTS_TABULATED_GLOBAL", IDOK);
      EXPECT_TRUE(WaitUntilGone("^Tabulated Results"));
    }
    Click(window, "IDD_RESULTS_GLOBAL", IDOK);
  });
  platform::RunEventLoop();
  EXPECT_EQ(shown.fs, 1);
  EXPECT_EQ(shown.ten, 1);
  EXPECT_EQ(shown.slices, 1);
  EXPECT_EQ(shown.shear, 1);
  EXPECT_EQ(shown.layer, 1) << "layer 2's tensile resistance";
  EXPECT_EQ(readOut.rfind("X = ", 0), 0u) << "the read-out follows the pointer: " << readOut;
  EXPECT_NE(minimum.find(CString::Formatted("%.2f", theApp.m_rotCritFs).Utf8()), std::string::npos) << minimum;
  EXPECT_TRUE(FileLargerThan(Shot("results_tabulated"), 5000));
}

}  // namespace
