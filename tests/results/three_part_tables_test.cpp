// The tables of the three-part results over the filled store: the most critical wedge and the
// combinations with their markers and the marked lowest row, the slice forces and the slice
// geometry worked out here, English units, the general geometry's toe offset, and the exports
// and prints with their working files and titles.
#include <gtest/gtest.h>

#include <cmath>

#include "ResultsTestSupport.h"
#include "ThreePartResultsSupport.h"
#include "app/SettingsFolderGuard.h"
#include "results/ResultsDS_Slice_3Part.h"
#include "results/ResultsTabulatedDS_3Part.h"

namespace {

using namespace ds3_test;
using results_test::Grid;

// Radians in one degree: dividing an arctangent by it gives degrees, multiplying turns degrees
// back into radians for std::cos.
constexpr double kDeg = 0.017453292519444445;

// Expected values are compared as cell text, so they have to be rounded to two decimals exactly as
// the grid shows them.
CString F2(double v) { return CString::Formatted("%.2f", v); }

// Opens a table dialog of class `who` and hands its driver to `body`, then RETURN.
template <class Dialog>
void OpenTable(Dialog& dlg, const char* who, const std::function<void(headless::Driver&)>& body) {
  // The script is registered before DoModal because that call returns only once the dialog has
  // closed. Capturing body by reference is sound for the same reason: it runs while this function
  // is still on the stack.
  headless::Expect(who, [&](headless::Driver& d) {
    body(d);
    d.Press(IDOK);
  });
  dlg.DoModal();
}

void OpenTabulated(int rerunLayer, const std::function<void(headless::Driver&)>& body) {
  CResultsTabulatedDS_3Part table;
  // Set before the dialog opens, since it decides what the table is filled with: 0 lists every
  // combination, 9988 gives the one row of a single-wedge re-run.
  table.m_rerunLayer = rerunLayer;
  OpenTable(table, "CResultsTabulatedDS_3Part", body);
}

TEST_F(ThreePartResults, TabulatedResultsShowTheCriticalWedgeEveryCombinationAndTheLowestRow) {
  OpenTabulated(0, [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Tabulated Results -- 3-Part Wedge"));
    CFpspread1& critical = Grid(d, 2376);
    CFpspread1& cases = Grid(d, 2377);
    // The critical wedge from (-1, 0) through (2, -0.5) and (11, -1) to (16, 10), with the lowest
    // factor of safety of the rows.
    const char* expected[11] = {"-1.00", "0.00", nullptr, "2.00", "-0.50", "11.00", "-1.00", nullptr,
                                "16.00", "10.00", "1.350"};
    // Grid columns count from 1 and the array from 0. The nullptr entries are the two angle
    // columns, 3 and 8, which are worked out below instead.
    for (long c = 1; c <= 11; ++c) {
      if (expected[c - 1]) {
        EXPECT_EQ(critical.CellText(c, 1), CString(expected[c - 1])) << c;
      }
    }
    // The left base drops 0.5 over a run of 3, from (-1, 0) to (2, -0.5), and the angle is shown
    // as positive: 9.5 degrees.
    EXPECT_EQ(critical.CellText(3, 1), CString::Formatted("%.1f", std::atan(0.5 / 3.0) / kDeg));
    // The right part climbs 11 over a run of 5, from (11, -1) to (16, 10), which gives 65.6
    // degrees.
    EXPECT_EQ(critical.CellText(8, 1), CString::Formatted("%.1f", std::atan(11.0 / 5.0) / kDeg));
    EXPECT_EQ(critical.Look(11, 1).back, RESULT_LOWEST_COLOUR);
    EXPECT_EQ(critical.CellText(11, GRID_HEADER_ROW + 0), CString("Factor of Safety"));
    EXPECT_EQ(critical.CellText(3, GRID_HEADER_ROW + 2), CString("[ degrees ]"));
    EXPECT_EQ(critical.CellText(1, GRID_HEADER_ROW + 2), CString("[ m ]"));

    ASSERT_EQ(cases.RowCount(), kCases);
    // kNoWedgeRows holds indices from 0, hence k + 1 for the grid row. A combination without a
    // wedge shows N/A in all eleven columns, not just in the factor of safety.
    for (int k : kNoWedgeRows)
      for (long c = 1; c <= 11; ++c) EXPECT_EQ(cases.CellText(c, k + 1), CString("N/A")) << k;
    EXPECT_EQ(cases.CellText(10, 8), F2(10.07));
    EXPECT_EQ(cases.CellText(11, 8), CString("2.700"));
    // Of the two rows at 1.35 only the first is marked.
    for (int r = 1; r <= kCases; ++r)
      EXPECT_EQ(cases.Look(11, r).back == RESULT_LOWEST_COLOUR, r == kLowestRows[0] + 1) << r;
    // Exactly one of the two sketches is visible; the lines domain further down swaps them.
    EXPECT_TRUE(d.Visible(1100));
    EXPECT_FALSE(d.Visible(1101));
  });

  // After a single-wedge re-run: one row, whatever the domain's counts; lines show their sketch.
  theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  OpenTabulated(9988, [](headless::Driver& d) {
    EXPECT_EQ(Grid(d, 2377).RowCount(), 1);
    EXPECT_EQ(Grid(d, 2376).CellText(11, 1), CString("2.000"));
    EXPECT_FALSE(d.Visible(1100));
    EXPECT_TRUE(d.Visible(1101));
  });
}

TEST_F(ThreePartResults, TabulatedAnglesAndTheGeneralToeOffsetInEnglishUnits) {
  // A rise this small counts as level. The plain arctangent would be about 0.001 degrees, yet
  // exactly 0 is expected.
  EXPECT_DOUBLE_EQ(CResultsTabulatedDS_3Part::BaseAngle(0.00005, 3.0), 0.0);
  // The program's degree factor makes a right angle a hair above 90.
  EXPECT_NEAR(CResultsTabulatedDS_3Part::BaseAngle(2.0, 0.0), 90.0, 1e-6);
  // With no run the angle takes its sign from the rise, so no division by zero may reach the
  // result.
  EXPECT_NEAR(CResultsTabulatedDS_3Part::BaseAngle(-2.0, 0.0), -90.0, 1e-6);
  // The angle comes from the quotient rise / run, not from the quadrant: a two-argument arctangent
  // would give 135 here.
  EXPECT_NEAR(CResultsTabulatedDS_3Part::BaseAngle(1.0, -1.0), -45.0, 1e-6);
  COmvikApp& a = theApp;
  a.m_geometryMode = GEOMETRY_GENERAL;
  a.m_unitSystem = UNITS_ENGLISH;
  // The toe offset is read from the grid point with this index, so X and Y must both be filled at
  // 2.
  a.m_toeGridIndex = 2;
  a.m_gridX[2] = 30.0;
  a.m_gridY[0][2] = 5.0;
  a.m_wedge3CriticalX[3] = a.m_wedge3CriticalX[0];  // a vertical left base
  OpenTabulated(0, [](headless::Driver& d) {
    CFpspread1& critical = Grid(d, 2376);
    // The offset is added in metres before the conversion to feet: (2 + 30) * 3.28084 shows as
    // 104.99. Converting only one of the two terms would fail here.
    EXPECT_EQ(critical.CellText(1, 1), F2((2.0 + 30.0) * 3.28084));
    EXPECT_EQ(critical.CellText(2, 1), F2((0.0 + 5.0) * 3.28084));
    EXPECT_EQ(critical.CellText(3, 1), CString("90.0"));
    // The factor of safety has no unit, so switching to English units must leave it unchanged.
    EXPECT_EQ(critical.CellText(11, 1), CString("1.350"));
    EXPECT_EQ(critical.CellText(1, GRID_HEADER_ROW + 2), CString("[ ft ]"));
  });
}

TEST_F(ThreePartResults, SliceTablePairsTheNormalStressOfASliceWithItsWaterPressure) {
  CResultsDS_Slice_3Part slices;
  OpenTable(slices, "CResultsDS_Slice_3Part", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Slice Information for the Critical 3-Part Wedge Analyzed"));
    CFpspread1& g = Grid(d, 1042);
    // An assertion rather than an expectation, because the checks below read cells as far down as
    // row 45.
    ASSERT_GE(g.RowCount(), 45);
    // Row 1 has no right neighbour, row 45 no left one; the right Y is always there.
    for (long c : {2L, 4L}) EXPECT_EQ(g.CellText(c, 1), CString("---"));
    // Odd columns up to 5 belong to the left side of a slice and even ones up to 6 to the right
    // side.
    for (long c : {1L, 3L, 5L}) EXPECT_EQ(g.CellText(c, 45), CString("---"));
    EXPECT_NE(g.CellText(6, 1), CString("---"));
    for (int r : {1, 20, 45}) {
      // The two terms differ by one index, so a shifted pairing shows up. Row 20 has 60.00 total
      // and 9.50 water, leaving 50.50; taking the water of the next row would give 10.00.
      const double total = 40.0 + r, water = 0.5 * (r - 1);
      EXPECT_EQ(g.CellText(7, r), F2(total)) << r;
      EXPECT_EQ(g.CellText(8, r), F2(water)) << r;
      EXPECT_EQ(g.CellText(9, r), F2(total - water)) << r;
    }
    EXPECT_EQ(g.CellText(1, 20), F2(2.0 * 20));  // left side of slice 20: boundary 20
    EXPECT_EQ(g.CellText(2, 20), F2(2.0 * 19));
    EXPECT_EQ(g.CellText(4, 20), F2(3.0 * 19));
    // The right side of slice 20 is boundary 19: -1 + 0.05 * 26 + 1 = 1.30.
    EXPECT_EQ(g.CellText(6, 20), F2(-1.0 + 0.05 * (45 - 19) + 1.0));
    EXPECT_EQ(g.CellText(7, GRID_HEADER_ROW + 2), CString("[ kPa ]"));
  });
}

TEST_F(ThreePartResults, SliceDetailsWorkOutWidthAngleBaseLengthAndWeight) {
  COmvikApp& a = theApp;
  // Each pass also switches the unit system, so two runs cover SI without earthquake and English
  // units with it.
  for (int seismic : {SEISMIC_NO, SEISMIC_YES}) {
    a.m_seismicChoice = seismic;
    a.m_groundAcceleration = 0.3;
    a.m_khFactor = 0.5;
    a.m_unitSystem = seismic == SEISMIC_YES ? UNITS_ENGLISH : UNITS_SI;
    const double lf = seismic == SEISMIC_YES ? 3.28084 : 1.0;
    // Factor for the unit weight, separate from the length factor lf; slice 30 has 19.60 in SI and
    // 124.77 in English units.
    const double uf = seismic == SEISMIC_YES ? 6.365627 : 1.0;
    CResultsDS_SliceMore_3Part more;
    OpenTable(more, "CResultsDS_SliceMore_3Part", [&](headless::Driver& d) {
      EXPECT_EQ(d.Caption(), CString("Slice Information for The Critical 3-Part Wedge Analized"));
      CFpspread1& g = Grid(d, 1092);
      for (int r : {1, 30, 45}) {
        // Slice r: right side at boundary r - 1, left side at boundary r; its base rises 0.05 m to
        // the right over 17 / 45 m.
        const double left = SliceX(r) * lf, right = SliceX(r - 1) * lf;
        // Boundary numbers grow to the left, so right minus left is positive: 17 / 45, or 0.38 m.
        const double D = right - left;
        // lf cancels between rise and width, so the angle is 7.54 degrees in both unit systems.
        const double alpha = std::atan(0.05 * lf / D) / kDeg;
        // Mean of the heights at the two sides, which makes height * D the area of a trapezoid and
        // W a weight per unit length of wall.
        const double height = ((a.m_ds3SliceTopY[r - 1] - a.m_ds3SliceBaseY[r - 1]) +
                               (a.m_ds3SliceTopY[r] - a.m_ds3SliceBaseY[r])) / 2.0 * lf;
        const double G = (19.0 + 0.02 * r) * uf;
        const double W = height * D * G;
        EXPECT_EQ(g.CellText(1, r), F2(left)) << r;
        EXPECT_EQ(g.CellText(3, r), F2(D)) << r;
        EXPECT_EQ(g.CellText(4, r), F2(alpha)) << r;
        EXPECT_EQ(g.CellText(5, r), F2(D / std::cos(alpha * kDeg))) << r;
        EXPECT_EQ(g.CellText(6, r), F2(G)) << r;
        EXPECT_EQ(g.CellText(7, r), F2(W)) << r;
        // The force is 0.15 * W from the acceleration and factor set above; without earthquake the
        // column shows dashes instead of zero.
        EXPECT_EQ(g.CellText(8, r), seismic == SEISMIC_NO ? CString("---") : F2(0.3 * 0.5 * W)) << r;
      }
      EXPECT_EQ(g.CellText(8, GRID_HEADER_ROW + 0), CString("Am x W"));
      EXPECT_EQ(g.CellText(7, GRID_HEADER_ROW + 2), CString(seismic == SEISMIC_YES ? "[ lb/ft ]" : "[ kN/m ]"));
    });
  }
}

TEST_F(ThreePartResults, TablesExportThroughTheirWorkingFilesAndPrintWithTheirTitles) {
  SettingsFolderGuard folder;
  OpenTabulated(0, [&](headless::Driver& d) {
    // The answer to the file dialog has to be queued before the press that opens it.
    headless::ExpectFileDialog(CString(folder.Path("critical.xlsx")));
    d.Press(1044);
    EXPECT_TRUE(folder.Exists("temp10.ss7"));
    EXPECT_TRUE(folder.Exists("critical.xlsx"));
    headless::ExpectFileDialogCancel();
    d.Press(2385);
    // A cancelled export must leave no working file behind, whereas the completed one above keeps
    // temp10.ss7 beside the workbook.
    EXPECT_FALSE(folder.Exists("temp11.ss7"));
    d.Press(2386);
    EXPECT_EQ(Grid(d, 2377).PrintSettings().header,
              CString("/cCritical Results for Specified Mesh -- 3 part wedge  on  /date  at  /time/n/n"));
  });
  CResultsDS_Slice_3Part slices;
  OpenTable(slices, "CResultsDS_Slice_3Part", [&](headless::Driver& d) {
    headless::ExpectFileDialog(CString(folder.Path("slices.xlsx")));
    d.Press(1094);
    EXPECT_TRUE(folder.Exists("temp12.ss7"));
    // The script for the nested dialog is registered first and runs inside the later press of
    // 1121, while the slice table is still open.
    headless::Expect("CResultsDS_SliceMore_3Part", [&](headless::Driver& more) {
      headless::ExpectFileDialog(CString(folder.Path("more.xlsx")));
      more.Press(1096);
      EXPECT_TRUE(folder.Exists("temp13.ss7"));
      more.Press(1095);
      EXPECT_EQ(Grid(more, 1092).PrintSettings().header,
                CString("/cSlice Information for the Critical 3-Part Wedge Analized.  on  /date  at  /time/n/n"));
      more.Press(IDOK);
    });
    d.Press(1121);
    headless::ExpectPress("CSliceDetails", IDOK);
    d.Press(1120);
  });
}

}  // namespace

namespace {

TEST_F(ThreePartResults, GermanCaptionsAndHelpTopics) {
  theApp.m_isGermanText = 1;
  theApp.m_hideDialogIdLabel = 1;
  // Returns an empty string when no help was opened, so a missing record fails the comparison
  // instead of dereferencing null.
  auto lastHelp = [] {
    const auto* help = headless::LastRecord(headless::Record::HELP);
    return help ? help->who : CString();
  };
  OpenResults([&](headless::Driver& d, CResultsDS_3Part&) {
    EXPECT_EQ(d.Caption(), CString("Results 3-Part Wedge Analysis(G)"));
    EXPECT_FALSE(d.Visible(1154));
    d.Help();
    EXPECT_EQ(lastHelp(), CString("Results_Direct_Sliding_3Part_Wedge.htm"));
  });
  OpenTabulated(0, [&](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Tabulated Results -- 3-Part Wedge(G)"));
    // The question button leads to its own topic, different from the one the results dialog opens
    // through Help.
    d.Press(1238);
    EXPECT_EQ(lastHelp(), CString("Question_Direct_Sliding_3Part.htm"));
  });
  CResultsDS_Slice_3Part slices;
  OpenTable(slices, "CResultsDS_Slice_3Part", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Slice Information for the Critical 3-Part Wedge Analyzed(G)"));
  });
  CResultsDS_SliceMore_3Part more;
  OpenTable(more, "CResultsDS_SliceMore_3Part", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Slice Information for The Critical 3-Part Wedge Analized(G)"));
  });
}

}  // namespace
