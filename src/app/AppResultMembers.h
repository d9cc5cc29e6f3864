// Members of the application object that follow the cluster points: the reinforcement-quantities
// option, the Spencer details, case table and slices of the critical three-part wedge, the saved
// view of the results drawings, and the whole result store of the rotational analysis (trial
// circles, the ten lowest, the critical circle with its moments, the best circle per start and
// exit point, available-strength breakpoints per layer, slices of the critical circle).
// Results are never stored in the project file; their coordinates are relative to the toe.
#pragma once

#include "AfxTypes.h"
#include "CString.h"

struct AppResultMembers {
  // --- Reinforcement quantities and the critical three-part wedge.

  // reinforcement quantities: 0 "Reinforcement terminates at face", 1 "Reinforcement wrapped
  // around the face" (total length = L + Lsv + Lre)
  int m_quantityFaceOption{};
  // Lre, the re-embedment length of reinforcement wrapped around the face, m, not negative
  double m_reembedmentLength{};
  // critical three-part wedge, Spencer solution: allowed tolerance of the force-equilibrium
  // imbalance, kN/m
  double m_ds3CritForceTolerance{};
  // allowed tolerance of the moment-equilibrium imbalance
  double m_ds3CritMomentTolerance{};
  // inclination theta of the interslice resultant forces, degrees
  double m_ds3CritTheta{};
  // imbalance of the force equation at convergence
  double m_ds3CritForceImbalance{};
  // imbalance of the moment equation at convergence
  double m_ds3CritMomentImbalance{};
  // number of Spencer iterations; 30 marks the iteration limit and shows the warning picture of
  // the Spencer dialog
  int m_ds3CritIterations{};
  // difference of the factor of safety between the last two iterations
  double m_ds3CritFsChange{};
  // three-part results table, one row per combination of a left and a right search point (at most
  // 400 rows): the lowest factor of safety of the row
  double m_ds3CaseFs[400]{};
  // same table: x of the left point
  double m_ds3CaseXLeft[400]{};
  // same table: x of the right point
  double m_ds3CaseXRight[400]{};
  // same table: X1
  double m_ds3CaseX1[400]{};
  // same table: X2
  double m_ds3CaseX2[400]{};
  // same table: y of the left point; the left angle Zeta follows from (X2, Y2) and the left point
  double m_ds3CaseYLeft[400]{};
  // same table: y of the right point; the right angle Zeta follows from (X1, Y1) and the right
  // point
  double m_ds3CaseYRight[400]{};
  // same table: Y1
  double m_ds3CaseY1[400]{};
  // same table: Y2
  double m_ds3CaseY2[400]{};
  // critical three-part wedge: x of the slice boundaries; slice i lies between entries i and i + 1
  double m_ds3SliceX[100]{};
  // elevation of the ground surface at each slice boundary
  double m_ds3SliceTopY[100]{};
  // elevation of the slip surface at each slice boundary
  double m_ds3SliceBaseY[100]{};
  // total normal stress on the base of slice i, at entry i + 1
  double m_ds3SliceNormalStress[150]{};
  // water pressure on the base of slice i (effective stress = total - water), at entry i + 1
  double m_ds3SliceWaterPressure[150]{};
  // elevation of the interslice force at each boundary (line of thrust)
  double m_ds3SliceThrustY[150]{};
  // interslice normal force E at each boundary
  double m_ds3SliceE[150]{};
  // interslice shear force T at each boundary
  double m_ds3SliceT[150]{};
  // average unit weight of slice i (its weight = base width x mean height x this), at entry i + 1
  double m_ds3SliceUnitWeight[150]{};
  // saved zoom of the results, re-run and Top-Down figures
  double m_resultsViewScale{};
  // saved horizontal shift of those figures
  double m_resultsViewShiftX{};
  // saved vertical shift of those figures; the project file stores it before the horizontal shift
  double m_resultsViewShiftY{};

  // --- Rotational result store. A trial circle is given by its upper and lower ends on the ground,
  // its exit angle Theta, its centre, radius and factor of safety; the trial arrays are parallel.

  // number of trial circles counted by the last rotational or Top-Down run; it may exceed the
  // store's size, so readers clip it to TRIAL_STORE_SIZE
  int m_rotTrialCount{};
  // trial store: x of the upper end
  double m_rotTrialXUp[120000]{};
  // trial store: y of the upper end
  double m_rotTrialYUp[120000]{};
  // trial store: x of the lower end
  double m_rotTrialXDown[120000]{};
  // trial store: y of the lower end
  double m_rotTrialYDown[120000]{};
  // trial store: Theta, degrees
  double m_rotTrialTheta[120000]{};
  // trial store: x of the centre
  double m_rotTrialXc[120000]{};
  // trial store: y of the centre
  double m_rotTrialYc[120000]{};
  // trial store: radius
  double m_rotTrialRadius[120000]{};
  // trial store: factor of safety
  double m_rotTrialFs[120000]{};
  // working copy of m_rotTrialFs for painting the safety map; copied when the results dialog
  // starts and when the safety map is displayed; a painted entry becomes FS_DRAWN
  double m_rotTrialFsMap[120000]{};
  // the ten lowest factors of safety of the run in ascending order; inserting a circle moves the
  // entries of all ten arrays along
  double m_rotBestFs[10]{};
  // ten lowest circles: x of the upper end
  double m_rotBestXUp[10]{};
  // ten lowest circles: y of the upper end
  double m_rotBestYUp[10]{};
  // ten lowest circles: x of the lower end
  double m_rotBestXDown[10]{};
  // ten lowest circles: y of the lower end
  double m_rotBestYDown[10]{};
  // ten lowest circles: Theta, degrees
  double m_rotBestTheta[10]{};
  // ten lowest circles: x of the centre
  double m_rotBestXc[10]{};
  // ten lowest circles: y of the centre
  double m_rotBestYc[10]{};
  // ten lowest circles: radius
  double m_rotBestRadius[10]{};
  // factor of safety of the critical circle; a run starts it at FS_NO_RESULT
  double m_rotCritFs{};
  // status code of the critical circle (20: geometrically impossible circle); nothing reads it
  int m_rotCritStatus{};
  // critical circle: x of the centre
  double m_rotCritXc{};
  // critical circle: y of the centre
  double m_rotCritYc{};
  // critical circle: radius
  double m_rotCritRadius{};
  // critical circle: x of the upper end
  double m_rotCritXUp{};
  // critical circle: y of the upper end
  double m_rotCritYUp{};
  // critical circle: x of the lower end; the arc is drawn from the lower end to the upper end
  double m_rotCritXDown{};
  // critical circle: y of the lower end
  double m_rotCritYDown{};
  // critical circle: Theta, degrees; nothing reads it
  double m_rotCritTheta{};
  // critical circle: number of iterations to convergence (two successive factors of safety differ
  // by less than 0.001)
  int m_rotCritIterations{};
  // critical circle: resisting moment of the soil, kN m/m
  double m_rotCritSoilMoment{};
  // critical circle: total driving moment
  double m_rotCritDrivingMoment{};
  // critical circle: resisting moment of the reinforcement (METHOD_AASHTO_FHWA_BISHOP moments)
  double m_rotCritReinfMoment{};
  // critical circle, METHOD_COMPREHENSIVE_BISHOP: reinforcement moment term on the resisting side
  double m_rotCritReinfMomentResisting{};
  // critical circle, METHOD_COMPREHENSIVE_BISHOP: reinforcement moment term on the driving side
  double m_rotCritReinfMomentDriving{};
  // per circle start point: the lowest factor of safety of the circles starting there;
  // FS_NO_RESULT or more is shown as not available
  double m_rotEntryFs[51]{};
  // per start point: status code of that circle (codes 13 and 14 are shown with the value, other
  // non-zero codes as not available)
  int m_rotEntryStatus[51]{};
  // per start point: x of the centre of that circle
  double m_rotEntryXc[51]{};
  // per start point: y of the centre
  double m_rotEntryYc[51]{};
  // per start point: radius
  double m_rotEntryRadius[51]{};
  // per start point: x of the upper end
  double m_rotEntryXUp[51]{};
  // per start point: y of the upper end
  double m_rotEntryYUp[51]{};
  // per start point: x of the lower end
  double m_rotEntryXDown[51]{};
  // per start point: y of the lower end
  double m_rotEntryYDown[51]{};
  // per start point: Theta
  double m_rotEntryTheta[51]{};
  // per exit point: the lowest factor of safety of the circles ending there
  double m_rotExitFs[51]{};
  // per exit point: status code
  int m_rotExitStatus[51]{};
  // per exit point: x of the centre
  double m_rotExitXc[51]{};
  // per exit point: y of the centre
  double m_rotExitYc[51]{};
  // per exit point: radius
  double m_rotExitRadius[51]{};
  // per exit point: x of the upper end
  double m_rotExitXUp[51]{};
  // per exit point: y of the upper end
  double m_rotExitYUp[51]{};
  // per exit point: x of the lower end
  double m_rotExitXDown[51]{};
  // per exit point: y of the lower end
  double m_rotExitYDown[51]{};
  // per exit point: Theta
  double m_rotExitTheta[51]{};
  // available tensile resistance along each reinforcement layer as a polyline of four breakpoints:
  // x of breakpoint 1
  double m_tavailX1[100]{};
  // x of breakpoint 2
  double m_tavailX2[100]{};
  // x of breakpoint 3
  double m_tavailX3[100]{};
  // x of breakpoint 4
  double m_tavailX4[100]{};
  // tensile resistance at breakpoint 1, kN/m
  double m_tavailT1[100]{};
  // tensile resistance at breakpoint 2
  double m_tavailT2[100]{};
  // tensile resistance at breakpoint 3
  double m_tavailT3[100]{};
  // tensile resistance at breakpoint 4
  double m_tavailT4[100]{};

  // --- Slices of the critical circle and the reinforcement forces it cuts.

  // number of slices of the critical circle, at most 130
  int m_rotCritSliceCount{};
  // a per-slice value that the rotational run stores with the critical circle (the same values as
  // m_rotCritSliceSpareB); cleared at the start of each rotational or Top-Down run; nothing reads
  // it
  double m_rotCritSliceSpareA[130]{};
  // the shear value of every slice of the critical circle (m_rotCritShearStress holds the same
  // values for all slices but the last); cleared at the start of each run; nothing reads it
  double m_rotCritShearStressFull[130]{};
  // x of the points on the circle where the base-stress arrows of each slice are drawn (normal
  // stress radially, shear stress along the arc)
  double m_rotCritStressX[130]{};
  // x of the slice boundaries; the slice lines are drawn from the circle up to the ground
  double m_rotCritSliceBoundaryX[130]{};
  // ground elevation at each slice boundary
  double m_rotCritSliceBoundaryTopY[130]{};
  // the values of m_rotCritSliceSpareA for all slices but the last; nothing reads it
  double m_rotCritSliceSpareB[130]{};
  // shear value drawn as an arrow along the circle at m_rotCritStressX, for all slices but the
  // last (the scale text begins "Max Shear Stress = "; arrowheads only above 10)
  double m_rotCritShearStress[130]{};
  // slice table of the critical circle: x of the slice's middle
  double m_rotSliceXMid[130]{};
  // slice table: y of the middle of the slice base
  double m_rotSliceYMid[130]{};
  // slice table: number of the soil at the slice base
  int m_rotSliceSoil[130]{};
  // slice table: inclination Alpha of the base, degrees
  double m_rotSliceAlpha[130]{};
  // slice table: width b
  double m_rotSliceWidth[130]{};
  // slice table: weight W
  double m_rotSliceWeight[130]{};
  // slice table: surcharge q
  double m_rotSliceSurcharge[130]{};
  // slice table: water force normal to the base U
  double m_rotSliceWaterForce[130]{};
  // slice table: seismic force Sh
  double m_rotSliceSeismic[130]{};
  // per reinforcement layer cut by the critical circle: the force T used
  double m_rotLayerT[130]{};
  // per reinforcement layer: number of the slice it crosses
  int m_rotLayerSlice[130]{};
  // per reinforcement layer: inclination Theta of its force, degrees
  double m_rotLayerTheta[130]{};
  // slice table: normal force on the base
  double m_rotSliceNormalForce[130]{};
  // slice table: mobilised shear force Sm along the base
  double m_rotSliceShearForce[130]{};
  // slice table: force of ponding water qw
  double m_rotSlicePonding[130]{};
  // critical circle: horizontal force of ponding water on the right side (between X1 and X2);
  // subtracted in the horizontal force balance
  double m_rotCritPondingRight{};
  // critical circle: horizontal force of ponding water on the left side (between X3 and X4); added
  // in the horizontal force balance
  double m_rotCritPondingLeft{};

  // Writes the default value of every member above.
  void SetDefaults();

  bool operator==(const AppResultMembers&) const = default;
};
