/*
 * Turns the project's stored results and layer tables into what the report's tables print: row
 * ranges, status words, base angles, layer spacings and quantities. Nothing here changes the
 * project, and apart from the status caption nothing draws. Row ranges and layer indices are cut
 * to the table sizes, so a page or layer beyond the data gives an empty range or a nearest entry.
 * The quantities build on the spacing when the face is wrapped.
 */
#include "report/ReportResultRows.h"

#include <algorithm>
#include <cmath>

#include "app/AppConstants.h"
#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "report/ReportFrame.h"
#include "res/StatusTexts.h"

namespace {
constexpr int kLayers = 100;  // the per-layer arrays; entry 100 of the wedge arrays is the toe
}

// Both ends are held within 0..count and `last` at or above `first`, so a page past the table's
// end is empty: (35, 80) of 20 rows gives {20, 20}, a Count of 0.
ReportRows RowsWithin(int first, int last, int count) {
  const int f = std::clamp(first, 0, std::max(count, 0));
  return {f, std::clamp(last, f, std::max(count, 0))};
}

ReportRows StrengthDistributionRows(int part, int layerCount) {
  const int count = std::min(layerCount, kLayers);
  switch (part) {
    case 1: return RowsWithin(0, 35, count);
    case 2: return RowsWithin(35, 80, count);
    case 3: return RowsWithin(80, kLayers, count);
    default: return {};
  }
}

WedgeStatus TranslationalStatus(const COmvikApp& app, int surface) {
  const int s = std::clamp(surface, 0, kLayers);
  // The factor of safety is tested first: a skipped surface has its own mark there, whatever its
  // stored status says.
  if (app.m_dsLayerFs[s] == FS_NOT_ANALYSED) return WedgeStatus::NotCalculated;
  return static_cast<WedgeStatus>(TwoPartResultReader(app).SurfaceStatus(s));
}

const char* WedgeStatusText(WedgeStatus status) {
  switch (status) {
    case WedgeStatus::NotCalculated: return "Not Calculated";
    case WedgeStatus::NoConvergence: return "No convergence";
    case WedgeStatus::Ok: return "   OK";
    case WedgeStatus::XbOnFront: return status_texts::kXbFrontPrinted;
    case WedgeStatus::XbOnRear: return status_texts::kXbRearPrinted;
    case WedgeStatus::ZetaLow: return status_texts::kZetaLowPrinted;
    case WedgeStatus::ZetaHigh: return status_texts::kZetaHighPrinted;
    default: return StatusPictureText(TwoPartResultReader::StatusPictureId(static_cast<int>(status)));
  }
}

void ReportStatusCaption(CDC* dc, int x, int y, const CString& text) { ReportCaptionWithin(dc, x, y, text); }

bool WedgeStatusHasWedge(WedgeStatus status) {
  return status == WedgeStatus::XbOnFront || status == WedgeStatus::XbOnRear || status == WedgeStatus::ZetaHigh ||
         status == WedgeStatus::ZetaLow || status == WedgeStatus::Ok;
}

namespace {
double BaseAngle(double dy, double dx) {
  // The level test comes before the vertical one, so a base of no length gives 0 and not 90.
  if (std::fabs(dy) < 0.0001) return 0.0;
  if (dx == 0.0) return dy > 0.0 ? 90.0 : -90.0;
  return std::atan(dy / dx) / DEGREES_TO_RADIANS;
}
}  // namespace

double ThreePartZetaLeft(const COmvikApp& app) {
  const double* x = app.m_wedge3CriticalX;
  const double* y = app.m_wedge3CriticalY;
  return BaseAngle(y[3] - y[0], x[0] - x[3]);
}

double ThreePartZetaRight(const COmvikApp& app) {
  const double* x = app.m_wedge3CriticalX;
  const double* y = app.m_wedge3CriticalY;
  return BaseAngle(y[2] - y[1], x[2] - x[1]);
}

// Elevations count from the toe. A layer at or above it takes the gap up to the next entry, one
// below it the gap to the entry before, or its own depth when it is the first below. Elevations
// 0.5, 1.1, 1.7, -0.4, -1.0 give 0.6, 0.6, 0.3, 0.4, 0.6: the 0.3 is the edge value where the sign
// changes. A single layer gives 0.
double LayerVerticalSpacing(const double* e, int layerCount, int i) {
  const int count = std::min(layerCount, kLayers);
  if (count <= 1 || i < 0 || i >= count) return 0.0;
  constexpr double kEdge = 0.3;  // the last lift above the toe and the lift at the toe level
  const bool last = i == count - 1;
  if (e[i] >= 0.0) {
    if (last) return kEdge;
    if (e[i] * e[i + 1] < 0.0) return kEdge;
    return std::fabs(e[i + 1] - e[i]);
  }
  if (!last && e[i] * e[i + 1] < 0.0) return kEdge;
  if (i == 0 || e[i - 1] >= 0.0) return std::fabs(e[i]);
  return std::fabs(e[i] - e[i - 1]);
}

std::array<TypeQuantity, 5> ReinforcementQuantities(const COmvikApp& app, int layerCount) {
  std::array<TypeQuantity, 5> q{};
  const int count = std::clamp(layerCount, 0, kLayers);
  const bool wrapped = app.m_quantityFaceOption == 1;
  for (int i = 0; i < count; ++i) {
    TypeQuantity& t = q[static_cast<size_t>(std::clamp(app.m_reinfTypeIndex[i], 0, 4))];
    t.used = true;
    t.length += app.m_reinfLength[i];
    if (wrapped) t.length += LayerVerticalSpacing(app.m_reinfElevation, count, i) + app.m_reembedmentLength;
  }
  return q;
}

double RearPulloutResistance(const COmvikApp& app, int layer) {
  const int i = std::clamp(layer, 0, kLayers - 1);
  return app.m_reinforcementChoice == REINF_SINGLE_TYPE ? app.m_reinfSingleTypeRearPullout[i]
                                                         : app.m_reinfTableRearPullout[i];
}
