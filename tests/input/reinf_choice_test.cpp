// The reinforcement choice: the type radios lead on to the type dialog of the analysis panel and
// the material and take effect when it is confirmed; "none" takes effect at once; OK only checks
// that a choice exists.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ReinfTestSupport.h"
#include "app/ProjectFileSupport.h"
#include "input/ModifyReinforcement.h"
#include "input/ReinforcementNeighbours.h"

namespace {

using reinf_test::ExpectNumbered;

constexpr int kSingle = 1011, kMultiple = 1012, kNone = 1014;
constexpr int kMarkSingle = 1015, kMarkMultiple = 1013, kMarkNone = 1016;

// The project as its file holds it.
const auto Saved = project_file_test::SaveToBytes;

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

TEST_F(ChoiceTest, EachRadioOpensTheDialogOfItsMaterialAndTakesEffectWithItsOk) {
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
    theApp.m_infoBoxDisplay[INFO_BOX_REINF_PARAMETERS] = "NOSHOW";
    // The type dialog is cancelled: no choice yet, and this dialog stays open as it was.
    EXPECT_EQ(Run([&](headless::Driver& d) {
                headless::Expect(c.dialog, [](headless::Driver& t) { t.Press(IDCANCEL); });
                d.Press(c.radio);
                EXPECT_FALSE(d.Ended());
                EXPECT_EQ(theApp.m_reinforcementChoice, REINF_NOT_CHOSEN);
                EXPECT_EQ(d.Checked(kSingle) + d.Checked(kMultiple) + d.Checked(kNone), 0);
                EXPECT_FALSE(d.Visible(kMarkSingle) || d.Visible(kMarkMultiple) || d.Visible(kMarkNone));
                ExpectNumbered("Error No.1187");
                d.Press(IDOK);
                EXPECT_FALSE(d.Ended());
                // Confirmed: the choice is written and this dialog closes.
                headless::ExpectPress(c.dialog, IDOK);
                d.Press(c.radio);
              }),
              IDOK)
        << c.dialog;
    EXPECT_EQ(theApp.m_reinforcementChoice, c.choice) << c.dialog;
    EXPECT_EQ(theApp.m_inputModified, 1);
  }
}

// Clicking "Multiple Types" on a single-type project and leaving the type dialog by Cancel,
// Escape or the close box, after a nested dialog stored its values on the way, leaves the
// project as the click found it.
TEST_F(ChoiceTest, CancelledTypeDialogLeavesTheProjectAsItWas) {
  const std::function<void(headless::Driver&)> leave[] = {[](headless::Driver& t) { t.Press(IDCANCEL); },
                                                           [](headless::Driver& t) { t.Escape(); },
                                                           [](headless::Driver& t) { t.Close(); }};
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  theApp.m_reinforcementChoice = REINF_SINGLE_TYPE;
  theApp.m_inputModified = 0;
  const std::vector<BYTE> before = Saved();
  for (const auto& how : leave) {
    EXPECT_EQ(Run([&how, &before](headless::Driver& d) {
                headless::Expect("CModifyReinfGeoMulti", [&how, &before](headless::Driver& t) {
                  headless::Expect("CModifyDesignParamGeoMulti", [](headless::Driver& p) {
                    p.Type(1215, "2.5");
                    p.Press(IDOK);
                  });
                  t.Press(1096);
                  EXPECT_NE(Saved(), before);
                  how(t);
                });
                d.Press(kMultiple);
                EXPECT_EQ(d.Checked(kSingle), 1);
                EXPECT_EQ(d.Checked(kMultiple), 0);
                EXPECT_TRUE(d.Visible(kMarkSingle));
                EXPECT_FALSE(d.Visible(kMarkMultiple));
                d.Press(IDOK);
              }),
              IDOK);
    EXPECT_EQ(theApp.m_reinforcementChoice, REINF_SINGLE_TYPE);
    EXPECT_EQ(theApp.m_inputModified, 0);
    EXPECT_TRUE(Saved() == before);
  }
}

TEST_F(ChoiceTest, TopDownModeOpensTheTopDownInputWhateverTheMaterial) {
  int singles = 0, multiples = 0;
  const ReinforcementNeighbours wired = ReinforcementNeighbourDialogs();
  ReinforcementNeighbourDialogs().reinfGeoSingleUpDown = [&]() -> INT_PTR {
    ++singles;
    return IDOK;
  };
  ReinforcementNeighbourDialogs().reinfComplexUpDown = [&]() -> INT_PTR {
    ++multiples;
    return IDOK;
  };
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
