// The tabulated input of X1, X2 and N and the advanced search options, driven headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "DirectslideTestSupport.h"
#include "app/ProjectFile.h"
#include "search/ExcludingGrids.h"
#include "search/KerrowInput.h"

namespace {

using namespace directslide_test;

class KerrowInputTest : public domain_test::FreshProject {};
class ExcludingGridsTest : public domain_test::FreshProject {};

// The table works on its own arrays: the caller fills them and the row count, runs the dialog and
// reads the results back from the same object.
TEST_F(KerrowInputTest, CellsReadBackExactUntilTypedAndNTruncated) {
  CKerrowInput table;
  table.m_numRows = 3;
  for (int i = 0; i < 3; ++i) {
    table.m_elevation[i] = 1.0 + i;
    table.m_startX[i] = 0.5;
    table.m_endX[i] = 5.5;
    // More digits than the two the cell shows, so that reading the text back would be noticed.
    table.m_x1[i] = 0.123456789;
    table.m_x2[i] = 5.0;
    table.m_segments[i] = 4;
  }
  headless::Expect("CKerrowInput", [](headless::Driver& d) {
    auto& t = static_cast<CKerrowInput&>(d.Dialog());
    EXPECT_EQ(d.Caption(), CString("Tabulated change of  X1,  X2  and  N"));
    EXPECT_EQ(t.m_grid.CellText(1, 2), CString("2.00"));
    EXPECT_EQ(t.m_grid.CellText(4, 1), CString("0.12"));
    EXPECT_EQ(t.m_grid.CellText(5, 0 + GRID_HEADER_ROW + 4), CString("[ m ]"));
    EXPECT_FALSE(t.m_grid.CanUserEdit(2, 1));
    struct Cell {
      const char* text;
      int n;
    };
    // N is cut towards zero, not rounded: 5.9 gives 5 and -2.5 gives -2. An emptied cell counts as
    // 0.
    const Cell cells[] = {{"5.9", 5}, {"-2.5", -2}, {"", 0}};
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(t.m_grid.UserEditCell(6, r + 1, cells[r].text));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(t.m_segments[r], cells[r].n);
    EXPECT_EQ(t.m_x1[0], 0.123456789);  // untouched: the value passed in, not "0.12"
    // X1, X2 and N are number cells: letters are refused and change nothing.
    for (long col : {4L, 5L, 6L}) EXPECT_FALSE(t.m_grid.UserEditCell(col, 1, "abc")) << col;
    EXPECT_EQ(t.m_x1[0], 0.123456789);
    EXPECT_EQ(t.m_grid.CellText(4, 1), CString("0.12"));
    // An emptied X1 is taken as 0 and does not keep the 0.123456789 it held. Row 2 of the grid is
    // entry 1 of the array.
    EXPECT_TRUE(t.m_grid.UserEditCell(4, 2, ""));
    EXPECT_EQ(t.m_x1[1], 0.0);
    // A typed value goes into the array with all its digits, even though the cells show two
    // decimals.
    EXPECT_TRUE(t.m_grid.UserEditCell(5, 3, "7.123456"));
    EXPECT_EQ(t.m_x2[2], 7.123456);
    // The value in this field is copied by the button to N of all three rows and also to the
    // foundation's field.
    d.Type(1083, "8");
    d.Press(1082);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(t.m_grid.CellText(6, r + 1), CString("8"));
    EXPECT_EQ(d.Text(1291), CString("8"));
    d.Focus(1286);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Press(IDOK);
  });
  EXPECT_EQ(table.DoModal(), IDOK);
  // The object outlives its window, and m_confirmed tells the caller whether the arrays were
  // accepted: 1 after OK, 0 after Esc.
  EXPECT_EQ(table.m_confirmed, 1);
  EXPECT_EQ(table.m_segments[1], 8);
  EXPECT_EQ(table.m_foundationSegments, 8);

  CKerrowInput cancelled;
  headless::Expect("CKerrowInput", [](headless::Driver& d) { d.Escape(); });
  cancelled.DoModal();
  EXPECT_EQ(cancelled.m_confirmed, 0);
}

// The boxes can be used just under an option that needs them, and then only up to the number of
// layers. Their marks are kept whether or not a box is enabled.
TEST_F(ExcludingGridsTest, BoxesFollowTheOptionAndTheLayerCount) {
  theApp.m_numReinfLayers = 3;
  theApp.m_dsSlidingOption = SLIDING_OPTION_1;
  // A mark on layer 5 although there are three layers: it must be shown, survive OK and not be
  // dropped as out of range. The array counts from 0, LayerBoxId from 1.
  theApp.m_dsSlidingLayerOn[4] = 1;
  headless::Expect("CExcludingGrids", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(CExcludingGrids::LayerBoxId(1)), CString("Layer  1"));
    EXPECT_EQ(d.Text(CExcludingGrids::LayerBoxId(100)), CString("Layer 100"));
    for (int layer : {1, 5, 100}) EXPECT_FALSE(d.Enabled(CExcludingGrids::LayerBoxId(layer)));
    EXPECT_EQ(d.Checked(CExcludingGrids::LayerBoxId(5)), 1);
    d.Press(1276);  // Option 2
    for (int layer = 1; layer <= 4; ++layer) EXPECT_EQ(d.Enabled(CExcludingGrids::LayerBoxId(layer)), layer <= 3);
    d.Press(CExcludingGrids::LayerBoxId(2));
    d.Press(1278);  // None of the above: the marks stay
    EXPECT_FALSE(d.Enabled(CExcludingGrids::LayerBoxId(2)));
    EXPECT_EQ(d.Checked(CExcludingGrids::LayerBoxId(2)), 1);
    // Enter on a box stores nothing.
    d.Focus(CExcludingGrids::LayerBoxId(1));
    d.Enter();
    EXPECT_FALSE(d.Ended());
    // Another option is already selected on screen, but the project keeps the old one until OK.
    EXPECT_EQ(theApp.m_dsSlidingOption, SLIDING_OPTION_1);
    d.Press(IDOK);
  });
  CExcludingGrids dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_dsSlidingOption, SLIDING_OPTION_NONE);
  EXPECT_EQ(theApp.m_dsSlidingLayerOn[1], 1);
  EXPECT_EQ(theApp.m_dsSlidingLayerOn[4], 1);

  // Survives a project file.
  const std::vector<BYTE> file = domain_test::SaveProject();
  // Copies are taken before the reset, which puts the project's values back to their start.
  // Whatever matches afterwards can have come only from the loaded file.
  const int option = theApp.m_dsSlidingOption;
  const std::vector<int> flags(theApp.m_dsSlidingLayerOn, theApp.m_dsSlidingLayerOn + 100);
  theApp.ResetProjectData();
  domain_test::LoadProject(file);
  EXPECT_EQ(theApp.m_dsSlidingOption, option);
  EXPECT_EQ(std::vector<int>(theApp.m_dsSlidingLayerOn, theApp.m_dsSlidingLayerOn + 100), flags);
}

// Marking all works even while the boxes are disabled and sets all 100 entries, not just the three
// layers in use. DEFAULT clears them all and disables the boxes again.
TEST_F(ExcludingGridsTest, CheckAllUnderOption1AndDefault) {
  theApp.m_numReinfLayers = 3;
  theApp.m_dsSlidingOption = SLIDING_OPTION_1;
  headless::Expect("CExcludingGrids", [](headless::Driver& d) {
    d.Press(1274);
    auto& dlg = static_cast<CExcludingGrids&>(d.Dialog());
    EXPECT_EQ(std::count(dlg.m_slidingLayerOn, dlg.m_slidingLayerOn + 100, 1), 100);
    d.Press(1276);
    d.Press(1004);
    EXPECT_EQ(d.Checked(1273), 1);
    EXPECT_EQ(std::count(dlg.m_slidingLayerOn, dlg.m_slidingLayerOn + 100, 0), 100);
    EXPECT_FALSE(d.Enabled(CExcludingGrids::LayerBoxId(1)));
    // Marks everything once more, so that Cancel has something to discard; the project's flags
    // must still be 0 at the end.
    d.Press(1274);
    d.Press(IDCANCEL);
  });
  CExcludingGrids dlg;
  dlg.DoModal();
  EXPECT_EQ(std::count(theApp.m_dsSlidingLayerOn, theApp.m_dsSlidingLayerOn + 100, 0), 100);
}

}  // namespace
