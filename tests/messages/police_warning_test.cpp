/*
 * Checks two warning boxes: the strings the first one's setters compose, and for both the
 * captions, colours and answers they give on screen. A test that shows a box sets the globals in
 * theApp, queues a headless script for it, fills the box through a setter and calls DoModal, which
 * runs the script in place of a user. What happened comes back through m_result, the last dialog
 * record or a variable the script captured. The script has to be queued before DoModal, and the
 * fixture fails a test that leaves one unused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/OmvikApp.h"
#include "messages/PoliceWarning.h"
#include "messages/Policing.h"
#include "headless/Headless.h"

namespace {

// The boxes read theApp, one object shared by the whole test program, so the fixture puts back the
// language and the label switch. Without that, a test that turns on German would change the
// captions seen by later tests.
class PoliceWarningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    m_german = theApp.m_isGermanText;
    m_hide = theApp.m_hideDialogIdLabel;
    theApp.m_isGermanText = 0;
    theApp.m_hideDialogIdLabel = 1;
  }
  void TearDown() override {
    theApp.m_isGermanText = m_german;
    theApp.m_hideDialogIdLabel = m_hide;
    // Reset empties the queue and also returns how many scripts were still waiting. A count above
    // zero means that a box the test expected did not open.
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }
  int m_german = 0, m_hide = 0;
};

struct WarningCase {
  const char* what;
  std::function<void(CPoliceWarning1&)> set;
  const char* label;
  const char* text;
};

// No box is shown here: a setter fills m_number and m_message at once, so they can be read without
// DoModal and no script is queued.
TEST_F(PoliceWarningTest, EachWarningHasItsLabelAndText) {
  // The angle 28.44 must print as 28.4 and 34 as 34.0. SetWarning1234 names the reinforced soil
  // for 1, the retained for 2 and the foundation for 3; the row with 0 pins that another code also
  // gives the foundation text. SetWarning1380 takes a count and then a layer: (1, 4) reads "at
  // least one layer" with layer #4, (3, 7) reads "3 layers" with layer #7.
  const WarningCase cases[] = {
      // Friction angles with one decimal.
      {"1119", [](CPoliceWarning1& b) { b.SetWarning1119(34, 28.44); }, "Warning No.1119",
       "\nGenerally, backslope should not exceed Phi of reinforced soil (34.0 °) or\n backfill soil "
       "(28.4 °), whichever is smaller.\nPlease be aware."},
      {"1234 reinforced", [](CPoliceWarning1& b) { b.SetWarning1234(1); }, "Warning No.1234",
       "\nSpecified Cohesion of Reinforced Soil is greater than zero.\nPlease be aware."},
      {"1234 retained", [](CPoliceWarning1& b) { b.SetWarning1234(2); }, "Warning No.1234",
       "\nSpecified Cohesion of Retained Soil is greater than zero.\nPlease be aware."},
      {"1234 foundation", [](CPoliceWarning1& b) { b.SetWarning1234(3); }, "Warning No.1234",
       "\nSpecified Cohesion of Foundation Soil is greater than zero.\nPlease be aware."},
      {"1234 other", [](CPoliceWarning1& b) { b.SetWarning1234(0); }, "Warning No.1234",
       "\nSpecified Cohesion of Foundation Soil is greater than zero.\nPlease be aware."},
      {"1380 one layer", [](CPoliceWarning1& b) { b.SetWarning1380(1, 4); }, "Warning No.1380",
       "\nLength of at least one layer is ZERO.\n(See layer #4)\nPlease be aware."},
      {"1380 three layers", [](CPoliceWarning1& b) { b.SetWarning1380(3, 7); }, "Warning No.1380",
       "\nLength of 3 layers is ZERO.\n(See layer #7)\nPlease be aware."},
      {"3009", [](CPoliceWarning1& b) { b.SetWarning3009(); }, "Warning No.3009",
       "\nYou specified Ao>0.5.  This value may signify a substantial earthquake.\nYou may want to "
       "conduct seismic analysis that is not pseudo-static"},
      {"3119", [](CPoliceWarning1& b) { b.SetWarning3119(); }, "Warning No.3119",
       "Pressing the Plot Template Button retrieves built-in profile which can serve as a template "
       "when starting a new project.  It represents a simple slope defined by four arbitrary "
       "sections. \n\nIf you are already in the process of inputting geometry, clicking on  CONTINUE  "
       "will destroy your specified geometry.  Click on  RETURN  to continue building the geometry."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPoliceWarning1 box;
    c.set(box);
    EXPECT_EQ(box.m_number, CString(c.label));
    EXPECT_EQ(box.m_message, CString(c.text));
  }
}

// The answer after each way of leaving the box, for both presets: the buttons set it, Enter
// presses the return button, Escape and the close box leave the preset.
struct Exit {
  const char* how;
  std::function<void(headless::Driver&)> act;
  // Two columns are needed because one preset cannot tell an exit that writes 0 from one that
  // leaves 0 alone. Continue gives 0 and 0, so it writes; Escape gives 0 and 1, so it does not.
  int answerAfterPreset0;
  int answerAfterPreset1;
};

// Mind the ids: IDOK is the continue button and answers 0, while the return button is 1059 and
// answers 1.
const Exit kExits[] = {
    {"Continue", [](headless::Driver& d) { d.Press(IDOK); }, 0, 0},
    {"Return", [](headless::Driver& d) { d.Press(1059); }, 1, 1},
    {"Enter", [](headless::Driver& d) { d.Enter(); }, 1, 1},
    {"Escape", [](headless::Driver& d) { d.Escape(); }, 0, 1},
    {"close box", [](headless::Driver& d) { d.Close(); }, 0, 1},
};

TEST_F(PoliceWarningTest, FirstBoxReturnsTheChosenAnswer) {
  for (const auto& e : kExits) {
    for (int preset = 0; preset <= 1; ++preset) {
      SCOPED_TRACE(::testing::Message() << e.how << " preset " << preset);
      headless::Expect("CPoliceWarning1", e.act);
      CPoliceWarning1 box;
      // The preset goes in before DoModal, since it is the answer the caller gets when the box is
      // left by Escape or the close box.
      box.m_result = preset;
      box.SetWarning1234(2);
      box.DoModal();
      EXPECT_EQ(box.m_result, preset ? e.answerAfterPreset1 : e.answerAfterPreset0);
    }
  }
}

// Uses the same table of exits as the first box, so both must keep one convention for their
// answers.
TEST_F(PoliceWarningTest, SecondBoxReturnsTheChosenAnswer) {
  for (const auto& e : kExits) {
    for (int preset = 0; preset <= 1; ++preset) {
      SCOPED_TRACE(::testing::Message() << e.how << " preset " << preset);
      headless::Expect("CPoliceWarning2", e.act);
      CPoliceWarning2 box;
      box.m_result = preset;
      box.m_titleCode = TITLE_BEWARE;
      box.SetWarning1230();
      box.DoModal();
      EXPECT_EQ(box.m_result, preset ? e.answerAfterPreset1 : e.answerAfterPreset0);
    }
  }
}

TEST_F(PoliceWarningTest, FirstBoxShowsTheWarningUnderItsCaption) {
  // The language wins over the title code: in German both codes give the same caption, in English
  // TITLE_BEWARE replaces the default one.
  struct { int german; int code; const char* caption; } cases[] = {
      {0, 0, "Conflict . . . "},
      {1, 0, "Konflikt . . . ."},
      {0, TITLE_BEWARE, "B E W A R E"},
      {1, TITLE_BEWARE, "Konflikt . . . ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "german " << c.german << " code " << c.code);
    theApp.m_isGermanText = c.german;
    // A script may name its box by the resource name, as here, or by the class name, as the other
    // tests do.
    headless::ExpectPress("IDD_POLICE_WARNING1", IDOK);
    CPoliceWarning1 box;
    box.m_titleCode = c.code;
    box.SetWarning1380(3, 7);
    box.DoModal();
    // The record outlives the closed box, so its caption, texts and visibility can be read after
    // DoModal. The null check asserts because r is dereferenced below.
    const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->caption, CString(c.caption));
    EXPECT_EQ(r->texts.at(1039), CString("Warning No.1380"));
    EXPECT_EQ(r->texts.at(1040), CString("\nLength of 3 layers is ZERO.\n(See layer #7)\nPlease be aware."));
    EXPECT_FALSE(r->visible.at(1154));
  }
}

TEST_F(PoliceWarningTest, SecondBoxShowsTheTenLinesInOrder) {
  // Overrides the fixture's 1, which is why control 1154 is expected to be visible in this test.
  theApp.m_hideDialogIdLabel = 0;
  headless::ExpectPress("CPoliceWarning2", 1059);
  CPoliceWarning2 box;
  box.m_result = 1;
  box.m_titleCode = TITLE_BEWARE;
  box.SetWarning1230();
  box.DoModal();
  const headless::Record* r = headless::LastRecord(headless::Record::DIALOG);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->caption, CString("B E W A R E"));
  EXPECT_EQ(r->texts.at(1039), CString("Warning No.1230"));
  EXPECT_TRUE(r->visible.at(1154));
  // The ids do not rise in reading order (1118 is followed by 1002, 1003 by 1009), so each line is
  // tied to its own control. Sentences run on from one control to the next, and trailing spaces
  // count in the comparison.
  const std::pair<int, const char*> lines[] = {
      {1117, "Your data invokes interblocks strength and connection strength values that are greater than zero.  "},
      {1118, "Consideration of interblocks strength simultaneously with frictionally-derived connection strength might not "},
      {1002, "be physically feasible as both are associated with resistance developing along similar interfaces.  "},
      {1003, "That is, strength between two stacked blocks or block-geosynthetic, Rh, occurs along one common interface.  "},
      {1009, "However, strength of frictional connection is associated with pullout of geosyntheic layer that is "},
      {1004, "‘sandwiched’ between two stacked facing units and therefore, its strength is derived by overcoming "},
      {1005, "resistance along two interfaces.  Roughly, this value can be as much as twice Rh.  Specifying combined "},
      {1006, "strengths should be carefully considered as it depends on the connection system used."},
      {1007, "Note that Omvik+ is not using hinge height method in calculating frictional connection strength but "},
      {1010, "rather considers the weight fo stacked facing units above a given elevation – see Help in Facing."},
  };
  for (const auto& [id, text] : lines) EXPECT_EQ(r->texts.at(id), CString(text)) << id;
}

TEST_F(PoliceWarningTest, SecondBoxIsCaptionedKonfliktInGerman) {
  theApp.m_isGermanText = 1;
  CString caption;
  // The script runs inside DoModal, while the local caption is still alive, so capturing it by
  // reference works.
  headless::Expect("CPoliceWarning2", [&](headless::Driver& d) {
    caption = d.Caption();
    d.Escape();
  });
  CPoliceWarning2 box;
  box.m_titleCode = TITLE_BEWARE;
  box.SetWarning1230();
  box.DoModal();
  EXPECT_EQ(caption, CString("Konflikt . . . ."));
}

TEST_F(PoliceWarningTest, FirstBoxIsDarkBlueWithYellowText) {
  headless::Expect("CPoliceWarning1", [](headless::Driver& d) {
    CDialog& dlg = d.Dialog();
    // A null control asks for the colours of the dialog itself; a control pointer asks for those
    // of that control.
    CDialog::CtlColors back = dlg.QueryCtlColors(nullptr);
    EXPECT_EQ(back.text, RGB(0, 0, 0));
    EXPECT_EQ(back.back, RGB(0, 0, 153));
    CDialog::CtlColors text = dlg.QueryCtlColors(dlg.FindControl(1040));
    EXPECT_EQ(text.text, RGB(255, 255, 0));
    EXPECT_EQ(text.back, RGB(0, 0, 153));
    EXPECT_FALSE(dlg.QueryCtlColors(dlg.FindControl(1059)).custom);
    EXPECT_FALSE(dlg.QueryCtlColors(dlg.FindControl(IDOK)).custom);
    d.Press(IDOK);
  });
  CPoliceWarning1 box;
  box.SetWarning3009();
  box.DoModal();
}

TEST_F(PoliceWarningTest, SecondBoxIsWhiteWithBlackText) {
  headless::Expect("CPoliceWarning2", [](headless::Driver& d) {
    CDialog& dlg = d.Dialog();
    // Takes the dialog itself, one of the ten text lines and the number label as samples; all
    // three must give the same pair of colours.
    for (CDialog::CtlColors c : {dlg.QueryCtlColors(nullptr), dlg.QueryCtlColors(dlg.FindControl(1117)),
                                 dlg.QueryCtlColors(dlg.FindControl(1039))}) {
      EXPECT_TRUE(c.custom);
      EXPECT_EQ(c.text, RGB(0, 0, 0));
      EXPECT_EQ(c.back, RGB(255, 255, 255));
    }
    EXPECT_FALSE(dlg.QueryCtlColors(dlg.FindControl(1059)).custom);
    d.Press(IDOK);
  });
  CPoliceWarning2 box;
  box.SetWarning1230();
  box.DoModal();
}

}  // namespace
