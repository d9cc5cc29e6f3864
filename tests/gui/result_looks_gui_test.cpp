// How the results read, reached by real pointer and key input through the X server while the
// results dialog runs in this program: the critical circle drawn clearly red, the STATUS pictures
// of the tables at their own size, grid headers that keep their blanks and break only between
// words, and the DXF export dialog (a Gtk-CRITICAL line on the standard error fails the program).
// Screenshots go to build/screenshots/looks_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../analysis/RotationalTestSlope.h"
#include "../analysis/TranslationalTestSlope.h"
#include "Grid.h"
#include "ResultProjects.h"
#include "UserInput.h"
#include "analysis/run/RotationalRun.h"
#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "exchange/CreateDXFfile.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsGlobal.h"

namespace {

using namespace user;

// Runs `modal` (a dialog's loop) here while `walk` gives real input from a thread of its own.
// Whatever the walk leaves open is closed after it, so that a failed step cannot hang the test.
void WalkWhileModal(CDialog& dlg, const std::function<void()>& walk) {
  std::atomic<bool> done{false};
  std::thread user([&] {
    walk();
    done = true;
  });
  std::function<void()> watch = [&] {
    if (!done) {
      platform::CallLater(200, watch);
      return;
    }
    for (CDialog* top = platform::TopModalDialog(); top; top = platform::TopModalDialog()) {
      top->EndDialog(IDCANCEL);
      if (top == &dlg) break;
    }
  };
  platform::CallLater(200, watch);
  dlg.DoModal();
  user.join();
  platform::RunEventLoop();  // the closed windows go before the next test opens its own
}

// Pixels of a screenshot that are clearly red, but for long level runs of them (the
// reinforcement layers).
int RedPixelsOffLevelLines(const std::string& png) {
  PixelImage img;
  if (!platform::ReadPng(png.c_str(), img)) return -1;
  auto red = [&](int x, int y) {
    const COLORREF c = img.Get(x, y);
    return GetRValue(c) >= 200 && GetGValue(c) <= 70 && GetBValue(c) <= 70;
  };
  int count = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width;) {
      int run = 0;
      while (x + run < img.width && red(x + run, y)) ++run;
      if (run > 0 && run < 60) count += run;
      x += std::max(run, 1);
    }
  return count;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Every header cell of a grid control: its lines break only between words, and a text with runs
// of blanks keeps them. Returns the lines of header cell (col, k).
std::vector<CString> CheckHeaders(CWnd* gridWnd, long col, int k) {
  std::vector<CString> wanted;
  auto* grid = gridWnd && gridWnd->Control() ? dynamic_cast<CFpspread1*>(gridWnd->Control()->attached) : nullptr;
  EXPECT_NE(grid, nullptr);
  if (!grid) return wanted;
  for (int row = 0; row < static_cast<int>(grid->HeaderRowCount()); ++row) {
    for (long c = 0; c <= grid->ColCount(); ++c) {
      const std::string text = grid->DisplayText(c, GRID_HEADER_ROW + row).Utf8();
      const std::vector<CString> lines = platform::GridHeaderLines(gridWnd, c, row);
      std::string joined;
      for (const CString& line : lines) joined += line.Utf8() + "\n";
      if (!lines.empty()) {
        EXPECT_EQ(Words(joined), Words(text)) << "header (" << c << ", " << row << ") drawn as\n" << joined;
      }
      if (c == col && row == k) wanted = lines;
    }
  }
  return wanted;
}

TEST(ResultLooks, CriticalCircleStaysRedAndTheTablesShowStatusAndHeadersWhole) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  ASSERT_LT(theApp.m_rotCritFs, 999999.0);
  CResultsGlobal dlg;
  const std::string circle = Shot("looks_critical_circle");
  CSize statusCell;
  std::vector<CString> baseOfSlice;
  WhenOpen("CResultsTabulatedGlobal", [&](CDialog* table) {
    platform::CallLater(300, [&, table] { statusCell = platform::GridCellSize(table->GetDlgItem(2376), 10, 1); });
  });
  WhenOpen(
      "CResultsGlobalSlices1",
      [&](CDialog* slices) {
        platform::CallLater(300, [&, slices] { baseOfSlice = CheckHeaders(slices->GetDlgItem(1042), 1, 0); });
      },
      200);
  WalkWhileModal(dlg, [&] {
    const std::string results = WaitForWindow("^Results of Bishop Analysis");
    if (results.empty()) return;
    Pause(1000);
    ShootWindow(results, "looks_critical_circle");
    // RESULTS > Tabulated Results, from the dialog's own menu bar.
    ClickAt(results, 20, 8);
    Keys("b");
    const std::string table = WaitForWindow("^Tabulated Results$");
    if (table.empty()) return;
    ShootWindow(table, "looks_rotational_table");
    Pause(600);
    Click(table, "IDD_RESULTS_TABULATED_GLOBAL", IDOK);
    EXPECT_TRUE(WaitUntilGone("^Tabulated Results$"));
    // RESULTS > Slice Information.
    ClickAt(results, 20, 8);
    Keys("c");
    const std::string slices = WaitForWindow("^Slice Information$");
    if (slices.empty()) return;
    ShootWindow(slices, "looks_slice_information");
    Pause(600);
    Keys("Escape");
    EXPECT_TRUE(WaitUntilGone("^Slice Information$"));
    Click(results, "IDD_RESULTS_GLOBAL", IDOK);
  });
  // The red chords of the circle stay red beside the white arc drawn along them.
  EXPECT_GT(RedPixelsOffLevelLines(circle), 150) << circle;
  // The STATUS picture of the rotational table (130 x 22) shows whole.
  EXPECT_GE(statusCell.cx, 132);
  EXPECT_GE(statusCell.cy, 24);
  ASSERT_EQ(baseOfSlice.size(), 1u);
  EXPECT_EQ(baseOfSlice[0], CString("B A S E   O F   S L I C E"));
}

TEST(ResultLooks, TwoPartStatusColumnShowsItsPicturesAtTheirOwnSize) {
  result_projects::TwoPart();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;

  CResultsDS_2Part dlg;
  CSize foundation, layer;
  WhenOpen("CResultsTabulatedDS_2Part", [&](CDialog* table) {
    platform::CallLater(300, [&, table] {
      foundation = platform::GridCellSize(table->GetDlgItem(2376), 7, 1);
      layer = platform::GridCellSize(table->GetDlgItem(2377), 7, 1);
    });
  });
  WalkWhileModal(dlg, [&] {
    const std::string results = WaitForWindow("^Results of Translational Analysis");
    if (results.empty()) return;
    Pause(800);
    ClickAt(results, 20, 8);
    Keys("t");
    const std::string table = WaitForWindow("^Tabulated Results -- 2-Part Wedge$");
    if (table.empty()) return;
    ShootWindow(table, "looks_two_part_status");
    Pause(600);
    Click(table, "IDD_RESULTS_TABULATED_DS_2PART", IDOK);
    EXPECT_TRUE(WaitUntilGone("^Tabulated Results -- 2-Part Wedge$"));
    Click(results, "IDD_RESULTS_DS_2PART", IDOK);
  });
  // The pictures are 227 x 14 pixels: the cells hold them whole.
  EXPECT_GE(foundation.cx, 229);
  EXPECT_GE(foundation.cy, 16);
  EXPECT_GE(layer.cx, 229);
  EXPECT_GE(layer.cy, 16);
}

TEST(ResultLooks, DxfExportDialogOpensAndTogglesWithoutToolkitErrors) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CCreateDXFfile dlg;
  // The box is read on the program's own thread, every 100 ms while the dialog is up: a single
  // read at a fixed time raced the click on a loaded machine.
  std::atomic<bool> soilsCleared{false};
  WhenOpen("CCreateDXFfile", [&](CDialog* open) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&soilsCleared, open, weak = std::weak_ptr<std::function<void()>>(poll)] {
      if (platform::TopModalDialog() != open) return;
      if (!platform::ShowsChecked(open->GetDlgItem(1283))) soilsCleared = true;
      else if (auto next = weak.lock()) platform::CallLater(100, [next] { (*next)(); });
    };
    platform::CallLater(100, [poll] { (*poll)(); });
  });
  WalkWhileModal(dlg, [&] {
    const std::string dxf = WaitForWindow("^Create \\.DXF File$");
    if (dxf.empty()) return;
    Click(dxf, "IDD_CREATE_DXF_FILE", 1283);  // Soil Layers, a right-aligned check box
    for (int waited = 0; waited < 10000 && !soilsCleared; waited += 100) Pause(100);
    Pause(300);
    ShootWindow(dxf, "looks_create_dxf_file");
    Click(dxf, "IDD_CREATE_DXF_FILE", IDCANCEL);
    EXPECT_TRUE(WaitUntilGone("^Create \\.DXF File$"));
  });
  EXPECT_TRUE(soilsCleared) << "the click on Soil Layers did not reach its check box";
}

}  // namespace
