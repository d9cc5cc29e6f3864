// Members of the application object that follow the rotational result store: the re-run
// requests left for the Main Menu, the number of reinforcement types, the water thrusts of the
// current trial wedge, the two-part and three-part trial stores, the Kh_y values, per-layer
// results and slices of the two-part analysis, the toe wedge and the factor of safety along each
// layer. Per-layer tables [101] hold the reinforcement layers at 0 to 99 and the foundation
// interface at toe level at 100. Results are never stored in the project file.
#pragma once

#include "AfxTypes.h"
#include "CString.h"

struct AppRerunMembers {
  // --- Re-run requests, set by the dialogs that replace reinforcement or soil between runs.

  // 1: re-run the rotational analysis after a reinforcement replacement
  int m_rerunRotReinf{};
  // 1: re-run the two-part wedge analysis after a reinforcement replacement
  int m_rerunDsReinf{};
  // 1: re-run the three-part wedge analysis after a reinforcement replacement
  int m_rerunDs3Reinf{};
  // number of reinforcement types in use with multiple types, set by the multi-type reinforcement
  // dialogs and the Top-Down reinforcement types; the Main Menu sets 1 when it finds 0; the
  // replacement dialogs list this many types
  int m_numReinfTypes{};
  // 1: re-run the rotational analysis after a soil replacement
  int m_rerunRotSoil{};
  // 1: re-run the two-part wedge analysis after a soil replacement
  int m_rerunDsSoil{};
  // 1: re-run the three-part wedge analysis after a soil replacement
  int m_rerunDs3Soil{};
  // translational run, current wedge: resultant of the hydrostatic water pressure on the first
  // slice boundary, 0.5 x water unit weight x h x h with h the water height above the base (a
  // negative h counts as 0)
  double m_dsWaterThrustFirst{};
  // elevation of that resultant, base + h / 3
  double m_dsWaterThrustFirstY{};
  // the same resultant on the last slice boundary
  double m_dsWaterThrustLast{};
  // elevation of that resultant
  double m_dsWaterThrustLastY{};

  // --- Two-part and three-part trial stores: parallel arrays, one trial wedge per index.

  // number of two-part trial wedges stored by the last run, at most 120000; the safety-map display
  // warns when it exceeds 119989
  int m_dsWedgeCount{};
  // two-part store: x of point 1, the front end of the layer
  double m_dsWedgeX1[120000]{};
  // x of point 2, the trial point on the layer
  double m_dsWedgeX2[120000]{};
  // x of point 3, on the ground surface
  double m_dsWedgeX3[120000]{};
  // y of point 1
  double m_dsWedgeY1[120000]{};
  // y of point 2
  double m_dsWedgeY2[120000]{};
  // y of point 3
  double m_dsWedgeY3[120000]{};
  // factor of safety of the wedge
  double m_dsWedgeFs[120000]{};
  // working copy of m_dsWedgeFs for painting the safety map, refreshed when the results dialog
  // initialises and when the safety map is displayed; a painted entry becomes FS_DRAWN
  double m_dsWedgeFsMap[120000]{};
  // number of three-part trial wedges stored by the last run
  int m_ds3WedgeCount{};
  // three-part store, a polyline of four points drawn in the order 4, 1, 2, 3: x of point 1
  double m_ds3WedgeX1[120000]{};
  // x of point 2
  double m_ds3WedgeX2[120000]{};
  // x of point 3
  double m_ds3WedgeX3[120000]{};
  // x of point 4
  double m_ds3WedgeX4[120000]{};
  // y of point 1
  double m_ds3WedgeY1[120000]{};
  // y of point 2
  double m_ds3WedgeY2[120000]{};
  // y of point 3
  double m_ds3WedgeY3[120000]{};
  // y of point 4
  double m_ds3WedgeY4[120000]{};
  // factor of safety of the wedge after its admissibility check against the ground profile
  double m_ds3WedgeFs[120000]{};
  // working copy for painting the safety map; the run writes the same value, the results dialog
  // refreshes it, a painted entry becomes FS_DRAWN
  double m_ds3WedgeFsMap[120000]{};

  // --- Kh_y values and per-layer results of the two-part analysis.

  // Kh_y search: static factor of safety of each layer from the two-part run; FS_NOT_ANALYSED for
  // skipped layers
  double m_khyLayerFs[101]{};
  // captured seismic yield coefficient Kh_y of each layer; entry 100 is the value at toe
  // elevation, shown after the text "Captured Kh_y at\nToe elevation is "
  double m_khyCaptured[101]{};
  // lowest factor of safety of the two-part wedges along each layer; FS_NO_RESULT or more: no
  // converged wedge; FS_NOT_ANALYSED: not calculated
  double m_dsLayerFs[101]{};
  // angle Zeta of the critical wedge of each layer, degrees; the table marks values of 89 or more
  // and of 20 or less
  double m_dsLayerZeta[101]{};
  // inclination theta of the interslice resultant of that wedge, degrees
  double m_dsLayerTheta[101]{};
  // force-equilibrium imbalance of the Spencer solution
  double m_dsLayerForceImbalance[101]{};
  // moment-equilibrium imbalance
  double m_dsLayerMomentImbalance[101]{};
  // number of Spencer iterations; 30 shows the warning picture
  int m_dsLayerIterations[101]{};
  // difference of the factor of safety between the last two iterations
  double m_dsLayerFsChange[101]{};
  // allowed force imbalance per layer; entry 100 also holds the value for a whole run and for the
  // three-part run, which the run dialog presets to 10.0
  double m_dsLayerForceTolerance[101]{};
  // allowed moment imbalance per layer; entry 100 as above, preset to 100.0
  double m_dsLayerMomentTolerance[101]{};
  // slices of each layer's critical wedge (30 slices), [layer][boundary]: total normal stress on
  // the base of slice i, at entry i + 1
  double m_dsSliceNormalStress[101][150]{};
  // water pressure on the base of slice i, at entry i + 1
  double m_dsSliceWaterPressure[101][150]{};
  // elevation of the interslice force at each boundary (line of thrust)
  double m_dsSliceThrustY[101][150]{};
  // interslice normal force E at each boundary
  double m_dsSliceE[101][150]{};
  // interslice shear force T at each boundary
  double m_dsSliceT[101][150]{};
  // average unit weight of slice i, at entry i + 1
  double m_dsSliceUnitWeight[101][150]{};
  // x of the slice boundaries
  double m_dsSliceX[101][100]{};
  // ground elevation at the slice boundaries
  double m_dsSliceTopY[101][100]{};
  // elevation of the wedge base at the slice boundaries
  double m_dsSliceBaseY[101][100]{};
  // critical wedge of each layer: x of point a
  double m_dsLayerXa[101]{};
  // x of point b; compared with the ends of the search range (equal within 1e-8) to flag a
  // critical wedge at a limit
  double m_dsLayerXb[101]{};
  // x of point c
  double m_dsLayerXc[101]{};
  // x of a fourth point; nothing reads it
  double m_dsLayerXd[101]{};
  // y of point a
  double m_dsLayerYa[101]{};
  // y of point b
  double m_dsLayerYb[101]{};
  // y of point c
  double m_dsLayerYc[101]{};
  // y of a fourth point; nothing reads it
  double m_dsLayerYd[101]{};

  // --- Wedge at toe elevation and the factor of safety along each layer.

  // total normal stress at the slice boundaries of the toe wedge
  double m_toeWedgeNormalStress[50]{};
  // water pressure at those boundaries; the bearing load is the integral of the effective stress
  // over boundaries 16 to 30
  double m_toeWedgeWaterPressure[50]{};
  // x of the slice boundaries; the eccentricity e is the load centroid minus the middle of
  // boundaries 15 and 30
  double m_toeWedgeSliceX[50]{};
  // a per-boundary value that the run stores with the toe wedge; nothing reads it
  double m_toeWedgeSliceSpare[50]{};
  // elevation of the wedge base at the boundaries; the stress arrows are drawn normal to the base
  double m_toeWedgeSliceBaseY[50]{};
  // factor of safety against sliding of the toe wedge
  double m_toeWedgeFs{};
  // x of corner 1; the footing width B is X2 - X1
  double m_toeWedgeX1{};
  // x of corner 2
  double m_toeWedgeX2{};
  // x of corner 3
  double m_toeWedgeX3{};
  // y of corner 1
  double m_toeWedgeY1{};
  // y of corner 2
  double m_toeWedgeY2{};
  // y of corner 3
  double m_toeWedgeY3{};
  // inclination of the interslice force, theta = delta, degrees
  double m_toeWedgeTheta{};
  // factor of safety of the two-part wedge at 50 positions along each layer, [layer][k] with k
  // below 50 (the 51st entry of a row is never used); above FS_NOT_FEASIBLE: not feasible;
  // FS_NOT_ANALYSED for skipped layers
  double m_dsLayerFsAlong[101][51]{};

  // Writes the default value of every member above.
  void SetDefaults();

  bool operator==(const AppRerunMembers&) const = default;
};
