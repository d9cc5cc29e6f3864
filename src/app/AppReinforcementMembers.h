// Reinforcement: the five geosynthetic and five metallic types (index = type number - 1),
// the single-type layout choice, strength profiles, the manual layer table, the computed
// layout every analysis reads, the layers below the toe and the layer count.
#pragma once

#include "CString.h"

struct AppReinforcementMembers {
  // Types.
  int m_hasLayersBelowToe{};
  CString m_geoTypeName[5];  // designated names of the types
  double m_geoUltimateStrength[5]{};
  double m_geoRfInstallation[5]{};
  double m_geoRfDurability[5]{};
  double m_geoRfCreep[5]{};
  double m_geoRfAdditional[5]{};
  double m_geoCoverageRatio[5]{};
  CString m_metalTypeName[5];  // designated names of the types
  double m_metalYieldStrength[5]{};
  double m_metalArea[5]{};
  double m_metalMatWidth[5]{};
  double m_metalRfYield[5]{};
  double m_metalRfAdditional[5]{};
  double m_metalCoverageRatio[5]{};
  double m_metalSlidingFrictionCoef[5]{};
  double m_metalSlidingAdhesionCoef[5]{};
  double m_metalPulloutFactorTop[5]{};
  double m_metalPulloutFactorDeep[5]{};
  double m_metalScaleEffectFactor[5]{};
  double m_metalBarThickness[5]{};
  double m_metalBarSpacing[5]{};

  // Layout choice and single-type input.
  int m_reinforcementChoice{};
  int m_reinfSpacingMode{};
  int m_numEquallySpacedReinf{};
  double m_reinfSpacing{};
  double m_firstReinfElevation{};
  int m_reinfLengthMode{};
  double m_uniformReinfLength{};
  int m_layoutSpare{};  // spare; only stored
  int m_frontEndStrengthPercent{};
  double m_rearPulloutResistance{};
  int m_numReinfAboveToe{};
  int m_numReinfTableRows{};
  double m_manualAddSpacing{};
  double m_manualAddLength{};
  int m_manualAddType{};
  int m_manualAddFrontPercent{};
  double m_manualAddRearPullout{};

  // Available strength at 11 points along each layer; rows as the per-layer tables.
  double m_reinfStrengthProfile[101][11]{};
  double m_reinfStrengthProfile2[101][11]{};

  // Manual layer table: row i is layer i + 1.
  double m_reinfTableElevation[100]{};
  double m_reinfTableLength[100]{};
  int m_reinfTableType[100]{};
  int m_reinfTableFrontPercent[100]{};
  double m_reinfTableRearPullout[100]{};
  double m_reinfSingleTypeRearPullout[100]{};
  double m_reinfUserLength[100]{};

  // Computed layout: layers at or above the toe, then those below it.
  double m_reinfElevation[100]{};
  double m_reinfLength[100]{};
  int m_reinfTypeNumber[100]{};  // type number as shown; -1: no layer in this row
  CString m_reinfTypeName[100];
  int m_reinfFrontPercent[100]{};
  int m_reinfTypeIndex[100]{};  // selects strength, coverage and interaction values
  double m_reinfFrontXSimple[100]{};
  double m_reinfRearXSimple[100]{};
  double m_reinfFrontX[100]{};
  double m_reinfRearX[100]{};

  // Layers below the toe.
  int m_numBelowToeLayers{};
  double m_belowToeDepth[10]{};
  double m_belowToeFrontX[10]{};
  double m_belowToeLength[10]{};
  int m_belowToeType[10]{};
  int m_belowToeFrontPercent[10]{};
  double m_belowToeRearPullout[10]{};
  double m_slidingStartXSimple[100]{};
  double m_slidingStartX[100]{};
  int m_numReinfLayers{};  // layers of the computed layout
  double m_pulloutSafetyFactor{};

  // Writes the default of every member above.
  void SetDefaults();

  bool operator==(const AppReinforcementMembers&) const = default;
};
