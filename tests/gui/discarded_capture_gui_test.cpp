// A capture goes with the results it was taken from, by real pointer and key input in the real
// program: a reinforced slope opened by File > Open, its rotational run, the safety map displayed
// and captured for the printout; then a seismic coefficient entered, which throws the results
// away, and a new rotational run. File > Print: the print selection does not offer the safety map
// of the discarded results, a click on its box does not tick it, and the printed report holds no
// safety-map page, while the new run's results, ticked by a click, print. Screenshots: build/screenshots/discarded_capture_*.png.
#include <gtest/gtest.h>

#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "ProjectFiles.h"
#include "ReportGuiSupport.h"
#include "ResultProjects.h"
#include "app/OmvikApp.h"
#include "shell/SplashWnd.h"

namespace {

using namespace user;

// The modal dialog shown last becomes another than `below`'s class, within `ms`.
bool WaitForTopOtherThan(const std::string& below, int ms = 10000) {
  for (int waited = 0; waited < ms; waited += 100) {
    const std::string top = TopDialogClass();
    if (!top.empty() && top != below) return true;
    Pause(100);
  }
  return false;
}

// RUN of the rotational panel, its results shown and closed by their OK.
bool RunRotational(const std::string& menu, const char* shot) {
  Click(menu, "IDD_START", 1283);
  const std::string results = WaitForWindow("^Results of Bishop Analysis", 60000);
  if (results.empty()) return false;
  Pause(700);
  if (shot) ShootWindow(results, shot);
  return true;
}

TEST(DiscardedCapture, TheSafetyMapOfResultsThatNewInputDiscardedIsNeitherOfferedNorPrinted) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/capture.QRDp", pdf = scratch + "/report.pdf";
  result_projects::Rotational();
  theApp.m_confirmedGeometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_confirmedMaterial = MATERIAL_GEOSYNTHETIC;
  theApp.m_projectTitle = "Discarded capture";
  SaveProject(project);

  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);
  bool captured = false, discarded = false, printed = false;
  bool mapBoxEnabled = true, mapTicked = true, rotationalTicked = false;
  detail::ByHand([] { platform::RunEventLoop(); }, [&] {
    Pause(800);
    OnMain([] { CSplashWnd::HideSplashScreen(); });
    OnMain([frame] { report_gui::FileMenuItem(frame, "o"); });
    ChooseFile("^Open", project);
    const std::string menu = WaitForWindow("^Main Menu$");
    if (menu.empty()) return OnMain([frame] { report_gui::ExitProgram(frame); });
    OnMain([&] { theApp.m_settingsDirectory = CString(scratch.c_str()); });

    // The rotational domain as offered, RUN, the safety map shown and captured for the printout.
    Click(menu, "IDD_START", 1282);
    const std::string domain = WaitForWindow("^Search Domain for");
    Click(domain, "IDD_GLOBAL_SIMPLE_DOMAIN", IDOK);
    WaitUntilGone("^Search Domain for");
    if (!RunRotational(menu, "discarded_capture_1_results")) return OnMain([frame] { report_gui::ExitProgram(frame); });
    Keys("alt+d");
    Keys("m");  // Display Safety Map: its settings first
    if (WaitForTopOtherThan("CResultsGlobal")) ClickInTopDialog(IDOK);
    Pause(800);
    // CAPTURE SAFETY MAP, a title without a mnemonic, is clicked where it shows: after RESULTS,
    // DISPLAY and PLOT / PRINT, about 280 pixels from the left; then its only item.
    const std::string results = FindWindow("^Results of Bishop Analysis");
    ClickAt(results, 280, kDialogMenuBarPx / 2);
    Pause(300);
    Keys("Down");
    Keys("Return");  // Capture Safety Map for Printout
    if (WaitForTopOtherThan("CResultsGlobal")) ClickInTopDialog(IDOK);  // the note on captures
    captured = OnMain([] { return theApp.m_rotationalSafetyMapReady == 1; });
    ClickInTopDialog(IDOK);  // the results close
    WaitUntilGone("^Results of Bishop Analysis");

    // Seismic Parameters: Yes, Ao 0.2, OK; RETURN. The results, and what was captured, go.
    Click(menu, "IDD_START", 1003);
    const std::string input = WaitForWindow("^Input Data Menu");
    Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1124);
    const std::string seismic = WaitForWindow("^Seismic Parameters");
    Click(seismic, "IDD_MODIFY_SEISMICITY", 1127);  // Yes
    TypeInto(seismic, "IDD_MODIFY_SEISMICITY", 1126, "0.2");
    Keys("Tab");
    Click(seismic, "IDD_MODIFY_SEISMICITY", IDOK);
    WaitUntilGone("^Seismic Parameters");
    Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
    ContinueWarnings();
    WaitUntilGone("^Input Data Menu");
    discarded = OnMain([] { return theApp.m_rotationalSafetyMapReady == 0 && theApp.m_rotationalAnalysisDone == 0; });

    // The domain again and a new run: its results stand, its map was never captured.
    Click(menu, "IDD_START", 1282);
    const std::string again = WaitForWindow("^Search Domain for");
    Click(again, "IDD_GLOBAL_SIMPLE_DOMAIN", IDOK);
    WaitUntilGone("^Search Domain for");
    if (RunRotational(menu, "discarded_capture_2_seismic_results")) {
      ClickInTopDialog(IDOK);
      WaitUntilGone("^Results of Bishop Analysis");
    }

    // File > Print: the selection, a click on the safety map's box, OK; the report goes to the PDF.
    OnMain([&] {
      platform::SetPrintToFile(CString(pdf.c_str()));
      report_gui::FileMenuItem(frame, "p");
    });
    const std::string selection = WaitForWindow("^Print Selection$");
    if (!selection.empty()) {
      Pause(500);
      ShootWindow(selection, "discarded_capture_3_print_selection");
      Click(selection, "IDD_PRINT_SELECT_SIMPLE", 1231);  // Results of Rotational Stability Analysis
      Click(selection, "IDD_PRINT_SELECT_SIMPLE", 1123);  // Safety Map for rotational analysis mode
      Pause(300);
      OnMain([&] {
        CDialog* top = platform::TopModalDialog();
        if (!top) return;
        mapBoxEnabled = top->GetDlgItem(1123)->IsWindowEnabled() != FALSE;
        mapTicked = top->IsDlgButtonChecked(1123) != 0;
        rotationalTicked = top->IsDlgButtonChecked(1231) != 0;
      });
      Click(selection, "IDD_PRINT_SELECT_SIMPLE", IDOK);
      for (int waited = 0; waited < 30000 && !FileLargerThan(pdf, 1000); waited += 200) Pause(200);
      Pause(500);
      printed = FileLargerThan(pdf, 1000);
    }
    OnMain([frame] {
      platform::SetPrintToFile(CString());
      report_gui::ExitProgram(frame);
    });
  });
  report_gui::EndProgram(frame);

  EXPECT_TRUE(captured) << "the capture for the printout was not taken";
  EXPECT_TRUE(discarded) << "the new seismic input left the results or their capture";
  EXPECT_TRUE(rotationalTicked) << "the new run's results are not offered";
  EXPECT_FALSE(mapBoxEnabled) << "the discarded results' safety map is offered";
  EXPECT_FALSE(mapTicked) << "the discarded results' safety map is ticked";
  ASSERT_TRUE(printed);
  const report_gui::PdfCheck report = report_gui::ReadPdf(pdf, Shot("discarded_capture_4_report"));
  EXPECT_NE(report.text.find("RESULTSOFROTATIONALSTABILITYANALYSIS"), std::string::npos) << report.text;
  EXPECT_EQ(report.text.find("SAFETYMAP:"), std::string::npos) << "a safety-map page was printed";
}

}  // namespace
