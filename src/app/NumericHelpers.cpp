/*
 * Rounds values for display, splits colours into components and interpolates elevations along a
 * grid of ascending abscissas. Both rounding functions add half a step away from zero and then
 * truncate. The ground lookups and LevelLineAcross all end in the one InterpolateGroundElevation
 * that takes arrays, so they share its handling of the ends.
 */
#include "app/NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/OmvikApp.h"

namespace {

// Truncation toward zero of the scaled value. The program truncated to a 32-bit integer;
// truncating in double gives the same result inside that range and stays defined beyond it.
double TruncateScaled(double scaled) { return std::trunc(scaled); }

}  // namespace

double RoundToDecimals(double value, int decimals) {
  double factor = 1.0;
  if (decimals == 1) factor = 10.0;
  else if (decimals == 2) factor = 100.0;
  else if (decimals == 3) factor = 1000.0;
  // Single precision shifts the half step slightly: 0.005 becomes about 0.00499999989, so 0.125
  // scales to 12.999999989 and truncates to 12, giving 0.12.
  const double halfStep = static_cast<double>(static_cast<float>(0.5 / factor));
  const double n = value >= 0.0 ? TruncateScaled(factor * (value + halfStep))
                                 : TruncateScaled(factor * (value - halfStep));
  return n / factor;
}

// The multiplier is one over the step and halfStep is half that step. English units at medium
// precision have a step of 0.5: 3.3 gives (3.3 + 0.25) * 2 = 7.1, truncated to 7, so 3.5.
double COmvikApp::RoundToDisplayPrecision(double value) const {
  double halfStep = 0.0;
  double multiplier = 0.0;
  const bool english = m_unitSystem == UNITS_ENGLISH;
  switch (m_displayPrecision) {
    case PRECISION_COARSE:
      halfStep = english ? 0.5 : 0.25;
      multiplier = english ? 1.0 : 2.0;
      break;
    case PRECISION_MEDIUM:
      halfStep = english ? 0.25 : 0.05;
      multiplier = english ? 2.0 : 10.0;
      break;
    case PRECISION_FINE:
      halfStep = english ? 0.05 : 0.005;
      multiplier = english ? 10.0 : 100.0;
      break;
    default:
      return value;
  }
  const double n = value >= 0.0 ? TruncateScaled((value + halfStep) * multiplier)
                                 : TruncateScaled((value - halfStep) * multiplier);
  return n / multiplier;
}

// Red is the lowest byte and blue the highest: 660510 splits into blue 10, green 20 and red 30.
int COmvikApp::GetColorComponent(int component, COLORREF colour) const {
  const long long c = colour;
  const long long blue = c / 65536;
  const long long green = (c - blue * 65536) / 256;
  const long long red = c - green * 256 - blue * 65536;
  switch (component) {
    case 1: return static_cast<int>(red);
    case 2: return static_cast<int>(green);
    case 3: return static_cast<int>(blue);
    default: return 0;
  }
}

double InterpolateGroundElevation(double x, int count, const double* gridX, const double* groundY) {
  if (count <= 0) return 0.0;
  // Stops at the first grid point strictly right of x, so an x on a grid point belongs to the
  // segment that starts there.
  int i = 0;
  while (i < count && !(x < gridX[i])) ++i;
  if (i == count) return groundY[count - 1];
  // Left of the first grid point there is no segment to interpolate on: hold the first value,
  // as the grid's elevations are held beyond both ends.
  if (i == 0) return groundY[0];
  double dx = gridX[i] - gridX[i - 1];
  // Keeps the divisor away from zero at a near-vertical step; the segment is then narrower than
  // dx, so the result still lies between its two elevations.
  if (dx < 0.0001) dx = 0.0001;
  // Works back from the right end: between (0, 2) and (10, 4), x = 2.5 gives 4 - 2 * 7.5 / 10 =
  // 2.5.
  return groundY[i] - (groundY[i] - groundY[i - 1]) * (gridX[i] - x) / dx;
}

double InterpolateGroundElevation(const COmvikApp& app, double x) {
  constexpr int kSlots = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridX)>);
  // Holds the stored count to the array's size, so the search stays inside m_gridX.
  const int count = std::clamp(app.m_gridPointCount, 0, kSlots);
  return InterpolateGroundElevation(x, count, app.m_gridX, app.m_gridY[0]);
}

double InterpolateGroundElevation(double x) { return InterpolateGroundElevation(theApp, x); }

std::vector<std::pair<double, double>> LevelLineAcross(const double* x, const double* y, int count, double left,
                                                       double right) {
  std::vector<std::pair<double, double>> line;
  if (count < 1) return line;
  auto at = [&](double where) { return std::make_pair(where, InterpolateGroundElevation(where, count, x, y)); };
  line.push_back(at(left));
  // Points outside are replaced, not dropped: abscissas 0, 5, 12 between 2 and 10 give 2, 2, 5,
  // 10, 10.
  for (int i = 0; i < count; ++i) {
    if (x[i] < left) line.push_back(at(left));
    else if (x[i] > right) line.push_back(at(right));
    else line.emplace_back(x[i], y[i]);
  }
  line.push_back(at(right));
  return line;
}
