// The reinforcement dialogs under the wx backend, closed by real clicks: the single-type
// geosynthetic dialog cancels what was typed, the multi-type one lists its types, and the layout
// views draw the layers in their types' colours over the slope.
#include <gtest/gtest.h>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"

#include <string>

#include "app/OmvikApp.h"
#include "input/MetalAcCalculator.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ModifyReinfGeoSingle.h"
#include "input/SeeManualComplex.h"
#include "input/SeeManualSimple.h"
#include "input/SeeSingleSimple.h"
#include "WxBackend.h"

namespace {

using namespace user;

// The layout's picture: the right part of the dialog, clear of the legend and the table.
CRect PictureArea(const PixelImage& img) { return CRect(img.width * 2 / 5, 0, img.width, img.height * 4 / 5); }

class CPeekGeoMulti : public CModifyReinfGeoMulti {
 public:
  using CModifyReinfGeoMulti::m_grid;
};

TEST(ReinforcementUnderWx, GeosyntheticSingleTypeDialogShowsAndCancels) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_reinfSpacingMode = SPACING_FIXED;
  const double front = theApp.m_reinfFrontPercent[0];
  CModifyReinfGeoSingle dlg;
  std::string typed;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Geosynthetic Reinforcement -- Single Type$");
    if (window.empty()) return;
    TypeInto(window, "IDD_MODIFY_REINF_GEO_SINGLE", 1295, "55");  // % of Tavailable at front-end
    typed = TextOf(dlg, 1295);
    EXPECT_TRUE(OnMain([&] { return platform::SaveWindowScreenshot(&dlg, Shot("reinforcement_geo_single").c_str()); }));
    Click(window, "IDD_MODIFY_REINF_GEO_SINGLE", IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_EQ(typed, "55");
  EXPECT_EQ(theApp.m_reinfFrontPercent[0], front) << "Cancel keeps the project as it was";
}

TEST(ReinforcementUnderWx, GeosyntheticMultipleTypeDialogShowsItsTypes) {
  theApp.ResetProjectData();
  theApp.m_geoTypeName[1] = "Second product";
  CPeekGeoMulti dlg;
  bool listed = false;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Geosynthetic Reinforcement -- Multi Type$");
    if (window.empty()) return;
    listed = OnMain([&] {
      for (long row = 1; row <= 5; ++row)
        for (long col = 1; col <= 8; ++col)
          if (dlg.m_grid.DisplayText(col, row) == CString("Second product")) return row == 2;
      return false;
    });
    EXPECT_TRUE(OnMain([&] { return platform::SaveWindowScreenshot(&dlg, Shot("reinforcement_geo_multi").c_str()); }));
    Click(window, "IDD_MODIFY_REINF_GEO_MULTI", IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_TRUE(listed) << "the second type's name in the second row";
}

// Calculating Ac by real keys: the first key of a number shows no message and stays as typed;
// Transfer Ac with the value below its range shows one message and transfers nothing; the value
// typed over it is transferred.
TEST(ReinforcementUnderWx, AcCalculatorTransfersOnlyCheckedValues) {
  theApp.ResetProjectData();
  CMetalAcCalculator dlg;
  dlg.m_mode = AC_CALCULATOR_MULTI;
  constexpr const char* kTpl = "IDD_METAL_AC_CALCULATOR";
  constexpr int kZ3 = 1174, kType = 1183, kTransfer = 1182;
  bool messageWhileTyping = true, messageAtTransfer = false, openAfterRefusal = false;
  std::string firstKey, afterRefusal;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Calculating Ac$");
    if (window.empty()) return;
    TypeInto(window, kTpl, kType, "2");
    TypeInto(window, kTpl, kZ3, "1");  // "2 x" [12]: the first key of a new value
    Pause(300);
    messageWhileTyping = !FindWindow("^Omvik\\+$").empty();
    firstKey = TextOf(dlg, kZ3);
    Click(window, kTpl, kTransfer);
    const std::string message = WaitForWindow("^Omvik\\+$");
    messageAtTransfer = !message.empty();
    Screenshot("ac_calculator_refused");
    Keys("Return");
    WaitUntilGone("^Omvik\\+$");
    Pause(300);
    openAfterRefusal = !FindWindow("^Calculating Ac$").empty();
    afterRefusal = TextOf(dlg, kZ3);
    TypeInto(window, kTpl, kZ3, "12");
    Click(window, kTpl, kTransfer);
  });
  EXPECT_FALSE(messageWhileTyping);
  EXPECT_EQ(firstKey, "1");
  EXPECT_TRUE(messageAtTransfer);
  EXPECT_TRUE(openAfterRefusal) << "Transfer Ac went on with a refused value";
  EXPECT_EQ(afterRefusal, "1") << "the refused value stays for the user to correct";
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(dlg.m_transferType, 2);
  EXPECT_NEAR(dlg.m_acMm2, 231.49, 0.005);
}

// A click that leaves a refused field for another field: its range message shows over the click,
// Return answers it, and the toolkit is left with no broken pointer state (the test fails on a
// Gdk-CRITICAL line); the refused value stays in its field, which has the focus again.
TEST(ReinforcementUnderWx, AcCalculatorRangeMessageFromAClickOnAnotherField) {
  theApp.ResetProjectData();
  CMetalAcCalculator dlg;
  dlg.m_mode = AC_CALCULATOR_MULTI;
  constexpr int kZ3 = 1174, kType = 1183;
  bool message = false;
  std::string refused;
  int focus = 0;
  const int rc = DoModalByHand(dlg, [&] {
    const std::string window = WaitForWindow("^Calculating Ac$");
    if (window.empty()) return;
    ClickControl(dlg, kZ3);
    Keys("ctrl+a");
    Type("1");
    ClickControl(dlg, kType);
    message = !WaitForWindow("^Omvik\\+$").empty();
    Keys("Return");
    WaitUntilGone("^Omvik\\+$");
    Pause(500);
    refused = TextOf(dlg, kZ3);
    focus = OnMain([&] { return dlg.FocusId(); });
    Keys("Escape");
  });
  EXPECT_TRUE(message) << "no range message";
  EXPECT_EQ(refused, "1");
  EXPECT_EQ(focus, kZ3);
  EXPECT_EQ(rc, IDCANCEL);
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
  EXPECT_EQ(ShootAndClose(dlg, "^Manual Input of Height and Length$", "reinforcement_manual_layout", IDCANCEL), IDCANCEL);
  // Each type's layers in its colour: four above the toe and the first below it (type 1, as a
  // new project has it) in type 1's, four and the second below the toe in type 2's.
  const PixelImage img = pixels::Read(Shot("reinforcement_manual_layout"));
  EXPECT_EQ(pixels::HorizontalLines(img, theApp.m_reinforcementColour[0], 15, PictureArea(img)), 5);
  EXPECT_EQ(pixels::HorizontalLines(img, theApp.m_reinforcementColour[1], 15, PictureArea(img)), 5);
  EXPECT_GT(pixels::Count(img, RGB(222, 196, 140), PictureArea(img)), 5000) << "the upper soil";
  EXPECT_GT(pixels::Count(img, RGB(160, 140, 110), PictureArea(img)), 5000) << "the lower soil";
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
  EXPECT_EQ(ShootAndClose(dlg, "^Manual Input of Height and Length$", "reinforcement_manual_layout_simple", IDCANCEL),
            IDCANCEL);
  // The retained and foundation soils in their colours, and the six layers of type 1.
  const PixelImage img = pixels::Read(Shot("reinforcement_manual_layout_simple"));
  for (int zone = 1; zone < 3; ++zone)
    EXPECT_GT(pixels::Count(img, theApp.m_soilColour[zone], PictureArea(img)), 2000) << "soil zone " << zone;
  EXPECT_EQ(pixels::HorizontalLines(img, theApp.m_reinforcementColour[0], 15, PictureArea(img)), 6);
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
  EXPECT_EQ(ShootAndClose(view, "^Single Input -- Simplified Geometry$", "reinforcement_single_view", IDOK), IDOK);
  // From 0.3 m every 0.6 m up to the crest at 6 m: ten layers.
  const PixelImage img = pixels::Read(Shot("reinforcement_single_view"));
  EXPECT_EQ(pixels::HorizontalLines(img, theApp.m_reinforcementColour[0], 15, PictureArea(img)), 10);
}

}  // namespace
