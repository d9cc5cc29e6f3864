// The result tables of the rotational analysis against the result store of a real run: the start-
// and end-point tables with their status pictures, the ten most critical circles, the slices of
// the critical circle with their force balances and the reinforcement forces; export and print.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GridPrint.h"
#include "ResultsTestSupport.h"
#include "app/SettingsFolderGuard.h"
#include "results/ResultsGlobalSlices1.h"
#include "results/ResultsGlobalSlices2.h"
#include "results/ResultsGlobalTableLast10.h"
#include "results/ResultsTabulatedGlobal.h"
#include "analysis/run/RotationalResultReader.h"

namespace {

using namespace results_test;

// The script given to Expect is queued first and runs inside the later DoModal, so the cells are
// read while the dialog is open. Each expected text is built from the application's own arrays
// with the format the table uses, so a changed number of decimals fails here as well as a wrong
// value.
TEST_F(ResultsAfterRun, StartAndEndPointTablesListTheStoredMinima) {
  const COmvikApp& a = theApp;
  CResultsTabulatedGlobal table;
  headless::Expect("CResultsTabulatedGlobal", [&a](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Tabulated Results"));
    CFpspread1& upper = Grid(d, 2376);
    CFpspread1& lower = Grid(d, 2377);
    const RotationalResultReader reader(a);
    // The row counts are asserted before the loops because those address grid rows by store index:
    // entry i of the store is row i + 1 of the grid.
    ASSERT_EQ(upper.RowCount(), reader.EntryCount());
    ASSERT_EQ(lower.RowCount(), reader.ExitCount());
    EXPECT_EQ(upper.CellText(4, GRID_HEADER_ROW), CString("Factor of Safety"));
    EXPECT_EQ(upper.CellText(1, GRID_HEADER_ROW + 2), CString("[ m ]"));
    int lowest = -1;
    for (int i = 0; i < reader.EntryCount(); ++i) {
      // An entry without a result holds a marker of 1000000 or more. Its row shows no numbers to
      // compare, and the marker must not take part in the search for the minimum.
      if (a.m_rotEntryFs[i] >= 1000000) continue;
      // The strict comparison keeps the first of equal minima, so the red mark is expected on the
      // earlier row.
      if (lowest < 0 || a.m_rotEntryFs[i] < a.m_rotEntryFs[lowest]) lowest = i;
      EXPECT_EQ(upper.CellText(4, i + 1), CString::Formatted("%.3f", a.m_rotEntryFs[i]));
      EXPECT_EQ(upper.CellText(7, i + 1), CString::Formatted("%.2f", a.m_rotEntryXUp[i]));
      EXPECT_EQ(upper.CellText(3, i + 1), CString::Formatted("%.2f", a.m_rotEntryRadius[i]));
      EXPECT_FALSE(upper.CanUserEdit(4, i + 1));
    }
    for (int j = 0; j < reader.ExitCount(); ++j)
      EXPECT_EQ(lower.CellText(1, j + 1),
                a.m_rotExitFs[j] < FS_NO_RESULT ? CString::Formatted("%.2f", a.m_rotExitXc[j]) : CString("N/A"));
    // With no solved entry, lowest would still be -1 and the colour check below would look at row
    // 0 instead of a data row.
    ASSERT_GE(lowest, 0);
    EXPECT_EQ(upper.Look(4, lowest + 1).back, RGB(255, 100, 100));
    EXPECT_EQ(upper.Look(7, 1).back, RGB(255, 255, 255));  // the own point stands out
    EXPECT_EQ(lower.Look(5, 1).back, RGB(255, 255, 255));
    d.Press(IDOK);
  });
  table.DoModal();
}

// RowStatus combines the stored code with what the geometry shows, so it can be checked without a
// dialog or a run. The cases fix both the single rules and which of them wins.
TEST(RotationalStatus, RowStatusRules) {
  struct Case {
    double fs;
    int stored;
    double theta, yDown, yCentre;
    int want;
  };
  // The values stand in the order fs, stored, theta, yDown, yCentre, want. In the second case
  // yDown equals yCentre, and 14 replaces the stored 20. The angles 45.0 and 49.5 enclose the
  // point where 13 begins: the first gives 0, the second already 13.
  const Case cases[] = {
      {1000000, 20, 30, 0, 2, 20},  // no result: the stored code
      {1000000, 20, 30, 2, 2, 14},  // lower end level with the centre
      {1.5, 30, 30, 0, 2, 0},       // a result: the stored code is not shown
      {1.5, 0, 49.5, 0, 2, 13},     // the exit angle at the 50-degree limit
      {1.5, 0, 55.0, 0, 2, 13},
      {1.5, 0, 45.0, 0, 2, 0},
      {1.5, 0, 50.0, 2.0005, 2, 14},  // 14 wins over 13
  };
  for (const Case& c : cases)
    EXPECT_EQ(CResultsTabulatedGlobal::RowStatus(c.fs, c.stored, c.theta, c.yDown, c.yCentre), c.want)
        << c.fs << " " << c.stored << " " << c.theta;
  EXPECT_EQ(CResultsTabulatedGlobal::StatusTopic(20), CString("Note10.htm"));
  EXPECT_EQ(CResultsTabulatedGlobal::StatusTopic(60), CString("Note30.htm"));
  EXPECT_EQ(CResultsTabulatedGlobal::StatusTopic(10), CString());
  EXPECT_EQ(CResultsTabulatedGlobal::StatusBitmap(13), 451u);
  EXPECT_EQ(CResultsTabulatedGlobal::StatusBitmap(0), 475u);
}

TEST_F(ResultsAfterRun, StatusPictureClickOpensItsNote) {
  // Entry 1 is row 2 of the grid. It gets a stored code of 20 and a geometry that leaves the code
  // alone: the lower end lies 2 m below the centre, so 14 does not apply, and 30 degrees is well
  // under the exit limit.
  theApp.m_rotEntryFs[1] = FS_NO_RESULT;
  theApp.m_rotEntryStatus[1] = 20;
  theApp.m_rotEntryYDown[1] = theApp.m_rotEntryYc[1] - 2.0;
  theApp.m_rotEntryTheta[1] = 30.0;
  CResultsTabulatedGlobal table;
  headless::Expect("CResultsTabulatedGlobal", [](headless::Driver& d) {
    CFpspread1& upper = Grid(d, 2376);
    for (long c = 1; c <= 9; ++c) EXPECT_EQ(upper.CellText(c, 2), CString("N/A")) << c;
    EXPECT_EQ(upper.Look(10, 2).pictureName, CString("#450"));
    // Of the three clicks only the middle one may open help, which the count of help records after
    // the dialog confirms.
    upper.UserClickCell(9, 2);   // not the STATUS column
    upper.UserClickCell(10, 2);
    upper.UserClickCell(10, 40);  // beyond the rows
    d.Press(IDOK);
  });
  table.DoModal();
  const auto helps = headless::RecordsOf(headless::Record::HELP);
  ASSERT_EQ(helps.size(), 1u);
  EXPECT_EQ(helps[0].who, CString("Note10.htm"));
}

// The printed sheet of a table words each row's STATUS as its screen does, in the table's letters,
// not as a picture of words: an unanalysed point, a note and the critical row.
TEST_F(ResultsAfterRun, PrintedTableWordsEachStatusAsTheScreenDoes) {
  COmvikApp& a = theApp;
  // With the lower end and the centre both at 0, the two levels are equal, so the row gets status
  // 14 although the stored code is 0. That is the text expected for it further down.
  a.m_rotEntryFs[3] = FS_NO_RESULT;  // unanalysed: nothing stored
  a.m_rotEntryStatus[3] = 0;
  a.m_rotEntryYDown[3] = a.m_rotEntryYc[3] = a.m_rotEntryTheta[3] = 0.0;
  std::vector<CString> words;
  // This handler draws the sheet, which gives the print job examined below. With a null handler
  // only the request would be recorded.
  SetGridPrintHandler(PrintGridSheet);
  CResultsTabulatedGlobal table;
  headless::Expect("CResultsTabulatedGlobal", [&](headless::Driver& d) {
    const CFpspread1& upper = Grid(d, 2376);
    // The words are taken from the screen before printing, so the sheet is compared with what the
    // user saw. Element r - 1 belongs to row r.
    for (long r = 1; r <= upper.RowCount(); ++r) words.push_back(upper.CellText(10, r));
    d.Press(1043);
    d.Press(IDOK);
  });
  table.DoModal();
  const auto* job = headless::LastRecord(headless::Record::PRINT_JOB);
  ASSERT_NE(job, nullptr);
  ASSERT_EQ(job->pages.size(), 1u);
  // A wrapped status may reach the page as several text operations. Joining them with a blank lets
  // it be found again as one phrase.
  std::string printed;
  for (const DrawOp* op : job->pages[0].OfKind(DrawOp::TEXT)) printed += op->text.Utf8() + " ";
  EXPECT_TRUE(job->pages[0].OfKind(DrawOp::IMAGE).empty());
  EXPECT_EQ(words.at(3), CString("theta - entry at limit  Note #14"));
  // The search covers as many entries as the table has rows. Unsolved entries hold a large marker
  // and so cannot be the minimum.
  const int lowest = static_cast<int>(std::min_element(a.m_rotEntryFs, a.m_rotEntryFs + words.size()) - a.m_rotEntryFs);
  EXPECT_FALSE(words.at(static_cast<size_t>(lowest)).IsEmpty()) << "the critical row names its place";
  // Wrapped into lines, one blank between words.
  auto single = [](std::string t) {
    // Leading blanks are dropped and runs of blanks become one, so "limit  Note" and "limit Note"
    // compare equal. Both sides of the search go through this.
    std::string out;
    for (char c : t)
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    return out;
  };
  for (const CString& w : words) {
    // A row without a status has nothing to look for, and an empty text would be found in any
    // page.
    if (w.IsEmpty()) continue;
    EXPECT_NE(single(printed).find(single(w.Utf8())), std::string::npos) << w.Utf8();
  }
}

// The stored circles are expected in their stored order, entry k in row k + 1, and only the first
// of the two rows checked carries the red mark.
TEST_F(ResultsAfterRun, TenMostCriticalCirclesFollowTheStoreInTheGeneralGeometryOffset) {
  COmvikApp& a = theApp;
  CResultsGlobalTableLast10 table;
  headless::Expect("CResultsGlobalTableLast10", [&a](headless::Driver& d) {
    CFpspread1& grid = Grid(d, 2376);
    ASSERT_EQ(grid.RowCount(), 10);
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(grid.CellText(4, k + 1), CString::Formatted("%.3f", a.m_rotBestFs[k]));
      EXPECT_EQ(grid.CellText(9, k + 1), CString::Formatted("%.2f", a.m_rotBestTheta[k]));
      EXPECT_EQ(grid.CellText(5, k + 1), CString::Formatted("%.2f", a.m_rotBestXDown[k]));
    }
    EXPECT_EQ(grid.Look(4, 1).back, RGB(255, 100, 100));
    EXPECT_NE(grid.Look(4, 2).back, RGB(255, 100, 100));
    d.Press(IDOK);
  });
  table.DoModal();

  // In the general geometry every coordinate gets the toe's place.
  a.m_geometryMode = GEOMETRY_GENERAL;
  // Index 1 makes the second grid point the toe, so the two values set next, 20 and 5, are the
  // offsets in x and y.
  a.m_toeGridIndex = 1;
  a.m_gridX[1] = 20;
  a.m_gridY[0][1] = 5;
  a.m_unitSystem = UNITS_ENGLISH;
  CResultsGlobalTableLast10 general;
  headless::Expect("CResultsGlobalTableLast10", [&a](headless::Driver& d) {
    CFpspread1& grid = Grid(d, 2376);
    // The offset is added in metres before the conversion to feet. A stored x of 10 would show as
    // (10 + 20) x 3.28084 = 98.43; converting first and then adding 20 would give 52.81.
    EXPECT_EQ(grid.CellText(1, 1), CString::Formatted("%.2f", (a.m_rotBestXc[0] + 20) * 3.28084));
    EXPECT_EQ(grid.CellText(8, 1), CString::Formatted("%.2f", (a.m_rotBestYUp[0] + 5) * 3.28084));
    EXPECT_EQ(grid.CellText(1, GRID_HEADER_ROW + 2), CString("[ ft ]"));
    d.Press(IDOK);
  });
  general.DoModal();
}

TEST_F(ResultsAfterRun, SlicesOfTheCriticalCircleAndTheirForceBalances) {
  COmvikApp& a = theApp;
  a.m_hasTensionCrack = 1;
  a.m_hasWaterInCrack = 1;
  // The water stands 2.0 x 0.5 = 1 m high in the crack, the height used in the worked force below.
  a.m_crackDepth = 2.0;
  a.m_crackWaterRatio = 0.5;
  a.m_waterUnitWeight = 9.81;
  CResultsGlobalSlices1 slices;
  headless::Expect("CResultsGlobalSlices1", [&a](headless::Driver& d) {
    CFpspread1& grid = Grid(d, 1042);
    const int n = RotationalResultReader(a).SliceCount();
    // Without this check a run with no slices would pass, since the loop would compare nothing.
    ASSERT_GT(n, 0);
    ASSERT_EQ(grid.RowCount(), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(grid.CellText(2, i + 1), CString::Formatted("%.2f", -a.m_rotSliceXMid[i]));  // turned back
      EXPECT_EQ(grid.CellText(6, i + 1), CString::Formatted("%.1f", a.m_rotSliceWeight[i]));
      EXPECT_EQ(grid.CellText(12, i + 1), CString::Formatted("%.1f", a.m_rotSliceShearForce[i]));
    }
    EXPECT_EQ(grid.CellText(11, GRID_HEADER_ROW + 1), CString("Total\nForce\nNormal to\nBase, N"));
    // 0.5 x 9.81 x 1 x 1
    EXPECT_EQ(d.Text(1338), CString("Force due to water in crack = 5 kN/m."));
    EXPECT_EQ(d.Text(1354), CString::Formatted("%d", a.m_rotCritIterations));
    d.Press(IDOK);
  });
  slices.DoModal();
  // The label rounds the force to whole kN/m, while the member keeps 4.905 and can still be read
  // after the dialog has closed.
  EXPECT_NEAR(slices.m_crackForce, 4.905, 1e-12);
}

TEST_F(ResultsAfterRun, ReinforcementTableListsTheLayersAboveTheToe) {
  COmvikApp& a = theApp;
  // The layer below the toe is counted separately: the table must have 2 rows, neither 3 from
  // adding it nor 1 from taking it off.
  a.m_numReinfLayers = 2;
  a.m_hasLayersBelowToe = 1;
  a.m_numBelowToeLayers = 1;
  a.m_rotLayerSlice[0] = 7, a.m_rotLayerT[0] = 12.5, a.m_rotLayerTheta[0] = 3.25;
  a.m_unitSystem = UNITS_ENGLISH;
  CResultsGlobalSlices2 layers;
  headless::Expect("CResultsGlobalSlices2", [](headless::Driver& d) {
    CFpspread1& grid = Grid(d, 1092);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(1, 1), CString("7"));
    // The force is converted from kN/m to lb/ft, 12.5 x 68.519 = 856.5 to one decimal. The angle
    // in the next column is the same in both unit systems.
    EXPECT_EQ(grid.CellText(2, 1), CString::Formatted("%.1f", 12.5 * 68.519));
    EXPECT_EQ(grid.CellText(3, 1), CString("3.25"));
    EXPECT_EQ(grid.CellText(2, GRID_HEADER_ROW + 4), CString("[ lb/ft ]"));
    d.Press(IDOK);
  });
  layers.DoModal();
}

TEST_F(ResultsAfterRun, TablesExportAWorkbookAndPrintWithTheirTitles) {
  SettingsFolderGuard folder;
  theApp.m_projectFilePath = "/tmp/slope.omv";
  SetGridPrintHandler(nullptr);  // record the request only
  CResultsGlobalSlices1 slices;
  headless::Expect("CResultsGlobalSlices1", [&folder](headless::Driver& d) {
    // The answer to the file dialog has to be queued before the button is pressed, because the
    // dialog opens during the press.
    headless::ExpectFileDialog(CString(folder.Path("slices.xlsx")));
    d.Press(2383);
    EXPECT_TRUE(folder.Exists("slices.xlsx"));
    // The export also leaves temp3.ss7 in the guarded settings folder, next to the workbook the
    // user named.
    EXPECT_TRUE(folder.Exists("temp3.ss7"));
    d.Press(2384);
    // The print settings stay on the grid after the button, so they can be read although nothing
    // was drawn. The footer carries the project path set at the start.
    const GridPrintRequest& p = Grid(d, 1042).PrintSettings();
    EXPECT_EQ(p.header, CString("/cSlices Information  on  /date  at  /time/n/n"));
    EXPECT_EQ(p.footer, CString("/c/tmp/slope.omv"));
    EXPECT_EQ(p.scalePercent, 100);
    EXPECT_EQ(p.flags, 1);
    // A workbook named as an old spreadsheet gets the ending of what it holds.
    headless::ExpectFileDialog(CString(folder.Path("tab1.xls")));
    d.Press(2383);
    EXPECT_TRUE(folder.Exists("tab1.xlsx"));
    EXPECT_FALSE(folder.Exists("tab1.xls"));
    headless::ExpectFileDialogCancel();
    d.Press(2383);  // cancelled: nothing more is written
    d.Press(IDOK);
  });
  slices.DoModal();

  CResultsGlobalTableLast10 last10;
  headless::Expect("CResultsGlobalTableLast10", [](headless::Driver& d) {
    d.Press(2384);
    EXPECT_EQ(Grid(d, 2376).PrintSettings().header, CString("/c10 most critical circles    on  /date  at  /time/n/n"));
    d.Press(IDOK);
  });
  last10.DoModal();
  // The handler is not tied to one dialog, so the drawing one is put back after the null used
  // here.
  SetGridPrintHandler(PrintGridSheet);
  // The second table was only printed, so the last file request comes from the slices table.
  const auto* request = headless::LastRecord(headless::Record::FILE_DIALOG);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->details.at("defExt"), CString("xlsx"));
}

TEST_F(ResultsAfterRun, TablesOpenFromTheResultsCommands) {
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    headless::ExpectPress("CResultsTabulatedGlobal", IDOK);
    d.Dialog().RouteCommand(32773);
    // The slices dialog opens two more dialogs from its own buttons. Their expectations are queued
    // inside its script, each just before the press that opens it, so that every modal dialog
    // finds its answer waiting.
    headless::Expect("CResultsGlobalSlices1", [](headless::Driver& s) {
      headless::ExpectPress("CResultsGlobalSlices2", IDOK);
      s.Press(1124);
      headless::ExpectPress("CSliceNotation", IDOK);
      s.Press(1125);
      s.Press(IDOK);
    });
    d.Dialog().RouteCommand(32780);
    d.Dialog().RouteCommand(32818);
    headless::ExpectPress("CResultsGlobalTableLast10", IDOK);
    d.Press(1343);
    headless::ExpectPress("CHowPrintReport", IDOK);
    d.Dialog().RouteCommand(32798);
  });
}

}  // namespace
