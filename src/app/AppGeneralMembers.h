// Members of the application object that follow the tier table: the layer boundaries of the
// general geometry with their working copies, its phreatic surface, the sections form, the
// common abscissa grid with the boundary elevations on it, the analysis profiles built from it,
// soil properties, names and colours, reinforcement colours, circle start and exit counts, the
// direct-sliding trial parameters per layer, the simplified analysis profile, the three-part
// search domains with the single three-part re-run, and the exit and entry clusters.
#pragma once

#include "AfxTypes.h"
#include "CString.h"

// The fill colours of soil layers 1 to 25 in a new project, also the colour dialog's DEFAULT.
constexpr COLORREF DEFAULT_SOIL_LAYER_COLOURS[25] = {
    RGB(183, 255, 255), RGB(255, 193, 255), RGB(164, 255, 209), RGB(255, 205, 155), RGB(136, 196, 255),
    RGB(255, 170, 170), RGB(177, 177, 99),  RGB(128, 128, 128), RGB(255, 255, 140), RGB(0, 0, 0),
    RGB(32, 78, 0),     RGB(56, 74, 0),     RGB(80, 70, 0),     RGB(104, 66, 0),    RGB(128, 62, 0),
    RGB(152, 58, 0),    RGB(176, 54, 0),    RGB(200, 50, 0),    RGB(224, 46, 0),    RGB(248, 42, 0),
    RGB(240, 85, 0),    RGB(216, 89, 0),    RGB(192, 93, 0),    RGB(168, 97, 0),    RGB(144, 101, 0)};

struct AppGeneralMembers {
  // --- General geometry: layer boundaries (index 0 = layer 1, whose upper boundary is the ground
  // surface), phreatic surface, sections form, common grid and analysis profiles.

  // 1 once the layer boundaries were defined and the common grid built; read by the layer-count
  // dialog when it opens
  int m_layerGeometryDefined{};
  // number of points of each layer's upper boundary, at most 105
  int m_layerPointCount[25]{};
  // working copy of m_layerPointCount edited by the soil-layer pages and committed when the layers
  // are defined
  int m_layerPointCountEdit[25]{};
  // x of the boundary points, m; points beyond the count hold 100000.0
  double m_layerBoundaryX[25][105]{};
  // y of the boundary points, m
  double m_layerBoundaryY[25][105]{};
  // working copy of m_layerBoundaryX in display units (m or ft), edited by the soil-layer pages
  double m_layerBoundaryXEdit[25][105]{};
  // working copy of m_layerBoundaryY in display units
  double m_layerBoundaryYEdit[25][105]{};
  // general geometry: 1 when a phreatic surface is given (mirror of the water option); the grid
  // builder then adds the phreatic abscissas to the grid
  int m_phreaticDefined{};
  // general geometry: number of points of the phreatic surface, at most 10
  int m_phreaticPointCount{};
  // general geometry: x of the phreatic points, m, strictly increasing; entries beyond the count
  // repeat the last point
  double m_phreaticX[10]{};
  // general geometry: y of the phreatic points, m
  double m_phreaticY[10]{};
  // index of the toe among the points of the ground surface (layer 1)
  int m_toePointIndex{};
  // number of sections of the drawing-coordinates form; written by the tiered geometry as the grid
  // count
  int m_sectionCount{};
  // toe index of the drawing-coordinates form (copy of m_toeGridIndex)
  int m_sectionToeIndex{};
  // number of abscissas of the common grid, at most 100 (tiered geometry: 4 x tiers + 2);
  // InterpolateGroundElevation searches this many
  int m_gridPointCount{};
  // spare count; nothing else reads or writes it
  int m_gridPointCountSpare{};
  // index of the toe in the common grid (the grid abscissa within 0.001 of the toe); values
  // relative to the toe subtract m_gridX and the ground elevation at this index
  int m_toeGridIndex{};
  // abscissas of the sections of the drawing-coordinates form, m
  double m_sectionX[150]{};
  // elevation of each boundary at each section, m
  double m_sectionY[25][150]{};
  // the common grid: sorted distinct abscissas of all boundary points (and of the phreatic surface
  // when given), m; slots beyond the count hold filler abscissas far to the right
  double m_gridX[150]{};
  // analysis profile of the general geometry: abscissas measured from the toe and turned 180
  // degrees about it (x' = toe x - x), in reverse grid order, with two points added at the tension
  // crack; built by CStart::BuildProfileGeneral
  double m_profileX[150]{};
  // spare copy; nothing else reads or writes it
  double m_gridXSpare[150]{};
  // geometry mode for which the layer data were last defined; leaving the input-data menu with
  // another current mode is refused
  int m_dataGeometryMode{};
  // elevation of each boundary at each grid abscissa, m, interpolated linearly and held constant
  // beyond the ends; row 0 is the ground surface
  double m_gridY[25][150]{};
  // analysis profile of the general geometry: each boundary's elevation at the profile points,
  // turned like m_profileX (y' = toe elevation - y, positive below the toe)
  double m_profileLayerY[25][150]{};
  // spare copy; nothing else reads or writes it
  double m_gridYSpare[25][150]{};
  // phreatic elevation at the points of the simplified analysis profile, turned like the profile;
  // 10000.0: no water there
  double m_simpleProfilePhreaticY[150]{};
  // phreatic elevation at the points of the general analysis profile, turned; 10000.0: no water
  double m_profilePhreaticY[150]{};
  // line one crack depth below the ground surface over the tension-crack zone, equal to the ground
  // surface elsewhere and when there is no crack; turned
  double m_profileCrackBaseY[150]{};
  // piezometric lines at the points of the general analysis profile, one row per line, turned;
  // 10000.0: no line
  double m_profilePiezoY[21][150]{};
  // profile abscissas for the translational analysis, not turned: x minus the toe x in grid order,
  // crack points included
  double m_wedgeProfileX[150]{};
  // ground-surface elevation minus the toe elevation at those abscissas, not turned
  double m_wedgeProfileY[150]{};
  // the crack-base line at those abscissas, not turned
  double m_wedgeProfileCrackY[150]{};

  // --- Soils and colours (general geometry: index = layer - 1).

  // unit weight of the soil of each layer, kN/m3, above 0.1
  double m_soilUnitWeight[25]{};
  // design angle of friction of each layer, degrees, 0 to 70; friction angle and cohesion both 0
  // describe water
  double m_soilFrictionAngle[25]{};
  // design cohesion of each layer, kPa, not negative
  double m_soilCohesion[25]{};
  // description of each soil layer, at most 50 characters
  CString m_soilName[25]{};
  // fill colour of each soil layer
  COLORREF m_soilColour[25]{};
  // drawing colour of reinforcement types 1 to 5 (red, green, purple, blue, orange); when the
  // first colour is 0 the Main Menu restores all five
  COLORREF m_reinforcementColour[5]{};
  // Ns, the number of circle start points between X1 and X2, 1 to 50
  int m_numStartPoints{};
  // Ne, the number of circle exit points between X3 and X4, 1 to 50
  int m_numExitPoints{};

  // --- Direct-sliding trial parameters per layer (0 to 99 the reinforcement layers, 100 the
  // foundation interface), and the simplified analysis profile.

  // simplified geometry: first trial abscissa X1 of each layer, m
  double m_dsTrialX1[101]{};
  // simplified geometry: last trial abscissa X2, m
  double m_dsTrialX2[101]{};
  // N, the number of segments between X1 and X2, 0 to 50; shared by both geometry modes
  int m_dsTrialSegments[101]{};
  // Zeta1, the first inter-wedge angle, degrees; 10 or more, below 90, and larger than Zeta2; a
  // full translational run sets every entry to 75
  double m_dsTrialZetaFrom[101]{};
  // Zeta2, the last angle, degrees; a full translational run sets every entry to 30
  double m_dsTrialZetaTo[101]{};
  // step of Zeta, degrees, above 0
  double m_dsTrialZetaStep[101]{};
  // general geometry: first trial abscissa X1 of each layer, m
  double m_dsTrialX1General[101]{};
  // general geometry: last trial abscissa X2, m
  double m_dsTrialX2General[101]{};
  // analysis profile of the simplified geometry: abscissas, turned 180 degrees about the toe;
  // built by CStart::BuildProfileSimplified
  double m_simpleProfileX[150]{};
  // rows of the simplified analysis profile, turned; the builder writes rows 0 to 2
  double m_simpleProfileY[10][150]{};

  // --- Three-part search domains, relative to the toe. The left zone is the passive/central one,
  // the right zone the active/central one.

  // which three-part search domain is in force: points on a mesh or points along a line
  int m_wedge3DomainKind{};
  // mesh: start x of the left zone, m
  double m_wedge3MeshLeftXs{};
  // mesh: start y of the left zone, m
  double m_wedge3MeshLeftYs{};
  // mesh: end x of the left zone, m
  double m_wedge3MeshLeftXe{};
  // mesh: end y of the left zone, m
  double m_wedge3MeshLeftYe{};
  // mesh: first angle Zeta of the left wedge, degrees, at least -45 and below 90
  double m_wedge3MeshLeftZetaFrom{};
  // mesh: last angle Zeta of the left wedge, degrees
  double m_wedge3MeshLeftZetaTo{};
  // mesh: angle step of the left wedge, degrees
  double m_wedge3MeshLeftZetaStep{};
  // mesh: number of horizontal points of the left zone, nL
  int m_wedge3MeshLeftNx{};
  // mesh: number of vertical points of the left zone, mL
  int m_wedge3MeshLeftNy{};
  // mesh: start x of the right zone, m; the right zone may not overlap the left zone or lie left
  // of it
  double m_wedge3MeshRightXs{};
  // mesh: start y of the right zone, m
  double m_wedge3MeshRightYs{};
  // mesh: end x of the right zone, m
  double m_wedge3MeshRightXe{};
  // mesh: end y of the right zone, m
  double m_wedge3MeshRightYe{};
  // mesh: first angle Zeta of the right wedge, degrees, at least 1 and below 90
  double m_wedge3MeshRightZetaFrom{};
  // mesh: last angle Zeta of the right wedge, degrees
  double m_wedge3MeshRightZetaTo{};
  // mesh: angle step of the right wedge, degrees
  double m_wedge3MeshRightZetaStep{};
  // mesh: number of horizontal points of the right zone, nR
  int m_wedge3MeshRightNx{};
  // mesh: number of vertical points of the right zone, mR
  int m_wedge3MeshRightNy{};
  // lines: start x of the left search line, m
  double m_wedge3LineLeftXs{};
  // lines: start y of the left line, m
  double m_wedge3LineLeftYs{};
  // lines: end x of the left line, m
  double m_wedge3LineLeftXe{};
  // lines: end y of the left line, m
  double m_wedge3LineLeftYe{};
  // lines: first angle Zeta of the left wedge, degrees
  double m_wedge3LineLeftZetaFrom{};
  // lines: last angle Zeta of the left wedge, degrees
  double m_wedge3LineLeftZetaTo{};
  // lines: angle step of the left wedge, degrees
  double m_wedge3LineLeftZetaStep{};
  // lines: number of points nL on the left line
  int m_wedge3LineLeftN{};
  // lines: start x of the right search line, m
  double m_wedge3LineRightXs{};
  // lines: start y of the right line, m
  double m_wedge3LineRightYs{};
  // lines: end x of the right line, m
  double m_wedge3LineRightXe{};
  // lines: end y of the right line, m
  double m_wedge3LineRightYe{};
  // lines: first angle Zeta of the right wedge, degrees
  double m_wedge3LineRightZetaFrom{};
  // lines: last angle Zeta of the right wedge, degrees
  double m_wedge3LineRightZetaTo{};
  // lines: angle step of the right wedge, degrees
  double m_wedge3LineRightZetaStep{};
  // lines: number of points nR on the right line
  int m_wedge3LineRightN{};
  // single three-part re-run: x of the left intersection point, m
  double m_wedge3RerunLeftX{};
  // single re-run: y of the left point, m
  double m_wedge3RerunLeftY{};
  // single re-run: x of the right point, m
  double m_wedge3RerunRightX{};
  // single re-run: y of the right point, m
  double m_wedge3RerunRightY{};
  // single re-run: angle Zeta of the right wedge, degrees, above 1 and below 90
  double m_wedge3RerunRightZeta{};
  // single re-run: angle Zeta of the left wedge, degrees, below 90
  double m_wedge3RerunLeftZeta{};
  // x of the four base points of the critical three-part wedge relative to the toe, m: [0] left
  // intersection, [1] right intersection, [2] outer end of the right wedge's base, [3] outer end
  // of the left wedge's base; the single re-run dialog starts from them
  double m_wedge3CriticalX[4]{};
  // y of the same four points relative to the toe elevation, m
  double m_wedge3CriticalY[4]{};
  // 1: the three-part results come from a single-wedge re-run; cleared by a three-part run
  int m_wedge3SingleRerun{};

  // --- Exit clusters of the rotational search and entry clusters of the Top-Down search.

  // "Considered" flag of exit clusters 1 to 5 (1: X3 to X4, 2: Y5 to Y6, 3: X7 to X8, 4: Y9 to
  // Y10, 5: X11 to X12); at least one is required
  int m_exitClusterUsed[5]{};
  // "Considered" flag of entry clusters 1 to 5 (1: X1 to X2, 2: Y11 to Y12, 3: X13 to X14, 4: Y15
  // to Y16, 5: X17 to X18); at least one is required
  int m_entryClusterUsed[5]{};
  // limits of the exit clusters, m, in the order X3, X4, X7, X8, X11, X12 (clusters 1, 3, 5), then
  // Y5, Y6, Y9, Y10 (clusters 2, 4)
  double m_exitClusterLimit[10]{};
  // limits of the entry clusters, m, in cluster order X1, X2, Y11, Y12, X13, X14, Y15, Y16, X17,
  // X18
  double m_entryClusterLimit[10]{};
  // number of exit points of each exit cluster, 1 to 50; the total over the considered clusters is
  // at most 50
  int m_exitClusterSize[5]{};
  // number of entry points of each entry cluster, 1 to 50; total at most 50
  int m_entryClusterSize[5]{};
  // number of exit points over all considered exit clusters, 1 to 50; the exit-point count of the
  // search in exit mode EXIT_OTHER_POINTS and of the report
  int m_exitClusterPointCount{};
  // number of entry points over all considered entry clusters
  int m_entryClusterPointCount{};
  // x of each point of the clusters (exit points of the rotational search or entry points of the
  // Top-Down search), evenly spaced between each cluster's limits; filled by the search-domain OK
  // checks; the cluster dialogs set [i] = 10000 + 10 i when they open
  double m_clusterPointX[51]{};
  // ground elevation at each cluster point (for clusters defined by elevations, the abscissa is
  // found instead); the cluster dialogs set 10000 when they open
  double m_clusterPointY[51]{};

  // Writes the default value of every member above.
  void SetDefaults();

  bool operator==(const AppGeneralMembers&) const = default;
};
