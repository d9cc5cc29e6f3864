// The last members of the application object: reserved members kept for their place in the
// project file, safety-map and tension-map settings, the grid-built flag, soil strength reduction
// factors, working copies of the soil-layer pages, the saved view of the simplified drawings, the
// Top-Down tables per point and per layer with their settings, the facing elements, the advanced
// two-part options and the reinforcement stiffness.
#pragma once

#include "AfxTypes.h"
#include "CString.h"

struct AppSettingsMembers {
  // --- Reserved members, safety-map and tension-map settings, reduction factors.

  // reserved; a project load reads the file's reserved block of 20 values into it
  int m_reservedBlockIn[20]{};
  // reserved; the project file writes it as its reserved block of 20 values
  int m_reservedBlock[20]{};
  // reserved; kept for its place in the project file
  int m_reservedFlag{};
  // safety map: upper factor of safety of the plotted range; the results dialogs replace 100 by 5
  // x the lowest factor of safety and a value of 0 or less by 5
  double m_safetyMapMaxFs{};
  // safety map: increment of the 10 classes; a value of 100 or more is replaced by 0.1
  double m_safetyMapIncrement{};
  // safety-map range: 0 "values from" the lowest to the upper value, 1 "increasing in 10
  // increments of" (upper = lowest + 10 x increment), 2 "Set your own (up to 10) increments"
  int m_safetyMapMode{};
  // safety map with own increments: the 11 class bounds; class k is painted for bound k < Fs <
  // bound k + 1; the Main Menu restores the defaults when they are unset
  double m_safetyMapBound[11]{};
  // safety map with own increments: 1 when class k is shown; the Main Menu sets all to 1 when the
  // first holds 100
  int m_safetyMapClassOn[10]{};
  // Top-Down tension map: 1 when class k of required tensile resistance is shown; 100 is replaced
  // by 1 when the Main Menu starts
  int m_tdTensionClassOn[10]{};
  // spare flags; nothing else reads or writes them
  int m_classOnSpare[9]{};
  // 1 once the common grid of the general geometry has been built; the input-data menu builds the
  // grid when it opens while this is 0; the import clears it
  int m_xGridBuilt{};
  // warning code left by the soil-layer dialogs, shown as a numbered message with the code minus
  // 400
  int m_pendingSoilWarning{};
  // reduction factor RFcoh on the cohesion (c / RFcoh); the analyses apply it only when it differs
  // from 1 by at least 0.001; the Top-Down procedure sets it to 1.0
  double m_rfCohesion{};
  // reduction factor RFtan on tan(phi) (phi = atan(tan(phi) / RFtan)); the same rule
  double m_rfTanPhi{};

  // --- Working copies of the soil-layer pages and saved views.

  // working copy of the unit weight of each layer
  double m_pageSoilUnitWeight[25]{};
  // working copy of the friction angle of each layer
  double m_pageSoilPhi[25]{};
  // working copy of the cohesion of each layer
  double m_pageSoilCohesion[25]{};
  // working copy of the soil names
  CString m_pageSoilName[25]{};
  // working copy of the toe point's index, copied into m_toePointIndex
  int m_pageToeIndex{};
  // world window of the soil-layer pages' drawing: upper y; the move commands shift it with
  // m_pageViewBottom, fit recomputes it
  double m_pageViewTop{};
  // the same window: lower y
  double m_pageViewBottom{};
  // the same window: horizontal position
  double m_pageViewX{};
  // saved vertical shift of the simplified-geometry drawings
  double m_simpleViewShiftY{};
  // saved horizontal shift of the simplified-geometry drawings
  double m_simpleViewShiftX{};
  // saved zoom of the simplified-geometry drawings; the Main Menu sets 0.82645 when it finds 0 or
  // less
  double m_simpleViewScale{};

  // --- Top-Down tables: rows per layer as in the per-layer tables [101], up to 201 points along
  // each layer.

  // required tensile force at each point along each layer found by the search, per unit length of
  // slope
  double m_tdPointForce[101][201]{};
  // x of each point along each layer
  double m_tdPointX[101][201]{};
  // at each point, the start angle (degrees) of the trial circle that gave the largest force
  // there; a Top-Down run starts every entry at 90
  double m_tdPointCircleAngle[101][201]{};
  // Top-Down figure: drawing scale of the force diagrams, kept by its "Save Settings" command
  double m_tdForceDrawScale{};
  // pullout resistance of the rear end at each point
  double m_tdPointRearPullout[101][201]{};
  // per layer, 1 when Tmax is limited by the pullout of the rear end
  int m_tdTmaxRearLimited[101]{};
  // tensile force at each point per unit width (m_tdPointForce / coverage ratio), smoothed
  double m_tdPointTension[101][201]{};
  // pullout resistance of the front end at each point per unit width
  double m_tdPointFrontPullout[101][201]{};
  // spare; only stored
  int m_tdSpare{};
  // target factor of safety of the Top-Down search
  double m_tdTargetFs{};
  // Fs-phi applied to tan(phi) in the Top-Down procedure, at least 1.0
  double m_tdFsPhi{};
  // Fs-cohesion applied to the cohesion in the Top-Down procedure, at least 1.0
  double m_tdFsCohesion{};
  // front-end pullout resistance at each point before the division by the coverage ratio
  double m_tdPointFrontPulloutRaw[101][201]{};
  // connection load To at the front end of each layer: the smallest multiple of 0.1 for which the
  // front pullout resistance plus To reaches the tensile force at every point
  double m_tdTo[101]{};
  // Top-Down tension map: the 11 class bounds of required tensile resistance, from 5.0 down to 0.0
  double m_tdTensionBound[11]{};

  // --- Facing elements, with the Top-Down facing forces between them.

  // 1 when facing elements are used; the search-domain dialogs then require
  // METHOD_COMPREHENSIVE_BISHOP
  int m_facingOn{};
  // kind of facing element: blocks or panels
  int m_facingType{};
  // bulk unit weight Gamma-u of the facing units, kN/m3
  double m_facingUnitWeight{};
  // depth Wu of a facing unit, m, above 0
  double m_facingUnitDepth{};
  // height Hu of a facing unit, m, above 0
  double m_facingUnitHeight{};
  // the facing's extent, item 287: the number of ground segments it covers (read and written
  // through GetFacingExtent / SetFacingExtent, app/FacingExtent.h)
  int m_facingFromPoint{};
  // Top-Down, per layer: the facing quantity above the layer; times m_facingUnitWeight it gives
  // Rv, the vertical force between stacked facing units
  double m_tdFacingVolumeAbove[101]{};
  // the facing's extent, item 285: its first predefined point, counted from 1
  int m_facingToPoint{};
  // the facing's extent, item 286: its last predefined point; removal segments end below it
  int m_facingPointCount{};
  // per layer: Rh, the horizontal force between stacked facing units, computed by the rotational
  // and Top-Down runs
  double m_tdFacingRh[100]{};
  // spare per-layer numbers; nothing else reads or writes them
  int m_facingSpareFrom[101]{};
  // spare per-layer numbers; nothing else reads or writes them
  int m_facingSpareTo[101]{};
  // adhesion C b-b between stacked units, kPa, not negative
  double m_facingAdhesionBB{};
  // friction angle Delta b-b between stacked units, degrees
  double m_facingFrictionBB{};
  // factor of safety on C b-b, at least 1
  double m_facingFsAdhesionBB{};
  // factor of safety on Delta b-b
  double m_facingFsFrictionBB{};
  // adhesion C b-f between the bottom unit and the foundation, kPa
  double m_facingAdhesionBF{};
  // friction angle Delta b-f between the bottom unit and the foundation, degrees
  double m_facingFrictionBF{};
  // factor of safety on C b-f
  double m_facingFsAdhesionBF{};
  // factor of safety on Delta b-f
  double m_facingFsFrictionBF{};
  // Top-Down: the largest tensile force Tmax of each layer
  double m_tdTmax[101]{};
  // Top-Down: x of Tmax from the toe, per layer (the locus of Tmax)
  double m_tdTmaxX[101]{};
  // Top-Down: m_tdPointCircleAngle at the point of Tmax, per layer
  double m_tdTmaxCircleAngle[101]{};
  // the facing is removed along up to 9 segments between predefined points: first point of each
  // segment, -1 when the segment is not used
  int m_facingRemovalFrom[9]{};
  // last point of each removal segment, -1 when not used
  int m_facingRemovalTo[9]{};

  // --- Advanced two-part options, stiffness and the Tmax circles.

  // advanced two-part wedge search: 0 option 1 (sliding only along the full length of each layer),
  // 1 option 2 (along the checked layers), 2 options 1 and 2, 3 none of them
  int m_dsSlidingOption{};
  // per layer, 1 when sliding is computed along it (option 2)
  int m_dsSlidingLayerOn[100]{};
  // reinforcement stiffness J of each layer for the estimate of the horizontal displacement; a
  // value of 0 or less is replaced by 0.001 and flagged; stored from file version 7 on
  double m_tdStiffnessJ[100]{};
  // Top-Down, per layer: the circle that gives Tmax, x of its centre
  double m_tdTmaxCircleXc[100]{};
  // the same circle: y of its centre
  double m_tdTmaxCircleYc[100]{};
  // the same circle: radius
  double m_tdTmaxCircleRadius[100]{};
  // the same circle: y of the upper end
  double m_tdTmaxCircleYUp[100]{};
  // the same circle: y of the lower end
  double m_tdTmaxCircleYDown[100]{};
  // the same circle: x of the upper end
  double m_tdTmaxCircleXUp[100]{};
  // the same circle: x of the lower end
  double m_tdTmaxCircleXDown[100]{};
  // the same circle: index of the point along the layer where it gave the largest force; nothing
  // reads it
  int m_tdTmaxPointIndex[100]{};

  // Writes the default value of every member above. keepLastTopDownRun leaves the per-point
  // Top-Down tables, m_tdTmaxRearLimited and m_tdTo as they are: closing a project keeps the
  // tables of the last Top-Down run.
  void SetDefaults(bool keepLastTopDownRun = false);

  bool operator==(const AppSettingsMembers&) const = default;
};
