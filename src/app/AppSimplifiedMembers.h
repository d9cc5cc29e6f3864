// Simplified geometry, uniform surcharges, strip loads, water, tension crack, the soils of
// the simplified and tiered geometries, interaction parameters and seismic parameters.
#pragma once

struct AppSimplifiedMembers {
  // Simplified slope: toe, face at angle i to height H, crest A, backslope B at beta.
  double m_slopeHeight{};
  double m_slopeAngle{};
  double m_crestWidthA{};
  double m_crestWidthB{};
  double m_backslopeAngle{};
  double m_surchargeLoad[3]{};  // kPa: Q1 over A, Q2 over B, Q3 beyond
  double m_toeSlopeAngle{};
  double m_surchargeZoneStart[3]{};  // working values of a run
  double m_surchargeZoneEnd[3]{};  // working values of a run

  // Strip loads: index 0 is strip #1.
  int m_useStripLoads{};
  int m_stripLoadInput{};
  double m_stripWidth[3]{};
  double m_stripDistance[3]{};
  double m_stripVerticalOffset[3]{};  // drawings only
  double m_stripForce[3]{};
  double m_stripSpare1[3]{};  // spare row; only stored
  double m_stripPressure[3]{};
  double m_stripSpare2[3]{};  // spare row; only stored
  int m_stripIsLiveLoad[3]{};  // 1: live load, 0: dead load

  // Water.
  int m_waterOption{};
  double m_simplePhreaticX[10]{};
  double m_simplePhreaticY[10]{};
  double m_gridPhreaticY[100]{};  // phreatic elevation at each m_gridX abscissa
  int m_numPiezoLines{};
  double m_piezoLineY[20][100]{};  // contour line k at each grid point
  double m_piezoLineHead[20]{};
  int m_soilStressMode[25]{};  // STRESS_EFFECTIVE or STRESS_TOTAL per soil

  // Tension crack, water unit weight and stress mode.
  double m_crackDepth{};
  double m_crackMinDistance{};
  int m_hasTensionCrack{};
  double m_waterUnitWeight{};
  int m_analysisStressMode{};
  int m_simplePhreaticPointCount{};
  int m_hasWaterInCrack{};
  double m_crackWaterRatio{};  // water height in the crack / crack depth

  // Reinforced, retained and foundation soil.
  double m_reinforcedSoilFrictionAngle{};
  double m_reinforcedSoilCohesion{};
  double m_reinforcedSoilUnitWeight{};
  double m_retainedSoilFrictionAngle{};
  double m_retainedSoilCohesion{};
  double m_retainedSoilUnitWeight{};
  double m_foundationSoilFrictionAngle{};
  double m_foundationSoilCohesion{};
  double m_foundationSoilUnitWeight{};

  // Interaction parameters of the geosynthetic types (index = type - 1) and seismic parameters.
  double m_geoSlidingFrictionCoef[5]{};
  double m_geoSlidingAdhesionCoef[5]{};
  double m_geoPulloutFactor[5]{};
  double m_geoScaleEffectFactor[5]{};
  double m_reinforcementForceOrientation{};  // ROR, 0 to 1
  int m_seismicChoice{};
  double m_groundAcceleration{};
  double m_khFactor{};  // Kh = factor x Ao
  int m_seismicOnPondingWater{};
  int m_kvDirection{};
  double m_kvFactorDown{};
  double m_kvFactorUp{};

  // Writes the default of every member above.
  void SetDefaults();

  bool operator==(const AppSimplifiedMembers&) const = default;
};
