// Every grid of the result tables with export and print buttons: each button acts on its own grid,
// the export saves that grid's sheet and the printout carries that grid's title.
#include <gtest/gtest.h>

#include <functional>

#include "Grid.h"
#include "GridPrint.h"
#include "app/OmvikApp.h"
#include "app/SettingsFolderGuard.h"
#include "headless/Headless.h"
#include "results/ResultsDS_SliceMore_2Part.h"
#include "results/ResultsDS_Slice_2Part.h"
#include "results/ResultsDS_Slice_3Part.h"
#include "results/ResultsGlobalSlices1.h"
#include "results/ResultsGlobalSlices2.h"
#include "results/ResultsGlobalTableLast10.h"
#include "results/ResultsHorizDisplacement.h"
#include "results/ResultsTabulatedDS_2Part.h"
#include "results/ResultsTabulatedDS_3Part.h"
#include "results/ResultsTabulatedGlobal.h"
#include "results/ResultsTabulatedUp_Down.h"
#include "results/ResultsTabulated_Pullouts.h"

namespace {

// Wraps one dialog class in a callable, so the table below can hold unrelated dialog types in one
// field. The dialog lives only while the callable runs and is gone once DoModal returns, so its
// grids can be checked only from inside the queued script.
template <class Dialog>
std::function<void()> Open() {
  return [] {
    Dialog dlg;
    dlg.DoModal();
  };
}

TEST(GridTableButtons, EachButtonExportsAndPrintsItsOwnGrid) {
  theApp.ResetProjectData();
  // One folder serves the whole loop. The fourteen sheet names in the table all differ, so a sheet
  // saved by an earlier row cannot stand in for the one a later row expects.
  SettingsFolderGuard folder;
  theApp.m_projectFilePath = "/tmp/slope.omv";
  SetGridPrintHandler(nullptr);  // record the request only
  // Later tests print through the program's own printer again.
  struct Restore {
    // Runs however the test body is left, so the null handler set above does not outlast this
    // test.
    ~Restore() { SetGridPrintHandler(PrintGridSheet); }
  } restore;
  struct Case {
    std::function<void()> open;
    const char* dialog;
    // Mind the order, print before export: the ids do not follow it numerically. 1043 prints and
    // 1044 exports, but 2384 prints and 2383 exports.
    int grid, print, excel;
    const char* sheet;
    const char* header;  // the start of the printout's header
  };
  // A dialog with two exportable grids has two rows with the same name but different grid, button
  // and sheet values. A button wired to the neighbouring grid then fails on the sheet name or the
  // header.
  const Case cases[] = {
      {Open<CResultsGlobalSlices1>(), "CResultsGlobalSlices1", 1042, 2384, 2383, "temp3.ss7",
       "/cSlices Information  on"},
      {Open<CResultsGlobalSlices2>(), "CResultsGlobalSlices2", 1092, 2384, 2383, "temp7.ss7",
       "/cReinforcement Information  on"},
      {Open<CResultsGlobalTableLast10>(), "CResultsGlobalTableLast10", 2376, 2384, 2383, "temp4.ss7",
       "/c10 most critical circles    on"},
      {Open<CResultsTabulatedGlobal>(), "CResultsTabulatedGlobal", 2376, 1043, 1044, "temp15.ss7",
       "/cData for circles, starting point - Upper part  on"},
      {Open<CResultsTabulatedGlobal>(), "CResultsTabulatedGlobal", 2377, 2386, 2385, "temp16.ss7",
       "/cData for circles, ending point - Lower part  on"},
      {Open<CResultsTabulatedDS_2Part>(), "CResultsTabulatedDS_2Part", 2376, 1043, 1044, "temp14.ss7",
       "/cData for 2 part wedge - Foundation  on"},
      {Open<CResultsTabulatedDS_3Part>(), "CResultsTabulatedDS_3Part", 2376, 1043, 1044, "temp10.ss7",
       "/cData for 3 part wedge - Most Critical  on"},
      {Open<CResultsTabulatedDS_3Part>(), "CResultsTabulatedDS_3Part", 2377, 2386, 2385, "temp11.ss7",
       "/cCritical Results for Specified Mesh -- 3 part wedge  on"},
      {Open<CResultsDS_Slice_2Part>(), "CResultsDS_Slice_2Part", 1042, 1093, 1094, "temp6.ss7",
       "/cSlice Information for Layer #0  on"},
      {Open<CResultsDS_Slice_3Part>(), "CResultsDS_Slice_3Part", 1042, 1093, 1094, "temp12.ss7",
       "/cSlice Information for the Critical 3-Part Wedge Analyzed  on"},
      {Open<CResultsDS_SliceMore_3Part>(), "CResultsDS_SliceMore_3Part", 1092, 1095, 1096, "temp13.ss7",
       "/cSlice Information for the Critical 3-Part Wedge Analized.  on"},
      {Open<CResultsTabulatedUp_Down>(), "CResultsTabulatedUp_Down", 2376, 1043, 1044, "temp17.ss7",
       "/cData for Required Tensile Resistance  on"},
      {Open<CResultsTabulated_Pullouts>(), "CResultsTabulated_Pullouts", 2376, 1043, 1044, "temp9.ss7",
       "/cPullout Details :  min(Fs) at Front and Rear/n  on"},
      {Open<CResultsHorizDisplacement>(), "CResultsHorizDisplacement", 2376, 1043, 1044, "temp18.ss7",
       "/cEstimated Horizontal Displacement, d, at Face of Slope for Specified Fs/n   on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + c.sheet);
    // The script is only queued here and runs inside c.open() below, within the same iteration, so
    // capturing the row by reference is sound.
    headless::Expect(c.dialog, [&](headless::Driver& d) {
      // The answer to the file dialog has to be queued before the press that opens it.
      headless::ExpectFileDialog(CString(folder.Path("book.xlsx")));
      d.Press(c.excel);
      EXPECT_TRUE(folder.Exists(c.sheet));
      d.Press(c.print);
      CFpspread1* grid = GridOf(d.Dialog(), c.grid);
      ASSERT_NE(grid, nullptr);
      // Find returns 0 only when the header begins with the expected text; the rest of the header
      // is left open.
      EXPECT_EQ(grid->PrintSettings().header.Find(c.header), 0) << grid->PrintSettings().header.Utf8();
      d.Press(IDOK);
    });
    c.open();
  }
}

}  // namespace
