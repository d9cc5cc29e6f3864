// A slope in the kernel frame for the circle-kernel tests, and the geometry that the tests work
// their expected values out from.
#pragma once

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/kernel/RotationalKernel.h"

namespace kerneltest {

constexpr double kFarBelow = 1000007.0;
// The kernel's documented degree factor for friction angles (0.01745 in single precision).
constexpr double kFrictionFactor = 0.01744999922811985;

struct Pt {
  double x, y;
};

// Piecewise-linear value of a polyline at x (x ascending).
inline double PolyAt(const std::vector<Pt>& line, double x) {
  for (size_t i = 1; i < line.size(); ++i)
    if (x < line[i].x || i + 1 == line.size())
      return line[i - 1].y +
             (line[i].y - line[i - 1].y) * (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
  return line.back().y;
}

// A slope 10 m high at 2 horizontal to 1 vertical, in the kernel frame (X = -x, Y = -y):
// crest at Y = -10 behind X = -20, toe at the origin, level ground in front.
struct Slope {
  std::unique_ptr<RotationalKernelInput> in = std::make_unique<RotationalKernelInput>();
  std::vector<Pt> ground;

  explicit Slope(std::vector<Pt> pts) : ground(std::move(pts)) {
    RotationalKernelInput& k = *in;
    k.profilePointCount = static_cast<int>(ground.size());
    for (size_t i = 0; i < ground.size(); ++i) {
      k.profileX[i] = ground[i].x;
      k.crackBaseY[i] = ground[i].y;
      k.boundaryY[0][i] = ground[i].y;
      k.phreaticY[i] = 10000.0;
    }
    for (int line = 1; line < rotk::kLines; ++line)
      for (int i = 0; i < rotk::kProfileSlots; ++i) k.boundaryY[line][i] = kFarBelow;
    for (int s = 0; s < rotk::kLines; ++s) k.soilStressMode[s] = 1;
    k.stressMode = 1;
    k.waterUnitWeight = 9.81;
    k.method = ROT_METHOD_AASHTO_FHWA;
    k.reinforcementChoice = 2;
  }
  void Soil(int band, double c, double phi, double gamma) {
    in->soilCohesion[band] = c;
    in->soilFriction[band] = phi;
    in->soilUnitWeight[band] = gamma;
  }
};

inline Slope TwoToOneSlope() { return Slope({{-100, -10}, {-20, -10}, {0, 0}, {100, 0}}); }

// The trial circle through the toe with its centre 8 m behind and 18 m above it: it meets the
// crest at X = -26, and its two end radii are 90 degrees apart.
inline RotationalTrialCircle ToeCircle() {
  RotationalTrialCircle c;
  c.centreX = -8.0;
  c.centreY = -18.0;
  c.exitPointX = 0.0;
  c.exitPointY = 0.0;
  return c;
}

// Area and centroid of a closed polygon (shoelace).
inline void AreaCentroid(const std::vector<Pt>& poly, double& area, double& cx) {
  double a = 0.0, sx = 0.0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Pt& p = poly[i];
    const Pt& q = poly[(i + 1) % poly.size()];
    const double cross = p.x * q.y - q.x * p.y;
    a += cross;
    sx += (p.x + q.x) * cross;
  }
  area = std::fabs(a / 2.0);
  cx = sx / (3.0 * a);
}

// The sliding mass between the ground and the arc, from the upper end (xu, yu) to the lower end
// (xd, yd), with the arc traced finely from the lower end back to the upper end.
inline std::vector<Pt> SlidingMass(const std::vector<Pt>& ground, double xc, double yc, double r,
                            double xu, double xd) {
  std::vector<Pt> poly;
  poly.push_back({xu, PolyAt(ground, xu)});
  for (const Pt& p : ground)
    if (p.x > xu && p.x < xd) poly.push_back(p);
  poly.push_back({xd, PolyAt(ground, xd)});
  const double a0 = std::atan2(PolyAt(ground, xd) - yc, xd - xc);
  const double a1 = std::atan2(PolyAt(ground, xu) - yc, xu - xc);
  const int steps = 20000;
  for (int k = 1; k < steps; ++k) {
    const double a = a0 + (a1 - a0) * k / steps;
    poly.push_back({xc + r * std::cos(a), yc + r * std::sin(a)});
  }
  return poly;
}

}  // namespace kerneltest
