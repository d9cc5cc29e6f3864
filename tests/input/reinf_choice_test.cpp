// The reinforcement choice: the radios write the choice at once and lead on to the type dialog of
// the analysis panel and the material; OK only checks that a choice exists.
#include <gtest/gtest.h>

#include "ReinfTestSupport.h"
#include "input/ModifyReinforcement.h"
#include "input/ReinforcementNeighbours.h"

namespace {

using reinf_test::ExpectNumbered;

constexpr int kSingle = 1011, kMultiple = 1012, kNone = 1014;
constexpr int kMarkSingle = 1015, kMarkMultiple = 1013, kMarkNone = 1016;

class ChoiceTest : public reinf_test::ProjectTest {
 protected:
  INT_PTR Run(headless::Script script) {
    headless::Expect("CModifyReinforcement", std::move(script));
    CModifyReinforcement dlg;
    return dlg.DoModal();
  }
};

TEST_F(ChoiceTest, NewProjectShowsNoChoiceAndOkAsksForOne) {
  EXPECT_EQ(Run([](headless::Driver& d) {
              ExpectNumbered("Error No.1187", "or \"No Reinforcement Used.\"");
              EXPECT_EQ(d.Caption(), CString("Reinforcement Types Choice :  Single / Multiple / None"));
              EXPECT_EQ(d.Checked(kSingle) + d.Checked(kMultiple) + d.Checked(kNone), 0);
              EXPECT_FALSE(d.Visible(kMarkSingle) || d.Visible(kMarkMultiple) || d.Visible(kMarkNone));
              d.Press(IDOK);
              EXPECT_FALSE(d.Ended());
              d.Press(kNone);  // stays open
              EXPECT_FALSE(d.Ended());
              EXPECT_TRUE(d.Visible(kMarkNone));
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_reinforcementChoice, REINF_NONE);
  EXPECT_EQ(theApp.m_inputModified, 1);
}

TEST_F(ChoiceTest, EachRadioOpensTheDialogOfItsMaterialAndCloses) {
  struct Case {
    int material, radio;
    const char* dialog;
    int choice;
  } cases[] = {
      {MATERIAL_GEOSYNTHETIC, kSingle, "CModifyReinfGeoSingle", REINF_SINGLE_TYPE},
      {MATERIAL_GEOSYNTHETIC, kMultiple, "CModifyReinfGeoMulti", REINF_MULTIPLE_TYPES},
      {MATERIAL_METALLIC, kSingle, "CModifyReinfMetalSingle", REINF_SINGLE_TYPE},
      {MATERIAL_METALLIC, kMultiple, "CModifyReinfMetalMulti", REINF_MULTIPLE_TYPES},
  };
  for (const Case& c : cases) {
    theApp.m_reinforcementChoice = REINF_NOT_CHOSEN;
    theApp.m_reinforcementMaterial = c.material;
    // The type dialog is cancelled: the choice stays written and this dialog closes.
    EXPECT_EQ(Run([&](headless::Driver& d) {
                headless::Expect(c.dialog, [](headless::Driver& t) { t.Press(IDCANCEL); });
                d.Press(c.radio);
              }),
              IDOK)
        << c.dialog;
    EXPECT_EQ(theApp.m_reinforcementChoice, c.choice) << c.dialog;
  }
}

TEST_F(ChoiceTest, TopDownModeOpensTheTopDownInputWhateverTheMaterial) {
  int singles = 0, multiples = 0;
  const ReinforcementNeighbours wired = ReinforcementNeighbourDialogs();
  ReinforcementNeighbourDialogs().reinfGeoSingleUpDown = [&] { ++singles; };
  ReinforcementNeighbourDialogs().reinfComplexUpDown = [&] { ++multiples; };
  theApp.m_topDownMode = 1;
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  Run([](headless::Driver& d) { d.Press(kSingle); });
  Run([](headless::Driver& d) { d.Press(kMultiple); });
  ReinforcementNeighbourDialogs() = wired;
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(multiples, 1);
}

TEST_F(ChoiceTest, TopDownModeTurnsAStoredNoneIntoNoChoice) {
  theApp.m_topDownMode = 1;
  theApp.m_reinforcementChoice = REINF_NONE;
  const ReinforcementNeighbours wired = ReinforcementNeighbourDialogs();
  ReinforcementNeighbourDialogs() = ReinforcementNeighbours{};
  Run([](headless::Driver& d) {
    EXPECT_FALSE(d.Enabled(kNone));
    // Without the Top-Down input dialogs neither choice would open anything.
    EXPECT_FALSE(d.Enabled(kSingle));
    EXPECT_FALSE(d.Enabled(kMultiple));
    EXPECT_EQ(d.Checked(kNone), 0);
    EXPECT_FALSE(d.Visible(kMarkNone));
    EXPECT_EQ(theApp.m_reinforcementChoice, REINF_NOT_CHOSEN);
    d.Close();
  });
  ReinforcementNeighbourDialogs() = wired;
  // The program's own Top-Down input offers both choices.
  Run([](headless::Driver& d) {
    EXPECT_TRUE(d.Enabled(kSingle));
    EXPECT_TRUE(d.Enabled(kMultiple));
    d.Close();
  });
}

TEST_F(ChoiceTest, StoredChoiceShowsItsMarker) {
  theApp.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Checked(kMultiple), 1);
              EXPECT_TRUE(d.Visible(kMarkMultiple));
              EXPECT_FALSE(d.Visible(kMarkSingle));
              d.Press(IDOK);
            }),
            IDOK);
}

}  // namespace
