// The direct-sliding search domains driven headless: their checks in order, the focus cycle of
// Enter, the tension-crack zone looked at before anything is stored, DEFAULT and TRUNCATE, the
// tabulated input and the advanced options as the domain opens them, and what OK stores.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DirectslideTestSupport.h"
#include "search/DirectslideComplexDomain.h"
#include "search/DirectslideSimpleDomain.h"
#include "search/KerrowInput.h"

namespace {

using namespace directslide_test;
using domain_test::MessagesShown;
using domain_test::ProjectSnapshot;

// Each test starts from the simplified slope with three layers. Entries 0 to 99 of the trial
// tables belong to the layers and entry 100 to the foundation, while messages count layers from 1.
class DirectslideSimpleTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    SimplifiedThreeLayers(theApp);
  }
  // The script is registered before the dialog exists, and the result tells whether OK or Cancel
  // ended it.
  INT_PTR Run(headless::Script script) {
    headless::Expect("CDirectslideSimpleDomain", std::move(script));
    CDirectslideSimpleDomain dlg;
    return dlg.DoModal();
  }
};

// The same arrangement on the general slope. Its trial points live in the separate tables ending
// in General and are measured from the toe at x 10.
class DirectslideComplexTest : public domain_test::FreshProject {
 protected:
  void SetUp() override {
    FreshProject::SetUp();
    GeneralThreeLayers(theApp);
  }
  INT_PTR Run(headless::Script script) {
    headless::Expect("CDirectslideComplexDomain", std::move(script));
    CDirectslideComplexDomain dlg;
    return dlg.DoModal();
  }
};

// Selects the layer row (or the foundation with -1) as a click on the grid does.
void Select(headless::Driver& d, int layer) {
  // Both domain dialogs derive from this class, so one helper serves the two fixtures. The cast is
  // valid just for scripts that drive one of them.
  auto& dlg = static_cast<CDirectslideDomainDialog&>(d.Dialog());
  // The grid's row 0 is its heading, hence layer 0 is clicked in row 1.
  if (layer < 0) d.Press(kToe);
  else dlg.m_grid.UserClickCell(0, layer + 1);
}

// One row of the check tables: change prepares the project, type edits the open dialog, and label
// with contains names the message that OK must raise.
struct CheckCase {
  const char* what;
  std::function<void(COmvikApp&)> change;  // on the stored domain before opening
  // May be empty and is tested before the call; change is called without a test and must therefore
  // be set in each row.
  std::function<void(headless::Driver&)> type;  // typed into the foundation's fields
  const char* label;                        // nullptr: accepted
  // Read only when label is set.
  const char* contains;
};

// The pairs of rows sit on both sides of a limit, and the rows with two faults fix which one is
// reported first.
TEST_F(DirectslideSimpleTest, ChecksInTheirOrderEachOnItsTrigger) {
  // The face stands at 70 degrees, so layer 1 at elevation 0.5 starts at 0.5 / tan 70 = 0.182 and,
  // being 5 m long, ends at 5.182.
  const double tanFace = std::tan(70.0 * DEGREES_TO_RADIANS);
  // X1 must lie more than 0.01 behind the layer's front: 0.01 is refused, 0.011 passes. X2 may sit
  // on the rear end itself but not 0.001 beyond it. The foundation's X1 opens at 0.2, so an X2 of
  // 0.1 is refused and one of 0.2 is accepted.
  const std::vector<CheckCase> cases = {
      {"valid domain", [](COmvikApp&) {}, nullptr, nullptr, ""},
      {"X1 at front + 0.01", [](COmvikApp& a) { a.m_dsTrialX1[1] = a.m_reinfFrontXSimple[1] + 0.01; }, nullptr,
       "Error No.2212", "Some starting points X1 are outside the slope.\n(e.g., reinforcement layer #2)"},
      {"X1 at front + 0.011", [](COmvikApp& a) { a.m_dsTrialX1[1] = a.m_reinfFrontXSimple[1] + 0.011; }, nullptr,
       nullptr, ""},
      {"the highest failing layer is named",
       [](COmvikApp& a) {
         // Layers 1 and 3 both fail and layer 3 is the one named, so the message reports the
         // highest failing layer, not the first.
         a.m_dsTrialX1[0] = 0.0;
         a.m_dsTrialX1[2] = 0.0;
       },
       nullptr, "Error No.2212", "layer #3"},
      {"X2 beyond the rear end", [tanFace](COmvikApp& a) { a.m_dsTrialX2[0] = 0.5 / tanFace + 5.001; }, nullptr,
       "Error No.2212", "Some ending points X2 are outside the slope.\n(e.g., reinforcement layer #1)"},
      {"X2 at the rear end", [tanFace](COmvikApp& a) { a.m_dsTrialX2[0] = 0.5 / tanFace + 5.0; }, nullptr, nullptr,
       ""},
      {"foundation X1 at 0.01", [](COmvikApp& a) { a.m_dsTrialX1[100] = 0.01; }, nullptr, "Error No.2214", ""},
      {"foundation X2 beyond the longest layer", [](COmvikApp& a) { a.m_dsTrialX2[100] = 5.01; }, nullptr,
       "Error No.2215", ""},
      {"a layer's 2212 before the foundation's 2216",
       [](COmvikApp& a) {
         // Two faults at once: layer 2 starts outside the slope and the foundation's X2 of 0.1 is
         // below its X1 of 0.2. The layer's fault must be the one reported.
         a.m_dsTrialX1[1] = 0.0;
         a.m_dsTrialX2[100] = 0.1;
       },
       nullptr, "Error No.2212", "layer #2"},
      {"X2 below X1", [](COmvikApp& a) { a.m_dsTrialX2[100] = 0.1; }, nullptr, "Error No.2216",
       "(See for foundation soil interface)"},
      {"X1 equal to X2", [](COmvikApp& a) { a.m_dsTrialX2[100] = 0.2; }, nullptr, nullptr, ""},
      {"N 0", [](COmvikApp&) {}, [](headless::Driver& d) { d.Type(kN, "0"); }, nullptr, ""},
      {"N 50", [](COmvikApp&) {}, [](headless::Driver& d) { d.Type(kN, "50"); }, nullptr, ""},
      {"N 51", [](COmvikApp&) {}, [](headless::Driver& d) { d.Type(kN, "51"); }, "Error No.22170",
       "(Check for foundation soil interface)"},
      {"N -1", [](COmvikApp&) {}, [](headless::Driver& d) { d.Type(kN, "-1"); }, "Error No.22170", ""},
      {"no reinforcement", [](COmvikApp& a) { a.m_reinforcementChoice = REINF_NONE; }, nullptr, "Error No.2211",
       ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Accepted rows store their domain and the change functions write straight into the project,
    // so each row needs a fresh one.
    theApp.ResetProjectData();
    SimplifiedThreeLayers(theApp);
    c.change(theApp);
    const INT_PTR result = Run([&](headless::Driver& d) {
      if (c.type) c.type(d);
      // Registered after the typing and right before OK, since it is the press of OK that has to
      // raise the message.
      if (c.label) ExpectNumberedWith(c.label, c.contains);
      d.Press(IDOK);
      // A refused OK leaves the dialog open, so the script must cancel it for DoModal to return.
      if (c.label) {
        EXPECT_FALSE(d.Ended());
        d.Press(IDCANCEL);
      }
    });
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    if (!c.label) {
      EXPECT_TRUE(MessagesShown().empty());
    }
    // The messages of a refused row must be gone before a later accepted row checks that none was
    // shown.
    headless::ClearRecords();
  }
}

// Here X2 of a layer is limited by the end of the ground and not by the layer's rear end: 29 from
// the toe is x 39, far past the layer but short of the ground's end at x 40.
TEST_F(DirectslideComplexTest, ChecksInTheirOrderEachOnItsTrigger) {
  const std::vector<CheckCase> cases = {
      {"valid domain", [](COmvikApp&) {}, nullptr, nullptr, ""},
      {"X1 at front + 0.01", [](COmvikApp& a) { a.m_dsTrialX1General[2] = a.m_reinfFrontX[2] + 0.01; }, nullptr,
       "Error No.2212", "layer #3"},
      {"X2 far beyond the rear end, short of the ground's end",
       [](COmvikApp& a) { a.m_dsTrialX2General[0] = 29.0; }, nullptr, nullptr, ""},
      {"layer 2 reaching just short of where it leaves the ground",
       [](COmvikApp& a) {
         // The lowered last ground point lets the surface fall to layer 2's level at x 32. The
         // layer starts at x 14, so 18 m bring it just to that point and it is accepted; the 20 m
         // used further down reach x 34.
         a.m_gridY[0][3] = 2.0;
         a.m_reinfLength[1] = 18.0;
       },
       nullptr, nullptr, ""},
      {"foundation X1 at the toe + 0.01", [](COmvikApp& a) { a.m_dsTrialX1General[100] = 0.01; }, nullptr,
       "Error No.2210", ""},
      {"X2 below X1", [](COmvikApp& a) { a.m_dsTrialX2General[1] = a.m_dsTrialX1General[1] - 1.0; }, nullptr,
       "Error No.2206", "(See layer #2)"},
      // The ground falls behind the crest to 2 m at x 40, through layer 2's level (6 m) at x 32;
      // layer 2, 20 m long from x 14, leaves the ground there. Layer 5 is not looked at.
      {"layer 2 not embedded, layer 5 wrong",
       [](COmvikApp& a) {
         a.m_gridY[0][3] = 2.0;
         a.m_numReinfLayers = 5;
         a.m_reinfLength[1] = 20.0;
         // Layers 3 to 5 get values that pass: front and elevation both 0.5 on the one-to-one
         // face, X1 0.7 behind the front and X2 3.0 before the rear end at 3.5.
         for (int i = 2; i < 5; ++i) {
           a.m_reinfElevation[i] = 0.5;
           a.m_reinfFrontX[i] = 0.5;
           a.m_reinfLength[i] = 3.0;
           a.m_dsTrialX1General[i] = 0.7;
           a.m_dsTrialX2General[i] = 3.0;
         }
         // An X1 of 0 lies before layer 5's front at 0.5 and would give 2212 by itself. Getting
         // 26071 instead shows that the checks stop at layer 2.
         a.m_dsTrialX1General[4] = 0.0;
       },
       nullptr, "Error No.26071", "reinforcement layer # 2 is not embedded"},
      {"N 51", [](COmvikApp&) {}, [](headless::Driver& d) { d.Type(kN, "51"); }, "Error No.22171",
       "(Check for toe elevation interface)"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous row may have bent the ground, added layers or stored a domain, none of which
    // may carry over.
    theApp.ResetProjectData();
    GeneralThreeLayers(theApp);
    c.change(theApp);
    const INT_PTR result = Run([&](headless::Driver& d) {
      if (c.type) c.type(d);
      if (c.label) ExpectNumberedWith(c.label, c.contains);
      d.Press(IDOK);
      if (c.label) d.Press(IDCANCEL);
    });
    EXPECT_EQ(result, c.label ? IDCANCEL : IDOK);
    headless::ClearRecords();
  }
}

// Enter leads from X1 to X2, to N and back to X1. The typed 0.3 stays inside the dialog, so the
// project still equals the snapshot after Cancel.
TEST_F(DirectslideSimpleTest, EnterWalksTheFieldsAndStoresNothing) {
  const ProjectSnapshot before = ProjectSnapshot::Take();
  const INT_PTR result = Run([](headless::Driver& d) {
    d.Type(kX1, "0.3");
    d.Enter();
    EXPECT_EQ(d.FocusId(), kX2);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kN);
    d.Enter();
    EXPECT_EQ(d.FocusId(), kX1);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(before == ProjectSnapshot::Take());
}

TEST_F(DirectslideSimpleTest, LeavingX2BelowX1WarnsAtOnceAndKeepsTheValues) {
  Run([](headless::Driver& d) {
    Select(d, 0);
    d.Type(kX2, "0.1");
    // Leaving the field raises the message, so it has to be registered before the focus moves to N
    // and not before a press of OK.
    ExpectNumberedWith("Error No.2216", "(See layer #1)");
    d.Focus(kN);
    auto& dlg = static_cast<CDirectslideSimpleDomain&>(d.Dialog());
    // The warning does not undo the entry: the dialog's own table already holds 0.1, and a
    // correction is left to the user.
    EXPECT_EQ(dlg.m_trialX2[0], 0.1);
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslideSimpleTest, CrackZoneHitStoresNothingAndCancelKeepsThePreviousDomain) {
  // A crack 1.5 m behind the toe, 5 m deep: its bottom at 1 m lies below layers 2 and 3, whose
  // points lie beyond it; layer 3 is named with its X1.
  theApp.m_hasTensionCrack = 1;
  // Layer 1, at 0.5 m, runs below the crack's bottom and cannot be hit. Layers 2 and 3 both can,
  // and the higher one is reported.
  theApp.m_crackMinDistance = 1.5;
  theApp.m_crackDepth = 5.0;
  const ProjectSnapshot before = ProjectSnapshot::Take();
  const INT_PTR result = Run([](headless::Driver& d) {
    // An edit that differs from the stored value makes the snapshot meaningful: had OK stored
    // anything before looking at the crack, the comparison at the end would fail.
    d.Type(kX1, "0.5");
    ExpectNumberedWith("Error No.2220", "Point X1 of layer 3 is within the crack zone.");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(before == ProjectSnapshot::Take());
}

TEST_F(DirectslideComplexTest, CrackZoneNamesTheHighestLayerWithAPointInIt) {
  // The crack 4 m behind the toe (x 14, ground 6 m above the toe), 4 m deep: its bottom lies 2 m
  // above the toe, below layers 2 and 3 (4 and 7 m).
  theApp.m_hasTensionCrack = 1;
  theApp.m_crackMinDistance = 4.0;
  theApp.m_crackDepth = 4.0;
  const ProjectSnapshot before = ProjectSnapshot::Take();
  Run([](headless::Driver& d) {
    // The blank after the 3 keeps the expected text from matching a layer number such as 30.
    ExpectNumberedWith("Error No.2220", "Point X1 of layer 3 ");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
  EXPECT_TRUE(before == ProjectSnapshot::Take());
}

// Without an edit the stored metres must come back bit for bit, although the fields show rounded
// feet.
TEST_F(DirectslideSimpleTest, OkWithoutEditsInEnglishUnitsKeepsTheTablesExactly) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  // A value with more digits than the field shows: in feet it appears as 0.405, which read back
  // would give about 0.12344 m. Equality therefore proves that the text of an untouched field is
  // not converted back.
  theApp.m_dsTrialX1[100] = 0.123456789012345;
  std::vector<double> x1(theApp.m_dsTrialX1, theApp.m_dsTrialX1 + 101);
  std::vector<double> x2(theApp.m_dsTrialX2, theApp.m_dsTrialX2 + 101);
  // The general geometry has its own table, which the simplified dialog must leave alone.
  std::vector<double> g1(theApp.m_dsTrialX1General, theApp.m_dsTrialX1General + 101);
  EXPECT_EQ(Run([](headless::Driver& d) { d.Press(IDOK); }), IDOK);
  EXPECT_EQ(x1, std::vector<double>(theApp.m_dsTrialX1, theApp.m_dsTrialX1 + 101));
  EXPECT_EQ(x2, std::vector<double>(theApp.m_dsTrialX2, theApp.m_dsTrialX2 + 101));
  EXPECT_EQ(g1, std::vector<double>(theApp.m_dsTrialX1General, theApp.m_dsTrialX1General + 101));
}

// The stored 0.2 is shown with the toe's 10 added, as 10.2; the typed 11.5 goes back as 1.5. Entry
// 100 is the interface at the toe elevation.
TEST_F(DirectslideComplexTest, ShowsAbsoluteXAndStoresItFromTheToe) {
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Caption(), CString("Search Domain for  TRANSLATIONAL ANALYSIS -- General Geometry"));
              EXPECT_EQ(d.Text(1290), CString("Data input for :\nInterface at\nToe elevation"));
              EXPECT_DOUBLE_EQ(Num(d.Text(kX1)), 10.2);
              d.Type(kX1, "11.5");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_DOUBLE_EQ(theApp.m_dsTrialX1General[100], 1.5);
}

// The upper limit of N is applied to the project itself while the dialog opens, so 60 becomes 50
// even though Cancel follows. The lower side is not touched at opening: -3 is shown and kept, and
// a negative N is refused only by OK.
TEST_F(DirectslideSimpleTest, StoredNAboveFiftyIsLoweredAtOpeningEvenWhenCancelled) {
  theApp.m_dsTrialSegments[100] = 60;
  theApp.m_dsTrialSegments[0] = -3;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kN), CString("50"));
    Select(d, 0);
    EXPECT_EQ(d.Text(kN), CString("-3"));
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(theApp.m_dsTrialSegments[100], 50);
  EXPECT_EQ(theApp.m_dsTrialSegments[0], -3);
}

// One layer from 3.2 to 8.2 gets X1 and X2 0.2 inside its ends, 3.4 and 8. The foundation's X2
// comes from the layer's length and not from its rear end: 5 - 0.2 = 4.8.
TEST_F(DirectslideSimpleTest, DefaultFromTheLayoutAndTruncate) {
  theApp.m_numReinfLayers = 1;
  theApp.m_reinfFrontXSimple[0] = 3.2;
  theApp.m_reinfLength[0] = 5.0;
  Run([](headless::Driver& d) {
    d.Press(kDefault);
    // The foundation: 0.2, and 0.2 before the longest layer's end.
    EXPECT_EQ(d.Text(kX1), CString("0.2"));
    EXPECT_EQ(d.Text(kX2), CString("4.8"));
    Select(d, 0);
    // Rounded to a tenth in single precision, shown at the fields' 3 decimals: no residue.
    EXPECT_EQ(d.Text(kX1), CString("3.4"));
    EXPECT_EQ(d.Text(kX2), CString("8"));
    EXPECT_EQ(d.Text(kN), CString("5"));
    d.Type(kX1, "3.40000004768372");
    d.Press(kTruncate);
    EXPECT_EQ(d.Text(kX1), CString("3.4"));
    // Despite its name the button rounds to three decimals, with halves going away from zero:
    // -0.0005 becomes -0.001, where cutting off would give 0.
    d.Type(kX1, "-0.0005");
    d.Press(kTruncate);
    EXPECT_EQ(d.Text(kX1), CString("-0.001"));
    d.Press(IDCANCEL);
  });
}

// With no layer there is no length to take 0.2 from. DEFAULT still gives an X2 of 0.3, just above
// X1, and OK then refuses it because it exceeds the longest layer, which is 0.
TEST_F(DirectslideSimpleTest, DefaultWithoutLayersFailsAtTheLongestLayer) {
  theApp.m_numReinfLayers = 0;
  Run([](headless::Driver& d) {
    d.Press(kDefault);
    EXPECT_EQ(d.Text(kX1), CString("0.2"));
    EXPECT_EQ(d.Text(kX2), CString("0.3"));
    ExpectNumberedWith("Error No.2215", "");
    d.Press(IDOK);
    d.Press(IDCANCEL);
  });
}

// Adding 0.05 and cutting after the first decimal rounds to a tenth of a foot. The foundation's X2
// is 16 m = 52.493 ft, less 0.15, so 52.343, cut to 52.3.
TEST_F(DirectslideComplexTest, DefaultInEnglishUnits) {
  theApp.m_unitSystem = UNITS_ENGLISH;
  Run([](headless::Driver& d) {
    d.Press(kDefault);
    const double f = LENGTH_FACTOR_ENGLISH;
    // X1 of the foundation is not rounded, and its margin of 0.2 is added after the conversion, so
    // it is 0.2 ft: 32.8084 + 0.2 = 33.0084.
    EXPECT_DOUBLE_EQ(Num(d.Text(kX1)), 10.0 * f + 0.2);
    EXPECT_DOUBLE_EQ(Num(d.Text(kX2)), std::trunc(((10.0 + 6.0) * f + 0.05 - 0.2) * 10.0) / 10.0);
    Select(d, 0);
    // For a layer the margin of 0.2 is inside the conversion and so counts in metres: 11.2 m =
    // 36.745 ft, which becomes 36.7. X2 then builds on this rounded X1.
    const double x1 = std::trunc(((10.0 + 1.0 + 0.2) * f + 0.05) * 10.0) / 10.0;
    EXPECT_DOUBLE_EQ(Num(d.Text(kX1)), x1);
    EXPECT_DOUBLE_EQ(Num(d.Text(kX2)), std::trunc(((6.0 - 0.1) * f + x1 - 0.05) * 10.0) / 10.0);
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslideSimpleTest, TabulatedInputComesBackRoundedAndCancelChangesNothing) {
  Run([](headless::Driver& d) {
    auto& dlg = static_cast<CDirectslideSimpleDomain&>(d.Dialog());
    // The table opens inside the press of its button, so its script must be waiting beforehand.
    headless::Expect("CKerrowInput", [](headless::Driver& t) {
      auto& grid = static_cast<CKerrowInput&>(t.Dialog()).m_grid;
      // Column 4 holds X1 and row 1 is layer 1, entry 0 of the dialog's table.
      EXPECT_TRUE(grid.UserEditCell(4, 1, "1.23456"));
      t.Type(1286, "0.777777");
      t.Press(IDOK);
    });
    d.Press(kTabulated);
    // A layer's value comes back rounded to two decimals, 1.23456 as 1.23, while the foundation's,
    // typed in its own field, keeps all its digits.
    EXPECT_EQ(dlg.m_trialX1[0], 1.23);
    EXPECT_EQ(dlg.m_trialX1[100], 0.777777);
    EXPECT_EQ(d.Text(kX1), CString("0.777777"));
    // Row 2 of the grid is entry 1. It is read after the first table has closed, so the comparison
    // sees only what the cancelled one might change.
    const double before = dlg.m_trialX1[1];
    headless::Expect("CKerrowInput", [](headless::Driver& t) {
      auto& grid = static_cast<CKerrowInput&>(t.Dialog()).m_grid;
      grid.UserEditCell(4, 2, "9");
      t.Press(IDCANCEL);
    });
    d.Press(kTabulated);
    EXPECT_EQ(dlg.m_trialX1[1], before);
    d.Press(IDCANCEL);
  });
}

// The label shows the stored option at opening and is refreshed when the options window closes.
TEST_F(DirectslideSimpleTest, AdvancedOptionsLabelFollowsTheStoredOption) {
  theApp.m_dsSlidingOption = SLIDING_OPTION_2;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kOptionLabel), CString("Option 2"));
    headless::Expect("CExcludingGrids", [](headless::Driver& x) {
      x.Press(1277);
      x.Press(IDOK);
    });
    d.Press(kExcluding);
    EXPECT_EQ(d.Text(kOptionLabel), CString("Option 1+2"));
    d.Press(IDCANCEL);
  });
  // OK in the options window writes to the project at once; cancelling the domain dialog
  // afterwards does not take it back.
  EXPECT_EQ(theApp.m_dsSlidingOption, SLIDING_OPTIONS_1_AND_2);
}

TEST_F(DirectslideSimpleTest, ExclusionZoneButtonOpensTheTwoPartZoneAndAStoredZoneIsDrawn) {
  theApp.m_exclusionZone2PUsed = EXCLUSION_ZONE_YES;
  theApp.m_exclusionZone2PPointCount = 3;
  const double x[3] = {1.0, 2.0, 1.5}, y[3] = {1.0, 1.0, 2.0};
  // The zone has three corners. The unused places up to the tenth repeat the first corner instead
  // of keeping old values.
  for (int k = 0; k < 10; ++k) {
    theApp.m_exclusionZone2PX[k] = x[k < 3 ? k : 0];
    theApp.m_exclusionZone2PY[k] = y[k < 3 ? k : 0];
  }
  Run([](headless::Driver& d) {
    // Each call paints again and counts the black cross-hatched polygons, which is how the stored
    // zone appears in the figure.
    auto hatched = [&d] {
      const RecordingSurface rec = d.Paint();
      int n = 0;
      for (const DrawOp& op : rec.ops)
        n += op.kind == DrawOp::POLYGON && op.brush.m_hatch == HS_DIAGCROSS && op.brush.m_color == RGB(0, 0, 0);
      return n;
    };
    EXPECT_EQ(hatched(), 1);
    EXPECT_TRUE(d.Enabled(1101));
    // Registered ahead of the press that opens the zone's window, since that window runs inside
    // the press.
    headless::ExpectPress("CExclusionZone2P", IDCANCEL);
    d.Press(1101);
    d.Press(IDCANCEL);
  });
}

TEST_F(DirectslideSimpleTest, OkStoresTheDomainTheViewAndBuildsTheProfile) {
  // A marker value that building the profile must overwrite; finding it changed after OK shows
  // that the build took place.
  theApp.m_simpleProfileX[5] = 12345.0;
  EXPECT_EQ(Run([](headless::Driver& d) {
              d.Press(1180);
              // The layer must be selected before typing, as the three fields serve whichever row
              // is current. Row index 2 is layer 3, so entry 2 is checked below.
              Select(d, 2);
              d.Type(kX1, "2.5");
              d.Type(kN, "7");
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_dsTrialX1[2], 2.5);
  EXPECT_EQ(theApp.m_dsTrialSegments[2], 7);
  // One press of the view button enlarges the scale by a factor of 1.1, from 0.82645 to 0.909095,
  // and OK stores the view along with the domain.
  EXPECT_DOUBLE_EQ(theApp.m_simpleViewScale, 0.82645 * 1.1);
  EXPECT_NE(theApp.m_simpleProfileX[5], 12345.0);
}

}  // namespace
