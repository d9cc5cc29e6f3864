/*
 * Runs the family of small help, note and notice dialogs through tables, so that one loop checks
 * the same rule on each member. Every table row carries a factory, and the loops make a new
 * dialog, queue a script under its class name, open it and compare captions, labels, help topics
 * or stored settings. The notices share the m_infoBoxDisplay entries of the application, where the
 * text SHOW decides whether a notice still appears. The remaining tests look at single dialogs
 * that return a choice, follow the unit system, or open documents and addresses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AppConstants.h"
#include "shell/DefenitionsSemiComplex.h"
#include "shell/HelpAboutTo.h"
#include "shell/HelpEssentials.h"
#include "shell/HelpHowSafetyMap.h"
#include "shell/HelpSteepSlope.h"
#include "shell/Help_DS_txt.h"
#include "shell/HowPrintReport.h"
#include "shell/Note13Extra.h"
#include "shell/NoteFs_Up_Down.h"
#include "shell/NoteFs_Up_Down2.h"
#include "shell/NoteFs_Up_Down3.h"
#include "shell/Note_DS.h"
#include "app/OmvikApp.h"
#include "shell/Question3PartLines.h"
#include "shell/Question3PartMesh.h"
#include "shell/QuestionDS_Tfe.h"
#include "shell/QuestionDirectSlide.h"
#include "shell/QuestionFstar.h"
#include "shell/QuestionRfRf.h"
#include "shell/QuestionSelectNsNe.h"
#include "shell/QuestionStrengthFrontEnd.h"
#include "shell/ShowNoShow_DS_Default.h"
#include "shell/ShowNoshowLogo.h"
#include "shell/ShowNoshowParam.h"
#include "shell/SliceDetails.h"
#include "shell/SliceNotation.h"
#include "headless/Headless.h"
#include "TestPaths.h"

namespace {

constexpr int kDialogIdLabel = 1154;
constexpr int kDoNotShowAgain = 1318;

// Saves every application setting the tests write and puts it back, since theApp outlives the
// test. Each test begins in English mode, with the resource label visible and all ten notices on.
class HelpNotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    m_german = theApp.m_isGermanText;
    m_hide = theApp.m_hideDialogIdLabel;
    m_units = theApp.m_unitSystem;
    m_startup = theApp.m_startupDirectory;
    for (int i = 0; i < 10; ++i) m_info[i] = theApp.m_infoBoxDisplay[i];
    theApp.m_isGermanText = 0;
    theApp.m_hideDialogIdLabel = 0;
    // Known start values, so a test sees only the changes its own dialogs make and not settings
    // left in the application.
    for (CString& e : theApp.m_infoBoxDisplay) e = "SHOW";
  }
  void TearDown() override {
    theApp.m_isGermanText = m_german;
    theApp.m_hideDialogIdLabel = m_hide;
    theApp.m_unitSystem = m_units;
    theApp.m_startupDirectory = m_startup;
    for (int i = 0; i < 10; ++i) theApp.m_infoBoxDisplay[i] = m_info[i];
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }
  int m_german = 0, m_hide = 0, m_units = 0;
  CString m_startup;
  CString m_info[10];
};

// Every member of the family: how to make it, its resource name, its English caption and its
// caption in German text mode.
struct Member {
  // Also the name under which the script is queued, so it has to match the class that the factory
  // makes.
  const char* cls;
  const char* resource;
  std::function<std::unique_ptr<CDialog>()> make;
  const char* english;
  const char* german;
};

// Returns a factory instead of a dialog, because the loops need a fresh object for each opening
// and the table needs one common type for all classes.
template <class T>
std::function<std::unique_ptr<CDialog>()> Maker() {
  return [] { return std::make_unique<T>(); };
}

// The German caption is usually the English one with (G) appended, but several dialogs keep the
// English caption and two say Wichtig. For this reason both are spelled out and not derived. A new
// dialog added here is picked up by the three loops that follow.
const Member kMembers[] = {
    {"CDefenitionsSemiComplex", "IDD_DEFENITIONS_SEMI_COMPLEX", Maker<CDefenitionsSemiComplex>(), "Definitions",
     "Definitions"},
    {"CHelpAboutTo", "IDD_HELP_ABOUT_TO", Maker<CHelpAboutTo>(), "About To :  Important",
     "About To :  Important(G)"},
    {"CHelpHowSafetyMap", "IDD_HELP_HOW_SAFETY_MAP", Maker<CHelpHowSafetyMap>(), "How To Print Safety Maps?",
     "How To Print Safety Maps?(G)"},
    {"CHelpSteepSlope", "IDD_HELP_STEEP_SLOPE", Maker<CHelpSteepSlope>(), "Steep Slope Segment",
     "Steep Slope Segment"},
    {"CHelp_DS_txt", "IDD_HELP_DS_TXT", Maker<CHelp_DS_txt>(), "Some References", "Some References"},
    {"CHowPrintReport", "IDD_HOW_PRINT_REPORT", Maker<CHowPrintReport>(), "How to print report . . .",
     "How to print report . . ."},
    {"CNote13Extra", "IDD_NOTE13_EXTRA", Maker<CNote13Extra>(), "Omvik limit on Theta-exit was triggered",
     "Omvik limit on Theta-exit was triggered(G)"},
    {"CNoteFs_Up_Down", "IDD_NOTE_FS_UP_DOWN_1", Maker<CNoteFs_Up_Down>(), "NOTE", "NOTE(G)"},
    {"CNoteFs_Up_Down2", "IDD_NOTE_FS_UP_DOWN_2", Maker<CNoteFs_Up_Down2>(), "NOTE", "NOTE(G)"},
    {"CNoteFs_Up_Down3", "IDD_NOTE_FS_UP_DOWN_3", Maker<CNoteFs_Up_Down3>(), "NOTE", "NOTE(G)"},
    {"CNote_DS", "IDD_NOTE_DS", Maker<CNote_DS>(), "Note About to Direct Sliding",
     "Note About to Direct Sliding(G)"},
    {"CQuestion3PartLines", "IDD_QUESTION_3PART_LINES", Maker<CQuestion3PartLines>(), "Terminology",
     "Terminology(G)"},
    {"CQuestion3PartMesh", "IDD_QUESTION_3PART_MESH", Maker<CQuestion3PartMesh>(), "Terminology",
     "Terminology(G)"},
    {"CQuestionDirectSlide", "IDD_QUESTION_DIRECTSLIDE", Maker<CQuestionDirectSlide>(),
     "Two-part wedge analysis procedure", "Two-part wedge analysis procedure(G)"},
    {"CQuestionDS_Tfe", "IDD_QUESTION_DS_TFE", Maker<CQuestionDS_Tfe>(),
     "How is Direct Sliding Being Calculated ?", "How is Direct Sliding Being Calculated ?(G)"},
    {"CQuestionFstar", "IDD_QUESTION_F_STAR", Maker<CQuestionFstar>(), "NOTE", "NOTE"},
    {"CQuestionRfRf", "IDD_QUESTION_RF_RF", Maker<CQuestionRfRf>(), "NOTE", "NOTE(G)"},
    {"CQuestionSelectNsNe", "IDD_QUESTION_SELECT_N", Maker<CQuestionSelectNsNe>(), "Selecting Ns and Ne",
     "Selecting Ns and Ne(G)"},
    {"CQuestionStrengthFrontEnd", "IDD_QUESTION_STRENGTH_FRONT", Maker<CQuestionStrengthFrontEnd>(),
     "Strength at Front-End of Reinforcement", "Strength at Front-End of Reinforcement(G)"},
    {"CSliceDetails", "IDD_SLICE_DETAILS", Maker<CSliceDetails>(), "Slice Details", "Slice Details(G)"},
    {"CSliceNotation", "IDD_SLICE_NOTATION", Maker<CSliceNotation>(), "Slices'  Notation", "Slices'  Notation"},
    {"CShowNoshowLogo", "IDD_SHOW_NOSHOW_LOGO", Maker<CShowNoshowLogo>(), "IMPORTANT", "Wichtig"},
    {"CShowNoshowParam", "IDD_SHOW_NOSHOW_PARAM", Maker<CShowNoshowParam>(), "IMPORTANT", "IMPORTANT"},
    {"CShowNoShow_DS_Default", "IDD_SHOW_NOSHOW_DS_DEFAULT", Maker<CShowNoShow_DS_Default>(), "IMPORTANT",
     "Wichtig"},
    {"CHelpEssentials", "IDD_HELP_ESSENTIALS", Maker<CHelpEssentials>(), "Essential", "Essential"},
};

TEST_F(HelpNotesTest, CaptionsInBothTextModesAndTheResourceLabel) {
  for (const Member& m : kMembers) {
    for (int german : {0, 1}) {
      theApp.m_isGermanText = german;
      // One variable drives both settings: English mode goes with a visible label, German mode
      // with a hidden one. Two runs cover the four states without a second loop.
      theApp.m_hideDialogIdLabel = german;  // hidden in one run, shown in the other
      auto dlg = m.make();
      headless::Expect(m.cls, [&](headless::Driver& d) {
        EXPECT_EQ(d.Caption(), CString(german ? m.german : m.english)) << m.cls;
        // The text is compared in both runs, as hiding the label does not clear it.
        EXPECT_EQ(d.Text(kDialogIdLabel), CString(m.resource)) << m.cls;
        EXPECT_EQ(d.Visible(kDialogIdLabel), german == 0) << m.cls;
        d.Escape();
      });
      dlg->DoModal();
      EXPECT_TRUE(dlg->HasEnded()) << m.cls;
    }
  }
}

TEST_F(HelpNotesTest, ReturnClosesAndOnlyThreeHaveAHelpTopic) {
  struct Topic {
    const char* cls;
    const char* topic;
  };
  // The three members with a topic of their own, looked up by class name in the loop below.
  const Topic topics[] = {{"CHelpHowSafetyMap", "Print_Select.htm"},
                          {"CQuestionDirectSlide", "Question_Direct_Sliding.htm"},
                          {"CQuestionSelectNsNe", "Question_Select_N.htm"}};
  for (const Member& m : kMembers) {
    if (std::string(m.cls) == "CHelpSteepSlope") continue;  // it has no RETURN button
    auto dlg = m.make();
    headless::Expect(m.cls, [](headless::Driver& d) {
      // Help comes first and must leave the dialog open; only the following OK ends it.
      d.Help();
      EXPECT_FALSE(d.Ended());
      d.Press(IDOK);
    });
    EXPECT_EQ(dlg->DoModal(), IDOK) << m.cls;
    // Stays null for a member that is not in the list of topics.
    const char* expected = nullptr;
    for (const Topic& t : topics)
      if (std::string(t.cls) == m.cls) expected = t.topic;
    auto help = headless::RecordsOf(headless::Record::HELP);
    if (expected) {
      ASSERT_EQ(help.size(), 1u) << m.cls;
      EXPECT_EQ(help[0].who, CString(expected));
    }
    // The records pile up across dialogs, so without clearing them the count of one would fail for
    // the next member with a topic.
    headless::ClearRecords();
  }
}

TEST_F(HelpNotesTest, ReturnButtonTexts) {
  // These four show the button without an access key; in the others the & makes R the key.
  const char* plain[] = {"CNoteFs_Up_Down", "CNoteFs_Up_Down2", "CNoteFs_Up_Down3", "CNote_DS"};
  for (const Member& m : kMembers) {
    std::string cls = m.cls;
    // rfind with position 0 can match only at the start, so it tests for the prefix CShowNo, which
    // skips the three notices of that name. Together with the other two names this leaves out the
    // dialogs whose button texts are not the subject here.
    if (cls == "CHelpSteepSlope" || cls.rfind("CShowNo", 0) == 0 || cls == "CHelpEssentials") continue;
    bool isPlain = false;
    for (const char* p : plain) isPlain = isPlain || cls == p;
    auto dlg = m.make();
    headless::Expect(m.cls, [&](headless::Driver& d) {
      EXPECT_EQ(d.Text(IDOK), CString(isPlain ? "RETURN" : "&RETURN")) << cls;
      // Enter has to reach the RETURN button as the default, which the IDOK below confirms.
      d.Enter();
    });
    EXPECT_EQ(dlg->DoModal(), IDOK);
  }
}

TEST_F(HelpNotesTest, SteepSlopeChoiceIsReadAfterTheDialog) {
  struct Case {
    std::function<void(headless::Driver&)> act;
    int expected;
  };
  // Only the button Continue to Results gives 1. Every other way out, including Enter on the
  // initial focus, must mean going back to the geometry.
  const Case cases[] = {
      {[](headless::Driver& d) { d.Press(1059); }, 1}, {[](headless::Driver& d) { d.Press(1102); }, 0},
      {[](headless::Driver& d) { d.Escape(); }, 0},    {[](headless::Driver& d) { d.Close(); }, 0},
      {[](headless::Driver& d) { d.Enter(); }, 0},  // the focus starts on "Return and Correct Geometry"
  };
  for (const Case& c : cases) {
    CHelpSteepSlope dlg;
    // The member starts at 0, so a dialog that is merely closed already carries the cautious
    // answer. The caller reads it from the object after DoModal, not from the return value.
    EXPECT_EQ(dlg.m_continueToResults, 0);
    headless::Expect("CHelpSteepSlope", [&](headless::Driver& d) {
      EXPECT_EQ(d.Text(1059), CString("Continue to Results"));
      EXPECT_EQ(d.Text(1102), CString("Return and Correct Geometry"));
      c.act(d);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_continueToResults, c.expected);
  }
}

TEST_F(HelpNotesTest, SteepSlopeColoursAreYellowOnDarkBlue) {
  CHelpSteepSlope dlg;
  headless::Expect("CHelpSteepSlope", [](headless::Driver& d) {
    // Static texts share the id IDC_STATIC, so the label is found by walking the controls. The
    // last match is kept, which is enough because the colours are asked for a static text in
    // general.
    ControlState* label = nullptr;
    for (const auto& c : d.Dialog().Controls())
      if (c->tpl.kind == CtlKind::Static && c->tpl.id == IDC_STATIC) label = c.get();
    ASSERT_NE(label, nullptr);
    CDialog::CtlColors colours = d.Dialog().QueryCtlColors(label);
    EXPECT_EQ(colours.text, RGB(255, 255, 0));
    EXPECT_EQ(colours.back, RGB(0, 0, 153));
    d.Escape();
  });
  dlg.DoModal();
}

// The same depth in both systems: 6 m / 0.3048 = 19.685, shown as 19.7 ft. The unit is set before
// the dialog is made.
TEST_F(HelpNotesTest, FstarDepthFollowsTheUnitSystem) {
  for (int units : {UNITS_SI, UNITS_ENGLISH}) {
    theApp.m_unitSystem = units;
    CQuestionFstar dlg;
    headless::Expect("CQuestionFstar", [&](headless::Driver& d) {
      EXPECT_EQ(d.Text(1120),
                CString(units == UNITS_SI ? "<--   at depth of 6 m from soil surface and below."
                                          : "<--   at depth of 19.7 ft from soil surface and below."));
      d.Press(IDOK);
    });
    dlg.DoModal();
  }
}

TEST_F(HelpNotesTest, AboutToOpensTheManualOrSaysItIsMissing) {
  // mkdtemp replaces the six X in place, so this must be a writable array and not a pointer to a
  // literal. The unique name keeps parallel runs apart.
  char folder[] = "/tmp/omvik-manual-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // Points the program at an empty folder, so the first opening cannot find the manual.
  theApp.m_startupDirectory = CString(folder);
  {
    CHelpAboutTo dlg;
    headless::Expect("CHelpAboutTo", [&folder](headless::Driver& d) {
      // The folder is the one the program started from, not the program's own: the message says
      // only where it looked.
      headless::ExpectMessageBox(IDOK, "Omvik+ could not locate 'FHWA-HIF-17-004.pdf':\nit does not exist in the "
                                       "folder\n" + CString(folder));
      d.Press(1124);
      EXPECT_FALSE(d.Ended());
      d.Press(IDOK);
    });
    dlg.DoModal();
    // A missing manual must end in the message alone, with nothing handed to the shell.
    EXPECT_TRUE(headless::RecordsOf(headless::Record::SHELL).empty());
  }
  const std::string manual = std::string(folder) + "/FHWA-HIF-17-004.pdf";
  // An empty file is enough, as the test depends on the file being there and not on its content.
  FILE* f = fopen(manual.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  {
    CHelpAboutTo dlg;
    headless::Expect("CHelpAboutTo", [](headless::Driver& d) {
      d.Press(1124);
      d.Press(IDOK);
    });
    dlg.DoModal();
    const headless::Record* shell = headless::LastRecord(headless::Record::SHELL);
    ASSERT_NE(shell, nullptr);
    // The full path is passed, made of the start folder and the file name.
    EXPECT_EQ(shell->who, CString(manual));
  }
  // The file goes first, because rmdir removes only an empty folder.
  remove(manual.c_str());
  rmdir(folder);
}

TEST_F(HelpNotesTest, ReferenceButtonsOpenTheAddressesTheyShow) {
  CHelp_DS_txt dlg;
  std::vector<CString> captions;
  headless::Expect("CHelp_DS_txt", [&](headless::Driver& d) {
    // Captions are collected in the order of the presses, so index i below pairs each caption with
    // the record its button produced.
    for (int id : {1170, 1096, 1097}) {
      captions.push_back(d.Text(id));
      d.Press(id);
    }
    d.Press(IDOK);
  });
  dlg.DoModal();
  auto shell = headless::RecordsOf(headless::Record::SHELL);
  ASSERT_EQ(shell.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Comparing with the caption keeps the address shown and the address opened in step, whatever
    // its text is.
    EXPECT_EQ(shell[i].who, captions[i]);
    EXPECT_EQ(captions[i].Left(8), CString("https://"));
  }
}

// The notices: the entry each one writes and whether OK without the tick writes "SHOW".
struct NoticeCase {
  const char* cls;
  // Index into m_infoBoxDisplay, from 0 to 9.
  int index;
  std::function<std::unique_ptr<CDialog>()> make;
  // True if OK without the tick writes SHOW; false if it leaves the entry as it was.
  bool writesShow;
};

// Only the Essentials notice writes in both directions. The other three can turn themselves off
// but not on again.
const NoticeCase kNotices[] = {
    {"CShowNoshowLogo", INFO_BOX_LOGO, Maker<CShowNoshowLogo>(), false},
    {"CShowNoshowParam", INFO_BOX_REINF_PARAMETERS, Maker<CShowNoshowParam>(), false},
    {"CShowNoShow_DS_Default", INFO_BOX_SLIDING_DEFAULT_DOMAIN, Maker<CShowNoShow_DS_Default>(), false},
    {"CHelpEssentials", INFO_BOX_ESSENTIALS, Maker<CHelpEssentials>(), true},
};

TEST_F(HelpNotesTest, TickingTheBoxTurnsOnlyItsOwnNoticeOff) {
  for (const NoticeCase& n : kNotices) {
    // The previous notice left its own entry at NOSHOW, so all ten are set back before the full
    // comparison below.
    for (CString& e : theApp.m_infoBoxDisplay) e = "SHOW";
    EXPECT_TRUE(ShouldShowNotice(n.index));
    auto dlg = n.make();
    headless::Expect(n.cls, [](headless::Driver& d) {
      EXPECT_EQ(d.Text(kDoNotShowAgain), CString("Do NOT show this window in subsequent runs"));
      EXPECT_EQ(d.Checked(kDoNotShowAgain), 0);
      d.Press(kDoNotShowAgain);
      d.Press(IDOK);
    });
    dlg->DoModal();
    // All ten entries are compared, so a dialog writing to a neighbour's entry fails as well as
    // one that misses its own.
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(theApp.m_infoBoxDisplay[i], CString(i == n.index ? "NOSHOW" : "SHOW")) << n.cls << " " << i;
    EXPECT_FALSE(ShouldShowNotice(n.index));
  }
}

TEST_F(HelpNotesTest, OkWithoutTheTickOrEscapeKeepsTheNoticeOn) {
  for (const NoticeCase& n : kNotices) {
    for (bool escape : {false, true}) {
      theApp.m_infoBoxDisplay[n.index] = "SHOW";
      auto dlg = n.make();
      headless::Expect(n.cls, [escape](headless::Driver& d) {
        if (escape) {
          // The box is ticked before Escape to show that the tick alone stores nothing; the entry
          // changes only on OK.
          d.Press(kDoNotShowAgain);
          d.Escape();
        } else {
          d.Press(IDOK);
        }
      });
      dlg->DoModal();
      EXPECT_EQ(theApp.m_infoBoxDisplay[n.index], CString("SHOW")) << n.cls;
    }
  }
}

TEST_F(HelpNotesTest, OnlyTheEssentialsNoticeTurnsItselfOnAgain) {
  for (const NoticeCase& n : kNotices) {
    // Opens a notice that is already off, which is the only state where the two kinds of OK
    // differ.
    theApp.m_infoBoxDisplay[n.index] = "NOSHOW";
    auto dlg = n.make();
    headless::Expect(n.cls, [&](headless::Driver& d) {
      // The Essentials notice shows its stored state and opens ticked, while the others open
      // unticked even though their entry says NOSHOW.
      EXPECT_EQ(d.Checked(kDoNotShowAgain), n.writesShow ? 1 : 0) << n.cls;
      // Only a ticked box is pressed, so each notice reaches OK with its box empty: the Essentials
      // entry becomes SHOW, the others stay at NOSHOW.
      if (d.Checked(kDoNotShowAgain)) d.Press(kDoNotShowAgain);  // untick
      d.Press(IDOK);
    });
    dlg->DoModal();
    EXPECT_EQ(theApp.m_infoBoxDisplay[n.index], CString(n.writesShow ? "SHOW" : "NOSHOW")) << n.cls;
  }
}

TEST_F(HelpNotesTest, AnythingButExactlyShowSuppressesANotice) {
  // The comparison is exact: lower case and a trailing space both count as off, so a damaged entry
  // hides a notice instead of showing it.
  for (const char* entry : {"SHOW", "NOSHOW", "", "show", "SHOW "}) {
    theApp.m_infoBoxDisplay[INFO_BOX_REINF_PARAMETERS] = entry;
    EXPECT_EQ(ShouldShowNotice(INFO_BOX_REINF_PARAMETERS), std::string(entry) == "SHOW") << entry;
  }
  // The entries run from 0 to 9. An index just outside either end must answer false and not read
  // past the array.
  EXPECT_FALSE(ShouldShowNotice(-1));
  EXPECT_FALSE(ShouldShowNotice(10));
}

TEST_F(HelpNotesTest, EveryTopicTheDialogsOpenIsInTheHelpFolder) {
  for (const char* topic :
       {"Print_Select.htm", "Question_Direct_Sliding.htm", "Question_Select_N.htm",
        "Modify_General_Information.htm", "Working_with_Omvik.htm", "START.htm", "Structure_of_Help.htm"}) {
    // Built from the source folder, so the test does not depend on the directory it is started
    // from.
    const std::string path = std::string(SourceDir()) + "/help/" + topic;
    FILE* f = fopen(path.c_str(), "r");
    // EXPECT lets the loop go on, so one run names every missing topic; for the same reason the
    // file is closed only if it was opened.
    EXPECT_NE(f, nullptr) << topic;
    if (f) fclose(f);
  }
}

TEST_F(HelpNotesTest, NoticeTexts) {
  CShowNoshowParam param;
  headless::Expect("CShowNoshowParam", [](headless::Driver& d) {
    bool found = false;
    // The text is searched over all controls because its control is not looked up by id. The match
    // is exact, so the spaced dots and the blank at the end count too.
    for (const auto& c : d.Dialog().Controls())
      found =
          found ||
          c->text == CString("You did not check the Interaction Parameters Properties . . . . . . . . . . . . . ");
    EXPECT_TRUE(found);
    d.Escape();
  });
  param.DoModal();
}

}  // namespace
