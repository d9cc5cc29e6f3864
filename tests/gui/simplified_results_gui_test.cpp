// Results and a database of a simplified project under the wx backend, by real clicks and keys:
// the three-part mesh of a new project before and after DEFAULT, the three-part tables with their buttons beside the sketch, the two-part table of a search
// whose exclusion zone holds every wedge of some layers, and a metallic database created by a
// bare name in the Save As chooser. Screenshots go to build/screenshots/simplified_*.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "../analysis/TranslationalTestSlope.h"
#include "ByHand.h"
#include "Grid.h"
#include "GuiTestSupport.h"
#include "ResultProjects.h"
#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "app/SlopeProfiles.h"
#include "input/DataBaseMetallics.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsDS_3Part.h"
#include "search/3PartSimpleDomain_Mesh.h"

namespace {

using namespace user;

// The rectangle of control `id` of the modal dialog shown last, on the screen.
CRect TopControlRect(int id) {
  return OnMain([id] {
    CDialog* top = platform::TopModalDialog();
    return top ? platform::ScreenRectOf(top->GetDlgItem(id)) : CRect();
  });
}

bool Overlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The three-part mesh of a new simplified project after a new geometry: the new project's domain
// (a 1 x 1 point at the toe and one 5 m behind it) and, unlike the two-part dialogs, no note
// about the DEFAULT button; DEFAULT proposes the points 5 m either side of the toe.
TEST(SimplifiedResultsUnderWx, NewThreePartMeshShowsTheNewProjectDomainUntilDefault) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  rottest::ConfigureHomogeneousSlope(a);
  BuildProfileSimplified(a);
  a.m_geometryChangedForSliding = 1;
  a.m_infoBoxDisplay[INFO_BOX_SLIDING_DEFAULT_DOMAIN] = "SHOW";
  C3PartSimpleDomain_Mesh dlg;
  const int fields[6] = {1258, 1261, 1259, 1262, 1264, 1265};  // XLs, YLs, XLe, YLe, XRs, XRe
  std::string fresh[6], proposed[6], top;
  DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    Pause(600);
    top = TopDialogClass();
    for (int k = 0; k < 6; ++k) fresh[k] = TextOf(dlg, fields[k]);
    ShootTopDialog("simplified_3p_mesh_new");
    ClickControl(dlg, 1004);  // DEFAULT
    Pause(400);
    for (int k = 0; k < 6; ++k) proposed[k] = TextOf(dlg, fields[k]);
    ShootTopDialog("simplified_3p_mesh_default");
    ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(top, "C3PartSimpleDomain_Mesh") << "a note opened over the three-part dialog";
  const char* stored[6] = {"0", "0", "1", "1", "5", "6"};
  const char* offered[6] = {"-5", "-2", "0", "-4", "5", "10"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(fresh[k], stored[k]) << fields[k];
    EXPECT_EQ(proposed[k], offered[k]) << fields[k];
  }
}

TEST(SimplifiedResultsUnderWx, ThreePartTablesKeepTheirButtonsOffTheSketch) {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_unitSystem = UNITS_SI;
  transtest::ConfigureReinforcedSlope(a, 4, 2);
  for (int i = 0; i < 4; ++i) a.m_reinfTypeNumber[i] = 1;
  transtest::ThreePartLines(a, 3, 3);
  a.m_wedge3DomainKind = WEDGE3_DOMAIN_MESH;
  a.m_wedge3MeshLeftXs = -4.0, a.m_wedge3MeshLeftYs = -0.5, a.m_wedge3MeshLeftXe = -1.0, a.m_wedge3MeshLeftYe = -2.0;
  a.m_wedge3MeshRightXs = 4.0, a.m_wedge3MeshRightYs = -0.5, a.m_wedge3MeshRightXe = 9.0, a.m_wedge3MeshRightYe = -2.0;
  a.m_wedge3MeshLeftNx = a.m_wedge3MeshLeftNy = a.m_wedge3MeshRightNx = a.m_wedge3MeshRightNy = 2;
  ASSERT_EQ(RunTranslationalAnalysis(a, -1, {}), 1);
  CResultsDS_3Part dlg;
  std::string opened;
  CRect sketch, question, ret, dialog;
  DoModalByHand(dlg, [&] {
    if (WaitForWindow("^Results.*3-Part Wedge Analysis").empty()) return;
    Pause(500);
    Keys("alt+r");
    Keys("t");  // Tabulated Results
    opened = WaitForDialogOver(&dlg);
    if (opened.empty()) return;
    sketch = TopControlRect(1100);
    question = TopControlRect(1238);
    ret = TopControlRect(IDOK);
    dialog = OnMain([] { return platform::ScreenRectOf(platform::TopModalDialog()); });
    EXPECT_TRUE(ShootTopDialog("simplified_ds3_tabulated"));
    ClickInTopDialog(IDOK);
    WaitUntilOnTop(&dlg);
    ClickControl(dlg, IDOK);
  });
  ASSERT_EQ(opened, "CResultsTabulatedDS_3Part");
  ASSERT_FALSE(sketch.IsRectEmpty());
  EXPECT_FALSE(Overlap(sketch, question)) << "QUESTION lies on the sketch";
  EXPECT_FALSE(Overlap(sketch, ret)) << "RETURN lies on the sketch";
  // The sketch's frame ends above the dialog's lower edge.
  EXPECT_LT(sketch.bottom, dialog.bottom);
}

// Layers 2 to 4 of the two-part slope lie 2.75, 5 and 7.25 m above the toe; the box from (4, 4.8)
// to (30, 11) holds every wedge of layers 3 and 4 whole, and every wedge of layer 2 rises
// through its lower side. No trial of these layers is admissible; layer 1 keeps the wedges that
// meet the face below 4.8 m.
TEST(SimplifiedResultsUnderWx, TwoPartTableSaysWhereNoWedgeWasAdmissible) {
  result_projects::TwoPart();
  COmvikApp& a = theApp;
  transtest::TwoPartZone(a, {4.0, 30.0, 30.0, 4.0}, {4.8, 4.8, 11.0, 11.0});
  ASSERT_EQ(RunTranslationalAnalysis(a, -1, {}), 1);
  a.m_translationalMode = TRANS_MODE_TWO_PART;
  CResultsDS_2Part dlg;
  std::string opened;
  CString pictures[4], fs[4];
  DoModalByHand(dlg, [&] {
    if (WaitForWindow("^Results of Translational Analysis").empty()) return;
    Pause(500);
    Keys("alt+r");
    Keys("t");  // Tabulated Results
    opened = WaitForDialogOver(&dlg);
    if (opened.empty()) return;
    OnMain([&] {
      CFpspread1* layers = GridOf(*platform::TopModalDialog(), 2377);
      for (int r = 1; layers && r <= 4; ++r) {
        pictures[r - 1] = layers->Look(7, r).pictureName;
        fs[r - 1] = layers->CellText(6, r);
      }
    });
    EXPECT_TRUE(ShootTopDialog("simplified_ds2_tabulated_zone"));
    ClickInTopDialog(IDOK);
    WaitUntilOnTop(&dlg);
    ClickControl(dlg, IDOK);
  });
  ASSERT_EQ(opened, "CResultsTabulatedDS_2Part");
  EXPECT_NE(pictures[0], CString("#472"));
  EXPECT_NE(fs[0], CString("N/A"));
  for (int r = 1; r < 4; ++r) {
    EXPECT_EQ(pictures[r], CString("#472")) << "layer " << r + 1 << ": Two part wedge is not feasible";
    EXPECT_EQ(fs[r], CString("N/A")) << "layer " << r + 1;
  }
}

// Settings > Modify / Create Database of a metallic project, Create File, "mydb" typed into the
// chooser: the chooser opens in the program's working folder and the file takes the metallic
// pattern's name there; nothing lands in the home folder.
TEST(SimplifiedResultsUnderWx, MetallicDatabaseCreatedByNameInTheWorkingFolder) {
  const std::string scratch = ScratchFolder();
  const std::string home = scratch + "/home", work = scratch + "/work";
  ASSERT_EQ(std::system(("mkdir -p " + home + " " + work).c_str()), 0);
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", home.c_str(), 1);
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_reinforcementMaterial = MATERIAL_METALLIC;
  a.m_databaseFilePath.Empty();
  a.m_startupDirectory = CString(work);
  CDataBaseMetallics db;
  db.m_target = "DataBase";
  std::string problem, firstName;
  DoModalByHand(db, [&] {
    problem = WaitForDialogOver(&db);
    if (problem != "CDatabaseProblem") return;
    ClickInTopDialog(1340);  // Create File
    if (WaitForWindow("^Save As$").empty()) return;
    Pause(800);
    Screenshot("simplified_metallic_save_as");
    ChooseFile("^Save As$", "mydb");
    if (!WaitForDialog(db)) return;
    firstName = OnMain([&] {
      CFpspread1* g = GridOf(db, 1039);
      return g ? std::string(g->CellText(1, 1).Utf8()) : std::string();
    });
    ShootTopDialog("simplified_metallic_database");
    ClickControl(db, IDCANCEL);
  });
  setenv("HOME", savedHome.c_str(), 1);
  EXPECT_EQ(problem, "CDatabaseProblem");
  EXPECT_EQ(firstName, "DummyLayer #1");
  const std::string made = work + "/mydb_METALLIC.TXT";
  std::ifstream in(made, std::ios::binary);
  std::string head(6, '\0');
  in.read(head.data(), 6);
  EXPECT_EQ(head, "3002\r\n") << made;
  EXPECT_EQ(std::string(a.m_databaseFilePath.Utf8()), made);
  EXPECT_EQ(CommandOutput("find " + home + " -iname 'mydb*'"), "") << "a database landed in the home folder";
}

}  // namespace
