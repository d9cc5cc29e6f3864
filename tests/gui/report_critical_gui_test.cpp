// The critical-results page of a general slope under the wx backend, reached from the File menu
// by real keys: printed to PDF after all three analyses (the minimum factors of safety read back),
// shown in the print preview (screenshot report_preview_critical), and printed again in the
// Top-Down mode with its overlays on two pages. PNG pages are kept in build/report_critical_gui.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "ReportGuiSupport.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Document.h"
#include "GeneralProject.h"
#include "Print.h"
#include "menu/OmvikDoc.h"
#include "menu/Start.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "wx/WxPrint.h"

namespace {

using report_gui::ClickButton;
using report_gui::FileMenuItem;
using report_gui::When;

std::string Out(const std::string& name) { return BuildOutput("report_critical_gui", name); }

// The three-layer slope of the GUI tests, 18 m high from its toe at (90, 110), in a red frame
// that holds the whole ground; twelve layers 12 m long behind the face, and the results of the
// three analyses as their runs store them (relative to the toe), with two exclusion zones.
void CriticalProject(const std::string& scratchFile) {
  user::WriteGeneralProject(scratchFile, 3);
  COmvikApp& a = theApp;
  a.m_projectTitle = "Critical Results Slope";
  a.m_frameUpperY = 170.0, a.m_frameLowerY = 100.0, a.m_frameLeftX = 70.0;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 12;
  a.m_hasLayersBelowToe = 0;
  for (int k = 0; k < 12; ++k) {
    a.m_reinfElevation[k] = 0.5 + 1.5 * k;
    a.m_reinfFrontX[k] = a.m_reinfElevation[k] * 25.0 / 18.0;
    a.m_reinfLength[k] = 12.0;
    a.m_reinfTypeIndex[k] = k < 6 ? 0 : 1;
  }
  a.m_rotationalAnalysisDone = 1;
  a.m_numStartPoints = 2;
  const double radius = std::sqrt(4.0 * 4.0 + 26.0 * 26.0);
  for (int e = 0; e < 2; ++e) {
    a.m_rotEntryFs[e] = e == 0 ? 1.47 : 1.31;
    a.m_rotEntryXc[e] = -4.0, a.m_rotEntryYc[e] = 26.0, a.m_rotEntryRadius[e] = radius;
    a.m_rotEntryXDown[e] = 0.0, a.m_rotEntryYDown[e] = 0.0;
    a.m_rotEntryXUp[e] = -4.0 + std::sqrt(radius * radius - 64.0), a.m_rotEntryYUp[e] = 18.0;
  }
  a.m_rotCritSliceCount = 30;
  a.m_slidingAnalysisDone = 1;
  a.m_dsSlidingOption = 0;
  for (int k = 0; k < 101; ++k) a.m_dsLayerFs[k] = FS_NOT_ANALYSED;
  a.m_dsLayerFs[100] = 1.45;
  a.m_dsLayerXa[100] = 0, a.m_dsLayerYa[100] = 0, a.m_dsLayerXb[100] = 8, a.m_dsLayerYb[100] = 4;
  a.m_dsLayerXc[100] = 20, a.m_dsLayerYc[100] = 18, a.m_dsLayerTheta[100] = 14.2;
  a.m_threePartAnalysisDone = 1;
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  a.m_wedge3LineLeftN = 2, a.m_wedge3LineRightN = 2;
  const double rows[4] = {1.62, 1.71, 1.58, 1.9};
  for (int r = 0; r < 4; ++r) a.m_ds3CaseFs[r] = rows[r];
  const double wx[4] = {2, 9, 24, -3}, wy[4] = {-1, 3, 18, 0};
  for (int k = 0; k < 4; ++k) a.m_wedge3CriticalX[k] = wx[k], a.m_wedge3CriticalY[k] = wy[k];
  a.m_ds3CritTheta = 9.5;
  a.m_exclusionZoneGlobalUsed = 1, a.m_exclusionZoneGlobalPointCount = 4;
  const double zx[4] = {14, 18, 18, 14}, zy[4] = {14, 14, 10, 10};
  for (int k = 0; k < 10; ++k) a.m_exclusionZoneGlobalX[k] = zx[k < 4 ? k : 0], a.m_exclusionZoneGlobalY[k] = zy[k < 4 ? k : 0];
  a.m_exclusionZone3PUsed = 1, a.m_exclusionZone3PPointCount = 2;
  a.m_exclusionZone3PX[0] = -12, a.m_exclusionZone3PY[0] = -2, a.m_exclusionZone3PX[1] = -6, a.m_exclusionZone3PY[1] = -2;
  a.m_canPrint = 1;
  for (int& s : a.m_printSection) s = 0;
  a.m_printSection[PRINT_CRITICAL_RESULTS] = 1, a.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
}

// The Top-Down run of the same layout: tensions rising to a peak halfway along each layer, lower
// towards the top, over the ten classes of the map.
void TopDownResults() {
  COmvikApp& a = theApp;
  a.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  a.m_slidingAnalysisDone = a.m_threePartAnalysisDone = 0;
  a.m_numStartPoints = 0;
  a.m_topDownPointsPerLayer = 21;
  for (int k = 0; k < 12; ++k) {
    for (int j = 0; j < 21; ++j) {
      a.m_tdPointX[k][j] = a.m_reinfFrontX[k] + a.m_reinfLength[k] * j / 20.0;
      a.m_tdPointTension[k][j] = 4.9 * std::sin(3.14159265 * j / 20.0) * (1.0 - k / 13.0);
    }
    a.m_tdTmaxX[k] = a.m_reinfFrontX[k] + a.m_reinfLength[k] / 2.0;
  }
  for (int c = 0; c < 10; ++c) a.m_tdTensionClassOn[c] = 1;
  a.m_printTopDownTable = 0;
  for (int s : {PRINT_LAYOUT_DRAWING, PRINT_TOPDOWN_ALL_TREQ, PRINT_TOPDOWN_TMAX_LOCUS, PRINT_TOPDOWN_TENSION_MAP})
    a.m_printSection[s] = 1;
}

TEST(ReportCriticalUnderWx, CriticalPagePrintsPreviewsAndCarriesTheTopDownOverlays) {
  const std::string pdf = Out("critical.pdf"), topDownPdf = Out("critical_top_down.pdf");
  std::remove(pdf.c_str());
  std::remove(topDownPdf.c_str());
  bool shotPreview = false, finished = false;

  CMainFrame* frame = report_gui::StartProgram();
  ASSERT_NE(frame, nullptr);

  auto exit = [&] {
    finished = true;
    report_gui::ExitProgram(frame);
  };
  auto topDown = [&] {
    TopDownResults();
    platform::SetPrintToFile(CString(topDownPdf.c_str()));
    WhenOpen("CPrintSelect_UpDown", [](CDialog* dlg) { platform::CallLater(400, [dlg] { ClickButton(dlg, IDOK); }); });
    FileMenuItem(frame, "p");
    When([&] { return NonEmptyFile(topDownPdf); }, [&] {
      platform::SetPrintToFile(CString());
      platform::CallLater(500, exit);
    });
  };
  auto preview = [&] {
    WhenOpen("CPrintSelectComplex", [](CDialog* dlg) { ClickButton(dlg, IDOK); });
    FileMenuItem(frame, "v");
    When([] { return platform::IsPrintPreviewOpen(); }, [&] {
      platform::CallLater(1000, [&] {
        shotPreview = platform::SavePrintPreviewScreenshot(Shot("report_preview_critical").c_str());
        platform::ClosePrintPreview();
        platform::CallLater(300, topDown);
      });
    });
  };
  platform::CallLater(800, [&] {
    CSplashWnd::HideSplashScreen();
    ASSERT_TRUE(frame->RouteFrameCommand(ID_FILE_NEW));
    CriticalProject(Out("critical.QRDp"));
    platform::SetPrintToFile(CString(pdf.c_str()));
    WhenOpen("CPrintSelectComplex", [](CDialog* dlg) { platform::CallLater(400, [dlg] { ClickButton(dlg, IDOK); }); });
    FileMenuItem(frame, "p");
    When([&] { return NonEmptyFile(pdf); }, [&] {
      platform::SetPrintToFile(CString());
      preview();
    });
  });
  platform::RunEventLoop();
  report_gui::EndProgram(frame);

  EXPECT_TRUE(finished);
  EXPECT_TRUE(shotPreview);
  EXPECT_TRUE(NonEmptyFile(Shot("report_preview_critical")));

  const report_gui::PdfCheck critical = report_gui::ReadPdf(pdf, Out("critical"));
  EXPECT_EQ(critical.pages, 1);
  for (const char* want :
       {"CRITICALRESULTSOFROTATIONALANDTRANSLATIONALSTABILITYANALYSES", "MinimumFactorofSafety=1.31",
        "MinimumFactorofSafety=1.45", "MinimumFactorofSafety=1.58", "CriticalCircle:Xc=86.00[m],Yc=136.00[m]",
        "excludedfromthispolygon:", "excludedfromthisline:", "REINFORCEMENTLAYOUT:DRAWING", "SCALE:"})
    EXPECT_NE(critical.text.find(want), std::string::npos) << want << "\n" << critical.text;

  const report_gui::PdfCheck overlays = report_gui::ReadPdf(topDownPdf, Out("critical_top_down"));
  EXPECT_EQ(overlays.pages, 2);
  for (const char* want : {"ShowingallT-req", "ShowingLocusofT-max", "ShowingTensionMap",
                           "T-requiredbetween0.0and0.5kN/m.", "T-requiredbetween4.5and5.0kN/m."})
    EXPECT_NE(overlays.text.find(want), std::string::npos) << want << "\n" << overlays.text;
  EXPECT_EQ(overlays.text.find("CRITICALRESULTSOF"), std::string::npos);
}

}  // namespace
