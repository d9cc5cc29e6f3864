// Exclusion zones of the three analyses, the rotational search domain and Top-Down start
// points, soil-layer count, display precision, drawing frame and view states, surcharge
// zones of the general geometry and the tiers.
#pragma once

#include "CString.h"

struct AppDomainMembers {
  // Exclusion polygons (up to 10 points; entries beyond the count repeat the first).
  int m_exclusionZoneGlobalUsed{};
  int m_exclusionZoneGlobalPointCount{};
  double m_exclusionZoneGlobalX[10]{};
  double m_exclusionZoneGlobalY[10]{};
  int m_exclusionZone2PUsed{};
  int m_exclusionZone2PPointCount{};
  double m_exclusionZone2PX[10]{};
  double m_exclusionZone2PY[10]{};
  int m_exclusionZone3PUsed{};
  int m_exclusionZone3PPointCount{};
  double m_exclusionZone3PX[10]{};
  double m_exclusionZone3PY[10]{};

  // Rotational search domain (X1..X4) and Top-Down start points.
  int m_circleExitMode{};
  double m_circleExitFrom{};
  double m_circleExitTo{};
  double m_circleStartFrom{};
  double m_circleStartTo{};
  double m_circleExitFromElevation{};
  double m_circleExitToElevation{};
  double m_circleStartFromElevation{};
  double m_circleStartToElevation{};
  double m_thetaExitLoopStart{};  // largest exit angle plus the 1-degree step
  double m_thetaExitMin{};
  int m_useThetaExitMin{};
  int m_globalMethod{};
  int m_topDownPointsPerLayer{};  // points along each layer, at most 201
  int m_topDownStartMode{};
  double m_topDownStartX[50]{};

  // Soil-layer count, display settings and view states.
  CString m_numSoilLayersText;  // "ONE" to "TWENTY-FIVE"
  int m_numSoilLayers{};
  int m_displayPrecision{};
  int m_geometryInputKind{};
  int m_numProfileLayers{};
  double m_profileLowestStartY{};
  double m_frameUpperY{};  // the red frame: world window of all figures
  double m_frameLowerY{};
  double m_frameLeftX{};
  double m_frameRightX{};
  double m_soilPageZoomSaved{};
  double m_soilPageZoom{};
  double m_frameViewShiftX{};
  double m_frameViewShiftY{};
  double m_generalViewZoom{};
  double m_generalViewShiftY{};
  double m_generalViewShiftX{};

  // Surcharge zones of the general geometry.
  int m_surchargeXInt[6]{};  // whole-number copy of the zone defaults
  double m_surchargeStartX[3]{};
  double m_surchargeEndX[3]{};
  double m_surchargeInclination[3]{};

  // Tiered geometry.
  int m_numTiers{};
  double m_slopingToeLength{};
  double m_tierHeight[15]{};  // entries 10 to 14 are never used
  double m_tierSlope[15]{};
  double m_tierTopOffset[15]{};
  double m_tierBackBottom[15]{};
  double m_tierBackTop[15]{};

  // Writes the default of every member above.
  void SetDefaults();

  bool operator==(const AppDomainMembers&) const = default;
};
