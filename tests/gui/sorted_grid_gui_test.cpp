// Tables that sort themselves after an edit, typed by real keys: values typed over existing rows
// in an order that makes the edited rows move, with Tab, Enter or the arrows after each value. The
// current cell goes with the record just edited, so every value reaches the record it was meant
// for; every row is read back from the project after OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "ByHand.h"
#include "GeneralProject.h"
#include "GuiTestSupport.h"
#include "Grid.h"
#include "app/AppConstants.h"
#include "app/OmvikApp.h"
#include "PropertySheet.h"
#include "input/ModifyBelowToe.h"
#include "input/ModifySoils.h"
#include "input/ModifyWaterQuick.h"
#include "input/ReinfComplex_Up_Down.h"
#include "results/TopDownResultsSupport.h"
#include "input/SeeManualSimple.h"

namespace {

using namespace user;

constexpr double kFt = 0.3048;
// Values typed with two decimals at most come back to the hundredth of the unit shown.
constexpr double kTypedTol = 0.005;

// A real click on cell (col, row) of the grid control `id` of `dlg`.
void ClickCell(CDialog& dlg, int id, long col, long row) {
  const CRect r = OnMain([&] { return platform::GridCellScreenRect(GridOf(dlg, id), col, row); });
  EXPECT_FALSE(r.IsRectEmpty()) << "cell (" << col << ", " << row << ") is not on the screen";
  ClickScreenRect(r);
}

// Values and keys in the order pressed: a word that names a key is pressed, "click C R" clicks cell
// (C, R) as the table shows it, anything else is typed.
void Press(const std::vector<std::string>& steps, const std::function<void(long, long)>& clickCell) {
  for (const std::string& s : steps) {
    long col = 0, row = 0;
    if (s == "Tab" || s == "Up" || s == "Down" || s == "Return") Keys(s);
    else if (std::sscanf(s.c_str(), "click %ld %ld", &col, &row) == 2) clickCell(col, row);
    else Type(s);
  }
  Pause(300);
}

using Rows = std::vector<std::vector<double>>;

// Rows 0 .. n - 1 of the given columns, each value times `scale`.
Rows Table(int n, std::initializer_list<const double*> columns, double scale = 1.0) {
  Rows rows(static_cast<size_t>(std::max(n, 0)));
  for (size_t i = 0; i < rows.size(); ++i)
    for (const double* column : columns) rows[i].push_back(column[i] * scale);
  return rows;
}

struct SortedTableCase {
  const char* name;
  // Sets the project up and makes the dialog.
  std::function<std::unique_ptr<CDialog>()> open;
  int grid;
  long col, row;  // the cell clicked first
  std::vector<std::string> steps;
  // The table as the project holds it after OK, in the units shown.
  std::function<Rows()> stored;
  Rows want;
  // The window that holds the grid, where it is not the dialog itself (a page of a sheet).
  std::function<CDialog&(CDialog&)> holder = nullptr;
};

// The multiple-type layout of a new project in English units: ten layers 1.64 ft apart, each
// 16.40 ft long, over a slope high enough for all that is typed.
std::unique_ptr<CDialog> ManualLayoutInFeet() {
  theApp.ResetProjectData();
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 10.0;
  auto dlg = std::make_unique<CSeeManualSimple>();
  dlg->m_typeDefined[0] = 1;
  dlg->m_typeStrength[0] = 45.36;
  return dlg;
}

// Elevation and length of every layer, in feet.
Rows LayersInFeet() {
  return Table(theApp.m_numReinfTableRows, {theApp.m_reinfTableElevation, theApp.m_reinfTableLength}, 1 / kFt);
}

// The phreatic surface of a general geometry, four points.
std::unique_ptr<CDialog> PhreaticSurfaceOfGeneralGeometry() {
  WriteGeneralProject(ScratchFolder() + "/general.QRDp");
  theApp.m_waterOption = WATER_PHREATIC;
  theApp.m_phreaticDefined = 1;
  theApp.m_phreaticPointCount = 4;
  const double x[4] = {40, 100, 140, 200}, y[4] = {42, 44, 52, 52};
  for (int i = 0; i < 4; ++i) {
    theApp.m_phreaticX[i] = x[i];
    theApp.m_phreaticY[i] = y[i];
  }
  return std::make_unique<CModifyWaterQuick>();
}

Rows PhreaticPoints() { return Table(theApp.m_phreaticPointCount, {theApp.m_phreaticX, theApp.m_phreaticY}); }

// The Top-Down layout of four layers, 0.5 m apart and 5 m long, on a general slope 10 m high.
std::unique_ptr<CDialog> TopDownLayout() {
  topdown_results_test::ConfigureSlope(theApp);
  theApp.m_topDownMode = 1;
  theApp.m_numReinfTableRows = 4;
  for (int i = 0; i < 4; ++i) {
    theApp.m_reinfTableElevation[i] = 0.5 * (i + 1);
    theApp.m_reinfTableLength[i] = 5.0;
    theApp.m_reinfTableType[i] = 1;
    theApp.m_reinfTableRearPullout[i] = 0.0;
  }
  return std::make_unique<CReinfComplex_Up_Down>();
}

// Elevation and length of every layer of the layout, in metres.
Rows TopDownLayers() { return Table(theApp.m_numReinfLayers, {theApp.m_reinfElevation, theApp.m_reinfLength}); }

// Three layers below the toe, 1 m apart.
std::unique_ptr<CDialog> LayersBelowTheToe() {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_numBelowToeLayers = 3;
  for (int i = 0; i < 3; ++i) {
    theApp.m_belowToeDepth[i] = 1.0 + i;
    theApp.m_belowToeFrontX[i] = -1.0 - i;
    theApp.m_belowToeLength[i] = 5.0 + i;
    theApp.m_belowToeType[i] = 1;
    theApp.m_belowToeFrontPercent[i] = 100;
    theApp.m_belowToeRearPullout[i] = 0;
  }
  return std::make_unique<CModifyBelowToe>();
}

// Vertical distance, X at the front end and length of every layer below the toe, in metres.
Rows LayersBelowTheToeStored() {
  return Table(theApp.m_numBelowToeLayers, {theApp.m_belowToeDepth, theApp.m_belowToeFrontX, theApp.m_belowToeLength});
}

const std::vector<std::string> kLayerByTabs = {"1", "Tab", "21", "Tab", "1", "Tab", "100", "Tab", "0", "Tab",
                                               "3", "Tab", "21", "Tab", "1", "Tab", "100", "Tab", "0", "Tab",
                                               "5", "Tab", "21", "Tab", "1", "Tab", "100", "Tab", "0", "Tab"};

// The ground of a general geometry on the first page of the soil sheet: five points, the toe at
// the second, one layer below.
std::unique_ptr<CDialog> GroundOfGeneralGeometry() {
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_numSoilLayers = theApp.m_numProfileLayers = 2;
  theApp.m_frameUpperY = 40;
  theApp.m_frameLowerY = 0;
  theApp.m_frameLeftX = -2;
  const double x[5] = {0, 10, 16, 22, 45}, y[5] = {20, 20, 27, 32, 33};
  for (int k = 0; k < 105; ++k) {
    const int p = std::min(k, 4);
    theApp.m_layerBoundaryX[0][k] = x[p] + (k > 4 ? k : 0);
    theApp.m_layerBoundaryY[0][k] = y[p];
    theApp.m_layerBoundaryX[1][k] = k == 0 ? 0.0 : 45.0 + (k > 1 ? k : 0);
    theApp.m_layerBoundaryY[1][k] = 15;
  }
  theApp.m_layerPointCount[0] = 5;
  theApp.m_layerPointCount[1] = 2;
  theApp.m_toePointIndex = 1;
  return std::make_unique<CModifySoils>("Soil Profile -- General Structure");
}

// The ground as the sheet's OK leaves it for the layer-count dialog to commit (in metres).
Rows GroundPoints() {
  return Table(theApp.m_layerPointCountEdit[0], {theApp.m_layerBoundaryXEdit[0], theApp.m_layerBoundaryYEdit[0]});
}

CDialog& ActivePage(CDialog& sheet) { return *static_cast<CPropertySheet&>(sheet).GetActivePage(); }

// Ten layers of 16.40 ft with the elevations given, in feet.
Rows LayersAt(const std::vector<double>& elevations) {
  Rows rows;
  for (double e : elevations) rows.push_back({e, 16.40});
  return rows;
}

const SortedTableCase kCases[] = {
    // Each 5 typed over the layer at 3.28 ft moves below the one at 4.92 ft: the length typed next
    // is the 5 ft layer's.
    {"layers_by_tab", ManualLayoutInFeet, 1027, 1, 1, kLayerByTabs, LayersInFeet,
     {{1, 21}, {3, 21}, {4.92, 16.40}, {5, 21}, {6.56, 16.40}, {8.20, 16.40}, {9.84, 16.40}, {11.48, 16.40},
      {13.12, 16.40}, {14.76, 16.40}}},
    // Up from row 10 to row 3, no row moving.
    {"layers_by_up_arrow", ManualLayoutInFeet, 1027, 1, 10,
     {"19", "Up", "17", "Up", "15", "Up", "13", "Up", "11", "Up", "9", "Up", "7", "Up", "5", "Up"}, LayersInFeet,
     LayersAt({0, 1.64, 5, 7, 9, 11, 13, 15, 17, 19})},
    // Every value moves its layer; Up and Down go on from where the layer went.
    {"layers_by_arrows_moving", ManualLayoutInFeet, 1027, 1, 1,
     {"7", "Down", "2", "Down", "10", "Up", "12", "Down", "0.5", "Down", "4", "Up"}, LayersInFeet,
     LayersAt({0.5, 2, 4, 4.92, 6.56, 7, 10, 11.48, 12, 14.76})},
    {"layers_by_enter", ManualLayoutInFeet, 1027, 1, 1,
     {"6", "Return", "9", "Return", "1", "Return", "3", "Return"}, LayersInFeet,
     LayersAt({1, 3, 3.28, 4.92, 6, 8.20, 9, 11.48, 13.12, 14.76})},
    // A click on the length of the layer at 1.64 ft, while 7 is still typed over the one at 0.00:
    // the 7 goes to its place, and the click to the 1.64 ft layer where the sort put it.
    {"layers_click_while_editing", ManualLayoutInFeet, 1027, 1, 1, {"7", "click 2 2", "9", "Tab"}, LayersInFeet,
     {{1.64, 9}, {3.28, 16.40}, {4.92, 16.40}, {6.56, 16.40}, {7, 16.40}, {8.20, 16.40}, {9.84, 16.40},
      {11.48, 16.40}, {13.12, 16.40}, {14.76, 16.40}}},
    // A layer typed into the empty row below the last sorts to row 2 at its first value; the rest
    // of it follows it there.
    {"new_layer_in_the_empty_row", ManualLayoutInFeet, 1027, 1, 11,
     {"0.8", "Tab", "10", "Tab", "1", "Tab", "100", "Tab", "0", "Tab"}, LayersInFeet,
     {{0, 16.40}, {0.8, 10}, {1.64, 16.40}, {3.28, 16.40}, {4.92, 16.40}, {6.56, 16.40}, {8.20, 16.40},
      {9.84, 16.40}, {11.48, 16.40}, {13.12, 16.40}, {14.76, 16.40}}},
    {"layers_below_the_toe_by_tab", LayersBelowTheToe, 1027, 1, 1, {"2.5", "Tab", "-4", "Tab", "8", "Tab"},
     LayersBelowTheToeStored, {{2, -2, 6}, {2.5, -4, 8}, {3, -3, 7}}},
    // X 23 over the third ground point moves it past the fourth: its Y is the 32.5 typed next.
    {"ground_points_by_tab", GroundOfGeneralGeometry, 1003, 1, 3, {"23", "Tab", "32.5", "Tab"}, GroundPoints,
     {{0, 20}, {10, 20}, {22, 32}, {23, 32.5}, {45, 33}}, ActivePage},
    {"top_down_layers_by_tab", TopDownLayout, 1027, 1, 1, {"1.75", "Tab", "6", "Tab"}, TopDownLayers,
     {{1, 5}, {1.5, 5}, {1.75, 6}, {2, 5}}},
    // Xw 150 over 40 moves the point to row 3: its Yw is the 60 typed next.
    {"phreatic_points_by_tab", PhreaticSurfaceOfGeneralGeometry, 1003, 1, 1, {"150", "Tab", "60", "Tab"},
     PhreaticPoints, {{100, 44}, {140, 52}, {150, 60}, {200, 52}}},
    {"phreatic_points_from_the_last_row", PhreaticSurfaceOfGeneralGeometry, 1003, 1, 4,
     {"50", "Tab", "41", "Tab", "120", "Tab", "48", "Tab"}, PhreaticPoints,
     {{40, 42}, {50, 41}, {120, 48}, {140, 52}}},
};

void PrintTo(const SortedTableCase& c, std::ostream* os) { *os << c.name; }

class SortedTableUnderWx : public ::testing::TestWithParam<SortedTableCase> {};

TEST_P(SortedTableUnderWx, EveryValueReachesTheRecordItWasTypedFor) {
  const SortedTableCase& c = GetParam();
  std::unique_ptr<CDialog> dlg = c.open();
  const int rc = DoModalByHand(*dlg, [&] {
    if (!WaitForDialog(*dlg)) return;
    CDialog* holder = c.holder ? OnMain([&] { return &c.holder(*dlg); }) : dlg.get();
    ClickCell(*holder, c.grid, c.col, c.row);
    Press(c.steps, [&](long col, long row) { ClickCell(*holder, c.grid, col, row); });
    ShootTopDialog((std::string("sorted_grid_") + c.name).c_str());
    ClickControl(*dlg, IDOK);
  });
  ASSERT_EQ(rc, IDOK);
  const Rows got = c.stored();
  ASSERT_EQ(got.size(), c.want.size());
  for (size_t i = 0; i < got.size(); ++i)
    for (size_t k = 0; k < got[i].size(); ++k)
      EXPECT_NEAR(got[i][k], c.want[i][k], kTypedTol) << "row " << i + 1 << ", column " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Tables, SortedTableUnderWx, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SortedTableCase>& info) { return info.param.name; });

}  // namespace

namespace {

// A point added with the mouse while Xw 50 is still being typed over the point at X = 200: the
// table sorts the new point in, the edit goes with the point it was begun on, and the Yw typed
// after Tab is that point's too.
TEST(SortedTableUnderWx, AnEditOpenWhileAPointIsAddedStaysWithItsRecord) {
  std::unique_ptr<CDialog> dlg = PhreaticSurfaceOfGeneralGeometry();
  const int rc = DoModalByHand(*dlg, [&] {
    if (!WaitForDialog(*dlg)) return;
    ClickControl(*dlg, 1203);  // add a point with the mouse
    ClickCell(*dlg, 1003, 1, 4);
    Type("50");
    ClickClientPoint(*dlg, CPoint(600, 150));  // in the drawing, above the slope
    Press({"Tab", "41", "Tab"}, nullptr);
    ShootTopDialog("sorted_grid_edit_open_while_adding");
    ClickControl(*dlg, IDOK);
  });
  ASSERT_EQ(rc, IDOK);
  const Rows got = PhreaticPoints();
  ASSERT_EQ(got.size(), 5u);
  Rows typedOver;
  for (const auto& point : got)
    if (point[0] < 141) typedOver.push_back(point);
  const Rows want = {{40, 42}, {50, 41}, {100, 44}, {140, 52}};
  ASSERT_EQ(typedOver.size(), want.size()) << "the point added lies right of X = 140";
  for (size_t i = 0; i < want.size(); ++i)
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(typedOver[i][k], want[i][k], kTypedTol) << "point " << i + 1;
  EXPECT_NE(got[4][0], 200.0) << "the point at X = 200 was typed over";
}

}  // namespace
