// Tab walks the program's tables by real keys: from the cell clicked, each value typed goes into the
// current cell and Tab moves to the next cell that takes input, row after row, past the read-only
// ones; what was typed reaches the project after OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByHand.h"
#include "GeneralProject.h"
#include "GuiTestSupport.h"
#include "Grid.h"
#include "app/AppConstants.h"
#include "app/ExclusionZone.h"
#include "app/OmvikApp.h"
#include "input/ModifyWaterQuick.h"
#include "search/ExclusionZone2P.h"
#include "search/KerrowInput.h"

namespace {

using namespace user;

// A real click on cell (col, row) of the grid control `id` of `dlg`.
void ClickCell(CDialog& dlg, int id, long col, long row) {
  const CRect r = OnMain([&] { return platform::GridCellScreenRect(GridOf(dlg, id), col, row); });
  EXPECT_FALSE(r.IsRectEmpty()) << "cell (" << col << ", " << row << ") is not on the screen";
  ClickScreenRect(r);
}

// Each value typed, then Tab.
void TypeWithTabs(const std::vector<std::string>& values) {
  for (const std::string& v : values) {
    Type(v);
    Keys("Tab");
  }
  Pause(300);
}

// The translational search's exclusion zone starts with (1, 1) and (2, 2): typed from X[1] on,
// eight values with a Tab after each fill four rows.
TEST(GridTabUnderWx, ExclusionZoneTableTakesFourRowsTypedWithTabs) {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  ExclusionZoneBlock zone = TwoPartExclusionZone(theApp);
  zone.used = EXCLUSION_ZONE_YES;
  zone.count = 2;
  zone.x[0] = zone.y[0] = 1.0;
  zone.x[1] = zone.y[1] = 2.0;
  CExclusionZone2P dlg;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    ClickCell(dlg, 1003, 1, 1);
    TypeWithTabs({"1", "0", "3", "0", "3", "3", "1", "3"});
    ShootTopDialog("grid_tab_exclusion_zone");
    ClickControl(dlg, IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(zone.count, 4);
  const double x[4] = {1, 3, 3, 1}, y[4] = {0, 0, 3, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(zone.x[i], x[i]) << "X[" << i + 1 << "]";
    EXPECT_DOUBLE_EQ(zone.y[i], y[i]) << "Y[" << i + 1 << "]";
  }
}

// Water Pressure -- General Geometry, its table of two points: from Xw of point 1, three points
// typed with Tabs.
TEST(GridTabUnderWx, PhreaticTableTakesThreePointsTypedWithTabs) {
  WriteGeneralProject(ScratchFolder() + "/general.QRDp");
  theApp.m_waterOption = WATER_PHREATIC;
  theApp.m_phreaticDefined = 1;
  theApp.m_phreaticPointCount = 2;
  theApp.m_phreaticX[0] = 70;
  theApp.m_phreaticY[0] = 100;
  theApp.m_phreaticX[1] = 170;
  theApp.m_phreaticY[1] = 104;
  CModifyWaterQuick dlg;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    ClickCell(dlg, 1003, 1, 1);
    TypeWithTabs({"80", "48", "105", "52", "160", "60"});
    ShootTopDialog("grid_tab_phreatic");
    ClickControl(dlg, IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  ASSERT_EQ(theApp.m_phreaticPointCount, 3);
  const double x[3] = {80, 105, 160}, y[3] = {48, 52, 60};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(theApp.m_phreaticX[i], x[i]) << "Xw of point " << i + 1;
    EXPECT_DOUBLE_EQ(theApp.m_phreaticY[i], y[i]) << "Yw of point " << i + 1;
  }
}

// The tabulated X1, X2 and N: Tab from the foundation's N goes into the grid at X1 of layer 1 (the
// elevation and the two reference abscissas before it take no input), where a value typed goes; a
// Tab at N of layer 1 goes on to X1 of layer 2, and Shift+Tab back to N of layer 1.
TEST(GridTabUnderWx, TabulatedInputWalksOnlyTheCellsThatTakeInput) {
  CKerrowInput dlg;
  dlg.m_numRows = 2;
  for (int j = 0; j < 2; ++j) {
    dlg.m_elevation[j] = 1.0 + j;
    dlg.m_startX[j] = 2.0;
    dlg.m_endX[j] = 9.0;
    dlg.m_x1[j] = 2.5;
    dlg.m_x2[j] = 8.5;
    dlg.m_segments[j] = 4;
  }
  dlg.m_foundationX1 = 1.0;
  dlg.m_foundationX2 = 12.0;
  dlg.m_foundationSegments = 5;
  dlg.m_defaultSegments = 4;
  dlg.m_confirmed = 0;
  const int rc = DoModalByHand(dlg, [&] {
    if (!WaitForDialog(dlg)) return;
    ClickControl(dlg, 1291);
    Keys("ctrl+a");
    TypeWithTabs({"7", "3", "10", "6"});
    Keys("shift+Tab");
    TypeWithTabs({"9", "3.5"});
    ShootTopDialog("grid_tab_tabulated_input");
    ClickControl(dlg, IDOK);
  });
  EXPECT_EQ(rc, IDOK);
  EXPECT_EQ(dlg.m_confirmed, 1);
  EXPECT_EQ(dlg.m_foundationSegments, 7);
  EXPECT_DOUBLE_EQ(dlg.m_x1[0], 3.0);
  EXPECT_DOUBLE_EQ(dlg.m_x2[0], 10.0);
  EXPECT_EQ(dlg.m_segments[0], 9) << "Shift+Tab from X1 of layer 2 did not come back to N of layer 1";
  EXPECT_DOUBLE_EQ(dlg.m_x1[1], 3.5);
  EXPECT_DOUBLE_EQ(dlg.m_x2[1], 8.5);
  EXPECT_EQ(dlg.m_segments[1], 4);
}

}  // namespace
