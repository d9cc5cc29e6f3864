// The results, layout-table and safety-map pages of the report printed by the program's File >
// Print to a PDF file: every page's title and its key values come out as text, the safety map as
// a picture, and a PNG of each page is kept for review.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "Pixels.h"
#include "ReportGuiSupport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Bmp.h"
#include "Print.h"
#include "wx/WxPrint.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"

namespace {

std::string Out(const char* name) {
  const std::string folder = std::string(BinaryDir()) + "/report_results_gui";
  mkdir(folder.c_str(), 0755);
  return folder + "/" + name;
}

std::string NoBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// Prints the project `project` fills in by the program's File > Print to `name`.pdf and keeps PNGs
// of its pages as screenshots `name`-N.png; returns the text of the PDF, and the pages the
// report's plan counted and the PDF holds.
struct Printed {
  std::string text;
  int planned = -1, pages = -1;
};
Printed PrintToPdf(const char* name, std::function<void()> project) {
  std::vector<report_gui::MenuPrint> jobs{{std::move(project), Out((std::string(name) + ".pdf").c_str())}};
  EXPECT_TRUE(report_gui::PrintByFileMenu(jobs));
  const report_gui::PdfCheck pdf = report_gui::ReadPdf(jobs[0].pdf, std::string(BinaryDir()) + "/screenshots/" + name);
  return {pdf.text, jobs[0].plannedPages, pdf.pages};
}

void Layers(COmvikApp& a, int n) {
  a.m_numReinfLayers = n;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_pulloutSafetyFactor = 1.5;
  a.m_geoTypeName[0] = "GG-40";
  a.m_geoCoverageRatio[0] = 1.0;
  for (int i = 0; i < n; ++i) {
    a.m_reinfElevation[i] = 0.6 * (i + 1);
    a.m_reinfTypeIndex[i] = 0;
    a.m_reinfTypeName[i] = "GG-40";
    a.m_reinfLength[i] = 7.0;
    a.m_reinfFrontXSimple[i] = a.m_reinfElevation[i];
    a.m_tavailX1[i] = a.m_reinfElevation[i];
    a.m_tavailX2[i] = a.m_tavailX1[i] + 1.2;
    a.m_tavailX3[i] = i == n - 1 ? a.m_tavailX2[i] : a.m_tavailX1[i] + 5.5;
    a.m_tavailX4[i] = a.m_tavailX1[i] + 7.0;
    a.m_tavailT1[i] = 12.0;
    a.m_tavailT2[i] = 35.0;
    a.m_reinfSingleTypeRearPullout[i] = 8.0;
  }
}

// Every analysis done, with its results, six layers, and the rotational safety map's picture; the
// two-part map's file is missing.
void ResultsProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_projectTitle = "Results fixture";
  a.m_canPrint = 1;  // as a completed run leaves it
  Layers(a, 6);
  a.m_rotationalAnalysisDone = a.m_slidingAnalysisDone = a.m_threePartAnalysisDone = 1;
  a.m_numStartPoints = 4;
  a.m_numExitPoints = 3;
  a.m_thetaExitLoopStart = 61.0;
  for (int k = 0; k < 4; ++k) {
    a.m_rotEntryFs[k] = 1.9 - 0.1 * k * (3 - k);
    a.m_rotEntryXUp[k] = 8.0 + k;
    a.m_rotEntryYUp[k] = 6.0;
    a.m_rotEntryXc[k] = -2.0;
    a.m_rotEntryYc[k] = 12.0;
    a.m_rotEntryRadius[k] = 12.5;
  }
  for (int k = 0; k < 3; ++k) a.m_rotExitFs[k] = 1.7 + 0.05 * k;
  a.m_dsSlidingOption = SLIDING_OPTIONS_1_AND_2;
  for (int s : {0, 1, 2, 3, 4, 5, 100}) {
    a.m_dsLayerFs[s] = 2.1 + 0.1 * (s % 7);
    a.m_dsLayerXa[s] = s == 100 ? 0.0 : a.m_reinfElevation[s];
    a.m_dsLayerXb[s] = a.m_dsLayerXa[s] + 4.0;
    a.m_dsLayerXc[s] = a.m_dsLayerXb[s] + 2.0;
    a.m_dsLayerYc[s] = 4.0;
    a.m_dsLayerZeta[s] = 55.0;
    a.m_dsTrialX1[s] = a.m_dsLayerXa[s] + 1.0;
    a.m_dsTrialX2[s] = a.m_dsLayerXa[s] + 8.0;
  }
  a.m_dsLayerFs[4] = FS_NOT_ANALYSED;
  a.m_dsLayerXb[1] = a.m_dsTrialX1[1];  // on the front boundary of its search
  a.m_dsLayerZeta[2] = 89.0;             // on the steep limit
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  a.m_wedge3MeshLeftNx = a.m_wedge3MeshLeftNy = a.m_wedge3MeshRightNx = a.m_wedge3MeshRightNy = 2;
  for (int k = 0; k < 16; ++k) a.m_ds3CaseFs[k] = 1.6 + 0.01 * k;
  const double x[4] = {1.0, 9.0, 14.0, -3.0}, y[4] = {-2.0, -1.0, 4.0, 0.0};
  for (int k = 0; k < 4; ++k) {
    a.m_wedge3CriticalX[k] = x[k];
    a.m_wedge3CriticalY[k] = y[k];
  }
  a.m_quantityFaceOption = 1;
  a.m_reembedmentLength = 1.0;

  PixelImage map;
  map.Resize(120, 60);
  for (int py = 0; py < 60; ++py)
    for (int px = 0; px < 120; ++px) map.Set(px, py, RGB(2 * px, 4 * py, 128));
  EXPECT_TRUE(platform::WriteBmpFile(map, CString(Out("Veldor1.bmp"))));
  a.m_settingsDirectory = CString(std::string(BinaryDir()) + "/report_results_gui");
  std::remove(Out("Veldor2.bmp").c_str());
  a.m_rotationalSafetyMapReady = a.m_slidingSafetyMapReady = 1;  // the two-part map's file is missing

  for (int& s : a.m_printSection) s = 0;
  for (int s : {PRINT_STRENGTH_DISTRIBUTION, PRINT_ROTATIONAL_RESULTS, PRINT_TRANSLATIONAL_RESULTS,
                PRINT_THREE_PART_RESULTS, PRINT_LAYOUT_TABLE, PRINT_SAFETY_MAP_ROTATIONAL,
                PRINT_SAFETY_MAP_TRANSLATIONAL})
    a.m_printSection[s] = 1;
}

// The first page holding the word `word`, or 0.
int PageOf(const std::vector<report_gui::PdfWord>& words, const std::string& word) {
  for (const auto& w : words)
    if (w.text == word) return w.page;
  return 0;
}

TEST(ReportResultsPages, EveryResultsSectionPrintsItsPageToPdf) {
  const Printed printed = PrintToPdf("report_results", ResultsProject);
  const std::string& text = printed.text;
  EXPECT_EQ(printed.planned, 7);
  EXPECT_EQ(printed.pages, 7);
  for (const char* expected :
       {"DISTRIBUTION OF AVAILABLE STRENGTH ALONG EACH REINFORCEMENT LAYER", "RESULTS OF ROTATIONAL STABILITY ANALYSIS",
        "RESULTS OF TRANSLATIONAL ANALYSIS", "RESULTS OF 3-PART WEDGE ANALYSIS",
        "REINFORCEMENT LAYOUT:  TABULATED DATA & QUANTITIES", "QUANTITIES",
        "SAFETY MAP:  BISHOP ROTATIONAL ANALYSIS MODE", "SAFETY MAP:  SPENCER TRANSLATIONAL, 2-PART WEDGE",
        "Not Calculated", "Xb = X1  NOTE 20", "89\xC2\xB0  NOTE 30",
        "On extreme X-entry", "1.600", "(*)", "Page 7 of  7"})
    EXPECT_NE(text.find(NoBlanks(expected)), std::string::npos) << expected << "\n" << text;
  // The layout page's picture names Lsv and Lre above the table's headings in letters of 7 points
  // or more.
  const auto words = report_gui::PdfWords(Out("report_results.pdf"));
  const int layout = PageOf(words, "QUANTITIES");
  double headings = 0;
  for (const auto& w : words)
    if (w.page == layout && w.text == "Layer") headings = w.yMin;
  EXPECT_GT(headings, 0);
  for (const char* name : {"Lsv", "Lre"}) {
    const auto above = std::find_if(words.begin(), words.end(), [&](const report_gui::PdfWord& w) {
      return w.page == layout && w.text == name && w.yMax < headings;
    });
    ASSERT_NE(above, words.end()) << name;
    EXPECT_GE(above->yMax - above->yMin, 7.0) << name;
  }
  // The two-part statuses in their column (from 9400 twips, 470 points) print in letters of 7
  // points or more.
  const int translational = PageOf(words, "TRANSLATIONAL");
  int notes = 0;
  for (const auto& w : words) {
    if (w.page != translational || w.text != "NOTE" || w.xMin < 465) continue;
    ++notes;
    EXPECT_GE(w.yMax - w.yMin, 7.0);
  }
  EXPECT_GE(notes, 2);
  // The rotational map's picture fills most of its page; the two-part map, whose file is missing,
  // leaves its page without one.
  auto coloured = [](COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return std::max({r, g, b}) - std::min({r, g, b}) > 40;
  };
  EXPECT_GT(pixels::Count(pixels::Read(Shot("report_results-6")), coloured), 60000);
  EXPECT_LT(pixels::Count(pixels::Read(Shot("report_results-7")), coloured), 100);
}

// A Top-Down project of four layers with its table's results.
void TopDownProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  Layers(a, 4);
  a.m_facingOn = 1;
  a.m_facingUnitWeight = 20.0;
  for (int i = 0; i < 4; ++i) {
    a.m_tdTmax[i] = 10.0 + i;
    a.m_tdTmaxX[i] = 2.0;
    a.m_tdTo[i] = 5.0;
    a.m_tdFacingVolumeAbove[i] = 0.2 * (4 - i);
    a.m_tdFacingRh[i] = 1.5;
  }
  for (int& s : a.m_printSection) s = 0;
  a.m_printTopDownTable = 1;
  a.m_rotationalAnalysisDone = 1;
  a.m_canPrint = 1;
}

TEST(ReportResultsPages, TheTopDownTablePrintsToPdf) {
  const Printed printed = PrintToPdf("report_topdown_table", TopDownProject);
  const std::string& text = printed.text;
  EXPECT_EQ(printed.pages, printed.planned);
  EXPECT_NE(text.find(NoBlanks("TABULATED RESULTS OF TOP-DOWN METHOD")), std::string::npos) << text;
  EXPECT_NE(text.find(NoBlanks("stacked facing units")), std::string::npos) << text;
  EXPECT_TRUE(NonEmptyFile(Shot("report_topdown_table-1")));
}

TEST(ReportResultsPages, PrintedTablesStandInsideTheirBordersAndNoRuleCutsARow) {
  // The Top-Down table of 19 layers with its facing columns; the rotational, translational and
  // critical-results pages of a project whose rotational and two-part searches excluded a square.
  const std::string topDown = Out("tables_topdown.pdf"), results = Out("tables_results.pdf");
  std::vector<report_gui::MenuPrint> jobs{
      {[] {
         TopDownProject();
         Layers(theApp, 19);
         for (int i = 0; i < 19; ++i) {
           theApp.m_tdTmax[i] = 10.0 + i;
           theApp.m_tdTo[i] = 5.0;
           theApp.m_tdFacingVolumeAbove[i] = 0.1 * (19 - i);
           theApp.m_tdFacingRh[i] = 1.5;
         }
       },
       topDown},
      {[] {
         ResultsProject();
         COmvikApp& a = theApp;
         a.m_exclusionZoneGlobalUsed = a.m_exclusionZone2PUsed = 1;
         a.m_exclusionZoneGlobalPointCount = a.m_exclusionZone2PPointCount = 4;
         const double x[4] = {1, 3, 3, 1}, y[4] = {0, 0, 3, 3};
         for (int k = 0; k < 10; ++k) {
           a.m_exclusionZoneGlobalX[k] = a.m_exclusionZone2PX[k] = x[k < 4 ? k : 0];
           a.m_exclusionZoneGlobalY[k] = a.m_exclusionZone2PY[k] = y[k < 4 ? k : 0];
         }
         for (int& section : a.m_printSection) section = 0;
         for (int section : {PRINT_ROTATIONAL_RESULTS, PRINT_TRANSLATIONAL_RESULTS, PRINT_CRITICAL_RESULTS,
                             PRINT_LAYOUT_DRAWING})
           a.m_printSection[section] = 1;
       },
       results}};
  ASSERT_TRUE(report_gui::PrintByFileMenu(jobs));
  report_gui::ReadPdf(topDown, std::string(BinaryDir()) + "/screenshots/tables_topdown");
  report_gui::ReadPdf(results, std::string(BinaryDir()) + "/screenshots/tables_results");

  // The frame's right rule stands at 11200 twips from the printable area's left edge, a quarter
  // inch in from the paper's: 578 points.
  constexpr double kRight = (11200 + 360) / 20.0;
  constexpr double kBelowHeader = 60.0;  // points: the page body, below the header's rules
  const auto tdWords = report_gui::PdfWords(topDown);
  EXPECT_EQ(PageOf(tdWords, "19"), 1) << "layer 19's row";
  for (const std::string& fault :
       report_gui::WordsAcrossRules(tdWords, report_gui::PdfRules(topDown, 1), 1, kBelowHeader, kRight))
    ADD_FAILURE() << "Top-Down table: " << fault;

  const auto words = report_gui::PdfWords(results);
  const int rotational = PageOf(words, "(Theta-exit"), translational = PageOf(words, "Interface"),
            critical = PageOf(words, "CRITICAL");
  ASSERT_GT(rotational, 0);
  ASSERT_GT(translational, 0);
  ASSERT_GT(critical, 0);
  for (const std::string& fault : report_gui::WordsAcrossRules(words, report_gui::PdfRules(results, rotational),
                                                               rotational, kBelowHeader, kRight))
    ADD_FAILURE() << "rotational results: " << fault;
  // Below the figure at the top of the translational page (it ends 3590 twips down).
  for (const std::string& fault : report_gui::WordsAcrossRules(
           words, report_gui::PdfRules(results, translational), translational, (3590 + 360) / 20.0, kRight))
    ADD_FAILURE() << "translational results: " << fault;
  // The critical rows are shaded without a full stop at either end.
  for (const auto& w : words) EXPECT_NE(w.text, ".") << "a stray dot on page " << w.page << " at " << w.xMin;
  // The exclusion note stays inside the margin, and the square's corners are printed.
  std::string criticalText;
  for (const auto& w : words) {
    if (w.page != critical) continue;
    EXPECT_LE(w.xMax, kRight + 0.75) << w.text;
    criticalText += w.text + " ";
  }
  for (const char* expected : {"excluded from this polygon:", "(1.00, 0.00) (3.00, 0.00) (3.00, 3.00) (1.00, 3.00)"})
    EXPECT_NE(criticalText.find(expected), std::string::npos) << expected << "\n" << criticalText;
}

}  // namespace
