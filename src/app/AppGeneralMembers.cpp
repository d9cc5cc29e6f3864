/*
 * Puts the general geometry, soils, direct-sliding trials, three-part search domains and clusters
 * into a usable starting state. SetDefaults only assigns constants and index formulas and reads no
 * member back, so counts, toe indices and the arrays they govern agree only through the values
 * chosen here. The in-class initialisers leave numbers at zero, so these values hold only after
 * the call. Slots beyond a count are filled too, and the defaulted operator== compares them along
 * with the rest.
 */
#include "app/AppGeneralMembers.h"

#include "app/AppConstants.h"
#include "app/ArrayFill.h"

void AppGeneralMembers::SetDefaults() {
  m_layerGeometryDefined = 0;
  FillArray(m_layerPointCount, 2);
  FillArray(m_layerPointCountEdit, 2);
  // Each layer has two live points, x = 100 and 105, matching the count of 2; 100000.0 fills the
  // slots beyond it.
  for (auto& row : m_layerBoundaryX) {
    row[0] = 100.0;
    row[1] = 105.0;
    for (int i = 2; i < 105; ++i) row[i] = 100000.0;
  }
  // The ground rises from 120 to 125 between its two points. Deeper boundaries are flat and 1 m
  // apart, so row 24 lies at 96.
  m_layerBoundaryY[0][0] = 120.0;
  m_layerBoundaryY[0][1] = 125.0;
  for (int i = 2; i < 105; ++i) m_layerBoundaryY[0][i] = 120.0;
  for (int j = 1; j < 25; ++j)
    for (int i = 0; i < 105; ++i) m_layerBoundaryY[j][i] = 120.0 - j;
  FillArray(m_layerBoundaryXEdit, 100000.0);
  for (int j = 0; j < 25; ++j)
    for (int i = 0; i < 105; ++i) m_layerBoundaryYEdit[j][i] = 120.0 - j;
  m_phreaticDefined = 1;
  m_phreaticPointCount = 2;
  for (int i = 0; i < 10; ++i) m_phreaticX[i] = 100.0 + 10.0 * i;
  FillArray(m_phreaticY, 100.0);
  m_toePointIndex = 0;
  m_sectionCount = 6;
  // Toe index 3 is x = 130 on the 100 + 10 i ramps. The i <= 3 tests below depend on it: ground
  // stays at 120 up to the toe and is 125 from index 4, x = 140.
  m_sectionToeIndex = 3;
  m_gridPointCount = 6;
  m_gridPointCountSpare = 6;
  m_toeGridIndex = 3;
  for (int i = 0; i < 150; ++i) m_sectionX[i] = 100.0 + 10.0 * i;
  for (int i = 0; i < 150; ++i) m_sectionY[0][i] = i <= 3 ? 120.0 : 125.0;
  for (int j = 1; j < 25; ++j)
    for (int i = 0; i < 150; ++i) m_sectionY[j][i] = 120.0 - j;
  // Slot 9 holds 190 and slot 10 holds 10010, so the abscissas keep increasing strictly up to
  // 10149 and no two slots coincide.
  for (int i = 0; i < 150; ++i) m_gridX[i] = i < 10 ? 100.0 + 10.0 * i : 10000.0 + i;
  for (int i = 0; i < 150; ++i) m_profileX[i] = i < 10 ? 100.0 + 10.0 * i : 10000.0 + i;
  for (int i = 0; i < 150; ++i) m_gridXSpare[i] = i < 10 ? 100.0 + 10.0 * i : 10000.0 + i;
  m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
  for (int i = 0; i < 150; ++i) m_gridY[0][i] = i <= 3 ? 120.0 : 125.0;
  for (int j = 1; j < 25; ++j) FillArray(m_gridY[j], 110.0);
  FillArray(m_profileLayerY, 0.0);
  for (int i = 0; i < 150; ++i) m_gridYSpare[0][i] = i <= 3 ? 120.0 : 125.0;
  for (int j = 1; j < 25; ++j) FillArray(m_gridYSpare[j], 110.0);
  // The marker for no water is 10000.0 rather than 0, because 0 in these toe-relative profiles is
  // the level of the toe itself.
  FillArray(m_simpleProfilePhreaticY, 10000.0);
  FillArray(m_profilePhreaticY, 10000.0);
  FillArray(m_profileCrackBaseY, 0.0);
  FillArray(m_profilePiezoY, 10000.0);
  FillArray(m_wedgeProfileX, 0.0);
  FillArray(m_wedgeProfileY, 0.0);
  FillArray(m_wedgeProfileCrackY, 0.0);
  FillArray(m_soilUnitWeight, 20.0);
  FillArray(m_soilFrictionAngle, 28.0);
  FillArray(m_soilCohesion, 0.0);
  FillArray(m_soilName, CString());
  for (int i = 0; i < 25; ++i) m_soilColour[i] = DEFAULT_SOIL_LAYER_COLOURS[i];
  // Red, green, purple, blue, orange.
  m_reinforcementColour[0] = RGB(255, 0, 0);
  m_reinforcementColour[1] = RGB(0, 255, 0);
  m_reinforcementColour[2] = RGB(128, 0, 128);
  m_reinforcementColour[3] = RGB(0, 0, 255);
  m_reinforcementColour[4] = RGB(255, 128, 64);
  m_numStartPoints = 11;
  m_numExitPoints = 11;
  // Each reinforcement layer starts 0.6 m further back than the one before and spans 3.7 m: layer
  // index 10 runs from 6.5 to 10.2. Entry 100, the foundation interface, is set apart from the
  // ramp.
  for (int i = 0; i < 100; ++i) m_dsTrialX1[i] = 0.5 + 0.6 * i;
  m_dsTrialX1[100] = 0.2;
  for (int i = 0; i < 100; ++i) m_dsTrialX2[i] = 4.2 + 0.6 * i;
  m_dsTrialX2[100] = 4.0;
  FillArray(m_dsTrialSegments, 5);
  // Zeta1 has to stay below 90 and above Zeta2, hence 89.9 against 20.
  FillArray(m_dsTrialZetaFrom, 89.9);
  FillArray(m_dsTrialZetaTo, 20.0);
  FillArray(m_dsTrialZetaStep, 1.0);
  for (int i = 0; i < 101; ++i) m_dsTrialX1General[i] = 0.5 + 0.6 * i;
  for (int i = 0; i < 101; ++i) m_dsTrialX2General[i] = 4.2 + 0.6 * i;
  for (int i = 0; i < 150; ++i) m_simpleProfileX[i] = 10000.0 + i;
  FillArray(m_simpleProfileY, 10.0);
  m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  m_wedge3MeshLeftXs = 0.0;
  m_wedge3MeshLeftYs = 0.0;
  m_wedge3MeshLeftXe = 1.0;
  m_wedge3MeshLeftYe = 1.0;
  // Steps of 4 from 45 pass through 13 and do not land on 10, as the 35-degree range is not a
  // multiple of the step.
  m_wedge3MeshLeftZetaFrom = 45.0;
  m_wedge3MeshLeftZetaTo = 10.0;
  m_wedge3MeshLeftZetaStep = 4.0;
  m_wedge3MeshLeftNx = 1;
  m_wedge3MeshLeftNy = 1;
  // The right zone starts at x = 5, clear of the left zone's end at 1, which keeps the rule that
  // the two may not overlap.
  m_wedge3MeshRightXs = 5.0;
  m_wedge3MeshRightYs = 0.0;
  m_wedge3MeshRightXe = 6.0;
  m_wedge3MeshRightYe = 1.0;
  m_wedge3MeshRightZetaFrom = 75.0;
  m_wedge3MeshRightZetaTo = 30.0;
  m_wedge3MeshRightZetaStep = 4.0;
  m_wedge3MeshRightNx = 1;
  m_wedge3MeshRightNy = 1;
  m_wedge3LineLeftXs = 0.0;
  m_wedge3LineLeftYs = 0.0;
  m_wedge3LineLeftXe = 1.0;
  m_wedge3LineLeftYe = 1.0;
  m_wedge3LineLeftZetaFrom = 45.0;
  m_wedge3LineLeftZetaTo = 10.0;
  m_wedge3LineLeftZetaStep = 4.0;
  m_wedge3LineLeftN = 1;
  m_wedge3LineRightXs = 5.0;
  m_wedge3LineRightYs = 0.0;
  m_wedge3LineRightXe = 6.0;
  m_wedge3LineRightYe = 1.0;
  m_wedge3LineRightZetaFrom = 75.0;
  m_wedge3LineRightZetaTo = 30.0;
  m_wedge3LineRightZetaStep = 4.0;
  m_wedge3LineRightN = 1;
  m_wedge3RerunLeftX = 1.0;
  m_wedge3RerunLeftY = 0.0;
  m_wedge3RerunRightX = 5.0;
  m_wedge3RerunRightY = 0.0;
  m_wedge3RerunRightZeta = 45.0;
  m_wedge3RerunLeftZeta = 45.0;
  FillArray(m_wedge3CriticalX, 0.0);
  FillArray(m_wedge3CriticalY, 0.0);
  m_wedge3SingleRerun = 0;
  // At least one cluster must be considered, so the first is switched on. The point totals below
  // cover considered clusters only: one cluster of 2 points gives 2. Changing these flags or sizes
  // means changing the totals too.
  m_exitClusterUsed[0] = 1;
  for (int i = 1; i < 5; ++i) m_exitClusterUsed[i] = 0;
  m_entryClusterUsed[0] = 1;
  for (int i = 1; i < 5; ++i) m_entryClusterUsed[i] = 0;
  FillArray(m_exitClusterLimit, 100.0);
  FillArray(m_entryClusterLimit, 100.0);
  FillArray(m_exitClusterSize, 2);
  FillArray(m_entryClusterSize, 2);
  m_exitClusterPointCount = 2;
  m_entryClusterPointCount = 2;
  FillArray(m_clusterPointX, 0.0);
  FillArray(m_clusterPointY, 0.0);
}
