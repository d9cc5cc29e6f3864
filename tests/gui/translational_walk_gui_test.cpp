// A user's road through the translational analyses of the real program, with real pointer and
// key events only. First the two-part wedges: File > New, a reinforced simplified slope through
// its dialogs, the direct-sliding domain with its defaults, RUN with the pointer left still (the
// run starts as its dialog shows), the results and their read-out, the tabulated results exported to a workbook,
// a re-run of one layer from the results through the Main Menu, VIEW RESULTS and Save As. Then
// the three-part wedge domains of a general and of a tiered slope opened with File > Open.
// Screenshots go to build/screenshots/tw_*.png.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ProjectFiles.h"
#include "UserInput.h"
#include "analysis/run/TranslationalRun.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "app/ReinforcementLayout.h"
#include "input/TieredGeometry.h"

namespace {

using namespace user;

// One row of the reinforcement layers' table, as its workbook holds it.
struct LayerRow {
  double elevation = 0, xb = 0, fs = 0;
};

// The rows of the layers' table in a workbook the results exported, read back by Debian's python
// with openpyxl: every row that starts with its layer number.
std::vector<LayerRow> LayerRowsInWorkbook(const std::string& path) {
  const std::string script =
      "import openpyxl,sys\n"
      "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
      "for r in ws.iter_rows(values_only=True):\n"
      "  if isinstance(r[0],int): print(float(r[1]),float(r[3]),float(r[6]))\n";
  std::istringstream in(Run("/usr/bin/python3 -c " + Quoted(script) + " " + Quoted(path)));
  std::vector<LayerRow> rows;
  for (LayerRow r; in >> r.elevation >> r.xb >> r.fs;) rows.push_back(r);
  return rows;
}

// RESULTS > Tabulated Results from the results' own menu bar; the layers' table is exported to
// `workbook` and the table closed again.
void ExportLayerTable(const std::string& results, const std::string& workbook, const char* shot) {
  ClickAt(results, 20, 8);
  Keys("t");
  const std::string table = WaitForWindow("^Tabulated Results");
  ASSERT_FALSE(table.empty());
  Pause(500);
  Screenshot(shot);
  Click(table, "IDD_RESULTS_TABULATED_DS_2PART", 2385);
  ChooseFile("^Save", workbook);
  Click(table, "IDD_RESULTS_TABULATED_DS_2PART", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Tabulated Results"));
}

// Four geosynthetic layers of one type from 1 m above the toe, their fronts on the face of the
// slope.
void Reinforce(COmvikApp& a, double spacing, double length) {
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = a.m_numReinfAboveToe = 4;
  for (int i = 0; i < 4; ++i) {
    a.m_reinfElevation[i] = 1.0 + spacing * i;
    a.m_reinfLength[i] = length;
    FindLayerFrontX(a, a.m_reinfElevation[i], &a.m_reinfFrontX[i]);
    a.m_reinfRearX[i] = a.m_reinfFrontX[i] + length;
    a.m_reinfTypeNumber[i] = 1;
    a.m_reinfTypeIndex[i] = 0;
  }
}

TEST(TranslationalWalk, TwoPartWedgesFromNewProjectToReRunByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  const std::string project = scratch + "/wedges.QRDp";
  const std::string firstTable = scratch + "/layers.xlsx", rerunTable = scratch + "/layers_rerun.xlsx";
  Program omvik(scratch);
  const auto [frame, menu] = StartNewProject();
  ASSERT_FALSE(menu.empty());

  Click(menu, "IDD_START", 1015);  // SIMPLIFIED
  Click(menu, "IDD_START", 1130);  // GEOSYNTHETIC
  Click(menu, "IDD_START", 1003);  // Input Data
  const std::string input = WaitForWindow("^Input Data Menu");
  ASSERT_FALSE(input.empty());
  ASSERT_NO_FATAL_FAILURE(EnterSimplifiedSlope(input, "6", "70"));
  ASSERT_NO_FATAL_FAILURE(EnterOneSoil(input, "19", "30", "0"));

  // Reinforcement: one geosynthetic type, four layers 5 m long.
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", 1125);
  const std::string choice = WaitForWindow("^Reinforcement");
  ASSERT_FALSE(choice.empty());
  Click(choice, "IDD_MODIFY_REINFORCEMENT", 1011);  // Single Type
  const std::string single = WaitForWindow("^Geosynthetic Reinforcement -- Single Type");
  ASSERT_FALSE(single.empty());
  TypeInto(single, "IDD_MODIFY_REINF_GEO_SINGLE", 1165, "4");
  TypeInto(single, "IDD_MODIFY_REINF_GEO_SINGLE", 1158, "5");
  Screenshot("tw_01_reinforcement");
  Click(single, "IDD_MODIFY_REINF_GEO_SINGLE", IDOK);
  // The interaction parameters were not looked at: a notice says so.
  const std::string notice = WaitForWindow("^IMPORTANT$");
  ASSERT_FALSE(notice.empty());
  Click(notice, "IDD_SHOW_NOSHOW_PARAM", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Geosynthetic Reinforcement"));
  ASSERT_TRUE(WaitUntilGone("^Reinforcement"));
  Click(input, "IDD_MODIFY_INPUT_ANALYSIS", IDOK);  // RETURN
  ContinueWarnings();
  ASSERT_TRUE(WaitUntilGone("^Input Data Menu")) << "the Input Data Menu refused its input";

  Click(menu, "IDD_START", 1285);  // the direct-sliding domain
  const std::string domain = WaitForWindow("^Search Domain for  TRANSLATIONAL ANALYSIS -- Simplified");
  ASSERT_FALSE(domain.empty());
  // A new geometry: once the domain is painted a notice asks for DEFAULT.
  const std::string askDefault = WaitForWindow("^IMPORTANT$");
  ASSERT_FALSE(askDefault.empty());
  Click(askDefault, "IDD_SHOW_NOSHOW_DS_DEFAULT", IDOK);
  ASSERT_TRUE(WaitUntilGone("^IMPORTANT$"));
  Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 1004);  // DEFAULT
  Pause(300);
  Screenshot("tw_02_domain");
  Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Search Domain for"));

  Click(menu, "IDD_START", 1286);  // RUN, the pointer left on it
  std::string results = WaitForWindow("^Results of Translational Analysis");
  ASSERT_FALSE(results.empty()) << "the run did not start as its dialog showed";
  Pause(700);

  // The results fill the screen; the read-out follows the pointer over the slope.
  const auto [width, height] = WindowSize(results);
  const int screenWidth = std::atoi(user::Run("xdotool getdisplaygeometry").c_str());
  EXPECT_GE(width, screenWidth - 8) << "the results are not maximised";
  MoveTo(results, width / 2, height / 2);
  MoveTo(results, width / 2 + 10, height / 2 + 10);
  Pause(300);
  Screenshot("tw_04_results_readout");

  // RESULTS > Tabulated Results from the dialog's own menu bar; the layers' table to a workbook.
  ExportLayerTable(results, firstTable, "tw_05_tabulated");

  // Layer 2 by "+" twice, and its re-run over a shorter range: X2 = 3 m.
  Click(results, "IDD_RESULTS_DS_2PART", 1003);
  Click(results, "IDD_RESULTS_DS_2PART", 1003);
  Pause(300);
  Screenshot("tw_06_layer_2");
  Click(results, "IDD_RESULTS_DS_2PART", 1301);
  const std::string rerun = WaitForWindow("^ReRun input for Reinforcement Layer #2$");
  ASSERT_FALSE(rerun.empty());
  TypeInto(rerun, "IDD_RERUN_DIRECTSLIDE_SIMPLE", 1287, "3");
  Click(rerun, "IDD_RERUN_DIRECTSLIDE_SIMPLE", 1291);  // leaving X2 redraws the range
  Pause(300);
  Screenshot("tw_07_rerun_dialog");
  Click(rerun, "IDD_RERUN_DIRECTSLIDE_SIMPLE", IDOK);
  ASSERT_TRUE(WaitUntilGone("^ReRun input"));
  ASSERT_TRUE(WaitUntilGone("^Results of Translational Analysis"));

  // The next movement over the Main Menu (below its panels) runs the layer again and reopens
  // the results.
  const int mx = DluToPixelX(300), my = DluToPixelY(284);
  MoveTo(menu, mx, my);
  MoveTo(menu, mx + 5, my);
  results = WaitForWindow("^Results of Translational Analysis");
  ASSERT_FALSE(results.empty()) << "the re-run did not start from the Main Menu";
  Pause(700);
  ExportLayerTable(results, rerunTable, "tw_09_tabulated_after_rerun");
  Click(results, "IDD_RESULTS_DS_2PART", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Results of Translational Analysis"));

  // VIEW RESULTS opens them again, with the re-run's layer 2.
  Click(menu, "IDD_START", 1287);
  results = WaitForWindow("^Results of Translational Analysis");
  ASSERT_FALSE(results.empty()) << "VIEW RESULTS opened nothing";
  Click(results, "IDD_RESULTS_DS_2PART", 1003);
  Click(results, "IDD_RESULTS_DS_2PART", 1003);
  Pause(500);
  Screenshot("tw_10_view_results_layer_2");
  Click(results, "IDD_RESULTS_DS_2PART", IDOK);
  ASSERT_TRUE(WaitUntilGone("^Results of Translational Analysis"));

  Pause(500);
  FileMenu(frame, "a");
  ChooseFile("^Save As$", project);
  EXPECT_FALSE(WaitForWindow("^wedges\\.QRDp - Omvik$").empty());

  // The project holds what was typed.
  ReadProject(project);
  EXPECT_DOUBLE_EQ(theApp.m_slopeHeight, 6.0);
  EXPECT_DOUBLE_EQ(theApp.m_slopeAngle, 70.0);
  EXPECT_EQ(theApp.m_reinforcementChoice, REINF_SINGLE_TYPE);
  ASSERT_EQ(theApp.m_numReinfLayers, 4);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(theApp.m_reinfLength[i], 5.0) << i;
  EXPECT_DOUBLE_EQ(theApp.m_dsTrialX2[1], 3.0);

  // The tables: the re-run changed layer 2 alone, within its new range, and both show what a run
  // of the saved project gives.
  const std::vector<LayerRow> first = LayerRowsInWorkbook(firstTable), second = LayerRowsInWorkbook(rerunTable);
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(second.size(), 4u);
  for (int i : {0, 2, 3}) {
    EXPECT_EQ(second[i].fs, first[i].fs) << "layer " << i + 1;
    EXPECT_EQ(second[i].xb, first[i].xb) << "layer " << i + 1;
  }
  EXPECT_GE(second[1].xb, theApp.m_dsTrialX1[1] - 0.005);
  EXPECT_LE(second[1].xb, 3.005);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;
  BuildProfileSimplified(theApp);
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(second[i].elevation, theApp.m_reinfElevation[i], 0.005) << "layer " << i + 1;
    EXPECT_NEAR(second[i].fs, theApp.m_dsLayerFs[i], 0.0005) << "layer " << i + 1;
    EXPECT_NEAR(second[i].xb, theApp.m_dsLayerXb[i], 0.005) << "layer " << i + 1;
  }
}

// The general slope of three soils with four geosynthetic layers 12 m long, saved where the user
// opens it.
void WriteGeneralProject(const std::string& path) {
  COmvikApp& a = theApp;
  ThreeSoilGeneralSlope(a);
  Reinforce(a, 3.5, 12.0);
  SaveProject(path);
}

// Two tiers of 5 m at 63 degrees with a 4 m bench, the toe at (20, 10), the same layers.
void WriteTieredProject(const std::string& path) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_TIERED;
  TieredGeometryInput tiers;
  tiers.tierCount = 2;
  for (int t = 0; t < 2; ++t) {
    tiers.height[t] = 5.0;
    tiers.faceAngle[t] = 63.0;
    tiers.topOffset[t] = t == 0 ? 4.0 : 20.0;
    tiers.backBottom[t] = 8.0;
    tiers.backTop[t] = 8.0;
  }
  tiers.toeLength = 10.0;
  tiers.toeX = 20.0;
  tiers.toeY = 10.0;
  ASSERT_TRUE(ConvertTieredGeometry(a, tiers));
  Reinforce(a, 2.5, 8.0);
  SaveProject(path);
}

TEST(TranslationalWalk, ThreePartDomainsOfGeneralAndTieredSlopesByPointerAndKeys) {
  const std::string scratch = ScratchFolder();
  const std::string general = scratch + "/general.QRDp", tiered = scratch + "/tiered.QRDp";
  const std::string generalSaved = scratch + "/general_saved.QRDp", tieredSaved = scratch + "/tiered_saved.QRDp";
  WriteGeneralProject(general);
  WriteTieredProject(tiered);
  Program omvik(scratch);
  auto [frame, menu] = StartWithProject(general);
  ASSERT_FALSE(menu.empty());

  // Each domain: DEFAULT with every wedge shown, OK; reopened, a count typed, Cancel.
  const char* const title = "^Search Domain for  3-PART WEDGE FAILURE -- General Geometry$";
  for (auto [button, tpl, shot] : {std::tuple{1255, "IDD_3PART_COMPLEX_MESH", "tw_11_general_mesh"},
                                   {1098, "IDD_3PART_COMPLEX_LINES", "tw_12_general_lines"}}) {
    Click(menu, "IDD_START", button);
    std::string domain = WaitForWindow(title);
    ASSERT_FALSE(domain.empty()) << tpl;
    ShowEveryWedge(domain, tpl, shot);
    Click(domain, tpl, IDOK);
    ASSERT_TRUE(WaitUntilGone(title)) << tpl << ": OK refused the default domain";

    Click(menu, "IDD_START", button);
    domain = WaitForWindow(title);
    ASSERT_FALSE(domain.empty()) << tpl;
    TypeInto(domain, tpl, 1260, "2");  // nL
    Pause(300);
    Screenshot(std::string(shot) + "_reopened");
    Click(domain, tpl, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(title)) << tpl;
  }
  Screenshot("tw_13_general_main_menu");
  FileMenu(frame, "a");
  ChooseFile("^Save As$", generalSaved);

  // The tiered slope, after File > Close (Open waits for it): the mesh with its defaults.
  FileMenu(frame, "c");
  ASSERT_TRUE(WaitUntilGone("^Main Menu$"));
  FileMenu(frame, "o");
  ChooseFile("^Open$", tiered);
  menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(menu.empty());
  Click(menu, "IDD_START", 1255);
  const std::string mesh = WaitForWindow(title);
  ASSERT_FALSE(mesh.empty());
  ShowEveryWedge(mesh, "IDD_3PART_COMPLEX_MESH", "tw_14_tiered_mesh");
  Click(mesh, "IDD_3PART_COMPLEX_MESH", IDOK);
  ASSERT_TRUE(WaitUntilGone(title)) << "OK refused the default domain of the tiered slope";
  FileMenu(frame, "a");
  ChooseFile("^Save As$", tieredSaved);

  // DEFAULT puts the corners 5 and 10 m either side of the toe, 2 and 4 m below it; the files
  // keep them from the toe. The cancelled count left nothing behind.
  for (const std::string& path : {generalSaved, tieredSaved}) {
    ReadProject(path);
    const COmvikApp& a = theApp;
    EXPECT_DOUBLE_EQ(a.m_wedge3MeshLeftXs, -5.0) << path;
    EXPECT_DOUBLE_EQ(a.m_wedge3MeshLeftYs, -2.0) << path;
    EXPECT_DOUBLE_EQ(a.m_wedge3MeshLeftXe, 0.0) << path;
    EXPECT_DOUBLE_EQ(a.m_wedge3MeshLeftYe, -4.0) << path;
    EXPECT_DOUBLE_EQ(a.m_wedge3MeshRightXs, 5.0) << path;
    EXPECT_DOUBLE_EQ(a.m_wedge3MeshRightXe, 10.0) << path;
    EXPECT_EQ(a.m_wedge3MeshLeftNx, 5) << path;
    EXPECT_EQ(a.m_wedge3MeshLeftNy, 4) << path;
  }
  ReadProject(generalSaved);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3LineLeftXs, -5.0);
  EXPECT_DOUBLE_EQ(theApp.m_wedge3LineRightYe, -4.0);
  EXPECT_EQ(theApp.m_wedge3LineLeftN, 5);
}

}  // namespace
