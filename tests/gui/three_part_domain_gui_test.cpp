// The three-part wedge dialogs under the wx backend: the four search domains with every trial
// wedge shown (DEFAULT domain), and the re-run of a single wedge, which only the three-part
// results open. Screenshots go to build/screenshots/three_part_*.png.
#include <gtest/gtest.h>

#include <string>

#include "GuiTestSupport.h"
#include "WxBackend.h"
#include "app/OmvikApp.h"
#include "search/3PartComplexDomain_Lines.h"
#include "search/3PartComplexDomain_Mesh.h"
#include "search/3PartSimpleDomain_Lines.h"
#include "search/3PartSimpleDomain_Mesh.h"
#include "search/RerunDirectSlide_3Part.h"

namespace {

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

// DEFAULT, then "Display all specified wedges", then the screenshot.
void ShootWithAllWedges(CDialog& dlg, const char* name) {
  const std::string path = Shot(name);
  bool saved = false;
  platform::CallLater(500, [&] {
    dlg.RouteButtonClick(1004);
    dlg.RouteButtonClick(1150);
  });
  platform::CallLater(1200, [&] {
    saved = platform::SaveWindowScreenshot(&dlg, path.c_str());
    dlg.RouteCommand(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(NonEmptyFile(path));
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

TEST(ThreePartDomainUnderWx, SingleWedgeRerun) {
  SimplifiedProject();
  {
    CRerunDirectSlide_3Part dlg;
    ShowShootAndCancel(dlg, "three_part_rerun_simplified", 700);
  }
  GeneralProject();
  {
    CRerunDirectSlide_3Part dlg;
    ShowShootAndCancel(dlg, "three_part_rerun_general", 700);
  }
}

}  // namespace
