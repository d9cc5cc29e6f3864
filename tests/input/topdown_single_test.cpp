// The single reinforcement type of the Top-Down method: the layers it lays out (hand-worked), its
// checks on OK and Cancel, the total number checked when left, DEFAULT and TRUNCATE, and the
// computed layout OK writes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ReinfTestSupport.h"
#include "menu/OmvikDoc.h"
#include "input/ReinfGeoSingle_UpDown.h"

namespace {

using reinf_test::ExpectNumbered;
using reinf_test::NumberedShown;

// Control ids of the value fields typed into or read by the tests. kTotal is on the dialog in both
// geometries, but the simplified one hides it.
constexpr int kNumber = 1165, kSpacing = 1138, kFirst = 1139, kLength = 1158, kPullout = 1112, kTotal = 1066;
constexpr int kRadioNumber = 1135, kRadioSpacing = 1136, kRadioPerLayer = 1160, kCoverage = 1161, kName = 1281;

// The mode and the choice of type are set after the base SetUp has run. A test that resets the
// project again, as ChecksOfOkAndCancel does, has to set the mode itself.
class TopDownSingleTest : public reinf_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    theApp.m_topDownMode = 1;
    theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  }
  // DoModal blocks until the dialog ends, so the script that drives it has to be registered first.
  // What then adds follows the dialog's own expectation, in the order in which the messages and
  // inner dialogs will open.
  static INT_PTR Run(headless::Script script, const std::function<void()>& then = [] {}) {
    headless::Expect("CReinfGeoSingle_UpDown", std::move(script));
    then();
    CReinfGeoSingle_UpDown dlg;
    return dlg.DoModal();
  }
  // Copies only the first m_numReinfLayers entries. A wrong count therefore shows as a wrong size,
  // and values left beyond the count by an earlier case do not matter.
  static std::vector<double> Elevations() {
    return std::vector<double>(theApp.m_reinfElevation, theApp.m_reinfElevation + theApp.m_numReinfLayers);
  }
};

// Ground (0, 0), the toe (10, 0), a face 6 m high up to (16, 6), the crest to (40, 6).
void GeneralFace() {
  // The 1 matches the zero-based place of the toe (10, 0) in the list. The face rises 6 m over 6
  // m, so a layer at elevation z meets it z metres behind the toe.
  reinf_test::SetGround({{0, 0}, {10, 0}, {16, 6}, {40, 6}}, 1);
  theApp.m_frameUpperY = 12;
  theApp.m_frameLowerY = -6;
}

TEST_F(TopDownSingleTest, SimplifiedLayoutsByHand) {
  struct Case {
    const char* what;
    int spacingMode;
    const char* value;  // n or Sv
    const char* first;
    std::vector<double> elevations;
  };
  // With H = 10 the first case stops at 9.5, as the next layer would be at 10.5. In the second the
  // tenth layer would be at 9.995, only 0.005 below H. In the third, four layers from 2 give (10 -
  // 2) / 4 = 2 between them, and none at H itself.
  const Case cases[] = {
      {"Sv 1 from D 0.5", SPACING_FIXED, "1", "0.5", {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5}},
      {"the top layer within 0.01 of H is left out", SPACING_FIXED, "1", "0.995",
       {0.995, 1.995, 2.995, 3.995, 4.995, 5.995, 6.995, 7.995, 8.995}},
      {"n 4 from D 2", SPACING_EQUAL_COUNT, "4", "2", {2, 4, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
    theApp.m_slopeHeight = 10.0;
    Run([&](headless::Driver& d) {
      EXPECT_FALSE(d.Visible(kTotal)) << "no total number in the simplified geometry";
      d.Press(c.spacingMode == SPACING_FIXED ? kRadioSpacing : kRadioNumber);
      d.Type(c.spacingMode == SPACING_FIXED ? kSpacing : kNumber, c.value);
      d.Type(kFirst, c.first);
      d.Type(kLength, "6");
      d.Press(IDOK);
      EXPECT_TRUE(d.Ended());
    });
    const std::vector<double> got = Elevations();
    // The sizes have to agree before the loop indexes both lists, hence ASSERT and not EXPECT.
    ASSERT_EQ(got.size(), c.elevations.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.elevations[i], 1e-9) << i;
  }
}

TEST_F(TopDownSingleTest, GeneralLayoutMeetsTheFace) {
  GeneralFace();
  // Slot 5 lies beyond the four layers laid out below; OK has to replace this old name by "---".
  theApp.m_reinfTypeName[5] = "old";
  theApp.m_geoTypeName[0] = std::string(40, 'G').c_str();
  // The ratio comes back as the 0.667 that the field shows, though nobody typed it, while the
  // pullout resistance below keeps all its digits.
  theApp.m_geoCoverageRatio[0] = 0.66666;
  theApp.m_rearPulloutResistance = 1.23456789;
  Run([](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kRadioNumber));
    EXPECT_FALSE(d.Enabled(1330)) << "no layers below the toe";
    EXPECT_FALSE(d.Visible(1326));
    EXPECT_EQ(d.Text(kName), CString(std::string(30, 'G').c_str()));
    EXPECT_EQ(d.Text(kCoverage), CString("0.667"));
    d.Type(kSpacing, "1.5");
    d.Type(kFirst, "0.5");
    d.Type(kTotal, "4");
    d.Type(kLength, "7");
    d.Paint();
    d.Press(IDOK);
  });
  const COmvikApp& a = theApp;
  EXPECT_TRUE(NumberedShown().empty());
  // Four layers 1.5 apart from 0.5 end at 5.0, below the crest at 6.
  EXPECT_EQ(Elevations(), (std::vector<double>{0.5, 2.0, 3.5, 5.0}));
  // Front and rear are measured from the toe: the layer at 2.0 meets the 1:1 face 2.0 behind it,
  // and its length of 7 ends at 9.0.
  EXPECT_DOUBLE_EQ(a.m_reinfFrontX[1], 2.0);
  EXPECT_DOUBLE_EQ(a.m_reinfRearX[1], 9.0);
  EXPECT_EQ(a.m_reinfTypeNumber[3], 1);
  EXPECT_EQ(a.m_reinfTypeName[3], CString(std::string(30, 'G').c_str()));
  // Slot 4 is the first after the four layers: its type number is -1 and its length 0.
  EXPECT_EQ(a.m_reinfTypeNumber[4], -1);
  EXPECT_EQ(a.m_reinfTypeName[5], CString("---"));
  EXPECT_EQ(a.m_reinfLength[4], 0.0);
  EXPECT_DOUBLE_EQ(a.m_geoCoverageRatio[0], 0.667);
  EXPECT_EQ(a.m_rearPulloutResistance, 1.23456789) << "untouched values come back exactly";
  EXPECT_EQ(a.m_hasLayersBelowToe, 0);
  EXPECT_EQ(a.m_numReinfAboveToe, 4);
}

TEST_F(TopDownSingleTest, ChecksOfOkAndCancel) {
  struct Case {
    const char* what;
    int geometry;
    std::function<void(headless::Driver&)> entries;
    const char* label;
    const char* text;
    int focus;  // 0: the focus stays on OK
  };
  // The general cases start from Sv 1 and D 0.5. A length of 0.00005 counts as zero, so the check
  // has a tolerance. A total of 8 puts layers 7 and 8 at 6.5 and 7.5, both above the 6 m crest,
  // and the message names layer 8.
  const Case cases[] = {
      {"Sv larger than H", GEOMETRY_SIMPLIFIED,
       [](headless::Driver& d) {
         d.Press(kRadioSpacing);
         d.Type(kSpacing, "10.5");
       },
       "Error No.1168", "( Height of slope H = 10.00 m.)", kSpacing},
      {"D larger than H", GEOMETRY_SIMPLIFIED, [](headless::Driver& d) { d.Type(kFirst, "10.01"); }, "Error No.1174",
       nullptr, kFirst},
      {"a uniform length of zero", GEOMETRY_GENERAL, [](headless::Driver& d) { d.Type(kLength, "0.00005"); },
       "Error No.1180", "Length of at least one layer is ZERO.", 0},
      {"user lengths of zero", GEOMETRY_GENERAL,
       [](headless::Driver& d) {
         // Set while the dialog is already open, before the radio is pressed. Of the three layers
         // asked for, the first has length 5 and two have none, which gives the 2 in the message.
         theApp.m_reinfUserLength[0] = 5;
         theApp.m_reinfUserLength[1] = theApp.m_reinfUserLength[2] = 0.0;
         d.Type(kTotal, "3");
         d.Press(kRadioPerLayer);
       },
       "Error No.1180", "Lengths of 2 layers are ZERO.", 0},
      {"a layer above the slope", GEOMETRY_GENERAL, [](headless::Driver& d) { d.Type(kTotal, "8"); },
       "Error No.2608", "( See layer # 8 )", 0},
      {"a total number above 100, left for OK", GEOMETRY_GENERAL, [](headless::Driver& d) { d.Type(kTotal, "101"); },
       "Error No.1188", nullptr, kTotal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A full reset for each case, because the entries of a case may write to the project directly,
    // as the user lengths do.
    theApp.ResetProjectData();
    theApp.m_topDownMode = 1;
    GeneralFace();
    theApp.m_geometryMode = c.geometry;
    theApp.m_slopeHeight = 10.0;
    theApp.m_reinfSpacing = 1.0;
    theApp.m_firstReinfElevation = 0.5;
    theApp.m_numReinfAboveToe = 4;
    theApp.m_uniformReinfLength = 5;
    // Starts at 0 so that the check after Run shows whether a refused OK wrote a layout.
    theApp.m_numReinfLayers = 0;
    // Picks the case by its text: if that text is changed, this comparison has to follow, or the
    // inner length dialog opens without being expected.
    const bool perLayer = std::string(c.what) == "user lengths of zero";
    Run(
        [&](headless::Driver& d) {
          c.entries(d);
          d.Press(IDOK);
          EXPECT_FALSE(d.Ended());
          // Cases with focus 0 are not checked here.
          if (c.focus) {
            EXPECT_EQ(d.FocusId(), c.focus);
          }
          if (c.geometry == GEOMETRY_GENERAL) d.Type(kTotal, "4");  // within the slope, for Cancel
          d.Escape();
        },
        [&] {
          // The inner dialog opens when the radio is pressed, before OK raises the message, so it
          // is expected first.
          if (perLayer) headless::ExpectPress("CModifySimpleLengthInput", IDCANCEL);
          ExpectNumbered(c.label, c.text);
        });
    EXPECT_EQ(theApp.m_numReinfLayers, 0) << "nothing written";
  }
}

TEST_F(TopDownSingleTest, CancelRefusesLayersAboveTheSlopeOnlyInTheGeneralGeometry) {
  GeneralFace();
  theApp.m_reinfSpacing = 1.0;
  theApp.m_numReinfAboveToe = 7;  // 0.2 to 6.2 m: the top layer is above the 6 m crest
  theApp.m_firstReinfElevation = 0.2;
  Run(
      [](headless::Driver& d) {
        d.Press(IDCANCEL);
        EXPECT_FALSE(d.Ended());
        // Six layers end at 0.2 + 5 = 5.2, below the crest, so the second Cancel goes through; the
        // one message expected belongs to the first.
        d.Type(kTotal, "6");
        d.Press(IDCANCEL);
        EXPECT_TRUE(d.Ended());
      },
      [] { ExpectNumbered("Error No.2608", "( See layer # 7 )"); });
  EXPECT_EQ(theApp.m_numReinfAboveToe, 7) << "Cancel writes nothing";
}

TEST_F(TopDownSingleTest, TotalNumberCheckedWhenLeft) {
  GeneralFace();
  Run(
      [](headless::Driver& d) {
        d.Type(kTotal, "120");
        // Moving to another field triggers the check: 120 is refused and the focus is put back on
        // the total.
        d.Focus(kFirst);
        EXPECT_EQ(d.FocusId(), kTotal);
        // 100 is the largest total accepted. Leaving the field does not compare the layers with
        // the slope, which is why the total is lowered before Escape.
        d.Type(kTotal, "100");
        d.Focus(kFirst);
        EXPECT_EQ(d.FocusId(), kFirst);
        d.Type(kTotal, "1");  // within the slope, for Cancel
        d.Escape();
      },
      [] { ExpectNumbered("Error No.1188"); });
}

TEST_F(TopDownSingleTest, DefaultTruncateAndEnter) {
  GeneralFace();
  theApp.m_uniformReinfLength = 5.12345;
  Run([](headless::Driver& d) {
    // 1004 is DEFAULT and 1058 below is TRUNCATE. DEFAULT leaves the length alone, as TRUNCATE
    // later still finds 5.12345 there.
    d.Press(1004);
    EXPECT_EQ(d.Text(kSpacing), CString("0.5"));
    EXPECT_EQ(d.Text(kFirst), CString("0.2"));
    EXPECT_EQ(d.Text(kPullout), CString("0"));
    EXPECT_EQ(d.Text(kNumber), CString("10"));
    EXPECT_TRUE(d.Visible(kTotal));
    d.Type(kSpacing, "0.29951");
    d.Press(1058);
    // TRUNCATE rounds to three decimals: 0.29951 becomes 0.3, where plain cutting would give
    // 0.299.
    EXPECT_EQ(d.Text(kSpacing), CString("0.3"));
    EXPECT_EQ(d.Text(kLength), CString("5.123"));
    // Enter walks from the spacing to the first elevation, the length and the total, and stays
    // there. It does not act as OK.
    d.Focus(kSpacing).Enter();
    EXPECT_EQ(d.FocusId(), kFirst);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kLength);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kTotal);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kTotal);
    EXPECT_FALSE(d.Ended());
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_frontEndStrengthPercent, 100);
  EXPECT_DOUBLE_EQ(theApp.m_reinfSpacing, 0.3);
}

}  // namespace
