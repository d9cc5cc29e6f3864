/*
 * Gives the reinforcement types, layout choice, manual table, computed layout and below-toe layers
 * their starting values. SetDefaults writes the computed layout directly and does not derive it
 * from the layout inputs, so the two are independent here. Per-layer arrays are filled to full
 * length, and the separate counts tell how many rows are in use.
 */
#include "app/AppReinforcementMembers.h"

#include "app/AppConstants.h"
#include "app/ArrayFill.h"

void AppReinforcementMembers::SetDefaults() {
  m_hasLayersBelowToe = 0;
  // Type 1 alone gets a name; types 2 to 5 hold a single blank but carry the same numeric values
  // as type 1.
  m_geoTypeName[0] = "Geosynthetic type #1";
  for (int i = 1; i < 5; ++i) m_geoTypeName[i] = " ";
  FillArray(m_geoUltimateStrength, 100.0);
  FillArray(m_geoRfInstallation, 1.2);
  FillArray(m_geoRfDurability, 1.1);
  FillArray(m_geoRfCreep, 1.67);
  FillArray(m_geoRfAdditional, 1.0);
  FillArray(m_geoCoverageRatio, 1.0);
  m_metalTypeName[0] = "Metal Mat type #1";
  for (int i = 1; i < 5; ++i) m_metalTypeName[i] = " ";
  FillArray(m_metalYieldStrength, 450.0);
  FillArray(m_metalArea, 100.0);
  FillArray(m_metalMatWidth, 450.0);
  FillArray(m_metalRfYield, 2.08);
  FillArray(m_metalRfAdditional, 1.0);
  FillArray(m_metalCoverageRatio, 0.45);
  FillArray(m_metalSlidingFrictionCoef, 1.0);
  FillArray(m_metalSlidingAdhesionCoef, 0.0);
  FillArray(m_metalPulloutFactorTop, 0.667);
  FillArray(m_metalPulloutFactorDeep, 0.333);
  FillArray(m_metalScaleEffectFactor, 1.0);
  FillArray(m_metalBarThickness, 10.0);
  FillArray(m_metalBarSpacing, 300.0);
  m_reinforcementChoice = REINF_NOT_CHOSEN;
  m_reinfSpacingMode = SPACING_EQUAL_COUNT;
  m_numEquallySpacedReinf = 10;
  m_reinfSpacing = 0.45;
  m_firstReinfElevation = 0.2;
  m_reinfLengthMode = LENGTH_UNIFORM;
  m_uniformReinfLength = 4.2;
  m_layoutSpare = 1;
  m_frontEndStrengthPercent = 100;
  m_rearPulloutResistance = 0.0;
  m_numReinfAboveToe = 5;
  m_numReinfTableRows = 10;
  m_manualAddSpacing = 20.0;
  m_manualAddLength = 5.0;
  m_manualAddType = 1;
  m_manualAddFrontPercent = 100;
  m_manualAddRearPullout = 0.0;
  FillArray(m_reinfStrengthProfile, 0.0);
  FillArray(m_reinfStrengthProfile2, 0.0);
  // Row i lies at 0.5 i, so the 10 rows in use span 0 to 4.5 and the prefilled remainder continues
  // to 49.5.
  for (int i = 0; i < 100; ++i) m_reinfTableElevation[i] = 0.5 * i;
  FillArray(m_reinfTableLength, 5.0);
  FillArray(m_reinfTableType, 1);
  FillArray(m_reinfTableFrontPercent, 100);
  FillArray(m_reinfTableRearPullout, 0.0);
  FillArray(m_reinfSingleTypeRearPullout, 0.0);
  FillArray(m_reinfUserLength, 1.0);
  FillArray(m_reinfElevation, 1.0);
  FillArray(m_reinfLength, 5.0);
  // All 100 rows get type 1, not the -1 that marks an empty row, so in this state only
  // m_numReinfLayers, set to 1 below, limits the layout.
  FillArray(m_reinfTypeNumber, 1);
  FillArray(m_reinfTypeName, "---");
  FillArray(m_reinfFrontPercent, 100);
  FillArray(m_reinfTypeIndex, 1);
  FillArray(m_reinfFrontXSimple, 0.0);
  FillArray(m_reinfRearXSimple, 0.0);
  FillArray(m_reinfFrontX, 0.0);
  FillArray(m_reinfRearX, 0.0);
  // This count is 1 while m_hasLayersBelowToe is 0, so the count alone does not show that such
  // layers exist.
  m_numBelowToeLayers = 1;
  for (int i = 0; i < 10; ++i) m_belowToeDepth[i] = 0.5 * i;
  for (int i = 0; i < 10; ++i) m_belowToeFrontX[i] = 0.5 * i;
  FillArray(m_belowToeLength, 5.0);
  FillArray(m_belowToeType, 1);
  FillArray(m_belowToeFrontPercent, 100);
  FillArray(m_belowToeRearPullout, 0.0);
  FillArray(m_slidingStartXSimple, 0.0);
  FillArray(m_slidingStartX, 0.0);
  m_numReinfLayers = 1;
  m_pulloutSafetyFactor = 1.5;
}
