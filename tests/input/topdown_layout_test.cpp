// The reinforcement layout of the Top-Down method with several types: where a layer meets the
// face, the table kept sorted, a layer deleted by its numeral and added on top, the checks of OK
// with their messages, what OK writes (the table and the computed layout), and the types table
// and interaction parameters it opens.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ReinfTestSupport.h"
#include "input/ModifyDesignParamGeoMulti.h"
#include "input/ReinfComplex_Up_Down.h"
#include "ui/TopDownLayoutFigure.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::ExpectNumbered;
using reinf_test::NumberedShown;

constexpr int kGrid = 1027, kAddLayer = 2330, kSpacing = 1294, kLength = 2329, kType = 2327, kTro = 1110;
constexpr int kTypes = 1094, kInteraction = 1096;

// Ground (0, 0), the toe (10, 0), the face up to (12, 4), the crest to (30, 4).
void FaceSlope() {
  // The face rises 4 m over 2 m, so a layer at elevation y meets it y / 2 beyond the toe. The
  // expected front positions in these tests follow from that, and y = 4 is the level crest.
  reinf_test::SetGround({{0, 0}, {10, 0}, {12, 4}, {30, 4}}, 1);
  theApp.m_frameUpperY = 10;
  theApp.m_frameLowerY = -5;
  theApp.m_frameLeftX = 0;
}

// Each test starts on the same slope with the Top-Down method and several types chosen. Tests fill
// the table through Table, then open the dialog through Run and compare the project afterwards.
class TopDownLayoutTest : public reinf_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    FaceSlope();
    theApp.m_topDownMode = 1;
    theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  }
  // A table of `elevations` (m) with lengths 5 m and the given types.
  static void Table(const std::vector<double>& elevations, const std::vector<int>& types = {}) {
    // Only as many rows as there are elevations are written; later rows keep what they held. The
    // elevations go in unsorted and unchecked, so a test can plant equal or airborne layers.
    theApp.m_numReinfTableRows = static_cast<int>(elevations.size());
    for (size_t i = 0; i < elevations.size(); ++i) {
      theApp.m_reinfTableElevation[i] = elevations[i];
      theApp.m_reinfTableLength[i] = 5.0;
      // Rows beyond the given types get type 1, so a test names types only where they matter.
      theApp.m_reinfTableType[i] = i < types.size() ? types[i] : 1;
      theApp.m_reinfTableRearPullout[i] = 0.0;
    }
  }
  // `then` queues what the script opens (numbered boxes, dialogs) after the dialog's own script.
  static INT_PTR Run(headless::Script script, const std::function<void()>& then = [] {}) {
    // Everything is queued before DoModal, which returns only once the dialog has closed. The
    // dialog's own script goes first and `then` adds the nested ones in the order in which they
    // will open.
    headless::Expect("CReinfComplex_Up_Down", std::move(script));
    then();
    CReinfComplex_Up_Down dlg;
    return dlg.DoModal();
  }
};

// The front position is measured from the toe, not from the ground's origin: 2.0 m up gives 2.0 /
// 2 = 1.0, although the face there lies at X = 11. The toe counts as on the face, the crest does
// not.
TEST(LayerMeetsFace, HandCases) {
  FaceSlope();
  struct Case {
    double elevation;
    bool meets;
    double frontX;
  };
  const Case cases[] = {
      {2.0, true, 1.0},    // half way up the face
      {0.0, true, 0.0},    // at the toe: on the face, not in the air
      {3.99, true, 1.995},
      {-0.5, false, 0.0},  // below the toe
      {4.0, false, 0.0},   // exactly at the level crest
      {6.0, false, 0.0},   // above the slope
  };
  for (const Case& c : cases) {
    // Starting from -1 shows that the function sets the position to 0 itself when a layer misses
    // the face.
    double front = -1;
    EXPECT_EQ(LayerMeetsFace(theApp, c.elevation, &front), c.meets) << c.elevation;
    EXPECT_NEAR(front, c.frontX, 1e-12) << c.elevation;
  }
  // This test has no fixture, so it clears the shared project itself; otherwise the slope would
  // stay for whatever runs next.
  theApp.ResetProjectData();
}

TEST_F(TopDownLayoutTest, OkWritesTheTableAndTheComputedLayout) {
  Table({0.5, 2.0, 3.5}, {1, 1, 2});
  // Naming the second type makes it defined. Without a name, the third row's type 2 would be
  // refused with Error 1191.
  theApp.m_geoTypeName[1] = "B";
  theApp.m_reinfTableRearPullout[1] = 1.23456789;
  theApp.m_reinfTableLength[2] = 4.4444444444;
  theApp.m_manualAddSpacing = 35;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Reinforcement Input of Top Down Method"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, GRID_HEADER_ROW), CString("Elevation\nfrom\nToe"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 4, GRID_HEADER_ROW), CString("Pullout resistance at rear-end, Tr-o"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 4, GRID_HEADER_ROW + 3), CString("[ kN/m.]"));
    // The cell shows two decimals while the project gets all digits back below, so OK must not
    // read untouched cells back from their rounded text. Grid row 2 is table index 1.
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 4, 2), CString("1.23"));
    EXPECT_EQ(d.Text(kSpacing), CString("35"));
    d.Press(1014);  // MOVE_R: 5 m
    d.Press(IDOK);
  });
  const COmvikApp& a = theApp;
  EXPECT_TRUE(NumberedShown().empty());
  EXPECT_EQ(a.m_numReinfTableRows, 3);
  EXPECT_EQ(a.m_numReinfLayers, 3);
  EXPECT_EQ(a.m_reinfTableRearPullout[1], 1.23456789) << "untouched values come back exactly";
  EXPECT_EQ(a.m_reinfTableLength[2], 4.4444444444);
  EXPECT_EQ(a.m_reinfLength[2], 4.4444444444);
  EXPECT_DOUBLE_EQ(a.m_reinfFrontX[1], 1.0);
  EXPECT_DOUBLE_EQ(a.m_reinfElevation[2], 3.5);
  // The layout holds the type twice: as the number from 1 and as the index from 0, here 2 and 1.
  EXPECT_EQ(a.m_reinfTypeNumber[2], 2);
  EXPECT_EQ(a.m_reinfTypeIndex[2], 1);
  EXPECT_EQ(a.m_reinfTableType[3], 1);
  EXPECT_DOUBLE_EQ(a.m_generalViewShiftX, 5.0);
  EXPECT_EQ(a.m_manualAddSpacing, 35);
}

TEST_F(TopDownLayoutTest, ChecksOfOkWithTheirMessages) {
  struct Case {
    const char* what;
    std::vector<double> elevations;
    std::vector<int> types;
    std::vector<double> lengths;  // of the first rows; 5 m when not given
    std::vector<const char*> labels;
    const char* text;  // of the first box
  };
  // In the first case layers 2 and 3 are equal, and so are 4 and 5; the message names 4, the lower
  // of the last pair. A gap of 0.0005 m still counts as equal. Zero lengths do not end the checks,
  // so one press of OK can show 1182 and then 1185.
  const Case cases[] = {
      {"rows at the same elevation: the last pair named", {1.0, 2.0, 2.0, 3.0, 3.0}, {}, {}, {"Error No.1181"},
       "(See layer number 4 )."},
      {"0.0005 apart", {1.0, 1.0005}, {}, {}, {"Error No.1181"}, nullptr},
      {"a type outside 1 to 5", {1.0, 2.0}, {1, 6}, {}, {"Error No.1183"}, nullptr},
      {"type 2 undefined", {1.0}, {2}, {}, {"Error No.1191"}, nullptr},
      {"type 3 of three blanks", {1.0}, {3}, {}, {"Error No.1192"}, nullptr},
      {"type 4 undefined", {1.0}, {4}, {}, {"Error No.1193"}, nullptr},
      {"type 5 undefined", {1.0}, {5}, {}, {"Error No.1194"}, nullptr},
      {"two zero lengths and a layer in the air", {1.0, 2.0, 4.5}, {}, {0.0, 0.0}, {"Error No.1182", "Error No.1185"},
       "Length of 2 layers is ZERO."},
      {"in the air", {1.0, 4.5}, {}, {}, {"Error No.1185"}, "(See layer # 2 )."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table(c.elevations, c.types);
    // This has to follow Table, which sets every length to 5 m.
    for (size_t i = 0; i < c.lengths.size(); ++i) theApp.m_reinfTableLength[i] = c.lengths[i];
    // A name of blanks counts as no name, so type 3 is undefined here. The other cases do not use
    // that type.
    theApp.m_geoTypeName[2] = "   ";
    // Cleared for each case, so that a layout written despite a refusal would show as a count
    // other than 0.
    theApp.m_numReinfLayers = 0;
    Run(
        [](headless::Driver& d) {
          d.Press(IDOK);
          EXPECT_FALSE(d.Ended());
          d.Press(IDCANCEL);
        },
        [&] {
          // Boxes are queued in the order they appear; only the first is compared with the case's
          // text.
          for (size_t k = 0; k < c.labels.size(); ++k) ExpectNumbered(c.labels[k], k == 0 ? c.text : nullptr);
        });
    EXPECT_EQ(theApp.m_numReinfLayers, 0) << "nothing written after a refusal";
  }
  EXPECT_EQ(headless::Reset(), 0u);
}

TEST_F(TopDownLayoutTest, TheRowCountMustBeOneToAHundred) {
  Table({1.0});
  Run(
      [](headless::Driver& d) {
        // Column 0 holds the layer numerals, and a click there deletes the row. The table is then
        // empty, which OK refuses; the project keeps its one row.
        GridOf(d.Dialog(), kGrid)->UserClickCell(0, 1);  // the only layer deleted
        d.Press(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Press(IDCANCEL);
      },
      [] { ExpectNumbered("Error No.1188"); });
  EXPECT_EQ(theApp.m_numReinfTableRows, 1);
}

TEST_F(TopDownLayoutTest, EnterNeitherChecksNorCloses) {
  // Two layers at the same elevation would bring Error 1181 if Enter ran the checks.
  Table({1.0, 1.0});  // would be refused
  Run([](headless::Driver& d) {
    d.Focus(kLength).Enter();
    d.Focus(kGrid).Enter();
    EXPECT_EQ(d.FocusId(), kSpacing) << "Enter in the table leaves it";
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(NumberedShown().empty());
}

TEST_F(TopDownLayoutTest, AddTopLayerOneSpacingAboveTheTopLayer) {
  struct Case {
    int units;
    double top;  // m
    double spacing;
    const char* added;
  };
  // 8 in x 0.0833333 = 0.6666664 ft.
  for (const Case& c : {Case{UNITS_SI, 4.5, 20, "4.70"}, Case{UNITS_ENGLISH, 10.0 / 3.28084, 8, "10.67"}}) {
    theApp.m_unitSystem = c.units;
    Table({1.0, c.top});
    theApp.m_manualAddSpacing = c.spacing;
    theApp.m_manualAddLength = 6.0;
    theApp.m_manualAddType = 1;
    Run([&](headless::Driver& d) {
      d.Press(kAddLayer);
      EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 3), CString(c.added));
      // The length to add reads 6.00 in both unit systems, so it is held in the units shown,
      // unlike the table's elevations, which are held in metres.
      EXPECT_EQ(Cell(d.Dialog(), kGrid, 2, 3), CString("6.00"));
      EXPECT_EQ(static_cast<CReinfComplex_Up_Down&>(d.Dialog()).m_layerCount, 3);
      d.Press(IDCANCEL);
    });
  }
  EXPECT_EQ(theApp.m_numReinfTableRows, 2) << "Cancel writes nothing";
}

TEST_F(TopDownLayoutTest, AFullTableTakesNoLayerMore) {
  std::vector<double> elevations;
  // A hundred layers from 0 to 2.97 m, all different and on the face, so the row limit is the only
  // thing in the way.
  for (int i = 0; i < 100; ++i) elevations.push_back(0.03 * i);
  Table(elevations);
  Run(
      [](headless::Driver& d) {
        d.Press(kAddLayer);
        EXPECT_EQ(static_cast<CReinfComplex_Up_Down&>(d.Dialog()).m_layerCount, 100);
        d.Press(IDCANCEL);
      },
      [] { ExpectNumbered("Error No.1188"); });
}

TEST_F(TopDownLayoutTest, EditedElevationsSortAndNumeralsDelete) {
  Table({0.5, 1.0, 1.5, 2.0});
  Run([](headless::Driver& d) {
    auto& dlg = static_cast<CReinfComplex_Up_Down&>(d.Dialog());
    // The top layer drops from 2.00 to 0.75, giving 0.50, 0.75, 1.00, 1.50. Rows are renumbered at
    // once, so the click on row 3 below removes 1.00 and not the 1.50 that stood there before.
    EditCell(d.Dialog(), kGrid, 1, 4, "0.75");  // no longer the highest
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 2), CString("0.75"));
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 4), CString("1.50"));
    GridOf(d.Dialog(), kGrid)->UserClickCell(0, 3);  // the numeral of row 3 (1.00 m)
    EXPECT_EQ(dlg.m_layerCount, 3);
    EXPECT_EQ(Cell(d.Dialog(), kGrid, 1, 3), CString("1.50"));
    d.Paint();
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_numReinfLayers, 3);
  EXPECT_DOUBLE_EQ(theApp.m_reinfElevation[1], 0.75);
  EXPECT_DOUBLE_EQ(theApp.m_reinfElevation[2], 1.5);
}

TEST_F(TopDownLayoutTest, TypesTableFlagsComeBackHoweverItCloses) {
  Table({1.0}, {2});
  theApp.m_geoTypeName[1] = "Second";
  Run(
      [](headless::Driver& d) {
        // The three presses use up the queued scripts in the same order: types table, interaction
        // parameters, then the message from OK.
        d.Press(kTypes);
        d.Press(kInteraction);
        d.Press(IDOK);  // type 2 is no longer defined
        EXPECT_FALSE(d.Ended());
        d.Press(IDCANCEL);
      },
      [] {
        headless::Expect("CReinfTypes_Up_Down", [](headless::Driver& t) {
          GridOf(t.Dialog(), 1028)->UserClickCell(0, 2);  // type 2 deleted
          t.Press(IDCANCEL);
        });
        headless::Expect("CModifyDesignParamGeoMulti", [](headless::Driver& p) {
          auto& params = static_cast<CModifyDesignParamGeoMulti&>(p.Dialog());
          // The deletion reaches the next dialog although the types table was cancelled. Which
          // types are present is thus tracked apart from their names, and OK goes by these flags:
          // it refuses type 2 while its name is still in the project.
          EXPECT_EQ(std::vector<int>(params.m_typePresent, params.m_typePresent + 5),
                    (std::vector<int>{1, 0, 0, 0, 0}));
          p.Press(IDCANCEL);
        });
        ExpectNumbered("Error No.1191");
      });
  EXPECT_EQ(theApp.m_geoTypeName[1], CString("Second")) << "the types table was cancelled";
}

}  // namespace
