/*
 * Checks the units dialog and the small settings file behind it. The dialog starts from the file
 * if there is one and from the project otherwise; OK stores the choice in both, while Cancel and
 * Escape touch neither. Most tests play a script through Run and then compare theApp.m_unitSystem
 * and the file's text, and the others call ReadUnitsFile and WriteUnitsFile directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SettingsFolderGuard.h"
#include "app/AppConstants.h"
#include "shell/ModifyUnits.h"
#include "app/OmvikApp.h"
#include "headless/Headless.h"

namespace {

constexpr int kSI = 1010;
constexpr int kEnglish = 1011;
// The first line is fixed text and the second holds the letter, M for SI and E for English; the
// tests compare the file byte for byte.
const std::string kSIFile = "M/E define the \"units\"\nM\n";
const std::string kEnglishFile = "M/E define the \"units\"\nE\n";

class UnitsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    // Unit system and language live in theApp, so both are saved here for TearDown to restore.
    m_units = theApp.m_unitSystem;
    m_german = theApp.m_isGermanText;
    theApp.m_isGermanText = 0;
  }
  void TearDown() override {
    theApp.m_unitSystem = m_units;
    theApp.m_isGermanText = m_german;
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }
  // Runs the dialog with `script` and returns its result.
  INT_PTR Run(headless::Script script) {
    // Queue first, then open: DoModal needs the script to be waiting under this class name.
    headless::Expect("CModifyUnits", std::move(script));
    CModifyUnits dlg;
    return dlg.DoModal();
  }
  SettingsFolderGuard m_folder;
  int m_units = 0, m_german = 0;
};

TEST_F(UnitsDialogTest, WithoutFileStartsFromProjectAndOkCreatesTheFile) {
  theApp.m_unitSystem = UNITS_SI;
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Caption(), CString("Setup Units"));
              EXPECT_EQ(d.Checked(kSI), 1);
              EXPECT_EQ(d.Checked(kEnglish), 0);
              d.Press(kEnglish);
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_unitSystem, UNITS_ENGLISH);
  EXPECT_EQ(m_folder.Read(UNITS_FILE_NAME), kEnglishFile);

  // The next project's dialog starts from the file; choosing SI rewrites it.
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Checked(kEnglish), 1);
              d.Press(kSI);
              d.Press(IDOK);
            }),
            IDOK);
  EXPECT_EQ(theApp.m_unitSystem, UNITS_SI);
  EXPECT_EQ(m_folder.Read(UNITS_FILE_NAME), kSIFile);
}

// Pressing OK without touching a button still changes the project from SI to English, because the
// dialog had started from the file.
TEST_F(UnitsDialogTest, FileDefaultWinsOverTheProjectUnits) {
  m_folder.Write(UNITS_FILE_NAME, kEnglishFile);
  theApp.m_unitSystem = UNITS_SI;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Checked(kEnglish), 1);
    EXPECT_EQ(d.Checked(kSI), 0);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_unitSystem, UNITS_ENGLISH);
  EXPECT_EQ(m_folder.Read(UNITS_FILE_NAME), kEnglishFile);
}

TEST_F(UnitsDialogTest, OnlyExactlyMOnTheSecondLineMeansSI) {
  struct Case {
    const char* bytes;
    int units;
  };
  // Anything but a lone M counts as English: a small m, a trailing space, a longer word, an empty
  // line or none. An M on the first line does not count.
  const Case cases[] = {
      {"M/E define the \"units\"\nM\n", UNITS_SI},
      {"anything\nM", UNITS_SI},                        // no line end after the last line
      {"M/E define the \"units\"\r\nM\r\n", UNITS_SI},  // a file written with CR LF line ends
      {"M/E define the \"units\"\nE\n", UNITS_ENGLISH},
      {"M/E define the \"units\"\nm\n", UNITS_ENGLISH},
      {"M/E define the \"units\"\nM \n", UNITS_ENGLISH},
      {"M/E define the \"units\"\n\n", UNITS_ENGLISH},
      {"M/E define the \"units\"\n", UNITS_ENGLISH},  // line 2 missing
      {"", UNITS_ENGLISH},
      {"M/E define the \"units\"\nMMMMMMMMMMMMMMMMMMMMMMMMM\n", UNITS_ENGLISH},
      {"M\nMETRIC\n", UNITS_ENGLISH},
  };
  for (const Case& c : cases) {
    m_folder.Write(UNITS_FILE_NAME, c.bytes);
    // -1 shows that the read really stores a value; even an empty file reports success and gives
    // English.
    int units = -1;
    EXPECT_TRUE(ReadUnitsFile(units)) << c.bytes;
    EXPECT_EQ(units, c.units) << c.bytes;
  }
}

TEST_F(UnitsDialogTest, MissingFileKeepsTheCallersValue) {
  // 7 is an arbitrary mark: a missing file must return false and leave it alone, so callers can
  // pass in their default.
  int units = 7;
  EXPECT_FALSE(ReadUnitsFile(units));
  EXPECT_EQ(units, 7);
}

TEST_F(UnitsDialogTest, CancelChangesNeitherTheProjectNorTheFile) {
  m_folder.Write(UNITS_FILE_NAME, kSIFile);
  theApp.m_unitSystem = UNITS_SI;
  // Runs once with the Cancel button and once with Escape; both must end as IDCANCEL after the
  // choice on screen was changed.
  for (bool escape : {false, true}) {
    EXPECT_EQ(Run([escape](headless::Driver& d) {
                d.Press(kEnglish);
                EXPECT_EQ(d.Checked(kEnglish), 1);
                if (escape)
                  d.Escape();
                else
                  d.Press(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(theApp.m_unitSystem, UNITS_SI);
    EXPECT_EQ(m_folder.Read(UNITS_FILE_NAME), kSIFile);
  }
}

TEST_F(UnitsDialogTest, GermanTextModeMarksTheCaption) {
  theApp.m_isGermanText = 1;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Setup Units(G)"));
    d.Press(IDCANCEL);
  });
}

TEST_F(UnitsDialogTest, UnwritableFolderStillTakesTheChoiceWithoutAMessage) {
  // The folder does not exist, so the file cannot be written; the choice must reach the project
  // all the same.
  theApp.m_settingsDirectory = CString(m_folder.Path("missing/folder"));
  theApp.m_unitSystem = UNITS_SI;
  Run([](headless::Driver& d) {
    d.Press(kEnglish);
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_unitSystem, UNITS_ENGLISH);
  EXPECT_TRUE(headless::RecordsOf(headless::Record::MESSAGE_BOX).empty());
}

TEST_F(UnitsDialogTest, NoDataFolderReadsAndWritesNothing) {
  // With no settings directory both functions return false. The write gets English and the
  // variable holds SI, so a value that slipped through would show.
  theApp.m_settingsDirectory.Empty();
  int units = UNITS_SI;
  EXPECT_FALSE(WriteUnitsFile(UNITS_ENGLISH));
  EXPECT_FALSE(ReadUnitsFile(units));
  EXPECT_EQ(units, UNITS_SI);
}

}  // namespace
