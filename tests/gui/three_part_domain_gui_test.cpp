// The three-part wedge dialogs under the wx backend: the four search domains with every trial
// wedge shown (DEFAULT domain, by real clicks), and the re-run of a single wedge, which only the three-part
// results open. Screenshots go to build/screenshots/three_part_*.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByHand.h"
#include "GuiTestSupport.h"
#include "Pixels.h"
#include "WxBackend.h"
#include "app/OmvikApp.h"
#include "search/3PartComplexDomain_Lines.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/3PartSimpleDomain_Lines.h"
#include "search/3PartSimpleDomain_Mesh.h"
#include "search/RerunDirectSlide_3Part.h"

namespace {

using namespace user;

// A simplified slope 6 m high at 60 degrees with a backslope, four reinforcement layers and a
// phreatic surface.
void SimplifiedProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_SIMPLIFIED;
  a.m_slopeHeight = 6.0;
  a.m_slopeAngle = 60.0;
  a.m_crestWidthA = 4.0;
  a.m_crestWidthB = 6.0;
  a.m_backslopeAngle = 15.0;
  a.m_reinforcementChoice = REINF_SINGLE_TYPE;
  a.m_numReinfLayers = 4;
  for (int i = 0; i < 4; ++i) {
    a.m_reinfElevation[i] = 0.5 + 1.4 * i;
    a.m_reinfFrontXSimple[i] = a.m_reinfElevation[i] / 1.7320508;
    a.m_reinfLength[i] = 5.0;
  }
  a.m_wedge3RerunLeftX = -2.0;
  const double cx[4] = {-1.0, 5.0, 9.0, -4.0}, cy[4] = {-1.0, -0.5, 6.0, 0.0};
  for (int i = 0; i < 4; ++i) a.m_wedge3CriticalX[i] = cx[i], a.m_wedge3CriticalY[i] = cy[i];
}

// A general slope: level ground in front of the toe at x = 10, a face rising 10 m, a crest, two
// soils and a phreatic surface.
void GeneralProject() {
  COmvikApp& a = theApp;
  a.ResetProjectData();
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_gridPointCount = 4;
  a.m_toeGridIndex = 1;
  a.m_numSoilLayers = a.m_numProfileLayers = 2;
  const double gx[4] = {0.0, 10.0, 20.0, 40.0};
  const double gy[4] = {2.0, 2.0, 12.0, 12.0};
  for (int i = 0; i < 150; ++i) {
    a.m_gridX[i] = i < 4 ? gx[i] : 1040.0 + 10.0 * i;
    a.m_gridY[0][i] = i < 4 ? gy[i] : 12.0;
    a.m_gridY[1][i] = -2.0;
  }
  for (int i = 0; i < 4; ++i) a.m_gridPhreaticY[i] = i < 2 ? 1.0 : 5.0;
  a.m_frameUpperY = 20.0;
  a.m_frameLowerY = -10.0;
  a.m_frameLeftX = 0.0;
  a.m_generalViewZoom = 0.75;
  a.m_waterOption = WATER_PHREATIC;
  a.m_reinforcementChoice = REINF_NONE;
  const double cx[4] = {-1.0, 5.0, 9.0, -4.0}, cy[4] = {-1.0, -0.5, 8.0, 0.0};
  for (int i = 0; i < 4; ++i) a.m_wedge3CriticalX[i] = cx[i], a.m_wedge3CriticalY[i] = cy[i];
}

// DEFAULT, then "Display all specified wedges": the box shows ticked and the wedges appear over
// the slope (screenshot `name`, and `name`_before without them). Cancel closes the dialog.
void ShootWithAllWedges(CDialog& dlg, const char* name) {
  const std::string before = std::string(name) + "_before";
  bool ticked = false;
  const int rc = DoModalByHand(dlg, [&] {
    if (WaitForWindow("^Search Domain for  3-PART").empty()) return;
    ClickControl(dlg, 1004);
    Pause(500);
    ShootTopDialog(before.c_str());
    ClickControl(dlg, 1150);
    Pause(700);
    ticked = OnMain([&] { return platform::ShowsChecked(dlg.GetDlgItem(1150)); });
    ShootTopDialog(name);
    ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  EXPECT_TRUE(ticked) << name;
  EXPECT_GT(pixels::Differing(Shot(before.c_str()), Shot(name)), 2000) << name << ": no wedges drawn";
}

TEST(ThreePartDomainUnderWx, SimplifiedSlope) {
  SimplifiedProject();
  {
    C3PartSimpleDomain_Mesh dlg;
    ShootWithAllWedges(dlg, "three_part_simple_mesh");
  }
  {
    C3PartSimpleDomain_Lines dlg;
    ShootWithAllWedges(dlg, "three_part_simple_lines");
  }
}

TEST(ThreePartDomainUnderWx, GeneralGeometry) {
  GeneralProject();
  {
    C3PartComplexDomain_Mesh dlg;
    ShootWithAllWedges(dlg, "three_part_complex_mesh");
  }
  {
    C3PartComplexDomain_Lines dlg;
    ShootWithAllWedges(dlg, "three_part_complex_lines");
  }
}

// The re-run of a single wedge shows the critical wedge's points in its fields; Cancel closes it.
std::vector<std::string> RerunFields(const char* shot) {
  CRerunDirectSlide_3Part dlg;
  std::vector<std::string> fields;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    for (int id : {1286, 1291, 1287, 1290}) fields.push_back(TextOf(dlg, id));
    ShootTopDialog(shot);
    ClickControl(dlg, IDCANCEL);
  });
  EXPECT_EQ(rc, IDCANCEL);
  return fields;
}

TEST(ThreePartDomainUnderWx, SingleWedgeRerun) {
  // The critical wedge's first two points, X and Y of each, relative to the toe.
  SimplifiedProject();
  EXPECT_EQ(RerunFields("three_part_rerun_simplified"), (std::vector<std::string>{"-1", "-1", "5", "-0.5"}));
  // In the general geometry, in its own frame: the toe is at (10, 2).
  GeneralProject();
  EXPECT_EQ(RerunFields("three_part_rerun_general"), (std::vector<std::string>{"9", "1", "15", "1.5"}));
}

}  // namespace
