/*
 * Exercises the project document from reading files to running menu commands, with message boxes,
 * file dialogs and other dialogs answered by scripts queued beforehand. The state under test lives
 * in the global theApp, so a typical test fills it, turns it into file bytes, resets it, opens the
 * bytes again and compares snapshots of numbered project items. Old-format files are built here
 * segment by segment, because saving writes just the current format. Expectations must be queued
 * before the call that raises the box, and bytes must be taken before theApp is reset.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <functional>

#include "ProjectFileSupport.h"
#include "SettingsFolderGuard.h"
#include "app/SettingsFiles.h"
#include "input/PagesSetting.h"
#include "input/SimpleSoilColors.h"
#include "menu/Start.h"
#include "messages/Policing.h"
#include "shell/ModifyGeneralInfo.h"
#include "shell/ModifyUnits.h"

using namespace project_file_test;

namespace {

// These three values go into segments 9, 58 and 2 directly rather than through items(), so the
// reading test compares their fields one by one instead of through the item snapshots.
constexpr int kOldBlackWhite = 1;
constexpr double kOldThetaExitMin = -33.5;
const char* const kOldVersionText = "Omvik(3.0) 3.0.12";

// An old-format file of `oldVersion` built segment by segment from the old layout's table, with
// the project in theApp; dropped values hold numbers of their own.
Bytes BuildOldFile(int oldVersion) {
  // Two numberings meet below: the arguments of items() are inclusive item numbers of the current
  // format, while the trailing comments count the segments of the old layout. Segment 7, for
  // example, holds item 8.
  COmvikApp& a = theApp;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  TestWriter w(ar);
  auto items = [&](int first, int last) { VisitProjectItems(w, a, first, last); };
  // The type of the value decides how many bytes a dropped entry takes: 6 is written as a 4-byte
  // int, -24.0 as an 8-byte double. Changing 52 to 52.0 would shift everything after it.
  auto drop = [&](int count, auto value) {
    for (int i = 0; i < count; ++i) ar << value;
  };
  ar << oldVersion;                    // 1
  ar << CString(kOldVersionText);      // 2
  ar << CString("reserved");           // 3
  ar << 4;                             // 4
  items(5, 5);                         // 5
  drop(5, 6);                          // 6
  items(8, 8);                         // 7
  items(9, 9);                         // 8
  ar << kOldBlackWhite;                // 9
  ar << 10;                            // 10
  items(12, 45);                       // 11
  // Stands in for item 46: the old layout interleaves a dropped number with each of the 100
  // phreatic elevations, so the item cannot be written in one piece.
  for (int i = 0; i < 100; ++i) ar << -12.0 << a.m_gridPhreaticY[i];  // 12
  items(47, 64);                       // 13
  ar << 14;                            // 14
  items(65, 65);                       // 15
  ar << -16.0;                         // 16
  items(66, 69);                       // 17
  // Stands in for item 70. The old layout keeps all the values of one type together, kept and
  // dropped ones mixed, and repeats that record for five types.
  for (int t = 0; t < 5; ++t) {        // 18
    ar << a.m_geoTypeName[t] << a.m_geoUltimateStrength[t] << a.m_geoRfInstallation[t] << a.m_geoRfDurability[t]
       << a.m_geoRfCreep[t];
    ar << 18 << -18.0 << a.m_geoCoverageRatio[t] << 18 << 18 << CString("dropped");
    drop(7, -18.5);
    ar << 18;
  }
  // From here on, a gap between the item ranges marks an item the old layout lacks. Item 82 falls
  // between segments 19 and 20, so it is also listed in ItemsNotInOldFormat.
  items(71, 81);                       // 19
  items(83, 88);                       // 20
  items(90, 100);                      // 21
  ar << 22;                            // 22
  items(101, 101);                     // 23
  drop(100, -24.0);                    // 24
  items(102, 102);                     // 25
  drop(100, -26.0);                    // 26
  items(103, 106);                     // 27
  items(108, 113);                     // 28
  ar << 29;                            // 29
  drop(5, -29.0);
  ar << 29;
  drop(5, -29.5);
  items(116, 116);                     // 30
  ar << 31 << -31.0 << -31.5;          // 31
  items(117, 117);                     // 32
  ar << -33.0;                         // 33
  items(118, 129);                     // 34
  drop(10, 35);                        // 35
  items(130, 133);                     // 36
  ar << -37.0;                         // 37
  items(134, 136);                     // 38
  // Segments 39, 41, 61 and 62 depend on the version. A version 3 file has 41 and 61 but neither
  // 39 nor 62, and a version 0 file has none of the four. The reader must skip the same segments
  // or it loses its place.
  if (oldVersion >= 4) items(137, 139);  // 39
  items(140, 140);                     // 40
  if (oldVersion >= 3) items(141, 143);  // 41
  items(144, 156);                     // 42
  drop(2, -43.0);                      // 43
  items(157, 202);                     // 44
  drop(3, CString("dropped"));         // 45
  items(204, 204);                     // 46
  drop(145, CString("x"));             // 47
  items(206, 209);                     // 48
  items(210, 216);                     // 49
  drop(21, 50);                        // 50
  items(218, 223);                     // 51
  drop(108, 52);                       // 52
  items(236, 239);                     // 53
  drop(105, 54);                       // 54
  items(242, 249);                     // 55
  drop(132, -56.0);                    // 56
  items(254, 259);                     // 57
  ar << kOldThetaExitMin;              // 58
  items(260, 262);                     // 59
  drop(131, -60.0);                    // 60
  if (oldVersion >= 1) {               // 61
    drop(100, -61.0);
    items(265, 268);
  }
  if (oldVersion >= 4) items(269, 277);  // 62
  // The archive buffers what it is given, so it must be closed before the bytes are taken, or the
  // tail of the file would be missing.
  ar.Close();
  return file.Data();
}

// The current items an old file of `oldVersion` holds, and those it does not.
std::vector<std::pair<int, int>> ItemsInOldFormat(int oldVersion) {
  // These ranges join neighbouring segments of BuildOldFile: 12 to 81 covers segments 11 to 19,
  // including items 46 and 70 that are written by loops. A change to the segments must be carried
  // over here.
  std::vector<std::pair<int, int>> r = {{5, 5},     {8, 9},     {12, 81},   {83, 88},   {90, 106},
                                        {108, 113}, {116, 136}, {140, 140}, {144, 202}, {204, 204},
                                        {206, 216}, {218, 223}, {236, 239}, {242, 249}, {254, 262}};
  // The ranges added by version come after the others, out of numeric order. That does no harm,
  // because both snapshots of a comparison are taken with the same list.
  if (oldVersion >= 4) r.push_back({137, 139});
  if (oldVersion >= 3) r.push_back({141, 143});
  if (oldVersion >= 1) r.push_back({265, 268});
  if (oldVersion >= 4) r.push_back({269, 277});
  return r;
}

std::vector<std::pair<int, int>> ItemsNotInOldFormat(int oldVersion) {
  // Items a reader of old files must leave at their defaults. The four conditions below mirror
  // those of ItemsInOldFormat with the comparison reversed, so a range that depends on the version
  // is in exactly one of the two lists.
  std::vector<std::pair<int, int>> r = {{4, 4},     {6, 7},     {10, 11},   {82, 82},   {89, 89},   {107, 107},
                                        {114, 115}, {224, 234}, {240, 240}, {250, 252}, {263, 263}, {278, 298}};
  if (oldVersion < 4) r.push_back({137, 139});
  if (oldVersion < 3) r.push_back({141, 143});
  if (oldVersion < 1) r.push_back({265, 268});
  if (oldVersion < 4) r.push_back({269, 277});
  return r;
}

// Counts the values of each type that a reader takes from an old file.
struct ValueCounter : ProjectItemVisitor {
  // Colours are counted with the integers. The copied forms count once although they fill two
  // variables, since one value in the file serves both.
  int ints = 0, reals = 0, texts = 0;
  void Int(int&) override { ++ints; }
  void Colour(COLORREF&) override { ++ints; }
  void Real(double&) override { ++reals; }
  void Text(CString&) override { ++texts; }
  void RealCopied(double&, double&) override { ++reals; }
  void TextCopied(CString&, CString&) override { ++texts; }
  // Hands back the value it was offered, so the visit goes on as if the file had held exactly
  // that, while the entry still counts as read.
  int FixedInt(int w) override {
    ++ints;
    return w;
  }
  double FixedReal(double w) override {
    ++reals;
    return w;
  }
  void FixedText() override { ++texts; }
  // Sets a variable without taking anything from the file, so counting it would spoil the totals.
  void Assign(int&, int) override {}
};

using ProjectDocument = ProjectTest;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The old format

TEST_F(ProjectDocument, AnOldFileHoldsTheValuesItsLayoutGives) {
  ValueCounter counter;
  // Version 4 is used because it includes all the segments that depend on the version, which gives
  // the largest counts.
  VisitOldFormatSegments(counter, theApp, 4);
  EXPECT_EQ(counter.ints + 1, 1094);  // with the version, segment 1
  EXPECT_EQ(counter.reals, 19915);
  EXPECT_EQ(counter.texts, 321);

  FillDistinctProject();
  // Takes away the fixed-size part, 1094 * 4 + 19915 * 8 = 163696 bytes, and leaves what the texts
  // occupy. The 321 texts must then take more than 1284 bytes, over 4 each on average.
  const size_t stringBytes = BuildOldFile(4).size() - (1094 * 4 + 19915 * 8);
  EXPECT_GT(stringBytes, 321u * 4);
}

TEST_F(ProjectDocument, OldFilesOfEachVersionReadAndConvert) {
  // Version 4 has all the optional segments, 3 lacks segments 39 and 62, and 0 lacks all four.
  for (int oldVersion : {4, 3, 0}) {
    SCOPED_TRACE(oldVersion);
    ResetTheApp();
    // The defaults must be captured before the project is filled, because they are what the items
    // missing from the file should hold after reading.
    const std::vector<StoredValue> defaults = SnapshotItems(ItemsNotInOldFormat(oldVersion));
    FillDistinctProject();
    // Points is chosen so that the switch to sections made for version 0 is visible. For versions
    // 4 and 3 the value has to come back unchanged.
    theApp.m_geometryInputKind = GEOMETRY_INPUT_POINTS;
    const std::vector<StoredValue> expected = SnapshotItems(ItemsInOldFormat(oldVersion));
    // The bytes come from theApp as it stands, so they have to be built before the reset below.
    const Bytes old = BuildOldFile(oldVersion);
    WriteFileBytes(Path("A.QRD"), old);
    ResetTheApp();
    // A marker: opening an old file must leave this field alone, which the check for 6 further
    // down confirms.
    theApp.m_loadedFileVersion = 6;

    ExpectConfirmation("Confirmation No.102", "B E W A R E");
    COmvikDoc* doc = Open(Path("A.QRD"));
    ASSERT_NE(doc, nullptr);
    if (oldVersion == 0) {
      // Version 0 takes the sections input whatever the file says.
      EXPECT_EQ(theApp.m_geometryInputKind, GEOMETRY_INPUT_SECTIONS);
      theApp.m_geometryInputKind = GEOMETRY_INPUT_POINTS;  // compare the rest
    }
    EXPECT_TRUE(SameValues(expected, SnapshotItems(ItemsInOldFormat(oldVersion))));
    // Shows that reading did not spill into items the old file lacks, such as 137 to 139 for
    // version 3.
    EXPECT_TRUE(SameValues(defaults, SnapshotItems(ItemsNotInOldFormat(oldVersion))));
    EXPECT_EQ(theApp.m_printBlackWhite, kOldBlackWhite);
    EXPECT_EQ(theApp.m_thetaExitMin, kOldThetaExitMin);
    EXPECT_EQ(theApp.m_savedByVersionText, CString(kOldVersionText));
    EXPECT_EQ(theApp.m_loadedFileVersion, 6);
    EXPECT_EQ(theApp.m_projectFilePath, Path("A.QRD"));
    EXPECT_EQ(doc->GetTitle(), CString("A.QRD"));

    // Save writes the current format beside the old file, which stays as it was.
    theApp.m_isGermanText = 0;
    ExpectConfirmation("Confirmation No.103", "B E W A R E");
    doc->OnFileSave();
    const Bytes converted = ReadFileBytes(Path("A.QRDp"));
    ASSERT_GT(converted.size(), 4u);
    EXPECT_EQ(GetInt(converted, 0), PROJECT_FILE_VERSION);
    // Conversion must not touch the original, so its bytes are compared with those written at the
    // start.
    EXPECT_EQ(ReadFileBytes(Path("A.QRD")), old);
    EXPECT_EQ(theApp.m_projectFilePath, Path("A.QRDp"));
    // The two paths differ on purpose. theApp names the converted file, but the document keeps the
    // old name, and this is why the next Save goes through the conversion again.
    EXPECT_EQ(doc->GetPathName(), Path("A.QRD"));

    // Every Save of it converts again.
    ExpectConfirmation("Confirmation No.103");
    doc->OnFileSave();

    const std::vector<StoredValue> asConverted = SnapshotAllItems();
    doc->OnFileClose();
    // No confirmation is queued here, since the converted file is in the current format. The
    // snapshot taken before closing shows that nothing is lost on the way through it.
    ASSERT_NE(Open(Path("A.QRDp")), nullptr);
    EXPECT_TRUE(SameValues(asConverted, SnapshotAllItems()));
    // Closing the document and removing the converted file give the next version a fresh start,
    // with no A.QRDp left from this one.
    m_template->CloseAllDocuments();
    std::filesystem::remove(Path("A.QRDp").Utf8());
  }
}

TEST_F(ProjectDocument, TheOldExtensionIsKnownInCapitalsOrSmallLetters) {
  FillDistinctProject();
  WriteFileBytes(Path("b.qrd"), BuildOldFile(4));
  // Holds the same project in the current format. It must be saved before the reset, while theApp
  // is still filled.
  const Bytes current = SaveToBytes();
  WriteFileBytes(Path("c.Qrd"), current);
  ResetTheApp();

  ExpectConfirmation("Confirmation No.102");
  ASSERT_NE(Open(Path("b.qrd")), nullptr);
  m_template->CloseAllDocuments();
  // A mixed form is a current file: no confirmation.
  ASSERT_NE(Open(Path("c.Qrd")), nullptr);
  EXPECT_EQ(theApp.m_loadedFileVersion, 7);
}

TEST_F(ProjectDocument, AShortOldFileOpensNothing) {
  FillDistinctProject();
  const Bytes old = BuildOldFile(4);
  // Nine bytes are cut from the end, so reading runs well into the last segment before it fails.
  // By then nearly all values have been read, yet none may reach theApp.
  WriteFileBytes(Path("short.QRD"), Bytes(old.begin(), old.end() - 9));
  ResetTheApp();
  // The format message is the only box queued: a file that cannot be read must not get as far as
  // the confirmation about old files.
  headless::ExpectMessageBox(IDOK, "Unexpected file format.");
  EXPECT_EQ(Open(Path("short.QRD")), nullptr);
  // 6.0 is the default height, the same value that a closed project returns to in the lifecycle
  // test.
  EXPECT_EQ(theApp.m_slopeHeight, 6.0);
  EXPECT_EQ(m_menusCreated, 0);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

TEST_F(ProjectDocument, NewAndOpenAreGreyWhileAProjectIsOpenAndCloseRestoresTheDefaults) {
  COmvikDoc* doc = NewProject();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(m_menusCreated, 1);
  EXPECT_EQ(theApp.m_isProjectOpen, 1);
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), doc);
  EXPECT_EQ(theApp.m_mainMenuDialog, reinterpret_cast<CStart*>(&m_fakeMenu));
  // The flag starts as true for each command, so the check fails if the handler leaves it
  // untouched.
  for (UINT id : {COmvikDoc::ID_FILE_NEW, COmvikDoc::ID_FILE_OPEN, COmvikDoc::ID_FILE_MRU_FILE1}) {
    bool enabled = true;
    EXPECT_TRUE(doc->OnUpdateCommand(id, enabled));
    EXPECT_FALSE(enabled) << id;
  }

  // The field is changed without MarkProjectModified, so closing asks nothing although the value
  // differs. The reset to 6.0 can then be told from a value that never changed.
  theApp.m_slopeHeight = 9.0;
  theApp.m_isGermanText = 1;
  doc->OnFileClose();  // not modified: no question
  EXPECT_EQ(m_menusDestroyed, 1);
  EXPECT_EQ(theApp.m_mainMenuDialog, nullptr);
  EXPECT_EQ(theApp.m_isProjectOpen, 0);
  EXPECT_EQ(theApp.m_slopeHeight, 6.0);
  EXPECT_EQ(theApp.m_isGermanText, 1);  // the language survives a closed project
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), nullptr);
  // A document that is not the open project serves to ask for the command state. The flag starts
  // as false, so the handler itself has to enable it.
  COmvikDoc closed;
  bool enabled = false;
  closed.OnUpdateFileNewOrOpen(enabled);
  EXPECT_TRUE(enabled);
}

TEST_F(ProjectDocument, FileNewCompletesWithAFifoInPlaceOfEachSettingsFile) {
  SettingsFolderGuard settings;
  for (const char* name : {UNITS_FILE_NAME, COMPANY_FILE_NAME, DESIGNER_FILE_NAME, LOGO_FILE_NAME,
                           SOIL_COLORS_FILE_NAME}) {
    // Opening a FIFO for reading normally blocks until someone opens it for writing. A reader that
    // did so would hang this test rather than fail it.
    ASSERT_EQ(mkfifo(settings.Path(name).c_str(), 0600), 0) << name;
    // Starts with one line in place, so the check for an empty result proves that a failed read
    // also clears what the caller passed in.
    std::vector<CString> lines{CString("kept")};
    EXPECT_FALSE(ReadSettingsLines(SettingsFilePath(name), lines)) << name;
    EXPECT_TRUE(lines.empty()) << name;
  }
  // The real Main Menu, which reads the default units as it opens.
  InstallMainMenu();
  // Set before the project is created: with no readable units file the menu has nothing to apply,
  // and the English units must survive its opening.
  theApp.m_unitSystem = UNITS_ENGLISH;
  ASSERT_NE(NewProject(), nullptr);
  EXPECT_NE(theApp.m_mainMenuDialog, nullptr);
  EXPECT_EQ(theApp.m_unitSystem, UNITS_ENGLISH);
  m_template->CloseAllDocuments();
}

TEST_F(ProjectDocument, SaveAsRecordsTheProjectFileNameOnlyForProjectFiles) {
  COmvikDoc* doc = NewProject();
  headless::ExpectFileDialog(Path("C.QRDp"));
  doc->OnFileSaveAs();
  EXPECT_EQ(theApp.m_projectFilePath, Path("C.QRDp"));
  const headless::Record* dialog = headless::LastRecord(headless::Record::FILE_DIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->details.at("filter"), CString("Omvik Files (*.QRDp)|*.QRDp|All Files (*.*)|*.*|"));
  EXPECT_EQ(dialog->details.at("defExt"), CString("QRDp"));

  headless::ExpectFileDialog(Path("C.txt"));
  doc->OnFileSaveAs();
  // The extension does not change the contents, so both files must match byte for byte. The title
  // follows the new name, while the recorded project path stays with the last .QRDp file.
  EXPECT_EQ(ReadFileBytes(Path("C.txt")), ReadFileBytes(Path("C.QRDp")));
  EXPECT_EQ(theApp.m_projectFilePath, Path("C.QRDp"));
  EXPECT_EQ(doc->GetTitle(), CString("C.txt"));

  // A save that fails records nothing.
  headless::ExpectMessageBox(IDOK, "was not found.");
  // The folder in this path does not exist, so the file cannot be created. DoSave must report the
  // failure and leave the recorded path as it was.
  EXPECT_FALSE(doc->DoSave(Path("none/D.QRDp")));
  EXPECT_EQ(theApp.m_projectFilePath, Path("C.QRDp"));
}

TEST_F(ProjectDocument, AFileThatFailsLeavesTheOpenProjectAsItWas) {
  theApp.m_slopeHeight = 7.0;
  const Bytes good = SaveToBytes();
  // 21 lines are more than the reader accepts. The file is complete and differs from the good one
  // in a value, so it tests the check on values rather than on length.
  theApp.m_numPiezoLines = 21;
  const Bytes tooManyLines = SaveToBytes();
  ResetTheApp();
  WriteFileBytes(Path("good.QRDp"), good);
  WriteFileBytes(Path("lines.QRDp"), tooManyLines);
  COmvikDoc* doc = Open(Path("good.QRDp"));
  ASSERT_NE(doc, nullptr);
  // The edit exists only in memory. If a failing file replaced the project, or the project were
  // read again from disk, the final snapshot comparison would show it.
  theApp.m_crestWidthA = 3.5;  // an edit of the open project
  MarkProjectModified();
  const std::vector<StoredValue> before = SnapshotAllItems();

  // The cuts fall inside the 4-byte version number, shortly after it, halfway through, and one
  // byte before the end. The last shows that even a nearly complete file is refused as a whole.
  for (size_t cut : {size_t{2}, size_t{12}, good.size() / 2, good.size() - 1}) {
    SCOPED_TRACE(cut);
    WriteFileBytes(Path("cut.QRDp"), Bytes(good.begin(), good.begin() + static_cast<long>(cut)));
    // The open project is modified, yet no question about saving is queued. A bad file must
    // therefore be refused before the open project is asked to close.
    headless::ExpectMessageBox(IDOK, "Unexpected file format.");
    EXPECT_EQ(Open(Path("cut.QRDp")), nullptr);
  }
  headless::ExpectMessageBox(IDOK, "Unexpected file format.");
  EXPECT_EQ(Open(Path("lines.QRDp")), nullptr);
  headless::ExpectMessageBox(IDOK, Path("missing.QRDp") + " was not found.");
  EXPECT_EQ(Open(Path("missing.QRDp")), nullptr);
  // An empty file holds no project; a folder of the name is no file, and the message says so
  // (the command line and the recent list open through the same path).
  WriteFileBytes(Path("empty.QRDp"), {});
  headless::ExpectMessageBox(IDOK, "Unexpected file format.");
  EXPECT_EQ(Open(Path("empty.QRDp")), nullptr);
  ASSERT_EQ(mkdir(Path("x.QRDp").Utf8().c_str(), 0700), 0);
  headless::ExpectMessageBox(IDOK, "Failed to open document.\n" + Path("x.QRDp") +
                                       "\nThe name belongs to a folder, not to a file.");
  EXPECT_EQ(Open(Path("x.QRDp")), nullptr);
  // A FIFO in the file's place reads as missing at once instead of waiting for a writer.
  ASSERT_EQ(mkfifo(Path("fifo.QRDp").Utf8().c_str(), 0600), 0);
  headless::ExpectMessageBox(IDOK, Path("fifo.QRDp") + " was not found.");
  EXPECT_EQ(Open(Path("fifo.QRDp")), nullptr);

  EXPECT_EQ(COmvikDoc::GetProjectDocument(), doc);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(SameValues(before, SnapshotAllItems()));
  EXPECT_EQ(theApp.m_projectFilePath, Path("good.QRDp"));
  // One menu created and none destroyed means that no failed attempt closed and reopened the
  // project behind the scenes.
  EXPECT_EQ(m_menusCreated, 1);
  EXPECT_EQ(m_menusDestroyed, 0);
}

TEST_F(ProjectDocument, AValueItsDialogRefusesWhenTypedIsRefusedFromAFile) {
  COmvikApp& a = theApp;
  // Each case changes a simplified project with default values. A message gives the start or the
  // whole of the expected text, and nullptr means that the value is acceptable or not in use.
  // Array indexes count from 0 while messages count from 1, so m_surchargeLoad[2] is reported as
  // Q3.
  const struct {
    const char* what;
    std::function<void()> set;
    const char* message;  // nullptr: the file opens
  } cases[] = {
      {"a slope height of the smallest double", [&] { a.m_slopeHeight = 5e-324; },
       "The height of the slope (4.94065646e-324) lies outside the range from 1 to 50."},
      {"a slope height of -0", [&] { a.m_slopeHeight = -0.0; }, "The height of the slope ("},
      {"a slope height above 50 m", [&] { a.m_slopeHeight = 50.5; }, "The height of the slope (50.5)"},
      // 3.1 ft as typed in English units: a file the program wrote opens whatever its units.
      {"a slope height that only English units take", [&] { a.m_slopeHeight = 0.94488; }, nullptr},
      {"a face angle below 10 degrees", [&] { a.m_slopeAngle = 9.0; }, "The angle of the slope face (9)"},
      {"a negative length B", [&] { a.m_crestWidthB = -1.0; }, "The horizontal length B (-1) lies outside the range from 0 to 10000."},
      {"an infinite surcharge", [&] { a.m_surchargeLoad[2] = HUGE_VAL; }, "The surcharge Q3 (N/A)"},
      {"a toe angle of 90 degrees", [&] { a.m_toeSlopeAngle = 90.0; }, "The angle of the sloping toe (90)"},
      {"a friction angle above 60 degrees", [&] { a.m_retainedSoilFrictionAngle = 61.0; },
       "The friction angle of the retained soil (61)"},
      {"a unit weight of 0", [&] { a.m_foundationSoilUnitWeight = 0.0; }, "The unit weight of the foundation soil (0)"},
      {"a reduction factor of 0", [&] { a.m_rfTanPhi = 0.0; }, "The reduction factor of friction (0)"},
      {"a Kv factor of 1", [&] { a.m_kvFactorUp = 1.0; }, "The factor of Kv upwards (1) should be at least 0 and below 1."},
      {"a ground acceleration that is not a number", [&] { a.m_groundAcceleration = std::nan(""); },
       "The ground acceleration Ao (N/A)"},
      {"a soil layer of the general geometry without weight",
       [&] {
         a.m_geometryMode = GEOMETRY_GENERAL;
         a.m_numSoilLayers = 2;
         a.m_soilUnitWeight[0] = a.m_soilUnitWeight[1] = 20.0;
         a.m_soilCohesion[1] = -2.0;
       },
       "The cohesion of soil layer 2 (-2)"},
      {"phreatic water weighing 4 kN/m3",
       [&] {
         // The unit weight of water is checked only when the project uses water. The same 4.0
         // passes in the later case where water is left off.
         a.m_waterOption = WATER_PHREATIC;
         a.m_waterUnitWeight = 4.0;
       },
       "The unit weight of water (4) lies outside the range from 5 to 15."},
      {"a phreatic point of the general geometry that is not a number",
       [&] {
         a.m_geometryMode = GEOMETRY_GENERAL;
         a.m_numSoilLayers = 1;
         // A valid layer keeps the soil checks content, so the phreatic point is the value that
         // gets refused.
         a.m_soilUnitWeight[0] = 20.0;
         a.m_waterOption = WATER_PHREATIC;
         a.m_phreaticX[1] = std::nan("");
       },
       "The abscissa of point 2 of the phreatic surface (N/A) is not a number."},
      {"a grid point of the general geometry that is not a number",
       [&] {
         a.m_geometryMode = GEOMETRY_GENERAL;
         a.m_numSoilLayers = 1;
         a.m_soilUnitWeight[0] = 20.0;
         // Infinity is refused just like a value that is not a number, and both show as N/A. Index
         // [0][2] is reported as boundary 1, grid point 3.
         a.m_gridY[0][2] = HUGE_VAL;
       },
       "The elevation of boundary 1 at grid point 3 (N/A)"},
      {"a sloped surcharge at 95 degrees",
       [&] {
         a.m_geometryMode = GEOMETRY_TIERED;
         a.m_surchargeInclination[1] = 95.0;
       },
       "The inclination of surcharge load 2 (95) lies outside the range from -90 to 90."},
      {"a tier whose rear top lies before its rear bottom",
       [&] {
         a.m_geometryMode = GEOMETRY_TIERED;
         // Only the top is set. The refusal depends on the default rear distance at the bottom of
         // tier 2 being greater than 4.
         a.m_tierBackTop[1] = 4.0;
       },
       "The rear distance at the top of tier 2 is less than the one at its bottom."},
      {"a tier of slope 0",
       [&] {
         a.m_geometryMode = GEOMETRY_TIERED;
         a.m_tierSlope[2] = 0.0;
       },
       "The slope angle of tier 3 (0) should be above 0."},
      {"a strip load 0 wide",
       [&] {
         a.m_useStripLoads = 1;
         a.m_stripWidth[0] = 0.0;
       },
       "The width of strip load 1 (0) lies outside the range from 0.001 to 10000."},
      {"a strip load wider than twice its distance",
       [&] {
         a.m_useStripLoads = 1;
         // Half of 3.0 is 1.5, which exceeds the default distance of the strip, so the strip would
         // reach past the point its distance is measured from.
         a.m_stripWidth[0] = 3.0;
       },
       "Half the width of strip load 1 is more than its distance."},
      {"an unloaded strip 0 wide",
       [&] {
         a.m_useStripLoads = 1;
         // Compare with strip 1 above, where the same width is refused: a strip without a load is
         // not held to the limits.
         a.m_stripWidth[2] = 0.0;
       },
       nullptr},
      {"a crack half again full of water",
       [&] {
         a.m_hasTensionCrack = 1;
         a.m_crackWaterRatio = 1.5;
       },
       "The ratio of water in the tension crack (1.5)"},
      {"a factor of safety of the facing below 1",
       [&] {
         a.m_facingOn = 1;
         a.m_facingFsFrictionBF = 0.5;
       },
       "The factor of safety on friction on the foundation (0.5) should be at least 1."},
      {"a layer spacing of 1 mm",
       [&] {
         a.m_reinforcementChoice = REINF_SINGLE_TYPE;
         a.m_reinfSpacingMode = SPACING_FIXED;
         // Refused in either unit system: 0.001 m is about 0.0033 ft, still below the lower limit
         // of 0.01. The next case, at 0.0164 ft, is above it.
         a.m_reinfSpacing = 0.001;
       },
       "The spacing of the layers (0.001) lies outside the range from 0.01 to 10000."},
      // 0.005 m is 0.0164 ft, which the dialog takes in English units.
      {"a layer spacing that only English units take",
       [&] {
         a.m_reinforcementChoice = REINF_SINGLE_TYPE;
         a.m_reinfSpacingMode = SPACING_FIXED;
         a.m_reinfSpacing = 0.005;
       },
       nullptr},
      {"a layer of the table 0 m long",
       [&] {
         a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
         a.m_reinfTableLength[3] = 0.0;
       },
       "The length of layer 4 (0) should be at least 0.001."},
      // 0.0005 m shows as 0.00164 ft, but the dialog's OK takes no layer below 1 mm in either units.
      {"a layer of the table half a millimetre long",
       [&] {
         a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
         a.m_reinfTableLength[3] = 0.0005;
       },
       "The length of layer 4 (0.0005) should be at least 0.001."},
      {"a soil of the tiered geometry at 95 degrees",
       [&] {
         a.m_geometryMode = GEOMETRY_TIERED;
         // The limit depends on the geometry: a simplified project already refuses 61 degrees,
         // while a layer of the tiered one may go up to 90.
         a.m_soilFrictionAngle[1] = 95.0;
       },
       "The friction angle of soil layer 2 (95) lies outside the range from 0 to 90."},
      {"a simplified soil kept aside by the tiered geometry",
       [&] {
         a.m_geometryMode = GEOMETRY_TIERED;
         // The same 61 degrees is refused in a simplified project. Here the field is not in use,
         // so the file must open.
         a.m_retainedSoilFrictionAngle = 61.0;
       },
       nullptr},
      {"a coverage ratio of 0.01 of a type in use",
       [&] {
         a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
         // The table stores type numbers counted from 1, so 2 refers to the ratio at index 1.
         // Without this line no layer would use the type and its ratio would not be checked.
         a.m_reinfTableType[4] = 2;
         a.m_geoCoverageRatio[1] = 0.01;
       },
       "The coverage ratio of type 2 (0.01) should be at least 0.05."},
      {"a coverage ratio of 0.01 of a type no layer uses",
       [&] {
         a.m_reinforcementChoice = REINF_MULTIPLE_TYPES;
         a.m_geoCoverageRatio[3] = 0.01;
       },
       nullptr},
      {"a metallic sliding coefficient of 1.5",
       [&] {
         a.m_reinforcementChoice = REINF_SINGLE_TYPE;
         a.m_reinforcementMaterial = MATERIAL_METALLIC;
         a.m_metalSlidingFrictionCoef[0] = 1.5;
       },
       "The sliding friction coefficient of type 1 (1.5) lies outside the range from 0.1 to 1."},
      {"a layer below the toe with 101 per cent at its front",
       [&] {
         a.m_reinforcementChoice = REINF_SINGLE_TYPE;
         a.m_hasLayersBelowToe = 1;
         // The percentage is checked only because the switch for layers below the toe is set in
         // the line above.
         a.m_belowToeFrontPercent[0] = 101;
       },
       "The strength at the front end of layer 1 below the toe (101)"},
      // What the project does not use is not its dialog's now.
      {"strip loads, crack, facing and water switched off with values their dialogs refuse",
       [&] {
         // These are values that earlier cases refuse, or smaller than a limit seen there. None of
         // the switches is set this time, so all of them must pass together.
         a.m_stripWidth[0] = 0.0;
         a.m_crackWaterRatio = 1.5;
         a.m_facingFsFrictionBF = 0.5;
         a.m_waterUnitWeight = 4.0;
         a.m_reinfSpacing = 0.001;
       },
       nullptr},
      // Values that another geometry kind keeps aside are not held to its dialog.
      {"a simplified slope height kept aside by the general geometry",
       [&] {
         a.m_geometryMode = GEOMETRY_GENERAL;
         a.m_slopeHeight = 0.0;
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetTheApp();
    // The mode is set before the case runs, so that a case can replace it. It also makes sure that
    // no saved file holds GEOMETRY_NONE, which the check after a refusal relies on.
    a.m_geometryMode = GEOMETRY_SIMPLIFIED;
    c.set();
    const Bytes bytes = SaveToBytes();
    // The second reset removes the bad value from memory, so whatever is found after Open can only
    // have come from the file.
    ResetTheApp();
    WriteFileBytes(Path("value.QRDp"), bytes);
    if (c.message) headless::ExpectMessageBox(IDOK, c.message);
    COmvikDoc* doc = Open(Path("value.QRDp"));
    // A case passes only if the file opens exactly when no message is given.
    EXPECT_EQ(doc != nullptr, c.message == nullptr);
    if (doc) {
      m_template->CloseAllDocuments();
    } else {
      // Nothing was taken over.
      EXPECT_EQ(a.m_geometryMode, GEOMETRY_NONE);
      EXPECT_EQ(COmvikDoc::GetProjectDocument(), nullptr);
    }
  }
}

TEST_F(ProjectDocument, OpeningOverAnOpenProjectClosesItAfterAskingToSave) {
  theApp.m_slopeHeight = 7.0;
  WriteFileBytes(Path("seven.QRDp"), SaveToBytes());
  theApp.m_slopeHeight = 8.0;
  WriteFileBytes(Path("eight.QRDp"), SaveToBytes());
  ResetTheApp();

  COmvikDoc* first = NewProject();
  theApp.m_slopeHeight = 9.0;
  // Opening a file cannot clear this flag by overwriting it, so finding it at 0 later proves that
  // the first project was really closed and reset.
  theApp.m_rotationalAnalysisDone = 1;  // a result the file does not hold
  MarkProjectModified();
  ASSERT_TRUE(first->IsModified());

  headless::ExpectMessageBox(IDCANCEL, "Save changes to Omvik1?");
  // Cancel stops the whole opening: the call returns no document and the edited height of 9.0
  // stays.
  EXPECT_EQ(Open(Path("seven.QRDp")), nullptr);
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), first);
  EXPECT_EQ(theApp.m_slopeHeight, 9.0);

  headless::ExpectMessageBox(IDNO);
  COmvikDoc* second = Open(Path("seven.QRDp"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), second);
  EXPECT_EQ(theApp.m_slopeHeight, 7.0);
  EXPECT_EQ(theApp.m_rotationalAnalysisDone, 0);  // the old project was closed first
  EXPECT_EQ(m_menusCreated, 2);
  EXPECT_EQ(m_menusDestroyed, 1);
  EXPECT_EQ(m_template->GetDocuments().size(), 1u);

  // Yes saves the open project under its own name before the other one opens.
  theApp.m_slopeHeight = 7.5;
  MarkProjectModified();
  // The project already has a path, so Yes saves without a file dialog. The box is expected to
  // name that path, unlike the untitled Omvik1 above.
  headless::ExpectMessageBox(IDYES, Path("seven.QRDp"));
  ASSERT_NE(Open(Path("eight.QRDp")), nullptr);
  EXPECT_EQ(theApp.m_slopeHeight, 8.0);
  m_template->CloseAllDocuments();
  // Reads the file back to show that the 7.5 was written to seven.QRDp and not lost when
  // eight.QRDp replaced the project.
  ASSERT_NE(Open(Path("seven.QRDp")), nullptr);
  EXPECT_EQ(theApp.m_slopeHeight, 7.5);
}

TEST_F(ProjectDocument, ClosingOrQuittingWithAModifiedProjectAsks) {
  COmvikDoc* doc = NewProject();
  MarkProjectModified();
  headless::ExpectMessageBox(IDCANCEL, "Save changes to Omvik1?");
  doc->OnFileClose();
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), doc);

  headless::ExpectMessageBox(IDCANCEL);
  // Cancel makes SaveAllModified return false, which tells the caller not to quit.
  EXPECT_FALSE(m_template->SaveAllModified());
  headless::ExpectMessageBox(IDYES);
  // The project has never been saved, so answering Yes leads on to a file dialog for its name.
  // Both answers must be queued in this order.
  headless::ExpectFileDialog(Path("quit.QRDp"));
  EXPECT_TRUE(m_template->SaveAllModified());
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(ReadFileBytes(Path("quit.QRDp")).empty());

  MarkProjectModified();
  headless::ExpectMessageBox(IDNO);
  EXPECT_TRUE(doc->OnCommand(COmvikDoc::ID_FILE_CLOSE));
  EXPECT_EQ(COmvikDoc::GetProjectDocument(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Commands

TEST_F(ProjectDocument, InfoBoxCommandsSetEveryEntryAndConfirm) {
  COmvikDoc* doc = NewProject();
  // One entry is made to differ, so that the command has something to change and the loop below
  // can tell.
  theApp.m_infoBoxDisplay[4] = "NOSHOW";
  ExpectConfirmation("Confirmation No.100");
  EXPECT_TRUE(doc->OnCommand(COmvikDoc::ID_INFO_BOXES_ON));
  for (const auto& s : theApp.m_infoBoxDisplay) EXPECT_EQ(s, CString("SHOW"));
  ExpectConfirmation("Confirmation No.100");  // also when every entry already shows
  doc->OnInfoBoxesOn();
  ExpectConfirmation("Confirmation No.101");
  doc->OnInfoBoxesOff();
  for (const auto& s : theApp.m_infoBoxDisplay) EXPECT_EQ(s, CString("NOSHOW"));
}

TEST_F(ProjectDocument, CommandsOfDialogsNotProvidedAreDisabledAndDoNothing) {
  COmvikDoc* doc = NewProject();
  for (UINT id : {COmvikDoc::ID_CREATE_DXF_FILE, COmvikDoc::ID_IMPORT_FILE, COmvikDoc::ID_SOIL_PROPERTIES,
                  COmvikDoc::ID_GRAPHIC_SCALE, COmvikDoc::ID_SOIL_COLORS, COmvikDoc::ID_REINFORCEMENT_COLORS,
                  COmvikDoc::ID_DATABASE}) {
    bool enabled = true;
    EXPECT_TRUE(doc->OnUpdateCommand(id, enabled));
    EXPECT_FALSE(enabled) << id;
    // OnCommand returns true even though the command is disabled: it is recognised but has no
    // dialog to open. An unknown id such as 12345 returns false from both calls.
    EXPECT_TRUE(doc->OnCommand(id));
  }
  bool enabled = false;
  EXPECT_TRUE(doc->OnUpdateCommand(COmvikDoc::ID_UNITS, enabled));
  EXPECT_TRUE(enabled);
  EXPECT_FALSE(doc->OnUpdateCommand(12345, enabled));
  EXPECT_FALSE(doc->OnCommand(12345));
}

TEST_F(ProjectDocument, DialogCommandsChooseTheirDialogByTheProject) {
  COmvikDoc* doc = NewProject();
  std::vector<std::string> opened;
  // The entries set here are called in place of real dialogs and record their names. They refer to
  // the local vector, so they can be used only while this test runs.
  auto& d = COmvikDoc::DocumentDialogs();
  d.soilDataSimple = [&] { opened.push_back("simple"); };
  d.soilDataComplex10 = [&] { opened.push_back("complex10"); };
  d.soilDataComplex25 = [&] { opened.push_back("complex25"); };
  d.simpleSoilColors = [&] { opened.push_back("simpleColors"); };
  d.modifySoilColors = [&] { opened.push_back("modifyColors"); };
  d.pagesSetting = [&](int layers) { opened.push_back("pages" + std::to_string(layers)); };
  d.dataBaseGeosynthetic = [&](const CString& f) { opened.push_back("geo " + f.Utf8()); };
  d.dataBaseMetallics = [&](const CString& f) { opened.push_back("metal " + f.Utf8()); };

  struct Case {
    int mode;
    int layers;
    const char* soils;
    const char* colours;
    bool graphicScale;
  };
  // The layer counts sit on both sides of the limit: 10 layers open the smaller dialog and 11 the
  // larger. The simplified case has 25 layers to show that its geometry overrides the count, and
  // the tiered one behaves alike for soils but not for colours.
  const Case cases[] = {
      {GEOMETRY_SIMPLIFIED, 25, "simple", "simpleColors", false},
      {GEOMETRY_TIERED, 3, "simple", "modifyColors", true},
      {GEOMETRY_GENERAL, 10, "complex10", "modifyColors", true},
      {GEOMETRY_GENERAL, 11, "complex25", "modifyColors", true},
      {GEOMETRY_NONE, 12, "complex25", "modifyColors", true},
      {GEOMETRY_NONE, 2, "complex10", "modifyColors", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.layers);
    theApp.m_geometryMode = c.mode;
    theApp.m_numSoilLayers = c.layers;
    opened.clear();
    doc->OnSoilProperties();
    doc->OnSoilColors();
    EXPECT_EQ(opened, (std::vector<std::string>{c.soils, c.colours}));
    // Starts as the opposite of the expected state, so the handler has to set it in either
    // direction.
    bool enabled = !c.graphicScale;
    doc->OnUpdateGraphicScale(enabled);
    EXPECT_EQ(enabled, c.graphicScale);
  }
  // The last case leaves m_numSoilLayers at 2, so the recorded pages4 shows that the red frame
  // takes its count from m_numProfileLayers.
  theApp.m_numProfileLayers = 4;
  opened.clear();
  doc->OnGraphicScale();
  theApp.m_reinforcementMaterial = MATERIAL_GEOSYNTHETIC;
  doc->OnDatabase();
  theApp.m_reinforcementMaterial = MATERIAL_METALLIC;
  doc->OnDatabase();
  EXPECT_EQ(opened, (std::vector<std::string>{"pages4", "geo DataBase", "metal DataBase"}));
}

TEST_F(ProjectDocument, AnImportKeepsTheGridItBuilt) {
  COmvikDoc* doc = NewProject();
  INT_PTR answer = IDCANCEL;
  // The entry reads answer through a reference, so changing the variable later changes what the
  // next import returns. Setting the entry is also what enables the command.
  COmvikDoc::DocumentDialogs().importFromTesk = [&] { return answer; };
  bool enabled = false;
  doc->OnUpdateImportFile(enabled);
  EXPECT_TRUE(enabled);
  theApp.m_xGridBuilt = 1;
  doc->OnImportFile();
  EXPECT_EQ(theApp.m_xGridBuilt, 1);
  // The import builds the grid with the water it sets; a rebuild without the water would lose it.
  answer = IDOK;
  doc->OnImportFile();
  EXPECT_EQ(theApp.m_xGridBuilt, 1);
}

TEST_F(ProjectDocument, HelpAndManualCommandsOpenTheirTopicsAndFiles) {
  COmvikDoc* doc = NewProject();
  const std::pair<UINT, const char*> topics[] = {
      {COmvikDoc::ID_HELP_FINDER, "Structure_of_Help.htm"},
      {COmvikDoc::ID_HELP_WORKING_WITH, "Working_with_Omvik.htm"},
      {COmvikDoc::ID_HELP_EXAMPLE_COMPLEX, "Example_Complex.htm"},
      {COmvikDoc::ID_HELP_EXAMPLE_SAFETY_MAP, "Example_Safety_Map.htm"},
  };
  for (const auto& [id, topic] : topics) {
    // Cleared on each pass, so that the topic found afterwards cannot be left over from the
    // previous command.
    headless::ClearRecords();
    EXPECT_TRUE(doc->OnCommand(id));
    const headless::Record* help = headless::LastRecord(headless::Record::HELP);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->who, CString(topic));
  }

  const CString startup = theApp.m_startupDirectory;
  // Manuals are looked for in the startup folder, so it is pointed at the test's own folder and
  // put back at the end.
  theApp.m_startupDirectory = CString(m_folder);
  // The file only has to exist, as the launch is recorded rather than carried out. Two bytes are
  // enough.
  WriteFileBytes(Path("FHWA-NHI-00-044.pdf"), {'%', 'P'});
  headless::ClearRecords();
  EXPECT_TRUE(doc->OnCommand(COmvikDoc::ID_MANUAL_NHI_00_044));
  const headless::Record* shell = headless::LastRecord(headless::Record::SHELL);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->who, Path("FHWA-NHI-00-044.pdf"));

  // The missing manual is named with the folder it was looked for in, each on its own line.
  headless::ExpectMessageBox(IDOK, "Omvik+ could not locate 'FHWA-NHI-00-043.pdf':\nit does not exist in the folder\n" +
                                       CString(m_folder));
  headless::ClearRecords();
  EXPECT_TRUE(doc->OnCommand(COmvikDoc::ID_MANUAL_NHI_00_043));
  EXPECT_EQ(headless::LastRecord(headless::Record::SHELL), nullptr);
  theApp.m_startupDirectory = startup;
}

TEST_F(ProjectDocument, PrintingIsEnabledOnlyWhenThereIsSomethingToPrint) {
  COmvikDoc* doc = NewProject();
  bool enabled = true;
  doc->OnUpdateCommand(COmvikDoc::ID_FILE_PRINT, enabled);
  EXPECT_FALSE(enabled);
  theApp.m_canPrint = 1;
  // Print and preview depend on the same flag. The variable is still false from the check above,
  // so the handler must turn it on.
  doc->OnUpdateCommand(COmvikDoc::ID_FILE_PRINT_PREVIEW, enabled);
  EXPECT_TRUE(enabled);
}

// With the program's own wiring, the project menu opens the input subsystem's real dialogs.
TEST_F(ProjectDocument, TheProgramsProjectCommandsOpenTheirDialogs) {
  COmvikDoc* doc = NewProject();
  // Puts back the program's own dialog functions that the fixture had saved, so the commands below
  // reach the real classes.
  COmvikDoc::DocumentDialogs() = m_savedDialogs;
  theApp.m_geometryMode = GEOMETRY_SIMPLIFIED;
  const CString databaseFile = theApp.m_databaseFilePath;
  // An empty path makes the database ask for a file. The original path is restored after the loop.
  theApp.m_databaseFilePath.Empty();
  struct Case { UINT command; int material; const char* dialog; };
  for (const Case& c : {Case{COmvikDoc::ID_SOIL_PROPERTIES, MATERIAL_GEOSYNTHETIC, "CSoilDataSimple"},
                        Case{COmvikDoc::ID_SOIL_COLORS, MATERIAL_GEOSYNTHETIC, "CSimpleSoilColors"},
                        Case{COmvikDoc::ID_REINFORCEMENT_COLORS, MATERIAL_GEOSYNTHETIC, "CModifyReinfColors"},
                        Case{COmvikDoc::ID_DATABASE, MATERIAL_GEOSYNTHETIC, "CDataBaseGeosynthetic"},
                        Case{COmvikDoc::ID_DATABASE, MATERIAL_METALLIC, "CDataBaseMetallics"}}) {
    theApp.m_reinforcementMaterial = c.material;
    bool enabled = false;
    EXPECT_TRUE(doc->OnUpdateCommand(c.command, enabled));
    EXPECT_TRUE(enabled) << c.dialog;
    bool opened = false;
    headless::Expect(c.dialog, [&](headless::Driver& d) {
      opened = true;
      d.Escape();
    });
    // No database file has been chosen: the database asks for one as it opens, and ends when
    // the question is cancelled.
    if (c.command == COmvikDoc::ID_DATABASE) {
      // The database may end before its own script gets to run, so the flag is set here in
      // advance. For these two cases the script for CDatabaseProblem shows that the question was
      // reached.
      opened = true;
      headless::Expect("CDatabaseProblem", [](headless::Driver& d) { d.Escape(); });
    }
    EXPECT_TRUE(doc->OnCommand(c.command));
    EXPECT_TRUE(opened) << c.dialog;
  }
  theApp.m_databaseFilePath = databaseFile;

  // In the general geometry: the layer colours and the red frame, drawing the project's layers.
  theApp.m_geometryMode = GEOMETRY_GENERAL;
  theApp.m_numProfileLayers = 7;
  for (const Case& c : {Case{COmvikDoc::ID_SOIL_COLORS, MATERIAL_GEOSYNTHETIC, "CModifySoilColors"},
                        Case{COmvikDoc::ID_GRAPHIC_SCALE, MATERIAL_GEOSYNTHETIC, "CPagesSetting"}}) {
    bool enabled = false;
    EXPECT_TRUE(doc->OnUpdateCommand(c.command, enabled));
    EXPECT_TRUE(enabled) << c.dialog;
    // Three outcomes are told apart: 0 means that no dialog opened, -1 that a dialog other than
    // CPagesSetting did, and any other value is the layer count handed to CPagesSetting, here 7.
    int layers = 0;
    headless::Expect(c.dialog, [&](headless::Driver& d) {
      if (auto* setting = dynamic_cast<CPagesSetting*>(&d.Dialog())) layers = setting->m_numLayers;
      else layers = -1;
      d.Escape();
    });
    EXPECT_TRUE(doc->OnCommand(c.command));
    EXPECT_EQ(layers, c.command == COmvikDoc::ID_GRAPHIC_SCALE ? 7 : -1) << c.dialog;
  }
}
