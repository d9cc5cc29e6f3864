/*
 * Drives the soil dialogs without a screen: the editors for three soils, the colours with their
 * file, and the read-only tables. Run queues a script under the dialog's class name and then opens
 * the dialog; the script types, presses, reads the controls and closes it. The shared state is
 * theApp, so tests set the project up before Run and check it afterwards. Messages and inner
 * dialogs have to be announced before the press that opens them. The colour tests add a scratch
 * settings folder, so that saving and retrieving work on a file of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "../app/SettingsFolderGuard.h"
#include "GeometryTestSupport.h"
#include "input/ModifySoilSemiComplex.h"
#include "input/ModifySoilSimple.h"
#include "input/SimpleSoilColors.h"
#include "input/SoilDataComplex10.h"
#include "input/SoilDataComplex25.h"
#include "input/SoilDataSimple.h"

namespace {

using geometry_test::ExpectNumbered;
using geometry_test::ExpectWarning;
using geometry_test::MessagesShown;

// Fields per soil: unit weight, friction angle, cohesion.
constexpr int kGamma[3] = {1095, 1099, 1103};
// Index 0 is the reinforced, 1 the retained and 2 the foundation soil. In the tiered dialog the
// same ids are layers 1 to 3.
constexpr int kPhi[3] = {1093, 1097, 1101};
constexpr int kCoh[3] = {1094, 1098, 1102};
constexpr int kRfC = 1110, kRfF = 1111;

class SoilDialogTest : public geometry_test::FreshProject {
 protected:
  template <class Dialog>
  INT_PTR Run(const char* who, headless::Script script) {
    // The name in who has to be that of Dialog: the type cannot supply the string itself, and the
    // DoModal below plays the script queued under it.
    headless::Expect(who, std::move(script));
    Dialog dlg;
    return dlg.DoModal();
  }
};

struct Entry {
  int id;
  const char* text;
};

struct SoilCase {
  const char* what;
  int units;
  std::vector<Entry> entries;
  const char* label;  // nullptr: stored
  const char* part;
  int focus;          // 0: the focus stays on OK
};

TEST_F(SoilDialogTest, ChecksInOrderWithTheirMessagesAndFocus) {
  // The limits 60, 0.1, 0.01 and 50 themselves are accepted. In English units 0.1 kN/m3 is 0.63656
  // lb/ft3 (20 kN/m3 shows as 127.3125), so 0.63 is refused and 0.6366 passes. With two negative
  // friction angles the earlier soil is reported, whichever was typed first.
  const SoilCase cases[] = {
      {"friction 60 and unit weight 0.1 pass", UNITS_SI, {{kPhi[1], "60"}, {kGamma[2], "0.1"}}, nullptr, nullptr, 0},
      {"negative friction", UNITS_SI, {{kPhi[2], "-1"}, {kPhi[1], "-2"}}, "Error No.1150", nullptr, kPhi[1]},
      {"friction above 60", UNITS_SI, {{kPhi[0], "60.01"}}, "Error No.1151", nullptr, kPhi[0]},
      {"negative cohesion", UNITS_SI, {{kCoh[2], "-0.1"}}, "Error No.1152", nullptr, kCoh[2]},
      {"unit weight below 0.1", UNITS_SI, {{kGamma[1], "0.0999"}}, "Error No.1153", "kN/m", kGamma[1]},
      {"English 0.63 lb/ft3", UNITS_ENGLISH, {{kGamma[0], "0.63"}}, "Error No.1153", "lb/ft", kGamma[0]},
      {"English 0.6366 lb/ft3 passes", UNITS_ENGLISH, {{kGamma[0], "0.6366"}}, nullptr, nullptr, 0},
      {"retained soil without strength", UNITS_SI, {{kPhi[1], "0"}, {kCoh[1], "0"}}, "Error No.1154", "Retained soil", 0},
      {"reduction factors 0.01 and 50 pass", UNITS_SI, {{kRfC, "0.01"}, {kRfF, "50"}}, nullptr, nullptr, 0},
      {"cohesion factor 0.0099", UNITS_SI, {{kRfC, "0.0099"}}, "Error No.1155", nullptr, kRfC},
      {"friction factor 50.1", UNITS_SI, {{kRfF, "50.1"}}, "Error No.1156", nullptr, kRfF},
  };
  for (const SoilCase& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.ResetProjectData();
    // Set after the reset, which puts the project back to its defaults, and before Run, since the
    // dialog shows and reads its fields in these units.
    theApp.m_unitSystem = c.units;
    int focus = -1;
    const INT_PTR result = Run<CModifySoilSimple>("CModifySoilSimple", [&](headless::Driver& d) {
      if (c.label) ExpectNumbered(c.label, c.part);
      for (const Entry& e : c.entries) d.Type(e.id, e.text);
      d.Press(IDOK);
      if (!d.Ended()) {
        focus = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      // The row without strength concerns two fields together, so the focus is expected to remain
      // on the pressed OK.
      EXPECT_EQ(focus, c.focus ? c.focus : IDOK);
      EXPECT_EQ(theApp.m_reinforcedSoilFrictionAngle, 34.0);
    } else {
      EXPECT_EQ(result, IDOK);
    }
    EXPECT_EQ(headless::Reset(), 0u);
  }
  // The last row was refused after a fresh reset, so the factor is the default 1 and not the 0.01
  // stored two rows earlier.
  EXPECT_EQ(theApp.m_rfCohesion, 1.0);
}

TEST_F(SoilDialogTest, UnitWeightAndCohesionPastTheirPhysicalBoundAreRefused) {
  // These bounds answer with a plain message box instead of a numbered error, and the text has to
  // name the quantity, the soil and the unit. 1e308 is still a finite number, so it is the bound
  // that has to catch it.
  const struct {
    int id;
    const char* text;
    const char* message;
  } cases[] = {{kGamma[2], "1e308", "Unit weight (foundation soil) should not exceed 1000000 kN/m3."},
               {kCoh[0], "2e6", "Cohesion, c (reinforced soil) should not exceed 1000000 kPa."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    theApp.ResetProjectData();
    int focus = -1;
    const INT_PTR result = Run<CModifySoilSimple>("CModifySoilSimple", [&](headless::Driver& d) {
      headless::ExpectMessageBox(IDOK, c.message);
      d.Type(c.id, c.text);
      d.Press(IDOK);
      focus = d.FocusId();
      d.Press(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(focus, c.id);
    EXPECT_EQ(theApp.m_foundationSoilUnitWeight, 20.0);
    EXPECT_EQ(headless::Reset(), 0u);
  }
}

TEST_F(SoilDialogTest, TieredSoilsAreLayersOneToThreeAndMayHaveNoStrength) {
  EXPECT_EQ(Run<CModifySoilSemiComplex>("CModifySoilSemiComplex", [](headless::Driver& d) {
              EXPECT_EQ(d.Caption(), CString("Soil Data"));
              EXPECT_EQ(d.Text(kPhi[0]), CString("28"));
              // Friction and cohesion of 0 together give Error No.1154 for the retained soil in
              // the simplified dialog; here the second layer may have them.
              d.Type(kPhi[1], "0");
              d.Type(kCoh[1], "0");
              d.Type(kGamma[2], "18.5");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_soilFrictionAngle[1], 0.0);
  EXPECT_EQ(theApp.m_soilUnitWeight[2], 18.5);
  EXPECT_EQ(theApp.m_retainedSoilFrictionAngle, 34.0);  // the simplified soils are not touched
}

TEST_F(SoilDialogTest, CohesionAboveTheThresholdAsksToContinue) {
  // 0.0001 raises nothing; 0.00011 raises Warning 1234 for the first such soil.
  Run<CModifySoilSimple>("CModifySoilSimple", [](headless::Driver& d) {
    d.Type(kCoh[0], "0.0001");
    d.Press(IDOK);
  });
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(theApp.m_reinforcedSoilCohesion, 0.0001);

  headless::Reset();
  Run<CModifySoilSimple>("CModifySoilSimple", [](headless::Driver& d) {
    // One warning is used up per OK: the first is declined, the second continued. Two soils are
    // above the threshold, yet each OK asks only once.
    ExpectWarning("Warning No.1234", false);
    ExpectWarning("Warning No.1234", true);
    d.Type(kCoh[2], "0.00011");
    d.Type(kCoh[1], "5");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(theApp.m_retainedSoilCohesion, 0.0);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_retainedSoilCohesion, 5.0);
  EXPECT_EQ(theApp.m_foundationSoilCohesion, 0.00011);
}

TEST_F(SoilDialogTest, EnterMovesThroughTheSoilFieldsOnly) {
  // The order is unit weight, friction, cohesion, soil by soil. The first id is repeated at the
  // end so that cycle[k + 1] also covers the step from the last field back to the first.
  const int cycle[10] = {1095, 1093, 1094, 1099, 1097, 1098, 1103, 1101, 1102, 1095};
  Run<CModifySoilSimple>("CModifySoilSimple", [&](headless::Driver& d) {
    // Enter in a field must not run the checks; if it did, this angle would bring up a message
    // that was not announced.
    d.Type(kPhi[0], "-5");  // would fail
    for (int k = 0; k < 9; ++k) {
      d.Focus(cycle[k]);
      d.Enter();
      EXPECT_EQ(d.FocusId(), cycle[k + 1]);
    }
    d.Focus(kRfC);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kRfC);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(SoilDialogTest, EnglishValuesConvertBothWays) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_reinforcedSoilCohesion = 10;
  Run<CModifySoilSimple>("CModifySoilSimple", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Soil Data"));
    EXPECT_EQ(d.Text(1092), CString("[lb/ft ³]"));
    EXPECT_EQ(d.Text(1057), CString("[lb/ft ²]"));
    // 20 kN/m3 x 6.365625 = 127.3125 lb/ft3, and 10 kPa x 20.8846 = 208.846 lb/ft2. That cohesion
    // is far above the threshold, hence the warning announced before OK.
    EXPECT_EQ(d.Text(kGamma[0]), CString("127.3125"));
    EXPECT_EQ(d.Text(kCoh[0]), CString("208.846"));
    ExpectWarning("Warning No.1234", true);
    d.Press(IDOK);
  });
  // Converting there and back may change the last bits, so exact equality would be too strict.
  EXPECT_NEAR(theApp.m_reinforcedSoilUnitWeight, 20.0, 1e-12);
  EXPECT_NEAR(theApp.m_reinforcedSoilCohesion, 10.0, 1e-12);
}

TEST_F(SoilDialogTest, DefaultTruncateQuestionAndHelp) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_isGermanText = 1;
  Run<CModifySoilSimple>("CModifySoilSimple", [](headless::Driver& d) {
    headless::ExpectPress("CQuestionRfRf", IDOK);
    EXPECT_EQ(d.Caption(), CString("Soil Data(G)"));
    d.Type(kPhi[2], "33.33351");
    d.Type(kCoh[1], "-1.2345");
    d.Type(kRfC, "1.23456");
    d.Press(1058);
    // Three decimals are kept. The results fit adding 0.5 to the thousandths and cutting toward
    // zero: 33333.51 + 0.5 gives 33334, and -1234.5 + 0.5 gives -1234.
    EXPECT_EQ(d.Text(kPhi[2]), CString("33.334"));
    EXPECT_EQ(d.Text(kCoh[1]), CString("-1.234"));
    EXPECT_EQ(d.Text(kRfC), CString("1.23456"));  // the factors are left as they are
    d.Press(1004);
    EXPECT_EQ(d.Text(kPhi[2]), CString("34"));
    // With English units DEFAULT sets a round 120 lb/ft3, not the 127.3125 that 20 kN/m3 converts
    // to.
    EXPECT_EQ(d.Text(kGamma[1]), CString("120"));
    EXPECT_EQ(d.Text(kCoh[1]), CString("0"));
    EXPECT_EQ(d.Text(kRfC), CString("1"));
    d.Press(1213);
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("Modify_Soil_Simple.htm"));
  EXPECT_EQ(theApp.m_reinforcedSoilFrictionAngle, 34.0);
}

// --- Soil colours ------------------------------------------------------------------------------

// A project reset finds the data folder again: the scratch folder is taken after it.
class SoilColorsTest : public SoilDialogTest {
 protected:
  void SetUp() override {
    SoilDialogTest::SetUp();
    m_guard.emplace();
  }
  void TearDown() override {
    m_guard.reset();
    SoilDialogTest::TearDown();
  }
  // Optional because the guard may be made only after the base SetUp has run. Folder() may be used
  // only while it is set, between SetUp and TearDown.
  std::optional<SettingsFolderGuard> m_guard;
  const SettingsFolderGuard& Folder() const { return *m_guard; }
};

TEST_F(SoilColorsTest, SaveThenRetrieveGivesTheColoursBackAndTheFileHasThreeLines) {
  EXPECT_EQ(Run<CSimpleSoilColors>("CSimpleSoilColors", [](headless::Driver& d) {
              headless::ExpectColorDialog(RGB(1, 2, 3));
              EXPECT_EQ(d.Caption(), CString("Soil Colors"));
              d.Press(1004);  // defaults
              d.Press(1042);  // retained
              d.Press(1108);  // save
              d.Press(IDCANCEL);
            }),
            IDCANCEL);
  // One colour per line as a decimal number, red + 256 x green + 65536 x blue: RGB(1, 2, 3) is 1 +
  // 512 + 196608 = 197121.
  EXPECT_EQ(Folder().Read(SOIL_COLORS_FILE_NAME), "8454143\r\n197121\r\n28637\r\n");
  EXPECT_NE(theApp.m_soilColour[1], RGB(1, 2, 3));  // Save does not store in the project

  Run<CSimpleSoilColors>("CSimpleSoilColors", [](headless::Driver& d) {
    d.Press(1109);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_soilColour[0], 8454143u);
  EXPECT_EQ(theApp.m_soilColour[1], RGB(1, 2, 3));
  EXPECT_EQ(theApp.m_soilColour[2], 28637u);
}

TEST_F(SoilColorsTest, RetrieveWithoutAFileShowsTheDefaultsAndCancelKeepsTheProject) {
  theApp.m_soilColour[0] = RGB(9, 9, 9);
  Run<CSimpleSoilColors>("CSimpleSoilColors", [](headless::Driver& d) {
    d.Press(1109);
    auto& dlg = static_cast<CSimpleSoilColors&>(d.Dialog());
    // No message is announced: a missing file counts as the default colours, in contrast to a
    // damaged one.
    EXPECT_EQ(dlg.m_pendingColour[0], 8454143u);
    EXPECT_EQ(dlg.m_pendingColour[1], 4227327u);
    EXPECT_EQ(dlg.m_pendingColour[2], 28637u);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_soilColour[0], RGB(9, 9, 9));
}

TEST_F(SoilColorsTest, DamagedFileChangesNothing) {
  // Too few lines, a line that is no number, a negative value, and 16777216, one more than the
  // largest colour 0xFFFFFF.
  const std::string bad[] = {"123\r\n", "1\r\nabc\r\n3\r\n", "1\r\n2\r\n-5\r\n", "1\r\n2\r\n16777216\r\n"};
  for (const std::string& bytes : bad) {
    Folder().Write(SOIL_COLORS_FILE_NAME, bytes);
    theApp.m_soilColour[0] = RGB(7, 7, 7);
    Run<CSimpleSoilColors>("CSimpleSoilColors", [](headless::Driver& d) {
      headless::ExpectMessageBox(IDOK, "ColorSimple.INF");
      d.Press(1109);
      // The first line is a valid colour in each of these files, yet it is not taken over: a file
      // is accepted whole or not at all.
      EXPECT_EQ(static_cast<CSimpleSoilColors&>(d.Dialog()).m_pendingColour[0], RGB(7, 7, 7));
      d.Press(IDOK);
    });
    EXPECT_EQ(theApp.m_soilColour[0], RGB(7, 7, 7));
  }
  // A last line without its line end keeps all its digits.
  Folder().Write(SOIL_COLORS_FILE_NAME, "1\r\n2\r\n345");
  COLORREF read[3] = {};
  EXPECT_EQ(ReadSimpleSoilColors(read), SoilColorsRead::OK);
  EXPECT_EQ(read[2], 345u);
}

TEST_F(SoilColorsTest, SaveWithoutADataFolderSaysSo) {
  theApp.m_settingsDirectory.Empty();
  Run<CSimpleSoilColors>("CSimpleSoilColors", [](headless::Driver& d) {
    // With no folder the file name stands alone in the message. The dialog stays open after a
    // failed save, so Help and Cancel can still be pressed.
    headless::ExpectMessageBox(IDOK, CString("The colours could not be saved in ") + SOIL_COLORS_FILE_NAME +
                                         ".\nThe folder does not exist.");
    d.Press(1108);
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("Modify_Soil_Colors.htm"));
}

TEST_F(SoilColorsTest, SwatchesShowThePendingColoursAtTheirPlaces) {
  Run<CSimpleSoilColors>("CSimpleSoilColors", [](headless::Driver& d) {
    const RecordingSurface rec = d.Paint();
    const auto fills = rec.OfKind(DrawOp::FILLRECT);
    ASSERT_EQ(fills.size(), 3u);
    // Client 360 x 390 pixels: x from 105 to 225, the first row from 40.6 to 65.
    EXPECT_NEAR(fills[0]->pts[0].x, 105, 1);
    EXPECT_NEAR(fills[0]->pts[0].y, 40.6, 1);
    EXPECT_NEAR(fills[0]->pts[1].x, 225, 1);
    EXPECT_NEAR(fills[0]->pts[1].y, 65, 1);
    EXPECT_EQ(fills[2]->brush.m_color, theApp.m_soilColour[2]);
    d.Press(IDCANCEL);
  });
}

// --- Read-only tables --------------------------------------------------------------------------

TEST_F(SoilDialogTest, ReductionLineOnlyWhenAFactorDiffers) {
  struct Case {
    double rfc, rff;
    const char* line;
  };
  // A difference of 0.0005 is ignored, one of 0.001 brings up the line, even though two decimals
  // then print both factors as 1.00.
  const Case cases[] = {
      {1.0, 1.0005, ""},
      {1.001, 1.0, "Reduction Factor for cohesion = 1.00 and Reduction Factor for friction = 1.00"},
      {1.5, 2.25, "Reduction Factor for cohesion = 1.50 and Reduction Factor for friction = 2.25"},
  };
  for (const Case& c : cases) {
    theApp.m_rfCohesion = c.rfc;
    theApp.m_rfTanPhi = c.rff;
    Run<CSoilDataSimple>("CSoilDataSimple", [&](headless::Driver& d) {
      EXPECT_EQ(d.Text(1146), CString(c.line));
      d.Press(IDOK);
    });
  }
}

TEST_F(SoilDialogTest, SimpleTableShowsUnitsAfterTheValues) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  theApp.m_retainedSoilCohesion = 1;
  theApp.m_isGermanText = 1;
  Run<CSoilDataSimple>("CSoilDataSimple", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Soil Data(G)"));
    // The values are rounded to two decimals: 127.3125 becomes 127.31, and 1 kPa x 20.8846 becomes
    // 20.88.
    EXPECT_EQ(d.Text(1224), CString("127.31 lb/ft ³."));
    EXPECT_EQ(d.Text(1222), CString("34.00 °"));
    EXPECT_EQ(d.Text(1226), CString("20.88 lb/ft ²."));
    d.Help();
    d.Press(IDOK);
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("View_Soils_Data.htm"));
  theApp.m_unitSystem = UNITS_SI;
  theApp.m_isGermanText = 0;
  Run<CSoilDataSimple>("CSoilDataSimple", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1230), CString("20.00 kN/m ³."));
    EXPECT_EQ(d.Text(1226), CString("1.00 kPa."));
    d.Press(IDOK);
  });
}

TEST_F(SoilDialogTest, GeneralTablesMarkTheLayersTheProjectDoesNotHave) {
  theApp.m_numSoilLayers = 4;
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run<CSoilDataComplex10>("CSoilDataComplex10", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1097), CString("[lb/ft ³]"));
    EXPECT_EQ(d.Text(1087), CString("127.31"));
    EXPECT_EQ(d.Text(1070), CString("28.00 °"));  // soil 4
    // The ids run with the layer: friction at 1066, cohesion at 1076 and unit weight at 1086 plus
    // the layer number, so soil 4 has its friction at 1070. Only the friction cell carries the
    // mark; the other two stay empty.
    for (int layer = 5; layer <= 10; ++layer) {
      EXPECT_EQ(d.Text(1066 + layer), CString("--- N / A --"));
      EXPECT_TRUE(d.Text(1086 + layer).IsEmpty());
      EXPECT_TRUE(d.Text(1076 + layer).IsEmpty());
    }
    d.Press(IDOK);
  });
  // With one layer the larger table still fills its first ten soils; the mark starts at soil 11.
  theApp.m_numSoilLayers = 1;
  Run<CSoilDataComplex25>("CSoilDataComplex25", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Soil Data"));
    EXPECT_EQ(d.Text(1145), CString("[lb/ft ²]"));
    EXPECT_EQ(d.Text(SoilData25FrictionId(10)), CString("28.00 °"));  // soils 1 to 10 always
    EXPECT_EQ(d.Text(SoilData25FrictionId(11)), CString("--- N / A --"));
    EXPECT_EQ(d.Text(SoilData25FrictionId(25)), CString("--- N / A --"));
    d.Press(IDOK);
  });
  theApp.m_numSoilLayers = 25;
  Run<CSoilDataComplex25>("CSoilDataComplex25", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(SoilData25UnitWeightId(25)), CString("127.31"));
    d.Press(IDOK);
  });
}

}  // namespace
