// The evaluation of one trial circle that the rotational and the Top-Down kernels share: the
// ends of the arc, the slicing, the slice loads, the layer cuts and the Bishop passes. Internal
// to the two kernels; callers use RotationalKernel.h and TopDownKernel.h.
#pragma once

#include <algorithm>
#include <cmath>

#include "analysis/kernel/RotationalKernel.h"

namespace bishop {

using namespace rotk;

// Single-precision literals of the kernel, as the doubles they widen to.
constexpr double kRootPad = 9.999999747378752e-05;        // under every segment-circle root
constexpr double kOnCircleFloor = 9.999999747378752e-06;  // Y on the circle when R^2 - dx^2 <= 0
constexpr double kEndAngleEps = 1.0000000116860974e-07;
constexpr double kHalfPi = 1.570796251296997;
constexpr double kFrictionToRadians = 0.01744999922811985;  // 0.01745 in single precision
constexpr double kLayerPad = 0.009999999776482582;
constexpr double kFlatSlope = 9.999999747378752e-05;
constexpr double kSliceEndTol = 9.999999747378752e-06;
constexpr double kAngleZero = 9.999999747378752e-06;
constexpr double kSurchargeDegToRad = 0.017453279346227646;
constexpr double kPiSliceTable = 3.141590118408203;
constexpr double kPiLowerEnd = 3.1415927410125732;
constexpr double kFsFloor = 1.000000013351432e-10;
constexpr double kTermFloor = 9.999999747378752e-06;
constexpr double kConvergence = 0.0010000000474974513;
constexpr double kDrivingFloor = 9.999999974752427e-07;
constexpr double kNoResult = 1000000.0;
constexpr int kUpdateLimit = 300;
// Doubling the angle step this often makes every step reach the lower end; a circle that still
// needs more than 128 slices has more fixed boundaries than the table holds.
constexpr int kMaxRestarts = 40;

// Which kernel evaluates: the rotational one reads the layer forces off the 22-point resistance
// curves and uses the input's method; the Top-Down one interpolates the forces between the four
// distribution points, always uses Comprehensive Bishop and lets a single slice take one end
// thrust.
enum class Variant { kRotational, kTopDown };

// Position on the profile: interval i joins points i - 1 and i; t is the fraction along it.
struct At {
  int i;
  double t;
};

class Evaluation {
 public:
  Evaluation(const RotationalKernelInput& in, const RotationalTrialCircle& c,
             RotationalKernelContext& ctx, RotationalKernelScalars& out,
             Variant variant = Variant::kRotational)
      : in_(in), c_(c), k_(ctx), out_(out), x_(in.profileX), variant_(variant) {
    n_ = std::clamp(in.profilePointCount, 0, kMaxProfilePoints);
    layers_ = std::clamp(in.layerCount, 0, kMaxLayers);
    waterLines_ = std::clamp(in.waterLineCount, 0, kWaterLines);
  }

  // The factor of safety and what comes with it, in steps: Start, then Step until it returns
  // false (Start returns false for a circle rejected at once). Each step is one boundary of the
  // slicing or one pass of the iteration, so that two evaluations taking turns keep the
  // processor busy while each waits on its own arithmetic.
  bool Start();
  bool Step();
  // Start for a circle whose slices the last evaluation with this context made (Top-Down, same
  // input object and circle); otherwise Start.
  bool StartOnTheSameSlices();
  // Then, when asked, the tables (rotational only).
  void Tables(RotationalKernelOutput& out);

 private:
  // Profile.
  At Locate(double x) {
    int i = std::clamp(k_.interval, 1, n_ - 1);
    while (i > 1 && x < x_[i - 1]) --i;
    while (i < n_ - 1 && x >= x_[i]) ++i;
    k_.interval = i;
    return {i, (x - x_[i - 1]) / (x_[i] - x_[i - 1])};
  }
  static double Value(const double* row, At at) {
    return row[at.i - 1] + at.t * (row[at.i] - row[at.i - 1]);
  }
  double Line(int k, At at) const { return Value(in_.boundaryY[k], at); }
  double GroundAt(double x) { return Value(in_.boundaryY[0], Locate(x)); }

  // Circle.
  double Dist(double x, double y) const {
    const double dx = x - k_.xc;
    const double dy = y - k_.yc;
    return std::sqrt(dx * dx + dy * dy);
  }
  bool Inside(double x, double y) const { return k_.r - Dist(x, y) > 0.0; }
  // The tangent of the base inclination at the point (x, y) of the circle.
  double BaseSlope(double x, double y) const { return (k_.xc - x) / (y - k_.yc); }
  double CircleY(double x) const {
    const double dx = x - k_.xc;
    const double rad = k_.r * k_.r - dx * dx;
    return rad > 0.0 ? k_.yc + std::sqrt(rad) : k_.yc + kOnCircleFloor;
  }
  // Intersection of the line through (x1, y1), (x2, y2) with the circle: the larger root
  // (sign +1) or the smaller (-1).
  double LineCircleRoot(double x1, double y1, double x2, double y2, double sign) const {
    const double m = (y2 - y1) / (x2 - x1);
    const double a = 1.0 + m * m;
    const double b = 2.0 * (k_.xc + m * k_.yc + m * m * x2 - m * y2);
    const double q = y2 - m * x2 - k_.yc;
    const double c = q * q + k_.xc * k_.xc - k_.r * k_.r;
    // A line that misses the circle by more than the pad would take the root of a negative
    // number; it then touches at its nearest point.
    const double rad = std::max(0.0, b * b - 4.0 * a * c + kRootPad);
    return (b + sign * std::sqrt(rad)) / (2.0 * a);
  }
  double SegmentRoot(const double* row, int i, double sign) const {
    return LineCircleRoot(x_[i - 1], row[i - 1], x_[i], row[i], sign);
  }

  int BandAt(double y, At at, bool exactOnLine) const {
    for (int k = 0; k < kLines; ++k) {
      const double line = Line(k, at);
      if (y <= line) {
        if (exactOnLine && y == line) return k;
        return std::max(k - 1, 0);
      }
    }
    return kLines - 1;
  }

  // Soil strength of a band, found when a slice first needs it: friction converted with the
  // kernel's own degree factor, strengthened under method 2 without a cut layer.
  RotationalKernelContext::Soils& PrepareSoil(int band) {
    RotationalKernelContext::Soils& soils = k_.soils[strengthened_ ? 1 : 0];
    if (soils.ready[band]) return soils;
    double phi = in_.soilFriction[band] * kFrictionToRadians;
    double c = in_.soilCohesion[band];
    if (strengthened_) {
      c *= in_.strengthFactor;
      phi = std::atan(in_.strengthFactor * std::tan(phi));
    }
    soils.phi[band] = phi;
    soils.tanPhi[band] = std::tan(phi);
    soils.cohesion[band] = c;
    soils.ready[band] = true;
    return soils;
  }
  double TanPhi(int band) { return PrepareSoil(band).tanPhi[band]; }
  double Cohesion(int band) { return PrepareSoil(band).cohesion[band]; }
  void KeepOrForgetSoils();
  void KeepOrForgetSurcharges();

  bool FindEnds();
  bool StartSlicing();
  void StartSlicingPass();
  enum class Walk { kOn, kEnd, kFailed };
  Walk SliceStep();
  void CutLayers();
  void LoadSlice(int i);
  void CloseSums();
  void LocateCuts();
  void LayerTerms();
  void StartIteration();
  bool IterationPass();
  void EndIteration();
  void Reject();
  void Finish();
  void FinalForces(double f, RotationalKernelOutput& out);
  void Outputs();
  void TableOutputs(RotationalKernelOutput& out);
  double LayerForce(int j, double x) const;

  const RotationalKernelInput& in_;
  const RotationalTrialCircle& c_;
  RotationalKernelContext& k_;
  RotationalKernelScalars& out_;
  const double* x_;
  Variant variant_;
  int n_ = 0;
  int layers_ = 0;
  int waterLines_ = 0;
  int method_ = ROT_METHOD_AASHTO_FHWA;
  double fs_ = 0.0;
  int iterations_ = 0;
  double ratio_ = 0.0;
  bool strengthened_ = false;
  enum class Phase { kSlicing, kIterating } phase_ = Phase::kSlicing;
  // The slicing between steps: the upper end's angle and band, the angle step, the pass (each
  // overflow doubles the step and starts again) and the walk of the current pass.
  struct Slicing {
    double thetaUp = 0.0, dTheta = 0.0;
    int bandUp = 0, firstNext = 0;
    int restart = 0;
    double prevAngle = 0.0, prevX = 0.0;
    int next = 0;  // the next profile point beyond the previous boundary
    int band = 0;
    int step = 0;
  } w_;
  // The iteration between passes.
  struct Iteration {
    double f = 0.0, mean = 0.0, xdrv = 0.0;
    int counter = 1;
    bool dropped = false, converged = false;
  } it_;
};

}  // namespace bishop
