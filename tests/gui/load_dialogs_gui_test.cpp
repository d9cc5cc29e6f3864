// The real wx backend under Xvfb: the seismic, mixed-analysis, tension-crack and surcharge
// dialogs open with their drawings, are driven by real clicks, captured for review and closed by
// a click.
#include <gtest/gtest.h>

#include <string>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "input/ModifyCrackComplex.h"
#include "input/ModifyCrackSimple.h"
#include "input/ModifySeismicity.h"
#include "input/ModifySurchargeComplex.h"
#include "input/ModifyWaterMixComplex.h"
#include "input/ModifyWaterMixSimple.h"

namespace {

using namespace user;

// The colours looked for in the crack pictures: the crack itself in both geometries, the
// predefined points of the general one and the gridlines of the simple one.
constexpr COLORREF kCrack = RGB(189, 0, 0), kYellow = RGB(255, 255, 0), kGridGrey = RGB(170, 170, 170);

// A general slope of three layers on the common grid, inside a red frame.
void GeneralSlope() {
  // theApp is shared by the tests, so the reset comes first and the values below are set on top of
  // it.
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_numSoilLayers = 3;
  theApp.m_gridPointCount = 6;
  const double x[6] = {0, 12, 18, 26, 34, 60};
  const double ground[6] = {2, 2, 6, 10, 12, 12};
  for (int i = 0; i < 6; ++i) {
    theApp.m_gridX[i] = x[i];
    theApp.m_gridY[0][i] = ground[i];
    // The lower boundaries stay under the ground at every grid point: at i = 2 the second one is
    // at 3.2 under a ground of 6, and the third is flat at -4, still above the frame's lower edge
    // of -8.
    theApp.m_gridY[1][i] = i < 2 ? 0.0 : 3.0 + 0.1 * i;
    theApp.m_gridY[2][i] = -4.0;
  }
  // Grid point 1, at (12, 2), is where the flat ground ends and the slope starts to rise.
  theApp.m_toeGridIndex = 1;
  theApp.m_frameUpperY = 20;
  theApp.m_frameLowerY = -8;
  theApp.m_frameLeftX = -2;
  theApp.m_generalViewZoom = 0.75;
}

TEST(LoadDialogsUnderWx, TensionCrackOfBothGeometries) {
  GeneralSlope();
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 2.0;
  theApp.m_crackMinDistance = 18.0;
  theApp.m_hasWaterInCrack = 1;
  theApp.m_crackWaterRatio = 0.5;
  {
    CModifyCrackComplex dlg;
    // The first picture is taken inside the action, before the click, and "crack_general" after
    // it, so the two differ by what the click and the pointer changed.
    EXPECT_EQ(ActShootAndCancel(dlg, "crack_general",
                                [&] {
                                  EXPECT_TRUE(ShootTopDialog("crack_general_no_points"));
                                  ClickControl(dlg, 1107);  // predefined points
                                  PointAt(dlg, CPoint(500, 150));
                                }),
              IDCANCEL);
    const PixelImage img = pixels::Read(Shot("crack_general"));
    EXPECT_GT(pixels::Count(img, kCrack), 40) << "the crack";
    // Yellow is compared with the picture before the click, because a fixed threshold could be met
    // by yellow already in the dialog: with 12 such pixels before, at least 43 are needed after.
    EXPECT_GT(pixels::Count(img, kYellow), pixels::Count(pixels::Read(Shot("crack_general_no_points")), kYellow) + 30)
        << "the click showed no predefined points";
  }
  // The second reset drops the general slope, so the crack has to be switched on and sized again
  // for the simple dialog.
  theApp.ResetProjectData();
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackDepth = 1.5;
  theApp.m_crackMinDistance = 8.0;
  theApp.m_surchargeLoad[0] = 10;
  CModifyCrackSimple dlg;
  EXPECT_EQ(ActShootAndCancel(dlg, "crack_simple",
                              [&] {
                                EXPECT_TRUE(ShootTopDialog("crack_simple_no_grid"));
                                ClickControl(dlg, 1086);  // gridlines
                              }),
            IDCANCEL);
  const PixelImage img = pixels::Read(Shot("crack_simple"));
  EXPECT_GT(pixels::Count(img, kCrack), 40) << "the crack";
  EXPECT_GT(pixels::Count(img, kGridGrey), pixels::Count(pixels::Read(Shot("crack_simple_no_grid")), kGridGrey) + 500)
      << "the click showed no gridlines";
  theApp.ResetProjectData();
}

TEST(LoadDialogsUnderWx, SurchargeOfTheGeneralGeometry) {
  GeneralSlope();
  // The three zones lie within the grid's 0 to 60 and leave gaps (24 to 30, 40 to 44), so their
  // arrows do not share ground; the inclinations cover zero, positive and negative.
  const double loads[3] = {20, 10, 15}, starts[3] = {12, 30, 44}, ends[3] = {24, 40, 58}, omegas[3] = {0, 20, -15};
  for (int z = 0; z < 3; ++z) {
    theApp.m_surchargeLoad[z] = loads[z];
    theApp.m_surchargeStartX[z] = starts[z];
    theApp.m_surchargeEndX[z] = ends[z];
    theApp.m_surchargeInclination[z] = omegas[z];
  }
  theApp.m_useStripLoads = 1;
  theApp.m_stripForce[0] = theApp.m_stripForce[1] = 20;
  theApp.m_stripWidth[0] = theApp.m_stripWidth[1] = 2;
  theApp.m_stripDistance[0] = 4;
  theApp.m_stripDistance[1] = 16;
  CModifySurchargeComplex dlg;
  EXPECT_EQ(ActShootAndCancel(dlg, "surcharge_general"), IDCANCEL);
  // The arrows of the three zones and of the two strip loads, each in its colour (inclined arrows
  // blend with the ground behind them).
  const PixelImage img = pixels::Read(Shot("surcharge_general"));
  // Every two of these colours differ by at least 128 in some channel, well over the tolerance of
  // 60. EXPECT keeps the loop going, so each missing colour is reported.
  for (COLORREF c : {RGB(0, 128, 0), RGB(255, 0, 0), RGB(128, 0, 128), RGB(0, 0, 189), RGB(19, 142, 217)})
    EXPECT_GT(pixels::Count(img, pixels::Near(c, 60)), 30) << std::hex << c;
  theApp.ResetProjectData();
}

TEST(LoadDialogsUnderWx, SeismicAndMixedAnalysis) {
  theApp.ResetProjectData();
  theApp.m_seismicChoice = SEISMIC_YES;
  theApp.m_groundAcceleration = 0.2;
  theApp.m_kvFactorDown = 0.3;
  {
    CModifySeismicity dlg;
    std::string ao;
    EXPECT_EQ(ActShootAndCancel(dlg, "seismic", [&] { ao = TextOf(dlg, 1126); }), IDCANCEL);
    // std::stod throws on an empty string, so an empty field is read as 0 and fails the comparison
    // instead. The equality is exact: "0.20" passes, "0.21" does not.
    EXPECT_EQ(std::stod(ao.empty() ? "0" : ao), 0.2) << ao;
  }
  // Mixed analysis: the retained soil shows the total stresses it holds; a click chooses them for
  // the foundation too, and OK keeps both.
  theApp.m_soilStressMode[1] = STRESS_TOTAL;
  {
    CModifyWaterMixSimple dlg;
    // Stays false if the dialog never appears, which fails the check below.
    bool retainedTotal = false;
    EXPECT_EQ(DoModalByHand(dlg,
                            [&] {
                              if (!WaitForDialog(dlg)) return;
                              // Read before the click on 1215, so it shows the state the dialog
                              // opened with.
                              retainedTotal = OnMain([&] { return platform::ShowsChecked(dlg.GetDlgItem(1213)); });
                              ClickControl(dlg, 1215);
                              EXPECT_TRUE(ShootTopDialog("water_mix_simple"));
                              ClickControl(dlg, IDOK);
                            }),
              IDOK);
    EXPECT_TRUE(retainedTotal);
    // Index 0 was neither set nor clicked and must stay effective; only index 2 changes through
    // the click.
    EXPECT_EQ(theApp.m_soilStressMode[0], STRESS_EFFECTIVE);
    EXPECT_EQ(theApp.m_soilStressMode[1], STRESS_TOTAL);
    EXPECT_EQ(theApp.m_soilStressMode[2], STRESS_TOTAL);
  }
  CModifyWaterMixComplex dlg;
  // The layer count is given to the dialog directly and before it opens, as theApp is not set to
  // six layers here.
  dlg.m_numLayers = 6;
  EXPECT_EQ(ActShootAndCancel(dlg, "water_mix_general"), IDCANCEL);
  theApp.ResetProjectData();
}

}  // namespace
