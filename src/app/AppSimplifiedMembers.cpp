/*
 * Loads the starting input of the simplified geometry. SetDefaults assigns plain constants and
 * reads nothing back, so it can run again at any time to drop earlier input. Several defaults
 * belong together and have to change together: the point count with the phreatic coordinates, and
 * the grid elevations with the simple ones.
 */
#include "app/AppSimplifiedMembers.h"

#include "app/AppConstants.h"
#include "app/ArrayFill.h"

void AppSimplifiedMembers::SetDefaults() {
  m_slopeHeight = 6.0;
  m_slopeAngle = 45.0;
  m_crestWidthA = 2.0;
  m_crestWidthB = 2.0;
  m_backslopeAngle = 30.0;
  FillArray(m_surchargeLoad, 0.0);
  m_toeSlopeAngle = 0.0;
  FillArray(m_surchargeZoneStart, 0.0);
  FillArray(m_surchargeZoneEnd, 0.0);
  m_useStripLoads = 0;
  m_stripLoadInput = STRIP_INPUT_FOOTING_LOAD;
  FillArray(m_stripWidth, 1.0);
  FillArray(m_stripDistance, 1.0);
  FillArray(m_stripVerticalOffset, 0.0);
  // Only the first strip carries a load by default; the other two have a width and a distance but
  // zero force and zero pressure.
  m_stripForce[0] = 10.0;
  m_stripForce[1] = 0.0;
  m_stripForce[2] = 0.0;
  FillArray(m_stripSpare1, 0.0);
  m_stripPressure[0] = 10.0;
  m_stripPressure[1] = 0.0;
  m_stripPressure[2] = 0.0;
  FillArray(m_stripSpare2, 0.0);
  FillArray(m_stripIsLiveLoad, 1);
  m_waterOption = WATER_NONE;
  m_simplePhreaticX[0] = 0.0;
  m_simplePhreaticX[1] = 5.0;
  m_simplePhreaticX[2] = 8.0;
  // Entries from index 3 on repeat the fourth point (10, 4), so unused slots hold the end of the
  // line instead of zeros.
  for (int i = 3; i < 10; ++i) m_simplePhreaticX[i] = 10.0;
  m_simplePhreaticY[0] = 0.0;
  m_simplePhreaticY[1] = 1.0;
  m_simplePhreaticY[2] = 2.5;
  for (int i = 3; i < 10; ++i) m_simplePhreaticY[i] = 4.0;
  m_gridPhreaticY[0] = 100.0;
  m_gridPhreaticY[1] = 101.0;
  m_gridPhreaticY[2] = 102.5;
  // The same heights as the simple line raised by 100: 0, 1, 2.5 and 4 become 100, 101, 102.5 and
  // 104.
  for (int i = 3; i < 100; ++i) m_gridPhreaticY[i] = 104.0;
  m_numPiezoLines = 5;
  for (int k = 0; k < 20; ++k)
    for (int j = 0; j < 100; ++j) m_piezoLineY[k][j] = 100.0 - k;
  FillArray(m_piezoLineHead, 0.0);
  FillArray(m_soilStressMode, STRESS_EFFECTIVE);
  m_crackDepth = 1.0;
  m_crackMinDistance = 15.0;
  m_hasTensionCrack = 0;
  m_waterUnitWeight = 9.81;
  m_analysisStressMode = STRESS_EFFECTIVE;
  // Matches the four distinct points written above, (0, 0), (5, 1), (8, 2.5) and (10, 4).
  m_simplePhreaticPointCount = 4;
  m_hasWaterInCrack = 0;
  m_crackWaterRatio = 0.0;
  m_reinforcedSoilFrictionAngle = 34.0;
  m_reinforcedSoilCohesion = 0.0;
  m_reinforcedSoilUnitWeight = 20.0;
  m_retainedSoilFrictionAngle = 34.0;
  m_retainedSoilCohesion = 0.0;
  m_retainedSoilUnitWeight = 20.0;
  m_foundationSoilFrictionAngle = 34.0;
  m_foundationSoilCohesion = 0.0;
  m_foundationSoilUnitWeight = 20.0;
  FillArray(m_geoSlidingFrictionCoef, 0.8);
  FillArray(m_geoSlidingAdhesionCoef, 0.0);
  FillArray(m_geoPulloutFactor, 0.8);
  FillArray(m_geoScaleEffectFactor, 0.8);
  m_reinforcementForceOrientation = 0.0;
  m_seismicChoice = SEISMIC_NO;
  m_groundAcceleration = 0.0;
  m_khFactor = 0.5;
  m_seismicOnPondingWater = 0;
  m_kvDirection = KV_DOWN;
  m_kvFactorDown = 0.0;
  m_kvFactorUp = 0.0;
}
