/*
 * Drives the project identification dialog through scripts and checks what passes between its
 * fields, the project data in theApp and the settings files. A test hands a script to Run, which
 * queues it and opens the dialog; the script types and presses through the Driver, and the test
 * then looks at theApp, the files in m_folder or the recorded boxes. theApp outlives a single
 * test, so the fixture empties the identification texts before and after each one. The empty texts
 * also steer the dialog, since it takes company data, designer and logo path from the files only
 * for a project that lacks them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Archive.h"
#include "app/SettingsFolderGuard.h"
#include "app/AppConstants.h"
#include "shell/ModifyGeneralInfo.h"
#include "app/OmvikApp.h"
#include "app/SettingsFiles.h"
#include "headless/Headless.h"

namespace {

// Control ids handed to Type, Text, Focus and Press. They do not run in screen order throughout:
// the country field is 1124 although its neighbours are 1034 and 1035, so an id cannot be had by
// counting on from the one before.
enum : int {
  kTitle = 1021,
  kNumber = 1022,
  kSuffix = 1023,
  kClient = 1024,
  kDateTime = 1025,
  kDesigner = 1026,
  kStation = 1027,
  kDescription = 1028,
  kCompanyName = 1029,
  kStreet = 1030,
  kStreet2 = 1031,
  kCity = 1032,
  kState = 1033,
  kZip = 1034,
  kCountry = 1124,
  kPhone = 1035,
  kFax = 1036,
  kEmail = 1037,
  kSaveCompany = 1038,
  kSaveDesigner = 1123,
  kSaveLogo = 1335,
  kRetrieveLogo = 1336,
};

// n must not be negative: the cast would turn -1 into a huge size and the string constructor would
// throw.
CString Repeat(char c, int n) { return CString(std::string(static_cast<size_t>(n), c)); }

class IdentificationDialogTest : public ::testing::Test {
 protected:
  // The language flag is saved before it is set to 0, because TearDown puts the saved value back.
  void SetUp() override {
    headless::Reset();
    m_german = theApp.m_isGermanText;
    theApp.m_isGermanText = 0;
    ClearIdentification();
  }
  void TearDown() override {
    ClearIdentification();
    theApp.m_isGermanText = m_german;
    EXPECT_EQ(headless::Reset(), 0u) << "a queued script was never used";
  }
  // Name and street must both be empty for the company file to be read, and the logo path for the
  // logo file, so a text left over here would change which source the next dialog uses.
  static void ClearIdentification() {
    for (CString* s :
         {&theApp.m_projectTitle, &theApp.m_projectNumber, &theApp.m_projectNumberSuffix, &theApp.m_clientName,
          &theApp.m_projectDateTime, &theApp.m_designerName, &theApp.m_stationNumber, &theApp.m_projectDescription,
          &theApp.m_companyName, &theApp.m_companyStreet, &theApp.m_companyStreet2, &theApp.m_companyCity,
          &theApp.m_companyState, &theApp.m_companyZip, &theApp.m_companyCountry, &theApp.m_companyPhone,
          &theApp.m_companyFax, &theApp.m_companyEmail, &theApp.m_logoBitmapPath})
      s->Empty();
    // With every notice set to SHOW, the logo notice appears on the first retrieval; the retrieval
    // test depends on that.
    for (CString& e : theApp.m_infoBoxDisplay) e = "SHOW";
  }
  // The script is queued under the dialog's class name before DoModal, which plays it and returns
  // only when the dialog has ended. That is why scripts may capture a test's locals by reference.
  INT_PTR Run(headless::Script script) {
    headless::Expect("CModifyGeneralInfo", std::move(script));
    CModifyGeneralInfo dlg;
    return dlg.DoModal();
  }
  // As a member it is built before SetUp runs and destroyed after TearDown, so the folder is there
  // for the whole test.
  SettingsFolderGuard m_folder;
  int m_german = 0;
};

// The first OK fails for want of a designer and the second, in the same script, succeeds; Run
// therefore returns IDOK once, at the end.
TEST_F(IdentificationDialogTest, OkWithoutDesignerShowsError101AndKeepsTheDialogOpen) {
  EXPECT_EQ(Run([](headless::Driver& d) {
              d.Type(kTitle, "Bank repair");
              // The error box opens inside Press(IDOK), so its own script has to be queued before
              // that press.
              headless::Expect("CPolicing", headless::PressScript(IDOK));
              d.Press(IDOK);
              EXPECT_FALSE(d.Ended());
              EXPECT_EQ(d.FocusId(), kDesigner);
              d.Type(kDesigner, "A. Designer");
              d.Press(IDOK);
            }),
            IDOK);
  const headless::Record* box = nullptr;
  // The loop does not stop at the first match, so box ends at the last CPolicing record.
  for (const auto& r : headless::Records())
    if (r.kind == headless::Record::DIALOG && r.who == CString("CPolicing")) box = &r;
  ASSERT_NE(box, nullptr);
  // 1039 is the box's heading and 1040 its message; at() throws if the record has no text for the
  // control.
  EXPECT_EQ(box->texts.at(1039), CString("Error No.101"));
  EXPECT_EQ(box->texts.at(1040),
            CString("Name of designer must be input.\nPlease enter the name of the designer"));
  EXPECT_EQ(theApp.m_projectTitle, CString("Bank repair"));
  EXPECT_EQ(theApp.m_designerName, CString("A. Designer"));
}

TEST_F(IdentificationDialogTest, OkCopiesEveryFieldIntoTheProject) {
  struct FieldCase {
    int id;
    CString* member;
    const char* text;
  };
  // The texts all differ, so two fields written to each other's members would be noticed. The
  // description holds a line break, which must arrive in the project unchanged.
  const FieldCase fields[] = {
      {kTitle, &theApp.m_projectTitle, "Title"},
      {kNumber, &theApp.m_projectNumber, "2024"},
      {kSuffix, &theApp.m_projectNumberSuffix, "07"},
      {kClient, &theApp.m_clientName, "Client"},
      {kDateTime, &theApp.m_projectDateTime, "Mon Jan 01 00:00:00 2024"},
      {kDesigner, &theApp.m_designerName, "Designer"},
      {kStation, &theApp.m_stationNumber, "12+500"},
      {kDescription, &theApp.m_projectDescription, "Two\nlines"},
      {kCompanyName, &theApp.m_companyName, "Name"},
      {kStreet, &theApp.m_companyStreet, "Street"},
      {kStreet2, &theApp.m_companyStreet2, "Street 2"},
      {kCity, &theApp.m_companyCity, "City"},
      {kState, &theApp.m_companyState, "State"},
      {kZip, &theApp.m_companyZip, "00000"},
      {kCountry, &theApp.m_companyCountry, "Country"},
      {kPhone, &theApp.m_companyPhone, "Phone"},
      {kFax, &theApp.m_companyFax, "Fax"},
      {kEmail, &theApp.m_companyEmail, "a@b.example"},
  };
  Run([&](headless::Driver& d) {
    for (const FieldCase& f : fields) d.Type(f.id, f.text);
    d.Press(IDOK);
  });
  for (const FieldCase& f : fields) EXPECT_EQ(*f.member, CString(f.text)) << f.id;
}

// The project starts with a stored date, and the dialog shows that date instead of today's.
TEST_F(IdentificationDialogTest, EscapeLeavesTheProjectUnchanged) {
  theApp.m_projectTitle = "Old";
  theApp.m_designerName = "Someone";
  theApp.m_projectDateTime = "Tue Feb 02 10:00:00 2021";
  EXPECT_EQ(Run([](headless::Driver& d) {
              EXPECT_EQ(d.Text(kTitle), CString("Old"));
              EXPECT_EQ(d.Text(kDateTime), CString("Tue Feb 02 10:00:00 2021"));
              d.Type(kTitle, "New");
              d.Escape();
            }),
            IDCANCEL);
  EXPECT_EQ(theApp.m_projectTitle, CString("Old"));
}

TEST_F(IdentificationDialogTest, EnterMovesThroughTheFieldsInItsCycle) {
  // Enter follows this order, not the order of the ids: the description comes last, after the
  // e-mail field, though its id lies before the company name's.
  const int cycle[] = {kTitle,   kNumber, kSuffix, kClient, kDesigner, kStation, kCompanyName, kStreet,
                       kStreet2, kCity,   kState,  kZip,    kPhone,    kFax,     kEmail,       kDescription};
  Run([&](headless::Driver& d) {
    // The bound i + 1 keeps cycle[i + 1] inside the array: 16 fields give 15 checked steps, from
    // title to description.
    for (size_t i = 0; i + 1 < std::size(cycle); ++i) {
      d.Focus(cycle[i]).Enter();
      EXPECT_EQ(d.FocusId(), cycle[i + 1]) << "after " << cycle[i];
    }
    // Enter in the date and time or the country field leaves the focus where it is.
    d.Focus(kDateTime).Enter();
    EXPECT_EQ(d.FocusId(), kDateTime);
    d.Focus(kCountry).Enter();
    EXPECT_EQ(d.FocusId(), kCountry);
    EXPECT_FALSE(d.Ended());
    d.Escape();
  });
}

TEST_F(IdentificationDialogTest, TypingStopsAtEachFieldsLength) {
  struct Limit {
    int id;
    int maxChars;
  };
  const Limit limits[] = {
      {kTitle, 40},   {kNumber, 30},       {kSuffix, 30},       {kClient, 30},  {kDateTime, 30}, {kDesigner, 30},
      {kStation, 30}, {kDescription, 400}, {kCompanyName, 100}, {kStreet, 100}, {kStreet2, 100}, {kCity, 30},
      {kState, 20},   {kZip, 20},          {kCountry, 30},      {kPhone, 30},   {kFax, 30},      {kEmail, 70}};
  Run([&](headless::Driver& d) {
    for (const Limit& l : limits) {
      // Five characters too many are typed: the title gets 45 and keeps 40. Type replaces what the
      // field held, as the date field shows: it opens with today's date, yet ends up with 30 times
      // x and nothing else.
      d.Type(l.id, Repeat('x', l.maxChars + 5));
      EXPECT_EQ(d.Text(l.id), Repeat('x', l.maxChars)) << l.id;
    }
    d.Escape();
  });
}

// Most fields are filled to their typing limit, which is one character more than the file keeps
// for them: 100 typed give 99 in the file, 30 give 29 and 20 give 19. The 70 characters of the
// e-mail address are written whole.
TEST_F(IdentificationDialogTest, SaveCompanyDataWritesTheFieldsOnScreenCutToTheFileWidths) {
  Run([](headless::Driver& d) {
    d.Type(kCompanyName, Repeat('N', 100));
    d.Type(kStreet, Repeat('S', 100));
    d.Type(kStreet2, "Second line");
    d.Type(kCity, Repeat('C', 30));
    d.Type(kState, Repeat('T', 20));
    d.Type(kZip, Repeat('Z', 20));
    d.Type(kCountry, Repeat('O', 30));
    d.Type(kPhone, Repeat('P', 30));
    d.Type(kFax, Repeat('F', 30));
    d.Type(kEmail, Repeat('E', 70));
    d.Press(kSaveCompany);
    d.Escape();  // the file is written even though OK is never pressed
  });
  // The file has one line per field in the order name, street, second street line, city, state,
  // zip, country, phone, fax, e-mail. Readers go by line position, so a changed order here would
  // put old files' texts into the wrong fields.
  const std::string expected = std::string(99, 'N') + "\n" + std::string(99, 'S') + "\nSecond line\n" +
                               std::string(29, 'C') + "\n" + std::string(19, 'T') + "\n" + std::string(19, 'Z') +
                               "\n" + std::string(29, 'O') + "\n" + std::string(29, 'P') + "\n" +
                               std::string(29, 'F') + "\n" + std::string(70, 'E') + "\n";
  EXPECT_EQ(m_folder.Read(COMPANY_FILE_NAME), expected);
  EXPECT_TRUE(theApp.m_companyName.IsEmpty()) << "saving does not change the project";
  EXPECT_TRUE(headless::RecordsOf(headless::Record::MESSAGE_BOX).empty());
}

// Escape in the first run keeps the typed texts out of the project, so name, street and designer
// are still empty there and the second run has to get them from the files.
TEST_F(IdentificationDialogTest, CompanyDataOfAFormerProjectFillsANewOne) {
  Run([](headless::Driver& d) {
    d.Type(kCompanyName, "Slope & Wall Consultants");
    d.Type(kStreet, "1 Hill Road");
    d.Type(kCity, "Ridgeton");
    d.Type(kEmail, "office@slope.example");
    d.Type(kDesigner, "J. Engineer");
    // Company and designer have a button and a file each; pressing one does not write the other's
    // file.
    d.Press(kSaveCompany);
    d.Press(kSaveDesigner);
    d.Escape();
  });
  EXPECT_EQ(m_folder.Read(DESIGNER_FILE_NAME), "J. Engineer\n");

  // A new project with other identification texts: the company fields and the designer come
  // from the files.
  theApp.m_projectTitle = "Another job";
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kCompanyName), CString("Slope & Wall Consultants"));
    EXPECT_EQ(d.Text(kStreet), CString("1 Hill Road"));
    // The empty second street line was saved as an empty line. Without it the city would move up
    // into this field.
    EXPECT_EQ(d.Text(kStreet2), CString());
    EXPECT_EQ(d.Text(kCity), CString("Ridgeton"));
    EXPECT_EQ(d.Text(kEmail), CString("office@slope.example"));
    EXPECT_EQ(d.Text(kDesigner), CString("J. Engineer"));
    EXPECT_EQ(d.Text(kTitle), CString("Another job"));
    // OK carries the texts that came from the files into the project, just as if they had been
    // typed.
    d.Press(IDOK);
  });
  EXPECT_EQ(theApp.m_companyName, CString("Slope & Wall Consultants"));
  EXPECT_EQ(theApp.m_designerName, CString("J. Engineer"));
}

TEST_F(IdentificationDialogTest, CompanyFileIsReadOnlyWhenNameAndStreetAreBothEmpty) {
  // The third line is the empty second street line, and the lines from the zip or state onward are
  // absent.
  m_folder.Write(COMPANY_FILE_NAME, "From file\nFile street\n\nFile city\n");
  theApp.m_companyName = "Project company";  // street empty: the file is still not read
  theApp.m_companyCountry = "Project country";
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kCompanyName), CString("Project company"));
    EXPECT_EQ(d.Text(kStreet), CString());
    EXPECT_EQ(d.Text(kCountry), CString("Project country"));
    d.Escape();
  });
  // Now name and street are both empty and the file is read. The project still has its country,
  // but the field shows none: the file replaces the whole company block instead of filling only
  // the gaps.
  theApp.m_companyName.Empty();
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kCompanyName), CString("From file"));
    EXPECT_EQ(d.Text(kStreet), CString("File street"));
    EXPECT_EQ(d.Text(kCity), CString("File city"));
    EXPECT_EQ(d.Text(kCountry), CString()) << "a line missing from the file leaves its field empty";
    d.Escape();
  });
}

TEST_F(IdentificationDialogTest, OverlongFileLinesAreCutAndDoNotSpillIntoTheNextField) {
  m_folder.Write(COMPANY_FILE_NAME, std::string(150, 'n') + "\nStreet\n\n" + std::string(40, 'c') + "\n");
  m_folder.Write(DESIGNER_FILE_NAME, std::string(120, 'd') + "\n");
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kCompanyName), Repeat('n', 99));
    EXPECT_EQ(d.Text(kStreet), CString("Street"));
    EXPECT_EQ(d.Text(kCity), Repeat('c', 29));
    // The designer shows 99 characters here, although typing into the same field stops at 30.
    EXPECT_EQ(d.Text(kDesigner), Repeat('d', 99)) << "the field's length limits typing only";
    d.Escape();
  });
}

TEST_F(IdentificationDialogTest, LogoPathIsKeptForFutureProjects) {
  theApp.m_logoBitmapPath = "/home/user/logos/firm.bmp";
  Run([](headless::Driver& d) {
    d.Press(kSaveLogo);
    d.Escape();
  });
  EXPECT_EQ(m_folder.Read(LOGO_FILE_NAME), "/home/user/logos/firm.bmp\n");

  // A new project takes the path from the file at once, even when the dialog is cancelled.
  theApp.m_logoBitmapPath.Empty();
  // The script only escapes, so the path can have come into the project only while the dialog was
  // opening.
  Run([](headless::Driver& d) { d.Escape(); });
  EXPECT_EQ(theApp.m_logoBitmapPath, CString("/home/user/logos/firm.bmp"));
}

// The first retrieval shows the notice and then the file dialog; the second goes straight to the
// file dialog. The chosen path goes into the project at once, which is why Escape does not take it
// back.
TEST_F(IdentificationDialogTest, RetrievedLogoStaysAfterCancelAndTheNoticeShowsUntilTurnedOff) {
  Run([](headless::Driver& d) {
    // Only one script is queued for the notice though the button is pressed twice. Control 1318 is
    // the choice that turns it off, stored as NOSHOW when OK is pressed.
    headless::Expect("CShowNoshowLogo", [](headless::Driver& n) {
      n.Press(1318);
      n.Press(IDOK);
    });
    headless::ExpectFileDialog("/data/logo.bmp");
    headless::ExpectFileDialog("/data/second.bmp");  // the second time without the notice
    d.Press(kRetrieveLogo);
    d.Press(kRetrieveLogo);
    d.Escape();
  });
  EXPECT_EQ(theApp.m_logoBitmapPath, CString("/data/second.bmp"));
  EXPECT_EQ(theApp.m_infoBoxDisplay[INFO_BOX_LOGO], CString("NOSHOW"));
  // The last file dialog is the one that returned second.bmp.
  const headless::Record* file = headless::LastRecord(headless::Record::FILE_DIALOG);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->details.at("defExt"), CString("bmp"));
  EXPECT_EQ(file->details.at("fileName"), CString("*.bmp"));

  // A cancelled file dialog keeps the path.
  for (CString& e : theApp.m_infoBoxDisplay) e = "NOSHOW";
  // The notices are off, so only the file dialog's cancel needs to be queued.
  Run([](headless::Driver& d) {
    headless::ExpectFileDialogCancel();
    d.Press(kRetrieveLogo);
    d.Escape();
  });
  EXPECT_EQ(theApp.m_logoBitmapPath, CString("/data/second.bmp"));
}

TEST_F(IdentificationDialogTest, NewProjectGetsTodaysDateInTheFixedForm) {
  Run([](headless::Driver& d) {
    std::string text = d.Text(kDateTime).Utf8();
    // regex_match compares the whole text, so nothing may stand before the weekday or after the
    // year. The seconds may reach 60, as std::tm allows for a leap second.
    EXPECT_TRUE(std::regex_match(text, std::regex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
                                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                                  "[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}")))
        << text;
    d.Escape();
  });
  std::tm t{};
  // std::tm counts years from 1900, months from 0 and weekdays from Sunday as 0: 93, 5 and 6 are
  // 1993, June and Saturday. The day 5 must come out with two digits, as 05.
  t.tm_year = 93;
  t.tm_mon = 5;
  t.tm_mday = 5;
  t.tm_wday = 6;
  t.tm_hour = 21;
  t.tm_min = 49;
  t.tm_sec = 8;
  EXPECT_EQ(FormatDateTimeText(t), CString("Sat Jun 05 21:49:08 1993"));
}

TEST_F(IdentificationDialogTest, SettingsFilesAreWindows1252) {
  Run([](headless::Driver& d) {
    d.Type(kDesigner, "Jürgen Søren – 5 €");
    d.Press(kSaveDesigner);
    d.Escape();
  });
  // One byte per character: ü is FC, ø is F8, the dash 96 and the euro sign 80. A hex escape runs
  // on through following hex digits, so it works here only because an r or a space comes next.
  EXPECT_EQ(m_folder.Read(DESIGNER_FILE_NAME), "J\xFCrgen S\xF8ren \x96 5 \x80\n");
  theApp.m_designerName.Empty();
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Text(kDesigner), CString("Jürgen Søren – 5 €"));
    d.Escape();
  });
  // A character that Windows-1252 lacks becomes a question mark.
  EXPECT_EQ(platform::ToWindows1252(CString("Ω")), "?");
}

TEST_F(IdentificationDialogTest, CaptionHelpAndLabel) {
  theApp.m_isGermanText = 1;
  // The fixture restores the language flag but not this one, so the test saves it and puts it back
  // itself, ahead of the ASSERT that could leave the test early.
  const int hide = theApp.m_hideDialogIdLabel;
  theApp.m_hideDialogIdLabel = 1;
  Run([](headless::Driver& d) {
    EXPECT_EQ(d.Caption(), CString("Project Identification(G)"));
    EXPECT_FALSE(d.Visible(1154));
    d.Help();
    d.Escape();
  });
  theApp.m_hideDialogIdLabel = hide;
  const headless::Record* help = headless::LastRecord(headless::Record::HELP);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->who, CString("Modify_General_Information.htm"));
}

}  // namespace
