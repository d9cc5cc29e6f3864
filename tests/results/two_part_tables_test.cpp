// The tables of the two-part results: the status codes and the highlighted minimum of the
// tabulated results, the slice information and its "---" cells, the additional slice details
// worked by hand, the Spencer report in both modes and units, exports and printing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Grid.h"
#include "TwoPartResultsSupport.h"
#include "analysis/run/TranslationalRun.h"
#include "app/SettingsFolderGuard.h"
#include "results/ResultsDS_SliceMore_2Part.h"
#include "results/ResultsDS_Slice_2Part.h"
#include "res/StatusTexts.h"
#include "results/ResultsTabulatedDS_2Part.h"
#include "results/TwoPartResultReader.h"
#include "results/SpencerRun.h"

namespace {

using namespace ds_test;

CFpspread1& Grid(headless::Driver& d, int id) {
  CFpspread1* g = GridOf(d.Dialog(), id);
  if (!g) throw std::runtime_error("no grid");
  return *g;
}

TEST(TwoPartStatus, PositionTestsComeFirstThenZeta) {
  struct Case {
    double fs, xb, zeta;
    int status;
  } cases[] = {{FS_NO_RESULT, 2.0, 89.0, 90}, {FS_REJECTED, 4.0, 50.0, 90}, {FS_NOT_SOLVED, 4.0, 50.0, 91},
               {1.5, 2.0, 89.0, 20},  {1.5, 7.0, 50.0, 25},
               {1.5, 4.0, 89.0, 30},          {1.5, 4.0, 20.0, 35}, {1.5, 4.0, 20.001, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(TwoPartResultReader::Status(c.fs, c.xb, 2.0, 7.0, c.zeta), c.status) << c.xb << " " << c.zeta;
  for (int s : {20, 25, 30, 35}) EXPECT_FALSE(CResultsTabulatedDS_2Part::StatusTopic(s).IsEmpty());
  for (int s : {0, 90, 91}) EXPECT_TRUE(CResultsTabulatedDS_2Part::StatusTopic(s).IsEmpty());
}

TEST_F(TwoPartResults, TabulatedResultsShowMarkersHighlightTheLowestAndOpenNotes) {
  COmvikApp& a = theApp;
  a.m_dsLayerFs[2] = FS_NOT_ANALYSED;
  a.m_dsLayerXb[0] = a.m_dsTrialX1[0];  // on the front boundary: status 20
  a.m_numReinfLayers = 4;
  a.m_dsLayerFs[3] = FS_NOT_SOLVED;  // a fourth layer with no admissible trial, nothing solved
  CResultsTabulatedDS_2Part table;
  headless::Expect("CResultsTabulatedDS_2Part", [&](headless::Driver& d) {
    CFpspread1& found = Grid(d, 2376);
    CFpspread1& layers = Grid(d, 2377);
    EXPECT_EQ(found.CellText(6, 1), CString("1.500"));
    EXPECT_EQ(layers.CellText(1, 3), CString("7.00"));
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(layers.CellText(c, 3), CString("N/A")) << c;
    EXPECT_EQ(layers.CellText(3, 2), CString("8.00"));
    // Equal lowest values on the foundation and on layer 2: only the foundation is highlighted.
    EXPECT_EQ(found.Look(6, 1).back, RESULT_LOWEST_COLOUR);
    EXPECT_NE(layers.Look(6, 2).back, RESULT_LOWEST_COLOUR);
    EXPECT_EQ(table.m_layerStatus[0], 20);
    EXPECT_EQ(table.m_layerStatus[2], 90);
    EXPECT_EQ(layers.Look(7, 3).pictureName, CString("#471"));  // No Convergence
    EXPECT_EQ(table.m_layerStatus[3], 91);
    EXPECT_EQ(layers.Look(7, 4).pictureName, CString("#472"));  // Two part wedge is not feasible
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(layers.CellText(c, 4), CString("N/A")) << c;
    // A click on a STATUS picture opens its note, other cells and codes nothing.
    layers.UserClickCell(7, 1);
    layers.UserClickCell(7, 3);
    layers.UserClickCell(6, 1);
    found.UserClickCell(7, 1);
    d.Press(IDOK);
  });
  table.DoModal();
  const auto help = headless::RecordsOf(headless::Record::HELP);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].who, CString("Note20_Direct_Sliding.htm"));
}

TEST_F(TwoPartResults, SliceInformationOfTheFoundationAndItsDashedCells) {
  theApp.m_dsSliceWaterPressure[100][4] = 50.0;  // more than the total: a negative effective stress
  CResultsDS_Slice_2Part slices;
  slices.m_layer = 100;
  headless::Expect("CResultsDS_Slice_2Part", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Slice Information for Foundation Interface."));
    CFpspread1& g = Grid(d, 1042);
    EXPECT_EQ(g.CellText(2, 1), CString("---"));
    EXPECT_EQ(g.CellText(4, 1), CString("---"));
    EXPECT_EQ(g.CellText(6, 1), CString("1.00"));
    for (int c : {1, 3, 5}) EXPECT_EQ(g.CellText(c, 30), CString("---")) << c;
    EXPECT_EQ(g.CellText(1, 1), CString("2.00"));  // T at boundary 1
    EXPECT_EQ(g.CellText(9, 5), CString("-10.00"));
    headless::ExpectPress("CResultsDS_SliceMore_2Part", IDOK);
    d.Press(1121);
    headless::ExpectPress("CSliceDetails", IDOK);
    d.Press(1120);
    d.Press(IDOK);
  });
  slices.DoModal();
}

TEST_F(TwoPartResults, AdditionalSliceDetailsWorkedByHand) {
  COmvikApp& a = theApp;
  // Slice 3 of layer 1: sides at x 4 and 5, base from 1.0 to 1.5, ground 6 and 7 m, 18 kN/m3.
  a.m_dsSliceX[0][3] = 5.0;
  a.m_dsSliceX[0][4] = 4.0;
  a.m_dsSliceBaseY[0][3] = 1.5;
  a.m_dsSliceBaseY[0][4] = 1.0;
  a.m_dsSliceTopY[0][3] = 7.0;
  a.m_dsSliceTopY[0][4] = 6.0;
  a.m_dsSliceUnitWeight[0][4] = 18.0;
  a.m_seismicChoice = SEISMIC_YES;
  a.m_groundAcceleration = 0.2;
  a.m_khFactor = 0.5;
  CResultsDS_SliceMore_2Part more;
  more.m_layer = 0;
  headless::Expect("CResultsDS_SliceMore_2Part", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Additional Tabulated Details for Layer # 1"));
    CFpspread1& g = Grid(d, 1092);
    // Width 1, rise 0.5: alpha atan(0.5) = 26.57 degrees, base sqrt(1.25) = 1.12; mean height
    // (5.5 + 5) / 2 = 5.25, W = 1 x 5.25 x 18 = 94.5, Am x W = 0.1 x 94.5.
    EXPECT_EQ(g.CellText(3, 4), CString("1.00"));
    EXPECT_EQ(g.CellText(4, 4), CString("26.57"));
    EXPECT_EQ(g.CellText(5, 4), CString("1.12"));
    EXPECT_EQ(g.CellText(7, 4), CString("94.50"));
    EXPECT_EQ(g.CellText(8, 4), CString("9.45"));
    d.Press(IDOK);
  });
  more.DoModal();
  // Without seismicity the last column reads "---"; a slice of no width takes 0.0001.
  a.m_seismicChoice = SEISMIC_NO;
  a.m_dsSliceX[0][4] = 5.0;
  headless::Expect("CResultsDS_SliceMore_2Part", [](headless::Driver& d) {
    CFpspread1& g = Grid(d, 1092);
    EXPECT_EQ(g.CellText(8, 4), CString("---"));
    EXPECT_EQ(g.CellText(3, 4), CString("0.00"));
    d.Press(IDOK);
  });
  CResultsDS_SliceMore_2Part again;
  again.m_layer = 0;
  again.DoModal();
}

TEST_F(TwoPartResults, SpencerReportCaptionsUnitsAndModes) {
  COmvikApp& a = theApp;
  a.m_translationalMode = TRANS_MODE_TWO_PART;
  a.m_dsLayerIterations[4] = 50;
  a.m_dsLayerTheta[4] = 12.345;
  a.m_dsLayerForceImbalance[4] = 1.0;
  a.m_dsLayerMomentImbalance[4] = 2.0;
  a.m_dsLayerForceTolerance[4] = 10.0;
  a.m_dsLayerMomentTolerance[4] = 100.0;
  a.m_dsLayerFsChange[4] = 0.00012;
  a.m_unitSystem = UNITS_ENGLISH;
  a.m_isGermanText = 1;
  CSpencerRun report;
  report.m_layer = 4;
  headless::Expect("CSpencerRun", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Spencer's Run for Reinforcement Layer #5(G)"));
    EXPECT_EQ(d.Text(1312), CString("50"));
    EXPECT_EQ(d.Text(1313), CString("12.35    degrees."));
    EXPECT_EQ(d.Text(1314), CString("68.52     lb / ft"));
    EXPECT_EQ(d.Text(1315), CString("449.60     ft x lb / ft"));
    EXPECT_EQ(d.Text(1316), CString("+/- ( 685.19 )    lb / ft"));
    EXPECT_EQ(d.Text(1117),
              CString("Difference in Fs calculated in last two\n                 successive iterations:  +/- ( 0.0001 )"));
    EXPECT_TRUE(d.Visible(1119));  // stopped at the solver's limit
    d.Press(IDOK);
  });
  report.DoModal();

  // Three-part mode: the critical three-part wedge whatever m_layer holds; 30 iterations converged.
  a.m_translationalMode = TRANS_MODE_THREE_PART;
  a.m_unitSystem = UNITS_SI;
  a.m_isGermanText = 0;
  a.m_ds3CritIterations = 30;
  a.m_ds3CritForceImbalance = 1.0;
  CSpencerRun three;
  three.m_layer = 100;
  headless::Expect("CSpencerRun", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Spencer's Analysis Run"));
    EXPECT_EQ(d.Text(1312), CString("30"));
    EXPECT_EQ(d.Text(1314), CString("1.00     kN / m"));
    EXPECT_FALSE(d.Visible(1119));
    d.Press(IDOK);
  });
  three.DoModal();

  a.m_translationalMode = TRANS_MODE_TWO_PART;
  CSpencerRun foundation;
  foundation.m_layer = 100;
  headless::Expect("CSpencerRun", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Spencer's Run for Foundation-Reinforced Soil Interface"));
    d.Help();
    d.Press(IDOK);
  });
  foundation.DoModal();
  EXPECT_EQ(headless::LastRecord(headless::Record::HELP)->who, CString("Results_Direct_Sliding_3Part_Wedge.htm"));
}

TEST_F(TwoPartResults, TablesOpenFromTheMenuOnlyForASolvedSurface) {
  theApp.m_dsLayerFs[0] = FS_NO_RESULT;
  theApp.m_translationalMode = TRANS_MODE_TWO_PART;  // as the Main Menu leaves it
  OpenResults([](headless::Driver& d, CResultsDS_2Part& dlg) {
    headless::ExpectPress("CResultsTabulatedDS_2Part", IDOK);
    d.Dialog().RouteCommand(32773);
    d.Press(1003);  // layer 1 has no wedge
    EXPECT_FALSE(dlg.QueryMenuCommand(32778).m_enabled);
    EXPECT_FALSE(dlg.QueryMenuCommand(32780).m_enabled);
    d.Dialog().RouteCommand(32780);  // nothing opens
    d.Press(1003);
    EXPECT_TRUE(dlg.QueryMenuCommand(32780).m_enabled);
    headless::Expect("CResultsDS_Slice_2Part", [](headless::Driver& s) {
      EXPECT_EQ(s.Caption(), CString("Slice Information for Layer #2"));
      s.Press(IDOK);
    });
    d.Dialog().RouteCommand(32780);
    headless::Expect("CSpencerRun", [](headless::Driver& s) {
      EXPECT_EQ(s.Caption(), CString("Spencer's Run for Reinforcement Layer #2"));
      s.Press(IDOK);
    });
    d.Dialog().RouteCommand(32778);
  });
}

// Reads cell `cell` of the workbook's sheet with openpyxl.
std::string XlsxCell(const std::string& file, const std::string& cell) {
  const std::string cmd = "/usr/bin/python3 -c \"import openpyxl,sys; print(openpyxl.load_workbook(sys.argv[1]).active['" +
                          cell + "'].value)\" '" + file + "'";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

TEST_F(TwoPartResults, TablesExportWorkbooksAndPrintWithTheirTitles) {
  SettingsFolderGuard folder;
  theApp.m_projectFilePath = "/tmp/slope.QRDp";
  theApp.m_dsLayerFs[2] = FS_NOT_SOLVED;  // every wedge of layer 3 excluded
  CResultsTabulatedDS_2Part table;
  headless::Expect("CResultsTabulatedDS_2Part", [&](headless::Driver& d) {
    headless::ExpectFileDialog(CString(folder.Path("layers.xlsx")));
    d.Press(2385);
    EXPECT_TRUE(folder.Exists("temp5.ss7"));
    headless::ExpectFileDialog(CString(folder.Path("foundation.xlsx")));
    d.Press(1044);
    EXPECT_TRUE(folder.Exists("temp14.ss7"));
    d.Press(2386);
    d.Press(IDOK);
  });
  table.DoModal();
  const std::string layers = folder.Path("layers.xlsx");
  // Below the title and unit rows: layer 1's Xb and layer 2's factor of safety, as numbers.
  EXPECT_EQ(XlsxCell(layers, "D1"), "Xb");
  EXPECT_EQ(XlsxCell(layers, "D4"), "6");
  EXPECT_EQ(XlsxCell(layers, "G5"), "1.5");
  // Every column the screen shows, STATUS included: the words of each row's status picture.
  EXPECT_EQ(XlsxCell(layers, "H1"), "STATUS");
  for (int i = 0; i < 3; ++i) {
    const std::string words = StatusPictureText(TwoPartResultReader::StatusPictureId(table.m_layerStatus[i]));
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(XlsxCell(layers, "H" + std::to_string(4 + i)), words) << i;
  }
  EXPECT_EQ(XlsxCell(layers, "H6"), "Two part wedge is not feasible");
  EXPECT_EQ(XlsxCell(layers, "F6"), "N/A");
  EXPECT_EQ(XlsxCell(folder.Path("foundation.xlsx"), "H4"),
            StatusPictureText(TwoPartResultReader::StatusPictureId(table.m_layerStatus[DS_FOUNDATION])));
  const auto jobs = headless::RecordsOf(headless::Record::PRINT_JOB);
  ASSERT_EQ(jobs.size(), 1u);
  bool title = false;
  for (const DrawOp& op : jobs[0].pages.at(0).ops)
    if (op.kind == DrawOp::TEXT && op.text.Find("Data for 2 part wedge - Reinforcement Layers") != -1) title = true;
  EXPECT_TRUE(title);

  CResultsDS_SliceMore_2Part more;
  more.m_layer = 100;
  headless::Expect("CResultsDS_SliceMore_2Part", [&](headless::Driver& d) {
    d.Press(1095);
    EXPECT_EQ(Grid(d, 1092).PrintSettings().header,
              CString("/cAdditional Slice Information for Foundation Interface.  on  /date  at  /time/n/n"));
    headless::ExpectFileDialogCancel();
    d.Press(1096);
    EXPECT_FALSE(folder.Exists("temp8.ss7"));
    d.Press(IDOK);
  });
  more.DoModal();
}

}  // namespace
