/*
 * Pins down the binary layout of a saved project. The constants add up block sizes to byte offsets
 * that hold only while the stored strings are empty, so tests that look at fixed offsets first
 * call EmptyAllStrings. The usual path is to set members of the shared theApp, save to bytes,
 * inspect or patch these, then read them back and compare snapshots or the exception cause. Other
 * tests shorten the bytes or change the version number to see what older, later and damaged files
 * do.
 */
#include <gtest/gtest.h>

#include "ProjectFileSupport.h"

using namespace project_file_test;

namespace {

// The layout by the item tables' own counts of i32, f64 and strings per block.
constexpr size_t kFileSizeEmptyStrings = 1166 * 4 + 19692 * 8 + 314 * 4;
// The offsets below are running sums from here, so a change to one block moves those built on it.
// With empty strings, item 118 starts at 12 + 2400 + 28376 + 552 = 31340.
constexpr size_t kHead = 4 + 4 + 4;  // version, empty version text, reserved string
constexpr size_t kItem118 = kHead + 600 * 4 + 3547 * 8 + 138 * 4;
constexpr size_t kItem202 = kItem118 + 126 * 4 + 10393 * 8 + 26 * 4;
constexpr size_t kItem206 = kItem202 + 148 * 4;
constexpr size_t kItem241 = kItem206 + 205 * 4;
constexpr size_t kItem242 = kItem241 + 95 * 4;
constexpr size_t kItem253 = kItem242 + 21 * 8;
constexpr size_t kItem254 = kItem253 + 129 * 8;
constexpr size_t kItem264 = kItem254 + 28 * 8;
constexpr size_t kItem265 = kItem264 + 121 * 8;
// Counted back from the end: the last three items take 4 + 400 + 800 = 1204 bytes, so this one
// starts at 163456 - 1204 = 162252.
constexpr size_t kItem296 = kFileSizeEmptyStrings - (4 + 100 * 4 + 100 * 8);
// Item 16 after the head and items 4 to 15 with ten empty strings in item 8.
constexpr size_t kItem16 = kHead + 3 * 4 + 4 * 4 + 10 * 4 + 20 * 4 + 2 * 4 + 4 * 4;

// Empties every stored string, so that the offsets follow from the counts alone.
struct StringEmptier : ProjectItemVisitor {
  void Int(int&) override {}
  void Colour(COLORREF&) override {}
  void Real(double&) override {}
  void Text(CString& m) override { m.Empty(); }
  void RealCopied(double&, double&) override {}
  void TextCopied(CString& m, CString&) override { m.Empty(); }
  int FixedInt(int w) override { return w; }
  double FixedReal(double w) override { return w; }
  void FixedText() override {}
  void Assign(int&, int) override {}
};

class ProjectFileFormat : public ProjectTest {
 protected:
  // Call this once per test and before SaveToBytes. The version text is emptied apart from the
  // visit, after its value has been kept; a second call would keep the already empty text and
  // leave TearDown nothing to restore.
  void EmptyAllStrings() {
    StringEmptier emptier;
    VisitProjectItems(emptier, theApp, PROJECT_ITEM_FIRST_BODY, PROJECT_ITEM_LAST);
    m_versionText = theApp.m_programVersionText;
    theApp.m_programVersionText.Empty();
  }
  // theApp outlives the test, so the version text must go back or later tests would save an empty
  // one.
  void TearDown() override {
    if (!m_versionText.IsEmpty()) theApp.m_programVersionText = m_versionText;
    ProjectTest::TearDown();
  }
  // Empty as long as EmptyAllStrings has not run, which TearDown takes as nothing to restore.
  CString m_versionText;
};

}  // namespace

TEST_F(ProjectFileFormat, ANewProjectSavedAtOnceHasTheSizeOfItsItemsAndStrings) {
  COmvikDoc* doc = NewProject();
  ASSERT_NE(doc, nullptr);
  // The answer to the file dialog has to be queued before OnFileSave opens it.
  headless::ExpectFileDialog(Path("new.QRDp"));
  doc->OnFileSave();
  const Bytes bytes = ReadFileBytes(Path("new.QRDp"));

  const COmvikApp& a = theApp;
  // Counts the characters of the stored strings; their fixed parts are already in the base size.
  size_t characters = a.m_programVersionText.GetLength() + a.m_numSoilLayersText.GetLength() +
                      a.m_logoBitmapPath.GetLength() + a.m_lastDatabaseFile.GetLength();
  for (const CString* s : {&a.m_companyName, &a.m_companyStreet, &a.m_companyStreet2, &a.m_companyCity,
                           &a.m_companyState, &a.m_companyZip, &a.m_companyCountry, &a.m_projectDescription,
                           &a.m_projectNumber, &a.m_projectNumberSuffix, &a.m_designerName, &a.m_projectTitle,
                           &a.m_clientName, &a.m_companyEmail, &a.m_companyFax, &a.m_companyPhone,
                           &a.m_stationNumber, &a.m_projectDateTime})
    characters += s->GetLength();
  for (const auto& s : a.m_infoBoxDisplay) characters += s.GetLength();
  for (const auto& s : a.m_geoTypeName) characters += s.GetLength();
  for (const auto& s : a.m_metalTypeName) characters += s.GetLength();
  for (const auto& s : a.m_reinfTypeName) characters += s.GetLength();
  for (const auto& s : a.m_soilName) characters += s.GetLength();
  // 163456 is 1166 * 4 + 19692 * 8 + 314 * 4, where each string has a 4-byte prefix. A character
  // adds two bytes, which holds while each string is shorter than 255 characters and its length
  // fits in the prefix.
  EXPECT_EQ(bytes.size(), 163456 + 2 * characters);

  // Version 7, the program's version text, then the empty reserved string.
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(GetInt(bytes, 0), 7);
  const std::u16string text = platform::ToUtf16(a.m_programVersionText);
  // The length has a single byte in the prefix compared below, so a longer text would need another
  // form.
  ASSERT_LT(text.size(), 255u);
  EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 8), (Bytes{0xFF, 0xFE, 0xFF, static_cast<BYTE>(text.size())}));
  // UTF-16 units are stored low byte first, starting after the version number and the 4-byte
  // prefix.
  for (size_t i = 0; i < text.size(); ++i) {
    EXPECT_EQ(bytes[8 + 2 * i], text[i] & 0xFF);
    EXPECT_EQ(bytes[9 + 2 * i], text[i] >> 8);
  }
  // For a text of 5 characters this is 8 + 10 = 18.
  const size_t reserved = 8 + 2 * text.size();
  EXPECT_EQ(Bytes(bytes.begin() + reserved, bytes.begin() + reserved + 4), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
}

TEST_F(ProjectFileFormat, ItemsLieWhereTheItemTablesPutThem) {
  EmptyAllStrings();
  theApp.m_circleExitFrom = 118.5;
  theApp.m_confirmedGeometryMode = GEOMETRY_TIERED;
  theApp.m_layerPointCount[0] = 77;
  theApp.m_dsSlidingOption = 2;
  theApp.m_tdStiffnessJ[99] = 9.75;
  const Bytes bytes = SaveToBytes();
  // Stops here on a wrong size, since the offsets used below would then mean nothing.
  ASSERT_EQ(bytes.size(), kFileSizeEmptyStrings);

  EXPECT_EQ(GetReal(bytes, kItem118), 118.5);
  EXPECT_EQ(GetInt(bytes, kItem206), GEOMETRY_TIERED);
  // Items 202 to 205: the logo path, a reserved string, the database file and 145 reserved
  // strings, all empty here.
  for (size_t i = 0; i < 148; ++i) EXPECT_EQ(GetInt(bytes, kItem202 + 4 * i), 0x00FFFEFF) << i;
  for (size_t i = 0; i < 95; ++i) EXPECT_EQ(GetInt(bytes, kItem241 + 4 * i), 100) << i;
  for (size_t i = kItem253; i < kItem254; ++i) EXPECT_EQ(bytes[i], 0) << i;
  for (size_t i = 0; i < 121; ++i) {
    EXPECT_EQ(Bytes(bytes.begin() + kItem264 + 8 * i, bytes.begin() + kItem264 + 8 * i + 8),
              (Bytes{0, 0, 0, 0, 0, 0, 0x59, 0x40}))
        << i;
  }
  EXPECT_EQ(GetInt(bytes, kItem265), 77);
  EXPECT_EQ(GetInt(bytes, kItem296), 2);
  // The last of the 100 reals that end the file, so index 99 lies in the final 8 bytes.
  EXPECT_EQ(GetReal(bytes, bytes.size() - 8), 9.75);
}

// Item 154 holds one run of 26 reals for each grid point: its x, then the y of layers 0 to 24. In
// memory the layer is the first index of m_gridY, so m_gridY[l][p] is real 26 * p + 1 + l of the
// item; layer 24 of point 1 is 26 + 1 + 24 = 51.
TEST_F(ProjectFileFormat, TwoDimensionalBlocksAreStoredByColumns) {
  theApp.m_gridX[1] = 11.0;
  theApp.m_gridY[0][1] = 12.0;
  theApp.m_gridY[24][1] = 13.0;
  theApp.m_gridY[1][0] = 14.0;
  EmptyAllStrings();
  const Bytes bytes = SaveToBytes();
  // Item 154 follows items 118 to 153: 22 f64, i32 126, string 127, i32 128 and 129, 10 f64,
  // 6 i32, 9 f64, i32 144, 50 f64, 6 i32, f64 152, i32 153.
  const size_t item154 = kItem118 + 8 * 8 + 4 + 4 + 4 + 4 + 10 * 8 + 6 * 4 + 9 * 8 + 4 + 50 * 8 + 6 * 4 + 8 + 4;
  EXPECT_EQ(GetReal(bytes, item154 + 8 * 2), 14.0);   // grid point 0, layer 1
  EXPECT_EQ(GetReal(bytes, item154 + 8 * 26), 11.0);  // grid point 1: x
  EXPECT_EQ(GetReal(bytes, item154 + 8 * 27), 12.0);  //   layer 0
  EXPECT_EQ(GetReal(bytes, item154 + 8 * 51), 13.0);  //   layer 24
}

TEST_F(ProjectFileFormat, EveryStoredMemberRoundTripsThroughAFile) {
  COmvikDoc* doc = NewProject();
  FillDistinctProject();
  const std::vector<StoredValue> expected = SnapshotAllItems();
  // Members the file does not hold.
  theApp.m_slidingAnalysisDone = 1;
  // These values differ from the ones expected after opening, so a member that kept its old value
  // would show.
  theApp.m_thetaExitMin = 5.0;
  theApp.m_printBlackWhite = 1;
  theApp.m_wedge3DomainKind = WEDGE3_DOMAIN_LINES;
  theApp.m_reinfStrengthProfile[3][4] = 2.5;
  ASSERT_TRUE(doc->DoSave(Path("all.QRDp")));
  // Closing resets theApp, so the matching snapshot below can only come from the file.
  doc->OnFileClose();
  ASSERT_EQ(COmvikDoc::GetProjectDocument(), nullptr);
  EXPECT_EQ(theApp.m_slopeHeight, 6.0);  // closing restored the defaults

  ASSERT_NE(Open(Path("all.QRDp")), nullptr);
  EXPECT_TRUE(SameValues(expected, SnapshotAllItems()));
  EXPECT_EQ(theApp.m_loadedFileVersion, 7);
  EXPECT_EQ(theApp.m_savedByVersionText, theApp.m_programVersionText);
  EXPECT_EQ(theApp.m_projectFilePath, Path("all.QRDp"));
  EXPECT_EQ(theApp.m_slidingAnalysisDone, 0);
  EXPECT_EQ(theApp.m_thetaExitMin, -90.0);
  EXPECT_EQ(theApp.m_printBlackWhite, 0);
  EXPECT_EQ(theApp.m_wedge3DomainKind, WEDGE3_DOMAIN_MESH);
  EXPECT_EQ(theApp.m_reinfStrengthProfile[3][4], 0.0);
  // The soil-layer pages show the soils of the file.
  for (int l = 0; l < 25; ++l) {
    // The page arrays are not checked as stored items but must be filled from the soils on
    // opening.
    EXPECT_EQ(theApp.m_pageSoilUnitWeight[l], theApp.m_soilUnitWeight[l]);
    EXPECT_EQ(theApp.m_pageSoilPhi[l], theApp.m_soilFrictionAngle[l]);
    EXPECT_EQ(theApp.m_pageSoilCohesion[l], theApp.m_soilCohesion[l]);
    EXPECT_EQ(theApp.m_pageSoilName[l], theApp.m_soilName[l]);
  }
}

TEST_F(ProjectFileFormat, ReservedItemsAreDroppedOnReading) {
  EmptyAllStrings();
  Bytes bytes = SaveToBytes();
  // Patches reserved places with values the program does not write there: item 241, for one, is
  // saved as 100 throughout. The snapshot must stay equal after reading.
  PutInt(bytes, kItem241, 5);
  PutInt(bytes, kItem206 + 11 * 4 + 8, -7);  // inside item 217
  bytes[kItem253 + 3] = 0x40;
  const std::vector<StoredValue> before = SnapshotAllItems();
  ReadBytes(bytes).TakeOver();
  EXPECT_TRUE(SameValues(before, SnapshotAllItems()));
}

TEST_F(ProjectFileFormat, OlderVersionsLackTheirLaterItems) {
  theApp.m_dsSlidingOption = 1;
  theApp.m_dsSlidingLayerOn[3] = 1;
  theApp.m_tdStiffnessJ[0] = 600.0;
  const Bytes v7 = SaveToBytes();
  // The members now differ from what v7 holds, so each check tells a value read from the file from
  // one left alone.
  theApp.m_dsSlidingOption = 2;
  theApp.m_dsSlidingLayerOn[3] = 0;
  theApp.m_tdStiffnessJ[0] = 123.0;

  // Version 6 ends before the last 100 reals, 800 bytes, so the stiffness keeps its 123.0 while
  // the sliding items are read.
  Bytes v6(v7.begin(), v7.end() - 800);
  PutInt(v6, 0, 6);
  ReadBytes(v6).TakeOver();
  EXPECT_EQ(theApp.m_loadedFileVersion, 6);
  EXPECT_EQ(theApp.m_dsSlidingOption, 1);
  EXPECT_EQ(theApp.m_dsSlidingLayerOn[3], 1);
  EXPECT_EQ(theApp.m_tdStiffnessJ[0], 123.0);

  // The version 6 read has set this to 1; another value is needed to see that version 5 leaves it
  // alone.
  theApp.m_dsSlidingOption = 2;
  // Version 5 also lacks the sliding option and its 100 layer switches: 4 + 400 + 800 = 1204
  // bytes.
  Bytes v5(v7.begin(), v7.end() - 1204);
  PutInt(v5, 0, 5);
  ReadBytes(v5).TakeOver();
  EXPECT_EQ(theApp.m_loadedFileVersion, 5);
  EXPECT_EQ(theApp.m_dsSlidingOption, 2);
  EXPECT_EQ(theApp.m_tdStiffnessJ[0], 123.0);

  // Version 1 and below: no version text, the second item is the reserved string.
  const size_t textBytes = 4 + 2 * platform::ToUtf16(theApp.m_programVersionText).size();
  for (int version : {1, 0, -3}) {
    SCOPED_TRACE(version);
    Bytes v1(v7.begin(), v7.end() - 1204);
    // Removes the version text right after the 4-byte version number, so the reserved string comes
    // second.
    v1.erase(v1.begin() + 4, v1.begin() + 4 + static_cast<long>(textBytes));
    PutInt(v1, 0, version);
    // Must survive, as these files have no version text to read. The slope height is spoiled too,
    // but must return to 6.0, which shows that the items after the head are still found in their
    // places.
    theApp.m_savedByVersionText = "before";
    theApp.m_slopeHeight = 1.0;
    ReadBytes(v1).TakeOver();
    EXPECT_EQ(theApp.m_loadedFileVersion, version);
    EXPECT_EQ(theApp.m_savedByVersionText, CString("before"));
    EXPECT_EQ(theApp.m_slopeHeight, 6.0);
  }

  // A later version is read as version 7; what then does not fit is refused as in any file.
  theApp.m_dsSlidingOption = 1;
  // Together with the lines around it this brings back the values v7 was saved with, so the
  // snapshot describes its content.
  theApp.m_dsSlidingLayerOn[3] = 1;
  theApp.m_tdStiffnessJ[0] = 600.0;
  const std::vector<StoredValue> saved = SnapshotAllItems();
  for (int version : {8, 1000}) {
    SCOPED_TRACE(version);
    Bytes later = v7;
    PutInt(later, 0, version);
    later.insert(later.end(), {1, 2, 3});  // bytes after the last item are not read
    theApp.m_tdStiffnessJ[0] = 123.0;
    ReadBytes(later).TakeOver();
    EXPECT_EQ(theApp.m_loadedFileVersion, version);
    EXPECT_TRUE(SameValues(saved, SnapshotAllItems()));

    // Of the 900 bytes, 3 are the added ones, 800 are the final reals and 97 belong to the
    // integers before them, so reading runs out inside those integers.
    Bytes cut(later.begin(), later.end() - 900);  // without most of item 298
    EXPECT_EQ(ReadFailure(cut), CArchiveException::endOfFile);
  }
}

// A narrow string is a length byte followed by one byte per character. With three characters it
// takes 4 bytes, as much as an empty wide string, so it can be patched in without moving later
// items.
TEST_F(ProjectFileFormat, NarrowStringsAreReadAndWrittenBackWide) {
  EmptyAllStrings();
  Bytes bytes = SaveToBytes();
  // Makes sure an empty wide string lies here before it is overwritten; its bytes FF FE FF 00 read
  // as one little-endian integer.
  ASSERT_EQ(GetInt(bytes, kItem16), 0x00FFFEFF);
  // m_companyName as a narrow string of the same four bytes: "AC" and the euro sign of 1252.
  bytes[kItem16] = 3;
  bytes[kItem16 + 1] = 'A';
  bytes[kItem16 + 2] = 'C';
  bytes[kItem16 + 3] = 0x80;
  // The version text as a narrow string too: replace the empty wide one (4 bytes).
  bytes[4] = 3;
  bytes[5] = 'v';
  bytes[6] = '1';
  bytes[7] = 0xE9;
  ReadBytes(bytes).TakeOver();
  EXPECT_EQ(theApp.m_companyName, CString(L"AC\u20AC"));
  EXPECT_EQ(theApp.m_savedByVersionText, CString(L"v1\u00E9"));

  // The offset still fits because the text read from the file went to m_savedByVersionText, while
  // the program's own version text, the one saved, is still empty. The name now takes 4 + 2 * 3 =
  // 10 bytes.
  const Bytes again = SaveToBytes();
  EXPECT_EQ(Bytes(again.begin() + kItem16, again.begin() + kItem16 + 10),
            (Bytes{0xFF, 0xFE, 0xFF, 0x03, 'A', 0x00, 'C', 0x00, 0xAC, 0x20}));
}

TEST_F(ProjectFileFormat, AShortFileIsAnUnexpectedFormatWhereverItIsCut) {
  FillDistinctProject();
  const Bytes bytes = SaveToBytes();
  // The cuts fall inside the version number, in the strings of the head, in the body, one byte
  // before the final 800 bytes and one byte before the end.
  for (size_t cut : {size_t{1}, size_t{3}, size_t{5}, size_t{9}, size_t{1000}, kItem118, size_t{100001},
                     bytes.size() - 801, bytes.size() - 1}) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(ReadFailure(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut))), CArchiveException::endOfFile);
  }
}

TEST_F(ProjectFileFormat, CountsModesAndIndexesOutsideTheirTablesAreRefused) {
  COmvikApp& a = theApp;
  // One stored integer and a value for it that reading must refuse.
  struct Case {
    const char* name;
    int* member;
    int bad;
  };
  const Case cases[] = {
      {"piezometric lines", &a.m_numPiezoLines, 21},
      {"phreatic points", &a.m_simplePhreaticPointCount, 11},
      {"grid points", &a.m_gridPointCount, 101},
      {"toe in the grid", &a.m_toeGridIndex, -1},
      {"boundary points", &a.m_layerPointCount[3], 106},
      {"layer table rows", &a.m_numReinfTableRows, 101},
      {"type of a table row", &a.m_reinfTableType[0], 6},
      {"type index of a layer", &a.m_reinfTypeIndex[0], 5},
      {"layers below the toe", &a.m_numBelowToeLayers, 11},
      {"layers", &a.m_numReinfLayers, 101},
      {"soil layers", &a.m_numSoilLayers, 26},
      {"tiers", &a.m_numTiers, 11},
      {"exclusion points", &a.m_exclusionZone3PPointCount, 11},
      {"start points", &a.m_numStartPoints, 51},
      {"exit cluster", &a.m_exitClusterSize[4], 51},
      {"Top-Down points", &a.m_topDownPointsPerLayer, 202},
      {"sliding segments", &a.m_dsTrialSegments[100], 51},
      {"three-part mesh", &a.m_wedge3MeshLeftNx, 401},
      {"facing removal", &a.m_facingRemovalTo[8], -2},
      {"geometry mode", &a.m_geometryMode, 3},
      {"units", &a.m_unitSystem, 2},
      {"material", &a.m_reinforcementMaterial, -1},
  };
  // Raised by one for each case, so the place of the member in the file can be found by searching
  // for a number that occurs nowhere else. Saving does not check ranges, or the marker could not
  // be written.
  int sentinel = 0x5EED0000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int keep = *c.member;
    *c.member = ++sentinel;
    Bytes bytes = SaveToBytes();
    *c.member = keep;
    const std::vector<size_t> at = FindInt(bytes, sentinel);
    // Two hits would leave open which one belongs to the member, and none would mean it is not
    // stored.
    ASSERT_EQ(at.size(), 1u);
    PutInt(bytes, at[0], keep);
    // Control step: with the old value back in place the file reads without an exception, reported
    // as -1, so the refusal below is due to the bad value alone.
    EXPECT_EQ(ReadFailure(bytes), -1);
    PutInt(bytes, at[0], c.bad);
    EXPECT_EQ(ReadFailure(bytes), CArchiveException::badIndex);
  }

  // Layers above and below the toe share one table of 100.
  a.m_numReinfLayers = 95;
  a.m_numBelowToeLayers = 5;
  a.m_hasLayersBelowToe = 1;
  EXPECT_EQ(ReadFailure(SaveToBytes()), -1);
  // 95 + 5 = 100 just fits and 95 + 6 = 101 does not, though 6 layers below the toe are allowed by
  // themselves. With the switch off they are not counted and the same numbers pass.
  a.m_numBelowToeLayers = 6;
  EXPECT_EQ(ReadFailure(SaveToBytes()), CArchiveException::badIndex);
  a.m_hasLayersBelowToe = 0;
  EXPECT_EQ(ReadFailure(SaveToBytes()), -1);
  // The three-part cases: the product of the counts is bounded.
  a.m_wedge3LineLeftN = 20;
  // The file was accepted just before, so the refusal comes from these two counts, which alone
  // multiply to 420.
  a.m_wedge3LineRightN = 21;
  EXPECT_EQ(ReadFailure(SaveToBytes()), CArchiveException::badIndex);
}

TEST_F(ProjectFileFormat, AFailedReadChangesNothing) {
  FillDistinctProject();
  Bytes bytes = SaveToBytes();
  // Dropping only the last byte makes the read fail as late as possible, when nearly all values
  // have been read and could have leaked into theApp.
  bytes.resize(bytes.size() - 1);
  const std::vector<StoredValue> before = SnapshotAllItems();
  theApp.ResetProjectData();
  MakeTablesLegal(theApp);
  // Taken after MakeTablesLegal, so its changes are not mistaken for an effect of the read.
  const std::vector<StoredValue> defaults = SnapshotAllItems();
  EXPECT_EQ(ReadFailure(bytes), CArchiveException::endOfFile);
  EXPECT_TRUE(SameValues(defaults, SnapshotAllItems()));
  // Shows that the file's values differ from the defaults; otherwise the check above would pass
  // even if the read had changed theApp.
  EXPECT_FALSE(SameValues(before, SnapshotAllItems()));
}
