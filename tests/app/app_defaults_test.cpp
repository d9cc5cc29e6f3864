/*
 * Checks what a COmvikApp holds after construction, what ResetProjectData puts back and what it
 * leaves alone. Two tables pair a member with its expected default and a way to alter it, and
 * ExpectDefaults walks both, so the construction test and the reset test judge by the same list.
 * Loops over whole arrays back up the sampled entries of the tables. The fixture gives each of its
 * tests its own application in a scratch data home, while the last test looks at the global
 * theApp.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/OmvikApp.h"
#include "app/DataHomeGuard.h"
#include "headless/Headless.h"

namespace {

// A fresh application object on the heap (it is tens of megabytes), with its data folder
// in a scratch data home.
class FreshApp : public ::testing::Test {
 protected:
  // The first Reset drops whatever earlier tests left queued, so the count taken in TearDown
  // belongs to this test alone. It has to come before the application is constructed.
  void SetUp() override {
    headless::Reset();
    app = std::make_unique<COmvikApp>();
  }
  // The application goes first, so anything its destructor uses up is already counted when Reset
  // returns the number of unused answers. A test that queues more answers than the code consumes
  // fails here.
  void TearDown() override {
    app.reset();
    EXPECT_EQ(headless::Reset(), 0u) << "queued answers left unused";
  }
  // Declared before app, so the scratch data home exists before the application is built and
  // outlives it. The constructor takes its settings folder from this home.
  ScratchDataHome home;
  std::unique_ptr<COmvikApp> app;
};

// One member entry, its constructor value and a change away from it.
struct NumberCase {
  const char* member;
  // Integers and floating-point members share one table because each value is read as a double,
  // which holds any 32-bit int exactly.
  std::function<double(const COmvikApp&)> value;
  double expected;
  std::function<void(COmvikApp&)> change;
};
struct TextCase {
  const char* member;
  // One reference serves both for reading and for changing the text. It needs a non-const
  // application, which is why ExpectDefaults takes one.
  std::function<CString&(COmvikApp&)> ref;
  const char* expected;
};

// The expression is pasted after "a." and also turned into the text shown on failure, so array
// elements work as well as plain members. Adding 7 moves a value off its default: -1 becomes 6,
// 0.5 becomes 7.5.
#define NUM(expr, expected) \
  NumberCase { #expr, [](const COmvikApp& a) { return static_cast<double>(a.expr); }, expected, [](COmvikApp& a) { a.expr += 7; } }
// The explicit return type matters: without it the lambda would return a copy, and a change made
// through ref would miss the member.
#define TEXT(expr, expected) \
  TextCase { #expr, [](COmvikApp& a) -> CString& { return a.expr; }, expected }

// Representative defaults of every member group of the project, scalars and array patterns,
// all of which a reset restores.
const std::vector<NumberCase>& NumberCases() {
  // Built once, on the first call, and shared by the tests. Arrays are sampled at the ends and
  // where a pattern changes: m_piezoLineY[19][99] is 100 - 19 = 81, m_reinfTableElevation[99] is
  // 0.5 * 99 = 49.5, and m_simplePhreaticX stays at 10.0 from index 3 to 9.
  static const std::vector<NumberCase> cases = {
      // status flags, print selection, mode choices
      NUM(m_geometryChangedForSliding, 0), NUM(m_mainMenuShown, 0), NUM(m_menuStateSpare, -1),
      NUM(m_confirmedGeometryMode, -1), NUM(m_confirmedMaterial, -1), NUM(m_slidingAnalysisDone, 0),
      NUM(m_rotationalAnalysisDone, 0), NUM(m_threePartAnalysisDone, 0), NUM(m_isProjectOpen, 1),
      NUM(m_canPrint, 0), NUM(m_printSection[PRINT_COVER_PAGE], 1), NUM(m_printSection[PRINT_INPUT_DATA], 1),
      NUM(m_printSection[PRINT_GEOMETRY_DRAWING], 1), NUM(m_printSection[PRINT_STRENGTH_DISTRIBUTION], 0),
      NUM(m_printSection[PRINT_TOPDOWN_TENSION_MAP], 0), NUM(m_printSection[29], 0),
      NUM(m_printTopDownTable, 1), NUM(m_printBlackWhite, 0), NUM(m_printLogo, 1),
      NUM(m_rotationalSafetyMapReady, 0), NUM(m_geometryMode, GEOMETRY_NONE),
      NUM(m_reinforcementMaterial, MATERIAL_GEOSYNTHETIC), NUM(m_inputModified, 0),
      NUM(m_topDownMode, ANALYSIS_GLOBAL_STABILITY), NUM(m_designCode, DESIGN_CODE_FHWA),
      NUM(m_translationalMode, TRANS_MODE_DEFINING), NUM(m_feasibleWedgeFound, 1), NUM(m_unitSystem, UNITS_SI),
      // simplified geometry, loads, water, soils, seismic
      NUM(m_slopeHeight, 6.0), NUM(m_slopeAngle, 45.0), NUM(m_crestWidthA, 2.0), NUM(m_crestWidthB, 2.0),
      NUM(m_backslopeAngle, 30.0), NUM(m_surchargeLoad[2], 0.0), NUM(m_stripLoadInput, STRIP_INPUT_FOOTING_LOAD),
      NUM(m_stripWidth[2], 1.0), NUM(m_stripDistance[1], 1.0), NUM(m_stripForce[0], 10.0), NUM(m_stripForce[1], 0.0),
      NUM(m_stripForce[2], 0.0), NUM(m_stripPressure[0], 10.0), NUM(m_stripPressure[2], 0.0),
      NUM(m_stripIsLiveLoad[2], 1), NUM(m_waterOption, WATER_NONE), NUM(m_simplePhreaticX[0], 0.0),
      NUM(m_simplePhreaticX[1], 5.0), NUM(m_simplePhreaticX[2], 8.0), NUM(m_simplePhreaticX[3], 10.0),
      NUM(m_simplePhreaticX[9], 10.0), NUM(m_simplePhreaticY[2], 2.5), NUM(m_simplePhreaticY[9], 4.0),
      NUM(m_gridPhreaticY[0], 100.0), NUM(m_gridPhreaticY[1], 101.0), NUM(m_gridPhreaticY[2], 102.5),
      NUM(m_gridPhreaticY[3], 104.0), NUM(m_gridPhreaticY[99], 104.0), NUM(m_numPiezoLines, 5),
      NUM(m_piezoLineY[0][0], 100.0), NUM(m_piezoLineY[7][50], 93.0), NUM(m_piezoLineY[19][99], 81.0),
      NUM(m_piezoLineHead[0], 0.0), NUM(m_piezoLineHead[19], 0.0), NUM(m_soilStressMode[24], STRESS_EFFECTIVE),
      NUM(m_crackDepth, 1.0), NUM(m_crackMinDistance, 15.0), NUM(m_waterUnitWeight, 9.81),
      NUM(m_analysisStressMode, STRESS_EFFECTIVE), NUM(m_simplePhreaticPointCount, 4),
      NUM(m_reinforcedSoilFrictionAngle, 34.0), NUM(m_retainedSoilUnitWeight, 20.0),
      NUM(m_foundationSoilCohesion, 0.0), NUM(m_geoSlidingFrictionCoef[4], 0.8), NUM(m_geoPulloutFactor[0], 0.8),
      NUM(m_geoScaleEffectFactor[2], 0.8), NUM(m_seismicChoice, SEISMIC_NO), NUM(m_khFactor, 0.5),
      NUM(m_kvDirection, KV_DOWN),
      // reinforcement types, layout choice, layer tables
      NUM(m_hasLayersBelowToe, 0), NUM(m_geoUltimateStrength[4], 100.0), NUM(m_geoRfInstallation[0], 1.2),
      NUM(m_geoRfDurability[1], 1.1), NUM(m_geoRfCreep[2], 1.67), NUM(m_geoCoverageRatio[3], 1.0),
      NUM(m_metalYieldStrength[0], 450.0), NUM(m_metalArea[1], 100.0), NUM(m_metalRfYield[4], 2.08),
      NUM(m_metalCoverageRatio[2], 0.45), NUM(m_metalPulloutFactorTop[0], 0.667),
      NUM(m_metalPulloutFactorDeep[4], 0.333), NUM(m_metalBarThickness[3], 10.0), NUM(m_metalBarSpacing[1], 300.0),
      NUM(m_reinforcementChoice, REINF_NOT_CHOSEN), NUM(m_reinfSpacingMode, SPACING_EQUAL_COUNT),
      NUM(m_numEquallySpacedReinf, 10), NUM(m_reinfSpacing, 0.45), NUM(m_firstReinfElevation, 0.2),
      NUM(m_reinfLengthMode, LENGTH_UNIFORM), NUM(m_uniformReinfLength, 4.2), NUM(m_layoutSpare, 1),
      NUM(m_frontEndStrengthPercent, 100), NUM(m_numReinfAboveToe, 5), NUM(m_numReinfTableRows, 10),
      NUM(m_manualAddSpacing, 20.0), NUM(m_manualAddLength, 5.0), NUM(m_manualAddType, 1),
      NUM(m_reinfStrengthProfile[100][10], 0.0), NUM(m_reinfStrengthProfile2[0][0], 0.0),
      NUM(m_reinfTableElevation[0], 0.0), NUM(m_reinfTableElevation[1], 0.5), NUM(m_reinfTableElevation[99], 49.5),
      NUM(m_reinfTableLength[99], 5.0), NUM(m_reinfTableType[50], 1), NUM(m_reinfTableFrontPercent[0], 100),
      NUM(m_reinfUserLength[0], 1.0), NUM(m_reinfElevation[0], 1.0), NUM(m_reinfElevation[99], 1.0),
      NUM(m_reinfLength[0], 5.0), NUM(m_reinfTypeNumber[99], 1), NUM(m_reinfFrontPercent[10], 100),
      NUM(m_reinfTypeIndex[0], 1), NUM(m_reinfFrontX[5], 0.0), NUM(m_numBelowToeLayers, 1),
      NUM(m_belowToeDepth[0], 0.0), NUM(m_belowToeDepth[9], 4.5), NUM(m_belowToeFrontX[3], 1.5),
      NUM(m_belowToeLength[9], 5.0), NUM(m_belowToeType[0], 1), NUM(m_belowToeFrontPercent[4], 100),
      NUM(m_numReinfLayers, 1), NUM(m_pulloutSafetyFactor, 1.5),
      // exclusion zones, rotational domain, display settings, surcharge zones, tiers
      NUM(m_exclusionZoneGlobalUsed, EXCLUSION_ZONE_NO), NUM(m_exclusionZoneGlobalPointCount, 2),
      NUM(m_exclusionZoneGlobalX[0], 1.0), NUM(m_exclusionZoneGlobalX[1], 2.0), NUM(m_exclusionZoneGlobalX[2], 1.0),
      NUM(m_exclusionZoneGlobalY[9], 1.0), NUM(m_exclusionZone2PPointCount, 2), NUM(m_exclusionZone2PY[1], 2.0),
      NUM(m_exclusionZone2PX[5], 1.0), NUM(m_exclusionZone3PX[1], 2.0), NUM(m_exclusionZone3PY[9], 1.0),
      NUM(m_circleExitMode, EXIT_RANGE_X), NUM(m_circleExitFrom, -1.0), NUM(m_circleExitTo, -0.001),
      NUM(m_circleStartFrom, 7.0), NUM(m_circleStartTo, 15.0), NUM(m_circleExitFromElevation, 0.0),
      NUM(m_circleStartFromElevation, 6.0), NUM(m_circleStartToElevation, 7.1547),
      NUM(m_thetaExitLoopStart, THETA_EXIT_LOOP_START_DEFAULT), NUM(m_thetaExitMin, -90.0),
      NUM(m_useThetaExitMin, 0), NUM(m_globalMethod, METHOD_COMPREHENSIVE_BISHOP),
      NUM(m_topDownPointsPerLayer, 201), NUM(m_topDownStartMode, START_RANGE_X1_X2),
      NUM(m_topDownStartX[0], -10000.0), NUM(m_topDownStartX[49], -10000.0), NUM(m_numSoilLayers, 2),
      NUM(m_displayPrecision, PRECISION_MEDIUM), NUM(m_geometryInputKind, GEOMETRY_INPUT_POINTS),
      NUM(m_numProfileLayers, 1), NUM(m_frameUpperY, 150.0), NUM(m_frameLowerY, 100.0), NUM(m_frameLeftX, 80.0),
      NUM(m_frameRightX, 163.0), NUM(m_soilPageZoomSaved, 1.0), NUM(m_soilPageZoom, 1.0),
      NUM(m_generalViewZoom, 0.75), NUM(m_generalViewShiftX, 0.0), NUM(m_surchargeXInt[0], 100),
      NUM(m_surchargeXInt[2], 120), NUM(m_surchargeXInt[3], 110), NUM(m_surchargeXInt[5], 130),
      NUM(m_surchargeStartX[0], 100.0), NUM(m_surchargeStartX[2], 120.0), NUM(m_surchargeEndX[0], 110.0),
      NUM(m_surchargeEndX[2], 130.0), NUM(m_surchargeInclination[1], 0.0), NUM(m_numTiers, 3),
      NUM(m_slopingToeLength, 5.0), NUM(m_tierHeight[0], 5.0), NUM(m_tierHeight[9], 5.0),
      NUM(m_tierSlope[4], 80.0), NUM(m_tierTopOffset[9], 2.0), NUM(m_tierBackBottom[0], 5.0),
      NUM(m_tierBackTop[3], 5.0),
  };
  return cases;
}

const std::vector<TextCase>& TextCases() {
  // The comparison is exact, so a single space and an empty text are different defaults: the
  // sampled type names after the first hold one space, the paths hold nothing.
  static const std::vector<TextCase> cases = {
      TEXT(m_infoBoxDisplay[INFO_BOX_ESSENTIALS], "SHOW"), TEXT(m_infoBoxDisplay[2], "SHOW"),
      TEXT(m_infoBoxDisplay[INFO_BOX_LOGO], "SHOW"), TEXT(m_infoBoxDisplay[9], "SHOW"),
      TEXT(m_reservedText, ""), TEXT(m_lastDatabaseFile, "Not available, yet"), TEXT(m_databaseFilePath, ""),
      TEXT(m_projectFilePath, ""), TEXT(m_companyName, ""), TEXT(m_projectDescription, ""),
      TEXT(m_logoBitmapPath, ""), TEXT(m_geoTypeName[0], "Geosynthetic type #1"), TEXT(m_geoTypeName[1], " "),
      TEXT(m_geoTypeName[4], " "), TEXT(m_metalTypeName[0], "Metal Mat type #1"), TEXT(m_metalTypeName[4], " "),
      TEXT(m_reinfTypeName[0], "---"), TEXT(m_reinfTypeName[99], "---"), TEXT(m_numSoilLayersText, "TWO"),
  };
  return cases;
}

// EXPECT rather than ASSERT lets one run list every member that differs, by name. Numbers are
// compared without tolerance, so an entry must give the very double the application stores.
void ExpectDefaults(COmvikApp& app) {
  for (const auto& c : NumberCases()) EXPECT_EQ(c.value(app), c.expected) << c.member;
  for (const auto& c : TextCases()) EXPECT_EQ(c.ref(app), CString(c.expected)) << c.member;
}

}  // namespace

// Both confirmed members start at -1, and the project counts as open even though no geometry or
// reinforcement has been chosen.
TEST_F(FreshApp, ConstructionLeavesNothingChosenOrConfirmed) {
  EXPECT_EQ(app->m_geometryMode, GEOMETRY_NONE);
  EXPECT_EQ(app->m_reinforcementChoice, REINF_NOT_CHOSEN);
  EXPECT_EQ(app->m_confirmedGeometryMode, -1);
  EXPECT_EQ(app->m_confirmedMaterial, -1);
  EXPECT_EQ(app->m_isProjectOpen, 1);
}

// These members are kept out of the shared tables because a reset does not treat them alike: the
// saved-by text, reserved file text, dialog label flag and settings folder return to these values,
// while the look, icons, version text, menu pointer and startup folder keep what they hold.
TEST_F(FreshApp, ConstructionSetsFrameworkStateFoldersAndVersionTexts) {
  EXPECT_EQ(app->m_hiColorIcons, 1);
  EXPECT_EQ(app->m_appLook, 0);
  EXPECT_EQ(app->m_dwRestartManagerSupportFlags, AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS);
  EXPECT_EQ(app->m_appUserModelId, CString("Omvik.AppID.NoVersion"));
  EXPECT_EQ(app->m_hideDialogIdLabel, 1);
  EXPECT_EQ(app->m_mainMenuDialog, nullptr);
  EXPECT_EQ(app->m_programVersionText, CString("Omvik+:  Update #0.175 "));
  EXPECT_EQ(app->m_savedByVersionText, CString("Not Saved yet"));
  EXPECT_EQ(app->m_loadedFileVersion, 0);
  EXPECT_TRUE(app->m_reservedFileText.IsEmpty());
  // Compared with the current directory at this moment, so nothing between construction and this
  // line may change the directory of the process.
  EXPECT_EQ(app->m_startupDirectory, platform::CurrentDirectory());
  EXPECT_EQ(app->m_settingsDirectory, home.ProgramFolder());
  EXPECT_TRUE(platform::DirectoryExists(home.ProgramFolder()));
}

TEST_F(FreshApp, ConstructionWritesTheDefaultOfEveryGroup) { ExpectDefaults(*app); }

TEST_F(FreshApp, EveryShowAgainEntryStartsShownAndPrintSelectionCoversTheFirstThreeSections) {
  // The table samples four of these ten entries; the loop covers the rest.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(app->m_infoBoxDisplay[i], CString("SHOW")) << i;
  // Indexes 0, 1 and 2 expect 1, and 3 to 29 expect 0.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(app->m_printSection[i], i <= 2 ? 1 : 0) << i;
}

TEST_F(FreshApp, ArrayPatternsHoldInEveryEntry) {
  for (int k = 0; k < 20; ++k)
    for (int j = 0; j < 100; ++j) ASSERT_EQ(app->m_piezoLineY[k][j], 100.0 - k) << k << "," << j;
  // Multiples of 0.5 are exact in binary, so plain equality is enough here.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(app->m_reinfTableElevation[i], 0.5 * i) << i;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(app->m_belowToeDepth[i], 0.5 * i);
    EXPECT_EQ(app->m_belowToeFrontX[i], 0.5 * i);
  }
  // Polygons beyond their two points repeat the first point.
  const double* zones[] = {app->m_exclusionZoneGlobalX, app->m_exclusionZoneGlobalY, app->m_exclusionZone2PX,
                           app->m_exclusionZone2PY, app->m_exclusionZone3PX, app->m_exclusionZone3PY};
  // The arrays have decayed to pointers, so only the loop bound keeps the length of ten. Each X
  // and Y pair gives the points (1, 1) and (2, 2), then (1, 1) again.
  for (const double* zone : zones)
    for (int i = 0; i < 10; ++i) EXPECT_EQ(zone[i], i == 1 ? 2.0 : 1.0) << i;
  for (int i = 0; i < 25; ++i) EXPECT_EQ(app->m_soilStressMode[i], STRESS_EFFECTIVE);
}

TEST_F(FreshApp, TierEntriesBeyondTenStayZero) {
  // The tier arrays are longer than the part that gets defaults: m_tierHeight[9] is 5.0, but
  // entries 10 to 14 must be zero. A fill over the whole array would fail here.
  for (int i = 10; i < 15; ++i) {
    EXPECT_EQ(app->m_tierHeight[i], 0.0);
    EXPECT_EQ(app->m_tierSlope[i], 0.0);
    EXPECT_EQ(app->m_tierTopOffset[i], 0.0);
    EXPECT_EQ(app->m_tierBackBottom[i], 0.0);
    EXPECT_EQ(app->m_tierBackTop[i], 0.0);
  }
}

TEST_F(FreshApp, ResetRestoresEveryChangedDefault) {
  for (const auto& c : NumberCases()) c.change(*app);
  // Appending works for every text, the empty ones included: "SHOW" becomes "SHOWchanged" and ""
  // becomes "changed".
  for (const auto& c : TextCases()) c.ref(*app) += "changed";
  // Proves that the changes took effect before the reset is judged. Without it, an entry whose
  // change did nothing would pass afterwards even if the reset skipped that member.
  for (const auto& c : NumberCases()) ASSERT_NE(c.value(*app), c.expected) << c.member;
  app->m_savedByVersionText = "Omvik+:  Update #0.170 ";
  app->m_reservedFileText = "x";
  app->m_hideDialogIdLabel = 0;
  // The reset must work out the program folder again rather than keep the current text, so any
  // path other than that folder will do.
  app->m_settingsDirectory = "/elsewhere";
  // Results of other groups return too.
  app->m_tdTmax[3] = 12.5;
  app->m_tdTmaxX[3] = 4.0;

  app->ResetProjectData();

  ExpectDefaults(*app);
  EXPECT_EQ(app->m_savedByVersionText, CString("Not Saved yet"));
  EXPECT_TRUE(app->m_reservedFileText.IsEmpty());
  EXPECT_EQ(app->m_hideDialogIdLabel, 1);
  EXPECT_EQ(app->m_settingsDirectory, home.ProgramFolder());
  EXPECT_EQ(app->m_tdTmax[3], 0.0);
  EXPECT_EQ(app->m_tdTmaxX[3], 0.0);
}

TEST_F(FreshApp, ResetKeepsLanguageVersionFoldersAndTheLastTopDownTables) {
  // The test needs only a distinct non-null address to compare, so it borrows that of a local int,
  // which must outlive every use of the member.
  int menu = 0;
  CStart* const mainMenu = reinterpret_cast<CStart*>(&menu);
  app->m_isGermanText = 1;
  app->m_suppressReportBranding = 3;
  app->m_loadedFileVersion = 7;
  app->m_appLook = 215;
  app->m_hiColorIcons = 0;
  app->m_mainMenuDialog = mainMenu;
  app->m_startupDirectory = "/projects";
  app->m_programVersionText = "changed";
  // The names are close but the treatment differs: the reset clears m_tdTmax and m_tdTmaxX, as the
  // test above shows, yet keeps these m_tdPoint tables, m_tdTmaxRearLimited and m_tdTo. The
  // entries sit at scattered rows and columns, so clearing a table would show.
  app->m_tdPointForce[100][200] = 1.5;
  app->m_tdPointX[0][0] = 2.5;
  app->m_tdPointCircleAngle[50][100] = 90.0;
  app->m_tdPointRearPullout[1][2] = 3.5;
  app->m_tdPointTension[2][3] = 4.5;
  app->m_tdPointFrontPullout[3][4] = 5.5;
  app->m_tdPointFrontPulloutRaw[4][5] = 6.5;
  app->m_tdTmaxRearLimited[100] = 1;
  app->m_tdTo[7] = 0.3;

  app->ResetProjectData();

  EXPECT_EQ(app->m_isGermanText, 1);
  EXPECT_EQ(app->m_suppressReportBranding, 3);
  EXPECT_EQ(app->m_loadedFileVersion, 7);
  EXPECT_EQ(app->m_appLook, 215);
  EXPECT_EQ(app->m_hiColorIcons, 0);
  EXPECT_EQ(app->m_mainMenuDialog, mainMenu);
  EXPECT_EQ(app->m_startupDirectory, CString("/projects"));
  EXPECT_EQ(app->m_programVersionText, CString("changed"));
  EXPECT_EQ(app->m_appUserModelId, CString("Omvik.AppID.NoVersion"));
  EXPECT_EQ(app->m_tdPointForce[100][200], 1.5);
  EXPECT_EQ(app->m_tdPointX[0][0], 2.5);
  EXPECT_EQ(app->m_tdPointCircleAngle[50][100], 90.0);
  EXPECT_EQ(app->m_tdPointRearPullout[1][2], 3.5);
  EXPECT_EQ(app->m_tdPointTension[2][3], 4.5);
  EXPECT_EQ(app->m_tdPointFrontPullout[3][4], 5.5);
  EXPECT_EQ(app->m_tdPointFrontPulloutRaw[4][5], 6.5);
  EXPECT_EQ(app->m_tdTmaxRearLimited[100], 1);
  EXPECT_EQ(app->m_tdTo[7], 0.3);
  // The local int is gone by the time TearDown destroys the application, so the pointer is cleared
  // while it is still valid.
  app->m_mainMenuDialog = nullptr;
}

TEST(TheApp, ExistsOnceAndIsTheFrameworkApplication) {
  CreateTheApp();  // already done by the test program: changes nothing
  // The tests above build and destroy other COmvikApp objects; the framework's current application
  // has to be theApp all the same.
  EXPECT_EQ(AfxGetApp(), static_cast<CWinAppEx*>(&theApp));
  EXPECT_EQ(theApp.m_programVersionText, CString("Omvik+:  Update #0.175 "));
}
