// The report's geometry drawing pages and the critical-results page of the simplified slope,
// printed by the program's File > Print to PDF under Xvfb: the titles are found in the text, and
// the pages are kept as PNG images for review.
#include <gtest/gtest.h>

#include "../exchange/ImportedSlope.h"
#include "GuiTestSupport.h"
#include "ReportGuiSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

// Fills theApp by hand with a 6 m slope at 70 degrees and with rotational results, so the critical
// page has something to print without an analysis being run. The reset has to come first: the
// three jobs of the test share this one global project.
void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 6.0;
  a.m_slopeAngle = 70.0;
  a.m_crestWidthA = 2.0;
  a.m_crestWidthB = 4.0;
  a.m_backslopeAngle = 15.0;
  a.m_toeSlopeAngle = 5.0;
  a.m_surchargeLoad[0] = 10.0, a.m_surchargeLoad[1] = 15.0, a.m_surchargeLoad[2] = 5.0;
  a.m_useStripLoads = 1;
  a.m_stripForce[0] = 50.0, a.m_stripWidth[0] = 1.0, a.m_stripDistance[0] = 3.0;
  a.m_hasTensionCrack = 1, a.m_crackDepth = 1.5, a.m_crackMinDistance = 4.0;
  a.m_hasWaterInCrack = 1, a.m_crackWaterRatio = 0.5;
  a.m_waterOption = WATER_PHREATIC;
  a.m_simplePhreaticPointCount = 3;
  const double wx[3] = {-2, 3, 12}, wy[3] = {1, 2, 4};
  // Three water points are in use but ten entries are filled: std::min(j, 2) repeats the last
  // point, so entries 3 to 9 hold (12, 4) just as entry 2 does.
  for (int j = 0; j < 10; ++j) a.m_simplePhreaticX[j] = wx[std::min(j, 2)], a.m_simplePhreaticY[j] = wy[std::min(j, 2)];
  a.m_facingOn = 1, a.m_facingType = FACING_BLOCKS, a.m_facingUnitDepth = 0.3, a.m_facingUnitHeight = 0.4;
  a.m_numReinfLayers = 8, a.m_hasLayersBelowToe = 0;
  for (int k = 0; k < 8; ++k) {
    a.m_reinfElevation[k] = 0.4 + 0.7 * k;
    // Puts the layer's front end on the slope face: x = y / tan(70 degrees), the long factor being
    // pi / 180. The first layer, 0.4 m up, starts at x = 0.15; the last, at 0.4 + 0.7 * 7 = 5.3 m,
    // starts at x = 1.93, still below the 6 m crest.
    a.m_reinfFrontXSimple[k] = a.m_reinfElevation[k] / std::tan(70 * 0.017453292519444445);
    a.m_reinfLength[k] = 4.5;
    a.m_reinfTypeIndex[k] = k % 2;
  }
  a.m_rotationalAnalysisDone = 1;
  a.m_numStartPoints = 1;
  // The test searches the printed text for this 1.31, so the two must change together. The radius
  // is the distance from the centre (-1, 9) to the lower end (0, 0): the root of 1 + 81, about
  // 9.06.
  a.m_rotEntryFs[0] = 1.31, a.m_rotEntryXc[0] = -1.0, a.m_rotEntryYc[0] = 9.0, a.m_rotEntryRadius[0] = 9.06;
  a.m_rotEntryXDown[0] = 0.0, a.m_rotEntryYDown[0] = 0.0;
  a.m_rotEntryXUp[0] = 6.45, a.m_rotEntryYUp[0] = 6.0;
  a.m_rotCritSliceCount = 30;
  a.m_slidingAnalysisDone = 0, a.m_threePartAnalysisDone = 0;
  a.m_exclusionZoneGlobalUsed = 1, a.m_exclusionZoneGlobalPointCount = 4;
  const double zx[4] = {3, 5, 5, 3}, zy[4] = {6, 6, 3, 3};
  // Entries 4 to 9 repeat the first corner, (3, 6), while the point count stays at 4.
  for (int k = 0; k < 10; ++k) a.m_exclusionZoneGlobalX[k] = zx[k < 4 ? k : 0], a.m_exclusionZoneGlobalY[k] = zy[k < 4 ? k : 0];
  for (int& s : a.m_printSection) s = 0;
  a.m_printSection[PRINT_GEOMETRY_DRAWING] = 1;
  a.m_printSection[PRINT_CRITICAL_RESULTS] = 1, a.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  a.m_dsSlidingOption = 0;
  a.m_canPrint = 1;  // as a completed run leaves it
}

// Describes the ground as a grid: five x positions shared by the rows of m_gridY, one row for each
// layer's top. No analysis is marked as done, and the geometry drawing is the one section
// selected.
void GeneralProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_geometryInputKind = GEOMETRY_INPUT_POINTS;
  a.m_frameUpperY = 12, a.m_frameLowerY = 0, a.m_frameLeftX = 0;
  const double x[5] = {0, 5, 8, 12, 18}, y0[5] = {3, 3, 9, 9, 10};
  a.m_gridPointCount = 5;
  a.m_numSoilLayers = a.m_numProfileLayers = 3;
  for (int i = 0; i < 5; ++i) {
    a.m_gridX[i] = x[i];
    a.m_gridY[0][i] = y0[i];
    // The two lower rows are flat and lie between the lowest ground at 3 and the frame's lower
    // edge at 0, so the rows do not cross.
    a.m_gridY[1][i] = 2.0;
    a.m_gridY[2][i] = 0.8;
    a.m_gridPhreaticY[i] = 2.5 + 0.2 * i;
  }
  // Counted from 0: point 1 is (5, 3), where the ground begins its rise to (8, 9).
  a.m_toeGridIndex = 1;
  a.m_waterOption = WATER_PHREATIC;
  // The load from 8.5 to 11.5 lies on the flat crest between x = 8 and x = 12.
  a.m_surchargeLoad[0] = 12.0, a.m_surchargeStartX[0] = 8.5, a.m_surchargeEndX[0] = 11.5, a.m_surchargeInclination[0] = 20;
  a.m_useStripLoads = 1;
  a.m_stripForce[1] = 40.0, a.m_stripWidth[1] = 1.0, a.m_stripDistance[1] = 9.0;
  a.m_hasTensionCrack = 1, a.m_crackDepth = 1.2, a.m_crackMinDistance = 5.0;
  a.m_facingOn = 1, a.m_facingType = FACING_BLOCKS, a.m_facingUnitDepth = 0.3, a.m_facingUnitHeight = 0.5;
  a.m_facingToPoint = 2, a.m_facingPointCount = 3, a.m_facingFromPoint = 1;
  a.m_canPrint = 1;
  for (int& s : a.m_printSection) s = 0;
  a.m_printSection[PRINT_GEOMETRY_DRAWING] = 1;
}

// The sibling program's slope imported in English units with its toe at (50, 20) m, its last water
// point moved 40 m past the ground's end.
void ImportedProjectWithWaterBeyond() {
  imported_slope::Import(50.0, 20.0);
  imported_slope::MoveLastWaterPoint(120.0, 23.0);
  COmvikApp& a = theApp;
  a.m_unitSystem = UNITS_ENGLISH;
  a.m_canPrint = 1;
  // Clears the sections before one is selected, so choices left by an earlier job cannot add
  // pages.
  for (int& s : a.m_printSection) s = 0;
  a.m_printSection[PRINT_GEOMETRY_DRAWING] = 1;
}

TEST(ReportDrawingPagesUnderWx, TheGeometryAndCriticalPagesPrintToPdf) {
  const std::string folder = std::string(BinaryDir()) + "/screenshots";
  // Each job pairs the function that fills the project with the PDF to write. The planned page
  // count is not given here; it is read back from the job after printing.
  std::vector<report_gui::MenuPrint> jobs{{SimplifiedProject, folder + "/report_drawing_pages.pdf"},
                                          {GeneralProject, folder + "/report_drawing_pages_general.pdf"},
                                          {ImportedProjectWithWaterBeyond, folder + "/report_drawing_pages_imported.pdf"}};
  ASSERT_TRUE(report_gui::PrintByFileMenu(jobs));
  // The last job leaves an imported project in English units in the global application object. The
  // checks below need just the jobs and the PDF files, so it can be cleared now.
  theApp.ResetProjectData();

  const report_gui::PdfCheck simple = report_gui::ReadPdf(jobs[0].pdf, folder + "/report_drawing_page");
  EXPECT_EQ(simple.pages, jobs[0].plannedPages);
  // The titles are written without blanks because the text they are searched in has none; a title
  // typed with its spaces would not be found.
  for (const char* title : {"DRAWINGOFSPECIFIEDGEOMETRY-SIMPLE", "CRITICALRESULTSOFROTATIONAL",
                            "REINFORCEMENTLAYOUT:DRAWING", "MinimumFactorofSafety=1.31", "SCALE:"})
    EXPECT_NE(simple.text.find(title), std::string::npos) << title << "\n" << simple.text;
  const report_gui::PdfCheck general = report_gui::ReadPdf(jobs[1].pdf, folder + "/report_drawing_page_general");
  EXPECT_EQ(general.pages, jobs[1].plannedPages);
  for (const char* title : {"DRAWINGOFSPECIFIEDGEOMETRY-GENERAL", "Toepoint", "SCALE:"})
    EXPECT_NE(general.text.find(title), std::string::npos) << title << "\n" << general.text;
  const report_gui::PdfCheck imported = report_gui::ReadPdf(jobs[2].pdf, folder + "/report_drawing_page_imported");
  EXPECT_EQ(imported.pages, jobs[2].plannedPages);
  // ImportedProjectWithWaterBeyond sets no geometry mode itself, so this title also shows that the
  // import left a general slope.
  EXPECT_NE(imported.text.find("DRAWINGOFSPECIFIEDGEOMETRY-GENERAL"), std::string::npos) << imported.text;
}

}  // namespace
