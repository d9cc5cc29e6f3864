// The layer-count dialog of the general geometry: the count and its words, the commit of the
// pending layer block when the sheet of pages is confirmed, the common grid, the soil check with
// its pending code, the limit of 100 grid abscissas, and adding and removing layers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GeometryTestSupport.h"
#include "StandInSheet.h"
#include "input/LayersAdd.h"
#include "input/LayersRemove.h"
#include "input/NumOfSoilLayers.h"
#include "input/PagesSetting.h"
#include "menu/PreRunChecks.h"

namespace {

using general_test::SheetLayer;
using general_test::StandInSheet;
using geometry_test::ExpectNumbered;
using geometry_test::MessagesShown;

constexpr int kCountList = 1025, kDefine = 1100, kAdd = 1371, kRemove = 1372;

class LayerCountTest : public geometry_test::FreshProject {
 protected:
  // Marking the phreatic surface undefined keeps water out of these tests. A test that resets the
  // project in its body has to repeat both assignments.
  void SetUp() override {
    FreshProject::SetUp();
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    theApp.m_phreaticDefined = 0;
  }
  INT_PTR Run(headless::Script script) {
    headless::Expect("CNumOfSoilLayers", std::move(script));
    CNumOfSoilLayers dlg;
    return dlg.DoModal();
  }
  // Defines `layers` through the sheet and confirms the layer dialog.
  void Define(StandInSheet& sheet, const char* count) {
    // The body does not read `sheet`; the caller fills its layers beforehand, and they are what
    // the press of Define brings back. OK is needed as well, since Define commits the layers but
    // OK confirms the dialog.
    Run([&](headless::Driver& d) {
      d.Select(kCountList, count);
      d.Press(kDefine);
      d.Press(IDOK);
    });
  }
};

// Layer j (0-based) named by its letter, with a soil and a boundary of its own.
SheetLayer Lettered(int j, std::vector<general_test::Point> boundary = {}) {
  // Without a boundary the layer gets a level line from 0 to 50 at 20 - 2j, so A lies at 20, B at
  // 18, C at 16 and D at 14. An empty boundary therefore cannot be asked for here; a test that
  // wants one clears it afterwards. The soil values differ by layer and stay clear of the soil
  // checks, so a shifted layer can be recognised by its numbers.
  SheetLayer l;
  l.boundary = std::move(boundary);
  if (l.boundary.empty()) l.boundary = {{0, 20.0 - 2 * j}, {50, 20.0 - 2 * j}};
  l.unitWeight = 18 + j;
  l.friction = 25 + j;
  l.cohesion = 1 + j;
  l.name = CString(std::string(1, static_cast<char>('A' + j)));
  return l;
}

// Joins the one-letter names, so the order of the layers reads as a word: ABBCD means that B was
// doubled.
CString Names(int count) {
  CString s;
  for (int j = 0; j < count; ++j) s += theApp.m_soilName[j];
  return s;
}

TEST(LayerCountWords, TextsAndCountsBothWays) {
  const char* words[25] = {"ONE",        "TWO",        "THREE",        "FOUR",        "FIVE",       "SIX",      "SEVEN",
                           "EIGHT",      "NINE",       "TEN",          "ELEVEN",      "TWELVE",     "THIRTEEN", "FOURTEEN",
                           "FIFTEEN",    "SIXTEEN",    "SEVENTEEN",    "EIGHTEEN",    "NINETEEN",   "TWENTY",   "TWENTY-ONE",
                           "TWENTY-TWO", "TWENTY-THREE", "TWENTY-FOUR", "TWENTY-FIVE"};
  for (int n = 1; n <= 25; ++n) {
    EXPECT_EQ(CNumOfSoilLayers::GetLayerCountFromText(words[n - 1]), n);
    EXPECT_EQ(CNumOfSoilLayers::LayerCountText(n), CString(words[n - 1]));
  }
  // The match is exact in case and hyphen, and digits are not read. Whatever is not one of the 25
  // words counts as 1, and a number outside 1 to 25 gives ONE, so a caller cannot tell a bad text
  // from a real ONE.
  for (const char* other : {"", "three", "TWENTY SIX", "26"}) EXPECT_EQ(CNumOfSoilLayers::GetLayerCountFromText(other), 1) << other;
  for (int n : {0, 26, -1}) EXPECT_EQ(CNumOfSoilLayers::LayerCountText(n), CString("ONE")) << n;
}

TEST_F(LayerCountTest, OpensWithItsCaptionsAndItsButtonsByCountAndState) {
  StandInSheet sheet;
  theApp.m_unitSystem = UNITS_ENGLISH;
  // The dialog takes its count from this text. At twenty-five layers Add is off, at two Remove is
  // off, and OK stays off until a layer geometry has been defined.
  theApp.m_numSoilLayersText = "TWENTY-FIVE";
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Number of Soil Layers & Geometry"));
    EXPECT_EQ(d.Text(kCountList), CString("TWENTY-FIVE"));
    EXPECT_EQ(d.Text(1026), CString("  1.0 ft"));
    EXPECT_EQ(d.Text(1028), CString("  0.1 ft"));
    EXPECT_EQ(d.Checked(1027), 1);  // the medium precision of a new project
    EXPECT_FALSE(d.Enabled(IDOK));  // nothing defined yet
    EXPECT_FALSE(d.Enabled(kAdd));
    EXPECT_TRUE(d.Enabled(kRemove));
    for (int hidden : {1321, 1322, 1325, 1213}) EXPECT_FALSE(d.Visible(hidden)) << hidden;
    // The buttons follow the list as it closes.
    d.Select(kCountList, "TWO");
    EXPECT_TRUE(d.Enabled(kAdd));
    EXPECT_FALSE(d.Enabled(kRemove));
    d.Select(kCountList, "FIVE");
    EXPECT_TRUE(d.Enabled(kRemove));
    d.Help();
    d.Escape();
  });
  EXPECT_EQ(geometry_test::HelpShown(), CString("Number_of_Soil_Layers.htm"));
  EXPECT_EQ(theApp.m_numSoilLayersText, CString("TWENTY-FIVE"));  // Cancel writes nothing

  theApp.m_unitSystem = UNITS_SI;
  theApp.m_isGermanText = 1;
  // With a geometry already defined OK is available as soon as the dialog opens, without a press
  // of Define.
  theApp.m_layerGeometryDefined = 1;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Number of Soil Layers & Geometry(G)"));
    EXPECT_EQ(d.Text(1027), CString("  0.1 m"));
    EXPECT_TRUE(d.Enabled(IDOK));
    EXPECT_TRUE(d.Enabled(kDefine));
    d.Escape();
  });
}

TEST_F(LayerCountTest, DefineOpensTheSheetOfSoilLayerPagesAndCommitsWhatTheyHold) {
  for (int j = 0; j < 3; ++j) {
    theApp.m_soilUnitWeight[j] = 18;
    theApp.m_soilFrictionAngle[j] = 30;
    theApp.m_soilCohesion[j] = 5;
  }
  Run([](headless::Driver& d) {
    EXPECT_TRUE(d.Enabled(kDefine));
    d.Select(kCountList, "THREE");
    // The script for the sheet must be queued before Define is pressed, as that press opens the
    // sheet and waits for it. Pages count from 0, so page 1 is layer 2, and only its unit weight
    // changes.
    headless::Expect("CModifySoils", [](headless::Driver& sheet) {
      EXPECT_EQ(sheet.Caption(), "Soil Profile -- General Structure");
      sheet.SelectPage(1);
      sheet.Page().Type(1198, "21.5");
      sheet.Press(IDOK);
    });
    d.Press(kDefine);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_numSoilLayers, 3);
  EXPECT_EQ(theApp.m_soilUnitWeight[0], 18.0);
  EXPECT_EQ(theApp.m_soilUnitWeight[1], 21.5);
  EXPECT_EQ(theApp.m_layerGeometryDefined, 1);
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(LayerCountTest, DefineCommitsTheWorkingCopiesInMetresAndPadsTheSlots) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  const double ft = LENGTH_FACTOR_ENGLISH;
  StandInSheet sheet;
  // The pages work in the displayed unit, so the points are given in feet and must arrive as 10
  // and 20 m. Layer 2 has a single point.
  sheet.layers = {Lettered(0, {{0, 10 * ft}, {10 * ft, 10 * ft}, {20 * ft, 20 * ft}}), Lettered(1, {{0, 4 * ft}}),
                  Lettered(2)};
  sheet.layers[2].boundary.clear();
  sheet.layers[2].noPoints = true;  // its committed layer holds one point: its first
  // A layer without points is committed with one, its first. Its abscissa is set to 0 so that it
  // falls together with the other layers and adds no fourth abscissa to the grid.
  theApp.m_layerBoundaryX[2][0] = 0;
  sheet.toeIndex = 1;
  Run([&](headless::Driver& d) {
    d.Select(kCountList, "THREE");
    d.Press(1028);
    d.Press(kDefine);
    EXPECT_TRUE(d.Enabled(IDOK));
    d.Press(IDOK);
  });
  ASSERT_EQ(sheet.captions.size(), 1u);
  EXPECT_EQ(sheet.captions[0], CString("Soil Profile -- General Structure"));
  EXPECT_EQ(sheet.pagesAtOpening, 3);
  const COmvikApp& a = theApp;
  EXPECT_EQ(a.m_numSoilLayers, 3);
  EXPECT_EQ(a.m_numProfileLayers, 3);
  EXPECT_EQ(a.m_numSoilLayersText, CString("THREE"));
  EXPECT_EQ(a.m_displayPrecision, PRECISION_FINE);
  EXPECT_EQ(a.m_layerGeometryDefined, 1);
  EXPECT_EQ(a.m_dataGeometryMode, GEOMETRY_GENERAL);
  EXPECT_EQ(a.m_geometryChangedForSliding, 1);
  EXPECT_EQ(a.m_layerPointCount[0], 3);
  EXPECT_NEAR(a.m_layerBoundaryX[0][1], 10.0, 1e-12);
  EXPECT_NEAR(a.m_layerBoundaryY[0][2], 20.0, 1e-12);
  // Slots after the last point: its X plus the slot index, its Y.
  EXPECT_NEAR(a.m_layerBoundaryX[0][3], 23.0, 1e-12);
  // The last point is at 20, so slot 104 holds 20 + 104 = 124. Layer 2 ends at 0, so its slot 5
  // holds 5.
  EXPECT_NEAR(a.m_layerBoundaryX[0][104], 124.0, 1e-12);
  EXPECT_NEAR(a.m_layerBoundaryY[0][104], 20.0, 1e-12);
  EXPECT_EQ(a.m_layerPointCount[1], 1);
  EXPECT_NEAR(a.m_layerBoundaryX[1][5], 5.0, 1e-12);
  EXPECT_EQ(a.m_layerPointCount[2], 1);
  EXPECT_EQ(a.m_toePointIndex, 1);
  // The grid: abscissas 0, 10 and 20 m, every boundary held level beyond its ends.
  ASSERT_EQ(a.m_gridPointCount, 3);
  EXPECT_NEAR(a.m_gridX[1], 10.0, 1e-12);
  EXPECT_EQ(a.m_toeGridIndex, 1);
  // Layer 2 has its only point at x 0, yet at x 20 the grid still reads its height of 4.
  EXPECT_NEAR(a.m_gridY[1][2], 4.0, 1e-12);
  // Unused grid slots lie 1000 plus ten times the slot index beyond the last abscissa: 1000 + 30
  // for slot 3 and 1000 + 1490 for slot 149.
  EXPECT_NEAR(a.m_gridX[3], a.m_gridX[2] + 1030, 1e-9);
  EXPECT_NEAR(a.m_gridX[149], a.m_gridX[2] + 2490, 1e-9);
  // The window and zoom the pages leave are the committed frame.
  EXPECT_EQ(a.m_frameUpperY, 150.0);
  EXPECT_EQ(a.m_soilPageZoomSaved, 1.0);
}

TEST_F(LayerCountTest, APageNeverShownKeepsItsSoilAndOnlyTheCountsLayersAreCommitted) {
  StandInSheet sheet;
  sheet.layers = {Lettered(0), Lettered(1), Lettered(2), Lettered(3)};
  // Pages 1 and 3 are the ones shown, so layers 1 and 3 take the sheet's soil while layer 2 keeps
  // 19.5 and clay. The sheet holds four layers but the count is three, so the fourth stays out
  // altogether; its line would have put 14 in the boundary read below.
  sheet.shownPages = {1, 3};
  sheet.toeIndex = 7;  // beyond the two points of the ground: its last point
  theApp.m_soilUnitWeight[1] = 19.5;
  theApp.m_soilName[1] = "clay";
  theApp.m_soilName[3] = "rock";
  // Left-over values of an earlier sheet are not taken.
  theApp.m_pageSoilUnitWeight[1] = 99;
  theApp.m_pageSoilName[1] = "old";
  Define(sheet, "THREE");
  EXPECT_EQ(theApp.m_soilUnitWeight[0], 18.0);
  EXPECT_EQ(theApp.m_soilUnitWeight[1], 19.5);
  EXPECT_EQ(theApp.m_soilName[1], CString("clay"));
  EXPECT_EQ(theApp.m_soilName[2], CString("C"));
  EXPECT_EQ(theApp.m_soilName[3], CString("rock"));
  EXPECT_EQ(theApp.m_layerBoundaryY[3][0], 117.0);  // layer 4 is beyond the count
  EXPECT_EQ(theApp.m_toePointIndex, 1);
}

TEST_F(LayerCountTest, ACancelledSheetRestoresTheCountAndCommitsNothing) {
  StandInSheet sheet;
  sheet.layers = {Lettered(0), Lettered(1), Lettered(2)};
  // A first, confirmed pass leaves a committed state of two layers to fall back to. The second
  // pass then changes both the count and the ground line, and neither may reach the project.
  Define(sheet, "TWO");
  const double ground = theApp.m_layerBoundaryY[0][0];
  theApp.m_pendingSoilWarning = 203;
  sheet.result = IDCANCEL;
  sheet.layers[0].boundary = {{0, 99}, {50, 99}};
  Run([](headless::Driver& d) {
    d.Select(kCountList, "THREE");
    d.Press(kDefine);
    EXPECT_EQ(d.Text(kCountList), CString("TWO"));
    // A cancelled sheet also clears the defined flag, so OK is off again until Define succeeds,
    // even though the two committed layers are still there.
    EXPECT_FALSE(d.Enabled(IDOK));
    d.Escape();
  });
  EXPECT_EQ(theApp.m_numSoilLayers, 2);
  EXPECT_EQ(theApp.m_numProfileLayers, 2);
  EXPECT_EQ(theApp.m_numSoilLayersText, CString("TWO"));
  EXPECT_EQ(theApp.m_layerGeometryDefined, 0);
  EXPECT_EQ(theApp.m_layerBoundaryY[0][0], ground);
  EXPECT_EQ(theApp.m_pendingSoilWarning, 0);  // the sheet cleared it as it opened
  EXPECT_TRUE(MessagesShown().empty());
}

TEST_F(LayerCountTest, SoilChecksLeaveTheLastFailingCodeWithItsMessageUntilTheSheetIsConfirmedAgain) {
  struct Bad {
    int layer;  // 0-based
    double unitWeight, friction, cohesion;
  };
  struct Case {
    std::vector<Bad> bad;
    int code;
    const char* label;
    const char* part;
  };
  // A code is the kind of failure times 100 plus the layer number: 1 unit weight, 2 friction, 3
  // cohesion, 4 friction and cohesion both under 0.01. Each failure overwrites the code before it,
  // layer by layer and in that order within a layer. So a layer 2 that fails on 102, 202 and 402
  // ends at 402, while 401 in layer 1 gives way to 103 in layer 3. In the last case 0.01 in either
  // value is enough to pass.
  const Case cases[] = {
      {{}, 0, nullptr, nullptr},
      {{{1, 0.05, 30, 5}}, 102, "Error No.1303", "check unit weight for layer number 2."},
      {{{2, 18, -1, 5}}, 203, "Error No.1303", "check friction angle for layer number 3."},
      {{{0, 18, 30, -1}}, 301, "Error No.1303", "check cohesion for layer number 1."},
      {{{2, 18, 0, 0}}, 403, "Error No.1302", "check layer number 3."},
      {{{1, 0.05, -1, 5}}, 202, "Error No.1303", "friction angle for layer number 2."},  // the later test wins
      {{{1, 0.05, -1, 0}}, 402, "Error No.1302", "layer number 2."},
      {{{0, 18, 0.009, 0.009}, {2, 0.05, 30, 5}}, 103, "Error No.1303", "unit weight for layer number 3."},
      {{{0, 18, 0.01, 0}, {1, 18, 0, 0.01}}, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The cases share one fixture, so the project is reset for each. The reset also undoes what
    // SetUp chose, hence the two assignments after it.
    theApp.ResetProjectData();
    theApp.m_geometryMode = GEOMETRY_GENERAL;
    theApp.m_phreaticDefined = 0;
    StandInSheet sheet;
    sheet.layers = {Lettered(0), Lettered(1), Lettered(2)};
    for (const Bad& b : c.bad) {
      sheet.layers[static_cast<size_t>(b.layer)].unitWeight = b.unitWeight;
      sheet.layers[static_cast<size_t>(b.layer)].friction = b.friction;
      sheet.layers[static_cast<size_t>(b.layer)].cohesion = b.cohesion;
    }
    const INT_PTR result = Run([&](headless::Driver& d) {
      d.Select(kCountList, "THREE");
      if (c.label) ExpectNumbered(c.label, c.part);
      d.Press(kDefine);
      EXPECT_EQ(theApp.m_pendingSoilWarning, c.code);
      // Press returns the driver so that calls can be chained; the cast gives this lambda the void
      // return type of a script.
      if (!c.label) return (void)d.Press(IDOK);
      // OK shows it again and stays; Cancel shows it and closes.
      ExpectNumbered(c.label, c.part);
      d.Press(IDOK);
      EXPECT_FALSE(d.Ended());
      ExpectNumbered(c.label, c.part);
      d.Escape();
    });
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    // One message each for Define, the refused OK and Cancel. ClearRecords at the end of the loop
    // keeps the messages of one case out of the next count.
    EXPECT_EQ(MessagesShown().size(), c.label ? 3u : 0u);
    // The committed values stay as entered and the grid is built.
    EXPECT_EQ(theApp.m_layerGeometryDefined, 1);
    for (const Bad& b : c.bad) EXPECT_EQ(theApp.m_soilFrictionAngle[b.layer], b.friction);
    headless::ClearRecords();
  }
}

// Three boundaries of 40 points each at distinct abscissas: 120 sets of coordinates.
std::vector<SheetLayer> ManyAbscissas(int pointsPerLayer) {
  std::vector<SheetLayer> layers;
  for (int j = 0; j < 3; ++j) {
    std::vector<general_test::Point> pts;
    // Shifting each layer by a third keeps the abscissas apart, so 40 points in three layers give
    // 120 different ones. Heights are level and do not matter here.
    for (int i = 0; i < pointsPerLayer; ++i) pts.push_back({i + j / 3.0, 20.0 - j});
    layers.push_back(Lettered(j, pts));
  }
  return layers;
}

TEST_F(LayerCountTest, MoreThanAHundredAbscissasArePendingLikeASoilWarning) {
  StandInSheet sheet;
  sheet.layers = ManyAbscissas(40);
  const INT_PTR result = Run([](headless::Driver& d) {
    d.Select(kCountList, "THREE");
    ExpectNumbered("Error No.1304", "(Your input specifies 120 sets)");
    d.Press(kDefine);
    EXPECT_TRUE(d.Enabled(IDOK));
    // OK refuses and stores nothing; the count stays as the sheet wrote it.
    theApp.m_geometryChangedForSliding = 0;
    ExpectNumbered("Error No.1304", "120 sets");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(theApp.m_geometryChangedForSliding, 0);
    ExpectNumbered("Error No.1304", "120 sets");
    d.Escape();
  });
  EXPECT_EQ(result, IDCANCEL);
  // The grid holds the first 100, and RETURN counts them all.
  EXPECT_EQ(theApp.m_gridPointCount, 100);
  // There are three abscissas per unit of length, so the hundredth, index 99, is 99 / 3 = 33.
  EXPECT_NEAR(theApp.m_gridX[99], 33.0, 1e-12);
  const PreRunOutcome outcome = RunPreRunChecks(theApp, PreRunSettings{}, [] { return true; });
  ASSERT_TRUE(outcome.message.has_value());
  EXPECT_EQ(outcome.message->number, 2604);
  EXPECT_EQ(outcome.message->value, 1);

  // With 99 sets the grid holds them all: no message, and RETURN passes that check.
  headless::ClearRecords();
  // 33 points in three layers give 99 abscissas. The count is not selected again because the text
  // THREE is still in the project from the first pass.
  sheet.layers = ManyAbscissas(33);
  Run([](headless::Driver& d) {
    d.Press(kDefine);
    d.Press(IDOK);
  });
  EXPECT_TRUE(MessagesShown().empty());
  EXPECT_EQ(theApp.m_gridPointCount, 99);
  const PreRunOutcome again = RunPreRunChecks(theApp, PreRunSettings{}, [] { return true; });
  // Other checks may still report something for this project; only number 2604 must be gone.
  EXPECT_FALSE(again.message && again.message->number == 2604);
}

TEST_F(LayerCountTest, OkTakesAChangedCountIntoTheGridWithoutTheSheet) {
  StandInSheet sheet;
  // Six different abscissas: 0, 5, 10, 30, 40 and 45. Layer 3 alone supplies 5 and 45, so dropping
  // it must leave four.
  sheet.layers = {Lettered(0, {{0, 20}, {30, 20}}), Lettered(1, {{10, 10}, {40, 12}}), Lettered(2, {{5, 0}, {45, 0}})};
  Define(sheet, "THREE");
  ASSERT_EQ(theApp.m_gridPointCount, 6);
  theApp.m_geometryChangedForSliding = 0;
  Run([](headless::Driver& d) {
    d.Select(kCountList, "TWO");
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_numSoilLayers, 2);
  EXPECT_EQ(theApp.m_numSoilLayersText, CString("TWO"));
  EXPECT_EQ(theApp.m_geometryChangedForSliding, 1);
  EXPECT_EQ(theApp.m_gridPointCount, 4);  // 0, 10, 30, 40
  // The one caption comes from Define at the start, which shows that OK rebuilt the grid without
  // opening the sheet.
  EXPECT_EQ(sheet.captions.size(), 1u);
}

// --- Adding and removing layers --------------------------------------------------------------

class LayersEditTest : public LayerCountTest {
 protected:
  // Layers A, B, C, ... defined through the sheet, each with its own colour.
  void DefineLettered(int count) {
    StandInSheet sheet;
    for (int j = 0; j < count; ++j) sheet.layers.push_back(Lettered(j));
    Define(sheet, CNumOfSoilLayers::LayerCountText(count).Utf8().c_str());
    for (int j = 0; j < 25; ++j) theApp.m_soilColour[j] = RGB(j, 0, 0);
  }
  // Opens the layer dialog, runs the add or remove dialog with `inner`, then closes with `close`.
  void Edit(int button, const char* who, headless::Script inner, int close, CString* countShown = nullptr,
            bool* addEnabled = nullptr, bool* removeEnabled = nullptr) {
    // List and buttons are read after the inner dialog has closed and before the layer dialog
    // does, so they show what the edit itself changed and not what OK or Cancel did. The output
    // pointers may be left null.
    Run([&](headless::Driver& d) {
      headless::Expect(who, inner);
      d.Press(button);
      if (countShown) *countShown = d.Text(kCountList);
      if (addEnabled) *addEnabled = d.Enabled(kAdd);
      if (removeEnabled) *removeEnabled = d.Enabled(kRemove);
      close == IDOK ? (void)d.Press(IDOK) : (void)d.Escape();
    });
  }
};

headless::Script AddRows(std::vector<const char*> uppers) {
  // The row texts are captured by value because the script runs after this function has returned.
  // The number of rows is typed before the rows themselves.
  return [uppers](headless::Driver& d) {
    d.Type(1178, std::to_string(uppers.size()));
    for (size_t row = 0; row < uppers.size(); ++row) d.Type(LayersAddUpperId(static_cast<int>(row)), uppers[row]);
    d.Press(IDOK);
  };
}

TEST_F(LayersEditTest, AddingCopiesTheUpperLayerAndTheCountAndGridFollowAtOnce) {
  DefineLettered(4);
  CString shown;
  // The number names the layer above the new one: below layer 2 comes a copy of it, so ABCD
  // becomes ABBCD and slot 2 holds B's unit weight of 18 + 1.
  Edit(kAdd, "CLayersAdd", AddRows({"2"}), IDCANCEL, &shown);
  EXPECT_EQ(shown, CString("FIVE"));
  EXPECT_EQ(Names(5), CString("ABBCD"));
  EXPECT_EQ(theApp.m_soilUnitWeight[2], 19.0);
  EXPECT_EQ(theApp.m_layerBoundaryY[2][0], theApp.m_layerBoundaryY[1][0]);
  // The count and the grid changed with the arrays, Cancel of the layer dialog notwithstanding.
  EXPECT_EQ(theApp.m_numSoilLayers, 5);
  EXPECT_EQ(theApp.m_numProfileLayers, 5);
  EXPECT_EQ(theApp.m_numSoilLayersText, CString("FIVE"));
  EXPECT_EQ(theApp.m_gridY[4][0], 14.0);  // D, now layer 5
  // Colours stay with the layer numbers.
  for (int j = 0; j < 5; ++j) EXPECT_EQ(theApp.m_soilColour[j], RGB(j, 0, 0));

  // Two rows: each row's number counts the layers as the rows before it left them.
  theApp.ResetProjectData();
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_phreaticDefined = 0;
  DefineLettered(4);
  // The first row turns ABCD into AABCD. Layer 3 is now B, so the second row doubles B and not C.
  Edit(kAdd, "CLayersAdd", AddRows({"1", "3"}), IDOK);
  EXPECT_EQ(Names(6), CString("AABBCD"));
  EXPECT_EQ(theApp.m_numSoilLayers, 6);
}

TEST_F(LayersEditTest, RemovingShiftsTheLayersUpAndACancelledDialogChangesNothing) {
  DefineLettered(5);
  CString shown;
  Edit(kRemove, "CLayersRemove",
       [](headless::Driver& d) {
         // The check ids take the layer number from 1, unlike the row index of LayersAddUpperId,
         // which starts at 0. Ticking 2 and 3 takes B and C out of ABCDE.
         d.Press(LayersRemoveCheckId(2)).Press(LayersRemoveCheckId(3));
         d.Press(IDOK);
       },
       IDOK, &shown);
  EXPECT_EQ(shown, CString("THREE"));
  EXPECT_EQ(Names(3), CString("ADE"));
  EXPECT_EQ(theApp.m_numSoilLayers, 3);
  EXPECT_EQ(theApp.m_gridY[1][0], 14.0);  // D
  EXPECT_EQ(theApp.m_soilColour[1], RGB(1, 0, 0));

  Edit(kAdd, "CLayersAdd", [](headless::Driver& d) { d.Escape(); }, IDOK, &shown);
  Edit(kRemove, "CLayersRemove",
       [](headless::Driver& d) {
         // A ticked layer must still be there after Escape, as the removal happens only on OK.
         d.Press(LayersRemoveCheckId(2));
         d.Escape();
       },
       IDOK, &shown);
  EXPECT_EQ(shown, CString("THREE"));
  EXPECT_EQ(Names(3), CString("ADE"));
}

TEST_F(LayersEditTest, TheButtonsFollowEveryChangeOfTheCount) {
  DefineLettered(3);
  bool add = true, remove = true;
  Edit(kRemove, "CLayersRemove",
       [](headless::Driver& d) {
         d.Press(LayersRemoveCheckId(2));
         d.Press(IDOK);
       },
       IDOK, nullptr, &add, &remove);
  EXPECT_TRUE(add);
  EXPECT_FALSE(remove);  // two layers are left
  // Writing the text directly saves defining 24 layers, since the dialog reads its count from it.
  // One more makes 25, where Add must switch off.
  theApp.m_numSoilLayersText = "TWENTY-FOUR";
  Edit(kAdd, "CLayersAdd", AddRows({"1"}), IDOK, nullptr, &add, &remove);
  EXPECT_FALSE(add);  // twenty-five
  EXPECT_TRUE(remove);
  EXPECT_EQ(theApp.m_numSoilLayers, 25);
}

TEST_F(LayersEditTest, ATwentySixthLayerIsRefusedWithNothingLost) {
  DefineLettered(3);
  theApp.m_numSoilLayersText = "TWENTY-FOUR";
  CString shown;
  Edit(kAdd, "CLayersAdd",
       [](headless::Driver& d) {
         // Two more would make 26. The refusal has to come before any array is shifted and leaves
         // the inner dialog open, so the script closes it with Escape. The stored number stays at
         // 3 because only the text was raised.
         d.Type(1178, "2");
         d.Type(LayersAddUpperId(0), "1");
         d.Type(LayersAddUpperId(1), "1");
         headless::ExpectMessageBox(IDOK, "at most 1 can be added");
         d.Press(IDOK);
         d.Escape();
       },
       IDCANCEL, &shown);
  EXPECT_EQ(shown, CString("TWENTY-FOUR"));
  EXPECT_EQ(Names(3), CString("ABC"));
  EXPECT_EQ(theApp.m_numSoilLayers, 3);
}

TEST_F(LayersEditTest, APendingSoilCodeFollowsItsLayerToItsNewNumber) {
  StandInSheet sheet;
  sheet.layers = {Lettered(0), Lettered(1), Lettered(2)};
  sheet.layers[2].friction = 0;
  sheet.layers[2].cohesion = 0;
  Run([](headless::Driver& d) {
    d.Select(kCountList, "THREE");
    ExpectNumbered("Error No.1302", "layer number 3.");
    d.Press(kDefine);
    // Layer C fails with 403. A new layer below layer 1 pushes it down to number 4, so the pending
    // code must become 404 or the message would name a sound layer. One message is queued for Add
    // and the Escape after it together.
    headless::Expect("CLayersAdd", AddRows({"1"}));
    ExpectNumbered("Error No.1302", "layer number 4.");
    d.Press(kAdd);
    d.Escape();
  });
  EXPECT_EQ(theApp.m_pendingSoilWarning, 404);
}

TEST_F(LayerCountTest, TheOtherButtonsOpenTheirDialogs) {
  theApp.m_numSoilLayersText = "FOUR";
  Run([](headless::Driver& d) {
    // SIX is chosen but not confirmed. The page dialog must get this count from the list and not
    // the stored FOUR, which is still in the project after Escape.
    d.Select(kCountList, "SIX");
    int layers = 0;
    headless::Expect("CPagesSetting", [&](headless::Driver& inner) {
      layers = static_cast<CPagesSetting&>(inner.Dialog()).m_numLayers;
      inner.Escape();
    });
    d.Press(1053);
    EXPECT_EQ(layers, 6);
    for (auto [button, who] : {std::pair{1040, "CModifySoilColors"}, {1238, "CTipGeometry"}, {1107, "CModifyRfRfComplex"}}) {
      headless::Expect(who, [](headless::Driver& inner) { inner.Escape(); });
      d.Press(button);
    }
    d.Escape();
  });
  EXPECT_EQ(theApp.m_numSoilLayersText, CString("FOUR"));
}

}  // namespace
