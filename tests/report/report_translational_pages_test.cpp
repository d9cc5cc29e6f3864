// The translational results pages of the report: the status of each interface, the option lines
// above the table, the rows each page holds, and the toe row.
#include <map>

#include <gtest/gtest.h>

#include "report/ReportResultRows.h"
#include "analysis/run/TranslationalRun.h"
#include "report/ResultsPagesSupport.h"
#include "res/StatusTexts.h"
#include "results/ResultsTabulatedDS_2Part.h"
#include "results/TwoPartResultReader.h"
#include "Grid.h"
#include "headless/Headless.h"
#include "report/TranslationalCapacity.h"

namespace {

class TranslationalPages : public report_test::PageTest {
 protected:
  // n layers, each with a converged wedge well inside its search range.
  void Layers(int n, int option) {
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_numReinfLayers = n;
    theApp.m_dsSlidingOption = option;
    view.m_reportLayerCount = n;
    for (int s = 0; s <= 100; ++s) {
      theApp.m_dsLayerFs[s] = 2.0 + 0.01 * s;
      theApp.m_dsTrialX1[s] = 2.0;
      theApp.m_dsTrialX2[s] = 7.0;
      theApp.m_dsLayerXb[s] = 4.0;
      theApp.m_dsLayerZeta[s] = 50.0;
    }
    for (int i = 0; i < n && i < 100; ++i) theApp.m_reinfElevation[i] = 0.5 * (i + 1);
  }
};

TEST_F(TranslationalPages, TheStatusTellsWhereTheMinimumLies) {
  const struct {
    const char* name;
    int surface;
    double fs, xb, zeta;
    WedgeStatus status;
  } kCases[] = {
      {"not analysed", 3, FS_NOT_ANALYSED, 4.0, 50.0, WedgeStatus::NotCalculated},
      {"no wedge converged", 3, FS_NO_RESULT, 4.0, 50.0, WedgeStatus::NoConvergence},
      {"every wedge excluded", 3, FS_NOT_SOLVED, 4.0, 50.0, WedgeStatus::NotFeasible},
      {"toe not analysed", 100, FS_NOT_ANALYSED, 4.0, 50.0, WedgeStatus::NotCalculated},
      {"Xb on X1", 3, 1.5, 2.0 + 5e-9, 50.0, WedgeStatus::XbOnFront},
      {"Xb near X1", 3, 1.5, 2.0 + 2e-8, 50.0, WedgeStatus::Ok},
      {"Xb on X2", 3, 1.5, 7.0 - 5e-9, 50.0, WedgeStatus::XbOnRear},
      {"steep", 3, 1.5, 4.0, 89.0, WedgeStatus::ZetaHigh},
      {"layer at 20", 3, 1.5, 4.0, 20.0, WedgeStatus::ZetaLow},
      {"layer at 24", 3, 1.5, 4.0, 24.0, WedgeStatus::Ok},
      {"toe at 21", 100, 1.5, 4.0, 21.0, WedgeStatus::Ok},
      {"toe at 20", 100, 1.5, 4.0, 20.0, WedgeStatus::ZetaLow},
  };
  for (const auto& c : kCases) {
    Layers(5, SLIDING_OPTION_NONE);
    theApp.m_dsLayerFs[c.surface] = c.fs;
    theApp.m_dsLayerXb[c.surface] = c.xb;
    theApp.m_dsLayerZeta[c.surface] = c.zeta;
    EXPECT_EQ(TranslationalStatus(theApp, c.surface), c.status) << c.name;
  }
  // The general geometry reads its own search limits.
  Layers(5, SLIDING_OPTION_NONE);
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_dsTrialX1General[2] = 4.0;
  EXPECT_EQ(TranslationalStatus(theApp, 2), WedgeStatus::XbOnFront);
  EXPECT_EQ(TranslationalStatus(theApp, 1), WedgeStatus::Ok);
}

// Each printed row names what the STATUS column of the screen's table (the words of its status
// picture) names for the same interface: a wedge whose Xb lies on the front or the rear boundary
// of its search, whose Zeta lies on a limit, or that no trial of which was admissible. Where the
// screen reads "Xb within the limits of X1 and X2" the printed row says OK.
TEST_F(TranslationalPages, EachPrintedStatusSaysWhatTheScreensRowSays) {
  Layers(6, SLIDING_OPTION_NONE);
  theApp.m_dsLayerXb[0] = 2.0;            // on X1: the front boundary
  theApp.m_dsLayerXb[1] = 7.0;            // on X2: the rear boundary
  theApp.m_dsLayerZeta[2] = 89.0;         // steepest
  theApp.m_dsLayerZeta[3] = 20.0;         // flattest
  theApp.m_dsLayerZeta[4] = 24.0;         // inside the screen's limits
  theApp.m_dsLayerFs[5] = FS_NOT_SOLVED;  // no admissible trial
  theApp.m_dsLayerXb[DS_FOUNDATION] = 7.0;
  view.PrintTranslationalResults(&dc, nullptr, 1);
  std::vector<std::string> screen;
  CResultsTabulatedDS_2Part table;
  headless::Expect("CResultsTabulatedDS_2Part", [&](headless::Driver& d) {
    screen.push_back(GridOf(d.Dialog(), 2376)->CellText(7, 1).Utf8());
    for (int r = 1; r <= 6; ++r) screen.push_back(GridOf(d.Dialog(), 2377)->CellText(7, r).Utf8());
    d.Press(IDOK);
  });
  table.DoModal();
  ASSERT_EQ(screen.size(), 7u);
  EXPECT_EQ(screen[1], "Xb on front boundary of search domain  NOTE 20");
  EXPECT_EQ(screen[2], "Xb on rear boundary of search domain  NOTE 25");
  const int r = TranslationalFirstTableLine(SLIDING_OPTION_NONE);
  const int lines[7] = {r + 7, r + 9, r + 10, r + 11, r + 12, r + 13, r + 14};
  for (int k = 0; k < 7; ++k) {
    // The narrow printed column words the boundaries and the Zeta limits briefly, by the same notes.
    const std::map<std::string, std::string> printedFor = {{status_texts::kWithin, "   OK"},
                                                           {status_texts::kXbFront, status_texts::kXbFrontPrinted},
                                                           {status_texts::kXbRear, status_texts::kXbRearPrinted},
                                                           {status_texts::kZetaLow, status_texts::kZetaLowPrinted},
                                                           {status_texts::kZetaHigh, status_texts::kZetaHighPrinted}};
    const auto brief = printedFor.find(screen[k]);
    const std::string printed = brief == printedFor.end() ? screen[k] : brief->second;
    EXPECT_TRUE(At(printed, 9400, -210 * lines[k])) << "row " << k << ": the screen says " << screen[k];
  }
  EXPECT_EQ(Text("Minimum on Edge"), nullptr);
}

TEST_F(TranslationalPages, TheSlidingOptionDecidesTheLinesAboveTheTable) {
  const struct {
    int option;
    int lastOptionLine;  // 0: none
    int r;
  } kCases[] = {{SLIDING_OPTION_NONE, 0, 17}, {SLIDING_OPTION_2, 16, 19}, {SLIDING_OPTION_1, 17, 20},
                {SLIDING_OPTIONS_1_AND_2, 18, 21}};
  for (const auto& c : kCases) {
    Clear();
    Layers(2, c.option);
    view.PrintTranslationalResults(&dc, nullptr, 1);
    for (int line = 16; line <= 18; ++line)
      EXPECT_EQ(LineN(line).empty(), line > c.lastOptionLine) << c.option << " line " << line;
    EXPECT_TRUE(At("Critical two-part wedge along each interface:", 1200, -210 * (c.r + 2))) << c.option;
    EXPECT_TRUE(At("At toe elevation", 1000, -210 * (c.r + 7))) << c.option;
    EXPECT_TRUE(At("Reinf. Layer #1", 1000, -210 * (c.r + 9))) << c.option;
  }
}

TEST_F(TranslationalPages, EveryPageKeepsItsNotesAboveTheFooter) {
  for (int option : {SLIDING_OPTION_NONE, SLIDING_OPTION_2, SLIDING_OPTION_1, SLIDING_OPTIONS_1_AND_2}) {
    const int first = TranslationalFirstPageRows(option);
    const int r = TranslationalFirstTableLine(option);
    Layers(100, option);
    for (int part = 1; part <= 3; ++part) {
      Clear();
      view.PrintTranslationalResults(&dc, nullptr, part);
      EXPECT_GT(LowestTextBottom(), -14480) << option << "/" << part;
    }
    // The first page's last row is the capacity; the second page goes on with the next layer.
    Clear();
    view.PrintTranslationalResults(&dc, nullptr, 1);
    EXPECT_TRUE(At("Reinf. Layer #" + std::to_string(first), 1000, -210 * (r + 8 + first))) << option;
    EXPECT_EQ(Text("Reinf. Layer #" + std::to_string(first + 1)), nullptr) << option;
    Clear();
    view.PrintTranslationalResults(&dc, nullptr, 2);
    EXPECT_TRUE(At("Reinf. Layer #" + std::to_string(first + 1), 1000, -210 * 12)) << option;
    EXPECT_TRUE(At("Reinf. Layer #" + std::to_string(first + 52), 1000, -210 * 63)) << option;
    EXPECT_EQ(Text("At toe elevation"), nullptr);
    EXPECT_EQ(TranslationalPageCount(option, first), 1);
    EXPECT_EQ(TranslationalPageCount(option, first + 1), 2);
    EXPECT_EQ(TranslationalPageCount(option, first + 53), 3);
  }
  // Option 3 keeps the original split: 38 layers, then 52, then layers 91 to 100.
  Layers(100, SLIDING_OPTION_NONE);
  Clear();
  view.PrintTranslationalResults(&dc, nullptr, 3);
  EXPECT_TRUE(At("Reinf. Layer #91", 1000, -210 * 12));
  EXPECT_TRUE(At("Reinf. Layer #100", 1000, -210 * 21));
}

TEST_F(TranslationalPages, TheToeRowComesFirstAndKeepsTheShadeUnlessALayerIsLower) {
  Layers(3, SLIDING_OPTION_NONE);
  const int toe = 24, layer1 = 26;
  const struct {
    const char* name;
    double toeFs, layer1Fs, others;
    std::vector<int> shaded;
    bool toeNa;  // the toe row has no wedge: N/A in each of its columns
  } kCases[] = {
      {"toe lowest", 1.2, 1.3, 5.0, {toe}, false},
      {"equal", 1.3, 1.3, 5.0, {toe}, false},
      {"layer lower", 1.4, 1.3, 5.0, {layer1}, false},
      {"a layer below a marker", FS_NOT_ANALYSED, FS_NOT_ANALYSED, 5.0, {layer1 + 1}, true},
      {"toe not calculated", FS_NOT_ANALYSED, FS_NOT_ANALYSED, FS_NOT_ANALYSED, {toe}, true},
      {"toe without convergence", 1000000.0, FS_NOT_ANALYSED, FS_NOT_ANALYSED, {toe}, true},
  };
  for (const auto& c : kCases) {
    Clear();
    for (int s = 0; s < 3; ++s) theApp.m_dsLayerFs[s] = c.others;
    theApp.m_dsLayerFs[100] = c.toeFs;
    theApp.m_dsLayerFs[0] = c.layer1Fs;
    view.PrintTranslationalResults(&dc, nullptr, 1);
    EXPECT_EQ(ShadedLines(), c.shaded) << c.name;
    int na = 0;
    for (const DrawOp* op : TextOps()) na += op->text.Utf8() == "N/A" && op->pts[0].y == -210 * toe;
    EXPECT_EQ(na, c.toeNa ? 7 : 0) << c.name;
  }
  // A layer without a result prints N/A right-aligned in every cell of its wedge, and its status.
  for (int x : {4400, 5200, 6000, 6800, 7600, 8400, 9000}) EXPECT_TRUE(EndsAt("N/A", x, -210 * layer1)) << x;
  EXPECT_TRUE(At("Not Calculated", 9400, -210 * layer1));
  EXPECT_TRUE(At("No convergence", 9400, -210 * toe));
  EXPECT_TRUE(At(std::string(214, '.'), 800, -210 * (toe + 1) + 90));
}

// A layer whose every wedge an exclusion zone refused: the printed row says what the screen's row
// says, N/A in each column and the screen's STATUS words, not zeros and "No convergence".
TEST_F(TranslationalPages, ALayerWithoutAFeasibleWedgePrintsWhatItsScreenRowShows) {
  Layers(3, SLIDING_OPTION_NONE);
  const int layer2 = 27;
  for (double* v : {theApp.m_dsLayerXa, theApp.m_dsLayerYa, theApp.m_dsLayerXb, theApp.m_dsLayerYb,
                    theApp.m_dsLayerXc, theApp.m_dsLayerYc})
    v[1] = 0.0;
  theApp.m_dsLayerFs[1] = FS_NOT_SOLVED;
  view.PrintTranslationalResults(&dc, nullptr, 1);
  const CString screen = StatusPictureText(TwoPartResultReader::StatusPictureId(
      TwoPartResultReader::Status(FS_NOT_SOLVED, 0.0, 2.0, 7.0, 0.0)));
  EXPECT_EQ(screen.Utf8(), "Two part wedge is not feasible");
  EXPECT_TRUE(At(screen.Utf8(), 9400, -210 * layer2));
  for (int x : {4400, 5200, 6000, 6800, 7600, 8400, 9000}) EXPECT_TRUE(EndsAt("N/A", x, -210 * layer2)) << x;
  EXPECT_TRUE(EndsAt("1.00", 3400, -210 * layer2));  // the elevation stays, as on the screen
  for (const DrawOp* op : TextOps()) {
    if (op->pts[0].y == -210 * layer2) {
      EXPECT_NE(op->text.Utf8(), "0.00");
    }
  }
  EXPECT_EQ(Text("No convergence"), nullptr);
  // The words stay inside the table's border, in a narrower font where they must.
  const DrawOp* words = Text(screen.Utf8());
  CRecordingDC probe(CSize(12000, 16000));
  CFont font;
  font.CreateFontIndirect(words->font);
  probe.SelectObject(&font);
  EXPECT_LE(9400 + probe.GetTextExtent(words->text).cx, 11200);
}

}  // namespace
