// Reinforcement database files written and read byte for byte, the older forms, the files that are
// refused (other material, too many entries, truncated, a name too long), and the two database
// dialogs: creating a file, editing and saving, picking into a type.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ReinfTestSupport.h"
#include "input/DataBaseGeosynthetic.h"
#include "input/DataBaseMetallics.h"
#include "input/ModifyReinfGeoMulti.h"
#include "input/ReinforcementDatabaseFile.h"

namespace {

using reinf_test::Cell;
using reinf_test::EditCell;
using reinf_test::ExpectNumbered;

// Binary mode keeps the CRLF pairs and the bytes above 127 as they lie on disk, so comparing the
// strings compares the files. A path that cannot be opened gives an empty string, the same as an
// empty file.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An existing file is emptied first, so one path can carry case after case in a loop. The bytes go
// out by the string's length, NULs included, and the stream is flushed and closed on return,
// before the code under test opens the path.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Six fields of 15 characters with five decimals, 90 in all. In the file the fifth field is Rc
// (0.9) and the sixth RFa (1.05), whereas a table entry holds RFa in value[4] and Rc in value[5].
// The two differ in line A, so a mix-up shows; in line B both are 1.
const std::string kLineA = "       50.00000        1.20000        1.10000        1.67000        0.90000        1.05000";
const std::string kLineB = "      120.50000        1.00000        1.30000        2.00000        1.00000        1.00000";
// The form the writer must produce: the number of the material, the count, then a name line and a
// number line for each entry, with CRLF after the last one as well. The string is built at
// start-up from the two lines, which must therefore stay defined above it.
const std::string kTwoEntries = "3001\r\n2\r\nGeo A\r\n" + kLineA + "\r\nGeo B\r\n" + kLineB + "\r\n";

// Gives each test an empty folder of its own on top of the project state of ProjectTest, which is
// set up before the folder is made and torn down after it is gone.
class DatabaseFileTest : public reinf_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // mkdtemp writes the chosen name over the X's, so the template must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/omvik-reinf-db-XXXXXX";
    m_dir = mkdtemp(tmpl);
  }
  void TearDown() override {
    std::system(("rm -rf " + m_dir).c_str());
    ProjectTest::TearDown();
  }
  std::string Path(const char* name) const { return m_dir + "/" + name; }
  std::string m_dir;
};

TEST_F(DatabaseFileTest, WrittenFileIsReadBackAndRewrittenByteForByte) {
  const std::string path = Path("A_GEOSYNTHETIC.TXT");
  DatabaseTable table;
  // Table order, RFa before Rc: the last two values, 1.05 and 0.9, reach the file as 0.90000 and
  // 1.05000.
  table.entries.push_back({"Geo A", {50, 1.2, 1.1, 1.67, 1.05, 0.9}});
  table.entries.push_back({"Geo B", {120.5, 1.0, 1.3, 2.0, 1.0, 1.0}});
  ASSERT_TRUE(WriteDatabaseFile(CString(path), DatabaseKind::Geosynthetic, table, UNITS_SI));
  EXPECT_EQ(ReadBytes(path), kTwoEntries);

  DatabaseTable read;
  ASSERT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, read).status,
            DatabaseReadStatus::Ok);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].name, CString("Geo A"));
  // This is 1.67 as the nearest float, widened to double. A comparison with the double 1.67 would
  // fail by about 4e-8.
  EXPECT_EQ(read.entries[0].value[3], 1.6699999570846558);  // single precision
  EXPECT_EQ(read.entries[0].value[4], static_cast<double>(1.05f));  // RFa from field 6
  EXPECT_EQ(read.entries[0].value[5], static_cast<double>(0.9f));   // Rc from field 5
  // The values written now have been through single precision. Their error is far below the fifth
  // decimal, so the text must come out the same, and repeated opening and saving does not make a
  // file drift.
  ASSERT_TRUE(WriteDatabaseFile(CString(path), DatabaseKind::Geosynthetic, read, UNITS_SI));
  EXPECT_EQ(ReadBytes(path), kTwoEntries);
}

TEST_F(DatabaseFileTest, OlderFormsAreReadAndNamesKeepTheirCodePage) {
  const std::string path = Path("old.txt");
  // No version line, five numbers (no RFa), a name with a character of the code page.
  WriteBytes(path, "1\r\nG\xe9o\r\n" + kLineA.substr(0, 75) + "\r\n");
  DatabaseTable read;
  ASSERT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, read).status,
            DatabaseReadStatus::Ok);
  ASSERT_EQ(read.entries.size(), 1u);
  // Byte E9 in the file is é in the code page. The table holds it as a character, and the write
  // below turns it back into the single byte.
  EXPECT_EQ(read.entries[0].name, CString("G\u00e9o"));
  // The 75 characters taken from line A are five fields, the last being Rc. The missing RFa
  // becomes 1.0, which changes nothing as a factor.
  EXPECT_EQ(read.entries[0].value[4], 1.0);
  // The next save writes the current form.
  ASSERT_TRUE(WriteDatabaseFile(CString(path), DatabaseKind::Geosynthetic, read, UNITS_SI));
  EXPECT_EQ(ReadBytes(path).substr(0, 14), "3001\r\n1\r\nG\xe9o\r\n");
  // A count of 0 and an empty file give an empty table.
  WriteBytes(path, "3001\r\n0\r\n");
  EXPECT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, read).status, DatabaseReadStatus::Ok);
  // The table still held the entry of the first read, so this also shows that a successful read
  // replaces the contents and does not add to them.
  EXPECT_TRUE(read.entries.empty());
  WriteBytes(path, "");
  EXPECT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, read).status, DatabaseReadStatus::Ok);
  EXPECT_TRUE(read.entries.empty());
}

TEST_F(DatabaseFileTest, FilesThatCannotBeReadInFullAreRecognisedAndLeaveTheTable) {
  const std::string path = Path("bad.txt");
  // The longest name the format takes. The refused case puts an x behind it to make 39, and the
  // end of the test reads it as it is.
  const std::string name38(38, 'n');
  struct Case {
    const char* what;
    // A string with a given length is needed for the binary case, whose NUL bytes would end a
    // plain literal after 8 of its 16 bytes. The literal of the last case is split after \x7f
    // because E is a hexadecimal digit and would be drawn into the escape.
    std::string bytes;
    // A count of 101 is one above the limit and is refused from the count alone, as no entries
    // follow it. A file that stops after its version is an empty table, while one that stops
    // between a name and its numbers is Truncated. Lines behind the last counted entry are refused
    // as well; if they were skipped, the next save would lose them.
    DatabaseReadStatus status;
  } cases[] = {
      {"metallic file", "3002\r\n1\r\nMat\r\n" + kLineB + "\r\n", DatabaseReadStatus::OtherKind},
      {"count 101", "3001\r\n101\r\n", DatabaseReadStatus::TooManyEntries},
      {"ends after its version", "3001\r\n", DatabaseReadStatus::Ok},
      {"ends before its entries", "3001\r\n2\r\nGeo A\r\n" + kLineA + "\r\nGeo B\r\n", DatabaseReadStatus::Truncated},
      {"name of 39", "3001\r\n1\r\n" + name38 + "x\r\n" + kLineA + "\r\n", DatabaseReadStatus::NameTooLong},
      {"field without a number", "3001\r\n1\r\nGeo\r\n" + std::string(15, ' ') + kLineA.substr(15) + "\r\n",
       DatabaseReadStatus::NotANumber},
      {"blanks alone", " \r\n\r\n", DatabaseReadStatus::Ok},
      {"text", "Dear user,\r\nthis is a letter.\r\n", DatabaseReadStatus::NotADatabase},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), DatabaseReadStatus::NotADatabase},
      {"count line without a number", "3001\r\nmany\r\n", DatabaseReadStatus::NotADatabase},
      {"negative count", "3001\r\n-1\r\n", DatabaseReadStatus::NotADatabase},
      {"INT_MIN without a version", "-2147483648\r\n", DatabaseReadStatus::NotADatabase},
      {"lines beyond its entries", "3001\r\n1\r\nGeo A\r\n" + kLineA + "\r\nGeo B\r\n" + kLineB + "\r\n",
       DatabaseReadStatus::ExtraLines},
      {"bytes after a count of 0", "0\r\n\x7f" "ELF\x02\x01", DatabaseReadStatus::ExtraLines},
  };
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    DatabaseTable table;
    // A marker with zero values. A read that cleared the table before it refused the file would
    // change the count of 1.
    table.entries.push_back({"kept", {}});
    const DatabaseReadResult r = ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, table);
    EXPECT_EQ(r.status, c.status) << c.what;
    // An accepted file replaces the marker, so the check applies to refusals alone.
    if (c.status != DatabaseReadStatus::Ok) {
      EXPECT_EQ(table.entries.size(), 1u) << c.what;
    }
  }
  // A geosynthetic file opened as metallic is recognised as well; a name of 38 is read whole.
  WriteBytes(path, kTwoEntries);
  DatabaseTable table;
  EXPECT_EQ(ReadDatabaseFile(DatabaseKind::Metallic, CString(path), UNITS_SI, table).status,
            DatabaseReadStatus::OtherKind);
  WriteBytes(path, "3001\r\n1\r\n" + name38 + "\r\n" + kLineA + "\r\n");
  ASSERT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, table).status,
            DatabaseReadStatus::Ok);
  EXPECT_EQ(table.entries[0].name.GetLength(), 38);
}

TEST_F(DatabaseFileTest, TheLargestDatabaseIsReadAndALargerFileIsRefusedUnread) {
  // Every line as long as the format allows: the count with a leading blank, names of 38, number
  // lines of 118.
  std::string largest = "3001\r\n 100\r\n";
  // An entry takes 38 + 2 + 118 + 2 = 160 bytes, its number line being 90 characters padded with
  // 28 blanks. A hundred entries and the 12 bytes of the first two lines make 16012, which the
  // assertion below ties to the constant. A change of the name length, the line length or the
  // entry limit has to change that constant too.
  for (int i = 0; i < DATABASE_MAX_ENTRIES; ++i)
    largest.append(38, 'n').append("\r\n").append(kLineA).append(118 - kLineA.size(), ' ').append("\r\n");
  ASSERT_EQ(largest.size(), DATABASE_MAX_FILE_BYTES);
  const std::string path = Path("largest.txt");
  WriteBytes(path, largest);
  DatabaseTable table;
  ASSERT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, table).status,
            DatabaseReadStatus::Ok);
  EXPECT_EQ(table.entries.size(), 100u);
  // With one byte more, 16013, the file is refused for its size, although the added blank carries
  // no data.
  WriteBytes(path, largest + " ");
  EXPECT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_SI, table).status,
            DatabaseReadStatus::TooLarge);
  // These are the entries of the read before, left in place by the refusal.
  EXPECT_EQ(table.entries.size(), 100u);
}

TEST_F(DatabaseFileTest, EnglishUnitsAndNewFiles) {
  const std::string path = Path("new.txt");
  DatabaseTable table;
  // The file holds SI values whatever the units of the project: the placeholder strength of 68000
  // lb/ft is stored as 68000 / 68.519 = 992.42546 kN/m.
  ASSERT_TRUE(CreateDatabaseFile(CString(path), DatabaseKind::Geosynthetic, UNITS_ENGLISH, table));
  EXPECT_EQ(ReadBytes(path),
            "3001\r\n1\r\nDummyLayer #1\r\n      992.42546        1.20000        1.10000        1.67000        "
            "1.00000        1.00000\r\n");
  ASSERT_EQ(ReadDatabaseFile(DatabaseKind::Geosynthetic, CString(path), UNITS_ENGLISH, table).status,
            DatabaseReadStatus::Ok);
  // Reading in English units converts back, so the table holds project units. Five decimals and
  // single precision leave a small error, hence the comparison on two decimals.
  EXPECT_EQ(CString::Formatted("%.2f", table.entries[0].value[0]), CString("68000.00"));
  // Creating replaces the file at the path, here a geosynthetic one, whatever its material was.
  ASSERT_TRUE(CreateDatabaseFile(CString(path), DatabaseKind::Metallic, UNITS_ENGLISH, table));
  EXPECT_EQ(ReadBytes(path),
            "3002\r\n1\r\nDummyLayer #1\r\n      449.96966      100.00000      450.08890        2.08000        "
            "0.45000        1.00000\r\n");
  ASSERT_TRUE(CreateDatabaseFile(CString(path), DatabaseKind::Metallic, UNITS_SI, table));
  // The lines before the numbers take 6 + 3 + 15 = 24 bytes, and the next 30 are the first two
  // fields.
  EXPECT_EQ(ReadBytes(path).substr(24, 30), "      450.00000      100.00000");
}

TEST_F(DatabaseFileTest, TablesThatDoNotFitTheFileAreRefusedAndTheOldFileKept) {
  const std::string path = Path("keep.txt");
  WriteBytes(path, kTwoEntries);
  DatabaseTable table;
  table.entries.push_back({CString(std::string(39, 'n')), {1, 1, 1, 1, 1, 1}});
  EXPECT_EQ(CheckDatabaseTable(DatabaseKind::Geosynthetic, table, UNITS_SI).fault, DatabaseTableFault::NameTooLong);
  // The table has to be checked before the path is opened, since opening it for writing would
  // empty the old file even when nothing is written afterwards.
  EXPECT_FALSE(WriteDatabaseFile(CString(path), DatabaseKind::Geosynthetic, table, UNITS_SI));
  // With five decimals 1e9 takes 16 characters, one more than its field, and would push the fields
  // behind it out of their columns.
  table.entries[0] = {"Wide", {1e9, 1, 1, 1, 1, 1}};
  EXPECT_EQ(CheckDatabaseTable(DatabaseKind::Geosynthetic, table, UNITS_SI).fault, DatabaseTableFault::ValueTooWide);
  // Names are stored in the code page, as with é above. Ω has no byte there, so the name is
  // refused and not altered.
  table.entries[0] = {CString("Ω"), {1, 1, 1, 1, 1, 1}};
  EXPECT_EQ(CheckDatabaseTable(DatabaseKind::Geosynthetic, table, UNITS_SI).fault,
            DatabaseTableFault::NameNotStorable);
  EXPECT_EQ(ReadBytes(path), kTwoEntries);
  // A file that cannot be written leaves nothing behind.
  table.entries[0] = {"Fine", {1, 1, 1, 1, 1, 1}};
  // This table passes the checks, so the failure comes from the folder that does not exist.
  EXPECT_FALSE(WriteDatabaseFile(CString(Path("missing/x.txt")), DatabaseKind::Geosynthetic, table, UNITS_SI));
}

class DatabaseDialogTest : public DatabaseFileTest {
 protected:
  // The script is registered before DoModal, which runs it while the dialog is open. The target
  // chooses the mode: DataBase edits the file and shows SAVE, while a name such as Geosynthetic3
  // picks a line into that type. The path in theApp must be set beforehand, or the question about
  // a missing file comes first.
  INT_PTR RunGeo(const char* target, headless::Script script) {
    headless::Expect("CDataBaseGeosynthetic", std::move(script));
    CDataBaseGeosynthetic dlg;
    dlg.m_target = target;
    return dlg.DoModal();
  }
};

TEST_F(DatabaseDialogTest, FirstUseCreatesAFileWithItsPlaceholderLine) {
  const std::string path = Path("made_GEOSYNTHETIC.TXT");
  // This script runs last: the question comes first, then the file dialog, then the database
  // dialog with the new file. Scripts are matched by class name, so they need not be registered in
  // that order.
  headless::Expect("CDataBaseGeosynthetic", [](headless::Driver& d) {
    EXPECT_EQ(Cell(d.Dialog(), 1003, 1, 1), CString("DummyLayer #1"));
    // Column 0 holds the numeral and column 1 the name, so column c shows value[c - 2]. Column 5
    // is value[3], 1.67, with three decimals.
    EXPECT_EQ(Cell(d.Dialog(), 1003, 5, 1), CString("1.670"));
    EXPECT_TRUE(d.Visible(IDOK));
    EXPECT_FALSE(d.Visible(1337));
    d.Press(IDCANCEL);
  });
  // Button 1340 creates a file; IDOK in the same dialog locates one.
  headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Press(1340); });
  headless::ExpectFileDialog(CString(path));
  CDataBaseGeosynthetic dlg;
  dlg.m_target = "DataBase";
  dlg.DoModal();
  EXPECT_EQ(theApp.m_databaseFilePath, CString(path));
  EXPECT_EQ(theApp.m_lastDatabaseFile, CString(path));
  EXPECT_EQ(ReadBytes(path).substr(0, 24), "3001\r\n1\r\nDummyLayer #1\r\n");

  // Cancel in the question ends the database dialog before it is shown.
  theApp.m_databaseFilePath.Empty();
  headless::Expect("CDataBaseGeosynthetic", [](headless::Driver&) { ADD_FAILURE() << "shown"; });
  headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Press(IDCANCEL); });
  CDataBaseGeosynthetic again;
  // The result is IDOK although no file was chosen, so the empty path, not the result, tells that
  // there is no database.
  EXPECT_EQ(again.DoModal(), IDOK);
  EXPECT_TRUE(theApp.m_databaseFilePath.IsEmpty());
}

// A name typed without an extension is completed by the kind's pattern, so the created file is
// one the locate dialog lists; both file dialogs open in the program's working folder.
TEST_F(DatabaseDialogTest, CreatedFileFollowsTheKindsPatternAndTheDialogsOpenInTheWorkingFolder) {
  theApp.m_startupDirectory = CString(m_dir);
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  headless::Expect("CDataBaseMetallics", [](headless::Driver& d) {
    EXPECT_EQ(Cell(d.Dialog(), 1039, 1, 1), CString("DummyLayer #1"));
    d.Press(IDCANCEL);
  });
  headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Press(1340); });
  // The file dialog gives back the bare name, and _METALLIC.TXT is added before the file is
  // created.
  headless::ExpectFileDialog(CString(Path("mydb")));
  CDataBaseMetallics metallic;
  metallic.m_target = "DataBase";
  metallic.DoModal();
  EXPECT_EQ(theApp.m_databaseFilePath, CString(Path("mydb_METALLIC.TXT")));
  EXPECT_EQ(ReadBytes(Path("mydb_METALLIC.TXT")).substr(0, 9), "3002\r\n1\r\n");
  // Records are kept in order and later ones are added behind, so the create dialog is entry 0 and
  // the locate dialog below is entry 1.
  const auto asked = headless::RecordsOf(headless::Record::FILE_DIALOG);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].details.at("mode"), CString("save"));
  EXPECT_EQ(asked[0].details.at("initialDir"), CString(m_dir));

  // The locate dialog of the other kind: a bare name becomes NAME.TXT, the file it reads.
  theApp.m_databaseFilePath.Empty();
  // The path is emptied along with the change of material, because the metallic file just made
  // would otherwise be met with the message about the other material before the question.
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  // The open dialog adds .TXT alone, so geo becomes geo.TXT and not geo_GEOSYNTHETIC.TXT. The
  // capitals matter on a file system that tells case apart.
  WriteBytes(Path("geo.TXT"), kTwoEntries);
  headless::Expect("CDataBaseGeosynthetic", [](headless::Driver& d) {
    EXPECT_EQ(Cell(d.Dialog(), 1003, 1, 2), CString("Geo B"));
    d.Press(IDCANCEL);
  });
  headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Press(IDOK); });
  headless::ExpectFileDialog(CString(Path("geo")));
  CDataBaseGeosynthetic geosynthetic;
  geosynthetic.m_target = "DataBase";
  geosynthetic.DoModal();
  EXPECT_EQ(theApp.m_databaseFilePath, CString(Path("geo.TXT")));
  const auto located = headless::RecordsOf(headless::Record::FILE_DIALOG);
  ASSERT_EQ(located.size(), 2u);
  EXPECT_EQ(located[1].details.at("mode"), CString("open"));
  EXPECT_EQ(located[1].details.at("initialDir"), CString(m_dir));
}

TEST_F(DatabaseDialogTest, PickWritesTheClickedLineIntoTheType) {
  const std::string path = Path("pick.txt");
  WriteBytes(path, kTwoEntries);
  theApp.m_databaseFilePath = CString(path);
  theApp.m_unitSystem = UNITS_ENGLISH;
  // Types are numbered from 1 in the target and from 0 in the arrays, so Geosynthetic3 is index 2
  // below.
  RunGeo("Geosynthetic3", [](headless::Driver& d) {
    EXPECT_EQ(d.Text(1339), CString("Click on numeral to replace data of\nGeosynthetic Type #3"));
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_FALSE(GridOf(d.Dialog(), 1003)->CanUserEdit(2, 1));  // locked in pick mode
    // A pick with no line chosen raises this error and leaves the dialog open, so the same button
    // can be pressed again after the click.
    ExpectNumbered("Error No.2002");
    d.Press(1337);
    EXPECT_FALSE(d.Ended());
    // Column 0 holds the numerals. In pick mode a click there selects the line; when the file is
    // being edited the same click removes it.
    GridOf(d.Dialog(), 1003)->UserClickCell(0, 2);
    d.Press(1337);
  });
  EXPECT_EQ(theApp.m_geoTypeName[2], CString("Geo B"));
  // 120.5 kN/m shows as 8256.54 lb/ft and is picked as shown.
  EXPECT_NEAR(theApp.m_geoUltimateStrength[2], 8256.54 / 68.519, 1e-3);
  // A factor has no unit to convert, so it arrives exactly, but as the single-precision 1.3 that
  // the file reader gives.
  EXPECT_EQ(theApp.m_geoRfDurability[2], static_cast<double>(1.3f));
}

// With no database file yet, DATABASE of a type says so and offers, from where the user is, to
// locate or create one: cancelled, nothing changes; located, the file's line is picked into the type.
TEST_F(DatabaseDialogTest, DatabaseOfATypeWithNoFileOffersToLocateOneFromThere) {
  theApp.m_infoBoxDisplay[4] = "NOSHOW";
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  theApp.m_slopeHeight = 6.0;
  theApp.m_databaseFilePath.Empty();
  const std::string path = Path("mine_GEOSYNTHETIC.TXT");
  WriteBytes(path, kTwoEntries);
  headless::Expect("CModifyReinfGeoMulti", [&path](headless::Driver& d) {
    // Row 2 is type #2. Its name is kept to show that the cancelled question leaves it alone.
    const CString shownBefore = Cell(d.Dialog(), 1003, 1, 2);
    // The expectations are registered inside the running script because the notice and the nested
    // dialogs open during Press, which returns after they have closed.
    ExpectNumbered("Error No.1178", "You may locate or create it now: after RETURN, click on either button");
    headless::Expect("CDataBaseGeosynthetic", [](headless::Driver&) { ADD_FAILURE() << "shown with no file"; });
    headless::Expect("CDatabaseProblem", [](headless::Driver& p) { p.Press(IDCANCEL); });
    d.Press(1168);  // DATABASE of type #2
    EXPECT_TRUE(theApp.m_databaseFilePath.IsEmpty());
    EXPECT_EQ(Cell(d.Dialog(), 1003, 1, 2), shownBefore);

    // The path is still empty after the cancel, so the second press meets the same notice.
    ExpectNumbered("Error No.1178");
    headless::Expect("CDataBaseGeosynthetic", [](headless::Driver& p) {
      GridOf(p.Dialog(), 1003)->UserClickCell(0, 2);
      p.Press(1337);
    });
    headless::Expect("CDatabaseProblem", [](headless::Driver& p) { p.Press(IDOK); });  // Locate File
    headless::ExpectFileDialog(CString(path));
    d.Press(1168);
    EXPECT_EQ(theApp.m_databaseFilePath, CString(path));
    EXPECT_EQ(Cell(d.Dialog(), 1003, 1, 2), CString("Geo B"));
    d.Press(IDCANCEL);
  });
  CModifyReinfGeoMulti dlg;
  dlg.DoModal();
}

// Each column lands in its own member of the type, back in project units.
TEST_F(DatabaseDialogTest, MetallicPickWritesEveryColumnIntoItsMember) {
  // The six numbers of the line all differ, so two columns that changed places cannot pass
  // unnoticed.
  const std::string path = Path("metal.txt");
  // The file holds RFa last: Fy, Ac, b, RFy, Rc, RFa.
  WriteBytes(path, "3002\r\n1\r\nMat A\r\n      450.00000      200.00000       50.00000        2.08000        0.45000"
                   "        1.10000\r\n");
  const double firstArea = theApp.m_metalArea[0];
  theApp.m_databaseFilePath = CString(path);
  theApp.m_unitSystem = UNITS_ENGLISH;
  headless::Expect("CDataBaseMetallics", [](headless::Driver& d) {
    GridOf(d.Dialog(), 1039)->UserClickCell(0, 1);
    d.Press(1337);
  });
  CDataBaseMetallics dlg;
  dlg.m_target = "Metallic2";
  dlg.DoModal();
  EXPECT_EQ(theApp.m_metalTypeName[1], CString("Mat A"));
  // Picked as shown in English units (two decimals), so near the stored SI values.
  EXPECT_NEAR(theApp.m_metalYieldStrength[1], 450.0, 0.1);
  EXPECT_NEAR(theApp.m_metalArea[1], 200.0, 0.1);
  EXPECT_NEAR(theApp.m_metalMatWidth[1], 50.0, 0.2);
  EXPECT_NEAR(theApp.m_metalRfYield[1], 2.08, 1e-6);
  // The last two fields change places on reading: 1.1, last in the file, belongs here, and 0.45 in
  // the coverage ratio.
  EXPECT_NEAR(theApp.m_metalRfAdditional[1], 1.1, 1e-6);
  EXPECT_NEAR(theApp.m_metalCoverageRatio[1], 0.45, 1e-6);
  EXPECT_EQ(theApp.m_metalArea[0], firstArea);  // the other types keep theirs
}

// Saving refuses the first value below its minimum (the coverage ratio: outside (0, 1]) with the
// kind's own message for that value.
TEST_F(DatabaseDialogTest, SaveRefusesEachValueOutsideItsRangeWithItsMessage) {
  // Each row breaks a single rule, so the message can come from that value alone. Factors are
  // refused at 0.5 and taken at 1. The first four values have their own numbers for each kind,
  // 2011 to 2014 and 2111 to 2114, while RFa and Rc share 2015 and 2016. Rc is tried above its
  // range with 1.5 and at the excluded end with 0.
  struct Case {
    bool metallic;
    double value[6];  // table order: strength, four factors or sizes, Rc
    const char* message;
  } cases[] = {
      {false, {0, 1.2, 1.1, 1.67, 1, 0.9}, "Error No.2011"},    {false, {50, 0.5, 1.1, 1.67, 1, 0.9}, "Error No.2012"},
      {false, {50, 1.2, 0.5, 1.67, 1, 0.9}, "Error No.2013"},   {false, {50, 1.2, 1.1, 0.5, 1, 0.9}, "Error No.2014"},
      {false, {50, 1.2, 1.1, 1.67, 0.5, 0.9}, "Error No.2015"}, {false, {50, 1.2, 1.1, 1.67, 1, 1.5}, "Error No.2016"},
      {true, {0, 100, 50, 2, 1, 0.5}, "Error No.2111"},         {true, {450, 0, 50, 2, 1, 0.5}, "Error No.2112"},
      {true, {450, 100, 0, 2, 1, 0.5}, "Error No.2113"},        {true, {450, 100, 50, 0.5, 1, 0.5}, "Error No.2114"},
      {true, {450, 100, 50, 2, 0.5, 0.5}, "Error No.2015"},     {true, {450, 100, 50, 2, 1, 0}, "Error No.2016"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string path = Path(c.metallic ? "m.txt" : "g.txt");
    // The file holds RFa last.
    const double* v = c.value;
    char line[128];
    // These are the fields of 15 that the writer makes, with v[5] before v[4] to turn table order
    // into file order. The first row becomes 0, 1.2, 1.1, 1.67, 0.9, 1.
    std::snprintf(line, sizeof line, "%15.5f%15.5f%15.5f%15.5f%15.5f%15.5f", v[0], v[1], v[2], v[3], v[5], v[4]);
    WriteBytes(path, std::string(c.metallic ? "3002" : "3001") + "\r\n1\r\nOne\r\n" + line + "\r\n");
    theApp.m_databaseFilePath = CString(path);
    const char* message = c.message;
    headless::Expect(c.metallic ? "CDataBaseMetallics" : "CDataBaseGeosynthetic", [message](headless::Driver& d) {
      // The file loads although a value is out of range: ranges are checked on SAVE and not on
      // reading, so that such a file can be opened and corrected.
      ExpectNumbered(message);
      d.Press(IDOK);
      EXPECT_FALSE(d.Ended());
      d.Press(IDCANCEL);
    });
    if (c.metallic) {
      CDataBaseMetallics dlg;
      dlg.m_target = "DataBase";
      dlg.DoModal();
    } else {
      CDataBaseGeosynthetic dlg;
      dlg.m_target = "DataBase";
      dlg.DoModal();
    }
  }
}

TEST_F(DatabaseDialogTest, SaveWritesTheEditedTableAndCancelLeavesTheFile) {
  const std::string path = Path("edit.txt");
  WriteBytes(path, kTwoEntries);
  theApp.m_databaseFilePath = CString(path);
  RunGeo("DataBase", [](headless::Driver& d) {
    // Without pick mode a click on a numeral removes its line, here Geo A. The removal stays in
    // the grid until SAVE, so Cancel drops it.
    GridOf(d.Dialog(), 1003)->UserClickCell(0, 1);
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(ReadBytes(path), kTwoEntries);
  RunGeo("DataBase", [](headless::Driver& d) {
    GridOf(d.Dialog(), 1003)->UserClickCell(0, 1);
    d.Press(IDOK);
  });
  // The count is written from the table, now 1, and the remaining entry keeps its text.
  EXPECT_EQ(ReadBytes(path), "3001\r\n1\r\nGeo B\r\n" + kLineB + "\r\n");
}

TEST_F(DatabaseDialogTest, SaveChecksEveryLineAndRefusesNamesTheFileCannotHold) {
  const std::string path = Path("checks.txt");
  WriteBytes(path, "3001\r\n1\r\nGeo B\r\n" + kLineB + "\r\n");
  theApp.m_databaseFilePath = CString(path);
  RunGeo("DataBase", [](headless::Driver& d) {
    // Row 3 filled, row 2 left empty: line 2 has no strength.
    EditCell(d.Dialog(), 1003, 1, 3, "Third");
    ExpectNumbered("Error No.2011", "T-ultimate for data line #2 should be greater than zero.");
    d.Press(IDOK);
    // Removes the empty line, so that Third moves up to row 2 and is overtyped next.
    GridOf(d.Dialog(), 1003)->UserClickCell(0, 2);
    // This name has 39 characters. The six values are then set to 1, which lies inside each range,
    // so the name is all that is left to refuse.
    EditCell(d.Dialog(), 1003, 1, 2, "123456789012345678901234567890123456789");
    for (long c = 2; c <= 7; ++c) EditCell(d.Dialog(), 1003, c, 2, "1");
    headless::ExpectMessageBox(IDOK, "longer than 38 characters");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  EXPECT_EQ(ReadBytes(path), "3001\r\n1\r\nGeo B\r\n" + kLineB + "\r\n");
}

// A remembered file of the other material is named, then a file of this kind is located or
// created as when none is remembered; a located file of the other kind is refused the same way.
// No table is ever tied to such a file, which stays as it was.
TEST_F(DatabaseDialogTest, FileOfTheOtherMaterialLeadsToLocateOrCreateAndIsNeverOverwritten) {
  const std::string geo = Path("geo_GEOSYNTHETIC.TXT");
  WriteBytes(geo, kTwoEntries);
  theApp.m_databaseFilePath = CString(geo);
  // The remembered geosynthetic file no longer matches the project's material, which sets off the
  // message and then the question.
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  // Cancel in the question: nothing is shown, the remembered file stays remembered.
  headless::Expect("CDataBaseMetallics", [](headless::Driver&) { ADD_FAILURE() << "shown"; });
  headless::ExpectMessageBox(IDOK, "is a database of GEOSYNTHETIC products");
  headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Press(IDCANCEL); });
  CDataBaseMetallics cancelled;
  cancelled.m_target = "DataBase";
  EXPECT_EQ(cancelled.DoModal(), IDOK);
  EXPECT_EQ(theApp.m_databaseFilePath, CString(geo));
  // Drops the script that was not meant to run. If it stayed, its ADD_FAILURE could answer the
  // database dialog that the second half does open.
  headless::Reset();

  // Locate: the same file again is refused and the question comes back; Create then makes one.
  const std::string made = Path("made_METALLIC.TXT");
  headless::Expect("CDataBaseMetallics", [](headless::Driver& d) {
    EXPECT_EQ(Cell(d.Dialog(), 1039, 1, 1), CString("DummyLayer #1"));
    d.Press(IDCANCEL);
  });
  // This first message is for the remembered file, the second for the same file chosen again in
  // the locate dialog. Each file dialog answers the button pressed just before it.
  headless::ExpectMessageBox(IDOK, "is a database of GEOSYNTHETIC products");
  headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Press(IDOK); });
  headless::ExpectFileDialog(CString(geo));
  headless::ExpectMessageBox(IDOK, "is a database of GEOSYNTHETIC products");
  headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Press(1340); });
  headless::ExpectFileDialog(CString(made));
  CDataBaseMetallics dlg;
  dlg.m_target = "DataBase";
  dlg.DoModal();
  EXPECT_EQ(theApp.m_databaseFilePath, CString(made));
  EXPECT_EQ(ReadBytes(made).substr(0, 9), "3002\r\n1\r\n");
  EXPECT_EQ(ReadBytes(geo), kTwoEntries);
}

TEST_F(DatabaseDialogTest, HostileFilesAreRefusedWithTheirMessageAndNeverOverwritten) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: a FIFO
    const char* message;
  } cases[] = {
      {"text.txt", "Dear user,\r\nthis is a letter.\r\n", "is not a reinforcement database (line 1"},
      {"binary.bin", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "is not a reinforcement database (line 1"},
      {"negative.txt", "3001\r\n-5\r\n", "is not a reinforcement database (line 2"},
      {"intmin.txt", "-2147483648\r\n", "is not a reinforcement database (line 1"},
      {"huge.txt", kTwoEntries + std::string(DATABASE_MAX_FILE_BYTES, ' '), "is too large to be a reinforcement database"},
      {"fifo", "", "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(c.name);
    if (c.bytes.empty()) {
      // Opening a FIFO for reading normally waits for a writer. None comes here, so a reader that
      // opened it the plain way would hang the test and not just fail it.
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
      WriteBytes(path, c.bytes);
    }
    theApp.m_databaseFilePath = CString(path);
    // A marker: a refused file must not take the place of the last database remembered.
    theApp.m_lastDatabaseFile = "earlier.txt";
    headless::Expect("CDataBaseGeosynthetic", [](headless::Driver& d) {
      // Nothing was read, so the grid is empty, and saving it would replace the user's file with
      // an empty table. SAVE must therefore refuse on each try.
      EXPECT_EQ(GridOf(d.Dialog(), 1003)->GetDataRowCount(), 0);
      // SAVE and Exit, by its button and by Enter on it as the default button.
      headless::ExpectMessageBox(IDOK, "so it is not overwritten");
      d.Press(IDOK);
      headless::ExpectMessageBox(IDOK, "so it is not overwritten");
      d.Enter();
      EXPECT_FALSE(d.Ended());
      d.Press(IDCANCEL);
    });
    // The message about the file comes while the dialog opens, before its script.
    headless::ExpectMessageBox(IDOK, c.message);
    CDataBaseGeosynthetic dlg;
    dlg.m_target = "DataBase";
    dlg.DoModal();
    if (c.bytes.empty()) {
      // The entry itself is examined, since reading a FIFO back would block. A save that put a
      // plain file in its place would show as a changed type.
      struct stat st {};
      ASSERT_EQ(lstat(path.c_str(), &st), 0);
      EXPECT_TRUE(S_ISFIFO(st.st_mode));
    } else {
      EXPECT_EQ(ReadBytes(path), c.bytes);
    }
    EXPECT_EQ(theApp.m_lastDatabaseFile, CString("earlier.txt"));
  }
}

TEST_F(DatabaseDialogTest, FailedSaveSaysSoAndKeepsTheDialogOpen) {
  // The folder is missing too, so the write has to fail. Unlike the refused files above, a file
  // that is not there does not bar SAVE: the write is tried and gives its own reason.
  const std::string path = Path("gone/x.txt");
  theApp.m_databaseFilePath = CString(path);  // a file that does not exist any more
  headless::Expect("CDataBaseGeosynthetic", [path](headless::Driver& d) {
    EditCell(d.Dialog(), 1003, 1, 1, "One");
    const char* values[] = {"10", "1", "1", "1", "1", "1"};
    // Columns 2 to 7 take values[0] to values[5]. They are all within range, as the range check
    // would otherwise stop the save before it reached the file.
    for (long c = 2; c <= 7; ++c) EditCell(d.Dialog(), 1003, c, 1, values[c - 2]);
    headless::ExpectMessageBox(IDOK, "could not be written:\n" + path + "\nThe file was not changed.\nThe folder does not exist.");
    d.Press(IDOK);
    EXPECT_FALSE(d.Ended());
    d.Press(IDCANCEL);
  });
  // Registered after the script but raised before it, while the dialog opens and tries to read the
  // missing file.
  headless::ExpectMessageBox(IDOK, "cannot be opened");
  CDataBaseGeosynthetic dlg;
  dlg.m_target = "DataBase";
  dlg.DoModal();
}

}  // namespace
