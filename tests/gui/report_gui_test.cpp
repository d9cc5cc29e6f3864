// The report under the wx backend, reached from the menu bar by real keys: a simplified and a
// general project printed to PDF (page count, titles and page numbers read back, PNG pages kept in
// build/report_gui for review), the print preview with the Main Menu hidden while it is open, and
// screenshots of the three print selection dialogs and of the preview.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "ReportGuiSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Document.h"
#include "GeneralProject.h"
#include "Print.h"
#include "menu/OmvikDoc.h"
#include "menu/Start.h"
#include "report/OmvikView.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "wx/WxPrint.h"

namespace {

using report_gui::ClickButton;
using report_gui::FileMenuItem;
using report_gui::Keys;
using report_gui::PdfCheck;
using report_gui::ReadPdf;
using report_gui::When;

std::string Out(const std::string& name) { return BuildOutput("report_gui", name); }

// Any path that stat can reach counts, including a file left by an earlier run. The test waits on
// this for its PDFs, so it must remove the old ones before printing.
bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// Gives the last page number held by the report view, or -1 when there is no document or view,
// which no real page count can match.
int ReportLastPage() {
  COmvikDoc* doc = COmvikDoc::GetProjectDocument();
  return doc && doc->GetReportView() ? doc->GetReportView()->m_reportLastPage : -1;
}

// Also false when the dialog does not exist. A hidden menu during the preview therefore proves
// something only together with the later checks that it is shown again.
bool MainMenuShown() { return theApp.m_mainMenuDialog && theApp.m_mainMenuDialog->IsWindowVisible(); }

// Sets fields without a reset of its own, so it relies on the File > New command the test sends
// just before. Four sections are switched on, and the test expects four pages.
void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 10.0;
  a.m_slopeAngle = 45.0;
  a.m_crestWidthA = 30.0;
  a.m_reinforcementChoice = REINF_NONE;
  a.m_projectTitle = "Simplified Report Slope";
  a.m_projectDescription = "A ten metre slope at forty-five degrees, printed to check the report's frame and plan.";
  a.m_companyName = "Test Engineering";
  a.m_rotationalAnalysisDone = 1;
  a.m_canPrint = 1;
  for (int s : {PRINT_COVER_PAGE, PRINT_INPUT_DATA, PRINT_GEOMETRY_DRAWING, PRINT_ROTATIONAL_RESULTS})
    a.m_printSection[s] = 1;
}

// The title, frame and sections are assigned after WriteGeneralProject, so they stand over
// whatever it puts in the same fields.
void GeneralProject(const std::string& scratchFile) {
  user::WriteGeneralProject(scratchFile, 12);
  COmvikApp& a = theApp;
  a.m_projectTitle = "General Report Slope";
  // A red frame around every layer, as the layer pages leave it, so the drawing stays on the page.
  a.m_frameLeftX = 65.0;
  a.m_frameUpperY = 145.0;
  a.m_frameLowerY = 70.0;
  a.m_canPrint = 1;
  for (int s : {PRINT_COVER_PAGE, PRINT_INPUT_DATA, PRINT_GEOMETRY_DRAWING, PRINT_GEOMETRY_TABLE}) a.m_printSection[s] = 1;
}

// Runs as a chain inside one event loop: print the simplified project, print the general one,
// preview it, preview again in Top-Down mode, exit. The step lambdas are defined last to first
// because each calls the next by name. They capture the test's locals by reference, which works
// because RunEventLoop returns before those locals go away.
TEST(ReportUnderWx, ProjectsPrintToPdfAndPreviewFromTheFileMenu) {
  const std::string simplePdf = Out("simplified.pdf"), generalPdf = Out("general.pdf");
  std::remove(simplePdf.c_str());
  std::remove(generalPdf.c_str());
  // The starting values are failures, so a step that is never reached fails its check below.
  int simplePlan = -1, generalPlan = -1;
  bool shotSimple = false, shotComplex = false, shotUpDown = false, shotPreview = false;
  bool menuHiddenInPreview = false, menuBackAfterPreview = false, menuBackAfterTopDown = false, finished = false;

  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);

  auto exit = [&] {
    finished = true;
    report_gui::ExitProgram(frame);
  };
  // The Top-Down selection from the preview command, left with Escape: the preview still opens.
  auto topDown = [&] {
    // Makes the same preview command bring up CPrintSelect_UpDown instead of CPrintSelectComplex.
    theApp.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
    WhenOpen("CPrintSelect_UpDown", [&](CDialog* dlg) {
      // The dialog pointer is captured by value because the handler's parameter is gone when the
      // delayed call runs; the flags outlive it and go by reference.
      platform::CallLater(400, [&, dlg] {
        shotUpDown = platform::SaveWindowScreenshot(dlg, Shot("print_select_up_down").c_str());
        // Escape is sent as a real key, which goes to whichever window has the focus, so it must
        // wait until the dialog has it.
        report_gui::WhenFocused(dlg, [] { Keys("Escape"); });
      });
    });
    FileMenuItem(frame, "v");
    When([] { return platform::IsPrintPreviewOpen(); }, [&] {
      platform::ClosePrintPreview();
      platform::CallLater(300, [&] {
        menuBackAfterTopDown = MainMenuShown();
        exit();
      });
    });
  };
  auto preview = [&] {
    WhenOpen("CPrintSelectComplex", [](CDialog* dlg) { ClickButton(dlg, IDOK); });
    FileMenuItem(frame, "v");
    When([] { return platform::IsPrintPreviewOpen(); }, [&] {
      platform::CallLater(1000, [&] {
        // The menu's state and the screenshot have to be taken before the preview is closed on the
        // next lines.
        menuHiddenInPreview = !MainMenuShown();
        shotPreview = platform::SavePrintPreviewScreenshot(Shot("report_preview").c_str());
        platform::ClosePrintPreview();
        platform::CallLater(300, [&] {
          menuBackAfterPreview = MainMenuShown();
          topDown();
        });
      });
    });
  };
  auto general = [&] {
    // Must be read before the next print, because the view then holds the general project's page
    // count instead.
    simplePlan = ReportLastPage();
    GeneralProject(Out("general.QRDp"));
    platform::SetPrintToFile(CString(generalPdf.c_str()));
    WhenOpen("CPrintSelectComplex", [&](CDialog* dlg) {
      platform::CallLater(400, [&, dlg] {
        shotComplex = platform::SaveWindowScreenshot(dlg, Shot("print_select_complex").c_str());
        ClickButton(dlg, IDOK);
      });
    });
    FileMenuItem(frame, "p");
    When([&] { return Exists(generalPdf); }, [&] {
      generalPlan = ReportLastPage();
      // Ends the redirection to the PDF before the preview starts.
      platform::SetPrintToFile(CString());
      preview();
    });
  };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    ASSERT_TRUE(frame->RouteFrameCommand(ID_FILE_NEW));
    SimplifiedProject();
    platform::SetPrintToFile(CString(simplePdf.c_str()));
    // The handler is set up before the menu keys are sent, so it is already waiting when the
    // dialog opens.
    WhenOpen("CPrintSelectSimple", [&](CDialog* dlg) {
      platform::CallLater(400, [&, dlg] {
        shotSimple = platform::SaveWindowScreenshot(dlg, Shot("print_select_simple").c_str());
        ClickButton(dlg, IDOK);
      });
    });
    FileMenuItem(frame, "p");
    When([&] { return Exists(simplePdf); }, general);
  });
  // Blocks until the last step calls ExitProgram; the steps above run from inside this call.
  platform::RunEventLoop();
  report_gui::EndProgram(frame);

  EXPECT_TRUE(finished);
  EXPECT_TRUE(shotSimple);
  EXPECT_TRUE(shotComplex);
  EXPECT_TRUE(shotUpDown);
  EXPECT_TRUE(shotPreview);
  EXPECT_TRUE(menuHiddenInPreview);
  EXPECT_TRUE(menuBackAfterPreview);
  EXPECT_TRUE(menuBackAfterTopDown);

  // Four selected sections give one page each. The "Page2of4" and "Page4of4" strings below depend
  // on the same total.
  EXPECT_EQ(simplePlan, 4);
  const PdfCheck simple = ReadPdf(simplePdf, Out("simplified"));
  EXPECT_EQ(simple.pages, simplePlan);
  for (const char* want : {"PROJECTIDENTIFICATION", "SimplifiedReportSlope", "Page2of4", "Page4of4",
                           "TestEngineering", "AnalysisofaSimplifiedSlopeusingNOreinforcementmaterial."})
    EXPECT_NE(simple.text.find(want), std::string::npos) << want << "\n" << simple.text;

  // Only a lower bound is set for the general project, one page for each of its four sections, so
  // the text check looks for "Page2of" without a total. The exact count is checked against the
  // plan.
  EXPECT_GE(generalPlan, 4);
  const PdfCheck complex = ReadPdf(generalPdf, Out("general"));
  EXPECT_EQ(complex.pages, generalPlan);
  for (const char* want : {"PROJECTIDENTIFICATION", "GeneralReportSlope", "Page2of", "AnalysisofaGeneralSlope"})
    EXPECT_NE(complex.text.find(want), std::string::npos) << want << "\n" << complex.text;
}

}  // namespace
