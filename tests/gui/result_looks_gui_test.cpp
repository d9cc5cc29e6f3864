// How the results read, reached by real pointer and key input through the X server while the
// results dialog runs in this program: the critical circle drawn clearly red, the STATUS pictures
// of the tables at their own size, grid headers that keep their blanks and break only between
// words, and the DXF export dialog (a Gtk-CRITICAL line on the standard error fails the program).
// Screenshots go to build/screenshots/looks_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../analysis/RotationalTestSlope.h"
#include "../analysis/TranslationalTestSlope.h"
#include "Grid.h"
#include "Pixels.h"
#include "ResultProjects.h"
#include "UserInput.h"
#include "wx/WxPrint.h"
#include "analysis/run/RotationalRun.h"
#include "analysis/run/TranslationalRun.h"
#include "app/OmvikApp.h"
#include "exchange/CreateDXFfile.h"
#include "results/ResultsDS_2Part.h"
#include "results/ResultsGlobal.h"
#include "results/ResultsTabulatedGlobal.h"
#include "analysis/run/RotationalResultReader.h"

namespace {

using namespace user;

// Runs `modal` (a dialog's loop) here while `walk` gives real input from a thread of its own.
// Whatever the walk leaves open is closed after it, so that a failed step cannot hang the test.
void WalkWhileModal(CDialog& dlg, const std::function<void()>& walk) {
  // Shared with the watch's timers, which may fire after this returns: they then do nothing.
  struct State {
    std::atomic<bool> done{false};
    bool over = false;
  };
  auto s = std::make_shared<State>();
  std::thread user([&walk, s] {
    walk();
    s->done = true;
  });
  auto watch = std::make_shared<std::function<void()>>();
  *watch = [s, &dlg, self = std::weak_ptr<std::function<void()>>(watch)] {
    if (s->over) return;
    if (!s->done) {
      if (auto again = self.lock()) platform::CallLater(200, *again);
      return;
    }
    for (CDialog* top = platform::TopModalDialog(); top; top = platform::TopModalDialog()) {
      top->EndDialog(IDCANCEL);
      if (top == &dlg) break;
    }
  };
  platform::CallLater(200, *watch);
  dlg.DoModal();
  user.join();
  s->over = true;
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

// How tall the first letter or digit of a cell stands on the screen: the rows from the highest to
// the lowest ink (a pixel darker than the cells' pale backgrounds and grid lines) in the first
// three columns that hold ink.
int FirstGlyphHeight(const PixelImage& img, CRect area) {
  area.DeflateRect(2, 1);
  const CRect a = pixels::Clip(img, area);
  auto ink = [&](int x, int y) {
    const COLORREF c = img.Get(x, y);
    return std::min({GetRValue(c), GetGValue(c), GetBValue(c)}) < 120;
  };
  for (int x = a.left; x < a.right; ++x) {
    bool any = false;
    for (int y = a.top; y < a.bottom && !any; ++y) any = ink(x, y);
    if (!any) continue;
    int top = a.bottom, bottom = a.top;
    for (int cx = x; cx < std::min<int>(x + 3, a.right); ++cx)
      for (int y = a.top; y < a.bottom; ++y)
        if (ink(cx, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top + 1;
  }
  return 0;
}

// Every bracketed unit of a header ("[ degrees ]") stands whole on one of its drawn lines.
void ExpectUnitsWhole(const std::string& text, const std::vector<CString>& lines, const std::string& where) {
  for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
    const size_t close = text.find(']', open);
    if (close == std::string::npos) break;
    const std::string unit = text.substr(open, close - open + 1);
    bool whole = false;
    for (const CString& line : lines) whole = whole || line.Utf8().find(unit) != std::string::npos;
    EXPECT_TRUE(whole) << where << ": the unit \"" << unit << "\" breaks";
  }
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
        ExpectUnitsWhole(text, lines, "header (" + std::to_string(c) + ", " + std::to_string(row) + ")");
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
  ASSERT_GT(RotationalResultReader(theApp).EntryCount(), 5);
  // An entry point the run left without a circle: nothing stored but its place.
  theApp.m_rotEntryFs[5] = FS_NO_RESULT;
  theApp.m_rotEntryStatus[5] = 0;
  for (double* v : {theApp.m_rotEntryXc, theApp.m_rotEntryYc, theApp.m_rotEntryRadius, theApp.m_rotEntryXDown,
                    theApp.m_rotEntryYDown, theApp.m_rotEntryTheta})
    v[5] = 0.0;
  const std::string pdf = std::string(BinaryDir()) + "/looks_rotational_table.pdf";
  std::remove(pdf.c_str());
  std::string printed;
  CResultsGlobal dlg;
  const std::string circle = Shot("looks_critical_circle");
  CSize statusCell;
  std::vector<CString> baseOfSlice, thetaUnit;
  std::string verticalImbalance;
  std::vector<CRect> blankStatusCells;  // on the rows of the second colour
  WhenOpen("CResultsTabulatedGlobal", [&](CDialog* table) {
    platform::CallLater(300, [&, table] {
      thetaUnit = CheckHeaders(table->GetDlgItem(2376), 9, 2);
      const auto* t = static_cast<CResultsTabulatedGlobal*>(table);
      for (long row = 1; row <= RotationalResultReader(theApp).EntryCount() && row <= 7; ++row) {
        const bool blank = CResultsTabulatedGlobal::StatusBitmap(t->m_upperStatus[row - 1]) == 475;
        if (!blank && statusCell == CSize()) statusCell = platform::GridCellSize(table->GetDlgItem(2376), 10, row);
        if (blank && row % 2 == 0)
          blankStatusCells.push_back(platform::GridCellScreenRect(table->GetDlgItem(2376), 10, row));
      }
    });
  });
  WhenOpen(
      "CResultsGlobalSlices1",
      [&](CDialog* slices) {
        platform::CallLater(300, [&, slices] {
          baseOfSlice = CheckHeaders(slices->GetDlgItem(1042), 1, 0);
          CString text;
          if (CWnd* vertical = slices->GetDlgItem(1022)) vertical->GetWindowText(text);
          verticalImbalance = text.Utf8();
        });
      },
      200);
  platform::SetPrintToFile(CString(pdf.c_str()));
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
    Screenshot("looks_rotational_table_screen");
    // The upper table's own print button, into the PDF file.
    Click(table, "IDD_RESULTS_TABULATED_GLOBAL", 1043);
    WaitFor([&] {
      printed = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
      return printed.find("Note #14") != std::string::npos;
    });
    const std::string page = Shot("looks_rotational_table_printed");
    CommandOutput("pdftoppm -png -r 100 -singlefile '" + pdf + "' '" + page.substr(0, page.size() - 4) + "'");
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
  platform::SetPrintToFile(CString());
  // The red chords of the circle stay red beside the white arc drawn along them.
  EXPECT_GT(RedPixelsOffLevelLines(circle), 150) << circle;
  // A STATUS picture of the rotational table (130 x 22) shows whole, at its own size.
  if (statusCell != CSize()) {
    EXPECT_GE(statusCell.cx, 133);
    EXPECT_GE(statusCell.cy, 25);
  }
  // A blank STATUS shows its row's own colour, with no box of the other row colour in it.
  const PixelImage screen = pixels::Read(Shot("looks_rotational_table_screen"));
  EXPECT_FALSE(blankStatusCells.empty());
  for (CRect cell : blankStatusCells) {
    cell.DeflateRect(1, 1);
    EXPECT_EQ(pixels::Count(screen, RGB(206, 255, 255), cell), 0) << "blank status cell at " << cell.top;
  }
  // The printed sheet words each status as the screen does, in letters that read and copy: the
  // unanalysed point's note and the critical row's place.
  std::string words = printed;
  words.erase(std::remove_if(words.begin(), words.end(), [](char c) { return c == ' ' || c == '\n'; }), words.end());
  EXPECT_NE(words.find("Note#14"), std::string::npos) << printed;
  EXPECT_NE(words.find("OnextremeX-entry"), std::string::npos) << printed;
  EXPECT_EQ(thetaUnit, std::vector<CString>{CString("[ degrees ]")});
  // This circle's vertical imbalance rounds to zero: it reads 0, not -0.
  EXPECT_EQ(verticalImbalance, "Imbalance in global vertical force equilibrium = 0 kN/m.");
  ASSERT_EQ(baseOfSlice.size(), 1u);
  EXPECT_EQ(baseOfSlice[0], CString("B A S E   O F   S L I C E"));
}

TEST(ResultLooks, TwoPartStatusColumnShowsItsPicturesAtTheirOwnSize) {
  result_projects::TwoPart();
  ASSERT_EQ(RunTranslationalAnalysis(theApp, -1, {}), 1);
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;

  CResultsDS_2Part dlg;
  CSize foundation, layer;
  CRect statusText, xbDigits;
  std::vector<CString> zetaUnit;
  WhenOpen("CResultsTabulatedDS_2Part", [&](CDialog* table) {
    platform::CallLater(300, [&, table] {
      foundation = platform::GridCellSize(table->GetDlgItem(2376), 7, 1);
      layer = platform::GridCellSize(table->GetDlgItem(2377), 7, 1);
      zetaUnit = CheckHeaders(table->GetDlgItem(2377), 5, 2);
      statusText = platform::GridCellScreenRect(table->GetDlgItem(2377), 7, 1);
      xbDigits = platform::GridCellScreenRect(table->GetDlgItem(2377), 3, 1);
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
    Screenshot("looks_two_part_status_screen");
    Click(table, "IDD_RESULTS_TABULATED_DS_2PART", IDOK);
    EXPECT_TRUE(WaitUntilGone("^Tabulated Results -- 2-Part Wedge$"));
    Click(results, "IDD_RESULTS_DS_2PART", IDOK);
  });
  // The cells hold the pictures (264 x 16) whole, and the STATUS reads in letters as tall as the
  // table's own: its first letter stands at least as high as the first digit of Xb in its row.
  EXPECT_GE(foundation.cx, 267);
  EXPECT_GE(foundation.cy, 19);
  EXPECT_GE(layer.cx, 267);
  EXPECT_GE(layer.cy, 19);
  const PixelImage screen = pixels::Read(Shot("looks_two_part_status_screen"));
  const int digits = FirstGlyphHeight(screen, xbDigits), status = FirstGlyphHeight(screen, statusText);
  EXPECT_GE(digits, 7) << "the Xb cell shows its digits";
  EXPECT_GE(status, digits - 1) << "STATUS letters " << status << " px tall beside digits of " << digits;
  EXPECT_EQ(zetaUnit, std::vector<CString>{CString("[ degrees ]")});
}

TEST(ResultLooks, DxfExportDialogTogglesWithoutToolkitErrorsAndKeepsItsBoxesInOneColumn) {
  result_projects::Rotational();
  ASSERT_TRUE(RunRotationalAnalysis(theApp));
  CCreateDXFfile dlg;
  // The box is read on the program's own thread, every 100 ms while the dialog is up: a single
  // read at a fixed time raced the click on a loaded machine.
  std::atomic<bool> soilsCleared{false};
  CRect twoPart, threePart, rotational;
  WhenOpen("CCreateDXFfile", [&](CDialog* open) {
    platform::CallLater(300, [&, open] {
      if (platform::TopModalDialog() != open) return;
      twoPart = platform::ControlRectOf(open->GetDlgItem(1287));
      threePart = platform::ControlRectOf(open->GetDlgItem(1286));
      rotational = platform::ControlRectOf(open->GetDlgItem(1288));
    });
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
    WaitFor([&] { return soilsCleared.load(); });
    Pause(300);
    ShootWindow(dxf, "looks_create_dxf_file");
    Click(dxf, "IDD_CREATE_DXF_FILE", IDCANCEL);
    EXPECT_TRUE(WaitUntilGone("^Create \\.DXF File$"));
  });
  EXPECT_TRUE(soilsCleared) << "the click on Soil Layers did not reach its check box";
  // The long multi-line caption breaks beside its box, which stays in the column of the others.
  EXPECT_FALSE(twoPart.IsRectEmpty());
  EXPECT_EQ(twoPart.right, threePart.right);
  EXPECT_EQ(twoPart.right, rotational.right);
}

}  // namespace
