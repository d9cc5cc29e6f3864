// The item list of the project file: for each item number the members it holds, in file order,
// and the old format's segments. Array items hold every element whatever the counts beside them.
#include "app/ProjectFile.h"

#include "app/AppConstants.h"
#include "app/OmvikApp.h"

namespace {

// The length comes from the array type, so resizing an array also changes the file layout. Int
// takes a reference to int, which keeps arrays of other number types from being passed by mistake.
template <typename T, size_t N>
void Ints(ProjectItemVisitor& v, T (&array)[N]) {
  for (auto& x : array) v.Int(x);
}

// Hands the array over as one block with step 1, so that a visitor may take the values in bulk. A
// visitor without its own Reals still gets them one by one, in the same order.
template <size_t N>
void Reals(ProjectItemVisitor& v, double (&array)[N]) {
  v.Reals(array, N, 1);
}

// Column c of a two-dimensional array, row by row.
template <size_t R, size_t C>
void Column(ProjectItemVisitor& v, double (&array)[R][C], size_t c) {
  // Elements of one column lie a full row apart in memory, so the step is the row length C. With
  // 150 columns, column 7 takes the elements 7, 157, 307 and so on, one for each of the R rows.
  v.Reals(&array[0][0] + c, R, static_cast<std::ptrdiff_t>(C));
}

// Fills or passes over a stretch of reserved values. A save writes `written` each time, while a
// read takes `count` ints out of the file and drops them, so the count is part of the layout.
void FixedInts(ProjectItemVisitor& v, int count, int written) {
  for (int i = 0; i < count; ++i) v.FixedInt(written);
}

void FixedReals(ProjectItemVisitor& v, int count, double written) {
  for (int i = 0; i < count; ++i) v.FixedReal(written);
}

void FixedTexts(ProjectItemVisitor& v, int count) {
  for (int i = 0; i < count; ++i) v.FixedText();
}

// Points of an exclusion polygon: x and y of each point in turn.
void PointPairs(ProjectItemVisitor& v, double (&x)[10], double (&y)[10]) { v.RealPairs(x, y, 10); }

// Defines the layout for saving and reading alike, so a changed order, loop limit or member type
// makes existing files unreadable. The old format reuses most of these cases and would shift with
// them. A new value belongs in a new item at the end, with a higher PROJECT_ITEM_LAST and format
// version and a version condition in Read. The counts stored beside the tables do not shorten
// them.
template <class Project>
void VisitItem(ProjectItemVisitor& v, Project& a, int item) {
  switch (item) {
    // --- Program settings, report selections, modes and project identification.
    case 4: v.Int(a.m_designCode); break;
    case 5: v.Int(a.m_mainMenuShown); break;
    case 6: v.Int(a.m_printTopDownTable); break;
    // The print selections are spread over five items: 20 to 23 here, 0 to 19 in item 9, 24 in
    // item 11, 25 in item 115 and 26 to 29 in item 231. Together they cover the entries 0 to 29
    // once each.
    case 7:
      for (int i = 20; i <= 23; ++i) v.Int(a.m_printSection[i]);
      break;
    case 8:
      for (auto& s : a.m_infoBoxDisplay) v.Text(s);
      break;
    case 9:
      for (int i = 0; i <= 19; ++i) v.Int(a.m_printSection[i]);
      break;
    // The old format has no place for items 10 and 11, so reading an old file leaves these two
    // members as they are.
    case 10: v.Int(a.m_topDownMode); break;
    case 11: v.Int(a.m_printSection[24]); break;
    case 12: v.Int(a.m_geometryMode); break;
    case 13: v.Int(a.m_reinforcementMaterial); break;
    case 14: v.Int(a.m_inputModified); break;
    case 15: v.Int(a.m_unitSystem); break;
    case 16: v.Text(a.m_companyName); break;
    case 17: v.Text(a.m_companyStreet); break;
    case 18: v.Text(a.m_companyStreet2); break;
    case 19: v.Text(a.m_companyCity); break;
    case 20: v.Text(a.m_companyState); break;
    case 21: v.Text(a.m_companyZip); break;
    case 22: v.Text(a.m_companyCountry); break;
    case 23: v.Text(a.m_projectDescription); break;
    case 24: v.Text(a.m_projectNumber); break;
    case 25: v.Text(a.m_projectNumberSuffix); break;
    case 26: v.Text(a.m_designerName); break;
    case 27: v.Text(a.m_projectTitle); break;
    case 28: v.Text(a.m_clientName); break;
    case 29: v.Text(a.m_companyEmail); break;
    case 30: v.Text(a.m_companyFax); break;
    case 31: v.Text(a.m_companyPhone); break;
    case 32: v.Text(a.m_stationNumber); break;
    case 33: v.Text(a.m_projectDateTime); break;

    // --- Simplified geometry, surcharges and strip loads, water, soils of the simplified geometry.
    case 34: v.Real(a.m_slopeHeight); break;
    case 35: v.Real(a.m_slopeAngle); break;
    case 36: v.Real(a.m_crestWidthA); break;
    case 37: v.Real(a.m_crestWidthB); break;
    case 38: v.Real(a.m_backslopeAngle); break;
    case 39: Reals(v, a.m_surchargeLoad); break;
    case 40: v.Real(a.m_toeSlopeAngle); break;
    case 41: v.Int(a.m_useStripLoads); break;
    case 42: v.Int(a.m_stripLoadInput); break;
    // Stored strip by strip, not array by array: seven reals for each of the three strips, 21 in
    // all. The two spare values must stay, since they hold their place in the sequence.
    case 43:
      for (int s = 0; s < 3; ++s) {
        v.Real(a.m_stripWidth[s]);
        v.Real(a.m_stripDistance[s]);
        v.Real(a.m_stripVerticalOffset[s]);
        v.Real(a.m_stripForce[s]);
        v.Real(a.m_stripSpare1[s]);
        v.Real(a.m_stripPressure[s]);
        v.Real(a.m_stripSpare2[s]);
      }
      break;
    case 44: v.Int(a.m_waterOption); break;
    // Ten points are stored whatever the point count says, which makes 20 reals. The count itself
    // follows later, as item 55.
    case 45: PointPairs(v, a.m_simplePhreaticX, a.m_simplePhreaticY); break;
    case 46: Reals(v, a.m_gridPhreaticY); break;
    case 47: v.Int(a.m_numPiezoLines); break;
    // For each of the 20 lines, its elevations come first and then its head. Lines beyond
    // m_numPiezoLines are stored as well, so the item has the same length in every file.
    case 48:
      for (int k = 0; k < 20; ++k) {
        Reals(v, a.m_piezoLineY[k]);
        v.Real(a.m_piezoLineHead[k]);
      }
      break;
    case 49: Ints(v, a.m_soilStressMode); break;
    case 50: v.Real(a.m_crackDepth); break;
    case 51: v.Real(a.m_crackMinDistance); break;
    case 52: v.Int(a.m_hasTensionCrack); break;
    case 53: v.Real(a.m_waterUnitWeight); break;
    case 54: v.Int(a.m_analysisStressMode); break;
    case 55: v.Int(a.m_simplePhreaticPointCount); break;
    case 56: v.Real(a.m_reinforcedSoilFrictionAngle); break;
    case 57: v.Real(a.m_reinforcedSoilCohesion); break;
    case 58: v.Real(a.m_reinforcedSoilUnitWeight); break;
    case 59: v.Real(a.m_retainedSoilFrictionAngle); break;
    case 60: v.Real(a.m_retainedSoilCohesion); break;
    case 61: v.Real(a.m_retainedSoilUnitWeight); break;
    case 62: v.Real(a.m_foundationSoilFrictionAngle); break;
    case 63: v.Real(a.m_foundationSoilCohesion); break;
    case 64: v.Real(a.m_foundationSoilUnitWeight); break;

    // --- Interaction and seismic settings, reinforcement types, layout and layer tables.
    case 65:
      for (int t = 0; t < 5; ++t) {
        v.Real(a.m_geoSlidingFrictionCoef[t]);
        v.Real(a.m_geoSlidingAdhesionCoef[t]);
        v.Real(a.m_geoPulloutFactor[t]);
        v.Real(a.m_geoScaleEffectFactor[t]);
      }
      break;
    case 66: v.Real(a.m_reinforcementForceOrientation); break;
    case 67: v.Int(a.m_seismicChoice); break;
    case 68: v.Real(a.m_groundAcceleration); break;
    case 69: v.Int(a.m_seismicOnPondingWater); break;
    // One text and five reals for each type. The old format keeps the same members in a longer
    // record with dropped values in between, so it has its own loop in VisitOldSegments and does
    // not use this case.
    case 70:
      for (int t = 0; t < 5; ++t) {
        v.Text(a.m_geoTypeName[t]);
        v.Real(a.m_geoUltimateStrength[t]);
        v.Real(a.m_geoRfInstallation[t]);
        v.Real(a.m_geoRfDurability[t]);
        v.Real(a.m_geoRfCreep[t]);
        v.Real(a.m_geoCoverageRatio[t]);
      }
      break;
    // These factors alternate between the geosynthetic and the metallic type of the same number.
    // They form an item of their own, so they are not part of the type records before and after.
    case 71:
      for (int t = 0; t < 5; ++t) {
        v.Real(a.m_geoRfAdditional[t]);
        v.Real(a.m_metalRfAdditional[t]);
      }
      break;
    // Each of the five records is a text followed by twelve reals. Both material tables are
    // stored, whichever material the project uses.
    case 72:
      for (int t = 0; t < 5; ++t) {
        v.Text(a.m_metalTypeName[t]);
        v.Real(a.m_metalYieldStrength[t]);
        v.Real(a.m_metalArea[t]);
        v.Real(a.m_metalMatWidth[t]);
        v.Real(a.m_metalRfYield[t]);
        v.Real(a.m_metalCoverageRatio[t]);
        v.Real(a.m_metalSlidingFrictionCoef[t]);
        v.Real(a.m_metalSlidingAdhesionCoef[t]);
        v.Real(a.m_metalPulloutFactorTop[t]);
        v.Real(a.m_metalPulloutFactorDeep[t]);
        v.Real(a.m_metalScaleEffectFactor[t]);
        v.Real(a.m_metalBarThickness[t]);
        v.Real(a.m_metalBarSpacing[t]);
      }
      break;
    case 73: v.Int(a.m_reinforcementChoice); break;
    case 74: v.Int(a.m_reinfSpacingMode); break;
    case 75: v.Int(a.m_numEquallySpacedReinf); break;
    case 76: v.Real(a.m_reinfSpacing); break;
    case 77: v.Real(a.m_firstReinfElevation); break;
    case 78: v.Int(a.m_reinfLengthMode); break;
    case 79: v.Real(a.m_uniformReinfLength); break;
    case 80: v.Int(a.m_layoutSpare); break;
    case 81: v.Int(a.m_frontEndStrengthPercent); break;
    case 82: v.Real(a.m_rearPulloutResistance); break;
    // One of four rear-pullout items that the old format lacks; the others are 89, 107 and 114.
    // That is why the item ranges in VisitOldSegments break off around these numbers.
    case 83: v.Int(a.m_numReinfAboveToe); break;
    case 84: v.Int(a.m_numReinfTableRows); break;
    case 85: Reals(v, a.m_reinfTableElevation); break;
    case 86: Reals(v, a.m_reinfTableLength); break;
    case 87: Ints(v, a.m_reinfTableType); break;
    case 88: Ints(v, a.m_reinfTableFrontPercent); break;
    case 89: Reals(v, a.m_reinfTableRearPullout); break;
    case 90: Reals(v, a.m_reinfUserLength); break;
    case 91: Reals(v, a.m_reinfElevation); break;
    case 92: Reals(v, a.m_reinfLength); break;
    // The type of a layer is stored in three forms: the number here, the name in item 94 and the
    // index in item 96. CheckTables tests number and index separately and does not compare them
    // with each other.
    case 93: Ints(v, a.m_reinfTypeNumber); break;
    case 94:
      for (auto& s : a.m_reinfTypeName) v.Text(s);
      break;
    case 95: Ints(v, a.m_reinfFrontPercent); break;
    case 96: Ints(v, a.m_reinfTypeIndex); break;
    case 97: Reals(v, a.m_reinfFrontXSimple); break;
    case 98: Reals(v, a.m_reinfRearXSimple); break;
    case 99: Reals(v, a.m_reinfFrontX); break;
    case 100: Reals(v, a.m_reinfRearX); break;
    case 101: Reals(v, a.m_slidingStartXSimple); break;
    case 102: Reals(v, a.m_slidingStartX); break;
    case 103: v.Real(a.m_manualAddSpacing); break;
    case 104: v.Real(a.m_manualAddLength); break;
    case 105: v.Int(a.m_manualAddType); break;
    case 106: v.Int(a.m_manualAddFrontPercent); break;
    case 107: v.Real(a.m_manualAddRearPullout); break;
    case 108: v.Int(a.m_numBelowToeLayers); break;
    case 109: Reals(v, a.m_belowToeDepth); break;
    case 110: Reals(v, a.m_belowToeFrontX); break;
    case 111: Reals(v, a.m_belowToeLength); break;
    case 112: Ints(v, a.m_belowToeType); break;
    case 113: Ints(v, a.m_belowToeFrontPercent); break;
    case 114: Reals(v, a.m_belowToeRearPullout); break;
    case 115: v.Int(a.m_printSection[25]); break;
    case 116: v.Int(a.m_numReinfLayers); break;
    case 117: v.Real(a.m_pulloutSafetyFactor); break;

    // --- Rotational search, soil-layer count, drawing frame and saved views.
    case 118: v.Real(a.m_circleExitFrom); break;
    case 119: v.Real(a.m_circleExitTo); break;
    case 120: v.Real(a.m_circleStartFrom); break;
    case 121: v.Real(a.m_circleStartTo); break;
    case 122: v.Real(a.m_circleExitFromElevation); break;
    case 123: v.Real(a.m_circleExitToElevation); break;
    case 124: v.Real(a.m_circleStartFromElevation); break;
    case 125: v.Real(a.m_circleStartToElevation); break;
    case 126: v.Int(a.m_globalMethod); break;
    // The layer count is stored as text and again as a number in item 128. CheckTables tests the
    // number and not the text.
    case 127: v.Text(a.m_numSoilLayersText); break;
    case 128: v.Int(a.m_numSoilLayers); break;
    case 129: v.Int(a.m_displayPrecision); break;
    case 130: v.Real(a.m_frameUpperY); break;
    case 131: v.Real(a.m_frameLowerY); break;
    case 132: v.Real(a.m_frameLeftX); break;
    case 133: v.Real(a.m_frameRightX); break;
    case 134: v.Real(a.m_soilPageZoomSaved); break;
    case 135: v.Real(a.m_frameViewShiftX); break;
    case 136: v.Real(a.m_frameViewShiftY); break;
    case 137: v.Real(a.m_generalViewZoom); break;
    case 138: v.Real(a.m_generalViewShiftY); break;
    case 139: v.Real(a.m_generalViewShiftX); break;

    // --- Surcharge zones, tiers and the common grid of the general geometry.
    case 140: Ints(v, a.m_surchargeXInt); break;
    case 141: Reals(v, a.m_surchargeStartX); break;
    case 142: Reals(v, a.m_surchargeEndX); break;
    case 143: Reals(v, a.m_surchargeInclination); break;
    case 144: v.Int(a.m_numTiers); break;
    // Five reals for each of ten tiers, 50 in all, with the number of tiers in use given by item
    // 144.
    case 145:
      for (int t = 0; t < 10; ++t) {
        v.Real(a.m_tierHeight[t]);
        v.Real(a.m_tierSlope[t]);
        v.Real(a.m_tierTopOffset[t]);
        v.Real(a.m_tierBackBottom[t]);
        v.Real(a.m_tierBackTop[t]);
      }
      break;
    case 146: v.Int(a.m_gridPointCount); break;
    case 147: v.Int(a.m_sectionCount); break;
    case 148: v.Int(a.m_toeGridIndex); break;
    case 149: v.Int(a.m_toePointIndex); break;
    case 150: v.Int(a.m_sectionToeIndex); break;
    case 151: v.Int(a.m_numProfileLayers); break;
    case 152: v.Real(a.m_slopingToeLength); break;
    case 153: v.Int(a.m_dataGeometryMode); break;
    case 154:  // by columns: each grid point, then every layer's elevation there
      // Writes 150 grid points although CheckTables accepts at most 100 in use. The limit here
      // belongs to the file layout and must not be replaced by m_gridPointCount.
      for (int g = 0; g < 150; ++g) {
        v.Real(a.m_gridX[g]);
        Column(v, a.m_gridY, g);
      }
      break;
    // Laid out like item 154, but for the sections: the x of a section and then the elevations of
    // its column.
    case 155:
      for (int g = 0; g < 150; ++g) {
        v.Real(a.m_sectionX[g]);
        Column(v, a.m_sectionY, g);
      }
      break;

    // --- Soil properties, rotational point counts and the translational search.
    case 156:
      // Three reals and a text for each of 25 layers. The second argument is the soil page's copy,
      // which takes no room in the file but receives the same value on reading, so that pages and
      // project agree after a load.
      for (int l = 0; l < 25; ++l) {
        v.RealCopied(a.m_soilUnitWeight[l], a.m_pageSoilUnitWeight[l]);
        v.RealCopied(a.m_soilFrictionAngle[l], a.m_pageSoilPhi[l]);
        v.RealCopied(a.m_soilCohesion[l], a.m_pageSoilCohesion[l]);
        v.TextCopied(a.m_soilName[l], a.m_pageSoilName[l]);
      }
      break;
    case 157: v.Int(a.m_numStartPoints); break;
    case 158: v.Int(a.m_numExitPoints); break;
    // The loop includes 100, so there are 101 entries. Each holds an int between its reals, which
    // is why the arrays cannot be handed over as blocks.
    case 159:
      for (int i = 0; i <= 100; ++i) {
        v.Real(a.m_dsTrialX1[i]);
        v.Real(a.m_dsTrialX2[i]);
        v.Int(a.m_dsTrialSegments[i]);
        v.Real(a.m_dsTrialZetaFrom[i]);
        v.Real(a.m_dsTrialZetaTo[i]);
      }
      break;
    case 160:
      for (int i = 0; i <= 100; ++i) {
        v.Real(a.m_dsTrialX1General[i]);
        v.Real(a.m_dsTrialX2General[i]);
      }
      break;
    // For each of 150 points: its x, one elevation per row of the profile table, and the phreatic
    // elevation.
    case 161:
      for (int p = 0; p < 150; ++p) {
        v.Real(a.m_simpleProfileX[p]);
        Column(v, a.m_simpleProfileY, p);
        v.Real(a.m_simpleProfilePhreaticY[p]);
      }
      break;

    // --- Three-part wedge search.
    case 162: v.Real(a.m_wedge3MeshLeftXs); break;
    case 163: v.Real(a.m_wedge3MeshLeftYs); break;
    case 164: v.Real(a.m_wedge3MeshLeftXe); break;
    case 165: v.Real(a.m_wedge3MeshLeftYe); break;
    case 166: v.Real(a.m_wedge3MeshLeftZetaFrom); break;
    case 167: v.Real(a.m_wedge3MeshLeftZetaTo); break;
    // This count and those of items 170, 178 and 179 are multiplied in CheckTables, and their
    // product may not exceed 400. Items 187 and 195 are limited in the same way as a pair.
    case 168: v.Real(a.m_wedge3MeshLeftZetaStep); break;
    case 169: v.Int(a.m_wedge3MeshLeftNx); break;
    case 170: v.Int(a.m_wedge3MeshLeftNy); break;
    case 171: v.Real(a.m_wedge3MeshRightXs); break;
    case 172: v.Real(a.m_wedge3MeshRightYs); break;
    case 173: v.Real(a.m_wedge3MeshRightXe); break;
    case 174: v.Real(a.m_wedge3MeshRightYe); break;
    case 175: v.Real(a.m_wedge3MeshRightZetaFrom); break;
    case 176: v.Real(a.m_wedge3MeshRightZetaTo); break;
    case 177: v.Real(a.m_wedge3MeshRightZetaStep); break;
    case 178: v.Int(a.m_wedge3MeshRightNx); break;
    case 179: v.Int(a.m_wedge3MeshRightNy); break;
    case 180: v.Real(a.m_wedge3LineLeftXs); break;
    case 181: v.Real(a.m_wedge3LineLeftYs); break;
    case 182: v.Real(a.m_wedge3LineLeftXe); break;
    case 183: v.Real(a.m_wedge3LineLeftYe); break;
    case 184: v.Real(a.m_wedge3LineLeftZetaFrom); break;
    case 185: v.Real(a.m_wedge3LineLeftZetaTo); break;
    case 186: v.Real(a.m_wedge3LineLeftZetaStep); break;
    case 187: v.Int(a.m_wedge3LineLeftN); break;
    case 188: v.Real(a.m_wedge3LineRightXs); break;
    case 189: v.Real(a.m_wedge3LineRightYs); break;
    case 190: v.Real(a.m_wedge3LineRightXe); break;
    case 191: v.Real(a.m_wedge3LineRightYe); break;
    case 192: v.Real(a.m_wedge3LineRightZetaFrom); break;
    case 193: v.Real(a.m_wedge3LineRightZetaTo); break;
    case 194: v.Real(a.m_wedge3LineRightZetaStep); break;
    case 195: v.Int(a.m_wedge3LineRightN); break;
    case 196: v.Real(a.m_wedge3RerunLeftX); break;
    case 197: v.Real(a.m_wedge3RerunLeftY); break;
    case 198: v.Real(a.m_wedge3RerunRightX); break;
    case 199: v.Real(a.m_wedge3RerunRightY); break;
    case 200: v.Real(a.m_wedge3RerunRightZeta); break;
    case 201: v.Real(a.m_wedge3RerunLeftZeta); break;

    // --- Logo, database file and reserved strings.
    case 202: v.Text(a.m_logoBitmapPath); break;
    // A place without a member: saves write an empty text here and reads drop what they find. Item
    // 205 does the same for 145 texts.
    case 203: v.FixedText(); break;
    case 204: v.Text(a.m_lastDatabaseFile); break;
    case 205: FixedTexts(v, 145); break;

    // --- Modes, flags, colours and clusters.
    case 206: v.Int(a.m_confirmedGeometryMode); break;
    case 207: v.Int(a.m_confirmedMaterial); break;
    case 208: v.Int(a.m_menuStateSpare); break;
    case 209: v.Int(a.m_geometryInputKind); break;
    case 210: v.Int(a.m_layerGeometryDefined); break;
    case 211: v.Int(a.m_hasLayersBelowToe); break;
    case 212: v.Int(a.m_printLogo); break;
    case 213: v.Int(a.m_hasWaterInCrack); break;
    case 214: v.Int(a.m_circleExitMode); break;
    case 215: v.Int(a.m_safetyMapMode); break;
    case 216: v.Int(a.m_exitClusterPointCount); break;
    case 217: FixedInts(v, 21, 0); break;
    case 218: v.Int(a.m_isGermanText); break;
    case 219:
      for (auto& c : a.m_reinforcementColour) v.Colour(c);
      break;
    case 220: v.Int(a.m_numReinfTypes); break;
    case 221: v.Int(a.m_kvDirection); break;
    case 222: v.Int(a.m_quantityFaceOption); break;
    case 223: v.Int(a.m_suppressReportBranding); break;
    case 224: v.Int(a.m_tdSpare); break;
    case 225: v.Int(a.m_topDownPointsPerLayer); break;
    case 226: v.Int(a.m_topDownStartMode); break;
    case 227: Ints(v, a.m_entryClusterUsed); break;
    case 228: Ints(v, a.m_entryClusterSize); break;
    case 229: v.Int(a.m_entryClusterPointCount); break;
    case 230: Ints(v, a.m_stripIsLiveLoad); break;
    case 231:
      for (int i = 26; i <= 29; ++i) v.Int(a.m_printSection[i]);
      break;
    case 232: v.Int(a.m_geometryChangedForSliding); break;
    case 233: Ints(v, a.m_facingRemovalFrom); break;
    case 234: Ints(v, a.m_facingRemovalTo); break;
    case 235: FixedInts(v, 68, 0); break;
    case 236: Ints(v, a.m_exitClusterSize); break;
    case 237: Ints(v, a.m_exitClusterUsed); break;
    case 238:
      for (auto& c : a.m_soilColour) v.Colour(c);
      break;
    case 239: Ints(v, a.m_safetyMapClassOn); break;
    case 240: Ints(v, a.m_tdTensionClassOn); break;
    // Saved as 100 and not as 0, unlike the reserved ints of items 217 and 235. A read drops the
    // values, so the number matters only to what a save puts in the file.
    case 241: FixedInts(v, 95, 100); break;

    // --- Display, safety-map, seismic and Top-Down values.
    case 242: v.Real(a.m_crackWaterRatio); break;
    case 243: v.Real(a.m_simpleViewShiftY); break;
    case 244: v.Real(a.m_simpleViewShiftX); break;
    case 245: v.Real(a.m_simpleViewScale); break;
    case 246: Reals(v, a.m_safetyMapBound); break;
    case 247: v.Real(a.m_kvFactorDown); break;
    case 248: v.Real(a.m_kvFactorUp); break;
    case 249: v.Real(a.m_khFactor); break;
    case 250: v.Real(a.m_tdTargetFs); break;
    case 251: v.Real(a.m_tdFsPhi); break;
    case 252: v.Real(a.m_tdFsCohesion); break;
    case 253: FixedReals(v, 129, 0.0); break;
    case 254: v.Real(a.m_resultsViewScale); break;
    case 255: v.Real(a.m_resultsViewShiftY); break;
    case 256: v.Real(a.m_resultsViewShiftX); break;
    case 257: v.Real(a.m_safetyMapMaxFs); break;
    case 258: v.Real(a.m_safetyMapIncrement); break;
    case 259: Reals(v, a.m_exitClusterLimit); break;
    case 260: v.Real(a.m_rfCohesion); break;
    case 261: v.Real(a.m_rfTanPhi); break;
    case 262: v.Real(a.m_reembedmentLength); break;
    case 263: Reals(v, a.m_entryClusterLimit); break;
    // The reserved reals here are saved as 100.0, while those of item 253 are saved as 0.0.
    case 264: FixedReals(v, 121, 100.0); break;

    // --- Layer boundaries, phreatic surface and exclusion zones of the general geometry.
    case 265:
      for (int l = 0; l < 25; ++l) {
        v.Int(a.m_layerPointCount[l]);
        v.RealPairs(a.m_layerBoundaryX[l], a.m_layerBoundaryY[l], 105);
      }
      break;
    case 266: v.Int(a.m_phreaticDefined); break;
    case 267: v.Int(a.m_phreaticPointCount); break;
    case 268: PointPairs(v, a.m_phreaticX, a.m_phreaticY); break;
    case 269: v.Int(a.m_exclusionZoneGlobalUsed); break;
    case 270: v.Int(a.m_exclusionZoneGlobalPointCount); break;
    case 271: PointPairs(v, a.m_exclusionZoneGlobalX, a.m_exclusionZoneGlobalY); break;
    case 272: v.Int(a.m_exclusionZone2PUsed); break;
    case 273: v.Int(a.m_exclusionZone2PPointCount); break;
    case 274: PointPairs(v, a.m_exclusionZone2PX, a.m_exclusionZone2PY); break;
    case 275: v.Int(a.m_exclusionZone3PUsed); break;
    case 276: v.Int(a.m_exclusionZone3PPointCount); break;
    case 277: PointPairs(v, a.m_exclusionZone3PX, a.m_exclusionZone3PY); break;

    // --- Top-Down figure and facing elements.
    case 278: v.Real(a.m_tdForceDrawScale); break;
    case 279: Reals(v, a.m_tdTensionBound); break;
    case 280: v.Int(a.m_facingOn); break;
    case 281: v.Int(a.m_facingType); break;
    case 282: v.Real(a.m_facingUnitWeight); break;
    case 283: v.Real(a.m_facingUnitDepth); break;
    case 284: v.Real(a.m_facingUnitHeight); break;
    // The last point and the segment count come before the first point in the file. The order has
    // to stay, as three neighbouring ints could be swapped without any read error.
    case 285: v.Int(a.m_facingToPoint); break;
    case 286: v.Int(a.m_facingPointCount); break;
    case 287: v.Int(a.m_facingFromPoint); break;
    case 288: v.Real(a.m_facingAdhesionBB); break;
    case 289: v.Real(a.m_facingFrictionBB); break;
    case 290: v.Real(a.m_facingFsAdhesionBB); break;
    case 291: v.Real(a.m_facingFsFrictionBB); break;
    case 292: v.Real(a.m_facingAdhesionBF); break;
    case 293: v.Real(a.m_facingFrictionBF); break;
    case 294: v.Real(a.m_facingFsAdhesionBF); break;
    case 295: v.Real(a.m_facingFsFrictionBF); break;

    // --- Conditional items.
    case 296: v.Int(a.m_dsSlidingOption); break;
    case 297: Ints(v, a.m_dsSlidingLayerOn); break;
    case 298: Reals(v, a.m_tdStiffnessJ); break;
    // A number without a case passes silently and moves nothing in the file, so a forgotten case
    // would not be reported.
    default: break;
  }
}

// Both ends are included, so items(5, 5) visits one item, and a range whose first number is above
// its last visits none.
template <class Project>
void VisitItems(ProjectItemVisitor& visitor, Project& app, int first, int last) {
  for (int item = first; item <= last; ++item) VisitItem(visitor, app, item);
}

// Walks the old layout in its own order, using the current items wherever the two agree. Values
// with no use today go through the Fixed calls, because they still have to be taken out of the
// file. Members of items that are not visited, such as 278 to 298, keep their present values. The
// trailing numbers are those of the old segments, while the arguments of `items` are item numbers
// of the current format.
template <class Project>
void VisitOldSegments(ProjectItemVisitor& v, Project& a, int oldVersion) {
  auto items = [&](int first, int last) { VisitItems(v, a, first, last); };

  v.Text(a.m_savedByVersionText);  // 2
  v.FixedText();                   // 3
  // An int stands where the current format has item 4, but it is dropped and m_designCode is not
  // set from it.
  v.FixedInt(0);                   // 4
  items(5, 5);                     // 5
  // Five ints, just as many as items 6 and 7 hold in the current format. They are dropped, so the
  // print selections 20 to 23 and m_printTopDownTable are not taken from an old file.
  FixedInts(v, 5, 0);              // 6
  items(8, 9);                     // 7, 8
  // This member has no item in the current format, so it is supplied by old files alone.
  v.Int(a.m_printBlackWhite);      // 9
  v.FixedInt(0);                   // 10
  items(12, 45);                   // 11
  // A dropped real stands before each elevation, so 200 reals are read for 100 values. Item 46
  // would take them without the gaps and cannot be used here.
  for (int i = 0; i < 100; ++i) {  // 12
    v.FixedReal(0.0);
    v.Real(a.m_gridPhreaticY[i]);
  }
  items(47, 64);       // 13
  v.FixedInt(0);       // 14
  items(65, 65);       // 15
  v.FixedReal(0.0);    // 16
  items(66, 69);       // 17
  for (int t = 0; t < 5; ++t) {  // 18: the geosynthetic types in their old layout
    v.Text(a.m_geoTypeName[t]);
    v.Real(a.m_geoUltimateStrength[t]);
    v.Real(a.m_geoRfInstallation[t]);
    v.Real(a.m_geoRfDurability[t]);
    v.Real(a.m_geoRfCreep[t]);
    // The dropped int and real stand between the creep factor and the coverage ratio, so this
    // order must be kept. Each type has one text and five reals that are used, and four ints,
    // eight reals and a text that are not.
    v.FixedInt(0);
    v.FixedReal(0.0);
    v.Real(a.m_geoCoverageRatio[t]);
    FixedInts(v, 2, 0);
    v.FixedText();
    FixedReals(v, 7, 0.0);
    v.FixedInt(0);
  }
  // The ranges leave out items 82 and 89, which the old format does not have. Joining them into
  // one range would read values that belong to the next segment.
  items(71, 81);         // 19
  items(83, 88);         // 20
  items(90, 100);        // 21
  v.FixedInt(0);         // 22
  items(101, 101);       // 23
  FixedReals(v, 100, 0.0);  // 24
  items(102, 102);       // 25
  FixedReals(v, 100, 0.0);  // 26
  // Items 107, 114 and 115 are missing here in the same way.
  items(103, 106);       // 27
  items(108, 113);       // 28
  // Twelve dropped values in two equal groups, each an int followed by five reals.
  v.FixedInt(0);         // 29
  FixedReals(v, 5, 0.0);
  v.FixedInt(0);
  FixedReals(v, 5, 0.0);
  items(116, 116);       // 30
  v.FixedInt(0);         // 31
  FixedReals(v, 2, 0.0);
  items(117, 117);       // 32
  v.FixedReal(0.0);      // 33
  items(118, 129);       // 34
  FixedInts(v, 10, 0);   // 35
  items(130, 133);       // 36
  v.FixedReal(0.0);      // 37
  items(134, 136);       // 38
  // Segments that came with a later old version are read only from that version on. A file of
  // version 3 has segment 41 but neither 39 nor 62; a file of version 0 lacks 61 as well. Nothing
  // is taken from the archive for a missing segment, and its members keep their values.
  if (oldVersion >= 4) items(137, 139);  // 39
  items(140, 140);                       // 40
  if (oldVersion >= 3) items(141, 143);  // 41
  items(144, 156);       // 42
  FixedReals(v, 2, 0.0);  // 43
  items(157, 202);       // 44
  // Three texts where the current format has one, item 203, so FixedTexts is called with its own
  // count.
  FixedTexts(v, 3);      // 45
  items(204, 204);       // 46
  FixedTexts(v, 145);    // 47
  items(206, 209);       // 48
  // Must come after items(206, 209): item 209 has just staged this member from the file, and the
  // later value wins. For version 0 the result is therefore the section input, whatever the file
  // says.
  if (oldVersion == 0) v.Assign(a.m_geometryInputKind, GEOMETRY_INPUT_SECTIONS);
  items(210, 216);       // 49
  FixedInts(v, 21, 0);   // 50
  items(218, 223);       // 51
  // Stands in place of items 224 to 235. The 108 ints are dropped, so cluster, facing-removal and
  // live-load settings are not taken from an old file.
  FixedInts(v, 108, 0);  // 52
  items(236, 239);       // 53
  FixedInts(v, 105, 0);  // 54
  items(242, 249);       // 55
  // Covers the room of items 250 to 253: three single reals and 129 reserved ones make 132. The
  // three Top-Down factors are therefore dropped along with the rest.
  FixedReals(v, 132, 0.0);  // 56
  items(254, 259);       // 57
  // Has no item in the current format; only this segment supplies it.
  v.Real(a.m_thetaExitMin);  // 58
  items(260, 262);       // 59
  FixedReals(v, 131, 0.0);  // 60
  // From version 1 on, 100 dropped reals stand before the layer boundaries and the phreatic
  // surface. They belong inside the condition, as a version 0 file has neither them nor the items.
  if (oldVersion >= 1) {    // 61
    FixedReals(v, 100, 0.0);
    items(265, 268);
  }
  if (oldVersion >= 4) items(269, 277);  // 62
}

}  // namespace

// The two overloads differ only in the object they visit and share one template, so a change to
// the item list reaches both. The range is not tested here; Read and Write choose it.
void VisitProjectItems(ProjectItemVisitor& visitor, COmvikApp& app, int first, int last) {
  VisitItems(visitor, app, first, last);
}

void VisitProjectItems(ProjectItemVisitor& visitor, ProjectMembers& project, int first, int last) {
  VisitItems(visitor, project, first, last);
}

// The version must already have been taken from the archive, since the first value visited here is
// the text of segment 2.
void VisitOldFormatSegments(ProjectItemVisitor& visitor, COmvikApp& app, int oldVersion) {
  VisitOldSegments(visitor, app, oldVersion);
}

void VisitOldFormatSegments(ProjectItemVisitor& visitor, ProjectMembers& project, int oldVersion) {
  VisitOldSegments(visitor, project, oldVersion);
}
