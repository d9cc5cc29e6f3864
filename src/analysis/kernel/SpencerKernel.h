// The Spencer slice solver of the translational analysis (Spencer, E. (1967): A method of
// analysis of the stability of embankments assuming parallel inter-slice forces. Geotechnique
// 17(1), 11-26): the factor of safety F of one trial wedge cut into vertical slices, with
// interslice resultants of one common inclination theta, force and moment equilibrium solved
// together.
//
// Frame: x is the mirrored abscissa of the analysis profiles (x' = -x from the toe) and grows
// with the boundary index; y is the elevation above the toe. A wedge of n slices (n <= 99) has
// boundaries 0..n; slice k lies between boundaries k - 1 and k. Moments are taken about the
// frame's origin.
// Units: m, kN/m (forces per metre run), kN m/m, kPa, kN/m3; angles enter in degrees, theta is
// returned in degrees.
//
// The solution: the written Newton-Raphson iteration from F = 3, theta = 20 degrees runs first
// and stands wherever it ends before its limit. Where it reaches its limit, the fallback solves
// the same two equations by brackets: at each theta the force factor Ff and the moment factor Fm
// are roots in F, and the solution is the theta in (0, 90) degrees where they agree. Its answer
// is taken only when the whole wedge's force and moment residuals close to 1e-6 of the wedge's
// weight (and weight x height), and the end forces close as the written test demands; its
// iteration count is the number of thetas tried (below the limit), its F history the force
// factors there, and `fallback` is set.
//
// Failures (F is then no result):
// - SPENCER_INVALID_INPUT: a slice count outside 1..99, a pass count below 1, a profile or layer
//   count outside its table, a boundary at or beyond the ground profile's end (+0.01 m), a slice
//   of no width; every other output stays zero.
// - SPENCER_ITERATION_LIMIT: neither the iteration nor the fallback found a solution; the
//   outputs are the written iteration's last state.
// - SPENCER_E_NOT_CLOSED / SPENCER_X_NOT_CLOSED: the interslice normal / shear force at the last
//   boundary exceeds the force tolerance.
//
// Pure computation: the run's constant tables and one trial's tables in, the results out. The
// working storage is a context the caller owns; a solve allocates nothing, and everything that
// does not change with F and theta is computed once per solve. The numeric constants of the
// written iteration are the program's single-precision values widened to double.
#pragma once

namespace spencer {
constexpr int kTable = 100;       // entries of every per-boundary and per-layer table
constexpr int kMaxSlices = 99;
constexpr int kStations = 25;     // rows of the resistance tables (22 used)
constexpr int kUsedStations = 22;
constexpr int kMaxIterations = 50;
}  // namespace spencer

// Solver status codes.
constexpr int SPENCER_CONVERGED = 0;
constexpr int SPENCER_ITERATION_LIMIT = 2;
constexpr int SPENCER_E_NOT_CLOSED = 4;
constexpr int SPENCER_X_NOT_CLOSED = 5;
constexpr int SPENCER_INVALID_INPUT = 6;

// What stays the same for every trial of a run (the run changes kh, the layer elevations and the
// resistance between levels).
struct SpencerRunInput {
  int profilePointCount = spencer::kTable;
  double profileX[spencer::kTable]{};  // ground profile, x ascending
  double profileY[spencer::kTable]{};  // its elevation
  int layerCount = 0;
  double kh = 0.0;                // horizontal seismic coefficient on the slice weights
  double reinforcementTilt = 0.0;  // reinforcement force inclination = tilt x base angle
  int seismicOnPondingWater = 0;
  double layerY[spencer::kTable]{};   // elevation of layer j
  double layerX4[spencer::kTable]{};  // x of its rear end
  // Available tensile resistance of layer j at station r, x decreasing with r.
  double resistanceX[spencer::kStations][spencer::kTable]{};
  double resistanceT[spencer::kStations][spencer::kTable]{};
  // Surcharge zones from x = start (upper bound) down to x = end, pressure and inclination from
  // the vertical (degrees); strip loads likewise.
  double surchargeStart[3]{}, surchargeEnd[3]{}, surchargeLoad[3]{}, surchargeInclination[3]{};
  int useStripLoads = 0;
  double stripPressure[3]{}, stripStart[3]{}, stripEnd[3]{};
};

// One trial wedge.
struct SpencerTrialInput {
  int surfaceCount = 1;  // the solution is carried out this many times on the same input
  double forceTolerance = 10.0;
  double momentTolerance = 100.0;
  int sliceCount = 30;
  double lastSliceExtraArea = 0.0;  // soil area added to slice 30
  double boundaryX[spencer::kTable]{};
  double boundaryBaseY[spencer::kTable]{};
  double boundaryGroundY[spencer::kTable]{};  // as the slicing computed it
  // Water of slice k (from its own two boundaries): pore pressure on its base and pressure of
  // the water standing on it, kPa.
  double slicePorePressure[spencer::kTable]{};
  double sliceSurfaceWater[spencer::kTable]{};
  double sliceCohesion[spencer::kTable]{};
  double sliceFriction[spencer::kTable]{};    // degrees
  double sliceUnitWeight[spencer::kTable]{};  // entry k at boundary k; entry 0 enters slice 1
  double boundarySecondY[spencer::kTable]{};  // an inner soil boundary
  double boundarySecondUnitWeight[spencer::kTable]{};  // 0: the inner boundary is the base
  // Hydrostatic thrusts of free water on the two end boundaries, kept with the trial.
  double waterThrustFirst = 0.0, waterThrustFirstY = 0.0;
  double waterThrustLast = 0.0, waterThrustLastY = 0.0;
  int layerIndex = -1;  // -1 foundation interface, 0..99 a layer, 100 the toe wedge
  double facingResistance = 0.0;
  double crackWaterThrust = 0.0;
  double crackWaterDepth = 0.0;
  bool wantInclination = true;  // false: SpencerOutput::inclination is left at zero
};

struct SpencerOutput {
  double fs = 0.0;
  int iterations = 0;
  int status = SPENCER_CONVERGED;
  double fsHistory[spencer::kMaxIterations]{};
  double theta = 0.0;  // degrees
  double forceImbalance = 0.0;
  double momentImbalance = 0.0;
  double E[spencer::kTable]{};            // interslice normal force at boundary 1..n
  double X[spencer::kTable]{};            // interslice shear force at boundary 1..n
  double inclination[spencer::kTable]{};  // of the interslice force, degrees
  double thrustY[spencer::kTable]{};      // line of thrust at boundary 0..n
  double normalStress[spencer::kTable]{};  // total normal stress on the base of slice 1..n
  double fsChange = 0.0;
  bool fallback = false;  // the written iteration ended at its limit and the fallback ran
};

// Working storage of the solver, owned by the run. The per-slice terms run past the last slice
// by a few entries, so that the sums' terms are worked out several slices at a time.
namespace spencer {
constexpr int kLanes = 4;
constexpr int kPadded = kTable + kLanes;
}  // namespace spencer
struct SpencerContext {
  // Per slice (index k) or boundary.
  double x[spencer::kTable], yb[spencer::kTable], yg[spencer::kTable], yt[spencer::kTable];
  double tanA[spencer::kTable], cosA[spencer::kPadded], sinA[spencer::kPadded];
  double tanPhi[spencer::kPadded];
  double length[spencer::kTable];   // base length
  double vsum[spencer::kTable];     // weight and vertical surface load
  double hload[spencer::kTable];    // horizontal surcharge force
  double resist[spencer::kPadded];  // resisting term without the part that falls with F
  double resistF[spencer::kPadded];  // resisting term times F (reinforcement along the base)
  double resistF2[spencer::kPadded];  // twice that
  double reinfP[spencer::kTable];   // reinforcement force along the base
  double reinfN[spencer::kTable];   // reinforcement force normal to the base, times F
  double drive[spencer::kPadded];
  double xc[spencer::kPadded], ym[spencer::kPadded];
  double q[spencer::kPadded];
  // The fallback's terms at one theta: cos and sin of alpha - theta, tan(phi) times that sine,
  // moment arm.
  double cbT[spencer::kPadded], sbT[spencer::kPadded], tsT[spencer::kPadded];
  double armT[spencer::kPadded];
  // Each slice's terms of the sums, added in slice order afterwards.
  double term[7][spencer::kPadded];
};

// A tolerance below 1.0 counts as 1.0.
double ClampSolverTolerance(double tolerance);

void SpencerSliceSolve(const SpencerRunInput& run, const SpencerTrialInput& trial,
                       SpencerContext& ctx, SpencerOutput& out);
