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

int FirstLowestResultRow(const double* fs, int rows) {
  double low = FS_NO_RESULT;
  int row = -1;
  for (int k = 0; k < rows; ++k)
    if (fs[k] < low) {
      low = fs[k];
      row = k;
    }
  return row;
}

WedgeStatus TranslationalStatus(const COmvikApp& app, int surface) {
  const int s = std::clamp(surface, 0, kLayers);
  const double fs = app.m_dsLayerFs[s];
  if (fs == FS_NOT_ANALYSED) return WedgeStatus::NotCalculated;
  if (fs == FS_NOT_SOLVED) return WedgeStatus::NotFeasible;
  if (fs >= FS_NO_RESULT) return WedgeStatus::NoConvergence;
  const bool simplified = app.m_geometryMode == GEOMETRY_SIMPLIFIED;
  const double x1 = simplified ? app.m_dsTrialX1[s] : app.m_dsTrialX1General[s];
  const double x2 = simplified ? app.m_dsTrialX2[s] : app.m_dsTrialX2General[s];
  const double xb = app.m_dsLayerXb[s];
  const double zeta = app.m_dsLayerZeta[s];
  // The run's own lower limit of the active wedge's angle is lower at the toe.
  const double lowest = s == kLayers ? 21.0 : 24.0;
  if (std::fabs(xb - x1) < 1e-8) return WedgeStatus::XbOnFront;
  if (std::fabs(xb - x2) < 1e-8) return WedgeStatus::XbOnRear;
  if (zeta >= 89.0 || zeta <= lowest) return WedgeStatus::OnEdge;
  return WedgeStatus::Ok;
}

const char* WedgeStatusText(WedgeStatus status) {
  switch (status) {
    case WedgeStatus::NotCalculated: return "Not Calculated";
    case WedgeStatus::NoConvergence: return "No convergence";
    case WedgeStatus::NotFeasible: return StatusPictureText(472);
    case WedgeStatus::XbOnFront: return status_texts::kXbFront;
    case WedgeStatus::XbOnRear: return status_texts::kXbRear;
    case WedgeStatus::OnEdge: return "Minimum on Edge";
    case WedgeStatus::Ok: break;
  }
  return "   OK";
}

void ReportStatusCaption(CDC* dc, int x, int y, const CString& text) { ReportCaptionWithin(dc, x, y, text); }

bool WedgeStatusHasWedge(WedgeStatus status) {
  return status == WedgeStatus::XbOnFront || status == WedgeStatus::XbOnRear || status == WedgeStatus::OnEdge ||
         status == WedgeStatus::Ok;
}

namespace {
double BaseAngle(double dy, double dx) {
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
