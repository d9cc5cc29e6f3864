// A three-part result store filled by hand for the three-part results tests: a 10 m simplified
// slope at 45 degrees with three geosynthetic layers, a mesh domain of 2 x 2 points in each zone
// (16 combinations, two of them without a wedge and two sharing the lowest factor of safety), the
// critical wedge with its 45 slices, and 130,000 counted trials of which the store keeps 120,000.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "headless/Headless.h"
#include "results/ResultsDS_3Part.h"

namespace ds3_test {

constexpr int kCases = 16;
constexpr double kNoPairResult = 1000044.4;  // a combination without a wedge
constexpr int kNoWedgeRows[2] = {3, 4};
constexpr int kLowestRows[2] = {6, 11};  // both 1.35: the first is the lowest
constexpr double kTrialFs[4] = {1.5, 2.5, 3.5, 1.8};

inline double SliceX(int j) { return 16.0 - j * 17.0 / 45.0; }

inline void FillStore(COmvikApp& a) {
  a.ResetProjectData();
  a.m_isGermanText = 0;
  a.m_hideDialogIdLabel = 0;
  a.m_unitSystem = UNITS_SI;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 10.0;
  a.m_slopeAngle = 45.0;
  a.m_crestWidthA = 5.0;
  a.m_crestWidthB = 10.0;
  a.m_backslopeAngle = 0.0;
  a.m_toeSlopeAngle = 0.0;
  for (double& q : a.m_surchargeLoad) q = 0.0;
  a.m_useStripLoads = 0;
  a.m_waterOption = WATER_NONE;
  a.m_seismicChoice = SEISMIC_NO;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_numReinfLayers = 3;
  a.m_reinforcementColour[0] = RGB(120, 60, 0);
  const double elevations[3] = {1.0, 4.0, 7.0};
  for (int i = 0; i < 3; ++i) {
    a.m_reinfElevation[i] = elevations[i];
    a.m_reinfFrontXSimple[i] = elevations[i];
    a.m_reinfLength[i] = 7.0;
    a.m_reinfTypeIndex[i] = 0;
    a.m_reinfTypeNumber[i] = 1;
  }
  a.m_simpleViewScale = 0.82645;
  a.m_simpleViewShiftX = a.m_simpleViewShiftY = 0.0;
  BuildProfileSimplified(a);
  a.m_translationalMode = TRANS_MODE_THREE_PART;

  a.m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  a.m_wedge3MeshLeftXs = 1.0;
  a.m_wedge3MeshLeftYs = 0.0;
  a.m_wedge3MeshLeftXe = 3.0;
  a.m_wedge3MeshLeftYe = -1.0;
  a.m_wedge3MeshLeftNx = a.m_wedge3MeshLeftNy = 2;
  a.m_wedge3MeshLeftZetaFrom = 30.0;
  a.m_wedge3MeshLeftZetaTo = 60.0;
  a.m_wedge3MeshLeftZetaStep = 15.0;
  a.m_wedge3MeshRightXs = 10.0;
  a.m_wedge3MeshRightYs = -0.5;
  a.m_wedge3MeshRightXe = 12.0;
  a.m_wedge3MeshRightYe = -1.5;
  a.m_wedge3MeshRightNx = a.m_wedge3MeshRightNy = 2;
  a.m_wedge3MeshRightZetaFrom = 45.0;
  a.m_wedge3MeshRightZetaTo = 60.0;
  a.m_wedge3MeshRightZetaStep = 15.0;

  // Combination k: bases from (-1, 0) through (2, -0.5) and (11, -1) to (16, 10 + k / 100).
  for (int k = 0; k < kCases; ++k) {
    a.m_ds3CaseFs[k] = 2.0 + 0.1 * k;
    a.m_ds3CaseX2[k] = -1.0;
    a.m_ds3CaseY2[k] = 0.0;
    a.m_ds3CaseXLeft[k] = 2.0;
    a.m_ds3CaseYLeft[k] = -0.5;
    a.m_ds3CaseXRight[k] = 11.0;
    a.m_ds3CaseYRight[k] = -1.0;
    a.m_ds3CaseX1[k] = 16.0;
    a.m_ds3CaseY1[k] = 10.0 + k / 100.0;
  }
  for (int k : kNoWedgeRows) a.m_ds3CaseFs[k] = kNoPairResult;
  for (int k : kLowestRows) a.m_ds3CaseFs[k] = 1.35;
  const double cx[4] = {2.0, 11.0, 16.0, -1.0}, cy[4] = {-0.5, -1.0, 10.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    a.m_wedge3CriticalX[i] = cx[i];
    a.m_wedge3CriticalY[i] = cy[i];
  }
  a.m_feasibleWedgeFound = 1;
  a.m_ds3CritIterations = 7;
  a.m_wedge3SingleRerun = 0;

  // Slice r (1..45) between boundaries r - 1 (right) and r (left).
  for (int j = 0; j <= 45; ++j) {
    a.m_ds3SliceX[j] = SliceX(j);
    a.m_ds3SliceBaseY[j] = -1.0 + 0.05 * (45 - j);
    a.m_ds3SliceTopY[j] = std::clamp(SliceX(j), 0.0, 10.0);
    a.m_ds3SliceT[j] = 2.0 * j;
    a.m_ds3SliceE[j] = 3.0 * j;
    a.m_ds3SliceThrustY[j] = a.m_ds3SliceBaseY[j] + 1.0;
  }
  for (int r = 1; r <= 45; ++r) {
    a.m_ds3SliceNormalStress[r] = 40.0 + r;
    a.m_ds3SliceWaterPressure[r - 1] = 0.5 * (r - 1);
    a.m_ds3SliceUnitWeight[r] = 19.0 + 0.02 * r;
  }

  // 130,000 trials counted; four solved, the rest of the store rejected.
  a.m_ds3WedgeCount = 130000;
  for (int k = 0; k < TRIAL_STORE_SIZE; ++k) {
    const bool solved = k < 4;
    a.m_ds3WedgeFs[k] = solved ? kTrialFs[k] : FS_REJECTED;
    a.m_ds3WedgeX1[k] = 2.0;
    a.m_ds3WedgeY1[k] = -0.5;
    a.m_ds3WedgeX2[k] = 11.0;
    a.m_ds3WedgeY2[k] = -1.0;
    a.m_ds3WedgeX3[k] = 16.0 + k % 4;
    a.m_ds3WedgeY3[k] = 10.0;
    a.m_ds3WedgeX4[k] = -1.0;
    a.m_ds3WedgeY4[k] = 0.0;
  }
  a.m_safetyMapMode = 0;
}

class ThreePartResults : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    FillStore(theApp);
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    theApp.ResetProjectData();
  }
};

// Opens the results dialog with `rerunLayer` set; `body` drives it, and Escape closes it when the
// body left it open.
inline INT_PTR OpenResults(const std::function<void(headless::Driver&, CResultsDS_3Part&)>& body,
                           int rerunLayer = -1) {
  CResultsDS_3Part dlg;
  dlg.m_rerunLayer = rerunLayer;
  headless::Expect("CResultsDS_3Part", [&](headless::Driver& d) {
    body(d, dlg);
    if (!d.Ended()) d.Escape();
  });
  return dlg.DoModal();
}

}  // namespace ds3_test
