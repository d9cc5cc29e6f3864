// The rotational results pages of the report: the rows and pages the entry and exit points take,
// the shaded critical row with its status, markers, and the toe offset of the general geometry.
#include <gtest/gtest.h>

#include "report/ResultsPagesSupport.h"
#include "res/StatusTexts.h"
#include "results/ResultsTabulatedGlobal.h"
#include "Grid.h"
#include "headless/Headless.h"

namespace {

class RotationalPages : public report_test::PageTest {
 protected:
  void Points(int entries, int exits, bool clusters = false) {
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_numStartPoints = entries;
    theApp.m_circleExitMode = clusters ? EXIT_OTHER_POINTS : 0;
    theApp.m_numExitPoints = clusters ? 45 : exits;
    theApp.m_exitClusterPointCount = exits;
    theApp.m_thetaExitLoopStart = 61.0;
    for (int k = 0; k < 50; ++k) {
      theApp.m_rotEntryFs[k] = 2.0 + k;
      theApp.m_rotExitFs[k] = 2.0 + k;
      // Circles whose lower end lies off the centre's height and whose exit angle is not at its
      // limit: the screen shows no status for them.
      theApp.m_rotEntryYDown[k] = theApp.m_rotExitYDown[k] = -1.0;
      theApp.m_rotEntryStatus[k] = theApp.m_rotExitStatus[k] = 20;
    }
  }
  static constexpr const char* kExitSubtitle =
      "Critical circles for each exit point (considering all specified entry points).";
  static constexpr const char* kIntro =
      "Results in the tables below represent critical circles identified between specified points on entry and "
      "exit.  (Theta-exit set to 60.00 deg.)";
};

TEST_F(RotationalPages, ThePointCountsDecideTheLiftAndTheSecondPage) {
  const struct {
    int entries, exits;
    bool clusters;
    int titleLine, introLine;
    bool exitOnFirstPage;
  } kCases[] = {{20, 17, false, 5, 7, true},  {20, 18, false, 4, 5, true}, {20, 20, false, 4, 5, true},
                {20, 21, false, 5, 7, false}, {20, 17, true, 5, 7, true},  {30, 11, true, 5, 7, false}};
  for (const auto& c : kCases) {
    SetUp();
    Clear();
    Points(c.entries, c.exits, c.clusters);
    view.PrintRotationalResults(&dc, nullptr, 1);
    const std::string name = std::to_string(c.entries) + "+" + std::to_string(c.exits);
    EXPECT_TRUE(At("RESULTS OF ROTATIONAL STABILITY ANALYSIS", 1200, -210 * c.titleLine)) << name;
    EXPECT_TRUE(At(kIntro, 600, -210 * c.introLine)) << name;
    EXPECT_EQ(Text(kExitSubtitle) != nullptr, c.exitOnFirstPage) << name;
    EXPECT_GT(LowestTextBottom(), -14480) << name;
    if (c.exitOnFirstPage) {
      // The exit table has a row per exit point, its last one numbered by the count.
      const int t = c.introLine + 10 + c.entries + 2;
      EXPECT_TRUE(At("*************************", 4000, -210 * (t - 1))) << name;
      EXPECT_TRUE(EndsAt(std::to_string(c.exits), 1000, -210 * (t + 8 + c.exits - 1))) << name;
      EXPECT_TRUE(LineN(t + 8 + c.exits).empty()) << name;
    } else {
      Clear();
      view.PrintRotationalResults(&dc, nullptr, 2);
      EXPECT_TRUE(At(kIntro, 600, -210 * 7)) << name;
      EXPECT_TRUE(At(kExitSubtitle, 1200, -210 * 10)) << name;
      EXPECT_TRUE(EndsAt(std::to_string(c.exits), 1000, -210 * (15 + c.exits - 1))) << name;
      EXPECT_EQ(Text("Critical circles for each entry point (considering all specified exit points)"), nullptr);
    }
  }
}

TEST_F(RotationalPages, TheFirstOfEqualMinimaIsShadedWithItsPlaceInTheDomain) {
  Points(5, 2);
  const double entry[5] = {2.0, 1.5, 1.5, 1000999.0, 3.0};
  for (int k = 0; k < 5; ++k) theApp.m_rotEntryFs[k] = entry[k];
  theApp.m_rotExitFs[0] = 1.2;
  theApp.m_rotExitFs[1] = 2.0;
  dc.SetBkMode(TRANSPARENT);  // as an earlier drawing page may leave it
  view.PrintRotationalResults(&dc, nullptr, 1);
  // Entry rows from line 15; the exit table's rows from line 7 + 10 + 5 + 2 + 8 = 32.
  EXPECT_EQ(ShadedLines(), (std::vector<int>{16, 32}));
  for (const DrawOp* op : TextOps()) {  // the shaded row's cells stand on the shade, its status on white
    if (op->pts[0].y == -210 * 16) {
      EXPECT_EQ(op->bkColor, op->pts[0].x < 8800 ? RGB(190, 190, 190) : RGB(255, 255, 255)) << op->text.Utf8();
    }
  }
  EXPECT_TRUE(At("     OK           ", 8800, -210 * 16));
  EXPECT_TRUE(At(" ", 8800, -210 * 17));
  EXPECT_TRUE(EndsAt("N/A", 8600, -210 * 18));
  EXPECT_TRUE(At("Overhanging cliff  Note #10", 8800, -210 * 18));
  EXPECT_TRUE(At("On extreme X-exit", 8800, -210 * 32));
  EXPECT_TRUE(EndsAt("1.50", 8600, -210 * 17));
  EXPECT_EQ(dc.State().bkMode, TRANSPARENT);  // and the page leaves it so

  Clear();
  const double last[5] = {3.0, 2.5, 2.0, 1.9, 1.8};
  for (int k = 0; k < 5; ++k) theApp.m_rotEntryFs[k] = last[k];
  view.PrintRotationalResults(&dc, nullptr, 1);
  EXPECT_TRUE(At("On extreme X-entry", 8800, -210 * 19));
}

TEST_F(RotationalPages, ATableOfMarkersHasNoShadedRow) {
  Points(3, 3);
  for (int k = 0; k < 3; ++k) theApp.m_rotEntryFs[k] = theApp.m_rotExitFs[k] = 1000000.5;
  view.PrintRotationalResults(&dc, nullptr, 1);
  EXPECT_TRUE(ShadedLines().empty());
  EXPECT_EQ(Count("Overhanging cliff  Note #10"), 6);
  EXPECT_EQ(Count("N/A"), 6 * 8) << "no row has a circle";
}

// Each printed row says what the screen's row says: its STATUS words (those of its note's picture,
// or for the critical row without a note its place in the search domain, which the screen also
// names) and "N/A" for every value of a row that shows no circle, such as an unanalysed point.
TEST_F(RotationalPages, EachPrintedRowSaysWhatTheScreensRowSays) {
  Points(5, 3);
  struct Row {
    double fs;
    int stored;
    double theta, yDown;
  };
  const Row entries[5] = {
      {2.0, 0, 30.0, -1.0},
      {1.0, 0, 30.0, -1.0},          // the lowest, inside the domain
      {FS_NO_RESULT, 90, 30.0, -1.0},  // a note says why there is no circle
      {FS_NO_RESULT, 0, 0.0, 0.0},     // unanalysed: nothing stored but the point
      {2.5, 0, 51.0, -1.0},            // the exit angle at its limit
  };
  const Row exits[3] = {
      {1.2, 0, 51.0, -1.0},  // the lowest, on the first point, with a note of its own
      {2.0, 0, 30.0, -1.0},
      {FS_NOT_ANALYSED, 0, 0.0, 0.0},
  };
  auto fill = [](const Row* rows, int n, double* fs, int* stored, double* theta, double* yDown, double* yc,
                 double* xc, double* radius) {
    for (int k = 0; k < n; ++k) {
      fs[k] = rows[k].fs;
      stored[k] = rows[k].stored;
      theta[k] = rows[k].theta;
      yDown[k] = rows[k].yDown;
      yc[k] = 0.0;
      const bool circle = rows[k].fs < FS_NO_RESULT;
      xc[k] = circle ? -3.0 - k : 0.0;
      radius[k] = circle ? 9.5 + k : 0.0;
    }
  };
  COmvikApp& a = theApp;
  fill(entries, 5, a.m_rotEntryFs, a.m_rotEntryStatus, a.m_rotEntryTheta, a.m_rotEntryYDown, a.m_rotEntryYc,
       a.m_rotEntryXc, a.m_rotEntryRadius);
  fill(exits, 3, a.m_rotExitFs, a.m_rotExitStatus, a.m_rotExitTheta, a.m_rotExitYDown, a.m_rotExitYc,
       a.m_rotExitXc, a.m_rotExitRadius);
  view.PrintRotationalResults(&dc, nullptr, 1);

  // The screen's rows, cells 1 to 10 of each.
  std::vector<std::vector<std::string>> screen[2];
  CResultsTabulatedGlobal table;
  headless::Expect("CResultsTabulatedGlobal", [&](headless::Driver& d) {
    for (int t = 0; t < 2; ++t) {
      const CFpspread1* grid = GridOf(d.Dialog(), t == 0 ? 2376 : 2377);
      for (long r = 1; r <= grid->RowCount(); ++r) {
        std::vector<std::string> cells;
        for (long c = 1; c <= 10; ++c) cells.push_back(grid->CellText(c, r).Utf8());
        screen[t].push_back(cells);
      }
    }
    d.Press(IDOK);
  });
  table.DoModal();
  ASSERT_EQ(screen[0].size(), 5u);
  ASSERT_EQ(screen[1].size(), 3u);
  EXPECT_EQ(screen[0][1][9], "OK");
  EXPECT_EQ(screen[0][3][9], status_texts::kThetaEntry);
  EXPECT_EQ(screen[1][0][9], status_texts::kThetaExit);
  for (long c = 1; c <= 9; ++c) EXPECT_EQ(screen[0][3][c - 1], "N/A") << "unanalysed, column " << c;

  // Entry rows from line 15; the exit table's rows from line 7 + 10 + 5 + 2 + 8 = 32. The printed
  // columns: the row's own point, the other end, the centre and radius, Fs.
  const int firstLine[2] = {15, 32};
  const int printedRight[8] = {2200, 3000, 4000, 4800, 6000, 6800, 7600, 8600};
  const int screenColumn[2][8] = {{7, 8, 5, 6, 1, 2, 3, 4}, {5, 6, 7, 8, 1, 2, 3, 4}};
  for (int t = 0; t < 2; ++t)
    for (size_t k = 0; k < screen[t].size(); ++k) {
      const std::vector<std::string>& row = screen[t][k];
      const int y = -210 * (firstLine[t] + static_cast<int>(k));
      const std::string name = (t == 0 ? "entry " : "exit ") + std::to_string(k + 1);
      for (int c = 0; c < 8; ++c) {
        std::string want = row[static_cast<size_t>(screenColumn[t][c] - 1)];
        if (c == 7 && want != "N/A") want = CString::Formatted("%.2f", std::stod(want)).Utf8();  // Fs to 2 decimals
        EXPECT_TRUE(EndsAt(want, printedRight[c], y)) << name << " printed column " << c << ": the screen says " << want;
      }
      const std::string words = row[9] == "OK" ? "     OK           " : row[9].empty() ? " " : row[9];
      EXPECT_TRUE(At(words, 8800, y)) << name << ": the screen says " << row[9];
    }
  EXPECT_EQ(Count("#10 - Overhanging Cliff"), 0);

  // The longest status stays inside the table's border, in a narrower font where it must.
  Clear();
  theApp.m_rotEntryStatus[2] = 80;
  view.PrintRotationalResults(&dc, nullptr, 1);
  const DrawOp* longest = Text("m-alpha near or below zero  Note #50");
  ASSERT_NE(longest, nullptr);
  CRecordingDC probe(CSize(12000, 16000));
  CFont font;
  font.CreateFontIndirect(longest->font);
  probe.SelectObject(&font);
  EXPECT_LE(8800 + probe.GetTextExtent(longest->text).cx, 11200);
}

TEST_F(RotationalPages, GeneralGeometryAddsTheToeToCoordinatesButNotToRadii) {
  Points(3, 3);
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_toeGridIndex = 2;
  theApp.m_gridX[2] = 12.0;
  theApp.m_gridY[0][2] = 3.0;
  theApp.m_rotEntryXUp[1] = 1.0;
  theApp.m_rotEntryYUp[1] = 2.0;
  theApp.m_rotEntryXc[1] = -4.0;
  theApp.m_rotEntryRadius[1] = 7.25;
  Units(true);
  view.PrintRotationalResults(&dc, nullptr, 1);
  const int y = -210 * 16;
  EXPECT_TRUE(EndsAt("42.65", 2200, y));  // (1 + 12) m in feet
  EXPECT_TRUE(EndsAt("16.40", 3000, y));  // (2 + 3) m
  EXPECT_TRUE(EndsAt("26.25", 6000, y));  // (-4 + 12) m
  EXPECT_TRUE(EndsAt("23.79", 7600, y));  // 7.25 m, no offset
  EXPECT_EQ(Count("[ft]"), 6);
}

}  // namespace
