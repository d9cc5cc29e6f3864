// A new user's first road through the real program, with real pointer and key events only:
// start, accept the first screen, File > New, a simplified 8 m slope at 35 degrees with one
// soil everywhere, the rotational search domain with its defaults and an exclusion zone drawn
// but switched off, RUN with the pointer left still, the results and
// their table exported to a workbook, a soil replaced from the results and its re-run started by
// the pointer coming to rest on a Main Menu button, the drawing exported as a DXF file, the
// report previewed, Save As, close, Open; a sibling program's data file imported and the general geometry it makes
// exported too; exit. A screenshot of each step goes to build/screenshots/walk_*.png, the export
// and import dialogs to create_dxf_file_simple.png, import_from_tesk.png and
// create_dxf_file_general.png, the facing elements looked at on the way to facing_simple.png.
// After the import, Input Data > RETURN leaves the rotational search domain of the general
// geometry open to the Global Stability radio shown.
//
// A second walk works on a general wall with five geogrids from a project file, by the keyboard
// wherever a user may: a water point typed into its cell just after the click and committed by
// Enter; in the tabulated X1, X2 and N of the translational domain a value
// committed by Enter and letters refused; the targeted factors of the
// Top-Down domain typed before Facing Elements is ticked, kept; the Top-Down RUN started as its
// dialog shows, no key pressed. Its screenshots: build/screenshots/walk_general_*.png.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "Archive.h"
#include "ProjectFiles.h"
#include "UserInput.h"
#include "app/AppConstants.h"
#include "exchange/OvkFileBuilder.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "results/TopDownProject.h"

namespace {

using namespace user;

TEST(UserWalk, NewSlopeRunResultsSaveOpenAndExitByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/slope.QRDp", again = scratch + "/again.QRDp";
  const std::string workbook = scratch + "/table.xlsx";
  Program omvik(scratch);

  const std::string first = WaitForWindow("^Omvik\\+$");
  ASSERT_FALSE(first.empty());
  Screenshot("walk_01_first_screen");
  Click(first, "IDD_FIRST_SCREEN", 1116);
  const std::string frame = WaitForWindow("^Omvik$");
  ASSERT_FALSE(frame.empty());
  Screenshot("walk_02_main_frame_and_splash");
  Keys("Escape");  // any key takes the splash window away, and only that

  // File > New from the menu bar, by its mnemonic keys.
  Keys("alt+f");
  Keys("n");
  const std::string menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(menu.empty()) << "File > New did nothing: is the frame alive?";
  EXPECT_EQ(TitleMatching(frame, "^Omvik1 - Omvik$"), "Omvik1 - Omvik");
  Screenshot("walk_03_main_menu");

  Click(menu, "IDD_START", 1015);  // SIMPLIFIED
  Click(menu, "IDD_START", 1003);  // Input Data
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());

  ASSERT_NO_FATAL_FAILURE(EnterSimplifiedSlope(input, "8", "35", "walk_04_geometry"));
  ASSERT_NO_FATAL_FAILURE(EnterOneSoil(input, "19", "30", "5", "walk_05_soils"));

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1125);  // Reinforcement: none
  const std::string reinforcement = WaitForWindow("^Reinforcement");
  ASSERT_FALSE(reinforcement.empty());
  Click(reinforcement, "IDD_MODIFY_REINFORCEMENT", 1014);
  Click(reinforcement, "IDD_MODIFY_REINFORCEMENT", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Reinforcement"));

  // Facing Elements of the simplified slope, looked at and left off: this slope has none.
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1022);
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1094);
  const std::string facing = WaitForWindow("^Facing Elements.*Simple Geometry");
  ASSERT_FALSE(facing.empty());
  ShootWindow(facing, "facing_simple");
  Click(facing, "IDD_FACING_ELEMENTS_SIMPLE", IDCANCEL);
  ASSERT_TRUE(WaitUntilGone("^Facing Elements"));
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1022);
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  ContinueWarnings();
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu")) << "the Input Data Menu refused its input";

  Click(menu, "IDD_START", 1282);  // the search domain, with its defaults
  const std::string domain = WaitForWindow("^Search Domain for");
  ASSERT_FALSE(domain.empty());
  Screenshot("walk_06_search_domain");

  // The rotational exclusion zone from the domain: DEFAULT and a fifth point placed with the
  // mouse on the slope (at about 5.2 m, 5.6 m), kept switched off so that the run is the same.
  Click(domain, "IDD_GLOBAL_SIMPLE_DOMAIN", 1101);
  const std::string zone = WaitForWindow("^Exclusion Zone for Slip Surfaces");
  ASSERT_FALSE(zone.empty());
  Click(zone, "IDD_EXCLUSION_ZONE_GLOBAL", 1104);  // Yes
  Click(zone, "IDD_EXCLUSION_ZONE_GLOBAL", 1004);  // DEFAULT
  Click(zone, "IDD_EXCLUSION_ZONE_GLOBAL", 1203);  // POINT_A
  ClickAt(zone, 480, 230);
  Pause(300);
  Screenshot("walk_06_exclusion_zone");
  Click(zone, "IDD_EXCLUSION_ZONE_GLOBAL", 1103);  // No
  Click(zone, "IDD_EXCLUSION_ZONE_GLOBAL", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Exclusion Zone for Slip Surfaces"));

  Click(domain, "IDD_GLOBAL_SIMPLE_DOMAIN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for"));

  // RUN: the run starts as its dialog shows, the pointer left where it clicked RUN.
  Click(menu, "IDD_START", 1283);
  const std::string results = WaitForWindow("^Results of Bishop Analysis");
  ASSERT_FALSE(results.empty()) << "the run did not start as its dialog showed";
  Pause(700);
  Screenshot("walk_08_results_safety_map");

  // RESULTS > Tabulated Results, from the dialog's own menu bar, then the table's workbook.
  ClickAt(results, 20, 8);
  Keys("b");
  const std::string table = WaitForWindow("^Tabulated Results");
  ASSERT_FALSE(table.empty());
  Screenshot("walk_09_tabulated_results");
  Click(table, "IDD_RESULTS_TABULATED_GLOBAL", 1044);
  ChooseFile("^Save", workbook);
  EXPECT_NEAR(LowestFactorInWorkbook(workbook), 1.35, 0.005) << "minimum factor of safety of this slope";
  Click(table, "IDD_RESULTS_TABULATED_GLOBAL", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Tabulated Results"));

  // A right-click on the foundation soil replaces its parameters (here by the same values): the
  // results close and the re-run waits for the pointer, which comes to rest on a button of the
  // Main Menu, not on its bare background; the results come back.
  MoveTo(results, 640, 800);
  user::Run("xdotool click 3");
  const std::string soil = WaitForWindow("^Replacing Soil Parameters");
  ASSERT_FALSE(soil.empty());
  Click(soil, "IDD_CHANGE_SOIL_MID_RUN", IDOK);
  ContinueWarnings();  // a cohesion above zero
  ASSERT_TRUE(WaitUntilGone("^Results of Bishop"));
  Pause(500);
  MoveTo(menu, CentreOf(Template("IDD_START"), 1003).first, CentreOf(Template("IDD_START"), 1003).second);
  // The run dialog opens under the resting pointer and starts as it shows.
  const std::string rerun = WaitForWindow("^Results of Bishop Analysis");
  ASSERT_FALSE(rerun.empty()) << "the re-run waited although the pointer moved onto the Main Menu";
  Click(rerun, "IDD_RESULTS_GLOBAL", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Results of Bishop"));

  // File > Create ".DXF" file: the drawing with the critical circle, and its preview.
  const std::string drawing = scratch + "/slope.DXF";
  FileMenuItem(frame, 0);
  const std::string dxf = WaitForWindow("^Create \\.DXF File$");
  ASSERT_FALSE(dxf.empty());
  Pause(500);
  Screenshot("create_dxf_file_simple");
  Click(dxf, "IDD_CREATE_DXF_FILE", 1283);  // Soil Layers off: the preview repaints without them
  Pause(300);
  Screenshot("walk_dxf_without_soils");
  Click(dxf, "IDD_CREATE_DXF_FILE", 1283);
  Click(dxf, "IDD_CREATE_DXF_FILE", IDOK);
  ChooseFile("^Save", drawing);
  ASSERT_TRUE(WaitUntilGone("^Create \\.DXF File$"));
  EXPECT_EQ(ReadAll(drawing).substr(0, 12), "0\r\nSECTION\r\n");
  EXPECT_NE(ReadAll(drawing).find("POLY_GL\r\n40\r\n10\r\n"), std::string::npos) << "no critical circle drawn";

  // File > Print Preview: the print selection first; its OK opens the preview, which hides the
  // Main Menu until Escape closes it.
  FileMenu(frame, "v");
  const std::string selection = WaitForWindow("^Print Selection$");
  ASSERT_FALSE(selection.empty());
  Screenshot("walk_print_selection");
  Click(selection, "IDD_PRINT_SELECT_SIMPLE", IDOK);
  const std::string preview = WaitForWindow("^Print Preview$");
  ASSERT_FALSE(preview.empty());
  Pause(700);
  Screenshot("walk_print_preview");
  EXPECT_TRUE(FindWindow("^Main Menu$").empty()) << "the Main Menu stays visible over the preview";
  Keys("Escape");
  ASSERT_TRUE(WaitUntilGone("^Print Preview$"));
  ASSERT_FALSE(WaitForWindow("^Main Menu$").empty());

  // File > Save As, Close, Open.
  Pause(500);  // the frame takes the focus back from the closed dialog
  FileMenu(frame, "a");
  ChooseFile("^Save As$", project);
  EXPECT_EQ(TitleMatching(frame, "^slope\\.QRDp - Omvik$"), "slope.QRDp - Omvik");
  FileMenu(frame, "c");
  ASSERT_TRUE(WaitUntilGone("^Main Menu$"));
  EXPECT_EQ(TitleMatching(frame, "^Omvik$"), "Omvik");
  FileMenu(frame, "o");
  ChooseFile("^Open$", project);
  ASSERT_FALSE(WaitForWindow("^Main Menu$").empty());
  EXPECT_EQ(TitleMatching(frame, "^slope\\.QRDp - Omvik$"), "slope.QRDp - Omvik");
  Screenshot("walk_10_reopened");
  // The reopened project is the one saved: saved again, it is the same file byte for byte.
  FileMenu(frame, "a");
  ChooseFile("^Save As$", again);

  // File > Import a OVK: a wall of three soils lands with its toe at (10, 5); the Main Menu shows
  // the general geometry and its analyses wait for new search domains.
  const std::string wall = scratch + "/wall.OVK";
  {
    std::ofstream out(wall, std::ios::binary);
    out << ovk_build::Build(ovk_build::Example());
  }
  FileMenuItem(frame, 1);
  const std::string import = WaitForWindow("^Import data file created by Tesk");
  ASSERT_FALSE(import.empty());
  TypeInto(import, "IDD_IMPORT_FROM_TESK", 1274, "10");
  TypeInto(import, "IDD_IMPORT_FROM_TESK", 1275, "5");
  Screenshot("import_from_tesk");
  Click(import, "IDD_IMPORT_FROM_TESK", IDOK);
  ChooseFile("^Open", wall);
  ASSERT_TRUE(WaitUntilGone("^Import data file created by Tesk"));
  Pause(300);
  Screenshot("walk_11_imported_main_menu");

  // Input Data > RETURN on the imported wall: "Global Stability" shows selected, and its search
  // domain opens although the panels were last prepared for the simplified slope.
  const std::string reopenedMenu = WaitForWindow("^Main Menu$");  // the menu of the project opened again
  ASSERT_FALSE(reopenedMenu.empty());
  Click(reopenedMenu, "IDD_START", 1003);
  const std::string importedInput = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(importedInput.empty());
  Click(importedInput, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  ContinueWarnings();
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu")) << "the Input Data Menu refused the imported wall";
  Screenshot("walk_12_imported_returned");
  Click(reopenedMenu, "IDD_START", 1282);
  const std::string generalDomain = WaitForWindow("^Search Domain for");
  ASSERT_FALSE(generalDomain.empty()) << "the rotational search domain stayed disabled under Global Stability";
  Click(generalDomain, "IDD_GLOBAL_COMPLEX_DOMAIN", IDCANCEL);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for"));

  FileMenu(frame, "a");
  ChooseFile("^Save As$", scratch + "/imported.QRDp");


  FileMenuItem(frame, 0);
  const std::string general = WaitForWindow("^Create \\.DXF File$");
  ASSERT_FALSE(general.empty());
  Pause(500);
  Screenshot("create_dxf_file_general");
  Click(general, "IDD_CREATE_DXF_FILE", IDCANCEL);
  ASSERT_TRUE(WaitUntilGone("^Create \\.DXF File$"));

  FileMenuItem(frame, 0);  // after Create ".DXF" file, "x" selects Exit
  EXPECT_TRUE(omvik.Exited(user::kStateMs)) << "the program did not end at Exit";

  // The saved file holds what was typed.
  const std::string bytes = ReadAll(project);
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(ReadAll(again) == bytes) << "the reopened project differs from the saved one";
  CFile file;
  ASSERT_TRUE(file.Open(CString(project), CFile::modeRead));
  CArchive ar(&file, CArchive::load);
  ReadProjectFile(ar, theApp).TakeOver();
  EXPECT_DOUBLE_EQ(theApp.m_slopeHeight, 8.0);
  EXPECT_DOUBLE_EQ(theApp.m_slopeAngle, 35.0);
  for (double v : {theApp.m_reinforcedSoilUnitWeight, theApp.m_retainedSoilUnitWeight, theApp.m_foundationSoilUnitWeight})
    EXPECT_DOUBLE_EQ(v, 19.0);
  for (double v : {theApp.m_reinforcedSoilFrictionAngle, theApp.m_retainedSoilFrictionAngle,
                   theApp.m_foundationSoilFrictionAngle})
    EXPECT_DOUBLE_EQ(v, 30.0);
  for (double v : {theApp.m_reinforcedSoilCohesion, theApp.m_retainedSoilCohesion, theApp.m_foundationSoilCohesion})
    EXPECT_DOUBLE_EQ(v, 5.0);
  // The zone: the square of DEFAULT and the point placed by the mouse, on the display step 0.1 m.
  EXPECT_EQ(theApp.m_exclusionZoneGlobalUsed, EXCLUSION_ZONE_NO);
  ASSERT_EQ(theApp.m_exclusionZoneGlobalPointCount, 5);
  EXPECT_DOUBLE_EQ(theApp.m_exclusionZoneGlobalX[2], 4.0);
  EXPECT_DOUBLE_EQ(theApp.m_exclusionZoneGlobalY[3], 4.0);
  const double zx = theApp.m_exclusionZoneGlobalX[4], zy = theApp.m_exclusionZoneGlobalY[4];
  EXPECT_NEAR(zx, 5.2, 0.5);
  EXPECT_NEAR(zy, 5.6, 0.5);
  EXPECT_NEAR(zx * 10.0, std::round(zx * 10.0), 1e-9);
  EXPECT_NEAR(zy * 10.0, std::round(zy * 10.0), 1e-9);

  // The project saved after the import is the wall with its toe at (10, 5).
  CFile imported;
  ASSERT_TRUE(imported.Open(CString(scratch + "/imported.QRDp"), CFile::modeRead));
  CArchive in(&imported, CArchive::load);
  ReadProjectFile(in, theApp).TakeOver();
  EXPECT_EQ(theApp.m_geometryMode, GEOMETRY_GENERAL);
  EXPECT_EQ(theApp.m_numSoilLayers, 3);
  EXPECT_DOUBLE_EQ(theApp.m_layerBoundaryX[0][2], 10.0);
  EXPECT_DOUBLE_EQ(theApp.m_layerBoundaryY[0][2], 5.0);
  EXPECT_EQ(theApp.m_soilName[0], CString("Reinforced fill"));
}

// The general wall of the second walk: five geogrids, facing blocks, its Top-Down domain filled in.
void WriteGeneralWall(const std::string& path) {
  topdown_project::MakeProject(theApp, 5);
  theApp.m_infoBoxDisplay[INFO_BOX_ESSENTIALS] = "NOSHOW";
  SaveProject(path);
}

// The centre of cell (col, row) of the phreatic table, in client pixels of its dialog: the grid
// of the template with its two-line header, row numbers and columns as the wx backend lays them
// out under the dialog font.
std::pair<int, int> PhreaticCell(int col, int row) {
  constexpr int kHeaderPx = 56, kRowNumbersPx = 38, kColumnPx = 56, kRowPx = 19;
  const ControlTemplate* grid = Template("IDD_MODIFY_WATER_QUICK").Find(1003);
  const int x0 = DluToPixelX(grid->x), y0 = DluToPixelY(grid->y);
  return {x0 + kRowNumbersPx + (col - 1) * kColumnPx + kColumnPx / 2, y0 + kHeaderPx + (row - 1) * kRowPx + kRowPx / 2};
}

TEST(UserWalk, GeneralWallTypedValuesStayCellsCommitByEnterAndARunStartsAsItsDialogShows) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/wall.QRDp";
  WriteGeneralWall(project);
  const double layer1X1 = theApp.m_reinfFrontX[0] + 0.2;  // DEFAULT of the translational domain, from the toe
  Program omvik(scratch, {project});
  ProjectWindows w;
  Click(WaitForWindow("^Omvik\\+$"), "IDD_FIRST_SCREEN", 1116);
  w.frame = WaitForWindow("^wall.QRDp - Omvik$");
  ASSERT_FALSE(w.frame.empty()) << "the project named on the command line did not open";
  Keys("Escape");  // the splash window
  w.menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(w.menu.empty());

  Click(w.menu, "IDD_START", 1003);
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  // The phreatic surface: a click on Yw of point 1, a value typed at once and Enter, which
  // commits the cell as in any spreadsheet; the dialog stays.
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1085);
  const std::string choice = WaitForWindow("^Water Pressure - General Geometry$");
  ASSERT_FALSE(choice.empty());
  Click(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", 1136);
  const std::string phreatic = WaitForWindow("^Water Pressure -- General Geometry$");
  ASSERT_FALSE(phreatic.empty());
  const auto [cellX, cellY] = PhreaticCell(2, 1);
  ClickAt(phreatic, cellX, cellY);
  Type("-2.5");
  Screenshot("walk_general_phreatic_typed");
  Keys("Return");
  Pause(300);
  Screenshot("walk_general_phreatic_enter");
  EXPECT_FALSE(FindWindow("^Water Pressure -- General Geometry$").empty()) << "Enter in a cell closed the dialog";
  Click(phreatic, "IDD_MODIFY_WATER_QUICK", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Water Pressure -- General Geometry$")) << "OK refused the phreatic surface";
  Click(choice, "IDD_MODIFY_WATER_COMPLEX_INTERM", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Water Pressure - General Geometry$"));

  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  // Interblock and connection strength of the facing blocks together: Continue.
  const std::string beware = WaitForWindow("^B E W A R E$");
  ASSERT_FALSE(beware.empty());
  Click(beware, "IDD_POLICE_WARNING2", IDOK);
  ContinueWarnings();
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu")) << "the Input Data Menu refused the wall";

  // The translational domain under Global Stability: DEFAULT, then the tabulated input (N of the
  // foundation, Tab into the grid at X1 of layer 1): X2 of layer 1 typed over and committed by Enter, as in any
  // spreadsheet, the dialog staying open; then "abc" typed into X1 of layer 1 and Enter: the
  // number cell refuses it, and X1 keeps its DEFAULT.
  Click(w.menu, "IDD_START", 1285);
  const std::string sliding = WaitForWindow("^Search Domain for  TRANSLATIONAL");
  ASSERT_FALSE(sliding.empty());
  Click(sliding, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", 1004);
  Click(sliding, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", 1079);
  const std::string table = WaitForWindow("X1,  X2  and  N$");
  ASSERT_FALSE(table.empty());
  Click(table, "IDD_KERROW_INPUT", 1291);
  Keys("Tab");  // into the grid at X1 of layer 1, its first cell that takes input
  Keys("Right");
  Type("18.5");
  Keys("Return");
  Pause(300);
  Screenshot("walk_general_tabulated_enter");
  EXPECT_FALSE(FindWindow("X1,  X2  and  N$").empty()) << "Enter in a cell closed the dialog";
  Keys("Up Left");
  Type("abc");
  Screenshot("walk_general_tabulated_letters_typed");
  Keys("Return");
  Pause(300);
  Screenshot("walk_general_tabulated_letters");
  Click(table, "IDD_KERROW_INPUT", IDOK);
  ASSERT_TRUE(WaitUntilGone("X1,  X2  and  N$"));
  Click(sliding, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for  TRANSLATIONAL")) << "OK refused the domain";

  // The Top-Down domain of the Baseline Solution: Fs-phi and Fs-cohesion typed, then Facing
  // Elements ticked off and on again; the typed values stay in their fields and reach the project.
  Click(w.menu, "IDD_START", 1096);
  Click(w.menu, "IDD_START", 1288);
  const std::string topDown = WaitForWindow("^Search Domain for  ROTATIONAL");
  ASSERT_FALSE(topDown.empty());
  TypeInto(topDown, "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", 1050, "1.3");
  TypeInto(topDown, "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", 1051, "1.4");
  Click(topDown, "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", 1022);
  Click(topDown, "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", 1022);
  ShootWindow(topDown, "walk_general_topdown_facing_ticked");
  Click(topDown, "IDD_GLOBAL_COMPLEX_DOM_UP_DOWN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for  ROTATIONAL"));

  // RUN: the pointer stays where it clicked RUN, clear of the run dialog, no key is pressed, and
  // the run starts as its dialog shows.
  Click(w.menu, "IDD_START", 1289);
  const std::string results = WaitForWindow("^Top .* Down Results$");
  ASSERT_FALSE(results.empty()) << "the run waited for the pointer or a key";
  Screenshot("walk_general_run_results");
  Click(results, "IDD_LARGE_FIGURE", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Top .* Down Results$"));

  Pause(500);
  ASSERT_TRUE(SaveByFileMenu(w.frame, project));  // File > Save, over the project opened
  const COmvikApp& a = ReadProject(project);
  EXPECT_DOUBLE_EQ(a.m_phreaticY[0], -2.5) << "the water-points cell committed by Enter";
  EXPECT_NEAR(a.m_dsTrialX2General[0], 18.5 - a.m_gridX[a.m_toeGridIndex], 1e-9) << "the cell committed by Enter";
  EXPECT_NEAR(a.m_dsTrialX1General[0], layer1X1, 0.06) << "letters taken as a number";
  EXPECT_DOUBLE_EQ(a.m_tdFsPhi, 1.3);
  EXPECT_DOUBLE_EQ(a.m_tdFsCohesion, 1.4);
  EXPECT_EQ(a.m_facingOn, 1);
}

}  // namespace
