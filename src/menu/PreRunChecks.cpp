#include "menu/PreRunChecks.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/CommonGrid.h"
#include "app/OmvikApp.h"
#include "app/ReinforcementLayout.h"
#include "app/FacingExtent.h"
#include "app/UsableValues.h"

namespace {

constexpr int kGridSlots = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridX)>);
constexpr int kLayerRows = static_cast<int>(std::extent_v<decltype(AppGeneralMembers::m_gridY)>);
constexpr int kBelowToeSlots = static_cast<int>(std::extent_v<decltype(AppReinforcementMembers::m_belowToeDepth)>);
constexpr int kMaxLayers = FinalReinforcementLayout::kSize;
constexpr int kMaxGridPoints = 100;

// The common grid as the checks read it: the count and the toe index kept inside the grid, as
// the front-end search (FindLayerFrontX) keeps them.
struct Grid {
  int count;
  int toe;
  explicit Grid(const COmvikApp& app)
      : count(std::clamp(app.m_gridPointCount, 0, kMaxGridPoints)),
        toe(std::clamp(app.m_toeGridIndex, 0, std::max(count, 1) - 1)) {}
};

// The front end of a layer, from the toe: where the ground surface, followed from the toe
// towards the crest, first rises through the layer's level. False when no rising segment does.
bool FrontFromToe(const COmvikApp& app, const double* ground, double elevation, double* front) {
  return FindLayerFrontX(app.m_gridX, ground, app.m_gridPointCount, app.m_toeGridIndex, elevation, front);
}

int SimplifiedLayerCount(const COmvikApp& app, double height, double first) {
  if (!(app.m_reinfSpacing > 0.0)) return 0;  // no spacing, no layers: the count would not end
  // Bounded before the conversion so that any input stays within int.
  const double steps = std::clamp(std::trunc((height - first) / app.m_reinfSpacing), -1.0, 1000.0);
  int n = static_cast<int>(steps) + 1;
  if ((n - 1) * app.m_reinfSpacing + first + 0.01 > height) --n;
  return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Final layout

namespace {

// Each array of the project's reinforcement layout with its place in the layout, for the copies
// both ways.
template <class App, class Layout, class Pair>
void ForEachLayoutArray(App& app, Layout& layout, Pair pair) {
  pair(app.m_reinfElevation, layout.elevation);
  pair(app.m_reinfLength, layout.length);
  pair(app.m_reinfFrontPercent, layout.frontPercent);
  pair(app.m_reinfFrontXSimple, layout.frontXSimple);
  pair(app.m_reinfRearXSimple, layout.rearXSimple);
  pair(app.m_reinfFrontX, layout.frontX);
  pair(app.m_reinfRearX, layout.rearX);
}

}  // namespace

FinalReinforcementLayout ComputeFinalReinforcementLayout(const COmvikApp& app) {
  FinalReinforcementLayout out;
  ForEachLayoutArray(app, out, [](const auto* from, auto* to) { std::copy_n(from, kMaxLayers, to); });

  const bool simplified = app.m_geometryMode == GEOMETRY_SIMPLIFIED;
  const double height = app.m_slopeHeight;
  const double first = app.m_firstReinfElevation;
  const double angle = app.m_slopeAngle > 89.999 ? 89.999 : app.m_slopeAngle;
  const double faceRun = height / std::tan(angle * DEGREES_TO_RADIANS);
  const bool belowToe = app.m_hasLayersBelowToe == 1 && app.m_topDownMode != 1;
  const int belowCount = std::clamp(app.m_numBelowToeLayers, 0, kBelowToeSlots);

  // A layer of the general geometry that meets no rising segment keeps the front end of the
  // layer before it; the pre-run checks then refuse it as lying above the ground.
  double front = 0.0;
  auto setEnds = [&](int i) {
    if (simplified) {
      // A face of zero height or zero inclination has no run to scale by.
      const bool hasFace = height != 0.0 && std::isfinite(faceRun);
      out.frontXSimple[i] = hasFace ? faceRun * out.elevation[i] / height : 0.0;
      out.rearXSimple[i] = out.frontXSimple[i] + out.length[i];
      return;
    }
    double found = 0.0;
    if (FrontFromToe(app, app.m_gridY[0], out.elevation[i], &found)) front = found;
    out.frontX[i] = front;
    out.rearX[i] = out.frontX[i] + out.length[i];
  };

  int n = 0;
  switch (app.m_reinforcementChoice) {
    case REINF_SINGLE_TYPE: {
      double spacing = 0.0;
      if (app.m_reinfSpacingMode == SPACING_EQUAL_COUNT) {
        n = simplified ? app.m_numEquallySpacedReinf : app.m_numReinfAboveToe;
        spacing = app.m_numEquallySpacedReinf != 0 ? (height - first) / app.m_numEquallySpacedReinf : 0.0;
      } else {
        n = simplified ? SimplifiedLayerCount(app, height, first) : app.m_numReinfAboveToe;
        spacing = app.m_reinfSpacing;
      }
      n = std::clamp(n, 0, kMaxLayers);
      for (int i = 0; i < n; ++i) {
        out.elevation[i] = first + i * spacing;
        out.frontPercent[i] = app.m_frontEndStrengthPercent;
        out.length[i] = app.m_reinfLengthMode == LENGTH_UNIFORM ? app.m_uniformReinfLength : app.m_reinfUserLength[i];
        setEnds(i);
      }
      if (belowToe) {
        for (int k = 0; k < belowCount && n + k < kMaxLayers; ++k) {
          out.elevation[n + k] = -std::abs(app.m_belowToeDepth[k]);
          out.length[n + k] = app.m_belowToeLength[k];
        }
      }
      break;
    }
    case REINF_MULTIPLE_TYPES:
      n = std::clamp(app.m_numReinfTableRows, 0, kMaxLayers);
      for (int i = 0; i < n; ++i) {
        if (simplified && height < app.m_reinfTableElevation[i]) out.layersWithinH = false;
        out.elevation[i] = app.m_reinfTableElevation[i];
        setEnds(i);
      }
      if (belowToe) {
        for (int k = 0; k < belowCount && n + k < kMaxLayers; ++k) out.elevation[n + k] = -std::abs(app.m_belowToeDepth[k]);
      }
      break;
    default:
      n = 0;
      break;
  }
  out.numLayers = n;
  return out;
}

void StoreFinalReinforcementLayout(COmvikApp& app, const FinalReinforcementLayout& layout) {
  ForEachLayoutArray(app, layout, [](auto* to, const auto* from) { std::copy_n(from, kMaxLayers, to); });
  app.m_numReinfLayers = layout.numLayers;
}

// ---------------------------------------------------------------------------------------------
// Soil layers of the general geometry

std::optional<BoundaryCrossing> AdjustLayerBoundaries(COmvikApp& app) {
  const int points = std::clamp(app.m_gridPointCount, 0, kGridSlots);
  const int layers = std::clamp(app.m_numSoilLayers, 0, kLayerRows);
  std::optional<BoundaryCrossing> crossing;
  for (int b = 0; b < points; ++b) {
    for (int c = 1; c < layers; ++c) {
      double& above = app.m_gridY[c - 1][b];
      const double boundary = app.m_gridY[c][b];
      if (above < boundary) {
        if (boundary - above < 0.005) {
          above = boundary;
        } else {
          crossing = BoundaryCrossing{b + 1, c + 1};
        }
      }
    }
  }
  return crossing;
}

int FindWaterLayer(const COmvikApp& app) {
  const int layers = std::min(app.m_numSoilLayers, kLayerRows);
  for (int i = 0; i < layers; ++i) {
    if (app.m_soilFrictionAngle[i] < 0.00001 && app.m_soilCohesion[i] < 0.00001) return i + 1;
  }
  return -1;
}

// ---------------------------------------------------------------------------------------------
// RETURN

namespace {

PreRunOutcome Fail(PreRunMessage message, bool layersWithinH = true) {
  PreRunOutcome out;
  out.message = message;
  out.layersWithinH = layersWithinH;
  return out;
}

PreRunMessage Message(int number, int value = 0) {
  PreRunMessage m;
  m.number = number;
  m.value = value;
  return m;
}


}  // namespace

std::optional<PreRunMessage> FindUnusablePreRunValue(const COmvikApp& app) {
  const std::optional<UnusableValue> unusable = FindUnusableValue(app, UsableFor::kAnyAnalysis);
  if (!unusable) return std::nullopt;
  PreRunMessage m;
  m.number = unusable->number;
  m.value = unusable->value;
  // A numbered box says it all; the plain text stands where no number fits.
  if (m.number == 0) m.text = unusable->text;
  return m;
}

namespace {

// Steps of the geometry mode and the grid size; they come before the layout is computed.
std::optional<PreRunMessage> CheckGeometryMode(COmvikApp& app, const PreRunSettings& settings) {
  switch (app.m_geometryMode) {
    case GEOMETRY_SIMPLIFIED:
      if (app.m_waterOption == WATER_PIEZOMETRIC) app.m_waterOption = WATER_PHREATIC;
      app.m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
      break;
    case GEOMETRY_GENERAL:
      for (int to : app.m_facingRemovalTo) {
        if (to >= GetFacingExtent(app).lastPoint) return Message(1147);
      }
      if (GetFacingExtent(app).firstPoint < app.m_toeGridIndex + 1 && settings.useFacing == 1) return Message(1158);
      if (app.m_dataGeometryMode == GEOMETRY_SIMPLIFIED) return Message(2601, 1);
      break;
    case GEOMETRY_TIERED:
      if (app.m_dataGeometryMode != GEOMETRY_TIERED) {
        const int variant = app.m_dataGeometryMode == GEOMETRY_SIMPLIFIED ? 1
                            : app.m_dataGeometryMode == GEOMETRY_GENERAL  ? 2
                                                                          : 0;
        return Message(2601, variant);
      }
      break;
    default:
      break;
  }
  // The grid of the general geometry keeps at most 100 abscissas: the boundaries tell how many
  // there are.
  const int abscissas = app.m_geometryMode == GEOMETRY_GENERAL
                            ? CountCommonGridAbscissas(app, CommonGridRule{std::clamp(app.m_numProfileLayers, 1, 25)})
                            : app.m_gridPointCount;
  if (abscissas > kMaxGridPoints) return Message(2604, app.m_phreaticDefined == 0 ? 1 : 2);
  return std::nullopt;
}

bool NeedsInterfaceStrengthWarning(const COmvikApp& app, const PreRunSettings& settings,
                                   const FinalReinforcementLayout& layout) {
  if (app.m_topDownMode != 0 || settings.useFacing != 1) return false;
  for (int i = 0; i < layout.numLayers; ++i) {
    if (layout.frontPercent[i] > 0.1) return true;
  }
  return false;
}

// What the ground checks of the general and tiered geometry found, reported in a fixed order.
struct GroundFindings {
  int layerAboveGround = 0;  // 1-based; 0 none
  std::optional<BoundaryCrossing> crossing;
  bool leavesGround = false;
  int leavingLayer = 0;  // 0-based
  double exitX = 0.0;    // metres
  double rearX = 0.0;    // display units
  double frontAndToe = 0.0;  // display units
};

// The layers that leave the ground behind the face before their rear end (on the ground surface
// as it was before any boundary adjustment).
void FindLayerLeavingGround(const COmvikApp& app, const Grid& g, const double* ground, double factor,
                            const FinalReinforcementLayout& layout, GroundFindings& found) {
  const double toe = factor * app.m_gridX[g.toe];
  for (int i = 0; i < layout.numLayers; ++i) {
    const double front = factor * layout.frontX[i];
    const double rear = front + factor * layout.length[i];
    const double e = layout.elevation[i] + ground[g.toe];
    int j0 = -1;
    for (int j = 0; j < g.count; ++j) {
      if (factor * app.m_gridX[j] >= front + toe + 0.0001) {
        j0 = j;
        break;
      }
    }
    if (j0 < 0) continue;
    int j = -1;
    for (int k = j0; k < g.count; ++k) {
      if (ground[k] <= e) {
        j = k;
        break;
      }
    }
    if (j < 0) continue;
    double exitX = app.m_gridX[j == 0 ? 0 : j - 1];
    // Left of the first grid point there is no segment: the first point is the exit.
    if (j > 0 && std::abs(ground[j - 1] - ground[j]) >= 0.0001) {
      exitX = app.m_gridX[j - 1] + (app.m_gridX[j] - app.m_gridX[j - 1]) * (ground[j - 1] - e) / (ground[j - 1] - ground[j]);
    }
    if ((rear + toe) / factor > exitX) {
      found.leavesGround = true;
      found.leavingLayer = i;
      found.exitX = exitX;
      found.rearX = rear + toe;
      found.frontAndToe = front + toe;
      return;
    }
  }
}

PreRunMessage LeavingGroundMessage(const GroundFindings& found, double factor) {
  PreRunMessage m = Message(26070, found.leavingLayer + 1);
  m.x2 = found.exitX * factor;
  m.xe = found.rearX;
  m.length = found.exitX * factor - found.frontAndToe - 0.004;
  return m;
}

}  // namespace

std::optional<PreRunMessage> FindLayerNotEmbedded(const COmvikApp& app, double lengthFactor) {
  if (app.m_geometryMode != GEOMETRY_GENERAL && app.m_geometryMode != GEOMETRY_TIERED) return std::nullopt;
  GroundFindings found;
  FindLayerLeavingGround(app, Grid(app), app.m_gridY[0], lengthFactor, ComputeFinalReinforcementLayout(app), found);
  if (!found.leavesGround) return std::nullopt;
  return LeavingGroundMessage(found, lengthFactor);
}

PreRunOutcome RunPreRunChecks(COmvikApp& app, const PreRunSettings& settings,
                              const std::function<bool()>& continueAfterWarning1230) {
  app.m_inputModified = 1;
  if (auto message = CheckGeometryMode(app, settings)) return Fail(*message);
  // Nothing below can compute with such values.
  if (auto message = FindUnusablePreRunValue(app)) return Fail(*message);

  if (app.m_topDownMode == 1) app.m_hasLayersBelowToe = 0;
  const FinalReinforcementLayout layout = ComputeFinalReinforcementLayout(app);
  const double factor = settings.lengthFactor;

  if (NeedsInterfaceStrengthWarning(app, settings, layout)) {
    if (!continueAfterWarning1230 || !continueAfterWarning1230()) {
      PreRunOutcome out;
      out.layersWithinH = layout.layersWithinH;
      return out;
    }
  }

  GroundFindings found;
  if (app.m_geometryMode == GEOMETRY_GENERAL || app.m_geometryMode == GEOMETRY_TIERED) {
    const Grid grid(app);
    // The ground as it is before the boundary adjustment below may raise it.
    double ground[kGridSlots];
    std::copy_n(app.m_gridY[0], kGridSlots, ground);
    for (int i = 0; i < layout.numLayers; ++i) {
      double front = 0.0;
      if (!FrontFromToe(app, ground, layout.elevation[i], &front)) found.layerAboveGround = i + 1;
    }
    for (int k = 0; k < 3; ++k) {
      if (app.m_surchargeLoad[k] > 0.001 && app.m_gridX[grid.toe] > app.m_surchargeStartX[k]) {
        return Fail(Message(1202, k + 1), layout.layersWithinH);
      }
    }
    found.crossing = AdjustLayerBoundaries(app);
    FindLayerLeavingGround(app, grid, ground, factor, layout, found);
  }

  auto fail = [&](PreRunMessage m) { return Fail(m, layout.layersWithinH); };
  const int belowCount = app.m_hasLayersBelowToe == 1 ? app.m_numBelowToeLayers : 0;
  if (app.m_hasLayersBelowToe == 1 && app.m_reinforcementChoice == REINF_SINGLE_TYPE) {
    const int types = std::clamp(app.m_numBelowToeLayers, 0, kBelowToeSlots);
    for (int k = 0; k < types; ++k) {
      if (app.m_belowToeType[k] > 1) return fail(Message(2606));
    }
  }
  const int total = layout.numLayers + belowCount;
  if (total > kMaxLayers) return fail(Message(2605, total));
  if (found.leavesGround) return fail(LeavingGroundMessage(found, factor));
  if (found.crossing) {
    PreRunMessage m = Message(1301, found.crossing->point);
    m.layer = found.crossing->layer;
    return fail(m);
  }
  if (found.layerAboveGround > 0) return fail(Message(2608, found.layerAboveGround));
  if (!layout.layersWithinH) {
    PreRunMessage m = Message(2610);
    m.x2 = app.m_slopeHeight * factor;
    return fail(m);
  }
  if (app.m_reinforcementChoice == REINF_NOT_CHOSEN) return fail(Message(2686));

  StoreFinalReinforcementLayout(app, layout);
  app.m_confirmedGeometryMode = app.m_geometryMode;
  app.m_confirmedMaterial = app.m_reinforcementMaterial;
  app.m_facingOn = settings.useFacing;
  PreRunOutcome out;
  out.passed = true;
  out.layersWithinH = layout.layersWithinH;
  return out;
}
