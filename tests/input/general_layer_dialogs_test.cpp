// The small dialogs of the general geometry's layer dialog: the reduction factors, the layer
// colours with their settings file, adding and removing layers, and the red frame with its
// settings file and the fields that move every layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../app/SettingsFolderGuard.h"
#include "GeometryTestSupport.h"
#include "input/LayersAdd.h"
#include "input/LayersRemove.h"
#include "input/ModifyRfRfComplex.h"
#include "input/ModifySoilColors.h"
#include "input/PagesSetting.h"

namespace {

using geometry_test::ExpectNumbered;
using geometry_test::MessagesShown;

class LayerDialogTest : public geometry_test::FreshProject {
 protected:
  template <class Dialog>
  INT_PTR Run(const char* who, headless::Script script, const std::function<void(Dialog&)>& setUp = {}) {
    // The script is queued before the dialog exists. The optional setUp then fills in what a
    // caller would hand over, such as the number of layers, and has to run before DoModal; an
    // empty function is skipped.
    headless::Expect(who, std::move(script));
    Dialog dlg;
    if (setUp) setUp(dlg);
    return dlg.DoModal();
  }
};

// --- Reduction factors -----------------------------------------------------------------------

constexpr int kRfC = 1110, kRfF = 1111;

TEST_F(LayerDialogTest, ReductionFactorsAreCheckedInOrderWithinTheirLimits) {
  struct Case {
    const char *cohesion, *friction;
    const char* label;  // nullptr: stored
    int focus;
  };
  // Both limits belong to the accepted range: 0.01 and 50 are stored, 0.009 and 50.01 refused. The
  // cohesion is checked before the friction.
  const Case cases[] = {
      {"0.01", "50", nullptr, 0},    {"50", "0.01", nullptr, 0},       {"0.009", "1", "Error No.1155", kRfC},
      {"50.01", "1", "Error No.1155", kRfC}, {"1", "0.009", "Error No.1156", kRfF}, {"1", "50.01", "Error No.1156", kRfF},
      {"0", "100", "Error No.1155", kRfC},  // only the first failing factor is reported
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cohesion) + " / " + c.friction);
    // Each case starts from 1.0 for both factors, so that a refusal can be shown to have left them
    // alone.
    theApp.m_rfCohesion = theApp.m_rfTanPhi = 1.0;
    int focus = 0;
    const INT_PTR result = Run<CModifyRfRfComplex>("CModifyRfRfComplex", [&](headless::Driver& d) {
      // The texts name 0.1 as the lower limit although 0.01 is accepted.
      if (c.label) ExpectNumbered(c.label, "limited between 0.1 and 50.0");
      d.Type(kRfC, c.cohesion);
      d.Type(kRfF, c.friction);
      d.Press(IDOK);
      // A refused OK leaves the dialog open. The focus has to be read now, inside the script, and
      // the dialog cancelled so that DoModal returns.
      if (!d.Ended()) {
        focus = d.FocusId();
        d.Press(IDCANCEL);
      }
    });
    EXPECT_EQ(MessagesShown().size(), c.label ? 1u : 0u);
    if (c.label) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(focus, c.focus);
      EXPECT_EQ(theApp.m_rfCohesion, 1.0);
      EXPECT_EQ(theApp.m_rfTanPhi, 1.0);
    } else {
      EXPECT_EQ(result, IDOK);
      // The stored factor must equal the parsed text exactly, with no rounding by the field.
      EXPECT_EQ(theApp.m_rfCohesion, std::stod(c.cohesion));
      EXPECT_EQ(theApp.m_rfTanPhi, std::stod(c.friction));
    }
    // The records would otherwise carry over, and the message count of the next case would include
    // this one's.
    headless::ClearRecords();
  }
}

TEST_F(LayerDialogTest, ReductionFactorsEnterCyclesAndCorrectingTheFirstShowsTheSecond) {
  Run<CModifyRfRfComplex>("CModifyRfRfComplex", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Reduction factors to Soils' Cohesion and Friction"));
    d.Type(kRfC, "0");
    d.Type(kRfF, "100");
    d.Focus(kRfC).Enter();
    EXPECT_EQ(d.FocusId(), kRfF);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kRfC);
    EXPECT_TRUE(MessagesShown().empty());
    // Queued only after Enter has been tried on both fields, so that the line above can show that
    // Enter ran no check. OK then reports the cohesion alone; the friction is reported at the next
    // OK, once the cohesion is valid.
    ExpectNumbered("Error No.1155");
    d.Press(IDOK);
    d.Type(kRfC, "1.23456789012345");
    ExpectNumbered("Error No.1156");
    d.Press(IDOK);
    d.Type(kRfF, "2");
    d.Press(IDOK);
  });
  // A typed value keeps every digit.
  EXPECT_EQ(theApp.m_rfCohesion, 1.23456789012345);
  EXPECT_EQ(theApp.m_rfTanPhi, 2.0);
}

TEST_F(LayerDialogTest, ReductionFactorsDefaultThenCancelChangesNothing) {
  theApp.m_rfCohesion = 1.5;
  theApp.m_rfTanPhi = 2.5;
  theApp.m_isGermanText = 1;
  Run<CModifyRfRfComplex>("CModifyRfRfComplex", [](headless::Driver& d) {
    // The note opens from the button pressed below, so its answer has to be queued before that
    // press.
    headless::ExpectPress("CQuestionRfRf", IDOK);
    EXPECT_EQ(d.Caption(), CString("Reduction factors to Soils' Cohesion and Friction(G)"));
    EXPECT_EQ(d.Text(kRfF), CString("2.5"));
    d.Press(1004);
    EXPECT_EQ(d.Text(kRfC), CString("1"));
    EXPECT_EQ(d.Text(kRfF), CString("1"));
    d.Press(1213);
    d.Help();
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("Modify_RF_RF_Complex.htm"));
  EXPECT_EQ(theApp.m_rfCohesion, 1.5);
  EXPECT_EQ(theApp.m_rfTanPhi, 2.5);
}

// --- Layer colours ---------------------------------------------------------------------------

class LayerColorsTest : public LayerDialogTest {
 protected:
  // The guard is created after the base fixture has set up and is released before the base fixture
  // tears down, so its life lies inside that of the project. The std::optional makes this order
  // possible; a plain member would live as long as the fixture object.
  void SetUp() override {
    LayerDialogTest::SetUp();
    m_guard.emplace();
  }
  void TearDown() override {
    m_guard.reset();
    LayerDialogTest::TearDown();
  }
  const SettingsFolderGuard& Folder() const { return *m_guard; }
  // The dialog's colours after `script`; the dialog is cancelled.
  std::vector<COLORREF> ColoursAfter(const std::function<void(headless::Driver&)>& script) {
    std::vector<COLORREF> out;
    Run<CModifySoilColors>("CModifySoilColors", [&](headless::Driver& d) {
      script(d);
      const auto& dlg = static_cast<CModifySoilColors&>(d.Dialog());
      // Copied while the dialog is still open, since the dialog object is local to Run and gone
      // when it returns. Cancelling afterwards keeps the colours out of the project.
      out.assign(dlg.m_colour, dlg.m_colour + 25);
      d.Press(IDCANCEL);
    });
    return out;
  }
  std::optional<SettingsFolderGuard> m_guard;
};

TEST_F(LayerColorsTest, DefaultThenOkGivesTheNewProjectColours) {
  // The colours as the settings file would hold them, layer 1 first.
  const COLORREF table[25] = {16777143, 16761343, 13762468, 10210815, 16761992, 11184895, 6533553, 8421504, 9240575,
                              0,        20000,    19000,    18000,    17000,    16000,    15000,   14000,   13000,
                              12000,    11000,    22000,    23000,    24000,    25000,    26000};
  // A new project already has these colours, so they are overwritten with one dark colour next;
  // otherwise the final comparison would pass even if DEFAULT did nothing.
  for (int k = 0; k < 25; ++k) EXPECT_EQ(theApp.m_soilColour[k], table[k]) << k;  // a new project
  for (COLORREF& c : theApp.m_soilColour) c = RGB(1, 1, 1);
  Run<CModifySoilColors>("CModifySoilColors", [](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Soil Colors"));
    d.Press(1004);
    d.Press(IDOK);
  });
  for (int k = 0; k < 25; ++k) EXPECT_EQ(theApp.m_soilColour[k], table[k]) << k;
  // A COLORREF keeps red in the lowest byte, then green, then blue: 144 + 101 * 256 = 26000, the
  // last entry of the table.
  EXPECT_EQ(theApp.m_soilColour[24], RGB(144, 101, 0));
}

TEST_F(LayerColorsTest, RetrieveWithoutAFileGivesTheBuiltInSetAndCancelKeepsTheProject) {
  const COLORREF before = theApp.m_soilColour[12];
  // Without a file the button gives a set that differs from the one of DEFAULT: layer 11 becomes
  // 11000 where a new project has 20000, and layer 25 becomes 25000 instead of 26000.
  const auto colours = ColoursAfter([](headless::Driver& d) { d.Press(1109); });
  EXPECT_EQ(colours[0], 16777143u);
  EXPECT_EQ(colours[9], 0u);
  EXPECT_EQ(colours[10], 11000u);
  EXPECT_EQ(colours[17], 18000u);
  EXPECT_EQ(colours[24], 25000u);
  EXPECT_EQ(theApp.m_soilColour[12], before);
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(LayerColorsTest, SaveThenRetrieveReproducesTheColoursExactly) {
  Run<CModifySoilColors>("CModifySoilColors", [](headless::Driver& d) {
    // The two picks are answered in the order queued, so the first colour goes to layer 11 and the
    // second to layer 25.
    headless::ExpectColorDialog(RGB(10, 20, 30));
    headless::ExpectColorDialog(RGB(40, 50, 60));
    d.Press(1004);
    d.Press(SoilColorButtonId(11));
    d.Press(SoilColorButtonId(25));
    // Saving writes the dialog's current colours at once. The Cancel after it keeps the project
    // unchanged, so the second run can get the picked colours only from the file.
    d.Press(1108);
    d.Press(IDCANCEL);
  });
  const std::string file = Folder().Read(LAYER_COLORS_FILE_NAME);
  // Each layer is one line with the decimal COLORREF, ended by a carriage return and a line feed.
  // RGB(10, 20, 30) is 10 + 20 * 256 + 30 * 65536 = 1971210.
  EXPECT_EQ(file.substr(0, 10), "16777143\r\n");
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 25);
  EXPECT_NE(file.find("\r\n1971210\r\n"), std::string::npos);  // RGB(10, 20, 30) as layer 11

  Run<CModifySoilColors>("CModifySoilColors", [](headless::Driver& d) {
    d.Press(1109);
    d.Press(IDOK);
  });
  for (int k = 0; k < 25; ++k) {
    // The table is indexed from 0, so layers 11 and 25 are entries 10 and 24; the others keep the
    // DEFAULT set.
    const COLORREF want = k == 10 ? RGB(10, 20, 30) : k == 24 ? RGB(40, 50, 60) : DEFAULT_SOIL_LAYER_COLOURS[k];
    EXPECT_EQ(theApp.m_soilColour[k], want) << k;
  }
}

TEST_F(LayerColorsTest, ShortOrDamagedFilesRepeatTheColourBefore) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::pair<int, COLORREF>> expected;  // (layer index, colour)
  };
  // A line without a number still uses up its layer: with 5, abc, 7 layer 2 repeats 5 and layer 3
  // gets 7. A number outside the colour range gives 0 and is not treated as missing; 16777216 is
  // one above the largest RGB value. Layers after the last line repeat the last colour.
  const Case cases[] = {
      {"three lines", "1\r\n2\r\n3\r\n", {{0, 1}, {2, 3}, {3, 3}, {24, 3}}},
      {"a line without a number", "5\r\nabc\r\n7\r\n", {{0, 5}, {1, 5}, {2, 7}, {24, 7}}},
      {"no colour", "-5\r\n16777216\r\n8", {{0, 0}, {1, 0}, {2, 8}}},
      {"a last line without its end", "1\r\n255", {{1, 255}, {24, 255}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder().Write(LAYER_COLORS_FILE_NAME, c.bytes);
    const auto colours = ColoursAfter([](headless::Driver& d) { d.Press(1109); });
    for (const auto& [k, colour] : c.expected) EXPECT_EQ(colours[static_cast<size_t>(k)], colour) << k;
  }
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(LayerColorsTest, ACancelledColourPickKeepsTheColourAndAFailedSaveSaysSo) {
  const auto colours = ColoursAfter([](headless::Driver& d) {
    headless::ExpectColorDialogCancel();
    d.Press(SoilColorButtonId(7));
    d.Help();
  });
  EXPECT_EQ(colours[6], theApp.m_soilColour[6]);
  EXPECT_EQ(geometry_test::HelpShown(), CString("Modify_Soil_Colors.htm"));

  // With no settings folder the save cannot succeed, and the dialog has to say so.
  theApp.m_settingsDirectory.Empty();
  ColoursAfter([](headless::Driver& d) {
    headless::ExpectMessageBox(IDOK, "could not be saved");
    d.Press(1108);
  });
}

TEST_F(LayerColorsTest, SwatchesStandInThreeColumnsOfTen) {
  Run<CModifySoilColors>("CModifySoilColors", [](headless::Driver& d) {
    const CSize size = headless::ClientSizeOf(d.Dialog());
    const RecordingSurface rec = d.Paint();
    const auto fills = rec.OfKind(DrawOp::FILLRECT);
    ASSERT_EQ(fills.size(), 25u);
    const double w = size.cx, h = size.cy;
    struct Swatch {
      int layer;
      double left, right, top;
    };
    // Positions are fractions of the client area, cut to whole pixels. Rows are 0.072 apart, so
    // layer 10, the tenth row, starts at 0.1 + 9 * 0.072 = 0.748, and layer 25, the fifth row of
    // the third column, at 0.1 + 4 * 0.072 = 0.388. The height of a swatch is a fixed 25 pixels.
    for (const Swatch& s : {Swatch{1, 0.05, 0.25, 0.1}, Swatch{10, 0.05, 0.25, 0.748}, Swatch{11, 0.38, 0.58, 0.1},
                            Swatch{21, 0.71, 0.91, 0.1}, Swatch{25, 0.71, 0.91, 0.388}}) {
      const DrawOp& op = *fills[static_cast<size_t>(s.layer - 1)];
      EXPECT_EQ(op.pts[0].x, static_cast<int>(s.left * w)) << s.layer;
      EXPECT_EQ(op.pts[1].x, static_cast<int>(s.right * w)) << s.layer;
      EXPECT_EQ(op.pts[0].y, static_cast<int>(s.top * h)) << s.layer;
      EXPECT_EQ(op.pts[1].y - op.pts[0].y, 25) << s.layer;
      EXPECT_EQ(op.brush.m_color, theApp.m_soilColour[s.layer - 1]) << s.layer;
    }
    d.Press(IDCANCEL);
  });
}

// --- Adding and removing layers --------------------------------------------------------------

constexpr int kAddCount = 1178;

TEST_F(LayerDialogTest, AddChecksTheCountAndEachUpperLayerWhenLeftAndAgainAtOk) {
  Run<CLayersAdd>(
      "CLayersAdd",
      [](headless::Driver& d) {
        EXPECT_EQ(d.Caption(), CString("Add Layers in Between"));
        EXPECT_TRUE(d.Enabled(LayersAddUpperId(0)));
        EXPECT_FALSE(d.Enabled(LayersAddUpperId(1)));
        EXPECT_FALSE(d.Enabled(1375));
        d.Type(kAddCount, "3");
        for (int row = 0; row < 5; ++row) EXPECT_EQ(d.Enabled(LayersAddUpperId(row)), row < 3) << row;
        EXPECT_TRUE(d.Enabled(1122));
        EXPECT_FALSE(d.Enabled(1123));
        EXPECT_FALSE(d.Enabled(1377));  // the lower layers are shown only
        // While typing nothing is said; leaving the field checks it, the rows keep their state.
        d.Type(kAddCount, "6");
        EXPECT_TRUE(MessagesShown().empty());
        // Queued after the count has been typed and before the focus moves, as leaving the field
        // is what brings the message. The 6 is refused and the rows stay open as they were for 3.
        ExpectNumbered("Error No.1308", "maximum of 5 layers");
        d.Focus(LayersAddUpperId(0));
        EXPECT_TRUE(d.Enabled(LayersAddUpperId(2)));
        d.Type(kAddCount, "2");
        d.Type(LayersAddUpperId(0), "3");
        // The lower layer is the upper one plus 1.
        EXPECT_EQ(d.Text(1375), CString("4"));
        d.Type(LayersAddUpperId(0), "4");
        // Nothing lies below layer 4 of 4, so it cannot be the upper layer of a gap. The lower
        // field keeps the 4 it got from the valid 3.
        EXPECT_EQ(d.Text(1375), CString("4"));
        ExpectNumbered("Error No.1309", "number of layers is 4.");
        // Typing here takes the focus from the first row, which reports its 4. The two boxes
        // queued next belong to the OK press: one for leaving this row with 0, one for the check
        // of OK, which stops at the first row.
        d.Type(LayersAddUpperId(1), "0");
        ExpectNumbered("Error No.1309");
        ExpectNumbered("Error No.1309");
        // OK repeats the check and keeps the focus on the row.
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), LayersAddUpperId(0));
        d.Type(LayersAddUpperId(0), "1");
        d.Type(LayersAddUpperId(1), "3");
        d.Press(IDOK);
      },
      [](CLayersAdd& dlg) { dlg.m_existingLayers = 4; });
}

TEST_F(LayerDialogTest, AddRefusesACountOutsideOneToFiveAndMoreThanTwentyFiveLayers) {
  struct Case {
    int existing;
    const char* count;
    bool numbered;  // Error 1308, else the message box on the total
  };
  // The last case has a valid count but a total of 22 + 4 = 26 layers. That is reported at OK and
  // not when the field is left, so no box is queued for the focus change; the text offers 25 - 22
  // = 3.
  for (const Case& c : {Case{4, "0", true}, Case{4, "6", true}, Case{22, "4", false}}) {
    SCOPED_TRACE(c.count);
    const INT_PTR result = Run<CLayersAdd>(
        "CLayersAdd",
        [&](headless::Driver& d) {
          d.Type(kAddCount, c.count);
          if (c.numbered) ExpectNumbered("Error No.1308");  // on leaving the field
          d.Focus(LayersAddUpperId(0));
          if (c.numbered) ExpectNumbered("Error No.1308");
          else headless::ExpectMessageBox(IDOK, "at most 3 can be added");
          d.Press(IDOK);
          EXPECT_FALSE(d.Ended());
          EXPECT_EQ(d.FocusId(), kAddCount);
          d.Escape();
        },
        [&](CLayersAdd& dlg) { dlg.m_existingLayers = c.existing; });
    EXPECT_EQ(result, IDCANCEL);
  }
  // 22 layers and 3 more make 25.
  EXPECT_EQ(Run<CLayersAdd>(
                "CLayersAdd",
                [](headless::Driver& d) {
                  d.Type(kAddCount, "3");
                  d.Press(IDOK);
                },
                [](CLayersAdd& dlg) { dlg.m_existingLayers = 22; }),
            IDOK);
}

TEST_F(LayerDialogTest, RemoveOffersTheLayersBetweenTheFirstAndTheLast) {
  struct Case {
    int existing;
    int lastOffered;  // 0: none
  };
  // The first and the last layer are not offered, so n layers give boxes 2 to n - 1 and two layers
  // give none. Box 25 exists but stays disabled even with 25 layers.
  for (const Case& c : {Case{2, 0}, Case{3, 2}, Case{5, 4}, Case{25, 24}}) {
    SCOPED_TRACE(c.existing);
    Run<CLayersRemove>(
        "CLayersRemove",
        [&](headless::Driver& d) {
          EXPECT_EQ(d.Caption(), CString("Remove in Between Layers"));
          for (int layer = 2; layer <= 25; ++layer)
            EXPECT_EQ(d.Enabled(LayersRemoveCheckId(layer)), layer <= c.lastOffered) << layer;
          d.Press(IDCANCEL);
        },
        [&](CLayersRemove& dlg) { dlg.m_existingLayers = c.existing; });
  }
  CLayersRemove* done = nullptr;
  headless::Expect("CLayersRemove", [&](headless::Driver& d) {
    d.Press(LayersRemoveCheckId(2));
    d.Press(LayersRemoveCheckId(4));
    d.Help();
    d.Press(IDOK);
  });
  CLayersRemove remove;
  remove.m_existingLayers = 5;
  EXPECT_EQ(remove.DoModal(), IDOK);
  done = &remove;
  EXPECT_EQ(done->m_numRemoved, 2);
  // The flags are indexed from 0, so the ticked layers 2 and 4 are entries 1 and 3. The dialog
  // hands back the count and these flags in its own members, which is why the object is kept after
  // DoModal.
  for (int k = 0; k < 25; ++k) EXPECT_EQ(done->m_removeFlag[k], k == 1 || k == 3 ? 1 : 0) << k;
  EXPECT_EQ(geometry_test::HelpShown(), CString("Layers_Remove.htm"));
}

// --- The red frame ---------------------------------------------------------------------------

constexpr int kUpper = 1054, kLower = 1055, kLeft = 1056, kRight = 1057, kShiftY = 1060, kShiftX = 1061;

// Where the picture puts a world point: the frame's height scale and origin of the dialog.
struct FramePicture {
  double w, h, f, shiftX = 0, shiftY = 0;
  // Pixels per display unit: 151 m, turned into display units by f, take up 0.386 of the client
  // height. With h = 400 in SI this is 0.386 * 400 / 151, about 1.02 pixels per metre.
  double Scale() const { return 0.386 * h / (151.0 * f); }
  CPoint Px(double x, double y) const {
    // The world origin lies at half the width and 0.7 of the height, moved by the picture shift.
    // Pixels count downwards, hence the minus for y. The results are cut to whole pixels, so a
    // point can be off by part of a pixel.
    return CPoint(static_cast<int>(0.5 * w + shiftX + x * Scale()), static_cast<int>(0.7 * h + shiftY - y * Scale()));
  }
};

class FrameTest : public LayerDialogTest {
 protected:
  void SetUp() override {
    LayerDialogTest::SetUp();
    m_guard.emplace();
  }
  void TearDown() override {
    m_guard.reset();
    LayerDialogTest::TearDown();
  }
  INT_PTR RunFrame(headless::Script script, int layers = 3) {
    // The number of layers is handed to the dialog apart from the project; the dialog draws and
    // moves that many, even if the project has more.
    return Run<CPagesSetting>("CPagesSetting", std::move(script), [layers](CPagesSetting& dlg) { dlg.m_numLayers = layers; });
  }
  static CPagesSetting& Dlg(headless::Driver& d) { return static_cast<CPagesSetting&>(d.Dialog()); }
  static FramePicture Picture(headless::Driver& d) {
    const CSize size = headless::ClientSizeOf(d.Dialog());
    // Reads the unit factor and the shift as they are at this moment, so a picture taken before a
    // shift button is pressed no longer fits afterwards.
    return FramePicture{static_cast<double>(size.cx), static_cast<double>(size.cy), Dlg(d).m_lengthFactor,
                        Dlg(d).m_viewShiftX, Dlg(d).m_viewShiftY};
  }
  const SettingsFolderGuard& Folder() const { return *m_guard; }
  std::optional<SettingsFolderGuard> m_guard;
};

// The frame's four edges after each kind of edit, and what OK stores.
TEST_F(FrameTest, EdgesAfterOpeningTypingDraggingAndRetrieving) {
  struct Case {
    const char* what;
    int units;
    std::function<void(headless::Driver&, const FramePicture&)> edit;
    double upper, lower, left, right;  // display units
  };
  // The right edge is not typed but follows from the others as left + (upper - lower) * 5 / 3,
  // rounded: 80 + 50 * 5 / 3 = 163.33 gives 163, an upper edge of 160 gives 180, and a left edge
  // of 80.4 gives 163.73, hence 164. The typed edges keep their decimals until a click or drag
  // rounds them.
  const Case cases[] = {
      {"a new project: 163.33 rounded", UNITS_SI, {}, 150, 100, 80, 163},
      {"the same in feet", UNITS_ENGLISH, {}, 492, 328, 262, 535},
      {"a typed upper edge derives the right one",
       UNITS_SI,
       [](headless::Driver& d, const FramePicture&) {
         d.Type(kUpper, "160");
         d.Focus(kLower);
       },
       160, 100, 80, 180},
      {"a typed edge is kept as typed",
       UNITS_SI,
       [](headless::Driver& d, const FramePicture&) {
         d.Type(kLeft, "80.4");
         d.Focus(kLower);
       },
       150, 100, 80.4, 164},
      {"a click inside without movement rounds",
       UNITS_SI,
       [](headless::Driver& d, const FramePicture& p) {
         d.Type(kUpper, "150.05");
         d.Focus(kLower);
         const CPoint inside = p.Px(120, 125);
         d.Click(inside.x, inside.y);
       },
       150, 100, 80, 163},
      {"a drag inside, two pixels right and down (about 1.9 m)",
       UNITS_SI,
       [](headless::Driver& d, const FramePicture& p) {
         const CPoint inside = p.Px(120, 125);
         d.Mouse(CDialog::MOUSE_LDOWN, inside.x, inside.y, MK_LBUTTON);
         // Pixels grow downwards, so a move down lowers the Y edges. About 1.9 m rounds to 2: the
         // upper edge goes from 150 to 148, the left from 80 to 82, and the right follows as 82 +
         // 83.33, rounded to 165.
         d.Mouse(CDialog::MOUSE_LUP, inside.x + 2, inside.y + 2);
       },
       148, 98, 82, 165},
      {"retrieved without a file, in feet: not rounded",
       UNITS_ENGLISH, [](headless::Driver& d, const FramePicture&) { d.Press(1110); }, 492.126, 328.084, 262.4672,
       534.77692},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // OK stores the frame of each case, so the next one needs a reset project; the unit system is
    // set after the reset.
    theApp.ResetProjectData();
    theApp.m_unitSystem = c.units;
    RunFrame([&](headless::Driver& d) {
      d.Paint();
      // The cases that only open the dialog have an empty edit, which must not be called.
      if (c.edit) c.edit(d, Picture(d));
      const CPagesSetting& dlg = Dlg(d);
      EXPECT_DOUBLE_EQ(dlg.m_upperY, c.upper);
      EXPECT_DOUBLE_EQ(dlg.m_lowerY, c.lower);
      EXPECT_DOUBLE_EQ(dlg.m_leftX, c.left);
      EXPECT_DOUBLE_EQ(dlg.m_rightX, c.right);
      d.Press(IDOK);
    });
    // OK stores the frame in metres; the layers are not moved.
    const double f = c.units == UNITS_ENGLISH ? 3.28084 : 1.0;
    // The dialog works in display units and the project in metres, so the expected edges are
    // divided by the same factor.
    EXPECT_DOUBLE_EQ(theApp.m_frameUpperY, c.upper / f);
    EXPECT_DOUBLE_EQ(theApp.m_frameLowerY, c.lower / f);
    EXPECT_DOUBLE_EQ(theApp.m_frameLeftX, c.left / f);
    EXPECT_EQ(theApp.m_layerBoundaryY[0][1], 125.0);
  }
}

TEST_F(FrameTest, CaptionsUnitsAndHelp) {
  theApp.m_isGermanText = 1;
  theApp.m_unitSystem = UNITS_ENGLISH;
  RunFrame([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("User Defined Coordinates(G)"));
    EXPECT_EQ(d.Text(kUpper), CString("492"));
    EXPECT_EQ(d.Text(kRight), CString("535"));
    // The right edge is derived from the other three, so its field cannot be edited.
    EXPECT_FALSE(d.Enabled(kRight));
    EXPECT_EQ(d.Text(1042), CString("[ft]"));
    d.Help();
    d.Escape();
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("Pages_Setting.htm"));
  EXPECT_EQ(theApp.m_frameUpperY, 150.0);  // Cancel stores nothing
}

TEST_F(FrameTest, EnterCyclesThroughTheThreeEdgesAndOkRefusesAFlatFrame) {
  RunFrame([](headless::Driver& d) {
    d.Focus(kUpper).Enter();
    EXPECT_EQ(d.FocusId(), kLeft);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kLower);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kUpper);
    d.Focus(kShiftY).Enter();
    EXPECT_EQ(d.FocusId(), kShiftY);
    EXPECT_FALSE(d.Ended());
    // An upper edge equal to the lower one is refused just like one below it; 101 over 100 is then
    // enough to pass.
    for (const char* upper : {"100", "99"}) {
      d.Type(kUpper, upper);
      headless::ExpectMessageBox(IDOK, "upper Y of the red frame");
      d.Press(IDOK);
      EXPECT_FALSE(d.Ended());
      EXPECT_EQ(d.FocusId(), kUpper);
    }
    d.Type(kUpper, "101");
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_frameUpperY, 101.0);
  EXPECT_EQ(theApp.m_frameLowerY, 100.0);
}

TEST_F(FrameTest, ShiftFieldsMoveTheLayersAtOnceAndTheDefinedGridFollows) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_layerGeometryDefined = 1;
  theApp.m_numProfileLayers = theApp.m_numSoilLayers = 3;
  theApp.m_phreaticDefined = 0;
  RunFrame(
      [](headless::Driver& d) {
        d.Type(kShiftY, "2");
        // Leaving the field applies the shift to the project at once and sets the field back to 0,
        // so that leaving it a second time moves nothing.
        d.Focus(kShiftX);
        EXPECT_EQ(d.Text(kShiftY), CString("0"));
        EXPECT_EQ(theApp.m_layerBoundaryY[0][1], 127.0);
        d.Type(kShiftX, "-10");
        d.Focus(kUpper);
        // Escape does not undo the two shifts; the checks below expect them in the project.
        d.Escape();
      },
      2);
  // Cancel keeps what the fields applied; the third layer is not drawn and not moved.
  EXPECT_EQ(theApp.m_layerBoundaryY[0][0], 122.0);
  EXPECT_EQ(theApp.m_layerBoundaryY[1][0], 121.0);
  EXPECT_EQ(theApp.m_layerBoundaryY[2][0], 118.0);
  EXPECT_EQ(theApp.m_layerBoundaryX[1][1], 95.0);
  EXPECT_EQ(theApp.m_layerBoundaryX[2][1], 105.0);
  // The grid holds the moved abscissas 90, 95 and the third layer's 100, 105.
  ASSERT_EQ(theApp.m_gridPointCount, 4);
  // Two layers moved left by 10 while the third stayed, so the common grid needs the abscissas of
  // both. Index 1 is x = 95, where the first boundary is at 125 + 2 = 127, and index 3 is x = 105
  // of the layer that was not moved.
  EXPECT_EQ(theApp.m_gridX[0], 90.0);
  EXPECT_EQ(theApp.m_gridY[0][1], 127.0);
  EXPECT_EQ(theApp.m_gridY[2][3], 118.0);
}

TEST_F(FrameTest, DraggingTheSoilsMovesThemOnceVerticallyAndVisibly) {
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_layerGeometryDefined = 1;
  theApp.m_numProfileLayers = theApp.m_numSoilLayers = 2;
  theApp.m_phreaticDefined = 0;
  // The cancelled pass has to come first: it leaves the project as it was, so the confirmed pass
  // starts from the same boundaries and both can be measured from 119.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    RunFrame(
        [&](headless::Driver& d) {
          d.Paint();
          const FramePicture p = Picture(d);
          // The first ground point follows two corner points in the polygon, so its pixel height
          // is at index 2. It is compared with the same point after the drag.
          const int groundBefore = d.Paint().OfKind(DrawOp::POLYGON)[0]->pts[2].y;
          // Outside the frame: ten pixels up and three to the right, about 9.7 m up.
          const CPoint from = p.Px(200, 110);
          // x = 200 lies to the right of the frame, which ends at 163, so the drag takes hold of
          // the soils and not of the frame.
          d.Mouse(CDialog::MOUSE_LDOWN, from.x, from.y, MK_LBUTTON);
          d.Mouse(CDialog::MOUSE_LUP, from.x + 3, from.y - 10);
          // The move is rounded to a whole display unit, and its three pixels to the right are
          // dropped: the abscissa below stays at 100.
          const double dy = std::round(10 / p.Scale());
          EXPECT_EQ(Dlg(d).m_boundaryY[1][0], 119.0 + dy);
          EXPECT_EQ(Dlg(d).m_boundaryX[1][0], 100.0);
          EXPECT_EQ(d.Text(kShiftY), CString("0"));
          EXPECT_EQ(d.Text(kShiftX), CString("0"));
          EXPECT_EQ(theApp.m_layerBoundaryY[1][0], 119.0);  // not before OK
          const RecordingSurface after = d.Paint();
          const auto polygons = after.OfKind(DrawOp::POLYGON);
          ASSERT_EQ(polygons.size(), 2u);
          // Upwards means a smaller pixel value. The drag was ten pixels, and the margin of 8
          // allows for the rounding of the move and of the drawn points.
          EXPECT_LT(polygons[0]->pts[2].y, groundBefore - 8);
          // The fields gaining and losing the focus apply nothing more.
          d.Focus(kShiftY).Focus(kShiftX).Focus(kUpper);
          if (confirm) d.Press(IDOK);
          else d.Escape();
        },
        2);
    const double moved = theApp.m_layerBoundaryY[1][0] - 119.0;
    if (confirm) {
      EXPECT_GT(moved, 8.0);
      EXPECT_EQ(theApp.m_layerBoundaryY[0][1], 125.0 + moved);
      // OK rebuilds the common grid from the moved boundaries as well, not just the layers
      // themselves.
      EXPECT_EQ(theApp.m_gridY[1][0], 119.0 + moved);
    } else {
      EXPECT_EQ(moved, 0.0);
    }
  }
}

TEST_F(FrameTest, SettingsFileRoundTripInWholeMetresAndDefaultsWithoutIt) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  int shiftY = 0;
  RunFrame([&](headless::Driver& d) {
    shiftY = static_cast<int>(-0.1 * headless::ClientSizeOf(d.Dialog()).cy);
    d.Press(1110);  // no file yet: the defaults, not rounded
    const CPagesSetting& dlg = Dlg(d);
    // The defaults are the whole metres 150, 100, 80 and 163 times 3.28084, shown without rounding
    // to whole feet.
    EXPECT_DOUBLE_EQ(dlg.m_upperY, 492.126);
    EXPECT_DOUBLE_EQ(dlg.m_lowerY, 328.084);
    EXPECT_DOUBLE_EQ(dlg.m_leftX, 262.4672);
    EXPECT_DOUBLE_EQ(dlg.m_rightX, 534.77692);
    // The file holds whole metres with the rest cut off: 492 / 3.28084 is about 149.96 and is
    // saved as 149, so the edge comes back as 149 * 3.28084, about 488.85 ft, and not as 492.
    d.Type(kUpper, "492");
    d.Press(1016);  // the picture up by a tenth of the client height
    d.Press(1111);
    // Changes the field after saving, so that the retrieved edge can only have come from the file.
    d.Type(kUpper, "1");
    d.Press(1110);
    EXPECT_DOUBLE_EQ(dlg.m_upperY, 149 * 3.28084);
    EXPECT_DOUBLE_EQ(dlg.m_viewShiftY, shiftY);
    d.Escape();
  });
  const std::string file = Folder().Read(FRAME_SETTINGS_FILE_NAME);
  const int rightX = static_cast<int>(534.77692 / 3.28084);
  // The edges come first, in the order upper, lower, left, right, and the vertical picture shift
  // is the last of the seven lines.
  EXPECT_EQ(file, "149\r\n100\r\n80\r\n" + std::to_string(rightX) + "\r\n0\r\n0\r\n" + std::to_string(shiftY) + "\r\n");

  // A short file repeats the last number it holds.
  Folder().Write(FRAME_SETTINGS_FILE_NAME, "120\r\nx\r\n70\r\n");
  theApp.m_unitSystem = UNITS_SI;
  RunFrame([](headless::Driver& d) {
    d.Press(1110);
    const CPagesSetting& dlg = Dlg(d);
    EXPECT_EQ(dlg.m_upperY, 120.0);
    EXPECT_EQ(dlg.m_lowerY, 120.0);
    EXPECT_EQ(dlg.m_leftX, 70.0);
    EXPECT_EQ(dlg.m_rightX, 70.0);
    EXPECT_EQ(dlg.m_viewShiftY, 70.0);
    theApp.m_settingsDirectory.Empty();
    headless::ExpectMessageBox(IDOK, CString("could not be saved in ") + FRAME_SETTINGS_FILE_NAME + ".\nThe folder does not exist.");
    d.Press(1111);
    d.Escape();
  });
}

TEST_F(FrameTest, PictureShiftIsKeptByOkAndTheReadoutFollowsThePointer) {
  theApp.m_displayPrecision = PRECISION_FINE;
  CSize size;
  RunFrame([&](headless::Driver& d) {
    d.Paint();
    // Each press moves the picture left by a tenth of the client width, and Press returns the
    // driver, so the calls can be chained.
    d.Press(1013).Press(1013);
    size = headless::ClientSizeOf(d.Dialog());
    EXPECT_DOUBLE_EQ(Dlg(d).m_viewShiftX, -0.2 * size.cx);
    // Taken after the shift, so that the pixel computed from it lies where the moved picture shows
    // the point.
    const FramePicture p = Picture(d);
    const CPoint at = p.Px(100, 120);
    d.MouseMove(at.x, at.y);
    EXPECT_EQ(d.Text(1178).Left(4), CString("X = "));
    EXPECT_EQ(d.Text(1178).Right(3), CString(" m."));
    // Mid(4) drops "X = ", and stod stops at the unit. One pixel is worth roughly a metre here,
    // hence the tolerance of 1.0.
    EXPECT_NEAR(std::stod(d.Text(1178).Mid(4).Utf8()), 100.0, 1.0);
    EXPECT_NEAR(std::stod(d.Text(1177).Mid(4).Utf8()), 120.0, 1.0);
    d.MouseMove(10, 10);
    EXPECT_EQ(d.Text(1178), CString("X = N/A"));
    EXPECT_EQ(d.Text(1177), CString("Y = N/A"));
    // The frame in red, three pixels wide, over three layers.
    const RecordingSurface rec = d.Paint();
    EXPECT_EQ(rec.OfKind(DrawOp::POLYGON).size(), 3u);
    const auto frame = rec.OfKind(DrawOp::POLYLINE);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0]->pen.m_color, RGB(255, 0, 0));
    EXPECT_EQ(frame[0]->pen.m_width, 3);
    // The outline starts at the upper left corner of the frame, x = 80 and y = 150.
    EXPECT_EQ(frame[0]->pts[0], p.Px(80, 150));
    // The tiered geometry shows its common grid: six points and the four corners of the area.
    theApp.m_geometryMode = GEOMETRY_TIERED;
    const RecordingSurface tieredPicture = d.Paint();
    const auto tiered = tieredPicture.OfKind(DrawOp::POLYGON);
    ASSERT_EQ(tiered.size(), 3u);
    // Each layer's polygon has the six grid points and four corners, ten in all. Two corners come
    // first, so the first grid point is at index 2.
    EXPECT_EQ(tiered[0]->pts.size(), 10u);
    EXPECT_EQ(tiered[0]->pts[2], p.Px(theApp.m_gridX[0], theApp.m_gridY[0][0]));
    d.Press(IDOK);
  });
  // OK stores the picture shift in pixels of the client area; the size was kept outside the script
  // because the dialog is gone by now.
  EXPECT_EQ(theApp.m_frameViewShiftX, -0.2 * size.cx);
}

}  // namespace
