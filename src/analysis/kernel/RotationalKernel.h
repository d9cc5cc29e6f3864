// The rotational trial kernel: one trial circle evaluated by Bishop's simplified method of
// slices.
//
// Frame. Every coordinate the kernel reads is in the toe frame turned 180 degrees about the toe:
// X = -x and Y = -y, x measured from the toe towards the crest and y upwards. The crest lies at
// negative X, Y grows downwards (depth), and the profile rows run in ascending X from a far point
// behind the crest to a far point beyond the toe. The outputs say where they are converted back.
//
// Units: m, kPa, kN/m, kN/m3, kN.m/m; angles in degrees unless a field says radians.
//
// Constants. The kernel's literals are single-precision values widened to double precision and
// are written here as the doubles they become (0.0001 is 9.999999747378752e-05).
//
// Failure. The kernel never fails by exception: a circle it cannot use comes back with a status
// code (RotationalStatus) and the factor of safety FS_NO_RESULT.
//
// Cost. No allocation: all storage is in the caller's input, circle, context and output. The
// context holds the working arrays of one evaluation; a run owns one and evaluates its circles
// one after the other with it. Two threads need two contexts. The slice and layer tables cost
// about a third of an evaluation (an arctangent per slice among them) and a search keeps them
// for few circles, so they can be left out and filled afterwards for a circle that needs them.
#pragma once

#include <cmath>

// Status codes of one trial circle (0 = accepted).
constexpr int ROT_STATUS_OK = 0;
constexpr int ROT_STATUS_UPPER_END_ABOVE_CENTRE = 20;  // also: a circle the run cannot build
constexpr int ROT_STATUS_ZERO_CHORD = 30;
constexpr int ROT_STATUS_LOWER_END_ABOVE_CENTRE = 40;
constexpr int ROT_STATUS_NO_INTERSECTION = 50;
constexpr int ROT_STATUS_NO_CONVERGENCE = 60;
constexpr int ROT_STATUS_TERMS_DROPPED = 80;
constexpr int ROT_STATUS_COMPREHENSIVE_NOT_POSITIVE = 85;
constexpr int ROT_STATUS_NO_LAYER_CUT = 95;
constexpr int ROT_STATUS_SOIL_SUFFICES = 96;
constexpr int ROT_STATUS_FS_NOT_POSITIVE = 100;

// Design method (the project's m_globalMethod; the import may store 2).
constexpr int ROT_METHOD_AASHTO_FHWA = 0;
constexpr int ROT_METHOD_COMPREHENSIVE = 1;
constexpr int ROT_METHOD_REINFORCEMENT_FS = 2;

namespace rotk {
constexpr int kProfileSlots = 150;      // length of every profile row
constexpr int kMaxProfilePoints = 130;  // profile points the kernel uses at most
constexpr int kLines = 25;              // boundary lines and soils
constexpr int kWaterLines = 21;
constexpr int kMaxLayers = 100;
constexpr int kCurveRows = 25;  // rows of the resistance curves; 22 are used
constexpr int kCurvePoints = 22;
constexpr int kOutSlots = 130;       // slice and per-layer output arrays
constexpr int kMaxBoundaries = 129;  // slice boundaries, so at most 128 slices
}  // namespace rotk

// Everything the kernel reads that stays the same from circle to circle.
struct RotationalKernelInput {
  int profilePointCount = 0;                 // 2 .. 130 points used
  double ror = 0.0;                          // 0: layer forces horizontal, 1: tangent to the circle
  double profileX[rotk::kProfileSlots]{};    // strictly ascending
  double crackBaseY[rotk::kProfileSlots]{};  // the ground lowered by the crack over its zone
  // Line 0 is the ground surface; soil band k lies between line k and line k + 1, band 24
  // below line 24. Lines the geometry does not need lie far below every circle.
  double boundaryY[rotk::kLines][rotk::kProfileSlots]{};
  double phreaticY[rotk::kProfileSlots]{};  // 10000: none
  // Water lines from the top down (used when waterLineCount > 1) and their pore pressures.
  double piezoY[rotk::kWaterLines][rotk::kProfileSlots]{};
  double piezoPressure[rotk::kWaterLines]{};
  int layerCount = 0;                   // reinforcement layers, 0 .. 100
  int waterLineCount = 0;               // 0 none, 1 phreatic surface, n + 1 for n piezometric lines
  int stressMode = 1;                   // 0 effective, 1 total (also without water), 2 mixed
  int soilStressMode[rotk::kLines]{};   // per soil: 0 effective, 1 total
  double waterUnitWeight = 0.0;         // already times the vertical seismic factor
  int evaluationLimit = 300;            // one centre per call: never binds
  double soilCohesion[rotk::kLines]{};  // already reduced
  double soilFriction[rotk::kLines]{};  // degrees, already reduced
  double soilUnitWeight[rotk::kLines]{};  // already times the vertical seismic factor
  double layerY[rotk::kMaxLayers]{};
  // The four breakpoints of each layer's available resistance; X descends from the front end
  // (X1) to the rear end (X4).
  double tavailX1[rotk::kMaxLayers]{}, tavailT1[rotk::kMaxLayers]{};
  double tavailX2[rotk::kMaxLayers]{}, tavailT2[rotk::kMaxLayers]{};
  double tavailX3[rotk::kMaxLayers]{}, tavailT3[rotk::kMaxLayers]{};
  double tavailX4[rotk::kMaxLayers]{}, tavailT4[rotk::kMaxLayers]{};
  int tavailPointCount = 4;
  // 22-point resistance curve of each layer, point-major: points 0..10 on the front ramp,
  // 11 at X3, 12..21 on the rear ramp; resistances not negative.
  double tavailCurveX[rotk::kCurveRows][rotk::kMaxLayers]{};
  double tavailCurveT[rotk::kCurveRows][rotk::kMaxLayers]{};
  // Uniform surcharge zones: a zone loads a slice whose mid X lies in (to, from].
  struct Surcharge {
    int on = 0;
    double load = 0.0;
    double from = 0.0;
    double to = 0.0;
    double inclination = 0.0;  // degrees
  } surcharge[3];
  int stripOn = 0;
  double stripPressure[3]{};
  double stripNearX[3]{};  // the larger X of each strip
  double stripFarX[3]{};
  double seismicKh = 0.0;
  int method = ROT_METHOD_AASHTO_FHWA;
  double strengthFactor = 1.3;  // method 2 without a cut layer
  int seismicOnPonding = 0;
  int reinforcementChoice = 2;  // 0 one type, 1 several types, 2 none
};

// What changes from circle to circle.
struct RotationalTrialCircle {
  double exitPointX = 0.0;  // the circle passes through the exit point
  double exitPointY = 0.0;
  double centreX = 0.0;
  double centreY = 0.0;
  double crackWaterThrust = 0.0;  // horizontal thrust of the water in the tension crack
  double crackWaterDepth = 0.0;
  double facingMoment1 = 0.0;  // facing terms, Comprehensive Bishop only
  double facingMoment2 = 0.0;
};

// What every evaluation returns, with or without the tables.
struct RotationalKernelScalars {
  double fs = 0.0;
  int status = 0;
  double soilMoment = 0.0;
  double drivingMoment = 0.0;
  double reinfMoment = 0.0;           // AASHTO/FHWA Bishop
  double reinfMomentResisting = 0.0;  // Comprehensive Bishop: taken from the resisting moment
  double reinfMomentDriving = 0.0;    // Comprehensive Bishop: taken from the driving moment
  // The two ends of the arc, toe frame (x into the slope, y up), y on the circle.
  double xUp = 0.0, yUp = 0.0, xDown = 0.0, yDown = 0.0;
  double pondingUpper = 0.0;  // water thrusts at the two ends
  double pondingLower = 0.0;
  int iterations = 0;
};

// Whether a circle's values overflowed: its factor of safety or one of its moments is not a
// finite number. Such a circle has no factor of safety, though it might have governed.
inline bool ScalarsOverflowed(const RotationalKernelScalars& s) {
  return !std::isfinite(s.fs) || !std::isfinite(s.soilMoment) || !std::isfinite(s.drivingMoment) ||
         !std::isfinite(s.reinfMoment) || !std::isfinite(s.reinfMomentResisting) ||
         !std::isfinite(s.reinfMomentDriving);
}

// What the kernel returns. Slice arrays are indexed from 0 for the first slice at the upper
// (crest-side) end; layer arrays by layer.
struct RotationalKernelOutput : RotationalKernelScalars {
  double lowerEndAngle = 0.0;  // base inclination of the last slice, degrees
  // Per layer, kernel frame: cut point, resistance there, force inclination (radians), moment
  // of the force, angle of the radius to the cut point (radians).
  double layerCutX[rotk::kMaxLayers]{};
  double layerCutY[rotk::kMaxLayers]{};
  double layerCutT[rotk::kMaxLayers]{};
  double layerForceAngle[rotk::kMaxLayers]{};
  double layerCutMoment[rotk::kMaxLayers]{};
  double layerRadiusAngle[rotk::kMaxLayers]{};
  double sliceNormalStress[rotk::kOutSlots]{};  // effective normal stress on the base
  double slicePorePressure[rotk::kOutSlots]{};
  int sliceCount = 0;
  double sliceBoundaryX[rotk::kOutSlots]{};     // crest-side boundary, toe frame
  double sliceBoundaryTopY[rotk::kOutSlots]{};  // ground there, toe frame
  double sliceStressX[rotk::kOutSlots]{};       // mid x, toe frame
  double sliceXMid[rotk::kOutSlots]{};          // kernel frame
  double sliceYMid[rotk::kOutSlots]{};          // base mid-point on the circle, kernel frame
  int sliceSoil[rotk::kOutSlots]{};             // soil number (band + 1)
  double sliceAlpha[rotk::kOutSlots]{};         // degrees
  double sliceWidth[rotk::kOutSlots]{};
  double sliceWeight[rotk::kOutSlots]{};
  double sliceSurcharge[rotk::kOutSlots]{};   // vertical surcharge and strip load
  double sliceWaterForce[rotk::kOutSlots]{};  // pore-water force normal to the base
  double sliceSeismic[rotk::kOutSlots]{};
  double layerForce[rotk::kOutSlots]{};  // per layer: force in the slice table
  double layerTheta[rotk::kOutSlots]{};  // per layer: inclination, degrees
  double sliceNormalForce[rotk::kOutSlots]{};
  double sliceShearForce[rotk::kOutSlots]{};
  double slicePonding[rotk::kOutSlots]{};
  int layerSlice[rotk::kOutSlots]{};  // per layer: slice number from 1, 0 = none

  // Entries of the slice and per-layer arrays that the last call may have left non-zero; the
  // next call clears only these, so every entry beyond the counts reads 0.
  int dirtySlices = rotk::kOutSlots;
  int dirtyLayers = rotk::kOutSlots;
};

// Working storage of one evaluation, of this kernel or of the Top-Down kernel. Its content after a
// call has no meaning to the caller.
struct RotationalKernelContext {
  // Circle.
  double xc = 0.0, yc = 0.0, r = 0.0;
  double xUp = 0.0, yUp = 0.0, xDown = 0.0, yDown = 0.0;
  int status = 0;
  int interval = 1;  // cursor of the profile-interval search
  // Soil strengths (friction in radians), plain and strengthened by method 2, each found when a
  // slice first needs it and kept from call to call while the soils of the input stay the same.
  struct Soils {
    double phi[rotk::kLines]{};
    double tanPhi[rotk::kLines]{};
    double cohesion[rotk::kLines]{};
    bool ready[rotk::kLines]{};
  } soils[2];
  double soilsOfFriction[rotk::kLines]{}, soilsOfCohesion[rotk::kLines]{};
  double soilsOfStrengthFactor = 0.0;
  // Cosine and sine of the surcharge inclinations, kept while the inclinations stay the same.
  bool surchargesKnown = false;
  double surchargeInclination[3]{}, surchargeCos[3]{}, surchargeSin[3]{};
  // Slice boundaries.
  int boundaryCount = 0;
  double bx[rotk::kMaxBoundaries + 1]{};
  // Slices, index 0 .. sliceCount - 1.
  int sliceCount = 0;
  double width[rotk::kOutSlots]{}, xm[rotk::kOutSlots]{}, ym[rotk::kOutSlots]{};
  double cosA[rotk::kOutSlots]{}, tanA[rotk::kOutSlots]{};
  int band[rotk::kOutSlots]{};
  double weight[rotk::kOutSlots]{}, qv[rotk::kOutSlots]{}, pore[rotk::kOutSlots]{};
  double uForce[rotk::kOutSlots]{}, ponding[rotk::kOutSlots]{}, cb[rotk::kOutSlots]{};
  double v[rotk::kOutSlots]{}, vMinusU[rotk::kOutSlots]{}, bishopA[rotk::kOutSlots]{},
      bishopK[rotk::kOutSlots]{};
  double baseLength[rotk::kOutSlots]{}, sliceTanPhi[rotk::kOutSlots]{};
  double bishopM[rotk::kOutSlots]{}, bishopTerm[rotk::kOutSlots]{};
  double seismic[rotk::kOutSlots]{};
  double layerD[rotk::kOutSlots]{};  // vertical layer-force terms per slice
  double layerE[rotk::kOutSlots]{};
  // Layers.
  int cutCount = 0;
  bool cut[rotk::kMaxLayers]{};
  int layerSliceIndex[rotk::kMaxLayers]{};  // -1 when the cut point lies in no slice
  double cutX[rotk::kMaxLayers]{}, cutT[rotk::kMaxLayers]{};
  double beta[rotk::kMaxLayers]{}, theta[rotk::kMaxLayers]{}, cutMoment[rotk::kMaxLayers]{};
  // The layers whose forces resist (Comprehensive Bishop, force not horizontal), in layer order:
  // T R sin(theta) tan(phi), cos(beta) and sin(beta) tan(phi) of each.
  int resistingCount = 0;
  double resistingNumerator[rotk::kMaxLayers]{}, resistingCos[rotk::kMaxLayers]{},
      resistingSinTanPhi[rotk::kMaxLayers]{};
  // Sums.
  double md = 0.0, mr = 0.0, s0 = 0.0, s = 0.0, xres = 0.0, xdrv = 0.0;
  double lastPassF = 0.0;  // factor used by the last normal-force pass
  bool haveNormalPass = false;
  // The slices of the last Top-Down evaluation, and the input and circle they were made for.
  bool sliced = false;
  const RotationalKernelInput* slicedInput = nullptr;
  RotationalTrialCircle slicedCircle;
  // What the tables of the last evaluation need: whether it reached the iteration, the method
  // it ended under, and the factor of safety of the final forces (none when method 2 found that
  // the soil suffices).
  bool evaluated = false;
  int method = ROT_METHOD_AASHTO_FHWA;
  bool finalForces = false;
  double finalFs = 0.0;
};

// Evaluates one trial circle. The output is cleared first and then filled, tables included.
void RotationalTrialKernel(const RotationalKernelInput& in, const RotationalTrialCircle& circle,
                           RotationalKernelContext& ctx, RotationalKernelOutput& out);

// The same evaluation without the tables: fs, status, iterations, the moment sums, the two ends
// of the arc and the end thrusts come out as RotationalTrialKernel gives them, while lowerEndAngle,
// sliceCount and the slice and layer arrays keep what an earlier call left. A search calls this
// for every circle and the next function only for the circles whose tables it keeps.
void RotationalTrialFactor(const RotationalKernelInput& in, const RotationalTrialCircle& circle,
                           RotationalKernelContext& ctx, RotationalKernelOutput& out);

// Two circles evaluated as RotationalTrialFactor evaluates each, with a context and an output
// each: the two evaluations take turns step by step, so that the processor works on one while
// the other waits on its arithmetic (most of an evaluation is such waiting).
void RotationalTrialFactors(const RotationalKernelInput& in, const RotationalTrialCircle& circle0,
                            RotationalKernelContext& ctx0, RotationalKernelOutput& out0,
                            const RotationalTrialCircle& circle1, RotationalKernelContext& ctx1,
                            RotationalKernelOutput& out1);

// Fills the tables of the circle last evaluated with this context (by RotationalTrialFactor or
// RotationalTrialFactors), exactly as RotationalTrialKernel would have; in and circle are the
// ones that evaluation took.
void RotationalKernelTables(const RotationalKernelInput& in, const RotationalTrialCircle& circle,
                            RotationalKernelContext& ctx, RotationalKernelOutput& out);
