// The report's page plan: which page number each report page slot gets, from the chosen sections
// and the size of the project. A pure function of its input, so that the print cycle, the
// preview and tests make the same plan.
#pragma once

#include "app/AppConstants.h"

#include <array>

class COmvikApp;

// Page numbers by slot (53 to 96); 0 = the page is not printed.
constexpr int REPORT_FIRST_SLOT = 53;
constexpr int REPORT_LAST_SLOT = 96;
using ReportPageSlots = std::array<int, REPORT_LAST_SLOT + 1>;

// Layer rows the report prints at most: index 100 of the layer tables is the toe interface.
constexpr int REPORT_MAX_LAYERS = 100;

struct ReportPlanInput {
  int topDownMode = 0;
  int geometryMode = -1;
  int printSection[30] = {};
  int printTopDownTable = 0;
  int layerCount = 0;        // N: layers printed
  int numSoilLayers = 0;     // L
  int gridPointCount = 0;    // n
  int waterOption = 0;       // W
  int geometryInputKind = 0; // K
  int searchPointCount = 0;  // P: start points plus exit points (or cluster points)
  int slidingOption = 0;     // decides how many layers the first translational page holds
  int pointListPages = 1;    // pages of the point list of the general geometry (slot 57)
};

struct ReportPlan {
  ReportPageSlots slot{};
  int lastPage = 0;
  // Pages of the point list after its first, numbered on from slot 57's page.
  int pointListContinuations = 0;
};

// The report's layer count: the layers above the toe and those below it, at most 100.
int ReportLayerCount(int numReinfLayers, int hasLayersBelowToe, int numBelowToeLayers);

// The plan's input as the project holds it: the stored choices less the sections whose analysis
// has not run for the current input (or whose map was not captured), however the print
// selection was closed.
ReportPlanInput ReportPlanInputOf(const COmvikApp& app, int layerCount);
void WithholdUnavailableSections(const COmvikApp& app, ReportPlanInput& in);

// Sections the Top-Down report does not have.
inline constexpr int kSectionsOutsideTopDown[] = {
    PRINT_STRENGTH_DISTRIBUTION, PRINT_ROTATIONAL_RESULTS,    PRINT_TRANSLATIONAL_RESULTS,
    PRINT_THREE_PART_RESULTS,    PRINT_CRITICAL_RESULTS,      PRINT_LAYOUT_TABLE,
    PRINT_SAFETY_MAP_ROTATIONAL, PRINT_SAFETY_MAP_TRANSLATIONAL, PRINT_SAFETY_MAP_THREE_PART};

// Outside the Top-Down mode: whether the run, reinforcement or captured map a section needs is
// there for the current input (the Top-Down overlays never are).
bool SectionAvailable(const COmvikApp& app, int section);

ReportPlan MakeReportPlan(const ReportPlanInput& in);
