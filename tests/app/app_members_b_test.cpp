// Defaults of the later member groups of the application object: general geometry and
// profiles, results, re-run requests and translational stores, settings and Top-Down tables.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/DataHomeGuard.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace {

class LaterMemberGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears answers queued by earlier tests before the constructor runs. The returned count is
    // not used in this fixture.
    headless::Reset();
    app = new COmvikApp;  // tens of megabytes: never on the stack
  }
  // TearDown also runs after a failed ASSERT, which only leaves the test body, so the object is
  // freed then too. The scratch data home is a member of the fixture and still exists at this
  // point.
  void TearDown() override { delete app; }
  ScratchDataHome home;
  // Stays null if SetUp throws before the allocation, and deleting null does nothing.
  COmvikApp* app = nullptr;
};

struct Case {
  const char* member;
  // A double& binds only to a double, so listing an int member here does not compile; those go
  // into IntCase. The same reference reads the value and changes it.
  std::function<double&(COmvikApp&)> ref;
  double expected;
};

// The stringized name keeps constants as written, so a failure reports
// m_rotTrialFs[TRIAL_STORE_SIZE - 1] and not the number behind it. The explicit double& return
// type keeps the lambda from returning a copy.
#define ENTRY(expr, expected) \
  Case { #expr, [](COmvikApp& a) -> double& { return a.expr; }, expected }

// Integer members, listed apart from the floating-point ones.
struct IntCase {
  const char* member;
  // Binds only to a plain int, so a mode listed here, such as m_dataGeometryMode, has to be stored
  // as an int and not as an enumeration type.
  std::function<int&(COmvikApp&)> ref;
  int expected;
};

#define INT_ENTRY(expr, expected) \
  IntCase { #expr, [](COmvikApp& a) -> int& { return a.expr; }, expected }

const std::vector<Case>& RealCases() {
  // Some marks appear once by name and once as a number, which pins the constant itself:
  // m_khyLayerFs has KHY_UNSET at 0 and 123456.0 at 100, m_rotBestFs has FS_BEST_INIT at 0 and
  // 10000000.9 at 9, m_dsLayerFsChange has FS_CHANGE_UNSET at 0 and -1000.0 at 100. Changing such
  // a constant therefore fails a test. Entry 100 of m_dsTrialX1 and m_dsTrialX2 leaves the series
  // (0.2 and 4.0), while the General arrays continue it: 0.5 + 0.6 * 100 = 60.5 and 4.2 + 60 =
  // 64.2.
  static const std::vector<Case> cases = {
      // general geometry, grid and profiles
      ENTRY(m_layerBoundaryX[0][0], 100.0),
      ENTRY(m_layerBoundaryX[24][1], 105.0),
      ENTRY(m_layerBoundaryX[3][2], 100000.0),
      ENTRY(m_layerBoundaryX[24][104], 100000.0),
      ENTRY(m_layerBoundaryY[0][0], 120.0),
      ENTRY(m_layerBoundaryY[0][1], 125.0),
      ENTRY(m_layerBoundaryY[0][2], 120.0),
      ENTRY(m_layerBoundaryY[0][104], 120.0),
      ENTRY(m_layerBoundaryY[1][0], 119.0),
      ENTRY(m_layerBoundaryY[24][104], 96.0),
      ENTRY(m_layerBoundaryXEdit[7][7], 100000.0),
      ENTRY(m_layerBoundaryYEdit[0][3], 120.0),
      ENTRY(m_layerBoundaryYEdit[24][0], 96.0),
      ENTRY(m_phreaticX[0], 100.0),
      ENTRY(m_phreaticX[9], 190.0),
      ENTRY(m_phreaticY[5], 100.0),
      ENTRY(m_sectionX[0], 100.0),
      ENTRY(m_sectionX[149], 1590.0),
      ENTRY(m_sectionY[0][3], 120.0),
      ENTRY(m_sectionY[0][4], 125.0),
      ENTRY(m_sectionY[0][149], 125.0),
      ENTRY(m_sectionY[2][0], 118.0),
      ENTRY(m_sectionY[24][149], 96.0),
      ENTRY(m_gridX[0], 100.0),
      ENTRY(m_gridX[9], 190.0),
      ENTRY(m_gridX[10], 10010.0),
      ENTRY(m_gridX[149], 10149.0),
      ENTRY(m_profileX[9], 190.0),
      ENTRY(m_profileX[10], 10010.0),
      ENTRY(m_gridXSpare[149], 10149.0),
      ENTRY(m_gridY[0][3], 120.0),
      ENTRY(m_gridY[0][4], 125.0),
      ENTRY(m_gridY[1][0], 110.0),
      ENTRY(m_gridY[24][149], 110.0),
      ENTRY(m_gridYSpare[0][0], 120.0),
      ENTRY(m_gridYSpare[0][149], 125.0),
      ENTRY(m_gridYSpare[12][5], 110.0),
      ENTRY(m_profileLayerY[24][149], 0.0),
      ENTRY(m_simpleProfilePhreaticY[0], 10000.0),
      ENTRY(m_profilePhreaticY[149], 10000.0),
      ENTRY(m_profileCrackBaseY[5], 0.0),
      ENTRY(m_profilePiezoY[20][149], 10000.0),
      ENTRY(m_wedgeProfileX[3], 0.0),
      // soils, trial parameters, simplified profile, three-part domains, clusters
      ENTRY(m_soilUnitWeight[24], 20.0),
      ENTRY(m_soilFrictionAngle[0], 28.0),
      ENTRY(m_soilCohesion[9], 0.0),
      ENTRY(m_dsTrialX1[0], 0.5),
      ENTRY(m_dsTrialX1[99], 59.9),
      ENTRY(m_dsTrialX1[100], 0.2),
      ENTRY(m_dsTrialX2[0], 4.2),
      ENTRY(m_dsTrialX2[99], 63.6),
      ENTRY(m_dsTrialX2[100], 4.0),
      ENTRY(m_dsTrialZetaFrom[100], 89.9),
      ENTRY(m_dsTrialZetaTo[0], 20.0),
      ENTRY(m_dsTrialZetaStep[50], 1.0),
      ENTRY(m_dsTrialX1General[100], 60.5),
      ENTRY(m_dsTrialX2General[100], 64.2),
      ENTRY(m_simpleProfileX[0], 10000.0),
      ENTRY(m_simpleProfileX[149], 10149.0),
      ENTRY(m_simpleProfileY[9][149], 10.0),
      ENTRY(m_wedge3MeshLeftXe, 1.0),
      ENTRY(m_wedge3MeshLeftZetaFrom, 45.0),
      ENTRY(m_wedge3MeshLeftZetaTo, 10.0),
      ENTRY(m_wedge3MeshLeftZetaStep, 4.0),
      ENTRY(m_wedge3MeshRightXs, 5.0),
      ENTRY(m_wedge3MeshRightXe, 6.0),
      ENTRY(m_wedge3MeshRightZetaFrom, 75.0),
      ENTRY(m_wedge3MeshRightZetaTo, 30.0),
      ENTRY(m_wedge3LineLeftYe, 1.0),
      ENTRY(m_wedge3LineRightXs, 5.0),
      ENTRY(m_wedge3LineRightZetaStep, 4.0),
      ENTRY(m_wedge3RerunLeftX, 1.0),
      ENTRY(m_wedge3RerunRightX, 5.0),
      ENTRY(m_wedge3RerunRightZeta, 45.0),
      ENTRY(m_wedge3RerunLeftZeta, 45.0),
      ENTRY(m_wedge3CriticalX[3], 0.0),
      ENTRY(m_exitClusterLimit[9], 100.0),
      ENTRY(m_entryClusterLimit[0], 100.0),
      ENTRY(m_clusterPointX[50], 0.0),
      // quantities, critical three-part wedge, rotational store
      ENTRY(m_reembedmentLength, 1.0),
      ENTRY(m_ds3CritFsChange, FS_CHANGE_UNSET),
      ENTRY(m_ds3CaseFs[399], 0.0),
      ENTRY(m_resultsViewScale, 0.82645),
      ENTRY(m_resultsViewShiftY, 0.0),
      ENTRY(m_rotTrialFs[TRIAL_STORE_SIZE - 1], 0.0),
      ENTRY(m_rotTrialFsMap[0], 0.0),
      ENTRY(m_rotBestFs[0], FS_BEST_INIT),
      ENTRY(m_rotBestFs[9], 10000000.9),
      ENTRY(m_rotBestRadius[9], 0.0),
      ENTRY(m_rotCritFs, 0.0),
      ENTRY(m_rotEntryFs[50], 0.0),
      ENTRY(m_tavailT4[99], 0.0),
      ENTRY(m_rotSlicePonding[129], 0.0),
      ENTRY(m_rotCritPondingLeft, 0.0),
      // re-run requests and translational stores
      ENTRY(m_dsWaterThrustLastY, 0.0),
      ENTRY(m_dsWedgeFsMap[TRIAL_STORE_SIZE - 1], 0.0),
      ENTRY(m_ds3WedgeY4[0], 0.0),
      ENTRY(m_khyLayerFs[0], KHY_UNSET),
      ENTRY(m_khyLayerFs[100], 123456.0),
      ENTRY(m_khyCaptured[100], KHY_UNSET),
      ENTRY(m_dsLayerFs[100], 0.0),
      ENTRY(m_dsLayerFsChange[0], FS_CHANGE_UNSET),
      ENTRY(m_dsLayerFsChange[100], -1000.0),
      ENTRY(m_dsSliceUnitWeight[100][149], 0.0),
      ENTRY(m_dsSliceBaseY[100][99], 0.0),
      ENTRY(m_toeWedgeFs, FS_NO_RESULT),
      ENTRY(m_toeWedgeTheta, 0.0),
      ENTRY(m_dsLayerFsAlong[100][50], 0.0),
      // settings, soil pages, Top-Down, facing
      ENTRY(m_safetyMapMaxFs, 5.0),
      ENTRY(m_safetyMapIncrement, 0.1),
      ENTRY(m_rfCohesion, 1.0),
      ENTRY(m_rfTanPhi, 1.0),
      ENTRY(m_pageSoilUnitWeight[24], 20.0),
      ENTRY(m_pageSoilPhi[0], 28.0),
      ENTRY(m_pageViewTop, 150.0),
      ENTRY(m_pageViewBottom, 100.0),
      ENTRY(m_pageViewX, 80.0),
      ENTRY(m_simpleViewScale, 0.82645),
      ENTRY(m_tdForceDrawScale, 1.0),
      ENTRY(m_tdTargetFs, 1.0),
      ENTRY(m_tdFsPhi, 1.0),
      ENTRY(m_tdFsCohesion, 1.0),
      ENTRY(m_facingUnitWeight, 20.0),
      ENTRY(m_facingUnitDepth, 0.3),
      ENTRY(m_facingUnitHeight, 0.2),
      ENTRY(m_facingFrictionBB, 20.0),
      ENTRY(m_facingFsAdhesionBB, 1.0),
      ENTRY(m_facingFrictionBF, 20.0),
      ENTRY(m_facingFsFrictionBF, 1.0),
      ENTRY(m_tdTmax[100], 0.0),
      ENTRY(m_tdStiffnessJ[0], 500.0),
      ENTRY(m_tdStiffnessJ[99], 500.0),
      ENTRY(m_tdTmaxCircleXDown[99], 0.0),
  };
  return cases;
}

const std::vector<IntCase>& IntCases() {
  // Counts and indexes here must agree with the arrays in RealCases: toe index 3 is the last entry
  // at ground level 120 in m_sectionY[0] and m_gridY[0], and entry 4 is already at 125. The spare
  // facing ranges are sampled at both ends, 0 to 1 at index 0 and 100 to 101 at index 100.
  static const std::vector<IntCase> cases = {
      INT_ENTRY(m_layerGeometryDefined, 0),
      INT_ENTRY(m_layerPointCount[0], 2),
      INT_ENTRY(m_layerPointCount[24], 2),
      INT_ENTRY(m_layerPointCountEdit[12], 2),
      INT_ENTRY(m_phreaticDefined, 1),
      INT_ENTRY(m_phreaticPointCount, 2),
      INT_ENTRY(m_toePointIndex, 0),
      INT_ENTRY(m_sectionCount, 6),
      INT_ENTRY(m_sectionToeIndex, 3),
      INT_ENTRY(m_gridPointCount, 6),
      INT_ENTRY(m_gridPointCountSpare, 6),
      INT_ENTRY(m_toeGridIndex, 3),
      INT_ENTRY(m_dataGeometryMode, GEOMETRY_SIMPLIFIED),
      INT_ENTRY(m_numStartPoints, 11),
      INT_ENTRY(m_numExitPoints, 11),
      INT_ENTRY(m_dsTrialSegments[100], 5),
      INT_ENTRY(m_wedge3DomainKind, WEDGE3_DOMAIN_MESH),
      INT_ENTRY(m_wedge3MeshLeftNx, 1),
      INT_ENTRY(m_wedge3MeshRightNy, 1),
      INT_ENTRY(m_wedge3LineRightN, 1),
      INT_ENTRY(m_wedge3SingleRerun, 0),
      INT_ENTRY(m_exitClusterUsed[0], 1),
      INT_ENTRY(m_exitClusterUsed[4], 0),
      INT_ENTRY(m_entryClusterUsed[0], 1),
      INT_ENTRY(m_entryClusterUsed[1], 0),
      INT_ENTRY(m_exitClusterSize[4], 2),
      INT_ENTRY(m_entryClusterSize[0], 2),
      INT_ENTRY(m_exitClusterPointCount, 2),
      INT_ENTRY(m_entryClusterPointCount, 2),
      INT_ENTRY(m_quantityFaceOption, 0),
      INT_ENTRY(m_ds3CritIterations, 0),
      INT_ENTRY(m_rotTrialCount, 0),
      INT_ENTRY(m_rotEntryStatus[50], 0),
      INT_ENTRY(m_rotCritSliceCount, 0),
      INT_ENTRY(m_rotLayerSlice[129], 0),
      INT_ENTRY(m_rerunRotReinf, 0),
      INT_ENTRY(m_rerunDs3Soil, 0),
      INT_ENTRY(m_numReinfTypes, 0),
      INT_ENTRY(m_dsWedgeCount, 0),
      INT_ENTRY(m_ds3WedgeCount, 0),
      INT_ENTRY(m_dsLayerIterations[100], 0),
      INT_ENTRY(m_reservedBlock[19], 0),
      INT_ENTRY(m_reservedFlag, 0),
      INT_ENTRY(m_safetyMapMode, 0),
      INT_ENTRY(m_safetyMapClassOn[9], 1),
      INT_ENTRY(m_tdTensionClassOn[0], 1),
      INT_ENTRY(m_classOnSpare[8], 1),
      INT_ENTRY(m_xGridBuilt, 1),
      INT_ENTRY(m_pendingSoilWarning, 0),
      INT_ENTRY(m_pageToeIndex, 0),
      INT_ENTRY(m_tdSpare, 0),
      INT_ENTRY(m_facingOn, 0),
      INT_ENTRY(m_facingType, 0),
      INT_ENTRY(m_facingFromPoint, 1),
      INT_ENTRY(m_facingToPoint, 1),
      INT_ENTRY(m_facingPointCount, 2),
      INT_ENTRY(m_facingSpareFrom[0], 0),
      INT_ENTRY(m_facingSpareFrom[100], 100),
      INT_ENTRY(m_facingSpareTo[0], 1),
      INT_ENTRY(m_facingSpareTo[100], 101),
      INT_ENTRY(m_facingRemovalFrom[0], -1),
      INT_ENTRY(m_facingRemovalTo[8], -1),
      INT_ENTRY(m_dsSlidingOption, 3),
      INT_ENTRY(m_dsSlidingLayerOn[99], 0),
      INT_ENTRY(m_tdTmaxPointIndex[0], 0),
  };
  return cases;
}

void ExpectDefaults(COmvikApp& app) {
  // The tolerance absorbs rounding in series such as 0.5 + 0.6 * 99 = 59.9, since 0.6 has no exact
  // binary form. For a value as large as 10000000.9 neighbouring doubles lie further apart than
  // 1e-12, so there it amounts to exact equality.
  for (const auto& c : RealCases()) EXPECT_NEAR(c.ref(app), c.expected, 1e-12) << c.member;
  for (const auto& c : IntCases()) EXPECT_EQ(c.ref(app), c.expected) << c.member;
}

}  // namespace

TEST_F(LaterMemberGroups, ConstructionWritesRepresentativeDefaults) { ExpectDefaults(*app); }

TEST_F(LaterMemberGroups, ResetRestoresThemAfterAChange) {
  // A shift of 3.5 is far above the tolerance, so a member that the reset misses fails in
  // ExpectDefaults: 0.0 would still read 3.5.
  for (const auto& c : RealCases()) c.ref(*app) += 3.5;
  for (const auto& c : IntCases()) c.ref(*app) += 7;
  // Names and colours are neither double nor int, so they fit neither table and are changed and
  // checked by hand.
  app->m_soilName[3] = "Clay";
  app->m_pageSoilName[24] = "Sand";
  app->m_soilColour[0] = RGB(1, 2, 3);

  app->ResetProjectData();

  ExpectDefaults(*app);
  EXPECT_TRUE(app->m_soilName[3].IsEmpty());
  EXPECT_TRUE(app->m_pageSoilName[24].IsEmpty());
  // The first colour of the soil palette, which the next test checks in full.
  EXPECT_EQ(app->m_soilColour[0], RGB(183, 255, 255));
}

TEST_F(LaterMemberGroups, ColourTablesHoldTheirFixedPalettes) {
  // One colour for each of the 25 soils. The values are written out because the table as a whole
  // follows no single formula; a changed colour has to be changed here as well.
  const COLORREF soils[25] = {
      RGB(183, 255, 255), RGB(255, 193, 255), RGB(164, 255, 209), RGB(255, 205, 155),
      RGB(136, 196, 255), RGB(255, 170, 170), RGB(177, 177, 99),  RGB(128, 128, 128),
      RGB(255, 255, 140), RGB(0, 0, 0),       RGB(32, 78, 0),     RGB(56, 74, 0),
      RGB(80, 70, 0),     RGB(104, 66, 0),    RGB(128, 62, 0),    RGB(152, 58, 0),
      RGB(176, 54, 0),    RGB(200, 50, 0),    RGB(224, 46, 0),    RGB(248, 42, 0),
      RGB(240, 85, 0),    RGB(216, 89, 0),    RGB(192, 93, 0),    RGB(168, 97, 0),
      RGB(144, 101, 0)};
  for (int i = 0; i < 25; ++i) EXPECT_EQ(app->m_soilColour[i], soils[i]) << i;
  // Red, green, purple, blue, orange; red in the low byte.
  EXPECT_EQ(app->m_reinforcementColour[0], 0x0000FFu);
  EXPECT_EQ(app->m_reinforcementColour[1], 0x00FF00u);
  EXPECT_EQ(app->m_reinforcementColour[2], 0x800080u);
  EXPECT_EQ(app->m_reinforcementColour[3], 0xFF0000u);
  // Read from the high byte down this is blue 0x40, green 0x80, red 0xFF, the same as RGB(255,
  // 128, 64).
  EXPECT_EQ(app->m_reinforcementColour[4], 0x4080FFu);
}

TEST_F(LaterMemberGroups, ArrayPatternsHoldInEveryEntry) {
  // The default general geometry: 25 two-point boundaries at x 100 and 105; the ground from
  // (100, 120) to (105, 125), boundary j level at 120 - j.
  for (int j = 0; j < 25; ++j)
    for (int i = 0; i < 105; ++i) {
      // Only entries 0 and 1 are points, matching the default point count of 2; entries 2 to 104
      // hold the filler 100000.
      ASSERT_EQ(app->m_layerBoundaryX[j][i], i == 0   ? 100.0
                                             : i == 1 ? 105.0
                                                      : 100000.0)
          << j << "," << i;
      // Only boundary 0 rises, and only at its second point. Its unused entries go back to 120,
      // not 125, and boundary 3 is 117 throughout.
      ASSERT_EQ(app->m_layerBoundaryY[j][i], j == 0 ? (i == 1 ? 125.0 : 120.0) : 120.0 - j)
          << j << "," << i;
      // The edit copy starts without the rise: its boundary 0 is 120 at index 1, where
      // m_layerBoundaryY has 125. The two arrays therefore cannot be filled by one plain copy.
      ASSERT_EQ(app->m_layerBoundaryYEdit[j][i], 120.0 - j) << j << "," << i;
    }
  // Grid 100, 110, ... 190 then fillers 10010 ... 10149; ground 120 up to index 3, 125 after.
  for (int i = 0; i < 150; ++i) {
    // Index 9 gives 190, index 10 jumps to 10010 and index 149 gives 10149, so the array stays
    // ascending across the jump. The regular part is longer than the default count of 6 grid
    // points.
    const double x = i < 10 ? 100.0 + 10.0 * i : 10000.0 + i;
    ASSERT_EQ(app->m_gridX[i], x) << i;
    ASSERT_EQ(app->m_profileX[i], x) << i;
    ASSERT_EQ(app->m_gridXSpare[i], x) << i;
    ASSERT_EQ(app->m_gridY[0][i], i <= 3 ? 120.0 : 125.0) << i;
    // Unlike the grid, the section positions have no fillers: the spacing of 10 runs on to 1590 at
    // index 149.
    ASSERT_EQ(app->m_sectionX[i], 100.0 + 10.0 * i) << i;
    ASSERT_EQ(app->m_simpleProfileX[i], 10000.0 + i) << i;
    // Row 0 is left out because it holds the stepped ground. Below it the two arrays differ: each
    // lower grid row is 110, while the section rows step down by one, to 96 at row 24.
    for (int j = 1; j < 25; ++j) {
      ASSERT_EQ(app->m_gridY[j][i], 110.0) << j << "," << i;
      ASSERT_EQ(app->m_sectionY[j][i], 120.0 - j) << j << "," << i;
    }
  }
  // Stops before entry 100, where m_dsTrialX1 drops to 0.2. At index 99 the two series reach 59.9
  // and 63.6.
  for (int i = 0; i < 100; ++i) {
    ASSERT_NEAR(app->m_dsTrialX1[i], 0.5 + 0.6 * i, 1e-12) << i;
    ASSERT_NEAR(app->m_dsTrialX2General[i], 4.2 + 0.6 * i, 1e-12) << i;
  }
  // Safety-map bounds ascend 0.0 ... 5.0, tension-map bounds descend 5.0 ... 0.0.
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(app->m_safetyMapBound[k], 0.5 * k) << k;
    EXPECT_EQ(app->m_tdTensionBound[k], 5.0 - 0.5 * k) << k;
  }
  for (int k = 0; k < 10; ++k) EXPECT_EQ(app->m_rotBestFs[k], FS_BEST_INIT) << k;
  // There are 101 entries, so index 100 is included. The empty value differs by array: m_dsLayerFs
  // starts at 0.0, but its change starts at FS_CHANGE_UNSET, so a check for no result has to use
  // the mark of the array it reads.
  for (int i = 0; i < 101; ++i) {
    ASSERT_EQ(app->m_khyLayerFs[i], KHY_UNSET) << i;
    ASSERT_EQ(app->m_khyCaptured[i], KHY_UNSET) << i;
    ASSERT_EQ(app->m_dsLayerFsChange[i], FS_CHANGE_UNSET) << i;
    ASSERT_EQ(app->m_dsLayerFs[i], 0.0) << i;
  }
  // The table samples one entry of each removal array; this covers all nine, where -1 and not 0 is
  // the default.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(app->m_facingRemovalFrom[i], -1) << i;
    EXPECT_EQ(app->m_facingRemovalTo[i], -1) << i;
  }
  for (int r = 0; r < 10; ++r)
    for (int k = 0; k < 150; ++k) ASSERT_EQ(app->m_simpleProfileY[r][k], 10.0) << r << "," << k;
}

TEST_F(LaterMemberGroups, TrialStoresStartEmptyAndAResetClearsThem) {
  // The counts and the stored values are set independently. m_ds3WedgeCount stays 0 while entry 77
  // of its store is filled, so a reset that cleared only as many entries as the count says would
  // leave 1.4 behind.
  app->m_rotTrialCount = 130000;
  app->m_rotTrialFs[TRIAL_STORE_SIZE - 1] = 1.2;
  app->m_dsWedgeCount = 5;
  app->m_dsWedgeFs[0] = 1.3;
  app->m_ds3WedgeFs[77] = 1.4;
  // The reset returns this member to 0.0, not to FS_NO_RESULT, which is the default of
  // m_toeWedgeFs.
  app->m_rotCritFs = FS_NO_RESULT;
  app->m_tdTmaxCircleRadius[5] = 3.0;
  // A high row and column, so that clearing only the first rows or slices would be noticed.
  app->m_dsSliceE[100][149] = 9.0;

  app->ResetProjectData();

  EXPECT_EQ(app->m_rotTrialCount, 0);
  EXPECT_EQ(app->m_rotTrialFs[TRIAL_STORE_SIZE - 1], 0.0);
  EXPECT_EQ(app->m_dsWedgeCount, 0);
  EXPECT_EQ(app->m_dsWedgeFs[0], 0.0);
  EXPECT_EQ(app->m_ds3WedgeFs[77], 0.0);
  EXPECT_EQ(app->m_rotCritFs, 0.0);
  EXPECT_EQ(app->m_tdTmaxCircleRadius[5], 0.0);
  EXPECT_EQ(app->m_dsSliceE[100][149], 0.0);
}
