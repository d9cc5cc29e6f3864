/*
 * Decides which pages the report has and what number each one carries. ReportPlanInputOf gathers
 * the choices and counts from the application and clears the sections that have nothing to show;
 * MakeReportPlan then walks tables of rows, each pairing a slot with a condition, and gives every
 * slot whose condition holds the next page number. The order of the rows is therefore the order of
 * the pages. A slot number has its meaning only together with the mode, since the simplified,
 * general and Top-Down orders reuse the same numbers for different pages. Pages that continue the
 * point list are fitted in last, by shifting the numbers after it.
 */
#include "report/ReportPlan.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "report/ReportGeometryTables.h"
#include "report/TranslationalCapacity.h"

namespace {

using Condition = bool (*)(const ReportPlanInput&);

// One possible page. The conditions are plain function pointers, so the lambdas in the tables must
// capture nothing and can depend on the ReportPlanInput alone.
struct PlanRow {
  int slot;
  Condition when;
};

// Only the value 1 selects a section; any other value leaves it out.
bool S(const ReportPlanInput& in, int section) { return in.printSection[section] == 1; }
bool T(const ReportPlanInput& in) { return S(in, PRINT_GEOMETRY_TABLE); }
bool Piezo(const ReportPlanInput& in) { return in.waterOption == WATER_PIEZOMETRIC; }
// This test and the next two split the soil layer counts into 10 or fewer, 11 to 20 and over 20
// without overlap, so one report draws its table pages from a single group.
bool FewLayers(const ReportPlanInput& in) { return in.numSoilLayers <= 10; }
bool MidLayers(const ReportPlanInput& in) { return in.numSoilLayers >= 11 && in.numSoilLayers <= 20; }
bool ManyLayers(const ReportPlanInput& in) { return in.numSoilLayers > 20; }
// A third translational page implies the second, because both tests compare the same page count.
bool Translational2(const ReportPlanInput& in) {
  return S(in, PRINT_TRANSLATIONAL_RESULTS) && TranslationalPageCount(in.slidingOption, in.layerCount) >= 2;
}
bool Translational3(const ReportPlanInput& in) {
  return S(in, PRINT_TRANSLATIONAL_RESULTS) && TranslationalPageCount(in.slidingOption, in.layerCount) >= 3;
}

// Sections after the geometry, shared by the simplified order (from slot 56) and the general
// order (from slot 82); the slots differ by a fixed offset.
constexpr PlanRow kResultRows[] = {
    {0, [](const ReportPlanInput& in) { return S(in, PRINT_STRENGTH_DISTRIBUTION); }},
    {1, [](const ReportPlanInput& in) { return S(in, PRINT_STRENGTH_DISTRIBUTION) && in.layerCount > 35; }},
    {2, [](const ReportPlanInput& in) { return S(in, PRINT_STRENGTH_DISTRIBUTION) && in.layerCount > 80; }},
    {3, [](const ReportPlanInput& in) { return S(in, PRINT_ROTATIONAL_RESULTS); }},
    {4, [](const ReportPlanInput& in) { return S(in, PRINT_ROTATIONAL_RESULTS) && in.searchPointCount > 40; }},
    {5, [](const ReportPlanInput& in) { return S(in, PRINT_TRANSLATIONAL_RESULTS); }},
    {6, Translational2},
    {7, Translational3},
    {8, [](const ReportPlanInput& in) { return S(in, PRINT_THREE_PART_RESULTS); }},
    {9, [](const ReportPlanInput& in) { return S(in, PRINT_CRITICAL_RESULTS) || S(in, PRINT_LAYOUT_DRAWING); }},
    {10, [](const ReportPlanInput& in) { return S(in, PRINT_LAYOUT_TABLE); }},
    {11, [](const ReportPlanInput& in) { return S(in, PRINT_LAYOUT_TABLE) && in.layerCount > 50; }},
    {12, [](const ReportPlanInput& in) { return S(in, PRINT_SAFETY_MAP_ROTATIONAL); }},
    {13, [](const ReportPlanInput& in) { return S(in, PRINT_SAFETY_MAP_TRANSLATIONAL); }},
    {14, [](const ReportPlanInput& in) { return S(in, PRINT_SAFETY_MAP_THREE_PART); }},
};

// The simplified geometry fills slots 53 to 55, and the results follow from 56.
constexpr PlanRow kSimplifiedGeometryRows[] = {
    {53, [](const ReportPlanInput& in) { return S(in, PRINT_COVER_PAGE); }},
    {54, [](const ReportPlanInput& in) { return S(in, PRINT_INPUT_DATA); }},
    {55, [](const ReportPlanInput& in) { return S(in, PRINT_GEOMETRY_DRAWING); }},
};

// The table pages grow with the soil layers and the grid points, split at 25 and 50 points. Rows
// with equal conditions are separate pages that print together: 8 layers, 30 points and
// piezometric water give slots 61 and 62. Above 10 layers the conditions add up instead: 12
// layers, 60 points and piezometric water give 70 to 73, then 80 and 81.
constexpr PlanRow kGeneralGeometryRows[] = {
    {53, [](const ReportPlanInput& in) { return S(in, PRINT_COVER_PAGE); }},
    {54, [](const ReportPlanInput& in) { return S(in, PRINT_INPUT_DATA); }},
    {55, [](const ReportPlanInput& in) { return S(in, PRINT_INPUT_DATA) && in.numSoilLayers > 10; }},
    {56, [](const ReportPlanInput& in) { return S(in, PRINT_GEOMETRY_DRAWING); }},
    {57, [](const ReportPlanInput& in) { return T(in) && in.geometryInputKind == GEOMETRY_INPUT_POINTS; }},
    {58, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount <= 25 && !Piezo(in); }},
    {59, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount <= 25 && Piezo(in); }},
    {60, [](const ReportPlanInput& in) {
       return FewLayers(in) && T(in) && in.gridPointCount > 25 && in.gridPointCount <= 50 && !Piezo(in);
     }},
    {61, [](const ReportPlanInput& in) {
       return FewLayers(in) && T(in) && in.gridPointCount > 25 && in.gridPointCount <= 50 && Piezo(in);
     }},
    {62, [](const ReportPlanInput& in) {
       return FewLayers(in) && T(in) && in.gridPointCount > 25 && in.gridPointCount <= 50 && Piezo(in);
     }},
    {63, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount > 50 && !Piezo(in); }},
    {64, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount > 50 && !Piezo(in); }},
    {65, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount > 50 && Piezo(in); }},
    {66, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount > 50 && Piezo(in); }},
    {67, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount > 50 && Piezo(in); }},
    {68, [](const ReportPlanInput& in) { return FewLayers(in) && T(in) && in.gridPointCount > 50 && Piezo(in); }},
    {69, [](const ReportPlanInput& in) { return MidLayers(in) && T(in) && in.gridPointCount <= 25; }},
    {70, [](const ReportPlanInput& in) { return MidLayers(in) && T(in) && in.gridPointCount > 25; }},
    {71, [](const ReportPlanInput& in) { return MidLayers(in) && T(in) && in.gridPointCount > 25; }},
    {72, [](const ReportPlanInput& in) { return MidLayers(in) && T(in) && in.gridPointCount > 50; }},
    {73, [](const ReportPlanInput& in) { return MidLayers(in) && T(in) && in.gridPointCount > 50; }},
    {74, [](const ReportPlanInput& in) { return ManyLayers(in) && T(in) && in.gridPointCount > 1; }},
    {75, [](const ReportPlanInput& in) { return ManyLayers(in) && T(in) && in.gridPointCount > 1; }},
    {76, [](const ReportPlanInput& in) { return ManyLayers(in) && T(in) && in.gridPointCount > 1; }},
    {77, [](const ReportPlanInput& in) { return ManyLayers(in) && T(in) && in.gridPointCount > 50; }},
    {78, [](const ReportPlanInput& in) { return ManyLayers(in) && T(in) && in.gridPointCount > 50; }},
    {79, [](const ReportPlanInput& in) { return ManyLayers(in) && T(in) && in.gridPointCount > 50; }},
    {80, [](const ReportPlanInput& in) { return in.numSoilLayers > 10 && T(in) && Piezo(in); }},
    {81, [](const ReportPlanInput& in) { return in.numSoilLayers > 10 && T(in) && Piezo(in) && in.gridPointCount > 50; }},
};

// These follow the general geometry rows in place of kResultRows. Slots 82 and 83 hold the
// Top-Down table here, where the general order has the strength distribution; slot 91 is the
// layout drawing's page in both orders.
constexpr PlanRow kTopDownRows[] = {
    {82, [](const ReportPlanInput& in) { return in.printTopDownTable == 1; }},
    {83, [](const ReportPlanInput& in) { return in.printTopDownTable == 1 && in.layerCount > 50; }},
    {91, [](const ReportPlanInput& in) { return S(in, PRINT_LAYOUT_DRAWING); }},
    {92, [](const ReportPlanInput& in) {
       // The second drawing page needs all three selections, so withholding any one of them
       // removes it.
       return S(in, PRINT_LAYOUT_DRAWING) && S(in, PRINT_TOPDOWN_ALL_TREQ) && S(in, PRINT_TOPDOWN_TENSION_MAP);
     }},
};

// The point list holds 100 rows a page; its further pages follow its first.
void AddPointListContinuations(ReportPlan& plan, const ReportPlanInput& in) {
  // Slot 57 is the point list only in the general geometry rows. In the simplified order it holds
  // a result page, so this function must not be called for that order.
  const int first = plan.slot[57];
  const int extra = std::max(0, in.pointListPages - 1);
  // A slot at 0 has no page, so without a point list there is nothing to continue.
  if (first == 0 || extra == 0) return;
  // With the list on page 5 and three list pages, the page numbered 6 becomes 8, leaving 6 and 7
  // for the continuations. Slots at 0 stay at 0, as they are never above `first`.
  for (int& page : plan.slot)
    if (page > first) page += extra;
  plan.lastPage += extra;
  plan.pointListContinuations = extra;
}

// The counter is raised before it is stored, so `lastPage` is the number just given out.
void Number(ReportPlan& plan, int slot) { plan.slot[static_cast<size_t>(slot)] = ++plan.lastPage; }

// `offset` lets kResultRows serve two orders: its row 3, the rotational results, lands in slot 59
// with an offset of 56 and in slot 85 with 82.
template <size_t N>
void NumberRows(ReportPlan& plan, const ReportPlanInput& in, const PlanRow (&rows)[N], int offset = 0) {
  for (const PlanRow& row : rows)
    if (row.when(in)) Number(plan, row.slot + offset);
}

}  // namespace

// Layers below the toe count only when their flag is exactly 1: 12 layers and 3 below the toe make
// 15 with it and 12 without. The clamp keeps the result from 0 to REPORT_MAX_LAYERS whatever the
// stored counts are.
int ReportLayerCount(int numReinfLayers, int hasLayersBelowToe, int numBelowToeLayers) {
  const int n = numReinfLayers + (hasLayersBelowToe == 1 ? numBelowToeLayers : 0);
  return std::clamp(n, 0, REPORT_MAX_LAYERS);
}

// Takes a snapshot of what the plan depends on. The sections are copied, so withholding one below
// leaves the application's own selection as it was.
ReportPlanInput ReportPlanInputOf(const COmvikApp& app, int layerCount) {
  ReportPlanInput in;
  in.topDownMode = app.m_topDownMode;
  in.geometryMode = app.m_geometryMode;
  std::copy(std::begin(app.m_printSection), std::end(app.m_printSection), in.printSection);
  in.printTopDownTable = app.m_printTopDownTable;
  in.layerCount = layerCount;
  in.numSoilLayers = app.m_numSoilLayers;
  in.gridPointCount = app.m_gridPointCount;
  in.waterOption = app.m_waterOption;
  in.geometryInputKind = app.m_geometryInputKind;
  // The exit side counts either the cluster points or the exit points, depending on the mode. 25
  // start points and 20 on the exit side make 45, which is over 40 and brings a second page of
  // rotational results.
  in.searchPointCount = app.m_numStartPoints + (app.m_circleExitMode == EXIT_OTHER_POINTS ? app.m_exitClusterPointCount
                                                                                         : app.m_numExitPoints);
  in.slidingOption = app.m_dsSlidingOption;
  in.pointListPages = PointListPageCount(app);
  // This comes after the copies because it reads the mode and clears entries of the copied
  // selection; copying later would bring the withheld sections back.
  WithholdUnavailableSections(app, in);
  return in;
}

// Tells whether a section has something to print outside the Top-Down mode, which
// WithholdUnavailableSections handles without asking here; that is why the Top-Down sections
// answer false.
bool SectionAvailable(const COmvikApp& app, int section) {
  switch (section) {
    case PRINT_TOPDOWN_ALL_TREQ:
    case PRINT_TOPDOWN_TMAX_LOCUS:
    case PRINT_TOPDOWN_TENSION_MAP: return false;
    case PRINT_ROTATIONAL_RESULTS: return app.m_rotationalAnalysisDone != 0;
    case PRINT_TRANSLATIONAL_RESULTS: return app.m_slidingAnalysisDone != 0;
    case PRINT_THREE_PART_RESULTS: return app.m_threePartAnalysisDone != 0;
    // These two need reinforcement but no finished run.
    case PRINT_STRENGTH_DISTRIBUTION:
    case PRINT_LAYOUT_TABLE: return app.m_reinforcementChoice != REINF_NONE;
    // A capture belongs to the results it was taken from.
    case PRINT_SAFETY_MAP_ROTATIONAL: return app.m_rotationalSafetyMapReady != 0 && app.m_rotationalAnalysisDone != 0;
    case PRINT_SAFETY_MAP_TRANSLATIONAL: return app.m_slidingSafetyMapReady != 0 && app.m_slidingAnalysisDone != 0;
    case PRINT_SAFETY_MAP_THREE_PART: return app.m_threePartSafetyMapReady != 0 && app.m_threePartAnalysisDone != 0;
    default: return true;
  }
}

// Only ever switches sections off, so one that was not selected stays out even when its results
// exist.
void WithholdUnavailableSections(const COmvikApp& app, ReportPlanInput& in) {
  auto withhold = [&in](bool unavailable, std::initializer_list<int> sections) {
    if (unavailable)
      for (int section : sections) in.printSection[section] = 0;
  };
  if (in.topDownMode == ANALYSIS_BASELINE_TOP_DOWN) {
    for (int section : kSectionsOutsideTopDown) in.printSection[section] = 0;
    // The Top-Down run is the rotational run of this mode.
    const bool run = app.m_rotationalAnalysisDone != 0;
    withhold(!run, {PRINT_TOPDOWN_ALL_TREQ, PRINT_TOPDOWN_TMAX_LOCUS, PRINT_TOPDOWN_TENSION_MAP});
    // The Top-Down selections go with the layout drawing, so they are dropped when it is not
    // printed. The test comes after the loop above, which may itself have cleared sections.
    withhold(in.printSection[PRINT_LAYOUT_DRAWING] != 1,
             {PRINT_TOPDOWN_ALL_TREQ, PRINT_TOPDOWN_TMAX_LOCUS, PRINT_TOPDOWN_TENSION_MAP});
    // The Top-Down table has a flag outside `printSection`, so it has to be cleared separately.
    if (!run) in.printTopDownTable = 0;
    return;
  }
  for (int section = 0; section < static_cast<int>(std::size(in.printSection)); ++section)
    if (!SectionAvailable(app, section)) in.printSection[section] = 0;
}

// The Top-Down mode is tested first and uses the general geometry rows whatever the geometry mode
// is. A geometry mode that matches no branch returns the plan as constructed, with no page
// numbered.
ReportPlan MakeReportPlan(const ReportPlanInput& in) {
  ReportPlan plan;
  if (in.topDownMode == ANALYSIS_BASELINE_TOP_DOWN) {
    NumberRows(plan, in, kGeneralGeometryRows);
    NumberRows(plan, in, kTopDownRows);
    AddPointListContinuations(plan, in);
  } else if (in.geometryMode == GEOMETRY_SIMPLIFIED) {
    NumberRows(plan, in, kSimplifiedGeometryRows);
    NumberRows(plan, in, kResultRows, 56);
  } else if (in.geometryMode == GEOMETRY_GENERAL || in.geometryMode == GEOMETRY_TIERED) {
    NumberRows(plan, in, kGeneralGeometryRows);
    NumberRows(plan, in, kResultRows, 82);
    // The rows are all numbered by now, so the shift moves the result pages together with the
    // remaining geometry pages.
    AddPointListContinuations(plan, in);
  }
  return plan;
}
