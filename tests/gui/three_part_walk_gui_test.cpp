// A user defines the three-part wedge search through the real program with real pointer and key
// events: File > New, a simplified 8 m slope with one soil and no reinforcement, then "Points on a
// Mesh" from the Main Menu (DEFAULT, every wedge shown, OK) and "Points Along a line" (DEFAULT,
// every wedge shown, Cancel); then RUN, the results with the DISPLAY items and the tabulated
// results chosen from the results' menu bar by keys, OK, and VIEW RESULTS. Screenshots go to
// build/screenshots/three_part_walk_*.png.
#include <gtest/gtest.h>

#include "Archive.h"
#include "UserInput.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

namespace {

using namespace user;

TEST(ThreePartWalk, DomainsFromTheMainMenuByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());

  Click(menu, "IDD_START", 1015);  // SIMPLIFIED
  Click(menu, "IDD_START", 1003);  // Input Data
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  ASSERT_NO_FATAL_FAILURE(EnterSimplifiedSlope(input, "8", "35"));
  ASSERT_NO_FATAL_FAILURE(EnterOneSoil(input, "19", "30", "5"));
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1125);  // Reinforcement: none
  const std::string reinforcement = WaitForWindow("^Reinforcement");
  ASSERT_FALSE(reinforcement.empty());
  Click(reinforcement, "IDD_MODIFY_REINFORCEMENT", 1014);
  Click(reinforcement, "IDD_MODIFY_REINFORCEMENT", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Reinforcement"));
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  ContinueWarnings();
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu"));

  Click(menu, "IDD_START", 1255);  // Points on a Mesh
  const std::string mesh = WaitForWindow("^Search Domain for  3-PART WEDGE FAILURE -- Simplified Geometry$");
  ASSERT_FALSE(mesh.empty());
  ShowEveryWedge(mesh, "IDD_3PART_SIMPLE_MESH", "three_part_walk_01_simple_mesh");
  Click(mesh, "IDD_3PART_SIMPLE_MESH", IDOK);
  // Every point of the default mesh lies below the ground along its sides: no note.
  Pause(500);
  EXPECT_TRUE(FindWindow("^Conflict").empty());
  ASSERT_TRUE(WaitUntilGone("^Search Domain for  3-PART")) << "OK refused the default mesh";
  Screenshot("three_part_walk_02_mesh_marked");

  Click(menu, "IDD_START", 1098);  // Points Along a line
  const std::string lines = WaitForWindow("^Search Domain for  3-PART WEDGE FAILURE -- Simplified Geometry$");
  ASSERT_FALSE(lines.empty());
  ShowEveryWedge(lines, "IDD_3PART_SIMPLE_LINES", "three_part_walk_03_simple_lines");
  Click(lines, "IDD_3PART_SIMPLE_LINES", IDCANCEL);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for  3-PART"));

  // RUN: the run starts as its dialog shows, the pointer left where it clicked RUN.
  Click(menu, "IDD_START", 1256);
  const std::string results = WaitForWindow("^Results 3-Part Wedge Analysis$");
  ASSERT_FALSE(results.empty()) << "the run did not open its results";
  Pause(800);
  Screenshot("three_part_walk_04_results");
  Keys("alt+d");  // DISPLAY
  Keys("a");      // All of the Above
  Pause(600);
  Screenshot("three_part_walk_05_results_all_of_the_above");
  Keys("alt+r");  // RESULTS
  Keys("t");      // Tabulated Results
  const std::string table = WaitForWindow("^Tabulated Results -- 3-Part Wedge$");
  ASSERT_FALSE(table.empty());
  Pause(600);
  Screenshot("three_part_walk_06_tabulated");
  Click(table, "IDD_RESULTS_TABULATED_DS_3PART", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Tabulated Results"));
  Click(results, "IDD_RESULTS_DS_3PART", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Results 3-Part Wedge Analysis$"));

  Click(menu, "IDD_START", 1257);  // VIEW RESULTS
  const std::string again = WaitForWindow("^Results 3-Part Wedge Analysis$");
  ASSERT_FALSE(again.empty()) << "VIEW RESULTS opened nothing";
  Pause(800);
  Screenshot("three_part_walk_07_view_results");
  Click(again, "IDD_RESULTS_DS_3PART", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Results 3-Part Wedge Analysis$"));
}

}  // namespace
