// The translational search domain under the wx backend. A user opens a project with File > Open
// and reaches the direct-sliding domain from the Main Menu by real clicks: the simplified
// domain, its fan of trial wedges, the tabulated input and the advanced options; then a general
// project, whose changed geometry brings the notice after the first paint, and its domain with
// the fan. The re-run dialogs, which the two-part results open, are shown in this process.
// Screenshots go to build/screenshots/ds_*.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Archive.h"
#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "ProjectFiles.h"
#include "UserInput.h"
#include "app/OmvikApp.h"
#include "app/ProjectFile.h"
#include "search/RerunDirectSlideComplex.h"
#include "search/RerunDirectSlideSimple.h"

namespace {

using namespace user;

// A simplified slope 8 m high at 60 degrees, seven geosynthetic layers 6 m long.
void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_SIMPLIFIED;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_slopeHeight = 8.0;
  a.m_slopeAngle = 60.0;
  a.m_crestWidthA = 3.0;
  a.m_crestWidthB = 6.0;
  a.m_backslopeAngle = 15.0;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinfSpacingMode = SPACING_FIXED;
  a.m_numReinfAboveToe = 7;
  a.m_firstReinfElevation = 0.5;
  a.m_reinfSpacing = 1.0;
  a.m_reinfLengthMode = LENGTH_UNIFORM;
  a.m_uniformReinfLength = 6.0;
  a.m_hasLayersBelowToe = 0;
  a.m_geometryChangedForSliding = 0;
  // The computed layout, as the project file keeps it.
  a.m_numReinfLayers = 7;
  for (int i = 0; i < 7; ++i) {
    a.m_reinfElevation[i] = 0.5 + i;
    a.m_reinfFrontXSimple[i] = a.m_reinfElevation[i] / std::tan(60.0 * DEGREES_TO_RADIANS);
    a.m_reinfLength[i] = 6.0;
    a.m_reinfTypeIndex[i] = 0;
  }
}

// A general slope: level ground to the toe at x 10, a face to 10 m at x 20, a crest to x 40;
// four layers; a phreatic surface.
void GeneralProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = a.m_dataGeometryMode = GEOMETRY_GENERAL;
  a.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  a.m_gridPointCount = 4;
  const double x[4] = {0, 10, 20, 40}, ground[4] = {0, 0, 10, 10};
  for (int i = 0; i < 4; ++i) {
    a.m_gridX[i] = x[i];
    a.m_gridY[0][i] = ground[i];
    a.m_gridY[1][i] = -5.0;
    a.m_gridPhreaticY[i] = i < 2 ? -1.0 : 3.0;
  }
  a.m_toeGridIndex = 1;
  a.m_waterOption = WATER_PHREATIC;
  a.m_soilFrictionAngle[0] = 30.0;
  a.m_soilFrictionAngle[1] = 32.0;
  a.m_soilCohesion[1] = 5.0;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_reinfSpacingMode = SPACING_FIXED;
  a.m_numReinfAboveToe = 4;
  a.m_firstReinfElevation = 1.0;
  a.m_reinfSpacing = 2.0;
  a.m_reinfLengthMode = LENGTH_UNIFORM;
  a.m_uniformReinfLength = 6.0;
  a.m_hasLayersBelowToe = 0;
  a.m_numReinfLayers = 4;
  for (int i = 0; i < 4; ++i) {
    a.m_reinfElevation[i] = 1.0 + 2.0 * i;
    a.m_reinfFrontX[i] = a.m_reinfElevation[i];
    a.m_reinfLength[i] = 6.0;
    a.m_reinfTypeIndex[i] = 0;
  }
  a.m_geometryChangedForSliding = 1;
  a.m_infoBoxDisplay[INFO_BOX_SLIDING_DEFAULT_DOMAIN] = "SHOW";
}

void FileMenu(const std::string& frame, const char* key) {
  ClickStatusBar(frame);
  Keys("alt+f");
  Keys(key);
}

void OpenProject(const std::string& frame, const std::string& path) {
  FileMenu(frame, "o");
  ChooseFile("^Open$", path);
}

TEST(DirectslideUnderWx, UserReachesTheDomainsFromTheMainMenu) {
  const std::string scratch = ScratchFolder();
  const std::string simple = scratch + "/simple.QRDp", general = scratch + "/general.QRDp";
  SimplifiedProject();
  SaveProject(simple);
  GeneralProject();
  SaveProject(general);

  Program omvik(scratch);
  const std::string frame = AcceptFirstScreen();
  ASSERT_FALSE(frame.empty());
  Keys("Escape");
  OpenProject(frame, simple);
  std::string menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(menu.empty());

  Click(menu, "IDD_START", 1285);
  std::string domain = WaitForWindow("^Search Domain for  TRANSLATIONAL ANALYSIS -- Simplified");
  ASSERT_FALSE(domain.empty());
  Pause(500);
  Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 1004);  // DEFAULT
  Pause(400);
  Screenshot("ds_domain_simple");
  Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 1150);  // the fan
  Pause(600);
  Screenshot("ds_domain_simple_fan");
  EXPECT_GT(pixels::Differing(Shot("ds_domain_simple"), Shot("ds_domain_simple_fan")), 2000) << "no fan of wedges drawn";

  Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 1079);
  const std::string table = WaitForWindow("^Tabulated change of");
  ASSERT_FALSE(table.empty());
  Pause(500);
  Screenshot("ds_tabulated_input");
  Click(table, "IDD_KERROW_INPUT", IDCANCEL);
  ASSERT_TRUE(WaitUntilGone("^Tabulated change of"));

  Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", 1172);
  const std::string options = WaitForWindow("^Advanced 2-Part Wedges Search");
  ASSERT_FALSE(options.empty());
  Click(options, "IDD_EXCLUDING_GRIDS", 1276);  // Option 2: the boxes of the layers open
  Pause(500);
  Screenshot("ds_excluding_grids");
  Click(options, "IDD_EXCLUDING_GRIDS", IDCANCEL);
  ASSERT_TRUE(WaitUntilGone("^Advanced 2-Part Wedges Search"));

  Click(domain, "IDD_DIRECTSLIDE_SIMPLE_DOMAIN", IDOK);
  EXPECT_TRUE(WaitUntilGone("^Search Domain for"));

  // The general project: the notice comes once the domain has been painted.
  // OK marked the project modified: the question whether to save it is answered No.
  FileMenu(frame, "c");
  Pause(1000);
  Keys("alt+n");
  if (!WaitUntilGone("^Main Menu$")) Screenshot("ds_failed_close");
  ASSERT_TRUE(WaitUntilGone("^Main Menu$"));
  OpenProject(frame, general);
  menu = WaitForWindow("^Main Menu$");
  ASSERT_FALSE(menu.empty());
  Click(menu, "IDD_START", 1285);
  const std::string notice = WaitForWindow("^IMPORTANT$");
  ASSERT_FALSE(notice.empty());
  Screenshot("ds_default_notice");
  Click(notice, "IDD_SHOW_NOSHOW_DS_DEFAULT", IDOK);
  ASSERT_TRUE(WaitUntilGone("^IMPORTANT$"));
  domain = WaitForWindow("^Search Domain for  TRANSLATIONAL ANALYSIS -- General");
  ASSERT_FALSE(domain.empty());
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", 1004);
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", 1150);
  Pause(700);
  Screenshot("ds_domain_general");
  Click(domain, "IDD_DIRECTSLIDE_COMPLEX_DOMAIN", IDCANCEL);
  EXPECT_TRUE(WaitUntilGone("^Search Domain for"));
}

// The re-run dialog `dlg` open (screenshot `shot`): the From X1 and To X2 fields as numbers; a
// real click on Cancel closes it.
std::pair<double, double> RerunRange(CDialog& dlg, const char* shot) {
  std::string x1, x2;
  const int rc = user::DoModalByHand(dlg, [&] {
    if (!user::WaitForDialog(dlg)) return;
    x1 = user::TextOf(dlg, 1286);
    x2 = user::TextOf(dlg, 1287);
    user::ShootTopDialog(shot);
    user::ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  return {std::atof(x1.c_str()), std::atof(x2.c_str())};
}

// Each shows the trial range of the layer it re-runs, over the slope in its soils' colours.
TEST(DirectslideUnderWx, RerunDialogsShowTheirFigures) {
  SimplifiedProject();
  for (int i = 0; i < 7; ++i) {
    theApp.m_dsTrialX1[i] = theApp.m_reinfFrontXSimple[i] + 0.3;
    theApp.m_dsTrialX2[i] = theApp.m_reinfFrontXSimple[i] + 5.5;
  }
  CRerunDirectSlideSimple simple;
  simple.m_rerunLayer = 1;
  const auto [simpleX1, simpleX2] = RerunRange(simple, "ds_rerun_simple");
  EXPECT_NEAR(simpleX1, theApp.m_reinfFrontXSimple[1] + 0.3, 1e-6);
  EXPECT_NEAR(simpleX2, theApp.m_reinfFrontXSimple[1] + 5.5, 1e-6);
  EXPECT_GT(pixels::Count(pixels::Read(Shot("ds_rerun_simple")), RGB(164, 255, 209)), 5000) << "the foundation soil";

  GeneralProject();
  for (int i = 0; i < 4; ++i) {
    theApp.m_dsTrialX1General[i] = theApp.m_reinfFrontX[i] + 0.3;
    theApp.m_dsTrialX2General[i] = theApp.m_reinfFrontX[i] + 6.1;
  }
  CRerunDirectSlideComplex general;
  general.m_rerunLayer = 2;
  const auto [generalX1, generalX2] = RerunRange(general, "ds_rerun_general");
  // In the general geometry's own frame: from its toe.
  const double toeX = theApp.m_gridX[theApp.m_toeGridIndex];
  EXPECT_NEAR(generalX1, toeX + theApp.m_reinfFrontX[2] + 0.3, 1e-6);
  EXPECT_NEAR(generalX2, toeX + theApp.m_reinfFrontX[2] + 6.1, 1e-6);
  EXPECT_GT(pixels::Count(pixels::Read(Shot("ds_rerun_general")), theApp.m_soilColour[0]), 5000) << "the first soil";
}

}  // namespace
