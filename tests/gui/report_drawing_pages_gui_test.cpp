// The report's geometry drawing pages and the critical-results page of the simplified slope,
// printed through the wx backend to a PDF under Xvfb: the titles are found in the text, and the
// pages are kept as PNG images for review.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "UserInput.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DC.h"
#include "Print.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/OmvikView.h"
#include "wx/WxPrint.h"

namespace {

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
  for (int j = 0; j < 10; ++j) a.m_simplePhreaticX[j] = wx[std::min(j, 2)], a.m_simplePhreaticY[j] = wy[std::min(j, 2)];
  a.m_facingOn = 1, a.m_facingType = FACING_BLOCKS, a.m_facingUnitDepth = 0.3, a.m_facingUnitHeight = 0.4;
  a.m_numReinfLayers = 8, a.m_hasLayersBelowToe = 0;
  for (int k = 0; k < 8; ++k) {
    a.m_reinfElevation[k] = 0.4 + 0.7 * k;
    a.m_reinfFrontXSimple[k] = a.m_reinfElevation[k] / std::tan(70 * 0.017453292519444445);
    a.m_reinfLength[k] = 4.5;
    a.m_reinfTypeIndex[k] = k % 2;
  }
  a.m_rotationalAnalysisDone = 1;
  a.m_numStartPoints = 1;
  a.m_rotEntryFs[0] = 1.31, a.m_rotEntryXc[0] = -1.0, a.m_rotEntryYc[0] = 9.0, a.m_rotEntryRadius[0] = 9.06;
  a.m_rotEntryXDown[0] = 0.0, a.m_rotEntryYDown[0] = 0.0;
  a.m_rotEntryXUp[0] = 6.45, a.m_rotEntryYUp[0] = 6.0;
  a.m_rotCritSliceCount = 30;
  a.m_slidingAnalysisDone = 0, a.m_threePartAnalysisDone = 0;
  a.m_exclusionZoneGlobalUsed = 1, a.m_exclusionZoneGlobalPointCount = 4;
  const double zx[4] = {3, 5, 5, 3}, zy[4] = {6, 6, 3, 3};
  for (int k = 0; k < 10; ++k) a.m_exclusionZoneGlobalX[k] = zx[k < 4 ? k : 0], a.m_exclusionZoneGlobalY[k] = zy[k < 4 ? k : 0];
  a.m_printSection[PRINT_CRITICAL_RESULTS] = 1, a.m_printSection[PRINT_LAYOUT_DRAWING] = 1;
  a.m_dsSlidingOption = 0;
}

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
    a.m_gridY[1][i] = 2.0;
    a.m_gridY[2][i] = 0.8;
    a.m_gridPhreaticY[i] = 2.5 + 0.2 * i;
  }
  a.m_toeGridIndex = 1;
  a.m_waterOption = WATER_PHREATIC;
  a.m_surchargeLoad[0] = 12.0, a.m_surchargeStartX[0] = 8.5, a.m_surchargeEndX[0] = 11.5, a.m_surchargeInclination[0] = 20;
  a.m_useStripLoads = 1;
  a.m_stripForce[1] = 40.0, a.m_stripWidth[1] = 1.0, a.m_stripDistance[1] = 9.0;
  a.m_hasTensionCrack = 1, a.m_crackDepth = 1.2, a.m_crackMinDistance = 5.0;
  a.m_facingOn = 1, a.m_facingType = FACING_BLOCKS, a.m_facingUnitDepth = 0.3, a.m_facingUnitHeight = 0.5;
  a.m_facingToPoint = 2, a.m_facingPointCount = 3, a.m_facingFromPoint = 1;
}

class CDrawingPagesView : public CView {
 public:
  COmvikView report;
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    info->SetMaxPage(3);
    return DoPreparePrinting(info);
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    dc->SetMapMode(MM_TWIPS);
    if (info->m_nCurPage == 3) GeneralProject();
    else SimplifiedProject();
    report.m_reportCurrentPage = static_cast<int>(info->m_nCurPage);
    report.m_reportLayerCount = theApp.m_numReinfLayers;
    report.PlanReport();  // the job's sections, as the print cycle plans them
    report.m_reportLastPage = 3;
    report.PrintPageHeader(dc);
    if (info->m_nCurPage == 1) report.PrintSimpleGeometry(dc, info);
    if (info->m_nCurPage == 2) report.PrintCriticalResultsSimple(dc, info);
    if (info->m_nCurPage == 3) report.PrintGeneralGeometry(dc, info);
    report.PrintPageFooter(dc);
  }
};

TEST(ReportDrawingPagesUnderWx, TheGeometryAndCriticalPagesPrintToPdf) {
  const std::string folder = std::string(BinaryDir()) + "/screenshots";
  const std::string pdf = folder + "/report_drawing_pages.pdf";
  std::remove(pdf.c_str());
  platform::SetPrintToFile(CString(pdf));
  CDrawingPagesView view;
  view.OnFilePrint();
  platform::SetPrintToFile(CString());
  theApp.ResetProjectData();

  const std::string info = user::Run("pdfinfo '" + pdf + "'");
  const size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 3) << info;
  std::string text = user::Run("pdftotext '" + pdf + "' -");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  for (const char* title : {"DRAWINGOFSPECIFIEDGEOMETRY-SIMPLE", "CRITICALRESULTSOFROTATIONAL",
                            "REINFORCEMENTLAYOUT:DRAWING", "MinimumFactorofSafety=1.31",
                            "DRAWINGOFSPECIFIEDGEOMETRY-GENERAL", "Toepoint", "SCALE:"})
    EXPECT_NE(text.find(title), std::string::npos) << title;
  user::Run("pdftoppm -r 60 -png '" + pdf + "' '" + folder + "/report_drawing_page'");
  for (const char* page : {"-1.png", "-2.png", "-3.png"})
    EXPECT_TRUE(NonEmptyFile(folder + "/report_drawing_page" + page)) << page;
}

}  // namespace
