// A two-part result store filled by hand for the translational results tests: a 10 m simplified
// slope at 45 degrees with three geosynthetic layers, the critical wedges of the layers and of
// the foundation interface, their Fs distributions, slices and a few stored trial wedges.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "headless/Headless.h"
#include "results/ResultsDS_2Part.h"

namespace ds_test {

// The critical wedge of surface L: base from Xa to Xb at elevation y, back plane to (Xc, top);
// 30 slices of equal width from Xb (boundary 0) to Xa (boundary 30), a uniform base stress.
inline void Wedge(COmvikApp& a, int L, double y, double xa, double xb, double xc, double top, double fs) {
  a.m_dsLayerFs[L] = fs;
  a.m_dsLayerXa[L] = xa;
  a.m_dsLayerXb[L] = xb;
  a.m_dsLayerXc[L] = xc;
  a.m_dsLayerYa[L] = a.m_dsLayerYb[L] = y;
  a.m_dsLayerYc[L] = top;
  a.m_dsLayerZeta[L] = 60.0;
  a.m_dsLayerIterations[L] = 7;
  for (int j = 0; j <= 30; ++j) {
    a.m_dsSliceX[L][j] = xb - (xb - xa) * j / 30.0;
    a.m_dsSliceBaseY[L][j] = y;
    a.m_dsSliceTopY[L][j] = std::min(a.m_dsSliceX[L][j], 10.0);
    a.m_dsSliceNormalStress[L][j] = 40.0;
    a.m_dsSliceWaterPressure[L][j] = 0.0;
    a.m_dsSliceThrustY[L][j] = y + 1.0;
    a.m_dsSliceT[L][j] = 2.0 * j;
    a.m_dsSliceE[L][j] = 3.0 * j;
    a.m_dsSliceUnitWeight[L][j] = 20.0;
  }
}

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
  a.m_waterOption = WATER_NONE;
  a.m_seismicChoice = SEISMIC_NO;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_numReinfLayers = 3;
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

  for (int k : {0, 1, 2, 100}) {
    const double y = k == 100 ? 0.0 : elevations[k];
    a.m_dsTrialX1[k] = y + 2.0;
    a.m_dsTrialX2[k] = y + 7.0;
    a.m_dsTrialSegments[k] = 5;
    for (int j = 0; j <= 50; ++j) a.m_dsLayerFsAlong[k][j] = FS_NO_RESULT;
    for (int j = 0; j <= 5; ++j) a.m_dsLayerFsAlong[k][j] = 2.0 + 0.1 * j;
  }
  Wedge(a, 0, 1.0, 1.0, 6.0, 10.0, 10.0, 1.8);
  Wedge(a, 1, 4.0, 4.0, 8.0, 11.0, 10.0, 1.5);
  Wedge(a, 2, 7.0, 7.0, 12.0, 13.0, 10.0, 2.2);
  Wedge(a, 100, 0.0, 0.0, 5.0, 9.0, 10.0, 1.5);
  // The run's minimum 1.5 lies on layer 2 at position 2 and on the foundation at position 3.
  a.m_dsLayerFsAlong[1][2] = 1.5;
  a.m_dsLayerFsAlong[100][3] = 1.5;

  a.m_dsWedgeCount = 4;
  const double fs[4] = {1.5, 2.5, 3.5, 1.8};
  for (int k = 0; k < 4; ++k) {
    a.m_dsWedgeFs[k] = fs[k];
    a.m_dsWedgeX1[k] = 0.0;
    a.m_dsWedgeY1[k] = 0.0;
    a.m_dsWedgeX2[k] = 4.0 + k;
    a.m_dsWedgeY2[k] = 0.0;
    a.m_dsWedgeX3[k] = 11.0 + k;
    a.m_dsWedgeY3[k] = 10.0;
  }
  a.m_safetyMapMode = 0;
}

class TwoPartResults : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    FillStore(theApp);
  }
  void TearDown() override {
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
    CResultsDS_2Part::Khy() = {};
    theApp.ResetProjectData();
  }
};

// Opens the results dialog; `body` drives it, and Escape closes it when the body left it open.
inline INT_PTR OpenResults(const std::function<void(headless::Driver&, CResultsDS_2Part&)>& body) {
  CResultsDS_2Part dlg;
  headless::Expect("CResultsDS_2Part", [&](headless::Driver& d) {
    body(d, dlg);
    if (!d.Ended()) d.Escape();
  });
  return dlg.DoModal();
}

}  // namespace ds_test
