// The Top-Down run and its results in the real program, reached as a user reaches them: a
// general project with five geosynthetic layers opened with File > Open, the Baseline Solution,
// the Top-Down search domain accepted, RUN, which starts as its dialog shows with the pointer left
// still, the results window with the selected layer's diagrams and the tension
// map, and every table, chart and tension-map dialog opened by its button or from the window's
// menu bar. Screenshots go to build/screenshots/topdown_*.png.
#include <gtest/gtest.h>

#include <string>

#include "Archive.h"
#include "Pixels.h"
#include "UserInput.h"
#include "app/ProjectFile.h"
#include "results/TopDownProject.h"

namespace {

using namespace user;

constexpr int kBaseline = 1096, kTdDomain = 1288, kTdRun = 1289, kTdResults = 1290;
const char* const kResultsTitle = "^Top .* Down Results$";
const char* const kWindow = "IDD_LARGE_FIGURE";

void WriteTopDownProject(const std::string& path) {
  // Many layers, points and entry points: a run long enough to be seen working.
  topdown_project::MakeProject(theApp, 20);
  theApp.m_numStartPoints = 50;
  theApp.m_topDownPointsPerLayer = 101;
  theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] = "NOSHOW";
  CFile file;
  ASSERT_TRUE(file.Open(CString(path), CFile::modeCreate | CFile::modeWrite));
  CArchive ar(&file, CArchive::store);
  WriteProjectFile(ar, theApp);
  ar.Close();
  file.Close();
}

// A button of the window that opens `title`: shot as `shot` and left by `closeId` of `tpl`.
void ShootFromButton(const std::string& window, int id, const char* title, const char* tpl, int closeId,
                     const char* shot) {
  Click(window, kWindow, id);
  const std::string dialog = WaitForWindow(title);
  ASSERT_FALSE(dialog.empty()) << title;
  ShootWindow(dialog, shot);
  Click(dialog, tpl, closeId);
  EXPECT_TRUE(WaitUntilGone(title)) << title;
}

// Popup `popup` (0 RESULTS, 1 DISPLAY, 2 SETTINGS) of the window's menu bar by a click on its
// title, item `item` by the arrow keys.
void ChooseMenuItem(const std::string& window, int popup, int item) {
  const int titleX[3] = {30, 100, 170};
  ClickAt(window, titleX[popup], 8);
  Pause(300);
  for (int k = 0; k <= item; ++k) Keys("Down");
  Keys("Return");
}

TEST(TopDownRunUnderWx, RunResultsWindowAndEveryTableByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/topdown.QRDp";
  WriteTopDownProject(project);
  Program omvik(scratch);
  const ProjectWindows w = StartWithProject(project);
  ASSERT_FALSE(w.menu.empty());

  Click(w.menu, "IDD_START", kBaseline);
  Click(w.menu, "IDD_START", kTdDomain);
  const std::string domain = WaitForWindow("^Search Domain");
  ASSERT_FALSE(domain.empty());
  Click(domain, "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Search Domain"));

  // RUN: the run starts as its dialog shows, the pointer left where it clicked RUN.
  Click(w.menu, "IDD_START", kTdRun);
  const std::string results = WaitForWindow(kResultsTitle);
  ASSERT_FALSE(results.empty()) << "the run did not end with the results window";

  // Layer 3: its T-req, rear and front diagrams and its circle, with the Tmax circles of all.
  for (int k = 0; k < 3; ++k) Click(results, kWindow, 1003);
  MoveTo(results, 1, 1);
  ShootWindow(results, "topdown_results_layer");
  for (int id : {1007, 1020, 1053, 1004, 1057, 1107}) Click(results, kWindow, id);
  MoveTo(results, 1, 1);
  ShootWindow(results, "topdown_results");
  EXPECT_GT(pixels::Differing(Shot("topdown_results_layer"), Shot("topdown_results")), 5000)
      << "the diagrams ticked on did not show";

  // The tension map opens its increments; "Show Values" the values.
  Click(results, kWindow, 1010);
  const std::string increments = WaitForWindow("^Required Tensile Resistance Increments$");
  ASSERT_FALSE(increments.empty());
  ShootWindow(increments, "topdown_increments");
  Click(increments, "IDD_MODIFY_INC_UP_DOWN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Required Tensile Resistance Increments$"));
  MoveTo(results, 1, 1);
  ShootWindow(results, "topdown_tension_map");
  // The map's classes colour the reinforcement layers.
  EXPECT_GT(pixels::Count(pixels::Read(Shot("topdown_tension_map")), pixels::SafetyMapClass) -
                pixels::Count(pixels::Read(Shot("topdown_results")), pixels::SafetyMapClass),
            3000);
  ShootFromButton(results, 1093, "^Tensile Resistance$", "IDD_SHOW_INC_UP_DOWN", IDOK, "topdown_show_values");

  // RESULTS > Tabulated Results, and its notation.
  ChooseMenuItem(results, 0, 0);
  const std::string table = WaitForWindow("^Tabulated Results");
  ASSERT_FALSE(table.empty());
  ShootWindow(table, "topdown_tabulated");
  Click(table, "IDD_RESULTS_TABULATED_UP_DOWN", 1139);
  const std::string notation = WaitForWindow("^NOTATION$");
  ASSERT_FALSE(notation.empty());
  ShootWindow(notation, "topdown_notation");
  Click(notation, "IDD_NOTATION_UP_DOWN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^NOTATION$"));
  Click(table, "IDD_RESULTS_TABULATED_UP_DOWN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Tabulated Results"));

  // DISPLAY > Tmax, To for all layers; Min. Pullout Front and Rear; Horizontal Displacement.
  struct Item {
    int index;
    const char* title;
    const char* tpl;
    int closeId;
    const char* shot;
  };
  const Item items[] = {
      {1, "^Tmax and To for each layer$", "IDD_GLOBAL_UP_DOWN_T_VS_H", IDOK, "topdown_tmax_to"},
      {2, "^Pullout Details", "IDD_RESULTS_TABULATED_PULLOUTS", IDOK, "topdown_pullouts"},
      {3, "^Estimated Horizontal Displacement", "IDD_RESULTS_HORIZ_DISPLACEMENT", IDCANCEL, "topdown_displacements"},
  };
  for (const Item& it : items) {
    ChooseMenuItem(results, 1, it.index);
    const std::string dialog = WaitForWindow(it.title);
    ASSERT_FALSE(dialog.empty()) << it.title;
    ShootWindow(dialog, it.shot);
    Click(dialog, it.tpl, it.closeId);
    EXPECT_TRUE(WaitUntilGone(it.title)) << it.title;
  }

  ShootFromButton(results, 1123, "^About To", "IDD_HELP_ABOUT_TO", IDOK, "topdown_about_to");

  Click(results, kWindow, IDOK);
  ASSERT_TRUE(WaitUntilGone(kResultsTitle));
  // VIEW RESULTS opens the window again.
  Click(w.menu, "IDD_START", kTdResults);
  const std::string again = WaitForWindow(kResultsTitle);
  ASSERT_FALSE(again.empty());
  Click(again, kWindow, IDOK);
  EXPECT_TRUE(WaitUntilGone(kResultsTitle));
}

}  // namespace
