// The rotational results dialog after a real run: the texts it shows, the re-run hints and caption,
// the agreement of its counts with the result store, its commands' check marks and enabling,
// the safety-map command, the captures, and the requests it leaves for the Main Menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "App.h"
#include "ResultsTestSupport.h"
#include "app/SettingsFolderGuard.h"
#include "analysis/run/RotationalResultReader.h"
#include "ui/PictureCapture.h"

namespace {

using namespace results_test;

TEST_F(ResultsAfterRun, ShowsTheCriticalCircleAndTheLayerCount) {
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    EXPECT_EQ(d.Caption(), CString("Results of Bishop Analysis"));
    EXPECT_EQ(dlg.m_showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(d.Text(1210), CString::Formatted("Minimum factor of safety = %.2f", theApp.m_rotCritFs));
    EXPECT_EQ(d.Text(1221), CString::Formatted("Radius = %.2f m.", theApp.m_rotCritRadius));
    EXPECT_EQ(d.Text(1058), CString("(Max. 0 layers)"));
    EXPECT_FALSE(d.Visible(1131));  // the simplified picture has no scale bar
    // This run has no reinforcement layers, and the dialog then holds 0.001 here, not zero.
    EXPECT_DOUBLE_EQ(dlg.m_maxTavail, 0.001);
  });
  EXPECT_EQ(theApp.m_useThetaExitMin, 0);  // the user's minimum angle served one run
}

TEST_F(ResultsAfterRun, ARunWithoutAFactorOfSafetyShowsNoneAndNotTheEarlierOne) {
  // The fixture has already finished one run, so the application still holds its factor and
  // radius. Zero unit weights for all three soils make the second run return false, and the dialog
  // must then show N/A instead of those older numbers.
  theApp.m_reinforcedSoilUnitWeight = theApp.m_retainedSoilUnitWeight = theApp.m_foundationSoilUnitWeight = 0.0;
  ASSERT_FALSE(RunRotationalAnalysis(theApp));
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    EXPECT_EQ(d.Text(1210), CString("Minimum factor of safety = N/A"));
    EXPECT_EQ(d.Text(1221), CString("Radius = N/A"));
  });
}

TEST_F(ResultsAfterRun, EnglishUnitsAndGermanCaption) {
  // The units are switched after the run. The stored radius stays in metres and is converted for
  // display: 10 m would read 32.81 ft.
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_isGermanText = 1;
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    EXPECT_EQ(d.Caption(), CString("Results of Bishop Analysis(G)"));
    EXPECT_EQ(d.Text(1221), CString::Formatted("Radius = %.2f ft.", theApp.m_rotCritRadius * 3.28084));
  });
}

TEST_F(ResultsAfterRun, SampleCountsTheTrialsTheRunCountedAndDrawsEveryStoredOne) {
  const int trials = theApp.m_rotTrialCount - 3;  // the counter starts at 3
  // Guards the checks below: with few or no trials the text and the line count could match without
  // proving much.
  ASSERT_GT(trials, 10);
  OpenResults([trials](headless::Driver& d, CResultsGlobal&) {
    d.Dialog().RouteCommand(32820);
    const RecordingSurface rec = d.Paint();
    const CString text = CString::Formatted(" %d out of %d analyzed circles are displayed. ", trials, trials);
    EXPECT_EQ(rec.Texts(text).size(), 1u);
    // Every circle is 101 segments of the purple pen.
    EXPECT_EQ(LinesWithPen(rec, RGB(128, 0, 128), 1).size(), static_cast<size_t>(101 * trials));
  });
}

TEST_F(ResultsAfterRun, MoreTrialsThanTheStoreHoldsKeepsTheResultsOnShow) {
  // The counter is set by hand; no further trials are run. Less its start of 3 it stands for
  // 130000 counted trials, while the last index the store can hold is 119997, which gives 119997 -
  // 3 = 119994 stored.
  theApp.m_rotTrialCount = 130003;  // counted beyond the store
  OpenResults(
      [](headless::Driver& d, CResultsGlobal&) {
        EXPECT_FALSE(d.Ended());  // the results stay open
        const RotationalResultReader reader(theApp);
        EXPECT_EQ(reader.TrialsStored(), 119994);
        EXPECT_EQ(reader.SampleText(), CString(" 119994 out of 130000 analyzed circles are displayed. "));
      },
      [] {
        // The error appears while the results are opening, before the script above gets control,
        // so its answer has to be registered in this second callback.
        headless::Expect("CPolicing", [](headless::Driver& d) {
          EXPECT_EQ(d.Text(1039), CString("Error No.3301"));
          EXPECT_GE(d.Text(1040).Find(CString("130000 circles")), 0) << d.Text(1040).Utf8();
          d.Press(IDOK);
        });
      });
}

// Warning 3300 is shown when switching the map on or off only when the run counted trials the
// store could not keep.
TEST_F(ResultsAfterRun, SafetyMapWarnsOnlyWhenTrialsWereLeftOutOfTheStore) {
  // The two counters sit on either side of the limit. 119997 gives 119994 counted and 119994
  // stored, so nothing is left out; 119998 counts one trial more than is stored.
  for (const int counter : {119997, 119998}) {
    theApp.m_rotTrialCount = counter;
    const bool beyond = counter > 119997;
    OpenResults(
        [beyond](headless::Driver& d, CResultsGlobal&) {
          // Opening the results may already have recorded a CPolicing box for error 3301. Counting
          // starts from this position so that the box is not taken for a warning of the map
          // command.
          const size_t before = headless::RecordsOf(headless::Record::DIALOG).size();
          if (beyond) headless::ExpectPress("CPolicing", IDOK);
          ExpectSafetyMapSettings(3.0);
          d.Dialog().RouteCommand(32784);
          // Switching the map off asks for no settings, so the warning is the one dialog expected
          // here.
          if (beyond) headless::ExpectPress("CPolicing", IDOK);
          d.Dialog().RouteCommand(32784);
          const auto shown = headless::RecordsOf(headless::Record::DIALOG);
          int warnings = 0;
          for (size_t i = before; i < shown.size(); ++i)
            if (shown[i].who == CString("CPolicing")) {
              EXPECT_EQ(shown[i].texts.at(1039), CString("Warning No.3300"));
              ++warnings;
            }
          // One warning comes from switching the map on and one from switching it off.
          EXPECT_EQ(warnings, beyond ? 2 : 0) << "counter " << beyond;
        },
        [beyond] {
          if (beyond) headless::ExpectPress("CPolicing", IDOK);  // Error 3301 as the results open
        });
  }
}

TEST(RotationalResultReader, IndexRangeAndCountsFollowTheCounter) {
  struct Case {
    int counter, stored, counted, last;
  };
  // Trials occupy the indices from 4 up to the counter, so 253 gives 253 - 3 = 250 of them. A
  // counter of 0 must give zero trials, not -3. At 200000 the counted number still follows the
  // counter, 199997, while the stored number and the last index stop at 119994 and 119997.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{3, 0, 0, 3}, Case{253, 250, 250, 253}, Case{119997, 119994, 119994, 119997},
                        Case{200000, 119994, 199997, 119997}}) {
    theApp.m_rotTrialCount = c.counter;
    const RotationalResultReader reader(theApp);
    EXPECT_EQ(reader.TrialsStored(), c.stored) << c.counter;
    EXPECT_EQ(reader.TrialsCounted(), c.counted) << c.counter;
    EXPECT_EQ(reader.LastStoredIndex(), c.last) << c.counter;
  }
  // This test has no fixture to clean up after it, and the counter lives in the global application
  // object, so it is reset here for the tests that follow.
  theApp.ResetProjectData();
}

// The re-run hints and caption from the per-point minima, on a hand-made store.
TEST_F(ResultsAfterRun, RerunCaptionNamesWhatTheCriticalCircleTouches) {
  struct Case {
    // Indices of the start point (0 to 4) and the exit point (0 to 2) that are given the lowest
    // factor of safety.
    int start, exit;
    double theta;
    const char* caption;
    bool enabled;
  };
  // A critical point at either end of its range suggests widening that range: start 0 or 4 adds
  // X1-->X2, exit 0 or 2 adds X3-->X4. An angle at the limit adds Theta. The last row touches none
  // of them, with 49.9 just below the limit, so the button keeps its plain caption and is
  // disabled.
  const Case cases[] = {
      {0, 2, 50.0, "Re-Run\nX1-->X2\nX3-->X4\nTheta", true},
      {4, 0, 30.0, "Re-Run\nX1-->X2\nX3-->X4", true},
      {2, 2, 50.0, "Re-Run\nX3-->X4\nTheta", true},
      {0, 1, 50.0, "Re-Run\nX1-->X2\nTheta", true},
      {2, 0, 30.0, "Re-Run\nX3-->X4", true},
      {4, 1, 30.0, "Re-Run\nX1-->X2", true},
      {2, 1, 50.0, "Re-Run\nTheta", true},
      {2, 1, 49.9, "Re-Run...", false},
  };
  for (const Case& c : cases) {
    // The background values rise from 2.0 in steps of 0.01, so the 1.5 set below is the single
    // minimum of each array. For start 4 the entries are 2.00, 2.01, 2.02, 2.03 and 1.50.
    for (int i = 0; i < 5; ++i) theApp.m_rotEntryFs[i] = 2.0 + i * 0.01;
    for (int j = 0; j < 3; ++j) theApp.m_rotExitFs[j] = 2.0 + j * 0.01;
    theApp.m_rotEntryFs[c.start] = 1.5;
    theApp.m_rotExitFs[c.exit] = 1.5;
    // All angles begin well under the limit, and just the critical start point's is then replaced.
    // The Theta hint therefore depends on that one entry.
    for (int i = 0; i < 5; ++i) theApp.m_rotEntryTheta[i] = 30.0;
    for (int j = 0; j < 3; ++j) theApp.m_rotExitTheta[j] = 30.0;
    theApp.m_rotEntryTheta[c.start] = c.theta;  // the limit is 51 - 1 = 50
    OpenResults([&c](headless::Driver& d, CResultsGlobal& dlg) {
      EXPECT_EQ(dlg.m_critStartIndex, c.start);
      EXPECT_EQ(dlg.m_critExitIndex, c.exit);
      EXPECT_EQ(d.Text(1301), CString(c.caption)) << c.caption;
      EXPECT_EQ(d.Enabled(1301), c.enabled) << c.caption;
    });
  }
}

TEST_F(ResultsAfterRun, MenuChecksEnablingAndTexts) {
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    // The menu the backend shows above the picture asks the dialog for each item's state.
    ASSERT_EQ(dlg.Template().menu, 597u);
    const MenuTemplate* menu = FindMenuTemplate(597);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->popups.size(), 4u);
    EXPECT_EQ(menu->popups[3].items.at(0).id, 32800u);
    CCmdUI capture;
    capture.m_nID = 32800;
    static_cast<CDialog&>(dlg).OnUpdateMenuCommand(&capture);
    EXPECT_FALSE(capture.m_enabled);  // only while the safety map is shown
    // Each of these commands is a toggle that starts unchecked. The state is asked for again after
    // routing, because the check mark comes from the dialog's current state. They all stay
    // switched on for the rest of this test.
    for (UINT id : {32814u, 32818u, 32820u, 32785u, 32787u, 32825u}) {
      EXPECT_EQ(dlg.QueryMenuCommand(id).m_checked, 0) << id;
      d.Dialog().RouteCommand(static_cast<int>(id));
      EXPECT_EQ(dlg.QueryMenuCommand(id).m_checked, 1) << id;
      EXPECT_TRUE(dlg.QueryMenuCommand(id).m_enabled) << id;
    }
    EXPECT_TRUE(d.Visible(1343));  // shown with the ten most critical circles
    // Without water: no water pressure, the normal stress is plain.
    EXPECT_FALSE(dlg.QueryMenuCommand(32789).m_enabled);
    EXPECT_EQ(dlg.QueryMenuCommand(32787).m_text, CString("&Normal stress"));
    EXPECT_FALSE(dlg.QueryMenuCommand(32800).m_enabled);
    // Having normal stress (32787) switched on by the loop does not check the "All of the Above"
    // item.
    EXPECT_EQ(dlg.QueryMenuCommand(32793).m_checked, 0);
    EXPECT_TRUE(dlg.QueryMenuCommand(32773).m_enabled);
  });
}

TEST_F(ResultsAfterRun, NormalStressTextFollowsTheWaterAndStressSettings) {
  struct Case {
    int water, stress;
    const char* text;
    bool waterPressure;
  };
  // Water pressure needs both a water option and a stress mode other than total: phreatic water
  // with total stress leaves it disabled, and so does effective stress without water. The menu
  // text follows the same two settings.
  for (const Case& c : {Case{WATER_PHREATIC, STRESS_EFFECTIVE, "&Effective normal stress", true},
                        Case{WATER_PHREATIC, STRESS_TOTAL, "&Total normal stress", false},
                        Case{WATER_PIEZOMETRIC, STRESS_MIXED, "Total/&Effective normal stress", true},
                        Case{WATER_NONE, STRESS_EFFECTIVE, "&Normal stress", false}}) {
    theApp.m_waterOption = c.water;
    theApp.m_analysisStressMode = c.stress;
    OpenResults([&c](headless::Driver& d, CResultsGlobal& dlg) {
      EXPECT_EQ(dlg.QueryMenuCommand(32787).m_text, CString(c.text));
      EXPECT_EQ(dlg.QueryMenuCommand(32789).m_enabled, c.waterPressure);
      // "All of the Above" switches water pressure on only where it can be shown, and a second
      // choice switches all three off.
      d.Dialog().RouteCommand(32793);
      EXPECT_EQ(dlg.m_showSlices, 1);
      EXPECT_EQ(dlg.m_showNormalStress, 1);
      EXPECT_EQ(dlg.m_showWaterPressure, c.waterPressure ? 1 : 0);
      d.Dialog().RouteCommand(32793);
      // The three flags are 0 or 1, so a zero sum means each is off. Where water pressure is
      // unavailable the sum goes from 2 to 0: the second choice must switch off even though the
      // third flag was not set.
      EXPECT_EQ(dlg.m_showSlices + dlg.m_showNormalStress + dlg.m_showWaterPressure, 0);
    });
  }
}

TEST_F(ResultsAfterRun, SafetyMapHidesTheViewControlsAndCancelSwitchesItOff) {
  // Set beforehand so that the check for 0 below proves that showing the map clears the flag; a
  // captured picture no longer counts as ready once the map is shown anew.
  theApp.m_rotationalSafetyMapReady = 1;
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    ExpectSafetyMapSettings(3.0);
    d.Dialog().RouteCommand(32784);
    EXPECT_EQ(dlg.m_showSafetyMap, 1);
    EXPECT_EQ(theApp.m_rotationalSafetyMapReady, 0);
    EXPECT_DOUBLE_EQ(dlg.m_plotMaxFs, 3.0);
    EXPECT_TRUE(dlg.QueryMenuCommand(32800).m_enabled);
    for (int id : {1301, 1016, 1015, 1013, 1014, 1017, 1181, 1180, 1086, 1343, 1066}) EXPECT_FALSE(d.Visible(id)) << id;

    // Switching off opens no settings dialog, so none is expected here.
    d.Dialog().RouteCommand(32784);  // off again
    for (int id : {1301, 1016, 1015, 1013, 1014, 1017, 1181, 1180, 1086, 1343, 1066}) EXPECT_TRUE(d.Visible(id)) << id;

    // This time the settings are left with Escape while the map is being switched on. The map must
    // stay off and the view controls must stay visible.
    headless::Expect("CSafetyMap", [](headless::Driver& s) { s.Escape(); });
    d.Dialog().RouteCommand(32784);
    EXPECT_EQ(dlg.m_showSafetyMap, 0);
    EXPECT_TRUE(d.Visible(1301));
  });
}

// Width and height of a bitmap file, as its information header gives them.
std::pair<int, int> BmpSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A bitmap begins with a 14-byte file header and a 40-byte information header, 54 bytes
  // together. A missing, short or foreign file yields {0, 0}, so the caller's comparison fails
  // instead of reading past the end.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return {0, 0};
  // Joins four bytes, lowest first, into one number: 32, 3, 0, 0 gives 32 + 3 * 256 = 800. The
  // casts to an unsigned byte keep values above 127 from being sign-extended into the higher
  // bytes.
  auto i32 = [&](int at) {
    return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
                            static_cast<std::uint8_t>(bytes[at + 2]) << 16 | static_cast<std::uint8_t>(bytes[at + 3]) << 24);
  };
  return {i32(18), i32(22)};
}

TEST_F(ResultsAfterRun, SafetyMapCaptureWritesTheFigureDrawnForTheReportsPage) {
  // Declared outside the script, so the folder exists for as long as the dialog is open and writes
  // into it.
  SettingsFolderGuard folder;
  OpenResults([&folder](headless::Driver& d, CResultsGlobal& dlg) {
    ExpectSafetyMapSettings(3.0);
    d.Dialog().RouteCommand(32784);
    headless::Expect("CPolicing_2Lines", [](headless::Driver& n) {
      EXPECT_EQ(n.Text(1039), CString("NOTE No.2629"));
      n.Press(IDOK);
    });
    d.Dialog().RouteCommand(32800);
    // Read after the capture and compared below with the dialog's own members: drawing at the
    // page's size must not leave that size behind in them.
    const CSize client = headless::ClientSizeOf(d.Dialog());
    // Whatever the window's size, the picture is drawn for the page's picture box, and the
    // window keeps its own size for its read-out.
    EXPECT_EQ(BmpSize(folder.Path("Veldor1.bmp")), std::make_pair(PRINT_PICTURE_WIDTH, PRINT_PICTURE_HEIGHT));
    EXPECT_EQ(theApp.m_rotationalSafetyMapReady, 1);
    EXPECT_TRUE(d.Visible(1178));  // the read-out is shown again
    EXPECT_EQ(dlg.m_clientWidth, client.cx);
    EXPECT_EQ(dlg.m_clientHeight, client.cy);
  });
}

TEST_F(ResultsAfterRun, ACaptureThatCannotBeWrittenSaysSoAndMarksNothingReady) {
  // The folder does not exist, so the map can be shown as usual but writing its bitmap fails.
  theApp.m_settingsDirectory = "/nonexistent/omvik/folder";
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    ExpectSafetyMapSettings(3.0);
    d.Dialog().RouteCommand(32784);
    headless::ExpectMessageBox(IDOK, "could not be written:\n/nonexistent/omvik/folder/");
    d.Dialog().RouteCommand(32800);
    EXPECT_NE(headless::LastRecord(headless::Record::MESSAGE_BOX)->text.Find(CString(".bmp\nThe folder does not exist.")), -1);
    // Showing the map had cleared the flag, and the failed capture must not set it; otherwise the
    // Main Menu would be told of a picture that was not written.
    EXPECT_EQ(theApp.m_rotationalSafetyMapReady, 0);
  });
}

TEST_F(ResultsAfterRun, ScreenCaptureGoesToTheChosenFileAndShowsTheViewControls) {
  SettingsFolderGuard folder;
  OpenResults([&folder](headless::Driver& d, CResultsGlobal&) {
    ExpectSafetyMapSettings(3.0);
    d.Dialog().RouteCommand(32784);
    headless::Expect("CPolicing_2Lines", headless::PressScript(IDOK));
    headless::ExpectFileDialog(CString(folder.Path("picture.bmp")));
    d.Dialog().RouteCommand(32796);
    const CSize client = headless::ClientSizeOf(d.Dialog());
    // This capture takes the width of the window, unlike the one for the report, which has the
    // fixed page size.
    EXPECT_EQ(BmpSize(folder.Path("picture.bmp")).first, client.cx);
    // The map had hidden these controls; the command brings them back.
    for (int id : {1086, 1301, 1181, 1180, 1017, 1016, 1015, 1013, 1014}) EXPECT_TRUE(d.Visible(id)) << id;
    // A picture saved to a file of the user's choice is not the report's picture, so it does not
    // count as ready.
    EXPECT_EQ(theApp.m_rotationalSafetyMapReady, 0);
  });
  const auto* request = headless::LastRecord(headless::Record::FILE_DIALOG);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->details.at("defExt"), CString("bmp"));
  EXPECT_EQ(request->details.at("fileName"), CString("*.bmp"));
}

TEST_F(ResultsAfterRun, OkKeepsTheViewEscapeDoesNot) {
  // A known starting scale makes the results exact: one zoom step multiplies it by 1.1, giving
  // 0.909095, and the move button adds 10 to the horizontal shift.
  theApp.m_simpleViewScale = 0.82645;
  OpenResults([](headless::Driver& d, CResultsGlobal&) {
    d.Press(1180);  // zoom in: the results view follows at once
    d.Press(1014);
    d.Press(IDOK);
  });
  EXPECT_NEAR(theApp.m_simpleViewScale, 0.82645 * 1.1, 1e-12);
  EXPECT_DOUBLE_EQ(theApp.m_simpleViewShiftX, 10.0);
  EXPECT_NEAR(theApp.m_resultsViewScale, 0.82645 * 1.1, 1e-12);

  OpenResults([](headless::Driver& d, CResultsGlobal&) { d.Press(1017); });  // fit, then Escape
  // The value accepted with OK earlier is still there, so the fit made in the second dialog was
  // dropped.
  EXPECT_NEAR(theApp.m_simpleViewScale, 0.82645 * 1.1, 1e-12);
}

TEST_F(ResultsAfterRun, LayerSelectorStaysWithinTheDrawnLayers) {
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_numReinfLayers = 2;
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    EXPECT_EQ(d.Text(1058), CString("(Max. 2 layers)"));
    // One press more than there are layers: the number has to stop at 2. The selected layer is the
    // zero-based index, hence 1 for layer number 2.
    for (int k = 0; k < 3; ++k) d.Press(1003);
    EXPECT_EQ(dlg.m_layerNumber, 2);
    EXPECT_EQ(dlg.m_selectedLayer, 1);
    // Three presses from 2 go to 1, then 0, and stay at 0. Number 0 selects no layer, which is
    // held as index 102 because index 0 is already the first layer.
    d.Press(1008);
    d.Press(1008);
    d.Press(1008);
    EXPECT_EQ(dlg.m_layerNumber, 0);
    EXPECT_EQ(dlg.m_selectedLayer, 102);
    d.Type(1054, "7");  // beyond the layers: none drawn
    EXPECT_EQ(dlg.m_selectedLayer, 102);
    d.Type(1054, "1");
    EXPECT_EQ(dlg.m_selectedLayer, 0);
  });
}

TEST_F(ResultsAfterRun, HelpOpensTheResultsTopic) {
  OpenResults([](headless::Driver& d, CResultsGlobal&) { d.Help(); });
  const auto* help = headless::LastRecord(headless::Record::HELP);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->who, CString("Results_Bishop_Analysis.htm"));
}

TEST_F(ResultsAfterRun, ReadOutShowsCoordinatesAndTheFsOfTheStartPointUnderThePointer) {
  OpenResults([](headless::Driver& d, CResultsGlobal& dlg) {
    const CSize c = headless::ClientSizeOf(d.Dialog());
    // Pixels per metre, computed as the drawing does it; 10.0 is the slope height. A client height
    // of 800 at view scale 1 gives 800 / 10 * 0.25 = 20.
    const double s = c.cy / 10.0 * 0.25 * theApp.m_simpleViewScale;
    const double x0 = 0.45 * c.cx + theApp.m_simpleViewShiftX, y0 = 0.6 * c.cy + theApp.m_simpleViewShiftY;
    // Aims at the point 5 m right of the toe and 2 m above it; pixel rows grow downwards, so the
    // height is subtracted. Cutting to whole pixels would move x below 5, hence the added 1, while
    // for y it moves the pointer up. Both readings thus land at or just above the wanted value and
    // begin with 5.0 and 2.0.
    d.MouseMove(static_cast<int>(x0 + 5 * s) + 1, static_cast<int>(y0 - 2 * s));
    EXPECT_GE(d.Text(1178).Find(CString("X = 5.0")), 0) << d.Text(1178).Utf8();
    EXPECT_GE(d.Text(1177).Find(CString("Y = 2.0")), 0) << d.Text(1177).Utf8();
    d.MouseMove(0, 100);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));

    // With the Fs distribution shown, the same two read-out fields change their meaning: over a
    // start point the first gives its factor of safety and the second is emptied.
    d.Dialog().RouteCommand(32814);
    // The start points are 2 m apart from 12 m on, so 16 m is index (16 - 12) / 2 = 2, the entry
    // compared below.
    const int x16 = static_cast<int>(x0 + 16 * s);  // the third of the start points 12, 14, ..., 20
    d.MouseMove(x16, 50);
    EXPECT_EQ(d.Text(1178), CString::Formatted("Fs = %.2f", theApp.m_rotEntryFs[2]));
    EXPECT_EQ(d.Text(1177), CString());
    (void)dlg;
  });
}

}  // namespace
