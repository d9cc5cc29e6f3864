// The reinforcement dialogs under the wx backend: the single-type geosynthetic dialog and the
// manual layout grid open, draw, and close; screenshots are kept for review.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"

#include <sys/stat.h>

#include <string>

#include "app/OmvikApp.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ModifyReinfGeoSingle.h"
#include "input/SeeManualComplex.h"
#include "input/SeeManualSimple.h"
#include "input/SeeSingleSimple.h"
#include "WxBackend.h"

namespace {

TEST(ReinforcementUnderWx, GeosyntheticSingleTypeDialogShowsAndCancels) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_reinfSpacingMode = SPACING_FIXED;
  CModifyReinfGeoSingle dlg;
  ShowShootAndCancel(dlg, "reinforcement_geo_single", 600);
}

TEST(ReinforcementUnderWx, GeosyntheticMultipleTypeDialogShowsItsTypes) {
  theApp.ResetProjectData();
  theApp.m_geoTypeName[1] = "Second product";
  CModifyReinfGeoMulti dlg;
  const std::string path = Shot("reinforcement_geo_multi");
  bool saved = false;
  platform::CallLater(600, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    dlg.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(saved);
}

TEST(ReinforcementUnderWx, ManualLayoutGridDrawsTheLayersOverTheGeneralSlope) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  // A ground surface rising from the toe to a crest, with a second soil below it.
  const double x[] = {-20, 0, 6, 12, 40};
  const double ground[] = {0, 0, 8, 10, 10};
  for (int i = 0; i < 5; ++i) {
    theApp.m_gridX[i] = x[i];
    theApp.m_gridY[0][i] = ground[i];
    theApp.m_gridY[1][i] = -3 + 0.1 * i;
  }
  theApp.m_gridPointCount = 5;
  theApp.m_toeGridIndex = 1;
  theApp.m_numSoilLayers = 2;
  theApp.m_soilColour[0] = RGB(222, 196, 140);
  theApp.m_soilColour[1] = RGB(160, 140, 110);
  theApp.m_frameUpperY = 16;
  theApp.m_frameLowerY = -8;
  theApp.m_frameLeftX = -20;
  theApp.m_generalViewZoom = 0.75;
  theApp.m_generalViewShiftX = theApp.m_generalViewShiftY = 0;
  theApp.m_numReinfTableRows = 8;
  for (int i = 0; i < 8; ++i) {
    theApp.m_reinfTableElevation[i] = 0.5 + 1.1 * i;
    theApp.m_reinfTableLength[i] = 6.0 + 0.5 * i;
    theApp.m_reinfTableType[i] = i < 4 ? 1 : 2;
    theApp.m_reinfTableFrontPercent[i] = 100;
    theApp.m_reinfTableRearPullout[i] = i % 2 ? 2.0 : 0.0;
  }
  CSeeManualComplex dlg;
  dlg.m_typeDefined[0] = dlg.m_typeDefined[1] = 1;
  dlg.m_typeStrength[0] = 45.36;
  dlg.m_typeStrength[1] = 30.0;
  dlg.m_belowToeEnabled = 1;
  theApp.m_numBelowToeLayers = 2;
  theApp.m_belowToeDepth[1] = 1.5;
  theApp.m_belowToeFrontX[1] = -2.0;
  theApp.m_belowToeType[1] = 2;
  ShowShootAndCancel(dlg, "reinforcement_manual_layout", 700);
}

TEST(ReinforcementUnderWx, SimplifiedManualLayoutDrawsTheSlope) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_slopeAngle = 60.0;
  theApp.m_crestWidthA = 3.0;
  theApp.m_crestWidthB = 4.0;
  theApp.m_backslopeAngle = 10.0;
  theApp.m_simpleViewScale = 0.82645;
  theApp.m_numReinfTableRows = 6;
  for (int i = 0; i < 6; ++i) {
    theApp.m_reinfTableElevation[i] = 0.5 + i;
    theApp.m_reinfTableLength[i] = 5.0;
    theApp.m_reinfTableType[i] = 1;
  }
  CSeeManualSimple dlg;
  dlg.m_typeDefined[0] = 1;
  const std::string path = Shot("reinforcement_manual_layout_simple");
  bool saved = false;
  platform::CallLater(700, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    dlg.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(saved);
}

TEST(ReinforcementUnderWx, SingleTypeViewDrawsTheGeneratedLayers) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_slopeAngle = 70.0;
  theApp.m_crestWidthA = 3.0;
  theApp.m_crestWidthB = 4.0;
  theApp.m_simpleViewScale = 0.82645;
  CSeeSingleSimple view;
  view.m_spacingMode = SPACING_FIXED;
  view.m_spacing = 0.6;
  view.m_firstElevation = 0.3;
  view.m_uniformLength = 4.5;
  view.m_rearPullout = 1.0;
  view.m_availableStrength = 45.36;
  const std::string path = Shot("reinforcement_single_view");
  bool saved = false;
  platform::CallLater(700, [&] {
    saved = platform::SaveWindowScreenshot(&view, path.c_str());
    view.RouteCommand(IDCANCEL);
  });
  view.DoModal();
  EXPECT_TRUE(saved);
}

}  // namespace
