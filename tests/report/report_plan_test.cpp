// The page plan: which slots a project's sections and sizes give, in page order.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "ReportTestSupport.h"
#include "app/AppConstants.h"
#include "report/OmvikView.h"

namespace {

using report_test::PlannedSlots;

// One row of the plan table: the project's sizes and choices, and the slots they must give in page
// order. An empty slot list means that no page is planned.
struct PlanCase {
  const char* name;
  int geometryMode;
  int topDownMode;
  std::vector<int> sections;
  int layers;      // N
  int soilLayers;  // L
  int gridPoints;  // n
  int water;
  int inputKind;
  int searchPoints;
  int slidingOption;
  std::vector<int> slots;
};

// Turns a row into the planner's input. The section numbers become flags at the same index of
// printSection, so their order in a row has no effect; fields that PlanCase does not carry keep
// the defaults of ReportPlanInput.
ReportPlanInput InputOf(const PlanCase& c) {
  ReportPlanInput in;
  in.geometryMode = c.geometryMode;
  in.topDownMode = c.topDownMode;
  for (int s : c.sections) in.printSection[s] = 1;
  in.layerCount = c.layers;
  in.numSoilLayers = c.soilLayers;
  in.gridPointCount = c.gridPoints;
  in.waterOption = c.water;
  in.geometryInputKind = c.inputKind;
  in.searchPointCount = c.searchPoints;
  in.slidingOption = c.slidingOption;
  return in;
}

constexpr int S = GEOMETRY_SIMPLIFIED, G = GEOMETRY_GENERAL, TIERED = GEOMETRY_TIERED;
constexpr int SECTIONS = GEOMETRY_INPUT_SECTIONS, POINTS = GEOMETRY_INPUT_POINTS;
constexpr int NO_SLIDING = SLIDING_OPTION_NONE;

// Many rows come in pairs on either side of a page limit. With sliding option 1 in simplified
// geometry, 35 layers need slot 61 alone and 36 need 61 and 62; in general geometry 90 layers fill
// two pages and 91 take a third. Other rows fix what suppresses pages: a geometry mode of -1 drops
// even the cover page, a single grid point drops the geometry table despite 21 soils, and Top-Down
// mode drops the sections that belong to other reports.
TEST(ReportPlan, SlotsFollowTheSectionsAndThresholds) {
  const PlanCase cases[] = {
      {"nothing chosen", S, 0, {}, 10, 1, 0, 0, 0, 0, NO_SLIDING, {}},
      {"no geometry chosen", -1, 0, {PRINT_COVER_PAGE}, 0, 0, 0, 0, 0, 0, NO_SLIDING, {}},
      {"simplified start", S, 0, {0, 1, 2}, 0, 1, 0, 0, 0, 0, NO_SLIDING, {53, 54, 55}},
      {"general start, 11 soils", G, 0, {0, 1, 2}, 0, 11, 0, 0, SECTIONS, 0, NO_SLIDING, {53, 54, 55, 56}},
      {"10 soils, 26 points", G, 0, {PRINT_GEOMETRY_TABLE}, 0, 10, 26, 0, SECTIONS, 0, NO_SLIDING, {60}},
      {"11 soils, 26 points", TIERED, 0, {PRINT_GEOMETRY_TABLE}, 0, 11, 26, 0, SECTIONS, 0, NO_SLIDING, {70, 71}},
      {"15 soils, piezometric", G, 0, {PRINT_GEOMETRY_TABLE}, 0, 15, 25, WATER_PIEZOMETRIC, SECTIONS, 0, NO_SLIDING,
       {69, 80}},
      {"10 soils, piezometric", G, 0, {PRINT_GEOMETRY_TABLE}, 0, 10, 25, WATER_PIEZOMETRIC, SECTIONS, 0, NO_SLIDING,
       {59}},
      {"10 soils, 60 points, piezometric", G, 0, {PRINT_GEOMETRY_TABLE}, 0, 10, 60, WATER_PIEZOMETRIC, POINTS, 0,
       NO_SLIDING, {57, 65, 66, 67, 68}},
      {"22 soils, 60 points, piezometric", G, 0, {PRINT_GEOMETRY_TABLE}, 0, 22, 60, WATER_PIEZOMETRIC, SECTIONS, 0,
       NO_SLIDING, {74, 75, 76, 77, 78, 79, 80, 81}},
      {"21 soils, one grid point", G, 0, {PRINT_GEOMETRY_TABLE}, 0, 21, 1, 0, SECTIONS, 0, NO_SLIDING, {}},
      {"20 + 20 search points", S, 0, {PRINT_ROTATIONAL_RESULTS}, 0, 1, 0, 0, 0, 40, NO_SLIDING, {59}},
      {"20 + 21 search points", S, 0, {PRINT_ROTATIONAL_RESULTS}, 0, 1, 0, 0, 0, 41, NO_SLIDING, {59, 60}},
      {"36 layers", S, 0, {3, 5}, 36, 1, 0, 0, 0, 0, NO_SLIDING, {56, 57, 61}},
      {"39 layers", S, 0, {3, 5}, 39, 1, 0, 0, 0, 0, NO_SLIDING, {56, 57, 61, 62}},
      {"51 layers", S, 0, {PRINT_LAYOUT_TABLE}, 51, 1, 0, 0, 0, 0, NO_SLIDING, {66, 67}},
      {"91 layers", G, 0, {3, 5}, 91, 1, 0, 0, SECTIONS, 0, NO_SLIDING, {82, 83, 84, 87, 88, 89}},
      {"90 layers", G, 0, {5}, 90, 1, 0, 0, SECTIONS, 0, NO_SLIDING, {87, 88}},
      {"36 layers, sliding option 1", S, 0, {5}, 36, 1, 0, 0, 0, 0, SLIDING_OPTION_1, {61, 62}},
      {"35 layers, sliding option 1", S, 0, {5}, 35, 1, 0, 0, 0, 0, SLIDING_OPTION_1, {61}},
      {"87 layers, sliding options 1 and 2", S, 0, {5}, 87, 1, 0, 0, 0, 0, SLIDING_OPTIONS_1_AND_2, {61, 62, 63}},
      {"critical only", S, 0, {PRINT_CRITICAL_RESULTS}, 0, 1, 0, 0, 0, 0, NO_SLIDING, {65}},
      {"layout drawing only", G, 0, {PRINT_LAYOUT_DRAWING}, 0, 1, 0, 0, SECTIONS, 0, NO_SLIDING, {91}},
      {"both critical sections", S, 0, {6, 7}, 0, 1, 0, 0, 0, 0, NO_SLIDING, {65}},
      {"safety maps", G, 0, {13, 14, 15}, 0, 1, 0, 0, SECTIONS, 0, NO_SLIDING, {94, 95, 96}},
      {"Top-Down all T-req and map", G, 1, {7, 16, 18}, 10, 1, 0, 0, SECTIONS, 0, NO_SLIDING, {91, 92}},
      {"Top-Down all T-req alone", G, 1, {7, 16, 17}, 10, 1, 0, 0, SECTIONS, 0, NO_SLIDING, {91}},
      {"Top-Down sections of other reports", G, 1, {3, 4, 5, 6, 8, 13}, 60, 1, 0, 0, SECTIONS, 0, NO_SLIDING, {}},
  };
  for (const PlanCase& c : cases) {
    const ReportPlan plan = MakeReportPlan(InputOf(c));
    EXPECT_EQ(PlannedSlots(plan), c.slots) << c.name;
    // The last page is the number of planned slots, not the last slot number: slots 53, 54 and 55
    // give 3, and an empty plan gives 0.
    EXPECT_EQ(plan.lastPage, static_cast<int>(c.slots.size())) << c.name;
  }
}

TEST(ReportPlan, TopDownTableTakesASecondPageAbove50Layers) {
  ReportPlanInput in;
  in.geometryMode = GEOMETRY_GENERAL;
  in.topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  in.printTopDownTable = 1;
  in.layerCount = 50;
  EXPECT_EQ(PlannedSlots(MakeReportPlan(in)), (std::vector<int>{82}));
  // Only the layer count changes between the two plans, so the extra slot 83 comes from the 51st
  // layer alone.
  in.layerCount = 51;
  EXPECT_EQ(PlannedSlots(MakeReportPlan(in)), (std::vector<int>{82, 83}));
}

TEST(ReportPlan, LayerCountAddsLayersBelowTheToeOnlyWhenFlaggedAndStopsAt100) {
  // The third argument counts only when the flag is 1: here the 5 is ignored, next 20 + 5 gives
  // 25, and 95 + 10 = 105 is cut to 100.
  EXPECT_EQ(ReportLayerCount(20, 0, 5), 20);
  EXPECT_EQ(ReportLayerCount(20, 1, 5), 25);
  EXPECT_EQ(ReportLayerCount(95, 1, 10), 100);
}

class ReportPlanOfProject : public report_test::FreshProject {};

// The stored choices stay; the plan holds only what has run for the current input.
TEST_F(ReportPlanOfProject, SectionsWithoutTheirAnalysisAreNotPlanned) {
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_reinforcementChoice = REINF_NONE;
  // These choices are stored while none of the analyses has run. The expected slots 53 to 55
  // belong to sections 0 to 2, which the test does not set itself: it relies on the fresh project
  // having them chosen.
  for (int s : {3, 4, 5, 8, 12, 13, 14, 15}) a.m_printSection[s] = 1;
  EXPECT_TRUE(PlannedSlots(MakeReportPlan(ReportPlanInputOf(a, 10))) == (std::vector<int>{53, 54, 55}));

  // With the runs, the reinforcement and the safety maps in place, the eight choices stored above
  // add eight slots, 56 to 70, without being set again.
  a.m_rotationalAnalysisDone = a.m_slidingAnalysisDone = a.m_threePartAnalysisDone = 1;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_rotationalSafetyMapReady = a.m_slidingSafetyMapReady = a.m_threePartSafetyMapReady = 1;
  EXPECT_EQ(PlannedSlots(MakeReportPlan(ReportPlanInputOf(a, 10))),
            (std::vector<int>{53, 54, 55, 56, 59, 61, 64, 66, 68, 69, 70}));

  // Top-Down: the table and the overlays need the Top-Down run.
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_topDownMode = ANALYSIS_BASELINE_TOP_DOWN;
  // Only the rotational flag is cleared; the sliding and three-part flags stay at 1, yet their
  // sections give no page in Top-Down mode. Slots 82 and 92 are missing until the flag is set
  // again, while 91 is planned without it.
  a.m_rotationalAnalysisDone = 0;
  a.m_printTopDownTable = 1;
  for (int s : {7, 16, 18}) a.m_printSection[s] = 1;
  EXPECT_EQ(PlannedSlots(MakeReportPlan(ReportPlanInputOf(a, 10))), (std::vector<int>{53, 54, 56, 91}));
  a.m_rotationalAnalysisDone = 1;
  EXPECT_EQ(PlannedSlots(MakeReportPlan(ReportPlanInputOf(a, 10))), (std::vector<int>{53, 54, 56, 82, 91, 92}));
  // Planning leaves out sections by reading the choices, never by clearing them, so section 4 is
  // still chosen after plans that omitted it.
  EXPECT_EQ(a.m_printSection[4], 1);
}

}  // namespace
